// The two waiting-list windows, one instance each: "Warteliste - Verwaltung" (`warteliste`,
// water berths) and "Warteliste Trockenliegeplätze - Verwaltung" (`wartelisteT`, dry berths).
// From the menu they are modeless; for the berth data sheet's "ZW < WL" they open modal on
// the sheet's berth with the sheet's caption and their assign buttons.
#pragma once

#include "core/Fenster.h"
#include "waitinglist/Wartelistenfenster.h"

#include <cstdint>

namespace waitinglist {

class warteliste : public Wartelistenfenster, public core::EinzelFenster<warteliste> {
  Q_OBJECT
 public:
  warteliste();
  // The berth the next loading assigns to (0: opened from the menu).
  static inline int64_t sZuweisungsplatz = 0;
};

class wartelisteT : public Wartelistenfenster, public core::EinzelFenster<wartelisteT> {
  Q_OBJECT
 public:
  wartelisteT();
  static inline int64_t sZuweisungsplatz = 0;
};

// The entries of both windows in the registry: "warteliste", "warteliste.Zuweisung",
// "warteliste.Panel", "warteliste.Markiert" and the same four of "wartelisteT".
void WartelisteRegistrieren();

}  // namespace waitinglist
