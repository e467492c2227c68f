#!/usr/bin/env python3
"""Writes the game's placeholder sounds: short synthesised tones and noises, mono 8-bit
WAV at 8 kHz, a few kilobytes each, so the game is not mute before real audio exists.

Run from anywhere:  python3 tools/make_placeholder_sounds.py [asset folder]
The output is deterministic (fixed noise seeds), so re-running it changes no file.
The clip paths match assets/audio/groups.json and the chapter folders the sound engine
reads ("Sound/Drones/Chapter<n>Drone", "Sound/Music/Ch 0<n>", "Sound/AmbientFX/Ch 0<n>").
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 8000


def write_wav(path, samples):
    """Float samples in -1..1 to unsigned 8-bit PCM."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(data)


def frames(seconds):
    return int(RATE * seconds)


def envelope(i, n, attack=0.01, release=0.3):
    """Linear attack, exponential-ish release over the last share of the clip."""
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = length * release
    r = 1.0 if t < length - tail else max(0.0, (length - t) / tail)
    return a * r


def tone(freqs, seconds, volume=0.6, attack=0.01, release=0.3, decay=0.0):
    n = frames(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out.append(volume * s * envelope(i, n, attack, release) * math.exp(-decay * t))
    return out


def sweep(f0, f1, seconds, volume=0.5, noise=0.0, seed=1):
    rnd = random.Random(seed)
    n = frames(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        s = (1 - noise) * math.sin(phase) + noise * rnd.uniform(-1, 1)
        out.append(volume * s * math.sin(math.pi * i / n))
    return out


def noise(seconds, volume=0.4, smooth=0.5, seed=1, shape="decay"):
    """Smoothed white noise; `smooth` near 1 darkens it (a one-pole low-pass)."""
    rnd = random.Random(seed)
    n = frames(seconds)
    out, y = [], 0.0
    for i in range(n):
        y = smooth * y + (1 - smooth) * rnd.uniform(-1, 1)
        if shape == "decay":
            e = math.exp(-6.0 * i / n)
        elif shape == "rise":
            e = (i / n) ** 0.5 * (1 - i / n) * 2
        else:  # swell: up and down
            e = math.sin(math.pi * i / n)
        out.append(volume * 3 * y * e)
    return out


def notes(sequence, note_seconds, volume=0.5):
    out = []
    for f in sequence:
        out += tone([f, 2 * f], note_seconds, volume, attack=0.005, release=0.6, decay=3.0)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def loop_drone(freqs, seconds=1.0, volume=0.5, wobble=2):
    """Whole-number frequencies over a whole second loop without a click."""
    n = frames(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out.append(volume * s * (0.8 + 0.2 * math.sin(2 * math.pi * wobble * t)))
    return out


def ticks(seconds, interval, freq, seed=1):
    rnd = random.Random(seed)
    n = frames(seconds)
    out = [0.0] * n
    step = frames(interval)
    for start in range(0, n, step):
        for i in range(min(frames(0.02), n - start)):
            out[start + i] += 0.5 * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-200 * i / RATE)
    return [s + 0.02 * rnd.uniform(-1, 1) for s in out]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    ui = os.path.join(root, "Sound", "UI")
    clips = {
        os.path.join(ui, "ui_tapgeneral.wav"): tone([1200], 0.08, 0.5, attack=0.002, decay=40),
        os.path.join(ui, "Click_a.wav"): noise(0.05, 0.5, smooth=0.2, seed=11),
        os.path.join(ui, "Click_b.wav"): tone([900], 0.05, 0.5, attack=0.001, decay=60),
        os.path.join(ui, "ui_cameramoveIN.wav"): sweep(250, 800, 0.35, 0.4, noise=0.5, seed=3),
        os.path.join(ui, "ui_cameramoveOUT.wav"): sweep(800, 250, 0.35, 0.4, noise=0.5, seed=4),
        os.path.join(ui, "ui_itempickup.wav"): notes([660, 990], 0.12),
        os.path.join(ui, "ui_gemcollected.wav"): notes([880, 1109, 1319], 0.16),
        os.path.join(ui, "ui_pergamentopen.wav"): noise(0.4, 0.35, smooth=0.6, seed=5, shape="rise"),
        os.path.join(ui, "ui_pergamentclose.wav"): noise(0.3, 0.35, smooth=0.6, seed=6, shape="decay"),
        os.path.join(ui, "ui_leveltransition.wav"): tone([440, 554, 659], 0.8, 0.5, attack=0.3, release=0.5),
        os.path.join(ui, "exitSound.wav"): sweep(500, 1500, 1.0, 0.35, noise=0.2, seed=7),
        os.path.join(ui, "TrailerHitBassTension.wav"): mix(tone([55, 82], 0.8, 0.7, attack=0.005, decay=4),
                                                           noise(0.15, 0.3, smooth=0.3, seed=8)),
        os.path.join(ui, "AnimationWhoosh10.wav"): noise(0.5, 0.4, smooth=0.8, seed=9, shape="swell"),
        os.path.join(root, "Sound", "Music", "Menu", "MainMenuTheme.wav"):
            notes([262, 330, 392, 523, 392, 330, 294, 392], 0.25, 0.4),
    }
    drones = {1: [55, 83], 2: [49, 74], 3: [44, 66], 4: [41, 62]}
    music = {1: ([392, 494, 587], [440, 523, 659]), 2: ([330, 392, 494], [294, 370, 440]),
             3: ([262, 311, 392], [233, 294, 349]), 4: ([349, 440, 523], [392, 466, 587])}
    for n in range(1, 5):
        clips[os.path.join(root, "Sound", "Drones", "Chapter%dDrone.wav" % n)] = loop_drone(drones[n], wobble=n)
        first, second = music[n]
        clips[os.path.join(root, "Sound", "Music", "Ch 0%d" % n, "Ch0%d_Theme_A.wav" % n)] = notes(first, 0.5, 0.4)
        clips[os.path.join(root, "Sound", "Music", "Ch 0%d" % n, "Ch0%d_Theme_B.wav" % n)] = notes(second, 0.5, 0.4)
        amb = os.path.join(root, "Sound", "AmbientFX", "Ch 0%d" % n)
        if n == 1:  # clockwork: ticking
            a, b = ticks(1.0, 0.25, 1500, seed=21), ticks(1.0, 0.5, 900, seed=22)
        elif n == 2:  # iron and steam: hiss and a low thump
            a, b = noise(1.0, 0.25, smooth=0.3, seed=23, shape="swell"), tone([60], 1.0, 0.5, decay=3)
        elif n == 3:  # old halls: wind
            a, b = noise(1.0, 0.3, smooth=0.9, seed=24, shape="swell"), noise(1.0, 0.3, smooth=0.95, seed=25, shape="swell")
        else:  # the city: hum and a distant bell
            a, b = loop_drone([100, 150], volume=0.25), notes([1047], 1.0, 0.3)
        clips[os.path.join(amb, "Ch0%d_Ambience_A.wav" % n)] = a
        clips[os.path.join(amb, "Ch0%d_Ambience_B.wav" % n)] = b
    for path, samples in sorted(clips.items()):
        write_wav(path, samples)
        print("%6d bytes  %s" % (os.path.getsize(path), os.path.relpath(path, root)))


if __name__ == "__main__":
    main()
