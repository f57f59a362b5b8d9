// "Jahresgebührenberechnung": the Serwin edition's yearly fees in Swiss francs, one row per
// berth record, computed when the window opens and again whenever its settings dialog saves.
// It only reads; the list goes to Excel on request.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"

#include <QDialog>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace fees {

class dlgabrechnung_ch : public QDialog, public core::EinzelFenster<dlgabrechnung_ch>, public core::MausradFenster {
  Q_OBJECT
 public:
  dlgabrechnung_ch();
  ~dlgabrechnung_ch() override;

  // Reads the settings and computes the whole list again; false (message shown, list empty)
  // when gebuehren2.ini cannot be used.
  bool DatenEinlesen();
  // "Voreinstellungen": the settings dialog, modeless, owned by this window.
  void Command2_Click();
  // "Daten an Excel übergeben": every row and column; the workbook's path or empty.
  QString Command3_Click(const QString& verzeichnis = QString());
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  grid::FlexGrid* Grid1;
  QPushButton *Command1, *Command2, *Command3;  // "Beenden", "Voreinstellungen", "Daten an Excel übergeben"

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace fees
