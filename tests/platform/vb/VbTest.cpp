/*
 * Holds the number, text, date and colour functions of vb to tables of expected results, and some
 * of them also to a second computation over random values from fixed seeds. The rounding rules are
 * tied together across the tests: CInt, CLng and Round take halves to even, while Format and
 * AufCent take them away from zero. A change to one of these therefore shows up in several tests.
 * Reading functions range from lenient (Val, ParseDatum) to strict (ParseBetrag, DatumPunkt), and
 * the tables fix where each one stops.
 */
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>
#include <optional>
#include <random>

#include <cmath>

using namespace vb;

// Blanks inside the number are skipped, so "1 2 3" reads as 123, whereas a comma ends it and "1,5"
// gives 1. D serves as an exponent letter like E, and an exponent without digits is dropped, so
// "1e" gives 1. "&HFFFF" gives -1, the signed 16-bit reading. Text with no leading number gives 0.
TEST(Val, ReadsTheLeadingNumberOnly) {
  const struct {
    const char* text;
    double erwartet;
  } faelle[] = {
      {"00123", 123},   {"12abc", 12},     {"abc", 0},      {"", 0},         {"  -4.5 ", -4.5},
      {"1 2 3", 123},   {"1,5", 1},        {"3.25E2", 325}, {"1D3", 1000},   {"&H10", 16},
      {"&HFFFF", -1},   {".5", 0.5},       {"+7", 7},       {"-", 0},        {"1e", 1},
      {"100050", 100050}, {"5.", 5},         {"-.5", -0.5},   {" - 1 2 . 5 x", -12.5},
      {"1.5.3", 1.5},   {".", 0},          {"+-5", 0},      {"1e+", 1},      {"2.5D-1", 0.25},
      {"0.1", 0.1},     {"1.5E+3abc", 1500}, {"123456789012345678901234567890123", 1.2345678901234568e32},
      {"0.000000000000000000000000000000000012", 1.2e-35},
  };
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

// The reading of the old runtime written out the plain way (blanks out, the leading number by
// its pattern, converted by Qt): Val must read every text as it does.
double ValNachMuster(const QString& text) {
  QString s;
  for (QChar c : text)
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') s += c;
  // Static, so the pattern is compiled once for all the calls. The exponent group is optional as a
  // whole: for "1e+" just the "1" matches.
  static const QRegularExpression re(QStringLiteral("^([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[EeDd][+-]?\\d+)?)"));
  const auto m = re.match(s);
  if (!m.hasMatch()) return 0;
  QString num = m.captured(1);
  num.replace(u'D', u'E').replace(u'd', u'e');
  bool ok = false;
  const double v = num.toDouble(&ok);
  if (ok) return v;
  const int e = std::max(num.indexOf(u'E'), num.indexOf(u'e'));
  return e > 0 ? num.left(e).toDouble() : 0;
}

TEST(Val, ReadsEveryTextAsItsPatternDoes) {
  std::mt19937 zufall(58);
  // Zero stands in the list four times, which makes runs of zeros more frequent. There is no &,
  // because the pattern knows no hexadecimal form and the two readings would differ there.
  const QString zeichen = QStringLiteral("0123456789000.+- EeDdx,\t");
  for (int i = 0; i < 20000; ++i) {
    QString t;
    const int laenge = static_cast<int>(zufall() % 40);
    for (int k = 0; k < laenge; ++k) t += zeichen.at(static_cast<int>(zufall() % zeichen.size()));
    const double erwartet = ValNachMuster(t), v = Val(t);
    // Compared with == and not with a tolerance, so Val must give the very same double. NaN needs
    // its own test because it does not equal itself.
    ASSERT_TRUE(v == erwartet || (std::isnan(v) && std::isnan(erwartet))) << qPrintable(t) << " " << v << " " << erwartet;
  }
}

TEST(Rounding, CIntAndCLngRoundHalfToEvenAndSaturate) {
  const struct {
    double v;
    int erwartet;
  } faelle[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.6, 3}, {-2.6, -3}};
  for (const auto& f : faelle) {
    EXPECT_EQ(CInt(f.v), f.erwartet) << f.v;
    EXPECT_EQ(CLng(f.v), f.erwartet) << f.v;
  }
  // CInt has the 16-bit range and CLng the 32-bit one. Values beyond are clamped to the nearest
  // limit, and NaN becomes 0.
  EXPECT_EQ(CInt(40000), 32767);
  EXPECT_EQ(CInt(-40000), -32768);
  EXPECT_EQ(CLng(3e10), 2147483647);
  EXPECT_EQ(CLng(NAN), 0);
}

// The range is checked after rounding: 32767.5 goes to the even 32768 and no longer fits CInt,
// while -32768.5 goes to the even -32768 and does.
TEST(Rounding, CheckedConversionsRefuseWhatDoesNotFit) {
  const struct {
    double v;
    bool passtInt, passtLng;
  } faelle[] = {{32767, true, true},       {32767.5, false, true},      {32768, false, true},
                {-32768, true, true},      {-32768.5, true, true},      {-32769, false, true},
                {2147483647, false, true}, {2147483648.0, false, false}, {-2147483649.0, false, false},
                {NAN, false, false}};
  for (const auto& f : faelle) {
    const auto i = CIntGeprueft(f.v);
    const auto l = CLngGeprueft(f.v);
    EXPECT_EQ(i.has_value(), f.passtInt) << f.v;
    EXPECT_EQ(l.has_value(), f.passtLng) << f.v;
    // Where a value fits, the checked and the clamping conversion must agree, so both need the
    // same rounding.
    if (i) {
      EXPECT_EQ(*i, CInt(f.v)) << f.v;
    }
    if (l) {
      EXPECT_EQ(*l, CLng(f.v)) << f.v;
    }
  }
}

// A tie is judged on the decimal digits, not on the binary value. 2.675 is stored slightly too
// small, yet gives 2.68 because the 7 is odd; 1.005 gives 1.00 because the 0 is even. Negative
// places do not round to tens: 17 with -1 stays 17.
TEST(Rounding, RoundTiesToEvenOnTheDecimalValueShown) {
  const struct {
    double v;
    int stellen;
    double erwartet;
  } faelle[] = {
      {0.125, 2, 0.12},  {0.135, 2, 0.14},   {2.5, 0, 2},         {-2.5, 0, -2},      {3.5, 0, 4},
      {1.005, 2, 1.0},   {1.015, 2, 1.02},   {0.1251, 2, 0.13},   {-0.125, 2, -0.12}, {2.675, 2, 2.68},
      {1234.5, 0, 1234}, {0.0005, 3, 0.0},   {0.0015, 3, 0.002},  {9.995, 2, 10.0},   {1.23456, 9, 1.23456},
      {17, -1, 17},      {0, 2, 0},
      // 15 and more integer digits: the double still has its halves and tenths
      {123456789012345.6, 0, 123456789012346.0}, {123456789012345.5, 0, 123456789012346.0},
      {-123456789012344.5, 0, -123456789012344.0}, {1234567890123456.5, 0, 1234567890123456.0},
      {123456789012345.25, 1, 123456789012345.2}, {9007199254740993.0, 0, 9007199254740993.0},
      // a carry into a new first digit, and a value whose places all round away
      {999.995, 2, 1000}, {-999999.995, 2, -1000000}, {1e-300, 2, 0},
  };
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Round(f.v, f.stellen), f.erwartet) << f.v << " / " << f.stellen;
  // Round first, then Format: the amount shown is the one rounded half to even.
  EXPECT_EQ(Format(Round(0.125, 2), QStringLiteral("0.00")), QStringLiteral("0,12"));
  // Without Round in front, Format takes the same half away from zero and shows one cent more.
  EXPECT_EQ(Format(0.125, QStringLiteral("0.00")), QStringLiteral("0,13"));
  EXPECT_TRUE(std::isnan(Round(NAN, 2)));
}

// A value that is a whole number of hundredths (most amounts and measures) rounds, prints and
// formats as its decimal value, up to the fifteen digits of the general form.
TEST(Rounding, WholeHundredthsAsTheirDecimalValue) {
  const struct {
    double v;
    int stellen;
    double gerundet;
    const char* text;    // CStr
    const char* betrag;  // FormatBetrag
  } faelle[] = {
      {0.35, 1, 0.4, "0,35", "0,35"},
      {0.25, 1, 0.2, "0,25", "0,25"},
      {-0.35, 1, -0.4, "-0,35", "-0,35"},
      {-0.25, 1, -0.2, "-0,25", "-0,25"},
      {0.05, 1, 0.0, "0,05", "0,05"},
      {12.55, 1, 12.6, "12,55", "12,55"},
      {1.5, 0, 2, "1,5", "1,50"},
      {-0.5, 0, 0, "-0,5", "-0,50"},
      {99999999999.5, 0, 100000000000, "99999999999,5", "99999999999,50"},
      {12.34, 2, 12.34, "12,34", "12,34"},
      {12.34, 6, 12.34, "12,34", "12,34"},
      {9999999999999.99, 1, 1e13, "9999999999999,99", "9999999999999,99"},
  };
  for (const auto& f : faelle) {
    // EXPECT_DOUBLE_EQ treats -0 and 0 as equal, so the sign of the zero that comes from -0.5 is
    // left open here.
    EXPECT_DOUBLE_EQ(Round(f.v, f.stellen), f.gerundet) << f.v << " / " << f.stellen;
    EXPECT_EQ(CStr(f.v), QString::fromUtf8(f.text)) << f.v;
    EXPECT_EQ(FormatBetrag(f.v), QString::fromUtf8(f.betrag)) << f.v;
  }
  // an amount of whole hundredths is written from them; the text is the general form's
  std::mt19937 zufall(58);
  for (int i = 0; i < 20000; ++i) {
    // h spans -10000.00 to 10000.00 counted in hundredths, and gross joins two draws to reach
    // amounts in the trillions. h / 1000 is mostly no whole number of hundredths, so amounts that
    // need rounding are compared as well.
    const int64_t h = static_cast<int64_t>(zufall() % 2000001) - 1000000;
    const int64_t gross = static_cast<int64_t>(zufall()) * 100000 + static_cast<int64_t>(zufall() % 100000);
    for (const double v : {static_cast<double>(h) / 100, static_cast<double>(gross % 999999999999999) / 100,
                           static_cast<double>(h) / 1000})
      ASSERT_EQ(FormatBetrag(v), Format(v, QStringLiteral("0.00"))) << v;
  }
  EXPECT_EQ(Hundertstel(12.34), 1234);
  EXPECT_EQ(Hundertstel(-0.05), -5);
  EXPECT_FALSE(Hundertstel(0.1 + 0.2)) << "0.30000000000000004 is no whole number of hundredths";
  EXPECT_FALSE(Hundertstel(1.005));
  // Refused for its size although it is a whole number: it would be 1e15 hundredths, which takes
  // sixteen digits.
  EXPECT_FALSE(Hundertstel(1e13));
  EXPECT_FALSE(Hundertstel(NAN));
  EXPECT_FALSE(Hundertstel(INFINITY));
}

// Sums of money summed in doubles carry binary noise; AufCent takes them to the cent, half away
// from zero on the decimal value, as Format rounds.
TEST(Rounding, SumsOfMoneyToTheCent) {
  // Adds the amounts one at a time instead of multiplying, so the binary error builds up as it
  // does in a running total.
  auto summe = [](std::initializer_list<std::pair<int, double>> teile) {
    double s = 0;
    for (const auto& [anzahl, betrag] : teile)
      for (int i = 0; i < anzahl; ++i) s += betrag;
    return s;
  };
  // Exactly 2 * 4.95 + 58 * 12.30 = 723.30.
  const double kran = summe({{2, 4.95}, {58, 12.30}});
  // Makes sure the noise is really there; without it the first case below would prove nothing.
  ASSERT_EQ(CStr(kran), QStringLiteral("723,299999999999"));  // what the double sum shows unrounded
  const struct {
    double v;
    const char* text;  // CStr of the rounded sum
  } faelle[] = {
      {kran, "723,3"},
      {492517.500000001, "492517,5"},
      {summe({{3, 0.1}}), "0,3"},
      {2.675, "2,68"},     // a half cent rounds away from zero, as Format does
      {-2.675, "-2,68"},
      {2.665, "2,67"},
      {0.004, "0"},        // a sum that rounds to nothing is 0, never "-0"
      {-0.004, "0"},
      {0.005, "0,01"},
      {1234567890.125, "1234567890,13"},
      {0, "0"},
  };
  for (const auto& f : faelle) EXPECT_EQ(CStr(AufCent(f.v)), QString::fromUtf8(f.text)) << f.v;
  // Reads the sign bit directly, because -0.0 == 0.0 holds and a comparison could not tell them
  // apart.
  EXPECT_FALSE(std::signbit(AufCent(-0.004)));
  EXPECT_EQ(FormatBetrag(AufCent(kran)), QStringLiteral("723,30"));
  EXPECT_TRUE(std::isnan(AufCent(NAN)));
}

// The two differ for negative fractions: Int goes down, so -2.3 gives -3, and Fix cuts towards
// zero, so -2.7 gives -2.
TEST(Rounding, IntFloorsFixTruncates) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.3), -3);
  EXPECT_EQ(Fix(-2.7), -2);
  EXPECT_EQ(Fix(2.7), 2);
}

// The plain form holds from 0.0001 up to below 1E+15, with at most 15 significant digits; outside
// that range an exponent of at least two digits appears. 0.1 + 0.2 shows as 0,3 because its error
// lies beyond the fifteenth digit. 99999999999999.95 carries into 100000000000000, which is 1e14
// and so still written out.
TEST(NumberText, CStrOfYesNoAndGeneralNumbers) {
  EXPECT_EQ(CStr(true), QStringLiteral("Wahr"));
  EXPECT_EQ(CStr(false), QStringLiteral("Falsch"));
  const struct {
    double v;
    const char* erwartet;
  } faelle[] = {
      {0, "0"},          {1.5, "1,5"},          {-2.25, "-2,25"},  {100000, "100000"},
      {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},   {0.0001, "0,0001"},    {0.00001, "1E-05"}, {1.5e-5, "1,5E-05"},
      {-100001, "-100001"}, {-999999999999999.0, "-999999999999999"}, {-1e15, "-1E+15"},
      // 16 and more shortest digits, a subnormal and a power beyond the whole numbers
      {2.0 / 3, "0,666666666666667"}, {1.000030517578125, "1,00003051757813"}, {5e-324, "4,94065645841247E-324"},
      {1e22, "1E+22"},   {113.19, "113,19"},
      {1234567890123455.0, "1,23456789012346E+15"}, {-0.000123456789, "-0,000123456789"},
      {99999999999999.95, "100000000000000"},
  };
  for (const auto& f : faelle) EXPECT_EQ(CStr(f.v), QString::fromUtf8(f.erwartet)) << f.v;
}

// The general form shows the double rounded to 15 significant digits as the text form
// QString::number(v, 'e', 14) rounds them (an exact half upwards), for values of every kind the
// lists compute: products and quotients of amounts, with short and with long digits.
TEST(NumberText, CStrShowsFifteenDigitsAsTheTextFormRoundsThem) {
  auto erwartet = [](double v) {
    // Gives one digit, a point, fourteen more digits and the exponent. For 12.5 that is
    // 1.25000000000000e+01, which leaves the digits 125 and exponent 1, hence "12" before the
    // comma and "5" after it.
    const QString e = QString::number(std::fabs(v), 'e', 14);
    QString ziffern = e.left(e.indexOf(u'e')).remove(u'.');
    const int exp = e.mid(e.indexOf(u'e') + 1).toInt();
    while (ziffern.size() > 1 && ziffern.endsWith(u'0')) ziffern.chop(1);
    QString t;
    if (exp >= 0) {
      // Padding is needed when the stripped digits end before the units place: 1200 has the digits
      // 12 and exponent 3, so two zeros are put back.
      t = ziffern.left(exp + 1).leftJustified(exp + 1, u'0');
      if (ziffern.size() > exp + 1) t += u',' + ziffern.mid(exp + 1);
    } else {
      // For 0.00123 the exponent is -3, which puts two zeros between the comma and 123.
      t = QStringLiteral("0,") + QString(-exp - 1, u'0') + ziffern;
    }
    return (v < 0 ? QStringLiteral("-") : QString()) + t;
  };
  std::mt19937 zufall(20260315);
  std::uniform_int_distribution<int> zehntel(1, 99999), stellen(0, 9);
  for (int i = 0; i < 3000; ++i) {
    const double a = zehntel(zufall) / 10.0, b = zehntel(zufall) / 100.0;
    // Runs from 1e-4 to 1e5 in powers of ten, so the products and quotients spread over many
    // magnitudes.
    const double faktor = std::pow(10.0, stellen(zufall) - 4);
    for (const double v : {a * b, a / b * faktor, a * 7.7 / 100, -(a + b) * faktor, (a * 3 / 2) * b * 1.1}) {
      // The helper writes the plain form alone, so values that CStr shows with an exponent are
      // left out.
      if (std::fabs(v) < 1e-4 || std::fabs(v) >= 1e15) continue;
      ASSERT_EQ(CStr(v), erwartet(v)) << v;
    }
  }
  // exact halves at the 16th digit round up, as the text form does
  EXPECT_EQ(CStr(1.000030517578125), QStringLiteral("1,00003051757813"));
}

// A 0 in the pattern forces a digit and a # drops a missing one: 42 under six zeros gives 000042,
// and 0.5 under "#.##" gives ",5". If no decimals remain, the comma goes too, as in "10" for
// 9.995. A result that rounds to zero loses its minus sign. A sixteenth digit is rounded away, so
// 1234567890123455 ends in 460.
TEST(NumberText, FormatPatternsUseDecimalCommaAndRoundHalfAwayFromZero) {
  const struct {
    double v;
    const char* muster;
    const char* erwartet;
  } faelle[] = {
      {1.5, "0.00", "1,50"},        {1.005, "0.00", "1,01"},     {2.5, "0", "3"},
      {-2.5, "0", "-3"},            {0.125, "0.00", "0,13"},     {1234567.891, "#,##0.00", "1.234.567,89"},
      {0, "0.00", "0,00"},          {-0.001, "0.00", "0,00"},    {42, "000000", "000042"},
      {9.999, "0.00", "10,00"},     {0.5, "#.##", ",5"},         {12.3, "0.0", "12,3"},
      // a carry into a new first digit and new groups, a sign that rounds away, no digits left
      {999.995, "0.00", "1000,00"}, {-999999.995, "#,##0.00", "-1.000.000,00"}, {99999.999, "#,##0.00", "100.000,00"},
      {-1234567.5, "#,##0", "-1.234.568"}, {9.995, "#.##", "10"}, {0.5, "#", "1"}, {-0.004, "0.00", "0,00"},
      {1e-300, "0.000", "0,000"},  {1234567890123455.0, "0", "1234567890123460"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Format(f.v, QString::fromUtf8(f.muster)), QString::fromUtf8(f.erwartet)) << f.v << " " << f.muster;
  EXPECT_EQ(FormatBetrag(12), QStringLiteral("12,00"));
  EXPECT_EQ(FormatBetragPunkt(1234.5), QStringLiteral("1234.50"));
}

// A single point is read by what follows it: "1.5" is one and a half, but in "1.234" three digits
// follow and it groups thousands. Blanks, tabs and no-break spaces are allowed around the number
// but not inside it, so "1 2" is refused.
TEST(NumberText, AmountsTypedWithDecimalComma) {
  const struct {
    const char* text;
    bool ok;
    double wert;
  } faelle[] = {
      {"1,50", true, 1.5},    {"1.234,50", true, 1234.5}, {" 7 ", true, 7},   {"-3", true, -3},
      {"1.5", true, 1.5},     {"1.234", true, 1234},      {",5", true, 0.5},  {"", false, 0},
      {"abc", false, 0},      {"1,2,3", false, 0},        {"12.34.5", false, 0}, {"1,5x", false, 0},
      {"12,", true, 12},      {"+4,25", true, 4.25},      {"-,5", true, -0.5}, {"1 2", false, 0},
      {"-", false, 0},        {"-0,", true, 0},           {"\u00a012,5\t", true, 12.5},
      // more digits than a short read takes
      {"1234567890123456789012345678901234567890123456789012345678901234,5", true, 1.2345678901234568e63},
  };
  for (const auto& f : faelle) {
    // No row expects -999, so a call that reports success without storing a value is caught. For
    // refused texts just the return value is checked.
    double v = -999;
    EXPECT_EQ(ParseBetrag(QString::fromUtf8(f.text), &v), f.ok) << f.text;
    if (f.ok) {
      EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
    }
  }
}

// The whole text has to be a number, so "1a" fails here, whereas Val takes the 12 out of "12abc".
TEST(NumberText, IsNumeric) {
  for (const char* t : {"1", "1,5", "-1.5", "1.234,5", "1e3", " 42 ", ",5"})
    EXPECT_TRUE(IsNumeric(QString::fromUtf8(t))) << t;
  for (const char* t : {"", " ", "abc", "1a", "-", ",", "1,2,3"}) EXPECT_FALSE(IsNumeric(QString::fromUtf8(t))) << t;
}

// Two-digit years are split between the centuries: 15 becomes 2015 and 45 becomes 1945. A time
// after the date is accepted and ignored. A day the month does not have is refused, not moved into
// the next month.
TEST(Dates, ParsedWithExplicitFormatsAndShownAsDdMmYyyy) {
  const struct {
    const char* text;
    int y, m, d;  // y == 0: invalid
  } faelle[] = {
      {"01.03.2015", 2015, 3, 1}, {"1.3.2015", 2015, 3, 1},   {"31.12.1999", 1999, 12, 31},
      {"29.02.2024", 2024, 2, 29}, {"29.02.2023", 0, 0, 0},   {"1.3.15", 2015, 3, 1},
      {"1.3.45", 1945, 3, 1},     {"2015-03-01", 2015, 3, 1}, {"32.01.2015", 0, 0, 0},
      {"01/03/2015", 0, 0, 0},    {"", 0, 0, 0},              {"01.03.2015 12:30", 2015, 3, 1},
      {"Montag", 0, 0, 0},
  };
  for (const auto& f : faelle) {
    const QDate d = ParseDatum(QString::fromUtf8(f.text));
    EXPECT_EQ(IsDate(QString::fromUtf8(f.text)), f.y != 0) << f.text;
    if (f.y) {
      EXPECT_EQ(d, QDate(f.y, f.m, f.d)) << f.text;
    }
  }
  EXPECT_EQ(FormatDatum(QDate(2015, 3, 1)), QStringLiteral("01.03.2015"));
  // An invalid date gives an empty text. Years below 1000 are filled up to four digits.
  EXPECT_EQ(FormatDatum(QDate()), QString());
  EXPECT_EQ(FormatDatum(QDate(999, 1, 5)), QStringLiteral("05.01.0999"));
  EXPECT_EQ(FormatDatum(QDate(9999, 12, 31)), QStringLiteral("31.12.9999"));
  EXPECT_EQ(ParseDatumZeit(QStringLiteral("01.03.2015 12:30:05")), QDateTime(QDate(2015, 3, 1), QTime(12, 30, 5)));
  // An impossible hour makes the whole result invalid; the good date in front of it is not kept.
  EXPECT_FALSE(ParseDatumZeit(QStringLiteral("01.03.2015 25:00")).isValid());
}

// The strict form lists read per row: one or two digits for day and month, four for the
// year, nothing around them.
TEST(Dates, DatumPunktNimmtNurTagMonatJahr) {
  // "1.3.15" and "2015-03-01" are refused here although ParseDatum reads both. The last row is
  // 1.3.2015 in Arabic-Indic digits, which Unicode also counts as digits, so a test with
  // QChar::isDigit would wrongly let it through. The overlong year must be refused and not
  // overflow into some date.
  const struct {
    const char* text;
    int y, m, d;  // y == 0: invalid
  } faelle[] = {
      {"01.03.2015", 2015, 3, 1}, {"1.3.2015", 2015, 3, 1},      {"29.02.2024", 2024, 2, 29},
      {"29.02.2023", 0, 0, 0},    {"1.3.15", 0, 0, 0},           {"2015-03-01", 0, 0, 0},
      {" 1.3.2015", 0, 0, 0},     {"1.3.2015 ", 0, 0, 0},        {"001.3.2015", 0, 0, 0},
      {"1.3.20150", 0, 0, 0},     {"1.3.2015.", 0, 0, 0},        {"1..2015", 0, 0, 0},
      {"", 0, 0, 0},              {"1.3.99999999999999", 0, 0, 0}, {"١.٣.٢٠١٥", 0, 0, 0},
  };
  for (const auto& f : faelle) {
    const QDate d = DatumPunkt(QString::fromUtf8(f.text));
    EXPECT_EQ(d, f.y ? QDate(f.y, f.m, f.d) : QDate()) << f.text;
  }
}

TEST(Dates, OldPatternsWithGermanMonthsAndReadBack) {
  // Month 1 and minute 7 differ, so mixing up the two meanings of m changes the text.
  const QDateTime dt(QDate(2024, 1, 5), QTime(9, 7, 3));
  // m stands for minutes beside hours or seconds: "hh:mm" gives 09:07 and "mm:ss" gives 07:03,
  // while in "dd.mm.yyyy" it is the month. n is the minute, a slash comes out as a point, and a
  // backslash or double quotes keep text literal.
  const struct {
    const char* muster;
    const char* erwartet;
    bool datum;  // ParseDatum reads the text back to the date
  } faelle[] = {
      {"d.mmm.yyyy", "5.Jan.2024", true},
      {"dd. mmmm yyyy", "05. Januar 2024", true},
      {"d. mmm. yyyy   h:mm", "5. Jan. 2024   9:07", true},
      {"dd.mm.yy hh:mm:ss", "05.01.24 09:07:03", true},
      {"hh:mm", "09:07", false},
      {"d.m.yyyy", "5.1.2024", true},
      {"dd/mm/yyyy", "05.01.2024", true},
      {"h:nn:s", "9:07:3", false},
      {"mm:ss", "07:03", false},
      {"ddd, dd.mm.yyyy", "Fr, 05.01.2024", false},
      {"dddd \\d\\e\\n d. mmmm", "Freitag den 5. Januar", false},
      {"\"Stand:\" dd.mm.yyyy", "Stand: 05.01.2024", true},
      {"yyyy-mm-dd", "2024-01-05", true},
  };
  for (const auto& f : faelle) {
    const QString text = Format(dt, QString::fromUtf8(f.muster));
    EXPECT_EQ(text, QString::fromUtf8(f.erwartet)) << f.muster;
    if (f.datum) {
      // Of the texts read back, just the "Stand: " one begins with S; mid(7) cuts that prefix
      // together with its blank.
      EXPECT_EQ(ParseDatum(text.startsWith(u'S') ? text.mid(7) : text), dt.date()) << f.muster;
    }
  }
  // The run of three blanks is accepted, and the missing seconds count as 0.
  EXPECT_EQ(ParseDatumZeit(QStringLiteral("5. Jan. 2024   9:07")), QDateTime(dt.date(), QTime(9, 7)));
  EXPECT_EQ(Format(QDate(2024, 3, 1), QStringLiteral("d. mmmm yyyy")), QString::fromUtf8("1. März 2024"));
  EXPECT_EQ(Format(QDateTime(), QStringLiteral("dd.mm.yyyy")), QString());

  // Every month written both ways is read back; other words are no dates.
  for (int m = 1; m <= 12; ++m) {
    // Day 28 exists in every month, so February needs no special case.
    const QDate d(2023, m, 28);
    EXPECT_EQ(ParseDatum(Format(d, QStringLiteral("d.mmm.yyyy"))), d) << m;
    EXPECT_EQ(ParseDatum(Format(d, QStringLiteral("dd. mmmm yyyy"))), d) << m;
  }
  // Spelled out because the round trip above would not notice a wrong name that is both written
  // and read the same way. The short form of März is not its first three letters.
  EXPECT_EQ(Monatsname(3, true), QStringLiteral("Mrz"));
  EXPECT_EQ(Monatsname(10, true), QStringLiteral("Okt"));
  EXPECT_EQ(Monatsname(12, false), QStringLiteral("Dezember"));
  EXPECT_FALSE(ParseDatum(QStringLiteral("5.Foo.2024")).isValid());
  // The month name is understood, but the day does not exist, so the date is not moved into March.
  EXPECT_FALSE(ParseDatum(QStringLiteral("31. Feb. 2024")).isValid());
}

// Positions count from 1 and InStr returns 0 for not found. The start position is included in the
// search: from 5 on, the next "e" is at 7. An empty search text is found at the start position
// itself. Lengths and positions past the end clip the result and do not fail.
TEST(Strings, OneBasedFunctions) {
  const QString s = QStringLiteral("Hafenmeister");
  EXPECT_EQ(Left(s, 5), QStringLiteral("Hafen"));
  EXPECT_EQ(Left(s, 0), QString());
  EXPECT_EQ(Left(s, 99), s);
  EXPECT_EQ(Right(s, 7), QStringLiteral("meister"));
  EXPECT_EQ(Mid(s, 6, 3), QStringLiteral("mei"));
  EXPECT_EQ(Mid(s, 6), QStringLiteral("meister"));
  EXPECT_EQ(Mid(s, 20), QString());
  EXPECT_EQ(InStr(s, QStringLiteral("meister")), 6);
  EXPECT_EQ(InStr(s, QStringLiteral("e"), 5), 7);
  EXPECT_EQ(InStr(s, QStringLiteral("x")), 0);
  EXPECT_EQ(InStr(s, QStringLiteral("HAFEN"), 1, true), 1);
  EXPECT_EQ(InStr(s, QString(), 3), 3);
  // Blanks alone are trimmed, so the tab stays and also shields the blank in front of it.
  EXPECT_EQ(Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
  EXPECT_EQ(RTrim(QStringLiteral("Verwaltung      ")), QStringLiteral("Verwaltung"));
  EXPECT_EQ(LTrim(QStringLiteral("  x ")), QStringLiteral("x "));
  // ß becomes SS, so the result can be longer than the input: five characters turn into six.
  EXPECT_EQ(UCase(QStringLiteral("größe")), QStringLiteral("GRÖSSE"));
}

// Numbers from -2^31 to 2^32 - 1 are accepted, and those above the signed range wrap by 2^32:
// 2147483663 - 4294967296 = -2147483633. Fractions are cut, so 65280.9 gives 65280. Anything
// outside the range or without a number gives no value, which keeps it apart from colour 0.
TEST(Colours, ColourNumbersFromSettingsFilesAreRangeChecked) {
  const struct {
    const char* text;
    std::optional<int32_t> farbe;
  } faelle[] = {
      {"255", 255},
      {"-2147483633", kButtonFace},
      {"2147483663", kButtonFace},  // the same system colour written unsigned
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967295", -1},
      {"65280.9", 65280},
      {"4294967296", std::nullopt},
      {"-2147483649", std::nullopt},
      {"1e20", std::nullopt},
      {"-1E300", std::nullopt},
      {"rot", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(FarbzahlAusText(QString::fromUtf8(f.text)), f.farbe) << f.text;
}

TEST(Colours, WindowsByteOrderAndSystemColours) {
  EXPECT_EQ(RGB(255, 0, 0), 255);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000);
  // Red sits in the lowest byte and blue in the third, so 0x00FF8040 splits into red 0x40, green
  // 0x80 and blue 0xFF, the reverse of the usual RRGGBB notation.
  EXPECT_EQ(FarbeAusZahl(0x00FF8040), QColor(0x40, 0x80, 0xFF));
  EXPECT_EQ(ZahlAusFarbe(QColor(0x40, 0x80, 0xFF)), 0x00FF8040);
  EXPECT_TRUE(IstSystemfarbe(kButtonFace));
  // A negative number alone does not make a system colour: kButtonFace is negative and counts as
  // one, -1 does not.
  EXPECT_FALSE(IstSystemfarbe(-1));
  EXPECT_FALSE(IstSystemfarbe(0xFFFFFF));
  EXPECT_TRUE(FarbeAusZahl(kButtonFace).isValid());
}
