// The schema of every database file of the program, each registered with its owner's
// declaration (db::SchemaAnmelden), so a file gets its whole design whichever part opens it
// first. The program calls it at start before it opens a database; the test binaries of the
// program's parts and the benchmarks call the same function. Repeatable.
#pragma once

namespace app {

void SchemataAnmelden();

}  // namespace app
