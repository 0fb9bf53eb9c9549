#!/usr/bin/env python3
"""Checks a race screenshot from the chase camera: road below the horizon and the followed car
in the middle of the picture.

    check_track_shot.py FILE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "app"))
from png_pixels import read_png  # noqa: E402


def pixel(rows, channels, x, y):
    return tuple(rows[y][x * channels:x * channels + 3])


def road_grey(p):
    r, g, b = p
    return 35 <= r <= 140 and abs(r - g) <= 14 and abs(g - b) <= 18


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    problems = []
    # The road left of the car and under its bumper, clear of the buttons.
    road_box = [(x, y) for x in range(int(width * 0.30), int(width * 0.41), 4)
                for y in range(int(height * 0.62), int(height * 0.72), 4)]
    road_box += [(x, y) for x in range(int(width * 0.45), int(width * 0.55), 4)
                 for y in range(int(height * 0.73), int(height * 0.77), 4)]
    road = [pixel(rows, channels, x, y) for x, y in road_box]
    share = sum(road_grey(p) for p in road) / len(road)
    if share < 0.5:
        problems.append(f"only {share:.0%} of the road spots are road-grey")
    # The car: its body in the middle of the lower half differs from the road around it.
    greys = sorted(p for p in road if road_grey(p))
    tone = greys[len(greys) // 2] if greys else (70, 70, 75)
    car_box = [(x, y) for x in range(int(width * 0.44), int(width * 0.56), 3)
               for y in range(int(height * 0.52), int(height * 0.70), 3)]
    car = [pixel(rows, channels, x, y) for x, y in car_box]
    differs = sum(max(abs(a - b) for a, b in zip(p, tone)) > 40 for p in car) / len(car)
    if differs < 0.4:
        problems.append(f"only {differs:.0%} of the middle looks like a car on the road (road {tone})")
    for problem in problems:
        print(problem)
    print(f"{sys.argv[1]}: {width}x{height}, {'mismatch' if problems else 'road and car as expected'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
