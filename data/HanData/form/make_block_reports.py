#!/usr/bin/env python3
"""Writes the layouts (*.jfm) and document template sources (*.xml) of the
flat block, cross block and continuous slab reports: the shape summaries of
the first sheet and the elastic-foundation block below them, design policy,
shape, allowable stresses, ground bearing, virtual beam width with its
sketch (H141_x.svg), acting load, section forces and punching shear.
Lengths in 0.01 mm. Built on the page rows of make_frame_chapters.py.
Run again after a change: python3 make_block_reports.py"""
import json
import os

import make_frame_chapters as fc
import make_frame_first_sheet as fs

HERE = fc.HERE
mt = fs.mt
F, P, D, LBL, ELL, Page = fc.F, fc.P, fc.D, fc.LBL, fc.ELL, fc.Page


# The field that prints "×10" before the power of ten of K in SI units.
TIMES_TEN = fc.text_width("×10", 9)
# The fields of the units of K and E, as wide as the longer gravitational unit.
ELASTIC_UNIT = fc.text_width("（kgf/cm³）", 9) + 100


def DOCTEXT(text):
    """A fixed text only the document prints."""
    return F("", 0, route="doctext", doc_text=text)


class BPage(Page):
    """A page whose layout may hold fixed pictures (rows may hold texts only
    the document prints, DOCTEXT)."""

    def __init__(self, stem, note):
        super().__init__(stem, note)
        self.pictures = []

    def picture(self, name, width_mm, height_mm):
        w, h = int(width_mm * 100), int(height_mm * 100)
        x = (fc.X0 + fc.X1 - w) // 2
        self.pictures.append({"box": [x, self.y, x + w, self.y + h], "file": "Form\\%s.emf" % name})
        self.doc += ('  <w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><tv:picture src="%s.svg" width-mm="%d" '
                     'height-mm="%d"/></w:r></w:p>\n' % (name, width_mm, height_mm))
        self.y += h + 100

    def write(self, height=None):
        h = super().write(height)
        if self.pictures:
            path = os.path.join(HERE, self.stem + ".jfm")
            with open(path, encoding="utf-8") as f:
                lay = json.load(f)
            lay["layouts"][0]["pictures"] = self.pictures
            with open(path, "w", encoding="utf-8") as f:
                json.dump(lay, f, ensure_ascii=False, indent=1)
                f.write("\n")
        return h


def DPRIME(base, doc="e", w=1000):
    """The primed name: "d’" on paper, "d'" in the document."""
    return [F(base + "\u2019", w, route="paper"), D(base + "'", doc)]


# --- first sheet ------------------------------------------------------------------

def box_heading(p, s):
    """The first heading of the sheet, numbered alike on paper and in the
    document (the title's table header carries no heading of its own)."""
    p.texts.append(fs.text([fc.X0, p.y, fc.X1, p.y + 600], s, 10, "left", fs.GOTHIC, True))
    p.doc += mt.para(s, 10, True)
    p.y += 650


def hei_summary(stem, double, height):
    p = BPage(stem, "flat block: shape summary of the first sheet")
    box_heading(p, "１．形状寸法")
    p.row(["設計アンカー力　Td ＝", F("Td", 1500), LBL("（tf／本）", 1200)], 600)
    p.row(["断面　b ＝", F("b", 900), "mm　h ＝", F("h", 900), "mm　d ＝", F("d", 1100), "mm"] +
          (["　d' ＝"] + DPRIME("d") + ["mm"] if double else []), 600)
    p.row(["張出し長（m）　縦：上", F("縦上", 900), "下", F("縦下", 900), "　横：左", F("横左", 900), "右",
           F("横右", 900)], 600)
    p.write(height)


def cross_summary(stem, double, per_dir, height):
    p = BPage(stem, "cross block: shape summary of the first sheet")
    box_heading(p, "１．形状寸法")
    p.row(["設計アンカー力　Td ＝", F("Td", 1500, "a"), LBL("（tf／本）", 1200)], 600)
    p.row(["腕の長さ（m）　上", F("上", 900, "a"), "下", F("下", 900, "a"), "　左", F("左", 900, "a"), "右",
           F("右", 900, "a")], 600)
    if per_dir:
        for d, name in (("1", "縦梁"), ("2", "横梁")):
            segs = [name + "（mm）　h ＝", F("h" + d, 900, "a"), "b ＝", F("b" + d, 900, "a"), "d ＝",
                    F("d" + d, 900, "a")]
            if double:
                segs += ["d' ＝", F("d%sdash" % d, 900, "a")]
            p.row(segs, 600)
            p.gap(300)
    else:
        segs = ["断面（mm）　h ＝", F("h", 900, "a"), "b ＝", F("b", 900, "a"), "d ＝", F("d", 900, "a")]
        if double:
            segs += ["d' ＝", F("ddash", 900, "a")]
        p.row(segs, 600)
    p.write(height)


def elastic_block():
    p = BPage("JJ100_1S", "elastic-foundation block below the shape summaries")
    # K and E carry the unit of the project's unit system (a field each).
    p.row(["地盤反力係数　K ＝", F("K", 1300, "a"), F("フィールド", TIMES_TEN, align="left"), F("乗", 300, align="left"),
           F("K単位", ELASTIC_UNIT, align="left"), "　梁の弾性係数　E ＝", F("E", 900, "a"), "× 10",
           F("Eべき乗", 300, "a", align="left"), F("E単位", ELASTIC_UNIT, align="left")], 600)
    fc.superscripts(p, ("乗", "Eべき乗"))
    p.write(1250)


def ren_summary(stem, elastic, double, height):
    p = BPage(stem, "continuous slab: shape summary of the first sheet")
    box_heading(p, "１．形状寸法")
    p.row(["設計アンカー力　Td ＝", F("Td", 1500), LBL("（tf／本）", 1200)], 600)
    p.row(["断面　b ＝", F("b", 900), "mm　h ＝", F("h", 900), "mm　d ＝", F("d", 1100), "mm"] +
          (["　d' ＝"] + DPRIME("d") + ["mm"] if double else []), 600)
    if not elastic:
        p.row(["縦方向　スパン数 n ＝", F("l1n", 900, "a"), "　スパン長 ", ELL, "1 ＝", F("l1", 1000, "a"), "m"], 600)
        p.row(["横方向　スパン数 n ＝", F("l2n", 900, "a"), "　スパン長 ", ELL, "2 ＝", F("l2", 1000, "a"), "m"], 600)
        p.row(["張出し長（m）　縦：上", F("縦上", 900), "下", F("縦下", 900), "　横：左", F("横左", 900), "右",
               F("横右", 900)], 600)
    else:
        p.row(["全長（m）　縦 L1 ＝", F("l1", 1000, "a"), "　横 L2 ＝", F("l2", 1000, "a"), "（長さ ", ELL, "）"], 600)
        # The document fills the span data into every summary template.
        p.row([DOCTEXT("スパン数　縦 n ＝ "), D("l1n", "a"), DOCTEXT("　横 n ＝ "), D("l2n", "a"),
               DOCTEXT("　張出し長（m）　上 "), D("縦上"), DOCTEXT("　下 "), D("縦下"), DOCTEXT("　左 "), D("横左"),
               DOCTEXT("　右 "), D("横右")], 600, height=0)
        p.row(["地盤反力係数　K ＝", P("K", 1300), P("フィールド", TIMES_TEN, "left"), P("乗", 300, "left"),
               P("K単位", ELASTIC_UNIT, "left"), "　弾性係数　E ＝", P("E", 900), "× 10", P("Eべき乗", 300, "left"),
               P("E単位", ELASTIC_UNIT, "left")], 600, doc=False)
        fc.superscripts(p, ("乗", "Eべき乗"))
    p.write(height)


# --- opening chapters -------------------------------------------------------------

def hei_policy():
    p = BPage("H111", "flat and cross block: design policy")
    p.heading("１．１　設計方針")
    p.row([F("ブロック", 1700, "a", align="left"), "は、アンカー力を縦梁・横梁の２方向の仮想梁で受けるものとして設計する。"])
    p.row(["アンカー頭部の荷重は、アンカー位置を支点とする片持ち梁として扱う。"])
    p.row([F("負担1", 16000, align="left")])
    h = p.write()
    assert h <= 11500 - 800


def hei_shape(stem, corrected, double):
    p = BPage(stem, "flat block: shape and dimensions")
    p.heading("１．２　設計条件")
    p.row(["(1)　平板ブロックの形状寸法"], 0, 10)
    p.row(["設計アンカー力　Td ＝", F("Td", 1600), LBL("（tf／本）", 1200)])
    if corrected:
        p.row(["アンカー力の補正（横断方向　ζ ＝", F("γ", 800, "a"), "°，水平方向　ψ ＝", F("φ", 800, "a"), "°）"])
        p.row(["補正後のアンカー力　Td' ＝ Td・cosζ・cosψ ＝"] + DPRIME("Td", w=1600) + [LBL("（tf／本）", 1200)])
    p.gap()
    p.row(["縦梁　", ELL, "1 ＝", F("l1", 900), "m　上 ＝", F("l1a", 900), "m　下 ＝", F("l1b", 900), "m"], 600)
    p.row(["横梁　", ELL, "2 ＝", F("l2", 900), "m　左 ＝", F("l2a", 900), "m　右 ＝", F("l2b", 900), "m"], 600)
    p.gap()
    p.row(["(2)　版の断面と支圧板"], 0, 10)
    segs = ["版厚　h ＝", F("h", 900), "mm　有効高　d ＝", F("d", 900), "mm"]
    if double:
        segs += ["　d' ＝"] + DPRIME("d", w=900) + ["mm"]
    p.row(segs, 600)
    p.row(["支圧板の幅　u ＝", F("u", 900), "mm"], 600)
    p.write()


def allowable():
    p = BPage("H124", "flat block and slab: allowable stresses")
    p.row([F("許容応力度", 8000, align="left")], 0, 10)
    for lab, f in (("コンクリートの設計基準強度", "σck"), ("許容曲げ圧縮応力度", "σca"),
                   ("許容せん断応力度", "τca"), ("許容押し抜きせん断応力度", "τpa"),
                   ("許容付着応力度", "τoa"), ("鉄筋の許容引張応力度", "σsa")):
        p.row([lab + "　" + f + " ＝", F(f, 1500), LBL("（kgf／cm", 900), "²)"], 600)
    p.write()


def ground_lines(p, td_doc):
    p.row(["設計アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200, td_doc),
           LBL("（tf／本）", 1200)], 300)


def hei_ground():
    p = BPage("H131_2", "flat block: ground bearing")
    p.heading("１．３　地盤の支持力")
    p.row(["ブロック底面の地盤でアンカー力を支持するものとして、接地圧を照査する。"])
    ground_lines(p, "a")
    p.row(["許容支持力度　qa ＝", F("qa", 1200, "a"), LBL("（tf／m", 800), "²)"], 300)
    p.row(["接地面積　A ＝", F("l1", 900, "a"), "×", F("l2", 900, "a"), "＝", F("A", 900, "a"), "m²"], 300)
    p.row(["接地圧　q ＝ ", F("Td名", 500, "a", align="center"), "／ A ＝", F("Td", 1200, "a"), "／",
           F("A", 900, "a"), "＝", F("q", 1000), LBL("（tf／m", 800), "²)", F("比較1", 400, align="center"), "qa ＝", F("qa", 1000, "a"),
           "　…", F("OK1", 700, align="center")], 300)
    p.write()


# Rule 8 takes the larger of the two overall lengths; b is printed in metres
# like the lengths, so no factor stands before it.
FORMULAS = ["u ＋ d", "u ＋ 2d", "u ＋ h", "u ＋ 2h", "d", "2d", "h", "2h", "max(L1, L2)"]


def sketch(i):
    """The effective-width sketch: the bearing plate u spreading through
    the slab to the virtual beam width b."""
    spread = {0: (1, "d"), 1: (2, "d"), 2: (1, "h"), 3: (2, "h"), 4: (1, "d"), 5: (2, "d"), 6: (1, "h"),
              7: (2, "h"), 8: (0, "L")}[i]
    plate = i < 4
    w, h = 480, 240
    top, bot = 70, 170
    half_u = 40 if plate else 0
    grow = {0: 0, 1: 45, 2: 90}[spread[0]] if i != 8 else 200
    x0, x1 = w / 2 - half_u - grow, w / 2 + half_u + grow
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
             '<rect width="100%" height="100%" fill="white"/>',
             '<rect x="20" y="%d" width="%d" height="%d" fill="#eeeeee" stroke="black" stroke-width="2"/>'
             % (top, w - 40, bot - top)]
    if plate:
        parts.append('<rect x="%d" y="%d" width="%d" height="12" fill="#555555"/>' % (w / 2 - half_u, top - 12,
                                                                                       2 * half_u))
        parts.append('<text x="%d" y="%d" font-size="16" text-anchor="middle">u</text>' % (w / 2, top - 18))
    parts.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black" stroke-dasharray="6,4"/>'
                 % (w / 2 - half_u, top, x0, bot))
    parts.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black" stroke-dasharray="6,4"/>'
                 % (w / 2 + half_u, top, x1, bot))
    parts.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black" stroke-width="2"/>' % (x0, bot + 25, x1,
                                                                                             bot + 25))
    parts.append('<text x="%d" y="%d" font-size="16" text-anchor="middle">b = %s</text>'
                 % (w / 2, bot + 50, FORMULAS[i].replace("×", "x")))
    label = "h" if spread[1] == "h" else "d"
    parts.append('<text x="%d" y="%d" font-size="16">%s</text>' % (w - 50, (top + bot) / 2, label))
    parts.append("</svg>\n")
    with open(os.path.join(HERE, "H141_%d.svg" % (i + 1)), "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def beam_width(i):
    stem = "H141_%d" % (i + 1)
    p = BPage(stem, "virtual beam width")
    p.row([("１．", "1."), F("節", 500, "a", align="center"), "　最大曲げモーメント・最大せん断力の計算"], 0, 10.5)
    p.row([("１．", "1."), F("節", 500, "a", align="center"), ("．１　仮想梁幅", ".1　仮想梁幅")], 0, 10)
    p.row(["仮想梁幅は、支圧板から版内に広がる荷重の分布幅として次式により求める。"])
    p.picture(stem, 96, 48)
    p.row(["b ＝ " + FORMULAS[i] + ("　（L1, L2：縦方向・横方向の全長）" if i == 8 else "")], 900)
    if i < 8:
        p.row(["u ＝", F("u", 900), "m　d ＝", F("d", 900), "m　h ＝", F("h", 900), "m"], 900)
    else:
        p.row(["（u ＝", F("u", 900), "m，d ＝", F("d", 900), "m，h ＝", F("h", 900), "m）"], 900)
    p.row(["仮想梁幅　b ＝", F("b", 900), "m"], 900)
    p.row([F("仮想梁幅", 16000, align="left")])
    p.write()
    sketch(i)


def acting_load(stem, buntan, typ_w):
    p = BPage(stem, "acting load of the blocks")
    p.row([F("作用荷重", 8000, align="left")], 0, 10, heading=True)
    # The section number runs on from "１．" as it is quoted: its box holds
    # the one full-width digit the report writes.
    p.row([("本項は、１．", "本項は、1."), F("節", fc.text_width("４", 9), "a", align="left"), "の計算に用いる作用荷重を示す。"])
    p.row(["対象：", F("ブロック", 3000, align="left")])
    p.row(["アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200), LBL("tf", 500),
           "（アンカー１本あたり）"])
    p.row(["縦梁長　lh ＝", F("lh", 900, "a"), "m　横梁長　lw ＝", F("lw", 900, "a"), "m　仮想梁幅　b ＝",
           F("b", 900), "m"], 600)
    # The anchor force is named as printed above: Td, or Td' where it is reduced.
    def td():
        return F("Td名", 500, "a", align="center")
    rules = {0: ["w ＝", td(), "／ (lh ＋ lw)"], 1: ["w ＝", td(), "／ (lh ＋ lw − b)（交点部を考慮）"],
             2: ["w1 ＝", td(), "／ lh，w2 ＝", td(), "／ lw（一方向で荷重負担）"],
             3: ["w1 ＝", td(), "／ 2 ／ lh，w2 ＝", td(), "／ 2 ／ lw（二方向で荷重負担）"]}
    p.row(rules[typ_w] if buntan == 0 else (["w1 ＝", td(), "／ lh（縦梁で負担）"] if buntan == 1
                                           else ["w2 ＝", td(), "／ lw（横梁で負担）"]), 600)
    p.row(["縦梁　w1 ＝", F("w1", 1100), "　横梁　w2 ＝", F("w2", 1100), LBL("（tf／m）", 1100), "（長さは ", ELL, "）"],
          600)
    p.write()


def header2():
    p = BPage("Header2", "cross block: heading above the acting load")
    p.row([F("Setu", 12000, align="left")], 0, 10.5, heading=True)
    h = p.write()
    assert h <= 2000 - 100


def block_formulas(p, d, at_x, s_zero):
    """The moment and shear of the cantilever from the anchor, checked at xm
    and xs from the support: the longer arm less the check position."""
    w = "w%d" % d
    arm = [ELL, F("LsoeA", 500, "a", align="center")]
    p.row(["位置　xm ＝", F("xm", 900, "a"), "m" + ("（支点から）" if at_x else "（支点上）"), "　xs ＝",
           F("xs", 900, "a"), "m" + ("（支点上）" if s_zero else "（支点から）")], 600)
    if at_x:
        moment = ["(", ELL, F("LsoeA", 500, "a", align="center"), "− xm)"]
    else:
        moment = arm
    p.row(["最大曲げモーメント　Mmax ＝ " + w + " ×"] + moment + ["² ／ 2 ＝", F("MmaxA", 1300), LBL("（tf・m）", 1100)],
          600)
    if s_zero:
        p.row(["最大せん断力　Smax ＝ " + w + " ×"] + arm + [" ＝", F("SmaxA", 1300), LBL("（tf）", 700)], 600)
        return
    # A check position beyond the arm leaves no shear there: the formula
    # gives a negative S, and the line below says why Smax is 0.
    shear = ["(", ELL, F("LsoeA", 500, "a", align="center"), "− xs)"]
    p.row(["最大せん断力　", F("Smax名", fc.text_width("Smax", 9), align="center"), "＝ " + w + " ×"] + shear +
          [" ＝", F("SmaxA", 1300), LBL("（tf）", 700)], 600)
    p.row([F("Smax注", 15000, align="left")], 600)


def forces(stem, d, at_x, s_zero):
    p = BPage(stem, "section forces of the loaded beam")
    p.row([("１．", "1."), F("節", 500, "a", align="center"), "　断面力"], 0, 10.5)
    p.row(["(1)　" + ("縦梁" if d == 1 else "横梁")], 0, 10)
    p.row(["荷重　w1 ＝", F("w1", 1100, "a"), "　w2 ＝", F("w2", 1100, "a"), LBL("（tf／m）", 1100)])
    p.row(["張出し長　", ELL, F("LsoeA", 500, "a", align="center"), "＝", F("l%da" % d, 900, "a"), "m"], 600)
    block_formulas(p, d, at_x, s_zero)
    p.row(["縦梁　Mmax1 ＝", F("Mmax1", 1300), "Smax1 ＝", F("Smax1", 1300)], 600)
    p.row(["横梁　Mmax2 ＝", F("Mmax2", 1300), "Smax2 ＝", F("Smax2", 1300)], 600)
    p.write()


def forces_yoko(stem, at_x, s_zero):
    p = BPage(stem, "section forces of the horizontal beam")
    p.row(["(2)　横梁の", F("モーメント", 8000, align="left")], 0, 10)
    p.row(["荷重　w2 ＝", F("w2", 1100, "a"), LBL("（tf／m）", 1100)])
    p.row(["張出し長　", ELL, F("LsoeA", 500, "a", align="center"), "＝", F("l2a", 900, "a"), "m"], 600)
    block_formulas(p, 2, at_x, s_zero)
    p.row(["横梁　Mmax2 ＝", F("Mmax2", 1300), "Smax2 ＝", F("Smax2", 1300), "（荷重の長さは ", ELL, "）"], 600)
    p.write()


def punching():
    p = BPage("H181", "punching shear")
    p.row([("１．", "1."), P("節_1", 9000, "left"), D("節", "a"), DOCTEXT("　押し抜きせん断応力度")], 0, 10.5, heading=True)
    p.row([("１．", "1."), P("節_2", 9000, "left"), D("節", "a"), DOCTEXT(".1　検討条件")], 0, 10.5, heading=True)
    p.row(["アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200, "a"), LBL("tf", 500),
           "（アンカー１本あたり）"])
    p.row(["支圧板の幅　u ＝", F("umm", 900), "mm ＝", F("ucm", 900), LBL("cm", 500)], 600)
    p.row(["有効高　d ＝", F("dmm", 900), "mm ＝", F("dcm_1", 900), LBL("（cm）", 700)], 600)
    p.row(["押し抜きせん断の周長　up ＝ 4u ＋ πd ＝", F("up_1", 1000), LBL("cm", 500)], 600)
    p.row([("１．", "1."), P("節_3", 9000, "left"), D("節", "a"), DOCTEXT(".2　検討結果")], 0, 10.5, heading=True)
    p.row(["τp ＝", F("Td名", 500, "a", align="center"), "× 10", F("べき乗", 300, "a", align="left"), "／ (up × d) ＝",
           F("Td", 1200, "a"), "× 10", F("べき乗", 300, "a", align="left"),
           "／ (", F("up_2", 1000), "×", F("dcm_2", 900), ") ＝", F("τp", 900)], 600)
    p.row(["τp ＝", F("τp", 900), F("比較1", 400, align="center"), "τpa ＝", F("τpa", 900), "　…",
           F("OK1", 700, align="center")], 600)
    p.row(["（応力度の単位：", LBL("（kgf／cm", 900), "²)）"], 600)
    fc.superscripts(p, ("べき乗",))
    p.write()


# --- cross block --------------------------------------------------------------------

def cross_shape(stem, corrected, double, per_dir):
    p = BPage(stem, "cross block: shape and dimensions")
    p.heading("１．２　設計条件")
    p.row(["(1)　十字ブロックの形状寸法"], 0, 10)
    p.row(["設計アンカー力　Td ＝", F("Td", 1600, "a"), LBL("（tf／本）", 1200)])
    if corrected:
        p.row(["アンカー力の補正（横断方向　ζ ＝", F("ζ", 800, "a"), "°，水平方向　ψ ＝", F("φ", 800, "a"), "°）"])
        p.row(["補正後のアンカー力　Td' ＝ Td・cosζ・cosψ ＝", F("Tddash", 1600, "a"), LBL("（tf／本）", 1200)])
    p.gap()
    p.row(["縦梁　L1 ＝", F("L1", 900), "m　上 ", ELL, "1a ＝", F("l1a", 900), "m　下 ", ELL, "1b ＝", F("l1b", 900),
           "m"], 600)
    p.row(["横梁　L2 ＝", F("L2", 900), "m　左 ", ELL, "2a ＝", F("l2a", 900), "m　右 ", ELL, "2b ＝", F("l2b", 900),
           "m"], 600)
    p.gap()
    p.row(["(2)　梁の断面"], 0, 10)
    if per_dir:
        for d, name in (("1", "縦梁"), ("2", "横梁")):
            segs = [name + "　b ＝", F("b" + d, 900), "h ＝", F("h" + d, 900), "d ＝", F("d" + d, 900)]
            if double:
                segs += ["d' ＝", F("d%sdash" % d, 900)]
            p.row(segs + ["（mm）"], 600)
    else:
        segs = ["断面　b ＝", F("b", 900), "h ＝", F("h", 900), "d ＝", F("d", 900)]
        if double:
            segs += ["d' ＝", F("ddash", 900)]
        p.row(segs + ["（mm）"], 600)
    p.write()


def cross_ground(stem, per_dir):
    p = BPage(stem, "cross block: ground bearing")
    p.heading("１．３　地盤の支持力")
    p.row(["ブロック底面の地盤でアンカー力を支持するものとして、接地圧を照査する。"])
    ground_lines(p, "a")
    p.row(["許容支持力度　qa ＝", F("qa_1", 1200), LBL("（tf／m", 800), "²)"], 300)
    p.row(["梁長　L1 ＝", F("L1_1", 900), "m　L2 ＝", F("L2_1", 900), "m"], 300)
    if per_dir:
        p.row(["接地面積　A ＝ L1 × b1 ＋ L2 × b2 － b1 × b2（b1 ＝", F("b1", 800, "a"), "m，b2 ＝", F("b2", 800, "a"),
               "m）＝", F("A", 900, "a"), "m²"], 300)
    else:
        p.row(["接地面積　A ＝ (L1 ＋ L2 － b) × b（b ＝", F("b", 800, "a"), "m）＝", F("A", 900, "a"), "m²"], 300)
    p.row(["接地圧　q ＝ ", F("Td名", 500, "a", align="center"), "／ A ＝", F("Td", 1200, "a"), "／",
           F("A", 900, "a"), "＝", F("q", 1000, "a"), LBL("（tf／m", 800), "²)"], 300)
    p.row(["q ＝", F("q", 1000, "a"), F("比較1", 400, align="center"), "qa ＝", F("qa_2", 1000),
           "（L1 ＝", F("L1_2", 800), "m，L2 ＝", F("L2_2", 800), "m）…", F("判定1", 700, align="center")], 300)
    p.write()


# --- continuous slab ---------------------------------------------------------------

def ren_policy(stem, single, limit):
    p = BPage(stem, "continuous slab: design policy")
    p.heading("１．１　設計方針")
    p.row(["連続板は、アンカー力を縦・横２方向の連続した仮想梁で受けるものとして設計する。"])
    if single:
        p.row([F("負担1", 16000, align="left")])
        p.gap()
        p.row(["荷重の長さは ", ELL, "（m）で表し、仮想梁長はスパン長と張出し長の和とする。"])
        # The whole anchor force over the whole length of the virtual beam.
        p.row(["w ＝ Td × n ／ Σ", ELL], 900)
        p.row(["Σ", ELL, " ＝ スパン長の和 ＋ 張出し長の和"], 900)
        p.row(["（n：アンカー本数）"], 900)
    else:
        for i in range(1, 5):
            p.row([F("荷重負担%d" % i, 16000, align="left")])
        p.row(["荷重の長さは ", ELL, "（m）で表す。"])
    h = p.write()
    assert h <= limit - 800, (stem, h)


def ren_shape(stem, corrected, double):
    p = BPage(stem, "continuous slab: shape and dimensions")
    p.heading("１．２　設計条件")
    p.row(["(1)　連続板の形状寸法"], 0, 10)
    p.row(["設計アンカー力　Td ＝", F("Td", 1600, "a"), LBL("tf", 500), "（アンカー１本あたり）"])
    if corrected:
        p.row(["アンカー力の補正（横断方向　ζ ＝", F("γ", 800, "a"), "°，水平方向　ψ ＝", F("φ", 800, "a"), "°）"])
        p.row(["補正後のアンカー力　Td' ＝ Td・cosζ・cosψ ＝"] + DPRIME("Td", w=1600) + [LBL("tf", 500)])
    p.gap()
    p.row(["縦方向　n ＝", F("l1n", 600), "　", ELL, "1 ＝", F("l1", 900), "m　上 ＝", F("l1a", 900), "m　下 ＝",
           F("l1b", 900), "m"], 600)
    p.row(["横方向　n ＝", F("l2n", 600), "　", ELL, "2 ＝", F("l2", 900), "m　左 ＝", F("l2a", 900), "m　右 ＝",
           F("l2b", 900), "m"], 600)
    p.gap()
    p.row(["(2)　版の断面と支圧板"], 0, 10)
    segs = ["版厚　h ＝", F("h", 900), "mm　有効高　d ＝", F("d", 900), "mm"]
    if double:
        segs += ["　d' ＝", F("ddash", 900), "mm"]
    p.row(segs, 600)
    p.row(["支圧板の幅　u ＝", F("u", 900), "mm"], 600)
    p.write()


def ren_ground(stem, elastic):
    p = BPage(stem, "continuous slab: ground bearing")
    p.heading("１．３　地盤の支持力")
    p.row(["版底面の地盤で全アンカー力を支持するものとして、接地圧を照査する。"
           if not elastic else "弾性床上の版として、版底面の接地圧を照査する。"])
    p.row(["設計アンカー力　", F("Td名", 500, "a", align="center"), " ＝", F("Td", 1200), LBL("（tf／本）", 1200)])
    p.row(["アンカー本数　N ＝", F("本数", 600), "本"], 300)
    p.row(["版の全長　", ELL, "1 ＝", F("l1", 900, "a"), "m　", ELL, "2 ＝", F("l2", 900, "a"), "m"], 300)
    # On supports every anchor bears on its share of the slab, on elastic
    # foundation the one anchor on the whole slab.
    if elastic:
        p.row(["接地面積　A ＝ ", ELL, "1 × ", ELL, "2 ＝", F("l1", 900, "a"), "×", F("l2", 900, "a"), "＝",
               F("A", 900, "a"), "m²"], 300)
    else:
        p.row(["接地面積（アンカー１本あたり）　A ＝ ", ELL, "1 × ", ELL, "2 ／ N ＝", F("l1", 900, "a"), "×",
               F("l2", 900, "a"), "／", F("本数", 600), "＝", F("A", 900, "a"), "m²"], 300)
    p.row(["許容支持力度　qa ＝", F("qa", 1200, "a"), LBL("（tf／m", 800), "²)"], 300)
    # The operands as the check divides them: the anchor force of the first
    # row over the area A.
    p.row(["接地圧　q ＝ ", F("Td名", 500, "a", align="center"), "／ A ＝", F("Td", 1200, "a"), "／",
           F("A", 900, "a"), "＝", F("q", 1000), LBL("（tf／m", 800), "²)",
           F("比較1", 400, align="center"), "qa ＝", F("qa", 1000, "a"), "…", F("OK1", 700, align="center")], 300)
    p.write()


def main():
    hei_summary("HH100_1T_1", False, 4450)
    hei_summary("HH100_1T_2", True, 5100)
    elastic_block()
    hei_policy()
    for corrected, double, n in ((True, False, 2), (True, True, 4), (False, False, 6), (False, True, 8)):
        hei_shape("H121_%d" % n, corrected, double)
    allowable()
    hei_ground()
    for i in range(9):
        beam_width(i)
    header2()
    for k in range(4):
        acting_load("H142_%d" % (k + 1), 0, k)
    acting_load("H142_5", 1, 2)
    acting_load("H142_7", 2, 2)
    for n in range(1, 9):
        forces("H1431_%d" % n, 2 if n > 4 else 1, ((n - 1) % 4) >= 2, n % 2 == 1)
    for n in range(1, 5):
        forces_yoko("H1432_%d" % n, n >= 3, n % 2 == 1)
    punching()
    for (double, per_dir), h in (((False, False), 4450), ((False, True), 5700), ((True, False), 5100),
                                 ((True, True), 7000)):
        cross_summary("JJ100_1T_%d" % ((3 if double else 1) + (0 if per_dir else 1)), double, per_dir, h)
    for corrected in (False, True):
        for double in (False, True):
            for per_dir in (True, False):
                cross_shape("J121%s_%d" % ("e" if corrected else "", (3 if double else 1) + (0 if per_dir else 1)),
                            corrected, double, per_dir)
    cross_ground("J131_3", False)
    cross_ground("J131_4", True)
    ren_summary("RR100_1T_1", False, False, 7000)
    ren_summary("RR100_1T_2", False, True, 7600)
    ren_summary("RR100_1S_1", True, False, 4450)
    ren_summary("RR100_1S_2", True, True, 5100)
    ren_policy("R111_0", False, 12000)
    ren_policy("R111_1", True, 19000)
    for corrected, double, n in ((True, False, 1), (True, True, 3), (False, False, 5), (False, True, 7)):
        ren_shape("R121_%d" % n, corrected, double)
    ren_ground("R131_2", False)
    ren_ground("R131_4", True)


if __name__ == "__main__":
    main()
