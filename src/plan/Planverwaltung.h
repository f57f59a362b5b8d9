// Creating, renaming and deleting harbour plans. A plan is three things kept in step: a row
// of the plan table `Bereich`, the drawing file "PLAN<id>.MPD" in the drawings directory, and
// a plan window in the plan registry (frmPlan, lPlanTabelle, iPlanAnzahl). The dialogs of
// the plan management collect the user's entries and call these functions; every function
// either does its whole work or changes nothing and says why in `meldung`.
#pragma once

#include "core/model/Gezeigt.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace core {
class PlanFenster;
}

namespace plan {

// The registry position of the plan with this id, -1 when none (the last match counts).
int PlanIndex(int32_t id);

// "PLAN" & id & ".MPD", the drawing file of a plan.
QString PlanDateiname(int32_t id);

// Creates a plan from the drawing file `vorlage` (a full path): refused while 31 plans are
// registered, when the name holds what the accounting export cannot (the name is the harbour
// of the yearly export's text; the export's message) or when the template cannot be read,
// before anything is written. The row, the
// copy of the template and the row's name, file and short code are written together (a
// failed copy leaves no row); then the new plan's window is opened and registered at
// position iPlanAnzahl. Returns the new plan's id.
std::optional<int32_t> PlanAnlegen(const QString& name, const QString& kuerzel, const QString& vorlage,
                                   QString* meldung);

// Gives a plan a new short code (when `kuerzel` is not empty) and a new name (when `name`
// is not empty; the plan's window takes it as its caption). A name the accounting export
// cannot hold is refused with the export's message; nothing is changed then.
bool PlanUmbenennen(int32_t id, const QString& name, const QString& kuerzel, QString* meldung);

// The number of berth rows that lie on the plan.
int LiegeplaetzeAufPlan(int32_t id);

// Deletes a plan: its row, its overview areas and the berth rows the user was told lie on it
// and agreed to delete with it (`liegeplaetze`, LiegeplaetzeDesPlans when the question that
// names their count was asked; its rows are the berths shown), all in one transaction that
// first finds the plan and reads its berth rows again: a plan deleted elsewhere meanwhile, or
// a berth on it changed (let, booked out), deleted or added at another workstation since is
// refused, the message naming each such berth, and nothing is deleted. Without such a record
// (an empty core::Gezeigt) a plan holding berths is refused with their count. Then its window is closed, the registry
// closes the gap and the drawing file "PLAN<id>.MPD" of the drawings directory is removed.
// iAktPlan becomes 0 (-1 when no plan is left). A drawing file that cannot be removed leaves
// the plan deleted, with a note in `meldung`.
bool PlanLoeschen(int32_t id, const core::Gezeigt& liegeplaetze, QString* meldung);

// Gives a plan window its caption (the window and its frame in the main window).
void PlanTitelSetzen(core::PlanFenster* fenster, const QString& titel);

}  // namespace plan
