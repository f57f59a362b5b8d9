// The guest fee of a stay and the date rules of the rental dialog, on plain values: the season
// of an arrival, the fee in CHF from the four guest rates of the Valmsee tariff, the EUR rate
// and total of a EUR receipt, and arrival, nights and departure kept consistent.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace guests {

// The four guest rates (GebQ.ini lines 8 to 11), as numbers.
struct Gastsaetze {
  double vorsaison = 0;        // off-season, nightly rate for boats up to 8 m
  double vorsaisonUeber8 = 0;  // off-season, once per stay for boats over 8 m
  double hauptsaison = 0;      // main season, nightly rate for boats up to 8 m
  double proMeter = 0;         // each further started metre beyond 8 m, once per stay
};

// Main season: from 1 May to 30 September of the year of `heute` (not of the arrival), both
// bounds included.
bool IstHauptsaison(const QDate& ankunft, const QDate& heute);

// The fee of a stay: the season's nightly rate times the nights (plus the off-season amount
// for boats over 8 m when `ueber8m`), rounded half to even to 0.01, plus the extra metres'
// amount once per stay.
double Gastgebuehr(const Gastsaetze& s, bool hauptsaison, bool ueber8m, int naechte, int zusatzMeter);

// Amounts as the dialog shows them: two decimals with a decimal comma ("70,00").
QString BetragText(double betrag);
// A number typed or stored as text ("12,5", "12.50", "70,00"); nullopt for anything else.
std::optional<double> ZahlAusText(const QString& text);
// A whole number of nights or metres (>= 0); nullopt for anything else.
std::optional<int> GanzzahlAusText(const QString& text);

// The EUR rates of a EUR receipt (gebuehren2.ini lines 12, 13, 15, 17).
struct Eurosaetze {
  double tagessatz = 0;
  double breite = 0;     // boats marked " Länge > 8m"
  double laenge15 = 0;   // boats marked "Länge > 15m"
  double gondel = 0;     // gondolas
};
// The EUR nightly rate: the last ticked of " Länge > 8m", "Länge > 15m", "Gondel" wins.
double EuroSatz(const Eurosaetze& s, bool ueber8m, bool ueber15m, bool gondel);
// The rate as the receipt prints it: its number in German notation ("12,5").
QString ZahlText(double wert);
// The EUR total: nights times the rate, rounded half to even to 0.01.
double EuroGebuehr(int naechte, double satz);

// Departure = arrival + nights.
QDate Abreise(const QDate& ankunft, int naechte);
// Nights between arrival and a departure moved by the arrows: the whole days when at least
// one, else 0 (the departure then goes back to the arrival).
int NaechteBis(const QDate& ankunft, const QDate& abreise);

}  // namespace guests
