#!/usr/bin/env python3
"""Draws the zoom pictures of the section window as PNG images.

The files keep the names the window looks for (the program reads a picture
by its content, not by its name):
  G+.gif   zoom-in button: a magnifying glass with a plus
  G+2.gif  the same while the button has the focus (lit lens)
  G-.gif   back-to-full-size button: a magnifying glass with a minus
  G-2.gif  the same while the button is held down (dark lens)
  Magnify.cur  the zoom pointer (32 x 32, transparent around the glass; the
               window puts its hot spot at the middle)
Run it in this folder to write the files again.
"""
import math
import struct
import zlib

SUB = 4  # samples per pixel in each direction

RIM = (40, 60, 110, 255)
HANDLE = (110, 80, 40, 255)
MARK = (20, 20, 20, 255)
LENS = {"rest": (225, 235, 250, 255), "lit": (255, 245, 170, 255),
        "held": (160, 180, 215, 255), "cursor": (235, 245, 255, 220)}


def png_bytes(size, pixels):
    rows = b"".join(b"\x00" + bytes(c for p in pixels[y * size:(y + 1) * size] for c in p)
                    for y in range(size))

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body
                + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))

    head = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def colour_at(x, y, size, lens, sign):
    """The colour of the point (x, y) of a picture size wide, or None."""
    u, v = x / size, y / size            # 0..1 across the picture
    cx, cy, r = 0.40, 0.40, 0.28         # the lens
    d = math.hypot(u - cx, v - cy)
    if segment_distance(u, v, 0.60, 0.60, 0.90, 0.90) < 0.07 and d > r:
        return HANDLE
    if abs(d - r) < 0.05:
        return RIM
    if d < r:
        bar = 0.16
        if abs(v - cy) < 0.035 and abs(u - cx) < bar:
            return MARK
        if sign == "+" and abs(u - cx) < 0.035 and abs(v - cy) < bar:
            return MARK
        return LENS[lens]
    return None


def picture(size, lens, sign):
    pixels = []
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = colour_at(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB, size, lens, sign)
                    if c:
                        a = c[3] / 255
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SUB * SUB
            alpha = acc[3] / n
            if alpha == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(alpha * 255),))
    return png_bytes(size, pixels)


FILES = {
    "G+.gif": (24, "rest", "+"),
    "G+2.gif": (24, "lit", "+"),
    "G-.gif": (24, "rest", "-"),
    "G-2.gif": (24, "held", "-"),
    "Magnify.cur": (32, "cursor", "+"),
}

if __name__ == "__main__":
    for name, (size, lens, sign) in FILES.items():
        with open(name, "wb") as out:
            out.write(picture(size, lens, sign))
