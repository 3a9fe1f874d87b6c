#!/usr/bin/env python3
"""Draws the 30 emoji of the Ludo table ("emoji/Emoji_0" .. "Emoji_29"), their 30 short sounds
("EmojiSound/Emoji_0" .. ) and the win and lose pictures, with the shared canvas of
gen_sprites.py and the tones of gen_sounds.py. Run: python3 tools/gen_ludo_emoji.py.
"""
import math
import os
import struct
import wave

from gen_sprites import Canvas, circle, draw, polygon, ring, rrect, star, union
from gen_sounds import RATE, note, seq, sweep

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
INK = (52, 34, 20, 255)
WHITE = (255, 255, 255, 255)
FACES = [(255, 206, 64, 255), (255, 176, 60, 255), (250, 120, 110, 255), (120, 200, 255, 255), (170, 230, 120, 255)]


def eyes(c, kind, cx=48, cy=42):
    for dx in (-15, 15):
        x = cx + dx
        if kind == 0:
            draw(c, circle(x, cy, 6), INK)
        elif kind == 1:  # happy arcs
            draw(c, ring(x, cy + 4, 8, 4.5), INK)
            draw(c, rrect(x, cy + 8, 20, 9, 0), (0, 0, 0, 0))
        elif kind == 2:  # wide
            draw(c, circle(x, cy, 9), WHITE)
            draw(c, circle(x + 1, cy + 1, 4.5), INK)
        elif kind == 3:  # wink on the right
            if dx < 0:
                draw(c, circle(x, cy, 6), INK)
            else:
                draw(c, rrect(x, cy, 14, 4, 2), INK)
        elif kind == 4:  # hearts
            draw(c, union(circle(x - 4, cy - 2, 5), circle(x + 4, cy - 2, 5),
                          polygon([(x - 9, cy), (x + 9, cy), (x, cy + 10)])), (222, 40, 60, 255))
        else:  # sunglasses
            draw(c, rrect(x, cy, 24, 14, 5), INK)


def mouth(c, kind, cx=48, cy=66):
    if kind == 0:  # smile
        draw(c, polygon([(cx - 18, cy - 4), (cx + 18, cy - 4), (cx + 10, cy + 8), (cx - 10, cy + 8)]), INK)
    elif kind == 1:  # grin with teeth
        draw(c, rrect(cx, cy, 40, 18, 8), INK)
        draw(c, rrect(cx, cy - 3, 34, 7, 3), WHITE)
    elif kind == 2:  # open "o"
        draw(c, circle(cx, cy + 2, 8), INK)
    elif kind == 3:  # sad
        draw(c, polygon([(cx - 14, cy + 8), (cx + 14, cy + 8), (cx + 8, cy), (cx - 8, cy)]), INK)
    else:  # tongue
        draw(c, rrect(cx, cy - 2, 32, 8, 4), INK)
        draw(c, circle(cx + 6, cy + 6, 7), (230, 80, 100, 255))


def emoji(i):
    c = Canvas(96, 96)
    face = FACES[i % len(FACES)]
    draw(c, circle(48, 50, 44), (0, 0, 0, 50))
    draw(c, circle(48, 48, 44), face)
    draw(c, circle(38, 30, 16), (255, 255, 255, 60))
    eyes(c, (i // 5) % 6)
    mouth(c, i % 5)
    if i % 7 == 6:  # a sweat drop
        draw(c, union(circle(80, 30, 6), polygon([(74, 28), (86, 28), (80, 16)])), (120, 200, 255, 255))
    c.save("emoji/Emoji_%d" % i)


def write(name, samples):
    path = os.path.join(ROOT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * min(1.0, 0.9 / peak))) * 32767)) for s in samples))


def emoji_sound(i):
    base = 330 * 2 ** ((i % 12) / 12.0)
    if i % 3 == 0:
        return seq(note(base, 0.07, 0.4), note(base * 1.25, 0.07, 0.4), note(base * 1.5, 0.12, 0.4))
    if i % 3 == 1:
        return sweep(base, base * 2, 0.22, 0.4)
    return seq(note(base * 1.5, 0.1, 0.4, "triangle"), note(base, 0.16, 0.4, "triangle"))


def trophy():
    c = Canvas(240, 240)
    gold, dark, light = (246, 190, 58, 255), (190, 132, 20, 255), (255, 226, 130, 255)
    draw(c, ring(62, 80, 36, 22), dark)
    draw(c, ring(178, 80, 36, 22), dark)
    draw(c, polygon([(50, 40), (190, 40), (170, 130), (120, 150), (70, 130)]), gold)
    draw(c, polygon([(60, 44), (120, 44), (110, 120), (78, 124)]), light)
    draw(c, rrect(120, 168, 30, 40, 6), dark)
    draw(c, rrect(120, 205, 110, 26, 8), dark)
    draw(c, star(120, 86, 26, 11), WHITE)
    c.save("Play/trophy")


def lose_face():
    c = Canvas(240, 240)
    draw(c, circle(120, 124, 104), (0, 0, 0, 60))
    draw(c, circle(120, 120, 104), (150, 170, 220, 255))
    for dx in (-38, 38):
        draw(c, circle(120 + dx, 100, 13), INK)
    draw(c, polygon([(80, 178), (160, 178), (146, 158), (94, 158)]), INK)
    draw(c, union(circle(172, 128, 10), polygon([(163, 124), (181, 124), (172, 104)])), (120, 200, 255, 255))
    c.save("Play/lose_face")


def main():
    for i in range(30):
        emoji(i)
        write("EmojiSound/Emoji_%d" % i, emoji_sound(i))
    trophy()
    lose_face()


if __name__ == "__main__":
    main()
