// How a message names a berth (a row of Liegeplatz): by its number, and while it has none by
// the number of its drawing on the plan, which the hit lists show as its ID. Every message
// that names a berth by its number takes it from here, so a berth without a number yet is
// never named "Platz " with nothing after it.
#pragma once

#include "core/model/Listenstand.h"

#include <QString>

namespace core {

// The berth by its number (Liegeplatz.PlatzNr), and while it has none by the number of its
// drawing (Liegeplatz.RNummer): "A-12", "ohne Nummer mit der ID 100001" ("ohne Nummer"
// without either).
QString Platzbezeichnung(const QString& platzNr, const QString& rNummer);
// The berth as a record of the conflict message: "Liegeplatz " and its Platzbezeichnung.
QString Liegeplatzname(const QString& platzNr, const QString& rNummer);
// A berth of a record of berth rows (Listenstand) so, from the columns "PlatzNr" and
// "RNummer" the record holds.
QString Liegeplatzname(const Listenstand& stand, const db::Value& schluessel);
// A cylinder or key group of such a record so: `art` ("Zylinder", "Schlüsselgruppe") and its
// designation ("Bezeichnung"), else "Nr. " and its running number ("FortlNr").
QString Eintragsname(const Listenstand& stand, const db::Value& schluessel, const QString& art);

}  // namespace core
