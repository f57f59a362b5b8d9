// Inside the database layer: the SQLite connection shared by every handle on one file, the
// table metadata read from the file, the value conversions between the program's values and
// the stored forms, and the recordset implementations. Nothing outside src/platform/db
// includes this header (it is the only place that sees sqlite3.h).
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Textvergleich.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QMap>
#include <sqlite3.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace db::detail {

// The case-free LIKE (Muster.cpp). Patterns of SQL: "%" any run of characters, "_" one
// character, `escape` (when not 0) makes the next character plain. Patterns of search criteria:
// "*" any run, "?" one character, "#" one digit 0-9. Letters match whatever their case (Unicode
// case folding: "Ä" is "ä", "ẞ" is "ß"; "ß" is not "ss", "é" is not "e").
enum class Musterart { Sql, Kriterium };
bool PasstMuster(QStringView text, QStringView muster, Musterart art, char32_t escape = 0);
// Two texts in the order of NOCASE (see Textvergleich.h): <0, 0 or >0.
int TexteVergleichen(QStringView a, QStringView b);

// How a connection waits for a locked file (Sperrwarten.cpp): its own wait time when one was
// set, and when the present wait began.
struct Warteplatz {
  int eigeneWartezeit = -1;  // -1: the program's setting (SperrWartezeit)
  QElapsedTimer seit;
};
// Makes the connection wait for locks as the layer does (see Sperrwarten.h).
void WartenEinrichten(sqlite3* db, Warteplatz* platz);

struct SpaltenInfo {
  QString name;
  Typ typ = Typ::Ohne;
};

struct IndexInfo {
  QString name;          // as the program names it ("RNummer")
  QList<int> spalten;    // column ordinals in index order
  bool eindeutig = false;
  bool rowidOrdnung = false;  // the index is the counter column alone: rowid order
};

struct TabellenInfo {
  QString name;          // as stored ("WL-Auswärtige")
  QString schema;        // "main" or the alias of an attached file
  QString qualifiziert;  // "main"."Liegeplatz", ready for SQL
  std::vector<SpaltenInfo> spalten;
  QHash<QString, int> nachName;  // lower-case name -> ordinal
  QHash<QString, int> genau;     // the name as the table spells it -> ordinal (found without folding)
  int rowidSpalte = -1;          // the counter column (alias of the rowid), -1 when none
  QList<IndexInfo> indizes;
  QHash<QList<int>, QString> abdruckSql;  // the read of these columns of one row by rowid, made once

  int spalte(const QString& name) const;  // -1 when missing
  const IndexInfo* index(const QString& name) const;
  QString feldName(int ordinal) const { return name + u'.' + spalten[ordinal].name; }
};

struct AbfrageInfo {
  QString name;
  QString sql;
  QString basis;
};

// An Edit under way: the row it changes and what the row held when Edit read it, so Update
// can tell whether another workstation changed the row in between.
struct Bearbeitung {
  std::shared_ptr<TabellenInfo> t;
  qint64 rowid = 0;
  QByteArray abdruck;       // all columns of the row as Edit (or this connection's last write) left it
  QByteArray sperrAbdruck;  // the same when this connection's transaction took the file
  qint64 stand = 0;         // PRAGMA data_version when abdruck was valid
  bool ausstehend = false;  // taken inside a transaction: the row cannot change until it ends
  bool konflikt = false;    // another workstation changed the row
  QStringList geaendert;    // the columns it changed, as the table names them (empty: not told)
};

// The stored forms of some columns of a row, one after the other in one buffer (a watch over
// a berth's 150 columns takes the row at every step): per column its storage class, then its
// number or its bytes. Empty: no row.
class Spaltenabdruck {
 public:
  qsizetype size() const { return static_cast<qsizetype>(ende_.size()); }
  bool isEmpty() const { return ende_.empty(); }
  QByteArrayView operator[](qsizetype i) const {
    const qsizetype anfang = i == 0 ? 0 : ende_[static_cast<size_t>(i - 1)];
    return QByteArrayView(daten_.constData() + anfang, ende_[static_cast<size_t>(i)] - anfang);
  }
  // Room for `spalten` columns of `bytes` bytes in all.
  void reserve(qsizetype spalten, qsizetype bytes = 0) {
    ende_.reserve(static_cast<size_t>(spalten));
    daten_.reserve(bytes);
  }
  qsizetype bytes() const { return daten_.size(); }
  void clear() {
    daten_.clear();
    ende_.clear();
  }
  // A column's form as another abdruck holds it.
  void anhaengen(QByteArrayView spalte) {
    daten_.append(spalte);
    ende_.push_back(daten_.size());
  }
  // A column from its storage class and its number's or text's bytes.
  void anhaengen(int klasse, const char* daten, qsizetype n) {
    daten_.append(static_cast<char>(klasse));
    if (n > 0) daten_.append(daten, n);
    ende_.push_back(daten_.size());
  }

 private:
  QByteArray daten_;
  std::vector<qsizetype> ende_;  // where each column's form ends in daten_
};

// A watch over some columns of one row (db::Zeilenwache): their stored forms as the watch
// began or this connection last wrote, and which of them another workstation changed since.
struct Wache {
  std::shared_ptr<TabellenInfo> t;
  qint64 rowid = 0;
  QList<int> spalten;            // ordinals in t
  Spaltenabdruck werte;          // stored form per watched column
  Spaltenabdruck sperrWerte;     // the same when this connection's transaction took the file
  qint64 stand = 0;              // PRAGMA data_version when werte was valid
  bool ausstehend = false;       // begun inside a transaction: taken when it ends
  QList<int> geaendert;          // ordinals another workstation changed
};

class Verbindung {
 public:
  // Opens (with `schema`, or else the one registered for the file's name: creates or
  // upgrades) the file; one connection per file and process.
  static std::shared_ptr<Verbindung> oeffnen(const QString& pfad, const Schema* schema);
  static bool istGeoeffnet(const QString& pfad);
  ~Verbindung();
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  sqlite3* db() const { return db_; }
  QString pfad() const { return pfad_; }
  QString dateiname() const { return dateiname_; }

  // Changes on every write of this connection (statements, rollback, schema), so cached
  // rows can tell whether they may still be used.
  qint64 version() const { return sqlite3_total_changes64(db_) + eigeneAenderungen_; }
  void aenderungMelden() { ++eigeneAenderungen_; }

  // PRAGMA data_version: changes when another connection committed to the file. Each read
  // that finds a new value counts up fremdEpoche(), so rows read at an older count may be
  // out of date.
  qint64 datenStand();
  // The same for one file of the connection ("main" or an attached file's alias).
  qint64 datenStandVon(const QString& schema);
  qint64 fremdEpoche() const { return fremdEpoche_; }
  // Nonzero while this connection holds the file in a transaction (a number per transaction):
  // rows read under it cannot be changed by another workstation until it ends.
  qint64 sperre() const { return tiefe_ > 0 ? sperrNummer_ : 0; }

  // Edits under way on this connection (see Bearbeitung). beginnen() registers the edit of
  // `rowid` in `t` and notes the row as it is now.
  void bearbeitungBeginnen(Bearbeitung* b, std::shared_ptr<TabellenInfo> t, qint64 rowid);
  void bearbeitungBeenden(Bearbeitung* b);
  // Watches under way (see Wache): beginnen() notes the watched columns as they are now.
  void wacheBeginnen(Wache* w);
  void wacheBeenden(Wache* w);
  // The stored forms of the watched columns of the watch's row; empty when the row is gone.
  Spaltenabdruck spaltenAbdruck(Wache& w);

  // A prepared statement kept for reuse; the caller resets it after use (Lauf).
  sqlite3_stmt* anweisung(const QString& sql);
  // Whether a statement from anweisung() changes the file's structure or its saved queries
  // (decided once when it is compiled, so a write does not scan its text again).
  bool aendertAufbau(sqlite3_stmt* s) const { return aufbauAnweisungen_.contains(s); }
  // Runs SQL without parameters and without caching (DDL, PRAGMA).
  void ausfuehren(const QString& sql);
  // Runs one of the few statements that steer transactions (BEGIN IMMEDIATE, COMMIT,
  // SAVEPOINT, RELEASE ...) from the statement cache: they run at every write and are not
  // compiled anew each time. Throws on failure.
  void steuern(const QString& sql);

  // A read transaction while none is open (true: begun here, end it with leseBeenden()).
  bool leseBeginnen();
  void leseBeenden();

  // Runs `f` as one short write: inside an open transaction as part of it, otherwise in a
  // transaction of its own (BEGIN IMMEDIATE: a second writer waits instead of failing);
  // a failure rolls back.
  template <class F>
  auto schreibend(F&& f) -> decltype(f());

  void beginTrans();
  void commitTrans();
  void rollback();
  int tiefe() const { return tiefe_; }
  void setWartezeit(int ms);

  // The error of a failed SQLite call, as a German message naming the file and `wobei`.
  // A lock or a read-only file names the file concerned, an attached one where it is that.
  Fehler fehler(int rc, const QString& wobei) const;
  QString betroffeneDatei(int basis) const;

  std::shared_ptr<TabellenInfo> tabelle(const QString& name);  // nullptr when missing
  const AbfrageInfo* abfrage(const QString& name);             // nullptr when missing
  QStringList tabellennamen();
  QStringList abfragenamen();
  void metaVerwerfen();

  void anhaengen(const QString& pfad, const QString& alias);
  void abhaengen(const QString& alias);

 private:
  Verbindung() = default;
  void konfigurieren();
  // Rebuilds the indexes of the file `alias` ("main" or an attached file) once when they were
  // built in another order of NOCASE than the layer's.
  void sortierungAngleichen(const QString& alias);
  // The tables of the file `schema` ("main" or an attached file's alias), read from the file.
  QStringList tabellenVon(const QString& schema);
  // Adds the tables of the file `schema` to the names the connection resolves.
  void namenAufnehmen(const QString& schema, const QStringList& tabellen);
  // Forgets the names and table descriptions of the attached file `alias`.
  void schemaVergessen(const QString& alias);
  void aktualisieren(const Schema& schema);
  // True when a table or column the schema declares is missing from the file.
  bool fehltDeklariertes(const Schema& schema);
  // Applies `schema` to a connection that is open already: the first one is applied, the
  // same one again is nothing, a different one is refused.
  void schemaUebernehmen(const Schema& schema);
  void metaLaden();
  std::shared_ptr<TabellenInfo> tabelleLaden(const QString& schema, const QString& name);
  QByteArray abdruck(const TabellenInfo& t, qint64 rowid);
  void wachenNachSperre();
  void wachenNachEigenemSchreiben();
  void wachenNachEnde(bool zurueck);  // the transaction ends: committed, or rolled back
  void nachSperre();            // the file was just taken for writing
  void nachEigenemSchreiben();  // this connection wrote; still holding the file
  void vorCommit();
  void nachRollback();

  sqlite3* db_ = nullptr;
  Warteplatz warteplatz_;
  QString pfad_;
  QString kanonisch_;
  QString dateiname_;
  std::optional<Schema> schema_;  // the schema the file was opened with
  qint64 eigeneAenderungen_ = 0;
  int tiefe_ = 0;
  qint64 sperrNummer_ = 0;
  qint64 letzterStand_ = -1;
  qint64 fremdEpoche_ = 0;
  std::vector<Bearbeitung*> bearbeitungen_;
  std::vector<Wache*> waechter_;
  QHash<QString, sqlite3_stmt*> anweisungen_;
  QSet<sqlite3_stmt*> aufbauAnweisungen_;
  struct Zuletzt {
    QString sql;
    sqlite3_stmt* s = nullptr;
  };
  Zuletzt zuletzt_[4];  // statements found last, by the buffer of their text
  size_t zuletztNaechster_ = 0;
  bool metaGeladen_ = false;
  QHash<QString, QString> tabellenNamen_;  // lower-case ("alias.name" for attached) -> schema + '\n' + name
  QHash<QString, std::shared_ptr<TabellenInfo>> tabellen_;
  QHash<QString, AbfrageInfo> abfragen_;  // lower-case name
  QStringList anhaenge_;
  QStringList anhaengeOhneNamen_;  // attached since the names were read: theirs are read when asked for
};

// Steps a cached statement and resets it when it goes out of scope, so no statement keeps
// the file locked between two calls of the layer.
class Lauf {
 public:
  Lauf(Verbindung& v, sqlite3_stmt* s, const QString& wobei) : v_(v), s_(s), wobei_(wobei) {}
  ~Lauf() { sqlite3_reset(s_); }
  bool schritt();  // true: a row; false: done; throws on failure
  sqlite3_stmt* s() const { return s_; }

 private:
  Verbindung& v_;
  sqlite3_stmt* s_;
  QString wobei_;
};

// True when `pfad` is a SQLite file marked as this program's; *istSqlite tells whether it
// is a SQLite file at all.
bool istEigeneDatei(const QString& pfad, bool* istSqlite);

// --- conversions -------------------------------------------------------------------------

// A stored value as SQLite hands it out: its storage class, the number, or the bytes of a
// text or blob (valid until the statement moves on, or kept in a block's byte arena).
struct Roh {
  int klasse = SQLITE_NULL;
  qint64 i = 0;
  double d = 0;
  const char* p = nullptr;
  int n = 0;
};
inline Roh rohLesen(sqlite3_stmt* s, int i) {
  Roh r;
  r.klasse = sqlite3_column_type(s, i);
  switch (r.klasse) {
    case SQLITE_INTEGER: r.i = sqlite3_column_int64(s, i); break;
    case SQLITE_FLOAT: r.d = sqlite3_column_double(s, i); break;
    case SQLITE_TEXT:
      r.p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      r.n = sqlite3_column_bytes(s, i);
      break;
    case SQLITE_BLOB:
      r.p = static_cast<const char*>(sqlite3_column_blob(s, i));
      r.n = sqlite3_column_bytes(s, i);
      break;
    default: break;
  }
  return r;
}
// The program's value for a stored value of a column of type `typ`: dates, yes/no and
// numbers by the column's type, the rest by the storage class.
Value wertAusTyp(const Roh& r, Typ typ);
inline Value wertAus(const Roh& r, Typ typ) {
  const bool besonders = typ == Typ::YesNo || typ == Typ::Date || typ == Typ::DateTime || typ == Typ::Double || typ == Typ::Currency;
  if (r.klasse == SQLITE_NULL) return {};
  if (besonders) return wertAusTyp(r, typ);
  switch (r.klasse) {
    case SQLITE_TEXT: return Value(QString::fromUtf8(r.p, r.n));
    case SQLITE_INTEGER: return Value(r.i);
    case SQLITE_FLOAT: return Value(r.d);
    default: return Value(QByteArray(r.p, r.n));
  }
}
inline Value lesen(sqlite3_stmt* s, int i, Typ typ) { return wertAus(rohLesen(s, i), typ); }
// A column as a message names it ("Table.Column"): put together only when a message is made,
// not for every value stored.
struct Feldangabe {
  const TabellenInfo& t;
  int ordinal;
  QString text() const { return t.feldName(ordinal); }
};
// The value to store for `wert` in a column of type `typ`; throws a message naming `feld`
// when the value does not fit.
Value zuSpeicher(const Value& wert, Typ typ, const Feldangabe& feld);
// Binds a value (a parameter or a stored form): yes/no as -1/0, dates in their ISO forms.
// Room for the UTF-8 of bound texts that stays valid while the statement runs; a text that
// fits is bound without a copy (SQLITE_STATIC), and the bindings must be cleared before the
// room goes away (see Bindungen).
struct Bindepuffer {
  char* frei;
  char* ende;
};
void binden(sqlite3_stmt* s, int i, const Value& wert, Bindepuffer* puffer = nullptr);
// Clears a statement's bindings when it leaves scope (declared before the Lauf, so the reset
// comes first), so that none points into a Bindepuffer that is gone.
class Bindungen {
 public:
  explicit Bindungen(sqlite3_stmt* s) : s_(s) {}
  ~Bindungen() { sqlite3_clear_bindings(s_); }
  Bindungen(const Bindungen&) = delete;
  Bindungen& operator=(const Bindungen&) = delete;

 private:
  sqlite3_stmt* s_;
};
// The program's value for a result column without a declared type.
Typ typDerErgebnisspalte(sqlite3_stmt* s, int i);

// --- recordsets --------------------------------------------------------------------------

class RecordsetImpl {
 public:
  RecordsetImpl(std::shared_ptr<Verbindung> v, const QString& name) : v_(std::move(v)), name_(name) {}
  virtual ~RecordsetImpl();

  void pruefenOffen() const {
    if (!offen_) geschlossen();
  }
  [[noreturn]] void geschlossen() const;
  bool offen() const { return offen_; }
  void schliessen();
  QString name() const { return name_; }

  virtual bool aktualisierbar() const = 0;
  virtual void setIndex(const QString& name);
  virtual QString index() const { return {}; }
  virtual void seek(const QString& op, const QList<Value>& keys);
  bool noMatch() const { return noMatch_; }

  virtual void moveFirst() = 0;
  virtual void moveLast() = 0;
  virtual void moveNext() = 0;
  virtual void movePrevious() = 0;
  virtual bool eof() const = 0;
  virtual bool bof() const = 0;
  virtual qint64 recordCount() = 0;

  virtual int fieldCount() const = 0;
  virtual QString fieldName(int ordinal) const = 0;
  virtual Typ fieldType(int ordinal) const = 0;
  int ordinalVon(const QString& name) const;  // throws when missing
  virtual Value wert(int ordinal);             // the edit buffer during Edit/AddNew

  void addNew();
  void edit();
  void setzen(int ordinal, const Value& wert);
  void update();
  void cancelUpdate();
  virtual void loeschen() = 0;
  Recordset::EditModus editModus() const { return modus_; }

  virtual QByteArray bookmark() const = 0;
  virtual void setBookmark(const QByteArray& b) = 0;
  QByteArray lastModified() const;
  qint64 lastModifiedId() const { return lastModifiedId_; }

  void finden(const Kriterium& k, bool vonVorn, bool vorwaerts);
  virtual void requery() = 0;

 protected:
  virtual Value zeilenwert(int ordinal) = 0;                   // current row, throws when none
  virtual void pruefeAktuelleZeile() const = 0;                // throws when there is no row
  virtual Value speicherform(int ordinal, const Value& wert) const = 0;
  virtual void schreibenBearbeiten(const QMap<int, Value>& werte) = 0;
  virtual qint64 schreibenNeu(const QMap<int, Value>& werte) = 0;  // the new row's key
  virtual QByteArray bookmarkVonSchluessel(qint64 schluessel) const = 0;
  virtual void zuruecksetzen() = 0;  // release cached rows (on close)
  // Reads the current row again unless it is known to be current; returns its base-table
  // row for the edit's check (false: the row has no base-table row to check).
  virtual bool zeileFuerEdit(std::shared_ptr<TabellenInfo>* t, qint64* rowid) = 0;
  void bearbeitungBeenden();
  [[noreturn]] void keinAktuellerDatensatz() const;
  virtual int spalteSuchen(const QString& name) const;  // -1 when missing

  std::shared_ptr<Verbindung> v_;
  QString name_;
  bool offen_ = true;
  bool noMatch_ = false;
  Recordset::EditModus modus_ = Recordset::EditModus::Keiner;
  QMap<int, Value> puffer_;  // stored forms of the fields set since Edit/AddNew
  Bearbeitung bearbeitung_;
  bool bearbeitungAngemeldet_ = false;
  qint64 lastModifiedId_ = 0;
};

std::shared_ptr<RecordsetImpl> TabellenCursorOeffnen(std::shared_ptr<Verbindung> v, std::shared_ptr<TabellenInfo> t);
std::shared_ptr<RecordsetImpl> AbfrageOeffnen(std::shared_ptr<Verbindung> v, const QString& name, const QString& sql,
                                              const QList<Value>& parameter, const QString& basis, Art art);

// A Database handle: the connection it uses and the recordsets opened through it.
class Sitzung {
 public:
  explicit Sitzung(std::shared_ptr<Verbindung> v) : v_(std::move(v)) {}
  ~Sitzung();
  Verbindung& v() const;
  const std::shared_ptr<Verbindung>& verbindung() const { return v_; }
  bool offen() const { return v_ != nullptr; }
  void merken(const std::shared_ptr<RecordsetImpl>& rs);
  void schliessen();

 private:
  std::shared_ptr<Verbindung> v_;
  std::vector<std::weak_ptr<RecordsetImpl>> recordsets_;
  int eigeneTransaktionen_ = 0;
  friend class db::Database;
};

struct AbfrageDef {
  std::shared_ptr<Verbindung> v;
  std::weak_ptr<Sitzung> sitzung;
  AbfrageInfo info;
  int parameterAnzahl = 0;
  QList<Value> parameter;
};

// --- template ----------------------------------------------------------------------------

template <class F>
auto Verbindung::schreibend(F&& f) -> decltype(f()) {
  if (tiefe_ > 0) {
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      nachEigenemSchreiben();
      return;
    } else {
      auto r = f();
      nachEigenemSchreiben();
      return r;
    }
  }
  ausfuehren(QStringLiteral("BEGIN IMMEDIATE"));
  try {
    nachSperre();
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      nachEigenemSchreiben();
      ausfuehren(QStringLiteral("COMMIT"));
    } else {
      auto r = f();
      nachEigenemSchreiben();
      ausfuehren(QStringLiteral("COMMIT"));
      return r;
    }
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    aenderungMelden();
    nachRollback();
    throw;
  }
}

}  // namespace db::detail
