// "Ebene zuweisen": the choice of the plan an overview area leads to, modal. It leaves the
// chosen plan id, or -1 when cancelled, in lBNummer of the overview window.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace plan {

class DlgShortCut;

class DlgShortCutZuweisen : public QDialog {
  Q_OBJECT
 public:
  explicit DlgShortCutZuweisen(DlgShortCut* uebersicht);

  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void OKButton_Click();
  void reject() override;  // "Abbrechen" and the close box

 private:
  DlgShortCut* uebersicht_;
};

}  // namespace plan
