"""The car screens for make_menu.py: the car details pane, its upgrade and insufficient-power
windows, the 3D showcase stage (one model per car, taken from the car tool's templates), the
garage card templates, their sprites and materials. `b` is make_menu itself."""
import json
import math
import os

from PIL import Image, ImageDraw

import scene_nodes  # from tools/common, on the path make_menu sets

PANE = "Menu/Panes/CarDetails"
ME = f"{PANE}#CarDetailsPane"
WINDOW = "Menu/Windows/CarUpgradeWindow"
POWER_WINDOW = "Menu/Windows/InsufficientPowerWindow"
SHOWCASE = "CarShowcase"
SHOWCASE_CAMERA = "CarShowcaseCamera"
STAGE_LAYER = "MenuStage"
STAGE_MASK = 1 << 13
BACKGROUND_LAYER = "MenuBackground"
BACKGROUND_MASK = 1 << 14
# The stage stands far from the menu's sprites; only its own camera sees it.
STAGE_POSITION = (0, 0, 200)
CAR_COUNT = 10
WHEEL_RADIUS = 0.33
STATS = [("HitPoints", "hitPointsBar", "HitpointCarStatBar", "ARMOR", "", "hitPointsGroup"),
         ("Acceleration", "accelerationBar", "CarStatBar", "0-100", "s", "accelerationGroup"),
         ("MaxSpeed", "maxSpeedBar", "CarStatBar", "TOP SPEED", "", "maxSpeedGroup"),
         ("NitroSpeed", "nitroSpeedBar", "CarStatBar", "NITRO SPEED", "", "nitroSpeedGroup"),
         ("NitroAmount", "nitroAmountBar", "CarStatBar", "NITRO TANKS", "", "nitroTanksGroup")]
STAT_INDEX = {"HitPoints": 0, "Acceleration": 1, "MaxSpeed": 2, "NitroSpeed": 3, "NitroAmount": 4}
MATERIALS = {
    "Materials/Menu/StatBar.json": {"shader": "StatBar", "name": "StatBar"},
    "Materials/Menu/ShowcaseFloor.json": {"shader": "Lit", "name": "ShowcaseFloor", "color": "#2a3150"},
    "Materials/Menu/ShowcaseRing.json": {"shader": "Lit", "name": "ShowcaseRing", "color": "#ffc43c"},
    "Materials/Menu/ShowcaseFade.json": {"shader": "Transparent", "name": "ShowcaseFade", "color": [0, 0, 0, 0]},
}


# ---------------------------------------------------------------- sprites

def _stat_bar(w, h):
    """Ten segments in a warm gradient; the bar's material dims what lies past the level."""
    ss = 4
    img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    segments, gap = 10, 3 * ss
    seg = (w * ss - gap * (segments - 1)) / segments
    for i in range(segments):
        t = i / (segments - 1)
        colour = (int(90 + 165 * t), int(220 - 60 * t), int(90 - 60 * t), 255)
        x0 = i * (seg + gap)
        d.rounded_rectangle([x0, 0, x0 + seg, h * ss - 1], radius=h * ss // 4, fill=colour)
        d.rectangle([x0 + 2 * ss, 2 * ss, x0 + seg - 2 * ss, h * ss // 3], fill=(255, 255, 255, 70))
    return img.resize((w, h), Image.LANCZOS)


def _arrow(size, left):
    ss = 4
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * ss
    points = [(0.68 * s, 0.14 * s), (0.28 * s, 0.5 * s), (0.68 * s, 0.86 * s)]
    if not left:
        points = [(s - x, y) for x, y in points]
    d.line(points + [points[0]], fill=(30, 40, 90, 255), width=int(0.16 * s), joint="curve")
    d.line(points, fill=(255, 210, 80, 255), width=int(0.11 * s), joint="curve")
    return img.resize((size, size), Image.LANCZOS)


def _badge(size):
    ss = 4
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * ss
    d.ellipse([0.04 * s, 0.04 * s, 0.96 * s, 0.96 * s], fill=(230, 40, 40, 255), outline=(255, 255, 255, 255),
              width=int(0.07 * s))
    d.rounded_rectangle([0.43 * s, 0.2 * s, 0.57 * s, 0.6 * s], radius=0.05 * s, fill=(255, 255, 255, 255))
    d.ellipse([0.42 * s, 0.67 * s, 0.58 * s, 0.83 * s], fill=(255, 255, 255, 255))
    return img.resize((size, size), Image.LANCZOS)


def _paint_icon(size):
    ss = 4
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = size * ss
    d.rounded_rectangle([0.3 * s, 0.3 * s, 0.7 * s, 0.9 * s], radius=0.06 * s, fill=(235, 240, 250, 255))
    d.rectangle([0.4 * s, 0.12 * s, 0.6 * s, 0.3 * s], fill=(200, 206, 220, 255))
    for i, colour in enumerate(((240, 70, 70), (255, 200, 40), (70, 170, 255))):
        d.ellipse([(0.62 + 0.1 * i) * s, (0.1 + 0.12 * i) * s, (0.74 + 0.1 * i) * s, (0.22 + 0.12 * i) * s],
                  fill=colour + (255,))
    return img.resize((size, size), Image.LANCZOS)


def _car_card(w, h, seed):
    """A car seen from the side, for the garage cards."""
    img = Image.new("RGBA", (w, h), (24, 30, 58, 255))
    d = ImageDraw.Draw(img)
    hue = [(200, 16, 46), (245, 163, 0), (0, 119, 200), (109, 32, 119), (164, 210, 51)][seed % 5]
    d.rounded_rectangle([0.12 * w, 0.45 * h, 0.88 * w, 0.72 * h], radius=0.06 * h, fill=hue + (255,))
    d.polygon([(0.3 * w, 0.45 * h), (0.4 * w, 0.28 * h), (0.66 * w, 0.28 * h), (0.76 * w, 0.45 * h)],
              fill=tuple(int(c * 0.8) for c in hue) + (255,))
    for x in (0.28, 0.72):
        d.ellipse([(x - 0.08) * w, 0.62 * h, (x + 0.08) * w, 0.62 * h + 0.16 * w], fill=(20, 20, 20, 255))
    return img


def sprites():
    """(name, image, pivot) entries for the menu atlas."""
    return [("StatBar", _stat_bar(320, 36), (0.0, 0.5)),
            ("IconArrowLeft", _arrow(96, True), (0.5, 0.5)),
            ("IconArrowRight", _arrow(96, False), (0.5, 0.5)),
            ("IconExclamation", _badge(64), (0.5, 0.5)),
            ("IconPaint", _paint_icon(96), (0.5, 0.5)),
            ("CarCard", _car_card(240, 140, 0), (0.5, 0.5))]


# ---------------------------------------------------------------- car details pane

def stat_bar(b, name, component, stat, label, suffix, position, width, order, show_label=True, show_max=False):
    """A stat bar: caption above, the bar, and its value at its right end."""
    sx, sy = width / (320 / b.PPU), 0.055 / (36 / b.PPU)
    bar = b.sprite("Bar", (0, 0, 0), "StatBar", order + 1, scale=(sx, sy, 1))
    bar["components"][0]["fields"]["materials"] = ["Materials/Menu/StatBar"]
    children = [b.sprite("Back", (width / 2, 0, 0.01), "White", order, color="#0b1230c0",
                         scale=((width + 0.02) * b.PPU / 8, 0.075 * b.PPU / 8, 1)), bar,
                b.text("Value", "", (width, 0.065, -0.01), 0.045, order + 2, anchor="MiddleRight")]
    if show_label:
        children.append(b.text("Caption", label, (0, 0.065, -0.01), 0.045, order + 2, "#cfe0ff", anchor="MiddleLeft"))
    fields = {"statType": STAT_INDEX[stat], "suffix": suffix, "barLabel": "~/Value#TextMesh", "bar": "~/Bar#SpriteRenderer",
              "showMax": show_max}
    return b.obj(name, position, [b.comp(component, **fields)], children)


def left_pane(b, order):
    rows = [stat_bar(b, f"{stat}Bar", comp, stat, label, suffix, (-0.42, 0.33 - i * 0.155, 0), 0.84, order)
            for i, (stat, _, comp, label, suffix, _) in enumerate(STATS)]
    power = b.obj("Power", (0, -0.4, 0), None, [
        b.text("Caption", "POWER", (-0.42, 0, 0), 0.06, order + 2, "#cfe0ff", anchor="MiddleLeft"),
        b.text("Current", "0", (0.08, 0, 0), 0.09, order + 2, b.GOLD_TEXT, anchor="MiddleRight"),
        b.text("Max", "(MAX: 0)", (0.12, 0, 0), 0.05, order + 2, anchor="MiddleLeft")])
    return b.obj("LeftPane", (-1.22, 0.1, 0), None,
                 [b.panel("Panel", 1.02, 1.1, order, position=(0, -0.03, 0.02))] + rows + [power])


def bottom_bar(b, order):
    def small(name, label, action, color, x, icon):
        return b.button(name, label, ME, action, color, (x, 0, 0), 0.5, 0.2, order + 1, label_size=0.05, icon=icon)
    upgrades = small("Upgrades", "TUNING", "UpgradesAction", "Green", 0.5, "IconPlus")
    badge = b.sprite("Exclamation", (0.22, 0.09, -0.02), "IconExclamation", order + 4,
                     scale=(0.09 / (64 / b.PPU),) * 2 + (1,))
    badge["active"] = False
    upgrades["children"].append(badge)
    repair = small("Repair", "REPAIR", "RepairAction", "Green", -0.95, "IconWrench")
    repair["components"].append(b.comp("SpritePulser", spriteRenderer="~/Underlay#SpriteRenderer", speed=4.0,
                                       **{"from": "#ffffffff", "to": "#b8ffb8ff"}))
    repair["components"][-1]["fields"]["enabled"] = False
    actions = [b.button(name, label, ME, action, color, (1.5, 0, 0), 0.52, 0.22, order + 1, label_size=0.07)
               for name, label, action, color in (("Play", "PLAY", "PlayAction", "Green"),
                                                  ("Skip", "SKIP", "SkipAction", "Yellow"),
                                                  ("Buy", "BUY", "BuyAction", "Green"),
                                                  ("Unlock", "UNLOCK", "UnlockAction", "Yellow"))]
    price = b.obj("Price", (1.040206, 0, 0), [b.comp(
        "CarDetailsPrice", priceDisplay="~/Amount#TextMesh", priceLabelDisplay="~/Caption#TextMesh",
        iconDisplay="~/Icon#SpriteRenderer", timeGroup="~/Time", timeDisplay="~/Time/Value#TextMesh")], [
        b.sprite("Back", (0.02, 0, 0.01), "White", order, color="#0b1230d0", scale=(0.5 * b.PPU / 8, 0.22 * b.PPU / 8, 1)),
        b.text("Caption", "", (-0.2, 0.05, 0), 0.042, order + 2, "#cfe0ff", anchor="MiddleLeft"),
        b.sprite("Icon", (-0.16, -0.045, 0), "IconGoldLight", order + 2, scale=(0.07 / (96 / b.PPU),) * 2 + (1,)),
        b.text("Amount", "0", (-0.11, -0.045, 0), 0.06, order + 2, b.GOLD_TEXT, anchor="MiddleLeft"),
        b.obj("Time", (0.5, 0, 0), None, [
            b.sprite("Back", (0, 0, 0.01), "White", order, color="#0b1230d0", scale=(0.44 * b.PPU / 8, 0.22 * b.PPU / 8, 1)),
            b.sprite("Clock", (-0.13, 0, 0), "IconClock", order + 2, scale=(0.08 / (96 / b.PPU),) * 2 + (1,)),
            b.text("Value", "", (-0.07, 0, 0), 0.055, order + 2, anchor="MiddleLeft")], active=False)])
    buttons = b.comp("CarDetailsButtons", resprayButton="~/Respray#ColoredMenuButtonWithLabel",
                     repairButton="~/Repair#ColoredMenuButtonWithLabel",
                     upgradesButton="~/Upgrades#ColoredMenuButtonWithLabel",
                     playButton="~/Play#ColoredMenuButtonWithLabel", skipButton="~/Skip#ColoredMenuButtonWithLabel",
                     buyButton="~/Buy#ColoredMenuButtonWithLabel", unlockButton="~/Unlock#ColoredMenuButtonWithLabel")
    return b.obj("BottomBar", (0, -0.63, -0.02), [buttons], [
        small("Respray", "PAINT", "ResprayAction", "Yellow", -1.47, "IconPaint"), repair, upgrades, price] + actions)


def car_pick(b, order):
    return b.obj("CarPick", (0, 0.85, -0.06), None, [
        b.text("Name", "", (0.35, -0.005, 0), 0.1, order + 5, b.GOLD_TEXT)])


def cycle_button(b, name, icon, action, position, size, order):
    s = size / (96 / b.PPU)
    return b.obj(name, position, [b.collider(size, size), b.comp("MenuButton", control=ME, methodToCall=action)],
                 [b.sprite("Icon", (0, 0, 0), icon, order, scale=(s, s, 1))])


def lock_banner(b, order):
    time_group = b.obj("Time", (0, 0, 0), None, [
        b.sprite("Back", (0, 0, 0.01), "White", order, color="#0b1230d8", scale=(1.6 * b.PPU / 8, 0.13 * b.PPU / 8, 1)),
        b.sprite("Clock", (-0.72, 0, 0), "IconClock", order + 1, scale=(0.09 / (96 / b.PPU),) * 2 + (1,)),
        b.text("Value", "", (0.04, 0, 0), 0.05, order + 2, b.GOLD_TEXT)])
    level_group = b.obj("Level", (0, 0, 0), None, [
        b.sprite("Back", (0, 0, 0.01), "White", order, color="#0b1230d8", scale=(1.1 * b.PPU / 8, 0.13 * b.PPU / 8, 1)),
        b.sprite("Lock", (-0.45, 0, 0), "IconLockedLight", order + 1, scale=(0.09 / (96 / b.PPU),) * 2 + (1,)),
        b.text("Caption", "UNLOCKS AT LEVEL", (-0.06, 0, 0), 0.05, order + 2, "#cfe0ff"),
        b.text("Value", "1", (0.42, 0, 0), 0.07, order + 2, b.GOLD_TEXT)], active=False)
    return b.obj("Lock", (0.4, 0.6, -0.03), [b.comp(
        "CarDetailsLock", timeDisplayGroup="~/Time", timeDisplay="~/Time/Value#TextMesh",
        levelDisplayGroup="~/Level", levelDisplay="~/Level/Value#TextMesh")], [time_group, level_group], active=False)


def new_car_label(b, order):
    # The label's own copy of the font's material takes the sweep's cut-off.
    label = b.text("Label", "NEW CAR!", (0, 0, 0), 0.16, order + 3, b.GOLD_TEXT)
    flare = b.sprite("Flare", (-0.5, 0, -0.01), "Glow", order + 4, color="#fff4c0", scale=(0.5, 0.8, 1))
    flare["active"] = False
    return b.obj("NewCar", (0.35, 0.55, -0.04), [b.comp(
        "CarDetailsNewCarLabel", flare="~/Flare", label="~/Label#TextMesh", minX=-0.5, maxX=0.5, time=1.2)],
        [label, flare], active=False)


def pane_content(b):
    order = b.ORDER["pane"]
    side = b.obj("SideArrows", (0, 0.02, -0.03), None, [
        cycle_button(b, "Prev", "IconArrowLeft", "CycleCarPrevAction", (-0.55, 0, 0), 0.26, order + 3),
        cycle_button(b, "Next", "IconArrowRight", "CycleCarNextAction", (1.6, 0, 0), 0.26, order + 3)])
    rotator = b.obj("Rotator", (0.5, 0.05, 0.15), [b.collider(2.3, 1.2),
                                                  b.comp("MenuCarShowcaseRotatorButton", detailsPane=ME)])
    children = [rotator, left_pane(b, order + 2), bottom_bar(b, order + 2), car_pick(b, order), side,
                cycle_button(b, "PrevCar", "IconArrowLeft", "CycleCarPrevAction", (-0.55, 0.84, -0.07), 0.16, order + 8),
                cycle_button(b, "NextCar", "IconArrowRight", "CycleCarNextAction", (1.25, 0.84, -0.07), 0.16, order + 8),
                lock_banner(b, order + 6), new_car_label(b, order + 6)]
    fields = {"upgradeWindow": f"{WINDOW}#CarDetailsUpgradeWindow", "carNameDisplay": "~/CarPick/Name#TextMesh",
              "lockDisplay": "~/Lock#CarDetailsLock", "carShowcase": f"{SHOWCASE}#MenuCarShowcase",
              "buttons": "~/BottomBar#CarDetailsButtons", "priceDisplay": "~/BottomBar/Price#CarDetailsPrice",
              "leftPane": "~/LeftPane", "bottomBar": "~/BottomBar", "carPick": "~/CarPick",
              "newCarLabel": "~/NewCar#CarDetailsNewCarLabel", "currentPowerDisplay": "~/LeftPane/Power/Current#TextMesh",
              "maxPowerDisplay": "~/LeftPane/Power/Max#TextMesh", "sideArrows": "~/SideArrows",
              "insufficientPowerWindow": f"{POWER_WINDOW}#Window",
              "insufficientPowerCurrent": f"{POWER_WINDOW}/Current/Value#TextMesh",
              "insufficientPowerDisplay": f"{POWER_WINDOW}/Required/Value#TextMesh",
              "insufficientPowerBodyDisplay": f"{POWER_WINDOW}/Body#TextMesh",
              "insufficientPowerButtonDisplay": f"{POWER_WINDOW}/Confirm/Label#TextMesh",
              "prevCarButton": "~/PrevCar", "nextCarButton": "~/NextCar",
              "upgradeExclamationMark": "~/BottomBar/Upgrades/Exclamation"}
    for stat, field, comp, *_ in STATS:
        fields[field] = f"~/LeftPane/{stat}Bar#{comp}"
    return children, fields


# ---------------------------------------------------------------- windows

def upgrade_group(b, stat, label, suffix, comp, y, order):
    me = f"{WINDOW}/{stat}#CarDetailsUpgradeGroup"
    current = stat_bar(b, "Current", comp, stat, "NOW", suffix, (-0.95, -0.03, 0), 0.62, order, show_label=False)
    upcoming = stat_bar(b, "Next", "CarStatBar", stat, "NEXT", suffix, (-0.2, -0.03, 0), 0.62, order, show_label=False,
                        show_max=stat != "HitPoints")
    button = b.button("Button", None, me, "Upgrade", "Green", (1.38, 0, 0), 0.3, 0.17, order + 1, icon="IconPlus")
    button["children"][-1]["position"] = [0, 0, -0.01]
    badge = b.sprite("Exclamation", (1.52, 0.07, -0.02), "IconExclamation", order + 4,
                     scale=(0.07 / (64 / b.PPU),) * 2 + (1,))
    badge["active"] = False
    children = [
        b.text("Name", label, (-1.5, 0, 0), 0.05, order + 2, anchor="MiddleLeft"),
        current, upcoming,
        b.text("Power", "", (0.58, 0, 0), 0.06, order + 2, "#8cff8c"),
        b.obj("Time", (0.84, 0, 0), None, [
            b.sprite("Clock", (-0.1, 0, 0), "IconClock", order + 2, scale=(0.06 / (96 / b.PPU),) * 2 + (1,)),
            b.text("Value", "", (-0.06, 0, 0), 0.045, order + 2, anchor="MiddleLeft")]),
        b.obj("Price", (1.07, 0, 0), None, [
            b.sprite("Icon", (0, 0, 0), "IconGoldDark", order + 2, scale=(0.06 / (96 / b.PPU),) * 2 + (1,)),
            b.text("Value", "", (0.05, 0, 0), 0.05, order + 2, b.GOLD_TEXT, anchor="MiddleLeft")]),
        button, badge]
    fields = {"parent": f"{WINDOW}#CarDetailsUpgradeWindow", "currentStatBar": f"~/Current#{comp}",
              "nextUpgradeStatBar": "~/Next#CarStatBar", "powerDisplay": "~/Power#TextMesh", "timeGroup": "~/Time",
              "timeDisplay": "~/Time/Value#TextMesh", "priceGroup": "~/Price", "priceDisplay": "~/Price/Value#TextMesh",
              "priceIcon": "~/Price/Icon#SpriteRenderer", "button": "~/Button#ColoredMenuButtonWithLabel",
              "exclamationMark": "~/Exclamation"}
    return b.obj(stat, (0, y, 0), [b.comp("CarDetailsUpgradeGroup", **fields)], children)


def upgrade_window(b):
    order = b.ORDER["window"]
    groups = [upgrade_group(b, stat, label, suffix, comp, 0.3 - i * 0.2, order + 2)
              for i, (stat, _, comp, label, suffix, _) in enumerate(STATS)]
    header = b.obj("Header", (0, 0.47, 0), None, [
        b.text("Now", "NOW", (-0.64, 0, 0), 0.045, order + 3, "#cfe0ff"),
        b.text("Next", "NEXT LEVEL", (0.11, 0, 0), 0.045, order + 3, "#cfe0ff"),
        b.text("Power", "POWER", (0.58, 0, 0), 0.045, order + 3, "#cfe0ff"),
        b.text("Time", "TIME", (0.84, 0, 0), 0.045, order + 3, "#cfe0ff"),
        b.text("Price", "PRICE", (1.12, 0, 0), 0.045, order + 3, "#cfe0ff")])
    close = b.icon_button("Close", "IconPlus", f"{WINDOW}#CarDetailsUpgradeWindow", "CloseAction", (1.55, 0.62, -0.01),
                          0.16, order + 5)
    close["rotation"] = [0, 0, 45]
    fields = {"control": ME}
    fields.update({g: f"~/{stat}#CarDetailsUpgradeGroup" for stat, *_, g in STATS})
    # The window's panel takes the touches that miss its buttons; the cars can still be cycled.
    return b.obj("CarUpgradeWindow", (0, -0.05, 0), [b.comp("CarDetailsUpgradeWindow", **fields)], [
        b.obj("Blocker", (0, 0, 0.02), [b.collider(3.3, 1.45)]),
        b.panel("Panel", 3.3, 1.45, order + 1, position=(0, 0, 0.01)),
        b.text("Title", "TUNING", (-1.5, 0.6, 0), 0.09, order + 3, b.GOLD_TEXT, anchor="MiddleLeft"),
        header, close] + groups, active=False)


def power_window(b):
    order = b.ORDER["window"]
    def value(name, caption, x):
        return b.obj(name, (x, 0.2, 0), None, [
            b.text("Caption", caption, (0, 0.07, 0), 0.045, order + 3, "#cfe0ff"),
            b.text("Value", "0", (0, -0.04, 0), 0.1, order + 3, b.GOLD_TEXT)])
    close = b.icon_button("Close", "IconPlus", ME, "CloseInsufficientPowerWindow", (1.02, 0.58, -0.01), 0.18, order + 5)
    close["rotation"] = [0, 0, 45]
    return b.obj("InsufficientPowerWindow", (0, 0, 0), [b.comp("Window")], [
        b.backdrop(order), b.panel("Panel", 2.2, 1.3, order + 1, position=(0, 0, 0.01)),
        b.text("Title", "NOT ENOUGH POWER", (0, 0.47, 0), 0.1, order + 3, b.GOLD_TEXT),
        value("Required", "REQUIRED", -0.45), value("Current", "YOUR CAR", 0.45),
        b.text("Body", "", (0, -0.08, 0), 0.065, order + 3),
        b.button("Confirm", "Tuning", ME, "InsufficientPowerConfirm", "Green", (-0.45, -0.42, 0), 0.75, 0.22, order + 3,
                 label_size=0.07),
        b.button("PlayAnyway", "PLAY ANYWAY", ME, "PlayAnywayAction", "Yellow", (0.45, -0.42, 0), 0.75, 0.22, order + 3,
                 label_size=0.065),
        close], active=False)


def windows(b):
    return [upgrade_window(b), power_window(b)]


# ---------------------------------------------------------------- showcase stage

def stage_obj(name, position=(0, 0, 0), components=None, children=None, rotation=None, scale=None, active=None):
    return scene_nodes.node(name, STAGE_LAYER, position, rotation, scale, active, components, children)


def _visual(node):
    """The drawn parts of a car template: its mesh objects where they stand, nothing that drives,
    sounds or burns (the nitro flames, the blob shadow)."""
    if node.get("name") in ("Nitro", "Shadow"):
        return None
    comps = [c for c in node.get("components", []) if c["type"] in ("MeshFilter", "MeshRenderer")]
    children = [v for v in (_visual(c) for c in node.get("children", [])) if v]
    if not comps and not children:
        return None
    out = stage_obj(node["name"], node.get("position") or (0, 0, 0), comps or None, children or None,
                    rotation=node.get("rotation"), scale=node.get("scale"))
    return out


def _painted(node, path):
    """Paths of the parts drawn with the car's paint material."""
    found = []
    for c in node.get("components", []):
        if c["type"] == "MeshRenderer" and any(m.endswith("_Paint") for m in c.get("fields", {}).get("materials", [])):
            found.append(path + "#MeshRenderer")
    for child in node.get("children", []):
        found += _painted(child, f"{path}/{child['name']}")
    return found


def menu_car(assets, index):
    name = f"Car{index}"
    path = os.path.join(assets, "Prefabs", "Cars", f"{name}.json")
    with open(path, encoding="utf-8") as f:
        template = json.load(f)
    parts = [v for v in (_visual(c) for c in template.get("children", [])) if v]
    car = stage_obj(name, (0, WHEEL_RADIUS, 0), None, parts, active=False)
    base = f"{SHOWCASE}/Rotator/{name}"
    car["components"] = [{"type": "MenuCar", "fields": {"model": index,
                                                         "paintRenderers": _painted(car, base)}}]
    return car


def _ring(order_radius, segments=24, radius=2.95):
    pieces = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        pieces.append(stage_obj(f"Light{i}", (radius * math.sin(a), 0.011, radius * math.cos(a)), [
            {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Menu/ShowcaseRing"]}}],
            rotation=(0, math.degrees(a), 0), scale=(0.5, 0.02, 0.08)))
    return pieces


def showcase(assets):
    cars = [menu_car(assets, i) for i in range(1, CAR_COUNT + 1)]
    floor = stage_obj("Floor", (0, 0, 0), [
        {"type": "MeshFilter", "fields": {"primitive": "Cylinder"}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Menu/ShowcaseFloor"]}}], scale=(6.2, 0.02, 6.2))
    rotator = stage_obj("Rotator", (0, 0, 0), None, [floor] + _ring(0) + cars)
    sun = stage_obj("Sun", (0, 6, 0), [{"type": "Light", "fields": {"color": "#fff4e6", "intensity": 1.15}}],
                    rotation=(50, 140, 0))
    fields = {"cars": [f"{SHOWCASE}/Rotator/Car{i}#MenuCar" for i in range(1, CAR_COUNT + 1)],
              "rotator": f"{SHOWCASE}/Rotator", "overlay": f"{SHOWCASE_CAMERA}/Anchor/Camera/Fade",
              "cam": f"{SHOWCASE_CAMERA}/Anchor/Camera#Camera", "cameraAnchor": f"{SHOWCASE_CAMERA}/Anchor",
              "normalModePoint": f"{SHOWCASE_CAMERA}/Anchor/NormalPoint",
              "showcaseModePoint": f"{SHOWCASE_CAMERA}/Anchor/ShowcasePoint",
              "idleRotationSpeed": 2.0, "idleCameraRotationSpeed": 2.0}
    return stage_obj(SHOWCASE, STAGE_POSITION, [{"type": "MenuCarShowcase", "fields": fields}], [rotator, sun],
                     active=False)


# The car stands right of the stat panel in the normal view, in the middle in showcase mode.
NORMAL_POINT = ((0.0, 2.3, -10.8), (11.0, -11.0, 0.0))
SHOWCASE_POINT = ((0.0, 1.2, -10.5), (5.0, 0.0, 0.0))


def showcase_camera():
    """The stage's camera on its pivot; the stage's own scaling leaves the camera where it is."""
    fade = stage_obj("Fade", (0, 0, 0.5), [
        {"type": "MeshFilter", "fields": {"primitive": "Quad"}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Menu/ShowcaseFade"]}}], scale=(3, 2, 1),
        active=False)
    camera = stage_obj("Camera", NORMAL_POINT[0], [
        {"type": "Camera", "fields": {"fieldOfView": 38, "nearClipPlane": 0.3, "farClipPlane": 60,
                                      "cullingMask": STAGE_MASK, "depth": -1, "clearFlags": "DepthOnly"}},
        {"type": "Animator", "fields": {"enabled": False, "controller": "Animations/MenuShowcase/NewCarControl",
                                        "speed": 0}},
        {"type": "MenuCarShowcaseCameraCallback"}], [fade], rotation=NORMAL_POINT[1])
    anchor = stage_obj("Anchor", (0, 0.45, 0), None, [
        stage_obj("NormalPoint", NORMAL_POINT[0], rotation=NORMAL_POINT[1]),
        stage_obj("ShowcasePoint", SHOWCASE_POINT[0], rotation=SHOWCASE_POINT[1]), camera], rotation=(0, 194, 0))
    return stage_obj(SHOWCASE_CAMERA, STAGE_POSITION, None, [anchor])


def new_car_clip():
    """The new-car camera move: from high and far, down onto the showcase placement."""
    start, end = ((0.0, 4.5, -17.0), (22.0, 0.0, 0.0)), SHOWCASE_POINT
    mid = ((0.0, 2.2, -13.0), (12.0, 0.0, 0.0))
    def curve(prop, pick):
        return {"path": "", "property": prop, "interpolation": "smooth",
                "keys": [{"time": t, "value": list(pick(p))} for t, p in ((0, start), (1.4, mid), (2.6, end))]}
    return {"length": 2.6, "loop": False,
            "curves": [curve("localPosition", lambda p: p[0]), curve("localEulerAngles", lambda p: p[1])],
            "events": [{"time": 2.6, "function": "AnimationFinished"}]}


def background_camera():
    return {"name": "MenuBackgroundCamera", "layer": BACKGROUND_LAYER, "position": [0, 0, -10],
            "components": [{"type": "Camera", "fields": {
                "orthographic": True, "orthographicSize": 1, "nearClipPlane": 0.3, "farClipPlane": 30,
                "cullingMask": BACKGROUND_MASK, "depth": -2, "clearFlags": "SolidColor",
                "backgroundColor": "#070a18"}}, {"type": "MenuViewCamera"}]}


def set_layer(node, layer):
    node["layer"] = layer
    for child in node.get("children", []):
        set_layer(child, layer)
    return node


# ---------------------------------------------------------------- garage cards

def garage_templates(b):
    o = 2
    w, h = 0.8, 1.0
    fields = {"carNameDisplay": "~/Name#TextMesh", "hitPointDisplay": "~/HitPoints#TextMesh",
              "picRenderer": "~/Pic#SpriteRenderer", "statusRenderer": "~/Status#SpriteRenderer",
              "repairRenderer": "~/Repair/Face#SpriteRenderer", "scrollListButtons": ["~#RollerButton", "~/Repair#RollerButton"]}
    repair_size = 0.18
    rs = repair_size / (150 / b.PPU)
    card = {"name": "CarDisplay", "layer": b.UI_LAYER,
            "components": [b.collider(w, h), b.comp("RollerButton", control="~#GarageCarDisplay", methodToCall="PressedAction"),
                           b.comp("GarageCarDisplay", **fields)],
            "children": [
                b.panel("Panel", w, h, o, position=(0, 0, 0.02)),
                b.sprite("Pic", (0, 0.12, 0.01), "CarCard", o + 1, scale=(0.95, 0.95, 1)),
                b.text("Name", "", (0, -0.22, 0), 0.065, o + 2),
                b.text("HitPoints", "", (-0.1, -0.38, 0), 0.055, o + 2, b.GOLD_TEXT),
                b.sprite("Status", (0.3, 0.4, 0), "LightGreen", o + 3, scale=(0.08 / (64 / b.PPU),) * 2 + (1,)),
                b.obj("Repair", (0.25, -0.38, -0.01), [
                    b.collider(repair_size, repair_size),
                    b.comp("RollerButton", control="~/..#GarageCarDisplay", methodToCall="RepairAction")], [
                    b.sprite("Face", (0, 0, 0), "ButtonSquareGray", o + 3, scale=(rs, rs, 1)),
                    b.sprite("Icon", (0, 0, -0.01), "IconWrench", o + 4,
                             scale=(repair_size * 0.7 / (96 / b.PPU),) * 2 + (1,))])]}
    lock = b.lock_template({"path": "CarTimeLock", "component": "TimeLockOverlay", "caption": "", "text": "display",
                            "label": "label"})
    return {"Prefabs/CarDisplay.json": b.resolve(card, []), "Prefabs/CarTimeLock.json": lock}


def extra_files(b, assets):
    files = {path: b.dumps(material) for path, material in MATERIALS.items()}
    files["Animations/MenuShowcase/NewCar.json"] = b.dumps(new_car_clip())
    files["Animations/MenuShowcase/NewCarControl.json"] = b.dumps({
        "entry": "Arrive", "states": {"Arrive": {"clip": "Animations/MenuShowcase/NewCar"}},
        "triggers": {"Reset": "Arrive"}})
    for path, node in garage_templates(b).items():
        files[path] = b.dumps(node)
    return files
