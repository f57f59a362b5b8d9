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
// become dates shown as "dd.mm.yyyy"; everything else stays text (AlsEingabe).
//
// A list of tens of thousands of rows is written as it is read: the export reads each cell
// from the list (Exportliste; a grid's through a copy of its four-byte cells, which shares its
// texts), writes the rows in order, each with its formats, and keeps no row it has written, so
// neither the texts of the list nor the sheet are ever held twice or whole in memory. A
// window's export shows the wait cursor and counts the rows written (ExcelListeExportieren).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace grid {
class FlexGrid;
class GridDaten;
}

namespace office {

// Rows of texts, row 0 the headers; rows may be shorter than the widest (missing cells are empty).
using Werteblock = QList<QStringList>;

// A list as the export reads it: `zeilen` rows of `spalten` cells, row 0 the headers, and
// `text(zeile, spalte)` the text of a cell within them. It reads each cell where the list keeps
// it, so a long list is not copied for its export; what it reads must outlive it.
struct Exportliste {
  int zeilen = 0;
  int spalten = 0;
  std::function<QString(int zeile, int spalte)> text;
};

// A block as a list: as many columns as its widest row. The list reads the block where it lies:
// the block must outlive it (the export runs while the caller waits).
Exportliste Liste(const Werteblock& block);
// The cells of a grid as a list: the grid columns `spalten` in that order, every row, each
// text as `umformen` makes it of the cell's text (the list's row and column; none: as it is).
// The list reads a copy of the grid's cells, taken here, which shares the grid's texts (four
// bytes a cell): while the rows are counted the program's timers and posted events run, and
// one of them may refill, shorten or close the grid meanwhile.
using Umformen = std::function<QString(int zeile, int spalte, QString text)>;
Exportliste Liste(const grid::GridDaten& zellen, const QList<int>& spalten, Umformen umformen = {});
// The cells of a list grid as a list: its visible columns (width not 0) in their order, or
// every column.
enum class Spaltenwahl { Sichtbare, Alle };
Exportliste Liste(const grid::FlexGrid& g, Spaltenwahl wahl);
// The cells of a list copied into rows of texts.
Werteblock Block(const Exportliste& liste);

// The staging of the visible columns: the columns whose width is not 0, in their order, with
// every row, header included. Columns beyond the list of widths count as visible.
Werteblock SichtbareSpalten(const Werteblock& zeilen, const QList<int>& spaltenbreiten);

// The same on a list grid: the visible columns of every row, copied.
Werteblock SichtbareSpalten(const grid::FlexGrid& g);
// Every cell of a grid, hidden columns included, copied.
Werteblock AlleSpalten(const grid::FlexGrid& g);

// The sheet name Excel accepts: the characters : \ / ? * [ ] are replaced ("[" and "]" by
// "(" and ")", the others by "-"), apostrophes at either end dropped, then cut to 31
// characters; an empty name becomes "Tabelle1".
QString Blattname(const QString& name);

// How Excel reads a text typed into a cell: a whole number (an optional "-", "0" or up to 15
// digits without a leading zero), a number with a decimal comma (the same, a "," and 1 to 15
// digits), a valid date "d.m.yyyy" (day and month of one or two digits) from 1.1.1900 on, or
// else text. Only the digits 0 to 9 count, and the whole text must be the number or date (a
// line break or blank around it leaves it text).
struct Eingabe {
  enum class Art { Text, Zahl, Datum };
  Art art = Art::Text;
  double zahl = 0;  // of a number
  QDate datum;      // of a date
};
Eingabe AlsEingabe(QStringView text);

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

// Told after every row of the list written: the rows written so far and the list's rows.
using Fortschritt = std::function<void(int geschrieben, int gesamt)>;

// Writes the workbook. False, with a German error text, when the list has no column or the
// file cannot be written (nothing is left behind then). A text longer than Excel holds in a
// cell (32,767 characters) is cut to that length; `gekuerzt` receives those cells ("C5").
bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Exportliste& liste, QString* fehler = nullptr,
                         const ExcelOptionen& optionen = {}, QStringList* gekuerzt = nullptr,
                         const Fortschritt& fortschritt = {});
bool ExcelListeSchreiben(const QString& pfad, const QString& blatt, const Werteblock& block, QString* fehler = nullptr,
                         const ExcelOptionen& optionen = {}, QStringList* gekuerzt = nullptr);

// The message naming the cells that were cut.
QString GekuerztHinweis(const QStringList& zellen);

// The export every list window uses: writes the workbook into a new file (in `verzeichnis`,
// else the user's documents folder "Velmaro") and opens it. While it writes, the wait cursor
// shows and a window counts the rows written (ui::Zeilenfortschritt); once it is written the
// list (and the copy of a grid's cells it reads) goes, and the heap gives back what the job
// freed. A failure is shown in a message box ("Hinweis"), and after the export so are cut
// cells; a list written that no program on the computer opens is named with where it was saved
// (office::GeschriebenesOeffnen). Returns the file's path, or the empty text when nothing was
// exported.
QString ExcelListeExportieren(const QString& blatt, Exportliste liste, const QString& verzeichnis = QString(),
                              const ExcelOptionen& optionen = {});
QString ExcelListeExportieren(const QString& blatt, const Werteblock& block, const QString& verzeichnis = QString(),
                              const ExcelOptionen& optionen = {});

}  // namespace office
