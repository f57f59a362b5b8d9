// The wait window "Bitte warten..." with a one-line text and a progress bar 0..100. The
// caller shows it, reports progress between the steps of its work and unloads it at the end.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace core {

class DlgDBStatus : public QDialog, public EinzelFenster<DlgDBStatus> {
  Q_OBJECT
 public:
  DlgDBStatus();
  QLabel* Label1;
  QProgressBar* ProgressBar1;
  // Sets the bar (0 to 100, values outside are clamped) and repaints at once, since the
  // caller keeps the one thread busy.
  void Progress(int Prozent);
};

// Sets the text and shows the wait window modeless; returns at once.
void WarteFensterZeigen(const QString& text);
// Progress on the wait window, loading it hidden when it is not loaded.
void Progress(int Prozent);

}  // namespace core
