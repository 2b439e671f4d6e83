#!/usr/bin/env python3
"""Writes data/BEEP.WAV: a short beep of our own (0.12 s, 880 Hz, soft edges).

Standard library only; run it again to regenerate the committed file:
    python3 tools/make_beep.py
"""
import math
import pathlib
import struct
import wave

RATE = 22050
SECONDS = 0.12
FREQ = 880.0
AMPLITUDE = 0.35
FADE = 0.01  # seconds of fade in and out, so the beep does not click


def samples():
    n = int(RATE * SECONDS)
    fade = int(RATE * FADE)
    for i in range(n):
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        v = AMPLITUDE * edge * math.sin(2 * math.pi * FREQ * i / RATE)
        yield int(round(v * 32767))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "data" / "BEEP.WAV"
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples()))
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
