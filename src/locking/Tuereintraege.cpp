/*
 * Binds the door-symbol and cylinder-query menu entries to their actions.
 * TuerEintraegeRegistrieren puts one handler per entry point into the program's dienste; the
 * handlers that need the current plan look it up when they run, so none keeps a pointer to a plan.
 * Deleting changes the database first and the drawing second, while selecting along the paths
 * works across every plan that has a map.
 */
#include "locking/Tuereintraege.h"

#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "locking/DlgAbfZylKey.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"

#include <memory>
#include <vector>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

void AbfrageZylKeyAusPlan() {
  if (!core::P().Berechtigung[7]) return core::KeineBerechtigung();
  DlgAbfZylKey::Vorholen();
}

}  // namespace

void TuerSymboleLoeschen() {
  if (ui::MsgBox(T("Wollen Sie diesen Zylinder wirklich löschen?"), ui::vbYesNo + ui::vbQuestion, T("Sicherheitsabfrage")) !=
      ui::vbYes)
    return;
  core::PlanFenster* f = plan::AktuellerPlan();
  if (!f) return;
  // the cylinders as the selection showed them; changed elsewhere since, nothing is detached
  core::WieGezeigt(
      [f] {
        bool ok = true;
        plan::ZylinderVomPlanLoesen(plan::AusgewaehlteZylinder(f), &ok);
        // the symbols leave the drawing only when their cylinders no longer point at them
        if (!ok) return;
        // Comes after the detaching because AusgewaehlteZylinder reads the same selection that
        // this command removes; the plans are saved last, without the symbols.
        f->MapCommand(map::MapBefehl::AuswahlLoeschen);
        plan::PlaeneSpeichern(false);
      },
      plan::AuswahlNeuZeigen);
}

void ZylinderAmWegSelektieren() {
  auto& p = core::P();
  std::vector<map::Zeichnung*> zeichnungen;
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = plan::Plan(i); f && f->Map1) zeichnungen.push_back(&f->Map1->zeichnung());
  {
    // the plans report the selection once, when only the doors are left in it
    std::vector<std::unique_ptr<map::Zeichnung::Buendel>> buendel;
    for (map::Zeichnung* z : zeichnungen) buendel.push_back(std::make_unique<map::Zeichnung::Buendel>(*z));
    plan::LayerModusSetzen(4);
    for (map::Zeichnung* z : zeichnungen) {
      // Looked up per drawing, since the handle belongs to that drawing's layer. A drawing without
      // the layer ends with nothing selected, because the test below then takes in every selected
      // object.
      const map::Layer* tuer = z->layerNachName(T("TUER"));
      // The handles are gathered first and deselected after the walk, so the selection does not
      // change while fuerJedesObjekt is still going through the objects.
      std::vector<int32_t> andere;
      z->fuerJedesObjekt([&](const map::Objekt& o) {
        if (o.ausgewaehlt && (!tuer || o.layer != tuer->handle)) andere.push_back(o.handle);
      });
      for (int32_t h : andere) z->auswaehlen(h, false);
    }
  }
  // Runs after the block has closed: the Buendel objects are gone by then, so the reports belong
  // to the finished selection and not to this change of mode.
  plan::LayerModusSetzen(5);
}

void TuerEintraegeRegistrieren() {
  namespace e = core::einstieg;
  auto& d = core::P().dienste;
  d.registrieren(e::DlgAbfZylKey, [] { DlgAbfZylKey::Vorholen(); });
  d.registrieren(e::DlgAbfZylKey_Entladen, [] { DlgAbfZylKey::Entladen(); });
  d.registrieren(e::mousemenu_mnuAbfZylKey3, [] { AbfrageZylKeyAusPlan(); });
  d.registrieren(e::mousemenu_mnuAbfZylKey5, [] { AbfrageZylKeyAusPlan(); });
  d.registrieren(e::mousemenu_mnuMove3, [] {
    if (core::PlanFenster* f = plan::AktuellerPlan()) f->MapCommand(map::MapBefehl::Verschieben);
  });
  d.registrieren(e::mousemenu_mnuDelete3, [] { TuerSymboleLoeschen(); });
  d.registrieren(e::mousemenu_mnuAbfWegZyl1, [] { ZylinderAmWegSelektieren(); });
  d.registrieren(e::mousemenu_wegzylselect, [] { ZylinderAmWegSelektieren(); });
}

}  // namespace locking
