/*
 * Keeps table rows as a window showed them and later compares them with what the database holds.
 * The rows lie in stand_, by key; beside them stand the table, the key column and the condition
 * that selected them. They come from a query of its own (Lesen), from rows the caller reads anyway
 * (Mitlesen, then Zeile for each row) or from a single remembered record (AusSatz). Abweichung
 * reads the rows again and reports the differences, Pruefen does so for one row and throws, and
 * Loeschen deletes only after Pruefen has passed. An empty condition means that the rows are found
 * again by their keys.
 */
#include "core/model/Gezeigt.h"

#include "platform/db/Fehler.h"
#include "platform/db/Schema.h"

namespace core {

namespace {

// The names of every column of `tabelle`, in the table's order.
QStringList Spaltennamen(const db::Database& db, const QString& tabelle) {
  QStringList spalten;
  // The condition 0 selects no row, yet the result still carries the field names.
  const db::Recordset leer = db.OpenRecordset(
      QStringLiteral("SELECT * FROM %1 WHERE 0").arg(db::Tabellenbezeichner(tabelle)), db::Art::Snapshot);
  spalten.reserve(leer.FieldCount());
  for (int i = 0; i < leer.FieldCount(); ++i) spalten << leer.Fields(i).Name();
  return spalten;
}

// The place of `spalte` among `spalten`, whatever its letter case (-1 when not there).
qsizetype Spaltenplatz(const QStringList& spalten, const QString& spalte) {
  // An exact match wins; only without one does the first name that differs in letter case count.
  qsizetype c = spalten.indexOf(spalte);
  for (qsizetype i = 0; c < 0 && i < spalten.size(); ++i)
    if (spalten[i].compare(spalte, Qt::CaseInsensitive) == 0) c = i;
  return c;
}

}  // namespace

Gezeigt::Gezeigt(QString tabelle, QString schluesselspalte, QString bedingung, QList<db::Value> parameter,
                 Listenstand stand)
    : tabelle_(std::move(tabelle)),
      schluesselspalte_(std::move(schluesselspalte)),
      bedingung_(std::move(bedingung)),
      parameter_(std::move(parameter)),
      stand_(std::move(stand)) {}

// The key comes first, then the columns in the order of stand_. For "*" that order fits because
// spaltenliste took the names from the table itself.
QString Gezeigt::abfrage(const QString& bedingung) const {
  QString spalten = QStringLiteral("*");
  if (!alle_) {
    QStringList namen;
    namen.reserve(stand_.Spalten().size());
    for (const QString& s : stand_.Spalten()) namen << db::Bezeichner(s);
    spalten = namen.join(QStringLiteral(", "));
  }
  // One arg call fills in the four parts together, so a "%1" inside the condition, as in a LIKE
  // pattern, is not taken for a placeholder.
  return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
      .arg(db::Bezeichner(schluesselspalte_), spalten, db::Tabellenbezeichner(tabelle_), bedingung);
}

QStringList Gezeigt::spaltenliste(const db::Database& db, const QString& tabelle, const QStringList& spalten) {
  return spalten.isEmpty() ? Spaltennamen(db, tabelle) : spalten;
}

Gezeigt Gezeigt::Lesen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                       const QString& bedingung, const QList<db::Value>& parameter, const QStringList& spalten) {
  Gezeigt g(tabelle, schluesselspalte, bedingung, parameter, Listenstand(spaltenliste(db, tabelle, spalten)));
  // Must be set before abfrage runs, which chooses between "*" and the named columns by it.
  g.alle_ = spalten.isEmpty();
  g.stand_ = Listenstand::Lesen(db, g.stand_.Spalten(), g.abfrage(bedingung), parameter);
  return g;
}

// Prepares for rows of the caller's own query and reads none itself. `gelesen` names the columns
// of those rows; empty means they have just the columns of stand_, in that order. With the key ID,
// the columns Name and Ort and rows of ID, Ort, Name, the key's place is 0, the width 3 and the
// places are 2 and 1.
Gezeigt Gezeigt::Mitlesen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                          const QString& bedingung, const QList<db::Value>& parameter, const QStringList& spalten,
                          qsizetype erwartet, const QStringList& gelesen) {
  Gezeigt g(tabelle, schluesselspalte, bedingung, parameter, Listenstand(spaltenliste(db, tabelle, spalten)));
  g.alle_ = spalten.isEmpty();
  const QStringList& zeile = gelesen.isEmpty() ? g.stand_.Spalten() : gelesen;
  g.mitgeleseneBreite_ = zeile.size();
  g.mitgelesenerSchluessel_ = Spaltenplatz(zeile, schluesselspalte);
  // The key must be among the columns read, even if the window does not show it, because each row
  // is stored under it.
  if (g.mitgelesenerSchluessel_ < 0)
    throw db::Fehler(QStringLiteral("Das Feld %1 gibt es in %2 nicht.").arg(schluesselspalte, tabelle));
  if (!gelesen.isEmpty())
    for (const QString& s : g.stand_.Spalten()) {
      const qsizetype c = Spaltenplatz(gelesen, s);
      if (c < 0) throw db::Fehler(QStringLiteral("Das Feld %1 gibt es in %2 nicht.").arg(s, tabelle));
      g.mitgelesenePlaetze_.push_back(c);
    }
  g.stand_.Reservieren(erwartet);
  return g;
}

void Gezeigt::Zeile(std::span<const db::Value> werte) {
  // Guards the index access below: a row of another width would put values under the wrong columns
  // or reach past its end.
  if (mitgelesenerSchluessel_ < 0 || static_cast<qsizetype>(werte.size()) != mitgeleseneBreite_)
    throw db::Fehler(QStringLiteral("Die Zeilen von %1 haben nicht die Felder der Tabelle.").arg(tabelle_));
  const db::Value& schluessel = werte[static_cast<size_t>(mitgelesenerSchluessel_)];
  if (mitgelesenePlaetze_.empty())
    stand_.Zeile(schluessel, werte);
  else
    stand_.Zeile(schluessel, werte, mitgelesenePlaetze_);
}

// The condition is the record's key, so a later Abweichung reads just this row. A record with
// nothing remembered gives an empty object.
Gezeigt Gezeigt::AusSatz(const Satzstand& satz) {
  if (!satz.Gemerkt()) return {};
  const db::Value& k = satz.Schluessel();
  Gezeigt g(satz.Tabelle(), satz.Schluesselspalte(),
            QStringLiteral("%1 = ?").arg(db::Bezeichner(satz.Schluesselspalte())), {k}, Listenstand(satz.Spalten()));
  g.alle_ = false;
  QList<db::Value> werte;
  werte.reserve(satz.Spalten().size());
  for (const QString& s : satz.Spalten()) werte << satz.Wert(s);
  g.stand_.Zeile(k, werte);
  return g;
}

// Adds the rows of `weitere` whose keys are not here yet; for a key in both, the values already
// held stay. Both must have the same table and the same columns in the same order, since values
// are passed on by position. Into an object without a table, `weitere` is copied whole, with its
// condition.
void Gezeigt::Aufnehmen(const Gezeigt& weitere) {
  if (weitere.Leer()) return;
  if (tabelle_.isEmpty()) {
    *this = weitere;
    return;
  }
  if (weitere.tabelle_.compare(tabelle_, Qt::CaseInsensitive) != 0 || weitere.stand_.Spalten() != stand_.Spalten())
    throw db::Fehler(QStringLiteral("Gezeigte Zeilen aus %1 und %2 lassen sich nicht zusammenlegen.")
                         .arg(tabelle_, weitere.tabelle_));
  const Listenstand& w = weitere.stand_;
  for (qsizetype i = 0; i < w.Anzahl(); ++i) {
    if (stand_.Enthaelt(w.Schluessel(i))) continue;
    QList<db::Value> werte;
    werte.reserve(w.Spalten().size());
    for (qsizetype c = 0; c < w.Spalten().size(); ++c) werte << w.Wert(i, c);
    stand_.Zeile(w.Schluessel(i), werte);
  }
  // the rows of both, read again by their keys
  bedingung_.clear();
  parameter_.clear();
}

// The condition is left empty because the old one would also bring back rows outside this part.
Gezeigt Gezeigt::Teil(const QList<db::Value>& schluessel) const {
  Gezeigt t(tabelle_, schluesselspalte_, QString(), {}, stand_.Teil(schluessel));
  t.alle_ = alle_;
  return t;
}

Gezeigt Gezeigt::Angehaengt(const QString& alias) const {
  Gezeigt a = *this;
  // Replaces the schema before the dot: with the alias "v", "main.Journal" becomes "v.Journal".
  // Without a dot indexOf gives -1, so mid starts at 0 and keeps the whole name.
  a.tabelle_ = alias + u'.' + tabelle_.mid(tabelle_.indexOf(u'.') + 1);
  return a;
}

// Builds the record from the values shown, not from a fresh read of the row. A key that was not
// shown gives an empty record, an unknown column throws.
Satzstand Gezeigt::Satz(const db::Database& db, const db::Value& schluessel, const QStringList& spalten) const {
  if (!stand_.Enthaelt(schluessel)) return {};
  Satzstand s(tabelle_, schluesselspalte_, spalten);
  QList<db::Value> werte;
  werte.reserve(s.Spalten().size());
  for (const QString& spalte : s.Spalten()) {
    // the table's own spelling of the column, whatever the caller's letter case
    const qsizetype c = Spaltenplatz(stand_.Spalten(), spalte);
    if (c < 0)
      throw db::Fehler(QStringLiteral("Das Feld %1 gibt es in %2 nicht.").arg(spalte, tabelle_));
    werte << stand_.Wert(schluessel, stand_.Spalten()[c]);
  }
  s.Merken(db, schluessel, std::move(werte));
  return s;
}

// Returns normally only if the row was shown and the comparison finds it neither gone nor changed.
void Gezeigt::Pruefen(const db::Database& db, const db::Value& schluessel, const QString& name,
                      const QString& tat) const {
  if (!stand_.Enthaelt(schluessel)) {
    // a row the window never showed as stored: nothing to act on as the person saw it
    Satzstand::Vorhanden(db, tabelle_, schluesselspalte_, schluessel);
    throw db::Konflikt(LoeschungAbgelehntText(name, {}, tat));
  }
  const Listenstand jetzt = Listenstand::Lesen(db, stand_.Spalten(),
                                               abfrage(QStringLiteral("%1 = ?").arg(db::Bezeichner(schluesselspalte_))),
                                               {schluessel});
  // Cut down to this one key first: with the rows 3, 5 and 8 shown and 5 checked, 3 and 8 would
  // otherwise be missing from the one row read again.
  const Listenabweichung a = stand_.Teil({schluessel}).Vergleichen(jetzt, Listenstand::Umfang::Gelesene);
  if (!a.weg.isEmpty()) throw db::Geloescht(GezeigtGeloeschtText(name));
  if (!a.geaendert.isEmpty()) throw db::Konflikt(LoeschungAbgelehntText(name, a.geaendert.front().spalten, tat));
}

// The caller's condition comes first, then the object's own, then the keys; `parameter` counts
// only together with `bedingung`. Reading by keys cannot find rows added since, while a condition
// can.
Listenabweichung Gezeigt::Abweichung(const db::Database& db, Listenstand::Umfang umfang, const QString& bedingung,
                                     const QList<db::Value>& parameter, Listenstand* jetzt) const {
  QString wo = bedingung;
  QList<db::Value> werte = parameter;
  if (wo.isEmpty()) {
    wo = bedingung_;
    werte = parameter_;
  }
  if (wo.isEmpty()) {
    // rows taken from several showings or a part of one: read again by their keys
    if (stand_.Leer()) {
      // Emptied as well, so the caller does not go on with rows from an earlier call.
      if (jetzt) *jetzt = Listenstand();
      return {};
    }
    QStringList fragen;
    fragen.reserve(stand_.Anzahl());
    for (qsizetype i = 0; i < stand_.Anzahl(); ++i) fragen << QStringLiteral("?");
    // One placeholder for each key: three rows give "IN (?,?,?)", filled in the order of the key
    // list.
    wo = QStringLiteral("%1 IN (%2)").arg(db::Bezeichner(schluesselspalte_), fragen.join(u','));
    werte = stand_.Schluesselliste();
  }
  Listenstand neu = Listenstand::Lesen(db, stand_.Spalten(), abfrage(wo), werte);
  Listenabweichung a = stand_.Vergleichen(neu, umfang);
  // Handed over only after the comparison, because the move takes the rows out of `neu`.
  if (jetzt) *jetzt = std::move(neu);
  return a;
}

void Gezeigt::Loeschen(const db::Database& db, const db::Value& schluessel, const QString& name) const {
  // Check and deletion share one transaction, so the row deleted is the one just compared.
  db::Transaktion t(db);
  Pruefen(db, schluessel, name);
  // No row deleted means it was already gone; the exception leaves before the commit.
  if (db.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                     .arg(db::Tabellenbezeichner(tabelle_), db::Bezeichner(schluesselspalte_)),
                 {schluessel}) == 0)
    throw db::Geloescht(GezeigtGeloeschtText(name));
  t.commit();
}

QString GezeigtGeloeschtText(const QString& name) {
  return QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht (%1).").arg(name);
}

}  // namespace core
