// Plane geometry of drawing objects: lengths, areas, hit tests, simplification, and the
// polygon operations (union, difference) done with Clipper. Rings are QPolygonF in map
// units; an area is a list of rings filled by the even-odd rule (outer rings and holes).
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace map::geo {

using Ringe = QList<QPolygonF>;

// Length of a ring, closed (the last point joined to the first) or open.
double Laenge(const QPolygonF& ring, bool geschlossen);
// Signed area of one ring (positive counter-clockwise with y up).
double RingFlaeche(const QPolygonF& ring);
// Area covered by the rings under the even-odd rule: holes count negative.
double Flaeche(const Ringe& ringe);
// Sum of the lengths of all rings, closed.
double Umfang(const Ringe& ringe);

QRectF Huelle(const Ringe& ringe);

// Point inside the rings by the even-odd rule.
bool Innen(const Ringe& ringe, const QPointF& p);
double AbstandZuStrecke(const QPointF& p, const QPointF& a, const QPointF& b);
double AbstandZuRing(const QPointF& p, const QPolygonF& ring, bool geschlossen);
bool StreckenSchneiden(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d);
// True when the open path touches the area (crosses its outline or lies inside it) or
// passes within `toleranz` of it.
bool WegBeruehrtFlaeche(const QPolygonF& weg, const Ringe& flaeche, double toleranz);
double AbstandZuWeg(const QPointF& p, const QPolygonF& weg);

// Removes points that change the outline by less than `toleranz` (Douglas-Peucker) and
// points repeated in a row. An area ring keeps at least 3 points, a path at least 2.
QPolygonF Reduzieren(const QPolygonF& ring, double toleranz, bool geschlossen);

// Union of areas (each a list of rings); the result may have several parts and holes.
Ringe Vereinigung(const QList<Ringe>& flaechen);
// `von` minus the union of `abzug`.
Ringe Differenz(const Ringe& von, const QList<Ringe>& abzug);

}  // namespace map::geo
