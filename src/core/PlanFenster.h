// The part of a plan window that the main window drives: the MDI child that holds one plan's
// map, its caption, its window state and its drawing. The plan part derives its plan window
// (with the mouse and selection events) from it and registers a factory in Dienste; without
// one the main window makes plain PlanFenster (enough for start-up and tests).
#pragma once

#include "platform/map/Map.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <cstdint>

namespace map {
class MapControl;
}

namespace core {

class PlanFenster : public QWidget {
  Q_OBJECT
 public:
  explicit PlanFenster(QWidget* parent = nullptr);
  ~PlanFenster() override;

  // The MDI frame around the window, once it is shown in the main window.
  QMdiSubWindow* Rahmen() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }
  // A number that stands for this window in the plan registry.
  int32_t hWnd() const { return nummer_; }

  // The plan's map, kept at the full inner size of the window.
  map::MapControl* Map1 = nullptr;

  // Loads the plan drawing into the map; a file that cannot be loaded is reported by the map
  // (naming it) and leaves the plan empty.
  bool ZeichnungLaden(const QString& pfad);
  // Sends a command of the map control by its number.
  void MapCommand(int befehl);
  void MapCommand(map::MapBefehl befehl) { MapCommand(static_cast<int>(befehl)); }
  // Shows or hides every control of the window.
  virtual void SteuerelementeSichtbar(bool an);

 private:
  int32_t nummer_;
};

}  // namespace core
