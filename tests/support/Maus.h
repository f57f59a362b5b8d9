// Mouse presses as the user's mouse gives them: on a list grid the events go to the grid's
// viewport at the centre of a cell, so the grid finds the row and column under the mouse
// itself, exactly as for a press by hand; on any other control (a button, a tab, a text box) at
// a point of its own, through the application object as the user's mouse gives them.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace grid {
class FlexGrid;
}

namespace testing_support {

// Press and release of `knopf` on the control `w` at `punkt` (in its own coordinates); the
// control must be shown and enabled (the test fails otherwise).
void Klicken(QWidget& w, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton);
// The same at the control's centre.
void Klicken(QWidget& w, Qt::MouseButton knopf = Qt::LeftButton);

// Press and release of `knopf` on cell (zeile, spalte); with `doppelt` a double click
// follows. The cell must be in view (the test fails otherwise).
void ZelleKlicken(grid::FlexGrid& g, int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton,
                  bool doppelt = false);

// Press and release of `knopf` below the last row, where no cell is under the mouse.
void UnterDenZeilenKlicken(grid::FlexGrid& g, Qt::MouseButton knopf);

}  // namespace testing_support
