/*
 * Walks a grid column by column and writes a line for each cell whose text is cut off. Columns and
 * rows of no size and empty texts are skipped, and below the fixed rows only texts that
 * IstZahltext accepts are checked.
 */
#include "support/Rasterblick.h"

#include "platform/grid/FlexGrid.h"
#include "platform/vb/Vb.h"

#include <QFontMetrics>
#include <QStringList>

namespace testing_support {

std::string AbgeschnitteneWerte(const grid::FlexGrid& g) {
  QStringList fehler;
  const QFontMetrics fm = g.fontMetrics();
  for (int c = 0; c < g.Cols(); ++c) {
    if (g.ColWidth(c) == 0) continue;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString text = g.TextMatrix(r, c);
      if (text.isEmpty() || g.RowHeight(r) == 0) continue;
      if (r >= g.FixedRows() && !vb::IstZahltext(text)) continue;
      // a turned text stands along its cell: whole where the cell shows it as it is
      const bool gedreht = g.CellTextAngle(r, c) != 0;
      const int noetig = gedreht ? g.LaengeGedreht(text) : fm.horizontalAdvance(text) + grid::FlexGrid::kZellrand;
      // For upright text either test is enough: 52 px of text with a margin of 6 needs 58, so a
      // column showing 57 is reported even if GezeigterText gives the full text. Turned text is
      // judged by GezeigterText alone, as it does not run along the column's width.
      if ((!gedreht && g.BreiteImBild(c) < noetig) || g.GezeigterText(r, c) != text)
        fehler << QStringLiteral("row %1, column %2: „%3“ %4, shown „%5“")
                      .arg(r)
                      .arg(c)
                      .arg(text)
                      .arg(gedreht ? QStringLiteral("turned, needs %1 px").arg(noetig)
                                   : QStringLiteral("in %1 px").arg(g.BreiteImBild(c)))
                      .arg(g.GezeigterText(r, c));
    }
  }
  return fehler.join(u'\n').toStdString();
}

}  // namespace testing_support
