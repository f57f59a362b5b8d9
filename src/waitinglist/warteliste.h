// "Warteliste - Verwaltung": the water-berth waiting list, one instance. From the menu it is
// modeless; for the berth data sheet's "ZW < WL" it opens modal on the sheet's berth with the
// sheet's caption and its assign buttons.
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

// The entries "warteliste" and "warteliste.Zuweisung" in the registry.
void WartelisteRegistrieren();

}  // namespace waitinglist
