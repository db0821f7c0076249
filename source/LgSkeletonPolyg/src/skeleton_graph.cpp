#include "skeleton_graph.h"

#include <CGAL/Unique_hash_map.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stack>

#include "inside_region.h"
#include "parabola_arc_length.h"
#include "voronoi_vertex.h"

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

// Faces inside the contour, each once, in the order the flood reaches them.
std::vector<Face_handle> inside_faces(const SegmentVoronoiDiagram& svd) {
  std::vector<Face_handle> inside;
  CGAL::Unique_hash_map<Face_handle, bool> visited(false, svd.number_of_faces() + 1);
  std::stack<Face_handle> st;
  st.push(find_inside_face(svd));
  while (!st.empty()) {
    const Face_handle fh = st.top();
    st.pop();
    if (svd.is_infinite(fh))
      throw SkeletonError("the inside flood reached the outside: the contour is not closed");
    if (visited[fh]) continue;
    visited[fh] = true;
    inside.push_back(fh);
    for (int i = 0; i < 3; ++i) {
      const Face_handle fhi = fh->neighbor(i);
      if (!visited[fhi] && !is_boundary_edge(svd, fh, i)) st.push(fhi);
    }
  }
  return inside;
}

// A selected Voronoi edge between the vertices of its two faces: its geometry,
// as the diagram's primal would give it but running between the vertices
// constructed here, and its length, measured from the double vertices and
// the exact sites.
struct SkeletonEdge {
  CGAL::Object object;
  float length;
};

Point2d exact(const Point_2& p) { return {p.x(), p.y()}; }

// The edge dual to (fh, i), whose far face is the finite face across it;
// `vp` and `vq` are the Voronoi vertices of fh and of that face.
SkeletonEdge skeleton_edge(Face_handle fh, int i, const VoronoiVertex& vp,
                           const VoronoiVertex& vq) {
  const Gt::Site_2 p = fh->vertex(SegmentVoronoiDiagram::ccw(i))->site();
  const Gt::Site_2 q = fh->vertex(SegmentVoronoiDiagram::cw(i))->site();
  SkeletonEdge edge;
  const bool straight = p.is_point() == q.is_point() ||
                        (p.is_point() ? is_end_point_of(p.point(), q) : is_end_point_of(q.point(), p));
  if (straight) {
    edge.object = CGAL::make_object(Segment_2(vp.point, vq.point));
    edge.length = segment_length(vp.exact, vq.exact);
  } else {
    const Gt::Site_2& focus = p.is_point() ? p : q;
    const Gt::Site_2& side = p.is_point() ? q : p;
    const Parabola_segment_2 ps(focus.point(), side.segment().supporting_line(), vp.point,
                                vq.point);
    if (!is_finite(ps)) throw SkeletonError("a parabolic skeleton edge overflows the float range");
    edge.object = CGAL::make_object(ps);
    edge.length = parabola_arc_length(exact(focus.point()), exact(side.source_of_supporting_site()),
                                      exact(side.target_of_supporting_site()), vp.exact, vq.exact);
  }
  if (!std::isfinite(edge.length))
    throw SkeletonError("a skeleton edge length overflows the float range");
  return edge;
}

using Vertex = SkeletonGraph::vertex_descriptor;

// The Voronoi vertex of each face and its graph vertex, by face serial
// number. A face holds up to three selected edges and meets more as a
// neighbour, so its vertex is constructed and looked up once, when first
// met; the numbering is the same, as the lookup that numbers it is the first
// one either way.
class FaceVertices {
public:
  FaceVertices(const SegmentVoronoiDiagram& svd, const FaceOrder& order, SkeletonGraph& G)
      : order_(order),
        G_(G),
        vertex_(svd.tds().number_of_faces(), kNone),
        voronoi_(svd.tds().number_of_faces()) {}

  const VoronoiVertex& voronoi(Face_handle fh) {
    const std::size_t k = order_[fh];
    if (vertex_[k] == kNone) vertex_[k] = number(fh, k);
    return voronoi_[k];
  }

  Vertex vertex(Face_handle fh) {
    voronoi(fh);
    return vertex_[order_[fh]];
  }

private:
  Vertex number(Face_handle fh, std::size_t k) {
    voronoi_[k] = voronoi_vertex(fh);
    const Point_2& p = voronoi_[k].point;
    const auto found = point_vertex_map_.find(p);
    if (found != point_vertex_map_.end()) return found->second;
    const auto v = boost::add_vertex(G_);
    point_vertex_map_.emplace(p, v);
    G_[v].point = p;
    return v;
  }

  static constexpr Vertex kNone = static_cast<Vertex>(-1);
  const FaceOrder& order_;
  SkeletonGraph& G_;
  PointVertexMap point_vertex_map_;
  std::vector<Vertex> vertex_;
  std::vector<VoronoiVertex> voronoi_;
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

  FaceVertices faces(svd, order, G);
  for (const Face_handle& fh : inside) {
    const int first = FaceOrder::first_vertex(fh);
    for (int k = 0; k < 3; ++k) {
      const int i = (first + k) % 3;
      const Face_handle n = fh->neighbor(i);
      if (!is_skeleton_edge(svd, order, fh, i)) continue;
      if (svd.is_infinite(n))
        throw SkeletonError("an unbounded Voronoi edge was selected: the contour is not closed");
      // p before q: the vertex numbering follows first appearance.
      const Vertex vp = faces.vertex(fh);
      const Vertex vq = faces.vertex(n);
      SkeletonEdge edge = skeleton_edge(fh, i, faces.voronoi(fh), faces.voronoi(n));
      const auto e = boost::add_edge(vp, vq, G).first;
      G[e].length = edge.length;
      G[e].object = std::move(edge.object);
    }
  }
}

}  // namespace inside_length
