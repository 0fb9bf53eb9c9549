"""A small indexed triangle mesh with texture coordinates, written as compact OBJ text.

Corners share positions, normals and texture coordinates by value, so a car's OBJ stays small;
coordinates are kept to the millimetre, which is finer than a phone screen shows.
"""
import math


def fmt(v):
    text = "%.3f" % v
    return "0.000" if text == "-0.000" else text


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def normalize(n):
    length = math.sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) or 1.0
    return (n[0] / length, n[1] / length, n[2] / length)


def face_normal(points):
    """Newell's normal of a polygon whose corners run counter-clockwise seen from outside."""
    n = [0.0, 0.0, 0.0]
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    return normalize(n)


class Mesh:
    """`lean` tips the normals of upright faces toward the sky, so that a car's tail and flanks
    catch some of a high sun, as a rounded body would."""

    def __init__(self, title, lean=0.0):
        self.title = title
        self.lean = lean
        self._keys = ({}, {}, {})
        self._lists = ([], [], [])
        self.faces = []

    def _index(self, kind, value):
        key = tuple(fmt(x) for x in value)
        table = self._keys[kind]
        if key not in table:
            table[key] = len(table) + 1
            self._lists[kind].append(key)
        return table[key]

    def polygon(self, points, uvs, normals=None, outward=None):
        """A flat or smooth polygon; `normals` per corner, else the face's own. With `outward`, the
        corners are turned round when they would face the other way."""
        if outward is not None:
            n = face_normal(points)
            if n[0] * outward[0] + n[1] * outward[1] + n[2] * outward[2] < 0:
                points, uvs = points[::-1], uvs[::-1]
                normals = normals[::-1] if normals is not None else None
        if normals is None:
            n = face_normal(points)
            if self.lean:
                n = normalize((n[0], n[1] + self.lean * (1 - abs(n[1])), n[2]))
            normals = [n] * len(points)
        corners = []
        for p, t, n in zip(points, uvs, normals):
            corners.append((self._index(0, p), self._index(1, t), self._index(2, n)))
        self.faces.append(corners)

    def triangles(self):
        return sum(len(f) - 2 for f in self.faces)

    def text(self):
        lines = ["# %s, made by tools/cars/make_cars.py" % self.title]
        lines += ["v " + " ".join(k) for k in self._lists[0]]
        lines += ["vt " + " ".join(k) for k in self._lists[1]]
        lines += ["vn " + " ".join(k) for k in self._lists[2]]
        lines += ["f " + " ".join("%d/%d/%d" % c for c in f) for f in self.faces]
        return "\n".join(lines) + "\n"


def box_uv(mesh, x0, x1, y0, y1, z0, z1, rect, faces=("top", "rear", "front", "left", "right", "bottom")):
    """A box whose every face shows the texture rectangle (u0, v0, u1, v1)."""
    u0, v0, u1, v1 = rect
    uv = [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]
    sides = {
        "bottom": ([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0)),
        "top": ([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0)),
        "rear": ([(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)], (0, 0, -1)),
        "front": ([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1)),
        "left": ([(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], (-1, 0, 0)),
        "right": ([(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)], (1, 0, 0)),
    }
    for name in faces:
        points, outward = sides[name]
        mesh.polygon(points, uv, outward=outward)
