#include "guests/schema/GaesteSchema.h"

#include <QStringList>

namespace guests {

namespace {

using db::Spalte;

QString T(const char* text) { return QString::fromUtf8(text); }

QList<Spalte> GastSpalten() {
  QList<Spalte> s{Spalte::Counter(T("Beleg"))};
  for (const char* name : {"Vorname", "Nachname", "Adresse", "Plz", "Ort", "Nation", "Telefon", "EMail", "Bootsname",
                           "Bootstype", "Kennzeichen", "Personen", "Nächte", "TürCode", "KFZKennzeichen", "Hafen",
                           "PlatzNr", "GebuehrCHF"})
    s << Spalte::Text(T(name));
  s << Spalte::Date(T("Anreise")) << Spalte::Date(T("Abreise")) << Spalte::Date(T("Ausgestellt"))
    << Spalte::Text(T("TarifCHF")) << Spalte::Text(T("TarifEUR")) << Spalte::Double(T("GebuehrEUR"))
    << Spalte::YesNo(T("Abgereist")) << Spalte::Text(T("PlatzID")) << Spalte::Text(T("Uebertragen"));
  return s;
}

QList<Spalte> VerrechnungSpalten() {
  QList<Spalte> s{Spalte::Counter(T("BelegNr")), Spalte::Text(T("Name")), Spalte::Text(T("Bootsnummer")),
                  Spalte::Text(T("Werft"))};
  for (const char* gruppe : {"Artikel", "CHGPreis", "Menge", "EUGPreis", "CHTPreis", "EUTPreis"})
    for (int k = 1; k <= 5; ++k) s << Spalte::Text(T(gruppe) + QString::number(k));
  s << Spalte::Text(T("CHGesPreis")) << Spalte::Text(T("EUGesPreis")) << Spalte::Date(T("Datum"))
    << Spalte::DateTime(T("Zeit")) << Spalte::Text(T("Uebertragen"));
  return s;
}

// The twelve columns of the returning-guest searches, in the order the result grids take them.
const char* const kSuchspalten =
    "Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, Bootsname, Bootstype, Kennzeichen, KFZKennzeichen";

// Rows whose `spalte` begins with the parameter, letter case ignored (the column's NOCASE
// collation serves the range, so the index is used); the empty text finds nothing.
QString Suche(const char* spalte) {
  return T("SELECT %1, Beleg FROM gaeste WHERE ?1 <> '' AND %2 >= ?1 AND %2 < ?1 || char(1114111) "
           "ORDER BY Beleg DESC")
      .arg(T(kSuchspalten), T(spalte));
}

// The key issue list: positions 0-13 are the receipt's columns 1-14, 14 the arrival.
QString Schluesselabfrage(const char* bedingung) {
  return T("SELECT Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, Bootsname, Bootstype, Kennzeichen, "
           "Personen, \"Nächte\", \"TürCode\", Anreise FROM gaeste WHERE %1 ORDER BY Anreise, Beleg")
      .arg(T(bedingung));
}

// The crane customers whose `spalte` begins with ?1 (any case; "%" and "_" typed stay plain
// text), each pair of name and boat number once: 0 name, 1 boat number, sorted by `spalte`.
QString Kundensuche(const char* spalte, const char* danach) {
  return T("SELECT DISTINCT Name, Bootsnummer FROM Verrechnung WHERE %1 LIKE "
           "replace(replace(replace(IFNULL(?1, ''), '!', '!!'), '%', '!%'), '_', '!_') || '%' ESCAPE '!' "
           "ORDER BY %1, %2")
      .arg(T(spalte), T(danach));
}

// Article, unit price, quantity and amount of the crane lines `von` to `bis` in one
// currency ("CH" or "EU"), in that order per line.
QString Kranzeilen(int von, int bis, const char* waehrung) {
  QStringList s;
  for (int k = von; k <= bis; ++k)
    s << T("Artikel%1, %2GPreis%1, Menge%1, %2TPreis%1").arg(k).arg(T(waehrung));
  return s.join(T(", "));
}

}  // namespace

db::Schema GaesteSchema() {
  // Version 2: the crane queries (statement, overview, customer searches).
  db::Schema s(T("gaeste"), 2, "2af36d78877c34d1");
  s.tabelle(T("gaeste"), GastSpalten(),
            {db::Index{T("PrimaryKey"), {T("Beleg")}, true}, db::Index{T("Nachname"), {T("Nachname")}},
             db::Index{T("Kennzeichen"), {T("Kennzeichen")}}, db::Index{T("PlatzID"), {T("PlatzID")}},
             db::Index{T("Abreise"), {T("Abgereist"), T("Abreise")}}});
  s.tabelle(T("Schlüsselnr"), {Spalte::Counter(T("ID")), Spalte::Text(T("SchlüsselNr")), Spalte::Text(T("Bezeichnung"))},
            {db::Index{T("PrimaryKey"), {T("ID")}, true}});
  s.tabelle(T("Währung"), {Spalte::Counter(T("ID")), Spalte::Text(T("Währung")), Spalte::Text(T("Tagessatz"))},
            {db::Index{T("PrimaryKey"), {T("ID")}, true}});
  s.tabelle(T("Verrechnung"), VerrechnungSpalten(), {db::Index{T("PrimaryKey"), {T("BelegNr")}, true}});
  // one row: the highest receipt number handed out so far (see Belegnummern.h)
  s.tabelle(T("Belegzaehler"), {Spalte::Long(T("Zaehler"))});
  // a new receipt has not departed
  s.zusatz(T("CREATE TRIGGER IF NOT EXISTS gaeste_abgereist AFTER INSERT ON gaeste WHEN NEW.Abgereist IS NULL "
             "BEGIN UPDATE gaeste SET Abgereist = 0 WHERE Beleg = NEW.Beleg; END"));
  s.abfrage(T("Namenssuche"), Suche("Nachname"), T("gaeste"));
  s.abfrage(T("Kennzeichensuche"), Suche("Kennzeichen"), T("gaeste"));
  s.abfrage(T("bisdato"), Schluesselabfrage("\"TürCode\" = ?2 AND Anreise <= vm_datum(?1)"));
  s.abfrage(T("abdato"), Schluesselabfrage("\"TürCode\" = ?2 AND Anreise >= vm_datum(?1)"));
  s.abfrage(T("zeitfrage"),
            Schluesselabfrage("\"TürCode\" = ?2 AND Anreise >= vm_datum(?1) AND Anreise <= vm_datum(?3)"));
  s.abfrage(T("Monatsauswertung"),
            T("SELECT Beleg, Hafen, PlatzNr, Kennzeichen, Personen, \"TürCode\", Anreise, Abreise, \"Nächte\", "
              "GebuehrCHF, GebuehrEUR FROM gaeste WHERE Ausgestellt = vm_datum(?1) ORDER BY Beleg"));
  // The crane bookings of one day (?1, a date or a text such as "7.3.2007") for the monthly
  // statement: 0 date, 1 name, 2 boat number, 3-14 lines 1-3 in CHF, 15 the customer billed,
  // 16-23 lines 4 and 5 in CHF.
  s.abfrage(T("Kranmonat"), T("SELECT Datum, Name, Bootsnummer, %1, Werft, %2 FROM Verrechnung "
                              "WHERE Datum = vm_datum(?1) ORDER BY Zeit, BelegNr")
                                .arg(Kranzeilen(1, 3, "CH"), Kranzeilen(4, 5, "CH")));
  // Every crane booking for the notes' overview, in EUR: 0 time, 1 name, 2 boat number, 3-14
  // lines 1-3, 15 the receipt number, 16 the customer billed, 17-24 lines 4 and 5.
  s.abfrage(T("Kranuebersicht"), T("SELECT Zeit, Name, Bootsnummer, %1, BelegNr, Werft, %2 FROM Verrechnung "
                                   "ORDER BY Zeit, BelegNr")
                                     .arg(Kranzeilen(1, 3, "EU"), Kranzeilen(4, 5, "EU")));
  s.abfrage(T("Namenssuche2"), Kundensuche("Name", "Bootsnummer"));
  s.abfrage(T("Bootsnummer"), Kundensuche("Bootsnummer", "Name"));
  return s;
}

db::Schema GaesteTSchema() {
  // Version 2: the boat-number search of the crane mask.
  db::Schema s(T("gaesteT"), 2, "9611cd00b0a5d7fc");
  s.tabelle(T("Gaeste"), GastSpalten(), {db::Index{T("PrimaryKey"), {T("Beleg")}, true}});
  s.tabelle(T("Verrechnung"), VerrechnungSpalten(), {db::Index{T("PrimaryKey"), {T("BelegNr")}, true}});
  s.abfrage(T("Bootsnummer"), Kundensuche("Bootsnummer", "Name"));
  return s;
}

void GaesteSchemataAnmelden() {
  db::SchemaAnmelden(T("gaeste.mdb"), GaesteSchema());
  db::SchemaAnmelden(T("gaesteT.mdb"), GaesteTSchema());
}

}  // namespace guests
