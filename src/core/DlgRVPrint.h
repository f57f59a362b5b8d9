// "Druck Vorschau": the table print preview through which the locking plan, the key list,
// the cylinder list, the cylinder queries, the person windows and the berth list print
// their tables.
//
// A printing window shows the preview with Zeigen (which activates it, so the list printer
// is already current when the filling starts), pours its table into `rv` (the print control,
// CrvPrint.h) column by column and cell by cell, and calls DatenAktualisieren. The user pages
// with the scroll bar, chooses whether the head is printed on every page, sets the printer
// up, and prints or cancels.
//
// Printers. At every activation the preview makes the general list printer
// (`sDruckerAllgemein` of the program state, "für Listen und Tabellen") the program's current
// printer; when it is not installed, the printer last found at its place, at first the first
// installed printer. At the first activation after it was shown it notes the printer that
// was current before (the first installed one when that one is not in the list), and every
// way of closing, and the window's destruction, make that printer current again. It is noted
// by its device name, so a printer installed or removed in between does not shift it. With
// no printer installed, an activation says "Kein Drucker installiert." and changes nothing.
#pragma once

#include "core/Fenster.h"
#include "platform/print/CrvPrint.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace grid {
class FlexGrid;
}

namespace core {

class DlgRVPrint : public QDialog, public core::EinzelFenster<DlgRVPrint> {
  Q_OBJECT
 public:
  DlgRVPrint();
  ~DlgRVPrint() override;

  // Shows the preview modeless over `besitzer` (the main window), the open one brought to
  // the front, and activates it at once. When it closes, the window it was asked from (a list
  // over the main window) is active again.
  static DlgRVPrint* Zeigen(QWidget* besitzer);

  print::CrvPrint* rv;
  QScrollBar* VScroll1;  // page selector
  QCheckBox* Check1;     // "Kopf auf jeder Seite drucken"
  QLabel* Label1;        // "Seite: k / n"
  QPushButton* Command1; // "Abbrechen"
  QPushButton* Command3; // "Durcker einstellen"
  QPushButton* Command2; // "Drucken"

  // Reads the page count from `rv`: label "Seite: 1 / n", the scroll bar enabled only with
  // pages and ranging from 1 to n, and repaints `rv`.
  void DatenAktualisieren();

  int16_t iDruckerVorher() const { return iDruckerVorher_; }
  int16_t iDruckerListe() const { return iDruckerListe_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 public Q_SLOTS:
  void reject() override;

 private:
  void Aktivieren();
  void DruckerZurueck();
  void VScroll1_Change(int k);
  void Check1_Click();
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();

  QPointer<QWidget> herkunft_;  // the window the preview was last asked from
  int16_t iDruckerVorher_ = 0;
  int16_t iDruckerListe_ = 0;
  QString druckerVorher_;          // device name of the printer at iDruckerVorher
  bool ersteAktivierung_ = true;
  bool aktivierungErledigt_ = false;  // Zeigen activated; the window system's echo is skipped
};

// The table print of a list window: the preview over the main window with one table titled
// `titel` of the grid's columns 0 to spalten - 1 (headings from row 0, as wide as on the
// screen) and its rows from 1. Without the right "Drucken (Tabellen)" only the no-permission
// message.
void ListeVorschauen(const grid::FlexGrid& g, int spalten, const QString& titel);

}  // namespace core
