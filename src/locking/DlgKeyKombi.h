// "Schlüsselkombinationen": the key-combination query of the door symbols' context menu. For
// the number of key groups chosen in Combo1 ("2" to "10") it lists the cylinders that exactly
// that many key groups open, with their door, their plan and the groups, and prints the list
// through the table print preview. Modeless, one window.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgKeyKombi : public QDialog, public core::EinzelFenster<DlgKeyKombi> {
  Q_OBJECT
 public:
  DlgKeyKombi();

  QLabel* Label1;         // "Anzahl Schlüsselgruppen:"
  QComboBox* Combo1;      // "2" ... "10"
  grid::FlexGrid* Grid1;  // the cylinders found
  QLabel* Label2;         // "<n> Zylinder"
  QPushButton* Command1;  // "Drucken"
  QPushButton* Command2;  // "Schließen"

  // The list for the number chosen in Combo1, read afresh.
  void Fuellen();
  void Drucken();
};

}  // namespace locking
