// CellGrid: the matrix grid of the locking plan (cylinders down, key groups across, with a
// cylinder table and a key-group table beside it) and the print engine of the tables of
// the guest overviews, the guest key list and the yearly fee list.
//
// Columns and rows count from 0; column -1 is the header column and row -1 the header row,
// each shown or not (ShowHeaderCol, ShowHeaderRow) and 18 pixels wide or high unless set.
// Sizes are in pixels of the screen. Changes show at once; RedrawCell and RedrawGrid repaint
// on demand as well. A cell is painted by a FlexGrid underneath, so the matrix of a few
// hundred thousand cells costs a vector of texts and nothing per cell.
//
// Events: CellClick follows a click of the left button with the flag 0 and the Space key on
// the current cell with the flag 1 (so a handler acting on the flag changes a cell only on
// purpose, and a double click, which raises CellDblClick, is not also a flagged click);
// CellRightClick follows a press of the right button with the flag 1; CellDblClick a double
// click. Each gives the cell's column and row (-1 for a header); a click outside the cells
// raises nothing.
// LeftColChange and TopRowChange follow every change of the first visible column or row,
// with the value before and the new one; SetLeftCol and SetTopRow raise them too.
//
// Table print. The grid's columns (widths in pixels, headings from the header row) and rows
// print as a table (Tabellendruck.h) on the program's current printer, with a header line
// and a footer line of three parts each ("&D" the date, "&P" the page, "&S" the pages):
//   SetPrintTextsOn(header, footer), SetPageFooter(l, m, r), SetPageHeader(l, m, r),
//   SetPrintOptions(percent, fit to the page, headings on every page), SetPrintGridLines,
//   SetPrintRange(first column, first row, last column, last row, ...), PrintOut(dialog).
// PrintOut(true) lets the user choose the printer in the print dialog first. The column
// headings print on every page unless switched off; columns of width 0 do not print; a
// row with a height of its own (set or dragged) prints at least that high.
#pragma once

#include "platform/grid/FlexGrid.h"
#include "platform/print/Tabellendruck.h"

#include <QWidget>
#include <cstdint>

namespace grid {

class CellGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kKopfPixel = 18;

  explicit CellGrid(QWidget* parent = nullptr);

  void SetCols(int n);
  int Cols() const { return raster_->Cols() - 1; }
  void SetRows(int n);
  int Rows() const { return raster_->Rows() - 1; }
  void ShowHeaderRow(bool an);
  void ShowHeaderCol(bool an);

  // Column -1 / row -1: the header column / row.
  void SetColWidth(int col, int pixel);
  void SetRowHeight(int row, int pixel);
  // The current size, which the user may have changed by dragging (column borders at the
  // header row, row borders at the header column); false outside the grid.
  bool GetColWidth(int col, int& pixel) const;
  bool GetRowHeight(int row, int& pixel) const;

  void SetCellText(int col, int row, const QString& text);
  QString CellText(int col, int row) const;
  void ClearCell(int col, int row, int art = 1);
  // The cell's text turned by the angle (counter-clockwise in degrees; 90: read from the
  // bottom up). A text longer than the cell has room for in its direction ends in "…".
  void SetTextAngle(int col, int row, int grad);
  int TextAngle(int col, int row) const;
  // The angle of every cell's text at once, the headers and rows and columns added later
  // included (cells given an angle of their own by SetTextAngle keep it).
  void SetGridTextAngle(int grad);
  int GridTextAngle() const;
  void SetCellColor(int col, int row, int art, int32_t farbe);
  int32_t CellColor(int col, int row) const;
  // The colour of every cell of the grid at once, rows and columns added later included
  // (cells given a colour of their own by SetCellColor keep it).
  void SetGridColor(int32_t farbe);
  int32_t GridColor() const;
  void RedrawCell(int col, int row);
  void RedrawGrid();

  void SetLeftCol(int col);
  void SetTopRow(int row);
  int LeftCol() const { return raster_->LeftCol() - 1; }
  int TopRow() const { return raster_->TopRow() - 1; }
  void SetCurrentCell(int col, int row);
  int CurrentCol() const { return raster_->Col() - 1; }
  int CurrentRow() const { return raster_->Row() - 1; }
  void ShowCursor(bool an);

  // --- table print
  void SetPrintTextsOn(bool kopfzeile, bool fusszeile);
  void SetPageFooter(const QString& links, const QString& mitte, const QString& rechts);
  void SetPageHeader(const QString& links, const QString& mitte, const QString& rechts);
  void SetPrintOptions(int prozent, bool anpassen, bool kopfAufJederSeite);
  void SetPrintGridLines(int art);
  void SetPrintRange(int ersteSpalte, int ersteZeile, int letzteSpalte, int letzteZeile, int, int, int);
  // Prints the table; false when nothing was printed (no printer, dialog cancelled, failure).
  bool PrintOut(bool mitDialog);
  // What PrintOut prints.
  print::Tabellendruck Druckinhalt() const;

  FlexGrid* Raster() const { return raster_; }

 Q_SIGNALS:
  void LeftColChange(int alt, int neu);
  void TopRowChange(int alt, int neu);
  void CellClick(int col, int row, int flag);
  void CellRightClick(int col, int row, int flag);
  void CellDblClick(int col, int row);
  void GotFocus();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int twips(int pixel) const;
  int pixel(int twips) const;
  void gerolltMelden();

  FlexGrid* raster_;
  bool kopfzeileZeigen_ = true, kopfspalteZeigen_ = true;
  int kopfzeilePx_ = kKopfPixel, kopfspaltePx_ = kKopfPixel;
  int linkeSpalte_ = 0, obersteZeile_ = 0;
  // print settings
  bool druckKopf_ = false, druckFuss_ = false;
  print::Seitentext kopf_, fuss_;
  bool kopfAufJederSeite_ = true;
  int ersteSpalte_ = 0, ersteZeile_ = 0, letzteSpalte_ = -1, letzteZeile_ = -1;
};

// Hands the list grid to the cell grid and prints it as the table prints of the guest
// overviews do: as many columns as the list has, one row per row below its headings, the
// headings as the column titles, each width the list's width in twips divided by ten
// (rounded, halves to even), the title in the header line, `ortUndDatum` (such as
// "Valmsee, am &D") and "Seite &P von &S" in the footer line; then prints with the print
// dialog. Returns what PrintOut returns.
bool TabelleDrucken(CellGrid& zellen, const FlexGrid& liste, const QString& titel, const QString& ortUndDatum);

}  // namespace grid
