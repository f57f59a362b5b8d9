/*
 * Keeps one declared design per database file name and translates column types and names into SQL.
 * A declaration is built by chained calls on a Schema, then copied into a process-wide map, from
 * which lookups hand out pointers. Registration and lookup form their key the same way, so a name
 * and a full path reach the same entry. The type functions work in both directions, but not every
 * type comes back as it went out.
 */
#include "platform/db/Schema.h"

#include "platform/db/Fehler.h"

#include <QFileInfo>
#include <map>

namespace db {

namespace {

// File name in lower case -> its schema; a map keeps the schemas in place, so the pointers
// handed out stay valid.
std::map<QString, Schema>& angemeldet() {
  // Created on the first call, so registrations made while other static objects are being
  // initialised find a usable map.
  static std::map<QString, Schema> schemata;
  return schemata;
}

// The folder is dropped: "C:/Daten/Marina.MDB" gives "marina.mdb", so files of the same name in
// different folders share one schema.
QString schluessel(const QString& dateiOderPfad) { return QFileInfo(dateiOderPfad).fileName().toLower(); }

}  // namespace

void SchemaAnmelden(const QString& dateiname, const Schema& schema) {
  const QString k = schluessel(dateiname);
  auto it = angemeldet().find(k);
  if (it == angemeldet().end()) {
    // The map holds its own copy, so tables added to the caller's object afterwards do not reach
    // the registered schema.
    angemeldet().emplace(k, schema);
    return;
  }
  if (!(it->second == schema))
    throw Fehler(QStringLiteral("Für die Datenbank %1 ist schon ein anderer Aufbau angemeldet (%2, Version %3).")
                     .arg(QFileInfo(dateiname).fileName(), it->second.name())
                     .arg(it->second.version()));
}

const Schema* AngemeldetesSchema(const QString& dateiOderPfad) {
  auto it = angemeldet().find(schluessel(dateiOderPfad));
  return it == angemeldet().end() ? nullptr : &it->second;
}

QStringList AngemeldeteDateien() {
  QStringList dateien;
  for (const auto& [datei, schema] : angemeldet()) dateien << datei;
  return dateien;
}

// Call order is kept and counts in operator==: the same tables added in another order make a
// different declaration.
Schema& Schema::tabelle(const QString& name, const QList<Spalte>& spalten, const QList<Index>& indizes) {
  tabellen_.append(Tabelle{name, spalten, indizes});
  return *this;
}

Schema& Schema::abfrage(const QString& name, const QString& sql, const QString& basisTabelle) {
  abfragen_.append(Abfrage{name, sql, basisTabelle});
  return *this;
}

Schema& Schema::zusatz(const QString& sql) {
  zusaetze_.append(sql);
  return *this;
}

// The result points into tabellen_, so a later call of tabelle() can invalidate it. With duplicate
// names the first one added wins.
const Tabelle* Schema::findeTabelle(const QString& name) const {
  for (const Tabelle& t : tabellen_)
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

const Abfrage* Schema::findeAbfrage(const QString& name) const {
  for (const Abfrage& a : abfragen_)
    if (a.name.compare(name, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

// A Text column without a width is declared like a Memo and reads back as Memo. INTEGER is kept
// for counters; plain integers use LONG or SHORT, which lets TypAusDeklaration tell them apart.
QString DeklarierterTyp(const Spalte& s) {
  switch (s.typ) {
    case Typ::Text: return s.groesse > 0 ? QStringLiteral("TEXT(%1)").arg(s.groesse) : QStringLiteral("TEXT");
    case Typ::Memo: return QStringLiteral("TEXT");
    case Typ::Long: return QStringLiteral("LONG");
    case Typ::Integer: return QStringLiteral("SHORT");
    case Typ::Byte: return QStringLiteral("BYTE");
    case Typ::Double: return QStringLiteral("DOUBLE");
    case Typ::Currency: return QStringLiteral("CURRENCY");
    case Typ::YesNo: return QStringLiteral("YESNO");
    case Typ::Date: return QStringLiteral("DATE");
    case Typ::DateTime: return QStringLiteral("DATETIME");
    case Typ::Counter: return QStringLiteral("INTEGER");
    case Typ::Binary: return QStringLiteral("BLOB");
    case Typ::Ohne: return {};
  }
  return {};
}

// Exact names must be tested before the substring rules. Only the type is recovered: "TEXT(50)"
// gives Text without its 50, and INTEGER means Counter only on a primary key.
Typ TypAusDeklaration(const QString& deklariert, bool primaerschluessel) {
  const QString d = deklariert.trimmed().toUpper();
  if (d == u"INTEGER") return primaerschluessel ? Typ::Counter : Typ::Long;
  if (d == u"LONG") return Typ::Long;
  if (d == u"SHORT") return Typ::Integer;
  if (d == u"BYTE") return Typ::Byte;
  if (d == u"DOUBLE") return Typ::Double;
  if (d == u"CURRENCY") return Typ::Currency;
  if (d == u"YESNO") return Typ::YesNo;
  if (d == u"DATE") return Typ::Date;
  if (d == u"DATETIME") return Typ::DateTime;
  if (d.startsWith(u"TEXT(")) return Typ::Text;
  if (d == u"TEXT") return Typ::Memo;
  if (d == u"BLOB") return Typ::Binary;
  // Declarations written by other tools: SQLite's affinity rules.
  if (d.contains(u"INT")) return Typ::Long;
  // "VARCHAR(50)" ends here as Memo, while a type matching no rule, such as "DECIMAL(10,2)", falls
  // through to Ohne.
  if (d.contains(u"CHAR") || d.contains(u"CLOB") || d.contains(u"TEXT")) return Typ::Memo;
  if (d.contains(u"REAL") || d.contains(u"FLOA") || d.contains(u"DOUB")) return Typ::Double;
  return Typ::Ohne;
}

QString Bezeichner(const QString& name) {
  QString s = name;
  // Doubling keeps a quote inside the name from ending the identifier: a"b becomes "a""b".
  s.replace(u'"', QStringLiteral("\"\""));
  return u'"' + s + u'"';
}

QString Tabellenbezeichner(const QString& tabelle) {
  // Only the first dot separates alias from table: a.b.c becomes "a"."b.c".
  const qsizetype punkt = tabelle.indexOf(u'.');
  if (punkt < 0) return Bezeichner(tabelle);
  return Bezeichner(tabelle.left(punkt)) + u'.' + Bezeichner(tabelle.mid(punkt + 1));
}

}  // namespace db
