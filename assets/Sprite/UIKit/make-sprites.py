#!/usr/bin/env python3
"""Draws the UI kit's sprites (panels, buttons, bar, spinner, icons) as small PNG files beside this script.

Shapes are signed-distance functions sampled 4x4 per pixel; white shapes are tinted by the Image colour in
the templates, coloured ones (coin, gem, power, hand) carry their own. Standard library only:
    python3 make-sprites.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, w, h, pixels):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixels[y * w + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name + ".png"), "wb") as f:
        f.write(png)


def render(name, w, h, shade, samples=None):
    """shade(x, y) -> (r, g, b, a) floats 0..1 at a point in pixel units (y down)."""
    if samples is None:
        samples = 4 if w * h <= 64 * 64 * 4 else 2  # big, smooth shapes need fewer samples
    pixels = []
    for py in range(h):
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            a = acc[3] / n
            if a > 0:
                rgb = [min(255, round(c / acc[3] * 255)) for c in acc[:3]]
            else:
                rgb = [255, 255, 255]
            pixels.append(bytes(rgb + [round(a * 255)]))
    write_png(name, w, h, pixels)


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def inside(d):
    return 1.0 if d <= 0 else 0.0


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)


def solid(d, colour=WHITE):
    return colour if d <= 0 else CLEAR


# Stretchable shapes are drawn at the size the templates show them (their Images draw Simple).
def panel(w, h, radius=24):
    def shade(x, y):
        # White rounded panel with a soft darker rim.
        d = rounded_box(x, y, w / 2, h / 2, w / 2, h / 2, radius)
        if d > 0:
            return CLEAR
        rim = max(0.0, min(1.0, (d + 5) / 5))
        return mix((1, 1, 1, 1), (0.78, 0.8, 0.88, 1), rim)
    return shade


def button(w, h):
    def shade(x, y):
        # Rounded button: lighter top, darker bottom edge (reads as raised once tinted).
        d = rounded_box(x, y, w / 2, h / 2 - 1, w / 2, h / 2 - 1, h / 3)
        if d > 0:
            return CLEAR
        tone = 1.0 if y < h * 0.45 else 0.9
        if y > h - 7:
            tone = 0.7
        return (tone, tone, tone, 1)
    return shade


def bar(w, h, shine=False):
    def shade(x, y):
        d = rounded_box(x, y, w / 2, h / 2, w / 2, h / 2, h / 2 - 1)
        if d > 0:
            return CLEAR
        tone = 1.0 if (not shine or y < h * 0.4) else 0.85
        return (tone, tone, tone, 1)
    return shade


def circle(x, y):
    return solid(math.hypot(x - 32, y - 32) - 31)


def spinner(x, y):
    # A ring with a fading tail: rotated by the template's animation, it reads as "busy".
    dx, dy = x - 32, y - 32
    r = math.hypot(dx, dy)
    if r < 20 or r > 30:
        return CLEAR
    angle = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
    return (1, 1, 1, 0.15 + 0.85 * angle)


def coin(x, y):
    dx, dy = x - 32, y - 32
    r = math.hypot(dx, dy)
    if r > 30:
        return CLEAR
    gold, dark, light = (1.0, 0.78, 0.15, 1), (0.8, 0.52, 0.05, 1), (1.0, 0.93, 0.55, 1)
    if r > 26:
        return dark
    if r > 22:
        return gold
    # An embossed "$"-less star keeps it readable at 32 px.
    a = math.atan2(dy, dx)
    star = 12 + 5 * math.cos(5 * a)
    return light if r < star else gold


def gem(x, y):
    # A cut diamond: crown trapezoid over a pointed pavilion, facets in three blues.
    cx = 32
    if 14 <= y <= 26:
        half = 16 + (y - 14) * (12 / 12)
        if abs(x - cx) <= half:
            return (0.55, 0.9, 1.0, 1) if abs(x - cx) < half / 2 else (0.3, 0.75, 1.0, 1)
    if 26 < y <= 56:
        half = 28 * (56 - y) / 30
        if abs(x - cx) <= half:
            return (0.15, 0.55, 0.95, 1) if x < cx else (0.1, 0.45, 0.85, 1)
    return CLEAR


def point_in_poly(x, y, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


BOLT = [(36, 4), (14, 36), (30, 36), (24, 60), (50, 26), (34, 26), (42, 4)]


def power(x, y):
    r = math.hypot(x - 32, y - 32)
    if r > 31:
        return CLEAR
    if point_in_poly(x, y, BOLT):
        return (1.0, 0.95, 0.4, 1)
    return (0.55, 0.25, 0.85, 1) if r > 27 else (0.68, 0.38, 0.95, 1)


def cloud(x, y):
    blobs = [(40, 70, 30), (80, 52, 40), (122, 66, 32), (60, 84, 26), (104, 86, 28)]
    d = min(math.hypot(x - bx, y - by) - br for bx, by, br in blobs)
    d = min(d, rounded_box(x, y, 82, 90, 66, 18, 18))
    if d > 0:
        return CLEAR
    return (1, 1, 1, 1) if y < 80 else (0.9, 0.93, 0.98, 1)


HAND = [(26, 6), (34, 6), (36, 30), (54, 34), (56, 58), (30, 62), (18, 46), (12, 34), (20, 32), (26, 40)]


def hand(x, y):
    # A pointing finger over a fist; white with a dark outline so it shows on any background.
    if point_in_poly(x, y, HAND):
        for ox, oy in ((2, 0), (-2, 0), (0, 2), (0, -2)):
            if not point_in_poly(x + ox, y + oy, HAND):
                return (0.2, 0.2, 0.25, 1)
        return (1, 0.92, 0.82, 1)
    return CLEAR


def clock(x, y):
    dx, dy = x - 32, y - 32
    r = math.hypot(dx, dy)
    if r > 30:
        return CLEAR
    if r > 26:
        return WHITE
    # hands at ten past two
    for ang, length in ((-math.pi / 2 + 2 * math.pi * 2 / 12, 14), (-math.pi / 2 + 2 * math.pi * 10 / 60, 20)):
        ux, uy = math.cos(ang), math.sin(ang)
        t = dx * ux + dy * uy
        if 0 <= t <= length and abs(dx * uy - dy * ux) < 2.2:
            return WHITE
    return CLEAR


def cross(x, y):
    dx, dy = x - 16, y - 16
    if math.hypot(dx, dy) > 15:
        return CLEAR
    if abs(dx - dy) < 3 and abs(dx) < 8 or abs(dx + dy) < 3 and abs(dx) < 8:
        return WHITE
    return (0.85, 0.25, 0.25, 1)


SPRITES = {
    "White": (4, 4, lambda x, y: WHITE),
    "DialogPanel": (620, 360, panel(620, 360)),
    "HintPanel": (520, 160, panel(520, 160, 30)),
    "LabelPanel": (240, 56, panel(240, 56, 26)),
    "Button": (180, 64, button(180, 64)),
    "BarBack": (640, 36, bar(640, 36)),
    "BarFill": (640, 36, bar(640, 36, shine=True)),
    "Circle": (64, 64, circle),
    "Spinner": (64, 64, spinner),
    "Coin": (64, 64, coin),
    "Gem": (64, 64, gem),
    "Power": (64, 64, power),
    "Cloud": (164, 120, cloud),
    "Hand": (64, 64, hand),
    "Clock": (64, 64, clock),
    "Close": (32, 32, cross),
}

if __name__ == "__main__":
    for name, (w, h, shade) in SPRITES.items():
        render(name, w, h, shade)
        print(name)
