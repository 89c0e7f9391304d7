// Bearing-stress and anchor-plate chapters of the frame reports: the bearing
// stress of the concrete under the anchor plate and the thickness check of
// the plate by its type (anchor-association, SEEE, KTB, SSL).

#include "reaction/report/content/nori_plate.h"

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_checkchoices.h"
#include "reaction/report/content/nori_fill.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace kovo::PrnNori {

namespace {

// A length of the formulas: cm in gravitational units, mm in SI
// (siFormat).
void formulaLength(ReportScript& s, const QString& field, double mm, const QString& siFormat = QStringLiteral("###0"))
{
    if (isUnsetValue(mm))
        return;
    if (s.unitSystem() == 1)
        s.value(field, mm / 10, QStringLiteral("##0.0"));
    else
        s.value(field, mm, siFormat);
}

void section(ReportScript& s, DocMode mode = DocMode::All)
{
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, s.paper()), mode);
}

// A check whose inputs were missing left its stress at 0 (no Aa or no Td')
// or has no allowable value: it did not run, so the page shows neither a
// comparison nor a verdict, never "OK".
void compare(ReportScript& s, const QString& mark, const QString& judge, double acting, double allowable)
{
    if (acting == 0 || allowable == 0) {
        s.text(mark, QString());
        s.text(judge, QString());
        return;
    }
    s.text(mark, stressMark(acting, allowable));
    s.text(judge, stressJudge(acting, allowable));
}

// The name of the anchor force in the document's text boxes.
void textBoxTdName(const ReportValues& v, ReportScript& s, const QString& mark)
{
    if (!s.paper())
        s.textBox(mark, storedOption(v.intHosei) == 0 ? QStringLiteral("Td") : QStringLiteral("Td'"));
}

// The unit labels of the KTB pages: force and stresses, with the moment
// and section modulus on the bending page.
void plateLabels(ReportScript& s, bool bending)
{
    s.unitLabel(QStringLiteral("tf"));
    s.unitLabel(QStringLiteral("kgf／cm"));
    if (bending) {
        s.unitLabel(QStringLiteral("kgf・cm"));
        s.unitLabel(QStringLiteral("cm"));
    }
}

// The power of ten that brings Td to the force unit of the KTB formulas:
// kN to N in SI; in gravitational units the calculation divides the force
// by ten first (its lengths are cm there), 10³ / 10.
void ktbPower(ReportScript& s)
{
    s.text(QStringLiteral("べき乗"), s.unitSystem() == 1 ? QStringLiteral("2") : QStringLiteral("3"), DocMode::All);
}

} // namespace

QString bearingStem(int16_t typeDanmen, int16_t typeMenseki)
{
    return QStringLiteral("N171_%1").arg((typeDanmen == 0 ? 1 : 3) + (typeMenseki == 0 ? 0 : 1));
}

QString standardPlatePicture(int16_t plate, bool primed)
{
    const QString name = plate == 1 ? QStringLiteral("SEEE") : QStringLiteral("アンカー協会");
    return QStringLiteral("BMP\\Report\\") + name + (primed ? QStringLiteral("'") : QString()) + QStringLiteral(".emf");
}

void PrintShiatsu(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    // The calculation forms no area from missing or unusable sizes (a face
    // width of 0; u under 100 mm, no box-out or one as wide as the plate)
    // and leaves the stresses at 0: the page then shows the sizes and why
    // no stress is checked, rather than formulas that give 0.
    const bool faceArea = v.dblS_A > 0;
    const bool loadedArea = v.dblS_AA > 0;
    const bool areas = faceArea && loadedArea;
    s.place(areas ? bearingStem(storedOption(v.intType_Danmen), storedOption(v.intType_Menseki))
                  : QStringLiteral("N171_0"));
    if (paper) {
        s.text(QStringLiteral("Titleσck"), v.strWakuzaiName + QStringLiteral("の設計基準強度"));
        if (areas)
            s.text(QStringLiteral("TitleA"), v.strWakuzaiName + QStringLiteral("面の全面積"));
    } else {
        s.text(QStringLiteral("Wakuzai"), v.strWakuzaiName);
    }
    section(s);
    const bool allowable = storedOption(v.intType_Han) > 1 || context().WakuCalcType != 0;
    s.text(QStringLiteral("Kigou"), allowable ? QStringLiteral("σ") : QStringLiteral("f'"));
    chapterNumber(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0"), QStringLiteral("##0.0"),
                  QStringLiteral("#0.0"), DocMode::All);
    // The allowable bearing stress is written with σck: where the strength
    // goes by f'ck the line names the value it takes.
    s.text(QStringLiteral("σck記号"),
           allowable || isUnsetValue(v.dblSigmack)
               ? QString()
               : QStringLiteral("　σck ＝ f'ck ＝ ") +
                     vb::Format(v.dblSigmack, s.unitSystem() == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0")));
    const QString mm = QStringLiteral("###0");
    const double u = v.dblShiatsu2;
    const double d1 = v.dblShiatsu3;
    s.value(QStringLiteral("u_1"), u, mm);
    s.value(QStringLiteral("D_1"), d1, mm);
    s.value(QStringLiteral("b_1"), v.dblDanmenB[0], mm);
    s.value(QStringLiteral("b1_1"), v.dblDanmenB[1], mm);
    s.value(QStringLiteral("b2_1"), v.dblDanmenB[2], mm);
    if (!areas) {
        s.text(QStringLiteral("支圧注"),
               !loadedArea ? QStringLiteral("支圧板の辺長 u が 100 mm 未満か、箱抜き径 D がないか u 以上のため、"
                                            "支圧面積 Aa が求まらず、支圧応力度は照査できない。")
                           : QStringLiteral("コンクリート面の全面積 A が求まらないため、支圧応力度は照査できない。"));
        s.unitLabel(QStringLiteral("（kgf／cm"));
        s.endPage();
        s.newSheet();
        return;
    }
    formulaLength(s, QStringLiteral("u_2"), u);
    formulaLength(s, QStringLiteral("D_2"), d1);
    formulaLength(s, QStringLiteral("D_3"), d1);
    formulaLength(s, QStringLiteral("b_2"), v.dblDanmenB[0]);
    formulaLength(s, QStringLiteral("b1_2"), v.dblDanmenB[1]);
    formulaLength(s, QStringLiteral("b2_2"), v.dblDanmenB[2]);
    chapterNumber(s, QStringLiteral("A"), v.dblS_A, QStringLiteral("###0.00"), QStringLiteral("######0"),
                  QStringLiteral("######0"), DocMode::All);
    chapterNumber(s, QStringLiteral("Aa"), v.dblS_AA, QStringLiteral("###0.00"), QStringLiteral("0"),
                  QStringLiteral("######0"), DocMode::All);
    const QString st = QStringLiteral("##0.0");
    const QString stSi = QStringLiteral("##0.00");
    chapterNumber(s, QStringLiteral("σba1"), v.dblS_Sba1, st, stSi, stSi, DocMode::Exact);
    chapterNumber(s, QStringLiteral("σba2"), v.dblS_Sba2, st, stSi, stSi, DocMode::Exact);
    // The first allowable value against the limit 0.5σck: the smaller one is
    // taken, so the line states which way the two compare.
    if (!isUnsetValue(v.dblS_Sba1) && !isUnsetValue(v.dblS_Sba2))
        s.text(QStringLiteral("σba比較"), v.dblS_Sba1 > v.dblS_Sba2 ? QStringLiteral("＞") : QStringLiteral("≦"),
               DocMode::Exact);
    chapterNumber(s, QStringLiteral("σba"), v.dblS_Sba, st, stSi, stSi, DocMode::All);
    // The force the bearing check used (the corrected one) under the name of
    // the correction setting.
    chapterNumber(s, QStringLiteral("Td"), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::All);
    s.text(QStringLiteral("べき乗"), QStringLiteral("3"), DocMode::All);
    chapterNumber(s, QStringLiteral("σb"), v.dblS_Sb, st, stSi, stSi, DocMode::All);
    compare(s, QStringLiteral("比較1"), QStringLiteral("判定1"), v.dblS_Sb, v.dblS_Sba);
    SetTdName(v, s);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("（cm"));
    s.endPage();
    s.newSheet();
}

void PrintAncPlate(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    switch (storedOption(v.intPPlate)) {
    case 0:
        PrintAncPlateKyoukaiSEEE(v, route, unit, s, QStringLiteral("N191_1"));
        break;
    case 1:
        PrintAncPlateKyoukaiSEEE(v, route, unit, s, QStringLiteral("N191_2"));
        break;
    case 2:
        PrintAncPlateKTB(v, route, unit, s);
        break;
    case 3:
        PrintAncPlateSSL(v, route, unit, s);
        break;
    default:
        break;
    }
}

void PrintAncPlateKyoukaiSEEE(const ReportValues& v, Route route, int16_t, ReportScript& s, const QString& stem)
{
    const bool paper = route == Route::Paper;
    const int16_t plate = storedOption(v.intPPlate);
    const bool primed = storedOption(v.intHosei) != 0;
    s.place(stem);
    textBoxTdName(v, s, QStringLiteral("#Td名_1#"));
    section(s);
    // A missing picture leaves its frame empty; the report goes on.
    s.picture(QStringLiteral("IMAGE"), standardPlatePicture(plate, primed), 55, 80);
    chapterNumber(s, QStringLiteral("σsa"), v.dblP_Ssa, QStringLiteral("###0"), QStringLiteral("##0.0"),
                  QStringLiteral("##0.0"), DocMode::All);
    const double u = v.dblPHaba;
    const double d1 = v.dblShiatsu3;
    const QString mm = QStringLiteral("###0");
    s.value(QStringLiteral("u_1"), u, mm);
    formulaLength(s, QStringLiteral("u_2"), u);
    s.value(QStringLiteral("D1_1"), d1, mm);
    formulaLength(s, QStringLiteral("D1_2"), d1, QStringLiteral("###0 "));
    if (plate == 1) {
        s.value(QStringLiteral("D2_1"), v.dblPNut, mm);
        s.value(QStringLiteral("c_1"), v.dblPAna, mm);
        formulaLength(s, QStringLiteral("D2_2"), v.dblPNut);
        formulaLength(s, QStringLiteral("c_2"), v.dblPAna);
    }
    chapterNumber(s, QStringLiteral("Td"), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::All);
    s.text(QStringLiteral("べき乗"), QStringLiteral("3"), DocMode::All);
    s.value(QStringLiteral("Px"), v.dblP_p, QStringLiteral("######0"), DocMode::All);
    // In gravitational units the SEEE calculation carries its moment in tens
    // of kgf·cm (it divides both the load and the plate width by ten before
    // the thickness formula); the page gives it in kgf·cm.
    const double moment = plate == 1 && s.unitSystem() == 1 ? v.dblP_M * 10 : v.dblP_M;
    s.value(QStringLiteral("M"), moment, QStringLiteral("#######0"), DocMode::All);
    // The required thickness in mm, the unit of the plate thickness t it is
    // compared with: the gravitational calculation gives it in cm to two
    // decimals, a tenth of a mm. Rounded to the tenth it prints with, so the
    // verdict reads as the printed numbers do.
    const double needed = std::round(v.dblP_td * (s.unitSystem() == 1 ? 100 : 10)) / 10;
    const QString tdash = paper ? QStringLiteral("tdash") : QStringLiteral("tdash_1");
    if (v.dblP_M > 0) {
        const QString t = vb::Format(needed, QStringLiteral("##0.0"));
        s.text(tdash, (paper ? QStringLiteral("   =   ") : QStringLiteral("  =   ")) + t + QStringLiteral("  (mm)"));
    } else {
        s.text(tdash, QStringLiteral("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"));
    }
    chapterNumber(s, QStringLiteral("t"), v.dblPAtsusa, QStringLiteral("##0.0"), QStringLiteral("###0"),
                  QStringLiteral("###0"), DocMode::All);
    // The plate used against the required thickness, both in mm (the stored
    // thickness freed of its single-precision tail). Without bending or
    // without a required thickness (no allowable stress) there is nothing to
    // compare, and the page says neither OK nor OUT.
    if (v.dblP_M > 0 && needed > 0) {
        const double used = std::round(v.dblPAtsusa * 1000) / 1000;
        s.text(QStringLiteral("比較1"), areaMark(used, needed, paper));
        s.text(QStringLiteral("対t'"), QStringLiteral("t'　……"));
        s.text(QStringLiteral("判定1"), areaJudge(used, needed));
    } else {
        s.text(QStringLiteral("比較1"), QString());
        s.text(QStringLiteral("対t'"), QString());
        s.text(QStringLiteral("判定1"), QString());
    }
    SetTdName(v, s);
    for (const char* label : {"（kgf／cm", "（kgf・cm", "（kgf）", "（cm", "cm", "（cm）", "（kgf・cm）"})
        s.unitLabel(QString::fromUtf8(label));
    s.endPage();
    s.newSheet();
}

void PrintAncPlateKTB(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const bool primed = storedOption(v.intHosei) != 0;
    const QString stress = QStringLiteral("##0.0");
    const auto common = [&] {
        s.value(QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("###0.0"));
        chapterNumber(s, QStringLiteral("σsa"), v.dblP_Ssa, QStringLiteral("###0  "), stress, stress,
                      DocMode::Exact);
        s.value(paper ? QStringLiteral("u") : QStringLiteral("u_1"), v.dblPHaba, QStringLiteral("##0"));
        s.value(QStringLiteral("t"), v.dblPAtsusa, QStringLiteral("##0"));
        s.value(QStringLiteral("c"), v.dblPAna, QStringLiteral("##0"));
        s.value(QStringLiteral("D1"), v.dblShiatsu3, QStringLiteral("###0"));
        s.value(QStringLiteral("D2"), v.dblPNut, QStringLiteral("###0"));
    };
    // The KTB method takes Td itself, so the page names no reduced force
    // (its picture is that of the inclined anchor where the force is
    // reduced elsewhere).
    s.place(QStringLiteral("N191_KTB"));
    section(s);
    s.picture(QStringLiteral("プレート図"), primed ? QStringLiteral("Form\\KTBPlate2.emf") : QStringLiteral("Form\\KTBPlate1.emf"),
              50, 80);
    common();
    chapterNumber(s, QStringLiteral("τsa"), v.dblP_Tsa, QStringLiteral("###0  "), stress, stress, DocMode::Exact);
    ktbPower(s);
    s.value(QStringLiteral("U"), v.dblP_Ss, QStringLiteral("#0.0"));
    s.value(QStringLiteral("As"), v.dblPKTB_As, QStringLiteral("##0"));
    s.value(paper ? QStringLiteral("tau_1") : QStringLiteral("tau"), v.dblPKTB_Tau, stress);
    compare(s, QStringLiteral("FugouTau"), QStringLiteral("HanteiTau"), v.dblPKTB_Tau, v.dblP_Tsa);
    plateLabels(s, false);
    s.endPage();
    // The bending check of the plate only where the box-out is wider than
    // the nut.
    if (v.dblShiatsu3 > v.dblPNut) {
        s.place(QStringLiteral("N191_KTB_1"), {}, true);
        common();
        ktbPower(s);
        s.value(QStringLiteral("M"), v.dblPKTB_M, QStringLiteral("##0"));
        s.value(QStringLiteral("Z"), v.dblPKTB_Z, QStringLiteral("##0"));
        s.value(paper ? QStringLiteral("Sigma_1") : QStringLiteral("Sigma"), v.dblPKTB_Sigma, stress);
        compare(s, QStringLiteral("FugouSigma"), QStringLiteral("HanteiSigma"), v.dblPKTB_Sigma, v.dblP_Ssa);
        plateLabels(s, true);
    } else {
        s.place(QStringLiteral("N191_KTB_2"), {}, true);
    }
    s.endPage();
    s.newSheet();
}

void PrintAncPlateSSL(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const QString mm = QStringLiteral("###0");
    const QString load = QStringLiteral("###0.000");
    const double d1 = v.dblShiatsu3;
    const double hole = v.sngPAncplateAna;

    s.place(QStringLiteral("N191_SSLAncPlate2"));
    section(s, DocMode::Both);
    s.value(QStringLiteral("作用範囲"), v.sngPSayou, mm);
    s.value(QStringLiteral("等分布荷重"), v.sngP_Ps, load);
    s.value(QStringLiteral("ポアソン比"), v.sngPPoason, QStringLiteral("0.00"));
    s.value(QStringLiteral("a"), d1, mm);
    s.value(QStringLiteral("b"), hole, mm);
    if (!isUnsetValue(d1))
        s.value(QStringLiteral("aPer2"), d1 / 2, mm);
    if (!isUnsetValue(hole))
        s.value(QStringLiteral("bPer2"), hole / 2, mm);
    s.value(QStringLiteral("辺長"), v.dblPHaba, mm);
    s.value(QStringLiteral("鋼材の許容曲げ応力度"), v.dblP_Ssa, mm);
    s.picture(QStringLiteral("プレート図"), QStringLiteral("Form\\SSL.emf"), 55, 80);
    s.unitLabel(QStringLiteral("kgf／cm"));
    s.endPage();
    s.newSheet();

    s.place(QStringLiteral("N191_SSLAncPlate3"));
    section(s, DocMode::Both);
    const QString opening = QStringLiteral("  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、");
    const QString r = QStringLiteral("0");
    s.text(QStringLiteral("HankeiHoukou"), opening + s.fmtUnit(v.sngP_MaxMrR, r, r)
                                               + QStringLiteral(" mm であり、その時(Mr)maxは次式の通りである。"));
    s.text(QStringLiteral("EnsyuHoukou"), opening + s.fmtUnit(v.sngP_MaxMtR, r, r)
                                              + QStringLiteral(" mm であり、その時(Mt)maxは次式の通りである。"));
    // The numbered copies of the formulas of the radial and tangential
    // moments; a and b are the radii in whole mm as the moments are worked
    // (half of an odd diameter to the even mm), on both routes.
    const DocMode all = DocMode::All;
    s.value(QStringLiteral("Ps"), v.sngP_Ps, load, all);
    s.value(QStringLiteral("nus"), v.sngPPoason, QStringLiteral("0.00"), all);
    s.value(QStringLiteral("MrR"), v.sngP_MaxMrR, QStringLiteral("##0"), all);
    if (!isUnsetValue(d1))
        s.value(QStringLiteral("a"), vb::CInt(d1 / 2), mm, all);
    if (!isUnsetValue(hole))
        s.value(QStringLiteral("b"), vb::CInt(hole / 2), mm, all);
    s.value(QStringLiteral("MtR"), v.sngP_MaxMtR, QStringLiteral("##0"), all);
    s.value(QStringLiteral("Mrmax"), v.sngP_MaxMr, QStringLiteral("##0"));
    s.value(QStringLiteral("Mtmax"), v.sngP_MaxMt, QStringLiteral("##0"));
    s.unitLabel(QStringLiteral("kgf・cm"));
    s.unitLabel(QStringLiteral("cm"));
    s.endPage();
    s.newSheet();

    s.place(QStringLiteral("N191_SSLAncPlate4"));
    section(s, DocMode::Exact);
    const double mr = v.sngP_MaxMr;
    const double mt = v.sngP_MaxMt;
    s.value(QStringLiteral("Mrmax"), mr, QStringLiteral("##0"));
    s.value(QStringLiteral("Mtmax"), mt, QStringLiteral("##0"));
    s.text(QStringLiteral("判定"), areaMark(mr, mt, paper));
    const double larger = mr >= mt ? mr : mt;
    s.value(QStringLiteral("Mmax"), larger, QStringLiteral("##0"));
    s.text(QStringLiteral("Bunshi"), QStringLiteral("6 × ") + s.fmtUnit(larger, QStringLiteral("#0"), QStringLiteral("#0"))
                                         + QStringLiteral("　×　1.5"));
    s.value(QStringLiteral("鋼材の許容曲げ応力度"), v.dblP_Ssa, QStringLiteral("##0"));
    s.value(QStringLiteral("計算厚さ"), v.sngP_Needh, QStringLiteral("##0"));
    s.value(QStringLiteral("決定厚"), v.dblPAtsusa, QStringLiteral("##0"));
    // The plate used against the thickness worked out, with its verdict.
    if (!isUnsetValue(v.dblPAtsusa) && !isUnsetValue(v.sngP_Needh)) {
        s.value(QStringLiteral("必要厚"), v.sngP_Needh, QStringLiteral("##0"));
        s.text(QStringLiteral("比較1"), areaMark(v.dblPAtsusa, v.sngP_Needh, paper));
        s.text(QStringLiteral("判定1"), areaJudge(v.dblPAtsusa, v.sngP_Needh));
    }
    s.unitLabel(QStringLiteral("kgf・cm"));
    s.unitLabel(QStringLiteral("cm"));
    s.endPage();
    s.newSheet();
}

} // namespace kovo::PrnNori
