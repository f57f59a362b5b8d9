// Another workstation on the same data directory: a SQLite connection of its own to one
// database file, apart from the connection the program shares between its recordsets, so
// what it commits reaches the program only as another workstation's commit would.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace testing_support {

class AndererArbeitsplatz {
 public:
  explicit AndererArbeitsplatz(const QString& pfad);
  ~AndererArbeitsplatz();
  AndererArbeitsplatz(const AndererArbeitsplatz&) = delete;
  AndererArbeitsplatz& operator=(const AndererArbeitsplatz&) = delete;

  // Runs one statement and commits it; parameters: a null QVariant is Null, integers bind as
  // integers, doubles as reals, everything else as text. Fails the test on an error.
  void Ausfuehren(const QString& sql, const QList<QVariant>& parameter = {});
  // Every column of the rows the query gives, each with its storage class, byte for byte
  // ("" when there is no row): what a test compares to show that nothing was written.
  QByteArray Abdruck(const QString& sql, const QList<QVariant>& parameter = {});
  // Holds the file for writing (BEGIN IMMEDIATE; exclusive: BEGIN EXCLUSIVE, no reader
  // either) until Freigeben() or the end of the object.
  void Sperren(bool exklusiv = false);
  // Holds the file for reading (a read transaction that has read from it), so another
  // connection may write but not commit, until Freigeben() or the end of the object.
  void LesendHalten();
  void Freigeben();

 private:
  sqlite3* db_ = nullptr;
  bool gesperrt_ = false;
};

// Runs `schreiben`, which must ask the question of a write refused by another workstation's
// change, with `teil` in its text; answers Yes (`zeigen`: show the stored values) or No.
void KonfliktBeantworten(const QString& teil, bool zeigen, const std::function<void()>& schreiben);

// Runs `schreiben`, a write whose row another workstation deleted since the window's fill: it
// must say so with the one message of a vanished row (title "Datensatz gelöscht") and show or
// ask nothing else, but the question `frage` (answered Yes) before it when one is given.
void GeloeschtErwarten(const std::function<void()>& schreiben, const QString& frage = QString());

}  // namespace testing_support
