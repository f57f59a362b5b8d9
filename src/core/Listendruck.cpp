/*
 * Prints grids in two ways, each through a Printer that lives for one call: the print dialog comes
 * first, text is placed through the current position, and EndDoc gives the result. ListeDrucken
 * derives its columns from the grid's widths and collects every row before it prints one, while
 * EinfacheListeDrucken writes one plain line per row. BreitenAnwenden prints nothing; it sets the
 * widths that ListeDrucken later reads.
 */
#include "core/Listendruck.h"

#include "platform/grid/FlexGrid.h"
#include "platform/print/Listendruck.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"
#include "platform/vb/Vb.h"

namespace core {

bool ListeDrucken(const grid::FlexGrid& g, const QStringList& titel) {
  print::Printer p;
  if (!ui::DruckDialog(p.QtDrucker())) {
    p.KillDoc();
    return false;
  }
  QList<int> breiten, ausrichtungen;
  for (int c = g.FixedCols(); c < g.Cols(); ++c) {
    breiten << g.ColWidth(c);
    ausrichtungen << g.ColAlignment(c);
  }
  p.setScaleMode(print::vbMillimeters);
  // Leaves 10 mm on either side of the columns, which start at 10: a scale width of 210 gives 190.
  const int w = vb::CLng(p.ScaleWidth() - 20);
  QString layout;
  if (!print::SpaltenlayoutBauen(breiten, ausrichtungen, w, &layout)) {
    p.KillDoc();
    ui::MsgBox(QStringLiteral("Es ist keine Spalte sichtbar; es gibt nichts zu drucken."), ui::vbOKOnly);
    return false;
  }
  // Created only after the dialog and the message above, so the hourglass covers just the printing
  // and ends on return.
  ui::Wartecursor warten;
  p.setFontName(QStringLiteral("Arial"));
  p.setFontSize(12);
  p.setCurrentX(10);
  p.setCurrentY(10);
  p.setFontBold(true);
  for (const QString& t : titel) {
    p.setCurrentX(10);
    p.Print(t);
  }
  p.setFontBold(false);
  // Joins the cells in the same column order in which breiten was filled, so each text meets its
  // own layout column.
  auto zeile = [&](int r) {
    QStringList texte;
    for (int c = g.FixedCols(); c < g.Cols(); ++c) texte << g.TextMatrix(r, c);
    return texte.join(QLatin1Char('|'));
  };
  QStringList zeilen;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) zeilen << zeile(r);
  // where the columns are too narrow for the headers or the dates and numbers, smaller
  const double massstab = print::ListenMassstab(p, layout, zeile(0), 9, zeilen, 8);
  p.setFontBold(true);
  p.setFontSize(9 * massstab);
  print::PrintRow(p, 10, layout, zeile(0));
  p.setFontBold(false);
  p.setFontSize(8 * massstab);
  p.setCurrentY(p.CurrentY() + 5);
  for (const QString& z : zeilen) print::PrintRow(p, 10, layout, z);
  return p.EndDoc();
}

void BreitenAnwenden(grid::FlexGrid& g, const QStringList& items) {
  // Stops at the shorter of the two, so surplus items are ignored and columns without an item keep
  // their width.
  for (int k = 0; k < items.size() && k < g.Cols(); ++k)
    if (!items[k].isEmpty()) g.setColWidth(k, static_cast<int>(vb::Val(items[k])));
}

bool EinfacheListeDrucken(const grid::FlexGrid& g, const QString& titel) {
  print::Printer p;
  p.setCopies(1);
  if (!ui::DruckDialog(p.QtDrucker())) {
    p.KillDoc();
    return false;
  }
  ui::Wartecursor warten;
  p.setScaleMode(print::vbTwips);
  p.setCurrentX(1000);
  p.setCurrentY(200);
  p.setFontBold(true);
  p.setFontSize(14);
  p.Print(titel + QStringLiteral("  Datum: ") + vb::FormatDatum(QDate::currentDate()));
  p.setDrawWidth(5);
  p.Line(1000, 600, 10000, 600);
  p.setDrawWidth(1);
  p.Print();
  p.setFontSize(12);
  for (int r = 1; r < g.Rows(); ++r) {
    p.setCurrentX(1000);
    p.setFontBold(false);
    p.Print(g.TextMatrix(r, 1) + QStringLiteral(" - ") + g.TextMatrix(r, 0));
  }
  if (p.EndDoc()) return true;
  // a PDF file that could not be written was named already
  if (p.Fehler().isEmpty()) ui::MsgBox(QStringLiteral("Die Liste konnte nicht gedruckt werden."), ui::vbExclamation);
  return false;
}

}  // namespace core
