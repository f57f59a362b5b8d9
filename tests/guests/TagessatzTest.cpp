// The presets window: currencies and keys added and deleted at once (duplicates, the first
// in table order goes), the current setting written to satz.ini only by OK, and the rental
// dialog's key list refreshed.
#include "core/model/Programm.h"
#include "guests/Tagessatz.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gaestedaten.h"
#include "platform/grid/FlexGrid.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using namespace guests;

namespace {

class Voreinstellungen : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  static QStringList zeilen(const grid::FlexGrid* g) {
    QStringList l;
    for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, 0) + u'|' + g->TextMatrix(r, 1);
    return l;
  }
  QStringList satz() const { return SatzLesen(hafen.dirs.daten); }
};

}  // namespace

TEST_F(Voreinstellungen, WaehrungenUndAktuelleEinstellung) {
  ASSERT_TRUE(SatzSchreiben(hafen.dirs.daten, QStringLiteral("CHF"), QStringLiteral("12,50")));
  Tagessatz* w = Tagessatz::Vorholen();
  EXPECT_EQ(w->Label3->text(), QStringLiteral("CHF"));
  EXPECT_EQ(w->Label4->text(), QStringLiteral("12,50"));
  EXPECT_FALSE(w->Frame2->isHidden());
  EXPECT_TRUE(w->Frame4->isHidden());
  antworten.ok(QStringLiteral("keine Zeile markiert"));
  w->Command3->click();
  antworten.ok(QStringLiteral("keine Tarif angegeben!"));
  w->Text2->setText(QStringLiteral("EUR"));
  w->Command2->click();
  w->Text3->setText(QStringLiteral("10"));
  w->Command2->click();
  w->Command2->click();  // a second record of the same currency
  w->Text2->setText(QStringLiteral("USD"));
  w->Command2->click();
  EXPECT_EQ(zeilen(w->Tabelle1), (QStringList{QStringLiteral("EUR|10"), QStringLiteral("EUR|10"), QStringLiteral("USD|10")}));
  // the edited box decides what is deleted; one record a click
  w->Text2->setText(QStringLiteral("eur"));
  w->Command1->click();
  EXPECT_EQ(w->Tabelle1->Rows(), 4);
  w->Text2->setText(QStringLiteral("EUR"));
  w->Command1->click();
  EXPECT_EQ(zeilen(w->Tabelle1), (QStringList{QStringLiteral("EUR|10"), QStringLiteral("USD|10")}));
  // a row taken over and made current waits for OK
  Q_EMIT w->Tabelle1->Click(2, 0);
  EXPECT_EQ(w->Text2->text(), QStringLiteral("USD"));
  w->Command3->click();
  EXPECT_EQ(w->Label3->text(), QStringLiteral("USD"));
  EXPECT_EQ(satz(), (QStringList{QStringLiteral("CHF"), QStringLiteral("12,50")}));
  w->OKButton->click();
  EXPECT_EQ(satz(), (QStringList{QStringLiteral("USD"), QStringLiteral("10")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(Voreinstellungen, SchluesselErscheinenInDerVermietung) {
  ASSERT_TRUE(SatzSchreiben(hafen.dirs.daten, QStringLiteral("CHF"), QStringLiteral("12,50")));
  core::P().dienste.aufrufen(core::einstieg::dlgplatzmiete, 0, false, nullptr);
  Tagessatz* w = Tagessatz::Vorholen();
  w->TabStrip1_Click(2);
  EXPECT_TRUE(w->Frame2->isHidden());
  antworten.ok(QStringLiteral("keine Schlüsselnummer angegeben!"));
  w->Command5->click();
  w->Text4->setText(QStringLiteral("K 7"));
  w->Text5->setText(QStringLiteral("Steg A"));
  w->Command5->click();
  EXPECT_EQ(zeilen(w->Tabelle2), QStringList{QStringLiteral("K 7|Steg A")});
  w->OKButton->click();
  EXPECT_EQ(zeilen(dlgplatzmiete::Instanz()->keytabelle), QStringList{QStringLiteral("K 7|Steg A")});
  dlgplatzmiete::Entladen();
  // "Abbrechen" after an addition: the record stays, satz.ini as it was
  w = Tagessatz::Vorholen();
  w->Text4->setText(QStringLiteral("K 8"));
  w->Text5->setText(QStringLiteral("Steg B"));
  w->Command5->click();
  w->Text2->setText(QStringLiteral("EUR"));
  w->Text3->setText(QStringLiteral("9"));
  w->Command3->click();
  w->CancelButton->click();
  EXPECT_EQ(KatalogLesen(kSchluesseltabelle)->size(), 2);
  EXPECT_EQ(satz(), (QStringList{QStringLiteral("CHF"), QStringLiteral("12,50")}));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// The two pages take turns in one place: the window keeps its height.
TEST_F(Voreinstellungen, SeitenwechselLaesstDasFensterSoHochWieEsWar) {
  Tagessatz* w = Tagessatz::Vorholen();
  QApplication::processEvents();
  const int hoehe = w->height();
  for (int seite : {1, 0, 1, 0}) {
    testing_support::Klicken(*w->TabStrip1, w->TabStrip1->tabRect(seite).center());
    QApplication::processEvents();
    EXPECT_EQ(w->TabStrip1->currentIndex(), seite);
    EXPECT_EQ(w->height(), hoehe) << seite;
  }
}
