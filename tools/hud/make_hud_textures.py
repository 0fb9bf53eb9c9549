#!/usr/bin/env python3
"""Draws the race overlay's textures into assets/Textures/Hud/ (PNG, encoded by Pillow).

  make_hud_textures.py <assets dir> [--check]

--check compares with the files on disk instead of writing them and fails on a difference.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
import png_images  # noqa: E402

# 5x7 block glyphs, one string per row, '#' filled.
GLYPHS = {
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}


class Image:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def set(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = rgba

    def fill_rect(self, x0, y0, x1, y1, rgba):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = rgba

    def png(self):
        return png_images.rgba_png(self.w, self.h, bytes(c for row in self.px for p in row for c in p))


def draw_text(img, text, cx, cy, cell, fill, outline):
    """Block glyphs centred on (cx, cy), each glyph cell x cell pixels per dot, with an outline."""
    width = len(text) * 6 - 1
    x0 = cx - width * cell // 2
    y0 = cy - 7 * cell // 2
    for pass_rgba, grow in ((outline, cell // 4), (fill, 0)):
        for i, ch in enumerate(text):
            for gy, row in enumerate(GLYPHS[ch]):
                for gx, dot in enumerate(row):
                    if dot != "#":
                        continue
                    x = x0 + (i * 6 + gx) * cell
                    y = y0 + gy * cell
                    img.fill_rect(x - grow, y - grow, x + cell + grow, y + cell + grow, pass_rgba)


def countdown():
    # Five rows, the bottom one first: blank, "3", "2", "1", "GO" (the start countdown shows
    # row n at texture offset n x 0.2, and images load bottom row first).
    row = 128
    img = Image(row * 2, row * 5)
    labels = ["GO", "1", "2", "3", ""]  # top to bottom
    for r, label in enumerate(labels):
        if label:
            draw_text(img, label, row, r * row + row // 2, 14 if len(label) == 1 else 11,
                      (255, 214, 40, 255), (40, 20, 0, 255))
    return img


def rounded_box(size, pad, radius, rgba, border=None):
    img = Image(size, size)
    lo, hi = pad, size - pad
    for y in range(size):
        for x in range(size):
            dx = max(lo + radius - x - 0.5, 0, x + 0.5 - (hi - radius))
            dy = max(lo + radius - y - 0.5, 0, y + 0.5 - (hi - radius))
            d = math.hypot(dx, dy)
            if d <= radius:
                edge = border is not None and (d > radius - size * 0.06 or
                                               x < lo + size * 0.06 or x >= hi - size * 0.06 or
                                               y < lo + size * 0.06 or y >= hi - size * 0.06)
                img.set(x, y, border if edge else rgba)
    return img


def disc(size, inner, rgba, gap=None):
    """A ring (inner > 0) or disc; `gap` leaves out a wedge of that many degrees."""
    img = Image(size, size)
    c = (size - 1) / 2
    outer = size / 2 - 1
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c)
            if not (inner * outer <= r <= outer):
                continue
            if gap is not None:
                angle = math.degrees(math.atan2(y - c, x - c)) % 360
                if angle < gap:
                    continue
            img.set(x, y, rgba)
    return img


def steering_wheel(size):
    img = disc(size, 0.78, (255, 255, 255, 255))
    c = (size - 1) / 2
    hub = size * 0.12
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            if r < hub:
                img.set(x, y, (255, 255, 255, 255))
            elif r < size * 0.4:
                # Spokes left, right and down.
                if abs(dy) < size * 0.04 or (dy > 0 and abs(dx) < size * 0.04):
                    img.set(x, y, (255, 255, 255, 255))
    return img


def textures():
    white = (255, 255, 255, 255)
    return {
        "Countdown.png": countdown(),
        # One nitro tank: a tenth of padding on each side, so the bar reads as segments.
        "NitroTank.png": rounded_box(64, 6, 8, white),
        "Button.png": rounded_box(128, 2, 24, (255, 255, 255, 235), border=white),
        "BrakePad.png": disc(128, 0.0, (255, 255, 255, 255)),
        "Loading.png": disc(128, 0.7, white, gap=70),
        "Marker.png": disc(32, 0.0, white),
        "SteeringWheel.png": steering_wheel(256),
    }


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root, check = argv[1], "--check" in argv[2:]
    out = os.path.join(root, "Textures", "Hud")
    files = {os.path.join(out, name): img.png() for name, img in textures().items()}
    return generated_files.sync(files, root, [out], check, "tools/hud/make_hud_textures.py ASSETS_DIR")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
