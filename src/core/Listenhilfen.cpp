/*
 * Handles clicks on list grids, where a row's mark exists only as the fore colour of its cells.
 * EintragGedrueckt decides what a press does and leaves marking, clearing and the menu to the
 * window's callbacks.
 */
#include "core/Listenhilfen.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "core/model/Satzstand.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <algorithm>

namespace core {

void KopfSortieren(grid::FlexGrid* grid, int spalte) {
  if (!grid || spalte < 0 || spalte >= grid->Cols()) return;
  // The fixed row keeps the heading out of the sort; setting both Col and ColSel narrows the sort
  // key to the clicked column.
  grid->setFixedRows(1);
  grid->setCol(spalte);
  grid->setColSel(spalte);
  grid->Sort(grid::flexSortGenericAscending);
}

void ZeileMarkieren(grid::FlexGrid* grid, int r, bool markiert, int bisSpalte) {
  if (!grid || r < 0 || r >= grid->Rows()) return;
  const int bis = std::min(bisSpalte, grid->Cols() - 1);
  for (int c = 0; c <= bis; ++c) grid->setCellForeColor(r, c, markiert ? kMarkiertFarbe : 0);
}

bool ZeileMarkiert(const grid::FlexGrid* grid, int r) {
  return grid && r >= 0 && r < grid->Rows() && grid->CellForeColor(r, 0) == kMarkiertFarbe;
}

bool MarkierterEintragDa(const QString& tabelle, const QString& schluesselspalte, int64_t schluessel) {
  // The lambda returns nothing, so the answer is AktionAusfuehren's result, not a value from
  // Vorhanden.
  return AktionAusfuehren(
      [&] { Satzstand::Vorhanden(P().dbMarina, tabelle, schluesselspalte, db::Value(static_cast<qint64>(schluessel))); });
}

bool Datenzeile(const grid::FlexGrid* grid, int zeile) {
  return grid && zeile >= grid->FixedRows() && zeile < grid->Rows();
}

void EintragGedrueckt(grid::FlexGrid* grid, int knopf, int zeile, const std::function<void(int)>& markieren,
                      const std::function<void()>& leeren, const std::function<void()>& menue) {
  if (knopf == 2 && zeile == 0) {
    ui::MsgBox(QStringLiteral("Diese Zeile kann nicht gelöscht werden!"));
    return;
  }
  // A left press below the rows (zeile -1) does nothing, so the mark stays.
  if (Datenzeile(grid, zeile))
    markieren(zeile);
  else if (knopf == 2)
    leeren();
  if (knopf == 2) menue();
}

}  // namespace core
