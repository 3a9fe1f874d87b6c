#!/usr/bin/env python3
"""Draws the Teen Patti pictures into resources/TeenPatti/: the 52 card faces
("Images/<suit>-<n>", n = 1 for the ace up to 13 for the king), the card back, the felt table,
chips, seat frames, badges, the dealer mark, the turn ring and the wild-card mark.

Uses the canvas and shapes of gen_sprites.py; ranks and letters are drawn with a small stroke font
defined here. Run: python3 tools/gen_teenpatti.py [name ...] (all pictures when no name is given).
The output is deterministic, so the committed files only change when this script does.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sprites import (GOLD, GOLD_DARK, GOLD_LIGHT, WHITE, Canvas, circle, draw, heart, polygon,  # noqa: E402
                         ring, rrect, spade, star, union)

SUITS = ("heart", "diamond", "club", "spade")
RED_INK, BLACK_INK = (200, 30, 44, 255), (28, 30, 40, 255)
CARD_W, CARD_H = 120, 168
FELT, FELT_DARK = (22, 110, 70), (8, 52, 34)
WOOD, WOOD_DARK, WOOD_LIGHT = (122, 62, 30, 255), (70, 32, 14, 255), (170, 96, 50, 255)


# More shapes.
def diamond(cx, cy, s):
    return polygon([(cx, cy - s * 1.25), (cx + s * 0.95, cy), (cx, cy + s * 1.25), (cx - s * 0.95, cy)])


def club(cx, cy, s):
    return union(circle(cx, cy - s * 0.62, s * 0.55), circle(cx - s * 0.62, cy + s * 0.15, s * 0.55),
                 circle(cx + s * 0.62, cy + s * 0.15, s * 0.55), circle(cx, cy, s * 0.3),
                 polygon([(cx - s * 0.42, cy + s * 1.2), (cx + s * 0.42, cy + s * 1.2), (cx, cy + s * 0.05)]))


def centred_heart(cx, cy, s):
    return heart(cx, cy - s * 0.2, s)


def centred_spade(cx, cy, s):
    return spade(cx, cy - s * 0.05, s)


SUIT_SHAPES = {"heart": centred_heart, "diamond": diamond, "club": club, "spade": centred_spade}


def ink(suit):
    return RED_INK if suit in ("heart", "diamond") else BLACK_INK


def flipped(shape, cx, cy):
    """The shape turned half a revolution about (cx, cy)."""
    inside, (x0, y0, x1, y1) = shape
    return (lambda x, y: inside(2 * cx - x, 2 * cy - y)), (2 * cx - x1, 2 * cy - y1, 2 * cx - x0, 2 * cy - y0)


def ellipse(cx, cy, rx, ry):
    return (lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1), (cx - rx, cy - ry, cx + rx, cy + ry)


# Stroke font: each glyph is a list of polylines in a box 0..1 wide and 0..1 high (y down).
def arc(cx, cy, rx, ry, a0, a1, n=14):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


GLYPHS = {
    "A": [[(0.02, 1), (0.5, 0), (0.98, 1)], [(0.22, 0.62), (0.78, 0.62)]],
    "2": [arc(0.5, 0.3, 0.4, 0.3, 200, 360) + arc(0.5, 0.3, 0.4, 0.3, 0, 60, 5) + [(0.06, 1), (0.96, 1)]],
    "3": [arc(0.5, 0.27, 0.38, 0.25, 200, 450), arc(0.5, 0.72, 0.42, 0.28, 270, 520)],
    "4": [[(0.72, 1), (0.72, 0), (0.02, 0.7), (0.98, 0.7)]],
    "5": [[(0.9, 0.02), (0.18, 0.02), (0.12, 0.46)] + arc(0.5, 0.66, 0.4, 0.33, 225, 495)],
    "6": [arc(0.55, 0.45, 0.4, 0.45, 300, 180) + arc(0.5, 0.7, 0.4, 0.3, 180, 540)],
    "7": [[(0.04, 0.02), (0.96, 0.02), (0.38, 1)]],
    "8": [arc(0.5, 0.26, 0.34, 0.24, 0, 360, 20), arc(0.5, 0.72, 0.42, 0.28, 0, 360, 20)],
    "9": [arc(0.5, 0.3, 0.4, 0.3, 0, 360, 20), arc(0.45, 0.55, 0.45, 0.45, 0, 120)],
    "1": [[(0.15, 0.22), (0.55, 0.02), (0.55, 1)]],
    "0": [arc(0.5, 0.5, 0.42, 0.5, 0, 360, 24)],
    "J": [[(0.25, 0.02), (0.95, 0.02)], [(0.75, 0.02), (0.75, 0.68)] + arc(0.43, 0.68, 0.32, 0.32, 0, 160)],
    "Q": [arc(0.5, 0.48, 0.44, 0.48, 0, 360, 24), [(0.58, 0.7), (0.98, 1.04)]],
    "K": [[(0.1, 0), (0.1, 1)], [(0.92, 0), (0.1, 0.62)], [(0.36, 0.44), (0.94, 1)]],
    "D": [[(0.1, 1), (0.1, 0)] + arc(0.1, 0.5, 0.8, 0.5, -90, 90)],
    " ": [],
    "W": [[(0.0, 0.0), (0.25, 1), (0.5, 0.35), (0.75, 1), (1.0, 0.0)]],
}
GLYPH_WIDTH = {"1": 0.6, "0": 0.9, "W": 1.2}
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


def text_shape(text, x, y, height, weight):
    """Strokes of `text` with its top-left corner at (x, y)."""
    segments = []
    pen = x
    for ch in text:
        w = GLYPH_WIDTH.get(ch, 0.78) * height * 0.62
        for line in GLYPHS[ch]:
            pts = [(pen + px * w, y + py * height) for px, py in line]
            segments.extend(zip(pts, pts[1:]))
        pen += w + height * 0.12
    r2 = (weight / 2.0) ** 2

    def inside(px, py):
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            ln = dx * dx + dy * dy
            t = 0 if ln == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ln))
            ex, ey = px - (ax + t * dx), py - (ay + t * dy)
            if ex * ex + ey * ey <= r2:
                return True
        return False

    pad = weight
    return inside, (x - pad, y - pad, pen + pad, y + height * 1.1 + pad)


def text_width(text, height):
    return sum(GLYPH_WIDTH.get(ch, 0.78) * height * 0.62 for ch in text) + height * 0.12 * (len(text) - 1)


def centred_text(text, cx, cy, height, weight):
    return text_shape(text, cx - text_width(text, height) / 2, cy - height / 2, height, weight)


# Fast fills for large areas: one sample per pixel with an analytic soft edge.
def blend(canvas, x, y, color, k):
    p = canvas.px[y * canvas.w + x]
    r, g, b = (c / 255.0 for c in color[:3])
    a = k * (color[3] / 255.0 if len(color) > 3 else 1.0)
    out = a + p[3] * (1 - a)
    if out > 0:
        for i, c in enumerate((r, g, b)):
            p[i] = (c * a + p[i] * p[3] * (1 - a)) / out
    p[3] = out


def shaded_ellipse(canvas, cx, cy, rx, ry, shade):
    """Fills an ellipse; shade(d) gives the colour at normalised radius d (0 centre, 1 edge)."""
    for y in range(max(0, int(cy - ry - 1)), min(canvas.h, int(cy + ry + 2))):
        for x in range(max(0, int(cx - rx - 1)), min(canvas.w, int(cx + rx + 2))):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = math.sqrt(dx * dx + dy * dy)
            edge = (1 - d) * min(rx, ry)  # distance to the rim in pixels, roughly
            if edge <= -0.5:
                continue
            blend(canvas, x, y, shade(d), min(1.0, edge + 0.5))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


# Cards.
PIPS = {  # positions of the suit marks on a number card, in a 0..1 box; True: turned upside down
    1: [], 2: [(0.5, 0.0), (0.5, 1.0)], 3: [(0.5, 0.0), (0.5, 0.5), (0.5, 1.0)],
    4: [(0, 0), (1, 0), (0, 1), (1, 1)], 5: [(0, 0), (1, 0), (0.5, 0.5), (0, 1), (1, 1)],
    6: [(0, 0), (1, 0), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    7: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    8: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0.5, 0.75), (0, 1), (1, 1)],
    9: [(0, 0), (1, 0), (0, 1 / 3.0), (1, 1 / 3.0), (0.5, 0.5), (0, 2 / 3.0), (1, 2 / 3.0), (0, 1), (1, 1)],
    10: [(0, 0), (1, 0), (0.5, 1 / 6.0), (0, 1 / 3.0), (1, 1 / 3.0), (0, 2 / 3.0), (1, 2 / 3.0),
         (0.5, 5 / 6.0), (0, 1), (1, 1)],
}


def card_base(c):
    draw(c, rrect(CARD_W / 2, CARD_H / 2 + 1, CARD_W - 2, CARD_H - 2, 11), (0, 0, 0, 90))
    draw(c, rrect(CARD_W / 2, CARD_H / 2, CARD_W - 4, CARD_H - 4, 10), (214, 214, 222, 255))
    draw(c, rrect(CARD_W / 2, CARD_H / 2, CARD_W - 7, CARD_H - 7, 9), (255, 255, 252, 255))


def corner(c, suit, label):
    col, shape = ink(suit), SUIT_SHAPES[suit]
    h = 22
    x = 8 + (24 - text_width(label, h)) / 2
    draw(c, text_shape(label, x, 9, h, 3.6), col)
    draw(c, shape(20, 45, 6.5), col)
    draw(c, flipped(text_shape(label, x, 9, h, 3.6), CARD_W / 2, CARD_H / 2), col)
    draw(c, flipped(shape(20, 45, 6.5), CARD_W / 2, CARD_H / 2), col)


def number_card(c, suit, n):
    col, shape = ink(suit), SUIT_SHAPES[suit]
    if n == 1:
        draw(c, shape(CARD_W / 2, CARD_H / 2, 24), col)
        return
    x0, x1, y0, y1 = 44, 76, 34, 134
    if n <= 3:
        x0 = x1 = 60
    for px, py in PIPS[n]:
        x, y = x0 + (x1 - x0) * px, y0 + (y1 - y0) * py
        pip = shape(x, y, 9.5)
        draw(c, flipped(pip, x, y) if py > 0.5 else pip, col)


def court_card(c, suit, n):
    col, shape = ink(suit), SUIT_SHAPES[suit]
    band = (246, 214, 120, 255) if n == 13 else (232, 236, 250, 255) if n == 12 else (214, 236, 222, 255)
    draw(c, rrect(CARD_W / 2, CARD_H / 2, 72, 118, 6), col)
    draw(c, rrect(CARD_W / 2, CARD_H / 2, 66, 112, 5), band)
    # A crowned bust, mirrored top and bottom as on a real court card.
    for flip in (False, True):
        def place(shape_):
            return flipped(shape_, CARD_W / 2, CARD_H / 2) if flip else shape_

        draw(c, place(polygon([(42, 70), (78, 70), (72, 58), (48, 58)])), col)  # shoulders
        draw(c, place(ellipse(CARD_W / 2, 48, 11, 12)), col)  # head
        draw(c, place(ellipse(CARD_W / 2, 49, 8, 9)), (250, 224, 196, 255))  # face
        draw(c, place(polygon([(49, 38), (52, 26), (56, 33), (60, 23), (64, 33), (68, 26), (71, 38)])), GOLD_DARK)
    draw(c, circle(CARD_W / 2, CARD_H / 2, 13), WHITE)
    draw(c, centred_text(RANKS[n], CARD_W / 2, CARD_H / 2, 16, 3.4), col)
    draw(c, shape(CARD_W / 2 - 22, CARD_H / 2, 6), col)
    draw(c, shape(CARD_W / 2 + 22, CARD_H / 2, 6), col)


def card_face(suit, n):
    c = Canvas(CARD_W, CARD_H)
    card_base(c)
    label = RANKS.get(n, str(n))
    corner(c, suit, label)
    (court_card if n > 10 else number_card)(c, suit, n)
    c.save("TeenPatti/Images/%s-%d" % (suit, n))


def backside():
    c = Canvas(CARD_W, CARD_H)
    draw(c, rrect(CARD_W / 2, CARD_H / 2 + 1, CARD_W - 2, CARD_H - 2, 11), (0, 0, 0, 90))
    draw(c, rrect(CARD_W / 2, CARD_H / 2, CARD_W - 4, CARD_H - 4, 10), WHITE)
    draw(c, rrect(CARD_W / 2, CARD_H / 2, CARD_W - 14, CARD_H - 14, 6), (150, 24, 40, 255))
    lattice = (196, 52, 66, 255)
    for i in range(-8, 9):  # a diagonal lattice
        for sgn in (1, -1):
            x = CARD_W / 2 + i * 14
            pts = [(x, 7), (x + sgn * 154, 161)]
            (ax, ay), (bx, by) = pts

            def line(px, py, ax=ax, ay=ay, bx=bx, by=by):
                if not (8 <= px <= CARD_W - 8 and 8 <= py <= CARD_H - 8):
                    return False
                dx, dy = bx - ax, by - ay
                return abs((px - ax) * dy - (py - ay) * dx) / math.hypot(dx, dy) <= 1.3

            draw(c, (line, (7, 7, CARD_W - 7, CARD_H - 7)), lattice)
    draw(c, ellipse(CARD_W / 2, CARD_H / 2, 30, 38), GOLD_DARK)
    draw(c, ellipse(CARD_W / 2, CARD_H / 2, 27, 35), (120, 16, 30, 255))
    draw(c, star(CARD_W / 2, CARD_H / 2, 20, 8), GOLD)
    c.save("TeenPatti/backside")


# The table and its pieces.
def table():
    w, h = 640, 360
    c = Canvas(w, h)
    shaded_ellipse(c, w / 2, h / 2, w * 0.75, h * 0.8, lambda d: mix((44, 18, 30), (14, 6, 12), d))
    cx, cy = w / 2, h / 2 + 6
    shaded_ellipse(c, cx, cy + 8, 300, 150, lambda d: (0, 0, 0, 140))
    shaded_ellipse(c, cx, cy, 300, 148, lambda d: mix(WOOD_LIGHT, WOOD_DARK, (d - 0.86) * 7))
    shaded_ellipse(c, cx, cy, 282, 132, lambda d: GOLD_DARK)
    shaded_ellipse(c, cx, cy, 279, 129, lambda d: mix(FELT, FELT_DARK, d * d))
    # A thin ring on the felt where the pot sits.
    shaded_ellipse(c, cx, cy, 120, 52, lambda d: (255, 255, 255, 40))
    shaded_ellipse(c, cx, cy, 117, 49, lambda d: mix(FELT, FELT_DARK, (d * 0.42) ** 2))
    draw(c, centred_text("TEEN PATTI", cx, cy + 92, 15, 3), (255, 255, 255, 36))
    c.save("TeenPatti/table")


GLYPHS["E"] = [[(0.9, 0), (0.1, 0), (0.1, 1), (0.9, 1)], [(0.1, 0.5), (0.75, 0.5)]]
GLYPHS["N"] = [[(0.1, 1), (0.1, 0), (0.9, 1), (0.9, 0)]]
GLYPHS["P"] = [[(0.1, 1), (0.1, 0)] + arc(0.1, 0.28, 0.75, 0.28, -90, 90) + [(0.1, 0.56)]]
GLYPHS["T"] = [[(0.0, 0), (1.0, 0)], [(0.5, 0), (0.5, 1)]]
GLYPHS["I"] = [[(0.5, 0), (0.5, 1)]]
GLYPH_WIDTH["I"] = 0.3


def chip(name, colour, size=64):
    c = Canvas(size, size)
    r = size / 2 - 2
    dark = tuple(int(v * 0.6) for v in colour[:3]) + (255,)
    draw(c, circle(size / 2, size / 2 + 2, r), dark)
    draw(c, circle(size / 2, size / 2, r), colour)
    for i in range(8):  # the edge marks of a casino chip
        t = i * 45
        x, y = size / 2 + r * 0.8 * math.cos(math.radians(t)), size / 2 + r * 0.8 * math.sin(math.radians(t))
        draw(c, rrect(x, y, r * 0.22, r * 0.36, 2, t + 90), WHITE)
    draw(c, ring(size / 2, size / 2, r * 0.62, r * 0.54), WHITE)
    draw(c, circle(size / 2, size / 2, r * 0.5), dark)
    c.save("TeenPatti/" + name)


def amount_chip():
    """The chip that carries a bet's amount: a chip at the left of a dark pill for the text."""
    c = Canvas(150, 48)
    draw(c, rrect(80, 25, 136, 40, 20), (0, 0, 0, 110))
    draw(c, rrect(80, 24, 134, 38, 19), (24, 20, 30, 230))
    draw(c, rrect(80, 24, 134, 38, 19), (24, 20, 30, 230))
    draw(c, circle(24, 24, 21), (150, 30, 30, 255))
    draw(c, circle(24, 23, 21), (214, 56, 56, 255))
    for i in range(6):
        t = i * 60
        draw(c, rrect(24 + 16 * math.cos(math.radians(t)), 23 + 16 * math.sin(math.radians(t)), 5, 8, 1.5, t + 90),
             WHITE)
    draw(c, circle(24, 23, 10), (150, 30, 30, 255))
    c.save("TeenPatti/chip_amount")


def seat_frame():
    c = Canvas(128, 128)
    draw(c, circle(64, 66, 62), (0, 0, 0, 120))
    draw(c, circle(64, 64, 62), GOLD_DARK)
    draw(c, circle(64, 64, 58), GOLD)
    draw(c, circle(64, 64, 53), GOLD_DARK)
    draw(c, circle(64, 64, 50), (30, 24, 40, 255))
    c.save("TeenPatti/seat_frame")


def empty_seat():
    c = Canvas(128, 128)
    for i in range(24):  # a dashed rim
        t0 = math.radians(i * 15)
        draw(c, circle(64 + 56 * math.cos(t0), 64 + 56 * math.sin(t0), 3.2), (255, 255, 255, 150))
    draw(c, circle(64, 64, 52), (26, 20, 34, 255))
    draw(c, rrect(64, 64, 34, 8, 3), (255, 255, 255, 170))
    draw(c, rrect(64, 64, 8, 34, 3), (255, 255, 255, 170))
    c.save("TeenPatti/empty_seat")


def timer_ring():
    c = Canvas(128, 128)
    draw(c, ring(64, 64, 63, 55), (70, 220, 110, 255))
    draw(c, ring(64, 64, 61, 57), (170, 255, 190, 255))
    c.save("TeenPatti/timer_border_fill")


def glow(name, colour):
    c = Canvas(160, 160)
    shaded_ellipse(c, 80, 80, 80, 80, lambda d: colour[:3] + (int(colour[3] * max(0.0, 1 - d) ** 1.6),))
    c.save("TeenPatti/" + name)


def win_ring():
    c = Canvas(128, 128)
    draw(c, ring(64, 64, 63, 56), GOLD_LIGHT)
    draw(c, ring(64, 64, 60, 58), WHITE)
    for i in range(8):
        t = math.radians(i * 45 - 90)
        draw(c, star(64 + 59 * math.cos(t), 64 + 59 * math.sin(t), 7, 3), WHITE)
    c.save("TeenPatti/win_ring")


def badge():
    """A white pill, tinted per badge by the table."""
    c = Canvas(128, 40)
    draw(c, rrect(64, 21, 124, 36, 18), (0, 0, 0, 100))
    draw(c, rrect(64, 20, 124, 36, 18), (200, 200, 200, 255))
    draw(c, rrect(64, 19, 120, 32, 16), WHITE)
    c.save("TeenPatti/badge")


def dealer():
    c = Canvas(48, 48)
    draw(c, circle(24, 25, 22), (0, 0, 0, 110))
    draw(c, circle(24, 24, 22), GOLD_DARK)
    draw(c, circle(24, 24, 19), (255, 250, 236, 255))
    draw(c, centred_text("D", 23, 24, 22, 4), (40, 30, 20, 255))
    c.save("TeenPatti/dealer")


def packed():
    c = Canvas(128, 128)
    draw(c, circle(64, 64, 56), (20, 20, 24, 170))
    for a in (45, -45):
        draw(c, rrect(64, 64, 80, 12, 5, a), (230, 70, 70, 230))
    c.save("TeenPatti/packed")


def wild_mark():
    c = Canvas(48, 48)
    draw(c, circle(24, 25, 22), (0, 0, 0, 110))
    draw(c, circle(24, 24, 22), (120, 40, 190, 255))
    draw(c, star(24, 24, 17, 7), GOLD_LIGHT)
    c.save("TeenPatti/wild")


def deck():
    c = Canvas(CARD_W + 12, CARD_H + 12)
    for i in range(4, -1, -1):  # a few backs stacked
        draw(c, rrect(CARD_W / 2 + 2 + i * 2, CARD_H / 2 + 2 + i * 2, CARD_W - 4, CARD_H - 4, 10), (0, 0, 0, 60))
        draw(c, rrect(CARD_W / 2 + i * 2, CARD_H / 2 + i * 2, CARD_W - 4, CARD_H - 4, 10), WHITE)
        draw(c, rrect(CARD_W / 2 + i * 2, CARD_H / 2 + i * 2, CARD_W - 14, CARD_H - 14, 6), (150, 24, 40, 255))
    draw(c, star(CARD_W / 2, CARD_H / 2, 20, 8), GOLD)
    c.save("TeenPatti/deck")


def faces():
    for suit in SUITS:
        for n in range(1, 14):
            card_face(suit, n)


MAKERS = {
    "faces": faces, "backside": backside, "table": table, "deck": deck,
    "chip": lambda: (chip("chip_single", (214, 56, 56, 255)), amount_chip()),
    "seat": lambda: (seat_frame(), empty_seat(), packed(), win_ring()),
    "ring": timer_ring, "glow": lambda: (glow("glow", (255, 214, 90, 220)), glow("turn_glow", (90, 255, 140, 200))),
    "badge": lambda: (badge(), dealer(), wild_mark()),
}


def main():
    names = sys.argv[1:] or list(MAKERS)
    for name in names:
        MAKERS[name]()
    print("Teen Patti pictures written: " + ", ".join(names))


if __name__ == "__main__":
    main()
