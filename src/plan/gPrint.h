// The picture windows of printing: gPrint, the page that a screen copy of a plan window is
// printed from, and (Form12.h) the window of the main window's picture button "Bild". Each is
// one picture, Image1, that fills the window at every size.
#pragma once

#include "core/Fenster.h"

#include <QWidget>

class QLabel;

namespace plan {

class Bildfenster : public QWidget {
  Q_OBJECT
 public:
  explicit Bildfenster(const QString& name);
  QLabel* Image1;
  void setBild(const QImage& bild);
};

class gPrint : public Bildfenster, public core::EinzelFenster<gPrint> {
  Q_OBJECT
 public:
  gPrint();
  // Prints the picture on the plan printer (the first printer when the plan printer is not
  // installed): the window shows it, takes the size of a landscape page and is printed as
  // an image; the printer current before is current again and the window unloads. False
  // (after "Kein Drucker installiert.") when there is no printer.
  static bool Drucken(const QImage& bild);
};

}  // namespace plan
