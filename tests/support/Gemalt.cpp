/*
 * Lets a widget paint into a device that records texts instead of pixels. QWidget::render takes
 * the sizes and the engine from the device; the painter then reports its transform through
 * updateState and hands over texts through drawTextItem. The two work together: a text arrives in
 * the painter's coordinates and gets its place and angle from the transform kept last. For a grid
 * the recorded texts are then sorted into the cells they start in.
 */
#include "support/Gemalt.h"

#include "platform/grid/FlexGrid.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTransform>
#include <QWidget>
#include <climits>
#include <cmath>
#include <numbers>

namespace testing_support {

namespace {

// A paint engine that draws nothing and keeps the texts with the painter's transform.
class Textmotor : public QPaintEngine {
 public:
  // With the full feature set claimed, the painter has nothing to emulate before a text reaches
  // drawTextItem.
  Textmotor() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    // A state without this flag leaves the transform as it was, so the kept one stays valid.
    if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
  }
  // everything but text is left undrawn
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  // Text that a widget draws as a path arrives here as a shape and is not recorded.
  void drawPath(const QPainterPath&) override {}
  void drawRects(const QRect*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawEllipse(const QRect&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawPoints(const QPoint*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  // Mapping a step of one unit and subtracting the start removes the shift and leaves the
  // direction. Screen y grows downwards, hence the minus: a painter rotated by -90 gives the
  // direction (0, -1), and atan2(1, 0) is 90 degrees.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QPointF a = transform_.map(p);
    const QPointF richtung = transform_.map(p + QPointF(1, 0)) - a;
    const double winkel = std::atan2(-richtung.y(), richtung.x()) * 180.0 / std::numbers::pi;
    texte.push_back(GemalterText{item.text(), a, winkel, item.width()});
  }
  std::vector<GemalterText> texte;

 private:
  QTransform transform_;
};

class Textgeraet : public QPaintDevice {
 public:
  explicit Textgeraet(const QWidget& w) : w_(w) {}
  QPaintEngine* paintEngine() const override { return &motor; }
  // Mutable because paintEngine is const but has to hand out an engine that can be written to.
  mutable Textmotor motor;

 protected:
  // Size and resolution are the widget's own, so fonts set in points come out as large as on the
  // widget.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return w_.width();
      case PdmHeight: return w_.height();
      case PdmWidthMM: return w_.widthMM();
      case PdmHeightMM: return w_.heightMM();
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX: return w_.logicalDpiX();
      case PdmDpiY: return w_.logicalDpiY();
      case PdmPhysicalDpiX: return w_.physicalDpiX();
      case PdmPhysicalDpiY: return w_.physicalDpiY();
      // A ratio of 1 keeps the recorded positions in the widget's logical pixels; the next case is
      // the same ratio as a scaled integer.
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  const QWidget& w_;
};

}  // namespace

std::vector<GemalterText> GemalteTexte(QWidget& w) {
  Textgeraet geraet(w);
  w.render(&geraet, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  // The list is a member of a local object, so it is copied unless moved explicitly.
  return std::move(geraet.motor.texte);
}

std::map<std::pair<int, int>, GemalterText> GemalteZellen(grid::FlexGrid& g) {
  std::map<std::pair<int, int>, GemalterText> zellen;
  // The viewport is painted, not the grid, so the positions are in the viewport's coordinates.
  for (GemalterText& t : GemalteTexte(*g.viewport())) {
    const QPoint p = t.anfang.toPoint();
    // a text the font draws in pieces (a sign from another font) is one text of its cell
    const auto [it, neu] = zellen.try_emplace(std::pair{g.ZeileBei(p.y()), g.SpalteBei(p.x())}, t);
    // The first piece keeps its start and angle; a piece of 30 px followed by one of 8 px becomes
    // one text of 38 px.
    if (!neu) {
      it->second.text += t.text;
      it->second.laenge += t.laenge;
    }
  }
  return zellen;
}

}  // namespace testing_support
