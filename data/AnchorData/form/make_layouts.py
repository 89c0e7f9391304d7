#!/usr/bin/env python3
"""Writes the report layouts (.jfm, JSON) of the anchor calculation report.

Lengths are in 0.01 mm; a layout's boxes are relative to the point where the
program draws it (left paper edge, current position down the page). Each
block fits the height by which the program moves down after drawing it, and
every page fits A4 portrait. Terms follow JGS 4101-2012 (ground anchors) and
the building guideline for anchors. Run it in this folder to write the files
again.
"""
import json

L, R = 2000, 19000          # left and right edge of the text area
GOTHIC = "ＭＳ ゴシック"
MINCHO = "ＭＳ 明朝"


def t(box, s, size=10, align="left", face=None, style="", valign="middle"):
    d = {"box": box, "text": s, "size": size, "align": align, "valign": valign}
    if face:
        d["face"] = face
    if style:
        d["style"] = style
    return ("texts", d)


def f(name, box, fmt="", align="right", size=10, face=None, group=None):
    d = {"name": name, "box": box, "align": align, "size": size}
    if fmt:
        d["format"] = fmt
    if face:
        d["face"] = face
    if group:
        d["group"] = group
    return ("fields", d)


def img(name, box):
    return ("fields", {"name": name, "box": box, "image": True})


def ln(x1, y1, x2, y2, w=0):
    return ("lines", {"from": [x1, y1], "to": [x2, y2], "width": w})


def fr(box, w=0, fill=None):
    d = {"box": box, "width": w}
    if fill:
        d["fill"] = fill
    return ("frames", d)


def layout(height, items, name=None):
    d = {"height": height}
    if name:
        d["name"] = name
    for kind, item in items:
        d.setdefault(kind, []).append(item)
    return d


def write(file, *layouts):
    doc = {"paper": {"width": 21000, "height": 29700},
           "defaults": {"face": MINCHO, "size": 10}, "layouts": list(layouts)}
    with open(file, "w", encoding="utf-8") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")


# ---------------------------------------------------------------------------
# Page header, title, condition blocks
# ---------------------------------------------------------------------------

write("PG.jfm", layout(1000, [
    t([L, 300, 12000, 700], "アンカーの設計計算", 8, face=GOTHIC),
    t([16500, 300, 17600, 700], "－", 9, "right"),
    f("PG", [17600, 300, 18400, 700], "", "center", 9),
    t([18400, 300, R, 700], "－", 9, "left"),
    ln(L, 800, R, 800, 10),
]))

write("文.jfm", layout(500, [f("文", [L, 0, R, 400], "", "left", 10)]))

write("共通A.jfm", layout(4000, [
    f("TITLE", [L, 200, R, 1300], "", "center", 18, GOTHIC),
    fr([L, 1500, R, 3800], 15),
    t([L + 300, 1700, 4800, 2300], "地区名", 10.5, face=GOTHIC),
    f("地区名", [4800, 1700, R - 300, 2300], "", "left", 10.5, GOTHIC),
    t([L + 300, 2400, 4800, 3000], "測線名", 10.5, face=GOTHIC),
    f("測線名", [4800, 2400, R - 300, 3000], "", "left", 10.5, GOTHIC),
    t([L + 300, 3100, 4800, 3700], "備　考", 10.5, face=GOTHIC),
    f("備考", [4800, 3100, R - 300, 3700], "", "left", 10.5, GOTHIC),
]))


def heading(s, y=0):
    return t([L, y, R, y + 450], s, 11, face=GOTHIC, style="bold")


def value_row(y, label, symbol, fields, unit=None, unit_field=None, unit_face=None):
    """One condition line: label, symbol =, value field(s), unit."""
    items = [t([L + 600, y, 8600, y + 450], label, 10),
             t([8600, y, 10600, y + 450], symbol + " ＝", 10, "right")]
    for fl in fields:
        items.append(f(fl[0], [10800, y, 13400, y + 450], fl[1], "right", 10, group=fl[2] if len(fl) > 2 else None))
    if unit_field:
        items.append(f(unit_field, [13600, y, 16600, y + 450], "", "left", 10, unit_face))
    elif unit:
        items.append(t([13600, y, 16600, y + 450], unit, 10))
    return items


def text_row(y, label, field, width=R - 600):
    return [t([L + 600, y, 8600, y + 450], label, 10),
            f(field, [8800, y, width, y + 450], "", "left", 10)]


ALPHA = [("α", "0.0"), ("α_なし", "", "α")]
PO = [("Po", "0.00"), ("Po_SI", "0.0")]
PR = [("Pr", "0.00"), ("Pr_SI", "0.0")]

write("不足水平力1-1.jfm", layout(3000, [
    heading("■ 設計条件（不足水平力に対するアンカー）"),
    *value_row(600, "必要水平力", "Po", PO, unit_field="単位"),
    *value_row(1200, "アンカー傾角", "α", ALPHA, "°"),
    *value_row(1800, "水平間隔", "a", [("a", "0.00")], "m"),
]))
write("不足水平力1-2.jfm", layout(3000, [
    heading("■ 設計条件（不足水平力に対するアンカー）"),
    *value_row(600, "必要水平力（アンカー1本当り）", "Po", PO, unit_field="単位"),
    *value_row(1200, "アンカー傾角", "α", ALPHA, "°"),
]))
write("地すべり1-1.jfm", layout(2000, [
    heading("■ 設計条件（地すべり抑止アンカー）"),
    *value_row(600, "必要抑止力", "Pr", PR, unit_field="単位"),
    *value_row(1200, "すべり面の傾斜角", "θ", [("θ", "")], "°"),
]))
write("地すべり1-2.jfm", layout(2500, [
    heading("■ 設計条件（地すべり抑止アンカー）"),
    *value_row(600, "必要抑止力", "Pr", PR, unit_field="単位"),
    *value_row(1200, "すべり面の傾斜角", "θ", [("θ", "")], "°"),
    *value_row(1800, "すべり面の摩擦係数", "tanφ", [("tanφ", "0.00000")]),
    f("φ", [13600, 1800, R, 2250], "", "left", 10),
]))


def stage_rows(y, with_n, with_pfs):
    rows = [*value_row(y, "水平間隔", "a", [("a", "0.00")], "m"),
            *value_row(y + 500, "施工段数", "m", [("m", "0")], "段")]
    y += 1000
    if with_n:
        # n is a real number (Pr may be shared by 1.5 anchors): three
        # decimals, as the design force divides by it.
        rows += value_row(y, "アンカー本数", "n", [("n", "0.000")], "本/m")
        y += 500
    rows += value_row(y, "アンカー傾角", "α", ALPHA, "°")
    rows += text_row(y + 500, "アンカーの効果", "効果")
    if with_pfs:
        rows += value_row(y + 1000, "計画安全率", "PFs", [("PFs", "0.00")])
    return rows


write("地すべり2-1.jfm", layout(2500, stage_rows(0, False, True)))
write("地すべり2-1_n.jfm", layout(3000, stage_rows(0, True, True)))
write("地すべり2-2.jfm", layout(2000, stage_rows(0, False, False)))
write("地すべり2-2_n.jfm", layout(2500, stage_rows(0, True, False)))
write("地すべり2-3.jfm", layout(2500, [
    heading("■ 設計条件（設計アンカー力を指定）"),
    *value_row(600, "水平間隔", "a", [("a", "0.00")], "m"),
    *value_row(1200, "施工段数", "m", [("m", "0")], "段"),
    *value_row(1800, "アンカー傾角", "α", ALPHA, "°"),
]))


def stress_row(y, label, symbol, fields, unit_field):
    """A stress line: the unit field prints "kgf/cm" or " N /mm" (six
    half-width letters in the fixed-pitch face), ending at a fixed place
    whatever size the line prints at; the raised square follows it. The
    square's box is a full line of its size high, so it prints at its size;
    it stands centred 120 above the middle of the unit."""
    items = value_row(y, label, symbol, fields)
    items.append(f(unit_field, [13500, y, 14700, y + 450], "", "right", 10, GOTHIC))
    items.append(t([14670, y - 75, 15100, y + 285], "2", 6.5))
    return items


def body_block(rank, rsi, standard1):
    """Anchor-body conditions; standard1: geotechnical (friction) or building (allowable stress)."""
    rows = [heading("■ アンカー体の条件")]
    y = 460
    rows += [t([L + 600, y, 5400, y + 400], "テンドン", 10),
             f("テンドンタイプ", [5400, y, R, y + 400], "", "left", 10, GOTHIC, "テンドン"),
             f("テンドンなし", [5400, y, R, y + 400], "", "left", 10, None, "テンドン")]
    y += 400
    if rank:
        rows += text_row(y, "アンカーの区分", "アンカーランク")
        y += 400
    # τb as the document prints it: one decimal or two in gravitational
    # units ("#0.0#"), two in SI. The RSI page's one field serves both unit
    # systems: the anchor report hands it over as text in its unit's pattern.
    tb = [("τb", "0.00")] if rsi else [("τb", "#0.0#"), ("τb_SI", "0.00"), ("τb_なし", "", "τb")]
    rows += stress_row(y, "テンドンの許容付着応力度", "τb", tb, unit_field="記号1")
    y += 400
    if rsi:
        rows += stress_row(y, "鋼管とグラウトの許容付着応力度", "τta", [("τta", "0.00")], unit_field="記号3")
        y += 400
    if standard1:
        tau = [("τ", "0.00")] if rsi else [("τ", "#0.0#"), ("τ_SI", "0.00")]
        rows += stress_row(y, "地盤の極限周面摩擦抵抗", "τ", tau, unit_field="記号2")
    else:
        tau = [("τa", "0.00")] if rsi else [("τa", "#0.0#"), ("τa_SI", "0.00")]
        rows += stress_row(y, "地盤の許容摩擦応力度", "τa", tau, unit_field="記号2")
    if rsi:
        # The value printed is the friction with the rate already applied:
        # the words after the rate say so.
        rows += [f("τR", [15300, y, 16950, y + 400], "", "left", 9), f("τR注", [16950, y, R, y + 400], "", "left", 9)]
    y += 400
    if standard1:
        rows += value_row(y, "アンカー体の設計安全率", "Fs", [("Fs", "0.0")])
        y += 400
    return rows, y


for name, args, h in (("共通B-1.jfm", (True, False, True), 2500), ("共通B-RSI1.jfm", (True, True, True), 4000),
                      ("共通B-2.jfm", (False, False, False), 2000), ("共通B-RSI2.jfm", (False, True, False), 3500)):
    items, used = body_block(*args)
    assert used <= h, (name, used)
    write(name, layout(h, items))

write("共通C.jfm", layout(510, [heading("■ アンカー長の計算結果", 20)]))

# ---------------------------------------------------------------------------
# Tables: a header block (1000) and a row block (500)
# ---------------------------------------------------------------------------

COLS = {
    # key: (title, symbol parts, width, row fields [(name, format, group)], align)
    "傾角": ("アンカー傾角", [("t", "α(°)")], 1500, [("傾角", "0.0")]),
    "Td": ("設計アンカー力", [("t", "Td")], 1900, [("Td", "0.00"), ("Td_SI", "0.0")]),
    "TdU": ("設計アンカー力", [("f", "単位")], 1900, [("Td", "0.00"), ("Td_SI", "0.0")]),
    "TdFix": ("設計アンカー力", [("t", "Td")], 1900, [("Td", "0.00")]),
    "種別": ("アンカー種別", [], 2200, [("種別", "")]),
    "規格": ("テンドン規格", [], 2000, [("規格", "")]),
    "τb": ("許容付着", [("t", "τb")], 1500, [("τb", "0.00"), ("τb_なし", "", "τb")]),
    "ds": ("見かけ周長", [("t", "U(mm)")], 1500, [("ds", "0.0"), ("ds_なし", "", "ds")]),
    "dsF": (("f", "周長"), [("t", "U(mm)")], 1500, [("ds", "0.0"), ("ds_なし", "", "ds")]),
    "dA": ("削孔径", [("t", "dA(mm)")], 1400, [("dA", "0")]),
    "lsa": ("テンドン拘束長", [("l", "エル_1"), ("t", "sa(m)")], 1900, [("lsa", "0.00"), ("lsaErr", "")]),
    "lsaIdx": ("テンドン拘束長", [("l", "エル_1"), ("g", "LsaSoeji"), ("t2", "(m)")], 1900,
               [("lsa", "0.00"), ("lsaErr", "")]),
    "lsaD": ("鋼管付着長", [("l", "エル_2"), ("t", "sa'(m)")], 1700,
             [("lsaDash", "0.00"), ("lsaDashErr", "")]),
    "la": ("アンカー体長", [("l", "エル_2"), ("t", "a(m)")], 1800, [("la", "0.00"), ("laErr", "")]),
    "la3": ("アンカー体長", [("l", "エル_3"), ("t", "a(m)")], 1700, [("la", "0.00"), ("laErr", "")]),
    "laK": ("アンカー体長", [("l", "エル_2"), ("t", "a(m)")], 1700, [("la", "0.00"), ("laErr", "")]),
    # La in one decimal, as the document prints it.
    "La": ("設計アンカー体長", [("t", "La(m)")], 1900, [("La", "0.0")]),
    "Lf": ("自由長", [("t", "Lf(m)")], 1600, [("Lf", "0.00")]),
    "L": ("アンカー長", [("t", "L(m)")], 1600, [("L", "0.00")]),
    "hr": ("付加長", [("t", "hr(m)")], 1600, [("hr", "0.00")]),
    "Shiatu": ("支圧体長", [("f", "支圧体長"), ("t2", "(m)")], 1700, [("Shiatu", "")]),
    "n": ("耐荷体数", [("t", "n(個)")], 1400, [("n", "0")]),
    "lab": ("耐荷体1個の分担長", [("l", "エル"), ("t", "ab(m)")], 2300, [("lab", "0.00")]),
}


def title_width(title):
    """Room a column title needs at about 7.5 pt in the fixed-pitch gothic
    (a full-width character 280, a half-width one half of it, and the
    margins), so that no title is squeezed below a readable size."""
    if isinstance(title, tuple):
        return 0
    chars = sum(1 if ord(c) < 0x2000 or 0xff61 <= ord(c) <= 0xff9f else 2 for c in title)
    return chars * 280 // 2 + 200


def column_x(keys):
    widths = [max(COLS[k][2], title_width(COLS[k][0])) for k in keys]
    total = sum(widths)
    scale = (R - L) / total
    xs, x = [], L
    for w in widths:
        xs.append((round(x), round(x + w * scale)))
        x += w * scale
    xs[-1] = (xs[-1][0], R)
    return xs


def header_items(keys, top=0):
    # No fill: the formula letters are drawn into their boxes before the block.
    items = [fr([L, top, R, top + 1000], 20)]
    for k, (x0, x1) in zip(keys, column_x(keys)):
        title, symbol = COLS[k][0], COLS[k][1]
        items.append(ln(x0, top, x0, top + 1000, 10))
        y1, y2 = (top + 80, top + 500) if symbol else (top + 250, top + 750)
        if isinstance(title, tuple):
            items.append(f(title[1], [x0 + 40, y1, x1 - 40, y2], "", "center", 8.5))
        else:
            items.append(t([x0 + 40, y1, x1 - 40, y2], title, 8.5, "center", GOTHIC))
        mid = (x0 + x1) / 2
        if symbol:
            items.append(ln(x0, top + 500, x1, top + 500, 0))
        sy = (top + 520, top + 940)
        parts = symbol
        if parts and parts[0][0] == "l":
            items.append(f(parts[0][1], [round(mid - 380), sy[0], round(mid - 130), sy[1]], "", "center", 9))
            rest = parts[1:]
            if rest and rest[0][0] == "g":
                items.append(f("LsaSoeji", [round(mid - 130), sy[0], round(mid + 270), sy[1]], "", "left", 9,
                               group="LsaSoeji"))
                # A length name in place of "lsa" ("L2", "L2+L3") closes up
                # on "(m)" and has the width of the column before it.
                items.append(f("LsaSoeji2", [x0 + 40, sy[0], round(mid + 270), sy[1]], "", "right", 9,
                               group="LsaSoeji"))
                items.append(t([round(mid + 270), sy[0], x1 - 20, sy[1]], "(m)", 9))
            else:
                items.append(t([round(mid - 130), sy[0], x1 - 20, sy[1]], rest[0][1], 9))
        elif parts and parts[0][0] == "f":
            items.append(f(parts[0][1], [x0 + 40, sy[0], x1 - 40 - (520 if len(parts) > 1 else 0), sy[1]], "",
                           "center" if len(parts) == 1 else "right", 9))
            if len(parts) > 1:
                items.append(t([x1 - 540, sy[0], x1 - 20, sy[1]], parts[1][1], 9))
        elif parts:
            items.append(t([x0 + 40, sy[0], x1 - 40, sy[1]], parts[0][1], 9, "center"))
    return items


def row_items(keys, top=0):
    items = [fr([L, top, R, top + 500], 10)]
    for k, (x0, x1) in zip(keys, column_x(keys)):
        items.append(ln(x0, top, x0, top + 500, 10))
        for fl in COLS[k][3]:
            name, fmt = fl[0], fl[1]
            align = "left" if k in ("種別", "規格") else ("center" if fmt == "" else "right")
            face = GOTHIC if k in ("種別", "規格") else None
            items.append(f(name, [x0 + 60, top + 40, x1 - 80, top + 460], fmt, align, 9, face,
                           fl[2] if len(fl) > 2 else None))
    return items


def table(header_file, row_file, keys, header_keys=None):
    write(header_file, layout(1000, header_items(header_keys or keys)))
    write(row_file, layout(500, row_items(keys)))


# Length table of the calculation report, layouts A to G.
table("共通C-11.jfm", "共通C-12.jfm", ["傾角", "Td", "規格", "lsa", "la", "La", "Lf", "L"],
      ["傾角", "TdU", "規格", "lsa", "la", "La", "Lf", "L"])
table("共通C-31.jfm", "共通C-32.jfm", ["傾角", "Td", "規格", "hr", "Shiatu", "La", "Lf", "L"],
      ["傾角", "TdU", "規格", "hr", "Shiatu", "La", "Lf", "L"])
table("共通C-21.jfm", "共通C-22.jfm", ["傾角", "Td", "規格", "dsF", "dA", "lsaIdx", "la", "La"])
table("共通C-41.jfm", "共通C-42.jfm", ["傾角", "TdFix", "規格", "dA", "hr", "Shiatu", "La"])
table("共通C-RSI1.jfm", "共通C-RSI2.jfm", ["傾角", "TdFix", "規格", "ds", "dA", "lsa", "lsaD", "la3", "La"])

for name, keys in (("KTB1-1.jfm", ["傾角", "TdU", "規格", "laK", "La", "lab", "Lf", "L"]),
                   ("KTB1-2.jfm", ["傾角", "TdU", "規格", "n", "dA", "laK", "La", "lab"])):
    rows = [("Td" if k == "TdU" else k) for k in keys]
    items = header_items(keys) + row_items(rows, 1000)
    # the lab column's letter is "エル", the la column's "エル_2"
    write(name, layout(1500, items))

write("共通C-3.jfm", layout(1200, [
    t([L, 150, R, 550], "※ La：設計アンカー体長（必要なアンカー体長を長さの単位で切り上げ、最小長以上とした値）", 8.5),
    t([L, 600, R, 1000], "※ 計算不能：与えられた条件では必要な長さが求まらないことを示す", 8.5),
]))

# Result list.
table("一覧C-11.jfm", "一覧C-12.jfm", ["傾角", "Td", "種別", "規格", "lsa", "la", "La", "Lf", "L"])
table("一覧C-21.jfm", "一覧C-22.jfm", ["傾角", "Td", "種別", "規格", "τb", "ds", "dA", "lsa", "la", "La"])
table("一覧C-31.jfm", "一覧C-32.jfm", ["傾角", "Td", "規格", "lsa", "la", "La", "Lf", "L"])
write("一覧C-3.jfm", layout(600, [ln(L, 515, R, 515, 30)]))  # drawn 500 up; the program does not move on

# ---------------------------------------------------------------------------
# Method description pages: two layouts per method (PageNo 1 and 2)
# ---------------------------------------------------------------------------

KIND_TEXT = {
    "tension": ["テンドンに加わる引張力を、テンドンとグラウトの付着によってアンカー体に伝え、",
                "アンカー体と地盤の周面摩擦抵抗によって地盤に伝える摩擦引張型のアンカーである。"],
    "compression": ["アンボンド加工したテンドンの先端に耐荷体を設け、引張力を耐荷体からグラウトへ",
                    "圧縮力として伝え、アンカー体と地盤の周面摩擦抵抗で支える摩擦圧縮型のアンカーである。"],
    "multi": ["アンカー体の中に複数の耐荷体を配置し、引張力を耐荷体ごとに分けて地盤に伝える",
              "荷重分散型のアンカーである。耐荷体1個が分担するアンカー体長を lab と表す。"],
    "bearing": ["アンカー体の一部を拡径し、拡径部前面の地盤の支圧抵抗と周面摩擦抵抗で引張力を支える",
                "支圧型のアンカーである。"],
    "wedge": ["先端の定着部を地中でくさび状に拡げ、周面摩擦抵抗と定着部の地盤反力で",
              "引張力を支えるアンカーである。定着部の付加長を hr と表す。"],
    "pipe": ["鋼管を注入管と補強材に兼用し、鋼管とグラウトの付着、グラウトと地盤の周面摩擦抵抗で",
             "引張力を地盤に伝えるアンカーである。"],
}

COMMON_P2 = [
    "テンドンの選定",
    "  設計アンカー力 Td に対し、テンドンの許容引張力 Ta が Td ≦ Ta を満たす最小の規格を選ぶ。",
    "  Ta は、テンドンの引張強さ Tus と降伏強さ Tys にアンカーの区分に応じた係数を乗じた値のうち",
    "  小さい方とする（係数は設計条件の適用基準による）。",
    "アンカー体長の決定",
    "  テンドン拘束長 lsa（テンドンとグラウトの付着）と、アンカー体長 la（グラウトと地盤の摩擦）",
    "  を求め、長い方を長さの単位で切り上げて設計アンカー体長 La とする。",
]

METHODS = [
    # file, title, kind, page-1 picture fields, page-2 picture fields
    ("R_SEEETA.jfm", "SEEE工法（TA型）", "compression", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SEEEUA.jfm", "SEEE工法（UA型）", "compression", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_KTB.jfm", "KTB工法", "multi", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SSLCE.jfm", "SSL-CE工法", "compression", ["IMAGE_P11", "IMAGE_P12"], ["IMAGE_P2"]),
    ("R_NM.jfm", "NM工法", "tension", ["IMAGE_P11", "IMAGE_P12", "IMAGE_P13"], ["IMAGE_P2"]),
    ("R_KTBSC.jfm", "KTB-SC工法", "multi", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SUPERMC.jfm", "SuperMC工法", "multi", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_EHD.jfm", "EHD工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_OPS.jfm", "OPS工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_VSL.jfm", "VSL工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SHS.jfm", "SHS工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SFL.jfm", "SFL工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SSLM.jfm", "SSL-M工法", "bearing", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_SSLP.jfm", "SSL-P工法", "bearing", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_RSI.jfm", "RSI工法", "pipe", ["IMAGE_P1"], ["IMAGE_P2", "IMAGE_P3"]),
    ("R_KPANC.jfm", "KPアンカー工法", "tension", ["IMAGE_P1"], ["IMAGE_P2"]),
    ("R_Kusabi.jfm", "KUSABI工法", "wedge", ["IMAGE_P1"], ["IMAGE_P21", "IMAGE_P22"]),
    ("R_QSA.jfm", "QSA工法", "compression", ["IMAGE_P11", "IMAGE_P12"], ["IMAGE_P2"]),
]


def picture_boxes(names, top, bottom):
    """Pictures stacked in [top, bottom], each 16:10, centred."""
    n = len(names)
    gap = 300
    h = (bottom - top - gap * (n - 1)) / n
    w = min(R - L, h * 1.6)
    h = w / 1.6
    x0 = (21000 - w) / 2
    out = []
    for i, name in enumerate(names):
        y = top + i * (h + gap)
        out.append(img(name, [round(x0), round(y), round(x0 + w), round(y + h)]))
    return out


def method_page(title, subtitle, lines, pictures, pic_top):
    items = [t([L, 1200, R, 1900], "テンドン選定書", 16, "center", GOTHIC, "bold"),
             t([L, 2000, R, 2600], title, 12, "center", GOTHIC),
             heading(subtitle, 2900)]
    y = 3450
    for s in lines:
        items.append(t([L + 300, y, R, y + 420], s, 9.5))
        y += 440
    items += picture_boxes(pictures, max(pic_top, y + 300), 27800)
    items.append(t([L, 28000, R, 28400], "※ 図は標準的な一例を示す。", 8.5, "right"))
    return items


for file, title, kind, p1, p2 in METHODS:
    write(file,
          layout(0, method_page(title, "1. 工法の概要", KIND_TEXT[kind], p1, 4800), "概要"),
          layout(0, method_page(title, "2. テンドンとアンカー体", COMMON_P2, p2, 6800), "構造"))
