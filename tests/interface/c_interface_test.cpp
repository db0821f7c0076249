#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "inside_length.h"
#include "polyg_result.h"

namespace {

void expect_all_null(const PolygResult& r) {
  EXPECT_EQ(r.arcStart, nullptr);
  for (float* p : {r.pathX, r.pathY, r.arcA, r.arcB, r.arcC, r.arcFocusX, r.arcFocusY})
    EXPECT_EQ(p, nullptr);
}

void expect_all_allocated(const PolygResult& r) {
  EXPECT_NE(r.arcStart, nullptr);
  for (float* p : {r.pathX, r.pathY, r.arcA, r.arcB, r.arcC, r.arcFocusX, r.arcFocusY})
    EXPECT_NE(p, nullptr);
}

// A 4 x 2 rectangle: its skeleton is the midline (1,1)-(3,1) with a diagonal
// of length sqrt(2) to each corner, all straight.
const std::vector<float> kRectX = {0, 4, 4, 0}, kRectY = {0, 0, 2, 2};

void free_all(PolygResult& r) {
  LgSkeletonPolygFree(&r.pathX, &r.pathY, &r.arcStart, &r.arcA, &r.arcB, &r.arcC, &r.arcFocusX,
                      &r.arcFocusY);
}

// ---------------------------------------------------------------------------
// Release.

TEST(Release, EightNullVariablesStayNull) {
  PolygResult r;
  free_all(r);
  expect_all_null(r);
}

TEST(Release, ShortCutLeavesArcVariablesNullAndFreeClearsTheMix) {
  const float x[] = {0, 3}, y[] = {0, 4};
  PolygResult r;
  ASSERT_EQ(r.compute(2, x, y), 5.0f);
  ASSERT_NE(r.pathX, nullptr);
  ASSERT_NE(r.pathY, nullptr);
  free_all(r);
  expect_all_null(r);
}

TEST(Release, MixOfNullAndAllocatedReleasesOnlyTheAllocated) {
  PolygResult r, held;
  ASSERT_GT(r.compute(kRectX, kRectY), 0.0f);
  expect_all_allocated(r);
  // Every other array is set aside (and released by `held` later), its
  // variable in `r` nulled.
  std::swap(r.pathY, held.pathY);
  std::swap(r.arcA, held.arcA);
  std::swap(r.arcC, held.arcC);
  std::swap(r.arcFocusY, held.arcFocusY);
  free_all(r);
  expect_all_null(r);
  EXPECT_NE(held.pathY, nullptr);
  EXPECT_NE(held.arcFocusY, nullptr);
  // The arrays set aside are still the library's to release.
  free_all(held);
  expect_all_null(held);
}

TEST(Release, TwiceInARowReleasesEachArrayOnce) {
  PolygResult r;
  ASSERT_GT(r.compute(kRectX, kRectY), 0.0f);
  free_all(r);
  expect_all_null(r);
  free_all(r);
  expect_all_null(r);
}

TEST(Release, NullAddressesAreSkipped) {
  PolygResult r;
  ASSERT_GT(r.compute(kRectX, kRectY), 0.0f);
  float* const path_y = r.pathY;
  float* const arc_a = r.arcA;
  LgSkeletonPolygFree(&r.pathX, nullptr, &r.arcStart, nullptr, &r.arcB, &r.arcC, &r.arcFocusX,
                      &r.arcFocusY);
  EXPECT_EQ(r.pathX, nullptr);
  EXPECT_EQ(r.arcStart, nullptr);
  EXPECT_EQ(r.arcFocusY, nullptr);
  EXPECT_EQ(r.pathY, path_y);
  EXPECT_EQ(r.arcA, arc_a);
  LgSkeletonPolygFree(nullptr, &r.pathY, nullptr, &r.arcA, nullptr, nullptr, nullptr, nullptr);
  expect_all_null(r);
  LgSkeletonPolygFree(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// A null output address, at each of the ten positions: 0 and no other output
// written, on the short cut and on the general road alike.
const char* const kOutputNames[] = {"pathCount", "pathX", "pathY",  "arcCount",  "arcStart",
                                    "arcA",      "arcB",  "arcC",   "arcFocusX", "arcFocusY"};

class NullOutputAddress : public ::testing::TestWithParam<int> {};

TEST_P(NullOutputAddress, AnswersZeroAndWritesNoOtherOutput) {
  const float x2[] = {0, 3}, y2[] = {0, 4};
  SentinelCall short_cut;
  EXPECT_EQ(short_cut.compute(2, x2, y2, GetParam()), 0.0f);
  EXPECT_TRUE(short_cut.nothing_written());
  SentinelCall general;
  EXPECT_EQ(general.compute(4, kRectX.data(), kRectY.data(), GetParam()), 0.0f);
  EXPECT_TRUE(general.nothing_written());
}

INSTANTIATE_TEST_SUITE_P(CInterface, NullOutputAddress, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kOutputNames[info.param]);
                         });

// ---------------------------------------------------------------------------
// The general road.

TEST(GeneralRoad, StraightPathStillAllocatesAllEightArrays) {
  // Corner, (1,1), (3,1), opposite corner: 2 + 2 sqrt(2), each term rounded
  // once or twice in float (a few ulps of 4.83 at most).
  const float expected = 2.0f + 2.0f * std::sqrt(2.0f);
  EXPECT_NEAR(LgSkeleton(4, kRectX.data(), kRectY.data()), expected, 2e-6f);
  PolygResult r;
  EXPECT_NEAR(r.compute(kRectX, kRectY), expected, 2e-6f);
  EXPECT_EQ(r.pathCount, 4);
  EXPECT_EQ(r.arcCount, 0);
  expect_all_allocated(r);
  free_all(r);
  expect_all_null(r);
}

// ---------------------------------------------------------------------------
// Loading as a host does. That nothing else is exported, the engine least of
// all, is the check of tests/exported_symbols.sh on the dynamic symbol table.

class LoadedLibrary : public ::testing::Test {
protected:
  void SetUp() override {
    handle_ = dlopen(INSIDE_LENGTH_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }
  void* symbol(const char* name) { return dlsym(handle_, name); }
  void* handle_ = nullptr;
};

TEST_F(LoadedLibrary, FindsTheThreeFunctionsByTheirPlainNames) {
  using Skeleton = float (*)(int, const float*, const float*);
  const auto skeleton = reinterpret_cast<Skeleton>(symbol("LgSkeleton"));
  ASSERT_NE(skeleton, nullptr);
  EXPECT_NE(symbol("LgSkeletonPolyg"), nullptr);
  EXPECT_NE(symbol("LgSkeletonPolygFree"), nullptr);
  const float x[] = {0, 3}, y[] = {0, 4};
  EXPECT_EQ(skeleton(2, x, y), 5.0f);
}

}  // namespace
