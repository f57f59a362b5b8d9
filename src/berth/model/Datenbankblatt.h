// The database berth sheet "Liegeplatz - Datenblatt aus Datenbank": its binding table (the
// rows of the one binding mechanism of Datenblatt.h), the pick lists, the order in which it
// pages through the berth table, the berth kind and the values of its printed data sheet.
//
// Both writes of the sheet ("OK" and the save before each paging step) write the same 44
// columns. Two bindings are written only when their control was changed since the fill:
// `Text17` into column 20 (it shows column 47, and column 20 keeps its own value otherwise),
// and column 49 from `Combo15` (the user's category) or `Text22` (the fee calculation's
// tariff number), whichever changed last.
#pragma once

#include "berth/model/Datenblatt.h"
#include "berth/model/Datenblattdruck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace berth {

// The two writes of the sheet, as Schreibsatz bits: "OK" and boxrefresh.
inline constexpr unsigned kDatenbankOK = kSpeichern;
inline constexpr unsigned kDatenbankBlaettern = kRueckschreiben;

// The binding table, in the order of the fill.
std::span<const Bindung> Datenbankblattbindungen();
// The columns a write of the sheet writes (each column once).
QList<int> DatenbankblattSpalten(unsigned satz);

// Column 45: "1" (as the master data stores it) and "-1" are a dry berth.
bool IstTrockenplatz(const QString& platzArt);
QString Platzartbeschriftung(const QString& platzArt);  // "Trocken- Liegeplatz" / "Wasser- Liegeplatz"

// The pick lists (with BreitenListe, TiefgangListe and Stromarten of Liegeplatzsuche.h).
QStringList Bootslaengen();    // "2,00" .. "10,00"
QStringList Gewichte();        // "1" .. "40"
QStringList Motorleistungen(); // "1PS" .. "5PS", "10PS" .. "200PS"
QStringList Schiffsarten(bool beimLaden);  // at load "SY" ..., after a move "Segelboot" ...
QStringList Anreden();
QStringList Betankungen();
QStringList Kategorien();
// Column 0 of every row of a one-column catalogue table (Bootstypen, RAUMBezeichnung) in
// table order; Null rows are skipped.
QStringList Katalogeintraege(const db::Database& marina, const QString& tabelle);

// The keys of every berth row in the order of the index `index` (as rsLiegeplatz has it when
// the sheet opens: "RNummer", "PrimaryKey", or none for the table's own order).
QList<int64_t> Blaetterfolge(const db::Database& marina, const QString& index);

// The position texts of Text10.
QString PositionText(qint64 zaehler, qint64 anzahl);                 // "2 von 57 Datensätzen"
QString PositionZurueckText(int64_t idVorher, qint64 anzahl);        // "Pos. 3 von 57 Datensätzen"

// The values of the 33 placeholders from what the sheet shows (texts and ticks by control
// name, Text1/Text2 the plan's short code and name), in their order.
Platzhalterwerte DatenbankblattDruckwerte(const Blattwerte& w, const QDate& heute);

}  // namespace berth
