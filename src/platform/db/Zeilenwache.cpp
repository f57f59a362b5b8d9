#include "platform/db/Zeilenwache.h"

#include "platform/db/Intern.h"

#include <cstring>

namespace db {

namespace detail {

// Keeps the watch registered with its connection for as long as a copy of it lives.
struct WacheHalter {
  std::weak_ptr<Verbindung> v;
  Wache w;
  ~WacheHalter() {
    if (auto verbindung = v.lock()) verbindung->wacheBeenden(&w);
  }
};

}  // namespace detail

using detail::Verbindung;

Zeilenwache Zeilenwache::Beginnen(const Database& db, const QString& tabelle, const QString& schluesselspalte,
                                  const Value& schluessel, const QStringList& spalten) {
  db.sitzung().v();  // a closed database throws
  const std::shared_ptr<Verbindung>& v = db.sitzung().verbindung();
  std::shared_ptr<detail::TabellenInfo> t = v->tabelle(tabelle);
  if (!t) throw Fehler(QStringLiteral("Die Tabelle %1 gibt es in %2 nicht.").arg(tabelle, v->dateiname()));
  auto ordinal = [&](const QString& name) {
    const int c = t->spalte(name);
    if (c < 0) throw Fehler(QStringLiteral("Das Feld %1 gibt es in %2 nicht.").arg(name, tabelle));
    return c;
  };
  const int schluesselOrdinal = ordinal(schluesselspalte);
  auto h = std::make_shared<detail::WacheHalter>();
  h->v = v;
  h->w.t = t;
  Zeilenwache z;
  // A whole-number key of the counter column is the row's rowid: the watch's own read of the
  // row tells whether it is there (outside a transaction, where the watch reads at once).
  if (schluesselOrdinal == t->rowidSpalte && schluessel.art() == Value::Art::Ganzzahl && !spalten.isEmpty() &&
      db.TransaktionsTiefe() == 0) {
    bool bekannt = true;
    std::vector<bool> genommen(t->spalten.size());  // a column named twice is watched once
    h->w.spalten.reserve(spalten.size());
    for (const QString& s : spalten) {
      const int c = t->spalte(s);
      bekannt = bekannt && c >= 0;
      if (c >= 0 && !genommen[static_cast<size_t>(c)]) {
        genommen[static_cast<size_t>(c)] = true;
        h->w.spalten << c;
      }
    }
    if (bekannt) {
      h->w.rowid = schluessel.toLongLong();
      v->wacheBeginnen(&h->w);
      if (h->w.werte.isEmpty()) return z;  // no such row: the watch ends with its holder
      z.h_ = std::move(h);
      return z;
    }
    h->w.spalten.clear();  // a column the table lacks: found and refused below as ever
  }
  Recordset r = db.OpenRecordset(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?1 LIMIT 1")
                                     .arg(t->qualifiziert, Bezeichner(t->spalten[static_cast<size_t>(schluesselOrdinal)].name)),
                                 {schluessel}, Art::Snapshot);
  if (r.Eof()) return z;
  h->w.rowid = r(0).toLongLong();
  for (const QString& s : spalten) {
    const int c = ordinal(s);
    if (!h->w.spalten.contains(c)) h->w.spalten << c;
  }
  v->wacheBeginnen(&h->w);
  z.h_ = std::move(h);
  return z;
}

QStringList Zeilenwache::Geaendert(const QStringList& spalten) const {
  QStringList geaendert;
  if (!h_) return geaendert;
  if (h_->v.expired()) throw Fehler(QStringLiteral("Die Datenbank ist geschlossen."));
  if (h_->w.geaendert.isEmpty()) return geaendert;  // the usual answer, without looking the names up
  const detail::TabellenInfo& t = *h_->w.t;
  if (spalten.isEmpty()) {
    for (int c : h_->w.geaendert) geaendert << t.spalten[static_cast<size_t>(c)].name;
    return geaendert;
  }
  for (const QString& s : spalten)
    if (h_->w.geaendert.contains(t.spalte(s))) geaendert << s;
  return geaendert;
}

QStringList Zeilenwache::Spalten() const {
  QStringList namen;
  if (!h_) return namen;
  const detail::TabellenInfo& t = *h_->w.t;
  namen.reserve(h_->w.spalten.size());
  for (int c : h_->w.spalten) namen << t.spalten[static_cast<size_t>(c)].name;
  return namen;
}

QList<Value> Zeilenwache::Werte() const {
  QList<Value> werte;
  if (!h_ || h_->v.expired() || h_->w.werte.size() != h_->w.spalten.size()) return werte;
  const detail::TabellenInfo& t = *h_->w.t;
  werte.reserve(h_->w.spalten.size());
  for (int i = 0; i < h_->w.spalten.size(); ++i) {
    // the stored form: the storage class, then the number or the bytes
    const QByteArrayView b = h_->w.werte[i];
    detail::Roh r;
    r.klasse = b.isEmpty() ? SQLITE_NULL : static_cast<unsigned char>(b[0]);
    if (r.klasse == SQLITE_INTEGER) std::memcpy(&r.i, b.constData() + 1, sizeof r.i);
    else if (r.klasse == SQLITE_FLOAT) std::memcpy(&r.d, b.constData() + 1, sizeof r.d);
    else if (r.klasse != SQLITE_NULL) {
      r.p = b.constData() + 1;
      r.n = static_cast<int>(b.size() - 1);
    }
    werte << detail::wertAus(r, t.spalten[static_cast<size_t>(h_->w.spalten[i])].typ);
  }
  return werte;
}

}  // namespace db
