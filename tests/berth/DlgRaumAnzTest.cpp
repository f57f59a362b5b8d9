// The berth list window on the fixture harbour: load, refill sources and plan selection, row
// click and sort, query searches, "Zeige auf Plan", the combined and dimension filter, prints.
#include "berth/DlgRaumAnz.h"
#include "berth/model/Liegeplatzsuche.h"

#include "core/DlgRVPrint.h"
#include "core/Einstellungsdialoge.h"
#include "core/Fensterhilfen.h"
#include "core/Listenhilfen.h"
#include "core/frmMain.h"
#include "core/model/Einstiege.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "support/Desktop.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using berth::DlgRaumAnz;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

QString S(const char* s) { return QString::fromUtf8(s); }

QStringList Spalte(const grid::FlexGrid* g, int c) {
  QStringList l;
  for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, c);
  return l;
}

QStringList Rote(const grid::FlexGrid* g) {
  QStringList l;
  for (int r = 1; r < g->Rows(); ++r)
    if (core::ZeileMarkiert(g, r)) l << g->TextMatrix(r, 2);
  return l;
}

QStringList Ausgewaehlt(const Hafen& h, int i) {
  QStringList l;
  for (map::MapObject o : h.plan(i)->Map1->Objects())
    if (o.IsSelected()) l << o.PrimaryID();
  return l;
}

void Sql(Hafen& h, const char* sql) { h.zustand.dbMarina.Execute(S(sql)); }

// The wide window: 7350 twips, or where a font widens the search frames, as far as they reach
// and its edge beyond them.
int Breit(const DlgRaumAnz* w) {
  return std::max(core::Pixel(7350), w->Platzdaten->geometry().right() + 1 + core::Pixel(255));
}

class RaumAnz : public ::testing::Test {
 protected:
  void SetUp() override {
    Sql(h, "UPDATE Liegeplatz SET Zone = CASE RNummer WHEN 100001 THEN '10' WHEN 100002 THEN '9' "
           "WHEN 100003 THEN '10' WHEN 100101 THEN 'B' ELSE NULL END");
    Sql(h, "UPDATE Liegeplatz SET BootsType = CASE WHEN RNummer IN (100001, 100003) THEN 'Jolle' "
           "WHEN RNummer = 100002 THEN 'Kielboot' END, Kennzeichen = CASE WHEN RNummer IN (100001, 100101) "
           "THEN 'BE 1' END");
    Sql(h, "UPDATE Liegeplatz SET PlatzArt = CASE RNummer WHEN 100001 THEN '1' WHEN 100002 THEN 'P' ELSE '0' END");
    Sql(h, "UPDATE Liegeplatz SET PlatzBreite = CASE RNummer WHEN 100001 THEN '3,5' WHEN 100002 THEN '2,5' "
           "WHEN 100101 THEN '3,50' END");
    h.zustand.dbMarina.Execute(S("INSERT INTO kennzahlen (Hafenbezeichnung) VALUES (?)"), {db::Value(S("Steg A"))});
    w = DlgRaumAnz::Zeigen();
  }
  Hafen h;
  DlgRaumAnz* w = nullptr;
};

TEST_F(RaumAnz, Laden) {
  const QByteArray vorher = h.zustand.rsLiegeplatz.Bookmark();
  EXPECT_EQ(w->BreiteTwips(), 3240);
  EXPECT_EQ(w->HoeheTwips(), 4950);
  EXPECT_EQ(w->windowTitle(), S("Liegeplätze anzeigen                           > Abfragefunktionen:"));
  EXPECT_EQ(w->sSuchart, S("1"));
  EXPECT_TRUE(h.zustand.bRaumAnzOffen);
  auto eintraege = [](QComboBox* b) {
    QStringList l;
    for (int i = 0; i < b->count(); ++i) l << b->itemText(i);
    return l;
  };
  EXPECT_EQ(eintraege(w->Combo16), (QStringList{S("9"), S("10"), S("B")}));
  EXPECT_EQ(eintraege(w->Combo7), (QStringList{S("Jolle"), S("Kielboot")}));
  EXPECT_EQ(eintraege(w->Combo14).count(S("BE 1")), 2);
  EXPECT_EQ(eintraege(w->Combo15), eintraege(w->Combo14));
  EXPECT_EQ(eintraege(w->Combo10), QStringList{S("Steg A")});
  EXPECT_EQ(eintraege(w->Combo17), (QStringList{S("Wasserliegeplatz"), S("Trockenliegeplatz")}));
  EXPECT_EQ(eintraege(w->Combo13).size(), 5);
  EXPECT_EQ(eintraege(w->Combo6).size(), 7);
  EXPECT_EQ(eintraege(w->Combo4).size(), 102);
  EXPECT_TRUE(w->Combo16->currentText().isEmpty());
  EXPECT_TRUE(w->Command1->isVisibleTo(w));
  // the list: the berths of the current plan (the last one), widths 40 % and 50 %
  EXPECT_EQ(Spalte(w->Grid1, 2), (QStringList{S("100101"), S("100102"), S("100103")}));
  EXPECT_EQ(w->Grid1->ColWidth(0), 1158);
  EXPECT_EQ(w->Grid1->ColWidth(1), 1448);
  EXPECT_EQ(h.zustand.rsLiegeplatz.Bookmark(), vorher);
  w->close();
  EXPECT_FALSE(h.zustand.bRaumAnzOffen);
}

// The progress bar lies within the window, empty or not, in the narrow window and the wide one.
TEST_F(RaumAnz, FortschrittsbalkenImFenster) {
  const auto imFenster = [this] {
    QCoreApplication::processEvents();
    return w->rect().contains(w->ProgressBar1->geometry());
  };
  EXPECT_EQ(w->BreiteTwips(), 3240);
  EXPECT_FALSE(w->ProgressBar1->isHidden());
  EXPECT_TRUE(imFenster()) << w->width() << " " << w->ProgressBar1->geometry().right();
  w->Command1->click();  // "SUCHE >>": the wide window
  EXPECT_EQ(w->width(), Breit(w));
  EXPECT_TRUE(imFenster());
  // as wide as it was laid out: it ends with the buttons below the frames, also where a font
  // widens them
  EXPECT_EQ(w->ProgressBar1->geometry().right(), w->Command2->geometry().right());
  w->Command2->click();  // "<< Ausblenden"
  EXPECT_EQ(w->BreiteTwips(), 3240);
  EXPECT_TRUE(imFenster());
  w->close();
}

// The measure rows of "Platzdaten" stand whole in their frame, each box clear of the next and of
// its label, and the wide window shows the whole frame.
TEST_F(RaumAnz, MasszeilenStehenGanzImRahmen) {
  w->Command1->click();
  w->TabStrip1->setCurrentIndex(1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->Platzdaten->isVisible());
  const QRect rahmen = w->Platzdaten->rect();
  const QList<QLabel*> texte = w->Platzdaten->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  const std::pair<QComboBox*, QComboBox*> zeilen[] = {{w->Combo11, w->Combo3}, {w->Combo12, w->Combo4}, {w->Combo13, w->Combo5}};
  for (const auto& [op, wert] : zeilen) {
    const QLabel* text = nullptr;
    for (const QLabel* l : texte)
      if (l->geometry().top() >= op->geometry().top() && l->geometry().top() < op->geometry().bottom()) text = l;
    ASSERT_NE(text, nullptr) << wert->objectName().toStdString();
    EXPECT_LT(op->geometry().right(), wert->geometry().left()) << wert->objectName().toStdString();
    EXPECT_LT(wert->geometry().right(), text->geometry().left()) << wert->objectName().toStdString();
    EXPECT_GE(text->width(), text->sizeHint().width()) << text->text().toStdString();
    EXPECT_TRUE(rahmen.contains(text->geometry())) << text->text().toStdString();
  }
  EXPECT_LT(w->Platzdaten->geometry().right(), w->width());
  EXPECT_LT(w->Command2->geometry().right(), w->width());
  w->close();
}

// The berth menu of a right press acts on the berth under the mouse, not on the current row.
TEST_F(RaumAnz, RechteTasteGiltDemPlatzUnterDerMaus) {
  QList<int32_t> gezeigt;
  h.zustand.dienste.ersetzen(core::einstieg::mousemenu_mnuRaumProperty, [&] { gezeigt << h.zustand.lPlatzID; });
  ASSERT_EQ(Spalte(w->Grid1, 2), (QStringList{S("100101"), S("100102"), S("100103")}));
  ASSERT_NE(w->Grid1->Row(), 3);
  testing_support::ZelleKlicken(*w->Grid1, 3, 0, Qt::RightButton);
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(S("SELECT ID FROM Liegeplatz WHERE RNummer = 100103"), {},
                                                      db::Art::Snapshot);
  EXPECT_EQ(gezeigt, QList<int32_t>{static_cast<int32_t>(rs(0).toLongLong())});
  testing_support::UnterDenZeilenKlicken(*w->Grid1, Qt::RightButton);  // no row's menu below the rows
  EXPECT_EQ(gezeigt.size(), 1);
  w->close();
}

TEST_F(RaumAnz, QuellenUndPlanauswahl) {
  h.auswaehlen(0, {S("100002"), S("100004")});
  h.auswaehlen(1, {S("100102")});
  struct Fall {
    bool alle, markierte;
    QStringList zeilen, rot;
  };
  const Fall faelle[] = {
      {false, false, {S("100101"), S("100102"), S("100103")}, {S("100102")}},
      {true, false,
       {S("100001"), S("100002"), S("100003"), S("100004"), S("100005"), S("100006"), S("100101"), S("100102"), S("100103")},
       {S("100002"), S("100102")}},
      {false, true, {S("100102")}, {S("100102")}},
      // only the berth layer "Liegeplatz" counts; plans in the order of the plan table
      {true, true, {S("100002"), S("100102")}, {S("100002"), S("100102")}},
  };
  for (const Fall& f : faelle) {
    w->Check1->setChecked(f.alle);
    w->Check2->setChecked(f.markierte);
    EXPECT_EQ(Spalte(w->Grid1, 2), f.zeilen) << f.alle << f.markierte;
    EXPECT_EQ(Rote(w->Grid1), f.rot) << f.alle << f.markierte;
  }
  EXPECT_TRUE(h.zustand.bSelektionMelden);
}

TEST_F(RaumAnz, PlanauswahlUndZeilenklick) {
  h.auswaehlen(1, {S("100101"), S("100103")});  // only the berth layer "Liegeplatz" marks rows
  EXPECT_EQ(Rote(w->Grid1), QStringList{S("100101")});
  h.auswaehlen(1, {});
  EXPECT_TRUE(Rote(w->Grid1).isEmpty());
  // two clicks on a row: marked and selected, then unmarked and deselected
  w->Grid1->setRow(2);
  w->Grid1_Click(2, 0);
  EXPECT_EQ(Rote(w->Grid1), QStringList{S("100102")});
  EXPECT_EQ(Ausgewaehlt(h, 1), QStringList{S("100102")});
  w->Grid1->setRow(2);
  w->Grid1_Click(2, 0);
  EXPECT_TRUE(Rote(w->Grid1).isEmpty());
  EXPECT_TRUE(Ausgewaehlt(h, 1).isEmpty());
  EXPECT_TRUE(h.zustand.bSelektionMelden);
  // header click sorts with the key columns; a later click still finds the right polygon
  w->Check1->setChecked(true);
  w->Grid1_Click(0, 0);
  EXPECT_EQ(Spalte(w->Grid1, 0), (QStringList{S("1"), S("1"), S("2"), S("2"), S("3"), S("3"), S("4"), S("5"), S("6")}));
  const int r = static_cast<int>(Spalte(w->Grid1, 2).indexOf(S("100101"))) + 1;
  w->Grid1->setRow(r);
  w->Grid1_Click(r, 0);
  EXPECT_EQ(Ausgewaehlt(h, 1), QStringList{S("100101")});
  EXPECT_TRUE(Ausgewaehlt(h, 0).isEmpty());
}

// A mouse drag over rows 1 to 3: the click of the release toggles row 3 and keeps the range,
// so "Auswahl Markieren" marks and selects every dragged row.
TEST_F(RaumAnz, GezogenerBereichBleibtFuerAuswahlMarkieren) {
  ASSERT_GE(w->Grid1->Rows(), 4);
  QStringList gezogen = Spalte(w->Grid1, 2).mid(0, 3);
  w->Grid1->setRow(1);
  w->Grid1->setRowSel(3);  // as the drag left it
  w->Grid1_Click(3, 0);
  EXPECT_EQ(std::min(w->Grid1->Row(), w->Grid1->RowSel()), 1);
  EXPECT_EQ(std::max(w->Grid1->Row(), w->Grid1->RowSel()), 3);
  h.zustand.dienste.aufrufen(core::einstieg::DlgRaumAnz_AuswahlMarkieren);
  QStringList rote = Rote(w->Grid1);
  rote.sort();
  gezogen.sort();
  EXPECT_EQ(rote, gezogen);
  QStringList ausgewaehlt = Ausgewaehlt(h, 0) + Ausgewaehlt(h, 1);
  ausgewaehlt.sort();
  EXPECT_EQ(ausgewaehlt, gezogen);
}

TEST_F(RaumAnz, SchmalGezogenAufAussenbreite3000) {
  w->show();
  w->resize(20, w->height());
  EXPECT_EQ(w->frameGeometry().width(), core::Pixel(3000));
}

TEST_F(RaumAnz, Abfragesuchen) {
  w->platznummernsuche1();
  EXPECT_EQ(w->width(), Breit(w));
  // typed: one search per change, kind "30"
  w->Tippen(w->Combo1, S("2"));
  EXPECT_EQ(w->sSuchart, S("30"));
  EXPECT_EQ(Spalte(w->Grid1, 2), (QStringList{S("100002"), S("100102")}));
  EXPECT_TRUE(h.zustand.bSelektionMelden);
  EXPECT_FALSE(w->folgtAuswahl());
  h.auswaehlen(0, {S("100002")});  // the hits stay as listed
  EXPECT_TRUE(Rote(w->Grid1).isEmpty());
  // place types: the dry berths, the pile berths
  w->Waehlen(w->Combo17, S("Trockenliegeplatz"));
  EXPECT_EQ(w->sSuchart, S("32"));
  EXPECT_EQ(Spalte(w->Grid1, 2), QStringList{S("100001")});
  w->Tippen(w->Combo17, S("Pfahlplatz"));
  w->Waehlen(w->Combo17, S("Pfahlplatz"));
  EXPECT_EQ(Spalte(w->Grid1, 2), QStringList{S("100002")});
  EXPECT_EQ(w->Combo17->count(), 2);
  // zone search twice: five, then six columns
  w->Waehlen(w->Combo16, S("10"));
  EXPECT_EQ(w->Grid1->Cols(), 5);
  EXPECT_EQ(w->Grid1->TextMatrix(0, 4), S("PlatzLänge"));
  EXPECT_EQ(w->Grid1->ColWidth(1), 0);
  EXPECT_EQ(w->sSuchart, S("31"));
  w->Waehlen(w->Combo16, S("10"));
  EXPECT_EQ(w->Grid1->Cols(), 6);
  EXPECT_EQ(w->Grid1->ColWidth(4), 0);
  // no plan: the kind is set, the list stays
  const QStringList vorher = Spalte(w->Grid1, 0);
  h.zustand.iPlanAnzahl = 0;
  w->Tippen(w->Combo1, S("1"));
  EXPECT_EQ(Spalte(w->Grid1, 0), vorher);
  h.zustand.iPlanAnzahl = 2;
}

TEST_F(RaumAnz, MieterTreffer) {
  Sql(h, "UPDATE Liegeplatz SET Ad1Name = 'Muster', Ad1Vorname = 'Eva' WHERE RNummer IN (100004, 100102)");
  w->pachtersuche1();
  EXPECT_EQ(w->sSuchart, S("4"));
  w->Tippen(w->Combo9, S("Mus"));
  ASSERT_EQ(w->List1->count(), 2);
  EXPECT_EQ(w->List1->item(0)->text(), S("Muster Eva"));
  EXPECT_EQ(w->sSuchart, S("4"));
  // a pick of the first of two equal hits lists and marks exactly its own berth
  w->Waehlen(w->List1, 0);
  EXPECT_EQ(Spalte(w->Grid1, 2), QStringList{S("100004")});
  w->Command4_Click();
  EXPECT_EQ(Ausgewaehlt(h, 0), QStringList{S("100004")});
  EXPECT_TRUE(Ausgewaehlt(h, 1).isEmpty());
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(3), S("4"));
}

TEST_F(RaumAnz, ZeigeAufPlan) {
  ScriptedResponder antworten;
  w->platznummernsuche1();
  struct Fall {
    const char* art;
    const char* meldung;
  };
  for (const Fall& f : {Fall{"1", "bitte zuerst Suchbegriff eingeben!"}, Fall{"3", "Bitte Suchbegriff eingeben"},
                        Fall{"4", "Bitte Suchbegriff eingeben"}, Fall{"5", "Bitte Suchbegriff eingeben"},
                        Fall{"6", "Kein Suchbegriff eingeben"}, Fall{"7", "Kein Suchbegriff eingeben"},
                        Fall{"8", "Bitte Suchbegriff eingeben"}}) {
    w->sSuchart = S(f.art);
    w->Command4_Click();
    ASSERT_FALSE(antworten.texts().isEmpty());
    EXPECT_EQ(antworten.texts().last(), S(f.meldung)) << f.art;
  }
  // "00123"-style numbers: the leading number counts; one number on two plans, each by its plan
  h.objekt(1, S("100101")).setPrimaryID(S("0100101"));
  w->Tippen(w->Combo1, S("1"));
  h.zustand.bZoomAufAuswahl = true;
  w->Command4_Click();
  EXPECT_EQ(Ausgewaehlt(h, 0), QStringList{S("100001")});
  EXPECT_EQ(Ausgewaehlt(h, 1), QStringList{S("0100101")});
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(3), S("1"));
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), S("HS"));
  EXPECT_TRUE(h.zustand.bSelektionMelden);
  // kind "30" with an empty term: every berth marked, the door symbol "17" and "5001" not
  w->Tippen(w->Combo1, QString());
  w->Command4_Click();
  EXPECT_EQ(Ausgewaehlt(h, 0).size(), 6);
  EXPECT_FALSE(Ausgewaehlt(h, 0).contains(S("17")));
}

TEST_F(RaumAnz, KombiUndMassfilter) {
  ScriptedResponder antworten;
  w->platzsuche1();
  EXPECT_EQ(w->sSuchart, S("2"));
  EXPECT_EQ(w->Grid2.size(), 9u);
  // before any click: a dimension value runs the filter with six parameters without value
  w->Tippen(w->Combo3, S("3,50"));
  EXPECT_EQ(w->Combo11->currentText(), S("gleich"));
  EXPECT_EQ(w->sSuchart, S("9"));
  EXPECT_FALSE(w->kriterien.has_value());
  EXPECT_EQ(Spalte(w->Grid1, 2), (QStringList{S("100001"), S("100101")}));
  EXPECT_EQ(w->grid7.size(), 4u);
  // occupied only
  w->Check3->setChecked(true);
  EXPECT_EQ(w->kriterien->at(0), S("-1"));
  EXPECT_TRUE(Spalte(w->Grid1, 2).isEmpty());
  w->Check9->setChecked(true);
  EXPECT_FALSE(w->Check3->isChecked());
  EXPECT_EQ(Spalte(w->Grid1, 2), (QStringList{S("100001"), S("100101")}));
  // "C" beside the width: the message of the typed width no longer, all free berths
  w->Command6_Click();
  EXPECT_TRUE(w->Combo11->currentText().isEmpty());
  EXPECT_TRUE(w->Combo3->currentText().isEmpty());
  EXPECT_EQ(Spalte(w->Grid1, 2).size(), 6);
  // a width nobody has: the message, the list empty
  w->Tippen(w->Combo3, S("9"));
  EXPECT_EQ(antworten.texts(), QStringList{S("nichts Gefunden!")});
  EXPECT_TRUE(Spalte(w->Grid1, 2).isEmpty());
  // "C" beside the length while the width holds 9: the message twice (value box change, button)
  w->Tippen(w->Combo4, S("10"));
  w->Command7_Click();
  EXPECT_EQ(antworten.texts().count(S("nichts Gefunden!")), 4);
  EXPECT_TRUE(w->Combo12->currentText().isEmpty());
  // "Zeige auf Plan" of the filter's hits
  w->Command8_Click();
  w->Tippen(w->Combo3, S("3,5"));
  w->Command4_Click();
  EXPECT_EQ(Ausgewaehlt(h, 0), QStringList{S("100001")});
  EXPECT_EQ(Ausgewaehlt(h, 1), QStringList{S("100101")});
}

TEST_F(RaumAnz, Drucke) {
  ScriptedResponder antworten;
  w->Check1->setChecked(true);
  w->listdruck_Click();
  ASSERT_TRUE(core::DlgRVPrint::Geladen());
  const print::Tabelle& t = core::DlgRVPrint::Instanz()->rv->Inhalt().tabellen.back();
  EXPECT_EQ(t.titel, S("Liegeplätze"));
  ASSERT_EQ(t.spalten.size(), 2u);
  EXPECT_EQ(t.spalten[0].titel, S("PlatzNr."));
  EXPECT_EQ(t.zellen.size(), 18u);
  // two berths with the number 1: each row prints its own berth
  Sql(h, "UPDATE Liegeplatz SET POrt = CASE RNummer WHEN 100001 THEN 'Nordstadt' WHEN 100101 THEN 'Südstadt' END");
  w->platzdruck_Click();
  const print::Tabelle& d = core::DlgRVPrint::Instanz()->rv->Inhalt().tabellen.back();
  EXPECT_EQ(d.titel, S("Liegeplatzliste"));
  ASSERT_EQ(d.spalten.size(), 9u);
  EXPECT_EQ(d.spalten[2].titel, S("Mieter"));
  EXPECT_EQ(d.zellen[6], S("Nordstadt"));
  EXPECT_EQ(d.zellen[1], S("Hafen Nord"));
  EXPECT_EQ(d.zellen[6 * 9 + 6], S("Südstadt"));
  EXPECT_EQ(d.zellen[6 * 9 + 1], S("Hafen Süd"));
  EXPECT_FALSE(core::DlgRVPrint::Instanz()->Check1->isVisibleTo(core::DlgRVPrint::Instanz()));
  core::DlgRVPrint::Entladen();
  // no right; empty list
  h.zustand.Berechtigung[9] = false;
  w->listdruck_Click();
  w->platzdruck_Click();
  EXPECT_FALSE(core::DlgRVPrint::Geladen());
  w->platznummernsuche1();
  w->Tippen(w->Combo1, S("xyz"));
  w->platzdruck_Click();
  w->serienbiref3_Click();
  const QStringList t2 = antworten.texts();
  EXPECT_TRUE(t2.contains(S("keine Liegeplätze in Tabelle!")));
  EXPECT_TRUE(t2.contains(S("keine Liegeplätze gewählt!")));
}

// The berth data of the listed rows: a berth listed twice prints twice, an unknown or broken key
// an empty row, and every other row keeps its own berth.
TEST_F(RaumAnz, PlatzdatenJeZeile) {
  Sql(h, "UPDATE Liegeplatz SET POrt = CASE RNummer WHEN 100001 THEN 'Nordstadt' WHEN 100101 THEN 'Südstadt' END");
  const auto id = [&](int rNummer) {
    qint64 i = 0;
    h.zustand.dbMarina.Lesen(S("SELECT ID FROM Liegeplatz WHERE RNummer = ?"), {db::Value(rNummer)},
                             [&](const std::vector<db::Value>& z) { i = z[0].toLongLong(); });
    return QString::number(i);
  };
  const QString nord = id(100001), sued = id(100101);
  const std::vector<QString> zellen = berth::PlatzdatenDruck({nord, S("999999"), sued, S(" x"), nord, S(" ") + nord});
  ASSERT_EQ(zellen.size(), 6 * berth::kPlatzdatenSpalten);
  const auto z = [&](size_t zeile) {
    return QStringList(zellen.begin() + zeile * berth::kPlatzdatenSpalten, zellen.begin() + (zeile + 1) * berth::kPlatzdatenSpalten);
  };
  const QStringList leer(berth::kPlatzdatenSpalten);
  EXPECT_EQ(z(0)[6], S("Nordstadt"));
  EXPECT_EQ(z(1), leer);
  EXPECT_EQ(z(2)[6], S("Südstadt"));
  EXPECT_EQ(z(3), leer);
  EXPECT_EQ(z(4), z(0));
  EXPECT_EQ(z(5), z(0)) << "a berth listed a third time";
}

TEST_F(RaumAnz, Einstiege) {
  auto& d = h.zustand.dienste;
  d.aufrufen(core::einstieg::DlgRaumAnz_Entladen);
  EXPECT_FALSE(h.zustand.bRaumAnzOffen);
  d.aufrufen(core::einstieg::DlgRaumAnz_pachtersuche1);
  DlgRaumAnz* neu = DlgRaumAnz::Instanz();
  EXPECT_EQ(neu->sSuchart, S("4"));
  EXPECT_EQ(neu->width(), Breit(neu));
  h.auswaehlen(0, {S("100003")});
  d.aufrufen(core::einstieg::DlgRaumAnz_TrefferZeigen);
  EXPECT_EQ(Spalte(neu->Grid1, 2), QStringList{S("100003")});
  EXPECT_EQ(neu->windowTitle(), S("Alle Häfen anzeigen"));
  neu->Grid1->setRow(1);
  d.aufrufen(core::einstieg::DlgRaumAnz_AuswahlMarkieren);
  EXPECT_EQ(Ausgewaehlt(h, 0), QStringList{S("100003")});
  d.aufrufen(core::einstieg::DlgRaumAnz_Entladen);
  EXPECT_FALSE(DlgRaumAnz::Geladen());
}

// "Voreinstellungen" of the list's menu, asked on the desktop while the list is the active window:
// the dialog stands over the list (not over the main window it is made over) and the list is the
// active window again once it closes, by Escape, "Schliessen" or "Abbrechen" (pressed with the
// mouse: their handlers give the focus to the main window where the dialog came from it).
TEST_F(RaumAnz, AufDemDesktopStehenDieVoreinstellungenUeberDerListe) {
  if (!testing_support::AufDemDesktop(QSize(1366, 768))) return;
  h.haupt()->show();
  ui::setDialogParent(h.haupt());  // as the program's start sets it
  auto warten = [](const std::function<bool()>& bis) {
    for (int i = 0; i < 100 && !bis(); ++i) testing_support::Ereignisse(20);
    return bis();
  };
  const std::pair<const char*, std::function<void(core::DlgEigenschaften*)>> wege[] = {
      {"Escape", [](core::DlgEigenschaften* d) { d->reject(); }},
      {"Schliessen", [](core::DlgEigenschaften* d) { testing_support::Klicken(*d->OKButton); }},
      {"Abbrechen", [](core::DlgEigenschaften* d) { testing_support::Klicken(*d->Command4); }},
  };
  for (const auto& [name, schliessen] : wege) {
    SCOPED_TRACE(name);
    w->activateWindow();
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == w; }));
    QWindow* ueber = nullptr;
    testing_support::WennModal<core::DlgEigenschaften>([&](core::DlgEigenschaften* d) {
      ueber = d->windowHandle()->transientParent();
      schliessen(d);
    });
    w->voreinst->trigger();
    EXPECT_EQ(ueber, w->windowHandle());
    EXPECT_TRUE(warten([&] { return QApplication::activeWindow() == w; }))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
  }
  ui::setDialogParent(nullptr);
}

}  // namespace
