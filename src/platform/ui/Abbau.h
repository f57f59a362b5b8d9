// No handler runs on a widget whose destruction has begun.
//
// C++ takes a window down from its most derived class to QObject. Once the window class's own
// destructor has run, ~QDialog still hides the window (the focused text box gets its FocusOut
// and raises editingFinished) and ~QWidget still clears the focus and deletes the children (a
// selection model reports that its model went); Qt disconnects the window's connections only
// in ~QObject, at the very end. A handler connected to such a signal would run on an object
// that is no longer of the window's class.
//
// The application object hands every event to Abbauwache before it delivers it. The guard
// notes, for the receiver and each widget above it, the most derived class that widget
// reported (its virtual metaObject(), which follows the constructor or destructor that is
// running). A widget that reports a strict base of that class is being destroyed: the signals
// of the widget and of everything below it are blocked before the event is delivered, so no
// handler connected to them runs any more, while Qt's own handling of the event (the focus
// chain, layouts, hiding) goes on. A window taken down without an event to it or below it first
// (never shown, a plain QWidget without a layout) is blocked at the latest when it reports
// destroyed(), which ~QWidget emits before it deletes the children. QObject's destroyed() itself
// is never blocked (Qt emits it in any case), so every clean-up connected to it still runs.
//
// Every widget class of the program declares Q_OBJECT: without it, its metaObject() is its
// base's and the start of its destruction would not show (a test of the sources holds every
// class to it).
//
// The guard keeps, for each widget, the most derived class it reported, and for each receiver
// the chain of widgets above it with the classes that chain last saw: an event costs one hash
// lookup and a walk up the receiver's parents; a widget's own record is consulted only when
// the chain is new or a class has changed.
#pragma once

#include <QHash>
#include <QVarLengthArray>
#include <utility>

class QEvent;
class QObject;
struct QMetaObject;

namespace ui {

class Abbauwache {
 public:
  Abbauwache();
  ~Abbauwache();
  Abbauwache(const Abbauwache&) = delete;
  Abbauwache& operator=(const Abbauwache&) = delete;

  // Called before `ereignis` is delivered to `empfaenger`: notes the classes of the receiver
  // and of the widgets above it, and blocks the signals below a widget whose destruction has
  // begun.
  void Ereignis(QObject* empfaenger, const QEvent* ereignis);

 private:
  struct Widget {
    const QMetaObject* klasse;  // the most derived class seen
    bool fenster = false;       // a window: blocked at its destroyed() as well
    bool gesperrt = false;      // its destruction has begun; the signals below it are blocked
  };
  // The receiver and each widget above it, with the class each reported when this chain last
  // looked; only a class that differs from it is taken to the widget's own record.
  using Kette = QVarLengthArray<std::pair<const QObject*, const QMetaObject*>, 8>;

  void Sehen(QObject* widget, const QMetaObject* klasse);
  void Abgebaut(QObject* widget);
  static void Sperren(QObject* o);

  // Both go with a widget's Destroy event, the last one ~QWidget sends, so a later widget at
  // the same address starts afresh. A chain that still names a widget gone before (it was
  // moved away from below it) can only miss a class change, never block a widget that lives:
  // that is decided by the widget's own record.
  QHash<const QObject*, Widget> widgets_;
  QHash<const QObject*, Kette> ketten_;
};

}  // namespace ui
