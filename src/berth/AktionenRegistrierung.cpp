#include "berth/AktionenRegistrierung.h"

#include "berth/DLGliegefoto.h"
#include "core/model/Programm.h"

namespace berth {

void AktionenRegistrieren() {
  core::Dienste& d = core::P().dienste;
  // the photos of a berth, opened by the berth sheets and the master data with its key
  d.registrieren(core::einstieg::DLGliegefoto,
                 [](int64_t schluessel, const QString& titel) { DLGliegefoto::Zeigen(schluessel, titel); });
}

}  // namespace berth
