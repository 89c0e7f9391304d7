#!/usr/bin/env python3
"""Writes the report layouts (.jfm, JSON) of the anchor-body pages of the
compression-type anchors (SSL-CE, QSA) and of the anchor lengths per stage.

Same conventions as make_layouts.py, whose helpers it uses (importing it
writes that script's layouts too). Formulas and terms follow JGS 4101-2012
(ground anchors): the anchor body length from the skin friction
la = Td·Fs / (π·D·τ), the grout compressive stress check of a compression
type anchor and the anchor length L = La + Lf. Run it in this folder.
"""
from make_layouts import t, f, ln, fr, img, layout, write, heading, L, R, GOTHIC


def wrap(name, box, size=10, align="left"):
    kind, d = f(name, box, "", align, size)
    d["overflow"] = "wrap"
    return kind, d


def numbered(field, y, title, size=11):
    """A heading with its number field in front ("2．3" and the title)."""
    return [f(field, [L, y, L + 1300, y + 450], "", "left", size, GOTHIC),
            t([L + 1300, y, R, y + 450], title, size, face=GOTHIC, style="bold")]


def line(y, s, x=L + 300, size=10, x2=R):
    return t([x, y, x2, y + 420], s, size)


def where(y, sym, text, field, fmt_unit):
    return [t([L + 1200, y, L + 2400, y + 420], sym, 10),
            t([L + 2400, y, 9800, y + 420], "：" + text, 10),
            f(field, [9800, y, 12400, y + 420], "", "right", 10),
            t([12600, y, R, y + 420], fmt_unit, 10)]


def letter(name, x, y):
    """The box into which the program draws the script letter l."""
    return f(name, [x, y, x + 260, y + 420], "", "center", 10)


# ---------------------------------------------------------------------------
# SSL-CE / QSA page 1: anchor body length. The first block is drawn at the
# body top; the second at 15000 from the top of the page.
# ---------------------------------------------------------------------------

write("SSLKousoku1.jfm", layout(14000, [
    *numbered("節1", 0, "アンカー体長の検討"),
    *numbered("節2", 700, "周面摩擦抵抗より求まるアンカー体長", 10.5),
    line(1300, "アンカー体と地盤の周面摩擦抵抗から、必要なアンカー体長を次式により求める。"),
    letter("エル_1", L + 1200, 2000),
    t([L + 1460, 2000, R, 2420], "a ＝ Td・Fs ／（π・D・τ）", 10.5),
    line(2700, "ここに、"),
    *where(3200, "Td", "設計アンカー力", "設計アンカー力", "(kN)"),
    *where(3700, "Fs", "アンカー体の設計安全率", "安全率", ""),
    *where(4200, "D", "削孔径（アンカー体径）", "削孔径", "(mm)"),
    *where(4700, "τ", "地盤の極限周面摩擦抵抗", "周面摩擦抵抗", "(N/mm²)"),
    t([L + 1200, 5500, L + 2300, 5920], "ℓa ＝", 10.5),
    f("設計アンカー力2", [L + 2300, 5500, L + 3500, 5920], "", "right", 10.5),
    t([L + 3500, 5500, L + 5600, 5920], "×1000 ×", 10.5, "center"),
    f("安全率2", [L + 5600, 5500, L + 6300, 5920], "", "right", 10.5),
    t([L + 6300, 5500, L + 7700, 5920], "／（π ×", 10.5, "center"),
    f("削孔径3", [L + 7700, 5500, L + 8500, 5920], "", "right", 10.5),
    t([L + 8500, 5500, L + 9000, 5920], "×", 10.5, "center"),
    f("周面摩擦抵抗2", [L + 9000, 5500, L + 10000, 5920], "", "right", 10.5),
    t([L + 10000, 5500, L + 10400, 5920], "）", 10.5),
    t([L + 1200, 6100, L + 2300, 6520], "　　＝", 10.5),
    f("アンカー体長mm", [L + 2300, 6100, L + 3500, 6520], "", "right", 10.5),
    t([L + 3500, 6100, L + 6300, 6520], "(mm) → 0.01 m 単位で", 10.5, "center"),
    f("アンカー体長", [L + 6300, 6100, L + 7500, 6520], "", "right", 10.5),
    t([L + 7500, 6100, L + 8500, 6520], "(m)", 10.5),
    line(7000, "※ Td は SI 単位（kN）に換算して N で用いる（×1000）。", L + 1200, 9),
    *numbered("節3", 8000, "アンカー体長の決定", 10.5),
    line(8600, "周面摩擦抵抗より求まるアンカー体長と、グラウトの圧縮応力度の検討より求まる長さのうち"),
    line(9100, "長い方をアンカー体長とし、設計アンカー体長の範囲と長さの単位に合わせて決定する。"),
]))

write("SSLKousoku11.jfm", layout(4000, [
    wrap("bun1", [L + 300, 0, R, 900]),
    letter("エル_1", L + 1200, 1100),
    t([L + 1460, 1100, L + 2300, 1520], "a ＝", 10.5),
    f("la", [L + 2300, 1100, L + 3500, 1520], "", "right", 10.5),
    t([L + 3500, 1100, L + 4300, 1520], "(m)", 10.5),
    f("Fugou", [L + 4300, 1100, L + 5000, 1520], "", "center", 10.5),
    f("Kigou", [L + 5000, 1100, L + 6400, 1520], "", "center", 10.5),
    t([L + 6400, 1100, L + 6900, 1520], "＝", 10.5, "center"),
    f("L2", [L + 6900, 1100, L + 8100, 1520], "", "right", 10.5),
    t([L + 8100, 1100, L + 8900, 1520], "(m)", 10.5),
    wrap("bun2", [L + 300, 1800, R, 2800]),
]))

# Page 2: the failure shape. Picture of 16:10 between the texts.
for name, fields in (("SSLKousoku2.jfm", [("L2", "L2"), ("L3", "L3")]), ("QSA1.jfm", [("L2", "L2")])):
    items = [f("節", [L, 0, L + 1300, 450], "", "left", 11, GOTHIC),
             t([L + 1300, 0, R, 450], "グラウトの圧縮応力度の検討", 11, face=GOTHIC, style="bold"),
             line(600, "アンカー種別", L + 300), f("アンカー種別", [6000, 600, R, 1020], "", "left", 10),
             line(1100, "テンドン規格", L + 300), f("テンドン規格", [6000, 1100, R, 1520], "", "left", 10),
             line(1700, "想定する破壊形状を下図に示す。耐荷体からグラウトに伝わる圧縮力に対して、"),
             line(2150, "グラウトの圧縮応力度と、耐荷体前方のグラウトと地盤の周面摩擦抵抗で抵抗する。"),
             img("破壊形状", [4000, 2800, 17000, 10925])]
    y = 11300
    for fld, sym in fields:
        items += [line(y, sym + "：標準の長さ", L + 1200), f(fld, [9800, y, 12400, y + 420], "", "right", 10),
                  t([12600, y, R, y + 420], "(mm)", 10)]
        y += 500
    items += [line(y + 200, "グラウトの許容圧縮応力度", L + 1200),
              t([9000, y + 200, 9800, y + 620], "σca ＝", 10, "right"),
              f("文", [9800, y + 200, 12400, y + 620], "", "right", 10),
              t([12600, y + 200, R, y + 620], "(N/mm²)", 10)]
    write(name, layout(14000, items))


# Page 3: the bond length of the fixing fitting (SSL-CE) or the load body (QSA).
def bond_page(qsa):
    part = "耐荷体" if qsa else "固定金具"
    items = [t([L, 0, R, 450], "■ 必要" + part + "付着長の検討", 11, face=GOTHIC, style="bold"),
             line(600, "耐荷体前方のグラウトが受け持つ圧縮力を差し引いた残りを、グラウトと地盤の"),
             line(1050, "周面摩擦抵抗で支えるものとして、必要" + part + "付着長 L2n を次式で求める。"),
             t([L + 1200, 1700, R, 2120],
               "L2n ＝（Td・1000 － σca・A）／（π・D・τ）" + ("" if qsa else " － L3"), 10.5),
             t([L + 1200, 2200, R, 2620], "A ＝ π・(D² － ds²)／4", 10.5),
             line(2800, "ここに、"),
             *where(3250, "Td", "設計アンカー力", "設計アンカー力", "(kN)"),
             *where(3700, "σca", "グラウトの許容圧縮応力度", "圧縮応力度", "(N/mm²)"),
             *where(4150, "D", "削孔径", "削孔径", "(mm)"),
             *where(4600, "ds", "シース直径", "シース直径", "(mm)"),
             *where(5050, "τ", "地盤の極限周面摩擦抵抗", "周面摩擦抵抗", "(N/mm²)"),
             t([L + 1200, 5500, L + 2400, 5920], "A", 10),
             t([L + 2400, 5500, 12400, 5920], "：グラウトの断面積（次式）", 10)]
    y = 5950
    if not qsa:
        items += where(y, "L3", "耐荷体の長さ", "L3", "(mm)")
        y += 450
    y += 250
    # A = π × (D² − ds²) / 4
    items += [t([L + 1200, y, L + 3700, y + 420], "A ＝ π ×（", 10.5),
              f("削孔径2", [L + 3700, y, L + 4600, y + 420], "", "right", 10.5),
              t([L + 4600, y, L + 5400, y + 420], "² －", 10.5, "center"),
              f("シース直径2", [L + 5400, y, L + 6300, y + 420], "", "right", 10.5),
              t([L + 6300, y, L + 8000, y + 420], "²）／ 4 ＝", 10.5, "center"),
              f("断面積2", [L + 8000, y, L + 9300, y + 420], "", "right", 10.5),
              t([L + 9300, y, L + 10300, y + 420], "(mm²)", 10.5)]
    y += 600
    items += [t([L + 1200, y, L + 2500, y + 420], "L2n ＝（", 10.5),
              f("設計アンカー力2", [L + 2500, y, L + 3500, y + 420], "", "right", 10.5),
              t([L + 3500, y, L + 4700, y + 420], "×1000 －", 10.5, "center"),
              f("圧縮応力度2", [L + 4700, y, L + 5400, y + 420], "", "right", 10.5),
              t([L + 5400, y, L + 5800, y + 420], "×", 10.5, "center"),
              f("断面積", [L + 5800, y, L + 7000, y + 420], "", "right", 10.5),
              t([L + 7000, y, L + 8300, y + 420], "）／（π ×", 10.5, "center"),
              f("削孔径3", [L + 8300, y, L + 9100, y + 420], "", "right", 10.5),
              t([L + 9100, y, L + 9500, y + 420], "×", 10.5, "center"),
              f("周面摩擦抵抗2", [L + 9500, y, L + 10500, y + 420], "", "right", 10.5),
              t([L + 10500, y, L + 10900, y + 420], "）", 10.5)]
    if not qsa:
        items += [t([L + 10900, y, L + 11400, y + 420], "－", 10.5, "center"),
                  f("L32", [L + 11400, y, L + 12300, y + 420], "", "right", 10.5)]
        y += 600
        items += [t([L + 1200, y, L + 2500, y + 420], "　　＝", 10.5),
                  f("L2n", [L + 2500, y, L + 3500, y + 420], "", "right", 10.5),
                  t([L + 3500, y, L + 4500, y + 420], "(mm)", 10.5)]
        y += 700
        items += [wrap("文", [L + 300, y, R, y + 1300])]
        y += 1500
        items += [t([L + 1200, y, L + 5200, y + 420], "耐荷体の長さ ＝ L2 ＋ L3 ＝", 10.5),
                  f("L2", [L + 5200, y, L + 6200, y + 420], "", "right", 10.5),
                  t([L + 6200, y, L + 6700, y + 420], "＋", 10.5, "center"),
                  f("L33", [L + 6700, y, L + 7700, y + 420], "", "right", 10.5),
                  t([L + 7700, y, L + 8200, y + 420], "＝", 10.5, "center"),
                  f("耐荷体の長さ", [L + 8200, y, L + 9300, y + 420], "", "right", 10.5),
                  t([L + 9300, y, L + 10300, y + 420], "(mm)", 10.5)]
    else:
        y += 600
        items += [t([L + 1200, y, L + 2500, y + 420], "　　＝", 10.5),
                  f("L2nHantei", [L + 2500, y, R, y + 420], "", "left", 10.5)]
        y += 700
        items += [wrap("文", [L + 300, y, R, y + 1300])]
        y += 1500
        items += [f("L2OK1", [L + 300, y, L + 2300, y + 420], "", "left", 10.5),
                  f("L2OK2", [L + 2300, y, L + 6800, y + 420], "", "left", 10.5),
                  f("L2OK3", [L + 6800, y, L + 10800, y + 420], "", "left", 10.5)]
    assert y + 420 <= 14000
    return items


write("SSLKousoku3.jfm", layout(14000, bond_page(False)))
write("QSA2.jfm", layout(14000, bond_page(True)))

# ---------------------------------------------------------------------------
# Anchor lengths per stage: the chapter heading, the table head, a row and the
# total. The head is drawn 1000 high, a row 500.
# ---------------------------------------------------------------------------

write("地すべり11.jfm", layout(1000, numbered("IND", 200, "アンカー長の計算")))

COLS = [("段", "施工段", "", "0"), ("Lf", "自由長", "Lf (m)", "0.00"), ("La", "アンカー体長", "La (m)", "0.0"),
        ("L", "アンカー長", "L ＝ La ＋ Lf (m)", "")]
X = [L + 1500, 6500, 10500, 14000, R - 1500]


def stage_head():
    items = [fr([X[0], 0, X[-1], 1000], 20)]
    for i, (_, title, sym, _) in enumerate(COLS):
        x0, x1 = X[i], X[i + 1]
        if i:
            items.append(ln(x0, 0, x0, 1000, 10))
        if sym:
            items += [t([x0 + 40, 60, x1 - 40, 480], title, 9, "center", GOTHIC),
                      t([x0 + 40, 520, x1 - 40, 940], sym, 9, "center")]
        else:
            items.append(t([x0 + 40, 250, x1 - 40, 750], title, 9, "center", GOTHIC))
    return items


def stage_row():
    items = [fr([X[0], 0, X[-1], 500], 10)]
    for i, (name, _, _, fmt) in enumerate(COLS):
        x0, x1 = X[i], X[i + 1]
        if i:
            items.append(ln(x0, 0, x0, 500, 10))
        items.append(f(name, [x0 + 60, 40, x1 - 300, 460], fmt, "right", 9.5))
    return items


write("地すべり11-0.jfm", layout(1000, stage_head()))
write("地すべり11-1.jfm", layout(500, stage_row()))
write("地すべり11-2.jfm", layout(500, [
    fr([X[0], 0, X[-1], 500], 20),
    t([X[0] + 60, 40, X[3] - 100, 460], "合　計", 9.5, "center", GOTHIC),
    ln(X[3], 0, X[3], 500, 10),
    f("Total", [X[3] + 60, 40, X[4] - 300, 460], "0.00", "right", 9.5),
]))


# ---------------------------------------------------------------------------
# Failure-shape pictures of the grout compressive stress check (SVG, 16:10).
# The tendon pulls to the left; the load body at the tip presses the grout
# column in front of it, which the skin friction along the borehole holds.
# ---------------------------------------------------------------------------

def arrow(x1, y1, x2, y2, colour, width=2):
    """A line from (x1, y1) to (x2, y2) with a filled head at the end."""
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    h = 10
    p1 = (x2 - h * math.cos(a) + 5 * math.sin(a), y2 - h * math.sin(a) - 5 * math.cos(a))
    p2 = (x2 - h * math.cos(a) - 5 * math.sin(a), y2 - h * math.sin(a) + 5 * math.cos(a))
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}"/>'
            f'<polygon points="{x2},{y2} {p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}" fill="{colour}"/>')


def failure_svg(file, sslce):
    W, H = 800, 500

    def label(x, y, s, colour="#000", anchor="start"):
        """A label with a white ground where it stands on the hatching."""
        w = sum(16 if ord(c) > 0x2E80 else 9 for c in s) + 8
        left = x - 4 if anchor == "start" else x - w / 2
        fill = f' fill="{colour}"' if colour != "#000" else ""
        middle = ' text-anchor="middle"' if anchor == "middle" else ""
        return (f'<rect x="{left:.0f}" y="{y - 15}" width="{w}" height="20" fill="#fff"/>'
                f'<text x="{x}" y="{y}"{fill}{middle}>{s}</text>')

    top, bot = 190, 290            # borehole walls
    x_tip = 700                    # tip of the anchor body
    x_body = 600 if sslce else 560  # load body: SSL-CE L3, QSA L2
    x_bond = 380 if sslce else x_body  # start of the fixing fitting (SSL-CE)
    x_grout = 180
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" '
           'font-family="sans-serif" font-size="16">',
           f'<rect x="0" y="120" width="{W}" height="240" fill="#efe6d2"/>']
    # Ground hatching, drawn line by line (no pattern fill).
    for x in range(-240, W, 16):
        # The 45° line from (x, 360) to (x + 240, 120), cut to 0 <= x <= W.
        x1, y1, x2, y2 = x, 360, x + 240, 120
        if x1 < 0:
            x1, y1 = 0, 360 + x
        if x2 > W:
            x2, y2 = W, 120 + (x2 - W)
        out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#b8a67e" stroke-width="1"/>')
    out += [f'<rect x="{x_grout}" y="{top}" width="{x_tip - x_grout}" height="{bot - top}" fill="#e4e4e4" '
            'stroke="#000" stroke-width="2"/>',
            f'<rect x="44" y="{top + 20}" width="{x_grout - 44}" height="{bot - top - 40}" fill="#fff" '
            'stroke="#000" stroke-width="1.5"/>',
            f'<line x1="20" y1="240" x2="{x_body}" y2="240" stroke="#000" stroke-width="4"/>',
            f'<rect x="{x_body}" y="{top + 15}" width="{x_tip - x_body - 10}" height="{bot - top - 30}" '
            'fill="#555" stroke="#000" stroke-width="2"/>']
    if sslce:
        out.append(f'<rect x="{x_bond}" y="{top + 30}" width="{x_body - x_bond}" height="{bot - top - 60}" '
                   'fill="#bbb" stroke="#000" stroke-width="1.5" stroke-dasharray="6 3"/>')
    # Compressive stress in the grout ahead of the load body.
    for y in (215, 265):
        out.append(arrow(x_body - 5, y, x_body - 90, y, "#c00"))
    out.append(label(x_body - 150, top - 50, "σca（グラウトの圧縮）", "#c00"))
    # Skin friction along the borehole wall over the bonded length.
    x0 = x_bond if sslce else x_grout + 40
    for x in range(x0 + 10, x_tip - 20, 60):
        for y, dy in ((top - 4, 0), (bot + 4, 0)):
            out.append(arrow(x + 40, y, x, y, "#06c"))
    out.append(label(x0 + 10, bot + 34, "τ（周面摩擦抵抗）", "#06c"))
    # Pull-out force.
    out.append(arrow(70, 240, 4, 240, "#000", 3))
    # Above the pull-out arrow, left of the sheath.
    out.append(label(6, 228, "Td"))
    # Dimension lines.
    def dim(x1, x2, y, label):
        return [f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="#000" stroke-width="1"/>',
                f'<line x1="{x1}" y1="{y - 8}" x2="{x1}" y2="{y + 8}" stroke="#000"/>',
                f'<line x1="{x2}" y1="{y - 8}" x2="{x2}" y2="{y + 8}" stroke="#000"/>',
                f'<text x="{(x1 + x2) / 2}" y="{y + 24}" text-anchor="middle">{label}</text>']
    if sslce:
        out += dim(x_bond, x_body, 400, "L2（固定金具付着長）")
        out += dim(x_body, x_tip, 440, "L3（耐荷体）")
    else:
        out += dim(x_grout + 40, x_body, 400, "L2（耐荷体付着長）")
        out += dim(x_body, x_tip, 440, "耐荷体")
    out.append(f'<text x="{x_grout + 20}" y="{top + 28}">D（削孔径）</text>')
    out.append(label(30, top - 20, "シース（アンボンド）"))
    out.append('</svg>')
    with open(file, "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")


failure_svg("破壊形状図.svg", True)
failure_svg("破壊形状図QSA.svg", False)


# ---------------------------------------------------------------------------
# SSL-M / SSL-P: the core-removal blocking length. The first block is drawn
# 80 below the body top, the anchor body length block 19500 (SSL-M) or 20000
# (SSL-P) below it. Formulas as the calculation evaluates them: the required
# length is the square root of the quotient (kN over kN/m² gives m²), with
# Td in kN in both unit systems.
# ---------------------------------------------------------------------------

def expr(y, parts, x=L + 1200, size=10.5):
    """A formula line: ("t", text, width) fixed texts and ("f", field, width)
    right-aligned value fields, side by side from x."""
    items = []
    for kind, s, w in parts:
        box = [x, y, x + w, y + 420]
        items.append(t(box, s, size, "center") if kind == "t" else f(s, box, "", "right", size))
        x += w
    assert x <= R, (parts, x)
    return items


def blocking_block(clay):
    items = [*numbered("節1", 0, "芯抜き閉塞長の検討"),
             *numbered("節2", 600, "必要芯抜き閉塞長の算定", 10.5),
             f("式のコメント", [L + 300, 1150, R, 1570], "", "left", 10),
             line(1650, "耐荷体前面の芯抜き部に充填したグラウトが、地盤の拘束圧による摩擦で閉塞を保つ長さを求める。")]
    if clay:
        items += [t([L + 1200, 2200, R, 2620],
                    "hr ＝ √( Fh・3・Td・cosφ ／ {π・tanφ・(3・c ＋ 1000・qu・k0・tanφ・cosφ)} )", 10.5)]
    else:
        items += [t([L + 1200, 2200, R, 2620], "hr ＝ √{ Fh・3・Td ／ (π・1000・qu・k0・tan²φ) }", 10.5)]
    items += [t([L + 1200, 2700, R, 3120], "k0 ＝ ν ／ (1 － ν)（側圧係数）", 10.5), line(3250, "ここに、")]
    y = 3700
    rows = [("Td", "設計アンカー力", "設計アンカー力", "(kN)"), ("qu", "一軸圧縮強度", "一軸圧縮強度", "(MN/m²)"),
            ("Fh", "閉塞の安全率", "安全率", ""), ("ν", "ポアソン比", "ポアソン比", ""), ("k0", "側圧係数", "k0", ""),
            ("φ", "内部摩擦角", "内部摩擦角", "(°)")]
    if clay:
        rows.append(("c", "粘着力", "粘着力", "(kN/m²)"))
    for sym, label, field, unit in rows:
        items += where(y, sym, label, field, unit)
        y += 450
    y += 300
    if clay:
        # Two lines: the second goes on with "＋" and ends with the result.
        items += expr(y, [("t", "hr ＝ √(", 1400), ("f", "安全率_2", 700), ("t", "× 3 ×", 1100),
                          ("f", "設計アンカー力_2", 1300), ("t", "× cos", 800), ("f", "内部摩擦角_3", 900),
                          ("t", "／ {π × tan", 1700), ("f", "内部摩擦角_2", 900), ("t", "×（3 ×", 1200),
                          ("f", "粘着力_2", 900)])
        y += 550
        items += expr(y, [("t", "＋ 1000 ×", 1400), ("f", "一軸圧縮強度_2", 1100), ("t", "×", 500),
                          ("f", "k0_2", 900), ("t", "× tan", 900), ("f", "内部摩擦角_4", 900),
                          ("t", "× cos", 900), ("f", "内部摩擦角_5", 900), ("t", ")} ) ＝", 1400),
                          ("f", "計算閉塞長", 1100), ("t", "(m)", 800)], x=L + 2200)
    else:
        items += expr(y, [("t", "hr ＝ √{", 1400), ("f", "安全率_2", 700), ("t", "× 3 ×", 1100),
                          ("f", "設計アンカー力_2", 1300), ("t", "／ (π × 1000 ×", 2400),
                          ("f", "一軸圧縮強度_2", 1100), ("t", "×", 500), ("f", "k0_2", 900),
                          ("t", "× tan²", 1100), ("f", "内部摩擦角_2", 900), ("t", ") }", 700)])
        y += 550
        items += expr(y, [("t", "　＝", 1000), ("f", "計算閉塞長", 1100), ("t", "(m)", 800)])
    y += 800
    items += [*numbered("節3", y, "採用する芯抜き閉塞長", 10.5),
              wrap("hrコメント", [L + 300, y + 550, R, y + 1450]),
              f("閉塞長", [L + 300, y + 1550, R, y + 1970], "", "left", 10.5)]
    assert y + 1970 <= 19500
    return items


write("SSLHeisoku1.jfm", layout(19500, blocking_block(False)))
write("SSLHeisoku2.jfm", layout(19500, blocking_block(True)))

write("SSL_LaM.jfm", layout(3000, [
    t([L, 0, R, 450], "■ アンカー体長", 10.5, face=GOTHIC, style="bold"),
    *expr(550, [("t", "La ＝ LM1 ＋ hr ＝", 2600), ("f", "LM1_1", 1000), ("t", "＋", 500), ("f", "hr", 700),
                ("t", "＝", 500), ("f", "CalcLa", 1000), ("t", "(m)", 700)]),
    line(1100, "LM1：支圧体長", L + 1200), f("LM1_2", [8000, 1100, 9400, 1520], "", "right", 10),
    t([9500, 1100, 10500, 1520], "(m)", 10),
    f("La", [L + 1200, 1700, R, 2120], "", "left", 10.5),
]))
write("SSL_LaP.jfm", layout(3000, [
    t([L, 0, R, 450], "■ アンカー体長", 10.5, face=GOTHIC, style="bold"),
    *expr(550, [("t", "La ＝ lp ＋ hr ＝", 2600), ("f", "lp", 1000), ("t", "＋", 500), ("f", "hr", 700),
                ("t", "＝", 500), ("f", "La", 1000), ("t", "(m)", 700)]),
    line(1100, "lp：支圧体長", L + 1200), f("lp_2", [8000, 1100, 9400, 1520], "", "right", 10),
    t([9500, 1100, 10500, 1520], "(m)", 10),
    f("La_2", [L + 1200, 1700, R, 2120], "", "left", 10.5),
]))


# ---------------------------------------------------------------------------
# KUSABI: the anchorage length La and the restraint-device embedded length hr.
# "KUSABI_La.jfm" is 22500 high; "KUSABI_La_k.jfm" is laid over it at the
# same place (the estimate formula of k); the hr block follows.
# ---------------------------------------------------------------------------

def lexpr(y, parts, x=L + 1200, size=10.5):
    """expr() with ("l", field, width) boxes for the script letter l."""
    items = []
    for kind, s, w in parts:
        box = [x, y, x + w, y + 420]
        if kind == "t":
            items.append(t(box, s, size, "center"))
        elif kind == "tl":
            items.append(t(box, s, size))
        elif kind == "l":
            items.append(f(s, box, "", "center", size))
        elif kind == "fl":
            items.append(f(s, box, "", "left", size))
        else:
            items.append(f(s, box, "", "right", size))
        x += w
    assert x <= R, (parts, x)
    return items


# The formulas take SI quantities (Td in kN, stresses in N/mm², lengths in mm):
# the page prints Td in kN in both unit systems, and τ in its own unit.
kusabi = [*numbered("IND1", 0, "アンカー体長の検討"),
          *numbered("IND2", 600, "定着部の地盤定数", 10.5),
          line(1200, "設計アンカー力", L + 1200), t([9000, 1200, 9800, 1620], "Td ＝", 10, "right"),
          f("Td_3", [9800, 1200, 12400, 1620], "", "right", 10), t([12600, 1200, R, 1620], "(kN)", 10),
          line(1700, "地盤の周面摩擦抵抗", L + 1200), t([9000, 1700, 9800, 2120], "τ ＝", 10, "right"),
          f("τ", [9800, 1700, 12400, 2120], "0.00", "right", 10), f("単位τ", [12600, 1700, R, 2120], "", "left", 10),
          line(2200, "一軸圧縮強度（10・τ、τ は N/mm²）", L + 1200), t([9000, 2200, 9800, 2620], "qu ＝", 10, "right"),
          f("qu_1", [9800, 2200, 12400, 2620], "", "right", 10), t([12600, 2200, R, 2620], "(N/mm²)", 10),
          line(2700, "アンカー体の設計安全率", L + 1200), t([9000, 2700, 9800, 3120], "Fs ＝", 10, "right"),
          f("Fs_1", [9800, 2700, 12400, 3120], "0.0", "right", 10),
          line(3200, "地盤反力係数", L + 1200), t([9000, 3200, 9800, 3620], "k ＝", 10, "right"),
          f("k", [9800, 3200, 12400, 3620], "0.00", "right", 10), t([12600, 3200, R, 3620], "(N/cm³)", 10),
          line(3700, "最大有効変位量", L + 1200), t([9000, 3700, 9800, 4120], "r ＝", 10, "right"),
          f("r", [9800, 3700, 12400, 4120], "0.000", "right", 10), t([12600, 3700, R, 4120], "(cm)", 10),
          line(4200, "地盤反力（q ＝ k・r）", L + 1200), t([9000, 4200, 9800, 4620], "q ＝", 10, "right"),
          f("q", [9800, 4200, 12400, 4620], "0.0", "right", 10), t([12600, 4200, R, 4620], "(N/cm²)", 10),
          line(4700, "補正係数", L + 1200), t([9000, 4700, 9800, 5120], "a ＝", 10, "right"),
          f("a", [9800, 4700, 12400, 5120], "0.0", "right", 10),
          line(5200, "摩擦強度（τw ＝ q ／ (a・100)）", L + 1200), t([9000, 5200, 9800, 5620], "τw ＝", 10, "right"),
          f("τw_1", [9800, 5200, 12400, 5620], "", "right", 10), t([12600, 5200, R, 5620], "(N/mm²)", 10),
          line(5700, "削孔径", L + 1200), t([9000, 5700, 9800, 6120], "dA ＝", 10, "right"),
          f("dA_1", [9800, 5700, 12400, 6120], "0", "right", 10), t([12600, 5700, R, 6120], "(mm)", 10),
          *numbered("IND3", 6500, "必要定着長", 10.5),
          line(7100, "摩擦強度より求まる定着長"),
          *lexpr(7600, [("l", "エル_1", 260), ("tl", "a1 ＝ 1000・Td・Fs ／（π・dA・τw）", 8000)]),
          *lexpr(8100, [("l", "エル_2", 260), ("tl", "a1 ＝ 1000 ×", 2000), ("f", "Td_1", 1100), ("t", "×", 500),
                        ("f", "Fs_2", 800), ("t", "／（π ×", 1300), ("f", "dA_2", 800),
                        ("t", "×", 500), ("f", "τw_2", 900), ("t", "）", 500)]),
          f("Res_la1", [L + 2200, 8600, R, 9020], "", "left", 10.5),
          line(9300, "地盤の一軸圧縮強度より求まる定着長"),
          *lexpr(9800, [("l", "エル_3", 260), ("tl", "a2 ＝ 1000・3・Td ／（π・dA・qu）", 8000)]),
          *lexpr(10300, [("l", "エル_4", 260), ("tl", "a2 ＝ 1000 × 3 ×", 2700), ("f", "Td_2", 1100),
                         ("t", "／（π ×", 1300), ("f", "dA_3", 800), ("t", "×", 500), ("f", "qu_2", 900),
                         ("t", "）", 500)]),
          f("Res_la2", [L + 2200, 10800, R, 11220], "", "left", 10.5),
          line(11600, "必要定着長は両者の大きい方とする。"),
          *lexpr(12100, [("l", "エル_5", 260), ("tl", "a ＝ max（", 1700), ("l", "エル_6", 260), ("tl", "a1 ＝", 800),
                         ("f", "la1", 900), ("t", "，", 400), ("l", "エル_7", 260), ("tl", "a2 ＝", 800),
                         ("f", "la2", 900), ("t", "）＝", 700), ("f", "Res_Max", 2200)]),
          line(12900, "定着長 La は 1.0 m 以上 3.0 m 以下の範囲で、0.2 m 単位に丸めて定める。"),
          *lexpr(13400, [("tl", "La ＝", 900), ("f", "la", 900), ("tl", "", 100), ("fl", "laCommentRange", 8500)]),
          f("laCommentMarume", [L + 2000, 13900, 10500, 14320], "", "left", 10.5),
          f("laComment", [10500, 13900, R, 14320], "", "left", 10.5),
          line(14700, "アンカー体長は、定着長 La に拘束具埋設区間長 hr を加えた長さとする。"),
          *lexpr(15200, [("l", "エル_8", 260), ("tl", "＝ La ＋ hr ＝", 2200), ("fl", "Res_La", 6000)], x=L + 1200),
          line(16000, "（hr の算定は次による）", L + 1200, 9)]
write("KUSABI_La.jfm", layout(22500, kusabi))
write("KUSABI_La_k.jfm", layout(22500, [
    # Below the last line of "KUSABI_La.jfm", so the two never cover each other.
    t([L + 1200, 16700, R, 17120], "※ 地盤反力係数 k は推定式 k ＝ 253.95・ln(qu) ＋ 508.38（qu：N/mm²）による。", 9),
]))
write("KUSABI_La_hr1.jfm", layout(3000, [
    t([L, 0, R, 450], "■ 拘束具埋設区間長 hr", 10.5, face=GOTHIC, style="bold"),
    *lexpr(550, [("tl", "hr ＝ 3.0 － La（ただし hr ≧ 1.0 m、", 5600), ("l", "エル_1", 260), ("tl", "＝ La ＋ hr ≦ 3.0 m を基本とする）", 6000)]),
    *lexpr(1100, [("tl", "hr ＝", 900), ("fl", "Res_hr", 8000)]),
    f("kome", [L + 1200, 1650, R, 2070], "", "left", 10),
]))
write("KUSABI_La_hr2.jfm", layout(1500, [
    t([L, 0, R, 450], "■ 拘束具埋設区間長 hr", 10.5, face=GOTHIC, style="bold"),
    f("Res_hr", [L + 300, 550, R, 970], "", "left", 10.5),
]))


# ---------------------------------------------------------------------------
# RSI: lsa (tendon-grout bond), lsa' (pipe-grout bond), la (skin friction
# raised by the increase rate τR) and La; one block at the body top.
# ---------------------------------------------------------------------------

rsi = [*numbered("IND1", 0, "アンカー体長の検討"),
       *numbered("IND2", 600, "テンドン拘束長と鋼管付着長", 10.5),
       line(1200, "テンドンとグラウトの付着より求まるテンドン拘束長"),
       # The formulas of lsa and la are the ones the calculation used: the
       # program writes them ("式_lsa", "式_lsa2", "minus_lsa", "式_la",
       # "式_la2"). lsa and la are worked in the units of the unit system
       # (Td in kN with lengths in mm, or tf with cm; Td × 10³ in N or kgf),
       # the units printed beside the values ("単位…"); lsa' takes Td in kN.
       *lexpr(1700, [("l", "エル_1", 260), ("fl", "式_lsa", 7000)]),
       *lexpr(2200, [("tl", "Td ＝", 900), ("f", "Td_1", 1100), ("fl", "単位Td", 800), ("tl", "", 300),
                     ("tl", "U ＝", 900), ("f", "U_1", 1000), ("fl", "単位U", 900), ("tl", "", 300),
                     ("tl", "τb ＝", 900), ("f", "τb_1", 900), ("fl", "単位τb", 1600)]),
       *lexpr(2700, [("l", "エル_2", 260), ("fl", "式_lsa2", 1300), ("f", "Td_2", 1100), ("t", "× 10³ ／（", 1600),
                     ("f", "U_2", 1000), ("t", "×", 500), ("f", "τb_2", 900), ("t", "）", 500),
                     ("fl", "minus_lsa", 1300)]),
       f("Res_lsa", [L + 2200, 3200, R, 3620], "", "left", 10.5),
       line(3900, "鋼管（注入管）とグラウトの付着より求まる鋼管付着長"),
       *lexpr(4400, [("l", "エル_3", 260), ("tl", "sa' ＝ 1000・Td ／（π・dt・τta）", 7000)]),
       *lexpr(4900, [("tl", "Td ＝", 900), ("f", "Td_3", 1100), ("tl", " (kN)", 800), ("tl", "", 300),
                     ("tl", "dt ＝", 900), ("f", "dt_1", 1000), ("tl", " (mm)", 900), ("tl", "", 300),
                     ("tl", "τta ＝", 1100), ("f", "τta_1", 900), ("tl", " (N/mm²)", 1300)]),
       *lexpr(5400, [("l", "エル_4", 260), ("tl", "sa' ＝ 1000 ×", 2100), ("f", "Td_4", 1100), ("t", "／（π ×", 1300),
                     ("f", "dt_2", 1000), ("t", "×", 500), ("f", "τta_2", 900), ("t", "）", 500)]),
       f("Res_lsaDash", [L + 2200, 5900, R, 6320], "", "left", 10.5),
       *numbered("IND3", 6800, "周面摩擦抵抗より求まるアンカー体長", 10.5),
       line(7400, "地盤の周面摩擦抵抗を RSI の増加率 τR で割り増して用いる。"),
       *lexpr(7900, [("tl", "τR ＝", 900), ("f", "τR_1", 900), ("tl", "", 300), ("tl", "τ ＝", 800),
                     ("f", "τ_1", 1000), ("fl", "単位τ", 1600), ("tl", "（割増し後）", 1800), ("tl", "Fs ＝", 900),
                     ("f", "Fs_1", 700), ("tl", "", 300), ("tl", "dA ＝", 1000), ("f", "dA", 900),
                     ("fl", "単位dA", 900)]),
       *lexpr(8500, [("l", "エル_5", 260), ("fl", "式_la", 9000)]),
       *lexpr(9000, [("l", "エル_6", 260), ("fl", "式_la2", 12000)]),
       f("Res_la", [L + 2200, 9500, R, 9920], "", "left", 10.5),
       line(10300, "アンカー体長は、上記の長さのうち最大のものとする。"),
       *lexpr(10800, [("tl", "max（", 900), ("l", "エル_7", 260), ("tl", "sa ,", 700), ("l", "エル_8", 260),
                      ("tl", "sa' ,", 800), ("l", "エル_9", 260), ("tl", "a ）＝ max（", 1900),
                      ("fl", "Res_Maxla", 3600), ("tl", "）＝", 700), ("fl", "Res_Max", 2000)]),
       # The decision sentence is one line like the page's other sentences,
       # in a box of their height, so that it prints at their size (a taller
       # wrapping box would let it print larger than they do).
       f("KekkaLa", [L + 300, 11500, R, 11920], "", "left", 10)]
# Display formats of the fields that receive bare numbers (U and dA come as
# texts in the length unit of the formulas).
RSI_FORMATS = {"τb_1": "0.00", "τb_2": "0.00", "τta_1": "0.00", "τta_2": "0.00", "Fs_1": "0.0",
               "τR_1": "0.00", "dt_1": "0.0", "dt_2": "0.0"}
for kind, d in rsi:
    if kind == "fields" and d["name"] in RSI_FORMATS:
        d["format"] = RSI_FORMATS[d["name"]]
write("RSI_La.jfm", layout(13000, rsi))


# ---------------------------------------------------------------------------
# Design values, perimeter and drilling diameter, tendon bond length lsa
# (common methods, SEEE, KTB / SuperMC), and the anchor body length section.
# A stress line ends with the unit field "(kgf/cm" or "( N /mm" and the
# printed "²)": a raised "2" whose box is a full line of its size high (so it
# prints at its size), centred 120 above the middle of the line.
# ---------------------------------------------------------------------------

def stress(y, label, sym, names, unit_field, fmt_g="#0.0#", fmt_si="0.00"):
    items = [t([L + 600, y, 9400, y + 420], label, 10), t([9400, y, 10600, y + 420], sym + " ＝", 10, "right"),
             f(names[0], [10800, y, 12800, y + 420], fmt_g, "right", 10)]
    if len(names) > 1:
        items.append(f(names[1], [10800, y, 12800, y + 420], fmt_si, "right", 10))
    items += [f(unit_field, [13000, y, 14600, y + 420], "", "right", 10, GOTHIC),
              t([14600, y - 90, 14900, y + 270], "2", 6.5), t([14900, y, 15300, y + 420], ")", 10)]
    return items


def design_values(standard1):
    items = [*numbered("IND1", 0, "アンカー体の設計"), *numbered("IND2", 600, "設計に用いる値", 10.5)]
    y = 1200
    if standard1:
        items += stress(y, "地盤の極限周面摩擦抵抗", "τ", ["τ", "τ_SI"], "単位2")
        y += 500
        items += [t([L + 600, y, 9400, y + 420], "アンカー体の設計安全率", 10),
                  t([9400, y, 10600, y + 420], "Fs ＝", 10, "right"),
                  f("Fs", [10800, y, 12800, y + 420], "0.0", "right", 10)]
        y += 500
    else:
        items += stress(y, "地盤の許容摩擦応力度", "τa", ["τa", "τa_SI"], "単位2")
        y += 500
    items += stress(y, "テンドンとグラウトの許容付着応力度", "τb", ["τb", "τb_SI"], "単位1")
    return items


write("共通M-1.jfm", layout(4400, design_values(True)))
write("共通M-2.jfm", layout(3600, design_values(False)))
write("共通O.jfm", layout(2200, [
    f("TITLE", [L + 600, 0, 9400, 420], "", "left", 10), t([9400, 0, 10600, 420], "U ＝", 10, "right"),
    f("ds", [10800, 0, 12800, 420], "0.0", "right", 10), t([13000, 0, 14600, 420], "(mm)", 10),
    t([L + 600, 500, 9400, 920], "削孔径", 10), t([9400, 500, 10600, 920], "D ＝", 10, "right"),
    f("dA", [10800, 500, 12800, 920], "0", "right", 10), t([13000, 500, 14600, 920], "(mm)", 10),
]))


def lsa_block(long_bond):
    # The formula names the length its value line names ("sa", or "sa'"
    # where a minimum length follows it): both take the field's symbol.
    formula = "＝ 2・Td ／（U・τb）－ 3.0 m" if long_bond else "＝ Td ／（U・τb）"
    # The section of the anchor body length: (1) the tendon bond length
    # here, then (2) the length from the friction and (3) the decision,
    # which the body length section numbers in its heading lines ("共通Q").
    items = [*numbered("IND", 0, "アンカー体長", 10.5),
             t([L + 300, 600, L + 1300, 1050], "（1）", 10.5, face=GOTHIC),
             t([L + 1300, 600, R, 1050], "テンドンの拘束長", 10.5, face=GOTHIC),
             line(1200, "テンドンとグラウトの付着から、テンドン拘束長を次式で求める。" +
                  ("（長い拘束長は 3 m を超える部分を 1/2 として扱う）" if long_bond else "")),
             *lexpr(1800, [("l", "エル", 260), ("fl", "lsa式", 500), ("tl", formula, 7500)]),
             line(2300, "U：テンドンの周長　τb：テンドンとグラウトの許容付着応力度", L + 1200, 9.5),
             *lexpr(3000, [("l", "エル_2", 260), ("fl", "lsa", 500), ("tl", "＝" + (" 2 ×" if long_bond else ""), 900),
                           ("f", "Td", 1100), ("f", "Td_SI", 1100), ("t", "／（", 900),
                           ("fl", "分母", 2600), ("tl", "）", 400)] + ([("fl", "minus", 1300)] if long_bond else [])),
             *lexpr(3600, [("tl", "", 1000), ("fl", "Res", 10000)])]
    # The formula line and the value line each have their own letter box
    # ("エル", "エル_2"); Td and Td_SI (one of them is written) share one place.
    out, seen, td_box = [], set(), None
    for kind, d in items:
        if kind == "fields" and d["name"] in seen:
            continue
        if kind == "fields":
            seen.add(d["name"])
            if d["name"] == "Td":
                td_box = d["box"]
            if d["name"] == "Td_SI":
                d["box"] = list(td_box)
        out.append((kind, d))
    # Td is printed in kN (tf) and the bond length comes out in mm (cm):
    # the force is put in as N (kgf), Td × 10³, in the place the second
    # field leaves free.
    out.append(t([td_box[2] + 60, 3000, td_box[2] + 1100, 3420], "× 10³", 10.5))
    return out


write("共通P-1.jfm", layout(6500, lsa_block(False)))
write("共通P-2.jfm", layout(6500, lsa_block(True)))

for name, standard1, h in (("KTB2-1.jfm", True, 6000), ("KTB2-2.jfm", False, 5300)):
    items = [*numbered("IND1", 0, "アンカー体の設計"), *numbered("IND2", 600, "設計に用いる値", 10.5)]
    y = 1200
    if standard1:
        items += stress(y, "地盤の極限周面摩擦抵抗", "τ", ["τ", "τ_SI"], "単位2")
        y += 500
        items += [t([L + 600, y, 9400, y + 420], "アンカー体の設計安全率", 10),
                  t([9400, y, 10600, y + 420], "Fs ＝", 10, "right"),
                  f("Fs", [10800, y, 12800, y + 420], "0.0", "right", 10)]
    else:
        items += stress(y, "地盤の許容摩擦応力度", "τa", ["τa", "τa_SI"], "単位2")
    y += 500
    items += [t([L + 600, y, 9400, y + 420], "削孔径", 10), t([9400, y, 10600, y + 420], "D ＝", 10, "right"),
              f("dA", [10800, y, 12800, y + 420], "0", "right", 10), t([13000, y, 14600, y + 420], "(mm)", 10)]
    y += 800
    items += [*numbered("IND3", y, "アンカー体長", 10.5)]
    write(name, layout(h, items))

write("共通Q.jfm", layout(1000, [
    f("No", [L + 300, 200, L + 1300, 650], "", "left", 10.5, GOTHIC),
    f("TITLE1", [L + 1300, 200, R, 650], "", "left", 10.5, GOTHIC),
]))

LA_FORMULAS = {
    1: ("a ＝ Td・Fs ／（π・D・τ）", "Fs"),
    2: ("a ＝ Td ／（π・D・τa）", None),
    3: ("a ＝ 5・Td ／（3・π・D・τa）－ 2.0 m（長いアンカー体）", None),
}
for kind, (formula, fs) in LA_FORMULAS.items():
    # The content starts 700 down: a second load body's formula is drawn at
    # the place of its heading line "共通Q.jfm", whose text ends at 650.
    items = [f("TITLE2", [L + 600, 700, R, 1120], "", "left", 10),
             *lexpr(1250, [("l", "エル", 260), ("tl", formula, 12000)]),
             # The drilling diameter of this tendon's standard: a tendon
             # tried before the one adopted has its own. The legend after it
             # is written by the program: only the gravitational-unit formula
             # takes D in cm.
             *lexpr(1750, [("tl", "D ＝", 900), ("f", "D", 700), ("fl", "D凡例", 13000)], size=9.5)]
    # The long body counts the friction beyond 3 m at 60 %: la = 5·Td / (3·π·D·τa) - 2 m.
    parts = [("tl", "＝ 5 ×" if kind == 3 else "＝", 900 if kind == 3 else 500), ("f", "Td", 1100),
             ("f", "Td_SI", 1100)]
    if fs:
        parts += [("t", "×", 500), ("f", "Fs", 700)]
    parts += [("t", "／（", 700), ("fl", "分母", 3200), ("tl", "）", 400)]
    if kind == 3:
        parts += [("fl", "minus", 1300)]
    value_line = lexpr(2350, [("tl", "", 260)] + parts)
    # Td and Td_SI share one place: the program writes one of them. The
    # document prints Td with two decimals in tf and one in kN, Fs with one.
    formats = {"Td": "0.00", "Td_SI": "0.0", "Fs": "0.0"}
    for kind_, d in value_line:
        if kind_ == "fields" and d["name"] in formats:
            d["format"] = formats[d["name"]]
        if kind_ == "fields" and d["name"] == "Td_SI":
            prev = [x for k, x in value_line if k == "fields" and x["name"] == "Td"][0]
            d["box"] = list(prev["box"])
    items += value_line
    items += lexpr(2950, [("tl", "", 1000), ("fl", "Res", 10000)])
    # Td in kN (tf) put in as N (kgf), Td × 10³, for a length in mm (cm),
    # in the place the second Td field leaves free.
    td_box = [x for k, x in value_line if k == "fields" and x["name"] == "Td"][0]["box"]
    items.append(t([td_box[2] + 60, 2350, td_box[2] + 1100, 2770], "× 10³", 10.5))
    write("共通Q-%d.jfm" % kind, layout(4200, items))

write("文l.jfm", layout(1000, [wrap("文", [L + 300, 0, R, 900], 10.5)]))
write("文l2.jfm", layout(1000, [
    *lexpr(0, [("l", "エル1", 260), ("tl", "sa ＝", 800), ("f", "lsa", 1000), ("tl", " m", 500), ("fl", "符号", 700),
               ("l", "エル2", 260), ("tl", "a ＝", 700), ("f", "la", 1000), ("tl", " m", 500)]),
    f("文", [L + 300, 500, R, 920], "", "left", 10.5),
]))

# SEEE: adoption sentences and the table of minimum anchor body lengths. Each part
# of a sentence gets a box wide enough to print at the size of the sentence.
write("文seee1.jfm", layout(800, [
    *lexpr(0, [("tl", "テンドン拘束長", 2300), ("l", "エル_1", 260), ("tl", "sa' がアンカー体最低長", 3300),
               ("l", "エル_2", 260), ("tl", "min 以上であるから、", 3200), ("fl", "文", 2500),
               ("tl", "の", 400), ("l", "エル_3", 260), ("tl", "sa は", 800)], x=L + 300),
]))
# ... より、ℓsa' の値 / とする。: the tendon bond length is taken as the body length.
write("文seee2.jfm", layout(800, [
    *lexpr(0, [("l", "エル_1", 260), ("tl", "sa' ＝", 900), ("f", "文_1", 1300), ("tl", " ≧ ", 600),
               ("l", "エル_2", 260), ("tl", "min ＝", 1100), ("f", "文_2", 1300), ("tl", " より、", 1100),
               ("l", "エル_3", 260), ("tl", "sa' の値", 1500)],
           x=L + 1200),
]))
write("文seee3.jfm", layout(800, [
    *lexpr(0, [("tl", "テンドン拘束長がアンカー体最低長に満たないため、", 7400), ("fl", "文", 2500),
               ("tl", "のアンカー体最低長", 2800), ("l", "エル_1", 260), ("tl", "min を", 1000)], x=L + 300),
]))
write("文seee4.jfm", layout(800, [
    *lexpr(0, [("l", "エル_1", 260), ("tl", "min ＝", 1100), ("f", "文_1", 1300), ("tl", " ＞ ", 600),
               ("l", "エル_2", 260), ("tl", "sa' ＝", 900), ("f", "文_2", 1300), ("tl", " より、", 1100),
               ("l", "エル_3", 260), ("tl", "sa を lmin", 1600)], x=L + 1200),
]))

# The first column holds the mark of the chosen tendon; wide enough for "★"
# at the row size, the table stays centred on the paper.
SX = [L + 1200, 3800, 8200, 10400, 12600, 14800, R - 1200]
seee_head = [f("TITLE1", [L, 0, 15000, 450], "", "left", 10.5, GOTHIC), f("TITLE2", [15000, 0, R, 450], "", "left", 10.5),
             fr([SX[0], 600, SX[-1], 1900], 20)]
for x in SX[1:-1]:
    seee_head.append(ln(x, 600, x, 1900, 10))
seee_head += [t([SX[0] + 40, 800, SX[1] - 40, 1700], "", 9, "center"),
              t([SX[1] + 40, 800, SX[2] - 40, 1700], "テンドン規格", 9, "center", GOTHIC),
              f("a", [SX[2] + 40, 650, SX[3] - 40, 1200], "", "center", 8.5),
              t([SX[2] + 40, 1250, SX[3] - 40, 1800], "a (mm)", 9, "center"),
              t([SX[3] + 40, 650, SX[4] - 40, 1200], "定着体", 8.5, "center", GOTHIC),
              t([SX[3] + 40, 1250, SX[4] - 40, 1800], "b (mm)", 9, "center"),
              t([SX[4] + 40, 650, SX[5] - 40, 1200], "リング部", 8.5, "center", GOTHIC),
              t([SX[4] + 40, 1250, SX[5] - 40, 1800], "c (mm)", 9, "center"),
              f("エル_2", [SX[5] + 200, 1250, SX[5] + 460, 1800], "", "center", 9),
              t([SX[5] + 460, 1250, SX[6] - 40, 1800], "min (mm)", 9, "left"),
              t([SX[5] + 40, 650, SX[6] - 40, 1200], "a＋b＋c", 8.5, "center")]
write("SEEE2.jfm", layout(2000, seee_head))
seee_row = [fr([SX[0], 0, SX[-1], 500], 10)]
for x in SX[1:-1]:
    seee_row.append(ln(x, 0, x, 500, 10))
seee_row += [f("Mark", [SX[0] + 40, 40, SX[1] - 40, 460], "", "center", 9.5),
             f("規格", [SX[1] + 80, 40, SX[2] - 40, 460], "", "left", 9.5, GOTHIC)]
for i, name in enumerate(["a", "b", "c", "l"]):
    seee_row.append(f(name, [SX[2 + i] + 40, 40, SX[3 + i] - 200, 460], "0", "right", 9.5))
write("SEEE2-1.jfm", layout(500, seee_row))
write("SEEE2-2.jfm", layout(500, [t([SX[0], 80, SX[-1], 480], "★：選定したテンドン", 9)]))


# ---------------------------------------------------------------------------
# KTB / SuperMC: the load-body formula La = n·lab and the lab limits.
# ---------------------------------------------------------------------------

# La, n and lab in the digits the document prints them with.
KTB6_FORMATS = {"La": "0.0", "n": "0", "lab": "0.00"}
ktb6_line = lexpr(1200, [("tl", "La ＝", 900), ("f", "La", 1000), ("tl", " m、　n ＝", 1500), ("f", "n", 700),
                         ("tl", " 個", 700), ("tl", "", 300), ("l", "エル", 260), ("tl", "ab ＝ La ／ n ＝", 2400),
                         ("f", "lab", 1000), ("tl", " m", 600)])
for kind_, d in ktb6_line:
    if kind_ == "fields" and d["name"] in KTB6_FORMATS:
        d["format"] = KTB6_FORMATS[d["name"]]
write("KTB6.jfm", layout(4000, [
    line(0, "耐荷体1個当りのアンカー体長 lab は、アンカー体長 La を耐荷体配置数 n で除して求める。"),
    t([L + 1200, 600, R, 1020], "La ＝ n・lab", 10.5),
    *ktb6_line,
]))
write("KTB7.jfm", layout(3800, [
    f("文1", [L, 0, R, 450], "", "left", 10), f("文2", [L + 300, 500, R, 950], "", "left", 10),
    f("文3", [L, 1000, R, 1450], "", "left", 10),
    f("式1", [L + 1200, 1700, R, 2120], "", "left", 10.5),
    f("式2", [L + 1200, 2300, R, 2720], "", "left", 10.5),
]))
