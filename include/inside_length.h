/*
 * inside_length: the inside length of a closed planar contour.
 *
 * The inside length is the length of the longest path through the contour's
 * medial skeleton: the part of the segment Voronoi diagram of the contour
 * (its sides as segments, its corners as points) that lies inside it.
 *
 * Input layout, shared by LgSkeleton and LgSkeletonPolyg:
 *
 *   count   number of contour vertices (not sides, not coordinates)
 *   x[i]    x of vertex i, i = 0 .. count-1, in the caller's units
 *   y[i]    y of vertex i
 *
 *   The contour is closed: vertex count-1 joins vertex 0, and vertex 0 is not
 *   repeated at the end. Either orientation is accepted. The arrays are only
 *   read and stay the caller's.
 *
 * Failures: no function reports an error code and none lets an exception
 * escape. Every failure of a computation is the result 0 (see each function
 * for what its outputs hold then). A one-point contour also answers 0, so 0
 * alone does not tell a failure.
 *
 * The library keeps no state between calls; calls from several threads at
 * once are safe as long as they share no output variables.
 */
#ifndef INSIDE_LENGTH_H
#define INSIDE_LENGTH_H

#if defined(_WIN32)
#  if defined(INSIDE_LENGTH_BUILDING)
#    define INSIDE_LENGTH_API __declspec(dllexport)
#  else
#    define INSIDE_LENGTH_API __declspec(dllimport)
#  endif
#else
#  define INSIDE_LENGTH_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Inside length of the contour (count, x, y).
 *
 * Returns:
 *   count 1            0
 *   count 2            the distance between the two vertices, or 0 when a
 *                      coordinate is not finite or the distance overflows
 *                      the float range
 *   count 3 or more    the inside length, or 0 when none can be computed
 *                      (a coordinate that is not finite, a degenerate or
 *                      self-crossing contour the diagram cannot close, an
 *                      overflow, a Voronoi vertex that cannot be fixed to
 *                      float precision, an internal failure)
 *
 *   A side that would cross a side already in the diagram ends the
 *   computation with 0; CGAL then writes its warning on the standard error
 *   stream, once per thread.
 *   count 0 or less    0
 *   x or y null        0, nothing is read
 */
INSIDE_LENGTH_API float LgSkeleton(int count, const float *x, const float *y);

/*
 * Inside length of the contour (count, x, y), plus the longest skeleton path
 * and the parabolic arcs on it.
 *
 * Every output parameter is the address of one of the caller's variables.
 * The library allocates the arrays; the caller releases them, and only with
 * LgSkeletonPolygFree, because the library may use another allocator than
 * the caller.
 *
 *   pathCount   receives P, the number of path points
 *   pathX       receives a new array of P floats: x of each path point
 *   pathY       receives a new array of P floats: y of each path point
 *   arcCount    receives A, the number of parabolic arcs on the path
 *   arcStart    receives a new array of A ints: arc l runs from path point
 *               arcStart[l] to path point arcStart[l] + 1; strictly
 *               increasing, within 0 .. P-2
 *   arcA, arcB, arcC
 *               receive new arrays of A floats: arc l lies on the parabola
 *               whose directrix is arcA[l]*x + arcB[l]*y + arcC[l] = 0 ...
 *   arcFocusX, arcFocusY
 *               ... and whose focus is (arcFocusX[l], arcFocusY[l]), on the
 *               positive side of that line unless it lies on the line itself
 *
 * The path runs from one end of the longest skeleton path to the other;
 * consecutive points are joined by a straight edge or, where arcStart names
 * it, by a parabolic arc.
 *
 * Calling order:
 *   1. set the eight array variables to NULL;
 *   2. call LgSkeletonPolyg with the addresses of the two counts and of the
 *      eight array variables;
 *   3. read P path points and A arcs where the call wrote them: set
 *      pathCount to -1 (a value no call writes) beforehand; a pathCount of 1
 *      or more afterwards says the path is there. For count 3 or more that
 *      is every result above 0; for count 1 or 2 every call but those that
 *      answer 0 for a non-finite coordinate or an overflowing distance,
 *      which write nothing;
 *   4. call LgSkeletonPolygFree with the addresses of the same eight
 *      variables, whatever the result was. They are NULL again afterwards.
 *
 * Returns and outputs:
 *   count 1 or 2     0 or the distance of the two points; pathCount = count,
 *                    the path is the input points in order, arcCount = 0;
 *                    the six arc variables are not written
 *   count 3 or more, success
 *                    the inside length; all ten outputs written, all eight
 *                    arrays allocated (the six arc arrays also when A is 0)
 *   failure          0; the outputs hold what was written before the failure:
 *                    usually nothing; after an allocation failure during the
 *                    output, the arrays allocated so far and, for count 3 or
 *                    more, the two counts (for count 1 or 2 the counts are
 *                    written only after both arrays). Variables not written
 *                    keep the caller's values, so step 4 of the calling
 *                    order releases exactly what was allocated.
 *   count 0 or less, a non-finite coordinate, a null argument, count 2
 *   whose distance overflows the float range
 *                    0; no output is read or written
 *
 * A variable's previous content is neither read nor released: it is
 * overwritten.
 */
INSIDE_LENGTH_API float LgSkeletonPolyg(int count, const float *x, const float *y,
                                        int *pathCount, float **pathX, float **pathY,
                                        int *arcCount, int **arcStart,
                                        float **arcA, float **arcB, float **arcC,
                                        float **arcFocusX, float **arcFocusY);

/*
 * Releases the arrays that LgSkeletonPolyg handed out.
 *
 * Each parameter is the address of a variable that holds NULL or an array
 * from LgSkeletonPolyg not yet released. A non-null array is released and its
 * variable set to NULL; a NULL variable, or a NULL address, is skipped. Safe
 * to call twice on the same variables.
 */
INSIDE_LENGTH_API void LgSkeletonPolygFree(float **pathX, float **pathY, int **arcStart,
                                           float **arcA, float **arcB, float **arcC,
                                           float **arcFocusX, float **arcFocusY);

#ifdef __cplusplus
}
#endif

#endif /* INSIDE_LENGTH_H */
