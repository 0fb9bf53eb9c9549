#!/usr/bin/env python3
"""The track tool refuses sources that would make an unsound track: each case breaks one thing
in a copy of a committed source and must fail with its message.

    tool_refuses_bad_sources.py TOOLS_DIR
"""
import copy
import json
import os
import sys


def flatten_bridge(source):
    # The figure of eight's upper road comes down to the crossing.
    for point in source["track"]["centreLine"]:
        if len(point) == 3:
            point[2] = 0


CASES = [
    ("a variant whose pieces do not join", "city_velmo",
     lambda s: s["track"]["variants"][0].update(parts=[1, 2, 4, 5]), "ends"),
    ("a variant driving a piece the wrong way", "city_velmo",
     lambda s: s["track"]["variants"][1].update(parts=[1, 2, 3, 7, 5]), "ends"),
    ("roads crossing without room between them", "city_velmo_map2", flatten_bridge, "runs into"),
    ("a sign on a straight", "Velmo_map_3",
     lambda s: s["track"]["arrows"].append({"name": "Lost", "piece": 1, "at": 60}), "not at a corner"),
    ("cuts out of order", "city_velmo", lambda s: s["track"].update(cuts=[0, 13, 8]), "cuts"),
    ("a branch to a cut that does not exist", "Velmo_map_3",
     lambda s: s["track"]["branches"][0].update(to=9), "names a cut"),
    ("a scene without ground", "TrackTest",
     lambda s: s["objects"].remove({"generated": "ground"}), "no ground"),
    ("ground that ends near the road", "Velmo_map_3",
     lambda s: s["track"]["ground"].update(size=600), "ground ends"),
    ("a wall fence lower than the walls", "city_velmo",
     lambda s: s["track"]["wallFence"].update(height=1.0), "fence"),
]


def main():
    tools = sys.argv[1]
    sys.dont_write_bytecode = True
    sys.path.insert(0, tools)
    import make_track
    failures = []
    for name, scene, breaks, expect in CASES:
        with open(os.path.join(tools, f"{scene}.track.json")) as f:
            source = json.load(f)
        broken = copy.deepcopy(source)
        breaks(broken)
        try:
            make_track.build(broken)
            failures.append(f"{name}: the tool built it")
        except make_track.TrackError as error:
            if expect not in str(error):
                failures.append(f"{name}: expected \"{expect}\", got \"{error}\"")
            else:
                print(f"{name}: refused ({error})")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
