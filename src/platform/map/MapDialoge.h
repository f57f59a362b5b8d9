// The small dialogs of the map: layer control (428), page setup (429) and the map units of
// the drawing (431). Each is modal and changes nothing when it is cancelled.
#pragma once

#include "platform/map/Renderer.h"
#include "platform/map/Zeichnung.h"

class QPrinter;
class QWidget;

namespace map::dialoge {

// One row per layer: name, visible, selectable, active, fill colour, no fill, display
// order, outline colour and width. True when OK wrote changes back.
bool LayerSteuerung(QWidget* eltern, Zeichnung& z);

// Paper size, orientation, margin and scale ("einpassen" fits the print area to the page);
// "Drucker..." opens the printer setup of `drucker`.
bool SeiteEinrichten(QWidget* eltern, Seiteneinrichtung& seite, QPrinter* drucker);

// Name of the map unit and how many metres it is (area and perimeter are computed with it).
bool Projektion(QWidget* eltern, Zeichnung& z);

}  // namespace map::dialoge
