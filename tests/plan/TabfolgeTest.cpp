// The Tab key walks every window in its form's reading order: each window the registry of entry
// points opens (and the windows other windows open) is shown on the fixture harbour on an X
// server of 1366 x 768 and of 1920 x 1200 pixels, and Tab is pressed from the window's first stop
// until the focus comes back to it. Within a frame no step leads back up (a wrap to the top of
// the next column excepted), no frame is left before its controls are done, no button is reached
// before the boxes above it or left of it, and no stop lies on a control the window does not
// show. A window that gives its own order is walked in it.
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

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::Hafen;

constexpr int kSpiel = 2;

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

// The Tab key pressed and let go on the control, through the application as the window system
// delivers it.
void Tab(QWidget* w) {
  const QPointer<QWidget> z = w;
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(w, &druck);
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  if (z) QApplication::sendEvent(z, &los);
}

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
  QStringList fehler;
  QStringList gelesen;
  int schritte = 0;  // steps out of the form's order, over all windows

  // The stops Tab reaches from the window's first one, pressed with the key on the control
  // that holds the focus until it is back at the first.
  QList<QWidget*> Gehen(QWidget* fenster, const QString& wo) {
    QList<QWidget*> folge;
    QWidget* erster = Steuerelement(NaechsterStopp(fenster, fenster));
    if (!erster) return folge;
    const QPointer<QWidget> f = fenster;
    erster->setFocus(Qt::TabFocusReason);
    QWidget* jetzt = erster;
    for (int i = 0; i < 500; ++i) {
      folge << jetzt;
      Tab(fenster->focusWidget() ? fenster->focusWidget() : jetzt);
      if (!f || !f->isVisible()) return {};
      QWidget* danach = f->focusWidget();
      if (danach && danach->focusProxy()) danach = danach->focusProxy();
      danach = Steuerelement(danach);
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

  void Fenster(QWidget* fenster) {
    if (!fenster->isVisible() || gelesen.contains(Name(fenster))) return;
    for (int i = 0; i < 100 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
      testing_support::Ereignisse(5);
    testing_support::Ereignisse(20);
    gelesen << Name(fenster);
    const QString wo = QStringLiteral("%1 \"%2\"").arg(Name(fenster), fenster->windowTitle());
    // the window opens on its first stop, or on the control it gives the focus itself
    if (const auto beginn = kBeginn.find(Name(fenster)); beginn != kBeginn.end()) {
      QWidget* offen = fenster->focusWidget();
      if (!offen || Name(Steuerelement(offen)) != beginn->second)
        fehler << wo + QStringLiteral(": opens on %1, not on %2").arg(offen ? Name(offen) : QStringLiteral("nothing"), beginn->second);
    }
    const QList<QWidget*> folge = Gehen(fenster, wo);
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
    // no button before the boxes of its frame above it or left of it
    for (int i = 0; i < folge.size(); ++i) {
      QWidget* knopf = folge[i];
      if (!IstKnopf(knopf)) continue;
      QWidget* rahmen = Rahmen(knopf).value(0);
      const QRect k = ImFenster(knopf);
      for (int j = i + 1; j < folge.size(); ++j) {
        QWidget* feld = folge[j];
        const QList<QWidget*> um = Rahmen(feld);
        if (IstKnopf(feld) || !um.contains(rahmen)) continue;
        // the box, or the frame holding it, in the button's frame
        QWidget* teil = feld;
        for (QWidget* r : um)
          if (r != rahmen && Rahmen(r).value(0) == rahmen) teil = r;
        const QRect f = ImFenster(teil);
        if (Unten(f) <= k.y() + kSpiel || Rechts(f) <= k.x() + kSpiel) {
          melden(QStringLiteral("the button %1 before %2 above it or left of it").arg(Name(knopf), Name(feld)));
          break;
        }
      }
    }
  }
};

// The windows that other windows open, and an article's entry: the article, its CHF price and
// its EUR price before "OK".
std::vector<std::function<void()>> WeitereFenster() {
  std::vector<std::function<void()>> fenster = testing_support::WeitereFenster();
  fenster.push_back([] {
    crane::Artikel::Instanz()->show();
    crane::Artikelaendern::Instanz()->show();
  });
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

TEST(Tabfolge, JedesFensterInDerLesefolgeAufEinemBildschirmVon1366x768) {
  if (testing_support::AufDemDesktop({1366, 768})) JedeTabfolgeGehen();
}

TEST(Tabfolge, JedesFensterInDerLesefolgeAufEinemBildschirmVon1920x1200) {
  if (testing_support::AufDemDesktop({1920, 1200})) JedeTabfolgeGehen();
}

}  // namespace
