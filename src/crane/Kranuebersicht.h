// "Übersicht Kranbetrieb": every crane booking as loaded at opening (a snapshot), the month
// list, the article evaluation in two panels, prints and Excel lists of them, the column view
// stored in kranl.ini, and ">> JOURNAL", the transfer of the open bookings to the journal.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace grid {
class FlexGrid;
}
namespace office {
struct Exportliste;
}

namespace crane {

class Kranuebersicht : public QDialog, public core::EinzelFenster<Kranuebersicht> {
  Q_OBJECT
 public:
  Kranuebersicht();

  QPushButton* OKButton;  // "MS-Excel Tabelle" of every column, first in the tab order
  QTabBar* TabStrip1;
  grid::FlexGrid* Grid1;  // every booking
  grid::FlexGrid* Grid3;  // the month list
  QGroupBox* Frame2;      // "Artikelauswertung nach Monat"
  QComboBox* Combo3;
  QComboBox* Combo4;
  QPushButton* Command13;
  grid::FlexGrid* GridA1;
  QComboBox* Combo5;
  QComboBox* Combo6;
  QPushButton* Command14;
  grid::FlexGrid* GridA2;
  QPushButton* CancelButton;
  QPushButton* Command1;  // "Gesamtliste Drucken"
  QPushButton* Command4;  // "Liste Drucken"
  QComboBox* Combo1;      // year
  QComboBox* Combo2;      // month
  QPushButton* Command2;  // "MS-Excel Tabelle" of Grid1
  QPushButton* Command3;  // "MS-Excel Tabelle" of Grid3
  QLabel* Label1;
  QLineEdit* Text1;
  QLineEdit* Text4;
  QLabel* Label2;
  QLineEdit* Text2;
  QLineEdit* Text5;
  QPushButton* Command15;  // ">> JOURNAL"
  QLabel* Label3;
  QLineEdit* Text6;
  QPushButton* Command12;  // "Einstellungen"
  QPushButton* Command16;  // the last transfer to Excel
  QGroupBox* Frame1;       // "Spaltenansicht"
  QList<QCheckBox*> Check;  // [n - 1]: Check<n>, column n of Grid1
  QList<QPushButton*> Gruppenknoepfe;  // ">" and "x" of article 1, 2, 3 (Command7, 6, 9, 8, 11, 10)
  QPushButton* Command5;               // "Speichern"

  // The raw rows of the table as loaded (Grid2's rows) and the rows of the last transfer
  // (GridV's rows, one text per column of "Verrechnung").
  QList<QStringList> Grid2;
  QList<QStringList> GridV;

  void TabWaehlen(int tab);
  // The month list of a month and a year box into Grid3 and Text1/Text2.
  void MonatslisteFuellen(QComboBox* monat, QComboBox* jahr);
  // The evaluation of the month list into a panel's grid.
  void ArtikelAuswerten(grid::FlexGrid* g, int32_t farbe);
  void Breiter();
  void SpaltenSchalten();
  // Writes kranl.ini from the boxes and widths and reads it back; false after a message.
  bool BreitenSpeichern();
  void Command15_Click();
  // The booking list and its copy read from gaeste.mdb, with the totals (at the load, and after
  // a refused transfer on request).
  void BuchungenLaden();

  // The workbook of the last export, and the folder exports go into (empty: the exporter's).
  QString letzteExcelDatei;
  QString exportVerzeichnis;

 private:
  void Laden();
  QList<QStringList> Zeilen(const grid::FlexGrid& g) const;
  void Exportieren(const QString& blatt, office::Exportliste liste);
  void KopfSortieren(grid::FlexGrid* g, int zeile, int spalte);
  QList<int> spaltenbreiten_;
  // the controls of the total list, of the article list, and none (the third tab)
  QWidget *knoepfeEins_ = nullptr, *knoepfeZwei_ = nullptr, *knoepfeLeer_ = nullptr;
};

}  // namespace crane
