// The Melvo tariff: a rent per square metre of water area times a class factor for chain
// ("2.00 K", "2.25 K", "2.50 K") and pile ("P") berths, a price per centimetre of boat width
// for dry berths ("T"), the tenant category's factor (2 for "Einkäufer" and "Auswärtiger",
// 1.5 for "Eignergemeinschaft AE", 1 for "Einheimischer", "Eignergemeinschaft EE" and
// "Gewerbler"), an operating flat rate and the VAT. Categories and classes compare exactly,
// but for the residents, whom both forms "Einheimischer" and "Einheimische" name.
//
// Two forms of it: the calculator of one berth (its boxes) and the yearly list of all berths.
#pragma once

#include "fees/model/Listenpruefung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace fees {

// The six tariff categories in their order.
const QStringList& Kategorien();
// The category's factor ("Einheimische" is a resident too); nullopt for any other text.
std::optional<double> Kategoriefaktor(const QString& kategorie);

// --- the calculator -----------------------------------------------------------------------

// The calculator's boxes by control name ("Text1" .. "Text47", "Label32").
using Boxen = QHash<QString, QString>;

// The label of each box a rule reads, for the messages.
QString Boxbeschriftung(const QString& box);

struct RechnerErgebnis {
  QStringList meldungen;        // shown in order; the boxes are as the run left them
  std::optional<int> band;      // pile berths: 0, 1, 2 for Text24, Text39, Text40 (light red)
};

// "Berechne": the checks ("fehlende Angaben!"), the rule of the class in Text18, the rounding
// of Text29 and Text27 and the VAT in Text28. A box a rule needs that is no number gives a
// message naming its label and changes no box; a category without tariff gives the rule's
// outputs and then "Für die Kategorie "<text>" gibt es keinen Tarif.".
RechnerErgebnis Berechne(Boxen& b);

inline const QString kFehlendeAngaben = QStringLiteral("fehlende Angaben!");
inline const QString kKeinErgebnis = QStringLiteral("kein Ergebnis Berechnet!");

// "Einheimisch", "Auswärtig" or "k.A." for a tenant's town.
QString Ortsangabe(const QString& ort);

// --- the yearly list ----------------------------------------------------------------------

constexpr int kMelvoSpalten = 29;
QStringList MelvoKopf();

namespace melvo {
constexpr int Kategorie = 1, BootsBreite = 12, PlatzNr = 17, PlatzBreite = 18, PlatzLaenge = 19, Flaeche = 20,
              Miete = 21, BKP = 22, MwSt = 23, Total = 24, TKennz = 25, Berechnung = 27, BootsLaenge = 28;
}

struct MelvoZeile {
  int64_t id = 0;          // Liegeplatz.ID of the berth the row stands for
  QStringList zellen;      // 29 cells
  QList<int> rot;          // columns marked red ("Fehlende Angaben")
};

// One row per berth record in the order of its key, columns 1-19, 25, 26, 28 filled, through
// a query of its own (the shared berth cursor stays where it is); column 0 the running number.
// With `stand`, the record of the berths' columns the list was read from (with RNummer, to
// name a berth without a number), from the same read.
std::vector<MelvoZeile> MelvoZeilenLesen(const db::Database& marina, core::Listenstand* stand = nullptr);

// The rates of the yearly list: the 19 items of melvo2.ini.
struct MelvoSaetze {
  QStringList items;
};

// `Berechnung` (ganzzahlig = false) and "Rechne" (true) over the rows. Messages name a rate
// or cell that a rule needs and that is no number; such a row stays unpriced.
QStringList Berechnung(std::vector<MelvoZeile>& zeilen, const MelvoSaetze& s, bool ganzzahlig = false);

// The filter step: the rows of the snapshot whose column equals the value (or begins with
// it), renumbered from 1.
std::vector<MelvoZeile> Filtern(const std::vector<MelvoZeile>& snapshot, int spalte, const QString& wert,
                                bool praefix);
// The class code of an item of the class list ("Pfahlplatz" -> "P").
QString Klassencode(const QString& eintrag);

// The check of the hidden button "Command7": "<a> <b> = <a times b>" for the two cell texts
// (the berth number and the berth width of a row); a text that is no number gives
// "keine Zahl" in place of the product.
QString Produktprobe(const QString& a, const QString& b);

// The column titles "starter2" gives the spare grid, as (column, title) in the order set.
std::vector<std::pair<int, QString>> Zweitgitterkopf();

// Stores the rents and refills BKP.mdb in one transaction: each row with a rent writes
// Liegeplatz.Netto of its berth (by key), and the table BKP gets one row per row, in order.
// Inside it first the berths are read again: when one of them is gone or no longer as
// `gelesen` (the record of the list's read) holds it, nothing is written and `geaendert`
// names them. Nothing is written either on an error.
Listenschreibung MelvoSpeichern(const db::Database& marina, const QString& datenverzeichnis,
                                const std::vector<MelvoZeile>& zeilen, const core::Listenstand& gelesen);
inline const QString kSpeicherFrage = QStringLiteral(
    "Sollen die berechneten Mieten in die Liegeplätze (Netto-Miete) und in BKP.mdb übernommen werden?");

}  // namespace fees
