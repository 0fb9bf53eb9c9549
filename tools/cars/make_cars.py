#!/usr/bin/env python3
"""Makes the car templates (assets/Prefabs/Cars/NAME.json) and their low-poly meshes
(assets/Models/Cars/) from the short sources in tools/cars/sources/.

    make_cars.py [ROOT]            writes every output file
    make_cars.py --check [ROOT]    exits 1 when a committed file differs from what it makes, or
                                   is one it does not make

Car frame: x right, y up, z forward, the origin at the height of the wheel axles and half-way
between them, so that a car at rest stands on the track at y = -wheelRadius.
"""
import json
import math
import os
import sys

LAYER_CAR = 10
TAG = "Cars"
# The body's collider stops this far above the track: only the frictionless skid plate under
# it touches the road, so the car slides as the vehicle model drives it.
BODY_CLEARANCE = 0.06
SKID_PLATE_HEIGHT = 0.1
# The downward probe reaches this far below the skid plate, so a car resting on the track
# (sunk or floating by the contact margins) reads as grounded.
PROBE_MARGIN = 0.05
# The forward probe reaches this far below the track plane: a crest that falls away more than
# this under the nose lifts the car into its air mode.
FORWARD_PROBE_MARGIN = 0.3
SUSPENSION = 0.2
WHEEL_WIDTH = 0.26
PIVOTS = {"RWD": -1.0, "AWD": 0.0, "FWD": 1.0}
MATERIALS = {
    "CarGlass": {"shader": "Lit", "name": "CarGlass", "color": "#1a2630"},
    "CarTyre": {"shader": "Lit", "name": "CarTyre", "color": "#202020"},
    "TailLights": {"shader": "Additive", "name": "TailLights", "colors": {"_TintColor": [1.0, 0.08, 0.05, 0.35]}},
    "NitroFlame": {"shader": "Additive", "name": "NitroFlame", "colors": {"_TintColor": [1.0, 0.55, 0.1, 0.8]}},
}
SKID_MATERIAL = {"name": "CarSkid", "dynamicFriction": 0, "staticFriction": 0, "bounciness": 0,
                 "frictionCombine": "Minimum"}
MODELS = "Models/Cars"
REQUIRED = ["name", "length", "width", "bodyHeight", "cabinHeight", "cabinLength", "cabinOffset", "noseDrop",
            "wheelRadius", "wheelBase", "track", "mass", "accelTime", "drivetrain", "spoiler", "color"]


def num(v):
    text = "%.4f" % v
    return "0.0000" if text == "-0.0000" else text


class Obj:
    """Flat-shaded polygons; each face's vertices in the order that faces outward."""

    def __init__(self, title):
        self.title = title
        self.lines = []
        self.count = 0

    def face(self, points):
        a, b, c = points[0], points[1], points[2]
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        n = [x / length for x in n]
        self.lines.append("vn %s %s %s" % tuple(num(x) for x in n))
        normal = len([l for l in self.lines if l.startswith("vn")])
        indices = []
        for p in points:
            self.lines.append("v %s %s %s" % tuple(num(x) for x in p))
            self.count += 1
            indices.append(self.count)
        self.lines.append("f " + " ".join("%d//%d" % (i, normal) for i in indices))

    def box(self, x0, x1, y0, y1, z0, z1):
        self.hexahedron([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
                        [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)])

    def hexahedron(self, bottom, top, faces="all"):
        """bottom and top: corners (rear left, rear right, front right, front left)."""
        rl, rr, fr, fl = bottom
        trl, trr, tfr, tfl = top
        sides = {
            "bottom": [rl, rr, fr, fl],
            "top": [trl, tfl, tfr, trr],
            "rear": [rl, trl, trr, rr],
            "front": [fr, tfr, tfl, fl],
            "left": [fl, tfl, trl, rl],
            "right": [rr, trr, tfr, fr],
        }
        for name, points in sides.items():
            if faces == "all" or name in faces:
                self.face(points)

    def text(self):
        return "# %s, made by tools/cars/make_cars.py\n" % self.title + "\n".join(self.lines) + "\n"


def body_geometry(car):
    """The painted body and the cabin's glass of one car."""
    length, width, r = car["length"], car["width"], car["wheelRadius"]
    bottom = -r + 0.15
    top = bottom + car["bodyHeight"]
    half_l, half_w = length / 2, width / 2
    body = Obj(car["name"] + " body")
    # Side profile of the lower body: the nose drops toward the front bumper.
    hood = half_l - 0.9
    profile = [(-half_l, bottom), (half_l, bottom), (half_l, top - car["noseDrop"]), (hood, top), (-half_l, top)]
    left = [(-half_w, y, z) for z, y in profile]
    right = [(half_w, y, z) for z, y in profile]
    body.face(list(reversed(right)))
    body.face(left)
    for i in range(len(profile)):
        j = (i + 1) % len(profile)
        body.face([left[i], left[j], right[j], right[i]][::-1])
    # Cabin: a frustum on the body, its sides glass, its roof painted.
    c0 = car["cabinOffset"] - car["cabinLength"] / 2
    c1 = car["cabinOffset"] + car["cabinLength"] / 2
    roof = top + car["cabinHeight"]
    bw, tw = half_w - 0.08, half_w - 0.22
    cabin_bottom = [(-bw, top, c0), (bw, top, c0), (bw, top, c1), (-bw, top, c1)]
    cabin_top = [(-tw, roof, c0 + 0.35), (tw, roof, c0 + 0.35), (tw, roof, c1 - 0.45), (-tw, roof, c1 - 0.45)]
    body.hexahedron(cabin_bottom, cabin_top, faces=["top"])
    glass = Obj(car["name"] + " glass")
    glass.hexahedron(cabin_bottom, cabin_top, faces=["rear", "front", "left", "right"])
    if car["spoiler"]:
        z0, z1 = -half_l + 0.05, -half_l + 0.35
        body.box(-half_w + 0.1, half_w - 0.1, top + 0.18, top + 0.24, z0, z1)
        for x in (-half_w + 0.3, half_w - 0.4):
            body.box(x, x + 0.1, top, top + 0.18, z0 + 0.1, z0 + 0.2)
    return body, glass, top


def tail_lights(car, top):
    lights = Obj(car["name"] + " tail lights")
    half_l, half_w = car["length"] / 2, car["width"] / 2
    z = -half_l - 0.01
    for x0 in (-half_w + 0.12, half_w - 0.52):
        x1 = x0 + 0.4
        y0, y1 = top - 0.2, top - 0.06
        lights.face([(x0, y0, z), (x0, y1, z), (x1, y1, z), (x1, y0, z)])
    return lights


def wheel_mesh(segments=12):
    """A wheel of radius 1 and width 1 about the x axis; each car scales it."""
    wheel = Obj("wheel")
    ring = [(math.cos(2 * math.pi * i / segments), math.sin(2 * math.pi * i / segments)) for i in range(segments)]
    for i in range(segments):
        (y0, z0), (y1, z1) = ring[i], ring[(i + 1) % segments]
        wheel.face([(-0.5, y0, z0), (-0.5, y1, z1), (0.5, y1, z1), (0.5, y0, z0)])
    wheel.face([(0.5, y, z) for y, z in ring])
    wheel.face([(-0.5, y, z) for y, z in reversed(ring)])
    return wheel


def flame_mesh(segments=8):
    """A cone of length 1 along -z with its base at the origin."""
    flame = Obj("nitro flame")
    ring = [(0.15 * math.cos(2 * math.pi * i / segments), 0.15 * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]
    for i in range(segments):
        (x0, y0), (x1, y1) = ring[i], ring[(i + 1) % segments]
        flame.face([(x0, y0, 0.0), (0.0, 0.0, -1.0), (x1, y1, 0.0)])
    return flame


def node(name, position=None, rotation=None, components=None, children=None, active=None, scale=None):
    n = {"name": name, "tag": TAG, "layer": LAYER_CAR}
    if position is not None:
        n["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        n["rotation"] = rotation
    if scale is not None:
        n["scale"] = [round(v, 4) for v in scale]
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def renderer(mesh, material):
    return [{"type": "MeshFilter", "fields": {"mesh": mesh}},
            {"type": "MeshRenderer", "fields": {"materials": ["%s/Materials/%s" % (MODELS, material)]}}]


def wheel_node(name, x, z, r, steers):
    return node(name, [x, 0.0, z], components=[
        {"type": "WheelCollider", "fields": {"radius": r, "suspensionDistance": SUSPENSION}},
        {"type": "Wheel", "fields": {"model": name + "/Model", "canSteer": steers, "scaleFactor": 1.0}},
    ], children=[node("Model", scale=[WHEEL_WIDTH, r, r], components=renderer(MODELS + "/Wheel", "CarTyre"))])


def template(car, top):
    name, length, width, r = car["name"], car["length"], car["width"], car["wheelRadius"]
    half_l, half_w = length / 2, width / 2
    ground = -r
    collider_bottom = ground + BODY_CLEARANCE
    collider_top = top + car["cabinHeight"] * 0.8
    # A car-to-car contact counts as a hit on a flank only where it lies farther out than up.
    if collider_top >= half_w:
        raise ValueError("%s: the body reaches higher than half its width" % name)
    box = {"center": [0.0, round((collider_bottom + collider_top) / 2, 4), 0.0],
           "size": [width, round(collider_top - collider_bottom, 4), length]}
    axle_f, axle_r = car["wheelBase"] / 2, -car["wheelBase"] / 2
    wheel_x = car["track"] / 2
    front_probe_z = half_l - 0.25
    return node(name, components=[
        {"type": "Rigidbody", "fields": {"mass": car["mass"], "drag": 0, "angularDrag": 0.5, "useGravity": False}},
        {"type": "BoxCollider", "fields": dict(box, material="Car")},
        {"type": "Car", "fields": {"maxHitPoints": 10, "cameraLookPoint": "CameraLookPoint"}},
        {"type": "Drivetrain", "fields": {
            "accelTime": car["accelTime"], "avoidWalls": False, "rotateAroundPoint": "RotateAroundPoint",
            "cog": "COG", "myCollider": ".#BoxCollider"}},
        {"type": "Sensors", "fields": {
            "proxSensorLeft": "ProxSensorLeft", "proxSensorRight": "ProxSensorRight",
            "proxSensorFront": "ProxSensorFront", "carAxis": "CarAxis", "carBottomPoint": "CarBottomPoint",
            "carForwardBottomPoint": "ProxSensorFront/CarForwardBottomPoint"}},
        {"type": "Wheels", "fields": {"wheelFL": "WheelFL", "wheelFR": "WheelFR", "wheelRL": "WheelRL",
                                      "wheelRR": "WheelRR"}},
        {"type": "Nitro", "fields": {"fires": ["Nitro/FlameL", "Nitro/FlameR"]}},
    ], children=[
        node("SkidPlate", components=[{"type": "BoxCollider", "fields": {
            "center": [0.0, round(ground + SKID_PLATE_HEIGHT / 2, 4), 0.0],
            "size": [round(width - 0.2, 4), SKID_PLATE_HEIGHT, round(length - 0.4, 4)],
            "material": MODELS + "/CarSkid"}}]),
        node("Trigger", components=[
            {"type": "BoxCollider", "fields": dict(box, isTrigger=True)},
            {"type": "CarCollider", "fields": {"car": "."}}]),
        node("Body", components=renderer("%s/%s_Body" % (MODELS, name), name + "_Paint")),
        node("Glass", components=renderer("%s/%s_Glass" % (MODELS, name), "CarGlass")),
        node("TailLights", components=renderer("%s/%s_TailLights" % (MODELS, name), "TailLights")),
        wheel_node("WheelFL", -wheel_x, axle_f, r, True),
        wheel_node("WheelFR", wheel_x, axle_f, r, True),
        wheel_node("WheelRL", -wheel_x, axle_r, r, False),
        wheel_node("WheelRR", wheel_x, axle_r, r, False),
        node("CarAxis", [0.0, 0.0, 0.0]),
        node("CarBottomPoint", [0.0, ground - PROBE_MARGIN, 0.0]),
        node("ProxSensorFront", [0.0, 0.0, front_probe_z], [90, 0, 0], children=[
            node("CarForwardBottomPoint", [0.0, 0.0, r + FORWARD_PROBE_MARGIN])]),
        node("ProxSensorLeft", [-half_w + 0.1, 0.0, front_probe_z], [0, -25, 0]),
        node("ProxSensorRight", [half_w - 0.1, 0.0, front_probe_z], [0, 25, 0]),
        node("CameraLookPoint", [0.0, round(top + 0.2, 4), 0.8]),
        node("RotateAroundPoint", [0.0, 0.0, PIVOTS[car["drivetrain"]]]),
        node("COG", [0.0, 0.0, 0.0]),
        node("Nitro", [0.0, round(ground + 0.35, 4), -half_l], children=[
            node("FlameL", [-0.35, 0.0, 0.0], active=False, components=renderer(MODELS + "/Flame", "NitroFlame")),
            node("FlameR", [0.35, 0.0, 0.0], active=False, components=renderer(MODELS + "/Flame", "NitroFlame")),
        ]),
    ])


def dump(value, indent=0):
    """JSON with objects one key a line and short lists of plain values on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ['%s  %s: %s' % (pad, json.dumps(k), dump(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        return "[\n" + ",\n".join(pad + "  " + dump(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value)


def load_sources(root):
    folder = os.path.join(root, "tools", "cars", "sources")
    cars = []
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        with open(os.path.join(folder, file)) as f:
            car = json.load(f)
        missing = [k for k in REQUIRED if k not in car]
        if missing:
            raise ValueError("%s: missing %s" % (file, ", ".join(missing)))
        if car["drivetrain"] not in PIVOTS:
            raise ValueError("%s: unknown drivetrain %s" % (file, car["drivetrain"]))
        cars.append(car)
    return cars


def outputs(root):
    files = {}
    assets = os.path.join(root, "assets")
    models = os.path.join(assets, *MODELS.split("/"))
    for car in load_sources(root):
        body, glass, top = body_geometry(car)
        files[os.path.join(models, car["name"] + "_Body.obj")] = body.text()
        files[os.path.join(models, car["name"] + "_Glass.obj")] = glass.text()
        files[os.path.join(models, car["name"] + "_TailLights.obj")] = tail_lights(car, top).text()
        tpl = template(car, top)
        files[os.path.join(assets, "Prefabs", "Cars", car["name"] + ".json")] = dump(tpl) + "\n"
        # Each car's own paint, in its source colour until the race paints it; the name's
        # prefix is what the paint controller looks for.
        paint = {"shader": "Lit", "name": "CarPaint_" + car["name"], "color": car["color"]}
        files[os.path.join(models, "Materials", car["name"] + "_Paint.json")] = dump(paint) + "\n"
    files[os.path.join(models, "Wheel.obj")] = wheel_mesh().text()
    files[os.path.join(models, "Flame.obj")] = flame_mesh().text()
    for name, material in MATERIALS.items():
        files[os.path.join(models, "Materials", name + ".json")] = dump(material) + "\n"
    files[os.path.join(models, "CarSkid.physmat.json")] = dump(SKID_MATERIAL) + "\n"
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", ".."))
    files = outputs(root)
    stale = []
    # Files the tool no longer makes, in the folders it owns.
    for folder in (os.path.join(root, "assets", "Prefabs", "Cars"), os.path.join(root, "assets", *MODELS.split("/"))):
        for dirpath, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(dirpath, name)
                if path in files:
                    continue
                if check:
                    stale.append(os.path.relpath(path, root) + " (not made any more)")
                else:
                    os.remove(path)
    for path, text in sorted(files.items()):
        current = open(path).read() if os.path.exists(path) else None
        if current == text:
            continue
        if check:
            stale.append(os.path.relpath(path, root))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    if stale:
        print("Out of date (run tools/cars/make_cars.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
