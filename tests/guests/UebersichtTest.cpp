// The evaluations of the guest overviews on the total list's texts, without windows: column
// widths and gu.ini, the month list, the year statistics and comparison, the annual overview.
#include "guests/model/Uebersicht.h"
#include "platform/grid/GridDaten.h"
#include "platform/vb/Dateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace guests;
using namespace Qt::StringLiterals;

namespace {

// Holds the cell texts as the list would show them. The fields after the date default to empty, so
// a row names its values in the order date, EUR, CHF, persons, receipt number and may stop early:
// {"01.06.2010", "5"} is a date with 5 EUR.
struct Zeile {
  const char* ausgestellt;
  const char* eur = "";
  const char* chf = "";
  const char* pers = "";
  const char* beleg = "";
};

// A total list: headings, then one row a receipt with the issue date, fees and persons given.
grid::GridDaten Liste(std::initializer_list<Zeile> zeilen) {
  grid::GridDaten g;
  g.setCols(gesamtspalte::Anzahl);
  // One row more than there are receipts, because row 0 takes the headings and the receipts start
  // at row 1. Liste({}) is thus a grid with its heading row alone.
  g.setRows(static_cast<int>(zeilen.size()) + 1);
  const QStringList koepfe = GesamtlisteKoepfe();
  for (int c = 0; c < koepfe.size(); ++c) g.setText(0, c, koepfe.at(c));
  int r = 1;
  for (const Zeile& z : zeilen) {
    g.setText(r, gesamtspalte::Beleg, QString::fromUtf8(z.beleg));
    g.setText(r, gesamtspalte::Ausgestellt, QString::fromUtf8(z.ausgestellt));
    g.setText(r, gesamtspalte::EUR, QString::fromUtf8(z.eur));
    g.setText(r, gesamtspalte::CHF, QString::fromUtf8(z.chf));
    g.setText(r, gesamtspalte::Pers, QString::fromUtf8(z.pers));
    ++r;
  }
  return g;
}

// Picks column c out of the rows as one list, so that a whole column is checked in one comparison.
// A row shorter than c + 1 cells adds an empty string instead of failing.
QStringList Spalte(const std::vector<QStringList>& t, int c) {
  QStringList s;
  for (const QStringList& z : t) s << z.value(c);
  return s;
}

}  // namespace

TEST(GaesteUebersicht, BreitenUndSchalter) {
  // Up to the 1400s the widths fit rounded percentages of the width passed in: 7 % of 11055 is
  // 773,85 and gives 774, 10 % is 1105,5 and gives 1106.
  EXPECT_EQ(GesamtlisteBreiten(11055),
            (QList<int>{774, 2211, 1548, 1769, 1548, 774, 1327, 1106, 1106, 1106, 1400, 1400, 1400, 1400, 1400}));
  EXPECT_EQ(MonatslisteBreiten(11055),
            (QList<int>{774, 2211, 1548, 1769, 1548, 774, 1327, 1106, 1106, 1327, 1400, 1400}));
  Schalter s;
  // Everything starts switched on, so that a width of 0 further down can come only from the
  // switches changed here.
  s.fill(QStringLiteral("1"));
  // The text must be exactly "1" to count as on: "-1" and " 1", with its leading blank, both hide
  // their column, as the zeros at places 1 and 2 show.
  s[1] = QStringLiteral("-1");
  s[2] = QStringLiteral(" 1");
  s[25] = QStringLiteral("0");  // the total list's name
  s[23] = QString();            // the month list's CHF
  const QList<int> gesamt = GesamtlisteBreiten(s, 11055);
  EXPECT_EQ(gesamt.mid(0, 5), (QList<int>{774, 0, 0, 0, 1548}));
  const QList<int> monat = MonatslisteBreiten(s, 11055);
  EXPECT_EQ(monat.at(3), 1769);  // its own name switch is on
  // The same column is 1327 wide in the call without switches above. The two overloads give
  // different widths here even with the column switched on.
  EXPECT_EQ(monat.at(9), 1106);
  EXPECT_EQ(monat.at(10), 0);
  // The name column has one switch for each list: 25 has hidden it in the total list without
  // touching the month list, and 26 now hides it there.
  s[26] = QStringLiteral("0");
  EXPECT_EQ(MonatslisteBreiten(s, 11055).at(3), 0);
}

TEST(GaesteUebersicht, GuIni) {
  QTemporaryDir dir;
  // missing: every item counts "1", without a word
  auto alleAn = [](const Schalter& s) {
    return std::all_of(s.begin(), s.end(), [](const QString& t) { return t == QStringLiteral("1"); });
  };
  QString meldung;
  Schalter s = SchalterLesen(dir.path(), &meldung);
  EXPECT_TRUE(alleAn(s));
  EXPECT_TRUE(meldung.isEmpty());
  // short: damaged, every item "1" and the file named
  QFile f(vb::Pfad(dir.path(), QStringLiteral("gu.ini")));
  // WriteOnly empties the file on opening, so each block below starts from its own content and not
  // from the lines written before.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"0\"\r\n\"-1\"\r\n");
  f.close();
  s = SchalterLesen(dir.path(), &meldung);
  EXPECT_TRUE(alleAn(s));
  EXPECT_TRUE(meldung.contains(f.fileName() + QStringLiteral(" ist beschädigt"))) << meldung.toStdString();
  // an old file's "-1" is a switch (off)
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Two lines and 25 repeated ones make the 27 a complete file needs. With the count right, the
  // same first two values that were replaced by "1" above are now kept as they stand.
  f.write("\"0\"\r\n\"-1\"\r\n" + QByteArray("\"1\"\r\n").repeated(25));
  f.close();
  // The text still holds the complaint about the short file. Without clearing it, the check for an
  // empty message below would not show what this read reports.
  meldung.clear();
  s = SchalterLesen(dir.path(), &meldung);
  EXPECT_EQ(s[0], QStringLiteral("0"));
  EXPECT_EQ(s[1], QStringLiteral("-1"));
  EXPECT_EQ(s[26], QStringLiteral("1"));
  EXPECT_TRUE(meldung.isEmpty());

  // written whole: 27 quoted lines, and read back item for item
  std::array<bool, kSchalterAnzahl> an{};
  // Switches 0, 3, 6 and so on are off and the rest on. The uneven pattern shows up a shifted or
  // swapped line, which a file of equal values would hide.
  for (int k = 0; k < kSchalterAnzahl; ++k) an[static_cast<size_t>(k)] = k % 3 != 0;
  ASSERT_TRUE(SchalterSchreiben(dir.path(), an));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray erwartet;
  for (bool b : an) erwartet += b ? "\"1\"\r\n" : "\"0\"\r\n";
  EXPECT_EQ(f.readAll(), erwartet);
  f.close();
  s = SchalterLesen(dir.path());
  // Compares through SchalterAn, since the file gives back texts while the array written holds
  // bools.
  for (int k = 0; k < kSchalterAnzahl; ++k) EXPECT_EQ(SchalterAn(s[static_cast<size_t>(k)]), an[static_cast<size_t>(k)]);
}

TEST(GaesteUebersicht, Monatsliste) {
  EXPECT_EQ(MonatJahr(QStringLiteral("Mai"), QStringLiteral("2015")), QStringLiteral("05.2015"));
  // A month box still showing its prompt gives an empty month part, so the key is ".2015".
  EXPECT_EQ(MonatJahr(QStringLiteral("wähle Monat    >>"), QStringLiteral("2015")), QStringLiteral(".2015"));

  // no receipt in the month: the "Gesamt" row alone
  const grid::GridDaten leer = Liste({{"01.06.2010", "5"}});
  Monatsliste m = MonatslisteBilden(leer, QStringLiteral("05.2010"));
  ASSERT_EQ(m.zeilen, 1);
  EXPECT_EQ(m.zellen.at(0), QStringLiteral("Gesamt"));
  // Place 11 of the row is the EUR sum. It reads "0" and not empty when nothing was added.
  EXPECT_EQ(m.zellen.at(11), QStringLiteral("0"));
  EXPECT_EQ(m.eurText(), QStringLiteral("EUR 0,-"));
  EXPECT_EQ(m.chfText(), QStringLiteral("CHF 0,-"));

  // list order, every day key up to 32, other date forms left out, "25,-" counts 25
  const grid::GridDaten g = Liste({{"20.05.2010", "12,5", "", "", "3"},
                                   {"5.5.2010", "100", "", "", "4"},
                                   {"02.05.2010", "25,-", "", "", "1"},
                                   {"32.05.2010", "", "70", "", "2"},
                                   {"02.05.2010 10:00", "100", "", "", "5"},
                                   {"02.05.2011", "100", "", "", "6"}});
  m = MonatslisteBilden(g, QStringLiteral("05.2010"));
  ASSERT_EQ(m.zeilen, 4);
  QStringList belege;
  // The cells lie in one flat sequence, 12 to a row, so row r starts at r * 12 and the cell in
  // column c is at r * 12 + c.
  for (int r = 0; r < m.zeilen; ++r) belege << m.zellen.at(static_cast<size_t>(r * 12));
  // Receipt 3 of the 20th stays ahead of receipt 1 of the 2nd: the rows are not sorted by date.
  // Receipts 4 and 5 drop out for their date form, receipt 6 for its year.
  EXPECT_EQ(belege, (QStringList{u"3"_s, u"1"_s, u"2"_s, u"Gesamt"_s}));
  EXPECT_EQ(m.zellen.at(2 * 12 + 10), QStringLiteral("70"));  // column 12 of the total list
  // 12,5 + 25 from receipts 3 and 1. Receipt 2 has no EUR text and adds nothing. 37,5 is exact in
  // binary, so comparing doubles for equality holds.
  EXPECT_EQ(m.eur, 37.5);
  // The ",-" is appended even when the sum has decimals, which gives "37,5,-".
  EXPECT_EQ(m.eurText(), QStringLiteral("EUR 37,5,-"));
  EXPECT_EQ(m.chfText(), QStringLiteral("CHF 70,-"));
  EXPECT_EQ(m.zellen.at(3 * 12 + 11), QStringLiteral("37,5"));
  EXPECT_EQ(m.zellen.at(3 * 12 + 10), QString());  // the CHF total only in Text1
}

TEST(GaesteUebersicht, Jahresstatistik) {
  const grid::GridDaten g = Liste({{"03.01.2010", "12,5"},
                                   {"28.01.2010", "7,5"},
                                   {"01.02.2010", "0,1", "40"},
                                   {"02.02.2010", "0,1"},
                                   {"03.02.2010", "0,1"},
                                   {"31.12.2010", "", "80,5"},
                                   {"5.8.2010", "1000"},
                                   {"31.12.2009", "1000"}});
  const std::vector<QStringList> t = Jahresstatistik(g, QStringLiteral("2010"), false);
  // The heading row, twelve months and the total, so the month number is also the row index and
  // the total is row 13.
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(t[0], (QStringList{u"Monat"_s, u"Belege"_s, u"Umsatz"_s}));
  EXPECT_EQ(t[1], (QStringList{u"Januar"_s, u"2"_s, u"20"_s}));
  EXPECT_EQ(t[2], (QStringList{u"Februar"_s, u"3"_s, u"0,3"_s}));
  // The 1000 EUR of "5.8.2010" are missing here: a date without leading zeros is not counted,
  // neither as a receipt nor as turnover.
  EXPECT_EQ(t[8], (QStringList{u"August"_s, u"0"_s, u"0"_s}));
  // The December receipt has CHF alone. It still counts as a receipt, while its EUR turnover is 0.
  EXPECT_EQ(t[12], (QStringList{u"Dezember"_s, u"1"_s, u"0"_s}));
  EXPECT_EQ(t[13], (QStringList{u"Gesamt"_s, QString(), u"20,3"_s}));

  // With CHF shown, that currency takes column 2 and EUR moves to column 3. Code reading the EUR
  // column must know which form it has.
  const std::vector<QStringList> z = Jahresstatistik(g, QStringLiteral("2010"), true);
  EXPECT_EQ(z[0], (QStringList{u"Monat"_s, u"Belege"_s, u"Umsatz CHF"_s, u"Umsatz EUR"_s}));
  EXPECT_EQ(z[2], (QStringList{u"Februar"_s, u"3"_s, u"40"_s, u"0,3"_s}));
  EXPECT_EQ(z[12], (QStringList{u"Dezember"_s, u"1"_s, u"80,5"_s, u"0"_s}));
  EXPECT_EQ(z[13], (QStringList{u"Gesamt"_s, QString(), u"120,5"_s, u"20,3"_s}));

  // a year without receipts, and an empty list
  for (const grid::GridDaten& l : {g, Liste({})}) {
    const std::vector<QStringList> n = Jahresstatistik(l, QStringLiteral("2015"), false);
    // The count column is checked without its heading and its total, since the total row leaves
    // the count empty. The turnover column below includes the total, hence 13 zeros there.
    EXPECT_EQ(Spalte(n, 1).mid(1, 12), QStringList(12, u"0"_s));
    EXPECT_EQ(Spalte(n, 2).mid(1), QStringList(13, u"0"_s));
    EXPECT_EQ(n[13][1], QString());
  }
  EXPECT_EQ(JahresstatistikBreiten(11055, false), (QList<int>{6633, 1658, 2764}));
  // The shares are 32, 15, 26 and 26 %, together 9900 of 10000, whereas the three columns above
  // fill the width exactly.
  EXPECT_EQ(JahresstatistikBreiten(10000, true), (QList<int>{3200, 1500, 2600, 2600}));
}

TEST(GaesteUebersicht, Vergleich) {
  auto tabelle = [](const char* monat, const char* jahr) {
    std::vector<QStringList> t = JahresstatistikKoepfe(false);
    // The months need a "0": a table with headings and no amounts leaves the fields neutral, as
    // the last check of this test shows.
    for (int r = 1; r <= 12; ++r) t[static_cast<size_t>(r)][2] = u"0"_s;
    t[3][2] = QString::fromUtf8(monat);
    // The total is set apart from the months and need not be their sum, so its comparison can be
    // tested on its own.
    t[13][2] = QString::fromUtf8(jahr);
    return t;
  };
  // a and b are the March amounts, ja and jb the year totals, of the first and second table. The
  // difference is first minus second: 980 against 1130,5 gives "- 150,5". Totals 0,1 apart still
  // count as equal, those 0,2 apart do not. That fits a comparison of whole numbers with halves
  // going to the even one: 1000,5 and 1000,4 both give 1000, but 1000,6 gives 1001.
  const struct {
    const char *a, *b, *ja, *jb;
    const char* monat;
    Differenz monatStand;
    const char* jahr;
    Differenz jahrStand;
  } faelle[] = {
      {"980", "1130,5", "1000,4", "1000,3", "- 150,5", Differenz::Weniger, "gleich", Differenz::Gleich},
      {"1130,5", "980", "1000,5", "1000,4", "+ 150,5", Differenz::Mehr, "gleich", Differenz::Gleich},
      // the exact difference, to the cent (the double difference is 0,200000000000045)
      {"0", "0", "1000,6", "1000,4", "gleich", Differenz::Gleich, "+ 0,2", Differenz::Mehr},
      {"5", "5", "1000,5", "1001,5", "gleich", Differenz::Gleich, "- 1", Differenz::Weniger},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.a) + " / " + f.b);
    const auto felder = Vergleichen(tabelle(f.a, f.ja), tabelle(f.b, f.jb));
    // The fields have no heading, so field k belongs to table row k + 1: 2 is March, 12 the total.
    EXPECT_EQ(felder[2].text, QString::fromUtf8(f.monat));
    EXPECT_EQ(felder[2].stand, f.monatStand);
    EXPECT_EQ(felder[0].text, u"gleich"_s);
    EXPECT_EQ(felder[12].text, QString::fromUtf8(f.jahr));
    EXPECT_EQ(felder[12].stand, f.jahrStand);
  }
  // no base year yet: every box stays neutral
  const auto neutral = Vergleichen(JahresstatistikKoepfe(false), tabelle("5", "5"));
  for (const Differenzfeld& f : neutral) {
    EXPECT_EQ(f.stand, Differenz::Neutral);
    EXPECT_EQ(f.text, QString());
  }
}

TEST(GaesteUebersicht, Jahresuebersicht) {
  const grid::GridDaten g = Liste({{"01.03.2010", "100,5", "", "2"},
                                   {"32.01.2010", "", "", "3"},   // counts, no EUR: no visitors
                                   {"1.1.2010", "50", "", "4"},   // no year
                                   {"31.12.2009", "200,5", "", "-"},
                                   {"01.01.2011", "201,5", "", "2,5"},
                                   {"02.01.2011", "1", "", "1,5"}});
  const auto t = Jahresuebersicht(g, QStringLiteral("2009"), 2011);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->size(), 5u);
  EXPECT_EQ((*t)[0], JahresuebersichtKoepfe());
  // The columns are year, visitors, receipts and EUR. The person text "-" counts as 0 visitors,
  // yet its receipt and amount are counted.
  EXPECT_EQ((*t)[1], (QStringList{u"2009"_s, u"0"_s, u"1"_s, u"200,5"_s}));
  EXPECT_EQ((*t)[2], (QStringList{u"2010"_s, u"2"_s, u"2"_s, u"100,5"_s}));
  // 2,5 rounds to 2, then 2 + 1,5 = 3,5 rounds to 4
  EXPECT_EQ((*t)[3], (QStringList{u"2011"_s, u"4"_s, u"2"_s, u"202,5"_s}));
  // 200,5 -> 200, + 100,5 = 300,5 -> 300, + 202,5 = 502,5 -> 502
  EXPECT_EQ((*t)[4], (QStringList{u"Total"_s, u"6"_s, u"5"_s, u"502"_s}));

  const auto zwei = Jahresuebersicht(Liste({{"01.01.2010", "100,5"}, {"01.01.2011", "200,5"}}), u"2010"_s, 2011);
  // The plain sum would be 301. The total is rounded on the way: 100,5 gives 100, and 100 + 200,5
  // = 300,5 gives 300.
  EXPECT_EQ(zwei->back().at(3), u"300"_s);
  const auto drei = Jahresuebersicht(Liste({{"01.01.2010", "100,5"}, {"01.01.2011", "201,5"}}), u"2010"_s, 2011);
  // The half goes up this time, because the even neighbour is above: 100 + 201,5 = 301,5 gives
  // 302.
  EXPECT_EQ(drei->back().at(3), u"302"_s);

  // the current year: its row and an empty one, no total
  const auto heute = Jahresuebersicht(g, QStringLiteral("2011"), 2011);
  ASSERT_EQ(heute->size(), 3u);
  EXPECT_EQ((*heute)[2], QStringList(4, QString()));
  // from 2005 up to a current year after 2020, an empty list
  const auto lang = Jahresuebersicht(Liste({}), QStringLiteral("2005"), 2026);
  // Headings, the 22 years from 2005 to 2026 and the total, so the last year stands at index 22.
  ASSERT_EQ(lang->size(), 1u + 22u + 1u);
  EXPECT_EQ(lang->at(22), (QStringList{u"2026"_s, u"0"_s, u"0"_s, u"0"_s}));
  EXPECT_EQ(lang->back(), (QStringList{u"Total"_s, u"0"_s, u"0"_s, u"0"_s}));
  // in the future
  EXPECT_FALSE(Jahresuebersicht(g, QStringLiteral("2012"), 2011));

  // 2005 to 2019 would be 15 years. The 16 entries fit a list that runs to 2020 at least, while
  // the next check ends it at the current year 2026.
  EXPECT_EQ(Jahresliste(2005, QDate(2019, 1, 1)).size(), 16);
  EXPECT_EQ(Jahresliste(2000, QDate(2026, 1, 1)).last(), u"2026"_s);
}

// 2 x 4,95 + 58 x 12,30 in January (723,299999999999 summed in doubles) and 3 x 0,1 in March
// (0,30000000000000004): the month list, the year statistics with their total, the comparison
// of two years and the annual overview show each sum to the cent.
TEST(GaesteUebersicht, SummenAufDenRappen) {
  std::vector<Zeile> zeilen;
  // EUR and CHF get the same amounts, so both sums meet the same rounding: 9,90 + 713,40 = 723,30.
  for (int i = 0; i < 60; ++i) zeilen.push_back({"15.01.2010", i < 2 ? "4,95" : "12,3", i < 2 ? "4,95" : "12,3"});
  for (int i = 0; i < 3; ++i) zeilen.push_back({"15.03.2010", "0,1", "0,1"});
  // Filled by hand because Liste takes a braced list and not a vector. Row 0 stays without
  // headings here, as the evaluations go by column position.
  grid::GridDaten g;
  g.setCols(gesamtspalte::Anzahl);
  g.setRows(static_cast<int>(zeilen.size()) + 1);
  for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
    const Zeile& z = zeilen[static_cast<size_t>(r - 1)];
    g.setText(r, gesamtspalte::Ausgestellt, QString::fromUtf8(z.ausgestellt));
    g.setText(r, gesamtspalte::EUR, QString::fromUtf8(z.eur));
    g.setText(r, gesamtspalte::CHF, QString::fromUtf8(z.chf));
  }
  const Monatsliste m = MonatslisteBilden(g, u"01.2010"_s);
  EXPECT_EQ(m.eurText(), u"EUR 723,3,-"_s);
  EXPECT_EQ(m.chfText(), u"CHF 723,3,-"_s);
  EXPECT_EQ(m.zellen.back(), u"723,3"_s);  // the "Gesamt" row
  const std::vector<QStringList> jahr = Jahresstatistik(g, u"2010"_s, true);
  EXPECT_EQ(jahr[1][2], u"723,3"_s);
  EXPECT_EQ(jahr[1][3], u"723,3"_s);
  EXPECT_EQ(jahr[3][3], u"0,3"_s);
  // The total adds January and March: 723,3 + 0,3.
  EXPECT_EQ(jahr[13][3], u"723,6"_s);
  // against a year with 700 in January: the difference as the sums show it
  std::vector<QStringList> vorjahr = JahresstatistikKoepfe(true);
  vorjahr[1][3] = u"700"_s;
  // The 3 names the column to compare, EUR in the form with CHF. Field 0 is January: 723,3 - 700.
  // The other months of the earlier year are left without amounts and are not checked.
  EXPECT_EQ(Vergleichen(jahr, vorjahr, 3)[0].text, u"+ 23,3"_s);
  const auto uebersicht = Jahresuebersicht(g, u"2010"_s, 2010);
  ASSERT_TRUE(uebersicht);
  EXPECT_EQ((*uebersicht)[1][3], u"723,6"_s);
}
