#include "plan/model/Schnellinfo.h"

#include "core/model/Programm.h"

namespace plan {

Schnellinfo& SchnellinfoDaten() {
  static Schnellinfo daten;
  static const core::ProgrammZustand* besitzer = nullptr;
  if (besitzer != &core::P()) {
    besitzer = &core::P();
    daten = Schnellinfo{};
  }
  return daten;
}

void SchnellinfoMelden() {
  Schnellinfo& d = SchnellinfoDaten();
  if (d.geaendert) d.geaendert();
}

}  // namespace plan
