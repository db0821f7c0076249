// Deterministic contours for the benchmark: the same points on every machine
// and every run, so that figures and results can be compared.
#ifndef INSIDE_LENGTH_BENCH_CONTOURS_H
#define INSIDE_LENGTH_BENCH_CONTOURS_H

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "contour.h"

namespace bench {

using ::Contour;

enum class Family { Regular, Star, Pixel, Blob };

constexpr Family kFamilies[] = {Family::Regular, Family::Star, Family::Pixel, Family::Blob};
constexpr int kSizes[] = {16, 256, 4096, 32768};

inline const char* family_name(Family f) {
  switch (f) {
    case Family::Regular: return "regular";
    case Family::Star: return "star";
    case Family::Pixel: return "pixel";
    case Family::Blob: return "blob";
  }
  return "?";
}

inline bool parse_family(const std::string& name, Family* f) {
  for (Family candidate : kFamilies)
    if (name == family_name(candidate)) {
      *f = candidate;
      return true;
    }
  return false;
}

// Uniform in [0, 1) from the generator's raw output: std's distributions may
// differ between library versions, mt19937's output does not.
inline double unit(std::mt19937& rng) { return (rng() >> 8) * (1.0 / 16777216.0); }

// n corners at evenly spaced angles from 0, radius radius(k, angle) around
// the origin: star-shaped, so the contour is simple whatever the radii.
template <class Radius>
Contour polar(int n, Radius radius) {
  return around_origin(n, 0.0, radius);
}

// All corners on one circle; the radius grows with n so that sides stay a
// few units long.
inline Contour regular_polygon(int n) { return ::regular_polygon(n, n); }

// A random radius per angle, between half and the whole of n: about half the
// corners are reflex.
inline Contour random_star(int n, std::uint32_t seed = 1) {
  std::mt19937 rng(seed);
  return polar(n, [n, &rng](int, double) { return n * (0.5 + 0.5 * unit(rng)); });
}

// A rotated ellipse with two low harmonics and a little noise per corner, as
// a sub-pixel contour tracer returns a rounded object.
inline Contour smooth_blob(int n, std::uint32_t seed = 2) {
  std::mt19937 rng(seed);
  return polar(n, [n, &rng](int, double a) {
    const double ca = std::cos(a - 0.3), sa = std::sin(a - 0.3);
    const double ellipse = 1.0 / std::sqrt(ca * ca + (sa * sa) / 0.36);
    const double shape = 1.0 + 0.1 * std::sin(3 * a + 1.0) + 0.05 * std::cos(5 * a);
    return n * ellipse * shape + 0.05 * (unit(rng) - 0.5);
  });
}

// Adds the lattice points from the last point of `c` to (x, y), one unit step
// each, on a horizontal or vertical line; (x, y) itself is added last.
inline void step_to(Contour& c, int x, int y) {
  int cx = static_cast<int>(c.x.back());
  int cy = static_cast<int>(c.y.back());
  while (cx != x || cy != y) {
    cx += (x > cx) - (x < cx);
    cy += (y > cy) - (y < cy);
    c.x.push_back(static_cast<float>(cx));
    c.y.push_back(static_cast<float>(cy));
  }
}

// The pixel-edge boundary of a rasterised disk, every lattice point on it a
// corner (no collinear point merged), counter-clockwise. The disk is centred
// on a pixel corner with radius m - 0.2, so it spans 2m pixels each way and
// its boundary has exactly 8m = n unit sides (n a multiple of 8).
//
//      +-+-+
//    +-+   +-+    m = 2: rows of half-width 1, 2, 2, 1
//    |       |
//    +-+   +-+
//      +-+-+
inline Contour pixel_disk(int n) {
  const int m = n / 8;
  const double r = m - 0.2;
  // half[j + m]: pixels right of the axis in the row between y = j and j + 1.
  std::vector<int> half(2 * m);
  for (int j = -m; j < m; ++j) {
    const double cy = j + 0.5;
    int w = 0;
    while ((w + 0.5) * (w + 0.5) + cy * cy <= r * r) ++w;
    half[j + m] = w;
  }
  Contour c;
  c.x.reserve(n + 1);
  c.y.reserve(n + 1);
  c.x.push_back(0.0f);
  c.y.push_back(static_cast<float>(-m));
  for (int j = -m; j < m; ++j) {  // right side, upwards
    step_to(c, half[j + m], j);
    step_to(c, half[j + m], j + 1);
  }
  for (int j = m - 1; j >= -m; --j) {  // left side, downwards
    step_to(c, -half[j + m], j + 1);
    step_to(c, -half[j + m], j);
  }
  step_to(c, 0, -m);
  c.x.pop_back();  // back at the start: the closing side is implied
  c.y.pop_back();
  if (c.size() != n) std::abort();
  return c;
}

inline Contour make_contour(Family f, int n, std::uint32_t seed = 0) {
  switch (f) {
    case Family::Regular: return regular_polygon(n);
    case Family::Star: return random_star(n, seed + 1);
    case Family::Pixel: return pixel_disk(n);
    case Family::Blob: return smooth_blob(n, seed + 2);
  }
  std::abort();
}

}  // namespace bench

#endif
