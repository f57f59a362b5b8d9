/*
 * Reads and writes the notes with a remembered state of the list as the yardstick. Notizliste
 * fills the Gezeigt together with the rows, NotizStand takes one note out of it, and
 * NotizSpeichern and NotizLoeschen compare with that before they change the row. A save without a
 * key adds a row and needs no comparison.
 */
#include "notes/model/Notizbuch.h"

#include "crane/model/Uebersicht.h"
#include "db/Spalten.h"
#include "platform/db/Database.h"
#include "platform/vb/Dateien.h"

#include <algorithm>

namespace notes {

db::Database NotizenOeffnen(const QString& datenverzeichnis) {
  return db::Database::Open(vb::DateiFinden(datenverzeichnis, QStringLiteral("notizen.mdb")));
}

QStringList Notizkoepfe() {
  return {QStringLiteral("Nr"),  QStringLiteral("Datum"), QStringLiteral("PNr"), QStringLiteral("Erl."),
          QStringLiteral("Wer"), QStringLiteral("Notiz"), QString()};
}

QList<QStringList> Notizliste(const db::Database& notizen, core::Gezeigt* gezeigt) {
  QList<QStringList> zeilen;
  // the rows and the copy of them from one state of the file
  db::Lesesperre sperre(notizen);
  if (gezeigt)
    *gezeigt = core::Gezeigt::Lesen(notizen, QStringLiteral("Protokoll"), QStringLiteral("Nr"), QStringLiteral("1"));
  notizen.Lesen(QStringLiteral("SELECT Nr, PlatzNr, Wer, Notiz, Datum, Erledigt FROM Protokoll ORDER BY Nr"), {},
                [&](const std::vector<db::Value>& v) {
                  // The cells follow the list's order, not that of the SELECT: Nr (v[0]) goes to
                  // the hidden cell 6 and Datum (v[4]) to cell 1. Cell 0 stays empty until the
                  // number of notes is known.
                  QStringList z(7);
                  z[6] = v[0].toString();
                  z[2] = v[1].toString();
                  z[4] = v[2].toString();
                  // A Null flag is tested before toBool and counts as not done.
                  z[3] = !v[5].isNull() && v[5].toBool() ? QStringLiteral("X") : QString();
                  z[1] = crane::Zellentext(v[4]);
                  z[5] = v[3].toString();
                  zeilen << z;
                });
  // a single note gets no position number; two or more are numbered in stored order and
  // listed highest number first
  if (zeilen.size() > 1)
    for (int i = 0; i < zeilen.size(); ++i) zeilen[i][0] = QString::number(i + 1);
  // Reversing comes after numbering: the keys 4, 7 and 9 get the positions 1, 2 and 3 and are
  // listed as 3, 2, 1. A position is therefore no key; saving and deleting need cell 6.
  std::reverse(zeilen.begin(), zeilen.end());
  return zeilen;
}

namespace {
namespace P = spalten::notizen::Protokoll;
// The columns a save overwrites, and the only ones its conflict check covers: a change of PlatzNr
// or Wer elsewhere does not stop a save, since the UPDATE leaves both alone.
QStringList Geschrieben() { return {P::Notiz.name.toString(), P::Datum.name.toString(), P::Erledigt.name.toString()}; }
// A note as the messages name it, by its berth number.
QString Notizname(const QString& platz) {
  return platz.isEmpty() ? QStringLiteral("Notiz") : QStringLiteral("Notiz zu Platz ") + platz;
}
}  // namespace

core::Satzstand NotizStand(const db::Database& notizen, const core::Gezeigt& gezeigt, int64_t nr) {
  return gezeigt.Satz(notizen, db::Value(static_cast<qint64>(nr)),
                      Geschrieben() << P::PlatzNr.name.toString() << P::Wer.name.toString());
}

Speicherung NotizSpeichern(const db::Database& notizen, std::optional<int64_t> nr, const QString& platzNr,
                           const QString& text, bool erledigt, const QDate& heute, const core::Satzstand* stand) {
  const db::Value ja(erledigt);
  if (nr) {
    const db::Value schluessel(static_cast<qint64>(*nr));
    db::Transaktion t(notizen);
    // The check runs only for a remembered note whose key is the one being written. A conflict
    // leaves this function as an exception before the commit, while a vanished note becomes a
    // return value.
    if (stand && stand->Gemerkt() && stand->Schluessel() == schluessel) {
      const QString platz = stand->Wert(P::PlatzNr.name.toString()).toString();
      try {
        stand->Pruefen(notizen, Notizname(platz), Geschrieben());
      } catch (const db::Geloescht&) {
        return Speicherung::Geloescht;
      }
    }
    const qint64 n = notizen.Execute(QStringLiteral("UPDATE Protokoll SET Notiz = ?, Datum = ?, Erledigt = ? WHERE Nr = ?"),
                                     {db::Value(text), db::Value(heute), ja, schluessel});
    t.commit();
    // No row hit means the note is gone, which also covers a call without a stand.
    return n > 0 ? Speicherung::Geaendert : Speicherung::Geloescht;
  }
  // An empty berth number is stored as Null, not as an empty text.
  notizen.Execute(QStringLiteral("INSERT INTO Protokoll (PlatzNr, Notiz, Datum, Erledigt) VALUES (?, ?, ?, ?)"),
                  {platzNr.isEmpty() ? db::Value() : db::Value(platzNr), db::Value(text), db::Value(heute), ja});
  return Speicherung::Neu;
}

void NotizLoeschen(const db::Database& notizen, int64_t nr, const core::Gezeigt& gezeigt) {
  const db::Value schluessel{static_cast<qint64>(nr)};
  // The name for messages comes from the remembered list, because the row itself may already be
  // gone.
  gezeigt.Loeschen(notizen, schluessel, Notizname(gezeigt.Wert(schluessel, P::PlatzNr.name.toString()).toString()));
}

std::optional<int64_t> Notiznummer(const QString& text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

std::optional<int64_t> LiegeplatzMitNummer(const db::Database& marina, const QString& platzNr) {
  std::optional<int64_t> id;
  // MIN without a matching row still delivers one row holding Null, so the Null test decides
  // whether a berth was found.
  marina.Lesen(QStringLiteral("SELECT MIN(ID) FROM Liegeplatz WHERE PlatzNr = ?"), {db::Value(platzNr)},
               [&](const std::vector<db::Value>& v) {
                 if (!v[0].isNull()) id = v[0].toLongLong();
               });
  return id;
}

}  // namespace notes
