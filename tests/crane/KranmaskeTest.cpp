// The crane booking mask on the fixture harbour: pricing through its boxes, the searches,
// and the receipt with the booking: CHF and EUR receipts printed into PDF files, invoice
// bookings, a failed print, no printer, a second press, receipt numbers never reused.
#include "core/model/Programm.h"
#include "crane/DlgPrintConf5.h"
#include "crane/Kranmaske1.h"
#include "crane/model/Kataloge.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "Kranhafen.h"
#include "support/Maus.h"
#include "support/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using kran_test::T;
using testing_support::Ereignisse;
using testing_support::WennModal;
using namespace crane;

namespace {

class Kranmaske : public kran_test::Kranhafen {
 protected:
  std::unique_ptr<print::PdfDrucker> drucker;

  void SetUp() override {
    Kranhafen::SetUp();
    drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{T("Kasse"), T("Kran")});
  }
  void TearDown() override {
    Kranmaske1::Entladen();
    drucker.reset();
  }

  db::Database gaeste() const { return db::Database::Open(hafen.dirs.daten + T("/gaeste.mdb")); }
  int zeilen() const {
    return gaeste().OpenRecordset(T("SELECT COUNT(*) FROM Verrechnung"), {}, db::Art::Snapshot)(0).toInt();
  }
  db::Recordset letzte() const {
    return gaeste().OpenRecordset(T("SELECT * FROM Verrechnung ORDER BY BelegNr DESC"), {}, db::Art::Snapshot);
  }

  Kranmaske1* oeffnen() {
    core::P().dienste.aufrufen(core::einstieg::Kranmaske1);
    return Kranmaske1::Instanz();
  }
  // the user picks an item of a line's article or quantity list
  static void waehlen(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
  }
  static void tippen(QComboBox* c, const QString& text) {
    c->lineEdit()->setText(text);
    Q_EMIT c->lineEdit()->textEdited(text);
  }
  // "Beleg Drucken", then `knopf` on the receipt dialog
  void belegDrucken(Kranmaske1* d, std::function<void(DlgPrintConf5*)> aktion) {
    WennModal<DlgPrintConf5>(std::move(aktion));
    d->OKButton->click();
    Ereignisse();
  }
  Kranmaske1* ausgefuellt(bool euro) {
    Kranmaske1* d = oeffnen();
    d->Text1->setText(T("Muster"));
    d->Text2->setText(T("ZH 77"));
    waehlen(d->zeilen[0].artikel, T("Kran"));
    waehlen(d->zeilen[0].menge, T("3"));
    waehlen(d->zeilen[3].artikel, T("Slip"));
    d->Check1->setChecked(euro);
    return d;
  }
};

}  // namespace

TEST_F(Kranmaske, OeffnenUndPreisen) {
  Kranmaske1* d = oeffnen();
  EXPECT_EQ(d->windowTitle(), T("Kranverrechnung"));
  EXPECT_TRUE(d->Option1->isChecked());
  EXPECT_FALSE(d->Combo1->isVisibleTo(d));
  EXPECT_TRUE(d->Text3->text().isEmpty());
  EXPECT_TRUE(d->Text16->text().isEmpty());
  EXPECT_EQ(d->zeilen[0].artikel->count(), 3) << "both rows named Kran are offered";
  EXPECT_EQ(d->zeilen[4].menge->count(), 20);
  EXPECT_EQ(d->Combo1->itemText(0), T("Werft Seeblick, Valmsee"));
  // quantity first
  waehlen(d->zeilen[1].menge, T("2"));
  EXPECT_TRUE(antworten.texts().contains(T("Bitte zuerst Artikel wählen!")));
  EXPECT_TRUE(d->zeilen[1].menge->currentText().isEmpty());
  // the later "Kran" row prices the line; quantity 1, then 3
  waehlen(d->zeilen[0].artikel, T("Kran"));
  EXPECT_EQ(d->zeilen[0].menge->currentText(), T("1"));
  EXPECT_EQ(d->Text3->text(), T("12,5"));
  waehlen(d->zeilen[0].menge, T("3"));
  EXPECT_EQ(d->zeilen[0].chfBetrag->text(), T("37,5"));
  EXPECT_EQ(d->zeilen[0].eurBetrag->text(), T("30"));
  EXPECT_EQ(d->Text3->text(), T("37,5"));
  EXPECT_EQ(d->Text16->text(), T("30"));
  // a deleted quantity comes back as 1
  tippen(d->zeilen[0].menge, QString());
  EXPECT_EQ(d->zeilen[0].menge->currentText(), T("1"));
  EXPECT_EQ(d->Text3->text(), T("12,5"));
  // emptying the article empties the line and the totals
  tippen(d->zeilen[0].artikel, QString());
  EXPECT_TRUE(d->zeilen[0].menge->currentText().isEmpty());
  EXPECT_TRUE(d->zeilen[0].chfPreis->text().isEmpty());
  EXPECT_TRUE(d->Text3->text().isEmpty());
  EXPECT_TRUE(d->Text16->text().isEmpty());
  // invoice mode shows the customer list
  d->Option2->setChecked(true);
  EXPECT_TRUE(d->Combo1->isVisibleTo(d));
  EXPECT_FALSE(d->Option1->isChecked());
}

TEST_F(Kranmaske, SuchenNachNameUndBootsnummer) {
  // a boat number in gaesteT.mdb (the folded copy)
  {
    db::Database t = db::Database::Open(hafen.dirs.daten + T("/gaesteT.mdb"));
    t.Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES ('Huber', 'SG 12'), ('Abt', 'sg 3')"));
  }
  hafen.zustand.dbMarina.Execute(T("UPDATE Liegeplatz SET Ad1Name = 'Kranich', Ad1Vorname = 'Eva', Kennzeichen = "
                                   "'TG 4', SegelNr = NULL WHERE RNummer = 100001"));
  Kranmaske1* d = oeffnen();
  EXPECT_EQ(d->BreiteTwips(), Kranmaske1::kSchmal);
  d->Text1->setText(T("kran"));
  EXPECT_EQ(d->BreiteTwips(), Kranmaske1::kBreit);
  ASSERT_EQ(d->namegrid1->Rows(), 2);
  EXPECT_EQ(d->namegrid1->TextMatrix(0, 1), T("Bootsnummer"));
  EXPECT_EQ(d->namegrid1->TextMatrix(1, 0), T("Kranich Eva"));
  EXPECT_EQ(d->namegrid1->TextMatrix(1, 1), T("TG 4")) << "a Null sail number adds no blank";
  d->Text1->clear();
  EXPECT_EQ(d->BreiteTwips(), Kranmaske1::kSchmal);
  d->Text2->setText(T("SG"));
  ASSERT_EQ(d->namegrid2->Rows(), 3);
  EXPECT_EQ(d->namegrid2->TextMatrix(1, 1), T("SG 12"));
  // picking a row fills both boxes and narrows the mask
  testing_support::ZelleKlicken(*d->namegrid2, 2, 0);  // row 1 is the current row
  EXPECT_EQ(d->Text1->text(), T("Abt"));
  EXPECT_EQ(d->Text2->text(), T("sg 3"));
  EXPECT_EQ(d->BreiteTwips(), Kranmaske1::kSchmal);
}

TEST_F(Kranmaske, BarbelegInChfWirdGedrucktUndGebucht) {
  antworten.ok(T("Vorlage verrechnung1.rtf fehlte"));
  Kranmaske1* d = ausgefuellt(false);
  // name and boat number are required
  d->Text2->clear();
  d->OKButton->click();
  EXPECT_TRUE(antworten.texts().contains(T("keine Bootsnummer Eingegeben!")));
  d->Text2->setText(T("ZH 77"));
  hafen.zustand.sDruckerKran = T("Kran");
  belegDrucken(d, [](DlgPrintConf5* w) {
    EXPECT_EQ(w->Command1->text(), T("Drucken"));
    w->Check1->setChecked(true);
    w->Command1->click();
  });
  EXPECT_FALSE(Kranmaske1::Geladen()) << "the mask closes after a booking";
  EXPECT_EQ(print::AktuellerDrucker(), T("Kasse")) << "the printer before is current again";
  EXPECT_TRUE(QFile::exists(hafen.dirs.daten + T("/verrechnung1.rtf"))) << "the default template was written";
  ASSERT_EQ(zeilen(), 1);
  db::Recordset r = letzte();
  EXPECT_EQ(r(vr::Name).toString(), T("Muster"));
  EXPECT_TRUE(r(vr::Werft).isNull());
  EXPECT_EQ(r(vr::Artikel1).toString(), T("Kran"));
  EXPECT_EQ(r(vr::Menge1).toString(), T("3"));
  EXPECT_EQ(r(vr::CHTPreis1).toString(), T("37,5"));
  EXPECT_EQ(r(vr::EUTPreis1).toString(), T("30"));
  EXPECT_EQ(r(vr::Artikel1 + 3).toString(), T("Slip"));
  EXPECT_TRUE(r(vr::Artikel1 + 1).isNull());
  EXPECT_EQ(r(vr::CHGesPreis).toString(), T("42,5"));
  EXPECT_TRUE(r(vr::EUGesPreis).isNull());
  EXPECT_EQ(r(vr::Datum).toDate(), QDate::currentDate());
  EXPECT_TRUE(r(vr::Uebertragen).isNull());
  const QString pdf = drucker->LetzterAuftrag(T("Kran"));
  ASSERT_FALSE(pdf.isEmpty()) << "printed on the crane receipt printer";
  EXPECT_EQ(testing_support::PdfInfo(pdf).seiten, 2) << "2 x Drucken";
  const QString text = testing_support::PdfText(pdf, 1);
  EXPECT_TRUE(text.contains(T("37,5,-"))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("42,5,-")));
  EXPECT_FALSE(text.contains(T("12,5,-"))) << "CHF unit prices without ',-'";
  EXPECT_FALSE(text.contains(u'#')) << text.toStdString();
}

TEST_F(Kranmaske, EuroBelegUndRechnung) {
  Kranmaske1* d = ausgefuellt(true);
  antworten.ok(T("Vorlage"));
  belegDrucken(d, [](DlgPrintConf5* w) { w->Command1->click(); });
  const QString text = testing_support::PdfText(drucker->LetzterAuftrag(T("Kasse")));
  EXPECT_TRUE(text.contains(T("10,-"))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("30,-")));
  EXPECT_TRUE(text.contains(T("EUR")));
  EXPECT_TRUE(text.contains(QRegularExpression(T("Slip\\s+4\\s+1\\s+4,-")))) << "line 4's EUR unit price without ',-'";
  db::Recordset r = letzte();
  EXPECT_EQ(r(vr::EUGesPreis).toString(), T("34"));
  EXPECT_TRUE(r(vr::CHGesPreis).isNull());
  EXPECT_EQ(r(vr::CHTPreis1).toString(), T("37,5")) << "both currencies are stored";
  // invoice mode: confirmed without a printer, with the customer
  drucker.reset();  // the old source first, so the new one restores the program's own at the end
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{});
  d = ausgefuellt(false);
  d->Option2->setChecked(true);
  d->Combo1->setCurrentIndex(0);
  belegDrucken(d, [](DlgPrintConf5* w) {
    EXPECT_EQ(w->Command1->text(), T("Bestätigen"));
    w->Command1->click();
  });
  ASSERT_EQ(zeilen(), 2);
  EXPECT_EQ(letzte()(vr::Werft).toString(), T("Werft Seeblick, Valmsee"));
  EXPECT_FALSE(Kranmaske1::Geladen());
}

TEST_F(Kranmaske, OhneDruckerInsPdfMitFehlerNichts) {
  Kranmaske1* d = ausgefuellt(false);
  antworten.ok(T("Vorlage"));
  // no printer: the message, then the question for a PDF file; cancelled, nothing is stored
  drucker.reset();  // the old source first, so the new one restores the program's own at the end
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{});
  antworten.ok(T("Kein Drucker installiert."));
  antworten.cancel(T("In PDF-Datei drucken"));
  belegDrucken(d, [](DlgPrintConf5* w) {
    w->Command1->click();
    EXPECT_TRUE(w->isVisible()) << "the receipt stays";
    w->Command2->click();
  });
  EXPECT_EQ(zeilen(), 0);
  EXPECT_TRUE(Kranmaske1::Geladen());
  // a print that fails (its folder is a file): rolled back, a message
  drucker.reset();
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten + T("/gaeste.mdb"), QStringList{T("Kasse")});
  belegDrucken(d, [](DlgPrintConf5* w) {
    w->Command1->click();
    w->Command2->click();
  });
  EXPECT_EQ(zeilen(), 0);
  EXPECT_TRUE(antworten.texts().join(u'|').contains(T("nicht gespeichert")));
  // a folder under the PDF file's name: refused before the booking, nothing stored
  drucker.reset();
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{});
  const QString mappe = hafen.dirs.daten + T("/mappe.pdf");
  ASSERT_TRUE(QDir().mkdir(mappe));
  antworten.ok(T("Kein Drucker installiert."));
  antworten.file(T("In PDF-Datei drucken"), mappe);
  antworten.ok(T("Der Beleg konnte nicht gedruckt werden; die Buchung wurde nicht gespeichert.\nDie Datei %1 konnte "
                 "nicht geschrieben werden: %2.")
                   .arg(mappe, vb::Systemgrund(EISDIR)));
  belegDrucken(d, [](DlgPrintConf5* w) {
    w->Command1->click();
    w->Command2->click();
  });
  EXPECT_EQ(zeilen(), 0);
  EXPECT_TRUE(QFileInfo(mappe).isDir());
  // no printer, a PDF file chosen: the booking is stored and its receipt is in the file; a
  // second press stores nothing more
  drucker.reset();
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{});
  const QString pdf = hafen.dirs.daten + T("/kranbeleg");  // ".pdf" is added
  antworten.ok(T("Kein Drucker installiert."));
  antworten.file(T("In PDF-Datei drucken"), pdf);
  belegDrucken(d, [](DlgPrintConf5* w) {
    w->Command1->click();
    w->Command1_Click();
  });
  EXPECT_EQ(zeilen(), 1);
  EXPECT_FALSE(Kranmaske1::Geladen());
  const QString text = testing_support::PdfText(pdf + T(".pdf"));
  EXPECT_TRUE(text.contains(T("ZH 77"))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("37,5,-")));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  drucker.reset();
  drucker = std::make_unique<print::PdfDrucker>(hafen.dirs.daten, QStringList{T("Kasse")});
  // the highest number deleted: the next booking gets a new one
  const qint64 erste = letzte()(vr::BelegNr).toLongLong();
  gaeste().Execute(T("DELETE FROM Verrechnung"));
  d = ausgefuellt(false);
  belegDrucken(d, [](DlgPrintConf5* w) { w->Command1->click(); });
  EXPECT_GT(letzte()(vr::BelegNr).toLongLong(), erste);
}

// "Beleg Drucken" refuses a line whose quantity or unit price is no number, naming the line;
// nothing is shown or stored, the mask keeps its entries.
TEST_F(Kranmaske, ZeileOhneZahlWirdNichtGebucht) {
  struct Fall {
    int zeile;
    int feld;  // 0 quantity (typed), 1 CHF price, 2 EUR price (as the catalogue gives them)
    const char* text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {0, 0, "abc", "Zeile 1 (Kran): Die Menge „abc“ ist keine Zahl; es wurde nichts gebucht."},
      {3, 0, "1e309", "Zeile 4 (Slip): Die Menge „1e309“ ist keine Zahl"},
      {1, 0, "zwei", "Zeile 2: Die Menge „zwei“ ist keine Zahl"},  // a quantity without an article
      {0, 1, "gratis", "Zeile 1 (Kran): Der CHF-Preis „gratis“ ist keine Zahl"},
      {3, 2, "x", "Zeile 4 (Slip): Der EUR-Preis „x“ ist keine Zahl"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Kranmaske1* d = ausgefuellt(false);
    const Preiszeile& z = d->zeilen[f.zeile];
    if (f.feld == 0)
      tippen(z.menge, T(f.text));
    else
      (f.feld == 1 ? z.chfPreis : z.eurPreis)->setText(T(f.text));
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "the receipt was shown";
        w->close();
      }
    });
    d->OKButton->click();
    Ereignisse();
    ASSERT_FALSE(antworten.texts().isEmpty());
    EXPECT_TRUE(antworten.texts().last().startsWith(T(f.meldung))) << antworten.texts().last().toStdString();
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(Kranmaske1::Geladen());
    EXPECT_EQ(d->Text1->text(), T("Muster"));
    Kranmaske1::Entladen();
  }
}
