// The C boundary: short cuts, the exception guard, and the release of the
// result arrays. No exception leaves this file.
#include "inside_length.h"

#include <CGAL/exceptions.h>

#include <cmath>
#include <new>
#include <string>

#include "contour_insertion.h"
#include "longest_path.h"
#include "skeleton_graph.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The library starts no threads and keeps no per-thread state.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
#endif

namespace {

using namespace inside_length;

bool has_finite_coordinates(int count, const float* x, const float* y) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return false;
  return true;
}

// Distance of the first two vertices, every step in float.
float two_point_distance(const float* x, const float* y) {
  return sqrtf(as_float(CGAL::squared_distance(Point_2(x[0], y[0]), Point_2(x[1], y[1]))));
}

// Polygon of the caller's points, in input order, nothing filtered.
void append_contour(Polygon& pgn, int count, const float* x, const float* y) {
  for (int i = 0; i < count; ++i) pgn.push_back(Point_2(x[i], y[i]));
}

// Runs the general road: graph, diagram and polygon created in that order
// and destroyed in reverse; any exception from the stages answers 0.
template <class Measure>
float guarded(int count, const float* x, const float* y, Measure measure) {
  try {
    SkeletonGraph G;
    SegmentVoronoiDiagram svd;
    Polygon pgn;
    float result = 0.0f;
    try {
      append_contour(pgn, count, x, y);
      // A rejected side leaves part of the contour out of the diagram: what
      // could be measured then is a piece of the contour, not its length.
      if (insert_polygon(svd, pgn) == Vertex_handle()) return 0.0f;
      build_skeleton_graph(svd, G);
      result = measure(G);
    } catch (CGAL::Failure_exception& e) {
      std::string strErrMsg = e.what();
      (void)strErrMsg;
      return 0.0f;
    } catch (CGAL::Failure_exception* e) {
      std::string strErrMsg = e ? e->what() : "";
      (void)strErrMsg;
      return 0.0f;
    } catch (...) {
      return 0.0f;
    }
    return is_inside_length(result) ? result : 0.0f;
  } catch (...) {
    // Allocation failure while creating the three objects.
    return 0.0f;
  }
}

// Releases one result array and nulls the caller's variable; a null address
// or a null variable is skipped.
template <class T>
void release(T** array) {
  if (array && *array) {
    delete[] *array;
    *array = nullptr;
  }
}

}  // namespace

extern "C" {

INSIDE_LENGTH_API float LgSkeleton(int count, const float* x, const float* y) {
  if (count <= 0 || x == nullptr || y == nullptr) return 0.0f;
  if (!has_finite_coordinates(count, x, y)) return 0.0f;
  if (count == 1) return 0.0f;
  if (count == 2) {
    const float distance = two_point_distance(x, y);
    return std::isfinite(distance) ? distance : 0.0f;
  }
  return guarded(count, x, y, [](SkeletonGraph& G) { return longest_skeleton_length(G); });
}

INSIDE_LENGTH_API float LgSkeletonPolyg(int count, const float* x, const float* y, int* pathCount,
                                        float** pathX, float** pathY, int* arcCount,
                                        int** arcStart, float** arcA, float** arcB, float** arcC,
                                        float** arcFocusX, float** arcFocusY) {
  if (count <= 0 || x == nullptr || y == nullptr) return 0.0f;
  if (!pathCount || !pathX || !pathY || !arcCount || !arcStart || !arcA || !arcB || !arcC ||
      !arcFocusX || !arcFocusY)
    return 0.0f;
  if (!has_finite_coordinates(count, x, y)) return 0.0f;

  if (count <= 2) {
    const float distance = count == 2 ? two_point_distance(x, y) : 0.0f;
    if (!std::isfinite(distance)) return 0.0f;
    *pathX = new (std::nothrow) float[count];
    if (*pathX == nullptr) return 0.0f;
    *pathY = new (std::nothrow) float[count];
    if (*pathY == nullptr) return 0.0f;
    for (int i = 0; i < count; ++i) {
      (*pathX)[i] = x[i];
      (*pathY)[i] = y[i];
    }
    *pathCount = count;
    *arcCount = 0;
    return distance;
  }

  return guarded(count, x, y, [&](SkeletonGraph& G) {
    return longest_skeleton_path(G, pathCount, pathX, pathY, arcCount, arcStart, arcA, arcB, arcC,
                                 arcFocusX, arcFocusY);
  });
}

INSIDE_LENGTH_API void LgSkeletonPolygFree(float** pathX, float** pathY, int** arcStart,
                                           float** arcA, float** arcB, float** arcC,
                                           float** arcFocusX, float** arcFocusY) {
  release(pathX);
  release(pathY);
  release(arcStart);
  release(arcA);
  release(arcB);
  release(arcC);
  release(arcFocusX);
  release(arcFocusY);
}

}  // extern "C"
