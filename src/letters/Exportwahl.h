// Two small choosers of an export target: "Export" (expo2) and "Abrechnung" (expot2) with a
// billing period. Neither writes a file: their buttons close the window ("ASCI Text - Datei"
// of expot2 does nothing). Nothing in the menus opens them; they are reached by their
// registry entries alone.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace letters {

class expo2 : public QDialog, public core::EinzelFenster<expo2> {
  Q_OBJECT
 public:
  expo2();
  QPushButton *Command1, *Command2, *Command3;
};

class expot2 : public QDialog, public core::EinzelFenster<expot2> {
  Q_OBJECT
 public:
  expot2();
  QLineEdit *Text1, *Text2;
  QPushButton *Command1, *Command2, *Command3;
};

}  // namespace letters
