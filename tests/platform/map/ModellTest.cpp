// The drawing model through the facade the plan windows use: layer entries and their
// detached layers, adding and removing, command 414, walks, perimeter and area.
#include "KartenHilfe.h"

#include <gtest/gtest.h>

using namespace karten_test;
using map::MapBefehl;
using map::MapLayer;
using map::MapObject;

namespace {

MapObject EintragNamens(map::MapControl& m, const QString& name) {
  for (MapObject e : m.LayerEntries())
    if (e.layer().Name() == name) return e;
  return MapObject();
}

}  // namespace

TEST(MapModell, LayerFlagsTakeEffectOnlyWhenTheDetachedLayerIsAssignedBack) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"));
  const int32_t berth = Flaeche(z, lp, Rechteck(0, 0, 5, 10), QStringLiteral("100001"));

  MapObject eintrag = EintragNamens(m, QStringLiteral("Liegeplatz"));
  ASSERT_TRUE(eintrag.gueltig());
  EXPECT_EQ(eintrag.Type(), map::ObjektTyp::LayerEintrag);
  EXPECT_EQ(eintrag.hObject(), lp);

  MapLayer l = eintrag.layer();
  l.setSelectable(false);
  l.setFillColor(255);
  EXPECT_TRUE(z.layerNachHandle(lp)->auswaehlbar) << "a detached copy must not change the layer";
  eintrag.setLayer(l);
  EXPECT_FALSE(z.layerNachHandle(lp)->auswaehlbar);
  EXPECT_EQ(z.layerNachHandle(lp)->fuellfarbe, 255);

  // the status views reach the layer through an object lying on it and assign it back there
  MapObject objekt = m.Objects().Item(berth);
  MapLayer ueberObjekt = objekt.layer();
  ueberObjekt.setActive(true);
  ueberObjekt.setSelectable(true);
  objekt.setLayer(ueberObjekt);
  EXPECT_TRUE(z.layerNachHandle(lp)->aktiv);
  EXPECT_TRUE(z.layerNachHandle(lp)->auswaehlbar);
  EXPECT_EQ(objekt.hLayer(), lp);
  EXPECT_EQ(objekt.PrimaryID(), QStringLiteral("100001"));
}

TEST(MapModell, LayersAreAddedAndRemovedByNameAndTheirObjectsStay) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), -1, true);
  Layer(z, QStringLiteral("0"));
  const int32_t a = Flaeche(z, lp, Rechteck(0, 0, 5, 10), QStringLiteral("100001"));
  const int32_t b = Flaeche(z, lp, Rechteck(5, 0, 5, 10), QStringLiteral("100002"));

  // the status viewer: a new active layer, the selected berths onto it (415, 448, 414)
  MapLayer status;
  status.setFillColor(0x00FF00);
  status.setDisplayOrder(3);
  status.setName(QStringLiteral("Status-1"));
  status.setActive(true);
  const int32_t s1 = m.LayerEntries().Add(status);
  EXPECT_NE(s1, lp);
  m.LayerEntries().Add(status);  // a name that exists is accepted
  EXPECT_EQ(m.LayerEntries().Count(), 4);

  m.Objects().Item(a).setIsSelected(true);
  m.MapCommand(415);
  m.MapCommand(448);
  m.MapCommand(414);
  EXPECT_EQ(m.Objects().Count(), 2) << "415, 448, 414 must move the berths, not copy them";
  const int32_t ziel = z.objekt(a)->layer;
  EXPECT_EQ(z.layerNachHandle(ziel)->name, QStringLiteral("Status-1"));
  EXPECT_EQ(z.layerNachHandle(ziel)->reihenfolge, 3);
  EXPECT_EQ(z.objekt(b)->layer, lp);

  m.LayerEntries().Remove(QStringLiteral("gibt es nicht"));  // no error
  m.LayerEntries().Remove(QStringLiteral("Status-1"));        // every layer of that name
  EXPECT_EQ(m.LayerEntries().Count(), 2);
  EXPECT_EQ(z.layerNachName(QStringLiteral("Status-1")), nullptr);
  ASSERT_NE(z.objekt(a), nullptr) << "a removed status layer must not take its berths with it";
  EXPECT_EQ(z.objekt(a)->layer, lp) << "the berth goes back where it came from";
  EXPECT_EQ(z.objekt(a)->primaryId, QStringLiteral("100001"));

  // an object without a layer to go back to lands on layer "0"
  const int32_t tuer = Layer(z, QStringLiteral("TUER"));
  const int32_t symbol = Text(z, tuer, QPointF(1, 1), QStringLiteral("T"), QStringLiteral("Velmaro Symbole"));
  m.LayerEntries().Remove(QStringLiteral("TUER"));
  EXPECT_EQ(z.layerNachHandle(z.objekt(symbol)->layer)->name, QStringLiteral("0"));
}

TEST(MapModell, Command414MovesTheSelectionOntoTheLayerMadeActiveLast) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), -1, true);
  const int32_t frei = Layer(z, QStringLiteral("Liegeplatz_FREI"), 0x00FF00);
  const int32_t belegt = Layer(z, QStringLiteral("Liegeplatz_BELEGT"), 0x0000FF);
  std::vector<int32_t> berths;
  for (int i = 0; i < 4; ++i) berths.push_back(Flaeche(z, lp, Rechteck(5 * i, 0, 5, 10), QString::number(100001 + i)));

  // nothing active but Liegeplatz: 414 leaves the objects where they are
  m.Objects().Item(berths[0]).setIsSelected(true);
  m.MapCommand(MapBefehl::AufAktivenLayer);
  EXPECT_EQ(z.objekt(berths[0])->layer, lp);

  // "Liegeplatz_BELEGT" is made active after "Liegeplatz_FREI", both stay active
  for (int32_t handle : {frei, belegt}) {
    MapObject e = m.LayerEntries().Item(handle);
    MapLayer l = e.layer();
    l.setActive(true);
    e.setLayer(l);
  }
  m.Objects().Item(berths[2]).setIsSelected(true);
  m.MapCommand(414);
  for (int32_t h : {berths[0], berths[2]}) {
    EXPECT_EQ(z.objekt(h)->layer, belegt);
    EXPECT_EQ(m.Objects().Item(h).PrimaryID(), z.objekt(h)->primaryId);
  }
  EXPECT_EQ(m.Objects().Item(berths[0]).PrimaryID(), QStringLiteral("100001"));
  EXPECT_EQ(z.objekt(berths[1])->layer, lp);
  EXPECT_EQ(z.objekt(berths[3])->layer, lp);
  EXPECT_TRUE(m.Objects().Item(berths[0]).IsSelected()) << "414 does not clear the selection; 400 does";
}

TEST(MapModell, PerimeterInMetresAndAreaInHectares) {
  struct Fall {
    const char* name;
    QList<QPolygonF> ringe;
    double meterProEinheit;
    double umfang;
    double flaeche;  // hectares
  };
  const QList<Fall> faelle = {
      {"rectangle 10 x 5 m", {Rechteck(0, 0, 10, 5)}, 1.0, 30.0, 0.005},
      {"clockwise ring", {Rechteck(0, 0, 10, 5)}, 1.0, 30.0, 0.005},
      {"with a hole of 2 x 2", {Rechteck(0, 0, 10, 5), Rechteck(1, 1, 2, 2)}, 1.0, 38.0, 0.0046},
      {"two parts", {Rechteck(0, 0, 2, 2), Rechteck(10, 0, 3, 3)}, 1.0, 20.0, 0.0013},
      {"drawn in centimetres", {Rechteck(0, 0, 1000, 500)}, 0.01, 30.0, 0.005},
  };
  for (const Fall& f : faelle) {
    map::MapControl m;
    map::Zeichnung& z = m.zeichnung();
    z.einheit.meterProEinheit = f.meterProEinheit;
    const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"));
    map::Objekt o;
    o.layer = lp;
    o.ringe = f.ringe;
    if (std::string(f.name) == "clockwise ring") std::reverse(o.ringe.first().begin(), o.ringe.first().end());
    const int32_t h = z.objektHinzufuegen(o);
    EXPECT_NEAR(m.Objects().Item(h).Umfang(), f.umfang, 1e-9) << f.name;
    EXPECT_NEAR(m.Objects().Item(h).Flaeche(), f.flaeche, 1e-9) << f.name;
  }
  // the status bar shows area * 10000 as square metres; a path has neither
  map::MapControl m;
  const int32_t weg = Weg(m.zeichnung(), Layer(m.zeichnung(), QStringLiteral("Hilfslinien")), Rechteck(0, 0, 3, 4));
  EXPECT_EQ(m.Objects().Item(weg).Flaeche(), 0.0);
  EXPECT_EQ(m.Objects().Item(weg).Umfang(), 0.0);
}

TEST(MapModell, WalksAreInListOrderAndSurviveRemovalsOnTheWay) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"));
  const int32_t wege = Layer(z, QStringLiteral("Hilfslinien"));
  std::vector<int32_t> alle;
  for (int i = 0; i < 6; ++i)
    alle.push_back(i % 2 ? Weg(z, wege, Rechteck(i, 0, 1, 1)) : Flaeche(z, lp, Rechteck(i, 0, 1, 1)));

  std::vector<int32_t> gesehen;
  for (MapObject o : m.Objects()) {
    gesehen.push_back(o.hObject());
    if (o.hLayer() == wege) m.Objects().Remove(o.hObject());  // as the path deletion does
  }
  EXPECT_EQ(gesehen, alle);
  EXPECT_EQ(m.Objects().Count(), 3);
  for (MapObject o : m.Objects()) EXPECT_EQ(o.hLayer(), lp);

  // both collections share one handle space: the entry for an object's layer handle names
  // the layer (how a plan window finds the layer of its selection)
  MapObject berth = *m.Objects().begin();
  EXPECT_EQ(m.Objects().Item(berth.hLayer()).layer().Name(), QStringLiteral("Liegeplatz"));
  // an object removed meanwhile reads empty and ignores writes
  m.Objects().Remove(berth.hObject());
  EXPECT_FALSE(berth.gueltig());
  berth.setIsSelected(true);
  EXPECT_TRUE(z.auswahl().empty());
}

TEST(MapModell, SelectionIsReportedSynchronouslyOnEveryRealChange) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"));
  const int32_t a = Flaeche(z, lp, Rechteck(0, 0, 5, 5), QStringLiteral("100001"));
  const int32_t b = Flaeche(z, lp, Rechteck(5, 0, 5, 5), QStringLiteral("100002"));
  std::vector<int> meldungen;
  QObject::connect(&m, &map::MapControl::AuswahlGeaendert, [&](int n) { meldungen.push_back(n); });

  m.Objects().ItemByPrimaryID(QStringLiteral("100002")).setIsSelected(true);
  ASSERT_EQ(meldungen, std::vector<int>{1}) << "reported before setIsSelected returns";
  m.Objects().Item(b).setIsSelected(true);  // no change, no report
  m.Objects().Item(a).setIsSelected(true);
  m.Objects().Item(b).setIsSelected(false);
  EXPECT_EQ(meldungen, (std::vector<int>{1, 2, 1}));

  std::vector<int32_t> reihenfolge;
  m.Objects().Item(b).setIsSelected(true);
  for (MapObject o : m.Selection().Objects()) reihenfolge.push_back(o.hObject());
  EXPECT_EQ(reihenfolge, (std::vector<int32_t>{a, b})) << "the selection keeps selection order";

  meldungen.clear();
  m.MapCommand(400);
  m.MapCommand(400);  // already empty: nothing to report
  EXPECT_EQ(meldungen, std::vector<int>{0});
}

// A layer assigned back with its active flag set becomes the one made active last, also when
// it already was active: command 414 and new objects go there.
TEST(Zeichnung, EinAktivZurueckgeschriebenerLayerWirdZuletztAktiv) {
  map::Zeichnung z;
  map::Layer a;
  a.name = QStringLiteral("A");
  a.aktiv = true;
  map::Layer b;
  b.name = QStringLiteral("B");
  const int32_t ha = z.layerHinzufuegen(a);
  const int32_t hb = z.layerHinzufuegen(b);
  map::Layer lb = *z.layerNachHandle(hb);
  lb.aktiv = true;
  z.layerSetzen(lb);
  EXPECT_EQ(z.zielLayer(), hb);
  z.layerSetzen(*z.layerNachHandle(ha));  // A was active all along
  EXPECT_EQ(z.zielLayer(), ha);
}
