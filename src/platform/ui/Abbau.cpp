#include "platform/ui/Abbau.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace ui {

namespace {
// The guard of the application object, for the windows' destroyed() connections: a window
// may outlive the application object.
Abbauwache* s_wache = nullptr;
}  // namespace

Abbauwache::Abbauwache() { s_wache = this; }

Abbauwache::~Abbauwache() {
  if (s_wache == this) s_wache = nullptr;
}

void Abbauwache::Sperren(QObject* o) {
  o->blockSignals(true);
  // while a widget deletes its children, the places of those already gone are empty
  for (QObject* kind : o->children())
    if (kind) Sperren(kind);
}

void Abbauwache::Abgebaut(QObject* widget) {
  const auto it = widgets_.find(widget);
  if (it == widgets_.end() || it->gesperrt) return;
  it->gesperrt = true;
  Sperren(widget);
}

void Abbauwache::Sehen(QObject* widget, const QMetaObject* klasse) {
  // A widget is only ever seen as the class whose constructor or destructor is running: the
  // classes it reports grow while it is built and shrink once it is destroyed.
  auto it = widgets_.find(widget);
  if (it == widgets_.end()) {
    it = widgets_.insert(widget, Widget{klasse});
  } else if (it->klasse != klasse) {
    if (!it->klasse->inherits(klasse)) {
      it->klasse = klasse;  // built further
    } else if (!it->gesperrt) {
      it->gesperrt = true;  // a destructor has run
      Sperren(widget);
    }
  }
  if (!it->fenster && !it->gesperrt && static_cast<QWidget*>(widget)->isWindow()) {
    it->fenster = true;
    QObject::connect(widget, &QObject::destroyed, [widget] {
      if (s_wache) s_wache->Abgebaut(widget);
    });
  }
}

void Abbauwache::Ereignis(QObject* empfaenger, const QEvent* ereignis) {
  QObject* o = empfaenger;
  while (o && !o->isWidgetType()) o = o->parent();
  if (!o) return;
  Kette& kette = ketten_[o];
  qsizetype i = 0;
  for (; o; o = o->parent()) {
    if (!o->isWidgetType()) continue;
    const QMetaObject* jetzt = o->metaObject();
    if (i < kette.size() && kette[i].first == o) {
      if (kette[i].second != jetzt) {
        kette[i].second = jetzt;
        Sehen(o, jetzt);
      }
    } else {  // a new chain, or the widget was moved to another parent: from here anew
      kette.resize(i);
      kette.append({o, jetzt});
      Sehen(o, jetzt);
    }
    ++i;
  }
  kette.resize(i);
  if (ereignis->type() == QEvent::Destroy) {
    ketten_.remove(empfaenger);
    widgets_.remove(empfaenger);
  }
}

}  // namespace ui
