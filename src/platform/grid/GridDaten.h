// The cells of a list grid, without any widget: texts and fore and back colours of rows by
// columns, rows added and removed, and the grid's sort. FlexGrid shows and edits them; the
// table prints read them.
//
// Storage is one flat row-major vector of texts, so filling thousands of rows costs a text
// assignment per cell. Colours take room only once a cell of the grid has one.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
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

  const QString& text(int r, int c) const { return text_[static_cast<size_t>(r) * cols_ + c]; }
  void setText(int r, int c, const QString& t) { text_[static_cast<size_t>(r) * cols_ + c] = t; }
  // kStandard when the cell has no colour of its own
  int32_t vordergrund(int r, int c) const;
  int32_t hintergrund(int r, int c) const;
  void setVordergrund(int r, int c, int32_t farbe);
  void setHintergrund(int r, int c, int32_t farbe);

  // Inserts a row before row `vor` (at the end when `vor` is Rows()), its cells from the
  // texts, column 0 first.
  void zeileEinfuegen(int vor, const QStringList& zellen);
  void zeileEntfernen(int r);
  // Empties every text and takes every colour away; rows and columns stay.
  void leeren();
  // Every text at once, row after row (Cols() texts a row; a last short row is filled up
  // with empty texts): the grid gets as many rows as the texts fill. Colours of rows that stay
  // are kept. The vector is taken over, not copied. Without columns nothing changes.
  void zellenSetzen(std::vector<QString>&& zellen);

  // Sorts rows ersteZeile to the last by the columns ersteSpalte to letzteSpalte (left to
  // right), whole rows with their colours. Rows that compare equal keep their order.
  void sortieren(int ersteZeile, int ersteSpalte, int letzteSpalte, int art);

 private:
  void umformen(int rows, int cols);

  int rows_ = 0, cols_ = 0;
  std::vector<QString> text_;
  std::vector<int32_t> vorder_, hinter_;  // empty while no cell has a colour
};

}  // namespace grid
