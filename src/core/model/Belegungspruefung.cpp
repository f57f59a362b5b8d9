/*
 * Recomputes the occupancy marker of the whole berth table with a single UPDATE in a transaction,
 * and turns a database error into false plus its message.
 */
#include "core/model/Belegungspruefung.h"

#include "core/model/Programm.h"
#include "platform/db/Database.h"

namespace core {

bool checker(QString* fehler) {
  const db::Database& marina = P().dbMarina;
  try {
    db::Transaktion t(marina);
    marina.Execute(QStringLiteral(
        "UPDATE Liegeplatz SET Belegung = CASE WHEN Ad1Name IS NOT NULL THEN 'P-Belegt' ELSE 'P-Frei' END"));
    t.commit();
    return true;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

}  // namespace core
