/*
 * Remembers for each grid column its widest date or number, so that a changed cell costs a look at
 * its row instead of a new walk over the column. Reports of changes measure nothing: they note
 * rows as open, renumber remembered rows or forget a column, and mass() settles what is left when
 * a width is asked for. Row numbers mean the grid's current order, so changes must be reported in
 * the order they happen and before the next mass(). Rows above ab_ are headings and do not count.
 */
#include "platform/grid/Zahlbreiten.h"

#include <algorithm>
#include <cmath>

namespace grid {

// The old mass stays in place but means nothing while bekannt is false. The swap also gives the
// list's memory back, which clear() would not.
void Zahlbreiten::vergessen(Spalte& s) {
  s.bekannt = false;
  std::vector<int>().swap(s.offen);
}

void Zahlbreiten::offenAnfuegen(Spalte& s, int r) {
  if (!s.bekannt) return;
  if (r == s.mass.zeile) {  // the widest may be gone
    vergessen(s);
    return;
  }
  // The same row may be noted repeatedly; mass() drops duplicates, but until then they count
  // towards kOffenGrenze.
  s.offen.push_back(r);
  if (s.offen.size() > kOffenGrenze) vergessen(s);
}

Zahlbreiten::Mass Zahlbreiten::fertig(const GridDaten::Breiteste& b, int c, const Messung& m) {
  if (b.zeile < 0) return {};
  // The larger of both widths wins: a sum of 41.2 gives at least 42, even if textPx returns 40.
  return {b.breite, b.zeile,
          std::max(static_cast<int>(std::ceil(b.breite)), m.textPx(m.daten.text(b.zeile, c)))};
}

// Measures all wanted columns still unknown in one walk, so asking for several here first spares
// mass() a walk for each.
void Zahlbreiten::messen(const std::vector<bool>& spalten, const Messung& m) {
  std::vector<bool> wahl(s_.size());
  bool eine = false;
  for (size_t c = 0; c < s_.size() && c < spalten.size(); ++c) eine |= wahl[c] = spalten[c] && !s_[c].bekannt;
  if (!eine) return;
  const std::vector<GridDaten::Breiteste> b = m.daten.breitesteZahlen(wahl, ab_, m.zeichen, m.auslassen);
  for (size_t c = 0; c < s_.size(); ++c) {
    if (!wahl[c]) continue;
    Spalte& s = s_[c];
    s.mass = fertig(b[c], static_cast<int>(c), m);
    s.bekannt = true;
    std::vector<int>().swap(s.offen);
    ++gaenge_;
  }
}

const Zahlbreiten::Mass& Zahlbreiten::mass(int c, const Messung& m) {
  static const Mass kKeine;
  if (!gueltig(c)) return kKeine;
  Spalte& s = s_[static_cast<size_t>(c)];
  if (!s.bekannt) {
    std::vector<bool> nur(s_.size());
    nur[static_cast<size_t>(c)] = true;
    messen(nur, m);
  }
  if (!s.offen.empty()) {
    // breitesteZahlen needs its rows ascending, and each only once.
    std::sort(s.offen.begin(), s.offen.end());
    s.offen.erase(std::unique(s.offen.begin(), s.offen.end()), s.offen.end());
    std::vector<bool> nur(s_.size());
    nur[static_cast<size_t>(c)] = true;
    const GridDaten::Breiteste b = m.daten.breitesteZahlen(nur, s.offen, m.zeichen, m.auslassen)[static_cast<size_t>(c)];
    s.offen.clear();
    // the widest of the column now: the one measured before stands where it stood, so a changed
    // row is the widest only when it is wider, or as wide and further up (as a walk finds it)
    if (b.zeile >= 0 && (s.mass.zeile < 0 || b.breite > s.mass.summe ||
                         (b.breite == s.mass.summe && b.zeile < s.mass.zeile)))
      s.mass = fertig(b, c, m);
  }
  return s.mass;
}

// --- changes ---------------------------------------------------------------------------------

void Zahlbreiten::spalten(int n) {
  const size_t alt = s_.size();
  s_.resize(static_cast<size_t>(std::max(0, n)));
  for (size_t c = alt; c < s_.size(); ++c) s_[c].bekannt = true;  // a new column is empty
}

void Zahlbreiten::vergessen() {
  for (Spalte& s : s_) vergessen(s);
}

void Zahlbreiten::vergessen(int c) {
  if (gueltig(c)) vergessen(s_[static_cast<size_t>(c)]);
}

// Unlike vergessen(), the columns stay known, with no widest cell, so the next mass() needs no
// walk.
void Zahlbreiten::leeren() {
  for (Spalte& s : s_) {
    vergessen(s);
    s.bekannt = true;
    s.mass = {};
  }
}

void Zahlbreiten::zelle(int r, int c) {
  if (r >= ab_ && gueltig(c)) offenAnfuegen(s_[static_cast<size_t>(c)], r);
}

void Zahlbreiten::zeile(int r) {
  if (r < ab_) return;
  for (Spalte& s : s_) offenAnfuegen(s, r);
}

void Zahlbreiten::eingefuegt(int r) {
  for (Spalte& s : s_) {
    if (!s.bekannt) continue;
    // Shifting comes before noting the new row, which would otherwise be moved on to r + 1 itself.
    if (s.mass.zeile >= r) ++s.mass.zeile;
    for (int& o : s.offen)
      if (o >= r) ++o;
  }
  // above the data rows the last heading moves down into them
  zeile(std::max(r, ab_));
}

void Zahlbreiten::entfernt(int r) {
  // above the data rows the first data row moves up into the headings
  const int weg = std::max(r, ab_);
  for (Spalte& s : s_) {
    if (!s.bekannt) continue;
    if (s.mass.zeile == weg) {
      vergessen(s);
      continue;
    }
    if (s.mass.zeile > r) --s.mass.zeile;
    // Must precede the shift: with row 4 removed, open rows 4 and 5 become just 4; shifting first
    // would erase the moved row 5 too.
    std::erase(s.offen, weg);
    for (int& o : s.offen)
      if (o > r) --o;
  }
}

void Zahlbreiten::zeilen(int n) {
  for (Spalte& s : s_) {
    if (!s.bekannt) continue;
    if (s.mass.zeile >= n) {
      vergessen(s);
      continue;
    }
    std::erase_if(s.offen, [n](int o) { return o >= n; });
  }
  ab_ = std::min(ab_, std::max(0, n));
}

void Zahlbreiten::datenAb(int ab) {
  ab = std::max(0, ab);
  const int alt = ab_;
  ab_ = ab;
  if (ab < alt) {  // headings become data rows
    for (Spalte& s : s_)
      for (int r = ab; r < alt && s.bekannt; ++r) offenAnfuegen(s, r);
    return;
  }
  for (Spalte& s : s_) {  // data rows become headings
    if (!s.bekannt) continue;
    if (s.mass.zeile >= alt && s.mass.zeile < ab) {
      vergessen(s);
      continue;
    }
    std::erase_if(s.offen, [&](int o) { return o >= alt && o < ab; });
  }
}

void Zahlbreiten::umordnen(int ab, const std::vector<int>& vorher) {
  const int bis = ab + static_cast<int>(vorher.size());
  const auto betroffen = [&](int r) { return r >= ab && r < bis; };
  bool noetig = false;
  for (const Spalte& s : s_)
    noetig = noetig || (s.bekannt && (betroffen(s.mass.zeile) || std::any_of(s.offen.begin(), s.offen.end(), betroffen)));
  if (!noetig) return;
  std::vector<int> wohin(vorher.size());
  // Turns "which row came here" into "where did the row go": with ab 1 and vorher 3, 1, 2, old row
  // 3 is now row 1. vorher must hold each row from ab to bis - 1 once.
  for (size_t i = 0; i < vorher.size(); ++i) wohin[static_cast<size_t>(vorher[i] - ab)] = ab + static_cast<int>(i);
  const auto neu = [&](int& r) {
    if (betroffen(r)) r = wohin[static_cast<size_t>(r - ab)];
  };
  for (Spalte& s : s_) {
    if (!s.bekannt) continue;
    neu(s.mass.zeile);
    for (int& o : s.offen) neu(o);
  }
}

}  // namespace grid
