#!/usr/bin/env python3
"""Checks a race screenshot from the chase camera: road below the horizon and the followed car
in the middle of the picture.

    check_track_shot.py FILE
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6):
                raise SystemExit("only 8-bit RGB or RGBA PNGs")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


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
