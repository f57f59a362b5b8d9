// Mouse presses on a list grid as the user's mouse gives them: the events go to the grid's
// viewport at the centre of a cell, so the grid finds the row and column under the mouse
// itself, exactly as for a press by hand. And a press of a button the same way.
#pragma once

#include <Qt>

class QWidget;

namespace grid {
class FlexGrid;
}

namespace testing_support {

// Press and release of `knopf` on cell (zeile, spalte); with `doppelt` a double click
// follows. The cell must be in view (the test fails otherwise).
void ZelleKlicken(grid::FlexGrid& g, int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton,
                  bool doppelt = false);

// Press and release of `knopf` below the last row, where no cell is under the mouse.
void UnterDenZeilenKlicken(grid::FlexGrid& g, Qt::MouseButton knopf);

// Press and release of the left mouse button on the middle of a widget (a button, a text box),
// through the application object as the user's mouse gives them (the widget must be shown
// and enabled: the test fails otherwise).
void Klicken(QWidget& w);

}  // namespace testing_support
