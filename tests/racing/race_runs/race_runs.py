#!/usr/bin/env python3
"""Headless races of the game under autopilot, checked from their logs.

  race_runs.py runs VELMO WORKDIR MAP [SEEDS]
      races campaign map MAP (mode/map) once per seed: each race must end by its race type's
      rule and land in the menu (a destruction race, with the player's car steering at the
      nearest opponent, by wrecks: the player's or every opponent's), every racer must hold a
      place, no car may be put back on the track more than a few times a lap, and no car may be
      put back from below the road (fallen off it).
  race_runs.py same-log VELMO WORKDIR SCENE SEED
      races the debug race of SCENE twice with the same seed: the race must end and ask for the
      menu, and both logs must match line for line.
"""
import collections
import json
import math
import os
import re
import shutil
import subprocess
import sys

# A car may be put back this many times per lap it drives, plus once off the start grid.
RESETS_PER_LAP = 4
RESETS_AT_START = 1
# A reset further than this below every stretch of road near it is a car that fell off the road.
BELOW_ROAD = 5.0
NEAR_ROAD = 25.0
# Path points float this high over the road.
POINT_HEIGHT = 1.0
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")


def run(velmo, workdir, args):
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    log = os.path.join(workdir, "velmo.log")
    result = subprocess.run([velmo, "--headless", "--data-dir", workdir, "--log", log] + args,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=900)
    with open(log, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    return result.returncode, result.stdout, lines


# Downloads end when the network answers, so their lines fall anywhere in the log.
DOWNLOAD_TAGS = ("[DownloadManager] ", "[AppRaterController] ")
# The ads library's lines follow downloads and the ads SDK's threads, not the seed.
ADS_LINE = re.compile(r"\[(Ad\w*|AgeTagManager|MockAd\w*|VexloAdsModuleManager|JavaClassCustom|VersionChecker)\] |Vexlo AdsLib")


def stripped(lines):
    # Timestamps, if a log line carries any, are not part of the race.
    return [re.sub(r"\d{2}:\d{2}:\d{2}(\.\d+)?", "", line) for line in lines
            if not any(tag in line for tag in DOWNLOAD_TAGS) and not ADS_LINE.search(line)]


def road_points(scene):
    """The road under the scene's path points, as (x, height, z)."""
    with open(os.path.join(ASSETS, "Scenes", f"{scene}.json"), encoding="utf-8") as f:
        nodes = json.load(f)["objects"]
    paths = [n for n in nodes if n.get("name") == "Paths"]
    points = []
    for path in paths:
        for piece in path.get("children", []):
            for point in piece.get("children", []):
                x, y, z = point["position"]
                points.append((x, y - POINT_HEIGHT, z))
    return points


def below_road(road, at):
    """Whether `at` lies well below every stretch of road near it."""
    x, y, z = at
    near = [p for p in road if math.hypot(p[0] - x, p[2] - z) <= NEAR_ROAD]
    return bool(near) and all(p[1] - y > BELOW_ROAD for p in near)


def race_summary(lines):
    summary = {"racers": None, "type": None, "laps": None, "scene": None, "resets": collections.Counter(),
               "reset_places": [],
               "crossings": collections.Counter(), "placed": set(), "destroyed": set(), "menu": False,
               "menu_shown": None}
    for line in lines:
        m = re.search(r"\[Game\] Map \S+: (\w+) on (\S+), (\d+) racers, (\d+) laps", line)
        if m:
            summary["type"], summary["scene"] = m.group(1), m.group(2)
            summary["racers"], summary["laps"] = int(m.group(3)), int(m.group(4))
        m = re.search(r"\[Game\] Reset car: (\d+) at \(([-\d.e+]+), ([-\d.e+]+), ([-\d.e+]+)\)", line)
        if m:
            summary["resets"][int(m.group(1))] += 1
            summary["reset_places"].append((int(m.group(1)), tuple(float(v) for v in m.groups()[1:])))
        m = re.search(r"\[Track\] LapFinished: (\d+)", line)
        if m:
            summary["crossings"][int(m.group(1))] += 1
        m = re.search(r"\[RaceData\] Setting: (\d+) - (\d+)", line)
        if m:
            summary["placed"].add(int(m.group(1)))
            if line.rstrip().endswith("[Destroyed]"):
                summary["destroyed"].add(int(m.group(1)))
        # A checkpoint run's result counts passed checkpoints and is not logged as a place.
        if "[Game/Checkpoint] Finished in:" in line:
            summary["placed"].add(0)
        if '[Game] Loading "Menu"' in line:
            summary["menu"] = True
        if summary["menu"] and "[Menu] Showing top pane: " in line and summary["menu_shown"] is None:
            summary["menu_shown"] = line.split("[Menu] Showing top pane: ", 1)[1].strip()
    return summary


def menu_fault(s, label, pane):
    """A race that asked for the menu must land in it: on the results after a campaign race, on
    the main pane after a debug race."""
    if not s["menu"]:
        return []
    if s["menu_shown"] is None:
        return [f"{label}: the race asked for the menu, but the menu scene never showed a pane"]
    if s["menu_shown"] != pane:
        return [f"{label}: the menu opened on {s['menu_shown']}, not on {pane}"]
    return []


def check_race(lines, label):
    faults = []
    s = race_summary(lines)
    if s["racers"] is None:
        return [f"{label}: the log names no map race"]
    if not s["menu"]:
        faults.append(f"{label}: the {s['type']} race did not end (no menu request)")
    elif s["type"] == "Destruction":
        wrecked_out = 0 in s["destroyed"] or set(range(1, s["racers"])) <= s["destroyed"]
        if not wrecked_out:
            faults.append(f"{label}: the destruction race ended without the player or every opponent "
                          f"wrecked (wrecked: {sorted(s['destroyed'])})")
    faults += menu_fault(s, label, "Results")
    if s["menu"] and s["placed"] != set(range(s["racers"])):
        faults.append(f"{label}: racers without a place: {sorted(set(range(s['racers'])) - s['placed'])}")
    for car in range(s["racers"]):
        laps = max(s["crossings"][car] - 1, 1)
        allowed = RESETS_PER_LAP * laps + RESETS_AT_START
        if s["resets"][car] > allowed:
            faults.append(f"{label}: car {car} was put back {s['resets'][car]} times in {laps} lap(s)")
    road = road_points(s["scene"])
    for car, at in s["reset_places"]:
        if below_road(road, at):
            faults.append(f"{label}: car {car} was put back from below the road at {at}")
    return faults


def race_type(velmo, workdir, map_id):
    """The race type of a campaign map, from one frame of its race."""
    _, _, lines = run(velmo, os.path.join(workdir, map_id.replace("/", "_"), "type"), ["--map", map_id, "--frames", "1"])
    return race_summary(lines)["type"]


def runs(velmo, workdir, map_id, seeds):
    faults = []
    # Destruction races end only by wrecks: the player's car hunts, and wrecking takes longer
    # than a lap race.
    if race_type(velmo, workdir, map_id) == "Destruction":
        driver = ["--hunt", "--seconds", "5400"]
    else:
        driver = ["--autopilot", "--seconds", "900"]
    for seed in seeds:
        label = f"{map_id} seed {seed}"
        code, out, lines = run(velmo, os.path.join(workdir, map_id.replace("/", "_"), str(seed)),
                               ["--map", map_id, "--seed", str(seed)] + driver)
        s = race_summary(lines)
        if code != 0:
            faults.append(f"{label}: exit code {code}: {out.strip()[-300:]}")
            continue
        faults += check_race(lines, label)
        print(f"{label}: {s['type']}, menu on {s['menu_shown']}, resets {dict(s['resets'])}, "
              f"crossings {dict(s['crossings'])}, wrecked {sorted(s['destroyed'])}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


def same_log(velmo, workdir, scene, seed):
    logs = []
    for attempt in (1, 2):
        datadir = os.path.join(workdir, f"{scene}_{seed}_{attempt}")
        code, out, lines = run(velmo, datadir,
                               ["--scene", scene, "--autopilot", "--seed", str(seed), "--seconds", "900"])
        # Each run has a data folder of its own, which log lines may name.
        lines = [line.replace(datadir, "<data>") for line in lines]
        if code != 0:
            print(f"run {attempt}: exit code {code}: {out.strip()[-300:]}")
            return 1
        if not any('[Game] Loading "Menu"' in line for line in lines):
            print(f"run {attempt}: the race did not end with a menu request")
            return 1
        for fault in menu_fault(race_summary(lines), f"run {attempt}", "Main"):
            print(fault)
            return 1
        if not any("[Game] All racers finished" in line or "[Game] Race finished by: 0" in line for line in lines):
            print(f"run {attempt}: the race did not end by its rule")
            return 1
        logs.append(stripped(lines))
    if logs[0] != logs[1]:
        for i, (a, b) in enumerate(zip(logs[0], logs[1])):
            if a != b:
                print(f"the logs differ first at line {i + 1}:\n  {a}\n  {b}")
                break
        else:
            print(f"the logs differ in length: {len(logs[0])} and {len(logs[1])} lines")
        return 1
    print(f"{scene} seed {seed}: {len(logs[0])} identical log lines")
    return 0


def main(argv):
    if len(argv) >= 5 and argv[1] == "runs":
        seeds = [int(s) for s in argv[5].split(",")] if len(argv) > 5 else [1, 2, 3, 4, 5]
        return runs(argv[2], argv[3], argv[4], seeds)
    if len(argv) == 6 and argv[1] == "same-log":
        return same_log(argv[2], argv[3], argv[4], int(argv[5]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
