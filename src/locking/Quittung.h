// The key receipts: keyconf.rtf (issue) or keyret.rtf (return) loaded into the RTF print
// window, each placeholder's first occurrence replaced by its value (a placeholder the
// template lacks inserts nothing), the window shown modeless over the main window.
#pragma once

#include "locking/model/Schluessel.h"

namespace locking {

// False when the template can be neither found nor written (reported).
bool QuittungZeigen(bool ausgabe, const Platzhalter& werte);
// Any RTF template at `pfad` filled the same way and shown in the RTF print window.
bool VorlageZeigen(const QString& pfad, const Platzhalter& werte);

}  // namespace locking
