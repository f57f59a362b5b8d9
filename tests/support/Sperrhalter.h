// Another workstation that holds a database file for writing, as a process of its own: the
// program's wait for a lock meets it exactly as it meets a second computer on the same data
// directory (a lock of another process, not of a connection inside the program's process).
#pragma once

#include <QProcess>
#include <QString>

namespace testing_support {

class Sperrhalter {
 public:
  // Starts the helper on `datei` and returns once it holds the file (BEGIN IMMEDIATE; with
  // `exklusiv` BEGIN EXCLUSIVE, which keeps readers out too). It lets go `ms` milliseconds
  // after it reported the lock, or when it is ended. Fails the test when it does not report
  // the lock in time.
  Sperrhalter(const QString& datei, int ms, bool exklusiv = false);
  ~Sperrhalter();
  Sperrhalter(const Sperrhalter&) = delete;
  Sperrhalter& operator=(const Sperrhalter&) = delete;

  // Ends the helper at once (its lock goes with it).
  void Beenden();
  // Waits for the helper to let go by itself; false when it still holds after `ms`.
  bool AbwartenBisFrei(int ms);

 private:
  QProcess prozess_;
};

}  // namespace testing_support
