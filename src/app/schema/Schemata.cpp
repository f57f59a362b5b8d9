/*
 * Calls each part's schema registration in turn and keeps nothing of its own. Several of these
 * parts register more than one schema in their call, such as core with its separate Marina and
 * Archiv calls.
 */
#include "app/schema/Schemata.h"

#include "core/schema/ArchivSchema.h"
#include "core/schema/MarinaSchema.h"
#include "fees/schema/BKPSchema.h"
#include "guests/schema/GaesteSchema.h"
#include "journal/schema/VrsgSchema.h"
#include "locking/schema/ProtocolSchema.h"
#include "notes/schema/NotizenSchema.h"
#include "waitinglist/schema/WartelisteSchema.h"

namespace app {

void SchemataAnmelden() {
  locking::ProtocolSchemaAnmelden();
  waitinglist::WartelisteSchemaAnmelden();
  notes::NotizenSchemaAnmelden();
  core::MarinaSchemaAnmelden();
  core::ArchivSchemataAnmelden();
  fees::BKPSchemaAnmelden();
  journal::VrsgSchemaAnmelden();
  guests::GaesteSchemataAnmelden();
}

}  // namespace app
