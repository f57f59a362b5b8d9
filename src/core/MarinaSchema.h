// The main database marina.mdb: berths and plans, the overview areas, the small catalogues,
// the locking data (persons, key groups, single keys, cylinders and the locking matrix) and
// the saved queries through which lists, searches and the locking windows select their rows.
// MarinaSchema.cpp documents each query: its parameters, its columns in order, its row order
// and the choices made where callers leave a detail open.
#pragma once

#include "platform/db/Schema.h"

namespace core {

db::Schema MarinaSchema();
// Registers the schema for marina.mdb (db::SchemaAnmelden).
void MarinaSchemaAnmelden();

// Column ordinals of the berth table that the program addresses most; the full list of 159
// columns is in MarinaSchema.cpp.
namespace liegeplatz {
constexpr int ID = 0;
constexpr int RNummer = 1;
constexpr int BereichID = 2;
constexpr int PlatzNr = 3;
constexpr int GastBelegt = 14;
constexpr int Belegung = 23;
constexpr int PlatzArt = 45;
constexpr int EinbuchDatum = 64;
constexpr int FreigabeBis = 65;
constexpr int Ad1Name = 88;
constexpr int LfdNr = 127;
constexpr int Spaltenanzahl = 159;
}  // namespace liegeplatz

}  // namespace core
