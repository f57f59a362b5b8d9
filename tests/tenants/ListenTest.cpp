// The shared list pieces (column layout, list print, width file) and the two overviews of
// expiring contracts and exemptions.
#include "core/Listendruck.h"
#include "core/model/Breitendatei.h"
#include "../platform/grid/DruckTestHilfe.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/print/Listendruck.h"
#include "platform/print/Printer.h"
#include "support/Hafen.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"
#include "tenants/Freistellungen.h"
#include "tenants/VetragSuche.h"
#include "tenants/sucheStatus.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using namespace tenants;

namespace {

// The layout is one text with a field per column, joined by "|": an optional mark, then the width
// in millimetres. Of the codes used here 6, 7 and 8 give ">" for right, 3 and 4 give "^" for
// centred, and 0, 1 and 9 give no mark.
TEST(Spaltenlayout, AnteileRundenUndAusrichtungsmarken) {
  struct Fall {
    QList<int> breiten, ausrichtungen;
    QString erwartet;
  };
  // The widths need not add up to the 190 asked for. 1200 of 3000 is exactly 76, but 1300 of 3000
  // would be 82.3 and is expected as 84, and two equal halves get 96 each, 192 in all. A column of
  // width 0 keeps its field ("^0"), so later fields stay in step with the grid's columns.
  const Fall faelle[] = {
      {{1200, 1200, 600}, {1, 9, 0}, QStringLiteral("76|76|38")},
      {{1300, 1100, 600}, {0, 0, 0}, QStringLiteral("84|71|38")},  // 193 mm for 190
      {{1000, 0, 1000}, {7, 4, 3}, QStringLiteral(">96|^0|^96")},
      {{500, 500}, {6, 8}, QStringLiteral(">96|>96")},
  };
  for (const Fall& f : faelle) {
    QString l;
    ASSERT_TRUE(print::SpaltenlayoutBauen(f.breiten, f.ausrichtungen, 190, &l));
    EXPECT_EQ(l, f.erwartet);
  }
  // The text is preset so that the failing call can be seen to leave it alone. With all widths 0
  // there is no total to take shares of, and the builder returns false.
  QString l = QStringLiteral("alt");
  EXPECT_FALSE(print::SpaltenlayoutBauen({0, 0}, {0, 0}, 190, &l));
  EXPECT_EQ(l, QStringLiteral("alt"));
}

TEST(Spaltenlayout, ZelleWirdGekuerztUndAusgerichtet) {
  testing_support::TestVerzeichnisse tmp;
  print::PdfDrucker drucker(tmp.daten, {QStringLiteral("Liste")});
  print::Printer p;
  // The widths in the layout are millimetres, so the printer has to measure in the same unit for
  // TextWidth to be comparable with 10 or 20 below.
  p.setScaleMode(print::vbMillimeters);
  p.setFontName(QStringLiteral("Arial"));
  p.setFontSize(8);
  const QString lang = QStringLiteral("Ein sehr langer Name der nicht passt");
  const QString links = print::ZelleEinpassen(p, lang, QStringLiteral("10"));
  EXPECT_TRUE(lang.startsWith(links));
  EXPECT_LT(links.size(), lang.size());
  EXPECT_LE(p.TextWidth(links), 10.0);
  // Trailing blanks are dropped and leading ones kept, even though the whole text would fit into
  // 30 mm.
  EXPECT_EQ(print::ZelleEinpassen(p, QStringLiteral(" a  "), QStringLiteral("30")), QStringLiteral(" a"));
  const QString rechts = print::ZelleEinpassen(p, QStringLiteral("12"), QStringLiteral(">20"));
  // Right alignment is done with blanks in front of the text, and one blank stays behind it as a
  // gap to the next column.
  EXPECT_TRUE(rechts.endsWith(QStringLiteral("12 ")));
  // Adds the text with its closing blank to the blanks in front of it. Padding goes in whole
  // blanks, so the sum may miss the 20 mm by a little, here by at most 1 mm.
  EXPECT_GE(p.TextWidth(rechts.trimmed() + QStringLiteral(" ")) + p.TextWidth(rechts.left(rechts.indexOf(u'1'))), 19.0);
  const QString mitte = print::ZelleEinpassen(p, QStringLiteral("ab"), QStringLiteral("^20"));
  const int vorn = static_cast<int>(mitte.indexOf(u'a'));
  // The 2 is the length of "ab": as many blanks must follow the text as stand before it.
  EXPECT_EQ(vorn, mitte.size() - vorn - 2);
  EXPECT_TRUE(print::ZelleEinpassen(p, QStringLiteral("WWW"), QStringLiteral("0")).isEmpty());
  p.KillDoc();
}

// Prints a small grid through core::ListeDrucken to the PDF printer "Liste" and reads the
// resulting job back as text. The dialogs are answered by a ScriptedResponder, which each test
// sets up before it prints.
class ListendruckTest : public ::testing::Test {
 protected:
  testing_support::TestVerzeichnisse tmp;
  print::PdfDrucker drucker{tmp.daten, {QStringLiteral("Liste")}};
  grid::FlexGrid g;

  // Row 0 takes the headers, so the grid has one row more than the data. Column 0 gets width 0 and
  // the text "geheim", so that any printing of the hidden key column would show up in the PDF
  // text.
  void Fuellen(int zeilen) {
    g.setCols(4);
    g.setRows(zeilen + 1);
    const char* koepfe[] = {"ID", "Name", "Ort", "Betrag"};
    for (int c = 0; c < 4; ++c) g.setTextMatrix(0, c, QString::fromLatin1(koepfe[c]));
    for (int r = 1; r <= zeilen; ++r) {
      g.setTextMatrix(r, 0, QStringLiteral("geheim%1").arg(r));
      g.setTextMatrix(r, 1, QStringLiteral("Name%1").arg(r));
      g.setTextMatrix(r, 2, QStringLiteral("Ort%1").arg(r));
      g.setTextMatrix(r, 3, QStringLiteral("%1,00").arg(r));
    }
    g.setColWidth(0, 0);
    g.setColWidth(1, 2000);
    g.setColWidth(2, 2000);
    g.setColWidth(3, 1000);
  }
  QString Text(int seite = 0) { return testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")), seite); }
};

TEST_F(ListendruckTest, TitelKopfUndZeilenFolgeseiteOhneKopf) {
  // 150 rows are more than one page holds; the last one is expected on page 2.
  Fuellen(150);
  // "|" also separates the cells of a printed row, and the text is passed on without escaping,
  // which is what moves the cells of this row.
  g.setTextMatrix(2, 1, QStringLiteral("A|B"));
  ScriptedResponder r;
  r.print();
  ASSERT_TRUE(core::ListeDrucken(g, {QStringLiteral("Valmsee, am 01.03.2015")}));
  const QString erste = Text(1);
  EXPECT_TRUE(erste.contains(QStringLiteral("Valmsee, am 01.03.2015")));
  EXPECT_TRUE(erste.contains(QStringLiteral("Name")) && erste.contains(QStringLiteral("Betrag")));
  EXPECT_FALSE(erste.contains(QStringLiteral("geheim")));  // the fixed key column is not printed
  EXPECT_TRUE(erste.contains(QStringLiteral("Name1")));
  // "A|B" pushes the row's cells one column on: "Ort2" stands under "Betrag", "2,00" is lost
  const QStringList zeilen = erste.split(QLatin1Char('\n'));
  // "Ort2" is also part of "Ort20" and others, but the search runs from the top, so the first hit
  // is row 2.
  const auto zeile2 = std::find_if(zeilen.begin(), zeilen.end(), [](const QString& z) { return z.contains(QStringLiteral("Ort2")); });
  ASSERT_NE(zeile2, zeilen.end());
  EXPECT_TRUE(zeile2->contains(QStringLiteral("B")));
  EXPECT_FALSE(zeile2->contains(QStringLiteral("2,00")));
  const QString zweite = Text(2);
  // Without this check the two negative ones after it would also pass on a page that has no text.
  EXPECT_FALSE(zweite.isEmpty());
  EXPECT_FALSE(zweite.contains(QStringLiteral("Valmsee")));
  EXPECT_FALSE(zweite.contains(QStringLiteral("Betrag")));
  EXPECT_TRUE(zweite.contains(QStringLiteral("Name150")));
}

// Two ways to end without a job: the print dialog is cancelled, or it is confirmed while no column
// has a width. Each part has its own responder, so no answer carries over from one to the other.
TEST_F(ListendruckTest, AbgebrochenOderAllesVerstecktDrucktNichts) {
  Fuellen(2);
  {
    ScriptedResponder r;
    r.cancel(QString());
    EXPECT_FALSE(core::ListeDrucken(g, {QStringLiteral("Titel")}));
  }
  // Starts at 1 because Fuellen has already given column 0 the width 0.
  for (int c = 1; c < 4; ++c) g.setColWidth(c, 0);
  {
    ScriptedResponder r;
    r.print().ok(QStringLiteral("keine Spalte sichtbar"));
    EXPECT_FALSE(core::ListeDrucken(g, {QStringLiteral("Titel")}));
    // The return value alone would not tell whether the message about the missing columns came up;
    // a used-up script does.
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Liste")).isEmpty());
}

// Columns too narrow for their headers and dates at the list's font: header and rows print
// smaller until they fit, down to 6 pt; a date in a column too narrow even then prints smaller
// by itself. No header, date or number is cut; other text still is.
TEST_F(ListendruckTest, KoepfeDatenUndZahlenWerdenNichtAbgeschnitten) {
  const QStringList koepfe = {QStringLiteral("ID"),  QStringLiteral("Name"),   QStringLiteral("Abreise"),
                              QStringLiteral("Ort"), QStringLiteral("Betrag"), QStringLiteral("Ausgestellt")};
  // The widths are shares of their sum, 5170. The date column with 120 therefore gets only about
  // 2.3 % of the line, far too little for "18.07.2013", while the name column takes more than
  // three quarters.
  const int breiten[] = {0, 4000, 120, 400, 300, 350};
  g.setCols(6);
  g.setRows(3);
  for (int c = 0; c < 6; ++c) {
    g.setTextMatrix(0, c, koepfe[c]);
    g.setColWidth(c, breiten[c]);
  }
  for (int r = 1; r <= 2; ++r) {
    g.setTextMatrix(r, 1, QStringLiteral("Muster Hans"));
    g.setTextMatrix(r, 2, QStringLiteral("18.07.2013"));
    g.setTextMatrix(r, 5, QStringLiteral("17.07.2013"));
  }
  g.setTextMatrix(1, 4, QStringLiteral("1'042.50"));
  // Shares its column with the amount in the row above, so the same width has to keep a number
  // whole and still cut a text.
  g.setTextMatrix(2, 4, QStringLiteral("Barzahlung offen"));
  ScriptedResponder r;
  r.print();
  ASSERT_TRUE(core::ListeDrucken(g, {QStringLiteral("Valmsee, am 01.03.2015")}));
  std::vector<testing_support::PdfSeite> seiten;
  const auto woerter = testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste")), &seiten);
  // Positions of words are compared with those of the headers below, which only makes sense when
  // everything stands on one page.
  ASSERT_EQ(seiten.size(), 1u);
  // Compares whole words, so a header or date that lost even one character is not found.
  auto finden = [&](const QString& text) {
    std::vector<testing_support::PdfWort> gefunden;
    std::copy_if(woerter.begin(), woerter.end(), std::back_inserter(gefunden), [&](const auto& w) { return w.text == text; });
    return gefunden;
  };
  // the columns by their headers ("Abreise" is too narrow for its header even at 6 pt)
  const auto abreise = std::find_if(woerter.begin(), woerter.end(), [](const auto& w) { return w.text.startsWith(u"Abr"); });
  ASSERT_NE(abreise, woerter.end());
  const auto name = finden(QStringLiteral("Name")), ort = finden(QStringLiteral("Ort")),
             betrag = finden(QStringLiteral("Betrag")), ausgestellt = finden(QStringLiteral("Ausgestellt"));
  ASSERT_EQ(name.size(), 1u);
  ASSERT_EQ(ort.size(), 1u);
  ASSERT_EQ(betrag.size(), 1u);
  ASSERT_EQ(ausgestellt.size(), 1u) << "the header whole";
  // One value that must be printed whole: how often it occurs, and the left and right bounds of
  // its column. The right bound is the start of the next header, or the page's edge for the last
  // column.
  struct Ganz {
    QString text;
    size_t anzahl;
    double links, rechts;  // its column
  };
  const Ganz ganz[] = {{QStringLiteral("18.07.2013"), 2, abreise->x, ort[0].x},
                       {QStringLiteral("1'042.50"), 1, betrag[0].x, ausgestellt[0].x},
                       {QStringLiteral("17.07.2013"), 2, ausgestellt[0].x, seiten[0].breite}};
  for (const Ganz& f : ganz) {
    SCOPED_TRACE(f.text.toStdString());
    const auto w = finden(f.text);
    // The count has to be asserted first: with no hits the loop over the positions would run zero
    // times and report nothing.
    ASSERT_EQ(w.size(), f.anzahl) << "printed whole";
    for (const auto& wort : w) {
      EXPECT_GE(wort.x, f.links - 0.5);
      EXPECT_LE(wort.rechts, f.rechts + 0.5) << "inside its column";
    }
  }
  // "offen" is the second word of "Barzahlung offen", so its absence shows that the text was
  // shortened to the column.
  EXPECT_TRUE(finden(QStringLiteral("offen")).empty()) << "a text is still cut";
  // the list's font got smaller, but not below 6 pt: "Name" is 20.5 points wide at 9 pt bold
  const double breite = name[0].rechts - name[0].x;
  EXPECT_LT(breite, 20.0);
  EXPECT_GT(breite, 20.5 * 6 / 8 - 0.3);
}

TEST_F(ListendruckTest, OhneDruckerInEinePdfDateiOderGarNicht) {
  Fuellen(3);
  QTemporaryDir pdf;
  // This printer object has an empty list of printers and is created after the fixture's one.
  // Printing then leads to the question for a PDF file instead of a job on "Liste".
  print::PdfDrucker keiner(pdf.path(), {});
  ScriptedResponder r;
  // The print dialog is confirmed and only the file dialog after it is cancelled. That must count
  // as not printed and leave no file behind.
  r.print().cancel(QStringLiteral("In PDF-Datei drucken"));
  EXPECT_FALSE(core::ListeDrucken(g, {QStringLiteral("Titel")}));
  EXPECT_TRUE(QDir(pdf.path()).entryList(QDir::Files).isEmpty());
  const QString datei = pdf.filePath(QStringLiteral("liste.pdf"));
  r.print().file(QStringLiteral("In PDF-Datei drucken"), datei);
  ASSERT_TRUE(core::ListeDrucken(g, {QStringLiteral("Titel")}));
  const QString text = testing_support::PdfText(datei);
  EXPECT_TRUE(text.contains(QStringLiteral("Name3")) && text.contains(QStringLiteral("Ort1"))) << text.toStdString();
  // The same responder served both attempts, so this covers the cancelled file dialog as well as
  // the accepted one.
  EXPECT_TRUE(r.allUsed());
}

TEST(Breitendatei, LesenSchreibenUndSpeichernRegel) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(QStringLiteral("wmelvo1.ini"));
  QStringList items;
  EXPECT_FALSE(core::BreitenLesen(pfad, 3, &items));
  // Even when the file is missing the list is filled with the requested number of empty entries,
  // so callers can index it without looking at the result.
  EXPECT_EQ(items, QStringList({QString(), QString(), QString()}));
  QString fehler;
  ASSERT_TRUE(core::BreitenSchreiben(pfad, {0, 1200, 0}, &fehler));
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("0\r\n1200\r\n0\r\n"));
  f.close();
  EXPECT_TRUE(core::BreitenLesen(pfad, 3, &items));
  EXPECT_EQ(items, QStringList({QStringLiteral("0"), QStringLiteral("1200"), QStringLiteral("0")}));
  // Three lines for four columns count as a failure, and the entry without a line is empty.
  EXPECT_FALSE(core::BreitenLesen(pfad, 4, &items));  // short
  EXPECT_EQ(items.value(3), QString());
  // The rule for saving a width: an unticked column is stored as 0, a ticked one keeps its width,
  // and a ticked one whose text is "0" gets 500, as it would otherwise stay invisible.
  EXPECT_EQ(core::SpeichernBreite(false, QStringLiteral("1200")), 0);
  EXPECT_EQ(core::SpeichernBreite(true, QStringLiteral("1200")), 1200);
  EXPECT_EQ(core::SpeichernBreite(true, QStringLiteral("0")), 500);
  EXPECT_FALSE(core::BoxAngehakt(QStringLiteral("0")));
  // The box goes by the text and not by the number: only the exact text "0" unticks it.
  EXPECT_TRUE(core::BoxAngehakt(QStringLiteral("00")));
  // The folder "fehlt" does not exist. The writer does not create it but returns false and fills
  // the error text.
  EXPECT_FALSE(core::BreitenSchreiben(dir.filePath(QStringLiteral("fehlt/x.ini")), {1}, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
}

// Runs the search window and the two overviews on the database that Hafen provides. The windows
// are single instances reached through Instanz(), so they outlive a test unless they are unloaded.
class FensterTest : public ::testing::Test {
 protected:
  Hafen h;
  // The body of a destructor runs before the members are destroyed, so the windows are gone while
  // the state in h still exists. Unloading also gives the next test a fresh window that reads its
  // own data.
  ~FensterTest() override {
    sucheStatus::Entladen();
    VetragSuche::Entladen();
    Freistellungen::Entladen();
  }
  // A column name cannot be bound as a parameter and is therefore put into the SQL text; value and
  // number are bound. The column must be a plain name from the test itself.
  void Setzen(int32_t nummer, const QString& spalte, const db::Value& wert) {
    h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte),
                               {wert, db::Value(static_cast<double>(nummer))});
  }
  // Collects the numbers in column 0 from row 1 on, as row 0 holds the headers. The result shows
  // both which berths are listed and in which order.
  static QStringList Spalte0(const grid::FlexGrid* g) {
    QStringList l;
    for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, 0);
    return l;
  }
  QString Ini() const { return QDir(h.zustand.sDatenverzeichnis).filePath(QStringLiteral("wmelvo1.ini")); }
};

TEST_F(FensterTest, BreitendateiDesSuchfensters) {
  QByteArray inhalt;
  // One line per column, 66 in all, with three special ones: 999 for the key column, "0" for
  // column 12 and "00" for column 4. All others get 800.
  for (int k = 0; k < 66; ++k) inhalt += (k == 0 ? "999" : k == 12 ? "0" : k == 4 ? "00" : "800") + QByteArray("\r\n");
  QFile f(Ini());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
  f.close();
  sucheStatus* s = sucheStatus::Instanz();
  // The key column stays hidden although the file gives it 999.
  EXPECT_EQ(s->Grid1->ColWidth(0), 0);
  EXPECT_EQ(s->Grid1->ColWidth(12), 0);
  EXPECT_FALSE(s->SpaltenBox(12)->isChecked());
  EXPECT_EQ(s->SpaltenBox(12)->objectName(), QStringLiteral("Check13"));
  EXPECT_EQ(s->Grid1->ColWidth(4), 0);
  EXPECT_TRUE(s->SpaltenBox(4)->isChecked());  // "00" is not the text "0"
  // The number in a box's name is not a fixed step from its column: column 12 has Check13, column
  // 54 has Check57. SpaltenBox does the mapping, so boxes should be fetched by column.
  EXPECT_EQ(s->SpaltenBox(54)->objectName(), QStringLiteral("Check57"));
  EXPECT_EQ(s->Grid1->ColWidth(1), 800);
  // Adresse 1 on, STATUS untouched by Re-Adresse off, then save
  s->SpaltenBox(53)->setChecked(false);
  s->Gruppe(1, true);
  s->Gruppe(3, false);
  EXPECT_FALSE(s->SpaltenBox(53)->isChecked());
  // Gives the list some rows first, so that the return to two rows after saving can be noticed.
  s->Grid1->setRows(5);
  s->Command9->click();
  s->Speichern();
  EXPECT_EQ(s->Hoehe(), 5055);
  EXPECT_EQ(s->Grid1->Rows(), 2);  // the result list is emptied
  // Column 12 was stored as "0" and its box is ticked by now, so the saving rule brings it back
  // with 500. Column 4 was ticked all along but had no width, and gets 500 too.
  EXPECT_EQ(s->Grid1->ColWidth(12), 500);
  EXPECT_EQ(s->Grid1->ColWidth(4), 500);
  // Column 28 came from the file with 800 and loses its width through the group switched off
  // above; column 53 loses it through its own box.
  EXPECT_EQ(s->Grid1->ColWidth(28), 0);
  EXPECT_EQ(s->Grid1->ColWidth(53), 0);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> zeilen = f.readAll().split('\n');
  f.close();
  // Splitting after the last line feed leaves one empty piece, hence 67 for 66 lines, and each
  // line still carries its carriage return.
  EXPECT_EQ(zeilen.size(), 67);  // 66 lines ending in CR LF
  EXPECT_EQ(zeilen[0], QByteArray("0\r"));
  EXPECT_EQ(zeilen[12], QByteArray("500\r"));
}

TEST_F(FensterTest, FehlendeBreitendateiHaktAlleKaesten) {
  sucheStatus* s = sucheStatus::Instanz();
  // Starts at 1, as column 0 is the key column.
  for (int k = 1; k < 66; ++k) EXPECT_TRUE(s->SpaltenBox(k)->isChecked()) << k;
  EXPECT_GT(s->Grid1->ColWidth(5), 0);
  s->Command4->click();  // "Beenden" writes the widths
  EXPECT_TRUE(QFile::exists(Ini()));
}

TEST_F(FensterTest, VertragsuebersichtListenUndJahresschritte) {
  // The dates surround the key date 31.03.2024: 100001 ends on that day, 100002 one day later,
  // 100004 a year before. 100003 ended long ago but is cancelled, and 100005 is only marked as
  // free to let.
  Setzen(100001, QStringLiteral("VertragsEnde"), QStringLiteral("31.03.2024"));
  Setzen(100002, QStringLiteral("VertragsEnde"), QStringLiteral("01.04.2024"));
  Setzen(100003, QStringLiteral("VertragsEnde"), QStringLiteral("31.03.2020"));
  Setzen(100003, QStringLiteral("Gekuendet"), QStringLiteral("01.01.2020"));
  Setzen(100004, QStringLiteral("VertragsEnde"), QStringLiteral("31.03.2023"));
  Setzen(100005, QStringLiteral("FreiZurVermietung"), QStringLiteral("1"));
  VetragSuche* v = VetragSuche::Instanz();
  // The preset date depends on the current year, so it is computed here; the later steps set fixed
  // dates to stay independent of the day the test runs.
  const QString stichtag = QDate(QDate::currentDate().year(), 3, 31).toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(v->Text1->text(), stichtag);
  EXPECT_EQ(v->Text3->text(), stichtag);
  EXPECT_EQ(v->sListenArt, QStringLiteral("1"));
  v->Text1->setText(QStringLiteral("31.03.2025"));
  v->JahrSchritt(v->Text1, -1);
  EXPECT_EQ(v->Text1->text(), QStringLiteral("31.03.2024"));
  // The key date itself is included, so 100001 is listed and 100002 is not. 100003 is left out
  // despite its early end because it is cancelled.
  EXPECT_EQ(Spalte0(v->Grid1), QStringList({QStringLiteral("100001"), QStringLiteral("100004")}));
  EXPECT_EQ(v->Grid1->TextMatrix(0, 7), QStringLiteral("Status"));
  EXPECT_EQ(v->Blattname(), QStringLiteral("Ausl.Vetr.bis 31.03.2024"));
  EXPECT_EQ(v->Titel(), QStringList({QStringLiteral("Auslaufende Veträge bis zum 31.03.2024")}));
  v->Text3->setText(QStringLiteral("31.03.2025"));
  v->JahrSchritt(v->Text3, -1);
  // The second date field asks for contracts ending exactly on that day, so 100004 from 2023 drops
  // out.
  EXPECT_EQ(Spalte0(v->Grid1), QStringList({QStringLiteral("100001")}));
  EXPECT_EQ(v->sListenArt, QStringLiteral("2"));
  EXPECT_EQ(v->Blattname(), QStringLiteral("Ausl.Veträge am 31.03.2024"));
  v->Check3->setChecked(true);
  // In Qt setChecked does not emit clicked, so the test calls the handler itself after setting the
  // box.
  v->Box_Click(v->Check3);
  EXPECT_EQ(Spalte0(v->Grid1), QStringList({QStringLiteral("100003")}));
  v->Check1->setChecked(true);
  v->Box_Click(v->Check1);
  EXPECT_FALSE(v->Check3->isChecked());
  EXPECT_EQ(Spalte0(v->Grid1), QStringList({QStringLiteral("100005")}));
  EXPECT_EQ(v->sListenArt, QStringLiteral("3"));
  EXPECT_EQ(v->Blattname(), QStringLiteral("Gek. Plätze Frei zur Vermietung"));
  // a save of the data sheet rebuilds the list the window shows
  Setzen(100006, QStringLiteral("FreiZurVermietung"), QStringLiteral("1"));
  h.zustand.dienste.aufrufen(core::einstieg::VetragSuche_starter);
  EXPECT_EQ(Spalte0(v->Grid1).size(), 2);
  v->Grid1_Click(1, 2);
  // isHidden asks for the button's own state; isVisible would also be false as long as the window
  // itself is not shown.
  EXPECT_FALSE(v->Command3->isHidden());
  EXPECT_EQ(v->Text2->text(), QStringLiteral("100005"));
  // Unticking the last box leads back to the first list, and the button that belonged to the
  // clicked row disappears again.
  v->Check1->setChecked(false);
  v->Box_Click(v->Check1);
  EXPECT_EQ(v->sListenArt, QStringLiteral("1"));
  EXPECT_TRUE(v->Command3->isHidden());
}

TEST_F(FensterTest, StarterLaedtDieUebersichtVerborgen) {
  // A contract that ended in 2001 lies before the preset key date in whatever year the test runs.
  Setzen(100002, QStringLiteral("VertragsEnde"), QStringLiteral("01.01.2001"));
  ASSERT_FALSE(VetragSuche::Geladen());
  h.zustand.dienste.aufrufen(core::einstieg::VetragSuche_starter);
  // Has to be asked before Instanz() is used, since that would create the window and hide a
  // starter that did nothing.
  ASSERT_TRUE(VetragSuche::Geladen());
  EXPECT_FALSE(VetragSuche::Instanz()->isVisible());
  EXPECT_EQ(Spalte0(VetragSuche::Instanz()->Grid1), QStringList({QStringLiteral("100002")}));
}

TEST_F(FensterTest, FreistellungenListenUndAktionen) {
  // The four berths separate the conditions: 100001 has a date and a tenant, 100002 only a date,
  // 100003 only a tenant, and 100004 only the mark for letting.
  Setzen(100001, QStringLiteral("Freistellung"), QStringLiteral("31.12.2024"));
  Setzen(100001, QStringLiteral("TmName"), QStringLiteral("Gast"));
  Setzen(100002, QStringLiteral("Freistellung"), QStringLiteral("31.12.2025"));
  Setzen(100003, QStringLiteral("TmName"), QStringLiteral("Ohne Stichtag"));
  Setzen(100004, QStringLiteral("FreiZurVermietung"), QStringLiteral("1"));
  Freistellungen* w = Freistellungen::Instanz();
  EXPECT_EQ(w->Text1->text(), QDate(QDate::currentDate().year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(Spalte0(w->Grid1), QStringList({QStringLiteral("100001"), QStringLiteral("100002")}));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 9), QStringLiteral("Freistellung"));
  w->Text1->setText(QStringLiteral("31.12.2025"));
  w->JahrSchritt(-1);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("31.12.2024"));
  EXPECT_EQ(Spalte0(w->Grid1), QStringList({QStringLiteral("100001")}));
  EXPECT_EQ(w->sListenArt, QStringLiteral("2"));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 9), QStringLiteral("Stichtag für Ablauf"));
  EXPECT_EQ(w->Blattname(), QStringLiteral("Freistellung Jahr 31.12.2024"));
  w->Check2->setChecked(true);
  w->Check2_Click();
  // Let exemptions need both a date and a tenant, so neither 100002 nor 100003 appears.
  EXPECT_EQ(Spalte0(w->Grid1), QStringList({QStringLiteral("100001")}));
  EXPECT_EQ(w->sListenArt, QStringLiteral("3"));
  EXPECT_EQ(w->Blattname(), QStringLiteral("Vermietete Freistellungen "));
  w->Check1->setChecked(true);
  w->Check1_Click();  // unticks "vermietete", whose handler shows all, then the three-year list
  EXPECT_FALSE(w->Check2->isChecked());
  EXPECT_EQ(Spalte0(w->Grid1), QStringList({QStringLiteral("100004")}));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 7), QStringLiteral("Status"));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 8), QStringLiteral("Vertragsbeginn"));
  EXPECT_EQ(w->sListenArt, QStringLiteral("1"));
  w->JahrSchritt(1);
  EXPECT_TRUE(w->Check1->isChecked());  // the arrows leave the three-year box
  EXPECT_EQ(w->sListenArt, QStringLiteral("2"));
}

}  // namespace
