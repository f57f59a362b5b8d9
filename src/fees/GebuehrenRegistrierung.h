// The entry points of the harbour fee windows (Tolm and Melvo editions).
#pragma once

namespace fees {

void GebuehrenRegistrieren();

}  // namespace fees
