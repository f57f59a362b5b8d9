// Fixtures of the map tests: a small harbour plan and mouse input in map coordinates.
#pragma once

#include "platform/map/MapControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPolygonF>

namespace karten_test {

// Builds small drawings and plays input into a map window. The free functions put one layer or
// object into a drawing and return its handle, so a layer is added first and its handle passed to
// the objects on it. Fenster sends its events synchronously, and its mouse gestures all end in
// maus(). Rechteck starts at (x, y) and goes on to (x + b, y), so index 2 is the corner (x + b, y
// + h); tests address corners by that index.
inline QPolygonF Rechteck(double x, double y, double b, double h) {
  return QPolygonF({QPointF(x, y), QPointF(x + b, y), QPointF(x + b, y + h), QPointF(x, y + h)});
}

inline int32_t Layer(map::Zeichnung& z, const QString& name, int32_t fuellung = -1, bool aktiv = false,
                     bool auswaehlbar = true) {
  map::Layer l;
  l.name = name;
  l.fuellfarbe = fuellung;
  l.aktiv = aktiv;
  l.auswaehlbar = auswaehlbar;
  return z.layerHinzufuegen(l);
}

inline int32_t Flaeche(map::Zeichnung& z, int32_t layer, const QPolygonF& ring, const QString& id = QString()) {
  map::Objekt o;
  o.typ = map::ObjektTyp::Flaeche;
  o.layer = layer;
  o.ringe << ring;
  o.primaryId = id;
  return z.objektHinzufuegen(std::move(o));
}

inline int32_t Weg(map::Zeichnung& z, int32_t layer, const QPolygonF& punkte) {
  map::Objekt o;
  o.typ = map::ObjektTyp::Linienzug;
  o.layer = layer;
  o.ringe << punkte;
  return z.objektHinzufuegen(std::move(o));
}

inline int32_t Text(map::Zeichnung& z, int32_t layer, const QPointF& ort, const QString& text,
                    const QString& schrift = QStringLiteral("Arial"), double groesse = 10) {
  map::Objekt o;
  o.typ = map::ObjektTyp::Text;
  o.layer = layer;
  o.text.position = ort;
  o.text.text = text;
  o.text.schrift.name = schrift;
  o.text.schrift.groesse = groesse;
  o.text.ausrichtungH = o.text.ausrichtungV = 1;
  return z.objektHinzufuegen(std::move(o));
}

// A map window of 400 x 300 pixels showing the map rectangle (0, 0) - (40, 30): ten pixels
// a map unit, so a map point (x, y) lies at the pixel (10 x, 300 - 10 y).
class Fenster {
 public:
  Fenster() {
    map.resize(400, 300);
    map.show();
    // Handles the pending show and resize events now, before the view is set by hand below.
    QApplication::processEvents();
    map.ansicht().setGroesse(map.viewport()->size());
    map.ansicht().setMitteUndMassstab(QPointF(20, 15), 10);
  }
  // Rounds to whole pixels: at ten pixels a unit, x = 3.14 becomes pixel 31 and reads back as 3.1.
  QPoint pixel(const QPointF& karte) { return map.ansicht().zuGeraet(karte).toPoint(); }
  void maus(QEvent::Type typ, const QPointF& karte, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt,
            Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    const QPointF p = pixel(karte);
    QMouseEvent e(typ, p, map.viewport()->mapToGlobal(p), knopf, gedrueckt, tasten);
    QApplication::sendEvent(map.viewport(), &e);
  }
  void druecken(const QPointF& k, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier) {
    // Qt gives the buttons held after the event, so a press includes its own button and a release
    // passes none.
    maus(QEvent::MouseButtonPress, k, b, b, t);
  }
  void loslassen(const QPointF& k, Qt::MouseButton b = Qt::LeftButton) { maus(QEvent::MouseButtonRelease, k, b, Qt::NoButton); }
  void ziehen(const QPointF& k) { maus(QEvent::MouseMove, k, Qt::NoButton, Qt::LeftButton); }
  void bewegen(const QPointF& k) { maus(QEvent::MouseMove, k, Qt::NoButton, Qt::NoButton); }
  void klick(const QPointF& k, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers t = Qt::NoModifier) {
    druecken(k, b, t);
    loslassen(k, b);
  }
  void doppelklick(const QPointF& k) {
    klick(k);
    // Qt sends the double click in place of the second press, so the order is press, release,
    // double click, release.
    maus(QEvent::MouseButtonDblClick, k, Qt::LeftButton, Qt::LeftButton);
    loslassen(k);
  }
  void zug(const QPointF& von, const QPointF& nach) {
    druecken(von);
    // Two moves make the drag: from (10, 10) to (20, 15) it passes (15, 12.5).
    ziehen((von + nach) / 2);
    ziehen(nach);
    loslassen(nach);
  }
  void taste(int t) {
    QKeyEvent e(QEvent::KeyPress, t, Qt::NoModifier);
    QApplication::sendEvent(&map, &e);
  }

  map::MapControl map;
};

}  // namespace karten_test
