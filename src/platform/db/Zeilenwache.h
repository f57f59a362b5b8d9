// A watch over some columns of one table row, from the moment a record window showed them to
// the moment it writes them back: it tells which of them another workstation changed in
// between. This program's own writes (through any handle or window on the same file) are no
// change: they become the watch's copy, as they do for Edit/Update.
//
// The comparison runs whenever this connection takes the file for writing (every write and
// the start of every transaction), so ask Geaendert() inside the write's transaction: what it
// answers then holds until the transaction ends. Copies of a watch share it. The watch ends
// with its last copy, or when the file's connection closes (Geaendert() then throws).
#pragma once

#include "platform/db/Database.h"

#include <QStringList>
#include <memory>

namespace db {

namespace detail {
struct WacheHalter;
}

class Zeilenwache {
 public:
  Zeilenwache() = default;
  // Watches `spalten` of the row of `tabelle` ("Liegeplatz", "alias.Table") whose column
  // `schluesselspalte` holds `schluessel`. No such row: a watch that is not running.
  // Throws Fehler for an unknown table or column.
  static Zeilenwache Beginnen(const Database& db, const QString& tabelle, const QString& schluesselspalte,
                              const Value& schluessel, const QStringList& spalten);

  bool Laeuft() const { return h_ != nullptr; }
  // The watched columns among `spalten` (all watched ones when empty), as named there, that
  // another workstation changed since the watch began.
  QStringList Geaendert(const QStringList& spalten = {}) const;
  // The watched columns as the table names them, in the order Beginnen named them (a column
  // named twice once): how a message names a column whatever the caller's letter case.
  QStringList Spalten() const;
  // The stored values of the watched columns as the watch read them when it began (or took
  // them after this program's own write), in the order Beginnen named them (a column named
  // twice once), as a recordset reads them: what a window compares its row with without
  // reading the row again. Empty while the watch has none (not running, or begun inside a
  // transaction that has not ended yet).
  QList<Value> Werte() const;

 private:
  std::shared_ptr<detail::WacheHalter> h_;
};

}  // namespace db
