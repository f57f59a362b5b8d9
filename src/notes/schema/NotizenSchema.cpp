/*
 * Describes the notes database as one table with typed columns and an index on its counter key,
 * and registers that description under the file name. Registration builds the schema afresh
 * through NotizenSchema, so both share one definition.
 */
#include "notes/schema/NotizenSchema.h"

namespace notes {

db::Schema NotizenSchema() {
  db::Schema s(QStringLiteral("notizen"), 1, "cb5ea7f0c58d15bb");
  s.tabelle(QStringLiteral("Protokoll"),
            {db::Spalte::Counter(QStringLiteral("Nr")), db::Spalte::Text(QStringLiteral("PlatzNr")),
             db::Spalte::Text(QStringLiteral("Wer")), db::Spalte::Memo(QStringLiteral("Notiz")),
             db::Spalte::Date(QStringLiteral("Datum")), db::Spalte::YesNo(QStringLiteral("Erledigt"))},
            {db::Index{QStringLiteral("PrimaryKey"), {QStringLiteral("Nr")}, true}});
  return s;
}

void NotizenSchemaAnmelden() { db::SchemaAnmelden(QStringLiteral("notizen.mdb"), NotizenSchema()); }

}  // namespace notes
