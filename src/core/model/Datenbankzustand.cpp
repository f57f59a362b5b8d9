/*
 * Fills and empties the recordsets that the whole program shares, and offers two readers on top of
 * them. RecordsetsOeffnen needs the inherited databases to be open already, and AllesSchliessen
 * undoes both layers, recordsets first. The readers go through P() and use the shared cursors
 * directly: BereichZeilen moves the one it reads, while AktuellerLiegeplatzSchluessel only looks
 * at the row where other code left its cursor.
 */
#include "core/model/Datenbankzustand.h"

#include "core/schema/MarinaSchema.h"
#include "core/model/Programm.h"
#include "platform/vb/Vb.h"
#include "db/Spalten.h"

namespace core {

// Each recordset is assigned as soon as it is opened. If one throws, those before it stay open and
// the later ones keep their earlier state; nothing is rolled back here, so AllesSchliessen is the
// way to release them.
void Datenbankzustand::RecordsetsOeffnen() {
  struct R {
    db::Recordset* rs;
    const db::Database* db;
    const char* name;
  };
  // The rows point into this object, and their order is the order of opening. The same table name
  // may occur for two databases: "WLE" fills rsWLE from dbWarteliste and rsWLET from
  // dbWartelisteT, so the database column matters as much as the name.
  const R liste[] = {
      {&rsZylinderTyp, &dbMarina, "ZylinderTyp"},
      {&rsZylindersperrtyp, &dbMarina, "Zylindersperrtyp"},
      {&rsZylinderFaerbung, &dbMarina, "ZylinderFärbung"},
      {&rsZylinderLaenge, &dbMarina, "ZylinderLänge"},
      {&rsZylinderSonder, &dbMarina, "ZylinderSonder"},
      {&rsPerson, &dbMarina, "Person"},
      {&rsBereich, &dbMarina, "Bereich"},
      {&rsTuerBezeichnung, &dbMarina, "TürBezeichnung"},
      {&rsRAUMBezeichnung, &dbMarina, "RAUMBezeichnung"},
      {&rsKeyBezeichnung, &dbMarina, "KeyBezeichnung"},
      {&rsPersonSchluessel, &dbMarina, "PersonSchlüssel"},
      {&rsZylinder, &dbMarina, "Zylinder"},
      {&rsLiegeplatz, &dbMarina, "Liegeplatz"},
      {&rsWLEinheimische, &dbWarteliste, "WL-Einheimische"},
      {&rsWLE, &dbWarteliste, "WLE"},
      {&rsWLAuswaertige, &dbWarteliste, "WL-Auswärtige"},
      {&rsWLAK, &dbWarteliste, "WLAK"},
      {&rsWLA, &dbWarteliste, "WLA"},
      {&rsWLEinkauf, &dbWarteliste, "WL-Einkauf"},
      {&rsWLEI, &dbWarteliste, "WLEI"},
      {&rsUMPEinheimische, &dbWarteliste, "UMP-Einheimische"},
      {&rsUMPAuswaertige, &dbWarteliste, "UMP-Auswärtige"},
      {&rsUMPA, &dbWarteliste, "UMPA"},
      {&rsUMPEinkauf, &dbWarteliste, "UMP-Einkauf"},
      {&rsUMPEI, &dbWarteliste, "UMPEI"},
      {&rsWLEinheimischeT, &dbWartelisteT, "WL-Einheimische"},
      {&rsWLET, &dbWartelisteT, "WLE"},
      {&rsWLAuswaertigeT, &dbWartelisteT, "WL-Auswärtige"},
      {&rsWLAKT, &dbWartelisteT, "WLAK"},
      {&rsWLAT, &dbWartelisteT, "WLA"},
      {&rsWLEinkaufT, &dbWartelisteT, "WL-Einkauf"},
      {&rsWLEIT, &dbWartelisteT, "WLEI"},
      {&rsKeyGruppe, &dbMarina, "KeyGruppe"},
      {&rsKeyEinzel, &dbMarina, "KeyEinzel"},
      {&rsSchluesselZylinder, &dbMarina, "SchlüsselZylinder"},
      {&rsUebersicht, &dbMarina, "Übersicht"},
  };
  // The names are decoded as UTF-8 because several contain umlauts, such as "ZylinderFärbung";
  // read as Latin-1 they would not match the table names.
  for (const R& r : liste) *r.rs = r.db->OpenRecordset(QString::fromUtf8(r.name));
  // The last two recordsets come from saved queries, not tables, so they are opened through
  // QueryDefs and cannot be rows of the list above.
  rsAbfSpKey = dbMarina.QueryDefs(QStringLiteral("AbfSpKey")).OpenRecordset();
  rsReminder = dbProtocol.QueryDefs(QStringLiteral("Reminder")).OpenRecordset();
}

// Recordsets are released before the databases they were opened on. It can also run after a
// start-up that got only part of the way, because nothing here requires a recordset or database to
// be open.
void Datenbankzustand::AllesSchliessen() {
  // Written out by hand: the 38 recordsets opened at start plus rsUMPE, rsWLAUST and rsAbfrage,
  // which windows open themselves. A new recordset member must be added here too, or it is still
  // held when its database closes.
  db::Recordset* alle[] = {&rsZylinderTyp, &rsZylindersperrtyp, &rsZylinderFaerbung, &rsZylinderLaenge,
                           &rsZylinderSonder, &rsPerson, &rsBereich, &rsTuerBezeichnung, &rsRAUMBezeichnung,
                           &rsKeyBezeichnung, &rsPersonSchluessel, &rsZylinder, &rsLiegeplatz, &rsWLEinheimische,
                           &rsWLE, &rsWLAuswaertige, &rsWLAK, &rsWLA, &rsWLEinkauf, &rsWLEI, &rsUMPEinheimische,
                           &rsUMPAuswaertige, &rsUMPA, &rsUMPEinkauf, &rsUMPEI, &rsWLEinheimischeT, &rsWLET,
                           &rsWLAuswaertigeT, &rsWLAKT, &rsWLAT, &rsWLEinkaufT, &rsWLEIT, &rsKeyGruppe,
                           &rsKeyEinzel, &rsSchluesselZylinder, &rsUebersicht, &rsAbfSpKey, &rsReminder, &rsUMPE,
                           &rsWLAUST, &rsAbfrage};
  // Assigning an empty recordset drops whatever the member held, and it works the same for one
  // that was never opened.
  for (db::Recordset* rs : alle) *rs = db::Recordset();
  for (db::Database* d : {&dbProtocol, &dbWarteliste, &dbWartelisteT, &dbMarina})
    if (d->isOpen()) d->Close();
}

// Gives an empty list when there is no program state or rsBereich is not open. The walk uses the
// shared cursor, so afterwards rsBereich stands past its last row with no index set; code that
// relies on a position or an index there must set it again.
QList<PlanZeile> BereichZeilen() {
  QList<PlanZeile> zeilen;
  // Must come before P(), which is used only once the program state is known to exist.
  if (!ProgrammGesetzt()) return zeilen;
  db::Recordset& rs = P().rsBereich;
  if (!rs.isOpen()) return zeilen;
  // An index chosen earlier by other code would otherwise decide the order of the rows.
  rs.setIndex(QString());  // the stored order
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    zeilen << PlanZeile{static_cast<int32_t>(rs(spalten::marina::Bereich::ID).toLongLong()), rs(spalten::marina::Bereich::Bezeichnung).toString(),
                       rs(spalten::marina::Bereich::PlanDatei).toString(), rs(spalten::marina::Bereich::Kuerzel).toString()};
  return zeilen;
}

// Uses P() without asking ProgrammGesetzt, so the program state must exist before the call. The
// cursor is not moved, and the key is read anew on each call, so the result follows the cursor.
std::optional<int64_t> AktuellerLiegeplatzSchluessel() {
  auto& rs = P().rsLiegeplatz;
  // isOpen is asked first, so Eof and Bof are evaluated only on an open recordset. Standing before
  // the first or after the last row both count as having no current berth.
  if (!rs.isOpen() || rs.Eof() || rs.Bof()) return std::nullopt;
  // A current row can still fail to deliver its field; callers then get the same answer as for no
  // row instead of an exception.
  try {
    return rs(spalten::marina::Liegeplatz::ID).toLongLong();
  } catch (const db::Fehler&) {
    return std::nullopt;
  }
}

}  // namespace core
