/* Compiled as strict C99: the public header must be plain C. Also calls the
 * library the way a C host does. */
#include "inside_length.h"

#include <stdio.h>

int main(void) {
  const float x[] = {0.0f, 3.0f};
  const float y[] = {0.0f, 4.0f};
  int pathCount = -1, arcCount = -1;
  float *pathX = NULL, *pathY = NULL, *arcA = NULL, *arcB = NULL, *arcC = NULL;
  float *arcFocusX = NULL, *arcFocusY = NULL;
  int *arcStart = NULL;
  float length = LgSkeletonPolyg(2, x, y, &pathCount, &pathX, &pathY, &arcCount, &arcStart,
                                 &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
  int ok = length == 5.0f && LgSkeleton(2, x, y) == 5.0f && pathCount == 2 && arcCount == 0 &&
           pathX != NULL && pathX[1] == 3.0f && pathY[1] == 4.0f;
  LgSkeletonPolygFree(&pathX, &pathY, &arcStart, &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
  ok = ok && pathX == NULL && pathY == NULL;
  if (!ok) fprintf(stderr, "C caller saw unexpected results\n");
  return ok ? 0 : 1;
}
