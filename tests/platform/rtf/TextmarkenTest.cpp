/*
 * Checks that filling a named RTF bookmark replaces the text between its marks in place, and that
 * a document lacking the bookmark yields false and stays byte for byte the same.
 */
#include "platform/rtf/Textmarken.h"

#include <gtest/gtest.h>

TEST(RtfTextmarken, FilledInPlaceKeepingTheRestOfTheFile) {
  const struct {
    const char* vorher;
    // Matched without regard to case: "x2" fills the bookmark written X2, whose marks keep their
    // spelling.
    const char* name;
    const char* wert;
    // In the last case "eins}{\b zwei" between the marks becomes "neu}{": text and formatting go,
    // the braces stay so that the groups still balance.
    const char* nachher;
  } faelle[] = {
      {"{\\rtf1 A{\\*\\bkmkstart x1}alt{\\*\\bkmkend x1}B}", "x1", "BYQQH",
       "{\\rtf1 A{\\*\\bkmkstart x1}BYQQH{\\*\\bkmkend x1}B}"},
      // an empty bookmark (start and end together)
      {"{\\rtf1 {\\*\\bkmkstart X2}{\\*\\bkmkend X2}}", "x2", "5967UIUXB",
       "{\\rtf1 {\\*\\bkmkstart X2}5967UIUXB{\\*\\bkmkend X2}}"},
      // umlauts, braces and backslashes are written as RTF
      {"{\\rtf1 {\\*\\bkmkstart a}{\\*\\bkmkend a}}", "a", "Gebühr {x}\\",
       "{\\rtf1 {\\*\\bkmkstart a}Geb\\'fchr \\{x\\}\\\\{\\*\\bkmkend a}}"},
      // a bookmark over two format runs keeps the braces in their order
      {"{\\rtf1 {\\*\\bkmkstart a}eins}{\\b zwei{\\*\\bkmkend a}}", "a", "neu", "{\\rtf1 {\\*\\bkmkstart a}neu}{{\\*\\bkmkend a}}"},
  };
  for (const auto& f : faelle) {
    QByteArray rtf(f.vorher);
    EXPECT_TRUE(rtf::TextmarkeFuellen(&rtf, QString::fromUtf8(f.name), QString::fromUtf8(f.wert))) << f.vorher;
    EXPECT_EQ(rtf, QByteArray(f.nachher)) << f.vorher;
  }
  QByteArray ohne("{\\rtf1 nichts}");
  EXPECT_FALSE(rtf::HatTextmarke(ohne, QStringLiteral("x1")));
  EXPECT_FALSE(rtf::TextmarkeFuellen(&ohne, QStringLiteral("x1"), QStringLiteral("y")));
  EXPECT_EQ(ohne, QByteArray("{\\rtf1 nichts}"));
  // The euro sign has a Windows-1252 byte, 0x80, and needs only a hex escape; U+263A has none, so
  // it becomes decimal 9786 with "?" for readers without Unicode.
  EXPECT_EQ(rtf::RtfText(QStringLiteral("€ ☺")), QByteArray("\\'80 \\u9786?"));
}
