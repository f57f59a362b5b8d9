// The recolouring of berths on the plans. A berth shows its state by the layer its polygon
// lies on: a walk marks (selects) the berth objects whose berth row passes a test, moves the
// marks onto a target layer with map command 414 and makes the berth layer "Liegeplatz"
// active again. Every status view of the main window, the login's reset of the plans and the
// tenant status viewer run this one walk with their own options.
//
// The test is evaluated once per walk: one query gives the berth numbers (Liegeplatz.RNummer)
// whose row passes, and an object is marked when the number its PrimaryID begins with (read
// as vb::Val reads it) is among them. Several rows with one number: the object is marked when
// any of them passes (for the "with contract" marking the test itself picks the last row).
// Layers are reached through each plan's layer list, so an empty status layer is found too.
//
// The plans come from `Karten`: the plan windows of the registry (FensterKarten(), set up by
// the plan windows when they register) or any drawings (tests, benchmarks).
#pragma once

#include "platform/db/Value.h"
#include "platform/map/Zeichnung.h"

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace plan {

// The plans a walk works on.
struct Karten {
  int anzahl = 0;
  std::function<map::Zeichnung*(int)> zeichnung;        // the drawing of plan i (nullptr: none)
  std::function<void(int, int)> befehl;                 // map command on plan i
  std::function<void(const QString&)> statustext;       // panel 1 of the main window
  // plan i's selection as a walk leaves it is shown: its window records the berths it holds
  std::function<void(int)> auswahlGezeigt;
};

// The plan windows of the registry (empty while the plan windows have not registered).
Karten FensterKarten();
void SetzeFensterKarten(std::function<Karten()> quelle);

// The plan index of every plan row (Bereich), in the rows' order: the last plan carrying the
// row's id; a row without a plan is passed over.
QList<int> PlanReihenfolge(const Karten& k);

// Map commands 400 and 414 done on a bare drawing (for Karten without windows).
void ZeichnungsBefehl(map::Zeichnung& z, int befehl);

// A test on the berth row: an SQL condition over the columns of Liegeplatz (written by the
// program, never by the user) and the values bound to its parameters. An empty condition
// lets every row pass.
struct Pruefung {
  QString bedingung;
  QList<db::Value> werte;
  // The berth numbers whose row passes (one query on marina.mdb).
  QSet<double> Nummern() const;
};

// The tests the views use.
Pruefung JederPlatz();                                        // every object with a berth row
Pruefung SpalteGleich(const QString& spalte, const QString& text);  // exactly, case counts
Pruefung SpalteGesetzt(const QString& spalte);                 // not Null (an empty text too)
Pruefung SpalteNichtGleich(const QString& spalte, const QString& text);  // not Null and not text
Pruefung GastFrei();                                           // released for guests
Pruefung GastBelegtPruefung();                                 // taken
Pruefung MitVertrag();        // the last row with the number is not "P-Frei" (Null counts as a contract)
Pruefung PlatzNrIn(const QStringList& nummern);                // Liegeplatz.PlatzNr one of them

// The options of one walk; the steps run in this order.
struct Umfaerbung {
  bool wartehinweis = true;        // "....Bitte Warten...." at the start
  bool flagSetzen = false;         // bPlanUmfaerben during the walk
  std::function<void()> vorher;    // runs after the flag is set ("Zeige Freistellungen")
  Pruefung pruefung;               // the selection pass
  bool markieren = true;           // false: no selection pass
  QString ziel;                    // target layer of the layer pass; empty: no layer pass
  bool nurMitZiel = false;         // a plan without the target layer gets no 414 (its marks stay put)
  std::optional<int32_t> farbe;    // fill colour given to the target layer
  bool fuellungAn = false;         // switch the target layer's fill on
  bool zurueckZumLiegeplatz = false;  // clear walk: "Liegeplatz" active, 414, 400
  bool wiederherstellen = true;    // restore pass: "Liegeplatz" selectable and active
  bool fertig = true;              // "Fertig !!" at the end
  bool flagAmEndeLoeschen = false; // bPlanUmfaerben false at the end whatever it was
};

// Runs the walk on all plans. bPlanUmfaerben and bSelektionMelden are restored on every way
// out (a database or map failure propagates as db::Fehler after the flags are back).
void Umfaerben(const Karten& karten, const Umfaerbung& u);
// True while a walk runs, whether or not it sets bPlanUmfaerben: the selections it makes are
// its own passes, which show the person no berth.
bool UmfaerbenLaeuft();

// The single steps, for the procedures that combine them differently.
// Selection pass: plan by plan in the order of the plan rows (rsBereich), 400, the marks,
// 434 when bZoomAufAuswahl.
void Markieren(const Karten& karten, const QSet<double>& nummern);
// Every layer entry named `name` on plan i: `aendern` is applied and the layer written back.
// False when the plan has no such layer.
bool LayerAendern(map::Zeichnung& z, const QString& name, const std::function<void(map::Layer&)>& aendern);
// "Liegeplatz" selectable and active on every plan, then map command 414 (the selected
// objects go back onto the berth layer); the entry point of the berth layer for the quick
// info, the context menus and the free-berth finder.
void LiegeplatzLayerAktivieren(const Karten& karten, bool verschieben);

}  // namespace plan
