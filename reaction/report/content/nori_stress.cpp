// Stress-check chapters of the frame beams designed by allowable stresses:
// the section with its bars, the bending stresses, the shear and bond
// stresses and, with stirrups, the check of the stirrups, for one beam
// direction. The block, slab and GRASP reports reach these pages too.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_checkchoices.h"
#include "reaction/report/content/nori_fill.h"
#include "reaction/report/content/nori_stress.h"

namespace kovo::PrnNori {

namespace {

struct Section {
    size_t i = 0;
    double b = 0, h = 0, d = 0, ddash = 0;
};

// A length in mm as it stands ("###0").
void mm(ReportScript& s, const QString& field, double value)
{
    s.value(field, value, QStringLiteral("###0"), DocMode::All);
}

// A length of the stress formulas: cm in gravitational units, mm in SI.
void formulaLength(ReportScript& s, const QString& field, double value)
{
    if (isUnsetValue(value))
        return;
    if (s.unitSystem() == 1)
        s.value(field, value / 10, QStringLiteral("##0.0"), DocMode::All);
    else
        s.value(field, value, QStringLiteral("###0"), DocMode::All);
}

// The section lengths of the bar pages: mm on both routes, so that the
// document shows the paper's page.
void barPageLength(ReportScript& s, const QString& field, double value)
{
    mm(s, field, value);
}

void num(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si)
{
    chapterNumber(s, field, value, grav, si, si, DocMode::All);
}

// Main bars that the section could not hold leave the chosen section
// without a steel area: its stresses were never computed, and the zeros it
// carries must not pass as acting stresses.
bool barsPlaced(const ReportValues& v, size_t i)
{
    const double as = v.dblSelAs[i];
    return isUnsetValue(as) || as > 0;
}

// An acting stress of the chosen section: left empty when its bars were not
// placed.
void stress(ReportScript& s, bool placed, const QString& field, double value, const QString& grav,
            const QString& si)
{
    if (placed)
        num(s, field, value, grav, si);
}

void compare(ReportScript& s, int n, double acting, double allowable, bool placed = true)
{
    if (!placed) {
        s.text(QStringLiteral("判定%1").arg(n), QStringLiteral("OUT"));
        return;
    }
    if (isUnsetValue(acting) || isUnsetValue(allowable))
        return;
    s.text(QStringLiteral("比較%1").arg(n), stressMark(acting, allowable));
    s.text(QStringLiteral("判定%1").arg(n), stressJudge(acting, allowable));
}

// The material title of a stress line: paper prints the whole title, the
// document the material name inside its fixed text.
void materialTitle(const ReportValues& v, ReportScript& s, const QString& field, const QString& before,
                   const QString& after)
{
    if (s.paper())
        s.text(field, before + v.strWakuzaiName + after);
}

void materialName(const ReportValues& v, ReportScript& s)
{
    if (!s.paper())
        s.text(QStringLiteral("Wakuzai"), v.strWakuzaiName);
}

void powerOfTen(ReportScript& s, bool bending)
{
    if (bending)
        chapterText(s, QStringLiteral("べき乗"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("6"),
                    DocMode::All);
    else
        s.text(QStringLiteral("べき乗"), QStringLiteral("3"), DocMode::All);
}

void tensionBars(const ReportValues& v, ReportScript& s, size_t i)
{
    s.text(QStringLiteral("引張鉄筋径"), v.strSelTekkin[i], DocMode::All);
    s.value(QStringLiteral("引張本数"), v.dblSelHonsu[i], QStringLiteral("#0"), DocMode::All);
    num(s, QStringLiteral("As"), v.dblSelAs[i], QStringLiteral("##0.000"), QStringLiteral("###0.0"));
    num(s, QStringLiteral("引張as"), v.dblSelTekkinAsReq[i], QStringLiteral("#0.0000"), QStringLiteral("###0.00"));
}

void singleBarsPage(const ReportValues& v, ReportScript& s, const Section& c, bool common)
{
    const size_t i = c.i;
    s.place(QStringLiteral("N152_1"));
    s.text(QStringLiteral("枠1"), directionText(int(i), common, s.paper()));
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, s.paper()), DocMode::All);
    barPageLength(s, QStringLiteral("b"), c.b);
    barPageLength(s, QStringLiteral("d"), c.d);
    barPageLength(s, QStringLiteral("h"), c.h);
    tensionBars(v, s, i);
    s.value(QStringLiteral("p"), v.dblSelP[i], QStringLiteral("0.0000"), DocMode::All);
    s.value(QStringLiteral("k"), v.dblSelK[i], QStringLiteral("0.000"), DocMode::All);
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    s.value(QStringLiteral("m"), v.dblSelM[i], QStringLiteral("#0.00"), DocMode::All);
    s.unitLabel(QStringLiteral("（cm"));
    s.unitLabel(QStringLiteral("（cm）"));
    s.endPage();
    s.newSheet();
}

void doubleBarsPage(const ReportValues& v, ReportScript& s, const Section& c, bool common)
{
    const size_t i = c.i;
    s.place(QStringLiteral("N152_2"));
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, s.paper()), DocMode::All);
    s.text(QStringLiteral("枠1"), directionText(int(i), common, s.paper()));
    barPageLength(s, QStringLiteral("b"), c.b);
    barPageLength(s, QStringLiteral("d"), c.d);
    barPageLength(s, QStringLiteral("h"), c.h);
    barPageLength(s, QStringLiteral("ddash"), c.ddash);
    s.text(QStringLiteral("圧縮鉄筋径"), v.strSelTekkinDash[i], DocMode::All);
    s.value(QStringLiteral("圧縮本数"), v.dblSelHonsuDash[i], QStringLiteral("#0"), DocMode::All);
    num(s, QStringLiteral("Asdash"), v.dblSelAsDash[i], QStringLiteral("##0.000"), QStringLiteral("###0.0"));
    num(s, QStringLiteral("圧縮as"), v.dblSelTekkinAsReqDash[i], QStringLiteral("#0.0000"),
        QStringLiteral("###0.00"));
    tensionBars(v, s, i);
    // A section without tension bars has no ratio: the field stays empty.
    const double as = v.dblSelAs[i];
    const double asDash = v.dblSelAsDash[i];
    if (as != 0 && !isUnsetValue(as) && !isUnsetValue(asDash))
        s.value(QStringLiteral("比率"), asDash / as, QStringLiteral("0.00"), DocMode::All);
    s.value(QStringLiteral("pdash"), v.dblSelP[i], QStringLiteral("0.0000"), DocMode::All);
    s.value(QStringLiteral("p"), v.dblSelValue23[i], QStringLiteral("0.0000"), DocMode::All);
    s.value(QStringLiteral("k"), v.dblSelK[i], QStringLiteral("0.000"), DocMode::All);
    num(s, QStringLiteral("x"), v.dblSelX[i], QStringLiteral("#0.00"), QStringLiteral("##0.0"));
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    s.unitLabel(QStringLiteral("（cm"));
    s.unitLabel(QStringLiteral("（cm）"));
    s.endPage();
    s.newSheet();
}

void doubleBarsStresses(const ReportValues& v, ReportScript& s, const Section& c)
{
    const size_t i = c.i;
    s.place(QStringLiteral("N153_1"));
    materialTitle(v, s, QStringLiteral("Titleσc"), {}, QStringLiteral("の圧縮応力度"));
    materialName(v, s);
    formulaLength(s, QStringLiteral("b"), c.b);
    formulaLength(s, QStringLiteral("d"), c.d);
    formulaLength(s, QStringLiteral("ddash"), c.ddash);
    num(s, QStringLiteral("Mmax"), v.dblMmax[i], QStringLiteral("##0.000"), QStringLiteral("###0.00"));
    s.value(QStringLiteral("p"), v.dblSelValue23[i], QStringLiteral("0.0000"), DocMode::All);
    s.value(QStringLiteral("pdash"), v.dblSelP[i], QStringLiteral("0.0000"), DocMode::All);
    s.value(QStringLiteral("k"), v.dblSelK[i], QStringLiteral("0.000"), DocMode::All);
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    powerOfTen(s, true);
    const bool placed = barsPlaced(v, i);
    stress(s, placed, QStringLiteral("σc"), v.dblSelSigmac[i], QStringLiteral("##0.0"), QStringLiteral("#0.00"));
    num(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0"), QStringLiteral("#0.0"));
    compare(s, 1, v.dblSelSigmac[i], v.dblSigmaca, placed);
    stress(s, placed, QStringLiteral("σsdash"), v.dblSelSigmasDash[i], QStringLiteral("###0.0"),
           QStringLiteral("##0.00"));
    stress(s, placed, QStringLiteral("σs"), v.dblSelSigmas[i], QStringLiteral("####0.0"), QStringLiteral("###0.0"));
    num(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0"), QStringLiteral("##0.0"));
    compare(s, 2, v.dblSelSigmas[i], v.dblSigmasa, placed);
    SetMmaxName(v, s);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.endPage();
}

void shearPage(const ReportValues& v, ReportScript& s, const Section& c, StirrupState stirrups, int32_t top)
{
    const size_t i = c.i;
    s.place(shearPageStem(storedOption(v.intType_SendanOuryoku), stirrups), {}, true, top);
    materialTitle(v, s, QStringLiteral("Titleτc"), {}, QStringLiteral("のせん断応力度"));
    materialTitle(v, s, QStringLiteral("Titleτo"), QStringLiteral("鉄筋と"), QStringLiteral("の付着応力度"));
    materialName(v, s);
    formulaLength(s, QStringLiteral("b"), c.b);
    formulaLength(s, QStringLiteral("d"), c.d);
    num(s, QStringLiteral("Smax"), v.dblSmax[i], QStringLiteral("##0.000"), QStringLiteral("###0.00"));
    powerOfTen(s, false);
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    const bool placed = barsPlaced(v, i);
    stress(s, placed, QStringLiteral("τc"), v.dblSelTauc[i], QStringLiteral("#0.00"), QStringLiteral("0.000"));
    num(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00"), QStringLiteral("0.000"));
    compare(s, 1, v.dblSelTauc[i], v.dblTauca, placed);
    num(s, QStringLiteral("U"), v.dblSelValueU[i], QStringLiteral("#0.0"), QStringLiteral("###0"));
    s.value(QStringLiteral("本数"), v.dblSelHonsu[i], QStringLiteral("#0"), DocMode::All);
    stress(s, placed, QStringLiteral("τo"), v.dblSelTauo[i], QStringLiteral("#0.00"), QStringLiteral("0.000"));
    num(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0"), QStringLiteral("0.00"));
    compare(s, 2, v.dblSelTauo[i], v.dblTauoa, placed);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.endPage();
    s.newSheet();
}

void stirrupPage(const ReportValues& v, ReportScript& s, const Section& c)
{
    const size_t i = c.i;
    // Stirrups chosen with no leg placed: the section cannot hold them with
    // the minimum cover (the result window shows "配置不可"). Their page
    // shows the shear left for them and fails; no spacing, no areas.
    const bool placeable = v.dblSelStirrupNum[i] > 0;
    // The page is item (3) of the direction's checks, after (1) and (2), so
    // it carries no section number of its own.
    s.place(stirrupPageStem(storedOption(v.intType_Sendan), placeable));
    materialTitle(v, s, QStringLiteral("TitleSc"), {}, QStringLiteral("の負担するせん断力"));
    materialName(v, s);
    formulaLength(s, QStringLiteral("b"), c.b);
    formulaLength(s, QStringLiteral("d"), c.d);
    num(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00"), QStringLiteral("0.000"));
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    num(s, QStringLiteral("Sc"), v.dblSelSc[i], QStringLiteral("####0.0"), QStringLiteral("#####0"));
    num(s, QStringLiteral("Smax"), v.dblSmax[i], QStringLiteral("##0.000"), QStringLiteral("###0.00"));
    powerOfTen(s, false);
    num(s, QStringLiteral("Sv"), v.dblSelSv[i], QStringLiteral("####0.0"), QStringLiteral("#####0"));
    if (!placeable) {
        s.text(QStringLiteral("鉄筋径"), v.strSelStirrup[i], DocMode::All);
        s.text(QStringLiteral("判定1"), QStringLiteral("OUT"));
        s.unitLabel(QStringLiteral("（kgf）"));
        s.endPage();
        s.newSheet();
        return;
    }
    // The pitch is kept in mm: gravitational pages work in cm like the
    // section lengths beside it.
    const bool grav = s.unitSystem() == 1;
    const double pitch = v.dblSelStirrupPitch[i];
    if (!isUnsetValue(pitch))
        s.value(QStringLiteral("Sp"), grav ? pitch / 10 : pitch, grav ? QStringLiteral("##0.0") : QStringLiteral("#0"),
                DocMode::All);
    num(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0"), QStringLiteral("##0.0"));
    // The required area is the quotient rounded up: the page shows both.
    const double depth = grav ? c.d / 10 : c.d;
    const double divisor = v.dblSigmasa * v.dblSelJ[i] * depth;
    if (!isUnsetValue(pitch) && !isUnsetValue(v.dblSelSv[i]) && !isUnsetValue(c.d) && divisor > 0)
        num(s, QStringLiteral("asbar計算"), v.dblSelSv[i] * (grav ? pitch / 10 : pitch) / divisor,
            QStringLiteral("#0.00000"), QStringLiteral("###0.000"));
    num(s, QStringLiteral("asbar"), v.dblSelAsBar[i], QStringLiteral("#0.0000"), QStringLiteral("###0.00"));
    s.text(QStringLiteral("鉄筋径"), v.strSelStirrup[i], DocMode::All);
    num(s, QStringLiteral("as"), v.dblSelStirrupAs[i], QStringLiteral("##0.0000"), QStringLiteral("####0.00"));
    s.value(QStringLiteral("本数"), v.dblSelStirrupNum[i], QStringLiteral("#0"), DocMode::All);
    const double provided = v.dblSelStirrupNum[i] * v.dblSelStirrupAs[i];
    num(s, QStringLiteral("As"), provided, QStringLiteral("##0.0000"), QStringLiteral("####0.00"));
    s.text(QStringLiteral("比較1"), areaMark(provided, v.dblSelAsBar[i], s.paper()));
    s.text(QStringLiteral("判定1"), areaJudge(provided, v.dblSelAsBar[i]));
    // The spacing against the smallest spacing of the section settings: a
    // spacing worked out below it fails the section although the area
    // passes, and the page says why.
    const double minLen = v.dblStirrupMinLen;
    if (!isUnsetValue(pitch) && !isUnsetValue(minLen)) {
        const QString pattern = grav ? QStringLiteral("##0.0") : QStringLiteral("#0");
        s.value(QStringLiteral("Sp2"), grav ? pitch / 10 : pitch, pattern);
        s.value(QStringLiteral("Smin"), grav ? minLen / 10 : minLen, pattern);
        s.text(QStringLiteral("比較2"), areaMark(pitch, minLen, s.paper()));
        s.text(QStringLiteral("判定2"), areaJudge(pitch, minLen));
        s.text(QStringLiteral("単位2"), unitLabelText(QStringLiteral("cm"), s.unitSystem()));
        s.text(QStringLiteral("単位3"), unitLabelText(QStringLiteral("cm"), s.unitSystem()));
    }
    s.unitLabel(QStringLiteral("（kgf）"));
    s.unitLabel(QStringLiteral("cm"));
    s.unitLabel(QStringLiteral("（cm"));
    s.endPage();
    s.newSheet();
}

Section sectionOf(const ReportValues& v, int16_t index)
{
    Section c;
    c.i = size_t(index >= 0 && index <= 2 ? index : 0);
    c.b = v.dblDanmenB[c.i];
    c.h = v.dblDanmenH[c.i];
    c.d = v.dblDanmenD[c.i];
    c.ddash = v.dblDanmenDdash[c.i];
    return c;
}

} // namespace

int32_t PrintOuryokuSyousaTan(const ReportValues& v, Route, int16_t, ReportScript& s, int16_t index)
{
    const Section c = sectionOf(v, index);
    const size_t i = c.i;
    s.place(QStringLiteral("N152_3"));
    // b and d stand in σs ＝ Mmax × 10^n ／ (As × j × d): in the formula's
    // length unit, which the page's label names.
    formulaLength(s, QStringLiteral("b"), c.b);
    formulaLength(s, QStringLiteral("d"), c.d);
    num(s, QStringLiteral("As"), v.dblSelAs[i], QStringLiteral("##0.000"), QStringLiteral("###0.0"));
    s.value(QStringLiteral("j"), v.dblSelJ[i], QStringLiteral("0.000"), DocMode::All);
    s.value(QStringLiteral("m"), v.dblSelM[i], QStringLiteral("#0.00"), DocMode::All);
    num(s, QStringLiteral("Mmax"), v.dblMmax[i], QStringLiteral("##0.000"), QStringLiteral("###0.00"));
    powerOfTen(s, true);
    const bool placed = barsPlaced(v, i);
    stress(s, placed, QStringLiteral("σs"), v.dblSelSigmas[i], QStringLiteral("###0.0"), QStringLiteral("##0.0"));
    num(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0"), QStringLiteral("##0.0"));
    compare(s, 1, v.dblSelSigmas[i], v.dblSigmasa, placed);
    materialTitle(v, s, QStringLiteral("Titleσc"), {}, QStringLiteral("の圧縮応力度"));
    materialName(v, s);
    stress(s, placed, QStringLiteral("σc"), v.dblSelSigmac[i], QStringLiteral("##0.0"), QStringLiteral("#0.00"));
    num(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0"), QStringLiteral("#0.0"));
    compare(s, 2, v.dblSelSigmac[i], v.dblSigmaca, placed);
    SetMmaxName(v, s);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("（cm"));
    s.unitLabel(QStringLiteral("（cm）"));
    s.endPage();
    return kShearTopSingle;
}

void PrintOuryokuSyousa(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int16_t index,
                        bool common)
{
    const Section c = sectionOf(v, index);
    // The bond stress of the shear page is halved only where stirrups stand:
    // its formula follows the stirrups actually placed.
    const bool stirrups = !v.strSelStirrup[c.i].trimmed().isEmpty();
    const StirrupState state = !stirrups                       ? StirrupState::None
                               : v.dblSelStirrupNum[c.i] > 0 ? StirrupState::Placed
                                                              : StirrupState::Unplaceable;
    int32_t top = kShearTopDouble;
    if (storedOption(v.intType_Haikin) == 0) {
        singleBarsPage(v, s, c, common);
        top = PrintOuryokuSyousaTan(v, route, unit, s, index);
    } else {
        doubleBarsPage(v, s, c, common);
        doubleBarsStresses(v, s, c);
    }
    shearPage(v, s, c, state, top);
    if (stirrups)
        stirrupPage(v, s, c);
}

} // namespace kovo::PrnNori
