/*
 * A clickable swatch that paints its colour number itself: over the whole inside, or as a centred
 * square when a symbol was given. The symbol's text is only tested for being empty.
 */
#include "plan/Farbfeld.h"

#include "platform/vb/Vb.h"

#include <QMouseEvent>
#include <QPainter>

namespace plan {

Farbfeld::Farbfeld(QWidget* parent, const QString& symbol) : QFrame(parent), symbol_(symbol) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(24, 18);
}

void Farbfeld::setFarbe(int32_t farbe) {
  if (farbe == farbe_) return;
  farbe_ = farbe;
  update();
}

QSize Farbfeld::sizeHint() const { return QSize(40, 22); }

void Farbfeld::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect innen = contentsRect();
  const QColor farbe = vb::FarbeAusZahl(farbe_);
  if (symbol_.isEmpty()) {
    p.fillRect(innen, farbe);
  } else {
    // the provisional berth symbol: a filled square in the colour on the dialog's face
    p.fillRect(innen, palette().color(QPalette::Button));
    // At the preferred 40 x 22 the frame leaves 38 x 20, so the side is 20 * 2 / 3 = 13.
    const int seite = std::min(innen.width(), innen.height()) * 2 / 3;
    QRect quadrat(0, 0, seite, seite);
    quadrat.moveCenter(innen.center());
    p.fillRect(quadrat, farbe);
  }
  // The base class opens its own painter on this widget, so this one must end first.
  p.end();
  QFrame::paintEvent(e);
}

void Farbfeld::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Q_EMIT Click();
  QFrame::mousePressEvent(e);
}

}  // namespace plan
