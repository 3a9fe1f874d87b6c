#!/usr/bin/env python3
"""Draws the Ludo table's sprites (tokens, ring, dice, board centre, seat panels, ...) into
resources/Play/ with the shared canvas of gen_sprites.py. Run: python3 tools/gen_ludo_table.py.
Deterministic, so the committed files change only when this script does.
"""
import math

from gen_sprites import Canvas, circle, draw, polygon, ring, rrect, star, turned, union

WHITE = (255, 255, 255, 255)
INK = (34, 36, 52, 255)
SHADOW = (0, 0, 0, 70)
# Seat cycle: blue, red, green, yellow, with a darker and a lighter shade of each.
COLOURS = {
    "blue": ((38, 173, 255, 255), (16, 104, 178, 255), (160, 222, 255, 255)),
    "red": ((237, 26, 33, 255), (150, 14, 20, 255), (255, 150, 152, 255)),
    "green": ((1, 159, 72, 255), (0, 96, 42, 255), (130, 224, 168, 255)),
    "yellow": ((255, 224, 22, 255), (196, 150, 0, 255), (255, 244, 160, 255)),
}


def token(name, col):
    base, dark, light = col
    c = Canvas(80, 92)
    draw(c, circle(40, 80, 26), SHADOW)
    draw(c, union(circle(40, 30, 22), polygon([(16, 78), (64, 78), (50, 38), (30, 38)])), dark)
    draw(c, union(circle(40, 29, 19), polygon([(20, 75), (60, 75), (47, 40), (33, 40)])), base)
    draw(c, rrect(40, 76, 50, 10, 5), dark)
    draw(c, circle(40, 29, 10), WHITE)
    draw(c, circle(40, 29, 6), base)
    draw(c, circle(34, 22, 4), (255, 255, 255, 150))
    c.save("Play/token_" + name)


def token_ring():
    c = Canvas(96, 96)
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 14)
        pts = [(48 + 46 * math.cos(a0), 48 + 46 * math.sin(a0)), (48 + 46 * math.cos(a1), 48 + 46 * math.sin(a1)),
               (48 + 36 * math.cos(a1), 48 + 36 * math.sin(a1)), (48 + 36 * math.cos(a0), 48 + 36 * math.sin(a0))]
        draw(c, polygon(pts), WHITE)
    draw(c, ring(48, 48, 36, 33), (255, 255, 255, 200))
    c.save("Play/token_ring")


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die(value, angle=0.0, name=None):
    c = Canvas(112, 112)
    draw(c, rrect(58, 60, 88, 88, 18, angle), SHADOW)
    draw(c, rrect(56, 56, 88, 88, 18, angle), (214, 216, 226, 255))
    draw(c, rrect(56, 54, 84, 82, 16, angle), WHITE)
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    for px, py in PIPS[value]:
        x, y = px * 23, py * 23
        draw(c, circle(56 + x * ca - y * sa, 54 + x * sa + y * ca, 8.5), (230, 40, 50, 255) if value == 1 else INK)
    c.save(name or "Play/dice_%d" % value)


def arc(cx, cy, r_out, r_in, start, end):
    """The part of a ring from `start` to `end` degrees (clockwise from the right)."""
    inside_ring, box = ring(cx, cy, r_out, r_in)

    def inside(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return inside_ring(x, y) and (start <= a <= end if start <= end else a >= start or a <= end)

    return inside, box


def die_ready():
    """The dice before its roll: a blank face with two chasing arrows that ask for the roll and
    show no value."""
    c = Canvas(112, 112)
    draw(c, rrect(56, 56, 108, 108, 26), (255, 214, 64, 120))
    draw(c, rrect(58, 60, 88, 88, 18), SHADOW)
    draw(c, rrect(56, 56, 88, 88, 18), (214, 216, 226, 255))
    draw(c, rrect(56, 54, 84, 82, 16), WHITE)
    arrow = (40, 168, 92, 255)
    for turn in (0, 180):
        draw(c, arc(56, 54, 25, 17, (200 + turn) % 360, (330 + turn) % 360), arrow)
        t = math.radians(330 + turn)
        tip = (56 + 21 * math.cos(t), 54 + 21 * math.sin(t))
        head = turned([(tip[0] - 10, tip[1] - 2), (tip[0] + 10, tip[1] - 2), (tip[0], tip[1] + 12)],
                      tip[0], tip[1], 330 + turn)
        draw(c, polygon(head), arrow)
    c.save("Play/dice_ready")


def dice_home():
    """The dice's highlight: a soft lit rim under the dice on its ground."""
    c = Canvas(104, 104)
    draw(c, rrect(52, 52, 100, 100, 22), (255, 255, 255, 60))
    draw(c, rrect(52, 52, 92, 92, 19), (255, 255, 255, 0))
    c.save("Play/dice_home")


def profile_turn():
    """The glow that swells around a seat's picture when its turn is given back after a return."""
    for i, (r, a) in enumerate([(46, 230), (50, 190), (54, 140), (58, 80)]):
        c = Canvas(128, 128)
        draw(c, ring(64, 64, r + 6, r), (255, 214, 64, a))
        c.save("Play/profile_turn_%d" % i)


def board_centre():
    s = 140
    c = Canvas(s, s)
    m = s / 2
    # Blue at the bottom, red on the left, green at the top, yellow on the right.
    draw(c, polygon([(0, s), (s, s), (m, m)]), COLOURS["blue"][0])
    draw(c, polygon([(0, 0), (0, s), (m, m)]), COLOURS["red"][0])
    draw(c, polygon([(0, 0), (s, 0), (m, m)]), COLOURS["green"][0])
    draw(c, polygon([(s, 0), (s, s), (m, m)]), COLOURS["yellow"][0])
    draw(c, star(m, m, 22, 9), (255, 255, 255, 230))
    c.save("Play/board_centre")


def simple(name, w, h, shapes):
    c = Canvas(w, h)
    for shape, col in shapes:
        draw(c, shape, col)
    c.save(name)


def panel_bg(path, col):
    base, dark, light = col
    c = Canvas(340, 150)
    draw(c, rrect(170, 78, 336, 142, 30), (0, 0, 0, 90))
    draw(c, rrect(170, 75, 336, 142, 30), dark)
    draw(c, rrect(170, 73, 328, 134, 26), (30, 36, 70, 255))
    draw(c, rrect(170, 40, 320, 60, 22), (255, 255, 255, 18))
    draw(c, rrect(170, 73, 328, 134, 26), (0, 0, 0, 0))
    c.save(path)


def dice_bg(path, col):
    base, dark, light = col
    c = Canvas(116, 116)
    draw(c, rrect(58, 60, 112, 112, 24), dark)
    draw(c, rrect(58, 57, 106, 106, 22), base)
    draw(c, rrect(58, 40, 94, 44, 18), (255, 255, 255, 50))
    c.save(path)


def avatar(path, col):
    base, dark, light = col
    c = Canvas(104, 104)
    draw(c, circle(52, 52, 50), dark)
    draw(c, circle(52, 52, 45), light)
    draw(c, circle(52, 40, 16), base)
    draw(c, union(rrect(52, 78, 50, 34, 16)), base)
    c.save(path)


def chat(path, col):
    base, dark, light = col
    c = Canvas(200, 70)
    draw(c, rrect(100, 30, 196, 56, 20), dark)
    draw(c, rrect(100, 29, 190, 50, 18), WHITE)
    draw(c, polygon([(30, 52), (52, 52), (28, 68)]), dark)
    c.save(path)


def main():
    for name, col in COLOURS.items():
        token(name, col)
    token_ring()
    for v in range(1, 7):
        die(v)
    for i, (v, a) in enumerate([(3, 20), (5, -25), (2, 40), (6, -10)]):
        die(v, a, "Play/dice_roll_%d" % i)
    die_ready()
    dice_home()
    profile_turn()
    board_centre()
    simple("Play/square", 44, 44, [(rrect(22, 22, 44, 44, 5), WHITE)])
    simple("Play/star", 40, 40, [(star(20, 21, 18, 8), WHITE)])
    simple("Play/base_spot", 64, 64, [(circle(32, 34, 29), (0, 0, 0, 60)), (circle(32, 32, 29), WHITE),
                                      (circle(32, 32, 24), (255, 255, 255, 255)), (ring(32, 32, 29, 24), (0, 0, 0, 40))])
    simple("Play/footprint", 32, 32, [(circle(12, 12, 7), WHITE), (circle(21, 22, 6), WHITE),
                                      (circle(8, 4, 2.5), WHITE), (circle(24, 12, 2.5), WHITE)])
    simple("Play/crown", 120, 90, [
        (polygon([(10, 80), (110, 80), (118, 20), (86, 48), (60, 8), (34, 48), (2, 20)]), (190, 132, 20, 255)),
        (polygon([(16, 74), (104, 74), (110, 30), (86, 54), (60, 18), (34, 54), (10, 30)]), (246, 190, 58, 255)),
        (circle(60, 16, 7), (255, 226, 130, 255)), (rrect(60, 80, 100, 10, 4), (190, 132, 20, 255))])
    simple("Play/arrow", 52, 52, [(polygon([(26, 50), (4, 22), (16, 22), (16, 2), (36, 2), (36, 22), (48, 22)]),
                                   (255, 214, 64, 255))])
    simple("Play/timer_ring", 128, 128, [(ring(64, 64, 63, 54), WHITE)])
    simple("Play/auto_on", 112, 46, [(rrect(56, 23, 110, 44, 22), (40, 168, 92, 255)), (circle(88, 23, 17), WHITE)])
    simple("Play/auto_off", 112, 46, [(rrect(56, 23, 110, 44, 22), (96, 100, 130, 255)), (circle(24, 23, 17), WHITE)])
    simple("Play/blast", 170, 170, [(ring(85, 85, 84, 64), WHITE), (star(85, 85, 58, 24, 8), (255, 255, 255, 200))])
    panel_bg("Play/blue_player_bg", COLOURS["blue"])
    panel_bg("Play/red_player+bg", COLOURS["red"])
    panel_bg("Play/green_player_bg", COLOURS["green"])
    panel_bg("Play/yellow_player_bg", COLOURS["yellow"])
    for name, col in COLOURS.items():
        dice_bg("Play/%s_dice_bg" % name, col)
        avatar("Play/%s_player" % name, col)
    chat("Play/blue_chat", COLOURS["blue"])
    chat("Play/chat_red", COLOURS["red"])
    chat("Play/chat_green", COLOURS["green"])
    chat("Play/yellow_chat", COLOURS["yellow"])


if __name__ == "__main__":
    main()
