// The journal window's filters on the rows of its grid (never on the table): by name, by
// account, by harbour, and the period with its recomputed amounts and the total row.
#pragma once

#include "journal/schema/VrsgSchema.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>

namespace journal {

// The name box after a keystroke: a single small letter of the German keyboard becomes its
// capital ("m" -> "M", "ü" -> "Ü"); any other text ("ß", a capital, two letters) stays.
QString NamensfilterText(const QString& eingabe);

// The row tests of the filters (exact and case-sensitive). `Zeile` is a row of texts
// (QStringList) or a row of a grid (grid::Zeilenansicht): whatever gives its cells by value().
// The name filter (column 3 begins with the text) reads the grid's column in place
// (grid::GridDaten::zeilenMitAnfang).
template <class Zeile>
bool KontoPasst(const Zeile& zeile, const QString& konto) {  // one of the ten account columns
  for (int k = 1; k <= 10; ++k)
    if (zeile.value(jsp::Konto(k)) == konto) return true;
  return false;
}
template <class Zeile>
bool HafenPasst(const Zeile& zeile, const QString& hafen) {  // column 8
  return zeile.value(jsp::Hafen) == hafen;
}

// The harbours the harbour filter offers.
QStringList Filterhaefen();

// The rows of the period `von` .. `bis` (both included; the hand-over date of column 58 taken
// with its time of day against the days' midnight), their amounts worked out again and a last
// row "Gesamt" with the ten totals (rounded to cents, half to even). No row in the period:
// no rows and no total row. A date cell "0", or one that is no date, leaves its row out;
// a cell that is no number counts as empty.
struct Periodenauswertung {
  QList<QStringList> zeilen;      // the rows of the period, then the total row
  std::array<double, 10> summen{};  // the rounded totals of positions 1..10
  double gesamt() const;  // their sum, to the cent
};
Periodenauswertung PeriodeAuswerten(const QList<QStringList>& journal, const QDate& von, const QDate& bis);

// The amounts of one row worked out again (the rent rules of positions 1, 2 and 7, the plain
// rule of the others), each added to its total.
void BetraegeNeuRechnen(QStringList& zeile, std::array<double, 10>& summen);

}  // namespace journal
