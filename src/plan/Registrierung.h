// The plan part's entry points in the registry through which the main window, the login and
// the other parts reach it (core::Dienste). The program calls this once, after the program
// state exists and before the main window is made.
#pragma once

namespace plan {

void DiensteRegistrieren();

}  // namespace plan
