// "Schlüsselgruppe definieren": a key group defined anew or changed, with its running number,
// the number of its copies, its designation and key number. The dialog takes the group by its
// id when it opens and writes that row; a new group opened with bNeueKeyGruppe set opens the
// cylinders of the door symbols selected on the plans. bNeueKeyGruppe is cleared however the
// dialog closes.
//
// The dialog keeps the group's row as it showed it (the row-state piece): a group gone gives
// "Fehler! - Datensatz nicht gefunden!" when the dialog opens or on OK, another workstation's
// change of it the question of a changed record (Yes shows the stored values), and the copies
// are brought to "Anzahl:" only when that box was changed.
#pragma once

#include "core/Fenster.h"
#include "core/model/Satzstand.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace locking {

// The form both group dialogs share ("Schlüsselgruppe definieren").
class Gruppenformular : public QDialog {
  Q_OBJECT
 public:
  QLabel* Label9;        // "fortl. Nr.:"
  QComboBox* Combo2;     // "Anzahl:"
  QComboBox* Combo1;     // "Bezeichnung:"
  QLineEdit* Text1;      // "Schlüssel-Nr.:"
  QPushButton* Command1;  // "OK"
  QPushButton* Command2;  // "Abbrechen"

  void Command1_Click();

 protected:
  explicit Gruppenformular(const char* name);
  // Fills the form for group `gruppeId` (neu: a new group), the focus by `zeile`; false after
  // the message when the group is gone.
  bool Laden(int64_t gruppeId, bool neu, int zeile);
  // The boxes from the database (inside Laden's read lock).
  void FelderLaden();
  // After OK was pressed, before anything is checked or written.
  virtual void VorSpeichern() {}
  // The doors a new group opens.
  virtual std::vector<double> Tueren() const { return {}; }
  // After the row was written.
  virtual void Gespeichert(int64_t id) = 0;

  int64_t gruppeId_ = 0;
  bool neu_ = false;
  int zeile_ = 0;
  core::Satzstand stand_;
  QString anzahlText_;  // "Anzahl:" as the fill showed it
};

// From the locking plan, the main window and the door menus; modal.
class DlgKeyDef : public Gruppenformular, public core::EinzelFenster<DlgKeyDef> {
  Q_OBJECT
 public:
  DlgKeyDef();
  ~DlgKeyDef() override;

  // Shows the dialog modal for group `gruppeId` (0 or bNeueKeyGruppe: a new group), the focus
  // by the locking plan's key-group row `zeile`.
  static int Zeigen(int64_t gruppeId, int zeile);

 protected:
  void done(int r) override;
  std::vector<double> Tueren() const override;
  void Gespeichert(int64_t id) override;

 private:
  bool verbinden_ = false;
};

// From the key list's group menu ("Eigenschaften"); modeless, for the group of the pressed row.
// OK empties the list's search boxes and shows the list afresh.
class DlgKeyDef2 : public Gruppenformular, public core::EinzelFenster<DlgKeyDef2> {
  Q_OBJECT
 public:
  DlgKeyDef2();
  static DlgKeyDef2* Zeigen(int64_t gruppeId);

 protected:
  void VorSpeichern() override;
  void Gespeichert(int64_t id) override;
};

}  // namespace locking
