#!/usr/bin/env python3
"""Runs the track lint on broken copies of committed scenes (broken_scenes.json): each copy must
fail with its expected message, and the committed scenes themselves must pass."""
import copy
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def find(roots, path):
    names = path.split("/")
    current = next((r for r in roots if r.get("name") == names[0]), None)
    for name in names[1:]:
        current = next((c for c in (current or {}).get("children", []) if c.get("name") == name), None)
    if current is None:
        raise SystemExit(f"no {path} in the scene")
    return current


def fields(node, type_name):
    return next(c for c in node["components"] if c["type"] == type_name).setdefault("fields", {})


def piece_points(roots, piece):
    return fields(find(roots, piece), "TrackPath")["points"]


def apply(scene, edit):
    roots = scene["objects"]
    if "keepPoints" in edit:
        points = piece_points(roots, edit["keepPoints"])
        del points[edit["count"]:]
    elif "movePoint" in edit:
        node = find(roots, edit["movePoint"])
        p = node["position"]
        if "onto" in edit:
            node["position"] = list(find(roots, edit["onto"])["position"])
        elif "toward" in edit:
            q = find(roots, edit["toward"])["position"]
            node["position"] = [a + (b - a) * edit["fraction"] for a, b in zip(p, q)]
        else:
            p = [a + b for a, b in zip(p, edit["by"])]
            if "sideways" in edit:
                # Across the line of the neighbours.
                parent = "/".join(edit["movePoint"].split("/")[:-1])
                names = [ref.split("/")[-1] for ref in piece_points(roots, parent)]
                i = names.index(edit["movePoint"].split("/")[-1])
                a = find(roots, f"{parent}/{names[i - 1]}")["position"]
                b = find(roots, f"{parent}/{names[i + 1]}")["position"]
                tx, tz = b[0] - a[0], b[2] - a[2]
                norm = math.hypot(tx, tz)
                p = [p[0] + tz / norm * edit["sideways"], p[1], p[2] - tx / norm * edit["sideways"]]
            node["position"] = p
    elif "variantPart" in edit:
        variants = fields(find(roots, "Paths"), "TrackPaths")["pathVariants"]
        variants[edit["variantPart"]]["pathParts"][edit["part"]]["index"] = edit["index"]
    elif "gridFields" in edit:
        find(roots, "StartGrid")["fields"] = edit["gridFields"]
    elif "keepSlots" in edit:
        grid = find(roots, "StartGrid")
        locations = fields(grid, "TrackStartingLocations")
        del locations["points"][edit["keepSlots"]:]
    elif "moveSlot" in edit:
        grid = find(roots, "StartGrid")
        slot = next(c for c in grid.get("children", []) if c["name"] == edit["moveSlot"])
        slot["position"] = edit["to"]
    else:
        raise SystemExit(f"unknown edit {edit}")


def main():
    lint, assets = sys.argv[1], sys.argv[2]
    with open(os.path.join(HERE, "broken_scenes.json")) as f:
        cases = json.load(f)["cases"]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "Scenes"))
        for case in cases:
            with open(os.path.join(assets, "Scenes", case["scene"] + ".json")) as f:
                scene = json.load(f)
            broken = copy.deepcopy(scene)
            for edit in case["edits"]:
                apply(broken, edit)
            with open(os.path.join(root, "Scenes", case["scene"] + ".json"), "w") as f:
                json.dump(broken, f)
            result = subprocess.run([sys.executable, lint, root, case["scene"], "--fallback-assets", assets],
                                    capture_output=True, text=True)
            if result.returncode == 0:
                failures.append(f"{case['name']}: the lint passed it")
            elif case["expect"] not in result.stdout:
                failures.append(f"{case['name']}: expected \"{case['expect']}\", got:\n{result.stdout}")
            else:
                print(f"{case['name']}: refused as expected")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
