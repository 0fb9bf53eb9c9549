"""Writes or checks the files an asset tool makes.

`sync(files, root, owned_folders, check, tool)` takes {path: bytes or text}. In the folders the
tool owns, a file it no longer makes is removed (or, with check, reported); a file whose content
differs is written (or reported). Returns the exit code: 1 when a check found stale files.
Every OBJ file a tool makes gets its binary mesh cache beside it, made and checked with it.
"""
import os

import mesh_cache


def sync(files, root, owned_folders, check, tool):
    files = dict(files)
    for path, content in list(files.items()):
        if path.endswith(".obj"):
            data = content if isinstance(content, bytes) else content.encode()
            try:
                files[path + ".mesh"] = mesh_cache.cache_bytes(data)
            except mesh_cache.MeshError as error:
                raise ValueError(f"{path}: {error}") from None
    stale = []
    for folder in owned_folders:
        for dirpath, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(dirpath, name)
                if path in files:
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
