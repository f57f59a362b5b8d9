// The yearly fee by the Tolm tariff ("Berechnen") and the fee settings it reads.
#include "berth/model/Gebuehren.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using berth::GebuehrenBerechnen;
using berth::GebuehrenEingabe;

namespace {

// Settings with the fee codes 71 to 79: flat prices 40 and 45,50, prices per square metre
// 10 (rows 3 to 9), minimum 150 for sail boats and 150 for motor boats, dry berths 75 %.
QStringList Tarif() {
  // The list holds 30 texts, and its order is the contract: entries 1 and 2 are the flat prices, 3
  // to 9 the area prices, 10 to 12 the two minimums and the percentage, 13 to 21 the codes and 22
  // to 30 the row names. Code 75 therefore stands at entry 17 and belongs to the price at entry 5.
  // An extra or missing entry near the front would shift every later one.
  QStringList t = {QStringLiteral("40"), QStringLiteral("45,50")};
  for (int r = 3; r <= 9; ++r) t << QStringLiteral("10");
  t << QStringLiteral("150") << QStringLiteral("150") << QStringLiteral("75");
  for (int k = 71; k <= 79; ++k) t << QString::number(k);
  for (int r = 1; r <= 9; ++r) t << QStringLiteral("Zeile %1").arg(r);
  return t;
}

// The entry number counts from 1, as the messages about gebuehren.def do, so 11 changes index 10.
// It must lie between 1 and the list size. The list is taken by value, so each case alters its own
// copy and the other cases keep the plain tariff.
QStringList Mit(QStringList t, int eintrag, const QString& wert) {
  t[eintrag - 1] = wert;
  return t;
}

// The surcharge multiplies the fee by 2: 200 becomes 400, and the flat price 45,50 becomes 91.
const QString kNichtTolm = QStringLiteral("+100% Nicht - Tolmer Aufschlag");
// The surcharge multiplies the fee by 2.5: 200 becomes 500, and the flat price 40 becomes 100.
const QString kAusland = QStringLiteral("+150% Ausländeraufschlag");

// One row of the table: the input, the tariff it is charged by and the complete expected result.
struct Fall {
  const char* name;
  GebuehrenEingabe e;
  QStringList tarif;
  // All messages in the order they are reported. A missed minimum or a flat price notice comes
  // before the surcharge text.
  QStringList meldungen;
  // Expected tariff number. Without a value the calculation must leave the box alone, which is a
  // different result from writing an empty text into it.
  std::optional<QString> text22;
  // Expected fee text. It can stay without a value while text22 has one: code 80 belongs to no
  // row, so it yields the number 10 and no fee.
  std::optional<QString> text18;
};

}  // namespace

TEST(Gebuehren, BerechnenNachTarif) {
  // Builds the input from nationality, place, fee code, width and length, in that order. All five
  // are strings, so the compiler can't notice swapped arguments. A berth counts as being in the
  // water unless the last argument says otherwise.
  const auto E = [](const char* nat, const char* ort, const char* code, const char* b, const char* l,
                    bool trocken = false) {
    return GebuehrenEingabe{QString::fromUtf8(nat), QString::fromUtf8(ort), QString::fromUtf8(code),
                            QString::fromUtf8(b),   QString::fromUtf8(l),   trocken};
  };
  const QString keineNation = QStringLiteral("keine Berechnung Möglich! ...keine Nationalität angegeben");
  // Only the start of the message. The cases append the fee before it was raised: for 2 by 5
  // metres at 10 that is 100, although the final fee is based on the minimum of 150.
  const QString segel = QStringLiteral("Mindestgebühr für Selegelboote mit €");
  const QString motor = QStringLiteral("Mindestgebühr für Motorboote mit €");
  const QString nichts = QString();
  // The amounts fix the order of the steps. Width 2,5 by length 8 at price 10 gives 200; abroad
  // that is 500, and 75 % of it for a dry berth is 375. The minimum is applied before the
  // surcharge: with a minimum of 250 the fee of 200 is first raised to 250 and then multiplied by
  // 2.5 to 625. If no surcharge follows, the price or minimum keeps its text from the settings, as
  // in 45,50 or 250,00.
  const Fall faelle[] = {
      // inputs, in their order; only the empty text is missing
      {"alles leer", E("", "", "", "", ""), Tarif(), {keineNation}, {}, {}},
      {"kein Ort", E("A", "", "75", "2,5", "8"), Tarif(),
       {QStringLiteral("keine Berechnung Möglich! ...kein Ort angegeben")}, {}, {}},
      {"keine Kennzahl", E("A", "Tolm", "", "2,5", "8"), Tarif(),
       {QStringLiteral("keine Berechnung Möglich! ...keine Geb. Kennzahl")}, {}, {}},
      {"Zeile 1 ohne Breite", E("A", "Tolm", "71", "", "8"), Tarif(), {QStringLiteral("keine BootsBreite angegeben!")},
       {}, {}},
      {"keine Länge", E("A", "Tolm", "75", "2,5", ""), Tarif(), {QStringLiteral("keine BootsLänge angegeben!")}, {}, {}},
      {"Blanks sind kein leerer Text", E(" ", " ", "80", "2", "3"), Tarif(), {}, QStringLiteral("10"), {}},
      // rows 3 to 9 by area
      {"Zeile 5, Tolm", E("A", "Tolm", "75", "2,5", "8"), Tarif(), {}, QStringLiteral("5"), QStringLiteral("200")},
      {"Zeile 5, anderer Ort", E("A", "Bern", "75", "2,5", "8"), Tarif(), {kNichtTolm}, QStringLiteral("5"),
       QStringLiteral("400")},
      {"Zeile 5, Ausland", E("D", "Tolm", "75", "2,5", "8"), Tarif(), {kAusland}, QStringLiteral("5"),
       QStringLiteral("500")},
      {"Zeile 5, Ausland, trocken 75 %", E("D", "Tolm", "75", "2,5", "8", true), Tarif(), {kAusland},
       QStringLiteral("5"), QStringLiteral("375")},
      {"Zeile 7, Tolm, trocken", E("A", "Tolm", "77", "2,5", "8", true), Tarif(), {}, QStringLiteral("7"),
       QStringLiteral("150")},
      {"kleines a ist Ausland", E("a", "Tolm", "75", "2,5", "8"), Tarif(), {kAusland}, QStringLiteral("5"),
       QStringLiteral("500")},
      {"CH ist Ausland", E("CH", "Tolm", "75", "2,5", "8"), Tarif(), {kAusland}, QStringLiteral("5"),
       QStringLiteral("500")},
      {"tolm klein", E("A", "tolm", "75", "2,5", "8"), Tarif(), {kNichtTolm}, QStringLiteral("5"),
       QStringLiteral("400")},
      {"Tolm mit Blank", E("A", "Tolm ", "75", "2,5", "8"), Tarif(), {kNichtTolm}, QStringLiteral("5"),
       QStringLiteral("400")},
      {"Hafen", E("A", "Hafen", "73", "2", "5"), Tarif(), {segel + QStringLiteral("100 nicht erreicht!"), kNichtTolm},
       QStringLiteral("3"), QStringLiteral("300")},
      // the minimum against the fee as a whole number, halves to even; the fee text kept
      {"149,6 über dem Minimum", E("A", "Tolm", "73", "1", "14,96"), Tarif(), {}, QStringLiteral("3"),
       QStringLiteral("149,6")},
      {"149,4 unter dem Minimum", E("A", "Tolm", "73", "1", "14,94"), Tarif(),
       {segel + QStringLiteral("149,4 nicht erreicht!")}, QStringLiteral("3"), QStringLiteral("150")},
      {"150,5 gegen 151", E("A", "Tolm", "76", "1", "15,05"), Mit(Tarif(), 11, QStringLiteral("151")),
       {motor + QStringLiteral("150,5 nicht erreicht!")}, QStringLiteral("6"), QStringLiteral("151")},
      {"151,5 gegen 152", E("A", "Tolm", "76", "1", "15,15"), Mit(Tarif(), 11, QStringLiteral("152")), {},
       QStringLiteral("6"), QStringLiteral("151,5")},
      {"Minimum als Text übernommen", E("A", "Tolm", "73", "2,5", "8"), Mit(Tarif(), 10, QStringLiteral("250,00")),
       {segel + QStringLiteral("200 nicht erreicht!")}, QStringLiteral("3"), QStringLiteral("250,00")},
      {"Minimum und Ausland", E("D", "Tolm", "73", "2,5", "8"), Mit(Tarif(), 10, QStringLiteral("250")),
       {segel + QStringLiteral("200 nicht erreicht!"), kAusland}, QStringLiteral("3"), QStringLiteral("625")},
      // flat rows 1 and 2
      {"Zeile 1, Ausland", E("CH", "Tolm", "71", "2", "3"), Tarif(),
       {QStringLiteral("Pauschalpreis für Ruderboote ohne Motor"), kAusland}, QStringLiteral("1"),
       QStringLiteral("100")},
      {"Zeile 2, Tolm", E("A", "Tolm", "72", "2", "3"), Tarif(), {QStringLiteral("Pauschalpreis für Ruderboote mit Motor")},
       QStringLiteral("2"), QStringLiteral("45,50")},
      {"Zeile 2, Ausland", E("D", "Tolm", "72", "2", "3"), Tarif(),
       {QStringLiteral("Pauschalpreis für Ruderboote mit Motor"), kAusland}, QStringLiteral("2"),
       QStringLiteral("113,75")},
      {"Zeile 2, anderer Ort", E("A", "Bern", "72", "2", "3"), Tarif(),
       {QStringLiteral("Pauschalpreis für Ruderboote mit Motor"), kNichtTolm}, QStringLiteral("2"), QStringLiteral("91")},
      // a fee code of no row: only the tariff number
      {"Kennzahl 80", E("A", "Tolm", "80", "2", "3"), Tarif(), {}, QStringLiteral("10"), {}},
      {"Kennzahl mit Blank", E("A", "Tolm", "75 ", "2", "3"), Tarif(), {}, QStringLiteral("5"), {}},
      // incomplete settings and texts that are no number: one message, no box changes
      {"gebuehren.def fehlt", E("A", "Tolm", "75", "2,5", "8"), {},
       {QStringLiteral("Die Gebühreneinstellungen (gebuehren.def) fehlen oder sind unvollständig.")}, {}, {}},
      {"gebuehren.def zu kurz", E("A", "Tolm", "75", "2,5", "8"), Tarif().mid(0, 21),
       {QStringLiteral("Die Gebühreneinstellungen (gebuehren.def) fehlen oder sind unvollständig.")}, {}, {}},
      {"Breite keine Zahl", E("A", "Tolm", "75", "breit", "8"), Tarif(),
       {QStringLiteral("keine Berechnung Möglich! ...die Bootsbreite \"breit\" ist keine Zahl")}, {}, {}},
      {"Länge keine Zahl", E("A", "Tolm", "75", "2", "8 m"), Tarif(),
       {QStringLiteral("keine Berechnung Möglich! ...die Bootslänge \"8 m\" ist keine Zahl")}, {}, {}},
      {"Kennzahl keine Zahl", E("A", "Tolm", "X", "2", "8"), Tarif(),
       {QStringLiteral("keine Berechnung Möglich! ...die Geb. Kennzahl \"X\" ist keine Zahl")}, {}, {}},
      {"Preis keine Zahl", E("A", "Tolm", "75", "2", "8"), Mit(Tarif(), 5, QStringLiteral("zehn")),
       {QStringLiteral("keine Berechnung Möglich! ...Eintrag 5 der Gebühreneinstellungen (gebuehren.def) \"zehn\" ist "
                       "keine Zahl")},
       {}, {}},
      {"Minimum keine Zahl", E("A", "Tolm", "78", "2", "8"), Mit(Tarif(), 11, nichts),
       {QStringLiteral("keine Berechnung Möglich! ...Eintrag 11 der Gebühreneinstellungen (gebuehren.def) \"\" ist "
                       "keine Zahl")},
       {}, {}},
      {"Prozent keine Zahl nur auf dem Trockenplatz", E("A", "Tolm", "75", "2,5", "8", true),
       Mit(Tarif(), 12, QStringLiteral("x")),
       {QStringLiteral("keine Berechnung Möglich! ...Eintrag 12 der Gebühreneinstellungen (gebuehren.def) \"x\" ist "
                       "keine Zahl")},
       {}, {}},
      {"Prozent unbenutzt im Wasser", E("A", "Tolm", "75", "2,5", "8"), Mit(Tarif(), 12, QStringLiteral("x")), {},
       QStringLiteral("5"), QStringLiteral("200")},
  };
  for (const Fall& f : faelle) {
    // Puts the case name into each failure message, since all cases share the same expectations
    // below.
    SCOPED_TRACE(f.name);
    const berth::GebuehrenErgebnis r = GebuehrenBerechnen(f.e, f.tarif);
    // The lists are compared entry by entry, so a wrong order or an additional message fails as
    // well as a wrong text.
    EXPECT_EQ(r.meldungen, f.meldungen);
    EXPECT_EQ(r.Text22, f.text22);
    EXPECT_EQ(r.Text18, f.text18);
  }
}

// The tariff number is the fee code minus 70, worked out as a number and not looked up in the
// settings.
TEST(Gebuehren, TarifNummerDerKennzahl) {
  EXPECT_EQ(berth::TarifNummer(QStringLiteral("73")), QStringLiteral("3"));
  // The result is not limited to the nine tariff rows.
  EXPECT_EQ(berth::TarifNummer(QStringLiteral("80")), QStringLiteral("10"));
  // Fractions survive and are written with a decimal comma.
  EXPECT_EQ(berth::TarifNummer(QStringLiteral("70,5")), QStringLiteral("0,5"));
  // A code that is no number gives no value, so callers have to check the result before using it.
  EXPECT_EQ(berth::TarifNummer(QStringLiteral("K1")), std::nullopt);
}

// Reads the settings back from a real file in three states: too long, too short and absent.
TEST(Gebuehren, LesenDreissigEintraege) {
  QTemporaryDir dir;
  QStringList lang = Tarif();
  // Entry 31 has to be dropped silently on reading: the result equals the plain tariff and no
  // error is set.
  lang << QStringLiteral("zu viel");
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(dir.filePath(QStringLiteral("GEBUEHREN.DEF")), lang));
  QString fehler;
  const QStringList t = berth::GebuehrenLesen(dir.path(), &fehler);
  EXPECT_EQ(t, Tarif());
  EXPECT_TRUE(fehler.isEmpty());

  // Replaces the long file in the same directory, so the next read sees only 12 entries.
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(dir.filePath(QStringLiteral("GEBUEHREN.DEF")), Tarif().mid(0, 12)));
  // A short file still returns what it contains. The error text is what tells the caller that
  // entries are missing, and GebuehrenBerechnen answers such a list with its own message.
  EXPECT_EQ(berth::GebuehrenLesen(dir.path(), &fehler), Tarif().mid(0, 12));
  // The message has to name the file, but the case of the name is left open because the file is
  // written here in capitals.
  EXPECT_TRUE(fehler.contains(QStringLiteral("gebuehren.def"), Qt::CaseInsensitive)) << fehler.toStdString();

  QTemporaryDir leer;
  // The text still holds the message from the short file. Without clearing it, the last check
  // would pass even if the missing file set no error.
  fehler.clear();
  EXPECT_TRUE(berth::GebuehrenLesen(leer.path(), &fehler).isEmpty());
  EXPECT_FALSE(fehler.isEmpty());
}
