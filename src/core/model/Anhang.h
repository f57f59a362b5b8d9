// A database file of the data directory attached to marina.mdb's connection for the time of
// one action, so one transaction of marina.mdb covers both files ("alias.Table" names its
// tables). The file is opened once first, so a missing one is created complete from its
// registered schema. The destructor detaches it again.
#pragma once

#include <QString>

namespace core {

class Anhang {
 public:
  // `datei` is the file's name in the data directory ("gaeste.mdb"); throws db::Fehler when it
  // cannot be opened or attached.
  Anhang(const QString& datei, const QString& alias);
  ~Anhang();
  Anhang(const Anhang&) = delete;
  Anhang& operator=(const Anhang&) = delete;

 private:
  QString alias_;
};

}  // namespace core
