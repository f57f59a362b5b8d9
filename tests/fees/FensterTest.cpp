// The fee windows on a small harbour of four berths: the fee settings dialog with its
// print-outs, the Tolm yearly fee list, the tariff calculator over the berth sheet's controls,
// the yearly Melvo window with its store, and the tariff sheets.
#include "Abrechnungsfixture.h"
#include "berth/model/Gebuehren.h"
#include "core/DlgPrintConf.h"
#include "core/aktivhilfe.h"
#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"
#include "fees/AbrechnungMelvo.h"
#include "platform/grid/CellGrid.h"
#include "fees/Gebuehrenberechnung.h"
#include "fees/Kostenangaben.h"
#include "fees/TarifMelvo.h"
#include "fees/Tarifblaetter.h"
#include "fees/Tarifrechner.h"
#include "fees/model/Tarifdateien.h"
#include "fees/schema/BKPSchema.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;

namespace {

// Fixture for the fee windows, on top of Vorgaben, which supplies the program object p and its
// open berth database. SetUp adds the berths, the helpers read back what a window stored in files
// or tables, and the destructor closes the windows that are reached through Instanz().
class GebuehrenFenster : public Vorgaben {
 protected:
  // The base has to run first, since the inserts below go through the p.dbMarina it prepares. The
  // duplicate number "1" makes code that looks a berth up by PlatzNr instead of ID show up as a
  // wrong rent or a wrong count.
  void SetUp() override {
    Vorgaben::SetUp();
    // four berths; two share the number "1"
    for (const char* nr : {"1", "2", "10", "1"})
      p.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (PlatzNr, Belegung) VALUES (?, 'P-Frei')"),
                         {db::Value(QString::fromUtf8(nr))});
  }
  // These windows are single instances that outlive a test body, so one left open would be handed
  // to the next test with old data. Unloading in the destructor also covers a test that an ASSERT
  // ended early, and it happens while the base class and its p still exist.
  ~GebuehrenFenster() override {
    fees::AbrechnungMelvo::Entladen();
    fees::Gebuehrenberechnung::Entladen();
    core::aktivhilfe::Entladen();
    core::DlgPrintConf::Entladen();
  }

  // The parts of an .xlsx file joined, and its workbook part.
  static QString Mappe(const QString& pfad, QString* arbeitsmappe) {
    const auto teile = office::ZipLesen(pfad);
    QString alles;
    if (!teile) return alles;
    for (const auto& [name, inhalt] : *teile) {
      if (name == QStringLiteral("xl/workbook.xml")) *arbeitsmappe = QString::fromUtf8(inhalt);
      alles += QString::fromUtf8(inhalt);
    }
    return alles;
  }
  QString Datei(const char* name) const { return p.sDatenverzeichnis + u'/' + QString::fromUtf8(name); }
  QByteArray Inhalt(const char* name) const {
    QByteArray b;
    vb::DateiLesen(Datei(name), &b);
    return b;
  }
  // Sets columns of every berth with this berth number.
  void Setzen(const QString& platzNr, const QString& zuweisung, const QList<db::Value>& werte) {
    // The berth number is appended last because its placeholder, in the WHERE clause, comes after
    // those of the assignment. The values must therefore follow the order of the question marks in
    // `zuweisung`. With "1" two berths are changed.
    QList<db::Value> w = werte;
    w << db::Value(platzNr);
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE PlatzNr = ?").arg(zuweisung), w);
  }
  // Gives the first column of the first row as a number, so besides counts it also serves to fetch
  // the ID of a berth. The query has to return a row.
  qint64 Anzahl(const QString& sql) {
    db::Recordset r = p.dbMarina.OpenRecordset(sql, db::Art::Snapshot);
    return r(0).toLongLong();
  }
  // Reads the stored rents in the order they were written, as "PlatzNr|Miete|BFL". The connection
  // is local and ends with the call, so it does not stay open while a window writes the file.
  QStringList BkpZeilen() {
    db::Database b = db::Database::Open(Datei("BKP.mdb"), fees::BKPSchema());
    db::Recordset r = b.OpenRecordset(QStringLiteral("SELECT PlatzNr, Miete, BFL FROM BKP ORDER BY ID"), db::Art::Snapshot);
    QStringList l;
    for (; !r.Eof(); r.MoveNext()) l << r(0).toString() + u'|' + r(1).toString() + u'|' + r(2).toString();
    return l;
  }

};

// A full tariff of 30 entries: indexes 0 to 10 hold amounts, 11 holds "75", 12 to 20 the code
// numbers 71 to 79 and 21 to 29 their designations. Tests overwrite single entries by index, so
// inserting one here would shift their meaning.
QStringList TolmTarif() {
  QStringList t = {QStringLiteral("350"), QStringLiteral("400")};
  for (int r = 3; r <= 9; ++r) t << QStringLiteral("12");
  t << QStringLiteral("300") << QStringLiteral("500") << QStringLiteral("75");
  for (int k = 71; k <= 79; ++k) t << QString::number(k);
  for (int r = 1; r <= 9; ++r) t << QStringLiteral("Bezeichnung %1").arg(r);
  return t;
}

}  // namespace

// Follows one amount through the settings dialog: loading derives further boxes from it, typing
// recomputes them, and only a successful OK reaches gebuehren.def.
TEST_F(GebuehrenFenster, KostenangabenLadenAbleitenSpeichern) {
  QStringList t = TolmTarif();
  t[0] = QStringLiteral("1000");
  t[11] = QStringLiteral("85");
  ASSERT_TRUE(berth::GebuehrenSchreiben(p.sDatenverzeichnis, t));
  // Kept as raw bytes, because reading the values back would not notice a file rewritten with the
  // same content in another form.
  const QByteArray vorher = Inhalt("gebuehren.def");
  {
    fees::Kostenangaben w;
    // 1000 / 13,7603 (schillings per euro) is 72,6728, shown with three places as 72,673.
    EXPECT_EQ(w.Box(12)->text(), QStringLiteral("72,673"));
    EXPECT_EQ(w.Box(23)->text(), QStringLiteral("2000"));
    // Two and a half times the rounded amount: 72,673 × 2,5 = 181,6825. Starting from the
    // unrounded quotient would give other last digits.
    EXPECT_EQ(w.Box(56)->text(), QStringLiteral("181,6825"));
    // The twelfth entry is shown as it was stored, neither doubled nor converted.
    EXPECT_EQ(w.Box(33)->text(), QStringLiteral("85"));
    // The label joins two entries of the tariff, code number (index 12) and designation (index
    // 21), which are edited in boxes 70 and 69.
    EXPECT_EQ(w.Zeilenlabel(1, 2)->text(), QStringLiteral("(71) Bezeichnung 1"));
    EXPECT_TRUE(w.Box(12)->isReadOnly());
    // isVisibleTo asks whether the frame would show if the dialog did, which is needed because the
    // dialog itself is not opened here.
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.Frame2->isVisibleTo(&w));
    w.TabStrip1_Click(3);
    EXPECT_TRUE(w.Frame3->isVisibleTo(&w));

    // a letter after an amount: one message, the row emptied
    ScriptedResponder r;
    // The expected answer must be registered before setText, since the check runs while the text
    // is being set and the message comes up inside that call.
    r.ok(QStringLiteral("Bitte nur Zahlenwerte eingeben!"));
    w.Box(1)->setText(QStringLiteral("1000a"));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Bitte nur Zahlenwerte eingeben!")});
    EXPECT_EQ(w.Box(1)->text(), QString());
    // The derived boxes have to go empty together with box 1, otherwise they would still show
    // amounts for a value that is no longer there.
    EXPECT_EQ(w.Box(12)->text(), QString());
    EXPECT_EQ(w.Box(45)->text(), QString());
    // A lone comma is the start of a decimal number, so it is completed to "0," instead of being
    // refused, and the derived box counts it as 0.
    w.Box(2)->setText(QStringLiteral(","));
    EXPECT_EQ(w.Box(2)->text(), QStringLiteral("0,"));
    EXPECT_EQ(w.Box(13)->text(), QStringLiteral("0"));
    // Emptying the code number changes the label at once, leaving the brackets in place around
    // nothing.
    w.Box(70)->clear();
    EXPECT_EQ(w.Zeilenlabel(1, 1)->text(), QStringLiteral("() Bezeichnung 1"));
    w.CancelButton->click();
  }
  EXPECT_EQ(Inhalt("gebuehren.def"), vorher);  // Cancel leaves the file byte for byte

  {
    fees::Kostenangaben w;
    // A quotation mark inside a designation is refused on OK. The message names the box, the call
    // returns false and the file keeps its content, so the dialog can be corrected and confirmed
    // again.
    w.Box(69)->setText(QStringLiteral("Boot \"A\""));
    ScriptedResponder r;
    r.ok(QStringLiteral("Text69"));
    EXPECT_FALSE(w.OKButton_Click());
    EXPECT_EQ(Inhalt("gebuehren.def"), vorher);
    w.Box(69)->setText(QStringLiteral("Ruderboot"));
    // An emptied amount is accepted on OK and stored as "0", as the check of neu[0] below shows;
    // this differs from the quotation mark, which blocks saving.
    w.Box(1)->clear();
    EXPECT_TRUE(w.OKButton_Click());
  }
  const QStringList neu = berth::GebuehrenLesen(p.sDatenverzeichnis);
  EXPECT_EQ(neu[0], QStringLiteral("0"));
  EXPECT_EQ(neu[11], QStringLiteral("85"));
  // Box 69 is the designation of the first row, which is index 21 in the file, after 12 amounts
  // and 9 code numbers.
  EXPECT_EQ(neu[21], QStringLiteral("Ruderboot"));
}

// The page is built from the dialog's controls, not from gebuehren.def, so values that are typed
// but not yet saved appear on it.
TEST_F(GebuehrenFenster, GebuehrenlisteAlsSeite) {
  QStringList t = TolmTarif();
  t[0] = QStringLiteral("1000");
  t[11] = QStringLiteral("85");
  ASSERT_TRUE(berth::GebuehrenSchreiben(p.sDatenverzeichnis, t));
  fees::Kostenangaben k;
  k.Box(67)->setText(QStringLiteral("350"));  // unsaved: the page shows it
  // The page takes its values from the controls of k, so the settings dialog has to exist when the
  // page is made.
  fees::kostenausgabe1 w(k.Steuerelemente());
  EXPECT_EQ(w.Tabelle1->TextMatrix(0, 0), QStringLiteral("Einheimische - Tolmer"));
  EXPECT_EQ(w.Tabelle1->TextMatrix(1, 0), QStringLiteral("(71) Bezeichnung 1"));
  EXPECT_EQ(w.Tabelle1->TextMatrix(1, 3), QStringLiteral("72,673"));
  EXPECT_EQ(w.Tabelle2->TextMatrix(10, 0), QStringLiteral("Mindesgebühr für Segelboote:"));
  // Twice the unsaved 350. The 300 in the file would have given 600.
  EXPECT_EQ(w.Tabelle2->TextMatrix(10, 2), QStringLiteral("700"));
  EXPECT_EQ(w.Tabelle3->TextMatrix(12, 2), QStringLiteral("85"));
  // The entry 85 fills one column and has no converted amount beside it, so the next column must
  // stay empty.
  EXPECT_EQ(w.Tabelle3->TextMatrix(12, 3), QString());
  EXPECT_EQ(w.Tabelle1->ColWidth(0), 3308);
}

// The price list is an RTF template whose $ATS placeholders are replaced by the dialog's values.
// The test covers the template being absent, an empty value, and placeholders that repeat or only
// resemble a known one.
TEST_F(GebuehrenFenster, PreislisteAusVorlage) {
  QStringList t = TolmTarif();
  t[0] = QStringLiteral("1000");
  t[9] = QStringLiteral("300");
  ASSERT_TRUE(berth::GebuehrenSchreiben(p.sDatenverzeichnis, t));
  fees::Kostenangaben w;
  w.Box(2)->clear();  // an unsaved empty box gives an empty value
  // Runs the command and returns the text of the preview. The handler is set up before the click
  // because Command2_Click does not return until the modal preview is closed, which the handler
  // does through Command3.
  auto seite = [&] {
    QString text;
    testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
      text = d->RTB->Text();
      d->Command3->click();
    });
    EXPECT_TRUE(w.Command2_Click());
    return text;
  };
  {
    // a missing template is written from the shipped one, with a message
    ScriptedResponder r;
    r.ok(QStringLiteral("preisliste.rtf"));
    const QString text = seite();
    EXPECT_TRUE(r.allUsed());
    EXPECT_TRUE(QFile::exists(Datei("preisliste.rtf")));
    // No dollar sign may be left, so the shipped template must contain no placeholder without a
    // value, and an empty value must still remove its placeholder.
    EXPECT_FALSE(text.contains(u'$')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(71) Bezeichnung 1\t1000\t72,673"))) << text.toStdString();
    // The minimum fee appears doubled, 2 × 300 = 600, which is about 43,6 after conversion. The
    // check stops after the first decimal place.
    EXPECT_TRUE(text.contains(QStringLiteral("Mindestgebühr für Segelboote:\t600\t43,6"))) << text.toStdString();
    // Box 2 was emptied, so both the amount and its conversion are blank while the tabs that keep
    // the columns remain.
    EXPECT_TRUE(text.contains(QStringLiteral("(72) Bezeichnung 2\t\t\n"))) << text.toStdString();
  }
  // doubled and missing placeholders: first whole occurrence only, case ignored
  dirs.schreiben(QStringLiteral("daten/preisliste.rtf"),
                       "{\\rtf1\\ansi A=$ATS1; B=$ATS1; C=$ATS10; D=$ats1a; E=$ATS1b; F=$ATS2x\\par}");
  // The template now exists, so no message is expected and no responder is set up for this second
  // run.
  const QString text = seite();
  // $ATS1 must not match the beginning of $ATS10, $ats1a or $ATS1b. The results are 1000, 300 from
  // index 9, then 2 × 1000 and 2,5 × 1000. The second $ATS1 and the unknown $ATS2x stay as they
  // are.
  EXPECT_TRUE(text.contains(QStringLiteral("A=1000; B=$ATS1; C=300; D=2000; E=2500; F=$ATS2x"))) << text.toStdString();
}

// One computed list is taken through its outputs: the grid with its sums, the error log, the
// printed page and the Excel file.
TEST_F(GebuehrenFenster, JahreslisteRechnenDruckenExportieren) {
  ASSERT_TRUE(berth::GebuehrenSchreiben(p.sDatenverzeichnis, TolmTarif()));
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Belegung = 'P-Frei'"));
  // Both berths numbered "1" receive the same data, while "2" and "10" stay free and so end up in
  // the error log.
  Setzen(QStringLiteral("1"),
         QStringLiteral("Belegung = ?, BootsBreite = ?, BootsLaenge = ?, GebuehrenKennzahl = ?, POrt = ?, PNation = ?, "
                        "PlatzArt = ?"),
         {db::Value(QStringLiteral("Huber")), db::Value(QStringLiteral("3")), db::Value(QStringLiteral("10")),
          db::Value(QStringLiteral("73")), db::Value(QStringLiteral("Tolm")), db::Value(QStringLiteral("A")),
          db::Value(QStringLiteral("1"))});
  // Counted instead of assumed to be four, so that the row checks also hold with berths from the
  // base fixture.
  const qint64 berths = Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz"));

  // Opening the window does not compute anything yet: the sums are hidden and Command4 is disabled
  // until Command6 has run.
  auto* w = fees::Gebuehrenberechnung::Instanz();
  EXPECT_EQ(w->Tabelle1->TextMatrix(0, 12), QStringLiteral("Tarifbemerkung"));
  EXPECT_FALSE(w->SummenSichtbar());
  EXPECT_FALSE(w->Command4->isEnabled());
  w->Command6->click();
  EXPECT_TRUE(w->SummenSichtbar());
  // One row for each berth, the free ones included, plus the heading row.
  EXPECT_EQ(w->Tabelle1->Rows(), berths + 1);
  EXPECT_EQ(w->Label[1]->text(), QStringLiteral("Kennzahl 71 Gesamt:"));
  EXPECT_EQ(w->Label[10]->text(), QStringLiteral("Kennzahl 71 -  Gesamt:"));
  EXPECT_EQ(w->Text[3]->text(), QStringLiteral("540"));  // two lawn berths "1", 75 % each
  EXPECT_EQ(w->Text[10]->text(), QStringLiteral("540"));
  // 3 × 10 = 30 m² at 12 gives 360, and 75 % of that is 270. The two berths "1" together make the
  // 540 checked above.
  EXPECT_EQ(w->Tabelle1->TextMatrix(1, 10), QStringLiteral("270"));
  EXPECT_EQ(w->Tabelle1->TextMatrix(1, 1), QStringLiteral("T"));
  core::aktivhilfe* hilfe = core::aktivhilfe::Instanz();
  EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Fehlerprotokoll für die Gebührenberechnung"));
  // Reported by the calculation, which opens this log window itself; the test merely fetches the
  // same instance.
  EXPECT_EQ(hilfe->List1->count(), 2);  // the free berths "2" and "10" once each
  w->Command7->click();
  EXPECT_FALSE(w->SummenSichtbar());

  QTemporaryDir pdf;
  // Stands in for a printer named "Liste" and writes its jobs as PDF files into the temporary
  // folder, so the printed text can be read back.
  print::PdfDrucker drucker{pdf.path(), {QStringLiteral("Liste")}};
  ScriptedResponder r;
  // The print dialog is answered by the responder, which must be in place before ListeDrucken
  // asks.
  r.print();
  EXPECT_TRUE(w->ListeDrucken());
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(text.contains(QStringLiteral("Jahresgebühen - Gesamtliste"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Tolm, am"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von"))) << text.toStdString();

  QTemporaryDir xl;
  // The replacement reports success without starting a program for the finished file. The former
  // opener is kept and set again right after the export, because it applies beyond this test.
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  const QString datei = w->ExcelExport(xl.path());
  office::SetzeOeffner(vorher);
  ASSERT_FALSE(datei.isEmpty());
  QString mappe;
  const QString alles = Mappe(datei, &mappe);
  EXPECT_TRUE(mappe.contains(QStringLiteral("Jahresgebühren-Liegeplätze-Tolm"))) << mappe.toStdString();
  EXPECT_TRUE(alles.contains(QStringLiteral("Tarifbemerkung")));
  EXPECT_TRUE(alles.contains(QStringLiteral("Tarif für Segeljollen - 25%")));
}

// The calculator starts from the berth sheet's controls and returns its result to one of them,
// Text64. The test checks that cancelling or a missing result leaves that control alone.
TEST_F(GebuehrenFenster, TarifrechnerUeberDemDatenblatt) {
  QStringList rates = {QStringLiteral("12,5"), QStringLiteral("1,2"), QStringLiteral("1,3"), QStringLiteral("1,4"),
                       QStringLiteral("1,1"),  QStringLiteral("0,8"), QStringLiteral("2"),   QStringLiteral("150"),
                       QStringLiteral("100"),  QStringLiteral("200"), QStringLiteral("300")};
  for (int i = 12; i <= 18; ++i) rates << QString();
  rates << QStringLiteral("7,6");
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("melvo2.ini"), rates, nullptr));
  // the sheet's controls as the calculator reads and writes them
  QHash<QString, QString> blatt = {{QStringLiteral("Text12"), QStringLiteral("7")},
                                   {QStringLiteral("Combo9"), QStringLiteral("3,5")},
                                   {QStringLiteral("Combo10"), QStringLiteral("10")},
                                   {QStringLiteral("Combo15"), QStringLiteral("2.00 K")},
                                   {QStringLiteral("Combo16"), QStringLiteral("Auswärtiger")},
                                   {QStringLiteral("Text35"), QStringLiteral("Valmsee")},
                                   {QStringLiteral("Text64"), QStringLiteral("900")}};
  // The berth sheet is replaced by a table of control names and texts. Both functions hold `blatt`
  // by reference, so the calculators, which live in the inner blocks, have to be gone before it.
  p.dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft_Lesen, [&](QString n) { return blatt.value(n); });
  p.dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft_Setzen, [&](QString n, QString t) { blatt[n] = t; });
  {
    fees::Tarifrechner t;
    EXPECT_EQ(t.Box(18)->text(), QStringLiteral("2.00 K"));
    EXPECT_EQ(t.Box(20)->text(), QStringLiteral("k.A."));
    EXPECT_EQ(t.Label17->text(), QStringLiteral("Einheimisch"));
    EXPECT_EQ(t.Label18->text(), QStringLiteral("k.A."));
    // The eleventh rate of melvo2.ini, shown as read from the file.
    EXPECT_EQ(t.Box(40)->text(), QStringLiteral("300"));
    ScriptedResponder antwort;
    antwort.ok(QStringLiteral("kein Ergebnis Berechnet!"));
    // Without a calculation there is nothing to hand over: a message comes up instead, and Text64
    // still holds 900 afterwards.
    t.Command3_Click();
    EXPECT_EQ(antwort.texts(), QStringList{QStringLiteral("kein Ergebnis Berechnet!")});
    t.Command2->click();  // "Abbrechen" hands nothing back
    EXPECT_EQ(blatt.value(QStringLiteral("Text64")), QStringLiteral("900"));
  }
  {
    fees::Tarifrechner t;
    t.Command1_Click();
    // 3,5 × 10 = 35 m² at 12,5 is 437,5; times 2 for "Auswärtiger" is 875; times 1,2 for "2.00 K"
    // is 1050.
    EXPECT_EQ(t.Box(29)->text(), QStringLiteral("1050"));
    // 1050 plus the eighth rate, 150, is 1200; with 7,6 % added that is 1291,2, shown as 1291.
    EXPECT_EQ(t.Box(28)->text(), QStringLiteral("1291"));
    // a changed box counts: the pile rule highlights its band
    t.Box(18)->setText(QStringLiteral("P"));
    t.Box(12)->setText(QStringLiteral("12"));  // 42 m²
    // Changing a box does not recompute by itself in this test, so the calculation is run again
    // before the result is handed over.
    t.Command1_Click();
    EXPECT_TRUE(t.Box(39)->styleSheet().contains(QStringLiteral("255,128,128"))) << t.Box(39)->styleSheet().toStdString();
    EXPECT_EQ(t.Label32->text(), QStringLiteral("(+ Faktor 1,1)"));
    t.Command3_Click();
  }
  // 42 m² × 12,5 = 525, times 2 is 1050, times the pile factor 1,1 is 1155. The amount before the
  // 150 and the percentage is what returns to the sheet.
  EXPECT_EQ(blatt.value(QStringLiteral("Text64")), QStringLiteral("1155"));
}

// The window computes on opening and then asks whether to store. Storing touches two databases,
// the rent in marina.mdb and the copy in BKP.mdb, and the test checks that both are written or
// neither.
TEST_F(GebuehrenFenster, MelvoSpeichertNurAufNachfrage) {
  QStringList rates = {QStringLiteral("20"), QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,3"),
                       QStringLiteral("1"),  QStringLiteral("10"),  QStringLiteral("2"),   QStringLiteral("150"),
                       QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300")};
  for (int i = 12; i <= 18; ++i) rates << QString();
  rates << QStringLiteral("7,7");
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("melvo2.ini"), rates, nullptr));
  // "alt" marks rents that were not stored since, so counting it shows how many berths a run left
  // untouched.
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Netto = 'alt'"));
  // two berths share the number "1" in the fixture: each gets its own rent
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Status = 'Einkäufer', TarifBez = '2.00 K', PlatzBreite = '3', "
                                    "PlatzLaenge = CASE WHEN ID = (SELECT MIN(ID) FROM Liegeplatz) THEN '10' ELSE '20' END, "
                                    "BootsBreite = '2,5', BootsLaenge = '1,25' WHERE PlatzNr = '1'"));
  const qint64 berths = Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz"));

  {
    ScriptedResponder r;
    r.no(QStringLiteral("Sollen die berechneten Mieten"));
    // Instanz() creates the window, and the question is asked and answered within that call.
    // Entladen afterwards is needed so that the next Instanz() computes and asks again.
    fees::AbrechnungMelvo::Instanz();
    EXPECT_TRUE(r.allUsed());
    fees::AbrechnungMelvo::Entladen();
  }
  EXPECT_EQ(Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE Netto = 'alt'")), berths);
  // Answering No must not even create the file.
  EXPECT_FALSE(QFile::exists(Datei("BKP.mdb")));

  // Run twice to show that storing replaces the rows in BKP.mdb: adding them would leave twice as
  // many after the second pass.
  for (int mal = 0; mal < 2; ++mal) {
    ScriptedResponder r;
    r.yes(QStringLiteral("Sicherheitsabfrage"));
    auto* w = fees::AbrechnungMelvo::Instanz();
    EXPECT_EQ(w->Grid1->Rows(), berths + 1);
    fees::AbrechnungMelvo::Entladen();
  }
  db::Recordset n = p.dbMarina.OpenRecordset(
      QStringLiteral("SELECT Netto FROM Liegeplatz WHERE PlatzNr = '1' ORDER BY PlatzLaenge"), db::Art::Snapshot);
  QStringList netto;
  for (; !n.Eof(); n.MoveNext()) netto << n(0).toString();
  // 3 × 10 = 30 m² at 20 is 600, times 2 for "Einkäufer" is 1200, times 1,1 for "2.00 K" is 1320.
  // The berth of length 20 has double the area and gets 2640. Storing by berth number would give
  // both the same rent.
  EXPECT_EQ(netto, (QStringList{QStringLiteral("1320,00"), QStringLiteral("2640,00")}));
  const QStringList bkp = BkpZeilen();
  EXPECT_EQ(bkp.size(), berths);
  // The third field is the boat's area, 2,5 × 1,25 = 3,125, stored with two places as 3,12.
  EXPECT_EQ(bkp.filter(QStringLiteral("1|1320,00|3,12")).size(), 1) << bkp.join(u' ').toStdString();

  // BKP.mdb refusing its rows (as a read-only file does, also for an administrator): the reason
  // is shown and nothing is written, the rents included
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Netto = 'alt'"));
  {
    db::Database b = db::Database::Open(Datei("BKP.mdb"), fees::BKPSchema());
    // The trigger is part of the database file, so it also stops the inserts the window makes
    // later through its own connection.
    b.Execute(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON BKP BEGIN SELECT RAISE(ABORT, 'schreibgeschützt'); END"));
    b.Close();
  }
  {
    ScriptedResponder r;
    r.yes(QStringLiteral("Sicherheitsabfrage")).ok(QStringLiteral("nichts gespeichert"));
    fees::AbrechnungMelvo::Instanz();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'\n').toStdString();
    fees::AbrechnungMelvo::Entladen();
  }
  // The rows of the earlier store are still there, so clearing the old ones must be undone when
  // the inserts fail.
  EXPECT_EQ(BkpZeilen().size(), berths);
  EXPECT_EQ(Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE Netto = 'alt'")), berths);
}

// Another workstation changes or deletes a berth of the list while the store's question
// stands: nothing is stored (no rent, no row of BKP.mdb), the message names the berths; asked
// to show the stored values, the list is read and computed anew and the question comes again.
TEST_F(GebuehrenFenster, MelvoSpeichertNurDieGelesenenPlaetze) {
  QStringList rates(19, QStringLiteral("1"));
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("melvo2.ini"), rates, nullptr));
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Netto = 'alt', Status = 'Einheimischer', TarifBez = 'P', "
                                    "PlatzBreite = '3', PlatzLaenge = '10'"));
  // Anzahl returns the selected ID here. The cases address berths by ID because that stays unique
  // where numbers repeat.
  const qint64 zwei = Anzahl(QStringLiteral("SELECT ID FROM Liegeplatz WHERE PlatzNr = '2'"));
  const qint64 zehn = Anzahl(QStringLiteral("SELECT ID FROM Liegeplatz WHERE PlatzNr = '10'"));
  // a BKP.mdb of an earlier store
  {
    db::Database b = db::Database::Open(Datei("BKP.mdb"), fees::BKPSchema());
    b.Execute(QStringLiteral("INSERT INTO BKP (PlatzNr, Miete) VALUES ('7', 'früher')"));
    b.Close();
  }
  // Separate connections play the other workstation, and they also compare whole tables without
  // going through the connection the window uses.
  testing_support::AndererArbeitsplatz marina(Datei("marina.mdb"));
  testing_support::AndererArbeitsplatz bkp(Datei("BKP.mdb"));
  // The cases build on each other: the second starts with the changed category of berth 10 already
  // in the table and removes berth 2, which leaves three berths for the last part.
  const struct {
    const char* fall;
    QString sql;
    qint64 id;
    const char* meldung;
  } faelle[] = {
      {"Kategorie geändert", QStringLiteral("UPDATE Liegeplatz SET Status = 'Auswärtiger' WHERE ID = ?"), zehn,
       "Geändert: Liegeplatz 10 (Status)."},
      {"gelöscht", QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), zwei, "Nicht mehr vorhanden: Liegeplatz 2."},
  };
  const QString alles = QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QByteArray bkpVorher = bkp.Abdruck(QStringLiteral("SELECT * FROM BKP ORDER BY ID"));
    QByteArray vorher;
    ScriptedResponder r;
    // The change is made while the question is open, that is after the list was read and computed
    // but before anything is stored. `vorher` is taken after it, so a later difference can only
    // come from the window.
    r.yes(QStringLiteral("Sollen die berechneten Mieten")).dabei([&] {
      marina.Ausfuehren(f.sql, {QVariant(f.id)});
      vorher = marina.Abdruck(alles);
    });
    // Declining to show the stored values keeps the window on its old list.
    r.no(QStringLiteral("Seit der Berechnung wurden Liegeplätze"));
    auto* w = fees::AbrechnungMelvo::Instanz();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'\n').toStdString();
    // The second message of the run; the first, index 0, was the question about storing.
    const QString meldung = r.texts().value(1);
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("es wurde nichts gespeichert"))) << meldung.toStdString();
    // the list as it was read and computed, four rows
    EXPECT_EQ(w->Grid1->Rows(), 5);
    EXPECT_EQ(marina.Abdruck(alles), vorher);
    EXPECT_EQ(bkp.Abdruck(QStringLiteral("SELECT * FROM BKP ORDER BY ID")), bkpVorher);
    fees::AbrechnungMelvo::Entladen();
  }
  // Three berths are left after the deletion, and none of them received a rent in either case.
  EXPECT_EQ(Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE Netto = 'alt'")), 3);

  // computed anew on request, then stored
  ScriptedResponder r;
  // Berth 10 became "Auswärtiger" in the first case, so setting it back is again a real change
  // that the store has to notice. The three answers are: store, show the stored values, store
  // again.
  r.yes(QStringLiteral("Sollen die berechneten Mieten")).dabei([&] {
    marina.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Status = 'Einheimischer' WHERE ID = ?"), {QVariant(zehn)});
  });
  r.yes(QStringLiteral("Seit der Berechnung wurden Liegeplätze"));
  r.yes(QStringLiteral("Sollen die berechneten Mieten"));
  fees::AbrechnungMelvo::Instanz();
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'\n').toStdString();
  EXPECT_EQ(Anzahl(QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE Netto = 'alt'")), 0);
  // One row for each remaining berth; the row "7" of the earlier store has been replaced.
  EXPECT_EQ(BkpZeilen().size(), 3);
}

// Covers the parts of the Melvo window around its list: column widths kept in abre.ini, red marks
// for missing data, the filter, the Excel sheet and the hidden buttons.
TEST_F(GebuehrenFenster, MelvoSpaltenFilterUndRechne) {
  QStringList rates(19, QStringLiteral("1"));
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("melvo2.ini"), rates, nullptr));
  QList<int> breiten;
  for (int i = 0; i < 29; ++i) breiten << 800;
  // Items of abre.ini do not follow the grid's columns: item 8 belongs to column 2, item 3 to
  // column 3. The check boxes share the item's index, hence Check[7]. Width 0 means hidden and
  // unticked.
  breiten[7] = 0;  // item 8: column 2 "Anrede"
  ASSERT_TRUE(fees::AbreSchreiben(p.sDatenverzeichnis, breiten, nullptr));
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Status = 'Einheimischer', TarifBez = 'P', PlatzBreite = NULL"));
  ScriptedResponder r;
  // The window is needed here for its grid, so the question about storing is declined.
  r.no(QStringLiteral("Sicherheitsabfrage"));
  auto* w = fees::AbrechnungMelvo::Instanz();
  EXPECT_EQ(w->Grid1->ColWidth(2), 0);
  EXPECT_EQ(w->Grid1->ColWidth(3), 800);
  EXPECT_FALSE(w->Check[7]->isChecked());
  // rows without berth width are marked red
  EXPECT_EQ(w->Grid1->CellBackColor(1, 18), 255);
  EXPECT_EQ(w->Grid1->TextMatrix(1, 27), QStringLiteral("Fehlende Angaben"));
  EXPECT_EQ(w->Grid1->CellBackColor(1, 5), w->Kategoriefarbe(1));

  // ticking "Anrede" again shows it 500 twips wide; "Beenden" writes that
  w->Einstellungen();
  w->Check[7]->setChecked(true);
  w->EinstellungenSpeichern();
  // The former width is unknown once 0 was stored, so a column shown again gets the fixed 500
  // instead of the 800 of its neighbours.
  EXPECT_EQ(w->Grid1->ColWidth(2), 500);
  ASSERT_TRUE(w->colSave());
  EXPECT_EQ(fees::AbreLesen(p.sDatenverzeichnis, nullptr)[7], QStringLiteral("500"));

  // the Excel sheet: visible columns only, page texts and zoom
  QTemporaryDir xl;
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  const QString datei = w->ExcelExport(xl.path());
  office::SetzeOeffner(vorher);
  QString mappe;
  const QString alles = Mappe(datei, &mappe);
  EXPECT_TRUE(mappe.contains(QStringLiteral("Auszug Jahresgebühren"))) << mappe.toStdString();
  EXPECT_TRUE(alles.contains(QStringLiteral("Hafenverwaltung der Stadt Valmsee"))) << alles.toStdString();
  // Page number and page count are Excel's codes &P and &N, escaped because the raw XML is
  // searched.
  EXPECT_TRUE(alles.contains(QStringLiteral("Seite: &amp;P von &amp;N"))) << alles.toStdString();
  EXPECT_TRUE(alles.contains(QStringLiteral("scale=\"85\""))) << alles.toStdString();

  // Typing in Text14 filters the list at once by the berth number in column 17; Command9 lifts the
  // filter, and the grid again has a row for each entry of the snapshot plus the heading.
  w->Text14->setText(QStringLiteral("10"));
  for (int z = 1; z < w->Grid1->Rows(); ++z) EXPECT_TRUE(w->Grid1->TextMatrix(z, 17).startsWith(QStringLiteral("10")));
  w->Command9->click();
  EXPECT_EQ(w->Grid1->Rows(), static_cast<int>(w->Snapshot().size()) + 1);

  // the hidden buttons: "Command3" writes abre.ini, "Command2" sets up the spare grid,
  // "Command7" multiplies berth number and width of row 4 (no width here)
  w->Grid1->setColWidth(3, 900);
  w->Command3->click();
  // Index 2 is item 3, which belongs to column 3, widened to 900 just before.
  EXPECT_EQ(fees::AbreLesen(p.sDatenverzeichnis, nullptr)[2], QStringLiteral("900"));
  const int zeilen = w->Cell1->Rows();
  w->Command2->click();
  EXPECT_FALSE(w->Cell1->isVisible());
  EXPECT_EQ(w->Cell1->Cols(), 26);
  // CellText takes the column first and then the row, the reverse of TextMatrix, and row -1 is the
  // heading.
  EXPECT_EQ(w->Cell1->CellText(1, -1), QStringLiteral("Kategorie"));
  EXPECT_EQ(w->Cell1->CellText(2, -1), QStringLiteral("Anrede"));
  EXPECT_EQ(w->Cell1->CellText(25, -1), QStringLiteral("BootsLänge"));
  int breite = 0;
  ASSERT_TRUE(w->Cell1->GetColWidth(3, breite));
  EXPECT_EQ(breite, 55);
  EXPECT_EQ(w->Cell1->Rows(), zeilen) << "no data goes into it";
  // Command7 works on row 4, so the grid needs the heading and at least four berths before it is
  // called.
  ASSERT_GE(w->Grid1->Rows(), 5);
  // PlatzBreite was set to NULL, so there is nothing to multiply by and the result says so after
  // the berth number.
  EXPECT_EQ(w->Command7_Click(), w->Grid1->TextMatrix(4, 17) + QStringLiteral("  = keine Zahl"));
}

// kran.ini is read by two sheets with different layouts: kostenausgabe3 needs 13 prices,
// kostenausgabe4 takes four designations followed by four prices. The test gives them fitting,
// unfitting and absent files.
TEST_F(GebuehrenFenster, TarifblaetterMitDreizehnAchtUndKeinenEintraegen) {
  QStringList dreizehn;
  // Entry i is i × 10, so a cell tells which entry it shows: 90.00 is the ninth and 130.00 the
  // last.
  for (int i = 1; i <= 13; ++i) dreizehn << QStringLiteral("%1.00").arg(i * 10);
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("kran.ini"), dreizehn, nullptr));
  {
    fees::kostenausgabe3 w;
    EXPECT_EQ(w.Tabelle1->TextMatrix(0, 2), QStringLiteral("10.00"));
    EXPECT_EQ(w.Tabelle1->TextMatrix(8, 1), QStringLiteral("16'000 kg"));
    EXPECT_EQ(w.Tabelle1->TextMatrix(8, 2), QStringLiteral("90.00"));
    EXPECT_EQ(w.Tabelle3->TextMatrix(1, 1), QStringLiteral("130.00"));
  }
  // the article settings' 8 items: no designation printed as a price
  const QStringList acht = {QStringLiteral("Kran"), QStringLiteral("Mast"), QStringLiteral("Slip"),
                            QStringLiteral("Wasch"), QStringLiteral("50"),  QStringLiteral("20"),
                            QStringLiteral("30"),   QStringLiteral("15")};
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("kran.ini"), acht, nullptr));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("kran.ini enthält nicht die 13 Preise des Krantarifs."));
    fees::kostenausgabe3 w;
    EXPECT_TRUE(r.allUsed());
    // The price column stays empty as a whole when the count is wrong, while the fixed
    // designations of the sheet are still shown.
    EXPECT_EQ(w.Tabelle1->TextMatrix(0, 2), QString());
    EXPECT_EQ(w.Tabelle1->TextMatrix(0, 0), QStringLiteral("Gondeln und Boote unter"));
  }
  {
    ScriptedResponder r;
    // No gebuehren.ini exists yet, which gives a message and an empty second table but does not
    // stop the first from being filled.
    r.ok(QStringLiteral("gebuehren.ini"));
    fees::kostenausgabe4 w;
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w.Tabelle1->TextMatrix(0, 0), QStringLiteral("Kran"));
    EXPECT_EQ(w.Tabelle1->TextMatrix(3, 1), QStringLiteral("Euro"));
    // Row 3 pairs the fourth designation with the eighth item, the fourth price.
    EXPECT_EQ(w.Tabelle1->TextMatrix(3, 2), QStringLiteral("15"));
    EXPECT_EQ(w.Tabelle2->TextMatrix(0, 2), QString());

    // the print question: No prints nothing, Yes prints the page once
    QTemporaryDir pdf;
    print::PdfDrucker drucker{pdf.path(), {QStringLiteral("Liste")}};
    r.no(QStringLiteral("Wollen Sie die Liste jetzt Drucken?"));
    EXPECT_FALSE(w.ListeDruckenFragen());
    EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Liste")).isEmpty());
    r.yes(QStringLiteral("Wollen Sie die Liste jetzt Drucken?"));
    EXPECT_TRUE(w.ListeDruckenFragen());
    EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), 1);
  }
  QStringList gast;
  for (int i = 1; i <= 15; ++i) gast << QStringLiteral("g%1").arg(i);
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("gebuehren.ini"), gast, nullptr));
  QFile::remove(Datei("kran.ini"));
  fees::kostenausgabe4 w;
  EXPECT_EQ(w.Tabelle2->TextMatrix(0, 2), QStringLiteral("g9"));
  // The second table starts with the ninth entry and its third row shows the fifteenth, the last
  // one in the file.
  EXPECT_EQ(w.Tabelle2->TextMatrix(2, 2), QStringLiteral("g15"));
  EXPECT_EQ(w.Tabelle1->TextMatrix(0, 0), QString());
}

// The tariff sheets are pages: each of their tables shows every row it has at the height the
// page gives it, with no scroll bar over a heading and none beside a short table (there one
// row showed between the arrows).
TEST_F(GebuehrenFenster, TarifblaetterZeigenJedeZeileOhneRollbalken) {
  QStringList dreizehn;
  for (int i = 1; i <= 13; ++i) dreizehn << QStringLiteral("%1.00").arg(i * 10);
  ASSERT_TRUE(fees::TarifdateiSchreiben(p.sDatenverzeichnis, QStringLiteral("kran.ini"), dreizehn, nullptr));
  // Shows a sheet and checks the layout of its tables. The responder is set up before show()
  // because the sheet asks about printing when it appears, and processEvents lets that and the
  // layout finish before anything is measured.
  const auto pruefen = [](QDialog& seite) {
    ScriptedResponder r;
    r.no(QStringLiteral("Wollen Sie die Liste jetzt Drucken?"));
    seite.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.allUsed());
    const QList<grid::FlexGrid*> tabellen = seite.findChildren<grid::FlexGrid*>();
    // Without this a sheet whose tables were not found would pass with nothing checked.
    ASSERT_FALSE(tabellen.isEmpty());
    for (grid::FlexGrid* g : tabellen) {
      SCOPED_TRACE((seite.objectName() + u' ' + g->objectName()).toStdString());
      EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(g->verticalScrollBar()->isVisible());
      // every row with a text in view whole, every column too
      for (int r = 0; r < g->Rows(); ++r) {
        bool text = false;
        for (int c = 0; c < g->Cols(); ++c) text = text || !g->TextMatrix(r, c).isEmpty();
        // Rows without any text are spacing and may be cut off or have no height.
        if (!text) continue;
        // If the last column's cell lies fully inside the viewport and there is no horizontal
        // scroll bar, the columns before it fit as well.
        const QRect zelle = g->ZellRechteck(r, g->Cols() - 1);
        EXPECT_FALSE(zelle.isEmpty()) << "row " << r;
        EXPECT_TRUE(g->viewport()->rect().contains(zelle)) << "row " << r;
        // A cell can lie inside the view and still be too low to read, so its height is compared
        // with that of the font.
        EXPECT_GE(zelle.height(), g->fontMetrics().height()) << "row " << r;
      }
    }
    seite.close();
  };
  {
    fees::kostenausgabe3 w;
    pruefen(w);
  }
  {
    ScriptedResponder r;
    // This message comes from the constructor, for the absent gebuehren.ini, so it needs its own
    // responder before `pruefen` sets up the one for the print question.
    r.ok(QStringLiteral("gebuehren.ini"));
    fees::kostenausgabe4 w;
    pruefen(w);
  }
  fees::Kostenangaben k;
  fees::kostenausgabe1 w(k.Steuerelemente());
  pruefen(w);
}
