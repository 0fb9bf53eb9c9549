#!/usr/bin/env python3
"""What a scene costs to load: `velmo --headless --scene SCENE --frames 1` against the same
run of the empty scene EngineSmoke, in wall time (the median of many runs each, so a busy
machine moves it less) and, with --instructions, in instructions counted by callgrind.

    bench/load/scene_load.py VELMO [SCENE ...] [--runs N] [--instructions]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

EMPTY = "EngineSmoke"


def run(velmo, scene, data, prefix=()):
    command = [*prefix, velmo, "--headless", "--scene", scene, "--frames", "1", "--data-dir", data]
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def wall(velmo, scene, data, runs):
    return statistics.median(run(velmo, scene, data) for _ in range(runs))


def instructions(velmo, scene, data, work):
    out = os.path.join(work, f"{scene}.callgrind")
    run(velmo, scene, data, ("valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"))
    with open(out) as f:
        for line in f:
            if line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError("callgrind wrote no summary")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("velmo")
    parser.add_argument("scenes", nargs="*", default=["city_velmo"])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        base = wall(args.velmo, EMPTY, data, args.runs)
        base_i = instructions(args.velmo, EMPTY, data, work) if args.instructions else None
        print(f"{EMPTY}: {base * 1000:.1f} ms" + (f", {base_i / 1e6:.1f} M instructions" if base_i else ""))
        for scene in args.scenes:
            total = wall(args.velmo, scene, data, args.runs)
            line = f"{scene}: load {(total - base) * 1000:.1f} ms (run {total * 1000:.1f} ms)"
            if args.instructions:
                line += f", load {(instructions(args.velmo, scene, data, work) - base_i) / 1e6:.1f} M instructions"
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
