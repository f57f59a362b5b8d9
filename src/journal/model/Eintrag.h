// One journal entry as the entry dialog shows it, and what the dialog and the context menus
// do with it: read by NR, correct in place, cancel by a reversal entry, delete.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "db/Spalten.h"
#include "journal/model/Buchen.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace journal {

// The texts of a row by column; a Null column is the empty text.
struct Eintragstexte {
  std::array<QString, spalten::vrsg::Journal::Spaltenanzahl> spalte;
  QString& operator[](int c) { return spalte.at(static_cast<size_t>(c)); }
  const QString& operator[](int c) const { return spalte.at(static_cast<size_t>(c)); }
};

// The columns a correction writes: 3 to 7 and 18 to 57.
bool KorrigierteSpalte(int c);

// The row with this NR; nullopt when there is none. With `stand`: the row's state as read,
// for the correction's check (`stand` forgets when there is no row).
std::optional<Eintragstexte> EintragLesen(const db::Database& vrsg, qint64 nr, core::Satzstand* stand = nullptr);

// The export's message for the first box of the entry `t` (number `nr`) the accounting export
// file cannot hold (";", a line break, a character outside Windows-1252); empty when none.
// With `gezeigt` (the entry as the dialog showed it) only the boxes that differ from it are
// checked, so a value stored before never blocks a change of another box.
QString EintragExportPruefen(qint64 nr, const Eintragstexte& t, const Eintragstexte* gezeigt = nullptr);

// Overwrites columns 3 to 7 and 18 to 57 of the row `stand` was read from with `neu` (an empty
// text writes Null), in one transaction. Throws db::Konflikt (nothing written) when another
// workstation changed one of these columns since the row was read, db::Geloescht (nothing
// written, never re-created) when the row is gone or none was read, db::Fehler with the
// export's message (nothing written) when a box changed since the read holds what the export
// file cannot. `stand` then holds the row as written.
void EintragKorrigieren(const db::Database& vrsg, core::Satzstand& stand, const Eintragstexte& neu);

// A reversal of the entry shown in the dialog (`felder`: the boxes by column, 12 the area box):
// name, address, country, category and billing mark as shown; each position's account and
// quantity as text, the unit price negated, the amount negated (positions 1 and 2: area times
// the negated unit price, an empty unit price counting as 0); 14 and 58 `heute`, 59 "JA".
// A box that must be a number and is none gives nullopt and a message naming it, and so does
// a box changed from `gezeigt` (the entry as the dialog showed it) that the accounting export
// file cannot hold (the export's message). A cancelled entry that is still open is closed (59
// "JA", 58 kept) in the same transaction, so it is never billed after its reversal. Returns the
// new NR. An entry deleted elsewhere meanwhile throws db::Geloescht before any box is read, one
// whose posted columns (name to nation, status, Res4, area, positions) hold other values than
// `gezeigt` by now throws db::Konflikt naming "Buchung <NR>"; nothing is posted then.
std::optional<qint64> Stornieren(const db::Database& vrsg, qint64 nr, const Eintragstexte& felder,
                                 const Eintragstexte& gezeigt, const QDate& heute, QString* fehler);

// Deletes the entry with this NR if it is still open, and frees its source key; checked by key
// inside the transaction. An exported entry is refused with the message naming why; one that
// is no longer as `gezeigt` (the open entries as the list's fill read them, JournalZellen) holds it throws
// db::Konflikt naming "Buchung <NR>" and its changed columns, one deleted elsewhere
// db::Geloescht. Nothing is deleted then.
enum class Loeschergebnis { Geloescht, BereitsUebertragen };
Loeschergebnis EintragLoeschen(const db::Database& vrsg, qint64 nr, const core::Gezeigt& gezeigt);
QString LoeschMeldung(Loeschergebnis e);

}  // namespace journal
