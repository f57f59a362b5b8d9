// "Tarifrechner": the Melvo tariff of the one berth the berth data sheet shows. It loads the
// berth's class, category and dimensions from the sheet's controls ("k.A." where the sheet
// has none) and the rates from melvo2.ini; "Berechne" prices the berth, "Wert übergeben"
// puts the rent into the sheet's "Netto -Miete:" box, which the sheet stores on "Speichern".
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fees {

class Tarifrechner : public QDialog, public core::EinzelFenster<Tarifrechner> {
  Q_OBJECT
 public:
  Tarifrechner();

  QLineEdit* Box(int n) const { return text_.value(n); }
  void Command1_Click();  // "Berechne"
  void Command3_Click();  // "Wert übergeben"

  QLabel *Label17, *Label18, *Label32;
  QPushButton *Command1, *Command2, *Command3;

 private:
  QHash<int, QLineEdit*> text_;
};

}  // namespace fees
