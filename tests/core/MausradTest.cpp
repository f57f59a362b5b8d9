/*
 * Sends synthetic wheel events to a shown window with a grid and a combo box and checks what
 * scrolls. The window registers itself when built; an event sent to a child arrives in its
 * MouseWheel, which records the call and passes it on to ListenMausrad. Delivery is synchronous,
 * so results can be read straight after each event. The hit test for window edges is checked
 * separately.
 */
#include "core/Mausrad.h"
#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A list window with one grid, hooked for the wheel.
class Liste : public QWidget, public core::MausradFenster {
 public:
  Liste() {
    auto* lay = new QVBoxLayout(this);
    Grid1 = new grid::FlexGrid(this);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    lay->addWidget(Grid1);
    lay->addWidget(Combo1);
    core::MausradAnmelden(this);
  }
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override {
    ++aufrufe;
    letzteRotation = Rotation;
    core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
  }
  grid::FlexGrid* Grid1;
  QComboBox* Combo1;
  int aufrufe = 0;
  int letzteRotation = 0;
};

QPoint mitte(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

void rad(QWidget* ziel, int rotation) {
  const QPoint g = mitte(ziel);
  QWheelEvent e(ziel->mapFromGlobal(g), g, QPoint(), QPoint(0, rotation), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(ziel, &e);
}

TEST(Mausrad, GridScrollsOnePageAndStaysWithinItsRows) {
  Liste w;
  w.Grid1->setRows(31);  // heading + 30 rows
  w.Grid1->setRowHeight(-1, 300);
  w.resize(400, 300);
  w.show();
  // Lets the layout settle, since the page size below is computed from the grid's actual height.
  QApplication::processEvents();
  const int seite = w.Grid1->Height() / w.Grid1->RowHeight(0);
  // The page must be smaller than the 30 data rows, or there would be nothing to scroll.
  ASSERT_GT(seite, 2);
  ASSERT_LT(seite, 30);
  EXPECT_EQ(w.Grid1->TopRow(), 1);
  rad(w.Grid1->viewport(), -120);  // towards the user: down one page
  EXPECT_EQ(w.aufrufe, 1);
  const int nachUnten = w.Grid1->TopRow();
  EXPECT_GT(nachUnten, 1);
  EXPECT_LE(nachUnten, 1 + seite);
  EXPECT_TRUE(w.Grid1->RowIsVisible(nachUnten));
  rad(w.Grid1->viewport(), 120);
  EXPECT_EQ(w.Grid1->TopRow(), 1);
  rad(w.Grid1->viewport(), 120);  // never above row 1
  EXPECT_EQ(w.Grid1->TopRow(), 1);
  // Even with pages of 3 rows, the least allowed above, 20 pages cover 60 rows, so the loop runs
  // into the end.
  for (int i = 0; i < 20; ++i) rad(w.Grid1->viewport(), 0);  // rotation 0 scrolls down
  EXPECT_LE(w.Grid1->TopRow(), 30);
  EXPECT_TRUE(w.Grid1->RowIsVisible(30));
}

TEST(Mausrad, AGridThatShowsAllItsRowsDoesNotScrollAndAComboKeepsItsValue) {
  Liste w;
  w.Grid1->setRows(4);
  w.resize(400, 400);
  w.show();
  QApplication::processEvents();
  rad(w.Grid1->viewport(), -120);
  EXPECT_EQ(w.Grid1->TopRow(), 1);
  // The middle entry leaves room for a step either way to show.
  w.Combo1->setCurrentIndex(1);
  rad(w.Combo1, -120);
  EXPECT_EQ(w.Combo1->currentIndex(), 1);
  EXPECT_EQ(w.aufrufe, 2);
  core::MausradAbmelden(&w);
  EXPECT_FALSE(core::MausradAngemeldet(&w));
}

TEST(Mausrad, PointInWindowIncludesTheRightAndBottomEdges) {
  QWidget w;
  w.setGeometry(100, 100, 50, 40);
  w.show();
  QApplication::processEvents();
  const QRect r = w.frameGeometry();
  EXPECT_TRUE(core::PunktImFenster(&w, r.left(), r.top()));
  // QRect::right() is left + width - 1, so this point lies one pixel beyond it: left 100 and width
  // 50 give 150, not 149.
  EXPECT_TRUE(core::PunktImFenster(&w, r.left() + r.width(), r.top() + r.height()));
  EXPECT_FALSE(core::PunktImFenster(&w, r.left() - 1, r.top()));
  EXPECT_FALSE(core::PunktImFenster(&w, r.left(), r.top() + r.height() + 1));
}

}  // namespace
