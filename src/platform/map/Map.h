// The facade through which the plan windows and every other subsystem use a plan drawing,
// in the vocabulary of the old map control they were written against:
//
//   for (map::MapObject o : Map1->Objects())          // drawing objects in list order
//     if (o.hLayer() == hAktLayer && o.IsSelected()) ...
//   for (map::MapObject e : Map1->LayerEntries()) {   // one entry (type 17) per layer
//     map::MapLayer l = e.layer();                    // a detached copy ...
//     l.setSelectable(true);
//     e.setLayer(l);                                  // ... takes effect when assigned back
//   }
//   Map1->MapCommand(map::MapBefehl::AufAktivenLayer); // or Map1->MapCommand(414)
//
// Facade objects are light references (drawing and handle); an object that has been removed
// reads as empty and ignores writes. Collections are walked over a snapshot, so removing
// objects while walking is safe. Setting IsSelected reports the new selection at once
// (MapControl::AuswahlGeaendert) when it really changes.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace map {

// The map commands by their numbers, named after what each does.
enum class MapBefehl : int {
  BeendenUndAuswahlAufheben = 400,  // end the running command, clear the selection, redraw
  ZoomFenster = 401,                // show a rectangle dragged with the mouse
  ZoomZurueck = 402,                // back to the view before the last zoom
  WegZeichnen = 403,                // draw a path (polyline)
  FlaecheZeichnen = 404,            // draw a berth polygon
  Vereinigen = 405,                 // union of the selected areas
  Ausstanzen = 406,                 // punch the other selected areas out of the first
  Differenz = 407,                  // first selected area minus the others, which go
  EckpunktZiehen = 408,             // drag corner points
  PunktLoeschen = 410,              // delete a corner point
  PunkteVerschieben = 411,          // move a corner with the corners lying on it
  AufAktivenLayer = 414,            // selected objects onto the active layer, redraw
  KopieMerken = 415,                // remember the selection for copying
  Verschieben = 416,                // move the selection (or the copy) with the mouse
  IdAendern = 418,                  // ask for a new PrimaryID of the selection
  AuswahlLoeschen = 419,            // delete the selected objects
  EntlangWegenAuswaehlen = 421,     // select what the selected paths touch
  TextSetzenOderBearbeiten = 423,   // edit the selected text, else place a new one
  PunkteReduzieren = 427,           // drop needless corner points
  LayerSteuerung = 428,             // layer control dialog
  SeiteEinrichten = 429,            // page setup
  DruckerEinrichten = 430,          // printer setup
  Projektion = 431,                 // map units of the drawing
  AlleObjekte = 432,                // show all objects
  GanzeSeite = 433,                 // show the drawing's page
  ZoomAufAuswahl = 434,             // show the selected objects
  NeuZeichnen = 435,                // redraw after layer changes
  Drucken = 444,                    // print the print area
  KopieEinfuegen = 448,             // after 415: the next 416 moves a copy
  UebersichtAuswahlLeeren = 471,    // overview plan: clear the marks without reporting
  UebersichtZeichnenBeenden = 472,  // overview plan: end drawing, clear without reporting
};

// A layer, detached from its entry: changes take effect when it is assigned back to its
// entry (MapObject::setLayer of the entry, or of an object lying on it).
class MapLayer {
 public:
  MapLayer() = default;  // a new layer with the defaults: visible, selectable, not active, no fill
  explicit MapLayer(const Layer& l) : l_(l) {}

  QString Name() const { return l_.name; }
  void setName(const QString& n) { l_.name = n; }
  int32_t hObject() const { return l_.handle; }
  bool Visible() const { return l_.sichtbar; }
  void setVisible(bool v) { l_.sichtbar = v; }
  bool Selectable() const { return l_.auswaehlbar; }
  void setSelectable(bool v) { l_.auswaehlbar = v; }
  bool Active() const { return l_.aktiv; }
  void setActive(bool v) { l_.aktiv = v; }
  int32_t FillColor() const { return l_.fuellfarbe; }  // Windows colour number, -1 for none
  void setFillColor(int32_t f) { l_.fuellfarbe = f; }
  int DisplayOrder() const { return l_.reihenfolge; }
  void setDisplayOrder(int r) { l_.reihenfolge = r; }
  bool NoFill() const { return l_.ohneFuellung; }
  void setNoFill(bool v) { l_.ohneFuellung = v; }
  LinienStil LineStyle() const { return l_.linie; }  // outline colour and width
  void setLineStyle(const LinienStil& s) { l_.linie = s; }

  const Layer& daten() const { return l_; }

 private:
  Layer l_;
};

class MapObjects;

// A drawing object, or an entry of the layer list (Type() 17).
class MapObject {
 public:
  MapObject() = default;
  MapObject(Zeichnung* z, int32_t handle) : z_(z), h_(handle) {}

  bool gueltig() const;  // the object or entry still exists
  int32_t hObject() const { return h_; }
  ObjektTyp Type() const;

  bool IsSelected() const;
  void setIsSelected(bool ja);

  QString PrimaryID() const;
  void setPrimaryID(const QString& id);

  // Handle of the object's layer (for an entry: the layer's own handle). Setting it puts the
  // object onto that layer, as command 414 does.
  int32_t hLayer() const;
  void sethLayer(int32_t layer);

  // The object's layer (for an entry: its layer), detached. Assigning a layer to an entry
  // gives the entry's layer those settings. Assigning a layer to a drawing object writes the
  // settings back to the layer of that handle and puts the object on it; a layer never added
  // (handle 0) changes nothing there.
  MapLayer layer() const;
  void setLayer(const MapLayer& l);

  // Text part of a text or symbol object (empty for other types).
  Textteil TextPart() const;
  void setTextPart(const Textteil& t);

  // A label shown in the middle of an area.
  QString Beschriftung() const;
  void setBeschriftung(const QString& text);

  // Perimeter in metres and area in hectares (square metres / 10000) of an area; 0 for
  // other objects. The map units are converted with the drawing's unit.
  double Umfang() const;
  double Flaeche() const;

  // The geometry in map units (rings of an area, the points of a path).
  QList<QPolygonF> Geometrie() const;

  bool operator==(const MapObject& o) const { return z_ == o.z_ && h_ == o.h_; }

 private:
  Zeichnung* z_ = nullptr;
  int32_t h_ = 0;
};

// One of the collections of a map: its drawing objects, its layer list or its selection,
// walked in order.
class MapObjects {
 public:
  enum class Art { Objekte, Layer, Auswahl };
  MapObjects(Zeichnung* z, Art art) : z_(z), art_(art) {}

  int Count() const;

  // The object or layer entry for a handle (both collections share one handle space);
  // an empty MapObject when there is none.
  MapObject Item(int32_t handle) const;
  // The first drawing object with this PrimaryID.
  MapObject ItemByPrimaryID(const QString& id) const;

  // Adds a layer (layer list) and returns its handle; a name that exists is accepted.
  int32_t Add(const MapLayer& l);
  // Adds a text or symbol object on the target layer and returns its handle.
  int32_t Add(const Textteil& t, const QString& primaryId = QString());
  // Adds an area, path or point on the target layer and returns its handle.
  int32_t AddFlaeche(const QList<QPolygonF>& ringe, const QString& primaryId = QString());
  int32_t AddWeg(const QPolygonF& punkte, const QString& primaryId = QString());
  int32_t AddPunkt(const QPointF& punkt, const QString& primaryId = QString());

  // Removes by handle: an object, or a layer entry (its objects stay, see Zeichnung).
  void Remove(int32_t handle);
  // Removes by text: from the layer list every layer of that name, from the drawing objects
  // every object with that PrimaryID. An unknown text is no error.
  void Remove(const QString& schluessel);

  class iterator {
   public:
    iterator(Zeichnung* z, std::shared_ptr<const std::vector<int32_t>> h, size_t i, bool layer);
    MapObject operator*() const { return MapObject(z_, (*h_)[i_]); }
    iterator& operator++();
    bool operator!=(const iterator& o) const { return i_ != o.i_; }
    bool operator==(const iterator& o) const { return i_ == o.i_; }

   private:
    void ueberspringen();
    Zeichnung* z_;
    std::shared_ptr<const std::vector<int32_t>> h_;
    size_t i_;
    bool layer_;
  };
  iterator begin() const;
  iterator end() const;

 private:
  Zeichnung* z_;
  Art art_;
};

// The selection of a map: its objects in selection order and the style of the marking.
class MapSelection {
 public:
  explicit MapSelection(Zeichnung* z) : z_(z) {}
  MapObjects Objects() const { return MapObjects(z_, MapObjects::Art::Auswahl); }
  int Count() const { return z_->anzahlAusgewaehlt(); }
  Hervorhebung HighlightStyle() const { return z_->hervorhebung; }
  void setHighlightStyle(const Hervorhebung& h);

 private:
  Zeichnung* z_;
};

}  // namespace map
