// The crane overview's lists: the raw rows of "Verrechnung" (39 texts each) and the booking
// list of 37 columns built from them, the turnover, the month list and the article
// evaluation, and the transfer of the open bookings of the window's copy to the journal.
//
// Booking list columns: 0 the receipt number (hidden), 1 date, 2 name, 3 boat number,
// 4 customer, line k (1-5) in 5 + 6(k - 1) .. 10 + 6(k - 1) as article, quantity, CHF unit
// price, CHF amount, EUR unit price, EUR amount, 35 the CHF total, 36 the EUR total.
#pragma once

#include "core/model/Listenstand.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Database;
class Value;
}

namespace crane {

constexpr int kUebersichtSpalten = 37;

// A stored value as the lists show it: Null empty, a date "dd.mm.yyyy", else its text.
QString Zellentext(const db::Value& v);

// The 37 headers of the booking list (column 0 empty).
QStringList Uebersichtskoepfe();
// Every row of "Verrechnung" in the table's order (by receipt number), 39 texts each; Null
// gives an empty text, a date "dd.mm.yyyy". With `liste`, the booking list rows as well
// (Uebersichtszeile), each built while its raw row is fresh, not in a second walk over a long
// list.
QList<QStringList> BuchungenLesen(const db::Database& gaeste, QList<QStringList>* liste = nullptr);
// The booking list row of a raw row.
QStringList Uebersichtszeile(const QStringList& roh);

// The sum of the non-empty cells of `spalte`, to the cent, as "<sum>,-" ("0,-" when nothing
// counts).
// A cell that is no number counts nothing and is named in `fehler` (the first one).
QString Umsatztext(const QList<QStringList>& zeilen, int spalte, QString* fehler = nullptr);

// The rows of the booking list whose date (column 1) lies in the month: its last seven
// characters equal "MM.<jahr>", so "5.5.2010" lies in no month. An unknown month lists nothing.
QList<QStringList> Monatszeilen(const QList<QStringList>& zeilen, int monat, const QString& jahr);

struct Monatsumsatz {
  QString chf = QStringLiteral("-");
  QString eur = QStringLiteral("-");
};
// The month totals "<sum>,-" from one booking on; "-" both when the month has none.
Monatsumsatz MonatsumsatzBerechnen(const QList<QStringList>& monat, QString* fehler = nullptr);

// The article evaluation: one row per catalogue name (in catalogue order, then sorted by
// name as the grid sorts): name, summed quantity, CHF amounts of CHF bookings, EUR amounts of
// EUR bookings (a booking with an EUR total is an EUR booking), both sums to the cent. All five lines count; names
// are compared exactly.
struct Artikelsumme {
  QString name;
  double menge = 0;
  double chf = 0;
  double eur = 0;
};
QList<Artikelsumme> ArtikelAuswerten(const QStringList& artikelnamen, const QList<QStringList>& monat);

// --- kranl.ini: the column view of columns 0 to 25 -------------------------------------------

constexpr int kAnsichtsspalten = 26;
// The widths of columns 0-25 as stored: 0 hidden, else shown with that width. Empty when the
// file is missing (the load's widths then stay, all shown); empty too when it is damaged
// (core::BreitenLesen: fewer than 26 items, an item that is no width), then with `meldung`
// naming it.
QList<int> SpaltenansichtLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
// Writes the view: line 1 always "0" (the key column), a cleared column "0", a ticked one of
// width 0 "800" (both quoted), a ticked one its width bare. `breiten` and `an` hold columns 0-25.
bool SpaltenansichtSchreiben(const QString& datenverzeichnis, const QList<int>& breiten, const QList<bool>& an,
                             QString* fehler);

// --- the journal transfer ---------------------------------------------------------------

// The open bookings of the window's copy (raw rows whose "Uebertragen" is empty).
struct OffeneKranbuchungen {
  QList<int64_t> nummern;
  int euroBelege = 0;   // of those without a CHF total
  int64_t rappen = 0;   // their CHF sum in cents
  QString fehler;       // a CHF total that is no number, named by its receipt number
  // what the question names: each booking by its number with its CHF total as the copy holds it
  core::Listenstand stand{{QStringLiteral("CHGesPreis")}};
};
OffeneKranbuchungen OffeneKranbuchungenDerKopie(const QList<QStringList>& roh);

// The question before the transfer.
QString KranuebertragungsFrage(const OffeneKranbuchungen& o);

struct Kranuebertragung {
  QString fehler;             // nothing was posted or marked
  QString geaendert;          // the open bookings are no longer those asked about: nothing posted or marked
  QList<int64_t> markiert;    // bookings marked "JA" now
  int64_t rappen = 0;         // CHF posted
  int64_t journalNr = 0;      // the new entry, 0 when none was written
  QString datumFehler;        // all done, but vrsgexpdatk.ini could not be written
  QString anschriftHinweis;   // all done, the administration's address the default: verwaltung.ini damaged
  bool ok() const { return fehler.isEmpty() && geaendert.isEmpty(); }
};

// Posts the CHF sum of the bookings the question named (`gefragt`) as one entry on position 8
// and marks exactly them, in one transaction on gaeste.mdb with vrsg.mdb attached. Inside it
// the open bookings are read again: when they are not exactly those asked about, at the CHF
// totals asked about (one transferred or deleted elsewhere meanwhile, an amount changed, a
// booking added), nothing is posted or marked and `geaendert` says what changed and what is
// open now. No CHF sum: the bookings are marked, no entry. The date file follows the commit.
Kranuebertragung KranbuchungenUebertragen(const QString& datenverzeichnis, const QDate& heute,
                                          const OffeneKranbuchungen& gefragt);

// Item 1 of vrsgexpdatk.ini; empty while there is none.
QString LetzteKranuebertragung(const QString& datenverzeichnis, QString* meldung = nullptr);

}  // namespace crane
