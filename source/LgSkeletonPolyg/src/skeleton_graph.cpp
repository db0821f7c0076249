#include "skeleton_graph.h"

#include <CGAL/Unique_hash_map.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stack>

#include "inside_region.h"
#include "parabola_arc_length.h"

namespace inside_length {
namespace {

// Orders by x, then y, with the float less-than: points that compare equal in
// both coordinates (0.0 and -0.0 too) are one vertex.
struct PointLess {
  bool operator()(const Point_2& a, const Point_2& b) const {
    if (a.x() < b.x()) return true;
    if (b.x() < a.x()) return false;
    return a.y() < b.y();
  }
};

using PointVertexMap = std::map<Point_2, SkeletonGraph::vertex_descriptor, PointLess>;

bool is_finite(const Point_2& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

bool is_finite(const Parabola_segment_2& ps) {
  const Line_2& line = ps.line();
  return std::isfinite(line.a()) && std::isfinite(line.b()) && std::isfinite(line.c()) &&
         is_finite(ps.center());
}

// Faces inside the contour in push order, a face pushed twice listed twice.
std::vector<Face_handle> inside_faces(const SegmentVoronoiDiagram& svd) {
  std::vector<Face_handle> inside;
  CGAL::Unique_hash_map<Face_handle, bool> visited(false, svd.number_of_faces() + 1);
  std::stack<Face_handle> st;
  const Face_handle start = find_inside_face(svd);
  st.push(start);
  inside.push_back(start);
  while (!st.empty()) {
    const Face_handle fh = st.top();
    st.pop();
    if (svd.is_infinite(fh))
      throw SkeletonError("the inside flood reached the outside: the contour is not closed");
    if (visited[fh]) continue;
    visited[fh] = true;
    for (int i = 0; i < 3; ++i) {
      const Face_handle fhi = fh->neighbor(i);
      if (!visited[fhi] && !is_boundary_edge(svd, fh, i)) {
        st.push(fhi);
        inside.push_back(fhi);
      }
    }
  }
  return inside;
}

// Length of a selected edge's geometry; only bounded, finite edges qualify.
// The geometry is read where the handle holds it, not copied out.
float edge_length(const CGAL::Object& o) {
  float length;
  if (const Segment_2* s = CGAL::object_cast<Segment_2>(&o)) {
    length = sqrtf(as_float(CGAL::squared_distance(s->source(), s->target())));
  } else if (const Parabola_segment_2* ps = CGAL::object_cast<Parabola_segment_2>(&o)) {
    if (!is_finite(*ps)) throw SkeletonError("a parabolic skeleton edge overflows the float range");
    length = parabola_arc_length(*ps);
  } else {
    throw SkeletonError("an unbounded Voronoi edge was selected: the contour is not closed");
  }
  if (!std::isfinite(length)) throw SkeletonError("a skeleton edge length overflows the float range");
  return length;
}

using Vertex = SkeletonGraph::vertex_descriptor;

Vertex vertex_of(const Point_2& p, PointVertexMap& point_vertex_map, SkeletonGraph& G) {
  const auto found = point_vertex_map.find(p);
  if (found != point_vertex_map.end()) return found->second;
  if (!is_finite(p)) throw SkeletonError("a Voronoi vertex overflows the float range");
  const auto v = boost::add_vertex(G);
  point_vertex_map.emplace(p, v);
  G[v].point = p;
  return v;
}

// The graph vertex of each face's Voronoi vertex, by face serial number. A
// face holds up to three selected edges and meets more as a neighbour, so its
// Voronoi vertex is constructed and looked up once, when first met, rather
// than once per edge; the numbering is the same, as the lookup that numbers
// it is the first one either way.
class FaceVertices {
public:
  FaceVertices(const SegmentVoronoiDiagram& svd, const FaceOrder& order, SkeletonGraph& G)
      : svd_(svd), order_(order), G_(G), vertex_(svd.tds().number_of_faces(), kNone) {}

  Vertex operator()(Face_handle fh) {
    Vertex& v = vertex_[order_[fh]];
    if (v == kNone) v = vertex_of(svd_.primal(fh), point_vertex_map_, G_);
    return v;
  }

private:
  static constexpr Vertex kNone = static_cast<Vertex>(-1);
  const SegmentVoronoiDiagram& svd_;
  const FaceOrder& order_;
  SkeletonGraph& G_;
  PointVertexMap point_vertex_map_;
  std::vector<Vertex> vertex_;
};

}  // namespace

void build_skeleton_graph(const SegmentVoronoiDiagram& svd, SkeletonGraph& G) {
  if (svd.dimension() != 2) return;

  std::vector<Face_handle> inside = inside_faces(svd);
  const FaceOrder order = number_faces(svd);
  // Each inside face once, in the face order, and its edges from its first
  // vertex on: the vertex numbering then follows the sites alone.
  std::sort(inside.begin(), inside.end(),
            [&order](Face_handle a, Face_handle b) { return order[a] < order[b]; });
  inside.erase(std::unique(inside.begin(), inside.end()), inside.end());

  FaceVertices vertex_of_face(svd, order, G);
  for (const Face_handle& fh : inside) {
    const int first = FaceOrder::first_vertex(fh);
    for (int k = 0; k < 3; ++k) {
      const int i = (first + k) % 3;
      const Face_handle n = fh->neighbor(i);
      if (!is_skeleton_edge(svd, order, fh, i)) continue;
      if (svd.is_infinite(n))
        throw SkeletonError("an unbounded Voronoi edge was selected: the contour is not closed");
      CGAL::Object o = svd.primal(SegmentVoronoiDiagram::Edge(fh, i));
      const float edgelength = edge_length(o);
      const Vertex vp = vertex_of_face(fh);
      const Vertex vq = vertex_of_face(n);
      const auto e = boost::add_edge(vp, vq, G).first;
      G[e].length = edgelength;
      G[e].object = std::move(o);
    }
  }
}

}  // namespace inside_length
