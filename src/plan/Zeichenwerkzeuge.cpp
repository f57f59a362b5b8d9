// The drawing-tool switch: drawing commands on every plan, the drawing flags the plan
// windows read, and the pressed state of the toolbar buttons.
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "platform/map/MapControl.h"
#include "core/model/Planregister.h"

#include <QAction>
#include <QToolBar>

#include <vector>

namespace plan {

namespace {

// A toolbar button by its key: pressed (true) or released.
void Knopf(const char* key, bool gedrueckt) {
  core::frmMain* haupt = core::P().frmHaupt;
  if (!haupt) return;
  if (QAction* a = haupt->Button(QString::fromUtf8(key))) a->setChecked(gedrueckt);
}

void AnAllePlaene(map::MapBefehl befehl) {
  for (const core::PlanEintrag& eintrag : core::Plaene())
    if (core::PlanFenster* f = eintrag.fenster) f->MapCommand(befehl);
}

// The four drawing tools: their right (-1: none needed), the map command every plan gets
// (kKeinBefehl: none), the flag the plan windows read, the toolbar button and the status text.
struct Zeichenwerkzeug {
  int werkzeug;
  int recht;
  map::MapBefehl befehl;
  bool core::ProgrammZustand::*flag;
  const char* knopf;
  const char* status;
};
constexpr map::MapBefehl kKeinBefehl{};
const Zeichenwerkzeug kZeichenwerkzeuge[] = {
    {1, 13, kKeinBefehl, &core::ProgrammZustand::bProvPunktSetzen, "ZylDraw", "Zeige Punkt für provisorischen Liegeplatz"},
    {2, 12, map::MapBefehl::FlaecheZeichnen, &core::ProgrammZustand::bLiegeplatzZeichnen, "RoomDraw", "Liegeplatz zeichnen"},
    {3, -1, map::MapBefehl::WegZeichnen, &core::ProgrammZustand::bWegZeichnen, "WegDraw", "Weg zeichnen"},
    {20, 11, map::MapBefehl::TextSetzenOderBearbeiten, &core::ProgrammZustand::bTextZeichnen, "TextDraw", "Text zeichnen"},
};

const Zeichenwerkzeug* ZeichenwerkzeugNr(int werkzeug) {
  for (const Zeichenwerkzeug& z : kZeichenwerkzeuge)
    if (z.werkzeug == werkzeug) return &z;
  return nullptr;
}

// A drawing tool goes on: the permission, then every other tool off, the map command on
// every plan, the flag, the buttons and the status text. False when the right is missing.
bool ZeichenwerkzeugEin(const Zeichenwerkzeug& z) {
  auto& p = core::P();
  if (z.recht >= 0 && !p.Berechtigung[static_cast<size_t>(z.recht)]) {
    core::KeineBerechtigung();
    return false;
  }
  ZeichenModusBeenden(true);
  if (z.befehl != kKeinBefehl) AnAllePlaene(z.befehl);
  p.*z.flag = true;
  for (const Zeichenwerkzeug& andere : kZeichenwerkzeuge) Knopf(andere.knopf, &andere == &z);
  core::StatusText(QString::fromUtf8(z.status));
  return true;
}

void Ebenenknoepfe(const char* gedrueckt) {
  for (const char* k : {"ZylActivate", "RoomActivate", "WegActivate", "TextActivate"})
    Knopf(k, gedrueckt && QString::fromUtf8(k) == QString::fromUtf8(gedrueckt));
}

}  // namespace

void WerkzeugSchalten(int werkzeug, bool ein) {
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;

  if (const Zeichenwerkzeug* z = ZeichenwerkzeugNr(werkzeug)) {
    if (ein) {
      if (!ZeichenwerkzeugEin(*z)) return;
      if (werkzeug == 2) {
        // objects added from now on are the new berth polygons
        for (const core::PlanEintrag& eintrag : core::Plaene())
          if (auto* d = dynamic_cast<frmDocument*>(eintrag.fenster)) d->ZeichnenBeginnt();
      }
      if (werkzeug == 20)
        if (core::PlanFenster* f = AktuellerPlan()) f->MapCommand(z->befehl);
    } else {
      // only the point tool clears its flag; the others end with their drawing
      if (werkzeug == 1) p.bProvPunktSetzen = false;
      Knopf(z->knopf, false);
      core::StatusText(QString());
    }
  } else {
    switch (werkzeug) {
      case 4: Ebenenknoepfe(ein ? "ZylActivate" : nullptr); break;
      case 5: Ebenenknoepfe("RoomActivate"); break;
      case 6: Ebenenknoepfe("WegActivate"); break;
      case 21: Ebenenknoepfe("TextActivate"); break;
      case 7: Knopf("Persons", ein); break;
      case 8: Knopf("Rooms", ein); break;
      case 9: Knopf("Zylinder", ein); break;
      case 10: Knopf("Keys", ein); break;
      case 11: Knopf("Schliessplan", ein); break;
      case 12: Knopf("AbfZylPers", ein); break;
      case 13: Knopf("AbfZylKey", ein); break;
      case 14: Knopf("History", ein); break;
      case 15: AnAllePlaene(map::MapBefehl::ZoomFenster); break;
      case 16: AnAllePlaene(map::MapBefehl::ZoomZurueck); break;
      case 17: AnAllePlaene(map::MapBefehl::ZoomAufAuswahl); break;
      case 18: AnAllePlaene(map::MapBefehl::AlleObjekte); break;
      case 99:
        for (const char* k : {"zoomWindow", "zoomBack", "ZylDraw", "RoomDraw", "WegDraw", "TextDraw", "Persons", "Rooms",
                              "Zylinder", "Keys", "Schliessplan", "AbfZylPers", "AbfZylKey", "History"})
          Knopf(k, false);
        core::StatusText(QString());
        return;  // the only tool after which the toolbar is not refreshed
      default: break;
    }
  }
  if (p.frmHaupt && p.frmHaupt->Toolbar1) p.frmHaupt->Toolbar1->update();
}

void ZeichenModusBeenden(bool auswahlBehalten) {
  auto& p = core::P();
  if (auswahlBehalten) {
    for (const core::PlanEintrag& eintrag : core::Plaene()) {
      core::PlanFenster* f = eintrag.fenster;
      if (!f) continue;
      // the handles of the selected objects, at most 100001 of them
      constexpr size_t kTabelle = 100001;
      std::vector<int32_t> handles;
      for (map::MapObject o : f->Map1->Objects()) {
        if (!o.IsSelected()) continue;
        if (handles.size() >= kTabelle) break;
        handles.push_back(o.hObject());
      }
      f->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
      if (handles.empty()) continue;
      map::Zeichnung::Buendel b(f->Map1->zeichnung());
      for (int32_t h : handles) f->Map1->Objects().Item(h).setIsSelected(true);
    }
  }
  p.bProvPunktSetzen = false;
  p.bWegZeichnen = false;
  p.bTextZeichnen = false;
  p.bLiegeplatzZeichnen = false;
  WerkzeugSchalten(99, false);
}

}  // namespace plan
