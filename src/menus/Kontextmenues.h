// The two menu containers "mousemenu" and "mousemenu2": every top-level menu of
// menus/model/Menues.h is registered as "<container>.<menu>" and pops modal at the mouse
// through the ui seam; the chosen entry's action has run when the call returns.
//
// The action of an entry is looked up under "<container>.<entry>": first among the actions
// of this part, then in the registry, where the other parts register theirs. An entry without a
// registered action is shown greyed; so is an entry of this part whose dialog (named with
// the action) is not registered yet. Entries the menus declare without action are enabled
// and do nothing.
#pragma once

#include "core/model/Einstiege.h"

#include <QString>
#include <QStringView>

namespace menus {

// Registers every menu of both containers; called once from the program's wiring.
void DiensteRegistrieren();

// Pops the menu of that full name ("mousemenu.menu4"): the opening step sets the "Layer"
// check marks, the menu shows, the chosen entry runs. Nothing for an unknown name.
void Poppen(QStringView vollerName);

// A right press on a list row: on the header row (zeile 0) the windows whose header must not
// be deleted (kopfzeileMelden: Hafenkennzahlen1, Gästeübersicht, Gästeübersicht2, Artikel,
// Awerft) answer "Diese Zeile kann nicht gelöscht werden!"; on a data row the menu pops.
// True when the menu popped.
bool ZeilenMenue(int zeile, core::Einstieg<core::signatur::Fenster> menue, bool kopfzeileMelden);

}  // namespace menus
