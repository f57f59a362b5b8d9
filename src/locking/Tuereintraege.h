// The door-symbol entries of the plans' context menus and the cylinder and key query: moving
// and deleting door symbols, selecting the doors along the paths, the query from the menus.
#pragma once

namespace locking {

// Registers "DlgAbfZylKey" with its unloading and the entries "mnuAbfZylKey3", "mnuAbfZylKey5",
// "mnuMove3", "mnuDelete3", "mnuAbfWegZyl1" and "wegzylselect" of the container "mousemenu".
void TuerEintraegeRegistrieren();

// "löschen" of a door symbol: after the question the selected door symbols of the current
// plan lose their cylinders' link (one transaction), leave the drawing, and the plan is saved.
// A failed write leaves the drawing as it was.
void TuerSymboleLoeschen();

// "Weg --> Zylinder selektieren": on every plan the door symbols along the paths are selected
// (path selection mode, then the berth layer active again). Only objects of "TUER" stay
// selected; each plan reports its new selection once.
void ZylinderAmWegSelektieren();

}  // namespace locking
