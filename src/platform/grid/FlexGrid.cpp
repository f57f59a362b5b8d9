/*
 * Draws a scrollable table with fixed heading rows and columns and turns mouse and keys into
 * selection changes, resizing and signals. The cells lie in daten_; what a column needs to show
 * its contents is cached in kopf_ for the heading rows, in zahlen_ for the rows below and in
 * bedarf_ for the result of both. A change first drops the cached values it touches and then calls
 * formGeaendert, which lays the grid out once per turn of the event loop and measures again what
 * is missing. Rows and columns share their scrolling arithmetic through Achse.
 */
#include "platform/grid/FlexGrid.h"

#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace grid {

namespace {

// The drag carries no data under this format, which only marks it as coming from such a grid; the
// source itself is found through s_gezogen.
const QString kZiehFormat = QStringLiteral("application/x-velmaro-flexgrid");
QPointer<FlexGrid> s_gezogen;  // the grid being dragged

// Row in the upper 32 bits, column in the lower: row 2, column 5 gives 2 * 2^32 + 5. gedrehteUnter
// splits the key the same way. The cast to unsigned keeps a negative column from overwriting the
// row's bits.
qint64 Schluessel(int r, int c) { return (static_cast<qint64>(r) << 32) | static_cast<quint32>(c); }

// Full turns count as flat, so 0, 360 and -720 are all not turned.
bool Gedreht(int grad) { return grad % 360 != 0; }
// A text turned by a quarter (or three) stands across its cell: its length runs along the row's height.
bool Quer(int grad) { return (grad / 90) % 2 != 0; }

// The values are single bits, and a button other than these three is reported as 0.
int Knopf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

// Every vector with one entry per column has to stay as long as daten_ has columns, here and in
// setCols. In them -1 means no width set (spaltenbreite_) or not measured yet (bedarf_, kopf_).
FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  daten_.setCols(2);
  daten_.setRows(2);
  spaltenbreite_.assign(2, -1);
  bedarf_.assign(2, -1);
  kopf_.assign(2, -1);
  zahlen_.spalten(2);
  zahlen_.datenAb(fixedRows_);
  ausrichtung_.assign(2, flexAlignGeneral);
  // Moves are needed without a pressed button too, for the resize cursor over a border.
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Runs the font branch of changeEvent by hand, so that the standard row height and the character
  // widths exist before the first layout.
  QEvent e(QEvent::FontChange);
  changeEvent(&e);
}

FlexGrid::~FlexGrid() = default;

// --- units -------------------------------------------------------------------

double FlexGrid::twipsProPixel() const {
  const int dpi = logicalDpiX();
  // At 96 dpi a pixel is 15 twips, which is also the fallback when no resolution is known.
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// A positive size never rounds down to nothing: 5 twips at 15 per pixel still give 1 pixel. So a
// size of 0 pixels always means hidden.
int FlexGrid::px(int twips) const { return twips <= 0 ? 0 : std::max(1, qRound(twips / twipsProPixel())); }

int FlexGrid::Height() const { return qRound(height() * twipsProPixel()); }
int FlexGrid::Width() const { return qRound(width() * twipsProPixel()); }

void FlexGrid::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    const double tpp = twipsProPixel();
    // The font's height plus 4 pixels: 16 pixels of font make 20, or 300 twips at 96 dpi.
    standardZeilenhoehe_ = qRound((fontMetrics().height() + 4) * tpp);
    const QFontMetricsF fm(font());
    zeichenbreiten_.zeichen.fill(0);
    // the characters of dates and numbers, and the blank between their words
    for (std::u16string_view teil : {std::u16string_view(u"0123456789 "), std::u16string_view(vb::kZahlzeichen)})
      for (char16_t u : teil)
        if (u < zeichenbreiten_.zeichen.size()) zeichenbreiten_.zeichen[u] = fm.horizontalAdvance(QChar(u));
    zeichenbreiten_.messen = [this](const QString& t) { return QFontMetricsF(font()).horizontalAdvance(t); };
    // All widths measured with the former font are void. The character widths above are renewed
    // first, since the next measuring builds on them.
    zahlen_.vergessen();
    koepfeNeu();
    formGeaendert();
  }
  QAbstractScrollArea::changeEvent(e);
}

QColor FlexGrid::farbe(int32_t f) const { return vb::FarbeAusZahl(f); }

// --- repaint and geometry -------------------------------------------------------

void FlexGrid::anfordern() {
  updateAngefordert_ = true;
  viewport()->update();
}

// The layout (the scroll bars' ranges, which measures the columns) follows once the changes of
// this turn of the event loop are made; a hidden grid is laid out when it is shown (showEvent),
// so a list kept out of sight, as a whole table behind its filtered copy, is not measured for
// nothing.
void FlexGrid::formGeaendert() {
  // The flag folds any number of changes in one turn into a single queued call. The call tests it
  // again because a resize or a scroll may have done the layout in the meantime, and with this as
  // its context Qt drops the call if the grid is destroyed first.
  if (!formVeraltet_) {
    formVeraltet_ = true;
    QMetaObject::invokeMethod(
        this, [this] { if (formVeraltet_ && isVisible()) rollbalkenEinrichten(); }, Qt::QueuedConnection);
  }
  neuZeichnen();
}

void FlexGrid::showEvent(QShowEvent* e) {
  QAbstractScrollArea::showEvent(e);
  if (formVeraltet_) rollbalkenEinrichten();
}

// Brings the current cell and the selection back inside the grid after a change of shape, without
// raising RowColChange or SelChange. With 5 rows, 1 of them fixed, row 9 becomes 4 and row 0
// becomes 1.
void FlexGrid::zustandAnpassen() {
  const int rows = Rows(), cols = Cols();
  // The inner std::min keeps the lower bound from exceeding the upper one, which std::clamp
  // requires: with a single row that is also fixed both are 0.
  auto zeile = [&](int r) { return std::clamp(r, std::min(fixedRows_, std::max(0, rows - 1)), std::max(0, rows - 1)); };
  auto spalte = [&](int c) { return std::clamp(c, std::min(fixedCols_, std::max(0, cols - 1)), std::max(0, cols - 1)); };
  row_ = zeile(row_);
  rowSel_ = zeile(rowSel_);
  col_ = spalte(col_);
  colSel_ = spalte(colSel_);
}

// --- the two directions ------------------------------------------------------------

FlexGrid::Achse FlexGrid::zeilen() const {
  // A snapshot of count, fixed part, scroll position and space, to be made anew for each question:
  // it does not follow later changes of these values, while the sizes are read from the grid at
  // each call.
  return Achse{this, &FlexGrid::zeilenPx, Rows(), fixedRows_, topRow_, viewport()->height()};
}

FlexGrid::Achse FlexGrid::spalten() const {
  return Achse{this, &FlexGrid::spaltenPx, Cols(), fixedCols_, leftCol_, viewport()->width()};
}

int FlexGrid::Achse::fixGroesse() const {
  int summe = 0;
  for (int i = 0; i < fix && i < anzahl; ++i) summe += px(i);
  return summe;
}

// The largest first index that still fills the view to its end, found by adding sizes from the
// last one backwards. With 10 rows of 20 pixels, 1 fixed, and 100 pixels of space, 80 remain: rows
// 9 to 6 fit, row 5 does not, so the answer is 6. When even the last row is larger than the space,
// the clamp makes that row the first, so it can still be reached.
int FlexGrid::Achse::hoechsteErste() const {
  const int verfuegbar = platz - fixGroesse();
  int i = anzahl - 1, summe = 0;
  for (; i >= fix; --i) {
    summe += px(i);
    if (summe > verfuegbar) break;
  }
  return std::clamp(i + 1, fix, std::max(fix, anzahl - 1));
}

// The stored position may be out of date after rows were removed or the window grew, so it is
// limited at each reading.
int FlexGrid::Achse::ersteSichtbare() const { return std::clamp(erste, fix, hoechsteErste()); }

// Meaningful only for an index in view: one scrolled out gets the end of the fixed part.
// ZellRechteck therefore asks sichtbar first.
int FlexGrid::Achse::anfang(int i) const {
  int pos = 0;
  if (i < fix) {
    for (int k = 0; k < i; ++k) pos += px(k);
  } else {
    pos = fixGroesse();
    for (int k = ersteSichtbare(); k < i; ++k) pos += px(k);
  }
  return pos;
}

// An index of size 0 is not visible, while one cut off by the edge is. The sum stops at the edge,
// so an index far below costs no more than the rows in view.
bool FlexGrid::Achse::sichtbar(int i) const {
  if (i < 0 || i >= anzahl || px(i) == 0) return false;
  if (i >= fix && i < ersteSichtbare()) return false;
  int pos = i < fix ? 0 : fixGroesse();
  for (int k = i < fix ? 0 : ersteSichtbare(); k < i && pos < platz; ++k) pos += px(k);
  return pos < platz;
}

// The index under a pixel, or -1 before the start, behind the last index or past the edge. With a
// fixed part of 20 pixels and a first visible row 5 of 30 pixels, position 25 gives 5. An index of
// size 0 is never hit, as it does not move the end.
int FlexGrid::Achse::bei(int pos) const {
  if (pos < 0) return -1;
  int ende = 0;
  for (int i = 0; i < fix && i < anzahl; ++i) {
    ende += px(i);
    if (pos < ende) return i;
  }
  for (int i = ersteSichtbare(); i < anzahl && ende < platz; ++i) {
    ende += px(i);
    if (pos < ende) return i;
  }
  return -1;
}

// Index, start and size of everything in view, collected in one walk so that painting need not add
// up the positions for each cell. Entries of size 0 are included, and the callers skip them.
std::vector<FlexGrid::Streifen> FlexGrid::Achse::streifen() const {
  std::vector<Streifen> im;
  int pos = 0;
  for (int i = 0; i < fix && i < anzahl && pos < platz; pos += px(i++)) im.push_back({i, pos, px(i)});
  for (int i = ersteSichtbare(); i < anzahl && pos < platz; pos += px(i++))
    if (i >= fix) im.push_back({i, pos, px(i)});
  return im;
}

// The first index that brings i wholly into view with the least movement, or -1 when nothing has
// to move. With 80 pixels for scrolling and rows of 20, row 9 needs 6 as the first: from 3 the
// answer is 6, from 7 it is -1. A row larger than the space is shown from its start.
int FlexGrid::Achse::ersteFuer(int i) const {
  if (i < fix || i >= anzahl) return -1;
  const int jetzt = ersteSichtbare();
  if (i < jetzt) return i;
  const int verfuegbar = platz - fixGroesse();
  int neu = i, summe = px(i);
  while (neu > fix && summe + px(neu - 1) <= verfuegbar) summe += px(--neu);
  return neu > jetzt ? neu : -1;
}

// Lays the grid out: limits the scroll position to the current shape and passes it to the scroll
// bars. The bars count rows and columns behind the fixed ones, not pixels, so their 0 is the first
// scrolling row.
void FlexGrid::rollbalkenEinrichten() {
  formVeraltet_ = false;
  topRow_ = TopRow();
  leftCol_ = LeftCol();
  // Setting range and value calls scrollContentsBy, which without this lock would take positions
  // from half-adjusted bars and raise Scroll.
  rollbalkenSperre_ = true;
  const Achse z = zeilen();
  verticalScrollBar()->setRange(0, z.hoechsteErste() - fixedRows_);
  // An estimate from the standard row height, at least 1: 400 free pixels and rows of 20 give 20.
  // PageUp and PageDown in keyPressEvent move by the same number.
  verticalScrollBar()->setPageStep(std::max(1, (z.platz - z.fixGroesse()) / std::max(1, px(standardZeilenhoehe_))));
  verticalScrollBar()->setValue(topRow_ - fixedRows_);
  horizontalScrollBar()->setRange(0, spalten().hoechsteErste() - fixedCols_);
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
  rollbalkenSperre_ = false;
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  rollbalkenEinrichten();
}

// Repaints everything instead of shifting the picture, because the distances given here are steps
// of rows or columns. Outside a layout the bars were moved by the user, and their values become
// the new first row and column.
void FlexGrid::scrollContentsBy(int, int) {
  viewport()->update();
  if (rollbalkenSperre_) return;
  const int top = fixedRows_ + verticalScrollBar()->value();
  const int links = fixedCols_ + horizontalScrollBar()->value();
  if (top == topRow_ && links == leftCol_) return;
  topRow_ = top;
  leftCol_ = links;
  Q_EMIT Scroll();
}

// --- shape -------------------------------------------------------------------------

// Rows added at the end are empty and widen nothing; rows taken away may have held a column's
// widest value.
void FlexGrid::setRows(int n) {
  n = std::max(0, n);
  if (n == Rows()) return;
  daten_.setRows(n);
  zeilenzahlGeaendert();
}

// Called once daten_ has its new number of rows, which it reads back through Rows().
void FlexGrid::zeilenzahlGeaendert() {
  const int n = Rows();
  zahlen_.zeilen(n);
  // The heights stay an empty vector until a row gets its own; once filled, it has one entry per
  // row.
  if (!zeilenhoehe_.empty()) zeilenhoehe_.resize(n, -1);
  if (n < fixedRows_) {
    fixedRows_ = n;
    koepfeNeu();
  }
  bedarfNeu();
  zustandAnpassen();
  formGeaendert();
}

// every cell new: every column measured again
void FlexGrid::ZellenSetzen(std::vector<QString> zellen) {
  // The measures have to go even when the new cells have as many rows as before, since they
  // describe the old texts.
  daten_.zellenSetzen(std::move(zellen));
  zahlen_.vergessen();
  koepfeNeu();
  zeilenzahlGeaendert();
}

void FlexGrid::ZellenSetzen(GridDaten zellen) {
  daten_.zellenSetzen(std::move(zellen));
  zahlen_.vergessen();
  koepfeNeu();
  zeilenzahlGeaendert();
}

void FlexGrid::setCols(int n) {
  n = std::max(0, n);
  if (n == Cols()) return;
  daten_.setCols(n);
  // Every vector with one entry per column follows the new count before anything reads a column
  // again, and fixedCols_ is lowered before zustandAnpassen uses it as a bound.
  spaltenbreite_.resize(n, -1);
  bedarf_.resize(n, -1);
  kopf_.resize(n, -1);
  zahlen_.spalten(n);  // a new column is empty
  ausrichtung_.resize(n, flexAlignGeneral);
  fixedCols_ = std::min(fixedCols_, n);
  zustandAnpassen();
  formGeaendert();
}

// A change of the fixed rows or columns keeps how far the grid is scrolled: a grid that showed
// its first scrolling row (column) shows the new first one, so a column that stops being fixed
// is not left scrolled out of view. The same number again changes nothing (the lists set it
// after every refill and filter key).
void FlexGrid::setFixedRows(int n) {
  n = std::clamp(n, 0, Rows());
  if (n == fixedRows_) return;
  // The distance scrolled is kept, not the row: with 1 fixed row and row 4 on top the distance is
  // 3, so 2 fixed rows put row 5 on top. The layout limits it afterwards if the rows do not reach
  // that far.
  const int gerollt = std::max(0, topRow_ - fixedRows_);
  fixedRows_ = n;
  topRow_ = fixedRows_ + gerollt;
  // other rows are headings now: only the rows that changed sides are measured
  zahlen_.datenAb(fixedRows_);
  koepfeNeu();
  zustandAnpassen();
  formGeaendert();
}

// Unlike setFixedRows this needs no new measuring, because a column's need is split by heading
// rows and data rows, not by fixed columns.
void FlexGrid::setFixedCols(int n) {
  n = std::clamp(n, 0, Cols());
  if (n == fixedCols_) return;
  const int gerollt = std::max(0, leftCol_ - fixedCols_);
  fixedCols_ = n;
  leftCol_ = fixedCols_ + gerollt;
  zustandAnpassen();
  formGeaendert();
}

// --- colours -----------------------------------------------------------------------

// A cell without a colour of its own reads the grid's ForeColor and BackColor, fixed or not
// (an unmarked row reads the window-text colour); fixed cells are painted in the fixed colours.
int32_t FlexGrid::CellForeColor(int r, int c) const {
  const int32_t f = daten_.gueltig(r, c) ? daten_.vordergrund(r, c) : GridDaten::kStandard;
  return f != GridDaten::kStandard ? f : foreColor_;
}

int32_t FlexGrid::CellBackColor(int r, int c) const {
  const int32_t f = daten_.gueltig(r, c) ? daten_.hintergrund(r, c) : GridDaten::kStandard;
  return f != GridDaten::kStandard ? f : backColor_;
}

void FlexGrid::setCellForeColor(int r, int c, int32_t farbe) {
  if (!daten_.gueltig(r, c)) return;
  daten_.setVordergrund(r, c, farbe);
  neuZeichnen();
}

void FlexGrid::setCellBackColor(int r, int c, int32_t farbe) {
  if (!daten_.gueltig(r, c)) return;
  daten_.setHintergrund(r, c, farbe);
  neuZeichnen();
}

void FlexGrid::setCellTextAngle(int r, int c, int grad) {
  if (!daten_.gueltig(r, c)) return;
  // Has to be read before winkel_ changes. An angle equal to the grid's is stored as no entry at
  // all, so the cell follows a later setTextAngle; 450 counts as 90 here.
  const bool warGedreht = Gedreht(CellTextAngle(r, c));
  if (grad % 360 == textWinkel_ % 360)
    winkel_.remove(Schluessel(r, c));
  else
    winkel_.insert(Schluessel(r, c), grad);
  // a turned text stands across its row and widens nothing
  if (warGedreht != Gedreht(grad))
    zelleGeaendert(r, c);
  else
    neuZeichnen();
}

int FlexGrid::CellTextAngle(int r, int c) const { return winkel_.value(Schluessel(r, c), textWinkel_); }

void FlexGrid::setTextAngle(int grad) {
  if (grad == textWinkel_) return;
  textWinkel_ = grad;
  // a cell whose own angle is the grid's now has none of its own
  for (auto it = winkel_.begin(); it != winkel_.end();)
    it = it.value() % 360 == grad % 360 ? winkel_.erase(it) : std::next(it);
  // which cells stand turned, and so widen nothing, may have changed everywhere
  zahlen_.vergessen();
  koepfeNeu();
  formGeaendert();
}

// The length a turned text may take: the row's height for a quarter turn, otherwise the column's
// width, less a margin at both ends. paintEvent applies the same rule, so GezeigterText returns
// what is drawn.
int FlexGrid::gedrehterPlatz(int r, int c, int grad) const {
  return (Quer(grad) ? zeilenPx(r) : spaltenPx(c)) - 2 * kGedrehtRand;
}

void FlexGrid::setForeColor(int32_t f) { foreColor_ = f; neuZeichnen(); }
void FlexGrid::setBackColor(int32_t f) { backColor_ = f; neuZeichnen(); }
void FlexGrid::setForeColorFixed(int32_t f) { foreColorFixed_ = f; neuZeichnen(); }
void FlexGrid::setBackColorFixed(int32_t f) { backColorFixed_ = f; neuZeichnen(); }

// --- sizes ---------------------------------------------------------------------------

int FlexGrid::ColWidth(int c) const {
  // The width as set, in twips; the column may be painted wider (see BreiteImBild).
  if (c < 0 || c >= Cols()) return 0;
  return spaltenbreite_[c] < 0 ? kStandardSpaltenbreite : spaltenbreite_[c];
}

void FlexGrid::setColWidth(int c, int twips) {
  // Any negative width puts the column back to the standard one; column -1 stands for all columns.
  const int wert = twips < 0 ? -1 : twips;
  if (c == -1)
    std::fill(spaltenbreite_.begin(), spaltenbreite_.end(), wert);
  else if (c >= 0 && c < Cols())
    spaltenbreite_[c] = wert;
  else
    return;
  formGeaendert();
}

int FlexGrid::LaengeGedreht(const QString& text) const { return fontMetrics().horizontalAdvance(text) + 2 * kGedrehtRand; }

// A column is painted at least as wide as its contents need: set to 40 pixels with a need of 62 it
// gets 62. A width of 0 wins over the need, since otherwise a hidden column would reappear.
int FlexGrid::BreiteImBild(int c) const {
  const int w = px(ColWidth(c));
  return w == 0 ? 0 : std::max(w, bedarf(c));
}

QString FlexGrid::eingepasst(const QString& text, int platz, const QFontMetrics& fm) {
  // With room for 50 pixels, a text of 1000 characters is cut to its first 51 before it is
  // measured.
  platz = std::max(0, platz);
  // No character is narrower than a pixel, so the cell shows fewer than platz + 1 of them: a
  // longer text is fitted by that beginning (the font measures a text of some million
  // characters as negative, which would draw it whole over its neighbours).
  if (text.size() > platz + 1) return fm.elidedText(text.left(platz + 1), Qt::ElideRight, platz);
  return fm.horizontalAdvance(text) <= platz ? text : fm.elidedText(text, Qt::ElideRight, platz);
}

QString FlexGrid::GezeigterText(int r, int c) const {
  const QString text = TextMatrix(r, c);
  if (text.isEmpty()) return text;
  const int grad = CellTextAngle(r, c);
  if (Gedreht(grad)) return eingepasst(text, gedrehterPlatz(r, c, grad), fontMetrics());
  // The same room paintEvent leaves, where the inner rectangle is the cell less kZellrand.
  return eingepasst(text, BreiteImBild(c) - kZellrand, fontMetrics());
}

// Tells which cells do not count for a column's width. The result is an empty function when all of
// them count, so callers test it first and the usual grid pays no call per cell.
std::function<bool(int, int)> FlexGrid::auslassen() const {
  // a row of height 0 is hidden, a turned text stands across its row
  const bool verborgen = std::find(zeilenhoehe_.begin(), zeilenhoehe_.end(), 0) != zeilenhoehe_.end();
  if (!verborgen && winkel_.isEmpty() && !Gedreht(textWinkel_)) return {};
  return [this](int r, int s) { return RowHeight(r) <= 0 || Gedreht(CellTextAngle(r, s)); };
}

// The pixels column c needs for its headings, dates and numbers, or 0 when it needs nothing. It
// answers from bedarf_ if it can; otherwise it takes the larger of the heading measure and the
// data measure and adds kZellrand. Although const, it fills the caches, so a first call can walk
// over all rows.
int FlexGrid::bedarf(int c) const {
  if (c < 0 || c >= static_cast<int>(bedarf_.size())) return 0;
  if (bedarf_[static_cast<size_t>(c)] >= 0) return bedarf_[static_cast<size_t>(c)];
  // the cells left out and the font's measures only where something is measured
  std::optional<std::function<bool(int, int)>> aus;
  // auslassen searches all row heights, so it runs at most once per call and only if something is
  // measured.
  const auto ausgelassen = [&]() -> const std::function<bool(int, int)>& {
    if (!aus) aus = auslassen();
    return *aus;
  };
  const QFontMetrics fm = fontMetrics();
  // A reference, so the measure found here stays in kopf_ and survives bedarfNeu.
  int& kopf = kopf_[static_cast<size_t>(c)];
  if (kopf < 0) {
    kopf = 0;
    for (int r = 0; r < fixedRows_ && r < Rows(); ++r)
      if (!daten_.leer(r, c) && !(ausgelassen() && ausgelassen()(r, c)))
        kopf = std::max(kopf, fm.horizontalAdvance(daten_.text(r, c)));
  }
  const Zahlbreiten::Mass* zahl = zahlen_.bereit(c);
  if (!zahl) {
    // the sum of the advances, or the text as set when that is wider (kerning, rounding)
    const std::function<int(const QString&)> textPx = [&fm](const QString& t) { return fm.horizontalAdvance(t); };
    const Zahlbreiten::Messung messung{daten_, zeichenbreiten_, ausgelassen(), textPx};
    if (!zahlen_.bekannt(c)) {
      // every shown column not measured yet, in one walk
      std::vector<bool> gezeigt(bedarf_.size());
      // Hidden columns are left out of the walk, except column c, whose measure is wanted now.
      for (int i = 0; i < static_cast<int>(gezeigt.size()); ++i) gezeigt[static_cast<size_t>(i)] = i == c || ColWidth(i) > 0;
      zahlen_.messen(gezeigt, messung);
    }
    zahl = &zahlen_.mass(c, messung);
  }
  const int n = std::max(kopf, zahl->px);
  // Stores and returns in one step. A 0 is a valid stored result, distinct from -1 for not
  // measured.
  return bedarf_[static_cast<size_t>(c)] = n > 0 ? n + kZellrand : 0;
}

// Drops only the combined result; what kopf_ and zahlen_ know is kept, so the next call of bedarf
// is cheap. A negative column means all.
void FlexGrid::bedarfNeu(int c) {
  if (c < 0)
    std::fill(bedarf_.begin(), bedarf_.end(), -1);
  else if (c < static_cast<int>(bedarf_.size()))
    bedarf_[static_cast<size_t>(c)] = -1;
}

// A heading measure is part of bedarf_, so both are dropped together.
void FlexGrid::koepfeNeu(int c) {
  if (c < 0)
    std::fill(kopf_.begin(), kopf_.end(), -1);
  else if (c < static_cast<int>(kopf_.size()))
    kopf_[static_cast<size_t>(c)] = -1;
  bedarfNeu(c);
}

// To be called after the cell has changed and with a valid row and column, as the vectors are
// indexed unchecked.
void FlexGrid::zelleGeaendert(int r, int c) {
  if (r < fixedRows_)
    kopf_[static_cast<size_t>(c)] = -1;
  else
    zahlen_.zelle(r, c);
  // a column laid out before may need another width (one whose need is not made yet is laid
  // out anew before it is shown anyway)
  if (bedarf_[static_cast<size_t>(c)] >= 0) {
    bedarf_[static_cast<size_t>(c)] = -1;
    formGeaendert();
  } else {
    neuZeichnen();
  }
}

int FlexGrid::RowHeight(int r) const {
  if (r < 0 || r >= Rows()) return 0;
  // An empty vector and an entry of -1 both mean the standard height, which follows the font.
  const int h = zeilenhoehe_.empty() ? -1 : zeilenhoehe_[r];
  return h < 0 ? standardZeilenhoehe_ : h;
}

// A row hidden (height 0) or shown again changes what its columns need: that row alone is
// measured; other heights change no width.
void FlexGrid::setRowHeight(int r, int twips) {
  const int wert = twips < 0 ? -1 : twips;
  if (r != -1 && (r < 0 || r >= Rows())) return;
  const bool verborgen = wert == 0;
  bool gewechselt = false;
  // Compares the row's present state with the coming one, so it has to run before the new height
  // is stored. A row going from 0 to 300 twips counts as changed, one going from 300 to 400 does
  // not.
  const auto wechsel = [&](int z) {
    if ((RowHeight(z) <= 0) == verborgen) return;
    if (z < fixedRows_)
      koepfeNeu();
    else
      zahlen_.zeile(z);
    gewechselt = true;
  };
  if (r == -1) {
    for (int z = 0; z < Rows(); ++z) wechsel(z);
    zeilenhoehe_.assign(Rows(), wert);
  } else {
    wechsel(r);
    // The first row with a height of its own creates the vector, with -1 for all others.
    if (zeilenhoehe_.empty()) zeilenhoehe_.assign(Rows(), -1);
    zeilenhoehe_[r] = wert;
  }
  if (gewechselt) bedarfNeu();
  formGeaendert();
}

int FlexGrid::ColAlignment(int c) const { return c >= 0 && c < Cols() ? ausrichtung_[c] : flexAlignGeneral; }

void FlexGrid::setColAlignment(int c, int a) {
  // paintEvent uses the stored value as an index into its table of flags, so a value out of range
  // must not get in.
  if (a < flexAlignLeftTop || a > flexAlignGeneral) return;
  if (c == -1)
    std::fill(ausrichtung_.begin(), ausrichtung_.end(), a);
  else if (c >= 0 && c < Cols())
    ausrichtung_[c] = a;
  neuZeichnen();
}

// --- current cell and selection --------------------------------------------------------

void FlexGrid::auswahlSetzen(int row, int col, int rowSel, int colSel, bool rollen) {
  const int rMax = Rows() - 1, cMax = Cols() - 1;
  if (rMax < 0 || cMax < 0) return;
  // The lower bound is 0 and not the fixed part, so code can make a heading cell current; mouse
  // and keys keep to the data cells themselves.
  row = std::clamp(row, 0, rMax);
  rowSel = std::clamp(rowSel, 0, rMax);
  col = std::clamp(col, 0, cMax);
  colSel = std::clamp(colSel, 0, cMax);
  const bool zelle = row != row_ || col != col_;
  const bool auswahl = zelle || rowSel != rowSel_ || colSel != colSel_;
  row_ = row;
  col_ = col;
  rowSel_ = rowSel;
  colSel_ = colSel;
  // Scrolls even when the cell stays the same, so a key brings a current cell that was scrolled
  // away back into view. All members are set by now, and handlers of the signals raised from here
  // on read the new state.
  if (rollen) inSichtRollen(row, col);
  if (!auswahl) return;
  neuZeichnen();
  if (zelle) Q_EMIT RowColChange();
  Q_EMIT SelChange();
}

// Also reduces the selection to the one cell and does not scroll. setRowSel, in contrast, keeps
// the current cell and moves only the opposite corner.
void FlexGrid::setRow(int r) {
  if (r < 0 || r >= Rows()) return;
  auswahlSetzen(r, col_, r, col_, false);
}

void FlexGrid::setCol(int c) {
  if (c < 0 || c >= Cols()) return;
  auswahlSetzen(row_, c, row_, c, false);
}

void FlexGrid::setRowSel(int r) {
  if (r < 0 || r >= Rows()) return;
  auswahlSetzen(row_, col_, r, colSel_, false);
}

void FlexGrid::setColSel(int c) {
  if (c < 0 || c >= Cols()) return;
  auswahlSetzen(row_, col_, rowSel_, c, false);
}

// --- rows ------------------------------------------------------------------------------

// Turned texts keep their places (row and column) while rows move under them: a column with one
// in the rows from `ab` on is measured again. True when there was one.
bool FlexGrid::gedrehteUnter(int ab) {
  // An angle belongs to a place, not to a text: with the cell in row 5, column 2 turned, a row
  // inserted at 3 moves the text of row 4 into that place. Another text now stands turned, so
  // column 2 has to be measured again.
  bool eine = false;
  for (auto it = winkel_.cbegin(); it != winkel_.cend(); ++it)
    if (static_cast<int>(it.key() >> 32) >= ab) {
      const int c = static_cast<int>(static_cast<quint32>(it.key()));
      zahlen_.vergessen(c);
      koepfeNeu(c);
      eine = true;
    }
  return eine;
}

// A row added may be a new widest: it alone is measured.
void FlexGrid::AddItem(const QString& item, int index) {
  // An index outside the grid appends the row. Tabs separate the cells, so "A\tB" fills the first
  // two columns.
  if (index < 0 || index > Rows()) index = Rows();
  daten_.zeileEinfuegen(index, item.split(u'\t'));
  // Unlike the angles, the heights move along with their rows.
  if (!zeilenhoehe_.empty()) zeilenhoehe_.insert(zeilenhoehe_.begin() + index, -1);
  zahlen_.eingefuegt(index);
  if (index < fixedRows_) koepfeNeu();
  gedrehteUnter(index);
  bedarfNeu();
  zustandAnpassen();
  formGeaendert();
}

// A row removed may have held a column's widest: that column alone is measured again.
bool FlexGrid::RemoveItem(int index) {
  // Heading rows cannot be removed, and neither can the last row below them: with 1 fixed row and
  // 2 rows in all the answer is false and nothing changes.
  if (index < fixedRows_ || index >= Rows() || Rows() - fixedRows_ <= 1) return false;
  daten_.zeileEntfernen(index);
  if (!zeilenhoehe_.empty()) zeilenhoehe_.erase(zeilenhoehe_.begin() + index);
  zahlen_.entfernt(index);
  gedrehteUnter(index);
  bedarfNeu();
  zustandAnpassen();
  formGeaendert();
  return true;
}

// every cell empty: no column needs anything for its cells
void FlexGrid::Clear() {
  daten_.leeren();
  // The cells lose their own angles; the grid's textWinkel_ and all widths and heights set stay.
  winkel_.clear();
  zahlen_.leeren();
  koepfeNeu();
  formGeaendert();
}

// The rows move with their widest values; hidden rows and turned texts keep their places, so
// with them the columns are measured again.
void FlexGrid::Sort(int art) {
  // The columns between the current cell and the opposite corner of the selection are the sort
  // columns, whichever of the two lies further left. Heading rows are left out.
  const std::vector<int> vorher = daten_.sortieren(fixedRows_, std::min(col_, colSel_), std::max(col_, colSel_), art);
  if (vorher.empty()) return;
  // zeilenhoehe_ may be empty, and the std::min keeps the iterator from running past its end.
  const auto daten = zeilenhoehe_.begin() + std::min(static_cast<std::ptrdiff_t>(zeilenhoehe_.size()),
                                                     static_cast<std::ptrdiff_t>(fixedRows_));
  // The height 0 stays at its row number while the contents move, so other cells are hidden now
  // and the old measures no longer hold.
  if (std::find(daten, zeilenhoehe_.end(), 0) != zeilenhoehe_.end()) {
    zahlen_.vergessen();
  } else {
    zahlen_.umordnen(fixedRows_, vorher);
    // gedrehteUnter drops the measures of the columns with turned texts itself; only if there is
    // one does the layout have to follow.
    if (!gedrehteUnter(fixedRows_)) {
      neuZeichnen();  // every width as it was
      return;
    }
  }
  bedarfNeu();
  formGeaendert();
}

// --- scrolling -----------------------------------------------------------------------------

int FlexGrid::TopRow() const { return zeilen().ersteSichtbare(); }

// Shared by both directions: erste is topRow_ or leftCol_, and the axis was built from its old
// value. The position is limited to what can be reached before it is stored.
void FlexGrid::rollen(int& erste, const Achse& achse, int wert) {
  wert = std::clamp(wert, achse.fix, achse.hoechsteErste());
  // The same position still goes through while a layout is pending, so that afterwards the bars
  // fit the current rows and columns.
  if (wert == erste && !formVeraltet_) return;
  const bool anders = wert != erste;
  erste = wert;
  rollbalkenEinrichten();
  viewport()->update();
  // The layout moves the bars under its lock, so scrollContentsBy stays silent and the signal
  // comes from here, once.
  if (anders) Q_EMIT Scroll();
}

void FlexGrid::setTopRow(int r) { rollen(topRow_, zeilen(), r); }

int FlexGrid::LeftCol() const { return spalten().ersteSichtbare(); }

void FlexGrid::setLeftCol(int c) { rollen(leftCol_, spalten(), c); }

bool FlexGrid::RowIsVisible(int r) const { return zeilen().sichtbar(r); }
bool FlexGrid::ColIsVisible(int c) const { return spalten().sichtbar(c); }
int FlexGrid::ZeileBei(int y) const { return zeilen().bei(y); }
int FlexGrid::SpalteBei(int x) const { return spalten().bei(x); }

void FlexGrid::inSichtRollen(int r, int c) {
  // -1 means already in view or a fixed row, and then this direction stays as it is.
  const int oben = zeilen().ersteFuer(r);
  if (oben >= 0) setTopRow(oben);
  const int links = spalten().ersteFuer(c);
  if (links >= 0) setLeftCol(links);
}

// Empty for a cell out of view or hidden; otherwise the cell's full size, which may reach beyond
// the viewport.
QRect FlexGrid::ZellRechteck(int r, int c) const {
  const Achse z = zeilen(), s = spalten();
  if (!z.sichtbar(r) || !s.sichtbar(c)) return {};
  return QRect(s.anfang(c), z.anfang(r), spaltenPx(c), zeilenPx(r));
}

// --- display ------------------------------------------------------------------------------

void FlexGrid::setRedraw(bool an) {
  // While redrawing is off paintEvent leaves without drawing. Switching it on asks for a layout
  // and a repaint, as changes may have piled up.
  if (redraw_ == an) return;
  redraw_ = an;
  if (an) {
    updateAngefordert_ = false;
    formGeaendert();
    anfordern();
  }
}

void FlexGrid::setFocusRect(bool an) {
  fokusRahmen_ = an;
  neuZeichnen();
}

void FlexGrid::paintEvent(QPaintEvent*) {
  updateAngefordert_ = false;
  if (!redraw_) return;
  QPainter p(viewport());
  const QRect vp = viewport()->rect();
  // Fills the whole viewport first, because the cells may end before its right or lower edge.
  p.fillRect(vp, farbe(static_cast<int32_t>(0x80000010)));

  const std::vector<Streifen> zeilenImBild = zeilen().streifen();
  const std::vector<Streifen> spaltenImBild = spalten().streifen();

  // The selection can extend from the current cell in any direction, so its corners are put in
  // order first.
  const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  // A selection of a single cell is not highlighted; the dotted frame shows it.
  const bool mehrere = r1 != r2 || c1 != c2;
  const QColor hell(192, 192, 192), dunkel(128, 128, 128);
  const QFontMetrics fm = fontMetrics();
  const QColor markiert = palette().color(QPalette::Highlight);
  const QColor markiertText = palette().color(QPalette::HighlightedText);
  for (const Streifen& z : zeilenImBild) {
    if (z.groesse <= 0) continue;
    for (const Streifen& s : spaltenImBild) {
      if (s.groesse <= 0) continue;
      const int r = z.index, c = s.index;
      const QRect zelle(s.anfang, z.anfang, s.groesse, z.groesse);
      const bool fix = r < fixedRows_ || c < fixedCols_;
      const int32_t eigenHinter = daten_.hintergrund(r, c), eigenVorder = daten_.vordergrund(r, c);
      // The cell's own colour goes before the colour for fixed cells, and that before the grid's.
      // A highlight below replaces them all.
      QColor hinter = farbe(eigenHinter != GridDaten::kStandard ? eigenHinter : (fix ? backColorFixed_ : backColor_));
      QColor vorder = farbe(eigenVorder != GridDaten::kStandard ? eigenVorder : (fix ? foreColorFixed_ : foreColor_));
      // The current cell keeps its normal colours inside the highlight, so it stands out as the
      // fixed corner. Without the focus frame nothing is highlighted.
      if (!fix && fokusRahmen_ && mehrere && r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == row_ && c == col_)) {
        hinter = markiert;
        vorder = markiertText;
      }
      p.fillRect(zelle, hinter);
      const QString text = daten_.text(r, c);
      if (!text.isEmpty()) {
        p.setPen(vorder);
        const int winkel = winkel_.isEmpty() && !Gedreht(textWinkel_) ? 0 : CellTextAngle(r, c);
        if (Gedreht(winkel)) {
          // along the cell's length in the text's direction, from its start (90: the bottom); a
          // text longer than that ends in "…" as a flat one does
          p.save();
          p.setClipRect(zelle);
          // The origin moves to the cell's centre so that the text turns about it. QPainter turns
          // clockwise for positive values, hence the minus sign for a counter-clockwise angle.
          p.translate(zelle.center());
          p.rotate(-winkel);
          // b runs along the text and h across it: in a cell 30 wide and 100 high, a text at 90
          // degrees gets 100 by 30.
          const bool quer = Quer(winkel);
          const int b = quer ? zelle.height() : zelle.width();
          const int h = quer ? zelle.width() : zelle.height();
          p.drawText(QRect(-b / 2 + kGedrehtRand, -h / 2, b - 2 * kGedrehtRand, h),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, eingepasst(text, b - 2 * kGedrehtRand, fm));
          p.restore();
        } else {
          int a = fix ? flexAlignLeftCenter : ausrichtung_[c];
          // General alignment is decided by the content of each cell: a number goes to the right,
          // any other text to the left.
          if (a == flexAlignGeneral) a = AlsZahl(text, nullptr) ? flexAlignRightCenter : flexAlignLeftCenter;
          // Indexed by the alignment value: three groups for left, centre and right, each in the
          // order top, middle, bottom. Entry 5, for example, is centred at the bottom.
          static const int kFlags[9] = {
              Qt::AlignLeft | Qt::AlignTop,     Qt::AlignLeft | Qt::AlignVCenter,     Qt::AlignLeft | Qt::AlignBottom,
              Qt::AlignHCenter | Qt::AlignTop,  Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
              Qt::AlignRight | Qt::AlignTop,    Qt::AlignRight | Qt::AlignVCenter,    Qt::AlignRight | Qt::AlignBottom};
          // a date, number or heading has the room it needs (BreiteImBild); a longer text ends in "…"
          const QRect innen = zelle.adjusted(2, 0, -(kZellrand - 2), 0);
          p.drawText(innen, kFlags[a] | Qt::TextSingleLine, eingepasst(text, innen.width(), fm));
        }
      }
      // The lines take the cell's own last pixel column and row, so they need no space between the
      // cells.
      p.setPen(fix ? dunkel : hell);
      p.drawLine(zelle.right(), zelle.top(), zelle.right(), zelle.bottom());
      p.drawLine(zelle.left(), zelle.bottom(), zelle.right(), zelle.bottom());
    }
  }
  if (fokusRahmen_) {
    // Drawn after all cells, or the neighbours would paint over it. drawRect covers one pixel more
    // than the rectangle's width and height, so taking off 2 leaves the grid lines free.
    const QRect aktuell = ZellRechteck(row_, col_);
    if (!aktuell.isEmpty() && row_ >= fixedRows_ && col_ >= fixedCols_) {
      p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(aktuell.adjusted(0, 0, -2, -2));
    }
  }
}

// --- mouse and keys ------------------------------------------------------------------------

int FlexGrid::tastenzustand(Qt::KeyboardModifiers m) {
  // The bits add up: Shift with Ctrl gives 3.
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Keeps the cell under the pointer for the signals, with -1 where there is none.
void FlexGrid::mausZelle(const QPoint& p) {
  mouseRow_ = ZeileBei(p.y());
  mouseCol_ = SpalteBei(p.x());
}

// The column whose right border lies within 3 pixels of the pointer, or -1. It looks only beside
// the heading rows, so a click on a data cell near a border still selects.
int FlexGrid::spaltenGrenze(const QPoint& p) const {
  if (!groesseAendern_ || p.y() >= zeilen().fixGroesse()) return -1;
  for (int c = 0; c < Cols(); ++c) {
    const QRect r = ZellRechteck(0, c);
    if (r.isEmpty()) continue;
    // QRect::right() is the last pixel inside the cell, hence the + 1: a column ending at 80 is
    // caught from 77 to 83.
    if (std::abs(p.x() - (r.right() + 1)) <= 3) return c;
  }
  return -1;
}

int FlexGrid::zeilenGrenze(const QPoint& p) const {
  if (!groesseAendern_ || p.x() >= spalten().fixGroesse()) return -1;
  for (const Streifen& z : zeilen().streifen())
    if (z.groesse > 0 && std::abs(p.y() - (z.anfang + z.groesse)) <= 3) return z.index;
  return -1;
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  mausZelle(pos);
  doppelklick_ = false;
  gedrueckt_ = e->button();
  ziehStart_ = pos;
  const int knopf = Knopf(e->button());
  const int umschalt = tastenzustand(e->modifiers());
  if (knopf == 1) {
    setFocus(Qt::MouseFocusReason);
    const int grenze = spaltenGrenze(pos);
    if (grenze >= 0) {
      ziehSpalte_ = grenze;
      ziehStartX_ = pos.x();
      // The width at the start is kept, and each move computes from it, so rounding between pixels
      // and twips does not add up during the drag.
      ziehStartBreite_ = spaltenPx(grenze);
      Q_EMIT MouseDown(knopf, umschalt, mouseRow_, mouseCol_);
      return;
    }
    const int zeile = zeilenGrenze(pos);
    if (zeile >= 0) {
      ziehZeile_ = zeile;
      ziehStartY_ = pos.y();
      ziehStartHoehe_ = zeilenPx(zeile);
      Q_EMIT MouseDown(knopf, umschalt, mouseRow_, mouseCol_);
      return;
    }
  }
  // Raised before the selection moves, so a handler still finds the former current cell in Row()
  // and Col(). Only the left button goes on to select.
  Q_EMIT MouseDown(knopf, umschalt, mouseRow_, mouseCol_);
  if (knopf != 1 || mouseRow_ < 0 || mouseCol_ < 0) return;
  const int r = mouseRow_, c = mouseCol_;
  if (r >= fixedRows_ && c >= fixedCols_) {
    auswahlSetzen(r, c, r, c, true);
    auswahlZiehen_ = true;
  } else if (r < fixedRows_ && c >= fixedCols_ && Rows() > fixedRows_) {
    // A click on a column heading selects all data rows of that column, with the first of them
    // current. A row heading selects its row the same way, and the corner everything.
    auswahlSetzen(fixedRows_, c, Rows() - 1, c, false);
  } else if (c < fixedCols_ && r >= fixedRows_ && Cols() > fixedCols_) {
    auswahlSetzen(r, fixedCols_, r, Cols() - 1, false);
  } else if (Rows() > fixedRows_ && Cols() > fixedCols_) {
    auswahlSetzen(fixedRows_, fixedCols_, Rows() - 1, Cols() - 1, false);
  }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  mausZelle(pos);
  if (ziehSpalte_ >= 0) {
    // A column of 80 pixels caught at x = 100 and dragged to 130 becomes 110 pixels, or 1650 twips
    // at 96 dpi. Dragged to nothing it gets width 0 and is hidden.
    const int breite = std::max(0, ziehStartBreite_ + pos.x() - ziehStartX_);
    setColWidth(ziehSpalte_, qRound(breite * twipsProPixel()));
    return;
  }
  if (ziehZeile_ >= 0) {
    const int hoehe = std::max(0, ziehStartHoehe_ + pos.y() - ziehStartY_);
    setRowHeight(ziehZeile_, qRound(hoehe * twipsProPixel()));
    return;
  }
  viewport()->setCursor(spaltenGrenze(pos) >= 0   ? Qt::SplitHCursor
                        : zeilenGrenze(pos) >= 0 ? Qt::SplitVCursor
                                                 : Qt::ArrowCursor);
  // The current cell stays and the opposite corner follows the pointer; over headings or outside
  // the cells the selection keeps its last extent.
  if (auswahlZiehen_ && (e->buttons() & Qt::LeftButton) && mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_)
    auswahlSetzen(row_, col_, mouseRow_, mouseCol_, false);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  mausZelle(pos);
  // Noted before the marks are cleared, because the end of a resize must not count as a click.
  const bool spalteGezogen = ziehSpalte_ >= 0 || ziehZeile_ >= 0;
  ziehSpalte_ = -1;
  ziehZeile_ = -1;
  auswahlZiehen_ = false;
  Q_EMIT MouseUp(Knopf(e->button()), tastenzustand(e->modifiers()), mouseRow_, mouseCol_);
  // Qt delivers a double click as press, release, double click, release. The mark set by
  // mouseDoubleClickEvent keeps the second release from raising another Click.
  if (e->button() == Qt::LeftButton && !doppelklick_ && !spalteGezogen && viewport()->rect().contains(pos))
    Q_EMIT Click(mouseRow_, mouseCol_);
  doppelklick_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  mausZelle(e->position().toPoint());
  doppelklick_ = true;
  if (e->button() == Qt::LeftButton) Q_EMIT DblClick(mouseRow_, mouseCol_);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
  int r = row_, c = col_;
  const int seite = std::max(1, verticalScrollBar()->pageStep());
  const bool strg = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= seite; break;
    case Qt::Key_PageDown: r += seite; break;
    // With Ctrl, Home and End move through the rows, without it through the columns.
    case Qt::Key_Home: strg ? r = fixedRows_ : c = fixedCols_; break;
    case Qt::Key_End: strg ? r = Rows() - 1 : c = Cols() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  // The keys do not enter the headings: Up in the first data row stays there.
  r = std::clamp(r, fixedRows_, std::max(fixedRows_, Rows() - 1));
  c = std::clamp(c, fixedCols_, std::max(fixedCols_, Cols() - 1));
  // In a grid made up of fixed rows alone the clamp yields an index equal to Rows(), and then
  // nothing is selected.
  if (r < Rows() && c < Cols()) auswahlSetzen(r, c, r, c, true);
}

void FlexGrid::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  // Follows every loss of the focus, whatever its reason.
  Q_EMIT Validate();
}

// --- drag and drop -------------------------------------------------------------------------

void FlexGrid::Drag() {
  // dropEvent reads s_gezogen, so it has to stay set until Ziehen returns. As a QPointer it turns
  // null if the grid is destroyed meanwhile.
  s_gezogen = this;
  ui::Ziehen(this, {{kZiehFormat, QByteArray()}});
  s_gezogen = nullptr;
}

void FlexGrid::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasFormat(kZiehFormat)) e->acceptProposedAction();
}

void FlexGrid::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasFormat(kZiehFormat)) {
    // Keeps the cell under the pointer up to date while something is dragged over the grid.
    mausZelle(e->position().toPoint());
    e->acceptProposedAction();
  }
}

void FlexGrid::dropEvent(QDropEvent* e) {
  if (!e->mimeData()->hasFormat(kZiehFormat)) return;
  mausZelle(e->position().toPoint());
  e->acceptProposedAction();
  // Row and column are those under the drop, -1 outside the cells; the source may be this same
  // grid.
  Q_EMIT DragDrop(s_gezogen.data(), mouseRow_, mouseCol_);
}

}  // namespace grid
