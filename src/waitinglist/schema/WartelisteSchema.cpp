// The waiting-list databases, declared once.
//
// Choices where the lists leave a detail open:
//  - The views WLE, WLA, WLEI, WLAUS (on WLAK), UMPE, UMPA and UMPEI return every column of
//    their table in the table's order, all rows (the lists themselves skip the assigned
//    ones), in the order of registration: by the registration date (a text "dd.mm.yyyy",
//    read as a date), rows without a readable date last, then by row key. Their rows are
//    updatable, tied to the table.
//  - Dates written by the assignment and the relocation move (column 19) are date columns;
//    the registration date (column 2) stays the text that was typed.
#include "waitinglist/schema/WartelisteSchema.h"

namespace waitinglist {

namespace {

using db::Spalte;

QString T(const char* s) { return QString::fromUtf8(s); }

// The applicant record, columns 0 to 20.
QList<Spalte> anmeldungSpalten() {
  return {Spalte::Counter(T("ID")),         Spalte::Text(T("Anrede"), 50),     Spalte::Text(T("Eingang"), 20),
          Spalte::Text(T("Vorname")),       Spalte::Text(T("Name")),           Spalte::Text(T("Adresse")),
          Spalte::Text(T("PLZ"), 20),       Spalte::Text(T("Ort")),            Spalte::Text(T("Land")),
          Spalte::Text(T("Mobil")),         Spalte::Text(T("TelefonG")),       Spalte::Text(T("TelefonP")),
          Spalte::Text(T("BootsBreite")),   Spalte::Text(T("BootsLänge")),     Spalte::Text(T("Bootstyp")),
          Spalte::Text(T("Tiefgang")),      Spalte::Text(T("EMail")),          Spalte::Memo(T("Bemerkung")),
          Spalte::Text(T("ZugewiesenPlatzNr")), Spalte::Date(T("ZugewiesenAm")), Spalte::YesNo(T("Achtung"))};
}

// A relocation entry, columns 0 to 20; list 1 adds the country as column 21 and keeps the
// e-mail and the draught in columns 11 and 15, lists 2 and 3 the check note and the wish.
QList<Spalte> umplatzierungSpalten(bool liste1) {
  QList<Spalte> s{Spalte::Counter(T("ID")),   Spalte::Text(T("Anrede"), 50), Spalte::Text(T("Eingang"), 20),
                  Spalte::Text(T("Vorname")), Spalte::Text(T("Name")),       Spalte::Text(T("Adresse")),
                  Spalte::Text(T("PLZ"), 20), Spalte::Text(T("Ort")),        Spalte::Text(T("TelefonP")),
                  Spalte::Text(T("Mobil")),   Spalte::Text(T("TelefonG")),   Spalte::Text(liste1 ? T("EMail") : T("Geprüft")),
                  Spalte::Text(T("BootsBreite")), Spalte::Text(T("BootsLänge")), Spalte::Text(T("Bootstyp")),
                  Spalte::Text(liste1 ? T("Tiefgang") : T("Platzwunsch")), Spalte::Text(T("StandortJetzt")),
                  Spalte::Memo(T("Bemerkung")), Spalte::Text(T("ZugewiesenPlatzNr")), Spalte::Date(T("ZugewiesenAm")),
                  Spalte::YesNo(T("Achtung"))};
  if (liste1) s << Spalte::Text(T("Land"));
  return s;
}

QString sicht(const char* tabelle) {
  return QStringLiteral("SELECT * FROM \"%1\" ORDER BY (vm_datum(Eingang) IS NULL), vm_datum(Eingang), ID").arg(T(tabelle));
}

}  // namespace

db::Schema WartelisteSchema() {
  db::Schema s(T("warteliste"), 1, "5379cbf75e068609");
  const QList<db::Index> schluessel{db::Index{T("PrimaryKey"), {T("ID")}, true}};
  for (const char* t : {"WL-Einheimische", "WL-Auswärtige", "WL-Einkauf", "WLAK"}) s.tabelle(T(t), anmeldungSpalten(), schluessel);
  s.tabelle(T("UMP-Einheimische"), umplatzierungSpalten(true), schluessel);
  s.tabelle(T("UMP-Auswärtige"), umplatzierungSpalten(false), schluessel);
  s.tabelle(T("UMP-Einkauf"), umplatzierungSpalten(false), schluessel);
  const struct {
    const char* sicht;
    const char* tabelle;
  } sichten[] = {{"WLE", "WL-Einheimische"}, {"WLA", "WL-Auswärtige"}, {"WLEI", "WL-Einkauf"}, {"WLAUS", "WLAK"},
                 {"UMPE", "UMP-Einheimische"}, {"UMPA", "UMP-Auswärtige"}, {"UMPEI", "UMP-Einkauf"}};
  for (const auto& v : sichten) s.abfrage(T(v.sicht), sicht(v.tabelle), T(v.tabelle));
  return s;
}

void WartelisteSchemaAnmelden() {
  const db::Schema s = WartelisteSchema();
  db::SchemaAnmelden(T("warteliste.mdb"), s);
  db::SchemaAnmelden(T("wartelisteT.mdb"), s);
}

}  // namespace waitinglist
