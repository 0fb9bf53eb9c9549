"""The visible body of one car: painted shell and cabin, glass with the lamps' lenses, dark
trim and the brake lights' glow, all in the car frame of make_cars.py (x right, y up, z forward,
axles at y = 0).

The shell is the side outline, with arches cut over the wheels, extruded across the width with a
rounded shoulder. Texture coordinates of the painted parts point into the car's paint sheet
(car_textures.PaintLayout); the trim and lamps into the shared sheets of car_textures.
"""
import math

from car_mesh import Mesh, box_uv
import car_textures as tex

# The arches clear the tyres by this much, and the waist stands this much above the arches,
# whatever the catalogue's body height says: that height is the collider's.
ARCH_CLEARANCE = 0.07
FENDER_MARGIN = 0.06
SHOULDER = 0.07
CORNER = 0.1
WHEEL_WIDTH = 0.26
# Offsets that keep decals off the surface they lie on.
LIFT = 0.006


class Frame:
    """The measures of one car's body that every part is placed by."""

    def __init__(self, car):
        style = car["style"]
        self.car = car
        self.style = style
        self.r = car["wheelRadius"]
        self.half_l = car["length"] / 2
        self.half_w = car["width"] / 2
        self.ground = -self.r
        self.bottom = self.ground + 0.15
        top = self.bottom + car["bodyHeight"]
        self.belt = max(top, self.r + ARCH_CLEARANCE + FENDER_MARGIN)
        self.roof = self.belt + car["cabinHeight"]
        self.axle_f = car["wheelBase"] / 2
        self.axle_r = -car["wheelBase"] / 2
        self.arch = self.r + ARCH_CLEARANCE
        self.c0 = car["cabinOffset"] - car["cabinLength"] / 2
        self.c1 = car["cabinOffset"] + car["cabinLength"] / 2
        self.exhaust_y = self.bottom + 0.07
        self.paint = tex.PaintLayout(self)

    def half_width(self, z):
        """Narrower toward the bumpers, so the car is rounded seen from above."""
        edge = abs(z) - (self.half_l - 0.3)
        if edge <= 0:
            return self.half_w
        return self.half_w - CORNER * (edge / 0.3) ** 2

    def deck(self, z):
        """Height of the top surface: the tail's line, the flat waist, the bonnet falling to the nose."""
        s = self.style
        tail = [(-self.half_l, self.belt - s.get("tailDrop", 0.06)), (-self.half_l + 0.2, self.belt)]
        if s.get("spoiler") == "duck":
            tail = [(-self.half_l, self.belt + 0.06), (-self.half_l + 0.12, self.belt + 0.045),
                    (-self.half_l + 0.45, self.belt)]
        hood_start = self.axle_f + 0.1
        nose = self.car["noseDrop"] + 0.05
        points = tail + [(hood_start, self.belt), (self.half_l - 0.25, self.belt - nose * 0.7),
                         (self.half_l, self.belt - nose)]
        return interpolate(points, z)


def interpolate(points, z):
    if z <= points[0][0]:
        return points[0][1]
    for (z0, y0), (z1, y1) in zip(points, points[1:]):
        if z <= z1:
            return y0 + (y1 - y0) * (z - z0) / (z1 - z0)
    return points[-1][1]


def arch_curve(frame, axle):
    """Bottom line over one wheel, rear to front: from the sill up round the tyre and down."""
    ra = frame.arch
    start = math.asin(max(-1.0, frame.bottom / ra))
    steps = 9
    points = []
    for i in range(steps + 1):
        a = math.pi - start - (math.pi - 2 * start) * i / steps
        points.append((axle + ra * math.cos(a), ra * math.sin(a)))
    return points


def side_stations(frame):
    """(z, bottom) from the tail to the nose, with the arches; each also a station of the deck."""
    hl = frame.half_l
    stations = [(-hl, frame.bottom + 0.06), (-hl + 0.08, frame.bottom)]
    extra = [-hl + 0.2, -hl + 0.3, -hl + 0.45, frame.c0, frame.c1, frame.axle_f + 0.1,
             hl - 0.45, hl - 0.3, hl - 0.25, hl - 0.12]
    for axle in (frame.axle_r, frame.axle_f):
        arch = arch_curve(frame, axle)
        stations += arch
    stations += [(z, frame.bottom) for z in extra
                 if not any(abs(z - a) < frame.arch + 0.02 for a in (frame.axle_r, frame.axle_f))]
    stations += [(hl - 0.06, frame.bottom + 0.04), (hl, frame.bottom + 0.1)]
    stations.sort()
    merged = []
    for z, y in stations:
        if merged and abs(merged[-1][0] - z) < 0.02:
            continue
        merged.append((z, y))
    return merged


def shell(frame, paint):
    """The painted lower body."""
    p = frame.paint
    stations = side_stations(frame)
    for side in (-1, 1):
        for (za, ya), (zb, yb) in zip(stations, stations[1:]):
            wa, wb = frame.half_width(za) * side, frame.half_width(zb) * side
            ta, tb = frame.deck(za) - SHOULDER, frame.deck(zb) - SHOULDER
            quad = [(wa, ya, za), (wb, yb, zb), (wb, tb, zb), (wa, ta, za)]
            paint.polygon(quad, [p.side(q) for q in quad], outward=(side, 0, 0))
            # The shoulder rounds over into the deck.
            sa, sb = frame.half_width(za) - SHOULDER * 0.8, frame.half_width(zb) - SHOULDER * 0.8
            da, db = frame.deck(za), frame.deck(zb)
            quad = [(wa, ta, za), (wb, tb, zb), (sb * side, db, zb), (sa * side, da, za)]
            paint.polygon(quad, [p.side(quad[0]), p.side(quad[1]), p.top(quad[2]), p.top(quad[3])],
                          outward=(side, 1, 0))
            # The underside; under the wheels it is the arch, seen through the cut.
            quad = [(wa, ya, za), (wb, yb, zb), (-wb, yb, zb), (-wa, ya, za)]
            if side == 1:
                inside = ya > frame.bottom + 0.01 or yb > frame.bottom + 0.01
                uv = [p.dark] * 4 if inside else [p.top(q) for q in quad]
                paint.polygon(quad, uv, outward=(0, -1, 0))
    for (za, _), (zb, _) in zip(stations, stations[1:]):
        sa, sb = frame.half_width(za) - SHOULDER * 0.8, frame.half_width(zb) - SHOULDER * 0.8
        da, db = frame.deck(za), frame.deck(zb)
        quad = [(-sa, da, za), (sa, da, za), (sb, db, zb), (-sb, db, zb)]
        paint.polygon(quad, [p.top(q) for q in quad], outward=(0, 1, 0))
    for end in (0, -1):
        z, y = stations[end]
        w = frame.half_width(z)
        s = w - SHOULDER * 0.8
        d = frame.deck(z)
        outline = [(-w, y, z), (w, y, z), (w, d - SHOULDER, z), (s, d, z), (-s, d, z), (-w, d - SHOULDER, z)]
        paint.polygon(outline, [p.end(q) for q in outline], outward=(0, 0, 1 if end else -1))


def cabin_rings(frame):
    """The cabin's four corner rings (rear base, rear roof, front roof, front base)."""
    s = frame.style
    c0, c1 = frame.c0, frame.c1
    rear_rake = s.get("rearRake", 0.4)
    front_rake = s.get("frontRake", 0.55)
    base_w = frame.half_w - 0.1
    roof_w = frame.half_w - s.get("tumblehome", 0.24)
    r0, r1 = c0 + rear_rake, c1 - front_rake
    return [
        [(-base_w, frame.deck(c0), c0), (base_w, frame.deck(c0), c0)],
        [(-roof_w, frame.roof, r0), (roof_w, frame.roof, r0)],
        [(-roof_w, frame.roof, r1), (roof_w, frame.roof, r1)],
        [(-base_w, frame.deck(c1), c1), (base_w, frame.deck(c1), c1)],
    ]


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def offset(points, normal, by):
    return [tuple(p[i] + normal[i] * by for i in range(3)) for p in points]


def cabin(frame, paint, glass):
    """Roof and pillars in paint; windscreen, rear and side windows as glass laid on them."""
    p = frame.paint
    rb, rr, fr, fb = cabin_rings(frame)
    faces = {
        "rear": ([rb[1], rb[0], rr[0], rr[1]], (0, 0.6, -1)),
        "front": ([fb[0], fb[1], fr[1], fr[0]], (0, 0.6, 1)),
        "left": ([rb[0], fb[0], fr[0], rr[0]], (-1, 0.3, 0)),
        "right": ([fb[1], rb[1], rr[1], fr[1]], (1, 0.3, 0)),
        "roof": ([rr[0], fr[0], fr[1], rr[1]], (0, 1, 0)),
    }
    for name, (quad, outward) in faces.items():
        uv = [p.top(q) for q in quad] if name == "roof" else (
            [p.end(q) for q in quad] if name in ("rear", "front") else [p.side(q) for q in quad])
        paint.polygon(quad, uv, outward=outward)
    # Windows: each face shrunk toward its middle, lifted off it.
    pillar = frame.style.get("pillar", 0.09)
    for name in ("rear", "front"):
        quad, outward = faces[name]
        inset = window(quad, pillar * 0.8, pillar * 0.5)
        glass.polygon(offset(inset, unit(outward), LIFT), glass_uv(4), outward=outward)
    for name in ("left", "right"):
        quad, outward = faces[name]
        inset = window(quad, pillar * 0.9, pillar * 0.45)
        split = frame.style.get("doors", 2) == 4
        lifted = offset(inset, unit(outward), LIFT)
        if split:
            # Four doors: the middle pillar parts the side window.
            gap = 0.04 / max(0.1, dist(lifted[0], lifted[1]))
            m0a, m1a = lerp(lifted[0], lifted[1], 0.5 - gap), lerp(lifted[3], lifted[2], 0.5 - gap)
            m0b, m1b = lerp(lifted[0], lifted[1], 0.5 + gap), lerp(lifted[3], lifted[2], 0.5 + gap)
            glass.polygon([lifted[0], m0a, m1a, lifted[3]], glass_uv(4), outward=outward)
            glass.polygon([m0b, lifted[1], lifted[2], m1b], glass_uv(4), outward=outward)
        else:
            glass.polygon(lifted, glass_uv(4), outward=outward)


def unit(v):
    length = math.sqrt(sum(x * x for x in v)) or 1.0
    return tuple(x / length for x in v)


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


def window(quad, side_margin, edge_margin):
    """A quad (base a, base b, top c, top d) shrunk by margins in metres along and across it."""
    a, b, c, d = quad
    ta, tb = edge_margin / max(dist(a, d), 0.01), edge_margin / max(dist(b, c), 0.01)
    a1, d1 = lerp(a, d, ta), lerp(d, a, ta * 0.6)
    b1, c1 = lerp(b, c, tb), lerp(c, b, tb * 0.6)
    sa, sd = side_margin / max(dist(a1, b1), 0.01), side_margin / max(dist(d1, c1), 0.01)
    return [lerp(a1, b1, sa), lerp(b1, a1, sa), lerp(c1, d1, sd), lerp(d1, c1, sd)]


def glass_uv(count):
    u0, v0, u1, v1 = tex.GLASS["window"]
    return [(u0, v0), (u1, v0), (u1, v1), (u0, v1)][:count]


def spoiler(frame, paint, trim):
    kind = frame.style.get("spoiler", "none")
    p = frame.paint
    hl, hw = frame.half_l, frame.half_w
    if kind == "lip":
        z0, z1 = -hl + 0.02, -hl + 0.14
        y = frame.deck(-hl + 0.08)
        box_uv(trim, -hw + 0.16, hw - 0.16, y, y + 0.05, z0, z1, tex.TRIM["carbon"],
               faces=("top", "rear", "left", "right"))
    elif kind in ("wing", "tall"):
        height = 0.2 if kind == "wing" else 0.34
        z0, z1 = -hl + 0.02, -hl + 0.36
        y0 = frame.deck(-hl + 0.2)
        wing_w = hw - (0.06 if kind == "tall" else 0.12)
        quad_top = [(-wing_w, y0 + height + 0.04, z0), (wing_w, y0 + height + 0.04, z0),
                    (wing_w, y0 + height - 0.01, z1), (-wing_w, y0 + height - 0.01, z1)]
        quad_bottom = [(x, y - 0.05, z) for x, y, z in quad_top]
        paint.polygon(quad_top, [p.top(q) for q in quad_top], outward=(0, 1, 0))
        paint.polygon(quad_bottom, [p.top(q) for q in quad_bottom], outward=(0, -1, 0))
        rear = [quad_bottom[1], quad_bottom[0], quad_top[0], quad_top[1]]
        paint.polygon(rear, [p.end(q) for q in rear], outward=(0, 0, -1))
        front = [quad_bottom[3], quad_bottom[2], quad_top[2], quad_top[3]]
        paint.polygon(front, [p.end(q) for q in front], outward=(0, 0.5, 1))
        for side in (-1, 1):
            x = side * wing_w
            plate = [(x, y0 + height - 0.12, z0 - 0.02), (x, y0 + height - 0.12, z1 + 0.02),
                     (x, y0 + height + 0.08, z1 + 0.02), (x, y0 + height + 0.08, z0 - 0.02)]
            u0, v0, u1, v1 = tex.TRIM["carbon"]
            for s in (-1, 1):
                trim.polygon(offset(plate, (s, 0, 0), 0.012), [(u0, v0), (u1, v0), (u1, v1), (u0, v1)],
                             outward=(s, 0, 0))
            post = side * (hw - 0.42)
            box_uv(trim, post - 0.03, post + 0.03, y0 - 0.02, y0 + height - 0.03, z0 + 0.12, z0 + 0.22,
                   tex.TRIM["plastic"], faces=("rear", "front", "left", "right"))


def mirrors(frame, paint):
    p = frame.paint
    fb = cabin_rings(frame)[3]
    z = frame.c1 - 0.22
    y = frame.deck(z) + 0.02
    for side in (-1, 1):
        x0 = side * (fb[1][0] + 0.02)
        x1 = side * (fb[1][0] + 0.17)
        lo, hi = min(x0, x1), max(x0, x1)
        box_uv(paint, lo, hi, y, y + 0.1, z - 0.04, z + 0.06, p.rect_top(z, lo, hi),
               faces=("top", "front", "left", "right", "bottom"))
        box_uv(paint, lo, hi, y, y + 0.1, z - 0.04, z + 0.06, p.dark_rect, faces=("rear",))


def lamp(mesh, shape, frame, z, rect, outward, facing, lift=0.0):
    """One lamp shape on an end face: ["rect", x0, y0, x1, y1] or ["round", x, y, r]; x in fractions
    of the half width, y in metres from the deck's edge; mirrored to both sides."""
    u0, v0, u1, v1 = rect
    edge = frame.deck(z) - SHOULDER
    hw = frame.half_width(z)
    for side in (-1, 1):
        if shape[0] == "rect":
            _, x0, y0, x1, y1 = shape
            pts = [(side * x0 * hw, edge + y0), (side * x1 * hw, edge + y0), (side * x1 * hw, edge + y1),
                   (side * x0 * hw, edge + y1)]
            uv = [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]
        else:
            _, cx, cy, radius = shape
            pts, uv = [], []
            for i in range(12):
                a = 2 * math.pi * i / 12
                pts.append((side * cx * hw + radius * math.cos(a), edge + cy + radius * math.sin(a)))
                uv.append((u0 + (u1 - u0) * (0.5 + 0.5 * math.cos(a)), v0 + (v1 - v0) * (0.5 + 0.5 * math.sin(a))))
        points = [(x, y, z + facing * lift) for x, y in pts]
        mesh.polygon(points, uv, outward=outward)


def lamps(frame, lenses, glow):
    s = frame.style
    rear = -frame.half_l - 0.004
    front = frame.half_l + 0.004
    for shape in s["tailLights"]:
        lamp(lenses, shape, frame, rear, tex.GLASS["tail"], (0, 0, -1), -1)
        lamp(glow, shape, frame, rear, (0.0, 0.0, 1.0, 1.0), (0, 0, -1), -1, lift=0.006)
    for shape in s.get("headLights", [["rect", 0.52, -0.13, 0.92, -0.03]]):
        lamp(lenses, shape, frame, front, tex.GLASS["head"], (0, 0, 1), 1)


def trim_parts(frame, trim):
    """Bumpers, sills, grille, number plate, exhausts, diffuser and the wheel wells' liners."""
    s = frame.style
    hl = frame.half_l
    bottom = frame.bottom
    hw_r, hw_f = frame.half_width(-hl), frame.half_width(hl)
    # Rear bumper's lower band and the diffuser.
    box_uv(trim, -hw_r + 0.04, hw_r - 0.04, bottom + 0.02, bottom + 0.13, -hl - 0.03, -hl + 0.12,
           tex.TRIM["plastic"], faces=("rear", "top", "left", "right"))
    if s.get("diffuser"):
        for i in range(5):
            x = (i - 2) * 0.16
            box_uv(trim, x - 0.012, x + 0.012, bottom - 0.04, bottom + 0.1, -hl - 0.02, -hl + 0.2,
                   tex.TRIM["plastic"], faces=("left", "right", "rear"))
    # Front bumper's lip and grille.
    box_uv(trim, -hw_f + 0.06, hw_f - 0.06, bottom + 0.01, bottom + 0.09, hl - 0.1, hl + 0.03,
           tex.TRIM["plastic"], faces=("front", "top", "left", "right"))
    edge_f = frame.deck(hl) - SHOULDER
    gw, gy0, gy1 = s.get("grille", [0.42, -0.24, -0.06])
    z = hl + 0.005
    quad = [(gw * hw_f, edge_f + gy0, z), (-gw * hw_f, edge_f + gy0, z), (-gw * hw_f, edge_f + gy1, z),
            (gw * hw_f, edge_f + gy1, z)]
    u0, v0, u1, v1 = tex.TRIM["grille"]
    trim.polygon(quad, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)], outward=(0, 0, 1))
    # Number plate, centred under the boot lid.
    edge_r = frame.deck(-hl) - SHOULDER
    z = -hl - 0.006
    py = s.get("plateY", -0.2)
    quad = [(0.26, edge_r + py - 0.1, z), (-0.26, edge_r + py - 0.1, z), (-0.26, edge_r + py, z),
            (0.26, edge_r + py, z)]
    u0, v0, u1, v1 = tex.TRIM["plate"]
    trim.polygon(quad, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)], outward=(0, 0, -1))
    # Exhaust tips: a chrome ring round a dark hole.
    for x, radius in exhausts(frame):
        ring(trim, x, frame.exhaust_y, -hl - 0.05, radius)
    # Sills between the arches, in dark plastic.
    z0, z1 = frame.axle_r + frame.arch + 0.02, frame.axle_f - frame.arch - 0.02
    for side in (-1, 1):
        x = side * frame.half_w
        lo, hi = min(x, x + side * 0.02), max(x, x + side * 0.02)
        box_uv(trim, lo, hi, bottom - 0.01, bottom + 0.07, z0, z1, tex.TRIM["plastic"],
               faces=("left", "right", "top"))
    # Liners close the wheel wells, so that the arches do not show through the car.
    for axle in (frame.axle_r, frame.axle_f):
        for side in (-1, 1):
            x = side * (frame.car["track"] / 2 - WHEEL_WIDTH / 2 - 0.03)
            arch = arch_curve(frame, axle)
            pts = [(x, y, z) for z, y in arch]
            uv = [tex.TRIM_POINT["hole"]] * len(pts)
            trim.polygon(pts, uv, outward=(side, 0, 0))


def exhausts(frame):
    xs = frame.style.get("exhausts", [[0.35, 0.045]])
    result = []
    for x, radius in xs:
        result += [(x, radius), (-x, radius)]
    return result


def ring(trim, x, y, z, radius, segments=10):
    u0, v0, u1, v1 = tex.TRIM["chrome"]
    hole = tex.TRIM_POINT["hole"]
    outer, inner = [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        outer.append((x + radius * math.cos(a), y + radius * math.sin(a), z))
        inner.append((x + radius * 0.7 * math.cos(a), y + radius * 0.7 * math.sin(a), z - 0.002))
    for i in range(segments):
        j = (i + 1) % segments
        quad = [outer[i], outer[j], inner[j], inner[i]]
        trim.polygon(quad, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)], outward=(0, 0, -1))
        # The pipe itself, back into the bumper.
        side = [outer[i], outer[j], (outer[j][0], outer[j][1], z + 0.09), (outer[i][0], outer[i][1], z + 0.09)]
        a = 2 * math.pi * (i + 0.5) / segments
        trim.polygon(side, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)], outward=(math.cos(a), math.sin(a), 0))
    trim.polygon(inner, [hole] * segments, outward=(0, 0, -1))


def build(car):
    """The body's meshes: paint, glass, trim, lamps, glow; and its frame."""
    frame = Frame(car)
    name = car["name"]
    paint = Mesh(name + " body", lean=1.4)
    glass = Mesh(name + " glass")
    trim = Mesh(name + " trim", lean=1.0)
    glow = Mesh(name + " tail lights")
    shell(frame, paint)
    cabin(frame, paint, glass)
    spoiler(frame, paint, trim)
    mirrors(frame, paint)
    trim_parts(frame, trim)
    # The lamps' lenses are glass too, drawn with the windows.
    lamps(frame, glass, glow)
    return frame, {"Body": paint, "Glass": glass, "Trim": trim, "TailLights": glow}
