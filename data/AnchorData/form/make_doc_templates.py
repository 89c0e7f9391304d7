#!/usr/bin/env python3
"""Writes the template sources of the anchor documents that the simple report
does not share: the title page, the design-case pages, the method pages, the
long result summaries and the result-list pages. The shared chapter templates
come from ../../ZudoviRude/make_templates.py, whose helpers this script uses;
the wording follows make_layouts.py (the paper layouts of the same names).
Run from anywhere; the sources are written beside this script.
"""

import ast
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ZudoviRude"))
import make_templates as mt  # noqa: E402

para, table, mm, write = mt.para, mt.table, mt.mm, mt.write


def layout_constants(*names):
    """The named constants of make_layouts.py, read without running it."""
    with open(os.path.join(HERE, "make_layouts.py"), encoding="utf-8") as f:
        tree = ast.parse(f.read())
    out = {}
    for node in tree.body:
        if isinstance(node, ast.Assign) and isinstance(node.targets[0], ast.Name) and node.targets[0].id in names:
            out[node.targets[0].id] = ast.literal_eval(node.value)
    return out


def kv(rows, first=60, second=80):
    w = [mm(first), mm(second)]
    return table(w, [[(k, 1, "left", False, True), (v, 1, "left")] for k, v in rows], 9.5)


# The longest text a title's mark is filled with: the column is measured
# with it.
FILLS = {"#周長#": "見かけ周長"}


def filled(title):
    for mark, text in FILLS.items():
        title = title.replace(mark, text)
    return title


def htable(cols, note=True, pattern=False):
    """A result table: titles (row 1), symbols (row 2), the value row 3 with
    its marks (empty when pattern is set: rows are filled from row objects)
    and, for the summaries, the closing note in row 4."""
    widths, size = mt.fit_widths([c[3] for c in cols], [[filled(t) for t in c[:2]] for c in cols], 180.0, 8.5)
    head1 = [(c[0], 1, "center", False, True) for c in cols]
    head2 = [(c[1], 1, "center", False, True) for c in cols]
    values = [("" if pattern else c[2], 1, "right") for c in cols]
    rows = [head1, head2, values]
    if note:
        rows.append([("※ La：設計アンカー体長　計算不能：与えられた条件では必要な長さが求まらないことを示す",
                      len(cols), "left")])
    return table(widths, rows, size, pattern_row=3 if pattern else None)


# --- opening pages ------------------------------------------------------------

def opening():
    # The site table is chapter 1, so the design-case chapter that follows
    # (numbered 2 in the templates it shares with the simple report) is not
    # the document's first heading.
    write(HERE, "共通A", para("#TITLE#", 18, True, "center") + para() + para("1. 概要", 11, True)
          + kv([("地区名", "#地区名#"), ("測線名", "#測線名#"), ("備　考", "#備考#")], 30, 120))
    place = [("水平間隔 a", "#a# m"), ("施工段数 m", "#m# 段")]
    tail = [("アンカー傾角 α", "#α##α_なし# °"), ("アンカーの効果", "#効果#")]
    write(HERE, "地すべり2-1_n", para("(2) 必要アンカー力（計画安全率による）", 10)
          + kv([("計画安全率 PFs", "#PFs#")]) + para("(3) アンカーの配置", 10)
          + kv(place + [("アンカー本数 n", "#n# 本/m")] + tail))
    write(HERE, "地すべり2-2_n", para("(2) 必要アンカー力（必要抑止力による）", 10)
          + para("(3) アンカーの配置", 10) + kv(place + [("アンカー本数 n", "#n# 本/m")] + tail))
    write(HERE, "地すべり2-3", para("2. 設計条件（設計アンカー力を指定）", 11, True)
          + kv(place + [("アンカー傾角 α", "#α##α_なし# °")]))
    write(HERE, "不足水平力1-1", para("2. 設計条件（不足水平力に対するアンカー）", 11, True)
          + kv([("必要水平力 Po", "#Po##Po_SI#"), ("アンカー傾角 α", "#α##α_なし# °"), ("水平間隔 a", "#a# m")]))
    write(HERE, "不足水平力1-2", para("2. 設計条件（不足水平力に対するアンカー）", 11, True)
          + kv([("必要水平力（アンカー1本当り） Po", "#Po##Po_SI#"), ("アンカー傾角 α", "#α##α_なし# °")]))


# --- result summaries and list pages -----------------------------------------

C = {  # title, symbol, value mark, width
    "傾角": ("アンカー傾角", "α(°)", "#傾角#", 10),
    "TdU": ("設計アンカー力", "#単位#", "#Td##Td_SI#", 13),
    "Td": ("設計アンカー力", "Td", "#Td##Td_SI#", 12),
    "種別": ("アンカー種別", "", "", 15),
    "規格": ("テンドン規格", "", "#規格#", 14),
    "τb": ("許容付着", "τb", "", 10),
    "ds": ("見かけ周長", "U(mm)", "#ds#", 10),
    "dA": ("削孔径", "dA(mm)", "#dA#", 9),
    "lsa": ("テンドン拘束長", "lsa(m)", "#lsa##lsaErr#", 12),
    "la": ("アンカー体長", "la(m)", "#la##laErr#", 12),
    "La": ("設計アンカー体長", "La(m)", "#La#", 12),
    "Lf": ("自由長", "Lf(m)", "#Lf#", 10),
    "L": ("アンカー長", "L(m)", "#L#", 10),
    "hr": ("付加長", "hr(m)", "#hr#", 10),
    "Shiatu": ("支圧体長", "#支圧体長#(m)", "#Shiatu#", 11),
    "sla": ("アンカー体長", "la(m)", "#sla##laErr#", 12),
    "lab": ("耐荷体1個の分担長", "lab(m)", "#lab#", 14),
    "n": ("耐荷体数", "n(個)", "#n#", 9),
    "lsaDash": ("鋼管付着長", "lsa'(m)", "#lsaDash#", 11),
    "LargeLa": ("設計アンカー体長", "La(m)", "#LargeLa##La#", 12),
    "dsU": ("テンドンの\n#周長#", "U(mm)", "#ds##ds_なし#", 11),
    "lsaK": ("テンドン拘束長", "#エル_1##lsaKigou#(m)", "#lsa##lsaErr#", 12),
    "laE": ("アンカー体長", "#エル_2#a(m)", "#la##laErr#", 12),
}


def cols(*keys):
    return [C[k] for k in keys]


def summaries():
    head = para("設計結果", 10)
    write(HERE, "共通C-11", head + htable(cols("傾角", "Td", "規格", "lsa", "la", "La", "Lf", "L"), pattern=True))
    write(HERE, "共通C-31", head + htable(cols("傾角", "TdU", "規格", "hr", "Shiatu", "La", "Lf", "L")))
    write(HERE, "KTB1-1", head + htable(cols("傾角", "TdU", "規格", "sla", "La", "lab", "Lf", "L")))
    write(HERE, "KTB1-2", head + htable(cols("傾角", "TdU", "規格", "n", "dA", "sla", "La", "lab")))
    write(HERE, "共通C-41", head + htable(cols("傾角", "TdU", "規格", "dA", "hr", "Shiatu", "La")))
    write(HERE, "共通C-RSI", head + htable(cols("傾角", "Td", "規格", "ds", "dA", "lsa", "lsaDash", "la", "LargeLa")))
    # Shared with the result list of one tendon (rows from row 3 on) and the
    # simple report.
    write(HERE, "共通C-21", head + htable(cols("傾角", "TdU", "規格", "dsU", "dA", "lsaK", "laE", "LargeLa")))


def lists():
    # A caption before the table: the page joins the open one, whose last
    # line is taken away, and two tables must not meet.
    head = para("設計結果一覧", 10)
    write(HERE, "一覧C-11", head + htable(cols("傾角", "Td", "種別", "規格", "lsa", "la", "La", "Lf", "L"),
                                  note=False, pattern=True))
    write(HERE, "一覧C-21", head + htable(cols("傾角", "Td", "種別", "規格", "τb", "ds", "dA", "lsa", "la", "La"),
                                  note=False, pattern=True))
    write(HERE, "一覧C-31", head + htable(cols("傾角", "Td", "規格", "lsa", "la", "La", "Lf", "L"),
                                  note=False, pattern=True))


# --- method pages ----------------------------------------------------------------

PICTURES = {  # the pictures of page 1 and page 2 of each method page
    "R_SEEETA": (["SEEETAP1"], ["SEEETAP2"]), "R_SEEEUA": (["SEEEUAP1"], ["SEEEUAP2"]),
    "R_KTB": (["KTBP1"], ["KTBP2"]), "R_SSLCE": (["SSLCEP1"], ["SSLCEP2"]),
    "R_NM": (["NMP1_1", "NMP1_2", "NMP1_3"], ["NMP2"]), "R_KTBSC": (["KTBSCP1"], ["KTBSCP2"]),
    "R_SUPERMC": (["SUPERMCP1"], ["SUPERMCP2"]), "R_EHD": (["EHDP1"], ["EHDP2"]), "R_OPS": (["OPSP1"], ["OPSP2"]),
    "R_VSL": (["VSLP1"], ["VSLP2"]), "R_SHS": (["SHSP1"], ["SHSP2"]), "R_SFL": (["SFLP1"], ["SFLP2"]),
    "R_SSLM": (["SSLMPP1"], ["SSLMP2"]), "R_SSLP": (["SSLMPP1"], ["SSLPP2"]),
    "R_RSI": (["RSI_1"], ["RSI_2", "RSI_3"]), "R_KPANC": (["KPANCP1"], ["KPANCP2"]),
    "R_Kusabi": (["KusabiP1"], ["KusabiP21", "KusabiP22"]), "R_QSA": (["QSA11", "QSA12"], ["QSA2"]),
}


def picture(stem, count):
    w = 150 if count == 1 else (120 if count == 2 else 96)
    return (f'  <w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><tv:picture src="{stem}.svg" '
            f'width-mm="{w}" height-mm="{w / 1.6:.1f}"/></w:r></w:p>\n')


PAGE_BREAK = '  <w:p><w:r><w:br w:type="page"/></w:r></w:p>\n'


def method_pages():
    k = layout_constants("KIND_TEXT", "COMMON_P2", "METHODS")
    for file, title, kind, _p1, _p2 in k["METHODS"]:
        stem = file[:-4]
        p1, p2 = PICTURES[stem]

        def page(subtitle, lines, pics):
            body = para("テンドン選定書", 16, True, "center") + para(title, 12, jc="center")
            body += para(subtitle, 11, True)
            body += "".join(para(s.strip() if s.startswith("  ") else s, 9.5) for s in lines)
            body += "".join(picture(p, len(pics)) for p in pics)
            return body + para("※ 図は標準的な一例を示す。", 8.5, jc="right")
        write(HERE, stem, page("1. 工法の概要", k["KIND_TEXT"][kind], p1) + PAGE_BREAK
              + page("2. テンドンとアンカー体", k["COMMON_P2"], p2))


if __name__ == "__main__":
    opening()
    summaries()
    lists()
    method_pages()
