// "Neuen Hafengrundriss Anlegen": name, short code and the drawing a new plan starts from
// (the empty plan template.mpd, or a drawing of the drawings directory chosen in
// dlgebenenvorlage). "Speichern" creates the plan; an empty name or code leaves the dialog
// open without a word.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plan {

class dlgneueebene : public QDialog, public core::EinzelFenster<dlgneueebene> {
  Q_OBJECT
 public:
  dlgneueebene();

  // "Plan Anlegen" of the plan management: loads the dialog, sets "keine Vorlage" and
  // shows it.
  static void Zeigen();

  QLineEdit* lblneufile;   // "Hafen Bezeichnung:"
  QLineEdit* Text1;        // "HafenNr.:"
  QCheckBox* Check1;       // "keine Vorlage "
  QPushButton* VorlageWaehlen;  // "Vorlage Wählen" (control name "dlgneueebene")
  QLabel* lblvorlagenanzeige;
  QPushButton* Command1;  // "Speichern"
  QPushButton* Command2;  // "Abbrechen"
  QPushButton* Command3;  // "Hilfe"

  void Command1_Click();

 private:
  void VorlageWaehlen_Click();
};

}  // namespace plan
