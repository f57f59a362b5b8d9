// The result row of the tenant and contract search that the letter to one hit is written for:
// its cells as the list showed them when the user clicked it, so that sorting the list
// afterwards keeps the letter with its berth. Empty while no row is clicked; a new search (or
// "Ergebnisliste >>") empties it, as it hides the button "Vorlagen".
#pragma once

#include "core/model/Programm.h"

#include <QStringList>

namespace tenants {

struct Briefzeile {
  QStringList zellen;  // columns 0 to 73
};

inline Briefzeile& GewaehlteBriefzeile() { return core::Laufzustand<Briefzeile>(); }

}  // namespace tenants
