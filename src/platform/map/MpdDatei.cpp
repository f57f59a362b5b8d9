/*
 * Turns a drawing into the JSON text of a plan file and back, and records the state of the file on
 * disk. Laden reads the bytes, has Lesen build a fresh drawing from them and hands that over only
 * when all of it was valid. Speichern goes the other way through Schreiben, but first runs the
 * text through Lesen as a trial, so the two must agree on every key and limit. Both can return a
 * Dateistand of the file, which StandLesen can take again later for comparison. Inside Lesen the
 * layers must come before the objects, which refer to them.
 */
#include "platform/map/MpdDatei.h"

#include "platform/vb/Dateien.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace map::mpd {

namespace {

// The names are those ObjektLesen compares with, so a change here needs the same change there.
// Both remaining types leave the switch by break and get "flaeche"; with no default branch, a
// compiler can warn when a new type is not handled.
QString TypName(ObjektTyp t) {
  switch (t) {
    case ObjektTyp::Punkt: return QStringLiteral("punkt");
    case ObjektTyp::Linienzug: return QStringLiteral("weg");
    case ObjektTyp::Text: return QStringLiteral("text");
    case ObjektTyp::Flaeche:
    case ObjektTyp::LayerEintrag: break;
  }
  return QStringLiteral("flaeche");
}

// Flattens the points into x, y pairs, the form Leser::punkte takes apart again: (1,2), (3,4)
// becomes [1,2,3,4]. No closing point is added or removed.
QJsonArray Koordinaten(const QPolygonF& ring) {
  QJsonArray a;
  for (const QPointF& p : ring) {
    a.append(p.x());
    a.append(p.y());
  }
  return a;
}

// --- reading --------------------------------------------------------------------

// A whole number that fits the 32 bits of handles, colours and styles; checked before any
// cast, since casting a number out of range is undefined.
bool IstGanzzahl(double d) { return std::isfinite(d) && d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0; }

// Reads single values with their type checked. A reader leaves `*aus` alone when an optional key
// is absent, so the defaults of the target struct stand in for it. A wrong value gives false and a
// message, and the callers pass that false straight up.
class Leser {
 public:
  explicit Leser(QString* fehler) : fehler_(fehler) {}

  // Always returns false, so that a check can report and leave in one statement. The place set
  // last goes in front, as in "Layer 2: negativer Handle"; a null `fehler_` just drops the text.
  bool falsch(const QString& text) {
    if (fehler_) *fehler_ = wo_.isEmpty() ? text : wo_ + QStringLiteral(": ") + text;
    return false;
  }
  void setWo(const QString& wo) { wo_ = wo; }

  bool zahl(const QJsonObject& o, QLatin1StringView schluessel, double* aus, bool pflicht = false) {
    const QJsonValue v = o.value(schluessel);
    // Only an absent key counts as not given. A JSON null is not undefined, so it fails the number
    // test below even for an optional key.
    if (v.isUndefined() && !pflicht) return true;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
      return falsch(QStringLiteral("\"%1\" ist keine Zahl").arg(schluessel));
    *aus = v.toDouble();
    return true;
  }
  bool ganzzahl(const QJsonObject& o, QLatin1StringView schluessel, int32_t* aus) {
    // Starts from the present value, so an absent key passes the whole-number test and gives the
    // same value back; a double holds every 32-bit integer exactly. 2.5 and 3000000000 are both
    // refused before the cast.
    double d = *aus;
    if (!zahl(o, schluessel, &d)) return false;
    if (!IstGanzzahl(d)) return falsch(QStringLiteral("\"%1\" ist keine ganze Zahl").arg(schluessel));
    *aus = static_cast<int32_t>(d);
    return true;
  }
  bool wahrheit(const QJsonObject& o, QLatin1StringView schluessel, bool* aus) {
    const QJsonValue v = o.value(schluessel);
    if (v.isUndefined()) return true;
    if (!v.isBool()) return falsch(QStringLiteral("\"%1\" ist weder true noch false").arg(schluessel));
    *aus = v.toBool();
    return true;
  }
  bool text(const QJsonObject& o, QLatin1StringView schluessel, QString* aus, bool pflicht = false) {
    const QJsonValue v = o.value(schluessel);
    if (v.isUndefined() && !pflicht) return true;
    if (!v.isString()) return falsch(QStringLiteral("\"%1\" ist kein Text").arg(schluessel));
    *aus = v.toString();
    return true;
  }
  // A flat list x1, y1, x2, y2, ... with at least `mindestens` points.
  bool punkte(const QJsonValue& v, qsizetype mindestens, QPolygonF* aus) {
    if (!v.isArray()) return falsch(QStringLiteral("Koordinatenliste fehlt"));
    const QJsonArray a = v.toArray();
    if (a.size() % 2 != 0) return falsch(QStringLiteral("ungerade Anzahl von Koordinaten"));
    if (a.size() / 2 < mindestens) return falsch(QStringLiteral("zu wenige Punkte (mindestens %1)").arg(mindestens));
    // Sized once from the checked count, so `p` can walk the storage while `i` moves two numbers
    // at a time: six numbers fill three points. If a coordinate is refused halfway, the polygon is
    // left partly filled, and the callers give it up.
    aus->resize(a.size() / 2);
    QPointF* p = aus->data();
    for (qsizetype i = 0; i < a.size(); i += 2, ++p) {
      const QJsonValue x = a.at(i), y = a.at(i + 1);
      if (!x.isDouble() || !y.isDouble() || !std::isfinite(x.toDouble()) || !std::isfinite(y.toDouble()))
        return falsch(QStringLiteral("Koordinate ist keine Zahl"));
      *p = QPointF(x.toDouble(), y.toDouble());
    }
    return true;
  }

 private:
  QString* fehler_;
  // Stays in force until the next setWo, so the place has to be set before each new part is read,
  // or a message would name the part before it.
  QString wo_;
};

// Only the name is required; every other key falls back to the default in Layer. The values gather
// in a local layer, so `*aus` changes only when all of them were valid.
bool LayerLesen(Leser& l, const QJsonObject& o, Layer* aus) {
  Layer layer;
  if (!l.text(o, QLatin1StringView("name"), &layer.name, true)) return false;
  if (!l.ganzzahl(o, QLatin1StringView("handle"), &layer.handle) ||
      !l.wahrheit(o, QLatin1StringView("sichtbar"), &layer.sichtbar) ||
      !l.wahrheit(o, QLatin1StringView("auswaehlbar"), &layer.auswaehlbar) ||
      !l.wahrheit(o, QLatin1StringView("aktiv"), &layer.aktiv) ||
      !l.ganzzahl(o, QLatin1StringView("fuellfarbe"), &layer.fuellfarbe) ||
      !l.wahrheit(o, QLatin1StringView("ohneFuellung"), &layer.ohneFuellung) ||
      !l.ganzzahl(o, QLatin1StringView("reihenfolge"), &layer.reihenfolge) ||
      !l.ganzzahl(o, QLatin1StringView("linienfarbe"), &layer.linie.farbe) ||
      !l.ganzzahl(o, QLatin1StringView("linienbreite"), &layer.linie.breite) ||
      !l.ganzzahl(o, QLatin1StringView("linienart"), &layer.linie.art))
    return false;
  // 0 is let through and means that the file gives no handle; Lesen leaves it out of its check for
  // duplicates.
  if (layer.handle < 0) return l.falsch(QStringLiteral("negativer Handle"));
  *aus = layer;
  return true;
}

// Needs the layers to be in `z` already, since every object must name an existing one. As with the
// layers, `*aus` is written only at the end, after the part that depends on the type was read.
bool ObjektLesen(Leser& l, const QJsonObject& o, const Zeichnung& z, Objekt* aus) {
  Objekt obj;
  QString typ;
  if (!l.text(o, QLatin1StringView("typ"), &typ, true)) return false;
  if (!l.ganzzahl(o, QLatin1StringView("handle"), &obj.handle) ||
      !l.text(o, QLatin1StringView("id"), &obj.primaryId) ||
      !l.text(o, QLatin1StringView("beschriftung"), &obj.beschriftung) ||
      !l.ganzzahl(o, QLatin1StringView("herkunft"), &obj.herkunftLayer))
    return false;
  if (obj.handle < 0) return l.falsch(QStringLiteral("negativer Handle"));

  // the layer by handle (as written) or by name (handy for generated files)
  const QJsonValue lv = o.value(QLatin1StringView("layer"));
  // Stays null when the lookup finds nothing, which is refused below. The order of the branches
  // matters: a number must have passed IstGanzzahl before the next branch casts it to 32 bits.
  const Layer* layer = nullptr;
  if (lv.isString()) layer = z.layerNachName(lv.toString());
  else if (lv.isDouble() && !IstGanzzahl(lv.toDouble())) return l.falsch(QStringLiteral("\"layer\" ist keine ganze Zahl"));
  else if (lv.isDouble()) layer = z.layerNachHandle(static_cast<int32_t>(lv.toDouble()));
  else return l.falsch(QStringLiteral("\"layer\" fehlt"));
  if (!layer) return l.falsch(QStringLiteral("der Layer %1 existiert nicht").arg(lv.isString() ? lv.toString() : QString::number(lv.toDouble())));
  // Whether the file gave a name or a number, the object keeps the layer's handle, and Schreiben
  // then writes that.
  obj.layer = layer->handle;

  if (typ == QLatin1StringView("flaeche")) {
    obj.typ = ObjektTyp::Flaeche;
    const QJsonValue rv = o.value(QLatin1StringView("ringe"));
    if (!rv.isArray() || rv.toArray().isEmpty()) return l.falsch(QStringLiteral("\"ringe\" fehlt"));
    for (const QJsonValue& r : rv.toArray()) {
      QPolygonF ring;
      // An area needs at least three points in each ring, a "weg" at least two; one short ring
      // refuses the whole object.
      if (!l.punkte(r, 3, &ring)) return false;
      obj.ringe << ring;
    }
  } else if (typ == QLatin1StringView("weg")) {
    obj.typ = ObjektTyp::Linienzug;
    QPolygonF weg;
    if (!l.punkte(o.value(QLatin1StringView("punkte")), 2, &weg)) return false;
    obj.ringe << weg;
  } else if (typ == QLatin1StringView("punkt")) {
    obj.typ = ObjektTyp::Punkt;
    double x = 0, y = 0;
    if (!l.zahl(o, QLatin1StringView("x"), &x, true) || !l.zahl(o, QLatin1StringView("y"), &y, true)) return false;
    // A point is kept as a ring with a single corner, so its position lies in `ringe` as for the
    // other shapes. A text has its position in Textteil instead.
    obj.ringe << QPolygonF({QPointF(x, y)});
  } else if (typ == QLatin1StringView("text")) {
    obj.typ = ObjektTyp::Text;
    Textteil& t = obj.text;
    double x = 0, y = 0;
    if (!l.zahl(o, QLatin1StringView("x"), &x, true) || !l.zahl(o, QLatin1StringView("y"), &y, true) ||
        !l.text(o, QLatin1StringView("text"), &t.text) || !l.text(o, QLatin1StringView("schrift"), &t.schrift.name) ||
        !l.zahl(o, QLatin1StringView("groesse"), &t.schrift.groesse) ||
        !l.wahrheit(o, QLatin1StringView("fett"), &t.schrift.fett) ||
        !l.wahrheit(o, QLatin1StringView("kursiv"), &t.schrift.kursiv) ||
        !l.ganzzahl(o, QLatin1StringView("farbe"), &t.farbe) ||
        !l.ganzzahl(o, QLatin1StringView("ausrichtungH"), &t.ausrichtungH) ||
        !l.ganzzahl(o, QLatin1StringView("ausrichtungV"), &t.ausrichtungV) ||
        !l.wahrheit(o, QLatin1StringView("farbeVomLayer"), &t.farbeVomLayer) ||
        !l.zahl(o, QLatin1StringView("winkel"), &t.winkel) || !l.wahrheit(o, QLatin1StringView("deckend"), &t.deckend))
      return false;
    // Tested after reading, so it covers a size from the file as well as the default that stays
    // when the key is absent.
    if (t.schrift.groesse <= 0) return l.falsch(QStringLiteral("Schriftgröße muss größer als 0 sein"));
    t.position = QPointF(x, y);
  } else {
    return l.falsch(QStringLiteral("unbekannter Objekttyp \"%1\"").arg(typ));
  }
  *aus = std::move(obj);
  return true;
}

}  // namespace

// Fills `z` while it reads, so after a false the drawing may hold the header and some of the
// layers and objects. Laden and Speichern therefore pass a fresh drawing and use or drop it as a
// whole.
bool Lesen(const QByteArray& daten, Zeichnung& z, QString* fehler) {
  Leser l(fehler);
  QJsonParseError pe;
  const QJsonDocument doc = QJsonDocument::fromJson(daten, &pe);
  if (pe.error != QJsonParseError::NoError)
    return l.falsch(QStringLiteral("die Datei ist beschädigt (%1 bei Zeichen %2)").arg(pe.errorString()).arg(pe.offset));
  if (!doc.isObject() || doc.object().value(QLatin1StringView("format")).toString() != QLatin1StringView(kFormat))
    return l.falsch(QStringLiteral("die Datei ist keine Plandatei dieses Programms"));
  const QJsonObject wurzel = doc.object();
  const QJsonValue version = wurzel.value(QLatin1StringView("version"));
  // Whole numbers from 1 up are accepted, so 0 and 1.5 are refused. The value stays a double here
  // and in the next test, as a huge number in a damaged file could not be cast.
  if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
    return l.falsch(QStringLiteral("die Formatversion fehlt"));
  if (version.toDouble() > kVersion)
    return l.falsch(QStringLiteral("die Datei hat die Formatversion %1; dieses Programm liest nur bis Version %2")
                        .arg(version.toDouble(), 0, 'g', 17)
                        .arg(kVersion));

  if (const QJsonValue e = wurzel.value(QLatin1StringView("einheit")); !e.isUndefined()) {
    if (!e.isObject()) return l.falsch(QStringLiteral("\"einheit\" ist kein Objekt"));
    l.setWo(QStringLiteral("Einheit"));
    if (!l.text(e.toObject(), QLatin1StringView("name"), &z.einheit.name) ||
        !l.zahl(e.toObject(), QLatin1StringView("meterProEinheit"), &z.einheit.meterProEinheit))
      return false;
    // A length of 0 or less for the unit would spoil everything measured in metres, so it is
    // refused here and not left to the calculations.
    if (z.einheit.meterProEinheit <= 0) return l.falsch(QStringLiteral("\"meterProEinheit\" muss größer als 0 sein"));
  }
  if (const QJsonValue s = wurzel.value(QLatin1StringView("seite")); !s.isUndefined()) {
    l.setWo(QStringLiteral("Seite"));
    QPolygonF ecken;
    if (!l.punkte(s, 2, &ecken)) return false;
    // punkte only checks a lower limit, so six numbers would pass it as three points; a page is
    // exactly two corners.
    if (ecken.size() != 2) return l.falsch(QStringLiteral("zwei Ecken erwartet"));
    // The corners may come in any order: [10,8,0,0] becomes the rectangle from (0,0) to (10,8).
    z.seite = QRectF(ecken[0], ecken[1]).normalized();
  }
  if (const QJsonValue h = wurzel.value(QLatin1StringView("hervorhebung")); h.isObject()) {
    l.setWo(QStringLiteral("Hervorhebung"));
    const QJsonObject o = h.toObject();
    Hervorhebung& hv = z.hervorhebung;
    if (!l.ganzzahl(o, QLatin1StringView("farbe"), &hv.farbe) || !l.ganzzahl(o, QLatin1StringView("breite"), &hv.breite) ||
        !l.wahrheit(o, QLatin1StringView("gefuellt"), &hv.gefuellt) ||
        !l.ganzzahl(o, QLatin1StringView("linienart"), &hv.linienart) ||
        !l.wahrheit(o, QLatin1StringView("eckpunkte"), &hv.eckpunkte) ||
        !l.wahrheit(o, QLatin1StringView("vordergrund"), &hv.vordergrund))
      return false;
  }
  if (const QJsonValue d = wurzel.value(QLatin1StringView("druckbereich")); d.isObject()) {
    l.setWo(QStringLiteral("Druckbereich"));
    const QJsonObject o = d.toObject();
    // Collected in a local value, so the drawing gets a print area only when x, y and height were
    // all there; "prozent" may be absent.
    Druckbereich b;
    if (!l.zahl(o, QLatin1StringView("x"), &b.x, true) || !l.zahl(o, QLatin1StringView("y"), &b.y, true) ||
        !l.zahl(o, QLatin1StringView("hoehe"), &b.hoehe, true) || !l.zahl(o, QLatin1StringView("prozent"), &b.prozent))
      return false;
    z.druckbereich = b;
  }

  const QJsonValue layer = wurzel.value(QLatin1StringView("layer"));
  const QJsonValue objekte = wurzel.value(QLatin1StringView("objekte"));
  // Clears the place, or a missing list would be reported as part of the header section read last.
  l.setWo(QString());
  if (!layer.isArray()) return l.falsch(QStringLiteral("die Layerliste fehlt"));
  if (!objekte.isArray()) return l.falsch(QStringLiteral("die Objektliste fehlt"));

  // Holds the layer handles given in this file. 0 is not entered, so any number of layers may come
  // without a handle.
  QList<int32_t> handles;
  int i = 0;
  for (const QJsonValue& v : layer.toArray()) {
    l.setWo(QStringLiteral("Layer %1").arg(++i));
    if (!v.isObject()) return l.falsch(QStringLiteral("kein Objekt"));
    Layer neu;
    if (!LayerLesen(l, v.toObject(), &neu)) return false;
    if (neu.handle != 0) {
      if (handles.contains(neu.handle)) return l.falsch(QStringLiteral("der Handle %1 kommt zweimal vor").arg(neu.handle));
      handles << neu.handle;
    }
    z.layerHinzufuegen(neu);
  }
  // Counts again from the start, so that messages number the objects from 1.
  i = 0;
  for (const QJsonValue& v : objekte.toArray()) {
    l.setWo(QStringLiteral("Objekt %1").arg(++i));
    if (!v.isObject()) return l.falsch(QStringLiteral("kein Objekt"));
    Objekt neu;
    if (!ObjektLesen(l, v.toObject(), z, &neu)) return false;
    if (neu.handle != 0) {
      // Layers and objects share one range of numbers: with a layer 5 in the file, an object 5 is
      // refused just like a second object 5.
      if (z.objekt(neu.handle) || z.layerNachHandle(neu.handle))
        return l.falsch(QStringLiteral("der Handle %1 kommt zweimal vor").arg(neu.handle));
    }
    // An unknown layer of origin is no reason to refuse the file, unlike an unknown "layer"; it is
    // reset to 0, which Schreiben leaves out. The test works only because all layers are in `z` by
    // now.
    if (neu.herkunftLayer != 0 && !z.layerNachHandle(neu.herkunftLayer)) neu.herkunftLayer = 0;
    z.objektHinzufuegen(std::move(neu));
  }
  return true;
}

// Puts the text together by hand from compact pieces, because QJsonDocument alone would give
// either a single line or one line for each value. The result has to stay valid JSON with the keys
// Lesen expects.
QByteArray Schreiben(const Zeichnung& z) {
  // The compact form ends with the closing brace and no line break, which the chop after the
  // header relies on; the indented form would lose its line break there instead.
  auto zeile = [](const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
  QJsonObject kopf;
  kopf.insert(QLatin1StringView("format"), QLatin1StringView(kFormat));
  kopf.insert(QLatin1StringView("version"), kVersion);
  kopf.insert(QLatin1StringView("einheit"),
              QJsonObject{{QStringLiteral("name"), z.einheit.name}, {QStringLiteral("meterProEinheit"), z.einheit.meterProEinheit}});
  if (z.seite)
    kopf.insert(QLatin1StringView("seite"), QJsonArray{z.seite->left(), z.seite->top(), z.seite->right(), z.seite->bottom()});
  const Hervorhebung& h = z.hervorhebung;
  kopf.insert(QLatin1StringView("hervorhebung"),
              QJsonObject{{QStringLiteral("farbe"), h.farbe},
                          {QStringLiteral("breite"), h.breite},
                          {QStringLiteral("gefuellt"), h.gefuellt},
                          {QStringLiteral("linienart"), h.linienart},
                          {QStringLiteral("eckpunkte"), h.eckpunkte},
                          {QStringLiteral("vordergrund"), h.vordergrund}});
  if (z.druckbereich)
    kopf.insert(QLatin1StringView("druckbereich"), QJsonObject{{QStringLiteral("x"), z.druckbereich->x},
                                                               {QStringLiteral("y"), z.druckbereich->y},
                                                               {QStringLiteral("hoehe"), z.druckbereich->hoehe},
                                                               {QStringLiteral("prozent"), z.druckbereich->prozent}});
  // The header keys first, then one layer and one object a line: readable and diffable.
  QByteArray aus = zeile(kopf);
  aus.chop(1);  // the closing brace
  // Carries on inside the header object that was just opened up. The leading comma is always
  // right, since the header holds at least "format" and "version".
  aus += ",\n\"layer\": [";
  bool erstes = true;
  for (const Layer& l : z.layer()) {
    QJsonObject o{{QStringLiteral("handle"), l.handle},
                  {QStringLiteral("name"), l.name},
                  {QStringLiteral("sichtbar"), l.sichtbar},
                  {QStringLiteral("auswaehlbar"), l.auswaehlbar},
                  {QStringLiteral("aktiv"), l.aktiv},
                  {QStringLiteral("fuellfarbe"), l.fuellfarbe},
                  {QStringLiteral("ohneFuellung"), l.ohneFuellung},
                  {QStringLiteral("reihenfolge"), l.reihenfolge},
                  {QStringLiteral("linienfarbe"), l.linie.farbe},
                  {QStringLiteral("linienbreite"), l.linie.breite},
                  {QStringLiteral("linienart"), l.linie.art}};
    // The separator goes before each entry but the first, so no comma is left after the last one,
    // which JSON would not allow. An empty list becomes "[", a line break and "]".
    aus += erstes ? "\n" : ",\n";
    aus += zeile(o);
    erstes = false;
  }
  aus += "\n],\n\"objekte\": [";
  erstes = true;
  z.fuerJedesObjekt([&](const Objekt& ob) {
    QJsonObject o{{QStringLiteral("handle"), ob.handle},
                  {QStringLiteral("layer"), ob.layer},
                  {QStringLiteral("typ"), TypName(ob.typ)}};
    // Empty texts and an origin of 0 are left out to keep the lines short; on reading, an absent
    // key leaves the field as a new Objekt has it.
    if (!ob.primaryId.isEmpty()) o.insert(QLatin1StringView("id"), ob.primaryId);
    if (!ob.beschriftung.isEmpty()) o.insert(QLatin1StringView("beschriftung"), ob.beschriftung);
    if (ob.herkunftLayer != 0) o.insert(QLatin1StringView("herkunft"), ob.herkunftLayer);
    switch (ob.typ) {
      case ObjektTyp::Flaeche: {
        QJsonArray ringe;
        for (const QPolygonF& r : ob.ringe) ringe.append(Koordinaten(r));
        o.insert(QLatin1StringView("ringe"), ringe);
        break;
      }
      case ObjektTyp::Linienzug:
        // Only the first ring is written. A path without one gives an empty list, which punkte
        // refuses for having fewer than two points, so Speichern does not write such a drawing.
        o.insert(QLatin1StringView("punkte"), ob.ringe.isEmpty() ? QJsonArray() : Koordinaten(ob.ringe.first()));
        break;
      case ObjektTyp::Punkt: {
        // first() must not be called on an empty list, so both levels are tested before it;
        // without a corner the point is written as (0,0).
        const QPointF p = ob.ringe.isEmpty() || ob.ringe.first().isEmpty() ? QPointF() : ob.ringe.first().first();
        o.insert(QLatin1StringView("x"), p.x());
        o.insert(QLatin1StringView("y"), p.y());
        break;
      }
      case ObjektTyp::Text: {
        const Textteil& t = ob.text;
        o.insert(QLatin1StringView("x"), t.position.x());
        o.insert(QLatin1StringView("y"), t.position.y());
        o.insert(QLatin1StringView("text"), t.text);
        o.insert(QLatin1StringView("schrift"), t.schrift.name);
        o.insert(QLatin1StringView("groesse"), t.schrift.groesse);
        // The flags are written only when true and the angle only when it is not 0. This depends
        // on the defaults in Textteil being false and 0: with another default, a value left out
        // here would come back changed.
        if (t.schrift.fett) o.insert(QLatin1StringView("fett"), true);
        if (t.schrift.kursiv) o.insert(QLatin1StringView("kursiv"), true);
        o.insert(QLatin1StringView("farbe"), t.farbe);
        o.insert(QLatin1StringView("ausrichtungH"), t.ausrichtungH);
        o.insert(QLatin1StringView("ausrichtungV"), t.ausrichtungV);
        if (t.farbeVomLayer) o.insert(QLatin1StringView("farbeVomLayer"), true);
        if (t.winkel != 0) o.insert(QLatin1StringView("winkel"), t.winkel);
        if (t.deckend) o.insert(QLatin1StringView("deckend"), true);
        break;
      }
      // Adds no coordinates, so such an object would stand in the text as a "flaeche" without
      // "ringe". Lesen refuses that, and Speichern leaves the file on disk as it was.
      case ObjektTyp::LayerEintrag: break;
    }
    aus += erstes ? "\n" : ",\n";
    aus += zeile(o);
    erstes = false;
  });
  // Closes the object list and then the outer object whose brace was chopped off after the header.
  aus += "\n]\n}\n";
  return aus;
}

// Size and hash come from the bytes given, the time from the file on disk, so it has to be called
// after `daten` was read from or written to that file. UTC keeps the time independent of the time
// zone.
Dateistand StandVon(const QString& pfad, const QByteArray& daten) {
  Dateistand s;
  s.vorhanden = true;
  s.groesse = daten.size();
  s.zeit = QFileInfo(pfad).lastModified().toUTC();
  s.hash = QCryptographicHash::hash(daten, QCryptographicHash::Sha256);
  return s;
}

// Reads the whole file, because the hash needs its contents. A missing path, a folder and an
// unreadable file all give the same default Dateistand.
Dateistand StandLesen(const QString& pfad) {
  QByteArray daten;
  if (!QFileInfo(pfad).isFile() || !vb::DateiLesen(pfad, &daten)) return {};
  return StandVon(pfad, daten);
}

// Builds the drawing in `neu` and replaces `z` only after a complete read. On failure `z` is
// emptied and does not keep its old contents, and `stand` stays at the default set at the start,
// so it never describes a file that was not loaded.
bool Laden(const QString& pfad, Zeichnung& z, QString* fehler, Dateistand* stand) {
  QByteArray daten;
  QString grund;
  Zeichnung neu;
  if (stand) *stand = Dateistand();
  if (!QFileInfo::exists(pfad)) {
    grund = QStringLiteral("die Datei existiert nicht");
  } else if (!vb::DateiLesen(pfad, &daten, &grund)) {
    grund = QStringLiteral("die Datei kann nicht gelesen werden");
  } else if (Lesen(daten, neu, &grund)) {
    // Filling the drawing is not an edit, so the mark is cleared before uebernehmen hands it over.
    neu.setVeraendert(false);
    z.uebernehmen(std::move(neu));
    if (stand) *stand = StandVon(pfad, daten);
    return true;
  }
  z.leeren();
  // Both texts go into one arg call, which replaces them in a single pass; with two calls, a "%2"
  // within the path would be taken for the place of the reason.
  if (fehler) *fehler = QStringLiteral("Die Plandatei \"%1\" kann nicht geladen werden: %2.").arg(pfad, grund);
  return false;
}

// Writes, tries and saves the same bytes, so what was tested is what lands on disk. The drawing is
// const here, so clearing its changed mark is left to the caller, and `stand` is touched only on
// success.
bool Speichern(const Zeichnung& z, const QString& pfad, QString* fehler, Dateistand* stand) {
  const QByteArray daten = Schreiben(z);
  QString grund;
  // What is written must load again: a drawing holding a value the format cannot carry is
  // not written, and the file on disk stays as it was.
  Zeichnung probe;
  // A coordinate that is NaN or infinite shows why: Qt writes it as null, and punkte refuses null
  // as not being a number. A font size of 0 is caught in the same way.
  if (!Lesen(daten, probe, &grund)) {
    grund = QStringLiteral("Die Zeichnung enthält einen Wert, den die Plandatei nicht aufnehmen kann (%1).").arg(grund);
  } else if (vb::DateiSchreiben(pfad, daten, &grund)) {
    // Taken after the write, so that it holds the new time of the file; taken earlier, a later
    // comparison would see this save as a change from elsewhere.
    if (stand) *stand = StandVon(pfad, daten);
    return true;
  }
  if (fehler) *fehler = QStringLiteral("Die Plandatei \"%1\" konnte nicht gespeichert werden.\n%2").arg(pfad, grund);
  return false;
}

}  // namespace map::mpd
