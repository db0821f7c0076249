// The same contour gives the same bits on every call, from either entry
// function and whatever the heap looks like: nothing in a call may depend on
// addresses, such as the order of the diagram's records, or on what a
// previous call left behind.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "contour.h"
#include "contour_checks.h"
#include "inside_length.h"

namespace {

struct RepeatCase {
  std::string name;
  Contour contour;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

std::vector<RepeatCase> repeat_cases() {
  return {
      // Cocircular corners leave the diagram several equally valid
      // triangulations, which differ in the last bits of the longest path:
      // the choice among them must not follow the heap.
      {"regular_157_gon", regular_polygon(157, 1.0, 0.726)},
      {"regular_264_gon", regular_polygon(264, 262144.0)},
      {"regular_267_gon", regular_polygon(267, 32.0)},
      {"regular_366_gon", regular_polygon(366, 1.0, 0.3)},
      {"pentagon", regular_polygon(5, 2.0, 0.3)},
      {"hexagon", regular_polygon(6, 3.0)},
      {"heptagon", regular_polygon(7, 3.0, 0.1)},
      {"dodecagon", regular_polygon(12, 5.0, 0.05)},
      // The contours measured by hand in inside_length_test: straight
      // skeletons, skeletons through a triangle's incentre, and skeletons
      // round reflex corners on parabolic arcs, with cycles.
      {"rectangle", {{0, 0}, {10, 0}, {10, 4}, {0, 4}}},
      {"rectangle_thin_offset", {{-20, 35}, {-13, 35}, {-13, 35.5f}, {-20, 35.5f}}},
      {"square", {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
      {"square_far_from_origin", {{100, -50}, {102.5f, -50}, {102.5f, -47.5f}, {100, -47.5f}}},
      {"triangle_scalene", {{0, 0}, {7, 0}, {2, 5}}},
      {"triangle_obtuse", {{0, 0}, {10, 0}, {1, 1.5f}}},
      {"triangle_right", {{1, 1}, {4, 1}, {1, 5}}},
      {"ellipse_64_corners", ellipse(64, 5.0, 2.0)},
      {"ellipse_200_corners", ellipse(200, 5.0, 2.0)},
      {"l_shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}},
      {"l_shape_uneven", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 5}, {0, 5}}},
      {"l_shape_half", {{0, 0}, {3, 0}, {3, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {0, 1.5f}}},
      {"t_shape", {{0, 0}, {9, 0}, {9, 2}, {5, 2}, {5, 7}, {4, 7}, {4, 2}, {0, 2}}},
      {"u_shape", {{0, 0}, {6, 0}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}}},
      {"cross",
       {{2, 0}, {3, 0}, {3, 2}, {5, 2}, {5, 3}, {3, 3}, {3, 5}, {2, 5}, {2, 3}, {0, 3}, {0, 2},
        {2, 2}}},
      {"star_five_points",
       around_origin(10, 0.2, [](int k, double) { return k % 2 ? 1.5 : 4.0; })},
      {"star_six_points", around_origin(12, 0.0, [](int k, double) { return k % 2 ? 2.0 : 3.0; })},
  };
}

// Blocks of assorted sizes, kept alive so that the next call's records land
// elsewhere, and in another order, than the last call's.
std::vector<std::unique_ptr<char[]>> churn_heap(unsigned seed) {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 200; ++i) {
    seed = seed * 1103515245u + 12345u;
    blocks.emplace_back(new char[16 + (seed >> 16) % 4096]);
  }
  for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();
  return blocks;
}

class Repeatability : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeatability, SameBitsOnEveryCallFromEitherFunction) {
  const Contour& contour = GetParam().contour;
  const float first = LgSkeleton(contour.size(), contour.x.data(), contour.y.data());
  EXPECT_GT(first, 0.0f);
  for (unsigned round = 0; round < 12; ++round) {
    const auto held = churn_heap(round + 1);
    // Among its promises: LgSkeleton and LgSkeletonPolyg agree to the bit.
    const contour_checks::Verdict v = contour_checks::check_contour(contour);
    EXPECT_EQ(v.fault, "") << "round " << round;
    EXPECT_TRUE(contour_checks::same_bits(v.length, first)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Contours, Repeatability, ::testing::ValuesIn(repeat_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
