#include "tenants/Trefferplan.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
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
  for (core::PlanFenster* f : PlaeneDerBereiche()) {
    f->MapCommand(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
    NummernAuswaehlen(f->Map1->zeichnung(), nummern);
    Zoomen(f);
  }
}

void MarkierungenAufheben() {
  for (core::PlanFenster* f : PlaeneDerBereiche())
    f->MapCommand(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
}

void NummerAufPlaenen(double nummer) {
  auto& p = core::P();
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (p.frmPlan[i] && p.frmPlan[i]->Map1) NurNummerAuswaehlen(p.frmPlan[i]->Map1->zeichnung(), nummer);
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
