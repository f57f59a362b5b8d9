// The presets window: currencies and keys added and deleted at once (the clicked row, as the
// list showed it), the current setting written to satz.ini only by OK, and the rental dialog's
// key list refreshed.
#include "core/model/Programm.h"
#include "guests/Tagessatz.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "platform/grid/FlexGrid.h"
#include "support/Arbeitsplatz.h"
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
  // the clicked row is deleted, whatever the boxes hold; with none clicked since the fill, none
  antworten.ok(QStringLiteral("keine Zeile markiert"));
  w->Command1->click();
  EXPECT_EQ(w->Tabelle1->Rows(), 4);
  QApplication::processEvents();
  testing_support::ZelleKlicken(*w->Tabelle1, 2, 1);
  w->Text2->setText(QStringLiteral("USD"));
  w->Command1->click();
  EXPECT_EQ(zeilen(w->Tabelle1), (QStringList{QStringLiteral("EUR|10"), QStringLiteral("USD|10")}));
  // a row taken over and made current waits for OK
  testing_support::ZelleKlicken(*w->Tabelle1, 2, 1);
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

// A delete acts on the clicked row as the list showed it. Another workstation changes it (the
// tariff, the key's name), or deletes it, after the list showed it and before the press:
// nothing is deleted, the twin of the same name neither, the message names the row and what
// changed, and the list shows what is stored; the next click and press delete that row only.
TEST_F(Voreinstellungen, LoeschenNurWieDieListeDieZeileZeigte) {
  testing_support::AndererArbeitsplatz anderer(GaesteOeffnen().path());
  const struct {
    const char* fall;
    bool waehrung;
    const char* wert1;
    const char* wert2;
    const char* sql;       // on the second row
    const char* meldung;   // its part of the refusal
    const char* titel;
    QStringList danach;    // the list filled anew
  } faelle[] = {
      {"Tarif geändert", true, "EUR", "10", "UPDATE \"Währung\" SET Tagessatz = '12' WHERE ID = ?", "(Währung EUR: Tagessatz); er wurde nicht gelöscht.",
       "Datensatz geändert", {QStringLiteral("EUR|10"), QStringLiteral("EUR|12")}},
      {"Tarif gelöscht", true, "EUR", "10", "DELETE FROM \"Währung\" WHERE ID = ?", "Währung EUR", "Datensatz gelöscht",
       {QStringLiteral("EUR|10")}},
      {"Schlüssel umbenannt", false, "K 7", "Steg A", "UPDATE \"Schlüsselnr\" SET Bezeichnung = 'Steg C' WHERE ID = ?",
       "(Schlüssel K 7: Bezeichnung); er wurde nicht gelöscht.", "Datensatz geändert",
       {QStringLiteral("K 7|Steg A"), QStringLiteral("K 7|Steg C")}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QString tabelle = f.waehrung ? kWaehrungstabelle : kSchluesseltabelle;
    GaesteOeffnen().Execute(QStringLiteral("DELETE FROM %1").arg(db::Bezeichner(tabelle)));
    // twins of one name: only the ID tells them apart
    for (int i = 0; i < 2; ++i)
      ASSERT_TRUE(KatalogHinzufuegen(tabelle, QString::fromUtf8(f.wert1), QString::fromUtf8(f.wert2)));
    const QList<Katalogeintrag> vorher = *KatalogLesen(tabelle);
    Tagessatz* w = Tagessatz::Vorholen();
    w->TabStrip1_Click(f.waehrung ? 1 : 2);
    grid::FlexGrid* liste = f.waehrung ? w->Tabelle1 : w->Tabelle2;
    QPushButton* loeschen = f.waehrung ? w->Command1 : w->Command4;
    QApplication::processEvents();
    testing_support::ZelleKlicken(*liste, 2, 0);
    anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(qlonglong(vorher.at(1).id))});
    antworten.ok(QString::fromUtf8(f.meldung));
    testing_support::Klicken(*loeschen);
    EXPECT_EQ(antworten.asked().back().title, QString::fromUtf8(f.titel));
    EXPECT_EQ(KatalogLesen(tabelle)->first().id, vorher.at(0).id) << "the twin deleted";
    EXPECT_EQ(zeilen(liste), f.danach);

    // nothing is marked in the list shown anew; the row clicked then goes, and only it
    antworten.ok(QStringLiteral("keine Zeile markiert"));
    testing_support::Klicken(*loeschen);
    testing_support::ZelleKlicken(*liste, f.danach.size(), 0);
    testing_support::Klicken(*loeschen);
    EXPECT_EQ(zeilen(liste), f.danach.mid(0, f.danach.size() - 1));
    EXPECT_EQ(KatalogLesen(tabelle)->size(), f.danach.size() - 1);
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    Tagessatz::Entladen();
  }
}
