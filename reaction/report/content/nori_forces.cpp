// Section-force chapters of the frame reports: the maximum moments and shears
// of the beams of the frame on supports (one page per beam direction and the
// summary) and of the beam on elastic foundation (moment and shear pages of
// one direction index).

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_checkchoices.h"
#include "reaction/report/content/nori_fill.h"

namespace kovo::PrnNori {

namespace {

const QString kForce = QStringLiteral("##0.000");
const QString kForceSi = QStringLiteral("###0.00");

void force(ReportScript& s, const QString& field, double value, DocMode mode = DocMode::All)
{
    chapterNumber(s, field, value, kForce, kForceSi, kForceSi, mode);
}

// The page of beam direction d of the frame on supports.
void supportsPage(const ReportValues& v, Route route, ReportScript& s, int d)
{
    const bool paper = route == Route::Paper;
    const size_t k = size_t(d);
    const double n = d == 2 ? v.dblL2n : v.dblL1n;
    const double x = v.dblSmaxX[k];
    const QString dir = QString::number(d);
    s.place(sectionForceStem(d, n, x));
    // The vertical beam's page opens the sub-section; the horizontal one is
    // its next item, or carries the whole heading in "段" when it alone is
    // loaded.
    if (d == 1)
        s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, paper), DocMode::All);
    // The moments and shears of the beam scheme by the span count. With more
    // than one span nothing computes the shear beside the arm, so its field
    // is not on those pages.
    if (n == 0) {
        force(s, QStringLiteral("MmaxA"), v.dblMmaxc[k]);
        force(s, QStringLiteral("SmaxA"), v.dblSmaxc[k]);
    } else if (n == 1) {
        force(s, QStringLiteral("MmaxC"), v.dblMmaxc[k]);
        force(s, QStringLiteral("MmaxA"), v.dblMmaxa[k]);
        force(s, QStringLiteral("SmaxA"), v.dblSmaxc[k]);
        force(s, QStringLiteral("SmaxAdash"), v.dblSmaxa[k]);
    } else {
        force(s, QStringLiteral("MmaxC"), v.dblMmaxc[k]);
        force(s, QStringLiteral("MmaxA"), v.dblMmaxa[k]);
        force(s, QStringLiteral("SmaxC"), v.dblSmaxc[k]);
        force(s, QStringLiteral("SmaxA"), v.dblSmaxa[k]);
    }
    const ArmOrder arms =
        armOrder(d, d == 2 ? v.dblL2a : v.dblL1a, d == 2 ? v.dblL2b : v.dblL1b, paper);
    const QString len = QStringLiteral("#0.00");
    s.value(QStringLiteral("l%1a").arg(dir), arms.first, len, DocMode::All);
    s.value(QStringLiteral("l%1b").arg(dir), arms.second, len, DocMode::All);
    s.text(QStringLiteral("LsoeA"), arms.labelFirst, DocMode::All);
    s.text(QStringLiteral("LsoeB"), arms.labelSecond, DocMode::All);
    s.text(QStringLiteral("AorB"), arms.aOrB, DocMode::All);
    if (d == 2) {
        const bool alone = storedOption(v.intBuntan) == 2;
        s.text(QStringLiteral("段"), horizontalHeading(alone, s.ReportSectionNo, paper));
        s.text(QStringLiteral("カッコ"), horizontalItemMark(alone));
        s.value(QStringLiteral("l2"), v.dblL2, QStringLiteral("0.00"), DocMode::All);
        chapterNumber(s, QStringLiteral("w2"), v.dblW[2], QStringLiteral("0.000"), QStringLiteral("#0.00"),
                      QStringLiteral("#0.00"), DocMode::All);
    } else {
        s.value(QStringLiteral("l1"), v.dblL1, len, DocMode::All);
        chapterNumber(s, QStringLiteral("w1"), v.dblW[1], QStringLiteral("##0.000"), QStringLiteral("#0.00"),
                      QStringLiteral("#0.00"), DocMode::All);
    }
    if (x != 0)
        s.value(QStringLiteral("x"), x, QStringLiteral("0.000"), DocMode::All);
    force(s, QStringLiteral("Smax") + dir, v.dblSmax[k]);
    force(s, QStringLiteral("Mmax") + dir, v.dblMmax[k]);
    if (n != 0) {
        // The design value is the span candidate where it is the greater,
        // else the overhang's: the page names the one taken.
        const bool spanMoment = v.dblMmaxc[k] > v.dblMmaxa[k];
        s.text(QStringLiteral("M比較"), spanMoment ? QStringLiteral("＞") : QStringLiteral("≦"));
        s.text(QStringLiteral("M採用"), spanMoment ? QStringLiteral("MC") : QStringLiteral("MA"));
        const bool spanShear = v.dblSmaxc[k] > v.dblSmaxa[k];
        s.text(QStringLiteral("S比較"), spanShear ? QStringLiteral("＞") : QStringLiteral("≦"));
        if (n == 1)
            s.text(QStringLiteral("S採用"), spanShear ? QStringLiteral("SA") : QStringLiteral("SA'"));
        else
            s.text(QStringLiteral("S採用"), spanShear ? QStringLiteral("SC") : QStringLiteral("SA"));
    }
    // Only the continuous beam of two or more spans takes its moment and
    // shear from coefficients.
    if (n != 0 && n != 1)
        SetMSKeisuu(v, s, int16_t(d));
    s.unitLabel(QStringLiteral("（tf）"));
    s.unitLabel(QStringLiteral("（tf・m）"));
    if (paper)
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    s.newSheet();
}

// The characteristic value β in 1/m, the unit of x and of the moments: the
// calculation keeps it in 1/cm in gravitational units.
void betaPerMetre(ReportScript& s, double beta)
{
    if (!isUnsetValue(beta))
        s.value(QStringLiteral("β"), s.unitSystem() == 1 ? beta * 100 : beta, QStringLiteral("##0.00"), DocMode::All);
}

// The load of the elastic model of index i: direction 1 for the common
// section.
double elasticLoad(const ReportValues& v, int i)
{
    return v.dblP[size_t(i == 0 ? 1 : i)];
}

} // namespace

void PrintDanmenryokuTate(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    supportsPage(v, route, s, 1);
}

void PrintDanmenryokuYoko(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    supportsPage(v, route, s, 2);
}

void PrintDanmenryokuMatome(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    // The summary is item (3) after the two beams on supports; on elastic
    // foundation it is sub-section 4 after the sub-sections 2 and 3 of the
    // two beams, set as a heading.
    if (storedOption(v.intKouzou) == 1) {
        s.place(QStringLiteral("N142_5D"));
        s.text(QStringLiteral("節番号"),
               s.paper() ? QStringLiteral("１．") + digitsText(s.ReportSectionNo, true) + QStringLiteral("．４")
                         : QStringLiteral("1.%1.4").arg(s.ReportSectionNo),
               DocMode::Exact);
    } else {
        s.place(QStringLiteral("N142_5"));
        s.text(QStringLiteral("番号"), QStringLiteral("(3)"), DocMode::Exact);
    }
    force(s, QStringLiteral("Mmax"), v.dblMmax[0], DocMode::Exact);
    force(s, QStringLiteral("Smax"), v.dblSmax[0], DocMode::Exact);
    SetMmaxName(v, s);
    s.unitLabel(QStringLiteral("（tf）"));
    s.unitLabel(QStringLiteral("（tf・m）"));
    s.endPage();
    s.newSheet();
}

void PrintDanmenryokuDansei(const ReportValues& v, Route route, int16_t, ReportScript& s, int16_t d, int16_t sub)
{
    const bool paper = route == Route::Paper;
    const size_t i = size_t(d >= 0 && d <= 2 ? d : 0);
    const bool corrected = v.intMmaxHosei == 1;
    const bool limited = corrected && v.intMmaxHoseiLimit == 1;
    s.place(elasticMomentStem(v.intMmaxHosei, v.intMmaxHoseiLimit));
    // One text for the whole heading: number, direction, title and member
    // run on as one line.
    s.text(QStringLiteral("段"), elasticMomentHeading(s.ReportSectionNo, sub, int(i), paper)
                                   + QStringLiteral("梁の最大曲げモーメント（弾性床上の梁：") + s.ReportFrameWord
                                   + QStringLiteral("）"));
    force(s, QStringLiteral("p"), elasticLoad(v, int(i)));
    // β per metre, as the shear page prints it: the calculation keeps it per
    // cm in gravitational units, where p ／ (4β) would give tf･cm against the
    // page's tf･m.
    betaPerMetre(s, v.dblDanmenBeta[i]);
    force(s, QStringLiteral("Mmax"), v.dblMmaxHoseiMae[i]);
    if (corrected) {
        s.value(QStringLiteral("hmm"), v.dblDanmenH[i], QStringLiteral("###0"), DocMode::All);
        if (!isUnsetValue(v.dblDanmenH[i]))
            s.value(QStringLiteral("hm"), v.dblDanmenH[i] / 1000, QStringLiteral("0.000"), DocMode::All);
        if (limited) {
            const double dash = v.dblMmaxHoseichiHari[i];
            const double dashdash = v.dblMmaxHoseichi10[i];
            force(s, QStringLiteral("ΔMdash"), dash);
            force(s, QStringLiteral("ΔMdashdash"), dashdash);
            // The smaller correction applies; equal candidates read "≦".
            s.text(QStringLiteral("比較1"), dash <= dashdash ? QStringLiteral("≦") : QStringLiteral("＞"));
        }
        force(s, QStringLiteral("ΔM"), v.dblMmaxHoseichi[i]);
        force(s, QStringLiteral("Mdashmax"), v.dblMmax[i]);
    }
    s.unitLabel(QStringLiteral("（tf・m）"));
    s.endPage();
    s.newSheet();
}

void PrintSendanryokuDansei(const ReportValues& v, Route, int16_t, ReportScript& s, int16_t d, int16_t)
{
    const size_t i = size_t(d >= 0 && d <= 2 ? d : 0);
    const double x = v.dblSmaxX[i];
    s.place(elasticShearStem(x));
    force(s, QStringLiteral("p"), elasticLoad(v, int(i)));
    if (x != 0) {
        s.value(QStringLiteral("x"), x, QStringLiteral("0.000"), DocMode::All);
        betaPerMetre(s, v.dblDanmenBeta[i]);
    }
    force(s, QStringLiteral("Smax"), v.dblSmax[i]);
    s.unitLabel(QStringLiteral("（tf）"));
    s.endPage();
    s.newSheet();
}

} // namespace kovo::PrnNori
