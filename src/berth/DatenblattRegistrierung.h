// The entries of the berth data sheet in the registry (core::Dienste).
#pragma once

namespace berth {

// Registers the sheet's entries: "dlgLiegeplatzeigenschaft.modal" and
// "dlgLiegeplatzeigenschaft" (on the row rsLiegeplatz stands on at the call), and the typed
// entries on a berth key for later callers.
void DatenblattRegistrieren();

}  // namespace berth
