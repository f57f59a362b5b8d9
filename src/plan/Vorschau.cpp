/*
 * Turns the mouse events and side controls of a preview map into map commands, zoom steps and
 * scroll changes. The two connecting functions are independent of each other, and their
 * connections use the map as context object, so they end with it.
 */
#include "plan/Vorschau.h"

#include "platform/map/MapControl.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace plan {

void VorschauMaus::Ereignis(double x, double y, int nachricht) {
  switch (nachricht) {
    case map::maus::LinksUnten:
      karte_->MapCommand(map::MapBefehl::ZoomFenster);
      break;
    case map::maus::RechtsUnten:
      karte_->ZoomStep(false);
      break;
    case map::maus::MitteUnten:
      x0_ = x;
      y0_ = y;
      break;
    case map::maus::MitteOben:
      // The pan happens once, on release. Pressed at x = 10 and released at x = 14, a ScrollX of
      // 100 becomes 96.
      karte_->setScrollX(karte_->ScrollX() - (x - x0_));
      karte_->setScrollY(karte_->ScrollY() - (y - y0_));
      break;
    default:
      break;
  }
}

void VorschauMausAnschliessen(map::MapControl* karte) {
  // The lambda's copy of the shared pointer keeps the handler, and with it the last press
  // position, alive as long as the connection exists.
  auto maus = std::make_shared<VorschauMaus>(karte);
  QObject::connect(karte, &map::MapControl::MausEreignis, karte,
                   [maus](double x, double y, int nachricht, int) { maus->Ereignis(x, y, nachricht); });
}

void VorschauSteuerung(map::MapControl* karte, QCheckBox* scrollbalken, QPushButton* ganzeSeite, QPushButton* ein,
                       QPushButton* aus) {
  // The check box is required, unlike the buttons. Only a change of the tick reaches the map; its
  // state at connection time is not applied.
  QObject::connect(scrollbalken, &QCheckBox::toggled, karte, [karte](bool an) { karte->ScrollBars(an, true); });
  if (ganzeSeite)
    QObject::connect(ganzeSeite, &QPushButton::clicked, karte, [karte] { karte->MapCommand(map::MapBefehl::AlleObjekte); });
  if (ein) QObject::connect(ein, &QPushButton::clicked, karte, [karte] { karte->ZoomStep(true); });
  if (aus) QObject::connect(aus, &QPushButton::clicked, karte, [karte] { karte->ZoomStep(false); });
}

}  // namespace plan
