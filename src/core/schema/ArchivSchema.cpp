// Choices where the callers leave a detail open:
//  - Mieter: columns 1 to 14 are texts as the archive receives them (column 13 holds the
//    exemption's first day, kept under the name the look-up list heads "SegelNr."),
//    ArchiviertAm a date.
//  - ABFName finds the archived tenants whose surname begins with the text, ABFKennz those
//    whose plate holds the text anywhere; letter case ignored, the empty text finds all. The
//    caller binds the typed text once (?1). Columns 0 to 13 in Mieter's order; rows by surname
//    (plate), then key.
//  - Pachthistorie: column 159 has no use and stays Null; 160 the reason (text), 161 the day
//    of the booking out (date); an index on the berth number (column 3) serves the history of
//    a berth.
#include "core/schema/ArchivSchema.h"

#include "core/schema/MarinaSchema.h"

namespace core {

namespace {

using db::Spalte;

QString T(const char* s) { return QString::fromUtf8(s); }

const char* const kMieterSpalten =
    "SELECT ID, PlatzNr, Anrede, Vorname, Name, Adresse, Plz, Ort, Land, GebDatum, Telefon, Mail, Kennzeichen, "
    "SegelNr FROM Mieter";

}  // namespace

db::Schema FreistellungSchema() {
  db::Schema s(T("freistellung"), 2, "4611bb8c7e6b16ff");  // 2: the searches use the case-free LIKE
  QList<Spalte> spalten{Spalte::Counter(T("ID"))};
  for (const char* n : {"PlatzNr", "Anrede", "Vorname", "Name", "Adresse", "Plz", "Ort", "Land", "GebDatum", "Telefon",
                        "Mail", "Kennzeichen", "SegelNr", "FreistellungBis"})
    spalten << Spalte::Text(T(n));
  spalten << Spalte::Date(T("ArchiviertAm"));
  s.tabelle(T("Mieter"), spalten, {db::Index{T("PrimaryKey"), {T("ID")}, true}});
  s.abfrage(T("ABFName"),
            T(kMieterSpalten) + T(" WHERE IFNULL(?1, '') = '' OR ") + SuchtextBedingung(T("IFNULL(Name, '')")) +
                T(" ORDER BY Name COLLATE NOCASE, ID"),
            T("Mieter"));
  s.abfrage(T("ABFKennz"),
            T(kMieterSpalten) + T(" WHERE IFNULL(?1, '') = '' OR ") + SuchtextBedingung(T("IFNULL(Kennzeichen, '')"), true) +
                T(" ORDER BY Kennzeichen COLLATE NOCASE, ID"),
            T("Mieter"));
  return s;
}

db::Schema PlatzHistorieSchema() {
  db::Schema s(T("PlatzHistorie"), 1, "342d356ba3a77893");
  QList<Spalte> spalten = LiegeplatzSpalten();
  spalten << Spalte::Text(T("Res159")) << Spalte::Text(T("Ausbuchungsgrund")) << Spalte::Date(T("AusgebuchtAm"));
  s.tabelle(T("Pachthistorie"), spalten,
            {db::Index{T("PrimaryKey"), {T("ID")}, true}, db::Index{T("PlatzNr"), {T("PlatzNr")}, false}});
  return s;
}

void ArchivSchemataAnmelden() {
  db::SchemaAnmelden(T("freistellung.mdb"), FreistellungSchema());
  db::SchemaAnmelden(T("PlatzHistorie.mdb"), PlatzHistorieSchema());
}

}  // namespace core
