"""The pages of the GRASP pressure-plate report and of the secondary-product
report, in the row language of steel_pages.py (fields in braces; {x*} is
filled in every numbered copy of a document, {-x} is paper only). The
pictures named here are drawn by grasp_product_pictures.py."""

# unit labels: gravitational label as the field name, the report writes the
# text of the unit system ("tf/m" or "kN/m"); "²" and "³" follow as text.
TD = "{Td名*:700} = {Td*} {（tf／本）:1500}"


# The bars used on the summary; the document follows them with the area
# required, its sign and verdict, which paper sets in the boxes of
# G100_BESIDE.
G100_BARS = "使用鉄筋 {鉄筋径*:900} × {本数*:700} 本　As = {鉄筋量*} {（cm:900}²)"

# Boxes set at given places on the line of a field: (field the line is
# found by, [(left, right, name of a field or None, fixed text)]).
G100_BESIDE = ("鉄筋量", [(11850, 12250, "比較As", None), (12250, 13750, "As必要", None),
                        (13750, 14250, None, " … "), (14250, 15050, "判定As", None)])


def g100():
    return [(0, [
        "# ＧＲＡＳＰ受圧板の設計計算書",
        "地区名　{地区名:8000}", "測線名　{測線名:8000}", "備考　　{備考:8000}",
        "## 設計条件",
        "設計アンカー力　Td = {Td*} {tf／本:1400}",
        "RC受圧板　{RC受圧板:3000}　L = {RC_L} {cm*:700}　h = {RC_h} {cm*:700}",
        "ベースプレート　{ベースプレート:3000}　u = {BP_u} mm　t = {BP_t} mm",
        "下部敷板　{下部敷板:3000}　辺長 = {Shikiita_辺長} mm",
        "## 使用材料と許容応力度",
        "σck = {σck*} {kgf／cm*:1200}²　σca = {σca*} {（kgf／cm:1300}²)",
        "τca = {τca*}　τoa = {τoa*}　(単位 {kgf／cm*:1200}²)",
        "鉄筋 σsa = {σsa*}　鋼板 σsa1 = {σsa1*}　τsa1 = {τsa1*}",
        "## RC受圧板",
        "Mmax = {MmaxRC*} {tf・m:1200}　Smax = {SmaxRC*} {tf:900}",
        "必要鉄筋量 As = {Asbar*} {（cm:900}²)",
        "-|" + G100_BARS,
        "=|" + G100_BARS + "　{比較As}　{As必要}　…　{判定As}",
        "σs = {σs*}　σc = {σc*}　τc = {τc*}　τo = {τo*}",
        "{判定RC*:14000}",
        "## ベースプレート",
        "Mmax = {Mmaxsp*}　Smax = {Smaxsp*}　σs1 = {σs1*}　τs1 = {τs1*}",
        "{判定BP*:14000}",
        "## 判定",
        "{総合判定*:15000}",
    ])]


def g111(corrected):
    rows = ["# １．１　設計条件", "## (1)　アンカー力",
            "設計アンカー力　Td = {Td*} {（tf／本）:1500}"]
    if corrected:
        rows += ["補正角　ζ = {ζ*:900}°　ψ = {φ*:900}°",
                 "補正後のアンカー力　Td' = Td・cosζ・cosψ = {Tddash*}"]
    rows += ["## (2)　寸法",
             "RC受圧板　{RC受圧板:3000}",
             "辺長 L = {L*} m　L/2 = {l*} m　張出し n = {n*} m",
             "厚さ h = {h*} m　かぶり c = {c*} m",
             "有効高 d = h - c {D16:1700} {d*} m",
             "ベースプレート　{ベースプレート:3000}",
             "辺長 u = {u*} m　m = u/2 = {m*} m　厚さ t = {t*} m",
             "下部敷板　{下部敷板:3000}",
             "辺長 k = {k*} m　i = k/2 = {i*} m　張出し j = {j*} m",
             "RC受圧板の計算幅 b = {b*} m"]
    return [(0, rows)]


def g113():
    return [(0, [
        "## (3)　使用材料と許容応力度",
        "コンクリート設計基準強度 σck = {σck*} {（kgf／cm:1300}²)",
        "許容曲げ圧縮応力度 σca = {σca*}",
        "許容せん断応力度 τca = {τca*}　許容付着応力度 τoa = {τoa*}",
        "鉄筋の許容引張応力度 σsa = {σsa*}",
        "鋼板の許容曲げ応力度 σsa1 = {σsa1*}　許容せん断応力度 τsa1 = {τsa1*}",
    ])]


def g12():
    return [(0, [
        "# １．２　地盤の支持力の検討",
        "RC受圧板　{RC受圧板:3000}　辺長 L = {L*} m",
        "受圧面積 A = L² = {ARC*} m²",
        "アンカー力 {Td名*:700} = {Td*}",
        "地盤反力度 q = {Td名*:700} / A = {q*} {（tf／m:1300}²)",
        "許容支持力度 qa = {qa*}",
        "q = {q*} {比較1:500} qa = {RCqa*}　……　{判定1:800}",
    ])]


def g131():
    return [(0, [
        "-|# １．{節*:500}　RC受圧板の断面力",
        "=|# 1.{節*:500}　RC受圧板の断面力",
        "アンカー力 {Td名*:700} = {Td*}",
        "辺長 L = {L*} m　張出し n = {n*} m",
        "線荷重 w = {Td名*:700} / L = {w*} {（tf／m）:1500}",
        "Mmax = w・n² / 2 = {MmaxRC*} {（tf・m）:1500}",
        "Smax = w・n = {SmaxRC*} {（tf）:1200}",
    ])]


def g15():
    return [(0, [
        "-|# １．{節_1:500}　ベースプレート下の支圧応力度",
        "=|# 1.{節_1:500}　ベースプレート下の支圧応力度",
        "ベースプレート　{ベースプレート:3000}　下部敷板　{下部敷板:3000}",
        "辺長 u = {u*} m　面積 Asp = u² = {Asp*} m²",
        "-|一次緊張定着荷重 Tt = {Td名*:700} × {-％:700} ％ = {Td*} × {-％／100:800} = {Tt*} {（tf／本）:1500}",
        "=|一次緊張定着荷重 Tt = {Td名*:700} × {=%*} ％ = {Td*} × {=%/100*} = {Tt*} {（tf／本）:1500}",
        "qt = Tt / Asp = {qt*} {（tf／m:1300}²)",
        "qt {比較1:500} q20 = {q20*}　……　{判定1:800}",
        "-|# １．{節_2:500}　ベースプレートの検討",
        "=|# 1.{節_2:500}　ベースプレートの検討",
        "-|## １．{節_3:500}．１　荷重",
        "=|## 1.{節_3:500}.1　荷重",
        "wt = Tt / u = {wt*} {（tf／m）:1500}",
    ])]


def g162():
    return [(0, [
        "-|## １．{節_1:500}．２　曲げおよびせん断",
        "=|## 1.{節_1:500}.2　曲げおよびせん断",
        "wt = {wt*}　j = {j*} m",
        "Mmax = wt・j² / 2 = {Mmaxsp*} {（tf・m）:1500}",
        "Smax = wt・j = {Smaxsp*} {（tf）:1200}",
        # The section modulus of the plate in cm³ (gravitational) or mm³:
        # the power of ten brings Mmax to kgf･cm or N･mm, Smax to kgf or N.
        # u and t in the unit the modulus and the shear stress work them in
        # (the page before prints u in m).
        "辺長 u = {u*} {cm*:700}　板厚 t = {t*} {cm*:700}",
        "断面係数 Z = u・t² / 6 = {u*} × {t*}² / 6 = {Z*} {cm*:700}³",
        "σs1 = Mmax × 10{^べき乗*:400} / Z = {σs1*} {（kgf／cm:1300}²) {比較1:500} σsa1 = {σsa1*}　{判定1:800}",
        "τs1 = Smax × 10³ / (u・t) = {τs1*} {（kgf／cm:1300}²) {比較2:500} τsa1 = {τsa1*}　{判定2:800}",
        "-|# １．{節_2:500}　以上",
        "=|# 1.{節_2:500}　以上",
    ])]


def niji(corrected):
    rows = ["# {タイトル:12000}",
            "地区名　{地区名:8000}", "測線名　{側線名:8000}", "備考　　{備考:8000}",
            "## 設計条件",
            "設計アンカー力　Td = {Td*} {tf／本:1400}"]
    if corrected:
        rows += ["補正角 ζ = {ζ*:900}°　ψ = {φ*:900}°　Td' = Td・cosζ・cosψ = {Tddash*} {（tf／本）*:1500}"]
    rows += ["許容支持力度 qa = {qa*} {tf／m:1300}²",
             "## 使用製品",
             "タイプ　{タイプ:4000}　規格　{規格:4000}",
             "寸法({縦:500}{One:400}×{横:500}{Two:400}{寸法厚:1300} = {長さ:5000} m{スラブ:500}{t:500}",
             "許容アンカー力 Ta = {Ta*} {（tf／本）*:1500}",
             "受圧面積 A = {A*} m²　単位質量 W = {W} kg",
             "地盤反力度 q = {q*} {（tf／m:1300}²)",
             "## アンカー力の照査",
             ("Td' = {Tddash*}" if corrected else "Td = {Td*}") + " {比較1:500} Ta = {Ta*}　……　{OK1:800}",
             "{結果:16000}"]
    return [(0, rows)]


def niji_jiban():
    return [(0, [
        "## 地盤の支持力の照査",
        "地盤反力度 q = {TdKigou:700} / A = {Td} / {A} = {q} {（tf／m:1300}²)",
        "許容支持力度 qa = {qa}　……　q {比較2:500} qa　{OK2:800}　(Td の単位 {（tf／本）:1500})",
        "{結果:16000}",
    ])]


GRASP_SHEET = [
    [(0, ["# 受圧板選定書", "ＧＲＡＳＰ受圧板の構成と選定の手順",
          "! GRASP1 16000 20000"])],
    [(0, ["# 受圧板選定書（選定表）", "アンカー力と地盤の許容支持力度による組合せの例",
          "! GRASP21 16000 10500", "! GRASP22 16000 10500"])],
]

# Product pages: kind code, title, per page the picture fields (field, picture
# stem, height on paper in 0.01 mm).
PRODUCTS = [
    ("PC", "PCフレーム", [[("PC1", "PC1")], [("PC2", "PC2")]]),
    ("PUC", "PUC受圧板", [[("PUC1", "PUC1")], [("PUC2", "PUC2")]]),
    ("FIT", "フィットフレーム", [[("FIT1", "FIT11"), ("FIT2", "FIT12")], [("Kikaku", "FIT2")]]),
    ("CLS", "クロースビーム", [[("CLS1", "CLS1")], [("CLS2", "CLS2")]]),
    ("KKE", "KKE受圧板", [[("KKE1", "KKE1")], [("KKE2", "KKE2")]]),
    ("FFU", "FFU受圧板", [[("FFU1", "FFU1")], [("FFU2", "FFU2")]]),
    ("KTB", "スーパーメタルフレーム", [[("KTB1", "KTB1")], [("KTB2", None)]]),
    ("DCR", "ダクタイルフレーム", [[("DCR1", "DCR1")],
                          [("DCR21", "DCR21"), ("DCR22", "DCR22"), ("DCR23", "DCR23"), ("DCR24", "DCR24")]]),
    ("ACR", "ACRフレーム", [[("ACR11", "ACR11"), ("ACR12", "ACR12"), ("ACR13", "ACR13")], [("ACR2", "ACR2")]]),
    ("GET", "GET受圧板", [[("GET1", "GET1")], [("GET2", "GET2")]]),
    ("KAL", "コアラ受圧板", [[("KAL1", "KAL1")], [("KAL2", "KAL2")]]),
    ("RCC", "RCクロアブロック", [[("RCC1", "RCC1")], [("RCC2", "RCC2")]]),
    ("KIT", "KIT受圧板", [[("KIT1", "KIT1")], [("KIT2", "KIT2")], [("KIT3", "KIT3")]]),
    ("DSC", "D&S円形受圧板", [[("DSC1", "DSC1"), ("DSC2", "DSC2")], [("DSC3", "DSC3")]]),
    ("APL", "アンカーパネル", [[("APL1", "APL1"), ("APL2", "APL2")], [("APL3", "APL3")]]),
]
