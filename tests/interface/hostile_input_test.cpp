// Inputs a host may hand over from noisy image analysis, and the ones the
// interface turns away: every one must come back as a finite length, with
// well-formed outputs and nothing leaked (the sanitizer build proves the
// last); one that answers 0 writes no output at all.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "contour.h"
#include "contour_checks.h"
#include "inside_length.h"
#include "polyg_result.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kPi = 3.14159265358979323846;

enum class Expect {
  kZero,  // turned away, no inside length exists or the float range cannot
          // hold it: 0, and no output written
  kNear,  // a path handed out, its length a figure derived by hand, within
          // `tolerance` (0 unless set)
  kAny,   // only the promises every call keeps
};

struct HostileRow {
  std::string name;
  int count;
  Contour contour;
  bool null_x = false, null_y = false;
  Expect expect = Expect::kAny;
  double expected = 0.0;
  double tolerance = 0.0;
};

HostileRow contour(std::string name, Contour points, Expect expect = Expect::kAny,
                   double expected = 0.0, double tolerance = 0.0) {
  HostileRow row{std::move(name), points.size(), std::move(points)};
  row.expect = expect;
  row.expected = expected;
  row.tolerance = tolerance;
  return row;
}

HostileRow square(std::string name, float lo, float hi, Expect expect) {
  return contour(std::move(name), {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}, expect);
}

HostileRow with_count(std::string name, int count, Expect expect = Expect::kZero) {
  HostileRow row = square(std::move(name), 0.0f, 1.0f, expect);
  row.count = count;
  return row;
}

// A regular n-gon of radius r about the origin. Every corner's bisector runs
// to the centre, so for even n the longest path joins opposite corners
// through it: the diameter.
HostileRow regular_polygon_row(std::string name, int n, double r, double tolerance) {
  return contour(std::move(name), regular_polygon(n, r), Expect::kNear, 2.0 * r, tolerance);
}

HostileRow with_null(std::string name, HostileRow row, bool null_x, bool null_y) {
  row.name = std::move(name);
  row.null_x = null_x;
  row.null_y = null_y;
  return row;
}

// An L with a reflex corner at (2, 2) in unit steps, turned by atan(1/3) and
// scaled by sqrt(10): the sides are tilted, so the directrix coefficients of
// the reflex corner's two parabolic edges are not axis-aligned. Then scaled
// by `scale` and moved by `offset` in both x and y.
Contour tilted_l(float offset, float scale) {
  const float ux[] = {0, 6, 6, 2, 2, 0}, uy[] = {0, 0, 2, 2, 6, 6};
  Contour points;
  for (int i = 0; i < 6; ++i)
    points.push_back(offset + (3 * ux[i] - uy[i]) * scale, offset + (ux[i] + 3 * uy[i]) * scale);
  return points;
}

std::vector<HostileRow> hostile_rows() {
  std::vector<HostileRow> rows;
  // A coordinate that is not finite is turned away before the diagram: any
  // one, x or y, on the general road and on the short cut alike.
  HostileRow one_nan = square("nan_in_one_coordinate", 0.0f, 1.0f, Expect::kZero);
  one_nan.contour.y[2] = kNaN;
  rows.push_back(one_nan);
  rows.push_back(contour("nan_x", {{0, 0}, {kNaN, 0}, {0, 1}}, Expect::kZero));
  rows.push_back(square("all_nan", kNaN, kNaN, Expect::kZero));
  HostileRow plus_inf = square("plus_infinity", 0.0f, 1.0f, Expect::kZero);
  plus_inf.contour.x[1] = kInf;
  rows.push_back(plus_inf);
  rows.push_back(contour("plus_infinity_y", {{0, 0}, {4, 0}, {4, 2}, {0, kInf}}, Expect::kZero));
  HostileRow minus_inf = square("minus_infinity", 0.0f, 1.0f, Expect::kZero);
  minus_inf.contour.y[3] = -kInf;
  rows.push_back(minus_inf);
  rows.push_back(contour("minus_infinity_x_two_points", {{-kInf, 0}, {3, 4}}, Expect::kZero));
  rows.push_back(contour("nan_y_one_point", {{1, kNaN}}, Expect::kZero));

  // Squares of these exceed FLT_MAX: the squared edge lengths (and near 1e38
  // the Voronoi vertices, above about 1e19 the directrix coefficients)
  // overflow, and the call answers 0 instead of an infinite length.
  // Lengths are measured in double from exact sites, so a contour far from
  // the unit scale is measured as long as its length is a float.
  rows.push_back(contour("coordinates_1e30", {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f},
                                              {-1e30f, 1e30f}},
                         Expect::kNear, 2e30 * std::sqrt(2.0), 1e-5 * 2e30 * std::sqrt(2.0)));
  rows.push_back(square("coordinates_near_float_max", 0.0f, 3.4e38f, Expect::kZero));
  rows.push_back(contour("mixed_1e-20_and_1e20",
                         {{1e-20f, 0.0f}, {1e20f, 1e-20f}, {1e20f, 1e20f}, {1e-20f, 1e20f}},
                         Expect::kNear, 1e20 * std::sqrt(2.0), 1e-5 * 1e20 * std::sqrt(2.0)));
  // The sides are 2e18 long, so their squared lengths fit, but the reflex
  // corner's directrix constant c = -(a x + b y), with a, b near 1.8e18 and
  // x, y near 1e21, would be about 3.6e39 (and any construction that squares
  // the coordinates overflows as well).
  rows.push_back(contour("directrix_coefficient_overflow", tilted_l(1e21f, 1e17f), Expect::kZero));
  // Denormal corners: squared in float they underflow to 0, in double they
  // are measured; the diagonal 1.41e-40 is held to the denormals' own
  // precision (their unit is 1.4e-45).
  rows.push_back(contour("denormals", {{0.0f, 0.0f}, {1e-40f, 0.0f}, {1e-40f, 1e-40f},
                                       {0.0f, 1e-40f}},
                         Expect::kNear, 1e-40 * std::sqrt(2.0), 3e-45));

  // Nothing encloses an area: no face lies inside, no inside length exists.
  Contour one_point;
  for (int i = 0; i < 1000; ++i) one_point.push_back(2.5f, -1.5f);
  rows.push_back(contour("one_point_1000_times", one_point, Expect::kZero));
  rows.push_back(contour("four_equal_points", {{1, 2}, {1, 2}, {1, 2}, {1, 2}}, Expect::kZero));
  rows.push_back(contour("all_collinear", {{0, 0}, {1, 0}, {2.5f, 0}, {4, 0}, {7, 0}},
                         Expect::kZero));
  rows.push_back(contour("collinear_diagonal", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, Expect::kZero));
  rows.push_back(contour("zero_area_sliver", {{0, 0}, {10, 0}, {10, 5}, {10, 0}}, Expect::kZero));

  // Two right isosceles lobes touching at (2, 2): the diagram takes every
  // side, and the inside is the lobe the flood starts in. Either lobe's
  // skeleton is its three bisectors meeting at the incentre, 4 - 2 sqrt 2
  // from the right-angle corner along the axis; the two from the acute
  // corners are sqrt(16 - 8 sqrt 2) each, and together the longest path.
  rows.push_back(contour("figure_eight_through_one_point",
                         {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}, Expect::kNear,
                         2.0 * std::sqrt(16.0 - 8.0 * std::sqrt(2.0)), 1e-5));
  // The diagram takes no side that would touch or cross an inserted side
  // away from its end points; the insertion ends there, the contour stays
  // open, and the inside flood reaches the outside: 0.
  rows.push_back(contour("vertex_on_another_side", {{0, 0}, {8, 0}, {8, 8}, {4, 0}, {0, 8}},
                         Expect::kZero));
  rows.push_back(contour("partly_overlapping_sides",
                         {{0, 0}, {6, 0}, {6, 4}, {3, 4}, {3, 0}, {1, 0}, {1, -3}, {0, -3}},
                         Expect::kZero));
  rows.push_back(contour("bow_tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, Expect::kZero));
  // The sides taken before the rejected one close a lobe, so the inside
  // flood stays in it and the lobe alone could be measured (4.33 and 16.1):
  // a piece of the contour, not its length.
  rows.push_back(contour("crossing_after_a_closed_lobe",
                         {{2, 2}, {4, 0}, {4, 4}, {2, 2}, {1, 1}, {5, 1}}, Expect::kZero));
  rows.push_back(contour("crossing_after_a_closed_square",
                         {{5, 5}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {6, 3}, {9, 3}},
                         Expect::kZero));
  Contour star;
  for (int i = 0; i < 5; ++i) {
    const double a = kPi / 2 + 2.0 * kPi * (2 * i) / 5;
    star.push_back(static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
  }
  rows.push_back(contour("five_pointed_star_one_stroke", star, Expect::kZero));

  // A w x h rectangle's skeleton is the midline (w - h) and four half
  // diagonals of the corner squares (h / sqrt 2): longest path
  // w - h + h sqrt 2, here 10 + 4.1e-8, i.e. 10 in float. The Voronoi
  // vertices are exact to a few ulps of 10 (1e-6 each).
  rows.push_back(contour("thin_sliver_1e-7_high", {{0, 0}, {10, 0}, {10, 1e-7f}, {0, 1e-7f}},
                         Expect::kNear, 10.0 + (std::sqrt(2.0) - 1.0) * 1e-7, 1e-5));
  // A triangle's skeleton is its three bisectors meeting at the incentre
  // (5, r), r < 1e-6: the two long bisectors, 2 sqrt(25 + r^2) = 10.
  rows.push_back(contour("nearly_collinear_triangle", {{0, 0}, {10, 0}, {5, 1e-6f}},
                         Expect::kNear, 10.0, 1e-5));

  rows.push_back(with_count("count_0", 0));
  rows.push_back(with_count("count_minus_one", -1));
  rows.push_back(with_count("count_negative", -4));
  rows.push_back(with_count("count_int_min", INT_MIN));
  rows.push_back(contour("count_1", {{7.5f, -3.0f}}, Expect::kNear, 0.0, 0.0));
  rows.push_back(contour("count_2", {{0, 0}, {3, 4}}, Expect::kNear, 5.0, 0.0));
  // The two points are 6e38 apart, beyond FLT_MAX: 0, and no path written.
  rows.push_back(contour("count_2_distance_overflows", {{-3e38f, 0}, {3e38f, 0}}, Expect::kZero));
  // 2e19 apart fits in float, but its square, 4e38, does not.
  rows.push_back(contour("count_2_squared_distance_overflows", {{-1e19f, 0}, {1e19f, 0}},
                         Expect::kZero));
  // Right triangle 4, 3, 5: incentre (1, 1), bisectors from (4, 0) and
  // (0, 3) of sqrt 10 and sqrt 5; float rounding of the constructions stays
  // within a few ulps of 5.4 (5e-7 each).
  rows.push_back(contour("count_3", {{0, 0}, {4, 0}, {0, 3}}, Expect::kNear,
                         std::sqrt(10.0) + std::sqrt(5.0), 1e-5));
  rows.push_back(with_null("null_x", with_count("", 4), true, false));
  rows.push_back(with_null("null_y", with_count("", 4), false, true));
  rows.push_back(with_null("null_x_and_y", with_count("", 4), true, true));
  rows.push_back(with_null("null_x_short_cut", contour("", {{0, 0}, {3, 4}}, Expect::kZero), true,
                           false));

  // All corners on one circle, the diagram's slowest degenerate case. Float
  // corners of radius 100 are off the circle by up to 4e-6; with 1.3e-3 rad
  // between neighbours, the Voronoi vertices near the centre may move by
  // about 4e-6 / 1.3e-3 = 3e-3, on either end of the path: 1e-2 covers it.
  rows.push_back(regular_polygon_row("regular_5000_gon", 5000, 100.0, 1e-2));
  return rows;
}

void PrintTo(const HostileRow& row, std::ostream* os) { *os << row.name; }

class HostileInput : public testing::TestWithParam<HostileRow> {};

TEST_P(HostileInput, KeepsEveryPromise) {
  const HostileRow& row = GetParam();
  const float* x = row.null_x ? nullptr : row.contour.x.data();
  const float* y = row.null_y ? nullptr : row.contour.y.data();
  const contour_checks::Verdict v = contour_checks::check_contour(row.count, x, y);
  EXPECT_EQ(v.fault, "");
  switch (row.expect) {
    case Expect::kZero: {
      EXPECT_EQ(v.length, 0.0f);
      // Not even the value a variable held before is overwritten.
      SentinelCall call;
      EXPECT_EQ(call.compute(row.count, x, y), 0.0f);
      EXPECT_TRUE(call.nothing_written()) << "the call failed after writing outputs";
      break;
    }
    case Expect::kNear:
      EXPECT_NEAR(v.length, row.expected, row.tolerance);
      EXPECT_TRUE(v.wrote);
      break;
    case Expect::kAny:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInput, testing::ValuesIn(hostile_rows()),
                         [](const testing::TestParamInfo<HostileRow>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Lengths scale with the contour as long as what it hands out fits in float.
// Beyond that, the directrix constant of the reflex corner's arcs (it grows
// as the square of the scale) overflows and the call fails with 0 and writes
// nothing, rather than hand out a length without its arcs.
TEST(HostileInput, LengthsScaleUntilTheArcsOverflow) {
  const Contour unit = tilted_l(0.0f, 1.0f);
  const float u = LgSkeleton(unit.size(), unit.x.data(), unit.y.data());
  ASSERT_GT(u, 0.0f);
  // Moving by 1e12 rounds each corner by up to ulp(1e12) / 2 = 6.1e4, 6e-7 of
  // the 1e11 scale; the constructions add a few float roundings more.
  const std::pair<float, float> placements[] = {{0.0f, 1e11f}, {1e12f, 1e11f}, {0.0f, 1e18f}};
  for (const auto& [offset, scale] : placements) {
    const Contour high = tilted_l(offset, scale);
    PolygResult h;
    h.compute(high.x, high.y);
    ASSERT_GE(h.arcCount, 1) << "offset " << offset << " scale " << scale;
    EXPECT_NEAR(h.length / scale, u, 1e-5 * u) << "offset " << offset << " scale " << scale;
    EXPECT_EQ(contour_checks::check_written(h, high.size()), "") << "scale " << scale;
  }
  const Contour overflowing = tilted_l(0.0f, 3e18f);
  EXPECT_EQ(LgSkeleton(overflowing.size(), overflowing.x.data(), overflowing.y.data()), 0.0f);
  PolygResult o;
  EXPECT_EQ(o.compute(overflowing.x, overflowing.y), 0.0f);
  EXPECT_EQ(o.pathCount, contour_checks::kUnwritten);
  EXPECT_TRUE(contour_checks::all_null(o));
}

}  // namespace
