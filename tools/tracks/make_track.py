#!/usr/bin/env python3
"""Builds a track scene from its short source (tools/tracks/NAME.track.json).

The source names the circuit's centre line as control points of a closed Catmull-Rom curve in
driving order, the road's width, the walls, ramps and jumps, the spacing of the path points and
the start grid, and holds the scene's hand-authored objects. The tool writes the road, wall, ramp
and jump meshes (OBJ), their materials and the scene file, with the track's root object in place
of the source's {"generated": "track"} entry.

    make_track.py SOURCE ASSET_ROOT           writes the files
    make_track.py SOURCE ASSET_ROOT --check   fails when a committed file differs from what the
                                              tool makes now
"""
import argparse
import json
import math
import os
import sys


def fmt(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def rounded(values):
    return [float(fmt(v)) for v in values]


# --- the centre line -------------------------------------------------------------------------

def catmull_rom(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def dense_loop(control, per_segment=64):
    n = len(control)
    points = []
    for i in range(n):
        p0, p1, p2, p3 = control[i - 1], control[i], control[(i + 1) % n], control[(i + 2) % n]
        for k in range(per_segment):
            points.append(catmull_rom(p0, p1, p2, p3, k / per_segment))
    return points


class CentreLine:
    """The closed centre line, measured by arc length from the first control point."""

    def __init__(self, control):
        self.points = dense_loop(control)
        self.lengths = [0.0]
        for i in range(len(self.points)):
            a, b = self.points[i], self.points[(i + 1) % len(self.points)]
            self.lengths.append(self.lengths[-1] + math.dist(a, b))
        self.length = self.lengths[-1]

    def at(self, s):
        """Position (x, z) and unit tangent at arc length s (wrapping round)."""
        s %= self.length
        lo, hi = 0, len(self.points)
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.lengths[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.points[lo], self.points[(lo + 1) % len(self.points)]
        span = self.lengths[lo + 1] - self.lengths[lo]
        f = (s - self.lengths[lo]) / span if span > 0 else 0.0
        pos = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
        tx, tz = b[0] - a[0], b[1] - a[1]
        norm = math.hypot(tx, tz) or 1.0
        return pos, (tx / norm, tz / norm)

    def frame(self, s, y=0.0, lateral=0.0):
        """The point `lateral` to the right of the centre at arc length s, at height y."""
        (x, z), (tx, tz) = self.at(s)
        # Left-handed, +y up: the right of forward (tx, tz) is (tz, -tx).
        return (x + tz * lateral, y, z - tx * lateral)

    def stations(self, spacing):
        count = max(4, int(round(self.length / spacing)))
        return [self.length * i / count for i in range(count)]


# --- meshes ---------------------------------------------------------------------------------

class Mesh:
    def __init__(self):
        self.positions, self.normals, self.faces = [], [], []

    def quad(self, a, b, c, d, facing):
        """Quad a-b-c-d (in order round its edge), front side toward `facing`."""
        self.triangle(a, b, c, facing)
        self.triangle(a, c, d, facing)

    def triangle(self, a, b, c, facing):
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n))
        if length < 1e-9:
            return
        # Clockwise seen from the front faces the viewer: the cross product points to the front.
        if sum(n[i] * facing[i] for i in range(3)) < 0:
            b, c = c, b
            n = [-x for x in n]
        base = len(self.positions)
        self.positions += [a, b, c]
        self.normals.append([x / length for x in n])
        self.faces.append((base, base + 1, base + 2, len(self.normals) - 1))

    def obj(self, name):
        lines = [f"# {name}, made by tools/tracks/make_track.py; do not edit"]
        lines += ["v " + " ".join(fmt(c) for c in p) for p in self.positions]
        lines += ["vn " + " ".join(fmt(c) for c in n) for n in self.normals]
        lines += [f"f {a + 1}//{n + 1} {b + 1}//{n + 1} {c + 1}//{n + 1}" for a, b, c, n in self.faces]
        return "\n".join(lines) + "\n"


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def road_mesh(line, layout):
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    stations = line.stations(layout["meshSpacing"])
    for i, s in enumerate(stations):
        t = stations[(i + 1) % len(stations)] if i + 1 < len(stations) else line.length
        l0, r0 = line.frame(s, 0, -half), line.frame(s, 0, half)
        l1, r1 = line.frame(t, 0, -half), line.frame(t, 0, half)
        mesh.quad(l0, l1, r1, r0, (0, 1, 0))
    return mesh


def wall_mesh(line, layout):
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    height, thick = layout["wallHeight"], layout["wallThickness"]
    stations = line.stations(layout["meshSpacing"])
    for side in (-1, 1):
        inner, outer = side * half, side * (half + thick)
        for i, s in enumerate(stations):
            t = stations[(i + 1) % len(stations)] if i + 1 < len(stations) else line.length
            ib0, ib1 = line.frame(s, 0, inner), line.frame(t, 0, inner)
            it0, it1 = line.frame(s, height, inner), line.frame(t, height, inner)
            ob0, ob1 = line.frame(s, 0, outer), line.frame(t, 0, outer)
            ot0, ot1 = line.frame(s, height, outer), line.frame(t, height, outer)
            centre = line.frame(s, height / 2, 0)
            toward_road = sub(centre, line.frame(s, height / 2, inner))
            mesh.quad(ib0, ib1, it1, it0, toward_road)
            mesh.quad(it0, it1, ot1, ot0, (0, 1, 0))
            mesh.quad(ob0, ob1, ot1, ot0, [-x for x in toward_road])
    return mesh


def profile_height(feature, d):
    """Height of a ramp or jump at distance d from its foot."""
    up, flat, down, h = feature["up"], feature.get("flat", 0.0), feature.get("down", 0.0), feature["height"]
    if d <= up:
        return h * d / up
    if d <= up + flat:
        return h
    if down > 0 and d <= up + flat + down:
        return h * (1 - (d - up - flat) / down)
    return 0.0


def feature_length(feature):
    return feature["up"] + feature.get("flat", 0.0) + feature.get("down", 0.0)


def feature_mesh(line, layout, feature):
    """A ramp (up, flat, down) or a jump (up, then a sheer drop) across the whole road."""
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    start = feature["at"] * line.length
    length = feature_length(feature)
    steps = max(2, int(math.ceil(length / feature.get("step", 1.0))))
    ds = [length * k / steps for k in range(steps + 1)]
    for k in range(steps):
        a, b = ds[k], ds[k + 1]
        ha, hb = profile_height(feature, a), profile_height(feature, b)
        la, ra = line.frame(start + a, ha, -half), line.frame(start + a, ha, half)
        lb, rb = line.frame(start + b, hb, -half), line.frame(start + b, hb, half)
        mesh.quad(la, lb, rb, ra, (0, 1, 0))
        for side, top_a, top_b in ((-1, la, lb), (1, ra, rb)):
            foot_a = (top_a[0], 0.0, top_a[2])
            foot_b = (top_b[0], 0.0, top_b[2])
            outward = sub(top_a, line.frame(start + a, ha, 0))
            mesh.quad(foot_a, foot_b, top_b, top_a, outward)
    if feature.get("down", 0.0) <= 0 and feature["height"] > 0:
        # The jump's lip drops sheer to the road.
        h = feature["height"]
        lt, rt = line.frame(start + length, h, -half), line.frame(start + length, h, half)
        lf, rf = line.frame(start + length, 0, -half), line.frame(start + length, 0, half)
        _, (tx, tz) = line.at(start + length)
        mesh.quad(lf, rf, rt, lt, (tx, 0, tz))
    return mesh


def surface_height(layout, line, s):
    """The driving surface's height at arc length s (ramps and jumps included)."""
    height = 0.0
    for feature in layout.get("features", []):
        d = (s - feature["at"] * line.length) % line.length
        if d <= feature_length(feature):
            height = max(height, profile_height(feature, d))
    return height


# --- the scene ------------------------------------------------------------------------------

def mesh_object(name, layer, model, material, physics, tag=None):
    node = {"name": name, "layer": layer}
    if tag:
        node["tag"] = tag
    node["components"] = [
        {"type": "MeshFilter", "fields": {"mesh": model}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}},
        {"type": "MeshCollider", "fields": {"mesh": model, "material": physics}},
    ]
    return node


def track_root(layout, line):
    models = layout["models"]
    materials = layout["materials"]
    children = [
        mesh_object("Road", "Track", f"{models}/Road", f"{materials}/Road", layout["roadPhysics"]),
        mesh_object("Walls", "TrackWalls", f"{models}/Walls", f"{materials}/Walls", layout["wallPhysics"], "Walls"),
    ]
    for feature in layout.get("features", []):
        children.append(mesh_object(feature["name"], "Track", f"{models}/{feature['name']}",
                                    f"{materials}/Ramp", layout["roadPhysics"]))

    point_nodes = []
    for i, s in enumerate(line.stations(layout["pointSpacing"])):
        x, _, z = line.frame(s)
        y = surface_height(layout, line, s) + layout["pointHeight"]
        point_nodes.append({"name": f"P{i:02d}", "position": rounded([x, y, z])})
    children.append({"name": "Points", "children": point_nodes})

    grid = layout["grid"]
    slots = []
    for k in range(grid["slots"]):
        row, lane = divmod(k, 2)
        x = (-1 if lane == 0 else 1) * grid["laneOffset"]
        z = -(grid["behindLine"] + row * grid["rowSpacing"] + lane * grid["rowSpacing"] / 2)
        slots.append({"name": f"Slot{k}", "position": rounded([x, 0, z])})
    first = point_nodes[0]["position"]
    children.append({
        "name": "StartGrid",
        "position": first,
        "components": [{"type": "TrackStartingLocations",
                        "fields": {"points": [f"Track/StartGrid/{slot['name']}" for slot in slots]}}],
        "children": slots,
    })
    return {
        "name": "Track",
        "components": [{"type": "TrackController", "fields": {
            "startLocations": "Track/StartGrid",
            "points": [f"Track/Points/{node['name']}" for node in point_nodes],
        }}],
        "children": children,
    }


def build(source):
    layout = source["track"]
    line = CentreLine([tuple(p) for p in layout["centreLine"]])
    files = {
        f"{layout['models']}/Road.obj": road_mesh(line, layout).obj("Road"),
        f"{layout['models']}/Walls.obj": wall_mesh(line, layout).obj("Walls"),
    }
    for feature in layout.get("features", []):
        files[f"{layout['models']}/{feature['name']}.obj"] = feature_mesh(line, layout, feature).obj(feature["name"])
    for name, material in layout["materialColors"].items():
        files[f"{layout['materials']}/{name}.json"] = json.dumps(
            {"shader": "Lit", "name": f"{source['scene']}{name}", "color": material}) + "\n"
    objects = []
    for node in source["objects"]:
        objects.append(track_root(layout, line) if node == {"generated": "track"} else node)
    scene = {"settings": source.get("settings", {}), "objects": objects}
    files[f"Scenes/{source['scene']}.json"] = json.dumps(scene, indent=2) + "\n"
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("asset_root")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    with open(args.source) as f:
        source = json.load(f)
    files = build(source)
    stale = []
    for path, text in sorted(files.items()):
        full = os.path.join(args.asset_root, path)
        if args.check:
            try:
                with open(full) as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    if stale:
        print("out of date (run tools/tracks/make_track.py): " + ", ".join(stale))
        return 1
    print(f"{source['scene']}: {len(files)} files {'up to date' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
