#!/usr/bin/env python3
"""Writes the placeholder sounds of the levels: short synthesised clicks, creaks, slides and
chimes, mono 8-bit WAV at 8 kHz, a few kilobytes each, one per sound group a level plays (the
groups are listed in assets/audio/groups.json and point here). Every level's sounds are rows of
one table, tools/level_sounds.json: level id -> clip name -> the parts mixed into the clip, each
part a generator below and its arguments (a trailing object holds named ones), e.g.
    "LVL16_insertgear": [["clicks", 2, 0.05, 0.3, 0.7, 19, 1200], ["tone", [523, 784], 0.3, 0.2]]
A level's clips go to Sound/Level<N>/ under the asset folder.

Run from anywhere:  python3 tools/make_level_sounds.py [LEVEL ...] [--assets FOLDER]
(no level: every level in the table). The output is deterministic (fixed noise seeds), so
re-running it changes no file.
"""
import json
import math
import os
import random
import sys

# The same WAV format as the game's other placeholder sounds.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_placeholder_sounds import RATE, envelope, frames, write_wav  # noqa: E402

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level_sounds.json")


n_of = frames


def env(i, n, attack=0.005, release=0.5):
    """The shared envelope with the levels' sharper attack and longer release."""
    return envelope(i, n, attack, release)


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


GENERATORS = {"tone": tone, "noise": noise, "clicks": clicks, "creak": creak}


def render(parts, where):
    """The samples of one clip from its parts; a single part is used as it stands."""
    tracks = []
    for part in parts:
        if not part or part[0] not in GENERATORS:
            raise ValueError("%s: unknown generator %r (one of %s)" % (where, part[:1], ", ".join(sorted(GENERATORS))))
        args = list(part[1:])
        named = args.pop() if args and isinstance(args[-1], dict) else {}
        tracks.append(GENERATORS[part[0]](*args, **named))
    if not tracks:
        raise ValueError("%s: no parts" % where)
    return tracks[0] if len(tracks) == 1 else mix(*tracks)


def load_table(path=TABLE):
    with open(path) as f:
        return json.load(f)


def save_table(table, path=TABLE):
    """One clip a line, levels in order, so a diff shows the clip that changed."""
    lines = ["{"]
    levels = sorted(table, key=int)
    for i, level in enumerate(levels):
        clips = table[level]
        if not clips:
            lines.append('  "%s": {}%s' % (level, "," if i + 1 < len(levels) else ""))
            continue
        lines.append('  "%s": {' % level)
        names = sorted(clips)
        for j, name in enumerate(names):
            lines.append("    %s: %s%s" % (json.dumps(name), json.dumps(clips[name]), "," if j + 1 < len(names) else ""))
        lines.append("  }" + ("," if i + 1 < len(levels) else ""))
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    args = sys.argv[1:]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    if "--assets" in args:
        at = args.index("--assets")
        root = args[at + 1]
        del args[at:at + 2]
    table = load_table()
    levels = args or sorted(table, key=int)
    for level in levels:
        if level not in table:
            sys.exit("make_level_sounds: level %s has no row in %s" % (level, TABLE))
        folder = os.path.join(root, "Sound", "Level%s" % level)
        for name, parts in sorted(table[level].items()):
            write_wav(os.path.join(folder, name + ".wav"), render(parts, "level %s, %s" % (level, name)))
        print("wrote %d clips to %s" % (len(table[level]), os.path.normpath(folder)))


if __name__ == "__main__":
    main()
