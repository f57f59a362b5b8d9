// The mouse of a preview map (plan management, template choice, print preview): a left
// press starts a zoom window, a right press zooms out one step, and a drag with the middle
// button pans the drawing by the distance dragged.
#pragma once

class QCheckBox;
class QPushButton;

namespace map {
class MapControl;
}

namespace plan {

class VorschauMaus {
 public:
  explicit VorschauMaus(map::MapControl* karte) : karte_(karte) {}
  // One mouse event of the map (map coordinates, message number).
  void Ereignis(double x, double y, int nachricht);

 private:
  map::MapControl* karte_;
  double x0_ = 0, y0_ = 0;  // last press of the middle button
};

// Connects the preview's mouse handling to the map's mouse event.
void VorschauMausAnschliessen(map::MapControl* karte);

// Connects the controls beside a preview map: "Scrollbalken" shows the scroll bars while it
// is ticked, "Ganze Seite" shows all objects, "EINzoomen" and "AUSzoomen" zoom one step.
// A control the window does not have is nullptr.
void VorschauSteuerung(map::MapControl* karte, QCheckBox* scrollbalken, QPushButton* ganzeSeite = nullptr,
                       QPushButton* ein = nullptr, QPushButton* aus = nullptr);

}  // namespace plan
