// The small helpers of the plan procedures and the layer edit modes.
#include "plan/PlanHelfer.h"

#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "core/model/Planregister.h"

#include <QApplication>
#include <QWidget>

namespace plan {

// --- helpers -------------------------------------------------------------------------------

core::PlanFenster* Plan(int i) { return core::PlanAn(i).fenster; }

core::PlanFenster* AktuellerPlan() { return Plan(core::P().iAktPlan); }

// Compares names exactly, case included, and stops at the first match. A null map and a missing
// layer both give 0, which is why callers test for 0 before comparing the handle with an object's
// hLayer().
int32_t LayerHandle(map::MapControl* karte, const QString& name) {
  if (!karte) return 0;
  for (map::MapObject e : karte->LayerEntries())
    if (e.layer().Name() == name) return e.layer().hObject();
  return 0;
}

// Unnamed layers are skipped; a null map gives an empty list.
QStringList LayerNamen(map::MapControl* karte) {
  QStringList namen;
  if (!karte) return namen;
  for (map::MapObject e : karte->LayerEntries()) {
    const QString n = e.layer().Name();
    if (!n.isEmpty()) namen << n;
  }
  return namen;
}

void FensterEntladen(const QString& name) {
  auto& d = core::P().dienste;
  // A registered service ends the function here, so the search by object name below is only the
  // fallback. For "DlgHistory" the service asked for is "DlgHistory.Entladen".
  if (d.aufrufen(name + QStringLiteral(".Entladen"))) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) w->close();
}

std::vector<map::MapObject> AusgewaehlteAufLayer(map::MapControl* karte, const QString& layer, bool mitId,
                                                 int32_t& layerHandle) {
  std::vector<map::MapObject> liste;
  layerHandle = LayerHandle(karte, layer);
  // Without this return, the loop would compare objects against handle 0, which stands for no
  // layer.
  if (layerHandle == 0) return liste;
  for (map::MapObject o : karte->Objects())
    if (o.hLayer() == layerHandle && o.IsSelected() && (!mitId || !o.PrimaryID().isEmpty())) liste.push_back(o);
  return liste;
}

QString JeAusgewaehltemObjekt(const QString& layer, int32_t& layerHandle,
                              const std::function<void(const QString& primaryId)>& je, const QString& fehler,
                              bool* ok, const std::function<QString(const QStringList&)>& pruefen) {
  auto& p = core::P();
  // Success is the default: with no current plan the function returns the empty text with ok true
  // and leaves layerHandle untouched.
  if (ok) *ok = true;
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return QString();
  QString letzte;
  QString abgelehnt;
  try {
    // Opened before the selection is read, so pruefen and every call of je run in the same
    // transaction. Leaving the try block without commit, by refusal or by exception, rolls
    // everything back.
    db::Transaktion t(p.dbMarina);
    // The objects are gathered completely before je runs, so the set that pruefen judged is
    // exactly the set that is handled.
    const std::vector<map::MapObject> objekte = AusgewaehlteAufLayer(f->Map1, layer, true, layerHandle);
    if (pruefen) {
      QStringList ids;
      for (const map::MapObject& o : objekte) ids << o.PrimaryID();
      abgelehnt = pruefen(ids);
    }
    if (abgelehnt.isEmpty()) {
      for (const map::MapObject& o : objekte) {
        // The shared vPrimaryID is set before je, which may read it there. It keeps the last
        // object's number after the loop.
        p.vPrimaryID = o.PrimaryID();
        je(o.PrimaryID());
        letzte = o.PrimaryID();
      }
      t.commit();
    }
  } catch (const db::Fehler& e) {
    if (ok) *ok = false;
    core::FehlerMelden(fehler + QStringLiteral("\n") + e.meldung());
    return QString();
  }
  // The refusal is thrown only here, outside the try block, so the handler above cannot report it
  // as a database error and the transaction has already ended.
  if (!abgelehnt.isEmpty()) {
    if (ok) *ok = false;
    throw db::Konflikt(abgelehnt);  // the transaction has rolled back
  }
  return letzte;
}

// --- layer edit modes ----------------------------------------------------------------------

namespace {

// One flag of a system layer in a mode: -1 left as it is, 0 cleared, 1 set.
struct Flags {
  int aktiv, sichtbar, waehlbar;
};
// Marks a layer the mode does not touch at all; FlagsAnwenden then does not write the layer back.
constexpr Flags kLassen{-1, -1, -1};

// The position in this array is the column index into kModus, so both must be reordered or
// extended together, along with the bound 5 in FlagsAnwenden.
const char* const kSystemLayer[5] = {"Liegeplatz_PR", "Liegeplatz", "TUER", "Hilfslinien", "TEXT"};

// Per mode 1 to 6, the flags of the system layers in the order of kSystemLayer.
constexpr Flags kModus[6][5] = {
    // 1 provisional berths
    {{1, 1, 1}, {0, 1, 0}, kLassen, {0, -1, 0}, {0, -1, 0}},
    // 2 berths
    {kLassen, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}},
    // 3 paths
    {kLassen, {0, 1, 0}, {0, 1, 0}, {1, 1, 1}, {0, -1, 0}},
    // 4 path selection
    {kLassen, {0, 1, 1}, kLassen, {1, 1, 1}, {0, -1, 0}},
    // 5 berths after path selection
    {kLassen, {1, 1, 1}, kLassen, {0, 1, 0}, {0, -1, 0}},
    // 6 texts
    {kLassen, {0, 1, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 1}},
};

// The setter is passed as a member pointer so that one rule serves all three flags: -1 calls
// nothing, 0 passes false, 1 passes true.
void setzen(int wert, void (map::MapLayer::*setter)(bool), map::MapLayer& l) {
  if (wert >= 0) (l.*setter)(wert == 1);
}

// Needs modus in 1 to 6, since modus - 1 indexes kModus unchecked; LayerModusSetzen returns early
// for other values. Example: modus 3 and the layer "Liegeplatz" (k = 1) read kModus[2][1] = {0, 1,
// 0}, so berths stay visible but are neither active nor selectable.
void FlagsAnwenden(map::MapControl* karte, int modus) {
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    const QString name = l.Name();
    if (name.isEmpty()) continue;
    for (int k = 0; k < 5; ++k) {
      if (name != QString::fromUtf8(kSystemLayer[k])) continue;
      const Flags& f = kModus[modus - 1][k];
      if (f.aktiv < 0 && f.sichtbar < 0 && f.waehlbar < 0) break;
      setzen(f.aktiv, &map::MapLayer::setActive, l);
      setzen(f.sichtbar, &map::MapLayer::setVisible, l);
      setzen(f.waehlbar, &map::MapLayer::setSelectable, l);
      e.setLayer(l);
      break;
    }
  }
}

// The list windows each mode closes, in this order.
QStringList ZuSchliessen(int modus) {
  auto& p = core::P();
  struct Liste {
    const char* name;
    bool offen;
  };
  // The open flags are copied here, and only names are returned, so the caller can unload windows
  // that clear their flags without disturbing the choice.
  const Liste zyl{"DlgZylAnz", p.bZylAnzOffen}, raum{"DlgRaumAnz", p.bRaumAnzOffen}, keys{"DlgAllKey", p.bAllKeyOffen},
      tuerPers{"DlgAbfTürPers", p.bAbfTuerPersOffen}, zylKey{"DlgAbfZylKey", p.bAbfZylKeyOffen},
      history{"DlgHistory", p.bHistoryOffen}, pers{"DlgPersAnz", p.bPersAnzOffen};
  std::vector<Liste> listen;
  switch (modus) {
    case 1: listen = {raum}; break;
    case 2:
    case 3: listen = {zyl, keys, tuerPers, zylKey, history, pers}; break;
    case 6: listen = {zyl, raum, keys, tuerPers, zylKey, history, pers}; break;
    // Modes 4 and 5 land here and close no window.
    default: break;
  }
  QStringList namen;
  for (const Liste& l : listen)
    if (l.offen) namen << QString::fromUtf8(l.name);
  return namen;
}

}  // namespace

bool LayerModusSetzen(int modus) {
  auto& p = core::P();
  // The record count is checked first because an empty table has no first row to move to.
  if (p.rsBereich.isOpen() && p.rsBereich.RecordCount() > 0) p.rsBereich.MoveFirst();

  switch (modus) {
    case 1:
    case 5: WerkzeugSchalten(4, true); break;
    case 2: WerkzeugSchalten(5, true); break;
    case 3: WerkzeugSchalten(6, true); break;
    case 6: WerkzeugSchalten(21, true); break;
    case 4: break;
    default:
      // An unknown mode leaves before any plan is touched, which also keeps the table index in
      // FlagsAnwenden within range.
      WerkzeugSchalten(4, false);
      return false;
  }

  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    core::PlanFenster* f = eintrag.fenster;
    if (!f) continue;
    // Modes 4 and 5 are left out because they work with a selection: mode 5 follows the path
    // selection of mode 4, and clearing here would lose what that selected.
    if (modus != 4 && modus != 5) f->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
    FlagsAnwenden(f->Map1, modus);
    if (modus == 4) {
      // every path of the plan is selected, then what the paths touch
      const int32_t wege = LayerHandle(f->Map1, QStringLiteral("Hilfslinien"));
      if (wege != 0) {
        // The bundle ends with this block, so the path selection is reported once and is complete
        // before the map command below starts from it.
        map::Zeichnung::Buendel b(f->Map1->zeichnung());
        for (map::MapObject o : f->Map1->Objects())
          if (o.hLayer() == wege) o.setIsSelected(true);
      }
      f->MapCommand(map::MapBefehl::EntlangWegenAuswaehlen);
    }
  }

  // each list window clears its own open flag when it unloads
  for (const QString& name : ZuSchliessen(modus)) FensterEntladen(name);
  return true;
}

namespace {

// Showing sets only the visible flag; active and selectable stay off until an edit mode sets them.
// Hiding clears all three. The switch to mode 1 does not bring the layer back, because kModus
// holds -1 for the visible flag of "Hilfslinien" and "TEXT" in that mode.
void SichtbarSetzen(const QString& layerName, bool zeigen) {
  bool warAktiv = false;
  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    core::PlanFenster* f = eintrag.fenster;
    if (!f) continue;
    for (map::MapObject e : f->Map1->LayerEntries()) {
      map::MapLayer l = e.layer();
      if (l.Name() != layerName) continue;
      if (zeigen) {
        l.setVisible(true);
      } else {
        // Must be read before setActive(false), which would otherwise make it false every time.
        warAktiv = l.Active();  // the last plan walked decides
        l.setActive(false);
        l.setVisible(false);
        l.setSelectable(false);
      }
      e.setLayer(l);
    }
  }
  // nobody is left editing a hidden layer
  if (!zeigen && warAktiv) LayerModusSetzen(1);
}

bool IstSichtbar(const QString& layerName) {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return false;
  bool sichtbar = false;
  // There is no early exit, so with several layers of the same name the last one counts, whereas
  // LayerHandle takes the first.
  for (map::MapObject e : f->Map1->LayerEntries()) {
    const map::MapLayer l = e.layer();
    if (l.Name() == layerName) sichtbar = l.Visible();
  }
  return sichtbar;
}

}  // namespace

void TextSichtbarSetzen(bool zeigen) { SichtbarSetzen(QStringLiteral("TEXT"), zeigen); }
void HilfslinienSichtbarSetzen(bool zeigen) { SichtbarSetzen(QStringLiteral("Hilfslinien"), zeigen); }
bool IstTextSichtbar() { return IstSichtbar(QStringLiteral("TEXT")); }
bool IstHilfslinienSichtbar() { return IstSichtbar(QStringLiteral("Hilfslinien")); }

// The results are not edit mode numbers throughout: 2, 3 and 6 coincide with the modes for berths,
// paths and texts, but 1 means "TUER". An active "Liegeplatz_PR" has no number of its own and
// leaves the result as it was, so 0 does not prove that no layer is active.
int AktiverLayerTyp() {
  if (core::P().iPlanAnzahl == 0) return 0;
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return 0;
  int typ = 0;
  for (map::MapObject e : f->Map1->LayerEntries()) {
    const map::MapLayer l = e.layer();
    if (l.Name().isEmpty() || !l.Active()) continue;
    if (l.Name() == QStringLiteral("TUER")) typ = 1;
    else if (l.Name() == QStringLiteral("Liegeplatz")) typ = 2;
    else if (l.Name() == QStringLiteral("Hilfslinien")) typ = 3;
    else if (l.Name() == QStringLiteral("TEXT")) typ = 6;
  }
  return typ;
}

}  // namespace plan
