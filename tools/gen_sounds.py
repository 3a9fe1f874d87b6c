#!/usr/bin/env python3
"""Writes the app's sound clips as short generated tones (16-bit mono WAV) into resources/Sounds.

Run from anywhere: python3 tools/gen_sounds.py. The output is deterministic, so the committed
files only change when this script does.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sounds")


def note(freq, seconds, volume=0.5, shape="sine", attack=0.005, release=0.05):
    """One note with a short attack and a linear release, as float samples."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * phase)
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
            v *= 0.4
        else:  # triangle
            v = 4 * abs(phase - 0.5) - 1
        env = min(1.0, t / attack) if attack > 0 else 1.0
        left = seconds - t
        if left < release:
            env *= left / release
        out.append(v * env * volume)
    return out


def sweep(f0, f1, seconds, volume=0.5):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += f / RATE
        env = 1 - i / n
        out.append(math.sin(2 * math.pi * phase) * env * volume)
    return out


def noise(seconds, volume=0.4, rng=None):
    rng = rng or random.Random(7)
    n = int(RATE * seconds)
    return [rng.uniform(-1, 1) * volume * (1 - i / n) ** 2 for i in range(n)]


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def arpeggio(freqs, step, volume=0.45, shape="sine"):
    return seq(*(note(f, step, volume, shape, release=step * 0.6) for f in freqs))


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88
C5, D5, E5, G5, A5, C6 = 523.25, 587.33, 659.25, 783.99, 880.0, 1046.5
Eb4, Ab4, Bb3 = 311.13, 415.30, 233.08


def dice_roll():
    rng = random.Random(11)
    return seq(*(seq(noise(0.05, 0.5, rng), silence(0.03 + 0.01 * k)) for k in range(7)))


def music():
    melody = [C5, E5, G5, E5, D5, F4 * 2, A5, G5, E5, C5, D5, E5, C5, G4, A4, C5]
    lead = seq(*(note(f, 0.375, 0.22, "triangle", release=0.2) for f in melody))
    bass_notes = [C4 / 2, A4 / 4, F4 / 2, G4 / 2]
    bass = seq(*(note(f, 1.5, 0.18, "sine", release=0.4) for f in bass_notes))
    return mix(lead, bass)


CLIPS = {
    "button_click": lambda: note(1800, 0.04, 0.5, "square", attack=0.001, release=0.03),
    "dice_roll": dice_roll,
    "time_out": lambda: seq(note(A4, 0.15, 0.5, "square"), note(E4, 0.3, 0.5, "square")),
    "timer": lambda: note(1200, 0.06, 0.4, "sine", attack=0.001),
    "move_token": lambda: note(880, 0.08, 0.45, "triangle", attack=0.002),
    "user_turn": lambda: seq(note(G5, 0.12, 0.45), note(C6, 0.25, 0.45)),
    "token_kill": lambda: sweep(900, 150, 0.45, 0.5),
    "token_safe": lambda: seq(note(E5, 0.1, 0.45), note(A5, 0.2, 0.45)),
    "reach_home": lambda: arpeggio([C5, E5, G5, C6], 0.12),
    "dealing_cards": lambda: noise(0.09, 0.35, random.Random(3)),
    "win": lambda: arpeggio([C5, E5, G5, C6, G5, C6], 0.14, shape="triangle"),
    "early_five": lambda: arpeggio([C5, D5, E5], 0.15),
    "top_line": lambda: arpeggio([D5, G5, D5 * 2], 0.15),
    "middle_line": lambda: arpeggio([E5, A5, E5 * 2], 0.15),
    "bottom_line": lambda: arpeggio([G4, C5, G5], 0.15),
    "four_corners": lambda: arpeggio([C5, G5, C5, G5], 0.12),
    "full_house": lambda: arpeggio([C5, E5, G5, C6, E5 * 2, G5 * 2], 0.13, shape="triangle"),
    "win_ludo": lambda: seq(arpeggio([C5, E5, G5], 0.15), note(C6, 0.6, 0.45, "triangle", release=0.4)),
    "win_tambola": lambda: seq(arpeggio([G4, C5, E5, G5], 0.13), note(C6, 0.6, 0.45, "triangle", release=0.4)),
    "lose_ludo": lambda: seq(arpeggio([G4, Eb4, C4], 0.22), note(Bb3, 0.5, 0.4, release=0.35)),
    "lose_tambola": lambda: seq(arpeggio([A4, F4, D4], 0.22), note(Ab4 / 2, 0.5, 0.4, release=0.35)),
    "music": music,
}
# One short distinct ping per canned chat message.
for k in range(10):
    CLIPS["chat_%d" % k] = (lambda f: lambda: seq(note(f, 0.08, 0.4), note(f * 1.5, 0.14, 0.4)))(C5 * 2 ** (k / 12))


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        scale = min(1.0, 0.95 / peak)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in sorted(CLIPS.items()):
        write(name, make())
    print("wrote %d clips to %s" % (len(CLIPS), os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
