// Single-instance windows: every entry point that opens one, called twice, leaves one open
// window; and two opens of the users editor lose no user.
#include "core/model/Benutzerdatei.h"
#include "core/DlgBerechtigung.h"
#include "core/Einstellungsdialoge.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

int offeneFenster(const QString& name) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) ++n;
  return n;
}

void schliessen(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) w->close();
}

// The harbour with the administrator's users file and the main part's windows registered
// as the program registers them.
struct Aufbau {
  Aufbau() : h(Hafen::Optionen{false, true}) {
    core::Benutzerdatei::SchnellerHashFuerTests(true);
    core::Benutzerdatei d;
    d.adminHash = core::Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
    d.benutzer << core::Benutzer{core::NameAuf16(QStringLiteral("Kasse")),
                                 core::Benutzerdatei::PasswortHash(QStringLiteral("k")), 0, 1};
    QString fehler;
    EXPECT_TRUE(d.Schreiben(h.dirs.programm + QStringLiteral("/data.pwd"), &fehler)) << fehler.toStdString();
    h.HauptfensterLaden();
    h.zustand.iAktPlan = 0;
  }
  Hafen h;
};

TEST(Einzelfenster, EveryRegisteredWindowOpensOnceHoweverOftenItIsCalled) {
  Aufbau a;
  const auto& dienste = a.h.zustand.dienste;
  const char* modeless[] = {"dlgAusgaben", "infzerb2",     "DlgBerechtigung",      "dlgebene",
                            "layerblatt1", "DlgShortCut", "dlgsymboleinstellung", "DlgMapsPrint"};
  for (const char* n : modeless) {
    const QString name = QString::fromUtf8(n);
    ASSERT_TRUE(dienste.vorhanden(name)) << n;
    dienste.aufrufen(name);
    dienste.aufrufen(name);
    EXPECT_EQ(offeneFenster(name), 1) << n;
    schliessen(name);
    testing_support::Ereignisse();
    EXPECT_EQ(offeneFenster(name), 0) << n;
  }

  // modal ones: a second call while the first is open brings that one to the front
  const char* modal[] = {"DlgEigenschaften", "dlgverzeichnisse"};
  for (const char* n : modal) {
    const QString name = QString::fromUtf8(n);
    ASSERT_TRUE(dienste.vorhanden(name)) << n;
    int waehrend = -1;
    testing_support::WennModal([name](QWidget* w) { return w->objectName() == name; },
                               [&](QWidget* w) {
                                 dienste.aufrufen(name);
                                 waehrend = offeneFenster(name);
                                 w->close();
                               });
    dienste.aufrufen(name);
    EXPECT_EQ(waehrend, 1) << n;
    EXPECT_EQ(offeneFenster(name), 0) << n;
  }
  EXPECT_FALSE(core::DlgEigenschaften::Geladen());
  EXPECT_FALSE(core::dlgverzeichnisse::Geladen());
}

TEST(Einzelfenster, TwoOpensOfTheUsersEditorLoseNoUser) {
  Aufbau a;
  QAction* menue = a.h.haupt()->Menue(QStringLiteral("bere111"));
  ASSERT_TRUE(menue->isEnabled());
  ScriptedResponder r;
  r.input(QStringLiteral("Benutzer-Bezeichnung"), QStringLiteral("Aushilfe"));

  // the editors are owned by the main window; the newest is the one in front
  auto editoren = [&] { return a.h.haupt()->findChildren<core::DlgBerechtigung*>(); };
  menue->trigger();
  ASSERT_EQ(editoren().size(), 1);
  core::DlgBerechtigung* erster = editoren().back();
  erster->Command3->click();
  erster->List1->setCurrentRow(2);
  erster->Text1->setText(QStringLiteral("hilfe1"));
  erster->Text2->setText(QStringLiteral("hilfe1"));

  // the menu again: the same editor comes to the front, with the user not yet written
  menue->trigger();
  EXPECT_EQ(offeneFenster(QStringLiteral("DlgBerechtigung")), 1);
  core::DlgBerechtigung* vorn = editoren().back();
  EXPECT_EQ(vorn, erster);
  vorn->OKButton->click();
  EXPECT_TRUE(r.allUsed());

  auto d = core::Benutzerdatei::Lesen(a.h.dirs.programm + QStringLiteral("/data.pwd"), nullptr);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->anzahl(), 2);
  EXPECT_EQ(core::RechtsTrimmen(d->name(2)), QStringLiteral("Aushilfe"));
  EXPECT_TRUE(core::Benutzerdatei::PasswortPasst(QStringLiteral("hilfe1"), d->hash(2)));
  testing_support::Ereignisse();
  EXPECT_FALSE(core::DlgBerechtigung::Geladen());
}

}  // namespace
