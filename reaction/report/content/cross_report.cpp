// The cross block's report: driver, first sheet and shape summary, the
// elastic-foundation block all three first sheets place, design policy,
// shape and ground bearing. The load and force pages are the flat block's.

#include "reaction/report/content/block.h"
#include "reaction/report/content/block_fill.h"
#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_policy.h"

#include <exception>

namespace kovo::basCross {

using namespace blockfill;
using PrnNori::storedOption;

namespace {

// Runs the chapters in printing order and keeps the running number in s.ReportSectionNo. The
// number is set after the shape pages and raised between the load and force pages, so moving a
// chapter across one of those lines changes the number that chapter finds.
void crossChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    basHei::BlockChapterTable& t = basHei::chapters();
    PrnNori::ChapterTable& n = PrnNori::chapters();
    const PrnNori::NoriContext c = PrnNori::context();
    t.CrossHyoushi(v, route, unit, s);
    // Kind 2 ends here with the first sheet and PrintIchiran: no chapter follows, and the page
    // numbering at the end is not reached either.
    if (c.ReportKind == 2) {
        PrnNori::PrintIchiran(v, route, unit, s);
        return;
    }
    // This one choice steers three places that must agree: the policy page, the HanryokuKeisuu
    // chapter, and the load and force pages further down.
    const bool elastic = storedOption(v.intKouzou) == 1;
    if (elastic)
        n.SekkeiHoushin(v, route, unit, s);
    else
        t.CrossSekkeiHoushin(v, route, unit, s);
    t.CrossKeijouSunpou(v, route, unit, s);
    n.KyoyouOuryoku(v, route, unit, s);
    if (elastic)
        n.HanryokuKeisuu(v, route, unit, s);
    // The bearing chapter is optional, so the number after it depends on it: the load pages find 4
    // when it is printed and 3 when it is left out. On the non-elastic path the force pages then
    // find 5 or 4.
    if (v.bolIsSiji) {
        t.CrossJibanShiji(v, route, unit, s);
        s.ReportSectionNo = 4;
    } else {
        s.ReportSectionNo = 3;
    }
    // Only the non-elastic branch raises the section number here; the elastic one passes on the
    // number set above.
    if (!elastic) {
        t.HeiSayouKajyuu(v, route, unit, s);
        ++s.ReportSectionNo;
        t.HeiDanmenryoku(v, route, unit, s);
        // The second force chapter needs load sharing option 0. The summary after it needs section
        // option 0 as well, so it is never printed without that second chapter.
        if (storedOption(v.intBuntan) == 0) {
            t.HeiDanmenryokuYoko(v, route, unit, s);
            if (storedOption(v.intType_Danmen) == 0)
                n.DanmenryokuMatome(v, route, unit, s);
        }
    } else {
        n.SayouKajyuuDansei(v, route, unit, s);
        PrnNori::PrintDanmenryoku(v, route, unit, s);
    }
    // Both branches meet here, so the closing chapters start from whatever section number the
    // force pages left.
    basHei::closingChapters(v, route, unit, s);
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

} // namespace

void PrintCrossReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    basHei::startReport(v, s, QStringLiteral("十字ブロック"));
    if (route == Route::Paper) {
        crossChapters(v, route, unit, s);
        return;
    }
    // An exception ends the document where it happened and the caller sees a normal return; the
    // remaining chapters and the page numbers are then skipped. On the paper route above, the same
    // exception reaches the caller.
    try {
        crossChapters(v, route, unit, s);
    } catch (const std::exception&) {
    }
}

void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    // firstSheet gets PrintKeijouGaiyou as a callback for the shape summary, so that function's
    // signature, with the top position in and the position below out, has to stay as firstSheet
    // expects it.
    basHei::firstSheet(v, route, unit, s, QStringLiteral("十字ブロック工"), &PrintKeijouGaiyou);
}

void elasticUnits(ReportScript& s, bool si)
{
    s.text(QStringLiteral("K単位"), si ? QStringLiteral("（kN/m³）") : QStringLiteral("（kgf/cm³）"));
    s.text(QStringLiteral("E単位"), si ? QStringLiteral("（kN/m²）") : QStringLiteral("（kgf/cm²）"));
}

// Places the block at top + height, so height must already hold what the summary above it takes
// up. It adds its own 1250 and returns the new height, not a position: 3000 on entry gives 4250.
// The caller adds top itself.
int32_t PrintDanseiGaiyou(const ReportValues& v, Route, int16_t, ReportScript& s, int32_t top, int32_t& height)
{
    const bool si = s.unitSystem() != 1;
    s.place(QStringLiteral("JJ100_1S"), {}, true, top + height);
    num1(s, QStringLiteral("K"), v.dblJiban, QStringLiteral("###0.0   "), DocMode::All);
    // K is handed over unscaled, so the record must already hold it in the unit shown: with the
    // power of ten 10⁴ in SI, without one in gravitational units, where both fields are cleared.
    s.text(QStringLiteral("フィールド"), si ? QStringLiteral("×10") : QString());
    s.text(QStringLiteral("乗"), si ? QStringLiteral("4") : QString());
    num1(s, QStringLiteral("E"), v.dblHariDan, QStringLiteral("#0.0   "), DocMode::All);
    // E carries a power of ten in both unit systems, and only the exponent changes, 7 or 5.
    s.text(QStringLiteral("Eべき乗"), si ? QStringLiteral("7") : QStringLiteral("5"), DocMode::All);
    elasticUnits(s, si);
    height += 1250;
    return height;
}

int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top)
{
    int32_t height = 0;
    // shapeSummaryStem chooses the layout and also writes its height through the pointer. The
    // elastic block's position and the returned position both rest on that value.
    s.place(shapeSummaryStem(v, &height), {}, true, top);
    // The document's shape summary fills every numbered mark.
    const DocMode all = DocMode::All;
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00  "), QStringLiteral("###0.0   "),
        QStringLiteral("###0.0"), all);
    s.unitLabel(QStringLiteral("（tf／本）"));
    const QString len = QStringLiteral("0.00 ");
    num1(s, QStringLiteral("上"), v.dblL1aBlk, len, all);
    num1(s, QStringLiteral("下"), v.dblL1bBlk, len, all);
    num1(s, QStringLiteral("左"), v.dblL2aBlk, len, all);
    num1(s, QStringLiteral("右"), v.dblL2bBlk, len, all);
    const QString mm = QStringLiteral("###0");
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    // With a section per direction the values come from slots 1 and 2 and go to numbered fields
    // such as h1 and d2dash; a common section uses slot 0 and fields without a number.
    if (storedOption(v.intType_Danmen) == 1) {
        for (size_t d = 1; d <= 2; ++d) {
            const QString k = QString::number(d);
            num1(s, QStringLiteral("h") + k, v.dblDanmenH[d], mm, all);
            num1(s, QStringLiteral("b") + k, v.dblDanmenB[d], mm, all);
            num1(s, QStringLiteral("d") + k, v.dblDanmenD[d], mm, all);
            if (dbl)
                num1(s, QStringLiteral("d%1dash").arg(d), v.dblDanmenDdash[d], mm, all);
        }
    } else {
        num1(s, QStringLiteral("h"), v.dblDanmenH[0], mm, all);
        num1(s, QStringLiteral("b"), v.dblDanmenB[0], mm, all);
        num1(s, QStringLiteral("d"), v.dblDanmenD[0], mm, all);
        if (dbl)
            num1(s, QStringLiteral("ddash"), v.dblDanmenDdash[0], mm, all);
    }
    if (route == Route::Paper)
        s.endPage(true);
    // The elastic block joins the same summary. Paper has already ended the first layout above,
    // while the document drops its last line before the block is placed.
    if (storedOption(v.intKouzou) == 1) {
        if (route == Route::Document)
            s.deleteLastLines(1);
        PrintDanseiGaiyou(v, route, unit, s, top, height);
        if (route == Route::Paper)
            s.endPage(true);
    }
    // height now includes the elastic block if there was one. With top 4800 and a summary of 3000,
    // the next block starts at 7800, or at 9050 with the elastic block.
    return top + height;
}

void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    s.place(QStringLiteral("H111"));
    s.text(QStringLiteral("ブロック"), QStringLiteral("十字ブロック"), DocMode::All);
    s.text(QStringLiteral("負担1"), basHei::policySentence(storedOption(v.intBuntan), storedOption(v.intType_w), true,
                                                           route == Route::Paper));
    s.endPage();
    // The check items get a start position of 11500 on paper and 0 in the document. The new sheet
    // is asked for only after them.
    PrnNori::PrintKentouKoumoku(v, route, unit, s, route == Route::Paper ? 11500 : 0);
    s.newSheet();
}

void PrintKeijouSunpou(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const bool corrected = storedOption(v.intHosei) == 1;
    const DocMode all = DocMode::All;
    s.place(shapeStem(v));
    // Td is the uncorrected design force here even when a correction applies; the corrected force
    // has its own field, Tddash, written together with ζ and φ.
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), all);
    if (corrected) {
        num1(s, QStringLiteral("ζ"), v.dblHosei_H, QStringLiteral("#0.0"), all);
        num1(s, QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"), all);
        num(s, QStringLiteral("Tddash"), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
            QStringLiteral("###0.0"), all);
    }
    const QString len = QStringLiteral("0.00");
    num1(s, QStringLiteral("L1"), v.dblL1Blk, len);
    num1(s, QStringLiteral("l1a"), v.dblL1aBlk, len);
    num1(s, QStringLiteral("l1b"), v.dblL1bBlk, len);
    num1(s, QStringLiteral("L2"), v.dblL2Blk, len);
    num1(s, QStringLiteral("l2a"), v.dblL2aBlk, len);
    num1(s, QStringLiteral("l2b"), v.dblL2bBlk, len);
    const QString mm = QStringLiteral("###0   ");
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    if (storedOption(v.intType_Danmen) == 1) {
        for (size_t d = 1; d <= 2; ++d) {
            const QString k = QString::number(d);
            num1(s, QStringLiteral("b") + k, v.dblDanmenB[d], mm);
            num1(s, QStringLiteral("h") + k, v.dblDanmenH[d], mm);
            num1(s, QStringLiteral("d") + k, v.dblDanmenD[d], mm);
            if (dbl)
                num1(s, QStringLiteral("d%1dash").arg(d), v.dblDanmenDdash[d], mm);
        }
    } else {
        num1(s, QStringLiteral("b"), v.dblDanmenB[0], mm);
        num1(s, QStringLiteral("h"), v.dblDanmenH[0], mm);
        num1(s, QStringLiteral("d"), v.dblDanmenD[0], mm);
        if (dbl)
            num1(s, QStringLiteral("ddash"), v.dblDanmenDdash[0], mm);
    }
    s.unitLabel(QStringLiteral("（tf／本）"));
    ell(s);
    s.endPage();
    s.newSheet();
}

// crossChapters calls this only when bolIsSiji is set. It prints the stored results and judges
// them, but does not recompute the area or the pressure.
void PrintJibanShiji(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const bool perDir = storedOption(v.intType_Danmen) == 1;
    s.place(perDir ? QStringLiteral("J131_4") : QStringLiteral("J131_3"));
    PrnNori::writeTdName(v, s);
    num(s, QStringLiteral("Td"), PrnNori::anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::All);
    // qa, L1 and L2 each appear twice in the layout, under the suffixes _1 and _2. Both sets must
    // take the same source values, though their patterns differ in trailing blanks.
    num(s, QStringLiteral("qa_1"), v.dblSiji, QStringLiteral("##0.0  "), QStringLiteral("###0    "),
        QStringLiteral("###0"));
    num1(s, QStringLiteral("L1_1"), v.dblL1Blk, QStringLiteral("0.00 "));
    num1(s, QStringLiteral("L2_1"), v.dblL2Blk, QStringLiteral("0.00 "));
    num(s, QStringLiteral("qa_2"), v.dblSiji, QStringLiteral("##0.0"), QStringLiteral("###0"), QStringLiteral("###0"));
    num1(s, QStringLiteral("L1_2"), v.dblL1Blk, QStringLiteral("0.00"));
    num1(s, QStringLiteral("L2_2"), v.dblL2Blk, QStringLiteral("0.00"));
    const QString m = QStringLiteral("0.000");
    if (perDir) {
        // Section widths are held in millimetres and the block's lengths in metres; the factor
        // 1000 brings them together, so 600 prints as 0.600.
        scaled(s, QStringLiteral("b1"), v.dblDanmenB[1], 1000, m, DocMode::All);
        scaled(s, QStringLiteral("b2"), v.dblDanmenB[2], 1000, m, DocMode::All);
    } else {
        scaled(s, QStringLiteral("b"), v.dblDanmenB[1], 1000, m, DocMode::All);
    }
    s.value(QStringLiteral("A"), v.dblSekimen, QStringLiteral("#0.00"), DocMode::All);
    num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0.0"), QStringLiteral("###0"), QStringLiteral("###0"),
        DocMode::All);
    // Equal values pass: q = 200 against qa = 200 gives ≦ and OK. Sign and verdict come from the
    // same flag, so they cannot contradict each other.
    const bool ok = v.dblQ <= v.dblSiji;
    s.text(QStringLiteral("比較1"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    s.text(QStringLiteral("判定1"), ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
    // The anchor force per anchor, the bearing capacity per area.
    s.unitLabel(QStringLiteral("（tf／本）"));
    s.unitLabel(QStringLiteral("（tf／m"));
    s.endPage();
    s.newSheet();
}

namespace {
// The initialiser is what matters, not the constant: it registers PrintCrossReport for the Cross
// family during static initialisation, before any explicit call.
const bool registered = registerReportDriver(ReportFamily::Cross, &PrintCrossReport);
}

} // namespace kovo::basCross
