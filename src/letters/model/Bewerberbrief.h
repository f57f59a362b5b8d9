// The letter to one applicant of a waiting list (water or dry berths): 29 bookmarks from the
// applicant boxes of the list the letter was opened for (lListenNr: 1 "Kantonale (TG)", the
// second tab; 2 "Einheimische"; 3 "Ausserkantonale (CH)"; 4 "Ausländer"). A number outside 1 to
// 4 fills nothing.
#pragma once

#include "letters/model/Liegeplatzbrief.h"

namespace letters {

Briefwerte Bewerberbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute);

// The letter to the applicant a relocation list shows (lListenNr 1 "Kantonale (TG)", the second
// tab; 2 "Einheimische"; 3 "Ausserkantonale (CH)"): 29 bookmarks from the boxes of lists 1 and 3,
// 31 from list 2, which alone has "Land" and "Tiefgang". A number outside 1 to 3 fills nothing.
Briefwerte Umplatzierungsbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute);

// The mail merges fill one letter per marked row from the row's cells (as the list's grid shows
// them, column 0 the running number). A waiting list (water or dry berths): list 1 fills 30
// bookmarks with "TDat", lists 2 to 4 fill 31 without it. A relocation list: list 1 fills 29
// with "TDat", list 2 fills 30 (the country from the hidden column 21), list 3 fills 28. A list
// number outside the lists fills nothing; a missing cell gives the empty text.
Briefwerte Bewerberzeilenwerte(const QStringList& zeile, int listenNr, const QDate& heute);
Briefwerte Umplatzierungszeilenwerte(const QStringList& zeile, int listenNr, const QDate& heute);

}  // namespace letters
