#include "contour_insertion.h"

#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <cstddef>
#include <vector>

namespace inside_length {

bool is_clockwise(const Polygon& pgn) {
  const std::size_t n = pgn.size();
  if (n == 0) return false;
  const std::size_t smallest =
      static_cast<std::size_t>(pgn.left_vertex() - pgn.vertices_begin());
  const Point_2& corner = pgn[smallest];
  const std::size_t prev = (smallest + n - 1) % n;
  const std::size_t next = (smallest + 1) % n;
  if (pgn[prev] != corner && pgn[next] != corner) return pgn.is_clockwise_oriented();

  // The turn with a coincident neighbour is 0 whatever the orientation; look
  // past the copies for the nearest distinct corner on each side.
  std::size_t before = prev;
  while (before != smallest && pgn[before] == corner) before = (before + n - 1) % n;
  if (before == smallest) return false;  // every corner is the same point
  std::size_t after = next;
  while (pgn[after] == corner) after = (after + 1) % n;
  return CGAL::orientation(pgn[before], corner, pgn[after]) == CGAL::RIGHT_TURN;
}

namespace {

// The corners' indices in CGAL's spatial order of their points: rounds of
// growing size, each in Hilbert order. Hilbert order alone follows a smooth
// contour along its length within each cell of the curve, and a corner put
// next to the last ones along a smooth arc conflicts with ever more faces
// (per corner 27, 47, 87 us at 1k, 4k, 16k corners of the blob), where the
// rounds keep it flat (8 us). The shuffle before the rounds draws on a
// generator of the sort's own, seeded the same on every call, so the order
// depends on the points alone.
std::vector<std::size_t> corners_in_spatial_order(const Polygon& pgn) {
  const std::vector<Point_2>& points = pgn.container();
  std::vector<std::size_t> order(points.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  using Traits =
      CGAL::Spatial_sort_traits_adapter_2<Kernel, CGAL::Pointer_property_map<Point_2>::const_type>;
  CGAL::spatial_sort(order.begin(), order.end(), Traits(CGAL::make_property_map(points)));
  return order;
}

// Ranks a site by the first corner or side of the contour that holds it.
void take_first_rank(Vertex_handle v, int rank) {
  if (v->rank() < 0 || rank < v->rank()) v->set_rank(rank);
}

}  // namespace

Vertex_handle insert_polygon(SegmentVoronoiDiagram& svd, Polygon& pgn) {
  // An empty contour has no corner to circulate over; nothing to insert.
  if (pgn.is_empty()) return Vertex_handle();
  if (is_clockwise(pgn)) pgn.reverse_orientation();

  std::vector<int> orientations;
  orientations.reserve(pgn.size());
  Polygon::Vertex_circulator vc = pgn.vertices_circulator();
  const Polygon::Vertex_circulator start = vc;
  do {
    Polygon::Vertex_circulator pred = vc;
    --pred;
    Polygon::Vertex_circulator succ = vc;
    ++succ;
    orientations.push_back(static_cast<int>(CGAL::orientation(*pred, *vc, *succ)));
    ++vc;
  } while (vc != start);

  // Corners first, in spatial order, each located from the one before: along
  // the contour a smooth arc would put every new corner in conflict with ever
  // more faces, in spatial order a corner meets a handful, and the previous
  // corner is near it, so no search from the diagram's far side is needed.
  const std::size_t n = pgn.size();
  const std::vector<std::size_t> order = corners_in_spatial_order(pgn);
  std::vector<Vertex_handle> corner(n);
  Vertex_handle hint;
  for (std::size_t i : order) {
    hint = corner[i] = svd.insert(pgn[i], hint);
    take_first_rank(hint, 2 * static_cast<int>(i));
  }

  // Then the sides, each between its end points' vertices (no search), in the
  // order of their first corners: along the contour, a long side meets every
  // corner near it that no side shields yet (a random star's side costs 30,
  // 50, 124 us at 1k, 4k, 32k corners), in spatial order it is 31, 44, 64 us.
  // A zero-length side is its point alone.
  Vertex_handle closing;
  std::vector<bool> inserted(n, false);
  for (std::size_t i : order) {
    const Vertex_handle v0 = corner[i], v1 = corner[(i + 1) % n];
    const Vertex_handle v = v0 == v1 ? v0 : svd.insert(v0, v1);
    if (v == Vertex_handle()) break;
    if (v != v0) take_first_rank(v, 2 * static_cast<int>(i) + 1);
    inserted[i] = true;
    if (i + 1 == n) closing = v;
  }

  // Each corner takes the turn there once the side that starts at it is in; a
  // point the contour passes twice keeps the later turn along the contour.
  bool all_in = true;
  for (std::size_t i = 0; i < n; ++i) {
    if (inserted[i])
      corner[i]->set_tag(orientations[i]);
    else
      all_in = false;
  }
  return all_in ? closing : Vertex_handle();
}

}  // namespace inside_length
