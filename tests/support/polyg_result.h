// The outputs of one LgSkeletonPolyg call, released through
// LgSkeletonPolygFree when the holder goes out of scope.
#ifndef INSIDE_LENGTH_TESTS_POLYG_RESULT_H
#define INSIDE_LENGTH_TESTS_POLYG_RESULT_H

#include <vector>

#include "inside_length.h"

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

#endif
