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
#include <QHash>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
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
// on a text box that takes the Tab key as a character
constexpr const char* kTabAlsZeichen = "velmaroTabAlsZeichen";
// the child object that types Ctrl+Tab into a window's text boxes
constexpr const char* kStrgTab = "velmaroStrgTab";

// pixels two controls may share and still stand apart (a frame's border drawn over its neighbour)
constexpr int kSpiel = 2;

class Eigene final : public QObject {
  Q_OBJECT
 public:
  explicit Eigene(QWidget* fenster) : QObject(fenster) { setObjectName(QString::fromLatin1(kEigene)); }
  QList<QPointer<QWidget>> folge;
};

// Ctrl+Tab typed into a text box that passes Tab on: the character, where the box takes text.
class StrgTab final : public QObject {
  Q_OBJECT
 public:
  explicit StrgTab(QWidget* fenster) : QObject(fenster) { setObjectName(QString::fromLatin1(kStrgTab)); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    const auto* taste = static_cast<QKeyEvent*>(e);
    if (taste->key() != Qt::Key_Tab || taste->modifiers() != Qt::ControlModifier) return false;
    auto* einfach = qobject_cast<QPlainTextEdit*>(o);
    auto* reich = qobject_cast<QTextEdit*>(o);
    if ((einfach && einfach->isReadOnly()) || (reich && reich->isReadOnly()) || (!einfach && !reich)) return false;
    // the key is the box's: no shortcut takes it, no tab strip around it turns its page
    e->accept();
    if (e->type() == QEvent::KeyPress) {
      if (einfach) einfach->insertPlainText(QStringLiteral("\t"));
      else reich->insertPlainText(QStringLiteral("\t"));
    }
    return true;
  }
};

// A scroll area or a window's frame inside the main window: holds controls, takes no stop itself.
bool HaeltSteuerelemente(const QWidget* w) {
  return qobject_cast<const QScrollArea*>(w) || qobject_cast<const QMdiSubWindow*>(w);
}

// Every text box of the window passes Tab on but one that takes it as a character; a scroll
// area or window frame that holds controls takes no Tab stop (the controls in it do).
void TastenEinrichten(QWidget* fenster) {
  StrgTab* strgTab = nullptr;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (w->window() != fenster) continue;
    if (HaeltSteuerelemente(w) && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
      continue;
    }
    auto* einfach = qobject_cast<QPlainTextEdit*>(w);
    auto* reich = qobject_cast<QTextEdit*>(w);
    if (!einfach && !reich) continue;
    const bool zeichen = w->property(kTabAlsZeichen).toBool();
    if (einfach) einfach->setTabChangesFocus(!zeichen);
    if (reich) reich->setTabChangesFocus(!zeichen);
    if (zeichen) continue;
    if (!strgTab) strgTab = fenster->findChild<StrgTab*>(QString::fromLatin1(kStrgTab), Qt::FindDirectChildrenOnly);
    if (!strgTab) strgTab = new StrgTab(fenster);
    w->installEventFilter(strgTab);
  }
}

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
  if (HaeltSteuerelemente(w)) return false;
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
  bool eigen = false;  // a button of its frame's own (its "OK"), read after every other part of it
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

// Whether a box stands in a button's row (their heights overlap) left of it, or in its column
// (their widths overlap) above it.
bool Davor(const QRect& feld, const QRect& knopf) {
  const bool zeile = feld.y() + kSpiel < Unten(knopf) && knopf.y() + kSpiel < Unten(feld);
  const bool spalte = feld.x() + kSpiel < Rechts(knopf) && knopf.x() + kSpiel < Rechts(feld);
  return (zeile && Rechts(feld) <= knopf.x() + kSpiel) || (spalte && Unten(feld) <= knopf.y() + kSpiel);
}

// pixels between a box and the button beside it that belongs to it
constexpr int kNah = 10;

// Whether the button stands directly right of a box of a row's height in its row: that row's.
bool NebenFeld(const Knoten* knopf, const std::vector<Knoten*>& teile) {
  const QRect& b = knopf->r;
  return std::any_of(teile.begin(), teile.end(), [&](const Knoten* f) {
    const bool zeile = f->r.y() + kSpiel < Unten(b) && b.y() + kSpiel < Unten(f->r);
    return !f->knopf && f->kinder.empty() && zeile && Rechts(f->r) <= b.x() + kSpiel && b.x() - Rechts(f->r) <= kNah &&
           f->r.height() <= 2 * b.height();
  });
}

// Marks the frame's own buttons (or places holding buttons only) among its parts: its "OK" and
// "Abbrechen" below all its boxes,
// with nothing of the frame below them, or the column of buttons right of all its boxes (unless
// each of them stands beside a box of its row, as a date's button beside the date).
void EigeneKnoepfeMarkieren(const std::vector<Knoten*>& teile) {
  auto alle = [](const auto& t, auto&& bedingung) { return std::all_of(t.begin(), t.end(), bedingung); };
  std::vector<Knoten*> rechts;
  for (Knoten* k : teile) {
    if (!k->knopf) continue;  // a button, or a place holding buttons only
    const QRect& b = k->r;
    k->eigen = alle(teile, [&](const Knoten* f) { return (f->knopf || Unten(f->r) <= b.y() + kSpiel) && f->r.y() + kSpiel < Unten(b); });
    if (alle(teile, [&](const Knoten* f) { return f->knopf || Rechts(f->r) <= b.x() + kSpiel; })) rechts.push_back(k);
  }
  if (!alle(rechts, [&](const Knoten* k) { return NebenFeld(k, teile); }))
    for (Knoten* k : rechts) k->eigen = true;
}

// The buttons of a frame after its boxes before them: a button waits in the reading order until
// the boxes left of it in its row and above it in its column are reached (a row's button follows
// that row's boxes). The frame's own buttons (EigeneKnoepfeMarkieren) wait until all other parts
// of it are.
std::vector<Knoten*> KnoepfeNachFeldern(const std::vector<Knoten*>& folge) {
  std::vector<const Knoten*> felder;
  for (const Knoten* k : folge)
    if (!k->knopf) felder.push_back(k);
  auto alle = [](const auto& teile, auto&& bedingung) { return std::all_of(teile.begin(), teile.end(), bedingung); };
  std::set<const Knoten*> erreicht;
  auto bereit = [&](const Knoten* knopf) {
    if (knopf->eigen)  // after every other part of the frame
      return alle(folge, [&](const Knoten* k) { return k == knopf || erreicht.count(k) || k->eigen; });
    for (const Knoten* feld : felder)
      if (!erreicht.count(feld) && Davor(feld->r, knopf->r)) return false;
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

// A button directly right of a box in its row, with no box above it in its column, belongs to
// that box (the arrows beside a width, a button beside its box): the box and its buttons are one
// part of the frame, read as a row, so a column of such buttons makes no column of its own.
std::vector<Knoten*> ZuFeldern(const std::vector<Knoten*>& teile, std::vector<std::unique_ptr<Knoten>>& einheiten) {
  std::vector<Knoten*> links = teile;
  std::stable_sort(links.begin(), links.end(), [](const Knoten* a, const Knoten* b) { return a->r.x() < b->r.x(); });
  std::map<const Knoten*, Knoten*> einheit;  // a part's unit, where it is in one
  for (Knoten* knopf : links) {
    if (!knopf->knopf || !knopf->kinder.empty() || knopf->eigen) continue;
    const bool darueber = std::any_of(teile.begin(), teile.end(), [&](const Knoten* f) {
      return !f->knopf && f->r.x() + kSpiel < Rechts(knopf->r) && knopf->r.x() + kSpiel < Rechts(f->r) &&
             Unten(f->r) <= knopf->r.y() + kSpiel;
    });
    if (darueber) continue;
    Knoten* nachbar = nullptr;  // the nearest part left of it in its row
    for (Knoten* k : links) {
      const bool zeile = k->r.y() + kSpiel < Unten(knopf->r) && knopf->r.y() + kSpiel < Unten(k->r);
      if (k == knopf || !zeile || Rechts(k->r) > knopf->r.x() + kSpiel || knopf->r.x() - Rechts(k->r) > kNah) continue;
      if (!nachbar || Rechts(k->r) > Rechts(nachbar->r)) nachbar = k;
    }
    if (!nachbar || !nachbar->kinder.empty() || (nachbar->knopf && !einheit.count(nachbar))) continue;
    Knoten*& e = einheit[nachbar];
    if (!e) {
      einheiten.push_back(std::make_unique<Knoten>());
      e = einheiten.back().get();
      e->w = nullptr;
      e->r = nachbar->r;
      e->knopf = false;
      e->kinder.push_back(nachbar);
    }
    e->r |= knopf->r;
    e->kinder.push_back(knopf);
    einheit[knopf] = e;
  }
  std::vector<Knoten*> aus;
  for (Knoten* k : teile) {
    Knoten* e = einheit.count(k) ? einheit[k] : k;
    if (std::find(aus.begin(), aus.end(), e) == aus.end()) aus.push_back(e);
  }
  return aus;
}

void Ausgeben(const Knoten* k, QList<QWidget*>& folge) {
  if (k->stopp) folge << k->w;
  // a box with its buttons is read as it stands; a frame's parts with the buttons beside boxes
  std::vector<std::unique_ptr<Knoten>> einheiten;
  if (k->w) EigeneKnoepfeMarkieren(k->kinder);
  const std::vector<Knoten*> teile = k->w ? ZuFeldern(k->kinder, einheiten) : k->kinder;
  for (const Knoten* kind : KnoepfeNachFeldern(Lesefolge(teile))) {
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

// The widget a widget hands its focus to in the end (its focus proxy's proxy ...), or none.
QWidget* TiefsterVertreter(const QWidget* w) {
  QWidget* p = w->focusProxy();
  for (int i = 0; p && p->focusProxy() && i < 16; ++i) p = p->focusProxy();
  return p;
}

// The first widget among the widget's children: Qt places a widget that hands its focus to one
// inside it directly before that child in the chain whenever the hand-over is set.
QWidget* ErstesKind(const QWidget* w) {
  for (QObject* o : w->children())
    if (auto* kind = qobject_cast<QWidget*>(o)) return kind;
  return nullptr;
}

// The whole chain of the window after the stops' order: each stop, with directly before it the
// widgets around it that hand their focus to it (a cell grid's frame, a tab strip's widget) and
// directly after it its inner parts (a combo or spin box's edit, a list's or grid's viewport, a
// calendar's days) and the widgets that hand their focus to it or into it, each group in the
// order it had. The other widgets (labels, frames) follow in the order they had.
//
// Qt's Tab goes to the next widget of the chain that takes the focus; Shift+Tab to the nearest
// one before, where an inner part counts for its control (its focus goes to the control) and a
// control that hands its focus to a part inside it does not. So Shift+Tab walks Tab's stops back
// only where no part of one control stands between the stops of others.
QList<QWidget*> Kette(QWidget* fenster, const QList<QWidget*>& folge) {
  QList<QWidget*> bisher;  // the window's widgets in the order of the chain as it stands
  QSet<QWidget*> gesehen;
  for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster && !gesehen.contains(w); w = w->nextInFocusChain()) {
    gesehen.insert(w);
    if (w->window() == fenster) bisher << w;
  }
  for (QWidget* w : fenster->findChildren<QWidget*>())
    if (w->window() == fenster && !gesehen.contains(w)) bisher << w;

  const QSet<QWidget*> stopps(folge.cbegin(), folge.cend());
  auto stoppUm = [&](QWidget* w) -> QWidget* {  // the stop w is, or the nearest one around it
    for (QWidget* p = w; p && p != fenster; p = p->parentWidget())
      if (stopps.contains(p)) return p;
    return nullptr;
  };
  QHash<QWidget*, QList<QWidget*>> davor, danach;
  for (QWidget* w : bisher) {
    if (stopps.contains(w)) continue;
    QWidget* ziel = TiefsterVertreter(w);
    QWidget* stopp = ziel ? (ziel->window() == fenster ? stoppUm(ziel) : nullptr) : stoppUm(w);
    if (!stopp) continue;
    (w->isAncestorOf(stopp) ? davor : danach)[stopp] << w;
  }

  QList<QWidget*> kette;
  QSet<QWidget*> gesetzt;
  std::function<void(QWidget*)> setzen = [&](QWidget* w) {
    if (gesetzt.contains(w)) return;
    gesetzt.insert(w);
    kette << w;
    // Qt puts a widget handing its focus into itself before its first child: that child follows
    if (QWidget* ziel = TiefsterVertreter(w); ziel && w->isAncestorOf(ziel))
      if (QWidget* kind = ErstesKind(w); kind && kind->window() == fenster && !stopps.contains(kind)) setzen(kind);
  };
  for (QWidget* stopp : folge) {
    for (QWidget* w : davor.value(stopp)) setzen(w);
    setzen(stopp);
    for (QWidget* w : danach.value(stopp)) setzen(w);
  }
  for (QWidget* w : bisher) setzen(w);
  return kette;
}

// Lays the window's chain out as Kette gives it: the first stop directly after the window
// (where Tab starts as the window opens), each widget after the one before.
//
// Qt's setTabOrder moves a widget together with the parts it hands its focus to and leaves a
// widget that takes no focus where it is; so while the chain is laid every focus hand-over is
// let go of and every widget takes the focus, and both are given back afterwards.
void Anwenden(QWidget* fenster, const QList<QWidget*>& folge) {
  if (folge.isEmpty()) return;
  const QList<QWidget*> kette = Kette(fenster, folge);
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> vertreter;
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> politik;
  for (QWidget* w : kette)
    if (QWidget* ziel = w->focusProxy()) {
      vertreter.emplace_back(w, ziel);
      w->setFocusProxy(nullptr);
    }
  for (QWidget* w : QList<QWidget*>{fenster} + kette)
    if (w->focusPolicy() == Qt::NoFocus) {
      politik.emplace_back(w, Qt::NoFocus);
      w->setFocusPolicy(Qt::TabFocus);
    }
  QWidget::setTabOrder(fenster, kette.first());
  for (int i = 1; i < kette.size(); ++i) QWidget::setTabOrder(kette[i - 1], kette[i]);
  for (auto& [w, p] : politik)
    if (w) w->setFocusPolicy(p);
  for (auto& [w, ziel] : vertreter)
    if (w && ziel) w->setFocusProxy(ziel);
}

}  // namespace

void EigeneTabfolge(QWidget* fenster, const QList<QWidget*>& folge) {
  auto* eigene = fenster->findChild<Eigene*>(QString::fromLatin1(kEigene), Qt::FindDirectChildrenOnly);
  if (!eigene) eigene = new Eigene(fenster);
  eigene->folge.clear();
  for (QWidget* w : folge) eigene->folge << w;
  // a window that shows already is ordered anew; one that does not yet, as it shows
  if (fenster->property(kGeordnet).toBool()) TabfolgeOrdnen(fenster);
}

QList<QWidget*> EigeneTabfolge(const QWidget* fenster) {
  QList<QWidget*> folge;
  if (const auto* eigene = fenster->findChild<Eigene*>(QString::fromLatin1(kEigene), Qt::FindDirectChildrenOnly))
    for (const QPointer<QWidget>& w : eigene->folge)
      if (w) folge << w.data();
  return folge;
}

void TabAlsZeichen(QWidget* text) {
  text->setProperty(kTabAlsZeichen, true);
  if (auto* einfach = qobject_cast<QPlainTextEdit*>(text)) einfach->setTabChangesFocus(false);
  if (auto* reich = qobject_cast<QTextEdit*>(text)) reich->setTabChangesFocus(false);
}

void TabfolgeOrdnen(QWidget* fenster) {
  if (!fenster) return;
  TastenEinrichten(fenster);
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
