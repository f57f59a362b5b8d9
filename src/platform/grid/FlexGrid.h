// FlexGrid: the list grid of every list window, with the members the program's list code
// is written against.
//
// Model. Rows and columns count from 0. The first FixedRows rows (row 0, the headings) and
// the first FixedCols columns stay in view while the rest scrolls; a new grid has 2 rows,
// 2 columns, one fixed row and one fixed column. Every cell holds a text; column 0 often
// holds a hidden key (its width set to 0). ColWidth and RowHeight are in twips (1440 to the
// inch; -1 gives the default back), and a column of width 0 is hidden. A row is marked by
// the fore colour of its column 0: a cell without a colour of its own reads the grid's
// ForeColor and BackColor (the window-text and window colours unless set), also in a fixed
// column, which is painted in the fixed colours. Colours are Windows colour numbers
// (vb::FarbeAusZahl).
//
// Current cell and selection. Row and Col are the current cell; RowSel and ColSel the other
// corner of the selection. Setting Row or Col from code makes the selection the current cell
// again and raises RowColChange and SelChange (when something changed), as a click does; it
// does not scroll. CellForeColor, CellBackColor and Text act on the current cell.
//
// Sort: Sort(art) sorts the rows below the fixed rows by the columns from Col to ColSel
// (GridDaten.h), whole rows with their colours; the generic sort puts 9 before 10.
//
// Scrolling: TopRow is the first row shown below the fixed rows and LeftCol the first column
// right of the fixed columns; setting them is clamped so that the last row and column end the
// view, never leaving empty space below. RowIsVisible tells whether any part of a row is in
// view. Height and Width give the grid's size in twips.
//
// Mouse and keys. MouseRow and MouseCol are the cell under the mouse at its last move or
// press (-1 outside the cells). A left press on a cell makes it the current cell; on a fixed
// row it selects that column, on a fixed column that row; other buttons move nothing.
// MouseDown comes with every press, before it moves the current cell (button 1 left,
// 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt), Click with the release of the left
// button, DblClick with a double click (which is one Click and one DblClick). Column widths
// can be dragged at the fixed row and row heights at the fixed column (AllowUserResizing). Validate is raised when the focus leaves the grid, Scroll
// with every change of TopRow or LeftCol. Drag starts dragging a grid; the grid it is
// dropped on raises DragDrop with the source and the cell under the mouse.
//
// What a cell shows. A date, a time, a number (an amount, a count, a postcode: a text of
// vb::IstZahltext) and a heading (a text of a fixed row) are never cut: a column narrower than
// the widest of them in the grid's font is shown as wide as that one needs (BreiteImBild);
// ColWidth still reads the width as set, and a hidden column (width 0) stays hidden. Other
// texts too long for their cell end in "…", a turned text by the length its cell has across
// (the row's height for 90 degrees). Rows of height 0 and turned texts do not widen a column.
// A column's widest value is measured once, when the grid is next laid out after its cells
// changed, not at every repaint, and then kept in step with the changes (Zahlbreiten): a
// change measures what it can have changed (a cell set, a row added, its one row), and walks a
// column again only where the widest may be gone (its cell set, its row removed or made a
// heading). What changes no cell (fixed rows kept, fixed columns, colours, scrolling, the
// selection, column widths, the grid hidden or shown) measures nothing.
//
// Speed. Cells are painted from the data, with no widget or item per cell, and a change only
// asks for one repaint; filling 10,000 rows of 20 columns costs about what filling a plain
// table model with the same texts costs (bench/grid).
#pragma once

#include "platform/grid/GridDaten.h"
#include "platform/grid/Zahlbreiten.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <vector>

class QFontMetrics;

namespace grid {

// Column alignments with the numbers of the old grid.
enum Ausrichtung : int {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,  // numbers right, texts left, centred in height
};

// SelectionMode and FillStyle with the numbers of the old grid. The program's windows set
// them; the grid keeps them without changing how it selects or fills.
enum Auswahlart : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
enum Fuellart : int { flexFillSingle = 0, flexFillRepeat = 1 };

class FlexGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  static constexpr int kStandardSpaltenbreite = 960;  // twips

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // --- shape
  int Rows() const { return daten_.Rows(); }
  void setRows(int n);
  int Cols() const { return daten_.Cols(); }
  void setCols(int n);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  // --- cells (rows and columns outside the grid read as empty and are not written)
  QString TextMatrix(int r, int c) const { return daten_.gueltig(r, c) ? daten_.text(r, c) : QString(); }
  void setTextMatrix(int r, int c, const QString& text) {
    if (daten_.gueltig(r, c) && daten_.setText(r, c, text)) zelleGeaendert(r, c);
  }
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }
  int32_t CellForeColor() const { return CellForeColor(row_, col_); }
  void setCellForeColor(int32_t farbe) { setCellForeColor(row_, col_, farbe); }
  int32_t CellBackColor() const { return CellBackColor(row_, col_); }
  void setCellBackColor(int32_t farbe) { setCellBackColor(row_, col_, farbe); }
  int32_t CellForeColor(int r, int c) const;
  void setCellForeColor(int r, int c, int32_t farbe);
  int32_t CellBackColor(int r, int c) const;
  void setCellBackColor(int r, int c, int32_t farbe);
  // Text turned by the angle in degrees (counter-clockwise; 90: read from bottom to top).
  void setCellTextAngle(int r, int c, int grad);
  int CellTextAngle(int r, int c) const;
  // The angle of every cell without one of its own, rows and columns added later included
  // (0 unless set; a cell given an angle of its own by setCellTextAngle keeps it).
  int TextAngle() const { return textWinkel_; }
  void setTextAngle(int grad);

  // Colours of the grid: cells without their own, and the fixed cells.
  int32_t ForeColor() const { return foreColor_; }
  void setForeColor(int32_t f);
  int32_t BackColor() const { return backColor_; }
  void setBackColor(int32_t f);
  int32_t ForeColorFixed() const { return foreColorFixed_; }
  void setForeColorFixed(int32_t f);
  int32_t BackColorFixed() const { return backColorFixed_; }
  void setBackColorFixed(int32_t f);

  // --- sizes (twips)
  int ColWidth(int c) const;
  // c = -1 sets every column.
  void setColWidth(int c, int twips);
  // The width column c is shown at, in pixels: ColWidth, grown to what its widest date,
  // number or heading needs (the text's width and kZellrand); 0 for a hidden column.
  int BreiteImBild(int c) const;
  static constexpr int kZellrand = 5;  // pixels of a cell beside its text: 2 left, 3 right
  // The length a cell needs along a turned text to show it whole in the grid's font: the
  // text's advance and kGedrehtRand pixels at each end.
  int LaengeGedreht(const QString& text) const;
  static constexpr int kGedrehtRand = 2;
  // What cell (r, c) shows of its text: the whole text where it fits its column as shown (a
  // date, a number and a heading always do), else its beginning and "…"; a turned text where
  // it fits the cell's length in its direction.
  QString GezeigterText(int r, int c) const;
  int RowHeight(int r) const;
  // r = -1 sets every row.
  void setRowHeight(int r, int twips);
  // Whether the row has a height of its own (set or dragged) instead of the default.
  bool RowHeightSet(int r) const { return r >= 0 && r < static_cast<int>(zeilenhoehe_.size()) && zeilenhoehe_[r] >= 0; }
  // How many columns the grid walked all the rows of so far to measure their widest value (a
  // walk over three columns counts three): what changes no cell, or changes only cells that do
  // not hold a column's widest, leaves it as it is.
  int Messgaenge() const { return zahlen_.gaenge(); }
  int ColAlignment(int c) const;
  void setColAlignment(int c, int ausrichtung);
  int Height() const;
  int Width() const;

  // --- current cell and selection
  int Row() const { return row_; }
  void setRow(int r);
  int Col() const { return col_; }
  void setCol(int c);
  int RowSel() const { return rowSel_; }
  void setRowSel(int r);
  int ColSel() const { return colSel_; }
  void setColSel(int c);

  // --- rows
  // Adds a row at the end, or before row `index`; the item's parts separated by tabs fill
  // the cells from column 0.
  void AddItem(const QString& item, int index = -1);
  // Removes a row. A fixed row, a row outside the grid and the last row below the fixed
  // rows stay; the result is false then.
  bool RemoveItem(int index);
  // Empties every cell (texts, colours and the cells' own angles); rows, columns, widths and the
  // grid's colours and angle stay.
  void Clear();
  // Sets every text at once, row after row from row 0 (see GridDaten::zellenSetzen); Rows
  // becomes the rows they fill. The same as setting Rows and each cell's TextMatrix, without
  // a second copy of the texts: long lists are filled this way.
  void ZellenSetzen(std::vector<QString> zellen);
  // The same with cells built without the grid (GridDaten::Fuellung, GridDaten::zeilen): texts
  // and database values, each text kept once, the values' texts made when they are shown.
  void ZellenSetzen(GridDaten zellen);
  // Keeps the texts the cells show in stores of the grid's own, when they came from another grid
  // (GridDaten::zeilen) that is about to be filled anew (see GridDaten::speicherLoesen).
  void SpeicherLoesen() { daten_.speicherLoesen(); }
  void Sort(int art);

  // --- scrolling
  int TopRow() const;
  void setTopRow(int r);
  int LeftCol() const;
  void setLeftCol(int c);
  bool RowIsVisible(int r) const;
  bool ColIsVisible(int c) const;
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  // --- display
  // false: changes are not shown until it is true again (for long fills).
  bool Redraw() const { return redraw_; }
  void setRedraw(bool an);
  // Whether the current cell is outlined and the selection highlighted.
  bool FocusRect() const { return fokusRahmen_; }
  void setFocusRect(bool an);
  bool AllowUserResizing() const { return groesseAendern_; }
  void setAllowUserResizing(bool an) { groesseAendern_ = an; }
  int SelectionMode() const { return auswahlart_; }
  void setSelectionMode(int art) { auswahlart_ = art; }
  int FillStyle() const { return fuellart_; }
  void setFillStyle(int art) { fuellart_ = art; }

  // Starts dragging this grid (in this program); a grid it is dropped on raises DragDrop.
  void Drag();

  const GridDaten& Daten() const { return daten_; }
  // The cell at a point of the viewport (-1 outside the cells).
  int ZeileBei(int y) const;
  int SpalteBei(int x) const;
  // The rectangle of a cell in the viewport (empty when not in view).
  QRect ZellRechteck(int r, int c) const;

 Q_SIGNALS:
  void Click(int row, int col);
  void DblClick(int row, int col);
  void MouseDown(int button, int shift, int row, int col);
  void MouseUp(int button, int shift, int row, int col);
  void RowColChange();
  void SelChange();
  void Scroll();
  void Validate();
  void DragDrop(QWidget* quelle, int row, int col);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  struct Streifen {  // a row or column in view: its index, where it begins, its size
    int index, anfang, groesse;
  };
  // One direction of the grid: the rows down or the columns across, in viewport pixels.
  struct Achse {
    const FlexGrid* g;
    int (FlexGrid::*groesse)(int) const;
    int anzahl, fix, erste, platz;  // count, fixed ones, first scrolled one as set, extent
    int px(int i) const { return (g->*groesse)(i); }
    int fixGroesse() const;
    int hoechsteErste() const;  // the last ones end the view
    int ersteSichtbare() const;
    bool sichtbar(int i) const;  // any part in view
    int bei(int pos) const;      // -1 outside
    int anfang(int i) const;
    int ersteFuer(int i) const;  // the first that shows i whole; -1 when i shows already
    std::vector<Streifen> streifen() const;  // the fixed ones, then the scrolled ones in view
  };
  Achse zeilen() const;
  Achse spalten() const;
  double twipsProPixel() const;
  int px(int twips) const;
  int spaltenPx(int c) const { return BreiteImBild(c); }
  // The text as it fits `platz` pixels in the grid's font (fm).
  static QString eingepasst(const QString& text, int platz, const QFontMetrics& fm);
  // The pixels the dates, numbers and headings of column c need (0 for none), from its
  // headings' widths and its widest value (zahlen_); every shown column whose widest is not
  // known is measured at once, in one walk over the cells.
  int bedarf(int c) const;
  // What cell (r, c) shows changed (its text, whether it is turned): its column's need.
  void zelleGeaendert(int r, int c);
  // The need of column c (-1: of every column) is made again from its parts at the next ask.
  void bedarfNeu(int c = -1);
  // The headings' widths of column c (-1: of every column) are measured again.
  void koepfeNeu(int c = -1);
  // The columns with a turned text in the rows from `ab` on are measured again (rows moved
  // under it); true when there was one.
  bool gedrehteUnter(int ab);
  // The cells no width is measured for: those of a row of height 0, and turned texts (an
  // empty function while there are none).
  std::function<bool(int, int)> auslassen() const;
  int zeilenPx(int r) const { return px(RowHeight(r)); }
  // The pixels a text turned by `grad` has in cell (r, c), along its direction.
  int gedrehterPlatz(int r, int c, int grad) const;
  void neuZeichnen() {
    if (redraw_ && !updateAngefordert_) anfordern();
  }
  void anfordern();
  void formGeaendert();
  void zeilenzahlGeaendert();
  void zustandAnpassen();
  void rollbalkenEinrichten();
  void auswahlSetzen(int row, int col, int rowSel, int colSel, bool rollen);
  void inSichtRollen(int r, int c);
  void rollen(int& erste, const Achse& achse, int wert);
  void mausZelle(const QPoint& p);
  int spaltenGrenze(const QPoint& p) const;
  int zeilenGrenze(const QPoint& p) const;
  static int tastenzustand(Qt::KeyboardModifiers m);
  QColor farbe(int32_t f) const;

  GridDaten daten_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = -1, mouseCol_ = -1;
  std::vector<int> spaltenbreite_;  // twips, -1 default
  mutable std::vector<int> bedarf_;  // pixels per column (bedarf), -1 while not made
  mutable std::vector<int> kopf_;    // pixels of the widest heading per column, -1 while not measured
  mutable Zahlbreiten zahlen_;       // the widest date or number per column
  GridDaten::Zeichenbreiten zeichenbreiten_;  // of the grid's font
  std::vector<int> zeilenhoehe_;    // twips, -1 default; empty while every row has the default
  std::vector<int> ausrichtung_;
  QHash<qint64, int> winkel_;  // the cells whose angle is not textWinkel_
  int textWinkel_ = 0;
  int standardZeilenhoehe_ = 240;
  int32_t foreColor_ = kFensterText, backColor_ = kFensterHintergrund;
  int32_t foreColorFixed_ = kSchaltflaechenText, backColorFixed_ = kSchaltflaeche;
  bool redraw_ = true;
  bool fokusRahmen_ = true;
  bool groesseAendern_ = true;
  int auswahlart_ = flexSelectionFree;
  int fuellart_ = flexFillSingle;
  bool updateAngefordert_ = false;
  bool formVeraltet_ = true;
  bool rollbalkenSperre_ = false;
  // mouse gestures
  int ziehSpalte_ = -1;  // column whose width is being dragged
  int ziehStartX_ = 0, ziehStartBreite_ = 0;
  int ziehZeile_ = -1;  // row whose height is being dragged
  int ziehStartY_ = 0, ziehStartHoehe_ = 0;
  bool auswahlZiehen_ = false;
  bool doppelklick_ = false;
  Qt::MouseButton gedrueckt_ = Qt::NoButton;
  QPoint ziehStart_;
};

}  // namespace grid
