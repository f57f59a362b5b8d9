// "Anmeldung für Umplatzierung" (`Warteliste4`): a berth tenant registered for relocation in
// one of the three relocation lists. The opener names the list (only its "OK" button is shown)
// and hands over the refresh of that list. No fee is posted.
#pragma once

#include "waitinglist/Anmeldeformular.h"
#include "waitinglist/model/Umplatzierung.h"

namespace waitinglist {

class Warteliste4 : public Anmeldeformular {
  Q_OBJECT
 public:
  Warteliste4(int liste, std::function<void()> auffrischen);

  Umplatzierungsfelder Eingaben() const;

 protected:
  QString Pflichtfehler() const override;
  Anmeldeergebnis Eintragen() const override;
};

}  // namespace waitinglist
