/*
 * Sends synthetic mouse events straight to a widget. The public functions first assert that the
 * target can be hit, work out a point in its coordinates and leave the sending to KlickenBei. A
 * failed ASSERT returns only from the helper, so the calling test runs on after it with the
 * failure recorded.
 */
#include "support/Maus.h"

#include "platform/grid/FlexGrid.h"

#include <QWidget>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

void KlickenBei(QWidget* ziel, const QPointF& p, Qt::MouseButton knopf, bool doppelt) {
  const QPointF global = ziel->mapToGlobal(p);
  auto senden = [&](QEvent::Type t, Qt::MouseButtons gehalten) {
    QMouseEvent e(t, p, global, knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
  };
  senden(QEvent::MouseButtonPress, knopf);
  senden(QEvent::MouseButtonRelease, Qt::NoButton);
  if (doppelt) {
    // The second press of a double click arrives as MouseButtonDblClick in place of a press, so
    // the whole sequence is press, release, double click, release.
    senden(QEvent::MouseButtonDblClick, knopf);
    senden(QEvent::MouseButtonRelease, Qt::NoButton);
  }
}

}  // namespace

void Klicken(QWidget& w, QPoint punkt, Qt::MouseButton knopf) {
  ASSERT_TRUE(w.isVisible() && w.isEnabled()) << w.objectName().toStdString() << " cannot be pressed";
  ASSERT_TRUE(w.rect().contains(punkt)) << w.objectName().toStdString() << ": the point lies outside";
  KlickenBei(&w, QPointF(punkt), knopf, false);
}

void Klicken(QWidget& w, Qt::MouseButton knopf) { Klicken(w, w.rect().center(), knopf); }

void ZelleKlicken(grid::FlexGrid& g, int zeile, int spalte, Qt::MouseButton knopf, bool doppelt) {
  const QRect zelle = g.ZellRechteck(zeile, spalte);
  ASSERT_FALSE(zelle.isEmpty()) << "cell " << zeile << "," << spalte << " not in view (first row and column shown: "
                                 << g.TopRow() << ", " << g.LeftCol() << ")";
  KlickenBei(g.viewport(), QRectF(zelle).center(), knopf, doppelt);
}

void UnterDenZeilenKlicken(grid::FlexGrid& g, Qt::MouseButton knopf) {
  QRect zelle;  // the last row's first cell in view
  // Goes right until a column yields a rectangle; a grid without columns leaves it empty and fails
  // the next check.
  for (int c = 0; c < g.Cols() && zelle.isEmpty(); ++c) zelle = g.ZellRechteck(g.Rows() - 1, c);
  ASSERT_FALSE(zelle.isEmpty()) << "the last row is not in view";
  // With 59 as the row's bottom pixel, y becomes 63, which must still lie inside the viewport and
  // belong to no row.
  const QPointF p(zelle.left() + 2, zelle.bottom() + 4);
  ASSERT_LT(p.y(), g.viewport()->height()) << "no room below the last row";
  ASSERT_LT(g.ZeileBei(qRound(p.y())), 0);
  KlickenBei(g.viewport(), p, knopf, false);
}

}  // namespace testing_support
