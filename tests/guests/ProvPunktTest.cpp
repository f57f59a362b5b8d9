// The provisional berth point: placing it (number, layer, saved plan, the rental opened for it),
// the refusals that place nothing, and its selection information in the status bar.
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "plan/PlanHelfer.h"
#include "plan/model/Planeinstellungen.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;
using namespace guests;

namespace {

// GoogleTest builds a new fixture object for each test, so every case starts with its own harbour
// and its own queue of scripted answers.
class ProvPunkt : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  // Places a point on plan 1 at (12.5, 7.0). The call itself passes only the plan, so the flag and
  // the click position have to be in P() beforehand.
  void setzen() {
    auto& p = core::P();
    p.bProvPunktSetzen = true;
    p.vKlickX = 12.5;
    p.vKlickY = 7.0;
    p.dienste.aufrufen(core::einstieg::ProvPunktSymbolSetzen, hafen.plan(1));
  }
  QString panel(int n) const { return hafen.haupt()->sbStatusBar->Text(n); }
};

}  // namespace

TEST_F(ProvPunkt, SetzenReserviertDieNummerUndOeffnetDieVermietung) {
  ASSERT_TRUE(plan::PlaIniSchreiben(hafen.dirs.daten, {QStringLiteral("14"), 255}));
  Gastbeleg b;
  b.anreise = b.abreise = QDate(2026, 7, 1);
  // Without a given number the next free one is assigned: this receipt takes 1, which leaves 2 for
  // the point placed below.
  ASSERT_EQ(VermietungSpeichern({b, std::nullopt, 0}, QDate(2026, 7, 1)), 1);
  QString hafenName, platz;
  // Starts as false and is set only inside the dialog callback, so the later check also fails if
  // the dialog never opens.
  bool gespeichert = false;
  // Registered before setzen(), because the dialog opens during that call. The callback copies
  // what it needs into the outer locals and then rejects the dialog to end it.
  WennModal<dlgplatzmiete>([&](dlgplatzmiete* d) {
    hafenName = d->Combo4->currentText();
    platz = d->Combo3->currentText();
    QFile f(hafen.zeichnungsdatei(1));
    gespeichert = f.open(QIODevice::ReadOnly) && f.readAll().contains("\"2\"");  // saved before it opens
    d->reject();
  });
  setzen();
  auto& p = core::P();
  EXPECT_EQ(hafenName, QStringLiteral("Hafen Süd"));
  EXPECT_EQ(platz, kProvisorisch);
  EXPECT_TRUE(gespeichert);
  EXPECT_FALSE(p.bProvPunktSetzen);
  EXPECT_TRUE(p.bProvLiegeplatz);
  EXPECT_EQ(p.vBelegNrNeu.toLongLong(), 2);
  const map::MapObject o = hafen.objekt(1, QStringLiteral("2"));
  ASSERT_TRUE(o.gueltig());
  EXPECT_EQ(o.hLayer(), plan::LayerHandle(hafen.plan(1)->Map1, QStringLiteral("Liegeplatz_PR")));
  // the number is taken: the next receipt gets the one after it
  EXPECT_EQ(VermietungSpeichern({b, std::nullopt, 0}, QDate(2026, 7, 1)), 3);
}

TEST_F(ProvPunkt, OhnePlaIniKeinPunkt) {
  QFile::remove(hafen.dirs.daten + QStringLiteral("/pla.ini"));
  // Queued before the call that triggers the message; allUsed() at the end proves that it really
  // appeared.
  antworten.ok(QStringLiteral("pla.ini"));
  setzen();
  EXPECT_FALSE(core::P().bProvPunktSetzen);
  EXPECT_FALSE(core::P().bProvLiegeplatz);
  // 1 is the number a first point would get here, as no receipt has been saved in this test.
  EXPECT_FALSE(hafen.objekt(1, QStringLiteral("1")).gueltig());
  EXPECT_FALSE(dlgplatzmiete::Geladen());
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(ProvPunkt, SelektionsInfoZeigtGastUndAbreise) {
  Gastbeleg b;
  b[gast::Vorname] = QStringLiteral("Anna");
  b[gast::Nachname] = QStringLiteral("Alt");
  b.anreise = QDate(2026, 7, 1);
  b.abreise = QDate(2026, 7, 3);
  ASSERT_TRUE(VermietungSpeichern({b, 5001, 0}, QDate(2026, 7, 1)));
  b[gast::Vorname] = QStringLiteral("Hans");
  b[gast::Nachname] = QStringLiteral("Muster");
  b.abreise = QDate(2026, 7, 9);
  // There is no WHERE clause, so every row present gets receipt 4000. It must run before the
  // second save, or the row for Hans would be renumbered too.
  GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET Beleg = 4000"));
  ASSERT_TRUE(VermietungSpeichern({b, 5001, 0}, QDate(2026, 7, 1)));

  struct Fall {
    const char* nummer;
    const char* gast;
    const char* abreise;
  };
  const Fall faelle[] = {
      {"5001", "Gast: Hans Muster", "Belegt bis zum 09.07.2026"},  // the last receipt of the point
      {"777", "Gast: ", "Belegt bis zum "},                        // no receipt
  };
  auto& p = core::P();
  // The order matters: 777 runs after 5001, so its bare labels also show that the guest and date
  // of the previous selection are cleared.
  for (const Fall& f : faelle) {
    p.vPrimaryID = QString::fromLatin1(f.nummer);
    p.dienste.aufrufen(core::einstieg::SelektionsInfo_Liegeplatz_PR, hafen.plan(0));
    EXPECT_EQ(panel(2), QStringLiteral("Provisorischer Liegeplatz"));
    EXPECT_EQ(panel(3), QStringLiteral("Beleg NR: ") + QString::fromLatin1(f.nummer));
    EXPECT_EQ(panel(4), QString::fromUtf8(f.gast));
    EXPECT_EQ(panel(5), QString::fromUtf8(f.abreise));
    // The selected number is taken over even for 777, which has no receipt.
    EXPECT_EQ(p.vBelegNrAuswahl.toString(), QString::fromLatin1(f.nummer));
  }
}
