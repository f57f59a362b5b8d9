#include "letters/Registrierung.h"

#include "core/model/Programm.h"
#include "letters/Bewerberbriefdialog.h"
#include "letters/Datenexportlauf.h"
#include "letters/Exportwahl.h"
#include "letters/KIMEINST.h"
#include "letters/Liegeplatzbriefdialog.h"
#include "letters/Vorlagen4.h"
#include "letters/Vorlagen6.h"
#include "letters/serienbrief.h"
#include "platform/ui/Dialoge.h"

namespace letters {

namespace {

// The berth letters fill from the open berth data sheet.
bool DatenblattOffen() {
  if (core::P().dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Schluessel).value_or(0) != 0) return true;
  ui::MsgBox(QStringLiteral("Bitte zuerst das Datenblatt eines Liegeplatzes öffnen."), ui::vbExclamation);
  return false;
}

}  // namespace

void BriefeRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::Vorlagen, [] {
    if (DatenblattOffen()) Vorlagen::ModalZeigen();
  });
  d.registrieren(core::einstieg::Vorlagen4, [] { Vorlagen4::ModalZeigen(); });
  // "Serienbrief" of the tenant and contract search
  d.registrieren(core::einstieg::Vorlagen6, [] { Vorlagen6::ModalZeigen(); });
  // the waiting lists' "Vorlagen" set lListenNr before
  d.registrieren(core::einstieg::Vorlagen2, [] { Vorlagen2::ModalZeigen(); });
  d.registrieren(core::einstieg::Vorlagen2T, [] { Vorlagen2T::ModalZeigen(); });
  d.registrieren(core::einstieg::Vorlagen3, [] { Vorlagen3::ModalZeigen(); });
  // the lists' "Serienbrief" set lListenNr before
  d.registrieren(core::einstieg::Vorlagen2a, [] { Vorlagen2a::ModalZeigen(); });
  d.registrieren(core::einstieg::Vorlagen2aT, [] { Vorlagen2aT::ModalZeigen(); });
  d.registrieren(core::einstieg::Vorlagen3a, [] { Vorlagen3a::ModalZeigen(); });
  d.registrieren(core::einstieg::Vorlagen5, [] {
    if (DatenblattOffen()) Vorlagen5::ModalZeigen();
  });
  // the berth list's "Serienbrief Erstellen"
  SerienbriefRegistrieren();
  // the berth data export and its settings (main menu "Datei" > "Export")
  d.registrieren(core::einstieg::liegeplatzdaten, [] { LiegeplatzdatenExportieren(); });
  d.registrieren(core::einstieg::KIMEINST, [] { KIMEINST::Vorholen(); });
  // two choosers of an export target that no menu offers
  d.registrieren(core::einstieg::expo2, [] { expo2::Vorholen(); });
  d.registrieren(core::einstieg::expot2, [] { expot2::Vorholen(); });
}

}  // namespace letters
