#!/usr/bin/env python3
"""How many objects of a build depend on each header: what touching it rebuilds.

Reads the dependency data the compiler left for ninja (`ninja -t deps`), so it
needs a build that has compiled every object once. Prints, for every header
under the given folders (frame/ by default), the objects that depend on it and
their share of all objects, most depended-on first. A batch of sources (of a
test program or of a library) compiled as one object counts once, and depends
on what any of them includes; with -DVORTA_UNITY_LIBS=OFF and
-DVORTA_UNITY_TESTS=OFF every source is an object of its own.

  tools/fanout.py [--build DIR] [--under frame/] [--max PCT [--limits FILE]]
                  [--why HEADER] [--ninja PROGRAM]

--max PCT  exits 1 when a listed header reaches more than PCT % of the objects.
--limits F a header's own share, for the headers that reach more than PCT %
           by what they are rather than by who includes them: each line
           "HEADER<tab>PCT<tab>why"; such a header fails above its own PCT.
--why H    for the objects that depend on H, which header each one's source
           includes directly brings H in (the first-party includes only),
           to see which include line to change.
"""
import argparse
import collections
import os
import re
import subprocess
import sys


def read_deps(build, root, ninja="ninja"):
    """{object: set of first-party files it depends on, relative to root}."""
    out = subprocess.run([ninja, "-C", build, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    deps = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
            continue
        if not line.startswith((" ", "\t")):
            target = line.split(":", 1)[0]
            # Precompiled headers and other non-object records are not what
            # touching a header recompiles one by one.
            current = deps.setdefault(target, set()) if target.endswith(".o") else None
            continue
        if current is None:
            continue
        path = os.path.normpath(os.path.join(build, line.strip()))
        rel = os.path.relpath(path, root)
        if not rel.startswith(".."):
            current.add(rel)
    return deps


def sources_of(obj, root, build):
    """The repository sources an object was compiled from: one, or for a
    unity-built object the sources its batch includes."""
    # CMake names an object <dir>/CMakeFiles/<target>.dir/<path under dir>.o,
    # a unity batch <dir>/CMakeFiles/<target>.dir/Unity/unity_N_cxx.cxx.o
    # compiled from the .cxx beside it in the build folder.
    m = re.match(r"(?:(.*)/)?CMakeFiles/[^/]+\.dir/(.*)\.o$", obj)
    if not m:
        return []
    if m.group(2).startswith("Unity/"):
        try:
            text = open(os.path.join(build, obj[:-2]), errors="replace").read()
        except OSError:
            return []
        found = (os.path.relpath(os.path.normpath(i), root) for i in INCLUDE.findall(text))
        return [f for f in found if not f.startswith("..")]
    src = os.path.normpath(os.path.join(m.group(1) or "", m.group(2)))
    return [src] if os.path.exists(os.path.join(root, src)) else []


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def direct_includes(path, root, cache={}):
    if path not in cache:
        try:
            text = open(os.path.join(root, path), errors="replace").read()
        except OSError:
            text = ""
        found = []
        for inc in INCLUDE.findall(text):
            for cand in (inc, os.path.normpath(os.path.join(os.path.dirname(path), inc))):
                if os.path.exists(os.path.join(root, cand)):
                    found.append(cand)
                    break
        cache[path] = found
    return cache[path]


def reaches(start, target, root, memo):
    if start == target:
        return True
    if start in memo:
        return memo[start]
    memo[start] = False  # include guards: a cycle reaches nothing new
    memo[start] = any(reaches(i, target, root, memo) for i in direct_includes(start, root))
    return memo[start]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(here))
    ap.add_argument("--build", default=None, help="build folder (default ROOT/build)")
    ap.add_argument("--under", action="append", help="folder of the headers to list (frame/)")
    ap.add_argument("--max", type=float, default=None)
    ap.add_argument("--limits", default=None)
    ap.add_argument("--why", default=None)
    ap.add_argument("--ninja", default="ninja")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    build = os.path.abspath(args.build or os.path.join(root, "build"))
    unders = [u.rstrip("/") + "/" for u in (args.under or ["frame/"])]

    deps = read_deps(build, root, args.ninja)
    total = len(deps)
    if total == 0:
        sys.exit("no dependency data in %s: build it first" % build)

    if args.why:
        target = os.path.normpath(args.why)
        through = collections.Counter()
        memo = {}
        users = [o for o, d in deps.items() if target in d]
        for obj in users:
            srcs = sources_of(obj, root, build)
            if not srcs:
                through["(source not found)"] += 1
                continue
            firsts = sorted({i for src in srcs for i in direct_includes(src, root)
                             if reaches(i, target, root, memo)})
            for i in firsts or ["(includes it only through a system path)"]:
                through[i] += 1
        print("%s: %d of %d objects (%.1f%%); their direct includes that bring it in:"
              % (target, len(users), total, 100.0 * len(users) / total))
        for inc, n in through.most_common():
            print("%6d  %s" % (n, inc))
        return 0

    counts = collections.Counter()
    for d in deps.values():
        for f in d:
            if f.endswith((".h", ".hpp")) and any(f.startswith(u) for u in unders):
                counts[f] += 1
    # Headers nothing compiled includes still belong in the table, at zero.
    for u in unders:
        for dirpath, _, files in os.walk(os.path.join(root, u)):
            for name in files:
                if name.endswith((".h", ".hpp")):
                    counts.setdefault(os.path.relpath(os.path.join(dirpath, name), root), 0)

    limits = {}
    if args.limits:
        for line in open(args.limits):
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2 and not line.startswith("#"):
                limits[fields[0]] = float(fields[1])
    over = []
    print("%7s %7s  %s   (of %d objects)" % ("objects", "share", "header", total))
    for h, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])):
        share = 100.0 * n / total
        limit = limits.get(h, args.max)
        print("%7d %6.1f%%  %s%s" % (n, share, h,
                                    "  (its own limit %.0f%%)" % limit if h in limits else ""))
        if limit is not None and share > limit:
            over.append("%s (%.1f%% > %.0f%%)" % (h, share, limit))
    if over:
        print("over the limit: %s" % ", ".join(over), file=sys.stderr)
        print("(tools/fanout.py --why HEADER tells through which includes)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:  # a reader such as head stopped early
        sys.stderr.close()
        sys.exit(0)
