// The Tab key walks every window in its form's reading order: each window the registry of entry
// points opens (and the windows other windows open) is shown on the fixture harbour on an X
// server of 1366 x 768 and of 1920 x 1200 pixels, and Tab is pressed from the window's first stop
// until the focus comes back to it, then Shift+Tab, which must visit the same stops back. The keys
// come through the X server as a keyboard sends them (Tab with its character). Within a frame no
// step leads back up (a wrap to the top of the next column excepted), no frame is left before
// its controls are done, no button is reached before the boxes left of it in its row or above it
// in its column (the frame's own "OK" before any other stop of it) nor after the boxes right of
// it in its row or below it in its column, and no stop lies on a control the window does not
// show. No box keeps the Tab as a character but a letter's text (a date's sections and a grid's
// cells may take Tab within their stop). A window that gives its own order is walked in it.
#include "berth/DlgRaumProperty.h"
#include "core/Fensterhilfen.h"
#include "crane/Kataloge.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "journal/JournalBE.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/dlgkeybestellung.h"
#include "platform/ui/Tabfolge.h"
#include "support/Desktop.h"
#include "support/Feldblick.h"
#include "support/Fensteraufrufe.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "WeitereFenster.h"
#include "tenants/HafenDatum2.h"
#include "waitinglist/Warteliste2.h"
#include "waitinglist/Warteliste4.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <vector>

#if defined(VELMARO_TEST_XCB)
#include <xcb/xcb.h>
#endif

namespace {

using testing_support::Hafen;

constexpr int kSpiel = 2;
// pixels between a box and the button beside it that belongs to it
constexpr int kNah = 10;

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

// A frame the user sees: a group box, a drawn frame, a page of a tab strip or of frames taking
// turns, the content of a scroll area, the window.
bool IstRahmen(const QWidget* w) {
  if (w->isWindow() || qobject_cast<const QGroupBox*>(w)) return true;
  if (w->metaObject() == &QFrame::staticMetaObject) return true;
  const QWidget* eltern = w->parentWidget();
  if (qobject_cast<const QStackedWidget*>(eltern)) return true;
  const auto* bereich = eltern ? qobject_cast<const QScrollArea*>(eltern->parentWidget()) : nullptr;
  return bereich && bereich->widget() == w;
}

// The frames around w, innermost first, up to its window.
QList<QWidget*> Rahmen(QWidget* w) {
  QList<QWidget*> r;
  for (QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
    if (IstRahmen(p)) r << p;
  return r;
}

bool IstKnopf(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
         !qobject_cast<const QRadioButton*>(w);
}

QRect ImFenster(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }
int Unten(const QRect& r) { return r.y() + r.height(); }
int Rechts(const QRect& r) { return r.x() + r.width(); }

// Where the Tab key goes from `von` as Qt's chain gives it: the next control of the window that
// takes Tab, shows and is enabled.
QWidget* NaechsterStopp(QWidget* fenster, QWidget* von) {
  for (QWidget* w = von->nextInFocusChain(); w && w != von; w = w->nextInFocusChain())
    if (w->window() == fenster && w != fenster && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
        w->isVisibleTo(fenster) && w->isEnabled())
      return w;
  return nullptr;
}

// Counts the Tab keys let go of that reach the program from the window system.
class Losgelassen final : public QObject {
 public:
  Losgelassen() { qApp->installEventFilter(this); }
  ~Losgelassen() override { qApp->removeEventFilter(this); }
  Losgelassen(const Losgelassen&) = delete;
  Losgelassen& operator=(const Losgelassen&) = delete;
  int anzahl = 0;
  QWindow* zuletzt = nullptr;  // the window the last one reached

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // the window system hands each key to the window, which hands it to its focus widget: the
    // press has been handled once its release reaches the window
    if (e->type() == QEvent::KeyRelease && e->spontaneous() && o->isWindowType()) {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) {
        ++anzahl;
        zuletzt = static_cast<QWindow*>(o);
      }
    }
    return false;
  }
};

#if defined(VELMARO_TEST_XCB)
// The key code the X server's keyboard gives the Tab key.
xcb_keycode_t TabCode(xcb_connection_t* c) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int anzahl = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* antwort =
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, anzahl), nullptr);
  xcb_keycode_t code = 0;
  if (antwort) {
    const xcb_keysym_t* zeichen = xcb_get_keyboard_mapping_keysyms(antwort);
    const int n = xcb_get_keyboard_mapping_keysyms_length(antwort);
    for (int i = 0; i < n && !code && antwort->keysyms_per_keycode; ++i)
      if (zeichen[i] == 0xff09) code = static_cast<xcb_keycode_t>(setup->min_keycode + i / antwort->keysyms_per_keycode);
    std::free(antwort);
  }
  return code;
}
#endif

// Tab pressed and let go in the window with the modifier `mit` (none, Shift or Ctrl), as a
// keyboard sends it: through the X server to the window, which hands it to its focus widget, the
// modifier held in the key's state. Without the X server's headers through the application, as
// the xcb platform delivers it: Tab and Ctrl+Tab with the Tab's character, Shift+Tab as Backtab
// without one. False when the key did not reach the window.
bool Taste(QWidget* fenster, Qt::KeyboardModifier mit, const Losgelassen& losgelassen) {
  const bool umschalt = mit == Qt::ShiftModifier;
#if defined(VELMARO_TEST_XCB)
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* c = x11->connection();
    static const xcb_keycode_t code = TabCode(c);
    const int vorher = losgelassen.anzahl;
    for (const uint8_t art : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}}) {
      xcb_key_press_event_t e{};
      e.response_type = art;
      e.detail = code;
      e.time = XCB_CURRENT_TIME;
      e.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
      e.event = static_cast<xcb_window_t>(fenster->winId());
      e.child = XCB_NONE;
      e.state = umschalt ? XCB_MOD_MASK_SHIFT : mit == Qt::ControlModifier ? XCB_MOD_MASK_CONTROL : 0;
      e.same_screen = 1;
      xcb_send_event(c, 0, e.event, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c);
    const QPointer<QWidget> f = fenster;
    for (int i = 0; i < 400 && losgelassen.anzahl == vorher && f && f->isVisible(); ++i) testing_support::Ereignisse(5);
    return !f || !f->isVisible() || (losgelassen.anzahl != vorher && losgelassen.zuletzt == f->windowHandle());
  }
#endif
  QWidget* w = fenster->focusWidget() ? fenster->focusWidget() : fenster;
  const QPointer<QWidget> z = w;
  const Qt::Key taste = umschalt ? Qt::Key_Backtab : Qt::Key_Tab;
  const QString text = umschalt ? QString() : QStringLiteral("\t");
  QKeyEvent druck(QEvent::KeyPress, taste, mit, text);
  QApplication::sendEvent(w, &druck);
  QKeyEvent los(QEvent::KeyRelease, taste, mit, text);
  if (z) QApplication::sendEvent(z, &los);
  return true;
}

// What a box holds as text (empty for a control that holds none).
QString Inhalt(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
  if (const auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
  if (const auto* e = qobject_cast<const QAbstractSpinBox*>(w)) return e->text();
  if (const auto* e = qobject_cast<const QComboBox*>(w)) return e->currentText();
  return {};
}

// The text boxes that take Tab as a character: a letter's text, as a word processor does.
const std::map<QString, QString> kTabAlsZeichen{{QStringLiteral("serienbrief"), QStringLiteral("rtb")}};

// The control a widget with the focus belongs to: a calendar for its days.
QWidget* Steuerelement(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
    if (p->focusProxy() == w) return p;
  return w;
}

// The control a window opens on, where it gives one itself: the notes window on the note, the
// boat types' names on "Schließen".
const std::map<QString, QString> kBeginn{
    {QStringLiteral("Notizen"), QStringLiteral("Text17")},
    {QStringLiteral("DlgRaumBezEinst"), QStringLiteral("Command3")},
};

struct Pruefer {
  Losgelassen losgelassen;
  QStringList fehler;
  QStringList gelesen;
  int schritte = 0;  // steps out of the form's order, over all windows

  // The control that holds the window's focus.
  static QWidget* ImFokus(QWidget* fenster) {
    QWidget* w = fenster->focusWidget();
    if (w && w->focusProxy()) w = w->focusProxy();
    return Steuerelement(w);
  }

  // The stops Tab reaches from the window's first one, pressed with the key on the control
  // that holds the focus until it is back at the first. A box whose text the Tab changes keeps
  // it as a character.
  QList<QWidget*> Gehen(QWidget* fenster, const QString& wo) {
    QList<QWidget*> folge;
    QWidget* erster = Steuerelement(NaechsterStopp(fenster, fenster));
    if (!erster) return folge;
    const QPointer<QWidget> f = fenster;
    erster->setFocus(Qt::TabFocusReason);
    QWidget* jetzt = erster;
    const auto zeichen = kTabAlsZeichen.find(Name(fenster));
    for (int i = 0; i < 500; ++i) {
      folge << jetzt;
      const QPointer<QWidget> box = fenster->focusWidget() ? fenster->focusWidget() : jetzt;
      const QString vorher = Inhalt(box);
      if (!Taste(fenster, Qt::NoModifier, losgelassen)) {
        fehler << wo + QStringLiteral(": the Tab key does not reach the window");
        return folge;
      }
      if (!f || !f->isVisible()) return {};
      if (box && Inhalt(box) != vorher &&
          !(zeichen != kTabAlsZeichen.end() && Name(Steuerelement(box)) == zeichen->second))
        fehler << wo + QStringLiteral(": %1 keeps the Tab as a character").arg(Name(Steuerelement(box)));
      QWidget* danach = ImFokus(f);
      if (!danach || danach == jetzt) {
        // a control that takes Tab itself (a grid moving to its next cell): on as the chain goes
        danach = NaechsterStopp(fenster, jetzt);
        if (danach) danach->setFocus(Qt::TabFocusReason);
      }
      if (!danach || danach == erster) return folge;
      if (danach->window() != fenster) {
        fehler << wo + QStringLiteral(": Tab leaves the window from ") + Name(jetzt);
        return folge;
      }
      if (folge.contains(danach)) {
        fehler << wo + QStringLiteral(": Tab circles from %1 back to %2, never reaching %3")
                           .arg(Name(jetzt), Name(danach), Name(erster));
        return folge;
      }
      jetzt = danach;
    }
    fehler << wo + QStringLiteral(": Tab runs on and on");
    return folge;
  }

  // Shift+Tab pressed from the first of Tab's stops until it is back there: it visits the
  // stops of Tab in reverse. A control that takes Shift+Tab itself (a date's sections, a grid's
  // cells) is pressed on until the focus leaves it.
  void Zurueck(QWidget* fenster, const QList<QWidget*>& vor, const QString& wo) {
    if (vor.size() < 2) return;
    const QPointer<QWidget> f = fenster;
    vor.first()->setFocus(Qt::TabFocusReason);
    testing_support::Ereignisse(5);
    QWidget* jetzt = vor.first();
    for (int k = 1; k <= vor.size(); ++k) {
      QWidget* soll = vor[(vor.size() - k) % vor.size()];
      QWidget* danach = nullptr;
      for (int i = 0; i < 300; ++i) {
        if (!Taste(fenster, Qt::ShiftModifier, losgelassen)) {
          fehler << wo + QStringLiteral(": Shift+Tab does not reach the window");
          return;
        }
        if (!f || !f->isVisible()) return;
        danach = ImFokus(f);
        if (danach != jetzt) break;
      }
      if (danach == soll) {
        jetzt = danach;
        continue;
      }
      QStringList weg;
      for (QWidget* w : vor) weg << Name(w);
      fehler << wo + QStringLiteral(": Shift+Tab from %1 goes to %2, not back to %3\n  Tab: %4")
                         .arg(Name(jetzt), danach ? Name(danach) : QStringLiteral("nothing"), Name(soll),
                              weg.join(QStringLiteral(" → ")));
      return;
    }
  }

  void Fenster(QWidget* fenster) {
    if (!fenster->isVisible() || gelesen.contains(Name(fenster))) return;
    for (int i = 0; i < 100 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
      testing_support::Ereignisse(5);
    testing_support::Ereignisse(20);
    gelesen << Name(fenster);
    const QString wo = QStringLiteral("%1 \"%2\"").arg(Name(fenster), fenster->windowTitle());
    // the keyboard's keys go to the active window: the window is made so, as by a click on it
    fenster->activateWindow();
    for (int i = 0; i < 200 && QApplication::activeWindow() != fenster; ++i) testing_support::Ereignisse(5);
    if (QApplication::activeWindow() != fenster) {
      fehler << wo + QStringLiteral(": does not become the active window");
      return;
    }
    // the window opens on its first stop, or on the control it gives the focus itself
    if (const auto beginn = kBeginn.find(Name(fenster)); beginn != kBeginn.end()) {
      QWidget* offen = fenster->focusWidget();
      if (!offen || Name(Steuerelement(offen)) != beginn->second)
        fehler << wo + QStringLiteral(": opens on %1, not on %2").arg(offen ? Name(offen) : QStringLiteral("nothing"), beginn->second);
    }
    const QList<QWidget*> folge = Gehen(fenster, wo);
    Zurueck(fenster, folge, wo);
    QStringList falsch;
    auto melden = [&](const QString& text) {
      falsch << text;
      ++schritte;
    };
    for (QWidget* w : folge) {
      QRect sichtbar = testing_support::Erreichbar(*w, w->rect());
      if (sichtbar.isEmpty()) melden(QStringLiteral("a stop on %1, which the window does not show").arg(Name(w)));
    }
    const QList<QWidget*> eigene = ui::EigeneTabfolge(fenster);
    if (!eigene.isEmpty()) {
      // the window's own order holds: its controls first, in its order, as far as they take Tab
      QList<QWidget*> soll;
      for (QWidget* w : eigene)
        if (folge.contains(w)) soll << w;
      if (folge.mid(0, soll.size()) != soll) {
        QStringList ist;
        for (QWidget* w : folge) ist << Name(w);
        melden(QStringLiteral("its own order is lost: ") + ist.join(QStringLiteral(" → ")));
      }
    } else {
      Reihenfolge(folge, melden);
    }
    if (falsch.isEmpty()) return;
    QStringList weg;
    for (QWidget* w : folge) {
      const QRect r = ImFenster(w);
      weg << QStringLiteral("%1 (%2, %3, %4 x %5)").arg(Name(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    fehler << wo + QStringLiteral(":\n  ") + falsch.join(QStringLiteral("\n  ")) + QStringLiteral("\n  Tab: ") +
                  weg.join(QStringLiteral(" → "));
  }

  void Reihenfolge(const QList<QWidget*>& folge, const std::function<void(const QString&)>& melden) {
    // no frame left before its controls are done
    QHash<QWidget*, QList<int>> imRahmen;
    for (int i = 0; i < folge.size(); ++i)
      for (QWidget* r : Rahmen(folge[i])) imRahmen[r] << i;
    for (auto it = imRahmen.cbegin(); it != imRahmen.cend(); ++it) {
      const QList<int>& stellen = it.value();
      if (stellen.last() - stellen.first() + 1 == stellen.size()) continue;
      for (int k = 1; k < stellen.size(); ++k)
        if (stellen[k] != stellen[k - 1] + 1) {
          melden(QStringLiteral("Tab leaves %1 from %2 to %3 before %4")
                     .arg(Name(it.key()), Name(folge[stellen[k - 1]]), Name(folge[stellen[k - 1] + 1]),
                          Name(folge[stellen[k]])));
          break;
        }
    }
    // within a frame no step back up: from a control (or the frame it lies in) to the next
    // (or its frame) of the frame they share, a wrap to the next column excepted; a box to a
    // button below or beside it is the buttons' rule
    for (int i = 1; i < folge.size(); ++i) {
      QWidget* a = folge[i - 1];
      QWidget* b = folge[i];
      const QList<QWidget*> ra = Rahmen(a);
      const QList<QWidget*> rb = Rahmen(b);
      QWidget* gemeinsam = nullptr;
      for (QWidget* r : ra)
        if (rb.contains(r)) {
          gemeinsam = r;
          break;
        }
      auto teil = [gemeinsam](QWidget* w, const QList<QWidget*>& rahmen) {
        for (QWidget* r : rahmen)
          if (r != gemeinsam && r->parentWidget() && Rahmen(r).value(0) == gemeinsam) return r;
        return w;
      };
      QWidget* ta = teil(a, ra);
      QWidget* tb = teil(b, rb);
      if (ta == tb) continue;
      if (!IstKnopf(ta) && IstKnopf(tb)) continue;
      const QRect pa = ImFenster(ta), pb = ImFenster(tb);
      if (Unten(pb) <= pa.y() + kSpiel && pb.x() + kSpiel < Rechts(pa))
        melden(QStringLiteral("a step back from %1 up to %2").arg(Name(ta), Name(tb)));
    }
    // no button before the boxes of its frame left of it in its row or above it in its column,
    // nor one of the frame's own buttons before any other stop of the frame
    auto teilIn = [](QWidget* feld, QWidget* rahmen) {  // the box, or the frame holding it, in `rahmen`
      QWidget* teil = feld;
      for (QWidget* r : Rahmen(feld))
        if (r != rahmen && Rahmen(r).value(0) == rahmen) teil = r;
      return teil;
    };
    // the frame's own buttons ("OK", "Abbrechen"): below all its boxes, with nothing of the frame
    // below them, or the column of buttons right of all its boxes, unless each of them stands
    // directly beside a box of its row's height (a date's button beside the date)
    auto rechtsVonAllen = [&](QWidget* knopf, QWidget* rahmen) {
      const QRect k = ImFenster(knopf);
      for (QWidget* w : folge)
        if (!IstKnopf(w) && Rahmen(w).contains(rahmen) && Rechts(ImFenster(teilIn(w, rahmen))) > k.x() + kSpiel) return false;
      return true;
    };
    auto nebenFeld = [&](QWidget* knopf, QWidget* rahmen) {
      const QRect k = ImFenster(knopf);
      for (QWidget* w : folge) {
        if (IstKnopf(w) || Rahmen(w).value(0) != rahmen) continue;
        const QRect f = ImFenster(w);
        const bool zeile = f.y() + kSpiel < Unten(k) && k.y() + kSpiel < Unten(f);
        if (zeile && Rechts(f) <= k.x() + kSpiel && k.x() - Rechts(f) <= kNah && f.height() <= 2 * k.height()) return true;
      }
      return false;
    };
    auto rahmenknopf = [&](QWidget* knopf) {
      if (!IstKnopf(knopf)) return false;
      QWidget* rahmen = Rahmen(knopf).value(0);
      const QRect k = ImFenster(knopf);
      bool unten = true;
      for (QWidget* w : folge) {
        if (w == knopf || !Rahmen(w).contains(rahmen)) continue;
        const QRect f = ImFenster(teilIn(w, rahmen));
        if ((!IstKnopf(w) && Unten(f) > k.y() + kSpiel) || f.y() + kSpiel >= Unten(k)) unten = false;
      }
      if (unten) return true;
      if (!rechtsVonAllen(knopf, rahmen)) return false;
      for (QWidget* w : folge)
        if (IstKnopf(w) && Rahmen(w).value(0) == rahmen && rechtsVonAllen(w, rahmen) && !nebenFeld(w, rahmen)) return true;
      return false;
    };
    for (int i = 0; i < folge.size(); ++i) {
      QWidget* knopf = folge[i];
      if (!IstKnopf(knopf)) continue;
      QWidget* rahmen = Rahmen(knopf).value(0);
      const QRect k = ImFenster(knopf);
      const bool eigener = rahmenknopf(knopf);
      for (int j = i + 1; j < folge.size(); ++j) {
        QWidget* feld = folge[j];
        if (!Rahmen(feld).contains(rahmen)) continue;
        if (eigener && !rahmenknopf(feld)) {
          melden(QStringLiteral("the button %1 of its frame before %2").arg(Name(knopf), Name(feld)));
          break;
        }
        if (IstKnopf(feld)) continue;
        const QRect f = ImFenster(teilIn(feld, rahmen));
        const bool zeile = f.y() + kSpiel < Unten(k) && k.y() + kSpiel < Unten(f);
        const bool spalte = f.x() + kSpiel < Rechts(k) && k.x() + kSpiel < Rechts(f);
        const bool links = zeile && Rechts(f) <= k.x() + kSpiel;
        const bool darueber = spalte && Unten(f) <= k.y() + kSpiel;
        if (links || darueber) {
          melden(QStringLiteral("the button %1 before %2 %3")
                     .arg(Name(knopf), Name(feld),
                          links ? QStringLiteral("left of it in its row") : QStringLiteral("above it in its column")));
          break;
        }
      }
      // and no later than the boxes right of it in its row or below it in its column: a row's
      // button follows that row's boxes
      for (int j = 0; j < i && !eigener; ++j) {
        QWidget* feld = folge[j];
        if (IstKnopf(feld) || !Rahmen(feld).contains(rahmen)) continue;
        const QRect f = ImFenster(teilIn(feld, rahmen));
        const bool zeile = f.y() + kSpiel < Unten(k) && k.y() + kSpiel < Unten(f);
        const bool spalte = f.x() + kSpiel < Rechts(k) && k.x() + kSpiel < Rechts(f);
        // (a tall box beside several rows stands in the first of them, a wide one over several
        // columns in the first of them)
        const bool rechts = zeile && f.x() + kSpiel >= Rechts(k) && f.y() + kSpiel >= k.y();
        const bool darunter = spalte && f.y() + kSpiel >= Unten(k) && f.x() + kSpiel >= k.x();
        if (rechts || darunter) {
          melden(QStringLiteral("the button %1 after %2 %3")
                     .arg(Name(knopf), Name(feld),
                          rechts ? QStringLiteral("right of it in its row") : QStringLiteral("below it in its column")));
          break;
        }
      }
    }
  }
};

// The windows that other windows open, and an article's entry: the article, its CHF price and
// its EUR price before "OK"; the registrations of the waiting lists, whose remark a clerk tabs
// on from.
std::vector<std::function<void()>> WeitereFenster() {
  std::vector<std::function<void()>> fenster = testing_support::WeitereFenster();
  fenster.push_back([] {
    crane::Artikel::Instanz()->show();
    crane::Artikelaendern::Instanz()->show();
  });
  auto zeigen = [](QDialog* d) {
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
  };
  fenster.push_back([zeigen] { zeigen(new waitinglist::Warteliste2T(1, [] {})); });
  fenster.push_back([zeigen] { zeigen(new waitinglist::Warteliste4(1, [] {})); });
  return fenster;
}

void JedeTabfolgeGehen() {
  Hafen h;
  Pruefer pruefer;
  testing_support::JedesFensterLesen(
      h, [&](QWidget* w) { pruefer.Fenster(w); }, WeitereFenster());
  EXPECT_GT(pruefer.gelesen.size(), 50);
  EXPECT_TRUE(pruefer.fehler.isEmpty()) << pruefer.schritte << " steps out of order in " << pruefer.fehler.size()
                                        << " of " << pruefer.gelesen.size() << " windows:\n"
                                        << pruefer.fehler.join(u'\n').toStdString();
}

// A note box in a form passes Tab on and Shift+Tab back and takes Ctrl+Tab as the character,
// also on the page of a tab strip (which Ctrl+Tab would turn otherwise); a letter's text takes
// Tab as a character, as a word processor does.
TEST(Tabfolge, AufDemDesktopGibtEinNotizfeldDenTabWeiterUndEinBrieftextBehaeltIhn) {
  if (!testing_support::AufDemDesktop({1024, 768})) return;
  QDialog form;
  auto* seiten = new QTabWidget(&form);
  auto* seite = new QWidget;
  auto* vor = new QLineEdit(seite);
  auto* notiz = new QPlainTextEdit(seite);
  auto* nach = new QLineEdit(seite);
  auto* lay = new QVBoxLayout(seite);
  for (QWidget* w : {static_cast<QWidget*>(vor), static_cast<QWidget*>(notiz), static_cast<QWidget*>(nach)})
    lay->addWidget(w);
  seiten->addTab(seite, QStringLiteral("Notiz"));
  seiten->addTab(new QWidget, QStringLiteral("Weiteres"));
  auto* brief = new QTextEdit(&form);
  ui::TabAlsZeichen(brief);
  auto* formLayout = new QVBoxLayout(&form);
  formLayout->addWidget(seiten);
  formLayout->addWidget(brief);
  form.show();
  form.activateWindow();
  for (int i = 0; i < 200 && QApplication::activeWindow() != &form; ++i) testing_support::Ereignisse(5);
  ASSERT_EQ(QApplication::activeWindow(), &form);
  Losgelassen losgelassen;

  notiz->setPlainText(QStringLiteral("Steg A Lampe defekt"));
  notiz->moveCursor(QTextCursor::End);
  notiz->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Taste(&form, Qt::NoModifier, losgelassen));
  EXPECT_EQ(QApplication::focusWidget(), nach);
  ASSERT_TRUE(Taste(&form, Qt::ShiftModifier, losgelassen));
  EXPECT_EQ(QApplication::focusWidget(), notiz);
  ASSERT_TRUE(Taste(&form, Qt::ShiftModifier, losgelassen));
  EXPECT_EQ(QApplication::focusWidget(), vor);
  EXPECT_EQ(notiz->toPlainText(), QStringLiteral("Steg A Lampe defekt"));

  notiz->setFocus(Qt::TabFocusReason);
  notiz->moveCursor(QTextCursor::End);
  ASSERT_TRUE(Taste(&form, Qt::ControlModifier, losgelassen));
  EXPECT_EQ(notiz->toPlainText(), QStringLiteral("Steg A Lampe defekt\t"));
  EXPECT_EQ(QApplication::focusWidget(), notiz);
  EXPECT_EQ(seiten->currentIndex(), 0);

  brief->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Taste(&form, Qt::NoModifier, losgelassen));
  EXPECT_EQ(brief->toPlainText(), QStringLiteral("\t"));
  EXPECT_EQ(QApplication::focusWidget(), brief);
}

TEST(Tabfolge, JedesFensterInDerLesefolgeAufEinemBildschirmVon1366x768) {
  if (testing_support::AufDemDesktop({1366, 768})) JedeTabfolgeGehen();
}

TEST(Tabfolge, JedesFensterInDerLesefolgeAufEinemBildschirmVon1920x1200) {
  if (testing_support::AufDemDesktop({1920, 1200})) JedeTabfolgeGehen();
}

}  // namespace
