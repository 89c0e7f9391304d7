#!/usr/bin/env python3
"""Draws the two pictures of the result form's picture buttons as PNG files.

preview.png: a sheet of paper with text lines under a magnifying glass.
wordout.png: a sheet of paper with text lines and an arrow leaving it.
Both are 20 x 20 pixels with transparency; every pixel is sampled 4 x 4 times
for smooth edges. Run it in this folder to write the files again.
"""
import math
import struct
import zlib

SIZE = 20
SAMPLES = 4

PAPER = (255, 255, 255, 255)
EDGE = (90, 90, 90, 255)
TEXT = (120, 120, 150, 255)
GLASS = (40, 70, 140, 255)
LENS = (200, 225, 255, 200)
ARROW = (20, 130, 60, 255)


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def over(top, bottom):
    """top drawn over bottom (straight alpha)."""
    ta, ba = top[3] / 255, bottom[3] / 255
    a = ta + ba * (1 - ta)
    if a == 0:
        return (0, 0, 0, 0)
    rgb = [(top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)]
    return (*rgb, a * 255)


def paper(x, y):
    """The sheet with its border and text lines, or None outside it."""
    if not (2 <= x <= 14 and 1 <= y <= 18):
        return None
    if x < 3 or x > 13 or y < 2 or y > 17:
        return EDGE
    if 5 <= x <= 11 and any(abs(y - ly) < 0.5 for ly in (5, 8, 11, 14)):
        return TEXT
    return PAPER


def preview(x, y):
    layers = [paper(x, y)]
    d = math.hypot(x - 11, y - 10)
    if d <= 4.2:
        layers.append(LENS if d <= 3.0 else GLASS)
    # the handle, down to the right
    t = ((x - 11) + (y - 10)) / 2
    if 3.5 <= t <= 8 and abs((x - 11) - (y - 10)) <= 1.6:
        layers.append(GLASS)
    return layers


def wordout(x, y):
    layers = [paper(x, y)]
    # an arrow from the sheet to the right: shaft and head
    if 8 <= x <= 14 and 12 <= y <= 15:
        layers.append(ARROW)
    if 14 <= x <= 19 and abs(y - 13.5) <= (19 - x) * 0.9:
        layers.append(ARROW)
    return layers


def render(shape):
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = (0, 0, 0, 0)
                    for layer in shape(x, y):
                        if layer is not None:
                            colour = over(layer, colour)
                    a = colour[3]
                    for i in range(3):
                        acc[i] += colour[i] * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [round(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)]
            row.append((*rgb, round(alpha)))
        rows.append(row)
    return rows


if __name__ == "__main__":
    write_png("preview.png", render(preview))
    write_png("wordout.png", render(wordout))
