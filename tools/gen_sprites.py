#!/usr/bin/env python3
"""Draws the shell's sprites (spinner, game icons, coin, default picture) as PNGs into resources/.

Plain Python: each shape is a coverage function sampled 3x3 per pixel inside its bounding box
and painted "over" what is already there. Run: python3 tools/gen_sprites.py. The output is
deterministic, so the committed files only change when this script does.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SS = 3  # samples per pixel side


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def paint(self, inside, bbox, color):
        """Paints colour (r, g, b, a in 0..255) where inside(x, y) holds, antialiased."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        r, g, b, a = (c / 255.0 for c in color)
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                k = a * hits / (SS * SS)
                p = self.px[y * self.w + x]
                out_a = k + p[3] * (1 - k)
                if out_a > 0:
                    for i, c in enumerate((r, g, b)):
                        p[i] = (c * k + p[i] * p[3] * (1 - k)) / out_a
                p[3] = out_a

    def save(self, name):
        path = os.path.join(ROOT, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(int(round(max(0, min(1, c)) * 255)) for c in self.px[y * self.w + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


# Shapes: (inside function, bounding box).
def circle(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r)


def ring(cx, cy, r_out, r_in):
    return (lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out), (
        cx - r_out, cy - r_out, cx + r_out, cy + r_out)


def rrect(cx, cy, w, h, radius, angle=0.0):
    """A rounded rectangle centred on (cx, cy), turned by `angle` degrees clockwise."""
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    hw, hh = w / 2.0, h / 2.0

    def inside(x, y):
        dx, dy = x - cx, y - cy
        lx, ly = dx * ca + dy * sa, -dx * sa + dy * ca
        qx, qy = abs(lx) - (hw - radius), abs(ly) - (hh - radius)
        if qx <= 0 or qy <= 0:
            return abs(lx) <= hw and abs(ly) <= hh
        return qx * qx + qy * qy <= radius * radius

    ext = math.hypot(hw, hh)
    return inside, (cx - ext, cy - ext, cx + ext, cy + ext)


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return inside, (min(xs), min(ys), max(xs), max(ys))


def union(*shapes):
    return (lambda x, y: any(f(x, y) for f, _ in shapes)), (
        min(b[0] for _, b in shapes), min(b[1] for _, b in shapes),
        max(b[2] for _, b in shapes), max(b[3] for _, b in shapes))


def turned(points, cx, cy, angle):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def star(cx, cy, r_out, r_in, points=5, angle=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(angle + i * 180.0 / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return polygon(pts)


def heart(cx, cy, s):
    return union(circle(cx - s * 0.5, cy - s * 0.25, s * 0.55), circle(cx + s * 0.5, cy - s * 0.25, s * 0.55),
                 polygon([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.2)]))


def spade(cx, cy, s):
    return union(circle(cx - s * 0.5, cy + s * 0.2, s * 0.55), circle(cx + s * 0.5, cy + s * 0.2, s * 0.55),
                 polygon([(cx - s * 1.02, cy + s * 0.1), (cx + s * 1.02, cy + s * 0.1), (cx, cy - s * 1.2)]),
                 polygon([(cx - s * 0.4, cy + s * 1.3), (cx + s * 0.4, cy + s * 1.3), (cx, cy + s * 0.3)]))


def draw(canvas, shape, color):
    canvas.paint(shape[0], shape[1], color)


WHITE = (255, 255, 255, 255)
RED, GREEN, YELLOW, BLUE = (222, 58, 58, 255), (46, 170, 80, 255), (245, 196, 40, 255), (48, 112, 220, 255)
GOLD, GOLD_DARK, GOLD_LIGHT = (246, 190, 58, 255), (190, 132, 20, 255), (255, 226, 130, 255)
INK = (34, 36, 52, 255)


def spinner():
    c = Canvas(128, 128)
    for i in range(12):
        t = math.radians(i * 30 - 90)
        draw(c, circle(64 + 46 * math.cos(t), 64 + 46 * math.sin(t), 9), (255, 255, 255, int(40 + 215 * i / 11)))
    c.save("Shell/spinner")


def ludo():
    c = Canvas(256, 256)
    draw(c, rrect(128, 128, 236, 236, 28), WHITE)
    for (x, y), col in zip([(70, 70), (186, 70), (186, 186), (70, 186)], [RED, GREEN, YELLOW, BLUE]):
        draw(c, rrect(x, y, 96, 96, 14), col)
        draw(c, circle(x, y, 30), WHITE)
        draw(c, circle(x, y, 18), col)
    mid = [(128, 128)]
    draw(c, polygon(mid + [(98, 98), (158, 98)]), GREEN)
    draw(c, polygon(mid + [(158, 98), (158, 158)]), YELLOW)
    draw(c, polygon(mid + [(158, 158), (98, 158)]), BLUE)
    draw(c, polygon(mid + [(98, 158), (98, 98)]), RED)
    c.save("Dashboard/ludo")


def tambola():
    c = Canvas(256, 256)
    draw(c, rrect(118, 138, 220, 150, 16, -8), (255, 246, 222, 255))
    cells = [(0, 1), (0, 4), (0, 6), (1, 0), (1, 3), (1, 7), (2, 2), (2, 5), (2, 8)]
    for row in range(3):
        for col in range(9):
            x, y = 30 + col * 22, 95 + row * 38
            cx, cy = turned([(x + 9, y + 15)], 118, 138, -8)[0]
            filled = (row, col) in cells
            draw(c, rrect(cx, cy, 18, 32, 4, -8), (226, 84, 60, 255) if filled else (240, 222, 186, 255))
    draw(c, circle(196, 70, 50), BLUE)
    draw(c, circle(196, 70, 30), WHITE)
    draw(c, star(196, 70, 22, 10), RED)
    c.save("Dashboard/tambola")


def teenpatti():
    c = Canvas(256, 256)
    for angle, suit in [(-20, "spade"), (0, "heart"), (20, "spade")]:
        cx, cy = 128, 230
        card_center = turned([(128, 118)], cx, cy, angle)[0]
        draw(c, rrect(card_center[0], card_center[1] + 2, 94, 144, 12, angle), (0, 0, 0, 70))
        draw(c, rrect(card_center[0], card_center[1], 90, 140, 12, angle), WHITE)
        ink = RED if suit == "heart" else INK
        shape = heart(card_center[0], card_center[1] - 6, 20) if suit == "heart" else spade(card_center[0],
                                                                                           card_center[1] - 6, 20)
        draw(c, shape, ink)
    c.save("Dashboard/teenpatti")


def coin():
    c = Canvas(128, 128)
    draw(c, circle(64, 66, 58), GOLD_DARK)
    draw(c, circle(64, 62, 58), GOLD)
    draw(c, ring(64, 62, 46, 40), GOLD_DARK)
    draw(c, star(64, 62, 30, 13), GOLD_LIGHT)
    c.save("Dashboard/coin")


def avatar():
    c = Canvas(128, 128)
    draw(c, circle(64, 64, 62), (86, 94, 138, 255))
    inside_disc = circle(64, 64, 62)[0]
    body, bbox = circle(64, 128, 46)
    draw(c, ((lambda x, y: body(x, y) and inside_disc(x, y)), bbox), (206, 210, 230, 255))
    draw(c, circle(64, 52, 24), (206, 210, 230, 255))
    c.save("Dashboard/avatar")


def main():
    for make in (spinner, ludo, tambola, teenpatti, coin, avatar):
        make()
    print("sprites written to " + os.path.normpath(ROOT))


if __name__ == "__main__":
    main()
