// The data side of the berth list: dimension filter, combined filter parameters, place types,
// value lists, leading numbers.
#include "berth/model/Liegeplatzsuche.h"
#include "plan/model/Nummernindex.h"

#include <gtest/gtest.h>

namespace {

using berth::Masszeile;
using berth::Massstufe;

// Decodes the literals as UTF-8, which operators such as "größer" need to match the model's texts.
QString S(const char* s) { return QString::fromUtf8(s); }

// berth number, width, length, draught
const std::vector<Masszeile> kMasse = {
    {S("1"), S("3,5"), S("8"), S("1,2")},   {S("2"), S("3"), S("10"), S("1,5")}, {S("3"), S(""), S("12"), S("2")},
    {S("4"), S("2,5"), S(""), S("")},       {S("5"), S("4"), S("10,5"), S("x")},
};

// Reduces rows to their berth numbers and keeps their order, so the comparisons below check both
// which rows remain and how they are sorted.
QStringList Nummern(const std::vector<Masszeile>& z) {
  QStringList l;
  for (const Masszeile& m : z) l << m[0];
  return l;
}

// The three stages are width, length and draught, and each one narrows the rows left by the one
// before. Values are compared as numbers: "3,50" finds the cell "3,5". Operators are
// case-sensitive, and an unknown one acts differently by stage: "Gleich" lets all rows through for
// the width but none for the length.
TEST(PlatzMassFilter, Stufen) {
  struct Fall {
    const char* name;
    std::array<Massstufe, 3> stufen;
    // The rows left after the width stage alone, then those left after all three stages.
    QStringList breite, ergebnis;
  };
  const QStringList alle = Nummern(kMasse);
  const Fall faelle[] = {
      {"alles leer: jede Zeile einmal", {}, alle, alle},
      {"3,50 gleich 3,5; leere Zelle fällt", {{{S("3,50"), S("gleich")}, {}, {}}}, {S("1")}, {S("1")}},
      {"kleiner/gleich 3", {{{S("3"), S("kleiner/gleich")}, {}, {}}}, {S("2"), S("4")}, {S("2"), S("4")}},
      {"kleiner 3", {{{S("3"), S("kleiner")}, {}, {}}}, {S("4")}, {S("4")}},
      {"Gleich in der Breite: alles durch", {{{S("3"), S("Gleich")}, {}, {}}}, alle, alle},
      {"Gleich in der Länge: nichts", {{{}, {S("10"), S("Gleich")}, {}}}, alle, {}},
      {"Länge ohne Operator: nicht geprüft", {{{}, {S("10"), S("")}, {}}}, alle, alle},
      {"leerer Breitenwert mit kleiner", {{{S(""), S("kleiner")}, {}, {}}}, alle, alle},
      {"Tiefgang gleich ohne Wert", {{{}, {S("10"), S("größer/gleich")}, {S(""), S("gleich")}}}, alle,
       {S("2"), S("3"), S("5")}},
      {"Wert keine Zahl: leeres Feld", {{{S("3a"), S("gleich")}, {}, {}}}, alle, alle},
      {"Zelle keine Zahl fällt", {{{}, {}, {S("1"), S("größer")}}}, alle, {S("1"), S("2"), S("3")}},
  };
  for (const Fall& f : faelle) {
    const berth::Massergebnis e = berth::PlatzMassFilter(kMasse, f.stufen);
    EXPECT_EQ(Nummern(e.breite), f.breite) << f.name;
    EXPECT_EQ(Nummern(e.ergebnis), f.ergebnis) << f.name;
    // The flag follows the width stage only. In the case "Gleich in der Länge" the final result is
    // empty, yet the flag must stay false because the width stage kept all rows.
    EXPECT_EQ(e.nichtsGefunden, f.breite.isEmpty()) << f.name;
  }
  EXPECT_TRUE(berth::PlatzMassFilter({}, {}).nichtsGefunden);
  // The value 12 occurs as a length but not as a width, so the width stage finds nothing. None of
  // the table cases reaches this state.
  EXPECT_TRUE(berth::PlatzMassFilter(kMasse, {{{S("12"), S("gleich")}, {}, {}}}).nichtsGefunden);
}

// The first two criteria are judged as a pair: one ticked gives -1 and 0, none ticked gives two
// empty texts, and both ticked gives two default values. In these cases the last four parameters
// equal criteria five to eight.
TEST(KombiParameter, AusDenHaken) {
  EXPECT_EQ(berth::KombiParameter(std::nullopt), QList<db::Value>(6, db::Value()));
  const QString j = S("-1"), n = S("0"), e;
  struct Fall {
    berth::Kriterien k;
    QList<db::Value> erwartet;
  };
  const Fall faelle[] = {
      {{n, n, n, n, e, e, e, e}, {db::Value(e), db::Value(e), db::Value(e), db::Value(e), db::Value(e), db::Value(e)}},
      {{j, n, n, j, j, e, e, j}, {db::Value(j), db::Value(n), db::Value(j), db::Value(e), db::Value(e), db::Value(j)}},
      {{n, j, j, n, e, j, j, e}, {db::Value(n), db::Value(j), db::Value(e), db::Value(j), db::Value(j), db::Value(e)}},
      {{j, j, e, e, e, e, e, e}, {db::Value(), db::Value(), db::Value(e), db::Value(e), db::Value(e), db::Value(e)}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(berth::KombiParameter(f.k), f.erwartet);
}

TEST(Wertelisten, MasseUndOperatoren) {
  const QStringList b = berth::BreitenListe(), l = berth::LaengenListe(), t = berth::TiefgangListe();
  // The sizes are asserted before the fixed positions are read, because a shorter list would be
  // indexed past its end.
  ASSERT_EQ(b.size(), 41);
  EXPECT_EQ(b[29], S("3,90"));
  ASSERT_EQ(l.size(), 102);
  EXPECT_EQ(l.first(), S("2,00"));
  // Lengths start in steps of 0,10: index 19 is 2,00 plus 1,90. The steps must widen later, since
  // 101 such steps would end at 12,10 and not at 20,50.
  EXPECT_EQ(l[19], S("3,90"));
  EXPECT_EQ(l[49], S("6,90"));
  EXPECT_EQ(l.last(), S("20,50"));
  ASSERT_EQ(t.size(), 11);
  EXPECT_EQ(t.first(), S("1,00"));
  EXPECT_EQ(t[1], S("1,20"));
  for (const QStringList* liste : {&b, &l, &t})
    for (const QString& x : *liste) {
      double v = 0;
      // Each offered text must be readable as a number. The filter treats a value it can't read as
      // an empty field, so a bad list entry would switch its stage off without notice.
      EXPECT_TRUE(berth::MassZahl(x, &v)) << x.toStdString();
    }
  EXPECT_EQ(berth::Operatoren(), (QStringList{S("größer"), S("kleiner"), S("gleich"), S("größer/gleich"), S("kleiner/gleich")}));
}

TEST(Platztyp, Tabelle) {
  const std::pair<const char*, const char*> faelle[] = {{"Wasserliegeplatz", "0"}, {"Trockenliegeplatz", "1"},
                                                        {"Pfahlplatz", "P"},       {"Pfahlplatz Seitensteg", "S"},
                                                        {"Kettenplatz", "K"},      {"Gästeliegeplatz", "G"}};
  for (auto [text, code] : faelle) {
    const auto t = berth::PlatztypZuText(S(text));
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(t->code, S(code));
    // Only code 1 counts as a dry berth; the other five place types must report false.
    EXPECT_EQ(t->trocken, S(code) == S("1"));
  }
  // The text has to match exactly, including its case, otherwise there is no place type.
  EXPECT_FALSE(berth::PlatztypZuText(S("wasserliegeplatz")));
  EXPECT_FALSE(berth::PlatztypZuText(QString()));
}

TEST(Nummernindex, FuehrendeZahlUndSystemlayer) {
  // Leading zeros don't matter for the number, which is why "00123" is found under 123 further
  // down.
  EXPECT_EQ(plan::FuehrendeZahl(S("00123")), plan::FuehrendeZahl(S("123")));
  EXPECT_EQ(plan::FuehrendeZahl(S("abc")), 0.0);
  map::Zeichnung z;
  map::Layer lp;
  lp.name = S("Liegeplatz");
  map::Layer tuer;
  tuer.name = S("TUER");
  const int32_t hLp = z.layerHinzufuegen(lp), hTuer = z.layerHinzufuegen(tuer);
  // Adds an object to the drawing and returns its handle, so the expectations can name the objects
  // they want back.
  auto neu = [&](int32_t layer, const char* id) {
    map::Objekt o;
    o.layer = layer;
    o.primaryId = S(id);
    return z.objektHinzufuegen(o);
  };
  const int32_t a = neu(hLp, "00123"), b = neu(hLp, " 123 "), c = neu(hLp, "123\t"), d = neu(hLp, "123");
  // Carries the same number on another layer and must not turn up among the berths.
  neu(hTuer, "123");
  neu(hLp, "");
  const plan::Nummernindex index(z);
  // The lookup by number finds all four spellings, in the order they were added.
  EXPECT_EQ(index.objekte(123), (std::vector<int32_t>{a, b, c, d}));
  // The lookup by text ignores surrounding blanks and tabs but not leading zeros, so "00123" is
  // left out here.
  EXPECT_EQ(index.objekteMitText(S("123")), (std::vector<int32_t>{b, c, d}));
  EXPECT_EQ(index.alle().size(), 4u);
}

}  // namespace
