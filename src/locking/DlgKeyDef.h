// "Schlüsselgruppe definieren": a key group defined anew or changed, with its running number,
// the number of its copies, its designation and key number. The dialog takes the group by its
// id when it opens and writes that row; a new group opened with bNeueKeyGruppe set opens the
// cylinders of the door symbols selected on the plans. bNeueKeyGruppe is cleared however the
// dialog closes.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace locking {

class DlgKeyDef : public QDialog, public core::EinzelFenster<DlgKeyDef> {
  Q_OBJECT
 public:
  DlgKeyDef();
  ~DlgKeyDef() override;

  // Shows the dialog modal for group `gruppeId` (0 or bNeueKeyGruppe: a new group), the focus
  // by the locking plan's key-group row `zeile`.
  static int Zeigen(int64_t gruppeId, int zeile);

  QLabel* Label9;        // "fortl. Nr.:"
  QComboBox* Combo2;     // "Anzahl:"
  QComboBox* Combo1;     // "Bezeichnung:"
  QLineEdit* Text1;      // "Schlüssel-Nr.:"
  QPushButton* Command1;  // "OK"
  QPushButton* Command2;  // "Abbrechen"

  void Command1_Click();

 protected:
  void done(int r) override;

 private:
  void Laden(int64_t gruppeId, int zeile);

  int64_t gruppeId_ = 0;
  bool neu_ = false;
};

}  // namespace locking
