// Symbol placing on a plan: the left press on a plan window places the symbol that its flag
// has armed, once per arming.
#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "platform/map/MapControl.h"

namespace plan {

void frmDocument::KameraSymbolSetzen() {
  auto& p = core::P();
  ZeichenModusBeenden(true);  // keeps the selection and leaves bKameraSetzen set
  core::PlanFenster* plan = AktuellerPlan();
  if (!plan) {
    p.bKameraSetzen = false;
    return;
  }
  map::MapControl* karte = plan->Map1;
  int32_t video = 0;
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != QStringLiteral("VIDEO")) continue;
    l.setVisible(true);
    l.setSelectable(true);
    l.setActive(true);
    e.setLayer(l);
    if (!video) video = l.hObject();
  }
  if (!video) {
    // a plan without the camera layer gets one: the camera never lands on a berth layer
    map::MapLayer l;
    l.setName(QStringLiteral("VIDEO"));
    l.setActive(true);
    video = karte->LayerEntries().Add(l);
  }
  map::Textteil symbol;
  symbol.position = QPointF(p.vKlickX.toDouble(), p.vKlickY.toDouble());
  symbol.text = QString(QChar(0x00B9));  // "¹", the camera of the symbol font
  symbol.schrift.name = QStringLiteral("webdings");
  symbol.schrift.groesse = 20;
  symbol.ausrichtungH = 1;
  symbol.ausrichtungV = 1;
  const int32_t handle = karte->Objects().Add(symbol);
  karte->Objects().Item(handle).sethLayer(video);
  p.bKameraSetzen = false;  // one camera per arming; saved with the next save of the plans
}

void frmDocument::ProvPunktSymbolSetzen() {
  auto& p = core::P();
  if (p.dienste.aufrufen(core::einstieg::ProvPunktSymbolSetzen, this)) {
  } else {
    p.bProvPunktSetzen = false;  // without the guest berth rental no point can be placed
  }
}

}  // namespace plan
