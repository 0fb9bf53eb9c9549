#!/usr/bin/env python3
"""Draws the race loading screen's pictures and writes them with their atlases.

    make_loader_art.py ASSETS_DIR           writes the files
    make_loader_art.py ASSETS_DIR --check   fails when the committed files differ from what
                                            this script draws now (pixels and atlas JSON)

Output:
    Textures/Loader/LoaderIcons.png + Atlases/Loader.json           icons, panels, bar
    Textures/Loader/LoaderSplashes.png + Atlases/LoaderSplashes.json the splash pictures
PNGs are encoded by Pillow through tools/common/png_images.py.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
import png_images  # noqa: E402


# ---------------------------------------------------------------- images

class Image:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.px = bytearray(bytes(fill) * (width * height))

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.px[i:i + 4])

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.px[i:i + 4] = bytes(rgba)

    def blend(self, x, y, rgb, alpha):
        """Source-over of an opaque colour with coverage `alpha` (0..1)."""
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        i = (y * self.width + x) * 4
        dr, dg, db, da = self.px[i:i + 4]
        da_f = da / 255.0
        out_a = alpha + da_f * (1 - alpha)
        if out_a <= 0:
            return
        for c, (s, d) in enumerate(zip(rgb, (dr, dg, db))):
            v = (s * alpha + d * da_f * (1 - alpha)) / out_a
            self.px[i + c] = max(0, min(255, int(round(v))))
        self.px[i + 3] = max(0, min(255, int(round(out_a * 255))))

    def paste(self, other, ox, oy):
        for y in range(other.height):
            row = other.px[y * other.width * 4:(y + 1) * other.width * 4]
            i = ((oy + y) * self.width + ox) * 4
            self.px[i:i + len(row)] = row

    def png(self):
        return png_images.rgba_png(self.width, self.height, self.px)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(rgb, f):
    return tuple(max(0, min(255, int(round(c * f)))) for c in rgb)


SS = 4  # supersamples per axis for antialiased shapes


def fill_shape(image, ox, oy, size, inside, colour_at):
    """Draws a shape over a size x size cell at (ox, oy): inside(u, v) tests a point in cell
    pixels; colour_at(u, v) gives its colour."""
    for y in range(size):
        for x in range(size):
            hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                        hits += 1
            if hits:
                image.blend(ox + x, oy + y, colour_at(x + 0.5, y + 0.5), hits / (SS * SS))


# ---------------------------------------------------------------- icon shapes (64 px cells)

def trophy(grow):
    def inside(u, v):
        g = grow
        # Bowl: the lower half of an ellipse below a flat rim.
        if 11 - g <= v <= 37 + g:
            dx, dy = (u - 32) / (18 + g), (v - 12) / (24 + g)
            if dx * dx + dy * dy <= 1:
                return True
        if 12 - g <= u <= 52 + g and 9 - g <= v <= 14 + g:
            return True
        # Handles: half rings on both sides.
        for cx, side in ((14, -1), (50, 1)):
            r = math.hypot(u - cx, v - 21)
            if 6 - g <= r <= 10 + g and (u - cx) * side >= 0:
                return True
        if 29 - g <= u <= 35 + g and 34 <= v <= 46 + g:
            return True
        if 21 - g <= u <= 43 + g and 44 - g <= v <= 50 + g:
            return True
        if 17 - g <= u <= 47 + g and 49 - g <= v <= 55 + g:
            return True
        return False
    return inside


def circle(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def polygon(points):
    def inside(u, v):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def outlined(image, ox, oy, outer, inner, edge, fill_top, fill_bottom):
    fill_shape(image, ox, oy, 64, outer, lambda u, v: edge)
    fill_shape(image, ox, oy, 64, inner, lambda u, v: mix(fill_top, fill_bottom, v / 64))


def draw_icons():
    atlas = Image(256, 256)
    sprites = {}

    def cell(name, col, row, pivot=(0.5, 0.5)):
        sprites[name] = {"rect": [col * 64, row * 64, 64, 64], "pivot": list(pivot)}
        return col * 64, row * 64

    trophies = [
        ("TrophyGold", (255, 214, 64), (214, 140, 20), (110, 70, 10)),
        ("TrophySilver", (236, 240, 246), (150, 158, 172), (70, 74, 86)),
        ("TrophyBronze", (236, 160, 96), (160, 84, 36), (80, 40, 16)),
        ("TrophyNone", (96, 100, 112), (60, 62, 72), (36, 38, 44)),
    ]
    for col, (name, top, bottom, edge) in enumerate(trophies):
        ox, oy = cell(name, col, 0)
        outlined(atlas, ox, oy, trophy(2.0), trophy(0.0), edge, top, bottom)
        if name != "TrophyNone":
            # A highlight on the bowl.
            fill_shape(atlas, ox, oy, 64, circle(25, 19, 3.2), lambda u, v: (255, 255, 240))

    ox, oy = cell("Coin", 0, 1)
    outlined(atlas, ox, oy, circle(32, 32, 26), circle(32, 32, 23), (120, 78, 8), (255, 222, 90), (226, 150, 24))
    fill_shape(atlas, ox, oy, 64, lambda u, v: 15 <= math.hypot(u - 32, v - 32) <= 17.5,
               lambda u, v: (200, 130, 20))
    fill_shape(atlas, ox, oy, 64, polygon([(32, 20), (40, 32), (32, 44), (24, 32)]), lambda u, v: (255, 244, 190))

    ox, oy = cell("Vip", 1, 1)
    gem_outer = polygon([(20, 10), (44, 10), (58, 26), (32, 58), (6, 26)])
    gem_inner = polygon([(22, 13), (42, 13), (54, 26), (32, 53), (10, 26)])
    outlined(atlas, ox, oy, gem_outer, gem_inner, (60, 16, 90), (226, 140, 255), (130, 40, 200))
    fill_shape(atlas, ox, oy, 64, polygon([(22, 13), (42, 13), (54, 26), (10, 26)]), lambda u, v: (240, 190, 255))

    ox, oy = cell("Exp", 2, 1)
    outlined(atlas, ox, oy, polygon(star_points(32, 34, 29, 13)), polygon(star_points(32, 34, 25, 10.5)),
             (16, 50, 110), (140, 220, 255), (40, 120, 230))

    ox, oy = cell("Repair", 3, 1)
    cross_outer = lambda u, v: (abs(u - 32) <= 9 and abs(v - 32) <= 25) or (abs(u - 32) <= 25 and abs(v - 32) <= 9)
    cross_inner = lambda u, v: (abs(u - 32) <= 6 and abs(v - 32) <= 22) or (abs(u - 32) <= 22 and abs(v - 32) <= 6)
    outlined(atlas, ox, oy, cross_outer, cross_inner, (10, 70, 30), (120, 240, 140), (30, 170, 70))

    # Plain white for panels and the bar, tinted where they are used; the rect keeps away from
    # the cell's edges so that nothing bleeds in.
    ox, oy = 0, 128
    for y in range(64):
        for x in range(64):
            atlas.put(ox + x, oy + y, (255, 255, 255, 255))
    sprites["White"] = {"rect": [16, 144, 32, 32], "pivot": [0.5, 0.5], "pixelsPerUnit": 32}
    sprites["BarFill"] = {"rect": [16, 152, 32, 16], "pivot": [0.0, 0.5], "pixelsPerUnit": 32}

    return atlas, {"texture": "Textures/Loader/LoaderIcons", "pixelsPerUnit": 200, "sprites": sprites}


# ---------------------------------------------------------------- splash pictures

SPLASH_W, SPLASH_H = 480, 270


def gradient_sky(img, stops):
    for y in range(img.height):
        t = y / (img.height - 1)
        for k in range(len(stops) - 1):
            (t0, c0), (t1, c1) = stops[k], stops[k + 1]
            if t0 <= t <= t1:
                c = mix(c0, c1, (t - t0) / (t1 - t0))
                break
        row = bytes((*c, 255)) * img.width
        img.px[y * img.width * 4:(y + 1) * img.width * 4] = row


def rect(img, x0, y0, x1, y1, rgb, alpha=1.0):
    for y in range(max(0, int(y0)), min(img.height, int(y1))):
        for x in range(max(0, int(x0)), min(img.width, int(x1))):
            if alpha >= 1:
                img.put(x, y, (*rgb, 255))
            else:
                img.blend(x, y, rgb, alpha)


def disc(img, cx, cy, r, rgb, alpha=1.0):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            cover = max(0.0, min(1.0, r - d + 0.5))
            img.blend(x, y, rgb, cover * alpha)


def skyline(img, rnd, base, min_h, max_h, body, window, lit, min_w=14, max_w=36):
    x = -rnd.randint(0, 10)
    while x < img.width:
        w = rnd.randint(min_w, max_w)
        h = rnd.randint(min_h, max_h)
        rect(img, x, base - h, x + w - 1, base, body)
        if rnd.random() < 0.3:
            rect(img, x + w // 2 - 1, base - h - rnd.randint(6, 14), x + w // 2 + 1, base - h, body)
        for wy in range(base - h + 5, base - 6, 7):
            for wx in range(x + 3, x + w - 5, 6):
                if rnd.random() < lit:
                    rect(img, wx, wy, wx + 3, wy + 4, window)
        x += w + rnd.randint(0, 4)


def road(img, horizon, vanish_x, asphalt, stripe, edge, kerb=None):
    """A straight road running from the bottom of the picture to a vanishing point."""
    h = img.height
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        half = 6 + t * 330
        cx = vanish_x + (img.width / 2 - vanish_x) * t
        x0, x1 = int(cx - half), int(cx + half)
        for x in range(max(0, x0), min(img.width, x1)):
            img.put(x, y, (*shade(asphalt, 0.75 + 0.35 * t), 255))
        ew = max(1, int(2 + 10 * t))
        for x in range(max(0, x0), min(img.width, x0 + ew)):
            img.put(x, y, (*edge, 255))
        for x in range(max(0, x1 - ew), min(img.width, x1)):
            img.put(x, y, (*edge, 255))
        if kerb and int(math.log(1.0 + 40 * t) * 6) % 2 == 0:
            for x in range(max(0, x0 - ew), max(0, x0)):
                img.put(x, y, (*kerb, 255))
            for x in range(min(img.width, x1), min(img.width, x1 + ew)):
                img.put(x, y, (*kerb, 255))
        # Dashed centre line, dashes longer towards the viewer.
        if int(math.log(1.0 + 40 * t) * 4) % 2 == 0:
            sw = max(1, int(1 + 5 * t))
            for x in range(int(cx - sw), int(cx + sw) + 1):
                if 0 <= x < img.width:
                    img.put(x, y, (*stripe, 255))


def car(img, cx, base, scale, body, glass):
    w, hgt = 46 * scale, 14 * scale
    rect(img, cx - w / 2, base - hgt, cx + w / 2, base, body)
    rect(img, cx - w * 0.32, base - hgt * 1.8, cx + w * 0.32, base - hgt + 1, shade(body, 0.8))
    rect(img, cx - w * 0.26, base - hgt * 1.65, cx + w * 0.26, base - hgt * 1.05, glass)
    for side in (-1, 1):
        rect(img, cx + side * w * 0.38 - 4 * scale, base - 2 * scale, cx + side * w * 0.38 + 4 * scale,
             base + 3 * scale, (20, 20, 24))
        disc(img, cx + side * w * 0.36, base - hgt * 0.55, 2.6 * scale, (255, 80, 60))


def splash_dusk(rnd):
    img = Image(SPLASH_W, SPLASH_H)
    gradient_sky(img, [(0.0, (40, 30, 90)), (0.45, (230, 96, 90)), (0.62, (255, 190, 110)), (1.0, (255, 190, 110))])
    disc(img, 340, 150, 34, (255, 236, 170))
    skyline(img, rnd, 170, 30, 80, (92, 50, 96), (255, 210, 120), 0.15)
    skyline(img, rnd, 172, 18, 50, (56, 30, 70), (255, 220, 140), 0.25, 20, 44)
    rect(img, 0, 170, SPLASH_W, SPLASH_H, (48, 32, 56))
    road(img, 170, 250, (70, 66, 80), (255, 230, 150), (220, 220, 230), (200, 40, 40))
    car(img, 252, 196, 1.2, (220, 40, 36), (60, 80, 120))
    return img


def splash_day(rnd):
    img = Image(SPLASH_W, SPLASH_H)
    gradient_sky(img, [(0.0, (60, 140, 230)), (0.55, (170, 215, 250)), (1.0, (170, 215, 250))])
    for _ in range(7):
        cx, cy = rnd.randint(0, SPLASH_W), rnd.randint(20, 90)
        for k in range(5):
            disc(img, cx + k * 13 - 26, cy + rnd.randint(-4, 4), rnd.randint(9, 15), (250, 252, 255), 0.9)
    skyline(img, rnd, 160, 40, 110, (120, 140, 170), (200, 230, 255), 0.3)
    skyline(img, rnd, 162, 20, 60, (90, 104, 130), (220, 240, 255), 0.3, 22, 48)
    rect(img, 0, 160, SPLASH_W, SPLASH_H, (90, 150, 80))
    road(img, 160, 140, (96, 96, 104), (250, 250, 250), (250, 250, 250), (240, 240, 240))
    car(img, 182, 194, 1.2, (40, 110, 220), (40, 50, 70))
    return img


def splash_night(rnd):
    img = Image(SPLASH_W, SPLASH_H)
    gradient_sky(img, [(0.0, (6, 8, 26)), (0.6, (24, 28, 70)), (1.0, (24, 28, 70))])
    for _ in range(90):
        x, y = rnd.randint(0, SPLASH_W - 1), rnd.randint(0, 110)
        img.blend(x, y, (255, 255, 240), rnd.uniform(0.4, 1.0))
    disc(img, 90, 50, 16, (236, 236, 255))
    skyline(img, rnd, 176, 50, 130, (30, 30, 60), (120, 240, 255), 0.35)
    skyline(img, rnd, 178, 24, 70, (18, 18, 40), (255, 90, 200), 0.35, 18, 40)
    rect(img, 0, 176, SPLASH_W, SPLASH_H, (14, 14, 30))
    road(img, 176, 330, (40, 40, 56), (120, 240, 255), (255, 90, 200))
    car(img, 314, 198, 1.2, (250, 200, 40), (40, 40, 60))
    return img


def draw_splashes():
    rnd = random.Random(7)
    pictures = [splash_dusk(rnd), splash_day(rnd), splash_night(rnd)]
    gap = 2
    sheet = Image(SPLASH_W, len(pictures) * SPLASH_H + (len(pictures) - 1) * gap)
    sprites = {}
    for k, picture in enumerate(pictures):
        y = k * (SPLASH_H + gap)
        sheet.paste(picture, 0, y)
        sprites["Splash%d" % (k + 1)] = {"rect": [0, y, SPLASH_W, SPLASH_H], "pivot": [0.5, 0.5]}
    # 270 pixels are the screen's height of two units.
    return sheet, {"texture": "Textures/Loader/LoaderSplashes", "pixelsPerUnit": SPLASH_H / 2, "sprites": sprites}


# ---------------------------------------------------------------- output

def outputs():
    icons, icons_atlas = draw_icons()
    splashes, splash_atlas = draw_splashes()
    return [
        ("Textures/Loader/LoaderIcons.png", icons),
        ("Atlases/Loader.json", icons_atlas),
        ("Textures/Loader/LoaderSplashes.png", splashes),
        ("Atlases/LoaderSplashes.json", splash_atlas),
    ]


def json_text(value):
    return json.dumps(value, indent=2, sort_keys=True) + "\n"


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__)
        return 2
    root, check = argv[1], "--check" in argv[2:]
    files = {os.path.join(root, relative): content.png() if isinstance(content, Image) else json_text(content)
             for relative, content in outputs()}
    return generated_files.sync(files, root, [], check, "tools/loader/make_loader_art.py ASSETS_DIR")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
