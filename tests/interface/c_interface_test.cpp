#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "inside_length.h"
#include "polyg_result.h"
#include "sentinel_outputs.h"

namespace {

// The ten output variables of one LgSkeletonPolyg call, filled with
// sentinels; the library must neither read nor release them.
struct SentinelOutputs : sentinel::Outputs {
  // Output parameter `null_at` (0 .. 9, in parameter order) is passed as a
  // null address; -1 passes all ten.
  float compute(int count, const float* x, const float* y, int null_at = -1) {
    auto address = [null_at](int position, auto* variable) -> decltype(variable) {
      return position == null_at ? nullptr : variable;
    };
    return LgSkeletonPolyg(count, x, y, address(0, &pathCount), address(1, &pathX),
                           address(2, &pathY), address(3, &arcCount), address(4, &arcStart),
                           address(5, &arcA), address(6, &arcB), address(7, &arcC),
                           address(8, &arcFocusX), address(9, &arcFocusY));
  }
};

void expect_untouched(const SentinelOutputs& o) {
  EXPECT_EQ(o.pathCount, sentinel::kCount);
  EXPECT_EQ(o.arcCount, sentinel::kCount);
  EXPECT_EQ(o.arcStart, sentinel::ints);
  for (float* p : {o.pathX, o.pathY, o.arcA, o.arcB, o.arcC, o.arcFocusX, o.arcFocusY})
    EXPECT_EQ(p, sentinel::floats);
}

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
}

// ---------------------------------------------------------------------------
// Inputs turned away before anything is computed: the answer is 0 and none of
// the ten outputs is written.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

struct RejectedCase {
  const char* name;
  int count;
  std::vector<float> x, y;
  bool null_x, null_y;
};

const RejectedCase kRejectedCases[] = {
    {"count_zero", 0, {0, 1, 0}, {0, 0, 1}, false, false},
    {"count_minus_one", -1, {0, 1, 0}, {0, 0, 1}, false, false},
    {"count_int_min", INT_MIN, {0, 1, 0}, {0, 0, 1}, false, false},
    {"null_x", 3, {}, {0, 0, 1}, true, false},
    {"null_y", 3, {0, 1, 0}, {}, false, true},
    {"null_x_short_cut", 2, {}, {0, 4}, true, false},
    {"nan_x_general", 3, {0, kNaN, 0}, {0, 0, 1}, false, false},
    {"infinite_y_general", 4, {0, 4, 4, 0}, {0, 0, 2, kInf}, false, false},
    {"negative_infinite_x_two_points", 2, {-kInf, 3}, {0, 4}, false, false},
    {"nan_y_one_point", 1, {1}, {kNaN}, false, false},
    // Finite points whose squared distance (4e38) is beyond the float range.
    {"two_points_distance_overflows", 2, {-1e19f, 1e19f}, {0, 0}, false, false},
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectedInput : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedInput, AnswersZeroAndWritesNothing) {
  const RejectedCase& c = GetParam();
  const float* x = c.null_x ? nullptr : c.x.data();
  const float* y = c.null_y ? nullptr : c.y.data();
  EXPECT_EQ(LgSkeleton(c.count, x, y), 0.0f);
  SentinelOutputs out;
  EXPECT_EQ(out.compute(c.count, x, y), 0.0f);
  expect_untouched(out);
}

INSTANTIATE_TEST_SUITE_P(CInterface, RejectedInput, ::testing::ValuesIn(kRejectedCases),
                         [](const ::testing::TestParamInfo<RejectedCase>& info) {
                           return std::string(info.param.name);
                         });

// A null output address, at each of the ten positions: 0 and no other output
// written, on the short cut and on the general road alike.
const char* const kOutputNames[] = {"pathCount", "pathX", "pathY",  "arcCount",  "arcStart",
                                    "arcA",      "arcB",  "arcC",   "arcFocusX", "arcFocusY"};

class NullOutputAddress : public ::testing::TestWithParam<int> {};

TEST_P(NullOutputAddress, AnswersZeroAndWritesNoOtherOutput) {
  const float x2[] = {0, 3}, y2[] = {0, 4};
  SentinelOutputs short_cut;
  EXPECT_EQ(short_cut.compute(2, x2, y2, GetParam()), 0.0f);
  expect_untouched(short_cut);
  SentinelOutputs general;
  EXPECT_EQ(general.compute(4, kRectX.data(), kRectY.data(), GetParam()), 0.0f);
  expect_untouched(general);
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

// The contour crosses itself: the diagram is left open and no skeleton can be
// read from it. The failure stays inside; both functions answer 0.
TEST(GeneralRoad, InternalFailureAnswersZeroWithoutAnException) {
  const float x[] = {0, 1, 1, 0}, y[] = {0, 1, 0, 1};
  float length = -1.0f;
  EXPECT_NO_THROW(length = LgSkeleton(4, x, y));
  EXPECT_EQ(length, 0.0f);
  SentinelOutputs out;
  length = -1.0f;
  EXPECT_NO_THROW(length = out.compute(4, x, y));
  EXPECT_EQ(length, 0.0f);
  // It fails before the path is walked, so no output was written.
  expect_untouched(out);
}

// ---------------------------------------------------------------------------
// Loading as a host does.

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

TEST_F(LoadedLibrary, HidesTheEngine) {
  for (const char* name : {
           "insert_polygon",
           "is_clockwise",
           "_ZN13inside_length12is_clockwiseERKN4CGAL9Polygon_2INS0_16Simple_cartesianIfEESt6"
           "vectorINS0_7Point_2IS3_EESaIS6_EEEE",
           "_ZN13inside_length23longest_skeleton_lengthERKN5boost14adjacency_listINS0_4vecSES2_"
           "NS0_11undirectedSENS_10VertexInfoENS_8EdgeInfoENS0_11no_propertyENS0_5listSEEE",
       })
    EXPECT_EQ(symbol(name), nullptr) << name;
}

}  // namespace
