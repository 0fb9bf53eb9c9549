#!/usr/bin/env python3
"""Checks the race layouts against the maps that name them and the tracks they lie on.

    lint_layouts.py [--assets DIR] [--sources DIR] [--maps FILE ...]

- every layout every map names exists (an empty name is none), was made for that map's track,
  path variant and direction, and a checkpoint run names a checkpoint set;
- every reference inside a layout template resolves inside it (nested templates opened), to a
  component of the named type;
- gates, pickups, traffic and the start line lie on the road of their run: near the driving
  chain, gates standing on the ground facing the driving direction, pickups about 1 m above it,
  pickups and traffic clear of the start grid; a checkpoint set has at least 2 gates in driving
  order and pickup sets hold every kind;
- the committed layouts are what tools/tracks/make_layouts.py makes now.

Prints one line per fault and exits 1 when there is any. Also prints, for each checkpoint run,
the time a car needs to its last gate at an average of 35 m/s against the map's time limit.
"""
import argparse
import glob
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_layouts  # noqa: E402
import scene_math  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TRACK_SCENES = {"Track1": "city_velmo", "Track2": "city_velmo_map2", "Track3": "Velmo_map_3", "TrackTest": "TrackTest"}
KINDS = {
    # kind: (map field, layout folder, root component)
    "start": ("startSetTemplateName", "StartPositions", "TrackStartSet"),
    "checkpoints": ("checkpointsTemplateName", "Checkpoints", "CheckpointSet"),
    "bonus": ("bonusSetTemplateName", "BonusSets", "TrackBonusSet"),
    "traffic": ("movingObjectSetTemplateName", "MovingObjects", "TrackMovingObjectSet"),
}
# Fields that hold references into the template, per component type.
REFERENCE_FIELDS = {
    "TrackStartSet": {"startPoint": None},
    "CheckpointSet": {"checkpoints": "Checkpoint"},
    "Checkpoint": {"ringParent": None, "rings": "MeshRenderer"},
    "CheckpointTrigger": {"checkpoint": "Checkpoint"},
    "TrackBonusSet": {f: "TrackBonusPlacement" for f in
                      ("goldPlacements", "expPlacements", "nitroPlacements", "repairPlacements", "superPlacements")},
    "TrackMovingObjectSet": {"movingObjectPlacements": "TrackMovingObjectPlacement"},
}
BONUS_KINDS = {"goldPlacements": "GoldBonus", "expPlacements": "ExpBonus", "nitroPlacements": "NitroBonus",
               "repairPlacements": "RepairBonus"}
AVERAGE_SPEED = 35.0
# The grid's slots reach this far behind the start line; a car needs a few metres more.
GRID_LENGTH = 32.0
GRID_AHEAD = 6.0


class Lint:
    def __init__(self, assets):
        self.assets = assets
        self.faults = []
        self.notes = []

    def fault(self, text):
        self.faults.append(text)

    # --- templates ------------------------------------------------------------------------

    def load(self, resource):
        try:
            with open(os.path.join(self.assets, resource + ".json")) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def expand(self, node, depth=0):
        """The node as the engine builds it: a nested template's root with the outer node's pose."""
        if depth > 16 or not isinstance(node, dict):
            return None
        if "template" not in node:
            body = dict(node)
        else:
            inner = self.load(node["template"])
            if not isinstance(inner, dict):
                body = {"missing": node["template"]}
            else:
                body = dict(self.expand(inner, depth + 1) or {})
            body["templatePath"] = node["template"]
            for key in ("name", "position", "rotation", "scale", "layer"):
                if key in node:
                    body[key] = node[key]
            body["children"] = list(body.get("children", [])) + list(node.get("children", []))
        body["children"] = [self.expand(c, depth + 1) for c in body.get("children", [])]
        body["children"] = [c for c in body["children"] if c is not None]
        return body

    @staticmethod
    def find(root, path):
        node = root
        for name in [n for n in path.split("/") if n and n != "."]:
            node = next((c for c in node.get("children", []) if c.get("name") == name), None)
            if node is None:
                return None
        return node

    @staticmethod
    def types_of(node):
        return [c.get("type") for c in node.get("components", []) if isinstance(c, dict)]

    def check_references(self, name, root):
        def visit(node):
            if "missing" in node:
                self.fault(f"{name}: {node.get('name')} uses the missing template {node['missing']}")
                return
            for entry in node.get("components", []):
                if not isinstance(entry, dict):
                    continue
                fields = entry.get("fields", {})
                for field, wanted in REFERENCE_FIELDS.get(entry.get("type"), {}).items():
                    if field not in fields:
                        self.fault(f"{name}: {node.get('name')} {entry['type']}.{field} is not set")
                        continue
                    values = fields[field] if isinstance(fields[field], list) else [fields[field]]
                    for ref in values:
                        self.check_reference(name, root, node, entry["type"], field, ref, wanted)
            for child in node.get("children", []):
                visit(child)
        visit(root)

    def check_reference(self, name, root, node, type_name, field, ref, wanted):
        where = f"{name}: {node.get('name')} {type_name}.{field}"
        if not isinstance(ref, str) or not ref:
            self.fault(f"{where} holds no reference")
            return
        path, _, component = ref.partition("#")
        target = self.find(root, path)
        if target is None:
            self.fault(f"{where}: \"{ref}\" does not resolve inside the template")
            return
        if "missing" in target:
            return  # reported with the template
        want = component or wanted
        if want and want not in self.types_of(target):
            self.fault(f"{where}: \"{ref}\" has no {want}")

    # --- maps ---------------------------------------------------------------------------------

    @staticmethod
    def maps_in(data):
        stack = [data]
        while stack:
            value = stack.pop()
            if isinstance(value, dict):
                if "raceType" in value and "track" in value:
                    yield value
                stack.extend(value.values())
            elif isinstance(value, list):
                stack.extend(value)


def layout_world(root, base):
    """Object name path -> world pose for every object of a layout template."""
    poses = {}

    def visit(node, parent_pose, path):
        pose = parent_pose.child(node)
        poses[path] = (pose, node)
        for child in node.get("children", []):
            visit(child, pose, f"{path}/{child.get('name')}" if path else child.get("name", ""))
    visit(root, scene_math.Pose(base), "")
    return poses


def project(line, position):
    """Along-chain distance of the chain position nearest to `position`, and its horizontal offset."""
    best = None
    n = len(line.points)
    for i in range(n):
        a, b = line.points[i], line.points[(i + 1) % n]
        dx, dz = b[0] - a[0], b[2] - a[2]
        span = dx * dx + dz * dz
        t = 0.0 if span == 0 else max(0.0, min(1.0, ((position[0] - a[0]) * dx + (position[2] - a[2]) * dz) / span))
        px, pz = a[0] + dx * t, a[2] + dz * t
        off = math.hypot(position[0] - px, position[2] - pz)
        if best is None or off < best[1]:
            best = (line.starts[i] + t * (line.starts[i + 1] - line.starts[i]), off, a[1] + (b[1] - a[1]) * t)
    return best


def on_grid(line, s):
    return s > line.length - GRID_LENGTH or s < GRID_AHEAD


def yaw_forward(rotation):
    fx, _, fz = scene_math.quat_rotate(rotation, (0, 0, 1))
    norm = math.hypot(fx, fz) or 1.0
    return fx / norm, fz / norm


class TrackLint:
    """Checks of the layouts of one source against its track."""

    def __init__(self, lint, source_path):
        self.lint = lint
        with open(source_path) as f:
            self.source = json.load(f)
        self.source_path = source_path
        self.scene, self.ground, self.runs = make_layouts.runs_of(self.source, lint.assets)

    def made(self):
        """Layout name -> (kind, run) for every layout this source makes."""
        names = {}
        for run, spec in zip(self.runs, self.source["runs"]):
            for kind in KINDS:
                if kind == "start" and not spec.get("start", True):
                    continue
                if kind != "start" and kind not in spec:
                    continue
                names[run.name(kind)] = (kind, run)
        return names

    def check_committed(self):
        files = make_layouts.build(self.source, self.lint.assets)
        for path, text in sorted(files.items()):
            try:
                with open(os.path.join(self.lint.assets, path)) as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                self.lint.fault(f"{path} differs from what make_layouts.py makes from "
                                f"{os.path.basename(self.source_path)}")

    def check_layout(self, name, kind, run, root):
        line = run.line
        half = run.road_width / 2
        base = (0, 0, 0) if kind in ("checkpoints", "bonus") else run.controller
        poses = layout_world(root, base)
        fields = next((c.get("fields", {}) for c in root.get("components", [])
                       if c.get("type") == KINDS[kind][2]), {})

        def target(ref):
            path = ref.partition("#")[0]
            return poses.get(path, (None, None))

        if kind == "start":
            pose, _ = target(fields.get("startPoint", ""))
            if pose is None:
                return
            nearest = min(range(len(line.points)), key=lambda i: sum((line.points[i][k] - pose.position[k]) ** 2
                                                                      for k in range(3)))
            if nearest != 0:
                self.lint.fault(f"{name}: the start point is nearest to point {nearest} of the driving chain, not its start")
            elif math.dist(line.points[0], pose.position) > 1.0:
                self.lint.fault(f"{name}: the start point is not on the driving chain")
        elif kind == "checkpoints":
            refs = fields.get("checkpoints", [])
            if len(refs) < 2:
                self.lint.fault(f"{name}: {len(refs)} gate(s); a checkpoint run needs at least 2")
            last = -1.0
            for ref in refs:
                pose, _ = target(ref)
                if pose is None:
                    continue
                s, off, _ = project(line, pose.position)
                if off > half:
                    self.lint.fault(f"{name}: {ref} is {off:.1f} m off the driving chain")
                ground = self.ground.height(pose.position[0], pose.position[2], pose.position[1] + 1.0)
                if ground is None or abs(pose.position[1] - ground) > 0.5:
                    self.lint.fault(f"{name}: {ref} does not stand on the road")
                _, tangent = line.at(s)
                fx, fz = yaw_forward(pose.rotation)
                if fx * tangent[0] + fz * tangent[1] < math.cos(math.radians(30)):
                    self.lint.fault(f"{name}: {ref} does not face the driving direction")
                if s <= last:
                    self.lint.fault(f"{name}: {ref} is not in driving order")
                last = s
        elif kind == "bonus":
            for field, template in BONUS_KINDS.items():
                refs = fields.get(field, [])
                if not refs:
                    self.lint.fault(f"{name}: no {template} pickup")
                for ref in refs:
                    pose, node = target(ref)
                    if pose is None:
                        continue
                    if node.get("templatePath") != f"Prefabs/Bonus/{template}":
                        self.lint.fault(f"{name}: {ref} in {field} is not a {template}")
                    self.check_on_road(name, ref, pose.position, line, half, 0.5, 2.0)
        elif kind == "traffic":
            refs = fields.get("movingObjectPlacements", [])
            if not refs:
                self.lint.fault(f"{name}: no traffic")
            for ref in refs:
                pose, _ = target(ref)
                if pose is not None:
                    self.check_on_road(name, ref, pose.position, line, half, -0.5, 3.0)

    def check_on_road(self, name, ref, position, line, half, low, high):
        s, off, _ = project(line, position)
        if off > half:
            self.lint.fault(f"{name}: {ref} is {off:.1f} m off the driving chain")
        ground = self.ground.height(position[0], position[2], position[1] + 0.5)
        if ground is None or not low <= position[1] - ground <= high:
            self.lint.fault(f"{name}: {ref} is not {low}..{high} m above the road")
        if on_grid(line, s):
            self.lint.fault(f"{name}: {ref} is on the start grid")


def lint(assets, sources, maps):
    result = Lint(assets)
    tracks = {}
    made = {}
    for path in sorted(glob.glob(os.path.join(sources, "*.layouts.json"))):
        try:
            track = TrackLint(result, path)
        except (OSError, ValueError, KeyError, TypeError, make_layouts.LayoutError) as error:
            result.fault(f"{os.path.basename(path)}: {error}")
            continue
        tracks[track.source["scene"]] = track
        for name, (kind, run) in track.made().items():
            made[(kind, name)] = (track, run)
        try:
            track.check_committed()
        except (KeyError, TypeError, ValueError, make_layouts.LayoutError) as error:
            result.fault(f"{os.path.basename(path)}: {error}")

    # Every committed layout: references, and where it lies.
    for kind, (_, folder, root_type) in KINDS.items():
        for file in sorted(glob.glob(os.path.join(assets, "TrackLayouts", folder, "*.json"))):
            name = os.path.splitext(os.path.basename(file))[0]
            data = result.load(f"TrackLayouts/{folder}/{name}")
            if not isinstance(data, dict):
                result.fault(f"TrackLayouts/{folder}/{name} is not a JSON object")
                continue
            root = result.expand(data)
            if root_type not in result.types_of(root):
                result.fault(f"TrackLayouts/{folder}/{name}: the root has no {root_type}")
            result.check_references(f"TrackLayouts/{folder}/{name}", root)
            if (kind, name) not in made:
                result.fault(f"TrackLayouts/{folder}/{name}: no layout source makes it")
                continue
            track, run = made[(kind, name)]
            track.check_layout(f"TrackLayouts/{folder}/{name}", kind, run, root)

    # Every name every map gives.
    for map_file in maps:
        try:
            with open(map_file) as f:
                data = json.load(f)
        except (OSError, ValueError) as error:
            result.fault(f"{map_file}: {error}")
            continue
        for m in Lint.maps_in(data):
            where = f"{os.path.basename(map_file)} map {m.get('id', '?')} ({m.get('displayName', '')})"
            scene = TRACK_SCENES.get(m.get("track", "Track1"))
            if scene is None:
                result.fault(f"{where}: unknown track {m.get('track')}")
                continue
            variant, reverse = int(m.get("pathVariant", 0)), bool(m.get("isReverse", False))
            names = {kind: (m.get("bonusSet", {}) if kind == "bonus" else m).get(field, "") or ""
                     for kind, (field, _, _) in KINDS.items()}
            if m.get("raceType") == "Checkpoints" and not names["checkpoints"]:
                result.fault(f"{where}: a checkpoint run names no checkpoint set")
            for kind, name in names.items():
                if not name:
                    continue
                folder = KINDS[kind][1]
                if not os.path.isfile(os.path.join(assets, "TrackLayouts", folder, name + ".json")):
                    result.fault(f"{where}: TrackLayouts/{folder}/{name} does not exist")
                    continue
                if (kind, name) not in made:
                    continue
                track, run = made[(kind, name)]
                if track.source["scene"] != scene:
                    result.fault(f"{where}: {name} is laid out on {track.source['scene']}, the map races on {scene}")
                elif run.variant != variant or run.reverse != reverse:
                    result.fault(f"{where}: {name} is laid out for variant {run.variant}"
                                 f"{' reversed' if run.reverse else ''}, the map drives variant {variant}"
                                 f"{' reversed' if reverse else ''}")
            if m.get("raceType") == "Checkpoints" and (("checkpoints", names["checkpoints"]) in made):
                track, run = made[("checkpoints", names["checkpoints"])]
                distance = last_gate_distance(result, run, names["checkpoints"])
                if distance is not None:
                    result.notes.append(
                        f"{where}: {names['checkpoints']}: last gate {distance:.0f} m from the line, "
                        f"{distance / AVERAGE_SPEED:.1f} s at {AVERAGE_SPEED:.0f} m/s, time limit "
                        f"{m.get('checkpointTimeout', 0)} s")
    return result


def last_gate_distance(result, run, name):
    data = result.load(f"TrackLayouts/Checkpoints/{name}")
    if not isinstance(data, dict):
        return None
    poses = layout_world(data, (0, 0, 0))
    refs = next((c.get("fields", {}).get("checkpoints", []) for c in data.get("components", [])
                 if c.get("type") == "CheckpointSet"), [])
    if not refs:
        return None
    pose = poses.get(refs[-1].partition("#")[0], (None,))[0]
    return project(run.line, pose.position)[0] if pose else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=DEFAULT_ASSETS)
    parser.add_argument("--sources", default=HERE)
    parser.add_argument("--maps", nargs="*")
    parser.add_argument("--quiet", action="store_true", help="leave out the time-limit notes")
    args = parser.parse_args()
    maps = args.maps if args.maps is not None else [
        os.path.join(args.assets, "Prefabs", "DataManager.json"),
        os.path.join(args.assets, "Prefabs", "DebugMapData.json"),
    ]
    result = lint(args.assets, args.sources, maps)
    if not args.quiet:
        for note in result.notes:
            print("note: " + note)
    for fault in result.faults:
        print("fault: " + fault)
    if result.faults:
        print(f"{len(result.faults)} layout fault(s)")
        return 1
    print("layouts ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
