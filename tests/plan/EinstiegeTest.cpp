// The registry of entry points: the program's wiring registers every declared name and nothing
// else; a name is registered once and called with its own signature only.
#include "app/Verdrahtung.h"
#include "core/model/Dienste.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/frmDocument.h"
#include "support/Hafen.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the set of names from core::alleNamen() against three users of it: the registry of a
// wired fixture, the "einstieg" property of the main window's actions, and the lists
// plan::KontextMenues returns. Menge turns the declared views into owned strings, so each check is
// a plain set lookup. The last test leaves the fixture aside and fills a core::Dienste of its own,
// because it registers, replaces and miscalls entries.
QSet<QString> Menge(std::span<const QStringView> namen) {
  QSet<QString> m;
  for (QStringView n : namen) m.insert(n.toString());
  return m;
}

TEST(Einstiege, DieVerdrahtungRegistriertGenauDieDeklariertenEintraege) {
  testing_support::Hafen h;  // wires the registry as the program does
  const QSet<QString> alle = Menge(core::alleNamen());
  // A set drops duplicates, so a name declared twice makes it smaller than the list it came from.
  EXPECT_EQ(alle.size(), static_cast<qsizetype>(core::alleNamen().size())) << "a name is declared twice";
  for (const QString& n : alle)
    EXPECT_TRUE(h.zustand.dienste.vorhanden(QStringView(n))) << n.toStdString() << " is declared but not registered";
  // The opposite direction: only both loops together show that the two sets are equal.
  for (const QString& n : h.zustand.dienste.namen())
    EXPECT_TRUE(alle.contains(n)) << n.toStdString() << " is registered but not declared";
}

TEST(Einstiege, MenueseintraegeUndKontextmenuesRufenNurDeklarierteNamen) {
  testing_support::Hafen h;
  const QSet<QString> alle = Menge(core::alleNamen());
  int mitEinstieg = 0;
  for (QAction* a : h.haupt()->findChildren<QAction*>()) {
    const QVariant e = a->property("einstieg");
    if (!e.isValid()) continue;
    ++mitEinstieg;
    EXPECT_TRUE(alle.contains(e.toString())) << a->objectName().toStdString();
    // Reads as an implication: an action whose entry is registered must be enabled, while one
    // without a registered entry may be either.
    EXPECT_EQ(a->isEnabled() || !h.zustand.dienste.vorhanden(QStringView(e.toString())), true);
  }
  // Without this the loop above would also pass if no action carried the property.
  EXPECT_GT(mitEinstieg, 0);
  for (const char* layer : {"TUER", "Liegeplatz", "Liegeplatz_PR", "PC", "Hilfslinien", "VIDEO", "TEXT", "Not defined", ""})
    for (int n : {0, 1, 2})
      for (int stufe : {0, 2})
        for (bool zyl : {false, true})
          for (const QString& menu : plan::KontextMenues(QString::fromUtf8(layer), n, stufe, zyl, !zyl))
            EXPECT_TRUE(alle.contains(menu)) << menu.toStdString();
}

TEST(Einstiege, EinNameWirdEinmalRegistriertUndMitSeinerSignaturGerufen) {
  core::Dienste d;
  d.registrieren(core::einstieg::dlgebene, [] {});
  EXPECT_THROW(d.registrieren(core::einstieg::dlgebene, [] {}), std::logic_error);
  int wert = 0;
  d.registrieren(core::einstieg::LayerModusSetzen, [&](int m) { wert = m; });
  EXPECT_TRUE(d.aufrufen(core::einstieg::LayerModusSetzen, 3));
  EXPECT_EQ(wert, 3);
  // the same name called by its text as an entry without arguments is a wiring fault
  EXPECT_THROW(d.aufrufen(core::einstieg::LayerModusSetzen.name), std::logic_error);
  // A declared name with no handler in this registry is no fault: aufrufen answers false and rufen
  // an empty optional, where a wrong signature throws.
  EXPECT_FALSE(d.aufrufen(core::einstieg::DlgRaumAnz));
  EXPECT_EQ(d.rufen(core::einstieg::SymbolGroesseLesen), std::nullopt);
  // ersetzen takes a name that is already registered, which registrieren refuses above; the 7
  // shows that the new handler ran.
  d.ersetzen(core::einstieg::dlgebene, [&] { wert = 7; });
  EXPECT_TRUE(d.aufrufen(core::einstieg::dlgebene));
  EXPECT_EQ(wert, 7);
}

}  // namespace
