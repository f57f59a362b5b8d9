// The entries of the database berth sheet, the berth master data and the designation
// catalogue in the registry (core::Dienste).
#pragma once

namespace berth {

// "dlgLiegeplatzeigenschaft2", "DlgRaumProperty", "DlgRaumBezEinst" and the two entries of
// the master data's pick menu, "mousemenu.textraum" (the selected text of the current plan
// becomes the berth number) and "mousemenu.abb" (the pick is cancelled).
void DatenbankblattRegistrieren();

}  // namespace berth
