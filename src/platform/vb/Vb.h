// Runtime semantics that the harbour office's rules were written against:
// numbers read the lenient way (Val), rounding half to even (CInt/CLng), floor (Int),
// German number and date texts whatever the machine's locale, 1-based string functions.
// Every part of the program uses these instead of writing its own.
#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace vb {

// --- numbers --------------------------------------------------------------

// Reads the leading number of a text: blanks anywhere are skipped, a point is the
// decimal separator, an exponent (E or D) and "&H"/"&O" prefixes are understood.
// "00123" is 123, "12abc" is 12, a text without a leading number is 0.
double Val(const QString& text);

// Round half to even, saturating at the type's range instead of overflowing.
int16_t CInt(double v);
int32_t CLng(double v);
// The same rounding, but nullopt when the rounded value does not fit (or is no number), for
// the places that must refuse a value instead of storing 32767.
std::optional<int16_t> CIntGeprueft(double v);
std::optional<int32_t> CLngGeprueft(double v);
// Rounds to `stellen` decimals (0 or more), half to even. Halfway is judged on the decimal
// value the user sees, the double taken with 15 significant digits: 0.125 gives 0.12,
// 0.135 gives 0.14, 2.5 gives 2, 1.005 gives 1 (not the binary 1.00499999...).
double Round(double v, int stellen = 0);
// A sum of money to the cent, as every total is shown, printed or written: summed in doubles,
// 4,95 + 12,30 + ... carries binary noise ("723,299999999999"); this rounds it on the decimal
// value half away from zero, as Format does (2,675 gives 2,68), and a sum that rounds to
// nothing is 0, never -0. The text form stays the caller's (CStr, Format, FormatBetrag). A list
// whose amounts round a half to the even digit rounds its sums so too, with Round(v, 2).
double AufCent(double summe);
// v as a whole number h of hundredths, when it is exactly one (v is the double nearest to
// h / 100) and |h| < 10^15; nullopt otherwise. Such a value's shortest digits are h's own,
// no more than 15 of them: most amounts and measures of the lists are such numbers, and their
// texts and roundings are made from h without taking the double's digits apart.
std::optional<int64_t> Hundertstel(double v);
// Floor and truncation towards zero.
double Int(double v);
double Fix(double v);

// Text of a yes/no value: "Wahr" or "Falsch".
QString CStr(bool v);
// The general number form: at most 15 significant digits, decimal comma, no trailing zeros,
// an exponent ("1E+15", "1,5E-05") only for very large or very small values.
QString CStr(double v);
QString CStr(int64_t v);

// Formats with a pattern of digits: "0", "0.00", "#,##0.00", "000000". The decimal
// separator is shown as a comma and the grouping separator as a point; rounding is half
// away from zero on the decimal value (1.005 gives "1,01"), as the old runtime's Format did.
// Where a rule rounds half to even, it rounds with Round first and then formats.
QString Format(double v, const QString& pattern);
// Amount with two decimals and a decimal comma, as stored in amount columns ("1,50").
QString FormatBetrag(double v);
// Same with a decimal point, as the accounting export writes ("1.50").
QString FormatBetragPunkt(double v);

// Reads an amount typed by a user: "1,50", "1.234,50", "-3", " 7 ". A single point without a
// comma is taken as the decimal separator ("1.5" is 1,5). Returns false for anything else.
bool ParseBetrag(const QString& text, double* out);

// True when the text is a number in the forms users type: optional sign, digits with a
// decimal comma or point, grouping points, an exponent. The empty text is not numeric.
bool IsNumeric(const QString& text);

// The signs and separators a date, a time or a number holds beside its digits.
inline constexpr char16_t kZahlzeichen[] = u".,:/-+'\u2019%";
// True for a digit or one of kZahlzeichen.
bool IstZahlzeichen(QChar c);
// True for a word that is a date, a time or a number ("17.07.2013", "12:30", "1'042.50",
// "-5", "2/3"): digits, with signs and separators among them, and nothing else.
bool IstZahlwort(QStringView wort);
// True for a text of such words only, separated by blanks ("17.07.2013 08:30", "1 042,50"):
// a date, a time or a number, which lists never cut.
bool IstZahltext(QStringView text);

// --- dates ----------------------------------------------------------------

// Parses "dd.mm.yyyy" and "d.m.yyyy" (also with a two-digit year, taken as 1930 to 2029,
// and the ISO form "yyyy-mm-dd"), and dates with a German month name as Format writes them
// ("5.Jan.2024", "5. Jan. 2024", "05. Januar 2024"); a time part after a blank is ignored.
// Never uses the locale.
QDate ParseDatum(const QString& text);
// Exactly "d.m.yyyy" or "dd.mm.yyyy" (ASCII digits, no blanks); invalid for anything else.
// Read by hand: lists read one per row.
QDate DatumPunkt(const QString& text);
// Same, but with an optional time "hh:mm" or "hh:mm:ss" after the date.
QDateTime ParseDatumZeit(const QString& text);
bool IsDate(const QString& text);
// "dd.mm.yyyy"; an invalid date gives the empty text.
QString FormatDatum(const QDate& d);
// "dd.mm.yyyy hh:mm:ss"
QString FormatDatumZeit(const QDateTime& dt);
// Date and time with the old runtime's patterns (never Qt's): d, dd (day), ddd, dddd
// (weekday "Mo", "Montag"), m, mm (month; minutes right after h/hh or right before s/ss),
// mmm, mmmm ("Mrz", "März"), yy, yyyy, h, hh, n, nn (minutes), s, ss; "/" is the date
// separator "."; text in double quotes and a character after "\" are copied as they are,
// every other character too. "d. mmm. yyyy   h:mm" gives "5. Jan. 2024   9:07". An invalid
// date gives the empty text.
QString Format(const QDateTime& dt, const QString& muster);
QString Format(const QDate& d, const QString& muster);
// The general date text of the old runtime with German settings: "dd.mm.yyyy hh:mm:ss", the
// date alone when the time is midnight; the empty text for an invalid value.
QString AllgemeinesDatum(const QDateTime& dt);
// The German month names: 1 to 12, abbreviated ("Jan", "Feb", "Mrz", ...) or in full.
QString Monatsname(int monat, bool abgekuerzt);

// --- strings (1-based, like the old runtime) --------------------------------

QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
// Mid(s, start) and Mid(s, start, length), start counted from 1.
QString Mid(const QString& s, int start, int length = -1);
// Position (from 1) of `what` in `s` from position `start`, 0 when not found.
// An empty `what` gives `start` (when start is within the text + 1).
int InStr(const QString& s, const QString& what, int start = 1, bool ignoreCase = false);
// Trim only blanks (not tabs or line ends), as the old runtime did.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);

// --- colours --------------------------------------------------------------

// Colour numbers are signed 32-bit Windows numbers 0x00BBGGRR (red in the low byte);
// a number with the top bit set names a system colour by its index (0x8000000F: button face).
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000F);
bool IstSystemfarbe(int32_t farbe);
QColor FarbeAusZahl(int32_t farbe);   // system colours come from the application palette
int32_t ZahlAusFarbe(const QColor& c);
int32_t RGB(int r, int g, int b);
// A colour number as a settings file holds it: a number (fractions cut off) from -2^31 to
// 2^32 - 1, as system colours are written signed or unsigned; nullopt for a text that is no
// number or a number out of that range (never cast blindly into 32 bits).
std::optional<int32_t> FarbzahlAusText(const QString& text);

}  // namespace vb
