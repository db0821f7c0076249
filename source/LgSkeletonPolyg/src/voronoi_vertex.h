// The Voronoi vertex of a diagram face, constructed from its three sites so
// that the float kept is known to be right.
#ifndef INSIDE_LENGTH_VORONOI_VERTEX_H
#define INSIDE_LENGTH_VORONOI_VERTEX_H

#include "skeleton_types.h"

namespace inside_length {

// `point` is the vertex rounded to float; `exact` the same vertex in double,
// for the lengths measured from it.
struct VoronoiVertex {
  Point_2 point;
  Point2d exact;
};

// The point equidistant from the three sites. Interval arithmetic first; when
// its comparisons are uncertain or the enclosure too wide to fix the float,
// again with multiple-precision intervals. Throws SkeletonError when neither
// fixes it: no length is ever measured from a vertex known to be off.
VoronoiVertex voronoi_vertex(const Gt::Site_2& s0, const Gt::Site_2& s1, const Gt::Site_2& s2);

// The Voronoi vertex of a finite face, its sites in the face's own order.
VoronoiVertex voronoi_vertex(Face_handle fh);

// Whether `p` is an end point of the segment site `segment`: then the two
// sites' bisector is straight, not a parabola.
inline bool is_end_point_of(const Point_2& p, const Gt::Site_2& segment) {
  return p == segment.source_of_supporting_site() || p == segment.target_of_supporting_site();
}

}  // namespace inside_length

#endif
