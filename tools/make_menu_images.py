#!/usr/bin/env python3
"""Draws the level pictures of the level select, the runes of the journal and the tutorial's
pointing hand.

    python3 tools/make_menu_images.py [asset folder]

writes assets/images/levels/LevelNN.png (one little room per level id, 1 to 18),
assets/images/runes/RuneNN.png (one sigil per level id) and assets/images/ui/TutorialPointer.png. The pictures are simple and fully
determined by the level id, so running the script again gives the same files. Only the
standard library is used (zlib and struct for the PNG format).
"""
import math
import os
import struct
import sys
import zlib

LEVELS = 18
PICTURE_SIZE = (320, 200)
RUNE_SIZE = (128, 128)

# One palette per chapter (play order, as the table of the tuning asset orders the levels),
# and the two epilogues: (wall top, wall bottom, floor, accent).
CHAPTER_OF_LEVEL = {16: 0, 14: 0, 15: 0, 13: 0, 3: 1, 2: 1, 1: 1, 4: 1,
                    5: 2, 7: 2, 6: 2, 8: 2, 9: 3, 11: 3, 10: 3, 12: 3, 17: 4, 18: 5}
PALETTES = [
    ((96, 62, 40), (52, 34, 26), (120, 84, 52), (232, 196, 120)),   # clockwork house
    ((58, 66, 78), (30, 34, 42), (86, 80, 72), (236, 140, 60)),     # iron and steam
    ((40, 74, 70), (20, 40, 44), (70, 96, 84), (170, 230, 220)),    # forgotten halls
    ((64, 52, 86), (28, 24, 44), (72, 68, 92), (240, 210, 110)),    # city of locks
    ((28, 52, 110), (10, 20, 52), (36, 60, 120), (140, 200, 255)),  # blue epilogue
    ((110, 30, 36), (46, 12, 18), (120, 44, 40), (255, 170, 120)),  # red epilogue
]

# Added to a room's walls so that the rooms of one chapter tell apart at a glance.
TINTS = [(0, 0, 0), (46, 10, 0), (0, 26, 36), (34, 0, 34), (12, 34, 0), (40, 30, 0)]


def png(width, height, pixels):
    """PNG bytes of an RGBA image; pixels is a list of rows of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def level_picture(level_id):
    width, height = PICTURE_SIZE
    top, bottom, floor, accent = PALETTES[CHAPTER_OF_LEVEL[level_id]]
    # Rooms of one chapter share its palette, each with walls of its own shade.
    shade = (level_id * 7 % 5) / 4.0
    tint = TINTS[level_id % len(TINTS)]
    top = tuple(min(255, c + t) for c, t in zip(mix(top, accent, 0.3 * shade), tint))
    floor = mix(floor, bottom, 0.5 * (1 - shade))
    horizon = int(height * 0.68)
    # Where the door, the window and the lamp stand differs from level to level.
    door_x = 40 + (level_id * 37) % (width - 120)
    window_x = (door_x + 120 + (level_id * 53) % 80) % (width - 60) + 30
    window_y = 40 + (level_id * 11) % 30
    window_r = 18 + level_id % 4 * 4
    lamp_x = (window_x + 90) % (width - 20) + 10
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if y < horizon:
                color = mix(top, bottom, y / horizon)
            else:
                color = mix(floor, bottom, (y - horizon) / (height - horizon))
                if (x + (y - horizon) * 2) // 24 % 2 == 0:  # floor boards
                    color = mix(color, (0, 0, 0), 0.12)
            # The door: a dark slab with a lit frame and a knob.
            if door_x <= x < door_x + 56 and horizon - 96 <= y < horizon:
                inner = door_x + 5 <= x < door_x + 51 and y >= horizon - 91
                color = mix(bottom, (0, 0, 0), 0.35) if inner else accent
                if inner and abs(x - (door_x + 42)) <= 2 and abs(y - (horizon - 45)) <= 2:
                    color = accent
            # A round window with a cross.
            dx, dy = x - window_x, y - window_y
            distance = math.hypot(dx, dy)
            if distance <= window_r:
                color = mix(accent, (255, 255, 255), 0.4)
                if abs(dx) <= 1 or abs(dy) <= 1 or distance >= window_r - 2:
                    color = mix(bottom, (0, 0, 0), 0.2)
            # A hanging lamp and its glow.
            glow = math.hypot(x - lamp_x, y - 30)
            if abs(x - lamp_x) <= 1 and y < 24:
                color = mix(accent, (0, 0, 0), 0.5)
            elif glow <= 7:
                color = accent
            elif glow <= 40:
                color = mix(color, accent, 0.25 * (1 - glow / 40))
            row.append(color + (255,))
        rows.append(row)
    # A frame of the accent colour.
    for y in range(height):
        for x in range(width):
            if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
                rows[y][x] = accent + (255,)
    return png(width, height, rows)


def rune(level_id):
    """A ring with strokes: their number and angles come from the level id."""
    width, height = RUNE_SIZE
    cx, cy = width / 2, height / 2
    ink = (92, 58, 30)  # brown ink on the journal's paper
    strokes = 3 + level_id % 4
    turn = level_id * 0.61
    segments = []
    for k in range(strokes):
        angle = turn + k * 2 * math.pi / strokes
        inner = 14 + (level_id + k) % 3 * 6
        segments.append(((cx + math.cos(angle) * inner, cy + math.sin(angle) * inner),
                         (cx + math.cos(angle) * 44, cy + math.sin(angle) * 44)))
    # A chord that differs per level.
    a, b = turn + 0.7, turn + 0.7 + math.pi * (0.5 + level_id % 3 * 0.25)
    segments.append(((cx + math.cos(a) * 30, cy + math.sin(a) * 30), (cx + math.cos(b) * 30, cy + math.sin(b) * 30)))

    def near_segment(px, py, p, q, width_px):
        (x1, y1), (x2, y2) = p, q
        vx, vy = x2 - x1, y2 - y1
        length2 = vx * vx + vy * vy
        t = max(0.0, min(1.0, ((px - x1) * vx + (py - y1) * vy) / length2)) if length2 else 0.0
        return math.hypot(px - (x1 + t * vx), py - (y1 + t * vy)) <= width_px

    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            distance = math.hypot(x - cx, y - cy)
            on = abs(distance - 52) <= 3 or distance <= 5
            if not on:
                on = any(near_segment(x, y, p, q, 2.6) for p, q in segments)
            row.append(ink + (255,) if on else (0, 0, 0, 0))
        rows.append(row)
    return png(width, height, rows)

POINTER_SIZE = 224


def rounded_box(px, py, cx, cy, half_w, half_h, radius):
    """Signed distance (pixels) from a point to a rounded rectangle; negative inside."""
    qx = abs(px - cx) - (half_w - radius)
    qy = abs(py - cy) - (half_h - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def tutorial_pointer():
    """A hand pointing up with its index finger. The fingertip sits at the middle of the picture,
    so the pointer's centre is the point it shows; the hand hangs below it."""
    size = POINTER_SIZE
    c = size / 2.0
    skin = (255, 232, 196)
    shade = (236, 196, 150)
    outline = (72, 40, 28)
    # Index finger from the tip (the centre) down; three folded fingers and the thumb below it.
    shapes = [
        (c + 2, c + 30, 13, 32, 13),      # index finger
        (c + 22, c + 70, 40, 28, 16),     # palm
        (c + 31, c + 50, 11, 12, 10),     # middle knuckle
        (c + 52, c + 53, 10, 11, 9),      # ring knuckle
        (c + 68, c + 58, 9, 10, 8),       # little knuckle
        (c - 14, c + 66, 12, 20, 11),     # thumb
        (c + 22, c + 96, 30, 10, 6),      # cuff
    ]
    rows = []
    samples = 4
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    d = min(rounded_box(px, py, *shape) for shape in shapes)
                    if d > 4.0:
                        continue
                    if d > 0.0:
                        col = outline
                    elif py > c + 88:
                        col = (196, 70, 48)  # the cuff's colour
                    else:
                        col = mix(skin, shade, min(1.0, max(0.0, (px - c) / 80.0)))
                    r += col[0]
                    g += col[1]
                    b += col[2]
                    a += 1.0
            n = samples * samples
            if a == 0.0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(r / a), int(g / a), int(b / a), int(round(255 * a / n))))
        rows.append(row)
    return png(size, size, rows)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    levels = os.path.join(assets, "images", "levels")
    runes = os.path.join(assets, "images", "runes")
    os.makedirs(levels, exist_ok=True)
    os.makedirs(runes, exist_ok=True)
    for level_id in range(1, LEVELS + 1):
        with open(os.path.join(levels, "Level%02d.png" % level_id), "wb") as out:
            out.write(level_picture(level_id))
        with open(os.path.join(runes, "Rune%02d.png" % level_id), "wb") as out:
            out.write(rune(level_id))
    ui = os.path.join(assets, "images", "ui")
    os.makedirs(ui, exist_ok=True)
    with open(os.path.join(ui, "TutorialPointer.png"), "wb") as out:
        out.write(tutorial_pointer())
    print("wrote %d level pictures to %s, %d runes to %s and the tutorial pointer to %s"
          % (LEVELS, levels, LEVELS, runes, ui))


if __name__ == "__main__":
    main()
