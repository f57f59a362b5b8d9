// "DB Optimieren": the lookup copy gaesteT.mdb rebuilt after a question, with the wait window
// "Information" shown meanwhile.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QLabel;

namespace guests {

// The wait window: Label1 the notice, Label2 the step.
class infoBox : public QDialog, public core::EinzelFenster<infoBox> {
  Q_OBJECT
 public:
  infoBox();
  QLabel *Label1, *Label2;
};

void DatenbankOptimierenFragen();

}  // namespace guests
