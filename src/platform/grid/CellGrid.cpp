/*
 * Wraps a FlexGrid whose row 0 and column 0 serve as headings, so each index is shifted by one on
 * the way in and out and the headings answer to -1. The FlexGrid holds texts, colours, sizes in
 * twips and the scroll position; this class adds pixel sizes, remembered header sizes and signals
 * in its own numbering. The print setters only store their values: Druckinhalt reads them together
 * with the current cells and widths when PrintOut runs, so everything that is to be printed has to
 * be set before that call.
 */
#include "platform/grid/CellGrid.h"

#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace grid {

CellGrid::CellGrid(QWidget* parent) : QWidget(parent), raster_(new FlexGrid(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(raster_);
  raster_->setObjectName(QStringLiteral("raster"));
  // Column -1 means every column there is now; SetCols gives the columns added later the same
  // alignment.
  raster_->setColAlignment(-1, flexAlignLeftCenter);
  raster_->setRowHeight(0, twips(kopfzeilePx_));
  raster_->setColWidth(0, twips(kopfspaltePx_));
  // The focus proxy sends the keys to raster_, so the Space key has to be caught here before the
  // FlexGrid handles it.
  raster_->installEventFilter(this);
  setFocusProxy(raster_);

  connect(raster_, &FlexGrid::Scroll, this, &CellGrid::gerolltMelden);
  // a mouse click reports the cell with the flag 0; only Space (below) raises the flagged click
  connect(raster_, &FlexGrid::Click, this, [this](int r, int c) {
    // The FlexGrid reports -1 for a place outside its cells. That has to be filtered out before
    // the shift, because after it -1 means a heading.
    if (r >= 0 && c >= 0) Q_EMIT CellClick(c - 1, r - 1, 0);
  });
  connect(raster_, &FlexGrid::DblClick, this, [this](int r, int c) {
    if (r >= 0 && c >= 0) Q_EMIT CellDblClick(c - 1, r - 1);
  });
  connect(raster_, &FlexGrid::MouseDown, this, [this](int knopf, int, int r, int c) {
    // Button 2 is the right one in the FlexGrid's numbering (see Knopf there).
    if (knopf == 2 && r >= 0 && c >= 0) Q_EMIT CellRightClick(c - 1, r - 1, 1);
  });
}

bool CellGrid::eventFilter(QObject* o, QEvent* e) {
  if (o == raster_ && e->type() == QEvent::FocusIn) Q_EMIT GotFocus();
  // Space counts only without modifiers and with the current cell outside the headings. Returning
  // true keeps the key from the FlexGrid; every other key and event passes on.
  if (o == raster_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
      static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && raster_->Row() >= 1 && raster_->Col() >= 1) {
    Q_EMIT CellClick(raster_->Col() - 1, raster_->Row() - 1, 1);
    return true;
  }
  return QWidget::eventFilter(o, e);
}

// An inch has 1440 twips: at 96 dpi 18 pixels become 270 twips, and pixel() turns 270 back into
// 18. The lower bound of 1 avoids a division by zero.
int CellGrid::twips(int pixel) const { return qRound(pixel * 1440.0 / std::max(1, logicalDpiX())); }
int CellGrid::pixel(int twips) const { return qRound(twips * std::max(1, logicalDpiX()) / 1440.0); }

void CellGrid::SetCols(int n) {
  const int vorher = raster_->Cols();
  // One column more than asked for, as the header column is part of the raster; a negative count
  // leaves just that one.
  raster_->setCols(std::max(0, n) + 1);
  // A new column starts as flexAlignGeneral, which would set numbers to the right. When columns
  // are taken away the loop does not run.
  for (int c = vorher; c < raster_->Cols(); ++c) raster_->setColAlignment(c, flexAlignLeftCenter);
}

void CellGrid::SetRows(int n) { raster_->setRows(std::max(0, n) + 1); }

void CellGrid::ShowHeaderRow(bool an) {
  kopfzeileZeigen_ = an;
  raster_->setRowHeight(0, an ? twips(kopfzeilePx_) : 0);
}

void CellGrid::ShowHeaderCol(bool an) {
  kopfspalteZeigen_ = an;
  raster_->setColWidth(0, an ? twips(kopfspaltePx_) : 0);
}

void CellGrid::SetColWidth(int col, int px) {
  px = std::max(0, px);
  if (col == -1) {
    kopfspaltePx_ = px;
    // While the header column is hidden the width is only remembered, since setting it would bring
    // the column back into view. ShowHeaderCol(true) applies it later. SetRowHeight does the same
    // for the header row.
    if (kopfspalteZeigen_) raster_->setColWidth(0, twips(px));
  } else if (col >= 0 && col < Cols()) {
    raster_->setColWidth(col + 1, twips(px));
  }
}

void CellGrid::SetRowHeight(int row, int px) {
  px = std::max(0, px);
  if (row == -1) {
    kopfzeilePx_ = px;
    if (kopfzeileZeigen_) raster_->setRowHeight(0, twips(px));
  } else if (row >= 0 && row < Rows()) {
    raster_->setRowHeight(row + 1, twips(px));
  }
}

bool CellGrid::GetColWidth(int col, int& px) const {
  // Column -1 is allowed here. On false px keeps the caller's value, which Druckinhalt presets to
  // 0.
  if (col < -1 || col >= Cols()) return false;
  px = pixel(raster_->ColWidth(col + 1));
  return true;
}

bool CellGrid::GetRowHeight(int row, int& px) const {
  if (row < -1 || row >= Rows()) return false;
  px = pixel(raster_->RowHeight(row + 1));
  return true;
}

// The FlexGrid takes the row first, this class the column first, so the arguments swap as well as
// shift.
void CellGrid::SetCellText(int col, int row, const QString& text) { raster_->setTextMatrix(row + 1, col + 1, text); }
QString CellGrid::CellText(int col, int row) const { return raster_->TextMatrix(row + 1, col + 1); }
void CellGrid::ClearCell(int col, int row, int) { raster_->setTextMatrix(row + 1, col + 1, QString()); }
void CellGrid::SetTextAngle(int col, int row, int grad) { raster_->setCellTextAngle(row + 1, col + 1, grad); }
int CellGrid::TextAngle(int col, int row) const { return raster_->CellTextAngle(row + 1, col + 1); }
void CellGrid::SetGridTextAngle(int grad) { raster_->setTextAngle(grad); }
int CellGrid::GridTextAngle() const { return raster_->TextAngle(); }
void CellGrid::SetCellColor(int col, int row, int, int32_t farbe) { raster_->setCellBackColor(row + 1, col + 1, farbe); }
int32_t CellGrid::CellColor(int col, int row) const { return raster_->CellBackColor(row + 1, col + 1); }
void CellGrid::SetGridColor(int32_t farbe) { raster_->setBackColor(farbe); }
int32_t CellGrid::GridColor() const { return raster_->BackColor(); }

void CellGrid::RedrawCell(int col, int row) {
  // The rectangle is empty for a cell scrolled out of view or hidden, and then there is nothing to
  // repaint.
  const QRect r = raster_->ZellRechteck(row + 1, col + 1);
  if (!r.isEmpty()) raster_->viewport()->update(r);
}

void CellGrid::RedrawGrid() { raster_->viewport()->update(); }

// Compares the first visible column and row with the ones last reported and raises a signal only
// for a difference: scrolled from column 0 to 3 it sends LeftColChange(0, 3). The new value is
// stored before the signal, so a handler that scrolls again compares with the right one.
void CellGrid::gerolltMelden() {
  const int links = LeftCol(), oben = TopRow();
  if (links != linkeSpalte_) {
    const int alt = linkeSpalte_;
    linkeSpalte_ = links;
    Q_EMIT LeftColChange(alt, links);
  }
  if (oben != obersteZeile_) {
    const int alt = obersteZeile_;
    obersteZeile_ = oben;
    Q_EMIT TopRowChange(alt, oben);
  }
}

void CellGrid::SetLeftCol(int col) {
  raster_->setLeftCol(col + 1);
  // A real move has already come here through the Scroll signal, and this call then finds nothing
  // new. It catches a first column that a new layout moved without raising Scroll.
  gerolltMelden();
}

void CellGrid::SetTopRow(int row) {
  raster_->setTopRow(row + 1);
  gerolltMelden();
}

void CellGrid::SetCurrentCell(int col, int row) {
  // An index outside the raster is ignored by the FlexGrid, for row and column separately.
  raster_->setRow(row + 1);
  raster_->setCol(col + 1);
}

void CellGrid::ShowCursor(bool an) { raster_->setFocusRect(an); }

// --- table print ---------------------------------------------------------------------------

void CellGrid::SetPrintTextsOn(bool kopfzeile, bool fusszeile) {
  druckKopf_ = kopfzeile;
  druckFuss_ = fusszeile;
}

void CellGrid::SetPageFooter(const QString& links, const QString& mitte, const QString& rechts) {
  fuss_ = print::Seitentext{links, mitte, rechts};
}

void CellGrid::SetPageHeader(const QString& links, const QString& mitte, const QString& rechts) {
  kopf_ = print::Seitentext{links, mitte, rechts};
}

void CellGrid::SetPrintOptions(int, bool, bool kopfAufJederSeite) { kopfAufJederSeite_ = kopfAufJederSeite; }

void CellGrid::SetPrintGridLines(int) {}

// Stored unchecked; Druckinhalt clips the range to the grid as it is at the time of printing.
void CellGrid::SetPrintRange(int ersteSpalte, int ersteZeile, int letzteSpalte, int letzteZeile, int, int, int) {
  ersteSpalte_ = ersteSpalte;
  ersteZeile_ = ersteZeile;
  letzteSpalte_ = letzteSpalte;
  letzteZeile_ = letzteZeile;
}

print::Tabellendruck CellGrid::Druckinhalt() const {
  print::Tabellendruck d;
  d.kopfAufJederSeite = kopfAufJederSeite_;
  if (druckKopf_) d.kopfzeile = kopf_;
  if (druckFuss_) d.fusszeile = fuss_;
  const int c1 = std::max(0, ersteSpalte_), r1 = std::max(0, ersteZeile_);
  // A negative end means up to the last column, and a larger one is clipped: with 5 columns both
  // -1 and 5 give 4. A range that starts behind its end leaves the table without columns or rows.
  const int c2 = letzteSpalte_ < 0 ? Cols() - 1 : std::min(letzteSpalte_, Cols() - 1);
  const int r2 = letzteZeile_ < 0 ? Rows() - 1 : std::min(letzteZeile_, Rows() - 1);
  print::Tabelle t;
  // a pixel of the screen prints as 15 twips (96 to the inch)
  for (int c = c1; c <= c2; ++c) {
    // Row -1 supplies the heading even while the header row is hidden. A width of 80 pixels goes
    // out as 1200 twips on a screen of any resolution.
    int px = 0;
    GetColWidth(c, px);
    t.spalten.push_back(print::Tabelle::Spalte{px * 15.0, CellText(c, -1)});
  }
  for (int r = r1; r <= r2; ++r) {
    // The cells follow one another row by row without separators, so the number of columns in
    // t.spalten is what divides them into rows again.
    for (int c = c1; c <= c2; ++c) t.zellen.push_back(CellText(c, r));
    int px = 0;
    // A row without a height of its own goes out as 0 instead of the screen's standard height.
    if (raster_->RowHeightSet(r + 1)) GetRowHeight(r, px);
    t.zeilenhoehen.push_back(px * 15.0);
  }
  d.tabellen.push_back(std::move(t));
  return d;
}

bool CellGrid::PrintOut(bool mitDialog) {
  QString name = print::AktuellerDrucker();
  auto drucker = print::DruckerOeffnen(name);
  // without an installed printer the print goes into a PDF file (the dialog offers one too)
  if (mitDialog) {
    if (!ui::DruckDialog(drucker.get(), QStringLiteral("Drucken"))) return false;
    // The user may have picked another printer in the dialog; the name goes to the print and into
    // the failure message.
    name = print::GewaehlterDrucker(*drucker, name);
  }
  if (!print::ZielSichern(*drucker)) return false;  // no printer and no PDF file chosen
  const print::Tabellendruck inhalt = Druckinhalt();
  QString fehler;  // a PDF file that could not be written, named with the reason
  if (print::TabellenDrucken(inhalt, *drucker, name, &fehler)) return true;
  ui::MsgBox(!fehler.isEmpty() ? fehler
                               : QStringLiteral("Der Druck auf \"") + name + QStringLiteral("\" ist fehlgeschlagen."),
             ui::vbOKOnly + ui::vbCritical, QStringLiteral("Fehler!"));
  return false;
}

// Row 0 of the list becomes the header row -1, so 10 list rows make 9 rows here, while list column
// 0 becomes column 0 and not the header column. SetCols has to come before the widths, because
// SetColWidth ignores a column that does not exist yet.
bool TabelleDrucken(CellGrid& zellen, const FlexGrid& liste, const QString& titel, const QString& ortUndDatum) {
  zellen.SetCols(liste.Cols());
  zellen.SetRows(liste.Rows() - 1);
  zellen.SetPrintTextsOn(true, true);
  zellen.SetPageFooter(ortUndDatum, QString(), QStringLiteral("Seite &P von &S"));
  zellen.SetPageHeader(titel, QString(), QString());
  // A list column of 1440 twips becomes 144 pixels here and therefore 2160 twips in the print.
  for (int c = 0; c < liste.Cols(); ++c) zellen.SetColWidth(c, vb::CInt(liste.ColWidth(c) / 10.0));
  for (int r = 0; r < liste.Rows(); ++r)
    for (int c = 0; c < liste.Cols(); ++c) zellen.SetCellText(c, r - 1, liste.TextMatrix(r, c));
  zellen.SetPrintOptions(100, true, true);
  zellen.SetPrintGridLines(1);
  // The ends are counts, one past the last index; Druckinhalt clips them.
  zellen.SetPrintRange(0, 0, liste.Cols(), liste.Rows(), 0, 1, 1);
  return zellen.PrintOut(true);
}

}  // namespace grid
