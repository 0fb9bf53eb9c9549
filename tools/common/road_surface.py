"""Heights of the road under a point: vertical rays against a set of world triangles.

`RoadSurface()` collects triangles ((x, y, z) * 3) with `add`; `height(x, z, below)` gives the
highest surface under (x, z) at or below `below`, or None.
"""
import math


class RoadSurface:
    CELL = 8.0

    def __init__(self):
        self.cells = {}
        self.count = 0

    def add(self, tri):
        xs, zs = [p[0] for p in tri], [p[2] for p in tri]
        for cx in range(int(math.floor(min(xs) / self.CELL)), int(math.floor(max(xs) / self.CELL)) + 1):
            for cz in range(int(math.floor(min(zs) / self.CELL)), int(math.floor(max(zs) / self.CELL)) + 1):
                self.cells.setdefault((cx, cz), []).append(tri)
        self.count += 1

    def height(self, x, z, below):
        best = None
        for tri in self.cells.get((int(math.floor(x / self.CELL)), int(math.floor(z / self.CELL))), []):
            (ax, ay, az), (bx, by, bz), (cx, cy, cz) = tri
            det = (bz - cz) * (ax - cx) + (cx - bx) * (az - cz)
            if abs(det) < 1e-12:
                continue
            l1 = ((bz - cz) * (x - cx) + (cx - bx) * (z - cz)) / det
            l2 = ((cz - az) * (x - cx) + (ax - cx) * (z - cz)) / det
            l3 = 1 - l1 - l2
            if min(l1, l2, l3) < -1e-9:
                continue
            y = l1 * ay + l2 * by + l3 * cy
            if y <= below + 1e-6 and (best is None or y > best):
                best = y
        return best
