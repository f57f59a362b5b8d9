// "Planverwaltung ": the list of plans with a preview of the selected plan's drawing, and
// the three actions on plans: "Plan Anlegen" (dlgneueebene), "Umbenennen" and "Plan Löschen"
// (dlgebeneloschen). The list's entries stand for the plans by their ids; the list is always
// filled by a complete walk of the plan table in its stored order.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace map {
class MapControl;
}

namespace plan {

class dlgebene : public QDialog, public core::EinzelFenster<dlgebene> {
  Q_OBJECT
 public:
  dlgebene();
  ~dlgebene() override;

  // The menu entry "Planverwaltung": unticks "Scrollbalken", hides the preview's scroll bars
  // and shows the dialog.
  static void Zeigen();

  // The plan list from all rows of the plan table; no entry is selected afterwards.
  void ListeFuellen();
  // The id of the selected plan, -1 when none is selected.
  int32_t GewaehlterPlan() const;

  // The actions of the buttons, also reached from the plan list's context menu.
  void Command1_Click();     // "Plan Anlegen"
  void umbenennen_Click();   // "Umbenennen"
  void Command5_Click();     // "Plan Löschen"

  QListWidget* lblEbene;
  QLineEdit* lblaktebene;
  QLineEdit* Text1;
  map::MapControl* Mapvoransicht;
  QCheckBox* Check1;  // "Scrollbalken"
  QPushButton* Command8;  // "Ganze Seite"
  QPushButton* Command6;  // "EINzoomen"
  QPushButton* Command7;  // "AUSzoomen"
  QPushButton* Command1;  // "Plan Anlegen"
  QPushButton* umbenennen;
  QPushButton* Command5;  // "Plan Löschen"
  QPushButton* Command4;  // "Hilfe"
  QPushButton* Command3;  // "Abbruch"
  QPushButton* Command2;  // "Schließen"

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AuswahlZeigen();
};

}  // namespace plan
