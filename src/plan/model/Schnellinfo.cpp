/*
 * Hands out the program state's Schnellinfo and calls its change callback if one is set.
 */
#include "plan/model/Schnellinfo.h"

#include "core/model/Programm.h"

namespace plan {

Schnellinfo& SchnellinfoDaten() { return core::Laufzustand<Schnellinfo>(); }

void SchnellinfoMelden() {
  Schnellinfo& d = SchnellinfoDaten();
  if (d.geaendert) d.geaendert();
}

}  // namespace plan
