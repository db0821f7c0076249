// The ten output variables of one path call, starting as sentinels that no
// call could write: anything that no longer holds its sentinel was written.
// Never released here; holders that own what a call allocated derive from it.
#ifndef INSIDE_LENGTH_TESTS_SENTINEL_OUTPUTS_H
#define INSIDE_LENGTH_TESTS_SENTINEL_OUTPUTS_H

namespace sentinel {

inline float floats[1];
inline int ints[1];
constexpr int kCount = -12345;

struct Outputs {
  int pathCount = kCount;
  float* pathX = floats;
  float* pathY = floats;
  int arcCount = kCount;
  int* arcStart = ints;
  float* arcA = floats;
  float* arcB = floats;
  float* arcC = floats;
  float* arcFocusX = floats;
  float* arcFocusY = floats;

  bool nothing_written() const {
    if (pathCount != kCount || arcCount != kCount || arcStart != ints) return false;
    for (const float* p : {pathX, pathY, arcA, arcB, arcC, arcFocusX, arcFocusY})
      if (p != floats) return false;
    return true;
  }
};

}  // namespace sentinel

#endif
