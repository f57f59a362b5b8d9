// The map commands' effects on the drawing: union, punch, difference, delete, change id,
// reduce points, select along paths, copying, and the commands that end or keep quiet.
#include "KartenHilfe.h"

#include "platform/map/Geometrie.h"
#include "support/Responder.h"

#include <gtest/gtest.h>

using namespace karten_test;
using map::MapBefehl;
using testing_support::ScriptedResponder;

namespace {

// Fresh map, drawing, layers and signal records for one test case. Members initialise in
// declaration order: z refers into m, and the layer handles are made through z, so m has to stay
// first. The constructor's lambdas hold this, so a Plan must stay where it was built.
struct Plan {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF, true);
  int32_t wege = Layer(z, QStringLiteral("Hilfslinien"));
  int32_t tuer = Layer(z, QStringLiteral("TUER"));
  // One entry per AuswahlGeaendert with the number it carried, so a test can check both how often
  // the map reported and with what count.
  std::vector<int> meldungen;
  int geaendert = 0;
  Plan() {
    QObject::connect(&m, &map::MapControl::AuswahlGeaendert, [this](int n) { meldungen.push_back(n); });
    QObject::connect(&m, &map::MapControl::ObjekteGeaendert, [this] { ++geaendert; });
  }
  // Adds the handles to the selection without dropping what was selected before. Selecting may
  // itself report, so the records are cleared last and then hold just what the command under test
  // sends. geaendert is not reset.
  void waehlen(std::initializer_list<int32_t> handles) {
    for (int32_t h : handles) m.Objects().Item(h).setIsSelected(true);
    meldungen.clear();
  }
  // Holes are taken off, as the 91 in the punch case shows. The object must still be in the
  // drawing, since the pointer is used directly.
  double flaeche(int32_t h) { return map::geo::Flaeche(z.objekt(h)->ringe); }
};

}  // namespace

TEST(MapBefehle, UnionPunchAndDifferenceOfTheSelectedAreas) {
  {  // 405: two overlapping 10 x 10 squares become one area on the first one's record
    Plan p;
    const int32_t a = Flaeche(p.z, p.lp, Rechteck(0, 0, 10, 10), QStringLiteral("100001"));
    const int32_t b = Flaeche(p.z, p.lp, Rechteck(5, 0, 10, 10), QStringLiteral("100002"));
    p.waehlen({a, b});
    p.m.MapCommand(405);
    EXPECT_EQ(p.m.Objects().Count(), 1);
    // ASSERT, because the lines below use the pointer. It also shows that the result keeps the
    // first area's handle.
    ASSERT_NE(p.z.objekt(a), nullptr);
    // The squares span x 0 to 10 and 5 to 15 at the same height, so the union is 15 x 10; adding
    // the two areas would give 200.
    EXPECT_NEAR(p.flaeche(a), 150.0, 1e-6);
    EXPECT_EQ(p.z.objekt(a)->primaryId, QStringLiteral("100001"));
    EXPECT_EQ(p.z.objekt(a)->layer, p.lp);
    EXPECT_EQ(p.meldungen, std::vector<int>{1}) << "one report, with the result selected";
    EXPECT_TRUE(p.z.istAusgewaehlt(a));
    EXPECT_EQ(p.geaendert, 1);
  }
  {  // 406: a berth punched out of a water area leaves a hole; the berth stays
    Plan p;
    const int32_t wasser = Flaeche(p.z, p.lp, Rechteck(0, 0, 10, 10));
    const int32_t berth = Flaeche(p.z, p.lp, Rechteck(2, 2, 3, 3), QStringLiteral("100003"));
    p.waehlen({wasser, berth});
    p.m.MapCommand(MapBefehl::Ausstanzen);
    EXPECT_EQ(p.m.Objects().Count(), 2);
    // 100 - 9 = 91. The hole is a second ring of the same object, so (3, 3), inside the berth's
    // square from 2 to 5, counts as outside the water.
    EXPECT_NEAR(p.flaeche(wasser), 91.0, 1e-6);
    EXPECT_EQ(p.z.objekt(wasser)->ringe.size(), 2);
    EXPECT_NEAR(p.flaeche(berth), 9.0, 1e-6);
    EXPECT_FALSE(map::geo::Innen(p.z.objekt(wasser)->ringe, QPointF(3, 3)));
  }
  {  // 407: the first loses what the second covers, and the second goes
    Plan p;
    const int32_t a = Flaeche(p.z, p.lp, Rechteck(0, 0, 10, 10), QStringLiteral("100001"));
    // Spans x 5 to 15 and y -5 to 15, beyond a at both ends, so a 5 x 10 strip remains: area 50,
    // perimeter 2 * (5 + 10) = 30.
    const int32_t b = Flaeche(p.z, p.lp, Rechteck(5, -5, 10, 20));
    p.waehlen({a, b});
    p.m.MapCommand(407);
    EXPECT_EQ(p.m.Objects().Count(), 1);
    EXPECT_NEAR(p.flaeche(a), 50.0, 1e-6);
    EXPECT_NEAR(p.m.Objects().Item(a).Umfang(), 30.0, 1e-6);
  }
  {  // an area covered whole by the difference is removed, not left without corners
    Plan p;
    const int32_t a = Flaeche(p.z, p.lp, Rechteck(1, 1, 2, 2));
    const int32_t b = Flaeche(p.z, p.lp, Rechteck(0, 0, 10, 10));
    p.waehlen({a, b});
    p.m.MapCommand(407);
    // b goes because it was the area taken away, a because nothing of it is left. Both removals
    // together give a single report with 0.
    EXPECT_EQ(p.m.Objects().Count(), 0);
    EXPECT_EQ(p.meldungen, std::vector<int>{0});
  }
  {  // one area and a path selected: a hint, nothing changes
    Plan p;
    const int32_t a = Flaeche(p.z, p.lp, Rechteck(0, 0, 10, 10));
    // The outline encloses the whole area, yet a path does not count towards the two areas the
    // command needs.
    const int32_t w = Weg(p.z, p.wege, Rechteck(0, 0, 20, 20));
    p.waehlen({a, w});
    ScriptedResponder r;
    p.m.MapCommand(405);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Bitte markieren Sie mindestens zwei Flächen.")});
    EXPECT_NEAR(p.flaeche(a), 100.0, 1e-9);
    EXPECT_EQ(p.m.Objects().Count(), 2);
    EXPECT_TRUE(p.meldungen.empty());
  }
}

// The steps build on one another: the id change, its cancelled repeat and the deletion work on the
// same selection of a and b, while c stays unselected to show that nothing else is touched.
TEST(MapBefehle, DeleteAndChangeIdWorkOnTheWholeSelection) {
  Plan p;
  const int32_t a = Flaeche(p.z, p.lp, Rechteck(0, 0, 5, 5), QStringLiteral("100001"));
  const int32_t b = Flaeche(p.z, p.lp, Rechteck(5, 0, 5, 5), QStringLiteral("100002"));
  const int32_t c = Flaeche(p.z, p.lp, Rechteck(10, 0, 5, 5), QStringLiteral("100003"));

  p.waehlen({a, b});
  {
    ScriptedResponder r;
    // The prompt is prefilled with the first selected object's id, although two objects are to
    // change. The blanks around the answer must not end up in the stored id.
    r.input(QStringLiteral("Neue ID"), QStringLiteral("  100009 "));
    p.m.MapCommand(MapBefehl::IdAendern);
    ASSERT_EQ(r.asked().size(), 1u);
    EXPECT_EQ(r.asked()[0].defaultText, QStringLiteral("100001"));
  }
  EXPECT_EQ(p.z.objekt(a)->primaryId, QStringLiteral("100009"));
  EXPECT_EQ(p.z.objekt(b)->primaryId, QStringLiteral("100009"));
  // The lookup by id has to follow the change: the new id finds both objects, as ids need not be
  // unique, and the old one finds none.
  EXPECT_EQ(p.z.objekteMitId(QStringLiteral("100009")), (std::vector<int32_t>{a, b}));
  EXPECT_TRUE(p.z.objekteMitId(QStringLiteral("100001")).empty());
  {
    ScriptedResponder r;
    r.cancel(QStringLiteral("Neue ID"));
    p.m.MapCommand(418);
  }
  EXPECT_EQ(p.z.objekt(a)->primaryId, QStringLiteral("100009"));

  p.m.MapCommand(419);
  EXPECT_EQ(p.m.Objects().Count(), 1);
  EXPECT_NE(p.z.objekt(c), nullptr);
  EXPECT_EQ(p.meldungen, std::vector<int>{0});
  // One for the id change and one for the deletion; the cancelled prompt must not count as a
  // change.
  EXPECT_EQ(p.geaendert, 2);
  EXPECT_FALSE(p.m.Objects().ItemByPrimaryID(QStringLiteral("100009")).gueltig());
}

TEST(MapBefehle, ReducePointsDropsOnlyNeedlessCorners) {
  Plan p;
  // a berth with points on its straight edges and a point repeated
  const QPolygonF zacken({QPointF(0, 0), QPointF(2, 0), QPointF(5, 0.01), QPointF(5, 0.01), QPointF(10, 0),
                          QPointF(10, 5), QPointF(10, 10), QPointF(0, 10), QPointF(0, 4)});
  // (5, 0.01) lies 0.01 off the lower edge and is there twice. (0, 4) lies on the edge that closes
  // the ring from (0, 10) to (0, 0), so the reduction has to look across the end of the point list
  // too.
  const int32_t a = Flaeche(p.z, p.lp, zacken);
  // (1, 1) lies on the line from (0, 0) to (2, 2) and goes; (2, 2) is a real bend and stays, as do
  // both ends.
  const int32_t weg = Weg(p.z, p.wege, QPolygonF({QPointF(0, 0), QPointF(1, 1), QPointF(2, 2), QPointF(3, 0)}));
  // The middle point is as close to its line as the one dropped above, but without it two corners
  // would be left.
  const int32_t dreieck = Flaeche(p.z, p.lp, QPolygonF({QPointF(0, 0), QPointF(1, 0.01), QPointF(2, 0)}));
  p.waehlen({a, weg, dreieck});
  p.m.MapCommand(427);
  QList<QPointF> ecken = p.z.objekt(a)->ringe.first().toList();
  // Sorted by x, then y, so the check does not depend on the corner at which the reduced ring
  // starts or on its direction.
  std::sort(ecken.begin(), ecken.end(), [](QPointF u, QPointF v) { return std::pair(u.x(), u.y()) < std::pair(v.x(), v.y()); });
  EXPECT_EQ(ecken, (QList<QPointF>{QPointF(0, 0), QPointF(0, 10), QPointF(10, 0), QPointF(10, 10)}));
  EXPECT_NEAR(p.flaeche(a), 100.0, 0.1);
  EXPECT_EQ(p.z.objekt(weg)->ringe.first(), QPolygonF({QPointF(0, 0), QPointF(2, 2), QPointF(3, 0)}));
  EXPECT_EQ(p.z.objekt(dreieck)->ringe.first().size(), 3) << "an area keeps three corners";
  EXPECT_EQ(p.geaendert, 1);
}

TEST(MapBefehle, SelectAlongPathsPicksWhatThePathsTouchOnSelectableLayers) {
  Plan p;
  const int32_t a = Flaeche(p.z, p.lp, Rechteck(0, 0, 5, 5));
  const int32_t b = Flaeche(p.z, p.lp, Rechteck(20, 0, 5, 5));
  const int32_t daneben = Flaeche(p.z, p.lp, Rechteck(0, 20, 5, 5));
  const int32_t tuerNah = Text(p.z, p.tuer, QPointF(12, 2.2), QStringLiteral("T"), QStringLiteral("Velmaro Symbole"));
  const int32_t tuerFern = Text(p.z, p.tuer, QPointF(12, 9), QStringLiteral("T"), QStringLiteral("Velmaro Symbole"));
  const int32_t gesperrt = Layer(p.z, QStringLiteral("RAUM"), -1, false, false);
  // The path at y = 2 crosses this rectangle as well, so it is the layer alone that keeps it out
  // of the result.
  Flaeche(p.z, gesperrt, Rechteck(8, 0, 2, 5));
  // Runs along y = 2 from x = -1 to 30, through a and b. tuerNah sits 0.2 above it and counts as
  // touched, tuerFern is 7 away, and daneben starts at y = 20.
  const int32_t weg = Weg(p.z, p.wege, QPolygonF({QPointF(-1, 2), QPointF(30, 2)}));
  p.waehlen({weg});
  p.m.MapCommand(421);
  std::vector<int32_t> auswahl = p.z.auswahl();
  std::sort(auswahl.begin(), auswahl.end());
  // The path itself is no longer selected: the command replaces the selection. The expected list
  // relies on handles rising in the order the objects were added.
  EXPECT_EQ(auswahl, (std::vector<int32_t>{a, b, tuerNah}));
  EXPECT_FALSE(p.z.istAusgewaehlt(daneben));
  EXPECT_FALSE(p.z.istAusgewaehlt(tuerFern));
  EXPECT_EQ(p.meldungen, std::vector<int>{3});
}

TEST(MapBefehle, CopyMovesACopyButBeforeA414TheOriginals) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  const int32_t text = Layer(z, QStringLiteral("TEXT"), -1, true);
  const int32_t t = Text(z, text, QPointF(10, 10), QStringLiteral("Steg A"));
  // Gives the original an id, so that the empty id of the copy below means something.
  z.objektZumAendern(t)->primaryId = QStringLiteral("7");
  f.map.Objects().Item(t).setIsSelected(true);

  // "kopieren": 415, 448, 416, then the user drags the copy away
  f.map.MapCommand(415);
  f.map.MapCommand(448);
  f.map.MapCommand(416);
  f.zug(QPointF(10, 10), QPointF(20, 5));
  ASSERT_EQ(f.map.Objects().Count(), 2);
  // After the drop the copy is the selected object, which is how its handle is found here.
  const int32_t kopie = z.auswahl().front();
  EXPECT_NE(kopie, t);
  // The drag shifts by (+10, -5), which takes the text from (10, 10) to (20, 5).
  EXPECT_EQ(z.objekt(kopie)->text.position, QPointF(20, 5));
  EXPECT_EQ(z.objekt(kopie)->text.text, QStringLiteral("Steg A"));
  EXPECT_TRUE(z.objekt(kopie)->primaryId.isEmpty()) << "a copy stands for no record";
  EXPECT_EQ(z.objekt(t)->text.position, QPointF(10, 10));
  EXPECT_EQ(f.map.laufenderBefehl(), 0);

  // a plain 416 moves the selection itself
  f.map.MapCommand(400);
  // The copy was still selected after the drop; 400 clears that, so the drag takes the original
  // alone.
  f.map.Objects().Item(t).setIsSelected(true);
  f.map.MapCommand(MapBefehl::Verschieben);
  f.zug(QPointF(10, 10), QPointF(10, 0));
  EXPECT_EQ(z.objekt(t)->text.position, QPointF(10, 0));
  EXPECT_EQ(f.map.Objects().Count(), 2);
}

TEST(MapBefehle, Command400EndsTheRunningCommandAnd471And472KeepQuiet) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("ShortCut"), -1, true);
  const int32_t a = Flaeche(z, lp, Rechteck(1, 1, 5, 5), QStringLiteral("SC1"));
  std::vector<int> meldungen;
  QObject::connect(&f.map, &map::MapControl::AuswahlGeaendert, [&](int n) { meldungen.push_back(n); });

  f.map.MapCommand(404);
  f.klick(QPointF(10, 10));
  f.klick(QPointF(20, 10));
  f.map.MapCommand(400);
  EXPECT_EQ(f.map.laufenderBefehl(), 0);
  // If 404 were still running, this would be the third corner of its polygon.
  f.klick(QPointF(20, 20));
  EXPECT_EQ(f.map.Objects().Count(), 1) << "the polygon under way is dropped";

  f.map.Objects().Item(a).setIsSelected(true);
  meldungen.clear();
  f.map.MapCommand(471);
  EXPECT_TRUE(z.auswahl().empty());
  // A running command and a selection are both set up first, because 472 has to end the one and
  // drop the other.
  f.map.MapCommand(404);
  f.map.Objects().Item(a).setIsSelected(true);
  meldungen.clear();
  f.map.MapCommand(472);
  EXPECT_TRUE(z.auswahl().empty());
  EXPECT_EQ(f.map.laufenderBefehl(), 0);
  EXPECT_TRUE(meldungen.empty()) << "the overview's selection handler must not run again";
  EXPECT_FALSE(f.map.MapCommand(409)) << "a number the map does not know";
}

TEST(MapBefehle, Command423EditsTheSelectedTextElsePlacesANewOne) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  const int32_t text = Layer(z, QStringLiteral("TEXT"), -1, true);
  const int32_t t = Text(z, text, QPointF(5, 5), QStringLiteral("Steg A"));
  f.map.Objects().Item(t).setIsSelected(true);
  {
    ScriptedResponder r;
    r.input(QStringLiteral("Text ändern"), QStringLiteral("Steg B"));
    f.map.MapCommand(423);
  }
  EXPECT_EQ(z.objekt(t)->text.text, QStringLiteral("Steg B"));

  f.map.MapCommand(400);
  // Nothing is selected after 400, so 423 has no text to edit and waits for a click that says
  // where the new one goes.
  f.map.MapCommand(423);
  f.map.MapCommand(423);  // sent twice by the text tool: still one placement
  std::vector<int> meldungen;
  QObject::connect(&f.map, &map::MapControl::AuswahlGeaendert, [&](int n) { meldungen.push_back(n); });
  {
    ScriptedResponder r;
    r.input(QStringLiteral("Text eingeben"), QStringLiteral("Slipanlage"));
    // The text is asked for at the click and not at the command, so the responder has to be alive
    // here.
    f.klick(QPointF(30, 20));
  }
  ASSERT_EQ(f.map.Objects().Count(), 2);
  const int32_t neu = z.auswahl().front();
  EXPECT_EQ(z.objekt(neu)->text.text, QStringLiteral("Slipanlage"));
  EXPECT_EQ(z.objekt(neu)->text.position, QPointF(30, 20));
  // No layer was named; the new text lands on the one called TEXT.
  EXPECT_EQ(z.objekt(neu)->layer, text);
  EXPECT_EQ(meldungen, std::vector<int>{1});
  EXPECT_EQ(f.map.laufenderBefehl(), 0);
}
