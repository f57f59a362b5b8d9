// Grid pieces the locking windows share: the two-column label grids of the issue dialog and
// the reminder, the person grids with their 13 columns and the widths of pd.ini, the selection
// of a whole row, the plan drawings for the cylinder walk, and the marking of door symbols.
#pragma once

#include "locking/model/Zylinderwahl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace grid {
class FlexGrid;
}
namespace print {
class CrvPrint;
}

namespace locking {

// A grid of `zeilen` rows and 2 columns: the labels in column 0 (a quarter of `breite` twips,
// or as wide as the widest label needs), the values in column 1 (the rest, aligned left).
void BeschriftungsGitter(grid::FlexGrid* g, const QStringList& beschriftungen, int breite);

// The person headers of the editor and the person list, and those of the cylinder query.
const QStringList& PersonKoepfe();
const QStringList& AbfrageKoepfe();

// Clears the grid to its header row and one empty row, with these headers (no fixed column).
void KopfzeileSetzen(grid::FlexGrid* g, const QStringList& koepfe);
// Selects row n whole (n below 1 becomes 1) over columns 0 to bisSpalte.
void ZeileMarkieren(grid::FlexGrid* g, int n, int bisSpalte);
// Fills rows from 1 with the person rows (one empty row when there are none).
void PersonenEintragen(grid::FlexGrid* g, const std::vector<PersonZeile>& personen);

// pd.ini of the program directory.
QString PdIni();
// The `anzahl` widths of the width file (SpaltenbreitenLesen); a damaged one is named, with
// `schreibt`, the action that writes it anew.
QList<int> BreitenLaden(const QString& pfad, int anzahl, const QString& schreibt);
// Sets the first widths.size() column widths.
void BreitenSetzen(grid::FlexGrid* g, const QList<int>& breiten);
// Writes the grid's widths of columns 0 to anzahl - 1 to the file; a failed write is reported.
void BreitenSpeichern(const grid::FlexGrid* g, int anzahl, const QString& pfad);

// Marks on every plan the door symbols of the cylinders person `personId`'s keys open.
void PersonZylinderMarkieren(int64_t personId);
// Declares the first ten person columns (headers and widths from the width file, / 4) in the
// print control and adds rows 1 to the last of the grid.
void PersonenDrucken(print::CrvPrint* rv, const grid::FlexGrid* g, const QStringList& koepfe, const QList<int>& breiten);

// The drawings of the plan windows of the registry with their plan ids.
std::vector<PlanZeichnung> PlanZeichnungen();
// Marks on every plan the door symbols (layer "TUER" only) of these door numbers on the
// plans of their ids: each plan drops its selection first and zooms as bZoomAufAuswahl says.
void TuerenMarkieren(const std::vector<std::pair<int32_t, double>>& tueren);

// The numbers of the door symbols selected on the plans' layer "TUER", plan after plan.
std::vector<double> GewaehlteTueren();

// Sends 400 to the map of plan position i and selects its door symbols (layer "TUER") whose
// PrimaryID has the numeric value of `nummer`.
void TuerAufPlanMarkieren(int i, double nummer);

}  // namespace locking
