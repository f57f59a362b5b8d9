#include "support/Maus.h"

#include "platform/grid/FlexGrid.h"

#include <QWidget>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

void KlickenBei(grid::FlexGrid& g, const QPointF& p, Qt::MouseButton knopf, bool doppelt) {
  const QPointF global = g.viewport()->mapToGlobal(p);
  auto senden = [&](QEvent::Type t, Qt::MouseButtons gehalten) {
    QMouseEvent e(t, p, global, knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &e);
  };
  senden(QEvent::MouseButtonPress, knopf);
  senden(QEvent::MouseButtonRelease, Qt::NoButton);
  if (doppelt) {
    senden(QEvent::MouseButtonDblClick, knopf);
    senden(QEvent::MouseButtonRelease, Qt::NoButton);
  }
}

}  // namespace

void ZelleKlicken(grid::FlexGrid& g, int zeile, int spalte, Qt::MouseButton knopf, bool doppelt) {
  const QRect zelle = g.ZellRechteck(zeile, spalte);
  ASSERT_FALSE(zelle.isEmpty()) << "cell " << zeile << "," << spalte << " not in view (first row and column shown: "
                                 << g.TopRow() << ", " << g.LeftCol() << ")";
  KlickenBei(g, QRectF(zelle).center(), knopf, doppelt);
}

void UnterDenZeilenKlicken(grid::FlexGrid& g, Qt::MouseButton knopf) {
  QRect zelle;  // the last row's first cell in view
  for (int c = 0; c < g.Cols() && zelle.isEmpty(); ++c) zelle = g.ZellRechteck(g.Rows() - 1, c);
  ASSERT_FALSE(zelle.isEmpty()) << "the last row is not in view";
  const QPointF p(zelle.left() + 2, zelle.bottom() + 4);
  ASSERT_LT(p.y(), g.viewport()->height()) << "no room below the last row";
  ASSERT_LT(g.ZeileBei(qRound(p.y())), 0);
  KlickenBei(g, p, knopf, false);
}

void Klicken(QWidget& w) {
  ASSERT_TRUE(w.isVisible() && w.isEnabled()) << w.objectName().toStdString() << " cannot be pressed";
  const QPointF p = QRectF(w.rect()).center();
  QMouseEvent drueck(QEvent::MouseButtonPress, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drueck);
  QMouseEvent los(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &los);
}

}  // namespace testing_support
