// Calls from several threads at once share nothing of the engine: each one
// gives, to the bit, what the same call gives alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "contour.h"
#include "inside_length.h"
#include "polyg_result.h"

namespace {

// Convex, reflex, crossing, cocircular and degenerate contours, and the
// short cut.
std::vector<Contour> batch() {
  return {
      regular_polygon(157, 1.0, 0.726),
      Contour({{0, 0}, {4, 0}, {4, 3}, {0, 3}}),
      Contour({{0, 0}, {6, 1}, {7, 4}, {3, 7}, {-1, 4}}),
      Contour({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}),
      Contour({{0, 0}, {9, 0}, {9, 8}, {6, 8}, {6, 3}, {3, 3}, {3, 8}, {0, 8}}),
      Contour({{0, 0}, {1, 5}, {2, 0.5f}, {3, 5}, {4, 0}, {4, -2}, {0, -2}}),
      Contour({{0, 0}, {4, 4}, {4, 0}, {0, 4}}),
      Contour({{0, 10}, {5.9f, -8.1f}, {-9.5f, 3.1f}, {9.5f, 3.1f}, {-5.9f, -8.1f}}),
      Contour({{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}),
      Contour({{0, 0}, {1, 0}, {2.5f, 0}, {4, 0}}),
      Contour({{1, 1}, {1, 1}, {1, 1}, {1, 1}}),
      Contour({{0, 0}, {10, 0}, {10, 1e-7f}, {0, 1e-7f}}),
      Contour({{0, 0}, {3, 4}}),
  };
}

std::vector<std::uint32_t> bits(const float* values, int n) {
  std::vector<std::uint32_t> out(n > 0 ? n : 0);
  if (n > 0) std::memcpy(out.data(), values, sizeof(float) * n);
  return out;
}

// Everything one contour gives back, as bits.
struct Snapshot {
  std::vector<std::uint32_t> lengths;  // LgSkeleton, LgSkeletonPolyg
  int pathCount = 0, arcCount = 0;
  std::vector<std::vector<std::uint32_t>> arrays;
  std::vector<int> arcStart;

  bool operator==(const Snapshot& o) const {
    return lengths == o.lengths && pathCount == o.pathCount && arcCount == o.arcCount &&
           arrays == o.arrays && arcStart == o.arcStart;
  }
};

Snapshot compute(const Contour& c) {
  const int n = static_cast<int>(c.x.size());
  Snapshot s;
  const float plain = LgSkeleton(n, c.x.data(), c.y.data());
  PolygResult o;
  const float polyg = o.compute(n, c.x.data(), c.y.data());
  s.lengths = {bits(&plain, 1)[0], bits(&polyg, 1)[0]};
  s.pathCount = o.pathCount;
  s.arcCount = o.arcCount;
  if (o.pathX) {
    s.arrays.push_back(bits(o.pathX, o.pathCount));
    s.arrays.push_back(bits(o.pathY, o.pathCount));
  }
  if (o.arcStart) {
    s.arcStart.assign(o.arcStart, o.arcStart + o.arcCount);
    for (const float* a : {o.arcA, o.arcB, o.arcC, o.arcFocusX, o.arcFocusY})
      s.arrays.push_back(bits(a, o.arcCount));
  }
  o.release();
  return s;
}

TEST(Threads, EightThreadsAtOnceGiveTheOneThreadResultToTheBit) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 50;
  const std::vector<Contour> contours = batch();
  std::vector<Snapshot> alone;
  for (const Contour& c : contours) alone.push_back(compute(c));

  // Each thread starts at another contour, so that different contours run
  // side by side as well as the same one.
  std::vector<std::vector<std::string>> mismatches(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round)
        for (std::size_t k = 0; k < contours.size(); ++k) {
          const std::size_t i = (k + t) % contours.size();
          if (!(compute(contours[i]) == alone[i]))
            mismatches[t].push_back("contour " + std::to_string(i) + " round " +
                                    std::to_string(round));
        }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(mismatches[t].empty()) << "thread " << t << ": " << mismatches[t].front();
  // The batch is not all failures: the comparison has lengths to compare.
  int positive = 0;
  for (const Snapshot& s : alone) positive += s.lengths[0] != 0u;
  EXPECT_GE(positive, 6);
}

}  // namespace
