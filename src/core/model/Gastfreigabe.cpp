/*
 * Writes the guest flag GastBelegt and the release date FreigabeBis of berths in marina.mdb. Apart
 * from the GastfreigabenZuruecksetzen without parameters, the writers hand a lambda to Schreiben,
 * which opens the transaction, commits only when the lambda returns true and turns a database
 * error into text. Lambdas that work on given IDs look the row up first, so an unknown ID is
 * reported instead of ending in an UPDATE that touches no row. FreigabeBis holds text;
 * FreigabeDatum turns it into a date both for the check on entry and for the expiry walk in
 * Ablaufen.
 */
#include "core/model/Gastfreigabe.h"

#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "platform/db/Database.h"

#include <QRegularExpression>
#include <functional>

namespace core {

namespace {

const QString kSetzen = QStringLiteral("UPDATE Liegeplatz SET GastBelegt = ? WHERE ID = ?");

// Runs `schreiben` in one transaction of marina.mdb; a database error rolls it back and
// becomes the error text.
bool Schreiben(const std::function<bool(const db::Database&, QString*)>& schreiben, QString* fehler) {
  const db::Database& d = P().dbMarina;
  if (!d.isOpen()) {
    if (fehler) *fehler = QStringLiteral("Die Datenbank marina.mdb ist nicht geöffnet.");
    return false;
  }
  try {
    db::Transaktion t(d);
    // A false leaves before the commit, so updates the callback has already made are not
    // committed. The callback has set the error text itself by then.
    if (!schreiben(d, fehler)) return false;
    t.commit();
    return true;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

// The berth row exists; else the error text names it.
bool Vorhanden(const db::Database& d, int64_t id, QString* fehler) {
  db::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE ID = ?"), {db::Value(id)},
                                     db::Art::Snapshot);
  if (!rs.Eof()) return true;
  if (fehler) *fehler = QStringLiteral("Der Liegeplatz ist in der Datenbank nicht vorhanden.");
  return false;
}

// Sets the flag for the whole list or for none of it: with the IDs 4 and 9 and no row for 9, the
// update of 4 is not committed either. An empty list succeeds without a write, and a repeated ID
// just gets the same value again. FreigabeBis stays as it is.
bool FlagSetzen(const QList<int64_t>& ids, bool belegt, QString* fehler) {
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        for (int64_t id : ids) {
          if (!Vorhanden(d, id, f)) return false;
          d.Execute(kSetzen, {db::Value(belegt), db::Value(id)});
        }
        return true;
      },
      fehler);
}

}  // namespace

// Null is tested before the conversion, so that it gives the same answer as the IFNULL in
// FreiBedingung.
bool GastBelegtLesen(const db::Value& wert) { return !wert.isNull() && wert.toBool(); }

// `tabelle` goes into the SQL as it stands and must not be empty, since the dot always follows it:
// "L" gives "IFNULL(L.GastBelegt, 0) = 0".
QString FreiBedingung(const QString& tabelle) {
  return QStringLiteral("IFNULL(%1.GastBelegt, 0) = 0").arg(tabelle);
}

// Gives an invalid date for text that does not fit the pattern or names no real day. " 5.3.2024 "
// becomes 5 March 2024; "5.3.24" fails on the four-digit year, and "31.2.2024" fits the pattern
// but QDate rejects it.
QDate FreigabeDatum(const QString& text) {
  static const QRegularExpression muster(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
  const QRegularExpressionMatch m = muster.match(text);
  if (!m.hasMatch()) return {};
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool FreigabeStaendig(int64_t id, QString* fehler) { return FlagSetzen({id}, false, fehler); }

bool FreigabeBisDatum(int64_t id, const QString& bis, QString* fehler) {
  // Checked before the transaction starts. Ablaufen skips dates it cannot read, so a release with
  // such a text would not expire.
  if (!FreigabeDatum(bis).isValid()) {
    if (fehler)
      *fehler = QStringLiteral("\"%1\" ist kein gültiges Datum. Bitte das Datum als T.M.JJJJ angeben.").arg(bis);
    return false;
  }
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        if (!Vorhanden(d, id, f)) return false;
        d.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = ?, FreigabeBis = ? WHERE ID = ?"),
                  {db::Value(false), db::Value(bis), db::Value(id)});
        return true;
      },
      fehler);
}

// Succeeds only for a berth that is released at the moment. A stored Null counts as released here
// and is replaced by True.
bool FreigabeAufheben(int64_t id, QString* fehler) {
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        db::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT GastBelegt, PlatzNr, RNummer FROM Liegeplatz WHERE ID = ?"),
                                           {db::Value(id)}, db::Art::Snapshot);
        // Called again only for its error text: the row was just not found, so this returns false.
        if (rs.Eof()) return Vorhanden(d, id, f);
        if (GastBelegtLesen(rs(0))) {
          if (f)
            *f = QStringLiteral("Freigabe für Platz Nr: ") + Platzbezeichnung(rs(1).toString(), rs(2).toString()) +
                 QStringLiteral(" bereits aufgehoben !");
          return false;
        }
        d.Execute(kSetzen, {db::Value(true), db::Value(id)});
        return true;
      },
      fehler);
}

bool PlaetzeFreigeben(const QList<int64_t>& ids, QString* fehler) { return FlagSetzen(ids, false, fehler); }
bool PlaetzeBelegen(const QList<int64_t>& ids, QString* fehler) { return FlagSetzen(ids, true, fehler); }
bool GastVermietet(const QList<int64_t>& ids, QString* fehler) { return FlagSetzen(ids, true, fehler); }
bool AbreiseBestaetigt(const QList<int64_t>& ids, QString* fehler) { return FlagSetzen(ids, false, fehler); }
bool DatenblattGastBelegt(int64_t id, bool belegt, QString* fehler) { return FlagSetzen({id}, belegt, fehler); }

bool FreigabeDatumLoeschen(int64_t id, QString* fehler) {
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        if (!Vorhanden(d, id, f)) return false;
        d.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = NULL WHERE ID = ?"), {db::Value(id)});
        return true;
      },
      fehler);
}

// Moves the date text only; GastBelegt of both berths stays. If `von` has no date, `nach` keeps
// the one it had.
bool FreigabeDatumUmziehen(int64_t von, int64_t nach, QString* fehler) {
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        if (!Vorhanden(d, nach, f)) return false;
        db::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT FreigabeBis FROM Liegeplatz WHERE ID = ?"),
                                           {db::Value(von)}, db::Art::Snapshot);
        if (rs.Eof()) return Vorhanden(d, von, f);
        const QString alt = rs(0).toString();
        // Cleared before `nach` is written: should both IDs be the same berth, the date is put
        // back afterwards instead of being lost.
        d.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = NULL WHERE ID = ?"), {db::Value(von)});
        if (!alt.isEmpty())
          d.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = ? WHERE ID = ?"), {db::Value(alt), db::Value(nach)});
        return true;
      },
      fehler);
}

// An empty `bis` leaves the stored date alone rather than clearing it, but the berth must exist
// even then. The text is stored as given, without a date check.
bool FreigabeDatumUebernehmen(int64_t id, const QString& bis, QString* fehler) {
  return Schreiben(
      [&](const db::Database& d, QString* f) {
        if (!Vorhanden(d, id, f)) return false;
        if (!bis.isEmpty())
          d.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = ? WHERE ID = ?"), {db::Value(bis), db::Value(id)});
        return true;
      },
      fehler);
}

namespace {

// The expiry walk inside the caller's transaction; throws the database's error.
int Ablaufen(const db::Database& d, const QDate& heute) {
  // The IDs are gathered first and updated after the walk, so the table is not changed while its
  // rows are being read.
  QList<int64_t> abgelaufen;
  db::Recordset rs = d.OpenRecordset(
      QStringLiteral("SELECT ID, FreigabeBis FROM Liegeplatz WHERE FreigabeBis IS NOT NULL"), db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QDate datum = FreigabeDatum(rs(1).toString());
    // The release still holds on its last day: "5.3.2024" stays on 5 March and expires from 6
    // March on. Unreadable text is left in place.
    if (datum.isValid() && datum < heute) abgelaufen << rs(0).toLongLong();
  }
  for (int64_t id : abgelaufen)
    d.Execute(QStringLiteral("UPDATE Liegeplatz SET FreigabeBis = NULL, GastBelegt = ? WHERE ID = ?"),
              {db::Value(true), db::Value(id)});
  return static_cast<int>(abgelaufen.size());
}

}  // namespace

int GastfreigabenZuruecksetzen(const QDate& heute, QString* fehler) {
  int anzahl = 0;
  const bool ok = Schreiben(
      [&](const db::Database& d, QString*) {
        anzahl = Ablaufen(d, heute);
        return true;
      },
      fehler);
  // 0 means that nothing had expired, -1 that the transaction failed; a count reached before a
  // failed commit is not reported.
  return ok ? anzahl : -1;
}

// Does nothing when the database is closed. Unlike the variant above, it lets a database error
// through to the caller as an exception.
void GastfreigabenZuruecksetzen() {
  const db::Database& d = P().dbMarina;
  if (!d.isOpen()) return;
  db::Transaktion t(d);  // one write for the whole walk
  Ablaufen(d, QDate::currentDate());
  t.commit();
}

}  // namespace core
