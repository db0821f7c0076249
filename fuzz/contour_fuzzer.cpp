// libFuzzer target over the C interface: every input decodes to a contour,
// and any broken promise aborts, so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "contour_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const contour_checks::Contour c = contour_checks::decode_contour(data, size);
  contour_checks::Verdict v = contour_checks::check_contour(c);
  if (v.fault.empty()) v.fault = contour_checks::check_grid_scaling(data, size, v.length);
  if (!v.fault.empty()) {
    std::fprintf(stderr, "contour_fuzzer: %s (%zu points)\n", v.fault.c_str(), c.x.size());
    std::abort();
  }
  return 0;
}
