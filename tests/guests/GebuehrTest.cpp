// The guest fee and the date rules of the rental on plain values.
#include "guests/model/Gastgebuehr.h"

#include <gtest/gtest.h>

using namespace guests;

TEST(Gastgebuehr, SaisonNachDemJahrVonHeute) {
  const QDate heute(2026, 6, 15);
  const struct {
    QDate ankunft;
    bool haupt;
  } faelle[] = {
      {{2026, 9, 30}, true}, {{2026, 10, 1}, false}, {{2026, 4, 30}, false}, {{2026, 5, 1}, true},
      {{2027, 7, 10}, false},  // next year's July counts as off-season: the bounds are this year's
  };
  for (const auto& f : faelle) EXPECT_EQ(IstHauptsaison(f.ankunft, heute), f.haupt) << f.ankunft.toString().toStdString();
}

TEST(Gastgebuehr, ZuschlaegeEinmalProAufenthalt) {
  const Gastsaetze s{20, 10, 30, 5};
  const struct {
    bool haupt, ueber8;
    int naechte, meter;
    const char* gesamt;
  } faelle[] = {
      {false, true, 3, 0, "70,00"},   // 20 x 3 + 10 once, not 90 and not 60
      {false, false, 3, 0, "60,00"},
      {true, true, 2, 2, "70,00"},    // 30 x 2 + 5 x 2 metres once; the 8 m tick plays no part
      {true, false, 0, 2, "10,00"},   // 0 nights: the surcharge alone
      {false, false, 1, 1, "25,00"},  // metres chosen in the main season still count
  };
  for (const auto& f : faelle)
    EXPECT_EQ(BetragText(Gastgebuehr(s, f.haupt, f.ueber8, f.naechte, f.meter)), QString::fromUtf8(f.gesamt))
        << f.naechte << " " << f.meter;
  // rounding half to even at two decimals
  EXPECT_EQ(BetragText(Gastgebuehr({0.125, 0, 0, 0}, false, false, 1, 0)), QStringLiteral("0,12"));
}

TEST(Gastgebuehr, EuroSatzUndGesamt) {
  const Eurosaetze e{12.5, 14, 20, 8};
  EXPECT_EQ(EuroSatz(e, false, false, false), 12.5);
  EXPECT_EQ(EuroSatz(e, true, false, false), 14);
  EXPECT_EQ(EuroSatz(e, true, true, false), 20);
  EXPECT_EQ(EuroSatz(e, true, true, true), 8);  // the last ticked wins
  EXPECT_EQ(ZahlText(12.5), QStringLiteral("12,5"));
  // the whole rate counts (12,5 is not cut to 12)
  EXPECT_DOUBLE_EQ(EuroGebuehr(3, 12.5), 37.5);
  EXPECT_DOUBLE_EQ(EuroGebuehr(3, 0.3333), 1.0);  // rounded to the cent
}

TEST(Gastgebuehr, EingabenPruefen) {
  EXPECT_EQ(ZahlAusText(QStringLiteral("12,50")), 12.5);
  EXPECT_EQ(ZahlAusText(QStringLiteral("12.5")), 12.5);
  EXPECT_FALSE(ZahlAusText(QStringLiteral("zwölf")));
  EXPECT_FALSE(ZahlAusText(QString()));
  EXPECT_EQ(GanzzahlAusText(QStringLiteral(" 3 ")), 3);
  EXPECT_FALSE(GanzzahlAusText(QStringLiteral("-1")));
  EXPECT_FALSE(GanzzahlAusText(QStringLiteral("2,5")));
  EXPECT_FALSE(GanzzahlAusText(QStringLiteral("x")));
}

TEST(Gastgebuehr, AbreiseUndNaechte) {
  const QDate an(2026, 12, 30);
  EXPECT_EQ(Abreise(an, 3), QDate(2027, 1, 2));
  EXPECT_EQ(NaechteBis(an, QDate(2027, 1, 2)), 3);
  EXPECT_EQ(NaechteBis(an, an), 0);
  EXPECT_EQ(NaechteBis(an, an.addDays(-2)), 0);
}
