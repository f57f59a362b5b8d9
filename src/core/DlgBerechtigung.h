// "Berechtigungen": the administrator adds, renames and removes the users of this
// workstation, gives passwords and grants the fourteen rights. Everything happens in memory
// and reaches data.pwd only with "OK"; any other way of closing discards the changes.
// A stored password is never shown: the old password is checked against its hash before the
// boxes for the new one appear. A user without a password gets the boxes at once, and "OK"
// refuses to write while a user still has no password.
// A single-instance window (DlgBerechtigung::Vorholen()): a second editor would write its
// stale copy of the file over the changes of the first. No button reacts to Enter.
#pragma once

#include "core/model/Benutzerdatei.h"
#include "core/Fenster.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core {

class DlgBerechtigung : public QDialog, public EinzelFenster<DlgBerechtigung> {
  Q_OBJECT
 public:
  // Owned by the main window when no parent is given.
  explicit DlgBerechtigung(QWidget* parent = nullptr);

  QListWidget* List1;   // users
  QListWidget* List2;   // rights of the chosen user
  QLineEdit* Text3;     // old password
  QLineEdit* Text1;     // new password
  QLineEdit* Text2;     // repetition
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Command3;  // "anlegen (neu)"
  QPushButton* Command2;  // "umbenennen"
  QPushButton* Command1;  // "entfernen"
  QPushButton* OKButton;

  // The rights list, row i = bit 2^i of the permission word.
  static QStringList RechteTexte();

  // The file as edited so far (for tests and for "OK").
  const Benutzerdatei& datei() const { return datei_; }
  bool dateiGelesen() const { return gelesen_; }

 private:
  void List1_Click();
  void List2_Click();
  void Text3_Change();
  void NeuesPasswort_Change();
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();
  void OKButton_Click();
  void BenutzerAnzeigen(int p);
  void AlleRechteMarkieren();
  void PasswortfelderZeigen(bool an);
  int gewaehlt() const;

  Benutzerdatei datei_;
  QStringList neuesPasswort_;  // per list position: the new password typed, empty when none
  bool gelesen_ = false;
  bool fuellen_ = false;       // List2 is being filled from code
};

}  // namespace core
