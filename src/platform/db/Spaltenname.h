// A column of a declared table by name, with its position in the table. The constants of
// every table's columns are generated from the schema declarations at build time
// (db/Spalten.h, namespace spalten::<database>::<table>); code reads and writes fields through
// them, so a renamed or moved column is a compile error instead of a wrong field. Fields are
// looked up by the name, which is right for table recordsets and for saved queries alike; the
// position is the column's place in its table.
#pragma once

#include <QStringView>

namespace db {

struct Spaltenname {
  QStringView name;
  int nr = 0;
};

}  // namespace db
