#include "longest_path.h"

#include "sentinel_outputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using inside_length::Line_2;
using inside_length::Parabola_segment_2;
using inside_length::Point_2;
using inside_length::Segment_2;
using inside_length::SkeletonGraph;

constexpr float kUnreached = 3.4028235e38f;
constexpr float kUnwrittenLength = -7.0f;


// An edge of a hand-built graph. Edge i gets geometry of its own (end points,
// directrix and focus depend on i), so a record can be traced to its edge.
struct EdgeSpec {
  int u, v;
  float length;
  bool parabolic;
};

Point_2 vertex_point(int i) { return Point_2(10.0f * i + 1.0f, -3.0f * i + 0.5f); }
Line_2 edge_directrix(int i) { return Line_2(1.5f + i, -(2.25f + i), 0.75f * i - 3.0f); }
Point_2 edge_focus(int i) { return Point_2(0.5f * i + 1.0f, -0.25f * i - 2.0f); }

Segment_2 edge_segment(const EdgeSpec& e) { return Segment_2(vertex_point(e.u), vertex_point(e.v)); }

Parabola_segment_2 edge_parabola(int i, const EdgeSpec& e) {
  return Parabola_segment_2(edge_focus(i), edge_directrix(i), vertex_point(e.u), vertex_point(e.v));
}

// Vertex records start as "unwritten": a length no edge has and no object.
SkeletonGraph make_graph(int vertices, const std::vector<EdgeSpec>& edges) {
  SkeletonGraph G;
  for (int i = 0; i < vertices; ++i) {
    const auto v = boost::add_vertex(G);
    G[v].point = vertex_point(i);
    G[v].length = kUnwrittenLength;
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const EdgeSpec& e = edges[i];
    const auto added = boost::add_edge(e.u, e.v, G).first;
    G[added].length = e.length;
    if (e.parabolic)
      G[added].object = CGAL::make_object(edge_parabola(static_cast<int>(i), e));
    else
      G[added].object = CGAL::make_object(edge_segment(e));
  }
  return G;
}

// Whether `o` holds exactly the geometry given to edge i.
bool holds_edge(const CGAL::Object& o, int i, const EdgeSpec& e) {
  Segment_2 s;
  Parabola_segment_2 ps;
  if (CGAL::assign(s, o)) return !e.parabolic && s == edge_segment(e);
  if (CGAL::assign(ps, o))
    return e.parabolic && ps.line() == edge_directrix(i) && ps.center() == edge_focus(i);
  return false;
}

bool is_unwritten(const inside_length::VertexInfo& info) {
  return info.length == kUnwrittenLength && info.object.empty();
}

// The ten outputs of longest_skeleton_path, starting as sentinels; what the
// call allocated is released on destruction.
struct PathOutputs : sentinel::Outputs {
  PathOutputs() = default;
  PathOutputs(const PathOutputs&) = delete;
  PathOutputs& operator=(const PathOutputs&) = delete;
  ~PathOutputs() {
    for (float* p : {pathX, pathY, arcA, arcB, arcC, arcFocusX, arcFocusY})
      if (p != sentinel::floats) delete[] p;
    if (arcStart != sentinel::ints) delete[] arcStart;
  }

  float run(SkeletonGraph& G) {
    return inside_length::longest_skeleton_path(G, &pathCount, &pathX, &pathY, &arcCount,
                                                &arcStart, &arcA, &arcB, &arcC, &arcFocusX,
                                                &arcFocusY);
  }

  bool all_allocated() const {
    if (arcStart == nullptr || arcStart == sentinel::ints) return false;
    for (const float* p : {pathX, pathY, arcA, arcB, arcC, arcFocusX, arcFocusY})
      if (p == nullptr || p == sentinel::floats) return false;
    return true;
  }
};

struct GraphCase {
  const char* name;
  int vertices;
  std::vector<EdgeSpec> edges;
  float expected;
  std::vector<int> path;        // vertices from the far end to the second source
  std::vector<int> path_edges;  // edge index between path[k] and path[k + 1]
  std::vector<int> arc_starts;
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

// Figures by hand. In the star (centre 0, leaves 1, 2, 3 at 3, 5, 5) the
// first sweep ties leaves 2 and 3 at 5 and keeps the lower, 2; from there
// the distances are [5, 8, 0, 10], so the far end is 3 and the length 10.
const GraphCase kGraphCases[] = {
    {"one_vertex_with_a_loop", 1, {{0, 0, 1.5f, true}}, 0.0f, {0}, {}, {}},
    {"two_vertices_straight", 2, {{0, 1, 4.25f, false}}, 4.25f, {0, 1}, {0}, {}},
    {"two_vertices_parabolic", 2, {{0, 1, 4.25f, true}}, 4.25f, {0, 1}, {0}, {0}},
    {"star_straight",
     4,
     {{0, 1, 3.0f, false}, {0, 2, 5.0f, false}, {0, 3, 5.0f, false}},
     10.0f,
     {3, 0, 2},
     {2, 1},
     {}},
    {"star_parabolic_on_the_path",
     4,
     {{0, 1, 3.0f, false}, {0, 2, 5.0f, true}, {0, 3, 5.0f, true}},
     10.0f,
     {3, 0, 2},
     {2, 1},
     {0, 1}},
    {"star_parabolic_off_the_path",
     4,
     {{0, 1, 3.0f, true}, {0, 2, 5.0f, false}, {0, 3, 5.0f, false}},
     10.0f,
     {3, 0, 2},
     {2, 1},
     {}},
    // Both sweeps tie; the lowest-numbered vertex wins each time.
    {"star_all_leaves_tied",
     4,
     {{0, 1, 5.0f, false}, {0, 2, 5.0f, false}, {0, 3, 5.0f, false}},
     10.0f,
     {2, 0, 1},
     {1, 0},
     {}},
    // Every distance is 0: the second source is vertex 0 again and the far
    // end is vertex 0 itself, its own predecessor.
    {"all_lengths_zero",
     3,
     {{0, 1, 0.0f, false}, {1, 2, 0.0f, true}},
     0.0f,
     {0},
     {},
     {}},
    // The first of two equally long parallel edges is relaxed; the second
    // only equals the distance and is not.
    {"parallel_equal_straight_first",
     2,
     {{0, 1, 4.0f, false}, {0, 1, 4.0f, true}},
     4.0f,
     {0, 1},
     {0},
     {}},
    {"parallel_equal_parabolic_first",
     2,
     {{0, 1, 4.0f, true}, {0, 1, 4.0f, false}},
     4.0f,
     {0, 1},
     {0},
     {0}},
    {"parallel_shorter_second_wins",
     2,
     {{0, 1, 6.0f, false}, {0, 1, 4.0f, true}},
     4.0f,
     {0, 1},
     {1},
     {0}},
    // A cycle: the sweeps measure shortest routes, so the far vertex 2 of
    // the triangle 0-1 (1), 1-2 (1), 0-2 (3) is reached at 2 via vertex 1.
    {"triangle_cycle",
     3,
     {{0, 1, 1.0f, false}, {1, 2, 1.0f, true}, {0, 2, 3.0f, false}},
     2.0f,
     {0, 1, 2},
     {0, 1},
     {1}},
};

class LongestPath : public ::testing::TestWithParam<GraphCase> {};

TEST_P(LongestPath, LengthOfTheTwoSweeps) {
  const GraphCase& c = GetParam();
  const SkeletonGraph G = make_graph(c.vertices, c.edges);
  EXPECT_EQ(inside_length::longest_skeleton_length(G), c.expected);
}

TEST_P(LongestPath, PathPointsAndArcRecords) {
  const GraphCase& c = GetParam();
  SkeletonGraph G = make_graph(c.vertices, c.edges);
  PathOutputs out;
  EXPECT_EQ(out.run(G), c.expected);
  ASSERT_TRUE(out.all_allocated());
  ASSERT_EQ(out.pathCount, static_cast<int>(c.path.size()));
  for (std::size_t k = 0; k < c.path.size(); ++k) {
    EXPECT_EQ(out.pathX[k], vertex_point(c.path[k]).x()) << "point " << k;
    EXPECT_EQ(out.pathY[k], vertex_point(c.path[k]).y()) << "point " << k;
  }
  ASSERT_EQ(out.arcCount, static_cast<int>(c.arc_starts.size()));
  for (std::size_t l = 0; l < c.arc_starts.size(); ++l) {
    const int k = c.arc_starts[l];
    EXPECT_EQ(out.arcStart[l], k);
    const int i = c.path_edges[k];
    ASSERT_TRUE(c.edges[i].parabolic) << "arc " << l << " names a straight edge";
    // Copied as the segment holds them: neither normalised nor re-signed.
    EXPECT_EQ(out.arcA[l], edge_directrix(i).a());
    EXPECT_EQ(out.arcB[l], edge_directrix(i).b());
    EXPECT_EQ(out.arcC[l], edge_directrix(i).c());
    EXPECT_EQ(out.arcFocusX[l], edge_focus(i).x());
    EXPECT_EQ(out.arcFocusY[l], edge_focus(i).y());
  }
}

TEST_P(LongestPath, RecordingSweepLeavesEachPathEdgeInItsTarget) {
  const GraphCase& c = GetParam();
  SkeletonGraph G = make_graph(c.vertices, c.edges);
  PathOutputs out;
  out.run(G);
  for (std::size_t k = 0; k + 1 < c.path.size(); ++k) {
    const int w = c.path[k];
    const int i = c.path_edges[k];
    EXPECT_EQ(G[w].length, c.edges[i].length) << "vertex " << w;
    EXPECT_TRUE(holds_edge(G[w].object, i, c.edges[i])) << "vertex " << w;
  }
  // The second sweep's source is never relaxed.
  EXPECT_TRUE(is_unwritten(G[c.path.back()]));
}

INSTANTIATE_TEST_SUITE_P(Graphs, LongestPath, ::testing::ValuesIn(kGraphCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LongestPathRecords, OffPathVerticesHoldTheirOwnEdge) {
  // Star: leaf 1 is reached from the second source 2 through the centre.
  const std::vector<EdgeSpec> edges = {{0, 1, 3.0f, true}, {0, 2, 5.0f, false}, {0, 3, 5.0f, false}};
  SkeletonGraph G = make_graph(4, edges);
  PathOutputs out;
  out.run(G);
  EXPECT_EQ(G[1].length, 3.0f);
  EXPECT_TRUE(holds_edge(G[1].object, 0, edges[0]));
}

TEST(LongestPathFailures, NegativeLengthThrowsBeforeAnyRecordOrOutput) {
  // The first sweep meets the negative edge, so the recorder never runs.
  const std::vector<EdgeSpec> edges = {{0, 1, 3.0f, false}, {0, 2, 5.0f, true}, {2, 3, -1.0f, false}};
  const SkeletonGraph G0 = make_graph(4, edges);
  EXPECT_THROW(inside_length::longest_skeleton_length(G0), boost::negative_edge);

  SkeletonGraph G = make_graph(4, edges);
  PathOutputs out;
  EXPECT_THROW(out.run(G), boost::negative_edge);
  EXPECT_TRUE(out.nothing_written());
  for (int v = 0; v < 4; ++v) EXPECT_TRUE(is_unwritten(G[v])) << "vertex " << v;
}

TEST(LongestPathFailures, UnreachedVertexGivesTheUnreachedDistanceAndNoOutput) {
  // Vertex 2 lies behind a NaN edge: the first sweep leaves it at the
  // largest float, it becomes the second source, and vertex 0 cannot be
  // reached from it.
  const std::vector<EdgeSpec> edges = {
      {0, 1, 2.0f, false}, {1, 2, std::numeric_limits<float>::quiet_NaN(), true}};
  const SkeletonGraph G0 = make_graph(3, edges);
  EXPECT_EQ(inside_length::longest_skeleton_length(G0), kUnreached);

  SkeletonGraph G = make_graph(3, edges);
  PathOutputs out;
  EXPECT_EQ(out.run(G), kUnreached);
  EXPECT_TRUE(out.nothing_written());
  EXPECT_FALSE(inside_length::is_inside_length(kUnreached));
}

TEST(LongestPathFailures, EmptyGraphThrowsSkeletonErrorAndWritesNothing) {
  SkeletonGraph G;
  EXPECT_THROW(inside_length::longest_skeleton_length(G), inside_length::SkeletonError);
  PathOutputs out;
  EXPECT_THROW(out.run(G), inside_length::SkeletonError);
  EXPECT_TRUE(out.nothing_written());
}

struct FarthestCase {
  const char* name;
  std::vector<float> distances;
  std::size_t expected_vertex;
  float expected_best;
};

void PrintTo(const FarthestCase& c, std::ostream* os) { *os << c.name; }

const FarthestCase kFarthestCases[] = {
    {"single", {0.0f}, 0, 0.0f},
    {"tie_keeps_the_lowest", {0.0f, 5.0f, 5.0f, 3.0f}, 1, 5.0f},
    {"all_zero", {0.0f, 0.0f, 0.0f}, 0, 0.0f},
    {"unreached_wins", {0.0f, 2.0f, kUnreached, kUnreached}, 2, kUnreached},
};

class FarthestVertex : public ::testing::TestWithParam<FarthestCase> {};

TEST_P(FarthestVertex, LowestNumberedOfLargestDistance) {
  const FarthestCase& c = GetParam();
  float best = -123.0f;
  EXPECT_EQ(inside_length::farthest_vertex(c.distances, &best), c.expected_vertex);
  EXPECT_EQ(best, c.expected_best);
}

INSTANTIATE_TEST_SUITE_P(Distances, FarthestVertex, ::testing::ValuesIn(kFarthestCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
