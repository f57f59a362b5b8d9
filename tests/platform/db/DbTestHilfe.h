// A small database for the layer's tests: a berth-like table with an index on a number, a
// unique index and a text index, tables whose names carry umlauts and hyphens, a table
// without counter, and saved queries (updatable, read-only, with a date parameter).
#pragma once

#include "platform/db/Database.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace db {
inline void PrintTo(const Value& v, std::ostream* os) { *os << v.debugText().toStdString(); }
}  // namespace db

namespace testdb {

using db::Spalte;

inline db::Schema TestSchema(int version = 1) {
  db::Schema s(QStringLiteral("test"), version);
  s.tabelle(QStringLiteral("Platz"),
            {Spalte::Counter(QStringLiteral("ID")), Spalte::Double(QStringLiteral("RNummer")),
             Spalte::Text(QStringLiteral("PlatzNr"), 20), Spalte::Text(QStringLiteral("Name"), 50),
             Spalte::YesNo(QStringLiteral("Bezahlt")), Spalte::Date(QStringLiteral("Einbuch")),
             Spalte::DateTime(QStringLiteral("Termin")), Spalte::Long(QStringLiteral("BereichID")),
             Spalte::Text(QStringLiteral("Flag"), 10), Spalte::Memo(QStringLiteral("Bemerkung")),
             Spalte::Integer(QStringLiteral("Klein"))},
            {db::Index{QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true},
             db::Index{QStringLiteral("RNummer"), {QStringLiteral("RNummer")}, true},
             db::Index{QStringLiteral("Name"), {QStringLiteral("Name")}, false},
             db::Index{QStringLiteral("BereichName"), {QStringLiteral("BereichID"), QStringLiteral("Name")}, false}})
      .tabelle(QStringLiteral("WL-Auswärtige"),
               {Spalte::Counter(QStringLiteral("ID")), Spalte::Text(QStringLiteral("Name")), Spalte::YesNo(QStringLiteral("Achtung"))})
      .tabelle(QStringLiteral("SchlüsselZylinder"), {Spalte::Long(QStringLiteral("ID_Gruppe")), Spalte::Long(QStringLiteral("ID_Zylinder")),
                                                     Spalte::Counter(QStringLiteral("ID"))})
      .tabelle(QStringLiteral("Katalog"), {Spalte::Text(QStringLiteral("Bezeichnung"))})
      .abfrage(QStringLiteral("AbfPlatzNachName"),
               QStringLiteral("SELECT PlatzNr, Name, RNummer, ID FROM Platz WHERE Name LIKE ?1 || '%' ORDER BY Name, ID"),
               QStringLiteral("Platz"))
      .abfrage(QStringLiteral("AbfNamenZaehlen"),
               QStringLiteral("SELECT Name, count(*) AS Anzahl FROM Platz GROUP BY Name ORDER BY Name"))
      .abfrage(QStringLiteral("AbfFaellig"),
               QStringLiteral("SELECT ID, Name, Termin FROM Platz WHERE Termin < vm_zeit(?1) ORDER BY Termin"),
               QStringLiteral("Platz"))
      .abfrage(QStringLiteral("AbfZwischen"),
               QStringLiteral("SELECT ID, Einbuch FROM Platz WHERE Einbuch >= vm_datum(?1) AND Einbuch <= vm_datum(?2) ORDER BY Einbuch"))
      .abfrage(QStringLiteral("AbfZylinder"),
               QStringLiteral("SELECT ID_Zylinder, ID_Gruppe, ID FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ?1 ORDER BY ID"),
               QStringLiteral("SchlüsselZylinder"));
  return s;
}

// The values of one column over a walk from the first row, as texts ("<Null>" for Null).
// The walk leaves the cursor at its end (the handle refers to the caller's cursor).
inline QStringList werte(db::Recordset rs, int ordinal) {
  QStringList w;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) w << (rs(ordinal).isNull() ? QStringLiteral("<Null>") : rs(ordinal).toString());
  return w;
}

// A temporary directory with one database made from TestSchema().
class TestDb {
 public:
  TestDb() : pfad(dir.filePath(QStringLiteral("test.mdb"))), db(db::Database::Open(pfad, TestSchema())) {}
  ~TestDb() {
    if (db.isOpen()) db.Close();
  }
  QString datei(const QString& name) const { return dir.filePath(name); }

  // Adds a row to Platz: RNummer, PlatzNr, Name; returns its ID.
  qint64 platz(double rnummer, const QString& platzNr, const db::Value& name, qint64 bereich = 1) {
    db::Recordset rs = db.OpenRecordset(QStringLiteral("Platz"));
    rs.AddNew();
    rs.setValue(1, rnummer);
    rs.setValue(2, platzNr);
    rs.setValue(3, name);
    rs.setValue(7, bereich);
    rs.Update();
    return rs.LastModifiedId();
  }

  QTemporaryDir dir;
  QString pfad;
  db::Database db;
};

}  // namespace testdb
