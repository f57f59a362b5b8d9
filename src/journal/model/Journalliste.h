// The rows of the journal window: every entry of "Journal" in the table's order, columns 0 to
// 59 (Null as the empty text), and the captions of the journal grid.
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/db/Database.h"
#include "platform/grid/GridDaten.h"

#include <QString>

#include <QList>
#include <QStringList>
#include <vector>

namespace journal {

constexpr int kGridSpalten = 60;

// The captions of grid columns 0..59; `nachLaden`: "Res1".."Res3" for columns 13 to 15 (after a
// refill), else "Geb.Jahr", "Storno", "Status" (at the window's first load).
QStringList Spaltentitel(bool nachLaden);

// The journal grid's cells: the captions, then every entry in NR order (the table's values
// kept as they are stored, each text once). `offen` (when given) gets every column of the open
// entries from the same read: the copy a press on one of them compares with.
grid::GridDaten JournalZellen(const db::Database& vrsg, const QStringList& titel, core::Gezeigt* offen = nullptr);

// An open entry: its export mark (column 59) is empty. `Zeile` is a row of texts (QStringList)
// or a row of a grid (grid::Zeilenansicht).
template <class Zeile>
bool IstOffen(const Zeile& zeile) {
  return zeile.value(59).isEmpty();
}

// The column switches "Anrede" .. "KontoNr 10" (1..19) and journals.ini, which keeps them.
constexpr int kSpaltenschalter = 19;
constexpr int kSchalterbreite = 800;  // twips of a column switched on
QString Schalterbeschriftung(int schalter);
// The grid columns switch i governs (1: column 1 ... 9: columns 9 to 17, 10..19: position 1..10).
QList<int> SchalterSpalten(int schalter);
// The 19 switches as stored: true where the item is "1"; all false for a missing file, and for
// a damaged one (core::SchalterLesen), then with `meldung` naming it and that they stay off
// until "Speichern" writes the file anew.
QList<bool> SpaltenschalterLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool SpaltenschalterSchreiben(const QString& datenverzeichnis, const QList<bool>& an, QString* fehler);

// The list handed to Excel: the columns whose width is not 0, in order, every row; in the
// account-number columns every cell but the header becomes "K " + its text with "," as ".".
// The export reads the grid's cells through it where they lie.
struct Excelspalten {
  QList<int> spalten;  // the grid column of each column of the list
  QList<bool> konto;   // whether it is an account-number column
  // The text of the list's cell in row `zeile` and column `spalte`, whose grid text is `text`.
  QString text(int zeile, int spalte, QString text) const;
};
Excelspalten ExcelSpalten(const QList<int>& breiten);

}  // namespace journal
