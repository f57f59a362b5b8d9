// Residents in every fee and invoice rule: the berth table holds them as "Einheimische" (the
// data sheet) and as "Einheimischer" (an assignment from the waiting list); both pay the
// residents' fees, every other category (also one differing in case or by a blank) the
// non-residents'. One table of categories against each rule that tests the category.
#include "berth/model/Gebuehren.h"
#include "fees/model/Jahresexport.h"
#include "fees/model/Melvotarif.h"
#include "fees/model/Valmseetarif.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Journalfilter.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Kategorie {
  const char* text;
  bool einheimisch;
};
const Kategorie kKategorien[] = {
    {"Einheimische", true}, {"Einheimischer", true},  {"Auswärtige", false},    {"Auswärtiger", false},
    {"", false},            {"einheimischer", false}, {"Einheimische ", false}, {"Einkäufer", false},
};

// A billed water berth of 2 m × 5 m in "Nerrau" at 10 per m²: rent 100.
fees::ValmseeVorgaben Vorgaben() {
  fees::ValmseeVorgaben v;
  v.preisNerrau = 10;
  for (int i = 8; i < 14; ++i) v.text[static_cast<size_t>(i)] = u"K%1"_s.arg(i);
  return v;
}
fees::ValmseePlatz Platz(const QString& status) {
  fees::ValmseePlatz p;
  p.id = 7;
  p.BereichID = u"1"_s;
  p.PlatzNr = u"12"_s;
  p.PlatzBreite = u"2"_s;
  p.PlatzLaenge = u"5"_s;
  p.PlatzArt = u"0"_s;
  p.Steg = u"Steg 20"_s;
  p.Status = status;
  p.Verrechnen = u"-1"_s;
  return p;
}
const QHash<QString, QString> kHafen{{u"1"_s, u"Nerrau"_s}};

// The rent price of the single invoice's export file (record 00004), for a water berth in
// "Nerrau" with the base price 10.
QString EinzelrechnungMietpreis(const QString& status) {
  testing_support::TestVerzeichnisse v;
  const QString ordner = v.daten + u"/export"_s;
  QDir().mkpath(ordner);
  EXPECT_TRUE(vb::Einstellungsdatei::SchreibenTexte(v.daten + u"/GebQ.ini"_s, QStringList(12, u"10"_s)));
  EXPECT_TRUE(journal::KontenSchreiben(v.daten, QStringList(10, u"1000"_s), nullptr));
  EXPECT_TRUE(journal::ExportVerweiseSchreiben(v.daten, {u".txt"_s, ordner}, nullptr));
  const journal::Datenblattwerte w{{u"Text2"_s, u"Nerrau"_s}, {u"Text12"_s, u"12"_s},   {u"Combo9"_s, u"2"_s},
                                   {u"Combo10"_s, u"5"_s},    {u"Text90"_s, u"0"_s},   {u"Combo16"_s, status},
                                   {u"Text32"_s, u"Muster"_s}, {u"sPlatzArt"_s, u"0"_s}};
  const auto r = journal::EinzelrechnungErstellen(v.daten, w, QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
  EXPECT_TRUE(r.ok()) << r.fehler.toStdString();
  QFile f(r.datei);
  if (!f.open(QIODevice::ReadOnly)) return u"<keine Datei>"_s;
  for (const QByteArray& zeile : f.readAll().split('\n'))
    if (zeile.startsWith("000001;00004;FP;")) return QString::fromLatin1(zeile.split(';').value(16));
  return u"<kein Mietsatz>"_s;
}

}  // namespace

TEST(Einheimische, BeideFormenZahlenInJederGebuehrenregelAlsEinheimische) {
  for (const Kategorie& k : kKategorien) {
    const QString status = QString::fromUtf8(k.text);
    SCOPED_TRACE(k.text);
    EXPECT_EQ(berth::IstEinheimisch(status), k.einheimisch);

    // the Valmsee yearly list: 20 % surcharge on the rent for non-residents
    const fees::ValmseeListe liste = fees::ValmseeBerechnen(Vorgaben(), {Platz(status)}, kHafen);
    ASSERT_EQ(liste.zeilen.size(), 1u);
    EXPECT_EQ(liste.zeilen[0][fees::valm::Zuschlag], k.einheimisch ? u"0,00"_s : u"20,00"_s);

    // the yearly export: the rent price × 1.2 for non-residents
    fees::JahresexportPlatz jp;
    jp.id = 7;
    jp.BereichID = u"1"_s;
    jp.PlatzNr = u"12"_s;
    jp.Verrechnen = u"-1"_s;
    const std::vector<fees::JahresexportBerth> export_ =
        fees::JahresexportVorbereiten(Vorgaben(), {jp}, kHafen, {{7, liste.zeilen[0]}}, QDate(2026, 5, 4));
    ASSERT_EQ(export_.size(), 1u);
    EXPECT_EQ(export_[0].arbeitszeile.value(9), k.einheimisch ? u"10,0000"_s : u"12,0000"_s);

    // the single invoice of the data sheet
    EXPECT_EQ(EinzelrechnungMietpreis(status), k.einheimisch ? u"10.0000"_s : u"12.0000"_s);

    // the journal's recomputed rent of a billed entry (position 1 stored as "0")
    QStringList z(journal::jsp::VRSGExport + 1);
    z[journal::jsp::Betrag(1)] = u"0"_s;
    z[journal::jsp::PFlaeche] = u"10"_s;
    z[journal::jsp::Menge(1)] = u"1"_s;
    z[journal::jsp::Einzelpreis(1)] = u"10"_s;
    z[journal::jsp::Status] = status;
    z[journal::jsp::Res4] = u"Verechnen"_s;
    std::array<double, 10> summen{};
    journal::BetraegeNeuRechnen(z, summen);
    EXPECT_EQ(z[journal::jsp::Betrag(1)], k.einheimisch ? u"100,00"_s : u"120,00"_s);

    // the Melvo tariff: the residents' factor 1; the other texts here have a factor of their
    // own ("Auswärtiger", "Einkäufer": 2) or none
    const std::optional<double> faktor = fees::Kategoriefaktor(status);
    EXPECT_EQ(faktor == 1.0, k.einheimisch);
  }
}
