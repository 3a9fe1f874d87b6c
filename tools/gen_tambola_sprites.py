#!/usr/bin/env python3
"""Draws the Tambola table's and lobby's sprites into resources/Tambola/: the four ball designs
and their ring, the called-number disc of the board, the mark stamp of a ticket cell, the left
slider's tabs, the sound switch, the six prize badges, the ticket-card icon and the spinning
burst behind a won prize. Uses the shapes of gen_sprites.py.
Run: python3 tools/gen_tambola_sprites.py. Deterministic output.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sprites import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, WHITE, Canvas, circle, draw, polygon,  # noqa: E402
                         ring, rrect, star, union)

BALLS = [((226, 64, 58, 255), (150, 30, 30, 255)), ((46, 120, 226, 255), (24, 64, 150, 255)),
         ((40, 170, 92, 255), (20, 104, 52, 255)), ((150, 76, 210, 255), (90, 40, 140, 255))]
CREAM, PAPER_LINE = (255, 246, 222, 255), (226, 196, 140, 255)
TAB_ON, TAB_OFF = (246, 190, 58, 255), (64, 96, 88, 255)
ICON_ON, ICON_OFF = (48, 32, 0, 255), (214, 232, 224, 255)


def ball(i):
    fill, edge = BALLS[i]
    c = Canvas(96, 96)
    draw(c, circle(48, 50, 44), (0, 0, 0, 60))
    draw(c, circle(48, 48, 44), edge)
    draw(c, circle(48, 46, 41), fill)
    draw(c, circle(48, 48, 27), WHITE)
    draw(c, ring(48, 48, 27, 24), edge)
    draw(c, circle(34, 26, 9), (255, 255, 255, 90))
    c.save("Tambola/ball%d" % (i + 1))


def ball_ring():
    c = Canvas(112, 112)
    draw(c, ring(56, 56, 55, 48), GOLD)
    draw(c, ring(56, 56, 55, 53), GOLD_LIGHT)
    c.save("Tambola/ring")


def called():
    c = Canvas(64, 64)
    draw(c, circle(32, 33, 29), (150, 60, 10, 255))
    draw(c, circle(32, 32, 29), (246, 120, 40, 255))
    draw(c, circle(32, 32, 22), (255, 150, 70, 255))
    c.save("Tambola/called")


def stamp():
    """The dauber mark under a ticket number: a light marigold disc with an orange rim, on which
    the dark red number stays readable."""
    c = Canvas(80, 80)
    draw(c, circle(40, 40, 36), (255, 204, 64, 210))
    draw(c, ring(40, 40, 36, 31), (226, 120, 20, 240))
    c.save("Tambola/mark")


def tab(name, icon, selected):
    c = Canvas(96, 96)
    draw(c, rrect(48, 48, 88, 88, 22), TAB_ON if selected else TAB_OFF)
    for shape in icon:
        draw(c, shape, ICON_ON if selected else ICON_OFF)
    c.save("Tambola/%s_%s" % (name, "selected" if selected else "unselected"))




def person_icon():
    body = rrect(48, 70, 48, 30, 14)
    return [circle(48, 34, 14), body]


def grid_icon():
    return [rrect(28 + (i % 3) * 20, 28 + (i // 3) * 20, 15, 15, 3) for i in range(9)]


def back_icon():
    return [polygon([(22, 48), (46, 26), (46, 40), (74, 40), (74, 56), (46, 56), (46, 70)])]


def speaker(muted):
    c = Canvas(96, 96)
    draw(c, circle(48, 48, 44), (30, 70, 60, 255))
    draw(c, polygon([(24, 38), (36, 38), (52, 24), (52, 72), (36, 58), (24, 58)]), WHITE)
    if muted:
        for a in (45, -45):
            draw(c, rrect(68, 48, 26, 6, 3, a), (240, 80, 80, 255))
    else:
        draw(c, lambda_arc(56, 48, 14, 9), WHITE)
        draw(c, lambda_arc(56, 48, 24, 19), WHITE)
    c.save("Tambola/" + ("mute" if muted else "sound_on"))


def lambda_arc(cx, cy, r_out, r_in):
    inside_ring, box = ring(cx, cy, r_out, r_in)
    return (lambda x, y: x > cx + 2 and abs(y - cy) < (x - cx) * 1.2 and inside_ring(x, y)), box


def badge(name, rows, corners=False, five=False):
    """A small ticket with the cells of its prize lit."""
    c = Canvas(160, 120)
    draw(c, rrect(80, 62, 152, 108, 16), (0, 0, 0, 60))
    draw(c, rrect(80, 60, 152, 108, 16), CREAM)
    draw(c, rrect(80, 60, 140, 96, 10), PAPER_LINE)
    lit_cells = set()
    for r in rows:
        lit_cells.update((r, col) for col in range(5))
    if corners:
        lit_cells.update([(0, 0), (0, 4), (2, 0), (2, 4)])
    if five:
        lit_cells.update([(0, 1), (1, 3), (2, 0), (1, 0), (2, 4)])
    for r in range(3):
        for col in range(5):
            x, y = 28 + col * 26, 30 + r * 30
            lit = (r, col) in lit_cells
            draw(c, rrect(x, y, 22, 24, 5), (226, 64, 58, 255) if lit else CREAM)
            if lit:
                draw(c, circle(x, y, 6), WHITE)
    c.save("Tambola/" + name)


def ticket_icon(count):
    c = Canvas(128, 96)
    for k in range(count):
        dx = (k - (count - 1) / 2.0) * 14
        draw(c, rrect(64 + dx, 50 - k * 4, 88, 60, 10), (0, 0, 0, 50))
        draw(c, rrect(64 + dx, 48 - k * 4, 88, 60, 10), CREAM)
        for col in range(4):
            draw(c, rrect(36 + dx + col * 19, 48 - k * 4, 13, 36, 3), (226, 64, 58, 255) if (col + k) % 2 else
                 PAPER_LINE)
    c.save("Tambola/tickets_%d" % count)


def radio(on):
    c = Canvas(64, 64)
    draw(c, circle(32, 33, 28), (0, 0, 0, 60))
    draw(c, circle(32, 32, 28), WHITE)
    draw(c, ring(32, 32, 28, 23), GOLD_DARK if on else (150, 150, 150, 255))
    if on:
        draw(c, circle(32, 32, 15), (40, 168, 92, 255))
    c.save("Tambola/ticket_radio_" + ("on" if on else "off"))


def burst():
    c = Canvas(256, 256)
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        draw(c, polygon([(128, 128), (128 + 128 * math.cos(a), 128 + 128 * math.sin(a)),
                         (128 + 128 * math.cos(b), 128 + 128 * math.sin(b))]), (255, 220, 90, 120))
    draw(c, star(128, 128, 60, 30, 8), (255, 236, 150, 200))
    c.save("Tambola/burst")


def trophy():
    c = Canvas(160, 160)
    draw(c, rrect(80, 140, 80, 16, 4), GOLD_DARK)
    draw(c, rrect(80, 118, 18, 34, 4), GOLD_DARK)
    draw(c, ring(40, 54, 22, 14), GOLD_DARK)
    draw(c, ring(120, 54, 22, 14), GOLD_DARK)
    draw(c, polygon([(36, 24), (124, 24), (112, 80), (80, 104), (48, 80)]), GOLD)
    draw(c, star(80, 56, 20, 9), GOLD_LIGHT)
    c.save("Tambola/trophy")


def main():
    for i in range(4):
        ball(i)
    ball_ring()
    called()
    stamp()
    for selected in (True, False):
        tab("user", person_icon(), selected)
        tab("numbers", grid_icon(), selected)
        tab("back", back_icon(), selected)
    speaker(False)
    speaker(True)
    badge("early_five", [], five=True)
    badge("top_line", [0])
    badge("middle_line", [1])
    badge("bottom_line", [2])
    badge("4_corners", [], corners=True)
    badge("ful_house", [0, 1, 2])
    for n in (1, 2, 3):
        ticket_icon(n)
    radio(True)
    radio(False)
    burst()
    trophy()


if __name__ == "__main__":
    main()
