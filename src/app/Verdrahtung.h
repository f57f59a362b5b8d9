// The one place where every part of the program registers its entry points in the registry
// of the current program state (core::Dienste). The program calls it at start; the test
// harness calls the same function, so tests see the program's wiring.
#pragma once

namespace app {

void DiensteVerdrahten();

}  // namespace app
