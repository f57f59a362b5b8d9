/*
 * Reads and edits the two catalogue tables through one set of functions that address columns by
 * position. KatalogLesen fills the list and, on request, the gezeigt copy of the same rows.
 * KatalogStand and KatalogLoeschen take a row from that copy, so it has to be filled before either
 * is called. KatalogAendern replaces a row by a new one, so the old key is dead afterwards and
 * callers go on with the returned key.
 */
#include "crane/model/Kataloge.h"

#include "db/Spalten.h"
#include "platform/db/Database.h"

namespace crane {

namespace A = spalten::marina::Artikel;
namespace W = spalten::marina::Bootswerft;

QString Tabellenname(Katalog k) { return k == Katalog::Artikel ? QStringLiteral("Artikel") : QStringLiteral("Bootswerft"); }

// The count doubles as the position of the row key, which follows the text columns: KatalogLesen
// reads the id at 3 for Artikel and at 2 for Bootswerft. It must match the length of
// Katalogspalten.
int Spaltenzahl(Katalog k) { return k == Katalog::Artikel ? 3 : 2; }

QStringList Katalogspalten(Katalog k) {
  if (k == Katalog::Artikel)
    return {A::Artikelbezeichnung.name.toString(), A::PreisCHF.name.toString(), A::PreisEUR.name.toString()};
  return {W::Kunde.name.toString(), W::Ort.name.toString()};
}

QList<Katalogzeile> KatalogLesen(const db::Database& marina, Katalog k, core::Gezeigt* gezeigt) {
  QList<Katalogzeile> zeilen;
  const int n = Spaltenzahl(k);
  // the rows and the copy of them from one state of the file
  db::Lesesperre sperre(marina);
  if (gezeigt) *gezeigt = core::Gezeigt::Lesen(marina, Tabellenname(k), QStringLiteral("ID"), QStringLiteral("1"));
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
  // value() yields an empty text past the end, so a row with only two texts gets an empty EUR
  // price instead of an index error.
  for (const Katalogzeile& z : zeilen) a.append({z.werte.value(0), z.werte.value(1), z.werte.value(2)});
  return a;
}

QString Kundentext(const Katalogzeile& z) { return z.werte.value(0) + QStringLiteral(", ") + z.werte.value(1); }

QStringList Kundenliste(const db::Database& marina) {
  QStringList l;
  db::Recordset rs = marina.OpenRecordset(Tabellenname(Katalog::Bootswerft), db::Art::Snapshot);
  // The Null test needs the raw recordset, because a Katalogzeile no longer tells Null from empty
  // text. The joined text must stay the same as that of Kundentext.
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs(0).isNull()) l << rs(0).toString() + QStringLiteral(", ") + rs(1).toString();
  return l;
}

int64_t KatalogAnhaengen(const db::Database& marina, Katalog k, const QStringList& werte) {
  db::Recordset rs = marina.OpenRecordset(Tabellenname(k));
  rs.AddNew();
  // The key column is not set here. Entries of werte beyond the table's text columns are ignored.
  for (int c = 0; c < Spaltenzahl(k); ++c) rs.setValue(c, db::Value(werte.value(c)));
  rs.Update();
  return rs.LastModifiedId();
}

core::Satzstand KatalogStand(const db::Database& marina, Katalog k, const core::Gezeigt& gezeigt, int64_t id) {
  return gezeigt.Satz(marina, db::Value(qint64(id)), Katalogspalten(k));
}

namespace {

// The entry as the conflict messages name it: "Artikel <text>", "Kunde <name>".
QString Eintragsname(Katalog k, const QString& name) {
  return (k == Katalog::Artikel ? QStringLiteral("Artikel ") : QStringLiteral("Kunde ")) + name;
}

}  // namespace

int64_t KatalogAendern(const db::Database& marina, Katalog k, int64_t alt, const QStringList& werte,
                       const core::Satzstand* stand) {
  db::Transaktion t(marina);
  // The comparison runs only when stand really remembers the row alt, and before anything is
  // appended. With alt 0 the call is a plain append.
  if (alt != 0 && stand && stand->Gemerkt() && stand->Schluessel() == db::Value(qint64(alt)))
    stand->Pruefen(marina, Eintragsname(k, stand->Wert(Katalogspalten(k).first()).toString()));
  const int64_t neu = KatalogAnhaengen(marina, k, werte);
  // the old row must still be there: a change never brings back a row deleted elsewhere
  if (alt != 0) core::Satzstand::Loeschen(marina, Tabellenname(k), QStringLiteral("ID"), db::Value(qint64(alt)));
  t.commit();
  return neu;
}

void KatalogLoeschen(const db::Database& marina, Katalog k, int64_t id, const core::Gezeigt& gezeigt) {
  const db::Value schluessel{qint64(id)};
  // The entry's name comes from the remembered row, so the message can still name a row that is
  // already gone.
  gezeigt.Loeschen(marina, schluessel, Eintragsname(k, gezeigt.Wert(schluessel, Katalogspalten(k).first()).toString()));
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
