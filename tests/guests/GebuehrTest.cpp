// The guest fee and the date rules of the rental on plain values.
#include "guests/model/Gastgebuehr.h"
#include "guests/model/Gastraten.h"

#include <QFile>
#include <QTemporaryDir>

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

// The rates come from GebQ.ini (items 8 to 11) and gebuehren2.ini (items 9, 10, 12 to 17),
// whatever the case of the file names; a missing file gives rates 0 and a message naming it,
// an item that is no number counts 0 and is named.
TEST(Gastgebuehr, RatenAusDenEinstellungsdateien) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList meldungen;
  Gastraten r = GastratenLesen(dir.path(), &meldungen);
  EXPECT_EQ(r.gast.hauptsaison, 0.0);
  ASSERT_EQ(meldungen.size(), 2);
  EXPECT_TRUE(meldungen.at(0).contains(QStringLiteral("GebQ.ini"))) << meldungen.at(0).toStdString();
  EXPECT_TRUE(meldungen.at(1).contains(QStringLiteral("gebuehren2.ini"))) << meldungen.at(1).toStdString();

  auto schreiben = [&](const QString& name, const QStringList& items) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& i : items) f.write((u'"' + i + QStringLiteral("\"\r\n")).toUtf8());
  };
  schreiben(QStringLiteral("GEBQ.INI"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("12,5"),
                                         QStringLiteral("20"), QStringLiteral("15.50"), QStringLiteral("x"), QStringLiteral("12")});
  QStringList g2;
  for (int k = 1; k <= 17; ++k) g2 << QString::number(k) + QStringLiteral(",5");
  schreiben(QStringLiteral("gebuehren2.ini"), g2);
  meldungen.clear();
  r = GastratenLesen(dir.path(), &meldungen);
  EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Eintrag 11 („x“) ist keine "
                                                  "Zahl. Der Satz zählt als 0.")
                                       .arg(dir.filePath(QStringLiteral("GEBQ.INI")))});
  EXPECT_EQ(r.gast.vorsaison, 12.5);
  EXPECT_EQ(r.gast.vorsaisonUeber8, 20.0);
  EXPECT_EQ(r.gast.hauptsaison, 15.5);
  EXPECT_EQ(r.gast.proMeter, 0.0);
  EXPECT_EQ(r.tagessatzCHF, 9.5);
  EXPECT_EQ(r.breiteCHF, 10.5);
  EXPECT_EQ(r.euro.tagessatz, 12.5);
  EXPECT_EQ(r.euro.breite, 13.5);
  EXPECT_EQ(r.laenge15CHF, 14.5);
  EXPECT_EQ(r.euro.laenge15, 15.5);
  EXPECT_EQ(r.gondelCHF, 16.5);
  EXPECT_EQ(r.euro.gondel, 17.5);

  // A short file is damaged and names itself; none of its items is taken, all count 0
  // (GebQ.ini's "x" is named again).
  schreiben(QStringLiteral("gebuehren2.ini"), g2.mid(0, 10));
  meldungen.clear();
  r = GastratenLesen(dir.path(), &meldungen);
  ASSERT_EQ(meldungen.size(), 2);
  EXPECT_TRUE(meldungen.at(1).contains(QStringLiteral("gebuehren2.ini ist beschädigt"))) << meldungen.at(1).toStdString();
  EXPECT_EQ(r.breiteCHF, 0.0);
  EXPECT_EQ(r.euro.gondel, 0.0);
}
