// "Farbeinstellungen": how berths look on every plan. The dialog reads the layer colours of
// the current plan, pla.ini and ver.ini; OK writes both files, copies the settings to every
// open plan (and saves them), and gives the main window's six status buttons their colours.
//
// One shared instance: the login's FarbeLesen2 loads it hidden, the menu entry shows it (a
// loaded dialog unchanged), OK and "Abbrechen" unload it.
#pragma once

#include "core/Fenster.h"
#include "plan/Farbeinstellungen.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

namespace plan {

class Farbfeld;

class dlgsymboleinstellung : public QDialog, public core::EinzelFenster<dlgsymboleinstellung> {
  Q_OBJECT
 public:
  dlgsymboleinstellung();

  // pla.ini, the current plan's layers and marking, and ver.ini into the dialog; the
  // buttons "Zeige Freie Plätze", "Normale Ansicht" and "Zeige Belegung" of the main window
  // take the fill colours. `melden`: a damaged pla.ini is named (once, as the dialog is made).
  void FarbeLesen2(bool melden = false);
  // ver.ini into the three colours of the page "Verwaltung".
  void FarbeLesen44();

  const Planfarben& Werte() const { return werte_; }

  QTabBar* TabStrip1;
  QFrame* Frame2;  // "Liegeplätze"
  QFrame* Frame3;  // "Sonstige"
  QFrame* Frame4;  // "Verwaltung"
  Farbfeld* Picture1;      // berth contour
  Farbfeld* raumfuellung;  // berth fill ("raumfüllung")
  Farbfeld* Picture2;      // free guest berth contour
  Farbfeld* Picture5;      // free guest berth fill
  Farbfeld* Picture6;      // occupied guest berth contour
  Farbfeld* Picture7;      // occupied guest berth fill
  Farbfeld* Label21;       // provisional berth colour (fore colour)
  Farbfeld* Picture3;      // guide lines
  Farbfeld* markierungsfarbe;
  Farbfeld* Picture8;      // ver.ini line 1
  Farbfeld* Picture9;      // ver.ini line 2
  Farbfeld* Picture10;     // ver.ini line 3
  QLineEdit* Text1;  // contour widths
  QLineEdit* Text2;
  QLineEdit* Text3;
  QLineEdit* Text4;  // symbol size
  QLineEdit* txt2;   // marking width
  QToolButton *C1, *C2, *C3, *C4, *C5, *C6, *c7, *c8;
  QToolButton* Command1;  // Text4 up
  QToolButton* Command2;  // Text4 down
  QCheckBox* Check1;  // "Flächenfüllung" of the three berth layers
  QCheckBox* Check2;
  QCheckBox* Check3;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  void Anzeigen();
  void FarbeWaehlen(Farbfeld* feld, int32_t* wert, QCheckBox* haken);
  void FuellungZeigen(QCheckBox* haken, Farbfeld* feld, const int32_t& wert);
  void Auf(QLineEdit* box);
  void Ab(QLineEdit* box);
  void GroesseAnwenden();
  bool SymbolGroessePruefen();  // message and false unless "Grösse" holds 1 to 32767
  void OKButton_Click();

  Planfarben werte_;
};

}  // namespace plan
