// "Anmeldung für Umplatzierung" (`Warteliste4`): a berth tenant registered for relocation in
// one of the three relocation lists. The opener names the list (only its "OK" button is shown)
// and hands over the refresh of that list. No fee is posted.
#pragma once

#include "waitinglist/model/Umplatzierung.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace waitinglist {

class Warteliste4 : public QDialog {
  Q_OBJECT
 public:
  Warteliste4(int liste, std::function<void()> auffrischen);

  // The registration of the visible "OK" button; true when stored.
  bool Anmelden();
  Umplatzierungsfelder Eingaben() const;

  QComboBox *Combo3, *Combo1, *Combo2;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text13,
      *Text14, *Text15, *Text16;
  QPlainTextEdit* Text12;
  QCheckBox* Check1;
  std::array<QPushButton*, 3> ok{};  // OKButton, Command1, Command2
  QPushButton* CancelButton;

 private:
  int liste_;
  std::function<void()> auffrischen_;
  bool laeuft_ = false;
};

}  // namespace waitinglist
