// The contour as sites of the segment Voronoi diagram, with its corner turns.
#ifndef INSIDE_LENGTH_CONTOUR_INSERTION_H
#define INSIDE_LENGTH_CONTOUR_INSERTION_H

#include "skeleton_types.h"

namespace inside_length {

// Whether the contour runs clockwise, judged by the turn at its smallest
// corner (by x, then y). Copies of that corner next to it are passed over so
// that a repeated point does not hide the orientation.
bool is_clockwise(const Polygon& pgn);

// Makes `pgn` counter-clockwise and inserts its corners, then its sides, into
// the empty diagram `svd`, tagging each corner's vertex with the turn there
// once the side that starts at it is in, and ranking every site along the
// contour. Stops at the first side the diagram rejects (it would cross an
// inserted side). Returns the vertex of the closing side (or of its point,
// when it has length 0): null after a rejection.
Vertex_handle insert_polygon(SegmentVoronoiDiagram& svd, Polygon& pgn);

}  // namespace inside_length

#endif
