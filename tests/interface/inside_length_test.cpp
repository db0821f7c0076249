// Whole contours through the C interface, against figures derived by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "contour.h"
#include "inside_length.h"
#include "polyg_result.h"

namespace {

const double kSqrt2 = std::sqrt(2.0);
const double kPi = std::acos(-1.0);

Contour reversed(Contour c) {
  std::reverse(c.x.begin(), c.x.end());
  std::reverse(c.y.begin(), c.y.end());
  return c;
}

Contour restarted(Contour c, int first) {
  std::rotate(c.x.begin(), c.x.begin() + first, c.x.end());
  std::rotate(c.y.begin(), c.y.begin() + first, c.y.end());
  return c;
}

// Exact in float: a quarter turn only swaps and negates.
Contour rotated_quarter_turn(const Contour& c) {
  Contour r;
  for (int i = 0; i < c.size(); ++i) {
    r.x.push_back(-c.y[i]);
    r.y.push_back(c.x[i]);
  }
  return r;
}

Contour moved(const Contour& c, float dx, float dy) {
  Contour r;
  for (int i = 0; i < c.size(); ++i) {
    r.x.push_back(c.x[i] + dx);
    r.y.push_back(c.y[i] + dy);
  }
  return r;
}

Contour scaled(const Contour& c, float factor) {
  Contour r;
  for (int i = 0; i < c.size(); ++i) {
    r.x.push_back(c.x[i] * factor);
    r.y.push_back(c.y[i] * factor);
  }
  return r;
}

Contour from_points(const std::vector<std::pair<double, double>>& points) {
  Contour c;
  for (const auto& p : points) {
    c.x.push_back(static_cast<float>(p.first));
    c.y.push_back(static_cast<float>(p.second));
  }
  return c;
}

struct LengthCase {
  std::string name;
  Contour contour;
  double expected;
  bool convex = true;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

// The skeleton of a w by h rectangle (w >= h): the four corner bisectors of
// length h/sqrt(2) and the middle segment of length w - h.
LengthCase rectangle(const std::string& name, double x0, double y0, double w, double h) {
  return {name,
          from_points({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}),
          w - h + h * kSqrt2};
}

// Sum of the two largest distances from the origin among the corners
// first, first + stride, ...: for a contour centred there whose skeleton
// runs straight from those corners to the centre, its longest path. Taken
// from the float corners, whose distance is R only up to rounding.
double two_largest_radii(const Contour& c, int first, int stride) {
  std::vector<double> radii;
  for (int k = first; k < c.size(); k += stride) radii.push_back(std::hypot(double(c.x[k]), double(c.y[k])));
  std::sort(radii.rbegin(), radii.rend());
  return radii[0] + radii[1];
}

// Corners alternating between the outer and the inner radius.
Contour star_contour(int n, double phase, double outer, double inner) {
  return around_origin(n, phase, [=](int k, double) { return k % 2 ? inner : outer; });
}

// Every corner of a regular polygon joins its centre at distance R, so the
// longest path is corner, centre, corner: 2R, n odd or even.
LengthCase regular_polygon_case(const std::string& name, int n, double R, double phase) {
  const Contour c = regular_polygon(n, R, phase);
  return {name, c, two_largest_radii(c, 0, 1)};
}

// A regular star: by its mirror symmetry each tip's axis is skeleton from
// the tip to the centre (every point of it is equidistant from a mirrored
// pair of sites), and two tips that are not neighbours are joined only
// through the centre: two tip radii.
LengthCase star(const std::string& name, int points, double outer, double inner, double phase) {
  const Contour c = star_contour(2 * points, phase, outer, inner);
  return {name, c, two_largest_radii(c, 0, 2), false};
}

// A polygon inscribed in an ellipse with semi-axes a > b, corners at equal
// angles from (a, 0), n even: by mirror symmetry the whole major axis is
// skeleton, from the corner on one end through the centre to the corner on
// the other, and no two corners lie farther apart along the skeleton: 2a.
LengthCase ellipse_case(const std::string& name, int n, double a, double b) {
  const Contour c = ellipse(n, a, b);
  return {name, c, double(c.x[0]) - double(c.x[n / 2])};
}

// A triangle's skeleton is the three corner-to-incentre segments; the
// longest path joins the two farthest corners through the incentre.
LengthCase triangle(const std::string& name, std::pair<double, double> A, std::pair<double, double> B,
                    std::pair<double, double> C) {
  const double a = std::hypot(B.first - C.first, B.second - C.second);
  const double b = std::hypot(A.first - C.first, A.second - C.second);
  const double c = std::hypot(A.first - B.first, A.second - B.second);
  const double ix = (a * A.first + b * B.first + c * C.first) / (a + b + c);
  const double iy = (a * A.second + b * B.second + c * C.second) / (a + b + c);
  std::vector<double> d = {std::hypot(A.first - ix, A.second - iy), std::hypot(B.first - ix, B.second - iy),
                           std::hypot(C.first - ix, C.second - iy)};
  std::sort(d.rbegin(), d.rend());
  return {name, from_points({A, B, C}), d[0] + d[1]};
}

// An L of arm width s, legs A*s along x and B*s along y, reflex corner at
// (s, s). Its longest path: the corner bisector at each arm's end
// (s/sqrt(2) each), the arms' mid-lines (A - 1.5 and B - 1.5 times s), and
// around the reflex corner two parabolic arcs (focus the reflex corner,
// directrix an outer side, p = s) meeting on the diagonal at (2 - sqrt 2) s.
// Each arc, by the closed form (p/2)(u sqrt(1 + u^2) + asinh u), runs over
// u = sqrt 2 - 1.
LengthCase l_shape(const std::string& name, double A, double B, double s) {
  const double u = kSqrt2 - 1.0;
  const double arc = 0.5 * (u * std::sqrt(1.0 + u * u) + std::asinh(u));
  return {name,
          from_points({{0, 0}, {A * s, 0}, {A * s, s}, {s, s}, {s, B * s}, {0, B * s}}),
          s * (kSqrt2 + (A - 1.5) + (B - 1.5) + 2.0 * arc),
          false};
}

std::vector<LengthCase> length_cases() {
  return {
      rectangle("rectangle_10_by_4", 0, 0, 10, 4),
      rectangle("rectangle_thin_offset", -20, 35, 7, 0.5),
      rectangle("square_3", 0, 0, 3, 3),
      rectangle("square_far_from_origin", 100, -50, 2.5, 2.5),
      regular_polygon_case("pentagon", 5, 2.0, 0.3),
      regular_polygon_case("hexagon", 6, 3.0, 0.0),
      regular_polygon_case("heptagon", 7, 3.0, 0.1),
      regular_polygon_case("dodecagon", 12, 5.0, 0.05),
      triangle("triangle_scalene", {0, 0}, {7, 0}, {2, 5}),
      triangle("triangle_obtuse", {0, 0}, {10, 0}, {1, 1.5}),
      triangle("triangle_right", {1, 1}, {4, 1}, {1, 5}),
      l_shape("l_shape_4_by_4", 4, 4, 1),
      l_shape("l_shape_6_by_3_half", 6, 3, 0.5),
      ellipse_case("ellipse_64_corners", 64, 5.0, 2.0),
      ellipse_case("ellipse_200_corners", 200, 5.0, 2.0),
      star("star_five_points", 5, 4.0, 1.5, 0.2),
      star("star_six_points", 6, 3.0, 2.0, 0.0),
  };
}

// The Voronoi vertices are float constructions from float corners and each
// path edge adds a few more roundings (about 1e-7 relative is seen); a
// relative 1e-5 covers a path of a dozen edges with room, and is still well
// below what a wrong edge, or an arc measured as its chord, would shift
// (1e-4 of the length and more on these contours).
double tolerance_for(double length) { return 1e-5 * std::max(1.0, length); }

class InsideLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(InsideLength, MatchesTheHandFigureInEitherOrientation) {
  const LengthCase& c = GetParam();
  const struct {
    const char* orientation;
    Contour contour;
  } both[] = {{"as given", c.contour}, {"reversed", reversed(c.contour)}};
  for (const auto& [orientation, contour] : both) {
    SCOPED_TRACE(orientation);
    EXPECT_NEAR(LgSkeleton(contour.size(), contour.x.data(), contour.y.data()), c.expected,
                tolerance_for(c.expected));
    PolygResult r;
    EXPECT_NEAR(r.compute(contour.x, contour.y), c.expected, tolerance_for(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Contours, InsideLength, ::testing::ValuesIn(length_cases()),
                         [](const auto& info) { return info.param.name; });

// Contours with reflex corners, where the path can bend around a corner on
// parabolic arcs.
struct CurvedCase {
  std::string name;
  Contour contour;
  bool must_have_arcs;  // round a reflex corner the arcs beat the way through it
};

void PrintTo(const CurvedCase& c, std::ostream* os) { *os << c.name; }

std::vector<CurvedCase> curved_cases() {
  return {
      {"l_shape", from_points({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}), true},
      {"l_shape_uneven", from_points({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 5}, {0, 5}}), true},
      {"t_shape", from_points({{0, 0}, {9, 0}, {9, 2}, {5, 2}, {5, 7}, {4, 7}, {4, 2}, {0, 2}}), true},
      {"u_shape", from_points({{0, 0}, {6, 0}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}}), true},
      {"cross",
       from_points({{2, 0}, {3, 0}, {3, 2}, {5, 2}, {5, 3}, {3, 3}, {3, 5}, {2, 5}, {2, 3}, {0, 3}, {0, 2}, {2, 2}}),
       false},
      {"star_five_points", star_contour(10, 0.2, 4.0, 1.5), false},
  };
}

double distance(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// Arc length of the parabola with focus f and directrix a x + b y + c = 0
// between the feet of p0 and p1 on the directrix, by Simpson's rule in
// double. Along the directrix coordinate t the parabola is
// h(t) = ((t - tf)^2 + p^2) / (2p), with p the focus' height, so its length
// element is sqrt(1 + ((t - tf) / p)^2) dt.
double numerical_arc_length(double a, double b, double c, double fx, double fy, double x0, double y0,
                            double x1, double y1) {
  const double norm = std::hypot(a, b);
  const double ux = -b / norm, uy = a / norm;
  const double p = (a * fx + b * fy + c) / norm;
  const double tf = ux * fx + uy * fy;
  const double t0 = ux * x0 + uy * y0, t1 = ux * x1 + uy * y1;
  const auto element = [&](double t) { return std::sqrt(1.0 + (t - tf) * (t - tf) / (p * p)); };
  const int steps = 2000;
  const double step = (t1 - t0) / steps;
  double sum = element(t0) + element(t1);
  for (int i = 1; i < steps; ++i) sum += element(t0 + i * step) * (i % 2 ? 4.0 : 2.0);
  return std::fabs(sum * step / 3.0);
}

// Index of a contour side whose two end points lie on the line, or -1. The
// line comes from the side's float end points, so a relative 1e-5 of the
// coefficients' scale is rounding; a wrong side misses by a whole coordinate.
int side_on_line(const Contour& contour, double a, double b, double c) {
  double extent = 1.0;
  for (int i = 0; i < contour.size(); ++i)
    extent = std::max({extent, std::fabs(double(contour.x[i])), std::fabs(double(contour.y[i]))});
  const double tol = 1e-5 * (std::fabs(a) + std::fabs(b)) * extent;
  const auto on_line = [&](int i) { return std::fabs(a * contour.x[i] + b * contour.y[i] + c) <= tol; };
  for (int i = 0; i < contour.size(); ++i)
    if (on_line(i) && on_line((i + 1) % contour.size())) return i;
  return -1;
}

bool is_corner(const Contour& contour, float x, float y) {
  for (int i = 0; i < contour.size(); ++i)
    if (contour.x[i] == x && contour.y[i] == y) return true;
  return false;
}

class CurvedPath : public ::testing::TestWithParam<CurvedCase> {};

TEST_P(CurvedPath, ArcsAreParabolasOfACornerAndASide) {
  const CurvedCase& c = GetParam();
  PolygResult r;
  const float length = r.compute(c.contour.x, c.contour.y);
  ASSERT_GT(length, 0.0f);
  if (c.must_have_arcs) {
    ASSERT_GT(r.arcCount, 0);
  }
  ASSERT_GE(r.pathCount, 2);
  ASSERT_LE(r.arcCount, r.pathCount - 1);
  for (int k = 0; k < r.pathCount; ++k)
    EXPECT_TRUE(std::isfinite(r.pathX[k]) && std::isfinite(r.pathY[k])) << "point " << k;

  for (int l = 0; l < r.arcCount; ++l) {
    SCOPED_TRACE("arc " + std::to_string(l));
    EXPECT_GE(r.arcStart[l], l == 0 ? 0 : r.arcStart[l - 1] + 1);
    EXPECT_LE(r.arcStart[l], r.pathCount - 2);
    const double a = r.arcA[l], b = r.arcB[l], cc = r.arcC[l];
    const double fx = r.arcFocusX[l], fy = r.arcFocusY[l];
    EXPECT_TRUE(is_corner(c.contour, r.arcFocusX[l], r.arcFocusY[l]));
    EXPECT_GE(side_on_line(c.contour, a, b, cc), 0);
    EXPECT_GT(a * fx + b * fy + cc, 0.0);
    // Both ends of the arc lie on its parabola: as far from the focus as
    // from the directrix.
    for (int k : {r.arcStart[l], r.arcStart[l] + 1}) {
      const double to_focus = distance(fx, fy, r.pathX[k], r.pathY[k]);
      const double to_line = (a * r.pathX[k] + b * r.pathY[k] + cc) / std::hypot(a, b);
      EXPECT_NEAR(to_focus, to_line, tolerance_for(to_focus)) << "path point " << k;
    }
  }
}

TEST_P(CurvedPath, EdgeLengthsAddUpToTheResult) {
  const CurvedCase& c = GetParam();
  PolygResult r;
  const float length = r.compute(c.contour.x, c.contour.y);
  ASSERT_GE(r.pathCount, 2);
  double sum = 0.0;
  int l = 0;
  for (int k = 0; k + 1 < r.pathCount; ++k) {
    const double x0 = r.pathX[k], y0 = r.pathY[k], x1 = r.pathX[k + 1], y1 = r.pathY[k + 1];
    if (l < r.arcCount && r.arcStart[l] == k) {
      sum += numerical_arc_length(r.arcA[l], r.arcB[l], r.arcC[l], r.arcFocusX[l], r.arcFocusY[l], x0,
                                  y0, x1, y1);
      ++l;
    } else {
      sum += distance(x0, y0, x1, y1);
    }
  }
  EXPECT_EQ(l, r.arcCount);
  EXPECT_NEAR(length, sum, tolerance_for(sum));
}

INSTANTIATE_TEST_SUITE_P(Contours, CurvedPath, ::testing::ValuesIn(curved_cases()),
                         [](const auto& info) { return info.param.name; });

// Contours without a reflex corner: their skeleton is a tree and its
// longest path does not care where the contour starts, which way it runs or
// where it lies.
std::vector<LengthCase> convex_cases() {
  std::vector<LengthCase> convex;
  for (auto& c : length_cases())
    if (c.convex) convex.push_back(c);
  return convex;
}

class ConvexInvariance : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ConvexInvariance, UnchangedByRigidMovesReversalAndRestart) {
  const Contour& c = GetParam().contour;
  const float base = LgSkeleton(c.size(), c.x.data(), c.y.data());
  ASSERT_GT(base, 0.0f);
  const struct {
    const char* name;
    Contour contour;
  } variants[] = {
      {"quarter_turn", rotated_quarter_turn(c)},
      {"moved", moved(c, 3.25f, -1.5f)},
      {"reversed", reversed(c)},
      {"restarted", restarted(c, 1)},
      {"restarted_reversed", reversed(restarted(c, c.size() - 1))},
  };
  for (const auto& v : variants)
    EXPECT_NEAR(LgSkeleton(v.contour.size(), v.contour.x.data(), v.contour.y.data()), base,
                tolerance_for(base))
        << v.name;
  const Contour doubled = scaled(c, 2.0f);
  EXPECT_NEAR(LgSkeleton(doubled.size(), doubled.x.data(), doubled.y.data()), 2.0f * base,
              tolerance_for(2.0f * base));
}

INSTANTIATE_TEST_SUITE_P(Contours, ConvexInvariance, ::testing::ValuesIn(convex_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(GeneralRoad, PathRunsBetweenTwoCornersOfARectangle) {
  const Contour c = rectangle("", 0, 0, 10, 4).contour;
  PolygResult r;
  r.compute(c.x, c.y);
  ASSERT_EQ(r.pathCount, 4);
  const int last = r.pathCount - 1;
  EXPECT_TRUE(is_corner(c, r.pathX[0], r.pathY[0]));
  EXPECT_TRUE(is_corner(c, r.pathX[last], r.pathY[last]));
  // Corners of the two short sides: the ends are 10 apart in x. Whether they
  // lie diagonally apart or on one long side, the paths are equally long.
  EXPECT_FLOAT_EQ(std::fabs(r.pathX[last] - r.pathX[0]), 10.0f);
  EXPECT_FLOAT_EQ(r.length, 6.0f + 4.0f * std::sqrt(2.0f));
}

}  // namespace
