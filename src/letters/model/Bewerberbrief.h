// The letter to one applicant of a waiting list (water or dry berths): 29 bookmarks from the
// applicant boxes of the list the letter was opened for (lListenNr: 1 "Kantonale (TG)", the
// second tab; 2 "Einheimische"; 3 "Ausserkantonale (CH)"; 4 "Ausländer"). A number outside 1 to
// 4 fills nothing.
#pragma once

#include "letters/model/Liegeplatzbrief.h"

namespace letters {

Briefwerte Bewerberbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute);

}  // namespace letters
