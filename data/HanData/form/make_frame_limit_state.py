#!/usr/bin/env python3
"""Writes the layouts (*.jfm) and document template sources (*.xml) of the
limit-state check chapter of the slope-frame report (N15S01 ... N15S11) and
the stress-block figure RptN15S.svg. Lengths in 0.01 mm. The placements of
the chapter fix the room of each layout (the asserts below): the first
layout of a sheet starts at 800, continuing ones at the position the
chapter gives them. Formulas follow the usual public references for the
limit-state design of reinforced-concrete members. The sentences naming the
frame material are fields on paper; the templates carry them with the mark
#Wakuzai#. Run again after a change: python3 make_frame_limit_state.py"""
import json
import os

import make_frame_chapters as fc
import make_frame_first_sheet as fs

HERE = fc.HERE
F, P, D, ELL = fc.F, fc.P, fc.D, fc.ELL
X0 = fc.X0
WIDE = 16500
SHEET_BOTTOM = 29700 - 700
SENTENCE_END = "は、以下のように計算できる。"


def W(sentence):
    """The document's form of a sentence naming the material M."""
    return sentence.replace("M", "#Wakuzai#")


def PW(name, sentence, w=WIDE, align="left"):
    """A paper field holding a sentence with the material; the document
    prints the sentence itself."""
    return F(name, w, route="paper", align=align, doc_text=W(sentence))


def limit(sign, bound):
    """The sign between a computed value and its upper limit ("≦" or "＞",
    written by the program from the two numbers) and the limit itself."""
    return [F(sign, 400, align="center"), bound + "　"]


# Room of a cap symbol at 9 pt with the painter's margins (0.3 mm a side):
# "∴ε'" (∴ 1 em, ε 0.5 em, ' 0.2 em of the report face, 5.4 mm), "∴k" and
# "∴β" (5.1 mm) take CAP_SYMBOL, "∴f" (4.4 mm) CAP_F.
CAP_SYMBOL = 600
CAP_F = 510


def cap(names, w=(CAP_F, 450, 800)):
    """The three cap fields ("∴f", "vcd", "=0.72"), written only when the
    computed value exceeds its limit."""
    return [F(names[0], w[0], align="left"), F(names[1], w[1], align="left"), F(names[2], w[2], align="left")]


class Page(fc.Page):
    def __init__(self, stem, note, top=100, row_height=fc.ROW):
        super().__init__(stem, note)
        self.y = top
        self.rh = row_height
        self.pictures = []

    def row(self, segs, indent=300, size=9, doc=True, height=None):
        # Number fields get room for seven characters (a sign, a point and
        # five digits) at the row's size; small marks keep their width.
        for seg in segs:
            if isinstance(seg, F) and seg.route != "doc" and 600 <= seg.w < 1150 and seg.align == "right":
                seg.w = 1150
        super().row(segs, indent, size, doc, height or self.rh)

    def figure(self, name, x, w, h):
        """A fixed picture of the layout (paper only), name.svg beside it."""
        self.pictures.append({"box": [x, self.y, x + w, self.y + h], "file": "Form\\" + name + ".emf"})
        self.y += h

    def sentence(self, name, sentence, rows=2, indent=300, size=9, doc_prefix=""):
        """A long sentence with the material: a wrapping field on paper, a
        paragraph in the document (after doc_prefix)."""
        box = [X0 + indent, self.y, X0 + indent + WIDE, self.y + rows * fc.ROW]
        f = fs.field(self.paper_name(name), box, size, "left")
        f["overflow"] = "wrap"
        self.fields.append(f)
        self.doc += fc.mt.para(doc_prefix + W(sentence), size)
        self.y += rows * fc.ROW

    def subscripts(self, prefix_mor, prefix_con, subscript, suffix, indent=300):
        """SoejiMor / SoejiCon: the subscript after the symbol V of the
        sentence in the row just written, at the place the material's name
        pushes it to, and BunMor / BunCon: the rest of the sentence after
        the subscript. On paper the sentence field holds the words up to V
        only, so that the subscript stands between two texts."""
        top = self.y - self.rh
        y = self.y - fc.ROW + 180
        w = fc.text_width(subscript, 6)
        for material, prefix in (("Mor", prefix_mor), ("Con", prefix_con)):
            x = X0 + indent + fc.text_width(prefix, 9) - 30
            self.fields.append(fs.field(self.paper_name("Soeji" + material), [x, y, x + w, y + 380], 6, "left"))
            x += w
            self.fields.append(fs.field(self.paper_name("Bun" + material), [x, top, x + fc.text_width(suffix, 9),
                                                                               top + self.rh], 9, "left"))

    def image(self, name, w, h):
        x = X0 + 1500
        f = fs.field(self.paper_name(name), [x, self.y, x + w, self.y + h], 9, "center")
        f["image"] = True
        self.fields.append(f)
        self.y += h

    def done(self, room):
        h = self.y + 100
        assert h <= room, (self.stem, h, room)
        self.write(h)
        if self.pictures:
            path = os.path.join(HERE, self.stem + ".jfm")
            with open(path, encoding="utf-8") as f:
                lay = json.load(f)
            lay["layouts"][0]["pictures"] = self.pictures
            with open(path, "w", encoding="utf-8") as f:
                json.dump(lay, f, ensure_ascii=False, indent=1)
                f.write("\n")


def plain_number(title):
    """The item number at the start of a heading's title in the document's
    digits: "．５　使用…" becomes ".5　使用…"."""
    head = ""
    for i, c in enumerate(title):
        if "０" <= c <= "９":
            head += chr(ord(c) - 0xFEE0)
        elif c == "．":
            head += "."
        else:
            return head + title[i:]
    return head


def section_heading(p, title):
    """The chapter number under the report's first part ("１．５") and a
    heading; the document prints plain digits."""
    p.row(["１．", F("節", 500, align="center"), title], 0, 10.5, doc=False, height=650)
    p.doc += fc.mt.para("1.#節#" + plain_number(title), 10.5, True)


def continued_heading(p, title):
    """The section a page continues, as a note in parentheses: its items go
    on counting from those of the page before."""
    p.row(["（１．", F("節", 500, align="center"), title + "　つづき）"], 0, 9, doc=False, height=650)
    p.doc += fc.mt.para("（1.#節#" + plain_number(title) + "　つづき）", 9)


# --- member, materials, factors, design forces ----------------------------------

def n15s01():
    p = Page("N15S01_1", "limit states: member and materials", row_height=620)
    section_heading(p, "　断面の照査（限界状態設計法）")
    section_heading(p, "．１　部材および使用材料")
    p.row(["部材断面（単位：mm）"], 300)
    p.row(["梁幅　b ＝", F("b", 900), "　梁高　h ＝", F("h", 900), "　有効高　d ＝", F("d", 900)], 600)
    p.row(["アンカー箱抜き径　D1 ＝", F("D1", 900), "mm"], 600)
    p.y += 100
    p.figure("RptN15SDanmen", X0 + 4000, 8000, 3800)
    p.y += 100
    p.row(["使用材料　", F("Wakuzai", 4000, align="left")], 300, doc=True)
    p.row([PW("Title_fck", "Mの設計基準強度(圧縮強度の特性値)", 9000), "f'ck ＝", F("fck", 900), "N/mm²"], 600)
    p.row([PW("Title_Ec", "Mのヤング係数", 9000), "Ec ＝", F("Ec", 900), "kN/mm²"], 600)
    p.gap()
    p.row(["軸方向鉄筋　", F("TekkinZaishitu", 3000, align="left"), ("", "　"), D("Yobikei")], 300)
    p.row(["呼び径", F("Yobikei", 900, align="left"), "　公称直径　φ ＝", F("Phai", 700), "mm",
           "　本数　n ＝", F("n", 600), "本"], 600)
    p.row(["鉄筋量　As ＝", F("As", 1200), "mm²"], 600)
    p.row(["鉄筋の降伏強度の特性値　fyk ＝", F("fyk", 900), "N/mm²"], 600)
    p.row(["鉄筋のヤング係数　Es ＝", F("Es", 900), "kN/mm²"], 600)
    p.gap()
    p.row([F("StirrupComment", WIDE, align="left")], 300)
    p.done(15000 - 800)

    p = Page("N15S01_2", "limit states: stirrups")
    p.row(["スターラップ　", F("TekkinZaishitu", 3000, align="left"), ("", "　"), D("Yobikei")], 300)
    p.row(["呼び径", F("Yobikei", 900, align="left"), "　公称直径　φw ＝", F("Phaiw", 700), "mm",
           "　組数　nw ＝", F("nw", 600), "本"], 600)
    p.row(["配置間隔　s ＝", F("s", 900), "mm　　断面積　Aw ＝", F("Aw", 1200), "mm²"], 600)
    p.row(["スターラップの降伏強度の特性値　fwyk ＝", F("fwyk", 900), "N/mm²"], 600)
    p.done(4600)

    p = Page("N15S01_3", "limit states: bar arrangement")
    p.row(["鉄筋の配置（単位：mm）"], 300)
    p.row(["配置幅　", ELL, " ＝", F("HaitiLen", 900), "　かぶり　c ＝", F("c", 900)], 600)
    p.row(["鉄筋の中心間隔　cs ＝", F("cs", 900), "　鉄筋のあき　a ＝", F("a", 900)], 600)
    p.row(["配置幅", ELL, "には、かぶり c を除いた梁幅の内側に鉄筋を等間隔に配置する。"], 600)
    p.done(SHEET_BOTTOM - 19600)


def n15s02():
    """The factors stand in a table: a name column, then one column per
    limit state, each value under its heading on paper and in the
    document."""
    p = Page("N15S02", "limit states: partial safety factors")
    section_heading(p, "．２　安全係数")
    p.row(["限界状態ごとに、次の安全係数を用いる。"])
    p.gap()
    cols = [(X0 + 9800, X0 + 12400), (X0 + 12800, X0 + 15400)]
    rh = p.rh

    def cell(box_x, y, value):
        if isinstance(value, F):
            p.fields.append(fs.field(p.paper_name(value.name), [box_x[0], y, box_x[1], y + rh], 9, "center"))
        elif value:
            p.texts.append(fs.text([box_x[0], y, box_x[1], y + rh], value, 9, "center"))

    def line(name, indent, first, second, doc_name):
        """One row: the name (texts and paper fields from the left), the
        value of each limit state in its column; doc_name is the name
        cell of the document's table."""
        x = X0 + indent
        for s in name:
            if isinstance(s, F):
                p.fields.append(fs.field(p.paper_name(s.name), [x, p.y, x + s.w, p.y + rh], 9, s.align))
                x += s.w
            else:
                w = fc.text_width(s, 9)
                p.texts.append(fs.text([x, p.y, x + w, p.y + rh], s, 9, "left"))
                x += w
        assert x <= cols[0][0], (name, x)
        cell(cols[0], p.y, first)
        cell(cols[1], p.y, second)
        p.y += rh
        mark = lambda v: "#%s#" % v.name if isinstance(v, F) else v
        rows.append([("　" * (indent // 300 - 1) + doc_name, 1, "left"), mark(first), mark(second)])

    rows = [["", "終局限界状態", "使用限界状態"]]
    cell(cols[0], p.y, "終局限界状態")
    cell(cols[1], p.y, "使用限界状態")
    p.y += rh
    # The material stands inside its brackets, as "（鉄筋）" below: the paper
    # writes the whole name of the row into one field.
    line([F("Title_Gammac", cols[0][0] - X0 - 300 - 200, align="left")], 300, F("Gammac1"), F("Gammac2"),
         "材料係数　γc（#Wakuzai#）")
    # The steel's factor for the serviceability limit state is not used: both
    # print a dash in its place.
    p.texts.append(fs.text([cols[1][0], p.y, cols[1][1], p.y + rh], "－", 9, "center"))
    line(["材料係数　γs（鉄筋）"], 300, F("Gammas1"), None, "材料係数　γs（鉄筋）")
    rows[-1][2] = "－"
    line(["部材係数　γb"], 300, "", "", "部材係数　γb")
    line(["曲げ耐力　γb1"], 900, F("Gammab1"), "", "曲げ耐力　γb1")
    line([F("Title_Gammab", 5600, align="left"), "γb2"], 900, F("Gammab2"), "",
         "#Wakuzai#が負担するせん断耐力　γb2")
    line(["せん断補強筋が負担するせん断耐力　γb3"], 900, F("Gammab3"), "", "せん断補強筋が負担するせん断耐力　γb3")
    line(["腹部の斜め圧縮破壊耐力　γb4"], 900, F("Gammab4"), "", "腹部の斜め圧縮破壊耐力　γb4")
    line(["せん断ひび割れの検討　γb5"], 900, "", F("Gammab5"), "せん断ひび割れの検討　γb5")
    line(["構造解析係数　γa"], 300, F("Gammaa1"), F("Gammaa2"), "構造解析係数　γa")
    line(["荷重係数　γf"], 300, F("Gammaf1"), F("Gammaf2"), "荷重係数　γf")
    line(["構造物係数　γi"], 300, F("Gammai1"), F("Gammai2"), "構造物係数　γi")
    widths = [fc.mt.mm(v) for v in (98, 30, 30)]
    p.doc += fc.mt.table(widths, rows, 9, borders=False)
    p.done(SHEET_BOTTOM - 800)


def n15s03():
    p = Page("N15S03", "limit states: design section forces")
    section_heading(p, "．３　設計断面力")
    p.row(["設計断面力は、断面力に荷重係数 γf と構造解析係数 γa を乗じて求める。"])
    # The section forces the factors multiply: the maxima of the section-force
    # chapter for the designed beam.
    p.row(["断面力（最大曲げモーメント・最大せん断力）　M ＝", F("M", 1200), "kN·m　V ＝", F("V", 1200), "kN"])
    p.gap()
    p.row(["終局限界状態　γf ＝", F("Gammaf1", 800), "　γa ＝", F("Gammaa1", 800)])
    p.row(["M' ＝ γf × M ＝", F("M1", 1200), "kN·m　　Md ＝ γa × M' ＝", F("Md1", 1200), "kN·m"], 600)
    p.row(["V' ＝ γf × V ＝", F("V1", 1200), "kN　　　Vd ＝ γa × V' ＝", F("Vd1", 1200), "kN"], 600)
    p.gap()
    p.row(["使用限界状態　γf ＝", F("Gammaf2", 800), "　γa ＝", F("Gammaa2", 800)])
    p.row(["M' ＝ γf × M ＝", F("M2", 1200), "kN·m　　Md ＝ γa × M' ＝", F("Md2", 1200), "kN·m"], 600)
    p.row(["V' ＝ γf × V ＝", F("V2", 1200), "kN　　　Vd ＝ γa × V' ＝", F("Vd2", 1200), "kN"], 600)
    # Written only when a design force is negative: the check's formulas do
    # not hold for it, and the page says so before any check is printed.
    p.gap()
    p.row([F("DomainNote", WIDE, align="left")], 300)
    p.done(SHEET_BOTTOM - 800)


# --- ultimate limit state -----------------------------------------------------------

def n15s04():
    p = Page("N15S04", "limit states: maximum bar ratio")
    section_heading(p, "．４　終局限界状態の照査")
    p.heading("(1)　最大鉄筋比の検討")
    p.sentence("Bun", "軸方向引張鉄筋量があまりに多いと、断面破壊時にMの圧縮破壊が先行し、ぜい性的な破壊を生じる場合がある。"
               "そこで、引張鉄筋量の最大値を釣合鉄筋比の75％とし、引張鉄筋比がこれ以下となることを確認する。", 3)
    p.row(["pb ＝ α × ε'cu ／ (ε'cu ＋ fyd ／ (1000 × Es)) × f'cd ／ fyd　（Es：kN/mm²）"], 600)
    p.row(["α ＝ 0.88 － 0.004 × f'ck ＝ 0.88 － 0.004 ×", F("fck", 700), "＝", F("AlphaCalc", 900)]
          + limit("AlphaFugou", "0.68") + [F("AlphaComent", 1500, align="left")], 600)
    p.row(["α ＝", F("Alpha", 900)], 900)
    p.row([PW("Title_Ecu", "Mの終局ひずみ", 5000)], 600)
    p.row(["ε'cu ＝ (155 － f'ck) ／ 30000 ＝", F("EcuCalc", 1100), "　"] + cap(("E", "Soeji", "EcuAns"), (CAP_SYMBOL, 400, 1200)),
          600)
    p.row(["ε'cu ＝", F("Ecu", 1100), "（0.0025 ≦ ε'cu ≦ 0.0035）"], 900)
    p.row([PW("Title_fcd", "Mの設計圧縮強度", 5000)], 600)
    p.row(["f'cd ＝ f'ck ／ γc ＝", F("fck", 700), "／", F("GammaC", 700), "＝", F("fcd", 900), "N/mm²"], 600)
    p.row(["fyd ＝ fyk ／ γs ＝", F("fyk", 700), "／", F("GammaS", 700), "＝", F("fyd", 900), "N/mm²"], 600)
    p.row(["Es ＝", F("Es", 900), "kN/mm²"], 600)
    p.gap()
    p.row(["p ＝ As ／ (b × d) ＝", F("As", 1000), "／ (", F("b", 700), "×", F("d", 700), ") ＝", F("p", 1300)], 600)
    p.row(["pb ＝", F("Alpha", 900), "×", F("Ecu", 1100), "／ (", F("Ecu", 1100), "＋", F("fyd", 700), "／ (1000 ×",
           F("Es", 700), ")) ×", F("fcd", 900), "／", F("fyd", 700)], 600)
    p.row(["＝", F("pb", 1300), "　　pmax ＝ 0.75 × pb ＝ 0.75 ×", F("pb", 1300), "＝", F("pb75", 1300)], 900)
    p.gap()
    p.row(["p ＝", F("p", 1300), F("Fugou", 400, align="center"), "0.75 pb ＝", F("pb75", 1300)], 600)
    p.row([F("Hantei", WIDE - 600, align="left")], 600)
    p.done(SHEET_BOTTOM - 800)


def n15s05():
    p = Page("N15S05", "limit states: bending capacity")
    p.heading("(2)　曲げ耐力の検討")
    p.row(["設計曲げ耐力は、次の仮定に基づいて算定する。"])
    p.row(["・繊維ひずみは、断面の中立軸からの距離に比例する。"], 300)
    p.row([PW("Bun1", "・Mの引張応力は無視する。", WIDE)], 300)
    p.row([PW("Bun2", "・Mおよび鉄筋の応力－ひずみ曲線は、非線形モデルを用いる。", WIDE)], 300)
    p.sentence("Bun3", "また、断面のひずみがすべて圧縮とはならないものとし、Mの圧縮応力度分布を等価応力ブロックとして考えて計算する。",
               2)
    p.image("IMAGE", 12000, 4200)
    p.row(["ε'cu ＝", F("Ecu", 1100), "　β ＝ 0.52 ＋ 80 ε'cu ＝", F("Beta", 900)], 600)
    p.row(["β ＝", F("Beta", 900)], 900)
    p.row(["k1 ＝ 1 － 0.003 f'ck ＝ 1 － 0.003 ×", F("fck", 700), "＝", F("k1Calc", 900)] + limit("k1Fugou", "0.85")
          + cap(("k", "Soeji", "k1Ans"), (CAP_SYMBOL, 300, 900)), 600)
    p.row(["k1 ＝", F("k1", 900), "　k2 ＝ β ／ 2 ＝", F("k2", 900)], 900)
    p.row(["b ＝", F("b", 800), "mm　d ＝", F("d", 800), "mm　p ＝", F("p", 1300)], 600)
    p.row(["fyd ＝", F("fyd", 800), "N/mm²　f'cd ＝", F("fcd", 800), "N/mm²　γb ＝", F("Gammab", 700)], 600)
    p.gap()
    p.row(["Mu ＝ p × b × d² × fyd × (1 － k2 ／ (k1 × β) × p × fyd ／ f'cd) × 10⁻⁶"], 600)
    # The numbers in the order of the formula, its power of ten last.
    p.row(["＝", F("p", 1300), "×", F("b", 800), "×", F("d", 800), "² ×", F("fyd", 800)], 900)
    p.row(["× (1 －", F("k2", 700), "／ (", F("k1", 700), "×", F("Beta", 700), ") ×", F("p", 1300), "×", F("fyd", 800),
           "／", F("fcd", 800), ") × 10⁻⁶"], 1200)
    p.row(["＝", F("Mu", 1200), "kN·m"], 900)
    p.row(["Mud ＝ Mu ／ γb ＝", F("Mu", 1200), "／", F("Gammab", 700), "＝", F("Mud", 1200), "kN·m"], 600)
    p.gap()
    p.row(["曲げ破壊に対する照査は、p ≦ 0.75 pb を満たすときに行う。"], 300)
    p.done(25300 - 800)

    p = Page("N15S05_OK", "limit states: bending check")
    p.row(["γi × Md ／ Mud ＝", F("Gammai", 700), "×", F("Md", 1100), "／", F("Mud", 1100), "＝", F("SyousaM", 900),
           F("Fugou", 400, align="center"), "1.0"], 600)
    p.row(["曲げ耐力の照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 25600)

    p = Page("N15S05_OUT", "limit states: bending check not made")
    p.row(["最大鉄筋比を満たさないため、曲げ耐力の照査は行わない。　… OUT"], 600)
    p.done(SHEET_BOTTOM - 25600)


def n15s06():
    p = Page("N15S06", "limit states: shear capacity of the frame material", row_height=700)
    continued_heading(p, "．４　終局限界状態の照査")
    p.row(["(3)　", PW("Dai1", "Mが負担する設計せん断耐力", 9000)], 0, 10)
    p.row([PW("WakuZai", "Mが負担する設計せん断耐力 Vcd は、以下のように計算できる。")], 300)
    p.subscripts("モルタルが負担する設計せん断耐力 V", "コンクリートが負担する設計せん断耐力 V", "cd", SENTENCE_END)
    p.row(["Vcd ＝ βd × βp × fvcd × b × d ／ γb"], 600)
    p.row([PW("Title_fvcd", "Mのせん断強度", 6000)], 600)
    p.row(["fvcd ＝ 0.20 × ∛f'cd ＝ 0.20 × ∛", F("fcd", 800), "＝", F("fvcdCalc", 800)] + limit("fvcdFugou", "0.72")
          + cap(("f", "Soeji", "fvcdAns")), 600)
    p.row(["fvcd ＝", F("fvcd", 800), "N/mm²"], 900)
    p.row(["βd ＝ (1000 ／ d)^(1／4) ＝", F("BetadCalc", 800)] + limit("BetadFugou", "1.5")
          + cap(("Bd", "Soejid", "BetadAns"), (CAP_SYMBOL, 300, 700)), 600)
    p.row(["βd ＝", F("Betad", 800)], 900)
    p.row(["βp ＝ (100 × p)^(1／3) ＝", F("BetapCalc", 800)] + limit("BetapFugou", "1.5")
          + cap(("Bp", "Soejip", "BetapAns"), (CAP_SYMBOL, 300, 700)), 600)
    p.row(["βp ＝", F("Betap", 800), "　（p ＝", F("p", 1300), "）"], 900)
    p.row(["γb ＝", F("Gammab", 700), "　d ＝", F("d", 800), "mm　b ＝", F("b", 800), "mm"], 600)
    p.gap()
    p.row(["Vcd ＝", F("Betad", 800), "×", F("Betap", 800), "×", F("fvcd", 800), "×", F("b", 800), "×", F("d", 800), "／",
           F("Gammab", 700), "× 10⁻³ ＝", F("Vcd", 1200), "kN"], 600)
    p.gap()
    p.row(["ここに、βd：有効高さの影響（寸法効果）を表す係数"], 600)
    p.row(["　　　　βp：軸方向引張鉄筋比の影響を表す係数"], 600)
    p.row(["　　　　γb：部材係数"], 600)
    p.done(17000 - 800)


def n15s07():
    p = Page("N15S07_1True", "limit states: shear capacity of the stirrups")
    p.heading("(4)　せん断補強筋が負担する設計せん断耐力")
    p.row(["Vsd ＝ Aw × fwyd × z ／ s ／ γb × 10⁻³"], 600)
    p.row(["fwyd ＝ fwyk ／ γs ＝", F("fwyk", 800), "／", F("GammaS", 700), "＝", F("fwyd", 800), "N/mm²"], 600)
    p.row(["z ＝ d ／ 1.15 ＝", F("d", 800), "／ 1.15 ＝", F("Z", 900), "mm"], 600)
    p.row(["Aw ＝", F("Aw", 1000), "mm²　s ＝", F("s", 800), "mm　γb ＝", F("Gammab", 700)], 600)
    p.row(["Vsd ＝", F("Aw", 1000), "×", F("fwyd", 800), "×", F("Z", 900), "／", F("s", 800), "／", F("Gammab", 700),
           "× 10⁻³ ＝", F("Vsd", 1200), "kN"], 600)
    p.done(SHEET_BOTTOM - 17000)

    p = Page("N15S07_1False", "limit states: no stirrups", top=50)
    p.row(["(4)　せん断補強筋を配置しないので、せん断補強筋が負担する設計せん断耐力は 0 とする。"], 0, 9)
    p.done(1800)

    p = Page("N15S07_2", "limit states: design shear capacity", top=50)
    p.row(["(5)　設計せん断耐力"], 0, 10)
    p.row(["設計せん断耐力 Vyd"], 300, doc=False)
    p.sentence("Bun", "は、Mが負担する設計せん断耐力に、せん断補強筋が負担する設計せん断耐力を合わせたものであるから、"
               "以下のとおりとなる。", 2, doc_prefix="設計せん断耐力 Vyd ")
    p.row(["Vyd ＝ Vcd ＋ Vsd ＝", F("Vcd", 1100), "＋", F("Vsd", 1100), "＝", F("Vyd", 1100), "kN"], 600)
    p.done(4000)


def n15s08():
    p = Page("N15S08_1True", "limit states: diagonal compression of the web")
    p.row(["(6)　", PW("Dai1", "M腹部の設計斜め圧縮破壊耐力の検討", 9000)], 0, 10)
    p.sentence("Bun", "せん断補強筋が多量に配置されている場合には、せん断補強筋が降伏せずに、M腹部の圧縮破壊によって、"
               "ぜい性的な破壊に至る場合がある。そこで、この破壊を避けるために、設計せん断耐力が、"
               "M腹部の設計斜め圧縮破壊耐力以下となることを確認する。", 3)
    p.row([PW("Wakuzai", "M腹部の設計斜め圧縮破壊耐力 Vwcd は、以下のように計算できる。")], 300)
    p.subscripts("モルタル腹部の設計斜め圧縮破壊耐力 V", "コンクリート腹部の設計斜め圧縮破壊耐力 V", "wcd",
                 SENTENCE_END)
    p.row(["Vwcd ＝ fwcd × b × d ／ γb × 10⁻³"], 600)
    p.row(["ここに、fwcd：", PW("Title_wcd", "M腹部の設計斜め圧縮強度", 7000)], 900)
    p.row([PW("Title_fwcd", "M腹部の設計斜め圧縮強度", 7000)], 600)
    p.row(["fwcd ＝ 1.25 × √f'cd ＝ 1.25 × √", F("fcd", 800), "＝", F("fwcdCalc", 800)] + limit("fwcdFugou", "9.8")
          + cap(("f", "Soeji", "fwcdAns")), 600)
    p.row(["fwcd ＝", F("fwcd", 800), "N/mm²　b ＝", F("b", 800), "mm　d ＝", F("d", 800), "mm　γb ＝", F("Gammab", 700)],
          900)
    p.row(["Vwcd ＝", F("fwcd", 800), "×", F("b", 800), "×", F("d", 800), "／", F("Gammab", 700), "× 10⁻³ ＝",
           F("Vwcd", 1200), "kN"], 600)
    p.row(["Vyd ＝", F("Vyd", 1100), "kN", F("Fugou", 400, align="center"), "Vwcd ＝", F("Vwcd", 1100), "kN"], 600)
    p.row([F("Hantei", WIDE - 600, align="left")], 600)
    p.done(11500)

    p = Page("N15S08_1False", "limit states: web compression not checked", top=50)
    p.row(["(6)　", PW("Title", "M腹部の設計斜め圧縮破壊耐力の検討", 9000)], 0, 10)
    p.row([PW("Bun", "せん断補強筋を配置しないので、M腹部の設計斜め圧縮破壊耐力の検討は省略する。")], 300)
    p.done(2800)

    p = Page("N15S08_OK", "limit states: shear check", top=50)
    p.row(["(7)　せん断耐力の照査"], 0, 10)
    p.row(["γi × Vd ／ Vyd ＝", F("Gammai", 700), "×", F("Vd", 1100), "／", F("Vyd", 1100), "＝", F("SyousaV", 900),
           F("Fugou", 400, align="center"), "1.0"], 600)
    p.row(["せん断耐力の照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 25600)

    p = Page("N15S08_OUT", "limit states: shear check not made", top=50)
    p.row(["(7)　せん断耐力の照査"], 0, 10)
    p.row(["腹部の斜め圧縮破壊が先行するため、せん断耐力の照査は行わない。　… OUT"], 600)
    p.done(SHEET_BOTTOM - 25600)


# --- serviceability limit state -------------------------------------------------------

def n15s09():
    p = Page("N15S09", "limit states: steel stress for the crack width")
    section_heading(p, "．５　使用限界状態の照査")
    p.heading("(1)　曲げひび割れ幅の検討")
    p.row(["a)　許容ひび割れ幅"], 300)
    p.row([F("Title_wa", WIDE, route="paper", align="left", doc_text="引張鉄筋のかぶり c ＝ #c# mm #waComent#")], 300)
    p.row(["wa ＝", F("Keisuu", 900), "× c ＝", F("Keisuu", 900), "×", F("c", 700), "＝",
           F("wa", 900), "mm"], 600)
    p.row(["b)　鉄筋応力度の増加量"], 300)
    p.sentence("BunSigmase", "鉄筋位置のMの応力度が0の状態からの鉄筋応力度の増加量は、のり枠の場合は鉄筋の引張応力度となる。", 2)
    p.row(["n' ＝ Es ／ Ec ＝", F("Es", 800), "／", F("Ec", 800), "＝", F("nDash", 800)], 600)
    p.row(["k ＝ √(2 p n' ＋ (p n')²) － p n'"], 600)
    p.row(["＝ √(2 ×", F("p", 1300), "×", F("nDash", 800), "＋ (", F("p", 1300), "×", F("nDash", 800), ")²) －",
           F("p", 1300), "×", F("nDash", 800), "＝", F("k", 900)], 900)
    p.row(["j ＝ 1 － k ／ 3 ＝ 1 －", F("k", 900), "／ 3 ＝", F("j", 900)], 600)
    p.row(["σse ＝ Md × 10⁶ ／ (As × j × d) ＝", F("Md", 1000), "× 10⁶ ／ (", F("As", 900), "×", F("j", 700), "×",
           F("d", 700), ")"], 600)
    p.row(["　＝", F("Sigmase", 1000), "N/mm²"], 900)
    p.done(SHEET_BOTTOM - 800)


def n15s10():
    p = Page("N15S10", "limit states: crack width")
    p.row(["c)　曲げひび割れ幅"], 300)
    p.row(["w ＝ 1.1 × k1 × k2 × {4c ＋ 0.7 (cs － φ)} × (σse ／ (1000 × Es) ＋ ε'csd)"], 600)
    p.row(["k1 ：鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数 ＝", F("k1", 800)], 600)
    p.row(["k2 ：", PW("Title_k2", "Mの品質がひび割れ幅に及ぼす影響を表す係数", 9500), "＝", F("k2", 800)], 600)
    p.row(["ε'csd ：", PW("Title_Ecsd", "Mの収縮等によるひび割れ幅の増加を考慮するための数値", 10000), "＝", F("Ecsd", 800),
           "×10⁻⁶"], 600)
    p.row(["Es ＝", F("Es", 800), "kN/mm²　σse ＝", F("Sigmase", 900), "N/mm²"], 600)
    p.row(["c ＝", F("c", 700), "mm　cs ＝", F("cs", 700), "mm　φ ＝", F("Phai", 700), "mm"], 600)
    p.row(["w ＝ 1.1 ×", F("k1", 800), "×", F("k2", 800), "× {4 ×", F("c", 700), "＋ 0.7 × (", F("cs", 700), "－",
           F("Phai", 700), ")}"], 600)
    p.row(["× (", F("Sigmase", 900), "／ (1000 ×", F("Es", 800), ") ＋", F("Ecsd", 800), "× 10⁻⁶) ＝", F("w", 900), "mm"],
          900)
    p.gap()
    p.row(["γi × w ／ wa ＝", F("Gammai", 700), "×", F("w", 900), "／", F("wa", 900), "＝", F("Syousaw", 900),
           F("Fugou", 400, align="center"), "1.0"], 600)
    p.row(["曲げひび割れ幅の照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 800)


def n15s11():
    p = Page("N15S11", "limit states: shear crack", row_height=720)
    continued_heading(p, "．５　使用限界状態の照査")
    p.heading("(2)　せん断ひび割れの検討")
    p.row(["a)　", PW("Dai1", "Mが負担する設計せん断耐力", 9000)], 300)
    p.row([PW("Title_Vcd", "Mが負担する設計せん断耐力 Vcd は、以下のように計算できる。")], 300)
    p.subscripts("モルタルが負担する設計せん断耐力 V", "コンクリートが負担する設計せん断耐力 V", "cd", SENTENCE_END)
    p.row(["Vcd ＝ βd × βp × fvcd × b × d ／ γb"], 600)
    p.row([PW("Title_fcd", "Mの設計圧縮強度", 6000)], 600)
    p.row(["f'cd ＝ f'ck ／ γc ＝", F("fck", 700), "／", F("Gammac", 700), "＝", F("fcd", 900), "N/mm²"], 900)
    p.row([PW("Title_fvcd", "Mのせん断強度", 6000)], 600)
    p.row(["fvcd ＝ 0.20 × ∛f'cd ＝ 0.20 × ∛", F("fcd", 900), "＝", F("fvcdCalc", 800)] + limit("fvcdFugou", "0.72")
          + cap(("f", "Soeji", "fvcdAns")), 900)
    p.row(["fvcd ＝", F("fvcd", 800), "N/mm²"], 900)
    p.row(["βd ＝", F("Betad", 800, route="paper", doc_text="#betad#"), "　βp ＝",
           F("Betap", 800, route="paper", doc_text="#betap#"), "　（せん断耐力の検討による）"], 900)
    p.row(["b ＝", F("b", 800), "mm　d ＝", F("d", 800), "mm　γb ＝", F("Gammab", 700)], 900)
    p.gap()
    p.row(["Vcd ＝", F("Betad", 800, route="paper", doc_text="#betad#"), "×",
           F("Betap", 800, route="paper", doc_text="#betap#"), "×", F("fvcd", 800), "×", F("b", 800), "×", F("d", 800),
           "／", F("Gammab", 700), "× 10⁻³ ＝", F("Vcd", 1200), "kN"], 900)
    p.gap()
    p.row(["設計せん断力 Vd が 0.7 Vcd 以上のときは、せん断ひび割れの検討を行う。"], 600)
    p.row(["ただし、Vd が 0.7 Vcd 未満のときは、せん断ひび割れの検討を省略できる。"], 600)
    p.done(16200 - 800)

    for stem, note in (("N15S11_Mor", "※モルタルのせん断強度は、コンクリートと同じ算定式で求める。"),
                       ("N15S11_Con", "※せん断強度 fvcd の上限値は 0.72 N/mm² とする。")):
        p = Page(stem, "limit states: shear strength note", top=50)
        p.row([note], 600)
        p.done(1300)
        os.remove(os.path.join(HERE, stem + ".xml"))  # paper only

    p = Page("N15S11_VHantei", "limit states: is the shear-crack check needed", top=50)
    p.row(["Vd ＝", F("Vd", 1000), "kN", F("Fugou", 400, align="center"), "0.7 Vcd ＝ 0.7 ×", F("Vcd", 1000), "＝",
           F("7Vcd", 1000), "kN"], 600, height=540)
    p.row(["よって、せん断ひび割れの検討", F("Hantei1", 3500, route="paper", align="left", doc_text="#Hantei#")], 600,
          height=540)
    p.done(1300)

    p = Page("N15S11_True", "limit states: stirrup stress")
    p.row(["b)　スターラップの応力度"], 300)
    p.row(["σwpd ＝ (Vd － Vcd) × 10³ × s ／ (Aw × z)"], 600)
    p.row(["Vd ＝", F("Vd", 1000), "kN　Vcd ＝", F("Vcd", 1000), "kN　z ＝", F("z", 900), "mm"], 600)
    p.row(["Aw ＝", F("Aw", 1000), "mm²　s ＝", F("s", 800), "mm"], 600)
    p.row(["σwpd ＝ (", F("Vd", 1000), "－", F("Vcd", 1000), ") × 10³ ×", F("s", 800), "／ (", F("Aw", 1000), "×",
           F("z", 900), ") ＝", F("Sigmawpd", 1000), "N/mm²"], 600)
    p.row(["σa ＝", F("Sigmaa", 900), "N/mm²"], 600)
    p.gap()
    p.row(["γi × σwpd ／ σa ＝", F("Gammai", 700), "×", F("Sigmawpd", 1000), "／", F("Sigmaa", 900), "＝",
           F("SyousaSigma", 900), F("Fugou", 400, align="center"), "1.0"], 600)
    p.row(["せん断ひび割れの照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 800)

    # Vd at or below Vcd: the mortar or concrete carries the whole design
    # shear and the stirrups carry none, so their stress is 0 (the formula
    # would give a negative stress).
    p = Page("N15S11_TrueZero", "limit states: stirrup stress when Vd does not exceed Vcd")
    p.row(["b)　スターラップの応力度"], 300)
    p.row(["Vd ＝", F("Vd", 1000), "kN　≦　Vcd ＝", F("Vcd", 1000), "kN"], 600)
    p.row(["設計せん断力 Vd が Vcd 以下のため、スターラップはせん断力を負担しない。"], 600)
    p.row(["σwpd ＝", F("Sigmawpd", 1000), "N/mm²"], 600)
    p.row(["σa ＝", F("Sigmaa", 900), "N/mm²"], 600)
    p.gap()
    p.row(["γi × σwpd ／ σa ＝", F("Gammai", 700), "×", F("Sigmawpd", 1000), "／", F("Sigmaa", 900), "＝",
           F("SyousaSigma", 900), F("Fugou", 400, align="center"), "1.0"], 600)
    p.row(["せん断ひび割れの照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 800)

    # Without stirrups a shear crack that must be checked cannot be: the
    # candidate does not pass, and the verdict line says so.
    p = Page("N15S11_False", "limit states: no stirrups for the shear crack", top=50)
    p.row(["b)　スターラップを配置しないため、せん断ひび割れに対するスターラップの応力度の検討は行わない。"], 300)
    p.row(["せん断ひび割れが生じないよう、部材断面または使用材料を見直すこと。"], 300)
    p.row(["せん断ひび割れの照査　… ", F("Hantei", 1200, align="left")], 600)
    p.done(SHEET_BOTTOM - 18800)


# --- the stress-block figure ------------------------------------------------------------

def figure():
    """Strain and equivalent stress block of a rectangular section."""
    svg = """<svg xmlns="http://www.w3.org/2000/svg" width="120mm" height="42mm" viewBox="0 0 1200 420"
 font-family="sans-serif" font-size="22">
 <rect x="40" y="40" width="160" height="320" fill="none" stroke="black" stroke-width="3"/>
 <circle cx="80" cy="320" r="10" fill="black"/><circle cx="120" cy="320" r="10" fill="black"/>
 <circle cx="160" cy="320" r="10" fill="black"/>
 <text x="100" y="395" text-anchor="middle">b</text>
 <line x1="230" y1="40" x2="230" y2="320" stroke="black"/><text x="240" y="190">d</text>
 <text x="110" y="30" text-anchor="middle">断面</text>
 <line x1="380" y1="40" x2="380" y2="360" stroke="black" stroke-width="2"/>
 <polygon points="380,40 460,40 380,150 330,320 380,320" fill="#e8e8e8" stroke="black" stroke-width="2"/>
 <line x1="300" y1="150" x2="520" y2="150" stroke="black" stroke-dasharray="8,6"/>
 <text x="470" y="45">ε'cu</text><text x="280" y="340">εs</text><text x="525" y="155">中立軸</text>
 <text x="400" y="30" text-anchor="middle">ひずみ</text>
 <line x1="700" y1="40" x2="700" y2="360" stroke="black" stroke-width="2"/>
 <rect x="700" y="40" width="110" height="88" fill="#d0d0d0" stroke="black" stroke-width="2"/>
 <text x="820" y="80">k1 f'cd</text><text x="820" y="115">βx</text>
 <line x1="640" y1="150" x2="900" y2="150" stroke="black" stroke-dasharray="8,6"/><text x="905" y="155">x</text>
 <line x1="700" y1="320" x2="620" y2="320" stroke="black" stroke-width="4"/>
 <text x="560" y="350">As fyd</text>
 <text x="755" y="30" text-anchor="middle">等価応力ブロック</text>
 <line x1="1000" y1="84" x2="1000" y2="320" stroke="black"/>
 <text x="1010" y="210">z ＝ d － βx／2</text>
 <text x="1010" y="360">Mu ＝ As fyd z</text>
</svg>
"""
    with open(os.path.join(HERE, "RptN15S.svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def section_figure():
    """The beam section of the member page: b, h, d, cover and bars."""
    svg = """<svg xmlns="http://www.w3.org/2000/svg" width="80mm" height="38mm" viewBox="0 0 800 380"
 font-family="sans-serif" font-size="22">
 <rect x="250" y="30" width="240" height="300" fill="none" stroke="black" stroke-width="3"/>
 <rect x="272" y="52" width="196" height="256" fill="none" stroke="black" stroke-width="1.5" stroke-dasharray="6,4"/>
 <circle cx="300" cy="285" r="10" fill="black"/><circle cx="346" cy="285" r="10" fill="black"/>
 <circle cx="394" cy="285" r="10" fill="black"/><circle cx="440" cy="285" r="10" fill="black"/>
 <line x1="250" y1="355" x2="490" y2="355" stroke="black"/><text x="370" y="378" text-anchor="middle">b</text>
 <line x1="215" y1="30" x2="215" y2="330" stroke="black"/><text x="190" y="185">h</text>
 <line x1="530" y1="30" x2="530" y2="285" stroke="black"/><text x="540" y="165">d</text>
 <line x1="300" y1="255" x2="440" y2="255" stroke="black"/><text x="370" y="248" text-anchor="middle">配置幅</text>
 <line x1="490" y1="285" x2="560" y2="285" stroke="black" stroke-dasharray="4,3"/>
 <text x="570" y="300">c：かぶり</text>
 <text x="570" y="60">スターラップ（配置するとき）</text>
 <line x1="565" y1="55" x2="468" y2="80" stroke="black"/>
</svg>
"""
    with open(os.path.join(HERE, "RptN15SDanmen.svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def main():
    n15s01()
    n15s02()
    n15s03()
    n15s04()
    n15s05()
    n15s06()
    n15s07()
    n15s08()
    n15s09()
    n15s10()
    n15s11()
    figure()
    section_figure()


if __name__ == "__main__":
    main()
