/*
 * Prints a picture by way of a window that shows it. The window gets the image first, then the
 * printer is switched, the window is sized to the page and printed. It is unloaded at the end
 * whether or not a printer was found.
 */
#include "plan/gPrint.h"

#include "core/model/Programm.h"
#include "platform/print/Drucker.h"
#include "platform/print/Printer.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace plan {

Bildfenster::Bildfenster(const QString& name) : QWidget(nullptr, Qt::Window) {
  setObjectName(name);
  setWindowTitle(QStringLiteral("Form1"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->setMinimumSize(1, 1);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(Image1);
}

void Bildfenster::setBild(const QImage& bild) { Image1->setPixmap(QPixmap::fromImage(bild)); }

gPrint::gPrint() : Bildfenster(QStringLiteral("gPrint")) {}

bool gPrint::Drucken(const QImage& bild) {
  gPrint* fenster = Instanz();
  fenster->setBild(bild);
  fenster->show();
  bool gedruckt = false;
  {
    print::DruckerWechsel wechsel(core::P().sDruckerPlan);
    if (wechsel.ok()) {
      print::Printer drucker;
      // The orientation comes before the page size is read, so the window gets landscape measures:
      // 15840 twips across, for example, make 1056 pixels.
      drucker.setOrientation(print::vbPRORLandscape);
      // the window takes the page's size (twips to screen pixels)
      fenster->resize(static_cast<int>(std::lround(drucker.ScaleWidth() / 15.0)),
                      static_cast<int>(std::lround(drucker.ScaleHeight() / 15.0)));
      gedruckt = drucker.PrintForm(fenster);
    }
  }
  Entladen();
  return gedruckt;
}

}  // namespace plan
