#!/usr/bin/env python3
"""Makes the consent screens of the first start (the birth-date window and the privacy-policy
screen), their paragraph template and their art from consent.source.json, in the menu's style.

    make_consent.py ASSETS_DIR           writes the files
    make_consent.py ASSETS_DIR --check   fails when the committed files differ from what this
                                         script makes now (images compared pixel by pixel)

Output:
    Prefabs/Consent/AgeTagWindow.json      the birth-date window
    Prefabs/Consent/PrivacyPolicy.json     the privacy-policy screen
    Prefabs/Consent/PolicyParagraph.json   one paragraph of the downloaded policy
    Textures/Consent/ConsentAtlas.png + Atlases/Consent.json   the pictures
"""
import json
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
sys.path.insert(0, os.path.join(HERE, "..", "menu"))
import generated_files  # noqa: E402
import png_images  # noqa: E402
import menu_art as art  # noqa: E402

ATLAS = "Atlases/Consent"
TEXTURE = "Textures/Consent/ConsentAtlas"
BACKGROUND = "Atlases/MenuBackground#Background"
GOLD = "#ffd257"
WHITE = "#ffffff"
SOFT = "#c9d3f0"
RED = "#ff6b5e"
GAP = 20  # between policy paragraphs; the screen's window shift counts with it


# ---------------------------------------------------------------- art

def list_box(w, h):
    """A drop-down field: a dark rounded face with a light rim and a down arrow on the right."""
    img = art.panel(w, h, (30, 38, 72), (18, 22, 46), (120, 140, 200), radius=14, border_px=3)
    d = ImageDraw.Draw(img)
    cx, cy, s = w - 22, h // 2, 8
    d.polygon([(cx - s, cy - s // 2), (cx + s, cy - s // 2), (cx, cy + s // 2 + 2)], fill=(255, 210, 87, 255))
    return img


def sprites():
    entries = [
        ("PanelConsent", art.panel(800, 520, (44, 58, 110), (22, 28, 60), (255, 196, 60), radius=28, border_px=5), (0.5, 0.5)),
        ("ButtonGreen", art.pill(300, 84, (120, 226, 92), (40, 160, 50), (20, 100, 30)), (0.5, 0.5)),
        ("ButtonBlue", art.pill(300, 84, (110, 180, 255), (30, 100, 220), (20, 60, 150)), (0.5, 0.5)),
        ("ListBox", list_box(200, 64), (0.5, 0.5)),
        ("Field", art.panel(200, 120, (16, 20, 44), (12, 16, 36), (70, 86, 140), radius=16, border_px=2), (0.5, 0.5)),
        ("BarBack", art.pill(320, 28, (18, 24, 48), (30, 40, 70), (90, 110, 160), shine=False), (0.5, 0.5)),
        ("BarFill", art.pill(320, 28, (120, 200, 255), (40, 130, 230), (30, 90, 180)), (0.5, 0.5)),
        ("ScrollBack", art.pill(16, 200, (18, 24, 48), (30, 40, 70), (70, 86, 140), shine=False), (0.5, 0.5)),
        ("ScrollHandle", art.pill(16, 80, (255, 222, 120), (230, 170, 40), (170, 120, 20), shine=False), (0.5, 0.5)),
    ]
    return art.atlas(entries, 1024)


# ---------------------------------------------------------------- object builders

def obj(name, rect, components=(), children=(), active=None):
    node = {"name": name, "layer": "UI", "components": [{"type": "UiRect", "fields": rect}] + list(components)}
    if active is not None:
        node["active"] = active
    if children:
        node["children"] = list(children)
    return node


def comp(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def box(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(ref=None, color=None, touch=True):
    fields = {"sprite": f"{ATLAS}#{ref}" if ref and "#" not in ref else (ref or "")}
    if color:
        fields["color"] = color
    if not touch:
        fields["raycastTarget"] = False
    return comp("UiImage", **fields)


def label(text, size, color=WHITE, bold=True, alignment="MiddleCenter", **more):
    return comp("UiText", text=text, fontSize=size, color=color, bold=bold, alignment=alignment, **more)


def button(name, parent, rect, caption, target, method, ref="ButtonGreen", size=30):
    """A button whose face darkens while pressed; `parent` is the path of the object it sits in."""
    return obj(name, rect, [image(ref), comp("UiButton", target=target, methodToCall=method,
                                             targetGraphic=f"{parent}/{name}")],
               [obj("Label", stretch(), [label(caption, size)])])


def backdrop():
    return [obj("EventSystem", stretch(), [comp("UiEventSystem")]),
            obj("Backdrop", stretch(), [image(BACKGROUND)]),
            obj("Dim", stretch(), [image(color="#070a18a0")])]


def canvas(source):
    return comp("UiCanvas", referenceHeight=source["referenceHeight"], minimumWidth=source["minimumWidth"])


def age_window(source):
    w = source["ageWindow"]
    lists, x = [], -300
    for entry in w["lists"]:
        width = entry["width"]
        cx = x + width / 2
        lists.append(obj(entry["name"] + "Label", box(cx, 40, width, 30), [label(entry["label"], 20, SOFT)]))
        lists.append(obj(entry["name"], box(cx, -10, width, 64),
                         [image("ListBox"),
                          comp("UiDropdown", captionText=f"Panel/{entry['name']}/Caption", visibleRows=5, rowHeight=52,
                               fontSize=28, listColor="#161c3af0", rowColor="#2a3462ff", selectedRowColor="#f2a21cff")],
                         [obj("Caption", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-36, 0],
                                          "anchoredPosition": [-14, 0]}, [label("", 30)])]))
        x += width + 50
    panel = obj("Panel", box(0, 0, 800, 520), [image("PanelConsent", touch=True)], [
        obj("Title", box(0, 200, 720, 60), [label(w["title"], 40, GOLD)]),
        obj("FirstText", box(0, 120, 680, 80), [label(w["intro"], 24, WHITE, bold=False)]),
        obj("ErrorText", box(0, 120, 680, 80), [label("", 30, RED)], active=False),
        *lists,
        button("Confirm", "Panel", box(0, -120, 300, 84), w["confirm"], ".#AgeTagWindowExample", "SetAge"),
        obj("PolicyLink", box(0, -205, 420, 40),
            [label(w["policyLink"], 22, SOFT, bold=False, raycastTarget=True),
             comp("UiButton", target=".#AgeTagWindowExample", methodToCall="PrivacyPolicy")]),
    ])
    return {"name": "AgeTagWindow", "layer": "UI", "active": False,
            "components": [canvas(source),
                           comp("AgeTagWindowExample", day="Panel/Day", month="Panel/Month", year="Panel/Year",
                                parent=".", firstText="Panel/FirstText", errorText="Panel/ErrorText",
                                error="Panel/ErrorText", policyUrl=source["policyUrl"])],
            "children": backdrop() + [panel]}


def privacy_screen(source):
    p = source["privacyScreen"]
    viewport = obj("Viewport", box(-16, 10, 730, 300), [
        image("Field"), comp("UiRectMask", padding=12),
        comp("StoppableScroll", content="Panel/Viewport/Content", verticalScrollbar="Panel/Scrollbar")], [
        obj("InitialText", box(0, 0, 700, 280), [label(p["intro"], 24, WHITE, bold=False)]),
        obj("ErrorText", box(0, 0, 700, 280), [label("", 28, RED)], active=False),
        # The content keeps its anchor covered: near the top, so that the policy starts there.
        obj("Content", box(0, 0, 680, 0, anchor=(0.5, 0.8)), [comp("UiVerticalStack", spacing=GAP)], active=False),
    ])
    panel = obj("Panel", box(0, 0, 800, 520), [image("PanelConsent")], [
        obj("Title", box(0, 210, 720, 60), [label(p["title"], 40, GOLD)]),
        viewport,
        obj("Scrollbar", box(366, 10, 16, 290), [image("ScrollBack"), comp("UiScrollbar", handle="Panel/Scrollbar/Handle",
                                                                              vertical=True, size=0.3, value=1)],
            [obj("Handle", stretch(), [image("ScrollHandle")])], active=False),
        obj("ProgressBar", box(0, 10, 600, 28), [image("BarBack"), comp("UiScrollbar", handle="Panel/ProgressBar/Fill",
                                                                          size=0, value=0)],
            [obj("Fill", stretch(), [image("BarFill")])], active=False),
        button("ReadButton", "Panel", box(-170, -195, 300, 84), p["read"], ".#PrivacyPolicy", "Show", ref="ButtonBlue"),
        button("AcceptButton", "Panel", box(170, -195, 300, 84), p["accept"], ".#PrivacyPolicy", "Close"),
    ])
    return {"name": "PrivacyPolicy", "layer": "UI", "active": False,
            "components": [canvas(source),
                           comp("PrivacyPolicy", url=source["policyUrl"], connectivityUrl=source["connectivityUrl"],
                                initialTextObject="Panel/Viewport/InitialText",
                                errorTextObject="Panel/Viewport/ErrorText", startButton="Panel/ReadButton",
                                progressBar="Panel/ProgressBar", contentRect="Panel/Viewport/Content",
                                stoppableScroll="Panel/Viewport", paragraphTemplate="Prefabs/Consent/PolicyParagraph",
                                scroll="Panel/Scrollbar", eventSystem="EventSystem", currentMin=0, currentMax=3)],
            "children": backdrop() + [panel]}


def paragraph():
    return {"name": "Paragraph", "layer": "UI",
            "components": [{"type": "UiRect", "fields": {"sizeDelta": [680, 0]}},
                           comp("UiText", text="", fontSize=22, color="#e8ecff", bold=False, alignment="UpperLeft",
                                fitHeight=True, raycastTarget=False)]}


# ---------------------------------------------------------------- output

def dumps(node):
    return json.dumps(node, indent=2) + "\n"




def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    assets, check = argv[1], "--check" in argv[2:]
    with open(os.path.join(HERE, "consent.source.json"), encoding="utf-8") as f:
        source = json.load(f)
    sheet, rects = sprites()
    files = {
        os.path.join(assets, "Prefabs/Consent/AgeTagWindow.json"): dumps(age_window(source)),
        os.path.join(assets, "Prefabs/Consent/PrivacyPolicy.json"): dumps(privacy_screen(source)),
        os.path.join(assets, "Prefabs/Consent/PolicyParagraph.json"): dumps(paragraph()),
        os.path.join(assets, "Atlases/Consent.json"): dumps({"texture": TEXTURE, "pixelsPerUnit": 100, "sprites": rects}),
    }
    full = os.path.join(assets, TEXTURE + ".png")
    files[full] = png_images.committed_or_png(full, sheet)
    owned = [os.path.join(assets, "Prefabs", "Consent"), os.path.join(assets, "Textures", "Consent")]
    return generated_files.sync(files, assets, owned, check, "tools/consent/make_consent.py ASSETS_DIR")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
