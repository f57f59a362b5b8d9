/*
 * Checks how a text is split into records of fields, how a required field count is enforced and
 * how that count is chosen. Bild turns parsed records back into a compact text, so one list
 * comparison covers line number, field content and quoting. Tab supplies the TAB-separated
 * formats. The field count tests first run TextdatensaetzeLesen and hand its records on to
 * FeldzahlPruefen or Feldzahl.
 */
#include "platform/vb/Textdatensaetze.h"

#include <gtest/gtest.h>

using vb::Textdatensatz;
using vb::Textformat;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The records as "line:field|field" texts, quoted fields in double quotes.
QStringList Bild(const QList<Textdatensatz>& saetze) {
  QStringList b;
  for (const Textdatensatz& s : saetze) {
    QStringList f;
    // felder and angefuehrt are read with the same index, so each field needs its own flag. The
    // quotes added here tell an empty quoted field from an empty bare one.
    for (qsizetype k = 0; k < s.felder.size(); ++k) f << (s.angefuehrt[k] ? u'"' + s.felder[k] + u'"' : s.felder[k]);
    b << QString::number(s.zeile) + u':' + f.join(u'|');
  }
  return b;
}

// steuerzeichenTrennen is the inverse of anfuehrung: a format from here either honours quotes or
// lets control characters separate, not both.
Textformat Tab(bool anfuehrung = true, bool streng = true) {
  Textformat f;
  f.anfuehrung = anfuehrung;
  f.steuerzeichenTrennen = !anfuehrung;
  f.streng = streng;
  return f;
}

TEST(Textdatensaetze, SplitsLinesAndFieldsAndNeverReadsAQuoteOverALineEnd) {
  Textformat komma;
  komma.trenner = u',';
  const struct {
    const char* fall;
    const char* text;
    Textformat format;
    QStringList bild;  // empty: refused
    const char* fehler;
  } faelle[] = {
      {"CR LF, LF and CR alone end lines", "\"a\"\t\"b\"\r\n\"c\"\t\"\"\n x\r\rlast", Tab(),
       {T("1:\"a\"|\"b\""), T("2:\"c\"|\"\""), T("3: x"), T("4:"), T("5:last")}, ""},
      {"blanks around quotes, bare blanks kept", " \"a\" \t b ", Tab(), {T("1:\"a\"| b ")}, ""},
      {"a quote inside a bare field is a character", "a\"b\t\"c\"", Tab(), {T("1:a\"b|\"c\"")}, ""},
      {"TAB-only: every control character ends a field", "a\x01" "b\t\"c\"\r\n", Tab(false), {T("1:a|b|\"c\"")}, ""},
      {"comma separator, TAB is a blank", "\t\"x, y\" ,1\r\n", komma, {T("1:\"x, y\"|1")}, ""},
      {"empty text", "", Tab(), {}, nullptr},
      {"quote left open at the end", "\"a\"\t\"b", Tab(), {}, "In Zeile 1 ist das Anführungszeichen von Feld 2 nicht geschlossen."},
      {"line end inside quotes", "\"a\"\r\n\"b\r\nc\"\r\n", Tab(), {},
       "In Zeile 2 ist das Anführungszeichen von Feld 1 nicht geschlossen."},
      {"text after a closing quote", "\"a\"\t\"b\"x\t\"c\"", Tab(), {},
       "In Zeile 1 steht nach dem schließenden Anführungszeichen von Feld 2 noch Text: „x“."},
      {"two quoted values run together", "\"a\"\"b\"", Tab(), {},
       "In Zeile 1 steht nach dem schließenden Anführungszeichen von Feld 1 noch Text: „\"b\"“."},
      {"lenient too: a quote left open", "\"a\r\n\"b\"", Tab(true, false), {},
       "In Zeile 1 ist das Anführungszeichen von Feld 1 nicht geschlossen."},
      {"lenient: text after a quote is dropped", "\"a\"x\t\"b\"", Tab(true, false), {T("1:\"a\"|\"b\"")}, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QString fehler;
    const auto saetze = vb::TextdatensaetzeLesen(T(f.text), f.format, &fehler);
    // The message picks the branch, not the empty record list. Both "" and nullptr expect success,
    // so an empty text must give a result that is present but holds no records.
    if (f.fehler && *f.fehler) {
      EXPECT_FALSE(saetze);
      EXPECT_EQ(fehler, T(f.fehler));
      continue;
    }
    // Has to be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(saetze) << fehler.toStdString();
    EXPECT_EQ(Bild(*saetze), f.bild);
  }
}

TEST(Textdatensaetze, FieldCountCheckNamesTheFirstLineThatDiffers) {
  const auto saetze = *vb::TextdatensaetzeLesen(T("a\tb\r\nc\r\nd\te\tf\r\n"), Tab(false));
  QString fehler;
  EXPECT_FALSE(vb::FeldzahlPruefen(saetze, 2, &fehler));
  EXPECT_EQ(fehler, T("Zeile 2 enthält 1 Feld, erwartet werden 2 Felder."));
  EXPECT_FALSE(vb::FeldzahlPruefen(saetze, 1, &fehler));
  EXPECT_EQ(fehler, T("Zeile 1 enthält 2 Felder, erwartet wird 1 Feld."));
  EXPECT_TRUE(vb::FeldzahlPruefen(saetze.mid(0, 1), 2));
}

// The count to check against: the format's own when a record has it (however many are cut),
// else the one most records have, of counts as frequent the one met first.
TEST(Textdatensaetze, TheCountToCheckIsTheFormatsWhenARecordHasIt) {
  const struct {
    const char* text;
    qsizetype vorgabe;
    qsizetype erwartet;
  } faelle[] = {
      {"a\r\nb\r\nc\td\te\r\n", 3, 3},  // two records cut, one intact
      {"a\tb\r\nc\td\r\ne\r\n", 3, 2},  // another layout: most records
      {"a\r\nb\tc\r\n", 3, 1},          // as frequent: the first
      {"", 3, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    // Without records there is nothing to count, so the empty text gives 0 and not its vorgabe of
    // 3.
    EXPECT_EQ(vb::Feldzahl(*vb::TextdatensaetzeLesen(T(f.text), Tab(false)), f.vorgabe), f.erwartet);
  }
}

}  // namespace
