// The continuous slab's report: driver, first sheet and shape summary,
// design policy, shape and ground bearing. The other chapters are the
// flat block's and the slope frame's.

#include "reaction/report/content/block.h"
#include "reaction/report/content/block_fill.h"
#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_policy.h"

#include <exception>

namespace kovo::basRen {

using namespace blockfill;
using PrnNori::storedOption;

namespace {

// Runs the chapters in print order, through the flat block's table t and the slope frame's table
// n. The order matters because s carries the running section number and the sheet state from one
// chapter to the next.
void renChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    basHei::BlockChapterTable& t = basHei::chapters();
    PrnNori::ChapterTable& n = PrnNori::chapters();
    const PrnNori::NoriContext c = PrnNori::context();
    t.RenHyoushi(v, route, unit, s);
    // Report kind 2 consists of the cover and the list alone; returning here also skips the page
    // numbering at the end.
    if (c.ReportKind == 2) {
        PrnNori::PrintIchiran(v, route, unit, s);
        return;
    }
    // Option value 1 is the beam on elastic foundation. It takes the policy, shape and load
    // chapters from the slope frame's table and adds the subgrade coefficient chapter.
    const bool elastic = storedOption(v.intKouzou) == 1;
    if (elastic) {
        n.SekkeiHoushin(v, route, unit, s);
        n.KeijouSunpou(v, route, unit, s);
    } else {
        t.RenSekkeiHoushin(v, route, unit, s);
        t.RenKeijouSunpou(v, route, unit, s);
    }
    t.HeiKyoyouOuryoku(v, route, unit, s);
    if (elastic)
        n.HanryokuKeisuu(v, route, unit, s);
    // The ground bearing chapter is optional, so the section number is set outright instead of
    // counted. KasouHariHaba is entered with 4 when the bearing chapter was printed and with 3
    // when it was not, and the increment after it moves on to the load chapter.
    if (v.bolIsSiji) {
        t.RenJibanShiji(v, route, unit, s);
        s.ReportSectionNo = 4;
    } else {
        s.ReportSectionNo = 3;
    }
    t.KasouHariHaba(v, route, unit, s);
    ++s.ReportSectionNo;
    if (elastic)
        n.SayouKajyuuDansei(v, route, unit, s);
    else
        n.SayouKajyuu(v, route, unit, s);
    PrnNori::PrintDanmenryoku(v, route, unit, s);
    basHei::closingChapters(v, route, unit, s);
    if (route == Route::Document)
        s.newSheet();
    ++s.ReportSectionNo;
    t.Oshinuki(v, route, unit, s);
    // Comes last, once all chapters are in the script, and applies to the document route only.
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

} // namespace

// startReport must run before any chapter. On the paper route an exception from a chapter reaches
// the caller. On the other routes a std::exception ends the report at the chapter that threw, and
// the chapters after it and the page numbering are skipped.
void PrintRenReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    basHei::startReport(v, s, QStringLiteral("連続板"));
    if (route == Route::Paper) {
        renChapters(v, route, unit, s);
        return;
    }
    try {
        renChapters(v, route, unit, s);
    } catch (const std::exception&) {
    }
}

// Passes PrintKeijouGaiyou as a callback, so the shared first-sheet code can have the slab's own
// shape summary drawn.
void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    basHei::firstSheet(v, route, unit, s, QStringLiteral("連続板"), &PrintKeijouGaiyou);
}

// Fills the shape summary placed at top and returns the position below it. shapeSummaryStem
// supplies both the template and the height used for that sum.
int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top)
{
    const bool elastic = storedOption(v.intKouzou) == 1;
    const bool paper = route == Route::Paper;
    int32_t height = 0;
    s.place(shapeSummaryStem(v, &height), {}, true, top);
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00  "), QStringLiteral("###0.0   "),
        QStringLiteral("###0.0"));
    num1(s, QStringLiteral("b"), v.dblDanmenB[0], QStringLiteral("###0"));
    num1(s, QStringLiteral("h"), v.dblDanmenH[0], QStringLiteral("###0"));
    num1(s, QStringLiteral("d"), v.dblDanmenD[1], QStringLiteral("###0     "));
    if (storedOption(v.intType_Haikin) == 1)
        num1(s, primed(s, QStringLiteral("d")), v.dblDanmenDdash[1], QStringLiteral("###0     "));
    s.unitLabel(QStringLiteral("（tf／本）"));
    // The document fills the same fields into every summary template.
    if (!elastic || !paper) {
        // Skipped only for the elastic summary on paper.
        num1(s, QStringLiteral("縦上"), v.dblL1aBlk, QStringLiteral("0.00 "));
        num1(s, QStringLiteral("縦下"), v.dblL1bBlk, QStringLiteral("0.00 "));
        num1(s, QStringLiteral("横左"), v.dblL2aBlk, QStringLiteral("0.00 "));
        num1(s, QStringLiteral("横右"), v.dblL2bBlk, QStringLiteral("0.00 "));
        num1(s, QStringLiteral("l1n"), v.dblL1n, QStringLiteral("#0     "), DocMode::All);
        num1(s, QStringLiteral("l2n"), v.dblL2n, QStringLiteral("#0     "), DocMode::All);
    }
    // The elastic summary shows the overall lengths on both routes, the
    // other the span lengths.
    num1(s, QStringLiteral("l1"), elastic ? v.dblWakuKeijou13 : v.dblL1, QStringLiteral("#0.00  "), DocMode::All);
    num1(s, QStringLiteral("l2"), elastic ? v.dblWakuKeijou25 : v.dblL2, QStringLiteral("#0.00  "), DocMode::All);
    // On paper the elastic values go into the summary itself. In SI, K is followed by ×10 and the
    // exponent 4, and E has the exponent 7; in gravitational units K has no power and E has the
    // exponent 5.
    if (elastic && paper) {
        const bool si = s.unitSystem() != 1;
        num1(s, QStringLiteral("K"), v.dblJiban, QStringLiteral("###0.0   "));
        s.text(QStringLiteral("フィールド"), si ? QStringLiteral("×10") : QString());
        s.text(QStringLiteral("乗"), si ? QStringLiteral("４") : QString());
        num1(s, QStringLiteral("E"), v.dblHariDan, QStringLiteral("#0.0   "));
        s.text(QStringLiteral("Eべき乗"), si ? QStringLiteral("７") : QStringLiteral("５"));
        basCross::elasticUnits(s, si);
    }
    ell(s);
    if (paper)
        s.endPage(true);
    // The elastic part is a second form following the summary. On the document route the last line
    // written is removed first; on paper the summary's page has already been closed, so this form
    // needs its own endPage.
    if (elastic) {
        if (!paper)
            s.deleteLastLines(1);
        basCross::PrintDanseiGaiyou(v, route, unit, s, top, height);
        if (paper)
            s.endPage(true);
    }
    return top + height;
}

// policyLines supplies the template and its texts for the route. A single-text template has one
// field, 負担1; the others have four, 荷重負担1 to 荷重負担4, filled from p.t[0] to p.t[3]. The check items
// then go on the same sheet, at checkItemsTop on paper and at 0 otherwise, so newSheet has to wait
// until after them.
void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const PolicyLines p = policyLines(v, paper);
    s.place(p.stem);
    if (p.single) {
        s.text(QStringLiteral("負担1"), p.t[0]);
    } else {
        for (int i = 0; i < 4; ++i)
            s.text(QStringLiteral("荷重負担%1").arg(i + 1), p.t[i]);
    }
    ell(s);
    s.endPage();
    PrnNori::PrintKentouKoumoku(v, route, unit, s, paper ? p.checkItemsTop : 0);
    s.newSheet();
}

void PrintKeijouSunpou(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const bool corrected = storedOption(v.intHosei) == 1;
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    // The template number starts at 1 with the correction and at 5 without, and double bars add 2.
    // Example: no correction with double bars gives 5 + 2, so R121_7.
    s.place(QStringLiteral("R121_%1").arg((corrected ? 1 : 5) + (dbl ? 2 : 0)));
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::All);
    // The correction values and the corrected anchor force, printed as a primed Td, are written
    // only when a corrected template (1 or 3) was placed.
    if (corrected) {
        num1(s, QStringLiteral("γ"), v.dblHosei_H, QStringLiteral("#0.0"), DocMode::All);
        num1(s, QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"), DocMode::All);
        num(s, primed(s, QStringLiteral("Td")), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
            QStringLiteral("###0.0"));
    }
    num1(s, QStringLiteral("l1n"), v.dblL1n, QStringLiteral("#0"));
    num1(s, QStringLiteral("l2n"), v.dblL2n, QStringLiteral("#0"));
    const QString len = QStringLiteral("#0.00");
    num1(s, QStringLiteral("l1"), v.dblL1, len);
    num1(s, QStringLiteral("l1a"), v.dblL1a, len);
    num1(s, QStringLiteral("l1b"), v.dblL1b, len);
    num1(s, QStringLiteral("l2"), v.dblL2, len);
    num1(s, QStringLiteral("l2a"), v.dblL2a, len);
    num1(s, QStringLiteral("l2b"), v.dblL2b, len);
    const QString mm = QStringLiteral("###0");
    num1(s, QStringLiteral("h"), v.dblDanmenH[0], mm);
    num1(s, QStringLiteral("d"), v.dblDanmenD[1], mm);
    if (dbl)
        num1(s, QStringLiteral("ddash"), v.dblDanmenDdash[1], mm);
    num1(s, QStringLiteral("u"), v.dblShiatsu2, mm);
    ell(s);
    s.unitLabel(QStringLiteral("tf"));
    s.endPage();
    s.newSheet();
}

// Prints the ground bearing check: the anchor force, the dimensions and area, then the pressure q
// against the allowable qa.
void PrintJibanShiji(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    s.place(storedOption(v.intKouzou) == 1 ? QStringLiteral("R131_4") : QStringLiteral("R131_2"));
    PrnNori::writeTdName(v, s);
    // Td on its own line and again as the dividend of q.
    num(s, QStringLiteral("Td"), PrnNori::anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::Both);
    s.value(QStringLiteral("l1"), v.dblWakuKeijou13, QStringLiteral("0.00"), DocMode::All);
    s.value(QStringLiteral("l2"), v.dblWakuKeijou25, QStringLiteral("0.00"), DocMode::All);
    s.value(QStringLiteral("本数"), v.dblAnchorCount, QStringLiteral("#0"));
    s.value(QStringLiteral("A"), v.dblSekimen, QStringLiteral("0.00"), DocMode::All);
    num(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0.0 "), QStringLiteral("###0   "), QStringLiteral("###0"),
        DocMode::All);
    num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0.0"), QStringLiteral("###0"), QStringLiteral("###0"));
    // The verdict compares the stored values, not the printed, rounded ones, and equality passes.
    // Example: q 150 against qa 150 prints ≦ and OK, while 150.3 against 150 prints ＞ and OUT even
    // where a whole-number format shows both as 150.
    const bool ok = v.dblQ <= v.dblSiji;
    s.text(QStringLiteral("比較1"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    s.text(QStringLiteral("OK1"), ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
    // The anchor force per anchor, the bearing capacity per area.
    s.unitLabel(QStringLiteral("（tf／本）"));
    s.unitLabel(QStringLiteral("（tf／m"));
    ell(s);
    s.endPage();
    s.newSheet();
}

namespace {
// The constant exists so that its initialiser registers PrintRenReport as the driver of the Ren
// family during static initialisation, without an explicit call. This object file must therefore
// be linked into the program for the registration to happen.
const bool registered = registerReportDriver(ReportFamily::Ren, &PrintRenReport);
}

} // namespace kovo::basRen
