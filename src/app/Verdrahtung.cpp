#include "app/Verdrahtung.h"

#include "core/Einstellungsdialoge.h"
#include "plan/Registrierung.h"

namespace app {

void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  plan::DiensteRegistrieren();
}

}  // namespace app
