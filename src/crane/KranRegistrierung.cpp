#include "crane/KranRegistrierung.h"

#include "core/model/Programm.h"
#include "crane/Kranmaske1.h"

namespace crane {

void DiensteRegistrieren() {
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::Kranmaske1, [] { Kranmaske1::Vorholen(); });
}

}  // namespace crane
