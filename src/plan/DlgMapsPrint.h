// "Druck Vorschau": the current plan's drawing file in a preview map, with the objects
// selected on the plan marked in the marking colour (filled while the berth layer is being
// edited, outlined otherwise). The user zooms and pans, drags a print area ("Druckbereich"),
// sets up page and printer and prints the preview ("Drucken"), or prints the window itself
// as a picture on the plan printer ("Ansicht Drucken").
//
// The preview's printer starts as the plan printer (printer.ini line 2; the current printer
// when that one is not installed); "Drucker einrichten" changes it for this window.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "plan/Vorschau.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace map {
class MapControl;
}

namespace plan {

class DlgMapsPrint : public QDialog, public core::EinzelFenster<DlgMapsPrint>, public core::MausradFenster {
  Q_OBJECT
 public:
  DlgMapsPrint();
  ~DlgMapsPrint() override;

  // The menu entry "Drucken" (its permission check is the menu's).
  static void Zeigen();

  // The load: the current plan's drawing from its file, marked; area mode off.
  void Laden();
  // Adds a layer in the marking colour and puts on it the preview objects that stand for
  // the objects selected on the current plan (the same PrimaryID).
  void Markieren();

  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;
  void Map1_MouseEvent(double x, double y, int nachricht);

  bool Bereichsmodus() const { return bereichsmodus_; }

  map::MapControl* Map1;
  QPushButton* OKButton;  // "Drucken"
  QPushButton* Command1;  // "Drucker einrichten"
  QPushButton* Command2;  // "Seite einrichten"
  QPushButton* Command3;  // "Druckbereich"
  QPushButton* Command5;  // "Farbe Markierung"
  QPushButton* Command8;  // "Ansicht Drucken"
  QPushButton* CancelButton;  // "Beenden"
  QCheckBox* Check1;      // "Scrollbalken"
  QPushButton* Command4;  // "EINzoomen"
  QPushButton* Command6;  // "AUSzoomen"
  QPushButton* Command7;  // "Ganze Seite"

  void OKButton_Click();
  void Command5_Click();
  void Command8_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  void Aktivieren();

  bool bereichsmodus_ = false;
  double startX_ = 0, startY_ = 0;
  VorschauMaus maus_;
  QString drucker_;
};

}  // namespace plan
