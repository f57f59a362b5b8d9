// "Layer Blättern": leafing through the layers of the current plan. A click on a layer name
// shows that layer alone and makes it the layer being edited; its line and fill colours are
// shown and can be changed; "Alle Layer EINSCHALTEN" shows every layer again. The list is
// filled from outside: by the plan window on every left press (ListeFuellen) and by the
// layer context menu after each of its changes.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace map {
class MapLayer;
}

namespace plan {

class Farbfeld;

class layerblatt1 : public QDialog, public core::EinzelFenster<layerblatt1> {
  Q_OBJECT
 public:
  layerblatt1();

  // The menu entry "Layer Blättern" (the level check is the menu's): shows the window.
  static void Zeigen();

  // Clears List1 and adds the layer names (those of a plan whose name is not empty, in the
  // plan's order).
  void ListeFuellen(const QStringList& namen);

  QListWidget* List1;
  QComboBox* Combo1;   // "Aktiver Layer:"
  QLineEdit* Text1;    // copy of Combo1's text
  Farbfeld* Picture1;  // line colour of the active layer
  Farbfeld* Picture2;  // fill colour of the active layer (white without fill)
  QLabel* Label2;
  QPushButton* Command1;  // "Alle Layer EINSCHALTEN"

  void List1_Click();
  void Command1_Click();
  void Picture1_Click();
  void Picture2_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Changes the layer named by Combo1 on the current plan; every layer is written back.
  void LayerAendern(const std::function<void(map::MapLayer&)>& aendern);
};

}  // namespace plan
