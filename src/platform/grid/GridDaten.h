// The cells of a list grid, without any widget: texts and fore and back colours of rows by
// columns, rows added and removed, and the grid's sort. FlexGrid shows and edits them; the
// table prints read them.
//
// Storage. A list of tens of thousands of rows of sixty columns must not hold millions of
// texts, so a cell is four bytes: empty, a text kept once in the grid's store of texts, or a
// database value (a number, yes/no, a date, a date with time) kept as that value. A value's
// text (db::Value::toString(), as the program shows values everywhere) is made when the cell
// is read (shown, sorted, printed, exported), never kept. A fill from the database
// (Fuellung) keeps a text that recurs down a column once. Colours take room only
// once a cell of the grid has one, then a byte a cell while the grid uses few colours; cells
// take room only once a cell of the grid is not empty (an emptied grid gives its room back).
#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace grid {

// System colours as Windows colour numbers (see vb::FarbeAusZahl).
constexpr int32_t kFensterHintergrund = static_cast<int32_t>(0x80000005);
constexpr int32_t kFensterText = static_cast<int32_t>(0x80000008);
constexpr int32_t kSchaltflaeche = static_cast<int32_t>(0x8000000F);
constexpr int32_t kSchaltflaechenText = static_cast<int32_t>(0x80000012);

// Sort settings with the numbers of the old grid.
enum Sortierung : int {
  flexSortNone = 0,
  flexSortGenericAscending = 1,   // numbers by value (9 before 10), other texts as text
  flexSortGenericDescending = 2,
  flexSortNumericAscending = 3,   // every cell read as a number
  flexSortNumericDescending = 4,
  flexSortStringNoCaseAscending = 5,
  flexSortStringNoCaseDescending = 6,
  flexSortStringAscending = 7,    // upper and lower case differ
  flexSortStringDescending = 8,
};

// How a cell text reads as a number in the generic sort: an optional sign, digits, and a
// decimal comma or point ("12", "-3,5", "0.75"), or German grouping points with an optional
// decimal comma ("1.234", "1.234,50"); blanks around it are ignored. Dates ("01.03.2015"),
// times and everything else are texts.
bool AlsZahl(const QString& text, double* wert);

class GridDaten {
 public:
  static constexpr int32_t kStandard = 0x7FFFFFFF;  // a cell without a colour of its own

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void setRows(int n);
  void setCols(int n);
  bool gueltig(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

  // The cell's text: a text as set, a value as db::Value::toString() gives it, or empty.
  QString text(int r, int c) const { return zellText(zelleBei(stelle(r, c))); }
  // Whether the cell's text is empty (without making it).
  bool leer(int r, int c) const { return zelleBei(stelle(r, c)) == 0; }
  // false when the cell held the text already (nothing changed)
  bool setText(int r, int c, const QString& t);
  // The cell shows the value (its text as db::Value::toString() gives it; Null: empty).
  void setWert(int r, int c, const db::Value& wert);
  // kStandard when the cell has no colour of its own
  int32_t vordergrund(int r, int c) const { return vorder_.farbe(stelle(r, c)); }
  int32_t hintergrund(int r, int c) const { return hinter_.farbe(stelle(r, c)); }
  void setVordergrund(int r, int c, int32_t farbe) { vorder_.setzen(stelle(r, c), farbe, groesse()); }
  void setHintergrund(int r, int c, int32_t farbe) { hinter_.setzen(stelle(r, c), farbe, groesse()); }

  // Inserts a row before row `vor` (at the end when `vor` is Rows()), its cells from the
  // texts, column 0 first.
  void zeileEinfuegen(int vor, const QStringList& zellen);
  void zeileEntfernen(int r);
  // Empties every text and takes every colour away; rows and columns stay.
  void leeren();
  // Every text at once, row after row (Cols() texts a row; a last short row is filled up
  // with empty texts): the grid gets as many rows as the texts fill. Colours of rows that stay
  // are kept. Without columns nothing changes.
  void zellenSetzen(std::vector<QString>&& zellen);
  // The same with the cells of `quelle` (texts and values, not its colours), reshaped to this
  // grid's columns when it has others.
  void zellenSetzen(GridDaten&& quelle);
  // The rows from `ab` on whose text in column `c` begins with `anfang` (every row for an
  // empty `anfang`), in row order, read in place and the texts of rows further down
  // fetched ahead, so a filter key over a long list waits for memory as little as over a
  // short one.
  std::vector<int> zeilenMitAnfang(int c, QStringView anfang, int ab = 0) const;
  // A grid of the same columns holding the cells (not the colours) of `zeilen`, in that order
  // (a row outside the grid gives an empty row). It shares this grid's stores of texts and
  // values, so its cost is that of the cells copied, not of their texts.
  GridDaten zeilen(const std::vector<int>& zeilen) const;
  // Takes stores of its own, holding only what its cells show, when it shares them with another
  // grid: call it before that grid is filled anew, so the old stores are not kept for a few rows.
  void speicherLoesen();

  // How wide a font sets the characters of dates and numbers: `zeichen[u]` the advance of
  // character u below 128 (0 for one not measured), `messen` the width of any other text.
  struct Zeichenbreiten {
    std::array<double, 128> zeichen{};
    std::function<double(const QString&)> messen;
  };
  // The widest date or number of a column (a cell whose text vb::IstZahltext takes), its
  // width as the sum of its characters' advances and its row; -1 when the column has none.
  struct Breiteste {
    double breite = 0;
    int zeile = -1;
  };
  // For each column c with spalten[c], its widest date or number in the rows from `ab` on,
  // except the rows `auslassen` names (none when it is empty). A value's width is found
  // without its text where it can be (whole numbers, amounts of cents, dates by their digits),
  // a text no longer than the widest found so far allows is passed over by its length (in the
  // widest character of the table), and a value measured by its text is measured once however
  // often it recurs, so a list of tens of thousands of rows is measured in a walk over its cells.
  std::vector<Breiteste> breitesteZahlen(const std::vector<bool>& spalten, int ab, const Zeichenbreiten& z,
                                         const std::function<bool(int r, int c)>& auslassen = {}) const;
  // The same over the rows `zeilen` alone (ascending; rows outside the grid are passed over),
  // of equal widths the first of them: the rows of a column changed since it was measured.
  std::vector<Breiteste> breitesteZahlen(const std::vector<bool>& spalten, const std::vector<int>& zeilen,
                                         const Zeichenbreiten& z,
                                         const std::function<bool(int r, int c)>& auslassen = {}) const;

  // Sorts rows ersteZeile to the last by the columns ersteSpalte to letzteSpalte (left to
  // right), whole rows with their colours. Rows that compare equal keep their order. The
  // cells stay where they lie: the sort orders the grid's list of rows (see reihe_). Returns
  // where the sorted rows were: element i the row (before the sort) now at ersteZeile + i;
  // empty when nothing was sorted.
  std::vector<int> sortieren(int ersteZeile, int ersteSpalte, int letzteSpalte, int art);

  // Appends rows to a grid from database values. A text that recurs in a column (the table's
  // "Bootshafen Nerrau" of fifty thousand rows) is kept once; a column whose texts hardly recur
  // (names, addresses) is soon no longer looked up. Rows begin empty; reserve the rows first
  // when their number is known.
  class Fuellung {
   public:
    explicit Fuellung(GridDaten& ziel, int zeilen = 0);
    Fuellung(const Fuellung&) = delete;
    Fuellung& operator=(const Fuellung&) = delete;
    // A new last row, empty.
    void neueZeile();
    // A new last row of the values in column order (values beyond the columns are left out).
    void zeile(const std::vector<db::Value>& werte);
    // A cell of the last row.
    void setzen(int c, const db::Value& wert);
    void setzen(int c, const QString& text);

   private:
    struct Spalte {
      int versuche = 0, treffer = 0;
      bool ohneSuche = false;
    };
    // A slot of the table of stored texts: the text's hash and its cell (0: free).
    struct Eintrag {
      uint32_t hash = 0, zelle = 0;
    };
    uint32_t textZelle(int c, const QString& t);
    uint32_t wertZelle(int c, const db::Value& w);
    void eintragen(uint32_t hash, uint32_t z);

    GridDaten& g_;
    // The texts stored so far, open addressing over eight-byte slots: a slot of another text is
    // passed over by its hash without reading a text, so a large list's look-ups stay in the cache.
    std::vector<Eintrag> tabelle_;
    size_t belegt_ = 0;
    std::vector<Spalte> spalten_;
  };

 private:
  // A cell in four bytes: its kind in the top three bits, below them a number or the place of
  // its text or value in the stores. 0 is the empty cell.
  enum Art : uint32_t { kLeer, kText, kKlein, kGross, kZahl, kJaNein, kDatum, kDatumZeit };
  static constexpr int kArtBits = 29;
  static constexpr uint32_t kNutzMaske = (1u << kArtBits) - 1;
  static constexpr uint32_t zelle(Art art, uint32_t nutz) { return (static_cast<uint32_t>(art) << kArtBits) | nutz; }
  static Art art(uint32_t z) { return static_cast<Art>(z >> kArtBits); }

  // One colour per cell: an index into a short palette while few colours are used (0: none of
  // its own), each colour itself once there are more.
  class Farbebene {
   public:
    int32_t farbe(size_t i) const;
    void setzen(size_t i, int32_t farbe, size_t groesse);
    void loeschen();
    // f(vector, empty value) for the vector in use (none while no cell has a colour).
    template <class F>
    void jeVektor(F&& f) {
      if (!nr_.empty()) f(nr_, uint8_t{0});
      if (!direkt_.empty()) f(direkt_, kStandard);
    }

   private:
    std::vector<uint8_t> nr_;
    std::vector<int32_t> palette_;  // the colour of index i + 1
    std::vector<int32_t> direkt_;
    int32_t letzte_ = kStandard;    // the colour last set and its index
    uint8_t letzteNr_ = 0;
  };

  // where cell (r, c) lies: row r is the row reihe_[r] of the cells once the grid is sorted
  size_t stelle(int r, int c) const {
    return static_cast<size_t>(reihe_.empty() ? r : reihe_[static_cast<size_t>(r)]) * cols_ + c;
  }
  size_t groesse() const { return static_cast<size_t>(rows_) * cols_; }
  uint32_t zelleBei(size_t i) const { return zellen_.empty() ? 0 : zellen_[i]; }
  // breitesteZahlen over the rows from `ab` on, or over `zeilen` where it is given
  std::vector<Breiteste> breitesteZahlenIn(const std::vector<bool>& spalten, int ab, const std::vector<int>* zeilen,
                                           const Zeichenbreiten& z, const std::function<bool(int, int)>& auslassen) const;
  // The cells take room from their first text or value on.
  void zellenAnlegen() {
    if (zellen_.empty()) zellen_.assign(groesse(), 0);
  }
  QString zellText(uint32_t z) const;
  // Asks the processor for what reading the text of column c in the rows after r needs, so a
  // walk down a long list does not wait for memory at each row.
  void vorausholen(int r, int c) const;
  db::Value zellWert(uint32_t z) const;
  // The cell for a text or a value, added to the stores.
  uint32_t textZelle(const QString& t);
  uint32_t wertZelle(const db::Value& w);
  uint32_t achtZelle(Art art, uint64_t wert);
  // The same cell in `ziel`'s stores; `neu` maps this grid's stores' places to `ziel`'s.
  uint32_t zelleNach(uint32_t z, GridDaten& ziel, std::vector<uint32_t>& neuText, std::vector<uint32_t>& neuAcht) const;
  // Drops what no cell uses any more from the stores once they hold far more than the cells.
  void aufraeumenWennNoetig();
  // New stores of this grid's own with what its cells show.
  void verdichten();
  void umformen(int rows, int cols);
  // Lays the cells and colours of the first `behalten` rows (at most Rows()) out in their
  // order and keeps only those rows, so reihe_ is no longer needed.
  void ordnen(int behalten);
  void ordnen() { ordnen(rows_); }

  int rows_ = 0, cols_ = 0;
  std::vector<uint32_t> zellen_;  // empty while every cell is empty
  // The stores cells point into: the texts cells show (grown without copying what it holds),
  // and numbers, doubles and dates with time that need eight bytes. A grid of rows taken from
  // another (zeilen()) shares its stores instead of copying every text. That is safe because a
  // grid only ever appends to its stores and never changes what a place holds: the places the
  // other grid's cells hold stay as they are. Clearing or compacting gives a grid stores of its
  // own and leaves the shared ones to the grids still using them.
  struct Speicher {
    std::deque<QString> texte;
    // The first two UTF-16 units of each text, packed (the first in the low 16 bits), zeros
    // after a shorter text's end: a walk down a column that asks how its texts begin (the name
    // filter) reads these four bytes a text, which lie together, instead of each text where it
    // lies in memory. Made by the first such walk, for the texts added since by the next, so
    // a grid that is only filled and shown neither makes nor keeps them.
    std::vector<uint32_t> anfaenge;
    std::vector<uint64_t> acht;
    // anfaenge for every text of the store
    const uint32_t* anfaengeBisher();
  };
  // none until the first text or value: a grid of empty cells reads no store
  std::shared_ptr<Speicher> sp_;
  Speicher& speicher() {
    if (!sp_) sp_ = std::make_shared<Speicher>();
    return *sp_;
  }
  Farbebene vorder_, hinter_;
  // Empty while the rows lie in their order. A sort only writes the new order here (row r of
  // the grid is the row reihe_[r] of the cells and colours), so sorting a long list moves no
  // cells. Adding, removing or reshaping rows first lays them out in order (ordnen).
  std::vector<int> reihe_;
};

// A row of a grid read like a row of texts (QStringList): value(c) the text of cell c (empty
// outside the grid), size() the grid's columns. Row tests written for rows of texts take it
// as well, without the row being copied.
class Zeilenansicht {
 public:
  Zeilenansicht(const GridDaten& daten, int zeile) : d_(&daten), r_(zeile) {}
  QString value(int c) const { return d_->gueltig(r_, c) ? d_->text(r_, c) : QString(); }
  qsizetype size() const { return d_->Cols(); }

 private:
  const GridDaten* d_;
  int r_;
};

}  // namespace grid
