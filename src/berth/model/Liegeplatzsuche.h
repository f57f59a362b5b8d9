// The data side of the berth list DlgRaumAnz: the saved queries of marina.mdb it runs, the
// rows it lists, the value lists of its search frames, the place types, the dimension filter,
// the parameters of the combined filter and the table of "Platzdaten Drucken". No windows:
// every function returns its rows or an error text, the window shows them.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace berth {

// --- saved queries ------------------------------------------------------------------------

// Opens a saved query of marina.mdb (name without regard to case) with `wert` in every
// parameter (none set when absent). A missing query gives nullopt and
// "Die Abfrage "<Name>" fehlt in marina.mdb." in *fehler.
std::optional<db::Recordset> AbfrageOeffnen(const QString& name, const std::optional<QString>& wert, QString* fehler);
// The same with the parameters set by position.
std::optional<db::Recordset> AbfrageOeffnenMit(const QString& name, const QList<db::Value>& werte, QString* fehler);

// The text of a column, the empty text for Null.
QString Text(const db::Recordset& rs, int spalte);

// A row of the berth list: the berth number as shown, the plan, the drawing number
// (Liegeplatz.RNummer, the PrimaryID of the polygon) and the row key (Liegeplatz.ID).
struct Listenzeile {
  QString platzNr, plan, rNummer, id;
};
// A result row of a berth query: columns 0 and 1; the drawing number from column 3 (column 2
// where 3 is Null); the key from column 2.
Listenzeile ZeileAusAbfrage(const db::Recordset& rs);

// --- value lists of the search frames -----------------------------------------------------

// The distinct non-empty zones of the berths, sorted with the grid's generic sort.
QStringList Zonen(QString* fehler);
// The harbour designations of kennzahlen (column 1) in table order; Null gives an empty entry.
QStringList Haefen(QString* fehler);
// Of "ABF-Boot": every registration (duplicates kept) and the boat types once each, in the
// order of their first occurrence.
struct Bootslisten {
  QStringList kennzeichen, typen;
};
Bootslisten BootsListen(QString* fehler);
// Texts with two decimals and a decimal comma from `von` to `bis` in steps of `schritt`.
QStringList Massliste(double von, double bis, double schritt);
// The three dimension value lists: width (41), length (102), draught (11).
QStringList BreitenListe();
QStringList LaengenListe();
QStringList TiefgangListe();
// "größer", "kleiner", "gleich", "größer/gleich", "kleiner/gleich"
QStringList Operatoren();
QStringList Schiffsarten();
QStringList Stromarten();

// --- place types ----------------------------------------------------------------------------

struct Platztyp {
  QString text;
  QString code;
  bool trocken;  // the dry berths: AbfAllRoom column 4 is "1"
};
// "Wasserliegeplatz" 0, "Trockenliegeplatz" 1, "Pfahlplatz" P, "Pfahlplatz Seitensteg" S,
// "Kettenplatz" K, "Gästeliegeplatz" G; the text is compared exactly.
std::optional<Platztyp> PlatztypZuText(const QString& text);
// Whether a row of AbfAllRoom is of the place type.
bool PlatztypPasst(const Platztyp& t, const db::Recordset& rs);

// --- dimension filter -------------------------------------------------------------------------

using Masszeile = std::array<QString, 4>;  // berth number, width, length, draught
// The rows of abfplatzkombie.
std::vector<Masszeile> Masszeilen(QString* fehler);

// A text read as a dimension (decimal comma or point); false for no number.
bool MassZahl(const QString& text, double* wert);

struct Massstufe {
  QString wert;      // the value box
  QString operator_; // the operator box
};
struct Massergebnis {
  std::vector<Masszeile> breite, laenge, ergebnis;
  bool nichtsGefunden = false;  // the width stage left nothing: "nichts Gefunden!"
};
// The three stages width, length, draught over `alle`. A value box whose text is no number
// counts as an empty box; a cell that is no number passes no operator stage.
Massergebnis PlatzMassFilter(const std::vector<Masszeile>& alle, const std::array<Massstufe, 3>& stufen);

// --- combined filter ------------------------------------------------------------------------

// The eight criteria (each "-1", "0" or ""), in the order Belegt, Frei, MieteBezahlt,
// MieteNichtBezahlt, Winterliegeplatz, Stromanschluss, Wasseranschluss, Wlan; nullopt before
// the first click.
using Kriterien = std::array<QString, 8>;
// The six positional parameters of liegeplatzkombiefrage (Null where without value).
QList<db::Value> KombiParameter(const std::optional<Kriterien>& k);
// The rows of the combined filter: number, plan, drawing number, key, plan id.
using Kombizeile = std::array<QString, 5>;
std::optional<std::vector<Kombizeile>> KombiZeilen(const std::optional<Kriterien>& k, QString* fehler);

// --- berth records ----------------------------------------------------------------------------

// A berth found by its drawing number, for the list of the berths selected on the plans.
struct Platzsatz {
  QString id, rNummer, platzNr;
  std::optional<int32_t> bereichId;
  std::optional<QString> kuerzel;  // nullopt when the plan record is missing
};
std::optional<Platzsatz> PlatzNachRNummer(double rNummer);
// The plan id of the berth with this key (Liegeplatz.ID as text); nullopt when there is none.
std::optional<int32_t> PlanVonPlatz(const QString& id);
// Where the berth with this key lies: its own number (PlatzNr, empty when Null) and its plan
// (BereichID, nullopt when Null); nullopt when there is no such berth.
struct Platzort {
  QString platzNr;
  std::optional<int32_t> planId;
};
std::optional<Platzort> PlatzortVon(int64_t id);

// The table of "Platzdaten Drucken": per key (Liegeplatz.ID as text) the nine columns
// PlatzNr, Hafen, Mieter, Strasse, Nat., Plz, Ort, Schiffstype, Kennzeichen, key after key as
// the print takes its cells; empty cells for a key without a berth.
constexpr size_t kPlatzdatenSpalten = 9;
std::vector<QString> PlatzdatenDruck(const std::vector<QString>& ids);

}  // namespace berth
