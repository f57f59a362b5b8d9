// A column of a declared table by name, with its position in the table. The constants of
// every table's columns are generated from the schema declarations at build time
// (db/Spalten.h, namespace spalten::<database>::<table>); code reads and writes fields through
// them, so a renamed or moved column is a compile error instead of a wrong field. Fields are
// looked up by the name, which is right for table recordsets and for saved queries alike; the
// position is the column's place in its table.
#pragma once

#include <QString>
#include <QStringView>

namespace db {

struct Spaltenname {
  QStringView name;
  int nr = 0;
  int breite = 0;  // the characters a Text column is declared with; 0: no width (Memo, numbers)
};

// `wert` held to the declared width of its column, the way every import stores its texts
// (the storage itself keeps longer texts whole). A cut never splits a character in two.
inline QString AufBreite(const QString& wert, Spaltenname s) {
  if (s.breite <= 0 || wert.size() <= s.breite) return wert;
  qsizetype n = s.breite;
  if (wert.at(n - 1).isHighSurrogate()) --n;
  return wert.left(n);
}

}  // namespace db
