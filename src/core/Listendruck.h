// What the list windows share about their grids: the list print of a grid with the window's
// title lines, and applying a column-width file's items to a grid.
#pragma once

#include <QString>
#include <QStringList>

namespace grid {
class FlexGrid;
}

namespace core {

// Prints the list of a grid: the print dialog first (cancelled: nothing is printed), then,
// under the hourglass, the title lines in Arial 12 pt bold from 10 mm across and down, the
// header row in 9 pt bold, 5 mm space, and the rows in 8 pt; the columns and rows from the
// first non-fixed one, as wide in proportion as in the grid (a hidden column takes no room).
// Where a header or a date or number does not fit its column, header and rows print smaller
// (print::ListenMassstab); a text that still does not fit is cut, a date or number never.
// When every printed column is hidden, says so and prints nothing. False when nothing was
// printed.
bool ListeDrucken(const grid::FlexGrid& g, const QStringList& titel);

// The simple print of a catalogue list: the print dialog (one copy; cancelled: nothing is
// printed), then in twips from 1000 across and 200 down the heading "<titel>  Datum: <today>"
// in 14 pt bold, a thick line from 1000 to 10000 at 600, an empty line, and one 12 pt line per
// grid row from row 1: column 1, " - ", column 0. False when nothing was printed.
bool EinfacheListeDrucken(const grid::FlexGrid& g, const QString& titel);

// Sets the widths of columns 0 to items - 1 from the items read from a width file; an empty
// item (missing or unreadable) keeps the grid's default width.
void BreitenAnwenden(grid::FlexGrid& g, const QStringList& items);

}  // namespace core
