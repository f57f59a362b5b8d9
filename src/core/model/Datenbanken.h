// The four databases of the data directory that stay open from start to end: the key issue
// protocol, the two waiting-list databases and the main database.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <optional>

namespace core {

struct Datenbanken {
  db::Database dbProtocol;     // Protocol.mdb
  db::Database dbWarteliste;   // warteliste.mdb
  db::Database dbWartelisteT;  // wartelisteT.mdb
  db::Database dbMarina;       // marina.mdb
};

// Opens the four databases in the data directory in this order: Protocol.mdb,
// warteliste.mdb, wartelisteT.mdb, marina.mdb. A file is found regardless of the case of
// its name; a missing one is created empty, complete with the schema its owner registered
// (db::SchemaAnmelden, which the program does at start), under the name above; an existing
// one is opened as it is (an older version gets what is new). When one cannot
// be opened (a file that is not a database of this program, a newer version, a locked or
// unreadable file, a file whose schema nobody registered) the ones opened before are closed
// again, and the result is nullopt with a message naming the file.
std::optional<Datenbanken> DatenbankenOeffnen(const QString& datenverzeichnis, QString* fehler);

}  // namespace core
