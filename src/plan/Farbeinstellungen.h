// The colour and symbol settings of the plans, apart from their dialog: the layer colours that
// every plan carries (the settings files pla.ini and ver.ini: plan/model/Planeinstellungen.h).
#pragma once

#include "plan/model/Planeinstellungen.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace map {
class MapControl;
}

namespace plan {

// Contour and fill of one of the three berth layers.
struct Flaechenlayer {
  int32_t kontur = 0;
  int32_t fuellung = 0;
  int breite = 0;
  bool fuellen = false;  // "Flächenfüllung"
};

// What the settings dialog shows and writes back to every plan.
struct Planfarben {
  Flaechenlayer liegeplatz;  // "Liegeplatz"
  Flaechenlayer frei;        // "Liegeplatz_FREI"
  Flaechenlayer belegt;      // "Liegeplatz_BELEGT"
  int32_t provisorisch = 0;  // line colour of "Liegeplatz_PR"
  int symbolGroesse = 0;     // line width of "TUER"
  int32_t tuer = 0;          // line colour of "TUER"
  int32_t hilfslinien = 0;   // line colour of "Hilfslinien"
  int32_t markierung = 0;    // highlight style of the selection
  int markierungsBreite = 0;
};

// Reads the values from a plan, starting from `bisher`: a layer the plan lacks leaves its
// values as they were. A fill of -1 (none) leaves "Flächenfüllung" off and shows as button
// face, as does a provisional berth colour of -1; a marking colour above white becomes white.
Planfarben PlanfarbenLesen(map::MapControl& karte, Planfarben bisher);

// Writes the values to a plan: colours and widths of the layers by name, fill switched on
// with the colour or switched off keeping the layer's colour, and the marking style. Layers
// the plan lacks are skipped.
void PlanfarbenAnwenden(map::MapControl& karte, const Planfarben& werte);

}  // namespace plan
