#include "parabola_arc_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using inside_length::Line_2;
using inside_length::Parabola_segment_2;
using inside_length::Point_2;

struct ArcCase {
  const char* name;
  Point_2 focus;
  Line_2 directrix;
  Point_2 first, second;
  float expected;
};

// Figures from the closed form (d/2)(u sqrt(1+u^2) + asinh u), worked by hand.
const ArcCase kArcCases[] = {
    {"opposite_sides", {0, 1}, Line_2(0, 1, 1), {-2, 1}, {2, 1}, 4.591174f},
    {"same_side", {0, 1}, Line_2(0, 1, 1), {1, 0.25f}, {2, 1}, 1.255358f},
    {"one_end_on_axis", {0, 1}, Line_2(0, 1, 1), {0, 0}, {2, 1}, 2.295587f},
    {"both_ends_on_axis", {0, 1}, Line_2(0, 1, 1), {0, 0}, {0, 0}, 0.0f},
    {"vertical_directrix", {3, 0}, Line_2(1, 0, -1), {3, 2}, {6, 4}, 3.620184f},
};

class ParabolaArcLength : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ParabolaArcLength, MatchesClosedFormInEitherOrder) {
  const ArcCase& c = GetParam();
  const Parabola_segment_2 forward(c.focus, c.directrix, c.first, c.second);
  const Parabola_segment_2 backward(c.focus, c.directrix, c.second, c.first);
  const float tolerance = 4e-6f * std::max(1.0f, c.expected);
  EXPECT_NEAR(inside_length::parabola_arc_length(forward), c.expected, tolerance);
  EXPECT_NEAR(inside_length::parabola_arc_length(backward), c.expected, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Figures, ParabolaArcLength, ::testing::ValuesIn(kArcCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParabolaArcLengthDegenerate, FocusOnDirectrixGivesTheChord) {
  // d^2 = 0 would divide by zero; a flat parabola's length is its chord.
  const Parabola_segment_2 ps(Point_2(0, 0), Line_2(0, 1, 0), Point_2(-3, 0), Point_2(1, 3));
  EXPECT_FLOAT_EQ(inside_length::parabola_arc_length(ps), 5.0f);
}

// Focus (s, s), directrix x + y = 0 written as s x + s y = 0, as the
// diagram writes a line through points of size s. The ends (2s, 0) and
// (0, 2s) lie at u = x / d = +-1 from the apex, d = sqrt(2) s, so the arc is
// 2 (d/2)(sqrt 2 + asinh 1) = 3.246439 s and its chord 2 d = 2.828427 s.
Parabola_segment_2 tilted_arc(float s) {
  return Parabola_segment_2(Point_2(s, s), Line_2(s, s, 0), Point_2(2 * s, 0), Point_2(0, 2 * s));
}

TEST(ParabolaArcLengthDegenerate, LargeCoefficientsScaleTheLength) {
  // The projections form a * b * y = s^3 = 1e36, still a float.
  const float s = 1e12f;
  EXPECT_NEAR(inside_length::parabola_arc_length(tilted_arc(s)), 3.246439f * s,
              4e-6f * 3.246439f * s);
}

TEST(ParabolaArcLengthDegenerate, OverflowingProjectionIsAFailureNotAShortLength) {
  // a * b * y = s^3 = 1e39 overflows: the apex is NaN, the side tests would
  // read both ends as on the axis and the length would come out 0.
  const float s = 1e13f;
  EXPECT_THROW(inside_length::parabola_arc_length(tilted_arc(s)), inside_length::SkeletonError);
}

TEST(ParabolaArcLengthDegenerate, EndPointsAreReadAsStored) {
  const Parabola_segment_2 ps(Point_2(0, 1), Line_2(0, 1, 1), Point_2(-2, 1), Point_2(2, 1));
  EXPECT_EQ(inside_length::ParabolaEnds::first(ps), Point_2(-2, 1));
  EXPECT_EQ(inside_length::ParabolaEnds::second(ps), Point_2(2, 1));
}

}  // namespace
