"""What the track tools share: number formatting of the written files, rotations and poses of
scene objects, and reading of OBJ meshes and components."""
import math

def fmt(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def rounded(values):
    return [float(fmt(v)) for v in values]


def quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def quat_axis(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (math.cos(half), axis[0] * s, axis[1] * s, axis[2] * s)


def quat_euler(euler):
    # Applied z, then x, then y.
    x, y, z = euler
    return quat_mul(quat_axis((0, 1, 0), y), quat_mul(quat_axis((1, 0, 0), x), quat_axis((0, 0, 1), z)))


def quat_rotate(q, v):
    w, x, y, z = q
    p = (0.0, v[0], v[1], v[2])
    r = quat_mul(quat_mul(q, p), (w, -x, -y, -z))
    return (r[1], r[2], r[3])


def yaw_of(tangent):
    return math.degrees(math.atan2(tangent[0], tangent[1]))


def component(node, type_name):
    for entry in node["components"] if node else []:
        if isinstance(entry, dict) and entry.get("type") == type_name:
            return entry.get("fields", {})
    return None


def read_obj(path):
    positions, triangles = [], []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "v":
                positions.append(tuple(float(x) for x in parts[1:4]))
            elif parts[0] == "f":
                corners = []
                for token in parts[1:]:
                    index = int(token.split("/")[0])
                    corners.append(index - 1 if index > 0 else len(positions) + index)
                for i in range(1, len(corners) - 1):
                    triangles.append((corners[0], corners[i], corners[i + 1]))
    return positions, triangles


class Pose:
    """A world transform: scale, then rotation, then translation."""

    def __init__(self, position=(0.0, 0.0, 0.0), rotation=(1.0, 0.0, 0.0, 0.0), scale=(1.0, 1.0, 1.0)):
        self.position, self.rotation, self.scale = tuple(position), tuple(rotation), tuple(scale)

    def apply(self, v):
        scaled = (v[0] * self.scale[0], v[1] * self.scale[1], v[2] * self.scale[2])
        r = quat_rotate(self.rotation, scaled)
        return (r[0] + self.position[0], r[1] + self.position[1], r[2] + self.position[2])

    def child(self, node):
        local_pos = node.get("position", [0, 0, 0])
        local_scale = node.get("scale", [1, 1, 1])
        rotation = node.get("rotation", [0, 0, 0])
        local_rot = (rotation[3], rotation[0], rotation[1], rotation[2]) if len(rotation) == 4 else quat_euler(rotation)
        return Pose(self.apply(local_pos), quat_mul(self.rotation, local_rot),
                    tuple(self.scale[i] * local_scale[i] for i in range(3)))
