// The serial letter of the berth list: the fill rule of its placeholders on plain documents,
// the run on the fixture harbour printing into PDF files (letters per berth, copies, skipped
// rows, berths sharing a number, the closing message) and the editor's actions.
#include "berth/DlgRaumAnz.h"
#include "core/model/Programm.h"
#include "letters/model/Serienbriefdruck.h"
#include "letters/serienbrief.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/Rtf.h"
#include "platform/vb/Dateien.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"
#include "support/Schriften.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QToolBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedResponder;

namespace {

// Reads the RTF, fills it and returns the plain text, without editor, database or printer. The
// fixed date lets a test expect "09.03.2026".
QString Gefuellt(const QByteArray& rtf, const QStringList& spalten) {
  QTextDocument doc;
  rtf::Lesen(rtf, &doc);
  letters::SerienbriefFuellen(&doc, letters::SerienbriefWerte(spalten, QDate(2026, 3, 9)));
  return doc.toPlainText();
}

// 39 columns "w0" ... "w38", with the given ones set.
QStringList Spalten(const QMap<int, QString>& gesetzt = {}) {
  // A column set to an empty text stays empty, as the default "w<number>" applies just to columns
  // missing from the map.
  QStringList s;
  for (int i = 0; i < 39; ++i) s << gesetzt.value(i, u"w%1"_s.arg(i));
  return s;
}

}  // namespace

// Uses the shipped letter itself, so a placeholder that is misspelt there, or has no value,
// remains as text with "#" and is found.
TEST(SerienbriefFuellen, AlleNeununddreissigPlatzhalterDesMitgeliefertenBriefs) {
  const QString text = Gefuellt(letters::StandardSerienbrief(), Spalten());
  EXPECT_FALSE(text.contains(u'#')) << text.toStdString();
  // every position but 30 has its own placeholder; 30 stands in the plate behind 2
  for (int i = 0; i < 39; ++i)
    if (i != 30) {
      // The word boundaries keep "w1" from being found inside "w10" to "w19".
      EXPECT_TRUE(text.contains(QRegularExpression(u"\\bw%1\\b"_s.arg(i)))) << i;
    }
  EXPECT_TRUE(text.contains(u"Kennzeichen w2 w30,"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"09.03.2026"_s));
  EXPECT_EQ(letters::SerienbriefPlatzhalter().size(), 39);
}

// Each case sets the columns it needs; the other columns keep their "w" texts. The licence plate
// joins columns 2 and 30 with a blank, so two empty columns still leave "[ ]", while an empty name
// leaves "[]".
TEST(SerienbriefFuellen, RegelnDerPlatzhalter) {
  const struct {
    const char* fall;
    // Umlauts are written as RTF escapes: \'e4 is "ä" and \'fc is "ü" in the ANSI code page.
    const char* brief;   // RTF body
    QMap<int, QString> spalten;
    // In "#ort, #Ort" the lower-case spelling comes first and blocks the placeholder, so neither
    // is filled, while "#Name" after it still is.
    const char* erwartet;
  } faelle[] = {
      {"Null entfernt, Kennzeichen ein Leerzeichen", "[#Name][#Kennzeichen]", {{6, u""_s}, {2, u""_s}, {30, u""_s}},
       "[][ ]"},
      {"nur das erste Vorkommen", "#Ort und #Ort", {{9, u"Bern"_s}}, "Bern und #Ort"},
      {"erstes Vorkommen klein geschrieben: gar nicht", "#ort, #Ort, #Name", {{9, u"Bern"_s}, {6, u"Meier"_s}},
       "#ort, #Ort, Meier"},
      {"direkt folgende Buchstaben bleiben", "#Namexyz", {{6, u"Meier"_s}}, "Meierxyz"},
      {"eingesetzte Werte werden nicht durchsucht", "#Name wohnt in #Ort", {{6, u"#Ort"_s}, {9, u"Bern"_s}},
       "#Ort wohnt in Bern"},
      {"Wert mit einem spaeteren Platzhalter, der im Brief fehlt", "#Strasse", {{7, u"#PLZ 3"_s}}, "#PLZ 3"},
      {"Umlaute und Bindestriche", "#BootL\\'e4nge #Pl\\'e4nge #Gek\\'fcndet #A2-Geb-Dat #GebDat #A2-Vname",
       {{20, u"8,5"_s}, {22, u"9"_s}, {26, u"ja"_s}, {38, u"1.1.1960"_s}, {11, u"2.2.1950"_s}, {32, u"Eva"_s}},
       "8,5 9 ja 1.1.1960 2.2.1950 Eva"},
  };
  for (const auto& f : faelle) {
    // Wraps the body into the smallest RTF document the reader needs; the cases hold nothing but
    // the text itself.
    const QByteArray rtf = QByteArray("{\\rtf1\\ansi ") + f.brief + "}";
    EXPECT_EQ(Gefuellt(rtf, Spalten(f.spalten)), QString::fromUtf8(f.erwartet)) << f.fall;
  }
}

// A value takes over the character format of the placeholder it replaces, and the text after it
// keeps its own.
TEST(SerienbriefFuellen, WertInDerSchriftDesPlatzhalters) {
  QTextDocument doc;
  rtf::Lesen("{\\rtf1\\ansi Herr {\\b #Name}, Gruss}", &doc);
  letters::SerienbriefFuellen(&doc, letters::SerienbriefWerte(Spalten({{6, u"Meier"_s}}), QDate(2026, 1, 1)));
  QTextCursor c(&doc);
  // charFormat() describes the character before the cursor. Two places into the word the cursor is
  // clear of its edge, where the neighbouring format would be read.
  c.setPosition(doc.toPlainText().indexOf(u"Meier"_s) + 2);
  EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
  c.setPosition(doc.toPlainText().indexOf(u"Gruss"_s) + 2);
  EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
}

// Stricter than the count for the search hits: 0 and negative numbers are refused here as well,
// and so is 40000. Blanks around a number are accepted.
TEST(Serienbrief, KopienzahlUndZaehler) {
  EXPECT_EQ(letters::SerienbriefKopien(u"2"_s), 2);
  EXPECT_EQ(letters::SerienbriefKopien(u" 10 "_s), 10);
  for (const QString& falsch : {u""_s, u"0"_s, u"-1"_s, u"zwei"_s, u"1,5"_s, u"40000"_s})
    EXPECT_FALSE(letters::SerienbriefKopien(falsch)) << falsch.toStdString();
  EXPECT_EQ(letters::Datensaetze(0), u"0 Datensätze"_s);
  // The singular is used for exactly 1; 0 takes the plural, like 12.
  EXPECT_EQ(letters::Datensaetze(1), u"1 Datensatz"_s);
  EXPECT_EQ(letters::Datensaetze(12), u"12 Datensätze"_s);
}

namespace {

// Opens the editor from the berth list as a user would and prints into PDF files. `Oeffnen` fills
// the list and loads the letter, and `Drucken` starts the run, returns the jobs and leaves the
// closing message in `meldung`.
class SerienbriefLauf : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sql = [this](const QString& s, const QList<db::Value>& w = {}) { h.zustand.dbMarina.Execute(s, w); };
    // the two berths "1" of the two plans get tenants of their own; "2" a tenant in Bern
    sql(u"UPDATE Liegeplatz SET Ad1Name = 'Nord-Eins', Ad1Ort = 'Arbon', Kennzeichen = 'TG 1' WHERE RNummer = 100001"_s);
    sql(u"UPDATE Liegeplatz SET Ad1Name = 'Sued-Eins', Ad1Ort = 'Romanshorn' WHERE RNummer = 100101"_s);
    sql(u"UPDATE Liegeplatz SET Ad1Name = 'Zwei', Ad1Ort = 'Bern' WHERE RNummer = 100002"_s);
    // The town is itself the text of a placeholder, so a run can show that filled-in values are
    // not searched again.
    sql(u"UPDATE Liegeplatz SET Ad1Name = 'Drei', Ad1Ort = '#Ort' WHERE RNummer = 100003"_s);
    for (const char* r : {"100001", "100101", "100002", "100003", "100004"}) {
      const QString nr = QString::fromLatin1(r);
      // The list identifies a berth by its database ID, while the tests name berths by RNummer;
      // this map translates between the two.
      ids[nr] = h.zustand.dbMarina.OpenRecordset(u"SELECT ID FROM Liegeplatz WHERE RNummer = ?"_s, {db::Value(nr.toLongLong())})(0).toLongLong();
    }
  }

  // The berth list shows these rows (number, key), the editor is opened from it with a letter.
  letters::serienbrief* Oeffnen(const QList<QPair<QString, int64_t>>& zeilen, const QByteArray& brief) {
    berth::DlgRaumAnz* liste = berth::DlgRaumAnz::Zeigen();
    // One row more than berths for the header, and at least two rows, so that an empty selection
    // still has its one blank line.
    liste->Grid1->setRows(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
    for (int r = 0; r < zeilen.size(); ++r) {
      liste->Grid1->setTextMatrix(r + 1, 0, zeilen[r].first);
      // Column 3 carries the berth's key. A key of 0 leaves the cell empty, which is how a row
      // without a berth is set up.
      liste->Grid1->setTextMatrix(r + 1, 3, zeilen[r].second ? QString::number(zeilen[r].second) : QString());
    }
    // The handler hides the list and loads the editor; both are checked here, so the tests can
    // rely on the editor being there.
    liste->serienbiref3_Click();
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(letters::serienbrief::Geladen());
    letters::serienbrief* w = letters::serienbrief::Instanz();
    // Replaces whatever the editor loaded on opening, so that the expected texts depend on the
    // test's letter alone.
    w->rtb->TextRTF(brief);
    return w;
  }

  // Runs the letters; the PDF text of each job in order.
  QStringList Drucken(letters::serienbrief* w, ScriptedResponder& r, const QString& kopien = u"1"_s) {
    // The count is typed as text, so entries that are no number can be tried too.
    w->Combo1->setEditText(kopien);
    w->Command1->click();
    // The closing message is the last text shown. If there was none, the index is -1 and value()
    // gives an empty text.
    meldung = r.texts().value(r.texts().size() - 1);
    QStringList texte;
    // One PDF file stands for one print job, so the size of the result is the number of jobs and
    // not of pages or copies.
    for (const QString& f : drucker.Auftraege(u"Brief"_s)) texte << testing_support::PdfText(f);
    return texte;
  }

  testing_support::Hafen h;
  QTemporaryDir pdf;
  // Has to stand after `pdf`, whose path it needs when it is built; members are created in the
  // order they are declared. It offers two printers, so that a test can change from one to the
  // other.
  print::PdfDrucker drucker{pdf.path(), {u"Brief"_s, u"Zweiter"_s}};
  QMap<QString, int64_t> ids;
  QString meldung;
  const QByteArray brief = "{\\rtf1\\ansi Brief an #Name in #Ort, Platz #Liegeplatznummer\\par}";
};

}  // namespace

TEST_F(SerienbriefLauf, JederKnopfZeigtSeinZeichen) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, ids[u"100002"_s]}}, brief);
  // An empty toolbar would pass the next check without showing anything, so it is ruled out first.
  EXPECT_FALSE(w->tbToolBar->actions().isEmpty());
  EXPECT_EQ(testhilfe::UndarstellbareKnoepfe(*w->tbToolBar).toStdString(), "");
  w->close();
}

// Follows a single letter through the whole run: what the editor shows meanwhile, the job, the
// message and the state afterwards.
TEST_F(SerienbriefLauf, EinBriefMitZweiKopien) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, ids[u"100002"_s]}}, brief);
  EXPECT_EQ(w->Label2->text(), u"1 Datensatz"_s);
  ScriptedResponder r;
  // what the editor shows while the run goes on
  QStringList gezeigt;
  // Connected after the letter was loaded, so the recorded texts come from the run itself. The
  // filled letter has to appear among them, because it is shown in the editor while it prints.
  QObject::connect(w->rtb, &QTextEdit::textChanged, w, [&] { gezeigt << w->rtb->toPlainText(); });
  const QStringList texte = Drucken(w, r, u"2"_s);
  EXPECT_TRUE(gezeigt.filter(u"Brief an Zwei in Bern, Platz 2"_s).size() > 0) << gezeigt.join(u'|').toStdString();
  // Two copies make one job with two pages, not two jobs.
  ASSERT_EQ(texte.size(), 1);
  EXPECT_EQ(texte[0].count(u"Brief an Zwei in Bern, Platz 2"_s), 2) << texte[0].toStdString();
  EXPECT_EQ(testing_support::PdfInfo(drucker.LetzterAuftrag(u"Brief"_s)).seiten, 2);
  EXPECT_EQ(meldung, u"1 Brief wurde zum Drucker gesendet!"_s);
  // the editor shows the letter with its placeholders again; the working copy holds it
  EXPECT_TRUE(w->rtb->Text().contains(u"#Name in #Ort"_s));
  EXPECT_EQ(w->ProgressBar1->value(), 0);
  QByteArray kopie;
  ASSERT_TRUE(vb::DateiLesen(QDir(h.zustand.sDatenverzeichnis).filePath(u"aktserienbrief.rtf"_s), &kopie));
  // The working copy equals the letter with its placeholders, not the version filled for the last
  // berth.
  EXPECT_EQ(kopie, w->rtb->TextRTF());
}

// Three berths with two copies make three jobs of two, and the message says 3 and not 6.
TEST_F(SerienbriefLauf, DreiBriefeJeZweimalUndDerZaehlerZaehltBriefe) {
  letters::serienbrief* w =
      Oeffnen({{u"1"_s, ids[u"100001"_s]}, {u"2"_s, ids[u"100002"_s]}, {u"3"_s, ids[u"100003"_s]}}, brief);
  EXPECT_EQ(w->Label2->text(), u"3 Datensätze"_s);
  ScriptedResponder r;
  const QStringList texte = Drucken(w, r, u"2"_s);
  ASSERT_EQ(texte.size(), 3);
  EXPECT_EQ(texte[0].count(u"Brief an Nord-Eins in Arbon, Platz 1"_s), 2);
  // Each letter has to start again from the placeholders. If the text filled for berth 1 were
  // reused, nothing would be left to replace for berth 2.
  EXPECT_EQ(texte[1].count(u"Brief an Zwei in Bern, Platz 2"_s), 2);
  // a town "#Ort" is printed as it stands, and the placeholder after it is still filled
  EXPECT_EQ(texte[2].count(u"Brief an Drei in #Ort, Platz 3"_s), 2) << texte[2].toStdString();
  EXPECT_EQ(meldung, u"3 Briefe wurden zum Drucker gesendet!"_s);
}

// Without a printer the run asks once for a PDF file and writes every letter into it, in order,
// each on its own pages with its copies after it; cancelled, nothing is printed.
TEST_F(SerienbriefLauf, OhneDruckerEineFrageUndEineDatei) {
  // A printer set without names leaves the run with no printer to choose, in spite of the two that
  // the fixture provides.
  print::PdfDrucker keiner{pdf.filePath(u"ohne"_s), {}};
  letters::serienbrief* w =
      Oeffnen({{u"1"_s, ids[u"100001"_s]}, {u"2"_s, ids[u"100002"_s]}, {u"3"_s, ids[u"100003"_s]}}, brief);
  const QString datei = pdf.filePath(u"serienbrief.pdf"_s);
  ScriptedResponder r;
  r.file(u"In PDF-Datei drucken"_s, datei);
  w->Combo1->setEditText(u"2"_s);
  testing_support::Klicken(*w->Command1);
  // The file is asked for once for the whole run and not once per letter.
  EXPECT_EQ(r.texts().filter(u"In PDF-Datei drucken"_s).size(), 1) << r.texts().join(u'|').toStdString();
  EXPECT_EQ(r.texts().value(r.texts().size() - 1), u"3 Briefe wurden zum Drucker gesendet!"_s);
  // Three letters of one page with two copies each: 3 x 2 = 6 pages in a single file.
  ASSERT_EQ(testing_support::PdfInfo(datei).seiten, 6);
  // The expected addressee of each page. The copies stand directly behind their letter, so pages 1
  // and 2 go to the same tenant.
  const QStringList an = {u"Nord-Eins"_s, u"Nord-Eins"_s, u"Zwei"_s, u"Zwei"_s, u"Drei"_s, u"Drei"_s};
  for (int s = 0; s < 6; ++s)
    EXPECT_TRUE(testing_support::PdfText(datei, s + 1).contains(u"Brief an "_s + an[s])) << s;
  EXPECT_TRUE(r.allUsed());

  ScriptedResponder abbruch;
  abbruch.cancel(u"In PDF-Datei drucken"_s);
  // Removing the first file makes its absence after the cancelled run meaningful.
  ASSERT_TRUE(QFile::remove(datei));
  testing_support::Klicken(*w->Command1);
  // The question is the sole text shown: a cancelled run ends without reporting a number of
  // letters.
  EXPECT_EQ(abbruch.texts(), QStringList{u"In PDF-Datei drucken"_s});
  EXPECT_FALSE(QFile::exists(datei));
  w->close();
}

// Both rows show "1" and differ only in their key. The letter has to be looked up by the key, as a
// search by number could address one tenant twice.
TEST_F(SerienbriefLauf, PlaetzeMitGleicherNummerBekommenJeIhrenBrief) {
  letters::serienbrief* w = Oeffnen({{u"1"_s, ids[u"100101"_s]}, {u"1"_s, ids[u"100001"_s]}}, brief);
  ScriptedResponder r;
  const QStringList texte = Drucken(w, r);
  ASSERT_EQ(texte.size(), 2);
  EXPECT_TRUE(texte[0].contains(u"Brief an Sued-Eins in Romanshorn, Platz 1"_s)) << texte[0].toStdString();
  EXPECT_TRUE(texte[1].contains(u"Brief an Nord-Eins in Arbon, Platz 1"_s)) << texte[1].toStdString();
}

// Four of the five rows give no letter, each for its own reason; the run goes on past them and
// lists them at the end.
TEST_F(SerienbriefLauf, ZeilenOhneLiegeplatzWerdenUebersprungenUndGenannt) {
  // "(NoName)" has a berth whose number is Null: the query finds no row for the text
  h.zustand.dbMarina.Execute(u"UPDATE Liegeplatz SET PlatzNr = NULL WHERE ID = ?"_s, {db::Value(ids[u"100004"_s])});
  // Row 1 has a key but no number, row 3 no key, row 4 a key that yields no letter, and row 5 is
  // blank. Row 2 stands among them to show that a skipped row does not end the run.
  letters::serienbrief* w = Oeffnen({{u"(NoName)"_s, ids[u"100004"_s]},
                                     {u"2"_s, ids[u"100002"_s]},
                                     {u"(undefiniert)"_s, 0},
                                     {u"17"_s, 99999},
                                     {QString(), 0}},
                                    brief);
  // The counter shows the rows taken over, before it is known which of them can be printed.
  EXPECT_EQ(w->Label2->text(), u"5 Datensätze"_s);
  ScriptedResponder r;
  const QStringList texte = Drucken(w, r);
  ASSERT_EQ(texte.size(), 1);
  EXPECT_TRUE(texte[0].contains(u"Brief an Zwei"_s));
  EXPECT_TRUE(meldung.startsWith(u"1 Brief wurde zum Drucker gesendet!"_s)) << meldung.toStdString();
  // Rows are numbered from 1 as the user sees them, with their text in quotes; a row without text
  // is called "(leer)".
  for (const QString& genannt :
       {u"Zeile 1 \"(NoName)\""_s, u"Zeile 3 \"(undefiniert)\""_s, u"Zeile 4 \"17\""_s, u"Zeile 5 (leer)"_s})
    EXPECT_TRUE(meldung.contains(genannt)) << genannt.toStdString() << " in " << meldung.toStdString();
  EXPECT_FALSE(meldung.contains(u"Zeile 2"_s));
}

// The working copy is a by-product of the run. If it cannot be written, the letters must still be
// printed from the text in the editor.
TEST_F(SerienbriefLauf, DruckAusDemSpeicherAuchWennDieArbeitskopieNichtGeschriebenWird) {
  // another workstation's run holds the working copy (here: a folder in its place)
  ASSERT_TRUE(QDir(h.zustand.sDatenverzeichnis).mkdir(u"aktserienbrief.rtf"_s));
  letters::serienbrief* w = Oeffnen({{u"2"_s, ids[u"100002"_s]}}, brief);
  // This line exists in the editor alone, so finding it in the print shows that the text was not
  // read back from a file.
  w->rtb->append(u"Ungespeicherte Zeile"_s);
  ScriptedResponder r;
  const QStringList texte = Drucken(w, r);
  ASSERT_EQ(texte.size(), 1);
  EXPECT_TRUE(texte[0].contains(u"Brief an Zwei in Bern"_s));
  EXPECT_TRUE(texte[0].contains(u"Ungespeicherte Zeile"_s));
}

// A count that cannot be read ends the run before the first job, with a message saying what is
// expected.
TEST_F(SerienbriefLauf, KopienOhneGanzeZahlDrucktNichts) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, ids[u"100002"_s]}}, brief);
  ScriptedResponder r;
  EXPECT_TRUE(Drucken(w, r, u"zwei"_s).isEmpty());
  EXPECT_TRUE(meldung.contains(u"ganze Zahl"_s)) << meldung.toStdString();
}

TEST_F(SerienbriefLauf, LeereListeDrucktNichtsUndMeldetNull) {
  berth::DlgRaumAnz* liste = berth::DlgRaumAnz::Zeigen();
  liste->Grid1->setRows(1);  // the header alone, as after a filter without berths
  // Opened directly, because the list's own button refuses to open the editor when no berth is
  // chosen.
  letters::serienbrief* w = letters::serienbrief::Instanz();
  // The header of the berth list is not taken over, so the editor's grid starts with the first
  // berth in row 0 and can be empty.
  EXPECT_EQ(w->grid1->Rows(), 0);
  EXPECT_EQ(w->Label2->text(), u"0 Datensätze"_s);
  ScriptedResponder r;
  EXPECT_TRUE(Drucken(w, r).isEmpty());
  // An empty run still ends with the closing message, and 0 takes the plural.
  EXPECT_EQ(meldung, u"0 Briefe wurden zum Drucker gesendet!"_s);
}

// The printer chosen in the setup dialog has to stay in force for the run that follows.
TEST_F(SerienbriefLauf, DruckerEinrichtenWaehltDenDruckerDerBriefe) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, ids[u"100002"_s]}}, brief);
  ScriptedResponder r;
  // The scripted dialog enters "Zweiter" as the document name of the QPrinter, and the jobs of the
  // next run are then filed under that name.
  r.print(u"Drucker Einrichten"_s, [](QPrinter& p) { p.setDocName(u"Zweiter"_s); });
  w->Command3->click();
  Drucken(w, r);
  // An empty list here shows that the job really moved to the other printer and was not sent to
  // both.
  EXPECT_TRUE(drucker.Auftraege(u"Brief"_s).isEmpty());
  ASSERT_EQ(drucker.Auftraege(u"Zweiter"_s).size(), 1);
  EXPECT_TRUE(testing_support::PdfText(drucker.LetzterAuftrag(u"Zweiter"_s)).contains(u"Brief an Zwei"_s));
}

// Goes through the change between berth list and editor in both directions: a refused opening, the
// rows taken over, and the two ways of closing.
TEST_F(SerienbriefLauf, ListeDesLiegeplatzfenstersUndSchliessen) {
  berth::DlgRaumAnz* liste = berth::DlgRaumAnz::Zeigen();
  // a list without berths (headers and one empty row) opens no editor
  liste->Grid1->setRows(2);
  // Two rows with an empty number are how a list without berths looks, so the row count alone
  // cannot decide.
  liste->Grid1->setTextMatrix(1, 0, QString());
  ScriptedResponder r;
  liste->serienbiref3_Click();
  EXPECT_EQ(r.texts(), QStringList{u"keine Liegeplätze gewählt!"_s});
  EXPECT_FALSE(letters::serienbrief::Geladen());
  EXPECT_TRUE(liste->isVisible());

  // The keys are mixed on purpose: the editor has to keep the order of the list and also the row
  // without a berth, which the counter includes.
  letters::serienbrief* w = Oeffnen({{u"3"_s, 3}, {u"1"_s, 1}, {u"(undefiniert)"_s, 0}, {u"2"_s, 2}, {u"6"_s, 6}}, brief);
  EXPECT_EQ(w->grid1->Rows(), 5);
  QStringList gezeigt;
  for (int i = 0; i < w->grid1->Rows(); ++i) gezeigt << w->grid1->TextMatrix(i, 0);
  EXPECT_EQ(gezeigt, (QStringList{u"3"_s, u"1"_s, u"(undefiniert)"_s, u"2"_s, u"6"_s}));
  EXPECT_EQ(w->Label2->text(), u"5 Datensätze"_s);
  EXPECT_EQ(w->windowTitle(), u"Serienbrief - Editor"_s);
  EXPECT_EQ(w->Combo1->count(), 10);
  EXPECT_EQ(w->Combo1->currentText(), u"1"_s);

  // "Beenden": No keeps everything, Yes closes and shows the berth list again
  r.no(u"Wollen Sie sicher Beenden?"_s);
  w->Command2->click();
  // After "No" the editor must still be loaded with its letter untouched.
  EXPECT_TRUE(letters::serienbrief::Geladen());
  EXPECT_TRUE(w->rtb->Text().contains(u"Brief an"_s));
  r.yes(u"Wollen Sie sicher Beenden?"_s);
  w->Command2->click();
  // A window deleted with deleteLater() lives until the event loop handles the deferred deletion.
  // No loop runs in the test, so the event is delivered by hand before `Geladen` is asked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(letters::serienbrief::Geladen());
  EXPECT_TRUE(liste->isVisible());
  // the close box asks nothing and shows the list as well
  w = Oeffnen({{u"2"_s, 2}}, brief);
  // Closing the window directly brings no question; an unexpected one would have no scripted
  // answer here.
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(letters::serienbrief::Geladen());
  EXPECT_TRUE(berth::DlgRaumAnz::Instanz()->isVisible());
  EXPECT_TRUE(r.allUsed());
}

// The answers are scripted before each button is pressed, since the questions appear during the
// call.
TEST_F(SerienbriefLauf, NeuOeffnenSpeichern) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, 2}}, "{\\rtf1\\ansi Entwurf}");
  const QDir daten(h.zustand.sDatenverzeichnis);
  ASSERT_TRUE(daten.mkpath(u"Vorlagen"_s));
  ScriptedResponder r;
  // No leaves the letter; Yes without serienbrief.rtf writes the shipped letter and says so
  r.no(u"Aktueller Brief wird jetzt gelöscht!"_s);
  w->tbToolBar_ButtonClick(u"Neu"_s);
  EXPECT_EQ(w->rtb->Text(), u"Entwurf"_s);
  // Two answers in the order of the dialogs: consent to the deletion, then the notice about the
  // newly written file.
  r.yes(u"Aktueller Brief wird jetzt gelöscht!"_s).ok(u"serienbrief.rtf"_s);
  w->tbToolBar_ButtonClick(u"Neu"_s);
  EXPECT_TRUE(QFile::exists(daten.filePath(u"serienbrief.rtf"_s)));
  // The restored letter has to offer the full set of placeholders, so that a user starting afresh
  // finds each of them.
  for (const QString& p : letters::SerienbriefPlatzhalter()) EXPECT_TRUE(w->rtb->Text().contains(p)) << p.toStdString();

  // "Speichern" adds ".rtf" only to a name without it
  w->rtb->Text(u"Gespeichert"_s);
  r.file(u"Vorlage Speichern"_s, daten.filePath(u"Vorlagen/Brief"_s));
  w->tbToolBar_ButtonClick(u"Speichern"_s);
  // The ending is recognised whatever its case, so this file is saved as "Zwei.RTF" and not as
  // "Zwei.RTF.rtf".
  r.file(u"Vorlage Speichern"_s, daten.filePath(u"Vorlagen/Zwei.RTF"_s));
  w->tbToolBar_ButtonClick(u"Speichern"_s);
  EXPECT_EQ(QDir(daten.filePath(u"Vorlagen"_s)).entryList(QDir::Files), (QStringList{u"Brief.rtf"_s, u"Zwei.RTF"_s}));
  // "Öffnen" in the folder "Vorlagen"
  w->rtb->Text(u"anders"_s);
  // The letter was changed to "anders" beforehand, so "Gespeichert" can come back only from the
  // file. Opening replaces the current letter and therefore asks first, as "Neu" does.
  r.yes(u"Aktueller Brief wird jetzt gelöscht!"_s).file(u"Vorlage Holen"_s, daten.filePath(u"Vorlagen/Brief.rtf"_s));
  w->tbToolBar_ButtonClick(u"Öffnen"_s);
  EXPECT_EQ(w->rtb->Text(), u"Gespeichert"_s);
  // Looks at the last dialog asked, which is the one for opening, and at the folder it started in.
  EXPECT_TRUE(r.asked().back().directory.endsWith(u"Vorlagen"_s));
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
}

// RTF gives sizes in half points, so \fs24 is 12 points and \fs20 is 10. "eins" is plain, "zwei"
// bold, and "drei" plain but smaller.
TEST_F(SerienbriefLauf, FormatKnoepfe) {
  letters::serienbrief* w = Oeffnen({{u"2"_s, 2}}, "{\\rtf1\\ansi\\fs24 eins {\\b zwei} {\\fs20 drei}}");
  RichTextBox* t = w->rtb;
  // Selects the first place where the text occurs. The start is set before the length, and the
  // words used must be present in the letter.
  auto waehlen = [t](const QString& was) {
    t->SelStart(t->Text().indexOf(was));
    t->SelLength(static_cast<int>(was.size()));
  };
  // bold on plain text, again off; on a partly bold selection nothing changes
  waehlen(u"eins"_s);
  w->tbToolBar_ButtonClick(u"Fett"_s);
  EXPECT_EQ(t->SelBold(), true);
  // The button follows the format at the selection, so it has to change together with the text.
  EXPECT_TRUE(w->Knopf(u"Fett"_s)->isChecked());
  w->tbToolBar_ButtonClick(u"Fett"_s);
  EXPECT_EQ(t->SelBold(), false);
  EXPECT_FALSE(w->Knopf(u"Fett"_s)->isChecked());
  waehlen(u"eins zwei"_s);
  w->tbToolBar_ButtonClick(u"Fett"_s);
  waehlen(u"eins"_s);
  // "eins" is selected alone again, because a selection of mixed weight could not show whether its
  // plain part was changed.
  EXPECT_EQ(t->SelBold(), false);
  // size steps; a selection of two sizes stays as it is
  waehlen(u"eins"_s);
  w->tbToolBar_ButtonClick(u"tekleiner"_s);
  // One step down from 12 points is 11; the two steps up that follow lead to 13.
  EXPECT_EQ(t->SelFontSize(), 11.0);
  w->tbToolBar_ButtonClick(u"tegroesser"_s);
  w->tbToolBar_ButtonClick(u"tegroesser"_s);
  EXPECT_EQ(t->SelFontSize(), 13.0);
  waehlen(u"zwei drei"_s);
  w->tbToolBar_ButtonClick(u"tekleiner"_s);
  waehlen(u"drei"_s);
  // "drei" keeps its 10 points after the step on a selection of mixed size, so the two sizes were
  // not levelled.
  EXPECT_EQ(t->SelFontSize(), 10.0);
  // alignment and colour
  w->tbToolBar_ButtonClick(u"Zentrieren"_s);
  EXPECT_EQ(t->SelAlignment(), RichTextBox::rtfCenter);
  w->tbToolBar_ButtonClick(u"Rechts ausrichten"_s);
  EXPECT_EQ(t->SelAlignment(), RichTextBox::rtfRight);
  // The alignment buttons exclude each other: choosing right releases the one for centring.
  EXPECT_FALSE(w->Knopf(u"Zentrieren"_s)->isChecked());
  ScriptedResponder r;
  r.color(u""_s, 0x0000FF);
  w->tbToolBar_ButtonClick(u"textfarbe"_s);
  EXPECT_EQ(t->SelColor(), 0x0000FF);
  EXPECT_EQ(w->tbToolBar->actions().size() - 6, 16);  // sixteen keys and six separators
}

// Puts formatted and plain text into the letter from two sources, the clipboard and the text
// blocks of the database.
TEST_F(SerienbriefLauf, ZwischenablageUndAutoText) {
  h.zustand.dbMarina.Execute(u"INSERT INTO autotext (Textbaustein) VALUES ('Mit freundlichen Grüssen')"_s);
  h.zustand.dbMarina.Execute(u"INSERT INTO autotext (Textbaustein) VALUES (NULL)"_s);
  h.zustand.dbMarina.Execute(u"INSERT INTO autotext (Textbaustein) VALUES ('{\\rtf1\\ansi {\\b fett}}')"_s);
  letters::serienbrief* w = Oeffnen({{u"2"_s, 2}}, "{\\rtf1\\ansi Hallo {\\b Welt}}");
  RichTextBox* t = w->rtb;
  // The block with a null text stays in the list as an empty entry. The position therefore matches
  // the order of insertion, and the RTF block is found at index 2.
  ASSERT_EQ(w->Combo2->count(), 3);
  EXPECT_EQ(w->Combo2->itemText(1), QString());
  EXPECT_EQ(w->Combo2->placeholderText(), u"<- AutoText Einfügen"_s);

  // a copy carries the selection as rich and as plain text; pasted back it keeps its bold
  t->SelStart(6);
  // The four characters from position 6 are "Welt", the bold part behind "Hallo ".
  t->SelLength(4);
  w->tbToolBar_ButtonClick(u"Kopieren"_s);
  const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(ablage);
  EXPECT_EQ(ablage->text(), u"Welt"_s);
  // The clipboard carries the RTF beside the plain text; this is what lets the bold survive the
  // pasting checked below.
  EXPECT_TRUE(rtf::IstRtf(ablage->data(u"text/rtf"_s)));
  t->SelStart(0);
  w->tbToolBar_ButtonClick(u"Einfügen"_s);
  // The caret was at 0 without a selection, so the word is put in front and replaces nothing.
  EXPECT_EQ(t->Text(), u"WeltHallo Welt"_s);
  t->SelStart(0);
  t->SelLength(4);
  EXPECT_EQ(t->SelBold(), true);
  // cut removes the selection
  w->tbToolBar_ButtonClick(u"Ausschneiden"_s);
  // The selection made for the bold check is still in place, so cutting takes away just the pasted
  // word.
  EXPECT_EQ(t->Text(), u"Hallo Welt"_s);
  // plain text of another program is inserted as it is
  QGuiApplication::clipboard()->setText(u"Text "_s);
  // The insertion point is set explicitly, so that the result does not depend on where cutting
  // left the caret.
  t->SelStart(0);
  w->tbToolBar_ButtonClick(u"Einfügen"_s);
  EXPECT_EQ(t->Text(), u"Text Hallo Welt"_s);

  // a text block at the caret, a block in RTF with its formatting
  t->SelStart(0);
  w->Combo2->setCurrentIndex(0);
  // The choice is made by code, so the handler is called directly to insert the block.
  w->Combo2_Click();
  EXPECT_TRUE(t->Text().startsWith(u"Mit freundlichen GrüssenText"_s)) << t->Text().toStdString();
  t->SelStart(0);
  w->Combo2->setCurrentIndex(2);
  w->Combo2_Click();
  // The block is recognised as RTF and inserted as formatted text: "fett" appears in the letter,
  // not its source with the control words.
  EXPECT_TRUE(t->Text().startsWith(u"fettMit"_s)) << t->Text().toStdString();
  t->SelStart(0);
  t->SelLength(4);
  EXPECT_EQ(t->SelBold(), true);
  // The box goes on showing the source text of the chosen block; only the insertion interprets it.
  EXPECT_EQ(w->Combo2->currentText(), u"{\\rtf1\\ansi {\\b fett}}"_s);
}
