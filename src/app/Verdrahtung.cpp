#include "app/Verdrahtung.h"

#include "core/Einstellungsdialoge.h"
#include "plan/Registrierung.h"
#include "tenants/SucheRegistrierung.h"

namespace app {

void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  plan::DiensteRegistrieren();
  tenants::SucheRegistrieren();
}

}  // namespace app
