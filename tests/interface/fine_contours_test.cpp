// Finely sampled contours, as hosts trace them: every corner lies almost on
// its neighbours' sides, Voronoi vertices come from nearly degenerate faces
// and parabolic arcs have foci a hair off their directrices. The length must
// stay right there, not drift by per cents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "contour.h"
#include "contour_checks.h"
#include "inside_length.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A circle digitised with integer corners, corner i at
// (round(R cos 2 pi i / N), round(R sin 2 pi i / N)), repeats dropped. The
// rounding makes many corners reflex, each a hair off the line of the sides
// around it.
Contour digitised_circle(int n, double radius) {
  Contour c;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(std::round(radius * std::cos(2 * kPi * i / n)));
    const float y = static_cast<float>(std::round(radius * std::sin(2 * kPi * i / n)));
    if (c.size() > 0 && c.x.back() == x && c.y.back() == y) continue;
    c.push_back(x, y);
  }
  if (c.size() > 1 && c.x.front() == c.x.back() && c.y.front() == c.y.back()) {
    c.x.pop_back();
    c.y.pop_back();
  }
  return c;
}

// Largest distance between two corners of a contour that winds once around
// the origin, in long double: each corner against the corners near the
// opposite angle.
long double diameter(const Contour& c) {
  const int n = c.size();
  long double best = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + n / 2 - 64; j <= i + n / 2 + 64; ++j) {
      const int k = ((j % n) + n) % n;
      best = std::max(best, std::hypot((long double)c.x[i] - c.x[k], (long double)c.y[i] - c.y[k]));
    }
  return best;
}

struct CircleCase {
  int n;
  double radius;
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.n << " corners, radius " << c.radius; }

class DigitisedCircle : public testing::TestWithParam<CircleCase> {};

// The skeleton's longest path runs from a corner through the centre to the
// opposite corner: the diameter, give or take the rounding of the corners.
// Float arc lengths made it 0.3 % to 12 % long.
TEST_P(DigitisedCircle, LengthIsTheDiameter) {
  const Contour c = digitised_circle(GetParam().n, GetParam().radius);
  const long double d = diameter(c);
  const float length = LgSkeleton(c.size(), c.x.data(), c.y.data());
  EXPECT_NEAR(length / d, 1.0L, 1e-5L) << "length " << length << ", diameter " << (double)d;
}

INSTANTIATE_TEST_SUITE_P(IntegerCorners, DigitisedCircle,
                         testing::Values(CircleCase{4096, 1e5}, CircleCase{8192, 1e6}),
                         [](const auto& info) {
                           return std::to_string(info.param.n) + "_corners_radius_" +
                                  std::to_string(static_cast<long>(info.param.radius));
                         });

struct FineContour {
  std::string name;
  Contour contour;
};

void PrintTo(const FineContour& c, std::ostream* os) { *os << c.name; }

// A smooth blob sampled finely, with a little noise per corner as a
// sub-pixel tracer leaves it: about half its corners are reflex.
Contour noisy_blob(int n, double scale) {
  unsigned state = 12345;
  return around_origin(n, 0.0, [&](int, double a) {
    state = state * 1103515245u + 12345u;
    const double noise = ((state >> 8) & 0xffff) / 65536.0 - 0.5;
    return scale * (1.0 + 0.15 * std::sin(3 * a) + 0.05 * std::cos(7 * a)) + 2e-4 * scale * noise;
  });
}

// Float corners of a circle at 2^20, as an upscaled coin outline.
Contour coin(int n) { return regular_polygon(n, 1048576.0, 0.1); }

std::vector<FineContour> fine_contours() {
  return {
      {"digitised_circle_2048", digitised_circle(2048, 1e6)},
      {"digitised_circle_4096_small", digitised_circle(4096, 2e4)},
      {"noisy_blob_3000", noisy_blob(3000, 1000.0)},
      {"coin_2048", coin(2048)},
      {"ellipse_1024_unit", ellipse(1024, 1.0, 0.4)},
  };
}

class FineContourPath : public testing::TestWithParam<FineContour> {};

// The length handed out is the length of the path handed out, its edges
// measured again from the path points and arc records: wrong edge weights
// showed as a length some per cents above its own path.
TEST_P(FineContourPath, LengthIsThePathsOwnLength) {
  const contour_checks::Verdict v = contour_checks::check_contour(GetParam().contour);
  EXPECT_EQ(v.fault, "");
  EXPECT_TRUE(v.wrote);
  EXPECT_GT(v.length, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Contours, FineContourPath, testing::ValuesIn(fine_contours()),
                         [](const auto& info) { return info.param.name; });

// The same blob 370 of its sizes from the origin, as a lake shoreline in
// map coordinates: its corners round to 0.03 units (the noise is 0.2), so
// its length is the blob's to about 1e-5. Float constructions made it 18 %
// long.
TEST(FineContour, FarFromTheOriginKeepsItsLength) {
  const Contour near = noisy_blob(3000, 1000.0);
  Contour far = near;
  for (float& x : far.x) x += 3.7e5f;
  const float here = LgSkeleton(near.size(), near.x.data(), near.y.data());
  const float there = LgSkeleton(far.size(), far.x.data(), far.y.data());
  ASSERT_GT(here, 0.0f);
  EXPECT_NEAR(there / here, 1.0f, 1e-4f) << there << " against " << here;
}

}  // namespace
