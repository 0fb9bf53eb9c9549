"""The drawn city: buildings faced from the facade atlas and the start gantry, added to one mesh
so the whole city is one draw. Nothing here collides; the buildings' collision boxes stay the
plain boxes the track tool places.

A quad's uv says which atlas tile it shows and how often it repeats: u = column * 256 + repeats
across, v = row * 256 + repeats up (the Facade shader's encoding).
"""
import track_art

GROUND_FLOOR = 4.5


def tile_uv(column, row, u0, u1, v0, v1):
    bu, bv = column * 256, row * 256
    return ((bu + u0, bv + v0), (bu + u1, bv + v0), (bu + u1, bv + v1), (bu + u0, bv + v1))


def upright_quad(mesh, left, right, y0, y1, outward, uv):
    """A wall from `left` to `right` (x, z as seen from outside) between heights y0 and y1."""
    a, b = (left[0], y0, left[1]), (right[0], y0, right[1])
    c, d = (right[0], y1, right[1]), (left[0], y1, left[1])
    mesh.quad(a, b, c, d, outward, uv)


def building(mesh, centre, right, forward, size, bottom, column, sign):
    """A box building (size: across, up, along) faced with one style; `sign`: a shop sign's
    column over the ground floor of its front, or None."""
    across, height, along = size
    top = bottom + height
    hx, hz = across / 2, along / 2
    cx, cz = centre[0], centre[2]

    def at(sx, sz):
        return (cx + right[0] * sx + forward[0] * sz, cz + right[1] * sx + forward[1] * sz)

    faces = [
        (at(hx, -hz), at(hx, hz), (right[0], 0, right[1]), along),
        (at(-hx, hz), at(-hx, -hz), (-right[0], 0, -right[1]), along),
        (at(hx, hz), at(-hx, hz), (forward[0], 0, forward[1]), across),
        (at(-hx, -hz), at(hx, -hz), (-forward[0], 0, -forward[1]), across),
    ]
    upper_w, upper_h = track_art.UPPER_SPAN
    ground_w = track_art.GROUND_SPAN[0]
    for k, (left, right_end, outward, width) in enumerate(faces):
        # Whole bays across, so the corners meet at a pier.
        repeats = max(1, round(width / upper_w * 3)) / 3
        ground_top = min(top, bottom + GROUND_FLOOR)
        ground_repeats = max(1, round(width / ground_w * 3)) / 3
        upright_quad(mesh, left, right_end, bottom, ground_top, outward,
                     tile_uv(column, track_art.GROUND, 0, ground_repeats, 0, (ground_top - bottom) / GROUND_FLOOR))
        if top > ground_top:
            upright_quad(mesh, left, right_end, ground_top, top, outward,
                         tile_uv(column, track_art.UPPER, 0, repeats, 0, (top - ground_top) / upper_h))
        if sign is not None and k == 0 and width > 8:
            # The sign stands 0.3 m out from the front, above the awnings.
            mid = ((left[0] + right_end[0]) / 2 + outward[0] * 0.3, (left[1] + right_end[1]) / 2 + outward[2] * 0.3)
            dx, dz = (right_end[0] - left[0]) / width, (right_end[1] - left[1]) / width
            half = 3.0
            sign_l = (mid[0] - dx * half, mid[1] - dz * half)
            sign_r = (mid[0] + dx * half, mid[1] + dz * half)
            upright_quad(mesh, sign_l, sign_r, bottom + GROUND_FLOOR + 0.4, bottom + GROUND_FLOOR + 2.4, outward,
                         tile_uv(sign, track_art.SIGN, 0.02, 0.98, 0.2, 0.8))
    roof_w, roof_h = track_art.ROOF_SPAN
    corners = [at(-hx, -hz), at(hx, -hz), at(hx, hz), at(-hx, hz)]
    a, b, c, d = [(p[0], top, p[1]) for p in corners]
    mesh.quad(a, b, c, d, (0, 1, 0), tile_uv(column, track_art.ROOF, 0, across / roof_w, 0, along / roof_h))


def gantry(mesh, piece, d, half_width, column):
    """The start gantry: two pillars outside the walls and a chequered banner over the road."""
    (x, y, z), (tx, tz) = piece.at(d)
    right = (tz, -tx)
    reach = half_width + 2.2
    pillar, height, banner = 0.8, 6.0, 1.4
    for side in (-1, 1):
        px, pz = x + right[0] * side * reach, z + right[1] * side * reach
        box_sides(mesh, (px, pz), right, (tx, tz), pillar, y, y + height, column)
    # The banner faces both ways, so the grid sees it and so does a car coming round the lap.
    left = (x - right[0] * reach, z - right[1] * reach)
    right_end = (x + right[0] * reach, z + right[1] * reach)
    back = (-tx, 0, -tz)
    span = 2 * reach / 4
    uv = tile_uv(track_art.COLUMNS - 1, track_art.SIGN, 0, span, 0, 1)
    upright_quad(mesh, left, right_end, y + height - banner, y + height, back, uv)
    upright_quad(mesh, right_end, left, y + height - banner, y + height, (tx, 0, tz), uv)


def box_sides(mesh, centre, right, forward, size, y0, y1, column):
    h = size / 2

    def at(sx, sz):
        return (centre[0] + right[0] * sx + forward[0] * sz, centre[1] + right[1] * sx + forward[1] * sz)

    repeats = (y1 - y0) / track_art.UPPER_SPAN[1]
    for left, right_end, outward in (
            (at(h, -h), at(h, h), (right[0], 0, right[1])),
            (at(-h, h), at(-h, -h), (-right[0], 0, -right[1])),
            (at(h, h), at(-h, h), (forward[0], 0, forward[1])),
            (at(-h, -h), at(h, -h), (-forward[0], 0, -forward[1]))):
        upright_quad(mesh, left, right_end, y0, y1, outward,
                     tile_uv(column, track_art.ROOF, 0, size / track_art.ROOF_SPAN[0], 0, repeats))


def sign_column(rng, share):
    """A sign's atlas column for one building in `share` of them; the last column is the
    start banner."""
    if rng.random() >= share:
        return None
    return rng.randrange(track_art.COLUMNS - 1)
