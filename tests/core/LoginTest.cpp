/*
 * Runs the login through the real dialog and checks what it leaves behind. A test usually writes
 * data.pwd with a few users, builds the dialog, chooses a position, enters a password and clicks,
 * without starting an event loop. The outcome is read from the shared program state, from the
 * message boxes answered by a scripted responder, and from the bytes of dravnet.inf. The main
 * window takes part too: a login changes its toolbar and menus, and closing it writes the exit
 * lines and may save the plans, so the program state has to point to the current window.
 */
#include "core/model/Benutzerdatei.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "support/Responder.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

using core::Benutzerdatei;
using testing_support::ScriptedResponder;

namespace {

// The file is opened without text mode, so the line ends \r\n reach the comparison unchanged. A
// file that cannot be opened gives an empty array.
QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LoginTest : public KernTest {
 protected:
  // The quick hash is switched on before any password is hashed. The program state holds only a
  // plain pointer to the window, which haupt owns, so a test that replaces the window must set the
  // pointer again.
  void SetUp() override {
    Benutzerdatei::SchnellerHashFuerTests(true);
    haupt = std::make_unique<core::frmMain>();
    zustand.frmHaupt = haupt.get();
  }
  // The window is destroyed here, before the destructor of KernTest closes the program state.
  void TearDown() override { haupt.reset(); }
  // administrator "geheim" and users at positions 1..5 with the given permission words
  void benutzerAnlegen(int anzahl, quint32 wort = 8) {
    // The default word 8 is 1 << 3 and so grants right 3 alone. Position 0 belongs to the
    // administrator, therefore the users start at 1, with the passwords "pw1", "pw2" and so on.
    Benutzerdatei d;
    d.adminHash = Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
    for (int p = 1; p <= anzahl; ++p)
      d.benutzer << core::Benutzer{core::NameAuf16(QStringLiteral("Nutzer%1").arg(p)),
                                   Benutzerdatei::PasswortHash(QStringLiteral("pw%1").arg(p)), wort,
                                   Benutzerdatei::StufeFuerPosition(p)};
    ASSERT_TRUE(d.Schreiben(dirs.programm + QStringLiteral("/data.pwd"), nullptr));
  }
  // Each call builds a new dialog, which thus sees the user file as it is now. The position is the
  // index in the list, with 0 for the administrator.
  bool anmelden(int position, const QString& passwort) {
    core::frmSplash dlg;
    dlg.Combo1->setCurrentIndex(position);
    dlg.Text1->setText(passwort);
    dlg.Command1->click();
    return dlg.result() == QDialog::Accepted;
  }

  std::unique_ptr<core::frmMain> haupt;
};

// The answers are used up in the order given. An empty password is refused, and after two
// different entries the procedure starts again with the first question, not with the repetition.
TEST_F(LoginTest, FirstStartAsksTheAdministratorPasswordTwiceAndStoresOnlyAHash) {
  ScriptedResponder r;
  r.input(QStringLiteral("Passwort des Administrators"), QString())
      .ok(QStringLiteral("darf nicht leer sein"))
      .input(QStringLiteral("Passwort des Administrators"), QStringLiteral("Hafen2026"))
      .input(QStringLiteral("wiederholen"), QStringLiteral("Hafen2025"))
      .ok(QStringLiteral("stimmen nicht überein"))
      .input(QStringLiteral("Passwort des Administrators"), QStringLiteral("Hafen2026"))
      .input(QStringLiteral("wiederholen"), QStringLiteral("Hafen2026"));
  ASSERT_TRUE(core::AdministratorPasswortVergeben(dirs.programm));
  EXPECT_TRUE(r.allUsed()) << r.unused().join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(r.asked().front().password);
  const QByteArray inhalt = lesen(dirs.programm + QStringLiteral("/data.pwd"));
  EXPECT_FALSE(inhalt.contains("Hafen2026"));
  EXPECT_TRUE(anmelden(0, QStringLiteral("Hafen2026")));
  EXPECT_TRUE(zustand.bAdministrator);
}

TEST_F(LoginTest, CancellingTheFirstPasswordEndsWithoutAFile) {
  ScriptedResponder r;
  r.cancel(QStringLiteral("Passwort des Administrators"));
  EXPECT_FALSE(core::AdministratorPasswortVergeben(dirs.programm));
  EXPECT_FALSE(QFile::exists(dirs.programm + QStringLiteral("/data.pwd")));
}

TEST_F(LoginTest, WrongPasswordKeepsTheDialogOpenAndEmptiesTheBox) {
  benutzerAnlegen(2);
  ScriptedResponder r;
  r.ok(QStringLiteral("Falsches Passwort"));
  // The dialog is built here and not through anmelden, because its state after the refused click
  // is examined. "pw2" is the password of user 2, so a password valid for somebody else does not
  // open the preselected user 1.
  core::frmSplash dlg;
  EXPECT_EQ(dlg.Combo1->currentIndex(), 1);  // the first user is preselected
  dlg.Text1->setText(QStringLiteral("pw2"));
  dlg.Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(r.asked().front().title, QStringLiteral("Meldung!"));
  EXPECT_TRUE(dlg.Text1->text().isEmpty());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(dirs.daten + QStringLiteral("/dravnet.inf")));
  EXPECT_EQ(zustand.lBenutzerstufe, 0);  // nothing set before the password matched
}

TEST_F(LoginTest, LevelsRightsAndPresenceFileAfterLogin) {
  benutzerAnlegen(5);
  const int stufen[] = {0, 2, 1, 2, 3, 3};
  for (int p = 0; p <= 5; ++p) {
    // A new window in each pass keeps menus enabled for the administrator from showing up in the
    // next login. The program state is kept on purpose: pass 0 sets all 14 rights, and pass 1 must
    // bring them down to right 3.
    haupt = std::make_unique<core::frmMain>();
    zustand.frmHaupt = haupt.get();
    haupt->Toolbar1->hide();
    ASSERT_TRUE(anmelden(p, p == 0 ? QStringLiteral("geheim") : QStringLiteral("pw%1").arg(p))) << p;
    EXPECT_EQ(zustand.lBenutzerstufe, stufen[p]) << p;
    EXPECT_EQ(zustand.bAdministrator, p == 0);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(zustand.Berechtigung[i], p == 0 || i == 3) << p << " right " << i;
    // The window itself need not be on the screen; isVisibleTo asks whether the toolbar would show
    // inside it. It was hidden before the login, so the login must have shown it.
    EXPECT_TRUE(haupt->Toolbar1->isVisibleTo(haupt.get()));
    EXPECT_EQ(haupt->Menue(QStringLiteral("mnuZeichnen"))->isEnabled(), p == 0);
  }
  EXPECT_EQ(zustand.sBenutzer, QStringLiteral("Nutzer5         "));
  EXPECT_EQ(lesen(dirs.daten + QStringLiteral("/dravnet.inf")), QByteArray("\"1\"\r\n\"Nutzer5         \"\r\n\"open\"\r\n"));
  // closing the main window writes the exit lines
  haupt->close();
  EXPECT_EQ(lesen(dirs.daten + QStringLiteral("/dravnet.inf")), QByteArray("\"0\"\r\n\"Nutzer5         \"\r\n\"close\"\r\n"));
}

TEST_F(LoginTest, StartUpChecksOfTheLevelRunInOrder) {
  benutzerAnlegen(2);
  QStringList gelaufen;
  for (const char* n : {"PlatzTimer1", "BenutzerFRAGE", "PRGstarter", "Freisteller", "GeKundigt", "Notizen"})
    zustand.dienste.ersetzen(QString::fromUtf8(n), [&gelaufen, n] {
      // The name is noted before the exception is thrown, so the failing check also appears in the
      // list.
      gelaufen << QString::fromUtf8(n);
      // a check that fails on a locked database does not keep the others from running
      if (QString::fromUtf8(n) == u"PRGstarter") throw db::Fehler(QStringLiteral("marina.mdb ist gesperrt"), 5);
    });
  {
    ScriptedResponder r;
    ASSERT_TRUE(anmelden(1, QStringLiteral("pw1")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("marina.mdb ist gesperrt")});
  }
  EXPECT_EQ(gelaufen, (QStringList{QStringLiteral("BenutzerFRAGE"), QStringLiteral("PRGstarter"),
                                   QStringLiteral("Freisteller"), QStringLiteral("GeKundigt"), QStringLiteral("Notizen")}));
  EXPECT_EQ(zustand.sBenutzer, QStringLiteral("Nutzer1         "));
  gelaufen.clear();
  ASSERT_TRUE(anmelden(2, QStringLiteral("pw2")));
  // Position 2 has level 1 and runs only this service, while position 1 with level 2 runs the
  // other five.
  EXPECT_EQ(gelaufen, QStringList{QStringLiteral("PlatzTimer1")});
}

TEST_F(LoginTest, AbbruchWritesTheProgramDirectoryFileAndAsks) {
  benutzerAnlegen(1);
  // Nobody has logged in, so the name that goes into the file is set by hand.
  zustand.sDravnetBenutzer = QStringLiteral("Nutzer1         ");
  ScriptedResponder r;
  r.no(QStringLiteral("Wollen Sie das Programm wirklich beenden?"))
      .yes(QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
  core::frmSplash dlg;
  dlg.Command2->click();
  EXPECT_FALSE(dlg.beendenGewaehlt());
  // The file in the program directory is written even though the question was answered with no. It
  // has two lines and no "close", unlike the one in the data directory below.
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/dravnet.inf")), QByteArray("\"0\"\r\n\"Nutzer1         \"\r\n"));
  EXPECT_EQ(r.asked().front().title, QStringLiteral("Hinweis"));
  bool beendet = false;
  QObject::connect(haupt.get(), &core::frmMain::beendet, [&] { beendet = true; });
  dlg.Command2->click();
  EXPECT_TRUE(dlg.beendenGewaehlt());
  EXPECT_TRUE(beendet);
  EXPECT_EQ(lesen(dirs.daten + QStringLiteral("/dravnet.inf")), QByteArray("\"0\"\r\n\"Nutzer1         \"\r\n\"close\"\r\n"));
}

TEST_F(LoginTest, ClosingBeforeALoginSavesNoPlanAfterItEveryWaySavesAll) {
  benutzerAnlegen(1);
  // Each call of the replaced service adds its argument, so the list shows both how often plans
  // were saved and whether all were meant.
  QList<bool> gespeichert;
  zustand.dienste.ersetzen(core::einstieg::PlaeneSpeichern, [&](bool alle) { gespeichert << alle; });
  {
    ScriptedResponder r;
    r.yes(QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
    core::frmSplash dlg;
    dlg.Command2->click();  // the login's "Abbruch"
  }
  EXPECT_TRUE(gespeichert.isEmpty());
  haupt = std::make_unique<core::frmMain>();
  zustand.frmHaupt = haupt.get();
  haupt->close();  // the close box before a login
  EXPECT_TRUE(gespeichert.isEmpty());

  // The window closed above is replaced again, so that this close is the first one for its window
  // and follows a login.
  haupt = std::make_unique<core::frmMain>();
  zustand.frmHaupt = haupt.get();
  ASSERT_TRUE(anmelden(1, QStringLiteral("pw1")));
  haupt->close();  // the close box after a login saves as "Beenden" does
  EXPECT_EQ(gespeichert, QList<bool>{true});
}

}  // namespace
