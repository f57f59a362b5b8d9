// "Voreinstellung der Hafengebühren": the Tolm tariffs of gebuehren.def with their Euro
// prices and the surcharged tariffs of non-residents (+100%) and foreigners (+150%), which the
// boxes derive while the user types and while the file is loaded.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QHash>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace fees {

class Kostenangaben : public QDialog, public core::EinzelFenster<Kostenangaben> {
  Q_OBJECT
 public:
  Kostenangaben();

  // The box of a control name ("Text1" .. "Text86").
  QLineEdit* Box(int n) const { return text_.value(n); }
  // Element 1 or 2 of the label arrays Label1 .. Label9 (row captions of Frame2 and Frame3).
  QLabel* Zeilenlabel(int zeile, int element) const { return zeilenlabel_[zeile - 1][element - 1]; }
  // The 30 items of gebuehren.def as the boxes hold them (empty boxes as they are).
  QStringList Items() const;
  // OK: writes gebuehren.def; false (dialog open) when it could not.
  bool OKButton_Click();
  void TabStrip1_Click(int index);  // 1 .. 3
  // "Liste Drucken" (Command2): the price list from preisliste.rtf in the print preview.
  bool Command2_Click();
  // "Liste Drucken" (Command1): the fee list print-out of the three tables.
  void Command1_Click();
  // The texts of the dialog's boxes and captions by control name.
  QHash<QString, QString> Steuerelemente() const;

  QTabBar* TabStrip1;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
  QComboBox* Combo1;
  QRadioButton *Option1, *Option2;
  QPushButton *OKButton, *CancelButton, *Command1, *Command2;
  QLabel *Image2, *Image3, *Image4;

 private:
  void TarifdateiLesen();
  void TariffelderFuellen(const QStringList& items);
  void AtsGeaendert(int ats, int euro);
  void EuroGeaendert(int ats, int euro, std::array<int, 4> ziele);
  void BeschriftungGeaendert(int zeile);

  QHash<int, QLineEdit*> text_;
  std::array<std::array<QLabel*, 2>, 9> zeilenlabel_{};
};

}  // namespace fees
