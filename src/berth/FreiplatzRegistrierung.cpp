#include "berth/FreiplatzRegistrierung.h"

#include "berth/DlgPrintConf6.h"
#include "berth/PlatzTimer1.h"
#include "berth/dlgPlatzfreigabe.h"
#include "berth/dlgfreiplatzsucher.h"
#include "berth/model/Freiplatz.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"

namespace berth {

void FreiplatzRegistrieren() {
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::dlgfreiplatzsucher, [] { dlgfreiplatzsucher::Vorholen(); });
  d.registrieren(e::dlgfreiplatzsucher_Entladen, [] { dlgfreiplatzsucher::Entladen(); });
  d.registrieren(e::dlgfreiplatzsucher_PlatzVermieten, [] {
    if (dlgfreiplatzsucher::Geladen()) dlgfreiplatzsucher::Instanz()->PlatzVermieten();
  });
  d.registrieren(e::dlgPlatzfreigabe,
                 [](int64_t id, const core::Gezeigt& gezeigt) { dlgPlatzfreigabe::Oeffnen(id, gezeigt); });
  d.registrieren(e::dlgPlatzfreigabe_GrafikUPDATE2, [](int64_t id) { dlgPlatzfreigabe::GrafikUPDATE2(id); });
  d.registrieren(e::DlgPrintConf6, [] { DlgPrintConf6::Vorholen(); });
  // the departure control: modal after a login of level 1, modeless from the menu
  d.registrieren(e::PlatzTimer1, [] { PlatzTimer1::ModalZeigen(); });
  d.registrieren(e::PlatzTimer1_owned, [] { PlatzTimer1::Vorholen(); });
  // the main menu's print and export run on the window, loading it hidden when it is not open
  d.registrieren(e::DlgPrintConf6_mach_freiplatzliste, [] { DlgPrintConf6::Instanz()->mach_freiplatzliste(); });
  d.registrieren(e::DlgPrintConf6_mach_Freiplatzliste2, [] { DlgPrintConf6::Instanz()->mach_Freiplatzliste2(); });
  d.registrieren(e::DlgPrintConf6_VorlageAnlegen, [] {
    QString fehler;
    if (!ListenvorlageSicherstellen(core::P().sDatenverzeichnis, nullptr, &fehler))
      ui::MsgBox(fehler, ui::vbExclamation);
  });
}

}  // namespace berth
