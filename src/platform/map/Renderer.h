// One renderer draws a plan on the screen, on paper and into a picture: layers in display
// order (equal orders in list order), each with its fill and outline, then the marking of
// the selection. Texts and symbols keep their size in points whatever the zoom; outline
// widths are screen pixels, on paper 1/96 inch each.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QImage>
#include <QPageLayout>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <optional>

class QPainter;
class QPaintDevice;

namespace map {

struct Darstellung {
  bool auswahl = true;         // mark the selected objects
  std::optional<QRectF> druckRahmen;  // map rectangle framed as the print area (screen only)
  double punktInPixel = 96.0 / 72.0;  // device pixels per typographic point
  double linienPixel = 1.0;           // device pixels per unit of outline width
  // Device pixels per typographic point and per outline unit for a device of this
  // resolution (dots per inch).
  static Darstellung FuerAufloesung(double dpi);
};

// Page setup of printing: the page layout (what the page setup dialog shows and sets on the
// printer) and the scale. `massstab` 0 fits the print area to the page; n > 0 prints at 1:n
// (one map unit is Einheit::meterProEinheit metres).
struct Seiteneinrichtung {
  QPageLayout seite{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter};
  int massstab = 0;
};

class Renderer {
 public:
  // Draws the drawing with `karteZuGeraet` (map units to device pixels); `sichtbar` is the
  // map rectangle that can show (objects outside it are skipped).
  static void Zeichnen(QPainter& p, const Zeichnung& z, const QTransform& karteZuGeraet, const QRectF& sichtbar,
                       const Darstellung& d);

  // Outline of a text or symbol object in device pixels when its position lies at `ort`.
  static QPolygonF TextUmriss(const Textteil& t, const QPointF& ort, double punktInPixel);

  // Mapping of the map rectangle `karte` into the device rectangle `geraet`, uniformly
  // scaled, centred, y turned up.
  static QTransform Abbildung(const QRectF& karte, const QRectF& geraet);

  // The drawing as a picture of `groesse` pixels showing `karte` (white background).
  static QImage Bild(const Zeichnung& z, const QRectF& karte, const QSize& groesse, const Darstellung& d);

  // Prints onto a paged device (printer, PDF) on the paper and in the orientation the device
  // is set up for, with `p` begun on it (the job's painter, which ends it): the print area of
  // the drawing if it has one, else `ersatz` (the part the window shows), at the scale of
  // `seite`. Returns false with a reason when nothing could be drawn.
  static bool Drucken(QPainter& p, QPaintDevice* geraet, const Zeichnung& z, const QRectF& ersatz,
                      const Seiteneinrichtung& seite, QString* fehler = nullptr);
  // The map rectangle that Drucken prints on a page of `seitePixel` device pixels.
  static QRectF DruckRechteck(const Zeichnung& z, const QRectF& ersatz, const QSizeF& seitePixel, double dpi,
                              const Seiteneinrichtung& seite, QRectF* zielPixel);
};

}  // namespace map
