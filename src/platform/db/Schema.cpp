#include "platform/db/Schema.h"

namespace db {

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
  if (d.contains(u"CHAR") || d.contains(u"CLOB") || d.contains(u"TEXT")) return Typ::Memo;
  if (d.contains(u"REAL") || d.contains(u"FLOA") || d.contains(u"DOUB")) return Typ::Double;
  return Typ::Ohne;
}

QString Bezeichner(const QString& name) {
  QString s = name;
  s.replace(u'"', QStringLiteral("\"\""));
  return u'"' + s + u'"';
}

}  // namespace db
