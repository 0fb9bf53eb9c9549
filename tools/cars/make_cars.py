#!/usr/bin/env python3
"""Makes the car templates (assets/Prefabs/Cars/NAME.json), their low-poly meshes, materials and
shadow texture (assets/Models/Cars/), and the flank sparks and nitro embers they carry
(assets/Particles/Sparks, assets/Particles/NitroFlames, assets/Materials/Effects/Spark) from the short sources in tools/cars/sources/. Every car also
gets its sound mixer with the sounds of tools/sounds/make_sounds.py.

    make_cars.py [ROOT]            writes every output file
    make_cars.py --check [ROOT]    exits 1 when a committed file differs from what it makes, or
                                   is one it does not make

Car frame: x right, y up, z forward, the origin at the height of the wheel axles and half-way
between them, so that a car at rest stands on the track at y = -wheelRadius.
"""
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402

LAYER_CAR = 10
TAG = "Cars"
# The body's collider stops this far above the track: only the frictionless skid plate under
# it touches the road, so the car slides as the vehicle model drives it.
BODY_CLEARANCE = 0.06
SKID_PLATE_HEIGHT = 0.3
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
    "CarShadow": {"shader": "Transparent", "name": "CarShadow", "color": [0.0, 0.0, 0.0, 0.6],
                  "texture": "Models/Cars/ShadowBlob"},
}
# The tail lights' tint alpha while cruising (as authored in TailLights) and while braking.
CRUISE_LIGHTS_ALPHA = 0.35
BRAKE_LIGHTS_ALPHA = 1.0
SPARKS = "Particles/Sparks"
SPARK_MATERIAL = {"shader": "Additive", "name": "Spark", "colors": {"_TintColor": [1.0, 0.72, 0.3, 1.0]}}
# Short, fast, falling streaks thrown back and out from the flank. Their own seeds keep them from
# drawing on the shared random source, which the race's drivers use.
SPARK_PARTICLES = {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 1.0, "looping": True, "playOnAwake": False, "startLifetime": [0.15, 0.4],
    "startSpeed": [4.0, 9.0], "startSize": [0.03, 0.06], "startColor": [1.0, 0.85, 0.5, 1.0],
    "endColor": [1.0, 0.35, 0.05, 0.0], "gravityModifier": 1.0, "drag": 0.5, "emissionRate": 120.0,
    "shape": "Cone", "shapeRadius": 0.05, "shapeAngle": 30.0, "simulationSpace": "World", "maxParticles": 300,
    "renderMode": "Stretched", "lengthScale": 2.0, "velocityScale": 0.03, "randomSeed": 7211,
    "materials": ["Materials/Effects/Spark"]}}]}
NITRO_PARTICLES_TEMPLATE = "Particles/NitroFlames"
# Hot embers blown back from the exhausts while nitro burns, beside the flame meshes.
NITRO_PARTICLES = {"name": "NitroFlames", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 1.0, "looping": True, "playOnAwake": False, "startLifetime": [0.1, 0.3],
    "startSpeed": [3.0, 6.0], "startSize": [0.08, 0.16], "startColor": [1.0, 0.75, 0.3, 1.0],
    "endColor": [1.0, 0.2, 0.05, 0.0], "gravityModifier": 0.0, "drag": 1.0, "emissionRate": 80.0,
    "shape": "Cone", "shapeRadius": 0.05, "shapeAngle": 12.0, "simulationSpace": "World", "maxParticles": 120,
    "randomSeed": 7301, "materials": ["Materials/Effects/Spark"]}}]}
SOUNDS = "Sounds/Car"
# name, clip, volume, loop
CAR_SOUNDS = [
    ("Engine", "EngineLoop", 0.7, True),
    ("Idle", "IdleLoop", 0.6, True),
    ("Brake", "Brake", 0.5, True),
    ("Skid", "SkidLoop", 0.6, True),
    ("CrashHigh", "CrashHigh", 1.0, False),
    ("CrashLow", "CrashLow", 0.9, False),
]
# name, clip, loop, fade in, fade out
NITRO_SOUNDS = [
    ("Start", "NitroStart", False, 0.1, 0.5),
    ("Loop", "NitroLoop", True, 1.0, 0.5),
    ("End", "NitroEnd", False, 0.1, 0.3),
]
NITRO_VOLUME = 0.8
SHADOW_TEXTURE_SIZE = 32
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
        self.normals = 0

    def face(self, points):
        a, b, c = points[0], points[1], points[2]
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        n = [x / length for x in n]
        self.lines.append("vn %s %s %s" % tuple(num(x) for x in n))
        self.normals += 1
        normal = self.normals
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
        {"type": "Nitro", "fields": {"fires": ["Nitro/FlameL", "Nitro/FlameR"],
                                     "particles": ["Nitro/EmbersL#ParticleSystem", "Nitro/EmbersR#ParticleSystem"]}},
        {"type": "CarMaterials", "fields": {
            "lightsRenderer": "TailLights#MeshRenderer", "cruiseLightsAlpha": CRUISE_LIGHTS_ALPHA,
            "brakeLightsAlpha": BRAKE_LIGHTS_ALPHA, "colorMaterials": ["%s/Materials/%s_Paint" % (MODELS, name)],
            "colorRenderers": ["Body#MeshRenderer"]}},
        {"type": "SparkController", "fields": {"leftSparkles": "SparksLeft#ParticleSystem",
                                               "rightSparkles": "SparksRight#ParticleSystem"}},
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
            particle_node("EmbersL", NITRO_PARTICLES_TEMPLATE, [-0.35, 0.0, 0.0], 180, 7301),
            particle_node("EmbersR", NITRO_PARTICLES_TEMPLATE, [0.35, 0.0, 0.0], 180, 7303),
        ]),
        sounds_node(),
        # Sparks fly back and outward from each flank.
        spark_node("SparksLeft", -half_w, round(ground + 0.25, 4), 0.0, -135, 7211),
        spark_node("SparksRight", half_w, round(ground + 0.25, 4), 0.0, 135, 7213),
        # Laid on the track every frame; a quad turned flat, its height along the car.
        node("Shadow", scale=[round(width * 1.25, 4), round(length * 1.15, 4), 1.0], components=[
            {"type": "MeshFilter", "fields": {"primitive": "Quad"}},
            {"type": "MeshRenderer", "fields": {"materials": ["%s/Materials/CarShadow" % MODELS]}},
            {"type": "CarShadow", "fields": {"carTransform": "."}}]),
    ])


def audio_source(clip, volume, loop):
    return {"type": "AudioSource", "fields": {"clip": "%s/%s" % (SOUNDS, clip), "volume": volume, "loop": loop,
                                              "spatial": True}}


def sounds_node():
    """The mixer and its sources; the mixer takes the car from its parent."""
    children = [node(name, components=[audio_source(clip, volume, loop), {"type": "CarSoundSource"}])
                for name, clip, volume, loop in CAR_SOUNDS]
    nitro_parts = [node(name, components=[
        audio_source(clip, NITRO_VOLUME, loop),
        {"type": "CarSoundFadingSource", "fields": {"fadeInTime": fade_in, "fadeOutTime": fade_out}}])
        for name, clip, loop, fade_in, fade_out in NITRO_SOUNDS]
    children.append(node("Nitro", components=[{"type": "CarNitroSoundSource", "fields": {
        "start": "Sounds/Nitro/Start#CarSoundFadingSource", "idle": "Sounds/Nitro/Loop#CarSoundFadingSource",
        "end": "Sounds/Nitro/End#CarSoundFadingSource"}}], children=nitro_parts))
    mixer = {"type": "CarSounds", "fields": {
        "engineSource": "Sounds/Engine#CarSoundSource", "engineIdleSource": "Sounds/Idle#CarSoundSource",
        "brakeSource": "Sounds/Brake#CarSoundSource", "skidSource": "Sounds/Skid#CarSoundSource",
        "crashHighSource": "Sounds/CrashHigh#CarSoundSource", "crashLowSource": "Sounds/CrashLow#CarSoundSource",
        "nitroSource": "Sounds/Nitro#CarNitroSoundSource"}}
    return node("Sounds", components=[mixer], children=children)


def particle_node(name, template, position, yaw, seed):
    n = node(name, position, [0, yaw, 0])
    n["template"] = template
    n["fields"] = {"ParticleSystem": {"randomSeed": seed}}
    return n


def spark_node(name, x, y, z, yaw, seed):
    return particle_node(name, SPARKS, [x, y, z], yaw, seed)


def shadow_texture(size=SHADOW_TEXTURE_SIZE):
    """A white blob whose alpha falls off toward a rounded rectangle's edge, as PNG bytes."""
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            u = abs((i + 0.5) / size * 2 - 1)
            v = abs((j + 0.5) / size * 2 - 1)
            d = (u ** 4 + v ** 4) ** 0.25
            alpha = max(0.0, min(1.0, (1.0 - d) / 0.45))
            row += bytes([255, 255, 255, int(round(255 * alpha * alpha * (3 - 2 * alpha)))])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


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
    files[os.path.join(models, "ShadowBlob.png")] = shadow_texture()
    files[os.path.join(assets, *SPARKS.split("/")) + ".json"] = dump(SPARK_PARTICLES) + "\n"
    files[os.path.join(assets, *NITRO_PARTICLES_TEMPLATE.split("/")) + ".json"] = dump(NITRO_PARTICLES) + "\n"
    files[os.path.join(assets, "Materials", "Effects", "Spark.json")] = dump(SPARK_MATERIAL) + "\n"
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", ".."))
    files = outputs(root)
    # Files the tool no longer makes go from the folders it owns.
    owned = [os.path.join(root, "assets", "Prefabs", "Cars"), os.path.join(root, "assets", *MODELS.split("/"))]
    return generated_files.sync(files, root, owned, check, "tools/cars/make_cars.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
