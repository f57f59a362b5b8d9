#include "app/Verdrahtung.h"

#include "core/Einstellungsdialoge.h"
#include "berth/StatusRegistrierung.h"
#include "plan/Registrierung.h"
#include "tenants/Statuspruefungen.h"

namespace app {

void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  plan::DiensteRegistrieren();
  tenants::DiensteRegistrieren();
  berth::StatusRegistrieren();
}

}  // namespace app
