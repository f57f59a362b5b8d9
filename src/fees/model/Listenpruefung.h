// A fee list computed from the berths and written later (the Valmsee transfer and yearly
// posting, the Melvo store): what the message says when berths changed since the calculation.
#pragma once

#include "core/model/Listenstand.h"

#include <QString>

namespace fees {

// What a write of a computed list did: nothing at all when either text is set.
struct Listenschreibung {
  QString fehler;     // the database layer's reason
  QString geaendert;  // berths of the list changed since the calculation (which, and that nothing was written)
  bool ok() const { return fehler.isEmpty() && geaendert.isEmpty(); }
};


// The message of a write refused because berths of the list changed since the calculation:
// which ones, that nothing was `nichts` ("übertragen", "gespeichert"), and that the list
// still shows the calculation's state.
QString GeaenderteLiegeplaetze(const core::Listenabweichung& a, const core::Listenstand& stand, const QString& nichts);

}  // namespace fees
