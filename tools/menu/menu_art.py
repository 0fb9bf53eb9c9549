"""The menu's pictures, drawn with Pillow at four times their size and scaled down.

Each draw function returns an RGBA image; `atlas(entries)` packs named images into one sheet and
gives the sheet with its sprite rects.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

SS = 4  # supersampling factor


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def done(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=lerp(top, bottom, y / max(h - 1, 1)))
    return img


def rounded_mask(w, h, r):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, w - 1, h - 1], radius=r, fill=255)
    return m


def pill(w, h, top, bottom, edge, shine=True):
    """A rounded button face with a gradient, a darker rim and a soft top highlight."""
    W, H = w * SS, h * SS
    img = canvas(w, h)
    r = H // 2 - SS
    rim = Image.new("RGBA", (W, H), edge + (255,))
    img.paste(rim, (0, 0), rounded_mask(W, H, r))
    inset = 3 * SS
    face = vertical_gradient(W - 2 * inset, H - 2 * inset, top + (255,), bottom + (255,))
    img.paste(face, (inset, inset), rounded_mask(W - 2 * inset, H - 2 * inset, r - inset))
    if shine:
        gloss = Image.new("RGBA", (W - 4 * inset, (H - 2 * inset) // 2), (255, 255, 255, 70))
        img.alpha_composite(Image.composite(gloss, Image.new("RGBA", gloss.size, (0, 0, 0, 0)),
                                            rounded_mask(gloss.width, gloss.height, gloss.height // 2)),
                            (2 * inset, inset + SS))
    return done(img, w, h)


def panel(w, h, top, bottom, border, radius=18, border_px=3):
    W, H = w * SS, h * SS
    img = canvas(w, h)
    shadow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle([2 * SS, 4 * SS, W - 2 * SS, H - 1], radius=radius * SS, fill=(0, 0, 0, 120))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(3 * SS)))
    b = border_px * SS
    img.paste(Image.new("RGBA", (W - 4 * SS, H - 6 * SS), border + (255,)), (2 * SS, 0),
              rounded_mask(W - 4 * SS, H - 6 * SS, radius * SS))
    face = vertical_gradient(W - 4 * SS - 2 * b, H - 6 * SS - 2 * b, top + (255,), bottom + (255,))
    img.paste(face, (2 * SS + b, b), rounded_mask(face.width, face.height, (radius - border_px) * SS))
    return done(img, w, h)


def flat_rect(w, h, rgba):
    return Image.new("RGBA", (w, h), rgba)


def coin(size, light):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse([S * 0.06, S * 0.06, S * 0.94, S * 0.94], fill=(176, 112, 10, 255))
    d.ellipse([S * 0.12, S * 0.10, S * 0.88, S * 0.86], fill=(255, 196, 40, 255))
    d.ellipse([S * 0.26, S * 0.24, S * 0.74, S * 0.72], outline=(204, 140, 16, 255), width=int(S * 0.05))
    d.rectangle([S * 0.45, S * 0.32, S * 0.55, S * 0.64], fill=(204, 140, 16, 255))
    if not light:
        d.ellipse([S * 0.02, S * 0.02, S * 0.98, S * 0.98], outline=(255, 236, 160, 255), width=int(S * 0.03))
    return done(img, size, size)


def gem(size, light):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    top, mid, bot = S * 0.18, S * 0.40, S * 0.90
    outline = [(S * 0.22, top), (S * 0.78, top), (S * 0.94, mid), (S * 0.5, bot), (S * 0.06, mid)]
    d.polygon(outline, fill=(140, 40, 200, 255))
    d.polygon([(S * 0.22, top), (S * 0.78, top), (S * 0.66, mid), (S * 0.34, mid)], fill=(226, 140, 255, 255))
    d.polygon([(S * 0.34, mid), (S * 0.66, mid), (S * 0.5, bot)], fill=(190, 90, 240, 255))
    d.polygon([(S * 0.06, mid), (S * 0.34, mid), (S * 0.5, bot)], fill=(120, 30, 170, 255))
    if not light:
        d.line(outline + [outline[0]], fill=(250, 210, 255, 255), width=int(S * 0.03))
    return done(img, size, size)


def light_dot(size, colour):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse([S * 0.1, S * 0.1, S * 0.9, S * 0.9], fill=lerp(colour, (0, 0, 0), 0.45) + (255,))
    d.ellipse([S * 0.17, S * 0.15, S * 0.83, S * 0.81], fill=colour + (255,))
    d.ellipse([S * 0.3, S * 0.22, S * 0.6, S * 0.45], fill=(255, 255, 255, 120))
    return done(img, size, size)


def trophy(size, colour):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    dark = lerp(colour, (0, 0, 0), 0.4) + (255,)
    face = colour + (255,)
    w = int(S * 0.06)
    d.arc([S * 0.10, S * 0.18, S * 0.40, S * 0.48], 90, 270, fill=dark, width=w)
    d.arc([S * 0.60, S * 0.18, S * 0.90, S * 0.48], 270, 90, fill=dark, width=w)
    d.chord([S * 0.22, S * -0.05, S * 0.78, S * 0.62], 0, 180, fill=face, outline=dark, width=w // 2)
    d.rectangle([S * 0.22, S * 0.12, S * 0.78, S * 0.30], fill=face)
    d.rectangle([S * 0.45, S * 0.58, S * 0.55, S * 0.74], fill=dark)
    d.rounded_rectangle([S * 0.28, S * 0.72, S * 0.72, S * 0.88], radius=S * 0.03, fill=face, outline=dark, width=w // 2)
    d.ellipse([S * 0.34, S * 0.16, S * 0.44, S * 0.34], fill=(255, 255, 255, 90))
    return done(img, size, size)


def trophy_none(size):
    img = trophy(size, (110, 120, 140))
    alpha = img.getchannel("A").point(lambda a: a * 55 // 100)
    img.putalpha(alpha)
    return img


def padlock(size, light):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    body = (250, 250, 255, 255) if light else (40, 48, 70, 255)
    d.arc([S * 0.28, S * 0.10, S * 0.72, S * 0.58], 180, 360, fill=body, width=int(S * 0.09))
    d.line([(S * 0.32, S * 0.34), (S * 0.32, S * 0.46)], fill=body, width=int(S * 0.09))
    d.line([(S * 0.68, S * 0.34), (S * 0.68, S * 0.46)], fill=body, width=int(S * 0.09))
    d.rounded_rectangle([S * 0.18, S * 0.44, S * 0.82, S * 0.90], radius=S * 0.08, fill=body)
    hole = (40, 48, 70, 255) if light else (250, 250, 255, 255)
    d.ellipse([S * 0.44, S * 0.56, S * 0.56, S * 0.68], fill=hole)
    d.rectangle([S * 0.47, S * 0.64, S * 0.53, S * 0.78], fill=hole)
    return done(img, size, size)


def play_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse([S * 0.05, S * 0.05, S * 0.95, S * 0.95], fill=(60, 200, 90, 255))
    d.polygon([(S * 0.40, S * 0.28), (S * 0.40, S * 0.72), (S * 0.74, S * 0.5)], fill=(255, 255, 255, 255))
    return done(img, size, size)


def clock_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse([S * 0.06, S * 0.06, S * 0.94, S * 0.94], fill=(255, 170, 40, 255))
    d.ellipse([S * 0.16, S * 0.16, S * 0.84, S * 0.84], fill=(255, 250, 240, 255))
    d.line([(S * 0.5, S * 0.5), (S * 0.5, S * 0.26)], fill=(60, 60, 70, 255), width=int(S * 0.07))
    d.line([(S * 0.5, S * 0.5), (S * 0.68, S * 0.6)], fill=(60, 60, 70, 255), width=int(S * 0.07))
    return done(img, size, size)


def plus_icon(size, colour, ring=True):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    if ring:
        d.ellipse([S * 0.06, S * 0.06, S * 0.94, S * 0.94], fill=colour + (255,))
        mark = (255, 255, 255, 255)
    else:
        mark = colour + (255,)
    d.rounded_rectangle([S * 0.44, S * 0.24, S * 0.56, S * 0.76], radius=S * 0.03, fill=mark)
    d.rounded_rectangle([S * 0.24, S * 0.44, S * 0.76, S * 0.56], radius=S * 0.03, fill=mark)
    return done(img, size, size)


def cart_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    d.ellipse([S * 0.06, S * 0.06, S * 0.94, S * 0.94], fill=(60, 150, 240, 255))
    white = (255, 255, 255, 255)
    d.line([(S * 0.2, S * 0.3), (S * 0.32, S * 0.3), (S * 0.4, S * 0.62), (S * 0.72, S * 0.62)], fill=white,
           width=int(S * 0.06), joint="curve")
    d.polygon([(S * 0.34, S * 0.36), (S * 0.8, S * 0.36), (S * 0.72, S * 0.56), (S * 0.4, S * 0.56)], fill=white)
    d.ellipse([S * 0.38, S * 0.66, S * 0.48, S * 0.76], fill=white)
    d.ellipse([S * 0.62, S * 0.66, S * 0.72, S * 0.76], fill=white)
    return done(img, size, size)


def wrench_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    c = (240, 240, 250, 255)
    d.line([(S * 0.25, S * 0.75), (S * 0.62, S * 0.38)], fill=c, width=int(S * 0.14))
    d.ellipse([S * 0.52, S * 0.12, S * 0.88, S * 0.48], fill=c)
    d.polygon([(S * 0.70, S * 0.10), (S * 0.90, S * 0.30), (S * 0.72, S * 0.36), (S * 0.64, S * 0.28)], fill=(0, 0, 0, 0))
    return done(img, size, size)


def star(size, fill, rim):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    pts = []
    for i in range(10):
        r = 0.45 if i % 2 == 0 else 0.2
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((S * (0.5 + r * math.cos(a)), S * (0.53 + r * math.sin(a))))
    d.polygon(pts, fill=fill + (255,), outline=rim + (255,))
    return done(img, size, size)


def gear_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    c = (235, 240, 250, 255)
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = S * (0.5 + 0.34 * math.cos(a)), S * (0.5 + 0.34 * math.sin(a))
        d.ellipse([cx - S * 0.09, cy - S * 0.09, cx + S * 0.09, cy + S * 0.09], fill=c)
    d.ellipse([S * 0.2, S * 0.2, S * 0.8, S * 0.8], fill=c)
    d.ellipse([S * 0.38, S * 0.38, S * 0.62, S * 0.62], fill=(0, 0, 0, 0))
    return done(img, size, size)


def back_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    c = (235, 240, 250, 255)
    d.polygon([(S * 0.18, S * 0.5), (S * 0.5, S * 0.2), (S * 0.5, S * 0.38), (S * 0.82, S * 0.38),
               (S * 0.82, S * 0.62), (S * 0.5, S * 0.62), (S * 0.5, S * 0.8)], fill=c)
    return done(img, size, size)


def power_icon(size):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    S = size * SS
    c = (235, 240, 250, 255)
    d.arc([S * 0.18, S * 0.2, S * 0.82, S * 0.84], 300, 240, fill=c, width=int(S * 0.1))
    d.line([(S * 0.5, S * 0.12), (S * 0.5, S * 0.5)], fill=c, width=int(S * 0.1))
    return done(img, size, size)


def bar_fill(w, h):
    return pill(w, h, (120, 230, 255), (30, 140, 230), (20, 90, 170), shine=True)


def glow(w, h, colour):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([w * 0.1, h * 0.2, w * 0.9, h * 0.8], fill=colour + (200,))
    return img.filter(ImageFilter.GaussianBlur(min(w, h) * 0.18))


# ---------------------------------------------------------------- scenery

THEMES = {
    "Downtown": {"sky": ((24, 40, 92), (250, 138, 92)), "ground": (46, 48, 62), "accent": (255, 200, 80)},
    "Harbour": {"sky": ((18, 70, 120), (120, 200, 230)), "ground": (40, 70, 90), "accent": (255, 120, 60)},
    "Hillside": {"sky": ((40, 110, 170), (200, 230, 190)), "ground": (60, 120, 60), "accent": (250, 240, 120)},
    "Test": {"sky": ((50, 50, 70), (120, 120, 150)), "ground": (70, 70, 80), "accent": (240, 240, 240)},
}


def scenery(w, h, theme, seed, night=0.0):
    """A track picture: sky, a skyline or hills, and a road running to the horizon."""
    t = THEMES[theme]
    rnd = random.Random(seed)
    top, bottom = t["sky"]
    top, bottom = lerp(top, (8, 10, 30), night), lerp(bottom, (40, 30, 70), night)
    img = vertical_gradient(w * SS, h * SS, top + (255,), bottom + (255,))
    d = ImageDraw.Draw(img)
    W, H = w * SS, h * SS
    horizon = H * 0.58
    d.ellipse([W * 0.7, H * 0.12, W * 0.82, H * 0.12 + W * 0.12], fill=lerp(t["accent"], (255, 255, 255), 0.4) + (230,))
    if theme == "Hillside":
        for layer, shade in ((0, 0.55), (1, 0.8)):
            pts = [(0, H)]
            for i in range(9):
                pts.append((W * i / 8, horizon - H * (0.08 + 0.12 * rnd.random()) * (1.3 - layer * 0.4)))
            pts.append((W, H))
            d.polygon(pts, fill=lerp(t["ground"], (255, 255, 255), 0.25 * (1 - shade)) + (255,))
    else:
        x = 0.0
        while x < W:
            bw = W * (0.04 + 0.06 * rnd.random())
            bh = H * (0.12 + 0.3 * rnd.random()) * (0.6 if theme == "Harbour" else 1.0)
            shade = lerp((30, 34, 60), top, 0.25 + 0.3 * rnd.random())
            d.rectangle([x, horizon - bh, x + bw, horizon], fill=shade + (255,))
            for wy in range(int(horizon - bh + H * 0.02), int(horizon - H * 0.01), int(H * 0.035)):
                for wx in range(int(x + bw * 0.15), int(x + bw * 0.85), int(max(W * 0.012, 1))):
                    if rnd.random() < 0.35 + 0.4 * night:
                        d.rectangle([wx, wy, wx + W * 0.005, wy + H * 0.012], fill=t["accent"] + (220,))
            x += bw + W * 0.004
        if theme == "Harbour":
            d.rectangle([0, horizon, W, horizon + H * 0.06], fill=(30, 90, 140, 255))
            for cx in (0.15, 0.3):
                d.line([(W * cx, horizon), (W * cx, horizon - H * 0.35)], fill=(230, 110, 40, 255), width=int(W * 0.006))
                d.line([(W * cx, horizon - H * 0.33), (W * (cx + 0.1), horizon - H * 0.33)], fill=(230, 110, 40, 255),
                       width=int(W * 0.006))
    d.rectangle([0, horizon, W, H], fill=t["ground"] + (255,))
    road = [(W * 0.47, horizon), (W * 0.53, horizon), (W * 0.95, H), (W * 0.05, H)]
    d.polygon(road, fill=(38, 38, 44, 255))
    for i in range(8):
        a, b = i / 8, (i + 0.5) / 8
        ya, yb = horizon + (H - horizon) * a * a, horizon + (H - horizon) * b * b
        wa, wb = W * 0.004 + W * 0.02 * a * a, W * 0.004 + W * 0.02 * b * b
        d.polygon([(W / 2 - wa, ya), (W / 2 + wa, ya), (W / 2 + wb, yb), (W / 2 - wb, yb)], fill=(240, 230, 180, 255))
    d.line([(W * 0.47, horizon), (W * 0.05, H)], fill=(230, 60, 60, 255), width=int(W * 0.008))
    d.line([(W * 0.53, horizon), (W * 0.95, H)], fill=(230, 60, 60, 255), width=int(W * 0.008))
    return done(img, w, h)


def car_silhouette(d, x, y, s, colour):
    d.rounded_rectangle([x, y + s * 0.25, x + s * 1.6, y + s * 0.6], radius=s * 0.12, fill=colour)
    d.polygon([(x + s * 0.35, y + s * 0.28), (x + s * 0.55, y), (x + s * 1.05, y), (x + s * 1.3, y + s * 0.28)], fill=colour)
    d.polygon([(x + s * 0.6, y + s * 0.06), (x + s * 1.0, y + s * 0.06), (x + s * 1.15, y + s * 0.26), (x + s * 0.5, y + s * 0.26)],
              fill=(160, 210, 250, 255))
    for wx in (0.35, 1.25):
        d.ellipse([x + s * (wx - 0.16), y + s * 0.45, x + s * (wx + 0.16), y + s * 0.77], fill=(20, 20, 24, 255))
        d.ellipse([x + s * (wx - 0.07), y + s * 0.54, x + s * (wx + 0.07), y + s * 0.68], fill=(180, 180, 190, 255))


MODE_LOOKS = {
    "Classic": ("Downtown", [(230, 50, 50), (60, 120, 230), (250, 200, 40)]),
    "Duel": ("Harbour", [(230, 50, 50), (60, 120, 230)]),
    "Checkpoints": ("Hillside", [(250, 200, 40)]),
    "Elimination": ("Downtown", [(150, 60, 200), (60, 200, 120), (230, 120, 40)]),
    "Destruction": ("Test", [(230, 90, 40), (120, 120, 130)]),
}


def mode_picture(w, h, mode):
    theme, cars = MODE_LOOKS[mode]
    img = scenery(w, h, theme, seed=len(mode) * 7, night=0.5 if mode in ("Elimination", "Destruction") else 0.0)
    big = img.resize((w * SS, h * SS), Image.BICUBIC)
    d = ImageDraw.Draw(big)
    W, H = w * SS, h * SS
    s = H * 0.22
    for i, colour in enumerate(cars):
        car_silhouette(d, W * (0.12 + 0.3 * i), H * (0.66 - 0.04 * (i % 2)), s, colour + (255,))
    if mode == "Checkpoints":
        d.rectangle([W * 0.62, H * 0.35, W * 0.65, H * 0.9], fill=(240, 240, 240, 255))
        d.rectangle([W * 0.9, H * 0.35, W * 0.93, H * 0.9], fill=(240, 240, 240, 255))
        for i in range(8):
            d.rectangle([W * (0.65 + i * 0.03125), H * 0.35, W * (0.65 + (i + 1) * 0.03125), H * 0.42],
                        fill=((20, 20, 20, 255) if i % 2 else (250, 250, 250, 255)))
    if mode == "Destruction":
        for i in range(14):
            a = i * math.pi / 7
            d.line([(W * 0.75, H * 0.6), (W * 0.75 + W * 0.16 * math.cos(a), H * 0.6 + H * 0.3 * math.sin(a))],
                   fill=(255, 190, 40, 220), width=int(W * 0.012))
    return done(big, w, h)


def background(w, h):
    """The menu's backdrop: a dusk city behind a wide road, veiled so the panels stand out."""
    img = scenery(w, h, "Downtown", seed=3, night=0.35)
    img.alpha_composite(vertical_gradient(w, h, (10, 14, 40, 90), (8, 10, 30, 170)))
    streaks = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(streaks)
    for i in range(5):
        y = h * (0.2 + 0.14 * i)
        d.line([(0, y + h * 0.25), (w, y - h * 0.15)], fill=(120, 170, 255, 26), width=max(2, h // 90))
    img.alpha_composite(streaks.filter(ImageFilter.GaussianBlur(2)))
    return img


def atlas(entries, width, padding=2):
    """Packs [(name, image, pivot)] in rows; returns the sheet and {name: {rect, pivot}}."""
    x = y = row_h = 0
    placed = []
    for name, image, pivot in entries:
        if x + image.width + padding > width:
            x, y, row_h = 0, y + row_h + padding, 0
        placed.append((name, image, pivot, x, y))
        x += image.width + padding
        row_h = max(row_h, image.height)
    height = y + row_h
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    sprites = {}
    for name, image, pivot, px, py in placed:
        sheet.paste(image, (px, py))
        sprites[name] = {"rect": [px, py, image.width, image.height], "pivot": list(pivot)}
    return sheet, sprites


def track_top_view(w, h, pieces, route, theme, seed):
    """A map picture: the track scene's paths seen from above, the map's own route bold over
    the others, with its start marked. `pieces` are lists of (x, z) points, `route` the indices
    of the pieces the map races on."""
    t = THEMES[theme]
    rnd = random.Random(seed)
    W, H = w * SS, h * SS
    img = vertical_gradient(W, H, lerp(t["ground"], (0, 0, 0), 0.2) + (255,), t["ground"] + (255,))
    d = ImageDraw.Draw(img)
    # City blocks between the roads.
    for _ in range(60):
        bx, by = rnd.random() * W, rnd.random() * H
        bw, bh = W * (0.03 + 0.05 * rnd.random()), H * (0.05 + 0.08 * rnd.random())
        d.rectangle([bx, by, bx + bw, by + bh], fill=lerp(t["ground"], t["sky"][0], 0.35 + 0.3 * rnd.random()) + (255,))
    points = [p for piece in pieces for p in piece]
    if not points:
        return done(img, w, h)
    xs, zs = [p[0] for p in points], [p[1] for p in points]
    span = max(max(xs) - min(xs), max(zs) - min(zs), 1.0)
    scale = min(W * 0.84 / max(max(xs) - min(xs), 1.0), H * 0.8 / max(max(zs) - min(zs), 1.0), W / span)
    cx, cz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2

    def at(p):
        return (W / 2 + (p[0] - cx) * scale, H / 2 - (p[1] - cz) * scale)

    for piece in pieces:
        if len(piece) > 1:
            d.line([at(p) for p in piece], fill=(90, 92, 100, 255), width=int(W * 0.018), joint="curve")
    for i in route:
        if 0 <= i < len(pieces) and len(pieces[i]) > 1:
            line = [at(p) for p in pieces[i]]
            d.line(line, fill=(230, 60, 60, 255), width=int(W * 0.04), joint="curve")
            d.line(line, fill=(40, 40, 46, 255), width=int(W * 0.028), joint="curve")
            d.line(line, fill=(240, 230, 180, 255), width=max(int(W * 0.004), 1), joint="curve")
    if route and 0 <= route[0] < len(pieces) and pieces[route[0]]:
        sx, sy = at(pieces[route[0]][0])
        r = W * 0.025
        d.ellipse([sx - r, sy - r, sx + r, sy + r], fill=(255, 255, 255, 255), outline=(20, 20, 20, 255), width=SS * 2)
    return done(img, w, h)
