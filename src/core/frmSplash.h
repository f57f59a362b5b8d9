// The login dialog: the users of this workstation in a list, the password, "weiter" and
// "Abbruch". A successful login sets the user's level and rights, writes the presence file,
// prepares the plans and runs the start-up checks of the user's level.
#pragma once

#include "core/model/Benutzerdatei.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {

class frmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);

  QComboBox* Combo1;     // the users: "Administrator", then the users in file order
  QLineEdit* Text1;      // the password
  QPushButton* Command1; // "weiter"
  QPushButton* Command2; // "Abbruch"
  QLineEdit* Text3;      // the chosen user's name as listed

  bool dateiGelesen() const { return gelesen_; }
  // Ends the program instead of logging in (after "Abbruch" was confirmed).
  bool beendenGewaehlt() const { return beenden_; }

 protected:
  void reject() override;  // Esc and the close box ask as "Abbruch" does

 private:
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();

  Benutzerdatei datei_;
  bool gelesen_ = false;
  bool beenden_ = false;
};

// What a successful login does after the dialog has closed: toolbar, presence file, plans,
// the start-up checks of the level, the expired guest releases.
void NachDerAnmeldung(int position, const Benutzerdatei& datei, const QString& name);

// First start: asks for the administrator's password (twice) and writes data.pwd. False
// when the user cancelled or the file could not be written (the program then ends).
bool AdministratorPasswortVergeben(const QString& programmverzeichnis);

}  // namespace core
