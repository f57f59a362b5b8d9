// The matrix grid: cells by column and row with headers at -1, colours, sizes, scrolling
// events, clicks, and the table print of the guest overviews.
#include "platform/grid/CellGrid.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Vb.h"

#include "DruckTestHilfe.h"
#include "support/Gemalt.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grid::CellGrid;
using grid::FlexGrid;
using testing_support::Aufnahme;
using namespace Qt::StringLiterals;

// CellGrid addresses cells as (column, row) from 0, while the FlexGrid beneath it takes (row,
// column) and counts the headers as row 0 and column 0. Every switch between the two swaps the
// arguments and adds 1.
TEST(CellGrid, CellsHeadersColoursAndSizes) {
  CellGrid g;
  g.SetCols(11);
  g.SetRows(900);
  EXPECT_EQ(g.Cols(), 11);
  EXPECT_EQ(g.Rows(), 900);
  g.SetCellText(0, -1, QStringLiteral("Bezeichnung"));
  g.SetCellText(-1, 3, QStringLiteral("Nr."));
  g.SetCellText(2, 899, QStringLiteral("X"));
  EXPECT_EQ(g.CellText(0, -1), QStringLiteral("Bezeichnung"));
  EXPECT_EQ(g.CellText(-1, 3), QStringLiteral("Nr."));
  EXPECT_EQ(g.CellText(2, 899), QStringLiteral("X"));
  g.ClearCell(2, 899, 1);
  EXPECT_EQ(g.CellText(2, 899), QString());
  g.SetCellText(20, 0, QStringLiteral("weg"));  // outside: nothing
  EXPECT_EQ(g.CellText(20, 0), QString());

  g.SetCellColor(1, 1, 0, vb::RGB(255, 255, 0));
  EXPECT_EQ(g.CellColor(1, 1), vb::RGB(255, 255, 0));
  g.SetColWidth(4, 23);
  g.SetRowHeight(5, 40);
  g.SetRowHeight(-1, 18);
  int px = 0;
  // The getters return whether the index exists and write the size through the reference. The
  // success is asserted first, so that a leftover px is not compared.
  ASSERT_TRUE(g.GetColWidth(4, px));
  EXPECT_EQ(px, 23);
  ASSERT_TRUE(g.GetRowHeight(5, px));
  EXPECT_EQ(px, 40);
  ASSERT_TRUE(g.GetRowHeight(-1, px));
  EXPECT_EQ(px, 18);
  // Eleven columns run from 0 to 10, so 11 is the first index outside.
  EXPECT_FALSE(g.GetColWidth(11, px));
  g.ShowHeaderCol(false);
  // A hidden header column still exists: the call succeeds and reports width 0.
  ASSERT_TRUE(g.GetColWidth(-1, px));
  EXPECT_EQ(px, 0);
  g.SetTextAngle(3, 0, 90);
  // Cell (3, 0) is row 0 + 1 and column 3 + 1 in the raster, hence (1, 4).
  EXPECT_EQ(g.Raster()->CellTextAngle(1, 4), 90);
}

// The grid's angle reaches every cell: the header column, the columns and rows added after it
// was set, cells filled at once; each text is drawn turned, from the bottom of its cell up,
// whole where its row holds it and ending in "…" where it does not. A cell with an angle of its
// own keeps it.
TEST(CellGrid, TheGridsTextAngleTurnsEveryCellAsDrawn) {
  CellGrid g;
  g.SetCols(2);
  g.SetRows(2);
  g.SetGridTextAngle(90);
  g.SetCols(5);  // grown after the angle was set
  g.SetRows(3);
  // With the header row hidden nothing of it is painted, which is why the drawing loop below
  // starts at raster row 1.
  g.ShowHeaderRow(false);
  for (int c = 0; c < 5; ++c) g.SetColWidth(c, 23);
  g.SetRowHeight(0, 90);
  g.SetRowHeight(1, 40);
  g.SetRowHeight(2, 23);
  // The fill includes the headers: 3 + 1 rows times 5 + 1 columns.
  g.Raster()->ZellenSetzen(std::vector<QString>(4 * 6));  // a fill of every cell at once keeps the angle
  const QString lang = u"Schlüsselgruppe"_s;
  for (int c = 0; c < 5; ++c) g.SetCellText(c, 0, u"Gruppe %1"_s.arg(c));
  g.SetCellText(-1, 0, u"Nr."_s);
  g.SetCellText(0, 1, lang);
  g.SetCellText(4, 2, u"X"_s);
  // Set after the fill, this is the one cell with its own angle. In raster terms it is row 3,
  // column 5, the exception in the loop below.
  g.SetTextAngle(4, 2, 0);
  // Starting at -1 covers the headers too, even the hidden header row.
  for (int c = -1; c < 5; ++c)
    for (int r = -1; r < 3; ++r) EXPECT_EQ(g.TextAngle(c, r), c == 4 && r == 2 ? 0 : 90) << c << "," << r;
  // The three rows take 90 + 40 + 23 = 153 pixels, which leaves room in a height of 200, so the
  // rows with text can be drawn without scrolling.
  g.resize(300, 200);
  g.show();
  QApplication::processEvents();

  const FlexGrid& raster = *g.Raster();
  // The painted texts are keyed by raster row and column, so they can be matched directly with
  // TextMatrix and ZellRechteck.
  const auto gemalt = testing_support::GemalteZellen(*g.Raster());
  const QFontMetrics fm = raster.fontMetrics();
  int gedreht = 0;
  for (int r = 1; r < raster.Rows(); ++r)
    for (int c = 0; c < raster.Cols(); ++c) {
      const QString text = raster.TextMatrix(r, c);
      if (text.isEmpty()) continue;
      SCOPED_TRACE(text.toStdString());
      ASSERT_TRUE(gemalt.count({r, c})) << "not drawn in its cell";
      const testing_support::GemalterText& t = gemalt.at({r, c});
      const QRect zelle = raster.ZellRechteck(r, c);
      if (c == 5 && r == 3) {
        EXPECT_NEAR(t.winkel, 0, 0.01);
        EXPECT_EQ(t.text.toStdString(), text.toStdString());
        continue;
      }
      ++gedreht;
      EXPECT_NEAR(t.winkel, 90, 0.01);
      // At 90 degrees the text runs upwards, so its start is near the bottom edge and its length
      // has to fit the cell's height, not its width.
      EXPECT_NEAR(t.anfang.y(), zelle.bottom(), 4) << "starts at the bottom";
      // The 4 pixels leave room for the distance from the cell's edges; a text that only just fits
      // the bare height may be shortened.
      if (fm.horizontalAdvance(text) + 4 <= zelle.height()) {
        EXPECT_EQ(t.text.toStdString(), text.toStdString());
      } else {
        EXPECT_TRUE(t.text.endsWith(u'…')) << t.text.toStdString();
        // Without the closing "…" the drawn text must be an untouched beginning of the full one.
        EXPECT_TRUE(text.startsWith(t.text.chopped(1))) << t.text.toStdString();
        EXPECT_LE(t.laenge, zelle.height());
      }
    }
  // Five "Gruppe" texts, "Nr." and the long name make 7; the "X" was left out by the continue. The
  // count catches a loop that skipped cells because their text was lost.
  EXPECT_EQ(gedreht, 7);
  // Raster cell (2, 1) is column 0 in row 1, the row only 40 pixels high.
  EXPECT_EQ(gemalt.at({2, 1}).text.back(), u'…') << "the long name in its low row";
  EXPECT_EQ(gemalt.at({1, 1}).text.toStdString(), "Gruppe 0");
}

TEST(CellGrid, ScrollingRaisesItsEventsAndClicksReportTheCell) {
  CellGrid g;
  g.SetCols(40);
  g.SetRows(200);
  g.resize(300, 200);
  g.show();
  QApplication::processEvents();
  // The recorders are attached once the grid is shown and its pending events are handled, so
  // changes during the first layout are not counted.
  Aufnahme oben(&g, &CellGrid::TopRowChange);
  Aufnahme links(&g, &CellGrid::LeftColChange);
  g.SetTopRow(50);
  EXPECT_EQ(g.TopRow(), 50);
  ASSERT_EQ(oben.count(), 1);
  // The event carries the old top row, then the new one: 0 and 50.
  EXPECT_EQ(std::get<0>(oben.last()), 0);
  EXPECT_EQ(std::get<1>(oben.last()), 50);
  g.SetLeftCol(7);
  ASSERT_EQ(links.count(), 1);
  EXPECT_EQ(std::get<1>(links.last()), 7);
  // The scroll bar counts rows, not pixels, so value 9 is top row 9. Moving it raises the same
  // event as SetTopRow, with 50 as the old row.
  g.Raster()->verticalScrollBar()->setValue(9);  // the user scrolls
  EXPECT_EQ(g.TopRow(), 9);
  EXPECT_EQ(oben.last(), std::make_tuple(50, 9));

  g.SetCurrentCell(8, 12);
  EXPECT_EQ(g.CurrentCol(), 8);
  EXPECT_EQ(g.CurrentRow(), 12);

  Aufnahme klick(&g, &CellGrid::CellClick);
  Aufnahme doppel(&g, &CellGrid::CellDblClick);
  Aufnahme rechts(&g, &CellGrid::CellRightClick);
  FlexGrid* r = g.Raster();
  // Raster cell (12, 9) is in view, since the grid is scrolled to row 9 and column 7. Its row 11
  // differs from the current row 12, so an event that reported the current cell instead of the
  // clicked one would fail.
  const QPoint p = r->ZellRechteck(12, 9).center();  // column 8, row 11
  // Qt passes the buttons still held after the event, so a release carries NoButton there while a
  // press carries its own button.
  auto senden = [&](QEvent::Type t, Qt::MouseButton k) {
    QMouseEvent e(t, p, r->viewport()->mapToGlobal(p), k, t == QEvent::MouseButtonRelease ? Qt::NoButton : k,
                  Qt::NoModifier);
    QApplication::sendEvent(r->viewport(), &e);
  };
  senden(QEvent::MouseButtonPress, Qt::LeftButton);
  senden(QEvent::MouseButtonRelease, Qt::LeftButton);
  // A real double click arrives as press, release, double click, release, and the events are sent
  // in that order.
  senden(QEvent::MouseButtonDblClick, Qt::LeftButton);
  senden(QEvent::MouseButtonRelease, Qt::LeftButton);
  senden(QEvent::MouseButtonPress, Qt::RightButton);
  senden(QEvent::MouseButtonRelease, Qt::RightButton);
  // Still one click: neither the release that ends the double click nor the right button adds
  // another.
  ASSERT_EQ(klick.count(), 1);
  EXPECT_EQ(klick.last(), std::make_tuple(8, 11, 0));  // a mouse click is never flagged
  ASSERT_EQ(doppel.count(), 1);
  EXPECT_EQ(doppel.last(), std::make_tuple(8, 11));
  ASSERT_EQ(rechts.count(), 1);
  EXPECT_EQ(rechts.last(), std::make_tuple(8, 11, 1));
  // Space on the current cell: the flagged click
  g.SetCurrentCell(3, 4);
  // The key goes to the raster itself, while the mouse events went to its viewport.
  QKeyEvent leer(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(r, &leer);
  ASSERT_EQ(klick.count(), 2);
  EXPECT_EQ(klick.last(), std::make_tuple(3, 4, 1));
}

TEST(CellGrid, GuestListPrintsThroughTheCellGrid) {
  QTemporaryDir tmp;
  // The printer named "Liste" writes its jobs as PDF into the temporary folder, where the test can
  // read them back.
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  // a total list of 4 rows and 15 columns, one column switched off
  FlexGrid liste;
  // A FlexGrid counts its heading as row 0, so 4 rows hold 3 rows of data.
  liste.setCols(15);
  liste.setRows(4);
  for (int c = 0; c < 15; ++c) {
    liste.setTextMatrix(0, c, QStringLiteral("Kopf") + QString::number(c));
    for (int r = 1; r < 4; ++r) liste.setTextMatrix(r, c, QStringLiteral("W%1x%2").arg(r).arg(c));
  }
  // Chosen for the rounding when a width is divided by 10, where halves go to the even number:
  // 77.4 gives 77, 77.5 gives 78, 76.5 gives 76.
  const int breiten[] = {774, 775, 765, 1400};
  for (int c = 0; c < 4; ++c) liste.setColWidth(c, breiten[c]);
  liste.setColWidth(5, 0);

  CellGrid zellen;
  testing_support::ScriptedResponder antworten;
  // The answer to the print dialog must be queued before TabelleDrucken asks for it; allUsed then
  // proves that the dialog was really shown.
  antworten.print();
  ASSERT_TRUE(grid::TabelleDrucken(zellen, liste, QStringLiteral("Gästeliegeplatzvermietung - Gesamtliste"),
                                   QStringLiteral("Valmsee, am &D")));
  EXPECT_TRUE(antworten.allUsed());
  // The heading row moves to row -1 of the cell grid, which leaves rows 0 to 2 for the data.
  EXPECT_EQ(zellen.Cols(), 15);
  EXPECT_EQ(zellen.Rows(), 3);
  EXPECT_EQ(zellen.CellText(14, -1), QStringLiteral("Kopf14"));
  EXPECT_EQ(zellen.CellText(5, 2), QStringLiteral("W3x5"));  // a hidden column's texts are handed over
  const int erwartet[] = {77, 78, 76, 140};
  for (int c = 0; c < 4; ++c) {
    int px = 0;
    zellen.GetColWidth(c, px);
    EXPECT_EQ(px, erwartet[c]) << c;
  }

  const QString seite = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(seite.contains(QStringLiteral("Gästeliegeplatzvermietung - Gesamtliste")));
  // The "&D" of the footer text is replaced by the current date.
  EXPECT_TRUE(seite.contains(QStringLiteral("Valmsee, am ") + vb::FormatDatum(QDate::currentDate())));
  EXPECT_TRUE(seite.contains(QStringLiteral("Seite 1 von 1")));
  EXPECT_TRUE(seite.contains(QStringLiteral("Kopf0")));
  EXPECT_TRUE(seite.contains(QStringLiteral("W3x14")));
  EXPECT_FALSE(seite.contains(QStringLiteral("W1x5")));  // width 0 does not print
}

// The guest total list on A4 portrait: fifteen columns whose headings and dates cannot all
// have their width at the list's font. The font gets smaller until they fit: every heading
// and every date prints whole on one line, inside its column.
TEST(CellGrid, TotalListOnPortraitPaperKeepsHeadingsAndDatesWhole) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  const QStringList koepfe = {u"Beleg"_s,    u"Hafen"_s,     u"Platz"_s,   u"Name"_s,      u"Boots-Nr"_s,
                              u"Pers."_s,    u"TürCode"_s,   u"Anreise"_s, u"Abreise"_s,   u"Ausgestellt"_s,
                              u"Nächte"_s,   u"CHF/Nacht"_s, u"CHF"_s,     u"EUR/Nacht"_s, u"EUR"_s};
  const QStringList werte = {u"10234"_s, u"Valmsee"_s, u"A 17"_s,       u"Hans-Rudolf Schneeberger"_s, u"SG 12345"_s,
                             u"2"_s,     u"4711"_s,    u"15.07.2013"_s, u"17.07.2013"_s,               u"17.07.2013"_s,
                             u"2"_s,     u"25.00"_s,   u"50.00"_s,      u"21.00"_s,                    u"1042.00"_s};
  const int breiten[] = {774, 2211, 1548, 1769, 1548, 774, 1327, 1106, 1106, 1106, 1400, 1400, 1400, 1400, 1400};
  FlexGrid liste;
  liste.setCols(15);
  liste.setRows(3);
  for (int c = 0; c < 15; ++c) {
    liste.setColWidth(c, breiten[c]);
    liste.setTextMatrix(0, c, koepfe[c]);
    for (int r = 1; r < 3; ++r) liste.setTextMatrix(r, c, werte[c]);
  }
  CellGrid zellen;
  testing_support::ScriptedResponder antworten;
  antworten.print();
  ASSERT_TRUE(grid::TabelleDrucken(zellen, liste, u"Gästeliegeplatzvermietung - Gesamtliste"_s, u"Valmsee, am &D"_s));
  std::vector<testing_support::PdfSeite> seiten;
  const auto woerter = testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste")), &seiten);
  ASSERT_EQ(seiten.size(), 1u);
  // On landscape paper the columns would have more room and the font less need to shrink, so the
  // paper is checked first.
  ASSERT_LT(seiten[0].breite, seiten[0].hoehe) << "portrait";
  // the columns begin where their headings do
  std::vector<double> links;
  for (const QString& k : koepfe) {
    // The whole word is compared: a broken heading is not found, and "CHF/Nacht" is not taken for
    // "CHF". The x position found becomes the left edge of the column.
    const auto it = std::find_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.text == k; });
    ASSERT_NE(it, woerter.end()) << "heading printed whole: " << k.toStdString();
    links.push_back(it->x);
  }
  // Strictly rising edges give every column a range of its own in the search below.
  for (int c = 1; c < 15; ++c) ASSERT_GT(links[c], links[c - 1]) << c;
  for (int c = 0; c < 15; ++c) {
    SCOPED_TRACE(koepfe[c].toStdString());
    // A column reaches to the start of the next one, the last to the edge of the page.
    const double rechts = c + 1 < 15 ? links[c + 1] : seiten[0].breite;
    // The PDF is read word by word, so a value such as "A 17" is looked for as two words.
    const QStringList teile = werte[c].split(u' ');
    int gefunden = 0;
    for (const auto& w : woerter) {
      if (w.x < links[c] - 0.5 || w.x >= rechts) continue;  // another column's
      // Words of the title and the footer can lie in the same horizontal range and are passed
      // over.
      if (w.text != koepfe[c] && !teile.contains(w.text)) continue;
      EXPECT_LE(w.rechts, rechts) << w.text.toStdString() << " inside its column";
      ++gefunden;
    }
    // One heading plus two rows of values: 3 words for "Beleg", but 1 + 2 * 2 = 5 for "Platz" with
    // its "A 17". A value broken across lines would lower the count.
    EXPECT_EQ(gefunden, 1 + 2 * teile.size()) << "the heading and the words of both values, each whole";
  }
}

TEST(CellGrid, CancelledPrintDialogPrintsNothing) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  FlexGrid liste;
  CellGrid zellen;
  testing_support::ScriptedResponder antworten;
  antworten.cancel(QString());
  // Cancelling makes the call return false, and the printer's job list has to stay empty as well.
  EXPECT_FALSE(grid::TabelleDrucken(zellen, liste, QStringLiteral("Titel"), QStringLiteral("Tolm, am &D")));
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Liste")).isEmpty());
}

TEST(CellGrid, RowHeightsDragAtTheHeaderColumnAndPrintAsShown) {
  CellGrid g;
  g.SetCols(6);
  g.SetRows(12);
  g.SetRowHeight(2, 20);
  g.resize(400, 400);
  g.show();
  QApplication::processEvents();
  Aufnahme klick(&g, &CellGrid::CellClick);
  FlexGrid* r = g.Raster();
  // Press, move and release in the order a real drag sends them. The move names no button as its
  // cause but reports the left one as held, which marks it as part of a drag.
  auto ziehen = [&](QPoint von, QPoint nach) {
    QMouseEvent druck(QEvent::MouseButtonPress, von, r->viewport()->mapToGlobal(von), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(r->viewport(), &druck);
    QMouseEvent zug(QEvent::MouseMove, nach, r->viewport()->mapToGlobal(nach), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(r->viewport(), &zug);
    QMouseEvent los(QEvent::MouseButtonRelease, nach, r->viewport()->mapToGlobal(nach), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(r->viewport(), &los);
  };
  // The lower border of row 2 at the header column, dragged 15 pixels down.
  const QRect kopf = r->ZellRechteck(3, 0);
  // QRect::bottom() is the last pixel inside the cell, so the border is gripped one below it. From
  // bottom + 1 to bottom + 16 is 15 pixels, and 20 + 15 gives 35.
  ziehen(QPoint(kopf.center().x(), kopf.bottom() + 1), QPoint(kopf.center().x(), kopf.bottom() + 16));
  int px = 0;
  ASSERT_TRUE(g.GetRowHeight(2, px));
  EXPECT_EQ(px, 35);
  EXPECT_EQ(klick.count(), 0) << "dragging a border is no click";
  // Dragged up past the top, the row closes to 0 and no further.
  const QRect kopf4 = r->ZellRechteck(5, 0);
  // kopf4 was measured after the first drag, because that one moved the rows below it down. The
  // end point lies 40 pixels above the row's top, which would make a negative height without the
  // limit at 0.
  ziehen(QPoint(kopf4.center().x(), kopf4.bottom() + 1), QPoint(kopf4.center().x(), kopf4.top() - 40));
  ASSERT_TRUE(g.GetRowHeight(4, px));
  EXPECT_EQ(px, 0);
  // The same border inside the cells resizes nothing.
  const QRect zelle = r->ZellRechteck(7, 3);
  int vorher = 0;
  g.GetRowHeight(6, vorher);
  // This grips the border of row 6 in column 2, an ordinary cell: only the header column offers
  // the borders for dragging.
  ziehen(QPoint(zelle.center().x(), zelle.bottom() + 1), QPoint(zelle.center().x(), zelle.bottom() + 30));
  g.GetRowHeight(6, px);
  EXPECT_EQ(px, vorher);

  // The print takes the heights the user gave (a row without one is as high as its text).
  g.SetPrintRange(0, 0, 5, 11, 0, 1, 1);
  // Druckinhalt returns the content for the print without printing, so the layout can be checked
  // without a printer or a dialog.
  const print::Tabellendruck d = g.Druckinhalt();
  ASSERT_EQ(d.tabellen.size(), 1u);
  ASSERT_EQ(d.tabellen[0].zeilenhoehen.size(), 12u);
  // Heights go to the print in twips, 15 to a pixel: 35 pixels are 525. The 0 of row 0 stands for
  // a height taken from the text.
  EXPECT_EQ(d.tabellen[0].zeilenhoehen[2], 35 * 15.0);
  EXPECT_EQ(d.tabellen[0].zeilenhoehen[0], 0.0);
  const print::Seitenmasse a4 =
      print::Seitenmasse::Aus(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  EXPECT_EQ(print::Tabellensatz(d, a4).Seiten(), 1);
  for (int z = 0; z < 12; ++z) g.SetRowHeight(z, 300);
  const print::Tabellendruck hoch = g.Druckinhalt();
  // 300 pixels are 4500 twips or 225 points, so 12 rows need 2700 points, more than three times
  // the 842 points of an upright A4 page.
  EXPECT_GE(print::Tabellensatz(hoch, a4).Seiten(), 3) << "12 rows of 300 pixels fill several pages";
}
