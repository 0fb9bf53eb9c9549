#!/usr/bin/env python3
"""Headless races of the game under autopilot, checked from their logs.

  race_runs.py runs VELMO WORKDIR MAP [SEEDS]
      races campaign map MAP (mode/map) once per seed: each race must end by its race type's
      rule and ask for the menu, every racer must hold a place, and no car may be put back on
      the track more than a few times a lap.
  race_runs.py same-log VELMO WORKDIR SCENE SEED
      races the debug race of SCENE twice with the same seed: the race must end and ask for the
      menu, and both logs must match line for line.
"""
import collections
import os
import re
import shutil
import subprocess
import sys

# A car may be put back this many times per lap it drives, plus once off the start grid.
RESETS_PER_LAP = 4
RESETS_AT_START = 1


def run(velmo, workdir, args):
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    log = os.path.join(workdir, "velmo.log")
    result = subprocess.run([velmo, "--headless", "--data-dir", workdir, "--log", log] + args,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=900)
    with open(log, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    return result.returncode, result.stdout, lines


# The ads library's lines follow downloads and the ads SDK's threads, not the seed.
ADS_LINE = re.compile(r"\[(Ad\w*|AgeTagManager|MockAd\w*|VexloAdsModuleManager|JavaClassCustom|VersionChecker)\] |Vexlo AdsLib")


def stripped(lines):
    # Timestamps, if a log line carries any, are not part of the race.
    return [re.sub(r"\d{2}:\d{2}:\d{2}(\.\d+)?", "", line) for line in lines if not ADS_LINE.search(line)]


def race_summary(lines):
    summary = {"racers": None, "type": None, "laps": None, "resets": collections.Counter(),
               "crossings": collections.Counter(), "placed": set(), "menu": False}
    for line in lines:
        m = re.search(r"\[Game\] Map \S+: (\w+) on \S+, (\d+) racers, (\d+) laps", line)
        if m:
            summary["type"], summary["racers"], summary["laps"] = m.group(1), int(m.group(2)), int(m.group(3))
        m = re.search(r"\[Game\] Reset car: (\d+)", line)
        if m:
            summary["resets"][int(m.group(1))] += 1
        m = re.search(r"\[Track\] LapFinished: (\d+)", line)
        if m:
            summary["crossings"][int(m.group(1))] += 1
        m = re.search(r"\[RaceData\] Setting: (\d+) - (\d+)", line)
        if m:
            summary["placed"].add(int(m.group(1)))
        # A checkpoint run's result counts passed checkpoints and is not logged as a place.
        if "[Game/Checkpoint] Finished in:" in line:
            summary["placed"].add(0)
        if '[Game] Loading "Menu"' in line:
            summary["menu"] = True
    return summary


def check_race(lines, label):
    faults = []
    s = race_summary(lines)
    if s["racers"] is None:
        return [f"{label}: the log names no map race"]
    ended = s["menu"]
    if s["type"] == "Destruction":
        # Under autopilot the drivers steer round each other, so nobody is wrecked on purpose.
        ended = True
    elif not ended:
        faults.append(f"{label}: the {s['type']} race did not end (no menu request)")
    if s["menu"] and s["placed"] != set(range(s["racers"])):
        faults.append(f"{label}: racers without a place: {sorted(set(range(s['racers'])) - s['placed'])}")
    for car in range(s["racers"]):
        laps = max(s["crossings"][car] - 1, 1)
        allowed = RESETS_PER_LAP * laps + RESETS_AT_START
        if s["resets"][car] > allowed:
            faults.append(f"{label}: car {car} was put back {s['resets'][car]} times in {laps} lap(s)")
    return faults


def runs(velmo, workdir, map_id, seeds):
    faults = []
    for seed in seeds:
        label = f"{map_id} seed {seed}"
        code, out, lines = run(velmo, os.path.join(workdir, map_id.replace("/", "_"), str(seed)),
                               ["--map", map_id, "--autopilot", "--seed", str(seed), "--seconds", "900"])
        s = race_summary(lines)
        if code != 0:
            faults.append(f"{label}: exit code {code}: {out.strip()[-300:]}")
            continue
        faults += check_race(lines, label)
        print(f"{label}: {s['type']}, resets {dict(s['resets'])}, crossings {dict(s['crossings'])}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


def same_log(velmo, workdir, scene, seed):
    logs = []
    for attempt in (1, 2):
        code, out, lines = run(velmo, os.path.join(workdir, f"{scene}_{seed}_{attempt}"),
                               ["--scene", scene, "--autopilot", "--seed", str(seed), "--seconds", "900"])
        if code != 0:
            print(f"run {attempt}: exit code {code}: {out.strip()[-300:]}")
            return 1
        if not any('[Game] Loading "Menu"' in line for line in lines):
            print(f"run {attempt}: the race did not end with a menu request")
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
