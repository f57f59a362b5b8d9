// The widest date or number of each column of a grid (GridDaten::breitesteZahlen), measured once
// and kept in step with the changes of the cells, so that a column is walked again only where a
// change may have made it narrower.
//
// A column's measure holds its widest value among the data rows (the rows from ab() on) and the
// first row holding it. What a change does to it:
//  - a cell, a row's visibility, a turned text: the row is kept as changed and measured alone at
//    the next ask; the column is walked again only when the row was the one holding the widest
//    (a cell that becomes wider needs no walk, one that becomes narrower may have been it);
//  - a row inserted: the rows below move down, the new one is kept as changed; a row removed:
//    the rows below move up, and the column is walked again only when it held the widest;
//  - rows cut off at the end: a walk for a column whose widest lay among them;
//  - the first data row moved (fixed rows): rows that become data rows are kept as changed, a
//    column whose widest became a heading is walked again;
//  - a sort: the rows move with their cells;
//  - every cell emptied: every column known to have none; new columns are empty too.
// A column with more rows kept as changed than are worth measuring one by one is walked again.
// Walks and measures happen when a measure is asked for (mass), never at a change.
#pragma once

#include "platform/grid/GridDaten.h"

#include <QString>
#include <functional>
#include <vector>

namespace grid {

class Zahlbreiten {
 public:
  // A column's widest date or number: its width as the sum of its characters' advances, its row
  // (-1: the column has none), and the pixels it takes on screen.
  struct Mass {
    double summe = 0;
    int zeile = -1;
    int px = 0;
  };
  // What a measure reads: the grid, its font's advances, the cells it leaves out, and a text's
  // pixels as the font sets it (the widest's whole text, which kerning and rounding may widen
  // beyond the sum of its characters).
  struct Messung {
    const GridDaten& daten;
    const GridDaten::Zeichenbreiten& zeichen;
    const std::function<bool(int r, int c)>& auslassen;
    const std::function<int(const QString&)>& textPx;
  };

  int ab() const { return ab_; }
  // Whether column c's measure is known, apart from rows changed since (mass measures those).
  bool bekannt(int c) const { return gueltig(c) && s_[static_cast<size_t>(c)].bekannt; }
  // Walks the grid once for every column `spalten` names whose measure is not known.
  void messen(const std::vector<bool>& spalten, const Messung& m);
  // Column c's measure: walked where it is not known, its rows changed since measured.
  const Mass& mass(int c, const Messung& m);
  // Column c's measure when nothing of it is left to measure, else nullptr.
  const Mass* bereit(int c) const {
    return bekannt(c) && s_[static_cast<size_t>(c)].offen.empty() ? &s_[static_cast<size_t>(c)].mass : nullptr;
  }
  // How many columns were walked so far (a walk over three columns counts three): a change
  // that needs no walk leaves it as it is.
  int gaenge() const { return gaenge_; }

  // --- changes
  void spalten(int n);  // columns added at the end (empty) or taken away
  void vergessen();     // every column is walked again
  void vergessen(int c);
  void leeren();        // every cell empty
  void zelle(int r, int c);
  void zeile(int r);        // every cell of row r
  void eingefuegt(int r);   // a row inserted before row r (r is the new one)
  void entfernt(int r);
  void zeilen(int n);       // the grid has n rows now (rows from n on gone, or new empty ones)
  void datenAb(int ab);     // the data rows begin at row ab now
  // The rows from `ab` on sorted: `vorher[i]` is the row (before) now at ab + i.
  void umordnen(int ab, const std::vector<int>& vorher);

 private:
  // Rows kept as changed for a column beyond which a walk over it is cheaper.
  static constexpr size_t kOffenGrenze = 256;
  struct Spalte {
    bool bekannt = false;
    Mass mass;
    std::vector<int> offen;  // rows changed since measured, in no order, perhaps twice
  };
  bool gueltig(int c) const { return c >= 0 && c < static_cast<int>(s_.size()); }
  static void vergessen(Spalte& s);
  static void offenAnfuegen(Spalte& s, int r);
  static Mass fertig(const GridDaten::Breiteste& b, int c, const Messung& m);

  std::vector<Spalte> s_;
  int ab_ = 1;
  int gaenge_ = 0;
};

}  // namespace grid
