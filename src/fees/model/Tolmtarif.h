// The Tolm edition of the harbour fees: the derived boxes of the fee settings dialog and the
// yearly fee list of all berths.
//
// Amounts are texts; N(t) reads a text as a number (decimal comma) and T(x) writes the
// general number form ("262,5", "300"). The tariffs of gebuehren.def are the residents'
// tariffs; tenants of nationality "A" living elsewhere pay twice, all others two and a half
// times; a dry lawn berth pays the percentage of item 12.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
class Value;
}

namespace fees {

// --- the fee settings dialog --------------------------------------------------------------

constexpr double kAtsJeEuro = 13.7603;

// What the check of an ATS entry box does with its text.
struct AtsPruefung {
  std::optional<QString> ats;  // the box's new text (the box keeps its text when empty)
  QString euro;                // the residents' Euro box of the row
  bool meldung = false;        // "Bitte nur Zahlenwerte eingeben!" is shown
};
// "," becomes "0,"; an empty box empties the Euro box; a text that is no number gives the
// message and empties both; a number gives its Euro price (ATS / 13.7603 rounded to three
// decimals, half to even; "1" gives "0,073").
AtsPruefung AtsPruefen(const QString& ats);
inline const QString kNurZahlen = QStringLiteral("Bitte nur Zahlenwerte eingeben!");

// The four surcharged boxes of a row, in the order non-residents' ATS, non-residents' Euro,
// foreigners' ATS, foreigners' Euro: ×2, ×2, ×2.5, ×2.5, unrounded. An empty Euro box (or an
// amount that is no number) gives four empty boxes.
std::array<QString, 4> Aufschlaege(const QString& ats, const QString& euro);

// The caption of a tariff row in the surcharge frames: "(" code ") " designation.
inline QString Zeilenbeschriftung(const QString& code, const QString& bezeichnung) {
  return u'(' + code + QStringLiteral(") ") + bezeichnung;
}

// --- the yearly fee list ------------------------------------------------------------------

// The 13 berth columns the list reads; nullopt for a column without a value.
struct TolmPlatz {
  std::optional<QString> PlatzNr, BootsBreite, BootsLaenge, AZuschlag, AbgNr, GebuehrenKennzahl, Belegung,
      PStrasse, PPlz, POrt, PTelefon, PNation, PlatzArt, RNummer;
};

// Every berth record in the order of its key, through a query of its own (the shared berth
// cursor stays where it is).
std::vector<TolmPlatz> TolmPlaetzeLesen(const db::Database& marina);
// The number of berth records, to size a list read from them.
size_t Liegeplatzanzahl(const db::Database& marina);
// A column of a row read by a list: its text, nullopt for Null.
std::optional<QString> Spaltentext(const db::Value& v);

constexpr int kTolmSpalten = 13;
QStringList TolmKopf();  // "PlatzNr." .. "Tarifbemerkung"
inline constexpr int kTolmBreiten[kTolmSpalten] = {10, 4, 8, 10, 30, 16, 8, 15, 5, 14, 14, 30, 40};

struct TolmListe {
  std::vector<QStringList> zeilen;  // one per berth, 13 cells
  std::array<double, 9> summen{};
  QStringList summenTexte;          // Text1 .. Text10 (Text10 the sum), to the cent
  QStringList fehler;               // the lines of the error list, in order
  QString meldung;                  // a tariff item that is no number: nothing is computed
};

// The list of all berths from the items of gebuehren.def (item k at index k - 1).
TolmListe JahresgebuehrenBerechnen(const QStringList& tarif, const std::vector<TolmPlatz>& plaetze);

// The captions of the ten total labels: "Kennzahl <code> Gesamt:", the last one
// "Kennzahl <item 13> -  Gesamt:".
QStringList SummenBeschriftungen(const QStringList& tarif);

}  // namespace fees
