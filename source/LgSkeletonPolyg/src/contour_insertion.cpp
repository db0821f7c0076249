#include "contour_insertion.h"

#include <cstddef>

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

Vertex_handle insert_segment_with_tag(SegmentVoronoiDiagram& svd, const Point_2& p0,
                                      const Point_2& p1, int tag) {
  Vertex_handle v0 = svd.insert(p0);
  svd.insert(p1);
  Vertex_handle vs = svd.insert(p0, p1);
  if (vs != Vertex_handle()) v0->set_tag(tag);
  return vs;
}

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

  const int n = static_cast<int>(pgn.size());
  Vertex_handle v;
  for (int i = 0; i < n; ++i) {
    v = insert_segment_with_tag(svd, pgn[i], pgn[(i + 1) % n], orientations[i]);
    if (v == Vertex_handle()) break;
  }
  return v;
}

}  // namespace inside_length
