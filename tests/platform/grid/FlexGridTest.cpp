// The list grid: cells, hidden key column, sorting, marks, rows added and removed,
// scrolling and the mouse.
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Vb.h"

#include "DruckTestHilfe.h"
#include "support/Maus.h"

#include <QApplication>
#include <QFontMetrics>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using grid::FlexGrid;
using testing_support::Aufnahme;
using testing_support::ZelleKlicken;

namespace {

// A list as the list windows build it: row 0 headings, column 0 the hidden key.
void Fuellen(FlexGrid& g, const std::vector<std::pair<QString, QString>>& zeilen) {
  g.setFixedCols(0);
  g.setCols(2);
  g.setRows(static_cast<int>(zeilen.size()) + 1);
  g.setColWidth(0, 0);
  g.setTextMatrix(0, 1, QStringLiteral("Platz Nr."));
  for (size_t i = 0; i < zeilen.size(); ++i) {
    g.setTextMatrix(static_cast<int>(i) + 1, 0, zeilen[i].first);
    g.setTextMatrix(static_cast<int>(i) + 1, 1, zeilen[i].second);
  }
}

QStringList Spalte(const FlexGrid& g, int c) {
  QStringList s;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) s << g.TextMatrix(r, c);
  return s;
}

}  // namespace

TEST(FlexGrid, NewGridAndCellsOutsideTheGrid) {
  FlexGrid g;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.Row(), 1);
  g.setTextMatrix(5, 5, QStringLiteral("weg"));  // outside: nothing happens
  EXPECT_EQ(g.TextMatrix(5, 5), QString());
  g.setRows(4);
  g.setTextMatrix(3, 1, QStringLiteral("d"));
  g.setCols(3);  // reshaping keeps what fits
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("d"));
  g.setRows(3);
  EXPECT_EQ(g.TextMatrix(3, 1), QString());
  EXPECT_EQ(g.Row(), 1);
}

TEST(FlexGrid, HiddenKeyColumnKeepsItsTextsAndTakesNoRoom) {
  FlexGrid g;
  g.resize(400, 200);
  g.show();
  Fuellen(g, {{QStringLiteral("17"), QStringLiteral("A-1")}, {QStringLiteral("18"), QStringLiteral("A-2")}});
  EXPECT_EQ(g.ColWidth(0), 0);
  EXPECT_FALSE(g.ColIsVisible(0));
  EXPECT_TRUE(g.ColIsVisible(1));
  EXPECT_EQ(g.SpalteBei(1), 1);  // the first pixel belongs to column 1
  EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("18"));
  g.setColWidth(1, 1500);
  EXPECT_EQ(g.ColWidth(1), 1500);  // twips read back as set
  g.setColWidth(1, -1);
  EXPECT_EQ(g.ColWidth(1), FlexGrid::kStandardSpaltenbreite);
}

TEST(FlexGrid, SortOrders) {
  struct Fall {
    int art;
    QStringList ein, aus;
  };
  const QString leer;
  const std::vector<Fall> faelle = {
      // generic: numbers by value (9 before 10), empty first, texts after numbers, case ignored
      {grid::flexSortGenericAscending,
       {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("B"), leer, QStringLiteral("a"), QStringLiteral("2,5"),
        QStringLiteral("1.200"), QStringLiteral("-3")},
       {leer, QStringLiteral("-3"), QStringLiteral("2,5"), QStringLiteral("9"), QStringLiteral("10"),
        QStringLiteral("1.200"), QStringLiteral("a"), QStringLiteral("B")}},
      // dates are texts, day first
      {grid::flexSortGenericAscending,
       {QStringLiteral("10.01.2019"), QStringLiteral("02.05.2020"), QStringLiteral("02.01.2021")},
       {QStringLiteral("02.01.2021"), QStringLiteral("02.05.2020"), QStringLiteral("10.01.2019")}},
      // German order of umlauts
      {grid::flexSortGenericAscending,
       {QStringLiteral("Zander"), QStringLiteral("Äsche"), QStringLiteral("Aal")},
       {QStringLiteral("Aal"), QStringLiteral("Äsche"), QStringLiteral("Zander")}},
      {grid::flexSortGenericDescending,
       {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("x")},
       {QStringLiteral("x"), QStringLiteral("10"), QStringLiteral("9")}},
      // numeric: a text reads as its leading number
      {grid::flexSortNumericAscending,
       {QStringLiteral("12"), QStringLiteral("3 Stk"), QStringLiteral("x")},
       {QStringLiteral("x"), QStringLiteral("3 Stk"), QStringLiteral("12")}},
      // plain text: "10" before "9"
      {grid::flexSortStringNoCaseAscending,
       {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("b"), QStringLiteral("A")},
       {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("b")}},
  };
  for (const Fall& f : faelle) {
    FlexGrid g;
    std::vector<std::pair<QString, QString>> zeilen;
    for (int i = 0; i < f.ein.size(); ++i) zeilen.push_back({QString::number(i), f.ein[i]});
    Fuellen(g, zeilen);
    g.setCol(1);
    g.Sort(f.art);
    EXPECT_EQ(Spalte(g, 1), f.aus) << "sort " << f.art;
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Platz Nr."));  // the heading stays on top
    // the hidden keys moved with their rows
    for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(f.ein[g.TextMatrix(r, 0).toInt()], g.TextMatrix(r, 1));
  }
}

TEST(FlexGrid, SortKeepsMarksWithTheirRowsAndEqualRowsInOrder) {
  FlexGrid g;
  Fuellen(g, {{QStringLiteral("a"), QStringLiteral("10")},
              {QStringLiteral("b"), QStringLiteral("9")},
              {QStringLiteral("c"), QStringLiteral("10")},
              {QStringLiteral("d"), QStringLiteral("9")}});
  g.setCellForeColor(3, 0, 255);  // row "c" marked
  g.setCellBackColor(3, 1, vb::RGB(0, 255, 64));
  g.setCol(1);
  g.Sort(grid::flexSortGenericAscending);
  EXPECT_EQ(Spalte(g, 0), (QStringList{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("a"), QStringLiteral("c")}));
  EXPECT_EQ(g.CellForeColor(4, 0), 255);
  EXPECT_EQ(g.CellBackColor(4, 1), vb::RGB(0, 255, 64));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.CellForeColor(r, 0), grid::kFensterText) << r;
}

TEST(FlexGrid, SortBySeveralColumnsFromColToColSel) {
  FlexGrid g;
  g.setFixedCols(0);
  g.setCols(3);
  g.setRows(4);
  const QStringList a{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")};
  const QStringList b{QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("x")};
  for (int i = 0; i < 3; ++i) {
    g.setTextMatrix(i + 1, 1, a[i]);
    g.setTextMatrix(i + 1, 2, b[i]);
  }
  g.setCol(1);
  g.setColSel(2);
  g.Sort(grid::flexSortGenericAscending);
  EXPECT_EQ(Spalte(g, 2), (QStringList{QStringLiteral("z"), QStringLiteral("x"), QStringLiteral("y")}));
}

TEST(FlexGrid, MarksByForeColourOfColumnZeroAndClear) {
  FlexGrid g;
  g.setRows(3);
  g.setRow(2);
  g.setCol(0);
  EXPECT_EQ(g.CellForeColor(), grid::kFensterText);  // unmarked reads the window-text colour
  g.setCellForeColor(0x80FF);
  EXPECT_EQ(g.CellForeColor(2, 0), 0x80FF);
  EXPECT_EQ(g.CellForeColor(1, 0), grid::kFensterText);
  g.setTextMatrix(2, 1, QStringLiteral("x"));
  g.Clear();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 1), QString());
  EXPECT_EQ(g.CellForeColor(2, 0), grid::kFensterText);
}

TEST(FlexGrid, AddAndRemoveRows) {
  FlexGrid g;
  g.setCols(3);
  g.setRows(1);
  g.AddItem(QStringLiteral("1\tAnna\tBerg"));
  g.AddItem(QStringLiteral("3\tCarl"));
  g.AddItem(QStringLiteral("2\tBea\tTal\tzu viel"), 2);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(Spalte(g, 1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bea"), QStringLiteral("Carl")}));
  EXPECT_EQ(g.TextMatrix(3, 2), QString());
  g.setCellForeColor(3, 0, 255);
  EXPECT_TRUE(g.RemoveItem(2));
  EXPECT_EQ(Spalte(g, 1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Carl")}));
  EXPECT_EQ(g.CellForeColor(2, 0), 255);  // Carl's mark moved up with him
  EXPECT_FALSE(g.RemoveItem(0));          // the heading row stays
  EXPECT_FALSE(g.RemoveItem(7));
  EXPECT_TRUE(g.RemoveItem(1));
  EXPECT_FALSE(g.RemoveItem(1));  // the last row below the headings stays
  EXPECT_EQ(g.Rows(), 2);
}

TEST(FlexGrid, ZellenSetzenFillsEveryTextAtOnce) {
  FlexGrid g;
  g.setCols(3);
  g.setRows(5);
  g.setRowHeight(4, 600);
  g.setCellForeColor(1, 0, 255);
  g.setRow(4);
  // row after row; a last short row is filled up with empty texts
  g.ZellenSetzen({QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("1"),
                  QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("2"), QStringLiteral("Bea")});
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Name"));
  EXPECT_EQ(Spalte(g, 1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bea")}));
  EXPECT_EQ(g.TextMatrix(2, 2), QString());
  EXPECT_EQ(g.CellForeColor(1, 0), 255);  // as after setRows, the colours of rows that stay stay
  EXPECT_EQ(g.Row(), 2);                   // the current cell follows the shorter grid

  g.setRowHeight(1, 500);
  g.ZellenSetzen({QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Ort")});  // the captions alone
  EXPECT_EQ(g.Rows(), 1);
  EXPECT_EQ(g.FixedRows(), 1);
  std::vector<QString> viele;
  for (int i = 0; i < 3 * 4; ++i) viele.push_back(QString::number(i));
  g.ZellenSetzen(std::move(viele));  // more rows: new ones have the default height and no colour
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("11"));
  EXPECT_FALSE(g.RowHeightSet(1));
  EXPECT_EQ(g.CellForeColor(1, 0), grid::kFensterText);
}

TEST(FlexGrid, SettingRowOrColRaisesEventsAndResetsTheSelection) {
  FlexGrid g;
  g.setRows(5);
  g.setCols(4);
  Aufnahme rowCol(&g, &FlexGrid::RowColChange);
  Aufnahme sel(&g, &FlexGrid::SelChange);
  g.setRow(3);
  g.setColSel(3);
  EXPECT_EQ(rowCol.count(), 1);
  EXPECT_EQ(sel.count(), 2);
  g.setColSel(3);  // no change, no event
  EXPECT_EQ(sel.count(), 2);
  g.setCol(2);
  EXPECT_EQ(g.ColSel(), 2);
  EXPECT_EQ(g.RowSel(), 3);
}

TEST(FlexGrid, TopRowIsClampedAndRowsKnowWhetherTheyShow) {
  FlexGrid g;
  g.setRows(30);
  g.setRowHeight(-1, 300);  // 20 pixels at 96 dots to the inch
  g.show();
  // room for the heading and exactly 9 further rows
  const int rand = g.height() - g.viewport()->height();
  g.resize(300, rand + 10 * 20);
  QApplication::processEvents();
  ASSERT_EQ(g.viewport()->height(), 200);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_TRUE(g.RowIsVisible(9));
  EXPECT_FALSE(g.RowIsVisible(10));
  EXPECT_TRUE(g.RowIsVisible(0));
  Aufnahme scroll(&g, &FlexGrid::Scroll);
  g.setTopRow(25);  // the last rows end the view: 29 - 9 + 1
  EXPECT_EQ(g.TopRow(), 21);
  EXPECT_TRUE(g.RowIsVisible(29));
  EXPECT_FALSE(g.RowIsVisible(20));
  EXPECT_EQ(scroll.count(), 1);
  g.setTopRow(0);  // never above the first row below the headings
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(g.Height(), g.height() * 15);
  g.setRows(5);  // fewer rows than the view holds: no scrolling
  g.setTopRow(3);
  EXPECT_EQ(g.TopRow(), 1);
}

// A list that makes its first column a scrolling one (FixedCols 0, as most lists do) shows it,
// however wide its columns; a scrolled grid keeps its place.
TEST(FlexGrid, AColumnThatStopsBeingFixedIsNotScrolledAway) {
  FlexGrid g;
  g.setCols(3);
  g.setColWidth(-1, 1500);  // 100 pixels each, wider together than the view
  g.resize(220, 150);
  g.show();
  QApplication::processEvents();
  g.setFixedCols(0);
  QApplication::processEvents();
  EXPECT_EQ(g.LeftCol(), 0);
  EXPECT_TRUE(g.ColIsVisible(0));
  EXPECT_EQ(g.SpalteBei(5), 0);
  g.setLeftCol(1);
  g.setFixedRows(0);
  QApplication::processEvents();
  EXPECT_EQ(g.LeftCol(), 1);
  EXPECT_EQ(g.TopRow(), 0);
}

// A column set too narrow (300 twips, 20 pixels) grows to the widest date, number or heading it
// holds, in the grid's font, and shows it whole; any other text keeps the width and ends in "…".
// The width set still reads as set; a hidden column stays hidden.
TEST(FlexGrid, DatesNumbersAndHeadingsAreNeverCut) {
  struct Fall {
    QString kopf, zelle;
    bool waechst;  // the column grows for its cell
  };
  const std::vector<Fall> faelle = {
      {QStringLiteral("PLZ"), QStringLiteral("88045"), true},
      {QStringLiteral("Datum"), QStringLiteral("20.12.2023"), true},
      {QStringLiteral("Zeit"), QStringLiteral("03.01.2022 08:00"), true},
      {QStringLiteral("Betrag"), QStringLiteral("-1.234,50"), true},
      {QStringLiteral("Tel."), QStringLiteral("+41 71 222 33 44"), true},
      {QStringLiteral("Liegeplatznummer"), QString(), false},  // the heading alone
      {QStringLiteral("Ort"), QStringLiteral("Bootshafen Nerrau"), false},
      {QStringLiteral("Nr"), QStringLiteral("D-88045"), false},  // a word
  };
  FlexGrid g;
  g.setCols(static_cast<int>(faelle.size()) + 1);
  g.setRows(3);
  g.setColWidth(-1, 300);
  g.setColWidth(0, 0);
  g.resize(1200, 200);
  g.show();
  for (size_t i = 0; i < faelle.size(); ++i) {
    const int c = static_cast<int>(i) + 1;
    g.setTextMatrix(0, c, faelle[i].kopf);
    g.setTextMatrix(1, c, faelle[i].zelle);
    g.setTextMatrix(2, c, QStringLiteral("1"));
  }
  g.setTextMatrix(1, 0, QStringLiteral("123456789012345"));  // the hidden key
  QApplication::processEvents();
  const QFontMetrics fm = g.fontMetrics();
  EXPECT_EQ(g.BreiteImBild(0), 0);
  for (size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    const int c = static_cast<int>(i) + 1;
    SCOPED_TRACE((f.kopf + u' ' + f.zelle).toStdString());
    EXPECT_EQ(g.ColWidth(c), 300);
    const int kopf = fm.horizontalAdvance(f.kopf) + FlexGrid::kZellrand;
    EXPECT_GE(g.BreiteImBild(c), kopf);  // every heading whole
    EXPECT_EQ(g.GezeigterText(0, c), f.kopf);
    EXPECT_EQ(g.ZellRechteck(1, c).width(), g.BreiteImBild(c));  // the layout uses it
    const int zelle = fm.horizontalAdvance(f.zelle) + FlexGrid::kZellrand;
    if (f.waechst) {
      // as wide as the text needs; the sum of its characters' advances may round a pixel up
      EXPECT_GE(g.BreiteImBild(c), std::max(kopf, zelle));
      EXPECT_LE(g.BreiteImBild(c), std::max(kopf, zelle + 1));
      EXPECT_EQ(g.GezeigterText(1, c), f.zelle);
    } else if (!f.zelle.isEmpty()) {
      EXPECT_EQ(g.BreiteImBild(c), std::max(kopf, 20));
      EXPECT_LT(g.BreiteImBild(c), zelle);
      EXPECT_TRUE(g.GezeigterText(1, c).endsWith(u'…')) << g.GezeigterText(1, c).toStdString();
    }
  }
  // a text far wider than any screen (a designation of 5 MB in an import's preview) ends in
  // "…" as well, though its whole width is beyond what the font measures
  g.setTextMatrix(2, 7, QString(5'000'000, u'X'));
  const QString lang = g.GezeigterText(2, 7);
  EXPECT_TRUE(lang.endsWith(u'…')) << lang.size();
  EXPECT_LE(fm.horizontalAdvance(lang), g.BreiteImBild(7) - FlexGrid::kZellrand);
  // the widest value gone, the column is as wide as the next one needs
  g.setTextMatrix(1, 1, QStringLiteral("7"));
  EXPECT_EQ(g.BreiteImBild(1), fm.horizontalAdvance(QStringLiteral("PLZ")) + FlexGrid::kZellrand);
  // a wide column keeps its width; values filled at once are measured as well
  g.setColWidth(2, 3000);
  EXPECT_EQ(g.BreiteImBild(2), 200);
  grid::GridDaten d;
  d.setCols(g.Cols());
  d.setRows(2);
  d.setText(0, 1, QStringLiteral("Tag"));
  d.setWert(1, 1, db::Value(QDate(2022, 1, 3), QTime(8, 0)));
  g.ZellenSetzen(std::move(d));
  const int zeit = fm.horizontalAdvance(QStringLiteral("03.01.2022 08:00:00")) + FlexGrid::kZellrand;
  EXPECT_GE(g.BreiteImBild(1), zeit);
  EXPECT_LE(g.BreiteImBild(1), zeit + 1);
}

// A turned text stands across its row, and a row of height 0 is not shown: neither widens its
// column (the locking plan's key groups are turned, the matrix's heading row is hidden).
TEST(FlexGrid, TurnedTextsAndHiddenRowsDoNotWidenAColumn) {
  FlexGrid g;
  g.setCols(2);
  g.setRows(3);
  g.setColWidth(-1, 270);  // 18 pixels
  g.setTextMatrix(0, 1, QStringLiteral("Schlüsselgruppe"));
  g.setTextMatrix(1, 1, QStringLiteral("123456"));
  g.setCellTextAngle(1, 1, 90);
  g.setRowHeight(0, 0);
  EXPECT_EQ(g.BreiteImBild(1), 18);
  g.setRowHeight(0, -1);  // the heading shown again
  EXPECT_GT(g.BreiteImBild(1), 18);
}

namespace {

// A grid as `g` is now, built anew and measured once: the widths a fresh measure gives.
std::unique_ptr<FlexGrid> Frisch(const FlexGrid& g) {
  auto f = std::make_unique<FlexGrid>();
  f->setFont(g.font());
  f->setCols(g.Cols());
  f->setRows(g.Rows());
  f->setFixedRows(g.FixedRows());
  for (int c = 0; c < g.Cols(); ++c) f->setColWidth(c, g.ColWidth(c));
  for (int r = 0; r < g.Rows(); ++r) {
    if (g.RowHeightSet(r)) f->setRowHeight(r, g.RowHeight(r));
    for (int c = 0; c < g.Cols(); ++c) {
      f->setTextMatrix(r, c, g.TextMatrix(r, c));
      f->setCellTextAngle(r, c, g.CellTextAngle(r, c));
    }
  }
  return f;
}

}  // namespace

// A column's widest date, number or heading is measured once after its cells change and then
// kept in step: each change below leaves every column as wide as a fresh measure of the grid
// as it is now makes it (so no stale width cuts a number), and walks the rows of as many columns
// again as it names (0: what changes no cell, or what a change can only have widened).
TEST(FlexGrid, ChangesMeasureOnlyWhatTheyCanHaveChanged) {
  struct Fall {
    const char* was;
    std::function<void(FlexGrid&)> aendern;
    int gaenge;
  };
  const auto messen = [](FlexGrid& g) {
    for (int c = 0; c < g.Cols(); ++c) g.BreiteImBild(c);
  };
  const std::vector<Fall> faelle = {
      {"the same fixed rows", [](FlexGrid& g) { g.setFixedRows(1); }, 0},
      {"fixed columns", [](FlexGrid& g) { g.setFixedCols(0), g.setFixedCols(1); }, 0},
      {"colours",
       [](FlexGrid& g) {
         for (int r = 1; r < g.Rows(); ++r) g.setCellBackColor(r, 1, 255), g.setCellForeColor(r, 0, 0);
         g.setForeColor(255);
       },
       0},
      {"scrolling and the selection",
       [](FlexGrid& g) { g.setTopRow(3), g.setLeftCol(2), g.setRow(2), g.setCol(2), g.setRowSel(4); }, 0},
      {"column widths",
       [](FlexGrid& g) { g.setColWidth(1, 3000), g.setColWidth(1, 150), g.setColWidth(2, 0), g.setColWidth(2, 150); }, 0},
      {"the grid hidden and shown", [](FlexGrid& g) { g.hide(), QApplication::processEvents(), g.show(); }, 0},
      {"a cell made wider", [](FlexGrid& g) { g.setTextMatrix(2, 1, QStringLiteral("55555")); }, 0},
      {"a cell made narrower that is not the widest", [](FlexGrid& g) { g.setTextMatrix(1, 1, QString()); }, 0},
      {"the widest made narrower", [](FlexGrid& g) { g.setTextMatrix(3, 1, QStringLiteral("7")); }, 1},
      {"the widest of the other column made narrower", [](FlexGrid& g) { g.setTextMatrix(2, 2, QStringLiteral("1")); }, 1},
      {"a heading", [](FlexGrid& g) { g.setTextMatrix(0, 1, QStringLiteral("Platznummer")); }, 0},
      {"a row added at the end", [](FlexGrid& g) { g.AddItem(QStringLiteral("e\t666666\t9")); }, 0},
      {"a row added above the widest, then the widest made narrower",
       [](FlexGrid& g) { g.AddItem(QStringLiteral("e\t1\t1"), 1), g.setTextMatrix(4, 1, QStringLiteral("1")); }, 1},
      {"a row added above the headings: the heading moves into the data",
       [](FlexGrid& g) { g.setTextMatrix(0, 1, QStringLiteral("88888")), g.AddItem(QStringLiteral("x\tKopf\t1"), 0); }, 0},
      {"the row of the widest removed", [](FlexGrid& g) { g.RemoveItem(3); }, 1},
      {"a row above it removed, then the widest made narrower",
       [](FlexGrid& g) { g.RemoveItem(1), g.setTextMatrix(2, 1, QStringLiteral("1")); }, 1},
      {"every cell emptied", [](FlexGrid& g) { g.Clear(); }, 0},
      {"sorted, then the widest made narrower",
       [](FlexGrid& g) {
         g.setCol(1), g.Sort(grid::flexSortNumericDescending);  // "333" comes first
         g.setTextMatrix(1, 1, QStringLiteral("1"));
       },
       1},
      {"the row of the widest hidden, then sorted: the widest moves into view (hidden rows stay)",
       [messen](FlexGrid& g) {
         g.setRowHeight(3, 0), messen(g);
         g.setCol(1), g.Sort(grid::flexSortNumericAscending);
       },
       3},
      {"rows cut off with the widest", [](FlexGrid& g) { g.setRows(3); }, 1},
      {"rows added", [](FlexGrid& g) { g.setRows(8); }, 0},
      {"every row taken away, then rows without headings filled",
       [](FlexGrid& g) { g.setRows(0), g.setRows(2), g.setTextMatrix(0, 1, QStringLiteral("7777777")); }, 2},
      {"a fixed row more", [](FlexGrid& g) { g.setFixedRows(2); }, 0},
      {"the widest made a heading", [](FlexGrid& g) { g.setFixedRows(4); }, 2},
      {"no fixed rows: the headings are words", [](FlexGrid& g) { g.setFixedRows(0); }, 0},
      {"the row of the widest hidden", [](FlexGrid& g) { g.setRowHeight(3, 0); }, 1},
      {"the row of the widest hidden and shown again",
       [messen](FlexGrid& g) { g.setRowHeight(3, 0), messen(g), g.setRowHeight(3, -1); }, 1},
      {"a row hidden that holds no widest", [](FlexGrid& g) { g.setRowHeight(4, 0); }, 0},
      {"every row's height", [](FlexGrid& g) { g.setRowHeight(-1, 300); }, 0},
      {"the widest turned", [](FlexGrid& g) { g.setCellTextAngle(3, 1, 90); }, 1},
      {"a turned text, then a row added above it",
       [](FlexGrid& g) { g.setCellTextAngle(2, 1, 90), g.AddItem(QStringLiteral("e\t1\t1"), 1); }, 1},
      {"every text turned", [](FlexGrid& g) { g.setTextAngle(90); }, 2},
      {"every text turned, then the widest flat again",
       [messen](FlexGrid& g) { g.setTextAngle(90), messen(g), g.setCellTextAngle(3, 1, 0); }, 2},
      {"the font", [](FlexGrid& g) {
         QFont f = g.font();
         if (f.pixelSize() > 0)
           f.setPixelSize(f.pixelSize() * 3 / 2);
         else
           f.setPointSizeF(f.pointSizeF() * 1.5);
         g.setFont(f);
       }, 2},
      {"every cell anew", [](FlexGrid& g) { g.ZellenSetzen({QString(), QStringLiteral("Nr"), QString(), QString(), QStringLiteral("12"), QStringLiteral("3")}); }, 2},
      {"a column added", [](FlexGrid& g) { g.setCols(4); }, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // column 0 the hidden key; column 1 numbers under a short heading, its widest in row 3;
    // column 2 numbers under a heading wider than them, its widest in row 2
    FlexGrid g;
    g.setCols(3);
    g.setRows(5);
    g.setColWidth(-1, 150);
    g.setColWidth(0, 0);
    g.resize(300, 300);
    const QStringList zeilen = {QStringLiteral("\tNr\tLiegeplatz"), QStringLiteral("a\t1\t5"), QStringLiteral("b\t22\t12"),
                                QStringLiteral("c\t333\t7"), QStringLiteral("d\t4\t8")};
    for (int r = 0; r < zeilen.size(); ++r) {
      const QStringList z = zeilen[r].split(u'\t');
      for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, z[c]);
    }
    g.show();
    QApplication::processEvents();
    messen(g);
    const int vorher = g.Messgaenge();

    f.aendern(g);
    QApplication::processEvents();
    messen(g);
    EXPECT_EQ(g.Messgaenge() - vorher, f.gaenge);
    const std::unique_ptr<FlexGrid> frisch = Frisch(g);
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.BreiteImBild(c), frisch->BreiteImBild(c)) << "column " << c;
    // every heading, date and number in view shown whole
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) {
        const bool ganz = r < g.FixedRows() || vb::IstZahltext(g.TextMatrix(r, c));
        if (ganz && g.RowHeight(r) > 0 && g.CellTextAngle(r, c) == 0) {
          EXPECT_EQ(g.GezeigterText(r, c), g.TextMatrix(r, c)) << r << ", " << c;
        }
      }
  }
}

// A grid out of sight (a whole table behind its filtered copy) is measured when it is shown,
// once, not while it is hidden; asked for a width it measures at once.
TEST(FlexGrid, AHiddenGridIsMeasuredWhenShown) {
  QWidget fenster;
  fenster.resize(400, 300);
  auto* g = new FlexGrid(&fenster);
  g->resize(300, 200);
  g->hide();
  fenster.show();
  g->setRows(1001);
  for (int r = 1; r <= 1000; ++r) g->setTextMatrix(r, 1, QString::number(r * 7));
  QApplication::processEvents();
  EXPECT_EQ(g->Messgaenge(), 0);
  g->show();
  QApplication::processEvents();
  const int gaenge = g->Messgaenge();
  EXPECT_GT(gaenge, 0);
  EXPECT_EQ(g->GezeigterText(1000, 1), QStringLiteral("7000"));
  g->hide();
  QApplication::processEvents();
  g->show();
  QApplication::processEvents();
  EXPECT_EQ(g->Messgaenge(), gaenge);
}

TEST(FlexGrid, MouseClicksReportTheCellAndMoveTheCurrentCell) {
  FlexGrid g;
  g.setRows(6);
  g.setCols(4);
  g.resize(400, 300);
  g.show();
  QApplication::processEvents();
  Aufnahme click(&g, &FlexGrid::Click);
  Aufnahme dbl(&g, &FlexGrid::DblClick);
  Aufnahme down(&g, &FlexGrid::MouseDown);
  ZelleKlicken(g, 3, 2);
  ASSERT_EQ(click.count(), 1);
  EXPECT_EQ(std::get<0>(click.werte[0]), 3);
  EXPECT_EQ(std::get<1>(click.werte[0]), 2);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.MouseRow(), 3);

  ZelleKlicken(g, 4, 1, Qt::RightButton);  // a right press reports, but moves nothing
  EXPECT_EQ(std::get<0>(down.last()), 2);
  EXPECT_EQ(std::get<2>(down.last()), 4);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(click.count(), 1);

  ZelleKlicken(g, 5, 3, Qt::LeftButton, true);  // a double click is one click and one double click
  EXPECT_EQ(click.count(), 2);
  ASSERT_EQ(dbl.count(), 1);
  EXPECT_EQ(std::get<0>(dbl.werte[0]), 5);
  EXPECT_EQ(std::get<1>(dbl.werte[0]), 3);

  ZelleKlicken(g, 0, 2);  // the heading row selects the column
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.RowSel(), 5);
  EXPECT_EQ(std::get<0>(click.last()), 0);

  // a press hands over the cell under the mouse while the current cell is still the old one
  int aktuellBeimDruck = -1;
  QObject::connect(&g, &FlexGrid::MouseDown, &g, [&] { aktuellBeimDruck = g.Row(); });
  ZelleKlicken(g, 4, 3);
  EXPECT_EQ(aktuellBeimDruck, 1);
  EXPECT_EQ(std::get<2>(down.last()), 4);
  EXPECT_EQ(std::get<3>(down.last()), 3);
  EXPECT_EQ(g.Row(), 4);
}
