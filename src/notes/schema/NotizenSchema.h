// notizen.mdb: the harbour-master notes, table Protokoll (0 Nr, the key the database gives;
// 1 PlatzNr, the berth number as text; 2 Wer, the author; 3 Notiz; 4 Datum, the day of the
// row's last save; 5 Erledigt, the done flag). Written by the notes window and by the save
// of the berth data sheet; created complete when it is missing.
#pragma once

#include "platform/db/Schema.h"

namespace notes {

db::Schema NotizenSchema();
// Registers the schema for notizen.mdb (db::SchemaAnmelden).
void NotizenSchemaAnmelden();

}  // namespace notes
