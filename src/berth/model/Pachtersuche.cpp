#include "berth/model/Pachtersuche.h"

#include "platform/db/Database.h"

namespace berth {

QList<Pachtertreffer> PaechterSuchen(const db::Database& dbMarina, const QString& text) {
  db::QueryDef abfrage = dbMarina.QueryDefs(QStringLiteral("Abfplatzsuchepächter"));
  for (int i = 0; i < abfrage.ParameterCount(); ++i) abfrage.setParameter(i, db::Value(text));
  QList<Pachtertreffer> treffer;
  for (db::Recordset rs = abfrage.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
    treffer.append({rs(4).toString(), rs(6).toString(), rs(0).toString(), rs(2).toLongLong()});
  return treffer;
}

}  // namespace berth
