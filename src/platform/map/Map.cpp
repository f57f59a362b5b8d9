/*
 * Gives access to a Zeichnung through small objects that hold a pointer to it and a handle.
 * MapObject looks its handle up at each call, first among the objects and then, where layers
 * matter, among the layers, so it keeps no pointer to an object that may be gone. MapObjects
 * offers the objects, the layers or the selection as a collection, chosen by art_, and passes
 * additions and removals on to the drawing. Setters that write into an object directly report it
 * with geaendert.
 */
#include "platform/map/Map.h"

#include "platform/map/Geometrie.h"

namespace map {

// --- MapObject --------------------------------------------------------------------

bool MapObject::gueltig() const { return z_ && (z_->objekt(h_) || z_->layerNachHandle(h_)); }

// Without a drawing the answer is Punkt. A handle that names no object counts as a layer entry
// without a check that the layer exists; gueltig does check that.
ObjektTyp MapObject::Type() const {
  if (!z_) return ObjektTyp::Punkt;
  if (const Objekt* o = z_->objekt(h_)) return o->typ;
  return ObjektTyp::LayerEintrag;
}

bool MapObject::IsSelected() const { return z_ && z_->istAusgewaehlt(h_); }

void MapObject::setIsSelected(bool ja) {
  if (z_) z_->auswaehlen(h_, ja);
}

QString MapObject::PrimaryID() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  return o ? o->primaryId : QString();
}

void MapObject::setPrimaryID(const QString& id) {
  if (z_) z_->setPrimaryId(h_, id);
}

// A layer entry answers with its own handle, so layer() works for objects and entries alike. 0
// means neither was found.
int32_t MapObject::hLayer() const {
  if (!z_) return 0;
  if (const Objekt* o = z_->objekt(h_)) return o->layer;
  return z_->layerNachHandle(h_) ? h_ : 0;
}

void MapObject::sethLayer(int32_t layer) {
  if (z_) z_->setObjektLayer(h_, layer);
}

MapLayer MapObject::layer() const {
  if (!z_) return MapLayer();
  const Layer* l = z_->layerNachHandle(hLayer());
  return l ? MapLayer(*l) : MapLayer();
}

void MapObject::setLayer(const MapLayer& l) {
  if (!z_) return;
  if (!z_->objekt(h_)) {
    // a layer entry takes the settings onto its own layer
    Layer neu = l.daten();
    // The settings may come from another layer; with its own handle put in, the entry changes
    // itself and not that one.
    neu.handle = h_;
    z_->layerSetzen(neu);
    return;
  }
  // The layer takes the settings first, and the object moves onto it only if that succeeded. A
  // MapLayer with handle 0 changes nothing.
  if (l.hObject() == 0 || !z_->layerSetzen(l.daten())) return;
  z_->setObjektLayer(h_, l.hObject());
}

Textteil MapObject::TextPart() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  return o && o->typ == ObjektTyp::Text ? o->text : Textteil();
}

void MapObject::setTextPart(const Textteil& t) {
  Objekt* o = z_ ? z_->objektZumAendern(h_) : nullptr;
  // Only text objects take a text part, and an equal one is dropped so that no change is reported.
  if (!o || o->typ != ObjektTyp::Text || o->text == t) return;
  o->text = t;
  z_->geaendert(h_);
}

QString MapObject::Beschriftung() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  return o ? o->beschriftung : QString();
}

void MapObject::setBeschriftung(const QString& text) {
  Objekt* o = z_ ? z_->objektZumAendern(h_) : nullptr;
  if (!o || o->beschriftung == text) return;
  o->beschriftung = text;
  z_->geaendert(h_);
}

double MapObject::Umfang() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  if (!o || o->typ != ObjektTyp::Flaeche) return 0;
  return geo::Umfang(o->ringe) * z_->einheit.meterProEinheit;
}

double MapObject::Flaeche() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  if (!o || o->typ != ObjektTyp::Flaeche) return 0;
  const double m = z_->einheit.meterProEinheit;
  // The factor applies once for each direction, and the result counts in units of 10000 square
  // metres. An area of 200 by 100 map units at 0.5 metres each gives 20000 * 0.25 / 10000 = 0.5.
  return geo::Flaeche(o->ringe) * m * m / 10000.0;
}

QList<QPolygonF> MapObject::Geometrie() const {
  const Objekt* o = z_ ? z_->objekt(h_) : nullptr;
  return o ? o->ringe : QList<QPolygonF>();
}

// --- MapObjects -------------------------------------------------------------------

int MapObjects::Count() const {
  switch (art_) {
    case Art::Objekte: return z_->anzahlObjekte();
    case Art::Layer: return static_cast<int>(z_->layer().size());
    case Art::Auswahl: return z_->anzahlAusgewaehlt();
  }
  return 0;
}

// Looks in the whole drawing whatever art_ is, so the selection's Item also finds an object that
// is not selected.
MapObject MapObjects::Item(int32_t handle) const {
  if (z_->objekt(handle) || z_->layerNachHandle(handle)) return MapObject(z_, handle);
  return MapObject();
}

MapObject MapObjects::ItemByPrimaryID(const QString& id) const {
  const int32_t h = z_->ersteMitId(id);
  return h == 0 ? MapObject() : MapObject(z_, h);
}

int32_t MapObjects::Add(const MapLayer& l) {
  Layer neu = l.daten();
  // Drops the handle `l` may bring from an existing layer; the returned one is the handle to use.
  neu.handle = 0;
  return z_->layerHinzufuegen(neu);
}

int32_t MapObjects::Add(const Textteil& t, const QString& primaryId) {
  Objekt o;
  o.typ = ObjektTyp::Text;
  o.text = t;
  o.primaryId = primaryId;
  return z_->objektHinzufuegen(std::move(o));
}

int32_t MapObjects::AddFlaeche(const QList<QPolygonF>& ringe, const QString& primaryId) {
  Objekt o;
  o.typ = ObjektTyp::Flaeche;
  o.ringe = ringe;
  o.primaryId = primaryId;
  return z_->objektHinzufuegen(std::move(o));
}

int32_t MapObjects::AddWeg(const QPolygonF& punkte, const QString& primaryId) {
  Objekt o;
  o.typ = ObjektTyp::Linienzug;
  o.ringe << punkte;
  o.primaryId = primaryId;
  return z_->objektHinzufuegen(std::move(o));
}

int32_t MapObjects::AddPunkt(const QPointF& punkt, const QString& primaryId) {
  Objekt o;
  o.typ = ObjektTyp::Punkt;
  // A point is stored as one ring of one point, which is where EntlangWegeAuswaehlen reads its
  // position.
  o.ringe << QPolygonF({punkt});
  o.primaryId = primaryId;
  return z_->objektHinzufuegen(std::move(o));
}

void MapObjects::Remove(int32_t handle) {
  if (z_->objekt(handle)) {
    z_->objektEntfernen(handle);
  } else {
    z_->layerEntfernen(handle);  // only this layer, even when others share its name
  }
}

// For layers the key is a name, otherwise a PrimaryID, and everything with that ID goes. On the
// selection too, this searches the whole drawing and deletes the objects instead of deselecting
// them.
void MapObjects::Remove(const QString& schluessel) {
  if (art_ == Art::Layer) {
    z_->layerEntfernen(schluessel);
  } else {
    z_->objekteEntfernen(z_->objekteMitId(schluessel));
  }
}

MapObjects::iterator::iterator(Zeichnung* z, std::shared_ptr<const std::vector<int32_t>> h, size_t i, bool layer)
    : z_(z), h_(std::move(h)), i_(i), layer_(layer) {
  ueberspringen();
}

void MapObjects::iterator::ueberspringen() {
  // Passes over handles whose object or layer has been removed since begin() took the list, so a
  // loop may remove entries still ahead of it. An iterator without a list, as end() makes it,
  // stays where it is.
  while (h_ && i_ < h_->size() && !(layer_ ? z_->layerNachHandle((*h_)[i_]) != nullptr : z_->objekt((*h_)[i_]) != nullptr))
    ++i_;
}

MapObjects::iterator& MapObjects::iterator::operator++() {
  ++i_;
  ueberspringen();
  return *this;
}

MapObjects::iterator MapObjects::begin() const {
  std::vector<int32_t> h;
  switch (art_) {
    case Art::Objekte: h = z_->objektHandles(); break;
    case Art::Auswahl: h = z_->auswahl(); break;
    case Art::Layer:
      for (const Layer& l : z_->layer()) h.push_back(l.handle);
      break;
  }
  // The handles are copied once and shared by the copies of the iterator, so changes to the
  // drawing or the selection during a loop do not disturb the list.
  return iterator(z_, std::make_shared<const std::vector<int32_t>>(std::move(h)), 0, art_ == Art::Layer);
}

MapObjects::iterator MapObjects::end() const {
  return iterator(z_, nullptr, static_cast<size_t>(Count()), art_ == Art::Layer);
}

// --- MapSelection -------------------------------------------------------------------

void MapSelection::setHighlightStyle(const Hervorhebung& h) {
  if (z_->hervorhebung == h) return;
  z_->hervorhebung = h;
  // a harmless redraw request: the marking is part of the picture
  z_->geaendert(0);
}

}  // namespace map
