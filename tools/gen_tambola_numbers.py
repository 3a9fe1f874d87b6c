#!/usr/bin/env python3
"""Speaks the Tambola numbers 1 to 90 into resources/Tambola/Numbers/<n>.wav.

Needs espeak-ng and sox (Debian packages of those names) only when run; the generated clips are
committed, so a fresh machine needs neither. Run: python3 tools/gen_tambola_numbers.py.
Each clip is 16 kHz mono, trimmed of silence and normalised, so every number sounds as loud.
"""
import os
import subprocess
import tempfile

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Tambola", "Numbers")
ONES = "zero one two three four five six seven eight nine".split()


def words(n):
    """The caller's line: single digits alone, others digit by digit and then whole."""
    if n < 10:
        return "Number %s." % ONES[n]
    return "%s %s, %d." % (ONES[n // 10], ONES[n % 10], n)


def speak(n, path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as raw:
        subprocess.run(["espeak-ng", "-v", "en-gb", "-s", "150", "-w", raw.name, words(n)], check=True)
        subprocess.run(["sox", raw.name, "-r", "16000", "-c", "1", "-b", "16", path,
                        "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
                        "norm", "-1"], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 91):
        speak(n, os.path.join(OUT, "%d.wav" % n))


if __name__ == "__main__":
    main()
