#include "contour_insertion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "diagram_fixture.h"

namespace {

using inside_length::Point_2;
using inside_length::SegmentVoronoiDiagram;
using inside_length::Vertex_handle;

using Side = std::pair<Point_2, Point_2>;
// Expected tag of each distinct corner point.
using Tags = std::map<std::pair<float, float>, int>;

Point_2 point_of(const std::pair<float, float>& p) { return Point_2(p.first, p.second); }

Contour corners_of(const inside_length::Polygon& pgn) {
  Contour out;
  for (const Point_2& p : pgn.container()) out.push_back(p.x(), p.y());
  return out;
}

std::vector<Point_2> point_sites(const SegmentVoronoiDiagram& svd) {
  std::vector<Point_2> out;
  for (auto v = svd.finite_vertices_begin(); v != svd.finite_vertices_end(); ++v)
    if (v->is_point()) out.push_back(v->site().point());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Side> segment_sites(const SegmentVoronoiDiagram& svd) {
  std::vector<Side> out;
  for (auto v = svd.finite_vertices_begin(); v != svd.finite_vertices_end(); ++v)
    if (v->is_segment()) out.emplace_back(v->site().source(), v->site().target());
  std::sort(out.begin(), out.end());
  return out;
}

// The sides of a contour in its own order, zero-length ones left out (the
// diagram holds those as the point alone) and repeats kept once.
std::vector<Side> nonzero_sides(const Contour& contour) {
  std::vector<Side> out;
  for (int i = 0; i < contour.size(); ++i) {
    const Point_2 a = point_of(contour[i]), b = point_of(contour[(i + 1) % contour.size()]);
    if (a != b) out.emplace_back(a, b);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<Point_2> distinct_points(const Contour& contour) {
  std::vector<Point_2> out;
  for (int i = 0; i < contour.size(); ++i) out.push_back(point_of(contour[i]));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The contour with every copy of its predecessor dropped, the closing copies of
// the first point included; the first point stays corner 0.
Contour without_repeats(const Contour& contour) {
  Contour out;
  for (int i = 0; i < contour.size(); ++i)
    if (out.size() == 0 || contour[i] != out[out.size() - 1])
      out.push_back(contour.x[i], contour.y[i]);
  while (out.size() > 1 && out[out.size() - 1] == out[0]) {
    out.x.pop_back();
    out.y.pop_back();
  }
  return out;
}

template <class Row>
std::string row_name(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

void expect_tags(const InsertedContour& c, const Tags& tags) {
  for (const auto& [p, tag] : tags) {
    const Vertex_handle v = c.point_vertex(p.first, p.second);
    ASSERT_NE(v, Vertex_handle()) << "no point site for (" << p.first << ", " << p.second << ")";
    EXPECT_EQ(v->tag(), tag) << "corner (" << p.first << ", " << p.second << ")";
  }
}

// ---------------------------------------------------------------------------
// Contours whose sides are all accepted. `oriented` is the counter-clockwise
// order expected after the call (corner 0 stays the caller's first point);
// every tag is the turn worked out by hand on that order.
struct AcceptedCase {
  const char* name;
  Contour input;
  Contour oriented;
  Tags tags;
};

const AcceptedCase kAcceptedCases[] = {
    {"clockwise_square",
     {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
     {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
     {{{0, 0}, 1}, {{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 1}}},
    {"counter_clockwise_l_shape",
     {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
     {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
     {{{0, 0}, 1}, {{2, 0}, 1}, {{2, 1}, 1}, {{1, 1}, -1}, {{1, 2}, 1}, {{0, 2}, 1}}},
    {"clockwise_l_shape",
     {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},
     {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
     {{{0, 0}, 1}, {{2, 0}, 1}, {{2, 1}, 1}, {{1, 1}, -1}, {{1, 2}, 1}, {{0, 2}, 1}}},
    {"straight_corner",
     {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
     {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
     {{{0, 0}, 1}, {{1, 0}, 0}, {{2, 0}, 1}, {{2, 1}, 1}, {{0, 1}, 1}}},
    // Both turns at the repeated point see a zero-length leg.
    {"repeated_point",
     {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
     {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
     {{{0, 0}, 1}, {{1, 0}, 0}, {{1, 1}, 1}, {{0, 1}, 1}}},
    // A clockwise contour that repeats its smallest corner: the orientation is
    // read past the copy, so it is reversed like the plain square.
    {"clockwise_repeat_after_smallest",
     {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}},
     {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
     {{{0, 0}, 0}, {{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 1}}},
    {"clockwise_repeat_closing_on_smallest",
     {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}},
     {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
     {{{0, 0}, 0}, {{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 1}}},
    {"clockwise_repeat_of_smallest_mid_contour",
     {{1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 1}},
     {{1, 1}, {0, 1}, {0, 0}, {0, 0}, {1, 0}},
     {{{1, 1}, 1}, {{0, 1}, 1}, {{0, 0}, 0}, {{1, 0}, 1}}},
    // Every side has length 0: one point, no segment, turn 0, not reversed.
    {"three_equal_points", {{0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}}, {{{0, 0}, 0}}},
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedContour : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedContour, IsOrientedAndTaggedCornerByCorner) {
  const AcceptedCase& c = GetParam();
  const InsertedContour ic(c.input);
  EXPECT_EQ(corners_of(ic.pgn), c.oriented);
  EXPECT_EQ(ic.pgn[0], point_of(c.input[0])) << "corner 0 is the caller's first point";
  expect_tags(ic, c.tags);
}

TEST_P(AcceptedContour, HoldsEveryCornerAndSideOnce) {
  const AcceptedCase& c = GetParam();
  const InsertedContour ic(c.input);
  EXPECT_EQ(point_sites(ic.svd), distinct_points(c.oriented));
  // Sides go in along the oriented contour, so each site runs counter-clockwise.
  EXPECT_EQ(segment_sites(ic.svd), nonzero_sides(c.oriented));
}

TEST_P(AcceptedContour, ReturnsTheVertexOfTheClosingSide) {
  const AcceptedCase& c = GetParam();
  const InsertedContour ic(c.input);
  ASSERT_NE(ic.result, Vertex_handle());
  const Point_2 last = point_of(c.oriented[c.oriented.size() - 1]), first = point_of(c.oriented[0]);
  if (last == first) {
    EXPECT_EQ(ic.result, ic.point_vertex(first.x(), first.y()));
  } else {
    ASSERT_TRUE(ic.result->is_segment());
    EXPECT_EQ(ic.result->site().source(), last);
    EXPECT_EQ(ic.result->site().target(), first);
  }
}

TEST_P(AcceptedContour, RanksEachSiteByTheFirstCornerOrSideOfItsPoints) {
  // Corner i ranks 2i and side i 2i + 1, taken along the oriented contour; a
  // point or side the contour visits again keeps its first rank.
  const AcceptedCase& c = GetParam();
  const InsertedContour ic(c.input);
  const std::size_t n = c.oriented.size();
  std::map<Point_2, int> corner_rank;
  std::map<Side, int> side_rank;
  for (std::size_t i = 0; i < n; ++i) {
    const Point_2 a = point_of(c.oriented[i]), b = point_of(c.oriented[(i + 1) % n]);
    corner_rank.emplace(a, static_cast<int>(2 * i));
    if (a != b) side_rank.emplace(Side(a, b), static_cast<int>(2 * i + 1));
  }
  for (auto v = ic.svd.finite_vertices_begin(); v != ic.svd.finite_vertices_end(); ++v) {
    if (v->is_point()) {
      EXPECT_EQ(v->rank(), corner_rank.at(v->site().point())) << v->site().point();
    } else {
      EXPECT_EQ(v->rank(), side_rank.at(Side(v->site().source(), v->site().target())));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Insertion, AcceptedContour, ::testing::ValuesIn(kAcceptedCases),
                         row_name<AcceptedCase>);

// ---------------------------------------------------------------------------
// A repeated smallest corner must not change the orientation decision: the
// contour gets the diagram of the same contour given without the repeat.
struct RepeatCase {
  const char* name;
  Contour with_repeat;
};

const RepeatCase kRepeatCases[] = {
    {"square_repeat_after_first", {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    {"square_repeat_at_end", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    {"square_repeat_mid_contour", {{1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 1}}},
    {"l_shape_two_repeats", {{0, 0}, {0, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedSmallestCorner : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedSmallestCorner, InsertsLikeTheContourWithoutTheRepeat) {
  const Contour& with_repeat = GetParam().with_repeat;
  const Contour plain = without_repeats(with_repeat);
  ASSERT_LT(plain.size(), with_repeat.size());
  const InsertedContour repeated(with_repeat), reference(plain);

  EXPECT_EQ(without_repeats(corners_of(repeated.pgn)), corners_of(reference.pgn));
  EXPECT_EQ(point_sites(repeated.svd), point_sites(reference.svd));
  EXPECT_EQ(segment_sites(repeated.svd), segment_sites(reference.svd));
  ASSERT_NE(repeated.result, Vertex_handle());

  // Every corner away from the repeat turns as in the reference; the repeated
  // point itself has a zero-length leg on each of its turns.
  const Point_2 smallest = *std::min_element(reference.pgn.vertices_begin(),
                                             reference.pgn.vertices_end());
  for (int i = 0; i < plain.size(); ++i) {
    const auto p = plain[i];
    const Vertex_handle v = repeated.point_vertex(p.first, p.second);
    ASSERT_NE(v, Vertex_handle());
    if (point_of(p) == smallest)
      EXPECT_EQ(v->tag(), 0);
    else
      EXPECT_EQ(v->tag(), reference.point_vertex(p.first, p.second)->tag());
  }
}

INSTANTIATE_TEST_SUITE_P(Orientation, RepeatedSmallestCorner, ::testing::ValuesIn(kRepeatCases),
                         row_name<RepeatCase>);

// ---------------------------------------------------------------------------
// The contour (0,0),(1,1),(1,0),(0,1) crosses itself: side 2 would cross side 0.
const Contour kCrossing = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

TEST(CrossingContour, StopsAtARejectedSideWithTheCornersOfMissingSidesUntagged) {
  const InsertedContour ic(kCrossing);
  EXPECT_EQ(corners_of(ic.pgn), kCrossing) << "the turn at (0,0) is left: not reversed";
  EXPECT_EQ(ic.result, Vertex_handle());
  EXPECT_EQ(point_sites(ic.svd), distinct_points(kCrossing));
  // Sides 0 and 2 cross, so at most one of them is in; every corner whose
  // own side is in carries its turn, the others keep the starting tag.
  const std::vector<Side> in = segment_sites(ic.svd);
  const int turns[] = {1, -1, -1, 1};
  int missing = 0;
  for (int i = 0; i < kCrossing.size(); ++i) {
    const Side side(point_of(kCrossing[i]), point_of(kCrossing[(i + 1) % kCrossing.size()]));
    const bool is_in = std::find(in.begin(), in.end(), side) != in.end();
    missing += !is_in;
    const Vertex_handle v = ic.point_vertex(kCrossing[i].first, kCrossing[i].second);
    ASSERT_NE(v, Vertex_handle());
    EXPECT_EQ(v->tag(), is_in ? turns[i] : 0) << "corner " << i;
  }
  EXPECT_GE(missing, 1);
  EXPECT_EQ(in.size() + missing, kCrossing.size());
}

// What `work` writes on std::cerr.
template <class Work>
std::string captured_cerr(Work work) {
  std::ostringstream text;
  std::streambuf* const saved = std::cerr.rdbuf(text.rdbuf());
  work();
  std::cerr.rdbuf(saved);
  return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& phrase) {
  std::size_t count = 0;
  for (auto at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1))
    ++count;
  return count;
}

// The diagram warns once per thread; a fresh thread has not used its warning.
TEST(CrossingContour, WarnsOnTheFirstRejectionInAThreadOnly) {
  std::string first, second;
  std::thread([&] {
    first = captured_cerr([] { InsertedContour c(kCrossing); });
    second = captured_cerr([] { InsertedContour c(kCrossing); });
  }).join();
  EXPECT_EQ(occurrences(first, "A segment-segment intersection was found."), 1u) << first;
  EXPECT_EQ(second, "");
}

// ---------------------------------------------------------------------------
// The vertex record.
using Vertex = SegmentVoronoiDiagram::Vertex;

TEST(VertexRecord, DefaultRecordHasNoSiteAndIsNotReflex) {
  const Vertex v;
  EXPECT_FALSE(v.is_point());
  EXPECT_FALSE(v.is_segment());
  EXPECT_EQ(v.tag(), 0);
}

TEST(VertexRecord, SetTagKeepsAnyInt) {
  Vertex v;
  for (int tag : {INT_MIN, -1, 0, 1, 7, INT_MAX}) {
    v.set_tag(tag);
    EXPECT_EQ(v.tag(), tag);
  }
}

TEST(VertexRecord, CopyCarriesTagAndStorageSite) {
  const InsertedContour ic({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const Vertex_handle corner = ic.point_vertex(1, 1);
  ASSERT_NE(corner, Vertex_handle());
  corner->set_tag(-7);
  const Vertex corner_copy(*corner);
  EXPECT_EQ(corner_copy.tag(), -7);
  ASSERT_TRUE(corner_copy.is_point());
  EXPECT_EQ(corner_copy.storage_site().point(), corner->storage_site().point());

  ASSERT_TRUE(ic.result->is_segment());
  const Vertex side_copy(*ic.result);
  ASSERT_TRUE(side_copy.is_segment());
  EXPECT_EQ(side_copy.storage_site().source_of_supporting_site(),
            ic.result->storage_site().source_of_supporting_site());
  EXPECT_EQ(side_copy.storage_site().target_of_supporting_site(),
            ic.result->storage_site().target_of_supporting_site());
}

// The corner's point reaches the diagram three times (alone and as an end of
// both sides), yet all three sites refer to one stored point.
TEST(VertexRecord, CornerSharesItsPointHandleWithBothSides) {
  const Contour l_shape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const InsertedContour ic(l_shape);
  const int n = l_shape.size();
  auto side_vertex = [&](const Point_2& a, const Point_2& b) {
    for (auto v = ic.svd.finite_vertices_begin(); v != ic.svd.finite_vertices_end(); ++v)
      if (v->is_segment() && v->site().source() == a && v->site().target() == b)
        return Vertex_handle(v);
    return Vertex_handle();
  };
  for (int i = 0; i < n; ++i) {
    const Point_2 prev = point_of(l_shape[(i + n - 1) % n]), here = point_of(l_shape[i]),
                  next = point_of(l_shape[(i + 1) % n]);
    const Vertex_handle corner = ic.point_vertex(here.x(), here.y());
    ASSERT_NE(corner, Vertex_handle());
    const auto incoming = side_vertex(prev, here), outgoing = side_vertex(here, next);
    ASSERT_NE(incoming, Vertex_handle());
    ASSERT_NE(outgoing, Vertex_handle());
    EXPECT_EQ(incoming->storage_site().target_of_supporting_site(),
              corner->storage_site().point());
    EXPECT_EQ(outgoing->storage_site().source_of_supporting_site(),
              corner->storage_site().point());
  }
}

}  // namespace
