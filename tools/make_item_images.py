#!/usr/bin/env python3
"""Draws the inventory pictures of the levels' items as small RGBA PNG files, one folder a level:
assets/images/Level01/: "Fuse01" (the arm's fuse), "DriveShaft01" (the belt's drive shaft),
"GasBottle01" (the burners' gas bottle) and "shape11" (the cast from the press);
assets/images/Level02/: "ControlPanelKey02" (the control panel's key), "EnergyCube02",
"Oscilloscope02" and "Cable02" (the oscilloscope's cable);
assets/images/Level03/: "Hexagram03" (the hexagram tool), "Shovel03" (the empty shovel),
"ShovelFull03" (the shovel full of coal), "Cog03" (a brass cog), "Hammer03" (the hammer);
assets/images/Level13/: "Rope13" (a coil of rope), "Arrows13" (two arrows), "Disk13" (a wooden
disk), "Ring13" (a wooden ring), "Shell13" (a sea shell);
assets/images/Level14/: "Screwdriver14", "SlotHandle14" (the winding handle), "MusicCylinder14",
"Ballerina14" (the figurine) and "HandleSlotBallerine14" (the drawer's hook);
assets/images/Level15/: "gear15" (the small gear), "GearBig15" (the big copper gear),
"CrankHandle15" (the crank) and "SymbolBall15" (the symbol ball), and the picture the clock
tower's mirror shows ("MirrorPicture", a wide strip);
assets/images/Level16/: "Gear16" (a brass gear), "CageKey16" (a cage key), "Doll16" (the wooden
doll) and "Bolt16" (the winding key).

Python's standard library only (zlib and struct write the PNG). Shapes are drawn with
coverage-sampled edges, so they look smooth at 128 x 128.

Run from anywhere:  python3 tools/make_item_images.py [asset folder]
The output is deterministic, so re-running it changes no file.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 3  # per axis, for the edge coverage


def png(path, pixels, width=SIZE, height=SIZE):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def render(layers):
    """layers: list of (inside(x, y) -> bool, (r, g, b, a)), painted in order; x, y in 0..1, y down."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for inside, colour in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / SIZE
                        y = (py + (sy + 0.5) / SAMPLES) / SIZE
                        if inside(x, y):
                            hits += 1
                cover = hits / (SAMPLES * SAMPLES) * colour[3] / 255.0
                if cover <= 0:
                    continue
                r = r * (1 - cover) + colour[0] * cover
                g = g * (1 - cover) + colour[1] * cover
                b = b * (1 - cover) + colour[2] * cover
                a = a + (255 - a) * cover
            row.append((int(round(r)), int(round(g)), int(round(b)), int(round(a))))
        pixels.append(row)
    return pixels


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rotated_rect(cx, cy, half_w, half_h, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return abs(u) <= half_w and abs(v) <= half_h

    return inside


def gear(cx, cy, radius, teeth, depth):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        # Square-ish teeth: the outline steps between the root and the tip circles.
        tooth = math.cos(angle * teeth) > 0.1
        return d <= (radius if tooth else radius - depth)

    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


BRASS = (201, 161, 62, 255)
BRASS_DARK = (122, 94, 30, 255)
OUTLINE = (40, 28, 12, 255)
WOOD = (200, 154, 98, 255)
WOOD_DARK = (132, 94, 52, 255)


STEEL = (150, 158, 166, 255)
STEEL_DARK = (88, 94, 100, 255)
COAL = (30, 30, 30, 255)


def hexagon(cx, cy, radius):
    def inside(x, y):
        dx, dy = abs(x - cx), abs(y - cy)
        return dy <= radius * math.sqrt(3) / 2 and dx * math.sqrt(3) / 2 + dy / 2 <= radius * math.sqrt(3) / 2
    return inside


# ---- level 3

def hexagram03():
    handle = rect(0.14, 0.45, 0.62, 0.55)
    return render([
        (union(rect(0.11, 0.42, 0.65, 0.58), hexagon(0.7, 0.5, 0.22)), OUTLINE),
        (handle, WOOD),
        (hexagon(0.7, 0.5, 0.19), BRASS),
        (hexagon(0.7, 0.5, 0.08), BRASS_DARK),
    ])


def shovel_blade(with_coal):
    layers = [
        (union(rotated_rect(0.36, 0.36, 0.05, 0.3, -45), rotated_rect(0.7, 0.7, 0.2, 0.17, -45)), OUTLINE),
        (rotated_rect(0.36, 0.36, 0.035, 0.28, -45), WOOD),
        (rotated_rect(0.7, 0.7, 0.18, 0.15, -45), STEEL),
        (rotated_rect(0.7, 0.7, 0.18, 0.02, -45), STEEL_DARK),
    ]
    if with_coal:
        layers += [(union(circle(0.66, 0.7, 0.09), circle(0.76, 0.64, 0.08), circle(0.74, 0.78, 0.07)), COAL)]
    return render(layers)


def shovel03():
    return shovel_blade(False)


def shovel_full03():
    return shovel_blade(True)


def cog03():
    return render([
        (minus(gear(0.5, 0.5, 0.45, 8, 0.1), circle(0.5, 0.5, 0.1)), OUTLINE),
        (minus(gear(0.5, 0.5, 0.42, 8, 0.1), circle(0.5, 0.5, 0.12)), BRASS),
        (ring(0.5, 0.5, 0.22, 0.17), BRASS_DARK),
    ])


def hammer03():
    return render([
        (union(rotated_rect(0.45, 0.55, 0.05, 0.36, -35), rotated_rect(0.31, 0.24, 0.2, 0.1, -35)), OUTLINE),
        (rotated_rect(0.45, 0.55, 0.035, 0.34, -35), WOOD),
        (rotated_rect(0.31, 0.24, 0.18, 0.08, -35), STEEL),
        (rotated_rect(0.31, 0.24, 0.18, 0.02, -35), STEEL_DARK),
    ])


# ---- level 16

def gear16():
    body = gear(0.5, 0.5, 0.44, 10, 0.08)
    outline = gear(0.5, 0.5, 0.47, 10, 0.08)
    return render([
        (minus(outline, circle(0.5, 0.5, 0.1)), OUTLINE),
        (minus(body, circle(0.5, 0.5, 0.12)), BRASS),
        (ring(0.5, 0.5, 0.26, 0.2), BRASS_DARK),
        (rotated_rect(0.5, 0.5, 0.25, 0.035, 0), BRASS_DARK),
        (rotated_rect(0.5, 0.5, 0.25, 0.035, 90), BRASS_DARK),
    ])


def cage_key16():
    bow = ring(0.27, 0.5, 0.17, 0.08)
    shaft = rect(0.4, 0.46, 0.88, 0.54)
    bit = union(rect(0.74, 0.54, 0.8, 0.7), rect(0.83, 0.54, 0.88, 0.66))
    key = union(bow, shaft, bit)
    outline = union(ring(0.27, 0.5, 0.2, 0.05), rect(0.38, 0.43, 0.91, 0.57), rect(0.71, 0.5, 0.91, 0.73))
    return render([(outline, OUTLINE), (key, BRASS), (ring(0.27, 0.5, 0.12, 0.09), BRASS_DARK)])


def doll16():
    head = circle(0.5, 0.2, 0.12)
    body = rect(0.38, 0.32, 0.62, 0.66)
    arm_l = rotated_rect(0.3, 0.45, 0.05, 0.15, 25)
    arm_r = rotated_rect(0.7, 0.45, 0.05, 0.15, -25)
    leg_l = rect(0.4, 0.66, 0.47, 0.93)
    leg_r = rect(0.53, 0.66, 0.6, 0.93)
    figure = union(head, body, arm_l, arm_r, leg_l, leg_r)
    outline = union(circle(0.5, 0.2, 0.145), rect(0.355, 0.3, 0.645, 0.685), rotated_rect(0.3, 0.45, 0.075, 0.17, 25),
                    rotated_rect(0.7, 0.45, 0.075, 0.17, -25), rect(0.375, 0.64, 0.625, 0.955))
    return render([(outline, OUTLINE), (figure, WOOD), (rect(0.38, 0.5, 0.62, 0.53), WOOD_DARK),
                   (circle(0.455, 0.19, 0.018), OUTLINE), (circle(0.545, 0.19, 0.018), OUTLINE)])


def bolt16():
    wing_l = circle(0.3, 0.3, 0.16)
    wing_r = circle(0.3, 0.7, 0.16)
    hub = rect(0.36, 0.42, 0.5, 0.58)
    shaft = rect(0.48, 0.46, 0.9, 0.54)
    key = union(wing_l, wing_r, hub, shaft)
    outline = union(circle(0.3, 0.3, 0.19), circle(0.3, 0.7, 0.19), rect(0.34, 0.4, 0.52, 0.6), rect(0.46, 0.43, 0.93, 0.57))
    return render([(outline, OUTLINE), (key, BRASS), (circle(0.3, 0.3, 0.06), BRASS_DARK),
                   (circle(0.3, 0.7, 0.06), BRASS_DARK)])


# ---- level 4: the reactor room
STEEL4 = (170, 180, 188, 255)
STEEL_DARK4 = (96, 104, 112, 255)
RED4 = (181, 58, 42, 255)
GLASS4 = (207, 232, 240, 200)
TOXIC4 = (125, 255, 74, 255)
CORE4 = (109, 255, 143, 255)


def key04():
    bow = ring(0.27, 0.5, 0.17, 0.08)
    key = union(bow, rect(0.4, 0.46, 0.88, 0.54), rect(0.74, 0.54, 0.8, 0.7), rect(0.83, 0.54, 0.88, 0.66))
    outline = union(ring(0.27, 0.5, 0.2, 0.05), rect(0.38, 0.43, 0.91, 0.57), rect(0.71, 0.5, 0.91, 0.73))
    return render([(outline, OUTLINE), (key, STEEL4), (ring(0.27, 0.5, 0.12, 0.09), STEEL_DARK4)])


def latch_handle04():
    bar = rect(0.15, 0.22, 0.85, 0.36)
    stem = rect(0.43, 0.3, 0.57, 0.88)
    outline = union(rect(0.12, 0.19, 0.88, 0.39), rect(0.4, 0.27, 0.6, 0.91))
    return render([(outline, OUTLINE), (union(bar, stem), RED4), (rect(0.45, 0.7, 0.55, 0.86), STEEL_DARK4)])


def cuvette(liquid):
    glass = rect(0.32, 0.18, 0.68, 0.86)
    outline = rect(0.29, 0.15, 0.71, 0.89)
    layers = [(outline, OUTLINE), (glass, GLASS4)]
    if liquid:
        layers.append((rect(0.35, 0.45, 0.65, 0.83), TOXIC4))
    layers.append((rect(0.27, 0.14, 0.73, 0.2), STEEL_DARK4))
    return render(layers)


def pliers(core):
    jaw_l = rotated_rect(0.32, 0.32, 0.05, 0.2, 20)
    jaw_r = rotated_rect(0.45, 0.28, 0.05, 0.2, -20)
    grip_l = rotated_rect(0.55, 0.68, 0.05, 0.24, 35)
    grip_r = rotated_rect(0.7, 0.6, 0.05, 0.24, 55)
    layers = [(union(grip_l, grip_r), RED4), (union(jaw_l, jaw_r), STEEL4), (circle(0.48, 0.48, 0.06), STEEL_DARK4)]
    if core:
        layers.append((circle(0.36, 0.16, 0.12), OUTLINE))
        layers.append((circle(0.36, 0.16, 0.1), CORE4))
    return render(layers)
STEEL14 = (190, 194, 204, 255)
STEEL_DARK14 = (110, 114, 124, 255)
RED14 = (168, 50, 42, 255)
PINK14 = (244, 166, 200, 255)
SKIN14 = (243, 220, 200, 255)


def screwdriver14():
    grip = rotated_rect(0.3, 0.7, 0.09, 0.2, 45)
    shaft = rotated_rect(0.62, 0.38, 0.035, 0.28, 45)
    outline = union(rotated_rect(0.3, 0.7, 0.115, 0.225, 45), rotated_rect(0.62, 0.38, 0.06, 0.3, 45))
    return render([(outline, OUTLINE), (shaft, STEEL14), (grip, RED14), (rotated_rect(0.3, 0.7, 0.09, 0.03, 45), OUTLINE)])


def slot_handle14():
    bar = rect(0.2, 0.45, 0.8, 0.55)
    knob = circle(0.78, 0.5, 0.1)
    socket = circle(0.22, 0.5, 0.12)
    outline = union(rect(0.17, 0.42, 0.83, 0.58), circle(0.78, 0.5, 0.13), circle(0.22, 0.5, 0.15))
    return render([(outline, OUTLINE), (bar, STEEL14), (minus(socket, circle(0.22, 0.5, 0.05)), STEEL_DARK14),
                   (knob, WOOD_DARK)])


def music_cylinder14():
    body = rect(0.2, 0.36, 0.8, 0.64)
    outline = rect(0.17, 0.33, 0.83, 0.67)
    pins = union(*[circle(0.26 + 0.09 * i, 0.42 + 0.16 * (i % 2), 0.025) for i in range(7)])
    return render([(outline, OUTLINE), (body, BRASS), (pins, STEEL_DARK14), (rect(0.12, 0.47, 0.2, 0.53), STEEL14),
                   (rect(0.8, 0.47, 0.88, 0.53), STEEL14)])


def ballerina14():
    head = circle(0.5, 0.18, 0.09)
    body = rect(0.44, 0.27, 0.56, 0.5)
    skirt = union(rotated_rect(0.5, 0.55, 0.22, 0.06, 0), rotated_rect(0.5, 0.5, 0.16, 0.05, 0))
    arms = union(rotated_rect(0.36, 0.3, 0.03, 0.12, 60), rotated_rect(0.64, 0.3, 0.03, 0.12, -60))
    leg = rect(0.48, 0.6, 0.52, 0.88)
    base = rect(0.35, 0.88, 0.65, 0.93)
    figure = union(head, body, skirt, arms, leg, base)
    outline = union(circle(0.5, 0.18, 0.115), rect(0.42, 0.25, 0.58, 0.52), rotated_rect(0.5, 0.55, 0.245, 0.085, 0),
                    rotated_rect(0.36, 0.3, 0.05, 0.14, 60), rotated_rect(0.64, 0.3, 0.05, 0.14, -60),
                    rect(0.46, 0.58, 0.54, 0.9), rect(0.33, 0.86, 0.67, 0.95))
    return render([(outline, OUTLINE), (figure, PINK14), (head, SKIN14), (base, BRASS)])


def handle_slot_ballerine14():
    hook_ring = ring(0.5, 0.3, 0.17, 0.09)
    shank = rect(0.46, 0.45, 0.54, 0.88)
    bit = rect(0.54, 0.74, 0.66, 0.8)
    hook = union(hook_ring, shank, bit)
    outline = union(ring(0.5, 0.3, 0.2, 0.06), rect(0.43, 0.43, 0.57, 0.91), rect(0.52, 0.71, 0.69, 0.83))
    return render([(outline, OUTLINE), (hook, STEEL14), (ring(0.5, 0.3, 0.12, 0.1), STEEL_DARK14)])


COPPER = (176, 104, 58, 255)
COPPER_DARK = (120, 66, 34, 255)
IRON = (70, 72, 78, 255)
GRIP = (122, 59, 30, 255)
BALL_BAND = (47, 111, 224, 255)


def gear15():
    body = gear(0.5, 0.5, 0.36, 8, 0.08)
    outline = gear(0.5, 0.5, 0.39, 8, 0.08)
    return render([(minus(outline, circle(0.5, 0.5, 0.08)), OUTLINE), (minus(body, circle(0.5, 0.5, 0.1)), BRASS),
                   (ring(0.5, 0.5, 0.2, 0.15), BRASS_DARK)])


def gear_big15():
    body = gear(0.5, 0.5, 0.45, 12, 0.07)
    outline = gear(0.5, 0.5, 0.48, 12, 0.07)
    return render([(minus(outline, circle(0.5, 0.5, 0.1)), OUTLINE), (minus(body, circle(0.5, 0.5, 0.12)), COPPER),
                   (ring(0.5, 0.5, 0.3, 0.24), COPPER_DARK), (rotated_rect(0.5, 0.5, 0.3, 0.03, 45), COPPER_DARK),
                   (rotated_rect(0.5, 0.5, 0.3, 0.03, -45), COPPER_DARK)])


def crank_handle15():
    arm = rotated_rect(0.45, 0.5, 0.32, 0.05, -35)
    grip = rotated_rect(0.75, 0.27, 0.05, 0.14, 55)
    socket = circle(0.2, 0.68, 0.1)
    outline = union(rotated_rect(0.45, 0.5, 0.35, 0.08, -35), rotated_rect(0.75, 0.27, 0.08, 0.17, 55),
                    circle(0.2, 0.68, 0.13))
    return render([(outline, OUTLINE), (arm, IRON), (socket, IRON), (circle(0.2, 0.68, 0.04), OUTLINE), (grip, GRIP)])


def symbol_ball15():
    return render([(circle(0.5, 0.5, 0.42), OUTLINE), (circle(0.5, 0.5, 0.39), COPPER),
                   (rect(0.11, 0.45, 0.89, 0.55), BALL_BAND), (circle(0.36, 0.33, 0.07), BRASS),
                   (circle(0.64, 0.67, 0.07), BRASS), (ring(0.5, 0.5, 0.39, 0.36), COPPER_DARK)])


# ---- level 13
ROPE13 = (200, 168, 106, 255)
ROPE_DARK13 = (140, 112, 62, 255)
SHAFT13 = (216, 200, 160, 255)
IRON13 = (93, 102, 112, 255)
RED13 = (168, 36, 42, 255)
SHELL13 = (242, 214, 196, 255)
SHELL_DARK13 = (200, 150, 130, 255)


def rope13():
    coil = ring(0.5, 0.5, 0.4, 0.16)
    outline = ring(0.5, 0.5, 0.43, 0.13)
    return render([(outline, OUTLINE), (coil, ROPE13), (ring(0.5, 0.5, 0.3, 0.26), ROPE_DARK13),
                   (rotated_rect(0.8, 0.78, 0.12, 0.04, 45), ROPE13)])


def arrows13():
    shafts = union(rotated_rect(0.5, 0.45, 0.4, 0.03, -35), rotated_rect(0.5, 0.55, 0.4, 0.03, -35))
    heads = union(rotated_rect(0.82, 0.2, 0.07, 0.07, 10), rotated_rect(0.82, 0.3, 0.07, 0.07, 10))
    fletch = union(rotated_rect(0.18, 0.7, 0.08, 0.05, -35), rotated_rect(0.18, 0.8, 0.08, 0.05, -35))
    outline = union(rotated_rect(0.5, 0.5, 0.44, 0.12, -35))
    return render([(outline, OUTLINE), (shafts, SHAFT13), (heads, IRON13), (fletch, RED13),
                   (rotated_rect(0.5, 0.5, 0.04, 0.1, -35), RED13)])


def disk13():
    return render([(circle(0.5, 0.5, 0.44), OUTLINE), (minus(circle(0.5, 0.5, 0.41), circle(0.5, 0.5, 0.12)), WOOD),
                   (ring(0.5, 0.5, 0.3, 0.27), WOOD_DARK)])


def ring13():
    return render([(ring(0.5, 0.5, 0.44, 0.18), OUTLINE), (ring(0.5, 0.5, 0.41, 0.21), WOOD_DARK),
                   (ring(0.5, 0.5, 0.33, 0.29), WOOD)])


def shell13():
    body = union(circle(0.5, 0.55, 0.34), rect(0.42, 0.78, 0.58, 0.9))
    outline = union(circle(0.5, 0.55, 0.37), rect(0.39, 0.76, 0.61, 0.93))
    ridges = union(*[rotated_rect(0.5 + 0.18 * math.sin(math.radians(a)), 0.6 - 0.18 * math.cos(math.radians(a)),
                                  0.015, 0.16, a) for a in (-50, -25, 0, 25, 50)])
    return render([(outline, OUTLINE), (body, SHELL13), (ridges, SHELL_DARK13)])


# ---- level 2: the generator room ----------------------------------------------------------

STEEL02 = (150, 160, 172, 255)
STEEL_DARK02 = (70, 78, 88, 255)
CUBE02 = (58, 208, 255, 255)
CUBE_LIGHT02 = (190, 240, 255, 255)
SCREEN02 = (26, 138, 74, 255)
RUBBER02 = (32, 32, 32, 255)


def control_panel_key02():
    bow = ring(0.28, 0.5, 0.17, 0.08)
    shaft = rect(0.42, 0.46, 0.88, 0.54)
    bits = union(rect(0.7, 0.54, 0.76, 0.66), rect(0.8, 0.54, 0.86, 0.7))
    outline = union(circle(0.28, 0.5, 0.2), rect(0.4, 0.43, 0.91, 0.57), rect(0.67, 0.5, 0.89, 0.73))
    return render([(outline, OUTLINE), (union(bow, shaft, bits), BRASS)])


def energy_cube02():
    face = rotated_rect(0.5, 0.5, 0.28, 0.28, 45)
    inner = rotated_rect(0.5, 0.5, 0.16, 0.16, 45)
    return render([(rotated_rect(0.5, 0.5, 0.32, 0.32, 45), OUTLINE), (face, CUBE02), (inner, CUBE_LIGHT02),
                   (circle(0.5, 0.5, 0.06), (255, 255, 255, 255))])


def oscilloscope02():
    body = rect(0.14, 0.24, 0.86, 0.8)
    screen = rect(0.22, 0.32, 0.64, 0.66)
    trace = union(rect(0.24, 0.48, 0.36, 0.51), rotated_rect(0.42, 0.45, 0.02, 0.07, 35),
                  rotated_rect(0.5, 0.52, 0.02, 0.08, -35), rect(0.55, 0.48, 0.62, 0.51))
    return render([(rect(0.11, 0.21, 0.89, 0.83), OUTLINE), (body, (47, 90, 122, 255)), (screen, SCREEN02),
                   (trace, (170, 255, 190, 255)), (circle(0.75, 0.4, 0.05), BRASS), (circle(0.75, 0.6, 0.05), BRASS)])


def cable02():
    coil = ring(0.42, 0.5, 0.3, 0.2)
    plug = rect(0.7, 0.42, 0.9, 0.58)
    pins = union(rect(0.9, 0.45, 0.96, 0.48), rect(0.9, 0.52, 0.96, 0.55))
    return render([(union(ring(0.42, 0.5, 0.33, 0.17), rect(0.67, 0.39, 0.93, 0.61)), OUTLINE), (coil, RUBBER02),
                   (ring(0.42, 0.5, 0.26, 0.24), STEEL_DARK02), (plug, STEEL02), (pins, BRASS)])


# ---- level 1: the foundry
STEEL1 = (150, 158, 168, 255)
CERAMIC1 = (232, 224, 200, 255)
BOTTLE1 = (47, 107, 58, 255)
BOTTLE_DARK1 = (28, 66, 36, 255)
CAST1 = (200, 194, 182, 255)
CAST_DARK1 = (140, 132, 118, 255)


def fuse01():
    body = rect(0.3, 0.38, 0.7, 0.62)
    caps = union(rect(0.16, 0.34, 0.3, 0.66), rect(0.7, 0.34, 0.84, 0.66))
    outline = rect(0.13, 0.31, 0.87, 0.69)
    return render([(outline, OUTLINE), (body, CERAMIC1), (caps, BRASS), (rect(0.45, 0.38, 0.55, 0.62), BRASS_DARK)])


def drive_shaft01():
    shaft = rotated_rect(0.45, 0.55, 0.36, 0.05, -35)
    cog = gear(0.72, 0.33, 0.17, 8, 0.05)
    outline = union(rotated_rect(0.45, 0.55, 0.39, 0.08, -35), gear(0.72, 0.33, 0.2, 8, 0.05))
    return render([(outline, OUTLINE), (shaft, STEEL1), (minus(cog, circle(0.72, 0.33, 0.05)), BRASS),
                   (ring(0.72, 0.33, 0.1, 0.07), BRASS_DARK)])


def gas_bottle01():
    body = union(rect(0.34, 0.3, 0.66, 0.9), circle(0.5, 0.3, 0.16))
    neck = rect(0.44, 0.08, 0.56, 0.18)
    outline = union(rect(0.31, 0.3, 0.69, 0.93), circle(0.5, 0.3, 0.19), rect(0.41, 0.05, 0.59, 0.2))
    return render([(outline, OUTLINE), (body, BOTTLE1), (neck, BRASS), (rect(0.34, 0.5, 0.66, 0.58), BOTTLE_DARK1)])


def shape11():
    plate = rect(0.14, 0.14, 0.86, 0.86)
    ribs = union(rect(0.24, 0.44, 0.76, 0.56), rect(0.44, 0.24, 0.56, 0.76))
    outline = rect(0.11, 0.11, 0.89, 0.89)
    return render([(outline, OUTLINE), (plate, CAST1), (ribs, CAST_DARK1), (circle(0.5, 0.5, 0.08), CAST1)])


PICTURES = {
    "Level01": {"Fuse01": fuse01, "DriveShaft01": drive_shaft01, "GasBottle01": gas_bottle01, "shape11": shape11},
    "Level02": {"ControlPanelKey02": control_panel_key02, "EnergyCube02": energy_cube02,
                "Oscilloscope02": oscilloscope02, "Cable02": cable02},
    "Level03": {"Hexagram03": hexagram03, "Shovel03": shovel03, "ShovelFull03": shovel_full03, "Cog03": cog03,
                "Hammer03": hammer03},
    "Level04": {"Key04": key04, "LatchHandle04": latch_handle04, "Cuvette04": lambda: cuvette(False),
                "Handle204": lambda: cuvette(True), "Pliers04": lambda: pliers(False), "Pinch204": lambda: pliers(True)},
    "Level13": {"Rope13": rope13, "Arrows13": arrows13, "Disk13": disk13, "Ring13": ring13, "Shell13": shell13},
    "Level14": {"Screwdriver14": screwdriver14, "SlotHandle14": slot_handle14, "MusicCylinder14": music_cylinder14,
                "Ballerina14": ballerina14, "HandleSlotBallerine14": handle_slot_ballerine14},
    "Level15": {"gear15": gear15, "GearBig15": gear_big15, "CrankHandle15": crank_handle15,
                "SymbolBall15": symbol_ball15},
    "Level16": {"Gear16": gear16, "CageKey16": cage_key16, "Doll16": doll16, "Bolt16": bolt16},
}


def mirror_picture15(width=512, height=128):
    """The strip the clock tower's mirror slides across as its table turns. A quarter of it shows
    at a time; within the table angles that reveal the answer (offsets 0.125 to 0.19 of the
    strip) the quarter holds the lock's ring with each symbol at its own position: red at 1
    (right), blue at 2 (bottom), yellow at 3 (left), green at 0 (top). Elsewhere it is clouded."""
    pixels = []
    cx, cy, r = 0.28 * width, 0.5 * height, 0.3 * height
    spots = [((cx + r, cy), (208, 74, 58)), ((cx, cy + r), (58, 122, 208)), ((cx - r, cy), (224, 176, 48)),
             ((cx, cy - r), (58, 160, 96))]
    for py in range(height):
        row = []
        for px in range(width):
            shade = 150 + int(40 * math.sin(px * 0.07) * math.cos(py * 0.11))
            colour = (shade - 30, shade - 10, shade + 10, 255)
            d = math.hypot(px - cx, py - cy)
            if 0.16 * width < px < 0.40 * width:
                colour = (196, 214, 226, 255)
                if abs(d - r) < 2.5:
                    colour = (150, 120, 60, 255)
                for (sx, sy), c in spots:
                    if math.hypot(px - sx, py - sy) < 0.09 * height:
                        colour = c + (255,)
            row.append(colour)
        pixels.append(row)
    return pixels


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for level, pictures in sorted(PICTURES.items()):
        folder = os.path.join(root, "images", level)
        for name, draw in sorted(pictures.items()):
            png(os.path.join(folder, name + ".png"), draw())
        print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(folder)))
    png(os.path.join(root, "images", "Level15", "MirrorPicture.png"), mirror_picture15(), 512, 128)


if __name__ == "__main__":
    main()
