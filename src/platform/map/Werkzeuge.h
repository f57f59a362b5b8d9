// The tools of the map commands that need the mouse, one class each (the selecting tool
// is in Werkzeug.h).
#pragma once

#include "platform/map/Werkzeug.h"

#include <QPolygonF>
#include <vector>

namespace map {

// 401: a rectangle dragged with the left button is shown whole; a click zooms in one step
// around the point. One zoom per command.
class ZoomFensterWerkzeug : public ZugWerkzeug {
 public:
  using ZugWerkzeug::ZugWerkzeug;
  void loslassen(const QPointF& karte, Qt::KeyboardModifiers) override;
  void ueberlagerung(QPainter& p) const override;
  Qt::CursorShape zeiger() const override { return Qt::CrossCursor; }
};

// 403 path, 404 area: each click sets a corner; a double click, Enter or (for an area) a
// click on the first corner finishes; Backspace takes the last corner back. The new object
// goes onto the target layer.
class ZeichenWerkzeug : public Werkzeug {
 public:
  ZeichenWerkzeug(WerkzeugKontext& k, ObjektTyp typ) : Werkzeug(k), typ_(typ) {}
  void druecken(const QPointF& karte, Qt::KeyboardModifiers) override;
  void bewegen(const QPointF& karte, bool links) override;
  void doppelklick(const QPointF& karte) override;
  bool taste(int taste) override;
  void ueberlagerung(QPainter& p) const override;
  Qt::CursorShape zeiger() const override { return Qt::CrossCursor; }

 private:
  void fertig();
  ObjektTyp typ_;
  QPolygonF punkte_;
  QPointF maus_;
  bool mausGueltig_ = false;
};

// 423 without a selected text: a click asks for the text and places it there.
class TextWerkzeug : public Werkzeug {
 public:
  using Werkzeug::Werkzeug;
  void druecken(const QPointF& karte, Qt::KeyboardModifiers) override;
  Qt::CursorShape zeiger() const override { return Qt::IBeamCursor; }
};

// 416: the objects are dragged with the left button; one move per command.
class VerschiebenWerkzeug : public ZugWerkzeug {
 public:
  VerschiebenWerkzeug(WerkzeugKontext& k, std::vector<int32_t> objekte) : ZugWerkzeug(k), objekte_(std::move(objekte)) {}
  void loslassen(const QPointF& karte, Qt::KeyboardModifiers) override;
  void ueberlagerung(QPainter& p) const override;
  Qt::CursorShape zeiger() const override { return Qt::SizeAllCursor; }

 private:
  std::vector<int32_t> objekte_;
};

// Common part of the corner tools: a press next to a corner of a selected area or path
// is theirs, any other press selects as usual. They stay on until Esc or another command.
class EckenWerkzeug : public Werkzeug {
 public:
  explicit EckenWerkzeug(WerkzeugKontext& k) : Werkzeug(k), auswahl_(k) {}
  void druecken(const QPointF& karte, Qt::KeyboardModifiers m) override;
  void bewegen(const QPointF& karte, bool links) override;
  void loslassen(const QPointF& karte, Qt::KeyboardModifiers m) override;
  void ueberlagerung(QPainter& p) const override { auswahl_.ueberlagerung(p); }
  void abbrechen() override;
  Qt::CursorShape zeiger() const override { return Qt::PointingHandCursor; }
  bool waehltMitRechts() const override { return true; }

 protected:
  struct Punkt {
    int32_t objekt;
    qsizetype ring, index;
    QPointF vorher;
  };
  // A press on a corner: true when the tool takes it; `ziehen` gets the points that follow
  // the mouse until the button is released.
  virtual bool packen(const Ecke& e, std::vector<Punkt>& ziehen) = 0;

 private:
  AuswahlWerkzeug auswahl_;
  std::vector<Punkt> gepackt_;
  bool eigenerDruck_ = false;
  bool bewegt_ = false;
};

// 408: drags one corner point.
class EckpunktZiehenWerkzeug : public EckenWerkzeug {
 public:
  using EckenWerkzeug::EckenWerkzeug;

 protected:
  bool packen(const Ecke& e, std::vector<Punkt>& ziehen) override;
};

// 411: drags a corner together with every corner of the selected objects that lies on it,
// so neighbouring berths that share the corner stay joined.
class PunkteVerschiebenWerkzeug : public EckenWerkzeug {
 public:
  using EckenWerkzeug::EckenWerkzeug;

 protected:
  bool packen(const Ecke& e, std::vector<Punkt>& ziehen) override;
};

// 410: a click on a corner removes it (an area keeps three corners, a path two).
class PunktLoeschenWerkzeug : public EckenWerkzeug {
 public:
  using EckenWerkzeug::EckenWerkzeug;

 protected:
  bool packen(const Ecke& e, std::vector<Punkt>& ziehen) override;
};

}  // namespace map
