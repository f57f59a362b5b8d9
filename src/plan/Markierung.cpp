/*
 * Selects objects by number across the open plans. The public marking functions mostly just fill a
 * Markierlauf and supply a choice of objects; ObjekteMarkieren then does the run plan by plan,
 * with clearing, selecting and zooming in that order. Plans are addressed by their position in
 * frmPlan and lPlanTabelle, not by their id, and a position may have no window.
 */
#include "plan/Markierung.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/model/Nummernindex.h"
#include "platform/map/MapControl.h"

#include <QHash>
#include <QSet>

namespace plan {

namespace {

// Null for a position out of range or without a window; callers use it as the test before Befehl,
// which does not check the range itself.
map::MapControl* Karte(int i) {
  auto& p = core::P();
  if (i < 0 || i >= p.iPlanAnzahl) return nullptr;
  core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
  return f ? f->Map1 : nullptr;
}

void Befehl(int i, map::MapBefehl b) {
  core::PlanFenster* f = core::P().frmPlan[static_cast<size_t>(i)];
  if (f) f->MapCommand(static_cast<int>(b));
}

}  // namespace

// The former value is restored rather than true, so a lock inside another leaves reporting off
// until the outer one ends.
SelektionsSperre::SelektionsSperre() : vorher_(core::P().bSelektionMelden) { core::P().bSelektionMelden = false; }
SelektionsSperre::~SelektionsSperre() { core::P().bSelektionMelden = vorher_; }

int PlanPosition(int32_t planId) {
  auto& p = core::P();
  // Searches from the end: if an id stands at positions 1 and 4, both with windows, the result is
  // 4.
  for (int i = p.iPlanAnzahl - 1; i >= 0; --i)
    if (p.lPlanTabelle[static_cast<size_t>(i)][0] == planId && p.frmPlan[static_cast<size_t>(i)]) return i;
  return -1;
}

void ObjekteMarkieren(const Markierlauf& lauf, const Objektwahl& wahl) {
  auto& p = core::P();
  // Declared outside the loop, so the lock holds over all plans, their zooms and the nachPlan
  // calls.
  std::optional<SelektionsSperre> sperre;
  if (lauf.sperren) sperre.emplace();
  for (int i = 0; i < p.iPlanAnzahl; ++i) {
    map::MapControl* karte = Karte(i);
    if (!karte) continue;
    bool etwas = false;
    {
      map::Zeichnung& z = karte->zeichnung();
      map::Zeichnung::Buendel buendel(z);
      if (lauf.aufheben) Befehl(i, map::MapBefehl::BeendenUndAuswahlAufheben);
      // One index per plan serves both the choice and the selecting.
      const Nummernindex index(z);
      const std::vector<int32_t> diese = wahl(i, index);
      etwas = !diese.empty();
      AuswahlSetzen(z, index, diese, lauf.abwahl);
    }
    // The global setting can veto every zoom. With it on, WennAuswahl moves only the plans where
    // the choice found something.
    if (p.bZoomAufAuswahl && (lauf.zoom == Zoom::Immer || (lauf.zoom == Zoom::WennAuswahl && etwas)))
      Befehl(i, map::MapBefehl::ZoomAufAuswahl);
    if (lauf.nachPlan) lauf.nachPlan(i);
  }
}

// Blank numbers are dropped, since they name no object. If none remain the run still takes place,
// with an empty choice.
void NummernMarkieren(const QSet<QString>& nummern, const Markierlauf& lauf) {
  QSet<QString> getrimmt;
  for (const QString& n : nummern)
    if (const QString t = n.trimmed(); !t.isEmpty()) getrimmt.insert(t);
  ObjekteMarkieren(lauf, [&](int, const Nummernindex& index) { return index.objekteMitTexten(getrimmt); });
}

void MarkierungAufheben() {
  for (int i = 0; i < core::P().iPlanAnzahl; ++i)
    if (Karte(i)) Befehl(i, map::MapBefehl::BeendenUndAuswahlAufheben);
}

void TrefferMarkieren(const std::vector<Markiertreffer>& treffer) {
  auto& p = core::P();
  // the leading numbers per plan id, and those that hold on every plan
  QHash<int32_t, QSet<double>> nachPlan;
  QSet<double> ueberall;
  for (const Markiertreffer& t : treffer) {
    if (t.planId) {
      nachPlan[*t.planId].insert(FuehrendeZahl(t.nummer));
    } else {
      ueberall.insert(FuehrendeZahl(t.nummer));
    }
  }
  Markierlauf lauf;
  lauf.aufheben = true;
  lauf.zoom = Zoom::Immer;
  // With the hits 12 on plan id 3 and 7 without a plan, the plan with id 3 marks 12 and 7, the
  // others only 7. A plan without hits of its own gets an empty set from value().
  ObjekteMarkieren(lauf, [&](int i, const Nummernindex& index) {
    std::vector<int32_t> l = ObjekteMitZahlen(index, nachPlan.value(p.lPlanTabelle[static_cast<size_t>(i)][0]));
    const std::vector<int32_t> u = ObjekteMitZahlen(index, ueberall);
    l.insert(l.end(), u.begin(), u.end());
    return l;
  });
}

void NurNummerAuswaehlen(const QString& nummer) {
  Markierlauf lauf;
  lauf.abwahl = Abwahl::Nummerierte;
  lauf.zoom = Zoom::WennAuswahl;
  ObjekteMarkieren(lauf, [&](int, const Nummernindex& index) { return index.objekteMitText(nummer); });
}

void NummerAufPlanSetzen(int i, const QString& nummer, bool ja) {
  map::MapControl* karte = Karte(i);
  if (!karte) return;
  SelektionsSperre sperre;
  {
    map::Zeichnung& z = karte->zeichnung();
    map::Zeichnung::Buendel buendel(z);
    // Every object with this number follows `ja`; the other objects keep their state, as nothing
    // is cleared first.
    for (int32_t h : Nummernindex(z).objekteMitText(nummer)) z.auswaehlen(h, ja);
  }
  Befehl(i, map::MapBefehl::NeuZeichnen);
  if (core::P().bZoomAufAuswahl) Befehl(i, map::MapBefehl::ZoomAufAuswahl);
}

// Empty when the plan has no window or lacks the layer. A number carried by several objects
// appears once for each, with that object's own selection state.
std::vector<Nummernstand> NummernAufLayer(int i, const QString& layer) {
  std::vector<Nummernstand> ergebnis;
  map::MapControl* karte = Karte(i);
  if (!karte) return ergebnis;
  const map::Zeichnung& z = karte->zeichnung();
  const map::Layer* l = z.layerNachName(layer);
  if (!l) return ergebnis;
  const int32_t h = l->handle;
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.layer == h && !o.primaryId.isEmpty()) ergebnis.push_back({o.primaryId, o.ausgewaehlt});
  });
  return ergebnis;
}

}  // namespace plan
