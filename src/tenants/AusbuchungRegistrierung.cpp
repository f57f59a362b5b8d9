#include "tenants/AusbuchungRegistrierung.h"

#include "core/model/Programm.h"
#include "tenants/Ausbuchung.h"

namespace tenants {

void AusbuchungRegistrieren() {
  core::Dienste& d = core::P().dienste;
  // owned by the window that opens it: the sheet has closed itself, so the main window
  d.registrieren(core::einstieg::DLGAusbuchen, [](int64_t id, const core::Gezeigt& gezeigt) {
    DLGAusbuchen::Zeigen(id, core::Hauptfenster(), gezeigt);
  });
  d.registrieren(core::einstieg::DLGPlatzbuchung, [](int64_t zielId) { DLGPlatzbuchung::Zeigen(zielId); });
  d.registrieren(core::einstieg::DlgPachtHistorie, [](QString platzNr) { DlgPachtHistorie::Zeigen(platzNr); });
}

}  // namespace tenants
