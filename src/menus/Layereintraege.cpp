// The layer menu mnu6 of the layer browser layerblatt1: colours, fill, display order, name,
// new and deleted layers of the current plan's map. The entries read the browser's selected
// line (List1), its active-layer box (Combo1) and swatch (Picture1); they change the map
// only, the drawing file follows when the plans are saved.
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "menus/Eintraege.h"
#include "plan/Farbfeld.h"
#include "plan/PlanHelfer.h"
#include "plan/layerblatt1.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QListWidget>

namespace menus {

namespace {

using plan::layerblatt1;

// Null when no plan is current; each entry below tests this before it asks anything or changes the
// map.
map::MapControl* Karte() {
  core::PlanFenster* f = plan::AktuellerPlan();
  return f ? f->Map1 : nullptr;
}

void Neuzeichnen(map::MapControl* k) { k->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen)); }

QString GewaehlteZeile() {
  const QListWidgetItem* z = core::GewaehlterEintrag(layerblatt1::Instanz()->List1);
  return z ? z->text() : QString();
}
QString AktiverLayerName() { return layerblatt1::Instanz()->Combo1->currentText(); }

// Every layer entry is visited, its layer changed when its name is `name` and written back.
// `aendern` returns false to end the walk at once (the rest is not visited).
void Layerlauf(map::MapControl* k, const QString& name, const std::function<bool(map::MapLayer&)>& aendern) {
  for (map::MapObject e : k->LayerEntries()) {
    map::MapLayer l = e.layer();
    // A false from aendern returns before setLayer, so this layer is not written back either;
    // layers with another name are written back as they were read.
    if (l.Name() == name && !aendern(l)) return;
    e.setLayer(l);
  }
}

void ListeNeuFuellen(map::MapControl* k) { layerblatt1::Instanz()->ListeFuellen(plan::LayerNamen(k)); }

// True means refused, with the message already shown, so callers just return. auchNull adds the
// layer "0" to the four system names; only deleting asks for that, so "0" can be renamed but not
// deleted.
bool Geschuetzt(const QString& name, bool auchNull) {
  static const QStringList namen{QStringLiteral("RAUM"), QStringLiteral("TUER"), QStringLiteral("TEXT"),
                                 QStringLiteral("Hilfslinien")};
  if (!namen.contains(name) && !(auchNull && name == QStringLiteral("0"))) return false;
  ui::MsgBox(QStringLiteral("Zugriff verweigert -> Dravex Systemlayer!!!"));
  return true;
}

// Renaming, creating and deleting layers: the administrator only.
bool Zugelassen() {
  if (core::P().lBenutzerstufe == 0) return true;
  core::KeineBerechtigung();
  return false;
}

// Acts on the active layer named in Combo1, unlike ordering and deleting, which take the row
// selected in List1. The dialog opens with the colour of the matching swatch.
void Farbe(bool fuellung) {
  map::MapControl* k = Karte();
  if (!k) return;
  auto* lb = layerblatt1::Instanz();
  const auto farbe = ui::FarbeWaehlen(fuellung ? lb->Picture2->Farbe() : lb->Picture1->Farbe());
  if (!farbe) return;  // cancelled: nothing changes
  if (!fuellung) lb->Picture1->setFarbe(*farbe);
  Layerlauf(k, AktiverLayerName(), [&](map::MapLayer& l) {
    if (fuellung) {
      // The entry layfuell may have turned the fill off; without this the chosen fill colour would
      // not show.
      l.setNoFill(false);
      l.setFillColor(*farbe);
    } else {
      // The style is read and set back whole, so that only its colour changes.
      map::LinienStil s = l.LineStyle();
      s.farbe = *farbe;
      l.setLineStyle(s);
    }
    return true;
  });
  Neuzeichnen(k);
}

enum class Reihenfolge { Hinten, Vorne, EinsHinten, EinsVorne };

// Moves the layer selected in List1. With 7 layer entries, Vorne gives it order 7 and Hinten order
// 1; from order 3, EinsVorne gives 4 and EinsHinten 2. The orders of the other layers stay as they
// are, so two layers can share a number.
void Anzeigereihenfolge(Reihenfolge r) {
  map::MapControl* k = Karte();
  if (!k) return;
  int n = 0;
  for (map::MapObject e : k->LayerEntries())
    if (e.Type() == map::ObjektTyp::LayerEintrag) ++n;
  bool abgebrochen = false;
  Layerlauf(k, GewaehlteZeile(), [&](map::MapLayer& l) {
    switch (r) {
      case Reihenfolge::Hinten: l.setDisplayOrder(1); break;
      case Reihenfolge::Vorne: l.setDisplayOrder(static_cast<int16_t>(n)); break;
      case Reihenfolge::EinsHinten:
        // 0 is the lowest order this step reaches: 1 still becomes 0, but at 0 the walk ends, and
        // neither the redraw nor the steps after it run.
        if (l.DisplayOrder() == 0) {
          abgebrochen = true;
          return false;
        }
        l.setDisplayOrder(l.DisplayOrder() - 1);
        break;
      case Reihenfolge::EinsVorne: l.setDisplayOrder(l.DisplayOrder() + 1); break;
    }
    return true;
  });
  if (abgebrochen) return;
  Neuzeichnen(k);
  // Switches every layer visible, including those that were hidden before; the redraw at the end
  // is needed to show this, as the first one came earlier.
  for (map::MapObject e : k->LayerEntries()) {
    map::MapLayer l = e.layer();
    l.setVisible(true);
    e.setLayer(l);
  }
  ListeNeuFuellen(k);
  Neuzeichnen(k);
}

void Umbenennen() {
  map::MapControl* k = Karte();
  if (!k || !Zugelassen()) return;
  const QString alt = AktiverLayerName();
  if (Geschuetzt(alt, false)) return;
  const QString neu = ui::InputBox(QStringLiteral("Neue Layerbezeichnung eingeben:"), QStringLiteral("Bezeichnung"));
  // The new name is checked like the old one, so no layer can be given one of the four system
  // names here. An empty answer ends the renaming.
  if (neu.isEmpty() || Geschuetzt(neu, false)) return;
  Layerlauf(k, alt, [&](map::MapLayer& l) {
    l.setName(neu);
    return true;
  });
  Neuzeichnen(k);
  ListeNeuFuellen(k);
  auto* lb = layerblatt1::Instanz();
  // The colour and fill entries find their layer by the text in Combo1, so box and swatch are set
  // again from the active layer, which may just have been renamed.
  for (map::MapObject e : k->LayerEntries()) {
    const map::MapLayer l = e.layer();
    if (!l.Active()) continue;
    lb->Picture1->setFarbe(l.LineStyle().farbe);
    lb->Combo1->setCurrentText(l.Name());
  }
}

void NeuerLayer() {
  map::MapControl* k = Karte();
  if (!k || !Zugelassen()) return;
  const QString name = ui::InputBox(QStringLiteral("Layerbezeichnung eingeben:"), QStringLiteral("Neuen Layer Anlegen"));
  if (name.isEmpty() || Geschuetzt(name, false)) return;
  map::MapLayer l;
  l.setDisplayOrder(1);
  l.setName(name);
  l.setActive(true);
  k->LayerEntries().Add(l);
  ListeNeuFuellen(k);
}

void LayerLoeschen() {
  map::MapControl* k = Karte();
  if (!k || !Zugelassen()) return;
  const QString name = GewaehlteZeile();
  if (Geschuetzt(name, true)) return;
  if (ui::MsgBox(QStringLiteral("Wollen Sie den Layer ") + name + QStringLiteral(" wirklich Löschen?"),
                 ui::vbYesNo + ui::vbQuestion, QStringLiteral("ACHTUNG")) != ui::vbYes)
    return;
  if (name.isEmpty()) return;
  k->LayerEntries().Remove(name);
  ListeNeuFuellen(k);
}

}  // namespace

void LayerEintraege(Aktionen& a) {
  // Adds the container prefix, so "layfarb" is stored as "mousemenu2.layfarb". The needed entry
  // stays empty, so none of these lines is greyed for a dialog that is not registered.
  auto setze = [&a](const char* name, std::function<void()> f) {
    a.insert(QStringLiteral("mousemenu2.") + QString::fromUtf8(name), Aktion{std::move(f), {}});
  };
  setze("layfarb", [] { Farbe(false); });
  setze("layfuellfarbe", [] { Farbe(true); });
  setze("layfuell", [] {
    map::MapControl* k = Karte();
    if (!k) return;
    Layerlauf(k, AktiverLayerName(), [](map::MapLayer& l) {
      l.setNoFill(true);
      return true;
    });
    Neuzeichnen(k);
  });
  setze("inhint", [] { Anzeigereihenfolge(Reihenfolge::Hinten); });
  setze("indhvor", [] { Anzeigereihenfolge(Reihenfolge::Vorne); });
  setze("einshin", [] { Anzeigereihenfolge(Reihenfolge::EinsHinten); });
  setze("einsvo", [] { Anzeigereihenfolge(Reihenfolge::EinsVorne); });
  setze("umbenenn", Umbenennen);
  setze("neulayer", NeuerLayer);
  setze("Laylosch", LayerLoeschen);
}

}  // namespace menus
