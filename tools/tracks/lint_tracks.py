#!/usr/bin/env python3
"""Checks the committed race scenes against the rules every track must keep.

For each scene: every path variant's chain (as the track controller assembles it from the path
pieces) has more than 3 points, no two consecutive points (also across piece seams and the
wrap-round) share a place, the spacing is fairly even (longest / shortest segment at most 2.5),
the road is at least 6 m wide to each side of every point, there is road on the "Track" layer
under every path point and every start point of the scene's start layouts, and the start grid
has at least 6 slots behind the line, each over the road when the grid stands on the first point
of any variant in either direction. With --sources, the committed files must also be exactly what
tools/tracks/make_track.py makes from the sources now.

    lint_tracks.py ASSET_ROOT SCENE... [--sources DIR] [--fallback-assets ROOT]

--fallback-assets: where files the scene names are looked up when ASSET_ROOT lacks them (for
checking a copied scene against the real meshes).
"""
import argparse
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_math import quat_euler, quat_rotate, component, read_obj, Pose  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from road_surface import RoadSurface  # noqa: E402

MIN_POINTS = 4
MAX_SPACING_RATIO = 2.5
MIN_HALF_WIDTH = 6.0
MIN_GRID_SLOTS = 6
# How far below a path point (1 m over the road) the road may lie.
MAX_DROP = 3.0
SAME_PLACE = 0.01


class LintError(Exception):
    pass


# --- the scene ------------------------------------------------------------------------------

class Assets:
    def __init__(self, roots):
        self.roots = roots

    def path(self, relative):
        for root in self.roots:
            full = os.path.join(root, relative)
            if os.path.exists(full):
                return full
        return os.path.join(self.roots[0], relative)

    def json(self, relative):
        try:
            with open(self.path(relative)) as f:
                return json.load(f)
        except (OSError, ValueError) as error:
            raise LintError(f"cannot read {relative}: {error}")


class Scene:
    """A scene's object tree with world poses, nested templates opened."""

    def __init__(self, assets, name, data):
        self.assets = assets
        self.name = name
        self.roots = [self._expand(node, Pose(), 0) for node in data.get("objects", []) if isinstance(node, dict)]

    def _expand(self, node, parent_pose, depth):
        if depth > 16:
            raise LintError("templates nested too deeply")
        body = node
        if "template" in node:
            inner = self.assets.json(node["template"] + ".json")
            body = dict(inner)
            for key in ("name", "position", "rotation", "scale", "layer", "active"):
                if key in node:
                    body[key] = node[key]
            body["children"] = list(inner.get("children", [])) + list(node.get("children", []))
            # Field overrides of the nested root's components ({"TypeName": {...}}).
            overrides = node.get("fields", {})
            components = []
            for entry in inner.get("components", []):
                entry = dict(entry)
                if isinstance(overrides, dict) and entry.get("type") in overrides:
                    entry["fields"] = {**entry.get("fields", {}), **overrides[entry["type"]]}
                components.append(entry)
            body["components"] = components
        pose = parent_pose.child(body)
        result = {"name": body.get("name", ""), "layer": body.get("layer"), "components": body.get("components", []),
                  "pose": pose, "local": body, "children": []}
        result["children"] = [self._expand(c, pose, depth + 1) for c in body.get("children", []) if isinstance(c, dict)]
        return result

    def find(self, ref):
        path = (ref or "").split("#", 1)[0]
        names = [n for n in path.split("/") if n]
        if not names:
            return None
        current = next((r for r in self.roots if r["name"] == names[0]), None)
        for name in names[1:]:
            if current is None:
                return None
            current = next((c for c in current["children"] if c["name"] == name), None)
        return current

    @staticmethod
    def walk(node):
        stack = [node]
        while stack:
            current = stack.pop()
            yield current
            stack.extend(current["children"])

    def all_nodes(self):
        for root in self.roots:
            yield from self.walk(root)


# --- the road surface -----------------------------------------------------------------------

class Ground(RoadSurface):
    """Vertical rays against the collision meshes on the "Track" layer."""

    def __init__(self, scene, nodes):
        super().__init__()
        for node in nodes:
            if node["layer"] not in ("Track", 8):
                continue
            collider = component(node, "MeshCollider")
            if collider is None or not collider.get("mesh"):
                continue
            path = scene.assets.path(collider["mesh"] + ".obj")
            try:
                positions, triangles = read_obj(path)
            except (OSError, ValueError) as error:
                raise LintError(f"cannot read road mesh {collider['mesh']}: {error}")
            world = [node["pose"].apply(p) for p in positions]
            for a, b, c in triangles:
                self.add((world[a], world[b], world[c]))

    def under(self, p, drop=MAX_DROP):
        y = self.height(p[0], p[2], p[1])
        return y is not None and p[1] - y <= drop


# --- the rules ------------------------------------------------------------------------------

class Lint:
    def __init__(self, scene):
        self.scene = scene
        self.problems = []

    def fail(self, text):
        self.problems.append(f"{self.scene.name}: {text}")

    def run(self):
        scene = self.scene
        controller = next((n for n in scene.all_nodes() if component(n, "TrackController") is not None), None)
        if controller is None:
            self.fail("no TrackController")
            return self.problems
        fields = component(controller, "TrackController")
        paths_node = scene.find(fields.get("paths"))
        paths = component(paths_node, "TrackPaths")
        if paths is None:
            self.fail(f"the track controller's paths {fields.get('paths')!r} name no TrackPaths")
            return self.problems
        pieces = []
        for ref in paths.get("paths", []):
            piece_node = scene.find(ref)
            piece = component(piece_node, "TrackPath")
            if piece is None:
                self.fail(f"path piece {ref} has no TrackPath")
                return self.problems
            points = []
            for point_ref in piece.get("points", []):
                point = scene.find(point_ref)
                if point is None:
                    self.fail(f"path point {point_ref} is not in the scene")
                    return self.problems
                points.append((point_ref, point["pose"].position))
            pieces.append({"ref": ref, "points": points, "path": scene.find(piece.get("path")) if piece.get("path") else None})
        variants = paths.get("pathVariants", [])
        if len(pieces) == 1:
            chains = [("the track", [1], [False])]
        else:
            if not variants:
                self.fail("several path pieces but no path variant")
                return self.problems
            chains = []
            for v, variant in enumerate(variants):
                parts = variant.get("pathParts", [])
                bad = [p.get("index") for p in parts if not 1 <= p.get("index", 1) <= len(pieces)]
                if bad:
                    self.fail(f"variant {v} names pieces {bad} that do not exist")
                    continue
                chains.append((f"variant {v}", [p.get("index", 1) for p in parts], [p.get("reverse", False) for p in parts]))
        grid = self.grid(fields.get("startLocations"))
        start_points = self.start_points()
        for label, indices, reversed_flags in chains:
            chain = []
            for index, backwards in zip(indices, reversed_flags):
                points = pieces[index - 1]["points"]
                chain.extend(points[::-1] if backwards else points)
            used = set(indices)
            off = [pieces[i]["path"] for i in range(len(pieces)) if i + 1 not in used and pieces[i]["path"]]
            ground = Ground(scene, self.active_nodes(off))
            if ground.count == 0:
                self.fail(f"{label}: no collision mesh on the \"Track\" layer")
                continue
            self.check_chain(label, chain, ground)
            if len(chain) >= MIN_POINTS and grid:
                self.check_grid(label, chain, grid, ground)
            for name, position in start_points:
                if not ground.under(position):
                    self.fail(f"{label}: no road under the start point of {name}")
        return self.problems

    def active_nodes(self, off):
        skip = {id(node) for root in off for node in Scene.walk(root)}
        return [n for n in self.scene.all_nodes() if id(n) not in skip]

    def check_chain(self, label, chain, ground):
        n = len(chain)
        if n < MIN_POINTS:
            self.fail(f"{label}: {n} path points; more than 3 are needed")
            return
        lengths = []
        for i in range(n):
            (ref_a, a), (ref_b, b) = chain[i], chain[(i + 1) % n]
            d = math.dist(a, b)
            if d <= SAME_PLACE:
                self.fail(f"{label}: {ref_b} stands on {ref_a}")
            lengths.append(d)
        shortest, longest = min(lengths), max(lengths)
        if shortest > SAME_PLACE and longest / shortest > MAX_SPACING_RATIO:
            self.fail(f"{label}: uneven spacing, segments from {shortest:.1f} m to {longest:.1f} m")
        for i, (ref, p) in enumerate(chain):
            if not ground.under(p):
                self.fail(f"{label}: no road under {ref}")
                continue
            a, b = chain[i - 1][1], chain[(i + 1) % n][1]
            tx, tz = b[0] - a[0], b[2] - a[2]
            norm = math.hypot(tx, tz) or 1.0
            right = (tz / norm, -tx / norm)
            for side in (-1, 1):
                q = (p[0] + right[0] * side * MIN_HALF_WIDTH, p[1], p[2] + right[1] * side * MIN_HALF_WIDTH)
                if not ground.under(q):
                    self.fail(f"{label}: the road is narrower than {MIN_HALF_WIDTH:.0f} m to the "
                              f"{'right' if side > 0 else 'left'} of {ref}")

    def grid(self, ref):
        node = self.scene.find(ref)
        grid = component(node, "TrackStartingLocations")
        if grid is None:
            self.fail(f"the start grid {ref!r} has no TrackStartingLocations")
            return None
        slots = []
        for slot_ref in grid.get("points", []):
            # Slot paths are written from the grid's root (in a template) or the scene root.
            path = slot_ref.split("#", 1)[0]
            names = path.split("/")
            if names and names[0] == node["name"] and self.scene.find(path) is not None:
                slot = self.scene.find(path)
            else:
                slot = self.scene.find(node["name"] + "/" + path)
            if slot is None:
                self.fail(f"grid slot {slot_ref} is not in the scene")
                continue
            slots.append((slot_ref, self.local_in(node, slot)))
        behind = [s for s in slots if s[1][2] < 0]
        if len(behind) < MIN_GRID_SLOTS:
            self.fail(f"the start grid has {len(behind)} slots behind the line; {MIN_GRID_SLOTS} are needed")
        return slots

    @staticmethod
    def local_in(grid, slot):
        """The slot's position in the grid's frame."""
        p = [slot["pose"].position[i] - grid["pose"].position[i] for i in range(3)]
        w, x, y, z = grid["pose"].rotation
        return quat_rotate((w, -x, -y, -z), p)

    def check_grid(self, label, chain, slots, ground):
        # The track controller stands the grid on the first point, facing along the chain.
        for backwards in (False, True):
            first = chain[0][1]
            nxt = chain[-1][1] if backwards else chain[1][1]
            yaw = math.degrees(math.atan2(nxt[0] - first[0], nxt[2] - first[2]))
            pose = Pose(first, quat_euler((0, yaw, 0)))
            for ref, local in slots:
                p = pose.apply(local)
                probe = (p[0], p[1] + 2.0, p[2])
                if not ground.under(probe, MAX_DROP + 4.0):
                    self.fail(f"{label}: grid slot {ref} is off the road when driven "
                              f"{'backwards' if backwards else 'forwards'}")

    def start_points(self):
        found = []
        folder = self.scene.assets.path("TrackLayouts/StartPositions")
        for suffix in ("_start", "_start_reverse"):
            name = f"{self.scene.name}{suffix}"
            if not os.path.exists(os.path.join(folder, name + ".json")):
                continue
            data = self.scene.assets.json(f"TrackLayouts/StartPositions/{name}.json")
            pose = Pose().child(data)
            for child in data.get("children", []):
                if child.get("name") == "StartPoint":
                    found.append((name, pose.child(child).position))
        return found


def check_sources(sources, asset_root, scenes):
    tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_track.py")
    problems = []
    for scene in scenes:
        source = os.path.join(sources, f"{scene}.track.json")
        result = subprocess.run([sys.executable, tool, source, asset_root, "--check"], capture_output=True, text=True)
        if result.returncode != 0:
            problems.append(f"{scene}: {result.stdout.strip() or result.stderr.strip()}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("asset_root")
    parser.add_argument("scenes", nargs="+")
    parser.add_argument("--sources")
    parser.add_argument("--fallback-assets")
    args = parser.parse_args()
    assets = Assets([args.asset_root] + ([args.fallback_assets] if args.fallback_assets else []))
    problems = []
    for name in args.scenes:
        try:
            scene = Scene(assets, name, assets.json(f"Scenes/{name}.json"))
            problems += Lint(scene).run()
        except LintError as error:
            problems.append(f"{name}: {error}")
    if args.sources:
        problems += check_sources(args.sources, args.asset_root, args.scenes)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(args.scenes)} track scenes keep the rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
