// "DB Optimieren": the lookup copy gaesteT.mdb rebuilt from gaeste.mdb. Its table "Gaeste"
// gets one row per guest (first name, surname, address and registration, exact texts; an
// empty text and a Null are the same) with the columns of the group's first receipt and the
// group's size in column 27; its "Verrechnung" one row per crane customer and boat number.
//
// Each pass empties and refills its table in one transaction: a pass that fails leaves that
// table as it was. An empty source empties its own table only.
#pragma once

#include <QString>
#include <functional>

namespace guests {

// `schritt` hears the step texts ("Schritt 1 von 10" ...) before each step's work. False with
// the error text when a pass failed (the passes before it stay done).
bool DatenbankOptimieren(const std::function<void(const QString&)>& schritt, QString* fehler = nullptr);

}  // namespace guests
