// The monthly statement of a boat-yard customer: running numbers over the month, lines 4 and
// 5 in continuation rows and in the total, cash bookings and other customers left out, a
// month with one booking, the Excel sheet; and the tariff articles of kran.ini.
#include "core/model/Programm.h"
#include "crane/Artikel_m.h"
#include "crane/Kranabrechnung.h"
#include "crane/model/Kranbeleg.h"
#include "crane/model/Monatsabrechnung.h"
#include "crane/model/Tarifartikel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "Kranhafen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kran_test::T;
using namespace crane;

namespace {

// Each test books crane receipts into gaeste.mdb of the fixture harbour and reads them back,
// either straight through MonatsabrechnungLesen or through the statement window.
class Abrechnung : public kran_test::Kranhafen {
 protected:
  const QString kunde = T("Werft Seeblick, Valmsee");
  db::Database gaeste() const { return db::Database::Open(hafen.dirs.daten + T("/gaeste.mdb")); }
  void buchen(const QString& werft, const QDateTime& zeit, bool fuenfZeilen = false, const char* betrag = "37,5") {
    Kranbeleg b;
    b.name = T("Muster");
    b.bootsnummer = T("ZH 1");
    b.rechnung = !werft.isEmpty();
    b.werft = werft;
    b.zeilen[0] = {T("Kran"), T("3"), T("12,5"), T(betrag), T("10"), T("30")};
    if (fuenfZeilen) {
      b.zeilen[1] = {T("Slip"), T("1"), T("5"), T("5"), T("4"), T("4")};
      b.zeilen[3] = {T("Boje"), T("2"), T("4"), T("8"), T("3"), T("6")};
      b.zeilen[4] = {T("Waschen"), T("1"), T("0,1"), T("0,1"), T("0,1"), T("0,1")};
    }
    BelegAnhaengen(gaeste(), b, zeit);
  }
};

QDateTime Am(int tag, int monat, int stunde = 10) { return QDateTime(QDate(2010, monat, tag), QTime(stunde, 0)); }

}  // namespace

TEST_F(Abrechnung, MonatMitFortsetzungszeilenUndSumme) {
  // Booked before the 3 May receipt but expected after it: the running numbers follow the date,
  // not the order of entry.
  buchen(kunde, Am(5, 5), true);
  buchen(kunde, Am(3, 5));
  buchen(QString(), Am(4, 5));                        // cash: not listed
  // Differs from kunde only in upper and lower case, so the customer text has to match exactly.
  buchen(T("werft seeblick, valmsee"), Am(4, 5));     // another text: not listed
  // Late on the last day: the month has to include all of 31 May, not end at its midnight.
  buchen(kunde, Am(31, 5, 23));
  buchen(kunde, Am(1, 6));                            // next month
  const Monatsabrechnung a = MonatsabrechnungLesen(gaeste(), kunde, 5, 2010);
  EXPECT_TRUE(a.fehler.isEmpty()) << a.fehler.toStdString();
  ASSERT_EQ(a.zeilen.size(), 4);
  // The statement shows the price before the quantity, the reverse of the order in a receipt line.
  EXPECT_EQ(a.zeilen[0].mid(0, 8), QStringList({T("1"), T("03.05.2010"), T("Muster"), T("ZH 1"), T("Kran"), T("12,5"),
                                                T("3"), T("37,5")}));
  EXPECT_EQ(a.zeilen[1][0], T("2"));
  EXPECT_EQ(a.zeilen[1][8], T("Slip"));
  // the continuation row: no number, line 4 under line 1, line 5 under line 2
  EXPECT_EQ(a.zeilen[2], QStringList({QString(), QString(), QString(), QString(), T("Boje"), T("4"), T("2"), T("8"),
                                      T("Waschen"), T("0,1"), T("1"), T("0,1"), QString(), QString(), QString(),
                                      QString()}));
  EXPECT_EQ(a.zeilen[3][0], T("3"));
  EXPECT_EQ(a.summe, T("125,6"));  // 37,5 + (37,5 + 5) + (8 + 0,1) + 37,5
  // a month with one booking; a month without any
  EXPECT_EQ(MonatsabrechnungLesen(gaeste(), kunde, 6, 2010).summe, T("37,5"));
  // Has to run before the July bookings below; an empty month sums to "0", not to an empty text.
  EXPECT_EQ(MonatsabrechnungLesen(gaeste(), kunde, 7, 2010).summe, T("0"));
  // an amount that is no number is named, the rest counted
  buchen(kunde, Am(2, 7), false, "viel");
  buchen(kunde, Am(3, 7));
  const Monatsabrechnung j = MonatsabrechnungLesen(gaeste(), kunde, 7, 2010);
  EXPECT_EQ(j.summe, T("37,5"));
  EXPECT_TRUE(j.fehler.contains(T("\"viel\""))) << j.fehler.toStdString();
}

TEST_F(Abrechnung, FensterUndExcel) {
  buchen(kunde, Am(5, 5), true);
  core::P().dienste.aufrufen(core::einstieg::Kranabrechnung);
  Kranabrechnung* w = Kranabrechnung::Instanz();
  EXPECT_EQ(w->windowTitle(), T("Kranbetrieb -  Monatsabrechnung"));
  EXPECT_FALSE(w->Combo2->isVisibleTo(w));
  EXPECT_EQ(w->Combo3->currentText(), QString::number(QDate::currentDate().year()));
  EXPECT_GE(w->Combo3->findText(T("2020")), 0);
  EXPECT_GE(w->Combo3->findText(QString::number(QDate::currentDate().year() + 1)), 0);
  w->Combo1->setCurrentIndex(0);
  // Qt does not emit activated for setCurrentIndex, so the test sends the signal a user's choice
  // would cause.
  Q_EMIT w->Combo1->activated(0);
  EXPECT_TRUE(w->Combo2->isVisibleTo(w));
  // The year is set before the month is activated, as the box still holds the current year and the
  // booking lies in 2010.
  w->Combo3->setEditText(T("2010"));
  w->Combo2->setCurrentIndex(4);
  Q_EMIT w->Combo2->activated(4);
  // Title, column headings, the booking, its continuation row and the total.
  ASSERT_EQ(w->Grid1->Rows(), 5);
  EXPECT_EQ(w->Grid1->TextMatrix(0, 0), T("Kranbetrieb Monat: Mai, 2010, Werft Seeblick, Valmsee"));
  EXPECT_EQ(w->Grid1->TextMatrix(1, 2), T("Name od. Bootsname"));
  EXPECT_EQ(w->Grid1->TextMatrix(3, 4), T("Boje"));
  EXPECT_EQ(w->Grid1->TextMatrix(4, 14), T("Gesamt(CHF):"));
  // 37,5 + 5 + 8 + 0,1 from the single five-line booking.
  EXPECT_EQ(w->Grid1->TextMatrix(4, 15), T("50,6"));
  EXPECT_EQ(w->Grid1->ColWidth(0), static_cast<int>(vb::Round(w->Grid1->Width() * 7.0 / 100)));
  QTemporaryDir xl;
  w->exportVerzeichnis = xl.path();
  // The stub keeps the export from opening the sheet in another program. The previous opener is
  // put back before the ASSERT below, which would leave the test early on failure.
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  w->listenexpo->click();
  office::SetzeOeffner(vorher);
  const auto teile = office::ZipLesen(w->letzteExcelDatei);
  ASSERT_TRUE(teile) << w->letzteExcelDatei.toStdString();
  QString alles;
  for (const auto& [name, inhalt] : *teile) alles += QString::fromUtf8(inhalt);
  EXPECT_TRUE(alles.contains(T("Krangebühren-Serwin")));
  EXPECT_TRUE(alles.contains(T("Kranbetrieb Monat: Mai, 2010")));
  EXPECT_TRUE(alles.contains(T("Gesamt(CHF):")));
  Kranabrechnung::Entladen();
}

TEST_F(Abrechnung, TarifartikelInKranIni) {
  const QString dir = hafen.dirs.daten;
  // a missing file gives empty boxes; OK writes the eight items names first
  Artikel_m* d = Artikel_m::Instanz();
  EXPECT_TRUE(d->Text1->text().isEmpty());
  d->Text1->setText(T("Kran bis 5 t"));
  d->Text2->setText(T("120"));
  d->Text5->setText(T("Slip"));
  d->Text8->setText(T("40,5"));
  d->OKButton->click();
  // The boxes do not follow the order of the list: Text1 and Text5 land at indexes 0 and 3 among
  // the names, Text2 and Text8 at 4 and 7 among the prices.
  EXPECT_EQ(TarifartikelLesen(dir),
            QStringList({T("Kran bis 5 t"), QString(), QString(), T("Slip"), T("120"), QString(), QString(), T("40,5")}));
  Artikel_m* e = Artikel_m::Instanz();
  EXPECT_EQ(e->Text8->text(), T("40,5"));
  e->Text1->setText(T("anders"));
  e->CancelButton->click();
  EXPECT_EQ(TarifartikelLesen(dir).first(), T("Kran bis 5 t"));
}
