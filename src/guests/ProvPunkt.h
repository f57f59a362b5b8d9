// The provisional berth point on the plans: placing one (it reserves the next receipt number
// and opens the rental for it) and the selection information of a selected point.
#pragma once

namespace core {
class PlanFenster;
}

namespace guests {

// Places the point where the left button went down on `plan` (vKlickX, vKlickY): the next
// receipt number as its PrimaryID on "Liegeplatz_PR", all plans saved, then the rental opens
// modal with the plan's name and "Provisorischer Liegeplatz". A missing pla.ini or a
// gaeste.mdb that cannot be written: a message, no point, and the arming is cleared.
void ProvPunktSymbolSetzen(core::PlanFenster* plan);

// Panels 2 to 5 of the main window for the selected point vPrimaryID ("Provisorischer
// Liegeplatz", "Beleg NR: ", "Gast: ", "Belegt bis zum "); vBelegNrAuswahl remembers it.
void ProvPunktSelektionsInfo(core::PlanFenster* plan);

}  // namespace guests
