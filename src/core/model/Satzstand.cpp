#include "core/model/Satzstand.h"

#include "platform/db/Schema.h"

#include <optional>

namespace core {

namespace {

// The stored values of `spalten` of the row with this key; false when there is none.
bool zeileLesen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                const db::Value& schluessel, const QStringList& spalten, QList<db::Value>* werte) {
  QStringList namen;
  namen.reserve(spalten.size());
  for (const QString& s : spalten) namen << db::Bezeichner(s);
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 LIMIT 1")
                          .arg(namen.isEmpty() ? QStringLiteral("1") : namen.join(QStringLiteral(", ")),
                               db::Tabellenbezeichner(tabelle), db::Bezeichner(schluesselspalte));
  db::Recordset r = db.OpenRecordset(sql, {schluessel}, db::Art::Snapshot);
  if (r.Eof()) return false;
  werte->clear();
  for (int i = 0; i < spalten.size(); ++i) werte->append(r(i));
  return true;
}

// Where `name` stands in `spalten` (letter case aside), searched from `ab` on and round;
// -1 when it is not there. A write names its columns mostly in the remembered order, so
// searching on from the last one finds each at once.
qsizetype Stelle(const QStringList& spalten, const QString& name, qsizetype ab) {
  const qsizetype n = spalten.size();
  for (qsizetype i = 0; i < n; ++i)
    if (spalten[(ab + i) % n].compare(name, Qt::CaseInsensitive) == 0) return (ab + i) % n;
  return -1;
}

}  // namespace

Satzstand::Satzstand(QString tabelle, QString schluesselspalte, QStringList spalten)
    : tabelle_(std::move(tabelle)),
      schluesselspalte_(std::move(schluesselspalte)),
      spalten_(std::move(spalten)),
      auswahl_(std::make_shared<Auswahl>()) {
  spalten_.removeDuplicates();
}

bool Satzstand::lesen(const db::Database& db, const QStringList& spalten, QList<db::Value>* werte) const {
  return zeileLesen(db, tabelle_, schluesselspalte_, schluessel_, spalten, werte);
}

bool Satzstand::Merken(const db::Database& db, const db::Value& schluessel) {
  Vergessen();
  // the watch first: a commit between the two reads is then a change, never a lost one
  wache_ = db::Zeilenwache::Beginnen(db, tabelle_, schluesselspalte_, schluessel, spalten_);
  schluessel_ = schluessel;
  // The watch's own copy is the row as it began, read once; only a watch that holds none yet
  // (begun inside a transaction) leaves the row to be read here.
  QList<db::Value> werte = wache_.Laeuft() ? wache_.Werte() : QList<db::Value>();
  if (!wache_.Laeuft() || (werte.size() != spalten_.size() && !lesen(db, spalten_, &werte))) {
    Vergessen();
    return false;
  }
  werte_ = std::move(werte);
  gemerkt_ = true;
  return true;
}

Satzstand Satzstand::Gelesen(const db::Database& db, QString tabelle, QString schluesselspalte, QStringList spalten,
                             const db::Value& schluessel) {
  Satzstand stand(std::move(tabelle), std::move(schluesselspalte), std::move(spalten));
  if (!stand.Merken(db, schluessel)) return {};
  return stand;
}

void Satzstand::Merken(const db::Database& db, const db::Recordset& zeile, const db::Value& schluessel) {
  QList<db::Value> werte;
  werte.reserve(spalten_.size());
  for (const QString& s : spalten_) werte << zeile(s);
  Merken(db, schluessel, std::move(werte));
}

void Satzstand::Merken(const db::Database& db, const db::Value& schluessel, QList<db::Value> gezeigt) {
  Vergessen();
  if (gezeigt.size() != spalten_.size())
    throw db::Fehler(QStringLiteral("Der gezeigte Stand von %1 hat %2 statt %3 Werte.")
                         .arg(tabelle_)
                         .arg(gezeigt.size())
                         .arg(spalten_.size()));
  werte_ = std::move(gezeigt);
  schluessel_ = schluessel;
  wache_ = db::Zeilenwache::Beginnen(db, tabelle_, schluesselspalte_, schluessel, spalten_);
  // What differs between the row as shown and the stored one now was changed after the person
  // saw it: by another workstation, or by another window of this one since a list showed it;
  // either way the write would overwrite what the person never saw. The watch read the stored
  // row as it began; only when it could not (begun inside a transaction) is it read here.
  QList<db::Value> jetzt = wache_.Werte();
  if (wache_.Laeuft() && (jetzt.size() == spalten_.size() || lesen(db, spalten_, &jetzt))) {
    for (int i = 0; i < spalten_.size(); ++i)
      if (jetzt[i] != werte_[i]) schonAnders_ << spalten_[i];
  } else {
    schonAnders_ = spalten_;  // gone already: the write finds that out
  }
  gemerkt_ = true;
}

void Satzstand::Vergessen() {
  werte_.clear();
  schonAnders_.clear();
  schluessel_ = db::Value();
  wache_ = db::Zeilenwache();
  gemerkt_ = false;
}

db::Value Satzstand::Wert(const QString& spalte) const {
  const qsizetype i = gemerkt_ ? Stelle(spalten_, spalte, 0) : -1;
  return i < 0 ? db::Value() : werte_[i];
}

bool Satzstand::schonAnders(const QStringList& spalten) const {
  for (const QString& s : spalten)
    for (const QString& anders : schonAnders_)
      if (anders.compare(s, Qt::CaseInsensitive) == 0) return true;
  return false;
}

const QList<qsizetype>& Satzstand::stellen(const QStringList& nur) const {
  if (!gemerkt_)
    throw db::Fehler(QStringLiteral("Der Datensatz aus %1 wurde nicht geladen; es wurde nichts gespeichert.").arg(tabelle_));
  const QStringList& spalten = nur.isEmpty() ? spalten_ : nur;
  if (auswahl_ && auswahl_->spalten == spalten) return auswahl_->stellen;  // at once for the same list
  QList<qsizetype> stellen;
  stellen.reserve(spalten.size());
  qsizetype k = 0;
  for (const QString& s : spalten) {
    if ((k = Stelle(spalten_, s, k)) < 0)
      throw db::Fehler(QStringLiteral("Das Feld %1 gehört nicht zum geladenen Stand von %2; es wurde nichts gespeichert.")
                           .arg(s, tabelle_));
    stellen << k;
  }
  // kept in the place the copies share: a copy of this state made for the next row finds it
  if (!auswahl_) auswahl_ = std::make_shared<Auswahl>();
  *auswahl_ = Auswahl{spalten, std::move(stellen)};
  return auswahl_->stellen;
}

void Satzstand::Pruefen(const db::Database& db, const QString& bezeichnung, const QStringList& nur) const {
  stellen(nur);  // every column among the remembered ones
  const QStringList& spalten = nur.isEmpty() ? spalten_ : nur;
  std::optional<db::Transaktion> t;
  if (db.TransaktionsTiefe() == 0) t.emplace(db);  // taking the file runs the watch's comparison
  QList<db::Value> schluessel;
  if (!lesen(db, {}, &schluessel)) throw db::Geloescht();
  const QStringList geaendert = wache_.Geaendert(spalten);
  if (geaendert.isEmpty() && !schonAnders(spalten)) return;
  throw db::Konflikt::Bei(bezeichnung, geaenderteSpalten(spalten, geaendert));
}

QStringList Satzstand::geaenderteSpalten(const QStringList& spalten, const QStringList& geaendert) const {
  // named as the table names them, as a refused delete names its columns
  const QStringList gespeichert = wache_.Spalten();
  QStringList namen;
  for (const QString& s : spalten) {
    if (!geaendert.contains(s) && !schonAnders({s})) continue;
    const qsizetype i = gespeichert.isEmpty() ? -1 : Stelle(gespeichert, s, 0);
    const QString name = i < 0 ? s : gespeichert[i];
    if (!namen.contains(name, Qt::CaseInsensitive)) namen << name;
  }
  return namen;
}

Satzstand Satzstand::Nachgelesen(const db::Database& db, const QStringList& nur) const {
  const QList<qsizetype> stellen = this->stellen(nur);  // where each written column stands in the copy
  const QStringList& spalten = nur.isEmpty() ? spalten_ : nur;
  // Inside the write's transaction the watch took the stored columns after this program's
  // write already: the row need not be read a second time, only found. Without the watch's
  // copy (or for a column another workstation changed) it is read.
  QList<db::Value> jetzt;
  const QList<db::Value> gespeichert = db.TransaktionsTiefe() > 0 ? wache_.Werte() : QList<db::Value>();
  if (gespeichert.size() == spalten_.size() && wache_.Geaendert(spalten).isEmpty()) {
    QList<db::Value> schluessel;
    if (!lesen(db, {}, &schluessel)) throw db::Geloescht();
    jetzt.reserve(spalten.size());
    for (const qsizetype k : stellen) jetzt << gespeichert[k];
  } else if (!lesen(db, spalten, &jetzt)) {
    throw db::Geloescht();
  }
  Satzstand neu = *this;
  for (qsizetype i = 0; i < stellen.size(); ++i) neu.werte_[stellen[i]] = jetzt[i];
  return neu;
}

void Satzstand::Zurueckschreiben(const db::Database& db, const QString& bezeichnung, const QStringList& spalten,
                                 const std::function<void()>& schreiben) {
  db::Transaktion t(db);
  Pruefen(db, bezeichnung, spalten);
  schreiben();
  Satzstand neu = Nachgelesen(db, spalten);
  t.commit();
  *this = std::move(neu);
}

void Satzstand::Vorhanden(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                          const db::Value& schluessel) {
  QList<db::Value> keine;
  if (!zeileLesen(db, tabelle, schluesselspalte, schluessel, {}, &keine)) throw db::Geloescht();
}

void Satzstand::Loeschen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                         const db::Value& schluessel) {
  if (db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(db::Tabellenbezeichner(tabelle), db::Bezeichner(schluesselspalte)),
                 {schluessel}) == 0)
    throw db::Geloescht();
}

}  // namespace core
