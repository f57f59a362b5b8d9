/*
 * Paints a plan through QPainter, to the screen, into an image or onto a printer page. The entry
 * points choose a map rectangle, turn it into a map-to-device transform with Abbildung and hand
 * both to Zeichnen, which runs a short-lived Maler. That sorts the objects into buckets per layer
 * and paints layer by layer, first the shapes in map coordinates, then crosses, texts and labels
 * in device pixels. The painter's world transform is shared state: a step sets the one it needs
 * before drawing, and Zeichnen puts the caller's state back at the end.
 */
#include "platform/map/Renderer.h"

#include "platform/map/Symbole.h"
#include "platform/vb/Vb.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace map {

namespace {

// The pen is cosmetic, so its width is in device pixels and does not grow with the map scale.
// Width 0 is drawn as 1, and width 2 at 300 dpi gives 2 * 300 / 96 = 6.25 pixels. Style 5 draws no
// outline, while a fill still appears.
QPen Stift(const LinienStil& l, double linienPixel) {
  if (l.art == 5) return QPen(Qt::NoPen);
  QPen stift(vb::FarbeAusZahl(l.farbe));
  stift.setWidthF(std::max(1, l.breite) * linienPixel);
  stift.setCosmetic(true);
  switch (l.art) {
    case 1: stift.setStyle(Qt::DashLine); break;
    case 2: stift.setStyle(Qt::DotLine); break;
    case 3: stift.setStyle(Qt::DashDotLine); break;
    case 4: stift.setStyle(Qt::DashDotDotLine); break;
    default: break;
  }
  return stift;
}

QFont SchriftFuer(const Schrift& s, double punktInPixel) {
  QFont f(s.name);
  // Rounded to whole pixels: size 8 at 96 dpi is 8 * 96 / 72 = 10.67, so 11. The lower bound of 1
  // is needed because Qt rejects a pixel size of zero.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(s.groesse * punktInPixel))));
  f.setBold(s.fett);
  f.setItalic(s.kursiv);
  return f;
}

QPainterPath FlaechenPfad(const Objekt& o) {
  QPainterPath pfad;
  // With the odd-even rule a ring inside another one becomes a hole, whichever way its corners
  // run.
  pfad.setFillRule(Qt::OddEvenFill);
  for (const QPolygonF& r : o.ringe) {
    pfad.addPolygon(r);
    pfad.closeSubpath();
  }
  return pfad;
}

// Overlap of two rectangles that may have no width or height (lines, points).
bool Ueberlappt(const QRectF& a, const QRectF& b) {
  // QRectF::intersects reports false for a rectangle without width or height, which would drop
  // horizontal and vertical lines. The comparisons include equality, so touching edges count as
  // overlap.
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The box of a text before rotation, relative to its anchor point.
QRectF TextKasten(const Textteil& t, double punktInPixel, QFont* schrift) {
  // `schrift` is filled only for real text; for a symbol the box is a square of the font size and
  // the font stays untouched. Alignment 1 centres the box on the anchor, 2 lets it end there, and
  // other values let it start there.
  QSizeF groesse;
  if (symbole::FuerText(t) != symbole::Symbol::Keins) {
    const double s = t.schrift.groesse * punktInPixel;
    groesse = QSizeF(s, s);
  } else {
    const QFont f = SchriftFuer(t.schrift, punktInPixel);
    const QFontMetricsF fm(f);
    groesse = QSizeF(std::max(1.0, fm.horizontalAdvance(t.text)), fm.height());
    if (schrift) *schrift = f;
  }
  const double x = t.ausrichtungH == 1 ? -groesse.width() / 2 : t.ausrichtungH == 2 ? -groesse.width() : 0;
  const double y = t.ausrichtungV == 1 ? -groesse.height() / 2 : t.ausrichtungV == 2 ? -groesse.height() : 0;
  return QRectF(QPointF(x, y), groesse);
}

class Maler {
 public:
  Maler(QPainter& p, const Zeichnung& z, const QTransform& t, const QRectF& sichtbar, const Darstellung& d)
      : p_(p), z_(z), t_(t), sichtbar_(sichtbar.normalized()), d_(d) {}

  void alles() {
    const auto& layer = z_.layer();
    std::vector<size_t> folge(layer.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    // The stable sort keeps layers with equal `reihenfolge` in their stored order, so the picture
    // does not change between repaints.
    std::stable_sort(folge.begin(), folge.end(),
                     [&layer](size_t a, size_t b) { return layer[a].reihenfolge < layer[b].reihenfolge; });
    QHash<int32_t, size_t> index;
    index.reserve(static_cast<qsizetype>(layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) index.insert(layer[i].handle, i);
    std::vector<std::vector<const Objekt*>> eimer(layer.size());
    z_.fuerJedesObjekt([&](const Objekt& o) {
      const auto it = index.constFind(o.layer);
      if (it == index.constEnd() || !layer[*it].sichtbar) return;
      // Texts skip this test because their extent depends on the device resolution and not on map
      // units; layerZeichnen tests them later in pixels.
      if (o.typ != ObjektTyp::Text && !Ueberlappt(o.grenzen, sichtbar_)) return;
      eimer[*it].push_back(&o);
    });
    // Either the highlight lies on top of everything, or it is drawn right after its own layer so
    // that later layers can cover it.
    const bool markierenAmEnde = z_.hervorhebung.vordergrund;
    for (size_t i : folge) {
      if (!layer[i].sichtbar || eimer[i].empty()) continue;
      layerZeichnen(layer[i], eimer[i]);
      if (d_.auswahl && !markierenAmEnde) auswahlZeichnen(layer[i].handle);
    }
    if (d_.auswahl && markierenAmEnde) auswahlZeichnen(0);
    if (d_.druckRahmen) {
      p_.setWorldTransform(QTransform());
      QPen stift(QColor(0, 0, 200), 1, Qt::DashLine);
      stift.setCosmetic(true);
      p_.setPen(stift);
      p_.setBrush(Qt::NoBrush);
      p_.drawPolygon(t_.map(QPolygonF(d_.druckRahmen->normalized())));
    }
  }

 private:
  void layerZeichnen(const Layer& l, const std::vector<const Objekt*>& objekte) {
    p_.setWorldTransform(t_);
    p_.setPen(Stift(l.linie, d_.linienPixel));
    p_.setBrush(l.gefuellt() ? QBrush(vb::FarbeAusZahl(l.fuellfarbe)) : QBrush(Qt::NoBrush));
    // Set when at least one object needs the second pass, which runs after all shapes of the layer
    // so that its areas cannot cover their own points and texts.
    bool geraetTeil = false;
    for (const Objekt* o : objekte) {
      switch (o->typ) {
        case ObjektTyp::Flaeche:
          if (o->ringe.size() == 1) p_.drawPolygon(o->ringe.first(), Qt::OddEvenFill);
          else p_.drawPath(FlaechenPfad(*o));
          if (!o->beschriftung.isEmpty()) geraetTeil = true;
          break;
        case ObjektTyp::Linienzug:
          if (!o->ringe.isEmpty()) p_.drawPolyline(o->ringe.first());
          break;
        default:
          geraetTeil = true;
          break;
      }
    }
    if (!geraetTeil) return;
    // points, texts, symbols and labels keep their size in device pixels
    p_.setWorldTransform(QTransform());
    const QColor linienfarbe = vb::FarbeAusZahl(l.linie.farbe);
    // The visible map rectangle in device pixels, for testing texts.
    const QRectF geraet = t_.mapRect(sichtbar_);
    for (const Objekt* o : objekte) {
      if (o->typ == ObjektTyp::Punkt && !o->ringe.isEmpty() && !o->ringe.first().isEmpty()) {
        const QPointF g = t_.map(o->ringe.first().first());
        const double r = 3 * d_.linienPixel;
        p_.setPen(QPen(linienfarbe, d_.linienPixel));
        p_.drawLine(g + QPointF(-r, 0), g + QPointF(r, 0));
        p_.drawLine(g + QPointF(0, -r), g + QPointF(0, r));
      } else if (o->typ == ObjektTyp::Text) {
        if (!Ueberlappt(Renderer::TextUmriss(o->text, t_.map(o->text.position), d_.punktInPixel).boundingRect(), geraet))
          continue;
        textZeichnen(o->text, o->text.farbeVomLayer ? linienfarbe : vb::FarbeAusZahl(o->text.farbe));
      } else if (o->typ == ObjektTyp::Flaeche && !o->beschriftung.isEmpty()) {
        beschriftungZeichnen(*o, linienfarbe);
      }
    }
  }

  void textZeichnen(const Textteil& t, const QColor& farbe) {
    QFont schrift;
    const QRectF kasten = TextKasten(t, d_.punktInPixel, &schrift);
    p_.save();
    p_.translate(t_.map(t.position));
    // Painter rotation runs clockwise on a device whose y axis points down, so the negated value
    // makes positive angles turn counterclockwise. TextUmriss must use the same sign, or the
    // outline would no longer match the text.
    if (t.winkel != 0) p_.rotate(-t.winkel);
    if (t.deckend) p_.fillRect(kasten, Qt::white);
    const auto symbol = symbole::FuerText(t);
    if (symbol != symbole::Symbol::Keins) {
      symbole::Zeichnen(p_, symbol, kasten, farbe);
    } else {
      p_.setFont(schrift);
      p_.setPen(farbe);
      p_.drawText(kasten, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.text);
    }
    p_.restore();
  }

  void beschriftungZeichnen(const Objekt& o, const QColor& farbe) {
    const QRectF g = t_.mapRect(o.grenzen);
    Schrift s;
    s.groesse = 8;
    const QFont f = SchriftFuer(s, d_.punktInPixel);
    const QFontMetricsF fm(f);
    // A label may stick out by half the width of its area: with 40 pixels of width, up to 60
    // pixels of text are drawn.
    if (fm.horizontalAdvance(o.beschriftung) > g.width() * 1.5) return;  // too small to carry it
    p_.setFont(f);
    p_.setPen(farbe);
    // The wide rectangle only serves to centre the text on the middle of the bounding box, which
    // can lie outside a bent area.
    p_.drawText(QRectF(g.center().x() - 500, g.center().y() - fm.height() / 2, 1000, fm.height()),
                Qt::AlignCenter | Qt::TextDontClip, o.beschriftung);
  }

  // Marks the selected objects (of one layer, or all of them for layer 0).
  void auswahlZeichnen(int32_t nurLayer) {
    const auto& auswahl = z_.auswahl();
    if (auswahl.empty()) return;
    const Hervorhebung& h = z_.hervorhebung;
    QColor farbe = vb::FarbeAusZahl(h.farbe);
    QPen stift(farbe, std::max(1, h.breite) * d_.linienPixel);
    stift.setCosmetic(true);
    if (h.linienart == 2) stift.setStyle(Qt::DashLine);
    QColor fuellung = farbe;
    fuellung.setAlpha(90);
    const QBrush pinsel = h.gefuellt ? QBrush(fuellung) : QBrush(Qt::NoBrush);
    // Corner handles are left out beyond 20 selected objects, which limits the drawing work and
    // the clutter.
    const bool ecken = h.eckpunkte && auswahl.size() <= 20;
    for (int32_t handle : auswahl) {
      const Objekt* o = z_.objekt(handle);
      // Handles in the selection that have no object any more are skipped.
      if (!o || (nurLayer != 0 && o->layer != nurLayer)) continue;
      const Layer* l = z_.layerNachHandle(o->layer);
      if (!l || !l->sichtbar) continue;
      p_.setPen(stift);
      p_.setBrush(pinsel);
      switch (o->typ) {
        case ObjektTyp::Flaeche:
          p_.setWorldTransform(t_);
          p_.drawPath(FlaechenPfad(*o));
          break;
        case ObjektTyp::Linienzug:
          p_.setWorldTransform(t_);
          if (!o->ringe.isEmpty()) p_.drawPolyline(o->ringe.first());
          break;
        case ObjektTyp::Punkt:
          p_.setWorldTransform(QTransform());
          if (!o->ringe.isEmpty() && !o->ringe.first().isEmpty())
            p_.drawEllipse(t_.map(o->ringe.first().first()), 5 * d_.linienPixel, 5 * d_.linienPixel);
          break;
        case ObjektTyp::Text:
          p_.setWorldTransform(QTransform());
          p_.drawPolygon(Renderer::TextUmriss(o->text, t_.map(o->text.position), d_.punktInPixel));
          break;
        case ObjektTyp::LayerEintrag: break;
      }
      if (ecken && (o->typ == ObjektTyp::Flaeche || o->typ == ObjektTyp::Linienzug)) {
        p_.setWorldTransform(QTransform());
        p_.setPen(QPen(farbe, d_.linienPixel));
        p_.setBrush(Qt::white);
        const double r = 2.5 * d_.linienPixel;
        for (const QPolygonF& ring : o->ringe)
          for (const QPointF& q : ring) p_.drawRect(QRectF(t_.map(q) - QPointF(r, r), QSizeF(2 * r, 2 * r)));
      }
    }
    p_.setWorldTransform(QTransform());
  }

  QPainter& p_;
  const Zeichnung& z_;
  QTransform t_;
  QRectF sichtbar_;
  Darstellung d_;
};

}  // namespace

// Text sizes count in points of 1/72 inch and line widths in units of 1/96 inch, so both keep
// their physical size at any resolution.
Darstellung Darstellung::FuerAufloesung(double dpi) {
  Darstellung d;
  d.punktInPixel = dpi / 72.0;
  d.linienPixel = dpi / 96.0;
  return d;
}

void Renderer::Zeichnen(QPainter& p, const Zeichnung& z, const QTransform& karteZuGeraet, const QRectF& sichtbar,
                        const Darstellung& d) {
  p.save();
  Maler(p, z, karteZuGeraet, sichtbar, d).alles();
  p.restore();
}

// Uses the same box as textZeichnen and turns it around the anchor `ort`, given in device pixels.
// It serves both the visibility test and the selection frame, so a change to the text layout
// belongs in TextKasten.
QPolygonF Renderer::TextUmriss(const Textteil& t, const QPointF& ort, double punktInPixel) {
  QTransform dreh;
  dreh.translate(ort.x(), ort.y());
  if (t.winkel != 0) dreh.rotate(-t.winkel);
  return dreh.map(QPolygonF(TextKasten(t, punktInPixel, nullptr)));
}

// One scale for both axes avoids distortion, and y is flipped because map y grows upwards. A 100 x
// 50 map in 200 x 200 pixels gets min(2, 4) = 2 and sits centred with 50 pixels free above and
// below. The tiny minimum prevents division by zero for a flat rectangle.
QTransform Renderer::Abbildung(const QRectF& karte, const QRectF& geraet) {
  const QRectF k = karte.normalized();
  const double sx = geraet.width() / std::max(k.width(), 1e-12);
  const double sy = geraet.height() / std::max(k.height(), 1e-12);
  const double s = std::min(sx, sy);
  return QTransform(s, 0, 0, -s, geraet.center().x() - k.center().x() * s, geraet.center().y() + k.center().y() * s);
}

QImage Renderer::Bild(const Zeichnung& z, const QRectF& karte, const QSize& groesse, const Darstellung& d) {
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Zeichnen(p, z, Abbildung(karte, QRectF(QPointF(0, 0), QSizeF(groesse))), karte, d);
  return bild;
}

// Returns the map section to print and, if asked, the part of the page it fills. A fixed scale
// comes first, then the print area of the drawing, then `ersatz`.
QRectF Renderer::DruckRechteck(const Zeichnung& z, const QRectF& ersatz, const QSizeF& seitePixel, double dpi,
                               const Seiteneinrichtung& seite, QRectF* zielPixel) {
  const double w = seitePixel.width(), h = seitePixel.height();
  const bool bereich = z.druckbereich && z.druckbereich->hoehe > 0;
  if (seite.massstab > 0) {
    // at 1:n: one map unit is meterProEinheit / n metres on paper
    const double pixelProEinheit = dpi / 0.0254 * z.einheit.meterProEinheit / seite.massstab;
    const double links = bereich ? z.druckbereich->x : ersatz.normalized().left();
    // The upper left corner stays fixed and the page extends right and down from it. As map y
    // grows upwards, the upper edge is the largest y, which QRectF calls bottom.
    const double oben = bereich ? z.druckbereich->y + z.druckbereich->hoehe : ersatz.normalized().bottom();
    if (zielPixel) *zielPixel = QRectF(0, 0, w, h);
    // At 1:500, 300 dpi and one metre per unit, a unit takes 300 / 0.0254 / 500 = 23.6 pixels, so
    // a page 2362 pixels wide shows about 100 units. The percentage of the print area plays no
    // part here.
    return QRectF(links, oben - h / pixelProEinheit, w / pixelProEinheit, h / pixelProEinheit);
  }
  if (bereich) {
    const double anteil = std::clamp(z.druckbereich->prozent, 1.0, 100.0) / 100.0;
    const QRectF ziel(0, 0, w * anteil, h * anteil);
    if (zielPixel) *zielPixel = ziel;
    // The width follows the proportions of the target, so Abbildung fills it without margins:
    // height 100 at 50 percent of a 2000 x 3000 page gives 100 * 1000 / 1500 = 66.7.
    const double breite = z.druckbereich->hoehe * ziel.width() / std::max(ziel.height(), 1.0);
    return QRectF(z.druckbereich->x, z.druckbereich->y, breite, z.druckbereich->hoehe);
  }
  if (zielPixel) *zielPixel = QRectF(0, 0, w, h);
  return ersatz.normalized();
}

bool Renderer::Drucken(QPainter& p, QPaintDevice* geraet, const Zeichnung& z, const QRectF& ersatz,
                       const Seiteneinrichtung& seite, QString* fehler) {
  const double dpi = geraet->logicalDpiX();
  QRectF ziel;
  const QRectF karte = DruckRechteck(z, ersatz, QSizeF(geraet->width(), geraet->height()), dpi, seite, &ziel);
  if (karte.width() <= 0 || karte.height() <= 0) {
    if (fehler) *fehler = QStringLiteral("Es gibt nichts zu drucken.");
    return false;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // Objects that only partly lie in the section are painted whole, so without the clip they would
  // run into the rest of the page.
  p.setClipRect(ziel);
  Darstellung d = Darstellung::FuerAufloesung(dpi);
  // The selection is a matter of the screen and stays off the paper.
  d.auswahl = false;
  Zeichnen(p, z, Abbildung(karte, ziel), karte, d);
  p.restore();
  return true;
}

}  // namespace map
