#include "tenants/SucheRegistrierung.h"

#include "core/model/Programm.h"
#include "tenants/Freistellungen.h"
#include "tenants/VetragSuche.h"
#include "tenants/sucheStatus.h"

namespace tenants {

void SucheRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::sucheStatus, [] { sucheStatus::Vorholen(); });
  // the hits in the order shown, for the mail merge; none while the window is closed
  d.registrieren(core::einstieg::sucheStatus_Treffer, [] {
    return sucheStatus::Geladen() ? sucheStatus::Instanz()->Trefferzeilen() : QList<QStringList>();
  });
  d.registrieren(core::einstieg::VetragSuche, [] { VetragSuche::Vorholen(); });
  d.registrieren(core::einstieg::Freistellungen, [] { Freistellungen::Vorholen(); });
  // After a save of the berth data sheet: the overview (loaded hidden when it is not) builds
  // the list it shows again.
  d.registrieren(core::einstieg::VetragSuche_starter, [] {
    const bool neu = !VetragSuche::Geladen();
    VetragSuche* w = VetragSuche::Instanz();
    if (!neu) w->Auffrischen();
    else w->starter();
  });
}

}  // namespace tenants
