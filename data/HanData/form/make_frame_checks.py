#!/usr/bin/env python3
"""Writes the layouts (*.jfm) and document template sources (*.xml) of the
section-force and stress-check chapters of the frame calculation reports:
section forces of the frame on supports (142_11 … 142_46, summary 142_5),
of the beam on elastic foundation (NS142_1 … 3, NS143_1, 2), and the stress
checks of a beam designed by allowable stresses (152_1 … 3, 153_1, the shear
pages 15X_1 … 4, with 15X_5, 6 for stirrups the section cannot hold,
and the stirrup pages 15y_1, 2, with 15y_3, 4 for stirrups
the section cannot hold), the bearing stress (171_1 … 4, and 171_0 where no
area was formed), the anchor plates and the lap joints. Uses the page
helpers of make_frame_chapters.py. Run again after a change:
python3 make_frame_checks.py"""
import os

import make_frame_chapters as fc

F, P, D, ELL = fc.F, fc.P, fc.D, fc.ELL
ONE, SUB = fc.ONE, fc.SUB


def L(label, w=900):
    """A unit label; repeated labels are numbered copies."""
    return F(label, w, "a", align="left")


def N(name, w=1300):
    return F(name, w, "a")


def T(name, w=600):
    """An exact text field (comparison marks, judgements)."""
    return F(name, w, "e", align="center")


# A judgement field holds "OK" or "OUT" at the row's 9 pt unshrunk.
JUDGE = fc.text_width("OUT", 9)
# A bar diameter with its decimal ("12.7", "22.2") at the row's 9 pt unshrunk.
PHI = fc.text_width("22.2", 9)
# The names of the adopted candidates, at the row's 9 pt unshrunk.
ADOPTED_M = max(fc.text_width(t, 9) for t in ("MA", "MC"))
ADOPTED_S = max(fc.text_width(t, 9) for t in ("SA", "SC", "SA'"))
# The name of the design moment, "Mmax" or the reduced "M'max".
MMAX_NAME = fc.text_width("M'max", 9)


SEC = F("節", 500, "a", align="center")


def POW(name="べき乗"):
    """The exponent of a power of ten written by the program ("3", "6"):
    raised after the "10" it belongs to (see sup())."""
    return F(name, 300, "a", align="left")


def sup(p, names=("べき乗",)):
    """Prints the exponent fields of the page raised and small."""
    fc.superscripts(p, names)


def placed(p, y, cells, size=9):
    """Boxes of a row set at given places rather than one after the other:
    cells are (left, right, fixed text or field) in 0.01 mm, at the height y
    of a row. Paper only: the caller writes the row's paragraph."""
    for x0, x1, s in cells:
        box = [x0, y, x1, y + fc.ROW]
        if isinstance(s, str):
            p.texts.append(fc.fs.text(box, s, size, "left"))
        else:
            p.fields.append(fc.fs.field(p.paper_name(s.name), box, size, s.align))

# --- section forces, frame on supports ---------------------------------------------


def supports(d, with_x, count):
    """The moments and shears of one beam direction by the beam scheme of its
    span count, each candidate with the formula it is calculated by, then the
    design values: the larger candidate (the overhang's on equality)."""
    second = {0: 1, 1: 2, 2: 3, 3: 4}.get(count, 6)
    stem = "N142_%d%d" % ((1 if d == 1 else 3) + (1 if with_x else 0), second)
    p = fc.Page(stem, "section forces, frame on supports")
    ds = str(d)
    name = "縦梁" if d == 1 else "横梁"
    w = "w" + ds
    span = [ELL, ds]

    def arm(label):
        return [ELL, F(label, 500, "a", align="left")]

    longer, shorter = arm("LsoeA"), arm("LsoeB")
    # The shear is checked at xs from the support where xs is given (x is
    # the neutral-axis depth of the stress check).
    less_x = ["　−　" + w + " × xs"] if with_x else []
    if d == 1:
        p.row([ONE, SEC, SUB(2), "　最大曲げモーメント・最大せん断力"], 0, 10)
        p.row(["(1)　" + name], 0, 10)
    else:
        # The horizontal beam is item (2) of the heading of the vertical
        # beam's page, or item (1) under its own heading when it alone
        # carries the load.
        p.row([F("段", 12000, align="left")], 0, 10, heading=True)
        p.row([F("カッコ", 500, align="left"), "　" + name], 0, 10)
    p.row(["支間長　"] + span + [" ＝", N("l" + ds, 900), "m　荷重　" + w + " ＝", N(w, 1100)], 600)
    p.row(["張出し長　"] + longer + ["＝", N("l%sa" % ds, 900), "m　"] + shorter + ["＝", N("l%sb" % ds, 900),
           "m（長い方の", F("AorB", 400, "a", align="center"), "側で照査）"], 600)
    if with_x:
        p.row(["最大せん断力の位置　xs ＝", N("x", 900), "m（支点から）"], 600)
    p.gap()
    if count == 0:
        p.row(["スパンがないため、梁をアンカー位置から張り出した片持ち梁として求める。"])
        p.row(["MA ＝ " + w + " × "] + longer + ["² ／ 2 ＝", N("MmaxA"), L("（tf・m）")], 600)
        p.row(["SA ＝ " + w + " × "] + longer + less_x + [" ＝", N("SmaxA"), L("（tf）", 700)], 600)
        p.gap()
        p.row(["設計に用いる最大値"])
        p.row(["Mmax ＝ MA ＝", N("Mmax" + ds), L("（tf・m）")], 600)
        p.row(["Smax ＝ SA ＝", N("Smax" + ds), L("（tf）", 700)], 600)
        p.write()
        return
    if count == 1:
        p.row(["１スパンの両端に張出しをもつ梁として求める。"])
        p.row(["支間　MC ＝ " + w + " ／ (8"] + span + ["²) × (("] + span + [" ＋ "] + longer + [")² − "] + shorter +
              ["²)"], 600)
        p.row(["× (("] + span + [" − "] + longer + [")² − "] + shorter + ["²) ＝", N("MmaxC"), L("（tf・m）")], 1500)
    else:
        p.row(["梁をアンカー位置で支持された連続梁として、係数により求める。"])
        p.row(["支間　MC ＝", F("Mnume", 400, align="center"), "／", F("Mdeno", 400, align="center"),
               "× " + w + " × "] + span + ["² ＝", N("MmaxC"), L("（tf・m）")], 600)
    p.row(["張出し　MA ＝ " + w + " × "] + longer + ["² ／ 2 ＝", N("MmaxA"), L("（tf・m）")], 600)
    if count == 1:
        p.row(["支点の支間側　SA ＝ " + w + " ／ (2"] + span + [") × ("] + span + ["² ＋ "] + longer + ["² − "] +
              shorter + ["²)"] + less_x, 600)
        p.row(["＝", N("SmaxA"), L("（tf）", 700)], 1500)
        p.row(["支点の張出し側　SA' ＝ " + w + " × "] + longer + less_x + [" ＝", N("SmaxAdash"), L("（tf）", 700)],
              600)
    else:
        p.row(["中間支点　SC ＝", F("Snume", 400, align="center"), "／", F("Sdeno", 400, align="center"),
               "× " + w + " × "] + span + less_x + [" ＝", N("SmaxC"), L("（tf）", 700)], 600)
        p.row(["端支点の張出し側　SA ＝ " + w + " × "] + longer + less_x + [" ＝", N("SmaxA"), L("（tf）", 700)], 600)
    p.gap()
    p.row(["設計に用いる最大値（大きい方）"])
    # The name adopted ("MC", "SA'") stands at the row's size, unshrunk.
    p.row(["MC", T("M比較", 400), "MA　∴ Mmax ＝", T("M採用", ADOPTED_M), "＝", N("Mmax" + ds), L("（tf・m）")], 600)
    p.row([("SA" if count == 1 else "SC"), T("S比較", 400), ("SA'" if count == 1 else "SA") + "　∴ Smax ＝",
           T("S採用", ADOPTED_S), "＝", N("Smax" + ds), L("（tf）", 700)], 600)
    p.write()


def summary(stem, number):
    """The design section forces: item "(3)" after the two beams of the
    supports model (N142_5), or sub-section "１．４．４" after the
    sub-sections 2 and 3 of the beam on elastic foundation (N142_5D), which
    stands in the headings' face."""
    p = fc.Page(stem, "section forces, summary")
    # The heading's number in the headings' face takes the room of
    # "１．５．４" at its size.
    heading = number != "番号"
    # The number's box takes the room of its text ("(3)", "１．５．４"), so
    # the title follows it with no more than its own blank.
    room = fc.text_width("１．５．４" if heading else "(3)", 10)
    p.row([F(number, room, align="left"), "　設計断面力（縦梁・横梁の大きい方）"], 0, 10,
          heading=heading)
    p.row([F("Mmax名", MMAX_NAME, align="left"), "＝", F("Mmax", 1300), L("（tf・m）")], 600)
    p.row(["Smax ＝", F("Smax", 1300), L("（tf）", 700)], 600)
    p.write()


# --- section forces, beam on elastic foundation ---------------------------------------

def elastic_moment(stem, corrected, limited):
    p = fc.Page(stem, "bending moment, beam on elastic foundation")
    # The report writes the whole heading ("１．４．２ 縦梁の最大曲げモーメント
    # （弾性床上の梁：独立板）") into one field: the number, the beam's
    # direction and the member's name run on without the blanks that boxes
    # of their own would leave between them.
    p.row([F("段", 16000, align="left")], 0, 10, heading=True)
    p.row(["集中荷重　p ＝", N("p"), "　特性値　β ＝", N("β", 1200)], 600)
    p.row(["Mmax ＝ p ／ (4β) ＝", N("Mmax"), L("（tf・m）")], 600)
    if corrected:
        p.gap()
        p.row(["アンカー頭部の支圧幅による曲げモーメントの補正"])
        p.row(["梁高　h ＝", N("hmm", 900), "mm ＝", N("hm", 900), "m"], 600)
        if limited:
            p.row(["ΔM' ＝ p × h ／ 8 ＝", N("ΔMdash"), L("（tf・m）"), "　ΔM'' ＝ 0.1 × Mmax ＝", N("ΔMdashdash"),
                   L("（tf・m）")], 600)
            p.row(["ΔM' ", T("比較1", 400), " ΔM'' より小さい方を補正量とする。"], 600)
        p.row(["ΔM ＝", N("ΔM"), L("（tf・m）")], 600)
        p.row(["M'max ＝ Mmax − ΔM ＝", N("Mdashmax"), L("（tf・m）")], 600)
    p.write()


def elastic_shear(stem, with_x):
    p = fc.Page(stem, "shear force, beam on elastic foundation")
    p.row(["最大せん断力"], 0, 10)
    p.row(["集中荷重　p ＝", N("p"), L("（tf）", 700)], 600)
    if with_x:
        p.row(["照査位置　xs ＝", N("x", 900), "m　特性値　β ＝", N("β", 1200)], 600)
        # The shear of a point load on a beam on elastic foundation at xs
        # from the load.
        p.row(["Smax ＝ p ／ 2 × e^(−β・xs) × cos(β・xs) ＝", N("Smax"), L("（tf）", 700)], 600)
    else:
        p.row(["Smax ＝ p ／ 2 ＝", N("Smax"), L("（tf）", 700)], 600)
    p.write()


# --- stress checks --------------------------------------------------------------------

def section_rows(p, double):
    segs = ["梁幅　b ＝", N("b", 900), "　梁高　h ＝", N("h", 900), "　有効高　d ＝", N("d", 900)]
    if double:
        segs += ["　d' ＝", N("ddash", 900)]
    p.row(segs + ["（mm）"], 600)


def bars_single():
    p = fc.Page("N152_1", "stress check, section with single bars")
    p.row([ONE, SEC, "　断面の照査　", F("枠1", 2000, align="left")], 0, 10.5)
    p.row(["(1)　曲げ応力度の照査"], 0, 10)
    section_rows(p, False)
    p.row(["引張鉄筋　", F("引張鉄筋径", 900, "a", align="left"), "×", N("引張本数", 500), "本　As ＝", N("As"),
           L("（cm", 500), "²)"], 600)
    p.row(["１本あたり　as ＝", N("引張as"), L("（cm", 500), "²)"], 600)
    p.row(["鉄筋比　p ＝ As ／ (b × d) ＝", N("p", 1200)], 600)
    # The modular ratio of the allowable-stress design, a constant of the
    # calculation.
    p.row(["ヤング係数比　n ＝ 15"], 600)
    p.row(["k ＝ √(2np + (np)²) − np ＝", N("k", 1000), "　j ＝ 1 − k／3 ＝", N("j", 1000)], 600)
    p.row(["m ＝ k ／ (2p) ＝", N("m", 1000), "　（長さの単位", L("（cm）", 700), "）"], 600)
    p.write()


def stresses_single():
    p = fc.Page("N152_3", "stress check, bending stresses with single bars")
    p.row(["曲げ応力度"], 0, 10)
    p.row(["b ＝", N("b", 900), "　d ＝", N("d", 900), L("（cm）", 700), "　As ＝", N("As"), L("（cm", 500), "²)"],
          600)
    p.row(["j ＝", N("j", 900), "　m ＝", N("m", 900), "　", F("Mmax名", MMAX_NAME, align="left"), "＝", N("Mmax")], 600)
    # The formula names the moment the line above prints (Mmax, or M'max
    # where it is reduced at the plate).
    p.row(["鉄筋の引張応力度　σs ＝ ", F("Mmax名", MMAX_NAME, align="left"), " × 10", POW(), "／ (As × j × d)"], 600)
    p.row(["σs ＝", N("σs"), T("比較1", 400), "σsa ＝", N("σsa"), L("（kgf／cm", 1100), "²)　", T("判定1", JUDGE)],
          600)
    p.row([P("Titleσc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の圧縮応力度", 9)
    p.row(["σc ＝ σs ／ m ＝", N("σc"), T("比較2", 400), "σca ＝", N("σca"), L("（kgf／cm", 1100), "²)　",
           T("判定2", JUDGE)], 600)
    sup(p)
    h = p.write()
    assert 800 + h <= 8500, ("N152_3", h)


def bars_double():
    p = fc.Page("N152_2", "stress check, section with double bars")
    p.row([ONE, SEC, "　断面の照査　", F("枠1", 2000, align="left")], 0, 10.5)
    p.row(["(1)　曲げ応力度の照査（複鉄筋）"], 0, 10)
    section_rows(p, True)
    p.row(["圧縮鉄筋　", F("圧縮鉄筋径", 900, "a", align="left"), "×", N("圧縮本数", 500), "本　As' ＝",
           N("Asdash"), L("（cm", 500), "²)　as' ＝", N("圧縮as")], 600)
    p.row(["引張鉄筋　", F("引張鉄筋径", 900, "a", align="left"), "×", N("引張本数", 500), "本　As ＝", N("As"),
           L("（cm", 500), "²)　as ＝", N("引張as")], 600)
    p.row(["As' ／ As ＝", N("比率", 900), "　p' ＝", N("pdash", 1100), "　p ＝", N("p", 1100)], 600)
    p.row(["k ＝", N("k", 900), "　x ＝ k × d ＝", N("x", 1000), L("（cm）", 700), "　j ＝", N("j", 900)], 600)
    p.write()


def stresses_double():
    p = fc.Page("N153_1", "stress check, bending stresses with double bars")
    p.row(["曲げ応力度（複鉄筋）"], 0, 10)
    p.row(["b ＝", N("b", 900), "　d ＝", N("d", 900), "　d' ＝", N("ddash", 900), "　", F("Mmax名", MMAX_NAME,
           align="left"), "＝", N("Mmax")], 600)
    p.row(["p ＝", N("p", 1100), "　p' ＝", N("pdash", 1100), "　k ＝", N("k", 900), "　j ＝", N("j", 900)], 600)
    p.row([P("Titleσc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の圧縮応力度", 9)
    p.row(["σc ＝ ", F("Mmax名", MMAX_NAME, align="left"), " × 10", POW(), "／ (b d² × k/2 × (1 − k/3) + …) ＝",
           N("σc")], 600)
    p.row(["σc ＝", N("σc"), T("比較1", 400), "σca ＝", N("σca"), L("（kgf／cm", 1100), "²)　", T("判定1", JUDGE)],
          600)
    p.row(["圧縮鉄筋の応力度　σs' ＝", N("σsdash")], 600)
    p.row(["σs ＝", N("σs"), T("比較2", 400), "σsa ＝", N("σsa"), L("（kgf／cm", 1100), "²)　", T("判定2", JUDGE)],
          600)
    sup(p)
    h = p.write()
    assert 800 + h <= 16500, ("N153_1", h)


def shear(stem, stirrups, per_check, unplaceable=False):
    """per_check: the maximum shear stress (over j × d) of the second
    shear-stress case; the first takes the mean stress over d.
    unplaceable: stirrups are needed but the section cannot hold them; the
    bars then carry the whole shear and the bond stress is not halved."""
    p = fc.Page(stem, "stress check, shear and bond")
    p.row(["(2)　せん断応力度および付着応力度の照査"], 0, 10)
    p.row([P("Titleτc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#のせん断応力度", 9)
    p.row(["τc ＝ Smax × 10", POW(), "／ (b × j × d)　b ＝" if per_check else "／ (b × d)　b ＝", N("b", 900), "d ＝", N("d", 900),
           "Smax ＝", N("Smax")], 600)
    p.row(["j ＝", N("j", 900), "　τc ＝", N("τc"), T("比較1", 400), "τca ＝", N("τca"), L("（kgf／cm", 1100),
           "²)", T("判定1", JUDGE)], 600)
    if unplaceable:
        p.row(["スターラップを配置できない（(3)参照）。付着応力度はせん断力の全部で照査する。"], 600)
    elif stirrups:
        p.row(["τc が τca を超える部分はスターラップで負担させる。" if per_check else
               "せん断力の一部をスターラップで負担させる。"], 600)
    else:
        p.row(["スターラップは配置しない。"], 600)
    p.row([P("Titleτo", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("鉄筋と#Wakuzai#の付着応力度", 9)
    # Where stirrups carry the shear the bond stress is taken at half.
    half = "／ 2" if stirrups else ""
    p.row(["τo ＝ Smax × 10³ ／ (U × n × j × d)" + half + "　U ＝", N("U", 900), "　n ＝", N("本数", 500)], 600)
    p.row(["τo ＝", N("τo"), T("比較2", 400), "τoa ＝", N("τoa"), L("（kgf／cm", 1100), "²)", T("判定2", JUDGE)],
          600)
    sup(p)
    h = p.write()
    assert 16500 + h <= 29700, (stem, h)


def stirrup(stem, by_pitch, placeable=True):
    """placeable False: the page of stirrups the section cannot hold (the
    minimum cover does not fit): the shear left for them and the verdict,
    no required area and no provided one."""
    p = fc.Page(stem, "stress check, stirrups" + ("" if placeable else " that cannot be placed"))
    # The third item of the direction's stress checks, after (1) and (2).
    p.row(["(3)　スターラップの照査"], 0, 10)
    p.row([P("TitleSc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の負担するせん断力", 9)
    # The concrete carries half of τca over the section: with the lever arm
    # j × d (first case) or over the effective depth d alone (second case).
    if by_pitch:
        p.row(["Sc ＝ τca × b × d ／ 2 ＝", N("τca"), "× ", N("b", 900), "×", N("d", 900), "／ 2 ＝", N("Sc")],
              600)
    else:
        p.row(["Sc ＝ τca × b × j × d ／ 2 ＝", N("τca"), "× ", N("b", 900), "×", N("j", 900), "×", N("d", 900),
               "／ 2 ＝", N("Sc")], 600)
    p.row(["Sv ＝ Smax × 10", POW(), "− Sc ＝", N("Smax"), "× 10", POW(), "−", N("Sc"), "＝", N("Sv"),
           L("（kgf）", 800)], 600)
    if not placeable:
        p.row(["配置鉄筋　", F("鉄筋径", 900, "a", align="left"),
               "：最小かぶりを確保できないため、スターラップを配置できない。　…", T("判定1", JUDGE)], 600)
        sup(p)
        p.write()
        return
    segs = ["必要鉄筋量　asbar ＝ Sv × s ／ (σsa × j × d)　s ＝", N("Sp", 600), L("cm", 400), "　σsa ＝", N("σsa")]
    if by_pitch:
        segs += ["　j ＝", N("j", 900)]
    p.row(segs, 600)
    # The required area is rounded up: the quotient, then the value taken.
    p.row(["asbar ＝", N("asbar計算", 1400), "→", N("asbar"), L("（cm", 500), "²)（切り上げ）"], 600)
    p.row(["配置鉄筋　", F("鉄筋径", 900, "a", align="left"), "　as ＝", N("as"), "×", N("本数", 500), "本"], 600)
    p.row(["As ＝", N("As"), T("比較1", 400), "asbar …", T("判定1", JUDGE)], 600)
    if by_pitch:
        p.row(["（スターラップの間隔は配置間隔による）"], 600)
    # The spacing against the smallest spacing of the section settings, in
    # columns of their own: the value and its unit, the sign, the smallest
    # spacing and its unit, then the verdict.
    placed(p, p.y, [(2600, 6300, "スターラップ間隔　s ＝"), (6300, 7200, F("Sp2")),
                    (7260, 7900, F("単位2", align="left")), (7900, 8400, T("比較2")),
                    (8400, 9300, F("Smin")), (9360, 10000, F("単位3", align="left")),
                    (10000, 12400, "（最小間隔）…"), (12400, 13185, T("判定2"))])
    p.doc += fc.mt.para("スターラップ間隔　s ＝#Sp2##単位2#　#比較2#　#Smin##単位3#（最小間隔）…#判定2#", 9)
    p.y += fc.ROW
    sup(p)
    p.write()


# --- bearing stress, anchor plates ----------------------------------------------------

def image(p, name, w, h):
    """A picture field: paper draws the picture into the box, the document
    replaces the mark's paragraph."""
    x = fc.X0 + 600
    p.fields.append({"name": name, "box": [x, p.y, x + w, p.y + h], "image": True})
    p.doc += fc.mt.para("#%s#" % name)
    p.y += h + 100


def doc_textbox(p, mark, w_mm=14, h_mm=7):
    p.doc += ('  <w:p><w:r><tv:textbox width-mm="%d" height-mm="%d"><w:p><w:r><w:t>%s</w:t></w:r></w:p>'
              '</tv:textbox></w:r></w:p>\n' % (w_mm, h_mm, mark))


def X(name, w=1200):
    """A field named with its own number ("u_1"): one place on paper, one
    exact mark in the document."""
    return F(name, w, "e")


def bearing(stem, per_dir, area):
    p = fc.Page(stem, "bearing stress under the anchor plate")
    p.row([ONE, SEC, "　支圧応力度の照査"], 0, 10.5)
    # The paper names no material here (its field is the document's only).
    p.row(["アンカー頭部の支圧板直下の支圧応力度を照査する。"], 0, doc=False)
    p.doc += fc.mt.para("アンカー頭部の支圧板直下の#Wakuzai#の支圧応力度を照査する。", 9)
    # The paper's title field names the material; the document names it by
    # its mark before the symbol.
    before = len(p.doc)
    # Where the strength is written f'ck (limit-state design) the program
    # adds after it the σck of the allowable bearing stress below.
    p.row([P("Titleσck", 5000, "left"), "　", F("Kigou", 300, align="center"), "ck ＝", N("σck", 900),
           L("（kgf／cm", 1100), "²)", F("σck記号", 3600, align="left")], 600)
    p.doc = p.doc[:before] + p.doc[before:].replace("　#Kigou#", "#Wakuzai#の設計基準強度　#Kigou#", 1)
    p.row(["支圧板の辺長　u ＝", X("u_1", 900), "mm　箱抜き径　D ＝", X("D_1", 900), "mm"], 600)
    p.row(["梁幅　b ＝", X("b_1", 900), "mm（縦梁 b1 ＝", X("b1_1", 900), "mm，横梁 b2 ＝", X("b2_1", 900), "mm）"], 600)
    p.row([P("TitleA", 5000, "left")], 600, doc=False)
    p.doc += fc.mt.para("#Wakuzai#面の全面積", 9)
    # The area type decides whether the box-out is taken off the face area Ac
    # (not A: that is the ground contact area of the same report); the
    # loaded area Aa under the plate always excludes it.
    minus = ["− π ×", X("D_3", 900), "²／4 "] if area else []
    if per_dir:
        p.row(["Ac ＝ b1 × b2" + (" − πD²／4" if area else "") + " ＝", X("b1_2", 900), "×", X("b2_2", 900)] + minus
              + ["＝", N("A", 1300), L("（cm", 500), "²)"], 600)
        p.row(["（設計断面の梁幅 b ＝", X("b_2", 900), L("（cm", 500), ")）"], 600)
    else:
        p.row(["Ac ＝ b × b" + (" − πD²／4" if area else "") + " ＝", X("b_2", 900), "×", X("b_2", 900)] + minus
              + ["＝", N("A", 1300), L("（cm", 500), "²)"], 600)
        p.row(["（縦梁 b1 ＝", X("b1_2", 900), L("（cm", 500), ")，横梁 b2 ＝", X("b2_2", 900), L("（cm", 500), ")）"],
              600)
    # The loaded area in the unit of the face area above: u and D are put in
    # in cm (gravitational) as the unit printed converts them.
    p.row(["支圧面積　Aa ＝ u² − πD²／4 ＝", X("u_2", 900), "² − π ×", X("D_2", 900), "²／4 ＝", N("Aa", 1300),
           L("（cm", 500), "²)"], 600)
    if not area:
        p.row(["（面積 Ac には箱抜き D ＝", X("D_3", 900), "を考慮しない）"], 600)
    # The first value against its limit 0.5σck; the smaller one is taken.
    # Both in the unit of the stresses of the page.
    p.row(["許容支圧応力度　σba ＝ (0.25 ＋ 0.05 × Ac／Aa) × σck ＝", X("σba1", 1000), T("σba比較", 400),
           "0.5σck ＝", X("σba2", 1000), L("（kgf／cm", 1100), "²)"], 600)
    p.row(["∴ σba ＝", N("σba", 1000), L("（kgf／cm", 1100), "²)（小さい方）"], 600)
    # The force, its power of ten and the loaded area as the stress is
    # worked out.
    p.row(["支圧応力度　σb ＝", F("Td名", 500, align="center"), "× 10", POW(), "／ Aa ＝", N("Td", 1000), "× 10",
           POW(), "／", N("Aa", 1300), "＝", N("σb", 1000)], 600)
    p.row(["σb ＝", N("σb", 1000), T("比較1", 400), "σba ＝", N("σba", 1000), L("（kgf／cm", 1100), "²)　",
           T("判定1", JUDGE)], 600)
    sup(p)
    p.write()


def bearing_none():
    """The bearing page where the calculation formed no area from the sizes
    (a face width of 0; u under 100 mm, no box-out or one as wide as the
    plate): the sizes and why no stress is checked, no formula."""
    p = fc.Page("N171_0", "bearing stress under the anchor plate: no area to check")
    p.row([ONE, SEC, "　支圧応力度の照査"], 0, 10.5)
    p.row(["アンカー頭部の支圧板直下の支圧応力度を照査する。"], 0, doc=False)
    p.doc += fc.mt.para("アンカー頭部の支圧板直下の#Wakuzai#の支圧応力度を照査する。", 9)
    before = len(p.doc)
    p.row([P("Titleσck", 5000, "left"), "　", F("Kigou", 300, align="center"), "ck ＝", N("σck", 900),
           L("（kgf／cm", 1100), "²)"], 600)
    p.doc = p.doc[:before] + p.doc[before:].replace("　#Kigou#", "#Wakuzai#の設計基準強度　#Kigou#", 1)
    p.row(["支圧板の辺長　u ＝", X("u_1", 900), "mm　箱抜き径　D ＝", X("D_1", 900), "mm"], 600)
    p.row(["梁幅　b ＝", X("b_1", 900), "mm（縦梁 b1 ＝", X("b1_1", 900), "mm，横梁 b2 ＝", X("b2_1", 900), "mm）"], 600)
    # The reason, wrapped over two rows on paper.
    box = [fc.X0 + 600, p.y, fc.X0 + 600 + 15500, p.y + 2 * fc.ROW]
    note = fc.fs.field(p.paper_name("支圧注"), box, 9, "left")
    note["overflow"] = "wrap"
    p.fields.append(note)
    p.doc += fc.mt.para("#支圧注#", 9)
    p.y += 2 * fc.ROW
    p.write()


def plate_std(stem, seee):
    p = fc.Page(stem, "anchor plate, anchor-association or SEEE plate")
    p.row([ONE, SEC, "　アンカープレートの照査（" + ("SEEE プレート" if seee else "アンカー協会型プレート") + "）"],
          0, 10.5)
    image(p, "IMAGE", 8000, 5500)
    p.row(["アンカー力によりプレートに生じる曲げモーメントから必要板厚を求め、使用板厚と比べる。"])
    p.row(["鋼材の許容曲げ応力度　σsa ＝", N("σsa", 900), L("（kgf／cm", 1100), "²)"], 600)
    # Each size in mm as entered and in the length unit of the formulas
    # (cm in gravitational units).
    p.row(["プレート辺長　u ＝", X("u_1", 800), "mm ＝", X("u_2", 800), L("（cm）", 700), "　箱抜き径 D1 ＝",
           X("D1_1", 800), "mm ＝", X("D1_2", 800), L("（cm）", 700)], 600)
    if seee:
        p.row(["ナット径　D2 ＝", X("D2_1", 800), "mm ＝", X("D2_2", 800), L("（cm）", 700), "　孔径 c ＝",
               X("c_1", 800), "mm ＝", X("c_2", 800), L("（cm）", 700)], 600)
    p.row(["アンカー力　", F("Td名", 500, align="center"), "＝", N("Td", 1000), "× 10", POW(),
           L("（kgf）", 800)], 600)
    doc_textbox(p, "#Td名_1#")
    # The load on the plate: half the anchor force (a quarter on the SEEE
    # plate), in the force unit of the anchor force line above.
    part = "4" if seee else "2"
    p.row(["Px ＝", F("Td名", 500, align="center"), "／ " + part + " ＝", N("Td", 1000), "× 10", POW(),
           "／ " + part + " ＝", N("Px", 1300), L("（kgf）", 800)], 600)
    if seee:
        p.row(["M ＝", N("M", 1400), L("（kgf・cm）", 1300)], 600)
    else:
        # The plate bends over the box-out: D1 in the length unit of M.
        p.row(["M ＝ D1 × Px ／ 4 ＝", X("D1_2", 800), "×", N("Px", 1300), "／ 4 ＝", N("M", 1400),
               L("（kgf・cm）", 1300)], 600)
    p.row(["必要板厚　t'", F("tdash", 9000, "a", align="left")], 600)
    # The comparison with t' and its verdict are written by the report, and
    # left out where no thickness is required (no bending).
    p.row(["使用板厚　t ＝", N("t", 900), "mm", T("比較1", 400), F("対t'", fc.text_width("t'　……", 9), "e", align="left"),
           T("判定1", JUDGE)], 600)
    # The unit labels open with a half-width "(", so they close with one.
    p.row(["（単位", L("cm", 400), "，", L("（cm", 500), ")，", L("（kgf・cm", 1100), ")）"], 600)
    sup(p)
    p.write()


def plate_ktb():
    p = fc.Page("N191_KTB", "anchor plate, KTB plate")
    p.row([ONE, SEC, "　アンカープレートの照査（KTB プレート）"], 0, 10.5)
    # The KTB method takes the design anchor force Td as it is (also where
    # the other checks use the reduced Td'); the picture names it so.
    image(p, "プレート図", 8000, 5000)
    p.row(["設計アンカー力　Td ＝", X("Td", 1000), L("tf", 300)], 600)
    p.row(["許容せん断応力度　τsa ＝", X("τsa", 900), L("kgf／cm", 700), "²　許容曲げ応力度　σsa ＝", X("σsa", 900),
           L("kgf／cm", 700), "²"], 600)
    p.row(["辺長 u ＝", F("u_1", 700, "e"), "　板厚 t ＝", X("t", 700), "　孔径 c ＝", X("c", 700), "　D1 ＝", X("D1", 700),
           "　D2 ＝", X("D2", 700), "mm"], 600)
    p.row(["(1)　せん断の照査"], 300, 10)
    p.row(["せん断抵抗周長　U ＝ π × D2 ＝", X("U", 900), "mm"], 600)
    p.row(["せん断面積　As ＝ U × t ＝", X("As", 1200), "mm²"], 600)
    p.row(["τ ＝ Td × 10", POW(), "／ As ＝", P("tau_1", 900), D("tau"), T("FugouTau", 400), "τsa ……",
           T("HanteiTau", 600)], 600)
    sup(p)
    h = p.write()
    for stem, bend in (("N191_KTB_1", True), ("N191_KTB_2", False)):
        q = fc.Page(stem, "anchor plate, KTB plate bending")
        # The report continues the sheet of N191_KTB without a position, so
        # the layout is drawn where N191_KTB was: its rows start below it.
        q.y = h
        q.row(["(2)　曲げの照査"], 300, 10)
        if bend:
            q.row(["Td ＝", X("Td", 900), L("tf", 300), "　σsa ＝", X("σsa", 900), L("kgf／cm", 700), "²　u ＝",
                   F("u_1", 700, "e"), "　t ＝", X("t", 600), "　c ＝", X("c", 600), "mm"], 600)
            q.row(["D1 ＝", X("D1", 700), "　D2 ＝", X("D2", 700), "mm（D1 ＞ D2 より曲げを照査する）"], 600)
            # The plate bends over the box-out beyond the nut: a quarter of
            # the force on the arm (D1 − D2) / 2; the section of the plate
            # between its edge and the hole.
            q.row(["M ＝ Td × 10", POW(), "／ 4 × (D1 − D2) ／ 2 ＝", X("M", 1800), L("kgf・cm", 700)], 600)
            q.row(["Z ＝ t² × (u − c) ／ 6 ＝", X("Z", 1800), L("cm", 300), "³"], 600)
            q.row(["σ ＝ M ／ Z ＝", P("Sigma_1", 900), D("Sigma"), T("FugouSigma", 400), "σsa ……",
                   T("HanteiSigma", 600)], 600)
        else:
            q.row(["D1 ≦ D2 のため、プレートに曲げモーメントは発生しない。"], 600)
        sup(q)
        hq = q.write()
        assert hq + 800 <= 29700, (stem, h, hq)


# Poisson's ratio as the formulas print it, "0.30".
NU = fc.text_width("0.30", 9)


def plate_ssl():
    p = fc.Page("N191_SSLAncPlate2", "anchor plate, SSL plate: conditions")
    p.row([ONE, F("節", 500, "b", align="center"), "　アンカープレートの照査（SSL プレート）"], 0, 10.5)
    p.row([ONE, F("節", 500, "b", align="center"), SUB(1), "　設計条件"], 0, 10)
    image(p, "プレート図", 8000, 5500)
    p.row(["プレートを内周自由・外周単純支持の円環板とし、等分布荷重を載荷して照査する。"])
    p.row(["作用範囲 ＝", X("作用範囲", 900), "mm　等分布荷重 Ps ＝", X("等分布荷重", 1200), L("kgf／cm", 700), "²"], 600)
    p.row(["ポアソン比　ν ＝", X("ポアソン比", 800), "　プレート辺長 ＝", X("辺長", 900), "mm"], 600)
    # The diameters, and the radii a and b the moments below are worked with
    # (b alone would be the beam width of the same report).
    p.row(["外径 2a ＝", X("a", 800), "mm（a ＝", X("aPer2", 800), "）　抜き穴 2b ＝", X("b", 800), "mm（b ＝",
           X("bPer2", 800), "）"], 600)
    p.row(["鋼材の許容曲げ応力度 ＝", X("鋼材の許容曲げ応力度", 900), L("kgf／cm", 700), "²　（", ONE, F("節", 500, "b",
           align="center"), SUB(1), "）"], 600)
    p.write()
    p = fc.Page("N191_SSLAncPlate3", "anchor plate, SSL plate: moments")
    p.row([ONE, F("節", 500, "b", align="center"), SUB(2), "　最大曲げモーメント（", ONE, F("節", 500, "b",
           align="center"), "）"], 0, 10.5)
    p.row([F("HankeiHoukou", 16500, "e", align="left")], 0, 8.5)
    # The moments of the annular plate as the calculation works them at the
    # radius r of their maximum, each symbol with its value.
    W3 = fc.text_width("000", 9) + 40

    def sym(name, field, w=W3):
        return [name, F(field, w, "a")]

    def ps():
        return sym("Ps", "Ps", fc.text_width("0000.000", 9))

    def nu():
        return sym("ν", "nus", NU)

    def log_term(r, sign):
        """(1＋ν)・Ps・b²・ln(a／b)・(r² ∓ a²)／{4r²・((a／b)² − 1)}"""
        return (["　− (1＋"] + nu() + [") ×"] + ps() + ["×"] + sym("b", "b") + ["² × ln("] + sym("a", "a") + ["／"]
                + sym("b", "b") + [") × ("] + sym("r", r) + ["²", sign] + sym("a", "a") + ["²)"])

    def log_divisor(r):
        return (["　　／｛4 ×"] + sym("r", r) + ["² × (("] + sym("a", "a") + ["／"] + sym("b", "b") + [")² − 1)｝"])

    p.row(["(Mr) ＝ −(3＋"] + nu() + [") ×"] + ps() + ["× ("] + sym("r", "MrR") + ["² −"] + sym("a", "a")
          + ["²)("] + sym("r", "MrR") + ["² −"] + sym("b", "b") + ["²)／(16 ×"] + sym("r", "MrR") + ["²)"], 600)
    p.row(["　− (1＋"] + nu() + [") ×"] + ps() + ["×"] + sym("b", "b") + ["²／4 × ln("] + sym("a", "a") + ["／"]
          + sym("r", "MrR") + [")"], 600)
    p.row(log_term("MrR", "−"), 600)
    p.row(log_divisor("MrR"), 600)
    p.row(["(Mr)max ＝", X("Mrmax", 900), L("kgf・cm", 700), "/", L("cm", 300)], 600)
    p.row([F("EnsyuHoukou", 16500, "e", align="left")], 0, 8.5)
    p.row(["(Mt) ＝ −"] + ps() + ["×｛(1＋3"] + nu() + [") × ("] + sym("r", "MtR") + ["²)² − (3＋"] + nu()
          + [") × ("] + sym("a", "a") + ["²"] + sym("b", "b") + ["²"], 600)
    p.row(["　　＋"] + sym("r", "MtR") + ["² × ("] + sym("a", "a") + ["² ＋"] + sym("b", "b") + ["²))｝／(16 ×"]
          + sym("r", "MtR") + ["²)"], 600)
    p.row(["　− (1＋"] + nu() + [") ×"] + ps() + ["×"] + sym("b", "b") + ["²／4 × ln("] + sym("a", "a") + ["／"]
          + sym("r", "MtR") + [")"], 600)
    p.row(["　− (1−"] + nu() + [") ×"] + ps() + ["×"] + sym("b", "b") + ["²／4"], 600)
    p.row(log_term("MtR", "＋"), 600)
    p.row(log_divisor("MtR"), 600)
    p.row(["(Mt)max ＝", X("Mtmax", 900), L("kgf・cm", 700), "/", L("cm", 300)], 600)
    p.write()
    p = fc.Page("N191_SSLAncPlate4", "anchor plate, SSL plate: thickness")
    p.row([ONE, F("節", 500, "e", align="center"), SUB(3), "　必要板厚"], 0, 10.5)
    p.row(["(Mr)max ＝", X("Mrmax", 900), T("判定", 400), "(Mt)max ＝", X("Mtmax", 900)], 600)
    # The larger of the two: the plate's own moment, apart from the beams' Mmax.
    p.row(["Mp ＝", X("Mmax", 900), L("kgf・cm", 700), "/", L("cm", 300)], 600)
    p.row(["t ＝ √( ", F("Bunshi", 3600, "e", align="center"), "／", X("鋼材の許容曲げ応力度", 700), ") ＝",
           X("計算厚さ", 700), "mm"], 600)
    # The plate used against the thickness worked out, with its sign and
    # verdict, beside the thickness on paper.
    y = p.y
    p.row(["使用板厚　t ＝", X("決定厚", 700), "mm"], 600, doc=False)
    placed(p, y, [(7660, 9300, "mm　…　"), (6300, 6700, T("比較1")), (6700, 7600, F("必要厚")),
                  (9300, 10085, T("判定1"))])
    p.doc += fc.mt.para("使用板厚　t ＝#決定厚#mm　#比較1#　#必要厚#mm　…　#判定1#", 9)
    p.write()


# --- pictures of the anchor plates ------------------------------------------------------

SVG_HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 550" width="800" height="550" '
            'font-family="sans-serif" font-size="22">\n<rect width="800" height="550" fill="white"/>\n')


def plate_svg(name, kind, primed, force=None):
    """Plan and section of an anchor plate: kind 'std' (one hole), 'seee'
    (nut and hole), 'ktb' (bearing plate with nut), 'ssl' (annular plate).
    primed: the anchor inclined to the plate, its force the reduced Td'
    unless force names another."""
    td = force or ("Td'" if primed else "Td")
    out = [SVG_HEAD]
    # plan
    out.append('<text x="40" y="40">平面図</text>')
    out.append('<rect x="60" y="80" width="300" height="300" fill="none" stroke="black" stroke-width="3"/>')
    out.append('<circle cx="210" cy="230" r="70" fill="none" stroke="black" stroke-width="2" stroke-dasharray="8 5"/>')
    if kind in ("seee", "ktb"):
        out.append('<polygon points="250,230 230,265 190,265 170,230 190,195 230,195" fill="none" stroke="black" '
                   'stroke-width="2"/>')
    out.append('<circle cx="210" cy="230" r="%d" fill="none" stroke="black" stroke-width="2"/>'
               % (45 if kind == "ssl" else 22))
    out.append('<line x1="60" y1="410" x2="360" y2="410" stroke="black"/><text x="200" y="440">u</text>')
    out.append('<line x1="140" y1="320" x2="280" y2="320" stroke="black"/><text x="195" y="350">D1</text>')
    # The nut's D2 above the nut, inside the dashed circle; the hole's c (b
    # of the annular plate) in the hole: each clear of the outlines.
    if kind in ("seee", "ktb"):
        out.append('<text x="196" y="188">D2</text><text x="204" y="238">c</text>')
    if kind == "ssl":
        out.append('<text x="204" y="238">b</text><text x="290" y="170">a</text>')
    # section
    out.append('<text x="430" y="40">断面図</text>')
    out.append('<rect x="430" y="300" width="340" height="160" fill="#dddddd" stroke="black"/>')
    out.append('<rect x="460" y="270" width="280" height="30" fill="white" stroke="black" stroke-width="3"/>')
    if kind in ("seee", "ktb"):
        out.append('<rect x="570" y="230" width="60" height="40" fill="white" stroke="black" stroke-width="2"/>')
    out.append('<rect x="560" y="300" width="80" height="160" fill="white" stroke="black" stroke-dasharray="6 4"/>')
    if primed:
        out.append('<line x1="600" y1="520" x2="660" y2="90" stroke="black" stroke-width="4"/>')
        out.append('<line x1="600" y1="270" x2="600" y2="90" stroke="black" stroke-dasharray="6 4"/>')
        out.append('<text x="670" y="110">%s</text>' % (td + ("（補正後）" if td == "Td'" else "")))
    else:
        out.append('<line x1="600" y1="520" x2="600" y2="90" stroke="black" stroke-width="4"/>')
        out.append('<text x="615" y="110">%s</text>' % td)
    out.append('<polygon points="600,80 588,105 612,105" fill="black"/>' if not primed else
               '<polygon points="662,78 646,100 670,104" fill="black"/>')
    out.append('<text x="750" y="290">t</text>')
    out.append('</svg>\n')
    with open(os.path.join(fc.HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def pictures():
    for primed in (False, True):
        mark = "'" if primed else ""
        plate_svg("アンカー協会" + mark, "std", primed)
        plate_svg("SEEE" + mark, "seee", primed)
    # KTB1 and KTB2 are the product pictures. The KTB method takes Td also
    # where the force is reduced elsewhere: the inclined anchor of the
    # second picture carries Td, not Td'.
    plate_svg("KTBPlate1", "ktb", False)
    plate_svg("KTBPlate2", "ktb", True, "Td")
    plate_svg("SSL", "ssl", False)


# --- lap joints ------------------------------------------------------------------------

def tugite():
    p = fc.Page("NTugite", "lap joints, allowable stresses")
    p.row([ONE, X("節", 500), "　鉄筋の継手長"], 0, 10.5)
    p.row(["主鉄筋の重ね継手長は、付着応力度より次式で求める。"])
    p.row([P("Titleτoa", 7000, "left")], 300, doc=False)
    p.doc += fc.mt.para("鉄筋と#Wakuzai#の許容付着応力度", 9)
    p.row([ELL, "d ＝ σsa × φ ／ (4 × τoa)"], 600)
    p.row(["φ ＝", X("φ", PHI), "mm　σsa ＝", X("σsa", 900), "　τoa ＝", X("τoa", 800), L("（kgf／cm", 1100), "²)"],
          600)
    p.row([ELL, "d ＝", X("ld", 800), "mm"], 600)
    p.write()


def tugite_seinou():
    p = fc.Page("NTugiteSeinou1", "lap joints, limit states: bond strength")
    p.row([ONE, X("節", 500), "　鉄筋の継手（限界状態設計法）"], 0, 10.5)
    p.row(["主鉄筋　", X("TekkinName", 900), "×", X("n", 500), "本　φ ＝", X("phai", PHI), "mm　c ＝", X("c", 600),
           "mm　a ＝", X("a", 900), "mm"], 600)
    p.row(["鉄筋の設計引張降伏強度　fyd ＝", X("fyd", 700), "N/mm²"], 600)
    p.row([P("Titlefck", 5000, "left"), "　f'ck ＝", X("fck", 600), "N/mm²"], 600, doc=False)
    p.row([P("TitleGammac", 5000, "left"), "　γc ＝", X("Gammac", 800)], 600, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の設計基準強度　f'ck ＝ #fck# N/mm²　材料係数　γc ＝ #Gammac#", 9)
    p.row([P("Titlefbod", 5000, "left"), "　fbod ＝ 0.28 × f'ck^(2/3) ／ γc ＝", X("fbod", 900), "N/mm²"], 600,
          doc=False)
    p.doc += fc.mt.para("#Wakuzai#の設計付着強度　fbod ＝ 0.28 × f'ck^(2/3) ／ γc ＝ #fbod# N/mm²", 9)
    p.row([X("f", 500), X("Soeji", 500), X("fbod_Ans", 800)], 900)
    h = p.write()
    assert 800 + h <= 9400, h
    p = fc.Page("NTugiteSeinou2", "lap joints, limit states: stirrups")
    # The stirrups' area is At, the name the kc formula below uses; As is
    # the main bars' area elsewhere in the report. The field keeps its name.
    p.row(["スターラップ　", X("StirrupName", 900), "　nw ＝", X("nw", 500), "　断面積 At ＝", X("As", 900),
           "mm²　s ＝", X("s", 600), "mm"], 600)
    assert p.write() <= 2900
    p = fc.Page("NTugiteSeinou3", "lap joints, limit states: cover")
    # The clear spacing a is printed with its decimals: the lap rounds half
    # of it, and a whole a could round the other way.
    p.row(["かぶり c ＝", X("c", 600), "mm と，鉄筋のあき a ＝", X("a", 900), "mm の 1／2 との小さい方"], 600)
    p.row(["c ＝ min(c，a／2) ＝", X("TugiteC", 600), "mm"], 600)
    assert p.write() <= 3000
    p = fc.Page("NTugiteSeinou4", "lap joints, limit states: kc with stirrups")
    # kc and the values it is computed from keep the room of "1.479" and
    # "0.6" at the row's size: a value prints as large as its formula.
    p.row(["kc ＝ c／φ ＋ 15At／(s φ) ＝", X("cMin", 900), "／", X("phai", PHI), "＋ 15 ×", X("At", 1000), "／(",
           X("s", 600), "×", X("phai", PHI), ") ＝", X("kc", 1000)], 600)
    assert p.write() <= 3500
    p = fc.Page("NTugiteSeinou5", "lap joints, limit states: kc without stirrups")
    p.row(["kc ＝ c／φ ＝", X("c", 900), "／", X("phai", PHI), "＝", X("kc", 1000)], 600)
    assert p.write() <= 3500
    p = fc.Page("NTugiteSeinou6", "lap joints, limit states: lap length")
    p.row(["α ＝ 1.0（kc ≦ 1.0），0.9（kc ≦ 1.5），0.8（kc ≦ 2.0），0.7（kc ≦ 2.5），0.6（2.5 ＜ kc）"], 600)
    p.row(["kc ＝", X("kc", 900), "→ α ＝", X("Alpha", 600)], 600)
    p.row([ELL, "d ＝ α × fyd × φ ／ (4 fbod) ＝", X("Alpha", 600), "×", X("fyd", 600), "×", X("phai", PHI), "／(4 ×",
           X("fbod", 900), ") → ", ELL, "d ＝", X("ld", 700), "mm"], 600)
    h = p.write()
    assert 18800 + h <= 29700, h


def main():
    for d in (1, 2):
        for with_x in (False, True):
            for count in (0, 1, 2, 3, 5):
                supports(d, with_x, count)
    summary("N142_5", "番号")
    summary("N142_5D", "節番号")
    elastic_moment("NS142_1", True, True)
    elastic_moment("NS142_2", True, False)
    elastic_moment("NS142_3", False, False)
    elastic_shear("NS143_1", False)
    elastic_shear("NS143_2", True)
    bars_single()
    stresses_single()
    bars_double()
    stresses_double()
    shear("N15X_1", True, False)
    shear("N15X_2", False, False)
    shear("N15X_3", True, True)
    shear("N15X_4", False, True)
    shear("N15X_5", False, False, True)
    shear("N15X_6", False, True, True)
    stirrup("N15y_1", False)
    stirrup("N15y_2", True)
    stirrup("N15y_3", False, False)
    stirrup("N15y_4", True, False)
    bearing("N171_1", False, False)
    bearing("N171_2", False, True)
    bearing("N171_3", True, False)
    bearing("N171_4", True, True)
    bearing_none()
    plate_std("N191_1", False)
    plate_std("N191_2", True)
    plate_ktb()
    plate_ssl()
    tugite()
    tugite_seinou()
    pictures()


if __name__ == "__main__":
    main()
