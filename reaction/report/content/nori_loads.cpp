// Acting-load chapters of the frame reports: the frame computed with the
// anchor points as supports and the beam on elastic foundation.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_fill.h"

#include "common/vb/vbformat.h"

namespace kovo::PrnNori {

// Fills two chapter sheets from the stored results. Each chapter places the layout that the stored
// options select, writes its marks, then ends the page and starts a new sheet, so every mark must
// be written between place and endPage. The load-sharing option decides which beam directions are
// filled in. Both chapters take the anchor force and its printed name from the same two helpers,
// which test intHosei alike: 0 gives the design force, other values the corrected one.
double anchorForce(const ReportValues& v)
{
    return storedOption(v.intHosei) == 0 ? v.dblSekkeiAnchor : v.dblHoseiAnchor;
}

// Must keep the same intHosei test as anchorForce. If the two differed, the page would show Td'
// beside the design force, or Td beside the corrected one.
void writeTdName(const ReportValues& v, ReportScript& s)
{
    s.text(QStringLiteral("Td名"), storedOption(v.intHosei) == 0 ? QStringLiteral("Td") : QStringLiteral("Td'"),
           DocMode::All);
}

void PrintSayouKajyuu(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const int16_t buntan = storedOption(v.intBuntan);
    // Option 0 fills both directions, 1 only the l1 and w1 group, 2 only the l2 and w2 group.
    // Other values fill neither.
    const bool vertical = buntan == 0 || buntan == 1;
    const bool horizontal = buntan == 0 || buntan == 2;
    const QString len = QStringLiteral("0.00");
    s.place(actingLoadsStem(v));
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, paper), DocMode::All);
    s.text(QStringLiteral("枠2"), s.ReportStructName);
    s.text(QStringLiteral("枠1"), QStringLiteral("　") + s.ReportStructName);
    if (vertical) {
        s.value(QStringLiteral("l1"), v.dblL1, len);
        s.value(QStringLiteral("l1a"), v.dblL1a, len);
        s.value(QStringLiteral("l1b"), v.dblL1b, len);
        s.value(QStringLiteral("l1n1"), v.dblL1n, QStringLiteral("#0"));
        s.value(QStringLiteral("l1n2"), v.dblL1n, QStringLiteral("#0"));
        s.value(QStringLiteral("lh"), v.dblLh, QStringLiteral("#0.00"), DocMode::All);
    }
    if (horizontal) {
        s.value(QStringLiteral("l2"), v.dblL2, len);
        s.value(QStringLiteral("l2a"), v.dblL2a, len);
        s.value(QStringLiteral("l2b"), v.dblL2b, len);
        s.value(QStringLiteral("l2n1"), v.dblL2n, QStringLiteral("#0"));
        s.value(QStringLiteral("l2n2"), v.dblL2n, QStringLiteral("#0"));
        s.value(QStringLiteral("lw"), v.dblLw, QStringLiteral("#0.00"), DocMode::All);
    }
    writeTdName(v, s);
    chapterNumber(s, QStringLiteral("Td"), anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::Both);
    s.unitLabel(QStringLiteral("tf"));
    // The width is stored in mm and printed in m, so 300 becomes 0.300. The unset test looks at
    // the stored value, before the division.
    if (storedOption(v.intType_w) == 1 && !isUnsetValue(v.dblDanmenB[1]))
        s.value(QStringLiteral("b"), v.dblDanmenB[1] / 1000, QStringLiteral("0.000"));
    if (vertical)
        chapterNumber(s, QStringLiteral("w1"), v.dblW[1], QStringLiteral("0.000"), QStringLiteral("#0.00"),
                      QStringLiteral("#0.00"), DocMode::Exact);
    if (horizontal)
        chapterNumber(s, QStringLiteral("w2"), v.dblW[2], QStringLiteral("0.000"), QStringLiteral("#0.00"),
                      QStringLiteral("#0.00"), DocMode::Exact);
    s.unitLabel(QStringLiteral("（tf／m）"));
    if (paper)
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    s.newSheet();
}

void PrintSayouKajyuuDansei(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    // This chapter goes by intKajuuBuntan, while PrintSayouKajyuu goes by intBuntan. The two
    // options are separate fields and must not be swapped.
    const int16_t sharing = storedOption(v.intKajuuBuntan);
    s.place(elasticLoadsStem(v));
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, paper), DocMode::All);
    s.text(QStringLiteral("枠1"), s.ReportFrameWord);
    writeTdName(v, s);
    chapterNumber(s, QStringLiteral("Td"), anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
                  QStringLiteral("###0.0"), DocMode::All);
    s.unitLabel(QStringLiteral("tf"));
    const QString p = QStringLiteral("##0.000");
    const QString pSi = QStringLiteral("###0.00");
    // Only option 0 divides the load between both beam directions, so the arms, the ratios Dv and
    // Dh and 1/β are written only here.
    if (sharing == 0) {
        // Every arm is capped with the 1/β of the first beam direction, as
        // the frame calculation does when it derives Dv and Dh.
        const double invBeta = v.dblSelInvBeta;
        const QString f = QStringLiteral("#0.00");
        s.value(QStringLiteral("l1a"), cappedArm(v.dblL1a, invBeta), f, DocMode::All);
        s.value(QStringLiteral("l1b"), cappedArm(v.dblL1b, invBeta), f, DocMode::All);
        s.value(QStringLiteral("l2a"), cappedArm(v.dblL2a, invBeta), f, DocMode::All);
        s.value(QStringLiteral("l2b"), cappedArm(v.dblL2b, invBeta), f, DocMode::All);
        s.value(QStringLiteral("Dv"), v.dblBuntanRitsu1, QStringLiteral("0.000"), DocMode::All);
        s.value(QStringLiteral("Dh"), v.dblBuntanRitsu2, QStringLiteral("0.000"), DocMode::All);
        // β is printed per cm in gravitational units: 1/β in cm, then in m.
        s.text(paper ? QStringLiteral("1／βcm") : QStringLiteral("1/βcm"),
               s.unitSystem() == 1 ? vb::Format(invBeta * 100, QStringLiteral("##0.0")) + QStringLiteral(" cm ＝")
                                   : QString(),
               DocMode::All);
        // Completes the line begun by the cm mark. With 1/β at 1.25 m, unit system 1 prints "125.0
        // cm ＝" and then 1.25; otherwise the cm mark is blank and only 1.25 appears.
        s.value(paper ? QStringLiteral("1／β") : QStringLiteral("1/β"), invBeta, f, DocMode::All);
    }
    // Options 1 and 2 both read their single load from dblP[1], unlike w1 and w2 above, where
    // option 2 uses index 2. Only option 0 also has p2, and values outside 0 to 2 print no load.
    if (sharing >= 0 && sharing <= 2)
        chapterNumber(s, QStringLiteral("p1"), v.dblP[1], p, pSi, pSi, DocMode::All);
    if (sharing == 0)
        chapterNumber(s, QStringLiteral("p2"), v.dblP[2], p, pSi, pSi, DocMode::All);
    // p1 and p2 are the concentrated loads of the anchor on the beams.
    s.unitLabel(QStringLiteral("（tf）"));
    if (paper)
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    s.newSheet();
}

} // namespace kovo::PrnNori
