"""The pages of the steel reports (steel waler, brackets, pedestal and bearing
plate) as rows of text and fields, shared by make_steel_forms.py, which writes
the paper layouts (*.jfm) and the document template sources (*.xml) from them.

A page is a list of blocks; a block is (top, rows) with top in 0.01 mm from
the point where the layout is drawn (a continued layout that the report places
on the sheet of the layout before it starts lower on the sheet). A row is a
string:
  "# text"    chapter heading        "## text"   sub-heading
  "! name w h" a picture field of width w and height h (0.01 mm)
  anything else: text with fields in braces:
    {name}          a field; the document writes "#name#"
    {name*}         the document fills its numbered copies: "#name_1#"
    {name|doc}      the document names the field doc ("#doc#")
    {name|doc*}     both
    {name:2400}     a field 2400 wide on paper (default 1500)
    {エル}           the script-l length symbol (paper field; "ℓ" in the document)
  {=name}         a document-only field
A row "-|row" is paper only, "=|row" document only; "@ file w h" places a
fixed picture of the form folder (paper).
KD_Toubunpu3 holds three layouts: the page and the two load-width pictures
that the report places below it.
"""

SI_STRESS = "N/mm²"

# ---------------------------------------------------------------------------
# steel waler
# ---------------------------------------------------------------------------


def header_page(lst):
    title = "{タイトル:9000}" if lst else "鋼製腹起こしの設計計算書"
    rows = ["# " + title,
            "地区名　{地区名:8000}", "測線名　{側線名:8000}", "備考　　{備考:8000}",
            "## 設計条件",
            "設計アンカー力　Td = {Td*} kN/本　　荷重種別　{荷重種別:2200}",
            "スパン数　ln = {ln}　　スパン長　{エル} = {l} m",
            "張出し長　左 {エル}l = {ll} m　　右 {エル}r = {lr} m　　ブラケット間隔　{エル}B = {lB} m",
            "アンカー傾角　α = {α} °"]
    if lst:
        rows += ["偏心距離の算出に用いる距離　d3 = {d3} mm", "! Image 9000 5000"]
    else:
        rows += ["偏心距離　n = {n} mm　　m = {m} mm"]
    rows += ["鋼材種別　{鋼材種別:800} 形鋼　　本数 {本数:800} 本　　さびしろ {さびしろ} mm",
             "許容応力度 {期間:1200}　σsa = {σsa*} " + SI_STRESS + "　　τsa = {τｓa|τsa*} " + SI_STRESS,
             "## 断面力",
             "上部材　Mxmax = {上部Mxmax*} kN・m　　Sxmax = {上部Sｘmax|上部Sxmax*} kN",
             "下部材　Mxmax = {下部Mxmax*} kN・m　　Sxmax = {下部Sｘmax|下部Sxmax*} kN",
             "　　　　Mymax = {Mｙmax|Mymax*} kN・m　　Symax = {Symax*} kN",
             "応力度の照査に用いる下部材の値　Mxmax = {Mxmax*} kN・m　　Sxmax = {Sｘmax|Sxmax*} kN"]
    if not lst:
        rows += ["## 使用断面",
                 "H = {H} mm　B = {B} mm　t1 = {t1} mm　t2 = {t2} mm", "単位重量 W = {W} kg/m",
                 "Zx = {Zx:1800} mm³　　Zy = {Zy:1800} mm³",
                 "## 応力度",
                 "上部材　σx = {上部σx*} " + SI_STRESS + "　　τx = {上部τx*} " + SI_STRESS,
                 "下部材　σ = {下部σ*} " + SI_STRESS + "　　τx = {下部τｘ|下部τx*} " + SI_STRESS
                 + "　　τy = {下部τｙ|下部τy*} " + SI_STRESS,
                 "曲げ応力度 σ = {曲げσ*} " + SI_STRESS,
                 "せん断応力度 τx = {せん断τx*} " + SI_STRESS + "　　τy = {せん断τｙ|せん断τy*} " + SI_STRESS]
    return [(0, rows)]


LIST_ROWS = 40  # rows of one section-list page


# A "×" between the sizes is a full-width sign at the list's 10 pt and a
# thickness reads "10.0": their columns hold them at that size with the
# painter's margins.
TIMES_W = 450
THICKNESS_W = 850

LIST_COLUMNS = [  # caption, field (paper|document), width
    ("H", "H_%d", 700), ("", "×1_%d", TIMES_W), ("B", "B_%d", 700), ("", "×2_%d", TIMES_W), ("t1", "t1_%d", THICKNESS_W),
    ("", "×3_%d", TIMES_W), ("t2", "t2_%d", THICKNESS_W), ("d2", "d2_%d", 1000), ("d1", "d1_%d", 1000),
    ("n", "n%d|n_%d", 1000), ("m", "m_%d", 1000), ("上部σx", "σx_%d", 1150), ("上部τx", "上部τx_%d", 1150),
    ("下部σ", "σ_%d", 1150), ("下部τx", "下部τｘ_%d|下部τx_%d", 1150), ("下部τy", "τｙ_%d|τy_%d", 1150)]


def list_page():
    def span(first, last):
        return sum(w for _, _, w in LIST_COLUMNS[first:last])
    head = ["# 鋼製腹起こしの断面一覧",
            "".join("[%s:%d]" % (c or "　", w) for c, _, w in LIST_COLUMNS),
            "".join("[%s:%d]" % (u, w) for u, w in
                    [("(mm)", span(0, 7)), ("(mm)", span(7, 11)), ("(N/mm²)", span(11, 16))])]
    rows = []
    for i in range(1, LIST_ROWS + 1):
        cells = []
        for _, f, w in LIST_COLUMNS:
            name = f % ((i, i) if f.count("%d") == 2 else (i,))
            cells.append("{%s:%d}" % (name, w))
        # Paper sets the values in their columns; the document's line keeps
        # them apart by a gap, the section sizes joined by their "×"
        # ("350×350×12.0×19.0　127　11.5 …").
        doc = ""
        for k, c in enumerate(cells):
            if k and not c.startswith("{×") and not cells[k - 1].startswith("{×"):
                doc += "　"
            doc += c
        rows += ["-|" + "".join(cells), "=|" + doc]
    return [(0, head), (1900, rows)]


def load_page(prefix):
    return [(0, ["# 1. 荷重の仮定", "{負担1:16500}"])]


def design_conditions():
    return [(0, ["# 2. 設計条件",
                 "設計アンカー力　Td = {Td*} kN/本",
                 "スパン数　ln = {ln}　　スパン長　{エル} = {l} m",
                 "張出し長　{エル}l = {ll} m　　{エル}r = {lr} m　　ブラケット間隔 {エル}B = {lB} m",
                 "アンカー傾角　α = {α} °",
                 "偏心距離　n = {n} mm　　m = {m} mm",
                 "! DaizaZu|KeijyouZu 9000 6000"])]


def section_page(kind):
    rows = ["# 3. 使用断面"]
    if kind == "O123_4":
        rows += ["溝形鋼 [ - {H_1} × {B_1} × {t1_1} × {t2_1} (mm)",
                 "さびしろ {さびしろ} mm（溝形鋼は断面を減じない）"]
    elif kind == "O123_1":
        rows += ["H形鋼 H - {H_1} × {B_1} × {t1_1} × {t2_1} (mm)",
                 "さびしろ {さびしろ} mm（断面を減じない）",
                 "照査断面 H - {H_2} × {B_2} × {t1_2} × {t2_2} (mm)　　フランジ厚 {t2_3} mm"]
    else:
        rows += ["H形鋼 H - {H_1} × {B_1} × {t1_1} × {t2_1} (mm)",
                 "さびしろ {さびしろ} mm を各面から減じる",
                 "照査断面 H' = {H_2} mm　B' = {B_2} mm　t1' = {t1_2} mm　t2' = {t2_2} mm",
                 "フランジ厚 t2' = {t2_3} mm"]
    rows += ["断面係数　Zx = {Zx:1800} mm³　　Zy = {Zy:1800} mm³",
             "ウェブ断面積　Aweb = {Awebmm} mm²",
             "フランジ断面積　Afra = {Aframm} mm²",
             "許容応力度　σsa = {σsa*} " + SI_STRESS + "　　τsa = {τsa*} " + SI_STRESS]
    return [(0, rows)]


def upper_moment(prefix, digit):
    load = "Pxn" if prefix == "OS" else "Wxn"
    rows = ["# 4. 腹起こし材の照査", "## 4.1 上部材の強軸方向の曲げモーメント",
            "Td = {Td*} kN/本　　α = {α*} °",
            "Tdx = Td・cosα = {Tdx*} kN　　Tdy = Td・sinα = {Tdy*} kN",
            "n = {n*} mm　　m = {m*} mm",
            "ln = {ln*}　　{エル} = {l*} m　　{エル}l = {ll*} m　　{エル}r = {lr*} m"]
    if prefix == "OS":
        rows += ["上部材の荷重　Pxn = Tdx・m/(n+m) = {Pxn*} kN",
                 "Mxmax = Pxn・{エル}l・({エル} - {エル}l)/{エル} = {Mxmax*} kN・m"]
    else:
        rows += ["上部材の荷重　Wxn = Tdx・m/(n+m)・(ln+1)/({エル}l+{エル}・ln+{エル}r) = {Wxn*} kN/m"]
        if digit == "1":
            rows += ["支間部　Mx1 = Wxn・{エル}²/{分母*} = {Mx1max*} kN・m"]
        else:
            rows += ["支間部　Mx1 = {Mx1max*} kN・m"]
        rows += ["張出し部（{エル}a = {エル}{a:300} = {la|la} m，{エル}b = {エル}{b:300} = {lb|lb} m）",
                 "　　Mx2 = Wxn・{エル}a²/2 = {Mx2max*} kN・m",
                 "Mxmax = max(Mx1, Mx2) = {Mxmax*} kN・m"]
    return [(0, rows)]


def upper_shear(prefix, suffix, top):
    rows = ["## 4.2 上部材の強軸方向のせん断力"]
    if prefix == "OS":
        rows += ["Pxn = {Pxn*} kN　　{エル} = {l|l} m　　{エル}l = {ll*} m　　{エル}r = {lr*} m",
                 "Sxl = Pxn・({エル} - {エル}l)/{エル} = {Sxl*} kN",
                 "Sxr = Pxn・{エル}l/{エル} = {Sxr*} kN",
                 "Sxmax = {Sxmax*} kN"]
    else:
        rows += ["Wxn = {Wxn*} kN/m　　{エル} = {l|l} m　　{エル}l = {ll*} m　　{エル}r = {lr*} m"]
        if suffix == "_1":
            rows += ["支間部　Sx1 = {分子*}・Wxn・{エル}/{分母*} = {Sx2max*} kN"]
        else:
            rows += ["支間部　Sx1 = {Sx2max*} kN"]
        rows += ["張出し部（{エル}a = {エル}{a:300} = {la} m，{エル}b = {エル}{b:300} = {lb} m）",
                 "　　Sx2 = Wxn・{エル}a = {Sx1max*} kN",
                 "Sxmax = max(Sx1, Sx2) = {Sxmax*} kN"]
    return [(0, rows)]  # drawn at the top the report gives


def lower_moment(prefix, suffix):
    rows = ["## 4.3 下部材の強軸方向の曲げモーメント",
            "Tdx = {Tdx*} kN　　n = {n} mm　　m = {m} mm",
            "ln = {ln}　　{エル} = {l} m　　{エル}l = {ll} m　　{エル}r = {lr} m", "ブラケット間隔 {エル}B = {lB} m"]
    if prefix == "OS":
        rows += ["下部材の荷重　Pxm = Tdx・n/(n+m) = {Pxm*} kN",
                 "Mxmax = Pxm・{エル}l・({エル} - {エル}l)/{エル} = {Mxmax*} kN・m"]
    else:
        rows += ["下部材の荷重　Wxm = Tdx・n/(n+m)・(ln+1)/({エル}l+{エル}・ln+{エル}r) = {Wxm*} kN/m"]
        if suffix == "_1":
            rows += ["支間部　Mx1 = Wxm・{エル}²/{分母*} = {Mx1max*} kN・m"]
        else:
            rows += ["支間部　Mx1 = {Mx1max*} kN・m"]
        rows += ["張出し部（{エル}a = {エル}{a:300} = {la} m，{エル}b = {エル}{b:300} = {lb} m）",
                 "　　Mx2 = Wxm・{エル}a²/2 = {Mx2max*} kN・m",
                 "Mxmax = max(Mx1, Mx2) = {Mxmax*} kN・m"]
    return [(0, rows)]


def lower_shear(prefix, suffix, top):
    rows = ["## 4.4 下部材の強軸方向のせん断力"]
    if prefix == "OS":
        rows += ["Pxm = {Pxm*} kN　　{エル} = {l} m　　{エル}l = {ll} m　　{エル}r = {lr} m",
                 "Sxl = Pxm・({エル} - {エル}l)/{エル} = {Sxl*} kN",
                 "Sxr = Pxm・{エル}l/{エル} = {Sxr*} kN",
                 "Sxmax = {Sxmax*} kN"]
    else:
        rows += ["Wxm = {Wxm*} kN/m　　{エル} = {l} m　　{エル}l = {ll} m　　{エル}r = {lr} m"]
        if suffix == "_1":
            rows += ["支間部　Sx1 = {分子*}・Wxm・{エル}/{分母*} = {Sx2max*} kN"]
        else:
            rows += ["支間部　Sx1 = {Sx2max*} kN"]
        rows += ["張出し部（{エル}a = {エル}{a:300} = {la} m，{エル}b = {エル}{b:300} = {lb} m）",
                 "　　Sx2 = Wxm・{エル}a = {Sx1max*} kN",
                 "Sxmax = max(Sx1, Sx2) = {Sxmax*} kN"]
    return [(0, rows)]  # drawn at the top the report gives


def weak_axis(prefix):
    rows = ["## 4.5 下部材の弱軸方向の曲げモーメントとせん断力",
            "Py = Tdy = {Py*} kN　　{エル} = {l*} m　　{エル}l = {ll*} m　　{エル}r = {lr*} m"]
    if prefix == "OS":
        rows += ["Mymax = Py・{エル}l・({エル} - {エル}l)/{エル} = {Mymax*} kN・m",
                 "Syl = {Syl*} kN　　Syr = {Syr*} kN",
                 "Symax = {Symax*} kN"]
    else:
        rows += ["ブラケット間隔 {エル}B = {lB} m",
                 "Mymax = Py・{エル}B/4 = {Mymax*} kN・m",
                 "Symax = Py/2 = {Symax*} kN"]
    return [(0, rows)]


def upper_check():
    # The upper member's section forces stated where they are checked: the
    # lower member's follow on the pages between.
    return [(0, ["## 4.6 上部材の応力度の照査",
                 "上部材の断面力　Mxmax = {Mxmax*} kN・m　　Sxmax = {Sxmax*} kN",
                 "曲げ応力度　σ = Mxmax × 10{^Mxmaxべき乗:400} / Zx = {Mxmax*} × 10{^Mxmaxべき乗:400} / {Zx:1800}",
                 "　= {σ*} " + SI_STRESS + "　{比較_1:500}　σsa = {σsa*} " + SI_STRESS + "　…　{OK_1:900}",
                 "せん断応力度　τ = Sxmax × 10{^Sxmaxべき乗:400} / Aweb = {Sxmax*} × 10{^Sxmaxべき乗:400} / {Aweb:1800}",
                 "　= {τ*} " + SI_STRESS + "　{比較_2:500}　τsa = {τsa*} " + SI_STRESS + "　…　{OK_2:900}"])]


def lower_check():
    return [(0, ["## 4.7 下部材の応力度の照査",
                 "{TEXT_1:16500}",
                 "下部材の断面力　Mxmax = {Mxmax*} kN・m　　Sxmax = {Sxmax*} kN",
                 "σ = Mxmax × 10{^Mmaxべき乗*:400} / Zx + Mymax × 10{^Mmaxべき乗*:400} / Zy",
                 "　= {Mxmax*} × 10{^Mmaxべき乗*:400} / {Zx:1800} + {Mymax*} × 10{^Mmaxべき乗*:400} / {Zy:1800}",
                 "　= {σ*} " + SI_STRESS + "　{比較_1:500}　σsa = {σsa*} " + SI_STRESS + "　…　{OK_1:900}",
                 "τx = Sxmax × 10{^Smaxべき乗*:400} / Aweb = {Sxmax*} × 10{^Smaxべき乗*:400} / {Aweb:1800}",
                 "　= {τx*} " + SI_STRESS + "　{比較_2:500}　τsa = {τsa*} " + SI_STRESS + "　…　{OK_2:900}",
                 "τy = Symax × 10{^Smaxべき乗*:400} / Afra = {Symax*} × 10{^Smaxべき乗*:400} / {Afra:1800}",
                 "　= {τy*} " + SI_STRESS + "　{比較_3:500}　τsa = {τsa*} " + SI_STRESS + "　…　{OK_3:900}",
                 "## 4.8 結論",
                 "腹起こし材に {型:400} - {H:800} × {B:800} × {t1:800} × {t2:800} を {本数:500} 本",
                 "{TEXT_3:7300}{TEXT_4:2500}"])]


def waler_pages():
    pages = {}
    for p in ("O", "OS"):
        pages[p + "100_1"] = header_page(False)
        pages[p + "I100_1"] = header_page(True)
    pages["OI_1"] = list_page()
    pages["O111_1"] = load_page("O")
    pages["O121_1"] = design_conditions()
    pages["OS121_1"] = design_conditions()
    for k in ("O123_1", "O123_2", "O123_4"):
        pages[k] = section_page(k)
    pages["OS131_1"] = upper_moment("OS", "1")
    for d in "1345":
        pages["O131_" + d] = upper_moment("O", d)
    tops7 = {"": 16700, "_1": 19500, "_2": 18000, "_3": 19700, "_4": 19500}
    tops9 = {"": 12600, "_1": 16000, "_2": 13000, "_3": 15800, "_4": 15800}
    pages["OS1323"] = upper_shear("OS", "", tops7[""])
    pages["OS1331"] = lower_moment("OS", "")
    pages["OS13313"] = lower_shear("OS", "", tops9[""])
    for s in ("_1", "_2", "_3", "_4"):
        pages["O1323" + s] = upper_shear("O", s, tops7[s])
        pages["O1331" + s] = lower_moment("O", s)
        pages["O13313" + s] = lower_shear("O", s, tops9[s])
    pages["O1332"] = weak_axis("O")
    pages["OS1332"] = weak_axis("OS")
    pages["O141"] = upper_check()
    pages["O142_1"] = lower_check()
    return pages


# ---------------------------------------------------------------------------
# brackets
# ---------------------------------------------------------------------------

# A continued bracket or pedestal layout is drawn where the layout before it
# on the sheet was drawn; its lines begin right below that layout's lines
# (make_steel_forms.py sets BELOW from CONTINUES), so a section reads on
# without a white band in the middle of the sheet.
BELOW = "below"

# The continued layouts and the layouts the report draws before them.
CONTINUES = {
    "B162PL": ("B162ComT", "B162ComS"),
    "B162RA": ("B162ComT", "B162ComS"),
    "B163_1": ("B163Com",),
    "B163_2": ("B163Com",),
    "B163_3": ("B163Com",),
    "KD_3_1": ("KD_3",),
    "KD_3_2": ("KD_3",),
    "KD_4_1": ("KD_4",),
    "KD_4_2": ("KD_4",),
}
# The load-width pictures, layouts 2 and 3 of KD_Toubunpu3, continue its
# first layout.


def b161(plate):
    rows = ["# {節:500}. {Jyouge:1000}ブラケットの設計",
            "## 設計条件",
            "アンカー力の負担率　{Ritu} %　　Td = {Td} kN/本　　α = {α} °",
            "ブラケットが負担する鉛直荷重　Pov = Td・sinα × {Ritu} / 100 = {Pov} kN",
            "スパン長 {エル} = {l} m",
            "腹起こし材　{Haraokoshi:400} - {H:800} × {B:800} × {t1:800} × {t2:800}　W = {W} kg/m"]
    if plate:
        rows += ["ブラケット（鋼板）　板厚 t = {t} mm　　Z = {Z:1800} mm³　　A = {A:1800} mm²",
                 "BC = {L1} mm　　AB = {L2} mm　　t = {L3} mm"]
    else:
        rows += ["ブラケット（山形鋼）　L - {L1:600} × {L2:600} × {L3:600}　　θ = {θ} °"]
    rows += ["寸法　AB = {AB} mm　　BC = {BC} mm　　充填材厚 w = {JyuutenAtu} mm",
             "作用位置　DB1 = {DB1} mm　　DB2 = {DB2} mm",
             "! Image 12000 9000"]
    return [(0, rows)]


def b162com(conc):
    rows = ["## {節:500}.1 ブラケットに作用する荷重",
            "スパン長 {エル} = {l} m" + ("　　腹起こし材の余長 {エル}' = {ldash} m" if conc else ""),
            "腹起こし材の単位重量 W = {w} kg/m　　1基当りの重量 W' = {Wdash:1800} kN/m",
            "ブラケット数　NB1 = {NB1} 基　　NB2 = {NB2} 基",
            "腹起こし材の重量による荷重　N1 = {N1} kN",
            "アンカー力の鉛直分力による荷重　N2 = Pov / NB2 = {Pov} / {NB2} = {N2} kN"]
    return [(0, rows)]


def b162pl():
    return [(BELOW, ["## {節:500}.2 鋼板の応力度照査",
                          "M = N1・DB1 + N2・DB2 = {N1} × {DB1} + {N2} × {DB2}", "　= {M:1800} kN・mm",
                          "S = N1 + N2 = {S} kN",
                          "Z = {Z:1800} mm³　　A = {A:1800} mm²",
                          "σ = M / Z = {σ} " + SI_STRESS + "　{σFugou:500}　σsa = {σsa} " + SI_STRESS + "　…　{σOK:900}",
                          "τ = S / A = {τ} " + SI_STRESS + "　{τFugou:500}　τsa = {τsa} " + SI_STRESS + "　…　{τOK:900}"])]


def b162ra():
    return [(BELOW, ["## 部材力",
                          "RA = (N1・DB1 + N2・DB2) / AB", "　 = ({N1} × {DB1} + {N2} × {DB2}) / {AB}",
                          "　 = {RA} kN　　θ = {θ} °",
                          "上弦材の引張力　NAB = {NAB} kN",
                          "斜材の圧縮力　NAC = {NAC} kN"])]


def b163com():
    return [(0, ["## {節:500}.2 上弦材（引張材）の照査",
                 "L - {L1:600} × {L2:600} × {L3:600}　　As = {As} mm²",
                 "NAB = {NAB} kN　　AB = {AB} mm",
                 "σt = NAB × 10³ / As = {σ} " + SI_STRESS + "　{Fugou:500}　σta = {σsa} " + SI_STRESS + "　…　{OK:900}",
                 "## {節:500}.3 斜材（圧縮材）の照査",
                 # ℓk: the diagonal's length, its buckling length (ℓ is the span).
                 "斜材長　{エル}k = {l} mm　　断面二次半径 ix = {ix} mm　　θ = {θ} °",
                 "細長比　λ = {エル}k / ix = {Hosonagahi}"])]


def b163(n):
    rule = {1: "λ ≦ 18 より　σca = σsa",
            2: "18 < λ ≦ 92 より　σca = {Kyoyou} - 0.82(λ - 18)",
            3: "λ > 92 より　σca = 1,200,000 / (6,700 + λ²)"}[n]
    return [(BELOW, ["## 許容圧縮応力度（斜材長 {エル}k，λ = {エル}k / ix）",
                          rule,
                          "σca = {Baseσsa} " + SI_STRESS,
                          "{Tanki:4500}{Tanki_Sigma:300}{Tanki_sa:300}{Tanki_Equal:300}{Tankiσsa}{Tanki_Tani:1200}{Tanki_Jijyou:300}{=Tanki_TaniEnd:300}",
                          "σc = NAC × 10³ / As = {NAC} × 10³ / {As}",
                          "　= {σ} " + SI_STRESS + "　{Fugou:500}　σca = {σsa} " + SI_STRESS + "　…　{OK:900}"])]


def b151(shear_only):
    rows = ["## {節:500}.{項:500} 下部ブラケットの溶接部の照査",
            "! Image 9000 5500",
            "溶接　{片両:700}すみ肉溶接　脚長 D = {Kyaku} mm　　のど厚 a = {Nodoatu} mm",
            "溶接長 L' = {BC:1200} mm{Ryou1:800}",
            "Z' = a・L'² / 6{Ryou2:800} = {Zdash:2000} mm³　　A' = a・L'{Ryou2:800} = {Adash:2000} mm²",
            "M = {Shiki_M:6000} = {M:1800} kN・mm",
            "S = {Shiki_S:4000} = {S:1800} kN"]
    # M in kN・mm and S in kN: the stresses in N/mm².
    rows += ["σb = M × 10³ / Z' = {Taub} " + SI_STRESS + "　　τs = S × 10³ / A' = {Taus} " + SI_STRESS]
    if shear_only:
        # The weld is judged by its shear stress alone; the combined stress
        # is shown for reference.
        rows += ["合成応力度　τ = √(σb² + τs²) = {Tau} " + SI_STRESS + "（参考）"]
    else:
        rows += ["合成応力度　τ = √(σb² + τs²) = {Tau} " + SI_STRESS]
    rows += ["許容応力度（{応力タイプ:600}）τa = {Ta} " + SI_STRESS + " × {比率} （{比率100} %）= {Taua} " + SI_STRESS,
             ("τs {Fugou:500} τa　…　{Hantei:900}（せん断力のみで照査）" if shear_only
              else "τ {Fugou:500} τa　…　{Hantei:900}")]
    return [(0, rows)]


def bracket_pages():
    return {"B161": b161(False), "B161PL": b161(True), "B162ComT": b162com(False), "B162ComS": b162com(True),
            "B162PL": b162pl(), "B162RA": b162ra(), "B163Com": b163com(),
            "B163_1": b163(1), "B163_2": b163(2), "B163_3": b163(3),
            "B151": b151(False), "B151_2": b151(True)}


# ---------------------------------------------------------------------------
# pedestal and bearing plate
# ---------------------------------------------------------------------------


def kd1():
    return [(0, ["# {節*:500}. 鋼製台座の設計",
                 "設計アンカー力　Td = {Td} kN/本　　Tdx = Td・cosα = {Tdx} kN　　α = {α} °",
                 "許容応力度 {期間:1200}　σsa = {σsa} " + SI_STRESS + "　　τsa = {τsa} " + SI_STRESS,
                 "台座の板厚　t1 = {t1} mm",
                 "a = {a} mm　　b = {b} mm　　L = a + b = {l} mm",
                 "! DaizaZu 9000 6000"])]


def kd2():
    return [(0, ["## {節*:500}.1 台座の断面力と必要高さ",
                 "a = {a*} mm　　b = {b*} mm　　L = a + b = {l*} mm　　Tdx = {tdx*} kN",
                 "Mmax = Tdx・a・b / L = {Mmax*:1800} N・mm",
                 "SA = Tdx・b / L = {SA*:1800} N　　SB = Tdx・a / L = {SB*:1800} N",
                 "t1 = {t1*} mm　　σsa = {σsa*} " + SI_STRESS + "　　τsa = {τsa*} " + SI_STRESS,
                 "A点　h1 ≧ SA / (2・t1・τsa) = {ans1:1200} mm　採用 h1 = {h1:1200} mm　…　{h1判定:800}",
                 "B点　h2 ≧ SB / (2・t1・τsa) = {ans2:1200} mm　採用 h2 = {h2:1200} mm　…　{h2判定:800}",
                 "載荷点　h3 ≧ √(6・Mmax / (2・t1・σsa)) = {ans3:1200} mm　採用 h3 = {h3:1200} mm　…　{h3判定:800}"])]


def kd_plate3(model):
    name = "等分布荷重モデル" if model == 1 else "集中荷重モデル"
    rows = ["# {節:500}. 支圧板の設計（" + name + "）",
            "Td = {Td} kN/本", "許容応力度 {期間:1200}　σsa = {σsa} " + SI_STRESS + "　τsa = {τsa} " + SI_STRESS,
            "支圧板　辺長 u = {u} mm　　板厚 t2 = {t2} mm　　台座幅 G = {G} mm"]
    if model == 1:
        rows += ["上板の辺長 u' = {uDash} mm",
                 "等分布荷重　q = {w} N/mm　　載荷幅 B = {B} mm",
                 "=|! Image 4700 3100"]
    return [(0, rows)]


def kd_plate3_pictures():
    # pages 2 and 3 of KD_Toubunpu3.jfm: the load width picture below page 1
    return [(BELOW, ["## 載荷幅（B = G）", "-|@ B=G 8000 5200"]),
            (BELOW, ["## 載荷幅（B = u'）", "-|@ B=u' 8000 5200"])]


def kd_plate4(model):
    rows = ["## {節:500}.1 支圧板の応力度照査"]
    if model == 1:
        rows += ["q = {w} N/mm　　B = {B} mm"]
    else:
        rows += ["Td = {Td} kN/本"]
    rows += ["G = {G} mm　　u = {u} mm　　t2 = {t2} mm",
             "Mp = {M:1800} N・mm　　Sp = {S:1800} N",
             "Z = {Z:1800} mm³　　A = {A:1800} mm²",
             "σ = Mp / Z = {Sigmas} " + SI_STRESS + "　{Fugouσ:500}　σsa = {σsa} " + SI_STRESS + "　…　{Hanteiσ:900}",
             "τ = Sp / A = {Taus} " + SI_STRESS + "　{Fugouτ:500}　τsa = {τsa} " + SI_STRESS + "　…　{Hanteiτ:900}"]
    return [(0, rows)]


def kd3():
    return [(0, ["# {節*:500}. 支圧板の設計",
                 "## {節*:500}.1 押抜きせん断（せん断抵抗長 {エル}）",
                 "td1 = Td = {td1} kN/本　　許容応力度 {期間:1200}　τsa = {τsa*} " + SI_STRESS,
                 "台座幅 G = {G*} mm　　ナット径 Dr = {Dr*} mm",
                 "-|突出長 X = {X} mm　　bes = {bes} mm"])]


def kd3_1():
    return [(BELOW, ["X = (G - Dr) / 2 = {X*} mm　　bes = 2X + Dr = {bes*} mm",
                          "G = {G*} mm　　Dr = {Dr*} mm",
                          "2・bes = {2・bes_1|2・bes} mm　　lr = π・Dr = {lr*} mm",
                          "lr {比較:500} 2・bes　より　{エル} = {l*} mm",
                          "t2 = td1 × 10³ / ({エル}・τsa) = {td2} × 10³ / ({l*} × {τsa*})",
                          "　 = {t2} mm",
                          "使用する支圧板　辺長 {辺長} mm {Fugou_u:500} bes = {uReq} mm　…　{Hantei_u:800}",
                          "　　　　　　　　厚さ {厚さ} mm {Fugou_t2:500} t2 = {t2Req} mm　…　{Hantei_t2:800}"])]


def kd3_2():
    return [(BELOW, ["X = (G - Dr) / 2 = {X*} mm　　G = {G*} mm　　Dr = {Dr*} mm",
                          "{Comment:12000}"])]


def kd4():
    return [(0, ["## {節:500}.2 曲げ（支圧板の張出し長 {エル}）",
                 "td1 = Td = {td1} kN/本　　許容応力度 {期間:1200}　σsa = {σsa*} " + SI_STRESS,
                 "ナット径 Dr = {Dr*} mm　　孔径 d = {d*} mm"])]


def kd4_1():
    return [(BELOW, ["張出し長 {エル} = X",
                          "u = Dr + G/2 = {u} mm　　X' = G/2 = {X’|X'*} mm　　G = {G*} mm",
                          "Dr = {Dr*} mm　　d = {d*} mm　　有効幅 be = {beM*} mm　　X = {X*} mm",
                          "Mmax = td1・X / 2 = {Mmax*:1800} N・mm（td1 = {td2} kN/本）",
                          "t2 = √(6・Mmax / (be・σsa)) = {t2*} mm　　σsa = {σsa*} " + SI_STRESS,
                          "使用する支圧板　辺長 {辺長} mm {Fugou_u:500} u = {uReq} mm　…　{Hantei_u:800}",
                          "　　　　　　　　厚さ {厚さ} mm {Fugou_t2:500} t2 = {t2Req} mm　…　{Hantei_t2:800}"])]


def kd4_2():
    return [(BELOW, ["{Comment:12000}"])]


def pedestal_pages():
    return {"KD_1": kd1(), "KD_2": kd2(),
            "KD_Toubunpu3": kd_plate3(1), "KD_Toubunpu4": kd_plate4(1),
            "KD_Syutyu3": kd_plate3(2), "KD_Syutyu4": kd_plate4(2),
            "KD_3": kd3(), "KD_3_1": kd3_1(), "KD_3_2": kd3_2(),
            "KD_4": kd4(), "KD_4_1": kd4_1(), "KD_4_2": kd4_2()}


def all_pages():
    pages = {}
    pages.update(waler_pages())
    pages.update(bracket_pages())
    pages.update(pedestal_pages())
    return pages
