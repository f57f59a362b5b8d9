// The rental dialog on the fixture harbour: storing and printing a receipt, the berth and
// harbour of a rental opened from the plan, the free-berth finder and the berth list, a print
// that fails, discarding a provisional rental, the returning-guest notice, and the receipt of a
// provisional berth point seen again.
#include "berth/DlgRaumAnz.h"
#include "berth/LP_QUICK.h"
#include "berth/dlgLiegeplatzeigenschaft2.h"
#include "core/model/Datenbankzustand.h"
#include "berth/dlgfreiplatzsucher.h"
#include "core/frmMain.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "plan/frmDocument.h"
#include "plan/model/Schnellinfo.h"
#include "platform/grid/FlexGrid.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Fensteraufrufe.h"
#include "support/Maus.h"
#include "support/Hafen.h"
#include "Gaestehilfe.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/Vollplatte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using testing_support::Ereignisse;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;
using namespace guests;

namespace {

// A left click of the mouse on a cell of the grid, as the user gives it.
void Klicken(grid::FlexGrid& g, int r, int c) {
  const QRect zelle = g.ZellRechteck(r, c);
  ASSERT_FALSE(zelle.isEmpty()) << "cell " << r << "," << c << " not in view";
  const QPointF p = zelle.center();
  for (auto [art, gehalten] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                               std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(art, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, gehalten, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &e);
  }
}

class Platzmiete : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  int64_t id(int rnummer) const { return gaeste_test::Id(hafen, rnummer); }
  bool belegt(int rnummer) const { return gaeste_test::Belegt(hafen, rnummer); }
  int zeilen() const {
    return GaesteOeffnen().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM gaeste"), {}, db::Art::Snapshot)(0).toInt();
  }
  dlgplatzmiete* oeffnen(int64_t platz) {
    core::P().dienste.aufrufen(core::einstieg::dlgplatzmiete, platz, false, nullptr);
    return dlgplatzmiete::Instanz();
  }
  // Opens the rental by `oeffnen` (a modal one shows while the call runs) and lets `ausfuellen`
  // fill and print it; false when no rental showed.
  bool vermieten(bool modal, const std::function<void()>& oeffnen, const std::function<void(dlgplatzmiete*)>& ausfuellen) {
    bool gezeigt = false;
    auto fuellen = [&](dlgplatzmiete* d) {
      gezeigt = true;
      ausfuellen(d);
    };
    if (modal) WennModal<dlgplatzmiete>(fuellen);
    oeffnen();
    Ereignisse();
    if (!modal && dlgplatzmiete::Geladen()) {
      fuellen(dlgplatzmiete::Instanz());
      Ereignisse();
    }
    return gezeigt;
  }
  // "Beleg Drucken", then "Drucken" on the receipt page
  void drucken(dlgplatzmiete* d) {
    WennModal<DlgPrintConf2>([](DlgPrintConf2* w) { w->Command1->click(); });
    d->Command3->click();
    Ereignisse();
  }
};

}  // namespace

TEST_F(Platzmiete, BelegDruckenSpeichertUndMarkiertDenPlatz) {
  const QString pdf = hafen.dirs.daten + QStringLiteral("/quittung.pdf");
  antworten.ok(QStringLiteral("Standardvorlage"));
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  // a let berth selected on the second plan: the status bar shows its tenant in panel 2
  hafen.auswaehlen(1, {QStringLiteral("100103")});
  const QString panel3 = hafen.haupt()->sbStatusBar->Text(3);
  ASSERT_EQ(hafen.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Keller"));
  ASSERT_TRUE(panel3.startsWith(QStringLiteral("Nr: 3"))) << panel3.toStdString();
  dlgplatzmiete* d = oeffnen(core::PlanAuswahlSchluessel());  // the berth the main menu passes
  // the load: persons 1, metres 0, one night, arrival today, departure tomorrow; the harbour is
  // the plan's caption, the berth its own number
  EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("1"));
  EXPECT_EQ(d->Combo5->currentText(), QStringLiteral("0"));
  EXPECT_EQ(d->Text12->text(), QStringLiteral("1"));
  EXPECT_EQ(d->Text13->text(), vb::FormatDatum(QDate::currentDate().addDays(1)));
  EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("Hafen Süd"));
  EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("3"));
  // without a registration nothing happens
  d->Command3->click();
  EXPECT_TRUE(antworten.texts().contains(QStringLiteral("bitte Kennzeichen eingegeben!")));
  EXPECT_FALSE(DlgPrintConf2::Geladen());
  d->Text6->setText(QStringLiteral("ZH 12"));
  d->Text12->setText(QStringLiteral("3"));  // the departure follows the nights
  drucken(d);
  EXPECT_FALSE(dlgplatzmiete::Geladen());
  ASSERT_EQ(zeilen(), 1);
  const auto b = BelegLesen(1);
  ASSERT_TRUE(b);
  EXPECT_EQ((*b)[gast::Kennzeichen], QStringLiteral("ZH 12"));
  EXPECT_EQ((*b)[gast::Hafen], QStringLiteral("Hafen Süd"));
  EXPECT_EQ((*b)[gast::PlatzNr], QStringLiteral("3"));
  EXPECT_EQ((*b)[gast::Naechte], QStringLiteral("3"));
  EXPECT_EQ((*b)[gast::Nachname], QStringLiteral("-"));
  EXPECT_EQ(b->platzID, QStringLiteral("100103"));
  EXPECT_EQ(b->abreise, QDate::currentDate().addDays(3));
  EXPECT_FALSE(b->euro);
  EXPECT_TRUE(belegt(100103));
  EXPECT_FALSE(belegt(100102));
  // the quick-info window shows a berth taken by a guest
  EXPECT_EQ(plan::SchnellinfoDaten().hoehe, 3000);
  EXPECT_EQ(plan::SchnellinfoDaten().Shape1, core::frmMain::KnopfFarbe(hafen.haupt()->Command5));
  const QString text = testing_support::PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("ZH 12"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Hafen Süd")));
  EXPECT_FALSE(text.contains(QStringLiteral("Mieter")));
  // the rate is stored with its currency ("20,00 CHF"); the receipt names it once
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Tagessatz:\\s+[0-9]+,[0-9]{2} CHF\\s")))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("CHF CHF")));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// However the rental is opened for a berth of a plan other than the current one (whose
// selection panel 3 shows), the receipt stores and prints the berth's own number and harbour.
TEST_F(Platzmiete, DerBelegTraegtNummerUndHafenDesPlatzes) {
  const QString pdf = hafen.dirs.daten + QStringLiteral("/quittung.pdf");
  hafen.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1"));
  hafen.zustand.dbMarina.Execute(
      QStringLiteral("UPDATE Liegeplatz SET PlatzNr = '77', GastBelegt = 0, FreigabeBis = NULL, PlatzBreite = '3', "
                     "PlatzLaenge = '8' WHERE RNummer = 100002"));
  const QPointF mitte = [] {
    for (const Hafen::Platz& p : Hafen::Plaetze())
      if (p.nummer == 100002) return p.flaeche.center();
    return QPointF();
  }();
  struct Weg {
    const char* name;
    const char* menue;              // the pop-up menu it chooses "Platz Vermieten" in
    bool modal;                     // the rental shows modally
    std::function<void()> oeffnen;  // opens the rental for berth 100002 of "Hafen Nord"
  };
  const Weg wege[] = {
      {"plan", "mousemenu.menu4", false, [&] {
         hafen.maus(0, QEvent::MouseButtonPress, Qt::RightButton, mitte);
         hafen.maus(0, QEvent::MouseButtonRelease, Qt::RightButton, mitte);
       }},
      {"free-berth finder", nullptr, true, [&] {
         auto* f = berth::dlgfreiplatzsucher::Vorholen();
         int zeile = 0;
         for (int r = 1; r < f->Grid1->Rows(); ++r)
           if (f->Grid1->TextMatrix(r, 4) == QStringLiteral("100002")) zeile = r;
         ASSERT_GT(zeile, 0);
         testing_support::ZelleKlicken(*f->Grid1, zeile, 1);
         f->Command6->click();
       }},
      {"berth list", "mousemenu.mnuRaumProperty", false, [&] {
         berth::DlgRaumAnz* w = berth::DlgRaumAnz::Zeigen();
         w->Check1->setChecked(true);  // every plan's berths
         int zeile = 0;
         for (int r = 1; r < w->Grid1->Rows(); ++r)
           if (w->Grid1->TextMatrix(r, 2) == QStringLiteral("100002")) zeile = r;
         ASSERT_GT(zeile, 0);
         testing_support::ZelleKlicken(*w->Grid1, zeile, 0, Qt::RightButton);
         w->close();
       }},
  };
  int beleg = 0;
  for (const Weg& weg : wege) {
    SCOPED_TRACE(weg.name);
    // the current plan is "Hafen Süd", its berth 100101 (no. "1") selected
    dynamic_cast<plan::frmDocument*>(hafen.plan(1))->ActivateMe();
    ASSERT_EQ(core::AktuellerPlanEintrag().fenster, hafen.plan(1));
    hafen.auswaehlen(1, {QStringLiteral("100101")});
    ASSERT_TRUE(hafen.haupt()->sbStatusBar->Text(3).startsWith(QStringLiteral("Nr: 1"))) << hafen.haupt()->sbStatusBar->Text(3).toStdString();
    QFile::remove(pdf);
    if (weg.menue) antworten.menu(QString::fromUtf8(weg.menue), QStringLiteral("Platz Vermieten"));
    if (beleg == 0) antworten.ok(QStringLiteral("Standardvorlage"));  // the template is asked for once
    antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
    // a modal rental is filled and printed while it shows
    ASSERT_TRUE(vermieten(weg.modal, weg.oeffnen, [](dlgplatzmiete* d) {
      EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("77"));
      EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("Hafen Nord"));
      d->Text6->setText(QStringLiteral("ZH 12"));
      WennModal<DlgPrintConf2>([](DlgPrintConf2* w) { w->Command1->click(); });
      d->Command3->click();
    }));
    EXPECT_FALSE(dlgplatzmiete::Geladen());
    ASSERT_EQ(zeilen(), ++beleg);
    const auto b = BelegLesen(beleg);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[gast::PlatzNr], QStringLiteral("77"));
    EXPECT_EQ((*b)[gast::Hafen], QStringLiteral("Hafen Nord"));
    EXPECT_EQ(b->platzID, QStringLiteral("100002"));
    const QString text = testing_support::PdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Platz:\\s+77\\s")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Hafen Nord")));
    EXPECT_FALSE(text.contains(QStringLiteral("Nr: ")));
    EXPECT_FALSE(text.contains(QStringLiteral("Hafen Süd")));
    // free for the next way again
    hafen.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = 0 WHERE RNummer = 100002"));
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
}

// The quick info's and the main menu's "Platzvermietung" let the berth the window shows (the
// one selected on its plan), also after the database sheet was paged with the keyboard to a
// berth of the other harbour, where the shared berth cursor then stands.
TEST_F(Platzmiete, VermietungAufDemGezeigtenPlatzNichtAufDemBlaetterstand) {
  const QString pdf = hafen.dirs.daten + QStringLiteral("/quittung.pdf");
  auto& p = hafen.zustand;
  // berth "1" of "Hafen Süd" released for guests
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = 0, FreigabeBis = NULL WHERE RNummer = 100101"));
  const QPointF mitte = [] {
    for (const Hafen::Platz& b : Hafen::Plaetze())
      if (b.nummer == 100101) return b.flaeche.center();
    return QPointF();
  }();
  // the sheet starts on the first berth of the cursor's order and stops one key later
  int64_t blattstand = 0;
  auto blaettern = [&] {
    WennModal<berth::dlgLiegeplatzeigenschaft2>([&](berth::dlgLiegeplatzeigenschaft2* w) {
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(w->Command5, &taste);
      blattstand = w->Schluessel().value_or(0);
      testing_support::Klicken(*w->CancelButton);
    });
    hafen.haupt()->Menue(QStringLiteral("Liegeblättern"))->trigger();
  };
  struct Weg {
    const char* name;
    bool modal;
    std::function<void()> oeffnen;
  };
  const Weg wege[] = {
      {"quick info", false, [&] {
         p.dienste.aufrufen(core::einstieg::LP_QUICK);
         berth::LP_QUICK* q = berth::LP_QUICK::Instanz();
         ASSERT_EQ(q->Label6->text(), QStringLiteral("1"));
         testing_support::Klicken(*q->Command2);
       }},
      {"main menu", true, [&] { hafen.haupt()->Menue(QStringLiteral("platzvermietung"))->trigger(); }},
  };
  int beleg = 0;
  for (const Weg& weg : wege) {
    SCOPED_TRACE(weg.name);
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = 0 WHERE RNummer = 100101"));
    hafen.maus(1, QEvent::MouseButtonPress, Qt::LeftButton, mitte);
    hafen.maus(1, QEvent::MouseButtonRelease, Qt::LeftButton, mitte);
    ASSERT_TRUE(hafen.haupt()->sbStatusBar->Text(3).startsWith(QStringLiteral("Nr: 1 "))) << hafen.haupt()->sbStatusBar->Text(3).toStdString();
    blaettern();
    ASSERT_EQ(blattstand, id(100002));  // "2" of "Hafen Nord"
    ASSERT_EQ(core::AktuellerLiegeplatzSchluessel(), std::optional<int64_t>(blattstand));
    if (beleg == 0) antworten.ok(QStringLiteral("Standardvorlage"));
    antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
    ASSERT_TRUE(vermieten(weg.modal, weg.oeffnen, [](dlgplatzmiete* d) {
      EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("Hafen Süd"));
      EXPECT_EQ(d->Combo3->currentText(), QStringLiteral("1"));
      d->Text6->setText(QStringLiteral("TG 7"));
      WennModal<DlgPrintConf2>([](DlgPrintConf2* w) { w->Command1->click(); });
      testing_support::Klicken(*d->Command3);
    }));
    ASSERT_EQ(zeilen(), ++beleg);
    const auto b = BelegLesen(beleg);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->platzID, QStringLiteral("100101"));
    EXPECT_EQ((*b)[gast::PlatzNr], QStringLiteral("1"));
    EXPECT_EQ((*b)[gast::Hafen], QStringLiteral("Hafen Süd"));
    EXPECT_TRUE(belegt(100101));
    EXPECT_FALSE(belegt(100002));  // the berth the sheet stopped at stays free
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  }
  // no single berth selected on the current plan: the main menu's rental opens without a berth,
  // as before, wherever the cursor stands
  hafen.auswaehlen(1, {});
  EXPECT_EQ(core::PlanAuswahlSchluessel(), 0);
  hafen.auswaehlen(1, {QStringLiteral("100101"), QStringLiteral("100102")});
  EXPECT_EQ(core::PlanAuswahlSchluessel(), 0);
  // nor a berth without a number, for which the status bar shows no "Nr:" and the quick info
  // has no berth
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET PlatzNr = NULL WHERE RNummer = 100101"));
  hafen.auswaehlen(1, {QStringLiteral("100101")});
  EXPECT_EQ(core::PlanAuswahlSchluessel(), 0);
  ASSERT_TRUE(core::AktuellerLiegeplatzSchluessel());
}

// "Beleg Drucken" refuses entries that would be stored wrong, with the window's date or number
// message, before the receipt is shown; nothing is stored.
TEST_F(Platzmiete, BelegDruckenVerweigertFalscheEingaben) {
  const QDate heute = QDate::currentDate();
  const QString morgen = vb::FormatDatum(heute.addDays(1));
  struct Fall {
    QString abreise, gesamt, meldung;
  };
  const Fall faelle[] = {
      {QStringLiteral("morgen"), QStringLiteral("20,00"), QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015).")},
      // a departure before the arrival, or one the nights do not reach
      {vb::FormatDatum(heute.addDays(-2)), QStringLiteral("20,00"),
       QStringLiteral("Die Abreise muss 1 Nächtigung(en) nach der Ankunft liegen (am ") + morgen},
      {vb::FormatDatum(heute.addDays(5)), QStringLiteral("20,00"), QStringLiteral("Die Abreise muss 1 Nächtigung(en)")},
      // a total that is no amount would be stored and never billed
      {morgen, QStringLiteral("abc"), QStringLiteral("„abc“ ist kein Betrag. Bitte geben Sie bei „Gesamt:“")},
      {morgen, QStringLiteral("1e309"), QStringLiteral("„1e309“ ist kein Betrag.")},
      {morgen, QString(), QStringLiteral("„“ ist kein Betrag.")},
      // one below zero would lower the fees transferred to the journal
      {morgen, QStringLiteral("-5"), QStringLiteral("„-5“ ist kein Betrag. Bitte geben Sie bei „Gesamt:“")},
      {morgen, QStringLiteral("-0,01"), QStringLiteral("„-0,01“ ist kein Betrag.")},
  };
  dlgplatzmiete* d = oeffnen(id(100001));
  d->Text6->setText(QStringLiteral("ZH 12"));
  // a receipt page shown for entries that should be refused fails the case instead of waiting
  std::optional<testing_support::ModalSchliessen> ungewollt(
      std::in_place, [](QWidget* w) { ADD_FAILURE() << "shown: " << w->metaObject()->className(); });
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.abreise.toStdString() + " / " + f.gesamt.toStdString());
    d->Text13->setText(f.abreise);
    d->Text8->setText(f.gesamt);
    const qsizetype vorher = antworten.texts().size();
    d->Command3->click();
    ASSERT_EQ(antworten.texts().size(), vorher + 1);
    EXPECT_TRUE(antworten.texts().last().startsWith(f.meldung)) << antworten.texts().last().toStdString();
    EXPECT_FALSE(DlgPrintConf2::Geladen());
    EXPECT_EQ(zeilen(), 0);
  }
  EXPECT_FALSE(belegt(100001));
  ungewollt.reset();
  // a EUR receipt does not store the CHF total
  d->Check1->setChecked(true);
  antworten.ok(QStringLiteral("Standardvorlage"));
  antworten.cancel(QStringLiteral("Drucken"));
  antworten.ok(QStringLiteral("ist gespeichert, wurde aber nicht gedruckt."));
  drucken(d);
  EXPECT_EQ(zeilen(), 1);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(Platzmiete, AbgebrochenerDruckIstGespeichertMitHinweis) {
  antworten.ok(QStringLiteral("Standardvorlage"));
  antworten.cancel(QStringLiteral("Drucken"));
  antworten.ok(QStringLiteral("Beleg Nr. 1 ist gespeichert, wurde aber nicht gedruckt."));
  dlgplatzmiete* d = oeffnen(0);  // nothing bound
  d->Text6->setText(QStringLiteral("SG 1"));
  d->Check1->setChecked(true);  // a EUR receipt
  drucken(d);
  const auto b = BelegLesen(1);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->platzID, QStringLiteral("0"));
  EXPECT_TRUE(b->euro);
  EXPECT_TRUE(b->tarifEUR.endsWith(QStringLiteral(" EUR")));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(Platzmiete, ProvisorischeVermietungVerwerfen) {
  auto& p = core::P();
  ASSERT_TRUE(hafen.objekt(0, QStringLiteral("5001")).gueltig());
  p.bProvLiegeplatz = true;
  p.vBelegNrNeu = 5001;
  dlgplatzmiete* d = oeffnen(0);
  antworten.no(QStringLiteral("wirklich Verwerfen"));
  d->OKButton->click();
  EXPECT_TRUE(dlgplatzmiete::Geladen());
  antworten.yes(QStringLiteral("wirklich Verwerfen"));
  d->OKButton->click();
  Ereignisse();
  EXPECT_FALSE(dlgplatzmiete::Geladen());
  EXPECT_FALSE(p.bProvLiegeplatz);
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("5001")).gueltig());
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("17")).gueltig());  // the door symbol stays
  // the plan was saved without the point
  QFile f(hafen.zeichnungsdatei(0));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains("\"5001\""));
  EXPECT_EQ(zeilen(), 0);
}

TEST_F(Platzmiete, WiederkehrenderGast) {
  Gastbeleg b;
  b[gast::Nachname] = QStringLiteral("Muster");
  b[gast::Vorname] = QStringLiteral("Hans");
  b[gast::Kennzeichen] = QStringLiteral("ZH 12");
  b[gast::Ort] = QStringLiteral("Zürich");
  b.anreise = QDate(2026, 7, 1);
  b.abreise = QDate(2026, 7, 2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, 0}, QDate(2026, 7, 1)));
  dlgplatzmiete* d = oeffnen(0);
  d->Text1->setText(QStringLiteral("must"));
  EXPECT_EQ(d->namentabelle->Rows(), 4);
  EXPECT_EQ(d->namentabelle->TextMatrix(1, 0), QStringLiteral("Muster"));
  QString anzahl, name;
  WennModal<gaesteinfo>([&](gaesteinfo* info) {
    anzahl = info->Label4->text();
    name = info->Label5->text();
    info->cmdOK->click();
  });
  testing_support::ZelleKlicken(*d->namentabelle, 2, 0);  // row 1 is the current row
  EXPECT_EQ(anzahl, QStringLiteral("4"));
  EXPECT_EQ(name, QStringLiteral("Muster Hans"));
  EXPECT_EQ(d->Text18->text(), QStringLiteral("Zürich"));
  EXPECT_EQ(d->Text6->text(), QStringLiteral("ZH 12"));
  EXPECT_FALSE(d->namentabelle->isVisible());
  // a search without hits keeps the rows and empties their cells under the headers
  d->Text1->setText(QStringLiteral("Niemand"));
  ASSERT_EQ(d->namentabelle->Rows(), 4);
  EXPECT_EQ(d->namentabelle->TextMatrix(0, 0), QStringLiteral("Nachname"));
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < 12; ++c) EXPECT_TRUE(d->namentabelle->TextMatrix(r, c).isEmpty()) << r << "," << c;
  // clicking such an empty row takes nothing over and shows no notice
  ASSERT_TRUE(d->namentabelle->isVisible());
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a notice for an empty row";
      w->close();
    }
  });
  Klicken(*d->namentabelle, 2, 1);
  Ereignisse();
  EXPECT_EQ(d->Text18->text(), QStringLiteral("Zürich"));
  EXPECT_EQ(d->Text1->text(), QStringLiteral("Niemand"));
  dlgplatzmiete::Entladen();
}

TEST_F(Platzmiete, QuittungEinsehenZeigtDenLetztenBelegDesPunkts) {
  Gastbeleg b;
  b[gast::Kennzeichen] = QStringLiteral("ALT 1");
  b[gast::PlatzNr] = kProvisorisch;
  b.anreise = b.abreise = QDate(2026, 7, 1);
  ASSERT_TRUE(VermietungSpeichern({b, 5001, 0}, QDate(2026, 7, 1)));
  b[gast::Kennzeichen] = QStringLiteral("NEU 2");
  GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET Beleg = 4000 WHERE Beleg = 5001"));
  GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET PlatzID = '5001' WHERE Beleg = 4000"));
  ASSERT_TRUE(VermietungSpeichern({b, 5001, 0}, QDate(2026, 7, 1)));
  core::P().vBelegNrAuswahl = QStringLiteral("5001");
  antworten.ok(QStringLiteral("Standardvorlage"));
  QString seite;
  WennModal<DlgPrintConf3>([&](DlgPrintConf3* w) {
    seite = w->RTB->toPlainText();
    w->Command2->click();
  });
  core::P().dienste.aufrufen(QStringView(u"mousemenu2.Quiseh"));
  EXPECT_TRUE(seite.contains(QStringLiteral("NEU 2"))) << seite.toStdString();
  EXPECT_FALSE(seite.contains(QStringLiteral("ALT 1")));

  // the page as shown is printed only while the receipt is stored so: changed at another
  // workstation while the page stands, nothing is printed and the message names it
  testing_support::AndererArbeitsplatz anderer(GaesteOeffnen().path());
  const QString pdf = hafen.dirs.daten + QStringLiteral("/quittung.pdf");
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  antworten.ok(QStringLiteral("(Beleg 5001: Kennzeichen); er wurde nicht gedruckt."));
  WennModal<DlgPrintConf3>([&](DlgPrintConf3* w) {
    anderer.Ausfuehren(QStringLiteral("UPDATE gaeste SET Kennzeichen = 'NEU 3' WHERE Beleg = 5001"));
    testing_support::Klicken(*w->Command1);
  });
  core::P().dienste.aufrufen(QStringView(u"mousemenu2.Quiseh"));
  Ereignisse();
  EXPECT_FALSE(DlgPrintConf3::Geladen());
  EXPECT_FALSE(QFile::exists(pdf)) << "printed";
  // unchanged since the page showed it: printed as shown
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  WennModal<DlgPrintConf3>([&](DlgPrintConf3* w) { testing_support::Klicken(*w->Command1); });
  core::P().dienste.aufrufen(QStringView(u"mousemenu2.Quiseh"));
  Ereignisse();
  const QString gedruckt = testing_support::PdfText(pdf);
  EXPECT_TRUE(gedruckt.contains(QStringLiteral("NEU 3"))) << gedruckt.toStdString();
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(Platzmiete, StornoDesUebergebenenBelegs) {
  Gastbeleg b;
  b.anreise = b.abreise = QDate(2026, 7, 1);
  for (const char* k : {"A 1", "B 2", "C 3"}) {
    b[gast::Kennzeichen] = QString::fromUtf8(k);
    ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, id(100001)}, QDate(2026, 7, 1)));
  }
  const QString pdf = hafen.dirs.daten + QStringLiteral("/storno.pdf");
  antworten.ok(QStringLiteral("Standardvorlage"));
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  int aufgefrischt = 0;
  WennModal<DlgPrintConf4>([](DlgPrintConf4* w) { w->Command1->click(); });
  BuchungStornieren(2, gaeste_test::Gezeigt(), [&] { ++aufgefrischt; });
  Ereignisse();
  EXPECT_EQ(aufgefrischt, 1);
  EXPECT_FALSE(BelegLesen(2));
  EXPECT_TRUE(BelegLesen(1) && BelegLesen(3));
  EXPECT_TRUE(belegt(100001));  // two other rentals still hold the berth
  const QString storno = testing_support::PdfText(pdf);
  EXPECT_TRUE(storno.contains(QRegularExpression(QStringLiteral("Kennzeichen:\\s+B ?2")))) << storno.toStdString();
  // transferred to the journal: refused before any page
  GaesteOeffnen().Execute(QStringLiteral("UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg = 3"));
  antworten.ok(QStringLiteral("Der Beleg 3 wurde bereits ins Journal übertragen"));
  BuchungStornieren(3, gaeste_test::Gezeigt(), [&] { ++aufgefrischt; });
  EXPECT_FALSE(DlgPrintConf4::Geladen());
  EXPECT_TRUE(BelegLesen(3));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// A slip that cannot be written is no slip: on a full disk, in a folder that cannot be made and
// onto a folder under the file's name the receipt stays, its berth stays taken, no file is
// left, and the message names the file and the system's reason.
TEST_F(Platzmiete, StornoOhneGeschriebenenBelegStorniertNichts) {
  Gastbeleg b;
  b.anreise = b.abreise = QDate(2026, 7, 1);
  b[gast::Kennzeichen] = QStringLiteral("A 1");
  ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, id(100001)}, QDate(2026, 7, 1)));
  QTemporaryDir tmp;
  testing_support::Vollplatte platte(tmp.filePath(QStringLiteral("voll")));
  const QStringList vorher = QDir(platte.Ordner()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_TRUE(vb::DateiSchreiben(tmp.filePath(QStringLiteral("akte")), "keine Mappe"));
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("mappe.pdf")));
  struct Fall {
    QString pdf, grund;
  };
  antworten.ok(QStringLiteral("Standardvorlage"));
  for (const Fall& f : {Fall{platte.Ordner() + QStringLiteral("/storno.pdf"), platte.Grund()},
                        Fall{tmp.filePath(QStringLiteral("akte/storno.pdf")), vb::Systemgrund(ENOTDIR)},
                        Fall{tmp.filePath(QStringLiteral("mappe.pdf")), vb::Systemgrund(EISDIR)}}) {
    antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(f.pdf); });
    antworten.ok(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2. Der Beleg 1 wurde nicht storniert.")
                     .arg(f.pdf, f.grund));
    // Without a tmpfs a file-size limit stands in for the full disk: the databases stay below
    // it, the slip with a large picture does not.
    std::optional<testing_support::Vollplatte::Grenze> grenze;
    WennModal<DlgPrintConf4>([&](DlgPrintConf4* w) {
      if (!platte.Eingehaengt()) {
        QImage rauschen(1000, 1000, QImage::Format_RGB32);
        QRandomGenerator zufall(17);  // noise: the picture does not compress
        for (int y = 0; y < rauschen.height(); ++y)
          for (int x = 0; x < rauschen.width(); ++x) rauschen.setPixel(x, y, zufall.generate() | 0xff000000u);
        w->RTB->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild:rauschen")), rauschen);
        QTextCursor(w->RTB->document()).insertImage(QStringLiteral("bild:rauschen"));
        grenze.emplace(platte, 512 * 1024);  // the fixture's files stay below 300 KiB
      }
      testing_support::Klicken(*w->Command1);
    });
    BuchungStornieren(1, gaeste_test::Gezeigt(), [] {});
    Ereignisse();
    grenze.reset();
    EXPECT_TRUE(BelegLesen(1));
    EXPECT_TRUE(belegt(100001));
  }
  EXPECT_EQ(QDir(platte.Ordner()).entryList(QDir::Files | QDir::Hidden), vorher);
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("akte")});
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// The overviews' menu mnu2 acts on the receipt of the pressed row, whatever the list's order.
TEST_F(Platzmiete, Mnu2AufDerGedruecktenZeile) {
  Gastbeleg b;
  b.anreise = b.abreise = QDate(2026, 7, 1);
  for (const char* k : {"A 1", "B 2", "C 3"}) {
    b[gast::Kennzeichen] = QString::fromUtf8(k);
    ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, id(100001)}, QDate(2026, 7, 1)));
  }
  grid::FlexGrid liste;  // newest first
  liste.setRows(4);
  liste.setCols(1);
  for (int r = 1; r <= 3; ++r) liste.setTextMatrix(r, 0, QString::number(4 - r));
  auto& p = core::P();
  int aufgefrischt = 0;
  p.lGastBeleg = liste.TextMatrix(2, 0).toLongLong();  // recorded by the right press on row 2
  p.gastBelegGezeigt = gaeste_test::Gezeigt();
  p.gastUebersichtAuffrischen = [&] { ++aufgefrischt; };

  antworten.menu(QStringLiteral("mnu2"), QStringLiteral("Buchung Einsehen"));
  antworten.ok(QStringLiteral("Standardvorlage"));
  QString seite;
  WennModal<DlgPrintConf3>([&](DlgPrintConf3* w) {
    seite = w->RTB->toPlainText();
    w->Command2->click();
  });
  p.dienste.aufrufen(QStringView(u"mousemenu2.mnu2"));
  EXPECT_TRUE(seite.contains(QStringLiteral("B 2"))) << seite.toStdString();

  const QString pdf = hafen.dirs.daten + QStringLiteral("/storno2.pdf");
  antworten.menu(QStringLiteral("mnu2"), QStringLiteral("Buchung Stornieren"));
  antworten.ok(QStringLiteral("Standardvorlage"));
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  WennModal<DlgPrintConf4>([](DlgPrintConf4* w) { w->Command1->click(); });
  p.dienste.aufrufen(QStringView(u"mousemenu2.mnu2"));
  Ereignisse();
  EXPECT_FALSE(BelegLesen(2));
  EXPECT_TRUE(BelegLesen(1) && BelegLesen(3));
  EXPECT_EQ(aufgefrischt, 1);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  p.lGastBeleg = 0;
  p.gastBelegGezeigt = {};
  p.gastUebersichtAuffrischen = nullptr;
}
