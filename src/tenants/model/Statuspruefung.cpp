/*
 * Reads the berths that hold a value in one date column and splits them into those dated before
 * the given day and those whose value cannot be read as a date.
 */
#include "tenants/model/Statuspruefung.h"

#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tenants {

Faelligkeiten FaelligePlaetze(db::Spaltenname datumsspalte, const QDate& heute) {
  Faelligkeiten f;
  db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT ID, PlatzNr, \"%1\", RNummer FROM Liegeplatz WHERE \"%1\" IS NOT NULL ORDER BY ID")
          .arg(datumsspalte.name.toString()),
      db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString text = rs(2).toString();
    const QDate datum = vb::ParseDatum(text);
    const QString bezeichnung = core::Platzbezeichnung(rs(1).toString(), rs(3).toString());
    if (!datum.isValid()) {
      f.ungueltig << bezeichnung;
      continue;
    }
    // Strictly before: with heute 31.03.2015, a berth dated 30.03.2015 is due and one dated
    // 31.03.2015 is not.
    if (datum < heute) f.faellig.append({rs(0).toLongLong(), bezeichnung, rs(2)});
  }
  return f;
}

}  // namespace tenants
