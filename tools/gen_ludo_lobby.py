#!/usr/bin/env python3
"""Draws the Ludo lobby's sprites into resources/Dashboard/: the four mode icons, radio and
selection marks, the player-count tiles, the coloured tokens, the settings toggles, the default
profile picture and the room countdown ring. Uses the shapes of gen_sprites.py.
Run: python3 tools/gen_ludo_lobby.py. Deterministic output.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sprites import (BLUE, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, INK, RED, ROOT, WHITE, YELLOW,  # noqa: E402
                         Canvas, circle, draw, polygon, ring, rrect, star)

GREY, GREY_DARK = (120, 126, 160, 255), (78, 84, 118, 255)
SHADOW = (0, 0, 0, 70)
SKIN = (206, 210, 230, 255)
TOKEN_COLORS = {"blue": BLUE, "red": RED, "green": GREEN, "yellow": YELLOW}


def darker(color, k=0.7):
    return tuple(int(c * k) for c in color[:3]) + (color[3],)


def clipped(shape, clip):
    inside, bbox = shape
    keep = clip[0]
    return (lambda x, y: inside(x, y) and keep(x, y)), bbox


def pawn(c, cx, base, h, color):
    """A Ludo token: head, collar and a flared foot, `h` high standing on `base`."""
    s = h / 100.0
    draw(c, rrect(cx, base - 6 * s, 64 * s, 16 * s, 8 * s), SHADOW)
    body = polygon([(cx - 18 * s, base - 60 * s), (cx + 18 * s, base - 60 * s), (cx + 30 * s, base - 10 * s),
                    (cx - 30 * s, base - 10 * s)])
    draw(c, body, darker(color))
    draw(c, rrect(cx, base - 10 * s, 64 * s, 18 * s, 9 * s), darker(color))
    draw(c, polygon([(cx - 14 * s, base - 60 * s), (cx + 10 * s, base - 60 * s), (cx + 22 * s, base - 14 * s),
                     (cx - 24 * s, base - 14 * s)]), color)
    draw(c, rrect(cx, base - 62 * s, 46 * s, 12 * s, 6 * s), darker(color))
    draw(c, circle(cx, base - 78 * s, 20 * s), darker(color))
    draw(c, circle(cx - 2 * s, base - 80 * s, 17 * s), color)
    draw(c, circle(cx - 8 * s, base - 86 * s, 5 * s), (255, 255, 255, 150))


def person(c, cx, cy, r, color):
    draw(c, circle(cx, cy - r * 0.45, r * 0.42), color)
    body, bbox = circle(cx, cy + r * 0.95, r * 0.8)
    draw(c, ((lambda x, y: body(x, y) and y <= cy + r * 0.9), bbox), color)


# Mode icons of the lobby's four cards, 200 x 200.
def mode_local():
    c = Canvas(200, 200)
    draw(c, rrect(100, 104, 96, 168, 16), INK)
    draw(c, rrect(100, 100, 84, 140, 8), (236, 238, 248, 255))
    for (x, y), col in zip([(80, 58), (120, 58), (120, 98), (80, 98)], [RED, GREEN, YELLOW, BLUE]):
        draw(c, rrect(x, y, 34, 34, 6), col)
    draw(c, rrect(100, 138, 60, 24, 6), GOLD)
    draw(c, circle(100, 178, 6), GREY)
    person(c, 34, 140, 30, GOLD_LIGHT)
    person(c, 166, 140, 30, GOLD_LIGHT)
    c.save("Dashboard/mode_local")


def mode_computer():
    c = Canvas(200, 200)
    draw(c, rrect(100, 92, 168, 116, 14), INK)
    draw(c, rrect(100, 90, 150, 96, 8), (60, 150, 230, 255))
    draw(c, rrect(100, 166, 60, 14, 4), INK)
    draw(c, rrect(100, 180, 110, 12, 6), GREY_DARK)
    # a robot face on the screen
    draw(c, rrect(100, 92, 80, 62, 14), WHITE)
    draw(c, circle(82, 88, 9), INK)
    draw(c, circle(118, 88, 9), INK)
    draw(c, rrect(100, 110, 34, 6, 3), INK)
    draw(c, rrect(100, 54, 6, 18, 3), WHITE)
    draw(c, circle(100, 46, 7), RED)
    c.save("Dashboard/mode_computer")


def mode_online():
    c = Canvas(200, 200)
    draw(c, circle(100, 100, 86), (36, 116, 206, 255))
    ocean = circle(100, 100, 86)
    land = (46, 170, 80, 255)
    for blob in (circle(70, 70, 30), circle(95, 60, 22), circle(130, 120, 28), circle(150, 95, 18),
                 circle(60, 135, 16)):
        draw(c, clipped(blob, ocean), land)
    draw(c, ring(100, 100, 86, 80), (20, 70, 150, 255))
    for dx in (-40, 0, 40):
        inner = abs(dx) + 8
        draw(c, clipped(ring(100 + dx * 0.0, 100, 86, 84), ocean), (255, 255, 255, 90))
        draw(c, clipped(((lambda x, y, d=dx, r=inner: abs(((x - 100) / max(1.0, 86 - abs(d))) ** 2 +
                                                           ((y - 100) / 86.0) ** 2 - 1) < 0.04),
                         (14, 14, 186, 186)), ocean), (255, 255, 255, 90))
    for y in (60, 100, 140):
        draw(c, clipped(rrect(100, y, 172, 3, 1), ocean), (255, 255, 255, 90))
    c.save("Dashboard/mode_online")


def mode_friends():
    c = Canvas(200, 200)
    person(c, 64, 96, 46, (48, 112, 220, 255))
    person(c, 136, 96, 46, (222, 58, 58, 255))
    person(c, 100, 112, 54, GOLD)
    # a key: the room code
    draw(c, circle(150, 168, 18), GOLD_DARK)
    draw(c, circle(150, 168, 8), (22, 26, 54, 255))
    draw(c, rrect(118, 168, 44, 10, 3), GOLD_DARK)
    draw(c, rrect(102, 176, 6, 12, 2), GOLD_DARK)
    c.save("Dashboard/mode_friends")


# Radios and marks, 64 x 64.
def radios():
    c = Canvas(64, 64)
    draw(c, ring(32, 32, 28, 22), GREY)
    c.save("Dashboard/radio_off")
    c = Canvas(64, 64)
    draw(c, ring(32, 32, 28, 22), GOLD)
    draw(c, circle(32, 32, 14), GOLD)
    c.save("Dashboard/radio_on")


def tick(c, cx, cy, s, color):
    pts = [(cx - 14 * s, cy), (cx - 5 * s, cy + 10 * s), (cx + 15 * s, cy - 12 * s)]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        n = 24
        for i in range(n + 1):
            t = i / float(n)
            draw(c, circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 3.2 * s), color)


def marks():
    c = Canvas(64, 64)
    draw(c, ring(32, 32, 28, 23), GREY)
    c.save("Dashboard/circle")
    c = Canvas(64, 64)
    draw(c, circle(32, 32, 28), (40, 168, 92, 255))
    tick(c, 32, 33, 1.1, WHITE)
    c.save("Dashboard/selected")
    c = Canvas(64, 64)
    draw(c, rrect(32, 32, 52, 52, 10), GREY_DARK)
    draw(c, rrect(32, 32, 44, 44, 7), (38, 44, 90, 255))
    c.save("Dashboard/unselectedSingle")
    c = Canvas(64, 64)
    draw(c, rrect(32, 32, 52, 52, 10), GOLD)
    tick(c, 32, 33, 1.05, INK)
    c.save("Dashboard/selectedSingle")


# Player-count tiles, 180 x 150: pawns on a tile, gold when chosen, grey otherwise.
def count_tiles():
    # The colours each count plays when nothing else is picked: two blue and green across the
    # board, three blue, green and yellow, four every colour from blue on.
    colours = {2: [BLUE, GREEN], 3: [BLUE, GREEN, YELLOW], 4: [BLUE, RED, GREEN, YELLOW]}
    for n, enabled_name in ((2, "2P_enable"), (3, "3P__enable"), (4, "4P_enable")):
        for enabled in (True, False):
            c = Canvas(180, 150)
            draw(c, rrect(90, 78, 172, 140, 22), GOLD_DARK if enabled else GREY_DARK)
            draw(c, rrect(90, 74, 164, 132, 20), GOLD if enabled else GREY)
            step = 150.0 / (n + 1)
            for i in range(n):
                col = colours[n][i] if enabled else (200, 204, 220, 255)
                pawn(c, 15 + step * (i + 1), 128, 90 if n < 4 else 80, col)
            c.save("Dashboard/" + (enabled_name if enabled else "%dP_disable" % n))


def tokens():
    for name, col in TOKEN_COLORS.items():
        c = Canvas(96, 96)
        pawn(c, 48, 92, 86, col)
        c.save("Dashboard/token_" + name)


# Settings toggles, 96 x 96.
def speaker(c, on):
    col = WHITE if on else GREY
    draw(c, rrect(24, 48, 18, 28, 3), col)
    draw(c, polygon([(30, 36), (50, 18), (50, 78), (30, 60)]), col)
    if on:
        draw(c, clipped(ring(50, 48, 22, 16), ((lambda x, y: x > 56), (0, 0, 96, 96))), col)
        draw(c, clipped(ring(50, 48, 36, 30), ((lambda x, y: x > 60), (0, 0, 96, 96))), col)
    else:
        cross(c, 72, 48, 13, RED)


def cross(c, cx, cy, r, color):
    draw(c, rrect(cx, cy, r * 2.4, 7, 3, 45), color)
    draw(c, rrect(cx, cy, r * 2.4, 7, 3, -45), color)


def toggle_bg(c, on):
    draw(c, circle(48, 48, 46), (40, 168, 92, 255) if on else GREY_DARK)


def toggles():
    for on in (True, False):
        c = Canvas(96, 96)
        toggle_bg(c, on)
        speaker(c, on)
        c.save("Dashboard/sound_" + ("on" if on else "off"))
        c = Canvas(96, 96)
        toggle_bg(c, on)
        col = WHITE if on else GREY
        draw(c, rrect(48, 48, 30, 52, 6), col)
        draw(c, rrect(48, 46, 22, 36, 2), (40, 168, 92, 255) if on else GREY_DARK)
        if on:
            for side in (-1, 1):
                for k in (0, 1):
                    draw(c, rrect(48 + side * (26 + 8 * k), 48, 4, 28 - 8 * k, 2), col)
        else:
            cross(c, 70, 70, 12, RED)
        c.save("Dashboard/vibrate_" + ("on" if on else "off"))


def profile_ic():
    c = Canvas(128, 128)
    draw(c, circle(64, 64, 62), (86, 94, 138, 255))
    disc = circle(64, 64, 62)
    draw(c, clipped(circle(64, 130, 46), disc), SKIN)
    draw(c, circle(64, 52, 24), SKIN)
    draw(c, ring(64, 64, 62, 58), GOLD)
    c.save("Dashboard/profile_ic")


def timer_ring():
    c = Canvas(160, 160)
    draw(c, ring(80, 80, 76, 60), GOLD)
    c.save("Dashboard/timer_ring")


def trophy():
    c = Canvas(120, 120)
    draw(c, ring(60, 44, 40, 32), GOLD_DARK)
    draw(c, polygon([(30, 18), (90, 18), (84, 58), (60, 76), (36, 58)]), GOLD)
    draw(c, rrect(60, 86, 14, 22, 3), GOLD_DARK)
    draw(c, rrect(60, 104, 52, 14, 4), GOLD_DARK)
    draw(c, star(60, 42, 14, 6), GOLD_LIGHT)
    c.save("Dashboard/trophy")


# Small white icons of the header and the settings, 96 x 96.
def icons():
    c = Canvas(96, 96)
    draw(c, polygon([(20, 48), (52, 18), (52, 36), (78, 36), (78, 60), (52, 60), (52, 78)]), WHITE)
    c.save("Dashboard/ic_back")
    c = Canvas(96, 96)
    teeth = [rrect(48 + 30 * math.cos(math.radians(a)), 48 + 30 * math.sin(math.radians(a)), 16, 18, 3, a + 90)
             for a in range(0, 360, 45)]
    for tooth in teeth:
        draw(c, tooth, WHITE)
    draw(c, ring(48, 48, 30, 13), WHITE)
    c.save("Dashboard/ic_setting")
    c = Canvas(96, 96)
    for i, h in enumerate((30, 52, 40, 66)):
        draw(c, rrect(22 + i * 17, 80 - h / 2.0, 12, h, 3), WHITE)
    c.save("Dashboard/ic_stats")
    c = Canvas(96, 96)
    for x, y in ((28, 48), (68, 24), (68, 72)):
        draw(c, circle(x, y, 12), WHITE)
    for (x1, y1), (x2, y2) in (((28, 48), (68, 24)), ((28, 48), (68, 72))):
        n = 20
        for i in range(n + 1):
            t = i / float(n)
            draw(c, circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 3.5), WHITE)
    c.save("Dashboard/ic_share")
    c = Canvas(96, 96)
    draw(c, rrect(30, 50, 34, 52, 5, -6), WHITE)
    draw(c, rrect(66, 50, 34, 52, 5, 6), WHITE)
    draw(c, rrect(48, 50, 6, 56, 3), GREY_DARK)
    c.save("Dashboard/ic_tutorial")


def mode_single():
    c = Canvas(200, 200)
    for i, col in enumerate((BLUE, RED, GREEN, YELLOW)):
        pawn(c, 36 + i * 43, 172, 110, col)
    c.save("Dashboard/mode_single")


def mode_teamup():
    c = Canvas(200, 200)
    draw(c, circle(58, 108, 54), (255, 255, 255, 40))
    draw(c, circle(142, 108, 54), (255, 255, 255, 40))
    pawn(c, 40, 160, 96, BLUE)
    pawn(c, 76, 160, 96, GREEN)
    pawn(c, 124, 160, 96, RED)
    pawn(c, 160, 160, 96, YELLOW)
    c.save("Dashboard/mode_teamup")


def main():
    for make in (mode_local, mode_computer, mode_online, mode_friends, radios, marks, count_tiles, tokens,
                 toggles, profile_ic, timer_ring, trophy, icons, mode_single, mode_teamup):
        make()
    print("Ludo lobby sprites written to " + os.path.normpath(os.path.join(ROOT, "Dashboard")))


if __name__ == "__main__":
    main()
