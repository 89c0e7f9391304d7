#!/usr/bin/env python3
"""Writes the layouts (*.jfm) and document template sources (*.xml) of the
section-force and stress-check chapters of the frame calculation reports:
section forces of the frame on supports (142_11 … 142_46, summary 142_5),
of the beam on elastic foundation (NS142_1 … 3, NS143_1, 2), and the stress
checks of a beam designed by allowable stresses (152_1 … 3, 153_1, the shear
pages 15X_1 … 4 and the stirrup pages 15y_1, 2). Uses the page helpers of
make_frame_chapters.py. Run again after a change: python3 make_frame_checks.py"""
import make_frame_chapters as fc

F, P, D, ELL = fc.F, fc.P, fc.D, fc.ELL


def L(label, w=900):
    """A unit label; repeated labels are numbered copies."""
    return F(label, w, "a", align="left")


def N(name, w=1300):
    return F(name, w, "a")


def T(name, w=600):
    """An exact text field (comparison marks, judgements)."""
    return F(name, w, "e", align="center")


SEC = F("節", 500, "a", align="center")

# --- section forces, frame on supports ---------------------------------------------


def supports(d, with_x, count):
    second = {0: 1, 1: 2, 2: 3, 3: 4}.get(count, 6)
    stem = "N142_%d%d" % ((1 if d == 1 else 3) + (1 if with_x else 0), second)
    p = fc.Page(stem, "section forces, frame on supports")
    ds = str(d)
    name = "縦梁" if d == 1 else "横梁"
    if d == 1:
        p.row(["１．", SEC, "．２　最大曲げモーメント・最大せん断力"], 0, 10.5)
        p.row(["(1)　" + name], 0, 10)
    else:
        p.row([F("段", 12000, align="left")], 0, 10.5)
        p.row([F("カッコ", 500, align="left"), "　" + name + "（１．", SEC, "．２）"], 0, 10)
    p.row(["支間長　", ELL, ds + " ＝", N("l" + ds, 900), "m　荷重　w" + ds + " ＝", N("w" + ds, 1100)], 600)
    p.row(["張出し長　", ELL, F("LsoeA", 500, "a", align="left"), "＝", N("l%sa" % ds, 900), "m　", ELL,
           F("LsoeB", 500, "a", align="left"), "＝", N("l%sb" % ds, 900), "m（長い方の", F("AorB", 400, "a",
           align="center"), "側で照査）"], 600)
    if with_x:
        p.row(["最大せん断力の位置　x ＝", N("x", 900), "m"], 600)
    p.gap()
    p.row(["梁をアンカー位置で支持された連続梁として、曲げモーメントとせん断力を求める。"])
    if count == 0:
        p.row(["張出し部　M ＝ w × ", ELL, "² ／ 2 ＝", N("MmaxA"), L("（tf・m）")], 600)
        p.row(["　　　　　S ＝ w × ", ELL, " ＝", N("SmaxA"), L("（tf）", 700)], 600)
    elif count == 1:
        p.row(["支間中央　MC ＝", N("MmaxC"), "　支点上　MA ＝", N("MmaxA"), L("（tf・m）")], 600)
        p.row(["支点の支間側　SA ＝", N("SmaxA"), "　張出し側　SA' ＝", N("SmaxAdash"), L("（tf）", 700)], 600)
    else:
        p.row(["支間中央　MC ＝", N("MmaxC"), "　支点上　MA ＝", N("MmaxA"), L("（tf・m）")], 600)
        p.row(["中間支点　SC ＝", N("SmaxC"), "　端支点　SA ＝", N("SmaxA"), L("（tf）", 700)], 600)
    p.gap()
    p.row(["設計に用いる最大値（係数による値と比べて大きい方）"])
    p.row(["Mmax ＝", F("Mnume", 400, align="center"), "／", F("Mdeno", 400, align="center"), "× w × ", ELL,
           "² ＝", N("Mmax" + ds), L("（tf・m）")], 600)
    p.row(["Smax ＝", F("Snume", 400, align="center"), "／", F("Sdeno", 400, align="center"), "× w × ", ELL,
           " ＝", N("Smax" + ds), L("（tf）", 700)], 600)
    p.write()


def summary():
    p = fc.Page("N142_5", "section forces, summary")
    p.row(["(3)　設計断面力（縦梁・横梁の大きい方）"], 0, 10)
    p.row([F("Mmax名", 900, align="left"), "＝", F("Mmax", 1300), L("（tf・m）")], 600)
    p.row(["Smax ＝", F("Smax", 1300), L("（tf）", 700)], 600)
    p.write()


# --- section forces, beam on elastic foundation ---------------------------------------

def elastic_moment(stem, corrected, limited):
    p = fc.Page(stem, "bending moment, beam on elastic foundation")
    p.row([F("段", 3000, align="left"), "梁の最大曲げモーメント（弾性床上の梁：", F("枠1", 2400, align="left"),
           "）"], 0, 10.5)
    p.row(["集中荷重　p ＝", N("p"), "　特性値　β ＝", N("β", 1200)], 600)
    p.row(["Mmax ＝ p ／ (4β) ＝", N("Mmax"), L("（tf・m）")], 600)
    if corrected:
        p.gap()
        p.row(["アンカー頭部の支圧幅による曲げモーメントの補正"])
        p.row(["梁高　h ＝", N("hmm", 900), "mm ＝", N("hm", 900), "m"], 600)
        if limited:
            p.row(["ΔM' ＝ p × h ／ 8 ＝", N("ΔMdash"), "　ΔM'' ＝ 0.1 × Mmax ＝", N("ΔMdashdash")], 600)
            p.row(["ΔM' ", T("比較1", 400), " ΔM'' より小さい方を補正量とする。"], 600)
        p.row(["ΔM ＝", N("ΔM"), L("（tf・m）")], 600)
        p.row(["M'max ＝ Mmax − ΔM ＝", N("Mdashmax"), L("（tf・m）")], 600)
    p.write()


def elastic_shear(stem, with_x):
    p = fc.Page(stem, "shear force, beam on elastic foundation")
    p.row(["最大せん断力"], 0, 10)
    p.row(["集中荷重　p ＝", N("p"), L("（tf）", 700)], 600)
    if with_x:
        p.row(["照査位置　x ＝", N("x", 900), "m　特性値　β ＝", N("β", 1200)], 600)
        p.row(["Smax ＝ p ／ 2 × e^(−βx) × (cos βx − sin βx) ＝", N("Smax"), L("（tf）", 700)], 600)
    else:
        p.row(["Smax ＝ p ／ 2 ＝", N("Smax"), L("（tf）", 700)], 600)
    p.write()


# --- stress checks --------------------------------------------------------------------

def section_rows(p, double):
    segs = ["梁幅　b ＝", N("b", 900), "　梁高　h ＝", N("h", 900), "　有効高　d ＝", N("d", 900)]
    if double:
        segs += ["　d' ＝", N("ddash", 900)]
    p.row(segs, 600)


def bars_single():
    p = fc.Page("N152_1", "stress check, section with single bars")
    p.row(["１．", SEC, "　断面の照査　", F("枠1", 2000, align="left")], 0, 10.5)
    p.row(["(1)　曲げ応力度の照査"], 0, 10)
    section_rows(p, False)
    p.row(["引張鉄筋　", F("引張鉄筋径", 900, "a", align="left"), "×", N("引張本数", 500), "本　As ＝", N("As"),
           L("（cm", 500), "²）"], 600)
    p.row(["１本あたり　as ＝", N("引張as"), L("（cm", 500), "²）"], 600)
    p.row(["鉄筋比　p ＝ As ／ (b × d) ＝", N("p", 1200)], 600)
    p.row(["k ＝ √(2np + (np)²) − np ＝", N("k", 1000), "　j ＝ 1 − k／3 ＝", N("j", 1000)], 600)
    p.row(["m ＝ k ／ (2p) ＝", N("m", 1000), "　（長さの単位", L("（cm）", 700), "）"], 600)
    p.write()


def stresses_single():
    p = fc.Page("N152_3", "stress check, bending stresses with single bars")
    p.row(["曲げ応力度"], 0, 10)
    p.row(["b ＝", N("b", 900), "　d ＝", N("d", 900), "（mm）　As ＝", N("As"), L("（cm", 500), "²）"], 600)
    p.row(["j ＝", N("j", 900), "　m ＝", N("m", 900), "　", F("Mmax名", 800, align="left"), "＝", N("Mmax"),
           L("（cm）", 700)], 600)
    p.row(["鉄筋の引張応力度　σs ＝ Mmax × 10^", N("べき乗", 300), "／ (As × j × d)"], 600)
    p.row(["σs ＝", N("σs"), T("比較1", 400), "σsa ＝", N("σsa"), L("（kgf／cm", 1100), "²）　", T("判定1", 600)],
          600)
    p.row([P("Titleσc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の圧縮応力度", 9)
    p.row(["σc ＝ σs ／ (n × m) ＝", N("σc"), T("比較2", 400), "σca ＝", N("σca"), L("（kgf／cm", 1100), "²）　",
           T("判定2", 600)], 600)
    h = p.write()
    assert 800 + h <= 8500, ("N152_3", h)


def bars_double():
    p = fc.Page("N152_2", "stress check, section with double bars")
    p.row(["１．", SEC, "　断面の照査　", F("枠1", 2000, align="left")], 0, 10.5)
    p.row(["(1)　曲げ応力度の照査（複鉄筋）"], 0, 10)
    section_rows(p, True)
    p.row(["圧縮鉄筋　", F("圧縮鉄筋径", 900, "a", align="left"), "×", N("圧縮本数", 500), "本　As' ＝",
           N("Asdash"), L("（cm", 500), "²）　as' ＝", N("圧縮as")], 600)
    p.row(["引張鉄筋　", F("引張鉄筋径", 900, "a", align="left"), "×", N("引張本数", 500), "本　As ＝", N("As"),
           L("（cm", 500), "²）　as ＝", N("引張as")], 600)
    p.row(["As' ／ As ＝", N("比率", 900), "　p' ＝", N("pdash", 1100), "　p ＝", N("p", 1100)], 600)
    p.row(["k ＝", N("k", 900), "　x ＝ k × d ＝", N("x", 1000), L("（cm）", 700), "　j ＝", N("j", 900)], 600)
    p.write()


def stresses_double():
    p = fc.Page("N153_1", "stress check, bending stresses with double bars")
    p.row(["曲げ応力度（複鉄筋）"], 0, 10)
    p.row(["b ＝", N("b", 900), "　d ＝", N("d", 900), "　d' ＝", N("ddash", 900), "　", F("Mmax名", 800,
           align="left"), "＝", N("Mmax")], 600)
    p.row(["p ＝", N("p", 1100), "　p' ＝", N("pdash", 1100), "　k ＝", N("k", 900), "　j ＝", N("j", 900)], 600)
    p.row([P("Titleσc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の圧縮応力度", 9)
    p.row(["σc ＝ Mmax × 10^", N("べき乗", 300), "／ (b d² × k/2 × (1 − k/3) + …) ＝", N("σc")], 600)
    p.row(["σc ＝", N("σc"), T("比較1", 400), "σca ＝", N("σca"), L("（kgf／cm", 1100), "²）　", T("判定1", 600)],
          600)
    p.row(["圧縮鉄筋の応力度　σs' ＝", N("σsdash")], 600)
    p.row(["σs ＝", N("σs"), T("比較2", 400), "σsa ＝", N("σsa"), L("（kgf／cm", 1100), "²）　", T("判定2", 600)],
          600)
    h = p.write()
    assert 800 + h <= 16500, ("N153_1", h)


def shear(stem, stirrups, per_check):
    p = fc.Page(stem, "stress check, shear and bond")
    p.row(["(2)　せん断応力度および付着応力度の照査"], 0, 10)
    p.row([P("Titleτc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#のせん断応力度", 9)
    p.row(["τc ＝ Smax × 10^", N("べき乗", 300), "／ (b × j × d)　b ＝", N("b", 900), "d ＝", N("d", 900),
           "Smax ＝", N("Smax")], 600)
    p.row(["j ＝", N("j", 900), "　τc ＝", N("τc"), T("比較1", 400), "τca ＝", N("τca"), L("（kgf／cm", 1100),
           "²）", T("判定1", 600)], 600)
    if stirrups:
        p.row(["τc が τca を超える部分はスターラップで負担させる。" if per_check else
               "せん断力の一部をスターラップで負担させる。"], 600)
    else:
        p.row(["スターラップは配置しない。"], 600)
    p.row([P("Titleτo", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("鉄筋と#Wakuzai#の付着応力度", 9)
    p.row(["τo ＝ Smax ／ (U × n × j × d)　U ＝", N("U", 900), "　n ＝", N("本数", 500)], 600)
    p.row(["τo ＝", N("τo"), T("比較2", 400), "τoa ＝", N("τoa"), L("（kgf／cm", 1100), "²）", T("判定2", 600)],
          600)
    h = p.write()
    assert 16500 + h <= 29700, (stem, h)


def stirrup(stem, by_pitch):
    p = fc.Page(stem, "stress check, stirrups")
    p.row(["１．", SEC, "．", F("段", 400, "a", align="center"), "　スターラップの照査"], 0, 10.5)
    p.row([P("TitleSc", 6000, "left")], 300, doc=False)
    p.doc += fc.mt.para("#Wakuzai#の負担するせん断力", 9)
    p.row(["Sc ＝ τca × b × j × d ＝", N("τca"), "× ", N("b", 900), "×", N("j", 900), "×", N("d", 900),
           "＝", N("Sc")], 600)
    p.row(["Sv ＝ Smax × 10^", N("べき乗", 300), "− Sc ＝", N("Smax"), "→", N("Sv"), L("（kgf）", 800)], 600)
    p.row(["必要鉄筋量　asbar ＝ Sv × s ／ (σsa × j × d)　s ＝", N("Sp", 600), L("cm", 400), "　σsa ＝", N("σsa")],
          600)
    p.row(["asbar ＝", N("asbar"), L("（cm", 500), "²）"], 600)
    p.row(["配置鉄筋　", F("鉄筋径", 900, "a", align="left"), "　as ＝", N("as"), "×", N("本数", 500), "本"], 600)
    p.row(["As ＝", N("As"), T("比較1", 400), "asbar …", T("判定1", 600)], 600)
    if by_pitch:
        p.row(["（スターラップの間隔は配置間隔による）"], 600)
    p.write()


def main():
    for d in (1, 2):
        for with_x in (False, True):
            for count in (0, 1, 2, 3, 5):
                supports(d, with_x, count)
    summary()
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
    stirrup("N15y_1", False)
    stirrup("N15y_2", True)


if __name__ == "__main__":
    main()
