/*
 * Shows the progress of long work that runs on the user interface's own thread; the free functions
 * reach the one shared window through Instanz(), so callers need not hold a pointer to it.
 */
#include "core/DlgDBStatus.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace core {

DlgDBStatus::DlgDBStatus() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("DlgDBStatus"));
  setWindowTitle(QStringLiteral("Bitte warten..."));
  setModal(false);
  Label1 = new QLabel(QStringLiteral("Schliessplan wird berechnet..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(ProgressBar1);
  // 4500 x 855 twips at 96 dpi
  setFixedSize(300, 57 + 20);
}

void DlgDBStatus::Progress(int Prozent) {
  ProgressBar1->setValue(std::clamp(Prozent, 0, 100));
  repaint();
  // Lets the window system's events through while the caller is still working, but holds back keys
  // and clicks, so no second action can start in the middle of the first.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WarteFensterZeigen(const QString& text) {
  auto* w = DlgDBStatus::Instanz();
  w->Label1->setText(text);
  w->show();
  w->repaint();
}

void Progress(int Prozent) { DlgDBStatus::Instanz()->Progress(Prozent); }

}  // namespace core
