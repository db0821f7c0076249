// The same contour gives the same bits on every call, whatever the heap looks
// like: the diagram must not order anything by where its records happen to
// be allocated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "contour_checks.h"
#include "inside_length.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Cocircular {
  int n;
  double radius;
  double phase;
};

// Regular polygons whose cocircular corners leave the diagram several
// equally valid triangulations, which differ in the last bits of the
// longest path: the choice among them must not follow the heap.
const Cocircular kCocircular[] = {{157, 1.0, 0.726}, {264, 262144.0, 0.0}, {267, 32.0, 0.0},
                                  {366, 1.0, 0.3}};

contour_checks::Contour regular(const Cocircular& c) {
  contour_checks::Contour out;
  for (int i = 0; i < c.n; ++i) {
    out.x.push_back(static_cast<float>(c.radius * std::cos(c.phase + 2.0 * kPi * i / c.n)));
    out.y.push_back(static_cast<float>(c.radius * std::sin(c.phase + 2.0 * kPi * i / c.n)));
  }
  return out;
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

TEST(Repeatability, CocircularContourGivesTheSameBitsOnEveryCall) {
  for (const Cocircular& c : kCocircular) {
    const contour_checks::Contour contour = regular(c);
    const int count = c.n;
    const float first = LgSkeleton(count, contour.x.data(), contour.y.data());
    EXPECT_GT(first, 0.0f) << c.n;
    for (unsigned round = 0; round < 12; ++round) {
      const auto held = churn_heap(round + 1);
      const contour_checks::Verdict v = contour_checks::check_contour(contour);
      EXPECT_EQ(v.fault, "") << c.n << "-gon, round " << round;
      EXPECT_TRUE(contour_checks::same_bits(v.length, first)) << c.n << "-gon, round " << round;
    }
  }
}

}  // namespace
