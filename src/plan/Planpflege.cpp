// Maintenance of the plan drawings: saving, removing paths and texts, detaching cylinders
// from door symbols, symbol sizes.
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "platform/db/Database.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "core/model/Planregister.h"
#include "db/Spalten.h"

#include <vector>

namespace plan {

namespace {

// Column 2 of Zylinder: the number of the cylinder's door symbol on the plan.
constexpr int kZylinderTNummer = 2;

}  // namespace

// Each plan's map writes only a drawing changed here, never over a file that did not load
// or that another workstation wrote meanwhile (MapControl::MapSave).
void PlaeneSpeichern(bool alle) {
  auto& p = core::P();
  db::Recordset& rs = p.rsBereich;
  if (!rs.isOpen()) return;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    const int32_t id = static_cast<int32_t>(rs(spalten::marina::Bereich::ID).toLongLong());
    const db::Value datei = rs(spalten::marina::Bereich::PlanDatei);
    // a plan without a drawing file has nothing to save to
    if (datei.isNull() || datei.toString().trimmed().isEmpty()) continue;
    const QString pfad = vb::DateiFinden(p.sZeichnungsverzeichnis, datei.toString());
    if (alle) {
      // at the program's end a drawing that cannot be written is offered under another name
      for (const core::PlanEintrag& eintrag : core::Plaene())
        if (eintrag.id == id && eintrag.fenster)
          eintrag.fenster->Map1->MapSave(pfad, eintrag.fenster->windowTitle(), p.bBeenden);
    } else if (const core::PlanEintrag akt = core::AktuellerPlanEintrag(); akt.id == id && akt.fenster) {
      akt.fenster->Map1->MapSave(pfad, akt.fenster->windowTitle());
    }
  }
}

void HilfslinienLoeschen(bool alle) {
  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    core::PlanFenster* f = eintrag.fenster;
    if (!f) continue;
    const int32_t wege = LayerHandle(f->Map1, QStringLiteral("Hilfslinien"));
    if (wege == 0) continue;
    map::MapObjects objekte = f->Map1->Objects();
    for (map::MapObject o : objekte)
      if (o.hLayer() == wege && (alle || o.IsSelected())) objekte.Remove(o.hObject());
  }
}

int ProvPunktEntfernen(const QString& nummer) {
  int entfernt = 0;
  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    core::PlanFenster* f = eintrag.fenster;
    if (!f) continue;
    const int32_t layer = LayerHandle(f->Map1, QStringLiteral("Liegeplatz_PR"));
    if (layer == 0) continue;
    map::MapObjects objekte = f->Map1->Objects();
    QList<int32_t> weg;
    for (const map::MapObject& o : objekte)
      if (o.hLayer() == layer && !o.PrimaryID().trimmed().isEmpty() && vb::Val(o.PrimaryID()) == vb::Val(nummer))
        weg << o.hObject();
    for (int32_t h : weg) objekte.Remove(h);
    entfernt += static_cast<int>(weg.size());
  }
  // the drawings save only what changed
  if (entfernt > 0) PlaeneSpeichern(true);
  return entfernt;
}

void TexteLoeschen() {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  map::MapObjects objekte = f->Map1->Objects();
  for (const map::MapObject& o : AusgewaehlteAufLayer(f->Map1, QStringLiteral("TEXT"), false, core::P().hAktLayer))
    objekte.Remove(o.hObject());
  PlaeneSpeichern(false);
}

QString ZylinderVomPlanLoesen(const core::Gezeigt& gezeigt, bool* ok) {
  auto& p = core::P();
  db::Recordset& rs = p.rsZylinder;
  return JeAusgewaehltemObjekt(
      QStringLiteral("TUER"), p.hAktLayer,
      [&rs](const QString& id) {
        rs.setIndex(QStringLiteral("TNummer"));
        rs.Seek(QStringLiteral("="), {db::Value(vb::Val(id))});
        if (rs.NoMatch()) return;
        // the cylinder stays in the table, no longer placed on a plan
        rs.Edit();
        rs.setValue(kZylinderTNummer, db::Value());
        rs.Update();
      },
      QStringLiteral("Die Zylinder konnten nicht vom Plan gelöst werden."), ok,
      [&](const QStringList& ids) {
        // the symbols the press takes, their cylinders as the selection showed them
        return AuswahlPruefen(p.dbMarina, gezeigt, ids, QStringLiteral("gelöst"),
                              QStringLiteral("Die Türsymbole bleiben auf dem Plan."), Tuerauswahl());
      });
}

void ProvPunktGroesseSetzen(int16_t groesse) {
  auto& p = core::P();
  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    core::PlanFenster* f = eintrag.fenster;
    if (!f) continue;
    p.hAktLayer = LayerHandle(f->Map1, QStringLiteral("Liegeplatz_PR"));
    if (p.hAktLayer == 0) continue;
    for (map::MapObject o : f->Map1->Objects()) {
      if (o.hLayer() != p.hAktLayer || o.Type() != map::ObjektTyp::Text) continue;
      map::Textteil t = o.TextPart();
      t.schrift.groesse = groesse;
      o.setTextPart(t);
    }
  }
}

int16_t SymbolGroesseLesen() { return 12; }

}  // namespace plan
