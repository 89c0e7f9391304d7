#!/usr/bin/env python3
"""Writes the paper-report layouts of the main program (*.jfm, JSON) into this
folder. Lengths in 0.01 mm; every layout is drawn at the engine's TopMargin.
Run it again after a change: python3 make_layouts.py"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
A4P = {"width": 21000, "height": 29700}
A4L = {"width": 29700, "height": 21000}
MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"


def text(box, s, size=9, align="center", face=None, style=None):
    t = {"box": box, "text": s, "size": size, "align": align}
    if face:
        t["face"] = face
    if style:
        t["style"] = style
    return t


def field(name, box, size=9, align="center", group=None, image=False, fmt=None, overflow=None):
    f = {"name": name, "box": box, "size": size, "align": align}
    if group:
        f["group"] = group
    if image:
        f["image"] = True
    if fmt:
        f["format"] = fmt
    if overflow:
        f["overflow"] = overflow
    return f


def frame(box, width=10):
    return {"box": box, "width": width}


def line(x1, y1, x2, y2, width=10):
    return {"from": [x1, y1], "to": [x2, y2], "width": width}


def layout(name=None, height=None, texts=(), fields=(), frames=(), lines=()):
    l = {}
    if name is not None:
        l["name"] = name
    if height is not None:
        l["height"] = height
    for key, items in (("texts", texts), ("fields", fields), ("frames", frames), ("lines", lines)):
        if items:
            l[key] = list(items)
    return l


def write(name, paper, layouts, note):
    doc = {"note": note, "paper": paper, "defaults": {"face": MINCHO, "size": 9}, "layouts": layouts}
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def table_columns(x0, widths):
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    return xs


# --- page numbers --------------------------------------------------------------
def page_numbers():
    # The number stands at the top centre: the first layout on the portrait
    # coordinate tables, the one named "横" on the landscape result list.
    write("ページ.jfm", A4L, [layout(fields=[field("ページ", [9500, 500, 11500, 1000], 10)]),
                             layout(name="横", fields=[field("ページ", [13850, 500, 15850, 1000], 10)])],
          "page number of the coordinate tables and the result list")
    write("PageNo.jfm", A4P, [layout(fields=[field("Page", [9500, 500, 11500, 1000], 10)])],
          "page number of the simple report")


# --- installation-range sheets ---------------------------------------------------
SETTI_COLUMNS = {
    1: [("上張出長", "上張出し長\n(m)"), ("下張出長", "下張出し長\n(m)"), ("梁幅", "梁幅\n(mm)"), ("部材高", "梁高\n(mm)"),
        ("主鉄筋", "主鉄筋"), ("本数", "本数"), ("スターラップ", "スター\nラップ"), ("間隔", "間隔\n(mm)")],
    2: [("縦長", "縦長\n(m)"), ("横幅", "横長\n(m)"), ("梁幅", "梁幅\n(mm)"), ("部材高", "梁高\n(mm)"),
        ("主鉄筋", "主鉄筋"), ("本数", "本数"), ("スターラップ", "スター\nラップ"), ("間隔", "間隔\n(mm)")],
    3: [("縦長", "縦長\n(m)"), ("横幅", "横長\n(m)"), ("規格名", "規格名")],
    4: [("上張出長", "受圧板辺長\n(m)"), ("下張出長", "受圧板厚\n(m)"), ("梁幅", "台座辺長\n(mm)"),
        ("部材高", "台座厚\n(mm)"), ("主鉄筋", "主鉄筋"), ("本数", "本数")],
}
SHEET_NAMES = {1: "現場打ち法枠・連続スラブ", 2: "ブロック", 3: "二次製品・受圧板", 4: "GRASP"}


def setti(sheet, iji):
    cols = [("縦スパン数", "縦スパン数")] + SETTI_COLUMNS[sheet] + [
        ("のり面勾配", "のり面勾配\n(°)"), ("取付角", "取付角\n(°)"), ("アンカー概算工費", "アンカー\n工費(円)"),
        ("反力体概算工費", "反力体\n工費(円)")]
    if iji:
        cols.append(("維持概算工費", "維持管理\n工費(円)"))
    cols.append(("概算工費合計", "合計\n(円)"))
    left, right = 1500, 28200
    first = 2000
    width = (right - left - first) / len(cols)
    xs = [left, left + first] + [left + first + width * (i + 1) for i in range(len(cols))]
    texts = [text([left, 1000, right, 1900], "反力体の設置範囲別一覧表", 16, face=GOTHIC),
             text([left, 2500, 5500, 3000], "アンカー水平間隔 (m)", 9, "left"),
             text([left, 3100, 5500, 3600], "縦間隔 (m)", 9, "left"),
             text([12000, 2500, 16000, 3000], "設計アンカー力 (kN/本)", 9, "left"),
             text([12000, 3100, 16000, 3600], "アンカー傾角 (°)", 9, "left")]
    fields = [field("タイトル", [left, 1900, right, 2400], 11),
              field("アンカー水平間隔", [5500, 2500, 8000, 3000], 9, "right"),
              field("縦間隔", [5500, 3100, 8000, 3600], 9, "right"),
              field("設計アンカー力", [16000, 2500, 18500, 3000], 9, "right"),
              field("アンカー傾角", [16000, 3100, 18500, 3600], 9, "right"),
              field("取付制限値", [20000, 2500, right, 3000], 9, "left")]
    if sheet == 3:
        fields.append(field("SemiSquerComment", [20000, 3100, right, 3600], 9, "left"))
    top, head, row = 4200, 1200, 900
    lines = []
    texts.append(text([xs[0], top, xs[1], top + head], "設置範囲", 9))
    for i, (_, caption) in enumerate(cols):
        texts.append(text([xs[i + 1], top, xs[i + 2], top + head], caption, 8))
    for n in range(1, 12):
        y = top + head + (n - 1) * row
        texts.append(text([xs[0], y, xs[1], y + row], "合計" if n == 11 else "範囲%d" % n, 9))
        for i, (base, _) in enumerate(cols):
            if n == 11 and base not in ("アンカー概算工費", "反力体概算工費", "維持概算工費", "概算工費合計"):
                continue
            align = "right" if "工費" in base or base in ("のり面勾配", "取付角") else "center"
            fields.append(field("%s%d" % (base, n), [xs[i + 1] + 60, y, xs[i + 2] - 60, y + row], 8, align))
    bottom = top + head + 11 * row
    for x in xs:
        lines.append(line(x, top, x, bottom))
    for y in [top, top + head] + [top + head + k * row for k in range(1, 12)]:
        lines.append(line(left, y, right, y, 20 if y in (top, bottom) else 10))
    name = "設置範囲%d%s.jfm" % (sheet, "" if iji else "_1")
    write(name, A4L, [layout(texts=texts, fields=fields, lines=lines)],
          "installation-range sheet %d (%s)%s" % (sheet, SHEET_NAMES[sheet], "" if iji else ", without maintenance"))


# --- quantity sheets and list ------------------------------------------------------
def suuryou():
    # The sheets take the 190 mm between 10 mm margins. A row is 8 mm high
    # and a page holds 31 of them, whatever their texts: a long 規格 text
    # (over 62 bytes) wraps onto two lines of 7 pt, which its 78 mm hold up to
    # about 120 bytes. The unit holds "空m3" at 9 pt, a short remark (up to
    # 10 bytes) one line at 9 pt.
    L, R = 1000, 20000
    xs = table_columns(L, [4000, 8000, 1000, 2400, 3600])  # item, size or grade, unit, quantity, remark
    # The header block of 14 mm: the title (13 pt) reaches 2.5 mm above the
    # block, then the per-anchor text and the column headings, each as high
    # as one line of its 9 pt.
    write("SuuryouTitle.jfm", A4P, [layout(height=1400, texts=[
        text([xs[0], 900, xs[1], 1400], "種別", 9), text([xs[1], 900, xs[2], 1400], "細別・規格", 9),
        text([xs[2], 900, xs[3], 1400], "単位", 9), text([xs[3], 900, xs[4], 1400], "数量", 9),
        text([xs[4], 900, xs[5], 1400], "摘要", 9)], fields=[
        field("Title", [L, -250, R, 440], 13), field("Atari", [L, 440, R, 900], 9, "right")],
        lines=[line(L, 900, R, 900, 20), line(L, 1400, R, 1400)] + [line(x, 900, x, 1400) for x in xs])],
        "quantity sheet header")
    write("SuuryouRow.jfm", A4P, [layout(height=800, fields=[
        field("Syubetu1", [xs[0] + 80, 0, xs[1] - 80, 800], 9, "left", "Syubetu"),
        field("Syubetu2", [xs[0] + 80, 0, xs[1] - 80, 800], 7, "left", "Syubetu", overflow="wrap"),
        field("Saibetu1", [xs[1] + 80, 0, xs[2] - 80, 800], 9, "left", "Saibetu"),
        # a long grade text wraps onto two lines
        field("Saibetu2", [xs[1] + 80, 0, xs[2] - 80, 800], 7, "left", "Saibetu", overflow="wrap"),
        field("Tani", [xs[2], 0, xs[3], 800], 9),
        field("Suuryou", [xs[3] + 80, 0, xs[4] - 80, 800], 9, "right"),
        field("Bikou1", [xs[4] + 80, 0, xs[5] - 80, 800], 9, "left", "Bikou"),
        field("Bikou2", [xs[4] + 80, 0, xs[5] - 80, 800], 7, "left", "Bikou", overflow="wrap")],
        lines=[line(L, 800, R, 800, 5)] + [line(x, 0, x, 800) for x in xs])], "quantity sheet row")
    write("SuuryouLine.jfm", A4P, [layout(lines=[line(L, 0, R, 0, 20)])], "closing line of a quantity sheet page")

    # the list: labels, 14 columns, remark, over the printable width; a
    # quantity column holds "99999.99" at 6 pt
    # the unit "空m3" at 7 pt, a short remark (up to 10 bytes) on one line
    lx = table_columns(500, [1700, 2400, 700] + [985] * 14 + [1550])
    # The header is drawn 1000 below the paper's top and takes 1400: the
    # title stands above that place, the heading kind and the three lines of
    # each type column (number, length, count) below it.
    head = 420
    third = (1400 - head) / 3
    write("SuuryouIchiranTitle.jfm", A4P, [layout(height=1400, texts=[
        text([lx[0], head, lx[1], 1400], "種別", 8), text([lx[1], head, lx[2], 1400], "細別・規格", 8),
        text([lx[2], head, lx[3], 1400], "単位", 7), text([lx[17], head, lx[18], 1400], "摘要", 8)],
        fields=[field("Title", [lx[0], -620, lx[18], 0], 12), field("HyoujiType", [lx[0], 0, lx[18], head], 8)] +
        [f for j in range(1, 15) for f in (
            field("AncNo%d" % j, [lx[2 + j], head, lx[3 + j], head + third], 6),
            field("Anctyo%d" % j, [lx[2 + j], head + third, lx[3 + j], head + 2 * third], 6),
            field("Hon%d" % j, [lx[2 + j], head + 2 * third, lx[3 + j], 1400], 6))],
        lines=[line(lx[0], head, lx[18], head, 20), line(lx[0], 1400, lx[18], 1400)] +
              [line(x, head, x, 1400) for x in lx])], "quantity list header: anchor types in columns 1 to 14")
    # Long texts wrap onto a second line; a quantity has a column 9.5 mm wide.
    # A row whose 規格 text is long (the second variant, over 62 bytes:
    # the tendon's material, load class, corrosion protection, assembly and
    # drilling length) takes two places of the page, layout "二段": its five
    # lines of 6 pt hold what two lines of one place cannot.
    def list_row(name, h):
        return layout(name, height=h, fields=[
            field("Syubetu1", [lx[0] + 50, 0, lx[1] - 50, h], 7, "left", "Syubetu", overflow="wrap"),
            field("Syubetu2", [lx[0] + 50, 0, lx[1] - 50, h], 6, "left", "Syubetu", overflow="wrap"),
            field("Saibetu1", [lx[1] + 50, 0, lx[2] - 50, h], 7, "left", "Saibetu", overflow="wrap"),
            field("Saibetu2", [lx[1] + 50, 0, lx[2] - 50, h], 6, "left", "Saibetu", overflow="wrap"),
            field("Tani", [lx[2], 0, lx[3], h], 7),
            field("Bikou1", [lx[17] + 50, 0, lx[18] - 50, h], 7, "left", "Bikou"),
            field("Bikou2", [lx[17] + 50, 0, lx[18] - 50, h], 6, "left", "Bikou", overflow="wrap")] +
            [field("Suuryou%d" % j, [lx[2 + j] + 10, 0, lx[3 + j] - 10, h], 6, "right") for j in range(1, 15)],
            lines=[line(lx[0], h, lx[18], h, 5)] + [line(x, 0, x, h) for x in lx])
    write("SuuryouIchiranRow.jfm", A4P, [list_row(None, 800), list_row("二段", 1600)],
          "quantity list row (one place; two places for a long 規格 text)")
    write("SuuryouIchiranLine.jfm", A4P, [layout(lines=[line(lx[0], 0, lx[18], 0, 20)])],
          "closing line of a quantity list page")
    write("SuuryouIchiranTotalLine.jfm", A4P, [layout(frames=[frame([lx[16], head, lx[17], 1400 + 31 * 800], 25)])],
          "frame of the total column (column 14) on the last column page")


# --- result list --------------------------------------------------------------------
LIST_L, LIST_R = 1000, 28700
# The title line, the rows and the end line sit this far below the place
# they are drawn at: pages after the first draw the title at the top of the
# paper, where it must stay inside the printable area and clear of the page
# number (ページ.jfm, down to 1000): the title line reaches 300 above it.
LIST_TOP = 1400


def shifted(items, dy):
    """The boxes and lines of items moved down by dy."""
    for it in items:
        if "box" in it:
            b = it["box"]
            it["box"] = [b[0], b[1] + dy, b[2], b[3] + dy]
        else:
            it["from"] = [it["from"][0], it["from"][1] + dy]
            it["to"] = [it["to"][0], it["to"][1] + dy]
    return items


def list_header():
    rows = [("地区名", "地区名"), ("測線名", "測線名"), ("備考", "備考"), ("必要抑止力 Pr (kN/m)", "抑止SI"),
            ("テンドンの許容付着応力度 τb (N/mm²)", ("許容付着ＳＩ", "なし４")),
            (None, "τTitle"),
            ("すべり面勾配 θ (°)", ("平均角度", "なし３")), ("すべり面の tanφ", ("tanφ", "なし２")),
            ("アンカー効果", "アンカー効果"), ("計画安全率 PFs", ("計画安全率", "なし")),
            ("設計安全率 Fs", ("設計安全率", "なし5")), ("テンドンタイプ", "テンドンタイプ"),
            ("アンカーランク", "アンカーランク"), ("反力体", "反力体名")]
    texts = [text([LIST_L, 1000, LIST_R, 1900], "自動設計結果一覧表", 16, face=GOTHIC)]
    fields = []
    y, h = 2100, 450
    for caption, names in rows:
        box = [LIST_L + 6000, y, LIST_L + 16000, y + h]
        if caption is None:  # the friction row: its title is a field, then τ, its "a" and the unit
            fields.append(field("τTitle", [LIST_L, y, LIST_L + 3950, y + h], 9, "left"))
            texts.append(text([LIST_L + 3950, y, LIST_L + 4200, y + h], "τ", 9, "left"))
            # the subscript "a" of τ, set at the bottom of a box one line of
            # 7 pt high
            sub = field("τa", [LIST_L + 4200, y + 60, LIST_L + 4450, y + h], 7, "left")
            sub["valign"] = "bottom"
            fields.append(sub)
            texts.append(text([LIST_L + 4500, y, LIST_L + 6000, y + h], "(N/mm²)", 9, "left"))
            fields.append(field("摩擦抵抗ＳＩ", box, 9, "left"))
        else:
            texts.append(text([LIST_L, y, LIST_L + 6000, y + h], caption, 9, "left"))
            if isinstance(names, tuple):
                for n in names:
                    fields.append(field(n, box, 9, "left", group=names[0]))
            else:
                fields.append(field(names, box, 9, "left"))
        y += h
    write("List_Header.jfm", A4L, [layout(height=8700, texts=texts, fields=fields)],
          "design conditions above the result list (page 1)")


def list_family(fam, iji):
    # columns: No, stages, spacing, incl., Td, tendon, la, free, anch., total, anchor qty, cost, han qty, han cost,
    # size, (maintenance), total cost
    # The widths are shares of the table's width: with the maintenance column
    # (the narrowest case) each caption line stands at 7 pt ("アンカー長計",
    # five characters of "反力体数量" and "工費(千円)"), and each number
    # column still holds its widest value at 7 pt ("9,999,999" of the total).
    cols = [("No.", ["番号"], 500), ("段数", ["DAN"], 600), ("水平間隔\n(m)", ["SUI"], 1100),
            ("傾角\n(°)", ["kaku"], 600), ("Td\n(kN/本)", ["Td_SI"], 900), ("テンドン", ["TERVAN8"], 2600),
            ("定着長\n(m)", ["kettei"], 900), ("自由長計\n(m)", ["danmen_jiyuu"], 1100),
            ("定着長計\n(m)", ["danmen_teityaku"], 1100), ("アンカー長計\n(m)", ["danmen_anchor"], 1600),
            ("アンカー\n数量(m)", ["an_anchor"], 1250), ("アンカー\n工費(千円)", ["an_kingaku"], 1450),
            ("反力体\n数量", ["han_suu"], 1350), ("反力体\n工費(千円)", ["han_kingaku"], 1450),
            ("反力体寸法", None, 3900)]
    if iji:
        cols.append(("維持管理\n工費(千円)", ["Iji_kingaku"], 1450))
    cols.append(("概算工費\n合計(千円)", ["goukei"], 1550))
    total = sum(c[2] for c in cols)
    scale = (LIST_R - LIST_L) / total
    xs = [LIST_L]
    for c in cols:
        xs.append(xs[-1] + c[2] * scale)
    o = "" if iji else "0"
    # title line: from 300 above its place down to the first row, 8.2 mm, so
    # that a caption of two lines of 7 pt (7.1 mm with their spacing) fits
    top = -300
    ttexts, tfields = [], []
    for i, (caption, _, _) in enumerate(cols):
        ttexts.append(text([xs[i], top, xs[i + 1], 520], caption, 7))
    size_i = [c[0] for c in cols].index("反力体寸法")
    # A caption over a second line of its own (the quantity's unit, the
    # dimensions' titles): each line as high as its text, 3.8 mm for the
    # caption's 7 pt and 4.4 mm for the 6 pt below.
    split = 80
    if fam != "GRASP":
        q = size_i - 2
        ttexts[q] = text([xs[q], top, xs[q + 1], split], "反力体数量", 7)
        tfields.append(field("suuryou_tani", [xs[q], split, xs[q + 1], 520], 6))
    # The size column of the frames, blocks and slab: the two dimensions in m
    # under their titles, then the section (height × width) in mm, each
    # heading over the values it names (the row's fields below).
    a, b = xs[size_i], xs[size_i + 1]
    w = (b - a) / 5
    cut = a + 2.4 * w
    tsize_lines = []
    if fam == "Genba":
        ttexts[size_i] = text([a, top, cut, split], "反力体寸法(m)", 7)
        ttexts.append(text([cut, top, b, 520], "断面\n(mm)", 7))
        tfields += [field("TateTitle", [a, split, a + 1.2 * w, 520], 6),
                    field("YokoTitle", [a + 1.2 * w, split, cut, 520], 6)]
        tsize_lines = [line(cut, top, cut, 520)]
    elif fam == "Niji":
        ttexts[size_i] = text([xs[size_i], top, xs[size_i + 1], 520], "規格名", 7)
    tlines = [line(LIST_L, top, LIST_R, top, 20), line(LIST_L, 520, LIST_R, 520)] + [line(x, top, x, 520) for x in xs]
    tlines += tsize_lines
    ttexts, tfields, tlines = (shifted(x, LIST_TOP) for x in (ttexts, tfields, tlines))
    write("List_Title_%s%s.jfm" % (fam, o), A4L, [layout(height=520 - top, texts=ttexts, fields=tfields, lines=tlines)],
          "title line of the result list (%s%s)" % (fam, "" if iji else ", without maintenance"))
    # the row: drawn at the bottom of the previous one
    rfields = []
    for i, (_, names, _) in enumerate(cols):
        if names:
            for n in names:
                align = "left" if n == "TERVAN8" else "right" if i >= 2 else "center"
                rfields.append(field(n, [xs[i] + 40, 0, xs[i + 1] - 40, 520], 7, align))
    a, b = xs[size_i], xs[size_i + 1]
    w = (b - a) / 5
    if fam == "Genba":
        rfields += [field("han_Tate", [a, 0, a + w, 520], 7, "right"),
                    field("han_Yoko", [a + 1.2 * w, 0, a + 2.2 * w, 520], 7, "right"),
                    field("han_Atusa", [a + 2.6 * w, 0, a + 3.5 * w, 520], 7, "right"),
                    field("ba", [a + 3.5 * w, 0, a + 3.9 * w, 520], 7),
                    field("Haba", [a + 3.9 * w, 0, b - 40, 520], 7, "right"),
                    field("han_suu_2", [a + 2.6 * w, 0, b - 40, 520], 6, "left")]
    elif fam == "GRASP":
        rfields += [field("RC", [a + 40, 0, (a + b) / 2, 520], 7, "left"), field("BP", [(a + b) / 2, 0, b - 40, 520], 7, "left")]
    else:
        rfields += [field("KikakuName", [a + 40, 0, b - 40, 520], 7, "left")]
    # "-" in place of the reaction-structure quantity.
    rfields.append(field("ba2", [xs[size_i - 2] + 40, 0, xs[size_i - 1] - 40, 520], 7, "center", group="han_suu"))
    for f in rfields:
        if f["name"] == "han_suu":
            f["group"] = "han_suu"
    rlines = [line(LIST_L, 520, LIST_R, 520, 5)] + [line(x, 0, x, 520) for x in xs]
    if fam == "Genba":
        rlines.append(line(a + 2.4 * w, 0, a + 2.4 * w, 520))
    rfields, rlines = shifted(rfields, LIST_TOP), shifted(rlines, LIST_TOP)
    write("List_Row_%s%s.jfm" % (fam, o), A4L, [layout(height=520, fields=rfields, lines=rlines)],
          "one row of the result list (%s%s)" % (fam, "" if iji else ", without maintenance"))


def list_endlines():
    for fam in ("Genba", "Niji"):
        write("List_EndLine_%s.jfm" % fam, A4L,
              [layout(lines=[line(LIST_L, LIST_TOP + 520, LIST_R, LIST_TOP + 520, 20)])],
              "closing line under the last row of a result-list page")


# --- simple report ---------------------------------------------------------------------
def kani():
    L, R = 1500, 19500
    write("簡易報告書1.jfm", A4P, [layout(height=16500, texts=[
        text([L, 1200, R, 2200], "簡 易 報 告 書", 18, face=GOTHIC),
        text([L, 2600, L + 2500, 3100], "地区名", 10, "left"), text([L, 3200, L + 2500, 3700], "測線名", 10, "left"),
        text([L, 3800, L + 2500, 4300], "備考", 10, "left"),
        text([L, 4600, R, 5100], "1. 断面図", 11, "left", GOTHIC)],
        fields=[field("地区名", [L + 2500, 2600, R, 3100], 10, "left"),
                field("測線名", [L + 2500, 3200, R, 3700], 10, "left"),
                field("備考", [L + 2500, 3800, R, 4300], 10, "left"),
                # the picture inside the frame's line
                field("IMAGE", [L + 100, 5300, R - 100, 16200], image=True)],
        frames=[frame([L, 5200, R, 16300], 10)])], "simple report page 1: site texts and the section drawing")
    xs = table_columns(2500, [2000, 3500, 3500, 3500, 3500])
    caps = ["段", "自由長\n(m)", "定着長\n(m)", "アンカー長\n(m)", "すべり面勾配\n(°)"]
    # The heading cells hold their two lines at full size; the rows begin
    # below them (each row is drawn 600 below the previous one, the first
    # 600 below the title).
    head_top, row_top = 1700, 2000
    write("簡易報告書2タイトル.jfm", A4P, [layout(height=2600, texts=[
        text([xs[0], 1000, xs[5], 1700], "各段のアンカー長", 13, face=GOTHIC)] +
        [text([xs[i], head_top, xs[i + 1], row_top + 600], caps[i], 8) for i in range(5)],
        lines=[line(xs[0], head_top, xs[5], head_top, 20), line(xs[0], row_top + 600, xs[5], row_top + 600, 10)]
        + [line(x, head_top, x, row_top + 600) for x in xs])],
        "title of the stage table")
    # Lengths and gradients with two decimals, as the document prints them.
    names = ["dansu", "jiyuutyou", "teityakutyou", "Anc_tyou", "suberi_koubai"]
    formats = [None, "0.00", None, "0.00", "0.00"]
    write("簡易報告書2枠.jfm", A4P, [layout(height=600, fields=[
        field(n, [xs[i] + 80, row_top, xs[i + 1] - 80, row_top + 600], 9, "center" if i == 0 else "right",
              fmt=formats[i])
        for i, n in enumerate(names)],
        lines=[line(xs[0], row_top + 600, xs[5], row_top + 600, 5)] + [line(x, row_top, x, row_top + 600) for x in xs])],
        "one stage row (drawn 600 below the previous one)")
    # The totals are drawn 2540 + 600 below the last row's place; the mark
    # "※" stands after the averaging method it explains, the explanation
    # (which begins with its own "※") on the line below.
    d = row_top - 1600
    write("簡易報告書2合計.jfm", A4P, [layout(texts=[text([xs[0], d - 340, xs[1], d + 260], "合計", 9)], fields=[
        field("jiyuutyou_kei", [xs[1] + 80, d - 340, xs[2] - 80, d + 260], 9, "right", fmt="0.00"),
        field("teityakutyou_kei", [xs[2] + 80, d - 340, xs[3] - 80, d + 260], 9, "right", fmt="0.0"),
        field("Anc_tyou_kei", [xs[3] + 80, d - 340, xs[4] - 80, d + 260], 9, "right", fmt="0.00"),
        field("suberi_koubai_kei", [xs[4] + 80, d - 340, xs[5] - 80, d + 260], 9, "right"),
        field("koubai_moji", [xs[4] + 80, d + 260, xs[5] - 80, d + 760], 8, "right"),
        field("※", [xs[5] - 80, d + 260, xs[5] + 320, d + 760], 8, "left"),
        field("setumei", [xs[0], d + 900, R, d + 1300], 8, "left")],
        lines=[line(xs[0], d - 340, xs[5], d - 340, 20), line(xs[0], d + 260, xs[5], d + 260, 20)]
        + [line(x, d - 340, x, d + 260) for x in xs])],
        "totals of the stage table and the averaging method")


# --- selection conditions ----------------------------------------------------------------
def sentei():
    L, R = 1500, 19500
    groups = {"1": ("引張材の構成", ["PC鋼材・合成樹脂被覆", "PC鋼材・シース材主体", "連続繊維補強材"]),
              "2": ("応力の伝達方式", ["摩擦型・引張力", "摩擦型・圧縮力", "摩擦型・圧縮力（荷重分散型）", "拡孔支圧型"]),
              "3": ("定着機構", ["くさび", "ナット", "くさびナット"]),
              "5": ("評定・審査機関", ["砂防", "土木"])}
    layouts = [layout("ヘッダー", texts=[text([L, 1200, R, 2200], "アンカー選定条件", 18, face=GOTHIC),
                                          text([L, 2800, R, 3300], "アンカー工法・テンドンの選定に用いた条件", 10, "left")])]
    for number, (title, items) in groups.items():
        texts = [text([L, 0, R, 600], "■ " + title, 11, "left", GOTHIC)]
        fields = []
        for i, item in enumerate(items, 1):
            y = 600 + (i - 1) * 500
            texts.append(text([L + 1100, y, R, y + 500], item, 10, "left"))
            fields.append(field("Check%d" % i, [L + 400, y, L + 1000, y + 500], 10))
        layouts.append(layout(number, texts=texts, fields=fields))
        layouts.append(layout(number + "なし", texts=[texts[0], text([L + 400, 600, R, 1100], "指定なし", 10, "left")]))
    for name, count in (("一覧17", 17), ("一覧30", 33)):
        per = 17 if count == 17 else 17
        fields = []
        for i in range(1, count + 1):
            col, row = divmod(i - 1, per)
            x = L + 400 + col * 9000
            y = 700 + row * 480
            fields.append(field("Anc%d" % i, [x, y, x + 8800, y + 480], 9 if count == 17 else 8, "left"))
        layouts.append(layout(name, texts=[text([L, 0, R, 600], "■ 選定されたテンドン", 11, "left", GOTHIC)],
                              fields=fields))
    write("選定条件.jfm", A4P, layouts, "selection conditions: named layouts of the sheet")


# --- coordinate tables --------------------------------------------------------------------
def zahyou():
    L, R = 1500, 19500
    w = (R - L) / 3
    # The heading shares its line with the page number (ページ.jfm, centred):
    # it stands at the left, clear of it.
    lay = [layout("Header", texts=[text([L, -900, 9000, -100], "断面座標一覧", 16, "left", face=GOTHIC)])]

    def title(name, enko):
        sub = ["No.", "X (m)", "Y (m)"] + (["形状"] if enko else [])
        texts = []
        lines = [line(L, -700, R, -700, 20)]
        for k in range(3):
            x0 = L + k * w
            cw = w / len(sub)
            for j, s in enumerate(sub):
                texts.append(text([x0 + j * cw, -700, x0 + (j + 1) * cw, 0], s, 8))
            lines.append(line(x0, -700, x0, 0))
        lines.append(line(R, -700, R, 0))
        return layout(name, fields=[field("ZahyouTitle", [L, -1500, R, -800], 11, "left")], texts=texts, lines=lines)

    def row(name, enko):
        sub = ["No", "X", "Y"] + (["Keijyou"] if enko else [])
        fields = []
        lines = []
        for k in range(3):
            x0 = L + k * w
            cw = w / len(sub)
            for j, s in enumerate(sub):
                fields.append(field("%s%d" % (s, k + 1), [x0 + j * cw + 60, 0, x0 + (j + 1) * cw - 60, 700], 8,
                                    "center" if s in ("No", "Keijyou") else "right"))
            lines.append(line(x0, 0, x0, 700))
        lines.append(line(R, 0, R, 700))
        return layout(name, fields=fields, lines=lines)

    lay += [title("Title", False), title("TitleEnko", True), row("Gyou", False), row("GyouEnko", True),
            layout("UnderLine", lines=[line(L, 0, R, 0, 20)])]
    w4 = (R - L) / 4
    t_texts, t_lines, g_fields, g_lines = [], [line(L, -700, R, -700, 20)], [], []
    for k in range(4):
        x0 = L + k * w4
        t_texts += [text([x0, -700, x0 + w4 * 0.4, 0], "地層", 8), text([x0 + w4 * 0.4, -700, x0 + w4, 0], "土質", 8)]
        t_lines.append(line(x0, -700, x0, 0))
        g_fields += [field("No%d" % (k + 1), [x0, 0, x0 + w4 * 0.4, 700], 8),
                     field("Tisou%d" % (k + 1), [x0 + w4 * 0.4, 0, x0 + w4, 700], 8)]
        g_lines.append(line(x0, 0, x0, 700))
    t_lines.append(line(R, -700, R, 0))
    g_lines.append(line(R, 0, R, 700))
    lay += [layout("TitleTisou", texts=[text([L, -1500, R, -800], "地層の土質", 11, "left")] + t_texts, lines=t_lines),
            layout("GyouTisou", fields=g_fields, lines=g_lines)]
    write("Zahyou2.jfm", A4P, lay, "coordinate and strata tables")


if __name__ == "__main__":
    page_numbers()
    for s in (1, 2, 3, 4):
        setti(s, True)
        setti(s, False)
    suuryou()
    list_header()
    for fam in ("Genba", "GRASP", "Niji"):
        list_family(fam, True)
        list_family(fam, False)
    list_endlines()
    kani()
    sentei()
    zahyou()
