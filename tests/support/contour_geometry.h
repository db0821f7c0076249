// Plane geometry of a test contour in double precision, worked out apart from
// the engine's float kernel, and the contours several tests share.
#ifndef INSIDE_LENGTH_TESTS_CONTOUR_GEOMETRY_H
#define INSIDE_LENGTH_TESTS_CONTOUR_GEOMETRY_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <utility>
#include <vector>

#include "contour.h"

// A row of a table of contours; the name names the test.
struct NamedContour {
  const char* name;
  Contour points;
};

inline void PrintTo(const NamedContour& c, std::ostream* os) { *os << c.name; }

// Counter-clockwise triangle with three different side lengths.
inline const Contour kTriangle = {{0, 0}, {4, 0}, {1, 3}};

// Reflex corner at (1,1); the inside is [0,2]x[0,1] united with [0,1]x[0,2].
inline const Contour kLShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

inline const Contour kSquare = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// Two reflex corners, (2,1) and (2,3), facing each other across a neck: their
// point sites meet there, so the diagram holds an edge between two points.
inline const Contour kNeck = {{0, 0}, {2, 1}, {4, 0}, {4, 4}, {2, 3}, {0, 4}};

// The third side crosses the first, so the insertion stops there and leaves
// (1,0) as the end of one side and without a tag, and the contour open.
inline const Contour kCrossing = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

struct Xy {
  double x, y;
};

inline double distance_to_side(Xy p, Xy a, Xy b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

inline Xy corner(const Contour& c, std::size_t i) {
  const std::size_t k = i % c.x.size();
  return {c.x[k], c.y[k]};
}

inline double distance_to_contour(const Contour& c, Xy p) {
  double best = INFINITY;
  for (std::size_t i = 0; i < c.x.size(); ++i)
    best = std::min(best, distance_to_side(p, corner(c, i), corner(c, i + 1)));
  return best;
}

// Even-odd rule: a horizontal ray from p crosses the contour an odd number of
// times when p is inside.
inline bool encloses(const Contour& c, Xy p) {
  bool inside = false;
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    const Xy a = corner(c, i), b = corner(c, i + 1);
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

inline bool inside_or_on(const Contour& c, Xy p, double tolerance) {
  return encloses(c, p) || distance_to_contour(c, p) <= tolerance;
}

inline bool strictly_inside(const Contour& c, Xy p, double tolerance) {
  return encloses(c, p) && distance_to_contour(c, p) > tolerance;
}

inline double signed_area(const Contour& c) {
  double twice = 0;
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    const Xy a = corner(c, i), b = corner(c, i + 1);
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Corners where the contour, taken counter-clockwise, turns right.
inline int reflex_corners(const Contour& c) {
  const double sense = signed_area(c) > 0 ? 1.0 : -1.0;
  int count = 0;
  const std::size_t n = c.x.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Xy a = corner(c, i + n - 1), b = corner(c, i), d = corner(c, i + 1);
    const double turn = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
    if (turn * sense < 0) ++count;
  }
  return count;
}

// The larger side of the bounding box: the scale that float rounding of the
// diagram's constructions is relative to.
inline double extent(const Contour& c) {
  double lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
  for (const float px : c.x) {
    lo_x = std::min<double>(lo_x, px);
    hi_x = std::max<double>(hi_x, px);
  }
  for (const float py : c.y) {
    lo_y = std::min<double>(lo_y, py);
    hi_y = std::max<double>(hi_y, py);
  }
  return std::max(hi_x - lo_x, hi_y - lo_y);
}

#endif
