/*
 * Pairs the placeholder names of the price list with the dialog texts and supplies a default RTF
 * template that uses the same names. Row number and section suffix make up a name in both
 * functions, so the box tables, the loops that form the names and the template loop have to change
 * together. The pairs are built without looking at the template, and a control absent from the
 * hash gives an empty text.
 */
#include "fees/model/Preisliste.h"

namespace fees {

namespace {

// The boxes of rows 1 .. 12 for the residents, the non-residents ("a") and the foreigners ("b").
constexpr int kAts[3][12] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 67, 10, 0},
                             {23, 24, 25, 26, 27, 28, 29, 30, 31, 44, 32, 33},
                             {45, 46, 47, 48, 49, 50, 51, 52, 53, 11, 54, 55}};
// One column shorter than kAts, because row 12 has no Euro box; the loops over r stop at 11 here
// and at 12 there.
constexpr int kEuro[3][11] = {{12, 13, 14, 15, 16, 17, 18, 19, 20, 68, 21},
                              {34, 35, 36, 37, 38, 39, 40, 41, 42, 66, 43},
                              {56, 57, 58, 59, 60, 61, 62, 63, 64, 22, 65}};
const char* const kAbschnitt[3] = {"", "a", "b"};

}  // namespace

berth::Platzhalterwerte PreislisteWerte(const QHash<QString, QString>& s, const QString& datum) {
  berth::Platzhalterwerte w;
  // Box number 0 stands for the combo box; in the tables it occurs once, as row 12 of the
  // residents, so "$ATS12" takes the text of Combo1.
  auto box = [&s](int n) { return n == 0 ? s.value(QStringLiteral("Combo1")) : s.value(QStringLiteral("Text%1").arg(n)); };
  for (int a = 0; a < 3; ++a)
    for (int r = 0; r < 12; ++r)
      w.append({QStringLiteral("$ATS%1%2").arg(r + 1).arg(QString::fromLatin1(kAbschnitt[a])), box(kAts[a][r])});
  // For example a = 1 and r = 9 give "$EURO10a" with the text of Text66.
  for (int a = 0; a < 3; ++a)
    for (int r = 0; r < 11; ++r)
      w.append({QStringLiteral("$EURO%1%2").arg(r + 1).arg(QString::fromLatin1(kAbschnitt[a])), box(kEuro[a][r])});
  // The twelve row labels in row order, shared by the three sections: "$Zeile10", "$Zeile10a" and
  // "$Zeile10b" all take Label24. The loop below indexes twelve entries, so the count must stay.
  QStringList zeilen;
  for (int r = 1; r <= 9; ++r) zeilen << s.value(QStringLiteral("Label%1_1").arg(r));
  zeilen << s.value(QStringLiteral("Label24")) << s.value(QStringLiteral("Label10_0"))
         << s.value(QStringLiteral("Label11_0"));
  for (int a = 0; a < 3; ++a)
    for (int r = 0; r < 12; ++r)
      w.append({QStringLiteral("$Zeile%1%2").arg(r + 1).arg(QString::fromLatin1(kAbschnitt[a])), zeilen[r]});
  w.append({QStringLiteral("$datum"), datum});
  return w;
}

QByteArray StandardvorlagePreisliste() {
  // Written with the code page's escapes so the file is plain ASCII.
  QByteArray t =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
      "\\f0\\fs20\n"
      "{\\b\\fs32 Preisliste Hafengeb\\'fchren}\\par\n"
      "Stand: $datum\\par\\par\n";
  const char* const titel[3] = {"Jahresgeb\\'fchren f\\'fcr Einheimische (Tolmer)",
                                "Jahresgeb\\'fchren f\\'fcr Nicht - Tolmer (+100%)",
                                "Jahresgeb\\'fchren f\\'fcr Ausl\\'e4nder (+150%)"};
  for (int a = 0; a < 3; ++a) {
    const QByteArray s = kAbschnitt[a];
    t += QByteArray("{\\b ") + titel[a] + "}\\par\n\\tx5000\\tx7000\n";
    t += "{\\b \\tab ATS\\tab Euro}\\par\n";
    for (int r = 1; r <= 12; ++r) {
      const QByteArray n = QByteArray::number(r) + s;
      t += "$Zeile" + n + "\\tab $ATS" + n;
      // Row 12 gets no Euro column, since PreislisteWerte makes no "$EURO12" that could replace
      // it.
      if (r <= 11) t += "\\tab $EURO" + n;
      t += "\\par\n";
    }
    t += "\\par\n";
  }
  t += "}\n";
  return t;
}

}  // namespace fees
