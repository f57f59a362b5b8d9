#include "platform/ui/Tabfolge.h"

#include "platform/ui/Bildschirm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ui {

namespace {

// set once the window has been ordered: from then on a frame that shows or hides orders it anew
constexpr const char* kGeordnet = "velmaroTabfolgeGeordnet";
// set while a new order waits to run
constexpr const char* kNachordnen = "velmaroTabfolgeNachordnen";
// on a control placed where its window does not show it: its focus policy before its Tab stop
// was taken
constexpr const char* kOhneStopp = "velmaroOhneTabstopp";
// the child object holding a window's own order
constexpr const char* kEigene = "velmaroEigeneTabfolge";

// pixels two controls may share and still stand apart (a frame's border drawn over its neighbour)
constexpr int kSpiel = 2;

class Eigene final : public QObject {
  Q_OBJECT
 public:
  explicit Eigene(QWidget* fenster) : QObject(fenster) { setObjectName(QString::fromLatin1(kEigene)); }
  QList<QPointer<QWidget>> folge;
};

Qt::FocusPolicy Politik(const QWidget* w) {
  const QVariant vorher = w->property(kOhneStopp);
  return vorher.isValid() ? static_cast<Qt::FocusPolicy>(vorher.toInt()) : w->focusPolicy();
}

// A control whose inner parts keep their own order (a spin or date box's edit, a combo box's
// edit, a calendar's, a list's or a grid's parts): the control is one stop of its frame.
bool Verbund(const QWidget* w) {
  if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QCalendarWidget*>(w))
    return true;
  if (qobject_cast<const QScrollArea*>(w)) return false;
  if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
  if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)) return false;
  return (Politik(w) & Qt::TabFocus) != 0;
}

// A control the Tab key stops at: one of the window's own (a dialog it opened is a window of its
// own), not one that hands its focus to another, not an inner part of a control.
bool IstStopp(const QWidget* w, const QWidget* fenster) {
  if (w == fenster || w->window() != fenster || !(Politik(w) & Qt::TabFocus)) return false;
  // one that hands its focus to another: a calendar to its days is one stop, others follow the
  // control they hand it to
  if (w->focusProxy() && !(Verbund(w) && w->isAncestorOf(w->focusProxy()))) return false;
  if (qobject_cast<const QScrollArea*>(w)) return false;  // holds controls, takes no stop itself
  for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
    if (Verbund(p)) return false;
  return true;
}

// A button: pressed, not filled in (check boxes and option buttons are boxes of the form).
bool IstKnopf(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
         !qobject_cast<const QRadioButton*>(w);
}

// Whether the window shows any of the widget: of a size, within what each of its parents shows
// up to the window; the content of a scroll area counts wherever it lies in the content, as the
// scroll area brings it into view.
bool Gezeigt(const QWidget* w, const QWidget* fenster) {
  QRect r = w->rect();
  for (const QWidget* p = w; p != fenster; p = p->parentWidget()) {
    if (r.isEmpty()) return false;
    const QWidget* eltern = p->parentWidget();
    if (!eltern) return false;
    const auto* bereich = eltern->parentWidget() ? qobject_cast<const QScrollArea*>(eltern->parentWidget()) : nullptr;
    if (bereich && bereich->widget() == p) {
      // anywhere in the content: within the scroll area's view once scrolled there
      r = bereich->viewport()->rect();
      p = eltern;  // the viewport; the step below takes it to the scroll area
      r.translate(p->pos());
      r &= bereich->rect();
      p = bereich;
      if (p == fenster) break;
      continue;
    }
    r.translate(p->pos());
    r &= eltern->rect();
  }
  return !r.isEmpty();
}

QRect ImFenster(const QWidget* w, const QWidget* fenster) {
  return {w->mapTo(fenster, QPoint(0, 0)), w->size()};
}

struct Knoten {
  QWidget* w = nullptr;
  QRect r;
  bool stopp = false;  // the frame itself takes a stop (a group box that can be ticked)
  bool knopf = true;   // only buttons in it
  std::vector<Knoten*> kinder;
};

int Unten(const QRect& r) { return r.y() + r.height(); }
int Rechts(const QRect& r) { return r.x() + r.width(); }

// Row by row: controls whose heights overlap stand in one row (a tall one, a list beside several
// rows, in the first of them), each row left to right.
std::vector<std::vector<Knoten*>> Zeilen(std::vector<Knoten*> teile) {
  std::stable_sort(teile.begin(), teile.end(), [](const Knoten* a, const Knoten* b) {
    return a->r.y() != b->r.y() ? a->r.y() < b->r.y() : a->r.x() < b->r.x();
  });
  std::vector<std::vector<Knoten*>> zeilen;
  int unten = 0;
  for (Knoten* k : teile) {
    if (!zeilen.empty() && k->r.y() + kSpiel < unten) {
      zeilen.back().push_back(k);
      unten = std::min(unten, Unten(k->r));
      continue;
    }
    zeilen.push_back({k});
    unten = Unten(k->r);
  }
  for (auto& z : zeilen)
    std::stable_sort(z.begin(), z.end(), [](const Knoten* a, const Knoten* b) { return a->r.x() < b->r.x(); });
  return zeilen;
}

std::vector<Knoten*> Zeilenweise(const std::vector<Knoten*>& teile) {
  std::vector<Knoten*> folge;
  for (const auto& z : Zeilen(teile)) folge.insert(folge.end(), z.begin(), z.end());
  return folge;
}

// The reading order of a frame's parts: column by column where a vertical gap no part crosses
// splits them into columns and one column holds three rows or more, else row by row.
std::vector<Knoten*> Lesefolge(const std::vector<Knoten*>& teile) {
  std::vector<Knoten*> links = teile;
  std::stable_sort(links.begin(), links.end(), [](const Knoten* a, const Knoten* b) { return a->r.x() < b->r.x(); });
  std::vector<std::vector<Knoten*>> spalten;
  int rechts = 0;
  for (Knoten* k : links) {
    if (spalten.empty() || k->r.x() + kSpiel >= rechts) {
      spalten.push_back({});
      rechts = Rechts(k->r);
    }
    spalten.back().push_back(k);
    rechts = std::max(rechts, Rechts(k->r));
  }
  size_t hoechste = 0;
  for (const auto& s : spalten) hoechste = std::max(hoechste, Zeilen(s).size());
  if (spalten.size() < 2 || hoechste < 3) return Zeilenweise(teile);
  std::vector<Knoten*> folge;
  for (const auto& s : spalten) {
    const std::vector<Knoten*> z = Zeilenweise(s);
    folge.insert(folge.end(), z.begin(), z.end());
  }
  return folge;
}

// The buttons of a frame after its boxes above them or left of them: a button waits in the
// reading order until those are reached.
std::vector<Knoten*> KnoepfeNachFeldern(const std::vector<Knoten*>& folge) {
  std::set<const Knoten*> erreicht;
  auto bereit = [&](const Knoten* knopf) {
    for (const Knoten* feld : folge)
      if (!feld->knopf && !erreicht.count(feld) &&
          (Unten(feld->r) <= knopf->r.y() + kSpiel || Rechts(feld->r) <= knopf->r.x() + kSpiel))
        return false;
    return true;
  };
  std::vector<Knoten*> aus;
  std::vector<Knoten*> wartend;
  for (Knoten* k : folge) {
    if (k->knopf && !bereit(k)) {
      wartend.push_back(k);
      continue;
    }
    aus.push_back(k);
    erreicht.insert(k);
    for (auto it = wartend.begin(); it != wartend.end();) {
      if (!bereit(*it)) {
        ++it;
        continue;
      }
      aus.push_back(*it);
      erreicht.insert(*it);
      it = wartend.erase(it);
    }
  }
  aus.insert(aus.end(), wartend.begin(), wartend.end());
  return aus;
}

void Ausgeben(const Knoten* k, QList<QWidget*>& folge) {
  if (k->stopp) folge << k->w;
  for (const Knoten* kind : KnoepfeNachFeldern(Lesefolge(k->kinder))) {
    if (kind->kinder.empty())
      folge << kind->w;
    else
      Ausgeben(kind, folge);
  }
}

// Takes the Tab stop of a control the window does not show, and gives back the stop of one taken
// before that shows now.
void StoppsNachSicht(const QList<QWidget*>& stopps, const QWidget* fenster) {
  for (QWidget* w : stopps) {
    const QVariant vorher = w->property(kOhneStopp);
    const bool zeigt = !w->isVisibleTo(fenster) || Gezeigt(w, fenster);
    if (vorher.isValid() && zeigt) {
      const auto politik = static_cast<Qt::FocusPolicy>(vorher.toInt());
      if (w->focusPolicy() == static_cast<Qt::FocusPolicy>(politik & ~Qt::TabFocus)) w->setFocusPolicy(politik);
      w->setProperty(kOhneStopp, QVariant());
    } else if (!vorher.isValid() && !zeigt) {
      w->setProperty(kOhneStopp, static_cast<int>(w->focusPolicy()));
      w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
    }
  }
}

// Gives the window's chain the order: the first stop directly after the window (where Tab
// starts as the window opens), each next after the one before.
//
// An inner part that hands its focus to the control around it (the edit of a combo or spin box)
// is let go of while the chain is set: Qt moves a control together with every widget between it
// and such a part, and an edit made after the control (a combo box made editable) lies elsewhere
// in the chain, so the controls between would be carried along and the chain cut.
void Anwenden(QWidget* fenster, const QList<QWidget*>& folge) {
  if (folge.isEmpty()) return;
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> teile;
  for (QWidget* w : fenster->findChildren<QWidget*>())
    if (QWidget* ziel = w->focusProxy(); ziel && ziel->isAncestorOf(w)) {
      teile.emplace_back(w, ziel);
      w->setFocusProxy(nullptr);
    }
  // the window takes no focus itself: it is given a policy for the moment the first stop is
  // placed after it
  const Qt::FocusPolicy eigene = fenster->focusPolicy();
  fenster->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(fenster, folge.first());
  fenster->setFocusPolicy(eigene);
  for (int i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
  for (auto& [teil, ziel] : teile)
    if (teil && ziel) teil->setFocusProxy(ziel);
}

}  // namespace

void EigeneTabfolge(QWidget* fenster, const QList<QWidget*>& folge) {
  auto* eigene = fenster->findChild<Eigene*>(QString::fromLatin1(kEigene), Qt::FindDirectChildrenOnly);
  if (!eigene) eigene = new Eigene(fenster);
  eigene->folge.clear();
  for (QWidget* w : folge) eigene->folge << w;
  Anwenden(fenster, folge);
}

QList<QWidget*> EigeneTabfolge(const QWidget* fenster) {
  QList<QWidget*> folge;
  if (const auto* eigene = fenster->findChild<Eigene*>(QString::fromLatin1(kEigene), Qt::FindDirectChildrenOnly))
    for (const QPointer<QWidget>& w : eigene->folge)
      if (w) folge << w.data();
  return folge;
}

void TabfolgeOrdnen(QWidget* fenster) {
  if (!fenster) return;
  QList<QWidget*> stopps;
  for (QWidget* w : fenster->findChildren<QWidget*>())
    if (IstStopp(w, fenster)) stopps << w;
  StoppsNachSicht(stopps, fenster);

  const QList<QWidget*> eigene = EigeneTabfolge(fenster);
  std::map<QWidget*, std::unique_ptr<Knoten>> knoten;
  auto holen = [&](QWidget* w) {
    auto& k = knoten[w];
    if (!k) {
      k = std::make_unique<Knoten>();
      k->w = w;
      k->r = ImFenster(w, fenster);
    }
    return k.get();
  };
  Knoten* wurzel = holen(fenster);
  for (QWidget* w : stopps) {
    if (eigene.contains(w)) continue;
    if (auto it = knoten.find(w); it != knoten.end() && it->second->stopp) continue;
    Knoten* k = holen(w);
    k->stopp = true;
    const bool knopf = IstKnopf(w);
    k->knopf = k->knopf && knopf;
    // into each frame around it, each frame once into the one around it
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      Knoten* rahmen = holen(p);
      if (!knopf) rahmen->knopf = false;
      if (std::find(rahmen->kinder.begin(), rahmen->kinder.end(), k) == rahmen->kinder.end())
        rahmen->kinder.push_back(k);
      if (p == fenster) break;
      k = rahmen;
    }
  }
  wurzel->stopp = false;

  QList<QWidget*> folge;
  for (QWidget* w : eigene)
    if (w->window() == fenster) folge << w;
  Ausgeben(wurzel, folge);
  Anwenden(fenster, folge);
  fenster->setProperty(kGeordnet, true);
}

void TabfolgeEreignis(QObject* empfaenger, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if ((art != QEvent::Show && art != QEvent::Hide && art != QEvent::Resize) || !empfaenger->isWidgetType()) return;
  auto* w = static_cast<QWidget*>(empfaenger);
  if (w->isWindow()) {
    if (!IstFenster(w)) return;
    if (art == QEvent::Show) {
      TabfolgeOrdnen(w);
      return;
    }
    if (art == QEvent::Hide) return;
  } else if (art == QEvent::Resize) {
    return;
  }
  // a frame shown or hidden, the window made larger or smaller: ordered anew once the change
  // that did it is done (the frame's controls laid out)
  QWidget* fenster = w->window();
  if (!fenster || !fenster->isVisible() || !fenster->property(kGeordnet).toBool() ||
      fenster->property(kNachordnen).toBool() || !IstFenster(fenster))
    return;
  fenster->setProperty(kNachordnen, true);
  QMetaObject::invokeMethod(
      fenster,
      [f = QPointer<QWidget>(fenster)] {
        if (!f) return;
        f->setProperty(kNachordnen, false);
        if (f->isVisible()) TabfolgeOrdnen(f);
      },
      Qt::QueuedConnection);
}

}  // namespace ui

#include "Tabfolge.moc"
