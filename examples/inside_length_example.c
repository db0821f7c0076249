/*
 * Reads a closed contour, one vertex a line as "x y", and prints its inside
 * length, the longest skeleton path and the parabolic arcs on it.
 *
 *   inside_length_example [contour-file]
 *
 * Without a file name the contour is read from standard input. Blank lines
 * and lines starting with '#' are skipped; the last vertex joins the first.
 */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "inside_length.h"

struct contour {
  float *x;
  float *y;
  int count;
  int capacity;
};

/* Reads one line of any length into *line (grown as needed) and its length
 * into *length. Returns 1 for a line, 0 at the end of input, -1 on a read or
 * allocation failure. */
static int read_line(FILE *in, char **line, size_t *size, size_t *length_out) {
  size_t length = 0;
  int c;
  while ((c = fgetc(in)) != EOF) {
    if (length + 1 >= *size) {
      size_t grown = *size ? *size * 2 : 128;
      char *bigger = realloc(*line, grown);
      if (bigger == NULL) return -1;
      *line = bigger;
      *size = grown;
    }
    if (c == '\n') break;
    (*line)[length++] = (char)c;
  }
  if (ferror(in)) return -1;
  if (c == EOF && length == 0) return 0;
  (*line)[length] = '\0';
  *length_out = length;
  return 1;
}

static const char *skip_space(const char *s) {
  while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\v' || *s == '\f') ++s;
  return s;
}

/* Parses one finite float at *s and moves *s past it. */
static int parse_float(const char **s, float *value) {
  char *end;
  *value = strtof(*s, &end);
  if (end == *s) return 0;
  if (!isfinite(*value)) return 0; /* also an overflow, which gives HUGE_VALF */
  *s = end;
  return 1;
}

static int append_vertex(struct contour *c, float x, float y) {
  if (c->count == c->capacity) {
    int grown = c->capacity ? c->capacity * 2 : 64;
    float *gx, *gy;
    if (c->capacity > (1 << 29)) return 0;
    gx = realloc(c->x, (size_t)grown * sizeof *gx);
    if (gx == NULL) return 0;
    c->x = gx;
    gy = realloc(c->y, (size_t)grown * sizeof *gy);
    if (gy == NULL) return 0;
    c->y = gy;
    c->capacity = grown;
  }
  c->x[c->count] = x;
  c->y[c->count] = y;
  ++c->count;
  return 1;
}

/* Reads the whole contour; on failure prints why, naming the input and the
 * line, and returns 0. */
static int read_contour(FILE *in, const char *name, struct contour *c) {
  char *line = NULL;
  size_t size = 0, length = 0;
  long number = 0;
  int ok = 1;
  int got = 0;
  while (ok && (got = read_line(in, &line, &size, &length)) == 1) {
    const char *s = skip_space(line);
    float x, y;
    ++number;
    if (strlen(line) != length) {
      fprintf(stderr, "%s:%ld: the line holds a NUL byte: not a text file?\n", name, number);
      ok = 0;
    } else if (*s == '\0' || *s == '#') {
      continue;
    } else if (!parse_float(&s, &x) || !parse_float(&s, &y) || *skip_space(s) != '\0') {
      fprintf(stderr, "%s:%ld: expected a vertex as two finite numbers \"x y\", got \"%.60s%s\"\n",
              name, number, line, strlen(line) > 60 ? "..." : "");
      ok = 0;
    } else if (!append_vertex(c, x, y)) {
      fprintf(stderr, "%s:%ld: too many vertices\n", name, number);
      ok = 0;
    }
  }
  if (ok && got < 0) {
    fprintf(stderr, "%s:%ld: cannot read: %s\n", name, number + 1, strerror(errno));
    ok = 0;
  }
  if (ok && c->count == 0) {
    fprintf(stderr, "%s: no vertices: the contour is empty (%ld lines, none \"x y\")\n", name,
            number);
    ok = 0;
  }
  free(line);
  return ok;
}

static void print_result(float length, int pathCount, const float *pathX, const float *pathY,
                         int arcCount, const int *arcStart, const float *arcA, const float *arcB,
                         const float *arcC, const float *arcFocusX, const float *arcFocusY) {
  int k, l;
  printf("inside length: %.7g\n", length);
  printf("path points: %d\n", pathCount);
  for (k = 0; k < pathCount; ++k) printf("  %d: %.7g %.7g\n", k, pathX[k], pathY[k]);
  printf("arcs: %d\n", arcCount);
  for (l = 0; l < arcCount; ++l)
    printf("  start %d  directrix %.7g %.7g %.7g  focus %.7g %.7g\n", arcStart[l], arcA[l],
           arcB[l], arcC[l], arcFocusX[l], arcFocusY[l]);
}

int main(int argc, char **argv) {
  const char *name = argc > 1 ? argv[1] : "<stdin>";
  FILE *in = stdin;
  struct contour c = {NULL, NULL, 0, 0};
  int pathCount = 0, arcCount = 0;
  float *pathX = NULL, *pathY = NULL;
  int *arcStart = NULL;
  float *arcA = NULL, *arcB = NULL, *arcC = NULL, *arcFocusX = NULL, *arcFocusY = NULL;
  float length;
  int ok;

  if (argc > 2) {
    fprintf(stderr, "usage: %s [contour-file]\n", argv[0]);
    return 2;
  }
  if (argc > 1) {
    in = fopen(name, "r");
    if (in == NULL) {
      fprintf(stderr, "%s: cannot open: %s\n", name, strerror(errno));
      return 1;
    }
  }
  ok = read_contour(in, name, &c);
  if (in != stdin) fclose(in);
  if (!ok) {
    free(c.x);
    free(c.y);
    return 1;
  }

  length = LgSkeletonPolyg(c.count, c.x, c.y, &pathCount, &pathX, &pathY, &arcCount, &arcStart,
                           &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
  if (c.count >= 3 && length == 0.0f) {
    /* 0 is also the answer of a failed computation, whose outputs are not
     * to be read: say so, print no path. */
    printf("inside length: 0\n");
    fprintf(stderr, "%s: no inside length: the contour is degenerate or its sides cross\n", name);
  } else {
    print_result(length, pathCount, pathX, pathY, arcCount, arcStart, arcA, arcB, arcC,
                 arcFocusX, arcFocusY);
  }
  LgSkeletonPolygFree(&pathX, &pathY, &arcStart, &arcA, &arcB, &arcC, &arcFocusX, &arcFocusY);
  free(c.x);
  free(c.y);
  return 0;
}
