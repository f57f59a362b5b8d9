// The one error type of the database layer. Every failure (a missing table or saved query,
// a locked or read-only file, a value that does not fit its column, a file that is not a
// database of this program) is thrown as db::Fehler with a German text that names the
// table, query, field or file, ready to be shown to the user.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace db {

class Fehler : public std::runtime_error {
 public:
  // `sqliteCode` is the SQLite result code behind the failure, 0 when the layer itself
  // refused the operation.
  explicit Fehler(const QString& meldung, int sqliteCode = 0)
      : std::runtime_error(meldung.toStdString()), meldung_(meldung), code_(sqliteCode) {}
  QString meldung() const { return meldung_; }
  int sqliteCode() const { return code_; }
  // True when another workstation held the file longer than the wait time.
  bool gesperrt() const { return code_ == 5 /*SQLITE_BUSY*/ || code_ == 6 /*SQLITE_LOCKED*/; }

 private:
  QString meldung_;
  int code_;
};

// Update refused because another workstation changed the row between Edit and Update.
// Nothing was written and the recordset stays in its edit with the values set, so a record
// window can keep the user's entries, show the message and offer to read the row again
// (CancelUpdate, then Edit takes the row's current values).
class Konflikt : public Fehler {
 public:
  explicit Konflikt(const QString& meldung) : Fehler(meldung) {}
  // The conflict with the layer's message naming the record (a table name, "Liegeplatz A-12")
  // and the columns another workstation changed, as the table names them ("Liegeplatz A-12:
  // Ort, PLZ"); without columns (a change that cannot be told apart) the record alone.
  static Konflikt Bei(const QString& wobei, const QStringList& spalten = {}) {
    return Konflikt(QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert (%1). Ihre "
                                   "Änderung wurde nicht gespeichert; Ihre Eingaben bleiben erhalten. Laden Sie den "
                                   "Datensatz neu, um den geänderten Stand zu sehen.")
                        .arg(Datensatz(wobei, spalten)));
  }
  // How every refusal of a changed row names it: the record, after a colon its changed
  // columns ("Gesuchsteller Muster Hans: Ort, PLZ"); the record alone without columns.
  static QString Datensatz(const QString& wobei, const QStringList& spalten) {
    return spalten.isEmpty() ? wobei : QStringLiteral("%1: %2").arg(wobei, spalten.join(QStringLiteral(", ")));
  }
};

// A write refused because the row it writes was deleted by another workstation since the
// window read it. Nothing was written and the row is not created anew; the window keeps the
// user's entries. Every write of a record window that finds its row gone throws this one
// (the row-state piece does), so no caller can pass over it: unhandled, the action's
// boundary rolls back and shows its message.
class Geloescht : public Fehler {
 public:
  Geloescht() : Fehler(Text()) {}
  // The same with a message naming the row.
  explicit Geloescht(const QString& meldung) : Fehler(meldung) {}
  static QString Text() {
    return QStringLiteral("Der Eintrag wurde inzwischen an einem anderen Arbeitsplatz gelöscht; es wurde nichts gespeichert.");
  }
};

}  // namespace db
