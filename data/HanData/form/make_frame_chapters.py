#!/usr/bin/env python3
"""Writes the layouts (*.jfm) and document template sources (*.xml) of the
opening chapters of the frame calculation reports: design policy (111),
check items (113), shape and dimensions (121), materials (123), design
conditions of the beam on elastic foundation (124), ground bearing (131) and
acting loads (141). Lengths in 0.01 mm. A page is a list of rows; a row is a
list of segments (fixed texts and fields) drawn from left to right, the same
rows give the document's paragraphs. Formulas follow the usual public design
references for beams on elastic foundation and anchor frames.
Run again after a change: python3 make_frame_chapters.py"""
import json
import os
import re

import make_frame_first_sheet as fs

HERE = os.path.dirname(os.path.abspath(__file__))
mt = fs.mt
X0, X1 = 2000, 19000
ROW = 560


class F:
    """A field: name; doc mode 'e' (exact mark), 'a' (numbered marks) or
    'b' (both); route 'both', 'paper' or 'doc'; width on paper."""

    def __init__(self, name, w=1500, doc="e", route="both", align="right", doc_text=None):
        self.name, self.w, self.doc, self.route, self.align = name, w, doc, route, align
        self.doc_text = doc_text


def P(name, w=1500, align="right"):
    return F(name, w, route="paper", align=align)


def D(name, doc="e"):
    return F(name, 0, doc, route="doc")


def LBL(label, w=900):
    """A unit label field (the gravitational label as its name)."""
    return F(label, w, "e", align="left")


ELL = F("エル", 260, route="paper", align="center", doc_text="ℓ")

# The parts of a heading around the chapter number ("１．４．１" on paper,
# "1.4.1" in the document, whose chapter number is written in plain digits).
ONE = ("１．", "1.")
FULL = str.maketrans("0123456789", "０１２３４５６７８９")


def is_numbered_heading(segs, size):
    """A heading whose section number the report writes: "１．", the field
    "節", then its title, at a heading's size."""
    return (size >= 10 and len(segs) > 1 and segs[0] in (ONE, "１．") and isinstance(segs[1], F)
            and segs[1].name == "節")


def doc_number(title):
    """A heading's number in the document's plain digits, as the program
    writes the numbers it fills in: "１．３　地盤の支持力" becomes
    "1.3　地盤の支持力"."""
    head = ""
    for i, c in enumerate(title):
        if "０" <= c <= "９":
            head += chr(ord(c) - 0xFEE0)
        elif c == "．" and i > 0:
            head += "."
        else:
            return head + title[i:]
    return head


def SUB(n):
    """The item number after the chapter number: "．１" / ".1"."""
    return ("．" + str(n).translate(FULL), "." + str(n))


# Advances of the Latin letters, digits and signs of the report face (Noto
# Serif CJK JP, the face of "ＭＳ 明朝") in thousandths of an em, from " " to
# "~"; every other character below U+0100 takes 600 and the wide ones 1000.
LATIN_EM = [256, 308, 376, 574, 550, 923, 779, 196, 364, 364, 478, 580, 327, 346, 327, 352,
            557, 471, 558, 557, 555, 558, 558, 549, 558, 562, 327, 327, 580, 580, 580, 432,
            912, 718, 670, 691, 770, 652, 629, 741, 853, 405, 402, 731, 625, 975, 796, 767,
            641, 767, 715, 567, 659, 797, 714, 1053, 700, 687, 605, 344, 352, 344, 580, 563,
            435, 557, 638, 538, 629, 546, 388, 566, 663, 332, 311, 607, 334, 974, 661, 596,
            638, 607, 462, 473, 367, 653, 548, 838, 564, 552, 498, 374, 316, 374, 580]
NARROW_EM = {"²": 385, "³": 385, "°": 342, "×": 1000}


def char_em(c):
    if 0x20 <= ord(c) <= 0x7e:
        return LATIN_EM[ord(c) - 0x20]
    if c in NARROW_EM:
        return NARROW_EM[c]
    return 1000 if ord(c) > 0xff else 600


def text_width(s, size):
    """Room of a fixed text: its advance at the size (1 pt = 35.28 in 0.01 mm)
    and the margins the page painter keeps inside a box (0.3 mm each side),
    so that no unit name is shrunk to fit."""
    return int(sum(size * 35.28 * char_em(c) / 1000 for c in s)) + 80


# The unit label fields: the texts the report writes into them, in
# gravitational and in SI units (the program's table of unit labels).
UNIT_TEXTS = {
    "tf／本": ("tf/本", "kN/本"), "tf／m": ("tf/m", "kN/m"), "kgf／cm": ("kgf/cm", "N/mm"),
    "kgf／cm1": ("kgf/cm", "kN/m"), "（kgf／cm1": ("(kgf/cm", "(kN/m"), "tf・m": ("tf･m", "kN･m"),
    "tf": ("tf", "kN"), "tf／ヶ所": ("tf/ヶ所", "kN/ヶ所"), "cm": ("cm", "mm"), "kgf": ("kgf", "N"),
    "kgf・cm": ("kgf･cm", "N･mm"), "（tf／本": ("(tf/本", "(kN/本"), "（tf／m": ("(tf/m", "(kN/m"),
    "（kgf／cm": ("(kgf/cm", "(N/mm"), "（tf・m": ("(tf･m", "(kN･m"), "（tf": ("(tf", "(kN"),
    "（tf／ヶ所": ("(tf/ヶ所", "(kN/ヶ所"), "（cm": ("(cm", "(mm"), "cm／m": ("(cm", "(m"),
    "（kgf": ("(kgf", "(N"), "（kgf・cm": ("(kgf･cm", "(N･mm"), "（tf／本）": ("(tf/本)", "(kN/本)"),
    "（tf／m）": ("(tf/m)", "(kN/m)"), "（kgf／cm）": ("(kgf/cm)", "(N/mm)"), "（tf・m）": ("(tf･m)", "(kN･m)"),
    "（tf）": ("(tf)", "(kN)"), "（tf／ヶ所）": ("(tf/ヶ所)", "(kN/ヶ所)"), "（cm）": ("(cm)", "(mm)"),
    "（kgf）": ("(kgf)", "(N)"), "（kgf・cm）": ("(kgf･cm)", "(N･mm)"),
}


def field_width(f, size):
    """A unit label field gets the room of the longer of its two texts."""
    texts = UNIT_TEXTS.get(f.name)
    if not texts:
        return f.w
    return max([f.w] + [text_width(t, size) for t in texts])


# A fixed text that opens a quantity of its own: a name, then its "＝" (or
# the dots of a check, or "∴"): "d ＝", "Smax1 ＝", "τca ＝", "SA　∴ Smax ＝".
# Units ("mm ＝" in "u ＝ 300mm ＝ 30cm"), powers, closing brackets and
# operators go on the value before them.
NEXT_QUANTITY = re.compile(r"(?!(?:mm|cm|m|kN|N|kgf|tf)[\s\u3000]*＝)[^\s\u3000（(，,．.、：:／/×＝＋−－＜≦≧＞²³⁻)）\]］]+[\s\u3000]*[＝…∴]")
GAP = "\u3000"
# A unit printed as a fixed text after its value ("mm", "（kN/m²）").
UNIT_TEXT = re.compile(r"[(（]?(?:k?N|kgf|tf|[mc]?m|t)(?:[・･/／](?:k?N|kgf|tf|[mc]?m))*[²³]?[)）]?$")


class Page:
    def __init__(self, stem, note):
        self.stem, self.note = stem, note
        self.texts, self.fields, self.lines = [], [], []
        self.doc = ""
        self.y = 100
        self.paper_count, self.doc_count = {}, {}

    def paper_name(self, name):
        n = self.paper_count.get(name, 0)
        self.paper_count[name] = n + 1
        return name if n == 0 else "%s_%d" % (name, n)

    def doc_mark(self, f):
        if f.doc == "e":
            return "#%s#" % f.name
        n = self.doc_count.get(f.name, 0) + 1
        self.doc_count[f.name] = n
        if f.doc == "a":
            return "#%s_%d#" % (f.name, n)
        return "#%s#" % f.name if n == 1 else "#%s_%d#" % (f.name, n - 1)

    def heading(self, s, size=10.5):
        self.texts.append(fs.text([X0, self.y, X1, self.y + 600], s, size, "left", fs.GOTHIC, True))
        self.doc += mt.para(doc_number(s), size, True)
        self.y += 650

    def row(self, segs, indent=300, size=9, doc=True, height=ROW, heading=False):
        """A row of fixed texts and fields; heading: a heading the report
        writes whole into a field ("１．４．２　作用荷重"), set in the
        headings' face as a numbered heading is."""
        x = X0 + indent
        numbered = heading or is_numbered_heading(segs, size)
        for s in segs:
            if isinstance(s, (tuple, str)):
                # A tuple is a fixed text printed one way on paper and
                # another in the document (full-width heading numbers on
                # paper, "1." in the document beside the program's plain
                # digits).
                t = s[0] if isinstance(s, tuple) else s
                w = text_width(t, size)
                if numbered:
                    self.texts.append(fs.text([x, self.y, x + w, self.y + height], t, size, "left", fs.GOTHIC, True))
                else:
                    self.texts.append(fs.text([x, self.y, x + w, self.y + height], t, size, "left"))
                x += w
                continue
            if s.route not in ("doc", "doctext"):
                if numbered and s.name == "節":
                    # The section number stands in the heading's own face
                    # against the "１．" before it, as a fixed number does:
                    # its box holds one full-width digit.
                    w = text_width("１", size)
                    f = fs.field(self.paper_name(s.name), [x - 80, self.y, x + w - 80, self.y + height], size, "left")
                    f["face"], f["style"] = fs.GOTHIC, "bold"
                    self.fields.append(f)
                    x += w - 160
                    continue
                w = field_width(s, size)
                f = fs.field(self.paper_name(s.name), [x, self.y, x + w, self.y + height], size, s.align)
                if numbered:
                    f["face"], f["style"] = fs.GOTHIC, "bold"
                self.fields.append(f)
                x += w + 60
        if doc:
            self.doc += mt.para(self.doc_line(segs), size, numbered)
        else:
            self.doc_line(segs)
        assert x <= X1 + 400, (self.stem, segs, x)
        self.y += height

    def doc_line(self, segs):
        """The paragraph text of a row: fixed texts as they stand, a mark
        for each field the document fills. Paper keeps a value apart from
        what follows it by the room of the value's box; the paragraph has no
        boxes, so a gap goes where the paper shows one: between a value and
        the next quantity ("b ＝#b#　d ＝#d#"), between a closing unit
        and a verdict ("(N/mm²)　#判定#"), and between a value's unit and the
        sign after it ("#t#mm　#比較#t'"), which may print nothing."""
        out = ""
        after_value = False
        after_unit = False
        for s in segs:
            if isinstance(s, (tuple, str)) or s.route == "doctext" or (s.route == "paper" and s.doc_text):
                t = s[1] if isinstance(s, tuple) else s if isinstance(s, str) else s.doc_text
                if after_value and NEXT_QUANTITY.match(t) and not out[-1:].isspace():
                    out += GAP
                out += t
                after_unit = after_value and bool(UNIT_TEXT.match(t))
                after_value = False
            elif s.route != "paper":
                if (s.name.startswith("判定") and out[-1:] in (")", "）")) or (after_unit and s.align == "center"):
                    out += GAP
                after_unit = False
                out += self.doc_mark(s)
                # A centred field is a sign or a symbol: what follows it
                # belongs to it ("#比較#τca", "#Kigou#ck").
                after_value = s.align != "center"
        return out

    def gap(self, h=200):
        self.y += h
        self.doc += mt.para()

    def rule(self):
        self.lines.append(fs.line(X0, self.y, X1, self.y, 10))

    def write(self, height=None):
        h = height or self.y + 100
        fs.write_jfm(self.stem, h, self.texts, self.fields, self.lines, note=self.note)
        mt.write(HERE, self.stem, self.doc)
        return h


# --- design policy and check items ----------------------------------------------

def policy(stem, per_anchor, limit):
    p = Page(stem, "design policy")
    p.row([F("枠1", 9000, align="left")], 0, 12, height=700)
    p.heading("１．１　設計方針")
    p.row(["本設計は、アンカー力を梁を介して地山に伝達するものとして、梁の断面を設計する。対象：",
           F("枠2", 2400, align="left")])
    p.gap()
    for i in range(1, 5):
        p.row([F("荷重負担%d" % i, 16000, align="left")])
    if per_anchor:
        p.gap()
        p.row(["アンカー１本あたりの負担長（負担面積）と作用荷重"])
        p.row(["w　＝　Td　／　Σ", ELL, "　（長さ配分）"], 900)
        p.row(["w　＝　Td　×　b　／　A　（面積配分：A はアンカー１本あたりの負担面積）"], 900)
        p.row(["ここに、Td：設計アンカー力、Σ", ELL, "：アンカー１本あたりの負担長、b：梁幅"], 900)
    h = p.write()
    assert h <= limit - 800, (stem, h)


def check_items():
    p = Page("N113", "check items, allowable stresses")
    p.heading("１．１．１　検討項目", 10)
    for n in ("Text1", "Text2", "Text3"):
        p.row([F(n, 16500, align="left")], 300, 8.5)
    for s in ("・曲げ圧縮応力度", "・鉄筋の引張応力度", "・せん断応力度", "・付着応力度"):
        p.row([s], 900)
    p.row([F("Oshinuki", 8000, align="left")], 900)
    h = p.write()
    assert h + 17500 <= 29700
    p = Page("N113Seinou", "check items, limit states")
    p.heading("１．１．１　検討項目", 10)
    p.row(["限界状態設計法にて、のり枠の安全性を検討する。"])
    p.row(["のり枠の安全性は、設計断面力が設計断面耐力以下であること、および使用状態の"])
    p.row(["ひび割れが制限値以下であることを照査することによって確かめるものとする。"])
    for s in ("・曲げ耐力（終局限界状態）", "・せん断耐力（終局限界状態）",
              "・曲げひび割れ幅（使用限界状態）", "・せん断ひび割れ（使用限界状態）"):
        p.row([s], 900)
    h = p.write()
    assert h + 17500 <= 29700


# --- shape and dimensions --------------------------------------------------------

def shape(elastic, corrected, double, per_dir):
    stem = "%s121%s_%d" % ("NS" if elastic else "N", "e" if corrected else "",
                           (3 if double else 1) + (0 if per_dir else 1))
    p = Page(stem, "shape and dimensions")
    p.heading("１．２　設計条件")
    p.row(["(1)　", F("枠1", 6000, align="left")], 0, 10)
    p.row(["設計アンカー力　　Td　＝", F("Td", 1600, "a"), LBL("（tf／本）", 1200)])
    if corrected:
        p.row(["アンカー力の補正（横断方向　ζ ＝", F("ζ", 800, "a"), "°，水平方向　ψ ＝", F("φ", 800, "a"), "°）"])
        p.row(["補正後のアンカー力　Td' ＝ Td・cosζ・cosψ ＝", F("Tddash", 1600, "a"), LBL("（tf／本）", 1200)])
    p.gap()
    p.row(["梁の配置（単位：m）"])
    for d, name, a, b in (("1", "縦　梁", "上", "下"), ("2", "横　梁", "左", "右")):
        segs = [name + "　"]
        if not elastic:
            segs += ["スパン数 n ＝", F("l%sn" % d, 900), "　"]
        segs += [ELL, d + " ＝", F("l" + d, 900), "　張出し長 " + a + " ＝", F("l%sa" % d, 900),
                 "　" + b + " ＝", F("l%sb" % d, 900)]
        p.row(segs, 600)
    p.gap()
    p.row(["(2)　梁の断面（単位：mm）"], 0, 10)
    items = [("梁幅　b", "b", "b"), ("梁高　h", "h", "h"), ("有効高　d", "d", "d")]
    if double:
        items.append(("圧縮鉄筋のかぶり　d'", "ddash", "dash"))
    for lab, one, key in items:
        if per_dir:
            n1 = "d1dash" if key == "dash" else key + "1"
            n2 = "d2dash" if key == "dash" else key + "2"
            p.row([lab + "　縦梁 ＝", F(n1, 1000), "　横梁 ＝", F(n2, 1000)], 600)
        else:
            p.row([lab + " ＝", F(one, 1000)], 600)
    p.write()


def materials():
    p = Page("N123", "materials and allowable stresses")
    p.row(["(3)　使用材料および許容応力度"], 0, 10)
    p.row(["使用材料　", F("Wakuzai", 4000, align="left")])
    rows = [("Titleσck", "設計基準強度", "σck"), ("Titleσca", "許容圧縮応力度", "σca"),
            ("Titleτca", "許容せん断応力度", "τca"), ("Titleτoa", "許容付着応力度", "τoa"),
            (None, "鉄筋の許容引張応力度", "σsa")]
    for i, (title, lab, f) in enumerate(rows, start=1):
        # Every row keeps the same columns: the steel row's fixed title takes
        # the width of the material rows' title fields.
        if title:
            p.row([P(title, 7500, "left"), "　" + f + " ＝", F(f, 1500), LBL("（kgf／cm", 900), "²)"], 600, doc=False)
        else:
            p.texts.append(fs.text([X0 + 600, p.y, X0 + 600 + 7500, p.y + ROW], lab, 9, "left"))
            p.row(["　" + f + " ＝", F(f, 1500), LBL("（kgf／cm", 900), "²)"], 600 + 7560, doc=False)
        p.doc += mt.para("%s　%s ＝ #%s#　#（kgf／cm_%d#²)" % (lab, f, f, i), 9)
    p.write()


# --- design conditions of the beam on elastic foundation ------------------------

def superscripts(p, names):
    """Prints the named fields of the page as exponents: small and raised on
    paper, a superscript run in the document (the powers of ten of K, E and
    I, written by the program as plain digits)."""
    for f in p.fields:
        if f["name"].split("_")[0] in names:
            x0, y0, x1, _ = f["box"]
            f["box"] = [x0, y0 + 20, x1, y0 + 340]
            f["size"] = 6
    plain = '<w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr>'
    sup = '<w:rPr><w:vertAlign w:val="superscript"/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr>'
    for name in names:
        for mark in ["#%s#" % name] + ["#%s_%d#" % (name, i) for i in range(1, 4)]:
            p.doc = p.doc.replace(mark, '</w:t></w:r><w:r>%s<w:t xml:space="preserve">%s</w:t></w:r><w:r>%s'
                                  '<w:t xml:space="preserve">' % (sup, mark, plain))


def elastic_conditions(stem, area):
    p = Page(stem, "design conditions of the beam on elastic foundation")
    p.row(["(", F("項", 450, align="center"), ")　", F("枠1", 6000, align="left")], 0, 10)
    if area:
        p.row(["地盤反力係数（道路橋の設計で一般に用いられる式による）　K", F("soeji", 300, "a", align="left")])
        p.row(["K ＝ 1／", F("30", 500, "a", align="center"), "× α × E0 ×（Bv／", F("30", 500, "a", align="center"),
               "）^(-3/4)"], 600)
        p.row(["α ＝", F("アルファ", 500), "　E0 ＝", F("E0", 1400), "　Bv ＝ √Av ＝", F("Bv", 1200, "a")], 600)
        p.row(["載荷面積　Av ＝", F("Av", 1400, "b")], 600)
    else:
        # Without a loading area the coefficient was not derived from the
        # ground (a coefficient typed in clears α, E0 and Av): it is printed
        # as given, with no formula to fill with zeros.
        p.row(["地盤反力係数　K", F("soeji", 300, "a", align="left"), "（入力値）"])
    # The power of ten of K is printed in SI units only (K in 10⁴ kN/m³);
    # the values the calculation uses follow in the unit itself.
    p.row(["K ＝", F("K_1", 1200), F("フィールド", text_width("×10", 9), align="left"), F("乗", 250, align="left"),
           F("（kgf／cm1", 1100, align="right"), "³)"], 600)
    p.row(["（計算に用いる値　K ＝", F("K_2", 1400), "，", F("K_3", 1400), F("（kgf／cm1", 1100, align="right"), "³)）"], 600)
    p.row(["梁の弾性係数　E ＝", F("E", 900, "a"), " ×10", F("Eべき乗", 300, "a", align="left"), F("（kgf／cm1", 1100, align="right"),
           "²)"], 600)
    p.gap()
    p.row(["梁の断面定数　幅・高さの単位", LBL("cm／m", 400), ")"])
    p.row(["設計断面　b ＝", F("b", 900, "a"), "h ＝", F("h", 900, "a"), "I ＝", F("I", 900, "a"), "×10",
           F("Iべき乗", 300, "a", align="left"), F("cm／m", 550, align="right"), "⁴)　β ＝", F("β", 1100, "a")], 600)
    for d, name in (("1", "縦梁"), ("2", "横梁")):
        p.row([name + "　b ＝", F("b" + d, 900, "a"), "h ＝", F("h" + d, 900, "a"), "I ＝", F("I" + d, 900, "a"),
               " ×10", F("I%sべき乗" % d, 300, "a", align="left"), F("cm／m", 550, align="right"), "⁴)　β ＝", F("β" + d, 1100, "a")],
              600)
    p.gap()
    p.row(["特性値　β ＝ ( K × b ／ 4EI )^(1/4)"], 600)
    superscripts(p, ("乗", "Eべき乗", "Iべき乗", "I1べき乗", "I2べき乗"))
    p.write()


# --- ground bearing ---------------------------------------------------------------

def ground(stem, per_dir):
    p = Page(stem, "ground bearing capacity")
    p.heading("１．３　地盤の支持力")
    p.row(["アンカー力を梁底面の地盤で支持するものとして、接地圧を照査する。"])
    p.row(["許容支持力度　qa ＝", F("qa", 1200, "a"), LBL("（tf／m", 800), "²)"])
    # The crossing of the two beams is counted once: its area comes off.
    # Lengths and widths take the room of "10.00" and "0.500" at the row's
    # size, so that a value in the formula prints as large as the formula.
    if per_dir:
        p.row(["接地面積　A ＝ ", ELL, "1 × b1 ＋ ", ELL, "2 × b2 − b1 × b2"], 600)
        p.row(["＝", F("l1", 900, "a"), "×", F("b1", 900, "a"), "＋", F("l2", 900, "a"), "×", F("b2", 900, "a"),
               "−", F("b1", 900, "a"), "×", F("b2", 900, "a"), "＝", F("A", 900, "a"), "m²"], 1500)
    else:
        p.row(["接地面積　A ＝ (", ELL, "1 ＋ ", ELL, "2 − b) × b ＝ (", F("l1", 900, "a"), "＋", F("l2", 900, "a"),
               "−", F("b", 900, "a"), ") ×", F("b", 900, "a"), "＝", F("A", 900, "a"), "m²"], 600)
    p.row(["梁幅　b ＝", F("b", 900, "a"), "m　（縦梁 b1 ＝", F("b1", 900, "a"), "m，横梁 b2 ＝", F("b2", 900, "a"),
           "m）"], 600)
    p.row(["接地圧　q ＝", F("Td名", 500, "a", align="center"), "／ A ＝", F("Td", 1200, "a"), "／",
           F("A", 900, "a"), "＝", F("q", 1000, "a"), LBL("（tf／m", 800), "²)"], 600)
    p.row(["q ＝", F("q", 1000, "a"), F("比較1", 400, align="center"), "qa ＝", F("qa", 1000, "a"), "　…　",
           F("判定1", 700, align="center")], 600)
    p.write()


# --- acting loads -------------------------------------------------------------------

def load_formula(typ_w, length, both):
    """The load of one beam by the distribution: over both loaded lengths,
    over both less the crossing width b, over its own length, or half the
    anchor force over its own length. A single loaded beam takes its own.
    The anchor force is named as the page prints it (Td or the reduced
    Td')."""
    td = F("Td名", 500, "a", align="center")
    if not both:
        return [td, "／ " + length]
    return [[td, "／ (lh ＋ lw)"], [td, "／ (lh ＋ lw − b)"], [td, "／ " + length],
            [td, "／ 2 ／ " + length]][typ_w]


def loads(stem, vertical, horizontal, typ_w, rules):
    p = Page(stem, "acting loads, anchor points as supports")
    p.row([ONE, F("節", 500, "a", align="center"), "　作用荷重および断面力"], 0, 10.5)
    p.row([ONE, F("節", 500, "a", align="center"), SUB(1), "　作用荷重"], 0, 10)
    p.row(["荷重を受ける部材：", F("枠1", 3000, align="left")])
    p.row(["アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200, "b"), LBL("tf", 500),
           "（アンカー１本あたり）"])
    lh_rule, lw_rule = rules
    if vertical:
        p.row(["縦梁：", ELL, "1 ＝", F("l1", 800), "上", F("l1a", 800), "下", F("l1b", 800), "n ＝",
               F("l1n1", 400)], 300)
        p.row(["荷重の負担長　lh ＝", F("lh", 900, "a"), "m（スパン数 n ＝", F("l1n2", 400), "）"], 600)
        rule = "全アンカー力を梁長で配分" if lh_rule == 0 else "１本のアンカー力をスパン長で配分"
        p.row(["w1 ＝"] + load_formula(typ_w, "lh", horizontal) + [" ＝", F("w1", 1000), "（" + rule + "）"], 600)
    if horizontal:
        p.row(["横梁：", ELL, "2 ＝", F("l2", 800), "左", F("l2a", 800), "右", F("l2b", 800), "n ＝",
               F("l2n1", 400)], 300)
        p.row(["荷重の負担長　lw ＝", F("lw", 900, "a"), "m（スパン数 n ＝", F("l2n2", 400), "）"], 600)
        rule = "全アンカー力を梁長で配分" if lw_rule == 0 else "１本のアンカー力をスパン長で配分"
        p.row(["w2 ＝"] + load_formula(typ_w, "lw", vertical) + [" ＝", F("w2", 1000), "（" + rule + "）"], 600)
    if typ_w == 1:
        p.row(["梁幅　b ＝", F("b", 900), "m"], 600)
    p.row(["作用荷重の単位は", LBL("（tf／m）", 1100), "とし、断面力は梁を連続梁として算出する。対象：",
           F("枠2", 2400, align="left")])
    p.write()


def elastic_loads(stem, sharing):
    p = Page(stem, "acting loads, beam on elastic foundation")
    p.row([ONE, F("節", 500, "a", align="center"), "　作用荷重および断面力"], 0, 10.5)
    p.row([ONE, F("節", 500, "a", align="center"), SUB(1), "　作用荷重"], 0, 10)
    p.row(["弾性床上の梁として、アンカー力を集中荷重として作用させる。対象：", F("枠1", 3000, align="left")])
    p.row(["アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200, "a"), LBL("tf", 500),
           "（アンカー１本あたり）"])
    if sharing == 0:
        p.row(["アンカー力の分担（張出し長は 1／β を上限とする）"])
        # In gravitational units β is printed per cm: 1／β in cm comes first.
        p.row(["1／β ＝", F("1／βcm", 1500, route="paper"), D("1/βcm", "a"), F("1／β", 900, route="paper"),
               D("1/β", "a"), "m"], 600)
        p.row(["縦梁：a ＝", F("l1a", 800, "a"), "b ＝", F("l1b", 800, "a"), "　横梁：a ＝", F("l2a", 800, "a"),
               "b ＝", F("l2b", 800, "a")], 600)
        p.row(["分担率　Dv ＝", F("Dv", 900, "a"), "　Dh ＝", F("Dh", 900, "a")], 600)
        # p1 and p2 are concentrated loads: a force, no length. The force
        # shared is the one printed above (Td, or Td' where it is reduced).
        p.row(["p1 ＝", F("Td名", 500, "a", align="center"), "× Dv ＝", F("p1", 1200, "a"), "　p2 ＝",
               F("Td名", 500, "a", align="center"), "× Dh ＝", F("p2", 1200, "a"), LBL("（tf）", 1100)], 600)
    elif sharing == 1:
        p.row(["p1 ＝", F("Td名", 500, "a", align="center"), "＝", F("p1", 1200, "a"), LBL("（tf）", 1100),
               "（１方向の梁で負担）"], 600)
    else:
        # Shared evenly: each beam direction carries half the force.
        p.row(["p1 ＝", F("Td名", 500, "a", align="center"), "／2 ＝", F("p1", 1200, "a"), LBL("（tf）", 1100),
               "（２方向の梁それぞれで負担）"], 600)
    p.row(["荷重の長さは", ELL, "（m）で表す。"], 600, doc=False)
    p.write()


def main():
    policy("N111_0", False, 12000)
    policy("N111_1", True, 17500)
    policy("NS111_0", False, 12000)
    check_items()
    for elastic in (False, True):
        for corrected in (False, True):
            for double in (False, True):
                for per_dir in (True, False):
                    shape(elastic, corrected, double, per_dir)
    materials()
    elastic_conditions("NS124_2", True)
    elastic_conditions("NS124_4", False)
    ground("N131_3", False)
    ground("N131_4", True)
    for m, rules in enumerate(((0, 0), (0, 1), (1, 0), (1, 1)), start=1):
        for k in range(1, 5):
            loads("N141_1%d%d" % (m, k), True, True, k - 1, rules)
    loads("N141_215", True, False, 0, (0, 0))
    loads("N141_225", True, False, 0, (1, 0))
    loads("N141_317", False, True, 0, (0, 0))
    loads("N141_327", False, True, 0, (0, 1))
    for sharing in range(3):
        elastic_loads("NS141_%d" % (sharing + 2), sharing)


if __name__ == "__main__":
    main()
