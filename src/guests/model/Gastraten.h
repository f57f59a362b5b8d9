// The guest rates the rental dialog reads at its load: the four Valmsee guest rates
// (GebQ.ini lines 8 to 11) and the guest rates of gebuehren2.ini (lines 9, 10, 12 to 17).
// A missing or damaged file gives rates 0 and one message naming it; a line that is no number
// counts 0 and is named.
#pragma once

#include "guests/model/Gastgebuehr.h"

#include <QStringList>

namespace guests {

struct Gastraten {
  Gastsaetze gast;
  double tagessatzCHF = 0;  // gebuehren2.ini line 9
  double breiteCHF = 0;     // line 10
  double laenge15CHF = 0;   // line 14
  double gondelCHF = 0;     // line 16
  Eurosaetze euro;          // lines 12, 13, 15, 17
};

Gastraten GastratenLesen(const QString& datenverzeichnis, QStringList* meldungen);

}  // namespace guests
