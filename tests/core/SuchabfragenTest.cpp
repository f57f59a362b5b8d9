// Every search window's query finds texts with umlauts whatever case the user types: the berth
// list's searches, the tenant searches of the berth data sheet and of the former tenants, the
// guest search, the person and key lists, the crane customers. Each saved query runs as its
// window runs it, with the typed text in every parameter.
#include "core/schema/ArchivSchema.h"
#include "core/schema/MarinaSchema.h"
#include "guests/schema/GaesteSchema.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(Suchabfragen, FindenUmlauteInJederSchreibweise) {
  QTemporaryDir dir;
  const db::Database marina = db::Database::Open(dir.filePath(T("marina.mdb")), core::MarinaSchema());
  const db::Database archiv = db::Database::Open(dir.filePath(T("freistellung.mdb")), core::FreistellungSchema());
  const db::Database gaeste = db::Database::Open(dir.filePath(T("gaeste.mdb")), guests::GaesteSchema());
  // a row with umlauts of each kind, and one beside it that the searches below must not find
  marina.Execute(T("INSERT INTO Liegeplatz (RNummer, PlatzNr, Steg, Zone, Schiffsart, Bootsname, Kennzeichen, Ad1Name) "
                   "VALUES (100001, 'ZÜ 1', 'Überlingen', 'SÜD', 'Jolle Ä', 'Möwe', 'ZÜ 123', 'Müller'), "
                   "(100002, 'ZU 2', 'Uferweg', 'Sud', 'Jolle', 'Moewe', 'ZU 9', 'Muller')"));
  marina.Execute(T("INSERT INTO Person (naMe, Vorname) VALUES ('Ärni', 'Eva'), ('Arni', 'Udo')"));
  marina.Execute(T("INSERT INTO KeyGruppe (Bezeichnung) VALUES ('Tür Süd'), ('Tor')"));
  marina.Execute(T("INSERT INTO Zylinder (Bezeichnung) VALUES ('Außentür'), ('Aussentor')"));
  archiv.Execute(T("INSERT INTO Mieter (Name, Kennzeichen) VALUES ('Müller', 'ZÜ 1'), ('Muller', 'ZU 1')"));
  gaeste.Execute(T("INSERT INTO gaeste (Nachname, Kennzeichen) VALUES ('Müller', 'ZÜ 1'), ('Muller', 'ZU 1')"));
  gaeste.Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES ('Müller', 'ZÜ 1'), ('Muller', 'ZU 1')"));

  struct Fall {
    const char* suche;
    const db::Database& datei;
    const char* abfrage;
    const char* eingabe;
    int spalte;  // the column that shows the hit
    const char* treffer;
  };
  const Fall faelle[] = {
      {"Liegeplatzliste: Platznummer", marina, "AbfRAUMsuche", "zü", 0, "ZÜ 1"},
      {"Liegeplatzliste: Hafen", marina, "AbfRAUMsuche2", "üBER", 0, "ZÜ 1"},
      {"Liegeplatzliste: Bootsname", marina, "Abfplatzsuchebootsname", "MÖ", 4, "Möwe"},
      {"Liegeplatzliste und Datenblatt: Pächter", marina, "Abfplatzsuchepächter", "MÜL", 4, "Müller"},
      {"Liegeplatzliste: Zone", marina, "ABFZone", "süd", 0, "ZÜ 1"},
      {"Liegeplatzliste: Schiffsart", marina, "Abfbootstype", "jolle ä", 0, "ZÜ 1"},
      {"Liegeplatzliste: Kennzeichen", marina, "AbfVnummer", "zü", 5, "ZÜ 123"},
      {"frühere Mieter: Name", archiv, "ABFName", "MÜL", 4, "Müller"},
      {"frühere Mieter: Kennzeichen", archiv, "ABFKennz", "zü", 12, "ZÜ 1"},
      {"Gastsuche: Name", gaeste, "Namenssuche", "MÜL", 1, "Müller"},
      {"Gastsuche: Kennzeichen", gaeste, "Kennzeichensuche", "zü", 10, "ZÜ 1"},
      {"Personen", marina, "AbfPersNachName", "ä", 0, "Ärni"},
      {"Schlüsselgruppen", marina, "Abfsortkeybez", "TÜR", 1, "Tür Süd"},
      {"Zylinder", marina, "Abfzylsuche2", "AUßEN", 1, "Außentür"},
      {"Krankunden: Name", gaeste, "Namenssuche2", "mü", 0, "Müller"},
      {"Krankunden: Bootsnummer", gaeste, "Bootsnummer", "zü", 1, "ZÜ 1"},
      {"Krankunden aus den Liegeplätzen", marina, "AbfKranName", "MÜL", 0, "Müller"},
  };
  for (const Fall& f : faelle) {
    db::QueryDef q = f.datei.QueryDefs(T(f.abfrage));
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, T(f.eingabe));
    QStringList gefunden;
    for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
      gefunden << rs(f.spalte).toString();
    EXPECT_EQ(gefunden, QStringList{T(f.treffer)}) << f.suche << ": \"" << f.eingabe << '"';
  }
}
