#include "parabola_arc_length.h"

#include <cmath>

namespace inside_length {
namespace {

// Arc length from the apex to the point above x on y = x^2 / (2d), with
// t = x^2 / d^2 = s / d2:  (d/2) * (sqrt(t(1+t)) + ln(sqrt t + sqrt(1+t))).
float apex_arc_length(float s, float d2, float d) {
  const float t = s / d2;
  const float h = d / 2.0f;
  const float one_plus_t = 1.0f + t;
  const float A = sqrtf(t * one_plus_t);
  const float B = sqrtf(t);
  const float C = sqrtf(one_plus_t);
  return h * (A + logf(B + C));
}

float chord_length(const Parabola_segment_2& ps) {
  return sqrtf(as_float(CGAL::squared_distance(ParabolaEnds::first(ps), ParabolaEnds::second(ps))));
}

}  // namespace

float parabola_arc_length(const Parabola_segment_2& ps) {
  const Line_2 directrix = ps.line();
  const Point_2 c = ps.center();
  const Point_2 cq = directrix.projection(c);
  const Point_2 q = CGAL::midpoint(c, cq);
  const Line_2 l(q, directrix.direction());
  const Point_2 source = l.projection(ParabolaEnds::first(ps));
  const Point_2 target = l.projection(ParabolaEnds::second(ps));

  const float d2 = as_float(CGAL::squared_distance(c, cq));
  const float d = sqrtf(d2);
  const float s1 = as_float(Vector_2(q, source).squared_length());
  const float s2 = as_float(Vector_2(q, target).squared_length());

  const CGAL::Orientation o1 = CGAL::orientation(source, q, c);
  const CGAL::Orientation o2 = CGAL::orientation(target, q, c);

  float L1 = 0.0f;
  float L2 = 0.0f;
  if (o1 != CGAL::COLLINEAR) L1 = apex_arc_length(s1, d2, d);
  if (o2 != CGAL::COLLINEAR) L2 = apex_arc_length(s2, d2, d);

  const float length = (o1 != CGAL::COLLINEAR && o2 != CGAL::COLLINEAR && o1 == o2)
                           ? std::fabs(L1 - L2)
                           : L1 + L2;
  // Projecting on a directrix multiplies its coefficients with a coordinate,
  // which grows as the cube of the contour's scale: above about 7e12 it
  // overflows and leaves NaN in the apex and the projected ends. No float
  // length exists then, and any stand-in would be a wrong length.
  if (!std::isfinite(d2) || !std::isfinite(s1) || !std::isfinite(s2))
    throw SkeletonError("a parabolic skeleton edge overflows the float range");
  if (d2 == 0.0f || !std::isfinite(length)) return chord_length(ps);
  return length;
}

}  // namespace inside_length
