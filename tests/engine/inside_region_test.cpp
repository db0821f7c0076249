#include "inside_region.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "contour_geometry.h"
#include "diagram_fixture.h"

namespace {

using inside_length::Face_handle;
using inside_length::find_inside_face;
using inside_length::is_boundary_edge;
using inside_length::is_skeleton_edge;
using inside_length::number_faces;
using inside_length::Point_2;
using inside_length::Segment_2;
using inside_length::SegmentVoronoiDiagram;
using inside_length::Vertex_handle;

// What the two sites on either end of a diagram edge are, read from the
// sites' coordinates rather than from the stored-point handles.
enum class Ends {
  kPointThenOwnSide,  // point site at cw(i), a side ending there at ccw(i)
  kOwnSideThenPoint,  // the same with the two vertices the other way round
  kForeignPoint,      // a side and a point it does not end at
  kTwoPoints,
  kSidesSharingCorner,
  kSidesApart,
  kInfinite,
};

const char* name_of(Ends ends) {
  switch (ends) {
    case Ends::kPointThenOwnSide: return "point then own side";
    case Ends::kOwnSideThenPoint: return "own side then point";
    case Ends::kForeignPoint: return "foreign point";
    case Ends::kTwoPoints: return "two points";
    case Ends::kSidesSharingCorner: return "sides sharing a corner";
    case Ends::kSidesApart: return "sides apart";
    case Ends::kInfinite: return "infinite vertex";
  }
  return "?";
}

bool ends_at(const Segment_2& side, const Point_2& p) {
  return side.source() == p || side.target() == p;
}

Ends classify(const SegmentVoronoiDiagram& svd, Face_handle fh, int i) {
  const Vertex_handle a = fh->vertex(SegmentVoronoiDiagram::cw(i));
  const Vertex_handle b = fh->vertex(SegmentVoronoiDiagram::ccw(i));
  if (svd.is_infinite(a) || svd.is_infinite(b)) return Ends::kInfinite;
  const auto sa = a->site();
  const auto sb = b->site();
  if (sa.is_point() && sb.is_point()) return Ends::kTwoPoints;
  if (sa.is_segment() && sb.is_segment()) {
    const Segment_2 s = sa.segment(), t = sb.segment();
    return ends_at(t, s.source()) || ends_at(t, s.target()) ? Ends::kSidesSharingCorner
                                                            : Ends::kSidesApart;
  }
  const bool point_first = sa.is_point();
  const Point_2 p = point_first ? sa.point() : sb.point();
  const Segment_2 side = point_first ? sb.segment() : sa.segment();
  if (!ends_at(side, p)) return Ends::kForeignPoint;
  return point_first ? Ends::kPointThenOwnSide : Ends::kOwnSideThenPoint;
}

bool is_wall(Ends ends) {
  return ends == Ends::kPointThenOwnSide || ends == Ends::kOwnSideThenPoint;
}

// The corner of a wall: whichever of its two ends holds the point site.
Point_2 wall_corner(Face_handle fh, int i) {
  const Vertex_handle a = fh->vertex(SegmentVoronoiDiagram::cw(i));
  return a->is_point() ? a->site().point()
                       : fh->vertex(SegmentVoronoiDiagram::ccw(i))->site().point();
}

Xy xy(const Point_2& p) { return {p.x(), p.y()}; }

// Every diagram edge once from each of its two faces, infinite faces included.
void for_each_face_edge(const SegmentVoronoiDiagram& svd,
                        const std::function<void(Face_handle, int)>& visit) {
  for (auto fh = svd.all_faces_begin(); fh != svd.all_faces_end(); ++fh)
    for (int i = 0; i < 3; ++i) visit(fh, i);
}

std::map<Ends, int> count_ends(const SegmentVoronoiDiagram& svd) {
  std::map<Ends, int> seen;
  for_each_face_edge(svd, [&](Face_handle fh, int i) { ++seen[classify(svd, fh, i)]; });
  return seen;
}

// (1,1) is one stored point that four sides end at.
const Contour kTouchingTriangles = {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}};
// Five reflex corners.
const Contour kStar = {{0, -3}, {1, -1}, {3, 0}, {1, 1}, {0, 3}, {-1, 1.5f}, {-3, 0.5f},
                       {-1.5f, 0}, {-2.5f, -2.5f}, {-0.5f, -1}};
const Contour kClockwisePentagon = {{0, 0}, {-1, 2}, {1, 4}, {4, 3}, {3, 0.5f}};

const NamedContour kClosedContours[] = {
    {"triangle", kTriangle},
    {"l_shape", kLShape},
    {"neck", kNeck},
    {"touching_triangles", kTouchingTriangles},
    {"star", kStar},
    {"clockwise_pentagon", kClockwisePentagon},
};

class ClosedContour : public ::testing::TestWithParam<NamedContour> {};

INSTANTIATE_TEST_SUITE_P(Contours, ClosedContour, ::testing::ValuesIn(kClosedContours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ClosedContour, WallTestAgreesWithTheSitesOnBothEnds) {
  const InsertedContour d(GetParam().points);
  ASSERT_NE(d.result, Vertex_handle());
  for_each_face_edge(d.svd, [&](Face_handle fh, int i) {
    const Ends ends = classify(d.svd, fh, i);
    EXPECT_EQ(is_boundary_edge(d.svd, fh, i), is_wall(ends)) << name_of(ends);
  });
  const std::map<Ends, int> seen = count_ends(d.svd);
  EXPECT_GT(seen.count(Ends::kPointThenOwnSide), 0u);
  EXPECT_GT(seen.count(Ends::kOwnSideThenPoint), 0u);
}

TEST(WallTest, TheNeckHoldsEveryKindOfSitePair) {
  // So that the comparison above meets each kind on a real diagram.
  const InsertedContour d(kNeck);
  const std::map<Ends, int> seen = count_ends(d.svd);
  for (Ends ends : {Ends::kPointThenOwnSide, Ends::kOwnSideThenPoint, Ends::kForeignPoint,
                    Ends::kTwoPoints, Ends::kSidesSharingCorner, Ends::kInfinite})
    EXPECT_GT(seen.count(ends), 0u) << name_of(ends);
}

TEST_P(ClosedContour, InsideFaceIsFiniteInsideAndBeyondAnOuterWall) {
  const Contour& contour = GetParam().points;
  const InsertedContour d(contour);
  const double tolerance = 1e-5 * extent(contour);  // float rounding of the construction
  const Face_handle f = find_inside_face(d.svd);
  ASSERT_FALSE(d.svd.is_infinite(f));
  EXPECT_TRUE(inside_or_on(contour, xy(d.svd.primal(f)), tolerance));

  // Some wall of it leads to a face the outside flood could have come from.
  bool beyond_wall = false;
  for (int i = 0; i < 3; ++i) {
    if (!is_wall(classify(d.svd, f, i))) continue;
    const Face_handle n = f->neighbor(i);
    if (d.svd.is_infinite(n) || !strictly_inside(contour, xy(d.svd.primal(n)), tolerance))
      beyond_wall = true;
  }
  EXPECT_TRUE(beyond_wall);
}

TEST_P(ClosedContour, NonWallEdgeIsTakenFromExactlyOneFace) {
  const InsertedContour d(GetParam().points);
  const auto order = number_faces(d.svd);
  for_each_face_edge(d.svd, [&](Face_handle fh, int i) {
    if (is_boundary_edge(d.svd, fh, i)) return;
    const Face_handle n = fh->neighbor(i);
    const int j = d.svd.tds().mirror_index(fh, i);
    EXPECT_NE(is_skeleton_edge(d.svd, order, fh, i), is_skeleton_edge(d.svd, order, n, j));
  });
}

TEST_P(ClosedContour, FacesHaveDistinctSerialNumbers) {
  // The edge selection needs a strict order on which both faces of an edge
  // agree: every face numbered, no number twice.
  const InsertedContour d(GetParam().points);
  const auto order = number_faces(d.svd);
  std::set<std::size_t> serials;
  std::size_t faces = 0;
  for (auto fh = d.svd.all_faces_begin(); fh != d.svd.all_faces_end(); ++fh, ++faces) {
    ASSERT_TRUE(order.is_defined(fh));
    serials.insert(order[fh]);
  }
  EXPECT_EQ(serials.size(), faces);
}

TEST(EdgeSelection, TriangleTakesNoWallAndEachInnerEdgeOnce) {
  const InsertedContour d(kTriangle);
  const auto order = number_faces(d.svd);
  int selected = 0;
  for (auto fh = d.svd.finite_faces_begin(); fh != d.svd.finite_faces_end(); ++fh) {
    for (int i = 0; i < 3; ++i) {
      if (is_boundary_edge(d.svd, fh, i)) {
        EXPECT_FALSE(is_skeleton_edge(d.svd, order, fh, i));
      } else if (is_skeleton_edge(d.svd, order, fh, i)) {
        ++selected;
      }
    }
  }
  // The three bisectors from the corners to the incentre, each counted once.
  EXPECT_EQ(selected, 3);
}

TEST(EdgeSelection, LShapeTakesTheTwoWallsAtItsReflexCorner) {
  const InsertedContour d(kLShape);
  const auto order = number_faces(d.svd);
  const double tolerance = 1e-5 * extent(kLShape);
  std::vector<Point_2> far_ends;
  for_each_face_edge(d.svd, [&](Face_handle fh, int i) {
    if (!is_boundary_edge(d.svd, fh, i) || !is_skeleton_edge(d.svd, order, fh, i)) return;
    // Walls at the five left turns are never taken, from any face.
    EXPECT_EQ(wall_corner(fh, i), Point_2(1, 1));
    if (d.svd.is_infinite(fh) || !strictly_inside(kLShape, xy(d.svd.primal(fh)), tolerance)) return;
    Segment_2 s;
    ASSERT_TRUE(CGAL::assign(s, d.svd.primal(SegmentVoronoiDiagram::Edge(fh, i))));
    const bool source_at_corner = CGAL::squared_distance(s.source(), Point_2(1, 1)) < 1e-10f;
    const bool target_at_corner = CGAL::squared_distance(s.target(), Point_2(1, 1)) < 1e-10f;
    ASSERT_NE(source_at_corner, target_at_corner);
    far_ends.push_back(source_at_corner ? s.target() : s.source());
  });
  // Each wall runs from (1,1) to where the corner is as far as the opposite
  // side: halfway down to y = 0, and halfway across to x = 0.
  ASSERT_EQ(far_ends.size(), 2u);
  if (far_ends[0].x() < far_ends[1].x()) std::swap(far_ends[0], far_ends[1]);
  EXPECT_NEAR(far_ends[0].x(), 1.0, tolerance);
  EXPECT_NEAR(far_ends[0].y(), 0.5, tolerance);
  EXPECT_NEAR(far_ends[1].x(), 0.5, tolerance);
  EXPECT_NEAR(far_ends[1].y(), 1.0, tolerance);
}

TEST(EdgeSelection, WallAtACornerNeverTaggedIsRefused) {
  // Counter-clockwise, with one crossing: side 1, from (3,0) to (2,4), and
  // side 4, from (2,3) to (3,3), both start at right turns. Whichever of the
  // two the insertion tries second is rejected, and its corner stays untagged.
  const Contour twisted = {{4, 2}, {3, 0}, {2, 4}, {0, 0}, {2, 3}, {3, 3}};
  const InsertedContour d(twisted);
  ASSERT_EQ(d.result, Vertex_handle());
  std::vector<Point_2> untagged;
  for (int i : {1, 4}) {
    const Xy a = corner(twisted, i - 1), b = corner(twisted, i), c = corner(twisted, i + 1);
    ASSERT_LT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0.0) << "corner " << i;
    const Point_2 from(b.x, b.y), to(c.x, c.y);
    bool side_in = false;
    for (auto v = d.svd.finite_vertices_begin(); v != d.svd.finite_vertices_end(); ++v)
      side_in |= v->is_segment() && v->site().source() == from && v->site().target() == to;
    if (!side_in) untagged.push_back(from);
  }
  ASSERT_EQ(untagged.size(), 1u);
  const Vertex_handle v = d.point_vertex(untagged[0].x(), untagged[0].y());
  ASSERT_NE(v, Vertex_handle());
  EXPECT_NE(v->tag(), -1);

  const auto order = number_faces(d.svd);
  int walls = 0;
  for_each_face_edge(d.svd, [&](Face_handle fh, int i) {
    if (!is_boundary_edge(d.svd, fh, i) || wall_corner(fh, i) != untagged[0]) return;
    ++walls;
    EXPECT_FALSE(is_skeleton_edge(d.svd, order, fh, i));
  });
  EXPECT_EQ(walls, 2);  // the wall of the side that ends there, seen from both its faces
}

}  // namespace
