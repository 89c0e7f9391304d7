#!/usr/bin/env python3
"""Draws the pictures of the method search form as PNG files with transparency.

The shapes are simple geometric figures of our own: a round character at rest
and waving, the speech balloon behind the study-link hint, and the link
pointer. Every pixel is sampled 4 x 4 times so that edges are smooth. Run it
in this folder to write the PNG files again (python3 make_pictures.py).
"""
import math
import struct
import zlib

SS = 4  # samples per pixel along each axis


def png(path, width, height, pixels):
    """Writes RGBA pixels (rows of (r, g, b, a) tuples) as a PNG file."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def render(width, height, paint):
    """paint(x, y) gives the (r, g, b, a) colour at a point, or None."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = paint(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    if c:
                        a = c[3] / 255.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SS * SS
            alpha = acc[3] / n
            if alpha > 0:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def capsule(x, y, ax, ay, bx, by, r):
    """Inside the thick line from a to b with radius r."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= r


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return math.hypot(x - cx, y - cy) <= r


OUTLINE = (40, 60, 110, 255)
BODY = (255, 196, 80, 255)
CHEEK = (250, 150, 130, 255)
WHITE = (255, 255, 255, 255)
HELMET = (60, 130, 210, 255)


def character(waving):
    """A round figure in a blue helmet; waving raises its right arm."""
    def paint(x, y):
        # helmet brim and dome above the face
        if capsule(x, y, 22, 27, 65, 27, 3.5):
            return OUTLINE if not capsule(x, y, 22, 27, 65, 27, 2.2) else HELMET
        if ellipse(x, y, 43.5, 27, 21, 19) and y <= 27:
            return OUTLINE if not ellipse(x, y, 43.5, 27, 19.5, 17.5) else HELMET
        # eyes, mouth and cheeks on the face
        if ellipse(x, y, 36, 38, 2.6, 3.4) or ellipse(x, y, 51, 38, 2.6, 3.4):
            return OUTLINE
        if waving:
            if ellipse(x, y, 43.5, 47, 5, 4) and y >= 46:
                return (200, 60, 60, 255)
        elif capsule(x, y, 38.5, 46, 43.5, 49, 1.1) or capsule(x, y, 43.5, 49, 48.5, 46, 1.1):
            return OUTLINE
        if ellipse(x, y, 30, 45, 3.5, 2.2) or ellipse(x, y, 57, 45, 3.5, 2.2):
            return CHEEK
        if ellipse(x, y, 43.5, 38, 20, 17):
            return OUTLINE if not ellipse(x, y, 43.5, 38, 18.5, 15.5) else BODY
        # arms: the left one hangs, the right one waves or hangs
        arms = [((27, 62), (14, 74))]
        arms.append(((60, 62), (76, 44)) if waving else ((60, 62), (73, 74)))
        for (ax, ay), (bx, by) in arms:
            if capsule(x, y, ax, ay, bx, by, 4.5):
                return OUTLINE if not capsule(x, y, ax, ay, bx, by, 3.2) else BODY
        # legs
        for lx in (35, 52):
            if capsule(x, y, lx, 78, lx, 88, 4.5):
                return OUTLINE if not capsule(x, y, lx, 78, lx, 88, 3.2) else HELMET
        # body
        if ellipse(x, y, 43.5, 68, 17, 14):
            return OUTLINE if not ellipse(x, y, 43.5, 68, 15.5, 12.5) else WHITE
        return None
    return paint


def balloon(x, y):
    """A white balloon whose tail points down to the right, at the character."""
    inside = rounded_rect(x, y, 1, 1, 135, 33, 9)
    tail = (112 <= x <= 142) and (28 <= y <= 40) and (y - 28) <= (x - 112) * 0.45 and (y - 28) >= (x - 124) * 1.2
    if inside or tail:
        core = rounded_rect(x, y, 2.5, 2.5, 133.5, 31.5, 7.5)
        core_tail = (113 <= x <= 139) and (28 <= y <= 38) and (y - 28) <= (x - 113) * 0.45 - 0.8 and (y - 28) >= (x - 123) * 1.2 + 1.0
        return (255, 255, 250, 255) if core or core_tail or (inside and tail) else HELMET
    return None


def pointer(x, y):
    """A pointing hand: one finger up, the others folded into the palm."""
    finger = rounded_rect(x, y, 9, 1, 15, 18, 3)
    palm = rounded_rect(x, y, 6, 13, 26, 30, 5)
    thumb = capsule(x, y, 5, 20, 9, 15, 2.6)
    if finger or palm or thumb:
        core = (rounded_rect(x, y, 10.2, 2.2, 13.8, 18, 1.8) or rounded_rect(x, y, 7.2, 14.2, 24.8, 28.8, 3.8)
                or capsule(x, y, 5, 20, 9, 15, 1.4))
        return WHITE if core else (0, 0, 0, 255)
    return None


if __name__ == "__main__":
    png("chara_rest.png", 87, 93, render(87, 93, character(False)))
    png("chara_hover.png", 87, 93, render(87, 93, character(True)))
    png("balloon.png", 144, 41, render(144, 41, balloon))
    png("linkcursor.png", 32, 32, render(32, 32, pointer))
