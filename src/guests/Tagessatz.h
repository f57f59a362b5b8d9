// "Voreinstellungen für Liegeplatzvermietung": the currencies with their daily rate (Währung),
// the current currency and rate (satz.ini, written by OK) and the guest keys (Schlüsselnr) of
// gaeste.mdb. Additions and deletions are stored at once.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace grid {
class FlexGrid;
}

namespace guests {

class Tagessatz : public QDialog, public core::EinzelFenster<Tagessatz> {
  Q_OBJECT
 public:
  Tagessatz();

  void TabStrip1_Click(int tab);  // 1 "Tagessatz", 2 "Schlüsselnummern"
  // Adds a row of the boxes to the catalogue (true: currencies); empty boxes are refused.
  void Hinzu(bool waehrung);
  // Deletes the row last clicked in the list, only as the list showed it: one changed or
  // deleted elsewhere since is refused with a message naming it; the list is filled anew.
  void Loeschen(bool waehrung);
  void Command3_Click();  // "mark. Zeile Aktuell"
  void OKButton_Click();

  QTabBar* TabStrip1;
  QGroupBox *Frame2, *Frame3, *Frame4;
  grid::FlexGrid *Tabelle1, *Tabelle2;
  QLineEdit *Text2, *Text3, *Text4, *Text5;
  QLabel *Label3, *Label4;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *OKButton, *CancelButton;

 private:
  // What a list shows (every column of its rows, as its fill read them) and the ID of the
  // row last clicked in it (0: none since the fill).
  struct Liste {
    core::Gezeigt gezeigt;
    int64_t markiert = 0;
  };
  Liste& liste(bool waehrung) { return waehrung ? waehrungen_ : schluessel_; }
  void Fuellen(bool waehrung);
  void Uebernehmen(bool waehrung, int zeile);

  Liste waehrungen_, schluessel_;
};

}  // namespace guests
