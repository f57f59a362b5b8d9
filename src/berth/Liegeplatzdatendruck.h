// "Drucken" of both berth sheets: the berth's values filled into liegeplatzdaten.rtf and shown
// in the print preview DlgPrintConf.
#pragma once

#include "berth/model/Datenblattdruck.h"

class QWidget;

namespace berth {

// Loads liegeplatzdaten.rtf from the data directory into the preview, replaces the
// placeholders by the values (in their order, by the fill rule of Datenblattdruck.h), gives
// it the caption "Liegeplatzdaten - Druckvorschau" and shows it modally over `besitzer`;
// returns once it is closed. A template missing in the data directory is first written there
// from the one shipped with the program, and the user is told so. False, with a message,
// when the template cannot be written or read (no preview opens then).
bool LiegeplatzdatenDrucken(QWidget* besitzer, const Platzhalterwerte& werte);

}  // namespace berth
