#!/usr/bin/env python3
"""Builds a track's race layouts from its short source (tools/tracks/SCENE.layouts.json).

The source names the track scene, the road's width and, per run, the path variant and the
direction it is driven in, where the start line is (a point of the variant's chain) and where
gates, pickups and traffic go: by distance in metres along the driving chain from the start line
(negative: back from the end of the lap), by fraction of the lap or by point index of the driving
chain; "from"/"to" spread a list evenly over that stretch. The tool reads
the chain from the scene (the TrackController's TrackPaths pieces and variants, or its own
points) and the road surface from the scene's meshes on the "Track" layer, and writes:

    TrackLayouts/StartPositions/SCENE_start{suffix}     the start line
    TrackLayouts/Checkpoints/SCENE_checkpoints{suffix}  ring gates across the road
    TrackLayouts/BonusSets/SCENE_bonus{suffix}          pickups 1 m above the road
    TrackLayouts/MovingObjects/SCENE_traffic{suffix}    traffic on the centre line
    Models/Checkpoint/Ring.obj, Materials/Checkpoint/Ring.json (shared by every gate)

    make_layouts.py SOURCE ASSET_ROOT           writes the files
    make_layouts.py SOURCE ASSET_ROOT --check   fails when a committed file differs from what the
                                                tool makes now
"""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_math import fmt, rounded, yaw_of, component, read_obj, Pose  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
from road_surface import RoadSurface  # noqa: E402

RING_MODEL = "Models/Checkpoint/Ring"
RING_MATERIAL = "Materials/Checkpoint/Ring"
# Zones of a gate sit on this layer so that the drivers' rays pass through them.
TRIGGER_LAYER = "Ignore Raycast"
BONUS_TEMPLATES = {"Gold": "GoldBonus", "Exp": "ExpBonus", "Nitro": "NitroBonus", "Repair": "RepairBonus"}
BONUS_FIELDS = {"Gold": "goldPlacements", "Exp": "expPlacements", "Nitro": "nitroPlacements",
                "Repair": "repairPlacements"}
BONUS_HEIGHT = 1.0


class LayoutError(Exception):
    pass


# --- the scene ------------------------------------------------------------------------------

class Scene:
    """A scene file's object tree with world poses, nested templates opened."""

    def __init__(self, asset_root, scene_name):
        self.asset_root = asset_root
        path = os.path.join(asset_root, "Scenes", scene_name + ".json")
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError) as error:
            raise LayoutError(f"cannot read scene {path}: {error}")
        self.roots = [self._expand(node, Pose(), 0) for node in data.get("objects", []) if isinstance(node, dict)]

    def _expand(self, node, parent_pose, depth):
        if depth > 16:
            raise LayoutError("templates nested too deeply")
        body = node
        if "template" in node:
            inner_path = os.path.join(self.asset_root, node["template"] + ".json")
            try:
                with open(inner_path) as f:
                    inner = json.load(f)
            except (OSError, ValueError):
                inner = {}
            body = dict(inner)
            for key in ("name", "position", "rotation", "scale", "layer"):
                if key in node:
                    body[key] = node[key]
            body["children"] = list(inner.get("children", [])) + list(node.get("children", []))
        pose = parent_pose.child(body)
        children = [self._expand(c, pose, depth + 1) for c in body.get("children", []) if isinstance(c, dict)]
        return {"name": body.get("name", ""), "layer": body.get("layer"), "components": body.get("components", []),
                "pose": pose, "children": children}

    def find(self, ref):
        """The object a scene reference ("Root/Child#Type") names, or None."""
        path = ref.split("#", 1)[0]
        names = [n for n in path.split("/") if n]
        if not names:
            return None
        current = next((r for r in self.roots if r["name"] == names[0]), None)
        for name in names[1:]:
            if current is None:
                return None
            current = next((c for c in current["children"] if c["name"] == name), None)
        return current

    def walk(self):
        stack = list(self.roots)
        while stack:
            node = stack.pop()
            yield node
            stack.extend(node["children"])


def track_controller(scene):
    for node in scene.walk():
        fields = component(node, "TrackController")
        if fields is not None:
            return node, fields
    raise LayoutError("the scene has no TrackController")


def point_position(scene, ref):
    node = scene.find(ref)
    if node is None:
        raise LayoutError(f"path point {ref} is not in the scene")
    return node["pose"].position


def variant_chain(scene, variant):
    """The variant's points in authored chain order, as the track controller assembles them."""
    controller, fields = track_controller(scene)
    paths_ref = fields.get("paths") or ""
    if paths_ref and not fields.get("useDebugPoints", False):
        paths_node = scene.find(paths_ref)
        paths = component(paths_node, "TrackPaths")
        if paths is None:
            raise LayoutError(f"{paths_ref} has no TrackPaths")
        pieces = []
        for piece_ref in paths.get("paths", []):
            piece = component(scene.find(piece_ref), "TrackPath")
            if piece is None:
                raise LayoutError(f"{piece_ref} has no TrackPath")
            pieces.append([point_position(scene, p) for p in piece.get("points", [])])
        variants = paths.get("pathVariants", [])
        if len(pieces) == 1:
            chain = list(pieces[0])
        else:
            if not variants:
                raise LayoutError("the track has several pieces but no path variant")
            if not 0 <= variant < len(variants):
                raise LayoutError(f"the track has no path variant {variant}")
            chosen = variants[variant]
            chain = []
            for part in chosen.get("pathParts", []):
                index = part.get("index", 1) - 1
                if index < 0 or index >= len(pieces):
                    raise LayoutError(f"path variant {variant} names no piece {index + 1}")
                points = pieces[index][::-1] if part.get("reverse", False) else pieces[index]
                chain.extend(points)
    else:
        chain = [point_position(scene, p) for p in fields.get("points", [])]
    # Points on top of their predecessor are dropped, as the track controller does.
    kept = []
    for p in chain:
        if not kept or p != kept[-1]:
            kept.append(p)
    while len(kept) > 1 and kept[-1] == kept[0]:
        kept.pop()
    if len(kept) < 4:
        raise LayoutError(f"path variant {variant} has fewer than 4 points")
    return kept, controller["pose"].position


def driving_chain(chain, start, backwards):
    n = len(chain)
    s = max(0, min(start, n - 1))
    if backwards:
        order = [(s - i) % n for i in range(n)]
    else:
        order = [(s + i) % n for i in range(n)]
    return [chain[i] for i in order]


# --- the road surface -------------------------------------------------------------------------

class Ground(RoadSurface):
    """Vertical rays against the collision meshes of the scene's "Track" layer."""

    def __init__(self, scene):
        super().__init__()
        for node in scene.walk():
            if node["layer"] != "Track" and node["layer"] != 8:
                continue
            collider = component(node, "MeshCollider")
            if collider is None or not collider.get("mesh"):
                continue
            path = os.path.join(scene.asset_root, collider["mesh"] + ".obj")
            try:
                positions, triangles = read_obj(path)
            except (OSError, ValueError) as error:
                raise LayoutError(f"cannot read ground mesh {path}: {error}")
            world = [node["pose"].apply(p) for p in positions]
            for a, b, c in triangles:
                self.add((world[a], world[b], world[c]))
        if self.count == 0:
            raise LayoutError("the scene has no collision mesh on the \"Track\" layer")


# --- the driving line -----------------------------------------------------------------------

class Line:
    """The closed driving chain measured along its horizontal length from the start line."""

    def __init__(self, points):
        self.points = points
        self.starts = [0.0]
        for i in range(len(points)):
            a, b = points[i], points[(i + 1) % len(points)]
            self.starts.append(self.starts[-1] + math.hypot(b[0] - a[0], b[2] - a[2]))
        self.length = self.starts[-1]

    def distance(self, spec, what):
        if "point" in spec:
            index = spec["point"]
            if not isinstance(index, int) or not -len(self.points) <= index < len(self.points):
                raise LayoutError(f"{what}: no point {index} on the chain of {len(self.points)}")
            return self.starts[index % len(self.points)]
        if "at" in spec:
            at = float(spec["at"])
            if abs(at) > self.length:
                raise LayoutError(f"{what}: {at} m is beyond the lap of {self.length:.1f} m")
            return at % self.length
        if "fraction" in spec:
            fraction = float(spec["fraction"])
            if not 0 <= fraction < 1:
                raise LayoutError(f"{what}: fraction {fraction} is not in 0..1")
            return fraction * self.length
        raise LayoutError(f"{what}: needs \"at\" (metres), \"fraction\" (of the lap) or \"point\" (index)")

    def at(self, s):
        """Position on the chain and unit horizontal tangent at distance s."""
        s %= self.length
        n = len(self.points)
        i = 0
        while i + 1 < n and self.starts[i + 1] <= s:
            i += 1
        a, b = self.points[i], self.points[(i + 1) % n]
        span = self.starts[i + 1] - self.starts[i]
        f = (s - self.starts[i]) / span if span > 0 else 0.0
        pos = tuple(a[k] + (b[k] - a[k]) * f for k in range(3))
        tx, tz = b[0] - a[0], b[2] - a[2]
        norm = math.hypot(tx, tz) or 1.0
        return pos, (tx / norm, tz / norm)


def spread(count, first, last):
    if count == 1:
        return [first]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def range_of(spec, line, what):
    first = float(spec.get("from", 0))
    last = float(spec.get("to", -0.0))
    if last <= 0:
        last += line.length
    if not 0 <= first < last <= line.length:
        raise LayoutError(f"{what}: the range {first}..{last} m does not fit the lap of {line.length:.1f} m")
    return first, last


# --- the layouts --------------------------------------------------------------------------------

class Run:
    """One direction of driving: a variant's chain from the start line, forwards or backwards."""

    def __init__(self, scene, ground, source, run):
        self.scene_name = source["scene"]
        self.suffix = run.get("suffix", "")
        self.variant = int(run.get("variant", 0))
        self.reverse = bool(run.get("reverse", False))
        self.road_width = float(run.get("roadWidth", source["roadWidth"]))
        self.gate = dict(source.get("gate", {}))
        self.run = run
        chain, self.controller = variant_chain(scene, self.variant)
        start = int(run.get("startPoint", 0))
        if not 0 <= start < len(chain):
            raise LayoutError(f"run{self.suffix or ' (forward)'}: no start point {start}")
        self.start_position = chain[start]
        self.line = Line(driving_chain(chain, start, self.reverse))
        self.ground = ground

    def name(self, kind):
        return f"{self.scene_name}_{kind}{self.suffix}"

    def surface(self, s, lateral, what):
        pos, (tx, tz) = self.line.at(s)
        x, z = pos[0] + tz * lateral, pos[2] - tx * lateral
        height = self.ground.height(x, z, pos[1] + 3.0)
        if height is None:
            raise LayoutError(f"{what}: no road under ({x:.1f}, {z:.1f})")
        return (x, height, z), (tx, tz)

    def turn(self, s, span=20.0):
        """Degrees the road turns from `span` before s to `span` after it."""
        _, a = self.line.at(s - span)
        _, b = self.line.at(s + span)
        return abs(math.degrees(math.atan2(a[0] * b[1] - a[1] * b[0], a[0] * b[0] + a[1] * b[1])))

    def straightest(self, s, window, low, high):
        steps = int(window // 2)
        candidates = [s + 2.0 * j for j in range(-steps, steps + 1) if low <= s + 2.0 * j <= high]
        # Ties go to the spot nearest the even spread.
        return min(candidates, key=lambda c: (round(self.turn(c), 1), abs(c - s)))

    def start_set(self):
        pos = self.start_position
        _, tangent = self.line.at(0)
        local = [pos[i] - self.controller[i] for i in range(3)]
        return {
            "name": "StartSet",
            "components": [{"type": "TrackStartSet", "fields": {"startPoint": "StartPoint"}}],
            "children": [{"name": "StartPoint", "position": rounded(local), "rotation": rounded([0, yaw_of(tangent), 0])}],
        }

    def checkpoint_set(self):
        spec = self.run["checkpoints"]
        what = self.name("checkpoints")
        if "gates" in spec:
            distances = [self.line.distance(g, what) for g in spec["gates"]]
        else:
            first, last = range_of(spec, self.line, what)
            distances = spread(int(spec["count"]), first, last)
            # Each gate may slide up to this far to where the road runs straightest, so that a
            # car can meet it square on.
            window = float(spec.get("settle", 0))
            if window > 0:
                distances = [self.straightest(s, window, max(first, s - window), min(last, s + window))
                             for s in distances]
        if len(distances) < 2:
            raise LayoutError(f"{what}: a checkpoint run needs at least 2 gates")
        if any(b <= a for a, b in zip(distances, distances[1:])):
            raise LayoutError(f"{what}: gates are not in driving order")
        half = self.road_width / 2
        perfect = float(self.gate.get("perfectWidth", 5))
        depth = float(self.gate.get("depth", 2))
        height = float(self.gate.get("height", 6))
        radius = float(self.gate.get("ringRadius", half - 1))
        margin = float(self.gate.get("sideMargin", 1))
        fail_width = half + margin - perfect / 2
        gates, refs = [], []
        for k, s in enumerate(distances):
            gate = f"Gate{k}"
            position, tangent = self.surface(s, 0.0, f"{what} {gate}")
            zones = []
            for zone, x, width, pass_type in (("Perfect", 0.0, perfect, "Perfect"),
                                              ("FailLeft", -(perfect / 2 + fail_width / 2), fail_width, "Fail"),
                                              ("FailRight", perfect / 2 + fail_width / 2, fail_width, "Fail")):
                zones.append({
                    "name": zone, "layer": TRIGGER_LAYER, "position": rounded([x, 0, 0]),
                    "components": [
                        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": rounded([0, height / 2, 0]),
                                                           "size": rounded([width, height, depth])}},
                        {"type": "CheckpointTrigger", "fields": {"checkpoint": f"{gate}#Checkpoint", "passType": pass_type}},
                    ],
                })
            rings = []
            for r, (scale, roll) in enumerate(((1.0, 0.0), (0.86, 22.5))):
                ring = {"name": f"Ring{r}"}
                if r:
                    ring["rotation"] = rounded([0, 0, roll])
                    ring["scale"] = rounded([scale] * 3)
                ring["components"] = [
                    {"type": "MeshFilter", "fields": {"mesh": RING_MODEL}},
                    {"type": "MeshRenderer", "fields": {"materials": [RING_MATERIAL]}},
                ]
                rings.append(ring)
            gates.append({
                "name": gate,
                "position": rounded(position),
                "rotation": rounded([0, yaw_of(tangent), 0]),
                "components": [{"type": "Checkpoint", "fields": {
                    "ringParent": f"{gate}/Ring",
                    "rings": [f"{gate}/Ring/Ring{r}#MeshRenderer" for r in range(len(rings))],
                }}],
                "children": [{"name": "Ring", "position": rounded([0, radius + 0.5, 0]), "scale": rounded([radius] * 3),
                              "children": rings}] + zones,
            })
            refs.append(f"{gate}#Checkpoint")
        return {"name": "Checkpoints", "components": [{"type": "CheckpointSet", "fields": {"checkpoints": refs}}],
                "children": gates}

    def bonus_set(self):
        spec = self.run["bonus"]
        what = self.name("bonus")
        items = spec["items"]
        placed = ("at", "point", "fraction")
        if any(not any(k in item for k in placed) for item in items):
            first, last = range_of(spec, self.line, what)
            spots = spread(len(items), first, last)
        else:
            spots = [None] * len(items)
        children = []
        fields = {BONUS_FIELDS[kind]: [] for kind in ("Gold", "Exp", "Nitro", "Repair")}
        counts = {kind: 0 for kind in BONUS_TEMPLATES}
        for item, spot in zip(items, spots):
            kind = item.get("kind")
            if kind not in BONUS_TEMPLATES:
                raise LayoutError(f"{what}: unknown pickup kind {kind!r}")
            s = self.line.distance(item, what) if any(k in item for k in placed) else spot
            lateral = float(item.get("lane", 0))
            if abs(lateral) > self.road_width / 2 - 1:
                raise LayoutError(f"{what}: lane {lateral} is off the road")
            name = f"{kind}{counts[kind]}"
            counts[kind] += 1
            position, _ = self.surface(s, lateral, f"{what} {name}")
            children.append({"name": name, "template": f"Prefabs/Bonus/{BONUS_TEMPLATES[kind]}",
                             "position": rounded([position[0], position[1] + BONUS_HEIGHT, position[2]])})
            fields[BONUS_FIELDS[kind]].append(f"{name}#TrackBonusPlacement")
        fields["superPlacements"] = []
        return {"name": "BonusSet", "components": [{"type": "TrackBonusSet", "fields": fields}], "children": children}

    def traffic_set(self):
        what = self.name("traffic")
        children, refs = [], []
        for k, item in enumerate(self.run["traffic"]):
            s = self.line.distance(item, what)
            pos, _ = self.line.at(s)
            local = [pos[i] - self.controller[i] for i in range(3)]
            name = f"Car{k}"
            children.append({"name": name, "position": rounded(local), "components": [
                {"type": "TrackMovingObjectPlacement", "fields": {"forward": bool(item.get("forward", True))}}]})
            refs.append(f"{name}#TrackMovingObjectPlacement")
        return {"name": "Traffic", "components": [{"type": "TrackMovingObjectSet", "fields": {"movingObjectPlacements": refs}}],
                "children": children}


# --- the shared gate assets ---------------------------------------------------------------------

def ring_obj(segments=48, sides=12, tube=0.07):
    """A torus of radius 1 in the x-y plane; the gate spins it about its z axis."""
    lines = ["# Checkpoint ring, made by tools/tracks/make_layouts.py; do not edit"]
    for i in range(segments):
        u = 2 * math.pi * i / segments
        for j in range(sides):
            v = 2 * math.pi * j / sides
            normal = (math.cos(v) * math.cos(u), math.cos(v) * math.sin(u), math.sin(v))
            centre = (math.cos(u), math.sin(u), 0.0)
            lines.append("v " + " ".join(fmt(centre[k] + tube * normal[k]) for k in range(3)))
            lines.append("vn " + " ".join(fmt(c) for c in normal))
    faces = []
    for i in range(segments):
        for j in range(sides):
            a = i * sides + j
            b = ((i + 1) % segments) * sides + j
            c = ((i + 1) % segments) * sides + (j + 1) % sides
            d = i * sides + (j + 1) % sides
            # Wound so that each face's cross product points out of the tube.
            faces += [(a, c, d), (a, b, c)]
    lines += [f"f {a + 1}//{a + 1} {b + 1}//{b + 1} {c + 1}//{c + 1}" for a, b, c in faces]
    return "\n".join(lines) + "\n"


def ring_material():
    return json.dumps({"shader": "Transparent", "name": "CheckpointRing", "color": [1.0, 0.78, 0.12, 1.0]}) + "\n"


def dump(template):
    """Indented JSON with short lists of numbers or names kept on one line."""
    def write(value, indent):
        pad = "  " * indent
        if isinstance(value, dict) and value:
            items = [f'{pad}  {json.dumps(k)}: {write(v, indent + 1)}' for k, v in value.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(value, list) and value and any(isinstance(v, (dict, list)) for v in value):
            items = [pad + "  " + write(v, indent + 1) for v in value]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        if isinstance(value, list) and len(json.dumps(value)) > 100:
            items = [pad + "  " + json.dumps(v) for v in value]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        return json.dumps(value)
    return write(template, 0) + "\n"


def build(source, asset_root):
    for key in ("scene", "roadWidth", "runs"):
        if key not in source:
            raise LayoutError(f"the source has no \"{key}\"")
    scene = Scene(asset_root, source["scene"])
    ground = Ground(scene)
    files = {f"{RING_MODEL}.obj": ring_obj(), f"{RING_MATERIAL}.json": ring_material()}
    for run_spec in source["runs"]:
        run = Run(scene, ground, source, run_spec)
        if run_spec.get("start", True):
            files[f"TrackLayouts/StartPositions/{run.name('start')}.json"] = dump(run.start_set())
        if "checkpoints" in run_spec:
            files[f"TrackLayouts/Checkpoints/{run.name('checkpoints')}.json"] = dump(run.checkpoint_set())
        if "bonus" in run_spec:
            files[f"TrackLayouts/BonusSets/{run.name('bonus')}.json"] = dump(run.bonus_set())
        if "traffic" in run_spec:
            files[f"TrackLayouts/MovingObjects/{run.name('traffic')}.json"] = dump(run.traffic_set())
    return files


def runs_of(source, asset_root):
    """Every run of a source with its driving line (used by the layout lint)."""
    scene = Scene(asset_root, source["scene"])
    ground = Ground(scene)
    return scene, ground, [Run(scene, ground, source, r) for r in source["runs"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("asset_root")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        with open(args.source) as f:
            source = json.load(f)
        files = build(source, args.asset_root)
    except KeyError as error:
        print(f"{args.source}: a run or set lacks the entry {error}")
        return 1
    except (OSError, ValueError, TypeError, LayoutError) as error:
        print(f"{args.source}: {error}")
        return 1
    # The layout folders hold every track's sets, so nothing there is removed.
    written = {os.path.join(args.asset_root, path): text for path, text in files.items()}
    if generated_files.sync(written, args.asset_root, [], args.check, "tools/tracks/make_layouts.py"):
        return 1
    print(f"{source['scene']}: {len(files)} files {'up to date' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
