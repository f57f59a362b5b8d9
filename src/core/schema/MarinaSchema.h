// The main database marina.mdb: berths and plans, the overview areas, the small catalogues,
// the locking data (persons, key groups, single keys, cylinders and the locking matrix) and
// the saved queries through which lists, searches and the locking windows select their rows.
// MarinaSchema.cpp documents each query: its parameters, its columns in order, its row order
// and the choices made where callers leave a detail open.
#pragma once

#include "platform/db/Schema.h"

namespace core {

db::Schema MarinaSchema();
// The berth row: the counter ID and the 158 berth columns (Liegeplatz, PlatzTausch and the
// lease history take it).
QList<db::Spalte> LiegeplatzSpalten();
// Registers the schema for marina.mdb (db::SchemaAnmelden).
void MarinaSchemaAnmelden();

// The condition of a search on a typed text (parameter ?1): `ausdruck` begins with the text
// (anywhere: contains it). The database's LIKE ignores case, umlauts too ("BRÄ" finds
// "Brändli"); a "%" or "_" the user typed is a plain character.
QString SuchtextBedingung(const QString& ausdruck, bool irgendwo = false);

// The constants of every column of every table (names and positions) are generated from this
// declaration at build time: db/Spalten.h, namespace spalten::marina::<table>.

}  // namespace core
