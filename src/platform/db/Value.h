// A field value as the program's rules see it: Null, a 64-bit integer, a double, yes/no,
// text, a date, a date with time, or bytes. Null is kept apart from the empty text.
//
// Conversions follow the runtime conventions the program's rules use (platform/vb):
//  - toString(): Null gives ""; numbers their general form with a decimal comma
//    (vb::CStr: 1.5 -> "1,5"); yes/no "Wahr"/"Falsch"; a date "dd.mm.yyyy", a date with
//    time "dd.mm.yyyy hh:mm:ss" (only the date when the time is midnight); bytes as UTF-8.
//  - toLongLong()/toInt()/toDouble(): a text is read like vb::Val ("12abc" is 12, "1,5" is 1;
//    amounts with a decimal comma are read with vb::ParseBetrag on toString() instead);
//    yes/no true is -1; doubles are rounded half to even; Null is 0.
//  - toBool(): numbers are true when not 0; texts "Wahr", "True", "Ja", "-1", "1" are true.
//  - toDate()/toDateTime(): texts in the forms vb::ParseDatumZeit reads ("1.1.2000",
//    "01.03.2015 14:05", ISO); numbers as day counts from 30.12.1899 (the date type's zero).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <variant>

namespace db {

class Value {
 public:
  enum class Art { Null, Ganzzahl, Zahl, JaNein, Text, Datum, DatumZeit, Bytes };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(int v) : v_(static_cast<qint64>(v)) {}
  Value(long v) : v_(static_cast<qint64>(v)) {}
  Value(long long v) : v_(static_cast<qint64>(v)) {}
  Value(unsigned int v) : v_(static_cast<qint64>(v)) {}
  Value(unsigned long v) : v_(static_cast<qint64>(v)) {}
  Value(unsigned long long v) : v_(static_cast<qint64>(v)) {}
  Value(double v) : v_(v) {}
  Value(bool v) : v_(v) {}
  Value(const QString& v) : v_(v) {}
  Value(QString&& v) : v_(std::move(v)) {}
  Value(const QDate& v);
  Value(const QDateTime& v);
  // A date with time from its date and time of day (Null when either is invalid).
  Value(const QDate& datum, const QTime& zeit);
  Value(const QByteArray& v) : v_(v) {}
  Value(QByteArray&& v) : v_(std::move(v)) {}
  // A C string would silently become a yes/no through the pointer conversion.
  Value(const char*) = delete;

  static Value Null() { return Value(); }

  Art art() const { return static_cast<Art>(v_.index()); }
  bool isNull() const { return v_.index() == 0; }
  bool isNumber() const { return art() == Art::Ganzzahl || art() == Art::Zahl || art() == Art::JaNein; }

  QString toString() const;
  qint64 toLongLong() const;
  int toInt() const;  // saturated to the int range
  double toDouble() const;
  bool toBool() const;
  QDate toDate() const;
  QDateTime toDateTime() const;
  // The time of day of a date with time (midnight for a date, an invalid time for the rest).
  QTime toTime() const;
  QByteArray toByteArray() const;

  // Same kind and value; integers, doubles and yes/no compare by their numeric value,
  // dates and date-times by the moment. Null equals only Null.
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

  // For test messages: the kind and the value ("Text \"1,50\"", "Null").
  QString debugText() const;

 private:
  // A date with time is kept as the local date and time of day it shows: a table of date
  // columns reads thousands of them, and a QDateTime in local time asks the C library for the
  // time zone each time it is made. toDateTime() makes one when it is asked for.
  struct Ortszeit {
    QDate datum;
    QTime zeit;
    bool operator==(const Ortszeit&) const = default;
  };
  std::variant<std::monostate, qint64, double, bool, QString, QDate, Ortszeit, QByteArray> v_;
};

}  // namespace db
