#!/usr/bin/env python3
"""Draws the pictures of the method description pages as SVG files.

Every anchor method gets standard schematics of our own: a longitudinal
section of the anchor (head, free length, anchor body and how the body passes
its load to the ground), a cross-section of the anchor body and, for some
methods, the load transfer along the body or a detail of the body. They show
a standard example of each kind of anchor, not a product drawing. Run it in
this folder to write the files again.
"""

FONT = "Noto Sans CJK JP"
W, H = 1600, 1000


def text(x, y, s, size=34, anchor="start", weight="normal"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'text-anchor="{anchor}" font-weight="{weight}">{s}</text>')


def line(x1, y1, x2, y2, w=3, dash=None, color="#000"):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" stroke-width="{w}"{d}/>'


def rect(x, y, w, h, fill="none", stroke="#000", sw=3, rx=0):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" rx="{rx}"/>')


def dim(x1, x2, y, label):
    """A horizontal dimension line with arrows and its label."""
    return "".join([
        line(x1, y, x2, y, 2),
        f'<path d="M{x1},{y} l18,-8 v16 z M{x2},{y} l-18,-8 v16 z" fill="#000"/>',
        line(x1, y - 20, x1, y + 20, 2), line(x2, y - 20, x2, y + 20, 2),
        text((x1 + x2) / 2, y - 14, label, 30, "middle"),
    ])


def svg(title, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" '
            f'width="{W}" height="{H}">'
            f'<rect x="0" y="0" width="{W}" height="{H}" fill="#fff"/>'
            f'{body}{text(W / 2, 60, title, 40, "middle", "bold")}</svg>\n')


# Longitudinal section ---------------------------------------------------------

X0, X1, X2 = 150, 700, 1450   # head, start of the anchor body, end of the hole
YC, R = 520, 70                # axis and hole radius


def ground():
    """The slope face at the head and the ground hatching around the hole."""
    parts = [f'<path d="M60,140 L240,900" stroke="#000" stroke-width="4" fill="none"/>']
    for i in range(14):
        x = 300 + i * 85
        parts.append(line(x, 300, x + 40, 340, 2, color="#777"))
        parts.append(line(x, 650, x + 40, 690, 2, color="#777"))
    parts.append(text(900, 280, "地盤", 32, "middle"))
    return "".join(parts)


def head():
    """Bearing plate and anchorage device on the pressure plate."""
    return "".join([
        rect(X0 - 40, YC - 170, 60, 340, "#ccc"),
        rect(X0 - 110, YC - 60, 70, 120, "#888"),
        text(X0 + 40, YC - 235, "アンカー頭部", 30, "start"),
    ])


def hole(sheath=True):
    parts = [
        line(X0 + 20, YC - R, X2, YC - R, 3), line(X0 + 20, YC + R, X2, YC + R, 3),
        line(X2, YC - R, X2, YC + R, 3),
        rect(X1, YC - R, X2 - X1, 2 * R, "#e8e8e8", "none", 0),
    ]
    if sheath:
        parts.append(rect(X0 + 20, YC - 28, X1 - X0 - 20, 56, "#fff", "#000", 2))
        parts.append(text((X0 + X1) / 2 + 20, YC - 100, "シース（自由長部）", 30, "middle"))
    return "".join(parts)


def tendon(x_end, strands=3):
    parts = []
    for i in range(strands):
        y = YC - 18 + i * 18 if strands > 1 else YC
        parts.append(line(X0 - 40, y, x_end, y, 4, color="#1a4fa0"))
    return "".join(parts)


# Rows below the hole: the sentence of the kind, the length dimensions, the
# load-body spacing (multi) and the note, each clear of the next.
Y_SENTENCE, Y_DIMS, Y_LAB, Y_NOTE = YC + 225, 810, 905, 980


def dims(body_label="La"):
    return dim(X0 + 20, X1, Y_DIMS, "自由長 Lf") + dim(X1, X2, Y_DIMS, f"アンカー体長 {body_label}")


def plate(x, y, s, size, anchor="middle"):
    """A white ground behind a label that stands on the hatching."""
    w = sum(size if ord(c) > 0x2E80 else 0.6 * size for c in s) + 12
    left = x - w / 2 if anchor == "middle" else (x - w if anchor == "end" else x - 6)
    return rect(round(left), round(y - size * 0.95), round(w), round(size * 1.25), "#fff", "none", 0)


def friction_arrows(x_from, x_to, inward=False):
    parts = []
    x = x_from + 40
    while x < x_to - 20:
        for y, sgn in ((YC - R - 10, -1), (YC + R + 10, 1)):
            d = -40 if not inward else 40
            parts.append(line(x, y, x + d, y, 3, color="#b03020"))
            parts.append(f'<path d="M{x + d},{y} l{12 if d < 0 else -12},-7 v14 z" fill="#b03020"/>')
        x += 110
    return "".join(parts)


def longitudinal(kind, title, note):
    """kind: tension, compression, multi, bearing, wedge, pipe."""
    body = [ground(), head()]
    if kind == "tension":
        body += [hole(), tendon(X2 - 40), friction_arrows(X1, X2),
                 text(1075, Y_SENTENCE, "テンドンとグラウトの付着で引張力を伝える", 28, "middle")]
    elif kind == "compression":
        body += [hole(), rect(X0 + 20, YC - 28, X2 - X0 - 80, 56, "#fff", "#000", 2),
                 tendon(X2 - 60), rect(X2 - 70, YC - 50, 40, 100, "#555"),
                 friction_arrows(X1, X2),
                 text(1075, Y_SENTENCE, "先端の耐荷体からグラウトに圧縮力を伝える", 28, "middle")]
    elif kind == "multi":
        body += [hole(), rect(X0 + 20, YC - 28, X2 - X0 - 80, 56, "#fff", "#000", 2), tendon(X2 - 60)]
        seg = (X2 - X1) / 3
        for i in range(3):
            xb = X1 + seg * (i + 1) - 30
            body.append(rect(xb, YC - 45, 26, 90, "#555"))
            # Above the friction arrows over the hole.
            body.append(text(xb + 13, YC - R - 36, f"耐荷体{i + 1}", 26, "middle"))
            body.append(dim(X1 + seg * i, X1 + seg * (i + 1), Y_LAB, "lab"))
        body.append(friction_arrows(X1, X2))
    elif kind == "bearing":
        body += [hole(), tendon(X2 - 60),
                 rect(X2 - 260, YC - 2.2 * R, 220, 4.4 * R, "#bbb", "#000", 3),
                 plate(X2 - 150, YC - 2.2 * R - 20, "拡径部（支圧体）", 28),
                 text(X2 - 150, YC - 2.2 * R - 20, "拡径部（支圧体）", 28, "middle"),
                 line(X2 - 280, YC - 120, X2 - 330, YC - 120, 3, color="#b03020"),
                 line(X2 - 280, YC + 120, X2 - 330, YC + 120, 3, color="#b03020"),
                 text(1000, Y_SENTENCE, "拡径部前面の支圧抵抗で引張力を支える", 28, "middle")]
    elif kind == "wedge":
        body += [hole(), tendon(X2 - 60),
                 f'<path d="M{X2 - 320},{YC - R} L{X2 - 40},{YC - 2 * R} L{X2 - 40},{YC + 2 * R} '
                 f'L{X2 - 320},{YC + R} z" fill="#bbb" stroke="#000" stroke-width="3"/>',
                 plate(X2 - 180, YC - 2 * R - 20, "くさび状に拡がる定着部", 28),
                 text(X2 - 180, YC - 2 * R - 20, "くさび状に拡がる定着部", 28, "middle"),
                 friction_arrows(X1, X2 - 320),
                 text(1000, Y_SENTENCE, "摩擦と定着部の地盤反力で引張力を支える", 28, "middle")]
    elif kind == "pipe":
        body += [hole(), rect(X1, YC - 40, X2 - X1 - 40, 80, "#ddd", "#000", 3), tendon(X2 - 60),
                 # Below the hole, between the friction arrows and the hatching.
                 text((X1 + X2) / 2, YC + R + 50, "鋼管（注入管兼用）", 26, "middle"),
                 friction_arrows(X1, X2),
                 text(1075, Y_SENTENCE, "鋼管とグラウトの付着、グラウトと地盤の摩擦で支える", 28, "middle")]
    body.append(dims("lab×n" if kind == "multi" else "La"))
    body.append(text(W / 2, Y_NOTE, note, 28, "middle"))
    return svg(title, "".join(body))


# Cross-section ----------------------------------------------------------------

def cross(title, strands, sheathed, core=None, note=""):
    cx, cy = 800, 500
    parts = [f'<circle cx="{cx}" cy="{cy}" r="330" fill="#e8e8e8" stroke="#000" stroke-width="4"/>',
             text(cx + 360, cy - 250, "削孔径 dA", 32),
             line(cx + 230, cy - 230, cx + 355, cy - 255, 2),
             text(cx - 560, cy + 310, "グラウト", 32)]
    if core:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="150" fill="#fff" stroke="#000" stroke-width="4"/>')
        parts.append(text(cx, cy + 12, core, 30, "middle"))
    import math
    ring = 220 if core else (150 if strands > 1 else 0)
    for i in range(strands):
        a = 2 * math.pi * i / strands
        x, y = cx + ring * math.cos(a), cy + ring * math.sin(a)
        if sheathed:
            parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="46" fill="#fff" stroke="#000" stroke-width="2"/>')
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="30" fill="#1a4fa0"/>')
    parts.append(text(cx - 560, cy - 280, f"テンドン {strands}本", 32))
    if sheathed:
        parts.append(text(cx - 560, cy - 230, "（個別シース付き）", 28))
    parts.append(text(W / 2, 960, note, 28, "middle"))
    return svg(title, "".join(parts))


# Load transfer along the body ----------------------------------------------------

def transfer(title, shape, note):
    """shape: peak (tension), uniform (multi), front (bearing)."""
    x0, x1, base = 200, 1400, 700
    parts = [line(x0, base, x1, base, 4), line(x0, base, x0, 200, 4),
             text(x0 - 20, 190, "τ", 40, "end"), text((x0 + x1) / 2, base + 60, "アンカー体の位置", 30, "middle"),
             text(x0, base + 60, "頭部側", 30), text(x1, base + 60, "先端", 30, "end")]
    if shape == "peak":
        pts = " ".join(f"{x0 + i * 30},{base - 380 * (2.7 ** (-i / 9))}" for i in range(41))
    elif shape == "uniform":
        pts = " ".join(f"{x0 + i * 30},{base - (260 if (i % 13) < 8 else 120)}" for i in range(41))
    else:
        pts = " ".join(f"{x0 + i * 30},{base - 60 - 320 * (2.7 ** (-(40 - i) / 6))}" for i in range(41))
    parts.append(f'<polyline points="{x0},{base} {pts} {x1},{base}" fill="#f3d0c8" '
                 f'stroke="#b03020" stroke-width="4"/>')
    # The allowable stress: a dashed line across the diagram, named in a
    # legend below the axis (the curve covers the diagram).
    parts.append(line(x0, base - 220, x1, base - 220, 2, "12,10", "#555"))
    parts.append(line(x0, base + 130, x0 + 90, base + 130, 2, "12,10", "#555"))
    parts.append(text(x0 + 110, base + 140, "許容付着応力度 τa", 28))
    parts.append(text(W / 2, 900, note, 28, "middle"))
    return svg(title, "".join(parts))


S = "構造概要"
C = "アンカー体断面"
T = "アンカー体の荷重伝達"
PICTURES = {
    "SEEETAP1": longitudinal("compression", S, "摩擦圧縮型アンカーの一例"),
    "SEEETAP2": cross(C, 4, False, note="より線をまとめてグラウトで定着する"),
    "SEEEUAP1": longitudinal("compression", S, "摩擦圧縮型アンカーの一例"),
    "SEEEUAP2": cross(C, 4, True, note="アンボンドより線を先端の耐荷体で定着する"),
    "KTBP1": longitudinal("multi", S, "荷重分散型アンカーの一例（耐荷体 n 個）"),
    "KTBP2": transfer(T, "uniform", "耐荷体ごとに荷重を分けて伝える"),
    "SSLCEP1": longitudinal("compression", S, "圧縮型アンカーの一例"),
    "SSLCEP2": transfer(T, "front", "先端の耐荷体から圧縮力で伝える"),
    "NMP1_1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "NMP1_2": cross(C, 3, False, note="テンドンの配置"),
    "NMP1_3": transfer(T, "peak", "頭部側に付着応力が集中する"),
    "NMP2": cross(C, 7, False, note="多本数より線の配置例"),
    "KTBSCP1": longitudinal("multi", S, "荷重分散型アンカーの一例"),
    "KTBSCP2": cross(C, 6, True, note="耐荷体ごとのアンボンドより線"),
    "SUPERMCP1": longitudinal("multi", S, "荷重分散型アンカーの一例"),
    "SUPERMCP2": transfer(T, "uniform", "耐荷体ごとに荷重を分けて伝える"),
    "EHDP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "EHDP2": cross(C, 4, False, note="テンドンの配置"),
    "OPSP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "OPSP2": transfer(T, "peak", "頭部側に付着応力が集中する"),
    "VSLP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "VSLP2": cross(C, 5, False, note="テンドンの配置"),
    "SHSP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "SHSP2": cross(C, 3, False, note="テンドンの配置"),
    "SFLP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "SFLP2": transfer(T, "peak", "頭部側に付着応力が集中する"),
    "SSLMPP1": longitudinal("bearing", S, "支圧型アンカーの一例"),
    "SSLMP2": transfer(T, "front", "拡径部の支圧で抵抗する（LM1：拡径部長）"),
    "SSLPP2": transfer(T, "front", "拡径部の支圧で抵抗する（Lp：拡径部長）"),
    "RSI_1": longitudinal("pipe", S, "鋼管を用いたアンカーの一例"),
    "RSI_2": cross(C, 1, False, core="鋼管", note="鋼管内外にグラウトを注入する"),
    "RSI_3": transfer(T, "peak", "鋼管とグラウトの付着長 ldt を確保する"),
    "KPANCP1": longitudinal("tension", S, "摩擦引張型アンカーの一例"),
    "KPANCP2": cross(C, 4, True, note="テンドンの配置"),
    "KusabiP1": longitudinal("wedge", S, "くさび型定着部をもつアンカーの一例"),
    "KusabiP21": transfer(T, "front", "定着部の地盤反力（hr：付加長）"),
    "KusabiP22": cross(C, 1, False, note="定着部の断面"),
    "QSA11": longitudinal("compression", S, "圧縮型アンカーの一例"),
    "QSA12": cross(C, 4, True, note="アンボンドより線の配置"),
    "QSA2": transfer(T, "front", "先端の耐荷体から圧縮力で伝える"),
}

if __name__ == "__main__":
    for name, content in PICTURES.items():
        with open(f"{name}.svg", "w", encoding="utf-8") as out:
            out.write(content)
