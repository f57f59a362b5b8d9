/*
 * Keeps the plans in parallel arrays: slot i of lPlanTabelle and of frmPlan belong to the same
 * plan, and the used slots run from 0 without gaps. Appending fills the first free slot, removal
 * closes the hole, and look-ups scan from the front, so the first match wins.
 */
#include "core/model/Planregister.h"

#include "core/model/Programm.h"

namespace core {

namespace {

bool Gueltig(const ProgrammZustand& p, int index) {
  // The second bound keeps an index inside the arrays whatever the count says; as a loop condition
  // this also ends the walks.
  return index >= 0 && index < p.iPlanAnzahl && index < kMaxPlaene;
}

}  // namespace

PlanEintrag PlanAn(int index) {
  const ProgrammZustand& p = P();
  if (!Gueltig(p, index)) return {};
  const auto i = static_cast<size_t>(index);
  return PlanEintrag{index, p.lPlanTabelle[i][0], p.frmPlan[i]};
}

std::vector<PlanEintrag> Plaene() {
  std::vector<PlanEintrag> plaene;
  for (int i = 0; Gueltig(P(), i); ++i) plaene.push_back(PlanAn(i));
  return plaene;
}

// An iAktPlan of -1 needs no check here, since PlanAn answers it with the default entry.
PlanEintrag AktuellerPlanEintrag() { return PlanAn(P().iAktPlan); }

int PlanIndexVonId(int32_t id) {
  const ProgrammZustand& p = P();
  for (int i = 0; Gueltig(p, i); ++i)
    if (p.lPlanTabelle[static_cast<size_t>(i)][0] == id) return i;
  return -1;
}

int PlanIndexVonFenster(int32_t fensterNummer) {
  const ProgrammZustand& p = P();
  for (int i = 0; Gueltig(p, i); ++i)
    if (p.lPlanTabelle[static_cast<size_t>(i)][1] == fensterNummer) return i;
  return -1;
}

bool PlanAnhaengen(int32_t id, PlanFenster* fenster, int32_t fensterNummer) {
  ProgrammZustand& p = P();
  if (p.iPlanAnzahl >= kMaxPlaene) return false;
  const auto i = static_cast<size_t>(p.iPlanAnzahl);
  p.lPlanTabelle[i] = {id, fensterNummer};
  p.frmPlan[i] = fenster;
  ++p.iPlanAnzahl;
  return true;
}

void PlanEntfernen(int index) {
  ProgrammZustand& p = P();
  if (!Gueltig(p, index)) return;
  const int n = p.iPlanAnzahl;
  // Ascending order reads each slot before overwriting it: with n = 4 and index = 1, slot 2 moves
  // to 1, then 3 to 2.
  for (int k = index; k < n - 1; ++k) {
    const auto a = static_cast<size_t>(k), b = static_cast<size_t>(k + 1);
    p.lPlanTabelle[a] = p.lPlanTabelle[b];
    p.frmPlan[a] = p.frmPlan[b];
  }
  p.frmPlan[static_cast<size_t>(n - 1)] = nullptr;
  p.lPlanTabelle[static_cast<size_t>(n - 1)] = {0, 0};
  p.iPlanAnzahl = static_cast<int16_t>(n - 1);
}

}  // namespace core
