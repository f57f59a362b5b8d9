#include "platform/vb/Vb.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <string_view>
#include <cmath>
#include <limits>

namespace vb {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Decimal digits of |v| rounded to 15 significant digits, as the old runtime converted
// a double before formatting: digits without leading zeros and the decimal exponent of
// the first digit (value = 0.d1d2d3... * 10^(exp+1)).
struct Dezimal {
  QString ziffern;  // e.g. "1005" for 1.005
  int exp = 0;      // power of ten of the first digit
  bool negativ = false;
};

Dezimal zerlegen(double v) {
  Dezimal d;
  d.negativ = std::signbit(v) && v != 0.0;
  const double betrag = std::fabs(v);
  if (betrag == 0.0) {
    d.ziffern = QStringLiteral("0");
    return d;
  }
  // The shortest digits that read back as the same double. When they are 15 or fewer, they
  // are also the double rounded to 15 digits: they lie within half a unit of its last binary
  // place, which is less than half a unit of the 15th decimal digit. Lists format thousands
  // of amounts, and this way needs no big-number arithmetic.
  // (Only for normal doubles: below them the binary places are coarser.)
  if (std::isnormal(betrag)) {
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific);
    const std::string_view t(puffer, r.ec == std::errc() ? static_cast<size_t>(r.ptr - puffer) : 0);  // "1.1319e+02"
    const size_t e = t.find('e');
    if (e != std::string_view::npos && e + 2 < t.size()) {
      QString mant;
      for (size_t i = 0; i < e; ++i)
        if (t[i] != '.') mant += QLatin1Char(t[i]);
      if (mant.size() <= 15) {
        while (mant.size() > 1 && mant.endsWith(u'0')) mant.chop(1);
        int exp = 0;
        std::from_chars(t.data() + e + (t[e + 1] == '+' ? 2 : 1), t.data() + t.size(), exp);
        d.ziffern = mant;
        d.exp = exp;
        return d;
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
  d.ziffern = mant;
  if (d.ziffern == QStringLiteral("0")) d.exp = 0;
  return d;
}

// Rounds the decimal digits to `nachkomma` places after the point, half away from zero
// (or, with `halbGerade`, an exact half to the even digit). Returns the integer part and
// fraction part as digit strings.
void runden(const Dezimal& d, int nachkomma, QString* ganz, QString* bruch, bool halbGerade = false) {
  // Build digit string with the decimal point after position exp+1.
  QString digits = d.ziffern;
  int punkt = d.exp + 1;  // number of digits before the point
  if (punkt <= 0) {
    digits = QString(-punkt + 1, u'0') + digits;
    punkt = 1;
  }
  while (digits.size() < punkt + nachkomma + 1) digits += u'0';
  // Keep punkt + nachkomma digits, look at the next one.
  const int keep = punkt + nachkomma;
  bool aufrunden = digits.at(keep) >= u'5';
  if (halbGerade && digits.at(keep) == u'5') {
    bool rest = false;
    for (int i = keep + 1; i < digits.size() && !rest; ++i) rest = digits.at(i) != u'0';
    aufrunden = rest || (digits.at(keep - 1).unicode() - u'0') % 2 == 1;
  }
  QString kept = digits.left(keep);
  if (aufrunden) {
    int i = kept.size() - 1;
    while (i >= 0) {
      if (kept[i] == u'9') {
        kept[i] = u'0';
        --i;
      } else {
        kept[i] = QChar(kept[i].unicode() + 1);
        break;
      }
    }
    if (i < 0) {
      kept.prepend(u'1');
      ++punkt;
    }
  }
  *ganz = kept.left(punkt);
  *bruch = kept.mid(punkt);
  while (ganz->size() > 1 && ganz->startsWith(u'0')) ganz->remove(0, 1);
  if (ganz->isEmpty()) *ganz = QStringLiteral("0");
}

}  // namespace

double Val(const QString& text) {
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

double Round(double v, int stellen) {
  if (!std::isfinite(v) || v == 0.0) return v;
  stellen = std::max(stellen, 0);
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
  QString ganz, bruch;
  runden(d, stellen, &ganz, &bruch, true);
  QString text = ganz;
  if (!bruch.isEmpty()) text += u'.' + bruch;
  const double r = text.toDouble();
  return d.negativ ? -r : r;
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
  QString out;
  if (d.exp >= 15 || d.exp < -4) {
    // exponent form: d.ddd E+xx
    out = d.ziffern.left(1);
    if (d.ziffern.size() > 1) out += u',' + d.ziffern.mid(1);
    out += d.exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QStringLiteral("%1").arg(std::abs(d.exp), 2, 10, QLatin1Char('0'));
  } else if (d.exp >= 0) {
    QString digits = d.ziffern;
    while (digits.size() < d.exp + 1) digits += u'0';
    out = digits.left(d.exp + 1);
    const QString rest = digits.mid(d.exp + 1);
    if (!rest.isEmpty()) out += u',' + rest;
  } else {
    out = QStringLiteral("0,") + QString(-d.exp - 1, u'0') + d.ziffern;
  }
  return d.negativ ? u'-' + out : out;
}

QString Format(double v, const QString& pattern) {
  // Pattern: optional grouping ("#,##0"), then optional ".000" decimals.
  const int punkt = pattern.indexOf(u'.');
  const QString ganzMuster = punkt < 0 ? pattern : pattern.left(punkt);
  const QString bruchMuster = punkt < 0 ? QString() : pattern.mid(punkt + 1);
  const bool gruppieren = ganzMuster.contains(u',');
  const int minGanz = ganzMuster.count(u'0');
  const int nachkomma = bruchMuster.count(u'0') + bruchMuster.count(u'#');
  const int minBruch = bruchMuster.count(u'0');

  const Dezimal d = zerlegen(v);
  QString ganz, bruch;
  runden(d, nachkomma, &ganz, &bruch);
  while (bruch.size() > minBruch && bruch.endsWith(u'0')) bruch.chop(1);
  if (ganz == QStringLiteral("0") && minGanz == 0) ganz.clear();
  while (ganz.size() < minGanz) ganz.prepend(u'0');
  if (gruppieren) {
    for (int i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, u'.');
  }
  QString out = ganz;
  if (!bruch.isEmpty()) out += u',' + bruch;
  const bool nullwert = std::none_of(out.cbegin(), out.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
  if (d.negativ && !nullwert) out.prepend(u'-');
  return out;
}

QString FormatBetrag(double v) { return Format(v, QStringLiteral("0.00")); }

QString FormatBetragPunkt(double v) {
  QString s = FormatBetrag(v);
  s.replace(u',', u'.');
  return s;
}

bool ParseBetrag(const QString& text, double* out) {
  QString s = text.trimmed();
  if (s.isEmpty()) return false;
  {
    // The common forms "12", "-3", "12,5" and "12," read without the patterns below: digits
    // and at most one comma after them, which the patterns take the same way.
    qsizetype i = s.at(0) == u'+' || s.at(0) == u'-' ? 1 : 0;
    const qsizetype anfang = i;
    while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9') ++i;
    bool einfach = i > anfang;
    if (einfach && i < s.size()) {
      einfach = s.at(i) == u',';
      for (++i; einfach && i < s.size(); ++i) einfach = s.at(i) >= u'0' && s.at(i) <= u'9';
    }
    if (einfach) {
      s.replace(u',', u'.');
      bool ok = false;
      const double v = s.toDouble(&ok);
      if (ok && out) *out = v;
      return ok;
    }
  }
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
