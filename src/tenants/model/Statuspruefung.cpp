#include "tenants/model/Statuspruefung.h"

#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace tenants {

Faelligkeiten FaelligePlaetze(db::Spaltenname datumsspalte, const QDate& heute) {
  Faelligkeiten f;
  db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT ID, PlatzNr, \"%1\" FROM Liegeplatz WHERE \"%1\" IS NOT NULL ORDER BY ID")
          .arg(datumsspalte.name.toString()),
      db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString text = rs(2).toString();
    const QDate datum = vb::ParseDatum(text);
    const QString platzNr = rs(1).toString();
    if (!datum.isValid()) {
      f.ungueltig << platzNr;
      continue;
    }
    if (datum < heute) f.faellig.append({rs(0).toLongLong(), platzNr, rs(2)});
  }
  return f;
}

}  // namespace tenants
