// The guest release of a berth (Liegeplatz.GastBelegt): True when the berth is taken (not
// available to guests), False when it is released for guest letting. The column is never
// Null by design; a stored Null is read as False, in code and in SQL alike.
#pragma once

#include "platform/db/Value.h"

#include <QString>

namespace core {

bool GastBelegt(const db::Value& wert);
// The same test as an SQL condition on the Liegeplatz row (alias `tabelle`, or none).
QString GastBelegtSql(const QString& tabelle = QString());

}  // namespace core
