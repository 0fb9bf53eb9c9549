#!/usr/bin/env python3
"""Makes the menu scene, its templates and its art from menu.source.json.

    make_menu.py ASSETS_DIR           writes the files
    make_menu.py ASSETS_DIR --check   fails when the committed files differ from what this
                                      script makes now (images compared pixel by pixel)

Output:
    Scenes/Menu.json                          the menu: camera, touch dispatcher, controller,
                                              panes, player bar, windows
    Prefabs/Popups/*.json, Prefabs/*Lock.json  popups and lock overlays
    Prefabs/SpriteManager.json                the shared sprite catalogue
    Textures/Menu/*.png + Atlases/Menu*.json  the pictures

A new pane, popup or lock is a line in the source; the builders below know how a button, a
panel, a label or a top bar is made.
"""
import json
import math
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign_screens as campaign  # noqa: E402
import car_screens as cars  # noqa: E402
import generated_files  # noqa: E402
import png_images  # noqa: E402
import menu_art as art  # noqa: E402
import scene_nodes  # noqa: E402
import shop_screen as shop  # noqa: E402
import options_screen  # noqa: E402

PPU = 360          # atlas pixels per world unit: crisp at 720 px high
UI_LAYER = "UI"
UI_MASK = 32
DESIGN_HALF_WIDTH = 1.7777
ATLAS = "Atlases/Menu"
MAPS_ATLAS = "Atlases/MenuMaps"

# Sorting groups, back to front.
ORDER = {"background": -20, "pane": 0, "bar": 20, "window": 40, "popup": 60}
# Depths: nearer the camera (at z -10) takes the touch first.
DEPTH = {"pane": 2.0, "bar": 1.8, "window": 1.0}

COLORS = {"Green": 0, "Yellow": 1, "Violet": 2, "Blue": 3, "DarkBlue": 4, "Red": 5, "Gray": 0}
TEXT = "#ffffff"
TEXT_DARK = "#1c2440"
GOLD_TEXT = "#ffd257"


# ---------------------------------------------------------------- art

def sprite_images(source, data_manager):
    faces = {
        "Green": ((120, 226, 92), (40, 160, 50), (20, 100, 30)),
        "Yellow": ((255, 220, 90), (240, 160, 20), (170, 100, 10)),
        "Gray": ((190, 196, 206), (120, 128, 140), (80, 86, 96)),
        "Red": ((255, 120, 110), (210, 50, 50), (140, 30, 30)),
        "Blue": ((120, 190, 255), (40, 110, 220), (20, 60, 150)),
    }
    e = [("White", art.flat_rect(8, 8, (255, 255, 255, 255)), (0.5, 0.5)),
         ("Default", art.panel(128, 128, (90, 100, 130), (50, 56, 80), (150, 160, 190), radius=12), (0.5, 0.5))]
    for name, (top, bottom, edge) in faces.items():
        e.append((f"ButtonLong{name}", art.pill(300, 100, top, bottom, edge), (0.5, 0.5)))
    e.append(("ButtonSquareGreen", art.panel(150, 150, (120, 226, 92), (40, 160, 50), (20, 100, 30), radius=22), (0.5, 0.5)))
    e.append(("ButtonSquareGray", art.panel(150, 150, (190, 196, 206), (120, 128, 140), (80, 86, 96), radius=22), (0.5, 0.5)))
    e.append(("ButtonRound", art.panel(150, 150, (70, 90, 150), (30, 40, 90), (130, 160, 230), radius=70), (0.5, 0.5)))
    e += [("IconGoldDark", art.coin(96, False), (0.5, 0.5)), ("IconGoldLight", art.coin(96, True), (0.5, 0.5)),
          ("IconVipDark", art.gem(96, False), (0.5, 0.5)), ("IconVipLight", art.gem(96, True), (0.5, 0.5)),
          ("LightGreen", art.light_dot(64, (80, 220, 90)), (0.5, 0.5)),
          ("LightRed", art.light_dot(64, (235, 60, 60)), (0.5, 0.5)),
          ("LightOrange", art.light_dot(64, (255, 150, 30)), (0.5, 0.5)),
          ("TrophyGold", art.trophy(96, (255, 200, 40)), (0.5, 0.5)),
          ("TrophySilver", art.trophy(96, (200, 206, 220)), (0.5, 0.5)),
          ("TrophyBronze", art.trophy(96, (205, 127, 50)), (0.5, 0.5)),
          ("TrophyNone", art.trophy_none(96), (0.5, 0.5)),
          ("IconTrophy", art.trophy(96, (255, 210, 70)), (0.5, 0.5)),
          ("IconLockedLight", art.padlock(96, True), (0.5, 0.5)),
          ("IconLockedDark", art.padlock(96, False), (0.5, 0.5)),
          ("IconPlay", art.play_icon(96), (0.5, 0.5)),
          ("IconClock", art.clock_icon(96), (0.5, 0.5)),
          ("IconBuy", art.plus_icon(96, (255, 170, 30)), (0.5, 0.5)),
          ("IconPlus", art.plus_icon(96, (240, 240, 250), ring=False), (0.5, 0.5)),
          ("IconWrench", art.wrench_icon(96), (0.5, 0.5)),
          ("IconCart", art.cart_icon(96), (0.5, 0.5)),
          ("IconGear", art.gear_icon(96), (0.5, 0.5)),
          ("IconBack", art.back_icon(96), (0.5, 0.5)),
          ("IconPower", art.power_icon(96), (0.5, 0.5)),
          ("StarDark", art.star(96, (255, 200, 40), (130, 80, 0)), (0.5, 0.5)),
          ("StarLight", art.star(96, (255, 230, 120), (255, 255, 255)), (0.5, 0.5)),
          ("PanelPopup", art.panel(720, 440, (44, 58, 110), (22, 28, 60), (255, 196, 60), radius=28, border_px=5), (0.5, 0.5)),
          ("PanelLock", art.panel(240, 150, (30, 36, 60), (16, 20, 40), (255, 196, 60), radius=18), (0.5, 0.5)),
          ("BarBack", art.pill(320, 40, (18, 24, 48), (30, 40, 70), (90, 110, 160), shine=False), (0.0, 0.5)),
          ("BarFill", art.bar_fill(320, 40), (0.0, 0.5)),
          ("Glow", art.glow(200, 120, (120, 255, 120)), (0.5, 0.5)),
          ("LevelBadge", art.star(128, (60, 150, 240), (200, 230, 255)), (0.5, 0.5))]
    e += cars.sprites()
    for mode in ("Classic", "Duel", "Checkpoints", "Elimination", "Destruction"):
        e.append((f"Mode{mode}", art.mode_picture(320, 180, mode), (0.5, 0.5)))
    e.append(("MapDebug", art.scenery(320, 180, "Test", seed=0), (0.5, 0.5)))
    for i, chapter in enumerate(CHAPTERS):
        e.append((chapter["picName"], art.scenery(480, 260, "Downtown", seed=100 + i), (0.5, 0.5)))
    main, main_sprites = art.atlas(e, 1400)
    back = art.background(1280, 720)

    themes = source["mapPictures"]["themes"]
    tracks = map_tracks(data_manager)
    maps = []
    for pic in range(source["mapPictures"]["count"]):
        track, variant = tracks.get(pic, ("TrackTest", 0))
        theme = themes.get(track, "Test")
        pieces, routes = track_paths(source["trackScenes"].get(track, ""))
        if pieces:
            route = routes[variant] if 0 <= variant < len(routes) else list(range(len(pieces)))
            picture = art.track_top_view(256, 144, pieces, route, theme, seed=pic)
        else:
            picture = art.scenery(256, 144, theme, seed=pic, night=(pic % 4) / 4.0)
        maps.append((f"Map{pic}", picture, (0.5, 0.5)))
    map_sheet, map_sprites = art.atlas(maps, 2048)
    return main, main_sprites, back, map_sheet, map_sprites


def map_tracks(data_manager):
    found = {}

    def walk(node):
        if isinstance(node, dict):
            if "picID" in node and "track" in node:
                found[node["picID"]] = (node["track"], node.get("pathVariant", 0))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(data_manager)
    return found


def track_paths(scene):
    """The (x, z) points of every path piece of a track scene, and each path variant's pieces
    as indices into them; nothing when the scene has no paths."""
    path = os.path.join(ASSETS, "Scenes", f"{scene}.json")
    if not scene or not os.path.exists(path):
        return [], []
    with open(path, encoding="utf-8") as f:
        objects = json.load(f).get("objects", [])
    by_name = {o.get("name"): o for o in objects}
    paths = by_name.get("Paths", {})
    fields = next((c.get("fields", {}) for c in paths.get("components", []) if c.get("type") == "TrackPaths"), {})
    base = paths.get("position") or [0, 0, 0]
    pieces = []
    for ref in fields.get("paths", []):
        name = ref.split("#")[0].split("/")[-1]
        piece = next((c for c in paths.get("children", []) if c.get("name") == name), {})
        offset = piece.get("position") or [0, 0, 0]
        pieces.append([(base[0] + offset[0] + p["position"][0], base[2] + offset[2] + p["position"][2])
                       for p in piece.get("children", []) if p.get("position")])
    # Variants name their pieces from 1.
    routes = [[part["index"] - 1 for part in v.get("pathParts", [])] for v in fields.get("pathVariants", [])]
    return pieces, routes



def atlas_json(texture, sprites):
    return {"texture": texture, "pixelsPerUnit": PPU, "sprites": sprites}


# ---------------------------------------------------------------- object builders

def obj(name, position=(0, 0, 0), components=None, children=None, scale=None, active=None):
    return scene_nodes.node(name, UI_LAYER, position, scale=scale, active=active, components=components,
                            children=children)


comp = scene_nodes.comp


def sprite(name, position=(0, 0, 0), ref=None, order=0, color=None, scale=None, atlas=ATLAS):
    fields = {"sprite": f"{atlas}#{ref}" if ref else "", "sortingOrder": order}
    if color:
        fields["color"] = color
    return obj(name, position, [comp("SpriteRenderer", **fields)], scale=scale)


def text(name, value, position=(0, 0, 0), size=0.1, order=0, color=TEXT, anchor="MiddleCenter", bold=True):
    alignment = {"MiddleLeft": "Left", "MiddleRight": "Right"}.get(anchor, "Center")
    return obj(name, position, [comp("TextMesh", text=value, fontSize=10, characterSize=size, anchor=anchor,
                                     alignment=alignment, color=color, sortingOrder=order, bold=bold)])


def floating(node, side):
    """Keeps the element at its distance from one screen edge."""
    node.setdefault("components", []).append(comp("UIFloatingElement", side=0 if side == "Left" else 1, type=0))
    return node


def collider(w, h):
    return comp("BoxCollider", size=[round(w, 4), round(h, 4), 0.05])


def button(name, label, target, action, color="Green", position=(0, 0, 0), width=0.8, height=0.27, order=0,
           label_size=0.085, icon=None, kind="ColoredMenuButtonWithLabel"):
    """A long coloured button with a caption, bound by name to target's action."""
    sx, sy = width / (300 / PPU), height / (100 / PPU)
    children = [sprite("Underlay", (0, 0, 0), f"ButtonLong{'Gray' if color == 'Gray' else color}", order, scale=(sx, sy, 1))]
    fields = {"control": target, "methodToCall": action, "underlay": "~/Underlay",
              "currentColor": COLORS.get(color, 0)}
    if label is not None:
        children.append(text("Label", label, (0.0 if not icon else height * 0.35, 0, -0.01), label_size, order + 2,
                             TEXT if color != "Yellow" else TEXT_DARK))
        if kind == "ColoredMenuButtonWithLabel":
            fields["labelDisplay"] = "~/Label"
    if icon:
        children.append(sprite("Icon", (-width / 2 + height * 0.6, 0, -0.01), icon, order + 1,
                               scale=(height * 0.75 / (96 / PPU),) * 2 + (1,)))
    if kind != "ColoredMenuButtonWithLabel":
        fields.pop("labelDisplay", None)
    return obj(name, position, [collider(width, height), comp(kind, **fields)], children)


def icon_button(name, icon, target, action, position, size=0.24, order=0):
    s = size / (150 / PPU)
    return obj(name, position, [collider(size, size), comp("MenuButton", control=target, methodToCall=action)],
               [sprite("Face", (0, 0, 0), "ButtonRound", order, scale=(s, s, 1)),
                sprite("Icon", (0, 0, -0.01), icon, order + 1, scale=(size * 0.6 / (96 / PPU),) * 2 + (1,))])


def panel(name, width, height, order, ref="PanelPopup", native=(720, 440), position=(0, 0, 0)):
    return sprite(name, position, ref, order, scale=(width / (native[0] / PPU), height / (native[1] / PPU), 1))


def backdrop(order, alpha="b0"):
    """Dims what is behind and takes every touch that misses the dialog's buttons."""
    return obj("Backdrop", (0, 0, 0.02), [collider(12, 6)],
               [sprite("Dim", (0, 0, 0), "White", order, color=f"#070a18{alpha}", scale=(12 * PPU / 8, 6 * PPU / 8, 1))])


# ---------------------------------------------------------------- menu parts

def top_bar(title, order):
    bar = "~/..#MenuDefaultTopBar"
    return obj("TopBar", (0, 0.84, -0.05), [comp("MenuDefaultTopBar", label="~/Title")], [
        sprite("Band", (0, 0.02, 0.01), "White", order, color="#0b1230d8", scale=(4.0 * PPU / 8, 0.34 * PPU / 8, 1)),
        sprite("Edge", (0, -0.15, 0.005), "White", order + 1, color="#ffc43c", scale=(4.0 * PPU / 8, 0.012 * PPU / 8, 1)),
        floating(icon_button("Back", "IconBack", bar, "BackAction", (-1.58, 0.0, 0), order=order + 2), "Left"),
        text("Title", title, (0, 0.0, 0), 0.12, order + 3),
        floating(icon_button("Options", "IconGear", bar, "OptionsAction", (1.58, 0.0, 0), order=order + 2), "Right"),
    ])


def pane_node(p):
    order = ORDER["pane"]
    fields = {"type": p["type"], "hasBottomBar": p["bottomBar"]}
    children = []
    if p["type"] == "Main":
        return main_pane(fields, order)
    children.append(top_bar(p["title"], order + 4))
    if p["type"] == "CarDetails":
        content = cars.pane_content(sys.modules[__name__])
    else:
        content = campaign.pane_content(sys.modules[__name__], p["type"], f"Menu/Panes/{p['type']}", CHAPTERS)
    if p["type"] == "Shop":
        content = shop.pane_content(sys.modules[__name__], f"Menu/Panes/{p['type']}")
    if p["type"] == "Options":
        content = options_screen.options_pane(sys.modules[__name__], f"Menu/Panes/{p['type']}")
    if content is None:
        children.append(panel("Content", 2.5, 1.2, order + 1, position=(0, -0.05, 0.02)))
        children.append(text("Placeholder", p["title"].title(), (0, -0.05, 0), 0.09, order + 2, "#8c9ccc"))
    if content is not None:
        children += content[0]
        fields.update(content[1])
    return obj(p["type"], (0, 0, 0), [comp(p["component"], **fields)], children, active=False)


def main_pane(fields, order):
    src = SOURCE["mainButtons"]
    me = "Menu/Panes/Main#MainPane"
    play = src[0]
    play_bar = obj("PlayBar", (0, -1.0, 0), None, [
        obj("Underlay", (0, 0.55, 0.03), [comp("SpriteRenderer", sprite=f"{ATLAS}#Glow", sortingOrder=order + 1,
                                                 color="#7cff7c"),
                                          comp("MainPlayUnderlayBlinker", sr="~#SpriteRenderer",
                                               **{"from": "#7cff7c40", "to": "#b8ffb8e0"})],
            scale=(3.2, 2.2, 1)),
        button(play["name"], play["label"], me, play["action"], play["color"], (0, 0.55, 0), 1.1, 0.36, order + 3,
               label_size=0.15),
    ] + [button(b["name"], b["label"], me, b["action"], "Blue", (b["x"], 0.1, 0), 0.6, 0.2, order + 3,
                label_size=0.06, icon=b.get("icon")) for b in src[1:]])
    achievements = next(c for c in play_bar["children"] if c["name"] == "Achievements")
    campaign.achievements_button(sys.modules[__name__], achievements)
    fields.update(playBar="~/PlayBar", bg="~/Shade")
    children = [
        sprite("Shade", (0, 0, 0.2), "Background", order, atlas="Atlases/MenuBackground"),
        text("Logo", "VELMO", (0, 0.5, 0), 0.42, order + 5, GOLD_TEXT),
        text("Tagline", "STREET RACING", (0, 0.2, 0), 0.09, order + 5, "#cfe0ff"),
        play_bar,
    ]
    return obj("Main", (0, 0, 0), [comp("MainPane", **fields)], children, active=False)


def counter(name, icon, position, order, value_name="Value"):
    return obj(name, position, [comp("PlayerInfoBarItem", display=f"~/{value_name}")], [
        sprite("Icon", (0, 0, 0), icon, order + 2, scale=(0.16 / (96 / PPU),) * 2 + (1,)),
        text(value_name, "0", (0.12, 0, 0), 0.085, order + 3, anchor="MiddleLeft"),
    ])


def player_bar():
    order = ORDER["bar"]
    level = obj("Level", (-1.55, 0, 0), [comp("PlayerInfoBarItem", display="~/Value")], [
        sprite("Badge", (0, 0, 0), "LevelBadge", order + 2, scale=(0.24 / (128 / PPU),) * 2 + (1,)),
        text("Value", "1", (0, -0.005, -0.01), 0.075, order + 3),
    ])
    xp_bar = obj("Xp", (-1.38, 0, 0), [comp("ProgressBar", bar="~/Fill"), comp("XPDisplayBar", display="~/Text")], [
        sprite("Back", (0, 0, 0.01), "BarBack", order + 1, scale=(0.8 / (320 / PPU), 0.1 / (40 / PPU), 1)),
        sprite("Fill", (0, 0, 0), "BarFill", order + 2, scale=(0.8 / (320 / PPU), 0.1 / (40 / PPU), 1)),
        text("Text", "0 / 0", (0.4, 0, -0.01), 0.05, order + 3),
    ])
    shop = floating(button("Shop", "SHOP", "~/..#PlayerInfoBar", "ShopAction", "Yellow", (1.5, 0, 0), 0.5, 0.17,
                           order + 2, label_size=0.06, icon="IconCart"), "Right")
    fields = {"goldDisplay": "~/Gold#PlayerInfoBarItem", "vipDisplay": "~/Vip#PlayerInfoBarItem",
              "levelDisplay": "~/Level#PlayerInfoBarItem", "xpBarDisplay": "~/Xp#ProgressBar", "shopButton": "~/Shop"}
    return obj("PlayerBar", (0, -0.89, DEPTH["bar"] - DEPTH["pane"]), [comp("PlayerInfoBar", **fields)], [
        sprite("Band", (0, 0, 0.02), "White", order, color="#0b1230e8", scale=(4.0 * PPU / 8, 0.22 * PPU / 8, 1)),
        sprite("Edge", (0, 0.11, 0.01), "White", order + 1, color="#ffc43c", scale=(4.0 * PPU / 8, 0.012 * PPU / 8, 1)),
        floating(level, "Left"), floating(xp_bar, "Left"),
        counter("Gold", "IconGoldDark", (-0.02, 0, 0), order), counter("Vip", "IconVipDark", (0.5, 0, 0), order),
        shop,
    ], active=False)


def window_node(w):
    order = ORDER["window"]
    comp_fields = {}
    children = [backdrop(order), panel("Panel", 2.2, 1.3, order + 1, position=(0, 0, 0.01)),
                text("Title", w["title"], (0, 0.42, 0), 0.13, order + 3, GOLD_TEXT),
                text("Body", w["body"], (0, 0.08 if w.get("level") else 0.12, 0), 0.075, order + 3)]
    if w.get("level"):
        children.append(obj("Burst", (0.0, -0.13, -0.005), [
            comp("SpriteRenderer", sprite="", sortingOrder=order + 2),
            comp("LottiePlayer", path="Animations/LevelUp", pixelSize=256, pixelsPerUnit=256 / 0.62)]))
        children.append(text("Level", "2", (0, -0.15, 0), 0.2, order + 4, TEXT_DARK))
        comp_fields.update(levelDisplay="~/Level", anim="~/Burst#LottiePlayer")
    buttons = w["buttons"]
    for i, b in enumerate(buttons):
        x = (i - (len(buttons) - 1) / 2) * 0.85
        target = f"~/..#{w['component']}" if b["target"] == "self" else b["target"]
        children.append(button(b["label"], b["label"], target, b["action"], b["color"], (x, -0.42, 0), 0.75, 0.24,
                               order + 3))
    return obj(w["name"], (0, 0, 0), [comp(w["component"], **comp_fields)], children, active=False)


def menu_scene():
    panes = [pane_node(p) for p in SOURCE["panes"]]
    control = {field: f"Menu/Panes/{pane}#{next(p['component'] for p in SOURCE['panes'] if p['type'] == pane)}"
               for field, pane in SOURCE["controllerFields"].items()}
    control.update(playerInfoBar="Menu/PlayerBar#PlayerInfoBar", exitWindow="Menu/Windows/ExitWindow#Window",
                   galleryWindow="Menu/Windows/GalleryWindow#GalleryWindow",
                   levelUpWindow="Menu/Windows/LevelUpWindow#LevelUpWindow",
                   musicController="Music#MusicController")
    camera = {"name": "MenuCamera", "layer": UI_LAYER, "tag": "MainCamera", "position": [0, 0, -10],
              "components": [comp("Camera", orthographic=True, orthographicSize=1, nearClipPlane=0.3, farClipPlane=30,
                                  cullingMask=UI_MASK, depth=0, clearFlags="SolidColor", backgroundColor="#070a18"),
                             comp("MenuViewCamera"), comp("AudioListener")]}
    touch = {"name": "Touch", "components": [comp("STouchSCamController", cam="MenuCamera#Camera",
                                                  layerMask=UI_MASK, distance=100)]}
    background = sprite("Background", (0, 0, 8), None, ORDER["background"], scale=(1.0, 1.0, 1))
    background["components"][0]["fields"].update(sprite="Atlases/MenuBackground#Background", color="#707c9c")
    # An upright phone sees more than the picture's height: night sky above, road below.
    background["children"] = [
        sprite("Sky", (0, 2.0, 0), "White", ORDER["background"], color="#0b1030", scale=(4 * PPU / 8, 2 * PPU / 8, 1)),
        sprite("Ground", (0, -2.0, 0), "White", ORDER["background"], color="#0b0e1c", scale=(4 * PPU / 8, 2 * PPU / 8, 1)),
    ]
    menu = obj("Menu", (0, 0, 0), [comp("MenuControl", **control)], [
        obj("Panes", (0, 0, DEPTH["pane"]), None, panes),
        obj("Windows", (0, 0, DEPTH["window"]), None, [window_node(w) for w in SOURCE["windows"]] +
            cars.windows(sys.modules[__name__]) + [shop.purchased_window(sys.modules[__name__])]),
    ])
    menu["children"].insert(1, player_bar())
    menu["children"][1]["position"][2] = DEPTH["bar"]
    # The menu's sprites are drawn over the car stage, which is drawn over the background.
    camera["components"][0]["fields"]["clearFlags"] = "DepthOnly"
    cars.set_layer(background, cars.BACKGROUND_LAYER)
    stage = [cars.background_camera(), cars.showcase(ASSETS), cars.showcase_camera()]
    return {"settings": {"ambientLight": [0.42, 0.44, 0.5]},
            "objects": [resolve(o, [o["name"]]) for o in [camera, touch, background, menu] + stage +
                        [options_screen.music(sys.modules[__name__])]]}


def popup_template(p):
    order = ORDER["popup"]
    root = "~/.."
    fields = {"bodyDisplay": "~/Body"}
    children = [backdrop(order), panel("Panel", 2.0, 1.22, order + 1, position=(0, 0, 0.01))]
    if p.get("label"):
        children.append(text("Label", p.get("title", ""), (0, 0.4, 0), 0.12, order + 3, GOLD_TEXT))
        fields["labelDisplay"] = "~/Label"
    children.append(text("Body", p.get("body", ""), (0, 0.12, 0), 0.075, order + 3))
    if p.get("price"):
        children.append(obj("Price", (0, -0.1, 0), None, [
            sprite("FirstIcon", (-0.28, 0, 0), "IconGoldDark", order + 3, scale=(0.14 / (96 / PPU),) * 2 + (1,)),
            text("First", "0", (-0.18, 0, 0), 0.08, order + 3, anchor="MiddleLeft"),
            sprite("SecondIcon", (0.12, 0, 0), "IconVipDark", order + 3, scale=(0.14 / (96 / PPU),) * 2 + (1,)),
            text("Second", "0", (0.22, 0, 0), 0.08, order + 3, anchor="MiddleLeft"),
        ]))
        fields.update(priceObject="~/Price", firstPriceDisplay="~/Price/First", secondPriceDisplay="~/Price/Second",
                      firstPriceIcon="~/Price/FirstIcon", secondPriceIcon="~/Price/SecondIcon")
    for group, (icon, line) in p.get("groups", {}).items():
        children.append(obj(group, (0, 0.08, 0), None, [
            sprite("Icon", (0, 0.1, 0), icon, order + 3, scale=(0.2 / (96 / PPU),) * 2 + (1,)),
            text("Text", line, (0, -0.12, 0), 0.07, order + 3)]))
        fields[group] = f"~/{group}"
    buttons = p["buttons"]
    width = 0.72 if len(buttons) < 3 else 0.58
    for i, b in enumerate(buttons):
        x = (i - (len(buttons) - 1) / 2) * (width + 0.08)
        node = button(b["label"] or "Confirm", b["label"], f"{root}#{p['component']}", b["action"], b["color"],
                      (x, -0.4, 0), width, 0.22, order + 3, label_size=0.07 if len(buttons) < 3 else 0.058)
        if b.get("caption"):
            fields[b["caption"]] = f"~/{node['name']}/Label"
        children.append(node)
    if p.get("close"):
        children.append(icon_button("Close", "IconPlus", f"{root}#{p['component']}", "CloseAction", (0.93, 0.54, 0),
                                    0.18, order + 4))
        children[-1]["rotation"] = [0, 0, 45]
    return resolve({"name": p["path"], "layer": UI_LAYER, "components": [comp(p["component"], **fields)],
                    "children": children}, [])


def lock_template(lock):
    order = ORDER["pane"] + 10
    fields = {}
    children = [panel("Panel", 0.6, 0.38, order, "PanelLock", (240, 150), (0, 0, 0.01)),
                sprite("Lock", (0, 0.1, 0), "IconLockedLight", order + 1, scale=(0.14 / (96 / PPU),) * 2 + (1,))]
    if lock.get("caption") is not None:
        children.append(text("Caption", lock["caption"], (0, -0.04, 0), 0.045, order + 2, "#cfe0ff"))
    if lock.get("label"):
        fields[lock["label"]] = "~/Caption"
    if lock.get("text"):
        children.append(text("Value", "", (0, -0.12, 0), 0.07, order + 2, GOLD_TEXT))
        fields[lock["text"]] = "~/Value"
    if lock.get("icon"):
        children.append(sprite("Trophy", (0, -0.12, 0), "TrophyNone", order + 2, scale=(0.12 / (96 / PPU),) * 2 + (1,)))
        fields[lock["icon"]] = "~/Trophy"
    return resolve({"name": lock["path"], "layer": UI_LAYER, "components": [comp(lock["component"], **fields)],
                    "children": children}, [])


def sprite_manager(map_count):
    fields = {field: f"{ATLAS}#{name}" for field, name in SOURCE["spriteCatalogue"].items()}
    fields["modeSprites"] = [f"{ATLAS}#Mode{m}" for m in ("Classic", "Duel", "Checkpoints", "Elimination", "Destruction")]
    fields["otherSprites"] = [f"{MAPS_ATLAS}#Map{i}" for i in range(map_count)]
    return {"name": "SpriteManager", "components": [comp("SpriteManager", **fields)]}


# ---------------------------------------------------------------- level-up animation (Lottie)

def still(value):
    return {"a": 0, "k": value}


def keys(*frames, ease=(0.3, 1.0, 0.7, 0.0)):
    """Animated property: (frame, value) pairs with an ease between them; each key also names
    the value it runs to, as every Lottie player reads it."""
    values = [value if isinstance(value, list) else [value] for _, value in frames]
    out = []
    for n, (t, _) in enumerate(frames):
        key = {"t": t, "s": values[n]}
        if n + 1 < len(frames):
            key.update(e=values[n + 1], i={"x": [ease[0]], "y": [ease[1]]}, o={"x": [ease[2]], "y": [ease[3]]})
        out.append(key)
    return {"a": 1, "k": out}


def shape_layer(index, name, shapes, scale=None, opacity=None, rotation=None, position=(256, 256)):
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ao": 0, "ip": 0, "op": 60, "st": 0, "bm": 0,
            "ks": {"o": opacity or still(100), "r": rotation or still(0), "p": still([position[0], position[1], 0]),
                   "a": still([0, 0, 0]), "s": scale or still([100, 100, 100])},
            "shapes": [{"ty": "gr", "it": shapes + [{"ty": "tr", "p": still([0, 0]), "a": still([0, 0]),
                                                     "s": still([100, 100]), "r": still(0), "o": still(100)}]}]}


def fill(rgb):
    return {"ty": "fl", "c": still([c / 255 for c in rgb] + [1]), "o": still(100), "r": 1}


def level_up_lottie():
    """A gold star bursting out of a ring of light, with rays turning behind it: two seconds."""
    rays = []
    for i in range(12):
        rays.append({"ty": "gr", "it": [
            {"ty": "rc", "p": still([0, -170]), "s": still([26, 150]), "r": still(13)},
            fill((255, 226, 120)),
            {"ty": "tr", "p": still([0, 0]), "a": still([0, 0]), "s": still([100, 100]), "r": still(i * 30),
             "o": still(100)}]})
    sparks = []
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        sparks.append({"ty": "gr", "it": [
            {"ty": "el", "p": keys((8, [0, 0]), (36, [round(200 * math.cos(a)), round(200 * math.sin(a))])),
             "s": still([22, 22])},
            fill((255, 255, 220)),
            {"ty": "tr", "p": still([0, 0]), "a": still([0, 0]), "s": still([100, 100]), "r": still(0),
             "o": keys((8, 100), (40, 0))}]})
    layers = [
        shape_layer(1, "Star", [
            {"ty": "sr", "sy": 1, "d": 1, "pt": still(5), "p": still([0, 8]), "r": still(0), "ir": still(62),
             "is": still(0), "or": still(128), "os": still(0)},
            {"ty": "st", "c": still([0.55, 0.33, 0.0, 1]), "o": still(100), "w": still(10), "lc": 2, "lj": 2},
            fill((255, 200, 40))],
            scale=keys((0, [0, 0, 100]), (14, [125, 125, 100]), (22, [100, 100, 100]))),
        shape_layer(2, "Sparks", sparks),
        shape_layer(3, "Ring", [
            {"ty": "el", "p": still([0, 0]), "s": still([300, 300])},
            {"ty": "st", "c": still([1, 0.9, 0.5, 1]), "o": still(100), "w": still(14), "lc": 2, "lj": 2}],
            scale=keys((4, [20, 20, 100]), (30, [150, 150, 100])), opacity=keys((4, 100), (30, 0))),
        shape_layer(4, "Rays", rays, rotation=keys((0, 0), (60, 60), ease=(0.0, 0.0, 1.0, 1.0)),
                    opacity=keys((0, 0), (12, 70), (60, 45)), scale=keys((0, [60, 60, 100]), (16, [100, 100, 100]))),
    ]
    return {"v": "5.7.0", "fr": 30, "ip": 0, "op": 60, "w": 512, "h": 512, "nm": "LevelUp", "ddd": 0,
            "assets": [], "layers": layers}


# ---------------------------------------------------------------- references

def resolve(node, parts):
    """Turns "~/child", "~/..#Type" (relative to the component's own object) into the path the
    loader reads: from a root's name in a scene, from the root in a template ("." for it)."""
    def fix(value):
        if not isinstance(value, str) or not value.startswith("~"):
            return value
        ref, _, type_name = value[1:].partition("#")
        path = list(parts)
        for step in [s for s in ref.split("/") if s]:
            if step == "..":
                path.pop()
            else:
                path.append(step)
        return ("/".join(path) or ".") + (f"#{type_name}" if type_name else "")
    for c in node.get("components", []):
        for key, value in c.get("fields", {}).items():
            c["fields"][key] = [fix(v) for v in value] if isinstance(value, list) else fix(value)
    for child in node.get("children", []):
        resolve(child, parts + [child["name"]])
    return node


# ---------------------------------------------------------------- output

def dumps(node):
    return json.dumps(node, indent=2) + "\n"


def chapter_list(data_manager):
    found = []

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("chapters"), list):
                found.extend(node["chapters"])
                return
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(data_manager)
    return found


def make(assets):
    global SOURCE, CHAPTERS, ASSETS
    ASSETS = assets
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "menu.source.json"), encoding="utf-8") as f:
        SOURCE = json.load(f)
    with open(os.path.join(assets, "Prefabs", "DataManager.json"), encoding="utf-8") as f:
        data_manager = json.load(f)
    CHAPTERS = chapter_list(data_manager)
    main, main_sprites, back, maps, map_sprites = sprite_images(SOURCE, data_manager)
    texts = {
        "Scenes/Menu.json": dumps(menu_scene()),
        "Prefabs/SpriteManager.json": dumps(sprite_manager(SOURCE["mapPictures"]["count"])),
        "Animations/LevelUp.json": json.dumps(level_up_lottie(), separators=(",", ":")) + "\n",
        "Atlases/Menu.json": dumps(atlas_json("Textures/Menu/MenuAtlas", main_sprites)),
        "Atlases/MenuMaps.json": dumps(atlas_json("Textures/Menu/MenuMaps", map_sprites)),
        "Atlases/MenuBackground.json": dumps({"texture": "Textures/Menu/MenuBackground", "pixelsPerUnit": 360,
                                              "sprites": {"Background": {"rect": [0, 0, 1280, 720],
                                                                         "pivot": [0.5, 0.5]}}}),
    }
    for p in SOURCE["popups"]:
        texts[f"Prefabs/Popups/{p['path']}.json"] = dumps(popup_template(p))
    for path, node in campaign.templates(sys.modules[__name__]).items():
        texts[path] = dumps(node)
    for lock in SOURCE["locks"]:
        texts[f"Prefabs/{lock['path']}.json"] = dumps(lock_template(lock))
    texts.update(cars.extra_files(sys.modules[__name__], assets))
    images = {"Textures/Menu/MenuAtlas.png": main, "Textures/Menu/MenuMaps.png": maps,
              "Textures/Menu/MenuBackground.png": back}
    return texts, images



def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    assets, check = argv[1], "--check" in argv[2:]
    texts, images = make(assets)
    files = {os.path.join(assets, path): content for path, content in texts.items()}
    for path, image in images.items():
        full = os.path.join(assets, path)
        files[full] = png_images.committed_or_png(full, image)
    owned = [os.path.join(assets, "Prefabs", "Popups"), os.path.join(assets, "Textures", "Menu")]
    return generated_files.sync(files, assets, owned, check, "tools/menu/make_menu.py ASSETS_DIR")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
