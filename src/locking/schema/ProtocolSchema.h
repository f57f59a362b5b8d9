// The key issue protocol Protocol.mdb: one row per issued key with the person's name as at
// the issue, and the saved queries of the reminders, the return and the key history.
#pragma once

#include "platform/db/Schema.h"

namespace locking {

db::Schema ProtocolSchema();
// Registers the schema for Protocol.mdb (db::SchemaAnmelden).
void ProtocolSchemaAnmelden();

// Column ordinals of the table Protocol.
namespace protokoll {
constexpr int ID_Person = 0;
constexpr int Name = 1;
constexpr int Vorname = 2;
constexpr int ID_Schluessel = 3;
constexpr int Ausgabe = 4;
constexpr int Rueckgabe = 5;
constexpr int Termin = 6;
constexpr int Bemerkung = 7;
constexpr int ID = 8;  // the row's own key
}  // namespace protokoll

}  // namespace locking
