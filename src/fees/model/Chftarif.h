// The Serwin edition's yearly fees in Swiss francs: every berth record one row of nineteen
// columns, the berth fee from the area (or the flat base tax of a gondola), the residents'
// discount, the operating fee by category, value added tax on both and the totals.
//
// The rates come from gebuehren2.ini (items 1 to 8 and 11; item 18 the postcode of the
// residents' discount), the file the CHF settings dialog writes. Computed numbers go into the
// cells unrounded in the general text form ("97,2"); a fee not charged is "0,00"; only the
// category factor is rounded (two decimals, half to even).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace fees {

struct ChfEinstellungen {
  double rate = 0;     // item 1: berth fee per square metre
  double rabatt = 0;   // item 2: residents' discount, per cent
  double gd1 = 0;      // item 3: base tax of a "Gondel"
  double gd2 = 0;      // item 4: base tax of a "Gondel_R"
  double betrieb = 0;  // item 5: operating fee per square metre
  double faktor[3]{};  // items 6-8: factors of the categories "A", "B", "C"
  double mwst = 0;     // item 11: value added tax, per cent
  QString rabattPostleitzahl;  // item 18; empty: nobody gets the discount
};

// The rates of gebuehren2.ini; nullopt with one message naming the file and the item when the
// file is missing, holds fewer than seventeen items or a used item is no number (an empty item
// counts as 0, as the settings dialog may store it).
std::optional<ChfEinstellungen> ChfEinstellungenLesen(const QString& datenverzeichnis, QString* meldung);

// The berth columns the list reads; nullopt for a column without a value. The list shows the
// second number (PlatzNr2); its messages name a berth by it, else as core::Platzbezeichnung does.
struct ChfPlatz {
  std::optional<QString> Schiffsart, Bemerkung, Belegung, PStrasse, PPlz, POrt, PlatzBreite, PlatzLaenge, TarifBez,
      Steg, PAnrede, PlatzNr2, PlatzNr, RNummer;
};
// Every berth record in the order of its key, through a query of its own.
std::vector<ChfPlatz> ChfPlaetzeLesen(const db::Database& marina);

constexpr int kChfSpalten = 19;
// The widths in twips the window sets (0: the grid's default).
inline constexpr int kChfBreiten[kChfSpalten] = {2200, 2000, 2000, 0,    0,    0, 0,    0,    0,   0,
                                                 1800, 2000, 0,    1000, 1800, 2000, 1000, 1500, 1500};

// The header row ("Name" .. "Gesamttotal", the rates in the headers of columns 11-13, 15, 16).
QStringList ChfKopf(const ChfEinstellungen& e);

struct ChfListe {
  std::vector<QStringList> zeilen;  // one per berth, 19 cells
  QStringList meldungen;            // berths whose width or length is no number (counted as 0)
};
ChfListe ChfZeilenBerechnen(const ChfEinstellungen& e, const std::vector<ChfPlatz>& plaetze);

}  // namespace fees
