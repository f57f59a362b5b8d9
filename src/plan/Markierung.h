// Marking berths on the plans by their numbers, for the lists coupled to the plans. Each
// function walks the plan windows of the registry (P().frmPlan[0 .. iPlanAnzahl - 1]); a plan
// changes inside one map::Zeichnung::Buendel, so it reports its new selection once, and its
// numbers are looked up through a plan::Nummernindex.
//
// While a function changes selections it keeps bSelektionMelden cleared (SelektionsSperre),
// so the plans' selection-changed event does not call back into the list that asked.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace plan {

// Clears bSelektionMelden and gives it back its previous value on every way out.
class SelektionsSperre {
 public:
  SelektionsSperre();
  ~SelektionsSperre();
  SelektionsSperre(const SelektionsSperre&) = delete;
  SelektionsSperre& operator=(const SelektionsSperre&) = delete;

 private:
  bool vorher_;
};

// A berth to mark: its number (compared by its leading number with the objects' PrimaryID)
// and, when given, the plan id it lies on (the object is then marked on that plan only).
struct Markiertreffer {
  QString nummer;
  std::optional<int32_t> planId;
};

// On every plan: clears the marking (map command 400), selects the objects of the hits that
// lie on that plan and, when bZoomAufAuswahl is set, zooms to the selection (434).
void TrefferMarkieren(const std::vector<Markiertreffer>& treffer);

// Selects exactly this number on every plan: objects whose trimmed PrimaryID equals it are
// selected, every other numbered object is deselected. Zooms where something is selected and
// bZoomAufAuswahl is set.
void NurNummerAuswaehlen(const QString& nummer);

// Selects (ja) or deselects the objects of plan position i whose trimmed PrimaryID equals the
// trimmed number, then redraws (435) and zooms (434) when bZoomAufAuswahl is set.
void NummerAufPlanSetzen(int i, const QString& nummer, bool ja);

// The registry position of a plan id, -1 when no plan window carries it.
int PlanPosition(int32_t planId);

// The numbered objects of plan position i on the named layer with their selection state, in
// list order (no objects when the plan has no such layer).
struct Nummernstand {
  QString primaryId;
  bool ausgewaehlt;
};
std::vector<Nummernstand> NummernAufLayer(int i, const QString& layer);

}  // namespace plan
