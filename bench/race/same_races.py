#!/usr/bin/env python3
"""Whether two builds of the game race the same: a table of headless races (debug races of each
track scene, campaign maps of every race type, a destruction hunt) run with both game binaries,
their logs compared line for line.

  same_races.py VELMO_BEFORE VELMO_AFTER WORKDIR [JOBS]

Prints each race's verdict and the first differing lines; exits 1 if any race differs.
"""
import concurrent.futures
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "racing", "race_runs"))
import race_runs  # noqa: E402

RACES = [
    ("city_velmo seed 1", ["--scene", "city_velmo", "--autopilot", "--seed", "1", "--seconds", "900"]),
    ("city_velmo seed 2", ["--scene", "city_velmo", "--autopilot", "--seed", "2", "--seconds", "900"]),
    ("city_velmo_map2 seed 1", ["--scene", "city_velmo_map2", "--autopilot", "--seed", "1", "--seconds", "900"]),
    ("Velmo_map_3 seed 1", ["--scene", "Velmo_map_3", "--autopilot", "--seed", "1", "--seconds", "900"]),
    ("beginner/m1 seed 3", ["--map", "beginner/m1", "--autopilot", "--seed", "3", "--seconds", "900"]),
    ("classic/m3 seed 2", ["--map", "classic/m3", "--autopilot", "--seed", "2", "--seconds", "900"]),
    ("duel/m2 seed 1", ["--map", "duel/m2", "--autopilot", "--seed", "1", "--seconds", "900"]),
    ("checkpoints/m1 seed 5", ["--map", "checkpoints/m1", "--autopilot", "--seed", "5", "--seconds", "900"]),
    ("elimination/m2 seed 1", ["--map", "elimination/m2", "--autopilot", "--seed", "1", "--seconds", "900"]),
    ("standard/m3 seed 4", ["--map", "standard/m3", "--autopilot", "--seed", "4", "--seconds", "900"]),
    ("destruction/m1 seed 4", ["--map", "destruction/m1", "--hunt", "--seed", "4", "--seconds", "5400"]),
]


def race_log(velmo, workdir, label, args):
    datadir = os.path.join(workdir, label.replace(" ", "_").replace("/", "_"))
    code, out, lines = race_runs.run(velmo, datadir, args)
    # A wrecked car's repair is stamped with the wall clock.
    lines = [re.sub(r"\d{15,}", "<ticks>", line.replace(datadir, "<data>")) for line in lines]
    # Builds from different trees read their own assets folder, which the first line names.
    lines = [line for line in lines if "[App] Assets from" not in line]
    return code, race_runs.stripped(lines)


def compare(before, after, workdir, jobs):
    differing = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {}
        for label, args in RACES:
            futures[label] = (pool.submit(race_log, before, os.path.join(workdir, "before"), label, args),
                              pool.submit(race_log, after, os.path.join(workdir, "after"), label, args))
        for label, _ in RACES:
            (code_a, log_a), (code_b, log_b) = (f.result() for f in futures[label])
            if code_a != 0 or code_b != 0:
                print(f"{label}: exit codes {code_a} / {code_b}")
                differing += 1
                continue
            if log_a == log_b:
                print(f"{label}: same race ({len(log_a)} lines)")
                continue
            differing += 1
            for i, (a, b) in enumerate(zip(log_a, log_b)):
                if a != b:
                    print(f"{label}: differs first at line {i + 1}:\n  before: {a}\n  after:  {b}")
                    break
            else:
                print(f"{label}: logs differ in length: {len(log_a)} / {len(log_b)} lines")
    return 1 if differing else 0


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__)
        return 2
    jobs = int(argv[4]) if len(argv) == 5 else 4
    return compare(os.path.abspath(argv[1]), os.path.abspath(argv[2]), os.path.abspath(argv[3]), jobs)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
