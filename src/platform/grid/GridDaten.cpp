#include "platform/grid/GridDaten.h"

#include "platform/vb/Vb.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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

// --- the cells' stores -----------------------------------------------------------

namespace {

constexpr uint32_t kNeu = UINT32_MAX;  // not yet in the target's store
constexpr int kZeitBits = 27;          // milliseconds of a day fit in 27 bits
constexpr qsizetype kAnfang = 2;       // units of a text in Speicher::anfaenge

// The first (at most) kAnfang units of t packed as in Speicher::anfaenge.
uint32_t Anfang(QStringView t) {
  uint32_t a = 0;
  const qsizetype n = std::min(t.size(), kAnfang);
  for (qsizetype i = 0; i < n; ++i) a |= uint32_t{t[i].unicode()} << (16 * i);
  return a;
}

}  // namespace

const uint32_t* GridDaten::Speicher::anfaengeBisher() {
  if (anfaenge.size() < texte.size()) {
    anfaenge.reserve(texte.size());
    for (size_t i = anfaenge.size(); i < texte.size(); ++i) anfaenge.push_back(Anfang(texte[i]));
  }
  return anfaenge.data();
}

uint32_t GridDaten::textZelle(const QString& t) {
  if (t.isEmpty()) return zelle(kLeer, 0);
  std::deque<QString>& texte = speicher().texte;
  texte.push_back(t);
  return zelle(kText, static_cast<uint32_t>(texte.size() - 1));
}

uint32_t GridDaten::achtZelle(Art a, uint64_t wert) {
  std::vector<uint64_t>& acht = speicher().acht;
  acht.push_back(wert);
  return zelle(a, static_cast<uint32_t>(acht.size() - 1));
}

uint32_t GridDaten::wertZelle(const db::Value& w) {
  switch (w.art()) {
    case db::Value::Art::Null: return zelle(kLeer, 0);
    case db::Value::Art::Ganzzahl: {
      const qint64 v = w.toLongLong();
      if (v >= -(qint64{1} << (kArtBits - 1)) && v < (qint64{1} << (kArtBits - 1)))
        return zelle(kKlein, static_cast<uint32_t>(v) & kNutzMaske);
      return achtZelle(kGross, static_cast<uint64_t>(v));
    }
    case db::Value::Art::Zahl: return achtZelle(kZahl, std::bit_cast<uint64_t>(w.toDouble()));
    case db::Value::Art::JaNein: return zelle(kJaNein, w.toBool() ? 1 : 0);
    case db::Value::Art::Datum: {
      const qint64 tag = w.toDate().toJulianDay();
      if (tag >= 0 && tag <= kNutzMaske) return zelle(kDatum, static_cast<uint32_t>(tag));
      break;
    }
    case db::Value::Art::DatumZeit: {
      const qint64 tag = w.toDate().toJulianDay();
      if (tag >= -(qint64{1} << 35) && tag < (qint64{1} << 35))
        return achtZelle(kDatumZeit, (static_cast<uint64_t>(tag) << kZeitBits) |
                                         static_cast<uint64_t>(w.toTime().msecsSinceStartOfDay()));
      break;
    }
    case db::Value::Art::Text:
    case db::Value::Art::Bytes: break;
  }
  // texts, and the rare date no number above holds, as their text
  return textZelle(w.toString());
}

db::Value GridDaten::zellWert(uint32_t z) const {
  const uint32_t n = z & kNutzMaske;
  switch (art(z)) {
    case kLeer: return {};
    case kText: return sp_->texte[n];
    case kKlein: return static_cast<qint64>(static_cast<int32_t>(z << (32 - kArtBits)) >> (32 - kArtBits));
    case kGross: return static_cast<qint64>(sp_->acht[n]);
    case kZahl: return std::bit_cast<double>(sp_->acht[n]);
    case kJaNein: return n != 0;
    case kDatum: return QDate::fromJulianDay(n);
    case kDatumZeit: {
      const auto wert = static_cast<qint64>(sp_->acht[n]);
      return db::Value(QDate::fromJulianDay(wert >> kZeitBits),
                       QTime::fromMSecsSinceStartOfDay(static_cast<int>(wert & ((qint64{1} << kZeitBits) - 1))));
    }
  }
  return {};
}

namespace {

// Fetches `bytes` bytes from `anfang` into the cache ahead of their use: a row of cells that
// lies apart from the one read before.
void BereichVorausholen(const void* anfang, size_t bytes) {
  if (bytes == 0) return;
  const char* p = static_cast<const char*>(anfang);
  for (size_t b = 0; b < bytes; b += 64) __builtin_prefetch(p + b);
  __builtin_prefetch(p + bytes - 1);
}

// Copies `anzahl` rows of `breite` values each into `ziel`, one after the other: row i from
// where zeile(i) points (nullptr: the row in `ziel` stays as it is). The rows read lie apart,
// so the row `voraus` further on is fetched ahead.
template <class T, class Zeile>
void ZeilenSammeln(T* ziel, size_t anzahl, size_t breite, size_t voraus, Zeile&& zeile) {
  for (size_t i = 0; i < anzahl; ++i) {
    if (i + voraus < anzahl)
      if (const T* spaeter = zeile(i + voraus)) BereichVorausholen(spaeter, breite * sizeof(T));
    if (const T* z = zeile(i)) std::copy_n(z, breite, ziel + i * breite);
  }
}

// A number as a key whose unsigned order is the number's order (-0 and 0 alike).
uint64_t Zahlschluessel(double d) {
  if (d == 0) d = 0;
  const uint64_t b = std::bit_cast<uint64_t>(d);
  return (b >> 63) ? ~b : (b | (uint64_t{1} << 63));
}

// The order that sorts `schluessel` ascending, equal keys in their order: a radix sort over
// the keys' bytes from the lowest, a byte that is the same in every key passed over.
std::vector<int> Radixordnung(const std::vector<uint64_t>& schluessel) {
  const size_t n = schluessel.size();
  std::vector<std::pair<uint64_t, int>> a(n), b(n);
  for (size_t i = 0; i < n; ++i) a[i] = {schluessel[i], static_cast<int>(i)};
  for (int verschiebung = 0; n > 0 && verschiebung < 64; verschiebung += 8) {
    std::array<size_t, 257> stelle{};
    for (const auto& e : a) ++stelle[((e.first >> verschiebung) & 0xFF) + 1];
    if (stelle[((a[0].first >> verschiebung) & 0xFF) + 1] == n) continue;
    for (size_t i = 1; i < stelle.size(); ++i) stelle[i] += stelle[i - 1];
    for (const auto& e : a) b[stelle[(e.first >> verschiebung) & 0xFF]++] = e;
    a.swap(b);
  }
  std::vector<int> ordnung(n);
  for (size_t i = 0; i < n; ++i) ordnung[i] = a[i].second;
  return ordnung;
}

}  // namespace

QString GridDaten::zellText(uint32_t z) const {
  if (z == 0) return {};
  if (art(z) == kText) return sp_->texte[z & kNutzMaske];
  return zellWert(z).toString();
}

uint32_t GridDaten::zelleNach(uint32_t z, GridDaten& ziel, std::vector<uint32_t>& neuText,
                              std::vector<uint32_t>& neuAcht) const {
  const uint32_t n = z & kNutzMaske;
  switch (art(z)) {
    case kText:
      if (neuText[n] == kNeu) {
        neuText[n] = static_cast<uint32_t>(ziel.speicher().texte.size());
        ziel.speicher().texte.push_back(sp_->texte[n]);
      }
      return zelle(kText, neuText[n]);
    case kGross:
    case kZahl:
    case kDatumZeit:
      if (neuAcht[n] == kNeu) {
        neuAcht[n] = static_cast<uint32_t>(ziel.speicher().acht.size());
        ziel.speicher().acht.push_back(sp_->acht[n]);
      }
      return zelle(art(z), neuAcht[n]);
    default: return z;  // the number is the cell itself
  }
}

void GridDaten::aufraeumenWennNoetig() {
  // Every cell written adds at most one entry, so the stores grow past twice the cells only
  // after at least as many writes as there are cells: the walk costs each write a constant.
  if (!sp_ || sp_->texte.size() + sp_->acht.size() <= 2 * zellen_.size() + 4096) return;
  verdichten();
}

void GridDaten::speicherLoesen() {
  if (sp_ && sp_.use_count() > 1) verdichten();
}

void GridDaten::verdichten() {
  GridDaten neu;
  std::vector<uint32_t> neuText(sp_->texte.size(), kNeu), neuAcht(sp_->acht.size(), kNeu);
  for (uint32_t& z : zellen_) z = zelleNach(z, neu, neuText, neuAcht);
  sp_ = std::move(neu.sp_);  // grids that share the old stores keep them
}

bool GridDaten::setText(int r, int c, const QString& t) {
  const uint32_t z = zelleBei(stelle(r, c));
  if (z == 0 ? t.isEmpty() : art(z) == kText && sp_->texte[z & kNutzMaske] == t) return false;
  zellenAnlegen();
  zellen_[stelle(r, c)] = textZelle(t);
  aufraeumenWennNoetig();
  return true;
}

void GridDaten::setWert(int r, int c, const db::Value& wert) {
  if (wert.isNull() && zelleBei(stelle(r, c)) == 0) return;
  zellenAnlegen();
  zellen_[stelle(r, c)] = wertZelle(wert);
  aufraeumenWennNoetig();
}

// --- colours ------------------------------------------------------------------------

int32_t GridDaten::Farbebene::farbe(size_t i) const {
  if (!nr_.empty()) return nr_[i] == 0 ? kStandard : palette_[nr_[i] - 1];
  return direkt_.empty() ? kStandard : direkt_[i];
}

void GridDaten::Farbebene::setzen(size_t i, int32_t f, size_t groesse) {
  if (!direkt_.empty()) {
    direkt_[i] = f;
    return;
  }
  if (nr_.empty()) {
    if (f == kStandard) return;
    nr_.assign(groesse, 0);
  }
  uint8_t n = 0;
  if (f != kStandard) {
    if (f == letzte_) {
      n = letzteNr_;
    } else {
      const auto it = std::find(palette_.begin(), palette_.end(), f);
      if (it == palette_.end() && palette_.size() >= 255) {
        // more colours than a byte tells apart: each cell keeps its colour itself from now on
        direkt_.resize(nr_.size());
        for (size_t j = 0; j < nr_.size(); ++j) direkt_[j] = farbe(j);
        direkt_[i] = f;
        nr_.clear();
        palette_.clear();
        letzte_ = kStandard;
        return;
      }
      const size_t stelle = static_cast<size_t>(it - palette_.begin());
      if (it == palette_.end()) palette_.push_back(f);
      n = static_cast<uint8_t>(stelle + 1);
      letzte_ = f;
      letzteNr_ = n;
    }
  }
  nr_[i] = n;
}

void GridDaten::Farbebene::loeschen() {
  std::vector<uint8_t>().swap(nr_);
  palette_.clear();
  std::vector<int32_t>().swap(direkt_);
  letzte_ = kStandard;
}

// --- shape -----------------------------------------------------------------

void GridDaten::ordnen(int behalten) {
  if (reihe_.empty()) return;
  behalten = std::clamp(behalten, 0, rows_);
  const size_t breite = static_cast<size_t>(cols_);
  auto auslegen = [&](auto& werte, auto) {
    std::decay_t<decltype(werte)> neu(static_cast<size_t>(behalten) * breite);
    ZeilenSammeln(neu.data(), static_cast<size_t>(behalten), breite, 8,
                  [&](size_t r) { return &werte[stelle(static_cast<int>(r), 0)]; });
    werte.swap(neu);
  };
  if (!zellen_.empty()) auslegen(zellen_, 0);
  vorder_.jeVektor(auslegen);
  hinter_.jeVektor(auslegen);
  rows_ = behalten;
  std::vector<int>().swap(reihe_);
}

void GridDaten::umformen(int rows, int cols) {
  ordnen(std::min(rows, rows_));  // the rows that stay
  const size_t groesse = static_cast<size_t>(rows) * cols;
  auto umlegen = [&](auto& werte, auto leer) {
    if (cols == cols_) {
      werte.resize(groesse, leer);  // rows added or taken away at the end
      return;
    }
    std::decay_t<decltype(werte)> neu(groesse, leer);
    const int rr = std::min(rows, rows_), cc = std::min(cols, cols_);
    for (int r = 0; r < rr; ++r)
      for (int c = 0; c < cc; ++c) neu[static_cast<size_t>(r) * cols + c] = werte[static_cast<size_t>(r) * cols_ + c];
    werte.swap(neu);
  };
  if (!zellen_.empty()) umlegen(zellen_, uint32_t{0});
  vorder_.jeVektor(umlegen);
  hinter_.jeVektor(umlegen);
  rows_ = rows;
  cols_ = cols;
  aufraeumenWennNoetig();
}

void GridDaten::setRows(int n) { umformen(std::max(0, n), cols_); }
void GridDaten::setCols(int n) { umformen(rows_, std::max(0, n)); }

void GridDaten::zeileEinfuegen(int vor, const QStringList& zellen) {
  ordnen();
  vor = std::clamp(vor, 0, rows_);
  const auto pos = static_cast<std::ptrdiff_t>(vor) * cols_;
  std::vector<uint32_t> zeile(cols_, 0);
  bool leer = true;
  for (int c = 0; c < cols_ && c < zellen.size(); ++c) {
    zeile[c] = textZelle(zellen[c]);
    leer = leer && zeile[c] == 0;
  }
  if (!leer) zellenAnlegen();
  if (!zellen_.empty()) zellen_.insert(zellen_.begin() + pos, zeile.begin(), zeile.end());
  auto einfuegen = [&](auto& werte, auto leer) { werte.insert(werte.begin() + pos, cols_, leer); };
  vorder_.jeVektor(einfuegen);
  hinter_.jeVektor(einfuegen);
  ++rows_;
}

void GridDaten::zeileEntfernen(int r) {
  if (r < 0 || r >= rows_) return;
  ordnen();
  const auto von = static_cast<std::ptrdiff_t>(r) * cols_;
  auto entfernen = [&](auto& werte, auto) { werte.erase(werte.begin() + von, werte.begin() + von + cols_); };
  if (!zellen_.empty()) entfernen(zellen_, 0);
  vorder_.jeVektor(entfernen);
  hinter_.jeVektor(entfernen);
  --rows_;
  aufraeumenWennNoetig();
}

void GridDaten::zellenSetzen(std::vector<QString>&& zellen) {
  if (cols_ == 0) return;
  GridDaten neu;
  neu.cols_ = cols_;
  neu.rows_ = static_cast<int>((zellen.size() + cols_ - 1) / cols_);
  neu.zellen_.resize(static_cast<size_t>(neu.rows_) * cols_);
  for (size_t i = 0; i < zellen.size(); ++i) {
    QString& t = zellen[i];
    if (t.isEmpty()) continue;
    // a text like the one above it (a harbour, a town down a column) is kept once
    const uint32_t oben = i >= static_cast<size_t>(cols_) ? neu.zellen_[i - cols_] : 0;
    if (art(oben) == kText && neu.sp_->texte[oben & kNutzMaske] == t) {
      neu.zellen_[i] = oben;
      continue;
    }
    neu.zellen_[i] = zelle(kText, static_cast<uint32_t>(neu.speicher().texte.size()));
    neu.speicher().texte.push_back(std::move(t));
  }
  zellenSetzen(std::move(neu));
}

void GridDaten::zellenSetzen(GridDaten&& quelle) {
  if (cols_ == 0) return;
  if (quelle.cols_ != cols_) quelle.setCols(cols_);
  quelle.ordnen();
  ordnen();  // the colours of the rows that stay
  const size_t groesse = quelle.groesse();
  zellen_ = std::move(quelle.zellen_);
  sp_ = std::move(quelle.sp_);
  rows_ = quelle.rows_;
  auto anpassen = [&](auto& werte, auto leer) { werte.resize(groesse, leer); };
  vorder_.jeVektor(anpassen);
  hinter_.jeVektor(anpassen);
}

// In three steps, as each needs the one before: the cell of the row 24 further down, where
// the text of the row 16 further down is kept, and the characters of the text of the row 8
// further down.
void GridDaten::vorausholen(int r, int c) const {
  constexpr int kVoraus = 8;
  if (zellen_.empty()) return;
  if (r + 3 * kVoraus < rows_) __builtin_prefetch(&zellen_[stelle(r + 3 * kVoraus, c)]);
  if (r + 2 * kVoraus < rows_) {
    const uint32_t v = zellen_[stelle(r + 2 * kVoraus, c)];
    if (art(v) == kText) __builtin_prefetch(&sp_->texte[v & kNutzMaske]);
  }
  if (r + kVoraus < rows_) {
    const uint32_t v = zellen_[stelle(r + kVoraus, c)];
    if (art(v) == kText) __builtin_prefetch(sp_->texte[v & kNutzMaske].constData());
  }
}

std::vector<int> GridDaten::zeilenMitAnfang(int c, QStringView anfang, int ab) const {
  std::vector<int> treffer;
  ab = std::max(ab, 0);
  if (anfang.isEmpty()) {  // every text begins with nothing, an empty one too
    for (int r = ab; r < rows_; ++r) treffer.push_back(r);
    return treffer;
  }
  if (!gueltig(0, c) || zellen_.empty()) return treffer;  // every cell empty
  // A text's packed first units decide first. They decide alone for a beginning of at most
  // kAnfang units without a zero unit: equal to it there, the text holds those units itself
  // (a shorter one has zeros after its end).
  const qsizetype k = std::min(anfang.size(), kAnfang);
  const uint32_t muster = Anfang(anfang);
  const uint32_t maske = k == kAnfang ? ~uint32_t{0} : (uint32_t{1} << (16 * k)) - 1;
  const bool entscheidet = anfang.size() <= kAnfang && !anfang.first(k).contains(QChar(0));
  const uint32_t* anfaenge = sp_ ? sp_->anfaengeBisher() : nullptr;  // none: cells of small numbers only
  constexpr int kVoraus = 16;
  for (int r = ab; r < rows_; ++r) {
    // the cell of a row further down, and where its text's first units lie
    if (r + 2 * kVoraus < rows_) __builtin_prefetch(&zellen_[stelle(r + 2 * kVoraus, c)]);
    if (r + kVoraus < rows_) {
      const uint32_t v = zellen_[stelle(r + kVoraus, c)];
      if (art(v) == kText) __builtin_prefetch(&anfaenge[v & kNutzMaske]);
    }
    const uint32_t z = zellen_[stelle(r, c)];
    bool passt;
    if (art(z) == kText) {
      const uint32_t n = z & kNutzMaske;
      passt = (anfaenge[n] & maske) == muster && (entscheidet || QStringView(sp_->texte[n]).startsWith(anfang));
    } else {
      passt = zellText(z).startsWith(anfang);
    }
    if (passt) treffer.push_back(r);
  }
  return treffer;
}

GridDaten GridDaten::zeilen(const std::vector<int>& zeilen) const {
  GridDaten neu;
  neu.cols_ = cols_;
  neu.rows_ = static_cast<int>(zeilen.size());
  if (zellen_.empty()) return neu;  // rows of empty cells
  // the cells keep their places in the stores, which the new grid shares: copying a row copies
  // its cells alone, not its texts
  neu.sp_ = sp_;
  neu.zellen_.resize(zeilen.size() * cols_);
  // the cells of the row a filter picks after next are fetched ahead; a row outside stays empty
  ZeilenSammeln(neu.zellen_.data(), zeilen.size(), static_cast<size_t>(cols_), 2, [&](size_t i) {
    const int r = zeilen[i];
    return r >= 0 && r < rows_ ? &zellen_[stelle(r, 0)] : nullptr;
  });
  return neu;
}

void GridDaten::leeren() {
  // every cell empty: the room they took goes back (a refill of a long list is never held twice)
  std::vector<uint32_t>().swap(zellen_);
  sp_.reset();  // a grid that shares the stores keeps them
  vorder_.loeschen();
  hinter_.loeschen();
  std::vector<int>().swap(reihe_);  // empty rows without colours lie alike in any order
}

// --- the widest dates and numbers -------------------------------------------------

std::vector<GridDaten::Breiteste> GridDaten::breitesteZahlen(const std::vector<bool>& spalten, int ab,
                                                             const Zeichenbreiten& z,
                                                             const std::function<bool(int, int)>& auslassen) const {
  return breitesteZahlenIn(spalten, ab, nullptr, z, auslassen);
}

std::vector<GridDaten::Breiteste> GridDaten::breitesteZahlen(const std::vector<bool>& spalten,
                                                             const std::vector<int>& zeilen, const Zeichenbreiten& z,
                                                             const std::function<bool(int, int)>& auslassen) const {
  return breitesteZahlenIn(spalten, 0, &zeilen, z, auslassen);
}

std::vector<GridDaten::Breiteste> GridDaten::breitesteZahlenIn(const std::vector<bool>& spalten, int ab,
                                                               const std::vector<int>* zeilen,
                                                               const Zeichenbreiten& z,
                                                               const std::function<bool(int, int)>& auslassen) const {
  std::vector<Breiteste> breiteste(static_cast<size_t>(cols_));
  if (zellen_.empty()) return breiteste;
  const auto& zeichen = z.zeichen;
  // a text's width from its characters' advances; -1 for a text that is no date or number
  const auto textBreite = [&](const QString& t) -> double {
    // most texts of a list are words: their first character tells
    const QChar* p = t.constData();
    const QChar* e = p + t.size();
    while (p < e && *p == u' ') ++p;
    if (p == e || !vb::IstZahlzeichen(*p) || !vb::IstZahltext(t)) return -1;
    double b = 0;
    for (QChar ch : t) {
      const char16_t u = ch.unicode();
      const double a = u < zeichen.size() ? zeichen[u] : 0;
      if (a <= 0) return z.messen ? z.messen(t) : -1;
      b += a;
    }
    return b;
  };
  const auto ziffern = [&](quint64 rest) {
    double b = 0;
    do {
      b += zeichen[u'0' + rest % 10];
      rest /= 10;
    } while (rest != 0);
    return b;
  };
  const auto zweiZiffern = [&](int n) { return zeichen[u'0' + n / 10] + zeichen[u'0' + n % 10]; };
  // a whole number by its digits, without its text (as QString::number writes it)
  const auto ganzBreite = [&](qint64 v) {
    return (v < 0 ? zeichen[u'-'] : 0) + ziffern(v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v));
  };
  // a date as vb::FormatDatum writes it ("dd.mm.yyyy"); -1 outside the years it writes so
  const auto tagBreite = [&](qint64 julianisch) -> double {
    int y = 0, m = 0, t = 0;
    QDate::fromJulianDay(julianisch).getDate(&y, &m, &t);
    if (y < 1 || y > 9999) return -1;
    return zweiZiffern(t) + zweiZiffern(m) + zweiZiffern(y / 100) + zweiZiffern(y % 100) + 2 * zeichen[u'.'];
  };
  // Values measured by their text are measured once per value: fractions that are no amount
  // of cents, and dates outside the years above.
  QHash<uint64_t, double> bisher[3];
  const auto perText = [&](int art, uint64_t schluessel, uint32_t zelle) {
    QHash<uint64_t, double>& h = bisher[art];
    const auto it = h.constFind(schluessel);
    if (it != h.constEnd()) return *it;
    const double b = textBreite(zellText(zelle));
    h.insert(schluessel, b);
    return b;
  };
  // A number of whole cents reads as vb::CStr writes it: the whole part, then a comma and one
  // or two digits when there are cents (a trailing zero left off). That holds when the number
  // is the double nearest to its cents, which fifteen digits then give back.
  const auto zahlBreite = [&](uint64_t bits, uint32_t zelle) -> double {
    const double v = std::bit_cast<double>(bits);
    if (std::fabs(v) < 1e12) {
      const double cent = std::round(v * 100);
      if (cent / 100 == v) {
        const auto c = static_cast<qint64>(std::fabs(cent));
        if (c == 0) return zeichen[u'0'];
        const int rest = static_cast<int>(c % 100);
        double b = (v < 0 ? zeichen[u'-'] : 0) + ziffern(static_cast<quint64>(c / 100));
        if (rest != 0) b += zeichen[u','] + (rest % 10 == 0 ? zeichen[u'0' + rest / 10] : zweiZiffern(rest));
        return b;
      }
    }
    return perText(0, bits, zelle);
  };
  // A text no wider than its length in the widest of these characters cannot be the widest of
  // its column once one at least that wide is found: most cells of a long list are passed over
  // by their length alone.
  double breitestesZeichen = 0;
  for (double a : zeichen) breitestesZeichen = std::max(breitestesZeichen, a);
  std::vector<int> gewaehlt;
  for (int c = 0; c < cols_ && c < static_cast<int>(spalten.size()); ++c)
    if (spalten[static_cast<size_t>(c)]) gewaehlt.push_back(c);
  ab = std::max(0, ab);
  const size_t anzahl = zeilen ? zeilen->size() : static_cast<size_t>(std::max(0, rows_ - ab));
  for (size_t i = 0; i < anzahl; ++i) {
    const int r = zeilen ? (*zeilen)[i] : ab + static_cast<int>(i);
    if (r < 0 || r >= rows_) continue;
    const uint32_t* zeile = &zellen_[stelle(r, 0)];
    for (int c : gewaehlt) {
      const uint32_t zelle = zeile[c];
      if (zelle == 0 || (auslassen && auslassen(r, c))) continue;
      const uint32_t n = zelle & kNutzMaske;
      Breiteste& w = breiteste[static_cast<size_t>(c)];
      double b = -1;
      switch (art(zelle)) {
        case kLeer:
        case kJaNein: continue;  // yes and no read as words
        case kText: {
          const QString& t = sp_->texte[n];
          if (w.zeile >= 0 && static_cast<double>(t.size()) * breitestesZeichen <= w.breite) continue;
          b = textBreite(t);
          break;
        }
        case kKlein: b = ganzBreite(static_cast<int32_t>(zelle << (32 - kArtBits)) >> (32 - kArtBits)); break;
        case kGross: b = ganzBreite(static_cast<qint64>(sp_->acht[n])); break;
        case kZahl: b = zahlBreite(sp_->acht[n], zelle); break;
        case kDatum:
          b = tagBreite(n);
          if (b < 0) b = perText(1, n, zelle);
          break;
        case kDatumZeit: {
          const uint64_t wert = sp_->acht[n];
          const auto ms = static_cast<int>(wert & ((uint64_t{1} << kZeitBits) - 1));
          b = tagBreite(static_cast<qint64>(wert) >> kZeitBits);
          if (b < 0) {
            b = perText(2, wert, zelle);
          } else if (ms != 0) {  // " hh:mm:ss"; a date at midnight shows without its time
            const int sek = ms / 1000;
            b += zeichen[u' '] + 2 * zeichen[u':'] + zweiZiffern(sek / 3600) + zweiZiffern(sek / 60 % 60) +
                 zweiZiffern(sek % 60);
          }
          break;
        }
      }
      if (b > w.breite || (b >= 0 && w.zeile < 0)) w = {b, r};
    }
  }
  return breiteste;
}

// --- the fill from the database ----------------------------------------------------

GridDaten::Fuellung::Fuellung(GridDaten& ziel, int zeilen) : g_(ziel), spalten_(static_cast<size_t>(ziel.cols_)) {
  g_.ordnen();  // rows are appended to the cells' end
  g_.zellenAnlegen();
  if (zeilen > 0) g_.zellen_.reserve(g_.zellen_.size() + static_cast<size_t>(zeilen) * g_.cols_);
}

uint32_t GridDaten::Fuellung::textZelle(int c, const QString& t) {
  if (t.isEmpty()) return zelle(kLeer, 0);
  // the cell above first: a run of one harbour or one town costs no look-up
  if (g_.rows_ > 1) {
    const uint32_t oben = g_.zellen_[g_.stelle(g_.rows_ - 2, c)];
    if (art(oben) == kText && g_.sp_->texte[oben & kNutzMaske] == t) return oben;
  }
  Spalte& s = spalten_[static_cast<size_t>(c)];
  if (s.ohneSuche) return g_.textZelle(t);
  ++s.versuche;
  const size_t voll = qHash(t, 0);
  const uint32_t h = static_cast<uint32_t>(voll ^ (voll >> 32));
  if (!tabelle_.empty())
    for (size_t i = h & (tabelle_.size() - 1);; i = (i + 1) & (tabelle_.size() - 1)) {
      const Eintrag& e = tabelle_[i];
      if (e.zelle == 0) break;
      if (e.hash == h && g_.sp_->texte[e.zelle & kNutzMaske] == t) {
        ++s.treffer;
        return e.zelle;
      }
    }
  const uint32_t z = g_.textZelle(t);
  eintragen(h, z);
  // a column of names or addresses (not even a quarter of its first thousands of texts came
  // twice): its texts are looked up no longer
  if (s.versuche == 4096 && s.treffer < s.versuche / 4) s.ohneSuche = true;
  return z;
}

void GridDaten::Fuellung::eintragen(uint32_t hash, uint32_t z) {
  // at most half the slots taken, so a probe ends soon at a free one
  if (2 * (belegt_ + 1) > tabelle_.size()) {
    std::vector<Eintrag> alt(std::max<size_t>(1024, 2 * tabelle_.size()));
    alt.swap(tabelle_);
    belegt_ = 0;
    for (const Eintrag& e : alt)
      if (e.zelle != 0) eintragen(e.hash, e.zelle);
  }
  size_t i = hash & (tabelle_.size() - 1);
  while (tabelle_[i].zelle != 0) i = (i + 1) & (tabelle_.size() - 1);
  tabelle_[i] = {hash, z};
  ++belegt_;
}

uint32_t GridDaten::Fuellung::wertZelle(int c, const db::Value& w) {
  const db::Value::Art a = w.art();
  return a == db::Value::Art::Text || a == db::Value::Art::Bytes ? textZelle(c, w.toString()) : g_.wertZelle(w);
}

void GridDaten::Fuellung::neueZeile() {
  const size_t groesse = g_.zellen_.size() + g_.cols_;
  auto anpassen = [&](auto& werte, auto leer) { werte.resize(groesse, leer); };
  anpassen(g_.zellen_, uint32_t{0});
  g_.vorder_.jeVektor(anpassen);
  g_.hinter_.jeVektor(anpassen);
  ++g_.rows_;
}

void GridDaten::Fuellung::zeile(const std::vector<db::Value>& werte) {
  neueZeile();
  const size_t anfang = g_.stelle(g_.rows_ - 1, 0);
  const int n = static_cast<int>(std::min(werte.size(), static_cast<size_t>(g_.cols_)));
  for (int c = 0; c < n; ++c) g_.zellen_[anfang + c] = wertZelle(c, werte[static_cast<size_t>(c)]);
}

void GridDaten::Fuellung::setzen(int c, const db::Value& wert) {
  if (g_.rows_ > 0 && c >= 0 && c < g_.cols_) g_.zellen_[g_.stelle(g_.rows_ - 1, c)] = wertZelle(c, wert);
}

void GridDaten::Fuellung::setzen(int c, const QString& text) {
  if (g_.rows_ > 0 && c >= 0 && c < g_.cols_) g_.zellen_[g_.stelle(g_.rows_ - 1, c)] = textZelle(c, text);
}

// --- sort ------------------------------------------------------------------

std::vector<int> GridDaten::sortieren(int ersteZeile, int ersteSpalte, int letzteSpalte, int art) {
  if (art < flexSortGenericAscending || art > flexSortStringDescending || cols_ == 0) return {};
  ersteZeile = std::max(0, ersteZeile);
  if (ersteZeile >= rows_ - 1) return {};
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
  // A text of the store (a jetty, a town) gets its collation key once; so does a value's text.
  std::vector<int> nachSpeicher;  // made when the first text of the store needs a key
  QHash<QString, int> schluesselVon;
  auto neuerSchluessel = [&](const QString& t) {
    textSchluessel.push_back(kollator.sortKey(t));
    return static_cast<int>(textSchluessel.size() - 1);
  };
  auto textNummer = [&](uint32_t z, const QString& t) {
    if (this->art(z) == kText) {
      if (nachSpeicher.empty()) nachSpeicher.assign(sp_->texte.size(), -1);
      int& nr = nachSpeicher[z & kNutzMaske];
      if (nr < 0) nr = neuerSchluessel(t);
      return nr;
    }
    const auto it = schluesselVon.constFind(t);
    if (it != schluesselVon.constEnd()) return *it;
    const int nr = neuerSchluessel(t);
    schluesselVon.insert(t, nr);
    return nr;
  };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < k; ++j) {
      const size_t s = static_cast<size_t>(i) * k + j;
      vorausholen(ersteZeile + i, ersteSpalte + j);
      const uint32_t z = zelleBei(stelle(ersteZeile + i, ersteSpalte + j));
      // a text of the store read where it lies (no copy: its count is not written)
      QString wertText;
      const QString& t = this->art(z) == kText ? sp_->texte[z & kNutzMaske] : (wertText = zellText(z));
      if (zahlen) {
        double v = 0;
        if (allgemein) {
          if (t.isEmpty()) {
            klasse[s] = 0;
            continue;
          }
          if (!AlsZahl(t, &v)) {
            textNr[s] = textNummer(z, t);
            continue;
          }
        } else if (!AlsZahl(t, &v)) {
          v = vb::Val(t);
        }
        klasse[s] = 1;
        zahl[s] = v;
      } else {
        textNr[s] = textNummer(z, t);
      }
    }
  }

  // The texts ranked once by their collation keys (equal keys, equal rank): the sort then
  // compares a class and a number per cell, never two collation keys.
  std::vector<int> rang(textSchluessel.size());
  {
    std::vector<int> reihe(textSchluessel.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    std::sort(reihe.begin(), reihe.end(),
              [&](int a, int b) { return textSchluessel[a].compare(textSchluessel[b]) < 0; });
    for (size_t i = 0, r = 0; i < reihe.size(); ++i) {
      if (i > 0 && textSchluessel[reihe[i - 1]].compare(textSchluessel[reihe[i]]) != 0) ++r;
      rang[reihe[i]] = static_cast<int>(r);
    }
  }
  struct Schluessel {
    double wert;     // the number, or the text's rank
    uint8_t klasse;  // 0 empty, 1 number, 2 text
  };
  const auto kleiner = [](const Schluessel& a, const Schluessel& b) {
    return a.klasse != b.klasse ? a.klasse < b.klasse : a.wert < b.wert;
  };
  const auto schluessel = [&](size_t s) {
    return Schluessel{klasse[s] == 1 ? zahl[s] : klasse[s] == 2 ? double(rang[textNr[s]]) : 0.0, klasse[s]};
  };
  std::vector<int> ordnung(n);
  if (k == 1) {
    // One column (a caption click): by the numbers first, then by the classes, each stably
    // and in time in step with the rows (a radix sort); descending turns both orders round.
    std::vector<uint64_t> werte(static_cast<size_t>(n));
    std::vector<uint8_t> klassen(static_cast<size_t>(n));
    for (size_t i = 0; i < werte.size(); ++i) {
      const Schluessel x = schluessel(i);
      werte[i] = absteigend ? ~Zahlschluessel(x.wert) : Zahlschluessel(x.wert);
      klassen[i] = absteigend ? static_cast<uint8_t>(2 - x.klasse) : x.klasse;
    }
    const std::vector<int> nachWert = Radixordnung(werte);
    std::array<size_t, 4> anfang{};
    for (uint8_t c : klassen) ++anfang[c + 1u];
    for (size_t c = 1; c < anfang.size(); ++c) anfang[c] += anfang[c - 1];
    for (int i : nachWert) ordnung[anfang[klassen[static_cast<size_t>(i)]]++] = i;
  } else {
    std::vector<Schluessel> schluesselJeZelle(static_cast<size_t>(n) * k);
    for (size_t s = 0; s < schluesselJeZelle.size(); ++s) schluesselJeZelle[s] = schluessel(s);
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
      for (int j = 0; j < k; ++j) {
        const Schluessel& x = schluesselJeZelle[static_cast<size_t>(a) * k + j];
        const Schluessel& y = schluesselJeZelle[static_cast<size_t>(b) * k + j];
        if (kleiner(x, y)) return !absteigend;
        if (kleiner(y, x)) return absteigend;
      }
      return false;
    });
  }

  // the new order in the list of rows; the rows above the sorted ones keep their places
  if (reihe_.empty()) {
    reihe_.resize(static_cast<size_t>(rows_));
    std::iota(reihe_.begin(), reihe_.end(), 0);
  }
  const auto sortiert = reihe_.begin() + ersteZeile;
  const std::vector<int> vorher(sortiert, reihe_.end());
  for (int i = 0; i < n; ++i) sortiert[i] = vorher[static_cast<size_t>(ordnung[static_cast<size_t>(i)])];
  for (int& i : ordnung) i += ersteZeile;
  return ordnung;
}

}  // namespace grid
