#include "app/Verdrahtung.h"

#include "berth/DlgRaumAnz.h"
#include "core/Einstellungsdialoge.h"
#include "plan/Registrierung.h"

namespace app {

void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  plan::DiensteRegistrieren();
  berth::ListeRegistrieren();
}

}  // namespace app
