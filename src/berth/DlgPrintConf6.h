// "Übersicht FREIE Liegeplätze": the berths released for guests with jetty, number, width and
// length; prints them through the list template Liste_PL-Frei.rtf and exports them to Excel.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace berth {

class DlgPrintConf6 : public QDialog, public core::EinzelFenster<DlgPrintConf6> {
  Q_OBJECT
 public:
  explicit DlgPrintConf6(QWidget* parent = nullptr);

  grid::FlexGrid* grid1;
  QLabel* Label1;         // count text
  QPushButton* Command6;  // "Liste Drucken"
  QPushButton* Command7;  // "Liste an MS-Excel"
  QLabel* Image1;

  // The list print: every free berth, 40 a page, on the printer for lists; then the window
  // is unloaded.
  void mach_freiplatzliste();
  // The Excel export of the free-berth rows. Returns the workbook's path (empty when none).
  QString mach_Freiplatzliste2();

 private:
  // Rebuilds the rows, sorted by the columns the cell cursor spans; returns their number.
  int ZeilenAufbauen();
};

}  // namespace berth
