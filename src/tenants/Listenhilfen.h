// Small helpers of the tenant list windows' grids.
#pragma once

#include <QStringList>
#include <vector>

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tenants {

// "Datenblatt" of a list row: the berth data sheet, modal, on the berth with the number in
// the row's key cell, wherever it lies; a number without a berth record says so.
void DatenblattZuNummer(const QString& nummer);

// Fills an overview's list grid: ten columns, the headers in row 0, column 0 hidden, columns
// 1 to 9 as wide as their per cent of the grid's width, then the rows.
void UebersichtFuellen(grid::FlexGrid& g, const QStringList& koepfe, const QList<int>& prozente,
                       const std::vector<QStringList>& zeilen);
// A click into an overview's list: on a data row the berth number of column 0 (returned; the
// berth is then selected on every plan, the empty text when the row has none); on the header
// row the rows are sorted by the column.
QString UebersichtKlick(grid::FlexGrid& g, int zeile, int spalte);
// The overview windows' click handler: hides the data sheet button, empties the number box,
// runs UebersichtKlick and, on a data row, shows the row's number in the box and the button
// when there is one.
void UebersichtZeileKlicken(grid::FlexGrid& g, int zeile, int spalte, QLineEdit* nummernfeld, QPushButton* knopf);

// Fills a grid below its header row: one row per entry (at least the header and an empty
// spare row stay when there is none, with Rows then 1).
void ZeilenEintragen(grid::FlexGrid& g, const std::vector<QStringList>& zeilen);
// The data rows of a grid (rows 1 to the last).
std::vector<QStringList> ZeilenLesen(const grid::FlexGrid& g);

}  // namespace tenants
