// "Voreinstellung der Gebühren": the CHF fee settings of gebuehren2.ini (seventeen items and
// the postcode of the residents' discount). "Speichern" writes the file and makes an open CHF
// yearly list compute again.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace fees {

class dlgabrechnungvoreinstellung : public QDialog, public core::EinzelFenster<dlgabrechnungvoreinstellung> {
  Q_OBJECT
 public:
  explicit dlgabrechnungvoreinstellung(QWidget* eltern = nullptr);

  void VoreinstellungLesen();
  // "Speichern": false (dialog open, message shown) when refused or not written.
  bool Command2_Click();

  // Text1 .. Text17 at index 0 .. 16, Text18 the postcode of the discount.
  std::array<QLineEdit*, 18> Text{};
  QPushButton *Command1, *Command2;  // "Abbruch", "Speichern"

 private:
  std::array<QString, 18> beschriftungen_;
};

}  // namespace fees
