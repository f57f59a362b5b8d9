// The crane overview in euros of the notes window, from the saved query "Kranuebersicht" of
// gaeste.mdb (0 time, 1 name, 2 boat number, 3-14 lines 1-3 as article, EUR unit price,
// quantity, EUR amount, 15 the receipt number, not shown, 16 the yard billed, 17-24 lines 4
// and 5), in the query's order.
//
// The detailed list has 17 columns: 0 the running number, 1-15 the query's columns 0-14, 16
// the yard. A booking that uses line 4 or 5 gets a continuation row right below it (line 4 in
// the columns of line 1, line 5 in those of line 2), as in the crane billing's monthly
// statement. The total row holds "Gesamt(EUR):" in column 14 and the grand total in 15.
//
// The overview list has 5 columns (date, name, boat number, yard, amount), one row per
// booking with the amounts of all its lines added, and the total row ("Gesamt(EUR):" under
// the yard). Sums are shown to the cent in the general number form; a sum of 0 shows "0".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace notes {

constexpr int kDetailspalten = 17;

// The headers of both lists.
QStringList Detailkoepfe();
QStringList Ueberblickkoepfe();

struct Kranueberblick {
  QList<QStringList> details;    // booking and continuation rows, then the total row
  QList<QStringList> ueberblick; // one row per booking, then the total row
  QString gesamt;                // the grand total
  QString fehler;                // an amount that is no number (not counted), or a failed walk
};

// Reads the query; a failure during the walk keeps the rows so far and names the failure.
Kranueberblick KranueberblickLesen(const db::Database& gaeste);

}  // namespace notes
