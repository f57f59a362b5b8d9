// N(t) and T(x) of the fee rules: a box or cell text as a number (decimal comma, a single
// point as decimal separator; nullopt when it is none) and a number in the general text form
// ("262,5", "300").
#pragma once

#include "berth/model/Gebuehren.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <bit>
#include <cstdint>
#include <optional>

namespace fees {

inline std::optional<double> N(const QString& t) { return berth::GebuehrenZahl(t); }
inline QString T(double v) { return vb::CStr(v); }

// The texts of the numbers of one run over a list, each value's text made once and shared by
// every cell that shows it: a list of thousands of berths holds few distinct widths, lengths,
// areas and rates, and a shared text takes no allocation and no room of its own. `text` makes
// a value's text; values are told apart by their bits (0 and -0 too). One column's values are
// kept, up to kHoechstens of them (a column of values that rarely recur, such as a tax, stops
// there, and the few kept are found at once); the others are made each time.
class Zahltexte {
 public:
  explicit Zahltexte(QString (*text)(double)) : text_(text) {}
  QString operator()(double v) {
    const quint64 schluessel = std::bit_cast<quint64>(v);
    if (const auto it = texte_.constFind(schluessel); it != texte_.constEnd()) return *it;
    QString t = text_(v);
    if (texte_.size() < kHoechstens) texte_.insert(schluessel, t);
    return t;
  }

 private:
  static constexpr qsizetype kHoechstens = 256;
  QString (*text_)(double);
  QHash<quint64, QString> texte_;
};

}  // namespace fees
