#!/usr/bin/env python3
"""Writes the two sprites the render benchmark draws into resources/bench/: a round token with a
soft edge and a rounded chip, as RGBA PNGs made with the standard library only."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bench")


def png(path, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def token(x, y, size=64):
    c = (size - 1) / 2
    d = math.hypot(x - c, y - c) / c
    alpha = max(0.0, min(1.0, (1.0 - d) * 12))
    shade = int(200 - 80 * d)
    return (shade, 40, 40, int(255 * alpha))


def chip(x, y, w=96, h=48, r=14):
    cx = min(max(x, r), w - 1 - r)
    cy = min(max(y, r), h - 1 - r)
    inside = math.hypot(x - cx, y - cy) <= r
    return (40, 90 + y * 2, 200, 255 if inside else 0)


def main():
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "token.png"), 64, 64, token)
    png(os.path.join(OUT, "chip.png"), 96, 48, chip)


if __name__ == "__main__":
    main()
