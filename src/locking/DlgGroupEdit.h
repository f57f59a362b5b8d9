// "Gruppen-Schlüssel neu zuweisen": choosing a group key lists the cylinders it opens and
// selects their door symbols on the plans; "Zylinder neu zuweisen" replaces them by the door
// symbols now selected on the plans' layer "TUER".
#pragma once

#include "core/Fenster.h"
#include "locking/model/Schliessplan.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

namespace locking {

class DlgGroupEdit : public QDialog, public core::EinzelFenster<DlgGroupEdit> {
  Q_OBJECT
 public:
  DlgGroupEdit();
  QComboBox* Combo1;
  QListWidget* List1;
  QPushButton* Command1;  // "Zylinder neu zuweisen"
  QPushButton* OKButton;  // "Schliessen"

  void GruppenZylinderZeigen();
  void Command1_Click();

 private:
  std::vector<GruppenWahl> gruppen_;  // entry k of Combo1, read at load
};

}  // namespace locking
