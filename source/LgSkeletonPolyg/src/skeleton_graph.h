// The weighted skeleton graph of the inside of the contour.
#ifndef INSIDE_LENGTH_SKELETON_GRAPH_H
#define INSIDE_LENGTH_SKELETON_GRAPH_H

#include "skeleton_types.h"

namespace inside_length {

// Fills the empty graph `G` with the selected Voronoi edges of the faces
// inside the contour, vertices shared by exact float coordinates and numbered
// in the order first met. Leaves `G` empty when the diagram is not
// two-dimensional. Throws SkeletonError when the diagram does not enclose the
// inside (an infinite face or an unbounded edge is reached) or an edge or
// vertex does not come out as finite numbers.
void build_skeleton_graph(const SegmentVoronoiDiagram& svd, SkeletonGraph& G);

}  // namespace inside_length

#endif
