// A picture of a test plan for looking at by hand: filled berth polygons on several layers
// with a marked selection, paths, door symbols, a camera and texts. Runs only when
// VELMARO_MAP_FOTO names the PNG file to write, under a real display, for example
//   QT_QPA_PLATFORM=xcb VELMARO_MAP_FOTO=/tmp/plan.png xvfb-run -a test_map --gtest_filter='MapBildschirmfoto.*'
#include "KartenHilfe.h"

#include "platform/vb/Vb.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

using namespace karten_test;

namespace {

// Sets the line colour and the order as well. Hafen passes a fill of -1 for the layers that carry
// just paths or texts.
int32_t Layer(map::Zeichnung& z, const QString& name, int32_t fuellung, int32_t linie, int reihenfolge) {
  map::Layer l;
  l.name = name;
  l.fuellfarbe = fuellung;
  l.linie.farbe = linie;
  l.reihenfolge = reihenfolge;
  return z.layerHinzufuegen(l);
}

// Three piers side by side with eight berths on either side of each. The layers come first, since
// an object needs its layer's handle; their order numbers rise from the water to the texts.
void Hafen(map::Zeichnung& z) {
  const int32_t wasser = Layer(z, QStringLiteral("RAUM"), vb::RGB(205, 228, 245), vb::RGB(120, 150, 180), 0);
  const int32_t steg = Layer(z, QStringLiteral("0"), vb::RGB(180, 160, 130), vb::RGB(90, 70, 50), 1);
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), vb::RGB(255, 255, 255), vb::RGB(40, 40, 40), 2);
  const int32_t frei = Layer(z, QStringLiteral("Liegeplatz_FREI"), vb::RGB(120, 210, 120), vb::RGB(30, 100, 30), 3);
  const int32_t belegt = Layer(z, QStringLiteral("Liegeplatz_BELEGT"), vb::RGB(235, 120, 110), vb::RGB(120, 30, 30), 3);
  const int32_t status = Layer(z, QStringLiteral("Status-1"), vb::RGB(250, 220, 90), vb::RGB(120, 100, 20), 4);
  const int32_t wege = Layer(z, QStringLiteral("Hilfslinien"), -1, vb::RGB(100, 100, 100), 5);
  const int32_t tuer = Layer(z, QStringLiteral("TUER"), -1, vb::RGB(0, 0, 160), 6);
  const int32_t video = Layer(z, QStringLiteral("VIDEO"), -1, 0, 6);
  const int32_t pr = Layer(z, QStringLiteral("Liegeplatz_PR"), -1, vb::RGB(200, 0, 200), 6);
  const int32_t text = Layer(z, QStringLiteral("TEXT"), -1, 0, 7);
  // layerSetzen takes a whole layer, so the stored one is copied, its line kind changed and the
  // copy handed back with the same handle.
  z.layerSetzen([&] {
    map::Layer l = *z.layerNachHandle(wege);
    l.linie.art = 1;
    return l;
  }());

  Flaeche(z, wasser, Rechteck(-5, -5, 110, 75));
  // Runs to 100048 over 3 * 8 * 2 berths. The test picks its selection by these ids, so changing
  // the loops moves the marked berths.
  int nummer = 100001;
  for (int s = 0; s < 3; ++s) {
    // A pier group is 21 wide: berths 9, pier 3, berths 9. The step of 32 leaves 11 of open water
    // between groups.
    const double x = 10 + s * 32;
    Flaeche(z, steg, Rechteck(x + 9, 5, 3, 52));
    Text(z, text, QPointF(x + 10.5, 60), QStringLiteral("Steg %1").arg(QChar(u'A' + s)), QStringLiteral("Arial"), 11);
    for (int i = 0; i < 8; ++i)
      for (int seite = 0; seite < 2; ++seite) {
        const double bx = seite == 0 ? x : x + 12;
        // Spreads the berths over the layers by a fixed rule, so each run gives the same plan.
        // With s = 0 and i = 0, seite 0 gives 0 (frei) and seite 1 gives 5 (lp).
        const int art = (i * 3 + s + seite * 5) % 6;
        const int32_t layer = art == 0 ? frei : art == 1 ? belegt : art == 2 ? status : lp;
        const int32_t h = Flaeche(z, layer, Rechteck(bx, 6 + i * 6.2, 9, 5.6), QString::number(nummer++));
        // Numbers the berths 1 to 48 in the order of their ids, so the label is the id less
        // 100000.
        z.objektZumAendern(h)->beschriftung = QString::number(s * 16 + i * 2 + seite + 1);
      }
  }
  Weg(z, wege, QPolygonF({QPointF(-2, 1), QPointF(90, 1), QPointF(90, 65)}));
  for (int s = 0; s < 3; ++s) Text(z, tuer, QPointF(20.5 + s * 32, 3), QStringLiteral("T"), QStringLiteral("Velmaro Symbole"), 14);
  Text(z, video, QPointF(2, 63), QString(QChar(0x00B9)), QStringLiteral("webdings"), 20);
  map::Objekt punkt;
  punkt.typ = map::ObjektTyp::Text;
  punkt.layer = pr;
  punkt.primaryId = QStringLiteral("4711");
  // Filled by position, so the values must stay in the order of the text's fields.
  punkt.text = {QPointF(100, 30), QStringLiteral("n"), {QStringLiteral("Marlett"), 12}, 23434, 1, 1, true, 0, true};
  z.objektHinzufuegen(punkt);
}

}  // namespace

TEST(MapBildschirmfoto, TestPlanWithAMarkedSelection) {
  const QString ziel = qEnvironmentVariable("VELMARO_MAP_FOTO");
  if (ziel.isEmpty()) GTEST_SKIP() << "set VELMARO_MAP_FOTO to write the picture";
  map::MapControl m;
  m.setWindowTitle(QStringLiteral("Hafenplan (Test)"));
  Hafen(m.zeichnung());
  m.resize(1000, 700);
  m.show();
  QApplication::processEvents();
  m.ScrollBars(true);
  m.MapCommand(432);
  // These berths lie on three different layers: lp, status and belegt. That shows the marking over
  // different fill colours.
  for (const char* id : {"100003", "100004", "100021"})
    m.Objects().ItemByPrimaryID(QString::fromLatin1(id)).setIsSelected(true);
  // At least 400 ms of event handling, so that the window is shown and painted before it is
  // captured.
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  // The offscreen platform has no real screen to capture, so the widget renders itself there;
  // elsewhere the picture is taken from the screen.
  QImage bild = QGuiApplication::platformName() == QLatin1StringView("offscreen")
                    ? m.grab().toImage()
                    : m.screen()->grabWindow(m.winId()).toImage();
  ASSERT_FALSE(bild.isNull());
  EXPECT_TRUE(bild.save(ziel));
}
