// The declaration of one database: its tables with their columns in order, their indexes,
// the saved queries, extra statements (triggers) and the version kept in PRAGMA user_version.
// The subsystem that owns a database declares its schema once in code and registers it for
// the file's name (SchemaAnmelden); Database::Open creates a missing file complete from it
// and brings an older file up to its version, whichever part of the program opens the file.
//
// How the column types are stored (SQLite declared type in brackets):
//   Text(n) [TEXT(n)], Memo [TEXT]: text exactly as written, compared and sorted without
//     regard to the case of any letter (COLLATE NOCASE, which folds umlauts too: see
//     Textvergleich.h); numbers
//     written to them become their general text form ("1,5"), yes/no "-1"/"0", dates
//     "dd.mm.yyyy".
//   Long [LONG], Integer [SHORT, -32768..32767], Byte [BYTE, 0..255], Counter [INTEGER
//     PRIMARY KEY AUTOINCREMENT]: 64-bit integers; a counter is the row key, never reused.
//   Double [DOUBLE], Currency [CURRENCY]: doubles.
//   YesNo [YESNO]: stored -1 or 0 (Null stays Null), read back as a yes/no value.
//   Date [DATE]: "yyyy-mm-dd"; DateTime [DATETIME]: "yyyy-mm-dd hh:mm:ss" (sortable, so a
//     comparison in SQL such as Termin < ? is right); read back as date values.
//   Binary [BLOB]: bytes.
// Index names are per table, as the program uses them ("PrimaryKey" on several tables);
// in the file an index is named "<table>:<index>".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <source_location>

namespace db {

enum class Typ { Text, Memo, Long, Integer, Byte, Double, Currency, YesNo, Date, DateTime, Counter, Binary, Ohne };

struct Spalte {
  QString name;
  Typ typ = Typ::Text;
  // characters of a Text column: the file keeps longer texts whole, the imports hold their
  // values to it (db::AufBreite)
  int groesse = 0;

  static Spalte Text(const QString& name, int groesse = 255) { return {name, Typ::Text, groesse}; }
  static Spalte Memo(const QString& name) { return {name, Typ::Memo, 0}; }
  static Spalte Long(const QString& name) { return {name, Typ::Long, 0}; }
  static Spalte Integer(const QString& name) { return {name, Typ::Integer, 0}; }
  static Spalte Byte(const QString& name) { return {name, Typ::Byte, 0}; }
  static Spalte Double(const QString& name) { return {name, Typ::Double, 0}; }
  static Spalte Currency(const QString& name) { return {name, Typ::Currency, 0}; }
  static Spalte YesNo(const QString& name) { return {name, Typ::YesNo, 0}; }
  static Spalte Date(const QString& name) { return {name, Typ::Date, 0}; }
  static Spalte DateTime(const QString& name) { return {name, Typ::DateTime, 0}; }
  static Spalte Counter(const QString& name) { return {name, Typ::Counter, 0}; }
  static Spalte Binary(const QString& name) { return {name, Typ::Binary, 0}; }
  bool operator==(const Spalte&) const = default;
};

struct Index {
  QString name;
  QStringList spalten;
  bool eindeutig = false;
  bool operator==(const Index&) const = default;
};

struct Tabelle {
  QString name;
  QList<Spalte> spalten;
  QList<Index> indizes;
  bool operator==(const Tabelle&) const = default;
};

// A saved query: positional parameters ("?" or "?1", "?2"); `basisTabelle` is the table
// through which its rows are updatable (empty: read-only). An updatable query returns the
// base table's counter column among its columns, so each row can be written back by key.
// Two helper functions are available in every query: vm_datum(x) and vm_zeit(x) turn a
// parameter given as a date, a date-time or a text such as "1.1.2000" into the stored form
// of Date and DateTime columns, so SQL compares dates correctly.
struct Abfrage {
  QString name;
  QString sql;
  QString basisTabelle;
  bool operator==(const Abfrage&) const = default;
};

// A file is brought up to its declaration when the version the file holds is older than the
// declaration's (Database::Open). So every change of a declaration raises its version, and the
// declaration carries beside its version the fingerprint of what it declares
// (db::Fingerabdruck): a test computes the fingerprint of every registered declaration and
// names each whose fingerprint is no longer the one held, with the line to write there.
class Schema {
 public:
  Schema() = default;
  Schema(const QString& name, int version, const char* fingerabdruck = "",
         std::source_location ort = std::source_location::current())
      : name_(name), version_(version), fingerabdruck_(QString::fromLatin1(fingerabdruck)), ort_(ort) {}

  Schema& tabelle(const QString& name, const QList<Spalte>& spalten, const QList<Index>& indizes = {});
  Schema& abfrage(const QString& name, const QString& sql, const QString& basisTabelle = {});
  // Extra statements run after the tables are created; they must be repeatable
  // ("CREATE TRIGGER IF NOT EXISTS ...") since an upgrade runs them again.
  Schema& zusatz(const QString& sql);

  QString name() const { return name_; }
  int version() const { return version_; }
  // The fingerprint held beside the version, and where the declaration is written.
  QString fingerabdruck() const { return fingerabdruck_; }
  const std::source_location& ort() const { return ort_; }
  const QList<Tabelle>& tabellen() const { return tabellen_; }
  const QList<Abfrage>& abfragen() const { return abfragen_; }
  const QStringList& zusaetze() const { return zusaetze_; }
  const Tabelle* findeTabelle(const QString& name) const;  // without regard to case
  const Abfrage* findeAbfrage(const QString& name) const;  // without regard to case
  // Equal when name, version, fingerprint, every table, query and extra statement are the same
  // (wherever they are written).
  bool operator==(const Schema& o) const {
    return name_ == o.name_ && version_ == o.version_ && fingerabdruck_ == o.fingerabdruck_ &&
           tabellen_ == o.tabellen_ && abfragen_ == o.abfragen_ && zusaetze_ == o.zusaetze_;
  }

 private:
  QString name_;
  int version_ = 1;
  QString fingerabdruck_;
  std::source_location ort_;
  QList<Tabelle> tabellen_;
  QList<Abfrage> abfragen_;
  QStringList zusaetze_;
};

// The one declaration of each database file, by the file's name without regard to case
// ("marina.mdb"). The owner of a file registers its schema once, before any part of the
// program opens the file; Database::Open then applies that schema by whatever path and from
// whatever part the file is opened (missing tables, indexes and saved queries are created,
// an older version brought up). Registering the same declaration again changes nothing; a
// different declaration for a registered file throws Fehler, as does opening the file with a
// schema other than the registered one: one file has one design.
void SchemaAnmelden(const QString& dateiname, const Schema& schema);
// The registered schema of a file, by its name or a path ending in it; nullptr when none.
const Schema* AngemeldetesSchema(const QString& dateiOderPfad);
// The names of the files a schema is registered for (in lower case).
QStringList AngemeldeteDateien();

// The fingerprint of what a declaration puts into a file: the statements of its tables with
// their columns, types and widths, of its indexes and extra statements, and its saved queries
// (neither its name nor its version). 16 hexadecimal digits.
QString Fingerabdruck(const Schema& schema);

// The SQLite declared type of a column type and back.
QString DeklarierterTyp(const Spalte& s);
Typ TypAusDeklaration(const QString& deklariert, bool primaerschluessel);

// A name quoted for SQL ("WL-Auswärtige" -> "\"WL-Auswärtige\"").
QString Bezeichner(const QString& name);
// A table's name quoted for SQL, one of an attached file by its alias too ("Liegeplatz" ->
// "\"Liegeplatz\"", "notizen.Protokoll" -> "\"notizen\".\"Protokoll\"").
QString Tabellenbezeichner(const QString& tabelle);

}  // namespace db
