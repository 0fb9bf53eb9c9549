#!/usr/bin/env python3
"""Builds a track scene from its short source (tools/tracks/NAME.track.json).

The source names the circuit's centre line as control points ([x, z] or [x, z, height]) of a
closed Catmull-Rom curve in driving order, where that loop is cut into path pieces ("cuts",
fractions of the lap), extra pieces that leave the loop at one cut and rejoin it at another
("branches"), the path variants that chain pieces into a lap, the road's width, the walls, ramps
and jumps, the city around the road (buildings, lamp posts), the arrow signs at corners, the
spacing of the path points, and the scene's hand-authored objects. Placements go by distance
along a piece's centre line.

The tool writes the road, wall, ramp, sign and dressing meshes (OBJ), their materials, the arrow
and finish-line textures (PNG) and the scene file, with the generated objects in place of the
source's {"generated": "track" | "paths" | "controller" | "arrows" | "startGrid"} entries.

The source's "track" keys:
    centreLine      closed loop of control points, in driving order
    cuts            control point indices where the loop's pieces meet (from 0); pieces 1..n
    branches        extra pieces {"from": cut, "to": cut, "via": [points], "against": bool}
                    numbered after the loop's pieces; "against": authored opposite to the loop
    variants        [{"parts": [piece, -piece (driven backwards), ...], "colliders": [...],
                    "reverseArrows": [...]}], indices into "extraColliders" (names of objects
                    under "Track": barriers and signs)
    features        ramps and jumps {"name", "piece", "at" (fraction), "up", "flat", "down",
                    "height", "lanes": [left, right]}
    barriers        slanted walls {"name", "piece", "from", "to" (metres), "lanes", "components"}
    arrows          signs: {"auto": degrees} before every corner that turns that much, or
                    {"name", "piece", "at" (metres), "extra": true} for a sign of its own
    wallFence       {"height", "thickness"}: the walls' collision shape, taller and thicker than
                    the drawn walls ("wallHeight", "wallThickness") so no car is thrown over them
    ground          {"size", "top", "margin"}: the solid ground under the whole track, a box whose
                    top is at "top"; it must reach "margin" metres past the road everywhere
    lamps, buildings, finishLine, grid, roadWidth, walls, spacings, materials

    make_track.py SOURCE ASSET_ROOT           writes the files
    make_track.py SOURCE ASSET_ROOT --check   fails when a committed file differs from what the
                                              tool makes now
"""
import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_math import fmt, rounded, yaw_of  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
import png_images  # noqa: E402
import track_art  # noqa: E402
import city_look  # noqa: E402


class TrackError(Exception):
    pass


# --- the centre line -------------------------------------------------------------------------

def catmull_rom(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def hermite(p0, m0, p1, m1, t):
    t2, t3 = t * t, t * t * t
    h00, h10, h01, h11 = 2 * t3 - 3 * t2 + 1, t3 - 2 * t2 + t, -2 * t3 + 3 * t2, t3 - t2
    return tuple(h00 * a + h10 * b + h01 * c + h11 * d for a, b, c, d in zip(p0, m0, p1, m1))


def point3(control):
    """A control point [x, z] or [x, z, height] as (x, height, z)."""
    if len(control) == 2:
        return (float(control[0]), 0.0, float(control[1]))
    return (float(control[0]), float(control[2]), float(control[1]))


PER_SEGMENT = 64


def dense_loop(control, per_segment=PER_SEGMENT):
    n = len(control)
    points = []
    for i in range(n):
        p0, p1, p2, p3 = control[i - 1], control[i], control[(i + 1) % n], control[(i + 2) % n]
        for k in range(per_segment):
            points.append(catmull_rom(p0, p1, p2, p3, k / per_segment))
    return points


def dense_open(control, start_tangent, end_tangent, per_segment=PER_SEGMENT):
    """An open curve through `control` leaving and arriving along the given unit tangents."""
    n = len(control)
    tangents = []
    for i in range(n):
        if i == 0 or i == n - 1:
            t = start_tangent if i == 0 else end_tangent
            span = math.dist(control[0], control[1]) if i == 0 else math.dist(control[-2], control[-1])
            tangents.append(tuple(c * span for c in t))
        else:
            tangents.append(tuple(0.5 * (a - b) for a, b in zip(control[i + 1], control[i - 1])))
    points = []
    for i in range(n - 1):
        for k in range(per_segment):
            points.append(hermite(control[i], tangents[i], control[i + 1], tangents[i + 1], k / per_segment))
    points.append(control[-1])
    return points


class Curve:
    """A dense centre line (x, height, z), measured by arc length from its first point."""

    def __init__(self, points, closed):
        self.points = points
        self.closed = closed
        self.lengths = [0.0]
        count = len(points) if closed else len(points) - 1
        for i in range(count):
            a, b = points[i], points[(i + 1) % len(points)]
            self.lengths.append(self.lengths[-1] + math.dist(a, b))
        self.length = self.lengths[-1]

    def _segment(self, s):
        if self.closed:
            s %= self.length
        else:
            s = min(max(s, 0.0), self.length)
        lo, hi = 0, len(self.lengths) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.lengths[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.points[lo], self.points[(lo + 1) % len(self.points)]
        span = self.lengths[lo + 1] - self.lengths[lo]
        f = (s - self.lengths[lo]) / span if span > 0 else 0.0
        return a, b, f

    def at(self, s):
        """Position (x, height, z) and horizontal unit tangent (tx, tz) at arc length s."""
        a, b, f = self._segment(s)
        pos = tuple(a[k] + (b[k] - a[k]) * f for k in range(3))
        tx, tz = b[0] - a[0], b[2] - a[2]
        norm = math.hypot(tx, tz) or 1.0
        return pos, (tx / norm, tz / norm)

    def tangent3(self, s):
        a, b, _ = self._segment(s)
        d = [b[k] - a[k] for k in range(3)]
        norm = math.sqrt(sum(x * x for x in d)) or 1.0
        return tuple(x / norm for x in d)


class Piece:
    """One path piece: a stretch [s0, s1] of a curve, measured from its start."""

    def __init__(self, number, curve, s0, s1, whole_loop=False, junctions=(None, None)):
        self.number = number
        # The cuts where the piece starts and ends.
        self.junctions = junctions
        self.curve = curve
        self.s0 = s0
        self.length = s1 - s0
        self.whole_loop = whole_loop

    def at(self, d):
        return self.curve.at(self.s0 + d)

    def frame(self, d, dy=0.0, lateral=0.0):
        """The point `lateral` to the right of the centre at distance d, `dy` above the centre."""
        (x, y, z), (tx, tz) = self.at(d)
        # Left-handed, +y up: the right of forward (tx, tz) is (tz, -tx).
        return (x + tz * lateral, y + dy, z - tx * lateral)

    def stations(self, spacing):
        """Mesh stations from the piece's start to its end, both included."""
        count = max(1, int(round(self.length / spacing)))
        return [self.length * i / count for i in range(count)] + [self.length]

    def point_stations(self, spacing):
        count = max(4 if self.whole_loop else 1, int(round(self.length / spacing)))
        if self.whole_loop:
            return [self.length * i / count for i in range(count)]
        # Centred in equal spans: the points read the same either way round, so a piece driven
        # backwards meets its neighbours one span apart, never on top of them.
        return [self.length * (i + 0.5) / count for i in range(count)]

    def turn(self, d, window=15.0):
        """Signed heading change (degrees, right positive) across d - window .. d + window."""
        _, (ax, az) = self.at(max(0.0, d - window) if not self.whole_loop else d - window)
        _, (bx, bz) = self.at(min(self.length, d + window) if not self.whole_loop else d + window)
        return math.degrees(math.atan2(ax * bz - az * bx, ax * bx + az * bz)) * -1.0


def build_pieces(layout):
    control = [point3(p) for p in layout["centreLine"]]
    loop = Curve(dense_loop(control), closed=True)
    # Pieces of the loop meet at control points, given by index.
    cuts = layout.get("cuts", [0])
    if not cuts or cuts[0] != 0 or any(b <= a for a, b in zip(cuts, cuts[1:])) or cuts[-1] >= len(control):
        raise TrackError("\"cuts\" must be control point indices from 0, rising")
    if len(cuts) == 1 and not layout.get("branches"):
        return loop, [Piece(1, loop, 0.0, loop.length, whole_loop=True)]
    pieces = []
    bounds = [loop.lengths[c * PER_SEGMENT] for c in cuts] + [loop.length]
    for i in range(len(cuts)):
        pieces.append(Piece(i + 1, loop, bounds[i], bounds[i + 1], junctions=(i, (i + 1) % len(cuts))))
    for branch in layout.get("branches", []):
        a, b = branch["from"], branch["to"]
        if not (0 <= a < len(cuts) and 0 <= b < len(cuts)):
            raise TrackError(f"branch {branch} names a cut that does not exist")
        sa, sb = bounds[a], bounds[b]
        start, end = loop.at(sa)[0], loop.at(sb)[0]
        via = [point3(p) for p in branch["via"]]
        # A branch authored against the loop's direction leaves and rejoins it backwards.
        sign = -1.0 if branch.get("against", False) else 1.0
        ta, tb = (tuple(sign * c for c in loop.tangent3(s)) for s in (sa, sb))
        curve = Curve(dense_open([start] + via + [end], ta, tb), closed=False)
        pieces.append(Piece(len(pieces) + 1, curve, 0.0, curve.length, junctions=(a, b)))
    return loop, pieces


# --- meshes ---------------------------------------------------------------------------------

class Mesh:
    def __init__(self):
        self.positions, self.uvs, self.normals, self.faces = [], [], [], []

    def quad(self, a, b, c, d, facing, uv=None):
        """Quad a-b-c-d (in order round its edge), front side toward `facing`."""
        ua, ub, uc, ud = uv if uv else (None, None, None, None)
        self.triangle(a, b, c, facing, (ua, ub, uc) if uv else None)
        self.triangle(a, c, d, facing, (ua, uc, ud) if uv else None)

    def triangle(self, a, b, c, facing, uv=None):
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n))
        if length < 1e-9:
            return
        uv = list(uv) if uv else None
        # Clockwise seen from the front faces the viewer: the cross product points to the front.
        if sum(n[i] * facing[i] for i in range(3)) < 0:
            b, c = c, b
            if uv:
                uv[1], uv[2] = uv[2], uv[1]
            n = [-x for x in n]
        base = len(self.positions)
        self.positions += [a, b, c]
        if uv:
            self.uvs += uv
        self.normals.append([x / length for x in n])
        self.faces.append((base, base + 1, base + 2, len(self.normals) - 1))

    def box(self, centre, right, forward, size, bottom=None):
        """An upright box: `size` (across, up, along), its base at centre height or `bottom`."""
        w, h, l = size[0] / 2, size[1], size[2] / 2
        base = centre[1] if bottom is None else bottom
        def corner(sx, up, sz):
            return (centre[0] + right[0] * sx * w + forward[0] * sz * l, base + up,
                    centre[2] + right[1] * sx * w + forward[1] * sz * l)
        c = {(sx, up, sz): corner(sx, up, sz) for sx in (-1, 1) for up in (0, h) for sz in (-1, 1)}
        r3, f3 = (right[0], 0, right[1]), (forward[0], 0, forward[1])
        self.quad(c[(1, 0, -1)], c[(1, 0, 1)], c[(1, h, 1)], c[(1, h, -1)], r3)
        self.quad(c[(-1, 0, -1)], c[(-1, 0, 1)], c[(-1, h, 1)], c[(-1, h, -1)], [-x for x in r3])
        self.quad(c[(-1, 0, 1)], c[(1, 0, 1)], c[(1, h, 1)], c[(-1, h, 1)], f3)
        self.quad(c[(-1, 0, -1)], c[(1, 0, -1)], c[(1, h, -1)], c[(-1, h, -1)], [-x for x in f3])
        self.quad(c[(-1, h, -1)], c[(1, h, -1)], c[(1, h, 1)], c[(-1, h, 1)], (0, 1, 0))

    def empty(self):
        return not self.faces

    def indexed_obj(self, name):
        """The mesh with each distinct position, uv and normal written once (drawn meshes only)."""
        lines = [f"# {name}, made by tools/tracks/make_track.py; do not edit"]
        tables = ({}, {}, {})
        faces = []
        for a, b, c, n in self.faces:
            corners = []
            for k in (a, b, c):
                keys = (tuple(fmt(x) for x in self.positions[k]), tuple(fmt(x) for x in self.uvs[k]),
                        tuple(fmt(x) for x in self.normals[n]))
                corners.append("/".join(str(table.setdefault(key, len(table)) + 1)
                                        for table, key in zip(tables, keys)))
            faces.append("f " + " ".join(corners))
        for prefix, table in zip(("v", "vt", "vn"), tables):
            lines += [f"{prefix} " + " ".join(key) for key in table]
        return "\n".join(lines + faces) + "\n"

    def obj(self, name):
        lines = [f"# {name}, made by tools/tracks/make_track.py; do not edit"]
        lines += ["v " + " ".join(fmt(c) for c in p) for p in self.positions]
        if self.uvs:
            lines += ["vt " + " ".join(fmt(c) for c in t) for t in self.uvs]
            lines += ["vn " + " ".join(fmt(c) for c in n) for n in self.normals]
            lines += [f"f {a + 1}/{a + 1}/{n + 1} {b + 1}/{b + 1}/{n + 1} {c + 1}/{c + 1}/{n + 1}"
                      for a, b, c, n in self.faces]
        else:
            lines += ["vn " + " ".join(fmt(c) for c in n) for n in self.normals]
            lines += [f"f {a + 1}//{n + 1} {b + 1}//{n + 1} {c + 1}//{n + 1}" for a, b, c, n in self.faces]
        return "\n".join(lines) + "\n"


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def road_mesh(piece, layout):
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    stations = piece.stations(layout["meshSpacing"])
    for s, t in zip(stations, stations[1:]):
        l0, r0 = piece.frame(s, 0, -half), piece.frame(s, 0, half)
        l1, r1 = piece.frame(t, 0, -half), piece.frame(t, 0, half)
        mesh.quad(l0, l1, r1, r0, (0, 1, 0))
    return mesh


KERB_WIDTH = 1.0
# A corner turning this much over 30 m gets kerbs.
KERB_TURN = 12.0


def road_look_mesh(piece, layout):
    """The road as drawn: asphalt with its lines, and kerb blocks along both edges in corners.
    The same surface as the road's collision mesh, cut in three strips across."""
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    edges = [-half, -half + KERB_WIDTH, half - KERB_WIDTH, half]
    kerb_u0, kerb_u1 = track_art.ROAD_U + 0.01, 0.99
    stations = piece.stations(layout["meshSpacing"])
    for s, t in zip(stations, stations[1:]):
        kerbed = abs(piece.turn((s + t) / 2)) >= KERB_TURN
        vs, vt = s / track_art.ROAD_LENGTH, t / track_art.ROAD_LENGTH
        for k in range(3):
            a, b = edges[k], edges[k + 1]
            if kerbed and k != 1:
                ua, ub = (kerb_u0, kerb_u1) if k == 0 else (kerb_u1, kerb_u0)
            else:
                ua, ub = [(x + half) / (2 * half) * track_art.ROAD_U for x in (a, b)]
            l0, r0 = piece.frame(s, 0, a), piece.frame(s, 0, b)
            l1, r1 = piece.frame(t, 0, a), piece.frame(t, 0, b)
            mesh.quad(l0, l1, r1, r0, (0, 1, 0), ((ua, vs), (ua, vt), (ub, vt), (ub, vs)))
    return mesh


def wall_mesh(piece, layout, height, thick, uv=False):
    """Both walls of a piece; with uv, the barrier texture runs along them (the drawn walls)."""
    mesh = Mesh()
    half = layout["roadWidth"] / 2
    stations = piece.stations(layout["meshSpacing"])
    for side in (-1, 1):
        inner, outer = side * half, side * (half + thick)
        for s, t in zip(stations, stations[1:]):
            ib0, ib1 = piece.frame(s, 0, inner), piece.frame(t, 0, inner)
            it0, it1 = piece.frame(s, height, inner), piece.frame(t, height, inner)
            ob0, ob1 = piece.frame(s, 0, outer), piece.frame(t, 0, outer)
            ot0, ot1 = piece.frame(s, height, outer), piece.frame(t, height, outer)
            centre = piece.frame(s, height / 2, 0)
            toward_road = sub(centre, piece.frame(s, height / 2, inner))
            if uv:
                us, ut = s / track_art.WALL_LENGTH, t / track_art.WALL_LENGTH
                side_uv = ((us, 0), (ut, 0), (ut, 1), (us, 1))
                top_uv = ((us, 0.8), (ut, 0.8), (ut, 1), (us, 1))
            else:
                side_uv = top_uv = None
            mesh.quad(ib0, ib1, it1, it0, toward_road, side_uv)
            mesh.quad(it0, it1, ot1, ot0, (0, 1, 0), top_uv)
            mesh.quad(ob0, ob1, ot1, ot0, [-x for x in toward_road], side_uv)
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


def feature_lanes(feature, layout):
    half = layout["roadWidth"] / 2
    lanes = feature.get("lanes", [-half, half])
    return max(-half, lanes[0]), min(half, lanes[1])


def feature_mesh(piece, layout, feature):
    """A ramp (up, flat, down) or a jump (up, then a sheer drop) across its lanes of the road."""
    mesh = Mesh()
    left, right = feature_lanes(feature, layout)
    start = feature["at"] * piece.length
    length = feature_length(feature)
    steps = max(2, int(math.ceil(length / feature.get("step", 1.0))))
    ds = [length * k / steps for k in range(steps + 1)]
    for k in range(steps):
        a, b = ds[k], ds[k + 1]
        ha, hb = profile_height(feature, a), profile_height(feature, b)
        la, ra = piece.frame(start + a, ha, left), piece.frame(start + a, ha, right)
        lb, rb = piece.frame(start + b, hb, left), piece.frame(start + b, hb, right)
        mesh.quad(la, lb, rb, ra, (0, 1, 0))
        for lateral, top_a, top_b in ((left, la, lb), (right, ra, rb)):
            foot_a = piece.frame(start + a, 0, lateral)
            foot_b = piece.frame(start + b, 0, lateral)
            outward = sub(top_a, piece.frame(start + a, ha, (left + right) / 2))
            mesh.quad(foot_a, foot_b, top_b, top_a, outward)
    if feature.get("down", 0.0) <= 0 and feature["height"] > 0:
        # The jump's lip drops sheer to the road.
        h = feature["height"]
        lt, rt = piece.frame(start + length, h, left), piece.frame(start + length, h, right)
        lf, rf = piece.frame(start + length, 0, left), piece.frame(start + length, 0, right)
        _, (tx, tz) = piece.at(start + length)
        mesh.quad(lf, rf, rt, lt, (tx, 0, tz))
    return mesh


def surface_height(layout, piece, d):
    """The driving surface's height above the centre line at distance d (ramps and jumps included)."""
    height = 0.0
    for feature in layout.get("features", []):
        if feature.get("piece", 1) != piece.number:
            continue
        left, right = feature_lanes(feature, layout)
        if not left <= 0 <= right:
            continue
        offset = d - feature["at"] * piece.length
        if piece.whole_loop:
            offset %= piece.length
        if 0 <= offset <= feature_length(feature):
            height = max(height, profile_height(feature, offset))
    return height


# --- textures -------------------------------------------------------------------------------

def arrow_texture():
    """Two chevrons pointing to +u, one bright and one dim: shifting by half swaps them."""
    width, height = 64, 32
    def pixel(x, y):
        cell, u = divmod(x, 32)
        v = abs(y + 0.5 - height / 2)
        # A chevron: a band whose u follows |v|, pointing right.
        inside = 0 <= (u + v * 0.9) - 20 < 9
        if not inside:
            return (24, 24, 28, 255)
        return (255, 208, 32, 255) if cell == 0 else (120, 96, 20, 255)
    return png_images.pixels_png(width, height, pixel)


def checker_texture():
    return png_images.pixels_png(8, 8, lambda x, y: (240, 240, 240, 255) if (x // 4 + y // 4) % 2 == 0 else (20, 20, 20, 255))


# --- the scene ------------------------------------------------------------------------------

def mesh_object(name, layer, model, material, physics=None, tag=None, collider=True):
    node = {"name": name, "layer": layer}
    if tag:
        node["tag"] = tag
    node["components"] = [
        {"type": "MeshFilter", "fields": {"mesh": model}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}},
    ]
    if collider:
        fields = {"mesh": model}
        if physics:
            fields["material"] = physics
        node["components"].append({"type": "MeshCollider", "fields": fields})
    return node


class Track:
    def __init__(self, source):
        self.source = source
        self.layout = source["track"]
        self.scene = source["scene"]
        self.models = self.layout["models"]
        self.materials = self.layout["materials"]
        self.loop, self.pieces = build_pieces(self.layout)
        self.single = len(self.pieces) == 1
        self.files = {}
        self.check_variants()
        self.check_crossings()

    # -- checks that the source makes a sound track --

    def check_variants(self):
        if self.single:
            return
        variants = self.layout.get("variants", [])
        if not variants:
            raise TrackError("a track of several pieces needs variants")
        for v, variant in enumerate(variants):
            chain = [self.piece_ends(part) for part in variant["parts"]]
            for k, (_, end) in enumerate(chain):
                start = chain[(k + 1) % len(chain)][0]
                if math.dist(end, start) > 0.5:
                    raise TrackError(f"variant {v}: part {k + 1} ends {math.dist(end, start):.1f} m from where "
                                     f"the next one starts")

    def piece_ends(self, part):
        piece = self.pieces[abs(part) - 1]
        a, b = piece.frame(0), piece.frame(piece.length)
        return (b, a) if part < 0 else (a, b)

    def check_crossings(self):
        """Roads that pass over each other keep a car's height between them."""
        clearance = self.layout.get("clearance", 6.0)
        reach = self.layout["roadWidth"] + 2 * self.layout["wallThickness"]
        samples = []
        for piece in self.pieces:
            for d in piece.stations(4.0):
                samples.append((piece.number, d, piece.frame(d)))
        cells = {}
        for entry in samples:
            _, _, p = entry
            cells.setdefault((int(p[0] // reach), int(p[2] // reach)), []).append(entry)
        together = set()
        for variant in self.layout.get("variants", [{"parts": [1]}]):
            used = [abs(part) for part in variant["parts"]]
            together |= {(a, b) for a in used for b in used}
        for number, d, p in samples:
            for dx in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    for other, e, q in cells.get((int(p[0] // reach) + dx, int(p[2] // reach) + dz), []):
                        if (number, other) not in together or math.hypot(p[0] - q[0], p[2] - q[2]) >= reach:
                            continue
                        if abs(p[1] - q[1]) >= clearance:
                            continue
                        if self.near_along(number, d, other, e, p, q):
                            continue
                        raise TrackError(f"piece {number} at {d:.0f} m runs into piece {other} at {e:.0f} m")

    def near_along(self, number, d, other, e, p, q):
        # Stretches of road that lead into each other (the same place of a piece, a seam or a
        # fork) are not crossings.
        near = 3 * self.layout["roadWidth"]
        if number == other:
            gap = abs(d - e)
            if self.pieces[number - 1].whole_loop:
                gap = min(gap, self.pieces[number - 1].length - gap)
            return gap < near
        a, b = self.pieces[number - 1], self.pieces[other - 1]
        def ends(piece, s):
            found = set()
            if s < near:
                found.add(piece.junctions[0])
            if piece.length - s < near:
                found.add(piece.junctions[1])
            return found
        return bool(ends(a, d) & ends(b, e))

    # -- files --

    def write_obj(self, name, mesh):
        self.files[f"{self.models}/{name}.obj"] = mesh.obj(name)
        return f"{self.models}/{name}"

    def write_drawn(self, name, mesh):
        """A mesh only drawn, never collided with: written compactly."""
        self.files[f"{self.models}/{name}.obj"] = mesh.indexed_obj(name)
        return f"{self.models}/{name}"

    def material(self, name, fields):
        body = {"shader": fields.get("shader", "Lit"), "name": f"{self.scene}{name}"}
        body.update({k: v for k, v in fields.items() if k != "shader"})
        self.files[f"{self.materials}/{name}.json"] = json.dumps(body) + "\n"
        return f"{self.materials}/{name}"

    def build_materials(self):
        for name, colour in self.layout["materialColors"].items():
            self.material(name, {"color": colour})
        for name, fields in self.layout.get("extraMaterials", {}).items():
            self.material(name, fields)
        look = self.source.get("look")
        if not look:
            return
        self.material("Road", {"color": look["roadTint"], "texture": "Textures/Track/Road"})
        self.material("Walls", {"color": look["wallTint"], "texture": "Textures/Track/Walls"})
        self.material("City", {"shader": "Facade", "texture": f"Textures/Track/{look['facades']}",
                               "floats": {"_Columns": track_art.COLUMNS, "_Rows": track_art.ROWS,
                                          "_Glow": look.get("glow", 0)}})
        self.material("Sky", {"shader": "Skybox", "texture": f"Textures/Track/{self.scene}Sky"})
        self.files["Textures/Track/Road.jpg"] = track_art.road_texture()
        self.files["Textures/Track/Walls.jpg"] = track_art.wall_texture()
        self.files[f"Textures/Track/{look['facades']}.jpg"] = track_art.facade_atlas(look["facades"] == "FacadesNight")
        self.files[f"Textures/Track/{self.scene}Sky.jpg"] = track_art.sky_panorama(look, self.sun_direction())
        self.files[f"Textures/Track/{self.scene}Grade.png"] = track_art.grade_lut(look)

    def sun_direction(self):
        """Where the scene's light comes from: against the forward axis of its "Sun"."""
        sun = next(node for node in self.source["objects"] if isinstance(node, dict) and node.get("name") == "Sun")
        pitch, yaw = (math.radians(a) for a in sun["rotation"][:2])
        forward = (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))
        return tuple(-c for c in forward)

    # -- the road of every piece --

    def piece_objects(self, piece):
        suffix = "" if self.single else str(piece.number)
        layout = self.layout
        road = mesh_object("Road" + suffix, "Track", self.write_obj("Road" + suffix, road_mesh(piece, layout)),
                           f"{self.materials}/Road", layout["roadPhysics"])
        if self.source.get("look"):
            # Drawn with its lines and kerbs; felt as the plain surface.
            road["components"][0]["fields"]["mesh"] = self.write_drawn("RoadSurface" + suffix,
                                                                       road_look_mesh(piece, layout))
        children = [road, self.walls(piece, suffix)]
        for feature in layout.get("features", []):
            if feature.get("piece", 1) != piece.number:
                continue
            model = self.write_obj(feature["name"], feature_mesh(piece, layout, feature))
            children.append(mesh_object(feature["name"], "Track", model, f"{self.materials}/Ramp",
                                        layout["roadPhysics"]))
        lamps = self.lamp_meshes(piece)
        if lamps:
            posts, heads = lamps
            children.append(mesh_object("Lamps" + suffix, "Default", self.write_obj("Lamps" + suffix, posts),
                                        f"{self.materials}/Lamp", collider=False))
            children.append(mesh_object("LampHeads" + suffix, "Default",
                                        self.write_obj("LampHeads" + suffix, heads),
                                        f"{self.materials}/LampLight", collider=False))
        return children

    def walls(self, piece, suffix):
        """The walls as drawn, and as felt: a taller, thicker fence of the same inner face, so a
        car thrown up at full speed (over a wreck, off a jump) stays on the road."""
        layout = self.layout
        fence = layout["wallFence"]
        if fence["height"] < layout["wallHeight"] or fence["thickness"] < layout["wallThickness"]:
            raise TrackError("the wall fence must be at least as high and thick as the walls")
        drawn = wall_mesh(piece, layout, layout["wallHeight"], layout["wallThickness"], uv=bool(self.source.get("look")))
        model = self.write_drawn("Walls" + suffix, drawn) if drawn.uvs else self.write_obj("Walls" + suffix, drawn)
        node = mesh_object("Walls" + suffix, "TrackWalls", model, f"{self.materials}/Walls", layout["wallPhysics"],
                           "Walls")
        collider = next(c for c in node["components"] if c["type"] == "MeshCollider")
        collider["fields"]["mesh"] = self.write_obj("WallFence" + suffix,
                                                    wall_mesh(piece, layout, fence["height"], fence["thickness"]))
        return node

    def lamp_meshes(self, piece):
        spec = self.layout.get("lamps")
        if not spec:
            return None
        posts, heads = Mesh(), Mesh()
        half = self.layout["roadWidth"] / 2 + self.layout["wallThickness"]
        spacing, height = spec["spacing"], spec["height"]
        count = max(1, int(piece.length // spacing))
        for k in range(count):
            d = (k + 0.5) * piece.length / count
            side = 1 if k % 2 == 0 else -1
            base = piece.frame(d, 0, side * (half + spec.get("offset", 0.8)))
            _, (tx, tz) = piece.at(d)
            right = (tz, -tx)
            inward = (-right[0] * side, -right[1] * side)
            posts.box(base, right, (tx, tz), (0.3, height, 0.3))
            arm = (base[0] + inward[0] * 1.0, base[1], base[2] + inward[1] * 1.0)
            posts.box(arm, inward, (tx, tz), (2.0, 0.2, 0.2), bottom=base[1] + height - 0.2)
            head = (base[0] + inward[0] * 1.9, base[1], base[2] + inward[1] * 1.9)
            heads.box(head, right, (tx, tz), (0.6, 0.3, 0.9), bottom=base[1] + height - 0.45)
        return posts, heads

    # -- the city --

    def buildings(self):
        spec = self.layout.get("buildings")
        if not spec:
            return []
        rng = random.Random(spec.get("seed", 1))
        colours = spec["colors"]
        meshes = [Mesh() for _ in colours]
        road_clear = self.layout["roadWidth"] / 2 + self.layout["wallThickness"] + spec.get("margin", 3.0)
        samples = [piece.frame(d) for piece in self.pieces for d in piece.stations(3.0)]
        cells = {}
        cell = 40.0
        for p in samples:
            cells.setdefault((int(p[0] // cell), int(p[2] // cell)), []).append(p)
        placed = []
        boxes = []
        for piece in self.pieces:
            d = spec["spacing"] / 2
            while d < piece.length:
                for side in (-1, 1):
                    width = rng.uniform(*spec["width"])
                    depth = rng.uniform(*spec["depth"])
                    height = rng.uniform(*spec["height"])
                    setback = rng.uniform(*spec["setback"])
                    colour = rng.randrange(len(colours))
                    radius = math.hypot(width, depth) / 2
                    centre = piece.frame(d, 0, side * (road_clear + setback + radius))
                    if not self.clear_of_road(centre, radius + road_clear, cells, cell):
                        continue
                    if any(math.hypot(centre[0] - q[0], centre[2] - q[2]) < radius + r + 1.0 for q, r in placed):
                        continue
                    placed.append((centre, radius))
                    _, (tx, tz) = piece.at(d)
                    meshes[colour].box(centre, (tz, -tx), (tx, tz), (depth, height, width),
                                       bottom=spec.get("base", -0.1))
                    boxes.append((centre, (tz, -tx), (tx, tz), (depth, height, width), colour))
                d += spec["spacing"] * rng.uniform(0.8, 1.25)
        nodes = []
        for i, mesh in enumerate(meshes):
            if mesh.empty():
                continue
            model = self.write_obj(f"Buildings{i}", mesh)
            if self.source.get("look"):
                node = mesh_object(f"Buildings{i}", "Default", model, None, self.layout["wallPhysics"])
                # Felt here, drawn as part of the city.
                node["components"] = node["components"][2:]
            else:
                material = self.material(f"Building{i}", {"color": colours[i]})
                node = mesh_object(f"Buildings{i}", "Default", model, material, self.layout["wallPhysics"])
            nodes.append(node)
        if self.source.get("look"):
            nodes.append(self.city(boxes, spec.get("base", -0.1)))
        return nodes

    def city(self, boxes, base):
        """Every building faced in the look's styles, and the start gantry, as one drawn mesh."""
        look = self.source["look"]
        styles = look["styles"]
        rng = random.Random(look.get("seed", 3))
        mesh = Mesh()
        for centre, right, forward, size, colour in boxes:
            column = styles[colour % len(styles)]
            city_look.building(mesh, centre, right, forward, size, base, column,
                               city_look.sign_column(rng, look.get("signs", 0.3)))
        if self.layout.get("finishLine"):
            piece = self.pieces[0]
            d = piece.point_stations(self.layout["pointSpacing"])[0]
            city_look.gantry(mesh, piece, d, self.layout["roadWidth"] / 2 + self.layout["wallThickness"], styles[0])
        model = self.write_drawn("City", mesh)
        node = mesh_object("City", "Default", model, f"{self.materials}/City", collider=False)
        return node

    @staticmethod
    def clear_of_road(centre, distance, cells, cell):
        cx, cz = int(centre[0] // cell), int(centre[2] // cell)
        reach = int(math.ceil(distance / cell))
        for dx in range(-reach, reach + 1):
            for dz in range(-reach, reach + 1):
                for p in cells.get((cx + dx, cz + dz), []):
                    if math.hypot(p[0] - centre[0], p[2] - centre[2]) < distance:
                        return False
        return True

    # -- arrows and the finish line --

    def arrow_signs(self):
        """Signs on the outside of corners, facing the drivers coming into them."""
        signs = []
        specs = self.layout.get("arrows", [])
        if not specs:
            return signs
        left_mesh, right_mesh = self.sign_mesh(False), self.sign_mesh(True)
        self.files[f"{self.models}/ArrowSignLeft.obj"] = left_mesh.obj("ArrowSignLeft")
        self.files[f"{self.models}/ArrowSignRight.obj"] = right_mesh.obj("ArrowSignRight")
        posts = Mesh()
        for leg in (-2.2, 2.2):
            posts.box((leg, 0, 0), (1, 0), (0, 1), (0.2, 1.4, 0.2))
        self.files[f"{self.models}/ArrowPosts.obj"] = posts.obj("ArrowPosts")
        half = self.layout["roadWidth"] / 2 + self.layout["wallThickness"]
        for k, spec in enumerate(self.arrow_places(specs)):
            piece = self.pieces[spec.get("piece", 1) - 1]
            d = spec["at"]
            turn = piece.turn(d)
            if abs(turn) < 10:
                raise TrackError(f"arrow {k} on piece {piece.number} at {d} m is not at a corner")
            right_turn = turn > 0
            # Outside of the corner: left of the road for a right turn.
            lateral = (-1 if right_turn else 1) * (half + 1.5)
            _, tangent = piece.at(d)
            position = piece.frame(d, 0, lateral)
            name = spec.get("name", f"Arrow{k}")
            signs.append((spec, {
                "name": name,
                "position": rounded(position),
                "rotation": rounded([0, yaw_of(tangent), 0]),
                "children": [
                    {"name": "Sign", "layer": "Default", "components": [
                        {"type": "MeshFilter", "fields": {
                            "mesh": f"{self.models}/ArrowSign{'Right' if right_turn else 'Left'}"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Arrows/Arrow"]}},
                        {"type": "TrackArrow", "fields": {"arrows": "Arrows#TrackArrows"}},
                    ]},
                    {"name": "Posts", "layer": "Default", "components": [
                        {"type": "MeshFilter", "fields": {"mesh": f"{self.models}/ArrowPosts"}},
                        {"type": "MeshRenderer", "fields": {"materials": [f"{self.materials}/Lamp"]}},
                    ]},
                ],
            }))
        return signs

    def arrow_places(self, specs):
        """The authored signs, and for {"auto": degrees} one sign before each corner that turns
        at least that much over 40 m, on every piece."""
        places = []
        for spec in specs:
            if "auto" not in spec:
                places.append(spec)
                continue
            for piece in self.pieces:
                peaks = []
                d = 20.0
                while d < piece.length - 20.0:
                    turn = abs(piece.turn(d, 20.0))
                    if turn >= spec["auto"]:
                        if peaks and d - peaks[-1][0] < spec.get("apart", 80.0):
                            if turn > peaks[-1][1]:
                                peaks[-1] = (d, turn)
                        else:
                            peaks.append((d, turn))
                    d += 5.0
                for d, _ in peaks:
                    at = max(20.0, d - spec.get("before", 10.0))
                    if any(other.get("piece", 1) == piece.number and abs(other["at"] - at) < 40.0
                           for other in specs if "auto" not in other):
                        continue
                    places.append({"piece": piece.number, "at": at,
                                   "name": f"Arrow{piece.number}_{int(at)}", "auto": True})
        return places

    @staticmethod
    def sign_mesh(points_right):
        """A double-sided board 5 x 1.5 m on 1.4 m posts; each face reads the texture unmirrored."""
        mesh = Mesh()
        w, lo, hi = 2.5, 1.4, 2.9
        a, b, c, d = (-w, lo, 0), (w, lo, 0), (w, hi, 0), (-w, hi, 0)
        u0, u1 = (0.0, 1.0) if points_right else (1.0, 0.0)
        # Front toward -z (the oncoming driver): the viewer's right is +x.
        mesh.quad(a, b, c, d, (0, 0, -1), ((u0, 0), (u1, 0), (u1, 1), (u0, 1)))
        # Back toward +z: the viewer's right is -x.
        mesh.quad(a, b, c, d, (0, 0, 1), ((u1, 0), (u0, 0), (u0, 1), (u1, 1)))
        return mesh

    def barrier(self, spec):
        """A wall from (from, lanes[0]) to (to, lanes[1]) of its piece, slanted across the lanes."""
        piece = self.pieces[spec["piece"] - 1]
        a = piece.frame(spec["from"], 0, spec["lanes"][0])
        b = piece.frame(spec["to"], 0, spec["lanes"][1])
        length = math.hypot(b[0] - a[0], b[2] - a[2])
        direction = ((b[0] - a[0]) / length, (b[2] - a[2]) / length)
        height = spec.get("height", 1.2)
        return {
            "name": spec["name"],
            "layer": "TrackWalls",
            "tag": "Walls",
            "position": rounded([(a[0] + b[0]) / 2, min(a[1], b[1]) + height / 2, (a[2] + b[2]) / 2]),
            "rotation": rounded([0, yaw_of(direction), 0]),
            "scale": rounded([spec.get("thickness", 0.6), height, length]),
            "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                {"type": "MeshRenderer", "fields": {"materials": [f"{self.materials}/Barrier"]}},
                {"type": "BoxCollider", "fields": {"material": self.layout["wallPhysics"]}},
            ] + spec.get("components", []),
        }

    def finish_line(self):
        piece = self.pieces[0]
        d = piece.point_stations(self.layout["pointSpacing"])[0]
        _, tangent = piece.at(d)
        position = piece.frame(d, 0.03, 0)
        width = self.layout["roadWidth"]
        return {
            "name": "FinishLine",
            "layer": "Default",
            "position": rounded(position),
            "rotation": rounded([90, yaw_of(tangent), 0]),
            "scale": rounded([width, 3, 1]),
            "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Quad"}},
                {"type": "MeshRenderer", "fields": {"materials": [f"{self.materials}/FinishLine"]}},
                {"type": "FinishLineMaterialAdjuster"},
            ],
        }

    # -- the root objects --

    def points_of(self, piece):
        nodes = []
        for i, d in enumerate(piece.point_stations(self.layout["pointSpacing"])):
            x, y, z = piece.frame(d)
            y += surface_height(self.layout, piece, d) + self.layout["pointHeight"]
            nodes.append({"name": f"P{i:02d}", "position": rounded([x, y, z])})
        return nodes

    def build(self):
        self.build_materials()
        # Every scene's arrows share these; each track writes the same files.
        self.files["Textures/Arrows/Arrow.png"] = arrow_texture()
        self.files["Materials/Arrows/Arrow.json"] = json.dumps(
            {"shader": "Unlit", "name": "Arrow", "texture": "Textures/Arrows/Arrow"}) + "\n"
        self.files["Materials/Arrows/ArrowReverse.json"] = json.dumps(
            {"shader": "Unlit", "name": "ArrowReverse", "texture": "Textures/Arrows/Arrow",
             "textureScale": [-1, 1]}) + "\n"
        if self.layout.get("finishLine"):
            self.files["Textures/Arrows/FinishChecker.png"] = checker_texture()
            self.material("FinishLine", {"shader": "Unlit", "texture": "Textures/Arrows/FinishChecker"})

        track_children = []
        piece_nodes = []
        for piece in self.pieces:
            children = self.piece_objects(piece)
            if self.single:
                track_children += children
            else:
                track_children.append({"name": f"Piece{piece.number}", "children": children})
            piece_nodes.append({
                "name": f"Piece{piece.number}",
                "components": [{"type": "TrackPath", "fields": {
                    "path": "" if self.single else f"Track/Piece{piece.number}",
                    "points": [f"Paths/Piece{piece.number}/{p['name']}" for p in self.points_of(piece)],
                }}],
                "children": self.points_of(piece),
            })
        track_children += self.buildings()
        if self.layout.get("finishLine"):
            track_children.append(self.finish_line())

        signs = self.arrow_signs()
        extra_names = [name for name in self.layout.get("extraColliders", [])]
        arrow_children = []
        for spec, node in signs:
            if spec.get("extra"):
                track_children.append(node)
            elif self.single:
                arrow_children.append(node)
            else:
                # With the piece it stands beside, so it goes when the piece is switched off.
                holder = next(c for c in track_children if c["name"] == f"Piece{spec.get('piece', 1)}")
                holder["children"].append(node)
        for barrier in self.layout.get("barriers", []):
            track_children.append(self.barrier(barrier))

        variants = []
        for variant in self.layout.get("variants", []):
            variants.append({
                "pathParts": [{"index": abs(p), "reverse": p < 0} for p in variant["parts"]],
                "collidersIndices": variant.get("colliders", []),
                "reverseArrowIndices": variant.get("reverseArrows", []),
            })
        generated = {
            "track": {"name": "Track", "children": track_children},
            "paths": {
                "name": "Paths",
                "components": [{"type": "TrackPaths", "fields": {
                    "paths": [f"Paths/{node['name']}#TrackPath" for node in piece_nodes],
                    "pathVariants": variants,
                    "extraColliders": [f"Track/{name}" for name in extra_names],
                }}],
                "children": piece_nodes,
            },
            "controller": {
                "name": "TrackController",
                "components": [{"type": "TrackController", "fields": {
                    "paths": "Paths#TrackPaths",
                    "startLocations": "StartGrid#TrackStartingLocations",
                }}],
            },
            "arrows": {
                "name": "Arrows",
                "components": [{"type": "TrackArrows", "fields": {
                    "arrowMaterial": "Materials/Arrows/Arrow",
                    "reverseArrowMaterial": "Materials/Arrows/ArrowReverse",
                    "reverse": False,
                }}],
                "children": arrow_children,
            },
            "startGrid": self.start_grid(),
            "ground": self.ground(),
        }
        if {"generated": "ground"} not in self.source["objects"]:
            raise TrackError("the scene has no ground: a car off the road would fall for ever")
        objects = []
        for node in self.source["objects"]:
            if isinstance(node, dict) and set(node) == {"generated"}:
                if node["generated"] not in generated:
                    raise TrackError(f"nothing generates \"{node['generated']}\"")
                objects.append(generated[node["generated"]])
            else:
                objects.append(node)
        scene = {"settings": self.source.get("settings", {}), "objects": objects}
        self.files[f"Scenes/{self.scene}.json"] = json.dumps(scene, indent=2) + "\n"
        return self.files

    def ground(self):
        """A solid box under the whole track, so a car that leaves the road lands somewhere."""
        spec = self.layout["ground"]
        size, top, margin = spec["size"], spec["top"], spec["margin"]
        half = self.layout["roadWidth"] / 2
        for piece in self.pieces:
            for d in piece.stations(self.layout["meshSpacing"]):
                (x, _, z), _ = piece.at(d)
                if max(abs(x), abs(z)) + half + margin > size / 2:
                    raise TrackError(f"the ground ends less than {margin} m past the road of piece "
                                     f"{piece.number} at ({x:.0f}, {z:.0f})")
        return {
            "name": "Ground",
            "position": rounded([0, top - 0.5, 0]),
            "scale": [size, 1, size],
            "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                {"type": "MeshRenderer", "fields": {"materials": [f"{self.materials}/Ground"]}},
                {"type": "BoxCollider", "fields": {"material": self.layout["roadPhysics"]}},
            ],
        }

    def start_grid(self):
        """A grid of its own, for scenes without the shared grid template."""
        grid = self.layout["grid"]
        slots = []
        for k in range(grid["slots"]):
            row, lane = divmod(k, 2)
            x = (-1 if lane == 0 else 1) * grid["laneOffset"]
            z = -(grid["behindLine"] + row * grid["rowSpacing"] + lane * grid["rowSpacing"] / 2)
            slots.append({"name": f"Slot{k}", "position": rounded([x, 0, z])})
        first = self.points_of(self.pieces[0])[0]["position"]
        return {
            "name": "StartGrid",
            "position": first,
            "components": [{"type": "TrackStartingLocations",
                            "fields": {"points": [f"StartGrid/{slot['name']}" for slot in slots]}}],
            "children": slots,
        }


def build(source):
    return Track(source).build()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("asset_root")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        with open(args.source) as f:
            source = json.load(f)
        files = build(source)
    except (OSError, ValueError, KeyError, TrackError) as error:
        print(f"{args.source}: {error}")
        return 1
    layout = source["track"]
    # Files left in the track's own folders from an older source go as well.
    owned = [os.path.join(args.asset_root, layout["models"]), os.path.join(args.asset_root, layout["materials"])]
    written = {os.path.join(args.asset_root, path): content for path, content in files.items()}
    if generated_files.sync(written, args.asset_root, owned, args.check, "tools/tracks/make_track.py"):
        return 1
    print(f"{source['scene']}: {len(files)} files {'up to date' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
