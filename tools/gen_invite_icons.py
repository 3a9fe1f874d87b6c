#!/usr/bin/env python3
"""Draws the invitation popup's two amount icons into resources/DashBoard/: a gold coin
(ic_coins, amounts in coins) and a poker chip (ic_chips, practice chips). Uses the shapes of
gen_sprites.py. Run: python3 tools/gen_invite_icons.py. Deterministic output.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sprites import (GOLD, GOLD_DARK, GOLD_LIGHT, ROOT, WHITE, Canvas, circle, draw, ring,  # noqa: E402
                         rrect)

CHIP, CHIP_DARK = (214, 64, 64, 255), (150, 36, 36, 255)


def ic_coins():
    c = Canvas(96, 96)
    for dy in (18, 10):  # a small stack behind the front coin
        draw(c, circle(48, 44 + dy, 38), GOLD_DARK)
        draw(c, circle(48, 40 + dy, 38), GOLD)
    draw(c, circle(48, 38, 38), GOLD_DARK)
    draw(c, circle(48, 34, 38), GOLD)
    draw(c, ring(48, 34, 30, 25), GOLD_DARK)
    draw(c, circle(48, 34, 14), GOLD_LIGHT)
    c.save("DashBoard/ic_coins")


def ic_chips():
    c = Canvas(96, 96)
    draw(c, circle(48, 50, 44), CHIP_DARK)
    draw(c, circle(48, 47, 44), CHIP)
    for i in range(6):  # the edge marks of a casino chip
        t = 90 + i * 60
        x, y = 48 + 36 * math.cos(math.radians(t)), 47 + 36 * math.sin(math.radians(t))
        draw(c, rrect(x, y, 10, 16, 3, t - 90), WHITE)
    draw(c, ring(48, 47, 27, 23), WHITE)
    draw(c, circle(48, 47, 18), CHIP_DARK)
    c.save("DashBoard/ic_chips")


def main():
    ic_coins()
    ic_chips()
    print("invitation icons written to " + os.path.normpath(os.path.join(ROOT, "DashBoard")))


if __name__ == "__main__":
    main()
