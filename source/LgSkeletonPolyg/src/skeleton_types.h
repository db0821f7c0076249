// The geometry and graph types of the engine, chosen once.
#ifndef INSIDE_LENGTH_SKELETON_TYPES_H
#define INSIDE_LENGTH_SKELETON_TYPES_H

#include <CGAL/Cartesian_converter.h>
#include <CGAL/Interval_nt.h>
#include <CGAL/MP_Float.h>
#include <CGAL/NT_converter.h>
#include <CGAL/Object.h>
#include <CGAL/Parabola_segment_2.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Segment_Delaunay_graph_face_base_2.h>
#include <CGAL/Segment_Delaunay_graph_filtered_traits_2.h>
#include <CGAL/Segment_Delaunay_graph_2.h>
#include <CGAL/Segment_Delaunay_graph_storage_traits_2.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/Triangulation_data_structure_2.h>
#include <CGAL/Triangulation_ds_face_base_2.h>
#include <CGAL/Triangulation_ds_vertex_base_2.h>
#include <boost/graph/adjacency_list.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "oriented_vertex_base.h"
#include "time_stamped_base.h"

namespace inside_length {

using Kernel = CGAL::Simple_cartesian<float>;
using ExactKernel = CGAL::Simple_cartesian<CGAL::MP_Float>;
using FilterKernel = CGAL::Simple_cartesian<CGAL::Interval_nt<false>>;

using Point_2 = Kernel::Point_2;
using Segment_2 = Kernel::Segment_2;
using Line_2 = Kernel::Line_2;
using Vector_2 = Kernel::Vector_2;

using Polygon = CGAL::Polygon_2<Kernel, std::vector<Point_2>>;

using Gt = CGAL::Segment_Delaunay_graph_filtered_traits_without_intersections_2<
    Kernel, CGAL::Field_with_sqrt_tag,
    ExactKernel, CGAL::Integral_domain_without_division_tag,
    FilterKernel, CGAL::Field_with_sqrt_tag,
    CGAL::Cartesian_converter<Kernel, ExactKernel, CGAL::NT_converter<float, CGAL::MP_Float>>,
    CGAL::Cartesian_converter<Kernel, FilterKernel, CGAL::To_interval<float>>>;
using StorageTraits = CGAL::Segment_Delaunay_graph_storage_traits_2<Gt>;
// The plain diagram, not the hierarchy: the insertion hands it a vertex next
// to every new site, so the hierarchy's point location would only add levels
// to keep. Tag_true: the boundary of each conflict region is listed in the
// face records themselves rather than in a map keyed by edge, whose look-ups
// took a third of the insertion. The conflict regions themselves stay in a
// map keyed by face, whose faces are freed in key order; the records carry
// creation stamps so that this order, and with it the diagram's layout,
// never depends on addresses (time_stamped_base.h).
using DiagramDataStructure = CGAL::Triangulation_data_structure_2<
    OrientedVertexBase<StorageTraits, TimeStampedBase<CGAL::Triangulation_ds_vertex_base_2<>>>,
    CGAL::Segment_Delaunay_graph_face_base_2<
        Gt, TimeStampedBase<CGAL::Triangulation_ds_face_base_2<>>>>;
using SegmentVoronoiDiagram =
    CGAL::Segment_Delaunay_graph_2<Gt, StorageTraits, DiagramDataStructure, CGAL::Tag_true>;

using Vertex_handle = SegmentVoronoiDiagram::Vertex_handle;
using Face_handle = SegmentVoronoiDiagram::Face_handle;
using Parabola_segment_2 = CGAL::Parabola_segment_2<Gt>;

// A point in double, where lengths are measured beyond float precision.
struct Point2d {
  double x, y;
};

// Numbers leave the geometry kernel through here; with the float kernel it is
// the identity, and it keeps the one place to change should the kernel change.
inline float as_float(float value) { return value; }

// Geometry of the Voronoi edge by which the recording sweep last reached the
// vertex; `point` is the Voronoi vertex itself.
struct VertexInfo {
  Point_2 point{0.0f, 0.0f};
  float length = 0.0f;
  CGAL::Object object;
};

// A selected Voronoi edge: its length (the sweep weight) and its geometry, a
// Segment_2 or a Parabola_segment_2, shared rather than copied.
struct EdgeInfo {
  float length = 0.0f;
  CGAL::Object object;
};

using SkeletonGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, VertexInfo, EdgeInfo>;

// The engine's own failures: a diagram the skeleton cannot be read from.
class SkeletonError : public std::runtime_error {
public:
  explicit SkeletonError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace inside_length

#endif
