// Marking berths on the plans by their numbers, for the lists coupled to the plans. Each
// function walks the plan windows of the registry (P().frmPlan[0 .. iPlanAnzahl - 1]); a plan
// changes inside one map::Zeichnung::Buendel, so it reports its new selection once, and its
// numbers are looked up through a plan::Nummernindex.
//
// While a function changes selections it keeps bSelektionMelden cleared (SelektionsSperre),
// so the plans' selection-changed event does not call back into the list that asked.
#pragma once

#include "plan/model/Nummernindex.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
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

// Clears the marking of every plan (map command 400).
void MarkierungAufheben();

// The general marking pass the functions above and the other plan-coupled windows share. On
// every plan of the registry, inside one bundle (and with bSelektionMelden cleared unless
// `sperren` is false): the objects `wahl` picks
// from the plan's number index are selected, the others treated as `abwahl` says
// (AuswahlSetzen), and the plan zooms as `zoom` says.
enum class Zoom {
  Nie,
  Immer,        // 434 when bZoomAufAuswahl is set
  WennAuswahl,  // 434 when bZoomAufAuswahl is set and the plan selected something
};
struct Markierlauf {
  bool aufheben = false;  // map command 400 on the plan first
  Abwahl abwahl = Abwahl::Keine;
  Zoom zoom = Zoom::Nie;
  bool sperren = true;                // bSelektionMelden cleared during the pass
  std::function<void(int)> nachPlan;  // hears the plan position after each plan
};
// The objects to select on plan position i.
using Objektwahl = std::function<std::vector<int32_t>(int i, const Nummernindex& index)>;
void ObjekteMarkieren(const Markierlauf& lauf, const Objektwahl& wahl);
// The pass with the objects whose trimmed PrimaryID equals one of the trimmed numbers.
void NummernMarkieren(const QSet<QString>& nummern, const Markierlauf& lauf);

}  // namespace plan
