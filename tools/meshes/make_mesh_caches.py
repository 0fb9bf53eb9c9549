#!/usr/bin/env python3
"""Writes the binary mesh cache beside every OBJ file below the asset root.

    make_mesh_caches.py ASSETS_DIR [--check]

"Foo.obj" gets "Foo.obj.mesh": the mesh the game's OBJ reader makes of the file (each distinct
corner once, polygons fanned into triangles), stored so that it loads by copying. The cache
names the size and CRC-32 of its OBJ; the game reads the OBJ instead when they differ. The
asset tools write the caches of the OBJ files they make themselves (tools/common/
generated_files.py); this covers every OBJ, however it was made, and removes caches whose OBJ is
gone. With --check nothing is written; stale, missing or orphaned caches are listed and the
exit code is 1.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import generated_files  # noqa: E402
from mesh_cache import SUFFIX, MeshError, cache_bytes  # noqa: E402


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 1:
        print(__doc__)
        return 2
    root = os.path.abspath(args[0])
    files, orphans = {}, []
    for dirpath, _, names in os.walk(root):
        for name in sorted(names):
            path = os.path.join(dirpath, name)
            if name.endswith(".obj"):
                with open(path, "rb") as f:
                    try:
                        files[path + ".mesh"] = cache_bytes(f.read())
                    except MeshError as error:
                        print(f"{os.path.relpath(path, root)}: {error}")
                        return 1
            elif name.endswith(SUFFIX) and not os.path.exists(path[: -len(".mesh")]):
                orphans.append(path)
    if orphans and check:
        print("Caches without an OBJ (run tools/meshes/make_mesh_caches.py ASSETS_DIR):\n  "
              + "\n  ".join(os.path.relpath(p, root) for p in orphans))
        return 1
    for path in orphans:
        os.remove(path)
    if generated_files.sync(files, root, [], check, "tools/meshes/make_mesh_caches.py ASSETS_DIR"):
        return 1
    print(f"{len(files)} mesh caches {'up to date' if check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
