// Every window that connects a handler to a box's edit-finished or focus signal, closed every
// way a user closes it while that box has the focus: no signal of the box reaches a handler
// once the window's destruction has begun (the sanitizer build would report the handler's
// access to the half-destroyed window; here a spy on the same signal sees it).
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "core/Fensterhilfen.h"
#include "core/frmMain.h"
#include "guests/dlgplatzmiete.h"
#include "journal/Journal.h"
#include "locking/DlgSchliessplan.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "waitinglist/Listenfenster.h"
#include "waitinglist/Warteliste3.h"
#include "waitinglist/warteliste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <map>
#include <optional>
#include <gtest/gtest.h>

using testing_support::Ereignisse;
using testing_support::Hafen;

namespace {

// Counts the emissions of the watched signals that come while their sender or a widget above
// it no longer reports the class it had when the watch began: its destruction has begun.
class Abbauspion {
 public:
  template <class Sender, class Signal>
  void beobachten(Sender* sender, Signal signal) {
    for (QObject* o = sender; o; o = o->parent()) klassen_.emplace(o, o->metaObject());
    QObject::connect(sender, signal, sender, [this, sender] {
      for (QObject* o = sender; o; o = o->parent())
        if (const auto k = klassen_.find(o); k != klassen_.end() && o->metaObject() != k->second) {
          ++imAbbau;
          return;
        }
    });
  }
  int imAbbau = 0;

 private:
  std::map<const QObject*, const QMetaObject*> klassen_;
};

// How the user closes the window.
enum class Weg { Schliessfeld, Knopf, Escape, Programmende };

const char* Name(Weg w) {
  switch (w) {
    case Weg::Schliessfeld: return "close box";
    case Weg::Knopf: return "its close button";
    case Weg::Escape: return "Escape";
    case Weg::Programmende: return "the main window unloading it";
  }
  return "";
}

// One window with its box: opened through the registry as a menu opens it; the box that has
// the focus; the spies on the signals its handlers are connected to; the close button by name.
struct Fall {
  const char* fenster;
  std::function<QWidget*()> oeffnen;
  std::function<QWidget*(QWidget*)> feld;
  std::function<void(Abbauspion&, QWidget* fenster, QWidget* feld)> spionieren;
  const char* knopf;
  std::vector<Weg> wege;
};

template <class T>
QWidget* Oeffnen(core::Einstieg<core::signatur::Fenster> e) {
  core::P().dienste.aufrufen(e);
  return T::Geladen() ? T::Instanz() : nullptr;
}

void FeldBeobachten(Abbauspion& s, QWidget*, QWidget* feld) {
  if (auto* t = qobject_cast<QLineEdit*>(feld)) s.beobachten(t, &QLineEdit::editingFinished);
  if (auto* g = qobject_cast<grid::FlexGrid*>(feld)) s.beobachten(g, &grid::FlexGrid::Validate);
}

std::vector<Fall> Faelle(int64_t platz) {
  const auto listenfeld = [](QWidget* w) -> QWidget* { return static_cast<waitinglist::Listenfenster*>(w)->teil(1).grid; };
  const std::vector<Weg> alle{Weg::Schliessfeld, Weg::Knopf, Weg::Escape, Weg::Programmende};
  const std::vector<Weg> ohneKnopf{Weg::Schliessfeld, Weg::Escape, Weg::Programmende};
  return {
      {"dlgplatzmiete",
       [platz] {
         core::P().dienste.aufrufen(core::einstieg::dlgplatzmiete, platz, false, nullptr);
         return guests::dlgplatzmiete::Instanz();
       },
       [](QWidget* w) -> QWidget* { return static_cast<guests::dlgplatzmiete*>(w)->Text8; }, FeldBeobachten, "",
       ohneKnopf},
      {"Journal Text16", [] { return Oeffnen<journal::Journal>(core::einstieg::Journal); },
       [](QWidget* w) -> QWidget* { return static_cast<journal::Journal*>(w)->Text16; }, FeldBeobachten, "OKButton",
       alle},
      {"Journal Text15", [] { return Oeffnen<journal::Journal>(core::einstieg::Journal); },
       [](QWidget* w) -> QWidget* { return static_cast<journal::Journal*>(w)->Text15; }, FeldBeobachten, "OKButton",
       alle},
      {"warteliste", [] { return Oeffnen<waitinglist::warteliste>(core::einstieg::warteliste); }, listenfeld,
       FeldBeobachten, "OKButton", alle},
      {"wartelisteT", [] { return Oeffnen<waitinglist::wartelisteT>(core::einstieg::wartelisteT); }, listenfeld,
       FeldBeobachten, "OKButton", alle},
      {"Warteliste3", [] { return Oeffnen<waitinglist::Warteliste3>(core::einstieg::Warteliste3); }, listenfeld,
       FeldBeobachten, "OKButton", alle},
      {"DlgSchliessplan", [] { return Oeffnen<locking::DlgSchliessplan>(core::einstieg::DlgSchliessplan); },
       [](QWidget* w) -> QWidget* { return static_cast<locking::DlgSchliessplan*>(w)->Cell1; },
       [](Abbauspion& s, QWidget* w, QWidget* feld) {
         FeldBeobachten(s, w, feld->focusProxy());  // the matrix's grid
         auto* d = static_cast<locking::DlgSchliessplan*>(w);
         for (grid::CellGrid* g : {d->Cell1, d->Cell2, d->Cell3}) s.beobachten(g, &grid::CellGrid::GotFocus);
       },
       "", ohneKnopf},
  };
}

void Schliessen(Weg weg, QWidget* fenster, const char* knopf) {
  switch (weg) {
    case Weg::Schliessfeld: {
      QCloseEvent e;  // the close box: the platform's close reaches the window's native window
      QApplication::sendEvent(fenster->windowHandle(), &e);
      break;
    }
    case Weg::Knopf: {
      auto* b = fenster->findChild<QPushButton*>(QString::fromUtf8(knopf));
      ASSERT_NE(b, nullptr) << knopf;
      testing_support::Klicken(*b);
      break;
    }
    case Weg::Escape: {
      QKeyEvent druck(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(QApplication::focusWidget(), &druck);
      QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      if (QApplication::focusWidget()) QApplication::sendEvent(QApplication::focusWidget(), &los);
      break;
    }
    case Weg::Programmende:
      core::FensterEntladen();
      break;
  }
}

TEST(Fensterabbau, KeinHandlerLaeuftAufEinemFensterDasGeschlossenWird) {
  Hafen h;
  const int64_t platz = h.VolleLiegeplaetze().frei;
  for (const Fall& f : Faelle(platz))
    for (Weg weg : f.wege) {
      SCOPED_TRACE(std::string(f.fenster) + ", " + Name(weg));
      QPointer<QWidget> fenster = f.oeffnen();
      ASSERT_TRUE(fenster);
      fenster->activateWindow();
      Ereignisse();
      QWidget* feld = f.feld(fenster);
      feld->setFocus();
      Ereignisse();
      ASSERT_TRUE(fenster->isActiveWindow());
      ASSERT_EQ(QApplication::focusWidget(), feld->focusProxy() ? feld->focusProxy() : feld);
      if (qobject_cast<QLineEdit*>(feld)) {  // the user types into the box
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(feld, &taste);
      }
      Abbauspion spion;
      f.spionieren(spion, fenster, feld);
      Schliessen(weg, fenster, f.knopf);
      Ereignisse();
      EXPECT_FALSE(fenster) << "the window is still there";
      EXPECT_EQ(spion.imAbbau, 0) << "a handler ran on the window being destroyed";
      core::FensterEntladen();
    }
}

// The plan windows go with the main window at the program's end, the focus on a plan: the next
// plan's map is never handed the focus by a main window on its way out.
TEST(Fensterabbau, DiePlaeneGehenMitDemHauptfenster) {
  std::optional<Hafen> h(std::in_place);
  h->haupt()->activateWindow();
  Ereignisse();
  map::MapControl* karte = h->plan(0)->Map1;
  karte->setFocus();
  Ereignisse();
  ASSERT_EQ(QApplication::focusWidget(), karte);
  Abbauspion spion;
  for (int i = 0; i < h->zustand.iPlanAnzahl; ++i) spion.beobachten(h->plan(i)->Map1, &map::MapControl::FokusErhalten);
  h.reset();  // the windows, then the main window with its plans, as at the program's end
  EXPECT_EQ(spion.imAbbau, 0) << "a handler ran on a plan window being destroyed";
}

}  // namespace
