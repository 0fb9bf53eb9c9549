"""The options screen and the menu music for make_menu.py. `b` is make_menu itself, whose
builders these use."""

ORDER = 2
BAR_LENGTH = 0.95
BAR_HEIGHT = 0.07
KNOB = 0.13


def toggle_row(b, name, caption, action, y, path):
    """A caption and the button that shows and switches the chosen value."""
    return b.obj(name, (-0.7, y, 0), None, [
        b.text("Caption", caption, (-0.5, 0, 0), 0.065, ORDER + 2, "#cfe0ff", anchor="MiddleLeft"),
        b.button("Button", "", f"{path}#OptionsPane", action, "Blue", (0.32, 0, 0), 0.56, 0.2, ORDER + 2,
                 label_size=0.07),
    ])


def slider_row(b, bar, y):
    """A bar from local x 0 to BAR_LENGTH: back, fill scaled from its left end, and the knob."""
    sx, sy = BAR_LENGTH / (320 / b.PPU), BAR_HEIGHT / (40 / b.PPU)
    knob_scale = KNOB / (150 / b.PPU)
    fields = {"startX": 0.0, "endX": BAR_LENGTH, "startValue": bar["from"], "endValue": bar["to"],
              "slider": "~/Knob", "bar": "~/Fill", "labelDisplay": "~/Label", "label": bar["label"],
              "barType": bar["type"]}
    return b.obj(bar["type"] + "Bar", (0.14, y, 0), [b.comp("OptionsBar", **fields)], [
        b.text("Label", bar["label"], (0, 0.11, 0), 0.065, ORDER + 2, anchor="MiddleLeft"),
        b.sprite("Back", (0, 0, 0.01), "BarBack", ORDER + 1, scale=(sx, sy, 1)),
        b.sprite("Fill", (0, 0, 0.005), "BarFill", ORDER + 2, scale=(sx, sy, 1)),
        b.obj("Knob", (0, 0, -0.01), [b.collider(KNOB * 1.6, KNOB * 1.6),
                                      b.comp("OptionsBarSlider", control="~/..#OptionsBar",
                                             mainCam="MenuCamera#Camera")],
              [b.sprite("Face", (0, 0, 0), "ButtonRound", ORDER + 4, scale=(knob_scale, knob_scale, 1)),
               b.sprite("Dot", (0, 0, -0.005), "LightOrange", ORDER + 5, scale=(0.4, 0.4, 1))]),
    ])


def options_pane(b, path):
    src = b.SOURCE["options"]
    rows = [toggle_row(b, t["name"], t["caption"], t["action"], 0.42 - i * 0.32, path)
            for i, t in enumerate(src["toggles"])]
    bars = [slider_row(b, bar, 0.4 - i * 0.32) for i, bar in enumerate(src["bars"])]
    gallery = b.button("Gallery", "GALLERY", f"{path}#OptionsPane", "GalleryAction", "Yellow", (0, -0.6, 0), 0.8,
                       0.22, ORDER + 2, label_size=0.08)
    anchor = b.obj("Anchor", (0, 0, 0), None, [b.panel("Panel", 2.6, 1.5, ORDER, position=(0, -0.08, 0.02))]
                   + rows + bars + [gallery])
    fields = {"animationAnchor": f"{path}/Anchor", "galleryWindow": "Menu/Windows/GalleryWindow#GalleryWindow"}
    for t in src["toggles"]:
        fields[t["display"]] = f"{path}/Anchor/{t['name']}/Button/Label#TextMesh"
    return [anchor], fields


def music(b):
    """The menu's music player: its source and its playlist."""
    src = b.SOURCE["music"]
    return {"name": "Music", "components": [
        b.comp("AudioSource", volume=src["volume"]),
        b.comp("MusicController", musicClips=src["clips"], source="Music#AudioSource", playlist=src["playlist"],
               fadeTime=src["fadeTime"])]}
