#!/usr/bin/env python3
"""Times this library and the tool a user would otherwise pick, side by side
in one run, on the same contours.

The peer: the Voronoi diagram (scipy.spatial.Voronoi) of the boundary
densified to 20000 samples, the Voronoi edges whose two ends lie inside the
polygon (shapely), and two Dijkstra sweeps (scipy.sparse.csgraph) over the
largest connected piece of them for the longest path's length. The library:
LgSkeleton through ctypes on the built shared library.

Contours: the benchmark's families, printed by bench_contour so that both
sides get exactly the benchmark's floats, and the outlines that
skimage.measure.find_contours traces in scikit-image's sample images, when
python3-skimage is installed. Each contour is timed `--repeat` times, the
library and the peer in turn, and the median is printed; contours whose
first library call takes longer than --single-run-above seconds are timed
once. Prints a Markdown table: corners, both times, their ratio, both
lengths and the peer's relative difference from the library.

    python3 bench/peer_compare.py --lib build-bench/libinside_length.so
    python3 bench/peer_compare.py --families traced --sizes 256,4096 --no-images
"""
import argparse
import ctypes
import os
import subprocess
import sys
import time

DEBIAN_PYTHON = "/usr/bin/python3"

try:
    import numpy as np
    from scipy.sparse import coo_matrix
    from scipy.sparse.csgraph import connected_components, dijkstra
    from scipy.spatial import Voronoi
    from shapely import vectorized
    from shapely.geometry import Polygon
except ImportError:
    # Debian's python3-scipy and python3-shapely live with Debian's python;
    # a python3 of one's own (pyenv, a venv) does not see them.
    if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and \
            os.path.exists(DEBIAN_PYTHON):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    raise

FAMILIES = ["traced", "ellipse", "blob", "star", "pixel", "regular"]
SIZES = [256, 1024, 4096, 32768]
# scikit-image's sample images traced as real outlines.
IMAGES = ["cell", "horse", "coins", "camera", "horse x4"]


def load_library(path):
    lib = ctypes.CDLL(path)
    lib.LgSkeleton.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_float),
                               ctypes.POINTER(ctypes.c_float)]
    lib.LgSkeleton.restype = ctypes.c_float
    return lib


def library_length(lib, xy):
    """LgSkeleton on float32 corners, and the time of the call alone."""
    x = np.ascontiguousarray(xy[:, 0], dtype=np.float32)
    y = np.ascontiguousarray(xy[:, 1], dtype=np.float32)
    px = x.ctypes.data_as(ctypes.POINTER(ctypes.c_float))
    py = y.ctypes.data_as(ctypes.POINTER(ctypes.c_float))
    start = time.perf_counter()
    length = lib.LgSkeleton(len(x), px, py)
    return length, time.perf_counter() - start


def densify(xy, samples):
    """Every corner, and each side cut into pieces of about perimeter /
    samples, so that the boundary carries about `samples` points (or one a
    corner, when there are more corners than that)."""
    ends = np.roll(xy, -1, axis=0)
    sides = np.hypot(*(ends - xy).T)
    pieces = np.maximum(1, np.rint(sides * (samples / sides.sum()))).astype(int)
    side = np.repeat(np.arange(len(xy)), pieces)
    first = np.repeat(np.cumsum(pieces) - pieces, pieces)
    t = (np.arange(len(side)) - first) / pieces[side]
    return xy[side] + t[:, None] * (ends[side] - xy[side])


def peer_length(xy, samples):
    """The densified-boundary Voronoi skeleton's longest path, and its time."""
    start = time.perf_counter()
    xy = xy.astype(np.float64)
    polygon = Polygon(xy)
    vor = Voronoi(densify(xy, samples))
    ridges = np.array(vor.ridge_vertices)
    ridges = ridges[(ridges >= 0).all(axis=1)]
    inside = vectorized.contains(polygon, vor.vertices[:, 0], vor.vertices[:, 1])
    ridges = ridges[inside[ridges].all(axis=1)]
    length = 0.0
    if len(ridges):
        # Renumber the vertices used, then sweep the largest connected piece.
        used, edges = np.unique(ridges, return_inverse=True)
        edges = edges.reshape(-1, 2)
        points = vor.vertices[used]
        weights = np.hypot(*(points[edges[:, 0]] - points[edges[:, 1]]).T)
        graph = coo_matrix((weights, (edges[:, 0], edges[:, 1])),
                           shape=(len(used), len(used))).tocsr()
        _, piece = connected_components(graph, directed=False)
        source = int(np.argmax(piece == np.bincount(piece).argmax()))
        first = dijkstra(graph, directed=False, indices=source)
        far = int(np.argmax(np.where(np.isfinite(first), first, -1)))
        second = dijkstra(graph, directed=False, indices=far)
        length = float(np.max(second[np.isfinite(second)]))
    return length, time.perf_counter() - start


def family_contour(tool, family, n):
    out = subprocess.run([tool, family, str(n)], check=True, capture_output=True,
                         text=True).stdout
    rows = [line.split() for line in out.splitlines() if line and not line.startswith("#")]
    return np.array(rows, dtype=np.float32)


def image_contours(names):
    """The longest closed iso-line of each sample image, as floats; images
    missing from the installed scikit-image are skipped with a note."""
    try:
        from skimage import data, filters, measure, transform
    except ImportError:
        print("python3-skimage is not installed: no traced sample images", file=sys.stderr)
        return []

    def horse():
        return (~data.horse()).astype(float), 0.5

    def otsu(image):
        return image, filters.threshold_otsu(image)

    images = {
        "cell": lambda: otsu(data.cell().astype(float)),
        "horse": horse,
        "coins": lambda: otsu(data.coins().astype(float)),
        # The photographed figure is dark and stands on the bottom edge: a
        # bright frame closes its outline.
        "camera": lambda: otsu(np.pad(data.camera().astype(float), 1, constant_values=255)),
        "horse x4": lambda: (transform.rescale(horse()[0], 4, order=1), 0.5),
    }
    found = []
    for name in names:
        try:
            image, level = images[name]()
        except Exception as e:  # not shipped with this scikit-image: the others still run
            print(f"sample image {name}: {e}", file=sys.stderr)
            continue
        closed = [c for c in measure.find_contours(image, level) if (c[0] == c[-1]).all()]
        if not closed:
            continue
        rc = max(closed, key=len)[:-1]
        # Columns as x, rows upwards as y, rounded to the library's floats.
        xy = np.column_stack([rc[:, 1], -rc[:, 0]]).astype(np.float32)
        keep = np.any(xy != np.roll(xy, -1, axis=0), axis=1)
        found.append((f"{name}, traced", xy[keep]))
    return found


def median(values):
    return float(np.median(values))


def measure(lib, xy, samples, repeat, single_run_above):
    lib_times, peer_times = [], []
    for _ in range(repeat):
        lib_len, t = library_length(lib, xy)
        lib_times.append(t)
        peer_len, t = peer_length(xy, samples)
        peer_times.append(t)
        if lib_times[0] > single_run_above:
            break
    return lib_len, median(lib_times), peer_len, median(peer_times)


def fmt_ms(seconds):
    ms = 1e3 * seconds
    return f"{ms:.1f}" if ms < 100 else f"{ms:.0f}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--lib", default=os.path.join(root, "build-bench", "libinside_length.so"))
    parser.add_argument("--tool", help="bench_contour (default: beside the library, bench/)")
    parser.add_argument("--families", default=",".join(FAMILIES))
    parser.add_argument("--sizes", default=",".join(map(str, SIZES)))
    parser.add_argument("--images", default=",".join(IMAGES),
                        help="scikit-image samples to trace, comma-separated")
    parser.add_argument("--no-images", action="store_true")
    parser.add_argument("--skip", default="", metavar="FAMILY/N,...",
                        help="family contours to leave out, e.g. ellipse/32768")
    parser.add_argument("--samples", type=int, default=20000)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--single-run-above", type=float, default=5.0, metavar="SECONDS")
    parser.add_argument("--check", type=float, metavar="REL",
                        help="exit 1 when the peer's relative difference exceeds REL on a "
                             "contour the library measures (not 0)")
    args = parser.parse_args()
    tool = args.tool or os.path.join(os.path.dirname(os.path.abspath(args.lib)), "bench",
                                     "bench_contour")
    lib = load_library(args.lib)

    contours = []
    skip = set(filter(None, args.skip.split(",")))
    for family in filter(None, args.families.split(",")):
        for n in map(int, filter(None, args.sizes.split(","))):
            if f"{family}/{n}" not in skip:
                contours.append((f"{family} {n}", family_contour(tool, family, n)))
    if not args.no_images:
        contours += image_contours(filter(None, args.images.split(",")))

    print(f"peer: Voronoi of the boundary densified to {args.samples} samples; median of "
          f"{args.repeat} runs (one above {args.single_run_above:g} s of library time)\n")
    print("| contour | corners | library ms | µs per corner | peer ms | peer / library "
          "| library length | peer length | peer rel. diff. |")
    print("|---|---|---|---|---|---|---|---|---|")
    off = []
    per_corner = {}
    for name, xy in contours:
        lib_len, lib_t, peer_len, peer_t = measure(lib, xy, args.samples, args.repeat,
                                                   args.single_run_above)
        rel = (peer_len - lib_len) / lib_len if lib_len != 0 else None
        if rel is not None and args.check is not None and abs(rel) > args.check:
            off.append(name)
        cells = [name, str(len(xy)), fmt_ms(lib_t), f"{1e6 * lib_t / len(xy):.1f}",
                 fmt_ms(peer_t), f"{peer_t / lib_t:.2f}", f"{lib_len:.7g}", f"{peer_len:.7g}",
                 "(library answers 0)" if rel is None else f"{rel:+.1e}"]
        print("| " + " | ".join(cells) + " |", flush=True)
        per_corner[name] = lib_t / len(xy)
    growth = []
    for family in filter(None, args.families.split(",")):
        small, large = (per_corner.get(f"{family} {n}") for n in (1024, 32768))
        if small and large:
            growth.append(f"{family} {large / small:.2f}")
    if growth:
        print("\nlibrary time per corner at 32768 over that at 1024: " + ", ".join(growth))
    if off:
        print(f"\nthe peer is more than {args.check:g} off the library on: " + ", ".join(off),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
