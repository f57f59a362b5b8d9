// The tenant and contract search: the 74 columns of its result rows, the seven criteria, the
// rows a criterion finds, the berth numbers it marks on the plans, the rows of the berths
// selected on the plans, and the completion of the rows (BKP amounts, number formats,
// harbour codes).
//
// The searches read the berth table through a recordset of their own, in the order the
// program-wide berth cursor's index gives; the cursor itself is neither moved nor re-indexed.
#pragma once

#include "core/model/Datenbankzustand.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <unordered_set>
#include <vector>

namespace map {
class Zeichnung;
}

namespace tenants {

constexpr int kErgebnisSpalten = 74;
constexpr int kSichtbareSpalten = 66;  // columns 0 to 65 have a header

// One column of the result grid: its header (empty for 66 to 73) and the berth column it
// holds (empty for the BKP amounts 66 to 71).
struct Ergebnisspalte {
  QStringView kopf;
  QStringView quelle;
};
const Ergebnisspalte& ErgebnisSpalte(int spalte);

// Grid columns the completion and the window read.
namespace ergebnis {
constexpr int Nummer = 0;     // Liegeplatz.RNummer
constexpr int PlatzNr = 43;   // key of the BKP amounts
constexpr int Netto = 49;
constexpr int BKPErste = 66;  // 66 to 71: PFL, BFL, BKP, Miete, MWST, Total
constexpr int Bereich = 72;   // plan id, then the harbour's short code
}  // namespace ergebnis

enum class Kriterium {
  Vertragsende,    // datSuche: contract end on or before the date
  Vertragsbeginn,  // datSuche2: contract begin on or before the date
  Freigestellt,    // Check1
  MitVertrag,      // Check55
  OhneVertrag,     // Check56
  Verrechnen,      // Check69
  Kategorie,       // Combo1
};

struct Suche {
  Kriterium art = Kriterium::Vertragsende;
  QDate datum;        // the two date searches
  QString kategorie;  // Kategorie
};

using Zeile = QStringList;  // 74 cells

struct Treffer {
  std::vector<Zeile> zeilen;               // the listing: one row per berth record that passes
  std::unordered_set<double> nummern;      // the berth numbers to mark on the plans
};

// A field as a cell shows it: Null empty, whole numbers as plain digits, other values as the
// database layer writes them (decimal comma, dates dd.mm.yyyy).
QString FeldText(const db::Value& v);

// A date typed or stored as d.m.yyyy or dd.mm.yyyy; an invalid QDate for anything else.
QDate DatumLesen(const QString& text);
// The message for a date box that holds no date.
QString DatumFehlertext();

// The rows and numbers of a search over the berth table.
Treffer Suchen(const Suche& s);
// The rows of the berths carrying these numbers: for each number, in its order, every berth
// record with that number, in the order of the berth table.
std::vector<Zeile> ZeilenFuerNummern(const QList<double>& nummern);

// The key (Liegeplatz.ID) of the first berth record with this number; false when none.
bool LiegeplatzSchluessel(double nummer, int64_t* id);

// The order the program-wide berth cursor walks in, as an ORDER BY list.
QString Reihenfolge();

// The plans' ids and short codes (the look-up of the completion), in the order of Bereich.
QList<QPair<QString, QString>> Bereichskuerzel();

// Ergi: the BKP amounts of BKP.mdb in the data directory into columns 66 to 71 (exact text
// match of column 43; "0" for Null; a later row wins), then the measures 39 to 42 and 46 to
// 48 rounded to two decimals and written "0.00" (a cell that is no number stays). A missing
// file is created complete; one that cannot be opened leaves the amounts and gives false with
// a message naming the file and the reason, while the formatting goes on.
bool Ergi(std::vector<Zeile>& zeilen, const QString& datenverzeichnis, QString* fehler);
// Ergi2: column 49 written "0.00", column 72's plan id replaced by the plan's short code.
void Ergi2(std::vector<Zeile>& zeilen, const QList<QPair<QString, QString>>& kuerzel);

// The numbers of the selected berth objects (objects on "TUER" and "Liegeplatz_PR" carry other
// numbers and are left out), in the order of the drawing's objects.
QList<double> AusgewaehlteNummern(const map::Zeichnung& z);

}  // namespace tenants
