// The end of the program: the whole start (login included) on the fixture harbour's files,
// every window the registry of entry points opens left open, then "Datei" > "Beenden".
#include "app/Verdrahtung.h"
#include "core/Main.h"
#include "core/frmMain.h"
#include "core/frmSplash.h"
#include "core/model/Benutzerdatei.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/Desktop.h"
#include "support/Fensteraufrufe.h"
#include "support/Hafen.h"
#include "support/Modal.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(VELMARO_TEST_XCB)
#include <xcb/xcb.h>
#endif

using testing_support::Hafen;

namespace {

TEST(Programmende, BeendenWithEveryWindowOpenEndsCleanlyAndSavesOnce) {
  // the harbour's files with the administrator's users file; the program makes its own state
  Hafen h(Hafen::Optionen{false, true});
  const int64_t platz = h.VolleLiegeplaetze().jaNein;
  core::Benutzerdatei::SchnellerHashFuerTests(true);
  core::Benutzerdatei benutzer;
  benutzer.adminHash = core::Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
  ASSERT_TRUE(benutzer.Schreiben(h.dirs.programm + QStringLiteral("/data.pwd"), nullptr));
  h.zustand.AllesSchliessen();
  core::SetzeProgramm(nullptr);

  testing_support::Ablehnen ablehnen;
  testing_support::WennModal<core::frmSplash>([](core::frmSplash* anmeldung) {
    anmeldung->Combo1->setCurrentIndex(0);  // "Administrator"
    anmeldung->Text1->setText(QStringLiteral("geheim"));
    anmeldung->Command1->click();
  });

  // once the program runs: every window opened and left open, then "Beenden"
  int gerufen = 0;
  bool beendenGewaehlt = false;
  QTimer laeuft;
  laeuft.setInterval(10);
  QObject::connect(&laeuft, &QTimer::timeout, [&] {
    if (!core::ProgrammGesetzt() || !core::P().bStartFertig || QApplication::activeModalWidget()) return;
    laeuft.stop();
    core::ProgrammZustand& p = core::P();
    {
      testing_support::ModalSchliessen modal;
      for (const testing_support::Aufruf& a : testing_support::FensterEinstiege(platz, QStringLiteral("1")))
        if (a.rufen(p.dienste)) ++gerufen;
    }
    QAction* beenden = p.frmHaupt->Menue(QStringLiteral("mnuClose"));
    ASSERT_NE(beenden, nullptr);
    beendenGewaehlt = true;
    beenden->trigger();
  });
  laeuft.start();

  int gespeichert = 0;
  const int status = core::Main({QStringLiteral("velmaro"), QStringLiteral("--program-dir"), h.dirs.programm}, [&] {
    app::DiensteVerdrahten();
    core::P().dienste.ersetzen(core::einstieg::PlaeneSpeichern, [&](bool alle) {
      ++gespeichert;
      plan::PlaeneSpeichern(alle);
    });
  });

  EXPECT_TRUE(beendenGewaehlt);
  EXPECT_GT(gerufen, 100);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(core::ProgrammGesetzt());
  EXPECT_EQ(gespeichert, 1) << "the plans are saved once, by \"Beenden\"";
  const auto praesenz = vb::Einstellungsdatei::Lesen(h.dirs.daten + QStringLiteral("/dravnet.inf"), nullptr);
  ASSERT_TRUE(praesenz);
  EXPECT_EQ(praesenz->size(), 3);
  EXPECT_EQ(praesenz->value(0), QStringLiteral("0"));
  EXPECT_EQ(praesenz->value(2), QStringLiteral("close"));
  // nothing is left of the run: every window went with the program
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The window that has the X server's keyboard focus (Qt's own focus window may still name the
// last one it was told of): 0 for none.
WId XFokus() {
#if defined(VELMARO_TEST_XCB)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return 0;
  xcb_connection_t* c = x11->connection();
  xcb_get_input_focus_reply_t* antwort = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  const WId fokus = antwort ? antwort->focus : 0;
  std::free(antwort);
  return fokus;
#else
  return 0;
#endif
}

// The keyboard after the login, on a real X server with no window manager (as a program
// driven by the keyboard alone, or a bare X session, meets it): the offscreen platform hands
// the focus on by itself, so the test runs itself again under xvfb-run with the xcb platform.
TEST(Programmende, AfterTheLoginTheMainWindowHasTheKeyboardWithoutAWindowManager) {
#if !defined(VELMARO_TEST_XCB)
  GTEST_SKIP() << "built without the xcb headers";
#endif
  if (!testing_support::AufDemDesktop()) return;
  // a fresh installation (no plan opens a window after the login) whose password is set
  QTemporaryDir programm;
  core::Benutzerdatei::SchnellerHashFuerTests(true);
  core::Benutzerdatei benutzer;
  benutzer.adminHash = core::Benutzerdatei::PasswortHash(QStringLiteral("geheim"));
  ASSERT_TRUE(benutzer.Schreiben(programm.filePath(QStringLiteral("data.pwd")), nullptr));
  // the login answered as a person does: once its window has the keyboard
  testing_support::WennModal<core::frmSplash>([](core::frmSplash* anmeldung) {
    auto* warten = new QTimer(anmeldung);
    warten->setInterval(20);
    QObject::connect(warten, &QTimer::timeout, anmeldung, [anmeldung, warten, runden = 0]() mutable {
      if (XFokus() != anmeldung->winId() && ++runden < 100) return;
      warten->stop();
      anmeldung->Combo1->setCurrentIndex(0);
      anmeldung->Text1->setText(QStringLiteral("geheim"));
      anmeldung->Command1->click();
    });
    warten->start();
  });
  // once the program runs, the X server's focus is waited for (its events come later), at
  // most two seconds, then "Beenden"
  bool tastatur = false;
  int runden = 0;
  QTimer laeuft;
  laeuft.setInterval(20);
  QObject::connect(&laeuft, &QTimer::timeout, [&] {
    if (!core::ProgrammGesetzt() || !core::P().bStartFertig || QApplication::activeModalWidget()) return;
    core::frmMain* haupt = core::P().frmHaupt;
    tastatur = XFokus() == haupt->winId();
    if (!tastatur && ++runden < 100) return;
    laeuft.stop();
    haupt->Menue(QStringLiteral("mnuClose"))->trigger();
  });
  laeuft.start();
  const int status =
      core::Main({QStringLiteral("velmaro"), QStringLiteral("--program-dir"), programm.path()}, app::DiensteVerdrahten);
  EXPECT_TRUE(tastatur) << "no window has the keyboard after the login";
  EXPECT_EQ(status, 0);
}

}  // namespace
