// How the program's databases compare texts in SQL. Every connection of the layer compares
// without regard to letter case by Unicode case folding ("MÜLLER", "Müller" and "müller" are
// one text; "ß" is not "ss", "é" is not "e"): SQL's LIKE, and the collation NOCASE that every
// text column is declared with, so "=", ORDER BY, DISTINCT and the indexes on those columns
// fold umlauts as they fold A-Z. SQLite's own LIKE and NOCASE fold A-Z only; the layer puts
// its own in their place on each connection, under the same names, so a file stays readable
// by any SQLite tool. Its indexes, though, are kept in this order: a file whose indexes were
// built in SQLite's order is rebuilt once when the layer opens it, and a connection opened
// outside the layer that writes to the files registers the same comparison first.
#pragma once

struct sqlite3;

namespace db {

// Registers LIKE and NOCASE of the program on a SQLite connection; the SQLite result code.
int TextvergleichAnmelden(sqlite3* db);

}  // namespace db
