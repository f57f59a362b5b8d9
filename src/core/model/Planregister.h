// The plan registry of the program state (lPlanTabelle, frmPlan, iPlanAnzahl, iAktPlan) seen as
// a list of plans: every walk over the plans, every look-up of a plan by its id or window and
// every change of the registry goes through these functions instead of its own loop.
#pragma once

#include <cstdint>
#include <vector>

namespace core {

class PlanFenster;

struct PlanEintrag {
  int index = -1;                  // position in the registry (the plan's window number)
  int32_t id = 0;                  // Bereich.ID
  PlanFenster* fenster = nullptr;  // its window; nullptr where a plan record has none
};

// The registered plans in registry order.
std::vector<PlanEintrag> Plaene();
// The plan at a registry position; an entry with index -1 when there is none.
PlanEintrag PlanAn(int index);
// The current plan (iAktPlan); index -1 when there is none.
PlanEintrag AktuellerPlanEintrag();
// Registry position of the plan with this id, of the plan window with this window number;
// -1 when there is none.
int PlanIndexVonId(int32_t id);
int PlanIndexVonFenster(int32_t fensterNummer);
// Appends a plan (false when the registry is full) and takes one out, the later plans moving
// up; the current plan is left to the caller.
bool PlanAnhaengen(int32_t id, PlanFenster* fenster, int32_t fensterNummer);
void PlanEntfernen(int index);

}  // namespace core
