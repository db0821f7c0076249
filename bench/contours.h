// Deterministic contours for the benchmark: the same points on every machine
// and every run, so that figures and results can be compared.
#ifndef INSIDE_LENGTH_BENCH_CONTOURS_H
#define INSIDE_LENGTH_BENCH_CONTOURS_H

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "contour.h"

namespace bench {

using ::Contour;

enum class Family { Regular, Star, Pixel, Blob, Traced, Ellipse };

constexpr Family kFamilies[] = {Family::Regular, Family::Star,   Family::Pixel,
                                Family::Blob,    Family::Traced, Family::Ellipse};
constexpr int kSizes[] = {16, 256, 4096, 32768};

inline const char* family_name(Family f) {
  switch (f) {
    case Family::Regular: return "regular";
    case Family::Star: return "star";
    case Family::Pixel: return "pixel";
    case Family::Blob: return "blob";
    case Family::Traced: return "traced";
    case Family::Ellipse: return "ellipse";
  }
  return "?";
}

// "regular|star|...", for usage lines.
inline std::string family_names() {
  std::string names;
  for (Family f : kFamilies) names += (names.empty() ? "" : "|") + std::string(family_name(f));
  return names;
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

// Distance from the centre to an ellipse of semi-axes 1 and 0.6, its long
// axis turned by `turn`, in the direction `a`.
inline double ellipse_radius(double a, double turn) {
  const double ca = std::cos(a - turn), sa = std::sin(a - turn);
  return 1.0 / std::sqrt(ca * ca + (sa * sa) / 0.36);
}

// A rotated ellipse with two low harmonics and a little noise per corner, as
// a sub-pixel contour tracer returns a rounded object.
inline Contour smooth_blob(int n, std::uint32_t seed = 2) {
  std::mt19937 rng(seed);
  return polar(n, [n, &rng](int, double a) {
    const double shape = 1.0 + 0.1 * std::sin(3 * a + 1.0) + 0.05 * std::cos(5 * a);
    return n * ellipse_radius(a, 0.3) * shape + 0.05 * (unit(rng) - 0.5);
  });
}

// The same rotated ellipse without harmonics or noise: corners on one smooth
// convex curve, off it only by the rounding to float.
inline Contour noise_free_ellipse(int n) {
  return polar(n, [n](int, double a) { return n * ellipse_radius(a, 0.3); });
}

// The outline a host gets from an image: a smooth blob (a turned ellipse with
// two harmonics) rendered anti-aliased into a grey-level raster, each pixel
// the share of its 3 x 3 sub-samples inside the shape, then traced at level
// 0.5 by marching squares with corners interpolated linearly on the cell
// edges, every corner kept. Where the blob's edge stays within one pixel row
// or column the grey levels repeat, and so do the corners' offsets: runs of
// exactly collinear corners (about a fifth of them, runs of up to 116 at
// n = 32768), as real traced outlines have.
//
// Only the pixels next to the outline are rendered, so the raster (side
// about n / 2.9 pixels) can be as large as the biggest size needs. The corner
// count follows the raster's size, near n but not exactly n.
class TracedBlob {
 public:
  TracedBlob(int n, std::uint32_t seed) {
    std::mt19937 rng(seed);
    radius_ = n / 6.6;
    turn_ = 0.3 + 0.2 * unit(rng);
    phase3_ = 1.0 + unit(rng);
    phase5_ = unit(rng);
    side_ = static_cast<int>(2.6 * radius_) + 4;
    cx_ = 0.5 * side_ + 0.37 * unit(rng);
    cy_ = 0.5 * side_ + 0.37 * unit(rng);
  }

  Contour trace() {
    // Start on the row through the centre, at the last inside pixel before
    // the first outside one to its right; the blob is star-shaped about the
    // centre, so that crossing is on its outline.
    Node in{static_cast<int>(cx_), static_cast<int>(cy_)};
    while (inside({in.i + 1, in.j})) ++in.i;
    Node out{in.i + 1, in.j};
    const Node start_in = in, start_out = out;
    Contour c;
    do {
      add_crossing(c, in, out);
      // Walk with the inside on the left, into the cell beyond the edge.
      const Node d{out.i - in.i, out.j - in.j};
      const Node m{-d.j, d.i};
      const Node p{in.i + m.i, in.j + m.j}, q{out.i + m.i, out.j + m.j};
      const bool p_in = inside(p), q_in = inside(q);
      if (p_in && !q_in) {  // straight on
        in = p;
        out = q;
      } else if (q_in && (p_in || centre_inside(in, out, p, q))) {  // right turn
        in = q;
      } else {  // left turn
        out = p;
      }
      if (in.i <= 0 || in.j <= 0 || in.i >= side_ - 1 || in.j >= side_ - 1) std::abort();
    } while (!(in.i == start_in.i && in.j == start_in.j && out.i == start_out.i &&
               out.j == start_out.j));
    return c;
  }

 private:
  struct Node {
    int i, j;
  };
  static constexpr int kSub = 3;  // odd: no pixel is exactly at the level
  static constexpr double kLevel = 0.5 * kSub * kSub;

  bool in_shape(double x, double y) const {
    const double dx = x - cx_, dy = y - cy_;
    const double a = std::atan2(dy, dx);
    const double r = radius_ * ellipse_radius(a, turn_) *
                     (1.0 + 0.1 * std::sin(3 * a + phase3_) + 0.05 * std::cos(5 * a + phase5_));
    return dx * dx + dy * dy < r * r;
  }

  // Sub-samples of pixel (i, j), the unit square centred on (i, j), inside
  // the shape: its grey level times 9.
  int level(Node n) {
    const auto key = (static_cast<long long>(n.i) << 32) | static_cast<unsigned>(n.j);
    auto found = levels_.find(key);
    if (found != levels_.end()) return found->second;
    int count = 0;
    for (int a = 0; a < kSub; ++a)
      for (int b = 0; b < kSub; ++b)
        count += in_shape(n.i - 0.5 + (a + 0.5) / kSub, n.j - 0.5 + (b + 0.5) / kSub);
    levels_.emplace(key, count);
    return count;
  }

  bool inside(Node n) { return level(n) > kLevel; }

  // Saddle cells (two diagonal corners inside) join the inside corners when
  // the cell's mean is inside, whichever edge the walk comes in by.
  bool centre_inside(Node a, Node b, Node c, Node d) {
    return level(a) + level(b) + level(c) + level(d) > 4 * kLevel;
  }

  void add_crossing(Contour& c, Node in, Node out) {
    const int li = level(in), lo = level(out);
    const double t = (kLevel - li) / (lo - li);
    c.x.push_back(static_cast<float>(in.i + t * (out.i - in.i)));
    c.y.push_back(static_cast<float>(in.j + t * (out.j - in.j)));
  }

  double radius_, turn_, phase3_, phase5_, cx_, cy_;
  int side_;
  std::map<long long, int> levels_;
};

inline Contour traced_blob(int n, std::uint32_t seed = 3) { return TracedBlob(n, seed).trace(); }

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
    case Family::Traced: return traced_blob(n, seed + 3);
    case Family::Ellipse: return noise_free_ellipse(n);
  }
  std::abort();
}

}  // namespace bench

#endif
