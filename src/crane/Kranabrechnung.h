// "Kranbetrieb -  Monatsabrechnung": one boat-yard customer's crane bookings of a month with
// the CHF total (Monatsabrechnung), and the list handed to Excel.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace crane {

class Kranabrechnung : public QDialog, public core::EinzelFenster<Kranabrechnung> {
  Q_OBJECT
 public:
  Kranabrechnung();

  QLabel* Label1;
  QComboBox* Combo1;  // customer
  QLabel* Label2;
  QComboBox* Combo2;  // month
  QLabel* Label3;
  QComboBox* Combo3;  // year
  grid::FlexGrid* Grid1;
  QPushButton* listenexpo;
  QPushButton* CancelButton;

  // Rebuilds the head for the month box and fills the month (a month chosen or typed).
  void Kopf();
  void monatsfrage();
  void listenexpo_Click();
  // The workbook of the last export (empty before one), and the folder exports go into
  // (empty: the exporter's own).
  QString letzteExcelDatei;
  QString exportVerzeichnis;

 private:
  int monat_ = 0;
  int jahr_ = 0;
};

}  // namespace crane
