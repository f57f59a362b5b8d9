// The procedures every part of the program uses on the plans: the six layer edit modes, the
// drawing-tool switch with the toolbar states, the berth record behind a berth polygon, and
// the maintenance of the plan drawings (saving, removing paths and texts, detaching
// cylinders, symbol sizes). They act on all plan windows of the plan registry
// (P().frmPlan[0 .. iPlanAnzahl - 1]) or on the current plan (P().iAktPlan).
//
// System layers, found on each plan by name (exact, case as written): "Liegeplatz" (berth
// polygons, PrimaryID = berth number), "Liegeplatz_PR" (provisional berth points), "TUER"
// (door symbols), "Hilfslinien" (paths, "Wege" to the user) and "TEXT" (free texts). A plan
// without one of them is skipped for that layer.
//
// Windows of other parts are reached through P().dienste by these names (nothing happens
// while a name is not registered):
//   "dlgLiegeplatzeigenschaft.modal"  the berth data sheet, modal, on the row rsLiegeplatz stands on
//   "DlgRaumProperty"                 the berth master data, modal, on the same row
//   "<Liste>.Entladen"                unloads a list window (DlgRaumAnz, DlgZylAnz, DlgAllKey,
//                                     DlgAbfTürPers, DlgAbfZylKey, DlgHistory, DlgPersAnz); when
//                                     not registered, the open top-level window of that object
//                                     name is closed
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/map/Map.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace core {
class PlanFenster;
}
namespace map {
class MapControl;
}

namespace plan {

// --- layer edit modes --------------------------------------------------------------------

// Puts every open plan into edit mode 1 (provisional berths), 2 (berths), 3 (paths),
// 4 (path selection), 5 (berths after path selection) or 6 (texts): sets the active, visible
// and selectable flags of the system layers, presses the layer button of the toolbar and
// closes the list windows that do not belong to the mode. False (and only the four layer
// buttons released) for any other mode.
bool LayerModusSetzen(int modus);
// Show or hide the layer "TEXT" / "Hilfslinien" on every plan; hiding the active one switches
// all plans to mode 1.
void TextSichtbarSetzen(bool zeigen);
void HilfslinienSichtbarSetzen(bool zeigen);
// The visible flag of "TEXT" / "Hilfslinien" on the current plan (false with no plan).
bool IstTextSichtbar();
bool IstHilfslinienSichtbar();
// The kind of the active system layer of the current plan: 1 "TUER", 2 "Liegeplatz",
// 3 "Hilfslinien", 6 "TEXT", 0 none (or no plan); the last one in layer order decides.
int AktiverLayerTyp();

// --- drawing tools -----------------------------------------------------------------------

// The switch for the drawing tools of all plans and the pressed state of the toolbar
// buttons: 1 provisional berth point, 2 berth polygon, 3 path, 20 text (1, 2 and 20 need the
// rights 13, 12 and 11); 4, 5, 6, 21 the layer buttons; 7 to 14 the list buttons; 15 to 18
// zoom window, zoom back, zoom to the selection, all objects; 99 every tool button released.
// Does nothing while no plan is open.
void WerkzeugSchalten(int werkzeug, bool ein);
// Ends every drawing tool: the drawing flags are cleared, every plan ends its running command
// (keeping its selection when auswahlBehalten), and all tool buttons are released.
void ZeichenModusBeenden(bool auswahlBehalten);

// --- berth records -----------------------------------------------------------------------

// The next free berth number: one more than the highest number in Liegeplatz (at least
// 100001); 100000 on an empty table, after the message "noch keine Bezeichnung/ID".
int32_t NeueLiegeplatzNummer();
// Starts drawing a new berth on the current plan (mode 2, tool 2).
void LiegeplatzZeichnenNeu();
// Gives the berth polygon just drawn on the current plan a new number and its berth row
// (allocated and inserted in one write transaction), saves the plan and opens the berth.
void dbLiegeplatzZeichnen();
// Positions rsLiegeplatz on the row of each selected berth polygon of the current plan and
// shows the data sheet (unless bOhneDatenblatt) and the master data (if bStammdatenZeigen).
// True when the last berth handled was found.
bool LiegeplatzOeffnen();
// The rows behind the selected berth polygons of the plan window `f` (the current plan when
// none is given) as its selection showed them: each taken when its polygon was selected, with
// the status bar's read, and kept with the window's selection. None for a window that keeps
// no record of its selection.
core::Gezeigt AusgewaehlteLiegeplaetze(core::PlanFenster* f = nullptr);
// The same for the cylinders behind the selected door symbols.
core::Gezeigt AusgewaehlteZylinder(core::PlanFenster* f = nullptr);
// The PrimaryIDs of the selected polygons on the berth layers of `f` (the current plan when none
// is given): the berths the record above holds.
QStringList AusgewaehlteLiegeplatznummern(core::PlanFenster* f = nullptr);
// Every plan window's record of its selected berths taken anew, and the status bar filled
// for the current plan's selection: after a press refused because a berth changed since it
// was shown, so that the next press acts on what is then shown.
void AuswahlNeuZeigen();
// Deletes the rows behind the selected berth polygons of the current plan; returns the
// PrimaryID of the last polygon handled (empty when none). Only while the rows behind them are
// still those of `gezeigt` (AusgewaehlteLiegeplaetze, checked in the delete's transaction): a
// berth changed, deleted or added under a polygon elsewhere since deletes nothing and throws
// db::Konflikt naming each berth and what changed (for core::WieGezeigt), so the caller leaves
// the polygons on the plan. A database error is shown and gives false in `ok`.
QString LiegeplatzDatenLoeschen(const core::Gezeigt& gezeigt, bool* ok = nullptr);
// Creates the missing rows for the berth polygons of all plans, numbering the polygons that
// have no number (or a number without a row) with new numbers; saves the plans and tells how
// many rows were created. Returns that number.
int LiegeplatzDatenAnlegen();

// --- plan drawing maintenance --------------------------------------------------------------

// Saves the drawings of every plan (alle) or of the current plan to the drawings directory,
// under the file name of the plan's Bereich row (a row without a file name is not saved).
void PlaeneSpeichern(bool alle);
// Removes the paths (all of them, or the selected ones) of every plan; does not save.
void HilfslinienLoeschen(bool alle);
// Removes the selected texts of the current plan and saves it.
void TexteLoeschen();
// Detaches the cylinder rows from the selected door symbols of the current plan in one
// transaction; returns the PrimaryID of the last symbol handled (empty when none). When `ok`
// is given it tells whether the rows were written (false after a database error, which is
// shown and rolled back). Only while the cylinders behind the symbols are those of `gezeigt`
// (AusgewaehlteZylinder): one changed, deleted or put on a symbol elsewhere since detaches
// nothing and throws db::Konflikt naming it (for core::WieGezeigt).
QString ZylinderVomPlanLoesen(const core::Gezeigt& gezeigt, bool* ok = nullptr);
// Removes the provisional berth points numbered `nummer` (objects on "Liegeplatz_PR" only)
// from every plan and saves the plans that lost one; returns how many were removed.
int ProvPunktEntfernen(const QString& nummer);
// Sets the size of the provisional berth point symbols on every plan.
void ProvPunktGroesseSetzen(int16_t groesse);
// The size of the door symbols: always 12.
int16_t SymbolGroesseLesen();

// --- small helpers of the plan procedures --------------------------------------------------

// Plan window i of the registry (nullptr outside 0 .. iPlanAnzahl - 1).
core::PlanFenster* Plan(int i);
// The current plan window (nullptr when there is none).
core::PlanFenster* AktuellerPlan();
// The handle of the first layer of that name on the map; 0 when there is none.
int32_t LayerHandle(map::MapControl* karte, const QString& name);
// The names of the map's layers whose name is not empty, in the map's layer order.
QStringList LayerNamen(map::MapControl* karte);
// Unloads a list window of another part (see the names above).
void FensterEntladen(const QString& name);
// The selected objects on the named layer of the map, in object order (only those with a
// PrimaryID when mitId); the layer's handle goes to layerHandle (0, and no objects, when the
// map has no such layer).
std::vector<map::MapObject> AusgewaehlteAufLayer(map::MapControl* karte, const QString& layer, bool mitId,
                                                 int32_t& layerHandle);
// In one transaction of marina.mdb: `je` for every selected object with a PrimaryID on the
// named layer of the current plan (vPrimaryID holds that PrimaryID). Returns the PrimaryID of
// the last object; a database error rolls all of it back, shows `fehler` with the reason and
// returns the empty text (and false in `ok` when given). With `pruefen`, it runs first inside
// the transaction with the PrimaryIDs of those objects: a text from it refuses the whole of it
// (nothing done, false in `ok`, the text thrown as db::Konflikt once the transaction has
// rolled back).
QString JeAusgewaehltemObjekt(const QString& layer, int32_t& layerHandle,
                              const std::function<void(const QString& primaryId)>& je, const QString& fehler,
                              bool* ok = nullptr,
                              const std::function<QString(const QStringList& primaryIds)>& pruefen = {});

}  // namespace plan
