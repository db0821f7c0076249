// The longest path through the skeleton graph, by two shortest-path sweeps.
#ifndef INSIDE_LENGTH_LONGEST_PATH_H
#define INSIDE_LENGTH_LONGEST_PATH_H

#include <boost/graph/dijkstra_shortest_paths.hpp>

#include "skeleton_types.h"

namespace inside_length {

// Copies the length and geometry of each relaxed edge into its target
// vertex, so that the far end's predecessor chain carries its edges' shapes.
struct EdgeGeometryRecorder {
  using event_filter = boost::on_edge_relaxed;

  explicit EdgeGeometryRecorder(SkeletonGraph& G) : graph(&G) {}

  template <class Edge, class Graph>
  void operator()(Edge e, const Graph& g) {
    const auto v = boost::target(e, g);
    (*graph)[v].object = g[e].object;
    (*graph)[v].length = g[e].length;
  }

  SkeletonGraph* graph;
};

// Whether a sweep result is a length at all: finite and below the value the
// sweeps give unreached vertices.
bool is_inside_length(float length);

// Lowest-numbered vertex of largest distance (best starts at -1, strictly
// greater wins); its distance goes to `best` when given.
std::size_t farthest_vertex(const std::vector<float>& distances, float* best = nullptr);

// Length of the longest path: sweep from vertex 0, then from the farthest
// vertex found; the largest distance of the second sweep. Throws SkeletonError
// on a graph without vertices.
float longest_skeleton_length(const SkeletonGraph& G);

// The same sweeps, the second recording edge geometry, then the path from the
// far end back to the second sweep's source, written into the caller's
// variables: counts first, then the eight arrays, each stored as soon as it
// is allocated. Throws SkeletonError on a graph without vertices, and returns
// without writing anything when the length is no inside length (an
// unreached vertex won the far-end scan).
float longest_skeleton_path(SkeletonGraph& G, int* pathCount, float** pathX, float** pathY,
                            int* arcCount, int** arcStart, float** arcA, float** arcB,
                            float** arcC, float** arcFocusX, float** arcFocusY);

}  // namespace inside_length

#endif
