// The plan steps of the free-berth windows (the finder and the release dialog): marking
// berths on every plan by their number and moving marked berths to a status layer. A berth
// object is found by its PrimaryID, the berth number Liegeplatz.RNummer (blanks around it
// ignored). They act on every plan window of the plan registry.
#pragma once

#include <QSet>
#include <QString>
#include <functional>

namespace berth {

// Clears the marking of every plan (map command 400).
void MarkierungAufheben();
// Selects on every plan every object whose number is in `nummern`; nothing else is touched.
// `fortschritt` hears the plan index after each plan.
void NummernMarkieren(const QSet<QString>& nummern, const std::function<void(int)>& fortschritt = {});
// On every plan exactly the objects of berth number `nummer` are selected, no other object.
void NurNummerMarkieren(const QString& nummer);
// The normal plan view: every berth object (an object whose number is the number of a berth
// record) goes back onto the layer "Liegeplatz", and nothing stays marked. Zooms to the
// berths first when bZoomAufAuswahl is set.
void NormaleAnsicht();
// The layer move: on every plan the objects of the berths `nummern` are put onto the layer
// `ziel` ("Liegeplatz_FREI", "Liegeplatz", ...); the marking is cleared and the layer
// "Liegeplatz" is selectable and active on every plan afterwards. A plan without the layer
// `ziel` is left as it is.
void LayerVerschieben(const QString& ziel, const QSet<QString>& nummern);

}  // namespace berth
