// The berth part's windows in the registry (core::Dienste), through which the berth sheets and
// the other parts open them. The program calls this once, with the other registrations.
#pragma once

namespace berth {

void AktionenRegistrieren();

}  // namespace berth
