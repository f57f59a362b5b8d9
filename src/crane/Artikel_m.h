// "Artikel Definition" (Artikel_m): the four articles of the tariff list in kran.ini, row r
// showing name r (yellow) and price r (green); OK writes the file, Abbrechen leaves it.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace crane {

class Artikel_m : public QDialog, public core::EinzelFenster<Artikel_m> {
  Q_OBJECT
 public:
  Artikel_m();

  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QLineEdit* Text4;
  QLineEdit* Text5;
  QLineEdit* Text6;
  QLineEdit* Text7;
  QLineEdit* Text8;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void OKButton_Click();

 private:
  // the boxes in the order of the file's items
  std::array<QLineEdit*, 8> dateiFolge() const;
};

}  // namespace crane
