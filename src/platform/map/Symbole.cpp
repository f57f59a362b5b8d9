/*
 * Maps a text object set in a symbol font to one of a few vector shapes and paints that shape into
 * a square. The choice uses only the font name and the first character of the text. The painting
 * half takes just the resulting symbol, a square and a colour, so it knows nothing of fonts. Keins
 * means ordinary text and paints nothing, while a character without a mapping of its own becomes
 * an open circle.
 */
#include "platform/map/Symbole.h"

#include <QPainter>
#include <QPainterPath>

namespace map::symbole {

bool IstSymbolschrift(const QString& schrift) {
  const QString s = schrift.trimmed().toLower();
  return s == QLatin1StringView("marlett") || s == QLatin1StringView("webdings") ||
         s.startsWith(QLatin1StringView("wingdings")) || s == QLatin1StringView("velmaro symbole");
}

Symbol FuerText(const Textteil& t) {
  const QString s = t.schrift.name.trimmed().toLower();
  // Past this check the name is one of the accepted ones, so whatever the branches below leave
  // over starts with "wingdings"; "Wingdings 2" therefore shares the Wingdings table.
  if (!IstSymbolschrift(s)) return Symbol::Keins;
  // An empty text yields a null QChar, which matches no mapped character and so ends as Kreis.
  const QChar c = t.text.isEmpty() ? QChar() : t.text.at(0);
  if (s == QLatin1StringView("webdings")) return c == QChar(0x00B9) ? Symbol::Kamera : Symbol::Kreis;
  if (s == QLatin1StringView("marlett")) return c == u'n' ? Symbol::Quadrat : Symbol::Kreis;
  if (s == QLatin1StringView("velmaro symbole")) {
    switch (c.unicode()) {
      case u'K': return Symbol::Kamera;
      case u'P': return Symbol::Quadrat;
      case u'Q': return Symbol::QuadratOffen;
      case u'T': return Symbol::Tuer;
      case u'o': return Symbol::KreisGefuellt;
      default: return Symbol::Kreis;
    }
  }
  // Wingdings
  switch (c.unicode()) {
    case u'l': return Symbol::KreisGefuellt;
    case u'n': return Symbol::Quadrat;
    case u'o':
    case u'q': return Symbol::QuadratOffen;
    default: return Symbol::Kreis;
  }
}

void Zeichnen(QPainter& p, Symbol s, const QRectF& r, const QColor& farbe) {
  if (s == Symbol::Keins) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = r.width();
  // The line is a tenth of the square's width but at least one pixel: width 24 gives 2.4, width 6
  // gives 1.
  QPen stift(farbe, std::max(1.0, w / 10.0));
  stift.setJoinStyle(Qt::MiterJoin);
  switch (s) {
    case Symbol::Quadrat:
      p.setPen(Qt::NoPen);
      p.setBrush(farbe);
      p.drawRect(r.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1));
      break;
    case Symbol::QuadratOffen:
      p.setPen(stift);
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15));
      break;
    case Symbol::Kreis:
      p.setPen(stift);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(r.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15));
      break;
    case Symbol::KreisGefuellt:
      p.setPen(Qt::NoPen);
      p.setBrush(farbe);
      p.drawEllipse(r.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15));
      break;
    case Symbol::Kamera: {
      // body with a lens and a viewfinder on top
      const QRectF koerper(r.left() + w * 0.05, r.top() + w * 0.3, w * 0.9, w * 0.55);
      QPainterPath pfad;
      pfad.addRoundedRect(koerper, w * 0.08, w * 0.08);
      pfad.addRect(QRectF(r.left() + w * 0.3, r.top() + w * 0.18, w * 0.3, w * 0.14));
      // The viewfinder reaches down to 0.32 w and the body starts at 0.3 w; with the default
      // odd-even rule that overlap would stay unpainted.
      pfad.setFillRule(Qt::WindingFill);
      p.setPen(Qt::NoPen);
      p.setBrush(farbe);
      p.drawPath(pfad);
      p.setBrush(Qt::white);
      const QPointF mitte = koerper.center();
      p.drawEllipse(mitte, w * 0.19, w * 0.19);
      p.setBrush(farbe);
      p.drawEllipse(mitte, w * 0.1, w * 0.1);
      break;
    }
    case Symbol::Tuer: {
      // a door leaf standing open on the hinge, its swing as a quarter circle, the wall line
      const QRectF q = r.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1);
      p.setPen(stift);
      p.setBrush(Qt::NoBrush);
      p.drawLine(q.bottomLeft(), q.bottomRight());
      p.drawLine(q.bottomLeft(), q.topLeft());
      QPen duenn = stift;
      duenn.setWidthF(std::max(1.0, stift.widthF() / 2));
      duenn.setStyle(Qt::DashLine);
      p.setPen(duenn);
      // The ellipse is centred on the hinge, q's bottom left corner. Qt counts sixteenths of a
      // degree anticlockwise from three o'clock, so the arc joins the free ends of the two lines.
      p.drawArc(QRectF(q.left() - q.width(), q.top(), q.width() * 2, q.height() * 2), 0, 90 * 16);
      break;
    }
    case Symbol::Keins: break;
  }
  p.restore();
}

}  // namespace map::symbole
