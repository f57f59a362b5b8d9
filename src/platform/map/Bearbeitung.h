// Edits of a drawing that need no mouse: the model side of the map commands. Each works on
// the selection in selection order and reports one selection change at most.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QString>
#include <vector>

namespace map::bearbeitung {

// 414: the selected objects go onto the target layer (the layer made active last), keeping
// their PrimaryID. Returns how many objects moved; 0 when no layer is active.
int AufAktivenLayer(Zeichnung& z);

// 419: removes the selected objects.
int AuswahlLoeschen(Zeichnung& z);

// 405 union, 406 punch, 407 difference of the selected areas. The first selected area is
// the one that changes; it keeps its handle, layer and PrimaryID.
//  - union: it becomes the union of all selected areas; the others are removed;
//  - punch: the other selected areas are cut out of it and stay as they are (berths punched
//    out of a water area keep their own polygons);
//  - difference: it loses what the others cover, and the others are removed.
// An area that nothing is left of is removed. Returns false with a message text when fewer
// than two areas are selected; the drawing is then unchanged.
enum class FlaechenOperation { Vereinigen, Ausstanzen, Differenz };
bool Flaechenoperation(Zeichnung& z, FlaechenOperation op, QString* meldung);

// 427: drops corner points of the selected areas and paths that change the outline by less
// than `toleranz` map units. Returns the number of points removed.
int PunkteReduzieren(Zeichnung& z, double toleranz);

// 421: every object on a visible, selectable layer that the selected paths touch (within
// `toleranz` map units for points and texts) becomes the selection; the paths drop out of it.
// Returns the number of objects selected.
int EntlangWegeAuswaehlen(Zeichnung& z, double toleranz);

// Copies of the given objects on their layers, without PrimaryID (a copy stands for no
// record); returns the new handles in the same order.
std::vector<int32_t> Kopieren(Zeichnung& z, const std::vector<int32_t>& handles);

// Moves the given objects by `versatz` map units.
void Verschieben(Zeichnung& z, const std::vector<int32_t>& handles, const QPointF& versatz);

}  // namespace map::bearbeitung
