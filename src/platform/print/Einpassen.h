// Fitting a list to its paper. Where the columns of a list print have no room for its words
// at the list's font, the font gets smaller, as spreadsheet programs fit a sheet to the page,
// down to a size that stays readable. Below it a word may still break or be cut, but never a
// date or a number (vb::IstZahlwort): that prints smaller by itself, as small as its column needs.
#pragma once

#include <algorithm>

namespace print {

// The smallest size a list's font is made to fit its paper, in points.
constexpr double kKleinsteListenschrift = 6;

// The largest size from `schaetzung` (at most `groesse`) down to `boden`, in steps of
// `schritt`, at which `passt(size)` holds; `boden` when none does. `passt` is called last
// with the size returned, so a caller may keep what it measured there.
template <class Passt>
double Einpassen(double groesse, double schaetzung, double boden, double schritt, Passt&& passt) {
  double g = std::clamp(schaetzung, boden, groesse);
  while (!passt(g) && g > boden) g = std::max(boden, g - schritt);
  return g;
}

}  // namespace print
