#include "skeleton_graph.h"

#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <cmath>
#include <iterator>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contour_geometry.h"
#include "diagram_fixture.h"
#include "parabola_arc_length.h"

namespace {

using inside_length::EdgeInfo;
using inside_length::Line_2;
using inside_length::Parabola_segment_2;
using inside_length::Point_2;
using inside_length::Segment_2;

// The two end points the diagram stored in an arc; CGAL keeps them protected
// and offers no accessor.
struct ParabolaEnds : Parabola_segment_2 {
  static const inside_length::Point_2& first(const Parabola_segment_2& ps) { return ps.*(&ParabolaEnds::p1); }
  static const inside_length::Point_2& second(const Parabola_segment_2& ps) { return ps.*(&ParabolaEnds::p2); }
};
using inside_length::SkeletonError;
using inside_length::SkeletonGraph;
using inside_length::Vertex_handle;
using inside_length::VertexInfo;
using Vertex = SkeletonGraph::vertex_descriptor;

// A contour through insertion and graph construction, as the entry functions
// run them.
struct BuiltGraph {
  InsertedContour d;
  SkeletonGraph G;
  explicit BuiltGraph(const Contour& contour) : d(contour) {
    inside_length::build_skeleton_graph(d.svd, G);
  }
};

Xy xy(const Point_2& p) { return {p.x(), p.y()}; }

double distance(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<Vertex> vertices_near(const SkeletonGraph& G, Xy p, double tolerance) {
  std::vector<Vertex> near;
  for (Vertex v = 0; v < boost::num_vertices(G); ++v)
    if (distance(xy(G[v].point), p) <= tolerance) near.push_back(v);
  return near;
}

// Whether every vertex but `avoided` is reached from `from` without passing
// through `avoided`.
bool reaches_all(const SkeletonGraph& G, Vertex from, Vertex avoided) {
  std::vector<bool> seen(boost::num_vertices(G), false);
  std::queue<Vertex> todo;
  seen[from] = true;
  todo.push(from);
  std::size_t reached = 1;
  while (!todo.empty()) {
    const Vertex v = todo.front();
    todo.pop();
    for (Vertex w : boost::make_iterator_range(boost::adjacent_vertices(v, G))) {
      if (w == avoided || seen[w]) continue;
      seen[w] = true;
      ++reached;
      todo.push(w);
    }
  }
  return reached + (avoided < seen.size() ? 1 : 0) == seen.size();
}

bool is_connected(const SkeletonGraph& G) {
  return boost::num_vertices(G) == 0 ||
         reaches_all(G, 0, boost::graph_traits<SkeletonGraph>::null_vertex());
}

// Vertex pairs joined by at least one edge, self-loops left out.
std::set<std::pair<Vertex, Vertex>> distinct_pairs(const SkeletonGraph& G) {
  std::set<std::pair<Vertex, Vertex>> pairs;
  for (const auto e : boost::make_iterator_range(boost::edges(G))) {
    const Vertex a = boost::source(e, G), b = boost::target(e, G);
    if (a != b) pairs.emplace(std::min(a, b), std::max(a, b));
  }
  return pairs;
}

// Arc length by Simpson's rule over the parabola written as a height above
// its directrix: at distance s along the directrix from the focus's foot the
// curve stands (s^2 + d^2) / (2d) high, so its slope is s / d.
double simpson_arc_length(const Parabola_segment_2& ps) {
  const Line_2 line = ps.line();
  const double norm = std::hypot(double(line.a()), double(line.b()));
  const Xy normal = {line.a() / norm, line.b() / norm};
  const Xy focus = xy(ps.center());
  const double lift = normal.x * focus.x + normal.y * focus.y + line.c() / norm;
  const double d = std::fabs(lift);
  const Xy foot = {focus.x - lift * normal.x, focus.y - lift * normal.y};
  const auto along = [&](const Point_2& p) {
    return -(p.x() - foot.x) * normal.y + (p.y() - foot.y) * normal.x;
  };
  const double s1 = along(ParabolaEnds::first(ps)), s2 = along(ParabolaEnds::second(ps));
  const auto speed = [&](double s) { return std::sqrt(1 + (s / d) * (s / d)); };
  const int steps = 2000;
  const double h = (s2 - s1) / steps;
  double sum = speed(s1) + speed(s2);
  for (int k = 1; k < steps; ++k) sum += (k % 2 ? 4 : 2) * speed(s1 + k * h);
  return std::fabs(sum * h / 3);
}

// The two ends of an edge's geometry, and its length worked out here.
struct Geometry {
  bool bounded = false;
  bool parabolic = false;
  Xy first{}, second{};
  double length = NAN;
};

Geometry geometry_of(const CGAL::Object& o) {
  Geometry g;
  Segment_2 s;
  Parabola_segment_2 ps;
  if (CGAL::assign(s, o)) {
    g.bounded = true;
    g.first = xy(s.source());
    g.second = xy(s.target());
    g.length = distance(g.first, g.second);
  } else if (CGAL::assign(ps, o)) {
    g.bounded = g.parabolic = true;
    g.first = xy(ParabolaEnds::first(ps));
    g.second = xy(ParabolaEnds::second(ps));
    g.length = simpson_arc_length(ps);
  }
  return g;
}

// ---------------------------------------------------------------------------
// The records

TEST(SkeletonRecords, NewRecordsHoldNoGeometryAndZeros) {
  SkeletonGraph G;
  EXPECT_EQ(boost::add_vertex(G), 0u);
  EXPECT_EQ(boost::add_vertex(G), 1u);
  const VertexInfo& vertex = G[1];
  Segment_2 s;
  Parabola_segment_2 ps;
  EXPECT_FALSE(CGAL::assign(s, vertex.object));
  EXPECT_FALSE(CGAL::assign(ps, vertex.object));
  EXPECT_EQ(vertex.point, Point_2(0, 0));
  EXPECT_EQ(vertex.length, 0.0f);

  const auto e = boost::add_edge(0, 1, G).first;
  EXPECT_FALSE(CGAL::assign(s, G[e].object));
  EXPECT_EQ(G[e].length, 0.0f);
}

// The construction relies on this: two Voronoi edges between the same two
// skeleton vertices both go in, each with its own length and geometry.
TEST(SkeletonRecords, ParallelEdgesStayDistinctWithTheirOwnRecords) {
  SkeletonGraph G(2);
  const auto first = boost::add_edge(0, 1, G);
  const auto second = boost::add_edge(0, 1, G);
  EXPECT_TRUE(first.second);
  EXPECT_TRUE(second.second);
  G[first.first].length = 1;
  G[second.first].length = 2;
  EXPECT_EQ(boost::num_edges(G), 2u);
  for (Vertex v : {0, 1}) {
    std::multiset<float> lengths;
    for (const auto e : boost::make_iterator_range(boost::out_edges(v, G)))
      lengths.insert(G[e].length);
    EXPECT_EQ(lengths, (std::multiset<float>{1, 2})) << "out-edges of " << v;
  }
}

TEST(SkeletonRecords, BothEndsListTheOneEdgeRecord) {
  SkeletonGraph G(2);
  boost::add_edge(0, 1, G);
  const auto at_one = *boost::out_edges(1, G).first;
  G[at_one].length = 7;
  G[at_one].object = CGAL::make_object(Segment_2(Point_2(0, 0), Point_2(1, 1)));
  const auto at_zero = *boost::out_edges(0, G).first;
  EXPECT_EQ(G[at_zero].length, 7.0f);
  EXPECT_EQ(CGAL::object_cast<Segment_2>(&G[at_zero].object),
            CGAL::object_cast<Segment_2>(&G[at_one].object));
}

TEST(SkeletonRecords, CopiesShareOneGeometryThatOutlivesTheOriginal) {
  const Segment_2 segment(Point_2(0, 0), Point_2(3, 4));
  auto original = std::make_unique<EdgeInfo>();
  original->object = CGAL::make_object(segment);
  const EdgeInfo copy(*original);
  VertexInfo recorded;  // filled from the edge record, as the recording sweep does
  recorded.object = original->object;
  const Segment_2* held = CGAL::object_cast<Segment_2>(&original->object);
  EXPECT_EQ(CGAL::object_cast<Segment_2>(&copy.object), held);
  EXPECT_EQ(CGAL::object_cast<Segment_2>(&recorded.object), held);

  original.reset();
  Segment_2 s;
  ASSERT_TRUE(CGAL::assign(s, copy.object));
  EXPECT_EQ(s, segment);
  ASSERT_TRUE(CGAL::assign(s, recorded.object));
  EXPECT_EQ(s, segment);
}

TEST(SkeletonRecords, EdgeRecordStaysInPlaceAsEdgesAreAdded) {
  SkeletonGraph G(3);
  const auto e = boost::add_edge(0, 1, G).first;
  const EdgeInfo* where = &G[e];
  for (int k = 0; k < 200; ++k) boost::add_edge(k % 3, (k + 1) % 3, G);
  EXPECT_EQ(&G[e], where);
}

// ---------------------------------------------------------------------------
// Construction on particular contours

TEST(SkeletonGraphOf, TriangleIsThreeCornersJoinedToTheIncentre) {
  const BuiltGraph b(kTriangle);
  const double tolerance = 1e-5 * extent(kTriangle);  // float rounding of the constructions
  ASSERT_EQ(boost::num_vertices(b.G), 4u);
  ASSERT_EQ(boost::num_edges(b.G), 3u);

  // Incentre: the corners weighted by the lengths of the sides facing them.
  const Xy A = corner(kTriangle, 0), B = corner(kTriangle, 1), C = corner(kTriangle, 2);
  const double a = distance(B, C), bb = distance(C, A), c = distance(A, B);
  const Xy incentre = {(a * A.x + bb * B.x + c * C.x) / (a + bb + c),
                       (a * A.y + bb * B.y + c * C.y) / (a + bb + c)};
  const std::vector<Vertex> centre = vertices_near(b.G, incentre, tolerance);
  ASSERT_EQ(centre.size(), 1u);

  std::set<Vertex> corners_met;
  for (const auto e : boost::make_iterator_range(boost::edges(b.G))) {
    const Vertex u = boost::source(e, b.G), w = boost::target(e, b.G);
    ASSERT_TRUE(u == centre[0] || w == centre[0]);
    const Vertex other = u == centre[0] ? w : u;
    corners_met.insert(other);
    Segment_2 s;
    EXPECT_TRUE(CGAL::assign(s, b.G[e].object));
    const Xy at = xy(b.G[other].point);
    const bool at_corner =
        distance(at, A) < tolerance || distance(at, B) < tolerance || distance(at, C) < tolerance;
    EXPECT_TRUE(at_corner) << at.x << ", " << at.y;
    EXPECT_NEAR(b.G[e].length, distance(at, incentre), tolerance);
  }
  EXPECT_EQ(corners_met.size(), 3u);
}

TEST(SkeletonGraphOf, LShapeClosesACycleThroughItsReflexCorner) {
  const BuiltGraph b(kLShape);
  const double tolerance = 1e-5 * extent(kLShape);
  const std::vector<Vertex> reflex = vertices_near(b.G, {1, 1}, tolerance);
  ASSERT_EQ(reflex.size(), 1u);
  const Vertex v = reflex[0];

  // Its two walls: straight, half a unit long, down to (1,0.5) and across to
  // (0.5,1), where the corner is as far as the side opposite.
  std::set<Vertex> neighbours;
  for (const auto e : boost::make_iterator_range(boost::out_edges(v, b.G))) {
    const Vertex w = boost::target(e, b.G);
    ASSERT_NE(w, v);
    neighbours.insert(w);
    Segment_2 s;
    EXPECT_TRUE(CGAL::assign(s, b.G[e].object));
    EXPECT_NEAR(b.G[e].length, 0.5, tolerance);
  }
  ASSERT_EQ(neighbours.size(), 2u);
  const Vertex one = *neighbours.begin(), other = *std::next(neighbours.begin());
  const Xy p = xy(b.G[one].point), q = xy(b.G[other].point);
  const bool as_expected =
      (distance(p, {1, 0.5}) < tolerance && distance(q, {0.5, 1}) < tolerance) ||
      (distance(q, {1, 0.5}) < tolerance && distance(p, {0.5, 1}) < tolerance);
  EXPECT_TRUE(as_expected);

  // Without the corner the rest stays connected, so the corner lies on a cycle.
  EXPECT_TRUE(reaches_all(b.G, one, v));
}

TEST(SkeletonGraphOf, SquareCentreIsOneVertexWithALoop) {
  const BuiltGraph b(kSquare);
  const double tolerance = 1e-5 * extent(kSquare);
  const std::vector<Vertex> centre = vertices_near(b.G, {1, 1}, tolerance);
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_EQ(boost::num_vertices(b.G), 5u);

  int loops = 0;
  std::set<Vertex> corners;
  for (const auto e : boost::make_iterator_range(boost::edges(b.G))) {
    const Vertex u = boost::source(e, b.G), w = boost::target(e, b.G);
    ASSERT_TRUE(u == centre[0] || w == centre[0]);
    const Geometry g = geometry_of(b.G[e].object);
    ASSERT_TRUE(g.bounded);
    EXPECT_NEAR(b.G[e].length, g.length, tolerance);
    if (u == w) {
      ++loops;
    } else {
      corners.insert(u == centre[0] ? w : u);
      EXPECT_NEAR(b.G[e].length, std::sqrt(2.0), tolerance);
    }
  }
  EXPECT_GE(loops, 1);
  EXPECT_EQ(corners.size(), 4u);
}

// A diagram whose sites do not span the plane.
struct FlatCase {
  const char* name;
  void (*fill)(inside_length::SegmentVoronoiDiagram&);
};

void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }

class FlatDiagram : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatDiagram, LeavesTheGraphEmpty) {
  inside_length::SegmentVoronoiDiagram svd;
  GetParam().fill(svd);
  ASSERT_LT(svd.dimension(), 2);
  SkeletonGraph G;
  inside_length::build_skeleton_graph(svd, G);
  EXPECT_EQ(boost::num_vertices(G), 0u);
  EXPECT_EQ(boost::num_edges(G), 0u);
}

const FlatCase kFlatCases[] = {
    {"three_equal_points_as_a_contour",
     [](inside_length::SegmentVoronoiDiagram& svd) {
       inside_length::Polygon pgn;
       for (int k = 0; k < 3; ++k) pgn.push_back(Point_2(1, 1));
       inside_length::insert_polygon(svd, pgn);
     }},
    // Through the insertion two points come with their side, which spans the
    // plane; only points alone stay on a line.
    {"two_points_alone",
     [](inside_length::SegmentVoronoiDiagram& svd) {
       svd.insert(Point_2(0, 0));
       svd.insert(Point_2(3, 1));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FlatDiagram, ::testing::ValuesIn(kFlatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonGraphOf, LoneSideEnclosesNothing) {
  // Its walls have the outside on both hands: the inside flood gets out.
  const InsertedContour d({{0, 0}, {3, 1}});
  ASSERT_EQ(d.svd.dimension(), 2);
  SkeletonGraph G;
  EXPECT_THROW(inside_length::build_skeleton_graph(d.svd, G), SkeletonError);
}

// ---------------------------------------------------------------------------
// Contours the diagram leaves open

class OpenContour : public ::testing::TestWithParam<NamedContour> {};

TEST_P(OpenContour, FailsWithoutAddingAnEdgeThatHasNoLength) {
  const InsertedContour d(GetParam().points);
  ASSERT_EQ(d.result, Vertex_handle());  // a side was rejected
  SkeletonGraph G;
  EXPECT_THROW(inside_length::build_skeleton_graph(d.svd, G), SkeletonError);
  for (const auto e : boost::make_iterator_range(boost::edges(G))) {
    EXPECT_TRUE(geometry_of(G[e].object).bounded);
    EXPECT_TRUE(std::isfinite(G[e].length));
  }
}

const NamedContour kOpenContours[] = {
    {"crossing_square", kCrossing},
    {"bow_tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
    {"square_with_a_crossing_tail", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, -1}}},
    {"pentagram",
     {{0, 1}, {-0.588f, -0.809f}, {0.951f, 0.309f}, {-0.951f, 0.309f}, {0.588f, -0.809f}}},
};

INSTANTIATE_TEST_SUITE_P(Contours, OpenContour, ::testing::ValuesIn(kOpenContours),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What holds of the graph of every closed contour

// Sixteen corners alternating between an outer and an uneven inner radius:
// eight reflex corners.
Contour irregular_star() {
  Contour c;
  for (int k = 0; k < 16; ++k) {
    const double angle = 2 * M_PI * k / 16 + 0.05 * (k % 3);
    const double radius = k % 2 ? 2.0 + 0.3 * (k % 5) : 5.0 + 0.4 * (k % 7);
    c.push_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
  }
  return c;
}

const NamedContour kClosedContours[] = {
    {"triangle", kTriangle},
    {"square", kSquare},
    {"rectangle", {{-1, -0.5f}, {3, -0.5f}, {3, 1.5f}, {-1, 1.5f}}},
    {"regular_hexagon", regular_polygon(6, 3)},
    {"irregular_convex_pentagon", {{0, 0}, {5, 0.5f}, {6, 3}, {2.5f, 5}, {-1, 2.5f}}},
    {"clockwise_irregular_convex_pentagon", {{0, 0}, {-1, 2}, {1, 4}, {4, 3}, {3, 0.5f}}},
    {"l_shape", kLShape},
    {"neck", kNeck},
    {"irregular_star", irregular_star()},
    {"comb",
     {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {4.5f, 1}, {4.5f, 3.5f}, {3, 3.5f}, {3, 1},
      {1.2f, 1}, {1.2f, 2.5f}, {0, 2.5f}}},
};

class GraphInvariants : public ::testing::TestWithParam<NamedContour> {
protected:
  void SetUp() override {
    built_ = std::make_unique<BuiltGraph>(GetParam().points);
    ASSERT_NE(built_->d.result, Vertex_handle());
    ASSERT_GT(boost::num_vertices(G()), 0u);
  }
  const SkeletonGraph& G() const { return built_->G; }
  const Contour& contour() const { return GetParam().points; }
  // Voronoi vertices and edge ends come from float constructions over
  // several sites; they lose a few of float's seven digits of the extent.
  double tolerance() const { return 1e-5 * extent(contour()); }

private:
  std::unique_ptr<BuiltGraph> built_;
};

INSTANTIATE_TEST_SUITE_P(Contours, GraphInvariants, ::testing::ValuesIn(kClosedContours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GraphInvariants, IsConnected) { EXPECT_TRUE(is_connected(G())); }

TEST_P(GraphInvariants, EdgeLengthIsTheLengthOfItsGeometry) {
  for (const auto e : boost::make_iterator_range(boost::edges(G()))) {
    const float length = G()[e].length;
    const Geometry g = geometry_of(G()[e].object);
    ASSERT_TRUE(g.bounded);
    EXPECT_TRUE(std::isfinite(length));
    EXPECT_GE(length, 0.0f);
    // Simpson's rule with 2000 steps is exact far beyond this. The closed
    // form in float is good to a few parts in 10^7, but an arc that stays on
    // one side of the axis is the difference of two end lengths of the
    // contour's size, so its error is relative to the extent.
    const double slack = g.parabolic ? 1e-5 * g.length + 1e-6 * extent(contour())
                                     : 1e-6 * extent(contour());
    EXPECT_NEAR(length, g.length, slack) << (g.parabolic ? "parabolic" : "straight");
  }
}

TEST_P(GraphInvariants, EdgeGeometryJoinsItsTwoVertices) {
  for (const auto e : boost::make_iterator_range(boost::edges(G()))) {
    const Geometry g = geometry_of(G()[e].object);
    const Xy u = xy(G()[boost::source(e, G())].point), w = xy(G()[boost::target(e, G())].point);
    const double straight = std::max(distance(g.first, u), distance(g.second, w));
    const double crossed = std::max(distance(g.first, w), distance(g.second, u));
    EXPECT_LE(std::min(straight, crossed), tolerance());
  }
}

TEST_P(GraphInvariants, VerticesLieInsideOrOnTheContourAtDistinctPoints) {
  std::set<std::pair<float, float>> points;
  for (Vertex v = 0; v < boost::num_vertices(G()); ++v) {
    const Point_2& p = G()[v].point;
    EXPECT_TRUE(inside_or_on(contour(), xy(p), tolerance())) << p.x() << ", " << p.y();
    EXPECT_TRUE(points.emplace(p.x(), p.y()).second) << "repeated " << p.x() << ", " << p.y();
  }
}

TEST_P(GraphInvariants, VerticesAreNumberedInTheOrderTheEdgesMeetThem) {
  // Walking the edges in the order they were added, each end is either a
  // vertex already met or the next number, the first end before the second.
  Vertex next = 0;
  for (const auto e : boost::make_iterator_range(boost::edges(G()))) {
    for (const Vertex v : {boost::source(e, G()), boost::target(e, G())}) {
      ASSERT_LE(v, next);
      if (v == next) ++next;
    }
  }
  EXPECT_EQ(next, boost::num_vertices(G()));
}

TEST_P(GraphInvariants, EachReflexCornerClosesOneCycle) {
  // Loops and repeated edges set aside, a contour without reflex corners
  // gives a tree, and each reflex corner adds one independent cycle.
  const long pairs = long(distinct_pairs(G()).size());
  const long vertices = long(boost::num_vertices(G()));
  EXPECT_EQ(pairs - vertices + 1, reflex_corners(contour()));
}

// ---------------------------------------------------------------------------
// The same contour, the same graph

struct GraphRecord {
  std::vector<std::pair<float, float>> points;
  std::vector<std::pair<Vertex, Vertex>> ends;
  std::vector<float> lengths;
};

GraphRecord record_of(const SkeletonGraph& G) {
  GraphRecord r;
  for (Vertex v = 0; v < boost::num_vertices(G); ++v)
    r.points.emplace_back(G[v].point.x(), G[v].point.y());
  for (const auto e : boost::make_iterator_range(boost::edges(G))) {
    r.ends.emplace_back(boost::source(e, G), boost::target(e, G));
    r.lengths.push_back(G[e].length);
  }
  return r;
}

GraphRecord record_of(const Contour& contour) { return record_of(BuiltGraph(contour).G); }

TEST(SkeletonGraphOf, SameContourGivesTheSameGraphWhateverTheHeap) {
  const Contour contour = irregular_star();
  const GraphRecord first = record_of(contour);
  ASSERT_GT(first.ends.size(), 0u);

  // Leave the heap in another state: free holes that fit the diagram's face
  // blocks (CGAL's containers grow them by 16 records at a time), the holes
  // for the later, larger blocks at the lower addresses, each fenced off by a
  // kept allocation so that they do not merge (the fence is too large for
  // malloc's per-thread cache, so it is carved right after its hole). Face
  // records placed in them then lie in memory in the opposite order to the
  // one they were made in.
  std::vector<std::unique_ptr<std::vector<char>>> fences, holes;
  for (int block = 8; block >= 1; --block) {
    const std::size_t records = 14 + 16 * (block - 1) + 2;
    for (int copy = 0; copy < 8; ++copy) {
      holes.push_back(std::make_unique<std::vector<char>>(
          records * sizeof(inside_length::SegmentVoronoiDiagram::Face)));
      fences.push_back(std::make_unique<std::vector<char>>(1100));
    }
  }
  holes.clear();
  const GraphRecord second = record_of(contour);
  EXPECT_EQ(second.points, first.points);
  EXPECT_EQ(second.ends, first.ends);
  EXPECT_EQ(second.lengths, first.lengths);
}

// The sites of a counter-clockwise contour inserted side by side in contour
// order, each side after its two end points, ranked and tagged as the
// contour insertion does it: the same sites as insert_polygon's, in another
// order, so that CGAL lays out and rotates the faces otherwise.
GraphRecord record_of_contour_order_insertion(const Contour& ccw) {
  inside_length::SegmentVoronoiDiagram svd;
  const int n = static_cast<int>(ccw.size());
  const auto point = [&](int i) { return Point_2(ccw[i % n].first, ccw[i % n].second); };
  for (int i = 0; i < n; ++i) {
    const Vertex_handle v0 = svd.insert(point(i)), v1 = svd.insert(point(i + 1));
    if (v0->rank() < 0) v0->set_rank(2 * i);
    if (v1->rank() < 0) v1->set_rank(2 * ((i + 1) % n));
    const Vertex_handle side = svd.insert(v0, v1);
    if (side == Vertex_handle()) return GraphRecord();  // a side was rejected
    side->set_rank(2 * i + 1);
    v0->set_tag(static_cast<int>(CGAL::orientation(point(i + n - 1), point(i), point(i + 1))));
  }
  SkeletonGraph G;
  inside_length::build_skeleton_graph(svd, G);
  return record_of(G);
}

TEST(SkeletonGraphOf, SameContourGivesTheSameGraphWhateverTheInsertionOrder) {
  const Contour contour = irregular_star();
  const GraphRecord spatial = record_of(contour);
  const GraphRecord in_order = record_of_contour_order_insertion(contour);
  ASSERT_GT(spatial.ends.size(), 0u);
  ASSERT_GT(in_order.ends.size(), 0u);
  // The same vertices met in the same order, joined the same way; the
  // coordinates and lengths are constructed from the face's sites in the
  // face's own rotation, so they may differ in the last bits.
  EXPECT_EQ(in_order.ends, spatial.ends);
  ASSERT_EQ(in_order.points.size(), spatial.points.size());
  for (std::size_t v = 0; v < spatial.points.size(); ++v) {
    EXPECT_NEAR(in_order.points[v].first, spatial.points[v].first, 1e-5) << "vertex " << v;
    EXPECT_NEAR(in_order.points[v].second, spatial.points[v].second, 1e-5) << "vertex " << v;
  }
  ASSERT_EQ(in_order.lengths.size(), spatial.lengths.size());
  for (std::size_t e = 0; e < spatial.lengths.size(); ++e)
    EXPECT_NEAR(in_order.lengths[e], spatial.lengths[e], 1e-5) << "edge " << e;
}

}  // namespace
