// "VRSG-Exportverweise": the name and folder of the accounting export file (exvrsg.ini) and the
// cut-off date of the waiting lists' yearly transfer (exvrsg2.ini, written twice).
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fees {

class VRSGST : public QDialog, public core::EinzelFenster<VRSGST> {
  Q_OBJECT
 public:
  VRSGST();

  // "Zeigen": the folder browser; a cancelled choice keeps the folder shown.
  void Command1_Click();
  // "Speichern": both files, then closes; false (dialog open, message shown) when refused.
  bool Command2_Click();

  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Text1, *Text2, *Text3;
  QPushButton *Command1, *Command2, *Command3;
};

}  // namespace fees
