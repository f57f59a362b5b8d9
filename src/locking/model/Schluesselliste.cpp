/*
 * Fills the key list from stored queries of marina.mdb. The two public readers merely choose a
 * query and its value; Lesen runs it and builds the rows. That works because the queries share one
 * column order: three texts, the free count, the total, the id and, for own keys, the door number.
 */
#include "locking/model/Schluesselliste.h"

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

std::vector<SchluesselZeile> Lesen(const db::Database& marina, const QString& abfrage, const QList<db::Value>& werte, bool eigen) {
  db::QueryDef q = marina.QueryDefs(abfrage);
  QList<db::Value> parameter;
  // A query with several parameters gets the same value in each; without a value each one gets a
  // default db::Value.
  for (int i = 0; i < q.ParameterCount(); ++i) parameter << (werte.isEmpty() ? db::Value() : werte.first());
  std::vector<SchluesselZeile> zeilen;
  marina.Lesen(q.SQL(), parameter, [&](const std::vector<db::Value>& z) {
    SchluesselZeile s;
    for (size_t c = 0; c < 3; ++c) s.spalten[c] = Text(z[c]);
    s.spalten[3] = AnzahlText(z[3], z[4]);
    // Text turns Null into an empty string, so the difference is kept here.
    s.nullNummer = z[0].isNull();
    s.id = z[5].toLongLong();
    s.frei = z[3].toLongLong();
    // Column 6 is read for own keys only, so group queries can do without it.
    if (eigen && !z[6].isNull()) s.tuer = z[6].toDouble();
    zeilen.push_back(std::move(s));
  });
  return zeilen;
}

}  // namespace

QString AnzahlText(const db::Value& frei, const db::Value& alle) {
  // Counts 3 and 5 give "3/5".
  if (frei.isNull() || alle.isNull()) return {};
  return frei.toString() + u'/' + alle.toString();
}

std::vector<SchluesselZeile> GruppenSchluesselLesen(const db::Database& marina, Schluesselsuche suche, const QString& text) {
  switch (suche) {
    case Schluesselsuche::Nummer: return Lesen(marina, T("Abfsortkeynummer"), {db::Value(text)}, false);
    case Schluesselsuche::Fortlaufend: return Lesen(marina, T("Abfsortkeyfort"), {db::Value(text)}, false);
    case Schluesselsuche::Bezeichnung: return Lesen(marina, T("Abfsortkeybez"), {db::Value(text)}, false);
    case Schluesselsuche::Keine: break;
  }
  return Lesen(marina, T("AbfAllGroupKey"), {}, false);
}

std::vector<SchluesselZeile> EinzelSchluesselLesen(const db::Database& marina, std::optional<int64_t> planId) {
  if (planId) return Lesen(marina, T("AbfAllEKeyBereich"), {db::Value(static_cast<qint64>(*planId))}, true);
  return Lesen(marina, T("AbfAllEKey"), {}, true);
}

}  // namespace locking
