"""The cars' textures, drawn with Pillow: each car's paint sheet (panel lines, arches, stripes and
badges in grey, which the paint colour multiplies), and the shared sheets of trim, lamps, glass,
tyres and rims. Texture coordinates run from the bottom left, as the engine reads them.
"""
import io
import math
import random

from PIL import Image, ImageDraw, ImageFilter

PAINT_SIZE = 512
TRIM_SIZE = 256
TRIM_CELL = 64
# Cells of the trim sheet, (column, row from the top); coordinates keep off the cell's edge so the
# smaller mip levels do not mix in a neighbour.
TRIM_CELLS = {"plastic": (0, 0), "grille": (1, 0), "plate": (2, 0), "chrome": (3, 0), "hole": (0, 1),
              "carbon": (1, 1)}


def cell_rect(column, row, size, cell, pad=6):
    u0 = (column * cell + pad) / size
    u1 = ((column + 1) * cell - pad) / size
    v1 = 1 - (row * cell + pad) / size
    v0 = 1 - ((row + 1) * cell - pad) / size
    return (u0, v0, u1, v1)


TRIM = {name: cell_rect(c, r, TRIM_SIZE, TRIM_CELL) for name, (c, r) in TRIM_CELLS.items()}
TRIM_POINT = {name: ((u0 + u1) / 2, (v0 + v1) / 2) for name, (u0, v0, u1, v1) in TRIM.items()}
GLASS_SIZE = 128
GLASS_CELL = 64
GLASS = {name: cell_rect(c, r, GLASS_SIZE, GLASS_CELL, pad=3)
         for name, (c, r) in {"window": (0, 0), "head": (1, 0), "tail": (0, 1)}.items()}
WHEEL_SIZE = 256
RIM_CELL = 112
RIM_STYLES = 4
# The tyre's parts on the wheel sheet: (u0, v0, u1, v1).
TREAD = ((2 * RIM_CELL + 2) / WHEEL_SIZE, 0.1, (WHEEL_SIZE - 2) / WHEEL_SIZE, 0.35)
SIDEWALL = (0.05, 2 / WHEEL_SIZE, 0.8, (WHEEL_SIZE - 2 * RIM_CELL - 2) / WHEEL_SIZE)


def rim_rect(style):
    """The cell of one rim design on the wheel sheet (2 x 2 designs)."""
    column, row = style % 2, style // 2
    return cell_rect(column, row, WHEEL_SIZE, RIM_CELL, pad=2)


def png(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


class PaintLayout:
    """Where each painted surface of a car lies on its paint sheet: the sides in the upper half,
    the ends (rear left, front right) below them, the top surfaces at the bottom."""

    def __init__(self, frame):
        self.frame = frame
        self.length = 2 * frame.half_l
        self.width = 2 * frame.half_w
        self.height = frame.roof + 0.1 - frame.ground
        self.dark = (0.5, 0.494)
        self.dark_rect = (0.4, 0.49, 0.6, 0.498)

    def u_of(self, z):
        return min(1.0, max(0.0, (z + self.frame.half_l) / self.length))

    def y_of(self, y):
        return min(1.0, max(0.0, (y - self.frame.ground) / self.height))

    def side(self, p):
        return (self.u_of(p[2]), 0.5 + 0.5 * self.y_of(p[1]))

    def top(self, p):
        return (self.u_of(p[2]), 0.25 * min(1.0, max(0.0, (p[0] + self.frame.half_w) / self.width)))

    def end(self, p):
        across = min(1.0, max(0.0, (p[0] + self.frame.half_w) / self.width))
        u = 0.5 * across if p[2] < 0 else 0.5 + 0.5 * (1 - across)
        return (u, 0.25 + 0.24 * self.y_of(p[1]))

    def rect_top(self, z, x0, x1):
        return (self.u_of(z - 0.04), self.top((x0, 0, z))[1], self.u_of(z + 0.06), self.top((x1, 0, z))[1])

    # Pixel positions on the sheet (rows from the top).
    def side_px(self, z, y):
        u, v = self.side((0, y, z))
        return (u * PAINT_SIZE, (1 - v) * PAINT_SIZE)

    def top_px(self, z, x):
        u, v = self.top((x, 0, z))
        return (u * PAINT_SIZE, (1 - v) * PAINT_SIZE)

    def end_px(self, x, y, rear=True):
        u, v = self.end((x, y, -1 if rear else 1))
        return (u * PAINT_SIZE, (1 - v) * PAINT_SIZE)


def paint_sheet(frame):
    """The car's paint sheet in grey: white where the paint shows as it is."""
    s = frame.style
    p = frame.paint
    img = Image.new("L", (PAINT_SIZE, PAINT_SIZE), 255)
    d = ImageDraw.Draw(img)
    hl, hw = frame.half_l, frame.half_w
    seam, line = 70, 3
    # Sides: a darker sill, the arches' lips, door seams and handles, a shoulder crease.
    for i in range(12):
        y = frame.bottom + 0.012 * i
        a, b = p.side_px(-hl, y), p.side_px(hl, y + 0.012)
        d.rectangle([0, b[1], PAINT_SIZE, a[1]], fill=170 + i * 7)
    crease = frame.belt - 0.16
    d.line([p.side_px(-hl + 0.15, crease), p.side_px(hl - 0.2, crease - 0.03)], fill=205, width=2)
    for axle in (frame.axle_r, frame.axle_f):
        for k, (grow, shade) in enumerate(((0.05, 150), (0.025, 70))):
            ra = frame.arch + grow
            x0, y0 = p.side_px(axle - ra, ra)
            x1, y1 = p.side_px(axle + ra, -ra)
            d.ellipse([x0, y0, x1, y1], outline=shade, width=3 if k else 6)
    door_front = frame.c1 - 0.05
    door_rear = frame.c0 + (0.1 if s.get("doors", 2) == 4 else 0.45)
    top = frame.belt - 0.02
    for z in (door_front, door_rear):
        d.line([p.side_px(z, frame.bottom + 0.07), p.side_px(z, top)], fill=seam, width=line)
    if s.get("doors", 2) == 4:
        middle = (door_front + door_rear) / 2
        d.line([p.side_px(middle, frame.bottom + 0.07), p.side_px(middle, top)], fill=seam, width=line)
        handles = [door_rear + 0.12, middle + 0.12]
    else:
        handles = [door_rear + 0.15]
    d.line([p.side_px(door_rear, frame.bottom + 0.07), p.side_px(door_front, frame.bottom + 0.07)],
           fill=seam, width=line)
    for z in handles:
        a, b = p.side_px(z, frame.belt - 0.09), p.side_px(z + 0.16, frame.belt - 0.12)
        d.rectangle([a[0], a[1], b[0], b[1]], fill=110)
    if "sideStripe" in s:
        y0, y1 = s["sideStripe"]
        a = p.side_px(frame.axle_r + frame.arch + 0.1, frame.bottom + y1)
        b = p.side_px(frame.axle_f - frame.arch - 0.1, frame.bottom + y0)
        d.rectangle([a[0], a[1], b[0], b[1]], fill=60)
    if s.get("sideVent"):
        z = frame.axle_f - frame.arch - 0.12
        for k in range(3):
            a = p.side_px(z - 0.22, frame.belt - 0.16 - 0.05 * k)
            b = p.side_px(z, frame.belt - 0.18 - 0.05 * k)
            d.rectangle([a[0], a[1], b[0], b[1]], fill=40)
    cap = p.side_px(frame.axle_r + 0.1, frame.belt - 0.12)
    d.ellipse([cap[0] - 5, cap[1] - 5, cap[0] + 5, cap[1] + 5], outline=seam, width=2)
    # Top: bonnet and boot lids, stripes, vents.
    for z0, z1 in ((frame.c1 + 0.04, hl - 0.08), (-hl + 0.06, frame.c0 - 0.04)):
        a, b = p.top_px(z0, -hw + 0.14), p.top_px(z1, hw - 0.14)
        d.rectangle([min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])], outline=seam, width=line)
    for xc, width in s.get("stripes", []):
        a, b = p.top_px(-hl, xc - width / 2), p.top_px(hl, xc + width / 2)
        d.rectangle([a[0], min(a[1], b[1]), b[0], max(a[1], b[1])], fill=50)
    if s.get("hoodVents"):
        for side in (-1, 1):
            a = p.top_px(frame.c1 + 0.35, side * 0.22)
            b = p.top_px(frame.c1 + 0.6, side * 0.42)
            d.rectangle([a[0], min(a[1], b[1]), b[0], max(a[1], b[1])], fill=35)
    # Ends: the boot lid's outline and a badge at the back, the nose's badge.
    edge = frame.deck(-hl) - 0.07
    a, b = p.end_px(-hw + 0.18, edge), p.end_px(hw - 0.18, edge - 0.28)
    d.rectangle([a[0], a[1], b[0], b[1]], outline=seam, width=line)
    for rear, y in ((True, edge - 0.04), (False, frame.deck(hl) - 0.12)):
        c = p.end_px(0.0, y, rear)
        d.regular_polygon((c[0], c[1], 7), 4, fill=120)
        d.regular_polygon((c[0], c[1], 4), 4, fill=225)
    # The dark strip that arch ceilings and mirror backs use.
    d.rectangle([0, PAINT_SIZE * 0.5, PAINT_SIZE, PAINT_SIZE * 0.5 + 8], fill=28)
    return png(img)


def noise(img, amount, seed):
    rng = random.Random(seed)
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(w):
            v = rng.randint(-amount, amount)
            c = px[x, y]
            px[x, y] = tuple(max(0, min(255, ch + v)) for ch in c)


def trim_sheet():
    img = Image.new("RGB", (TRIM_SIZE, TRIM_SIZE), (30, 30, 32))
    d = ImageDraw.Draw(img)

    def box(name):
        c, r = TRIM_CELLS[name]
        return [c * TRIM_CELL, r * TRIM_CELL, (c + 1) * TRIM_CELL - 1, (r + 1) * TRIM_CELL - 1]

    x0, y0, x1, y1 = box("plastic")
    plastic = Image.new("RGB", (TRIM_CELL, TRIM_CELL), (44, 45, 48))
    noise(plastic, 6, 11)
    img.paste(plastic, (x0, y0))
    x0, y0, x1, y1 = box("grille")
    d.rectangle([x0, y0, x1, y1], fill=(16, 16, 18))
    for row in range(9):
        for col in range(9):
            cx = x0 + 4 + col * 7 + (3 if row % 2 else 0)
            cy = y0 + 4 + row * 7
            d.regular_polygon((cx, cy, 3.6), 6, outline=(96, 98, 104))
    x0, y0, x1, y1 = box("plate")
    d.rectangle([x0, y0, x1, y1], fill=(24, 24, 26))
    d.rectangle([x0 + 4, y0 + 18, x1 - 4, y1 - 18], fill=(236, 236, 228), outline=(40, 40, 40), width=2)
    for k in range(5):
        d.rectangle([x0 + 10 + k * 9, y0 + 24, x0 + 16 + k * 9, y1 - 24], fill=(30, 30, 34))
    x0, y0, x1, y1 = box("chrome")
    for y in range(TRIM_CELL):
        t = y / (TRIM_CELL - 1)
        g = int(120 + 125 * math.sin(t * math.pi) ** 0.6)
        d.line([x0, y0 + y, x1, y0 + y], fill=(g, g, min(255, g + 6)))
    x0, y0, x1, y1 = box("hole")
    d.rectangle([x0, y0, x1, y1], fill=(8, 8, 9))
    x0, y0, x1, y1 = box("carbon")
    for y in range(y0, y1 + 1, 4):
        for x in range(x0, x1 + 1, 4):
            shade = 36 if ((x - x0) // 4 + (y - y0) // 4) % 2 else 56
            d.rectangle([x, y, x + 3, y + 3], fill=(shade, shade, shade + 4))
    return png(img)


def glow_sheet():
    """The tail lights' glow, brightest in the middle of the lamp; dim enough that the lens still
    shows red, not white, when the brake lights' tint brings it to full strength."""
    size = 32
    img = Image.new("L", (size, size), 0)
    px = img.load()
    for y in range(size):
        for x in range(size):
            u = abs((x + 0.5) / size * 2 - 1)
            v = abs((y + 0.5) / size * 2 - 1)
            d = max(u, v)
            px[x, y] = int(255 * max(0.18, 0.5 - 0.32 * d * d))
    return png(img)


def glass_sheet():
    """Window glass and the lamps' lenses, one sheet for one draw of each car's glass."""
    img = Image.new("RGB", (GLASS_SIZE, GLASS_SIZE), (14, 16, 20))
    d = ImageDraw.Draw(img)
    cell = GLASS_CELL
    # Window: the sky's gradient with two streaks of reflection.
    glass = Image.new("RGB", (cell, cell))
    g = ImageDraw.Draw(glass)
    for y in range(cell):
        t = y / (cell - 1)
        g.line([0, y, cell, y], fill=(int(118 - 78 * t), int(136 - 82 * t), int(156 - 82 * t)))
    g.polygon([(14, 0), (26, 0), (8, cell), (-4, cell)], fill=(168, 184, 202))
    g.polygon([(32, 0), (36, 0), (18, cell), (14, cell)], fill=(136, 154, 174))
    g.rectangle([0, 0, cell - 1, cell - 1], outline=(20, 22, 26), width=2)
    img.paste(glass.filter(ImageFilter.SMOOTH), (0, 0))
    # Head lamp: a bright lens with two reflectors.
    x0, h = cell, cell
    d.rectangle([x0, 0, x0 + cell - 1, h - 1], fill=(150, 155, 165))
    d.rectangle([x0 + 4, 4, x0 + cell - 5, h - 5], fill=(225, 232, 245))
    for cx in (x0 + 18, x0 + 44):
        d.ellipse([cx - 11, h / 2 - 11, cx + 11, h / 2 + 11], fill=(255, 255, 255), outline=(170, 180, 200), width=2)
        d.ellipse([cx - 4, h / 2 - 4, cx + 4, h / 2 + 4], fill=(200, 215, 240))
    d.line([x0 + 6, h - 10, x0 + cell - 6, h - 10], fill=(255, 250, 230), width=3)
    # Tail lamp: a deep red lens with brighter ribs and a reversing lamp; the glow adds the light.
    y0 = cell
    d.rectangle([0, y0, cell - 1, y0 + cell - 1], fill=(34, 4, 6))
    d.rectangle([4, y0 + 4, cell - 5, y0 + cell - 5], fill=(52, 5, 8))
    for y in range(y0 + 10, y0 + cell - 8, 8):
        d.line([6, y, cell - 7, y], fill=(84, 10, 14), width=3)
    d.rectangle([22, y0 + cell / 2 - 6, 42, y0 + cell / 2 + 6], fill=(205, 205, 205))
    return png(img)


def wheel_sheet():
    """The tyre's tread (right strip) and sidewall (bottom strip) and four rim designs: five
    spokes, ten thin spokes, a cross-laced mesh, a turbine disc."""
    img = Image.new("RGB", (WHEEL_SIZE, WHEEL_SIZE), (22, 22, 24))
    d = ImageDraw.Draw(img)
    rims = 2 * RIM_CELL
    d.rectangle([rims, 0, WHEEL_SIZE - 1, WHEEL_SIZE - 1], fill=(36, 36, 37))
    for y in range(0, WHEEL_SIZE, 16):
        d.line([rims + 2, y, rims + 14, y + 8], fill=(18, 18, 19), width=2)
        d.line([rims + 30, y, rims + 18, y + 8], fill=(18, 18, 19), width=2)
    d.line([rims + 16, 0, rims + 16, WHEEL_SIZE], fill=(20, 20, 21), width=2)
    d.rectangle([0, rims, rims - 1, WHEEL_SIZE - 1], fill=(30, 30, 31))
    d.rectangle([0, rims + 8, rims - 1, rims + 13], fill=(48, 48, 50))
    finishes = [(206, 208, 214), (96, 99, 106), (206, 170, 80), (44, 44, 48)]
    f = RIM_CELL / 128
    for style in range(RIM_STYLES):
        cx = (style % 2) * RIM_CELL + RIM_CELL / 2
        cy = (style // 2) * RIM_CELL + RIM_CELL / 2
        metal = finishes[style]
        lip = (220, 222, 228) if style == 3 else tuple(min(255, c + 25) for c in metal)
        circle(d, cx, cy, 62 * f, fill=lip)
        circle(d, cx, cy, 54 * f, fill=(18, 18, 20))
        # A brake disc seen between the spokes.
        circle(d, cx, cy, 44 * f, outline=(70, 70, 74), width=int(8 * f))
        if style == 0:
            for k in range(5):
                spoke(d, cx, cy, 2 * math.pi * k / 5, 14 * f, 54 * f, 9 * f, 5 * f, metal)
        elif style == 1:
            for k in range(10):
                spoke(d, cx, cy, 2 * math.pi * k / 10, 12 * f, 54 * f, 4 * f, 2 * f, metal)
        elif style == 2:
            for k in range(12):
                a = 2 * math.pi * k / 12
                d.line([point(cx, cy, a, 14 * f), point(cx, cy, a + 0.7, 54 * f)], fill=metal, width=3)
                d.line([point(cx, cy, a, 14 * f), point(cx, cy, a - 0.7, 54 * f)], fill=metal, width=3)
        else:
            circle(d, cx, cy, 52 * f, fill=metal)
            for k in range(7):
                hx, hy = point(cx, cy, 2 * math.pi * k / 7, 35 * f)
                circle(d, hx, hy, 9 * f, fill=(16, 16, 18))
        circle(d, cx, cy, 16 * f, fill=metal, outline=(30, 30, 32), width=2)
        circle(d, cx, cy, 7 * f, fill=(34, 34, 38))
    return png(img)


def circle(d, cx, cy, r, **style):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], **style)


def point(cx, cy, a, r):
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def spoke(d, cx, cy, a, r0, r1, w0, w1, color):
    n = (-math.sin(a), math.cos(a))
    p0, p1 = point(cx, cy, a, r0), point(cx, cy, a, r1)
    d.polygon([(p0[0] + n[0] * w0, p0[1] + n[1] * w0), (p1[0] + n[0] * w1, p1[1] + n[1] * w1),
               (p1[0] - n[0] * w1, p1[1] - n[1] * w1), (p0[0] - n[0] * w0, p0[1] - n[1] * w0)], fill=color)
