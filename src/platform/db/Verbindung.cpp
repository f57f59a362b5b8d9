// The SQLite connection of one file: opening, creating and upgrading it from a schema,
// the statement cache, transactions, error messages and the metadata of its tables.
#include "platform/db/Intern.h"

#include "platform/vb/Vb.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace db::detail {

namespace {

// The order of NOCASE the indexes of a file were built in, kept in the file's table
// kSortierungTabelle: 1 is the Unicode case folding of Textvergleich.h. A file without the
// table has its indexes in SQLite's own NOCASE order.
constexpr int kSortierung = 1;
const QString kSortierungTabelle = QStringLiteral("text_collation");

QHash<QString, std::weak_ptr<Verbindung>>& offeneVerbindungen() {
  static QHash<QString, std::weak_ptr<Verbindung>> offen;
  return offen;
}

QString kanonisch(const QString& pfad) {
  const QFileInfo fi(pfad);
  const QString k = fi.canonicalFilePath();
  return k.isEmpty() ? fi.absoluteFilePath() : k;
}

QString utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

QByteArray sqlBytes(const QString& sql) { return sql.toUtf8(); }

// The two forms most texts have, read straight from the bytes: "d.m.yyyy" / "dd.mm.yyyy" (as
// typed) and "yyyy-mm-dd" (a stored Date). Other texts take the general reading. The views
// sort by these calls on every row, so the usual forms must not cost a text conversion and
// a pattern match each.
struct Tagesangabe {
  int jahr = 0, monat = 0, tag = 0;
};

bool schnellesDatum(const unsigned char* p, int n, Tagesangabe* d) {
  auto ziffern = [p](int von, int anzahl, int* wert) {
    int w = 0;
    for (int i = von; i < von + anzahl; ++i) {
      if (p[i] < '0' || p[i] > '9') return false;
      w = w * 10 + (p[i] - '0');
    }
    *wert = w;
    return true;
  };
  int tag = 0, monat = 0, jahr = 0;
  if (n == 10 && p[4] == '-' && p[7] == '-') {
    if (!ziffern(0, 4, &jahr) || !ziffern(5, 2, &monat) || !ziffern(8, 2, &tag)) return false;
  } else {
    // d{1,2} . d{1,2} . dddd
    const int erster = n >= 2 && p[1] == '.' ? 1 : 2;
    if (n < erster + 1 || p[erster] != '.') return false;
    const int mStart = erster + 1;
    const int zweiter = n > mStart + 1 && p[mStart + 1] == '.' ? mStart + 1 : mStart + 2;
    if (n != zweiter + 5 || p[zweiter] != '.') return false;
    if (!ziffern(0, erster, &tag) || !ziffern(mStart, zweiter - mStart, &monat) || !ziffern(zweiter + 1, 4, &jahr))
      return false;
  }
  *d = {jahr, monat, tag};
  return true;
}

// "yyyy-mm-dd" of a four-digit year into `t`; its length.
int isoDatum(const Tagesangabe& d, char* t) {
  auto ziffern = [&t](int wert, int anzahl) {
    for (int i = anzahl - 1; i >= 0; --i, wert /= 10) t[i] = static_cast<char>('0' + wert % 10);
    t += anzahl;
  };
  char* anfang = t;
  ziffern(d.jahr, 4);
  *t++ = '-';
  ziffern(d.monat, 2);
  *t++ = '-';
  ziffern(d.tag, 2);
  return static_cast<int>(t - anfang);
}

// vm_datum(x) / vm_zeit(x): a date given as a date, a date-time, a text such as "1.1.2000"
// or a day count, in the stored form of Date or DateTime columns; NULL when it is no date.
void datumFunktion(sqlite3_context* ctx, int, sqlite3_value** argv, bool mitZeit) {
  sqlite3_value* a = argv[0];
  if (sqlite3_value_type(a) == SQLITE_TEXT) {
    Tagesangabe d;
    if (schnellesDatum(sqlite3_value_text(a), sqlite3_value_bytes(a), &d)) {
      // four digits at most, so the year is within 9999
      if (!QDate::isValid(d.jahr, d.monat, d.tag)) {
        sqlite3_result_null(ctx);
        return;
      }
      char t[24];
      int n = isoDatum(d, t);
      if (mitZeit) {
        std::memcpy(t + n, " 00:00:00", 9);
        n += 9;
      }
      sqlite3_result_text(ctx, t, n, SQLITE_TRANSIENT);
      return;
    }
  }
  QDateTime dt;
  switch (sqlite3_value_type(a)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: dt = Value(sqlite3_value_double(a)).toDateTime(); break;
    case SQLITE_TEXT: {
      const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(a)), sqlite3_value_bytes(a));
      dt = vb::ParseDatumZeit(s);
      break;
    }
    default: break;
  }
  if (!dt.isValid()) {
    sqlite3_result_null(ctx);
    return;
  }
  const QByteArray t = mitZeit ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()
                               : dt.date().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
  sqlite3_result_text(ctx, t.constData(), t.size(), SQLITE_TRANSIENT);
}

void vmDatum(sqlite3_context* ctx, int n, sqlite3_value** argv) { datumFunktion(ctx, n, argv, false); }
void vmZeit(sqlite3_context* ctx, int n, sqlite3_value** argv) { datumFunktion(ctx, n, argv, true); }

}  // namespace

// The first bytes of a SQLite file: the magic text, then at offset 68 the application id.
bool istEigeneDatei(const QString& pfad, bool* istSqlite) {
  QFile f(pfad);
  *istSqlite = false;
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray kopf = f.read(100);
  if (kopf.size() < 100 || !kopf.startsWith(QByteArray("SQLite format 3", 16))) return false;
  *istSqlite = true;
  const auto* b = reinterpret_cast<const unsigned char*>(kopf.constData());
  const quint32 id = (quint32(b[68]) << 24) | (quint32(b[69]) << 16) | (quint32(b[70]) << 8) | quint32(b[71]);
  return id == static_cast<quint32>(kAnwendungsKennung);
}

namespace {

QString spaltenSql(const Spalte& s) {
  QString sql = Bezeichner(s.name) + u' ' + DeklarierterTyp(s);
  if (s.typ == Typ::Counter) sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
  if (s.typ == Typ::Text || s.typ == Typ::Memo) sql += QStringLiteral(" COLLATE NOCASE");
  return sql;
}

QString tabelleSql(const Tabelle& t) {
  QStringList spalten;
  for (const Spalte& s : t.spalten) spalten << spaltenSql(s);
  return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(Bezeichner(t.name), spalten.join(QStringLiteral(", ")));
}

QString indexSql(const Tabelle& t, const Index& i) {
  QStringList spalten;
  for (const QString& s : i.spalten) spalten << Bezeichner(s);
  return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
      .arg(i.eindeutig ? QStringLiteral("UNIQUE ") : QString(), Bezeichner(t.name + u':' + i.name), Bezeichner(t.name),
           spalten.join(QStringLiteral(", ")));
}

const QString kAbfragenTabelle = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS saved_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL, "
    "base_table TEXT NOT NULL DEFAULT '')");

// Runs one statement with bound texts on a connection that is not (yet) a Verbindung.
int ausfuehrenRoh(sqlite3* db, const QString& sql, const QStringList& texte, QString* meldung) {
  sqlite3_stmt* s = nullptr;
  const QByteArray b = sqlBytes(sql);
  int rc = sqlite3_prepare_v2(db, b.constData(), b.size(), &s, nullptr);
  if (rc == SQLITE_OK) {
    for (int i = 0; i < texte.size(); ++i) {
      const QByteArray t = texte[i].toUtf8();
      sqlite3_bind_text(s, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
    }
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK && meldung) *meldung = utf8(sqlite3_errmsg(db));
  sqlite3_finalize(s);
  return rc;
}

// Creates every object of the schema that is missing and stores the saved queries; each
// query is compiled once so a faulty one is reported by name. Runs inside a transaction.
void schemaAnwenden(sqlite3* db, const Schema& schema, const QString& datei) {
  auto pruefen = [&](int rc, const QString& meldung, const QString& was) {
    if (rc != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht eingerichtet werden (%2): %3").arg(datei, was, meldung), rc);
  };
  QString m;
  pruefen(ausfuehrenRoh(db, kAbfragenTabelle, {}, &m), m, QStringLiteral("saved_queries"));
  for (const Tabelle& t : schema.tabellen()) {
    // Columns the file does not have yet are added at the end (an older version).
    QStringList vorhanden;
    {
      sqlite3_stmt* s = nullptr;
      const QByteArray b = QByteArrayLiteral("SELECT name FROM pragma_table_info(?1)");
      sqlite3_prepare_v2(db, b.constData(), b.size(), &s, nullptr);
      const QByteArray n = t.name.toUtf8();
      sqlite3_bind_text(s, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
      while (sqlite3_step(s) == SQLITE_ROW) vorhanden << utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      sqlite3_finalize(s);
    }
    auto hat = [&](const Spalte& sp) {
      for (const QString& v : vorhanden)
        if (v.compare(sp.name, Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    const bool schluesselFehlt = !vorhanden.isEmpty() && std::any_of(t.spalten.cbegin(), t.spalten.cend(), [&](const Spalte& sp) {
      return sp.typ == Typ::Counter && !hat(sp);
    });
    if (vorhanden.isEmpty()) {
      pruefen(ausfuehrenRoh(db, tabelleSql(t), {}, &m), m, t.name);
    } else if (schluesselFehlt) {
      // A row key added to an existing table: SQLite cannot add a key column, so the table
      // is made anew with its whole declaration and the old rows are copied over in their
      // stored order, which numbers them 1, 2, ... in that order.
      QStringList gemeinsam;
      for (const Spalte& sp : t.spalten)
        if (hat(sp)) gemeinsam << Bezeichner(sp.name);
      Tabelle neu = t;
      neu.name = t.name + QStringLiteral("_neu");
      pruefen(ausfuehrenRoh(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(Bezeichner(neu.name)), {}, &m), m, t.name);
      pruefen(ausfuehrenRoh(db, tabelleSql(neu), {}, &m), m, t.name);
      pruefen(ausfuehrenRoh(db,
                            QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                                .arg(Bezeichner(neu.name), gemeinsam.join(QStringLiteral(", ")), Bezeichner(t.name)),
                            {}, &m),
              m, t.name);
      pruefen(ausfuehrenRoh(db, QStringLiteral("DROP TABLE %1").arg(Bezeichner(t.name)), {}, &m), m, t.name);
      pruefen(ausfuehrenRoh(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Bezeichner(neu.name), Bezeichner(t.name)),
                            {}, &m),
              m, t.name);
    } else {
      for (const Spalte& sp : t.spalten) {
        if (hat(sp)) continue;
        const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Bezeichner(t.name), spaltenSql(sp));
        pruefen(ausfuehrenRoh(db, sql, {}, &m), m, t.name + u'.' + sp.name);
      }
    }
    for (const Index& i : t.indizes) pruefen(ausfuehrenRoh(db, indexSql(t, i), {}, &m), m, t.name + u':' + i.name);
  }
  for (const QString& z : schema.zusaetze()) pruefen(ausfuehrenRoh(db, z, {}, &m), m, z.left(60));
  for (const Abfrage& a : schema.abfragen()) {
    sqlite3_stmt* s = nullptr;
    const QByteArray b = sqlBytes(a.sql);
    const int rc = sqlite3_prepare_v2(db, b.constData(), b.size(), &s, nullptr);
    const QString fehler = utf8(sqlite3_errmsg(db));
    sqlite3_finalize(s);
    pruefen(rc, fehler, QStringLiteral("Abfrage ") + a.name);
    pruefen(ausfuehrenRoh(db, QStringLiteral("INSERT OR REPLACE INTO saved_queries (name, sql, base_table) VALUES (?1, ?2, ?3)"),
                          {a.name, a.sql, a.basisTabelle}, &m),
            m, QStringLiteral("Abfrage ") + a.name);
  }
  pruefen(ausfuehrenRoh(db, QStringLiteral("PRAGMA user_version = %1").arg(schema.version()), {}, &m), m,
          QStringLiteral("Version"));
}

// The SQLite result code; a connection without them must not be used (its indexes would be
// read in another order).
int funktionenAnmelden(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  int rc = sqlite3_create_function(db, "vm_datum", 1, flags, nullptr, vmDatum, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "vm_zeit", 1, flags, nullptr, vmZeit, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = TextvergleichAnmelden(db);
  return rc;
}

// Records in the file `alias` of the connection that its indexes are in this layer's order.
int sortierungVermerken(sqlite3* db, const QString& alias, QString* meldung) {
  const QString tabelle = Bezeichner(alias) + u'.' + Bezeichner(kSortierungTabelle);
  int rc = ausfuehrenRoh(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (version INTEGER NOT NULL)").arg(tabelle), {},
                         meldung);
  if (rc == SQLITE_OK) rc = ausfuehrenRoh(db, QStringLiteral("DELETE FROM %1").arg(tabelle), {}, meldung);
  if (rc == SQLITE_OK)
    rc = ausfuehrenRoh(db, QStringLiteral("INSERT INTO %1 (version) VALUES (%2)").arg(tabelle).arg(kSortierung), {},
                       meldung);
  return rc;
}

// Creates the file complete under a temporary name and moves it into place, so a failed
// creation never leaves a half-made database behind. When another workstation created the
// file in the meantime, its file stays and is used.
void anlegen(const QString& pfad, const Schema& schema) {
  const QFileInfo fi(pfad);
  const QString datei = fi.fileName();
  if (!fi.dir().exists())
    throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: das Verzeichnis %2 gibt es nicht.")
                     .arg(datei, fi.absolutePath()));
  const QString tmp = fi.absoluteFilePath() + QStringLiteral(".neu-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(tmp.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  try {
    if (rc != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(datei, utf8(sqlite3_errmsg(db))), rc);
    if (funktionenAnmelden(db) != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(datei, utf8(sqlite3_errmsg(db))));
    QString m;
    if (ausfuehrenRoh(db, QStringLiteral("PRAGMA application_id = %1").arg(kAnwendungsKennung), {}, &m) != SQLITE_OK ||
        ausfuehrenRoh(db, QStringLiteral("BEGIN"), {}, &m) != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(datei, m));
    schemaAnwenden(db, schema, datei);
    if (sortierungVermerken(db, QStringLiteral("main"), &m) != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(datei, m));
    if (ausfuehrenRoh(db, QStringLiteral("COMMIT"), {}, &m) != SQLITE_OK)
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2").arg(datei, m));
    sqlite3_close(db);
    db = nullptr;
  } catch (...) {
    sqlite3_close(db);
    QFile::remove(tmp);
    QFile::remove(tmp + QStringLiteral("-journal"));
    throw;
  }
  if (!QFile::rename(tmp, pfad)) {
    QFile::remove(tmp);
    if (!QFileInfo::exists(pfad))
      throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: die Datei lässt sich nicht in %2 ablegen.")
                       .arg(datei, fi.absolutePath()));
  }
}

}  // namespace

// --- TabellenInfo --------------------------------------------------------------------------

int TabellenInfo::spalte(const QString& n) const {
  // the program names its columns mostly as the table spells them: no case folding then
  const auto it = genau.constFind(n);
  return it != genau.constEnd() ? *it : nachName.value(n.toLower(), -1);
}

const IndexInfo* TabellenInfo::index(const QString& n) const {
  for (const IndexInfo& i : indizes)
    if (i.name.compare(n, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

// --- Lauf ----------------------------------------------------------------------------------

bool Lauf::schritt() {
  const int rc = sqlite3_step(s_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw v_.fehler(rc, wobei_);
}

// --- Verbindung ----------------------------------------------------------------------------

std::shared_ptr<Verbindung> Verbindung::oeffnen(const QString& pfad, const Schema* schema) {
  const QFileInfo fi(pfad);
  const QString datei = fi.fileName();
  // The file's one registered design holds for every caller.
  if (const Schema* angemeldet = AngemeldetesSchema(datei)) {
    if (schema && !(*schema == *angemeldet))
      throw Fehler(QStringLiteral("Die Datenbank %1 wird mit einem anderen Aufbau geöffnet, als für sie angemeldet ist "
                                  "(%2 statt %3).")
                       .arg(datei, schema->name(), angemeldet->name()));
    schema = angemeldet;
  }
  if (!fi.exists()) {
    if (!schema) throw Fehler(QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(fi.absoluteFilePath()));
    anlegen(pfad, *schema);
  }
  const QString k = kanonisch(pfad);
  if (auto offen = offeneVerbindungen().value(k).lock()) {
    if (schema) offen->schemaUebernehmen(*schema);
    return offen;
  }

  bool istSqlite = false;
  if (!istEigeneDatei(pfad, &istSqlite))
    throw Fehler(QStringLiteral("Die Datei %1 ist keine Datenbank dieses Programms und wird nicht verwendet.")
                     .arg(QDir::toNativeSeparators(fi.absoluteFilePath())));

  std::shared_ptr<Verbindung> v(new Verbindung);
  v->pfad_ = fi.absoluteFilePath();
  v->kanonisch_ = k;
  v->dateiname_ = datei;
  // Each connection is used by one thread only (the program's user-interface thread), so
  // SQLite's per-call locking of the connection is left out.
  const int rc = sqlite3_open_v2(pfad.toUtf8().constData(), &v->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) throw v->fehler(rc, QString());
  v->konfigurieren();
  v->sortierungAngleichen(QStringLiteral("main"));
  if (schema) v->schemaUebernehmen(*schema);
  offeneVerbindungen().insert(k, v);
  return v;
}

bool Verbindung::istGeoeffnet(const QString& pfad) {
  return !offeneVerbindungen().value(kanonisch(pfad)).expired();
}

Verbindung::~Verbindung() {
  for (sqlite3_stmt* s : std::as_const(anweisungen_)) sqlite3_finalize(s);
  if (db_) {
    if (tiefe_ > 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  auto& offen = offeneVerbindungen();
  auto it = offen.find(kanonisch_);
  if (it != offen.end() && it->expired()) offen.erase(it);
}

void Verbindung::konfigurieren() {
  WartenEinrichten(db_, &warteplatz_);
  // A harbour's data fit in the page cache (32 MiB at most per file), so walks over the
  // berths read from memory; SQLite drops the cache when another workstation wrote.
  sqlite3_exec(db_, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
  if (const int rc = funktionenAnmelden(db_); rc != SQLITE_OK) throw fehler(rc, QString());
}

void Verbindung::setWartezeit(int ms) { warteplatz_.eigeneWartezeit = std::max(0, ms); }

// Indexes on text columns are ordered by NOCASE. A file whose indexes were built under
// another NOCASE (SQLite's own, before this layer brought its own, or an older one of the
// layer) would lead searches past rows and keep unique values apart wrongly, so its indexes
// are rebuilt once, in one transaction with the note of the new order. A file this workstation
// may not write is read as it is.
void Verbindung::sortierungAngleichen(const QString& alias) {
  const QString schema = Bezeichner(alias);
  const QByteArray a = alias.toUtf8();
  const QByteArray notiz = kSortierungTabelle.toUtf8();
  int version = 0;
  // the note's table looked up in the schema SQLite has read, without a statement; a schema
  // that cannot be read (another workstation holds the file) is no missing note
  const int gefunden = sqlite3_table_column_metadata(db_, a.constData(), notiz.constData(), nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr);
  if (gefunden != SQLITE_OK && gefunden != SQLITE_ERROR) throw fehler(gefunden, QString());
  if (gefunden == SQLITE_OK) {
    sqlite3_stmt* s = anweisung(QStringLiteral("SELECT max(version) FROM %1.%2").arg(schema, Bezeichner(kSortierungTabelle)));
    Lauf l(*this, s, QString());
    if (l.schritt()) version = sqlite3_column_int(s, 0);
  }
  if (version >= kSortierung || sqlite3_db_readonly(db_, a.constData()) == 1) return;
  const QStringList tabellen = tabellenVon(alias);
  schreibend([&] {
    for (const QString& t : tabellen) ausfuehren(QStringLiteral("REINDEX %1.%2").arg(schema, Bezeichner(t)));
    QString m;
    if (const int rc = sortierungVermerken(db_, alias, &m); rc != SQLITE_OK) throw fehler(rc, QString());
  });
  aenderungMelden();
  metaVerwerfen();
}

void Verbindung::schemaUebernehmen(const Schema& schema) {
  if (schema_) {
    if (*schema_ == schema) return;
    throw Fehler(QStringLiteral("Die Datenbank %1 ist schon mit einem anderen Aufbau geöffnet (%2, Version %3); "
                                "ein zweiter (%4, Version %5) wird nicht angewandt.")
                     .arg(dateiname_, schema_->name())
                     .arg(schema_->version())
                     .arg(schema.name())
                     .arg(schema.version()));
  }
  aktualisieren(schema);
  schema_ = schema;
}

void Verbindung::aktualisieren(const Schema& schema) {
  int version = 0;
  {
    sqlite3_stmt* s = anweisung(QStringLiteral("PRAGMA user_version"));
    Lauf l(*this, s, QString());
    if (l.schritt()) version = sqlite3_column_int(s, 0);
  }
  if (version > schema.version())
    throw Fehler(QStringLiteral("Die Datenbank %1 stammt von einer neueren Programmversion (Version %2, dieses Programm kennt "
                                "Version %3) und wird nicht verwendet.")
                     .arg(dateiname_)
                     .arg(version)
                     .arg(schema.version()));
  // A file of the current version has what its declaration declares, unless a table or column
  // was declared without raising the version (the test of the declarations' fingerprints stops
  // that before a release): what is missing is added as an upgrade adds it, so no read fails on
  // a column the file lacks. A file this workstation may not write is read as it is.
  if (version == schema.version() && (sqlite3_db_readonly(db_, "main") == 1 || !fehltDeklariertes(schema))) return;
  try {
    schreibend([&] { schemaAnwenden(db_, schema, dateiname_); });
  } catch (const Fehler& e) {
    const int basis = e.sqliteCode() & 0xFF;
    if (basis == SQLITE_CORRUPT || basis == SQLITE_NOTADB) throw fehler(basis, QString());
    throw;
  }
  aenderungMelden();
  metaVerwerfen();
}

bool Verbindung::fehltDeklariertes(const Schema& schema) {
  // looked up in the schema SQLite has read, without a statement: an open stays quick
  for (const Tabelle& t : schema.tabellen()) {
    const QByteArray tabelle = t.name.toUtf8();
    for (const Spalte& sp : t.spalten) {
      const int rc = sqlite3_table_column_metadata(db_, "main", tabelle.constData(), sp.name.toUtf8().constData(), nullptr,
                                                   nullptr, nullptr, nullptr, nullptr);
      if (rc == SQLITE_ERROR) return true;
      if (rc != SQLITE_OK) throw fehler(rc, QString());
    }
  }
  return false;
}

sqlite3_stmt* Verbindung::anweisung(const QString& sql) {
  // A caller that runs the same text object row after row is found by its buffer: the entry
  // shares that buffer, which therefore still holds the same text (no hashing of long SQL).
  for (const Zuletzt& z : zuletzt_)
    if (z.s && z.sql.constData() == sql.constData() && z.sql.size() == sql.size()) return z.s;
  sqlite3_stmt* s = anweisungen_.value(sql);
  if (s) {
    zuletzt_[zuletztNaechster_] = {sql, s};
    zuletztNaechster_ = (zuletztNaechster_ + 1) % std::size(zuletzt_);
    return s;
  }
  const QByteArray b = sqlBytes(sql);
  const char* rest = nullptr;
  int rc = sqlite3_prepare_v3(db_, b.constData(), b.size(), SQLITE_PREPARE_PERSISTENT, &s, &rest);
  if (rc == SQLITE_OK && rest && !QByteArray(rest).replace(';', ' ').trimmed().isEmpty()) {
    sqlite3_finalize(s);
    throw Fehler(QStringLiteral("Nur eine SQL-Anweisung je Aufruf (Datenbank %1): %2").arg(dateiname_, sql.left(200)));
  }
  if (rc == SQLITE_OK && !s) {
    throw Fehler(QStringLiteral("Leere SQL-Anweisung (Datenbank %1).").arg(dateiname_));
  }
  if (rc != SQLITE_OK) {
    sqlite3_finalize(s);
    // A damaged file already fails when the statement is compiled (the schema cannot be read),
    // and so does a file another workstation holds while it commits.
    const int basis = rc & 0xFF;
    if (basis == SQLITE_CORRUPT || basis == SQLITE_NOTADB || basis == SQLITE_BUSY || basis == SQLITE_LOCKED)
      throw fehler(rc, QString());
    throw Fehler(QStringLiteral("Die Anweisung kann in der Datenbank %1 nicht ausgeführt werden: %2 (%3)")
                     .arg(dateiname_, utf8(sqlite3_errmsg(db_)), sql.left(200)),
                 rc);
  }
  anweisungen_.insert(sql, s);
  const QStringView kopf = QStringView(sql).trimmed();
  if (!sqlite3_stmt_readonly(s) &&
      (kopf.startsWith(u"CREATE", Qt::CaseInsensitive) || kopf.startsWith(u"DROP", Qt::CaseInsensitive) ||
       kopf.startsWith(u"ALTER", Qt::CaseInsensitive) || sql.contains(u"saved_queries", Qt::CaseInsensitive)))
    aufbauAnweisungen_.insert(s);
  return s;
}

void Verbindung::ausfuehren(const QString& sql) {
  char* meldung = nullptr;
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &meldung);
  sqlite3_free(meldung);
  if (rc != SQLITE_OK) throw fehler(rc, QString());
}

void Verbindung::steuern(const QString& sql) {
  Lauf l(*this, anweisung(sql), QString());
  while (l.schritt()) {
  }
}

bool Verbindung::leseBeginnen() {
  if (tiefe_ > 0 || sqlite3_get_autocommit(db_) == 0) return false;
  steuern(QStringLiteral("BEGIN"));
  return true;
}

void Verbindung::leseBeenden() {
  try {
    steuern(QStringLiteral("COMMIT"));
  } catch (const Fehler&) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);  // only reads ran: nothing is lost
  }
}

void Verbindung::beginTrans() {
  if (tiefe_ == 0) {
    steuern(QStringLiteral("BEGIN IMMEDIATE"));
    try {
      nachSperre();
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    ++sperrNummer_;
  } else {
    steuern(QStringLiteral("SAVEPOINT ebene%1").arg(tiefe_));
  }
  ++tiefe_;
}

void Verbindung::commitTrans() {
  if (tiefe_ == 0) throw Fehler(QStringLiteral("CommitTrans ohne BeginTrans (Datenbank %1).").arg(dateiname_));
  if (tiefe_ == 1) {
    try {
      vorCommit();
      steuern(QStringLiteral("COMMIT"));
    } catch (...) {
      // The commit could not take the file (another workstation reads it too long):
      // nothing of the transaction is kept.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      tiefe_ = 0;
      aenderungMelden();
      nachRollback();
      throw;
    }
  } else {
    steuern(QStringLiteral("RELEASE ebene%1").arg(tiefe_ - 1));
  }
  --tiefe_;
}

void Verbindung::rollback() {
  if (tiefe_ == 0) throw Fehler(QStringLiteral("Rollback ohne BeginTrans (Datenbank %1).").arg(dateiname_));
  if (tiefe_ == 1) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    tiefe_ = 0;
    aenderungMelden();
    nachRollback();
    return;
  }
  steuern(QStringLiteral("ROLLBACK TO ebene%1").arg(tiefe_ - 1));
  steuern(QStringLiteral("RELEASE ebene%1").arg(tiefe_ - 1));
  --tiefe_;
  aenderungMelden();
  nachEigenemSchreiben();  // the rows are as before the savepoint, the file still held
}

// --- edits under way ------------------------------------------------------------------------
//
// Update must not overwrite what another workstation committed after Edit read the row,
// while changes this connection made in between are no conflict. Each edit keeps the row's
// columns as Edit read them and the data_version of that moment. Whenever this connection
// takes the file for writing, an edit whose data_version is older compares the row with its
// copy: a difference is another workstation's change. Whenever this connection writes, the
// copies are taken again, so its own changes become the new base. Inside a transaction the
// row cannot change under the held file; the copy is then taken when the transaction ends.

qint64 Verbindung::datenStand() {
  sqlite3_stmt* s = anweisung(QStringLiteral("PRAGMA data_version"));
  Lauf l(*this, s, QString());
  const qint64 stand = l.schritt() ? sqlite3_column_int64(s, 0) : 0;
  if (stand != letzterStand_) {
    letzterStand_ = stand;
    ++fremdEpoche_;
  }
  return stand;
}

// All columns of the row in a comparable form; empty when the row is gone.
QByteArray Verbindung::abdruck(const TabellenInfo& t, qint64 rowid) {
  sqlite3_stmt* s = anweisung(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?1").arg(t.qualifiziert));
  Lauf l(*this, s, t.name);
  sqlite3_bind_int64(s, 1, rowid);
  QByteArray b;
  if (!l.schritt()) return b;
  const int n = sqlite3_column_count(s);
  for (int i = 0; i < n; ++i) {
    const Roh r = rohLesen(s, i);
    b.append(static_cast<char>(r.klasse));
    if (r.klasse == SQLITE_INTEGER) b.append(reinterpret_cast<const char*>(&r.i), sizeof r.i);
    else if (r.klasse == SQLITE_FLOAT) b.append(reinterpret_cast<const char*>(&r.d), sizeof r.d);
    else if (r.klasse != SQLITE_NULL) {
      b.append(reinterpret_cast<const char*>(&r.n), sizeof r.n);
      b.append(r.p, r.n);
    }
  }
  return b;
}

namespace {

// The columns of a row as Verbindung::abdruck holds them one after the other: each its storage
// class, then its number or its length and bytes.
QList<QByteArrayView> abdruckSpalten(const QByteArray& b) {
  QList<QByteArrayView> spalten;
  qsizetype i = 0;
  while (i < b.size()) {
    const qsizetype anfang = i;
    const int klasse = static_cast<unsigned char>(b[i++]);
    if (klasse == SQLITE_INTEGER) i += qsizetype(sizeof(qint64));
    else if (klasse == SQLITE_FLOAT) i += qsizetype(sizeof(double));
    else if (klasse != SQLITE_NULL && i + qsizetype(sizeof(int)) <= b.size()) {
      int n = 0;
      std::memcpy(&n, b.constData() + i, sizeof n);
      i += qsizetype(sizeof n) + n;
    }
    i = std::min(i, b.size());
    spalten << QByteArrayView(b.constData() + anfang, i - anfang);
  }
  return spalten;
}

// The columns of `t` whose stored form differs between the two forms of its row, as the table
// names them.
QStringList abweichendeSpalten(const TabellenInfo& t, const QByteArray& vorher, const QByteArray& jetzt) {
  const QList<QByteArrayView> a = abdruckSpalten(vorher), b = abdruckSpalten(jetzt);
  QStringList namen;
  for (qsizetype i = 0; i < std::min({a.size(), b.size(), qsizetype(t.spalten.size())}); ++i)
    if (a[i] != b[i]) namen << t.spalten[static_cast<size_t>(i)].name;
  return namen;
}

}  // namespace

void Verbindung::bearbeitungBeginnen(Bearbeitung* b, std::shared_ptr<TabellenInfo> t, qint64 rowid) {
  b->t = std::move(t);
  b->rowid = rowid;
  b->konflikt = false;
  b->geaendert.clear();
  b->ausstehend = sperre() != 0;
  b->abdruck.clear();
  b->sperrAbdruck.clear();
  if (!b->ausstehend) {
    // data_version first: a commit between the two reads is then checked again later.
    b->stand = datenStand();
    b->abdruck = abdruck(*b->t, rowid);
  }
  if (std::find(bearbeitungen_.begin(), bearbeitungen_.end(), b) == bearbeitungen_.end()) bearbeitungen_.push_back(b);
}

void Verbindung::bearbeitungBeenden(Bearbeitung* b) {
  bearbeitungen_.erase(std::remove(bearbeitungen_.begin(), bearbeitungen_.end(), b), bearbeitungen_.end());
  b->t.reset();
}

Spaltenabdruck Verbindung::spaltenAbdruck(Wache& w) {
  TabellenInfo& t = *w.t;
  const QList<int>& spalten = w.spalten;
  QString& sql = t.abdruckSql[spalten];
  if (sql.isEmpty()) {
    QStringList namen;
    for (int c : spalten) namen << Bezeichner(t.spalten[static_cast<size_t>(c)].name);
    sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
              .arg(namen.isEmpty() ? QStringLiteral("1") : namen.join(u','), t.qualifiziert);
  }
  sqlite3_stmt* s = anweisung(sql);
  Lauf l(*this, s, t.name);
  sqlite3_bind_int64(s, 1, w.rowid);
  Spaltenabdruck werte;
  if (!l.schritt()) return werte;
  // the row's last form is a good guess of its size; without one, a few bytes a column
  werte.reserve(spalten.size(), std::max(w.werte.bytes(), qsizetype(16) * spalten.size()) + 64);
  for (int i = 0; i < spalten.size(); ++i) {
    // the storage class, then the number or the bytes
    const Roh r = rohLesen(s, i);
    const char* daten = r.klasse == SQLITE_INTEGER ? reinterpret_cast<const char*>(&r.i)
                        : r.klasse == SQLITE_FLOAT ? reinterpret_cast<const char*>(&r.d)
                                                   : r.p;
    const qsizetype n = r.klasse == SQLITE_INTEGER ? qsizetype(sizeof r.i)
                        : r.klasse == SQLITE_FLOAT ? qsizetype(sizeof r.d)
                        : r.klasse == SQLITE_NULL  ? 0
                                                   : r.n;
    werte.anhaengen(r.klasse, daten, n);
  }
  return werte;
}

qint64 Verbindung::datenStandVon(const QString& schema) {
  // every file of the connection counts its own commits
  if (schema.isEmpty() || schema.compare(u"main", Qt::CaseInsensitive) == 0) return datenStand();
  sqlite3_stmt* s = anweisung(QStringLiteral("PRAGMA %1.data_version").arg(Bezeichner(schema)));
  Lauf l(*this, s, QString());
  return l.schritt() ? sqlite3_column_int64(s, 0) : 0;
}

void Verbindung::wacheBeginnen(Wache* w) {
  w->geaendert.clear();
  w->ausstehend = sperre() != 0;
  w->werte.clear();
  w->sperrWerte.clear();
  if (!w->ausstehend) {
    // The file's data version and the watched columns under one read lock (a read transaction
    // of their own): no commit falls between the two, and the file is taken once, not twice.
    const bool klammer = leseBeginnen();
    try {
      w->stand = datenStandVon(w->t->schema);
      w->werte = spaltenAbdruck(*w);
    } catch (...) {
      if (klammer) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    if (klammer) leseBeenden();
  }
  if (std::find(waechter_.begin(), waechter_.end(), w) == waechter_.end()) waechter_.push_back(w);
}

void Verbindung::wacheBeenden(Wache* w) {
  waechter_.erase(std::remove(waechter_.begin(), waechter_.end(), w), waechter_.end());
}

// Watches: a column that differs from the watch's copy when this connection takes the file
// after another workstation committed is that workstation's change; this connection's own
// writes become the copy, except in columns already changed by another.
void Verbindung::wachenNachSperre() {
  for (Wache* w : waechter_) {
    if (w->ausstehend) continue;
    qint64 stand = w->stand;
    try {
      stand = datenStandVon(w->t->schema);
    } catch (const Fehler&) {
      stand = w->stand + 1;  // cannot be read: compared below, which refuses
    }
    if (w->stand != stand) {
      try {
        const Spaltenabdruck jetzt = spaltenAbdruck(*w);
        // a row deleted meanwhile is reported by the write itself
        for (int i = 0; i < jetzt.size() && i < w->werte.size(); ++i)
          if (jetzt[i] != w->werte[i] && !w->geaendert.contains(w->spalten[i])) w->geaendert << w->spalten[i];
      } catch (const Fehler&) {
        w->geaendert = w->spalten;  // the table is gone (a file detached): a write is refused, never guessed
      }
    }
    w->stand = stand;
    w->sperrWerte = w->werte;
  }
}

void Verbindung::wachenNachEigenemSchreiben() {
  for (Wache* w : waechter_) {
    if (w->ausstehend) continue;
    try {
      Spaltenabdruck jetzt = spaltenAbdruck(*w);
      // a column another workstation changed keeps its form; the others take the row's now
      if (jetzt.size() != w->werte.size()) continue;  // the row is gone, or was at the start
      if (!w->geaendert.isEmpty()) {
        Spaltenabdruck neu;
        neu.reserve(jetzt.size());
        for (int i = 0; i < jetzt.size(); ++i)
          neu.anhaengen(w->geaendert.contains(w->spalten[i]) ? w->werte[i] : jetzt[i]);
        jetzt = std::move(neu);
      }
      w->werte = std::move(jetzt);
    } catch (const Fehler&) {
      w->geaendert = w->spalten;
    }
  }
}

void Verbindung::wachenNachEnde(bool zurueck) {
  for (Wache* w : waechter_) {
    try {
      if (w->ausstehend) {
        w->ausstehend = false;
        w->stand = datenStandVon(w->t->schema);
        w->werte = spaltenAbdruck(*w);
      } else if (zurueck) {
        w->werte = w->sperrWerte;
      }
    } catch (const Fehler&) {
      w->geaendert = w->spalten;  // cannot be read: a write is refused rather than guessed
    }
  }
}

void Verbindung::nachSperre() {
  wachenNachSperre();
  if (bearbeitungen_.empty()) return;
  const qint64 stand = datenStand();
  for (Bearbeitung* b : bearbeitungen_) {
    if (b->ausstehend) continue;
    if (b->stand != stand && !b->konflikt) {
      const QByteArray jetzt = abdruck(*b->t, b->rowid);
      // A row deleted meanwhile is reported by the write itself.
      if (!jetzt.isEmpty() && jetzt != b->abdruck) {
        b->konflikt = true;
        b->geaendert = abweichendeSpalten(*b->t, b->abdruck, jetzt);
      }
    }
    b->stand = stand;
    b->sperrAbdruck = b->abdruck;
  }
}

void Verbindung::nachEigenemSchreiben() {
  wachenNachEigenemSchreiben();
  for (Bearbeitung* b : bearbeitungen_)
    if (!b->ausstehend && !b->konflikt) b->abdruck = abdruck(*b->t, b->rowid);
}

void Verbindung::vorCommit() {
  wachenNachEnde(false);
  for (Bearbeitung* b : bearbeitungen_) {
    if (!b->ausstehend) continue;
    b->stand = datenStand();
    b->abdruck = abdruck(*b->t, b->rowid);
    b->ausstehend = false;
  }
}

void Verbindung::nachRollback() {
  wachenNachEnde(true);
  for (Bearbeitung* b : bearbeitungen_) {
    try {
      if (b->ausstehend) {
        b->stand = datenStand();
        b->abdruck = abdruck(*b->t, b->rowid);
        b->ausstehend = false;
      } else if (!b->konflikt) {
        b->abdruck = b->sperrAbdruck;
      }
    } catch (const Fehler&) {
      b->konflikt = true;  // the row cannot be read: Update is refused rather than guessed
    }
  }
}

QString Verbindung::betroffeneDatei(int basis) const {
  if (!db_ || anhaenge_.isEmpty()) return dateiname_;
  const auto name = [&](const QString& alias) {
    return QFileInfo(utf8(sqlite3_db_filename(db_, alias.toUtf8().constData()))).fileName();
  };
  if (basis == SQLITE_READONLY || basis == SQLITE_PERM) {
    if (sqlite3_db_readonly(db_, "main") == 1) return dateiname_;
    for (const QString& alias : anhaenge_)
      if (sqlite3_db_readonly(db_, alias.toUtf8().constData()) == 1) return name(alias);
    return dateiname_;
  }
  // A lock: an attached file this connection does not hold for writing, which another
  // connection holds now, is the one; otherwise the main file.
  for (const QString& alias : anhaenge_) {
    const QByteArray a = alias.toUtf8();
    if (sqlite3_txn_state(db_, a.constData()) == SQLITE_TXN_WRITE) continue;
    const char* pfad = sqlite3_db_filename(db_, a.constData());
    if (!pfad || !*pfad) continue;
    sqlite3* probe = nullptr;
    bool gesperrt = false;
    if (sqlite3_open_v2(pfad, &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      gesperrt = (sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) & 0xFF) == SQLITE_BUSY;
      sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(probe);
    if (gesperrt) return name(alias);
  }
  return dateiname_;
}

Fehler Verbindung::fehler(int rc, const QString& wobei) const {
  const int basis = rc & 0xFF;
  const QString wo = wobei.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(wobei);
  const QString text = db_ ? utf8(sqlite3_errmsg(db_)) : QString();
  switch (basis) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fehler(QStringLiteral("Die Datenbank %1 ist gesperrt, weil ein anderer Arbeitsplatz sie gerade ändert%2. "
                                   "Bitte versuchen Sie es in einem Moment noch einmal; es wurde nichts gespeichert.")
                        .arg(betroffeneDatei(basis), wo),
                    basis);
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Fehler(QStringLiteral("Die Datenbank %1 ist schreibgeschützt%2; die Änderung wurde nicht gespeichert.")
                        .arg(betroffeneDatei(basis), wo),
                    basis);
    case SQLITE_CONSTRAINT:
      if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
        return Fehler(QStringLiteral("Der Wert ist in der Datenbank %1 schon vorhanden%2 (%3); die Änderung wurde nicht "
                                     "gespeichert.")
                          .arg(dateiname_, wo, text),
                      basis);
      break;
    case SQLITE_FULL:
      return Fehler(QStringLiteral("Der Datenträger der Datenbank %1 ist voll%2; die Änderung wurde nicht gespeichert.")
                        .arg(dateiname_, wo),
                    basis);
    case SQLITE_CORRUPT:
      return Fehler(QStringLiteral("Die Datenbank %1 ist beschädigt und kann nicht verwendet werden%2. Bitte spielen Sie "
                                   "eine Datensicherung der Datei ein.")
                        .arg(QDir::toNativeSeparators(pfad_), wo),
                    basis);
    case SQLITE_NOTADB:
      return Fehler(QStringLiteral("Die Datenbank %1 ist beschädigt oder keine Datenbank dieses Programms%2.").arg(dateiname_, wo),
                    basis);
    case SQLITE_CANTOPEN:
      return Fehler(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden%2.").arg(pfad_, wo), basis);
    default: break;
  }
  return Fehler(QStringLiteral("Fehler in der Datenbank %1%2: %3").arg(dateiname_, wo, text), basis);
}

// --- metadata ------------------------------------------------------------------------------

void Verbindung::metaVerwerfen() {
  metaGeladen_ = false;
  anhaengeOhneNamen_.clear();
  tabellenNamen_.clear();
  tabellen_.clear();
  abfragen_.clear();
}

QStringList Verbindung::tabellenVon(const QString& schema) {
  QStringList tabellen;
  sqlite3_stmt* s = anweisung(
      QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'")
          .arg(Bezeichner(schema)));
  Lauf l(*this, s, QString());
  while (l.schritt()) tabellen << utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  return tabellen;
}

void Verbindung::namenAufnehmen(const QString& schema, const QStringList& tabellen) {
  for (const QString& name : tabellen) {
    const QString schluessel = schema == u"main" ? name.toLower() : (schema + u'.' + name).toLower();
    tabellenNamen_.insert(schluessel, schema + u'\n' + name);
  }
}

// An attached file adds only names of its own ("alias.name") and a detached one takes only
// those away, so what the connection knows of the other files stays: a move that attaches
// two files for one transaction does not read the description of the berth table anew.
void Verbindung::schemaVergessen(const QString& alias) {
  anhaengeOhneNamen_.removeAll(alias);
  const QString eintrag = alias + u'\n';
  tabellenNamen_.removeIf([&](const auto& it) { return it.value().startsWith(eintrag); });
  tabellen_.removeIf([&](const auto& it) { return it.value() && it.value()->schema == alias; });
}

void Verbindung::metaLaden() {
  if (metaGeladen_) {
    while (!anhaengeOhneNamen_.isEmpty()) {
      const QString alias = anhaengeOhneNamen_.takeFirst();
      namenAufnehmen(alias, tabellenVon(alias));
    }
    return;
  }
  metaVerwerfen();
  QStringList schemata{QStringLiteral("main")};
  schemata += anhaenge_;
  for (const QString& schema : schemata) namenAufnehmen(schema, tabellenVon(schema));
  if (tabellenNamen_.contains(QStringLiteral("saved_queries"))) {
    sqlite3_stmt* s = anweisung(QStringLiteral("SELECT name, sql, base_table FROM main.saved_queries"));
    Lauf l(*this, s, QString());
    while (l.schritt()) {
      AbfrageInfo a;
      a.name = utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      a.sql = utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      a.basis = utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
      abfragen_.insert(a.name.toLower(), a);
    }
  }
  metaGeladen_ = true;
}

std::shared_ptr<TabellenInfo> Verbindung::tabelle(const QString& name) {
  metaLaden();
  const QString k = name.toLower();
  if (auto t = tabellen_.value(k)) return t;
  const QString eintrag = tabellenNamen_.value(k);
  if (eintrag.isEmpty()) return nullptr;
  const int nl = eintrag.indexOf(u'\n');
  auto t = tabelleLaden(eintrag.left(nl), eintrag.mid(nl + 1));
  tabellen_.insert(k, t);
  return t;
}

std::shared_ptr<TabellenInfo> Verbindung::tabelleLaden(const QString& schema, const QString& name) {
  auto t = std::make_shared<TabellenInfo>();
  t->name = name;
  t->schema = schema;
  t->qualifiziert = Bezeichner(schema) + u'.' + Bezeichner(name);
  const QByteArray n = name.toUtf8();
  const QByteArray sch = schema.toUtf8();
  {
    sqlite3_stmt* s = anweisung(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1, ?2) ORDER BY cid"));
    Lauf l(*this, s, name);
    sqlite3_bind_text(s, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, sch.constData(), sch.size(), SQLITE_TRANSIENT);
    int pkAnzahl = 0;
    int pkSpalte = -1;
    while (l.schritt()) {
      SpaltenInfo sp;
      sp.name = utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
      const QString typ = utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      const bool pk = sqlite3_column_int(s, 2) > 0;
      if (pk) {
        ++pkAnzahl;
        pkSpalte = static_cast<int>(t->spalten.size());
      }
      sp.typ = TypAusDeklaration(typ, pk);
      t->nachName.insert(sp.name.toLower(), static_cast<int>(t->spalten.size()));
      t->genau.insert(sp.name, static_cast<int>(t->spalten.size()));
      t->spalten.push_back(sp);
    }
    if (pkAnzahl == 1 && t->spalten[pkSpalte].typ == Typ::Counter) {
      t->rowidSpalte = pkSpalte;
    } else if (pkSpalte >= 0 && t->spalten[pkSpalte].typ == Typ::Counter) {
      t->spalten[pkSpalte].typ = Typ::Long;
    }
  }
  QList<QPair<QString, bool>> indizes;
  {
    sqlite3_stmt* s = anweisung(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?1, ?2)"));
    Lauf l(*this, s, name);
    sqlite3_bind_text(s, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, sch.constData(), sch.size(), SQLITE_TRANSIENT);
    while (l.schritt())
      indizes.append({utf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))), sqlite3_column_int(s, 1) != 0});
  }
  const QString praefix = name + u':';
  for (const auto& [sqlName, eindeutig] : indizes) {
    if (!sqlName.startsWith(praefix, Qt::CaseInsensitive)) continue;
    IndexInfo ix;
    ix.name = sqlName.mid(praefix.size());
    ix.eindeutig = eindeutig;
    sqlite3_stmt* s = anweisung(QStringLiteral("SELECT cid FROM pragma_index_info(?1, ?2) ORDER BY seqno"));
    Lauf l(*this, s, name);
    const QByteArray in = sqlName.toUtf8();
    sqlite3_bind_text(s, 1, in.constData(), in.size(), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, sch.constData(), sch.size(), SQLITE_TRANSIENT);
    bool gueltig = true;
    while (l.schritt()) {
      const int cid = sqlite3_column_int(s, 0);
      if (cid < 0) gueltig = false;  // an expression index: not one of ours
      ix.spalten.append(cid);
    }
    if (!gueltig || ix.spalten.isEmpty()) continue;
    ix.rowidOrdnung = ix.spalten.size() == 1 && ix.spalten.first() == t->rowidSpalte;
    t->indizes.append(ix);
  }
  return t;
}

const AbfrageInfo* Verbindung::abfrage(const QString& name) {
  metaLaden();
  auto it = abfragen_.constFind(name.toLower());
  return it == abfragen_.constEnd() ? nullptr : &*it;
}

QStringList Verbindung::tabellennamen() {
  metaLaden();
  QStringList namen;
  for (const QString& e : std::as_const(tabellenNamen_)) {
    const int nl = e.indexOf(u'\n');
    const QString schema = e.left(nl);
    const QString name = e.mid(nl + 1);
    if (name == u"saved_queries" || name == kSortierungTabelle) continue;
    namen << (schema == u"main" ? name : schema + u'.' + name);
  }
  namen.sort(Qt::CaseInsensitive);
  return namen;
}

QStringList Verbindung::abfragenamen() {
  metaLaden();
  QStringList namen;
  for (const AbfrageInfo& a : std::as_const(abfragen_)) namen << a.name;
  namen.sort(Qt::CaseInsensitive);
  return namen;
}

void Verbindung::anhaengen(const QString& pfad, const QString& alias) {
  const QFileInfo fi(pfad);
  bool istSqlite = false;
  if (!fi.exists()) throw Fehler(QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(fi.absoluteFilePath()));
  if (!istEigeneDatei(pfad, &istSqlite))
    throw Fehler(QStringLiteral("Die Datei %1 ist keine Datenbank dieses Programms und wird nicht verwendet.")
                     .arg(QDir::toNativeSeparators(fi.absoluteFilePath())));
  if (tiefe_ > 0)
    throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht während einer Transaktion angehängt werden.").arg(fi.fileName()));
  sqlite3_stmt* s = nullptr;
  const QByteArray sql = QByteArrayLiteral("ATTACH DATABASE ?1 AS ?2");
  sqlite3_prepare_v2(db_, sql.constData(), sql.size(), &s, nullptr);
  const QByteArray p = fi.absoluteFilePath().toUtf8();
  const QByteArray a = alias.toUtf8();
  sqlite3_bind_text(s, 1, p.constData(), p.size(), SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, a.constData(), a.size(), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  sqlite3_finalize(s);
  if (rc != SQLITE_DONE) throw fehler(rc, fi.fileName());
  anhaenge_ << alias;
  aenderungMelden();
  try {
    sortierungAngleichen(alias);
    if (metaGeladen_) anhaengeOhneNamen_ << alias;
  } catch (...) {
    // the file cannot be used in this connection's order: it is not kept attached
    try {
      abhaengen(alias);
    } catch (const Fehler&) {
    }
    throw;
  }
}

void Verbindung::abhaengen(const QString& alias) {
  if (tiefe_ > 0)
    throw Fehler(QStringLiteral("Die Datenbank %1 kann nicht während einer Transaktion abgehängt werden.").arg(alias));
  // Cached statements that name the file's tables fail with a clear message from now on.
  ausfuehren(QStringLiteral("DETACH DATABASE %1").arg(Bezeichner(alias)));
  anhaenge_.removeAll(alias);
  schemaVergessen(alias);
  aenderungMelden();
}

}  // namespace db::detail

namespace db {

QString Fingerabdruck(const Schema& schema) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  // each part with its length before it, so no two declarations give the same bytes
  auto teil = [&h](char art, const QString& text) {
    const QByteArray b = text.toUtf8();
    h.addData(QByteArray(1, art) + QByteArray::number(b.size()) + ':' + b);
  };
  for (const Tabelle& t : schema.tabellen()) {
    teil('T', detail::tabelleSql(t));
    for (const Index& i : t.indizes) teil('I', detail::indexSql(t, i));
  }
  for (const QString& z : schema.zusaetze()) teil('Z', z);
  for (const Abfrage& a : schema.abfragen()) {
    teil('A', a.name);
    teil('S', a.sql);
    teil('B', a.basisTabelle);
  }
  return QString::fromLatin1(h.result().toHex().left(16));
}

}  // namespace db
