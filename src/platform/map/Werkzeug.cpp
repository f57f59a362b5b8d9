/*
 * Finds corners near a point, tracks a left-button drag and turns clicks and drags into selection
 * changes. A press on an object changes the selection at once and starts no drag; a press on free
 * space starts one, which the release evaluates. gedrueckt_ is the shared state: moves, rubber
 * band and release do nothing without it.
 */
#include "platform/map/Werkzeug.h"

#include <QPainter>
#include <cmath>

namespace map {

Werkzeug::Ecke Werkzeug::eckeBei(const QPointF& karte) const {
  Ecke beste;
  double abstand = k_.toleranz();
  const Zeichnung& z = k_.zeichnung();
  for (int32_t h : z.auswahl()) {
    const Objekt* o = z.objekt(h);
    if (!o || (o->typ != ObjektTyp::Flaeche && o->typ != ObjektTyp::Linienzug)) continue;
    for (qsizetype r = 0; r < o->ringe.size(); ++r)
      for (qsizetype i = 0; i < o->ringe[r].size(); ++i) {
        const QPointF d = o->ringe[r][i] - karte;
        const double a = std::hypot(d.x(), d.y());
        // The limit shrinks with each hit, so the nearest corner wins and a tie goes to the later
        // one. Without a hit the result keeps objekt 0.
        if (a <= abstand) {
          abstand = a;
          beste = {h, r, i};
        }
      }
  }
  return beste;
}

void ZugWerkzeug::zugBeginnen(const QPointF& karte) {
  gedrueckt_ = true;
  start_ = ende_ = karte;
}

void ZugWerkzeug::bewegen(const QPointF& karte, bool links) {
  if (!gedrueckt_ || !links) return;
  ende_ = karte;
  k_.neuZeichnen();
}

void ZugWerkzeug::rahmenZeichnen(QPainter& p, const QPen& stift) const {
  if (!gedrueckt_) return;
  p.setPen(stift);
  p.setBrush(Qt::NoBrush);
  const Ansicht& a = k_.ansicht();
  p.drawRect(QRectF(a.zuGeraet(start_), a.zuGeraet(ende_)).normalized());
}

void AuswahlWerkzeug::druecken(const QPointF& karte, Qt::KeyboardModifiers m) {
  Zeichnung& z = k_.zeichnung();
  const bool dazu = m & (Qt::ShiftModifier | Qt::ControlModifier);
  if (const int32_t h = k_.objektBei(karte)) {
    // Bundled, so clearing and picking reach the observer as one selection report.
    Zeichnung::Buendel b(z);
    if (dazu) {
      z.auswaehlen(h, !z.istAusgewaehlt(h));
    } else {
      z.auswahlLeeren();
      z.auswaehlen(h, true);
    }
    return;
  }
  zugBeginnen(karte);
}

void AuswahlWerkzeug::loslassen(const QPointF& karte, Qt::KeyboardModifiers m) {
  if (!gedrueckt_) return;
  gedrueckt_ = false;
  ende_ = karte;
  Zeichnung& z = k_.zeichnung();
  const bool dazu = m & (Qt::ShiftModifier | Qt::ControlModifier);
  const QRectF r = QRectF(start_, ende_).normalized();
  Zeichnung::Buendel b(z);
  if (!dazu) z.auswahlLeeren();
  // a click on free space only clears; a drag of more than the click tolerance picks
  if (r.width() > k_.toleranz() || r.height() > k_.toleranz())
    for (int32_t h : k_.objekteIn(r)) z.auswaehlen(h, true);
  // Needed even if the selection stayed the same, because the rubber band must disappear.
  k_.neuZeichnen();
}

}  // namespace map
