// vrsg.mdb: the invoice journal.
//
// Table "Journal", 62 columns: 0 NR, the counter the database gives a new row (never reused,
// never written by the program); 1 to 61 text. Position k (1..10) of an entry occupies the
// columns 18 + 4(k - 1) (account number), 19 + 4(k - 1) (quantity), 20 + 4(k - 1) (unit
// price) and 21 + 4(k - 1) (amount). 58 the day of entry, replaced by the day of the export;
// 59 "JA" once exported, Null while open; 60 a berth key kept by the yearly posting (read by
// nobody); 61 the remark. Indexes on the export mark (59) and on the name (3).
//
// Table "Buchungsquelle": one row per posted source (the source key a poster names, e.g. a
// waiting-list row and year), with the NR of the entry it produced. A source already listed
// is never posted again; deleting the entry frees its key.
//
// Table "Exportvormerkung": one row per accounting export file whose entries are marked but
// which does not stand under its name yet: "Datei" the file's path, "Entwurf" the path of the
// complete file under its draft name in the same folder (see journal/model/Exportuebergabe.h).
// Empty but for the moments between an export's commit and its rename, or after a crash there.
//
// Created complete when missing.
#pragma once

#include "platform/db/Schema.h"

#include <QStringList>

namespace journal {

db::Schema VrsgSchema();
// Registers the schema for vrsg.mdb (db::SchemaAnmelden).
void VrsgSchemaAnmelden();
// The names of the 62 columns of "Journal", by ordinal.
const QStringList& JournalSpaltennamen();

// Column ordinals of "Journal".
namespace jsp {
constexpr int NR = 0;
constexpr int Name = 3;
constexpr int Adresse = 4;
constexpr int PLZ = 5;
constexpr int Ort = 6;
constexpr int Nation = 7;
constexpr int Hafen = 8;
constexpr int PlatzNr = 9;
constexpr int PLaenge = 10;
constexpr int PBreite = 11;
constexpr int PFlaeche = 12;
constexpr int GebJahr = 13;
constexpr int StornoDatum = 14;
constexpr int Status = 15;
constexpr int Res4 = 16;
constexpr int Res5 = 17;
constexpr int ErstePosition = 18;
// first column of position k (1..10): account; +1 quantity, +2 unit price, +3 amount
constexpr int Position(int k) { return ErstePosition + 4 * (k - 1); }
constexpr int Konto(int k) { return Position(k); }
constexpr int Menge(int k) { return Position(k) + 1; }
constexpr int Einzelpreis(int k) { return Position(k) + 2; }
constexpr int Betrag(int k) { return Position(k) + 3; }
constexpr int UebergabeDatum = 58;
constexpr int VRSGExport = 59;
constexpr int PlatzSchluessel = 60;
constexpr int Bemerkung = 61;
}  // namespace jsp

}  // namespace journal
