#include "berth/Belegungslayer.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"

namespace berth {

void BelegungslayerAuffrischen() {
  auto& p = core::P();
  for (const QString& layer : {QStringLiteral("Liegeplatz_BELEGT"), QStringLiteral("Liegeplatz")}) {
    for (int i = 0; i < p.iPlanAnzahl; ++i) {
      core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
      if (!f || !f->Map1) continue;
      for (map::MapObject o : f->Map1->Objects()) {
        map::MapLayer l = o.layer();
        if (l.Name() != layer) continue;
        l.setSelectable(true);
        l.setActive(true);
        o.setLayer(l);
      }
      if (layer == u"Liegeplatz_BELEGT") {
        f->MapCommand(static_cast<int>(map::MapBefehl::AufAktivenLayer));
        f->MapCommand(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
      }
    }
  }
}

}  // namespace berth
