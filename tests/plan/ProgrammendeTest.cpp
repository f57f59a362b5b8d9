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
#include "support/Fensteraufrufe.h"
#include "support/Hafen.h"
#include "support/Modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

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

}  // namespace
