// The search hits on the plan windows. Written plainly on the map facade for now: per plan
// the objects' PrimaryIDs are read as numbers once and the hits selected in one bundle, so a
// listening berth list hears once per plan. Plan records without a plan window are skipped;
// objects on "TUER" and "Liegeplatz_PR" are never selected by a berth number.
#pragma once

#include <QList>
#include <unordered_set>

namespace tenants {

// Marking pass: every plan loses its marks (command 400), then its objects with one of the
// numbers are selected; with bZoomAufAuswahl it zooms to the selection (434).
void TrefferMarkieren(const std::unordered_set<double>& nummern);
// Clearing pass: command 400 to every plan of a plan record.
void MarkierungenAufheben();
// Row click: on every plan exactly the objects of this number are selected.
void NummerAufPlaenen(double nummer);
// The numbers of the objects selected on the plans, plan after plan in the order of the plan
// records; with bZoomAufAuswahl every plan zooms to its selection.
QList<double> AusgewaehlteNummernAufPlaenen();

}  // namespace tenants
