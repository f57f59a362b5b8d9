// "Liegeplatz                          Quick - INFO": the essentials of the berth selected last
// on a plan (values of plan/model/Schnellinfo.h, which the selection information writes
// whether the window is open or not). "Datenblatt Einsehen" brings the berth layer back on
// every plan and opens the selected berth's data sheet; "Platzvermietung" (seen only at the
// height of a berth released for guests) closes the free-berth finder and opens the guest
// rental for the berth the window shows.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace berth {

class LP_QUICK : public QDialog, public core::EinzelFenster<LP_QUICK> {
  Q_OBJECT
 public:
  LP_QUICK();
  ~LP_QUICK() override;

  QLabel *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
  QFrame* Shape1;
  QPushButton* Command1;  // "Datenblatt Einsehen"
  QPushButton* Command2;  // "Platzvermietung"

  // The values of the model into the controls and the window's height.
  void Anzeigen();
  void Command1_Click();
  void Command2_Click();
};

}  // namespace berth
