// Replays the fuzzer's seed corpus and every input that ever found a fault
// through the fuzzer's own checks, so that each build, not only the fuzzing
// one, keeps them passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contour_checks.h"

namespace {

namespace fs = std::filesystem;

struct FuzzInput {
  std::string name;
  fs::path path;
};

std::vector<FuzzInput> fuzz_inputs() {
  std::vector<FuzzInput> inputs;
  for (const char* dir : {"corpus", "regressions"}) {
    const fs::path root = fs::path(INSIDE_LENGTH_FUZZ_DIR) / dir;
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
      std::string name = std::string(dir) + "_" + entry.path().filename().string();
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      inputs.push_back({name, entry.path()});
    }
  }
  std::sort(inputs.begin(), inputs.end(),
            [](const FuzzInput& a, const FuzzInput& b) { return a.name < b.name; });
  return inputs;
}

void PrintTo(const FuzzInput& input, std::ostream* os) { *os << input.path; }

class FuzzReplay : public testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzReplay, KeepsEveryPromise) {
  std::ifstream in(GetParam().path, std::ios::binary);
  ASSERT_TRUE(in) << GetParam().path;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const contour_checks::Contour c = contour_checks::decode_contour(bytes.data(), bytes.size());
  const contour_checks::Verdict v = contour_checks::check_contour(c);
  EXPECT_EQ(v.fault, "");
  EXPECT_EQ(contour_checks::check_grid_scaling(bytes.data(), bytes.size(), v.length), "");
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzReplay, testing::ValuesIn(fuzz_inputs()),
                         [](const testing::TestParamInfo<FuzzInput>& info) {
                           return info.param.name;
                         });

// A moved or emptied corpus must not pass as an empty replay.
TEST(FuzzReplayFiles, SeedCorpusIsThere) { EXPECT_GE(fuzz_inputs().size(), 10u); }

}  // namespace
