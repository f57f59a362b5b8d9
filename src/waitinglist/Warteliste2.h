// The registration dialogs "Neuanmeldung für Warteliste" (`Warteliste2`) and "Neuanmeldung für
// WartelisteT" (`Warteliste2T`): a new applicant for one list of a waiting-list database,
// stored with the registration fee's journal entry, both or neither. The opener names the
// list (only its "OK" button is shown) and hands over the refresh of that list.
#pragma once

#include "waitinglist/Anmeldeformular.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"

namespace waitinglist {

class Warteliste2 : public Anmeldeformular {
  Q_OBJECT
 public:
  Warteliste2(const Listensatz& satz, int liste, std::function<void()> auffrischen);

  Angaben Eingaben() const;

 protected:
  QString Pflichtfehler() const override;
  Anmeldeergebnis Eintragen() const override;
  // The fee (GebQ2.ini) and the account (kont.ini) the storing posts with.
  QStringList FehlendeEinstellungen() const override;

 private:
  const Listensatz& satz_;
};

// The dry-berth registration: the same dialog on wartelisteT.mdb.
class Warteliste2T : public Warteliste2 {
  Q_OBJECT
 public:
  Warteliste2T(int liste, std::function<void()> auffrischen);
};

}  // namespace waitinglist
