// "Schlüsselbestellung": an order letter to the locksmith for copies of one group key, made
// from keybestellung.rtf of the data directory (written from the shipped default when it is
// missing) with the project head, the locksmith's address and the key's data, and handed to
// the RTF print window. The group is the one of the key list's pressed row, taken by its id.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace locking {

class dlgkeybestellung : public QDialog, public core::EinzelFenster<dlgkeybestellung> {
  Q_OBJECT
 public:
  dlgkeybestellung();
  static dlgkeybestellung* Zeigen(int64_t gruppeId);

  std::array<QLineEdit*, 12> Text{};  // Text1 .. Text12
  QComboBox* Combo2;                  // "Bestellmenge:"
  QLabel* Label1;
  QPushButton* Command1;  // " Bestellung Ausdrucken"
  QPushButton* Command2;  // "Bestellung per e-Mail"
  QPushButton* Command3;  // "Hilfe"
  QPushButton* OKButton;  // "Beenden"

  void Command1_Click();

 private:
  void Laden(int64_t gruppeId);
};

}  // namespace locking
