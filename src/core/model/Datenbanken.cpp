/*
 * Opens the program's databases in a fixed order and hands them back together, or hands back none
 * of them. A local table pairs each file name with the member that receives it, and both the
 * opening loop and the clean-up walk that table. For each row the schema is looked up first, then
 * the file is located and opened with it. A missing schema or a db::Fehler closes what is already
 * open before the function returns.
 */
#include "core/model/Datenbanken.h"

#include "platform/db/Schema.h"
#include "platform/vb/Dateien.h"

#include <QDir>

namespace core {

// `fehler` may be null, in which case a failure shows only as nullopt. On success the text is left
// untouched, so callers must test the result and not the message.
std::optional<Datenbanken> DatenbankenOeffnen(const QString& datenverzeichnis, QString* fehler) {
  // Checked before any file is touched, so that a wrong directory gets its own message and no
  // database is created or opened for it.
  if (!QDir(datenverzeichnis).exists()) {
    if (fehler) *fehler = QStringLiteral("Das Datenverzeichnis %1 gibt es nicht.").arg(QDir::toNativeSeparators(datenverzeichnis));
    return std::nullopt;
  }
  Datenbanken d;
  // Pointers to members let one loop fill different fields of `d`. The order of the rows is the
  // order of opening, and a database added to the struct needs a row here to be opened and to be
  // closed on failure.
  const struct {
    const char* datei;
    db::Database Datenbanken::*ziel;
  } reihenfolge[] = {
      {"Protocol.mdb", &Datenbanken::dbProtocol},
      {"warteliste.mdb", &Datenbanken::dbWarteliste},
      {"wartelisteT.mdb", &Datenbanken::dbWartelisteT},
      {"marina.mdb", &Datenbanken::dbMarina},
  };
  // Works on the local `d` by reference. The isOpen test skips members that hold no open database,
  // so it can run after a failure at any row: if marina.mdb fails, the three before it are closed.
  const auto schliessen = [&] {
    for (const auto& r : reihenfolge)
      if ((d.*r.ziel).isOpen()) (d.*r.ziel).Close();
  };
  try {
    for (const auto& r : reihenfolge) {
      const QString datei = QString::fromLatin1(r.datei);
      // The lookup uses the plain name from the table, not the path found on disk, so a schema
      // must be registered under exactly this spelling before this function runs.
      const db::Schema* schema = db::AngemeldetesSchema(datei);
      if (!schema) {
        schliessen();
        if (fehler) *fehler = QStringLiteral("Für die Datenbank %1 ist kein Aufbau angemeldet.").arg(datei);
        return std::nullopt;
      }
      // The member is assigned only after Open has returned. If Open throws, this row's member
      // stays as it was and the handler closes just the earlier ones.
      d.*r.ziel = db::Database::Open(vb::DateiFinden(datenverzeichnis, datei), *schema);
    }
  } catch (const db::Fehler& e) {
    schliessen();
    if (fehler) *fehler = e.meldung();
    return std::nullopt;
  }
  return d;
}

}  // namespace core
