#!/usr/bin/env python3
"""Reads an 8-bit RGB(A) PNG and checks pixels: png_pixels.py FILE X,Y=#rrggbb[~tolerance] ...
Coordinates are pixels from the top-left."""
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


def main():
    width, height, channels, rows = read_png(sys.argv[1])
    failed = False
    for check in sys.argv[2:]:
        where, want = check.split("=")
        tolerance = 40
        if "~" in want:
            want, tolerance = want.split("~")
            tolerance = int(tolerance)
        x, y = (int(v) for v in where.split(","))
        expected = [int(want[i:i + 2], 16) for i in (1, 3, 5)]
        got = list(rows[y][x * channels:x * channels + 3])
        if any(abs(g - e) > tolerance for g, e in zip(got, expected)):
            print(f"pixel {x},{y} is {got}, expected {expected} within {tolerance}")
            failed = True
    print(f"{sys.argv[1]}: {width}x{height}, {'mismatch' if failed else 'pixels as expected'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
