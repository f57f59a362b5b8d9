// The pieces the list grids share: the sort on a click into the header row, the row mark (a
// red fore colour over the first columns of a row), and the press on a list of entries.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace grid {
class FlexGrid;
}

namespace core {

inline constexpr int kMarkiertFarbe = 255;

// Sorts the data rows ascending by the clicked column with the grid's generic sort (numbers
// by value, texts alphabetically); whole rows move with their colours and key columns. The
// grid keeps one fixed row and the clicked column becomes the current column.
void KopfSortieren(grid::FlexGrid* grid, int spalte);

// Gives columns 0 to bisSpalte of row r the fore colour 255 (markiert) or 0.
void ZeileMarkieren(grid::FlexGrid* grid, int r, bool markiert, int bisSpalte = 2);
// True when column 0 of row r carries the fore colour 255.
bool ZeileMarkiert(const grid::FlexGrid* grid, int r);

// A press of button `knopf` on row `zeile` of a list of entries whose right-button menu acts on
// the marked entry: a right press on the heading row refuses with "Diese Zeile kann nicht
// gelöscht werden!"; a press on a row first marks that row's entry (`markieren`), so the menu
// acts on the entry under the mouse and never on one marked before; then a right press pops the
// menu (`menue`). A right press below the rows empties the mark first (`leeren`): the menu then
// acts on no entry (a change only adds one, a delete finds none), never on the one marked before.
void EintragGedrueckt(grid::FlexGrid* grid, int knopf, int zeile, const std::function<void(int)>& markieren,
                      const std::function<void()>& leeren, const std::function<void()>& menue);

// True when the entry a list marked by its key is still a row of `tabelle` (marina.mdb); else
// false after the message of an entry deleted elsewhere, so that a change opened on it says
// so at once instead of showing empty boxes that OK would store anew.
bool MarkierterEintragDa(const QString& tabelle, const QString& schluesselspalte, int64_t schluessel);

// True when `zeile`, as a press reports it, is a row below the grid's fixed rows: false for
// the heading and for a press below the last row (-1), so a row's menu opens on rows only.
bool Datenzeile(const grid::FlexGrid* grid, int zeile);

}  // namespace core
