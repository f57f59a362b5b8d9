// The occupancy marker rewrite `checker`: the berth status views of the plans, the tenant
// status viewer and its checks after login run it before they read Liegeplatz.Belegung.
#pragma once

#include <QString>

namespace core {

// Writes Liegeplatz.Belegung of every berth: "P-Belegt" when Ad1Name is not Null (an empty
// text included), else "P-Frei". One statement in one transaction: a locked or read-only
// database changes nothing and gives the database layer's message.
bool checker(QString* fehler);

}  // namespace core
