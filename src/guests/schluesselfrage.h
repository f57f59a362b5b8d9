// "Schlüsselausgabe Übersicht": to whom a guest key was issued, and when. A key chosen from the
// key list (or typed) and a period (all up to today, from a day, up to a day, between two
// days) give the rentals with that door key; the list prints as a table and goes to Excel.
// The window only reads.
#pragma once

#include "core/Fenster.h"

#include <QDate>
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class CellGrid;
class FlexGrid;
}  // namespace grid

namespace guests {

class schluesselfrage : public QDialog, public core::EinzelFenster<schluesselfrage> {
  Q_OBJECT
 public:
  schluesselfrage();

  void ueberschriften();  // the result list reset: headers over one empty row
  void SchluesselZeigen();  // the key list shown
  void keytabelle_Click(int zeile);
  void Option_Click(QRadioButton* option);
  // "<<" of date box n (1 to 4)
  void DatumKnopf(int n);
  // Runs the query of the chosen period.
  void Abfrage();
  bool Drucken();                                         // "Liste Drucken"
  QString ExcelExport(const QString& verzeichnis = {});  // "MS-Excel"; the file written

  QLabel *Label1, *Label2, *Label3;
  QLineEdit* Text5;
  QPushButton* Command6;
  grid::FlexGrid *keytabelle, *Grid2;
  QGroupBox* Frame1;
  QRadioButton *Option1, *Option3, *Option4, *Option5;
  QLineEdit *Text1, *Text2, *Text3, *Text4;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *CancelButton, *OKButton;
  grid::CellGrid* Cell1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The date of a box; false when it holds none: a text that is no date gets the date message,
  // an empty box none (the query then does not run).
  bool DatumLesen(QLineEdit* box, QDate* datum);
};

}  // namespace guests
