// The two archive databases of the data directory, declared beside marina.mdb:
//   freistellung.mdb  table Mieter: one row per former temporary tenant of an exemption, and
//                     the look-ups ABFName (surname) and ABFKennz (plate);
//   PlatzHistorie.mdb table Pachthistorie: one row per booked-out tenancy, the berth row as
//                     it stood (columns 1 to 158), the reason and the day.
// Both files are created complete when missing.
#pragma once

#include "platform/db/Schema.h"

namespace core {

db::Schema FreistellungSchema();
db::Schema PlatzHistorieSchema();
// Registers both schemas for their file names (db::SchemaAnmelden).
void ArchivSchemataAnmelden();

}  // namespace core
