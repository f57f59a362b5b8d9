/*
 * Checks the conversion rules of db::Value: its text forms, how it reads numbers, truth values and
 * dates, and when two values are equal. The text table cannot tell null from an empty text,
 * because Qt compares a null QString as equal to an empty one; the last test draws that line with
 * isNull and the comparison itself. Midnight counts as no time, both in the text and in
 * comparisons.
 */
#include "DbTestHilfe.h"

using db::Value;

TEST(Value, TextFormDerWerte) {
  struct Fall {
    Value wert;
    QString text;
  } faelle[] = {
      {Value(), QString()},
      {Value(QString()), QString()},
      {Value(qint64(100001)), QStringLiteral("100001")},
      {Value(1.5), QStringLiteral("1,5")},
      {Value(262.5), QStringLiteral("262,5")},
      {Value(true), QStringLiteral("Wahr")},
      {Value(false), QStringLiteral("Falsch")},
      {Value(QDate(2015, 3, 1)), QStringLiteral("01.03.2015")},
      {Value(QDateTime(QDate(2015, 3, 1), QTime(14, 5))), QStringLiteral("01.03.2015 14:05:00")},
      {Value(QDateTime(QDate(2015, 3, 1), QTime(0, 0))), QStringLiteral("01.03.2015")},
      {Value(QDate(1999, 12, 31), QTime(23, 59, 59)), QStringLiteral("31.12.1999 23:59:59")},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.wert.toString(), f.text) << f.wert.debugText().toStdString();
}

TEST(Value, ZahlenWahrheitUndDatum) {
  // True converts to -1, so a number taken from it must be compared with 0, not with 1; toBool
  // accepts both.
  EXPECT_EQ(Value(true).toLongLong(), -1);
  EXPECT_EQ(Value(true).toInt(), -1);
  EXPECT_EQ(Value(false).toLongLong(), 0);
  EXPECT_EQ(Value(2.5).toLongLong(), 2);  // half to even
  EXPECT_EQ(Value(3.5).toLongLong(), 4);
  EXPECT_EQ(Value(QStringLiteral("12abc")).toLongLong(), 12);
  EXPECT_EQ(Value(QStringLiteral("abc")).toDouble(), 0);
  // 2^40 needs more than 32 bits, so a detour through int would lose it.
  EXPECT_EQ(Value(qint64(1) << 40).toLongLong(), qint64(1) << 40);

  for (const char* t : {"-1", "1", "Wahr", "true", "Ja"}) EXPECT_TRUE(Value(QString::fromLatin1(t)).toBool()) << t;
  for (const char* t : {"0", "", "Falsch", "false", "nein"}) EXPECT_FALSE(Value(QString::fromLatin1(t)).toBool()) << t;
  EXPECT_FALSE(Value().toBool());

  EXPECT_EQ(Value(QStringLiteral("1.1.2000")).toDate(), QDate(2000, 1, 1));
  EXPECT_EQ(Value(QStringLiteral("01.03.2015 14:05")).toDateTime(), QDateTime(QDate(2015, 3, 1), QTime(14, 5)));
  EXPECT_EQ(Value(0.0).toDate(), QDate(1899, 12, 30));  // day counts start there
  EXPECT_FALSE(Value(QStringLiteral("kein Datum")).toDate().isValid());

  // a date with time made from its parts is the one made from a QDateTime
  const Value teile(QDate(2015, 3, 1), QTime(14, 5));
  EXPECT_EQ(teile, Value(QDateTime(QDate(2015, 3, 1), QTime(14, 5))));
  EXPECT_EQ(teile.toDateTime(), QDateTime(QDate(2015, 3, 1), QTime(14, 5)));
  EXPECT_EQ(teile.toTime(), QTime(14, 5));
  EXPECT_NE(teile, Value(QDate(2015, 3, 1)));
  EXPECT_EQ(Value(QDate(2015, 3, 1), QTime(0, 0)), Value(QDate(2015, 3, 1)));
  // The valid time does not rescue the invalid date: the whole value is null.
  EXPECT_TRUE(Value(QDate(), QTime(1, 0)).isNull());
}

TEST(Value, NullIstNichtDerLeereText) {
  EXPECT_TRUE(Value().isNull());
  EXPECT_TRUE(Value(nullptr).isNull());
  EXPECT_FALSE(Value(QString()).isNull());
  EXPECT_NE(Value(), Value(QString()));
  EXPECT_EQ(Value(), Value::Null());
  // Numbers compare by amount across integer and double, but a text never equals a number, even
  // with the same digits.
  EXPECT_EQ(Value(qint64(2)), Value(2.0));
  EXPECT_NE(Value(QStringLiteral("2")), Value(2));
  EXPECT_TRUE(Value(QDate()).isNull());  // an invalid date is no value
}
