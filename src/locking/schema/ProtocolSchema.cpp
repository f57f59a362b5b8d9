// Protocol.mdb, declared once.
//
// Choices:
//  - The table gets a key column of its own (ordinal 8, after the eight columns the program
//    addresses), so the reminder and the return write exactly the row they read.
//  - The key id is a 64-bit number like every key of the program; a key id above 32767 is
//    logged like any other.
//  - Issue, return and due times are date-time columns stored sortably, so "Termin before
//    now" and the history periods compare correctly; the period bounds of the history are
//    taken as dates with time or as texts such as "1.1.2000" (vm_zeit).
//  - Reminder: the open issues that have a due time, earliest due time first.
//  - Retour: the open issues of the key, earliest issue first (one return closes one issue).
//  - AbfBisHeute ("jetzt"): the keys that are out now, issued at or after the lower bound.
//  - AbfNachDatum: every issue whose issue time lies within the two bounds (both included),
//    returned or not; both history queries by issue time.
//  - AbfHistorieBisHeute/AbfHistorieNachDatum: the same rows of given keys only (the key
//    ids as one JSON list such as "[3,4]"), so the history reads one key's rows through the
//    key index instead of the whole protocol.
//
// Version 2: the two history queries of given keys.
#include "locking/schema/ProtocolSchema.h"

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

db::Schema ProtocolSchema() {
  using db::Spalte;
  db::Schema s(T("Protocol"), 2, "61ad200602553a04");
  s.tabelle(T("Protocol"),
            {Spalte::Long(T("ID_Person")), Spalte::Text(T("Name"), 50), Spalte::Text(T("Vorname"), 50),
             Spalte::Long(T("ID_Schlüssel")), Spalte::DateTime(T("Ausgabe")), Spalte::DateTime(T("Rückgabe")),
             Spalte::DateTime(T("Termin")), Spalte::Memo(T("Bemerkung")), Spalte::Counter(T("ID"))},
            {db::Index{T("PrimaryKey"), {T("ID")}, true}, db::Index{T("Schluessel"), {T("ID_Schlüssel")}, false},
             db::Index{T("Ausgabe"), {T("Ausgabe")}, false}});
  // Reminder, no parameters, updatable: 0 ID_Person, 1 ID_Schlüssel, 2 Ausgabe, 3 Termin,
  // 4 Name, 5 Vorname, 6 Bemerkung, 7 the row key.
  s.abfrage(T("Reminder"),
            T("SELECT ID_Person, \"ID_Schlüssel\", Ausgabe, Termin, Name, Vorname, Bemerkung, ID FROM Protocol "
              "WHERE \"Rückgabe\" IS NULL AND Termin IS NOT NULL ORDER BY Termin, ID"),
            T("Protocol"));
  // Retour, ?1 key id, updatable: 0 ID_Schlüssel, 1 Rückgabe, 2 the row key.
  s.abfrage(T("Retour"),
            T("SELECT \"ID_Schlüssel\", \"Rückgabe\", ID FROM Protocol WHERE \"ID_Schlüssel\" = ?1 AND \"Rückgabe\" IS NULL "
              "ORDER BY Ausgabe, ID"),
            T("Protocol"));
  // AbfBisHeute (?1 lower bound) and AbfNachDatum (?1 lower, ?2 upper bound): 0 ID_Schlüssel,
  // 1 ID_Person, 2 Ausgabe, 3 Rückgabe, 4 Name, 5 Vorname, 6 the row key.
  s.abfrage(T("AbfBisHeute"),
            T("SELECT \"ID_Schlüssel\", ID_Person, Ausgabe, \"Rückgabe\", Name, Vorname, ID FROM Protocol "
              "WHERE \"Rückgabe\" IS NULL AND Ausgabe >= vm_zeit(?1) ORDER BY Ausgabe, ID"));
  s.abfrage(T("AbfNachDatum"),
            T("SELECT \"ID_Schlüssel\", ID_Person, Ausgabe, \"Rückgabe\", Name, Vorname, ID FROM Protocol "
              "WHERE Ausgabe >= vm_zeit(?1) AND Ausgabe <= vm_zeit(?2) ORDER BY Ausgabe, ID"));
  // AbfHistorieBisHeute (?1 lower bound, ?2 key ids) and AbfHistorieNachDatum (?1 lower,
  // ?2 upper bound, ?3 key ids): the columns of AbfBisHeute.
  const QString spalten = T("SELECT \"ID_Schlüssel\", ID_Person, Ausgabe, \"Rückgabe\", Name, Vorname, ID FROM Protocol ");
  s.abfrage(T("AbfHistorieBisHeute"),
            spalten + T("WHERE \"ID_Schlüssel\" IN (SELECT value FROM json_each(?2)) AND \"Rückgabe\" IS NULL "
                        "AND Ausgabe >= vm_zeit(?1) ORDER BY Ausgabe, ID"));
  s.abfrage(T("AbfHistorieNachDatum"),
            spalten + T("WHERE \"ID_Schlüssel\" IN (SELECT value FROM json_each(?3)) AND Ausgabe >= vm_zeit(?1) "
                        "AND Ausgabe <= vm_zeit(?2) ORDER BY Ausgabe, ID"));
  return s;
}

void ProtocolSchemaAnmelden() { db::SchemaAnmelden(T("Protocol.mdb"), ProtocolSchema()); }

}  // namespace locking
