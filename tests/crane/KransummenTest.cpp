// Totals of many crane bookings whose double sum is not exact, as each window shows them: the
// overview's turnover and month totals, the article evaluation, the monthly statement and the
// notes window's crane overview all show the sum to the cent.
#include "crane/Kranabrechnung.h"
#include "crane/Kranuebersicht.h"
#include "notes/Notizen.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "Kranhafen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using kran_test::T;

namespace {

struct Fall {
  const char* name;
  std::vector<std::pair<int, const char*>> betraege;  // so many bookings of this amount
  const char* summe;                                  // as the general number form shows it
};

// 2 x 4,95 + 58 x 12,30 sums to 723,299999999999 in doubles; 3,000 bookings of 164,15 and
// 164,24 to 492517,500000015.
const Fall kFaelle[] = {
    {"60 bookings", {{2, "4,95"}, {58, "12,3"}}, "723,3"},
    {"3000 bookings", {{750, "164,15"}, {750, "164,15"}, {750, "164,24"}, {750, "164,15"}}, "492517,5"},
};

class Kransummen : public kran_test::Kranhafen, public ::testing::WithParamInterface<Fall> {
 protected:
  const QString kunde = T("Werft Seeblick, Valmsee");
  db::Database gaeste() const { return db::Database::Open(hafen.dirs.daten + T("/gaeste.mdb")); }
  // Every booking in May 2010 for the customer, "Kran" once at the amount in both currencies
  // (line and total), in one transaction.
  static QDateTime tag(int n) { return QDateTime(QDate(2010, 5, 1 + n % 28), QTime(10, 0)); }
  void buchen(const Fall& f) const {
    const db::Database g = gaeste();
    db::Transaktion t(g);
    int n = 0;
    for (const auto& [anzahl, betrag] : f.betraege)
      for (int i = 0; i < anzahl; ++i, ++n)
        g.Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer, Werft, Artikel1, Menge1, CHGPreis1, CHTPreis1, "
                    "EUGPreis1, EUTPreis1, CHGesPreis, EUGesPreis, Datum, Zeit) VALUES ('Muster', 'ZH 1', ?, 'Kran', "
                    "'1', ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {db::Value(kunde), db::Value(T(betrag)), db::Value(T(betrag)), db::Value(T(betrag)),
                   db::Value(T(betrag)), db::Value(T(betrag)), db::Value(T(betrag)), db::Value(tag(n).date()),
                   db::Value(tag(n))});
    t.commit();
  }
};

}  // namespace

TEST_P(Kransummen, JedesFensterZeigtDieSummeAufDenRappen) {
  const Fall& f = GetParam();
  buchen(f);
  const QString summe = T(f.summe);

  // the overview: turnover of the whole list, then the month of May 2010
  auto* w = crane::Kranuebersicht::Vorholen();
  EXPECT_EQ(w->Text4->text(), summe + T(",-"));
  EXPECT_EQ(w->Text5->text(), summe + T(",-"));
  // a tab's year and month boxes set to May 2010, as the user picks them
  auto mai = [&](int tab, QComboBox* jahr, QComboBox* monat) {
    w->TabStrip1->setCurrentIndex(tab);
    jahr->setEditText(T("2010"));
    monat->setCurrentIndex(4);
    Q_EMIT monat->activated(4);
  };
  mai(1, w->Combo1, w->Combo2);
  EXPECT_EQ(w->Text1->text(), summe + T(",-"));
  EXPECT_EQ(w->Text2->text(), summe + T(",-"));
  // the article evaluation of that month: the bookings carry EUR totals, so "Kran" sums in EUR
  mai(2, w->Combo3, w->Combo4);
  ASSERT_GE(w->GridA1->Rows(), 2);
  EXPECT_EQ(w->GridA1->TextMatrix(1, 0), T("Kran"));
  EXPECT_EQ(w->GridA1->TextMatrix(1, 3), summe);
  crane::Kranuebersicht::Entladen();

  // the monthly statement of the customer
  core::P().dienste.aufrufen(core::einstieg::Kranabrechnung);
  crane::Kranabrechnung* a = crane::Kranabrechnung::Instanz();
  a->Combo1->setCurrentIndex(0);
  Q_EMIT a->Combo1->activated(0);
  a->Combo3->setEditText(T("2010"));
  a->Combo2->setCurrentIndex(4);
  Q_EMIT a->Combo2->activated(4);
  const int letzte = a->Grid1->Rows() - 1;
  EXPECT_EQ(a->Grid1->TextMatrix(letzte, 14), T("Gesamt(CHF):"));
  EXPECT_EQ(a->Grid1->TextMatrix(letzte, 15), summe);
  crane::Kranabrechnung::Entladen();

  // the notes window's crane overview, under "Gesamt(EUR):" in both lists
  core::P().dienste.aufrufen(core::einstieg::Notizen);
  notes::Notizen* n = notes::Notizen::Instanz();
  n->Command29->click();
  const int d = n->grid101->Rows() - 1, u = n->grid102->Rows() - 1;
  EXPECT_EQ(n->grid101->TextMatrix(d, 14), T("Gesamt(EUR):"));
  EXPECT_EQ(n->grid101->TextMatrix(d, 15), summe);
  EXPECT_EQ(n->grid102->TextMatrix(u, 3), T("Gesamt(EUR):"));
  EXPECT_EQ(n->grid102->TextMatrix(u, 4), summe);
  notes::Notizen::Entladen();
  EXPECT_TRUE(antworten.texts().isEmpty()) << antworten.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Summen, Kransummen, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.index == 0 ? "Sechzig" : "Dreitausend"; });
