#include "crane/model/Kataloge.h"

#include "platform/db/Database.h"

namespace crane {

QString Tabellenname(Katalog k) { return k == Katalog::Artikel ? QStringLiteral("Artikel") : QStringLiteral("Bootswerft"); }

int Spaltenzahl(Katalog k) { return k == Katalog::Artikel ? 3 : 2; }

QList<Katalogzeile> KatalogLesen(const db::Database& marina, Katalog k) {
  QList<Katalogzeile> zeilen;
  const int n = Spaltenzahl(k);
  db::Recordset rs = marina.OpenRecordset(Tabellenname(k), db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Katalogzeile z;
    for (int c = 0; c < n; ++c) z.werte << rs(c).toString();
    z.id = rs(n).toLongLong();
    zeilen << z;
  }
  return zeilen;
}

QList<Artikelpreis> Artikelpreise(const QList<Katalogzeile>& zeilen) {
  QList<Artikelpreis> a;
  a.reserve(zeilen.size());
  for (const Katalogzeile& z : zeilen) a.append({z.werte.value(0), z.werte.value(1), z.werte.value(2)});
  return a;
}

QString Kundentext(const Katalogzeile& z) { return z.werte.value(0) + QStringLiteral(", ") + z.werte.value(1); }

QStringList Kundenliste(const db::Database& marina) {
  QStringList l;
  db::Recordset rs = marina.OpenRecordset(Tabellenname(Katalog::Bootswerft), db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs(0).isNull()) l << rs(0).toString() + QStringLiteral(", ") + rs(1).toString();
  return l;
}

int64_t KatalogAnhaengen(const db::Database& marina, Katalog k, const QStringList& werte) {
  db::Recordset rs = marina.OpenRecordset(Tabellenname(k));
  rs.AddNew();
  for (int c = 0; c < Spaltenzahl(k); ++c) rs.setValue(c, db::Value(werte.value(c)));
  rs.Update();
  return rs.LastModifiedId();
}

int64_t KatalogAendern(const db::Database& marina, Katalog k, int64_t alt, const QStringList& werte) {
  db::Transaktion t(marina);
  const int64_t neu = KatalogAnhaengen(marina, k, werte);
  if (alt != 0) KatalogLoeschen(marina, k, alt);
  t.commit();
  return neu;
}

bool KatalogLoeschen(const db::Database& marina, Katalog k, int64_t id) {
  return marina.Execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(db::Bezeichner(Tabellenname(k))),
                        {db::Value(qint64(id))}) > 0;
}

QList<QStringList> Kundensuche(const db::Database& gaeste, const QString& abfrage, const QString& text) {
  db::QueryDef q = gaeste.QueryDefs(abfrage);
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(text));
  QList<QStringList> treffer;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
    treffer << QStringList{rs(0).toString(), rs(1).toString()};
  return treffer;
}

}  // namespace crane
