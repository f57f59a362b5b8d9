// gaeste.mdb: the guest receipts ("gaeste", one row per printed rental receipt), the guest key
// catalogue "Schlüsselnr", the currencies "Währung", the crane bookings "Verrechnung", the
// receipt-number counter "Belegzaehler" and the saved queries of the guest windows.
// gaesteT.mdb: the lookup copy that "DB Optimieren" folds from gaeste.mdb ("Gaeste",
// "Verrechnung", same column layout).
#pragma once

#include "platform/db/Schema.h"

namespace guests {

db::Schema GaesteSchema();
db::Schema GaesteTSchema();
// Registers both schemas for their file names (db::SchemaAnmelden).
void GaesteSchemataAnmelden();

// Column ordinals of a guest receipt (its column count: spalten::gaeste::gaeste::Spaltenanzahl).
namespace gast {
constexpr int Beleg = 0;
constexpr int Vorname = 1;
constexpr int Nachname = 2;
constexpr int Adresse = 3;
constexpr int Plz = 4;
constexpr int Ort = 5;
constexpr int Nation = 6;
constexpr int Telefon = 7;
constexpr int EMail = 8;
constexpr int Bootsname = 9;
constexpr int Bootstype = 10;
constexpr int Kennzeichen = 11;
constexpr int Personen = 12;
constexpr int Naechte = 13;
constexpr int TuerCode = 14;
constexpr int KFZKennzeichen = 15;
constexpr int Hafen = 16;
constexpr int PlatzNr = 17;
constexpr int GebuehrCHF = 18;
constexpr int Anreise = 19;
constexpr int Abreise = 20;
constexpr int Ausgestellt = 21;
constexpr int TarifCHF = 22;
constexpr int TarifEUR = 23;
constexpr int GebuehrEUR = 24;
constexpr int Abgereist = 25;
constexpr int PlatzID = 26;
constexpr int Uebertragen = 27;
}  // namespace gast

}  // namespace guests
