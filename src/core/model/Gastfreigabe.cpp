#include "core/model/Gastfreigabe.h"

namespace core {

bool GastBelegt(const db::Value& wert) { return !wert.isNull() && wert.toBool(); }

QString GastBelegtSql(const QString& tabelle) {
  const QString spalte = tabelle.isEmpty() ? QStringLiteral("GastBelegt") : tabelle + QStringLiteral(".GastBelegt");
  return QStringLiteral("(IFNULL(%1, 0) <> 0)").arg(spalte);
}

}  // namespace core
