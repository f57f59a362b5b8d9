// The part of a drawing a map window shows: centre and scale, the mapping between map units
// (y up) and device pixels (y down), zooming, panning, the scroll positions and the history
// that "zoom back" returns through. No widget: the MapControl keeps one and sizes it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <optional>
#include <vector>

namespace map {

class Ansicht {
 public:
  static constexpr double kZoomSchritt = 1.5;

  void setGroesse(const QSizeF& pixel) { groesse_ = pixel; }
  QSizeF groesse() const { return groesse_; }

  QPointF mitte() const { return mitte_; }
  double massstab() const { return massstab_; }  // pixels per map unit
  void setMitteUndMassstab(const QPointF& mitte, double massstab);

  QTransform transform() const;  // map units to device pixels
  QPointF zuKarte(const QPointF& geraet) const;
  QPointF zuGeraet(const QPointF& karte) const;
  QRectF sichtbar() const;  // in map units; top() is the smallest y

  // Shows `karte` whole, with a small margin; an empty rectangle only moves the centre.
  void zeigen(const QRectF& karte);
  // Zooms by `faktor` (> 1 in); the map point `um` keeps its place on the screen.
  void zoomen(double faktor, std::optional<QPointF> um = std::nullopt);
  void verschieben(const QPointF& karte);

  // Scroll positions: the map x of the left edge and the map y of the top edge.
  double scrollX() const;
  double scrollY() const;
  void setScrollX(double x);
  void setScrollY(double y);

  // Zoom history: remember the present view before a zoom, step back to the one before.
  void merken();
  bool zurueck();
  bool hatVerlauf() const { return !verlauf_.empty(); }

 private:
  QSizeF groesse_{640, 480};
  QPointF mitte_{0, 0};
  double massstab_ = 1.0;
  std::vector<std::pair<QPointF, double>> verlauf_;
};

}  // namespace map
