#include "app/Verdrahtung.h"

#include "berth/DatenblattRegistrierung.h"
#include "core/Einstellungsdialoge.h"
#include "plan/Registrierung.h"

namespace app {

void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  plan::DiensteRegistrieren();
  berth::DatenblattRegistrieren();
}

}  // namespace app
