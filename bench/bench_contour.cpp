// Prints one of the benchmark's contours, one corner a line as `x y`, so that
// other tools (bench/peer_compare.py) measure exactly the same floats:
// `bench_contour <family> <n> [seed]`. Nine significant digits give every
// float back unchanged.
#include <cstdio>
#include <cstdlib>

#include "contours.h"

int main(int argc, char** argv) {
  bench::Family family;
  if ((argc != 3 && argc != 4) || !bench::parse_family(argv[1], &family)) {
    std::fprintf(stderr, "usage: %s %s <n> [seed]\n", argv[0], bench::family_names().c_str());
    return 2;
  }
  const int n = std::atoi(argv[2]);
  const auto seed = static_cast<std::uint32_t>(argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 0);
  if (n < 1) {
    std::fprintf(stderr, "%s: the size must be a positive number\n", argv[0]);
    return 2;
  }
  const bench::Contour c = bench::make_contour(family, n, seed);
  std::printf("# %s %d: %d corners\n", argv[1], n, c.size());
  for (int i = 0; i < c.size(); ++i) std::printf("%.9g %.9g\n", c.x[i], c.y[i]);
  return 0;
}
