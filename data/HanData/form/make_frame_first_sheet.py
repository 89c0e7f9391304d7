#!/usr/bin/env python3
"""Writes the layouts (*.jfm, JSON) and the document template sources (*.xml,
packed into .docx by the build) of the slope-frame report's first sheet and
of its list reports: the title block, the basic data, the materials, the
section forces, the stresses of the chosen bars, the bar-size lists and the
limit-state summary and list. Lengths of the layouts in 0.01 mm; every block
is drawn from the left paper edge at the position the report gives it.
Wording and table rules follow the usual Japanese calculation sheets of
reinforced-concrete slope frames (allowable stresses and limit states).
Run again after a change: python3 make_frame_first_sheet.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ZudoviRude"))
import make_templates as mt  # noqa: E402

A4P = {"width": 21000, "height": 29700}
MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"
X0, X1 = 2000, 19000          # left and right edge of the printed area
NOTE = "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。"
# What follows an area or stress unit label: the label opens with a half-width
# "(" ("(kgf/cm", "(N/mm", "(cm"), so a half-width ")" closes it.
UNIT_TAIL = "²)"


# --- paper -----------------------------------------------------------------------

def text(box, s, size=9, align="center", face=None, bold=False):
    t = {"box": box, "text": s, "size": size, "align": align}
    if face:
        t["face"] = face
    if bold:
        t["style"] = "bold"
    return t


def field(name, box, size=9, align="center", group=None):
    f = {"name": name, "box": box, "size": size, "align": align}
    if group:
        f["group"] = group
    return f


def frame(box, width=10):
    return {"box": box, "width": width}


def line(x1, y1, x2, y2, width=10):
    return {"from": [x1, y1], "to": [x2, y2], "width": width}


def write_jfm(stem, height, texts, fields, lines=(), frames=(), note=""):
    # the same label twice becomes the label and its numbered copies
    seen = {}
    for f in fields:
        base = f["name"]
        k = seen.get(base, 0)
        seen[base] = k + 1
        if k:
            f["name"] = "%s_%d" % (base, k)
    names = [f["name"] for f in fields]
    assert len(names) == len(set(names)), (stem, [n for n in names if names.count(n) > 1])
    lay = {"height": height, "texts": texts, "fields": fields}
    if lines:
        lay["lines"] = list(lines)
    if frames:
        lay["frames"] = list(frames)
    doc = {"note": note, "paper": A4P, "defaults": {"face": MINCHO, "size": 9}, "layouts": [lay]}
    with open(os.path.join(HERE, stem + ".jfm"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def heading(y, s):
    return text([X0, y, X1, y + 500], s, 10.5, "left", GOTHIC, True)


def grid(xs, ys, texts, lines, heads=None, joined=()):
    """Rules of a table with column edges xs and row edges ys; heads: texts of
    the first row (None for no heading row); joined: indices of the column
    edges whose rule starts below the first row, where one heading stands
    over two columns."""
    for i, x in enumerate(xs):
        lines.append(line(x, ys[1] if i in joined else ys[0], x, ys[-1]))
    for i, y in enumerate(ys):
        lines.append(line(xs[0], y, xs[-1], y, 20 if i in (0, len(ys) - 1) else 10))
    if heads:
        for i, h in enumerate(heads):
            if h:
                texts.append(text([xs[i] + 30, ys[0], xs[i + 1] - 30, ys[1]], h, 8))


def cols(x0, widths):
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    return xs


# --- documents -------------------------------------------------------------------

def doc_heading(s):
    return mt.para(s, 10.5, True)


def doc_table(widths_mm, rows, size=9):
    return mt.table([mt.mm(w) for w in widths_mm], rows, size)


def write_doc(stem, body):
    mt.write(HERE, stem, body)


# A run of 9 pt cell text and its raised twin: the powers of ten of K and E,
# which the program writes as plain digits, stand as exponents of their "×10".
PLAIN_RUN = '<w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr>'
RAISED_RUN = '<w:rPr><w:vertAlign w:val="superscript"/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr>'


def raised(xml, marks):
    """The 9 pt table xml with each mark in a superscript run of its own."""
    for mark in marks:
        assert mark in xml, mark
        xml = xml.replace(mark, '</w:t></w:r><w:r>%s<w:t xml:space="preserve">%s</w:t></w:r><w:r>%s'
                          '<w:t xml:space="preserve">' % (RAISED_RUN, mark, PLAIN_RUN))
    return xml


def head_cell(s):
    return (s, 1, "center", False, True)


def label_cell(s):
    return (s, 1, "left", False, True)


def val(s, jc="right"):
    return (s, 1, jc)


# --- title block (4000 high: the report continues at 4800) ----------------------

def title():
    texts, fields, lines = [], [], []
    fields.append(field("タイトル", [X0, 200, X1, 1100], 18))
    fields[-1]["face"] = GOTHIC
    fields.append(field("枠", [X0, 1200, X1, 1800], 12))
    xs = [4500, 7500, 16500]
    ys = [2200, 2750, 3300, 3850]
    for i, (lab, name) in enumerate((("地区名", "地区名"), ("測線名", "測線名"), ("備　考", "備考"))):
        texts.append(text([xs[0], ys[i], xs[1], ys[i + 1]], lab, 10))
        fields.append(field(name, [xs[1] + 150, ys[i], xs[2] - 100, ys[i + 1]], 10, "left"))
    grid(xs, ys, texts, lines)
    write_jfm("Title", 4000, texts, fields, lines, note="title block of the frame reports")
    write_doc("Title", mt.para("#タイトル#", 18, True, "center") + mt.para("#枠_1#", 12, False, "center") + mt.para()
              + doc_table([30, 110], [[label_cell("地区名"), val("#地区名#", "left")],
                                      [label_cell("測線名"), val("#測線名#", "left")],
                                      [label_cell("備　考"), val("#備考#", "left")]]))
    # The blank below the title; each first sheet opens with its own
    # numbered heading, as on paper.
    write_doc("TableHeader", mt.para() + mt.para())


# --- basic data, F100_1 ----------------------------------------------------------

T_HEIGHT = {"F100_1T_2": 7000, "F100_1T_1": 8250, "F100_1T_4": 7650, "F100_1T_3": 9550,
            "F100_1S_1": 5750, "F100_1S_2": 6350}


def basic(stem, elastic, double, per_direction):
    """per_direction: the section table has columns 縦梁 and 横梁 (h1 … / h2 …);
    the elastic layouts serve both section types, so one-section fields share
    the cells of the vertical and the horizontal beam (only one set is written)."""
    h = T_HEIGHT[stem]
    texts, fields, lines = [heading(100, "１．設計条件")], [], []
    y = 700
    rh = 520 if not elastic else 500
    # design anchor force
    xs = [X0 + 300, 8300, 11300, 14000]
    texts.append(text([xs[0], y, xs[1], y + rh], "設計アンカー力　Td", 9, "left"))
    fields.append(field("Td", [xs[1], y, xs[2], y + rh], 9, "right"))
    fields.append(field("（tf／本）", [xs[2] + 100, y, xs[3], y + rh], 9, "left"))
    y += rh + 150
    # frame geometry
    if not elastic:
        texts.append(text([X0 + 300, y, X1, y + rh], "枠の形状", 9, "left", GOTHIC))
        y += rh
        gx = cols(X0 + 300, [2600, 2100, 2500, 2500, 3000])
        ys = [y, y + rh, y + 2 * rh, y + 3 * rh]
        # "張出し長 (m)" heads both overhang columns.
        grid(gx, ys, texts, lines, ["", "スパン数 n", "", "", "支点間隔 (m)"], joined=(3,))
        texts.append(text([gx[2], ys[0], gx[4], ys[1]], "張出し長 (m)", 8))
        for r, (lab, n, a, b, sym, l) in enumerate((("縦　梁", "l1n", "上", "下", "1", "l1"),
                                                    ("横　梁", "l2n", "左", "右", "2", "l2"))):
            yy = ys[r + 1]
            texts.append(text([gx[0], yy, gx[1], yy + rh], lab, 9))
            fields.append(field(n, [gx[1], yy, gx[2] - 200, yy + rh], 9, "right"))
            texts.append(text([gx[2] + 50, yy, gx[2] + 700, yy + rh], a, 8, "left"))
            fields.append(field(a, [gx[2] + 700, yy, gx[3] - 200, yy + rh], 9, "right"))
            texts.append(text([gx[3] + 50, yy, gx[3] + 700, yy + rh], b, 8, "left"))
            fields.append(field(b, [gx[3] + 700, yy, gx[4] - 200, yy + rh], 9, "right"))
            fields.append(field("エル" + ("_1" if sym == "2" else ""), [gx[4] + 100, yy + 60, gx[4] + 400, yy + rh - 60], 9))
            texts.append(text([gx[4] + 400, yy, gx[4] + 800, yy + rh], sym, 7, "left"))
            fields.append(field(l, [gx[4] + 800, yy, gx[5] - 200, yy + rh], 9, "right"))
        y = ys[-1] + 150
    # sections
    items = [("梁高　h", "h"), ("梁幅　b", "b"), ("有効高　d", "d")]
    if double:
        items.append(("かぶり　d'", "dash"))

    def names(key):
        one = key if key != "dash" else "ddash"
        n1 = ("d1" if key == "d" else key + "1") if key != "dash" else "d1dash"
        n2 = ("d2" if key == "d" else key + "2") if key != "dash" else "d2dash"
        return one, n1, n2
    if elastic:
        # beam lengths and sections in one table; one-section fields share the
        # cells of both beams (only one set is written)
        gx = cols(X0 + 300, [2600, 2600] + [2400] * len(items))
        ys = [y, y + rh, y + 2 * rh, y + 3 * rh]
        grid(gx, ys, texts, lines, ["", "梁長 (m)"] + [lab + " (mm)" for lab, _ in items])
        for r, (lab, sym, l) in enumerate((("縦　梁", "1", "l1"), ("横　梁", "2", "l2"))):
            yy = ys[r + 1]
            texts.append(text([gx[0], yy, gx[1], yy + rh], lab, 9))
            fields.append(field("エル" + ("_1" if sym == "2" else ""), [gx[1] + 100, yy + 60, gx[1] + 400, yy + rh - 60], 9))
            texts.append(text([gx[1] + 400, yy, gx[1] + 800, yy + rh], sym, 7, "left"))
            fields.append(field(l, [gx[1] + 800, yy, gx[2] - 200, yy + rh], 9, "right"))
            for k, (_, key) in enumerate(items):
                one, n1, n2 = names(key)
                box = [gx[2 + k], yy, gx[3 + k] - 300, yy + rh]
                fields.append(field((n1, n2)[r], box, 9, "right", group=one + "縦横"[r]))
                fields.append(field(one + ("" if r == 0 else "_1"), box, 9, "right", group=one + "縦横"[r]))
        y = ys[-1] + 150
    else:
        texts.append(text([X0 + 300, y, X1, y + rh], "梁の断面 (mm)", 9, "left", GOTHIC))
        y += rh
    if per_direction and not elastic:
        gx = cols(X0 + 300, [3800, 3000, 3000])
        ys = [y + i * rh for i in range(len(items) + 2)]
        grid(gx, ys, texts, lines, ["", "縦　梁", "横　梁"])
        for r, (lab, key) in enumerate(items):
            yy = ys[r + 1]
            texts.append(text([gx[0] + 100, yy, gx[1], yy + rh], lab, 9, "left"))
            one, n1, n2 = names(key)
            fields.append(field(n1, [gx[1], yy, gx[2] - 300, yy + rh], 9, "right"))
            fields.append(field(n2, [gx[2], yy, gx[3] - 300, yy + rh], 9, "right"))
        y = ys[-1] + 150
    elif not elastic:
        gx = cols(X0 + 300, [3800, 3000])
        ys = [y + i * rh for i in range(len(items) + 1)]
        grid(gx, ys, texts, lines)
        for r, (lab, key) in enumerate(items):
            yy = ys[r]
            texts.append(text([gx[0] + 100, yy, gx[1], yy + rh], lab, 9, "left"))
            fields.append(field(names(key)[0], [gx[1], yy, gx[2] - 300, yy + rh], 9, "right"))
        y = ys[-1] + 150
    if elastic:
        texts.append(text([X0 + 300, y, 8300, y + rh], "地盤反力係数　K", 9, "left"))
        fields.append(field("K", [8300, y, 10000, y + rh], 9, "right"))
        # "×10" (SI units) before the raised power of ten, each with room
        # for its text at 9 pt and the painter's margins.
        fields.append(field("フィールド", [10050, y, 10780, y + rh], 9, "left"))
        fields.append(field("乗", [10780, y - 30, 11080, y + 300], 6, "left"))
        # the unit of the project's unit system, filled by the program
        fields.append(field("K単位", [11150, y, 17500, y + rh], 9, "left"))
        y += rh
        texts.append(text([X0 + 300, y, 8300, y + rh], "梁の弾性係数　E", 9, "left"))
        fields.append(field("E", [8300, y, 9600, y + rh], 9, "right"))
        texts.append(text([9600, y, 10330, y + rh], "×10", 9, "left"))
        fields.append(field("Eべき乗", [10330, y - 30, 10630, y + 300], 6, "left"))
        fields.append(field("E単位", [11150, y, 17500, y + rh], 9, "left"))
        y += rh
    assert y <= h, (stem, y, h)
    write_jfm(stem, h, texts, fields, lines, note="basic data of the slope-frame report")

    # document twin: SI labels in SI, label marks for gravitational documents
    body = doc_heading("１．設計条件")
    body += doc_table([60, 30, 30], [[label_cell("設計アンカー力　Td"), val("#Td#"), val("#（tf／本）#", "left")]])
    body += mt.para("枠の形状", 9.5, True)
    if not elastic:
        body += doc_table([30, 25, 25, 25, 35], [
            [head_cell(""), head_cell("スパン数 n"), ("張出し長 (m)", 2, "center", False, True), head_cell("支点間隔 (m)")],
            [label_cell("縦　梁"), val("#l1n#"), val("上 #上#"), val("下 #下#"), val("ℓ1 = #l1#")],
            [label_cell("横　梁"), val("#l2n#"), val("左 #左#"), val("右 #右#"), val("ℓ2 = #l2#")]])
    else:
        body += doc_table([30, 35], [[head_cell(""), head_cell("梁長 (m)")],
                                     [label_cell("縦　梁　ℓ1"), val("#l1#")], [label_cell("横　梁　ℓ2"), val("#l2#")]])
    body += mt.para("梁の断面 (mm)", 9.5, True)
    rows = []
    if per_direction or elastic:
        rows.append([head_cell(""), head_cell("縦　梁"), head_cell("横　梁")])
        for lab, key in items:
            one = key if key != "dash" else "ddash"
            n1 = ("d1" if key == "d" else key + "1") if key != "dash" else "d1dash"
            n2 = ("d2" if key == "d" else key + "2") if key != "dash" else "d2dash"
            if elastic:
                rows.append([label_cell(lab), val(f"#{n1}##{one}#"), val(f"#{n2}##{one}#")])
            else:
                rows.append([label_cell(lab), val(f"#{n1}#"), val(f"#{n2}#")])
        body += doc_table([50, 35, 35], rows)
    else:
        for lab, key in items:
            rows.append([label_cell(lab), val("#%s#" % (key if key != "dash" else "ddash"))])
        body += doc_table([50, 35], rows)
    if elastic:
        body += mt.para("弾性床上の梁", 9.5, True)
        body += raised(doc_table([50, 30, 60], [[label_cell("地盤反力係数　K"), val("#K# #フィールド##乗#"),
                                                 val("#K単位#", "left")],
                                                [label_cell("梁の弾性係数　E"), val("#E# ×10#Eべき乗#"),
                                                 val("#E単位#", "left")]]), ("#乗#", "#Eべき乗#"))
    write_doc(stem, body)


# --- materials, F100_2 (3800 high) ----------------------------------------------

def zairyou():
    texts, fields, lines = [heading(100, "２．使用材料および許容応力度")], [], []
    rh = 500
    texts.append(text([X0 + 300, 700, 6000, 700 + rh], "使用材料", 9, "left"))
    fields.append(field("Wakuzai", [6000, 700, 14000, 700 + rh], 9, "left"))
    # The material is named in the row above (mortar or concrete): the
    # rows name only the stress.
    rows = [("σck", "設計基準強度"), ("σca", "許容曲げ圧縮応力度"),
            ("τca", "許容せん断応力度"), ("τoa", "許容付着応力度"),
            ("σsa", "鉄筋の許容引張応力度")]
    y = 700 + rh
    for i, (name, lab) in enumerate(rows):
        yy = y + i * rh
        texts.append(text([X0 + 300, yy, 10500, yy + rh], lab, 9, "left"))
        texts.append(text([10500, yy, 11300, yy + rh], name, 9, "left"))
        fields.append(field(name, [11300, yy, 13500, yy + rh], 9, "right"))
        fields.append(field("（kgf／cm" + ("_%d" % i if i else ""), [13600, yy, 14700, yy + rh], 9, "right"))
        texts.append(text([14700, yy, 15200, yy + rh], UNIT_TAIL, 9, "left"))
    assert y + len(rows) * rh <= 3800
    write_jfm("F100_2", 3800, texts, fields, lines, note="materials and allowable stresses")
    body = doc_heading("２．使用材料および許容応力度")
    body += doc_table([70, 20, 30, 25], [[label_cell("使用材料"), ("#Wakuzai#", 3, "left")]]
                      + [[label_cell(lab), val(n, "center"), val("#%s#" % n), val("#（kgf／cm#" + UNIT_TAIL, "left")]
                         for n, lab in rows])
    write_doc("F100_2", body)


# --- section forces and required bars, F100_3 (3200 high) ----------------------

F3 = [("Mmax", "最大曲げモーメント　Mmax", "（tf・m）", ""), ("Smax", "最大せん断力　Smax", "（tf）", ""),
      ("Asbar", "必要引張鉄筋量　As", "（cm", UNIT_TAIL), ("Asdashbar", "必要圧縮鉄筋量　As'", "（cm", UNIT_TAIL)]


def danmenryoku(stem, per_direction):
    texts, fields, lines = [heading(50, "３．最大断面力および必要鉄筋量")], [], []
    rh = 420
    y0 = 600
    gx = [X0 + 300, 9500, 12500, 15500, 17500]
    ys = [y0 + i * rh for i in range(len(F3) + 2)]
    if per_direction:
        grid(gx[:4], ys, texts, lines, ["", "縦　梁", "横　梁"])
    else:
        gx = [X0 + 300, 9500, 12500, 14500]
        grid(gx[:3], ys, texts, lines, ["", "設計値"])
    for i, (name, lab, unit, tail) in enumerate(F3):
        yy = ys[i + 1]
        texts.append(text([gx[0] + 100, yy, gx[1], yy + rh], lab, 9, "left"))
        if per_direction:
            fields.append(field("縦" + name, [gx[1], yy, gx[2] - 300, yy + rh], 9, "right", group=name + "縦"))
            fields.append(field("横" + name, [gx[2], yy, gx[3] - 300, yy + rh], 9, "right", group=name + "横"))
            # one designed direction of a section per direction: the one-column value
            fields.append(field(name, [gx[1], yy, gx[2] - 300, yy + rh], 9, "right", group=name + "縦"))
            fields.append(field(name + "_1", [gx[2], yy, gx[3] - 300, yy + rh], 9, "right", group=name + "横"))
            ux = gx[3]
        else:
            fields.append(field(name, [gx[1], yy, gx[2] - 300, yy + rh], 9, "right"))
            ux = gx[2]
        fields.append(field(unit, [ux + 100, yy, ux + 1200, yy + rh], 9, "right" if tail else "left"))
        if tail:
            texts.append(text([ux + 1200, yy, ux + 1700, yy + rh], tail, 9, "left"))
    # Why a chosen area may stand below the required one: the program writes
    # the note (the required areas take j as 0.875, the stresses decide).
    fields.append(field("必要鉄筋量注", [X0, ys[-1] + 50, X1, ys[-1] + 450], 8, "left"))
    assert ys[-1] + 450 <= 3200
    write_jfm(stem, 3200, texts, fields, lines, note="maximum section forces and required bar areas")
    body = doc_heading("３．最大断面力および必要鉄筋量")
    if per_direction:
        rows = [[head_cell(""), head_cell("縦　梁"), head_cell("横　梁"), head_cell("単位")]]
        for name, lab, unit, tail in F3:
            rows.append([label_cell(lab), val(f"#縦{name}##{name}#"), val(f"#横{name}##{name}#"),
                         val(f"#{unit}#{tail}", "left")])
        body += doc_table([70, 30, 30, 25], rows)
    else:
        rows = [[head_cell(""), head_cell("設計値"), head_cell("単位")]]
        for name, lab, unit, tail in F3:
            rows.append([label_cell(lab), val(f"#{name}#"), val(f"#{unit}#{tail}", "left")])
        body += doc_table([70, 30, 25], rows)
    body += mt.para("#必要鉄筋量注#", 8)
    write_doc(stem, body)


# --- stresses of the chosen bars, F100_4 -----------------------------------------

# Room of the "²)" after a unit label at 7 pt: its advance and the margins
# the page painter keeps inside a box.
TAIL = 300

# Document columns in points at the tables' 8 pt: the widest text a column
# holds whole ("(kgf/cm²)" under a stress, "設計断面", "本数", "配置不可",
# a heading set in two lines where the table is crowded) and the cell
# margins (2 pt a side); doc_widths scales them to the text width.
DOC_PT = (X1 - X0) / 2540 * 72
DOC_STRESS = 40.5      # "(kgf/cm²)": 4.5 em
DOC_BAR = 28.5         # "鉄筋径", "スター" over "ラップ", an area "1520.5"
DOC_SIZE = 24          # "引張" over "鉄筋", a size "D13"
DOC_COUNT = 20.5       # "本数"
DOC_SPACING = 24       # "(mm)", "(cm)", "不可"
DOC_JUDGE = 26         # "判定", "OUT"
DOC_MARK = 12.5        # "※"
DOC_DIRECTION = 36.5   # "設計断面"
DOC_NO_STIRRUP = 36.5  # "配置不可"
DOC_STIRRUP_ONE_LINE = 52.5  # "スターラップ"

DOC_F4_WIDTHS = {"σs": DOC_STRESS, "σsdash": DOC_STRESS, "σc": DOC_STRESS, "τc": DOC_STRESS, "τo": DOC_STRESS,
                 "引張鉄筋径": DOC_SIZE, "引張本数": DOC_COUNT, "引張鉄筋量": DOC_BAR, "圧縮鉄筋径": DOC_SIZE,
                 "圧縮本数": DOC_COUNT, "圧縮鉄筋量": DOC_BAR, "鉄筋径": DOC_BAR, "本数": DOC_COUNT, "鉄筋量": DOC_BAR,
                 "ス間隔": DOC_SPACING}


def doc_widths(points):
    """Column widths in mm for the text width from widths in points; a table
    whose columns need more than the text width fails here."""
    assert sum(points) <= DOC_PT, (sum(points), DOC_PT)
    return [int(w * (X1 - X0) / sum(points)) / 100 for w in points]


def doc_head(head, double):
    """A heading of the document's crowded double-bar tables in two lines."""
    if double:
        return {"引張鉄筋": "引張\n鉄筋", "圧縮鉄筋": "圧縮\n鉄筋", "スターラップ": "スター\nラップ"}.get(head, head)
    return head


def f4_columns(double):
    """(field, heading, unit label field or None, width)"""
    # A stress column holds "(kgf/cm" and "²)" side by side at 7 pt; the
    # direction column "設計断面", the heading "本数" and the stirrup heading
    # keep their size.
    stress = 1370 if double else 1430
    c = [("σs", "σs", "（kgf／cm", stress)]
    if double:
        c.append(("σsdash", "σs'", "（kgf／cm", stress))
    c += [("σc", "σc", "（kgf／cm", stress), ("τc", "τc", "（kgf／cm", stress), ("τo", "τo", "（kgf／cm", stress)]
    if double:
        c += [("引張鉄筋径", "引張鉄筋", None, 1050), ("引張本数", "本数", None, 650),
              ("引張鉄筋量", "As", "（cm", 1070),
              ("圧縮鉄筋径", "圧縮鉄筋", None, 1050), ("圧縮本数", "本数", None, 650),
              ("圧縮鉄筋量", "As'", "（cm", 1070)]
        c += [("ス鉄筋径", "スターラップ", None, 1300), ("ス間隔", "間隔", None, 950)]
    else:
        c += [("鉄筋径", "鉄筋径", None, 1300), ("本数", "本数", None, 800), ("鉄筋量", "As", "（cm", 1200)]
        c += [("ス鉄筋径", "スターラップ", None, 1500), ("ス間隔", "間隔", None, 900)]
    return c


def ouryokudo(stem, double, per_direction):
    texts, fields, lines = [heading(100, "４．応力度の照査")], [], []
    c = f4_columns(double)
    # The mark "※" and the judgement "OK" / "OUT" at 8 pt close the row.
    widths = [1200] + [w for _, _, _, w in c] + [380, 720]
    scale = (X1 - X0) / sum(widths)
    widths = [int(w * scale) for w in widths]
    xs = cols(X0, widths)
    y0, hh, rh = 700, 1000, 560
    nrows = 2 if per_direction else 1
    ys = [y0, y0 + hh] + [y0 + hh + (i + 1) * rh for i in range(nrows)]
    grid(xs, ys, texts, lines)
    texts.append(text([xs[0], y0, xs[1], y0 + hh], "方向", 8))
    for i, (name, head, unit, _) in enumerate(c):
        x, x2 = xs[i + 1], xs[i + 2]
        if unit:
            texts.append(text([x, y0, x2, y0 + 500], head, 8))
            fields.append(field(unit + ("" if unit not in [u for _, _, u, _ in c[:i]] else "_%d" % [u for _, _, u, _ in c[:i]].count(unit)),
                                [x, y0 + 500, x2 - TAIL, y0 + hh], 7, "right"))
            texts.append(text([x2 - TAIL, y0 + 500, x2, y0 + hh], UNIT_TAIL, 7, "left"))
        else:
            # The stirrup heading takes two lines in the narrow column of
            # the double-bar table.
            paper_head = "スター\nラップ" if double and name == "ス鉄筋径" else head
            texts.append(text([x, y0, x2, y0 + hh], paper_head + ("\n(mm)" if name == "ス間隔" else ""), 8))
    texts.append(text([xs[-2], y0, xs[-1], y0 + hh], "判定", 8))
    fmt_right = {"鉄筋径", "引張鉄筋径", "圧縮鉄筋径", "ス鉄筋径"}
    for r in range(nrows):
        yy = ys[1 + r]
        pre = ("縦", "横")[r] if per_direction else ""
        texts.append(text([xs[0], yy, xs[1], yy + rh], ("縦　梁", "横　梁")[r] if per_direction else "設計断面", 8))
        for i, (name, _, _, _) in enumerate(c):
            box = [xs[i + 1] + 40, yy, xs[i + 2] - 40, yy + rh]
            al = "center" if name in fmt_right else "right"
            if per_direction:
                fields.append(field(pre + name, box, 8, al, group=name + pre))
                fields.append(field(name + ("" if r == 0 else "_1"), box, 8, al, group=name + pre))
            else:
                fields.append(field(name, box, 8, al))
        mark = [xs[-3], yy, xs[-2], yy + rh]
        judge = [xs[-2], yy, xs[-1], yy + rh]
        if per_direction:
            fields.append(field("米印_" + pre, mark, 8, "center", group="米印" + pre))
            fields.append(field("米印" + ("" if r == 0 else "_1"), mark, 8, "center", group="米印" + pre))
            fields.append(field("判定" + pre, judge, 8, "center", group="判定" + pre))
            fields.append(field("判定" + ("" if r == 0 else "_1"), judge, 8, "center", group="判定" + pre))
        else:
            fields.append(field("米印", mark, 8))
            fields.append(field("判定", judge, 8))
    fields.append(field("コメント", [X0, ys[-1] + 100, X1, ys[-1] + 600], 8, "left"))
    # The causes of an OUT in the table: the failing checks of the sections
    # and of the whole structure (ground bearing, punching shear).
    fields.append(field("理由", [X0, ys[-1] + 600, X1, ys[-1] + 1100], 8, "left"))
    height = ys[-1] + 1200
    write_jfm(stem, height, texts, fields, lines, note="stresses of the chosen bar arrangement")

    # document twin: one row per direction, SI or gravitational label marks
    heads = [head_cell("方向")]
    for name, head, unit, _ in c:
        heads.append(head_cell(doc_head(head, double)
                               + ("\n#%s#%s" % (unit, UNIT_TAIL) if unit else ("\n(mm)" if name == "ス間隔" else ""))))
    heads += [head_cell(""), head_cell("判定")]
    rows = [heads]
    for r in range(nrows):
        pre = ("縦", "横")[r] if per_direction else ""
        row = [label_cell(("縦　梁", "横　梁")[r] if per_direction else "設計断面")]
        for name, _, _, _ in c:
            row.append(val(f"#{pre}{name}##{name}#" if per_direction else f"#{name}#"))
        row.append(val(f"#米印_{pre}##米印#" if per_direction else "#米印#", "center"))
        row.append(val(f"#判定{pre}##判定#" if per_direction else "#判定#", "center"))
        rows.append(row)
    # Every column of the document's table is as wide as its widest text:
    # the direction column holds "設計断面", the stirrup column its heading on
    # one line where there is room.
    stirrup = DOC_BAR if double else DOC_STIRRUP_ONE_LINE
    doc = [DOC_DIRECTION] + [DOC_F4_WIDTHS.get(name, stirrup) for name, _, _, _ in c] + [DOC_MARK, DOC_JUDGE]
    body = doc_heading("４．応力度の照査") + doc_table(doc_widths(doc), rows, 8) + mt.para("#コメント#", 8)
    body += mt.para("#理由#", 8)
    write_doc(stem, body)
    return height


# --- bar-size lists I_1, I_3, I_5, I_7 (24 numbered rows) ------------------------

ROWS = 24


def list_columns(double, two_dir, paper):
    """(field stem, heading, unit label or None, width): paper widths in
    shares of the printed width, document widths in points (doc_widths)."""
    def w(on_paper, in_doc):
        return on_paper if paper else in_doc
    c = []
    if two_dir:
        c.append(("梁_", "梁", None, w(600, 16.5)))
    # On paper a stress column holds "(kgf/cm" and "²)" side by side at
    # 7 pt; in the document the unit stands whole under the symbol. With
    # double bars the two "本数" columns keep their heading at 8 pt.
    stress = w(1420 if double else 1450, DOC_STRESS)
    c.append(("σs_", "σs", "（kgf／cm", stress))
    if double:
        c.append(("σs’_" if paper else "σs'_", "σs'", "（kgf／cm", stress))
    c += [("σc_", "σc", "（kgf／cm", stress), ("τc_", "τc", "（kgf／cm", stress),
          ("τo_", "τo", "（kgf／cm", stress)]
    if double:
        c += [("鉄筋径1_", w("引張鉄筋", "引張\n鉄筋"), None, w(1000, DOC_SIZE)), ("本数1_", "本数", None, w(620, DOC_COUNT)),
              ("鉄筋量1_", "As", "（cm", w(950, DOC_BAR)),
              ("鉄筋径2_", w("圧縮鉄筋", "圧縮\n鉄筋"), None, w(1000, DOC_SIZE)), ("本数2_", "本数", None, w(620, DOC_COUNT)),
              ("鉄筋量2_", "As'", "（cm", w(950, DOC_BAR))]
    else:
        c += [("鉄筋径1_", "鉄筋径", None, w(1200, DOC_BAR)), ("本数1_", "本数", None, w(700, DOC_COUNT)),
              ("鉄筋量1_", "As", "（cm", w(1100, DOC_BAR))]
    # A spacing the stirrups cannot take reads "配置不可" with single bars.
    c += [("鉄筋径3_", "スター\nラップ" if paper or double else "スターラップ", None,
           w(1200, DOC_BAR if double else DOC_STIRRUP_ONE_LINE)),
          ("間隔_", "間隔", "（cm）", w(900, DOC_SPACING if double else DOC_NO_STIRRUP)), ("印_", "", None, w(350, DOC_MARK)),
          ("判定_", "判定", None, w(800, DOC_JUDGE))]
    return c


def ichiran(stem, double, two_dir):
    texts, fields, lines = [], [], []
    texts.append(text([X0, 0, X1, 700], "鉄筋径別の応力度一覧表", 12, "center", GOTHIC, True))
    c = list_columns(double, two_dir, True)
    scale = (X1 - X0) / sum(w for *_, w in c)
    xs = cols(X0, [int(w * scale) for *_, w in c])
    y0, hh, rh = 900, 1000, 780
    ys = [y0, y0 + hh] + [y0 + hh + (i + 1) * rh for i in range(ROWS)]
    grid(xs, ys, texts, lines)
    seen = {}
    for i, (name, head, unit, _) in enumerate(c):
        x, x2 = xs[i], xs[i + 1]
        if unit:
            k = seen.get(unit, 0)
            seen[unit] = k + 1
            texts.append(text([x, y0, x2, y0 + 500], head, 8))
            tail = "" if unit.endswith("）") else UNIT_TAIL
            fields.append(field(unit + ("" if k == 0 else "_%d" % k), [x, y0 + 500, x2 - (TAIL if tail else 0), y0 + hh], 7,
                                "right" if tail else "center"))
            if tail:
                texts.append(text([x2 - TAIL, y0 + 500, x2, y0 + hh], tail, 7, "left"))
        else:
            texts.append(text([x, y0, x2, y0 + hh], head, 8))
    for r in range(ROWS):
        yy = ys[1 + r]
        for i, (name, *_rest) in enumerate(c):
            al = "center" if name in ("梁_", "鉄筋径1_", "鉄筋径2_", "鉄筋径3_", "印_", "判定_") else "right"
            fields.append(field(name + str(r + 1), [xs[i] + 30, yy, xs[i + 1] - 30, yy + rh], 8, al))
    fields.append(field("コメント", [X0, ys[-1] + 100, X1, ys[-1] + 700], 8, "left"))
    # The checks of the whole structure that every candidate's verdict
    # carries (ground bearing, punching shear), one a line.
    fields.append(field("構造判定1", [X0, ys[-1] + 700, X1, ys[-1] + 1200], 8, "left"))
    fields.append(field("構造判定2", [X0, ys[-1] + 1200, X1, ys[-1] + 1700], 8, "left"))
    height = ys[-1] + 1800
    assert 800 + height <= 29700 - 500, height
    write_jfm(stem, height, texts, fields, lines, note="list of the bar-size candidates")

    cd = list_columns(double, two_dir, False)
    heads = []
    for name, head, unit, _ in cd:
        if unit:
            heads.append(head_cell(head + "\n#%s#%s" % (unit, "" if unit.endswith("）") else UNIT_TAIL)))
        else:
            heads.append(head_cell(head))
    rows = [heads]
    for r in range(ROWS):
        rows.append([val("#%s%d#" % (name, r + 1), "center" if name in ("梁_", "鉄筋径1_", "鉄筋径2_", "鉄筋径3_", "印_", "判定_")
                         else "right") for name, *_ in cd])
    body = mt.para("鉄筋径別の応力度一覧表", 12, True, "center")
    body += doc_table(doc_widths([w for *_, w in cd]), rows, 8) + mt.para("#コメント#", 8)
    body += mt.para("#構造判定1#", 8) + mt.para("#構造判定2#", 8)
    write_doc(stem, body)


# --- limit-state summary and list ------------------------------------------------

# The fields of the limits row under the checked columns of the candidate table.
RANGE_FIELDS = {"Tekkinhi": "TekkinHiRange", "Moment": "MomentRange", "AssykuHakai": "AssykuHakaiRange",
                "Sendan": "SendanRange", "MageHibi": "MageHibiRange", "SendanHibi": "SendanHibiRange",
                "Hantei": "HanteiRange"}


def seinou():
    # material values, F100_5_1
    texts, fields, lines = [heading(100, "２．材料の特性値")], [], []
    # The frame material's Young's modulus row takes the title field named
    # after Es (material name & "のヤング係数"); the steel's row is fixed.
    # Both moduli are in kN/mm².
    items = [("Title_fck", "fck", "N/mm²"), ("Title_Es", "Ec", "kN/mm²"), (None, "fyk", "N/mm²", "鉄筋の降伏強度"),
             (None, "Es", "kN/mm²", "鉄筋のヤング係数"), (None, "fwyk", "N/mm²", "せん断補強鉄筋の降伏強度"),
             (None, "k1", "", "ひび割れ幅の係数 k1"),
             ("Title_k2", "k2", ""), ("Title_Ecsd", "Ecsd", "×10⁻⁶"), (None, "Sigmaa", "N/mm²", "鉄筋の許容応力度（ひび割れ）")]
    rh = 560
    doc_rows = []
    sym = {"Ec": "Ec", "fck": "f'ck", "fyk": "fyk", "Es": "Es", "fwyk": "fwyk", "k1": "k1", "k2": "k2",
           "Ecsd": "ε'csd", "Sigmaa": "σsa"}
    for i, it in enumerate(items):
        yy = 700 + i * rh
        title_field, name, unit = it[0], it[1], it[2]
        if title_field:
            fields.append(field(title_field, [X0 + 300, yy, 12500, yy + rh], 9, "left"))
            doc_label = "#Wakuzai#" + {"Title_fck": "の設計基準強度", "Title_Es": "のヤング係数",
                                       "Title_k2": "の品質がひび割れ幅に及ぼす影響を表す係数",
                                       "Title_Ecsd": "の収縮等によるひび割れ幅の増加を考慮するための数値"}[title_field]
        else:
            lab = it[3]
            texts.append(text([X0 + 300, yy, 12500, yy + rh], lab, 9, "left"))
            doc_label = lab
        texts.append(text([12500, yy, 13500, yy + rh], sym[name], 9, "left"))
        fields.append(field(name, [13500, yy, 16500, yy + rh], 9, "right"))
        texts.append(text([16600, yy, X1, yy + rh], unit, 9, "left"))
        doc_rows.append([label_cell(doc_label), val(sym[name], "center"), val("#%s#" % name), val(unit, "left")])
    h = 700 + len(items) * rh + 200
    write_jfm("F100_5_1", h, texts, fields, lines, note="material values of the limit-state check")
    write_doc("F100_5_1", doc_heading("２．材料の特性値") + doc_table([95, 20, 30, 20], doc_rows))

    # safety factors and design forces, F100_5_2 (on its own sheet, below 12000 the table)
    texts, fields, lines = [heading(100, "３．安全係数および設計断面力")], [], []
    # The name column holds the longest name, "部材係数　γb（コンクリートが
    # 負担するせん断耐力）", at the table's size.
    gx = [X0 + 300, 10600, 13500, 16400]
    # γb(1) to (4) belong to the ultimate checks (bending, the frame
    # material's shear, stirrups, diagonal compression), γb(5) to the shear
    # crack of the serviceability check.
    rows = [("Title_Gammac", "材料係数　γc", "Gammac1", "Gammac2", "コンクリート"),
            (None, "材料係数　γs（鉄筋）", "Gammas1", None, None),
            (None, "部材係数　γb（曲げ・軸耐力）", "Gammab1", None, None),
            ("Title_Gammab", "部材係数　γb", "Gammab2", None, "が負担するせん断耐力"),
            (None, "部材係数　γb（せん断補強鉄筋）", "Gammab3", None, None),
            (None, "部材係数　γb（斜め圧縮破壊）", "Gammab4", None, None),
            (None, "部材係数　γb（せん断ひび割れ）", None, "Gammab5", None),
            (None, "荷重係数　γf", "Gammaf1", "Gammaf2", None),
            (None, "構造解析係数　γa", "Gammaa1", "Gammaa2", None),
            (None, "構造物係数　γi", "Gammai1", "Gammai2", None)]
    ys = [700 + i * rh for i in range(len(rows) + 2)]
    grid(gx, ys, texts, lines, ["", "終局限界状態", "使用限界状態"])
    drows = [[head_cell(""), head_cell("終局限界状態"), head_cell("使用限界状態")]]
    for i, (tf, lab, a, b, extra) in enumerate(rows):
        yy = ys[i + 1]
        if tf:
            # The name with the material in its brackets is one field, as
            # the document prints it.
            fields.append(field(tf, [gx[0] + 100, yy, gx[1] - 100, yy + rh], 8.5, "left"))
            dl = lab + "（#Wakuzai#" + ("" if tf == "Title_Gammac" else extra) + "）"
        else:
            texts.append(text([gx[0] + 100, yy, gx[1], yy + rh], lab, 8.5, "left"))
            dl = lab
        if a:
            fields.append(field(a, [gx[1], yy, gx[2] - 300, yy + rh], 9, "right"))
        if b:
            fields.append(field(b, [gx[2], yy, gx[3] - 300, yy + rh], 9, "right"))
        elif a == "Gammas1":
            # The steel's factor is not used for the serviceability limit
            # state: a dash in its place, as in the document.
            texts.append(text([gx[2], yy, gx[3] - 300, yy + rh], "－", 9, "right"))
        drows.append([label_cell(dl), val("#%s#" % a if a else ""),
                      val("#%s#" % (b or ("Gammas2" if a == "Gammas1" else "")) if (b or a == "Gammas1") else "")])
    y = ys[-1] + 300
    texts.append(text([X0 + 300, y, X1, y + rh], "設計断面力", 9, "left", GOTHIC))
    y += rh
    # The moment's heading "曲げモーメント Md (kN･m)" at 8 pt takes its column
    # whole.
    fx = [X0 + 300, 7000, 10900, 13900]
    fys = [y, y + rh, y + 2 * rh, y + 3 * rh]
    grid(fx, fys, texts, lines, ["", "曲げモーメント Md (kN･m)", "せん断力 Vd (kN)"])
    texts.append(text([fx[0] + 100, fys[1], fx[1], fys[2]], "終局限界状態", 9, "left"))
    texts.append(text([fx[0] + 100, fys[2], fx[1], fys[3]], "使用限界状態", 9, "left"))
    fields += [field("Md1", [fx[1], fys[1], fx[2] - 300, fys[2]], 9, "right"),
               field("Vd1", [fx[2], fys[1], fx[3] - 300, fys[2]], 9, "right"),
               field("Md2", [fx[1], fys[2], fx[2] - 300, fys[3]], 9, "right"),
               field("Vd2", [fx[2], fys[2], fx[3] - 300, fys[3]], 9, "right")]
    h = fys[-1] + 200
    assert 800 + h <= 12000, h
    write_jfm("F100_5_2", h, texts, fields, lines, note="safety factors and design section forces")
    body = doc_heading("３．安全係数および設計断面力") + doc_table([90, 35, 35], drows)
    body += mt.para("設計断面力", 9.5, True)
    body += doc_table([50, 45, 45], [[head_cell(""), head_cell("曲げモーメント Md (kN･m)"), head_cell("せん断力 Vd (kN)")],
                                     [label_cell("終局限界状態"), val("#Md1#"), val("#Vd1#")],
                                     [label_cell("使用限界状態"), val("#Md2#"), val("#Vd2#")]])
    write_doc("F100_5_2", body)

    # candidate table: title (1900 high), rows 630 apart, range row
    c = [("TekkinKei", "鉄筋径", 1300), ("TekkinHonsuu", "本数", 700), ("StirrupKei", "スターラップ", 1400),
         ("Kankaku", "間隔\n(mm)", 1000), ("Tekkinhi", "鉄筋比\np", 1300), ("Moment", "曲げ照査\nγi･Md/Mud", 1500),
         ("AssykuHakai", "斜め圧縮耐力\nVyd (kN)", 1500), ("Sendan", "せん断照査\nγi･Vd/Vyd", 1500),
         ("MageHibi", "ひび割れ幅\n照査", 1400), ("SendanHibi", "せん断ひび割れ\n照査", 1700), ("Hantei", "判定", 900)]
    scale = (X1 - X0) / sum(w for *_, w in c)
    xs = cols(X0, [int(w * scale) for *_, w in c])
    texts, lines = [heading(100, "４．照査結果（鉄筋配置）")], []
    ys = [700, 1900]
    grid(xs, ys, texts, lines)
    for i, (_, head, _) in enumerate(c):
        texts.append(text([xs[i] + 20, 700, xs[i + 1] - 20, 1900], head, 7.5))
    write_jfm("F100_5_3Title", 1900, texts, [], lines, note="heading of the limit-state candidate table")
    fields, lines = [], []
    for i, (name, _, _) in enumerate(c):
        fields.append(field(name, [xs[i] + 30, 0, xs[i + 1] - 30, 630], 8,
                            "center" if name in ("TekkinKei", "StirrupKei", "Hantei", "SendanHibi") else "right"))
    for x in xs:
        lines.append(line(x, 0, x, 630))
    lines.append(line(xs[0], 630, xs[-1], 630))
    write_jfm("F100_5_3Row", 630, [], fields, lines, note="one candidate row of the limit-state table")
    texts, fields, lines = [], [], []
    ti = [n for n, *_ in c].index("Tekkinhi")
    texts.append(text([xs[0], 0, xs[ti], 630], "制限値", 8))
    # Every checked column carries its limit, as the result window's row of
    # judgement conditions does: the bar ratio and the diagonal compression
    # their computed limits, the ratios of the checks 1.00, the verdict "-".
    for k in range(ti, len(c)):
        name = c[k][0]
        fields.append(field(RANGE_FIELDS[name], [xs[k] + 30, 0, xs[k + 1] - 30, 630], 8,
                            "center" if name in ("SendanHibi", "Hantei") else "right"))
    # "制限値" stands in one cell over the columns before the bar ratio, as
    # in the document.
    for i, x in enumerate(xs):
        if i == 0 or i >= ti:
            lines.append(line(x, 0, x, 630))
    lines.append(line(xs[0], 630, xs[-1], 630, 20))
    write_jfm("F100_5_3Range", 630, texts, fields, lines, note="limits of the checked columns of the limit-state table")

    # The document's columns share the line after the paper's, each wide
    # enough for its title's lines ("斜め圧縮耐力", "せん断ひび割れ") at the
    # table's size: a title breaks only where it has a line break. The
    # columns of the limits also hold the longest limit on one line: the
    # list writes them as plain numbers of up to seven digits
    # ("≦0.01828125", "≦1234.567").
    longest = {"Tekkinhi": "≦0.01828125", "AssykuHakai": "≦1234.567"}
    widths, size = mt.fit_widths([w for *_, w in c], [(h,) + ((longest[n],) if n in longest else ()) for n, h, _ in c],
                                 (X1 - X0) / 100, 8)
    heads = [head_cell(h) for _, h, _ in c]

    def range_row():
        r = [(("制限値"), ti, "center")]
        cells = [("制限値", ti, "center", False, True)]
        for k in range(ti, len(c)):
            name = c[k][0]
            cells.append(val("#%s#" % RANGE_FIELDS[name], "center" if name in ("SendanHibi", "Hantei") else "right"))
        return cells
    one = [val("#%s#" % n, "center" if n in ("TekkinKei", "StirrupKei", "Hantei", "SendanHibi") else "right") for n, *_ in c]
    write_doc("F100_5_3", doc_heading("４．照査結果（鉄筋配置）") + mt.table(widths, [heads, one, range_row()], size))
    rows = [heads]
    for r in range(12):
        rows.append([val("#%s_%d#" % (n, r + 1), "center" if n in ("TekkinKei", "StirrupKei", "Hantei", "SendanHibi") else "right")
                     for n, *_ in c])
    rows.append(range_row())
    write_doc("F100_5_4", doc_heading("４．照査結果一覧（鉄筋配置）") + mt.table(widths, rows, size))


def main():
    title()
    for stem, elastic, double, per in (("F100_1T_2", False, False, False), ("F100_1T_1", False, False, True),
                                       ("F100_1T_4", False, True, False), ("F100_1T_3", False, True, True),
                                       ("F100_1S_1", True, False, None), ("F100_1S_2", True, True, None)):
        basic(stem, elastic, double, bool(per))
    zairyou()
    danmenryoku("F100_3_1", True)
    danmenryoku("F100_3_2", False)
    heights = [ouryokudo(s, d, p) for s, d, p in (("F100_4_1", False, True), ("F100_4_2", False, False),
                                                   ("F100_4_3", True, True), ("F100_4_4", True, False))]
    # the first sheet: title to 4800, the tallest basic data, materials and forces
    assert 4800 + 9550 + 3800 + 3200 + max(heights) <= 29700 - 500, heights
    for stem, double, two in (("I_1", False, True), ("I_3", False, False), ("I_5", True, True), ("I_7", True, False)):
        ichiran(stem, double, two)
    seinou()


if __name__ == "__main__":
    main()
