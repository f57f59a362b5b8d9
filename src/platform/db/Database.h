// The database layer the whole program talks to: databases, recordsets on tables, saved
// queries and SQL, query definitions with positional parameters, fields, transactions and
// compaction, over SQLite 3 files that keep the program's file names (marina.mdb, ...).
//
// Handles. Database, Recordset, QueryDef and Field are references: copying one copies the
// reference, so a program-wide `rsLiegeplatz` can be replaced by a window reopening it, and
// every holder of a copy sees the same cursor. A default-constructed handle refers to
// nothing (isOpen() false); using it throws db::Fehler.
//
// Files. A database file is a SQLite file marked as this program's (PRAGMA application_id);
// any other existing file (an old Jet file, a foreign SQLite file, an empty file) is refused
// with a message naming it and is never written. Opening the same file twice in one process
// shares one connection, so every recordset of the program sees every change at once.
// Several workstations may share a data directory: the files use SQLite's rollback journal
// (WAL needs shared memory on one machine and does not work over network shares; the
// rollback journal also commits a transaction over two attached files atomically), every
// connection waits a short while for a lock (Sperrwarten.h), every write runs in a short
// transaction of its own (BEGIN IMMEDIATE ... COMMIT, so two writers queue instead of failing), and no read
// keeps the file locked between two calls of this layer. A write that still finds the file
// locked, or a read-only file, throws db::Fehler; nothing is half-written. A connection is
// used from one thread only (the user-interface thread; SQLite does no locking per call)
// and keeps up to 32 MiB of the file in memory. SQL's LIKE and the NOCASE of the text
// columns ignore the case of every letter (umlauts and accented letters too, by Unicode case
// folding; see Textvergleich.h); LIKE takes "%", "_" and ESCAPE as usual.
//
// Table recordsets (a table opened with Art::Standard) are cursors on the table itself:
// with no index set they walk the stored order (the order rows were added), with an index
// set they walk its order; Seek finds a row through the index. Moves go to "the next row
// after the current key" in that order, so a walk stays live: a row another recordset adds
// ahead of the cursor is met by the walk, a deleted one is passed, and deleting the current
// row while walking is fine. Rows are fetched ahead in small blocks for speed; a block is
// dropped as soon as anything is written through this process, and a block older than a
// tenth of a second is checked with SQLite's data_version and fetched again when another
// workstation committed since. The current row shows its values as read when the cursor
// moved onto it, or as written since through this process.
//
// Edit reads the current row again (unless it was read inside this connection's open
// transaction) and starts from its stored values. Update refuses with db::Konflikt to write
// a row another workstation changed between Edit and Update (the message names the table and
// the columns it changed, "Liegeplatz: Ort"): nothing is written and the
// edit with its values stays, so the caller keeps the user's entries and can offer to read
// the row again. Changes this process made in between are no conflict.
//
// Query recordsets (a saved query or SQL text, Art::Standard = dynaset) hold the result rows
// in the query's order. Where the query is updatable (its base table is declared and the
// base table's counter column is among its columns; for SQL text the first table whose
// counter column is selected), each row stays tied to its base-table row: Edit/Update,
// AddNew and Delete write through to the base table, and a row's base-table columns are read
// again when anything was written through this process since (changes of other workstations
// show after Requery). Art::Snapshot gives a read-only copy.
//
// Parameters are bound, never spliced into SQL: yes/no as -1/0, a QDate or QDateTime in
// the stored form of Date and DateTime columns ("yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss"). A
// parameter that may come as a text date ("1.1.2000") is compared through vm_datum(?) or
// vm_zeit(?) in the SQL (see Schema.h).
//
// Writes. A single Update is one durable commit (a disk sync, some milliseconds); an action
// that changes many rows runs inside one Transaktion, which is also what keeps it whole.
//
// Positions. A new recordset stands on its first row (Eof() when it has none). MoveNext at
// Eof and MovePrevious at Bof change nothing. Reading a field without a current row (Eof,
// Bof, after a Seek without match, on a deleted row) throws db::Fehler. After AddNew+Update
// the row that was current stays current; LastModified()/LastModifiedId() give the new one.
// Setting Index keeps the current row and switches the walking order.
#pragma once

#include "platform/db/Fehler.h"
#include "platform/db/Schema.h"
#include "platform/db/Spaltenname.h"
#include "platform/db/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Zeilenwache;

namespace detail {
class RecordsetImpl;
class Sitzung;
struct AbfrageDef;
}  // namespace detail

enum class Art {
  Standard,  // table: table cursor; saved query or SQL: dynaset
  Dynaset,   // a dynaset also on a table (rows in stored order)
  Snapshot,  // read-only copy of the rows
};

// A criterion for FindFirst/FindNext/FindLast/FindPrevious: conditions on columns (by name)
// with an operator and a value, joined by AND (und) or by OR (oder), never by text spliced
// into SQL. Operators: "=", "<>", "<", "<=", ">", ">=", "Like" (pattern with *, ? and #),
// "Is Null", "Is Not Null". Texts compare without regard to case, numbers by value, dates
// by date; Null meets only "Is Null".
class Kriterium {
 public:
  struct Bedingung {
    QString spalte;
    QString op;
    Value wert;
  };
  Kriterium() = default;
  Kriterium(const QString& spalte, const QString& op, const Value& wert = Value());
  Kriterium& und(const QString& spalte, const QString& op, const Value& wert = Value());
  Kriterium& oder(const QString& spalte, const QString& op, const Value& wert = Value());
  const QList<Bedingung>& bedingungen() const { return bedingungen_; }
  bool istOder() const { return oder_; }

 private:
  QList<Bedingung> bedingungen_;
  bool oder_ = false;
  bool verknuepft_ = false;
};

class Field {
 public:
  Field() = default;
  QString Name() const;
  int Ordinal() const { return ordinal_; }
  Typ Type() const;
  db::Value Value() const;                // the current row's value (or the edit buffer's)
  void setValue(const db::Value& wert);   // only during Edit or AddNew

 private:
  friend class Recordset;
  Field(std::shared_ptr<detail::RecordsetImpl> rs, int ordinal) : rs_(std::move(rs)), ordinal_(ordinal) {}
  std::shared_ptr<detail::RecordsetImpl> rs_;
  int ordinal_ = -1;
};

class Recordset {
 public:
  enum class EditModus { Keiner, Bearbeiten, Neu };

  Recordset() = default;
  bool isOpen() const;
  QString Name() const;       // table, query or SQL it was opened on
  bool Updatable() const;

  // Table recordsets: the index that orders the walk and serves Seek ("" = stored order).
  void setIndex(const QString& indexName);
  QString Index() const;
  // op: "=", "<", "<=", ">", ">="; keys for the first columns of the index, converted to
  // the columns' types ("100001" finds the number 100001; a key that cannot be converted
  // finds nothing). "=", ">=", ">" take the first row in index order that fits; "<", "<="
  // the last. Without a match NoMatch() is true and there is no current row.
  void Seek(const QString& op, const QList<db::Value>& keys);
  bool NoMatch() const;

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  void Move(int n);
  bool Eof() const;
  bool Bof() const;
  // Tables: the exact number of rows. Queries: the number of result rows (exact at once).
  qint64 RecordCount() const;

  int FieldCount() const;
  Field Fields(int ordinal) const;
  Field Fields(const QString& name) const;  // name without regard to case
  Field Fields(Spaltenname s) const { return Fields(s.name.toString()); }
  db::Value operator()(int ordinal) const;
  db::Value operator()(const QString& name) const;
  db::Value operator()(Spaltenname s) const { return (*this)(s.name.toString()); }

  void AddNew();
  void Edit();
  void setValue(int ordinal, const db::Value& wert);
  void setValue(const QString& name, const db::Value& wert);
  void setValue(Spaltenname s, const db::Value& wert) { setValue(s.name.toString(), wert); }
  void Update();          // writes the fields set since AddNew/Edit, in one short transaction
  void CancelUpdate();
  void Delete();          // the current row; the cursor stays on the deleted place
  EditModus EditMode() const;

  QByteArray Bookmark() const;
  void setBookmark(const QByteArray& lesezeichen);
  QByteArray LastModified() const;  // bookmark of the row last added or changed here
  qint64 LastModifiedId() const;    // the key (counter) the database gave the row just added

  void FindFirst(const Kriterium& k);
  void FindNext(const Kriterium& k);
  void FindLast(const Kriterium& k);
  void FindPrevious(const Kriterium& k);

  void Requery();  // reads the rows again (queries: with the same parameters); first row
  void Close();

 private:
  friend class Database;
  friend class QueryDef;
  friend class Field;
  explicit Recordset(std::shared_ptr<detail::RecordsetImpl> impl) : impl_(std::move(impl)) {}
  detail::RecordsetImpl& impl() const;
  std::shared_ptr<detail::RecordsetImpl> impl_;
};

class QueryDef {
 public:
  QueryDef() = default;
  QString Name() const;
  QString SQL() const;
  int ParameterCount() const;
  void setParameter(int index, const db::Value& wert);  // 0-based, in the order of the SQL
  db::Value Parameter(int index) const;
  Recordset OpenRecordset(Art art = Art::Standard) const;

 private:
  friend class Database;
  explicit QueryDef(std::shared_ptr<detail::AbfrageDef> d) : d_(std::move(d)) {}
  std::shared_ptr<detail::AbfrageDef> d_;
};

class Database {
 public:
  Database() = default;

  // Opens the file, creating it complete with the schema when it does not exist, and
  // bringing an older file up to the schema's version (missing tables, columns and
  // indexes are added, saved queries replaced). A file of a newer version, or not a
  // database of this program, is refused.
  static Database Open(const QString& path, const Schema& schema);
  // Opens a database of this program: with the schema registered for its file name
  // (SchemaAnmelden) as Open(path, schema) does, without one as it is (a missing file then
  // throws). A schema other than the registered one, or than the one the open file was
  // opened with, throws Fehler.
  static Database Open(const QString& path);

  bool isOpen() const;
  QString path() const;
  QString Name() const;  // the file name ("marina.mdb"), used in messages

  // A table (table cursor; Art::Dynaset/Snapshot: its rows in stored order), a saved query
  // (found without regard to case; it must have no parameters) or SQL text beginning with
  // SELECT or WITH. A table of an attached file is named "alias.Table".
  Recordset OpenRecordset(const QString& tabelleAbfrageOderSql, Art art = Art::Standard) const;
  // SQL text with positional parameters bound to `parameter`.
  Recordset OpenRecordset(const QString& sql, const QList<db::Value>& parameter, Art art = Art::Standard) const;
  // SQL text beginning with SELECT or WITH, its rows handed to `zeile` one after the other
  // and not kept: for a list that is read once and shown. Each row holds the columns' values
  // as a recordset gives them (dates, yes/no and numbers by the column's type); the vector is
  // reused for the next row. `zeile` must not run the same SQL text again.
  void Lesen(const QString& sql, const QList<db::Value>& parameter,
             const std::function<void(const std::vector<db::Value>&)>& zeile) const;
  // The same for work that needs a few columns of wide rows: only the columns numbered in
  // `spalten` (from 0) are read, the others are handed on as Null.
  void Lesen(const QString& sql, const QList<db::Value>& parameter, const std::vector<int>& spalten,
             const std::function<void(const std::vector<db::Value>&)>& zeile) const;
  // The number of rows SQL text beginning with SELECT or WITH gives, counted by SQLite. A query
  // that ends in an ORDER BY of its own (with no LIMIT after it) is counted without it: the
  // order changes no count, and sorting every row only to count them costs as much as the
  // query itself.
  qint64 Zeilenanzahl(const QString& sql, const QList<db::Value>& parameter = {}) const;
  QueryDef QueryDefs(const QString& name) const;  // without regard to case
  bool HatTabelle(const QString& name) const;
  bool HatAbfrage(const QString& name) const;
  QStringList Tabellennamen() const;
  QStringList Abfragenamen() const;

  // One SQL statement with positional parameters; returns the number of rows changed.
  qint64 Execute(const QString& sql, const QList<db::Value>& parameter = {}) const;
  // The key the connection's last successful INSERT gave its row (0 before the first).
  qint64 ZuletztEingefuegt() const;

  // Transactions of the connection; they nest (inner levels are savepoints). While one is
  // open every write of this file (and of files attached to it) belongs to it.
  void BeginTrans() const;
  void CommitTrans() const;
  void Rollback() const;
  int TransaktionsTiefe() const;

  // Attaches a second database of this program to this connection under `alias`, so one
  // transaction covers both files ("alias.Table" names its tables).
  void Attach(const QString& path, const QString& alias) const;
  void Detach(const QString& alias) const;

  // How long a statement of this connection waits for a lock held by another workstation,
  // in place of the program's one setting (Sperrwarten.h); for tests that need a held lock
  // to fail at once or a long wait to succeed.
  void setWartezeit(int millisekunden) const;

  // Closes this handle's use of the file and every recordset opened through it; an open
  // transaction is rolled back. The connection closes when no handle or recordset uses it
  // any more (a handle that is merely dropped leaves its recordsets working).
  void Close();

  // Compacts `path`: VACUUM INTO a new file beside it, which then replaces the old one.
  // Refused (false, message naming the file) while this process has the file open; the
  // other workstations must not have it open either.
  static bool Compact(const QString& path, QString* fehler);
  // Writes a compacted copy of `quelle` to `ziel` (which must not exist); `quelle` stays.
  static bool Compact(const QString& quelle, const QString& ziel, QString* fehler);

 private:
  friend class Zeilenwache;
  friend class Lesesperre;
  explicit Database(std::shared_ptr<detail::Sitzung> s) : s_(std::move(s)) {}
  detail::Sitzung& sitzung() const;
  void lesen(const QString& sql, const QList<db::Value>& parameter, const std::vector<int>* nurSpalten,
             const std::function<void(const std::vector<db::Value>&)>& zeile) const;
  std::shared_ptr<detail::Sitzung> s_;
};

// Transaction guard: BeginTrans in the constructor, Rollback in the destructor unless
// commit() was called. Use it for every action that changes several rows or files.
class Transaktion {
 public:
  explicit Transaktion(const Database& db);
  ~Transaktion();
  void commit();
  Transaktion(const Transaktion&) = delete;
  Transaktion& operator=(const Transaktion&) = delete;

 private:
  Database db_;
  bool offen_ = true;
};

// Holds the file for reading while it lives, when no transaction is open: what is read under
// it is one state of the file (no other workstation commits in between), and the file is
// taken once for all of it instead of once per read. Only reads belong under it; inside a
// transaction it does nothing.
class Lesesperre {
 public:
  explicit Lesesperre(const Database& db);
  ~Lesesperre();
  Lesesperre(const Lesesperre&) = delete;
  Lesesperre& operator=(const Lesesperre&) = delete;

 private:
  Database db_;
  bool begonnen_ = false;
};

// The application id that marks a SQLite file as a database of this program.
constexpr int kAnwendungsKennung = 0x56454C4D;  // "VELM"

}  // namespace db
