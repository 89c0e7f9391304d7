#!/usr/bin/env python3
"""Writes the template sources of the calculation chapters of the anchor
document from the paper layouts of the same names: each printed line of a
layout (texts and fields at one height, left to right) becomes a paragraph,
each field its mark "#name#". The stage-length table is written by hand: a
title row, the pattern row 2 the rows are filled from, and the total row 3.
Run from anywhere; the sources are written beside this script.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ZudoviRude"))
import make_templates as mt  # noqa: E402

para, table, mm, write = mt.para, mt.table, mt.mm, mt.write
run = mt.run

# The chapters converted from their layouts.
CHAPTERS = [
    "共通F-1", "共通F-2", "共通F-1表SI", "共通G", "共通G'", "共通H", "共通RSITauta", "文",
    "SSLHakaiKajyuu", "SSLHakaiKajyuuHikinuki",
    "地すべり7", "地すべり7-1", "地すべり8-1", "地すべり8-21", "地すべり8-22", "地すべり8-31", "地すべり8-32",
    "地すべり10", "地すべり10_n", "不足水平力4", "地すべり11", "共通I",
]

# Marks the document fills under another name than the paper layout: each
# value is set once and replaces every copy of its mark.
RENAME = {
    "#Pmax_1#": "#Pmax#", "#Pmax_2#": "#Pmax#", "#安全率_2#": "#安全率#",
    "#一軸圧縮強度_2#": "#一軸圧縮強度#", "#支圧面積_2#": "#支圧面積#", "#最大試験荷重_2#": "#最大試験荷重#",
}

LINE = 260  # items whose tops lie closer than this share a line (1/100 mm)


def items_of(layout_file, only=None):
    """Texts and marks of a layout (top, left, text, size, bold, right) and
    its framed boxes with their vertical rules, both on one page scale; only:
    the number (from 0) of the one layout of the file to take."""
    with open(os.path.join(HERE, layout_file + ".jfm"), encoding="utf-8") as f:
        d = json.load(f)
    items, frames = [], []
    top = 0
    for n, lay in enumerate(d["layouts"]):
        if only is not None and n != only:
            continue
        for t in lay.get("texts", []):
            b = t["box"]
            items.append((top + b[1], b[0], t["text"], t.get("size", 10), t.get("style") == "bold", b[2]))
        for fl in lay.get("fields", []):
            b = fl["box"]
            if fl.get("image"):
                items.append((top + b[1], b[0], "@PICTURE", 10, False, b[2]))
                continue
            mark = RENAME.get("#" + fl["name"] + "#", "#" + fl["name"] + "#")
            items.append((top + b[1], b[0], mark, fl.get("size", 10), False, b[2]))
        rules = [ln for ln in lay.get("lines", []) if ln["from"][0] == ln["to"][0]]
        for fr in lay.get("frames", []):
            x0, y0, x1, y1 = fr["box"]
            cols = sorted({ln["from"][0] for ln in rules if x0 < ln["from"][0] < x1
                           and min(ln["from"][1], ln["to"][1]) < y1 and max(ln["from"][1], ln["to"][1]) > y0})
            frames.append((top + y0, top + y1, [x0] + cols + [x1]))
        top += lay.get("height", 0)
    items.sort()
    return items, frames


def group(items):
    lines = []
    for it in items:
        if lines and it[0] - lines[-1][0][0] < LINE:
            lines[-1].append(it)
        else:
            lines.append([it])
    for ln in lines:
        ln.sort(key=lambda it: it[1])
    return lines


def joined(items):
    parts = []
    for i, it in enumerate(items):
        text = it[2]
        prev = items[i - 1][2] if i else ""
        # The square of a stress unit ("(kgf/cm" "2" ")") closes up on it.
        square = prev.startswith("#単位") and text == "2"
        if square:
            text = "²"
        close = square or (prev == "2" and text == ")" and i > 1 and items[i - 2][2].startswith("#単位"))
        # A text opening with a raised digit ("² －") is the exponent of what
        # stands before it, and the page draws it against that.
        close = close or (text != "" and text[0] in "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")
        # Marks in one box (a value and its SI variant) join without a gap.
        same_box = text.startswith("#") and prev.startswith("#") and it[1] == items[i - 1][1]
        # The script l of a length symbol ("l" "a ＝") closes up on it.
        if i and not same_box and not close and prev not in ("l", "#エル#"):
            parts.append(run(" ", it[3]))
        parts.append(run(text, it[3], it[4]))
    return "".join(parts)


def framed_table(lines, edges):
    widths = [mm((edges[i + 1] - edges[i]) / 100.0) for i in range(len(edges) - 1)]
    rows = []
    for ln in lines:
        cells = [[] for _ in widths]
        for it in ln:
            centre = (it[1] + it[5]) / 2.0
            k = max(i for i in range(len(widths)) if edges[i] <= centre) if centre >= edges[0] else 0
            cells[min(k, len(widths) - 1)].append(it)
        rows.append([" ".join(c[2] for c in cell) for cell in cells])
    size = min(it[3] for ln in lines for it in ln)
    return mt.table(widths, [[(t, 1, "center") for t in r] for r in rows], size)


def picture_para(src, width=120):
    return (f'  <w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><tv:picture src="{src}" '
            f'width-mm="{width}" height-mm="{width / 1.6:.1f}"/></w:r></w:p>\n')


def convert(name, keep=None, drop=None, rename=None, drop_texts=(), until=None, picture=None, only=None):
    """keep / drop: only the lines holding, or the lines not holding, that
    mark; rename: marks of this template only that take another name;
    drop_texts: fixed texts left out (a unit's square and bracket that the
    unit mark of the document writes whole)."""
    items, frames = items_of(name, only)
    items = [it for it in items if it[2] not in drop_texts and (until is None or it[0] < until)]
    if rename:
        items = [it[:2] + (rename.get(it[2], it[2]),) + it[3:] for it in items]
    lines = group(items)
    if keep:
        lines = [ln for ln in lines if any(it[2] == keep for it in ln)]
    if drop:
        lines = [ln for ln in lines if not any(it[2] == drop for it in ln)]
    body = ""
    i = 0
    while i < len(lines):
        ln = lines[i]
        frame = next((f for f in frames if f[0] - 50 <= ln[0][0] < f[1] and len(f[2]) > 2), None)
        if frame:
            rows = []
            while i < len(lines) and frame[0] - 50 <= lines[i][0][0] < frame[1]:
                rows.append(lines[i])
                i += 1
            body += framed_table(rows, frame[2])
            continue
        pics = [it for it in ln if it[2] == "@PICTURE"]
        rest = [it for it in ln if it[2] != "@PICTURE"]
        if rest:
            body += "  <w:p>" + joined(rest) + "</w:p>\n"
        if pics and picture:
            body += picture_para(picture)
        i += 1
    return body


def stage_table():
    w = [mm(30), mm(40), mm(40), mm(50)]
    head = [("施工段", 1, "center", True), ("自由長\nLf (m)", 1, "center", True),
            ("アンカー体長\nLa (m)", 1, "center", True), ("アンカー長\nL ＝ La ＋ Lf (m)", 1, "center", True)]
    row = [("", 1, "right")] * 4
    total = [("合　計", 3, "center", True), ("#Total#", 1, "right")]
    return table(w, [head, row, total], 9.5, pattern_row=2)


def formula(lhs, num, den, rhs, unit, brackets=False):
    """A fraction on one line: lhs ＝ num ／ den ＝ rhs unit; brackets put a
    denominator of several terms in parentheses."""
    if brackets:
        den = f"({den})"
    return para(f"{lhs} ＝ {num} ／ {den} ＝ {rhs} {unit}", 10)


def formula_pages():
    for stem in ("地すべり8-1", "地すべり8-21", "地すべり8-22", "地すべり8-31", "地すべり8-32"):
        write(HERE, stem, para() + formula("Po", "#Pr##Pr_SI#", "#分母#", "#結果##結果_SI#", "#Tani#", True) + para())
    where = ["ここに、Td：設計アンカー力（1本当たり）", "　　　　Po：必要アンカー力"]
    write(HERE, "地すべり10", para("#IND# アンカー1本当たりの設計アンカー力", 11, True)
          + para("Td ＝ Po・a ／ m", 10) + formula("Td", "#分子#", "#施工段数#", "#Td1##Td1_SI#", "#単位1#")
          + "".join(para(t, 10) for t in where + ["　　　　a ：アンカーの水平間隔 (m)", "　　　　m ：施工段数"]))
    write(HERE, "地すべり10_n", para("#IND# アンカー1本当たりの設計アンカー力", 11, True)
          + para("Td ＝ Po ／ n", 10) + formula("Td", "#分子#", "#施工段数#", "#Td1##Td1_SI#", "#単位1#")
          + "".join(para(t, 10) for t in where + ["　　　　n ：アンカー本数 (本/m)"]))
    write(HERE, "不足水平力4", para("#IND# アンカー1本当たりの設計アンカー力", 11, True)
          + para("Td ＝ #式# ／ cosα", 10) + formula("Td", "#分子#", "#分母#", "#Td1##Td1_SI#", "#単位1#")
          + para("ここに、Td：設計アンカー力（1本当たり）", 10) + para("　　　　Po：不足する水平力", 10)
          + para("　　　　α ：アンカー傾角 (°)", 10)
          + para("以上より、1本当たりの設計アンカー力 (Td) は、 #Td2##Td2_SI# #単位2# となる。", 10))


def conditions():
    write(HERE, "地すべり3", convert("地すべり3", rename={"#単位1#": "#Tani#"}))
    write(HERE, "地すべり3_2", convert("地すべり3", rename={"#単位1#": "#Tani#"}))
    write(HERE, "地すべり4", convert("地すべり4", drop="#番号2#"))
    write(HERE, "地すべり4_n", convert("地すべり4_n", drop="#番号2#"))
    write(HERE, "地すべり4_X", convert("地すべり4", keep="#番号2#"))
    for stem in ("地すべり4_Td指定", "不足水平力2", "不足水平力3-1", "不足水平力3-2", "共通E",
                 "共通E-1SI", "SSL1SI", "SEEE1SI", "SHS付着表", "QSATaub"):
        write(HERE, stem, convert(stem))
    write(HERE, "共通D", convert("共通D", only=0))
    write(HERE, "共通D_2", convert("共通D", only=1))
    for stem in ("RSI付着表", "KP付着表"):
        write(HERE, stem, convert(stem, rename={"#VAL1#": "#Val1#", "#VAL2#": "#Val2#"}))


def body_length():
    script_l = {"#エル#": "l", "#エル1#": "l", "#エル2#": "l"}
    for stem in ("共通Q", "共通Q-1", "共通Q-2", "共通Q-3", "文l", "文l2"):
        write(HERE, stem, convert(stem, rename=script_l))
    write(HERE, "KTB6", convert("KTB6"))
    write(HERE, "KTB7", "".join(para(m, 10) for m in ("#文1#", "　　#範囲#", "#文2#", "#文3#", "　　#式1#", "　　#式2#")))


SCRIPT_L = {"#エル#": "l", "#エル_1#": "l", "#エル_2#": "l", "#エル_3#": "l"}


def seee_table():
    w = [mm(12), mm(40), mm(25), mm(25), mm(25), mm(30)]
    head1 = [("", 1), ("", 1), ("#a#", 1, "center", True), ("定着体", 1, "center", True),
             ("リング部", 1, "center", True), ("a＋b＋c", 1, "center", True)]
    head2 = [("", 1), ("テンドン規格", 1, "center", True), ("a (mm)", 1, "center", True),
             ("b (mm)", 1, "center", True), ("c (mm)", 1, "center", True), ("lmin (mm)", 1, "center", True)]
    row = [("", 1, "center"), ("", 1, "left")] + [("", 1, "right")] * 4
    return (para("#TITLE1# #TITLE2#", 10, True, "center")
            + table(w, [head1, head2, row], 9, pattern_row=3))


def bond():
    units = ("2", ")")
    for stem in ("共通M-1", "共通M-2", "KTB2-1", "KTB2-2"):
        write(HERE, stem, convert(stem, drop_texts=units))
    for stem in ("共通O", "文seee1", "文seee2", "文seee3", "文seee4"):
        write(HERE, stem, convert(stem, rename=SCRIPT_L))
    # The document numbers the items of the anchor body length "(2)", "(3)"
    # in half-width brackets; the first one here follows them.
    for stem in ("共通P-1", "共通P-2"):
        write(HERE, stem, convert(stem, rename=dict(SCRIPT_L, **{"（1）": "(1)"})))
    write(HERE, "SEEE2", seee_table())


def methods():
    same = {"#安全率_2#": "#安全率#", "#設計アンカー力_2#": "#設計アンカー力#", "#一軸圧縮強度_2#": "#一軸圧縮強度#",
            "#k0_2#": "#k0#", "#内部摩擦角_2#": "#内部摩擦角#", "#内部摩擦角_3#": "#内部摩擦角#",
            "#内部摩擦角_4#": "#内部摩擦角#", "#内部摩擦角_5#": "#内部摩擦角#", "#粘着力_2#": "#粘着力#",
            "#LM1_1#": "#LM1#", "#LM1_2#": "#LM1#", "#lp_2#": "#lp#"}
    for stem in ("SSLHeisoku1", "SSLHeisoku2", "SSL_LaM", "SSL_LaP"):
        write(HERE, stem, convert(stem, rename=same))
    rsi = dict(SCRIPT_L, **{"#IND1#": "#節1#", "#IND2#": "#節2#", "#IND3#": "#節3#"})
    for stem in ("Td", "U", "τb", "dt", "τta", "τR", "τ", "Fs"):
        for i in range(1, 4):
            rsi[f"#{stem}_{i}#"] = f"#{stem}#"
    # lsa' takes Td in kN, whatever the unit system.
    rsi.update({"#Td_3#": "#TdkN#", "#Td_4#": "#TdkN#"})
    rsi.update({f"#エル_{i}#": "l" for i in range(1, 10)})
    write(HERE, "RSI_La", convert("RSI_La", rename=rsi))
    for stem in ("SSLKousoku1", "SSLKousoku11", "SSLKousoku3"):
        write(HERE, stem, convert(stem, rename=SCRIPT_L))
    write(HERE, "SSLKousoku2", convert("SSLKousoku2", rename=SCRIPT_L, picture="破壊形状図.svg"))
    write(HERE, "QSA1", convert("QSA1", rename=SCRIPT_L, picture="破壊形状図QSA.svg"))
    write(HERE, "QSA2", convert("QSA2", rename=dict(SCRIPT_L, **{f"#L2OK{i}#": f"#L2nOK{i}#" for i in (1, 2, 3)})))
    kusabi = dict(SCRIPT_L, **{"#IND1#": "#節1#", "#IND2#": "#節2#", "#IND3#": "#節3#", "#qu_1#": "#qu#",
                               "#qu_2#": "#qu#", "#Fs_1#": "#Fs#", "#Fs_2#": "#Fs#", "#τw_1#": "#τw#",
                               "#τw_2#": "#τw#", "#dA_1#": "#dA#", "#dA_2#": "#dA#", "#dA_3#": "#dA#",
                               "#Td_1#": "#Td#", "#Td_2#": "#Td#", "#Td_3#": "#Td#",
                               "#k#": "#k# #kShiki1##kShiki2##kShiki3#"})
    kusabi.update({f"#エル_{i}#": "l" for i in range(1, 9)})
    write(HERE, "KUSABI_La", convert("KUSABI_La", rename=kusabi, until=12900)
          + para("#laComment#", 10) + para("拘束具埋設区間長 hr は 3.0 m からアンカー体拘束具長 la を引いた長さとし、1.0 m 以上とする。", 10)
          + para("#Res_hr#", 10) + para("以上より、アンカー体長 La は", 10) + para("#Res_La#", 10))


if __name__ == "__main__":
    for name in CHAPTERS:
        write(HERE, name, convert(name))
    write(HERE, "地すべり11-0", stage_table())
    formula_pages()
    conditions()
    body_length()
    bond()
    methods()
