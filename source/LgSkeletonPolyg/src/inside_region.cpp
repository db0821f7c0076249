/*
 * Numbers the diagram's faces, finds one face inside the contour and decides which Voronoi edges
 * the skeleton keeps. The wall test, whether an edge separates a side from its own end point,
 * serves both the search and the selection: the flood ends at the first wall, and a wall is
 * selected by its corner's tag alone. Ranks and tags are read from the vertices, so the contour
 * must be inserted first.
 */
#include "inside_region.h"

#include <algorithm>
#include <array>
#include <utility>
#include <stack>

namespace inside_length {
namespace {

using Storage_site_2 = StorageTraits::Storage_site_2;

// Compares point handles, not coordinates. The caller checks the kinds first: a point site, then a
// segment site.
bool is_end_point_of(const Storage_site_2& point, const Storage_site_2& segment) {
  return point.point() == segment.source_of_supporting_site() ||
         point.point() == segment.target_of_supporting_site();
}

}  // namespace

// The infinite vertex keeps rank -1, so an infinite face starts at it.
int FaceOrder::first_vertex(Face_handle fh) {
  int first = 0;
  for (int k = 1; k < 3; ++k)
    if (fh->vertex(k)->rank() < fh->vertex(first)->rank()) first = k;
  return first;
}

namespace {

// The ranks of a face's sites from its first vertex on, counter-clockwise.
std::array<int, 3> site_ranks(Face_handle fh) {
  // Ranks (7, 2, 5) and (5, 7, 2) both read 2, 5, 7, so the rotation of the face record does not
  // matter.
  const int first = FaceOrder::first_vertex(fh);
  return {fh->vertex(first)->rank(), fh->vertex((first + 1) % 3)->rank(),
          fh->vertex((first + 2) % 3)->rank()};
}

// A face's own sites, then those of its neighbours across its edges in the
// same order, which tell apart faces over the same three sites.
std::array<int, 12> face_key(Face_handle fh) {
  std::array<int, 12> key;
  const std::array<int, 3> own = site_ranks(fh);
  std::copy(own.begin(), own.end(), key.begin());
  const int first = FaceOrder::first_vertex(fh);
  for (int k = 0; k < 3; ++k) {
    const std::array<int, 3> next = site_ranks(fh->neighbor((first + k) % 3));
    std::copy(next.begin(), next.end(), key.begin() + 3 + 3 * k);
  }
  return key;
}

}  // namespace

// A face missing from the table reads as the largest size_t.
FaceOrder::FaceOrder(const SegmentVoronoiDiagram& svd)
    : serial_(std::size_t(-1), svd.tds().number_of_faces() + 1) {
  std::vector<std::pair<std::array<int, 12>, Face_handle>> faces;
  faces.reserve(svd.tds().number_of_faces());
  for (auto fh = svd.all_faces_begin(); fh != svd.all_faces_end(); ++fh)
    faces.emplace_back(face_key(fh), fh);
  // Stable, so that faces whose keys agree as well keep the diagram's order.
  std::stable_sort(faces.begin(), faces.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t serial = 0; serial < faces.size(); ++serial)
    serial_[faces[serial].second] = serial;
}

FaceOrder number_faces(const SegmentVoronoiDiagram& svd) { return FaceOrder(svd); }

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
    // Several neighbours can push a face before it is popped; only the first pop expands it.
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
    // Insertion made the contour counter-clockwise, so a right turn, -1, is a reflex corner.
    // Serials are not consulted here: such a wall passes from either of its faces.
    return corner->tag() == -1;
  }
  const Face_handle n = fh->neighbor(i);
  // With serials 4 and 9 the edge is accepted from face 4 and refused from face 9.
  return order[fh] < order[n];
}

}  // namespace inside_length
