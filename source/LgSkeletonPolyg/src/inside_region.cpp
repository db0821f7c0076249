#include "inside_region.h"

#include <queue>
#include <stack>

namespace inside_length {
namespace {

using Storage_site_2 = StorageTraits::Storage_site_2;

bool is_end_point_of(const Storage_site_2& point, const Storage_site_2& segment) {
  return point.point() == segment.source_of_supporting_site() ||
         point.point() == segment.target_of_supporting_site();
}

}  // namespace

FaceOrder number_faces(const SegmentVoronoiDiagram& svd) {
  FaceOrder order(0, svd.number_of_faces() + 1);
  std::size_t serial = 0;
  std::queue<Face_handle> todo;
  const Face_handle start = svd.infinite_vertex()->face();
  order[start] = serial++;
  todo.push(start);
  while (!todo.empty()) {
    const Face_handle fh = todo.front();
    todo.pop();
    for (int i = 0; i < 3; ++i) {
      const Face_handle fhi = fh->neighbor(i);
      if (order.is_defined(fhi)) continue;
      order[fhi] = serial++;
      todo.push(fhi);
    }
  }
  return order;
}

bool is_boundary_edge(const SegmentVoronoiDiagram& /*svd*/, Face_handle fh, int i) {
  const Vertex_handle vhcw = fh->vertex(SegmentVoronoiDiagram::cw(i));
  const Vertex_handle vhccw = fh->vertex(SegmentVoronoiDiagram::ccw(i));
  const Storage_site_2& a = vhcw->storage_site();
  const Storage_site_2& b = vhccw->storage_site();
  if (a.is_point() && b.is_segment()) return is_end_point_of(a, b);
  if (a.is_segment() && b.is_point()) return is_end_point_of(b, a);
  return false;
}

Face_handle find_inside_face(const SegmentVoronoiDiagram& svd) {
  CGAL::Unique_hash_map<Face_handle, bool> visited(false, 1);
  std::stack<Face_handle> st;
  st.push(svd.infinite_vertex()->face());
  while (!st.empty()) {
    const Face_handle fh = st.top();
    st.pop();
    if (visited[fh]) continue;
    visited[fh] = true;
    for (int i = 0; i < 3; ++i) {
      const Face_handle fhi = fh->neighbor(i);
      if (visited[fhi]) continue;
      if (is_boundary_edge(svd, fh, i)) return fhi;
      st.push(fhi);
    }
  }
  throw SkeletonError("no boundary wall in the diagram: the contour encloses nothing");
}

bool is_skeleton_edge(const SegmentVoronoiDiagram& svd, const FaceOrder& order, Face_handle fh,
                      int i) {
  if (is_boundary_edge(svd, fh, i)) {
    const Vertex_handle vhcw = fh->vertex(SegmentVoronoiDiagram::cw(i));
    const Vertex_handle corner = vhcw->is_point() ? vhcw : fh->vertex(SegmentVoronoiDiagram::ccw(i));
    return corner->tag() == -1;
  }
  const Face_handle n = fh->neighbor(i);
  return order[fh] < order[n];
}

}  // namespace inside_length
