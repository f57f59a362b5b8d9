#include "platform/db/Value.h"

#include "platform/vb/Vb.h"

#include <cmath>
#include <limits>

namespace db {

namespace {

// Dates as numbers count days from 30 December 1899.
const QDate kNullDatum(1899, 12, 30);

QDateTime ausSeriell(double tage) {
  if (!std::isfinite(tage) || std::abs(tage) > 3.0e6) return {};
  const double ganz = std::floor(tage);
  // Rounding to whole seconds can reach 86400, as 0.999999 does; addSecs then carries into the
  // next day.
  const qint64 sekunden = std::llround((tage - ganz) * 86400.0);
  return QDateTime(kNullDatum.addDays(static_cast<qint64>(ganz)), QTime(0, 0)).addSecs(sekunden);
}

// Inverse of ausSeriell, except that milliseconds are kept here: 1 January 2000, 18:00 gives
// 36526.75.
double zuSeriell(const QDate& d, const QTime& t) {
  const qint64 tage = kNullDatum.daysTo(d);
  return static_cast<double>(tage) + t.msecsSinceStartOfDay() / 86400000.0;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The limits lie just inside the
// 64-bit range, because casting a double outside it is undefined.
qint64 rundeGerade(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
  if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(std::nearbyint(v));  // the default rounding mode is half to even
}

}  // namespace

Value::Value(const QDate& v) {
  if (v.isValid()) v_ = v;
}

Value::Value(const QDateTime& v) {
  // Only the date and clock time are kept; the time zone of the QDateTime is dropped. An invalid
  // one leaves v_ at its default.
  if (v.isValid()) v_ = Ortszeit{v.date(), v.time()};
}

Value::Value(const QDate& datum, const QTime& zeit) {
  if (datum.isValid() && zeit.isValid()) v_ = Ortszeit{datum, zeit};
}

QString Value::toString() const {
  switch (art()) {
    case Art::Null: return {};
    case Art::Ganzzahl: return QString::number(std::get<qint64>(v_));
    case Art::Zahl: return vb::CStr(std::get<double>(v_));
    case Art::JaNein: return vb::CStr(std::get<bool>(v_));
    case Art::Text: return std::get<QString>(v_);
    case Art::Datum: return vb::FormatDatum(std::get<QDate>(v_));
    case Art::DatumZeit: {
      // the text vb::FormatDatumZeit gives, without making a QDateTime
      const Ortszeit& o = std::get<Ortszeit>(v_);
      // Midnight is written as the date alone, so such a text does not show whether a time was
      // stored.
      if (o.zeit == QTime(0, 0)) return vb::FormatDatum(o.datum);
      const int h = o.zeit.hour(), m = o.zeit.minute(), s = o.zeit.second();
      // Two digits per part, so 9:05:07 gives " 09:05:07"; milliseconds are cut off. The array has
      // no terminating zero, hence the explicit length below.
      const char16_t zeit[9] = {u' ', char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u':', char16_t(u'0' + m / 10),
                                char16_t(u'0' + m % 10), u':', char16_t(u'0' + s / 10), char16_t(u'0' + s % 10)};
      QString text = vb::FormatDatum(o.datum);
      text.append(QStringView(zeit, 9));
      return text;
    }
    case Art::Bytes: return QString::fromUtf8(std::get<QByteArray>(v_));
  }
  return {};
}

double Value::toDouble() const {
  switch (art()) {
    case Art::Null: return 0;
    case Art::Ganzzahl: return static_cast<double>(std::get<qint64>(v_));
    case Art::Zahl: return std::get<double>(v_);
    // True counts as -1, the stored form of a YesNo column.
    case Art::JaNein: return std::get<bool>(v_) ? -1 : 0;
    case Art::Text: return vb::Val(std::get<QString>(v_));
    case Art::Datum: return zuSeriell(std::get<QDate>(v_), QTime(0, 0));
    case Art::DatumZeit: return zuSeriell(std::get<Ortszeit>(v_).datum, std::get<Ortszeit>(v_).zeit);
    case Art::Bytes: return vb::Val(QString::fromUtf8(std::get<QByteArray>(v_)));
  }
  return 0;
}

qint64 Value::toLongLong() const {
  // Integers skip the detour through double, which is exact only up to 2^53: 9007199254740993
  // would come back as 9007199254740992.
  if (art() == Art::Ganzzahl) return std::get<qint64>(v_);
  return rundeGerade(toDouble());
}

// Clamps instead of wrapping: 3000000000 gives 2147483647.
int Value::toInt() const {
  const qint64 v = toLongLong();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

bool Value::toBool() const {
  switch (art()) {
    case Art::Null: return false;
    case Art::JaNein: return std::get<bool>(v_);
    // The German and English words are tried first, ignoring case and outer blanks; other text is
    // true when its numeric value is not zero.
    case Art::Text: {
      const QString s = std::get<QString>(v_).trimmed().toLower();
      if (s == u"wahr" || s == u"true" || s == u"ja") return true;
      if (s == u"falsch" || s == u"false" || s == u"nein") return false;
      return vb::Val(s) != 0;
    }
    default: return toDouble() != 0;
  }
}

QDateTime Value::toDateTime() const {
  switch (art()) {
    case Art::Null: return {};
    case Art::Datum: return QDateTime(std::get<QDate>(v_), QTime(0, 0));
    case Art::DatumZeit: return QDateTime(std::get<Ortszeit>(v_).datum, std::get<Ortszeit>(v_).zeit);
    case Art::Text: return vb::ParseDatumZeit(std::get<QString>(v_));
    case Art::Bytes: return {};
    // Numbers are taken as day counts, and so is a yes/no value: true is -1 and gives 29 December
    // 1899.
    default: return ausSeriell(toDouble());
  }
}

// Stored dates are read directly, so a clock time skipped by a clock change cannot shift them on
// the way through QDateTime.
QDate Value::toDate() const {
  if (art() == Art::Datum) return std::get<QDate>(v_);
  if (art() == Art::DatumZeit) return std::get<Ortszeit>(v_).datum;
  return toDateTime().date();
}

QTime Value::toTime() const {
  if (art() == Art::Datum) return QTime(0, 0);
  if (art() == Art::DatumZeit) return std::get<Ortszeit>(v_).zeit;
  return toDateTime().time();
}

QByteArray Value::toByteArray() const {
  if (art() == Art::Bytes) return std::get<QByteArray>(v_);
  return toString().toUtf8();
}

bool Value::operator==(const Value& o) const {
  // Unlike in SQL, two Nulls are equal here; Null equals nothing else, not even 0 or an empty
  // text.
  if (isNull() || o.isNull()) return isNull() && o.isNull();
  if (isNumber() && o.isNumber()) {
    // Two integers are compared as integers, since large neighbouring ones can become the same
    // double.
    if (art() == Art::Ganzzahl && o.art() == Art::Ganzzahl) return std::get<qint64>(v_) == std::get<qint64>(o.v_);
    return toDouble() == o.toDouble();
  }
  const bool datum = art() == Art::Datum || art() == Art::DatumZeit;
  const bool oDatum = o.art() == Art::Datum || o.art() == Art::DatumZeit;
  if (datum && oDatum) {
    // the same date and time of day is the same moment; different ones can only be one moment
    // around a change of the clock (a time the clock skipped), which the QDateTimes settle
    const QDate a = toDate(), b = o.toDate();
    if (a == b && toTime() == o.toTime()) return true;
    // A clock change can move a time across midnight into the adjoining day but no further, so
    // dates further apart are settled without building QDateTimes.
    if (std::abs(a.daysTo(b)) > 1) return false;
    return toDateTime() == o.toDateTime();
  }
  // Here the kinds must match as well: a text never equals bytes with the same content.
  return v_ == o.v_;
}

QString Value::debugText() const {
  // Indexed by the numeric value of art(), so the names must stay in the order of Art, and a new
  // kind needs its entry here.
  static const char* const namen[] = {"Null", "Ganzzahl", "Zahl", "JaNein", "Text", "Datum", "DatumZeit", "Bytes"};
  const QString name = QString::fromLatin1(namen[static_cast<int>(art())]);
  if (isNull()) return name;
  return name + QStringLiteral(" \"") + toString() + u'"';
}

}  // namespace db
