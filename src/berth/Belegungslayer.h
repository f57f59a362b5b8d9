// The refresh of the berth layers after a berth sheet saved an occupied berth.
#pragma once

namespace berth {

// Makes the layers "Liegeplatz_BELEGT" and "Liegeplatz" selectable and active on every plan
// (each object on them assigned to its layer again), refreshing and redrawing every plan once.
void BelegungslayerAuffrischen();

}  // namespace berth
