#include "tenants/Trefferplan.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "platform/map/MapControl.h"
#include "tenants/model/Trefferliste.h"

namespace tenants {

namespace {

// The plan windows of the plan records, in the order of Bereich (the last registry entry of
// a plan id wins); a record without a window is left out.
QList<core::PlanFenster*> PlaeneDerBereiche() {
  auto& p = core::P();
  QList<core::PlanFenster*> l;
  for (const core::PlanZeile& z : core::BereichZeilen()) {
    int index = -1;
    for (int i = 0; i < p.iPlanAnzahl; ++i)
      if (p.lPlanTabelle[i][0] == z.id) index = i;
    if (index >= 0 && p.frmPlan[index] && p.frmPlan[index]->Map1) l << p.frmPlan[index];
  }
  return l;
}

void Zoomen(core::PlanFenster* f) {
  if (core::P().bZoomAufAuswahl) f->MapCommand(static_cast<int>(map::MapBefehl::ZoomAufAuswahl));
}

}  // namespace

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
  QList<double> l;
  for (core::PlanFenster* f : PlaeneDerBereiche()) {
    l << AusgewaehlteNummern(f->Map1->zeichnung());
    Zoomen(f);
  }
  return l;
}

}  // namespace tenants
