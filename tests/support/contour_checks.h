// Promises every call of the C interface keeps, whatever the input: checked
// by the fuzzer, its replay test, the hostile-input table and the thread test.
#ifndef INSIDE_LENGTH_TESTS_CONTOUR_CHECKS_H
#define INSIDE_LENGTH_TESTS_CONTOUR_CHECKS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "contour.h"
#include "inside_length.h"
#include "polyg_result.h"

namespace contour_checks {

using ::Contour;

// Decodes fuzzer bytes into a contour. The low bit of the first byte picks
// the form:
//   0  grid: every further byte pair is one point with coordinates 0..15,
//      which makes repeated, collinear and cocircular points likely; the
//      other bits of byte 0 pick a power of two to scale by (2^-64 .. 2^63),
//      exact in float, so the degeneracies survive and the extremes of the
//      range are reached;
//   1  raw: every further 8 bytes are one point as two floats in native
//      byte order, reaching NaN, infinities, denormals and huge values.
inline Contour decode_contour(const std::uint8_t* data, std::size_t size) {
  Contour c;
  if (size == 0) return c;
  const std::uint8_t mode = data[0];
  ++data;
  --size;
  if ((mode & 1) == 0) {
    const float scale = std::ldexp(1.0f, (mode >> 1) - 64);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
      c.x.push_back(static_cast<float>(data[i] & 0x0f) * scale);
      c.y.push_back(static_cast<float>(data[i + 1] & 0x0f) * scale);
    }
  } else {
    for (std::size_t i = 0; i + 7 < size; i += 8) {
      float px, py;
      std::memcpy(&px, data + i, sizeof px);
      std::memcpy(&py, data + i + 4, sizeof py);
      c.x.push_back(px);
      c.y.push_back(py);
    }
  }
  return c;
}

inline bool same_bits(float a, float b) {
  std::uint32_t ua, ub;
  std::memcpy(&ua, &a, sizeof ua);
  std::memcpy(&ub, &b, sizeof ub);
  return ua == ub;
}

inline bool all_finite(const float* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// PolygResult starts both counts at -1, a value no call writes, so that an
// untouched count shows.
constexpr int kUnwritten = -1;

inline bool all_null(const PolygResult& o) {
  return !o.pathX && !o.pathY && !o.arcStart && !o.arcA && !o.arcB && !o.arcC && !o.arcFocusX &&
         !o.arcFocusY;
}
inline bool arcs_null(const PolygResult& o) {
  return !o.arcStart && !o.arcA && !o.arcB && !o.arcC && !o.arcFocusX && !o.arcFocusY;
}
inline bool arcs_allocated(const PolygResult& o) {
  return o.arcStart && o.arcA && o.arcB && o.arcC && o.arcFocusX && o.arcFocusY;
}

// The first broken promise of a written result, or "".
inline std::string check_written(const PolygResult& o, int count) {
  const int P = o.pathCount, A = o.arcCount;
  if (P < 1) return "pathCount below 1";
  if (A < 0 || A > P - 1) return "arcCount outside 0 .. pathCount-1";
  if (!o.pathX || !o.pathY) return "a path array is missing";
  if (!all_finite(o.pathX, P) || !all_finite(o.pathY, P)) return "a path point is not finite";
  if (count <= 2) {
    // The short cut returns the input points and leaves the arc variables.
    if (P != count || A != 0) return "the short cut's counts differ from the input";
    if (!arcs_null(o)) return "the short cut wrote an arc variable";
    return "";
  }
  if (!arcs_allocated(o)) return "an arc array is missing on the general road";
  for (int l = 0; l < A; ++l) {
    if (o.arcStart[l] < 0 || o.arcStart[l] > P - 2) return "arcStart outside 0 .. pathCount-2";
    if (l > 0 && o.arcStart[l] <= o.arcStart[l - 1]) return "arcStart not strictly increasing";
  }
  for (const float* a : {o.arcA, o.arcB, o.arcC, o.arcFocusX, o.arcFocusY})
    if (!all_finite(a, A)) return "an arc coefficient or focus is not finite";
  return "";
}

// One edge of a written path, measured in long double from the outputs
// alone, as a host would: a straight edge is the distance of its two points;
// an arc is measured along its parabola (focus F, directrix of unit normal n
// towards F) by the closed form (d/2)(w sqrt(1+w^2) + asinh w), w = t/d, t
// the position along the apex tangent. The focal distance d is taken from
// the arc's own ends, which lie on the parabola (|PF| = distance of P from
// the directrix), not from the float constant c, whose rounding can move the
// line by more than d on a finely sampled curve.
struct PathEdge {
  const PolygResult& o;
  int k;  // from path point k to k + 1
  int l;  // its arc record, or -1 for a straight edge

  long double length(long double px, long double py, long double qx, long double qy) const {
    if (l < 0) return std::hypot(qx - px, qy - py);
    const long double fx = o.arcFocusX[l], fy = o.arcFocusY[l];
    const long double norm = std::hypot((long double)o.arcA[l], (long double)o.arcB[l]);
    long double nx = o.arcA[l] / norm, ny = o.arcB[l] / norm;
    auto d_from = [&](long double x, long double y) {
      return std::hypot(x - fx, y - fy) - (nx * (x - fx) + ny * (y - fy));
    };
    // The line's side of the focus orients it, unless that side is lost in
    // rounding (the constant c underflows for tiny contours): then the
    // orientation is the one under which both ends give the same d.
    const long double side = o.arcA[l] * fx + o.arcB[l] * fy + (long double)o.arcC[l];
    const long double size = std::fabs(o.arcA[l] * fx) + std::fabs(o.arcB[l] * fy) +
                             std::fabs((long double)o.arcC[l]);
    if (std::fabs(side) > 1e-6L * size && size > 1e-30L) {
      if (side < 0) nx = -nx, ny = -ny;
    } else {
      const long double same = std::fabs(d_from(px, py) - d_from(qx, qy));
      nx = -nx, ny = -ny;
      if (std::fabs(d_from(px, py) - d_from(qx, qy)) >= same) nx = -nx, ny = -ny;
    }
    // From the end nearer the focus: less cancellation.
    const bool p_nearer = std::hypot(px - fx, py - fy) <= std::hypot(qx - fx, qy - fy);
    const long double d = p_nearer ? d_from(px, py) : d_from(qx, qy);
    if (!(d > 0)) return std::hypot(qx - px, qy - py);
    auto apex_length = [&](long double x, long double y) {
      const long double w = ((x - fx) * -ny + (y - fy) * nx) / d;
      return d / 2 * (w * std::sqrt(1 + w * w) + std::asinh(w));
    };
    return std::fabs(apex_length(qx, qy) - apex_length(px, py));
  }
  long double length() const {
    return length(o.pathX[k], o.pathY[k], o.pathX[k + 1], o.pathY[k + 1]);
  }
  // How far the length moves when either end moves by half a float unit of
  // its coordinates: what the rounding of the handed-out points allows.
  long double rounding() const {
    auto half_unit = [](float v) {
      return (std::nextafter(std::fabs(v), INFINITY) - std::fabs(v)) / 2.0L;
    };
    const long double px = o.pathX[k], py = o.pathY[k], qx = o.pathX[k + 1], qy = o.pathY[k + 1];
    const long double base = length();
    return std::fabs(length(px + half_unit(o.pathX[k]), py, qx, qy) - base) +
           std::fabs(length(px, py + half_unit(o.pathY[k]), qx, qy) - base) +
           std::fabs(length(px, py, qx + half_unit(o.pathX[k + 1]), qy) - base) +
           std::fabs(length(px, py, qx, qy + half_unit(o.pathY[k + 1])) - base);
  }
};

// Whether a general-road result is the length of the path it hands out: the
// path's edges measured again add up to it within a relative 1e-5, beyond
// what the rounding of the handed-out points moves them (twice its first
// order, for thin or steep arcs where it dominates).
inline std::string check_path_length(const PolygResult& o, float length) {
  long double recomputed = 0, rounding = 0;
  int l = 0;
  for (int k = 0; k + 1 < o.pathCount; ++k) {
    const bool arc = l < o.arcCount && o.arcStart[l] == k;
    const PathEdge edge{o, k, arc ? l++ : -1};
    recomputed += edge.length();
    rounding += edge.rounding();
  }
  const long double tolerance = 1e-5L * length + 2 * rounding;
  if (!(std::fabs(recomputed - length) <= tolerance))
    return "the length is not the length of the path handed out";
  return "";
}

// Whether float outputs carry a contour's geometry finely enough for the
// recomputation. Its coordinates must be at most 64 times its extent, so
// that a rounded path point is off by at most 2^-18 of the extent: far from
// the origin the rounding of the points alone moves a recomputed arc by more
// than 1e-5 of the length. And its extent must be at least 2^-50: an arc's
// directrix constant is a product of two coordinates, which underflows for
// smaller contours and leaves a line through the origin.
inline bool is_well_placed(int count, const float* x, const float* y) {
  float lo_x = x[0], hi_x = x[0], lo_y = y[0], hi_y = y[0], magnitude = 0;
  for (int i = 0; i < count; ++i) {
    lo_x = std::min(lo_x, x[i]), hi_x = std::max(hi_x, x[i]);
    lo_y = std::min(lo_y, y[i]), hi_y = std::max(hi_y, y[i]);
    magnitude = std::max({magnitude, std::fabs(x[i]), std::fabs(y[i])});
  }
  const double extent = std::max(double(hi_x) - lo_x, double(hi_y) - lo_y);
  return magnitude <= 64.0 * extent && extent >= std::ldexp(1.0, -50);
}

struct Verdict {
  std::string fault;  // the first broken promise, "" when all held
  float length = 0.0f;
  bool wrote = false;  // LgSkeletonPolyg wrote its outputs
};

// Runs LgSkeleton and LgSkeletonPolyg (then LgSkeletonPolygFree) on one
// input and checks what every call promises: the same result to the bit, a
// finite result not below 0, well-formed finite outputs whenever they were
// written, untouched outputs otherwise, and all eight variables null after
// the release.
inline Verdict check_contour(int count, const float* x, const float* y) {
  Verdict v;
  const float plain = LgSkeleton(count, x, y);
  PolygResult o;
  const float polyg = o.compute(count, x, y);
  v.length = polyg;
  v.wrote = o.pathCount != kUnwritten;
  if (!same_bits(plain, polyg))
    v.fault = "LgSkeleton and LgSkeletonPolyg differ";
  else if (!std::isfinite(polyg) || polyg < 0.0f)
    v.fault = "the result is not finite or below 0";
  else if (v.wrote) {
    v.fault = check_written(o, count);
    if (v.fault.empty() && count > 2 && is_well_placed(count, x, y))
      v.fault = check_path_length(o, polyg);
  }
  else if (o.arcCount != kUnwritten || !all_null(o))
    v.fault = "outputs written in part although the counts were not";
  else if (polyg > 0.0f)
    v.fault = "a positive result without a path";
  o.release();
  if (v.fault.empty() && !all_null(o)) v.fault = "LgSkeletonPolygFree left a variable set";
  return v;
}

inline Verdict check_contour(const Contour& c) {
  return check_contour(static_cast<int>(c.x.size()), c.x.data(), c.y.data());
}

// Grid contours whose scale lies in 2^-40 .. 2^36 keep every product the
// engine forms (up to cubes of coordinates, such as a line coefficient times
// another times a coordinate) clear of overflow and underflow. Every float
// operation then scales exactly by the power of two, the predicates are exact
// anyway, and the arc length's logarithm sees only ratios: the length is the
// unscaled grid's, scaled, to the bit. Returns the broken promise or "".
inline std::string check_grid_scaling(const std::uint8_t* data, std::size_t size, float length) {
  if (size == 0 || (data[0] & 1) != 0) return "";
  const int exponent = (data[0] >> 1) - 64;
  if (exponent == 0 || exponent < -40 || exponent > 36) return "";
  std::vector<std::uint8_t> unscaled(data, data + size);
  unscaled[0] = 64 << 1;
  const Contour c = decode_contour(unscaled.data(), unscaled.size());
  const float unit = LgSkeleton(static_cast<int>(c.x.size()), c.x.data(), c.y.data());
  if (!same_bits(length, std::ldexp(unit, exponent)))
    return "the length does not scale with the grid";
  return "";
}

}  // namespace contour_checks

#endif
