// The monthly statement of one boat-yard customer: the crane bookings of a month whose
// customer column holds exactly the customer's entry text, day by day through the saved query
// "Kranmonat" of gaeste.mdb, with the CHF total.
//
// Each booking gives one row of 16 cells: 0 the running number, 1 the date, 2 the name, 3 the
// boat number, 4-15 article, unit price, quantity and amount of lines 1 to 3. A booking that
// uses line 4 or 5 gets a continuation row right below it, without a running number: line 4
// in the columns of line 1, line 5 in those of line 2. The total adds the amount columns 7, 11
// and 15 of every row, continuation rows included; empty cells count nothing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
class Recordset;
}

namespace crane {

// The twelve month names of the month boxes ("Jänner" ... "Dezember").
QStringList Monatsnamen();
// The month number of a name (exactly, case counts), 0 for none.
int Monatsnummer(const QString& name);
// The year items "2000" to the later of 2020 and next year.
QStringList Jahresliste(int aktuellesJahr);

struct Monatsabrechnung {
  QList<QStringList> zeilen;  // 16 cells each
  QString summe;              // to the cent in the general number form, "0" when nothing is listed
  QString fehler;             // a failure during the walk or an amount that is no number
};

// `kunde` is the customer entry text ("Werft Seeblick, Valmsee"); a failure during the walk
// ends it with `fehler` set, the rows so far kept.
Monatsabrechnung MonatsabrechnungLesen(const db::Database& gaeste, const QString& kunde, int monat, int jahr);

// The rows of the current booking of a crane query whose columns 0-14 are date, name, boat
// number and lines 1-3 (article, unit price, quantity, amount) and whose columns `fortsetzung`
// to `fortsetzung` + 7 hold lines 4 and 5: the booking row (cell 0 `nummer`, cells 1-15 the
// query's columns 0-14) and, when line 4 or 5 is used, a continuation row right below it
// without a number (line 4 in the cells of line 1, line 5 in those of line 2). 16 cells each.
QList<QStringList> Buchungszeilen(const db::Recordset& rs, const QString& nummer, int fortsetzung);
// Adds the amount cells 7, 11 and 15 of such a row to `summe`, empty cells counting nothing;
// a cell that is no number is not counted and the first one is named in `fehler`.
void BetraegeAddieren(const QStringList& zeile, double& summe, QString* fehler);

// The column headers of row 1 (16 cells, column 0 empty).
QStringList Abrechnungskoepfe();

}  // namespace crane
