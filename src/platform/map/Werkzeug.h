// Interactive tools of the map window, one class each. A tool gets the left mouse button
// (positions already in map units), the keys Enter and Backspace, and draws its rubber band
// over the drawing. The widget keeps exactly one tool; when a tool is done it asks the
// widget to go back to selecting. Right and middle buttons are not the tools' business:
// the plan windows get them as mouse events.
#pragma once

#include "platform/map/Ansicht.h"
#include "platform/map/Zeichnung.h"

#include <QCursor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <Qt>

class QPainter;

namespace map {

// What a tool may use of its widget.
class WerkzeugKontext {
 public:
  virtual ~WerkzeugKontext() = default;
  virtual Zeichnung& zeichnung() = 0;
  virtual Ansicht& ansicht() = 0;
  // Distance in map units within which a click hits something (a few pixels).
  virtual double toleranz() const = 0;
  // The object under the point that the user may pick: on a visible, selectable layer, the
  // frontmost first; 0 when there is none.
  virtual int32_t objektBei(const QPointF& karte) const = 0;
  // The pickable objects lying wholly inside the rectangle, in list order.
  virtual std::vector<int32_t> objekteIn(const QRectF& karte) const = 0;
  virtual void neuZeichnen() = 0;
  // The view changed (zoom): scroll bars follow, the map reports it.
  virtual void ansichtGeaendert() = 0;
  // The user changed objects (moved, reshaped): the map reports it as its change event.
  virtual void objekteGeaendert() = 0;
  // A drawing command made a new object: it becomes the selection, the command ends, and
  // the map reports the new selection.
  virtual void neuesObjekt(int32_t handle) = 0;
  // The tool is done; the widget returns to selecting (after the running event).
  virtual void werkzeugFertig() = 0;
};

class Werkzeug {
 public:
  explicit Werkzeug(WerkzeugKontext& k) : k_(k) {}
  virtual ~Werkzeug() = default;
  Werkzeug(const Werkzeug&) = delete;
  Werkzeug& operator=(const Werkzeug&) = delete;

  virtual void druecken(const QPointF&, Qt::KeyboardModifiers) {}
  virtual void bewegen(const QPointF&, bool /*linksGedrueckt*/) {}
  virtual void loslassen(const QPointF&, Qt::KeyboardModifiers) {}
  virtual void doppelklick(const QPointF&) {}
  virtual bool taste(int /*Qt::Key*/) { return false; }
  // Esc or another command: an edit under way is undone.
  virtual void abbrechen() {}
  virtual void ueberlagerung(QPainter&) const {}
  virtual Qt::CursorShape zeiger() const { return Qt::ArrowCursor; }
  // True when a right press may change the selection (the plan menus follow it).
  virtual bool waehltMitRechts() const { return false; }

 protected:
  // The corner point of a selected area or path next to the point: object, ring, index.
  struct Ecke {
    int32_t objekt = 0;
    qsizetype ring = -1;
    qsizetype index = -1;
  };
  Ecke eckeBei(const QPointF& karte) const;

  WerkzeugKontext& k_;
};

// A tool that follows one drag of the left button from the press to the release.
class ZugWerkzeug : public Werkzeug {
 public:
  using Werkzeug::Werkzeug;
  void druecken(const QPointF& karte, Qt::KeyboardModifiers) override { zugBeginnen(karte); }
  void bewegen(const QPointF& karte, bool links) override;

 protected:
  void zugBeginnen(const QPointF& karte);
  // The rectangle from the press to the mouse, while the button is down.
  void rahmenZeichnen(QPainter& p, const QPen& stift) const;
  bool gedrueckt_ = false;
  QPointF start_, ende_;
};

// Selecting: a click picks the object under the mouse (Shift or Ctrl add and remove it),
// a drag on free space picks everything inside the rectangle, a click on free space clears
// the selection.
class AuswahlWerkzeug : public ZugWerkzeug {
 public:
  using ZugWerkzeug::ZugWerkzeug;
  void druecken(const QPointF& karte, Qt::KeyboardModifiers m) override;
  void loslassen(const QPointF& karte, Qt::KeyboardModifiers m) override;
  void ueberlagerung(QPainter& p) const override { rahmenZeichnen(p, QPen(Qt::darkGray, 1, Qt::DashLine)); }
  bool waehltMitRechts() const override { return true; }
};

}  // namespace map
