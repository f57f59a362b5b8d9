// The Excel list export that the list windows share: the list's cells go into the single sheet
// of a new workbook (.xlsx), named after the list, which the desktop's spreadsheet program then
// opens; the program itself keeps nothing of it.
//
// The sheet holds the value block from A1 (row 1 the list's header row, the data rows below).
// The header cells from B1 to the last column are bold on Excel's colour 36 (light yellow),
// centred both ways, and row 1 is 20 points high; the key column from A2 down is bold on
// colour 35 (light green); every cell of the block has thin borders. A1 belongs to neither
// range unless the block is one column wide (the header range B1..A1 is then A1:B1) or has no
// data row (the key range A2..A1 is then A1:A2); where both ranges meet, the key column's
// colour wins, as it is set last. Columns keep the standard width unless the options fit them.
//
// The texts go in as Excel reads typed input: whole numbers (without leading zeros) and
// numbers with a decimal comma become numbers, valid dates "dd.mm.yyyy" from 1.1.1900 on
// become dates shown as "dd.mm.yyyy"; everything else stays text.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace grid {
class FlexGrid;
}

namespace office {

// Rows of texts, row 0 the headers; rows may be shorter than the widest (missing cells are empty).
using Werteblock = QList<QStringList>;

// The staging of the visible columns: the columns whose width is not 0, in their order, with
// every row, header included. Columns beyond the list of widths count as visible.
Werteblock SichtbareSpalten(const Werteblock& zeilen, const QList<int>& spaltenbreiten);

// The same on a list grid: the visible columns of every row (the export of the list windows).
Werteblock SichtbareSpalten(const grid::FlexGrid& g);
// Every cell of a grid, hidden columns included.
Werteblock AlleSpalten(const grid::FlexGrid& g);

// The sheet name Excel accepts: the characters : \ / ? * [ ] are replaced ("[" and "]" by
// "(" and ")", the others by "-"), apostrophes at either end dropped, then cut to 31
// characters; an empty name becomes "Tabelle1".
QString Blattname(const QString& name);

// What some lists add to the export.
struct ExcelOptionen {
  // Page set-up for printing, when either header text is given: left header `kopfLinks`, right
  // header `kopfRechts` followed directly by the date "dd.mm.yyyy" (`datum`, else today), right
  // footer "&10Seite: &P von &N" (10-point "Seite: " page " von " pages), print scale 85 %.
  QString kopfLinks;
  QString kopfRechts;
  QDate datum;
  // Every column left and top aligned with its text wrapped and its width fitted to its texts
  // (estimated from the number of characters). Applied after the header format, so the header
  // cells end left and top aligned too; their bold type, fill and row height stay.
  bool ausrichtenUndEinpassen = false;
  // The sheet row of the list's header row, counted from 0: 1 when row 1 holds a heading in
  // A1. The header format and the 20-point height go to that row; the key column stays from A2.
  int kopfzeile = 0;
};

// Writes the workbook. False, with a German error text, when the block has no column or the
// file cannot be written (nothing is left behind then). A text longer than Excel holds in a
// cell (32,767 characters) is cut to that length; `gekuerzt` receives those cells ("C5").
bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Werteblock& block, QString* fehler = nullptr,
                         const ExcelOptionen& optionen = {}, QStringList* gekuerzt = nullptr);

// The message naming the cells that were cut.
QString GekuerztHinweis(const QStringList& zellen);

// The export: writes the workbook into a new file (in `verzeichnis`, else the user's documents
// folder "Velmaro") and opens it. A failure is shown in a message box ("Hinweis"), and after
// the export so are cut cells. Returns the file's path, or the empty text when nothing was
// exported.
QString ExcelListeExportieren(const QString& blatt, const Werteblock& block, const QString& verzeichnis = QString(),
                              const ExcelOptionen& optionen = {});

}  // namespace office
