// "Gebührenberechnung (Jahresabrechnung)": the Tolm yearly fee of every berth in a list, with
// the totals per fee code below it (shown by "Gesamtzahlen >>"), the berths that could not be
// computed in the error list, the list printed as a table or exported to Excel.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGroupBox;
class QWidget;

namespace grid {
class CellGrid;
class FlexGrid;
}  // namespace grid

namespace fees {

class Gebuehrenberechnung : public QDialog, public core::EinzelFenster<Gebuehrenberechnung> {
  Q_OBJECT
 public:
  Gebuehrenberechnung();

  // "Alle Berechnen" (mitSummen false) and "Gesamtzahlen >>" (true).
  void Berechnen(bool mitSummen);
  bool SummenSichtbar() const;
  void SummenZeigen(bool an);  // the window's two heights
  bool ListeDrucken();         // "Liste Drucken"
  QString ExcelExport(const QString& verzeichnis = QString());  // "MS-Excel": the file written

  grid::FlexGrid* Tabelle1;
  QProgressBar* ProgressBar1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *OKButton;
  QPushButton* Command8;  // hidden; repaints the print control, which shows nothing
  QGroupBox* Frame1;
  QLabel* Label[12];      // Label1 .. Label11 at 1 .. 11
  QLineEdit* Text[11];    // Text1 .. Text10 at 1 .. 10
  grid::CellGrid* Cell1;  // the print control, never shown

 private:
  void GebuehrenlisteKopfSetzen();
  QStringList tarif_;
  QWidget* summen_;
};

}  // namespace fees
