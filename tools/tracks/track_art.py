"""The tracks' pictures, drawn with Pillow: road, walls, building facades, skies and colour grades.

Shared by every track (Textures/Track/):
    Road.jpg         asphalt across the road (u 0..ROAD_U) with edge and lane lines, 32 m along;
                     right of ROAD_U a column of red and white kerb blocks, 1 m each
    Walls.jpg        a concrete barrier 8 m long with a striped top band and panel joints
    Facades.jpg      the day facade atlas, FacadesNight.jpg the same streets with lit windows:
                     COLUMNS styles side by side, each with ROWS tiles from the bottom: upper
                     floors, ground floor, roof, sign
Per track: its sky panorama (SCENE/Sky.jpg, equirectangular, the horizon across the middle) and
its colour grade table (SCENE/Grade.png, a strip of 16 tiles of 16 x 16: blue picks the tile,
red grows rightward, green upward), both from the track source's "look".
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import png_images

TILE = 128
COLUMNS, ROWS = 8, 4
UPPER, GROUND, ROOF, SIGN = 0, 1, 2, 3
# Metres one tile spans: the upper floors' tile is three bays of three floors.
UPPER_SPAN = (12.0, 10.5)
GROUND_SPAN = (12.0, 4.5)
ROOF_SPAN = (16.0, 16.0)
ROAD_LENGTH = 32.0
ROAD_U = 0.875
WALL_LENGTH = 8.0
LUT_SIZE = 16

# Each style: wall colour, window glass, frame, window layout (columns per bay, height share),
# ground floor colour, awning colour, roof colour.
STYLES = [
    # glass office tower
    {"wall": (88, 102, 120), "glass": (58, 86, 112), "frame": (40, 46, 54), "bands": True,
     "ground": (54, 58, 64), "awning": (30, 120, 170), "roof": (92, 94, 98)},
    # red brick walk-up
    {"wall": (150, 78, 58), "glass": (46, 60, 72), "frame": (226, 218, 200), "bands": False,
     "ground": (110, 60, 46), "awning": (200, 60, 50), "roof": (74, 70, 70)},
    # cream stucco
    {"wall": (214, 200, 170), "glass": (60, 80, 96), "frame": (120, 100, 80), "bands": False,
     "ground": (180, 160, 130), "awning": (40, 140, 90), "roof": (150, 120, 96)},
    # grey concrete block
    {"wall": (150, 152, 150), "glass": (52, 66, 80), "frame": (90, 92, 92), "bands": True,
     "ground": (110, 112, 112), "awning": (220, 170, 40), "roof": (120, 120, 118)},
    # dark slate with tall windows
    {"wall": (62, 66, 76), "glass": (70, 100, 130), "frame": (30, 32, 36), "bands": False,
     "ground": (44, 46, 52), "awning": (180, 40, 120), "roof": (60, 62, 66)},
    # sand-coloured stone
    {"wall": (190, 160, 120), "glass": (50, 70, 86), "frame": (150, 124, 90), "bands": True,
     "ground": (160, 130, 96), "awning": (210, 110, 40), "roof": (140, 110, 84)},
    # teal-painted modern
    {"wall": (70, 130, 132), "glass": (40, 62, 76), "frame": (220, 226, 224), "bands": False,
     "ground": (50, 96, 98), "awning": (240, 240, 236), "roof": (88, 96, 96)},
    # white panels
    {"wall": (222, 224, 226), "glass": (64, 90, 120), "frame": (170, 174, 180), "bands": True,
     "ground": (196, 198, 200), "awning": (60, 60, 70), "roof": (170, 170, 172)},
]

SIGN_COLOURS = [(220, 40, 40), (250, 190, 30), (30, 140, 220), (40, 180, 90), (230, 90, 20),
                (150, 60, 200), (240, 240, 240), (20, 20, 24)]


def _rng(seed):
    return np.random.default_rng(seed)


def _noise(rng, width, height, scale, amount):
    """Grain: white noise blurred by `scale` pixels, as signed offsets of about `amount`."""
    small = rng.standard_normal((max(1, height // scale), max(1, width // scale))).astype(np.float32)
    image = Image.fromarray(((small * 40) + 128).clip(0, 255).astype(np.uint8), "L")
    image = image.resize((width, height), Image.BICUBIC)
    return (np.asarray(image, np.float32) - 128.0) / 40.0 * amount


def _rgb(array):
    return Image.fromarray(array.clip(0, 255).astype(np.uint8), "RGB")


# --- road and walls -----------------------------------------------------------------------

def road_texture():
    width, height = 256, 512
    rng = _rng(21)
    road_w = int(width * ROAD_U)
    px_per_m = height / ROAD_LENGTH
    base = np.full((height, width, 3), 62.0, np.float32)
    grain = _noise(rng, width, height, 1, 9) + _noise(rng, width, height, 6, 6) + _noise(rng, width, height, 40, 5)
    base += grain[:, :, None]
    # Light stones in the asphalt.
    speck = rng.random((height, width)) > 0.985
    base[speck] += 34
    # Tyre-polished lines along each lane, a shade darker.
    lanes = 3
    for lane in range(lanes):
        for side in (0.3, 0.7):
            u = int(road_w * (lane + side) / lanes)
            base[:, max(0, u - 7):u + 7] -= 5
    markings = np.zeros((height, width), bool)
    edge = int(0.5 * road_w / 14.0)
    line = max(3, int(0.18 * road_w / 14.0))
    markings[:, edge:edge + line] = True
    markings[:, road_w - edge - line:road_w - edge] = True
    dash, gap = 4.0 * px_per_m, 4.0 * px_per_m
    for lane in range(1, lanes):
        u = int(road_w * lane / lanes)
        for v in range(height):
            if (v % int(dash + gap)) < dash:
                markings[v, u - line // 2:u - line // 2 + line] = True
    paint = np.array([226.0, 226.0, 218.0])
    worn = 0.85 + 0.15 * (rng.random((height, width)) > 0.2)
    base[markings] = paint * worn[markings][:, None] + grain[markings][:, None]
    # The kerb: red and white blocks, 1 m each, with a darker joint.
    block = int(px_per_m)
    for v in range(height):
        colour = (200.0, 34.0, 30.0) if (v // block) % 2 == 0 else (236.0, 236.0, 230.0)
        base[v, road_w:] = colour
        if v % block == 0:
            base[v, road_w:] *= 0.6
    base[:, road_w:] += grain[:, road_w:, None] * 0.5
    return png_images.image_jpeg(_rgb(base), 86)


def wall_texture():
    width, height = 256, 64
    rng = _rng(22)
    base = np.full((height, width, 3), 178.0, np.float32)
    base += (_noise(rng, width, height, 1, 7) + _noise(rng, width, height, 8, 8))[:, :, None]
    # A red and white band along the top (image rows count from the top).
    band = height // 4
    stripe = width // 8
    for x in range(width):
        colour = (196.0, 36.0, 32.0) if (x // stripe) % 2 == 0 else (240.0, 240.0, 236.0)
        base[:band, x] = colour
    # Panel joints every 4 m and a dirty foot.
    for x in (0, width // 2):
        base[:, x:x + 2] *= 0.55
    for y in range(height - 12, height):
        base[y] *= 0.72 + 0.28 * (height - 1 - y) / 12.0
    return png_images.image_jpeg(_rgb(base), 86)


# --- facades ------------------------------------------------------------------------------

def _tile_box(column, row):
    """The PIL box of an atlas tile; rows count from the picture's bottom."""
    x0 = column * TILE
    y0 = (ROWS - 1 - row) * TILE
    return x0, y0, x0 + TILE, y0 + TILE


def _shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def _upper_tile(style, rng, night):
    tile = Image.new("RGB", (TILE, TILE), _shade(style["wall"], 0.35 if night else 1.0))
    draw = ImageDraw.Draw(tile)
    bay, floor = TILE // 3, TILE // 3
    for fy in range(3):
        top = fy * floor
        if style["bands"]:
            draw.rectangle([0, top + floor - 6, TILE, top + floor - 1],
                           fill=_shade(style["wall"], 0.3 if night else 0.82))
        for bx in range(3):
            left = bx * bay
            wx0, wy0 = left + 6, top + 7
            wx1, wy1 = left + bay - 6, top + floor - 10
            draw.rectangle([wx0 - 2, wy0 - 2, wx1 + 2, wy1 + 2], fill=_shade(style["frame"], 0.4 if night else 1.0))
            if night:
                lit = rng.random() < 0.55
                warm = (255, 214, 140) if rng.random() < 0.7 else (200, 226, 255)
                glass = warm if lit else (22, 28, 40)
            else:
                glass = _shade(style["glass"], 0.9 + 0.25 * rng.random())
            draw.rectangle([wx0, wy0, wx1, wy1], fill=glass)
            if not night or not lit:
                # Sky reflected in the upper half of the pane.
                draw.rectangle([wx0, wy0, wx1, (wy0 + wy1) // 2],
                               fill=_shade(glass, 1.25 if not night else 1.1))
            draw.line([((wx0 + wx1) // 2, wy0), ((wx0 + wx1) // 2, wy1)],
                      fill=_shade(style["frame"], 0.4 if night else 1.0), width=2)
    return tile


def _ground_tile(style, rng, night):
    tile = Image.new("RGB", (TILE, TILE), _shade(style["ground"], 0.35 if night else 1.0))
    draw = ImageDraw.Draw(tile)
    shop = TILE // 3
    for k in range(3):
        left = k * shop
        # Awning across the top, shop window below, a door on the middle one.
        draw.rectangle([left + 2, 8, left + shop - 2, 26], fill=_shade(style["awning"], 0.8 if night else 1.0))
        for stripe in range(left + 2, left + shop - 2, 8):
            draw.rectangle([stripe, 8, stripe + 3, 26], fill=_shade(style["awning"], 0.55 if night else 0.75))
        glass = (250, 220, 150) if night else _shade(style["glass"], 1.1)
        if k == 1:
            draw.rectangle([left + 12, 40, left + shop - 12, TILE - 1], fill=(70, 44, 30) if not night else (120, 90, 50))
            draw.rectangle([left + 16, 46, left + shop - 16, 80], fill=glass)
        else:
            draw.rectangle([left + 5, 36, left + shop - 5, TILE - 18], fill=_shade(style["frame"], 0.5 if night else 1.0))
            draw.rectangle([left + 8, 39, left + shop - 8, TILE - 21], fill=glass)
    draw.rectangle([0, TILE - 10, TILE, TILE], fill=_shade(style["ground"], 0.25 if night else 0.7))
    return tile


def _roof_tile(style, rng, night):
    base = np.full((TILE, TILE, 3), style["roof"], np.float32)
    base += _noise(rng, TILE, TILE, 1, 10)[:, :, None]
    tile = _rgb(base * (0.4 if night else 1.0))
    draw = ImageDraw.Draw(tile)
    for _ in range(3):
        x, y = int(rng.integers(10, TILE - 40)), int(rng.integers(10, TILE - 40))
        size = int(rng.integers(14, 30))
        draw.rectangle([x, y, x + size, y + size], fill=(150, 152, 156) if not night else (50, 52, 56))
        draw.rectangle([x + 3, y + 3, x + size - 3, y + size - 3], fill=(110, 112, 116) if not night else (36, 38, 42))
    draw.rectangle([0, 0, TILE - 1, TILE - 1], outline=_shade(style["wall"], 0.5 if night else 0.8), width=3)
    return tile


def _sign_tile(column, rng, night):
    colour = SIGN_COLOURS[column % len(SIGN_COLOURS)]
    if column == COLUMNS - 1:
        # The start banner: a chequer readable from far back.
        tile = Image.new("RGB", (TILE, TILE), (240, 240, 240))
        draw = ImageDraw.Draw(tile)
        cell = TILE // 8
        for cy in range(0, TILE, cell):
            for cx in range(0, TILE, cell):
                if (cx // cell + cy // cell) % 2 == 0:
                    draw.rectangle([cx, cy, cx + cell - 1, cy + cell - 1], fill=(18, 18, 18))
        return tile
    tile = Image.new("RGB", (TILE, TILE), colour)
    draw = ImageDraw.Draw(tile)
    light = (255, 255, 250) if sum(colour) < 500 else (30, 30, 36)
    # A logo of simple shapes: no words, the game writes its texts itself.
    shape = column % 3
    if shape == 0:
        draw.ellipse([16, 34, 76, 94], fill=light)
        draw.rectangle([86, 50, 116, 78], fill=light)
    elif shape == 1:
        draw.polygon([(20, 96), (54, 30), (88, 96)], fill=light)
        draw.rectangle([96, 40, 112, 96], fill=light)
    else:
        for k in range(4):
            draw.rectangle([14 + k * 26, 44 + (k % 2) * 12, 32 + k * 26, 86], fill=light)
    draw.rectangle([2, 2, TILE - 3, TILE - 3], outline=_shade(colour, 0.6), width=4)
    if night:
        tile = tile.point(lambda v: min(255, int(v * 1.15)))
    return tile


def facade_atlas(night):
    atlas = Image.new("RGB", (COLUMNS * TILE, ROWS * TILE))
    for column, style in enumerate(STYLES):
        rng = _rng(100 + column)
        atlas.paste(_upper_tile(style, rng, night), _tile_box(column, UPPER)[:2])
        atlas.paste(_ground_tile(style, rng, night), _tile_box(column, GROUND)[:2])
        atlas.paste(_roof_tile(style, rng, night), _tile_box(column, ROOF)[:2])
        atlas.paste(_sign_tile(column, rng, night), _tile_box(column, SIGN)[:2])
    return png_images.image_jpeg(atlas, 84)


# --- skies --------------------------------------------------------------------------------

def _hex(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def sky_panorama(look, sun_direction):
    """An equirectangular sky: u turns round from -z through +x, v rises from straight down; the
    sun (or moon) stands toward `sun_direction`, where the scene's light comes from."""
    width, height = 1024, 512
    sky = look["sky"]
    rng = _rng(sky.get("seed", 5))
    v = (np.arange(height, dtype=np.float32)[::-1] + 0.5) / height
    elevation = (v - 0.5) * math.pi
    up = np.clip(np.sin(elevation), 0, 1)[:, None, None]
    zenith, horizon, ground = (np.array(_hex(sky[k]), np.float32) for k in ("zenith", "horizon", "ground"))
    rows = horizon + (zenith - horizon) * np.power(up, 0.55)
    image = np.broadcast_to(rows, (height, 1, 3)).repeat(width, axis=1).copy()
    below = elevation < 0
    image[below] = ground + (horizon - ground) * 0.35
    u = (np.arange(width, dtype=np.float32) + 0.5) / width
    azimuth = (u - 0.5) * 2 * math.pi
    sun = np.array(sun_direction, np.float32)
    sun /= np.linalg.norm(sun)
    dirs = np.stack([np.cos(elevation)[:, None] * np.sin(azimuth)[None, :],
                     np.broadcast_to(np.sin(elevation)[:, None], (height, width)),
                     np.cos(elevation)[:, None] * np.cos(azimuth)[None, :]], axis=-1)
    closeness = np.clip(dirs @ sun, -1, 1)
    sun_colour = np.array(_hex(sky["sun"]), np.float32)
    glow = np.power(np.clip(closeness, 0, 1), sky.get("glowPower", 24))[:, :, None] * sky.get("glow", 0.6)
    disc = (closeness > math.cos(math.radians(sky.get("sunSize", 2.0))))[:, :, None]
    image = image + (sun_colour - image) * np.clip(glow, 0, 1)
    image = np.where(disc, sun_colour, image)
    # Clouds: soft noise bands above the horizon.
    if sky.get("clouds", 0) > 0:
        cloud = _noise(rng, width, height, 24, 1.0) + _noise(rng, width, height, 6, 0.4)
        band = np.clip(np.sin(elevation) * 4, 0, 1) * np.clip(1.3 - np.sin(elevation) * 1.6, 0, 1)
        cover = np.clip((cloud - (1 - sky["clouds"])) * 1.6, 0, 1) * band[:, None]
        cloud_colour = np.array(_hex(sky.get("cloud", "#ffffff")), np.float32)
        image = image + (cloud_colour - image) * cover[:, :, None] * 0.85
    # Stars on a night sky.
    if sky.get("stars"):
        stars = (rng.random((height, width)) > 0.9985) & (elevation[:, None] > 0.08)
        image[stars] = (230, 232, 240)
    # A far skyline along the horizon.
    skyline = np.array(_hex(sky["skyline"]), np.float32)
    tops = np.zeros(width, np.float32)
    x = 0
    while x < width:
        span = int(rng.integers(6, 22))
        tops[x:x + span] = rng.uniform(0.01, 0.06)
        x += span
    lit = sky.get("skylineLights", False)
    for column in range(width):
        top_row = int(height * (0.5 - tops[column]))
        image[top_row:height // 2 + 1, column] = skyline
        if lit:
            for row in range(top_row + 2, height // 2, 3):
                if rng.random() < 0.18:
                    image[row, column] = (240, 200, 120)
    return png_images.image_jpeg(_rgb(image), 82)


# --- colour grades ------------------------------------------------------------------------

def grade_lut(look):
    """The look's grade: white balance, lift and gain, contrast round mid-grey, saturation."""
    grade = look["grade"]
    n = LUT_SIZE
    levels = np.arange(n, dtype=np.float32) / (n - 1)
    # Axes: blue tile, green row, red column.
    blue, green, red = np.meshgrid(levels, levels, levels, indexing="ij")
    colour = np.stack([red, green, blue], axis=-1)
    colour = colour * np.array(grade.get("balance", [1, 1, 1]), np.float32)
    lift = np.array(grade.get("lift", [0, 0, 0]), np.float32)
    gain = np.array(grade.get("gain", [1, 1, 1]), np.float32)
    colour = lift + colour * (gain - lift)
    contrast = grade.get("contrast", 1.0)
    colour = 0.5 + (colour - 0.5) * contrast
    grey = (colour * np.array([0.299, 0.587, 0.114], np.float32)).sum(axis=-1, keepdims=True)
    colour = grey + (colour - grey) * grade.get("saturation", 1.0)
    colour = np.clip(colour, 0, 1)
    # Strip: x = blue * n + red, rows from the bottom = green.
    strip = np.zeros((n, n * n, 3), np.float32)
    for bi in range(n):
        strip[:, bi * n:(bi + 1) * n] = colour[bi]
    picture = (strip[::-1] * 255 + 0.5).astype(np.uint8)
    return png_images.image_png(Image.fromarray(picture, "RGB"))
