// The outputs of one LgSkeletonPolyg call: released through
// LgSkeletonPolygFree when the holder goes out of scope (PolygResult), or
// sentinels that a call must leave as they are (SentinelCall).
#ifndef INSIDE_LENGTH_TESTS_POLYG_RESULT_H
#define INSIDE_LENGTH_TESTS_POLYG_RESULT_H

#include <vector>

#include "inside_length.h"
#include "sentinel_outputs.h"

struct PolygResult {
  float length = -1.0f;
  int pathCount = -1;
  int arcCount = -1;
  float* pathX = nullptr;
  float* pathY = nullptr;
  int* arcStart = nullptr;
  float* arcA = nullptr;
  float* arcB = nullptr;
  float* arcC = nullptr;
  float* arcFocusX = nullptr;
  float* arcFocusY = nullptr;

  PolygResult() = default;
  PolygResult(const PolygResult&) = delete;
  PolygResult& operator=(const PolygResult&) = delete;
  ~PolygResult() { release(); }

  float compute(int count, const float* x, const float* y) {
    length = LgSkeletonPolyg(count, x, y, &pathCount, &pathX, &pathY, &arcCount, &arcStart,
                             &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
    return length;
  }
  float compute(const std::vector<float>& x, const std::vector<float>& y) {
    return compute(static_cast<int>(x.size()), x.data(), y.data());
  }
  void release() {
    LgSkeletonPolygFree(&pathX, &pathY, &arcStart, &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
  }
};

// For calls that answer 0: the library must neither write nor release the
// sentinels, so nothing here is released.
struct SentinelCall : sentinel::Outputs {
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

#endif
