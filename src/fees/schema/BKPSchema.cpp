/*
 * Describes the single table of BKP.mdb, keyed by a counter, and registers that description under
 * the file's name.
 */
#include "fees/schema/BKPSchema.h"

namespace fees {

db::Schema BKPSchema() {
  using db::Spalte;
  db::Schema s(QStringLiteral("BKP"), 1, "62b47126e611d50b");
  // The columns must stay in the order of the bkp ordinals in the header, since those address a
  // row by position.
  s.tabelle(QStringLiteral("BKP"),
            {Spalte::Counter(QStringLiteral("ID")), Spalte::Text(QStringLiteral("PlatzNr")),
             Spalte::Text(QStringLiteral("Kategorie")), Spalte::Text(QStringLiteral("BKP")),
             Spalte::Text(QStringLiteral("PFL")), Spalte::Double(QStringLiteral("BFL")),
             Spalte::Text(QStringLiteral("Miete")), Spalte::Text(QStringLiteral("MWST")),
             Spalte::Text(QStringLiteral("Total"))},
            {db::Index{QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true}});
  return s;
}

void BKPSchemaAnmelden() { db::SchemaAnmelden(QStringLiteral("BKP.mdb"), BKPSchema()); }

}  // namespace fees
