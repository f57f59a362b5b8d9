// "Valmsee Gebühren - Vorgaben": the twelve Valmsee fee values of GebQ.ini and the two
// waiting-list fees of GebQ2.ini; "Tarifliste Drucken" fills Vorlagen/Gebuehren.docx with the
// boxes as they stand.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fees {

class ValmVorgaben : public QDialog, public core::EinzelFenster<ValmVorgaben> {
  Q_OBJECT
 public:
  ValmVorgaben();

  // "Speichern": both files, then closes; false (dialog open, message shown) when refused.
  bool Command1_Click();
  // "Tarifliste Drucken": the document's path or empty.
  QString Command3_Click();

  // Text1 .. Text14 at index 0 .. 13.
  std::array<QLineEdit*, 14> Text{};
  QPushButton *Command1, *Command2, *Command3;

 private:
  std::array<QString, 14> beschriftung_;
};

}  // namespace fees
