/*
 * Holds a plan's layers and objects and keeps the lookup tables, the selection and the observer in
 * step with them. Objects sit in a list whose order matters; index_ maps a handle to its place
 * there, and two hashes map an id to handles. Removing an object leaves an empty slot that
 * verdichten clears later, so loops over objekte_ must skip nulls. Content changes pass through
 * aenderungMelden, which also sets veraendert_, or through inhaltMelden, which does not. Selection
 * reports pass through auswahlMelden and are held back while a Buendel is open.
 */
#include "platform/map/Zeichnung.h"

#include "platform/map/Geometrie.h"

#include <algorithm>
#include <limits>

namespace map {

Zeichnung::Zeichnung() = default;
Zeichnung::~Zeichnung() = default;

// Only the end of the outermost bundle reports, and only if a selection change was held back. The
// flag is cleared before the call, so a change the observer makes in answer is reported on its
// own.
Zeichnung::Buendel::~Buendel() {
  if (--z_.buendelTiefe_ == 0 && z_.auswahlOffen_) {
    z_.auswahlOffen_ = false;
    if (z_.beobachter_) z_.beobachter_->auswahlGeaendert(z_.anzahlAusgewaehlt_);
  }
}

void Zeichnung::uebernehmen(Zeichnung&& andere) {
  const bool hatteAuswahl = anzahlAusgewaehlt_ > 0;
  // Both selections go first: their entries point into the object lists that are about to be
  // replaced, and the selection is not taken over.
  auswahlZuruecksetzen();
  andere.auswahlZuruecksetzen();
  einheit = andere.einheit;
  seite = andere.seite;
  hervorhebung = andere.hervorhebung;
  druckbereich = andere.druckbereich;
  layer_ = std::move(andere.layer_);
  aktivSeit_ = std::move(andere.aktivSeit_);
  aktivZaehler_ = andere.aktivZaehler_;
  objekte_ = std::move(andere.objekte_);
  index_ = std::move(andere.index_);
  idZahl_ = std::move(andere.idZahl_);
  idText_ = std::move(andere.idText_);
  entfernt_ = andere.entfernt_;
  naechsterHandle_ = andere.naechsterHandle_;
  veraendert_ = andere.veraendert_;
  // Gives the moved-from members a defined empty state again. It also marks the other drawing as
  // changed, so veraendert_ has to be copied before this.
  andere.leeren();
  // Not aenderungMelden, which would overwrite the veraendert_ value just taken over.
  inhaltMelden();
  if (hatteAuswahl) auswahlMelden();
}

void Zeichnung::leeren() {
  const bool hatteAuswahl = anzahlAusgewaehlt_ > 0;
  auswahlZuruecksetzen();
  einheit = Einheit();
  seite.reset();
  hervorhebung = Hervorhebung();
  druckbereich.reset();
  layer_.clear();
  aktivSeit_.clear();
  aktivZaehler_ = 0;
  objekte_.clear();
  index_.leeren();
  idZahl_.clear();
  idText_.clear();
  entfernt_ = 0;
  // Handles start at 1 because 0 stands for "none" in lookups such as zielLayer and ersteMitId.
  naechsterHandle_ = 1;
  aenderungMelden();
  if (hatteAuswahl) auswahlMelden();
}

void Zeichnung::inhaltMelden() {
  if (beobachter_) beobachter_->inhaltGeaendert();
}

void Zeichnung::aenderungMelden() {
  veraendert_ = true;
  inhaltMelden();
}

void Zeichnung::auswahlMelden() {
  if (buendelTiefe_ > 0) {
    auswahlOffen_ = true;
    return;
  }
  if (beobachter_) beobachter_->auswahlGeaendert(anzahlAusgewaehlt_);
}

// Layers and objects share one range of handles, so both have to be searched.
bool Zeichnung::handleBelegt(int32_t h) const {
  if (index_.finden(h)) return true;
  return std::any_of(layer_.begin(), layer_.end(), [h](const Layer& l) { return l.handle == h; });
}

int32_t Zeichnung::neuerHandle(int32_t gewuenscht) {
  // A wished handle is kept if it is positive and free. With the next handle at 5, a wish for 9
  // returns 9 and moves the next to 10; a wish for a free 3 returns 3 and leaves 5.
  if (gewuenscht > 0 && !handleBelegt(gewuenscht)) {
    // the largest handle a file may carry leaves the next one where it is (no overflow)
    if (gewuenscht < std::numeric_limits<int32_t>::max()) naechsterHandle_ = std::max(naechsterHandle_, gewuenscht + 1);
    return gewuenscht;
  }
  while (handleBelegt(naechsterHandle_)) ++naechsterHandle_;
  return naechsterHandle_++;
}

// --- layers -------------------------------------------------------------------

const Layer* Zeichnung::layerNachHandle(int32_t handle) const {
  for (const Layer& l : layer_)
    if (l.handle == handle) return &l;
  return nullptr;
}

const Layer* Zeichnung::layerNachName(const QString& name) const {
  for (const Layer& l : layer_)
    if (l.name == name) return &l;
  return nullptr;
}

int32_t Zeichnung::layerHinzufuegen(Layer l) {
  l.handle = neuerHandle(l.handle);
  layer_.push_back(l);
  // aktivSeit_ runs parallel to layer_, index by index. The counter only grows, so a larger value
  // means activated later, and 0 means not activated so far.
  aktivSeit_.push_back(l.aktiv ? ++aktivZaehler_ : 0);
  aenderungMelden();
  return l.handle;
}

bool Zeichnung::layerSetzen(const Layer& l) {
  for (size_t i = 0; i < layer_.size(); ++i) {
    if (layer_[i].handle != l.handle) continue;
    // assigning a layer with its active flag set makes it the layer made active last, also
    // when it already was active (the status walks rely on it)
    if (l.aktiv) aktivSeit_[i] = ++aktivZaehler_;
    if (layer_[i] == l) return true;
    // the flags follow the plan windows' modes; switching a mode is no change of the drawing
    Layer ohneFlags = l;
    // The copy takes over the three old flags, so the comparison below differs only if something
    // else changed. A pure flag change is still reported for redrawing but leaves veraendert_
    // alone.
    ohneFlags.sichtbar = layer_[i].sichtbar;
    ohneFlags.auswaehlbar = layer_[i].auswaehlbar;
    ohneFlags.aktiv = layer_[i].aktiv;
    const bool inhalt = !(layer_[i] == ohneFlags);
    layer_[i] = l;
    if (inhalt) aenderungMelden();
    else inhaltMelden();
    return true;
  }
  return false;
}

int Zeichnung::layerEntfernen(const QString& name) {
  // Several layers may carry the same name, so all their handles are gathered before anything is
  // erased.
  std::vector<int32_t> weg;
  for (const Layer& l : layer_)
    if (l.name == name) weg.push_back(l.handle);
  layerEntfernen(weg);
  return static_cast<int>(weg.size());
}

bool Zeichnung::layerEntfernen(int32_t handle) {
  if (!layerNachHandle(handle)) return false;
  layerEntfernen(std::vector<int32_t>{handle});
  return true;
}

void Zeichnung::layerEntfernen(const std::vector<int32_t>& weg) {
  if (weg.empty()) return;
  auto istWeg = [&weg](int32_t h) { return std::find(weg.begin(), weg.end(), h) != weg.end(); };
  // Runs backwards so that erasing does not shift the entries still to be visited; both vectors
  // must lose the same index.
  for (size_t i = layer_.size(); i-- > 0;) {
    if (!istWeg(layer_[i].handle)) continue;
    layer_.erase(layer_.begin() + static_cast<std::ptrdiff_t>(i));
    aktivSeit_.erase(aktivSeit_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The objects stay in the drawing: a status layer holds berths that must not vanish with it.
  int32_t ersatz = 0;
  // Replacement for objects without a usable origin layer: the layer named "0", else the first one
  // left. If none is left, one is created below, but only once an object needs it, and later
  // objects share it.
  if (const Layer* null = layerNachName(QStringLiteral("0"))) ersatz = null->handle;
  else if (!layer_.empty()) ersatz = layer_.front().handle;
  for (auto& o : objekte_) {
    if (!o || !istWeg(o->layer)) continue;
    // An object returns to the layer it came from, provided that layer still exists and is not
    // being removed too.
    if (o->herkunftLayer != 0 && !istWeg(o->herkunftLayer) && layerNachHandle(o->herkunftLayer)) {
      o->layer = o->herkunftLayer;
    } else {
      if (ersatz == 0) {
        Layer null;
        null.name = QStringLiteral("0");
        ersatz = layerHinzufuegen(null);
      }
      o->layer = ersatz;
    }
    o->herkunftLayer = 0;
  }
  aenderungMelden();
}

int32_t Zeichnung::zielLayer() const {
  int32_t ziel = 0;
  uint64_t spaetestens = 0;
  for (size_t i = 0; i < layer_.size(); ++i) {
    if (!layer_[i].aktiv) continue;
    // With two active layers ranked 3 and 5, the one ranked 5 is the target. If its flag is
    // switched off, the layer ranked 3 takes over again. The result is 0 if none is active.
    if (ziel == 0 || aktivSeit_[i] >= spaetestens) {
      ziel = layer_[i].handle;
      spaetestens = aktivSeit_[i];
    }
  }
  return ziel;
}

// Takes the target layer, else the first in the list; an empty drawing gets an active layer "0",
// so the result is always an existing layer.
int32_t Zeichnung::layerFuerNeuesObjekt() {
  if (const int32_t z = zielLayer()) return z;
  if (!layer_.empty()) return layer_.front().handle;
  Layer null;
  null.name = QStringLiteral("0");
  null.aktiv = true;
  return layerHinzufuegen(null);
}

// --- objects ------------------------------------------------------------------

const Objekt* Zeichnung::objekt(int32_t handle) const {
  const size_t* platz = index_.finden(handle);
  return platz ? objekte_[*platz].get() : nullptr;
}

// Whoever changes points or the text position through this pointer must call geaendert afterwards,
// or the stored bounds go stale. Ids have to go through setPrimaryId, since the id tables would
// not notice a direct change.
Objekt* Zeichnung::objektZumAendern(int32_t handle) {
  const size_t* platz = index_.finden(handle);
  return platz ? objekte_[*platz].get() : nullptr;
}

void Zeichnung::geaendert(int32_t handle) {
  if (Objekt* o = objektZumAendern(handle)) o->grenzen = huelle(*o);
  aenderungMelden();
}

namespace {
// "100001" is kept as the number 100001; "0815", "-3", "SC12" and long digit rows as text, so
// that equal keys still mean equal texts.
bool AlsZahl(const QString& id, qint64* zahl) {
  const qsizetype n = id.size();
  // Eighteen digits always fit into qint64, so the sum below cannot overflow. A leading zero is
  // refused because "0815" and "815" would become the same key; "0" alone is fine.
  if (n == 0 || n > 18 || (n > 1 && id.at(0) == u'0')) return false;
  qint64 z = 0;
  for (const QChar c : id) {
    if (c < u'0' || c > u'9') return false;
    z = z * 10 + (c.unicode() - u'0');
  }
  *zahl = z;
  return true;
}
}  // namespace

// The pointer leads into the hash and holds only until the id tables change. Empty ids are not
// entered, so they find nothing.
const Zeichnung::IdObjekte* Zeichnung::idObjekte(const QString& id) const {
  qint64 zahl = 0;
  if (AlsZahl(id, &zahl)) {
    const auto it = idZahl_.constFind(zahl);
    return it == idZahl_.constEnd() ? nullptr : &*it;
  }
  if (id.isEmpty()) return nullptr;
  const auto it = idText_.constFind(id);
  return it == idText_.constEnd() ? nullptr : &*it;
}

void Zeichnung::idEintragen(int32_t handle, const QString& id) {
  qint64 zahl = 0;
  if (AlsZahl(id, &zahl)) idZahl_[zahl].append(handle);
  else if (!id.isEmpty()) idText_[id].append(handle);
}

void Zeichnung::idAustragen(int32_t handle, const QString& id) {
  auto austragen = [handle](auto& hash, const auto& schluessel) {
    const auto it = hash.find(schluessel);
    if (it == hash.end()) return;
    auto& handles = it.value();
    for (qsizetype i = 0; i < handles.size(); ++i)
      if (handles[i] == handle) {
        handles.remove(i);
        break;
      }
    // Entries without handles are dropped, so a list found by idObjekte has at least one;
    // ersteMitId relies on that when it takes the front.
    if (handles.isEmpty()) hash.erase(it);
  };
  qint64 zahl = 0;
  if (AlsZahl(id, &zahl)) austragen(idZahl_, zahl);
  else if (!id.isEmpty()) austragen(idText_, id);
}

int32_t Zeichnung::objektHinzufuegen(Objekt o) {
  if (o.layer == 0 || !layerNachHandle(o.layer)) o.layer = layerFuerNeuesObjekt();
  o.handle = neuerHandle(o.handle);
  o.grenzen = huelle(o);
  o.ausgewaehlt = false;
  o.auswahlNr = 0;
  // Kept aside because o is moved from before the handle is returned.
  const int32_t h = o.handle;
  idEintragen(h, o.primaryId);
  // The current size is the place the object gets from the push_back that follows.
  index_.setzen(h, objekte_.size());
  objekte_.push_back(std::make_unique<Objekt>(std::move(o)));
  aenderungMelden();
  return h;
}

bool Zeichnung::objektEntfernen(int32_t handle) { return objekteEntfernen({handle}) == 1; }

int Zeichnung::objekteEntfernen(const std::vector<int32_t>& handles) {
  int anzahl = 0;
  bool auswahlGeaendert = false;
  std::vector<std::unique_ptr<Objekt>> weg;
  for (int32_t h : handles) {
    // A handle given twice is found only the first time, as its index entry is gone afterwards;
    // unknown handles are passed over and not counted.
    const size_t* stelle = index_.finden(h);
    if (!stelle) continue;
    auto& platz = objekte_[*stelle];
    if (platz->ausgewaehlt) {
      platz->ausgewaehlt = false;
      --anzahlAusgewaehlt_;
      auswahlGeaendert = true;
    }
    idAustragen(h, platz->primaryId);
    // Moving the object out leaves an empty slot, so the places of the others stay right. weg
    // keeps it alive until the selection entries pointing to it are erased.
    weg.push_back(std::move(platz));
    index_.entfernen(h);
    ++entfernt_;
    ++anzahl;
  }
  if (anzahl == 0) return 0;
  // the selection list must not keep pointers to the objects about to go
  std::erase_if(auswahlListe_, [](const AuswahlEintrag& e) { return !e.gueltig(); });
  if (auswahlGeaendert) auswahlVeraltet_ = true;
  weg.clear();
  // Compacts only when more than 64 slots are empty and they make up over half the list: 100 empty
  // of 150 does it, 100 of 300 does not.
  if (entfernt_ > 64 && entfernt_ * 2 > static_cast<int>(objekte_.size())) verdichten();
  aenderungMelden();
  if (auswahlGeaendert) auswahlMelden();
  return anzahl;
}

void Zeichnung::verdichten() {
  std::vector<std::unique_ptr<Objekt>> neu;
  neu.reserve(objekte_.size() - static_cast<size_t>(entfernt_));
  // The places behind the first gap all shift, so the index is rebuilt. List order is kept, and
  // the objects keep their addresses, so pointers in the selection list stay valid.
  index_.leeren();
  for (auto& o : objekte_) {
    if (!o) continue;
    index_.setzen(o->handle, neu.size());
    neu.push_back(std::move(o));
  }
  objekte_ = std::move(neu);
  entfernt_ = 0;
}

std::vector<int32_t> Zeichnung::objekteMitId(const QString& id) const {
  std::vector<int32_t> treffer;
  const IdObjekte* objekte = idObjekte(id);
  if (!objekte) return treffer;
  treffer.assign(objekte->begin(), objekte->end());
  // The id table lists handles in the order they were entered. An early object that got its id
  // late would come last, so the result is sorted by place in the list.
  if (treffer.size() > 1)
    std::sort(treffer.begin(), treffer.end(), [this](int32_t a, int32_t b) { return *index_.finden(a) < *index_.finden(b); });
  return treffer;
}

int32_t Zeichnung::ersteMitId(const QString& id) const {
  const IdObjekte* objekte = idObjekte(id);
  if (!objekte) return 0;
  if (objekte->size() == 1) return objekte->front();  // the usual case: one object
  return objekteMitId(id).front();
}

void Zeichnung::setPrimaryId(int32_t handle, const QString& id) {
  Objekt* o = objektZumAendern(handle);
  if (!o || o->primaryId == id) return;
  // Has to happen while the old id is still known, or its entry would stay behind.
  idAustragen(handle, o->primaryId);
  o->primaryId = id;
  idEintragen(handle, id);
  aenderungMelden();
}

void Zeichnung::setObjektLayer(int32_t handle, int32_t layer) {
  Objekt* o = objektZumAendern(handle);
  if (!o || o->layer == layer || !layerNachHandle(layer)) return;
  // Only the last layer is remembered: after moves from A to B to C the origin is B.
  // layerEntfernen uses it to send the object back.
  o->herkunftLayer = o->layer;
  o->layer = layer;
  aenderungMelden();
}

int Zeichnung::auswahlAufLayer(int32_t layer) {
  if (!layerNachHandle(layer)) return 0;
  int anzahl = 0;
  for (const AuswahlEintrag& e : auswahlListe_) {
    Objekt* o = e.objekt;
    // The list may still hold entries of objects deselected since the last rebuild, hence the
    // check. Objects already on the layer keep their origin and are not counted.
    if (!e.gueltig() || o->layer == layer) continue;
    o->herkunftLayer = o->layer;
    o->layer = layer;
    ++anzahl;
  }
  if (anzahl > 0) aenderungMelden();
  return anzahl;
}

std::vector<int32_t> Zeichnung::objektHandles() const {
  std::vector<int32_t> h;
  h.reserve(static_cast<size_t>(anzahlObjekte()));
  for (const auto& o : objekte_)
    if (o) h.push_back(o->handle);
  return h;
}

QRectF Zeichnung::huelle(const Objekt& o) {
  // A text counts as a point, because its size on the map depends on the zoom.
  if (o.typ == ObjektTyp::Text) return QRectF(o.text.position, QSizeF(0, 0));
  return geo::Huelle(o.ringe);
}

QRectF Zeichnung::huelle() const {
  // by corners, so that points and texts (boxes without size) count as well
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The first object sets the box; starting from zeros would always draw the origin into it.
  bool erstes = true;
  for (const auto& o : objekte_) {
    if (!o) continue;
    const QRectF& h = o->grenzen;
    if (erstes) {
      x0 = h.left(), y0 = h.top(), x1 = h.right(), y1 = h.bottom();
      erstes = false;
    } else {
      x0 = std::min(x0, h.left()), y0 = std::min(y0, h.top());
      x1 = std::max(x1, h.right()), y1 = std::max(y1, h.bottom());
    }
  }
  return erstes ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// --- selection ----------------------------------------------------------------

const std::vector<int32_t>& Zeichnung::auswahl() const {
  // Deselecting only marks the list as outdated, and the next call here rebuilds it in the order
  // of selecting. The returned reference is to the member itself, so callers must not change the
  // selection while looping over it.
  if (auswahlVeraltet_) {
    std::vector<AuswahlEintrag> gueltig;
    gueltig.reserve(static_cast<size_t>(anzahlAusgewaehlt_));
    auswahl_.clear();
    for (const AuswahlEintrag& e : auswahlListe_) {
      if (!e.gueltig()) continue;
      gueltig.push_back(e);
      auswahl_.push_back(e.objekt->handle);
    }
    auswahlListe_ = std::move(gueltig);
    auswahlVeraltet_ = false;
  }
  return auswahl_;
}

bool Zeichnung::auswaehlen(int32_t handle, bool ja) {
  Objekt* o = objektZumAendern(handle);
  return o && markieren(*o, ja);
}

bool Zeichnung::markieren(Objekt& o, bool ja) {
  if (o.ausgewaehlt == ja) return false;
  o.ausgewaehlt = ja;
  if (ja) {
    // An object deselected and selected again can have two entries until the next rebuild; the
    // fresh number tells the new one from the old.
    o.auswahlNr = ++auswahlZaehler_;
    auswahlListe_.push_back({&o, o.auswahlNr});
    // An outdated auswahl_ is left alone, since auswahl() will refill it from auswahlListe_.
    if (!auswahlVeraltet_) auswahl_.push_back(o.handle);
    ++anzahlAusgewaehlt_;
  } else {
    --anzahlAusgewaehlt_;
    auswahlVeraltet_ = true;
  }
  inhaltMelden();
  auswahlMelden();
  return true;
}

void Zeichnung::auswahlZuruecksetzen() {
  // Touches outdated entries too, which works because objekteEntfernen erases the entries of
  // removed objects before deleting them.
  for (const AuswahlEintrag& e : auswahlListe_) e.objekt->ausgewaehlt = false;
  auswahlListe_.clear();
  auswahl_.clear();
  auswahlVeraltet_ = false;
  anzahlAusgewaehlt_ = 0;
}

void Zeichnung::auswahlLeeren() {
  if (anzahlAusgewaehlt_ == 0) return;
  auswahlZuruecksetzen();
  inhaltMelden();
  auswahlMelden();
}

// Like auswahlLeeren, but the observer hears only of changed content and gets no selection report.
void Zeichnung::auswahlStillLeeren() {
  if (anzahlAusgewaehlt_ == 0) return;
  auswahlZuruecksetzen();
  inhaltMelden();
}

}  // namespace map
