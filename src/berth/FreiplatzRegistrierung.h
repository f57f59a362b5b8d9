// The entries of the free-berth windows in the registry.
#pragma once

namespace berth {

void FreiplatzRegistrieren();

}  // namespace berth
