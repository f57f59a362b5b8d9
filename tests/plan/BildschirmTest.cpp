// Every window fits a small screen: each window the registry of entry points opens (and the
// windows other windows open) is shown on the fixture harbour on an X server of 1366 x 768
// and of 1024 x 768 pixels, and its frame and every visible control are read against the
// screen's available area. A control counts as in reach where its window shows it or a scroll
// area of its window brings it into view; a date, amount or number box shows its value whole.
#include "berth/DlgRaumProperty.h"
#include "core/Fensterhilfen.h"
#include "core/frmMain.h"
#include "core/model/Dienste.h"
#include "core/model/Einstiege.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "journal/JournalBE.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/dlgkeybestellung.h"
#include "platform/ui/Bildschirm.h"
#include "support/Desktop.h"
#include "support/Feldblick.h"
#include "support/Fensteraufrufe.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "WeitereFenster.h"
#include "tenants/HafenDatum2.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::Hafen;

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

// A control the user works with: a named widget of the program's own (Qt's inner parts carry
// names of "qt_"), no frame that only holds others.
bool IstSteuerelement(const QWidget* w) {
  const QString n = w->objectName();
  if (n.isEmpty() || n.startsWith(u"qt_")) return false;
  const QMetaObject* art = w->metaObject();
  for (const QMetaObject* behaelter :
       {&QWidget::staticMetaObject, &QFrame::staticMetaObject, &QGroupBox::staticMetaObject,
        &QScrollArea::staticMetaObject, &QStackedWidget::staticMetaObject, &QTabWidget::staticMetaObject})
    if (art == behaelter) return false;
  return true;
}

// Lets the window system show the window (on a desktop its frame comes from the window manager).
void Gezeigt(QWidget* fenster) {
  for (int i = 0; i < 100 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
    testing_support::Ereignisse(5);
  testing_support::Ereignisse(20);
}

struct Pruefer {
  QStringList fehler;
  QStringList gelesen;

  // each window once, however many entries open it
  void Fenster(QWidget* fenster) {
    if (!fenster->isVisible() || gelesen.contains(Name(fenster))) return;
    Gezeigt(fenster);
    const QRect frei = fenster->screen()->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    gelesen << Name(fenster);
    const QString wo = QStringLiteral("%1 \"%2\" (%3 x %4 at %5, %6)")
                           .arg(Name(fenster), fenster->windowTitle())
                           .arg(rahmen.width())
                           .arg(rahmen.height())
                           .arg(rahmen.x())
                           .arg(rahmen.y());
    if (!frei.contains(rahmen))
      fehler << wo + QStringLiteral(": the window lies outside the screen's %1 x %2 at %3, %4")
                         .arg(frei.width())
                         .arg(frei.height())
                         .arg(frei.x())
                         .arg(frei.y());
    QStringList ausser;
    int gezaehlt = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(fenster) || w->window() != fenster || !IstSteuerelement(w)) continue;
      QRect imFenster;
      testing_support::Erreichbar(*w, w->rect(), &imFenster);
      if (imFenster.isEmpty()) continue;  // parked outside its window: never on screen
      ++gezaehlt;
      const QRect aufDemSchirm = imFenster.translated(fenster->geometry().topLeft());
      if (!frei.contains(aufDemSchirm)) ausser << Name(w);
    }
    if (!ausser.isEmpty())
      fehler << wo + QStringLiteral(": %1 of %2 controls out of reach: %3")
                         .arg(ausser.size())
                         .arg(gezaehlt)
                         .arg(ausser.join(QStringLiteral(", ")));
    if (const std::string cut = testing_support::AbgeschnitteneFelder(*fenster); !cut.empty())
      fehler << wo + QStringLiteral(":\n") + QString::fromStdString(cut);
    if (reiter) ReiterDurchgehen(fenster, wo);
  }

  // Each tab of the window's tab bars pressed in turn with the mouse, then the first again:
  // the window keeps its size whichever shows.
  bool reiter = false;
  void ReiterDurchgehen(QWidget* fenster, const QString& wo) {
    const QPointer<QWidget> f = fenster;
    const QSize groesse = fenster->size();
    for (QTabBar* tab : fenster->findChildren<QTabBar*>()) {
      const QPointer<QTabBar> t = tab;
      if (!t || !t->isVisible() || t->count() < 2 || t->window() != fenster) continue;
      const int erster = t->currentIndex();
      QList<int> folge;
      for (int i = 0; i < t->count(); ++i)
        if (i != erster) folge << i;
      folge << erster;
      for (int i : folge) {
        if (!f || !t || !t->isVisible()) return;  // a tab closed its window
        if (!t->isTabEnabled(i)) continue;
        testing_support::Klicken(*t, t->tabRect(i).center());
        testing_support::Ereignisse(10);
        if (f && f->isVisible() && f->size() != groesse)
          fehler << wo + QStringLiteral(": the tab \"%1\" makes the window %2 x %3")
                             .arg(t->tabText(i))
                             .arg(f->width())
                             .arg(f->height());
      }
    }
  }
};

std::vector<std::function<void()>> WeitereFenster() { return testing_support::WeitereFenster(); }

void JedesFensterLesen(bool reiter) {
  Hafen h;
  Pruefer pruefer;
  pruefer.reiter = reiter;
  testing_support::JedesFensterLesen(
      h, [&](QWidget* w) { pruefer.Fenster(w); }, WeitereFenster());
  EXPECT_GT(pruefer.gelesen.size(), 1);
  EXPECT_TRUE(pruefer.fehler.isEmpty()) << pruefer.fehler.size() << " windows do not fit:\n"
                                        << pruefer.fehler.join(u'\n').toStdString();
}

// On 1366 x 768 each window's tabs are pressed through as well: the windows the screen holds
// keep their size on each.
TEST(Bildschirm, JedesFensterPasstAufEinenBildschirmVon1366x768) {
  if (testing_support::AufDemDesktop({1366, 768})) JedesFensterLesen(true);
}

TEST(Bildschirm, JedesFensterPasstAufEinenBildschirmVon1024x768) {
  if (testing_support::AufDemDesktop({1024, 768})) JedesFensterLesen(false);
}

QWidget* Offen(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
  return nullptr;
}

template <class T = QWidget>
T* Element(QWidget* fenster, const char* name) {
  T* w = fenster->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The window's size after the user's action, against the size before.
#define GROESSE_BLEIBT(fenster, groesse, was) \
  EXPECT_EQ((fenster)->size(), (groesse))     \
      << (was) << ": the window is " << (fenster)->width() << " x " << (fenster)->height()

// The tariff settings, tab by tab ("Ansässige", "n. Ansässige", "Ansässige" again and the
// third), the berth sheet from the database with its power supply's box and minimised, the
// guest berth's letting with its searches' hits, and the
// berth sheet from the plan with its year list, its search hits and the temporary tenant's page:
// each keeps its size (back from minimised, the size it had). On a screen that holds them whole.
void GroessenBleiben() {
  Hafen h;
  testing_support::Ablehnen ablehnen;
  h.haupt()->show();
  const testing_support::Hafen::Datenblattplaetze plaetze = h.VolleLiegeplaetze();
  bool gelesen = false;
  {
    testing_support::ModalSchliessen waechter([&](QWidget* w) {
      if (gelesen || w->objectName() != u"Kostenangaben") return;
      gelesen = true;
      Gezeigt(w);
      const QSize groesse = w->size();
      auto* reiter = Element<QTabBar>(w, "TabStrip1");
      ASSERT_NE(reiter, nullptr);
      for (int i : {1, 0, 2, 0}) {
        testing_support::Klicken(*reiter, reiter->tabRect(i).center());
        testing_support::Ereignisse(20);
        EXPECT_EQ(reiter->currentIndex(), i);
        GROESSE_BLEIBT(w, groesse, reiter->tabText(i).toStdString());
        // the frame shown stands directly below the tabs, its rows at its top
        auto* rahmen = Element(w, i == 0 ? "Frame1" : i == 1 ? "Frame2" : "Frame3");
        EXPECT_TRUE(rahmen->isVisible());
        EXPECT_LE(rahmen->y() - (reiter->y() + reiter->height()), 12) << reiter->tabText(i).toStdString();
      }
    });
    h.zustand.dienste.aufrufen(core::einstieg::Kostenangaben);
  }
  EXPECT_TRUE(gelesen);

  // the sheet from the database: the power supply's box shown and hidden, the sheet minimised
  // and shown whole again
  gelesen = false;
  {
    testing_support::ModalSchliessen waechter([&](QWidget* w) {
      if (gelesen || w->objectName() != u"dlgLiegeplatzeigenschaft2") return;
      gelesen = true;
      Gezeigt(w);
      const QSize groesse = w->size();
      for (const char* n : {"Check1", "Check1", "Command7", "Command8"}) {
        QWidget* k = Element(w, n);
        ASSERT_NE(k, nullptr);
        testing_support::Klicken(*k);
        testing_support::Ereignisse(20);
        if (std::string_view(n) != "Command7") {
          GROESSE_BLEIBT(w, groesse, n);
        }
      }
    });
    h.zustand.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft2);
  }
  EXPECT_TRUE(gelesen);

  // the guest berth's letting: the hits of the name and of the plate search
  ASSERT_TRUE(h.zustand.dienste.aufrufen(core::einstieg::dlgplatzmiete, plaetze.jaNein, false,
                                         static_cast<QWidget*>(nullptr)));
  if (QWidget* miete = Offen("dlgplatzmiete")) {
    Gezeigt(miete);
    const QSize groesse = miete->size();
    for (const char* box : {"Text1", "Text6"}) {
      qobject_cast<QLineEdit*>(Element(miete, box))->setText(QStringLiteral("M"));
      testing_support::Ereignisse(20);
      GROESSE_BLEIBT(miete, groesse, std::string("the hits of ") + box);
    }
    EXPECT_TRUE(Element(miete, "Kennztabelle")->isVisible());
    miete->close();
  } else {
    ADD_FAILURE() << "dlgplatzmiete did not open";
  }

  // the sheet of a berth without an exemption, and of one with (it opens on the temporary
  // tenant's page): as large
  QSize ohne;
  for (const int64_t platz : {plaetze.jaNein, plaetze.textFlags}) {
    ASSERT_TRUE(h.zustand.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel, platz, false,
                                           static_cast<QWidget*>(nullptr)));
    QWidget* blatt = Offen("dlgLiegeplatzeigenschaft");
    ASSERT_NE(blatt, nullptr);
    Gezeigt(blatt);
    const QSize groesse = blatt->size();
    if (platz == plaetze.jaNein)
      ohne = groesse;
    else
      EXPECT_EQ(groesse, ohne) << "the sheet of a berth with an exemption";
    EXPECT_FALSE(ui::Eingerollt(blatt)) << "the screen holds the sheet";
    auto klicken = [&](const char* name, const char* was) {
      QWidget* w = Element(blatt, name);
      if (!w) return;
      testing_support::Klicken(*w);
      testing_support::Ereignisse(20);
      GROESSE_BLEIBT(blatt, groesse, was);
    };
    // the year list opens over the sheet beneath "Ablauf", a year pressed closes it
    klicken("Text57", "the year list");
    auto* jahre = Element<QListWidget>(blatt, "List2");
    ASSERT_NE(jahre, nullptr);
    EXPECT_TRUE(jahre->isVisible());
    auto* ablauf = Element(blatt, "Text57");
    EXPECT_EQ(jahre->mapTo(blatt, QPoint(0, 0)), ablauf->mapTo(blatt, QPoint(0, ablauf->height())));
    testing_support::Klicken(*jahre->viewport(), jahre->visualItemRect(jahre->item(3)).center());
    testing_support::Ereignisse(20);
    EXPECT_FALSE(jahre->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(ablauf)->text(), QStringLiteral("31.03.2010"));
    GROESSE_BLEIBT(blatt, groesse, "a year chosen");
    // the temporary tenant's page, the main tenant's and back
    if (platz == plaetze.jaNein) klicken("Command14", "\"Freistellung\"");
    klicken("Command3", "\"Zeige Hauptmieter\"");
    klicken("Command22", "\"Zurück\"");
    klicken("Command21", "\"Zeige Daten vom Hauptmieter\"");
    // the tenant search's hits, closed by a press elsewhere
    klicken("Text24", "the tenant search");
    EXPECT_TRUE(Element(blatt, "Grid1")->isVisible());
    klicken("Text3", "a press elsewhere");
    EXPECT_FALSE(Element(blatt, "Grid1")->isVisible());
    // the other addresses
    auto* adressen = Element<QTabBar>(blatt, "TabStrip1");
    for (int i : {1, 2, 0}) {
      testing_support::Klicken(*adressen, adressen->tabRect(i).center());
      testing_support::Ereignisse(20);
      GROESSE_BLEIBT(blatt, groesse, adressen->tabText(i).toStdString());
    }
    blatt->close();
    testing_support::Ereignisse(20);
  }
}

TEST(Bildschirm, FensterBehaltenIhreGroesse) {
  if (testing_support::AufDemDesktop({1920, 1200})) GroessenBleiben();
}

}  // namespace
