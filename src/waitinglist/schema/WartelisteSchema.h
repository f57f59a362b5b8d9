// The waiting-list databases: warteliste.mdb (water berths and the relocation lists) and
// wartelisteT.mdb (dry berths) share one design: the four applicant tables, the three
// relocation tables and the saved views that give the lists their order.
#pragma once

#include "platform/db/Schema.h"

namespace waitinglist {

db::Schema WartelisteSchema();
// Registers the schema for both files, warteliste.mdb and wartelisteT.mdb (db::SchemaAnmelden).
void WartelisteSchemaAnmelden();

// Column ordinals of an applicant (`Wartelistenanmeldung`, 21 columns).
namespace anmeldung {
constexpr int ID = 0;
constexpr int Eingang = 2;
constexpr int Name = 4;
constexpr int Bemerkung = 17;
constexpr int ZugewiesenPlatzNr = 18;
constexpr int ZugewiesenAm = 19;
constexpr int Achtung = 20;
}  // namespace anmeldung

}  // namespace waitinglist
