// The journal window's rules on its rows: the filters, the period with its recomputed
// amounts and totals, the Excel list, the new invoice's checks and entry, the column switches.
#include "journal/model/Journalfilter.h"
#include "journal/model/Journalliste.h"
#include "journal/model/Rechnungen.h"
#include "journal/schema/VrsgSchema.h"
#include "support/TestVerzeichnisse.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace jsp = journal::jsp;

namespace {

// Gives every grid column a cell up front, because the tests assign by column index and
// QStringList's operator[] needs an index that exists. A test then fills just the cells its rule
// reads.
QStringList LeereZeile() {
  QStringList z;
  for (int c = 0; c < journal::kGridSpalten; ++c) z << QString();
  return z;
}

}  // namespace

// NamensfilterText turns a single letter into its capital and leaves longer input as typed, so "m"
// gives "M" but "meier" stays. "ß" must come back as itself: Qt's toUpper would make it "SS", two
// characters.
TEST(Journalfilter, NamensfilterKontoUndHafen) {
  const struct {
    const char* eingabe;
    const char* ergebnis;
  } text[] = {{"m", "M"}, {"ü", "Ü"}, {"ß", "ß"}, {"M", "M"}, {"meier", "meier"}, {"1", "1"}, {" ", " "}};
  for (const auto& t : text)
    EXPECT_EQ(journal::NamensfilterText(QString::fromUtf8(t.eingabe)), QString::fromUtf8(t.ergebnis)) << t.eingabe;

  QStringList z = LeereZeile();
  z[jsp::Name] = u"Müller"_s;
  z[jsp::Hafen] = u"Kursschifffahrtshafen"_s;
  z[jsp::Konto(3)] = u"4711"_s;
  z[jsp::Menge(1)] = u"8.50"_s;
  // The account sits in position 3 here, so a match has to come from looking beyond the first
  // position's account column.
  EXPECT_TRUE(journal::KontoPasst(z, u"4711"_s));
  EXPECT_FALSE(journal::KontoPasst(z, u"8.50"_s));  // a quantity is no account
  EXPECT_TRUE(journal::HafenPasst(z, u"Kursschifffahrtshafen"_s));
  // The trailing space makes this a different harbour: the comparison is exact and trims nothing.
  EXPECT_FALSE(journal::HafenPasst(z, u"Kursschifffahrtshafen "_s));
}

// The rule depends on the position k. Position 3 multiplies quantity by price and overwrites what
// was stored: 2 x 15 = 30. Positions 1 and 2 also multiply by the area, 20 x 1 x 5 = 100, and
// position 7 ignores it. With "Verechnen" in Res4, the status "Andere" adds a fifth, 100 to 120 or
// 50 to 60, while "Einheimische" pays the bare amount.
TEST(Journalfilter, BetraegeDerPeriode) {
  // A stored amount decides whether positions 1 and 2 compute at all, and they do it the opposite
  // way round. Position 1 computes on "0" and leaves an empty amount empty; position 2 computes on
  // an empty amount and leaves "0" alone. Uncharged, position 1 keeps a stored 77 and position 2
  // shows 0 for it.
  const struct {
    const char* was;
    int k;
    const char *flaeche, *menge, *preis, *betrag, *status, *res4;
    const char* zeigt;
    double summe;
  } faelle[] = {
      {"plain rule", 3, "", "2", "15", "0", "", "", "30", 30},
      {"plain rule, empty quantity", 3, "", "", "15", "7", "", "", "0", 0},
      {"position 1, surcharge", 1, "20", "1", "5", "0", "Andere", "Verechnen", "120,00", 120},
      {"position 1, Einheimische", 1, "20", "1", "5", "0", "Einheimische", "Verechnen", "100,00", 100},
      {"position 1, empty amount", 1, "20", "1", "5", "", "Andere", "Verechnen", "", 0},
      {"position 1, not charged", 1, "20", "1", "5", "0", "Andere", "", "0", 0},
      {"position 1, stored amount kept", 1, "20", "1", "5", "77", "Andere", "", "77", 77},
      {"position 2, empty amount", 2, "20", "1", "5", "", "Andere", "Verechnen", "120,00", 120},
      {"position 2, empty amount, not charged", 2, "20", "1", "5", "", "Andere", "", "", 0},
      {"position 2, stored \"0\"", 2, "20", "1", "5", "0", "Andere", "Verechnen", "0", 0},
      {"position 2, stored, not charged", 2, "20", "1", "5", "77", "Andere", "", "0", 0},
      {"position 7, surcharge", 7, "20", "1", "50", "0", "Andere", "Verechnen", "60,00", 60},
      {"position 7, Einheimische", 7, "", "1", "50", "0", "Einheimische", "Verechnen", "50,00", 50},
      {"position 7, stored \"0\" not charged", 7, "", "1", "50", "0", "Andere", "", "", 0},
      {"amount that is no number counts as empty", 2, "20", "1", "5", "abc", "Andere", "Verechnen", "120,00", 120},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    QStringList z = LeereZeile();
    z[jsp::PFlaeche] = QString::fromUtf8(f.flaeche);
    z[jsp::Menge(f.k)] = QString::fromUtf8(f.menge);
    z[jsp::Einzelpreis(f.k)] = QString::fromUtf8(f.preis);
    z[jsp::Betrag(f.k)] = QString::fromUtf8(f.betrag);
    z[jsp::Status] = QString::fromUtf8(f.status);
    z[jsp::Res4] = QString::fromUtf8(f.res4);
    // The braces zero all ten totals, so the value checked below comes from this row alone.
    std::array<double, 10> summen{};
    journal::BetraegeNeuRechnen(z, summen);
    EXPECT_EQ(z[jsp::Betrag(f.k)], QString::fromUtf8(f.zeigt));
    // Positions count from 1 and the totals from 0: position 7 is found in summen[6].
    EXPECT_DOUBLE_EQ(summen[static_cast<size_t>(f.k - 1)], f.summe);
    // The row is changed in place: an empty quantity is not just treated as zero, its cell is
    // rewritten to "0".
    if (QString::fromUtf8(f.menge).isEmpty()) {
      EXPECT_EQ(z[jsp::Menge(f.k)], u"0"_s);
    }
  }
}

// UebergabeDatum decides whether a row belongs to the period. Both end days count, and the kept
// rows are followed by one total row.
TEST(Journalfilter, PeriodeMitSummenzeile) {
  auto zeile = [](const char* name, const char* datum, const char* preis) {
    QStringList z = LeereZeile();
    z[jsp::Name] = QString::fromUtf8(name);
    z[jsp::UebergabeDatum] = QString::fromUtf8(datum);
    // With a quantity of 1 in position 3, the amount equals the price, so the expected totals can
    // be added up from the prices below.
    z[jsp::Menge(3)] = u"1"_s;
    z[jsp::Einzelpreis(3)] = QString::fromUtf8(preis);
    return z;
  };
  // The last day ends at its midnight: "31.03.2026" is in, "31.03.2026 00:01" is out. "0" and
  // "irgendwann" are no dates, and their rows drop out without an error.
  const QList<QStringList> journal{zeile("Anfang", "01.03.2026", "0,1"),   zeile("Ende", "31.03.2026", "0,025"),
                                   zeile("Nach Mitternacht", "31.03.2026 00:01", "5"),
                                   zeile("Null", "0", "5"),                 zeile("Kein Datum", "irgendwann", "5"),
                                   zeile("Davor", "28.02.2026", "5")};
  const auto a = journal::PeriodeAuswerten(journal, QDate(2026, 3, 1), QDate(2026, 3, 31));
  ASSERT_EQ(a.zeilen.size(), 3);
  EXPECT_EQ(a.zeilen[0][jsp::Name], u"Anfang"_s);
  EXPECT_EQ(a.zeilen[1][jsp::Name], u"Ende"_s);
  const QStringList& gesamt = a.zeilen[2];
  EXPECT_EQ(gesamt[jsp::Name], u"Gesamt"_s);
  EXPECT_EQ(gesamt[jsp::Betrag(3)], u"0,12"_s);  // 0.125 rounded half to even
  // Position 4 has no amounts in either row, yet its total reads "0" and not blank; area and
  // quantity cells of the total row do the same.
  EXPECT_EQ(gesamt[jsp::Betrag(4)], u"0"_s);
  EXPECT_EQ(gesamt[jsp::PFlaeche], u"0"_s);
  EXPECT_EQ(gesamt[jsp::Menge(5)], u"0"_s);
  // The totals returned beside the rows are already rounded, 0.12 and not 0.125, so they agree
  // with the total row shown.
  EXPECT_DOUBLE_EQ(a.summen[2], 0.12);
  EXPECT_DOUBLE_EQ(a.gesamt(), 0.12);
  // the summary letter's total of the ten totals, to the cent (0,1 + 0,2 summed is 0,30000000000000004)
  journal::Periodenauswertung b;
  b.summen[0] = 0.1;
  b.summen[1] = 0.2;
  // EXPECT_EQ is needed here: EXPECT_DOUBLE_EQ tolerates a few units in the last place and would
  // accept the unrounded sum too.
  EXPECT_EQ(b.gesamt(), 0.3);
  // nothing in the period: no rows, no total row
  EXPECT_TRUE(journal::PeriodeAuswerten(journal, QDate(2026, 4, 1), QDate(2026, 3, 1)).zeilen.isEmpty());
}

// A column of width 0 is left out of the list. Account cells get a "K " in front and a point for
// the comma, "12,345" to "K 12.345"; amounts keep their comma, and the heading row stays unmarked.
TEST(Journalfilter, ExcelMarkiertNurSichtbareKontospalten) {
  QStringList kopf = LeereZeile(), z = LeereZeile(), gesamt = LeereZeile();
  kopf[jsp::Konto(3)] = u"KtoNR3"_s;
  z[jsp::Konto(3)] = u"12,345"_s;
  z[jsp::Betrag(3)] = u"12,5"_s;
  z[jsp::Konto(4)] = u"999"_s;
  gesamt[jsp::Name] = u"Gesamt"_s;
  gesamt[jsp::Konto(1)] = u"1,1"_s;
  QList<int> breiten;
  for (int c = 0; c < journal::kGridSpalten; ++c) breiten << 800;
  breiten[1] = breiten[2] = 0;       // "Anrede" and "Vorname" off
  // Switch 11 stands for position 2 and switch 13 for position 4: the position is the switch
  // number less 9. Each switch hides four columns.
  for (int c : journal::SchalterSpalten(11)) breiten[c] = 0;  // position 2 off
  for (int c : journal::SchalterSpalten(13)) breiten[c] = 0;  // position 4 off
  const journal::Excelspalten s = journal::ExcelSpalten(breiten);
  const QList<QStringList> zeilen{kopf, z, gesamt};
  QList<QStringList> block;
  for (int r = 0; r < zeilen.size(); ++r) {
    QStringList zeile;
    // text() takes the column's index in the finished list, while the row is read by its grid
    // column; s.spalten translates the first into the second.
    for (int i = 0; i < s.spalten.size(); ++i) zeile << s.text(r, i, zeilen[r].value(s.spalten[i]));
    block << zeile;
  }
  ASSERT_EQ(block.size(), 3);
  ASSERT_EQ(block[0].size(), journal::kGridSpalten - 2 - 8);
  const qsizetype k3 = block[0].indexOf(u"KtoNR3"_s);
  // Only hidden columns to the left shift the account: the two name columns and the four of
  // position 2. Position 4 lies to the right and doesn't count.
  EXPECT_EQ(k3, jsp::Konto(3) - 2 - 4);
  EXPECT_EQ(block[1][k3], u"K 12.345"_s);
  EXPECT_EQ(block[1][k3 + 3], u"12,5"_s);
  EXPECT_FALSE(block[1].contains(u"999"_s));
  // The total row's accounts are marked like those of other rows. Before position 1 only the two
  // name columns are missing.
  EXPECT_EQ(block[2][jsp::Konto(1) - 2], u"K 1.1"_s);
}

TEST(Journalfilter, Spaltenschalter) {
  testing_support::TestVerzeichnisse v;
  EXPECT_EQ(journal::SpaltenschalterLesen(v.daten), QList<bool>(19, false));  // missing file: all off
  QList<bool> an(19, false);
  // The list counts from 0 and the switches from 1, so index 8 is switch 9.
  an[8] = true;  // "Platzdaten"
  ASSERT_TRUE(journal::SpaltenschalterSchreiben(v.daten, an, nullptr));
  EXPECT_EQ(journal::SpaltenschalterLesen(v.daten), an);
  // The raw bytes are checked because reading back what was just written would not notice a format
  // changed on both sides. Without the Text flag, QFile leaves the CRLF line ends as they are.
  QFile f(v.daten + u"/journals.ini"_s);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("\"0\"\r\n\"0\"\r\n"));
  EXPECT_EQ(journal::SchalterSpalten(9), (QList<int>{9, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(journal::SchalterSpalten(19), (QList<int>{54, 55, 56, 57}));
  EXPECT_EQ(journal::Schalterbeschriftung(19), u"KontoNr 10"_s);
}

// NeueRechnungPruefen returns the first objection as a message, or an empty string when the
// invoice may be saved. The fee, the entry built from the invoice and its stored row follow in the
// same test.
TEST(NeueRechnung, PruefungenInDerReihenfolge) {
  journal::Kontonummern konten;
  // "400" stands at positions 4 and 10 on purpose: the entry made below has to fill both.
  konten.nummern = QStringList{u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s,
                               u"600"_s, u"700"_s, u"800"_s, u"900"_s, u"400"_s};
  // The field einheit carries the price per unit, "12,5", which ends up in the Einzelpreis column.
  // Nation and the last field are empty and still pass, so they are optional.
  const journal::NeueRechnung voll{u"Muster Hans"_s, u"Seeweg 1"_s, u"1234"_s, u"Valmsee"_s, QString(),
                                   u"400"_s,         u"2"_s,        u"12,5"_s, u"25"_s,      QString()};
  EXPECT_EQ(journal::NeueRechnungPruefen(voll, konten), QString());
  const struct {
    // A pointer to member lets each case name the one field it spoils; the others stay valid, so
    // the message can only come from that field.
    QString journal::NeueRechnung::*feld;
    const char* wert;
    const char* meldung;
  } faelle[] = {
      {&journal::NeueRechnung::name, "", "keine Kunde angegeben!"},
      {&journal::NeueRechnung::adresse, "", "keine Kundenadresse angegeben!"},
      {&journal::NeueRechnung::plz, "", "keine Postleitzahl angegeben!"},
      {&journal::NeueRechnung::ort, "", "kein Ort angegeben!"},
      {&journal::NeueRechnung::konto, "", "keine Kontonummer angegeben!"},
      {&journal::NeueRechnung::konto, "4711", "Die Kontonummer 4711 steht nicht in kont.ini."},
      {&journal::NeueRechnung::menge, "", "keine Menge für Verrechnung angegeben!"},
      {&journal::NeueRechnung::einheit, "", "keine Einheit für Verrechnung angegeben!"},
      {&journal::NeueRechnung::gebuehr, "", "keine Gebühr für Verrechnung berechnet!"},
      {&journal::NeueRechnung::menge, "zwei", "Die Menge „zwei“ ist keine Zahl."},
      // what the export file cannot hold, refused with the export's message
      {&journal::NeueRechnung::name, "Muster; Hans",
       "Die Rechnung kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“, das die VRSG-Exportdatei "
       "nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."},
      {&journal::NeueRechnung::adresse, "Seeweg;1", "Das Feld „Straße“ enthält das Zeichen „;“"},
      {&journal::NeueRechnung::plz, "12;34", "Das Feld „PLZ“"},
      {&journal::NeueRechnung::ort, "Łódź", "Das Feld „Ort“ enthält das Zeichen „Ł“ (U+0141)"},
      {&journal::NeueRechnung::nation, "CH;", "Das Feld „Land“"},
  };
  for (const auto& f : faelle) {
    journal::NeueRechnung r = voll;
    r.*f.feld = QString::fromUtf8(f.wert);
    const QString m = journal::NeueRechnungPruefen(r, konten);
    // contains() and not equality, since some cases give just the telling part of a longer
    // message.
    EXPECT_TRUE(m.contains(QString::fromUtf8(f.meldung))) << f.wert << ": " << m.toStdString();
  }
  // the first empty box wins
  journal::NeueRechnung leer;
  EXPECT_EQ(journal::NeueRechnungPruefen(leer, konten), u"keine Kunde angegeben!"_s);

  // Quantity times unit price with decimal commas, without padding zeros: 3 x 2,5 gives "7,5". An
  // empty quantity counts as 0 and gives "0", not an empty text.
  EXPECT_EQ(journal::Rechnungsgebuehr(u"2"_s, u"12,5"_s), u"25"_s);
  EXPECT_EQ(journal::Rechnungsgebuehr(u"3"_s, u"2,5"_s), u"7,5"_s);
  EXPECT_EQ(journal::Rechnungsgebuehr(QString(), u"40"_s), u"0"_s);

  // the entry: both positions of a number kont.ini lists twice, the texts as typed
  testing_support::TestVerzeichnisse v;
  // Both entries are built from the same input and day, so quelle has to tell them apart; Buchen
  // then books both in one call.
  const auto b = journal::NeueRechnungBuchung(voll, konten, QDate(2026, 12, 17));
  const auto b2 = journal::NeueRechnungBuchung(voll, konten, QDate(2026, 12, 17));
  EXPECT_NE(b.quelle, b2.quelle);  // every save is an entry of its own
  const auto r = journal::Buchen(v.daten, {b, b2});
  ASSERT_TRUE(r.ok()) << r.fehler.toStdString();
  ASSERT_EQ(r.gebucht(), 2);
  db::Database vrsg = journal::VrsgOeffnen(v.daten);
  db::Recordset rs = vrsg.OpenRecordset(u"SELECT * FROM Journal ORDER BY NR"_s);
  for (int k : {4, 10}) {
    EXPECT_EQ(rs(jsp::Konto(k)).toString(), u"400"_s);
    EXPECT_EQ(rs(jsp::Einzelpreis(k)).toString(), u"12,5"_s);
    EXPECT_EQ(rs(jsp::Betrag(k)).toString(), u"25"_s);
  }
  // What was not entered is stored as null, not as empty text. A null VRSGExport also marks the
  // entry as not yet exported; an export sets it to "JA".
  EXPECT_TRUE(rs(jsp::Konto(1)).isNull());
  EXPECT_TRUE(rs(jsp::Nation).isNull());
  EXPECT_TRUE(rs(jsp::Bemerkung).isNull());
  EXPECT_TRUE(rs(jsp::VRSGExport).isNull());
  // The day passed in is stored as text, day first. An export later replaces it with the day of
  // the export.
  EXPECT_EQ(rs(jsp::UebergabeDatum).toString(), u"17.12.2026"_s);
}
