#include "platform/ui/Zeilenfortschritt.h"

#include "platform/ui/Dialoge.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {
constexpr qint64 kAbstandMs = 100;  // between two repaints
}

struct Zeilenfortschritt::Fenster {
  QDialog dialog;
  QLabel* text;
  QProgressBar* balken;
  QElapsedTimer seitZuletzt;

  // Over the window the job was asked from, without taking the focus from it: the job takes no
  // input meanwhile, and a message after it comes from that window, not from whichever the window
  // system would make active once this one goes.
  Fenster() : dialog(Herkunft(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint) {
    dialog.setObjectName(QStringLiteral("Zeilenfortschritt"));
    dialog.setWindowTitle(QStringLiteral("Bitte warten..."));
    dialog.setModal(false);
    dialog.setAttribute(Qt::WA_ShowWithoutActivating);
    text = new QLabel(&dialog);
    text->setObjectName(QStringLiteral("Label1"));
    balken = new QProgressBar(&dialog);
    balken->setObjectName(QStringLiteral("ProgressBar1"));
    balken->setTextVisible(false);
    auto* lay = new QVBoxLayout(&dialog);
    lay->addWidget(text);
    lay->addWidget(balken);
    dialog.setMinimumWidth(360);
  }
};

Zeilenfortschritt::Zeilenfortschritt(const QString& was) : was_(was) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) cursor_.emplace();
}

Zeilenfortschritt::~Zeilenfortschritt() = default;

void Zeilenfortschritt::zeilen(int fertig, int gesamt) {
  if (!cursor_) return;
  const bool erstes = !fenster_;
  if (erstes) fenster_ = std::make_unique<Fenster>();
  Fenster& f = *fenster_;
  if (!erstes && fertig < gesamt && f.seitZuletzt.elapsed() < kAbstandMs) return;
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  f.balken->setRange(0, std::max(gesamt, 1));
  f.balken->setValue(std::clamp(fertig, 0, std::max(gesamt, 1)));
  f.text->setText(QStringLiteral("%1: %2 von %3 Zeilen geschrieben")
                      .arg(was_, deutsch.toString(fertig), deutsch.toString(gesamt)));
  if (erstes) f.dialog.show();
  f.dialog.repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  f.seitZuletzt.start();
}

}  // namespace ui
