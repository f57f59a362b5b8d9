/*
 * Files a call of Notizen::Vorholen in the program's registry under the window's entry point.
 */
#include "notes/NotizenRegistrierung.h"

#include "core/model/Programm.h"
#include "notes/Notizen.h"

namespace notes {

void DiensteRegistrieren() {
  core::P().dienste.registrieren(core::einstieg::Notizen, [] { Notizen::Vorholen(); });
}

}  // namespace notes
