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
  QString summe;              // general number form, "0" when nothing is listed
  QString fehler;             // a failure during the walk or an amount that is no number
};

// `kunde` is the customer entry text ("Werft Seeblick, Valmsee"); a failure during the walk
// ends it with `fehler` set, the rows so far kept.
Monatsabrechnung MonatsabrechnungLesen(const db::Database& gaeste, const QString& kunde, int monat, int jahr);

// The column headers of row 1 (16 cells, column 0 empty).
QStringList Abrechnungskoepfe();

}  // namespace crane
