#!/usr/bin/env python3
"""Checks a race screenshot from the chase camera: a road below the horizon that shows its
asphalt grain and lines (a missing texture draws it in one flat colour), a city above it that
shows its facades, and the followed car in the middle of the picture.

    check_track_shot.py FILE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "app"))
from png_pixels import read_png  # noqa: E402

# Mean step in brightness between neighbouring pixels: a textured road's is most of a level even
# at night and a faced city's a few levels; flat-shaded surfaces step by a fraction of that.
MIN_ROAD_DETAIL = 0.35
MIN_CITY_DETAIL = 1.5


def pixel(rows, channels, x, y):
    return tuple(rows[y][x * channels:x * channels + 3])


def brightness(p):
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000


def road_like(p):
    # Asphalt under any of the tracks' lights: dark to mid, with little colour.
    return 10 <= brightness(p) <= 160 and max(p) - min(p) <= 45


def detail(rows, channels, x0, x1, y0, y1):
    steps = [abs(brightness(pixel(rows, channels, x, y)) - brightness(pixel(rows, channels, x + 1, y)))
             for y in range(y0, y1, 2) for x in range(x0, x1)]
    return sum(steps) / len(steps)


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    problems = []
    # The road left of the car and under its bumper, clear of the buttons.
    road_box = [(x, y) for x in range(int(width * 0.30), int(width * 0.41), 4)
                for y in range(int(height * 0.62), int(height * 0.72), 4)]
    road_box += [(x, y) for x in range(int(width * 0.45), int(width * 0.55), 4)
                 for y in range(int(height * 0.73), int(height * 0.77), 4)]
    road = [pixel(rows, channels, x, y) for x, y in road_box]
    share = sum(road_like(p) for p in road) / len(road)
    if share < 0.5:
        problems.append(f"only {share:.0%} of the road spots look like a road")
    road_detail = detail(rows, channels, int(width * 0.30), int(width * 0.41), int(height * 0.62), int(height * 0.72))
    if road_detail < MIN_ROAD_DETAIL:
        problems.append(f"the road is flat ({road_detail:.2f} levels between neighbours): its texture is missing")
    # Above the horizon on either side of the road: buildings with windows.
    city_detail = max(detail(rows, channels, int(width * 0.02), int(width * 0.22), int(height * 0.08), int(height * 0.30)),
                      detail(rows, channels, int(width * 0.86), int(width * 0.98), int(height * 0.08), int(height * 0.30)))
    if city_detail < MIN_CITY_DETAIL:
        problems.append(f"the city is flat ({city_detail:.2f} levels between neighbours): its facades are missing")
    # The car: its body in the middle of the lower half differs from the road around it.
    greys = sorted((p for p in road if road_like(p)), key=brightness)
    tone = greys[len(greys) // 2] if greys else (70, 70, 75)
    car_box = [(x, y) for x in range(int(width * 0.44), int(width * 0.56), 3)
               for y in range(int(height * 0.52), int(height * 0.70), 3)]
    car = [pixel(rows, channels, x, y) for x, y in car_box]
    differs = sum(max(abs(a - b) for a, b in zip(p, tone)) > 40 for p in car) / len(car)
    if differs < 0.4:
        problems.append(f"only {differs:.0%} of the middle looks like a car on the road (road {tone})")
    for problem in problems:
        print(problem)
    print(f"{sys.argv[1]}: {width}x{height}, road detail {road_detail:.2f}, city detail {city_detail:.2f}, "
          f"{'mismatch' if problems else 'road, city and car as expected'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
