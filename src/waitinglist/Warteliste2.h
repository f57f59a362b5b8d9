// The registration dialogs "Neuanmeldung für Warteliste" (`Warteliste2`) and "Neuanmeldung für
// WartelisteT" (`Warteliste2T`): a new applicant for one list of a waiting-list database,
// stored with the registration fee's journal entry, both or neither. The opener names the
// list (only its "OK" button is shown) and hands over the refresh of that list.
#pragma once

#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace waitinglist {

class Warteliste2 : public QDialog {
  Q_OBJECT
 public:
  Warteliste2(const Listensatz& satz, int liste, std::function<void()> auffrischen);

  // The registration of the visible "OK" button; true when stored.
  bool Anmelden();
  Angaben Eingaben() const;

  QComboBox *Combo3, *Combo1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text10, *Text11, *Text13, *Text14,
      *Text15, *Text16;
  QPlainTextEdit* Text12;
  QCheckBox* Check1;
  std::array<QPushButton*, 4> ok{};  // OKButton, Command1, Command2, Command3
  QPushButton* CancelButton;

 private:
  const Listensatz& satz_;
  int liste_;
  std::function<void()> auffrischen_;
  bool laeuft_ = false;
};

// The dry-berth registration: the same dialog on wartelisteT.mdb.
class Warteliste2T : public Warteliste2 {
  Q_OBJECT
 public:
  Warteliste2T(int liste, std::function<void()> auffrischen);
};

}  // namespace waitinglist
