// The public handles: Database, Recordset, Field, QueryDef, Kriterium, Transaktion.
#include "platform/db/Intern.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace db {

using detail::RecordsetImpl;
using detail::Sitzung;
using detail::Verbindung;

// --- Sitzung -------------------------------------------------------------------------------

namespace detail {

// A handle that goes away without Close leaves its recordsets working (they keep the
// connection); only a transaction it left open is rolled back.
Sitzung::~Sitzung() {
  if (!v_) return;
  // The session's own count limits the rollbacks to as many levels as it began, and tiefe() stops
  // the loop when the connection has fewer open. A destructor must not throw, so a failing
  // rollback is swallowed; the count still falls, which ends the loop.
  while (eigeneTransaktionen_ > 0 && v_->tiefe() > 0) {
    try {
      v_->rollback();
    } catch (const Fehler&) {
    }
    --eigeneTransaktionen_;
  }
}

Verbindung& Sitzung::v() const {
  // After schliessen v_ is empty, so a late use ends in a Fehler and not in a null access.
  if (!v_) throw Fehler(QStringLiteral("Die Datenbank ist geschlossen."));
  return *v_;
}

// The list holds weak references: the session can close its recordsets without keeping them alive.
void Sitzung::merken(const std::shared_ptr<RecordsetImpl>& rs) {
  // Forget the recordsets that are gone, so the list stays short.
  std::erase_if(recordsets_, [](const std::weak_ptr<RecordsetImpl>& w) { return w.expired(); });
  recordsets_.push_back(rs);
}

// The recordsets are closed first, while the connection is still held, then the transactions begun
// through this session are rolled back, and the connection is given up last. A second call finds
// v_ empty and does nothing.
void Sitzung::schliessen() {
  if (!v_) return;
  for (auto& w : recordsets_)
    if (auto rs = w.lock()) rs->schliessen();
  recordsets_.clear();
  while (eigeneTransaktionen_ > 0 && v_->tiefe() > 0) {
    try {
      v_->rollback();
    } catch (const Fehler&) {
    }
    --eigeneTransaktionen_;
  }
  v_.reset();
}

}  // namespace detail

// --- Kriterium -----------------------------------------------------------------------------

Kriterium::Kriterium(const QString& spalte, const QString& op, const Value& wert) {
  // The first condition sets no link yet, so either und or oder may follow and then fixes the kind
  // for the whole chain.
  bedingungen_.append({spalte, op, wert});
}

Kriterium& Kriterium::und(const QString& spalte, const QString& op, const Value& wert) {
  // A chain is all AND or all OR: after und, a call of oder throws because verknuepft_ is set
  // while oder_ is not, and the reverse holds here. The test precedes the append, so a refused
  // condition is not added.
  if (verknuepft_ && oder_) throw Fehler(QStringLiteral("Ein Suchkriterium verknüpft entweder mit UND oder mit ODER."));
  verknuepft_ = true;
  bedingungen_.append({spalte, op, wert});
  return *this;
}

Kriterium& Kriterium::oder(const QString& spalte, const QString& op, const Value& wert) {
  if (verknuepft_ && !oder_) throw Fehler(QStringLiteral("Ein Suchkriterium verknüpft entweder mit UND oder mit ODER."));
  verknuepft_ = true;
  oder_ = true;
  bedingungen_.append({spalte, op, wert});
  return *this;
}

// --- Field ---------------------------------------------------------------------------------

QString Field::Name() const {
  if (!rs_) throw Fehler(QStringLiteral("Das Feld gehört zu keinem Datenzugriff."));
  return rs_->fieldName(ordinal_);
}

Typ Field::Type() const {
  if (!rs_) throw Fehler(QStringLiteral("Das Feld gehört zu keinem Datenzugriff."));
  return rs_->fieldType(ordinal_);
}

Value Field::Value() const {
  if (!rs_) throw Fehler(QStringLiteral("Das Feld gehört zu keinem Datenzugriff."));
  // A Field shares the recordset's implementation and fetches the value at the moment of the call,
  // so it can be asked after the recordset was closed; this check comes before the value is read.
  rs_->pruefenOffen();
  return rs_->wert(ordinal_);
}

void Field::setValue(const db::Value& wert) {
  if (!rs_) throw Fehler(QStringLiteral("Das Feld gehört zu keinem Datenzugriff."));
  rs_->setzen(ordinal_, wert);
}

// --- Recordset -----------------------------------------------------------------------------

RecordsetImpl& Recordset::impl() const {
  // Two states are told apart: a handle without an implementation, and one whose implementation
  // has been closed since. Members that go through impl() need no check of their own.
  if (!impl_) throw Fehler(QStringLiteral("Der Datenzugriff ist nicht geöffnet."));
  impl_->pruefenOffen();
  return *impl_;
}

bool Recordset::isOpen() const { return impl_ && impl_->offen(); }
QString Recordset::Name() const { return impl().name(); }
bool Recordset::Updatable() const { return impl().aktualisierbar(); }
void Recordset::setIndex(const QString& indexName) { impl().setIndex(indexName); }
QString Recordset::Index() const { return impl().index(); }

void Recordset::Seek(const QString& op, const QList<db::Value>& keys) {
  // Seeking leaves the current row, so a pending Edit or AddNew is dropped first, as in the moves
  // below.
  impl().cancelUpdate();
  impl().seek(op, keys);
}

bool Recordset::NoMatch() const { return impl().noMatch(); }

// A move abandons an Edit or AddNew that was not stored.
void Recordset::MoveFirst() {
  impl().cancelUpdate();
  impl().moveFirst();
}
void Recordset::MoveLast() {
  impl().cancelUpdate();
  impl().moveLast();
}
void Recordset::MoveNext() {
  RecordsetImpl& r = impl();
  // Testing the mode first spares long walks a cancelUpdate for each row.
  if (r.editModus() != EditModus::Keiner) r.cancelUpdate();
  r.moveNext();
}
void Recordset::MovePrevious() {
  impl().cancelUpdate();
  impl().movePrevious();
}
void Recordset::Move(int n) {
  impl().cancelUpdate();
  // A positive n goes forward, a negative one back, and 0 just drops a pending edit. The steps
  // stop at the end: Move(5) on the last row but one takes two steps and ends at Eof.
  for (int i = 0; i < n && !impl().eof(); ++i) impl().moveNext();
  for (int i = 0; i > n && !impl().bof(); --i) impl().movePrevious();
}

bool Recordset::Eof() const {
  // Loops ask this for each row, so an open recordset answers directly. The line after it is
  // reached when the recordset is not open and leaves the error to impl().
  if (impl_ && impl_->offen()) return impl_->eof();
  return impl().eof();
}
bool Recordset::Bof() const { return impl().bof(); }
qint64 Recordset::RecordCount() const { return impl().recordCount(); }
int Recordset::FieldCount() const { return impl().fieldCount(); }

Field Recordset::Fields(int ordinal) const {
  // Ordinals run from 0 to FieldCount() - 1. Checking here makes a wrong number fail when the
  // Field is made and not at its first use.
  if (ordinal < 0 || ordinal >= impl().fieldCount())
    throw Fehler(QStringLiteral("Das Feld Nr. %1 gibt es in %2 nicht.").arg(ordinal).arg(impl().name()));
  return Field(impl_, ordinal);
}

// The name is resolved once, here. A Field kept over a loop therefore needs no name lookup per
// row, unlike the call operator with a name.
Field Recordset::Fields(const QString& name) const { return Field(impl_, impl().ordinalVon(name)); }
Value Recordset::operator()(int ordinal) const {
  // The hot path of every walk: no detour when the recordset is open.
  if (impl_ && impl_->offen()) return impl_->wert(ordinal);
  return impl().wert(ordinal);
}
Value Recordset::operator()(const QString& name) const { return impl().wert(impl().ordinalVon(name)); }

void Recordset::AddNew() { impl().addNew(); }
void Recordset::Edit() { impl().edit(); }
void Recordset::setValue(int ordinal, const db::Value& wert) { impl().setzen(ordinal, wert); }
void Recordset::setValue(const QString& name, const db::Value& wert) { impl().setzen(impl().ordinalVon(name), wert); }
void Recordset::Update() { impl().update(); }
void Recordset::CancelUpdate() { impl().cancelUpdate(); }
void Recordset::Delete() { impl().loeschen(); }
Recordset::EditModus Recordset::EditMode() const { return impl().editModus(); }
QByteArray Recordset::Bookmark() const { return impl().bookmark(); }

void Recordset::setBookmark(const QByteArray& lesezeichen) {
  impl().cancelUpdate();
  impl().setBookmark(lesezeichen);
}

QByteArray Recordset::LastModified() const { return impl().lastModified(); }
qint64 Recordset::LastModifiedId() const { return impl().lastModifiedId(); }
// The first flag of finden is true to start from an end of the recordset and false to go on from
// the current row; the second is true for forward and false for backward. FindLast thus passes
// true and false.
void Recordset::FindFirst(const Kriterium& k) { impl().finden(k, true, true); }
void Recordset::FindNext(const Kriterium& k) { impl().finden(k, false, true); }
void Recordset::FindLast(const Kriterium& k) { impl().finden(k, true, false); }
void Recordset::FindPrevious(const Kriterium& k) { impl().finden(k, false, false); }

void Recordset::Requery() {
  // A pending edit belongs to the rows of the old result, so it is dropped before the query runs
  // again.
  impl().cancelUpdate();
  impl().requery();
}

void Recordset::Close() {
  // Whatever shares the implementation, such as a Field, is closed with it. impl_ stays set, which
  // is why isOpen asks offen() as well. Closing a handle that was not opened does nothing.
  if (impl_) impl_->schliessen();
}

// --- QueryDef ------------------------------------------------------------------------------

namespace {
detail::AbfrageDef& def(const std::shared_ptr<detail::AbfrageDef>& d) {
  if (!d) throw Fehler(QStringLiteral("Die Abfrage ist nicht geöffnet."));
  return *d;
}
}  // namespace

QString QueryDef::Name() const { return def(d_).info.name; }
QString QueryDef::SQL() const { return def(d_).info.sql; }
int QueryDef::ParameterCount() const { return def(d_).parameterAnzahl; }

void QueryDef::setParameter(int index, const db::Value& wert) {
  auto& d = def(d_);
  // Indexes count from 0 here, while SQLite's own parameter numbers start at 1.
  if (index < 0 || index >= d.parameterAnzahl)
    throw Fehler(QStringLiteral("Die Abfrage %1 hat keinen Parameter Nr. %2 (sie hat %3).")
                     .arg(d.info.name)
                     .arg(index)
                     .arg(d.parameterAnzahl));
  // The value stays for later calls of OpenRecordset until it is set again.
  d.parameter[index] = wert;
}

Value QueryDef::Parameter(int index) const {
  auto& d = def(d_);
  if (index < 0 || index >= d.parameterAnzahl)
    throw Fehler(QStringLiteral("Die Abfrage %1 hat keinen Parameter Nr. %2.").arg(d.info.name).arg(index));
  return d.parameter[index];
}

Recordset QueryDef::OpenRecordset(Art art) const {
  auto& d = def(d_);
  // The definition holds its session weakly and so does not keep it alive. lock() fails once the
  // session is gone, and offen() catches one that still exists but was closed.
  auto sitzung = d.sitzung.lock();
  if (!sitzung || !sitzung->offen()) throw Fehler(QStringLiteral("Die Datenbank der Abfrage %1 ist geschlossen.").arg(d.info.name));
  auto rs = detail::AbfrageOeffnen(d.v, d.info.name, d.info.sql, d.parameter, d.info.basis, art);
  // Registering the recordset is what lets the session close it together with the database.
  sitzung->merken(rs);
  return Recordset(rs);
}

// --- Database ------------------------------------------------------------------------------

Database Database::Open(const QString& path, const Schema& schema) {
  return Database(std::make_shared<Sitzung>(Verbindung::oeffnen(path, &schema)));
}

Database Database::Open(const QString& path) {
  return Database(std::make_shared<Sitzung>(Verbindung::oeffnen(path, nullptr)));
}

Sitzung& Database::sitzung() const {
  // An empty handle and a closed one give the same error.
  if (!s_ || !s_->offen()) throw Fehler(QStringLiteral("Die Datenbank ist nicht geöffnet."));
  return *s_;
}

bool Database::isOpen() const { return s_ && s_->offen(); }
QString Database::path() const { return sitzung().v().pfad(); }
QString Database::Name() const { return sitzung().v().dateiname(); }

namespace {
bool istSql(const QString& text) {
  // The leading letters decide, in upper or lower case: "  select ID" counts as SQL, while a text
  // that opens with a bracket or a comment is taken for a name.
  const QString t = text.trimmed();
  return t.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive) || t.startsWith(QStringLiteral("WITH"), Qt::CaseInsensitive);
}
}  // namespace

Recordset Database::OpenRecordset(const QString& name, Art art) const {
  Sitzung& s = sitzung();
  Verbindung& v = s.v();
  std::shared_ptr<RecordsetImpl> rs;
  // The order of the tests matters: SQL text first, then a table, then a stored query, so a table
  // hides a query of the same name. A table opened with Art::Standard gets a table cursor; with
  // another kind it is read through a query in rowid order.
  if (istSql(name)) {
    rs = detail::AbfrageOeffnen(s.verbindung(), QStringLiteral("SQL-Abfrage"), name, {}, {}, art);
  } else if (auto t = v.tabelle(name)) {
    if (art == Art::Standard) {
      rs = detail::TabellenCursorOeffnen(s.verbindung(), t);
    } else {
      // A table outside the main schema carries its schema in the base name: Orte in the schema
      // alt gives alt.Orte, which keeps it apart from a table Orte in main.
      const QString basis = t->schema == u"main" ? t->name : t->schema + u'.' + t->name;
      rs = detail::AbfrageOeffnen(s.verbindung(), t->name, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t->qualifiziert), {},
                                  basis, art);
    }
  } else if (const detail::AbfrageInfo* a = v.abfrage(name)) {
    // SQLite would run the query with Null for parameters that have no value, so it is refused
    // here. The way for such a query is QueryDefs, setParameter and then QueryDef::OpenRecordset.
    const int n = sqlite3_bind_parameter_count(v.anweisung(a->sql));
    if (n > 0)
      throw Fehler(QStringLiteral("Die Abfrage %1 erwartet %2 Parameter; sie wird über ihre Abfragedefinition geöffnet.")
                       .arg(a->name)
                       .arg(n));
    rs = detail::AbfrageOeffnen(s.verbindung(), a->name, a->sql, {}, a->basis, art);
  } else {
    throw Fehler(QStringLiteral("Die Tabelle oder Abfrage \"%1\" gibt es in der Datenbank %2 nicht.").arg(name, v.dateiname()));
  }
  s.merken(rs);
  return Recordset(rs);
}

Recordset Database::OpenRecordset(const QString& sql, const QList<db::Value>& parameter, Art art) const {
  Sitzung& s = sitzung();
  if (!istSql(sql)) {
    // A name without values is passed to the other overload, which knows tables and stored
    // queries.
    if (parameter.isEmpty()) return OpenRecordset(sql, art);
    throw Fehler(QStringLiteral("Parameter gibt es nur für SQL-Abfragen (%1).").arg(sql.left(100)));
  }
  auto rs = detail::AbfrageOeffnen(s.verbindung(), QStringLiteral("SQL-Abfrage"), sql, parameter, {}, art);
  s.merken(rs);
  return Recordset(rs);
}

namespace {

// The number of parameters of `s`; throws when `parameter` holds another number of values.
int ParameterPruefen(detail::Verbindung& v, sqlite3_stmt* s, const QList<db::Value>& parameter, const QString& was) {
  // SQLite gives the highest parameter number, so a query that uses ?1 twice takes one value. Too
  // many values are refused just as too few are.
  const int n = sqlite3_bind_parameter_count(s);
  if (parameter.size() != n)
    throw Fehler(QStringLiteral("Die %1 erwartet %2 Parameter, übergeben wurden %3 (Datenbank %4).")
                     .arg(was)
                     .arg(n)
                     .arg(parameter.size())
                     .arg(v.dateiname()));
  return n;
}

}  // namespace

void Database::Lesen(const QString& sql, const QList<db::Value>& parameter,
                     const std::function<void(const std::vector<db::Value>&)>& zeile) const {
  lesen(sql, parameter, nullptr, zeile);
}

void Database::Lesen(const QString& sql, const QList<db::Value>& parameter, const std::vector<int>& spalten,
                     const std::function<void(const std::vector<db::Value>&)>& zeile) const {
  lesen(sql, parameter, &spalten, zeile);
}

void Database::lesen(const QString& sql, const QList<db::Value>& parameter, const std::vector<int>* nurSpalten,
                     const std::function<void(const std::vector<db::Value>&)>& zeile) const {
  if (!istSql(sql)) throw Fehler(QStringLiteral("Nur SQL-Abfragen lassen sich zeilenweise lesen (%1).").arg(sql.left(100)));
  Verbindung& v = sitzung().v();
  sqlite3_stmt* s = v.anweisung(sql);
  // A text that begins with WITH can still be an INSERT, UPDATE or DELETE, so istSql does not
  // settle that the query just reads; SQLite is asked.
  if (!sqlite3_stmt_readonly(s))
    throw Fehler(QStringLiteral("Eine Abfrage zum Lesen darf nichts ändern (%1).").arg(sql.left(100)));
  const int n = ParameterPruefen(v, s, parameter, QStringLiteral("Abfrage"));
  char platz[8192];  // the texts' UTF-8 while the query runs
  detail::Bindepuffer puffer{platz, platz + sizeof platz};
  // Locals are destroyed in reverse order: the run ends first, then this object goes, and the
  // buffer that bound texts may point into goes last. Moving these declarations would break that
  // order.
  const detail::Bindungen bindungen(s);
  detail::Lauf l(v, s, QStringLiteral("SQL-Abfrage"));
  for (int i = 0; i < n; ++i) detail::binden(s, i + 1, parameter[i], &puffer);
  const int spalten = sqlite3_column_count(s);
  // the columns read, in order; a number beyond the query's columns is none of them
  std::vector<int> gelesen;
  if (nurSpalten) {
    // Sorting and removing duplicates follow the range test: for a query with 3 columns, the
    // request 2, 0, 2, 7 leaves 0 and 2.
    for (int i : *nurSpalten)
      if (i >= 0 && i < spalten) gelesen.push_back(i);
    std::sort(gelesen.begin(), gelesen.end());
    gelesen.erase(std::unique(gelesen.begin(), gelesen.end()), gelesen.end());
  } else {
    for (int i = 0; i < spalten; ++i) gelesen.push_back(i);
  }
  std::vector<Typ> typen;
  // One row buffer serves the whole run, so a callback that wants to keep a row must copy it. It
  // has a place for each column of the query: the callback uses the query's own column numbers
  // even if a selection is read, and columns not read keep the default value.
  std::vector<db::Value> werte(static_cast<size_t>(spalten));
  while (l.schritt()) {
    // The types are taken at the first row and then hold for the whole run; an empty result does
    // not need them.
    if (typen.empty())
      for (int i = 0; i < spalten; ++i) typen.push_back(detail::typDerErgebnisspalte(s, i));
    for (int i : gelesen) werte[static_cast<size_t>(i)] = detail::lesen(s, i, typen[static_cast<size_t>(i)]);
    zeile(werte);
  }
}

namespace {

// Where the ORDER BY that ends `sql` begins: the last one outside brackets, quotes and comments,
// with nothing but its terms after it (no LIMIT, no second statement); -1 when the query ends
// otherwise or the text is not plain enough to tell.
qsizetype Schlussordnung(const QString& sql) {
  // One pass steps over quotes and comments, counts brackets and looks at whole words at depth 0.
  // "SELECT a FROM t ORDER BY a" gives 16, while "SELECT (SELECT b FROM u ORDER BY b) FROM t"
  // gives -1 because its ORDER lies at depth 1.
  const qsizetype n = sql.size();
  auto wortzeichen = [&](qsizetype i) {
    // SQLite takes characters from 0x80 up as parts of names, so they must not split a word here.
    const QChar c = sql[i];
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80;
  };
  // the end of the quoted name or text opened at i (a doubled quote stands for itself)
  auto zitatEnde = [&](qsizetype i, QChar zu) {
    for (qsizetype j = i + 1; j < n; ++j) {
      if (sql[j] != zu) continue;
      // In 'it''s' the doubled quote is passed over and the text ends at the last one. A name in
      // square brackets knows no doubling and ends at the first closing bracket.
      if (zu != u']' && j + 1 < n && sql[j + 1] == zu) {
        ++j;
        continue;
      }
      return j + 1;
    }
    return qsizetype(-1);
  };
  qsizetype tiefe = 0, ordnung = -1;
  bool danachBegrenzt = false;
  for (qsizetype i = 0; i < n;) {
    const QChar c = sql[i];
    const QChar weiter = i + 1 < n ? sql[i + 1] : QChar();
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      // An unclosed quote gives -1, and the caller then leaves the query as it stands.
      i = zitatEnde(i, c == u'[' ? QChar(u']') : c);
      if (i < 0) return -1;
    } else if (c == u'-' && weiter == u'-') {
      const qsizetype ende = sql.indexOf(u'\n', i);
      // A line comment may run to the end of the text; an ordering found before it still counts.
      i = ende < 0 ? n : ende + 1;
    } else if (c == u'/' && weiter == u'*') {
      const qsizetype ende = sql.indexOf(QStringLiteral("*/"), i + 2);
      if (ende < 0) return -1;
      i = ende + 2;
    } else if (c == u';') {
      return -1;
    } else if (wortzeichen(i)) {
      qsizetype j = i;
      while (j < n && wortzeichen(j)) ++j;
      const QStringView wort = QStringView(sql).mid(i, j - i);
      if (tiefe == 0 && wort.compare(u"ORDER", Qt::CaseInsensitive) == 0) {
        qsizetype k = j;
        while (k < n && sql[k].isSpace()) ++k;
        qsizetype m = k;
        while (m < n && wortzeichen(m)) ++m;
        // ORDER counts when blanks alone separate it from BY. A later ORDER BY at depth 0 replaces
        // an earlier one and clears the note about a limit.
        if (m > j && k > j && QStringView(sql).mid(k, m - k).compare(u"BY", Qt::CaseInsensitive) == 0) {
          ordnung = i;
          danachBegrenzt = false;
        }
      } else if (tiefe == 0 && ordnung >= 0 &&
                 (wort.compare(u"LIMIT", Qt::CaseInsensitive) == 0 || wort.compare(u"OFFSET", Qt::CaseInsensitive) == 0)) {
        // Cutting at the ordering would cut off the limit too: a query with LIMIT 10 over 50 rows
        // would be counted as 50 instead of 10.
        danachBegrenzt = true;
      }
      i = j;
    } else {
      if (c == u'(') ++tiefe;
      // A closing bracket without an opening one means the depth cannot be relied on, so the
      // search gives up.
      if (c == u')' && --tiefe < 0) return -1;
      ++i;
    }
  }
  // Giving up costs just the sorting, since the caller then counts with the ordering left in
  // place.
  return tiefe == 0 && !danachBegrenzt ? ordnung : -1;
}

}  // namespace

qint64 Database::Zeilenanzahl(const QString& sql, const QList<db::Value>& parameter) const {
  if (!istSql(sql)) throw Fehler(QStringLiteral("Nur SQL-Abfragen lassen sich zählen (%1).").arg(sql.left(100)));
  // The order of the rows does not change their number, so a closing ORDER BY is dropped to spare
  // the sort.
  const qsizetype ordnung = Schlussordnung(sql);
  qint64 anzahl = 0;
  // the closing bracket on a line of its own: a query may end in a comment
  lesen(QStringLiteral("SELECT count(*) FROM (%1\n)").arg(ordnung < 0 ? sql : sql.left(ordnung)), parameter, nullptr,
        [&anzahl](const std::vector<db::Value>& z) { anzahl = z.at(0).toLongLong(); });
  return anzahl;
}

QueryDef Database::QueryDefs(const QString& name) const {
  Sitzung& s = sitzung();
  const detail::AbfrageInfo* a = s.v().abfrage(name);
  if (!a) throw Fehler(QStringLiteral("Die Abfrage \"%1\" gibt es in der Datenbank %2 nicht.").arg(name, s.v().dateiname()));
  auto d = std::make_shared<detail::AbfrageDef>();
  d->v = s.verbindung();
  d->sitzung = s_;
  // A copy of the entry, so the definition does not rest on the pointer the connection handed out.
  d->info = *a;
  d->parameterAnzahl = sqlite3_bind_parameter_count(s.v().anweisung(a->sql));
  // setParameter assigns by index, so the list needs an entry for each parameter from the start.
  // One that is not set later goes into the query as the default Value().
  for (int i = 0; i < d->parameterAnzahl; ++i) d->parameter.append(Value());
  return QueryDef(d);
}

bool Database::HatTabelle(const QString& name) const { return sitzung().v().tabelle(name) != nullptr; }
bool Database::HatAbfrage(const QString& name) const { return sitzung().v().abfrage(name) != nullptr; }
QStringList Database::Tabellennamen() const { return sitzung().v().tabellennamen(); }
QStringList Database::Abfragenamen() const { return sitzung().v().abfragenamen(); }

qint64 Database::Execute(const QString& sql, const QList<db::Value>& parameter) const {
  Verbindung& v = sitzung().v();
  sqlite3_stmt* s = v.anweisung(sql);
  const int n = ParameterPruefen(v, s, parameter, QStringLiteral("Anweisung"));
  // The run is a lambda so that it can be called directly for a reading statement or handed to
  // schreibend for a writing one.
  auto lauf = [&] {
    // the texts' UTF-8 lives here while the statement runs (no copy per value)
    char platz[8192];
    detail::Bindepuffer puffer{platz, platz + sizeof platz};
    const detail::Bindungen bindungen(s);
    detail::Lauf l(v, s, QString());
    for (int i = 0; i < n; ++i) detail::binden(s, i + 1, parameter[i], &puffer);
    // Rows the statement may return are passed over; it is complete once it has been stepped to
    // the end.
    while (l.schritt()) {
    }
    // SQLite keeps this count per connection for the latest finished INSERT, UPDATE or DELETE, so
    // it is read before another statement can run.
    return static_cast<qint64>(sqlite3_changes64(v.db()));
  };
  if (sqlite3_stmt_readonly(s)) return lauf();
  const qint64 geaendert = v.schreibend(lauf);
  // A statement that changes the structure makes known table and query descriptions out of date.
  // They are discarded before the change is reported, so that whoever reacts to the report does
  // not meet the old ones.
  if (v.aendertAufbau(s)) {
    v.metaVerwerfen();
    v.aenderungMelden();
  }
  return geaendert;
}

qint64 Database::ZuletztEingefuegt() const { return sqlite3_last_insert_rowid(sitzung().v().db()); }

void Database::BeginTrans() const {
  Sitzung& s = sitzung();
  s.v().beginTrans();
  // Counted after beginTrans has succeeded: if that throws, the session does not later roll back a
  // level it did not begin.
  ++s.eigeneTransaktionen_;
}

void Database::CommitTrans() const {
  Sitzung& s = sitzung();
  s.v().commitTrans();
  // The test keeps the count from falling below 0 when the level was not begun through this
  // session. Closing the session relies on this count.
  if (s.eigeneTransaktionen_ > 0) --s.eigeneTransaktionen_;
}

void Database::Rollback() const {
  Sitzung& s = sitzung();
  s.v().rollback();
  if (s.eigeneTransaktionen_ > 0) --s.eigeneTransaktionen_;
}

int Database::TransaktionsTiefe() const { return sitzung().v().tiefe(); }
void Database::Attach(const QString& p, const QString& alias) const { sitzung().v().anhaengen(p, alias); }
void Database::Detach(const QString& alias) const { sitzung().v().abhaengen(alias); }
void Database::setWartezeit(int ms) const { sitzung().v().setWartezeit(ms); }

void Database::Close() {
  if (s_) s_->schliessen();
}

namespace {

// Copies quelle into the new file ziel with VACUUM INTO. Without blockieren that is all, and
// danach may be empty. With it, the write lock is then taken, and if nobody has written since
// before the copy, danach runs under the lock to put the copy in place. After a change the copy is
// thrown away and made again, in up to three attempts.
bool kompaktKopieren(const QString& quelle, const QString& ziel, QString* fehler, bool blockieren,
                     const std::function<bool()>& danach) {
  const QFileInfo fi(quelle);
  const QString datei = fi.fileName();
  auto fehlschlag = [&](const QString& text) {
    if (fehler) *fehler = text;
    return false;
  };
  bool istSqlite = false;
  if (!fi.exists()) return fehlschlag(QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(fi.absoluteFilePath()));
  if (!detail::istEigeneDatei(quelle, &istSqlite))
    return fehlschlag(QStringLiteral("Die Datei %1 ist keine Datenbank dieses Programms und wird nicht komprimiert.").arg(fi.absoluteFilePath()));
  // Since ziel must not exist yet, the removals further down concern the file made by this call.
  if (QFileInfo::exists(ziel)) return fehlschlag(QStringLiteral("Die Datei %1 gibt es schon; sie wird nicht überschrieben.").arg(ziel));
  sqlite3* db = nullptr;
  auto schliessen = [&] { sqlite3_close_v2(db); };
  if (sqlite3_open_v2(quelle.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite can hand out a connection even when opening fails, so it is closed on this path too.
    // The error text belongs to it and is fetched first.
    const QString t = QString::fromUtf8(sqlite3_errmsg(db));
    schliessen();
    return fehlschlag(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2").arg(datei, t));
  }
  // the copy's indexes are built in the layer's order of texts, and a lock is waited for as
  // everywhere in the layer
  if (TextvergleichAnmelden(db) != SQLITE_OK) {
    const QString t = QString::fromUtf8(sqlite3_errmsg(db));
    schliessen();
    return fehlschlag(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2").arg(datei, t));
  }
  // The connection is given the address of this object, so it has to live as long as db is in use.
  detail::Warteplatz warteplatz;
  detail::WartenEinrichten(db, &warteplatz);
  // Takes one step of a statement and returns SQLITE_OK for a row as well as for completion,
  // otherwise SQLite's code. wert gets the first column if there is a row and is left alone if
  // not. Finalizing is harmless after a failed prepare, when s is null.
  auto abfrage = [&](const char* sql, qint64* wert) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW && wert) *wert = sqlite3_column_int64(s, 0);
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc;
  };
  for (int versuch = 0; versuch < 3; ++versuch) {
    qint64 vorher = 0, nachher = 0;
    // data_version changes when another connection commits to the file. It is read before the copy
    // and again under the lock: 7 and 7 means the copy is current, 7 and 8 means it is stale.
    if (abfrage("PRAGMA data_version", &vorher) != SQLITE_OK) break;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &s, nullptr);
    const QByteArray z = ziel.toUtf8();
    sqlite3_bind_text(s, 1, z.constData(), z.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
      const QString t = QString::fromUtf8(sqlite3_errmsg(db));
      // A copy that broke off may leave part of the file behind.
      QFile::remove(ziel);
      schliessen();
      return fehlschlag(QStringLiteral("Die Datenbank %1 kann nicht komprimiert werden: %2").arg(datei, t));
    }
    // A plain copy replaces nothing, so it needs neither the lock nor the comparison.
    if (!blockieren) {
      schliessen();
      return true;
    }
    // Hold off writers while the copy takes the original's place, and make sure nobody
    // wrote between the copy and now.
    if (abfrage("BEGIN IMMEDIATE", nullptr) != SQLITE_OK) break;
    abfrage("PRAGMA data_version", &nachher);
    if (vorher == nachher) {
      // The write lock is still held here, so nobody can commit between the comparison and the
      // replacement. The transaction itself writes nothing; ROLLBACK just releases the lock.
      const bool ok = danach();
      abfrage("ROLLBACK", nullptr);
      schliessen();
      if (!ok) {
        QFile::remove(ziel);
        return fehlschlag(QStringLiteral("Die komprimierte Datenbank %1 kann die alte Datei nicht ersetzen.").arg(datei));
      }
      return true;
    }
    abfrage("ROLLBACK", nullptr);
    // The stale copy has to go before the next attempt, because VACUUM INTO refuses a target that
    // already has content.
    QFile::remove(ziel);
  }
  // Reached when the version or the lock could not be had, or when each attempt met a change. A
  // successful run has returned before, so no finished copy is removed here.
  schliessen();
  QFile::remove(ziel);
  return fehlschlag(QStringLiteral("Die Datenbank %1 ist gesperrt oder wird gerade geändert; sie wurde nicht komprimiert.").arg(datei));
}

}  // namespace

bool Database::Compact(const QString& quelle, const QString& ziel, QString* fehler) {
  return kompaktKopieren(quelle, ziel, fehler, false, {});
}

bool Database::Compact(const QString& path, QString* fehler) {
  const QFileInfo fi(path);
  // A connection that is open while the file is replaced would go on working with the old one.
  if (Verbindung::istGeoeffnet(path)) {
    if (fehler) *fehler = QStringLiteral("Die Datenbank %1 ist noch geöffnet und kann nicht komprimiert werden.").arg(fi.fileName());
    return false;
  }
  // The temporary file lies beside the original because a rename does not work across file
  // systems. The random number is padded to eight hexadecimal digits: 42 gives
  // ".kompakt-0000002a".
  const QString tmp =
      fi.absoluteFilePath() + QStringLiteral(".kompakt-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
  return kompaktKopieren(path, tmp, fehler, true, [&] {
    // rename() replaces the old file in one step, so the file is never half there.
    return std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) == 0;
  });
}

// --- Transaktion ---------------------------------------------------------------------------

Transaktion::Transaktion(const Database& db) : db_(db) { db_.BeginTrans(); }

// Leaving the scope without commit rolls back. A database closed in the meantime is skipped, since
// closing has already rolled back what its session began. Errors are swallowed because a
// destructor must not throw.
Transaktion::~Transaktion() {
  if (!offen_) return;
  try {
    if (db_.isOpen()) db_.Rollback();
  } catch (const Fehler&) {
  }
}

void Transaktion::commit() {
  if (!offen_) return;
  // offen_ falls after CommitTrans has succeeded, so a commit that throws still leads to the
  // rollback in the destructor. A second call does nothing.
  db_.CommitTrans();
  offen_ = false;
}

// begonnen_ keeps the answer of leseBeginnen, and the destructor calls leseBeenden just when it
// was true, so the two stay paired.
Lesesperre::Lesesperre(const Database& db) : db_(db) { begonnen_ = db_.sitzung().v().leseBeginnen(); }

Lesesperre::~Lesesperre() {
  if (begonnen_ && db_.isOpen()) db_.sitzung().v().leseBeenden();
}

}  // namespace db
