// "Zylinder-Definition": a cylinder of the locking plan defined anew (a row below the last) or
// changed, with its plan, designation, catalogue values and the number of its own keys. The
// dialog takes the cylinder by its id when it opens and writes that row; a cylinder gone
// meanwhile gives "Fehler! - Datensatz nicht gefunden!" (at the opening already) and nothing
// is written.
//
// Every cylinder dialog keeps the row as it showed it (the row-state piece): a column another
// workstation changed since then is not written over (the question of a changed record, Yes
// shows the stored values); the own keys are brought to the number asked for only when the
// box was changed, and only the key groups whose mark the user changed are written.
#pragma once

#include "core/Fenster.h"
#include "core/model/Satzstand.h"
#include "locking/model/Schliessplan.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class QListWidget;

namespace locking {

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
  // The boxes' texts into a cylinder's input; false when every box from Combo1 up to
  // `letzteBox` (7 or 8) is empty. The own keys count as changed for a new cylinder and when
  // "Anzahl Eigenschlüssel:" differs from what the fill showed.
  bool EingabeLesen(ZylinderEingabe& e, int letzteBox = 7) const;
  // After the fill: the row as stored (none for a new cylinder) and the own-key box's text.
  void StandMerken(int64_t zylinderId);
  // The write of `e` with the kept row; a change made elsewhere is asked about, Yes runs
  // `zeigen` (the dialog filled anew from the stored row). The result; nullopt after a conflict.
  std::optional<ZylinderErgebnis> Speichern(const ZylinderEingabe& e, int64_t* id, const std::function<void()>& zeigen);
  // The designations of the plans into Combo1 (none chosen), the catalogues into their boxes.
  void PlaeneUndKatalogeLaden();
  // The box a column of the locking plan puts the focus in: Combo3 to Combo8 for 3 to 8, else none.
  QComboBox* BoxDerSpalte(int spalte) const;

  std::vector<int64_t> planIds_;
  core::Satzstand stand_;
  QString schluesselText_;
};

// The key groups of the cylinder dialogs of a door symbol and of the cylinder list: one entry
// per group in locking-plan order, the groups whose keys fit the cylinder marked.
class Zylindergruppen {
 public:
  QListWidget* List2;

 protected:
  // The frame "Gruppen-Schlüssel" with its labels and the list (returned for the dialog to place).
  QWidget* GruppenRahmenAnlegen(QDialog* d);
  // The groups anew, marked for cylinder `zylinderId` (0: none marked).
  void GruppenLaden(int64_t zylinderId);
  // The listed groups whose mark differs from the one the fill set, with their mark now.
  std::vector<std::pair<int64_t, bool>> GeaenderteMarken() const;

  std::vector<int64_t> gruppenIds_;
  std::vector<bool> gruppenGeladen_;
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
  // False after the message when the cylinder is gone.
  bool Laden(int64_t zylinderId, int fortlNr, int spalte);

  int64_t zylinderId_ = 0;
  int fortlNr_ = 0;
  int spalte_ = 0;
  bool planGewaehlt_ = false;
};

// "Zylinder-Definition" of the cylinder on a door symbol: the door symbol selected on the
// current plan gets its cylinder (the one carrying it, a cylinder from stock or a new one),
// with its values, own keys and the key groups whose keys fit it. The dialog takes the
// symbol's number, its plan and the cylinder's id when it opens and writes those on OK, in one
// transaction: the cylinder row, its own keys, its key groups and the release to stock of the
// cylinder the symbol carried before. A symbol without a number does not open it.
//
// "zeigen" hides the dialog while a designation is picked from the plans' texts (the menu
// "mousemenu10"); it comes back modeless when the pick ends.
class DlgZylDef2 : public QDialog,
                   public Zylinderfelder,
                   public Zylindergruppen,
                   public core::EinzelFenster<DlgZylDef2> {
  Q_OBJECT
 public:
  DlgZylDef2();
  ~DlgZylDef2() override;

  // The entry "Eigenschaften" of a door symbol: the dialog on the selected door symbol of the
  // current plan, modal; while a pick of the open dialog is pending only a message.
  static void Oeffnen();
  // Takes the door symbol and fills the dialog; false (after its message) when it is not to open.
  bool Laden();
  // Runs the dialog modal until it is closed or hidden for a pick.
  void Ausfuehren();

  QListWidget* List1;  // "(neu)" and the cylinders in stock
  QPushButton* Command3;  // "zeigen"

  void Command1_Click();  // "OK"
  void Command2_Click();  // "Abbrechen"
  void Command3_Click();  // "zeigen"
  void List1_Click();
  // "Abbrechen" for a caller; the boxes and lists filled once more as at the opening.
  void abbort();
  void datensetzen();

  // The text pick: the designation box's new text; the end of the wait (shown again, modeless).
  void BezeichnungSetzen(const QString& text);
  void TextwahlBeenden();
  bool WartetAufText() const { return wartet_; }

  bool NeuerZylinder() const { return zylinderId_ == 0; }
  int64_t ZylinderId() const { return zylinderId_; }

 protected:
  void showEvent(QShowEvent* e) override;

 public:
  // Esc and the close box: "Abbrechen".
  void reject() override;

 private:
  void Fuellen();
  // The reads of Fuellen; the cylinder carrying the symbol (none: a new one).
  std::optional<int64_t> FuellenAusDatei();
  void ZylinderZeigen(int64_t zylinderId);
  void ZylinderEintragen(int64_t zylinderId, const Zylinderwerte& w);
  void Schliessen(int ergebnis);

  QString tuer_;        // the symbol's PrimaryID
  double tuerWert_ = 0;  // as the cylinder row stores it
  int32_t planId_ = 0;   // the plan the symbol lies on
  int64_t zylinderId_ = 0;  // 0: a new cylinder
  std::optional<int64_t> freigabe_;  // the cylinder to go to stock on OK
  bool freigabeGemerkt_ = false;
  bool geladen_ = false;
  bool wartet_ = false;
  std::vector<int64_t> lagerIds_;
};

// "Zylinder-Definition" of a cylinder of the cylinder list: the same boxes and the key groups
// whose keys fit it. Its door and plan stay; an empty box keeps its value.
class DlgZylDef3 : public QDialog,
                   public Zylinderfelder,
                   public Zylindergruppen,
                   public core::EinzelFenster<DlgZylDef3> {
  Q_OBJECT
 public:
  DlgZylDef3();

  // Shows the dialog modal for cylinder `zylinderId`; a cylinder gone: "Zylinder Positionsfehler".
  static int Zeigen(int64_t zylinderId);

  void Command1_Click();

 private:
  // False after the message when the cylinder is gone.
  bool Laden(int64_t zylinderId);
  void FelderUndGruppenLaden(int64_t zylinderId);

  int64_t zylinderId_ = 0;
};

}  // namespace locking
