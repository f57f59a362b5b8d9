/*
 * Measures and tests rings in plain floating point and leaves union and difference to Clipper's
 * integers. For Clipper, an area passes through Normalisiert, which turns even-odd rings into
 * oriented ones, and the result returns through NachRingen. The distance functions build on
 * AbstandZuStrecke, which also decides in Reduzieren which points may go. Nothing is shared
 * between calls.
 */
#include "platform/map/Geometrie.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace map::geo {

namespace {

// Clipper works in integers: map units are scaled to 1/10000 (a tenth of a millimetre
// when a unit is a metre), which keeps survey coordinates of millions of units in range.
constexpr double kSkala = 10000.0;

// Rounds to the nearest step of 1/10000, so 12.34567 becomes 123457 and returns from VonClipper as
// 12.3457. Corners that took part in an operation may therefore differ slightly from those put in.
ClipperLib::Path NachClipper(const QPolygonF& ring) {
  ClipperLib::Path p;
  p.reserve(static_cast<size_t>(ring.size()));
  for (const QPointF& q : ring)
    p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(q.x() * kSkala)),
                   static_cast<ClipperLib::cInt>(std::llround(q.y() * kSkala)));
  return p;
}

QPolygonF VonClipper(const ClipperLib::Path& p) {
  QPolygonF ring;
  ring.reserve(static_cast<qsizetype>(p.size()));
  for (const auto& q : p) ring << QPointF(static_cast<double>(q.X) / kSkala, static_cast<double>(q.Y) / kSkala);
  return ring;
}

// The rings of one area as Clipper paths oriented for the non-zero rule: outer rings
// counter-clockwise, holes clockwise, overlaps resolved by the even-odd rule first.
ClipperLib::Paths Normalisiert(const Ringe& ringe) {
  ClipperLib::Paths ein;
  // A ring of fewer than three points covers nothing and is left out; when no ring remains, the
  // result is empty.
  for (const QPolygonF& r : ringe)
    if (r.size() >= 3) ein.push_back(NachClipper(r));
  ClipperLib::Paths aus;
  if (ein.empty()) return aus;
  ClipperLib::Clipper c;
  c.AddPaths(ein, ClipperLib::ptSubject, true);
  c.Execute(ClipperLib::ctUnion, aus, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return aus;
}

Ringe NachRingen(const ClipperLib::Paths& paths) {
  Ringe r;
  for (const auto& p : paths)
    if (p.size() >= 3) r << VonClipper(p);
  return r;
}

}  // namespace

double Laenge(const QPolygonF& ring, bool geschlossen) {
  double l = 0;
  // Starts at the second point, so an empty ring or a single point has length 0. The closing edge
  // is added only from three points on, otherwise a two-point ring would count its one segment
  // twice.
  for (qsizetype i = 1; i < ring.size(); ++i) l += std::hypot(ring[i].x() - ring[i - 1].x(), ring[i].y() - ring[i - 1].y());
  if (geschlossen && ring.size() > 2)
    l += std::hypot(ring.first().x() - ring.last().x(), ring.first().y() - ring.last().y());
  return l;
}

double RingFlaeche(const QPolygonF& ring) {
  double a = 0;
  const qsizetype n = ring.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF& p = ring[i];
    const QPointF& q = ring[(i + 1) % n];
    // Sums the cross products of neighbouring corners; the modulo joins the last corner to the
    // first. The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, halved to 1.
    a += p.x() * q.y() - q.x() * p.y();
  }
  return a / 2.0;
}

double Flaeche(const Ringe& ringe) {
  if (ringe.size() == 1) return std::abs(RingFlaeche(ringe.first()));
  double a = 0;
  // Normalised holes run clockwise and have a negative area, so the plain sum already subtracts
  // them. Both axes are scaled, hence the division by kSkala twice: a 2 by 2 square is 4e8 in
  // Clipper's units and 4 again after it.
  for (const auto& p : Normalisiert(ringe)) a += ClipperLib::Area(p);
  return std::abs(a) / (kSkala * kSkala);
}

double Umfang(const Ringe& ringe) {
  double u = 0;
  for (const QPolygonF& r : ringe) u += Laenge(r, true);
  return u;
}

QRectF Huelle(const Ringe& ringe) {
  bool erstes = true;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const QPolygonF& r : ringe)
    for (const QPointF& p : r) {
      // The first point sets all four bounds; starting from the zeros would pull the origin into
      // the box.
      if (erstes) {
        x0 = x1 = p.x();
        y0 = y1 = p.y();
        erstes = false;
      } else {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
      }
    }
  return erstes ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

bool Innen(const Ringe& ringe, const QPointF& p) {
  bool innen = false;
  for (const QPolygonF& r : ringe) {
    const qsizetype n = r.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
      const QPointF& a = r[i];
      const QPointF& b = r[j];
      // Counts the edges crossed by a ray from p to the right. Taking one end as strictly above
      // and the other as not counts a corner shared by two edges correctly, and rules out level
      // edges, for which the divisor would be 0. The count runs over all rings, so a point in a
      // hole is crossed twice and ends up outside.
      if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
        innen = !innen;
    }
  }
  return innen;
}

double AbstandZuStrecke(const QPointF& p, const QPointF& a, const QPointF& b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double l2 = dx * dx + dy * dy;
  // t is the foot of the perpendicular along the segment, clamped to its ends; a segment of no
  // length uses a. For a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1, and the distance is
  // 5.
  double t = l2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

double AbstandZuRing(const QPointF& p, const QPolygonF& ring, bool geschlossen) {
  // Infinity loses every minimum and fails every finite tolerance, so an empty ring is never near
  // anything.
  if (ring.isEmpty()) return std::numeric_limits<double>::infinity();
  if (ring.size() == 1) return std::hypot(p.x() - ring[0].x(), p.y() - ring[0].y());
  double d = std::numeric_limits<double>::infinity();
  for (qsizetype i = 1; i < ring.size(); ++i) d = std::min(d, AbstandZuStrecke(p, ring[i - 1], ring[i]));
  if (geschlossen) d = std::min(d, AbstandZuStrecke(p, ring.last(), ring.first()));
  return d;
}

double AbstandZuWeg(const QPointF& p, const QPolygonF& weg) { return AbstandZuRing(p, weg, false); }

bool StreckenSchneiden(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
  auto kreuz = [](const QPointF& o, const QPointF& p, const QPointF& q) {
    return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
  };
  const double d1 = kreuz(c, d, a), d2 = kreuz(c, d, b), d3 = kreuz(a, b, c), d4 = kreuz(a, b, d);
  // A true crossing has the ends of each segment strictly on opposite sides of the other. Touching
  // ends and overlaps on one line give a zero and are settled below by whether the point lies in
  // the other segment's box.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto auf = [](const QPointF& p, const QPointF& q, const QPointF& r) {
    return std::min(p.x(), q.x()) <= r.x() && r.x() <= std::max(p.x(), q.x()) && std::min(p.y(), q.y()) <= r.y() &&
           r.y() <= std::max(p.y(), q.y());
  };
  return (d1 == 0 && auf(c, d, a)) || (d2 == 0 && auf(c, d, b)) || (d3 == 0 && auf(a, b, c)) ||
         (d4 == 0 && auf(a, b, d));
}

bool WegBeruehrtFlaeche(const QPolygonF& weg, const Ringe& flaeche, double toleranz) {
  // A path wholly inside the area crosses no edge, so its points are tested first.
  for (const QPointF& p : weg)
    if (Innen(flaeche, p)) return true;
  for (const QPolygonF& r : flaeche) {
    const qsizetype n = r.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++)
      for (qsizetype k = 1; k < weg.size(); ++k)
        if (StreckenSchneiden(r[j], r[i], weg[k - 1], weg[k])) return true;
    if (toleranz > 0)
      for (const QPointF& p : r)
        if (AbstandZuWeg(p, weg) <= toleranz) return true;
  }
  // Both directions are needed: the shortest gap between two segments that do not cross lies at an
  // end of one of them, which may belong to the path or to the outline.
  if (toleranz > 0)
    for (const QPointF& p : weg)
      for (const QPolygonF& r : flaeche)
        if (AbstandZuRing(p, r, true) <= toleranz) return true;
  return false;
}

namespace {
// Marks in `behalten` the points between `von` and `bis` that must stay. The farthest from the
// chord is kept if it lies beyond `tol`, and both sides are then treated alike; otherwise all
// between them go. The two ends are not marked here, the caller does that.
void DouglasPeucker(const QPolygonF& r, qsizetype von, qsizetype bis, double tol, std::vector<bool>& behalten) {
  if (bis <= von + 1) return;
  double dmax = -1;
  qsizetype idx = von;
  for (qsizetype i = von + 1; i < bis; ++i) {
    const double d = AbstandZuStrecke(r[i], r[von], r[bis]);
    if (d > dmax) dmax = d, idx = i;
  }
  if (dmax > tol) {
    behalten[static_cast<size_t>(idx)] = true;
    DouglasPeucker(r, von, idx, tol, behalten);
    DouglasPeucker(r, idx, bis, tol, behalten);
  }
}
}  // namespace

QPolygonF Reduzieren(const QPolygonF& ring, double toleranz, bool geschlossen) {
  QPolygonF r;
  for (const QPointF& p : ring)
    if (r.isEmpty() || r.last() != p) r << p;
  // A ring that repeats its first point at the end would otherwise have an edge of no length.
  if (geschlossen && r.size() > 1 && r.first() == r.last()) r.removeLast();
  const qsizetype mindestens = geschlossen ? 3 : 2;
  if (r.size() <= mindestens) return r;
  std::vector<bool> behalten(static_cast<size_t>(r.size()), false);
  if (geschlossen) {
    // split the ring at the point farthest from the first, so both halves are open chains
    qsizetype fern = 0;
    double dmax = -1;
    for (qsizetype i = 1; i < r.size(); ++i) {
      const double d = std::hypot(r[i].x() - r[0].x(), r[i].y() - r[0].y());
      if (d > dmax) dmax = d, fern = i;
    }
    behalten[0] = behalten[static_cast<size_t>(fern)] = true;
    DouglasPeucker(r, 0, fern, toleranz, behalten);
    QPolygonF zweite = r.mid(fern);
    zweite << r[0];
    std::vector<bool> b2(static_cast<size_t>(zweite.size()), false);
    DouglasPeucker(zweite, 0, zweite.size() - 1, toleranz, b2);
    // Index i in `zweite` is fern + i in r. With six points and fern 3, `zweite` holds points 3,
    // 4, 5 and 0, so b2[1] stands for point 4. The ends are skipped, being points fern and 0,
    // marked already.
    for (size_t i = 1; i + 1 < b2.size(); ++i)
      if (b2[i]) behalten[static_cast<size_t>(fern) + i] = true;
  } else {
    behalten.front() = behalten.back() = true;
    DouglasPeucker(r, 0, r.size() - 1, toleranz, behalten);
  }
  QPolygonF aus;
  for (qsizetype i = 0; i < r.size(); ++i)
    if (behalten[static_cast<size_t>(i)]) aus << r[i];
  // A ring whose points all lie within the tolerance keeps only the two split points, which is no
  // area; it is returned with just its repeated points dropped.
  if (aus.size() < mindestens) return r;
  // the split point of a ring may itself lie on a straight edge
  for (bool weiter = geschlossen; weiter && aus.size() > 3;) {
    weiter = false;
    for (qsizetype i = 0; i < aus.size() && aus.size() > 3; ++i) {
      const QPointF& v = aus[(i + aus.size() - 1) % aus.size()];
      const QPointF& n = aus[(i + 1) % aus.size()];
      if (AbstandZuStrecke(aus[i], v, n) <= toleranz) {
        aus.remove(i);
        weiter = true;
        // A removal shifts the indices and gives the neighbours a new edge, so the search starts
        // over.
        break;
      }
    }
  }
  return aus;
}

Ringe Vereinigung(const QList<Ringe>& flaechen) {
  ClipperLib::Clipper c;
  // Each area is normalised on its own, so that its holes count 0 under the non-zero rule (1 for
  // the outer ring, -1 for the hole). Where another area covers the hole, the count is 1 and the
  // hole is filled.
  for (const Ringe& f : flaechen) c.AddPaths(Normalisiert(f), ClipperLib::ptSubject, true);
  ClipperLib::Paths aus;
  c.Execute(ClipperLib::ctUnion, aus, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return NachRingen(aus);
}

Ringe Differenz(const Ringe& von, const QList<Ringe>& abzug) {
  ClipperLib::Clipper c;
  c.AddPaths(Normalisiert(von), ClipperLib::ptSubject, true);
  // Areas to subtract may overlap: a count of 2 is as much non-zero as 1, so the overlap is still
  // cut out.
  for (const Ringe& f : abzug) c.AddPaths(Normalisiert(f), ClipperLib::ptClip, true);
  ClipperLib::Paths aus;
  c.Execute(ClipperLib::ctDifference, aus, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return NachRingen(aus);
}

}  // namespace map::geo
