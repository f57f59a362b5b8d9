/*
 * Reads and changes the locking plan: cylinders are its rows, key groups its columns, and the rows
 * of SchlüsselZylinder mark which group opens which cylinder. SchliessplanLaden renumbers both
 * tables and then lets SchliessplanLesen build the matrix in memory, which KombinationenLesen also
 * evaluates. Deletes and saves run in one transaction: they check that the row exists and is still
 * as it was shown, return early only before their first write, and commit last. Keys are rows of
 * KeyEinzel belonging to a cylinder or a group, and issued ones block a delete and limit how far
 * the count can shrink. The end of the code covers the text exports, sp.ini and the geometry of
 * the plan window.
 */
#include "locking/model/Schliessplan.h"

#include "locking/model/Import.h"
#include "locking/model/Personen.h"

#include "core/model/Platzname.h"
#include "db/Spalten.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }
// int64_t may be long on one platform and long long on another; the cast settles on one type for
// every bound id.
db::Value Id(int64_t id) { return db::Value(static_cast<qint64>(id)); }

// Walks an updatable sort query (0 row key, 1 running number) and writes the count where the
// number differs.
int NeuReihen(const db::Database& marina, const QString& abfrage, const QString& tabelle) {
  // Changes are collected first and written after the read has ended, so the query is not walked
  // while its own sort column changes.
  std::vector<std::pair<qint64, qint64>> aenderungen;
  qint64 zaehler = 0;
  marina.Lesen(marina.QueryDefs(abfrage).SQL(), {}, [&](const std::vector<db::Value>& z) {
    ++zaehler;
    // A row without a number keeps Null but still takes up a count. Numbers 1, 2, 4, 5 give two
    // changes, 4 to 3 and 5 to 4.
    if (!z[1].isNull() && z[1].toLongLong() != zaehler) aenderungen.emplace_back(z[0].toLongLong(), zaehler);
  });
  // With nothing to change no transaction is opened, so loading a plan already in order writes
  // nothing here.
  if (aenderungen.empty()) return 0;
  db::Transaktion t(marina);
  const QString sql = T("UPDATE \"") + tabelle + T("\" SET FortlNr = ? WHERE ID = ?");
  for (const auto& [id, nr] : aenderungen) marina.Execute(sql, {db::Value(nr), db::Value(id)});
  t.commit();
  return static_cast<int>(aenderungen.size());
}

bool Vorhanden(const db::Database& marina, const QString& tabelle, int64_t id) {
  return !marina.OpenRecordset(T("SELECT ID FROM \"") + tabelle + T("\" WHERE ID = ?"), {Id(id)}, db::Art::Snapshot).Eof();
}

// The group opens the cylinders of these door numbers (numbers without a cylinder are passed over).
void TuerenVerbinden(const db::Database& marina, int64_t gruppe, const std::vector<double>& tueren) {
  // INSERT ... SELECT adds no row when no cylinder has the number; with several, the lowest id
  // wins, as in ZylinderAnTuer. Existing links are not looked for, so the group must have none
  // yet: it is either new or just cleared by GruppeNeuZuweisen.
  for (double tuer : tueren)
    marina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) SELECT ?, ID FROM Zylinder WHERE TNummer = ? "
                     "ORDER BY ID LIMIT 1"),
                   {Id(gruppe), db::Value(tuer)});
}

// Takes the first column of the first row without testing for the end, so the query must yield a
// row for every id, as a count(*) does.
int64_t Zahl(const db::Database& marina, const QString& sql, int64_t id) {
  return marina.OpenRecordset(sql, {Id(id)}, db::Art::Snapshot)(0).toLongLong();
}

// Brings the keys of the cylinder or group `id` (the KeyEinzel column `halter` names it) from
// `k` to `anzahl` in all: free keys are deleted first by id, new ones are not issued. False,
// and nothing written, when fewer are asked for than are issued.
bool SchluesselAnpassen(const db::Database& marina, const QString& halter, int64_t id, const Eigenschluessel& k,
                        int64_t anzahl) {
  // With 5 keys, 2 of them issued, a wish for 1 is refused, 3 deletes two free ones and 8 adds
  // three. The check guarantees that enough free keys exist for the delete below.
  if (anzahl < k.ausgegeben) return false;
  if (anzahl < k.alle)
    marina.Execute(T("DELETE FROM KeyEinzel WHERE ID IN (SELECT ID FROM KeyEinzel WHERE ") + halter +
                       T(" = ? AND IFNULL(Ausgegeben, 0) = 0 ORDER BY ID LIMIT ?)"),
                   {Id(id), db::Value(static_cast<qint64>(k.alle - anzahl))});
  // Runs only when more keys are wanted than exist; after a deletion k.alle is above anzahl and
  // the loop does not start.
  for (int64_t i = k.alle; i < anzahl; ++i)
    marina.Execute(T("INSERT INTO KeyEinzel (") + halter + T(", Ausgegeben) VALUES (?, 0)"), {Id(id)});
  return true;
}

namespace Z = spalten::marina::Zylinder;
namespace G = spalten::marina::KeyGruppe;

QString Name(const db::Spaltenname& s) { return s.name.toString(); }

// Inside the write's transaction: true when no copy was kept (or one of another row); false
// when the row is gone; another workstation's change of `spalten` throws db::Konflikt naming
// the row ("Zylinder Tor": its designation, else the value of `nummer`).
bool StandPruefen(const db::Database& marina, const core::Satzstand* stand, int64_t id, const QString& art,
                  const db::Spaltenname& bezeichnung, const db::Spaltenname& nummer, const QStringList& spalten) {
  // A copy of another row must not be compared with this one, so it counts as no copy, and the
  // save then goes ahead unchecked.
  if (!stand || !stand->Gemerkt() || stand->Schluessel() != Id(id) || spalten.isEmpty()) return true;
  // The name comes from the copy, so the message calls the row what the user saw, even if the
  // designation has been changed since.
  const QString b = stand->Wert(Name(bezeichnung)).toString();
  try {
    // Only the columns about to be written are compared; a change elsewhere in the row does not
    // stop the save. db::Konflikt is not caught here and leaves the caller's transaction
    // uncommitted.
    stand->Pruefen(marina, art + u' ' + (b.isEmpty() ? stand->Wert(Name(nummer)).toString() : b), spalten);
  } catch (const db::Geloescht&) {
    return false;
  }
  return true;
}

}  // namespace

// The stored query decides the order that the numbers follow; the result is the number of rows
// changed, 0 when the order was already right.
int ZylinderNeuReihen(const db::Database& marina) { return NeuReihen(marina, T("AbfSortZylinder"), T("Zylinder")); }
int GruppenNeuReihen(const db::Database& marina) { return NeuReihen(marina, T("AbfSortKeyGruppe"), T("KeyGruppe")); }

SchliessplanDaten SchliessplanLesen(const db::Database& marina) {
  SchliessplanDaten d;
  // Map a database id to its row or column index in the plan, so that the links can be placed
  // without searching.
  QHash<qint64, size_t> zeileVon, spalteVon;
  // the plan and the copy of its rows from one state of the file
  db::Lesesperre sperre(marina);
  d.zylinderGezeigt = core::Gezeigt::Lesen(marina, T("Zylinder"), T("ID"), T("1"));
  d.gruppenGezeigt = core::Gezeigt::Lesen(marina, T("KeyGruppe"), T("ID"), T("1"));
  marina.Lesen(marina.QueryDefs(T("AbfSpZyl")).SQL(), {}, [&](const std::vector<db::Value>& z) {
    // The positions are those of the query AbfSpZyl: 0 to 8 the shown fields, 9 the plan, 11 the
    // id. Column 7 is taken twice, as text for display and as a number. A change to the query's
    // column order must be followed here, in KombinationenLesen and in the export.
    PlanZylinder c;
    for (size_t i = 0; i < 9; ++i) c.felder[i] = Text(z[i]);
    c.plan = Text(z[9]);
    c.id = z[11].toLongLong();
    c.eigenschluessel = z[7].toLongLong();
    // The size before push_back is the index this cylinder is about to get; the two lines must
    // stay in this order.
    zeileVon.insert(c.id, d.zylinder.size());
    d.zylinder.push_back(std::move(c));
  });
  marina.Lesen(marina.QueryDefs(T("AbfSpKey")).SQL(), {}, [&](const std::vector<db::Value>& z) {
    // In AbfSpKey the id is column 4, behind the four shown fields; ZylinderGruppenLesen relies on
    // the same positions.
    PlanGruppe g;
    for (size_t i = 0; i < 4; ++i) g.felder[i] = Text(z[i]);
    g.id = z[4].toLongLong();
    spalteVon.insert(g.id, d.gruppen.size());
    d.gruppen.push_back(std::move(g));
  });
  // One flat array, row by row: with 3 groups, the mark of cylinder index 2 and group index 1 is
  // at 2 * 3 + 1 = 7.
  d.marken.assign(d.zylinder.size() * d.gruppen.size(), 0);
  // Without cylinders or without groups there is no cell, and the links need not be read.
  if (d.marken.empty()) return d;
  marina.Lesen(T("SELECT ID_Zylinder, ID_Gruppe FROM \"SchlüsselZylinder\""), {}, [&](const std::vector<db::Value>& z) {
    // A link whose cylinder or group is not among the rows read above has no cell and is passed
    // over. Several links of the same pair set the same mark.
    const auto zeile = zeileVon.constFind(z[0].toLongLong());
    const auto spalte = spalteVon.constFind(z[1].toLongLong());
    if (zeile != zeileVon.cend() && spalte != spalteVon.cend()) d.marken[*zeile * d.gruppen.size() + *spalte] = 1;
  });
  return d;
}

SchliessplanDaten SchliessplanLaden(const db::Database& marina) {
  // Both renumberings are committed together, and before the read, so the plan returned already
  // shows the new numbers.
  db::Transaktion t(marina);
  ZylinderNeuReihen(marina);
  GruppenNeuReihen(marina);
  t.commit();
  return SchliessplanLesen(marina);
}

// Toggles one cell, but only if the database still agrees with what the user saw (`gezeigt`).
// Otherwise a click meant to set a mark could remove one that another workstation has set
// meanwhile.
Umschaltung ZelleUmschalten(const db::Database& marina, int64_t zylinderId, int64_t gruppeId, bool gezeigt) {
  db::Transaktion t(marina);
  // Both ends must still exist, or a link to a deleted row would be written.
  if (!Vorhanden(marina, T("Zylinder"), zylinderId) || !Vorhanden(marina, T("KeyGruppe"), gruppeId))
    return Umschaltung::Fehlt;
  const bool markiert = marina.OpenRecordset(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"),
                                             {Id(zylinderId), Id(gruppeId)}, db::Art::Snapshot)(0)
                            .toLongLong() > 0;
  if (markiert != gezeigt) return Umschaltung::Geaendert;
  // The delete also serves as the test: it removes every link of the pair, and if there was none,
  // the click means setting the mark.
  const qint64 weg = marina.Execute(T("DELETE FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"),
                                    {Id(zylinderId), Id(gruppeId)});
  if (weg == 0)
    marina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {Id(gruppeId), Id(zylinderId)});
  t.commit();
  return weg == 0 ? Umschaltung::Gesetzt : Umschaltung::Entfernt;
}

// Gives a door number as text without decimals when it is whole: 12.0 becomes "12", 12.5 stays as
// its text, and Null becomes an empty text.
QString TuerNummerText(const db::Value& v) {
  if (v.isNull()) return {};
  const QString text = v.toString().trimmed();
  bool ok = false;
  const double d = text.toDouble(&ok);
  // Below 1e15 a double holds every whole number exactly, so the cast loses nothing; larger values
  // and texts that are no number are returned trimmed.
  if (ok && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
  return text;
}

namespace {

// Takes the name from the rows as they were shown, so a message can still name an entry that has
// changed since.
QString Eintragsname(const core::Gezeigt& stand, int64_t id, const QString& art) {
  return core::Eintragsname(stand.Stand(), db::Value(static_cast<qint64>(id)), art);
}

}  // namespace

// Deletes a cylinder with its free keys and links, or with `positionBehalten` only empties it and
// keeps its row in the plan. A cylinder with an issued key is left alone. `symbol` receives the
// door number and plan it had, so the caller can deal with the door symbol.
LoeschErgebnis ZylinderLoeschen(const db::Database& marina, int64_t zylinderId, bool positionBehalten, Tuersymbol* symbol,
                                const core::Gezeigt& gezeigt) {
  db::Transaktion t(marina);
  db::Recordset z = marina.OpenRecordset(T("SELECT TNummer, Ebene FROM Zylinder WHERE ID = ?"), {Id(zylinderId)}, db::Art::Snapshot);
  // A cylinder already gone is answered with Fehlt before the comparison, which throws when the
  // row differs from the one shown.
  if (z.Eof()) return LoeschErgebnis::Fehlt;
  gezeigt.Pruefen(marina, Id(zylinderId), Eintragsname(gezeigt, zylinderId, T("Zylinder")));
  // Counted inside the transaction, not taken from the plan shown, which may be older than the
  // last issue of a key.
  if (Zahl(marina, T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ? AND IFNULL(Ausgegeben, 0) <> 0"), zylinderId) > 0)
    return LoeschErgebnis::Ausgegeben;
  // Must be read out before the writes below, which clear TNummer and Ebene or remove the row. A
  // missing plan becomes 0.
  Tuersymbol s{TuerNummerText(z(0)), z(1).isNull() ? 0 : z(1).toLongLong()};
  // After the check above only free keys are left to delete; they and the links go before the row
  // they refer to.
  marina.Execute(T("DELETE FROM KeyEinzel WHERE ZylinderID = ?"), {Id(zylinderId)});
  marina.Execute(T("DELETE FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ?"), {Id(zylinderId)});
  if (positionBehalten) {
    // FortlNr is not in this list, so the emptied cylinder keeps its place in the order;
    // ZylinderNr and Sperrtyp stay as well.
    marina.Execute(T("UPDATE Zylinder SET TNummer = NULL, Ebene = NULL, Bezeichnung = NULL, Typ = NULL, Farbe = NULL, "
                     "Laenge = NULL, Sonderausst = NULL WHERE ID = ?"),
                   {Id(zylinderId)});
  } else {
    marina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {Id(zylinderId)});
    // Closes the gap the deleted row leaves: after removing number 3 of 5, the former 4 and 5
    // become 3 and 4.
    ZylinderNeuReihen(marina);
  }
  t.commit();
  // Filled only after the commit, so the caller never acts on a symbol whose cylinder is still
  // there.
  if (symbol) *symbol = s;
  return LoeschErgebnis::Geloescht;
}

// Works as ZylinderLoeschen does, for a column of the plan; with `positionBehalten` the group
// keeps its row and FortlNr and loses only its key number and designation.
LoeschErgebnis GruppeLoeschen(const db::Database& marina, int64_t gruppeId, bool positionBehalten,
                              const core::Gezeigt& gezeigt) {
  db::Transaktion t(marina);
  if (!Vorhanden(marina, T("KeyGruppe"), gruppeId)) return LoeschErgebnis::Fehlt;
  gezeigt.Pruefen(marina, Id(gruppeId), Eintragsname(gezeigt, gruppeId, T("Schlüsselgruppe")));
  if (Zahl(marina, T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ? AND IFNULL(Ausgegeben, 0) <> 0"), gruppeId) > 0)
    return LoeschErgebnis::Ausgegeben;
  marina.Execute(T("DELETE FROM KeyEinzel WHERE GruppenID = ?"), {Id(gruppeId)});
  marina.Execute(T("DELETE FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?"), {Id(gruppeId)});
  if (positionBehalten) {
    marina.Execute(T("UPDATE KeyGruppe SET SNummer = NULL, Bezeichnung = NULL WHERE ID = ?"), {Id(gruppeId)});
  } else {
    marina.Execute(T("DELETE FROM KeyGruppe WHERE ID = ?"), {Id(gruppeId)});
    // Needed only when the row is really gone; an emptied group leaves no gap.
    GruppenNeuReihen(marina);
  }
  t.commit();
  return LoeschErgebnis::Geloescht;
}

QString ZylinderAusgegebenText() {
  return T("Dieser Zylinder kann nicht gelöscht werden,\r\nda bereits Schlüssel ausgegeben wurden.");
}
QString GruppeAusgegebenText() { return T("Diese Gruppe kann nicht gelöscht werden,\r\nda bereits Schlüssel ausgegeben wurden."); }

// --- cylinder definition ---------------------------------------------------------------------

Eigenschluessel EigenschluesselZaehlen(const db::Database& marina, int64_t zylinderId) {
  // sum over no rows is Null, hence the outer IFNULL; a key whose Ausgegeben is Null counts as
  // free. The pair is all keys, then issued keys.
  db::Recordset rs = marina.OpenRecordset(
      T("SELECT count(*), IFNULL(sum(CASE WHEN IFNULL(Ausgegeben, 0) <> 0 THEN 1 ELSE 0 END), 0) FROM KeyEinzel WHERE ZylinderID = ?"),
      {Id(zylinderId)}, db::Art::Snapshot);
  return {rs(0).toLongLong(), rs(1).toLongLong()};
}

// Offers 21 counts starting at the number of issued keys, as a save refuses fewer: with 3 issued,
// "3" to "23".
QStringList EigenschluesselListe(int64_t ausgegeben) {
  QStringList l;
  for (int64_t i = ausgegeben; i <= ausgegeben + 20; ++i) l << QString::number(i);
  return l;
}

// Reads the digits at the start of a text: "12 Stück" gives 12, "Stück 12", "-5" and an empty text
// give 0. At most nine digits are taken, so the number cannot overflow.
int64_t ZahlAmAnfang(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  while (i < t.size() && t.at(i).isDigit() && i < 9) ++i;
  return i == 0 ? 0 : t.left(i).toLongLong();
}

// Copies each column that ZylinderSpeichern can write, since its conflict check looks them up
// here; FortlNr also serves as the name of a cylinder without designation. A column added to the
// save belongs in this list too.
core::Satzstand ZylinderStand(const db::Database& marina, int64_t zylinderId) {
  return core::Satzstand::Gelesen(marina, T("Zylinder"), Name(Z::ID),
                                  {Name(Z::FortlNr), Name(Z::TNummer), Name(Z::Ebene), Name(Z::Bezeichnung), Name(Z::Typ),
                                   Name(Z::Farbe), Name(Z::Laenge), Name(Z::Sonderausst), Name(Z::ZylinderNr),
                                   Name(Z::Sperrtyp)},
                                  Id(zylinderId));
}

// Saves a cylinder: id 0 adds one, any other id updates that row. Unset optional fields of `e`
// leave their column or their links alone in an update. The copy `stand` is used only for an
// update, and only read.
ZylinderErgebnis ZylinderSpeichern(const db::Database& marina, const ZylinderEingabe& e, int64_t* id,
                                   const core::Satzstand* stand) {
  // An empty box is stored as Null, which the IFNULL form of the update below depends on.
  auto wert = [](const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); };
  db::Transaktion t(marina);
  int64_t zylinder = e.id;
  // The values stand in the order of `spalten` and of both UPDATE texts; all of them must be
  // changed together.
  const QList<db::Value> felder = {wert(e.bezeichnung), wert(e.typ),        wert(e.farbe),   wert(e.laenge),
                                   wert(e.sonderausst), wert(e.zylinderNr), wert(e.sperrtyp)};
  const QString spalten = T("Bezeichnung, Typ, Farbe, Laenge, Sonderausst, ZylinderNr, Sperrtyp");
  if (zylinder != 0) {
    if (!Vorhanden(marina, T("Zylinder"), zylinder)) return ZylinderErgebnis::Fehlt;
    // the columns this write writes: an empty box that keeps its column writes none
    QStringList geschrieben;
    const std::pair<db::Spaltenname, const QString*> texte[] = {
        {Z::Bezeichnung, &e.bezeichnung}, {Z::Typ, &e.typ},   {Z::Farbe, &e.farbe},       {Z::Laenge, &e.laenge},
        {Z::Sonderausst, &e.sonderausst}, {Z::ZylinderNr, &e.zylinderNr}, {Z::Sperrtyp, &e.sperrtyp}};
    // With leerBehalten an empty box writes nothing, so another workstation's change of that
    // column is no conflict.
    for (const auto& [s, text] : texte)
      if (!e.leerBehalten || !text->isEmpty()) geschrieben << Name(s);
    if (e.fortlNr) geschrieben << Name(Z::FortlNr);
    if (e.planId) geschrieben << Name(Z::Ebene);
    if (e.tuer) geschrieben << Name(Z::TNummer);
    // Comes before the key count is changed, as SchluesselAnpassen already writes.
    if (!StandPruefen(marina, stand, zylinder, T("Zylinder"), Z::Bezeichnung, Z::FortlNr, geschrieben))
      return ZylinderErgebnis::Fehlt;
    // A refusal here has written nothing either, so returning without a commit loses no work.
    if (e.eigenschluesselAendern &&
        !SchluesselAnpassen(marina, T("ZylinderID"), zylinder, EigenschluesselZaehlen(marina, zylinder), e.eigenschluessel))
      return ZylinderErgebnis::AnzahlZuKlein;
    QList<db::Value> w = felder;
    // IFNULL(?, column) puts the old value back when the box was empty and Null is bound; the
    // other form clears the column instead.
    QString sql = e.leerBehalten ? T("UPDATE Zylinder SET Bezeichnung = IFNULL(?, Bezeichnung), Typ = IFNULL(?, Typ), "
                                     "Farbe = IFNULL(?, Farbe), Laenge = IFNULL(?, Laenge), Sonderausst = IFNULL(?, Sonderausst), "
                                     "ZylinderNr = IFNULL(?, ZylinderNr), Sperrtyp = IFNULL(?, Sperrtyp)")
                                 : T("UPDATE Zylinder SET Bezeichnung = ?, Typ = ?, Farbe = ?, Laenge = ?, Sonderausst = ?, "
                                     "ZylinderNr = ?, Sperrtyp = ?");
    // Each optional column adds its text and its value in the same step, so the placeholders and
    // the values stay in the same order, with the id last.
    if (e.fortlNr) {
      sql += T(", FortlNr = ?");
      w << db::Value(static_cast<qint64>(*e.fortlNr));
    }
    if (e.planId) {
      sql += T(", Ebene = ?");
      w << Id(*e.planId);
    }
    marina.Execute(sql + T(" WHERE ID = ?"), w << Id(zylinder));
  } else {
    QList<db::Value> w = felder;
    // Nine values for nine placeholders: the seven texts, then number and plan, which are Null
    // when not given.
    w << (e.fortlNr ? db::Value(static_cast<qint64>(*e.fortlNr)) : db::Value()) << (e.planId ? Id(*e.planId) : db::Value());
    marina.Execute(T("INSERT INTO Zylinder (") + spalten + T(", FortlNr, Ebene) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), w);
    // Must be asked before the keys are inserted, because each further insert changes
    // last_insert_rowid().
    zylinder = marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
    for (int64_t i = 0; i < e.eigenschluessel; ++i)
      marina.Execute(T("INSERT INTO KeyEinzel (ZylinderID, Ausgegeben) VALUES (?, 0)"), {Id(zylinder)});
  }
  // The door number is written here for a new and an existing cylinder alike, which is why neither
  // statement above contains it.
  if (e.tuer) marina.Execute(T("UPDATE Zylinder SET TNummer = ? WHERE ID = ?"), {db::Value(*e.tuer), Id(zylinder)});
  // Only the groups named in the input are touched; links to others stay. A link is inserted only
  // if there is none, so saving twice does not double it.
  if (e.gruppen)
    for (const auto& [gruppe, passt] : *e.gruppen) {
      const QList<db::Value> paar{Id(zylinder), Id(gruppe)};
      if (!passt)
        marina.Execute(T("DELETE FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"), paar);
      else if (marina.OpenRecordset(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"), paar,
                                    db::Art::Snapshot)(0)
                   .toLongLong() == 0)
        marina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Zylinder, ID_Gruppe) VALUES (?, ?)"), paar);
    }
  // Skipped when the symbol already carried this very cylinder; otherwise the door number just
  // written would be cleared again.
  if (e.freigeben && *e.freigeben != zylinder) {
    // the cylinder the symbol carried goes to stock; one that another workstation has put on
    // another door meanwhile keeps that door
    if (e.tuer)
      marina.Execute(T("UPDATE Zylinder SET TNummer = NULL WHERE ID = ? AND TNummer = ?"), {Id(*e.freigeben), db::Value(*e.tuer)});
    else
      marina.Execute(T("UPDATE Zylinder SET TNummer = NULL WHERE ID = ?"), {Id(*e.freigeben)});
  }
  t.commit();
  // Set after the commit, so a failed save does not hand out the id of a row that was not kept.
  if (id) *id = zylinder;
  return ZylinderErgebnis::Ok;
}

std::vector<ZylinderGruppe> ZylinderGruppenLesen(const db::Database& marina, int64_t zylinderId) {
  std::vector<ZylinderGruppe> l;
  marina.Lesen(marina.QueryDefs(T("AbfSpKey")).SQL(), {}, [&](const std::vector<db::Value>& z) {
    ZylinderGruppe g;
    g.id = z[4].toLongLong();
    const QString nr = Text(z[3]), bez = Text(z[0]), snr = Text(z[1]);
    // Missing parts are replaced by words: a group with number 3 and nothing else reads "3 keine
    // Bezeichnung, keine S-Nr. definiert".
    g.text = (nr.isEmpty() ? QString() : nr + u' ') + (bez.isEmpty() ? T("keine Bezeichnung") : bez) + T(", ") +
             (snr.isEmpty() ? T("keine S-Nr. definiert") : snr + T(", "));
    l.push_back(std::move(g));
  });
  // The links are looked up after the group query has been read to its end, with one count for
  // each group.
  for (ZylinderGruppe& g : l)
    g.passt = marina.OpenRecordset(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"),
                                   {Id(zylinderId), Id(g.id)}, db::Art::Snapshot)(0)
                  .toLongLong() > 0;
  return l;
}

// --- cylinder on a door symbol ---------------------------------------------------------------

std::optional<int64_t> ZylinderAnTuer(const db::Database& marina, double tuer) {
  // If several cylinders carry the number, the one with the lowest id is taken, the same choice
  // TuerenVerbinden makes.
  db::Recordset rs =
      marina.OpenRecordset(T("SELECT ID FROM Zylinder WHERE TNummer = ? ORDER BY ID LIMIT 1"), {db::Value(tuer)}, db::Art::Snapshot);
  if (rs.Eof()) return std::nullopt;
  return rs(0).toLongLong();
}

int64_t HoechsteZylinderNummer(const db::Database& marina) {
  // max over an empty table is Null, which becomes 0, so highest number plus one also works for
  // the first cylinder.
  return marina.OpenRecordset(T("SELECT IFNULL(max(FortlNr), 0) FROM Zylinder"), db::Art::Snapshot)(0).toLongLong();
}

std::vector<Lagerzylinder> LagerzylinderLesen(const db::Database& marina) {
  std::vector<Lagerzylinder> l;
  marina.Lesen(marina.QueryDefs(T("AbfFreeZylinder")).SQL(), {}, [&](const std::vector<db::Value>& z) {
    l.push_back({z[2].toLongLong(), Text(z[0]) + T(", ") + Text(z[3]) + T(", ") + Text(z[1])});
  });
  return l;
}

std::optional<Zylinderwerte> ZylinderwerteLesen(const db::Database& marina, int64_t zylinderId) {
  db::Recordset rs = marina.OpenRecordset(T("SELECT FortlNr, Bezeichnung, Typ, Farbe, Laenge, Sonderausst, ZylinderNr, Sperrtyp "
                                            "FROM Zylinder WHERE ID = ?"),
                                          {Id(zylinderId)}, db::Art::Snapshot);
  if (rs.Eof()) return std::nullopt;
  Zylinderwerte w;
  // A cylinder without a running number leaves the field as it was initialised, which keeps Null
  // apart from a number 0.
  if (!rs(0).isNull()) w.fortlNr = rs(0).toLongLong();
  // The pointers follow the SELECT list shifted by one, as column 0 is the number: felder[0] takes
  // column 1, Bezeichnung. Both orders must change together.
  QString* felder[] = {&w.bezeichnung, &w.typ, &w.farbe, &w.laenge, &w.sonderausst, &w.zylinderNr, &w.sperrtyp};
  for (int i = 0; i < 7; ++i) *felder[i] = Text(rs(i + 1));
  w.schluessel = EigenschluesselZaehlen(marina, zylinderId);
  return w;
}

// --- key group definition ------------------------------------------------------------------

Eigenschluessel GruppenschluesselZaehlen(const db::Database& marina, int64_t gruppeId) {
  db::Recordset rs = marina.OpenRecordset(
      T("SELECT count(*), IFNULL(sum(CASE WHEN IFNULL(Ausgegeben, 0) <> 0 THEN 1 ELSE 0 END), 0) FROM KeyEinzel WHERE GruppenID = ?"),
      {Id(gruppeId)}, db::Art::Snapshot);
  return {rs(0).toLongLong(), rs(1).toLongLong()};
}

int64_t HoechsteGruppenNummer(const db::Database& marina) {
  return marina.OpenRecordset(T("SELECT IFNULL(max(FortlNr), 0) FROM KeyGruppe"), db::Art::Snapshot)(0).toLongLong();
}

// Holds all three columns GruppeSpeichern writes, for its conflict check and for naming the group.
core::Satzstand GruppeStand(const db::Database& marina, int64_t gruppeId) {
  return core::Satzstand::Gelesen(marina, T("KeyGruppe"), Name(G::ID), {Name(G::FortlNr), Name(G::SNummer), Name(G::Bezeichnung)},
                                  Id(gruppeId));
}

// Follows the same steps as ZylinderSpeichern. An update always writes key number and designation,
// so an emptied box clears its column. The doors in `e.tueren` are linked only for a new group;
// for an existing one GruppeNeuZuweisen does that.
ZylinderErgebnis GruppeSpeichern(const db::Database& marina, const GruppeEingabe& e, int64_t* id,
                                 const core::Satzstand* stand) {
  auto wert = [](const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); };
  db::Transaktion t(marina);
  int64_t gruppe = e.id;
  const QString kopie = T("INSERT INTO KeyEinzel (GruppenID, Ausgegeben) VALUES (?, 0)");
  if (gruppe != 0) {
    if (!Vorhanden(marina, T("KeyGruppe"), gruppe)) return ZylinderErgebnis::Fehlt;
    QStringList geschrieben{Name(G::SNummer), Name(G::Bezeichnung)};
    if (e.fortlNr) geschrieben << Name(G::FortlNr);
    if (!StandPruefen(marina, stand, gruppe, T("Schlüsselgruppe"), G::Bezeichnung, G::FortlNr, geschrieben))
      return ZylinderErgebnis::Fehlt;
    // Without anzahlAendern the keys stay untouched, whatever `anzahl` says.
    if (e.anzahlAendern &&
        !SchluesselAnpassen(marina, T("GruppenID"), gruppe, GruppenschluesselZaehlen(marina, gruppe), e.anzahl))
      return ZylinderErgebnis::AnzahlZuKlein;
    QList<db::Value> w = {wert(e.sNummer), wert(e.bezeichnung)};
    QString sql = T("UPDATE KeyGruppe SET SNummer = ?, Bezeichnung = ?");
    if (e.fortlNr) {
      sql += T(", FortlNr = ?");
      w << db::Value(static_cast<qint64>(*e.fortlNr));
    }
    marina.Execute(sql + T(" WHERE ID = ?"), w << Id(gruppe));
  } else {
    marina.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (?, ?, ?)"),
                   {e.fortlNr ? db::Value(static_cast<qint64>(*e.fortlNr)) : db::Value(), wert(e.sNummer), wert(e.bezeichnung)});
    // Read before the keys are inserted, since their rows would replace the id of the group.
    gruppe = marina.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
    for (int64_t i = 0; i < e.anzahl; ++i) marina.Execute(kopie, {Id(gruppe)});
    TuerenVerbinden(marina, gruppe, e.tueren);
  }
  t.commit();
  if (id) *id = gruppe;
  return ZylinderErgebnis::Ok;
}

// --- reassigning a group key ---------------------------------------------------------------

namespace {
// "a b / c" with the parts of empty values left out.
QString Zeilentext(const QString& a, const QString& b, const QString& c) {
  QString t;
  // "4", "Haus", "S7" give "4 Haus / S7"; without the designation it is "4 S7".
  if (!a.isEmpty()) t += a + u' ';
  if (!b.isEmpty()) t += b + T(" / ");
  return t + c;
}
}  // namespace

std::vector<GruppenWahl> GruppenWahlLesen(const db::Database& marina) {
  std::vector<GruppenWahl> l;
  marina.Lesen(marina.QueryDefs(T("AbfAllGroupKey")).SQL(), {}, [&](const std::vector<db::Value>& z) {
    l.push_back({z[5].toLongLong(), Zeilentext(Text(z[0]), Text(z[1]), Text(z[2]))});
  });
  return l;
}

std::vector<GruppenZylinder> GruppenZylinderLesen(const db::Database& marina, int64_t gruppeId) {
  std::vector<GruppenZylinder> l;
  // Only cylinders on a door are listed. The LEFT JOIN keeps one whose Ebene matches no Bereich,
  // then without its Kuerzel. Sorting by "FortlNr IS NULL" first puts the unnumbered ones last,
  // where SQLite would otherwise place them first.
  marina.Lesen(T("SELECT Z.ID, Z.TNummer, Z.Ebene, Z.FortlNr, Z.Bezeichnung, B.Kuerzel FROM Zylinder AS Z LEFT JOIN Bereich AS B "
                 "ON B.ID = Z.Ebene WHERE Z.TNummer IS NOT NULL AND Z.ID IN (SELECT ID_Zylinder FROM \"SchlüsselZylinder\" "
                 "WHERE ID_Gruppe = ?) ORDER BY (Z.FortlNr IS NULL), Z.FortlNr, Z.ID"),
               {Id(gruppeId)}, [&](const std::vector<db::Value>& z) {
                 l.push_back({z[0].toLongLong(), TuerNummerText(z[1]), z[2].isNull() ? 0 : z[2].toLongLong(),
                              Zeilentext(Text(z[3]), Text(z[4]), Text(z[5]))});
               });
  return l;
}

// Replaces all links of the group by those to the given doors; an empty list leaves the group
// opening nothing.
bool GruppeNeuZuweisen(const db::Database& marina, int64_t gruppeId, const std::vector<double>& tueren) {
  db::Transaktion t(marina);
  if (!Vorhanden(marina, T("KeyGruppe"), gruppeId)) return false;
  // Also removes links to cylinders without a door number, which no entry in `tueren` can bring
  // back.
  marina.Execute(T("DELETE FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?"), {Id(gruppeId)});
  TuerenVerbinden(marina, gruppeId, tueren);
  t.commit();
  return true;
}

// --- key combinations ------------------------------------------------------------------------

std::vector<Kombination> KombinationenLesen(const db::Database& marina, int anzahl) {
  // Reads without renumbering, so listing the combinations changes nothing in the database.
  const SchliessplanDaten d = SchliessplanLesen(marina);
  // "number designation / key number", the parts of Null left out
  auto gruppentext = [](const PlanGruppe& g) {
    QStringList teile;
    // felder[3] and felder[0] go in front, felder[1] behind the slash: "4", "Haus", "S7" give "4
    // Haus / S7". The slash is dropped when nothing stands before it.
    for (const QString& t : {g.felder[3], g.felder[0]})
      if (!t.isEmpty()) teile << t;
    QString text = teile.join(u' ');
    if (!g.felder[1].isEmpty()) text += (text.isEmpty() ? QString() : T(" / ")) + g.felder[1];
    return text;
  };
  std::vector<Kombination> l;
  for (size_t z = 0; z < d.zylinder.size(); ++z) {
    QStringList gruppen;
    for (size_t s = 0; s < d.gruppen.size(); ++s)
      if (d.markiert(z, s)) gruppen << gruppentext(d.gruppen[s]);
    // The number of groups must match exactly: 2 leaves out a cylinder opened by three groups, and
    // 0 lists those that no group opens.
    if (gruppen.size() != anzahl) continue;
    const PlanZylinder& c = d.zylinder[z];
    l.push_back({c.id, c.felder[2], c.felder[8], c.felder[0], c.plan, std::move(gruppen)});
  }
  return l;
}

// --- text exports ----------------------------------------------------------------------------

namespace {
QString Unschreibbar(const QString& was, const QString& name, const QString& feld) {
  return QStringLiteral("%1 \"%2\" kann nicht exportiert werden: das Feld \"%3\" enthält ein Anführungszeichen, einen "
                        "Tabulator, einen Zeilenwechsel oder ein Zeichen, das die Exportdatei nicht aufnehmen kann.\n"
                        "Es wurde keine Datei geschrieben.")
      .arg(was, name, feld);
}
}  // namespace

bool ZylinderExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler) {
  // These titles serve the error message only. They are indexed by the export's field number, so
  // they must follow the query's columns and cover the first kZylinderFelder of them.
  static const char* const felder[] = {"Bezeichnung", "Ebene", "Nr.", "Länge", "Farbe", "Typ", "Sonderausst.", "ES",
                                       "Zylinder-Nr.", "Plan"};
  return TextExportieren(marina, marina.QueryDefs(T("AbfSpZyl")).SQL(), kZylinderFelder, pfad, anzahl, fehler,
                         [](const std::vector<db::Value>& z, int feld) {
                           return Unschreibbar(T("Der Zylinder"), Text(z[0]) + T(" (Nr. ") + Text(z[2]) + u')', T(felder[feld]));
                         });
}

bool SchluesselgruppenExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler) {
  // Same rule as for the cylinders: one title for each of the first kGruppenFelder columns, in the
  // query's order.
  static const char* const felder[] = {"Bezeichnung", "S-Nummer", "Anz"};
  return TextExportieren(marina, marina.QueryDefs(T("AbfSpKey")).SQL(), kGruppenFelder, pfad, anzahl, fehler,
                         [](const std::vector<db::Value>& z, int feld) {
                           return Unschreibbar(T("Die Schlüsselgruppe"), Text(z[0]) + T(" (Nr. ") + Text(z[3]) + u')',
                                               T(felder[feld]));
                         });
}

// --- sp.ini --------------------------------------------------------------------------------

QStringList SpIniStandard() {
  // Builds 26 entries whose position is their meaning: 0 to 9 are "80", 10 to 15 empty, 16 is
  // "30", 17 to 22 alternate between two values, and 23 to 25 close the list. An entry inserted in
  // the middle would shift all later lines of the file.
  QStringList w;
  for (int i = 0; i < 10; ++i) w << T("80");
  for (int i = 0; i < 5; ++i) w << QString();
  w << QString() << T("30");
  w << T("16777215") << T("0") << T("16777215") << T("0") << T("16777215") << T("0");
  w << T("8535") << T("6960") << T("0");
  return w;
}

QStringList SpIniLesen(const QString& programmverzeichnis, bool* unlesbar, QString* fehler) {
  // Starting from the defaults means that a short file, an empty line or a bad value leaves a
  // usable entry at each position.
  QStringList werte = SpIniStandard();
  const QString pfad = vb::DateiFinden(programmverzeichnis, T("sp.ini"));
  const QString folge = T("es gelten die Vorgaben des Schließplans; sein Schließen schreibt die Datei neu.");
  QString m;
  const QStringList items = vb::Einstellungsdatei::LesenZumBearbeiten(pfad, kSpIniZeilen, folge, &m, unlesbar);
  // every value is a number (a width, a height, a split, a colour, a size, a state): one that
  // is none (a damaged file's bytes) keeps its default and is named, the first of them
  for (int i = 0; i < kSpIniZeilen && i < items.size(); ++i) {
    const QString wert = items.at(i).trimmed();
    if (wert.isEmpty()) continue;
    if (!vb::IsNumeric(wert)) {
      // A message from reading the file itself takes precedence, and of several bad entries only
      // the first is reported. Lines are counted from 1 for the user, hence i + 1.
      if (m.isEmpty()) m = vb::Einstellungsdatei::EintragFalsch(pfad, i + 1, items.at(i), T("keine Zahl"), T("es gilt seine Vorgabe."));
      continue;
    }
    werte[i] = wert;
  }
  // Assigned in every case, so an empty text tells the caller that there was nothing to report.
  if (fehler) *fehler = m;
  return werte;
}

QStringList ProjektkopfLesen(const QString& datenverzeichnis, QString* meldung) {
  // Without a usable file the result is an empty list, so callers must not index it unchecked.
  return vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, T("ph.ini")), kProjektkopfZeilen,
                                             T("der Projektkopf bleibt leer; unter Einstellungen › Voreinstellungen "
                                               "gespeichert, wird die Datei neu geschrieben."),
                                             meldung)
      .value_or(QStringList());
}

bool SpIniSchreiben(const QString& programmverzeichnis, const QStringList& werte, QString* fehler) {
  QList<vb::EinstellungsEintrag> items;
  // Writes kSpIniZeilen entries whatever the length of `werte`: value(i) yields an empty text past
  // its end, which keeps the line positions intact.
  for (int i = 0; i < kSpIniZeilen; ++i) items << vb::EinstellungsEintrag::Zahl(werte.value(i));
  return vb::Einstellungsdatei::Schreiben(vb::DateiFinden(programmverzeichnis, T("sp.ini")), items, fehler);
}

// Only the lower bound is enforced: "5" becomes 10, while "95" stays 95.
int TeilungAusText(const QString& text) { return std::max(10, vb::CLng(vb::Val(text))); }

int TeilungFuerRaum(double H, double raum) {
  // the inverse of the layout: the button's top y - 270 lies `raum` below the table's top 100
  if (H - 255 <= 0) return 90;
  // Solving y - 270 = 100 + raum for the percentage gives this formula. With H = 8255 and raum =
  // 3000 it is 327000 / 8000 = 40.875, rounded up to 41 so the space does not fall short. The
  // limits 30 and 90 win over the wish.
  return std::clamp(static_cast<int>(std::ceil(100.0 * (raum + 270) / (H - 255))), 30, 90);
}

SchliessplanLayout LayoutBerechnen(double W, double H, int teilungX, int teilungY) {
  // x and y are the point where the four areas meet, as a percentage of the size less 255, moved
  // by the margin of 100. W = 10255 and H = 8255 with 50 and 50 give x = 5100 and y = 4100.
  const double x = 100 + (W - 255) * teilungX / 100.0;
  const double y = 100 + (H - 255) * teilungY / 100.0;
  SchliessplanLayout l;
  // All cells end at W - 355 or H - 355, where scroll bars 255 wide begin, leaving 100 at the
  // edge. cell2 starts 270 above the split and cell3 270 to its left, so both reach into the
  // square that btnSwap occupies.
  l.cell2 = QRectF(100, y - 270, x - 100, H - 355 - y + 270);
  l.cell3 = QRectF(x - 270, 100, W - 355 - x + 270, y - 100);
  l.cell1 = QRectF(x, y, W - 355 - x, H - 355 - y);
  l.btnSwap = QRectF(x - 270, y - 270, 270, 270);
  l.hScroll1 = QRectF(100, H - 355, x - 100, 255);
  l.vScroll1 = QRectF(W - 355, 100, 255, y - 100);
  l.hScroll2 = QRectF(x, H - 355, W - 355 - x, 255);
  l.vScroll2 = QRectF(W - 355, y, 255, H - 355 - y);
  l.image1 = QRectF(100, 100, x - 355, y - 355);
  return l;
}

int TeilungNachZug(double knopf, double weg, double ausdehnung) {
  // A window no larger than its fixed parts has no range to divide by; the smallest split is
  // returned instead.
  if (ausdehnung - 255 <= 0) return 10;
  // Inverse of LayoutBerechnen for one axis: knopf + 270 is the old split point and `weg` the
  // distance dragged. A button at 4830 dragged by 500 in an extent of 10255 gives 100 * 5500 /
  // 10000 = 55. The result is not limited here, so a long drag can leave the range 0 to 100.
  return vb::CLng(100.0 * ((knopf + 270 - 100) + weg) / (ausdehnung - 255));
}

}  // namespace locking
