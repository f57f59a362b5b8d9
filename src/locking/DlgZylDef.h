// "Zylinder-Definition": a cylinder of the locking plan defined anew (a row below the last) or
// changed, with its plan, designation, catalogue values and the number of its own keys. The
// dialog takes the cylinder by its id when it opens and writes that row; a cylinder gone
// meanwhile gives "Fehler! - Datensatz nicht gefunden!" and nothing is written.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class QListWidget;

namespace locking {

struct ZylinderEingabe;

// The boxes the cylinder dialogs share: plan, designation, catalogue values, own keys, number,
// locking type and the running number.
class Zylinderfelder {
 public:
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9;
  QLabel* Label9;  // the running number
  QPushButton* Command1;  // "OK"
  QPushButton* Command2;  // "Abbrechen"

 protected:
  // Creates the boxes into a form layout of `d` (returned for the dialog to place).
  QLayout* FelderAnlegen(QDialog* d);
  // Plans into Combo1 (none chosen), the catalogues, the running number; with a cylinder its
  // values (AbfZylDef) and the own-key numbers from the issued ones.
  void FelderLaden(int64_t zylinderId, int fortlNr);
  // The boxes' texts into a cylinder's input; false when every box up to Combo7 is empty.
  bool EingabeLesen(ZylinderEingabe& e) const;

  std::vector<int64_t> planIds_;
};

class DlgZylDef : public QDialog, public Zylinderfelder, public core::EinzelFenster<DlgZylDef> {
  Q_OBJECT
 public:
  DlgZylDef();

  // Shows the dialog modal for cylinder `zylinderId` (0: a new one at running number
  // `fortlNr`), the focus by the locking plan's column `spalte`.
  static int Zeigen(int64_t zylinderId, int fortlNr, int spalte);

  void Command1_Click();

 private:
  void Laden(int64_t zylinderId, int fortlNr, int spalte);

  int64_t zylinderId_ = 0;
  bool planGewaehlt_ = false;
};

// "Zylinder-Definition" of a cylinder of the cylinder list: the same boxes and the key groups
// whose keys fit it. Its door and plan stay; an empty box keeps its value.
class DlgZylDef3 : public QDialog, public Zylinderfelder, public core::EinzelFenster<DlgZylDef3> {
  Q_OBJECT
 public:
  DlgZylDef3();

  // Shows the dialog modal for cylinder `zylinderId`; a cylinder gone: "Zylinder Positionsfehler".
  static int Zeigen(int64_t zylinderId);

  QListWidget* List2;  // the key groups, the fitting ones marked

  void Command1_Click();

 private:
  void Laden(int64_t zylinderId);

  int64_t zylinderId_ = 0;
  std::vector<int64_t> gruppenIds_;
};

}  // namespace locking
