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
// When every printed column is hidden, says so and prints nothing. False when nothing was
// printed.
bool ListeDrucken(const grid::FlexGrid& g, const QStringList& titel);

// Sets the widths of columns 0 to items - 1 from the items read from a width file; an empty
// item (missing or unreadable) keeps the grid's default width.
void BreitenAnwenden(grid::FlexGrid& g, const QStringList& items);

}  // namespace core
