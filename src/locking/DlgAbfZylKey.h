// "Zylinder - Schlüssel - Abfrage": the key groups whose key opens every cylinder whose door
// symbol is selected on the plans.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QListWidget;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgAbfZylKey : public QDialog, public core::EinzelFenster<DlgAbfZylKey> {
  Q_OBJECT
 public:
  DlgAbfZylKey();
  ~DlgAbfZylKey() override;

  QListWidget* ListTuer;
  grid::FlexGrid* Tabelle1;
  QPushButton* Command2;  // "Aktualisieren"
  QPushButton* Command3;  // "Drucken"
  QPushButton* Command1;  // "Schließen"

  // The cylinder id of each ListTuer line (0 for "(undefiniert)") and the group id of each
  // result row (index 0: row 1); both are made afresh by every refresh.
  const std::vector<int64_t>& iZylinderID() const { return iZylinderID_; }
  const std::vector<int64_t>& lGruppenID() const { return lGruppenID_; }

  void Command2_Click();
  void Command3_Click();
  void ListTuer_Click(int i);
  void Tabelle1_MouseDown(int button, int row);

 protected:
  bool event(QEvent* e) override;

 private:
  std::vector<int64_t> iZylinderID_;
  std::vector<int64_t> lGruppenID_;
};

}  // namespace locking
