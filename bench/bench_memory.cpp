// Peak memory of one LgSkeleton call: `bench_memory <family> <n>` builds the
// contour, calls once and prints the growth of the process's peak resident
// set over the call, in total and per vertex. One process per size, so that
// each figure starts from a fresh peak.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contours.h"
#include "inside_length.h"

namespace {

long peak_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace

int main(int argc, char** argv) {
  bench::Family family;
  if (argc != 3 || !bench::parse_family(argv[1], &family)) {
    std::fprintf(stderr, "usage: %s %s <n>\n", argv[0], bench::family_names().c_str());
    return 2;
  }
  const int n = std::atoi(argv[2]);
  const bench::Contour c = bench::make_contour(family, n);
  const long before = peak_kib();
  const float length = LgSkeleton(c.size(), c.x.data(), c.y.data());
  const long after = peak_kib();
  const double bytes = 1024.0 * (after - before);
  std::printf("%s %d corners=%d peak_growth_kib=%ld bytes_per_vertex=%.0f length=%.9g\n", argv[1],
              n, c.size(), after - before, bytes / c.size(), length);
  return 0;
}
