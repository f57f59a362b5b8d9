// "Kontoanzeige - Übersicht": the ten account numbers of kont.ini, each beside the fixed
// designation of its position; "Speichern" writes them, "Drucken" fills the Word list
// Vorlagen/KtoNrn.docx with the boxes as they stand.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fees {

class dlgKontonummern : public QDialog, public core::EinzelFenster<dlgKontonummern> {
  Q_OBJECT
 public:
  dlgKontonummern();

  // Writes kont.ini and closes; false (dialog open, message shown) when refused or failed.
  bool Command1_Click();
  // The Word list; the document's path or empty.
  QString Command3_Click();

  std::array<QLineEdit*, 10> Text{};
  std::array<QLabel*, 10> Label{};
  QPushButton *Command1, *Command2, *Command3;

 private:
  QStringList gezeigt_;  // the numbers as loaded: only those changed get the export check
};

}  // namespace fees
