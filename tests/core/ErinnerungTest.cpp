#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "locking/schema/ProtocolSchema.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ErinnerungTest : public KernTest {
 protected:
  void SetUp() override {
    zustand.dbProtocol = db::Database::Open(dirs.daten + QStringLiteral("/Protocol.mdb"), locking::ProtocolSchema());
    zustand.dienste.ersetzen(core::einstieg::DlgKeyErinnerung, [this] {
      gemeldet << zustand.rsReminder(1).toInt();
      if (imDialog) imDialog();
    });
    haupt = std::make_unique<core::frmMain>();
    zustand.frmHaupt = haupt.get();
    haupt->uhr = [this] { return jetzt; };
    haupt->ErinnerungStarten();
  }
  void TearDown() override { haupt.reset(); }
  void ausgabe(int schluessel, const QDateTime& termin) {
    zustand.dbProtocol.Execute(
        QStringLiteral("INSERT INTO Protocol (ID_Person, Name, \"ID_Schlüssel\", Ausgabe, Termin) VALUES (?, ?, ?, ?, ?)"),
        {db::Value(7), db::Value(QStringLiteral("Muster")), db::Value(schluessel),
         db::Value(jetzt.addDays(-1)), db::Value(termin)});
  }
  void oeffnen() { zustand.rsReminder = zustand.dbProtocol.QueryDefs(QStringLiteral("Reminder")).OpenRecordset(); }

  std::unique_ptr<core::frmMain> haupt;
  QDateTime jetzt{QDate(2026, 12, 16), QTime(10, 0)};
  QList<int> gemeldet;
  std::function<void()> imDialog;
};

TEST_F(ErinnerungTest, TheFirstDueEntryIsReportedAndADueTimeOfNowIsNotDue) {
  ausgabe(11, jetzt);                 // exactly now: not yet due
  ausgabe(12, jetzt.addSecs(-60));    // due
  ausgabe(13, jetzt.addSecs(-30));    // due, later in the query's order
  oeffnen();
  haupt->Timer1_Timer();
  EXPECT_EQ(gemeldet, QList<int>{12});
  // the reminder moves the due time of its record into the future: the next tick reports 13
  zustand.dbProtocol.Execute(QStringLiteral("UPDATE Protocol SET Termin = ? WHERE \"ID_Schlüssel\" = 12"),
                             {db::Value(jetzt.addSecs(900))});
  haupt->ReminderNeuOeffnen();
  haupt->Timer1_Timer();
  EXPECT_EQ(gemeldet, (QList<int>{12, 13}));
}

TEST_F(ErinnerungTest, AWalkToTheEndWaitsForTheTwentiethTickToReopen) {
  oeffnen();  // empty
  ausgabe(21, jetzt.addSecs(-5));  // after the opening: not in the recordset yet
  for (int tick = 1; tick <= 19; ++tick) haupt->Timer1_Timer();
  EXPECT_TRUE(gemeldet.isEmpty());
  EXPECT_EQ(zustand.iTimerZaehler, 19);
  haupt->Timer1_Timer();  // the 20th tick reopens the query and finds the entry
  EXPECT_EQ(zustand.iTimerZaehler, 0);
  EXPECT_EQ(gemeldet, QList<int>{21});
}

TEST_F(ErinnerungTest, NoTickRunsWhileItsDialogIsOpenNorBeforeTheLogin) {
  ausgabe(31, jetzt.addSecs(-5));
  oeffnen();
  int verschachtelt = 0;
  imDialog = [&] {
    ++verschachtelt;
    haupt->Timer1_Timer();  // a tick while the dialog of the tick is open
  };
  haupt->Timer1_Timer();
  EXPECT_EQ(verschachtelt, 1);
  EXPECT_EQ(gemeldet, QList<int>{31});
  core::frmMain vorDemLogin;
  vorDemLogin.uhr = [this] { return jetzt; };
  vorDemLogin.Timer1_Timer();
  EXPECT_EQ(gemeldet.size(), 1);
  EXPECT_FALSE(vorDemLogin.Timer1->isActive());
}

}  // namespace
