// "Schlüssel Zuweisung": the issue dialog opened by a key dropped on the person editor. It is
// bound at the drop to the person shown and to the dropped key; "Bestätigen" issues the
// copies in one transaction and then fills the receipt keyconf.rtf with the count issued.
#pragma once

#include "core/Fenster.h"
#include "locking/model/Schluessel.h"

#include <QDialog>
#include <cstdint>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgPersonenDaten;

class DlgKeyZuweisung : public QDialog, public core::EinzelFenster<DlgKeyZuweisung> {
  Q_OBJECT
 public:
  DlgKeyZuweisung();

  // Loads the dialog afresh for this person (the editor's row in `personen`) and key, with
  // the free copies counted at the drop, and shows it modeless over the main window.
  static DlgKeyZuweisung* Oeffnen(DlgPersonenDaten* editor, int64_t personId, const grid::FlexGrid* personen,
                                  const SchluesselPaket& paket, int64_t frei);

  grid::FlexGrid* Grid1;  // person
  grid::FlexGrid* Grid2;  // key
  QRadioButton* Option1;  // "auf unbestimmte Zeit"
  QRadioButton* Option2;  // "Rückgabe-Termin festlegen"
  QCalendarWidget* Calendar1;
  QTimeEdit* DTPicker1;
  QCheckBox* Check1;      // "Mehrfachzuweisung"
  QComboBox* Combo1;      // "Anzahl"
  QLineEdit* txtRemark;
  QLineEdit* txtProtocol;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void OKButton_Click();

 private:
  void TerminGeaendert();
  int64_t personId_ = 0;
  SchluesselPaket paket_;
  int64_t frei_ = 0;
};

}  // namespace locking
