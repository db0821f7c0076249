// Length of a parabolic Voronoi edge, in closed form.
#ifndef INSIDE_LENGTH_PARABOLA_ARC_LENGTH_H
#define INSIDE_LENGTH_PARABOLA_ARC_LENGTH_H

#include "skeleton_types.h"

namespace inside_length {

// Arc length, between `end1` and `end2`, of the parabola with focus `focus`
// and the directrix through `a` and `b`, rounded once to float.
//
// Evaluated in double from exact inputs: the focus is a contour corner, the
// directrix runs through a side's two corners, the ends are the Voronoi
// vertices before rounding. On finely sampled curves a corner lies very near
// another side's line, the focus-to-directrix distance d is tiny against the
// coordinates, and the length grows as 1/d: float steps, or a directrix from
// rounded line coefficients, are then off by far more than their rounding.
// A focus on its directrix (d = 0) makes the arc flat: its length is then the
// straight distance between the ends.
float parabola_arc_length(const Point2d& focus, const Point2d& a, const Point2d& b,
                          const Point2d& end1, const Point2d& end2);

// Straight distance between two points, in double, rounded once to float.
float segment_length(const Point2d& p, const Point2d& q);

}  // namespace inside_length

#endif
