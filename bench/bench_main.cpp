// Cost of a call and of each stage, by contour family and size, and the
// throughput of many threads calling at once.
//
// Names: <case>/<family>/<n>. Stages are timed by hand around the stage alone
// (the diagram or graph it needs is prepared, and what it leaves destroyed,
// outside the timing). Counter `per_vertex` is the time per contour vertex,
// `corners` the contour's vertex count (a traced contour has about n).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "contour_insertion.h"
#include "contours.h"
#include "inside_length.h"
#include "longest_path.h"
#include "polyg_result.h"
#include "skeleton_graph.h"

namespace {

using namespace inside_length;
using bench::Contour;
using bench::Family;
using Clock = std::chrono::steady_clock;

const Contour& contour(Family f, int n) {
  static std::map<std::pair<Family, int>, Contour> cache;
  auto found = cache.find({f, n});
  if (found == cache.end()) found = cache.emplace(std::make_pair(f, n), bench::make_contour(f, n)).first;
  return found->second;
}

Polygon polygon_of(const Contour& c) {
  Polygon pgn;
  for (int i = 0; i < c.size(); ++i) pgn.push_back(Point_2(c.x[i], c.y[i]));
  return pgn;
}

void set_per_vertex(benchmark::State& state, int n) {
  state.counters["per_vertex"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["corners"] = n;
}


// Times `stage` alone; `prepare` makes its input and the input's destruction
// at the end of the iteration, both untimed. A stage or preparation that
// throws (the contour is one the library answers with 0) ends the case with
// the reason.
template <class Prepare, class Stage>
void time_stage(benchmark::State& state, Prepare prepare, Stage stage) {
  for (auto _ : state) {
    try {
      auto input = prepare();
      const auto start = Clock::now();
      stage(*input);
      const auto stop = Clock::now();
      state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
}

void BM_LgSkeleton(benchmark::State& state, const Contour& c) {
  for (auto _ : state) benchmark::DoNotOptimize(LgSkeleton(c.size(), c.x.data(), c.y.data()));
  set_per_vertex(state, c.size());
}

void BM_LgSkeletonPolyg(benchmark::State& state, const Contour& c) {
  for (auto _ : state) {
    PolygResult r;
    benchmark::DoNotOptimize(r.compute(c.x, c.y));
  }
  set_per_vertex(state, c.size());
}

struct Inserted {
  SegmentVoronoiDiagram svd;
  Polygon pgn;
};

void BM_insert_polygon(benchmark::State& state, const Contour& c) {
  time_stage(
      state,
      [&] {
        auto in = std::make_unique<Inserted>();
        in->pgn = polygon_of(c);
        return in;
      },
      [](Inserted& in) { benchmark::DoNotOptimize(insert_polygon(in.svd, in.pgn)); });
  set_per_vertex(state, c.size());
}

std::unique_ptr<Inserted> inserted(const Contour& c) {
  auto in = std::make_unique<Inserted>();
  in->pgn = polygon_of(c);
  insert_polygon(in->svd, in->pgn);
  return in;
}

// The inserted diagram and the graph of the contour at hand, made once and
// shared by the stage cases of that contour (they run one after another).
struct Prepared {
  const Contour* contour = nullptr;
  std::unique_ptr<Inserted> in;
  std::unique_ptr<SkeletonGraph> G;
};

Prepared& shared_preparation() {
  static Prepared p;
  return p;
}

Prepared& prepared(const Contour& c, bool with_graph) {
  Prepared& p = shared_preparation();
  if (p.contour != &c || !p.in) {
    p = Prepared();
    p.in = inserted(c);
    p.contour = &c;
  }
  if (with_graph && !p.G) {
    auto G = std::make_unique<SkeletonGraph>();
    build_skeleton_graph(p.in->svd, *G);
    p.G = std::move(G);
  }
  return p;
}

void BM_build_skeleton_graph(benchmark::State& state, const Contour& c) {
  const SegmentVoronoiDiagram* svd = nullptr;
  time_stage(
      state,
      [&] {
        if (!svd) svd = &prepared(c, false).in->svd;
        return std::make_unique<SkeletonGraph>();
      },
      [&](SkeletonGraph& G) { build_skeleton_graph(*svd, G); });
  set_per_vertex(state, c.size());
}

// The two sweeps of LgSkeleton; they leave the graph as it was.
void BM_longest_skeleton_length(benchmark::State& state, const Contour& c) {
  time_stage(
      state, [&] { return prepared(c, true).G.get(); },
      [](const SkeletonGraph& G) { benchmark::DoNotOptimize(longest_skeleton_length(G)); });
  set_per_vertex(state, c.size());
}

// The recording sweeps and the path walk of LgSkeletonPolyg, each run on a
// fresh copy of the graph (the recorder writes into its vertex records).
void BM_longest_skeleton_path(benchmark::State& state, const Contour& c) {
  struct Run {
    SkeletonGraph G;
    PolygResult out;
  };
  time_stage(
      state,
      [&] {
        auto run = std::make_unique<Run>();
        run->G = *prepared(c, true).G;
        return run;
      },
      [](Run& run) {
        PolygResult& r = run.out;
        benchmark::DoNotOptimize(longest_skeleton_path(run.G, &r.pathCount, &r.pathX, &r.pathY,
                                                       &r.arcCount, &r.arcStart, &r.arcA, &r.arcB,
                                                       &r.arcC, &r.arcFocusX, &r.arcFocusY));
      });
  set_per_vertex(state, c.size());
}

// What a call spends destroying its diagram and graph on return. The first
// iteration takes over the shared preparation; later ones make their own.
void BM_teardown(benchmark::State& state, const Contour& c) {
  time_stage(
      state,
      [&] {
        auto built = std::make_unique<Prepared>(std::move(prepared(c, true)));
        shared_preparation() = Prepared();
        return built;
      },
      [](Prepared& built) {
        built.G.reset();
        built.in.reset();
      });
  set_per_vertex(state, c.size());
}

// Each teardown needs a diagram of its own, which costs far more to make
// than to destroy; a fixed number of runs keeps the preparation bounded.
int teardown_iterations(int n) { return n >= 32768 ? 1 : n >= 4096 ? 3 : n >= 256 ? 30 : 200; }

// Throughput: every thread measures its own batch of contours (all four
// families, two sizes, each thread its own seeds) and checks each result
// against the one computed for it beforehand on a single thread.
constexpr int kBatchSizes[] = {256, 512};
constexpr int kMaxThreads = 8;

struct Batch {
  std::vector<Contour> contours;
  std::vector<float> expected;
};

const std::vector<Batch>& batches() {
  static const std::vector<Batch> all = [] {
    std::vector<Batch> b(kMaxThreads);
    for (int t = 0; t < kMaxThreads; ++t)
      for (Family f : bench::kFamilies)
        for (int n : kBatchSizes) {
          b[t].contours.push_back(bench::make_contour(f, n, 100u * t));
          const Contour& c = b[t].contours.back();
          b[t].expected.push_back(LgSkeleton(c.size(), c.x.data(), c.y.data()));
        }
    return b;
  }();
  return all;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Set when a thread's result differed; the run then exits with failure, so
// that a CI run catches it and not only a reader of the table.
std::atomic<bool> results_differ{false};

void BM_throughput(benchmark::State& state) {
  // The reference run happens here, before the timed loop, on first use.
  const Batch& batch = batches()[state.thread_index() % kMaxThreads];
  bool equal = true;
  for (auto _ : state) {
    for (std::size_t i = 0; i < batch.contours.size(); ++i) {
      const Contour& c = batch.contours[i];
      equal &= same_bits(LgSkeleton(c.size(), c.x.data(), c.y.data()), batch.expected[i]);
    }
  }
  if (!equal) {
    results_differ = true;
    state.SkipWithError("a result differs from the one-thread result");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(batch.contours.size()));
}

}  // namespace

int main(int argc, char** argv) {
  using Case = void (*)(benchmark::State&, const Contour&);
  const std::pair<const char*, Case> calls[] = {{"LgSkeleton", BM_LgSkeleton},
                                                {"LgSkeletonPolyg", BM_LgSkeletonPolyg}};
  const std::pair<const char*, Case> stages[] = {
      {"insert_polygon", BM_insert_polygon},
      {"build_skeleton_graph", BM_build_skeleton_graph},
      {"longest_skeleton_length", BM_longest_skeleton_length},
      {"longest_skeleton_path", BM_longest_skeleton_path},
      {"teardown", BM_teardown}};
  // Family by family and size by size, so that a call and its stages run
  // side by side under the same load of the machine.
  for (Family f : bench::kFamilies)
    for (int n : bench::kSizes) {
      const std::string suffix = std::string("/") + bench::family_name(f) + "/" + std::to_string(n);
      const Contour* c = &contour(f, n);
      for (const auto& call : calls)
        benchmark::RegisterBenchmark((call.first + suffix).c_str(), call.second, *c)
            ->Unit(benchmark::kMicrosecond);
      for (const auto& stage : stages) {
        auto* b = benchmark::RegisterBenchmark((stage.first + suffix).c_str(), stage.second, *c)
                      ->UseManualTime()
                      ->Unit(benchmark::kMicrosecond);
        if (stage.second == BM_teardown) b->Iterations(teardown_iterations(n));
      }
    }
  benchmark::RegisterBenchmark("throughput", BM_throughput)
      ->ThreadRange(1, kMaxThreads)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return results_differ ? 1 : 0;
}
