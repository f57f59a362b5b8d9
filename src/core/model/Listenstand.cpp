/*
 * Keeps a keyed snapshot of rows and later tells how the rows stored now differ from it. Rows come
 * in through the Zeile() overloads, from Lesen(), Mitlesen() or a caller's loop; each new key goes
 * to schluessel_ and exactly one value per column name to werte_, so that a row's number leads to
 * its values. Pruefen() runs the record's query again and hands the result to Vergleichen(), whose
 * Listenabweichung the text functions turn into messages. The key index and the held texts are
 * shared between copies of a record and are split off before one copy changes them.
 */
#include "core/model/Listenstand.h"

#include "platform/db/Fehler.h"

#include <QDate>
#include <QHashFunctions>
#include <QSet>
#include <algorithm>

namespace core {

namespace {

// A key in the hash: equal as db::Value compares (numbers by value, dates by the day and
// time), so equal keys fall on one hash.
struct Schluesselwert {
  db::Value w;
  bool operator==(const Schluesselwert& o) const { return w == o.w; }
};

// Must agree with the equality above: two keys that compare equal but hash apart would both be
// taken as rows, and a look-up would miss one. The reverse is harmless, since the hash table asks
// the equality when hashes meet.
size_t qHash(const Schluesselwert& s, size_t seed = 0) {
  const db::Value& w = s.w;
  switch (w.art()) {
    case db::Value::Art::Null: return seed;
    case db::Value::Art::Ganzzahl:
    case db::Value::Art::Zahl:
    case db::Value::Art::JaNein: {
      // equal numbers of either kind have the same double; 0 and -0 are one
      const double d = w.toDouble();
      return ::qHash(d == 0 ? 0.0 : d, seed);
    }
    // Only the day is hashed, so two times on one day share a hash and the equality tells them
    // apart.
    case db::Value::Art::Datum:
    case db::Value::Art::DatumZeit: return ::qHash(w.toDate().toJulianDay(), seed);
    case db::Value::Art::Text: return ::qHash(w.toString(), seed);
    case db::Value::Art::Bytes: return ::qHash(w.toByteArray(), seed);
  }
  return seed;
}

// "A, B und 3 weitere": the names given, then the count of the rest of `anzahl`.
QString Namen(const QStringList& namen, qsizetype anzahl) {
  // With 10 names and an `anzahl` of 12 this gives the ten names and "und 2 weitere"; with 3 of 3
  // just the names.
  if (anzahl <= namen.size()) return namen.join(QStringLiteral(", "));
  return QStringLiteral("%1 und %2 weitere").arg(namen.join(QStringLiteral(", "))).arg(anzahl - namen.size());
}

// A text in a column's set of texts held: hashed without the table's seed, the quicker hash
// (the texts are the list's own, no input to guard against).
struct Teiltext {
  QString t;
  bool operator==(const Teiltext& o) const { return t == o.t; }
};

size_t qHash(const Teiltext& s, size_t) { return ::qHash(s.t, 0); }

}  // namespace

// Row numbers by key. It can always be rebuilt from schluessel_, so an index whose size differs
// from the number of keys counts as out of date and is replaced.
struct Listenstand::Verzeichnis {
  QHash<Schluesselwert, qsizetype> zeile;
};

// One entry for each column, at the column's place in spalten_, so that texts are shared within a
// column and not across columns.
struct Listenstand::Textteilung {
  struct Spalte {
    QSet<Teiltext> texte;
    qsizetype versuche = 0, treffer = 0;
    bool aus = false;  // its texts rarely repeat: kept as read
  };
  std::vector<Spalte> spalten;
};

QString Listenabweichung::Text(const std::function<QString(const db::Value&)>& name, bool spaltenNennen,
                               const Abweichungswoerter& woerter, int hoechstens) const {
  QStringList zeilen;
  // Adds the line of one kind of difference, or none when there is nothing of it; `nennen` is
  // asked for at most `hoechstens` rows, the rest enter only as a number.
  auto art = [&](const QString& wort, qsizetype anzahl, const std::function<QString(qsizetype)>& nennen) {
    if (anzahl == 0) return;
    QStringList namen;
    for (qsizetype i = 0; i < std::min<qsizetype>(anzahl, hoechstens); ++i) namen << nennen(i);
    zeilen << wort + QStringLiteral(": ") + Namen(namen, anzahl) + u'.';
  };
  art(woerter.geaendert, geaendert.size(), [&](qsizetype i) {
    const Aenderung& a = geaendert[i];
    QString t = name(a.schluessel);
    if (spaltenNennen && !a.spalten.isEmpty()) t += QStringLiteral(" (%1)").arg(a.spalten.join(QStringLiteral(", ")));
    return t;
  });
  art(woerter.weg, weg.size(), [&](qsizetype i) { return name(weg[i]); });
  art(woerter.neu, neu.size(), [&](qsizetype i) { return name(neu[i]); });
  return zeilen.join(u'\n');
}

QString UebertragungAbgelehnt(const Listenabweichung& a, const QString& was,
                              const std::function<QString(const db::Value&)>& name, const QString& weg,
                              const QString& offen) {
  Abweichungswoerter w;
  w.weg = weg;
  // The three texts go in with one arg() call, which replaces the places in a single pass: a "%1"
  // inside a row's name stays as it is.
  return QStringLiteral("Die offenen %1 sind nicht mehr die, nach denen gefragt wurde; es wurde nichts übertragen.\n%2\n"
                        "Offen sind jetzt %3.")
      .arg(was, a.Text(name, true, w), offen);
}

QString LoeschungAbgelehntText(const QString& name, const QStringList& spalten, const QString& tat) {
  return QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert (%1); er wurde nicht %2.")
      .arg(db::Konflikt::Datensatz(name, spalten), tat);
}

void Listenabweichung::Hinzufuegen(const Listenabweichung& weitere) {
  for (const Aenderung& w : weitere.geaendert) {
    // Rows are matched by key: row 17 with columns A, B here and B, C in `weitere` ends as 17 with
    // A, B, C. The search is linear, as are those for the other two lists.
    auto gleich = std::find_if(geaendert.begin(), geaendert.end(),
                               [&w](const Aenderung& a) { return a.schluessel == w.schluessel; });
    if (gleich == geaendert.end()) {
      geaendert << w;
      continue;
    }
    for (const QString& s : w.spalten)
      if (!gleich->spalten.contains(s)) gleich->spalten << s;
  }
  for (const db::Value& s : weitere.weg)
    if (!weg.contains(s)) weg << s;
  for (const db::Value& s : weitere.neu)
    if (!neu.contains(s)) neu << s;
}

Listenstand::Listenstand(QStringList spalten, QString abfrage, QList<db::Value> parameter)
    : spalten_(std::move(spalten)), abfrage_(std::move(abfrage)), parameter_(std::move(parameter)) {}

// Appends only the key. A caller that gets true must append exactly spalten_.size() values before
// the next key, or every later row's values are read from the wrong place.
bool Listenstand::neuerSchluessel(const db::Value& schluessel) {
  // Copies of a record share the index; adding to it in place would give the other copy keys it
  // has no row for.
  if (!verzeichnis_) verzeichnis_ = std::make_shared<Verzeichnis>();
  else if (verzeichnis_.use_count() > 1) verzeichnis_ = std::make_shared<Verzeichnis>(*verzeichnis_);
  // the index knows every row before this one (a copy made before may have had none yet)
  if (verzeichnis_->zeile.size() != schluessel_.size()) {
    verzeichnis_->zeile.clear();
    verzeichnis_->zeile.reserve(schluessel_.size() + 1);
    for (qsizetype i = 0; i < schluessel_.size(); ++i) verzeichnis_->zeile.insert({schluessel_[i]}, i);
  }
  // one look-up: a key new to the index adds its entry
  const qsizetype vorher = verzeichnis_->zeile.size();
  // The operator inserts a missing key with row 0, so growth of the index shows that the key was
  // new, and the row number is then set through the reference.
  qsizetype& zeile = verzeichnis_->zeile[Schluesselwert{schluessel}];
  if (verzeichnis_->zeile.size() == vorher) return false;
  zeile = schluessel_.size();
  schluessel_ << schluessel;
  return true;
}

void Listenstand::Reservieren(qsizetype zeilen) {
  schluessel_.reserve(zeilen);
  werte_.reserve(zeilen * spalten_.size());
  // A shared index is replaced by an empty one, not copied; if rows are held already,
  // neuerSchluessel() sees the differing sizes and fills it again.
  if (!verzeichnis_ || verzeichnis_.use_count() > 1) verzeichnis_ = std::make_shared<Verzeichnis>();
  verzeichnis_->zeile.reserve(zeilen);
}

void Listenstand::TexteTeilen() {
  // A second call keeps the texts gathered so far. Rows taken in before the first call stay as
  // they were read.
  if (teilung_) return;
  teilung_ = std::make_shared<Textteilung>();
  teilung_->spalten.resize(static_cast<size_t>(spalten_.size()));
}

void Listenstand::wertAnfuegen(size_t spalte, const db::Value& wert) {
  if (!teilung_ || wert.art() != db::Value::Art::Text) {
    werte_ << wert;
    return;
  }
  // Split off before the reference to the column is taken, since the reference would otherwise
  // point into the set another copy still uses.
  if (teilung_.use_count() > 1) teilung_ = std::make_shared<Textteilung>(*teilung_);
  Textteilung::Spalte& s = teilung_->spalten[spalte];
  if (s.aus) {
    werte_ << wert;
    return;
  }
  Teiltext text{wert.toString()};
  const auto it = s.texte.constFind(text);
  ++s.versuche;
  if (it != s.texte.constEnd()) {
    ++s.treffer;
    // The value is made from the text held in the set, not from the equal one just read, so the
    // one just read need not be kept.
    werte_ << db::Value(it->t);
    return;
  }
  // a column of addresses (not even a quarter of its first thousands of texts came twice): the
  // look-up costs more than it keeps
  if (s.versuche >= 4096 && s.treffer * 4 < s.versuche) {
    s.aus = true;
    s.texte = {};
  } else {
    s.texte.insert(std::move(text));
  }
  werte_ << wert;
}

void Listenstand::Zeile(const std::vector<db::Value>& zeile) {
  // A row without any value has no key and is passed over; so is a repeated key, before any of its
  // values is appended.
  if (zeile.empty() || !neuerSchluessel(zeile.front())) return;
  const size_t k = static_cast<size_t>(spalten_.size());
  // Value i of the row belongs to column i - 1, since the key stands first. A short row is filled
  // up with Null, so that werte_ keeps its even width.
  for (size_t i = 1; i <= k; ++i) wertAnfuegen(i - 1, i < zeile.size() ? zeile[i] : db::Value());
}

void Listenstand::Zeile(const db::Value& schluessel, const QList<db::Value>& werte) {
  Zeile(schluessel, std::span<const db::Value>(werte.constData(), static_cast<size_t>(werte.size())));
}

void Listenstand::Zeile(const db::Value& schluessel, std::span<const db::Value> werte) {
  if (!neuerSchluessel(schluessel)) return;
  const size_t k = static_cast<size_t>(spalten_.size());
  for (size_t i = 0; i < k; ++i) wertAnfuegen(i, i < werte.size() ? werte[i] : db::Value());
}

void Listenstand::Zeile(const db::Value& schluessel, std::span<const db::Value> werte,
                        std::span<const qsizetype> plaetze) {
  if (!neuerSchluessel(schluessel)) return;
  const size_t k = static_cast<size_t>(spalten_.size());
  for (size_t i = 0; i < k; ++i) {
    // With `plaetze` {3, 0} the first column takes value 3 of the row and the second value 0; a
    // missing, negative or too large place gives Null.
    const qsizetype p = i < plaetze.size() ? plaetze[i] : -1;
    wertAnfuegen(i, p >= 0 && static_cast<size_t>(p) < werte.size() ? werte[static_cast<size_t>(p)] : db::Value());
  }
}

Listenstand Listenstand::Lesen(const db::Database& db, QStringList spalten, const QString& abfrage,
                               const QList<db::Value>& parameter) {
  Listenstand s(std::move(spalten), abfrage, parameter);
  db.Lesen(abfrage, parameter, [&s](const std::vector<db::Value>& z) { s.Zeile(z); });
  return s;
}

void Listenstand::Mitlesen(const db::Database& db, const QStringList& spalten, const QString& abfrage, Listenstand* stand,
                           qsizetype erwartet, const std::function<void(const std::vector<db::Value>&)>& zeile) {
  // The record is replaced as a whole: rows it held and a TexteTeilen() set on it before are gone.
  if (stand) {
    *stand = Listenstand(spalten, abfrage);
    stand->Reservieren(erwartet);
  }
  db.Lesen(abfrage, {}, [stand, &zeile](const std::vector<db::Value>& w) {
    // The record takes the row first, so `zeile` can already find it there. `zeile` gets every row
    // read, also one whose key the record holds already.
    if (stand) stand->Zeile(w);
    zeile(w);
  });
}

qsizetype Listenstand::stelle(const db::Value& schluessel) const {
  if (schluessel_.isEmpty()) return -1;
  // A new index is built and put in place of the old one, which other copies may still use.
  if (!verzeichnis_ || verzeichnis_->zeile.size() != schluessel_.size()) {
    auto v = std::make_shared<Verzeichnis>();
    v->zeile.reserve(schluessel_.size());
    for (qsizetype i = 0; i < schluessel_.size(); ++i) v->zeile.insert({schluessel_[i]}, i);
    verzeichnis_ = std::move(v);
  }
  return verzeichnis_->zeile.value({schluessel}, -1);
}

db::Value Listenstand::Wert(qsizetype zeile, qsizetype spalte) const {
  // Also catches the -1 that stelle() and indexOf() give for an unknown key or column, so the
  // overload below needs no test of its own.
  if (zeile < 0 || zeile >= schluessel_.size() || spalte < 0 || spalte >= spalten_.size()) return {};
  return werte_.at(zeile * spalten_.size() + spalte);
}

db::Value Listenstand::Wert(const db::Value& schluessel, const QString& spalte) const {
  return Wert(stelle(schluessel), spalten_.indexOf(spalte));
}

Listenstand Listenstand::Teil(const QList<db::Value>& schluessel) const {
  // The part keeps the whole query: its Pruefen() reads all those rows again, and with
  // Umfang::Genau the rows left out of the part come back as new ones.
  Listenstand t(spalten_, abfrage_, parameter_);
  const qsizetype k = spalten_.size();
  for (const db::Value& s : schluessel) {
    const qsizetype i = stelle(s);
    // Rows follow the order of the keys asked for; unknown keys are skipped, and one given twice
    // is taken once.
    if (i >= 0) t.Zeile(schluessel_[i], werte_.mid(i * k, k));
  }
  return t;
}

Listenabweichung Listenstand::Vergleichen(const Listenstand& jetzt, Umfang umfang) const {
  Listenabweichung a;
  const qsizetype k = spalten_.size();
  // where each of the record's columns stands in `jetzt` (the same names, mostly in the same order)
  std::vector<qsizetype> spalte(static_cast<size_t>(k));
  for (qsizetype c = 0; c < k; ++c)
    spalte[static_cast<size_t>(c)] =
        c < jetzt.spalten_.size() && jetzt.spalten_[c] == spalten_[c] ? c : jetzt.spalten_.indexOf(spalten_[c]);
  // each row read now finds its row of the record
  std::vector<qsizetype> dort(static_cast<size_t>(schluessel_.size()), -1);
  // With keys 17, 18, 19 in the record and 18, 20, 17 read now, `dort` becomes 2, 0, -1: row 19 is
  // gone, and 20 is new if the exact set is asked for.
  for (qsizetype j = 0; j < jetzt.schluessel_.size(); ++j) {
    const qsizetype i = stelle(jetzt.schluessel_[j]);
    if (i >= 0) dort[static_cast<size_t>(i)] = j;
    else if (umfang == Umfang::Genau) a.neu << jetzt.schluessel_[j];
  }
  const qsizetype kj = jetzt.spalten_.size();
  for (qsizetype i = 0; i < schluessel_.size(); ++i) {
    const qsizetype j = dort[static_cast<size_t>(i)];
    if (j < 0) {
      a.weg << schluessel_[i];
      continue;
    }
    QStringList anders;
    for (qsizetype c = 0; c < k; ++c) {
      const qsizetype cj = spalte[static_cast<size_t>(c)];
      // A column that `jetzt` does not have counts as changed in every row found. The two records
      // may differ in width, so each row start is reckoned with its own column count.
      if (cj < 0 || werte_[i * k + c] != jetzt.werte_[j * kj + cj]) anders << spalten_[c];
    }
    if (!anders.isEmpty()) a.geaendert << Listenabweichung::Aenderung{schluessel_[i], anders};
  }
  return a;
}

Listenabweichung Listenstand::Pruefen(const db::Database& db, Umfang umfang, Listenstand* jetzt) const {
  // Without a query there is nothing to compare with, and an empty result would read as "nothing
  // changed"; hence the exception.
  if (abfrage_.isEmpty())
    throw db::Fehler(
        QStringLiteral("Die Liste kann nicht geprüft werden: sie nennt nicht, woher ihre Zeilen kommen."));
  Listenstand neu = Lesen(db, spalten_, abfrage_, parameter_);
  Listenabweichung a = Vergleichen(neu, umfang);
  // Only after the comparison, since the move empties `neu`. `jetzt` is filled whether or not
  // differences were found.
  if (jetzt) *jetzt = std::move(neu);
  return a;
}

}  // namespace core
