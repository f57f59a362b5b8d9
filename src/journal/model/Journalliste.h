// The rows of the journal window: every entry of "Journal" in the table's order, columns 0 to
// 59 as texts (Null as the empty text), and the captions of the journal grid.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QStringList>

namespace journal {

constexpr int kGridSpalten = 60;

// The captions of grid columns 0..59; `nachLaden`: "Res1".."Res3" for columns 13 to 15 (after a
// refill), else "Geb.Jahr", "Storno", "Status" (at the window's first load).
QStringList Spaltentitel(bool nachLaden);

QList<QStringList> JournalZeilen(const db::Database& vrsg);

// An open entry: its export mark (column 59) is empty.
inline bool IstOffen(const QStringList& zeile) { return zeile.value(59).isEmpty(); }

}  // namespace journal
