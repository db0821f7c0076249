// Length of a parabolic Voronoi edge, in closed form.
#ifndef INSIDE_LENGTH_PARABOLA_ARC_LENGTH_H
#define INSIDE_LENGTH_PARABOLA_ARC_LENGTH_H

#include "skeleton_types.h"

namespace inside_length {

// The two end points that the diagram stored in the segment; CGAL keeps them
// protected and offers no accessor.
struct ParabolaEnds : Parabola_segment_2 {
  static const inside_length::Point_2& first(const Parabola_segment_2& ps) { return ps.*(&ParabolaEnds::p1); }
  static const inside_length::Point_2& second(const Parabola_segment_2& ps) { return ps.*(&ParabolaEnds::p2); }
};

// Arc length of `ps` between its two end points, in single precision. A
// parabola whose focus lies (in float) on its directrix, or so near it that
// the length overflows, is flat: its length is then the straight distance
// between the end points. Throws SkeletonError when the construction itself
// overflows (coordinates above about 7e12).
float parabola_arc_length(const Parabola_segment_2& ps);

}  // namespace inside_length

#endif
