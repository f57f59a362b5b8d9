// The map window as the plan windows drive it: mouse events with map coordinates and the old
// message numbers, selection by mouse, drawing commands, zooming, panning, corner tools.
#include "platform/map/MpdDatei.h"
#include "support/Responder.h"
#include "KartenHilfe.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace karten_test;
using map::MapBefehl;

namespace {

struct Ereignis {
  double x, y;
  int nachricht;
  bool operator==(const Ereignis&) const = default;
};

struct Protokoll {
  std::vector<Ereignis> maus;
  std::vector<QString> folge;  // mouse and selection events in the order they came
  explicit Protokoll(map::MapControl& m) {
    QObject::connect(&m, &map::MapControl::MausEreignis, [this](double x, double y, int n, int) {
      maus.push_back({std::round(x * 10) / 10, std::round(y * 10) / 10, n});
      folge.push_back(QString::number(n));
    });
    QObject::connect(&m, &map::MapControl::AuswahlGeaendert,
                     [this](int n) { folge.push_back(QStringLiteral("Auswahl %1").arg(n)); });
  }
};

}  // namespace

TEST(MapFenster, MouseEventsCarryMapCoordinatesAndTheOldMessageNumbers) {
  Fenster f;
  Protokoll p(f.map);
  f.bewegen(QPointF(5, 5));
  f.klick(QPointF(10, 20));
  f.doppelklick(QPointF(12, 3));
  f.klick(QPointF(30, 10), Qt::RightButton);
  f.klick(QPointF(1, 2), Qt::MiddleButton);
  const std::vector<Ereignis> erwartet = {
      {5, 5, 512},  {10, 20, 513}, {10, 20, 514}, {12, 3, 513}, {12, 3, 514}, {12, 3, 515},
      {12, 3, 514}, {30, 10, 516}, {30, 10, 517}, {1, 2, 519},  {1, 2, 520}};
  EXPECT_EQ(p.maus, erwartet);
}

TEST(MapFenster, ClicksSelectOnSelectableLayersBeforeThePressIsReported) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF);
  const int32_t raum = Layer(z, QStringLiteral("RAUM"), 0xC0C0C0, false, false);
  const int32_t a = Flaeche(z, lp, Rechteck(0, 0, 10, 10), QStringLiteral("100001"));
  const int32_t b = Flaeche(z, lp, Rechteck(10, 0, 10, 10), QStringLiteral("100002"));
  Flaeche(z, raum, Rechteck(25, 0, 10, 10));
  const int32_t oben = Layer(z, QStringLiteral("Liegeplatz_FREI"), 0x00FF00);
  map::Layer vorne = *z.layerNachHandle(oben);
  vorne.reihenfolge = 5;
  z.layerSetzen(vorne);
  const int32_t frei = Flaeche(z, oben, Rechteck(2, 2, 3, 3), QStringLiteral("100003"));
  Protokoll p(f.map);

  f.klick(QPointF(7, 7));
  EXPECT_EQ(p.folge, (std::vector<QString>{QStringLiteral("Auswahl 1"), QStringLiteral("513"), QStringLiteral("514")}));
  EXPECT_EQ(z.auswahl(), std::vector<int32_t>{a}) << "outside the front berth";
  f.klick(QPointF(3, 3));
  EXPECT_EQ(z.auswahl(), std::vector<int32_t>{frei}) << "the berth drawn in front wins";
  f.klick(QPointF(15, 5), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(z.auswahl(), (std::vector<int32_t>{frei, b}));
  f.klick(QPointF(30, 5));  // a layer that is not selectable: like free space
  EXPECT_TRUE(z.auswahl().empty());

  // a rectangle dragged over free space picks what lies inside it
  f.zug(QPointF(-1, -1), QPointF(21, 11));
  EXPECT_EQ(z.auswahl(), (std::vector<int32_t>{a, b, frei}));

  // right press: a selected object keeps the selection for the menu of several objects,
  // an unselected one becomes the selection, free space clears it
  p.folge.clear();
  f.klick(QPointF(15, 5), Qt::RightButton);
  EXPECT_EQ(z.auswahl().size(), 3u);
  EXPECT_EQ(p.folge, (std::vector<QString>{QStringLiteral("516"), QStringLiteral("517")}));
  f.map.MapCommand(400);
  f.klick(QPointF(15, 5), Qt::RightButton);
  EXPECT_EQ(z.auswahl(), std::vector<int32_t>{b});
  f.klick(QPointF(38, 28), Qt::RightButton);
  EXPECT_TRUE(z.auswahl().empty());
}

TEST(MapFenster, DrawingABerthEndsWithTheNewPolygonSelectedOnTheActiveLayer) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  Layer(z, QStringLiteral("TUER"), -1, true);
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF, true);  // made active last
  const int32_t alt = Flaeche(z, lp, Rechteck(30, 20, 5, 5), QStringLiteral("100001"));
  f.map.Objects().Item(alt).setIsSelected(true);

  // what the plan window sees when a drawing tool ends
  std::vector<std::pair<int, std::vector<int32_t>>> gemeldet;
  QObject::connect(&f.map, &map::MapControl::AuswahlGeaendert,
                   [&](int n) { gemeldet.emplace_back(n, z.auswahl()); });
  f.map.MapCommand(MapBefehl::FlaecheZeichnen);
  EXPECT_EQ(f.map.laufenderBefehl(), 404);
  f.klick(QPointF(0, 0));
  f.klick(QPointF(10, 0));
  f.bewegen(QPointF(10, 8));
  f.klick(QPointF(10, 10));
  EXPECT_TRUE(gemeldet.empty()) << "nothing is reported while the polygon is drawn";
  f.doppelklick(QPointF(0, 10));
  ASSERT_EQ(f.map.Objects().Count(), 2);
  ASSERT_EQ(gemeldet.size(), 1u);
  const int32_t neu = gemeldet[0].second.front();
  EXPECT_EQ(gemeldet[0].first, 1);
  EXPECT_EQ(gemeldet[0].second.size(), 1u);
  EXPECT_EQ(z.objekt(neu)->layer, lp);
  EXPECT_EQ(z.objekt(neu)->ringe.first(), Rechteck(0, 0, 10, 10));
  EXPECT_TRUE(z.objekt(neu)->primaryId.isEmpty());
  EXPECT_EQ(f.map.laufenderBefehl(), 0) << "one object per command";

  // a path, cancelled with Esc: nothing is added, the selection stays
  f.map.MapCommand(403);
  f.klick(QPointF(1, 1));
  f.klick(QPointF(5, 5));
  f.taste(Qt::Key_Escape);
  EXPECT_EQ(f.map.laufenderBefehl(), 0);
  f.doppelklick(QPointF(9, 9));
  EXPECT_EQ(f.map.Objects().Count(), 2);
  // a path finished with Enter
  f.map.MapCommand(403);
  f.klick(QPointF(1, 1));
  f.klick(QPointF(5, 5));
  f.taste(Qt::Key_Return);
  ASSERT_EQ(f.map.Objects().Count(), 3);
  EXPECT_EQ(z.objekt(z.auswahl().front())->typ, map::ObjektTyp::Linienzug);
}

TEST(MapFenster, APressWhoseReleaseWentToAModalWindowStartsNoDrawing) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF, true);
  // the plan window answers a press with a modal window (a message, an input box, a data
  // sheet); the user lets the button go over that window
  auto modal = QObject::connect(&f.map, &map::MapControl::MausEreignis, [&](double, double, int n, int) {
    if (n != map::maus::LinksUnten) return;
    QDialog d(&f.map);
    QTimer::singleShot(0, &d, &QDialog::accept);
    d.exec();
  });
  // a berth drawn right after it, corner by corner
  auto zeichnen = [&f](double x) {
    f.map.MapCommand(MapBefehl::FlaecheZeichnen);
    f.klick(QPointF(x, 0));
    f.klick(QPointF(x + 10, 0));
    f.klick(QPointF(x + 10, 10));
    f.doppelklick(QPointF(x, 10));
  };
  f.druecken(QPointF(35, 25));
  QObject::disconnect(modal);
  zeichnen(0);
  ASSERT_EQ(f.map.Objects().Count(), 1);
  EXPECT_EQ(z.objekt(z.objektHandles().front())->ringe.first(), Rechteck(0, 0, 10, 10));

  // the same when the map sees the mouse move without the button before the next command
  f.druecken(QPointF(35, 25));
  f.bewegen(QPointF(30, 20));
  zeichnen(20);
  ASSERT_EQ(f.map.Objects().Count(), 2);
  EXPECT_EQ(z.objekt(z.objektHandles().back())->ringe.first(), Rechteck(20, 0, 10, 10));
}

TEST(MapFenster, ZoomWindowStartedByThePressHandlerZoomsToTheDraggedRectangle) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  Flaeche(z, Layer(z, QStringLiteral("Liegeplatz")), Rechteck(0, 0, 40, 30));
  // the previews of plan management and printing send 401 on every left press
  QObject::connect(&f.map, &map::MapControl::MausEreignis, [&](double, double, int n, int) {
    if (n == map::maus::LinksUnten) f.map.MapCommand(401);
  });
  const QRectF vorher = f.map.ansicht().sichtbar();
  f.zug(QPointF(10, 10), QPointF(20, 15));
  const QRectF jetzt = f.map.ansicht().sichtbar();
  EXPECT_NEAR(jetzt.center().x(), 15, 1e-9);
  EXPECT_NEAR(jetzt.center().y(), 12.5, 1e-9);
  EXPECT_TRUE(jetzt.contains(QRectF(10, 10, 10, 5)));
  EXPECT_LT(jetzt.width(), vorher.width() / 3);
  f.map.MapCommand(MapBefehl::ZoomZurueck);
  EXPECT_EQ(f.map.ansicht().sichtbar(), vorher);

  f.map.MapCommand(432);
  EXPECT_TRUE(f.map.ansicht().sichtbar().contains(QRectF(0, 0, 40, 30)));
  const double breite = f.map.ansicht().sichtbar().width();
  f.map.ZoomStep(true);
  EXPECT_NEAR(f.map.ansicht().sichtbar().width(), breite / 1.5, 1e-9);
  f.map.ZoomStep(false);
  EXPECT_NEAR(f.map.ansicht().sichtbar().width(), breite, 1e-9);
}

TEST(MapFenster, MiddleDragPanningThroughTheScrollPositionsMakesTheDrawingFollow) {
  Fenster f;
  double x0 = 0, y0 = 0, dx = 0, dy = 0;
  // the plan window's handling of 519 and 520
  QObject::connect(&f.map, &map::MapControl::MausEreignis, [&](double x, double y, int n, int) {
    dx = x - x0;
    dy = y - y0;
    if (n == map::maus::MitteUnten) x0 = x, y0 = y;
    if (n == map::maus::MitteOben) {
      f.map.setScrollX(f.map.ScrollX() - dx);
      f.map.setScrollY(f.map.ScrollY() - dy);
    }
  });
  const QPointF griff(10, 10);
  const QPoint start = f.pixel(griff);
  const QPoint ende = start + QPoint(300, -100);  // 30 map units right, 10 up
  f.druecken(griff, Qt::MiddleButton);
  f.loslassen(f.map.ansicht().zuKarte(ende), Qt::MiddleButton);
  EXPECT_NEAR(dx, 30, 1e-9);
  EXPECT_NEAR(dy, 10, 1e-9);
  // the point that was grabbed now lies under the mouse
  const QPointF unterDerMaus = f.map.ansicht().zuKarte(ende);
  EXPECT_NEAR(unterDerMaus.x(), griff.x(), 1e-9);
  EXPECT_NEAR(unterDerMaus.y(), griff.y(), 1e-9);

  f.map.ScrollBars(true);
  EXPECT_TRUE(f.map.horizontalScrollBar()->isVisible());
  f.map.ScrollBars(false, false);
  EXPECT_FALSE(f.map.horizontalScrollBar()->isVisible());
}

TEST(MapFenster, CornerToolsReshapeTheSelectedBerths) {
  Fenster f;
  map::Zeichnung& z = f.map.zeichnung();
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF, true);
  const int32_t a = Flaeche(z, lp, Rechteck(0, 0, 10, 10));
  const int32_t b = Flaeche(z, lp, Rechteck(10, 0, 10, 10));
  int geaendert = 0;
  QObject::connect(&f.map, &map::MapControl::ObjekteGeaendert, [&] { ++geaendert; });

  // 408 after 400 (the path menu's "Weg Zupfen"): click the berth, then drag its corner
  f.map.MapCommand(400);
  f.map.MapCommand(408);
  f.klick(QPointF(5, 5));
  f.zug(QPointF(10, 10), QPointF(12, 14));
  EXPECT_EQ(z.objekt(a)->ringe.first()[2], QPointF(12, 14));
  EXPECT_EQ(z.objekt(b)->ringe.first()[3], QPointF(10, 10)) << "408 moves one corner only";
  EXPECT_EQ(geaendert, 1);
  // Esc in the middle of a drag puts the corner back
  f.druecken(QPointF(12, 14));
  f.ziehen(QPointF(30, 25));
  f.taste(Qt::Key_Escape);
  EXPECT_EQ(z.objekt(a)->ringe.first()[2], QPointF(12, 14));

  // 411 moves the shared corner of both selected berths together
  z.objektZumAendern(a)->ringe.first()[2] = QPointF(10, 10);
  z.geaendert(a);
  f.map.Objects().Item(a).setIsSelected(true);
  f.map.Objects().Item(b).setIsSelected(true);
  f.map.MapCommand(411);
  f.zug(QPointF(10, 10), QPointF(11, 9));
  EXPECT_EQ(z.objekt(a)->ringe.first()[2], QPointF(11, 9));
  EXPECT_EQ(z.objekt(b)->ringe.first()[3], QPointF(11, 9));

  // 410 removes a corner but leaves a triangle whole
  f.map.MapCommand(410);
  f.klick(QPointF(0, 0));
  EXPECT_EQ(z.objekt(a)->ringe.first().size(), 3);
  f.klick(QPointF(0, 10));
  EXPECT_EQ(z.objekt(a)->ringe.first().size(), 3);
  EXPECT_EQ(f.map.laufenderBefehl(), 410) << "corner tools stay on until Esc or another command";
}

TEST(MapFenster, FocusIsReportedAndTheWheelIsLeftToTheWindowAround) {
  QWidget fenster;
  fenster.resize(400, 300);
  auto* m = new map::MapControl(&fenster);
  m->resize(400, 300);
  fenster.show();
  int fokus = 0;
  QObject::connect(m, &map::MapControl::FokusErhalten, [&] { ++fokus; });
  QFocusEvent rein(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(m, &rein);
  EXPECT_EQ(fokus, 1);

  const double massstab = m->ansicht().massstab();
  QWheelEvent rad(QPointF(50, 50), m->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(m->viewport(), &rad);
  EXPECT_FALSE(rad.isAccepted()) << "the plan window zooms on the wheel itself";
  EXPECT_EQ(m->ansicht().massstab(), massstab);
}

TEST(MapLaden, AnEmptyDrawingLoadsWithoutAMessage) {
  QTemporaryDir tmp;
  map::Zeichnung z;
  map::Layer l;
  l.name = QStringLiteral("Liegeplatz");
  z.layerHinzufuegen(l);
  const QString pfad = tmp.filePath(QStringLiteral("leer.mpd"));
  ASSERT_TRUE(map::mpd::Speichern(z, pfad, nullptr));
  testing_support::ScriptedResponder r;
  map::MapControl m;
  EXPECT_TRUE(m.MapLoad(pfad));
  EXPECT_TRUE(r.asked().empty());
  EXPECT_EQ(m.LayerEntries().Count(), 1);
}

TEST(MapLaden, AllObjectsStayInViewWhenTheWindowGetsItsSizeLaterUntilTheUserZooms) {
  map::MapControl m;
  m.resize(60, 20);  // not yet its final size
  const int32_t h = m.zeichnung().layerHinzufuegen(map::Layer{});
  Q_UNUSED(h);
  m.Objects().AddFlaeche({QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)})});
  m.MapCommand(map::MapBefehl::AlleObjekte);
  m.resize(800, 600);
  m.show();
  QApplication::processEvents();
  const QRectF sichtbar = m.ansicht().sichtbar();
  EXPECT_TRUE(sichtbar.contains(QRectF(0, 0, 100, 50))) << sichtbar.width();
  EXPECT_LT(sichtbar.width(), 200);  // fitted, not a tiny drawing in a huge view
  m.ZoomStep(true);
  const double breite = m.ansicht().sichtbar().width();
  m.resize(700, 600);
  QApplication::processEvents();
  EXPECT_LT(m.ansicht().sichtbar().width(), breite);  // the user's zoom is kept
}
