// The crane billing's entry points in the registry.
#pragma once

namespace crane {

void DiensteRegistrieren();

}  // namespace crane
