// The Tolm fees: the derived boxes of the fee settings, gebuehren.def, the yearly fee list.
#include "berth/model/Gebuehren.h"
#include "fees/model/Tolmtarif.h"
#include "platform/vb/Dateien.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fees;

namespace {

// Gives an optional that holds a value even for "", so an empty box and a missing one stay
// different. Platz turns a nullptr into a missing value before it gets here.
std::optional<QString> S(const char* t) { return QString::fromUtf8(t); }

// Items: 350 flat for row 1, 12 per m² for row 3, minimum 300 for sail boats, 75 % lawn,
// codes 71 to 79.
QStringList Tarif() {
  // The list has 30 entries in a fixed order: the prices of rows 1 to 9 at index 0 to 8, the two
  // minimums and the lawn percentage at 9 to 11, the codes at 12 to 20 and the row names at 21 to
  // 29. The code of row r is thus at index 11 + r; tests that overwrite single entries rely on
  // this.
  QStringList t = {QStringLiteral("350"), QStringLiteral("400")};
  for (int r = 3; r <= 9; ++r) t << QStringLiteral("12");
  t << QStringLiteral("300") << QStringLiteral("500") << QStringLiteral("75");
  for (int k = 71; k <= 79; ++k) t << QString::number(k);
  for (int r = 1; r <= 9; ++r) t << QStringLiteral("Zeile %1").arg(r);
  return t;
}

// Passing nullptr leaves a field missing, while "" stores an empty text; the two lead to different
// results in the lists below. Belegung is set to a name so that the berth counts as taken, and a
// test that wants a free one overwrites it.
TolmPlatz Platz(const char* nr, const char* code, const char* laenge, const char* breite, const char* ort,
                const char* nat, const char* art = "0") {
  TolmPlatz p;
  p.PlatzNr = S(nr);
  p.GebuehrenKennzahl = code ? S(code) : std::nullopt;
  p.BootsLaenge = laenge ? S(laenge) : std::nullopt;
  p.BootsBreite = breite ? S(breite) : std::nullopt;
  p.POrt = ort ? S(ort) : std::nullopt;
  p.PNation = nat ? S(nat) : std::nullopt;
  p.PlatzArt = art ? S(art) : std::nullopt;
  p.Belegung = S("Muster");
  return p;
}

}  // namespace

// The euro amount is the schilling amount divided by 13,7603, rounded to three places: 1000 gives
// 72,673. The surcharges are 2 and 2,5 times each amount, taken from the rounded euro value:
// 72,673 x 2,5 = 181,6825.
TEST(Kostenangaben, AtsPruefenUndAufschlaege) {
  struct Fall {
    const char* ats;
    // No value means the typed text stays as it is. A value replaces it, either completed (","
    // becomes "0,") or emptied when the input is no number.
    std::optional<QString> neu;
    const char* euro;
    bool meldung;
    std::array<const char*, 4> aufschlag;
  };
  const Fall faelle[] = {
      {"1000", std::nullopt, "72,673", false, {"2000", "145,346", "2500", "181,6825"}},
      {"13,7603", std::nullopt, "1", false, {"27,5206", "2", "34,40075", "2,5"}},
      {"1", std::nullopt, "0,073", false, {"2", "0,146", "2,5", "0,1825"}},
      {"0", std::nullopt, "0", false, {"0", "0", "0", "0"}},
      {",", QStringLiteral("0,"), "0", false, {"0", "0", "0", "0"}},
      {"12a", QString(), "", true, {"", "", "", ""}},
      {"", std::nullopt, "", false, {"", "", "", ""}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ats);
    const AtsPruefung p = AtsPruefen(QString::fromUtf8(f.ats));
    EXPECT_EQ(p.ats, f.neu);
    EXPECT_EQ(p.euro, QString::fromUtf8(f.euro));
    EXPECT_EQ(p.meldung, f.meldung);
    // The surcharges get the corrected text where there is one. "12a" is handed on as an empty
    // text and gives four empty amounts instead of four zeros.
    const std::array<QString, 4> a = Aufschlaege(p.ats.value_or(QString::fromUtf8(f.ats)), p.euro);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], QString::fromUtf8(f.aufschlag[i])) << i;
  }
  EXPECT_EQ(Zeilenbeschriftung(QStringLiteral("71"), QStringLiteral("Ruderboot ohne Motor:")),
            QStringLiteral("(71) Ruderboot ohne Motor:"));
}

TEST(Kostenangaben, GebuehrenDefRundgang) {
  QTemporaryDir d;
  QStringList items = Tarif();
  // The decimal comma must survive the file, which works because each entry stands in quotes.
  items[0] = QStringLiteral("12,5");
  items[29] = QString();  // an empty box is stored as "0"
  ASSERT_TRUE(berth::GebuehrenSchreiben(d.path(), items));
  QByteArray roh;
  ASSERT_TRUE(vb::DateiLesen(d.path() + QStringLiteral("/gebuehren.def"), &roh));
  // One line for each of the 30 entries, the last one ended by a line break too.
  EXPECT_EQ(roh.count("\r\n"), 30);
  EXPECT_TRUE(roh.startsWith("\"12,5\"\r\n\"400\"\r\n"));
  EXPECT_TRUE(roh.endsWith("\"0\"\r\n"));
  QStringList zurueck = berth::GebuehrenLesen(d.path());
  ASSERT_EQ(zurueck.size(), 30);
  EXPECT_EQ(zurueck[0], QStringLiteral("12,5"));
  EXPECT_EQ(zurueck[29], QStringLiteral("0"));

  // a double quote is refused and the file stays as it was
  items[22] = QStringLiteral("Boot \"A\"");
  // Index 22 is the name of row 2. Since quotes mark the ends of an entry in the file, one inside
  // the text cannot be stored.
  QString fehler;
  EXPECT_FALSE(berth::GebuehrenSchreiben(d.path(), items, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
  // Compared byte for byte with the first file, so a refused write may not even have shortened it.
  QByteArray danach;
  ASSERT_TRUE(vb::DateiLesen(d.path() + QStringLiteral("/gebuehren.def"), &danach));
  EXPECT_EQ(danach, roh);
}

// Each case computes a list of one berth, so its result is in row 0 and one case cannot influence
// another.
TEST(Jahresgebuehren, FaelleDerListe) {
  struct Fall {
    const char* name;
    TolmPlatz p;
    const char* gebuehr;
    const char* bemerkung;
    const char* tarifbemerkung;
    const char* art;
  };
  // Row 3 costs 10 x 3 x 12 = 360, doubled to 720 for another town and times 2,5 to 900 for
  // another nation. Lawn takes 75 % of that: 900 becomes 675. An area of 8 x 2,5 gives 240 and is
  // raised to the minimum of 300, while 10 x 2,5 reaches exactly 300 and keeps the normal remark.
  // Town and nation are compared with their case, so "tolm" is another town and "a" another
  // nation.
  const Fall faelle[] = {
      {"Tolmer", Platz("1", "73", "10", "3", "Tolm", "A"), "360", "Tolmer - Einheimischentarif",
       "Tarif für Segeljollen", "W"},
      {"Minimum", Platz("2", "73", "8", "2,5", "Tolm", "A"), "300", "Tolmer - Einheimischentarif",
       "Mindestgebühr für Segelboote", "W"},
      {"gleich Minimum", Platz("3", "73", "10", "2,5", "Tolm", "A"), "300", "Tolmer - Einheimischentarif",
       "Tarif für Segeljollen", "W"},
      {"Nicht-Tolmer", Platz("4", "73", "10", "3", "Linz", "A"), "720", "inkl. 100% Nicht - Tolmer Aufschlag",
       "Tarif für Segeljollen", "W"},
      {"Ausländer", Platz("5", "73", "10", "3", "Tolm", "D"), "900", "inkl. 150% Ausländeraufschlag",
       "Tarif für Segeljollen", "W"},
      {"Wiese -1", Platz("6", "73", "10", "3", "Tolm", "A", "-1"), "270", "Tolmer - Einheimischentarif",
       "Tarif für Segeljollen - 25%", "T"},
      {"Wiese 1, Ausländer", Platz("7", "73", "10", "3", "Tolm", "D", "1"), "675", "inkl. 150% Ausländeraufschlag",
       "Tarif für Segeljollen - 25%", "T"},
      {"Art 2 ist Wasser", Platz("8", "71", "10", "3", "Tolm", "A", "2"), "350", "Tolmer - Einheimischentarif",
       "Pauschalpreis für Ruderboote ohne Motor", "W"},
      {"Art keine Zahl", Platz("9", "71", "10", "3", "Tolm", "A", "x"), "350", "Tolmer - Einheimischentarif",
       "Pauschalpreis für Ruderboote ohne Motor", "W"},
      {"Pauschale Wiese Nicht-Tolmer", Platz("10", "71", "1", "1", "tolm", "A", "-1"), "525",
       "inkl. 100% Nicht - Tolmer Aufschlag", "Pauschalpreis für Ruderboote ohne Motor - 25%", "T"},
      {"Pauschale Wiese Ausländer", Platz("11", "71", "1", "1", "Tolm", "a", "-1"), "656,25",
       "inkl. 150% Ausländeraufschlag", "Pauschalpreis für Ruderboote ohne Motor - 25%", "T"},
      {"Breite leer", Platz("12", "73", "10", "", "Tolm", "A"), "300", "Tolmer - Einheimischentarif",
       "Mindestgebühr für Segelboote", "W"},
      {"unbekannte Kennzahl", Platz("13", "99", "10", "3", "Tolm", "A"), "", "Tolmer - Einheimischentarif", "", "W"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TolmListe l = JahresgebuehrenBerechnen(Tarif(), {f.p});
    ASSERT_EQ(l.zeilen.size(), 1u);
    // Column 10 holds the fee, 11 the remark on the surcharge, 12 the remark on the tariff and 1
    // the kind of berth, T for lawn and W for water.
    EXPECT_EQ(l.zeilen[0][10], QString::fromUtf8(f.gebuehr));
    EXPECT_EQ(l.zeilen[0][11], QString::fromUtf8(f.bemerkung));
    EXPECT_EQ(l.zeilen[0][12], QString::fromUtf8(f.tarifbemerkung));
    EXPECT_EQ(l.zeilen[0][1], QString::fromUtf8(f.art));
    // An unknown code is no error either: the berth stays in the list with an empty fee.
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(u'\n').toStdString();
  }
}

TEST(Jahresgebuehren, FehlerzeilenSummenUndDoppelteKennzahlen) {
  // Everything is missing here, yet only the line about the free berth is expected, so that check
  // has to come before those for missing data.
  TolmPlatz frei = Platz("20", nullptr, nullptr, nullptr, nullptr, nullptr);
  frei.Belegung = QStringLiteral("P-Frei");
  TolmPlatz freiKlein = frei;
  freiKlein.Belegung = QStringLiteral("Frei");  // no free berth: its missing data are reported
  freiKlein.PlatzNr = std::nullopt;  // named by its drawing's number
  freiKlein.RNummer = QStringLiteral("100020");
  // Town and nation are given, so just width, length and code are reported, in this fixed order.
  const TolmPlatz dreiFehlend = Platz("21", nullptr, nullptr, nullptr, "Tolm", "A");
  const TolmPlatz keineZahl = Platz("22", "73", "zehn", "3", "Tolm", "A");
  const TolmPlatz gut = Platz("23", "73", "10", "3", "Tolm", "A");
  TolmPlatz steuer = Platz("24", "71", "1", "1", "Tolm", "A");
  steuer.AZuschlag = QStringLiteral("471");
  steuer.AbgNr = QStringLiteral("12");

  QStringList tarif = Tarif();
  // Index 13 is the code of row 2. Codes 73 now stand in rows 2 and 3, and no row is left with 72.
  tarif[14 - 1] = QStringLiteral("73");  // row 2 carries the code of row 3 as well
  const TolmListe l = JahresgebuehrenBerechnen(tarif, {frei, freiKlein, dreiFehlend, keineZahl, gut, steuer});
  // The lines follow the order of the berths. The two valid berths at the end add none.
  EXPECT_EQ(l.fehler, (QStringList{
                          QStringLiteral("PlatzNr.: 20 ist derzeit Frei ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: ohne Nummer mit der ID 100020 fehlt die BootsBreite  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: ohne Nummer mit der ID 100020 fehlt die BootsLänge  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: ohne Nummer mit der ID 100020 fehlt die Gebührenkennzahl  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: ohne Nummer mit der ID 100020 keine Ortsangabe  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: ohne Nummer mit der ID 100020 keine Nationalität angegeben  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: 21 fehlt die BootsBreite  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: 21 fehlt die BootsLänge  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: 21 fehlt die Gebührenkennzahl  ...nicht Berechnet!"),
                          QStringLiteral("PlatzNr.: 22 BootsLänge ist keine Zahl  ...nicht Berechnet!"),
                      }));
  // the later of two rows with one code shows; each total grows by its own fee
  EXPECT_EQ(l.zeilen[4][10], QStringLiteral("360"));
  EXPECT_EQ(l.zeilen[4][12], QStringLiteral("Tarif für Segeljollen"));
  // A berth that is not computed still keeps its row, with an empty fee, so the row index equals
  // the place in the input.
  EXPECT_EQ(l.zeilen[3][10], QString());
  EXPECT_EQ(l.zeilen[5][3], QStringLiteral("471/12"));
  // Berth 24 adds 350 to row 1. Berth 23 matches rows 2 and 3 and adds 400 and 360, though its own
  // row shows 360. The last entry is the total: 350 + 400 + 360 = 1110.
  EXPECT_EQ(l.summenTexte, (QStringList{QStringLiteral("350"), QStringLiteral("400"), QStringLiteral("360"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("1110")}));
  EXPECT_EQ(SummenBeschriftungen(tarif)[0], QStringLiteral("Kennzahl 71 Gesamt:"));
  EXPECT_EQ(SummenBeschriftungen(tarif)[9], QStringLiteral("Kennzahl 71 -  Gesamt:"));
}

TEST(Jahresgebuehren, TarifOhneZahlUndLeereTabelle) {
  QStringList tarif = Tarif();
  // One price that is no number stops the whole list, even though other rows could be computed.
  // The message counts entries from 1, so index 2 is "Eintrag 3".
  tarif[2] = QStringLiteral("zwölf");
  const TolmListe l = JahresgebuehrenBerechnen(tarif, {Platz("1", "73", "10", "3", "Tolm", "A")});
  EXPECT_TRUE(l.zeilen.empty());
  EXPECT_TRUE(l.meldung.contains(QStringLiteral("Eintrag 3"))) << l.meldung.toStdString();
  const TolmListe leer = JahresgebuehrenBerechnen(Tarif(), {});
  EXPECT_TRUE(leer.zeilen.empty());
  // With no berths the total reads "0" and is not left empty.
  EXPECT_EQ(leer.summenTexte.last(), QStringLiteral("0"));
}

// The list's sums are shown to the cent: 2 x 4,95 flat and 58 x 12,30 flat sum to
// 723,299999999999 in doubles.
TEST(Jahresgebuehren, SummenAufDenRappen) {
  QStringList tarif = Tarif();
  tarif[0] = QStringLiteral("4,95");
  tarif[1] = QStringLiteral("12,3");
  std::vector<TolmPlatz> plaetze;
  // Two berths fall on row 1 and 58 on row 2. Both rows are flat, so the boat's size plays no
  // part.
  for (int i = 0; i < 60; ++i) plaetze.push_back(Platz("1", i < 2 ? "71" : "72", "10", "3", "Tolm", "A"));
  const TolmListe l = JahresgebuehrenBerechnen(tarif, plaetze);
  ASSERT_EQ(l.summenTexte.size(), 10);
  // Rounding must not pad the text: the sum reads "9,9" and not "9,90".
  EXPECT_EQ(l.summenTexte[0], QStringLiteral("9,9"));
  EXPECT_EQ(l.summenTexte[1], QStringLiteral("713,4"));
  EXPECT_EQ(l.summenTexte[9], QStringLiteral("723,3"));
}
