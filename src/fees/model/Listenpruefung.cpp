/*
 * Builds the refusal text for a stale list, naming changed berths from the list's own record.
 */
#include "fees/model/Listenpruefung.h"

#include "core/model/Platzname.h"

namespace fees {

// Both texts go in through one arg call, so a "%1" or "%2" within a berth's name stays as it is.
QString GeaenderteLiegeplaetze(const core::Listenabweichung& a, const core::Listenstand& stand, const QString& nichts) {
  return QStringLiteral("Seit der Berechnung wurden Liegeplätze an einem anderen Arbeitsplatz geändert; es wurde nichts "
                        "%1.\n%2\nDie Liste zeigt weiter den Stand der Berechnung. Berechnen Sie neu, um den "
                        "geänderten Stand zu übernehmen.")
      .arg(nichts, a.Text([&stand](const db::Value& s) { return core::Liegeplatzname(stand, s); }));
}

}  // namespace fees
