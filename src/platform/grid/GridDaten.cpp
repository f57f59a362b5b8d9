#include "platform/grid/GridDaten.h"

#include "platform/vb/Vb.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace grid {

namespace {

inline int Ziffer(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9' ? c.unicode() - u'0' : -1; }

}  // namespace

bool AlsZahl(const QString& text, double* wert) {
  const QChar* p = text.constData();
  const QChar* e = p + text.size();
  while (p < e && *p == u' ') ++p;
  while (e > p && e[-1] == u' ') --e;
  if (p == e) return false;
  bool negativ = false;
  if (*p == u'+' || *p == u'-') {
    negativ = *p == u'-';
    ++p;
  }
  double v = 0;
  int ziffern = 0;
  for (int d; p < e && (d = Ziffer(*p)) >= 0; ++p, ++ziffern) v = v * 10 + d;
  // German grouping points: a first group of one to three digits, then ".ddd" groups
  int gruppen = 0;
  if (ziffern >= 1 && ziffern <= 3) {
    while (e - p >= 4 && p[0] == u'.' && Ziffer(p[1]) >= 0 && Ziffer(p[2]) >= 0 && Ziffer(p[3]) >= 0 &&
           (e - p == 4 || Ziffer(p[4]) < 0)) {
      v = v * 1000 + Ziffer(p[1]) * 100 + Ziffer(p[2]) * 10 + Ziffer(p[3]);
      p += 4;
      ++gruppen;
    }
  }
  int nachkomma = 0;
  if (p < e && (*p == u',' || (gruppen == 0 && *p == u'.'))) {
    ++p;
    double stelle = 0.1;
    for (int d; p < e && (d = Ziffer(*p)) >= 0; ++p, ++nachkomma, stelle /= 10) v += d * stelle;
  }
  if (p != e || (ziffern == 0 && nachkomma == 0)) return false;
  if (wert) *wert = negativ ? -v : v;
  return true;
}

// --- shape -----------------------------------------------------------------

void GridDaten::umformen(int rows, int cols) {
  const size_t groesse = static_cast<size_t>(rows) * cols;
  auto umlegen = [&](auto& werte, auto leer, bool immer) {
    if (werte.empty() && !immer) return;  // colours take room only once there are some
    if (cols == cols_) {
      werte.resize(groesse, leer);  // rows added or taken away at the end
      return;
    }
    std::decay_t<decltype(werte)> neu(groesse, leer);
    const int rr = std::min(rows, rows_), cc = std::min(cols, cols_);
    for (int r = 0; r < rr; ++r)
      for (int c = 0; c < cc; ++c)
        neu[static_cast<size_t>(r) * cols + c] = std::move(werte[static_cast<size_t>(r) * cols_ + c]);
    werte.swap(neu);
  };
  umlegen(text_, QString(), true);
  umlegen(vorder_, kStandard, false);
  umlegen(hinter_, kStandard, false);
  rows_ = rows;
  cols_ = cols;
}

void GridDaten::setRows(int n) { umformen(std::max(0, n), cols_); }
void GridDaten::setCols(int n) { umformen(rows_, std::max(0, n)); }

int32_t GridDaten::vordergrund(int r, int c) const {
  return vorder_.empty() ? kStandard : vorder_[static_cast<size_t>(r) * cols_ + c];
}
int32_t GridDaten::hintergrund(int r, int c) const {
  return hinter_.empty() ? kStandard : hinter_[static_cast<size_t>(r) * cols_ + c];
}
void GridDaten::setVordergrund(int r, int c, int32_t farbe) {
  if (vorder_.empty()) vorder_.assign(text_.size(), kStandard);
  vorder_[static_cast<size_t>(r) * cols_ + c] = farbe;
}
void GridDaten::setHintergrund(int r, int c, int32_t farbe) {
  if (hinter_.empty()) hinter_.assign(text_.size(), kStandard);
  hinter_[static_cast<size_t>(r) * cols_ + c] = farbe;
}

void GridDaten::zeileEinfuegen(int vor, const QStringList& zellen) {
  vor = std::clamp(vor, 0, rows_);
  const auto pos = static_cast<std::ptrdiff_t>(vor) * cols_;
  std::vector<QString> zeile(cols_);
  for (int c = 0; c < cols_ && c < zellen.size(); ++c) zeile[c] = zellen[c];
  text_.insert(text_.begin() + pos, std::make_move_iterator(zeile.begin()), std::make_move_iterator(zeile.end()));
  if (!vorder_.empty()) vorder_.insert(vorder_.begin() + pos, cols_, kStandard);
  if (!hinter_.empty()) hinter_.insert(hinter_.begin() + pos, cols_, kStandard);
  ++rows_;
}

void GridDaten::zeileEntfernen(int r) {
  if (r < 0 || r >= rows_) return;
  const auto von = static_cast<std::ptrdiff_t>(r) * cols_;
  text_.erase(text_.begin() + von, text_.begin() + von + cols_);
  if (!vorder_.empty()) vorder_.erase(vorder_.begin() + von, vorder_.begin() + von + cols_);
  if (!hinter_.empty()) hinter_.erase(hinter_.begin() + von, hinter_.begin() + von + cols_);
  --rows_;
}

void GridDaten::zellenSetzen(std::vector<QString>&& zellen) {
  if (cols_ == 0) return;
  const size_t rows = (zellen.size() + cols_ - 1) / cols_;
  const size_t groesse = rows * cols_;
  zellen.resize(groesse);
  if (!vorder_.empty()) vorder_.resize(groesse, kStandard);
  if (!hinter_.empty()) hinter_.resize(groesse, kStandard);
  text_.swap(zellen);
  rows_ = static_cast<int>(rows);
}

void GridDaten::leeren() {
  for (QString& t : text_) t = QString();
  vorder_.clear();
  hinter_.clear();
}

// --- sort ------------------------------------------------------------------

void GridDaten::sortieren(int ersteZeile, int ersteSpalte, int letzteSpalte, int art) {
  if (art < flexSortGenericAscending || art > flexSortStringDescending || cols_ == 0) return;
  ersteZeile = std::max(0, ersteZeile);
  if (ersteZeile >= rows_ - 1) return;
  if (ersteSpalte > letzteSpalte) std::swap(ersteSpalte, letzteSpalte);
  ersteSpalte = std::clamp(ersteSpalte, 0, cols_ - 1);
  letzteSpalte = std::clamp(letzteSpalte, 0, cols_ - 1);

  const int n = rows_ - ersteZeile;
  const int k = letzteSpalte - ersteSpalte + 1;
  const bool absteigend = art % 2 == 0;
  const bool zahlen = art <= flexSortNumericDescending;
  const bool allgemein = art <= flexSortGenericDescending;

  // one key per cell, computed once: its class (0 empty, 1 number, 2 text), its number and
  // for texts the collation key
  std::vector<uint8_t> klasse(static_cast<size_t>(n) * k, 2);
  std::vector<double> zahl(zahlen ? static_cast<size_t>(n) * k : 0);
  std::vector<int> textNr(static_cast<size_t>(n) * k, -1);
  std::vector<QCollatorSortKey> textSchluessel;
  QCollator kollator{QLocale(QLocale::German, QLocale::Germany)};
  kollator.setCaseSensitivity(art >= flexSortStringAscending ? Qt::CaseSensitive : Qt::CaseInsensitive);
  // A text that recurs (a jetty, a town) gets its collation key once.
  QHash<QString, int> schluesselVon;
  auto textNummer = [&](const QString& t) {
    const auto it = schluesselVon.constFind(t);
    if (it != schluesselVon.constEnd()) return *it;
    const int nr = static_cast<int>(textSchluessel.size());
    textSchluessel.push_back(kollator.sortKey(t));
    schluesselVon.insert(t, nr);
    return nr;
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < k; ++j) {
      const size_t s = static_cast<size_t>(i) * k + j;
      const QString& t = text(ersteZeile + i, ersteSpalte + j);
      if (zahlen) {
        double v = 0;
        if (allgemein) {
          if (t.isEmpty()) {
            klasse[s] = 0;
            continue;
          }
          if (!AlsZahl(t, &v)) {
            textNr[s] = textNummer(t);
            continue;
          }
        } else if (!AlsZahl(t, &v)) {
          v = vb::Val(t);
        }
        klasse[s] = 1;
        zahl[s] = v;
      } else {
        textNr[s] = textNummer(t);
      }
    }
  }

  auto vergleich = [&](int a, int b) {
    for (int j = 0; j < k; ++j) {
      const size_t sa = static_cast<size_t>(a) * k + j, sb = static_cast<size_t>(b) * k + j;
      int ergebnis = 0;
      if (klasse[sa] != klasse[sb]) {
        ergebnis = klasse[sa] < klasse[sb] ? -1 : 1;
      } else if (klasse[sa] == 1) {
        ergebnis = zahl[sa] < zahl[sb] ? -1 : (zahl[sb] < zahl[sa] ? 1 : 0);
      } else if (klasse[sa] == 2) {
        ergebnis = textSchluessel[textNr[sa]].compare(textSchluessel[textNr[sb]]);
      }
      if (ergebnis != 0) return absteigend ? ergebnis > 0 : ergebnis < 0;
    }
    return false;
  };
  std::vector<int> ordnung(n);
  std::iota(ordnung.begin(), ordnung.end(), 0);
  std::stable_sort(ordnung.begin(), ordnung.end(), vergleich);

  auto umordnen = [&](auto& werte) {
    if (werte.empty()) return;
    using V = std::decay_t<decltype(werte)>;
    const size_t anfang = static_cast<size_t>(ersteZeile) * cols_;
    V neu(static_cast<size_t>(n) * cols_);
    for (int i = 0; i < n; ++i)
      std::move(werte.begin() + anfang + static_cast<size_t>(ordnung[i]) * cols_,
                werte.begin() + anfang + static_cast<size_t>(ordnung[i] + 1) * cols_,
                neu.begin() + static_cast<size_t>(i) * cols_);
    std::move(neu.begin(), neu.end(), werte.begin() + anfang);
  };
  umordnen(text_);
  umordnen(vorder_);
  umordnen(hinter_);
}

}  // namespace grid
