// What a widget paints, read from its painting itself: the widget paints into a device that
// keeps every text its paint event draws, with where it starts and how it is turned, instead
// of pixels. So a test reads what a person sees drawn, not what the widget holds.
#pragma once

#include <QPointF>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QWidget;

namespace grid {
class FlexGrid;
}

namespace testing_support {

struct GemalterText {
  QString text;    // as drawn (a shortened text with its "…")
  QPointF anfang;  // the start of its baseline, in the widget's pixels
  double winkel;   // turned counter-clockwise on the screen, in degrees (90: read from the bottom up)
  double laenge;   // its advance along its direction, in pixels
};

// Every text the widget's paint event draws now (its children not included), in the order drawn.
std::vector<GemalterText> GemalteTexte(QWidget& w);

// The texts a list grid draws now, by the cell (row, column of the grid) in which each one starts;
// a text drawn in pieces (a sign from another font) is joined.
std::map<std::pair<int, int>, GemalterText> GemalteZellen(grid::FlexGrid& g);

}  // namespace testing_support
