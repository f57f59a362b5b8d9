// The waiting-list window: four lists of applicants on four tabs, each with its grid, its
// details panel "Daten zum Gesuchsteller" and its buttons, and the shared controls (journal
// transfer, table view, "Beenden"). One window for every list set: the water-berth list
// `warteliste` and the dry-berth list are this window on their own database.
#pragma once

#include "waitinglist/Listenfenster.h"
#include "waitinglist/model/Uebertragung.h"

namespace waitinglist {

class Wartelistenfenster : public Listenfenster {
  Q_OBJECT
 public:
  // `liegeplatzId` != 0: opened from the berth data sheet for this berth.
  Wartelistenfenster(const Listensatz& satz, int64_t liegeplatzId);

  // The refresh of list n (tabZeiger, tabZeiger2, ...).
  void tabZeiger() { ListeFuellen(1); }
  void tabZeiger2() { ListeFuellen(2); }
  void tabZeiger3() { ListeFuellen(3); }
  void tabZeiger4() { ListeFuellen(4); }
  void GridKlick(int n, int zeile, int spalte) override;
  void Zuweisen(int n) override;
  void NeuAnmeldung(int n) override;
  void JournalUebertragen();

  QPushButton* Command47 = nullptr;  // ">> JOURNAL"
  QLineEdit* Text79 = nullptr;       // date of the last transfer

 private:
  void Laden();
};

}  // namespace waitinglist
