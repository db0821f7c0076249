#!/usr/bin/env python3
"""Tables of one benchmark run (its JSON output): time per vertex of a call
and of each stage, the stages' shares of the call, their growth from 4096 to
32768 vertices, and the thread throughput."""
import json
import sys

FAMILIES = ["regular", "star", "pixel", "blob", "traced", "ellipse"]
SIZES = [16, 256, 4096, 32768]
STAGES = ["insert_polygon", "build_skeleton_graph", "longest_skeleton_length",
          "longest_skeleton_path", "teardown"]
TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(path):
    with open(path) as f:
        run = json.load(f)
    times, threads, corners = {}, {}, {}
    for b in run["benchmarks"]:
        if b.get("error_occurred") or b.get("run_type") == "aggregate":
            continue
        parts = b["name"].split("/")
        if parts[0] == "throughput":
            threads[int(parts[-1].split(":")[1])] = b["items_per_second"]
        else:
            times[(parts[0], parts[1], int(parts[2]))] = b["real_time"] * TO_US[b["time_unit"]]
            if "corners" in b:  # a traced contour has about n corners, not n
                corners[(parts[1], int(parts[2]))] = int(b["corners"])
    return run.get("context", {}), times, threads, corners


def fmt(value, digits=2):
    return "-" if value is None else f"{value:.{digits}f}"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def main(path):
    context, t, threads, corners = load(path)
    get = lambda case, f, n: t.get((case, f, n))
    print(f"\nload average during the run: {context.get('load_avg')}")
    # Shares of the LgSkeleton call. "after insert" adds up the stages that
    # follow the insertion (graph, sweeps, teardown), each timed alone; the
    # difference whole - insert is printed too, but for the slow contours it
    # rests on single runs and carries their noise.
    print("\n| family | n | corners | LgSkeleton µs/vertex | Polyg / LgSkeleton | insert | build "
          "| sweeps | path | teardown | build + sweeps | after insert | 1 - insert/whole |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for f in FAMILIES:
        for n in SIZES:
            whole = get("LgSkeleton", f, n)
            if whole is None:
                continue
            shares = [ratio(get(s, f, n), whole) for s in STAGES]
            insert, build, sweeps, _, teardown = (get(s, f, n) for s in STAGES)
            rest = None if insert is None else 1 - insert / whole
            inner = None if build is None or sweeps is None else (build + sweeps) / whole
            after = None if inner is None or teardown is None else inner + teardown / whole
            count = corners.get((f, n), n)
            cells = [f, str(n), str(count), fmt(whole / count),
                     fmt(ratio(get("LgSkeletonPolyg", f, n), whole), 3)]
            cells += [fmt(None if s is None else 100 * s, 1) + "%" for s in shares]
            cells += [fmt(None if v is None else 100 * v, 1) + "%" for v in (inner, after, rest)]
            print("| " + " | ".join(cells) + " |")

    print("\nGrowth from 4096 to 32768 vertices (time ratio; 8 is linear):\n")
    print("| family | LgSkeleton | " + " | ".join(STAGES) + " |")
    print("|---|---|" + "---|" * len(STAGES))
    for f in FAMILIES:
        row = [ratio(get(c, f, 32768), get(c, f, 4096)) for c in ["LgSkeleton"] + STAGES]
        print(f"| {f} | " + " | ".join(fmt(r) for r in row) + " |")

    print("\nPixel outlines against random stars, time per vertex of LgSkeleton:\n")
    for n in SIZES:
        print(f"- n = {n}: {fmt(ratio(get('LgSkeleton', 'pixel', n), get('LgSkeleton', 'star', n)))}x")

    if threads:
        one = threads.get(1)
        print("\n| threads | contours/s | vs 1 thread |")
        print("|---|---|---|")
        for k in sorted(threads):
            print(f"| {k} | {threads[k]:.1f} | {fmt(ratio(threads[k], one))}x |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench.json")
