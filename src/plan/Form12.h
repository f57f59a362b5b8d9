// "Form1" (Form12): a picture window. The main window's button "Bild" loads a picture file
// into its Image1; the hidden menu entry "dummy_box" shows it modal.
#pragma once

#include "plan/gPrint.h"

namespace plan {

class Form12 : public Bildfenster, public core::EinzelFenster<Form12> {
  Q_OBJECT
 public:
  Form12() : Bildfenster(QStringLiteral("Form12")) {}
};

}  // namespace plan
