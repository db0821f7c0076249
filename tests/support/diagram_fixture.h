// A contour inserted into a fresh diagram, the way the entry functions do it.
#ifndef INSIDE_LENGTH_TESTS_DIAGRAM_FIXTURE_H
#define INSIDE_LENGTH_TESTS_DIAGRAM_FIXTURE_H

#include "contour.h"
#include "contour_insertion.h"
#include "skeleton_graph.h"

struct InsertedContour {
  inside_length::SegmentVoronoiDiagram svd;
  inside_length::Polygon pgn;
  inside_length::Vertex_handle result;

  explicit InsertedContour(const Contour& contour) {
    for (int i = 0; i < contour.size(); ++i)
      pgn.push_back(inside_length::Point_2(contour.x[i], contour.y[i]));
    result = inside_length::insert_polygon(svd, pgn);
  }

  // The diagram vertex holding `p` as a point site, or null.
  inside_length::Vertex_handle point_vertex(float x, float y) const {
    for (auto v = svd.finite_vertices_begin(); v != svd.finite_vertices_end(); ++v)
      if (v->is_point() && v->site().point() == inside_length::Point_2(x, y)) return v;
    return inside_length::Vertex_handle();
  }
};

#endif
