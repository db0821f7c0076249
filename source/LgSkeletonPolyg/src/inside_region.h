// Which faces of the diagram lie inside the contour, and which of their
// Voronoi edges belong to the skeleton. Purely combinatorial: no coordinates.
#ifndef INSIDE_LENGTH_INSIDE_REGION_H
#define INSIDE_LENGTH_INSIDE_REGION_H

#include <CGAL/Unique_hash_map.h>

#include <cstddef>
#include <vector>

#include "skeleton_types.h"

namespace inside_length {

// A serial number per face, from the ranks of its three sites along the
// contour (OrientedVertexBase::rank), read from the site of least rank on in
// the face's counter-clockwise order; two faces over the same three sites
// are told apart by their neighbours' sites. The edge selection compares
// these, and the skeleton graph meets faces and their edges in this order, so
// the graph depends on the diagram's sites alone: neither on record
// addresses, which change with the heap, nor on the order the sites went in,
// which decides how CGAL lays the faces out and rotates their vertices.
class FaceOrder {
public:
  explicit FaceOrder(const SegmentVoronoiDiagram& svd);

  std::size_t operator[](Face_handle fh) const { return serial_[fh]; }
  bool is_defined(Face_handle fh) const { return serial_.is_defined(fh); }

  // Index in fh of its vertex of least rank: where the face's own walk over
  // its edges starts.
  static int first_vertex(Face_handle fh);

private:
  CGAL::Unique_hash_map<Face_handle, std::size_t> serial_;
};

FaceOrder number_faces(const SegmentVoronoiDiagram& svd);

// Whether the diagram edge (fh, i) separates a side of the contour from one
// of that side's own end points (a boundary wall).
//
//          corner (point site)
//             *
//             |  <- the wall's Voronoi edge, perpendicular to the side
//   ==========*==========  side (segment site)
bool is_boundary_edge(const SegmentVoronoiDiagram& svd, Face_handle fh, int i);

// Floods the faces from the infinite vertex without crossing a wall and
// returns the face beyond the first wall met. Throws SkeletonError when there
// is no wall at all.
Face_handle find_inside_face(const SegmentVoronoiDiagram& svd);

// Whether the Voronoi edge dual to (fh, i) becomes a graph edge when met from
// fh: a wall only at a reflex corner, any other edge from the lower-numbered
// of its two faces.
bool is_skeleton_edge(const SegmentVoronoiDiagram& svd, const FaceOrder& order, Face_handle fh,
                      int i);

}  // namespace inside_length

#endif
