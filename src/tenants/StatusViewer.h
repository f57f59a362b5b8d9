// "Liegeplatzmieter STATUS Zeigen": the tenant status viewer. Thirteen rows colour the berths
// of all plans by tenant category and contract state (label, colour picture, "Färben", "X",
// "PrgStart"); the settings are status.ini and the viewer's share of ver.ini. The controls
// the window does not offer (the category boxes of the current and of all plans, the plan
// list, Command2 to Command6, the row "Belegte Plätze (mit Vertrag)") keep their names and
// handlers but are hidden and out of the tab order.
#pragma once

#include "core/Fenster.h"
#include "plan/model/Umfaerben.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tenants {

// Loads the viewer's state once (settings and checker), with the defaults of a new data
// directory taken from the current plan and the main window; shows the files' messages.
bool StatusViewerLaden();

// The colour walk and the clear walk over all plans with a test.
void StatusFaerben(const plan::Pruefung& test, const QString& layer, int32_t farbe, bool flagSetzen);
void StatusEntfaerben(const plan::Pruefung& test);

class StatusViewer : public QDialog, public core::EinzelFenster<StatusViewer> {
  Q_OBJECT
 public:
  StatusViewer();
  static void Zeigen();

  std::array<QLabel*, 14> Picture{};      // 1 .. 13
  std::array<QPushButton*, 34> Command{};  // 1 .. 33
  std::array<QCheckBox*, 24> Check{};      // 1 .. 23
  QComboBox* Combo1 = nullptr;

  // The click handlers, by their control names.
  void PictureClick(int bild);
  void Faerben(int zeile);       // "Färben" of a row of Statuszeilen()
  void Entfaerben(int zeile);    // "X"
  void Umplatzierung(bool faerben);
  void Check1bis6(int kategorie);
  void Check7bis12(int kategorie);
  void Command1_Click();  // "Beenden"
  void Command4_Click();  // "Alle Farben Ausblenden" of the current plan
  void Command7_Click();  // "Alle Farben Ausblenden" of all plans
  void Combo1_Click();
  void xxte();
  void delStatus(int kategorie);  // delStatus1 .. delStatus6
  void hovoplatz();
  void hovonummer();
  void Plafuell();
  void stsetNO();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FarbenZeigen();
};

}  // namespace tenants
