// Mouse-wheel forwarding. A window that wants the wheel implements MausradFenster and hooks
// itself in its load with MausradAnmelden. A wheel turned while the cursor lies inside a
// hooked window (over any of its controls) reaches that window's MouseWheel with the four
// values the program's windows expect: the button and modifier state, the rotation (a
// multiple of 120 per notch, positive away from the user) and the cursor's screen position.
// The hooked window's answer replaces the control's own wheel handling, so a grid scrolls by
// the window's page step only, and a combo box under the cursor keeps its value.
#pragma once

#include <cstdint>

class QWidget;

namespace core {

class MausradFenster {
 public:
  virtual ~MausradFenster() = default;
  virtual void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) = 0;
};

// Hooks the window (which must also be a MausradFenster); a window is never hooked twice.
void MausradAnmelden(QWidget* fenster);
void MausradAbmelden(QWidget* fenster);
bool MausradAngemeldet(const QWidget* fenster);

// True when the screen point lies in the widget's outer rectangle, right and bottom edges
// included.
bool PunktImFenster(const QWidget* fenster, int32_t x, int32_t y);

// Hands a wheel turn to the hooked window at the screen point, as a real wheel event would.
// Returns false when no hooked window lies there. (Used by the event filter and by tests.)
bool MausradVerteilen(QWidget* empfaenger, int32_t MouseKeys, int32_t Rotation, int32_t Xpos, int32_t Ypos);

}  // namespace core

namespace grid {
class FlexGrid;
}

namespace core {

// Scrolls a list grid one visible page: up (towards row 1) when Rotation > 0, else down
// (to row count - 1 at most). A grid that shows all its rows does not scroll.
void GridRollen(grid::FlexGrid* grid, int32_t MouseKeys, int32_t Rotation, int32_t Xpos, int32_t Ypos);

// The MouseWheel of a list window: every list grid of the window that holds the screen point
// scrolls one page.
void ListenMausrad(QWidget* fenster, int32_t MouseKeys, int32_t Rotation, int32_t Xpos, int32_t Ypos);

}  // namespace core
