// Prints every output of LgSkeleton and LgSkeletonPolyg for the benchmark's
// contours, bit for bit (a length as hex, the path and arc arrays as one
// FNV-1a hash). Two builds that print the same lines give the same results,
// which is what a change made for speed alone must keep.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "contours.h"
#include "inside_length.h"
#include "polyg_result.h"

namespace {

struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  template <class T>
  void add(const T* data, int count) {
    if (data == nullptr || count <= 0) return;  // a failed call wrote nothing
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < sizeof(T) * static_cast<std::size_t>(count); ++i)
      h = (h ^ bytes[i]) * 1099511628211ull;
  }
};

std::uint32_t bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

int main() {
  for (bench::Family f : bench::kFamilies)
    for (int n : bench::kSizes) {
      const bench::Contour c = bench::make_contour(f, n);
      const float length = LgSkeleton(c.size(), c.x.data(), c.y.data());
      PolygResult r;
      r.compute(c.x, c.y);
      Fnv hash;
      hash.add(r.pathX, r.pathCount);
      hash.add(r.pathY, r.pathCount);
      for (const float* a : {r.arcA, r.arcB, r.arcC, r.arcFocusX, r.arcFocusY})
        hash.add(a, r.arcCount);
      hash.add(r.arcStart, r.arcCount);
      std::printf("%-8s %6d length=%08x (%.9g) polyg=%08x path=%d arcs=%d hash=%016llx\n",
                  bench::family_name(f), c.size(), bits(length), length, bits(r.length), r.pathCount,
                  r.arcCount, static_cast<unsigned long long>(hash.h));
    }
  return 0;
}
