// The error list "Fehlerprotokoll": a long calculation adds the lines it could not handle;
// the user reads them, prints them and closes the window. And the maker information window.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QLabel;

namespace core {

class aktivhilfe : public QDialog, public EinzelFenster<aktivhilfe> {
  Q_OBJECT
 public:
  aktivhilfe();
  QListWidget* List1;
  QPushButton* Command1;  // "Drucken"
  QPushButton* Command2;  // "Beenden"

  // Prints the caption with the date, a rule and every line, on the printer chosen in the
  // print dialog; a cancelled dialog prints nothing. False when nothing was printed.
  bool Drucken();
};

class infzerb2 : public QDialog, public EinzelFenster<infzerb2> {
  Q_OBJECT
 public:
  infzerb2();
  QLabel* Label1;
  QPushButton* OKButton;
};

}  // namespace core
