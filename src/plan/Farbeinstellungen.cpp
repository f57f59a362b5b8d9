/*
 * Carries colours and line widths between the named layers of a plan and a Planfarben value, in
 * both directions. Reading turns the "no fill" mark -1 into a switch plus a colour that can be
 * shown; writing turns the switch back into the layer's fill setting. Layers are matched by exact
 * name, and others keep their look.
 */
#include "plan/Farbeinstellungen.h"

#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

namespace plan {

namespace {

// Leaves f.fuellen alone; PlanfarbenLesen derives it from the fill colour after its loop.
void FlaecheLesen(const map::MapLayer& l, Flaechenlayer& f) {
  f.kontur = l.LineStyle().farbe;
  f.fuellung = l.FillColor();
  f.breite = l.LineStyle().breite;
}

void FlaecheAnwenden(map::MapLayer& l, const Flaechenlayer& f) {
  map::LinienStil s = l.LineStyle();
  s.farbe = f.kontur;
  s.breite = f.breite;
  l.setLineStyle(s);
  if (f.fuellen) {
    l.setFillColor(f.fuellung);
    l.setNoFill(false);
  } else {
    l.setNoFill(true);  // the colour stays for the next time the fill is switched on
  }
}

}  // namespace

Planfarben PlanfarbenLesen(map::MapControl& karte, Planfarben w) {
  for (map::MapObject e : karte.LayerEntries()) {
    const map::MapLayer l = e.layer();
    const QString name = l.Name();
    if (name.isEmpty()) continue;
    if (name == u"TUER") {
      w.tuer = l.LineStyle().farbe;
      w.symbolGroesse = l.LineStyle().breite;
    } else if (name == u"Liegeplatz") {
      FlaecheLesen(l, w.liegeplatz);
    } else if (name == u"Liegeplatz_PR") {
      w.provisorisch = l.LineStyle().farbe;
    } else if (name == u"Liegeplatz_FREI") {
      FlaecheLesen(l, w.frei);
    } else if (name == u"Liegeplatz_BELEGT") {
      FlaecheLesen(l, w.belegt);
    } else if (name == u"Hilfslinien") {
      w.hilfslinien = l.LineStyle().farbe;
    }
  }
  // Runs after the loop, so it also covers a -1 that came in with the starting values.
  if (w.provisorisch == -1) w.provisorisch = vb::kButtonFace;
  const map::Hervorhebung h = karte.Selection().HighlightStyle();
  // 0x1000000 is cut to 0xFFFFFF, while a system colour, negative as a signed number, passes the
  // comparison unchanged.
  w.markierung = h.farbe > 0xFFFFFF ? 0xFFFFFF : h.farbe;  // signed: system colours stay
  w.markierungsBreite = h.breite;
  for (Flaechenlayer* f : {&w.liegeplatz, &w.frei, &w.belegt}) {
    // The switch must be taken before the next line replaces -1, or every fill would count as
    // switched on.
    f->fuellen = f->fuellung != -1;
    if (f->fuellung == -1) f->fuellung = vb::kButtonFace;
  }
  return w;
}

void PlanfarbenAnwenden(map::MapControl& karte, const Planfarben& w) {
  for (map::MapObject e : karte.LayerEntries()) {
    map::MapLayer l = e.layer();
    const QString name = l.Name();
    if (name.isEmpty()) continue;
    map::LinienStil s = l.LineStyle();
    if (name == u"TUER" || name == u"Liegeplatz_PR") {
      s.farbe = name == u"TUER" ? w.tuer : w.provisorisch;
      // Both symbol layers get the same width, although reading takes it from "TUER" alone.
      s.breite = w.symbolGroesse;
      l.setLineStyle(s);
    } else if (name == u"Liegeplatz") {
      FlaecheAnwenden(l, w.liegeplatz);
    } else if (name == u"Liegeplatz_FREI") {
      FlaecheAnwenden(l, w.frei);
    } else if (name == u"Liegeplatz_BELEGT") {
      FlaecheAnwenden(l, w.belegt);
    } else if (name == u"Hilfslinien") {
      s.farbe = w.hilfslinien;
      l.setLineStyle(s);
    }
    e.setLayer(l);
  }
  // Only colour and width come from the settings; the rest of the style is fixed here for every
  // plan.
  map::Hervorhebung h;
  h.farbe = w.markierung;
  h.breite = w.markierungsBreite;
  h.gefuellt = false;
  h.linienart = 1;
  h.eckpunkte = true;
  h.vordergrund = true;
  karte.Selection().setHighlightStyle(h);
}

}  // namespace plan
