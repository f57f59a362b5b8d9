// The key issue list: choosing the key and the period, date buttons and typed dates, the
// printed table and the Excel sheet.
#include "core/DlgDatum.h"
#include "core/model/Programm.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "guests/schluesselfrage.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Zip.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::WennModal;
using namespace guests;

namespace {

class Schluesselliste : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  void SetUp() override {
    ASSERT_TRUE(KatalogHinzufuegen(kSchluesseltabelle, QStringLiteral("7"), QStringLiteral("Steg A")));
    ASSERT_TRUE(KatalogHinzufuegen(kSchluesseltabelle, QStringLiteral("8"), QStringLiteral("Steg B")));
    Gastbeleg b;
    b.abreise = QDate(2024, 3, 9);
    for (const char* k : {"ZH 1", "ZH 2", "ZH 3"}) {
      b[gast::Kennzeichen] = QString::fromUtf8(k);
      b.anreise = QDate(2024, 3, 1);
      ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, 0}, QDate(2024, 3, 1)));
    }
    db::Database g = GaesteOeffnen();
    g.Execute(QStringLiteral("UPDATE gaeste SET \"TürCode\" = '7'"));
    g.Execute(QStringLiteral("UPDATE gaeste SET Anreise = ? WHERE Kennzeichen = 'ZH 2'"), {db::Value(QDate(2024, 3, 5))});
    g.Execute(QStringLiteral("UPDATE gaeste SET \"TürCode\" = '8' WHERE Kennzeichen = 'ZH 3'"));
  }
  static QStringList kennzeichen(const schluesselfrage* w) {
    QStringList l;
    for (int r = 1; r < w->Grid2->Rows(); ++r) l << w->Grid2->TextMatrix(r, 1);
    return l;
  }
  static void datum(const QDate& d) {
    WennModal<core::DlgDatum>([d](core::DlgDatum* w) {
      w->Calendar1->setSelectedDate(d);
      w->Command1->click();
    });
  }
};

}  // namespace

TEST_F(Schluesselliste, SchluesselUndZeitraum) {
  schluesselfrage* w = schluesselfrage::Vorholen();
  EXPECT_TRUE(w->keytabelle->isHidden());
  EXPECT_EQ(w->keytabelle->TextMatrix(2, 1), QStringLiteral("Steg B"));
  // a key before any period: box filled, list reset, no query
  w->Command6->click();
  EXPECT_FALSE(w->keytabelle->isHidden());
  w->keytabelle_Click(1);
  EXPECT_EQ(w->Text5->text(), QStringLiteral("7"));
  EXPECT_TRUE(w->keytabelle->isHidden());
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});
  // everything up to today
  w->Option1->click();
  EXPECT_EQ(kennzeichen(w), (QStringList{QStringLiteral("ZH 1"), QStringLiteral("ZH 2")}));
  EXPECT_EQ(w->Grid2->TextMatrix(2, 0), QStringLiteral("7"));
  EXPECT_EQ(w->Grid2->TextMatrix(2, 9), QStringLiteral("05.03.2024"));

  // "zwischen": a date dialog closed before any date was chosen writes nothing
  w->Command3->click();  // first press: the period only
  EXPECT_TRUE(w->Option5->isChecked());
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});
  WennModal<core::DlgDatum>([](core::DlgDatum* d) { d->reject(); });
  w->Command3->click();
  EXPECT_EQ(w->Text3->text(), QString());

  // "ab Dato": the box shows the German short month, the other boxes are emptied
  w->Text2->setText(QStringLiteral("x"));
  w->Command1->click();
  datum(QDate(2024, 3, 5));
  w->Command1->click();
  EXPECT_EQ(w->Text1->text(), QStringLiteral("5.Mrz.2024"));
  EXPECT_EQ(w->Text2->text(), QString());
  EXPECT_EQ(kennzeichen(w), QStringList{QStringLiteral("ZH 2")});

  // "zwischen" needs both days; the bounds count
  w->Option5->click();
  datum(QDate(2024, 3, 1));
  w->Command3->click();
  EXPECT_EQ(w->Text1->text(), QString());
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});  // one day only: no query
  datum(QDate(2024, 3, 4));
  w->Command4->click();
  EXPECT_EQ(kennzeichen(w), QStringList{QStringLiteral("ZH 1")});

  // "bis Dato": an empty box runs nothing, a typed non-date gets the message, a typed date runs
  w->Option4->click();
  w->keytabelle_Click(1);
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});
  w->Text2->setText(QStringLiteral("gestern"));
  antworten.ok(QStringLiteral("gültiges Datum"));
  w->keytabelle_Click(1);
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});
  w->Text2->setText(QStringLiteral("4.3.2024"));
  w->keytabelle_Click(1);
  EXPECT_EQ(kennzeichen(w), QStringList{QStringLiteral("ZH 1")});

  // no key: the message, the list reset
  w->Text5->clear();
  antworten.ok(QStringLiteral("Bitte zuerst Schlüssel wählen!"));
  w->Option1->click();
  EXPECT_EQ(kennzeichen(w), QStringList{QString()});
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  schluesselfrage::Entladen();
}

TEST_F(Schluesselliste, DruckUndExcel) {
  schluesselfrage* w = schluesselfrage::Vorholen();
  w->keytabelle_Click(1);
  w->Option1->click();
  const QString pdf = hafen.dirs.daten + QStringLiteral("/schluessel.pdf");
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  ASSERT_TRUE(w->Drucken());
  const QString text = testing_support::PdfText(pdf);
  // the issue dates whole, not broken inside their narrow column
  for (const char* t : {"Schlüsselausgabeliste für Nr: 7", "Tolm, am", "Seite 1 von 1", "Kennzeichen", "ZH 2",
                        "01.03.2024", "05.03.2024"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << '\n' << text.toStdString();

  QTemporaryDir tmp;
  const QString datei = w->ExcelExport(tmp.path());
  ASSERT_FALSE(datei.isEmpty());
  const auto teile = office::ZipLesen(datei);
  ASSERT_TRUE(teile);
  QString mappe, blatt;
  for (const auto& [name, inhalt] : *teile) {
    if (name == QStringLiteral("xl/workbook.xml")) mappe = QString::fromUtf8(inhalt);
    if (name.startsWith(QStringLiteral("xl/"))) blatt += QString::fromUtf8(inhalt);
  }
  EXPECT_TRUE(mappe.contains(QStringLiteral("name=\"Schlüsselausgabeliste-7\""))) << mappe.toStdString();
  EXPECT_TRUE(blatt.contains(QStringLiteral("ZH 2")));
  schluesselfrage::Entladen();
}
