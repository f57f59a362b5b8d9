/*
 * Carries out the map commands that need the mouse: zooming to a rectangle, drawing paths and
 * areas, placing texts, moving objects and editing corners. The one-shot tools collect input,
 * change the view or the drawing, and then hand control back through werkzeugFertig or
 * neuesObjekt. The corner tools stay on: EckenWerkzeug decides at the press whether the drag
 * belongs to it or to its inner selecting tool, and packen of the derived class fills in which
 * points follow the mouse.
 */
#include "platform/map/Werkzeuge.h"

#include "platform/map/Bearbeitung.h"
#include "platform/ui/Dialoge.h"

#include <QPainter>
#include <cmath>

namespace map {

namespace {
QPen Gummiband() { return QPen(QColor(0, 0, 160), 1, Qt::DashLine); }
}  // namespace

// --- 401 ------------------------------------------------------------------------

void ZoomFensterWerkzeug::loslassen(const QPointF& karte, Qt::KeyboardModifiers) {
  if (!gedrueckt_) return;
  gedrueckt_ = false;
  const QRectF r = QRectF(start_, karte).normalized();
  Ansicht& a = k_.ansicht();
  a.merken();
  // Both sides must exceed the tolerance, whereas selecting is content with one. A long thin strip
  // therefore counts as a click and zooms one step around the release point.
  if (r.width() > k_.toleranz() && r.height() > k_.toleranz()) a.zeigen(r);
  else a.zoomen(Ansicht::kZoomSchritt, karte);
  // done before the map reports, so a command given in answer is not ended here
  k_.werkzeugFertig();
  k_.ansichtGeaendert();
}

void ZoomFensterWerkzeug::ueberlagerung(QPainter& p) const { rahmenZeichnen(p, Gummiband()); }

// --- 403, 404 --------------------------------------------------------------------

void ZeichenWerkzeug::druecken(const QPointF& karte, Qt::KeyboardModifiers) {
  // Closing by a click needs three corners already set; before that, a click near the first one
  // just adds a corner. The closing click itself is not stored.
  if (typ_ == ObjektTyp::Flaeche && punkte_.size() >= 3) {
    const QPointF d = punkte_.first() - karte;
    if (std::hypot(d.x(), d.y()) <= k_.toleranz()) {
      fertig();
      return;
    }
  }
  // A second press on exactly the same position adds nothing, which keeps zero-length edges out of
  // the ring.
  if (punkte_.isEmpty() || punkte_.last() != karte) punkte_ << karte;
  maus_ = karte;
  mausGueltig_ = true;
  k_.neuZeichnen();
}

void ZeichenWerkzeug::bewegen(const QPointF& karte, bool) {
  maus_ = karte;
  mausGueltig_ = true;
  if (!punkte_.isEmpty()) k_.neuZeichnen();
}

void ZeichenWerkzeug::doppelklick(const QPointF&) { fertig(); }

bool ZeichenWerkzeug::taste(int taste) {
  if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
    fertig();
    return true;
  }
  if (taste == Qt::Key_Backspace && !punkte_.isEmpty()) {
    punkte_.removeLast();
    k_.neuZeichnen();
    return true;
  }
  return false;
}

void ZeichenWerkzeug::fertig() {
  const qsizetype mindestens = typ_ == ObjektTyp::Flaeche ? 3 : 2;
  // The corners stay untouched, so an early Enter or double click costs the user nothing.
  if (punkte_.size() < mindestens) return;  // keep drawing
  Objekt o;
  o.typ = typ_;
  o.ringe << punkte_;
  // The object has its own copy by now. Clearing first means that a redraw set off by adding the
  // object no longer finds the unfinished outline.
  punkte_.clear();
  const int32_t h = k_.zeichnung().objektHinzufuegen(std::move(o));
  k_.neuesObjekt(h);
}

void ZeichenWerkzeug::ueberlagerung(QPainter& p) const {
  if (punkte_.isEmpty()) return;
  const Ansicht& a = k_.ansicht();
  QPolygonF g;
  for (const QPointF& q : punkte_) g << a.zuGeraet(q);
  if (mausGueltig_) g << a.zuGeraet(maus_);
  p.setPen(Gummiband());
  p.setBrush(Qt::NoBrush);
  // The mouse position counts as a point here, so an area shows as a closed polygon from its
  // second corner on.
  if (typ_ == ObjektTyp::Flaeche && g.size() >= 3) p.drawPolygon(g);
  else p.drawPolyline(g);
  p.setPen(QPen(QColor(0, 0, 160), 1));
  // g holds the set corners first and the mouse last, so g[i] belongs to punkte_[i] and the mouse
  // gets no marker.
  for (qsizetype i = 0; i < punkte_.size(); ++i) p.drawRect(QRectF(g[i] - QPointF(2, 2), QSizeF(4, 4)));
}

// --- 423 ------------------------------------------------------------------------

void TextWerkzeug::druecken(const QPointF& karte, Qt::KeyboardModifiers) {
  bool abgebrochen = false;
  const QString text = ui::InputBox(QStringLiteral("Text eingeben:"), QStringLiteral("Text"), QString(), &abgebrochen);
  if (abgebrochen || text.isEmpty()) {
    k_.werkzeugFertig();
    return;
  }
  Objekt o;
  o.typ = ObjektTyp::Text;
  o.text.position = karte;
  o.text.text = text;
  o.text.ausrichtungV = 2;  // the text stands on the clicked point
  o.text.farbeVomLayer = true;
  const int32_t h = k_.zeichnung().objektHinzufuegen(std::move(o));
  k_.neuesObjekt(h);
}

// --- 416 ------------------------------------------------------------------------

void VerschiebenWerkzeug::loslassen(const QPointF& karte, Qt::KeyboardModifiers) {
  if (!gedrueckt_) return;
  gedrueckt_ = false;
  bearbeitung::Verschieben(k_.zeichnung(), objekte_, karte - start_);
  k_.werkzeugFertig();
  // A release on the very point of the press still ends the command but reports no change.
  if (karte != start_) k_.objekteGeaendert();
}

void VerschiebenWerkzeug::ueberlagerung(QPainter& p) const {
  if (!gedrueckt_) return;
  const Ansicht& a = k_.ansicht();
  // The shift is worked out once in device pixels and added to each mapped point; the objects
  // themselves stay unchanged until the release.
  const QPointF versatz = a.zuGeraet(ende_) - a.zuGeraet(start_);
  p.setPen(Gummiband());
  p.setBrush(Qt::NoBrush);
  for (int32_t h : objekte_) {
    const Objekt* o = k_.zeichnung().objekt(h);
    if (!o) continue;
    if (o->typ == ObjektTyp::Text) {
      p.drawRect(QRectF(a.zuGeraet(o->text.position) + versatz - QPointF(4, 4), QSizeF(8, 8)));
      continue;
    }
    for (const QPolygonF& r : o->ringe) {
      QPolygonF g;
      for (const QPointF& q : r) g << a.zuGeraet(q) + versatz;
      // A ring of one point would leave no visible polyline, so it is shown as a small circle.
      if (o->typ == ObjektTyp::Flaeche) p.drawPolygon(g);
      else if (g.size() == 1) p.drawEllipse(g.first(), 4, 4);
      else p.drawPolyline(g);
    }
  }
}

// --- 408, 410, 411 ------------------------------------------------------------------

void EckenWerkzeug::druecken(const QPointF& karte, Qt::KeyboardModifiers m) {
  gepackt_.clear();
  bewegt_ = false;
  eigenerDruck_ = false;
  const Ecke e = eckeBei(karte);
  // packen may take the press without filling gepackt_, as deleting a corner does; the moves that
  // follow then do nothing. If it is not taken, eigenerDruck_ stays false and sends the moves and
  // the release to auswahl_ as well.
  if (e.objekt != 0 && packen(e, gepackt_)) {
    eigenerDruck_ = true;
    return;
  }
  auswahl_.druecken(karte, m);
}

void EckenWerkzeug::bewegen(const QPointF& karte, bool links) {
  if (!eigenerDruck_) {
    auswahl_.bewegen(karte, links);
    return;
  }
  if (!links || gepackt_.empty()) return;
  Zeichnung& z = k_.zeichnung();
  // Objects are looked up by handle on each move, so one removed during the drag is skipped. Ring
  // and index are used as stored, so corners of these objects must not be added or removed before
  // the release.
  for (const Punkt& p : gepackt_)
    if (Objekt* o = z.objektZumAendern(p.objekt)) {
      o->ringe[p.ring][p.index] = karte;
      z.geaendert(p.objekt);
    }
  bewegt_ = true;
}

void EckenWerkzeug::loslassen(const QPointF& karte, Qt::KeyboardModifiers m) {
  if (!eigenerDruck_) {
    auswahl_.loslassen(karte, m);
    return;
  }
  eigenerDruck_ = false;
  if (!gepackt_.empty()) {
    // Applies the release position by the same path as a move, so the corner ends where the button
    // was let go.
    bewegen(karte, true);
    gepackt_.clear();
  }
  if (bewegt_) k_.objekteGeaendert();
  bewegt_ = false;
}

// Puts each held corner back to its position at the press. After a release gepackt_ is empty, so a
// finished drag is not undone.
void EckenWerkzeug::abbrechen() {
  Zeichnung& z = k_.zeichnung();
  for (const Punkt& p : gepackt_)
    if (Objekt* o = z.objektZumAendern(p.objekt)) {
      o->ringe[p.ring][p.index] = p.vorher;
      z.geaendert(p.objekt);
    }
  gepackt_.clear();
  eigenerDruck_ = false;
}

bool EckpunktZiehenWerkzeug::packen(const Ecke& e, std::vector<Punkt>& ziehen) {
  const Objekt* o = k_.zeichnung().objekt(e.objekt);
  // The object needs no null check because eckeBei has just found this corner in it.
  ziehen.push_back({e.objekt, e.ring, e.index, o->ringe[e.ring][e.index]});
  return true;
}

bool PunkteVerschiebenWerkzeug::packen(const Ecke& e, std::vector<Punkt>& ziehen) {
  const Zeichnung& z = k_.zeichnung();
  const QPointF ort = z.objekt(e.objekt)->ringe[e.ring][e.index];
  // Distances are measured from the corner that was hit, not from the mouse. With a click
  // tolerance of 8, corners up to 2 units away join in, and the first move puts them all on one
  // point.
  const double tol = k_.toleranz() / 4;
  for (int32_t h : z.auswahl()) {
    const Objekt* o = z.objekt(h);
    if (!o || (o->typ != ObjektTyp::Flaeche && o->typ != ObjektTyp::Linienzug)) continue;
    for (qsizetype r = 0; r < o->ringe.size(); ++r)
      for (qsizetype i = 0; i < o->ringe[r].size(); ++i) {
        const QPointF d = o->ringe[r][i] - ort;
        if (std::hypot(d.x(), d.y()) <= tol) ziehen.push_back({h, r, i, o->ringe[r][i]});
      }
  }
  return true;
}

bool PunktLoeschenWerkzeug::packen(const Ecke& e, std::vector<Punkt>&) {
  Zeichnung& z = k_.zeichnung();
  Objekt* o = z.objektZumAendern(e.objekt);
  const qsizetype mindestens = o->typ == ObjektTyp::Flaeche ? 3 : 2;
  // The minimum applies to each ring: a triangle stays as it is, a ring of four may lose one
  // corner. The press counts as taken either way, so it never alters the selection.
  if (o->ringe[e.ring].size() > mindestens) {
    o->ringe[e.ring].remove(e.index);
    z.geaendert(e.objekt);
    // Reported here at the press; as ziehen stays empty, the release has nothing more to report.
    k_.objekteGeaendert();
  }
  return true;
}

}  // namespace map
