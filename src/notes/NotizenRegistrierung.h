// The harbour-master notes' entry points in the registry.
#pragma once

namespace notes {

void DiensteRegistrieren();

}  // namespace notes
