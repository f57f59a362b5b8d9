// Every box that shows a date, an amount or a number shows its widest value whole: each window
// is opened on the fixture harbour, its boxes are given their widest values ("31.12.2026", an
// amount of seven places "1234567,50"), and every value box the window shows is read against
// its room, at the size the window opens with and at the smallest it can be made. The berth
// data sheet is read on both its pages and keeps its width when they change. Each test runs
// offscreen and once more under xvfb-run with the xcb platform.
#include "core/frmMain.h"
#include "core/model/Dienste.h"
#include "core/model/Einstiege.h"
#include "berth/DlgRaumProperty.h"
#include "core/Fensterhilfen.h"
#include "fees/Gebuehrenberechnung.h"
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
#include "tenants/HafenDatum2.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::Hafen;

constexpr const char* kDatum = "31.12.2026";
constexpr const char* kBetrag = "1234567,50";

// A check offscreen, and once more under xvfb-run with the xcb platform.
#define ZWEIMAL(name, ablauf)                         \
  TEST(Wertfelder, name) { ablauf(); }                \
  TEST(Wertfelder, name##AufDemDesktop) {             \
    if (testing_support::AufDemDesktop()) ablauf();   \
  }

struct Feld {
  const char* name;
  const char* wert;
};

// The window shows each value as given; no handler of the box runs (a search or a sum would
// change what is read).
void Fuellen(QWidget& fenster, const std::vector<Feld>& felder, QStringList& fehler) {
  for (const Feld& f : felder) {
    auto* w = fenster.findChild<QWidget*>(QString::fromLatin1(f.name));
    if (!w || !w->isVisibleTo(&fenster)) {
      fehler << QStringLiteral("%1: %2 is not shown").arg(fenster.objectName(), QString::fromLatin1(f.name));
      continue;
    }
    const QSignalBlocker still(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::fromUtf8(f.wert));
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString::fromUtf8(f.wert));
  }
}

// Resizes the window and lets the window system answer (on a desktop the new size comes back
// from the X server).
void Groesse(QWidget& fenster, QSize ziel) {
  ziel = ziel.expandedTo(fenster.minimumSize()).boundedTo(fenster.maximumSize());
  fenster.resize(ziel);
  for (int i = 0; i < 200 && fenster.size() != ziel; ++i) testing_support::Ereignisse(5);
  testing_support::Ereignisse(5);
}

// Every value box of the window (and the boxes filled) read at its size and at the smallest its
// layout lets it take.
void Lesen(QWidget& fenster, const QString& wo, QStringList& fehler, const std::vector<Feld>& felder = {}) {
  QStringList gefuellt;
  for (const Feld& f : felder) gefuellt << QString::fromLatin1(f.name);
  testing_support::Ereignisse(5);
  if (const std::string cut = testing_support::AbgeschnitteneFelder(fenster, gefuellt); !cut.empty())
    fehler << wo + QStringLiteral(" at %1 px:\n").arg(fenster.width()) + QString::fromStdString(cut);
  // a window that places its controls itself, or one whose content scrolls (the screen is
  // smaller than it: the content keeps its size), is not made smaller than its content
  if (!fenster.layout() || ui::Eingerollt(&fenster)) return;
  const QSize vorher = fenster.size();
  Groesse(fenster, fenster.minimumSizeHint());
  if (const std::string cut = testing_support::AbgeschnitteneFelder(fenster, gefuellt); !cut.empty())
    fehler << wo + QStringLiteral(" at its smallest, %1 px:\n").arg(fenster.width()) + QString::fromStdString(cut);
  Groesse(fenster, vorher);
}

QWidget* Offen(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
  return nullptr;
}

struct Fall {
  const char* fenster;                           // its objectName
  std::function<void(const core::Dienste&, int64_t platz)> oeffnen;  // as the program opens it
  std::vector<Feld> felder;
  std::function<void(QWidget&)> zuvor = {};  // what the user does before the boxes show
};

// Opened through the registry of entry points.
template <class E>
std::function<void(const core::Dienste&, int64_t)> Eintrag(E e) {
  return [e](const core::Dienste& d, int64_t) { EXPECT_TRUE(d.aufrufen(e)) << e.name.toString().toStdString(); };
}

std::vector<Fall> Faelle() {
  namespace e = core::einstieg;
  std::vector<Fall> f;
  f.push_back({"schlüsselfrage", Eintrag(e::schluesselfrage),
               {{"Text1", kDatum}, {"Text2", kDatum}, {"Text3", kDatum}, {"Text4", kDatum}}});
  f.push_back({"PlatzTimer1", Eintrag(e::PlatzTimer1), {{"Text7", kDatum}}});
  f.push_back({"dlgplatzmiete",
               [](const core::Dienste& d, int64_t platz) {
                 d.aufrufen(e::dlgplatzmiete, platz, false, static_cast<QWidget*>(nullptr));
               },
               {{"Text7", kDatum}, {"Text14", kDatum}, {"Text13", kDatum}, {"Text12", "365"}, {"Text8", kBetrag},
                {"Text19", "12345"}}});
  f.push_back({"ValmVorgaben", Eintrag(e::ValmVorgaben),
               {{"Text1", kBetrag}, {"Text2", kBetrag}, {"Text3", kBetrag}, {"Text4", kBetrag}}});
  f.push_back({"TarifMelvo", Eintrag(e::TarifMelvo),
               {{"Text1", kBetrag}, {"Text6", kBetrag}, {"Text7", "100,00"}, {"Text9", kBetrag}, {"Text10", "100,00"}}});
  f.push_back({"TarifMelvo2", Eintrag(e::TarifMelvo2),
               {{"Text1", kBetrag}, {"Text7", "100,00"}, {"Text18", kBetrag}, {"Text19", "100,00"}}});
  f.push_back({"Tarifrechner", Eintrag(e::Tarifrechner),
               {{"Text12", "1234,50"}, {"Text14", "1234,50"}, {"Text19", "1234,50"}, {"Text21", "1234,50"},
                {"Text22", kBetrag}, {"Text23", kBetrag}, {"Text47", kBetrag}, {"Text27", kBetrag}, {"Text28", kBetrag}}});
  f.push_back({"Kostenangaben", Eintrag(e::Kostenangaben), {{"Text1", kBetrag}, {"Text12", kBetrag}, {"Text21", kBetrag}}});
  f.push_back({"Gebührenberechnung", Eintrag(e::Gebuehrenberechnung),
               {{"Text1", kBetrag}, {"Text6", kBetrag}, {"Text10", kBetrag}},
               [](QWidget& w) { static_cast<fees::Gebuehrenberechnung&>(w).SummenZeigen(true); }});
  f.push_back({"Artikel_m", Eintrag(e::Artikel_m), {{"Text2", kBetrag}, {"Text8", kBetrag}}});
  f.push_back({"DlgKeyDef", Eintrag(e::DlgKeyDef), {{"Combo2", "100"}}});
  f.push_back({"dlgsymboleinstellung", Eintrag(e::dlgsymboleinstellung), {{"Text1", "100"}, {"Text4", "100"}}});
  f.push_back({"DlgRaumAnz", Eintrag(e::DlgRaumAnz),
               {{"Combo3", "20,50"}, {"Combo4", "20,50"}, {"Combo5", "20,50"}},
               [](QWidget& w) {
                 // "SUCHE >>", then the tab of the berth measures
                 testing_support::Klicken(*w.findChild<QPushButton*>(QStringLiteral("Command1")));
                 w.findChild<QTabBar*>()->setCurrentIndex(1);
               }});
  f.push_back({"DlgHistory", Eintrag(e::mousemenu_hist),
               {{"Text1", "28. Sep. 2026   23:59 Uhr"}, {"Text4", "31. Dez. 2026   23:59 Uhr"}}});
  // windows that other windows open: the berth's master data, a journal entry, the yearly fee
  // settings, the date picker, the key order
  f.push_back({"DlgRaumProperty", [](const core::Dienste&, int64_t) { berth::DlgRaumProperty::Instanz()->show(); },
               {{"Combo2", "100001"}, {"Combo3", "12,50"}, {"Text1", "12,50"}, {"Combo5", "12,50"}}});
  f.push_back({"JournalBE", [](const core::Dienste&, int64_t) { journal::JournalBE::Instanz()->show(); },
               {{"Text16", kBetrag}, {"Text25", kBetrag}, {"Text26", kBetrag}, {"Text35", kBetrag}, {"Text36", kBetrag},
                {"Text45", kBetrag}}});
  // the key issue: the due time in the longest month
  f.push_back({"DlgKeyZuweisung", [](const core::Dienste&, int64_t) { locking::DlgKeyZuweisung::Instanz()->show(); },
               {{"txtProtocol", "Rückgabe-Termin: 31. Dezember 2026  23:59 Uhr"}}});
  f.push_back({"dlgabrechnungvoreinstellung",
               [](const core::Dienste&, int64_t) { core::FensterZeigen(fees::dlgabrechnungvoreinstellung::Instanz()); },
               {{"Text1", kBetrag}, {"Text2", "100,00"}, {"Text17", kBetrag}, {"Text18", "12345"}}});
  f.push_back({"HafenDatum2",
               [](const core::Dienste&, int64_t) { tenants::HafenDatum2::Oeffnen(QString(), QStringLiteral("Datum")); },
               {{"Text1", kDatum}}});
  f.push_back({"dlgkeybestellung", [](const core::Dienste&, int64_t) { locking::dlgkeybestellung::Zeigen(1); },
               {{"Text11", kDatum}}});
  return f;
}

void FensterLesen() {
  Hafen h;
  testing_support::Ablehnen ablehnen;
  h.haupt()->show();
  h.auswaehlen(0, {QStringLiteral("100001")});
  const int64_t platz = h.VolleLiegeplaetze().jaNein;
  QStringList fehler;
  for (const Fall& f : Faelle()) {
    bool gelesen = false;
    auto lesen = [&](QWidget* w) {
      if (gelesen || w->objectName() != QString::fromUtf8(f.fenster)) return;
      gelesen = true;
      if (f.zuvor) f.zuvor(*w);
      Fuellen(*w, f.felder, fehler);
      Lesen(*w, QString::fromUtf8(f.fenster), fehler, f.felder);
    };
    {
      // a modal window is read while it shows, then closed (it blocks the call)
      testing_support::ModalSchliessen waechter(lesen);
      f.oeffnen(h.zustand.dienste, platz);
      // the guard closes a modal window, and a window unloaded on close deletes itself then
      const QPointer<QWidget> w = Offen(f.fenster);
      if (w && !w->isModal()) lesen(w);
      // a modal window shown without blocking is read as the guard finds it
      for (int i = 0; i < 100 && !gelesen && w && w->isModal(); ++i) testing_support::Ereignisse(10);
    }
    EXPECT_TRUE(gelesen) << f.fenster << " did not open";
    testing_support::AndereFensterSchliessen(h.haupt());
  }
  EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QStringLiteral("\n")).toStdString();
}

ZWEIMAL(JedesFensterZeigtSeineWerteGanz, FensterLesen)

// The sheet from the plan: the tenant's page, then the temporary tenant's ("Freistellung"),
// and back; every date and amount whole on each, the sheet as wide on each.
void DatenblattLesen() {
  Hafen h;
  testing_support::Ablehnen ablehnen;
  h.haupt()->show();
  const int64_t platz = h.VolleLiegeplaetze().jaNein;
  ASSERT_TRUE(h.zustand.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel, platz, false,
                                         static_cast<QWidget*>(nullptr)));
  QWidget* blatt = Offen("dlgLiegeplatzeigenschaft");
  ASSERT_NE(blatt, nullptr);
  testing_support::Ereignisse(10);
  const int breite = blatt->width();
  const int kleinste = blatt->minimumSizeHint().width();
  QStringList fehler;
  const std::vector<Feld> seite1 = {{"Text42", kDatum}, {"Text66", kDatum}, {"Text57", kDatum}, {"Text30", kDatum},
                                    {"Text64", kBetrag}, {"Text17", kBetrag}, {"Text10", "9300 von 9300"}};
  Fuellen(*blatt, seite1, fehler);
  Lesen(*blatt, QStringLiteral("the tenant's page"), fehler);

  // the page a button shows, its boxes filled and read, the sheet's width kept
  auto seite = [&](const char* knopf, const char* rahmen, const std::vector<Feld>& felder, const QString& wo) {
    auto* k = blatt->findChild<QPushButton*>(QString::fromLatin1(knopf));
    ASSERT_NE(k, nullptr) << knopf;
    testing_support::Klicken(*k);
    testing_support::Ereignisse(10);
    EXPECT_TRUE(blatt->findChild<QWidget*>(QString::fromLatin1(rahmen))->isVisible()) << wo.toStdString();
    EXPECT_EQ(blatt->width(), breite) << wo.toStdString() << " changes the sheet's width";
    EXPECT_EQ(blatt->minimumSizeHint().width(), kleinste) << wo.toStdString();
    Fuellen(*blatt, felder, fehler);
    Lesen(*blatt, wo, fehler);
  };
  seite("Command14", "Frame9", {{"Text77", kDatum}, {"Text67", kDatum}, {"Text75", kDatum}},
        QStringLiteral("the temporary tenant's page"));
  seite("Command21", "Frame2", {}, QStringLiteral("the tenant's page again"));
  EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QStringLiteral("\n")).toStdString();
}

ZWEIMAL(DatenblattZeigtSeineDatenGanzAufBeidenSeiten, DatenblattLesen)

// The sheet from the database, with its details and minimised.
void DatenbankblattLesen() {
  Hafen h;
  testing_support::Ablehnen ablehnen;
  h.haupt()->show();
  QStringList fehler;
  bool gelesen = false;
  {
    testing_support::ModalSchliessen waechter([&](QWidget* blatt) {
      if (gelesen || blatt->objectName() != u"dlgLiegeplatzeigenschaft2") return;
      gelesen = true;
      Fuellen(*blatt, {{"Text13", kDatum}, {"Text18", kBetrag}, {"Text10", "Pos. 9300 von 9300 Datensätzen"}}, fehler);
      Lesen(*blatt, QStringLiteral("the sheet with its details"), fehler);
      testing_support::Klicken(*blatt->findChild<QPushButton*>(QStringLiteral("Command7")));
      Lesen(*blatt, QStringLiteral("the sheet minimised"), fehler);
    });
    h.zustand.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft2);
  }
  EXPECT_TRUE(gelesen);
  EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QStringLiteral("\n")).toStdString();
}

ZWEIMAL(DatenbankblattZeigtSeineWerteGanz, DatenbankblattLesen)

}  // namespace
