/*
 * Reads and writes the stored data behind the guest dialogs: small settings files, catalogue
 * tables and searches in the guest database, harbour codes and berths in the marina database. The
 * guest database is opened anew in each call that needs it, while the marina database is the
 * program's shared one. Reads can hand out a copy of the rows as shown, and a later delete or
 * change takes that copy back to detect rows altered in between. Some functions turn a database
 * error into a text and an empty or false result; the others let the exception through, so callers
 * must know which kind they use.
 */
#include "guests/model/Gaestedaten.h"

#include "core/model/Gezeigt.h"
#include "core/model/Programm.h"
#include "core/model/Satzstand.h"
#include "guests/model/Gastbeleg.h"
#include "platform/db/Database.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

namespace guests {

namespace {

// Returns false in every case, so a bool function can report and leave in one statement; functions
// with an optional result ignore it and return nullopt. A null fehler drops the text.
bool Scheitern(QString* fehler, const QString& text) {
  if (fehler) *fehler = text;
  return false;
}

QString Datei(const QString& verzeichnis, const char* name) {
  return vb::DateiFinden(verzeichnis, QString::fromUtf8(name));
}

const db::Database& Marina() { return core::P().dbMarina; }

const QString kKennzahlen = QStringLiteral("kennzahlen");
const QStringList kKennzahlspalten{QStringLiteral("Kennzahl"), QStringLiteral("Hafenbezeichnung")};

// A harbour code's row as the conflict messages name it, by its name.
QString Kennzahlname(const db::Value& bezeichnung) { return QStringLiteral("Hafenkennzahl ") + bezeichnung.toString(); }

}  // namespace

QString TuercodeLesen(const QString& datenverzeichnis, QString* meldung) {
  // the code stands twice, as its writer writes it; the second one counts
  const auto items = vb::Einstellungsdatei::LesenFallsDa(
      Datei(datenverzeichnis, "tcode.cfg"), 2,
      QStringLiteral("der Türcode bleibt leer; sein Speichern schreibt die Datei neu."), meldung);
  // Without a list from the file the code is empty; otherwise index 1 is the second of the two
  // equal entries that TuercodeSchreiben writes.
  return items ? items->at(1) : QString();
}

bool TuercodeSchreiben(const QString& datenverzeichnis, const QString& code, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, "tcode.cfg"), {code, code}, fehler);
}

std::optional<QList<Katalogeintrag>> KatalogLesen(const QString& tabelle, QString* fehler, core::Gezeigt* gezeigt) {
  try {
    db::Database g = GaesteOeffnen();
    // the rows and the copy of what they show from one read: every column in table order
    core::Gezeigt kopie;
    if (gezeigt) kopie = core::Gezeigt::Mitlesen(g, tabelle, QStringLiteral("ID"), QStringLiteral("1"));
    QList<Katalogeintrag> liste;
    g.Lesen(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(db::Bezeichner(tabelle)), {},
            [&](const std::vector<db::Value>& z) {
              if (gezeigt) kopie.Zeile(z);
              // Goes by position: column 0 is the ID, 1 and 2 the two texts. KatalogHinzufuegen
              // fills the same positions 1 and 2, so a column put before them in the schema would
              // shift both.
              liste.append({z.at(0).toLongLong(), z.at(1).toString(), z.at(2).toString()});
            });
    // Handed over after the whole read has succeeded; an error on the way leaves the caller's
    // earlier copy as it was.
    if (gezeigt) *gezeigt = std::move(kopie);
    return liste;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

bool KatalogHinzufuegen(const QString& tabelle, const QString& wert1, const QString& wert2, QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    // the table points into the schema: the schema must outlive it
    const db::Schema schema = GaesteSchema();
    const db::Tabelle* t = g.isOpen() ? schema.findeTabelle(tabelle) : nullptr;
    if (!t) return Scheitern(fehler, QStringLiteral("Die Tabelle %1 gibt es nicht.").arg(tabelle));
    // Table and column names cannot be bound as parameters, so they go through Bezeichner, while
    // the two values are bound. Taking the column names from the schema lets one statement serve
    // catalogues whose columns are named differently.
    g.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                  .arg(db::Bezeichner(tabelle), db::Bezeichner(t->spalten.at(1).name), db::Bezeichner(t->spalten.at(2).name)),
              {db::Value(wert1), db::Value(wert2)});
    return true;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

// Unlike the other catalogue functions this one has no error text: database errors, an unknown
// table included, reach the caller as exceptions.
void KatalogLoeschen(const QString& tabelle, int64_t id, const core::Gezeigt& gezeigt) {
  db::Database g = GaesteOeffnen();
  const db::Schema schema = GaesteSchema();
  const db::Tabelle* t = schema.findeTabelle(tabelle);
  if (!t) throw db::Fehler(QStringLiteral("Die Tabelle %1 gibt es nicht.").arg(tabelle));
  const db::Value schluessel{qint64(id)};
  // The row is named to the user by its first text as it was shown, not as it stands now: a shown
  // "EUR" in the currency table gives "Währung EUR".
  const QString was = tabelle == kWaehrungstabelle ? QStringLiteral("Währung ") : QStringLiteral("Schlüssel ");
  gezeigt.Loeschen(g, schluessel, was + gezeigt.Wert(schluessel, t->spalten.at(1).name).toString());
}

// Without a list from the file the result is two empty strings, so callers can read index 0
// (currency) and 1 (daily rate) without a check; entries beyond the second are cut off.
QStringList SatzLesen(const QString& datenverzeichnis, QString* meldung) {
  return vb::Einstellungsdatei::LesenFallsDa(Datei(datenverzeichnis, "satz.ini"), 2,
                                             QStringLiteral("Währung und Tagessatz bleiben leer, bis sie neu gewählt "
                                                            "sind."),
                                             meldung)
      .value_or(QStringList(2, QString()))
      .mid(0, 2);
}

bool SatzSchreiben(const QString& datenverzeichnis, const QString& waehrung, const QString& tagessatz,
                   QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(Datei(datenverzeichnis, "satz.ini"), {waehrung, tagessatz}, fehler);
}

QList<Hafenkennzahl> HafenkennzahlenLesen(core::Gezeigt* gezeigt) {
  QList<Hafenkennzahl> liste;
  // the rows and the copy of them from one state of the file
  db::Lesesperre sperre(Marina());
  if (gezeigt) *gezeigt = core::Gezeigt::Lesen(Marina(), kKennzahlen, QStringLiteral("ID"), QStringLiteral("1"));
  db::Recordset rs = Marina().OpenRecordset(QStringLiteral("SELECT Kennzahl, Hafenbezeichnung, ID FROM kennzahlen ORDER BY ID"),
                                            {}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) liste.append({rs(0).toString(), rs(1).toString(), rs(2).toLongLong()});
  return liste;
}

// Picks one row out of the copy that HafenkennzahlenLesen filled, in the form HafenkennzahlAendern
// takes as stand.
core::Satzstand HafenkennzahlStand(const core::Gezeigt& gezeigt, int64_t id) {
  return gezeigt.Satz(Marina(), db::Value(qint64(id)), kKennzahlspalten);
}

QStringList Hafennamen() {
  QStringList namen;
  for (const Hafenkennzahl& h : HafenkennzahlenLesen())
    if (!h.bezeichnung.isEmpty()) namen << h.bezeichnung;
  return namen;
}

namespace {

// Call inside a transaction, as both callers do: the highest ID is taken for that of the row just
// inserted, which holds while IDs ascend and no other insert comes between.
int64_t KennzahlEinfuegen(const QString& kennzahl, const QString& bezeichnung) {
  Marina().Execute(QStringLiteral("INSERT INTO kennzahlen (Kennzahl, Hafenbezeichnung) VALUES (?, ?)"),
                   {db::Value(kennzahl), db::Value(bezeichnung)});
  db::Recordset rs = Marina().OpenRecordset(QStringLiteral("SELECT MAX(ID) FROM kennzahlen"), {}, db::Art::Snapshot);
  return rs(0).toLongLong();
}

}  // namespace

std::optional<int64_t> HafenkennzahlAnlegen(const QString& kennzahl, const QString& bezeichnung, QString* fehler) {
  try {
    db::Transaktion t(Marina());
    const int64_t id = KennzahlEinfuegen(kennzahl, bezeichnung);
    t.commit();
    return id;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

// A change is an insert followed by deleting the old row, so the entry gets a new ID and moves to
// the end of the list ordered by ID. With 12 as the highest ID, changing row 7 inserts row 13,
// deletes 7 and returns 13; the caller must go on with the returned ID. An id of 0 inserts without
// deleting.
std::optional<int64_t> HafenkennzahlAendern(int64_t id, const QString& kennzahl, const QString& bezeichnung,
                                            QString* fehler, const core::Satzstand* stand) {
  try {
    db::Transaktion t(Marina());
    // Compared inside the transaction and before the insert, so a conflict leaves before anything
    // is written. A missing or empty stand skips the comparison.
    if (stand && stand->Gemerkt())
      stand->Pruefen(Marina(), Kennzahlname(stand->Wert(QStringLiteral("Hafenbezeichnung"))));
    const int64_t neu = KennzahlEinfuegen(kennzahl, bezeichnung);
    // the old row must still be there: a change never brings back a row deleted elsewhere
    if (id != 0) core::Satzstand::Loeschen(Marina(), kKennzahlen, QStringLiteral("ID"), db::Value(qint64(id)));
    t.commit();
    return neu;
  } catch (const db::Konflikt&) {
    // Conflict and deletion keep their type on the way to the caller; the general handler below
    // would reduce them to a text and nullopt.
    throw;
  } catch (const db::Geloescht&) {
    throw;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

void HafenkennzahlLoeschen(int64_t id, const core::Gezeigt& gezeigt) {
  const db::Value schluessel{qint64(id)};
  gezeigt.Loeschen(Marina(), schluessel, Kennzahlname(gezeigt.Wert(schluessel, QStringLiteral("Hafenbezeichnung"))));
}

bool KennzahlGueltig(const QString& kennzahl) { return vb::IsNumeric(kennzahl); }

QList<Platzeintrag> PlaetzeDesHafens(const QString& hafen) {
  QList<Platzeintrag> liste;
  db::QueryDef q = Marina().QueryDefs(QStringLiteral("abfliegeplatznummer"));
  // Each parameter of the saved query gets the same harbour name, however many it declares.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(hafen));
  db::Recordset rs = q.OpenRecordset(db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nr = rs(0).toString();
    if (!nr.isEmpty()) liste.append({nr, rs(1).toLongLong()});
  }
  return liste;
}

// An empty list means no hits, nullopt a database error with its text in fehler.
std::optional<std::vector<Suchzeile>> GaesteSuchen(bool nachKennzeichen, const QString& text, QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    // the saved query's text, its rows streamed straight into the hit list (every keystroke
    // runs it: no recordset copy of the rows in between)
    const QString sql =
        g.QueryDefs(nachKennzeichen ? QStringLiteral("Kennzeichensuche") : QStringLiteral("Namenssuche")).SQL();
    std::vector<Suchzeile> zeilen;
    g.Lesen(sql, {db::Value(text)}, [&zeilen](const std::vector<db::Value>& werte) {
      Suchzeile& z = zeilen.emplace_back();
      // The row type's fixed size sets how many columns are taken, in query order; both saved
      // queries must deliver at least that many, as the index is not checked.
      for (size_t c = 0; c < z.size(); ++c) z[c] = werte[c].toString();
    });
    return zeilen;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

std::optional<QList<QStringList>> Schluesselausgaben(const QString& schluessel, const QDate& von, const QDate& bis,
                                                     QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    QString abfrage = QStringLiteral("bisdato");
    // Parameters are set by position, so each list follows its own query's order. With both dates
    // valid, say 1 May to 10 May, zeitfrage gets 1 May, the key, 10 May; with just von valid,
    // abdato gets von and the key; otherwise bisdato stays, with bis first.
    QList<db::Value> werte{db::Value(bis), db::Value(schluessel)};
    if (von.isValid() && bis.isValid()) {
      abfrage = QStringLiteral("zeitfrage");
      werte = {db::Value(von), db::Value(schluessel), db::Value(bis)};
    } else if (von.isValid()) {
      abfrage = QStringLiteral("abdato");
      werte = {db::Value(von), db::Value(schluessel)};
    }
    db::QueryDef q = g.QueryDefs(abfrage);
    for (int i = 0; i < werte.size(); ++i) q.setParameter(i, werte[i]);
    // the result positions in the order of the list's columns
    static constexpr int kPositionen[] = {13, 10, 1, 0, 2, 3, 4, 5, 6};
    QList<QStringList> zeilen;
    for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
      QStringList z;
      // Reorders the result for display: list column 0 comes from result column 13, column 1 from
      // 10, column 2 from 1. The date from result column 14 follows as the tenth entry, apart from
      // the loop because it needs formatting.
      for (int p : kPositionen) z << rs(p).toString();
      z << vb::FormatDatum(rs(14).toDate());
      zeilen << z;
    }
    return zeilen;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

}  // namespace guests
