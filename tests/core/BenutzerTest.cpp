/*
 * Checks the user file data.pwd and the dialog that edits it. Most tests write a file through the
 * fixture, then either read it back with Benutzerdatei::Lesen or open DlgBerechtigung on it, work
 * its lists and boxes, and read the file again to see what was stored. The file has to exist
 * before the dialog is built, because the dialog has read it by the time its constructor returns.
 * In a file that was read, index 0 is the administrator and users start at 1, whereas the benutzer
 * list holds users only and starts at 0.
 */
#include "core/model/Benutzerdatei.h"
#include "core/DlgBerechtigung.h"
#include "core/model/Programm.h"
#include "support/Responder.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using core::Benutzerdatei;
using testing_support::ScriptedResponder;

namespace {

class BenutzerTest : public KernTest {
 protected:
  // Gives hashes the smallest cost (m=8,t=1,p=1), which keeps the tests quick.
  // LinesWithoutAnAffordableHashMarkTheFileDamaged relies on exactly these parameters.
  void SetUp() override { Benutzerdatei::SchnellerHashFuerTests(true); }

  // The same file that tests write directly as "programm/data.pwd" through dirs.schreiben.
  QString pfad() const { return dirs.programm + QStringLiteral("/data.pwd"); }

  // administrator "geheim", users Hafenmeister (rights 8), Kasse (0)
  void dateiAnlegen() {
    Benutzerdatei d;
    d.adminHash = Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
    // After the hash come the permission word and the level. The levels 2 and 1 are those
    // StufeFuerPosition gives for positions 1 and 2. The password starts with a blank on purpose:
    // leading blanks count.
    d.benutzer << core::Benutzer{core::NameAuf16(QStringLiteral("Hafenmeister")),
                                 Benutzerdatei::PasswortHash(QStringLiteral(" boot")), 8, 2};
    d.benutzer << core::Benutzer{core::NameAuf16(QStringLiteral("Kasse")), Benutzerdatei::PasswortHash(QStringLiteral("k")),
                                 0, 1};
    QString fehler;
    ASSERT_TRUE(d.Schreiben(pfad(), &fehler)) << fehler.toStdString();
  }
};

TEST_F(BenutzerTest, FileHoldsNoReadablePasswordAndReadsBack) {
  dateiAnlegen();
  // Looks at the raw bytes, since reading through Benutzerdatei would not show whether a password
  // stands in the file as plain text.
  QFile f(pfad());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  EXPECT_TRUE(inhalt.startsWith("Velmaro-Benutzerdatei 1\r\n"));
  EXPECT_FALSE(inhalt.contains("geheim"));
  EXPECT_FALSE(inhalt.contains(" boot"));
  EXPECT_TRUE(inhalt.contains("$argon2id$"));
  QString fehler;
  auto d = Benutzerdatei::Lesen(pfad(), &fehler);
  ASSERT_TRUE(d) << fehler.toStdString();
  // anzahl() leaves out the administrator: it is 2 here, while the indexes 0 to 2 are valid.
  ASSERT_EQ(d->anzahl(), 2);
  EXPECT_EQ(d->name(0), QStringLiteral("Administrator"));
  EXPECT_EQ(d->name(1), QStringLiteral("Hafenmeister    "));  // 16 characters, blanks kept
  // dateiAnlegen sets no word for the administrator; index 0 still reports all 16 bits set.
  EXPECT_EQ(d->berechtigungswort(0), 65535u);
  EXPECT_EQ(d->berechtigungswort(1), 8u);
  EXPECT_EQ(d->stufe(2), 1);
}

TEST_F(BenutzerTest, PasswordsCompareWithoutTrailingBlanksAndAtMostSixteenCharacters) {
  const QString h = Benutzerdatei::PasswortHash(QStringLiteral(" boot"));
  // Blanks at the end are ignored, but a missing leading blank or a different case makes the
  // password fail, and so does an empty entry.
  const struct {
    const char* getippt;
    bool passt;
  } faelle[] = {{" boot", true}, {" boot   ", true}, {"boot", false}, {" Boot", false}, {"", false}};
  for (const auto& f : faelle) EXPECT_EQ(Benutzerdatei::PasswortPasst(QString::fromUtf8(f.getippt), h), f.passt) << f.getippt;
  // a stored password is cut to 16 characters; a typed one of 17 never matches
  const QString lang = QStringLiteral("abcdefghijklmnopq");
  // Hashes only "abcdefghijklmnop", the first 16 of the 17 characters. The typed side is not cut
  // in the same way, so the full text fails below.
  const QString hLang = Benutzerdatei::PasswortHash(lang);
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(lang.left(16), hLang));
  EXPECT_FALSE(Benutzerdatei::PasswortPasst(lang, hLang));
  // 19 typed characters still match, because the three blanks at the end do not count towards the
  // length.
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(lang.left(16) + QStringLiteral("   "), hLang));
}

TEST_F(BenutzerTest, LevelsByPositionAndRightsFromThePermissionWord) {
  // Indexed by position, with the administrator at 0. From position 4 on the level stays 3.
  const int erwartet[] = {0, 2, 1, 2, 3, 3, 3};
  for (int p = 0; p < 7; ++p) EXPECT_EQ(Benutzerdatei::StufeFuerPosition(p), erwartet[p]) << p;
  // Bit i of the word is right i: 8 is binary 1000, so only right 3 is granted.
  const auto nur3 = core::RechteAusWort(8);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(nur3[i], i == 3) << i;
  for (bool r : core::RechteAusWort(65535)) EXPECT_TRUE(r);
  for (bool r : core::RechteAusWort(0)) EXPECT_FALSE(r);
}

TEST_F(BenutzerTest, DamagedOrOldFilesAreRefusedWithTheirName) {
  // Three ways to be unreadable: no header line, a user line with broken fields and no
  // administrator before it, and a header with nothing after it.
  for (const QByteArray& inhalt : {QByteArray("12345\r\n-2345\r\n"), QByteArray("Velmaro-Benutzerdatei 1\r\nU\tx\t\tabc\t2\r\n"),
                                   QByteArray("Velmaro-Benutzerdatei 1\r\n")}) {
    dirs.schreiben(QStringLiteral("programm/data.pwd"), inhalt);
    QString fehler;
    EXPECT_FALSE(Benutzerdatei::Lesen(pfad(), &fehler)) << inhalt.constData();
    EXPECT_TRUE(fehler.contains(QStringLiteral("data.pwd"))) << fehler.toStdString();
  }
}

// Lines the program never writes: no hash (an empty one would log in without password),
// not an Argon2id hash, or a cost that would freeze the login.
TEST_F(BenutzerTest, LinesWithoutAnAffordableHashMarkTheFileDamaged) {
  const QString gut = Benutzerdatei::PasswortHash(QStringLiteral("geheim"));  // m=8,t=1,p=1
  // The cost cases below replace this very text. With other parameters the replacement would find
  // nothing, and the lines meant to be too costly would carry a good hash.
  ASSERT_TRUE(gut.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$")));
  auto mitKosten = [&](const QString& kosten) {
    // Works on a copy, because QString::replace changes the string it is called on and gut is used
    // again.
    QString h = gut;
    return h.replace(QStringLiteral("m=8,t=1,p=1"), kosten);
  };
  const QString kopf = QStringLiteral("Velmaro-Benutzerdatei 1\r\n");
  // %1 takes the hash; the fields after it are the permission word 0 and the level 1. An empty
  // argument leaves the tabs in place, so only the hash is missing.
  const QString benutzer = QStringLiteral("U\tKasse\t%1\t0\t1\r\n");
  // The second case shows that an administrator line alone is enough and that m=65536,t=2 is still
  // accepted. The cost cases after it each raise one parameter (time, memory, lanes), so each
  // limit is tested by itself.
  const struct {
    QString inhalt;
    bool lesbar;
  } faelle[] = {
      {kopf + QStringLiteral("A\t") + gut + QStringLiteral("\r\n") + benutzer.arg(gut), true},
      {kopf + QStringLiteral("A\t") + mitKosten(QStringLiteral("m=65536,t=2,p=1")) + QStringLiteral("\r\n"), true},
      {kopf + QStringLiteral("A\t\r\n"), false},
      {kopf + QStringLiteral("A\t") + gut + QStringLiteral("\r\n") + benutzer.arg(QString()), false},
      {kopf + QStringLiteral("A\t") + mitKosten(QStringLiteral("m=8,t=4000000000,p=1")) + QStringLiteral("\r\n"), false},
      {kopf + QStringLiteral("A\t") + mitKosten(QStringLiteral("m=4294967295,t=1,p=1")) + QStringLiteral("\r\n"), false},
      {kopf + QStringLiteral("A\t") + mitKosten(QStringLiteral("m=8,t=1,p=64")) + QStringLiteral("\r\n"), false},
      {kopf + QStringLiteral("A\t") + QString(gut).replace(QStringLiteral("argon2id"), QStringLiteral("argon2i")) +
           QStringLiteral("\r\n"),
       false},
      {kopf + QStringLiteral("A\tgeheim\r\n"), false},
  };
  for (const auto& f : faelle) {
    dirs.schreiben(QStringLiteral("programm/data.pwd"), f.inhalt.toUtf8());
    QString fehler;
    EXPECT_EQ(Benutzerdatei::Lesen(pfad(), &fehler).has_value(), f.lesbar) << f.inhalt.toStdString();
    if (!f.lesbar) {
      EXPECT_TRUE(fehler.contains(QStringLiteral("data.pwd"))) << fehler.toStdString();
    }
  }
}

TEST_F(BenutzerTest, FileIsReadableByItsOwnerOnly) {
  // Starts from an existing file that group and others may read: a write that merely kept the old
  // permissions would fail the check.
  dirs.schreiben(QStringLiteral("programm/data.pwd"), "alt");
  QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  dateiAnlegen();
  // The bits that must be off. They are masked out instead of comparing the whole set, because Qt
  // can also report the current user's rights as separate ReadUser and WriteUser bits.
  const auto andere = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther | QFile::ExeOwner;
  EXPECT_EQ(QFile::permissions(pfad()) & andere, QFileDevice::Permissions());
  EXPECT_TRUE(QFile::permissions(pfad()) & QFile::ReadOwner);
  // Removed so that the next write has to create the file and cannot inherit the permissions set
  // before.
  QFile::remove(pfad());
  dateiAnlegen();  // a new file as well
  EXPECT_EQ(QFile::permissions(pfad()) & andere, QFileDevice::Permissions());
}

TEST_F(BenutzerTest, FailedHashIsNeverStoredAndTheEditorKeepsTheEntry) {
  dateiAnlegen();
  // Kept to compare byte for byte after the failed save.
  const QByteArray vorher = [&] {
    QFile f(pfad());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ScriptedResponder r;
  // The answers belong to three clicks: the name prompt to Command3, the missing password to the
  // first OK, the failed encryption to the second OK.
  r.input(QStringLiteral("Benutzer-Bezeichnung"), QStringLiteral("Aushilfe"))
      .on(QStringLiteral("hat noch kein Passwort"), ui::Reply{})
      .on(QStringLiteral("konnte nicht verschlüsselt werden"), ui::Reply{});
  core::DlgBerechtigung dlg;
  ASSERT_TRUE(dlg.dateiGelesen());
  dlg.Command3->click();
  dlg.OKButton->click();  // shows the boxes for the first password
  dlg.Text1->setText(QStringLiteral("neu1"));
  dlg.Text2->setText(QStringLiteral("neu1"));
  // The switch is static and so outlasts the dialog. It covers just this one click and must be
  // turned off again, or later hashes would fail as well.
  Benutzerdatei::HashVersagtFuerTests(true);
  dlg.OKButton->click();
  Benutzerdatei::HashVersagtFuerTests(false);
  EXPECT_TRUE(r.allUsed());
  {
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher) << "nothing written";
  }
  // Administrator, the two users of the file and the new one.
  ASSERT_EQ(dlg.List1->count(), 4) << "the new user stays in the editor";
  // Nothing is typed again: the boxes still hold "neu1" from before the failure, so the same click
  // now succeeds.
  dlg.OKButton->click();  // memory again: now stored
  auto d = Benutzerdatei::Lesen(pfad(), nullptr);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->anzahl(), 3);
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(QStringLiteral("neu1"), d->hash(3)));
}

TEST_F(BenutzerTest, EditorAddsUsersWithFixedLevelsAndNeedsAPasswordBeforeWriting) {
  dateiAnlegen();
  ScriptedResponder r;
  // 30 characters, of which the editor keeps 16: "Aushilfe mit seh".
  r.input(QStringLiteral("Benutzer-Bezeichnung"), QStringLiteral("Aushilfe mit sehr langem Namen"))
      .on(QStringLiteral("hat noch kein Passwort"), ui::Reply{});
  core::DlgBerechtigung dlg;
  ASSERT_TRUE(dlg.dateiGelesen());
  EXPECT_EQ(dlg.List1->count(), 3);
  dlg.Command3->click();
  ASSERT_EQ(dlg.List1->count(), 4);
  EXPECT_EQ(dlg.List1->item(3)->text(), QStringLiteral("Aushilfe mit seh"));
  EXPECT_EQ(dlg.datei().benutzer[2].stufe, 2);  // position 3
  dlg.OKButton->click();                         // refused: no password yet
  EXPECT_TRUE(r.allUsed());
  {
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Aushilfe"));
  }
  // The refused save has selected the user who lacks a password, so the text typed next goes to
  // that user.
  EXPECT_EQ(dlg.List1->currentRow(), 3);
  EXPECT_TRUE(dlg.Text1->isVisibleTo(&dlg));     // boxes for the first password shown at once
  dlg.Text1->setText(QStringLiteral("neu1"));
  dlg.Text2->setText(QStringLiteral("neu1"));
  // rights: grant row 5 ("Schliessplan") by a click
  dlg.List2->setCurrentRow(5, QItemSelectionModel::Select);
  Q_EMIT dlg.List2->itemClicked(dlg.List2->item(5));
  dlg.OKButton->click();
  auto d = Benutzerdatei::Lesen(pfad(), nullptr);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->anzahl(), 3);
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(QStringLiteral("neu1"), d->hash(3)));
  // Row 5 is bit 5 of the word: 2^5 = 32.
  EXPECT_EQ(d->berechtigungswort(3), 32u);
  EXPECT_EQ(d->stufe(3), 2);
}

TEST_F(BenutzerTest, RemovingAUserShiftsNoOnesLevel) {
  dateiAnlegen();
  ScriptedResponder r;
  r.yes(QStringLiteral("Soll  'Hafenmeister'  wirklich gelöscht werden?"));
  core::DlgBerechtigung dlg;
  // Row 0 is the administrator, so row 1 is Hafenmeister, the user the question names.
  dlg.List1->setCurrentRow(1);
  dlg.Command1->click();
  dlg.OKButton->click();
  auto d = Benutzerdatei::Lesen(pfad(), nullptr);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->anzahl(), 1);
  EXPECT_EQ(core::RechtsTrimmen(d->name(1)), QStringLiteral("Kasse"));
  // Kasse has moved from position 2 to 1, for which StufeFuerPosition would give 2. The stored
  // level is kept and not worked out again from the position.
  EXPECT_EQ(d->stufe(1), 1);  // keeps the level of position 2
}

TEST_F(BenutzerTest, OldPasswordIsCheckedAgainstTheHashBeforeANewOneCanBeTyped) {
  dateiAnlegen();
  core::DlgBerechtigung dlg;
  dlg.List1->setCurrentRow(2);
  EXPECT_FALSE(dlg.Text1->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.Text1->text().isEmpty());  // nothing stored is shown
  // Text3 takes the old password. It is checked as the text changes, without a button, and the
  // boxes for the new one appear only on a match.
  dlg.Text3->setText(QStringLiteral("falsch"));
  EXPECT_FALSE(dlg.Text1->isVisibleTo(&dlg));
  dlg.Text3->setText(QStringLiteral("k"));
  EXPECT_TRUE(dlg.Text1->isVisibleTo(&dlg));
  dlg.Text1->setText(QStringLiteral("kasse2"));
  dlg.Text2->setText(QStringLiteral("kasse2"));
  // toggling a right of the administrator changes nothing
  dlg.List1->setCurrentRow(0);
  // Deselects right 3 and reports the click; the dialog must select the row again, as the
  // administrator keeps all rights.
  dlg.List2->setCurrentRow(3, QItemSelectionModel::Deselect);
  Q_EMIT dlg.List2->itemClicked(dlg.List2->item(3));
  EXPECT_TRUE(dlg.List2->item(3)->isSelected());
  dlg.OKButton->click();
  // The new password typed for Kasse must be stored even though another row was selected before
  // OK.
  auto d = Benutzerdatei::Lesen(pfad(), nullptr);
  ASSERT_TRUE(d);
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(QStringLiteral("kasse2"), d->hash(2)));
  EXPECT_TRUE(Benutzerdatei::PasswortPasst(QStringLiteral("geheim"), d->hash(0)));
}

TEST_F(BenutzerTest, EnterInAPasswordBoxStartsNoAction) {
  dateiAnlegen();
  QByteArray vorher;
  {
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    vorher = f.readAll();
  }
  // no question may come up: the strict responder fails the test on the name prompt of
  // "anlegen (neu)"
  core::DlgBerechtigung dlg;
  // Shown because the focus and the isVisible check below need a visible window.
  dlg.show();
  dlg.List1->setCurrentRow(2);
  dlg.Text3->setText(QStringLiteral("k"));
  dlg.Text1->setText(QStringLiteral("kasse2"));
  dlg.Text2->setText(QStringLiteral("kasse2"));
  for (QLineEdit* box : {dlg.Text3, dlg.Text1, dlg.Text2}) {
    box->setFocus();
    for (int taste : {Qt::Key_Return, Qt::Key_Enter}) {
      // A line edit passes Return and Enter on to its dialog, and a QDialog answers them by
      // clicking its default button. That would be the way to an unwanted action.
      QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
      QApplication::sendEvent(box, &druck);
    }
  }
  EXPECT_EQ(dlg.List1->count(), 3);
  EXPECT_TRUE(dlg.isVisible());
  // Still 0 and still visible: the dialog was neither accepted nor closed.
  EXPECT_EQ(dlg.result(), 0);
  QFile f(pfad());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The boxes hold a complete password change, so an Enter that reached OK would show up here as a
  // changed hash.
  EXPECT_EQ(f.readAll(), vorher);
}

}  // namespace
