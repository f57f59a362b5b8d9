// The four databases opened at start and the program-wide recordsets, in the order the
// start-up opens them. Part of the program state; every window reaches them through P().
#pragma once

#include <optional>

#include "core/model/Datenbanken.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace core {

// One row of the plan table: id, name (window caption), drawing file, short code.
struct PlanZeile {
  int32_t id = 0;
  QString bezeichnung;
  QString datei;
  QString kurz;
};

struct Datenbankzustand : Datenbanken {
  db::Recordset rsZylinderTyp;         // 1  ZylinderTyp
  db::Recordset rsZylindersperrtyp;    // 2  Zylindersperrtyp
  db::Recordset rsZylinderFaerbung;    // 3  ZylinderFärbung
  db::Recordset rsZylinderLaenge;      // 4  ZylinderLänge
  db::Recordset rsZylinderSonder;      // 5  ZylinderSonder
  db::Recordset rsPerson;              // 6  Person
  db::Recordset rsBereich;             // 7  Bereich (the plans)
  db::Recordset rsTuerBezeichnung;     // 8  TürBezeichnung
  db::Recordset rsRAUMBezeichnung;     // 9  RAUMBezeichnung
  db::Recordset rsKeyBezeichnung;      // 10 KeyBezeichnung
  db::Recordset rsPersonSchluessel;    // 11 PersonSchlüssel
  db::Recordset rsZylinder;            // 12 Zylinder
  db::Recordset rsLiegeplatz;          // 13 Liegeplatz: the current-berth cursor
  db::Recordset rsWLEinheimische;      // 14 WL-Einheimische
  db::Recordset rsWLE;                 // 15 WLE
  db::Recordset rsWLAuswaertige;       // 16 WL-Auswärtige
  db::Recordset rsWLAK;                // 17 WLAK
  db::Recordset rsWLA;                 // 18 WLA
  db::Recordset rsWLEinkauf;           // 19 WL-Einkauf
  db::Recordset rsWLEI;                // 20 WLEI
  db::Recordset rsUMPEinheimische;     // 21 UMP-Einheimische
  db::Recordset rsUMPAuswaertige;      // 22 UMP-Auswärtige
  db::Recordset rsUMPA;                // 23 UMPA
  db::Recordset rsUMPEinkauf;          // 24 UMP-Einkauf
  db::Recordset rsUMPEI;               // 25 UMPEI
  db::Recordset rsWLEinheimischeT;     // 26 WL-Einheimische of wartelisteT.mdb
  db::Recordset rsWLET;                // 27
  db::Recordset rsWLAuswaertigeT;      // 28
  db::Recordset rsWLAKT;               // 29
  db::Recordset rsWLAT;                // 30
  db::Recordset rsWLEinkaufT;          // 31
  db::Recordset rsWLEIT;               // 32
  db::Recordset rsKeyGruppe;           // 33 KeyGruppe
  db::Recordset rsKeyEinzel;           // 34 KeyEinzel
  db::Recordset rsSchluesselZylinder;  // 35 SchlüsselZylinder
  db::Recordset rsUebersicht;          // 36 Übersicht (overview-plan areas)
  db::Recordset rsAbfSpKey;            // 37 saved query AbfSpKey
  db::Recordset rsReminder;            // 38 saved query Reminder of Protocol.mdb
  // opened by the windows that use them
  db::Recordset rsUMPE;
  db::Recordset rsWLAUST;
  db::Recordset rsAbfrage;

  // Opens recordsets 1 to 38 in their order on the open databases; throws db::Fehler naming
  // the table or query that cannot be opened.
  void RecordsetsOeffnen();
  // Closes every recordset and database (the end of the program).
  void AllesSchliessen();
};

// The rows of the plan table in their stored order.
QList<PlanZeile> BereichZeilen();

// The key (Liegeplatz.ID) of the row the shared berth cursor rsLiegeplatz stands on; none
// without a current row.
std::optional<int64_t> AktuellerLiegeplatzSchluessel();

}  // namespace core
