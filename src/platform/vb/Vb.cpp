#include "platform/vb/Vb.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <string>
#include <string_view>
#include <cmath>
#include <limits>

namespace vb {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Decimal digits of |v| rounded to 15 significant digits, as the old runtime converted
// a double before formatting: digits without leading zeros and the decimal exponent of
// the first digit (value = 0.d1d2d3... * 10^(exp+1)). Plain characters: lists format
// thousands of cells, and none of this needs a string of its own.
struct Dezimal {
  std::string ziffern;  // e.g. "1005" for 1.005
  int exp = 0;          // power of ten of the first digit
  bool negativ = false;
};

Dezimal zerlegen(double v) {
  Dezimal d;
  d.negativ = std::signbit(v) && v != 0.0;
  const double betrag = std::fabs(v);
  if (betrag == 0.0) {
    d.ziffern.push_back('0');
    return d;
  }
  // A whole number of hundredths: its shortest digits are those of the hundredths (see
  // Hundertstel), the first of them 10^(count - 3).
  if (const std::optional<int64_t> h = Hundertstel(betrag)) {
    char puffer[24];
    size_t n = static_cast<size_t>(std::to_chars(puffer, puffer + sizeof puffer, *h).ptr - puffer);
    d.exp = static_cast<int>(n) - 3;
    while (n > 1 && puffer[n - 1] == '0') --n;
    d.ziffern.assign(puffer, n);
    return d;
  }
  // The shortest digits that read back as the same double. When they are 15 or fewer, they
  // are also the double rounded to 15 digits: they lie within half a unit of its last binary
  // place, which is less than half a unit of the 15th decimal digit. Lists format thousands
  // of amounts, and this way needs no big-number arithmetic.
  // More of them: the double rounded to 15 digits by the library, which rounds correctly. Only
  // an exact half (the double's own digits are 16, the last a 5, and then they are the shortest)
  // is rounded up by the text form below and to even by the library: it takes that way.
  // (Only for normal doubles: below them the binary places are coarser.)
  if (std::isnormal(betrag)) {
    // the digits of a number written "d.ddde+xx" without the point and trailing zeros, and its
    // exponent; false for any other text
    auto lesen = [&d](std::string_view t, bool nurKurz) {
      const size_t e = t.find('e');
      if (e == std::string_view::npos || e + 2 >= t.size()) return false;
      char mant[32];
      size_t n = 0;
      for (size_t i = 0; i < e && n < sizeof mant; ++i)
        if (t[i] != '.') mant[n++] = t[i];
      if (nurKurz && n > 15) return false;
      while (n > 1 && mant[n - 1] == '0') --n;
      int exp = 0;
      std::from_chars(t.data() + e + (t[e + 1] == '+' ? 2 : 1), t.data() + t.size(), exp);
      d.ziffern.assign(mant, n);
      d.exp = exp;
      return true;
    };
    char puffer[40];
    auto r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific);
    if (r.ec == std::errc()) {
      const std::string_view kurz(puffer, static_cast<size_t>(r.ptr - puffer));  // "1.1319e+02"
      if (lesen(kurz, true)) return d;
      const size_t e = kurz.find('e');
      const size_t ziffern = e == std::string_view::npos ? 0 : e - (e > 1 ? 1 : 0);
      if (e != std::string_view::npos && !(ziffern == 16 && kurz[e - 1] == '5')) {
        r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific, 14);
        if (r.ec == std::errc() && lesen(std::string_view(puffer, static_cast<size_t>(r.ptr - puffer)), false)) return d;
      }
    }
  }
  // %.14e gives 15 significant digits: "1.00500000000000e+00"
  const QString s = QString::number(betrag, 'e', 14);
  const int e = s.indexOf(u'e');
  QString mant = s.left(e);
  mant.remove(u'.');
  d.exp = s.mid(e + 1).toInt();
  while (mant.size() > 1 && mant.endsWith(u'0')) mant.chop(1);
  d.ziffern = mant.toStdString();
  if (d.ziffern == "0") d.exp = 0;
  return d;
}

// Decimal digits rounded to a number of places after the point: the integer part is
// z[anfang, punkt) (no leading zeros but one), the fraction z[punkt, n). Short numbers stay
// in the object's own buffer.
class Gerundet {
 public:
  Gerundet() = default;
  Gerundet(const Gerundet&) = delete;
  Gerundet& operator=(const Gerundet&) = delete;
  std::string_view ganz() const { return {z_ + anfang_, punkt_ - anfang_}; }
  std::string_view bruch() const { return {z_ + punkt_, n_ - punkt_}; }

  // Rounds half away from zero (or, with `halbGerade`, an exact half to the even digit).
  void runden(const Dezimal& d, int nachkomma, bool halbGerade) {
    // digits with the decimal point after position punkt
    int punkt = d.exp + 1;
    size_t vorn = 0;  // zeros before the digits when the value is below 1
    if (punkt <= 0) {
      vorn = static_cast<size_t>(-punkt + 1);
      punkt = 1;
    }
    const size_t keep = static_cast<size_t>(punkt + nachkomma);  // digits kept; the next one decides
    const size_t laenge = std::max(vorn + d.ziffern.size(), keep + 1);
    // one place in front for a carry out of the first digit
    if (laenge + 1 <= sizeof kurz_) {
      z_ = kurz_;
    } else {
      lang_.assign(laenge + 1, '0');
      z_ = lang_.data();
    }
    char* dg = z_ + 1;
    std::fill(dg, dg + laenge, '0');
    std::copy(d.ziffern.begin(), d.ziffern.end(), dg + vorn);
    bool aufrunden = dg[keep] >= '5';
    if (halbGerade && dg[keep] == '5') {
      bool rest = false;
      for (size_t i = keep + 1; i < laenge && !rest; ++i) rest = dg[i] != '0';
      aufrunden = rest || (dg[keep - 1] - '0') % 2 == 1;
    }
    size_t n = keep;
    if (aufrunden) {
      ptrdiff_t i = static_cast<ptrdiff_t>(keep) - 1;
      for (; i >= 0; --i) {
        if (dg[i] != '9') {
          ++dg[i];
          break;
        }
        dg[i] = '0';
      }
      if (i < 0) {
        --dg;
        dg[0] = '1';
        ++n;
        ++punkt;
      }
    }
    z_ = dg;
    n_ = n;
    punkt_ = static_cast<size_t>(punkt);
    anfang_ = 0;
    while (anfang_ + 1 < punkt_ && z_[anfang_] == '0') ++anfang_;
  }

 private:
  char kurz_[72];
  std::string lang_;
  char* z_ = kurz_;
  size_t n_ = 0, punkt_ = 0, anfang_ = 0;
};

// The pattern of Format read into its parts.
struct Zahlmuster {
  bool gruppieren = false;
  int minGanz = 0;
  int nachkomma = 0;
  int minBruch = 0;
};

QString formatieren(double v, const Zahlmuster& m) {
  const Dezimal d = zerlegen(v);
  Gerundet g;
  g.runden(d, m.nachkomma, false);
  std::string_view ganz = g.ganz(), bruch = g.bruch();
  while (bruch.size() > static_cast<size_t>(std::max(m.minBruch, 0)) && bruch.back() == '0') bruch.remove_suffix(1);
  if (ganz == "0" && m.minGanz == 0) ganz = {};
  const size_t nullen = ganz.size() < static_cast<size_t>(std::max(m.minGanz, 0)) ? m.minGanz - ganz.size() : 0;
  std::string out;
  if (d.negativ) out += '-';
  // integer digits with a point before each group of three from the right
  const size_t stellen = nullen + ganz.size();
  for (size_t i = 0; i < stellen; ++i) {
    if (m.gruppieren && i > 0 && (stellen - i) % 3 == 0) out += '.';
    out += i < nullen ? '0' : ganz[i - nullen];
  }
  if (!bruch.empty()) {
    out += ',';
    out += bruch;
  }
  const bool nullwert = std::none_of(out.cbegin(), out.cend(), [](char c) { return c >= '1' && c <= '9'; });
  const size_t von = d.negativ && nullwert ? 1 : 0;
  return QString::fromLatin1(out.data() + von, static_cast<qsizetype>(out.size() - von));
}

}  // namespace

namespace {

// Val the long way: &H and &O numbers, and decimal numbers with an exponent or many digits.
double ValLangsam(const QString& text) {
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (!isBlank(c)) s += c;
  if (s.startsWith(u'&') && s.size() > 1) {
    const QChar k = s.at(1).toUpper();
    int base = k == u'H' ? 16 : (k == u'O' ? 8 : 0);
    if (base) {
      int i = 2;
      qint64 n = 0;
      bool any = false;
      while (i < s.size()) {
        int dv = -1;
        QChar c = s.at(i).toUpper();
        if (c >= u'0' && c <= u'9') dv = c.unicode() - u'0';
        else if (base == 16 && c >= u'A' && c <= u'F') dv = c.unicode() - u'A' + 10;
        if (dv < 0 || dv >= base) break;
        n = n * base + dv;
        any = true;
        ++i;
      }
      if (!any) return 0;
      // &H values are 16 or 32 bit signed like the old runtime
      if (base == 16 && n <= 0xFFFF && (i - 2) <= 4) return static_cast<int16_t>(n);
      if (n <= 0xFFFFFFFFLL) return static_cast<int32_t>(static_cast<uint32_t>(n));
      return static_cast<double>(n);
    }
  }
  static const QRegularExpression re(
      QStringLiteral("^([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[EeDd][+-]?\\d+)?)"));
  const auto m = re.match(s);
  if (!m.hasMatch()) return 0;
  QString num = m.captured(1);
  num.replace(u'D', u'E').replace(u'd', u'e');
  bool ok = false;
  double v = num.toDouble(&ok);
  if (!ok) {
    // an exponent that does not fit: use the part before it
    const int e = std::max(num.indexOf(u'E'), num.indexOf(u'e'));
    v = e > 0 ? num.left(e).toDouble() : 0;
  }
  return v;
}

}  // namespace

double Val(const QString& text) {
  // The leading number of the text with its blanks left out, as
  // ^[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)? would take it; lists and layouts read thousands
  // of cells, so this scans the characters once instead of building strings and a match.
  const QChar* c = text.constData();
  const QChar* const ende = c + text.size();
  auto naechstes = [&]() -> char16_t {
    while (c < ende && isBlank(*c)) ++c;
    return c < ende ? c->unicode() : u'\0';
  };
  auto ziffer = [](char16_t z) { return z >= u'0' && z <= u'9'; };
  char16_t z = naechstes();
  if (z == u'&') return ValLangsam(text);
  char zahl[40];
  int n = 0, ziffern = 0;
  bool exponent = false, lang = false;
  auto anfuegen = [&](char16_t k) {
    if (n < static_cast<int>(sizeof zahl)) zahl[n] = static_cast<char>(k);
    else lang = true;
    ++n;
  };
  if (z == u'+' || z == u'-') {
    if (z == u'-') anfuegen(z);
    ++c;
    z = naechstes();
  }
  while (ziffer(z)) {
    anfuegen(z), ++ziffern, ++c;
    z = naechstes();
  }
  if (z == u'.') {
    ++c;
    char16_t nach = naechstes();
    if (ziffern == 0 && !ziffer(nach)) return 0;
    anfuegen(u'.');
    while (ziffer(nach)) {
      anfuegen(nach), ++ziffern, ++c;
      nach = naechstes();
    }
    z = nach;
  }
  if (ziffern == 0) return 0;
  if (z == u'E' || z == u'e' || z == u'D' || z == u'd') {
    const QChar* merk = c;
    ++c;
    char16_t e = naechstes();
    if (e == u'+' || e == u'-') {
      ++c;
      e = naechstes();
    }
    exponent = ziffer(e);
    c = merk;
  }
  // Without an exponent and with few digits the value is finite and not below the smallest
  // double, and both conversions round correctly: the same value, without the long way.
  if (!exponent && !lang && ziffern <= 30) {
    double v = 0;
    const auto r = std::from_chars(zahl, zahl + n, v);
    if (r.ec == std::errc() && r.ptr == zahl + n) return v;
  }
  return ValLangsam(text);
}

int16_t CInt(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);  // default rounding mode: half to even
  if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(r);
}

int32_t CLng(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

std::optional<int16_t> CIntGeprueft(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r) || r > std::numeric_limits<int16_t>::max() || r < std::numeric_limits<int16_t>::min())
    return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int32_t> CLngGeprueft(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r) || r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(r);
}

namespace {

double Runden(double v, int stellen, bool halbGerade) {
  if (!std::isfinite(v) || v == 0.0) return v;
  stellen = std::max(stellen, 0);
  // A whole number of hundredths is its own decimal value: two places or more leave it as it
  // is, fewer round its hundredths as whole numbers.
  if (const std::optional<int64_t> h = Hundertstel(v)) {
    if (stellen >= 2) return v;
    const int64_t einheit = stellen == 0 ? 100 : 10;
    const uint64_t betrag = static_cast<uint64_t>(*h < 0 ? -*h : *h);
    uint64_t q = betrag / einheit;
    const uint64_t rest = betrag % einheit, halb = einheit / 2;
    if (rest > halb || (rest == halb && (!halbGerade || q % 2 == 1))) ++q;
    const double r = stellen == 0 ? static_cast<double>(q) : static_cast<double>(q) / 10;
    return *h < 0 ? -r : r;
  }
  const Dezimal d = zerlegen(v);
  if (stellen >= 15 - d.exp - 1) {
    // The 15 digits shown do not reach the place. Below 15 integer digits there is nothing
    // left to round; from 15 on the double itself still carries the places up to 2^53.
    if (d.exp < 14) return v;
    const double faktor = std::pow(10.0, stellen);
    const double skaliert = v * faktor;
    if (!std::isfinite(skaliert) || std::abs(skaliert) >= 9007199254740992.0) return v;
    return std::nearbyint(skaliert) / faktor;
  }
  Gerundet g;
  g.runden(d, stellen, halbGerade);
  std::string text(g.ganz());
  if (!g.bruch().empty()) {
    text += '.';
    text += g.bruch();
  }
  double r = 0;
  std::from_chars(text.data(), text.data() + text.size(), r);
  return d.negativ ? -r : r;
}

}  // namespace

double Round(double v, int stellen) { return Runden(v, stellen, true); }

double AufCent(double summe) {
  const double r = Runden(summe, 2, false);
  return r == 0.0 ? 0.0 : r;  // no "-0" for a sum that rounds to nothing
}

std::optional<int64_t> Hundertstel(double v) {
  const double h = std::nearbyint(v * 100);
  if (!(std::fabs(h) < 1e15) || h / 100 != v) return std::nullopt;
  return static_cast<int64_t>(h);
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

QString CStr(bool v) { return v ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); }

QString CStr(int64_t v) { return QString::number(v); }

QString CStr(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (v == 0) return QStringLiteral("0");
  // A whole number of up to 15 digits reads as its digits (lists show thousands of them: berth
  // and drawing numbers), without the way through the decimal digits below.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(static_cast<qint64>(v));
  const Dezimal d = zerlegen(v);
  std::string out;
  if (d.negativ) out += '-';
  if (d.exp >= 15 || d.exp < -4) {
    // exponent form: d.ddd E+xx
    out += d.ziffern.front();
    if (d.ziffern.size() > 1) {
      out += ',';
      out.append(d.ziffern, 1);
    }
    out += d.exp < 0 ? "E-" : "E+";
    const int betrag = std::abs(d.exp);
    if (betrag < 10) out += '0';
    out += std::to_string(betrag);
  } else if (d.exp >= 0) {
    const size_t ganz = static_cast<size_t>(d.exp + 1);
    out.append(d.ziffern, 0, ganz);
    if (d.ziffern.size() < ganz) out.append(ganz - d.ziffern.size(), '0');
    if (d.ziffern.size() > ganz) {
      out += ',';
      out.append(d.ziffern, ganz);
    }
  } else {
    out += "0,";
    out.append(static_cast<size_t>(-d.exp - 1), '0');
    out += d.ziffern;
  }
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString Format(double v, const QString& pattern) {
  // Pattern: optional grouping ("#,##0"), then optional ".000" decimals.
  const qsizetype punkt = pattern.indexOf(u'.');
  const QStringView ganzMuster = punkt < 0 ? QStringView(pattern) : QStringView(pattern).left(punkt);
  const QStringView bruchMuster = punkt < 0 ? QStringView() : QStringView(pattern).mid(punkt + 1);
  Zahlmuster m;
  m.gruppieren = ganzMuster.contains(u',');
  m.minGanz = static_cast<int>(ganzMuster.count(u'0'));
  m.minBruch = static_cast<int>(bruchMuster.count(u'0'));
  m.nachkomma = m.minBruch + static_cast<int>(bruchMuster.count(u'#'));
  return formatieren(v, m);
}

QString FormatBetrag(double v) {
  // Most amounts of the lists (widths, lengths, whole rents, cents) are a whole number of
  // hundredths: their text is written from those hundredths, as the general form writes it.
  if (const std::optional<int64_t> hundertstel = v != 0 ? Hundertstel(v) : std::nullopt) {
    const int64_t h = *hundertstel;
    const uint64_t betrag = static_cast<uint64_t>(h < 0 ? -h : h);
    char puffer[32];
    char* p = puffer;
    if (h < 0) *p++ = '-';
    p = std::to_chars(p, puffer + 24, betrag / 100).ptr;
    *p++ = ',';
    *p++ = static_cast<char>('0' + betrag % 100 / 10);
    *p++ = static_cast<char>('0' + betrag % 10);
    return QString::fromLatin1(puffer, p - puffer);
  }
  return formatieren(v, Zahlmuster{false, 1, 2, 2});
}

QString FormatBetragPunkt(double v) {
  QString s = FormatBetrag(v);
  s.replace(u',', u'.');
  return s;
}

bool ParseBetrag(const QString& text, double* out) {
  // most texts have no blanks around them: trimming is then skipped
  const QStringView t = text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace())
                            ? QStringView(text)
                            : QStringView(text).trimmed();
  if (t.isEmpty()) return false;
  {
    // The common forms "12", "-3", "12,5" and "12," read without the patterns below: digits
    // and at most one comma after them, which the patterns take the same way.
    qsizetype i = t.at(0) == u'+' || t.at(0) == u'-' ? 1 : 0;
    const qsizetype anfang = i;
    while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9') ++i;
    bool einfach = i > anfang;
    if (einfach && i < t.size()) {
      einfach = t.at(i) == u',';
      for (++i; einfach && i < t.size(); ++i) einfach = t.at(i) >= u'0' && t.at(i) <= u'9';
    }
    if (einfach) {
      // read as characters with a decimal point; the sign "+" and a comma at the end add nothing
      char puffer[64];
      size_t n = 0;
      if (t.size() < qsizetype(sizeof puffer)) {
        for (QChar c : t.mid(t.at(0) == u'+' ? 1 : 0)) puffer[n++] = c == u',' ? '.' : static_cast<char>(c.unicode());
        if (n > 0 && puffer[n - 1] == '.') --n;
        double v = 0;
        const auto r = std::from_chars(puffer, puffer + n, v);
        if (r.ec == std::errc() && r.ptr == puffer + n) {
          if (out) *out = v;
          return true;
        }
      }
      QString s = t.toString();
      s.replace(u',', u'.');
      bool ok = false;
      const double v = s.toDouble(&ok);
      if (ok && out) *out = v;
      return ok;
    }
  }
  QString s = t.toString();
  static const QRegularExpression mitKomma(
      QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+),\\d*$|^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)$|^[+-]?,\\d+$"));
  static const QRegularExpression mitPunkt(QStringLiteral("^[+-]?(\\d+\\.\\d*|\\.\\d+)$"));
  if (mitPunkt.match(s).hasMatch() && !s.contains(u',')) {
    // one point and no comma: the point is the decimal separator ("1.5"), unless it
    // groups exactly three digits after a leading group ("1.234" is a thousand)
    static const QRegularExpression tausend(QStringLiteral("^[+-]?\\d{1,3}\\.\\d{3}$"));
    if (!tausend.match(s).hasMatch()) {
      bool ok = false;
      const double v = s.toDouble(&ok);
      if (ok && out) *out = v;
      return ok;
    }
  }
  if (!mitKomma.match(s).hasMatch()) return false;
  s.remove(u'.');
  s.replace(u',', u'.');
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (ok && out) *out = v;
  return ok;
}

bool IsNumeric(const QString& text) {
  const QString s = text.trimmed();
  if (s.isEmpty()) return false;
  static const QRegularExpression re(QStringLiteral(
      "^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)?([,.]\\d*)?([Ee][+-]?\\d+)?$"));
  if (!re.match(s).hasMatch()) return false;
  return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IstZahlzeichen(QChar c) { return c.isDigit() || QStringView(kZahlzeichen).contains(c); }

bool IstZahlwort(QStringView wort) {
  bool ziffer = false;
  for (QChar c : wort) {
    if (!IstZahlzeichen(c)) return false;
    ziffer = ziffer || c.isDigit();
  }
  return ziffer;
}

bool IstZahltext(QStringView text) {
  bool wort = false;
  for (QStringView w : text.tokenize(u' ', Qt::SkipEmptyParts)) {
    if (!IstZahlwort(w)) return false;
    wort = true;
  }
  return wort;
}

// --- dates ----------------------------------------------------------------

QDate ParseDatum(const QString& text) {
  const QString s = text.trimmed();
  static const QRegularExpression de(
      QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})(?:\\s+.*)?$"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ].*)?$"));
  auto m = de.match(s);
  if (m.hasMatch()) {
    int y = m.captured(3).toInt();
    if (m.captured(3).size() == 2) y += y < 30 ? 2000 : 1900;
    return QDate(y, m.captured(2).toInt(), m.captured(1).toInt());
  }
  m = iso.match(s);
  if (m.hasMatch()) return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  // "5.Jan.2024", "5. Jan. 2024", "05. Januar 2024": the month by its German name
  static const QRegularExpression name(
      QStringLiteral("^(\\d{1,2})\\.\\s*(\\p{L}+)\\.?\\s*(\\d{2}|\\d{4})(?:\\s+.*)?$"));
  m = name.match(s);
  if (m.hasMatch()) {
    const QString monat = m.captured(2);
    for (int i = 1; i <= 12; ++i) {
      if (monat.compare(Monatsname(i, true), Qt::CaseInsensitive) != 0 &&
          monat.compare(Monatsname(i, false), Qt::CaseInsensitive) != 0)
        continue;
      int y = m.captured(3).toInt();
      if (m.captured(3).size() == 2) y += y < 30 ? 2000 : 1900;
      return QDate(y, i, m.captured(1).toInt());
    }
  }
  return {};
}

QDate DatumPunkt(const QString& text) {
  int teile[3] = {0, 0, 0};
  int stellen[3] = {0, 0, 0};
  int k = 0;
  for (QChar c : text) {
    if (c == u'.') {
      if (++k > 2) return {};
    } else if (c >= u'0' && c <= u'9') {
      if (++stellen[k] > 4) return {};
      teile[k] = teile[k] * 10 + (c.unicode() - u'0');
    } else {
      return {};
    }
  }
  if (k != 2 || stellen[0] < 1 || stellen[0] > 2 || stellen[1] < 1 || stellen[1] > 2 || stellen[2] != 4) return {};
  return QDate(teile[2], teile[1], teile[0]);
}

QDateTime ParseDatumZeit(const QString& text) {
  const QString s = text.trimmed();
  const QDate d = ParseDatum(s);
  if (!d.isValid()) return {};
  static const QRegularExpression zeit(QStringLiteral("[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const auto m = zeit.match(s);
  QTime t(0, 0);
  if (m.hasMatch()) {
    t = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid()) return {};
  }
  return QDateTime(d, t);
}

bool IsDate(const QString& text) { return ParseDatum(text).isValid(); }

QString FormatDatum(const QDate& d) {
  if (!d.isValid()) return {};
  int y = 0, m = 0, t = 0;
  d.getDate(&y, &m, &t);
  if (y < 1 || y > 9999) return d.toString(QStringLiteral("dd.MM.yyyy"));
  // the digits written directly: lists show thousands of dates
  const char16_t text[10] = {char16_t(u'0' + t / 10), char16_t(u'0' + t % 10), u'.',
                             char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'.',
                             char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                             char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
  return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString FormatDatumZeit(const QDateTime& dt) {
  return dt.isValid() ? dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}

namespace {

const char* const kMonate[12][2] = {
    {"Jan", "Januar"}, {"Feb", "Februar"}, {"Mrz", "März"},      {"Apr", "April"},
    {"Mai", "Mai"},    {"Jun", "Juni"},    {"Jul", "Juli"},      {"Aug", "August"},
    {"Sep", "September"}, {"Okt", "Oktober"}, {"Nov", "November"}, {"Dez", "Dezember"}};
const char* const kWochentage[7][2] = {{"Mo", "Montag"},     {"Di", "Dienstag"}, {"Mi", "Mittwoch"},
                                      {"Do", "Donnerstag"}, {"Fr", "Freitag"},  {"Sa", "Samstag"},
                                      {"So", "Sonntag"}};

QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString Monatsname(int monat, bool abgekuerzt) {
  if (monat < 1 || monat > 12) return {};
  return QString::fromUtf8(kMonate[monat - 1][abgekuerzt ? 0 : 1]);
}

QString AllgemeinesDatum(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  if (dt.time() == QTime(0, 0)) return FormatDatum(dt.date());
  return FormatDatumZeit(dt);
}

QString Format(const QDate& d, const QString& muster) { return Format(QDateTime(d, QTime(0, 0)), muster); }

QString Format(const QDateTime& dt, const QString& muster) {
  if (!dt.isValid()) return {};
  const QDate d = dt.date();
  const QTime t = dt.time();
  // Split into runs of one pattern letter and literal text first, so that "mm" can look at
  // its neighbours: minutes right after an hour or right before a second.
  struct Teil {
    QChar buchstabe;  // 'd', 'm', 'y', 'h', 'n', 's' or null for literal text
    int anzahl = 0;
    QString text;
  };
  QList<Teil> teile;
  for (int i = 0; i < muster.size();) {
    const QChar c = muster.at(i);
    const QChar k = c.toLower();
    if (k == u'd' || k == u'm' || k == u'y' || k == u'h' || k == u'n' || k == u's') {
      int n = 1;
      while (i + n < muster.size() && muster.at(i + n).toLower() == k) ++n;
      teile.append({k, n, {}});
      i += n;
      continue;
    }
    QString lit;
    if (c == u'"') {
      const int ende = muster.indexOf(u'"', i + 1);
      lit = ende < 0 ? muster.mid(i + 1) : muster.mid(i + 1, ende - i - 1);
      i = ende < 0 ? muster.size() : ende + 1;
    } else if (c == u'\\' && i + 1 < muster.size()) {
      lit = muster.at(i + 1);
      i += 2;
    } else {
      lit = c == u'/' ? QStringLiteral(".") : QString(c);
      ++i;
    }
    teile.append({QChar(), 0, lit});
  }
  auto nachbar = [&](int i, int schritt) -> QChar {
    for (int j = i + schritt; j >= 0 && j < teile.size(); j += schritt)
      if (!teile[j].buchstabe.isNull()) return teile[j].buchstabe;
    return QChar();
  };
  QString out;
  for (int i = 0; i < teile.size(); ++i) {
    const Teil& p = teile[i];
    const int n = p.anzahl;
    switch (p.buchstabe.unicode()) {
      case 0: out += p.text; break;
      case u'd':
        if (n == 1) out += QString::number(d.day());
        else if (n == 2) out += zweistellig(d.day());
        else out += QString::fromUtf8(kWochentage[d.dayOfWeek() - 1][n == 3 ? 0 : 1]);
        break;
      case u'm':
        if (n <= 2 && (nachbar(i, -1) == u'h' || nachbar(i, 1) == u's'))
          out += n == 1 ? QString::number(t.minute()) : zweistellig(t.minute());
        else if (n == 1) out += QString::number(d.month());
        else if (n == 2) out += zweistellig(d.month());
        else out += Monatsname(d.month(), n == 3);
        break;
      case u'y':
        if (n == 1) out += QString::number(d.dayOfYear());
        else if (n < 4) out += zweistellig(d.year() % 100);
        else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        break;
      case u'h': out += n == 1 ? QString::number(t.hour()) : zweistellig(t.hour()); break;
      case u'n': out += n == 1 ? QString::number(t.minute()) : zweistellig(t.minute()); break;
      case u's': out += n == 1 ? QString::number(t.second()) : zweistellig(t.second()); break;
      default: break;
    }
  }
  return out;
}

// --- strings ----------------------------------------------------------------

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }

QString Mid(const QString& s, int start, int length) {
  if (start < 1) start = 1;
  if (start > s.size()) return {};
  return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

int InStr(const QString& s, const QString& what, int start, bool ignoreCase) {
  if (start < 1) start = 1;
  if (start > s.size() + 1) return 0;
  if (what.isEmpty()) return start;
  const int i = s.indexOf(what, start - 1, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return i < 0 ? 0 : i + 1;
}

QString LTrim(const QString& s) {
  int i = 0;
  while (i < s.size() && s.at(i) == u' ') ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  int n = s.size();
  while (n > 0 && s.at(n - 1) == u' ') --n;
  return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }
QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }

// --- colours ----------------------------------------------------------------

bool IstSystemfarbe(int32_t farbe) { return (static_cast<uint32_t>(farbe) & 0xFFFFFF00u) == 0x80000000u; }

std::optional<int32_t> FarbzahlAusText(const QString& text) {
  if (!IsNumeric(text)) return std::nullopt;
  const double v = std::trunc(Val(text));
  if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v)));
}

int32_t RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

QColor FarbeAusZahl(int32_t farbe) {
  if (IstSystemfarbe(farbe)) {
    const QPalette pal = QGuiApplication::palette();
    switch (static_cast<uint32_t>(farbe) & 0xFF) {
      case 0x05: return pal.color(QPalette::Base);              // window background
      case 0x08: return pal.color(QPalette::Text);              // window text
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x12: return pal.color(QPalette::ButtonText);
      case 0x0F:
      default: return pal.color(QPalette::Button);              // button face
    }
  }
  const auto u = static_cast<uint32_t>(farbe);
  return QColor(u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
}

int32_t ZahlAusFarbe(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace vb
