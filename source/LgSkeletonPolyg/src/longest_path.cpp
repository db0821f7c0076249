/*
 * Finds the skeleton's longest path with two Dijkstra sweeps and, on request, hands it out as
 * arrays. The method rests on a property of trees with non-negative lengths: the vertex farthest
 * from any start is an end of a longest path. The first sweep therefore only supplies that end,
 * and the second measures from it. For the arrays, the predecessor chain is walked twice, to count
 * and then to fill.
 */
#include "longest_path.h"

#include <limits>

namespace inside_length {
namespace {

using Vertex = SkeletonGraph::vertex_descriptor;

// Dijkstra first resets every distance to the largest float and every predecessor to the vertex
// itself, so the same two vectors serve both sweeps. Each needs one entry per vertex.
void sweep(const SkeletonGraph& G, Vertex source, std::vector<float>& distances,
           std::vector<Vertex>& predecessors) {
  const auto index = boost::get(boost::vertex_index, G);
  boost::dijkstra_shortest_paths(
      G, source,
      boost::weight_map(boost::get(&EdgeInfo::length, G))
          .predecessor_map(boost::make_iterator_property_map(predecessors.begin(), index))
          .distance_map(boost::make_iterator_property_map(distances.begin(), index)));
}

// A vertex may be relaxed more than once; the last relaxation sets its final predecessor, so the
// shape left on the vertex belongs to that same edge.
void recording_sweep(SkeletonGraph& G, Vertex source, std::vector<float>& distances,
                     std::vector<Vertex>& predecessors) {
  const auto index = boost::get(boost::vertex_index, G);
  boost::dijkstra_shortest_paths(
      G, source,
      boost::weight_map(boost::get(&EdgeInfo::length, G))
          .predecessor_map(boost::make_iterator_property_map(predecessors.begin(), index))
          .distance_map(boost::make_iterator_property_map(distances.begin(), index))
          .visitor(boost::make_dijkstra_visitor(EdgeGeometryRecorder(G))));
}

void require_vertices(const SkeletonGraph& G) {
  if (boost::num_vertices(G) == 0)
    throw SkeletonError("the skeleton graph is empty: the diagram is not two-dimensional");
}

bool holds_parabola(const SkeletonGraph& G, Vertex w, Parabola_segment_2& ps) {
  const CGAL::Object o = G[w].object;
  return CGAL::assign(ps, o);
}

}  // namespace

// NaN fails the comparisons, so it is refused too.
bool is_inside_length(float length) {
  return length >= 0.0f && length < std::numeric_limits<float>::max();
}

// Distances {0, 3, 5, 5} give vertex 2 and best 5; an empty vector gives 0 and -1.
std::size_t farthest_vertex(const std::vector<float>& distances, float* best) {
  float best_distance = -1.0f;
  std::size_t candidate = 0;
  for (std::size_t v = 0; v < distances.size(); ++v) {
    if (distances[v] > best_distance) {
      best_distance = distances[v];
      candidate = v;
    }
  }
  if (best) *best = best_distance;
  return candidate;
}

float longest_skeleton_length(const SkeletonGraph& G) {
  require_vertices(G);
  std::vector<float> distances(boost::num_vertices(G), 0.0f);
  std::vector<Vertex> predecessors(boost::num_vertices(G), 0);
  sweep(G, 0, distances, predecessors);
  // The argument is evaluated before the sweep resets the distances it reads.
  sweep(G, farthest_vertex(distances), distances, predecessors);
  float best;
  farthest_vertex(distances, &best);
  return best;
}

float longest_skeleton_path(SkeletonGraph& G, int* pathCount, float** pathX, float** pathY,
                            int* arcCount, int** arcStart, float** arcA, float** arcB,
                            float** arcC, float** arcFocusX, float** arcFocusY) {
  require_vertices(G);
  std::vector<float> distances(boost::num_vertices(G), 0.0f);
  std::vector<Vertex> predecessors(boost::num_vertices(G), 0);
  sweep(G, 0, distances, predecessors);
  recording_sweep(G, farthest_vertex(distances), distances, predecessors);
  float best;
  const Vertex v = farthest_vertex(distances, &best);
  // An unreached vertex won the scan: there is no path to hand out.
  if (!is_inside_length(best)) return best;

  Parabola_segment_2 ps;
  *pathCount = 0;
  *arcCount = 0;
  // The source is its own predecessor and ends the walk. Three edges, one of them a parabola, give
  // 4 points and 1 arc.
  for (Vertex w = v; predecessors[w] != w; w = predecessors[w]) {
    ++*pathCount;
    if (holds_parabola(G, w, ps)) ++*arcCount;
  }
  ++*pathCount;

  *pathX = new float[*pathCount];
  *pathY = new float[*pathCount];
  *arcStart = new int[*arcCount];
  *arcA = new float[*arcCount];
  *arcB = new float[*arcCount];
  *arcC = new float[*arcCount];
  *arcFocusX = new float[*arcCount];
  *arcFocusY = new float[*arcCount];

  int k = 0;
  int l = 0;
  Vertex w = v;
  while (predecessors[w] != w) {
    // The shape is kept at the edge's far end, so it must be read before w moves on.
    const bool is_arc = holds_parabola(G, w, ps);
    (*pathX)[k] = as_float(G[w].point.x());
    (*pathY)[k] = as_float(G[w].point.y());
    w = predecessors[w];
    if (is_arc) {
      // k still names the arc's first point here, so the arc runs from point k to point k + 1.
      const Line_2& directrix = ps.line();
      (*arcStart)[l] = k;
      (*arcA)[l] = as_float(directrix.a());
      (*arcB)[l] = as_float(directrix.b());
      (*arcC)[l] = as_float(directrix.c());
      (*arcFocusX)[l] = as_float(ps.center().x());
      (*arcFocusY)[l] = as_float(ps.center().y());
      ++l;
    }
    ++k;
  }
  (*pathX)[k] = as_float(G[w].point.x());
  (*pathY)[k] = as_float(G[w].point.y());
  return best;
}

}  // namespace inside_length
