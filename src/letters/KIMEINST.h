// "Vorgaben DatenEXPORT (Liegeplatzdaten)": edits the export definition. It shows kim.ini when
// it opens, loads ("Holen") and saves ("Speichern unter") *.def files, reloads kim.ini
// ("Rücksetzen") and makes its values the active definition ("Übernehmen", then closes).
// Each position row has a label, a combo listing the names of abfEXPORT's columns 0 to 24
// and "Datensatz1" to "Datensatz6", and a number box out of sight: a pick in the combo sets
// the number the export reads and marks the combo grey until "Holen" or "Rücksetzen".
// Modeless, one at a time; closing it with the window's close button writes nothing.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace letters {

class KIMEINST : public QDialog, public core::EinzelFenster<KIMEINST> {
  Q_OBJECT
 public:
  KIMEINST();

  // Combo and number box of position k (1 to 20): the pairing follows the form's own names.
  QComboBox* PositionsCombo(int k) const;
  QLineEdit* Nummernbox(int k) const;
  // Combo1 to Combo21 by their number.
  QComboBox* Combo(int nr) const { return combo_[nr - 1]; }
  // Text1 to Text32 by their number.
  QLineEdit* Text(int nr) const { return text_[nr - 1]; }
  // True when the user's pick marked the combo grey.
  static bool Markiert(const QComboBox* c);

  QRadioButton *Option1, *Option2, *Option3, *Option4;
  QComboBox* Combo21;
  QPushButton* Command1;  // "Übernehmen"
  QPushButton* Command2;  // "Holen"
  QPushButton* Command3;  // "Speichern unter"
  QPushButton* Command4;  // "Rücksetzen"

  QStringList sDefinition;
  QString sDefinitionsdatei;

  void FeldlistenFuellen();
  void DefinitionLesen();
  void DefinitionAnzeigen();
  // Writes the controls to sDefinitionsdatei; false (the reason shown) when it cannot.
  bool DefinitionSchreiben();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

 private:
  void Auswahl(int k);        // a pick in the combo of position k
  QStringList Steuerwerte();  // the 54 items of the controls (sets sDateityp)
  void MarkenEntfernen();
  std::array<QComboBox*, 21> combo_{};
  std::array<QLineEdit*, 32> text_{};
};

}  // namespace letters
