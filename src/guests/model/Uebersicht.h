// The guest overviews without their windows: the column switches of gu.ini and the widths
// they give, the total list read from "gaeste", and the evaluations computed from the total
// list's texts (month list, year statistics and comparison, annual overview).
//
// The evaluations read the total list by column position in its fifteen-column layout
// (Gesamtspalte), never the database: what the list shows at the moment of the choice is
// what they count. A receipt belongs to a day when its issue-date text is exactly
// "dd.mm.<year>" with dd from "01" to "32" and mm from "01" to "12"; any other form belongs to
// no day. Amounts are read with the German number rule (vb::ParseBetrag; an amount ending in
// "-" such as "25,-" without its last two characters); a text that is no number counts 0.
// Numbers are written in the general number form (vb::CStr: "0,3", "150,5"); a sum of fees
// (month totals, revenues, their differences) to the cent first (vb::AufCent).
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/grid/GridDaten.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>


namespace guests {

// --- the total list ------------------------------------------------------------------------

namespace gesamtspalte {
constexpr int Beleg = 0;
constexpr int Hafen = 1;
constexpr int Platz = 2;
constexpr int Name = 3;
constexpr int BootsNr = 4;
constexpr int Pers = 5;
constexpr int TuerCode = 6;
constexpr int Anreise = 7;
constexpr int Abreise = 8;
constexpr int Ausgestellt = 9;
constexpr int Naechte = 10;
constexpr int CHFNacht = 11;
constexpr int CHF = 12;
constexpr int EURNacht = 13;
constexpr int EUR = 14;
constexpr int Anzahl = 15;
}  // namespace gesamtspalte

// The fifteen headings of the total list, the twelve of the month list.
QStringList GesamtlisteKoepfe();
QStringList MonatslisteKoepfe();

// Every receipt of "gaeste" in the order the table yields them: `liste` the total list's grid,
// the headings, then a row of fifteen cells per receipt (a Null column shows the empty text;
// the name is the first name, then a blank and the surname when there is one), `roh` (when
// asked for) a row of all 28 columns per receipt. The cells keep the table's values; their
// texts are made when they are read. `gezeigt`: of those receipts, from the same read, the
// columns the list shows and those a press on a row of it reads (guests/model/Gastbeleg.h),
// what such a press acts on.
struct Gaesteliste {
  int zeilen = 0;
  grid::GridDaten liste;
  grid::GridDaten roh;
  core::Gezeigt gezeigt;
};
// Nullopt with the error text when gaeste.mdb cannot be read.
std::optional<Gaesteliste> GaestelisteLesen(bool mitRoh, QString* fehler = nullptr);

// --- gu.ini: the 27 column switches -----------------------------------------------------------

constexpr int kSchalterAnzahl = 27;
using Schalter = std::array<QString, kSchalterAnzahl>;
// A switch is on when its text is exactly "1".
inline bool SchalterAn(const QString& s) { return s == QStringLiteral("1"); }
// The items of gu.ini; a missing file counts "1" (the column shows) for every column. A
// damaged file (core::SchalterLesen: fewer than 27 items, an item that is no number; a switch
// is "0" or "1", an old one may be "-1") counts "1" for every column, with `meldung` naming it.
Schalter SchalterLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
// Writes all 27 items, "1" for on and "0" for off, whole or not at all.
bool SchalterSchreiben(const QString& datenverzeichnis, const std::array<bool, kSchalterAnzahl>& an,
                       QString* fehler = nullptr);

// A share of a grid's width: the width taken as a single-precision number, divided by 100,
// times the percentage, rounded to whole twips (a half to the even neighbour).
int Anteil(int breite, int prozent);
// The widths of the total list's fifteen columns at that grid width: all shown (the fill) or
// as the switches say (a column switched off gets 0).
QList<int> GesamtlisteBreiten(int breite);
QList<int> GesamtlisteBreiten(const Schalter& s, int breite);
// The month list's twelve columns: as the month choice lays them out, and as the switches say.
QList<int> MonatslisteBreiten(int breite);
QList<int> MonatslisteBreiten(const Schalter& s, int breite);
// The switch item that governs column c of the total list (0..14) or of the month list (0..11).
int GesamtSchalter(int spalte);
int MonatSchalter(int spalte);

// --- numbers -----------------------------------------------------------------------------

// A cell text as a number: empty or no number 0; an amount ending in "-" without its last
// two characters ("25,-" is 25).
double Zahl(const QString& text);

// --- month evaluation ----------------------------------------------------------------------

// The month names "Januar" .. "Dezember".
QStringList Monatsnamen();
// "01" .. "12" for a month name, the empty text for anything else.
QString Monatsnummer(const QString& monat);
// vMonatJahr: the month's number, ".", the year text ("05.2015").
QString MonatJahr(const QString& monat, const QString& jahr);

struct Monatsliste {
  std::vector<QString> zellen;  // twelve texts a row: the month's receipts, then the "Gesamt" row
  int zeilen = 0;               // rows in `zellen`
  double eur = 0, chf = 0;
  QString eurText() const;      // Text2: "EUR <total>,-"
  QString chfText() const;      // Text1 of the second window: "CHF <total>,-"
};
// The rows of the total list issued in the month `monatJahr`, in list order, copied to the
// month list's columns (0-8, 10, 12, 14), and the "Gesamt" row carrying the EUR total in
// column 11.
Monatsliste MonatslisteBilden(const grid::GridDaten& gesamt, const QString& monatJahr);

// The saved query "Monatsauswertung" for each day of the month (1 to `bisTag`, the day without a
// leading zero): per day its records, eleven field texts each (a Null field gives the empty
// text). `fehler` is set when a day's query failed; the days before it are kept.
struct Abfragetage {
  std::vector<std::vector<QStringList>> tage;
  QString fehler;
};
Abfragetage MonatsabfrageLesen(const QString& monatJahr, int bisTag);
// The rows monatsfrage writes from the query's records (twelve texts a row, no total row: the
// name from the last total-list row with the same receipt number, the fees with ",-"), and the
// CHF and EUR totals.
Monatsliste MonatslisteAusAbfrage(const grid::GridDaten& gesamt, const Abfragetage& a);

// --- year statistics and comparison ----------------------------------------------------------

// Grid10 / Grid11: 14 rows, three columns ("Monat", "Belege", "Umsatz": the EUR revenue) or
// with `zweiWaehrungen` four ("Umsatz CHF", "Umsatz EUR"). Row 13 "Gesamt" sums the month
// texts as shown; its count cell stays empty.
std::vector<QStringList> Jahresstatistik(const grid::GridDaten& gesamt, const QString& jahr, bool zweiWaehrungen);
// The captions alone (column 0 and row 0), every other cell empty.
std::vector<QStringList> JahresstatistikKoepfe(bool zweiWaehrungen);
// Widths of the year tables at the grid width: 60/15/25 % or 32/15/26/26 %.
QList<int> JahresstatistikBreiten(int breite, bool zweiWaehrungen);

// The state of a difference box.
enum class Differenz { Neutral, Gleich, Mehr, Weniger };
struct Differenzfeld {
  QString text;
  Differenz stand = Differenz::Neutral;
};
// The thirteen boxes Text3..Text15: the revenue column `spalte` of the base table against the
// comparison table, months exactly, the year as whole numbers (a half to even) with the exact
// difference. A box whose base cell is empty (no base year chosen) stays neutral.
std::array<Differenzfeld, 13> Vergleichen(const std::vector<QStringList>& basis, const std::vector<QStringList>& vergleich,
                                          int spalte = 2);

// --- annual overview ---------------------------------------------------------------------

// The headings of Grid20.
QStringList JahresuebersichtKoepfe();
// The table from year `ab` up to `aktuellesJahr`: headings, one row a year, then "Total"
// (or, when `ab` is the current year, that year's row and one empty row). Nullopt when `ab`
// lies after the current year ("Datum liegt in der Zukunft!").
std::optional<std::vector<QStringList>> Jahresuebersicht(const grid::GridDaten& gesamt, const QString& ab,
                                                         int aktuellesJahr);
QList<int> JahresuebersichtBreiten(int breite);

// --- year lists -----------------------------------------------------------------------------

// "<von>" up to the later of "2020" and the current year.
QStringList Jahresliste(int von, const QDate& heute);

}  // namespace guests
