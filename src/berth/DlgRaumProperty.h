// The berth master data "Liegeplatz Stammdaten" and the designation catalogue "Bootstypen
// Bezeichnung". The master data is bound to the key of the berth it was opened on: "OK"
// writes that berth, wherever the shared cursor stands after a pick on the plans.
#pragma once

#include "berth/model/Stammdaten.h"
#include "core/Fenster.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace berth {

class DlgRaumProperty : public QDialog, public core::EinzelFenster<DlgRaumProperty> {
  Q_OBJECT
 public:
  DlgRaumProperty();
  ~DlgRaumProperty() override;

  // The entry "DlgRaumProperty": on the berth rsLiegeplatz stands on, when bStammdatenZeigen
  // is set; refused with a message while a pick of this dialog is pending.
  static void Oeffnen();
  // The load on berth `id`; false when the dialog is to close at once (no plan, no berth).
  bool Laden(int64_t id);
  // Runs the dialog modally until it is closed or hidden for a pick.
  void Ausfuehren();
  // The pick's end: the picked text (when given) into "Platznummer:", berth mode on the plans.
  void AuswahlBeenden(const std::optional<QString>& text);

  void Command1_Click();  // "OK"
  void Command2_Click();  // "Abbrechen"
  void Command3_Click();  // "zeigen"
  void Command4_Click();  // "Fotos >>"
  // Gives the berth's objects on its plan the berth number as their label.
  void PlatzNrAufPlanSetzen(const QString& text);

  bool WartetAufAuswahl() const { return wartet_; }
  std::optional<int64_t> Schluessel() const { return daten_ ? std::optional<int64_t>(daten_->id) : std::nullopt; }

  QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr,
            *Combo6 = nullptr;
  QLineEdit* Text1 = nullptr;
  QCheckBox *Check1 = nullptr, *Check3 = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

 private:
  std::optional<Stammdaten> daten_;
  bool wartet_ = false;
};

class DlgRaumBezEinst : public QDialog, public core::EinzelFenster<DlgRaumBezEinst> {
  Q_OBJECT
 public:
  DlgRaumBezEinst();
  void Laden();
  void Command1_Click();  // "übernehmen"
  void Command2_Click();  // "Markiertes Objekt löschen"
  void Command3_Click();  // "Schließen"

  QLineEdit* Text1 = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

}  // namespace berth
