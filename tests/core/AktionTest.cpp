// The boundary of a user action: an error ends the action with its message, rolls back what
// the action left open in the program's databases, and leaves an enclosing action's
// transaction to that action.
#include "core/Aktion.h"
#include "core/model/Datenbanken.h"
#include "platform/db/Sperrwarten.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Responder.h"
#include "KernTest.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

using testing_support::ScriptedResponder;

namespace {

class AktionTest : public KernTest {
 protected:
  void SetUp() override {
    QString fehler;
    auto dbs = core::DatenbankenOeffnen(dirs.daten, &fehler);
    ASSERT_TRUE(dbs) << fehler.toStdString();
    static_cast<core::Datenbanken&>(zustand) = *dbs;
  }
  void TearDown() override {
    db::SetzeSperrAnzeige({});
    db::SetzeSperrWartezeit(db::kSperrWartezeitMs);
  }
  void platzAnlegen(int nummer) {
    zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer) VALUES (?)"), {db::Value(nummer)});
  }
  int plaetze() {
    return zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Liegeplatz"))(0).toInt();
  }
};

}  // namespace

TEST_F(AktionTest, AnErrorRollsBackWhatTheActionLeftOpenAndShowsItsMessage) {
  ScriptedResponder r;
  const bool gelungen = core::AktionAusfuehren([&] {
    zustand.dbMarina.BeginTrans();  // not guarded: the boundary must undo it
    zustand.dbProtocol.BeginTrans();
    platzAnlegen(100001);
    zustand.dbMarina.BeginTrans();
    platzAnlegen(100002);
    throw db::Fehler(QStringLiteral("Die Datenbank marina.mdb ist gesperrt."), 5);
  });
  EXPECT_FALSE(gelungen);
  ASSERT_EQ(r.asked().size(), 1u);
  EXPECT_EQ(r.asked()[0].text, QStringLiteral("Die Datenbank marina.mdb ist gesperrt."));
  EXPECT_EQ(r.asked()[0].title, QStringLiteral("Fehler!"));
  EXPECT_EQ(zustand.dbMarina.TransaktionsTiefe(), 0);
  EXPECT_EQ(zustand.dbProtocol.TransaktionsTiefe(), 0);
  EXPECT_EQ(plaetze(), 0);
  // the program goes on: the next action writes
  EXPECT_TRUE(core::AktionAusfuehren([&] { platzAnlegen(100003); }));
  EXPECT_EQ(plaetze(), 1);
  EXPECT_EQ(r.asked().size(), 1u);
}

TEST_F(AktionTest, AnInnerActionUndoesOnlyItsOwnPart) {
  ScriptedResponder r;
  EXPECT_TRUE(core::AktionAusfuehren([&] {
    db::Transaktion t(zustand.dbMarina);
    platzAnlegen(100001);
    EXPECT_FALSE(core::AktionAusfuehren([&] {
      zustand.dbMarina.BeginTrans();
      platzAnlegen(100002);
      throw std::runtime_error("Die Datei plan1.mpd ist schreibgeschützt.");
    }));
    EXPECT_EQ(zustand.dbMarina.TransaktionsTiefe(), 1);
    t.commit();
  }));
  EXPECT_EQ(plaetze(), 1);
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Die Datei plan1.mpd ist schreibgeschützt.")});
}

// Another workstation holds marina.mdb and Protocol.mdb. An action that reports the first lock
// itself and goes on to the second file waits once: the wait cursor shows during that wait
// and is gone when it has run out; the second file fails at once, and the action ends with
// its lock message. The next action waits again.
TEST_F(AktionTest, ALockedActionWaitsOnceWithTheWaitCursor) {
  ScriptedResponder r;
  db::SetzeSperrWartezeit(200);  // a short wait keeps the test quick
  const std::function<void(bool)> wartecursor = core::Wartecursoranzeige();
  QList<bool> cursorGezeigt;
  db::SetzeSperrAnzeige([&](bool wartet) {
    wartecursor(wartet);
    const QCursor* c = QGuiApplication::overrideCursor();
    cursorGezeigt << (c && c->shape() == Qt::WaitCursor);
  });
  testing_support::AndererArbeitsplatz marina(zustand.dbMarina.path()), protokoll(zustand.dbProtocol.path());
  marina.Sperren();
  protokoll.Sperren();
  QString ersteMeldung;
  EXPECT_FALSE(core::AktionAusfuehren([&] {
    try {
      platzAnlegen(100001);
    } catch (const db::Fehler& e) {
      ersteMeldung = e.meldung();  // a window that reports the lock and goes on
    }
    zustand.dbProtocol.Execute(QStringLiteral("INSERT INTO Protocol (Name) VALUES ('x')"));
  }));
  EXPECT_TRUE(ersteMeldung.startsWith(QStringLiteral("Die Datenbank marina.mdb ist gesperrt"))) << ersteMeldung.toStdString();
  EXPECT_EQ(cursorGezeigt, QList<bool>({true, false}));
  ASSERT_EQ(r.texts().size(), 1);
  EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("Die Datenbank Protocol.mdb ist gesperrt"))) << r.texts()[0].toStdString();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(core::AktionAusfuehren([&] { platzAnlegen(100001); }));
  EXPECT_EQ(cursorGezeigt, QList<bool>({true, false, true, false}));
  marina.Freigeben();
  EXPECT_EQ(plaetze(), 0);
}

// A press in a window that an action (a menu entry) shows modally, on a handler that opens no
// action of its own and meets two files another workstation holds: the press is one action
// all the same (the application object delivers each user input inside one), so it waits
// once, and the next press waits again, whatever the menu's action met before.
TEST_F(AktionTest, EinDruckImModalenFensterWartetEinmal) {
  ScriptedResponder r;
  db::SetzeSperrWartezeit(200);
  int warten = 0;
  db::SetzeSperrAnzeige([&](bool wartet) { warten += wartet ? 1 : 0; });
  testing_support::AndererArbeitsplatz marina(zustand.dbMarina.path()), protokoll(zustand.dbProtocol.path());
  marina.Sperren();
  protokoll.Sperren();
  QStringList meldungen;
  auto schreiben = [&] {
    try {
      platzAnlegen(100001);
    } catch (const db::Fehler& e) {
      meldungen << e.meldung();
    }
    try {
      zustand.dbProtocol.Execute(QStringLiteral("INSERT INTO Protocol (Name) VALUES ('x')"));
    } catch (const db::Fehler& e) {
      meldungen << e.meldung();
    }
  };
  QDialog fenster;
  auto* knopf = new QPushButton(QStringLiteral("Speichern"), &fenster);
  (new QVBoxLayout(&fenster))->addWidget(knopf);
  QObject::connect(knopf, &QPushButton::clicked, schreiben);
  QList<int> nachDruck;
  QTimer::singleShot(0, &fenster, [&] {
    testing_support::Klicken(*knopf);
    nachDruck << warten;
    testing_support::Klicken(*knopf);
    nachDruck << warten;
    fenster.reject();
  });
  EXPECT_TRUE(core::AktionAusfuehren([&] {
    schreiben();  // the menu's action uses its own wait up before the window opens
    fenster.exec();
  }));
  EXPECT_EQ(nachDruck, QList<int>({2, 3}));
  EXPECT_EQ(meldungen.size(), 6);
  for (const QString& m : meldungen) EXPECT_TRUE(m.contains(QStringLiteral("gesperrt"))) << m.toStdString();
  marina.Freigeben();
  EXPECT_EQ(plaetze(), 0);
}
