// "Umplatzierung - Verwaltung" (`Warteliste3`): the three relocation lists of warteliste.mdb on
// three tabs, each with its grid, its panel "Daten zum Gesuchsteller" and its buttons, the
// table view and "Beenden". One instance: from the menu it is modeless; for the berth data
// sheet's "ZW < UMP" it opens modal on the sheet's berth with the sheet's caption and the assign
// buttons that move a tenant to that berth.
#pragma once

#include "core/Fenster.h"
#include "waitinglist/Listenfenster.h"

#include <cstdint>

namespace waitinglist {

class Warteliste3 : public Listenfenster, public core::EinzelFenster<Warteliste3> {
  Q_OBJECT
 public:
  Warteliste3();
  // The berth the next loading assigns to (0: opened from the menu).
  static inline int64_t sZuweisungsplatz = 0;

  void tabZeiger() { ListeFuellen(1); }
  void tabZeiger2() { ListeFuellen(2); }
  void tabZeiger3() { ListeFuellen(3); }
  void GridKlick(int n, int zeile, int spalte) override;
  void Pruefen(int n);
  void Zuweisen(int n) override;
  void NeuAnmeldung(int n) override;

 private:
  void Laden();
};

// The entries "Warteliste3", "Warteliste3.Zuweisung", "Warteliste3.Panel" and
// "Warteliste3.Markiert" in the registry.
void UmplatzierungRegistrieren();

}  // namespace waitinglist
