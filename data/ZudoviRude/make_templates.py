#!/usr/bin/env python3
"""Writes the template sources of the main program's documents.

ZudoviRude/templates/*.xml: the result list, the selection conditions, the
simple report, the installation-range sheets and the coordinate tables.
AnchorData/form/*.xml: the chapters the simple report takes from the anchor
document's templates. The build packs every source into a .docx of the same
stem. Run from anywhere; the sources are written beside this script's folder.
"""

import os
import re
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ZUDO = os.path.join(HERE, "templates")
FORM = os.path.join(HERE, "..", "AnchorData", "form")

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<tv:template xmlns:tv="urn:tervan:template"\n'
        '             xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">\n')
TAIL = '  <w:p/>\n</tv:template>\n'

MM = 56.7  # twips a millimetre


def run(text, size=None, bold=False):
    rpr = ""
    if bold or size:
        rpr = "<w:rPr>" + ("<w:b/>" if bold else "") + (
            f'<w:sz w:val="{int(size * 2)}"/><w:szCs w:val="{int(size * 2)}"/>' if size else "") + "</w:rPr>"
    return f'<w:r>{rpr}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def para(text="", size=None, bold=False, jc=None, style=None):
    ppr = ""
    if jc or style:
        ppr = "<w:pPr>" + (f'<w:pStyle w:val="{style}"/>' if style else "") + (
            f'<w:jc w:val="{jc}"/>' if jc else "") + "</w:pPr>"
    body = run(text, size, bold) if text else ""
    return f"  <w:p>{ppr}{body}</w:p>\n"


def cell(text, width, size, span=1, jc="center", bold=False, vmerge=None, shade=False):
    tcpr = f'<w:tcW w:w="{width}" w:type="dxa"/>'
    if span > 1:
        tcpr += f'<w:gridSpan w:val="{span}"/>'
    if vmerge:
        tcpr += f'<w:vMerge w:val="{vmerge}"/>' if vmerge == "restart" else "<w:vMerge/>"
    if shade:
        tcpr += '<w:shd w:val="clear" w:color="auto" w:fill="E8E8E8"/>'
    tcpr += '<w:vAlign w:val="center"/>'
    lines = text.split("\n")
    # Every cell holds a run, empty ones too: text written into a cell later
    # takes its size from there.
    paras = "".join(f'<w:p><w:pPr><w:jc w:val="{jc}"/></w:pPr>{run(t, size, bold)}</w:p>' for t in lines)
    return f"<w:tc><w:tcPr>{tcpr}</w:tcPr>{paras}</w:tc>"


def table(widths, rows, size, pattern_row=None, borders=True, height=None, exact=False):
    """rows: lists of (text, span, jc, bold, shade, size) tuples (size: the
    cell's own, else the table's) or plain texts."""
    attr = f' tv:pattern-row="{pattern_row}"' if pattern_row else ""
    b = ""
    if borders:
        b = ("<w:tblBorders>"
             '<w:top w:val="single" w:sz="8" w:space="0" w:color="auto"/>'
             '<w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
             '<w:bottom w:val="single" w:sz="8" w:space="0" w:color="auto"/>'
             '<w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
             '<w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
             '<w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
             "</w:tblBorders>")
    out = [f"  <w:tbl{attr}>\n    <w:tblPr><w:tblW w:w=\"{sum(widths)}\" w:type=\"dxa\"/>"
           f'<w:jc w:val="center"/>{b}<w:tblLayout w:type="fixed"/>'
           '<w:tblCellMar><w:left w:w="40" w:type="dxa"/><w:right w:w="40" w:type="dxa"/></w:tblCellMar>'
           "</w:tblPr>\n"]
    out.append("    <w:tblGrid>" + "".join(f'<w:gridCol w:w="{w}"/>' for w in widths) + "</w:tblGrid>\n")
    for r in rows:
        trpr = ""
        if height:
            rule = "exact" if exact else "atLeast"
            trpr = f'<w:trPr><w:trHeight w:val="{height}" w:hRule="{rule}"/></w:trPr>'
        cells, col = [], 0
        for c in r:
            if isinstance(c, str):
                c = (c,)
            text = c[0]
            span = c[1] if len(c) > 1 else 1
            jc = c[2] if len(c) > 2 else "center"
            bold = c[3] if len(c) > 3 else False
            shade = c[4] if len(c) > 4 else False
            csize = c[5] if len(c) > 5 else size
            w = sum(widths[col:col + span])
            cells.append(cell(text, w, csize, span, jc, bold, shade=shade))
            col += span
        out.append(f"    <w:tr>{trpr}{''.join(cells)}</w:tr>\n")
    out.append("  </w:tbl>\n")
    return "".join(out)


def half_width(c):
    return ord(c) < 0x2000 or 0xff61 <= ord(c) <= 0xff9f


def line_ems(line):
    """Width of one line in ems: a full-width character takes an em, a
    half-width one about half, and the word processor sets a quarter em
    between a full-width character and a Latin letter or digit beside it
    ("耐荷体1個" is wider than its characters)."""
    ems = sum(0.55 if half_width(c) else 1.0 for c in line)
    for a, b in zip(line, line[1:]):
        if half_width(a) != half_width(b) and (a if half_width(a) else b).isascii() \
                and (a if half_width(a) else b).isalnum():
            ems += 0.25
    return ems


def text_mm(text, size):
    """Room of a cell text on one line at size pt (marks "#…#" left out),
    then the cell margins (40 twips a side) and a little room for the word
    processor's own rounding."""
    plain = re.sub(r"#[^#]*#", "", text)
    ems = max((line_ems(line) for line in plain.split("\n")), default=0)
    return ems * size * 25.4 / 72 + 2 * 40 / MM + 0.4


def fit_widths(weights, titles, total_mm, size):
    """Column widths (twips) sharing total_mm after the weights, with every
    column wide enough for its titles on one line: a header breaks only where
    its text has a line break, as the paper headers print them. Where the
    titles do not go on one line at size, the size comes down by half points
    (as the paper's headers, which are drawn at about 7.5 pt in narrow
    columns); returns the widths and the size."""
    while True:
        need = [max([text_mm(t, size) for t in ts] + [0]) for ts in titles]
        if sum(need) <= total_mm or size <= 6.5:
            break
        size -= 0.5
    assert sum(need) <= total_mm, (titles, need)
    fixed = [False] * len(weights)
    while True:
        room = total_mm - sum(n for n, f in zip(need, fixed) if f)
        share = sum(w for w, f in zip(weights, fixed) if not f)
        widths = [n if f else room * w / share for w, n, f in zip(weights, need, fixed)]
        short = [i for i, w in enumerate(widths) if not fixed[i] and w < need[i]]
        if not short:
            break
        for i in short:
            fixed[i] = True
    return [mm(w) for w in widths], size


def write(folder, name, body):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".xml"), "w", encoding="utf-8") as f:
        f.write(HEAD + body + TAIL)


def mm(v):
    return int(round(v * MM))


# --- the result list (A4 landscape, 277 mm wide) ------------------------------

def list_header():
    # The captions name each value as the anchor reports do; their columns
    # hold the longest of them on one line.
    w = [mm(58), mm(80), mm(58), mm(80)]
    rows = [
        [("地区名", 1, "left", False, True), ("#地区名#", 1, "left"), ("測線名", 1, "left", False, True), ("#測線名#", 1, "left")],
        [("備考", 1, "left", False, True), ("#備考#", 3, "left")],
        [("必要抑止力 Pr (kN/m)", 1, "left", False, True), ("#抑止SI#", 1, "left"),
         ("アンカー効果", 1, "left", False, True), ("#アンカー効果#", 1, "left")],
        [("すべり面勾配 θ (°)", 1, "left", False, True), ("#平均角度##なし3#", 1, "left"),
         ("すべり面の tanφ", 1, "left", False, True), ("#tanφ##なし2#", 1, "left")],
        [("計画安全率 PFs", 1, "left", False, True), ("#計画安全率##なし#", 1, "left"),
         ("設計安全率 Fs", 1, "left", False, True), ("#設計安全率#", 1, "left")],
        [("テンドンの許容付着応力度 τb (N/mm²)", 1, "left", False, True), ("#許容付着SI##なし4#", 1, "left"),
         ("#τTitle# τ#τa# (N/mm²)", 1, "left", False, True), ("#摩擦抵抗SI#", 1, "left")],
        [("テンドンタイプ", 1, "left", False, True), ("#テンドンタイプ#", 1, "left"),
         ("アンカーランク", 1, "left", False, True), ("#アンカーランク#", 1, "left")],
    ]
    body = para("自動設計結果一覧表", 14, True, "center")
    body += para("設計条件", 10, True)
    body += table(w, rows, 8.5)
    write(ZUDO, "List_Header", body)


LIST_COMMON = [
    ("パターン", "No.", "", "", 7),
    ("パターン", "段数", "", "", 8),
    ("パターン", "水平間隔", "a", "(m)", 11),
    ("パターン", "傾角", "α", "(°)", 10),
    ("パターン", "設計アンカー力", "Td", "(kN/本)", 15),
    ("アンカー", "テンドン規格", "", "", 25),
    ("アンカー", "アンカー体長", "La", "(m)", 13),
    ("アンカー長（断面）", "自由長", "lf", "(m)", 17),
    ("アンカー長（断面）", "定着長計", "", "(m)", 17),
    ("アンカー長（断面）", "アンカー長", "L", "(m)", 17),
    ("延長10m当り", "アンカー長", "", "(m)", 14),
    ("延長10m当り", "アンカー工", "金額", "(千円)", 14),
]
LIST_FAMILY = {
    "Genba": [
        ("延長10m当り", "反力体", "#TateTitle#", "(m)", 11),
        ("延長10m当り", "反力体", "#YokoTitle#", "(m)", 11),
        ("延長10m当り", "反力体", "断面", "(mm)", 16),
        ("延長10m当り", "反力体工", "数量", "#suuryou_tani#", 12),
        ("延長10m当り", "反力体工", "金額", "(千円)", 13),
    ],
    "Niji": [
        ("延長10m当り", "反力体", "規格名", "", 30),
        ("延長10m当り", "反力体工", "数量", "(基)", 14),
        ("延長10m当り", "反力体工", "金額", "(千円)", 14),
    ],
    "GRASP": [
        ("延長10m当り", "反力体", "RC", "", 17),
        ("延長10m当り", "反力体", "BP", "", 17),
        ("延長10m当り", "反力体工", "数量", "#suuryou_tani#", 12),
        ("延長10m当り", "反力体工", "金額", "(千円)", 13),
    ],
}
MAINT = ("延長10m当り", "維持管理", "金額", "(千円)", 14)
TOTAL = ("合計", "合計", "金額", "(千円)", 16)


def list_title(family, maintenance):
    cols = LIST_COMMON + LIST_FAMILY[family] + ([MAINT] if maintenance else []) + [TOTAL]
    widths, size = fit_widths([c[4] for c in cols], [c[1:4] for c in cols], 270.0, 7.5)
    n = len(cols)
    heads = [[("自動設計結果一覧表　　反力体：#反力体名#", n, "left", True)]]
    # Row 2: the groups, joined where neighbours share one.
    groups, i = [], 0
    while i < n:
        j = i
        while j + 1 < n and cols[j + 1][0] == cols[i][0]:
            j += 1
        groups.append((cols[i][0], j - i + 1, "center", False, True))
        i = j + 1
    heads.append(groups)
    heads.append([(c[1], 1, "center", False, True) for c in cols])
    heads.append([(c[2], 1, "center", False, True) for c in cols])
    heads.append([(c[3], 1, "center", False, True) for c in cols])
    data = [("", 1, "center")] * 7 + [("", 1, "right")] * (n - 7)
    data[5] = ("", 1, "left")
    if family == "Niji":
        data[12] = ("", 1, "left")
    body = table(widths, heads + [data], size, pattern_row=6, height=mm(4.6))
    write(ZUDO, f"List_Title_{family}{'' if maintenance else '0'}", body)


# --- the selection conditions (A4 portrait, 180 mm wide) ----------------------

GROUPS = {
    1: ("1. 引張材の構成", ["PC鋼材（合成樹脂被覆）", "PC鋼材（シース材主体）", "連続繊維補強材"]),
    2: ("2. 応力の伝達方式", ["摩擦型（引張力）", "摩擦型（圧縮力）", "摩擦型（圧縮力・荷重分散型）", "拡孔支圧型"]),
    3: ("3. 定着機構", ["くさび", "ナット", "くさびナット"]),
    5: ("4. 評定・審査機関", ["砂防", "土木"]),
}


def sentei():
    body = para("アンカー選定条件", 14, True, "center")
    body += para("アンカー工法の検索に用いた条件（○印：選択した条件）", 9)
    write(ZUDO, "選定条件ヘッダー", body)
    for g, (title, items) in GROUPS.items():
        w = [mm(12), mm(100)]
        rows = [[(f"#Check{i}#", 1, "center"), (t, 1, "left")] for i, t in enumerate(items, 1)]
        write(ZUDO, f"選定条件{g}", para(title, 10.5, True) + table(w, rows, 9))
        write(ZUDO, f"選定条件{g}なし", para(title, 10.5, True) + para("　条件の指定なし", 9))
    w = [mm(60)] * 3
    rows = [[(f"#Anc{r + 11 * c}#", 1, "left") for c in range(3)] for r in range(1, 12)]
    body = para("選定したアンカー", 10.5, True) + table(w, rows, 8.5, borders=False)
    write(ZUDO, "選定条件一覧", body)


# --- the simple report (A4 portrait) ----------------------------------------

def kani():
    w = [mm(35), mm(145)]
    rows = [[("地区名", 1, "left", False, True), ("#地区名#", 1, "left")],
            [("測線名", 1, "left", False, True), ("#測線名#", 1, "left")],
            [("備考", 1, "left", False, True), ("#備考#", 1, "left")]]
    # Page 1 holds the site, the picture and chapters 2 to 4: no blank
    # paragraphs between them.
    body = para("グラウンドアンカー簡易報告書", 16, True, "center")
    body += table(w, rows, 10)
    body += para("1. 断面図", 11, True)
    body += para("#IMAGE#", jc="center")
    write(ZUDO, "簡易報告書1", body)

    widths = [mm(20), mm(36), mm(36), mm(36), mm(52)]
    heads = [[("段", 1, "center", False, True), ("自由長 lf (m)", 1, "center", False, True),
              ("アンカー体長 La (m)", 1, "center", False, True), ("アンカー長 L (m)", 1, "center", False, True),
              ("すべり面勾配 (°)", 1, "center", False, True)]]
    data = [("", 1, "center"), ("", 1, "right"), ("", 1, "right"), ("", 1, "right"), ("", 1, "right")]
    totals = [("計", 1, "center", True), ("#jiyuutyou_kei#", 1, "right"), ("#teityakutyou_kei#", 1, "right"),
              ("#Anc_tyou_kei#", 1, "right"), ("平均 #suberi_koubai_kei##※#（#koubai_moji#）", 1, "right")]
    # Every page of the stage table is a fresh copy of this template, so its
    # heading repeats on each page: it carries no chapter number (a numbered
    # heading would read as chapter 5 again and again), as the printed stage
    # pages title theirs.
    body = para("アンカー段別一覧", 11, True)
    body += table(widths, heads + [data, totals], 9, pattern_row=2, height=mm(5.2), exact=True)
    body += para("#setumei#", 8.5)
    write(ZUDO, "簡易報告書2", body)


def chapters():
    # The captions' column holds the longest caption on one line.
    def kv(rows, first=48, second=60):
        w = [mm(first), mm(second)]
        return table(w, [[(k, 1, "left", False, True), (v, 1, "left")] for k, v in rows], 9.5)

    # The effects counted are stated with the anchor layout (#効果#), which
    # both effects and either alone share.
    write(FORM, "地すべり1-1", para("2. 地すべりの条件", 11, True)
          + para("(1) 必要抑止力とすべり面", 10)
          + kv([("必要抑止力 Pr", "#Pr##Pr_SI# #Tani##単位#"), ("すべり面の傾斜角 θ", "#θ# °")]))
    write(FORM, "地すべり1-2", para("2. 地すべりの条件", 11, True)
          + para("(1) 必要抑止力とすべり面", 10)
          + kv([("必要抑止力 Pr", "#Pr##Pr_SI# #Tani##単位#"), ("すべり面の傾斜角 θ", "#θ# °"),
                ("すべり面の摩擦係数 tanφ", "#tanφ#　#φ#")]))
    place = kv([("水平間隔 a", "#a# m"), ("段数 m", "#m# 段"), ("アンカー傾角 α", "#α##α_なし# °"), ("アンカーの効果", "#効果#")])
    write(FORM, "地すべり2-1", para("(2) 必要アンカー力（計画安全率による）", 10)
          + kv([("計画安全率 PFs", "#PFs#")]) + para("(3) アンカーの配置", 10) + place)
    write(FORM, "地すべり2-2", para("(2) 必要アンカー力（必要抑止力による）", 10)
          + kv([("計画安全率 PFs", "用いない")]) + para("(3) アンカーの配置", 10) + place)
    # The bond stresses are named as on paper: their captions need the wider
    # first column, the tendon's name (KTB・引張型SCアンカー) the wider second. τta is held in N/mm² in either unit system: its unit is
    # a mark of its own, kept out of the gravitational document's change of
    # the stress unit.
    BOND = 62
    write(FORM, "共通B-1", para("3. アンカー体の定着条件", 11, True)
          + kv([("アンカーランク", "#アンカーランク#"), ("周面摩擦抵抗 τ", "#τ##τ_SI# N/mm²"), ("設計安全率 Fs", "#Fs#"),
                ("テンドンタイプ", "#テンドンタイプ##テンドンなし#"), ("テンドンの許容付着応力度 τb", "#τb##τb_SI##τb_なし# N/mm²")], BOND, 72))
    write(FORM, "共通B-2", para("3. アンカー体の定着条件", 11, True)
          + kv([("許容摩擦応力度 τa", "#τa##τa_SI# N/mm²"), ("テンドンタイプ", "#テンドンタイプ##テンドンなし#"),
                ("テンドンの許容付着応力度 τb", "#τb##τb_SI##τb_なし# N/mm²")], BOND, 72))
    write(FORM, "共通B-RSI1", para("3. アンカー体の定着条件", 11, True)
          + kv([("アンカーランク", "#アンカーランク#"), ("周面摩擦抵抗 τ", "#τ# N/mm²"), ("", "#τR##τR注#"), ("設計安全率 Fs", "#Fs#"),
                ("テンドンタイプ", "#テンドンタイプ##テンドンなし#"), ("テンドンの許容付着応力度 τb", "#τb# N/mm²"),
                ("鋼管とグラウトの許容付着応力度 τta", "#τta# #単位τta#")], BOND, 72))
    write(FORM, "共通B-RSI2", para("3. アンカー体の定着条件", 11, True)
          + kv([("許容摩擦応力度 τa", "#τa# N/mm²"), ("", "#τR##τR注#"), ("テンドンタイプ", "#テンドンタイプ##テンドンなし#"),
                ("テンドンの許容付着応力度 τb", "#τb# N/mm²"), ("鋼管とグラウトの許容付着応力度 τta", "#τta# #単位τta#")], BOND, 72))
    # The rate of an RSI anchor stands under the friction it was applied to.
    # The design steps in one row, so that they never part over a page.
    steps = ["設計アンカー力の算定", "テンドンの選定", "アンカー体長の算定", "アンカー長の決定"]
    write(FORM, "共通C", para("4. アンカーの設計", 11, True)
          + table([mm(6), mm(39)] * 4, [[c for i, b in enumerate(steps) for c in ((str(i + 1), 1, "center"), (b, 1, "left"))]],
                  9.5))

    # The result summaries (KTB1-2, 共通C-21, 共通C-41, 共通C-RSI) are tables
    # the anchor documents share: ../AnchorData/form/make_doc_templates.py
    # writes them.


# --- the installation-range sheets (A4 portrait) ----------------------------

# Column captions and the least width (twips) that holds the caption and the
# widest value at 7 pt (a digit 89, a full-width character 140, the cell's
# margins 80): the lengths "12.50", the sizes "2000", the angles "45.0" and
# the amounts up to "999,999,999"; a column whose caption needs more is
# widened to it (caption_twips). The width left on the 180 mm line goes to
# the standard name where the sheet has one (a name may wrap, a number must
# not), else it is shared out over the columns by their least widths.
SETTI_COLS = {
    "範囲": ("範囲", 360), "縦スパン数": ("縦\nスパン数", 560), "上張出長": ("上張出し長\n(m)", 640),
    "下張出長": ("下張出し長\n(m)", 640), "縦長": ("縦長\n(m)", 540), "横幅": ("横長\n(m)", 540),
    "梁幅": ("梁幅\n(mm)", 480), "部材高": ("梁高\n(mm)", 500), "主鉄筋": ("主鉄筋", 500), "本数": ("本数", 380),
    "スターラップ": ("スター\nラップ", 500), "間隔": ("間隔\n(mm)", 470), "規格名": ("規格名", 1200),
    "のり面勾配": ("のり面\n勾配(°)", 540), "取付角": ("取付角\n(°)", 500),
    "アンカー概算工費": ("アンカー\n工費(円)", 980), "反力体概算工費": ("反力体\n工費(円)", 980),
    "維持概算工費": ("維持管理\n工費(円)", 980), "概算工費合計": ("合計\n(円)", 980),
}
# The GRASP sheet holds the plate and its base in the frame's columns, as the
# range window and the printed sheet name them.
SETTI_GRASP_COLS = {
    "上張出長": ("受圧板辺長\n(m)", 780), "下張出長": ("受圧板厚\n(m)", 640), "梁幅": ("台座辺長\n(mm)", 640),
    "部材高": ("台座厚\n(mm)", 500),
}
SETTI_KINDS = {
    1: ["縦スパン数", "上張出長", "下張出長", "梁幅", "部材高", "主鉄筋", "本数", "スターラップ", "間隔", "のり面勾配", "取付角"],
    2: ["縦スパン数", "縦長", "横幅", "梁幅", "部材高", "主鉄筋", "本数", "スターラップ", "間隔", "のり面勾配", "取付角"],
    3: ["縦スパン数", "縦長", "横幅", "規格名", "のり面勾配", "取付角"],
    4: ["縦スパン数", "上張出長", "下張出長", "梁幅", "部材高", "主鉄筋", "本数", "のり面勾配", "取付角"],
}
COSTS = ["アンカー概算工費", "反力体概算工費", "維持概算工費", "概算工費合計"]
SETTI_LINE = 10200  # twips: the 180 mm between the margins of A4 portrait


def caption_twips(caption, size):
    """The width (twips) the caption's longest line takes at size pt with the
    cell's margins: a caption breaks only where it has a line break."""
    ems = max(sum(0.635 if ord(c) < 0x2000 else 1.0 for c in line) for line in caption.split("\n"))
    # 20 twips beyond the margins for the word processor's own rounding.
    return int(ems * size * 20 + 0.999) + 80 + 20


def setti_columns(kind, stems):
    """The columns with their widths and the captions' size: the captions
    step down from the table's 7 pt by half points where the line cannot
    hold them whole."""
    cols = [SETTI_COLS["範囲"]]
    for s in stems:
        cols.append(SETTI_GRASP_COLS[s] if kind == 4 and s in SETTI_GRASP_COLS else SETTI_COLS[s])
    size = 7.0
    while size > 6 and sum(max(least, caption_twips(c, size)) for c, least in cols) > SETTI_LINE:
        size -= 0.5
    cols = [(caption, max(least, caption_twips(caption, size))) for caption, least in cols]
    least = sum(c[1] for c in cols)
    assert least <= SETTI_LINE, f"sheet {kind}: {least} twips do not fit the line"
    if "規格名" in stems:
        widths = [c[1] for c in cols]
        widths[1 + stems.index("規格名")] += SETTI_LINE - least
    else:
        widths = [c[1] * SETTI_LINE // least for c in cols]
        widths[-1] += SETTI_LINE - sum(widths)
    return cols, widths, size


def setti(kind, maintenance):
    stems = SETTI_KINDS[kind] + [c for c in COSTS if maintenance or c != "維持概算工費"]
    cols, widths, caption_size = setti_columns(kind, stems)
    heads = [[(c[0], 1, "center", False, True, caption_size) for c in cols]]
    rows = []
    for i in range(1, 11):
        rows.append([(str(i), 1, "center")] + [(f"#{s}{i}#", 1, "left" if s == "規格名" else "right") for s in stems])
    total_row = [("合計", 1 + len(SETTI_KINDS[kind]), "center", True)]
    total_row += [(f"#{s}11#", 1, "right") for s in stems if s in COSTS]
    body = para("反力体の設置範囲別一覧表", 14, True, "center")
    body += para("反力体：#タイトル#", 10.5)
    w = [mm(45)] * 4
    body += table(w, [[("アンカー水平間隔 (m)", 1, "center", False, True), ("縦間隔 (m)", 1, "center", False, True),
                       ("設計アンカー力 (kN/本)", 1, "center", False, True), ("アンカー傾角 (°)", 1, "center", False, True)],
                      [("#アンカー水平間隔#", 1, "center"), ("#縦間隔#", 1, "center"), ("#設計アンカー力#", 1, "center"),
                       ("#アンカー傾角#", 1, "center")]], 9)
    body += para("#取付制限値#", 9)
    if kind == 3:
        body += para("#SemiSquerComment#", 9)
    body += table(widths, heads + rows + [total_row], 7, height=mm(6))
    write(ZUDO, f"設置範囲{kind}{'' if maintenance else '_1'}", body)


# --- the coordinate tables (A4 landscape, 267 mm wide) ------------------------

def zahyou():
    row_h = 238  # twips: 37 lines on a page
    write(ZUDO, "Zahyou2_Header", para("断面座標一覧表", 12, True, "center"))
    plain = [mm(14), mm(30), mm(30)] * 3
    enko = [mm(12), mm(25), mm(25), mm(15)] * 3
    tisou = [mm(24), mm(42)] * 4
    shade = lambda t: (t, 1, "center", False, True)
    write(ZUDO, "Zahyou2_Title", para("#ZahyouTitle#", 10, True)
          + table(plain, [[shade(t) for t in ["No.", "X (m)", "Y (m)"] * 3]], 9, height=row_h, exact=True))
    write(ZUDO, "Zahyou2_TitleEnko", para("#ZahyouTitle#", 10, True)
          + table(enko, [[shade(t) for t in ["No.", "X (m)", "Y (m)", "形状"] * 3]], 9, height=row_h, exact=True))
    cells = []
    for k in (1, 2, 3):
        cells += [(f"#No{k}#", 1, "center"), (f"#X{k}#", 1, "right"), (f"#Y{k}#", 1, "right")]
    write(ZUDO, "Zahyou2_Gyou", table(plain, [cells], 9, height=row_h, exact=True))
    cells = []
    for k in (1, 2, 3):
        cells += [(f"#No{k}#", 1, "center"), (f"#X{k}#", 1, "right"), (f"#Y{k}#", 1, "right"),
                  (f"#Keijyou{k}#", 1, "center")]
    write(ZUDO, "Zahyou2_GyouEnko", table(enko, [cells], 9, height=row_h, exact=True))
    write(ZUDO, "Zahyou2_TitleTisou", para("地層の土質", 10, True)
          + table(tisou, [[shade(t) for t in ["地層", "土質"] * 4]], 9, height=row_h, exact=True))
    cells = []
    for k in (1, 2, 3, 4):
        cells += [(f"#No{k}#", 1, "center"), (f"#Tisou{k}#", 1, "center")]
    write(ZUDO, "Zahyou2_GyouTisou", table(tisou, [cells], 9, height=row_h, exact=True))


if __name__ == "__main__":
    list_header()
    for fam in ("Genba", "Niji", "GRASP"):
        for m in (True, False):
            list_title(fam, m)
    sentei()
    kani()
    chapters()
    for kind in (1, 2, 3, 4):
        for m in (True, False):
            setti(kind, m)
    zahyou()
