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

namespace locking {

class DlgZylDef : public QDialog, public core::EinzelFenster<DlgZylDef> {
  Q_OBJECT
 public:
  DlgZylDef();

  // Shows the dialog modal for cylinder `zylinderId` (0: a new one at running number
  // `fortlNr`), the focus by the locking plan's column `spalte`.
  static int Zeigen(int64_t zylinderId, int fortlNr, int spalte);

  QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9;
  QLabel* Label9;  // the running number
  QPushButton* Command1;  // "OK"
  QPushButton* Command2;  // "Abbrechen"

  void Command1_Click();

 private:
  void Laden(int64_t zylinderId, int fortlNr, int spalte);

  int64_t zylinderId_ = 0;
  std::vector<int64_t> planIds_;
  bool planGewaehlt_ = false;
};

}  // namespace locking
