// "Zylinder - Schlüssel - Abfrage": the key groups whose key opens every cylinder whose door
// symbol is selected on the plans.
#pragma once

#include "locking/DlgAbfTuerPers.h"

#include <cstdint>
#include <vector>

namespace locking {

class DlgAbfZylKey : public Zylinderabfrage, public core::EinzelFenster<DlgAbfZylKey> {
  Q_OBJECT
 public:
  DlgAbfZylKey();

  // The group id of each result row (index 0: row 1); made afresh by every refresh.
  const std::vector<int64_t>& lGruppenID() const { return lGruppenID_; }

  void Command2_Click() override;
  void Command3_Click() override;
  void Tabelle1_MouseDown(int button, int row) override;

 protected:
  bool event(QEvent* e) override;

 private:
  std::vector<int64_t> lGruppenID_;
};

}  // namespace locking
