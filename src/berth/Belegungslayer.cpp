/*
 * Walks over the open plans twice, first for the occupied layer, then for the plain one, and
 * switches each object's layer to selectable and active.
 */
#include "berth/Belegungslayer.h"

#include "core/PlanFenster.h"
#include "core/model/Planregister.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"

namespace berth {

void BelegungslayerAuffrischen() {
  for (const QString& layer : {QStringLiteral("Liegeplatz_BELEGT"), QStringLiteral("Liegeplatz")}) {
    for (const core::PlanEintrag& eintrag : core::Plaene()) {
      core::PlanFenster* f = eintrag.fenster;
      if (!f || !f->Map1) continue;
      for (map::MapObject o : f->Map1->Objects()) {
        map::MapLayer l = o.layer();
        if (l.Name() != layer) continue;
        l.setSelectable(true);
        l.setActive(true);
        // The changed layer is assigned back to its object; objects on other layers were skipped
        // above.
        o.setLayer(l);
      }
      if (layer == u"Liegeplatz_BELEGT") {
        f->MapCommand(map::MapBefehl::AufAktivenLayer);
        f->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
      }
    }
  }
}

}  // namespace berth
