// BKP.mdb: the results of the yearly tariff calculation, one row per berth in the table "BKP".
// The tariff window writes it; the search results read it (amounts joined by "Platz Nr.").
#pragma once

#include "platform/db/Schema.h"

namespace fees {

db::Schema BKPSchema();
// Registers the schema for the file BKP.mdb (db::SchemaAnmelden).
void BKPSchemaAnmelden();

// Column ordinals of a row of "BKP" (9 columns).
namespace bkp {
constexpr int ID = 0;
constexpr int PlatzNr = 1;
constexpr int Kategorie = 2;
constexpr int BKP = 3;
constexpr int PFL = 4;    // berth area
constexpr int BFL = 5;    // boat area
constexpr int Miete = 6;
constexpr int MWST = 7;
constexpr int Total = 8;
}  // namespace bkp

}  // namespace fees
