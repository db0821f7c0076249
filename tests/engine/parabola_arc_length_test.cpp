#include "parabola_arc_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using inside_length::parabola_arc_length;
using inside_length::Point2d;

struct ArcCase {
  const char* name;
  Point2d focus;
  Point2d directrix_a, directrix_b;  // two points of the directrix
  Point2d first, second;
  float expected;
};

// Figures from the closed form (d/2)(u sqrt(1+u^2) + asinh u), worked by hand.
const ArcCase kArcCases[] = {
    {"opposite_sides", {0, 1}, {-1, -1}, {1, -1}, {-2, 1}, {2, 1}, 4.591174f},
    {"same_side", {0, 1}, {-1, -1}, {1, -1}, {1, 0.25}, {2, 1}, 1.255358f},
    {"one_end_on_axis", {0, 1}, {-1, -1}, {1, -1}, {0, 0}, {2, 1}, 2.295587f},
    {"both_ends_on_axis", {0, 1}, {-1, -1}, {1, -1}, {0, 0}, {0, 0}, 0.0f},
    {"vertical_directrix", {3, 0}, {1, 5}, {1, -2}, {3, 2}, {6, 4}, 3.620184f},
};

class ParabolaArcLength : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ParabolaArcLength, MatchesClosedFormInEitherOrder) {
  const ArcCase& c = GetParam();
  const float tolerance = 4e-6f * std::max(1.0f, c.expected);
  EXPECT_NEAR(parabola_arc_length(c.focus, c.directrix_a, c.directrix_b, c.first, c.second),
              c.expected, tolerance);
  EXPECT_NEAR(parabola_arc_length(c.focus, c.directrix_a, c.directrix_b, c.second, c.first),
              c.expected, tolerance);
  EXPECT_NEAR(parabola_arc_length(c.focus, c.directrix_b, c.directrix_a, c.first, c.second),
              c.expected, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Figures, ParabolaArcLength, ::testing::ValuesIn(kArcCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParabolaArcLengthDegenerate, FocusOnDirectrixGivesTheChord) {
  // d = 0 would divide by zero; a flat parabola's length is its chord.
  EXPECT_FLOAT_EQ(parabola_arc_length({0, 0}, {-1, 0}, {1, 0}, {-3, 0}, {1, 3}), 5.0f);
}

// Focus (s, s), directrix x + y = 0. The ends (2s, 0) and (0, 2s) lie at
// u = x / d = +-1 from the apex, d = sqrt(2) s, so the arc is
// 2 (d/2)(sqrt 2 + asinh 1) = (2 + sqrt 2 asinh 1) s. In float the
// projections on a directrix of coefficients s overflowed from s = 1e13 on.
TEST(ParabolaArcLengthDegenerate, LargeCoordinatesScaleTheLength) {
  const double unit = 2.0 + std::sqrt(2.0) * std::asinh(1.0);
  for (double s : {1.0, 1e12, 1e13, 1e30}) {
    const float length = parabola_arc_length({s, s}, {-s, s}, {s, -s}, {2 * s, 0}, {0, 2 * s});
    EXPECT_NEAR(length / s, unit, 2e-7 * unit) << "s = " << s;
  }
}

// Arc length along the parabola of focus f and directrix a-b, between the
// points above the directrix positions s1 < s2 (measured along a-b from the
// foot of f), summed over a fine polyline in long double: nothing of the
// closed form.
long double polyline_arc_length(Point2d f, Point2d a, Point2d b, long double s1, long double s2,
                                Point2d* end1, Point2d* end2) {
  const long double len = std::hypot((long double)b.x - a.x, (long double)b.y - a.y);
  const long double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  long double nx = -uy, ny = ux;
  long double h = (f.x - a.x) * nx + (f.y - a.y) * ny;  // focus height over the line
  if (h < 0) nx = -nx, ny = -ny, h = -h;
  const long double t0 = (f.x - a.x) * ux + (f.y - a.y) * uy;
  // The parabola point above the line position t0 + s: height (s^2 + h^2) / 2h.
  auto point = [&](long double s, long double* x, long double* y) {
    const long double height = (s * s + h * h) / (2 * h);
    *x = a.x + (t0 + s) * ux + height * nx;
    *y = a.y + (t0 + s) * uy + height * ny;
  };
  const int steps = 1 << 20;
  long double total = 0, px, py;
  point(s1, &px, &py);
  *end1 = {static_cast<double>(px), static_cast<double>(py)};
  for (int k = 1; k <= steps; ++k) {
    // Denser near the apex, where the curve bends.
    const long double r = static_cast<long double>(k) / steps;
    long double x, y;
    point(s1 + (s2 - s1) * r, &x, &y);
    total += std::hypot(x - px, y - py);
    px = x, py = y;
  }
  *end2 = {static_cast<double>(px), static_cast<double>(py)};
  return total;
}

struct FineArc {
  const char* name;
  Point2d focus, a, b;
  double s1, s2;
};

// A corner 0.147 units from another side's line at coordinates of 3.7e5, as
// on a finely sampled arc: the float steps measured 2884 for an arc of 2646.
// Then a focus within 1e-6 of its directrix relative to its coordinates,
// both ends far on one side of the axis (t = s^2 / d^2 near 1e12, where the
// difference of the two apex lengths cancels), and the same across the axis.
const FineArc kFineArcs[] = {
    {"near_line_tilted", {370001.25, 290000.5}, {369000.0, 290102.0}, {371000.0, 289898.0}, -30.0,
     2600.0},
    {"same_side_huge_t", {250000.0, 250000.25}, {100000.0, 100000.0}, {400000.0, 400000.0}, 1.0e5,
     1.2e5},
    {"across_axis_huge_t", {250000.0, 250000.25}, {100000.0, 100000.0}, {400000.0, 400000.0},
     -3.0e4, 2.0e4},
};

class ParabolaArcLengthFine : public ::testing::TestWithParam<FineArc> {};

TEST_P(ParabolaArcLengthFine, MatchesThePolylineToFloatRounding) {
  const FineArc& c = GetParam();
  Point2d end1, end2;
  const long double expected = polyline_arc_length(c.focus, c.a, c.b, c.s1, c.s2, &end1, &end2);
  const float length = parabola_arc_length(c.focus, c.a, c.b, end1, end2);
  EXPECT_NEAR(length / expected, 1.0L, 5e-7L) << length << " against " << (double)expected;
}

INSTANTIATE_TEST_SUITE_P(NearDegenerate, ParabolaArcLengthFine, ::testing::ValuesIn(kFineArcs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
