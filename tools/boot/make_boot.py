#!/usr/bin/env python3
"""Makes the boot scene, its loading-bar and spinner pictures and the spare ad overlay from
boot.source.json.

    make_boot.py ASSETS_DIR           writes the files
    make_boot.py ASSETS_DIR --check   fails when the committed files differ from what this
                                      script makes now (images compared pixel by pixel)

Output:
    Scenes/Boot.json                       the loader: camera, splash, bar, spinners, consent
    AdLoader.json                          the overlay template of LoaderAdHack
    Textures/Boot/*.png, Materials/Boot/*  the bar's and the spinner's pictures
"""
import json
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
import png_images  # noqa: E402
import scene_nodes  # noqa: E402

LAYER = "UI"
UI_MASK = 32
ROOT = "Loader"


# ---------------------------------------------------------------- pictures

def bar_picture():
    """A warm gradient with slanted stripes: cut short, it visibly reveals rather than squeezes."""
    w, h = 512, 32
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for x in range(w):
        t = x / (w - 1)
        base = (int(255 * (0.9 + 0.1 * t)), int(120 + 90 * t), int(20 + 40 * t))
        for y in range(h):
            stripe = ((x + y) // 12) % 2 == 0
            shade = 1.0 if stripe else 0.82
            top = 1.15 if y < h * 0.35 else 1.0
            px[x, y] = tuple(min(255, int(c * shade * top)) for c in base) + (255,)
    return img


def ring_picture():
    """Three quarters of a ring, brightening towards its head."""
    size = 128
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    steps = 90
    for i in range(steps):
        a0 = -90 + i * 3
        alpha = int(40 + 215 * i / (steps - 1))
        draw.arc((8, 8, size - 8, size - 8), a0, a0 + 3.5, fill=(255, 210, 90, alpha), width=14)
    return img




def material(name, texture):
    return {"shader": "Transparent", "name": name, "color": "#ffffff", "texture": texture}


# ---------------------------------------------------------------- objects

def obj(name, position=(0, 0, 0), components=None, children=None, scale=None, active=None):
    return scene_nodes.node(name, LAYER, position, scale=scale, active=active, components=components,
                            children=children)


comp = scene_nodes.comp


def sprite(name, ref, position, order, scale=(1, 1, 1), color=None):
    fields = {"sprite": ref, "sortingOrder": order}
    if color:
        fields["color"] = color
    return obj(name, position, [comp("SpriteRenderer", **fields)], scale=scale)


def quad(name, mat, position, size, order):
    return obj(name, position, [comp("MeshFilter", primitive="Quad"),
                                comp("MeshRenderer", materials=[mat], sortingOrder=order)],
               scale=(size, size, 1))


def text(name, value, position, size, color, order):
    return obj(name, position, [comp("TextMesh", text=value, fontSize=10, characterSize=size, anchor="MiddleCenter",
                                     alignment="Center", color=color, sortingOrder=order, bold=True)])


def white(name, position, width, height, color, order):
    # The menu atlas's white cell is 8 px at 360 px per unit.
    unit = 8 / 360
    return sprite(name, "Atlases/Menu#White", position, order, (width / unit, height / unit, 1), color)


def loader(src):
    bar, q = src["bar"], src["quad"]
    camera = obj("Camera", (0, 0, -10), [comp("Camera", orthographic=True, orthographicSize=1, nearClipPlane=0.3,
                                              farClipPlane=20, cullingMask=UI_MASK, depth=src["camera"]["depth"],
                                              clearFlags="SolidColor", backgroundColor=src["camera"]["background"])])
    # The pivot is the bar's left end; the quad below it reaches to the right, so scaling the
    # pivot grows the bar from its left.
    fill = obj("Bar", (bar["left"], bar["y"], -0.01), None,
               [quad("Quad", "Materials/Boot/LoadingBar", (0.5, 0, 0), 1, 5)], scale=(bar["width"], bar["height"], 1))
    spinners = [quad(f"Spinner{i}", "Materials/Boot/Ring", (s["position"][0], s["position"][1], -0.01), s["size"], 5 + i)
                for i, s in enumerate(src["spinners"])]
    children = [
        camera,
        sprite("Splash", src["splash"], (0, 0, 1), 0),
        white("Shade", (0, 0, 0.5), 3.6, 2.0, "#070a1880", 1),
        text("Title", src["title"]["text"], (0, src["title"]["y"], 0), src["title"]["size"], src["title"]["color"], 6),
        text("Tagline", src["tagline"]["text"], (0, src["tagline"]["y"], 0), src["tagline"]["size"],
             src["tagline"]["color"], 6),
        text("Caption", src["caption"]["text"], (0, src["caption"]["y"], 0), src["caption"]["size"], "#ffffff", 6),
        white("BarBack", (bar["left"] + bar["width"] / 2, bar["y"], 0), bar["width"] + 0.04, bar["height"] + 0.04,
              bar["back"], 3),
        white("BarEdge", (bar["left"] + bar["width"] / 2, bar["y"] - bar["height"] / 2 - 0.03, 0), bar["width"] + 0.04,
              0.012, bar["edge"], 4),
        fill,
        quad("LoadingQuad", "Materials/Hud/Loading", (q["position"][0], q["position"][1], -0.01), q["size"], 5),
        obj("Spinners", (0, 0, 0), [comp("LoadingSpinner", spinners=[f"{ROOT}/Spinners/{s['name']}" for s in spinners],
                                         speeds=[s["speed"] for s in src["spinners"]])], spinners),
    ]
    fields = {"bar": f"{ROOT}#LoadingBar", "loadingQuad": f"{ROOT}/LoadingQuad", "loadingSpeed": q["speed"]}
    for screen in src["consent"]:
        fields[screen["field"]] = f"{screen['name']}#{screen['type']}"
    components = [comp("LoadingBar", tf=f"{ROOT}/Bar"), comp("Loader", **fields)]
    return obj(ROOT, tuple(src["root"]["position"]), components, children)


def consent_screens(src):
    """The birth-date window and the privacy screen (their own templates), switched off until
    the loader asks for one."""
    return [{"name": s["name"], "template": s["template"], "active": False} for s in src["consent"]]


def ad_loader(src):
    o = src["adLoader"]
    return obj("AdLoader", (0, 0, -25), None, [
        obj("Camera", (0, 0, -10), [comp("Camera", orthographic=True, orthographicSize=1, nearClipPlane=0.3,
                                         farClipPlane=20, cullingMask=UI_MASK, depth=90, clearFlags="Depth")]),
        white("Dim", (0, 0, 0.5), 12, 6, o["dim"], 80),
        text("Text", o["text"], (0, 0, 0), 0.08, "#ffffff", 81),
    ])


def dumps(node):
    return json.dumps(node, indent=2) + "\n"


def make():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "boot.source.json"), encoding="utf-8") as f:
        src = json.load(f)
    texts = {
        "Scenes/Boot.json": dumps({"settings": {}, "objects": [loader(src)] + consent_screens(src)}),
        "AdLoader.json": dumps(ad_loader(src)),
        "Materials/Boot/LoadingBar.json": dumps(material("LoadingBar", "Textures/Boot/LoadingBar")),
        "Materials/Boot/Ring.json": dumps(material("Ring", "Textures/Boot/Ring")),
    }
    images = {"Textures/Boot/LoadingBar.png": bar_picture(), "Textures/Boot/Ring.png": ring_picture()}
    return texts, images


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    assets, check = argv[1], "--check" in argv[2:]
    texts, images = make()
    files = {os.path.join(assets, path): content for path, content in texts.items()}
    for path, image in images.items():
        full = os.path.join(assets, path)
        files[full] = png_images.committed_or_png(full, image)
    owned = [os.path.join(assets, "Textures", "Boot"), os.path.join(assets, "Materials", "Boot")]
    return generated_files.sync(files, assets, owned, check, "tools/boot/make_boot.py ASSETS_DIR")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
