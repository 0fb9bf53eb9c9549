#!/usr/bin/env python3
"""Checks that every #include between folders of src/ follows the library dependencies that
the folders' CMakeLists.txt declare, so that no folder reaches upward or sideways."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")

library_re = re.compile(r"velmo_library\(\s*(\S+)(.*?)\)", re.S)
include_re = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

folder_of_target = {}
deps_of_target = {}
for dirpath, _, files in os.walk(src):
    if "CMakeLists.txt" not in files:
        continue
    text = open(os.path.join(dirpath, "CMakeLists.txt")).read()
    match = library_re.search(text)
    if not match:
        continue
    target, rest = match.group(1), match.group(2)
    deps = rest.split("DEPS", 1)[1].split() if "DEPS" in rest else []
    folder = os.path.relpath(dirpath, src)
    folder_of_target[target] = folder
    deps_of_target[target] = [d for d in deps if "::" not in d]

target_of_folder = {folder: target for target, folder in folder_of_target.items()}


def closure(target, seen=None):
    seen = set() if seen is None else seen
    for dep in deps_of_target.get(target, []):
        if dep not in seen:
            seen.add(dep)
            closure(dep, seen)
    return seen


def owning_folder(path):
    """The deepest library folder that holds the included file."""
    parts = os.path.dirname(path).split("/")
    while parts:
        candidate = "/".join(parts)
        if candidate in target_of_folder:
            return candidate
        parts.pop()
    return None


problems = []
for folder, target in sorted(target_of_folder.items()):
    allowed = {folder_of_target[t] for t in closure(target) if t in folder_of_target} | {folder}
    directory = os.path.join(src, folder)
    for dirpath, _, files in os.walk(directory):
        rel = os.path.relpath(dirpath, src)
        if owning_folder(rel + "/x") != folder:
            continue  # a library of its own below this one
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            text = open(os.path.join(dirpath, name)).read()
            for include in include_re.findall(text):
                other = owning_folder(include)
                if other is None or other in allowed:
                    continue
                problems.append(f"src/{rel}/{name} includes \"{include}\", but {target} does not "
                                f"depend on {target_of_folder[other]}")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"layers: {len(target_of_folder)} libraries, every include follows the dependencies")
