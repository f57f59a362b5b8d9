// The list print the list windows share: one line of cells after the other on the printer,
// the columns laid out by a text of fields "^NN" (centred), ">NN" (right) or "NN" (left),
// NN the width in whole millimetres, joined by "|". The row texts have the same form: the
// cells joined by "|".
#pragma once

#include <QList>
#include <QString>

namespace print {

class Printer;

// The column layout from the grid widths (twips, 0 for a hidden column) and the grid
// alignments of the printed columns, sharing out `breiteMm` millimetres: share
// P = width / sum * 100 + 0.5 and M = breiteMm / 100 * P + 0.5, each rounded half to even;
// alignments 3 to 5 give "^", 6 to 8 ">". False (and nothing built) when the widths add up
// to 0, so that no column shows.
bool SpaltenlayoutBauen(const QList<int>& breiten, const QList<int>& ausrichtungen, int breiteMm, QString* layout);

// The text to print for a cell in its field, fitted in the printer's current font: trailing
// blanks dropped, cut from the end until it fits (a right-aligned cell one blank narrower),
// then padded with blanks to centre it or to push it right.
QString ZelleEinpassen(const Printer& p, const QString& text, const QString& feld);

// Prints one line: each cell at its own column position, from `linksMm` millimetres; missing
// cells print empty and cells beyond the fields are left out. A cell of dates and numbers only
// that does not fit its field is not cut: it prints in a smaller size, as small as the field
// needs. Ends the line; the printer's unit and font are restored afterwards.
void PrintRow(Printer& p, int linksMm, const QString& layout, const QString& zeile);

// How much smaller a list prints so that its header texts (in `kopfGroesse` points, bold) and
// the dates and numbers of its rows (in `zeilenGroesse` points) fit their fields whole: 1 when
// they do as they are, else the largest factor at which they do, as spreadsheet programs fit a
// sheet to the page, but not below the one that makes the rows 6 pt (then a header may be cut,
// a date or number prints smaller by itself). The printer is left as it was.
double ListenMassstab(Printer& p, const QString& layout, const QString& kopf, double kopfGroesse,
                      const QStringList& zeilen, double zeilenGroesse);

}  // namespace print
