"""A wheel of radius 1 and width 1 about the x axis, which each car scales: the tyre (tread and
sidewalls) with the rim set into it in one of the designs of car_textures, one mesh a design."""
import math

from car_mesh import Mesh
import car_textures as tex

SEGMENTS = 16
RIM_RADIUS = 0.74
RIM_INSET = 0.42


def ring(radius, x, segments=SEGMENTS):
    return [(x, radius * math.sin(2 * math.pi * i / segments), radius * math.cos(2 * math.pi * i / segments))
            for i in range(segments)]


def wheel(style):
    mesh = Mesh("wheel %d" % style)
    tyre(mesh)
    rim(mesh, style)
    return mesh


def tyre(mesh):
    left, right = ring(1.0, -0.5), ring(1.0, 0.5)
    t0, s0, t1, s1 = tex.TREAD
    for i in range(SEGMENTS):
        j = (i + 1) % SEGMENTS
        a = 2 * math.pi * (i + 0.5) / SEGMENTS
        mesh.polygon([left[i], right[i], right[j], left[j]], [(t0, s0), (t1, s0), (t1, s1), (t0, s1)],
                     outward=(0, math.sin(a), math.cos(a)))
    u0, v0, u1, v1 = tex.SIDEWALL
    for x in (-0.5, 0.5):
        outer, inner = ring(1.0, x), ring(RIM_RADIUS, x)
        for i in range(SEGMENTS):
            j = (i + 1) % SEGMENTS
            mesh.polygon([outer[i], outer[j], inner[j], inner[i]], [(u0, v0), (u1, v0), (u1, v1), (u0, v1)],
                         outward=(x, 0, 0))


def rim(mesh, style):
    """The rim's face on both sides, sunk into the tyre, and the lip round it."""
    u0, v0, u1, v1 = tex.rim_rect(style)
    cu, cv = (u0 + u1) / 2, (v0 + v1) / 2
    half_u, half_v = (u1 - u0) / 2 * 62 / 64, (v1 - v0) / 2 * 62 / 64
    lip_uv = (cu + half_u * 0.93, cv)
    for side in (-1, 1):
        face = ring(RIM_RADIUS, side * RIM_INSET)
        uv = [(cu + side * p[2] / RIM_RADIUS * half_u, cv + p[1] / RIM_RADIUS * half_v) for p in face]
        mesh.polygon(face, uv, outward=(side, 0, 0))
        outer = ring(RIM_RADIUS, side * 0.5)
        for i in range(SEGMENTS):
            j = (i + 1) % SEGMENTS
            a = 2 * math.pi * (i + 0.5) / SEGMENTS
            # The lip faces the hub, seen from the side it is set into.
            mesh.polygon([outer[i], outer[j], face[j], face[i]], [lip_uv] * 4,
                         outward=(0, -math.sin(a), -math.cos(a)))
