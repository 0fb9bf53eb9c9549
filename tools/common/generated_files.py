"""Writes or checks the files an asset tool makes.

`sync(files, root, owned_folders, check, tool)` takes {path: bytes or text}. In the folders the
tool owns, a file it no longer makes is removed (or, with check, reported); a file whose content
differs is written (or reported). Returns the exit code: 1 when a check found stale files.
Mesh caches beside OBJ files belong to tools/meshes/make_mesh_caches.py, whichever tool owns
the folder.
"""
import os

FOREIGN_SUFFIXES = (".obj.mesh",)


def sync(files, root, owned_folders, check, tool):
    stale = []
    for folder in owned_folders:
        for dirpath, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(dirpath, name)
                if path in files or name.endswith(FOREIGN_SUFFIXES):
                    continue
                if check:
                    stale.append(os.path.relpath(path, root) + " (not made any more)")
                else:
                    os.remove(path)
    for path, content in sorted(files.items()):
        data = content if isinstance(content, bytes) else content.encode()
        current = open(path, "rb").read() if os.path.exists(path) else None
        if current == data:
            continue
        if check:
            stale.append(os.path.relpath(path, root))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        print(f"Out of date (run {tool}):\n  " + "\n  ".join(stale))
        return 1
    return 0
