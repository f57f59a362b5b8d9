// The tenant search of the berth sheet through Abfplatzsuchepächter.
#include "berth/model/Pachtersuche.h"
#include "support/Hafen.h"

#include <gtest/gtest.h>

using testing_support::Hafen;

TEST(Pachtersuche, NamensanfangOhneGrossKleinUndGebundenerText) {
  Hafen h(Hafen::Optionen{.hauptfenster = false});
  db::Database& dbm = h.zustand.dbMarina;
  // Clears the names first, so that just the three berths set below can turn up and the expected
  // counts don't depend on the fixture's rows.
  dbm.Execute(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = NULL"));
  dbm.Execute(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Muster', Kennzeichen = 'ZH 1' WHERE RNummer = 100002"));
  dbm.Execute(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Meier' WHERE RNummer = 100101"));
  dbm.Execute(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'O''Neill' WHERE RNummer = 100003"));
  const qint64 id = dbm.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = 100002"))(0).toLongLong();

  const QList<berth::Pachtertreffer> mu = berth::PaechterSuchen(dbm, QStringLiteral("mu"));
  ASSERT_EQ(mu.size(), 1);
  EXPECT_EQ(mu[0].name, QStringLiteral("Muster"));
  EXPECT_EQ(mu[0].kennzeichen, QStringLiteral("ZH 1"));
  EXPECT_EQ(mu[0].platzNr, QStringLiteral("2"));
  EXPECT_EQ(mu[0].schluessel, id);

  // An empty search text lists the berths that have a name and leaves out those with NULL. The
  // order is by name, not by berth: by RNummer, Meier (100101) would come last.
  QStringList alle;
  for (const auto& t : berth::PaechterSuchen(dbm, QString())) alle << t.name;
  EXPECT_EQ(alle, (QStringList{QStringLiteral("Meier"), QStringLiteral("Muster"), QStringLiteral("O'Neill")}));
  EXPECT_EQ(berth::PaechterSuchen(dbm, QStringLiteral("O'N")).size(), 1);
  // The text is matched as a plain name. Spliced into the SQL, its OR would hold for each row and
  // the list would not be empty.
  EXPECT_TRUE(berth::PaechterSuchen(dbm, QStringLiteral("x' OR '1'='1")).isEmpty());
}
