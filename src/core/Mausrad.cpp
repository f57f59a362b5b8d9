/*
 * Brings wheel turns to the hooked window around the widget under the cursor. One application-wide
 * filter turns a wheel event into button bits, rotation and screen position; MausradVerteilen
 * climbs the parents to a hooked window and calls its MouseWheel. A list window can pass those
 * values on to ListenMausrad, which pages the grids under the point.
 */
#include "core/Mausrad.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWheelEvent>
#include <QWidget>

namespace core {

namespace {

const char* const kHaken = "PrevWndProc";

// One filter for the whole application: wheel events go to the widget under the cursor; the
// filter finds the hooked window that holds it.
class MausradFilter : public QObject {
 public:
  // True swallows the event, so the control under the cursor never handles it; false lets it go
  // its normal way.
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() != QEvent::Wheel) return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w) return false;
    auto* rad = static_cast<QWheelEvent*>(e);
    const QPoint global = rad->globalPosition().toPoint();
    int32_t tasten = 0;
    if (rad->buttons() & Qt::LeftButton) tasten |= 0x1;
    if (rad->buttons() & Qt::RightButton) tasten |= 0x2;
    if (rad->modifiers() & Qt::ShiftModifier) tasten |= 0x4;
    if (rad->modifiers() & Qt::ControlModifier) tasten |= 0x8;
    if (rad->buttons() & Qt::MiddleButton) tasten |= 0x10;
    int rotation = rad->angleDelta().y();
    if (rotation == 0) rotation = rad->angleDelta().x();
    // A device that reports only pixels gives one notch by sign: a vertical pixel delta of 3
    // becomes 120.
    if (rotation == 0 && !rad->pixelDelta().isNull()) rotation = rad->pixelDelta().y() > 0 ? 120 : -120;
    return MausradVerteilen(w, tasten, static_cast<int16_t>(std::clamp(rotation, -32768, 32767)), global.x(), global.y());
  }
};

void filterSicherstellen() {
  // The QPointer turns null when the application deletes its child filter, so a later call can
  // install a new one.
  static QPointer<MausradFilter> filter;
  if (!filter) {
    filter = new MausradFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
  }
}

}  // namespace

void MausradAnmelden(QWidget* fenster) {
  if (!fenster || MausradAngemeldet(fenster) || !dynamic_cast<MausradFenster*>(fenster)) return;
  fenster->setProperty(kHaken, true);
  filterSicherstellen();
}

void MausradAbmelden(QWidget* fenster) {
  // An invalid QVariant removes the dynamic property; the shared filter stays installed.
  if (fenster && MausradAngemeldet(fenster)) fenster->setProperty(kHaken, QVariant());
}

bool MausradAngemeldet(const QWidget* fenster) { return fenster && fenster->property(kHaken).toBool(); }

bool PunktImFenster(const QWidget* fenster, int32_t x, int32_t y) {
  if (!fenster) return false;
  QRect r;
  if (fenster->isWindow()) {
    r = fenster->frameGeometry();
  } else {
    r = QRect(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
  }
  // Left 100 and width 50 accept x from 100 to 150.
  return x >= r.left() && x <= r.left() + r.width() && y >= r.top() && y <= r.top() + r.height();
}

bool MausradVerteilen(QWidget* empfaenger, int32_t MouseKeys, int32_t Rotation, int32_t Xpos, int32_t Ypos) {
  // The innermost hooked ancestor decides alone: if the point lies outside it, no outer hooked
  // window is tried.
  for (QWidget* w = empfaenger; w; w = w->parentWidget()) {
    if (!MausradAngemeldet(w)) continue;
    if (!PunktImFenster(w, Xpos, Ypos)) return false;
    if (auto* f = dynamic_cast<MausradFenster*>(w)) {
      f->MouseWheel(MouseKeys, Rotation, Xpos, Ypos);
      return true;
    }
    return false;
  }
  return false;
}

}  // namespace core

#include "platform/grid/FlexGrid.h"

namespace core {

void GridRollen(grid::FlexGrid* grid, int32_t, int32_t Rotation, int32_t, int32_t) {
  if (!grid) return;
  const int kopf = grid->RowHeight(0);
  int seite = kopf > 0 ? grid->Height() / kopf : 0;
  const int zeilen = grid->Rows();
  if (seite > zeilen) return;
  // The estimate shrinks until its row is visible: with top row 10, last visible row 23 and 40
  // rows, seite ends at 13, so down makes row 23 the top and up stops at row 1.
  const int oben = grid->TopRow();
  while (seite >= 0 && !(oben + seite < zeilen && grid->RowIsVisible(oben + seite))) --seite;
  if (seite < 0) return;
  int neu = 0;
  if (Rotation > 0) {
    neu = std::max(1, oben - seite);
  } else {
    neu = std::min(zeilen - 1, oben + seite);
  }
  grid->setTopRow(neu);
}

void ListenMausrad(QWidget* fenster, int32_t MouseKeys, int32_t Rotation, int32_t Xpos, int32_t Ypos) {
  if (!fenster) return;
  for (grid::FlexGrid* g : fenster->findChildren<grid::FlexGrid*>())
    if (g->isVisible() && PunktImFenster(g, Xpos, Ypos)) GridRollen(g, MouseKeys, Rotation, Xpos, Ypos);
}

}  // namespace core
