// The search hits on the plan windows, marked through the shared plan marking (a berth number
// selects the objects whose PrimaryID has that leading number; objects on "TUER" and
// "Liegeplatz_PR" are never selected by a berth number).
#pragma once

#include <QList>
#include <unordered_set>

namespace tenants {

// Marking pass: every plan loses its marks (command 400), then its objects with one of the
// numbers are selected; with bZoomAufAuswahl it zooms to the selection (434).
void TrefferMarkieren(const std::unordered_set<double>& nummern);
// Row click: on every plan exactly the objects of this number are selected (the other
// numbered objects are deselected).
void NummerAufPlaenen(double nummer);
// The numbers of the objects selected on the plans, plan after plan in the order of the plan
// records; with bZoomAufAuswahl every plan zooms to its selection.
QList<double> AusgewaehlteNummernAufPlaenen();

}  // namespace tenants
