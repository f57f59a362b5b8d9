// The model of one plan drawing, free of widgets: its map units and page, its layers, its
// drawing objects, the selection in selection order with its highlight style, and the print
// area. The widget (MapControl), the renderer, the file format and the tools work on it;
// the facade (Map.h) gives the rest of the program the vocabulary of the plan windows.
//
// Coordinates are map units with y pointing up (north), as survey data come; one map unit
// is `Einheit::meterProEinheit` metres (1 by default). Layers and drawing objects share one
// handle space per drawing, so a handle names exactly one layer or one object.
#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace map {

// Object types as the plan windows number them; 17 is an entry of the layer list.
enum class ObjektTyp : int { Punkt = 1, Linienzug = 2, Text = 3, Flaeche = 4, LayerEintrag = 17 };

// Outline of a layer: colour (Windows number 0x00BBGGRR), width in screen pixels (on paper
// 1/96 inch each), and the pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 no outline.
struct LinienStil {
  int32_t farbe = 0;
  int breite = 1;
  int art = 0;
  bool operator==(const LinienStil&) const = default;
};

struct Layer {
  int32_t handle = 0;  // 0 while detached and never added
  QString name;
  bool sichtbar = true;
  bool auswaehlbar = true;
  bool aktiv = false;
  int32_t fuellfarbe = -1;  // -1: no fill colour
  bool ohneFuellung = false;
  int reihenfolge = 0;  // display order: higher is drawn further to the front
  LinienStil linie;
  bool operator==(const Layer& o) const {
    return handle == o.handle && name == o.name && sichtbar == o.sichtbar && auswaehlbar == o.auswaehlbar &&
           aktiv == o.aktiv && fuellfarbe == o.fuellfarbe && ohneFuellung == o.ohneFuellung &&
           reihenfolge == o.reihenfolge && linie == o.linie;
  }
  bool gefuellt() const { return fuellfarbe != -1 && !ohneFuellung; }
};

struct Schrift {
  QString name = QStringLiteral("Arial");
  double groesse = 10;  // typographic points, the same on screen at every zoom and on paper
  bool fett = false;
  bool kursiv = false;
  bool operator==(const Schrift&) const = default;
};

// The text part of a text or symbol object. A text whose font is one of the Windows symbol
// fonts ("Marlett", "Webdings", "Wingdings") is drawn as one of our vector symbols
// (Symbole.h); the numbers in the comments are the properties the plan windows set.
struct Textteil {
  QPointF position;                // 3: the point the text is aligned to
  QString text;                    // 4
  Schrift schrift;                 // 5: name and size
  int32_t farbe = 0;               // 6: own colour, used unless farbeVomLayer
  int ausrichtungH = 0;            // 7: 0 left, 1 centred, 2 right of the position
  int ausrichtungV = 0;            // 8: 0 position at the top, 1 centred, 2 at the bottom
  bool farbeVomLayer = false;      // 9: draw in the layer's outline colour
  double winkel = 0;               // 11: rotation in degrees, counter-clockwise
  bool deckend = false;            // 12: a white box behind the text hides what lies below
  bool operator==(const Textteil&) const = default;
};

struct Objekt {
  int32_t handle = 0;
  int32_t layer = 0;
  ObjektTyp typ = ObjektTyp::Flaeche;
  int32_t herkunftLayer = 0;     // layer the object came from before its last move
  bool ausgewaehlt = false;      // kept by Zeichnung (selection)
  uint64_t auswahlNr = 0;        // kept by Zeichnung: when it was selected
  QString primaryId;
  QString beschriftung;          // label drawn in the middle of an area
  QList<QPolygonF> ringe;        // area: outer rings and holes (even-odd); path: one open
                                 // ring; point: one ring of one point; text: empty
  Textteil text;                 // text objects only
  QRectF grenzen;                // bounding box, kept up to date by Zeichnung
};

// How selected objects are marked on screen.
struct Hervorhebung {
  int32_t farbe = 255;       // 1
  int breite = 2;            // 2: pixels
  bool gefuellt = false;     // 3: selected areas are filled with the colour, half transparent
  int linienart = 1;         // 4: 1 solid, 2 dashed
  bool eckpunkte = true;     // 5: corner points of a few selected objects are shown
  bool vordergrund = true;   // 6: the marking is drawn above every layer
  bool operator==(const Hervorhebung&) const = default;
};

// The part of the drawing that is printed: `x`, `y` the lower left corner in map units,
// `hoehe` its height; its width follows the page's proportions. `prozent` is how much of the
// printable page the area fills (100: all of it).
struct Druckbereich {
  double prozent = 100;  // 1
  double hoehe = 0;      // 2
  double x = 0;          // 3
  double y = 0;          // 4
  bool operator==(const Druckbereich&) const = default;
};

struct Einheit {
  QString name = QStringLiteral("m");
  double meterProEinheit = 1.0;
  bool operator==(const Einheit&) const = default;
};

// Told about every change, so a widget can redraw and report the selection.
class ZeichnungsBeobachter {
 public:
  virtual ~ZeichnungsBeobachter() = default;
  virtual void inhaltGeaendert() = 0;
  virtual void auswahlGeaendert(int anzahl) = 0;
};

class Zeichnung {
 public:
  Zeichnung();
  ~Zeichnung();
  Zeichnung(const Zeichnung&) = delete;
  Zeichnung& operator=(const Zeichnung&) = delete;

  // Takes over everything of `andere` (layers, objects, settings; the selection is emptied),
  // keeping this drawing's observer. Used to swap in a completely loaded file.
  void uebernehmen(Zeichnung&& andere);
  // Empties the drawing: no layers, no objects, default settings.
  void leeren();

  void setBeobachter(ZeichnungsBeobachter* b) { beobachter_ = b; }

  // Whether the drawing changed since it was loaded or last saved. Every change of layers,
  // objects or settings sets it; the selection and the layer flags visible, selectable and
  // active (which follow the plan windows' modes) do not. Code that sets one of the settings
  // below directly calls setVeraendert(); loading and saving clear it.
  bool veraendert() const { return veraendert_; }
  void setVeraendert(bool ja = true) { veraendert_ = ja; }

  // --- settings ---------------------------------------------------------------
  Einheit einheit;
  std::optional<QRectF> seite;  // the drawing's page (whole page, command 433)
  Hervorhebung hervorhebung;
  std::optional<Druckbereich> druckbereich;

  // --- layers (in list order) -------------------------------------------------
  const std::vector<Layer>& layer() const { return layer_; }
  const Layer* layerNachHandle(int32_t handle) const;
  const Layer* layerNachName(const QString& name) const;  // the first of that name
  // Adds a layer (a name that exists already is accepted); returns its new handle, or the
  // given one when the layer carries a handle that is still free (loading a file).
  int32_t layerHinzufuegen(Layer l);
  // Writes a changed layer back to the layer with its handle; false when there is none.
  bool layerSetzen(const Layer& l);
  // Removes every layer of that name; an unknown name is no error. Objects of a removed layer
  // go back to the layer they came from, else to layer "0", else to the first layer left.
  int layerEntfernen(const QString& name);
  bool layerEntfernen(int32_t handle);
  // The layer that new objects and command 414 go to: of the active layers the one made
  // active last; 0 when none is active.
  int32_t zielLayer() const;
  // The layer for a new object: the target layer, else the first layer, else a new layer "0".
  int32_t layerFuerNeuesObjekt();

  // --- objects (in list order) ------------------------------------------------
  int anzahlObjekte() const { return static_cast<int>(objekte_.size()) - entfernt_; }
  const Objekt* objekt(int32_t handle) const;
  Objekt* objektZumAendern(int32_t handle);  // call geaendert(handle) afterwards
  void geaendert(int32_t handle);             // geometry or text of the object changed
  // Adds an object on its layer (0: the layer for a new object); returns the handle.
  int32_t objektHinzufuegen(Objekt o);
  bool objektEntfernen(int32_t handle);
  int objekteEntfernen(const std::vector<int32_t>& handles);
  // Every object whose PrimaryID equals `id`, in list order (an empty id finds none).
  std::vector<int32_t> objekteMitId(const QString& id) const;
  int32_t ersteMitId(const QString& id) const;  // 0 when none
  void setPrimaryId(int32_t handle, const QString& id);
  void setObjektLayer(int32_t handle, int32_t layer);
  // Puts every selected object onto `layer` (command 414); returns how many moved.
  int auswahlAufLayer(int32_t layer);
  // Handles of all objects in list order.
  std::vector<int32_t> objektHandles() const;
  // Calls f(const Objekt&) for every object in list order.
  template <class F>
  void fuerJedesObjekt(F&& f) const {
    durchlaufen([&](Objekt& o) { f(std::as_const(o)); });
  }
  // Bounding box of all objects (texts count with their position); empty when none.
  QRectF huelle() const;
  static QRectF huelle(const Objekt& o);

  // --- selection (in selection order) ------------------------------------------
  const std::vector<int32_t>& auswahl() const;
  int anzahlAusgewaehlt() const { return anzahlAusgewaehlt_; }
  bool istAusgewaehlt(int32_t handle) const {
    const Objekt* o = objekt(handle);
    return o && o->ausgewaehlt;
  }
  // Selects or deselects; false when nothing changed. Any object can be selected by code,
  // whatever the flags of its layer.
  bool auswaehlen(int32_t handle, bool ja);
  // Selects every object for which passt(const Objekt&) holds, in list order, in one walk:
  // each object is read once, not looked up again by its handle after a walk over them all.
  // Returns how many it selected.
  template <class F>
  int auswaehlenWenn(F&& passt) {
    int n = 0;
    durchlaufen([&](Objekt& o) {
      if (passt(std::as_const(o)) && markieren(o, true)) ++n;
    });
    return n;
  }
  void auswahlLeeren();
  // Empties the selection without telling the observer (overview commands 471 and 472).
  void auswahlStillLeeren();

  // Collects selection changes: the observer hears once, when the outermost bundle ends.
  class Buendel {
   public:
    explicit Buendel(Zeichnung& z) : z_(z) { ++z_.buendelTiefe_; }
    ~Buendel();
    Buendel(const Buendel&) = delete;
    Buendel& operator=(const Buendel&) = delete;

   private:
    Zeichnung& z_;
  };

  int32_t naechsterHandle() const { return naechsterHandle_; }

 private:
  // f(Objekt&) for every object in list order. Each object lies on its own in the heap: the
  // object eight further on is fetched ahead, and the characters of the PrimaryID (which most
  // walks compare) of the one four further on.
  template <class F>
  void durchlaufen(F&& f) const {
    const size_t n = objekte_.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + 8 < n) __builtin_prefetch(objekte_[i + 8].get());
      if (i + 4 < n && objekte_[i + 4]) __builtin_prefetch(objekte_[i + 4]->primaryId.constData());
      if (objekte_[i]) f(*objekte_[i]);
    }
  }
  // Selects or deselects the object; false when nothing changed.
  bool markieren(Objekt& o, bool ja);
  void inhaltMelden();
  void aenderungMelden();  // a change of what the file holds
  void auswahlMelden();
  void idEintragen(int32_t handle, const QString& id);
  void idAustragen(int32_t handle, const QString& id);
  void verdichten();
  void layerEntfernen(const std::vector<int32_t>& weg);
  int32_t neuerHandle(int32_t gewuenscht);
  bool handleBelegt(int32_t h) const;

  std::vector<Layer> layer_;
  std::vector<uint64_t> aktivSeit_;  // per layer: when its active flag was set last
  uint64_t aktivZaehler_ = 0;
  std::vector<std::unique_ptr<Objekt>> objekte_;  // removed objects leave a gap until verdichten()
  // Handle to position in objekte_: a plain array for the small handles the program gives
  // out, a hash for the rare large ones a generated file may carry.
  class Platzverzeichnis {
   public:
    static constexpr int32_t kDicht = 1 << 20;
    const size_t* finden(int32_t h) const {
      if (h >= 0 && h < kDicht) {
        const size_t i = static_cast<size_t>(h);
        return i < dicht_.size() && dicht_[i] != kLeer ? &dicht_[i] : nullptr;
      }
      const auto it = gross_.constFind(h);
      return it == gross_.constEnd() ? nullptr : &*it;
    }
    void setzen(int32_t h, size_t platz) {
      if (h >= 0 && h < kDicht) {
        if (static_cast<size_t>(h) >= dicht_.size()) dicht_.resize(static_cast<size_t>(h) + 1 + dicht_.size() / 2, kLeer);
        dicht_[static_cast<size_t>(h)] = platz;
      } else {
        gross_.insert(h, platz);
      }
    }
    void entfernen(int32_t h) {
      if (h >= 0 && h < kDicht) {
        if (static_cast<size_t>(h) < dicht_.size()) dicht_[static_cast<size_t>(h)] = kLeer;
      } else {
        gross_.remove(h);
      }
    }
    void leeren() {
      dicht_.clear();
      gross_.clear();
    }

   private:
    static constexpr size_t kLeer = static_cast<size_t>(-1);
    std::vector<size_t> dicht_;
    QHash<int32_t, size_t> gross_;
  };
  Platzverzeichnis index_;
  // PrimaryID to objects; nearly every id stands for one object, kept inline in the node.
  // Ids written as plain decimal numbers (berth, cylinder and receipt numbers) are kept by
  // their value, so finding one needs no text hashed or compared.
  using IdObjekte = QVarLengthArray<int32_t, 1>;
  QHash<qint64, IdObjekte> idZahl_;
  QHash<QString, IdObjekte> idText_;
  const IdObjekte* idObjekte(const QString& id) const;
  int entfernt_ = 0;
  // The selection: entries in selection order; an entry whose object has been deselected
  // (or selected anew later) is stale and dropped when the list is next read, so that
  // deselecting many objects one by one stays linear.
  struct AuswahlEintrag {
    Objekt* objekt;  // alive: entries of removed objects are dropped at once
    uint64_t nr;
    bool gueltig() const { return objekt->ausgewaehlt && objekt->auswahlNr == nr; }
  };
  mutable std::vector<AuswahlEintrag> auswahlListe_;
  mutable std::vector<int32_t> auswahl_;
  mutable bool auswahlVeraltet_ = false;
  int anzahlAusgewaehlt_ = 0;
  uint64_t auswahlZaehler_ = 0;
  void auswahlZuruecksetzen();
  int32_t naechsterHandle_ = 1;
  ZeichnungsBeobachter* beobachter_ = nullptr;
  int buendelTiefe_ = 0;
  bool auswahlOffen_ = false;  // a selection change waits for the end of the bundle
  bool veraendert_ = false;
};

}  // namespace map
