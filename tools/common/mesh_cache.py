"""The binary mesh cache of an OBJ file, as the game's mesh cache reader reads it.

`cache_bytes(obj_bytes)` gives the cache: the mesh the game's OBJ reader makes of the file (each
distinct corner once, polygons fanned into triangles) after a header naming the OBJ's size and
CRC-32. It raises MeshError for anything the game's reader would read another way.
"""
import re
import struct
import zlib

SUFFIX = ".obj.mesh"
MAGIC = b"VMSH"
VERSION = 1
NORMALS, UVS, COLORS = 1, 2, 4

# What the game's reader accepts as a number and a face corner; anything else stops the tool,
# so that a cache never holds a mesh the reader would have read another way.
NUMBER = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")
CORNER = re.compile(r"(-?\d+)(?:/(-?\d*)(?:/(-?\d*))?)?")
SPACE = re.compile(r"[ \t\r\v\f]+")


class MeshError(Exception):
    pass


def number(token):
    if not NUMBER.fullmatch(token):
        raise MeshError(f"unsupported number {token!r}")
    return float(token)


def numbers(tokens, count):
    if len(tokens) < count:
        raise MeshError("too few numbers")
    return [number(t) for t in tokens[:count]]


def resolve(text, count):
    value = int(text)
    if value == 0:
        raise MeshError("index 0")
    resolved = value - 1 if value > 0 else count + value
    if not 0 <= resolved < count:
        raise MeshError(f"index {value} out of range")
    return resolved


def parse_obj(text):
    """The mesh as the game reads it: per-corner arrays, triangle indices and which arrays exist."""
    positions, colors, uvs, normals = [], [], [], []
    any_color = False
    corners = {}
    out = {"positions": [], "colors": [], "uvs": [], "normals": [], "indices": []}
    for number_of_line, line in enumerate(text.split("\n"), 1):
        tokens = [t for t in SPACE.split(line) if t]
        if not tokens or tokens[0].startswith("#"):
            continue
        kind, rest = tokens[0], tokens[1:]
        try:
            if kind == "v":
                positions.append(numbers(rest, 3))
                color = None
                if len(rest) >= 6 and all(NUMBER.fullmatch(t) for t in rest[3:6]):
                    color = [float(t) for t in rest[3:6]]
                elif len(rest) > 3:
                    raise MeshError("a vertex colour the tool does not read")
                any_color |= color is not None
                colors.append(color or [1.0, 1.0, 1.0])
            elif kind == "vt":
                uvs.append(numbers(rest, 2))
            elif kind == "vn":
                normals.append(numbers(rest, 3))
            elif kind == "f":
                face = []
                for token in rest:
                    match = CORNER.fullmatch(token)
                    if not match:
                        raise MeshError(f"bad face corner {token!r}")
                    p = resolve(match.group(1), len(positions))
                    t = resolve(match.group(2), len(uvs)) if match.group(2) else -1
                    n = resolve(match.group(3), len(normals)) if match.group(3) else -1
                    key = (p, t, n)
                    if key not in corners:
                        corners[key] = len(out["positions"])
                        out["positions"].append(positions[p])
                        out["colors"].append(colors[p])
                        out["uvs"].append(uvs[t] if t >= 0 else [0.0, 0.0])
                        out["normals"].append(normals[n] if n >= 0 else [0.0, 0.0, 0.0])
                    face.append(corners[key])
                if len(face) < 3:
                    raise MeshError("face with fewer than 3 corners")
                for i in range(1, len(face) - 1):
                    out["indices"] += [face[0], face[i], face[i + 1]]
        except MeshError as error:
            raise MeshError(f"line {number_of_line}: {error}") from None
    flags = (NORMALS if normals else 0) | (UVS if uvs else 0) | (COLORS if any_color else 0)
    return out, flags


def cache_bytes(obj_bytes):
    mesh, flags = parse_obj(obj_bytes.decode("latin-1"))
    count = len(mesh["positions"])
    parts = [MAGIC, struct.pack("<6I", VERSION, len(obj_bytes), zlib.crc32(obj_bytes), flags, count,
                                len(mesh["indices"]))]

    def floats(rows):
        flat = [x for row in rows for x in row]
        try:
            return struct.pack(f"<{len(flat)}f", *flat)
        except OverflowError:
            raise MeshError("a number too large for a float") from None

    parts.append(floats(mesh["positions"]))
    if flags & NORMALS:
        parts.append(floats(mesh["normals"]))
    if flags & UVS:
        parts.append(floats(mesh["uvs"]))
    if flags & COLORS:
        parts.append(floats(mesh["colors"]))
    parts.append(struct.pack(f"<{len(mesh['indices'])}I", *mesh["indices"]))
    return b"".join(parts)
