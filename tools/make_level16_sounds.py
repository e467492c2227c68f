#!/usr/bin/env python3
"""Writes the placeholder sounds of level 16 (the toymaker's study) under
assets/Sound/Level16/: short synthesised clicks, creaks, slides and chimes, mono 8-bit WAV at
8 kHz, a few kilobytes each, one per sound group the level plays (the groups are listed in
assets/audio/groups.json and point here).

Run from anywhere:  python3 tools/make_level16_sounds.py [asset folder]
The output is deterministic (fixed noise seeds), so re-running it changes no file.
"""
import math
import os
import random
import sys
import wave

# The same WAV format as the game's other placeholder sounds.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_placeholder_sounds import RATE, write_wav  # noqa: E402


def n_of(seconds):
    return int(RATE * seconds)


def env(i, n, attack=0.005, release=0.5):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = length * release
    r = 1.0 if t < length - tail else max(0.0, (length - t) / tail)
    return a * r


def tone(freqs, seconds, volume=0.5, release=0.5, glide=0.0):
    n = n_of(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(math.sin(2 * math.pi * (f + glide * t) * t) for f in freqs) / len(freqs)
        out.append(volume * env(i, n, release=release) * s)
    return out


def noise(seconds, volume=0.4, seed=1, smooth=0.0, release=0.6):
    rng = random.Random(seed)
    n = n_of(seconds)
    out, last = [], 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        out.append(volume * env(i, n, release=release) * last)
    return out


def clicks(count, spacing, seconds, volume=0.6, seed=3, pitch=900):
    n = n_of(seconds)
    out = [0.0] * n
    rng = random.Random(seed)
    for k in range(count):
        start = n_of(k * spacing)
        for j in range(n_of(0.012)):
            if start + j < n:
                out[start + j] += volume * math.sin(2 * math.pi * pitch * j / RATE) * (1 - j / n_of(0.012)) * rng.uniform(0.7, 1)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [max(-1.0, min(1.0, sum(p[i] for p in parts if i < len(p)))) for i in range(n)]


def creak(seconds, base=180, seed=5, volume=0.45):
    rng = random.Random(seed)
    n = n_of(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = base * (1 + 0.3 * math.sin(2 * math.pi * 3 * i / RATE)) + rng.uniform(-20, 20)
        phase += 2 * math.pi * f / RATE
        s = 1.0 if math.sin(phase) > 0 else -1.0
        out.append(volume * 0.5 * s * env(i, n, release=0.4))
    return out


SOUNDS = {
    "LVL16_bookopen": lambda: mix(noise(0.35, 0.35, 11, 0.6), tone([220], 0.2, 0.2)),
    "LVL16_bookturnpage": lambda: noise(0.3, 0.3, 12, 0.3),
    "LVL16_bookunbutton": lambda: mix(clicks(2, 0.06, 0.2, 0.7, 13, 1400), tone([660], 0.12, 0.2)),
    "LVL16_dollpositiontoform": lambda: mix(clicks(6, 0.07, 0.6, 0.5, 14, 1100), tone([392, 523], 0.6, 0.25)),
    "LVL16_doorsqueak": lambda: creak(0.9, 240, 15),
    "LVL16_doorunlock": lambda: mix(clicks(3, 0.09, 0.4, 0.8, 16, 700), tone([110], 0.3, 0.3)),
    "LVL16_draweropen": lambda: noise(0.5, 0.35, 17, 0.85),
    "LVL16_insertdoll": lambda: mix(noise(0.25, 0.3, 18, 0.7), tone([300], 0.15, 0.25)),
    "LVL16_insertgear": lambda: mix(clicks(2, 0.05, 0.3, 0.7, 19, 1200), tone([523, 784], 0.3, 0.2)),
    "LVL16_insertkey": lambda: mix(clicks(2, 0.04, 0.25, 0.8, 20, 1600), noise(0.2, 0.2, 20, 0.2)),
    "LVL16_insertwindingkey": lambda: mix(clicks(3, 0.05, 0.35, 0.7, 21, 1500), tone([880], 0.2, 0.15)),
    "LVL16_leverswitchstartwings": lambda: mix(clicks(1, 0, 0.6, 0.9, 22, 500), tone([130, 196], 0.6, 0.35, glide=80)),
    "LVL16_lockpopup": lambda: mix(tone([440, 660], 0.3, 0.3, glide=300), clicks(1, 0, 0.3, 0.6, 23, 900)),
    "LVL16_openkettlelid": lambda: mix(tone([1046, 1318], 0.4, 0.25), clicks(1, 0, 0.4, 0.7, 24, 2000)),
    "LVL16_pullcanvas": lambda: noise(0.6, 0.4, 25, 0.9),
    "LVL16_pulldoorlid": lambda: mix(creak(0.5, 320, 26, 0.3), noise(0.5, 0.2, 26, 0.8)),
    "LVL16_pullglassdoor": lambda: mix(tone([1568, 2093], 0.4, 0.15), noise(0.4, 0.15, 27, 0.9)),
    "LVL16_pushinkdown": lambda: mix(clicks(2, 0.12, 0.4, 0.8, 28, 600), noise(0.4, 0.25, 28, 0.5)),
    "LVL16_rotategear_lp": lambda: clicks(10, 0.1, 1.0, 0.5, 29, 1000),
    "LVL16_rotategearend": lambda: mix(clicks(1, 0, 0.3, 0.9, 30, 800), tone([196], 0.3, 0.3)),
    "LVL16_unhookdoorlid": lambda: mix(clicks(1, 0, 0.25, 0.9, 31, 1800), tone([1175], 0.2, 0.2)),
    "LVL16_unlockglasscage": lambda: mix(clicks(2, 0.08, 0.35, 0.8, 32, 1300), tone([1318], 0.3, 0.15)),
    "LVL16_wings_work_lp": lambda: mix(noise(0.6, 0.35, 33, 0.92, release=0.8), clicks(1, 0, 0.6, 0.4, 33, 400)),
    "LVL18_handlerotate": lambda: clicks(8, 0.08, 0.7, 0.5, 34, 700),
    "LVL18_rotateshapewheel": lambda: clicks(10, 0.07, 0.75, 0.45, 35, 1250),
    "LVL2_thorwbrick": lambda: mix(noise(0.45, 0.5, 36, 0.6), tone([90], 0.35, 0.4)),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    folder = os.path.join(root, "Sound", "Level16")
    for name, make in sorted(SOUNDS.items()):
        write_wav(os.path.join(folder, name + ".wav"), make())
    print("wrote %d clips to %s" % (len(SOUNDS), os.path.normpath(folder)))


if __name__ == "__main__":
    main()
