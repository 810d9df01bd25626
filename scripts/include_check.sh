#!/usr/bin/env bash
# Fails when the folders of src/ include each other in a circle, so that each folder stays a
# module that builds and reads on its own. engine/<sub> folders are one module each (scene and
# routine together), every game folder one module (content with its subfolders).
# Usage: scripts/include_check.sh [build-dir] [--edges]   (the build dir is not used)
set -euo pipefail
cd "$(dirname "$0")/.."
edges=0
for arg in "$@"; do [ "$arg" = "--edges" ] && edges=1; done
exec python3 - "$edges" <<'EOF'
import os, re, sys

show_edges = sys.argv[1] == "1"
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

def module(rel):
    parts = rel.split("/")
    if len(parts) == 1:
        return None
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/scene" if parts[1] in ("scene", "routine") else "engine/" + parts[1]
    return parts[0]

graph = {}      # module -> {module: example "file -> include"}
for root, _, files in os.walk("src"):
    for name in files:
        if not name.endswith((".hpp", ".cpp", ".h", ".inl")):
            continue
        path = os.path.join(root, name)
        rel = os.path.relpath(path, "src").replace(os.sep, "/")
        src_mod = module(rel)
        if src_mod is None:
            continue
        graph.setdefault(src_mod, {})
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = include.match(line)
                if not m:
                    continue
                target = m.group(1)
                if not os.path.exists(os.path.join("src", target)):
                    target = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                    if not os.path.exists(os.path.join("src", target)):
                        continue
                dst_mod = module(target.replace(os.sep, "/"))
                if dst_mod and dst_mod != src_mod:
                    graph[src_mod].setdefault(dst_mod, rel + " -> " + target)
                    graph.setdefault(dst_mod, {})

if show_edges:
    for a in sorted(graph):
        for b in sorted(graph[a]):
            print(f"{a} -> {b}   ({graph[a][b]})")

# Tarjan's strongly connected components; any with more than one folder holds a cycle.
index, low, stack, on_stack, comps = {}, {}, [], set(), []
def strong(v):
    index[v] = low[v] = len(index)
    stack.append(v); on_stack.add(v)
    for w in graph[v]:
        if w not in index:
            strong(w); low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop(); on_stack.discard(w); comp.append(w)
            if w == v:
                break
        comps.append(comp)
sys.setrecursionlimit(10000)
for v in sorted(graph):
    if v not in index:
        strong(v)

def cycle_in(comp):
    members = set(comp)
    start = min(comp)
    prev, queue = {start: None}, [start]
    while queue:    # shortest way from start back to start inside the component
        v = queue.pop(0)
        for w in sorted(graph[v]):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return path[::-1] + [start]
            if w not in prev:
                prev[w] = v; queue.append(w)
    return [start]

bad = [sorted(c) for c in comps if len(c) > 1]
if bad:
    for comp in bad:
        cyc = cycle_in(comp)
        print("include_check: cycle " + " -> ".join(cyc))
        for a, b in zip(cyc, cyc[1:]):
            print(f"  {a} -> {b}: {graph[a][b]}")
        if len(comp) > len(cyc) - 1:
            print("  folders in the same knot: " + ", ".join(comp))
    sys.exit(1)
print(f"include_check: {len(graph)} folders, no cycle")
EOF
