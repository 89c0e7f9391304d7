// The flat block's own opening pages: first sheet and shape summary, design
// policy, shape, allowable stresses, ground bearing, virtual beam width.

#include "reaction/report/content/block.h"
#include "reaction/report/content/block_fill.h"
#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_policy.h"

#include "common/vb/vbformat.h"

namespace kovo::basHei {

using namespace blockfill;
using PrnNori::storedOption;

// The running position top passes from the title through the summary and materials to the section
// forces, and each block starts where the previous one ended, so the calls cannot be reordered.
// Callers supply only the title stem and the summary walk; the summary must return the position
// below itself, because the materials are placed there.
void firstSheet(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const QString& titleStem,
                ShapeSummary summary)
{
    // Kind 1 changes two things together: the title ending and whether the stress block follows
    // the section forces. Any other kind gets the list title and stops after the section forces.
    const bool full = PrnNori::context().ReportKind == 1;
    const QString title = titleStem + (full ? QStringLiteral("の設計計算報告書") : QStringLiteral("の設計計算一覧表"));
    int32_t top = PrnCommon::PrintTitle(v, route, unit, s, title, QString());
    top = summary(v, route, unit, s, top);
    // Only the document route drops a line here, to close the gap between the summary and the
    // materials; on paper the spacing comes from top alone.
    if (route == Route::Document)
        s.deleteLastLines(1);
    top = PrnCommon::PrintZairyou(v, route, unit, s, top);
    top = PrnCommon::PrintDanmenryoku(v, route, unit, s, top);
    if (full)
        PrnCommon::PrintOuryokudo(v, route, unit, s, top);
    s.newSheet();
}

void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    firstSheet(v, route, unit, s, QStringLiteral("平板ブロック"), &PrintKeijouGaiyou);
}

int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top)
{
    // shapeSummaryStem fills this in while it picks the layout, so the height fits the layout
    // placed. It is used twice below: for the elastic summary and for the returned position.
    int32_t height = 0;
    s.place(shapeSummaryStem(v, &height), {}, true, top);
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00  "), QStringLiteral("###0.0   "),
        QStringLiteral("###0.0"));
    num1(s, QStringLiteral("b"), v.dblDanmenB[0], QStringLiteral("###0"));
    num1(s, QStringLiteral("h"), v.dblDanmenH[0], QStringLiteral("###0"));
    num1(s, QStringLiteral("d"), v.dblDanmenD[1], QStringLiteral("###0     "));
    // The report value holds the option plus one, so a stored 2 means option 1, the case with a d′
    // row.
    if (storedOption(v.intType_Haikin) == 1)
        num1(s, primed(s, QStringLiteral("d")), v.dblDanmenDdash[1], QStringLiteral("###0     "));
    s.unitLabel(QStringLiteral("（tf／本）"));
    num1(s, QStringLiteral("縦上"), v.dblL1aBlk, QStringLiteral("0.00 "));
    num1(s, QStringLiteral("縦下"), v.dblL1bBlk, QStringLiteral("0.00 "));
    num1(s, QStringLiteral("横左"), v.dblL2aBlk, QStringLiteral("0.00 "));
    num1(s, QStringLiteral("横右"), v.dblL2bBlk, QStringLiteral("0.00 "));
    if (route == Route::Paper)
        s.endPage(true);
    // The elastic summary gets the same top and height as the shape summary. On paper the shape
    // page has already been ended above, so the elastic part needs its own endPage. The returned
    // position does not change with this branch.
    if (storedOption(v.intKouzou) == 1) {
        if (route == Route::Document)
            s.deleteLastLines(1);
        basCross::PrintDanseiGaiyou(v, route, unit, s, top, height);
        if (route == Route::Paper)
            s.endPage(true);
    }
    return top + height;
}

void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    // The elastic case is handed over completely, including its check items, and returns before
    // the block's own page is placed. Going through chapters() keeps the call replaceable by a
    // test's recorders.
    if (storedOption(v.intKouzou) == 1) {
        PrnNori::chapters().SekkeiHoushin(v, route, unit, s);
        return;
    }
    s.place(QStringLiteral("H111"));
    s.text(QStringLiteral("ブロック"), QStringLiteral("平板ブロック"), DocMode::All);
    s.text(QStringLiteral("負担1"),
           policySentence(storedOption(v.intBuntan), storedOption(v.intType_w), false, route == Route::Paper));
    s.endPage();
    // On paper the check items share the sheet with the policy text and start at 11500 below it;
    // the document has no such position and gets 0. The new sheet comes only after both parts.
    PrnNori::PrintKentouKoumoku(v, route, unit, s, route == Route::Paper ? 11500 : 0);
    s.newSheet();
}

void PrintKeijouSunpou(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const bool corrected = storedOption(v.intHosei) == 1;
    // shapeStem picks the layout from the same options that decide the optional fields below: a
    // stored intHosei of 2 gives an "e_" layout with the corrected force, and a stored
    // intType_Haikin of 2 gives variant 3 or 4 with d′. Change the layout choice and these
    // conditions together.
    s.place(shapeStem(v));
    // The tonne-force format has two decimals and the SI formats one, because the figure in tf is
    // about a tenth of that in kN: 500.0 kN is 50.99 tf.
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    if (corrected) {
        num(s, primed(s, QStringLiteral("Td")), v.dblHoseiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0"),
            QStringLiteral("###0.0"));
        num1(s, QStringLiteral("γ"), v.dblHosei_H, QStringLiteral("#0.0"), DocMode::All);
        num1(s, QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"), DocMode::All);
    }
    const QString len = QStringLiteral("0.00");
    num1(s, QStringLiteral("l1"), v.dblL1Blk, len);
    num1(s, QStringLiteral("l1a"), v.dblL1aBlk, len);
    num1(s, QStringLiteral("l1b"), v.dblL1bBlk, len);
    num1(s, QStringLiteral("l2"), v.dblL2Blk, len);
    num1(s, QStringLiteral("l2a"), v.dblL2aBlk, len);
    num1(s, QStringLiteral("l2b"), v.dblL2bBlk, len);
    const QString mm = QStringLiteral("###0");
    num1(s, QStringLiteral("h"), v.dblDanmenH[0], mm);
    num1(s, QStringLiteral("d"), v.dblDanmenD[1], mm);
    if (storedOption(v.intType_Haikin) == 1)
        num1(s, primed(s, QStringLiteral("d")), v.dblDanmenDdash[1], mm);
    // The section sizes and u are printed here as whole millimetres; PrintKasouHariHaba shows u, d
    // and h again in metres.
    num1(s, QStringLiteral("u"), v.dblShiatsu2, mm);
    s.unitLabel(QStringLiteral("（tf／本）"));
    ell(s);
    s.endPage();
    s.newSheet();
}

void PrintKyoyouOuryoku(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    s.place(QStringLiteral("H124"));
    // The third item of the design conditions, after the shape (1) and the
    // section (2).
    s.text(QStringLiteral("許容応力度"), QStringLiteral("(3)　許容応力度"));
    // In every row of this page the first, gravitational format has one decimal fewer than the SI
    // formats. A stress in kgf/cm² is about ten times its figure in N/mm², so 0.90 N/mm² becomes
    // about 9.2 kgf/cm² and both show similar precision.
    num(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
        QStringLiteral("#0.0"));
    num(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00  "), QStringLiteral("0.000 "),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("τpa"), v.dblTaupa, QStringLiteral("#0.00  "), QStringLiteral("0.000 "),
        QStringLiteral("0.000"));
    num(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0   "), QStringLiteral("0.00  "),
        QStringLiteral("0.00"));
    num(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0     "), QStringLiteral("##0.0   "),
        QStringLiteral("##0.0"));
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.endPage();
    s.newSheet();
}

void PrintJibanShiji(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    s.place(QStringLiteral("H131_2"));
    PrnNori::writeTdName(v, s);
    num(s, QStringLiteral("Td"), PrnNori::anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::All);
    num(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0.0  "), QStringLiteral("###0    "),
        QStringLiteral("###0"), DocMode::All);
    // The lengths are followed by an ideographic space on paper.
    const QString len = s.paper() ? QStringLiteral("0.00　") : QStringLiteral("0.00");
    s.value(QStringLiteral("l1"), v.dblL1Blk, len, DocMode::All);
    s.value(QStringLiteral("l2"), v.dblL2Blk, len, DocMode::All);
    s.value(QStringLiteral("A"), v.dblSekimen, QStringLiteral("##0.00"), DocMode::All);
    num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0"), QStringLiteral("###0"), QStringLiteral("###0"));
    // Equality passes, so q = 150 against qa = 150 gives ≦ and OK. The stored values are compared,
    // not the formatted ones, and the sign and the verdict come from this one result so that they
    // cannot disagree.
    const bool ok = v.dblQ <= v.dblSiji;
    s.text(QStringLiteral("比較1"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    s.text(QStringLiteral("OK1"), ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
    // The anchor force per anchor, the bearing capacity per area.
    s.unitLabel(QStringLiteral("（tf／本）"));
    s.unitLabel(QStringLiteral("（tf／m"));
    s.endPage();
    s.newSheet();
}

void PrintKasouHariHaba(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    // The layout number is the report value as stored, without storedOption, so a stored 1 selects
    // H141_1.
    s.place(QStringLiteral("H141_%1").arg(v.intType_Harihaba));
    s.text(QStringLiteral("節"), sectionText(s), DocMode::All);
    const double b = v.dblDanmenB[0];
    QString sentence;
    // The extra sentence appears only when a section width is set and differs from the calculated
    // virtual width. With a calculated 1000 and a section width of 800 it states 0.800 (m). The
    // comparison is exact, so even a tiny difference between the two values brings the sentence
    // in.
    if (!isUnsetValue(b) && b != v.dblBlockValue)
        sentence = QStringLiteral("しかしながら、仮想梁幅は形状寸法に制限を受けるため ")
                   + vb::Format(b / 1000, QStringLiteral("0.000")) + QStringLiteral(" (m)とする。");
    // Written in both cases; without a limit the field receives an empty text.
    s.text(QStringLiteral("仮想梁幅"), sentence);
    const QString m = QStringLiteral("0.000");
    scaled(s, QStringLiteral("u"), v.dblShiatsu2, 1000, m);
    scaled(s, QStringLiteral("d"), v.dblDanmenD[1], 1000, m);
    // This b is the calculated width before the shape limits it; the limited width, if different,
    // appears only in the sentence above.
    scaled(s, QStringLiteral("b"), v.dblBlockValue, 1000, m);
    scaled(s, QStringLiteral("h"), v.dblDanmenH[0], 1000, m);
    s.endPage();
    s.newSheet();
}

} // namespace kovo::basHei
