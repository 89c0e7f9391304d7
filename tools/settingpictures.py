#!/usr/bin/env python3
"""Writes the schematic pictures of the reaction-structure settings dialog
(products by sub-type, structure models, load shares, angle and GRASP
sketches) as SVG files into data/HanData/BMP/."""
import math, os, sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "HanData", "BMP")
os.makedirs(out, exist_ok=True)

def svg(name, body, w=200, h=200, caption=None):
    cap = f'<text x="{w/2}" y="{h-8}" font-size="13" text-anchor="middle" font-family="sans-serif">{caption}</text>' if caption else ""
    with open(os.path.join(out, name), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<rect width="{w}" height="{h}" fill="#ffffff"/>{body}{cap}</svg>\n')

G = 'fill="#c8c8c8" stroke="#404040" stroke-width="2"'
def cross(c=100, a=70, b=18): return f'<path d="M{c-b},{c-a} h{2*b} v{a-b} h{a-b} v{2*b} h{b-a} v{a-b} h{-2*b} v{b-a} h{b-a} v{-2*b} h{a-b} z" {G}/>'
def square(c=100, a=62): return f'<rect x="{c-a}" y="{c-a}" width="{2*a}" height="{2*a}" {G}/>'
def semi(c=100, a=62, k=26): return f'<path d="M{c-a+k},{c-a} h{2*(a-k)} l{k},{k} v{2*(a-k)} l{-k},{k} h{-2*(a-k)} l{-k},{-k} v{-2*(a-k)} z" {G}/>'
def octo(c=100, r=66):
    pts = " ".join(f"{c+r*math.cos(math.pi/8+i*math.pi/4):.1f},{c+r*math.sin(math.pi/8+i*math.pi/4):.1f}" for i in range(8))
    return f'<polygon points="{pts}" {G}/>'
def circle(c=100, r=64, inner=0):
    s = f'<circle cx="{c}" cy="{c}" r="{r}" {G}/>'
    return s + (f'<circle cx="{c}" cy="{c}" r="{inner}" fill="#ffffff" stroke="#404040" stroke-width="2"/>' if inner else "")
def star(c=100, r=68, q=30):
    pts = " ".join(f"{c+(r if i%2==0 else q)*math.cos(-math.pi/2+i*math.pi/5):.1f},{c+(r if i%2==0 else q)*math.sin(-math.pi/2+i*math.pi/5):.1f}" for i in range(10))
    return f'<polygon points="{pts}" {G}/>'
def poly(c=100, r=66, n=6):
    pts = " ".join(f"{c+r*math.cos(i*2*math.pi/n):.1f},{c+r*math.sin(i*2*math.pi/n):.1f}" for i in range(n))
    return f'<polygon points="{pts}" {G}/>'
def head(c=100): return f'<circle cx="{c}" cy="{c}" r="9" fill="#ffffff" stroke="#202020" stroke-width="2"/>'
def frame(c=100): return f'<path d="M20,70 h160 M20,130 h160 M70,20 v160 M130,20 v160" stroke="#808080" stroke-width="18"/>'

shapes = {
    "GRASP": square(a=55) + f'<rect x="80" y="80" width="40" height="40" fill="#707070"/>',
    "PCクロス": cross(), "PCセミスクエア": semi(), "PCスクエア": square(),
    "PUCクロス": cross(b=22), "PUCセミスクエア": semi(k=20), "PUCスクエア": square(a=58),
    "FITN型": frame(), "FITWEB型": frame() + '<path d="M70,70 L130,130 M130,70 L70,130" stroke="#808080" stroke-width="6"/>',
    "クロースビーム": cross(b=24) + '<rect x="88" y="40" width="24" height="120" fill="#ffffff" stroke="#404040"/>',
    "KKE": square(a=66) + '<rect x="70" y="70" width="60" height="60" fill="#ffffff" stroke="#404040"/>',
    "FFUスクエア": square(a=60), "FFUクロス": cross(b=20),
    "KTBクロス": cross(b=14), "KTBセミスクエア": semi(k=30), "KTBスクエア": square(a=64), "KTBオクト": octo(),
    "DCRクロス": cross(b=16), "DCRセミスクエア": semi(k=22), "DCRスクエア": square(a=60), "DCRスクエアミニ": square(a=44),
    "ACRクロス": cross(b=15), "ACRセミスクエア": semi(k=24),
    "GETポリゴン": poly(), "GETスター": star(),
    "KALクロス": cross(b=17), "KALクロス組立": cross(b=17) + '<path d="M100,30 v140 M30,100 h140" stroke="#404040" stroke-dasharray="6,4"/>',
    "KALセミスクエア": semi(k=24),
    "RCCクロス": cross(b=24), "RCCスクエア": square(a=62),
    "KITクロス": cross(b=12), "KITセミスクエア": semi(k=34),
    "DSCD": circle(), "DSCDS": circle(inner=26),
    "アンカーパネル": square(a=64) + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="#ffffff" stroke="#404040"/>' for x in (60, 100, 140) for y in (60, 140)),
}
for name, body in shapes.items():
    svg(name + ".svg", body + head())

# Structure models: beam on supports (0, 2) and beam on elastic foundation (1, 3).
beam = '<rect x="20" y="60" width="220" height="22" fill="#c8c8c8" stroke="#404040" stroke-width="2"/>'
supports = "".join(f'<path d="M{x},82 l-12,20 h24 z" fill="#ffffff" stroke="#404040" stroke-width="2"/>' for x in (50, 130, 210))
springs = "".join(f'<path d="M{x},82 l6,6 l-12,6 l12,6 l-12,6 l6,6" fill="none" stroke="#404040" stroke-width="2"/>' for x in range(30, 240, 20))
arrows = "".join(f'<path d="M{x},25 v30 m-5,-8 l5,8 l5,-8" fill="none" stroke="#c00000" stroke-width="2"/>' for x in (50, 130, 210))
for i, (body, cap) in enumerate([(supports, "支点とする方法"), (springs, "弾性床上の梁"), (supports, "支点とする方法"), (springs, "弾性床上の梁")]):
    svg(f"Kouzou{i}.svg", beam + body + arrows, 260, 160, cap)

# Load shares: frames (1-4) and slab (5-8) for the length choices; blocks (1, 2).
for n in range(1, 9):
    slab = n > 4
    grid = ('<rect x="30" y="30" width="180" height="120" fill="#e0e0e0" stroke="#404040"/>' if slab else "") + \
        '<path d="M30,60 h180 M30,120 h180 M70,30 v120 M170,30 v120" stroke="#404040" stroke-width="6"/>'
    k = (n - 1) % 4
    lh = "スパン" if k in (0, 2) else "全長"
    lw = "スパン" if k in (0, 1) else "全長"
    svg(f"Buntan0_{n}.svg", grid + head(120), 240, 180, f"lh: {lh} / lw: {lw}")
svg("Buntan1_1.svg", cross(120, 70, 22).replace("M98", "M98") + head(120), 240, 200, "十字ブロック")
svg("Buntan1_2.svg", square(120, 66) + head(120), 240, 200, "平板ブロック")

# Angles of the anchor-force reduction.
for name, cap in (("Yoko", "横断方向 ζ"), ("Suihei", "水平方向 ψ")):
    svg(name + ".svg", '<path d="M20,130 L180,50" stroke="#404040" stroke-width="4"/>'
        '<path d="M100,90 L180,130" stroke="#c00000" stroke-width="3"/>'
        '<path d="M100,90 L175,52" stroke="#0000c0" stroke-width="2" stroke-dasharray="5,3"/>'
        '<path d="M140,70 A45,45 0 0,1 145,112" fill="none" stroke="#404040"/>', 200, 150, cap)

# GRASP effective depth.
for i, cap in ((1, "d ＝ h － c － D16"), (2, "d ＝ h － c")):
    bar = '<circle cx="110" cy="85" r="7" fill="#404040"/>' if i == 1 else '<path d="M30,85 h160" stroke="#404040" stroke-width="3"/>'
    svg(f"GraspD{i}.svg", '<rect x="20" y="30" width="180" height="70" fill="#c8c8c8" stroke="#404040" stroke-width="2"/>' + bar +
        '<path d="M210,30 v70 M205,30 h10 M205,100 h10" stroke="#000000"/>', 220, 140, cap)
