// The two pieces every list grid coupled to the plans uses: the sort on a click into the
// header row and the row mark (a red fore colour over the first columns of a row).
#pragma once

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

}  // namespace core
