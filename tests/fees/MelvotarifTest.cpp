// The Melvo tariff: the calculator's rules and rounding, the yearly list's computation,
// filters and the tariff files.
#include "fees/model/Melvotarif.h"
#include "fees/model/Tarifdateien.h"
#include "platform/vb/Dateien.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fees;

namespace {

// A calculator as loading leaves it, with the example rates.
Boxen Rechner(const char* klasse, const char* kategorie, const char* breite, const char* laenge) {
  Boxen b;
  // The boxes hold text with a decimal comma, as a user would type it, so each test also runs the
  // parsing in Berechne.
  b[QStringLiteral("Text1")] = QStringLiteral("12,5");
  b[QStringLiteral("Text2")] = QStringLiteral("1,2");
  b[QStringLiteral("Text3")] = QStringLiteral("1,3");
  b[QStringLiteral("Text4")] = QStringLiteral("1,4");
  b[QStringLiteral("Text5")] = QStringLiteral("1,1");
  b[QStringLiteral("Text6")] = QStringLiteral("0,8");
  // Fixed charges are added after the category factor. A "2.00 K" place takes Text8, so 1050 + 150
  // = 1200; a pile place in band 2 takes Text40, so 1031 + 300 = 1331.
  b[QStringLiteral("Text8")] = QStringLiteral("150");
  b[QStringLiteral("Text24")] = QStringLiteral("100");
  b[QStringLiteral("Text39")] = QStringLiteral("200");
  b[QStringLiteral("Text40")] = QStringLiteral("300");
  b[QStringLiteral("Text38")] = QStringLiteral("7,6");
  b[QStringLiteral("Text18")] = QString::fromUtf8(klasse);
  b[QStringLiteral("Text25")] = QString::fromUtf8(kategorie);
  b[QStringLiteral("Text13")] = QString::fromUtf8(breite);
  b[QStringLiteral("Text12")] = QString::fromUtf8(laenge);
  // Every calculator gets a boat width, although only the dry class "T" needs one. The test for a
  // missing boat width has to overwrite this box.
  b[QStringLiteral("Text20")] = QStringLiteral("2,5");
  return b;
}

// Reads without inserting. A box that was never set comes back as an empty string, so the isEmpty
// checks do not tell an unset box from a blank one.
QString V(const Boxen& b, const char* box) { return b.value(QString::fromUtf8(box)); }

}  // namespace

// Each case follows one class through Berechne, which writes its results into the same boxes it
// read. Here 3,5 x 10 = 35, times 12,5 is 437,5, times the class factor 1,2 and 2 for
// "Auswärtiger" is 1050. With the charge it is 1200, and 7,6 % VAT makes 1291,2, shown as 1291.
TEST(Tarifrechner, RegelnRundungUndSteuer) {
  Boxen b = Rechner("2.00 K", "Auswärtiger", "3,5", "10");
  RechnerErgebnis r = Berechne(b);
  EXPECT_TRUE(r.meldungen.isEmpty());
  EXPECT_EQ(V(b, "Text14"), QStringLiteral("35"));
  EXPECT_EQ(V(b, "Text17"), QStringLiteral("437,5"));
  EXPECT_EQ(V(b, "Text29"), QStringLiteral("1050"));
  EXPECT_EQ(V(b, "Text27"), QStringLiteral("1200"));
  EXPECT_EQ(V(b, "Text28"), QStringLiteral("1291"));
  EXPECT_EQ(V(b, "Label32"), QStringLiteral("(+ Faktor 1,2)"));

  // 50 m2 x 12,5 = 625, times 1,1 for the pile class and 1,5 for the category gives 1031,25, shown
  // as 1031. After the charge of 300, 1331 x 1,077 = 1433,487 is shown as 1433.
  b = Rechner("P", "Eignergemeinschaft AE", "5", "10");
  b[QStringLiteral("Text38")] = QStringLiteral("7,7");
  r = Berechne(b);
  EXPECT_EQ(r.band, 2);
  EXPECT_EQ(V(b, "Text29"), QStringLiteral("1031"));
  EXPECT_EQ(V(b, "Text27"), QStringLiteral("1331"));
  EXPECT_EQ(V(b, "Text28"), QStringLiteral("1433"));

  // The dry class works from the boat width alone, so "k.A." for both place dimensions raises no
  // message. The width 2,5 becomes 250, times 0,8 is 200, times 2 for "Einkäufer" is 400. No fixed
  // charge follows, so Text27 equals Text29.
  b = Rechner("T", "Einkäufer", "k.A.", "k.A.");
  r = Berechne(b);
  EXPECT_TRUE(r.meldungen.isEmpty());
  EXPECT_EQ(V(b, "Text21"), QStringLiteral("250"));
  EXPECT_EQ(V(b, "Text22"), QStringLiteral("200"));
  EXPECT_EQ(V(b, "Text29"), QStringLiteral("400"));
  EXPECT_EQ(V(b, "Text27"), QStringLiteral("400"));
  // The place area is left blank for a dry place, not set to zero.
  EXPECT_TRUE(V(b, "Text14").isEmpty());
}

TEST(Tarifrechner, PfahlBaender) {
  // The length stays at 10, so the areas run from 39,95 to 50,01. Both limits belong to the higher
  // band: exactly 40 is already band 1 and exactly 50 is band 2. The values just below guard
  // against rounding before the comparison.
  const struct {
    const char* breite;
    const char* laenge;
    int band;
  } faelle[] = {{"3,995", "10", 0}, {"4", "10", 1}, {"4,999", "10", 1}, {"5", "10", 2}, {"5,001", "10", 2}};
  for (const auto& f : faelle) {
    Boxen b = Rechner("P", "Einheimischer", f.breite, f.laenge);
    const RechnerErgebnis r = Berechne(b);
    EXPECT_EQ(r.band, f.band) << f.breite;
  }
}

TEST(Tarifrechner, PruefungenUndUnbekannteKategorie) {
  struct Fall {
    const char* name;
    Boxen b;
    QStringList meldungen;
  };
  Boxen ohneBreite = Rechner("2.00 K", "Einheimischer", "k.A.", "10");
  Boxen trockenOhneBoot = Rechner("T", "Einheimischer", "3", "10");
  trockenOhneBoot[QStringLiteral("Text20")] = QStringLiteral("k.A.");
  Boxen keineZahl = Rechner("2.25 K", "Einheimischer", "3", "zehn");
  // "k.A." counts as not filled in and gives the general message, while text that is no number
  // gets a message naming the field and quoting the value. An unknown category is reported, but an
  // unknown class stays silent: "2.00 k" differs from "2.00 K" only in case and yields neither
  // price nor message.
  const Fall faelle[] = {
      {"ohne Klasse", Rechner("k.A.", "Einheimischer", "3", "10"), {kFehlendeAngaben}},
      {"ohne Breite", ohneBreite, {kFehlendeAngaben}},
      {"trocken ohne Bootsbreite", trockenOhneBoot, {kFehlendeAngaben}},
      {"keine Zahl", keineZahl,
       {QStringLiteral("Bei \"PlatzLänge:\" steht keine Zahl (\"zehn\"); es wurde nichts berechnet.")}},
      {"Auswärtige", Rechner("2.00 K", "Auswärtige", "3", "10"),
       {QStringLiteral("Für die Kategorie \"Auswärtige\" gibt es keinen Tarif.")}},
      {"andere Klasse", Rechner("2.00 k", "Einheimischer", "3", "10"), {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Berechne writes into the boxes it is given, so the constant case is copied first.
    Boxen b = f.b;
    EXPECT_EQ(Berechne(b).meldungen, f.meldungen);
    EXPECT_TRUE(V(b, "Text29").isEmpty());
  }
  // the dry rule leaves "0" for a category without tariff
  Boxen b = Rechner("T", "k.A.", "3", "10");
  Berechne(b);
  EXPECT_EQ(V(b, "Text29"), QStringLiteral("0"));
  // Only the exact spelling of the place name counts as local. The comparison is case-sensitive,
  // and an empty place is "k.A.", not out of town.
  EXPECT_EQ(Ortsangabe(QStringLiteral("Valmsee")), QStringLiteral("Einheimisch"));
  EXPECT_EQ(Ortsangabe(QStringLiteral("valmsee")), QStringLiteral("Auswärtig"));
  EXPECT_EQ(Ortsangabe(QString()), QStringLiteral("k.A."));
}

namespace {

// Builds a list row with only the input cells filled. The result cells stay empty, so whatever a
// test finds there was written by Berechnung.
MelvoZeile Zeile(const char* kat, const char* klasse, const char* pb, const char* pl, const char* bb = "") {
  MelvoZeile z;
  // The cells must exist before they are assigned by index below.
  z.zellen.resize(kMelvoSpalten);
  z.zellen[0] = QStringLiteral("1");
  z.zellen[melvo::Kategorie] = QString::fromUtf8(kat);
  z.zellen[melvo::TKennz] = QString::fromUtf8(klasse);
  z.zellen[melvo::PlatzBreite] = QString::fromUtf8(pb);
  z.zellen[melvo::PlatzLaenge] = QString::fromUtf8(pl);
  z.zellen[melvo::BootsBreite] = QString::fromUtf8(bb);
  return z;
}

MelvoSaetze Saetze() {
  MelvoSaetze s;
  s.items = QStringList{QStringLiteral("20"), QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,3"),
                        QStringLiteral("1"),  QStringLiteral("10"),  QStringLiteral("2"),   QStringLiteral("150"),
                        QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300")};
  // Seven empty entries follow the eleven rates, so that the VAT rate lands at index 18, the
  // nineteenth entry, where Berechnung reads it.
  for (int i = 12; i <= 18; ++i) s.items << QString();
  s.items << QStringLiteral("7,7");
  return s;
}

}  // namespace

TEST(AbrechnungMelvo, BerechnungUndRechne) {
  // One input row with the expected cells of both modes: berechnung for the default call with two
  // decimals, rechne for the call with true as third argument, which writes whole numbers.
  struct Fall {
    const char* name;
    MelvoZeile z;
    std::array<const char*, 5> berechnung;  // Fläche, Miete, BK-P, MwSt, Total
    std::array<const char*, 5> rechne;
    const char* zustand;
  };
  // For the first row, 30 m2 x 20 x 1,1 x 2 = 1320; 7,7 % of 1320 + 150 is 113,19. The dry row's
  // 192,5 must become 192 and its total 2692, so rounding halves up would fail. "Pfahl 40" pins a
  // difference between the modes: at exactly 40 m2 the default charges 200, the whole-number mode
  // still 100, hence 69 VAT and 969 in total.
  const Fall faelle[] = {
      {"Kette Einkäufer", Zeile("Einkäufer", "2.00 K", "3", "10"),
       {"30,00", "1320,00", "150,00", "113,19", "1583,19"}, {"30", "1320", "150", "113", "1583"}, "Berechnet"},
      {"trocken", Zeile("Einheimischer", "T", "", "", "2,5"), {"0,00", "2500,00", "0,00", "192,50", "2692,50"},
       {"0", "2500", "0", "192", "2692"}, "Berechnet"},
      {"Pfahl AE", Zeile("Eignergemeinschaft AE", "P", "3", "10"), {"30,00", "900,00", "100,00", "77,00", "1077,00"},
       {"30", "900", "100", "77", "1077"}, "Berechnet"},
      {"Pfahl 40", Zeile("Einheimischer", "P", "4", "10"), {"40,00", "800,00", "200,00", "77,00", "1077,00"},
       {"40", "800", "100", "69", "969"}, "Berechnet"},
      {"ohne Tarif", Zeile("Auswärtige", "2.00 K", "3", "10"), {"30,00", "", "", "0,00", "0,00"},
       {"30", "", "", "0", "0"}, ""},
      {"trocken ohne Boot", Zeile("Einheimischer", "T", "", "", ""), {"0,00", "", "", "0,00", "0,00"},
       {"0", "", "", "0", "0"}, "Fehlende Angaben"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<MelvoZeile> z = {f.z};
    // Missing input and a category without tariff show up only in the cells, never as a returned
    // message. Without a price the rent and charge stay blank, while VAT and total are written as
    // zero.
    EXPECT_TRUE(Berechnung(z, Saetze()).isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(z[0].zellen[20 + i], QString::fromUtf8(f.berechnung[i])) << 20 + i;
    EXPECT_EQ(z[0].zellen[melvo::Berechnung], QString::fromUtf8(f.zustand));
    // a second run reads what the first wrote from the cells' texts: the same amounts
    std::vector<MelvoZeile> nochmal = z;
    Berechnung(nochmal, Saetze());
    EXPECT_EQ(nochmal[0].zellen, z[0].zellen);
    // Starts again from the untouched input row, because z already carries the amounts of the
    // default mode.
    std::vector<MelvoZeile> r = {f.z};
    Berechnung(r, Saetze(), true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r[0].zellen[20 + i], QString::fromUtf8(f.rechne[i])) << 20 + i;
  }
}

TEST(AbrechnungMelvo, MarkierungenUndMeldungen) {
  // The first three rows lack input and get marks; the last has all its input, but a width that is
  // no number.
  std::vector<MelvoZeile> z = {Zeile("", "P", "", "10"), Zeile("Einheimischer", "T", "", "", ""),
                               Zeile("Einheimischer", "", "3", ""), Zeile("Einheimischer", "2.00 K", "drei", "10")};
  const QStringList m = Berechnung(z, Saetze());
  // A missing dimension is marked first, then column 0 for the row as a whole, then the missing
  // category (1) or class (25). Column 0 appears once even when two cells are missing.
  EXPECT_EQ(QList<int>(z[0].rot.begin(), z[0].rot.end()), (QList<int>{18, 0, 1}));
  EXPECT_EQ(z[1].rot, (QList<int>{12, 0}));
  EXPECT_EQ(z[2].rot, (QList<int>{19, 0, 25}));
  // An unreadable value is reported by message instead of a mark, and the row gets no rent. The
  // three incomplete rows add no message, so exactly one is expected.
  EXPECT_TRUE(z[3].rot.isEmpty());
  EXPECT_TRUE(z[3].zellen[melvo::Miete].isEmpty());
  ASSERT_EQ(m.size(), 1);
  EXPECT_TRUE(m[0].contains(QStringLiteral("\"drei\""))) << m[0].toStdString();

  MelvoSaetze kaputt = Saetze();
  // An unreadable rate is named by its label in the tariff, and the row that needed it keeps an
  // empty rent.
  kaputt.items[0] = QStringLiteral("zwanzig");
  std::vector<MelvoZeile> k = {Zeile("Einkäufer", "2.00 K", "3", "10")};
  const QStringList mk = Berechnung(k, kaputt);
  ASSERT_EQ(mk.size(), 1);
  EXPECT_TRUE(mk[0].contains(QStringLiteral("Mietzins/m2 WasserPlatzfläche generell:")));
  EXPECT_TRUE(k[0].zellen[melvo::Miete].isEmpty());
}

// The messages come in the order of the run's steps, whatever row gives them: every area's,
// then the prices' with the rates they read, the VAT rate's, the totals'.
TEST(AbrechnungMelvo, MeldungenInDerFolgeDerSchritte) {
  // Zeile gives every row the number 1, so the rows are renumbered here to be distinguishable in
  // the messages.
  auto nummeriert = [](std::vector<MelvoZeile> z) {
    for (size_t i = 0; i < z.size(); ++i) z[i].zellen[0] = QString::number(i + 1);
    return z;
  };
  auto anfang = [](const QStringList& m) {
    QStringList a;
    // Keeps the text before the quoted value. The search includes the space after the colon,
    // because the rate label itself ends in a colon directly followed by a quote. A message
    // without that separator is kept whole, since left(-1) returns the full string.
    for (const QString& t : m) a << t.left(t.indexOf(QStringLiteral(": \"")));
    return a;
  };
  MelvoSaetze kaputt = Saetze();
  kaputt.items[0] = QStringLiteral("zwanzig");
  kaputt.items[18] = QStringLiteral("viel");
  // Row 2 fails in the area step and so comes first. In the price step row 1 hits the broken rate
  // before row 3 hits its boat width, and the VAT rate is read last.
  std::vector<MelvoZeile> z = nummeriert({Zeile("Einkäufer", "2.00 K", "3", "10"), Zeile("Einkäufer", "2.00 K", "drei", "10"),
                                          Zeile("Einheimischer", "T", "", "", "breit")});
  EXPECT_EQ(anfang(Berechnung(z, kaputt)),
            (QStringList{QStringLiteral("Zeile 2, Spalte \"PlatzBreite\""), QStringLiteral("Eintrag 1 von melvo2.ini (\"Mietzins/m2 WasserPlatzfläche generell:\") ist keine Zahl"),
                         QStringLiteral("Zeile 3, Spalte \"BootsBreite\""), QStringLiteral("Eintrag 19 von melvo2.ini (\"MwSt in %\") ist keine Zahl")}));

  MelvoZeile ohneTarif = Zeile("Gast", "2.00 K", "3", "10");
  // "Gast" has no tariff, so the price step leaves this text in place and only the totals step
  // stumbles over it. That is why row 1 is reported after row 2.
  ohneTarif.zellen[melvo::Miete] = QStringLiteral("hoch");
  std::vector<MelvoZeile> y = nummeriert({ohneTarif, Zeile("Einkäufer", "2.00 K", "3", "zehn")});
  EXPECT_EQ(anfang(Berechnung(y, Saetze())),
            (QStringList{QStringLiteral("Zeile 2, Spalte \"PlatzLänge\""), QStringLiteral("Zeile 1, Spalte \"Miete\"")}));
}

TEST(AbrechnungMelvo, Filter) {
  std::vector<MelvoZeile> s;
  const char* namen[] = {"Meier", "Müller", "meier", "Mertens"};
  const char* nummern[] = {"1", "10", "112", "21"};
  // The four rows differ just enough to test case, umlaut, prefix and category. Each starts with
  // number "1" and a mark, to show what Filtern resets.
  for (int i = 0; i < 4; ++i) {
    MelvoZeile z = Zeile(i == 3 ? "Einheimische" : "Einheimischer", i == 1 ? "P" : "2.00 K", "3", "10");
    z.zellen[3] = QString::fromUtf8(namen[i]);
    z.zellen[melvo::PlatzNr] = QString::fromUtf8(nummern[i]);
    z.rot << 0;
    s.push_back(z);
  }
  auto namenVon = [](const std::vector<MelvoZeile>& l) {
    QStringList n;
    for (const MelvoZeile& z : l) n << z.zellen[0] + u':' + z.zellen[3];
    return n;
  };
  // With true the cell must start with the search text, case-sensitively, so "meier" drops out.
  // The hits are renumbered from 1: Mertens, fourth in the source, becomes 3.
  EXPECT_EQ(namenVon(Filtern(s, 3, QStringLiteral("M"), true)),
            (QStringList{QStringLiteral("1:Meier"), QStringLiteral("2:Müller"), QStringLiteral("3:Mertens")}));
  EXPECT_EQ(namenVon(Filtern(s, 3, QStringLiteral("Me"), true)),
            (QStringList{QStringLiteral("1:Meier"), QStringLiteral("2:Mertens")}));
  // Matches 1, 10 and 112 but not 21, since the digit has to stand at the start.
  EXPECT_EQ(Filtern(s, melvo::PlatzNr, QStringLiteral("1"), true).size(), 3u);
  EXPECT_EQ(namenVon(Filtern(s, 1, QStringLiteral("Einheimischer"), false)).size(), 3);
  // The class column holds codes, so the displayed name has to go through Klassencode before
  // filtering.
  EXPECT_EQ(namenVon(Filtern(s, 25, Klassencode(QStringLiteral("Pfahlplatz")), false)),
            (QStringList{QStringLiteral("1:Müller")}));
  EXPECT_TRUE(Filtern(s, 3, QStringLiteral("X"), true).empty());
  // The filtered rows come back without the marks of their source rows.
  EXPECT_TRUE(Filtern(s, 3, QStringLiteral("M"), true)[0].rot.isEmpty());
}

TEST(AbrechnungMelvo, ProduktprobeUndZweitgitter) {
  // The operands are echoed as typed, so an empty second one leaves two spaces before the equals
  // sign. A number followed by letters, such as "1a", is not accepted in part.
  const struct {
    const char *a, *b, *text;
  } faelle[] = {{"12", "3,5", "12 3,5 = 42"}, {"7", "", "7  = keine Zahl"}, {"1a", "2", "1a 2 = keine Zahl"},
                {"2,5", "2,5", "2,5 2,5 = 6,25"}};
  for (const auto& f : faelle)
    EXPECT_EQ(fees::Produktprobe(QString::fromUtf8(f.a), QString::fromUtf8(f.b)), QString::fromUtf8(f.text)) << f.a;
  const auto kopf = fees::Zweitgitterkopf();
  // The size must hold before the indexed access below. Entries stand in the order they are set
  // and carry their column, so position and column can differ.
  ASSERT_EQ(kopf.size(), 25u);
  EXPECT_EQ(kopf[6], std::make_pair(2, QStringLiteral("Anrede")));  // set seventh, in column 2
  EXPECT_EQ(kopf.back(), std::make_pair(25, QStringLiteral("BootsLänge")));
}

TEST(Tarifdateien, Melvo2UndAbre) {
  // The fresh directory is empty, so the first read meets a missing file; it is removed with its
  // contents when the test ends.
  QTemporaryDir d;
  QString m;
  // missing: empty items, no message
  EXPECT_EQ(Melvo2Lesen(d.path(), &m), QStringList(19, QString()));
  EXPECT_TRUE(m.isEmpty());
  QStringList items;
  // The blanks around each value and the comma inside it must survive writing and reading
  // unchanged.
  for (int i = 1; i <= 19; ++i) items << QStringLiteral(" %1,5 ").arg(i);
  items[11] = QString();
  ASSERT_TRUE(TarifdateiSchreiben(d.path(), QStringLiteral("melvo2.ini"), items, nullptr));
  EXPECT_EQ(Melvo2Lesen(d.path(), &m), items);
  QByteArray roh;
  ASSERT_TRUE(vb::DateiLesen(d.path() + QStringLiteral("/melvo2.ini"), &roh));
  // One line per item, the last one terminated too. The empty item is still written as a pair of
  // quotes, so later items keep their positions.
  EXPECT_EQ(roh.count("\r\n"), 19);
  EXPECT_TRUE(roh.contains("\r\n\"\"\r\n"));
  // short: a message naming the file, the rest empty
  ASSERT_TRUE(TarifdateiSchreiben(d.path(), QStringLiteral("melvo.ini"), {QStringLiteral("1")}, nullptr));
  // A file with one entry is still filled up to the full ten, so callers can index without
  // checking the length.
  const QStringList kurz = MelvoLesen(d.path(), &m);
  EXPECT_EQ(kurz.size(), 10);
  EXPECT_TRUE(m.contains(QStringLiteral("melvo.ini")));
  EXPECT_TRUE(AnfuehrungszeichenPruefen({{QStringLiteral("MwSt in %"), QStringLiteral("7\"")}})
                  ->contains(QStringLiteral("MwSt in %")));

  // abre.ini: missing gives defaults silently; item 8 is column 2
  m.clear();
  const QStringList vorgabe = AbreLesen(d.path(), &m);
  EXPECT_EQ(vorgabe.size(), 29);
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(AbreSpalte(7), 2);
  // Moving item 8 to column 2 pushes the item at index 2 on to column 3; from index 8 on, index
  // and column agree again.
  EXPECT_EQ(AbreSpalte(2), 3);
  EXPECT_EQ(AbreSpalte(8), 8);
  QList<int> breiten;
  for (int i = 0; i < 29; ++i) breiten << i * 10;
  ASSERT_TRUE(AbreSchreiben(d.path(), breiten, nullptr));
  // The file keeps item order: index 7 returns its own 70, without the column mapping applied.
  EXPECT_EQ(AbreLesen(d.path(), &m)[7], QStringLiteral("70"));
  // The second line is no number and most lines are absent. Even the readable 100 is dropped, and
  // all 29 widths fall back to 1000.
  vb::DateiSchreiben(d.path() + QStringLiteral("/abre.ini"), "100\r\nx\r\n");
  const QStringList kaputt = AbreLesen(d.path(), &m);
  EXPECT_TRUE(m.contains(QStringLiteral("abre.ini ist beschädigt")));
  EXPECT_EQ(kaputt, QStringList(29, QStringLiteral("1000")));  // a damaged file holds nothing to keep
}
