/*
 * Carries out edits on a Zeichnung, most of them on its selection. Each function reads the handles
 * it needs, works out the geometry through geo and then changes the drawing. Objects are changed
 * through objektZumAendern, followed by geaendert for the same handle. Where the selection is
 * rebuilt, this happens last, after its old content has been read.
 */
#include "platform/map/Bearbeitung.h"

#include "platform/map/Geometrie.h"

#include <cmath>

namespace map::bearbeitung {

int AufAktivenLayer(Zeichnung& z) {
  const int32_t ziel = z.zielLayer();
  return ziel == 0 ? 0 : z.auswahlAufLayer(ziel);
}

int AuswahlLoeschen(Zeichnung& z) {
  // A list of its own, because removing objects may change the selection it came from.
  const std::vector<int32_t> weg = z.auswahl();
  return z.objekteEntfernen(weg);
}

bool Flaechenoperation(Zeichnung& z, FlaechenOperation op, QString* meldung) {
  std::vector<int32_t> flaechen;
  // Selected objects that are not areas are passed over, so the first area need not be the first
  // object selected.
  for (int32_t h : z.auswahl())
    if (const Objekt* o = z.objekt(h); o && o->typ == ObjektTyp::Flaeche) flaechen.push_back(h);
  if (flaechen.size() < 2) {
    if (meldung) *meldung = QStringLiteral("Bitte markieren Sie mindestens zwei Flächen.");
    return false;
  }
  const int32_t erste = flaechen.front();
  QList<geo::Ringe> andere;
  for (size_t i = 1; i < flaechen.size(); ++i) andere << z.objekt(flaechen[i])->ringe;

  geo::Ringe ergebnis;
  switch (op) {
    case FlaechenOperation::Vereinigen: {
      QList<geo::Ringe> alle = andere;
      alle.prepend(z.objekt(erste)->ringe);
      ergebnis = geo::Vereinigung(alle);
      break;
    }
    case FlaechenOperation::Ausstanzen:
    case FlaechenOperation::Differenz:
      ergebnis = geo::Differenz(z.objekt(erste)->ringe, andere);
      break;
  }

  // Opened only after the result is computed, and alive until the return, so that the removals and
  // the new selection fall within it.
  Zeichnung::Buendel buendel(z);
  std::vector<int32_t> weg;
  // With areas 7, 9 and 12 selected, union and difference remove 9 and 12, a punch removes
  // neither. If nothing is left of 7, it joins the list below.
  if (op != FlaechenOperation::Ausstanzen) weg.assign(flaechen.begin() + 1, flaechen.end());
  if (ergebnis.isEmpty()) {
    weg.push_back(erste);
  } else {
    z.objektZumAendern(erste)->ringe = ergebnis;
    z.geaendert(erste);
  }
  z.objekteEntfernen(weg);
  z.auswahlLeeren();
  if (!ergebnis.isEmpty()) z.auswaehlen(erste, true);
  return true;
}

int PunkteReduzieren(Zeichnung& z, double toleranz) {
  int weg = 0;
  for (int32_t h : z.auswahl()) {
    Objekt* o = z.objektZumAendern(h);
    if (!o || (o->typ != ObjektTyp::Flaeche && o->typ != ObjektTyp::Linienzug)) continue;
    const bool geschlossen = o->typ == ObjektTyp::Flaeche;
    int vorher = 0, nachher = 0;
    for (QPolygonF& r : o->ringe) {
      vorher += static_cast<int>(r.size());
      r = geo::Reduzieren(r, toleranz, geschlossen);
      nachher += static_cast<int>(r.size());
    }
    // Reduzieren only drops points, so equal counts mean unchanged rings and nothing to report.
    if (nachher != vorher) {
      weg += vorher - nachher;
      z.geaendert(h);
    }
  }
  return weg;
}

int EntlangWegeAuswaehlen(Zeichnung& z, double toleranz) {
  std::vector<QPolygonF> wege;
  for (int32_t h : z.auswahl())
    if (const Objekt* o = z.objekt(h); o && o->typ == ObjektTyp::Linienzug && !o->ringe.isEmpty())
      wege.push_back(o->ringe.first());
  // Hits are only collected during the walk; the selection is changed once the walk is over.
  std::vector<int32_t> treffer;
  z.fuerJedesObjekt([&](const Objekt& o) {
    if (o.typ == ObjektTyp::Linienzug) return;
    const Layer* l = z.layerNachHandle(o.layer);
    if (!l || !l->sichtbar || !l->auswaehlbar) return;
    const QRectF huelle = Zeichnung::huelle(o).adjusted(-toleranz, -toleranz, toleranz, toleranz);
    for (const QPolygonF& w : wege) {
      // A cheap test before the exact ones. The path's box is widened because QRectF::intersects
      // finds no overlap with a box of no height or width, which a level or upright path has.
      if (!huelle.intersects(w.boundingRect().adjusted(-1e-9, -1e-9, 1e-9, 1e-9))) continue;
      bool beruehrt = false;
      if (o.typ == ObjektTyp::Flaeche) beruehrt = geo::WegBeruehrtFlaeche(w, o.ringe, toleranz);
      else if (o.typ == ObjektTyp::Text) beruehrt = geo::AbstandZuWeg(o.text.position, w) <= toleranz;
      else if (!o.ringe.isEmpty() && !o.ringe.first().isEmpty())
        beruehrt = geo::AbstandZuWeg(o.ringe.first().first(), w) <= toleranz;
      if (beruehrt) {
        treffer.push_back(o.handle);
        // One touching path is enough, and stopping here keeps an object from being listed twice.
        break;
      }
    }
  });
  Zeichnung::Buendel buendel(z);
  z.auswahlLeeren();
  for (int32_t h : treffer) z.auswaehlen(h, true);
  return static_cast<int>(treffer.size());
}

std::vector<int32_t> Kopieren(Zeichnung& z, const std::vector<int32_t>& handles) {
  std::vector<int32_t> neu;
  for (int32_t h : handles) {
    const Objekt* o = z.objekt(h);
    // An unknown handle is skipped, so the result can be shorter than `handles` and positions in
    // the two need not match.
    if (!o) continue;
    Objekt kopie = *o;
    kopie.handle = 0;
    kopie.primaryId.clear();
    kopie.herkunftLayer = 0;
    neu.push_back(z.objektHinzufuegen(std::move(kopie)));
  }
  return neu;
}

void Verschieben(Zeichnung& z, const std::vector<int32_t>& handles, const QPointF& versatz) {
  if (versatz.isNull()) return;
  for (int32_t h : handles) {
    Objekt* o = z.objektZumAendern(h);
    if (!o) continue;
    for (QPolygonF& r : o->ringe) r.translate(versatz);
    // The text position moves for objects of other types too, together with their rings.
    o->text.position += versatz;
    z.geaendert(h);
  }
}

}  // namespace map::bearbeitung
