/*
 * Pins down inputs of one and two points, where the length is 0 or the plain distance and the path
 * handed out is the input itself, with no arcs. Each test asks LgSkeleton first, then
 * PolygResult::compute on the same arrays.
 */
#include <gtest/gtest.h>

#include "inside_length.h"
#include "polyg_result.h"

namespace {

// Only compared, never read through. Being non-null, they reveal a call that stores null as well
// as one that allocates.
float* const kSentinelFloats = reinterpret_cast<float*>(0x10);
int* const kSentinelInts = reinterpret_cast<int*>(0x20);

TEST(ShortCut, OnePointIsZeroWhateverThePoint) {
  const float x[] = {7.5f}, y[] = {-3.0f};
  EXPECT_EQ(LgSkeleton(1, x, y), 0.0f);
  PolygResult r;
  EXPECT_EQ(r.compute(1, x, y), 0.0f);
  // Asserted, not expected: a wrong count must stop the test before the path arrays are indexed.
  ASSERT_EQ(r.pathCount, 1);
  EXPECT_EQ(r.pathX[0], 7.5f);
  EXPECT_EQ(r.pathY[0], -3.0f);
  EXPECT_EQ(r.arcCount, 0);
}

TEST(ShortCut, TwoPointsGiveTheirDistanceAndLeaveArcVariablesAlone) {
  const float x[] = {0.0f, 3.0f}, y[] = {0.0f, 4.0f};
  // sqrt(3*3 + 4*4) = 5 is exact in float, so no tolerance is needed.
  EXPECT_EQ(LgSkeleton(2, x, y), 5.0f);
  PolygResult r;
  r.arcStart = kSentinelInts;
  r.arcA = r.arcB = r.arcC = r.arcFocusX = r.arcFocusY = kSentinelFloats;
  EXPECT_EQ(r.compute(2, x, y), 5.0f);
  ASSERT_EQ(r.pathCount, 2);
  EXPECT_EQ(r.pathX[0], 0.0f);
  EXPECT_EQ(r.pathY[0], 0.0f);
  EXPECT_EQ(r.pathX[1], 3.0f);
  EXPECT_EQ(r.pathY[1], 4.0f);
  EXPECT_EQ(r.arcCount, 0);
  EXPECT_EQ(r.arcStart, kSentinelInts);
  for (float* p : {r.arcA, r.arcB, r.arcC, r.arcFocusX, r.arcFocusY}) EXPECT_EQ(p, kSentinelFloats);
  // Only the two path arrays are the library's to release.
  r.arcStart = nullptr;
  r.arcA = r.arcB = r.arcC = r.arcFocusX = r.arcFocusY = nullptr;
}

TEST(ShortCut, TwoEqualPointsAreZeroAndBothStored) {
  const float x[] = {2.0f, 2.0f}, y[] = {1.0f, 1.0f};
  EXPECT_EQ(LgSkeleton(2, x, y), 0.0f);
  PolygResult r;
  EXPECT_EQ(r.compute(2, x, y), 0.0f);
  // Equal points are not merged: the count stays 2 although the length is 0.
  ASSERT_EQ(r.pathCount, 2);
  EXPECT_EQ(r.pathX[1], 2.0f);
  EXPECT_EQ(r.pathY[1], 1.0f);
}

}  // namespace
