#!/usr/bin/env python3
"""Writes the layouts (.jfm, JSON) of the calculation chapters from the design
conditions of the anchorage to the tendon chapter: the bond tables of the
criteria, the design conditions, the friction / safety factor / drilling
diameter page, the design anchor force, the SSL failure load page and the
tendon chapter.

It uses the helpers of make_layouts.py (importing it writes that generator's
layouts again, unchanged). Lengths are in 0.01 mm, relative to the point where
the program draws a block; each block's drawn content stays within the height
by which the program moves on after it (optional last lines sit in the part the
program skips when they are empty). Formulas and terms follow JGS 4101-2012
(ground anchors) and the building guideline for ground anchors. Run it in this
folder to write the files again.
"""
from make_layouts import L, R, GOTHIC, t, f, ln, fr, layout, write

NUM_X = 11000          # value column
UNIT_X = 13800


def hd(field, title, y=0, size=11):
    """Numbered heading: the number field, then the title."""
    return [f(field, [L, y, L + 1500, y + 480], "", "left", size, GOTHIC),
            t([L + 1500, y, R, y + 480], title, size, face=GOTHIC, style="bold")]


def item(y, no, label, symbol, fields, unit=None, unit_field=None, no_field=None):
    """(n) label ... symbol = value unit."""
    items = []
    if no_field:
        items.append(f(no_field, [L + 300, y, L + 1300, y + 450], "", "left", 10))
    else:
        items.append(t([L + 300, y, L + 1300, y + 450], no, 10))
    items.append(t([L + 1300, y, 8400, y + 450], label, 10))
    items.append(t([8400, y, NUM_X - 200, y + 450], symbol + " ＝", 10, "right"))
    for fl in fields:
        items.append(f(fl[0], [NUM_X, y, UNIT_X - 200, y + 450], fl[1], "right", 10))
    if unit_field:
        items.append(f(unit_field, [UNIT_X, y, UNIT_X + 1900, y + 450], "", "left", 10, GOTHIC))
        if unit:
            items.append(t([UNIT_X + 1900, y, R, y + 450], unit, 10))
    elif unit:
        items.append(t([UNIT_X, y, R, y + 450], unit, 10))
    return items


def stress_unit(field, x, y, close=")"):
    """The unit field prints "(kgf/cm" or "( N /mm" (seven half-width
    letters of the fixed-pitch face), ending at a fixed place; the raised
    square and the closing bracket follow it. Each box holds its text at its
    size: the square's is a full line of 6 pt high, centred about 100 above
    the middle of the unit."""
    return [f(field, [x - 100, y, x + 1150, y + 420], "", "right", 9, GOTHIC),
            t([x + 1120, y - 55, x + 1320, y + 285], "2", 6),
            t([x + 1300, y, x + 1600, y + 420], close, 9)]


def grid(x0, y0, widths, heights, w=10, joined=0):
    """Lines of a table with the given column widths and row heights; the
    first `joined` columns are cells that span every row (no rule crosses
    their text)."""
    items = []
    x1 = x0 + sum(widths)
    y1 = y0 + sum(heights)
    items.append(fr([x0, y0, x1, y1], 15))
    y = y0
    for h in heights[:-1]:
        y += h
        items.append(ln(x0 + sum(widths[:joined]), y, x1, y, w))
    x = x0
    for wd in widths[:-1]:
        x += wd
        items.append(ln(x, y0, x, y1, w))
    return items


def cell(box, s, size=9, align="center"):
    return t(box, s, size, align)


def source_lines(y, f1, f2):
    return [f(f1, [L + 300, y, R, y + 400], "", "left", 8.5),
            f(f2, [L + 800, y + 400, R, y + 800], "", "left", 8.5)]


# ---------------------------------------------------------------------------
# Bond stress tables of the criteria (drawn below "共通E.jfm", no advance)
# ---------------------------------------------------------------------------

def bond_caption(y, field="単位2"):
    return [t([L + 300, y, 12000, y + 420], "テンドンとグラウトの許容付着応力度", 9.5, face=GOTHIC),
            *stress_unit(field, 15800, y)]


def taub_table():
    items = bond_caption(100)
    x0, y0 = L + 300, 600
    widths = [5000, 2900, 2900, 2900, 2900]
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    # The grout-strength heading spans both heading rows; the rules between
    # the two tendons of each anchor kind begin below the kind's heading.
    bottom = y0 + 840 + 450 * 4
    items.append(fr([x0, y0, xs[5], bottom], 15))
    items.append(ln(xs[1], y0 + 420, xs[5], y0 + 420, 10))
    for y in range(y0 + 840, bottom, 450):
        items.append(ln(x0, y, xs[5], y, 10))
    for k in (1, 3):
        items.append(ln(xs[k], y0, xs[k], bottom, 10))
    for k in (2, 4):
        items.append(ln(xs[k], y0 + 420, xs[k], bottom, 10))
    items.append(cell([xs[0], y0, xs[1], y0 + 840], "グラウトの設計基準強度", 9))
    items.append(cell([xs[1], y0, xs[3], y0 + 420], "仮設アンカー", 9))
    items.append(cell([xs[3], y0, xs[5], y0 + 420], "永久アンカー", 9))
    for k, s in enumerate(["PC鋼材", "異形PC鋼棒", "PC鋼材", "異形PC鋼棒"]):
        items.append(cell([xs[k + 1], y0 + 420, xs[k + 2], y0 + 840], s, 8.5))
    for r in range(4):
        y = y0 + 840 + 450 * r
        items.append(f("TITLE%d" % r, [xs[0] + 100, y + 30, xs[1] - 100, y + 420], "", "center", 9))
        for k in range(4):
            items.append(f("VAL%d%d" % (r, k), [xs[k + 1] + 100, y + 30, xs[k + 2] - 300, y + 420], "0.00", "right", 9))
    items += source_lines(y0 + 840 + 1800 + 150, "参考1", "参考2")
    return layout(4600, items)


def titled_rows(rows, fmt="0.00", head=("グラウトの設計基準強度", "許容付着応力度"), optional=False):
    items = bond_caption(100)
    x0, y0 = L + 2000, 600
    widths = [6500, 4500]
    items += grid(x0, y0, widths, [450] + [450] * rows)
    items.append(cell([x0, y0, x0 + widths[0], y0 + 450], head[0], 9))
    items.append(cell([x0 + widths[0], y0, x0 + sum(widths), y0 + 450], head[1], 9))
    for r in range(rows):
        y = y0 + 450 * (r + 1)
        items.append(f("TITLE%d" % r, [x0 + 100, y + 30, x0 + widths[0] - 100, y + 420], "", "center", 9))
        items.append(f("VAL%d" % r, [x0 + widths[0] + 100, y + 30, x0 + sum(widths) - 600, y + 420], fmt, "right", 9))
    items += source_lines(y0 + 450 * (rows + 1) + 150, "文献1", "文献2")
    return items, y0 + 450 * (rows + 1) + 150 + 800


write("共通E-1SI.jfm", taub_table())
items, used = titled_rows(5, head=("グラウトの設計基準強度", "許容付着応力度（永久）"))
write("SSL1SI.jfm", layout(used + 100, items))
items, used = titled_rows(5)
write("QSATaub.jfm", layout(used + 100, items))
items, used = titled_rows(4, head=("地盤・グラウトの区分", "アンカー体の付着応力度"))
write("SEEE1SI.jfm", layout(used + 100, items))


def shs_table():
    items = bond_caption(100, "単位")
    x0, y0 = L + 1500, 600
    widths = [3000, 4000, 4000, 4000]
    items += grid(x0, y0, widths, [450, 450, 450])
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    for k, s in enumerate(["ステンレス", "ポリエチレン", "補強ポリエチレン"]):
        items.append(cell([xs[k + 1], y0, xs[k + 2], y0 + 450], "シース：" + s, 8.5))
    for g, s in enumerate(["土砂", "岩盤"]):
        y = y0 + 450 * (g + 1)
        items.append(cell([xs[0], y, xs[1], y + 450], s, 9))
        for k in range(3):
            items.append(f("VAL%d" % (3 * g + k), [xs[k + 1] + 100, y + 30, xs[k + 2] - 600, y + 420], "0.00", "right", 9))
    y = y0 + 1350 + 150
    items += [f("参考", [L + 300, y, R, y + 400], "", "left", 8.5),
              f("参考日付", [L + 800, y + 400, R, y + 800], "", "left", 8.5)]
    return layout(y + 900, items)


write("SHS付着表.jfm", shs_table())


def pipe_table(fields, labels, caption):
    items = [t([L + 300, 100, 12000, 520], caption, 9.5, face=GOTHIC),
             t([15800, 100, R, 520], "(N/mm²)", 9)]
    x0, y0 = L + 2000, 600
    widths = [6500, 4500]
    items += grid(x0, y0, widths, [450] * len(fields))
    for r, (fl, lab) in enumerate(zip(fields, labels)):
        y = y0 + 450 * r
        items.append(cell([x0, y, x0 + widths[0], y + 450], lab, 9))
        items.append(f(fl, [x0 + widths[0] + 100, y + 30, x0 + sum(widths) - 600, y + 420], "0.00", "right", 9))
    y = y0 + 450 * len(fields) + 150
    items += source_lines(y, "文献1", "文献2")
    return layout(y + 900, items)


write("RSI付着表.jfm", pipe_table(["VAL1", "VAL2"], ["仮設アンカー", "永久アンカー"], "テンドンとグラウトの許容付着応力度"))
write("KP付着表.jfm", pipe_table(["VAL1"], ["永久アンカー"], "テンドンとグラウトの許容付着応力度"))

# ---------------------------------------------------------------------------
# Design conditions of the anchorage
# ---------------------------------------------------------------------------

CHAPTER = hd("IND1", "設計条件", 0, 12)
SECTION = hd("IND2", "設計アンカー力の算定条件", 600)

write("地すべり4_Td指定.jfm", layout(6000, [
    *CHAPTER, *SECTION, *hd("IND3", "アンカーの配置", 1200, 10.5),
    *item(1800, "（1）", "水平間隔", "a", [("a", "0.00")], "m"),
    *item(2300, "（2）", "施工段数", "m", [("m", "0")], "段"),
    *item(2800, "（3）", "アンカー傾角", "α", [("α", "0.0")], "°"),
    t([L + 300, 3400, R, 3850], "（4）設計アンカー力 Td はアンカー1本当たりの値として与える。", 10),
]))

write("地すべり3.jfm", layout(5800, [
    *CHAPTER, *SECTION, *hd("IND3", "地すべりの条件", 1200, 10.5),
    *item(1800, "（1）", "必要抑止力", "Pr", [("Pr", "0.00"), ("Pr_SI", "0.0")], unit_field="単位1"),
    *item(2300, "（2）", "すべり面の傾斜角", "θ", [("θ", "")], "°"),
    t([L + 1300, 2800, R, 3200], "※ Pr：地すべりの計画安全率を満たすために必要な抑止力", 8.5),
    t([L + 1300, 3200, R, 3600], "※ θ ：アンカー設置位置におけるすべり面の水平に対する角度", 8.5),
    f("番号1", [L + 300, 4000, L + 1300, 4450], "", "left", 10),
    f("タイトル1", [L + 1300, 4000, 8400, 4450], "", "left", 10),
    f("記号1", [8400, 4000, 10300, 4450], "", "right", 10),
    f("等号1", [10300, 4000, NUM_X - 100, 4450], "", "center", 10),
    f("PFs", [NUM_X, 4000, UNIT_X - 200, 4450], "0.00", "right", 10),
]))


def arrangement(n_line):
    rows = [*hd("IND4", "アンカーの配置と効果", 0, 10.5)]
    y = 600
    rows += item(y, "（1）", "水平間隔", "a", [("a", "0.00")], "m"); y += 500
    rows += item(y, "（2）", "施工段数", "m", [("m", "0")], "段"); y += 500
    k = 3
    if n_line:
        # n need not be whole: three decimals, as the design force divides by it
        rows += item(y, "（3）", "アンカー本数", "n", [("n", "0.000")], "本/m"); y += 500
        k = 4
    rows += item(y, "（%d）" % k, "アンカー傾角", "α", [("α", "0.0")], "°"); y += 500
    rows += item(y, "（%d）" % (k + 1), "すべり面とアンカーのなす角", "β", [("β", "0.00")], "°"); y += 500
    rows.append(t([L + 1300, y, R, y + 400], "※ β = θ + α", 8.5)); y += 500
    # The effect is the item before the friction of the slip surface, whose
    # number the program prints ("（6）", or "（7）" with the number of anchors).
    rows += [t([L + 300, y, L + 1300, y + 450], "（%d）" % (k + 2), 10),
             t([L + 1300, y, 8400, y + 450], "アンカーの効果", 10),
             f("抑止機能", [8800, y, R, y + 450], "", "left", 10)]
    y += 500
    base = y + 500
    rows += [f("番号2", [L + 300, base, L + 1300, base + 450], "", "left", 10),
             f("タイトル2", [L + 1300, base, 8400, base + 450], "", "left", 10),
             f("記号2", [8400, base, 10300, base + 450], "", "right", 10),
             f("等号2", [10300, base, NUM_X - 100, base + 450], "", "center", 10),
             f("tanφ", [NUM_X, base, UNIT_X - 200, base + 450], "0.00000", "right", 10),
             f("φ", [UNIT_X, base, R, base + 450], "", "left", 10)]
    return rows, base


items, base = arrangement(False)
assert base >= 3900 and base + 450 <= 6300, base
write("地すべり4.jfm", layout(6300, items))
items, base = arrangement(True)
assert base + 450 <= 7100, base
write("地すべり4_n.jfm", layout(7100, items))

write("不足水平力2.jfm", layout(3800, [
    *CHAPTER, *hd("IND2", "設計アンカー力の算定条件", 600), *hd("IND3", "不足する水平力", 1200, 10.5),
    *item(1800, "（1）", "必要水平力", "Po", [("Po", "0.00"), ("Po_SI", "0.0")], unit_field="単位"),
    t([L + 1300, 2350, R, 2750], "※ Po：構造物の安定に不足する水平力", 8.5),
    t([L + 1300, 2750, R, 3150], "※ 単位幅当たりの値はアンカーの水平間隔を乗じて1本当たりとする", 8.5),
]))
write("不足水平力3-1.jfm", layout(2200, [
    *item(0, "（2）", "水平間隔", "a", [("a", "0.00")], "m"),
    *item(500, "（3）", "アンカー傾角", "α", [("α", "0.0")], "°"),
]))
write("不足水平力3-2.jfm", layout(1400, [
    *item(0, "（2）", "アンカー傾角", "α", [("α", "0.0")], "°"),
]))

# Layout 1 under the ground-anchor standard with the anchor class (rank);
# layout 2 under the building guideline, which knows no anchor class.
DESIGN_CONDITIONS = [
    *hd("IND", "アンカー体の設計条件", 0, 10.5),
    t([L + 300, 600, L + 1300, 1050], "（1）", 10), t([L + 1300, 600, 8400, 1050], "適用基準", 10),
    f("適用基準", [8800, 600, R, 1050], "", "left", 10),
    t([L + 300, 1100, L + 1300, 1550], "（2）", 10), t([L + 1300, 1100, 8400, 1550], "アンカーの支持方式", 10),
    f("支持方式", [8800, 1100, R, 1550], "", "left", 10),
    t([L + 300, 1600, L + 1300, 2050], "（3）", 10), t([L + 1300, 1600, 8400, 2050], "テンドンの種類", 10),
    f("種別1", [8800, 1600, R, 2050], "", "left", 10, GOTHIC),
]
write("共通D.jfm", layout(3800, DESIGN_CONDITIONS + [
    t([L + 1300, 2100, 8400, 2550], "アンカーの区分", 10),
    f("種別2", [8800, 2100, R, 2550], "", "left", 10),
]), layout(3400, DESIGN_CONDITIONS))

# The line stands 60 down, so that its raised square stays below the block's
# top.
write("共通E.jfm", layout(800, [
    f("番号", [L + 300, 60, L + 1300, 510], "", "left", 10),
    t([L + 1300, 60, 8400, 510], "テンドンの許容付着応力度", 10),
    t([8400, 60, NUM_X - 200, 510], "τb ＝", 10, "right"),
    f("τb", [NUM_X, 60, UNIT_X - 200, 510], "0.00", "right", 10),
    f("τb_SI", [NUM_X, 60, UNIT_X - 200, 510], "0.00", "right", 10),
    *stress_unit("単位1", UNIT_X, 60),
]))

# ---------------------------------------------------------------------------
# Skin friction, safety factor and drilling diameter
# ---------------------------------------------------------------------------

def stress_item(label, symbol, fields, rate=False):
    # The line stands 60 down, so that the raised square of its unit stays
    # below the block's top.
    y = 60
    items = [f("番号", [L + 300, y, L + 1300, y + 450], "", "left", 10),
             t([L + 1300, y, 8400, y + 450], label, 10),
             t([8400, y, NUM_X - 200, y + 450], symbol + " ＝", 10, "right")]
    for fl in fields:
        items.append(f(fl[0], [NUM_X, y, UNIT_X - 200, y + 450], fl[1], "right", 10))
    if rate:
        # The stress in the unit of the project, then the raise of an RSI
        # anchor beside it.
        items += stress_unit("単位1", UNIT_X, y)
        # The value printed is the friction with the rate already applied:
        # the words after the rate say so.
        items += [f("τR", [UNIT_X + 1500, y, 16950, y + 450], "", "left", 9),
                  f("τR注", [16950, y, R, y + 450], "", "left", 9)]
    else:
        items.append(t([UNIT_X, y, R, y + 450], "（下表による）" if symbol == "τ" else "", 9))
    return items


write("共通F-1.jfm", layout(800, stress_item("地盤の極限周面摩擦抵抗", "τ",
                                             [("τ", "#0.0#"), ("τ_SI", "0.00")], rate=True)))
write("共通F-2.jfm", layout(800, stress_item("地盤の許容摩擦応力度", "τa",
                                             [("τa", "#0.0#"), ("τa_SI", "0.00")], rate=True)))


def friction_table():
    items = [t([L + 300, 60, 12000, 480], "アンカーの極限周面摩擦抵抗", 9.5, face=GOTHIC),
             *stress_unit("単位2", 15800, 60)]
    x0, y0 = L + 300, 500
    widths = [1500, 2200] + [2660] * 5
    items += grid(x0, y0, [sum(widths)], [450])  # caption row
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    items.append(cell([xs[0], y0, xs[2], y0 + 450], "地盤の種類", 9))
    items.append(cell([xs[2], y0, xs[7], y0 + 450], "極限周面摩擦抵抗", 9))
    items.append(ln(xs[2], y0, xs[2], y0 + 450, 10))
    y = y0 + 450
    # Rock: four kinds, one value pair each in the first column.
    items += grid(x0, y, [widths[0], widths[1], sum(widths[2:])], [450] * 4, joined=1)
    items.append(cell([xs[0], y, xs[1], y + 1800], "岩盤", 9))
    for j, s in enumerate(["硬岩", "軟岩", "風化岩", "土丹"]):
        yy = y + 450 * j
        items.append(cell([xs[1], yy, xs[2], yy + 450], s, 9))
        items.append(f("VAL0%dL" % j, [xs[2] + 200, yy + 30, xs[2] + 2300, yy + 420], "0.00", "right", 9))
        items.append(t([xs[2] + 2300, yy + 30, xs[2] + 2700, yy + 420], "～", 9, "center"))
        items.append(f("VAL0%dU" % j, [xs[2] + 2700, yy + 30, xs[2] + 4800, yy + 420], "0.00", "right", 9))
    y += 1800
    for row, (name, nrow) in enumerate((("砂れき", 0), ("砂", 1))):
        items += grid(x0, y, widths, [450, 450], joined=1)
        items.append(cell([xs[0], y, xs[1], y + 900], name, 9))
        items.append(cell([xs[1], y, xs[2], y + 450], "N 値", 9))
        items.append(cell([xs[1], y + 450, xs[2], y + 900], "摩擦抵抗", 9))
        for j in range(5):
            items.append(f("N%d%d" % (nrow, j), [xs[2 + j] + 100, y + 30, xs[3 + j] - 100, y + 420], "0", "center", 9))
            # "～" between the bounds, in a box as wide as the sign.
            items.append(f("VAL%d%dL" % (row + 1, j), [xs[2 + j] + 50, y + 480, xs[2 + j] + 1030, y + 870], "0.00", "right", 8.5))
            items.append(t([xs[2 + j] + 1030, y + 480, xs[2 + j] + 1430, y + 870], "～", 8.5, "center"))
            items.append(f("VAL%d%dU" % (row + 1, j), [xs[2 + j] + 1430, y + 480, xs[3 + j] - 80, y + 870], "0.00", "left", 8.5))
        y += 900
    items += grid(x0, y, [widths[0], widths[1], sum(widths[2:])], [450])
    items.append(cell([xs[0], y, xs[1], y + 450], "粘性土", 9))
    items.append(cell([xs[1], y, xs[2], y + 450], "", 9))
    items.append(f("VAL30", [xs[2] + 200, y + 30, xs[2] + 1600, y + 420], "0.0", "right", 9))
    items.append(t([xs[2] + 1600, y + 30, xs[7] - 100, y + 420], " c　（c：粘着力）", 9))
    y += 450
    items.append(t([L + 300, y + 100, R, y + 500], "※ 表の値は地盤調査・引抜き試験の結果を参考に適用する。", 8.5))
    items.append(f("Bunken", [L + 300, y + 500, R, y + 900], "", "left", 8.5))
    assert y + 900 <= 10500, y
    return layout(10500, items)


write("共通F-1表SI.jfm", friction_table())

write("共通G.jfm", layout(750, [
    f("番号", [L + 300, 0, L + 1300, 450], "", "left", 10),
    t([L + 1300, 0, 8400, 450], "アンカー体の設計安全率", 10),
    t([8400, 0, NUM_X - 200, 450], "Fs ＝", 10, "right"),
    f("Fs", [NUM_X, 0, UNIT_X - 200, 450], "0.0", "right", 10),
]))


def safety_table():
    items = [t([L + 300, 0, 12000, 420], "アンカーの設計安全率", 9.5, face=GOTHIC)]
    x0, y0 = L + 1500, 500
    widths = [7000, 5000]
    items += grid(x0, y0, widths, [450] * 4)
    items.append(cell([x0, y0, x0 + 7000, y0 + 450], "アンカーの区分", 9))
    items.append(cell([x0 + 7000, y0, x0 + 12000, y0 + 450], "設計安全率", 9))
    labels = ["仮設アンカー", "永久アンカー（常時）", "永久アンカー（地震時）"]
    for r, s in enumerate(labels):
        y = y0 + 450 * (r + 1)
        items.append(cell([x0, y, x0 + 7000, y + 450], s, 9))
        if r < 2:
            items.append(f("VAL%d" % r, [x0 + 7100, y + 30, x0 + 11000, y + 420], "0.0", "center", 9))
        else:
            items.append(f("VAL20", [x0 + 7100, y + 30, x0 + 9000, y + 420], "0.0", "right", 9))
            items.append(t([x0 + 9000, y + 30, x0 + 9600, y + 420], "～", 9, "center"))
            items.append(f("VAL21", [x0 + 9600, y + 30, x0 + 11500, y + 420], "0.0", "left", 9))
    items.append(f("Bunken", [L + 300, y0 + 1800 + 150, R, y0 + 1800 + 550], "", "left", 8.5))
    return layout(4500, items)


write("共通G'.jfm", safety_table())

write("共通H.jfm", layout(800, [
    f("番号", [L + 300, 0, L + 1300, 450], "", "left", 10),
    t([L + 1300, 0, 8400, 450], "削孔径", 10),
    t([8400, 0, NUM_X - 200, 450], "dA ＝", 10, "right"),
    f("dA", [NUM_X, 0, UNIT_X - 200, 450], "0", "right", 10),
    t([UNIT_X, 0, R, 450], "mm", 10),
]))

write("共通RSITauta.jfm", layout(800, [
    f("番号", [L + 300, 0, L + 1300, 450], "", "left", 10),
    t([L + 1300, 0, 8400, 450], "鋼管とグラウトの許容付着応力度", 10),
    t([8400, 0, NUM_X - 200, 450], "τta ＝", 10, "right"),
    f("τta", [NUM_X, 0, UNIT_X - 200, 450], "", "right", 10),
    t([UNIT_X, 0, R, 450], "N/mm²", 10),
]))

# ---------------------------------------------------------------------------
# Design anchor force
# ---------------------------------------------------------------------------

def force_intro(formula_lines):
    items = [*hd("IND1", "設計アンカー力", 0), *hd("IND2", "必要アンカー力", 600, 10.5)]
    y = 1250
    items.append(t([L + 300, y, R, y + 420], "地すべり抑止アンカーの必要アンカー力 Po は、アンカーの効果に応じて次式により求める", 9.5))
    y += 450
    # The source the program names for the applied standard.
    items.append(f("出典", [L + 300, y, R, y + 420], "", "left", 9.5))
    y += 450
    y += 150
    for s in formula_lines:
        items.append(t([L + 1500, y, R, y + 450], s, 10, face=GOTHIC))
        y += 500
    y += 100
    terms = ["ここに、", "  Po ：必要アンカー力", "  Pr ：必要抑止力", "  PFs：計画安全率",
             "  β  ：すべり面とアンカーのなす角（β = θ + α）", "  tanφ：すべり面の摩擦係数"]
    for s in terms:
        items.append(t([L + 600, y, R, y + 400], s, 9))
        y += 420
    return items, y


F_BOTH = ["・引止め効果のみ　　　　Po = Pr ／ (PFs・cosβ)",
          "・締付け効果のみ　　　　Po = Pr ／ (sinβ・tanφ)",
          "・引止め＋締付け効果　　Po = Pr ／ (PFs・cosβ ＋ sinβ・tanφ)"]
F_PLAIN = ["・引止め効果のみ　　　　Po = Pr ／ cosβ",
           "・締付け効果のみ　　　　Po = Pr ／ (sinβ・tanφ)",
           "・引止め＋締付け効果　　Po = Pr ／ (cosβ ＋ sinβ・tanφ)",
           "  （計画安全率を見込まない式、または締付け効果のみの式）"]
items, used = force_intro(F_BOTH)
assert used <= 10500, used
write("地すべり7-1.jfm", layout(10500, items))
items, used = force_intro(F_PLAIN)
assert used <= 11000, used
write("地すべり7.jfm", layout(11000, items))


def formula_block():
    """Po = Pr / denominator = result (unit)."""
    y = 300
    return [t([L + 1500, y, L + 2600, y + 450], "Po ＝", 10.5),
            f("Pr", [L + 2600, y, 8200, y + 450], "", "center", 10.5),
            f("Pr_SI", [L + 2600, y, 8200, y + 450], "", "center", 10.5),
            ln(L + 2600, y + 520, R - 3500, y + 520, 10),
            f("分母", [L + 2600, y + 600, R - 3500, y + 1050], "", "center", 10.5),
            t([R - 3400, y + 300, R - 2700, y + 750], "＝", 10.5, "center"),
            f("結果", [R - 2700, y + 300, R - 1200, y + 750], "0.00", "right", 10.5),
            f("結果_SI", [R - 2700, y + 300, R - 1200, y + 750], "0.0", "right", 10.5),
            f("単位", [R - 1150, y + 300, R, y + 750], "", "left", 9.5)]


for name in ("地すべり8-21.jfm", "地すべり8-22.jfm", "地すべり8-1.jfm", "地すべり8-31.jfm", "地すべり8-32.jfm"):
    write(name, layout(5000, formula_block()))


def share_block(per_count):
    items = [*hd("IND", "アンカー1本当たりの設計アンカー力", 0, 10.5)]
    y = 700
    label = "Td ＝ Po・a ／ m" if not per_count else "Td ＝ Po ／ n"
    items.append(t([L + 300, y, 9000, y + 450], label, 10.5, face=GOTHIC))
    y += 700
    items += [t([L + 1500, y + 250, L + 2600, y + 700], "Td ＝", 10.5),
              f("分子", [L + 2600, y, 10000, y + 450], "", "center", 10.5),
              ln(L + 2600, y + 520, 10000, y + 520, 10),
              f("施工段数", [L + 2600, y + 600, 10000, y + 1050], "" if per_count else "0", "center", 10.5),
              t([10000, y + 250, 10700, y + 700], "＝", 10.5, "center"),
              f("Td1", [10700, y + 250, 12800, y + 700], "0.00", "right", 10.5),
              f("Td1_SI", [10700, y + 250, 12800, y + 700], "0.0", "right", 10.5),
              f("単位1", [12900, y + 250, R, y + 700], "", "left", 9.5)]
    y += 1300
    terms = ["ここに、Td：設計アンカー力（1本当たり）", "　　　　Po：必要アンカー力"]
    terms += (["　　　　a ：アンカーの水平間隔 (m)", "　　　　m ：施工段数"] if not per_count
              else ["　　　　n ：アンカー本数 (本/m)"])
    for s in terms:
        items.append(t([L + 600, y, R, y + 400], s, 9))
        y += 420
    assert y <= 5000, y
    return layout(5000, items)


write("地すべり10.jfm", share_block(False))
write("地すべり10_n.jfm", share_block(True))

write("不足水平力4.jfm", layout(6500, [
    *hd("IND", "アンカー1本当たりの設計アンカー力", 0, 10.5),
    t([L + 300, 600, R, 1020], "不足する水平力 Po をアンカーの傾角 α で補正し、1本当たりの設計アンカー力 Td を求める。", 9.5),
    t([L + 1500, 1500, L + 2600, 1950], "Td ＝", 10.5),
    f("式", [L + 2600, 1250, 6500, 1700], "", "center", 10.5, GOTHIC),
    ln(L + 2600, 1770, 6500, 1770, 10),
    t([L + 2600, 1850, 6500, 2300], "cosα", 10.5, "center", GOTHIC),
    t([6600, 1500, 7200, 1950], "＝", 10.5, "center"),
    f("分子", [7200, 1250, 12000, 1700], "", "center", 10.5),
    ln(7200, 1770, 12000, 1770, 10),
    f("分母", [7200, 1850, 12000, 2300], "", "center", 10.5),
    t([12000, 1500, 12600, 1950], "＝", 10.5, "center"),
    f("Td1", [12600, 1500, 14600, 1950], "0.00", "right", 10.5),
    f("Td1_SI", [12600, 1500, 14600, 1950], "0.0", "right", 10.5),
    f("単位1", [14700, 1500, R, 1950], "", "left", 9.5),
    t([L + 600, 2700, R, 3100], "ここに、Td：設計アンカー力（1本当たり）", 9),
    t([L + 600, 3120, R, 3520], "　　　　Po：不足する水平力　　a：アンカーの水平間隔 (m)　　α：アンカー傾角", 9),
    t([L + 300, 3900, 9000, 4350], "以上より、設計アンカー力は", 10),
    t([9000, 3900, 10500, 4350], "Td ＝", 10, "right"),
    f("Td2", [10600, 3900, 12600, 4350], "0.00", "right", 10),
    f("Td2_SI", [10600, 3900, 12600, 4350], "0.0", "right", 10),
    f("単位2", [12700, 3900, 15500, 4350], "", "left", 10),
    t([15500, 3900, R, 4350], "となる。", 10),
]))

# ---------------------------------------------------------------------------
# SSL failure load page
# ---------------------------------------------------------------------------

def ssl_page(test):
    # The values first, each as "symbol ＝ value unit", then the formulas
    # with them put in: Pmax (kN) takes the bearing area A in m² (A ／ 10⁴
    # of the cm² printed) and qu in MN/m² (× 10³), as the calculation does.
    items = [*hd("節1", "定着地盤の破壊に対する検討", 0), *hd("節2", "許容定着力", 600, 10.5)]
    y = 1250

    def value(y, label, sym, field, unit):
        return [t([L + 1500, y, 7800, y + 420], label, 9.5),
                t([7800, y, 9000, y + 420], sym + " ＝", 9.5, "right"),
                f(field, [9000, y, 11000, y + 420], "", "right", 9.5),
                t([11100, y, 13000, y + 420], unit, 9.5)]

    if test:
        items.append(t([L + 300, y, R, y + 420], "現場引抜き試験の最大試験荷重を破壊安全率で除して許容定着力 P0 を求める。", 9.5))
        y += 600
        for label, sym, fl, u in (("最大試験荷重", "Pt", "最大試験荷重_2", "kN"), ("破壊安全率", "Fs", "安全率_2", "")):
            items += value(y, label, sym, fl, u)
            y += 450
        items.append(f("定着土質コメント", [L + 1500, y, R, y + 420], "", "left", 9.5))
        y += 650
        items += [t([L + 1500, y, 6000, y + 450], "P0 ＝ Pt ／ Fs ＝", 10.5, face=GOTHIC),
                  f("最大試験荷重", [6000, y, 8300, y + 450], "", "right", 10.5),
                  t([8300, y, 9000, y + 450], "／", 10.5, "center"),
                  f("安全率", [9000, y, 10200, y + 450], "", "right", 10.5),
                  t([10200, y, 10900, y + 450], "＝", 10.5, "center"),
                  f("P0", [10900, y, 13000, y + 450], "", "right", 10.5),
                  t([13100, y, R, y + 450], "kN", 10.5)]
        y += 450
    else:
        items.append(t([L + 300, y, R, y + 420], "極限引抜き力 Pmax を一軸圧縮強度と支圧面積から求め、破壊安全率で除して許容定着力 P0 とする。", 9.5))
        y += 600
        for label, sym, fl, u in (("定着地盤の一軸圧縮強度", "qu", "一軸圧縮強度", "MN/m²"), ("支圧面積", "A", "支圧面積", "cm²"),
                                  ("破壊安全率", "Fs", "安全率_2", "")):
            items += value(y, label, sym, fl, u)
            y += 450
        y += 200
        items.append(t([L + 1500, y, R, y + 450], "Pmax ＝ {0.065825・ln(A ／ 10⁴) ＋ 0.451012}・qu × 10³", 10, face=GOTHIC))
        y += 550
        items += [t([L + 1500, y, 7200, y + 450], "＝ {0.065825 × ln(", 10.5, "right"),
                  f("支圧面積_2", [7200, y, 8400, y + 450], "", "right", 10.5),
                  t([8400, y, 11400, y + 450], "／ 10⁴) ＋ 0.451012} ×", 10.5, "center"),
                  f("一軸圧縮強度_2", [11400, y, 12400, y + 450], "", "right", 10.5),
                  t([12400, y, 13900, y + 450], "× 10³ ＝", 10.5, "center"),
                  f("Pmax_1", [13900, y, 15600, y + 450], "", "right", 10.5),
                  t([15700, y, R, y + 450], "kN", 10.5)]
        y += 650
        items += [t([L + 1500, y, 6000, y + 450], "P0 ＝ Pmax ／ Fs ＝", 10.5, face=GOTHIC),
                  f("Pmax_2", [6000, y, 8300, y + 450], "", "right", 10.5),
                  t([8300, y, 9000, y + 450], "／", 10.5, "center"),
                  f("安全率", [9000, y, 10200, y + 450], "", "right", 10.5),
                  t([10200, y, 10900, y + 450], "＝", 10.5, "center"),
                  f("P0", [10900, y, 13000, y + 450], "", "right", 10.5),
                  t([13100, y, R, y + 450], "kN", 10.5)]
        y += 450
    y += 400
    items += hd("節3", "設計アンカー力との比較", y, 10.5)
    y += 650
    items += [t([L + 300, y, 3000, y + 450], "P0", 10.5, "right"),
              f("符号", [3000, y, 3800, y + 450], "", "center", 10.5),
              t([3800, y, 4600, y + 450], "Td ＝", 10.5),
              f("設計アンカー力", [4600, y, 6600, y + 450], "", "right", 10.5),
              t([6600, y, 7300, y + 450], "kN", 10.5),
              f("結果", [7400, y, R, y + 450], "", "left", 10.5)]
    y += 500
    return layout(y + 200, items)


write("SSLHakaiKajyuu.jfm", ssl_page(False))
write("SSLHakaiKajyuuHikinuki.jfm", ssl_page(True))

# ---------------------------------------------------------------------------
# Tendon chapter
# ---------------------------------------------------------------------------

write("共通I.jfm", layout(2500, [
    *hd("IND", "テンドンの検討", 0, 11),
    t([L + 300, 700, 6500, 1150], "テンドンの種類", 10), f("テンドン種類", [6500, 700, R, 1150], "", "left", 10, GOTHIC),
    t([L + 300, 1250, 6500, 1700], "テンドンの規格", 10), f("テンドン規格", [6500, 1250, R, 1700], "", "left", 10, GOTHIC),
]))
