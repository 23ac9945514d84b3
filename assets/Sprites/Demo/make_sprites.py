#!/usr/bin/env python3
"""Draws the widget demo's sprites (PNG, RGBA) and their nine-slice sidecars into this folder.

Run it from anywhere: python3 make_sprites.py. Shapes are drawn with 4x4 supersampling; nothing is downloaded.
"""
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # samples per pixel along each axis


def write_png(name, width, height, pixels):
    """pixels: list of rows of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name + ".png"), "wb") as f:
        f.write(png)


def write_sidecar(name, border):
    with open(os.path.join(HERE, name + ".sprite.json"), "w") as f:
        json.dump({"border": border}, f)
        f.write("\n")


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) in 0..1 or None, at sample points; averaged per pixel (premultiplied)."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = shade(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    if c:
                        r, g, b, a = c
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(1.0, v / n / a) * 255)) for v in acc[:3]) + (int(round(a * 255)),))
        rows.append(row)
    return rows


def rounded_box_distance(x, y, w, h, radius):
    """Signed distance to a rounded rectangle covering (0, 0)-(w, h); negative inside."""
    qx = abs(x - w / 2) - (w / 2 - radius)
    qy = abs(y - h / 2) - (h / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def button():
    w = h = 48
    top, bottom, edge = (0.36, 0.70, 1.0), (0.16, 0.45, 0.86), (0.08, 0.25, 0.55)

    def shade(x, y):
        d = rounded_box_distance(x, y, w, h, 14)
        if d > 0:
            return None
        if d > -2.5:
            return edge + (1,)
        return mix(top, bottom, y / h) + (1,)

    write_png("Button", w, h, render(w, h, shade))
    write_sidecar("Button", [16, 16, 16, 16])


def panel():
    w = h = 40
    fill, edge = (0.13, 0.16, 0.23), (0.33, 0.40, 0.55)

    def shade(x, y):
        d = rounded_box_distance(x, y, w, h, 12)
        if d > 0:
            return None
        return (edge if d > -2 else fill) + (1,)

    write_png("Panel", w, h, render(w, h, shade))
    write_sidecar("Panel", [14, 14, 14, 14])


def box():
    w = h = 40
    fill, edge = (0.95, 0.96, 0.98), (0.55, 0.60, 0.70)

    def shade(x, y):
        d = rounded_box_distance(x, y, w, h, 8)
        if d > 0:
            return None
        return (edge if d > -3 else fill) + (1,)

    write_png("Box", w, h, render(w, h, shade))


def check():
    w = h = 40
    points = [(9, 21), (17, 29), (31, 11)]

    def segment_distance(px, py, a, b):
        ax, ay = a
        bx, by = b
        t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return math.hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay)))

    def shade(x, y):
        d = min(segment_distance(x, y, points[0], points[1]), segment_distance(x, y, points[1], points[2]))
        return (0.13, 0.62, 0.30, 1) if d < 3.5 else None

    write_png("Check", w, h, render(w, h, shade))


def track():
    w, h = 32, 16
    fill = (0.30, 0.34, 0.44)

    def shade(x, y):
        return fill + (1,) if rounded_box_distance(x, y, w, h, 8) <= 0 else None

    write_png("Track", w, h, render(w, h, shade))
    write_sidecar("Track", [8, 0, 8, 0])


def fill():
    w, h = 32, 16
    left, right = (0.98, 0.70, 0.20), (0.98, 0.45, 0.15)

    def shade(x, y):
        return mix(left, right, x / w) + (1,) if rounded_box_distance(x, y, w, h, 8) <= 0 else None

    write_png("Fill", w, h, render(w, h, shade))
    write_sidecar("Fill", [8, 0, 8, 0])


def handle():
    w = h = 40
    centre, rim = (1.0, 1.0, 1.0), (0.80, 0.82, 0.88)

    def shade(x, y):
        d = math.hypot(x - w / 2, y - h / 2)
        if d > 18:
            return None
        return (rim if d > 15 else mix(centre, rim, d / 30)) + (1,)

    write_png("Handle", w, h, render(w, h, shade))


def star():
    w = h = 128
    cx, cy = w / 2, h / 2 + 4
    outer, inner = 58, 24
    corners = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))

    def inside(x, y):
        # Even-odd rule on the star outline.
        hit = False
        for i in range(len(corners)):
            (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % len(corners)]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit

    light, dark = (1.0, 0.93, 0.45), (0.98, 0.62, 0.10)

    def shade(x, y):
        if not inside(x, y):
            return None
        return mix(light, dark, min(1.0, math.hypot(x - cx, y - cy) / outer)) + (1,)

    write_png("Star", w, h, render(w, h, shade))


if __name__ == "__main__":
    for draw in (button, panel, box, check, track, fill, handle, star):
        draw()
