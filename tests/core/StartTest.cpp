/*
 * Runs core::Starten against temporary program and data directories and checks what it leaves
 * behind: the ProgrammZustand it filled, the files it wrote and the message it returned. The
 * fixture supplies the command line and can fill the plan table before the start. Message boxes
 * are answered by a ScriptedResponder, whose expected answers are queued before the call that
 * asks. Fixture tests that need a second ProgrammZustand make it current with core::SetzeProgramm
 * and put the fixture's own back before they end. The tests without a fixture cover shared
 * dialogs: the permission message, the wait window and the date dialog.
 */
#include "core/DlgDBStatus.h"
#include "core/DlgDatum.h"
#include "core/Main.h"
#include "core/schema/MarinaSchema.h"
#include "core/Meldungen.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Praesenz.h"
#include "core/model/Programm.h"
#include "support/Kalenderblick.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"
#include "platform/vb/Vb.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;
using testing_support::TestVerzeichnisse;

namespace {

class StartTest : public KernTest {
 protected:
  // The first entry stands for the program name, as in argv. The option points the start at
  // dirs.programm, so neither the environment nor the home directory of the user running the tests
  // plays a part.
  QStringList argumente() const {
    return {QStringLiteral("velmaro"), QStringLiteral("--program-dir"), dirs.programm};
  }
  // Must run before Starten: it creates marina.mdb with its schema and closes it again, so the
  // start finds an existing database with n plans. With n = 33 the rows run from "Plan 0" /
  // PLAN0.MPD to "Plan 32" / PLAN32.MPD.
  void plaeneAnlegen(int n) {
    db::Database m = db::Database::Open(dirs.daten + QStringLiteral("/marina.mdb"), core::MarinaSchema());
    db::Transaktion t(m);
    for (int i = 0; i < n; ++i)
      m.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, PlanDatei) VALUES (?, ?)"),
                {db::Value(QStringLiteral("Plan %1").arg(i)), db::Value(QStringLiteral("PLAN%1.MPD").arg(i))});
    t.commit();
    m.Close();
  }
};

// The zoom flag from the first line of ve.ini; a file of binary bytes, or a first line that
// is no number, gives no zoom and a message naming the file; the start goes on.
TEST_F(StartTest, ZoomFlagFromTheFirstLineOfVeIni) {
  // The messages carry the full path, so the expected texts are built from the same directory the
  // file is written to.
  const QString pfad = dirs.programm + QStringLiteral("/ve.ini");
  const QString vorgabe = QStringLiteral("„Zoom auf selektierte Objekte“ bleibt aus; unter Einstellungen › "
                                         "Voreinstellungen gespeichert, wird die Datei neu geschrieben.");
  const QString keineZahl = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Eintrag 1 („%2“) ist keine Zahl. ") + vorgabe;
  const QString binaer = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Zeile 1 enthält Zeichen, die in keinem "
                                        "Text stehen (Steuerzeichen oder Binärdaten). ") + vorgabe;
  const struct {
    const char* fall;
    QByteArray inhalt;
    bool zoom;
    QString meldung;
  } faelle[] = {
      {"0", "0\r\n", false, {}},
      {"empty line", "\r\n", false, {}},
      {"1", "1\r\n", true, {}},
      {"another number", "7\r\nx\r\n", true, {}},
      {"Windows-1252 after line 1", "1\r\n\"Gr\xF6\xDF" "e\"\r\n", true, {}},
      {"no number", "abc\r\n", false, keineZahl.arg(pfad, QStringLiteral("abc"))},
      {"printable garbage", "\xCD\xCB" "A\xAF", false, keineZahl.arg(pfad, QStringLiteral("ÍËA¯"))},
      {"binary garbage", QByteArray("\xCD\xCB\x01\x00\xAF\x1B", 6), false, binaer.arg(pfad)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    dirs.schreiben(QStringLiteral("programm/ve.ini"), f.inhalt);
    // A new state for each case keeps the flag of the previous one from hiding a wrong result.
    core::ProgrammZustand p;
    p.sProgrammverzeichnis = dirs.programm;
    EXPECT_EQ(core::VeIniLesen(p), f.meldung);
    EXPECT_EQ(p.bZoomAufAuswahl, f.zoom);
    // The list of lines ends in an empty entry in every case, the damaged files included; last()
    // needs a list that is not empty.
    EXPECT_EQ(p.sVeIni.last(), QString());
  }
  // the start says it and goes on
  dirs.schreiben(QStringLiteral("programm/ve.ini"), QByteArray("\x01\x00\xFF", 3));
  ScriptedResponder r;
  // Matches part of the message: the path put into it ends in ve.ini and is followed by "ist
  // beschädigt".
  r.ok(QStringLiteral("ve.ini ist beschädigt"));
  QString fehler;
  ASSERT_TRUE(core::Starten(zustand, argumente(), &fehler)) << fehler.toStdString();
  EXPECT_TRUE(r.allUsed());
  EXPECT_FALSE(zustand.bZoomAufAuswahl);
}

// Uses its own set of directories instead of the fixture's. The data directory is taken from
// zustand, because the start itself settles where it lies.
TEST_F(StartTest, FirstStartCreatesEverythingAndAnEmptyPlanTableGivesNoPlan) {
  TestVerzeichnisse neu(false);
  const QStringList arg{QStringLiteral("velmaro"), QStringLiteral("--program-dir"), neu.programm};
  QString fehler;
  ASSERT_TRUE(core::Starten(zustand, arg, &fehler)) << fehler.toStdString();
  for (const char* datei : {"Protocol.mdb", "warteliste.mdb", "wartelisteT.mdb", "marina.mdb"})
    EXPECT_TRUE(QFile::exists(zustand.sDatenverzeichnis + u'/' + QString::fromUtf8(datei))) << datei;
  EXPECT_TRUE(QFile::exists(neu.programm + QStringLiteral("/ve.ini")));
  EXPECT_TRUE(QFile::exists(neu.programm + QStringLiteral("/template.mpd")));
  EXPECT_TRUE(zustand.rsLiegeplatz.isOpen());
  EXPECT_TRUE(zustand.rsReminder.isOpen());
  EXPECT_EQ(zustand.iPlanAnzahl, 0);
  // The current plan is the last one registered, so its index is iPlanAnzahl - 1: 31 plans give
  // 30, and none gives -1.
  EXPECT_EQ(zustand.iAktPlan, -1);
}

// Of 33 stored plans the first 31 are taken and the user is told about the limit. The index counts
// from 0 and the stored numbers from 1, so entry 0 holds 1 and entry 30 holds 31; plans 32 and 33
// are left out.
TEST_F(StartTest, PlanRegistryHoldsAtMost31PlansInStoredOrder) {
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "0\r\n");
  plaeneAnlegen(33);
  ScriptedResponder r;
  r.ok(QStringLiteral("höchstens 31 Pläne"));
  QString fehler;
  ASSERT_TRUE(core::Starten(zustand, argumente(), &fehler)) << fehler.toStdString();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(zustand.iPlanAnzahl, 31);
  EXPECT_EQ(zustand.iAktPlan, 30);
  EXPECT_EQ(zustand.lPlanTabelle[0][0], 1);
  EXPECT_EQ(zustand.lPlanTabelle[30][0], 31);
}

TEST_F(StartTest, ASecondWorkstationWithOnlyItsDravexIniStarts) {
  // the program directory holds only dravex.ini, naming the data directory other
  // workstations already use: ve.ini is written with its default, as at a first start
  plaeneAnlegen(1);
  // If ve.ini were already there, the check of the written default further down would prove
  // nothing.
  ASSERT_FALSE(QFile::exists(dirs.programm + QStringLiteral("/ve.ini")));
  QString fehler;
  ASSERT_TRUE(core::Starten(zustand, argumente(), &fehler)) << fehler.toStdString();
  EXPECT_EQ(zustand.sDatenverzeichnis, dirs.daten);
  QFile ve(dirs.programm + QStringLiteral("/ve.ini"));
  ASSERT_TRUE(ve.open(QIODevice::ReadOnly));
  EXPECT_EQ(ve.readAll(), QByteArray("0\r\n"));
  EXPECT_FALSE(zustand.bZoomAufAuswahl);
  EXPECT_EQ(zustand.iPlanAnzahl, 1);
  // The first state lets go of its databases before a second state opens the same files.
  zustand.AllesSchliessen();

  // one carried over in other letters is read and kept, not written a second time
  ve.remove();
  // The lower-case file was removed just before; on a file system that tells case apart both would
  // otherwise lie side by side.
  dirs.schreiben(QStringLiteral("programm/VE.INI"), "1\r\n");
  core::ProgrammZustand p;
  core::SetzeProgramm(&p);
  // The results are copied to locals and the fixture's state is made current again before any
  // ASSERT. A failing ASSERT leaves the function at once and would leave the program pointing at
  // the destroyed p.
  const bool gestartet = core::Starten(p, argumente(), &fehler);
  const bool zoom = p.bZoomAufAuswahl;
  p.AllesSchliessen();
  core::SetzeProgramm(&zustand);
  ASSERT_TRUE(gestartet) << fehler.toStdString();
  EXPECT_TRUE(zoom);
  // QDir's name filter ignores case unless told otherwise, so this finds every spelling. Exactly
  // one file, still named VE.INI, shows that no second one was written.
  EXPECT_EQ(QDir(dirs.programm).entryList({QStringLiteral("ve.ini")}, QDir::Files), QStringList{QStringLiteral("VE.INI")});
}

TEST_F(StartTest, BadFilesEndTheStartWithAMessageNamingThem) {
  // a marina.mdb that is no database of this program
  QString fehler;
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "0\r\n");
  // The length is given because the text is followed by zero bytes, at which a plain C string
  // would end: 15 characters and 4 zeros make 19.
  dirs.schreiben(QStringLiteral("daten/marina.mdb"), QByteArray("Standard Jet DB\0\0\0\0", 19));
  core::ProgrammZustand p;
  core::SetzeProgramm(&p);
  EXPECT_FALSE(core::Starten(p, argumente(), &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("marina.mdb"))) << fehler.toStdString();
  // A start that fails on marina.mdb must not leave the protocol database open.
  EXPECT_FALSE(p.dbProtocol.isOpen());
  core::SetzeProgramm(&zustand);
}

TEST_F(StartTest, ReadOnlyDataDirectoryEndsTheStartWithAMessageNamingIt) {
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "0\r\n");
  QString fehler;
  // A complete first start creates the databases, so the second start below has only the missing
  // write permission to fail on.
  ASSERT_TRUE(core::Starten(zustand, argumente(), &fehler)) << fehler.toStdString();
  zustand.AllesSchliessen();
  // A place where no file can be made (here a file, not a directory) is named.
  const QString keinVerzeichnis = dirs.daten + QStringLiteral("/marina.mdb");
  EXPECT_FALSE(core::DatenverzeichnisBeschreibbar(keinVerzeichnis, &fehler));
  EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(keinVerzeichnis))) << fehler.toStdString();
  EXPECT_FALSE(core::ZeichnungsverzeichnisBeschreibbar(keinVerzeichnis, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("Zeichnungsverzeichnis"))) << fehler.toStdString();
  EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(keinVerzeichnis))) << fehler.toStdString();
  const auto vorher = QFile::permissions(dirs.daten);
  QFile::setPermissions(dirs.daten, QFile::ReadOwner | QFile::ExeOwner);
  // Permissions do not bind root, so the case cannot be set up for that user. The old permissions
  // are put back before the skip, which leaves the function.
  if (QFileInfo(dirs.daten).isWritable()) {
    QFile::setPermissions(dirs.daten, vorher);
    GTEST_SKIP() << "the file system lets this user write anyway (root)";
  }
  core::ProgrammZustand p;
  core::SetzeProgramm(&p);
  const bool gestartet = core::Starten(p, argumente(), &fehler);
  // Closes whatever the start had opened before it gave up.
  p.AllesSchliessen();
  core::SetzeProgramm(&zustand);
  // Put back before the checks: files in a directory without write permission cannot be deleted
  // when the test cleans up.
  QFile::setPermissions(dirs.daten, vorher);
  EXPECT_FALSE(gestartet);
  EXPECT_TRUE(fehler.contains(QStringLiteral("Datenverzeichnis"))) << fehler.toStdString();
  EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(dirs.daten))) << fehler.toStdString();
}

// A release that ended yesterday is cleared and GastBelegt becomes -1, VB's True. One that ends
// today still holds, and a row without a date or with text that is no date stays as it was.
TEST_F(StartTest, ExpiredGuestReleasesAreResetAfterLogin) {
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "0\r\n");
  QString fehler;
  ASSERT_TRUE(core::Starten(zustand, argumente(), &fehler)) << fehler.toStdString();
  const QDate heute = QDate::currentDate();
  const struct {
    int nummer;
    QString bis;
  } zeilen[] = {{100000, vb::FormatDatum(heute.addDays(-1))},
                {100001, vb::FormatDatum(heute)},
                {100002, QString()},
                {100003, QStringLiteral("kein Datum")}};
  // An empty text is stored as null, which gives the row without a release date.
  for (const auto& z : zeilen)
    zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, FreigabeBis, GastBelegt) VALUES (?, ?, ?)"),
                             {db::Value(z.nummer), z.bis.isEmpty() ? db::Value() : db::Value(z.bis), db::Value(false)});
  core::GastfreigabenZuruecksetzen();
  db::Recordset rs = zustand.dbMarina.OpenRecordset(
      QStringLiteral("SELECT RNummer, FreigabeBis, GastBelegt FROM Liegeplatz ORDER BY RNummer"));
  // Runs parallel to the rows above, which is why the query sorts by RNummer. Row 100000 expects
  // null and -1, row 100001 its date and 0.
  const struct {
    bool null;
    int gast;
  } erwartet[] = {{true, -1}, {false, 0}, {true, 0}, {false, 0}};
  for (const auto& e : erwartet) {
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs(1).isNull(), e.null) << rs(0).toInt();
    EXPECT_EQ(rs(2).toInt(), e.gast) << rs(0).toInt();
    rs.MoveNext();
  }
}

// No answer is queued; the box is recorded in asked() all the same. The size is asserted first
// because the checks after it read entry 0.
TEST(GemeinsameDialoge, NoPermissionMessageExactly) {
  ScriptedResponder r;
  core::KeineBerechtigung();
  ASSERT_EQ(r.asked().size(), 1u);
  EXPECT_EQ(r.asked()[0].text, QStringLiteral("Ihnen fehlt die Berechtigung für diese Funktion!\rBitte wenden Sie "
                                               "sich an Ihren System-Administrator"));
  EXPECT_EQ(r.asked()[0].title, QStringLiteral("Hinweis!"));
  EXPECT_EQ(r.asked()[0].style, ui::vbOKOnly);
}

TEST(GemeinsameDialoge, WaitWindowStartsAtZeroAfterEachLoad) {
  core::Progress(40);  // loads the window hidden
  ASSERT_TRUE(core::DlgDBStatus::Geladen());
  EXPECT_FALSE(core::DlgDBStatus::Instanz()->isVisible());
  EXPECT_EQ(core::DlgDBStatus::Instanz()->ProgressBar1->value(), 40);
  EXPECT_EQ(core::DlgDBStatus::Instanz()->Label1->text(), QStringLiteral("Schliessplan wird berechnet..."));
  // Leaves the bar at 100 before unloading, so that the 0 found after the next load can only come
  // from a new window.
  core::Progress(100);
  core::DlgDBStatus::Entladen();
  EXPECT_FALSE(core::DlgDBStatus::Geladen());
  // Shows the window, whereas Progress above only loaded it hidden.
  core::WarteFensterZeigen(QStringLiteral("Zylinder wird gelöscht und Datenbank wird neu gereiht"));
  EXPECT_TRUE(core::DlgDBStatus::Instanz()->isVisible());
  EXPECT_EQ(core::DlgDBStatus::Instanz()->ProgressBar1->value(), 0);
  EXPECT_EQ(core::DlgDBStatus::Instanz()->windowTitle(), QStringLiteral("Bitte warten..."));
  core::DlgDBStatus::Entladen();
}

TEST(GemeinsameDialoge, DateDialogReturnsTheConfirmedDateWithItsFullYear) {
  core::ProgrammZustand p;
  core::SetzeProgramm(&p);
  // Must be set up before DatumWaehlen, which blocks in the modal dialog until this function has
  // clicked or rejected it.
  testing_support::WennModal<core::DlgDatum>([](core::DlgDatum* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Datum auswählen"));
    EXPECT_EQ(d->DTPicker1->time(), QTime(0, 0));
    EXPECT_EQ(testing_support::AbgeschnitteneWochentage(*d->Calendar1), "");
    d->Calendar1->setSelectedDate(QDate(2014, 3, 5));
    d->DTPicker1->setTime(QTime(9, 7));
    d->Command1->click();
  });
  const auto datum = core::DatumWaehlen();
  ASSERT_TRUE(datum);
  EXPECT_EQ(*datum, QDateTime(QDate(2014, 3, 5), QTime(9, 7, 0)));
  // The confirmed date is returned and also kept in the program state.
  EXPECT_EQ(p.dDatum, *datum);
  // closed without OK: nothing, dDatum unchanged
  testing_support::WennModal<core::DlgDatum>([](core::DlgDatum* d) {
    d->Calendar1->setSelectedDate(QDate(1999, 1, 1));
    d->reject();
  });
  EXPECT_FALSE(core::DatumWaehlen());
  EXPECT_EQ(p.dDatum, QDateTime(QDate(2014, 3, 5), QTime(9, 7, 0)));
  // p is about to go out of scope and there is no fixture state to return to.
  core::SetzeProgramm(nullptr);
}

}  // namespace
