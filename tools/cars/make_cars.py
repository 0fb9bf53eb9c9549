#!/usr/bin/env python3
"""Makes the car templates (assets/Prefabs/Cars/NAME.json), their low-poly meshes, materials and
textures (assets/Models/Cars/), and the flank sparks and nitro embers they carry
(assets/Particles/Sparks, assets/Particles/NitroFlames, assets/Materials/Effects/Spark) from the
short sources in tools/cars/sources/. A source's "style" is the car's look (spoiler, lamps,
exhausts, rims, stripes...); its measures are the car's physics. Every car also gets its sound
mixer with the sounds of tools/sounds/make_sounds.py. Runs on the system's Python with Pillow.

    make_cars.py [ROOT]            writes every output file
    make_cars.py --check [ROOT]    exits 1 when a committed file differs from what it makes, or
                                   is one it does not make
    make_cars.py --stats [ROOT]    prints each car's triangles and the size of what it makes

Car frame: x right, y up, z forward, the origin at the height of the wheel axles and half-way
between them, so that a car at rest stands on the track at y = -wheelRadius.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
import scene_nodes  # noqa: E402
from PIL import Image  # noqa: E402
import car_body  # noqa: E402
import car_textures  # noqa: E402
import car_wheel  # noqa: E402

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
WHEEL_WIDTH = car_body.WHEEL_WIDTH
PIVOTS = {"RWD": -1.0, "AWD": 0.0, "FWD": 1.0}
TEXTURES = "Models/Cars/Textures"
MATERIALS = {
    # Glass shows the sky it mirrors and lamps read as lit, whichever way the sun shines.
    "CarGlass": {"shader": "Unlit", "name": "CarGlass", "color": "#dcdfe4", "texture": TEXTURES + "/Glass"},
    "CarTyre": {"shader": "Lit", "name": "CarTyre", "color": "#ffffff", "texture": TEXTURES + "/Wheels"},
    "CarTrim": {"shader": "Lit", "name": "CarTrim", "color": "#ffffff", "texture": TEXTURES + "/Trim"},
    "TailLights": {"shader": "Additive", "name": "TailLights", "colors": {"_TintColor": [1.0, 0.14, 0.08, 0.35]},
                   "texture": TEXTURES + "/Glow"},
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
            "wheelRadius", "wheelBase", "track", "mass", "accelTime", "drivetrain", "color", "style"]
SPOILERS = ("none", "lip", "duck", "wing", "tall")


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

    def text(self):
        return "# %s, made by tools/cars/make_cars.py\n" % self.title + "\n".join(self.lines) + "\n"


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
    return scene_nodes.node(name, LAYER_CAR, position, rotation, scale, active, components, children, tag=TAG)


def renderer(mesh, material):
    return [{"type": "MeshFilter", "fields": {"mesh": mesh}},
            {"type": "MeshRenderer", "fields": {"materials": ["%s/Materials/%s" % (MODELS, material)]}}]


def wheel_node(name, x, z, r, steers, rim):
    return node(name, [x, 0.0, z], components=[
        {"type": "WheelCollider", "fields": {"radius": r, "suspensionDistance": SUSPENSION}},
        {"type": "Wheel", "fields": {"model": name + "/Model", "canSteer": steers, "scaleFactor": 1.0}},
    ], children=[node("Model", scale=[WHEEL_WIDTH, r, r],
                      components=renderer("%s/Wheel%d" % (MODELS, rim), "CarTyre"))])


def template(car, top, frame):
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
    rim = car["style"].get("rim", 0)
    pipe_x = round(max(x for x, _ in car_body.exhausts(frame)), 4)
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
        node("Trim", components=renderer("%s/%s_Trim" % (MODELS, name), "CarTrim")),
        wheel_node("WheelFL", -wheel_x, axle_f, r, True, rim),
        wheel_node("WheelFR", wheel_x, axle_f, r, True, rim),
        wheel_node("WheelRL", -wheel_x, axle_r, r, False, rim),
        wheel_node("WheelRR", wheel_x, axle_r, r, False, rim),
        node("CarAxis", [0.0, 0.0, 0.0]),
        node("CarBottomPoint", [0.0, ground - PROBE_MARGIN, 0.0]),
        node("ProxSensorFront", [0.0, 0.0, front_probe_z], [90, 0, 0], children=[
            node("CarForwardBottomPoint", [0.0, 0.0, r + FORWARD_PROBE_MARGIN])]),
        node("ProxSensorLeft", [-half_w + 0.1, 0.0, front_probe_z], [0, -25, 0]),
        node("ProxSensorRight", [half_w - 0.1, 0.0, front_probe_z], [0, 25, 0]),
        node("CameraLookPoint", [0.0, round(top + 0.2, 4), 0.8]),
        node("RotateAroundPoint", [0.0, 0.0, PIVOTS[car["drivetrain"]]]),
        node("COG", [0.0, 0.0, 0.0]),
        # The flames burn from the outer pair of exhaust tips.
        node("Nitro", [0.0, round(frame.exhaust_y, 4), round(-half_l - 0.05, 4)], children=[
            node("FlameL", [-pipe_x, 0.0, 0.0], active=False, components=renderer(MODELS + "/Flame", "NitroFlame")),
            node("FlameR", [pipe_x, 0.0, 0.0], active=False, components=renderer(MODELS + "/Flame", "NitroFlame")),
            particle_node("EmbersL", NITRO_PARTICLES_TEMPLATE, [-pipe_x, 0.0, 0.0], 180, 7301),
            particle_node("EmbersR", NITRO_PARTICLES_TEMPLATE, [pipe_x, 0.0, 0.0], 180, 7303),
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
    alpha = Image.new("L", (size, size))
    px = alpha.load()
    for j in range(size):
        for i in range(size):
            u = abs((i + 0.5) / size * 2 - 1)
            v = abs((j + 0.5) / size * 2 - 1)
            d = (u ** 4 + v ** 4) ** 0.25
            a = max(0.0, min(1.0, (1.0 - d) / 0.45))
            px[i, j] = int(round(255 * a * a * (3 - 2 * a)))
    blob = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    blob.putalpha(alpha)
    return car_textures.png(blob)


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
        if car["style"].get("spoiler", "none") not in SPOILERS:
            raise ValueError("%s: unknown spoiler %s" % (file, car["style"]["spoiler"]))
        if not car["style"].get("tailLights"):
            raise ValueError("%s: a car needs tail lights" % file)
        cars.append(car)
    return cars


def outputs(root, report=None):
    files = {}
    assets = os.path.join(root, "assets")
    models = os.path.join(assets, *MODELS.split("/"))
    textures = os.path.join(assets, *TEXTURES.split("/"))
    wheels = {"Wheel%d" % style: car_wheel.wheel(style) for style in range(car_textures.RIM_STYLES)}
    for car in load_sources(root):
        name = car["name"]
        # The collider's top, from the catalogue's body height; the visible body may stand taller
        # over its wheels.
        top = -car["wheelRadius"] + 0.15 + car["bodyHeight"]
        frame, meshes = car_body.build(car)
        for part, mesh in meshes.items():
            files[os.path.join(models, "%s_%s.obj" % (name, part))] = mesh.text()
        if report is not None:
            wheel = wheels["Wheel%d" % car["style"].get("rim", 0)].triangles()
            report[name] = sum(m.triangles() for m in meshes.values()) + 4 * wheel
        tpl = template(car, top, frame)
        files[os.path.join(assets, "Prefabs", "Cars", name + ".json")] = dump(tpl) + "\n"
        files[os.path.join(textures, name + "_Paint.png")] = car_textures.paint_sheet(frame)
        # Each car's own paint, in its source colour until the race paints it; the name's
        # prefix is what the paint controller looks for.
        paint = {"shader": "Lit", "name": "CarPaint_" + name, "color": car["color"],
                 "texture": "%s/%s_Paint" % (TEXTURES, name)}
        files[os.path.join(models, "Materials", name + "_Paint.json")] = dump(paint) + "\n"
    for part, mesh in wheels.items():
        files[os.path.join(models, part + ".obj")] = mesh.text()
    files[os.path.join(models, "Flame.obj")] = flame_mesh().text()
    for name, material in MATERIALS.items():
        files[os.path.join(models, "Materials", name + ".json")] = dump(material) + "\n"
    files[os.path.join(models, "CarSkid.physmat.json")] = dump(SKID_MATERIAL) + "\n"
    files[os.path.join(models, "ShadowBlob.png")] = shadow_texture()
    files[os.path.join(textures, "Trim.png")] = car_textures.trim_sheet()
    files[os.path.join(textures, "Glow.png")] = car_textures.glow_sheet()
    files[os.path.join(textures, "Glass.png")] = car_textures.glass_sheet()
    files[os.path.join(textures, "Wheels.png")] = car_textures.wheel_sheet()
    files[os.path.join(assets, *SPARKS.split("/")) + ".json"] = dump(SPARK_PARTICLES) + "\n"
    files[os.path.join(assets, *NITRO_PARTICLES_TEMPLATE.split("/")) + ".json"] = dump(NITRO_PARTICLES) + "\n"
    files[os.path.join(assets, "Materials", "Effects", "Spark.json")] = dump(SPARK_MATERIAL) + "\n"
    return files


def print_stats(files, triangles):
    for name, count in triangles.items():
        print("%-6s %5d triangles" % (name, count))
    size = sum(len(c if isinstance(c, bytes) else c.encode()) for c in files.values())
    pictures = sum(len(c) for p, c in files.items() if p.endswith(".png"))
    print("%d files, %.0f KiB (%.0f KiB of textures)" % (len(files), size / 1024, pictures / 1024))


def main(argv):
    check = "--check" in argv
    stats = "--stats" in argv
    args = [a for a in argv if a not in ("--check", "--stats")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", ".."))
    triangles = {}
    files = outputs(root, triangles)
    if stats:
        print_stats(files, triangles)
        return 0
    # Files the tool no longer makes go from the folders it owns.
    owned = [os.path.join(root, "assets", "Prefabs", "Cars"), os.path.join(root, "assets", *MODELS.split("/"))]
    return generated_files.sync(files, root, owned, check, "tools/cars/make_cars.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
