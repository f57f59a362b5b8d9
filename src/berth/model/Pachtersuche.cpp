/*
 * Finds present and former tenants by running saved queries with the typed text in every parameter
 * and copying the hits into plain lists. The first search uses the open database it is given and
 * lets errors pass to its caller. The second opens the archive for the duration of the call and
 * turns a db::Fehler into false with a text.
 */
#include "berth/model/Pachtersuche.h"

#include "platform/db/Database.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>

namespace berth {

QList<Pachtertreffer> PaechterSuchen(const db::Database& dbMarina, const QString& text) {
  db::QueryDef abfrage = dbMarina.QueryDefs(QStringLiteral("Abfplatzsuchepächter"));
  for (int i = 0; i < abfrage.ParameterCount(); ++i) abfrage.setParameter(i, db::Value(text));
  QList<Pachtertreffer> treffer;
  // The field numbers follow the column order of the saved query, so a change to its columns has
  // to be matched here.
  for (db::Recordset rs = abfrage.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
    treffer.append({rs(4).toString(), rs(6).toString(), rs(0).toString(), rs(2).toLongLong()});
  return treffer;
}

bool FruehereMieterSuchen(const QString& datenverzeichnis, const QString& text, bool nachKennzeichen,
                          QList<QStringList>& treffer, QString* fehler) {
  // Hits of an earlier search go first, so even the early return without an archive leaves an
  // empty list. After a failure midway the list may hold the rows read before it.
  treffer.clear();
  const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("freistellung.mdb"));
  if (!QFileInfo::exists(pfad)) return true;  // no archive yet: no former tenant, and none made by a search
  try {
    const db::Database fs = db::Database::Open(pfad);
    db::QueryDef abfrage = fs.QueryDefs(nachKennzeichen ? QStringLiteral("ABFKennz") : QStringLiteral("ABFName"));
    for (int i = 0; i < abfrage.ParameterCount(); ++i) abfrage.setParameter(i, db::Value(text));
    for (db::Recordset rs = abfrage.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
      QStringList zeile;
      for (int c = 0; c < 14; ++c) zeile << rs(c).toString();
      treffer << zeile;
    }
    return true;
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return false;
  }
}

}  // namespace berth
