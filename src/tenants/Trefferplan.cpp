/*
 * Turns berth numbers into selections on the plan windows and reads selections back as numbers.
 * The two marking functions set up a plan::Markierlauf and pass it to plan::ObjekteMarkieren with
 * a callback that picks the objects from a plan's number index. The reading function walks the
 * registered plans itself.
 */
#include "tenants/Trefferplan.h"

#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "plan/Statusansichten.h"
#include "platform/map/Map.h"
#include "tenants/model/Trefferliste.h"

namespace tenants {

void TrefferMarkieren(const std::unordered_set<double>& nummern) {
  plan::Markierlauf lauf;
  lauf.aufheben = true;
  lauf.zoom = plan::Zoom::Immer;
  lauf.sperren = false;
  plan::ObjekteMarkieren(lauf, [&](int, const plan::Nummernindex& index) { return plan::ObjekteMitZahlen(index, nummern); });
}

void NummerAufPlaenen(double nummer) {
  plan::Markierlauf lauf;
  lauf.abwahl = plan::Abwahl::Nummerierte;
  lauf.sperren = false;
  plan::ObjekteMarkieren(lauf, [&](int, const plan::Nummernindex& index) { return index.objekte(nummer); });
}

QList<double> AusgewaehlteNummernAufPlaenen() {
  const plan::Karten k = plan::RegistrierteKarten();
  QList<double> l;
  for (int i : plan::PlanReihenfolge(k)) {
    const map::Zeichnung* z = k.zeichnung(i);
    // A plan without a drawing adds no numbers and gets no zoom command.
    if (!z) continue;
    // The lists are joined without comparing them, so a number selected on two plans appears
    // twice.
    l << AusgewaehlteNummern(*z);
    if (core::P().bZoomAufAuswahl) k.befehl(i, static_cast<int>(map::MapBefehl::ZoomAufAuswahl));
  }
  return l;
}

}  // namespace tenants
