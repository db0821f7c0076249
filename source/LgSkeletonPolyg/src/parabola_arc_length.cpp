#include "parabola_arc_length.h"

#include <cmath>

namespace inside_length {
namespace {

double dot(double ux, double uy, double vx, double vy) { return ux * vx + uy * vy; }

// Arc length from the apex to the point at distance u along the apex
// tangent, on the parabola of focal distance d:
// (d/2) * (w sqrt(1 + w^2) + asinh w), w = u / d.
double apex_arc_length(double u, double d) {
  const double w = u / d;
  return d / 2.0 * (w * std::sqrt(1.0 + w * w) + std::asinh(w));
}

// Arc length between the points at distances u1 < u2 along the apex tangent,
// both on the same side of the axis (u1 >= 0), with du = u2 - u1 formed from
// the ends directly. The difference of the two apex lengths cancels when both
// are large and close; each of its two terms is rewritten as a quotient
// whose numerator carries w2^2 - w1^2 = dw (w1 + w2):
//   w2 s2 - w1 s1         = dw (w1 + w2) (1 + w1^2 + w2^2) / (w2 s2 + w1 s1)
//   asinh w2 - asinh w1   = asinh(dw (w1 + w2) / (w2 s1 + w1 s2))
// with s = sqrt(1 + w^2).
double same_side_arc_length(double u1, double du, double d) {
  const double w1 = u1 / d;
  const double dw = du / d;
  const double w2 = w1 + dw;
  const double s1 = std::sqrt(1.0 + w1 * w1);
  const double s2 = std::sqrt(1.0 + w2 * w2);
  const double squares = dw * (w1 + w2);
  const double algebraic = squares * (1.0 + w1 * w1 + w2 * w2) / (w2 * s2 + w1 * s1);
  const double logarithmic = std::asinh(squares / (w2 * s1 + w1 * s2));
  return d / 2.0 * (algebraic + logarithmic);
}

int side_of_axis(double t) { return (t > 0.0) - (t < 0.0); }

}  // namespace

float segment_length(const Point2d& p, const Point2d& q) {
  return static_cast<float>(std::hypot(q.x - p.x, q.y - p.y));
}

float parabola_arc_length(const Point2d& focus, const Point2d& a, const Point2d& b,
                          const Point2d& end1, const Point2d& end2) {
  // The directrix's direction; the apex tangent runs the same way.
  const double lx = b.x - a.x, ly = b.y - a.y;
  const double len = std::hypot(lx, ly);
  const double ux = lx / len, uy = ly / len;
  // Distance of the focus from the directrix: its foot cq lies at d below the
  // focus, the apex q halfway. Taken as a cross product of exact corner
  // differences, not as the distance to a rounded foot.
  const double d = std::fabs(lx * (focus.y - a.y) - ly * (focus.x - a.x)) / len;
  // Signed positions of the ends' projections on the apex tangent, measured
  // from the apex: the focus, the apex and its foot share one position.
  const double t1 = dot(end1.x - focus.x, end1.y - focus.y, ux, uy);
  const double t2 = dot(end2.x - focus.x, end2.y - focus.y, ux, uy);
  const int o1 = side_of_axis(t1);
  const int o2 = side_of_axis(t2);

  if (!(d > 0.0)) return segment_length(end1, end2);

  double length;
  if (o1 != 0 && o1 == o2) {
    // Both ends on one side: measure from the nearer one, the difference of
    // positions taken from the ends themselves.
    const double dt = o1 * dot(end2.x - end1.x, end2.y - end1.y, ux, uy);
    const double near = o1 * (dt >= 0.0 ? t1 : t2);
    length = same_side_arc_length(near, std::fabs(dt), d);
  } else {
    length = 0.0;
    if (o1 != 0) length += apex_arc_length(std::fabs(t1), d);
    if (o2 != 0) length += apex_arc_length(std::fabs(t2), d);
  }
  return static_cast<float>(length);
}

}  // namespace inside_length
