// The status views of the main window on all plans ("Zeige Freie Plätze" ... "Zeige
// Freistellungen", "Normale Ansicht"), the contract markings of the menus, the berth-layer
// switch `layACTY`, the login's reset of the plans `BenutzerFRAGE`, the picture button "Bild"
// and the selection information `SelektionsInfo` of a plan window. All walks are the one
// recolouring walk of plan/model/Umfaerben.h on the plan windows of the registry.
#pragma once

#include "plan/model/Umfaerben.h"

#include <cstdint>

namespace core {
class PlanFenster;
}

namespace plan {

// The plan windows of the registry as Karten (the status bar's panel 1 for the texts).
Karten RegistrierteKarten();

enum class Ansicht { FreiePlaetze, Normal, OhneVertrag, Belegung, Gekuendigt, Freistellungen };
void StatusAnsicht(Ansicht a);
// The normal view without status texts and without fill settings.
void ansiNorm();
// The layer flags for work on the berth layer.
void layACTY();
// The contract markings: with or without contract; `pruefen` runs checker first (v2, v4).
void Vertragsmarkierung(bool mitVertrag, bool pruefen);
// Prepares the plans for a user of level 2.
void BenutzerFRAGE();
// "Bild": a picture into the picture window.
void BildLaden();
// The selection information of the one selected object of a plan window.
void SelektionsInfo(core::PlanFenster* fenster);
// The berth (Liegeplatz.ID) the one selected object of the plan window stands for, found as
// the selection information finds it: an object on a berth layer whose PrimaryID is a berth's
// number; 0 when the window selects nothing, several objects, no such berth or one without a
// berth number (the selection information shows no "Nr:" for it). It reads the
// plan and the table, not the shared berth cursor, which other windows move.
int64_t AusgewaehlterLiegeplatz(core::PlanFenster* fenster);

// Registers the entries above.
void StatusansichtenRegistrieren();

}  // namespace plan
