// The berth data export: the lines the writer makes of records by a definition (the prefix of
// column 0, Null and empty as "0", positions that leave no trace, line breaks, the code page
// and what is reported), the definition files, the run from the main menu with its messages,
// the settings dialog (picks, "Holen", "Speichern unter", "Rücksetzen", "Übernehmen") and the
// two export choosers.
#include "core/DlgDBStatus.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "letters/KIMEINST.h"
#include "letters/Exportwahl.h"
#include "letters/model/Datenexport.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dateien.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using letters::NummerItem;

namespace {

// A definition with separator `trenn`, fixed records 1 and 6, and the numbers of positions 1 to n.
QStringList Definition(const QString& trenn, const QStringList& nummern, const QString& fest1 = u"47"_s,
                       const QString& fest6 = QString()) {
  // Items that are not set here stay empty text, so the list always has the full length the writer
  // expects. Item 0 holds a number because KIMlesen takes a definition as active only if that item
  // is one. Positions count from 1, the list of numbers from 0, hence k - 1.
  QStringList d(letters::kDefinitionsItems, QString());
  d[0] = u"1"_s;
  d[1] = trenn;
  d[letters::InhaltItem(1)] = fest1;
  d[letters::InhaltItem(6)] = fest6;
  for (int k = 1; k <= nummern.size(); ++k) d[NummerItem(k)] = nummern[k - 1];
  return d;
}

// A record of 25 columns: column 0 "LP-A17", 1 = 512, 3 Null, 4 the empty text, the rest "c<i>".
std::vector<db::Value> Satz() {
  // Each untouched column carries its own index as text, so a wrong column in a line can be told
  // from its value: "c24" can only have come from column 24.
  std::vector<db::Value> z;
  for (int i = 0; i < letters::kExportSpalten; ++i) z.emplace_back(QStringLiteral("c%1").arg(i));
  z[0] = db::Value(u"LP-A17"_s);
  z[1] = db::Value(512);
  z[3] = db::Value();
  z[4] = db::Value(QString());
  return z;
}

// Closed windows go away with their deferred delete.
void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A file that cannot be opened gives a marker and not an empty array, so a missing file can't pass
// for one of 0 bytes.
QByteArray Datei(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

}  // namespace

TEST(Datenexport, ZeilenNachDefinition) {
  // The first case, traced: "100" names fixed record 1 and gives 47, "1" gives 512, "3" is Null
  // and gives 0, the empty position leaves nothing, not even a separator, and "0" gives LP-A17
  // without its first four characters, 17. Position 1 is the exception: when empty, the separator
  // after it still stands, so that line begins with ";". Numbers count only in their plain form
  // from 0 to 24 for columns, so "05" and " 5" name nothing, and 105 is fixed record 6.
  const struct {
    const char* fall;
    QString trenn;
    QStringList nummern;
    std::function<void(std::vector<db::Value>&)> aendern;
    QByteArray zeile;
  } faelle[] = {
      {"worked example", u";"_s, {u"100"_s, u"1"_s, u"3"_s, u""_s, u"0"_s}, {}, "47;512;0;17"},
      {"position 1 empty", u";"_s, {u""_s, u"1"_s, u"3"_s, u""_s, u"0"_s}, {}, ";512;0;17"},
      {"column 0 of four characters", u";"_s, {u"1"_s, u"0"_s}, [](auto& z) { z[0] = db::Value(u"ABCD"_s); }, "512"},
      {"column 0 Null", u";"_s, {u"1"_s, u"0"_s}, [](auto& z) { z[0] = db::Value(); }, "512"},
      {"Null and empty text", u";"_s, {u"3"_s, u"4"_s}, {}, "0;0"},
      {"numbers that name nothing", u";"_s, {u"1"_s, u"25"_s, u"05"_s, u" 5"_s, u"-1"_s, u"99"_s, u"2"_s}, {},
       "512;c2"},
      {"empty fixed record 6", u";"_s, {u"1"_s, u"105"_s, u"2"_s}, {}, "512;c2"},
      {"a column twice", u";"_s, {u"2"_s, u"2"_s}, {}, "c2;c2"},
      {"nothing at all", u";"_s, {}, {}, ""},
      {"empty separator", u""_s, {u"100"_s, u"1"_s, u"2"_s}, {}, "47512c2"},
      {"separator of several characters", u"<>"_s, {u"1"_s, u"24"_s}, {}, "512<>c24"},
      {"German number and date", u";"_s, {u"5"_s, u"6"_s, u"7"_s},
       [](auto& z) {
         // Numbers get a decimal comma and dates day, month and year with dots. A real 0 gives
         // "0", which in the file looks the same as Null.
         z[5] = db::Value(2.5);
         z[6] = db::Value(QDate(2026, 3, 9));
         z[7] = db::Value(0);
       },
       "2,5;09.03.2026;0"},
      {"line breaks become one blank each", u";"_s, {u"2"_s, u"1"_s},
       [](auto& z) { z[2] = db::Value(u"a\r\nb\nc\rd"_s); }, "a b c d;512"},
      {"code page", u";"_s, {u"2"_s}, [](auto& z) { z[2] = db::Value(u"§€ä Łx"_s); }, "\xA7\x80\xE4 ?x"},
  };
  for (const auto& f : faelle) {
    // A fresh record for each case, so a column changed by one case does not reach the next.
    auto z = Satz();
    if (f.aendern) f.aendern(z);
    // The line end is added here for all cases: a record without any filled position still gives a
    // line, holding only "\r\n".
    EXPECT_EQ(letters::ExportBytes(Definition(f.trenn, f.nummern), {z}), f.zeile + "\r\n") << f.fall;
  }
  EXPECT_EQ(letters::ExportBytes(Definition(u";"_s, {u"1"_s}), {}), QByteArray()) << "no records: 0 bytes";
}

TEST(Datenexport, BerichtNenntTrennzeichenUndErsetzteZeichen) {
  auto a = Satz(), b = Satz();
  b[2] = db::Value(u"Meier; Müller"_s);  // the separator, written as it is
  b[5] = db::Value(u"Łódź"_s);           // two characters Windows-1252 lacks
  letters::Exportbericht bericht;
  const QByteArray bytes =
      letters::ExportBytes(Definition(u";"_s, {u"1"_s, u"2"_s, u"5"_s, u"100"_s}, u"a;b"_s), {a, b}, &bericht);
  // Ł and ź each become "?", while ó exists in the code page as F3. The literal is split after
  // \xF3 because the following "d" would otherwise be read as part of the hex escape.
  EXPECT_EQ(bytes, QByteArray("512;c2;c5;a;b\r\n512;Meier; M\xFCller;?\xF3" "d?;a;b\r\n"));
  EXPECT_EQ(bericht.zeilen, 2);
  // The fixed record stands in both lines but is reported once, by its record number. A column's
  // value is reported by line and position, not by column: column 5 stands third in the
  // definition, so the Łódź below is "POS. 3". It also has a single entry although two of its
  // characters were replaced.
  EXPECT_EQ(bericht.mitTrennzeichen, QStringList({u"Datensatz 1: „a;b“"_s, u"Zeile 2, POS. 2: „Meier; Müller“"_s}));
  EXPECT_EQ(bericht.ersetzt, QStringList({u"Zeile 2, POS. 3: „Łódź“"_s}));
  const QString m = bericht.Meldung();
  EXPECT_TRUE(m.contains(u"Trennzeichen „;“"_s) && m.contains(u"„?“"_s) && m.contains(u"Zeile 2, POS. 3"_s)) << m.toStdString();

  // An empty text is contained in every text, so a plain search for the separator would report
  // each value. The separator check has to leave this case out.
  letters::Exportbericht ruhig;
  letters::ExportBytes(Definition(u""_s, {u"2"_s}), {b}, &ruhig);
  EXPECT_TRUE(ruhig.mitTrennzeichen.isEmpty()) << "an empty separator is in no value";
  // All 14 lines report "Meier; Müller", and the message folds four of them into a count, which
  // leaves ten spelled out. The report object is the one used for the first export.
  std::vector<std::vector<db::Value>> viele(14, b);
  letters::ExportBytes(Definition(u";"_s, {u"2"_s}), viele, &bericht);
  EXPECT_TRUE(bericht.Meldung().contains(u"… und 4 weitere"_s)) << "the message stays short";
}

TEST(Datenexport, DefinitionsdateienHinUndZurueck) {
  QTemporaryDir dir;
  // The numbers cover a column, a fixed record, an empty position and the last column, 24. The
  // empty one must come back as an empty item and not vanish, or everything after it would move up
  // by one.
  QStringList d = Definition(u"|"_s, {u"0"_s, u"100"_s, u""_s, u"24"_s});
  d[2] = u"Hafen, Steg; Nord"_s;  // commas and semicolons survive the quotes
  d[3] = u"§ Bemerkung"_s;
  d[letters::NameItem(1)] = u"PlatzNr"_s;
  d[letters::NameItem(2)] = u"Datensatz1"_s;
  const QString kim = letters::KimIniPfad(dir.path());
  ASSERT_TRUE(letters::DefinitionSchreiben(kim, d));
  EXPECT_EQ(letters::DefinitionLesen(kim), d);
  // KIMlesen takes the folder and finds kim.ini in it, whereas DefinitionLesen takes the path of
  // the file itself.
  EXPECT_EQ(letters::KIMlesen(dir.path()), d);
  const QByteArray bytes = Datei(kim);
  // Each item is one quoted line, and § is written in UTF-8 as C2 A7. The count of 54 line ends
  // below shows that the last item has one too.
  EXPECT_TRUE(bytes.startsWith("\"1\"\r\n\"|\"\r\n\"Hafen, Steg; Nord\"\r\n\"\xC2\xA7 Bemerkung\"\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 54);

  // an old Windows-1252 file; empty lines after the last item are passed over
  QByteArray alt;
  // Item 3 holds the single byte A7. On its own that is not valid UTF-8, so the reader must
  // recognise the older code page to give "§"; the other items are their own index.
  for (int i = 0; i < 54; ++i) alt += i == 3 ? QByteArray("\"\xA7 alt\"\r\n") : QByteArray("\"") + QByteArray::number(i) + "\"\r\n";
  const QString altPfad = dir.filePath(u"alt.def"_s);
  // Two lines are added, one empty and one of blanks only. The file has 56 lines then, but must
  // still count as 54 items.
  ASSERT_TRUE(vb::DateiSchreiben(altPfad, alt + "\r\n  \r\n"));
  const auto gelesen = letters::DefinitionLesen(altPfad);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->size(), 54);
  EXPECT_EQ(gelesen->at(3), u"§ alt"_s);
  EXPECT_EQ(gelesen->last(), u"53"_s);

  // a damaged file is refused whole, naming the file, the line and what is wrong: every later
  // item would stand in the wrong place
  auto zeilen = [&](int von, int bis) {
    QByteArray b;
    for (int i = von; i < bis; ++i) b += QByteArray("\"") + QByteArray::number(i) + "\"\r\n";
    return b;
  };
  // Only the first two cases have a wrong number of lines. The other three come to exactly 54, for
  // example 2 + 2 + 50 where a line end lies inside quotes, so counting lines would let them
  // through; the fields and quotes of each line must be checked as well.
  const struct {
    const char* fall;
    QByteArray inhalt;
    QString was;
  } beschaedigt[] = {
      {"cut short", zeilen(0, 53), u"Sie enthält 53 Zeilen, erwartet werden 54."_s},
      {"one line too many", zeilen(0, 55), u"Sie enthält 55 Zeilen, erwartet werden 54."_s},
      {"two items on one line", zeilen(0, 4) + "\"4\",\"4b\"\r\n" + zeilen(5, 54),
       u"Zeile 5 enthält 2 Felder, erwartet wird 1 Feld."_s},
      {"a quote left open at the end", zeilen(0, 53) + "\"53", u"In Zeile 54 ist das Anführungszeichen von Feld 1 nicht geschlossen."_s},
      {"a line end inside quotes", zeilen(0, 2) + "\"Hafen\r\nSteg\"\r\n" + zeilen(3, 53),
       u"In Zeile 3 ist das Anführungszeichen von Feld 1 nicht geschlossen."_s},
  };
  for (const auto& b : beschaedigt) {
    const QString pfad = dir.filePath(u"kaputt.def"_s);
    ASSERT_TRUE(vb::DateiSchreiben(pfad, b.inhalt));
    QString fehler;
    EXPECT_FALSE(letters::DefinitionLesen(pfad, &fehler)) << b.fall;
    // The whole text is compared, so the path, the line number counted from 1 and the reason are
    // all fixed by this test.
    EXPECT_EQ(fehler, u"Die Einstellungsdatei %1 ist beschädigt: %2"_s.arg(pfad, b.was)) << b.fall;
  }

  // a value with a double quote cannot be written back whole: refused, the old file stays
  QString fehler;
  d[4] = u"ein \"Zitat\""_s;
  EXPECT_FALSE(letters::DefinitionSchreiben(kim, d, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
  // `bytes` was read before the refused write. Equal content shows that the value is checked
  // before the old file is touched.
  EXPECT_EQ(Datei(kim), bytes);

  // kim.ini that is short or whose item 1 is no number is no active definition
  const struct {
    const char* fall;
    QByteArray inhalt;
  } kaputt[] = {{"53 items", QByteArray("\"1\"\r\n").repeated(53)},
                {"item 1 empty", "\"\"\r\n" + QByteArray("\"1\"\r\n").repeated(53)},
                {"item 1 text", "\"TXT\"\r\n" + QByteArray("\"1\"\r\n").repeated(53)}};
  // In the last two cases 1 + 53 lines give the right count of 54, so item 1 alone decides that
  // the definition is not active.
  for (const auto& k : kaputt) {
    ASSERT_TRUE(vb::DateiSchreiben(kim, k.inhalt));
    EXPECT_FALSE(letters::KIMlesen(dir.path())) << k.fall;
  }
  QFile::remove(kim);
  EXPECT_FALSE(letters::KIMlesen(dir.path()));
}

TEST(Datenexport, FehlerLaesstDieAlteDateiStehen) {
  // a query of three columns and a definition that names column 5
  QTemporaryDir dir;
  // A small database of its own, because the export reads the query by its name and this test
  // needs one with fewer columns than the usual 25.
  db::Schema s(u"klein"_s, 1);
  s.tabelle(u"T"_s, {db::Spalte::Long(u"A"_s), db::Spalte::Text(u"B"_s), db::Spalte::Text(u"C"_s)});
  s.abfrage(u"abfEXPORT"_s, u"SELECT 'LP-A' || A AS PlatzNr, B, C FROM T ORDER BY A"_s);
  auto marina = db::Database::Open(dir.filePath(u"klein.mdb"_s), s);
  // The two numbers differ in length: "LP-A7" and "LP-A12345" must give 7 and 12345, so the prefix
  // is cut by its four characters and not by a fixed length of the rest. The NULL in C shows as
  // "0".
  marina.Execute(u"INSERT INTO T (A, B, C) VALUES (7, 'x', NULL), (12345, 'y', 'z')"_s);
  const QString ziel = dir.filePath(u"Marina"_s);
  ASSERT_TRUE(vb::DateiSchreiben(ziel, "alt\r\n"));

  QString fehler;
  letters::Exportbericht bericht;
  // Column 5 lies within 0 to 24 but not within this query. That is no position without a trace:
  // the whole export fails, the message names the query, and the target keeps its old content. The
  // empty callback shows that progress need not be followed.
  EXPECT_FALSE(letters::LiegeplatzExport(marina, Definition(u";"_s, {u"0"_s, u"5"_s}), ziel, {}, &bericht, &fehler));
  EXPECT_TRUE(fehler.contains(u"abfEXPORT"_s)) << fehler.toStdString();
  EXPECT_EQ(Datei(ziel), QByteArray("alt\r\n"));
  EXPECT_FALSE(letters::LiegeplatzExport(marina, Definition(u";"_s, {u"0"_s}), dir.filePath(u"alt.def/x"_s), {}, &bericht,
                                         &fehler))
      << "a folder that does not exist";

  // Progress comes as a percentage: 0 at the start, then 50 and 100, as each of the two records is
  // half of the work.
  QList<int> fortschritt;
  ASSERT_TRUE(letters::LiegeplatzExport(marina, Definition(u";"_s, {u"0"_s, u"1"_s, u"2"_s}), ziel,
                                        [&](int p) { fortschritt << p; }, &bericht, &fehler));
  EXPECT_EQ(Datei(ziel), QByteArray("7;x;0\r\n12345;y;z\r\n")) << "replaced, not appended";
  EXPECT_EQ(fortschritt, QList<int>({0, 50, 100}));
}

TEST(Datenexport, LaufAusDemHauptmenue) {
  testing_support::Hafen h;
  QAction* lauf = h.haupt()->Menue(u"liegeplatzdaten"_s);
  QAction* einst = h.haupt()->Menue(u"einstkim"_s);
  ASSERT_TRUE(lauf && einst);
  EXPECT_TRUE(lauf->isEnabled() && lauf->isVisible() && einst->isEnabled() && einst->isVisible());
  ASSERT_TRUE(h.haupt()->Menue(u"export"_s));
  EXPECT_TRUE(h.haupt()->Menue(u"export"_s)->isVisible());

  {  // no kim.ini: the message, no file dialog
    testing_support::ScriptedResponder r;
    lauf->trigger();
    // The list of texts must equal this one entry, so a file dialog opened after the message would
    // fail the test too.
    EXPECT_EQ(r.texts(), QStringList({letters::KimIniFehltText()}));
  }
  {  // a damaged kim.ini: the message says what is wrong, no file dialog
    testing_support::ScriptedResponder r;
    const QString kim = letters::KimIniPfad(h.zustand.sProgrammverzeichnis);
    ASSERT_TRUE(vb::DateiSchreiben(kim, "\"1\"\r\n\";\r\n" + QByteArray("\"0\"\r\n").repeated(52)));
    lauf->trigger();
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_EQ(r.texts()[0], letters::KimIniFehltText() + u"\n\nDie Einstellungsdatei "_s + kim +
                                u" ist beschädigt: In Zeile 2 ist das Anführungszeichen von Feld 1 nicht geschlossen."_s);
    EXPECT_TRUE(r.asked().size() == 1u);
    QFile::remove(kim);
  }
  QStringList d = Definition(u";"_s, {u"0"_s, u"1"_s, u"11"_s});
  d[0] = u"3"_s;
  ASSERT_TRUE(letters::DefinitionSchreiben(letters::KimIniPfad(h.zustand.sProgrammverzeichnis), d));
  const QString ziel = h.dirs.wurzel() + u"/Liegeplaetze"_s;
  {  // cancel: no file, sDateiname empty
    testing_support::ScriptedResponder r;
    r.cancel(QString());
    // A value from before, so that the check below shows the cancel clearing the name and not just
    // leaving it empty.
    h.zustand.sDateiname = u"vorher"_s;
    lauf->trigger();
    EXPECT_TRUE(h.zustand.sDateiname.isEmpty());
    EXPECT_FALSE(QFile::exists(ziel));
    ASSERT_EQ(r.asked().size(), 1u);
    EXPECT_EQ(r.asked()[0].filter, u"Velmaro (*.bin)|*.bin"_s);
    EXPECT_EQ(r.asked()[0].defaultText, u"Marina"_s);
    EXPECT_EQ(r.asked()[0].directory, h.zustand.sDatenverzeichnis + u"/support"_s);
  }
  testing_support::ScriptedResponder r;
  // The name has no extension, although the dialog's filter is for one. The export writes to
  // exactly this path and stores it unchanged in sDateiname.
  r.file(QString(), ziel);
  lauf->trigger();
  EXPECT_EQ(h.zustand.sDateiname, ziel);
  // Per berth: its number from column 0 without the prefix, the harbour from column 1, and column
  // 11, which is "0" where it is Null or empty. The numbers start again at 1 with the second
  // harbour. The umlauts are single bytes of Windows-1252, and the literals are split so that the
  // "d" does not join the hex escape.
  EXPECT_EQ(Datei(ziel), QByteArray("1;Hafen Nord;0\r\n2;Hafen Nord;0\r\n3;Hafen Nord;0\r\n4;Hafen Nord;Muster\r\n"
                                    "5;Hafen Nord;0\r\n6;Hafen Nord;Br\xE4ndli\r\n1;Hafen S\xFC" "d;0\r\n"
                                    "2;Hafen S\xFC" "d;0\r\n3;Hafen S\xFC" "d;Keller\r\n"));
  EXPECT_EQ(r.texts().last(), u"Datei wurde Erfolgreich Generiert!"_s);
  // The status window shown for the run must be gone once the success message has been given.
  EXPECT_FALSE(core::DlgDBStatus::Geladen());
}

TEST(Datenexport, EinstellungenWaehlenUndSpeichern) {
  testing_support::Hafen h;
  const QString kim = letters::KimIniPfad(h.zustand.sProgrammverzeichnis);
  // Position 1 has number 7 together with a name that is not in the list, so the checks below can
  // tell whether the number box is filled from the file or worked out from the name.
  QStringList d = Definition(u"|"_s, {u"7"_s, u"100"_s});
  d[0] = u"3"_s;
  d[letters::NameItem(1)] = u"altername"_s;  // a name no longer in the list: shown as stored
  d[letters::NameItem(2)] = u"Datensatz1"_s;
  ASSERT_TRUE(letters::DefinitionSchreiben(kim, d));
  h.zustand.dienste.aufrufen(core::einstieg::KIMEINST);
  ASSERT_TRUE(letters::KIMEINST::Geladen());
  auto* w = letters::KIMEINST::Instanz();
  EXPECT_TRUE(w->Option3->isChecked() && !w->Option1->isChecked() && !w->Option2->isChecked() && !w->Option4->isChecked());
  EXPECT_EQ(w->Combo21->currentText(), u"|"_s);
  EXPECT_EQ(w->Combo21->count(), 12);
  EXPECT_EQ(w->Combo21->itemText(11), u"§"_s);
  auto feld = [w](const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
  auto combo = [w](const char* name) { return w->findChild<QComboBox*>(QString::fromLatin1(name)); };
  EXPECT_EQ(combo("Combo1")->currentText(), u"altername"_s);
  EXPECT_EQ(feld("Text1")->text(), u"7"_s);
  EXPECT_EQ(feld("Text4")->text(), u"47"_s);
  // 25 columns at index 0 to 24, then the six fixed records from index 25. The number equals the
  // index for a column only; a fixed record has 100 plus its place.
  ASSERT_EQ(combo("Combo1")->count(), 31);
  EXPECT_EQ(combo("Combo1")->itemText(0), u"PlatzNr"_s);
  EXPECT_EQ(combo("Combo1")->itemText(25), u"Datensatz1"_s);

  // a pick in each position's combo sets its own number box
  const struct {
    // The pairs are written out because the control numbers follow no rule: the third position is
    // Combo5 with Text3, the fourth Combo8 with Text16.
    const char *combo, *nummer;
  } paare[] = {{"Combo1", "Text1"},   {"Combo2", "Text2"},   {"Combo5", "Text3"},   {"Combo8", "Text16"},
               {"Combo3", "Text17"},  {"Combo4", "Text18"},  {"Combo6", "Text19"},  {"Combo7", "Text20"},
               {"Combo9", "Text21"},  {"Combo10", "Text22"}, {"Combo11", "Text23"}, {"Combo12", "Text24"},
               {"Combo13", "Text25"}, {"Combo14", "Text26"}, {"Combo15", "Text27"}, {"Combo16", "Text28"},
               {"Combo17", "Text29"}, {"Combo18", "Text30"}, {"Combo19", "Text31"}, {"Combo20", "Text32"}};
  // Qt sends activated only when a user picks an entry, not when code sets the index. The signal
  // is therefore sent by hand, or the dialog would never react.
  auto waehlen = [](QComboBox* c, int i) {
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
  };
  // The index k + 3 runs from 3 to 22, so it stays within the columns, where index and number are
  // equal, and differs for each pair: a combo wired to the wrong box shows up.
  for (int k = 0; k < 20; ++k) {
    waehlen(combo(paare[k].combo), k + 3);
    EXPECT_EQ(feld(paare[k].nummer)->text(), QString::number(k + 3)) << paare[k].combo;
    EXPECT_TRUE(letters::KIMEINST::Markiert(combo(paare[k].combo))) << paare[k].combo;
  }
  // Index 27 is two after "Datensatz1" at 25, which gives number 100 + 2 = 102.
  waehlen(combo("Combo1"), 27);  // "Datensatz3"
  EXPECT_EQ(feld("Text1")->text(), u"102"_s);
  combo("Combo2")->setEditText(u"getippt"_s);  // a typed name matches nothing: the number stays
  Q_EMIT combo("Combo2")->activated(-1);
  // 4 is what the loop above picked for the second pair, 1 + 3.
  EXPECT_EQ(feld("Text2")->text(), u"4"_s);
  EXPECT_FALSE(letters::KIMEINST::Markiert(w->Combo21));
  waehlen(w->Combo21, 2);
  EXPECT_TRUE(letters::KIMEINST::Markiert(w->Combo21));
  EXPECT_EQ(feld("Text1")->text(), u"102"_s) << "a separator pick changes no number";

  // "Speichern unter" proposes the number of POS. 1 and writes the name as typed
  const QString def = h.zustand.sDatenverzeichnis + u"/meine"_s;
  {
    testing_support::ScriptedResponder r;
    r.file(QString(), def);
    w->Command3->click();
    ASSERT_EQ(r.asked().size(), 1u);
    EXPECT_EQ(r.asked()[0].defaultText, u"102"_s);
    EXPECT_EQ(r.asked()[0].filter, u"Definition (*.def)|*.def"_s);
  }
  const auto gespeichert = letters::DefinitionLesen(def);
  ASSERT_TRUE(gespeichert);
  EXPECT_EQ(gespeichert->at(0), u"3"_s);
  EXPECT_EQ(gespeichert->at(1), u";"_s);
  EXPECT_EQ(gespeichert->at(NummerItem(2)), u"4"_s);
  // The typed name is saved beside the number 4, which belongs to another name: name and number
  // are stored as they stand in the controls.
  EXPECT_EQ(gespeichert->at(letters::NameItem(2)), u"getippt"_s);
  EXPECT_TRUE(letters::KIMEINST::Markiert(w->Combo21)) << "saving keeps the marks";

  // "Rücksetzen" shows kim.ini again, not the file just saved, and removes the marks
  w->Command4->click();
  EXPECT_EQ(feld("Text1")->text(), u"7"_s);
  EXPECT_EQ(w->Combo21->currentText(), u"|"_s);
  EXPECT_FALSE(letters::KIMEINST::Markiert(w->Combo21) || letters::KIMEINST::Markiert(combo("Combo5")));

  // "Holen" of a short file: a message, controls and marks as they were
  waehlen(combo("Combo5"), 1);
  // Forty items "2": if the dialog took over even the first of them before refusing the file,
  // Option3 would no longer be chosen.
  const QString kurz = h.dirs.schreiben(u"daten/kurz.def"_s, QByteArray("\"2\"\r\n").repeated(40));
  {
    testing_support::ScriptedResponder r;
    r.file(QString(), kurz);
    w->Command2->click();
    // Two questions were asked: the file dialog and then the message about the file.
    EXPECT_EQ(r.asked().size(), 2u);
  }
  EXPECT_TRUE(w->Option3->isChecked());
  EXPECT_TRUE(letters::KIMEINST::Markiert(combo("Combo5")));

  // "Holen" of the saved file, then "Übernehmen": kim.ini equals it item by item; the dialog closes
  {
    testing_support::ScriptedResponder r;
    r.file(QString(), def);
    w->Command2->click();
  }
  EXPECT_FALSE(letters::KIMEINST::Markiert(combo("Combo5")));
  EXPECT_EQ(feld("Text1")->text(), u"102"_s);
  w->Option1->setChecked(true);
  w->Command1->click();
  // The closed dialog is deleted here, so `w` and the controls found through it must not be used
  // after this line.
  Aufraeumen();
  EXPECT_FALSE(letters::KIMEINST::Geladen());
  auto aktiv = letters::KIMlesen(h.zustand.sProgrammverzeichnis);
  ASSERT_TRUE(aktiv);
  // The expected kim.ini is the saved file with only the type code changed by the click on
  // Option1. A control that loses or alters its value between "Holen" and "Übernehmen" breaks the
  // equality.
  QStringList erwartet = *gespeichert;
  erwartet[0] = u"1"_s;
  EXPECT_EQ(*aktiv, erwartet);
  EXPECT_EQ(h.zustand.sDateityp, u"1"_s);
}

TEST(Datenexport, EinstellungenOhneKimIni) {
  testing_support::Hafen h;
  h.zustand.sDateityp = u"2"_s;  // written last in this run of the program
  h.zustand.dienste.aufrufen(core::einstieg::KIMEINST);
  auto* w = letters::KIMEINST::Instanz();
  EXPECT_TRUE(w->Combo21->currentText().isEmpty());
  EXPECT_FALSE(w->Option1->isChecked() || w->Option2->isChecked() || w->Option3->isChecked() || w->Option4->isChecked());
  EXPECT_TRUE(w->Text(1)->text().isEmpty());
  w->Command1->click();
  Aufraeumen();
  const auto d = letters::DefinitionLesen(letters::KimIniPfad(h.zustand.sProgrammverzeichnis));
  ASSERT_TRUE(d);
  // Without this fallback item 1 would be written empty, and KIMlesen would then refuse the file
  // the dialog has just written.
  EXPECT_EQ(d->at(0), u"2"_s) << "no option chosen: the code written last";
}

TEST(Datenexport, Exportwahl) {
  testing_support::Hafen h;
  testing_support::ScriptedResponder r;
  h.zustand.dienste.aufrufen(core::einstieg::expot2);
  auto* t = letters::expot2::Instanz();
  EXPECT_EQ(t->Text1->text(), u"04.03.2005"_s);
  // Text that is no date must not bring up a message either; the check at the end of the test
  // counts every question asked since the start.
  t->Text1->setText(u"kein Datum"_s);
  t->Command1->click();
  Aufraeumen();
  ASSERT_TRUE(letters::expot2::Geladen()) << "\"ASCI Text - Datei\" does nothing";
  t->Command3->click();
  Aufraeumen();
  EXPECT_FALSE(letters::expot2::Geladen());
  h.zustand.dienste.aufrufen(core::einstieg::expo2);
  letters::expo2::Instanz()->Command3->click();
  Aufraeumen();
  EXPECT_FALSE(letters::expo2::Geladen());
  EXPECT_TRUE(r.asked().empty()) << "no file is written, so no message claims one";
}
