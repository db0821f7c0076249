// Which faces of the diagram lie inside the contour, and which of their
// Voronoi edges belong to the skeleton. Purely combinatorial: no coordinates.
#ifndef INSIDE_LENGTH_INSIDE_REGION_H
#define INSIDE_LENGTH_INSIDE_REGION_H

#include <CGAL/Unique_hash_map.h>

#include <cstddef>

#include "skeleton_types.h"

namespace inside_length {

// A serial number per face, in the order a breadth-first walk over face
// adjacency from the infinite vertex's face meets them. The edge selection
// compares these rather than record addresses, which change with the heap and
// would make the vertex numbering, and so the result, vary. The diagram's own
// face iteration will not do either: it follows the reuse of freed face
// records, and CGAL frees the faces of each conflict region in address order.
// How faces meet depends on the contour alone.
using FaceOrder = CGAL::Unique_hash_map<Face_handle, std::size_t>;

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
