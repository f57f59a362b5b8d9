/*
 * Adds entries to the invoice journal and guards against billing the same source twice. An entry
 * is turned into a row of column values, inserted with a statement naming just the filled columns,
 * and its source key is recorded with the new number in a second table. That table is consulted
 * before posting, and both tables are written in one transaction, so entry and guard stand or fall
 * together. The remaining functions open or attach the database and build the collective entry of
 * a transfer on the same path.
 */
#include "journal/model/Buchen.h"

#include "db/Spalten.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <utility>
#include <vector>

namespace journal {

namespace {

// The stored text of a value: Null and the empty text leave the column Null.
db::Value Spaltenwert(const db::Value& v) {
  if (v.isNull()) return {};
  const QString t = v.toString();
  return t.isEmpty() ? db::Value() : db::Value(t);
}
db::Value Spaltenwert(const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); }
db::Value Spaltenwert(const QDate& d) { return d.isValid() ? db::Value(vb::FormatDatum(d)) : db::Value(); }

// Alias and table are quoted separately, because quoting "vrsg.Journal" as a whole would make it a
// single name.
QString Tabelle(const QString& alias, const QString& tabelle) {
  return alias.isEmpty() ? db::Bezeichner(tabelle) : db::Bezeichner(alias) + u'.' + db::Bezeichner(tabelle);
}

// The values of the columns after NR of an entry.
QList<db::Value> Zeile(const Journalbuchung& b) {
  // Column numbers count from NR as 0, and NR is left out here, so column c sits at index c - 1:
  // Name, column 3, lands at index 2.
  QList<db::Value> w(spalten::vrsg::Journal::Spaltenanzahl - 1);
  auto setze = [&w](int spalte, const db::Value& v) { w[spalte - 1] = v; };
  setze(jsp::Name, Spaltenwert(b.name));
  setze(jsp::Adresse, Spaltenwert(b.adresse));
  setze(jsp::PLZ, Spaltenwert(b.plz));
  setze(jsp::Ort, Spaltenwert(b.ort));
  setze(jsp::Nation, Spaltenwert(b.nation));
  setze(jsp::Hafen, Spaltenwert(b.hafen));
  setze(jsp::PlatzNr, Spaltenwert(b.platzNr));
  setze(jsp::PLaenge, Spaltenwert(b.laenge));
  setze(jsp::PBreite, Spaltenwert(b.breite));
  setze(jsp::PFlaeche, Spaltenwert(b.flaeche));
  setze(jsp::GebJahr, Spaltenwert(b.gebJahr));
  setze(jsp::StornoDatum, Spaltenwert(b.stornoDatum));
  setze(jsp::Status, Spaltenwert(b.status));
  setze(jsp::Res4, Spaltenwert(b.res4));
  for (int k = 1; k <= kPositionen; ++k) {
    const auto& p = b.positionen[static_cast<size_t>(k - 1)];
    // A position never touched leaves its four columns Null.
    if (!p) continue;
    setze(jsp::Konto(k), Spaltenwert(p->konto));
    setze(jsp::Menge(k), Spaltenwert(p->menge));
    setze(jsp::Einzelpreis(k), Spaltenwert(p->einzelpreis));
    setze(jsp::Betrag(k), Spaltenwert(p->betrag));
  }
  setze(jsp::UebergabeDatum, Spaltenwert(b.datum.isValid() ? b.datum : QDate::currentDate()));
  if (b.exportiert) setze(jsp::VRSGExport, db::Value(QStringLiteral("JA")));
  setze(jsp::PlatzSchluessel, Spaltenwert(b.platzSchluessel));
  setze(jsp::Bemerkung, Spaltenwert(b.bemerkung));
  return w;
}

// The insert of an entry into Journal. It names only the columns that hold a value (the
// others stay Null all the same), so the entries of a transfer share one short statement
// rather than binding sixty-one values each.
class Einfuegen {
 public:
  explicit Einfuegen(const QString& alias) : tabelle_(Tabelle(alias, QStringLiteral("Journal"))) {
    const db::Schema schema = VrsgSchema();
    const db::Tabelle* t = schema.findeTabelle(QStringLiteral("Journal"));
    // Starting at 1 skips NR, which gives this list the same indexing as the row of values: index
    // i is column i + 1 in both.
    for (int i = 1; i < t->spalten.size(); ++i) spalten_ << db::Bezeichner(t->spalten.at(i).name);
  }
  // Appends the row of columns 1 to 61 (`werte`, whose values are moved to the front).
  void ausfuehren(const db::Database& verbindung, QList<db::Value> werte) {
    // Bit i of the mask stands for a filled value at index i; 61 columns fit into 64 bits. With
    // values at 2 and 5 only, the mask is 4 + 32 = 36, the two values move to 0 and 1, and the row
    // shrinks to two.
    quint64 maske = 0;
    qsizetype n = 0;
    for (qsizetype i = 0; i < werte.size(); ++i)
      if (!werte.at(i).isNull()) {
        maske |= quint64(1) << i;
        if (n != i) werte[n] = std::move(werte[i]);
        ++n;
      }
    werte.resize(n);
    // The mask fully determines the statement's text, so it serves as the cache key. Columns are
    // added in ascending order, the same order in which the values were moved up, so each
    // placeholder meets its own value.
    auto it = sql_.find(maske);
    if (it == sql_.end()) {
      QStringList spalten, fragen;
      for (int i = 0; i < spalten_.size(); ++i)
        if (maske & (quint64(1) << i)) {
          spalten << spalten_.at(i);
          fragen << QStringLiteral("?");
        }
      // A row without values needs its own form, as an empty column list is not valid SQL.
      it = sql_.insert(maske, spalten.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabelle_)
                                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                      .arg(tabelle_, spalten.join(u','), fragen.join(u',')));
    }
    verbindung.Execute(*it, werte);
  }

 private:
  QString tabelle_;
  QStringList spalten_;  // columns 1 to 61, quoted
  QHash<quint64, QString> sql_;
};

// A source key as the guard compares it: the column ignores the case of ASCII letters.
QString Gefaltet(const QString& quelle) {
  QString f = quelle;
  // Only A to Z are folded, so "WL:17" and "wl:17" are one key while "Ä" and "ä" stay different,
  // as they do in the column.
  for (QChar& c : f)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return f;
}

// Which of `quellen` are posted already (folded), read in blocks of bound parameters rather
// than with one query per entry.
QSet<QString> SchonGebucht(const db::Database& verbindung, const QString& quelleTabelle, const QStringList& quellen) {
  constexpr int kBlock = 200;
  QSet<QString> gebucht;
  // 450 keys make three queries of 200, 200 and 50; an empty list makes none.
  for (int i = 0; i < quellen.size(); i += kBlock) {
    QList<db::Value> parameter;
    QStringList fragen;
    for (const QString& q : quellen.mid(i, kBlock)) {
      parameter << db::Value(q);
      fragen << QStringLiteral("?");
    }
    verbindung.Lesen(QStringLiteral("SELECT Quelle FROM %1 WHERE Quelle IN (%2)").arg(quelleTabelle, fragen.join(u',')),
                     parameter, [&gebucht](const std::vector<db::Value>& z) { gebucht.insert(Gefaltet(z[0].toString())); });
  }
  return gebucht;
}

}  // namespace

Kontoposition& Journalbuchung::position(int k) {
  // at() throws std::out_of_range for k outside 1 to 10, which the database error handlers in this
  // code do not catch.
  auto& p = positionen.at(static_cast<size_t>(k - 1));
  if (!p) p.emplace();
  return *p;
}

int Buchungsergebnis::gebucht() const {
  int n = 0;
  for (qint64 nr : nummern) n += nr != 0;
  return n;
}

// Looks up the known sources once, then posts entry by entry while collecting the new source keys
// for block inserts. Database errors end up in `fehler` and are not thrown to the caller.
Buchungsergebnis Buchen(const db::Database& verbindung, const QString& alias, const QList<Journalbuchung>& buchungen) {
  Buchungsergebnis r;
  try {
    Einfuegen einfuegen(alias);
    const QString quelleTabelle = Tabelle(alias, QStringLiteral("Buchungsquelle"));
    // the source keys of the posted entries go in blocks, a statement for many rows
    constexpr size_t kQuellblock = 100;
    std::vector<std::pair<QString, qint64>> neueQuellen;
    auto quellenEintragen = [&] {
      if (neueQuellen.empty()) return;
      const int n = static_cast<int>(neueQuellen.size());
      QList<db::Value> parameter(2 * n);
      for (int i = 0; i < n; ++i) {
        parameter[2 * i] = neueQuellen[static_cast<size_t>(i)].first;
        parameter[2 * i + 1] = neueQuellen[static_cast<size_t>(i)].second;
      }
      // Each row takes two parameters, so a full block of 100 binds 200. The repeated group ends
      // in a comma that chopped(1) removes: n = 2 gives "(?, ?),(?, ?)".
      verbindung.Execute(QStringLiteral("INSERT INTO %1 (Quelle, NR) VALUES %2")
                             .arg(quelleTabelle, QStringLiteral("(?, ?),").repeated(n).chopped(1)),
                         parameter);
      neueQuellen.clear();
    };
    db::Transaktion t(verbindung);
    QStringList quellen;
    for (const Journalbuchung& b : buchungen)
      if (!b.quelle.isEmpty()) quellen << b.quelle;
    // the sources posted before, and those of this call as they are posted
    QSet<QString> gebucht = SchonGebucht(verbindung, quelleTabelle, quellen);
    for (const Journalbuchung& b : buchungen) {
      const QString schluessel = Gefaltet(b.quelle);
      if (!b.quelle.isEmpty() && gebucht.contains(schluessel)) {
        // The 0 holds the place of the skipped entry, so that nummern[i] still belongs to
        // buchungen[i] when the caller marks its rows.
        r.nummern << 0;
        r.uebersprungen << b.quelle;
        continue;
      }
      einfuegen.ausfuehren(verbindung, Zeile(b));
      // The number must be fetched before any source keys are written, since that insert would
      // replace the last inserted id.
      const qint64 nr = verbindung.ZuletztEingefuegt();
      if (!b.quelle.isEmpty()) {
        neueQuellen.emplace_back(b.quelle, nr);
        if (neueQuellen.size() == kQuellblock) quellenEintragen();
        // The key is noted at once, although its row may still be waiting in the block; a repeat
        // within the same list is thus skipped as well.
        gebucht.insert(schluessel);
      }
      r.nummern << nr;
    }
    // Writes the last, partly filled block. It has to precede the commit, or those entries would
    // be stored without their guard.
    quellenEintragen();
    t.commit();
  } catch (const db::Fehler& e) {
    // Numbers gathered before the error belong to rows that are not kept, so none may reach the
    // caller.
    r.nummern.clear();
    r.uebersprungen.clear();
    r.fehler = e.meldung();
  }
  return r;
}

QSet<QString> Gebucht(const db::Database& verbindung, const QString& alias, const QStringList& quellen) {
  const QSet<QString> gefaltet = SchonGebucht(verbindung, Tabelle(alias, QStringLiteral("Buchungsquelle")), quellen);
  QSet<QString> gebucht;
  // Matching is done on folded keys, but the result holds the caller's own spelling, so it can be
  // searched with the keys passed in.
  for (const QString& q : quellen)
    if (gefaltet.contains(Gefaltet(q))) gebucht.insert(q);
  return gebucht;
}

Buchungsergebnis Buchen(const QString& datenverzeichnis, const QList<Journalbuchung>& buchungen) {
  // Opening the database can throw before the other overload and its own handler are reached,
  // hence the second catch.
  try {
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    return Buchen(vrsg, QString(), buchungen);
  } catch (const db::Fehler& e) {
    Buchungsergebnis r;
    r.fehler = e.meldung();
    return r;
  }
}

QSet<QString> Gebucht(const QString& datenverzeichnis, const QStringList& quellen) {
  // Unlike posting, this query lets db::Fehler through to the caller.
  if (quellen.isEmpty() || !QFileInfo::exists(VrsgPfad(datenverzeichnis))) return {};
  return Gebucht(VrsgOeffnen(datenverzeichnis), QString(), quellen);
}

QString VrsgPfad(const QString& datenverzeichnis) {
  return vb::DateiFinden(datenverzeichnis, QStringLiteral("vrsg.mdb"));
}

db::Database VrsgOeffnen(const QString& datenverzeichnis) {
  VrsgSchemaAnmelden();
  return db::Database::Open(VrsgPfad(datenverzeichnis), VrsgSchema());
}

VrsgAnhang::VrsgAnhang(const db::Database& verbindung, const QString& datenverzeichnis, const QString& alias)
    : verbindung_(verbindung), alias_(alias) {
  // Opening and closing the file first makes sure it exists with its schema before it is attached.
  VrsgOeffnen(datenverzeichnis).Close();
  verbindung_.Attach(VrsgPfad(datenverzeichnis), alias_);
}

// An exception leaving a destructor would end the program, so a failed detach is swallowed.
// Declare the object before the transaction: destruction runs in reverse, and the detach then
// follows the transaction's end.
VrsgAnhang::~VrsgAnhang() {
  try {
    verbindung_.Detach(alias_);
  } catch (const db::Fehler&) {
    // the connection keeps the attachment until it closes; nothing is written through it
  }
}

Sammelbuchung SammelbuchungBuchen(const db::Database& verbindung, const QString& alias, const QString& datenverzeichnis,
                                  int position, const QString& konto, const QString& name, const QString& quelle,
                                  const QList<db::Value>& nummern, qint64 rappen, const QDate& heute) {
  Sammelbuchung e;
  const Kontonummern konten = KontenLesen(datenverzeichnis);
  // Without readable accounts nothing is posted, whereas a damaged address file only leaves a hint
  // and the entry goes ahead with the default address.
  if (!konten.fehler.isEmpty()) {
    e.fehler = MitFolge(konto + konten.fehler, QStringLiteral("es wurde nichts übertragen."));
    return e;
  }
  const Verwaltungsanschrift a = VerwaltungsanschriftLesen(datenverzeichnis, &e.anschriftHinweis);
  Journalbuchung b;
  b.name = name + vb::FormatDatum(heute);
  b.adresse = a.strasse;
  b.plz = a.plz;
  b.ort = a.ort;
  // The sum is kept in Rappen up to here: 12550 becomes 125.5. With quantity 1, unit price and
  // amount are the same.
  const double summe = static_cast<double>(rappen) / 100.0;
  b.position(position) = {konten.nummer(position), db::Value(QStringLiteral("1")), db::Value(summe), db::Value(summe)};
  b.datum = heute;
  // the source is the set of rows the entry covers
  QByteArray liste;
  // The comma after each number keeps sets such as 1, 23 and 12, 3 apart. The hash depends on the
  // order too, so the same rows must be passed in the same order to be recognised as posted.
  for (const db::Value& n : nummern) liste += QByteArray::number(static_cast<qlonglong>(n.toLongLong())) + ',';
  b.quelle = quelle + QString::fromLatin1(QCryptographicHash::hash(liste, QCryptographicHash::Sha1).toHex());
  const Buchungsergebnis r = Buchen(verbindung, alias, {b});
  if (!r.ok()) {
    e.fehler = r.fehler;
    return e;
  }
  // A set posted earlier is not an error: the number is then 0 while `fehler` stays empty.
  e.journalNr = r.nummern.value(0);
  return e;
}

}  // namespace journal
