// The values of the berth quick-info window LP_QUICK: the selection information writes them
// for every selected berth and the activation of a plan window writes the jetty line, whether
// the window is open or not; the window shows them when it opens and follows every change.
// They belong to the running program state: a new program state starts with empty values.
// The window's "Platzvermietung" rents the berth the values were written for, whatever the
// shared berth cursor stands on since.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace plan {

struct Schnellinfo {
  QString Label6, Label7, Label8, Label9, Label10, Label11;
  int32_t Shape1 = 0xFFFFFF;  // colour of the marker
  int hoehe = 2985;            // outer height in twips: 2985, 3480 (guest release) or 3000
  int64_t liegeplatz = 0;      // the berth (Liegeplatz.ID) whose number Label6 shows; 0 for none
  std::function<void()> geaendert;  // set by the open window
};

// The values of the current program state.
Schnellinfo& SchnellinfoDaten();
// Tells the open window that the values changed.
void SchnellinfoMelden();

}  // namespace plan
