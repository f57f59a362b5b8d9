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

TEST_F(ErinnerungTest, TheFirstDueEntryIsReportedAndTheNextAfterTheFirstIsMoved) {
  ausgabe(11, jetzt.addSecs(1));      // a second from now: not yet due
  ausgabe(12, jetzt.addSecs(-60));    // due
  ausgabe(13, jetzt);                 // due exactly now, later in the query's order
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

// The timer ticks every five seconds; a return time is shown at the first tick at or after
// it, whatever the ticks before found, and not only when the query is opened again.
TEST_F(ErinnerungTest, ADueTimeIsShownAtTheFirstTickAtOrAfterIt) {
  const QDateTime zehn = jetzt;  // ticks at 09:59:50, 09:59:55, 10:00:00, 10:00:05, ...
  const struct {
    int faelligAb;  // seconds from 10:00:00
    int tick;       // the tick that shows it (from 0)
  } faelle[] = {{0, 2}, {2, 3}, {-60, 0}, {14, 5}, {-10, 0}, {-9, 1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.faelligAb);
    zustand.dbProtocol.Execute(QStringLiteral("DELETE FROM Protocol"));
    gemeldet.clear();
    zustand.iTimerZaehler = 0;
    ausgabe(41, zehn.addSecs(f.faelligAb));
    oeffnen();
    int gezeigt = -1;
    for (int tick = 0; tick < 8 && gezeigt < 0; ++tick) {
      jetzt = zehn.addSecs(-10 + 5 * tick);
      haupt->Timer1_Timer();
      if (!gemeldet.isEmpty()) gezeigt = tick;
    }
    EXPECT_EQ(gezeigt, f.tick);
    EXPECT_EQ(gemeldet, QList<int>{41});
  }
}

TEST_F(ErinnerungTest, ARowAddedAfterTheOpeningIsSeenWhenTheTwentiethTickReopens) {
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
