// The GRASP pressure-plate report: optional selection sheet, summary,
// anchor force and dimensions, materials, ground bearing, section forces of
// the RC plate, its stress check (the slope-frame chapter with fixed
// choices), the bearing pressure under the base plate and the base plate's
// bending and shear. Every page stands on a sheet of its own.

#include "reaction/report/content/grasp_sec.h"

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_checkchoices.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"

#include <exception>

namespace kovo::basGra {

namespace {

// A number in the paper format of the unit system; documents in SI take
// docFormat, in gravitational units the paper's (their templates carry the
// gravitational labels).
void num(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si,
         const QString& docFormat, DocMode mode = DocMode::All)
{
    if (s.paper() || s.unitSystem() == 1)
        s.valueUnit(field, value, grav, si, mode);
    else
        s.value(field, value, docFormat, mode);
}

// One format on both routes and unit systems.
void num1(ReportScript& s, const QString& field, double value, const QString& format, DocMode mode = DocMode::All)
{
    s.value(field, value, format, mode);
}

QString sectionText(const ReportScript& s, int n)
{
    return PrnNori::digitsText(n, s.paper());
}

// Strict comparison: equal is within the limit.
void judge(ReportScript& s, int n, double acting, double limit)
{
    const bool out = acting > limit;
    s.text(QStringLiteral("比較%1").arg(n), out ? QStringLiteral("＞") : QStringLiteral("≦"));
    s.text(QStringLiteral("判定%1").arg(n), out ? QStringLiteral("OUT") : QStringLiteral("OK"));
}

// "Td" and "Td名": Td without correction, Td' with it.
void anchorForce(const ReportValues& v, ReportScript& s)
{
    const bool corrected = v.intHosei != 1;
    s.text(QStringLiteral("Td名"), corrected ? QStringLiteral("Td'") : QStringLiteral("Td"), DocMode::All);
    num(s, QStringLiteral("Td"), corrected ? v.dblHoseiAnchor : v.dblSekkeiAnchor, QStringLiteral("##0.00"),
        QStringLiteral("###0.0"), QStringLiteral("###0.0"));
}

// Closes a page: paper draws it and starts a new sheet; the document breaks
// the page unless it was the last template.
void closePage(ReportScript& s, bool last = false)
{
    if (s.paper()) {
        s.endPage();
        s.newSheet();
    } else if (!last) {
        s.newSheet();
    }
}

// One check of the report as the summary names it: "τc ＞ τca" when the
// acting value exceeds its limit (the body's strict comparison), else
// "τc ≦ τca".
struct SummaryCheck {
    const char* acting;
    const char* limit;
    double value, allowable;
    bool out() const { return PrnNori::exceeds(value, allowable); }
    QString relation() const
    {
        return QString::fromUtf8(acting) + (out() ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) +
               QString::fromUtf8(limit);
    }
};

// A row of checks with its verdict: "σs ≦ σsa、τc ＞ τca　…　OUT".
QString verdictRow(std::initializer_list<SummaryCheck> checks)
{
    QStringList parts;
    bool out = false;
    for (const SummaryCheck& c : checks) {
        parts << c.relation();
        out = out || c.out();
    }
    return parts.join(QStringLiteral("、")) + QStringLiteral("　…　") +
           (out ? QStringLiteral("OUT") : QStringLiteral("OK"));
}

void PrintG100(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G100"));
    s.text(QStringLiteral("地区名"), v.strChikumei);
    s.text(QStringLiteral("測線名"), v.strSokusenmei);
    s.text(QStringLiteral("備考"), v.strBikou);
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00  "), QStringLiteral("###0.0   "),
        QStringLiteral("###0.0"));
    s.text(QStringLiteral("RC受圧板"), v.strGraText1);
    const QString mm = QStringLiteral("##0     "), mmSi = QStringLiteral("#0     "), mmDoc = QStringLiteral("#0");
    num(s, QStringLiteral("RC_L"), v.dblGraRcL * 1000, mm, mmSi, mmDoc, DocMode::Exact);
    num(s, QStringLiteral("RC_h"), v.dblDanmenH[1], mm, mmSi, mmDoc, DocMode::Exact);
    s.text(QStringLiteral("ベースプレート"), v.strGraText2);
    num(s, QStringLiteral("BP_u"), v.dblGraU * 1000, mm, mmSi, mmDoc, DocMode::Exact);
    num(s, QStringLiteral("BP_t"), v.dblGraT * 1000, mm, mmSi, mmDoc, DocMode::Exact);
    s.text(QStringLiteral("下部敷板"), v.strGraText3);
    num(s, QStringLiteral("Shikiita_辺長"), v.dblGraK * 1000, mm, mmSi, mmDoc, DocMode::Exact);
    num(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00  "), QStringLiteral("0.000 "),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0   "), QStringLiteral("0.00  "),
        QStringLiteral("0.00"));
    const QString sa = QStringLiteral("###0     "), saSi = QStringLiteral("##0.0   "), saDoc = QStringLiteral("##0.0");
    num(s, QStringLiteral("σsa"), v.dblSigmasa, sa, saSi, saDoc);
    num(s, QStringLiteral("σsa1"), v.dblG_Sigmasa, sa, saSi, saDoc);
    num(s, QStringLiteral("τsa1"), v.dblG_Tausa, sa, saSi, saDoc);
    const QString f = QStringLiteral("##0.000 "), fSi = QStringLiteral("###0.00  "), fDoc = QStringLiteral("###0.00");
    num(s, QStringLiteral("MmaxRC"), v.dblMmax[0], f, fSi, fDoc);
    num(s, QStringLiteral("SmaxRC"), v.dblSmax[0], f, fSi, fDoc);
    num(s, QStringLiteral("Asbar"), v.dblAs1[0], QStringLiteral("##0.000 "), QStringLiteral("###0.0   "),
        QStringLiteral("###0.0"));
    num(s, QStringLiteral("Mmaxsp"), v.dblGraMmaxsp, f, fSi, fDoc);
    num(s, QStringLiteral("Smaxsp"), v.dblGraSmaxsp, f, fSi, fDoc);
    s.text(QStringLiteral("鉄筋径"), v.strSelTekkin[0], DocMode::All);
    num1(s, QStringLiteral("本数"), v.dblSelHonsu[0], QStringLiteral("#0"));
    num(s, QStringLiteral("鉄筋量"), v.dblSelAs[0], QStringLiteral("##0.000"), QStringLiteral("####0.0"),
        QStringLiteral("####0.0"));
    // The bars used against the area required, with the verdict.
    num(s, QStringLiteral("As必要"), v.dblAs1[0], QStringLiteral("##0.000"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::Exact);
    const bool enough = v.dblSelAs[0] >= v.dblAs1[0];
    s.text(QStringLiteral("比較As"), enough ? QStringLiteral("≧") : (s.paper() ? QStringLiteral("＜") : QStringLiteral("<")));
    s.text(QStringLiteral("判定As"), enough ? QStringLiteral("OK") : QStringLiteral("OUT"));
    num(s, QStringLiteral("σs"), v.dblSelSigmas[0], QStringLiteral("####0.0"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    num(s, QStringLiteral("σc"), v.dblSelSigmac[0], QStringLiteral("#0.0"), QStringLiteral("0.00"),
        QStringLiteral("0.00"));
    num(s, QStringLiteral("τc"), v.dblSelTauc[0], QStringLiteral("#0.00"), QStringLiteral("0.000"),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("τo"), v.dblSelTauo[0], QStringLiteral("#0.00"), QStringLiteral("0.000"),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("σs1"), v.dblGraSigmas1, QStringLiteral("####0.0"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    num(s, QStringLiteral("τs1"), v.dblGraTaus1, QStringLiteral("####0.0"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    // The page sums the checks of the body: each row of stresses carries
    // their verdicts, and the last row every check that fails the plate
    // (the ground and the bearing under the base plate too), by name.
    const SummaryCheck rc[] = {{"σs", "σsa", v.dblSelSigmas[0], v.dblSigmasa},
                               {"σc", "σca", v.dblSelSigmac[0], v.dblSigmaca},
                               {"τc", "τca", v.dblSelTauc[0], v.dblTauca},
                               {"τo", "τoa", v.dblSelTauo[0], v.dblTauoa}};
    const SummaryCheck bp[] = {{"σs1", "σsa1", v.dblGraSigmas1, v.dblG_Sigmasa},
                               {"τs1", "τsa1", v.dblGraTaus1, v.dblG_Tausa}};
    s.text(QStringLiteral("判定RC"), verdictRow({rc[0], rc[1], rc[2], rc[3]}), DocMode::All);
    s.text(QStringLiteral("判定BP"), verdictRow({bp[0], bp[1]}), DocMode::All);
    QStringList causes;
    if (v.bolIsSiji && PrnNori::exceeds(v.dblQ, v.dblSiji))
        causes << QStringLiteral("地盤反力 q ＞ qa");
    if (!enough)
        causes << QStringLiteral("使用鉄筋量 As ＜ 必要鉄筋量");
    for (const SummaryCheck& c : rc)
        if (c.out())
            causes << c.relation();
    if (PrnNori::exceeds(v.dblGraQt, v.dblGraQ20))
        causes << QStringLiteral("支圧応力度 qt ＞ q20");
    for (const SummaryCheck& c : bp)
        if (c.out())
            causes << c.relation();
    s.text(QStringLiteral("総合判定"),
           causes.isEmpty() ? QStringLiteral("OK（すべての照査を満足する）")
                            : QStringLiteral("OUT（") + causes.join(QStringLiteral("、")) + QStringLiteral("）"),
           DocMode::All);
    // The bar areas (required and used) are both in cm² / mm².
    for (const char* label : {"tf／本", "kgf／cm", "（kgf／cm", "tf・m", "tf", "cm", "（cm"})
        s.unitLabel(QString::fromUtf8(label));
    closePage(s);
}

void PrintG111(const ReportValues& v, ReportScript& s)
{
    const bool corrected = v.intHosei != 1;
    s.place(corrected ? QStringLiteral("G111_3") : QStringLiteral("G111_1"));
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    if (corrected) {
        num1(s, QStringLiteral("ζ"), v.dblHosei_H, QStringLiteral("#0.0"));
        num1(s, QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"));
        num(s, QStringLiteral("Tddash"), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
            QStringLiteral("###0.0"));
    }
    const QString m = QStringLiteral("0.000");
    s.text(QStringLiteral("RC受圧板"), v.strGraText1);
    num1(s, QStringLiteral("L"), v.dblL1Blk, m);
    num1(s, QStringLiteral("l"), v.dblL1aBlk, m);
    num1(s, QStringLiteral("n"), v.dblGraN, m);
    num1(s, QStringLiteral("h"), v.dblDanmenH[1] / 1000, m);
    num1(s, QStringLiteral("d"), v.dblDanmenD[1] / 1000, m);
    num1(s, QStringLiteral("c"), v.dblGrasp_c / 1000, m);
    // The effective depth's bar term: left out unless d is taken less a bar.
    QString d16 = QStringLiteral(" =");
    if (v.intGrasp_dType == 0)
        d16 = (s.paper() ? QStringLiteral("- ") : QStringLiteral("-")) + vb::Format(v.intGraspBarValue / 1000.0, m) +
              QStringLiteral(" =");
    s.text(QStringLiteral("D16"), d16);
    s.text(QStringLiteral("ベースプレート"), v.strGraText2);
    num1(s, QStringLiteral("u"), v.dblGraU, m);
    num1(s, QStringLiteral("m"), v.dblGraM, m);
    num1(s, QStringLiteral("t"), v.dblGraT, m);
    s.text(QStringLiteral("下部敷板"), v.strGraText3);
    num1(s, QStringLiteral("k"), v.dblGraK, m);
    num1(s, QStringLiteral("i"), v.dblGraI, m);
    num1(s, QStringLiteral("j"), v.dblGraJ, m);
    num1(s, QStringLiteral("b"), v.dblL1Blk, m);
    s.unitLabel(QStringLiteral("（tf／本）"));
    closePage(s);
}

void PrintG113(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G113"));
    num(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0    "), QStringLiteral("#0.0  "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0    "), QStringLiteral("#0.0  "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00 "), QStringLiteral("0.000"),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0  "), QStringLiteral("0.00 "),
        QStringLiteral("0.00"));
    const QString sa = QStringLiteral("###0    "), saSi = QStringLiteral("##0.0  "), saDoc = QStringLiteral("##0.0");
    num(s, QStringLiteral("σsa"), v.dblSigmasa, sa, saSi, saDoc);
    num(s, QStringLiteral("σsa1"), v.dblG_Sigmasa, sa, saSi, saDoc);
    num(s, QStringLiteral("τsa1"), v.dblG_Tausa, sa, saSi, saDoc);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    closePage(s);
}

void PrintG12(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G12"));
    anchorForce(v, s);
    num(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    num(s, QStringLiteral("RCqa"), v.dblSiji, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    s.text(QStringLiteral("RC受圧板"), v.strGraText1);
    num1(s, QStringLiteral("L"), v.dblL1Blk, QStringLiteral("0.000"));
    num1(s, QStringLiteral("ARC"), v.dblSecArea, QStringLiteral("##0.00"));
    num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    judge(s, 1, v.dblQ, v.dblSiji);
    s.unitLabel(QStringLiteral("（tf／m"));
    closePage(s);
}

void PrintG131(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G131"));
    s.text(QStringLiteral("節"), sectionText(s, s.ReportSectionNo), DocMode::All);
    anchorForce(v, s);
    num1(s, QStringLiteral("L"), v.dblL1Blk, QStringLiteral("#0.000"));
    num(s, QStringLiteral("w"), v.dblW[0], QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    num1(s, QStringLiteral("n"), v.dblGraN, QStringLiteral("#0.000"));
    num(s, QStringLiteral("MmaxRC"), v.dblMmax[0], QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    num(s, QStringLiteral("SmaxRC"), v.dblSmax[0], QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    for (const char* label : {"（tf／m）", "（tf・m）", "（tf）"})
        s.unitLabel(QString::fromUtf8(label));
    closePage(s);
}

void PrintG15(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G15"));
    s.text(QStringLiteral("節_1"), sectionText(s, s.ReportSectionNo));
    s.text(QStringLiteral("節_2"), sectionText(s, s.ReportSectionNo + 1));
    s.text(QStringLiteral("節_3"), sectionText(s, s.ReportSectionNo + 1));
    anchorForce(v, s);
    num(s, QStringLiteral("q20"), v.dblGraQ20, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    s.text(QStringLiteral("ベースプレート"), v.strGraText2);
    s.text(QStringLiteral("下部敷板"), v.strGraText3);
    num1(s, QStringLiteral("u"), v.dblGraU, QStringLiteral("0.000"));
    num1(s, QStringLiteral("Asp"), v.dblGraAsp, QStringLiteral("0.000"));
    num1(s, s.paper() ? QStringLiteral("％") : QStringLiteral("%"), v.dblG_TL_X, QStringLiteral("##0"));
    num1(s, s.paper() ? QStringLiteral("％／100") : QStringLiteral("%/100"), v.dblG_TL_X / 100, QStringLiteral("0.00"));
    num(s, QStringLiteral("Tt"), v.dblG_TL, QStringLiteral("##0"), QStringLiteral("###0.0"), QStringLiteral("###0.0"));
    num(s, QStringLiteral("qt"), v.dblGraQt, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    judge(s, 1, v.dblGraQt, v.dblGraQ20);
    num(s, QStringLiteral("wt"), v.dblGraWt, QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    for (const char* label : {"（tf／m", "（tf／m）", "（tf／本）"})
        s.unitLabel(QString::fromUtf8(label));
    closePage(s);
}

void PrintG162(const ReportValues& v, ReportScript& s)
{
    s.place(QStringLiteral("G162"));
    s.text(QStringLiteral("節_1"), sectionText(s, s.ReportSectionNo));
    s.text(QStringLiteral("節_2"), sectionText(s, s.ReportSectionNo + 1));
    num(s, QStringLiteral("wt"), v.dblGraWt, QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    num1(s, QStringLiteral("j"), v.dblGraJ, QStringLiteral("0.000"));
    num(s, QStringLiteral("Mmaxsp"), v.dblGraMmaxsp, QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    num(s, QStringLiteral("Smaxsp"), v.dblGraSmaxsp, QStringLiteral("##0.000"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    // The section modulus u t² / 6 in cm³ (gravitational) or mm³ (SI), from
    // u and t as printed; the power of ten brings Mmax to kgf･cm or N･mm.
    const bool grav = s.unitSystem() == 1;
    // Ordinary digits on both routes: the layout sets the exponent small and
    // raised against "× 10"; a full-width digit would stand apart from it.
    s.text(QStringLiteral("べき乗"), grav ? QStringLiteral("5") : QStringLiteral("6"), DocMode::All);
    const double scale = grav ? 100 : 1000;
    const QString lengthFormat = grav ? QStringLiteral("##0.0") : QStringLiteral("####0");
    num1(s, QStringLiteral("u"), v.dblGraU * scale, lengthFormat);
    num1(s, QStringLiteral("t"), v.dblGraT * scale, lengthFormat);
    if (!isUnsetValue(v.dblGraU) && !isUnsetValue(v.dblGraT)) {
        const double u = vb::Format(v.dblGraU * scale, lengthFormat).toDouble();
        const double t = vb::Format(v.dblGraT * scale, lengthFormat).toDouble();
        num1(s, QStringLiteral("Z"), u * t * t / 6, grav ? QStringLiteral("##0.00") : QStringLiteral("#####0"));
    }
    num(s, QStringLiteral("σs1"), v.dblGraSigmas1, QStringLiteral("####0.0"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    num(s, QStringLiteral("σsa1"), v.dblG_Sigmasa, QStringLiteral("###0"), QStringLiteral("##0.0"),
        QStringLiteral("##0.0"));
    judge(s, 1, v.dblGraSigmas1, v.dblG_Sigmasa);
    num(s, QStringLiteral("τs1"), v.dblGraTaus1, QStringLiteral("####0.0"), QStringLiteral("###0.00"),
        QStringLiteral("###0.00"));
    num(s, QStringLiteral("τsa1"), v.dblG_Tausa, QStringLiteral("###0"), QStringLiteral("##0.0"),
        QStringLiteral("##0.0"));
    judge(s, 2, v.dblGraTaus1, v.dblG_Tausa);
    for (const char* label : {"（tf・m）", "（tf）", "（kgf／cm"})
        s.unitLabel(QString::fromUtf8(label));
    s.unitLabel(QStringLiteral("cm"), DocMode::All);
    closePage(s, true);
}

void chapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const GraspContext& c)
{
    if (c.SenteishoFlag)
        PrintSenteisho(v, route, unit, s);
    PrintG100(v, s);
    PrintG111(v, s);
    PrintG113(v, s);
    if (v.bolIsSiji) {
        PrintG12(v, s);
        s.ReportSectionNo = 3;
    } else {
        s.ReportSectionNo = 2;
    }
    PrintG131(v, s);
    ++s.ReportSectionNo;
    // The stress check reads slot 0, which follows the load sharing a frame
    // left in the record; the plate's side, thickness and effective depth
    // are those of the first direction, which the plate's results fill.
    ReportValues rc = v;
    rc.dblDanmenB[0] = v.dblL1Blk * 1000;
    rc.dblDanmenH[0] = v.dblDanmenH[1];
    rc.dblDanmenD[0] = v.dblDanmenD[1];
    PrnNori::PrintDanmenSyousa(rc, route, unit, s);
    // The section check holds its own number ("１．４ 断面の照査"); the
    // base plate follows it, so the numbers run on without a repeat.
    ++s.ReportSectionNo;
    PrintG15(v, s);
    ++s.ReportSectionNo;
    PrintG162(v, s);
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

} // namespace

GraspContext context()
{
    const auto& st = mSubHanryoku::state();
    GraspContext c;
    c.SenteishoFlag = st.GraspSenteishoFlag;
    c.PrintPageNo = st.PrintPageNo;
    return c;
}

void PrintSenteisho(const ReportValues&, Route route, int16_t, ReportScript& s)
{
    if (route == Route::Document) {
        s.place(QStringLiteral("RNiji_GRASP"));
        s.newSheet();
        return;
    }
    s.place(QStringLiteral("RNiji_GRASP"), QStringLiteral("1"));
    s.picture(QStringLiteral("GRASP1"), QStringLiteral("BMP\\Report\\GRASP1.bmp"));
    s.endPage();
    s.newSheet();
    s.place(QStringLiteral("RNiji_GRASP"), QStringLiteral("2"));
    s.picture(QStringLiteral("GRASP21"), QStringLiteral("BMP\\Report\\GRASP21.bmp"));
    s.picture(QStringLiteral("GRASP22"), QStringLiteral("BMP\\Report\\GRASP22.bmp"));
    s.endPage();
    s.newSheet();
}

void PrintGraspReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    PrintGraspReport(v, route, unit, s, context());
}

void PrintGraspReport(const ReportValues& values, Route route, int16_t unit, ReportScript& s, const GraspContext& c)
{
    // The shared stress check reads these choices: single bars, load on both
    // beams with one common section, so it prints slot 0 once. Set on this
    // report's own copy.
    ReportValues v = values;
    v.intBuntan = 1;
    v.intType_Danmen = 1;
    v.intType_Haikin = 1;
    s.ReportStirrupFlag = v.strSelStirrup[0].isEmpty() ? 0 : 1;
    if (route == Route::Paper) {
        chapters(v, route, unit, s, c);
        return;
    }
    // The document is guarded: an error ends the content where it happened.
    try {
        chapters(v, route, unit, s, c);
    } catch (const std::exception&) {
    }
}

namespace {
const bool registered = registerReportDriver(ReportFamily::Grasp, &PrintGraspReport);
}

} // namespace kovo::basGra
