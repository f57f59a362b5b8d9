// The workstation's settings dialogs: "Verzeichnisse" (dravex.ini), "Voreinstellungen"
// (ve.ini, the locking-plan colours of sp.ini, the project head ph.ini) and "Definition der
// Standard Drucker" (printer.ini). Each reads its files when it opens and writes them whole
// on OK. Each is a single-instance window owned by the main window (dlgverzeichnisse and
// DlgEigenschaften are shown modal through ModalZeigen(), dlgAusgaben modeless through
// Vorholen()): a second open brings the open one to the front.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace core {

class dlgverzeichnisse : public QDialog, public EinzelFenster<dlgverzeichnisse> {
  Q_OBJECT
 public:
  explicit dlgverzeichnisse(QWidget* parent = nullptr);
  QLineEdit* Text1;  // data directory
  QLineEdit* Text2;  // drawings directory
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void OKButton_Click();
  bool unlesbar_ = false;  // dravex.ini is there but could not be read: never written back
};

class DlgEigenschaften : public QDialog, public EinzelFenster<DlgEigenschaften> {
  Q_OBJECT
 public:
  explicit DlgEigenschaften(QWidget* parent = nullptr);
  QTabWidget* TabStrip1;
  QCheckBox* Check1;  // "Zoom auf selektierte Objekte"
  QCheckBox* Check2;  // "Aktive Hilfe"
  QCheckBox* Check3;  // "Schlüssel in Grundrissen markieren ..."
  QPushButton* Command1;  // colour "Matrix"
  QPushButton* Command2;  // colour "Zylinder Tabelle"
  QPushButton* Command3;  // colour "Gruppen-Schlüssel Tabelle"
  QLineEdit* Text[7];     // Text1 to Text7: the project head
  QPushButton* OKButton;  // "Schliessen"
  QPushButton* Command4;  // "Abbrechen"

  // Writes the 26 items of sp.ini (completed with empty items), unquoted unless an item
  // needs quotes to read back as it is.
  bool SPINIspeichern();
  // Writes line 1 of ve.ini, unquoted.
  bool VEspeichern();

  const QStringList& spIni() const { return spIni_; }

 private:
  void FarbeWaehlen(QPushButton* knopf, int item, int tabelle);
  void OKButton_Click();
  QStringList spIni_;
  QStringList veIni_;
  // files that are there but could not be read: never written back
  bool phUnlesbar_ = false;
  bool spUnlesbar_ = false;
  bool veUnlesbar_ = false;
};

class dlgAusgaben : public QDialog, public EinzelFenster<dlgAusgaben> {
  Q_OBJECT
 public:
  explicit dlgAusgaben(QWidget* parent = nullptr);
  QComboBox* Combo[5];  // Combo1 to Combo5: lines 1 to 5 of printer.ini
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void OKButton_Click();
  bool unlesbar_ = false;  // printer.ini is there but could not be read: never written back
};

// Registers the settings dialogs and the other windows of the main part with the entry
// points the menus use.
void KernfensterRegistrieren();

}  // namespace core
