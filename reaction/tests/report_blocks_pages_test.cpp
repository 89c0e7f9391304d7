// The own pages of the flat block, cross block and slab reports on both
// routes: layout choices by option, the policy sentences, the fills that
// differ by route and unit system, the punching and ground comparisons,
// and the harness over every layout and template of the three reports.

#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/content/block.h"
#include "reaction/report/prnrtn.h"

#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// The choices are zero-based here and blockValues shifts them to the one-based form the report
// values use. An empty initializer therefore means a flat block on supports with both beams
// loaded, plain and uncorrected, so a test row names just the options it departs from.
struct BlockOpts {
    int16_t typeHan = 2, kouzou = 0, buntan = 0, typeW = 0, lh = 0, lw = 0, hosei = 0, haikin = 0, danmen = 0;
};

// Starts from the shared values() record and overlays the block figures. Several of them sit on a
// decision boundary on purpose: dblQ equals dblSiji and dblO_Tp equals dblTaupa, so a comparison
// that lost its "or equal" would turn from OK to OUT, and a tiny change to one figure is enough to
// test the other side.
ReportValues blockValues(const BlockOpts& o)
{
    ReportValues v = values({.typeHan = o.typeHan, .kouzou = o.kouzou, .buntan = o.buntan, .danmen = o.danmen,
                             .haikin = o.haikin});
    // The report values count these options from one, so typeW 3 is stored as 4 and 0 as 1.
    // ownPages undoes the same shift with "- 1" when it reads the structure type and the loaded
    // beams.
    v.intType_w = int16_t(o.typeW + 1);
    v.intType_lh = int16_t(o.lh + 1);
    v.intType_lw = int16_t(o.lw + 1);
    v.intHosei = int16_t(o.hosei + 1);
    v.intType_Harihaba = 2;
    v.dblHoseiAnchor = 31.25;
    v.dblL1Blk = 2.4;
    v.dblL2Blk = 2.0;
    // The first pair is equal and the second is not, 1.2 and 1.2 against 0.9 and 1.1. The force
    // pages print the larger of a pair with its label, so these figures give "a" on the tie and
    // "b" for the second direction; changing them breaks ForcePagesByPositionsAndLoadedBeam.
    v.dblL1aBlk = 1.2;
    v.dblL1bBlk = 1.2;
    v.dblL2aBlk = 0.9;
    v.dblL2bBlk = 1.1;
    v.dblShiatsu2 = 200;
    v.dblBlockValue = 660;
    // The first width, 600, is below the 660 of dblBlockValue, which makes the virtual beam width
    // page print its limiting sentence. VirtualBeamWidthSentenceAndNumber raises this element to
    // 660 to make the sentence go away.
    v.dblDanmenB = {600, 660, 600};
    v.dblW = {0, 12.5, 15.25};
    v.dblMmaxX1 = 0;
    v.dblSmaxX = {0, 0, 0};
    v.dblSiji = 20;
    v.dblQ = 20;
    v.dblSekimen = 2.64;
    v.dblTaupa = 0.9;
    v.dblO_Tp = 0.9;
    v.dblO_up = 172;
    v.dblAnchorCount = 12;
    return v;
}

// Runs one chapter on a fresh script, so the operations returned come from that chapter alone and
// not from a driver. The section number has to be set before the walk because headings are built
// from it while the page is written; the default 4 is what the tests expect back as "４" on paper.
ReportScript page(ChapterWalk walk, const ReportValues& v, Route route, int16_t unit = 2, int16_t section = 4)
{
    ReportScript s(route, unit);
    s.ReportSectionNo = section;
    walk(v, route, unit, s);
    return s;
}

// Skips operations of other kinds until the first placed layout. When nothing was placed the
// result is an empty string, so a comparison with a stem fails with a readable message.
QString firstStem(const ReportScript& s)
{
    for (const ScriptOp& op : s.ops())
        if (op.kind == ScriptOp::Place)
            return op.stem;
    return {};
}

// The module state is shared by the whole test program, so it is cleared both before and after a
// test. Without the second reset, values left here could reach tests of another fixture that run
// later.
class BlockPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSubHanryoku::resetState();
        setContext(1, 1);
    }
    void TearDown() override { mSubHanryoku::resetState(); }
};

// Checks that the layout depends on the options and not on the route: the chapter is walked for
// paper and for document and must choose the same stem both times.
TEST_F(BlockPages, LayoutChoicesByOption)
{
    struct Case {
        const char* what;
        ChapterWalk walk;
        BlockOpts o;
        const char* stem;
    };
    // Correction and bar arrangement combine into the stem. On the flat block, corrected gives
    // H121_2 or H121_4 and plain gives H121_6 or H121_8, the second of each pair being for double
    // bars. The cross block adds the one-section or section-each choice, so {.haikin = 1, .danmen
    // = 1} leads to J121_3. The load pages for a single beam are told apart by buntan alone.
    const Case cases[] = {
        {"flat shape, corrected, single", &basHei::PrintKeijouSunpou, {.hosei = 1}, "H121_2"},
        {"flat shape, corrected, double", &basHei::PrintKeijouSunpou, {.hosei = 1, .haikin = 1}, "H121_4"},
        {"flat shape, plain, single", &basHei::PrintKeijouSunpou, {}, "H121_6"},
        {"flat shape, plain, double", &basHei::PrintKeijouSunpou, {.haikin = 1}, "H121_8"},
        {"load, both beams, distribution 3", &basHei::PrintSayouKajyuu, {.typeW = 3}, "H142_4"},
        {"load, vertical beam, distribution 2", &basHei::PrintSayouKajyuu, {.buntan = 1, .typeW = 2}, "H142_5"},
        // A single loaded beam takes its page whatever the distribution.
        {"load, vertical beam, distribution 0", &basHei::PrintSayouKajyuu, {.buntan = 1}, "H142_5"},
        {"load, horizontal beam, distribution 1", &basHei::PrintSayouKajyuu, {.buntan = 2, .typeW = 1}, "H142_7"},
        {"cross shape, plain, single, one section", &basCross::PrintKeijouSunpou, {.typeHan = 3}, "J121_2"},
        {"cross shape, plain, double, each", &basCross::PrintKeijouSunpou, {.typeHan = 3, .haikin = 1, .danmen = 1},
         "J121_3"},
        {"cross shape, corrected, single, each", &basCross::PrintKeijouSunpou, {.typeHan = 3, .hosei = 1, .danmen = 1},
         "J121e_1"},
        {"cross shape, corrected, double, one", &basCross::PrintKeijouSunpou, {.typeHan = 3, .hosei = 1, .haikin = 1},
         "J121e_4"},
        {"cross ground, one section", &basCross::PrintJibanShiji, {.typeHan = 3}, "J131_3"},
        {"cross ground, each", &basCross::PrintJibanShiji, {.typeHan = 3, .danmen = 1}, "J131_4"},
        {"slab shape, corrected, single", &basRen::PrintKeijouSunpou, {.typeHan = 4, .hosei = 1}, "R121_1"},
        {"slab shape, corrected, double", &basRen::PrintKeijouSunpou, {.typeHan = 4, .hosei = 1, .haikin = 1},
         "R121_3"},
        {"slab shape, plain, single", &basRen::PrintKeijouSunpou, {.typeHan = 4}, "R121_5"},
        {"slab shape, plain, double", &basRen::PrintKeijouSunpou, {.typeHan = 4, .haikin = 1}, "R121_7"},
        {"slab ground, supports", &basRen::PrintJibanShiji, {.typeHan = 4}, "R131_2"},
        {"slab ground, elastic", &basRen::PrintJibanShiji, {.typeHan = 4, .kouzou = 1}, "R131_4"},
    };
    for (const Case& c : cases)
        for (Route route : {Route::Paper, Route::Document})
            EXPECT_EQ(firstStem(page(c.walk, blockValues(c.o), route)), QLatin1String(c.stem)) << c.what;

    // Summaries and their heights (the block below starts at top + height).
    struct Summary {
        // A summary differs from the other chapters: it is given the top position at which to
        // start and returns the position where the next block may begin. An elastic structure puts
        // a second block, JJ100_1S, directly under the first.
        BlockOpts o;
        const char* placed;
    };
    const Summary summaries[] = {
        {{}, "HH100_1T_1@4800"},
        {{.haikin = 1}, "HH100_1T_2@4800"},
        {{.kouzou = 1}, "HH100_1T_1@4800 JJ100_1S@9250"},
        {{.typeHan = 3}, "JJ100_1T_2@4800"},
        {{.typeHan = 3, .danmen = 1}, "JJ100_1T_1@4800"},
        {{.typeHan = 3, .haikin = 1}, "JJ100_1T_4@4800"},
        {{.typeHan = 3, .kouzou = 1, .haikin = 1, .danmen = 1}, "JJ100_1T_3@4800 JJ100_1S@11800"},
        {{.typeHan = 4}, "RR100_1T_1@4800"},
        {{.typeHan = 4, .haikin = 1}, "RR100_1T_2@4800"},
        {{.typeHan = 4, .kouzou = 1}, "RR100_1S_1@4800 JJ100_1S@9250"},
        {{.typeHan = 4, .kouzou = 1, .haikin = 1}, "RR100_1S_2@4800 JJ100_1S@9900"},
    };
    // Holds the returned positions in the same order as the summaries, so a row added above needs
    // its number added here at the same index. The elastic block is 1250 high: the flat summary
    // ends at 9250, JJ100_1S is placed there, and the return value is 10500. The tall cross layout
    // ends at 11800 and gives 13050 in the same way.
    const int32_t next[] = {9250, 9900, 10500, 9250, 10500, 9900, 13050, 11800, 12400, 10500, 11150};
    int i = 0;
    for (const Summary& c : summaries) {
        ReportScript s(Route::Paper, 2);
        const ReportValues v = blockValues(c.o);
        // The three summary functions share one signature, so a single pointer can stand for
        // whichever one fits. A type other than 2 or 3 falls through to the slab.
        const auto summary = c.o.typeHan == 2   ? &basHei::PrintKeijouGaiyou
                             : c.o.typeHan == 3 ? &basCross::PrintKeijouGaiyou
                                                : &basRen::PrintKeijouGaiyou;
        // EXPECT_EQ evaluates its arguments once, so the index advances by exactly one for a row,
        // whether the check passes or not.
        EXPECT_EQ(summary(v, Route::Paper, 2, s, 4800), next[i++]) << c.placed;
        EXPECT_EQ(placements(s).join(u' '), QLatin1String(c.placed));
    }
}

// The force page is chosen by whether the maximum moment and the maximum shear lie at position
// zero, because a non-zero position needs a layout that shows it. The second half checks the end
// lengths and labels printed on the chosen page.
TEST_F(BlockPages, ForcePagesByPositionsAndLoadedBeam)
{
    struct Case {
        int16_t buntan;
        double mmaxX, smaxX0, smaxX2;
        const char* tate;
        const char* yoko;
    };
    // With both positions zero the stem ends in 1, shear away from zero gives 2, moment away from
    // zero gives 3, and both give 4. When the horizontal beam alone is loaded, forcesStem answers
    // for that beam and adds four, so moment and shear both set lead to H1431_8. A null yoko means
    // the separate horizontal page is not checked for that row.
    const Case cases[] = {
        {0, 0, 0, 0, "H1431_1", "H1432_1"}, {0, 0, 0.3, 0.4, "H1431_2", "H1432_2"},
        {1, 0.5, 0, 0, "H1431_3", "H1432_3"}, {0, 0.5, 0.3, 0.4, "H1431_4", "H1432_4"},
        {2, 0, 0, 0, "H1431_5", nullptr},     {2, 0, 0, 0.2, "H1431_6", nullptr},
        {2, 0.5, 0, 0, "H1431_7", nullptr},   {2, 0.5, 0, 0.2, "H1431_8", nullptr},
        // The horizontal beam alone: the vertical beam's shear position
        // does not choose its page.
        {2, 0, 0.2, 0, "H1431_5", nullptr},
    };
    for (const Case& c : cases) {
        ReportValues v = blockValues({.buntan = c.buntan});
        v.dblMmaxX1 = c.mmaxX;
        // Slots 0 and 1 receive the same value and slot 2 its own, because slot 2 is the one that
        // counts for the horizontal beam. In the last row slots 0 and 1 hold 0.2 and slot 2 holds
        // 0, and the page is still H1431_5.
        v.dblSmaxX = {c.smaxX0, c.smaxX0, c.smaxX2};
        EXPECT_EQ(basHei::forcesStem(v), QLatin1String(c.tate));
        if (c.yoko)
            EXPECT_EQ(basHei::yokoForcesStem(v), QLatin1String(c.yoko));
    }
    // The larger end length with its label; equal lengths print "a".
    ReportValues v = blockValues({});
    // Both first-direction lengths are 1.2, so the tie prints "a". On paper that letter is full
    // width, and so is the section number; the document route uses plain characters for the same
    // fields.
    auto paper = fills(page(&basHei::PrintDanmenryoku, v, Route::Paper), QStringLiteral("H1431_1"));
    EXPECT_EQ(paper[QStringLiteral("LsoeA")], QStringLiteral("1ａ"));
    EXPECT_EQ(paper[QStringLiteral("l1a")], QStringLiteral("1.20"));
    EXPECT_EQ(paper[QStringLiteral("節")], QStringLiteral("４"));
    // The second direction has 0.9 and 1.1, so the larger is "2b" with 1.10, although it is
    // written into a field called l2a. This page carries no section number field on the document
    // route.
    auto yoko = fills(page(&basHei::PrintDanmenryokuYoko, v, Route::Document), QStringLiteral("H1432_1"));
    EXPECT_EQ(yoko[QStringLiteral("LsoeA")], QStringLiteral("2b"));
    EXPECT_EQ(yoko[QStringLiteral("l2a")], QStringLiteral("1.10"));
    EXPECT_FALSE(yoko.contains(QStringLiteral("節")));
    v = blockValues({.buntan = 2});
    // With the horizontal beam alone, PrintDanmenryoku itself prints that beam, so its label
    // becomes "2b" on the H1431 layout and PrintDanmenryokuYoko is not needed. ownPages follows
    // the same rule by calling the Yoko chapter just when both beams are loaded.
    auto horizontal = fills(page(&basHei::PrintDanmenryoku, v, Route::Document), QStringLiteral("H1431_5"));
    EXPECT_EQ(horizontal[QStringLiteral("LsoeA")], QStringLiteral("2b"));
    EXPECT_EQ(horizontal[QStringLiteral("MmaxA")], QStringLiteral("8.25"));
    EXPECT_EQ(horizontal[QStringLiteral("節")], QStringLiteral("4"));
}

// The third argument of policySentence selects the cross block's wording and the fourth the paper
// form. The distribution matters while both beams share the load; once a single beam carries it,
// the sentence depends on buntan alone and reads the same for both block kinds.
TEST_F(BlockPages, PolicySentencesOfTheBlocks)
{
    struct Case {
        int16_t buntan, typeW;
        const char* flat;
        const char* cross;
    };
    const Case cases[] = {
        {0, 1, "作用荷重は仮想梁長で均等に負担する。", "作用荷重は梁長で均等に負担する。"},
        {0, 2, "縦梁横梁別々に検討し、作用荷重は１方向の仮想梁で負担する。",
         "縦梁と横梁を別々に検討し、作用荷重は１方向の梁で負担する。"},
        {0, 3, "縦梁横梁別々に検討し、作用荷重は２方向の仮想梁で負担する。",
         "縦梁と横梁を別々に検討し、作用荷重は２方向の梁で負担する。"},
        {1, 0, "作用荷重は縦梁（１方向）で負担する。", "作用荷重は縦梁（１方向）で負担する。"},
        {2, 3, "作用荷重は横梁（１方向）で負担する。", "作用荷重は横梁（１方向）で負担する。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basHei::policySentence(c.buntan, c.typeW, false, true), QString::fromUtf8(c.flat));
        EXPECT_EQ(basHei::policySentence(c.buntan, c.typeW, true, true), QString::fromUtf8(c.cross));
    }
    // The document form changes more than the digit: "１方向" becomes "1方向", and in the single-beam
    // sentence the full-width brackets become plain ones as well. The texts are therefore compared
    // whole.
    EXPECT_EQ(basHei::policySentence(0, 2, false, false),
              QStringLiteral("縦梁横梁別々に検討し、作用荷重は1方向の仮想梁で負担する。"));
    EXPECT_EQ(basHei::policySentence(2, 0, true, false), QStringLiteral("作用荷重は横梁(1方向)で負担する。"));

    // The page: the block name in every mark, then the check items at 11500.
    const ReportScript s = page(&basCross::PrintSekkeiHoushin, blockValues({.typeHan = 3, .buntan = 1}), Route::Paper);
    EXPECT_EQ(fills(s, QStringLiteral("H111"))[QStringLiteral("ブロック")], QStringLiteral("十字ブロック"));
    EXPECT_TRUE(placements(s).contains(QStringLiteral("N113@11500"))) << placements(s).join(u' ').toStdString();
}

// The slab's policy text is either one line or up to four, and the check items below it move with
// its length. The test reads the lines from policyLines directly and then confirms that the
// printed page uses the matching layout, field names and position.
TEST_F(BlockPages, SlabPolicyLinesAndCheckItemPositions)
{
    struct Case {
        BlockOpts o;
        const char* stem;
        int32_t top;
        std::array<const char*, 4> t;
    };
    // Distributions 0 and 1 with both beams give the one-line layout, with the check items at
    // 19000. Distributions 2 and 3 give the long text with the items at 13000, and a single loaded
    // beam shortens that to 12000. lh and lw set the rule for the vertical and the horizontal
    // direction: 0 spreads the total anchor force over the virtual length, 1 treats the direction
    // as a continuous beam. When both are 1 the two rules merge into one sentence.
    const Case cases[] = {
        {{.typeHan = 4}, "R111_1", 19000, {"アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。", "", "", ""}},
        {{.typeHan = 4, .typeW = 1},
         "R111_1",
         19000,
         {"アンカー１本あたりの荷重を負担する仮想梁面積で均等配分する。", "", "", ""}},
        {{.typeHan = 4, .typeW = 2, .lw = 1},
         "R111_0",
         13000,
         {"応力計算は縦方向、横方向のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦、あるいは横の１方向の仮想梁で負担するものとし、",
          "縦方向への作用荷重は、全アンカー力を仮想梁長で均等配分し、横方向への",
          "作用荷重は連続梁と考え、１本のアンカー力をスパン長で均等配分する。"}},
        {{.typeHan = 4, .typeW = 3, .lh = 1, .lw = 1},
         "R111_0",
         13000,
         {"応力計算は縦方向、横方向のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦、および横の２方向の仮想梁で負担するものとし、",
          "縦方向、横方向への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で", "均等配分する。"}},
        {{.typeHan = 4, .buntan = 2, .typeW = 3, .lh = 0, .lw = 1},
         "R111_0",
         12000,
         {"応力計算は横方向において行うものとする。",
          "ただし、アンカー荷重は横の１方向の仮想梁で負担するものとし、作用荷重は",
          "連続梁と考え、１本のアンカー力をスパン長で均等配分する。", ""}},
        // A rule outside 0-1 leaves its lines empty.
        {{.typeHan = 4, .buntan = 1, .lh = 4}, "R111_0", 12000,
         {"応力計算は縦方向において行うものとする。",
          "ただし、アンカー荷重は縦の１方向の仮想梁で負担するものとし、作用荷重は", "", ""}},
    };
    for (const Case& c : cases) {
        const ReportValues v = blockValues(c.o);
        const basRen::PolicyLines p = basRen::policyLines(v, true);
        EXPECT_EQ(p.stem, QLatin1String(c.stem));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p.t[i], QString::fromUtf8(c.t[size_t(i)])) << c.stem << " line " << i;
        const ReportScript s = page(&basRen::PrintSekkeiHoushin, v, Route::Paper);
        EXPECT_TRUE(placements(s).contains(QStringLiteral("N113@%1").arg(c.top)))
            << placements(s).join(u' ').toStdString();
        const auto f = fills(s, QLatin1String(c.stem));
        // The two layouts use different field names, so exactly one of these names may be filled.
        // A page that filled the wrong set would leave its text blank without any error.
        EXPECT_EQ(f.contains(QStringLiteral("負担1")), p.single);
        EXPECT_EQ(f.contains(QStringLiteral("荷重負担1")), !p.single);
        // The document: plain digits.
        const auto doc = fills(page(&basRen::PrintSekkeiHoushin, v, Route::Document), QLatin1String(c.stem));
        // For the long text the second line is checked, because that is where the number of
        // directions stands, for instance "２方向" on paper. The first line of that text holds no
        // digit and would prove nothing.
        const QString first = doc.value(p.single ? QStringLiteral("負担1") : QStringLiteral("荷重負担2"));
        EXPECT_FALSE(first.contains(QStringLiteral("１")) || first.contains(QStringLiteral("２"))) << first.toStdString();
    }
}

// Collects the fills that change with the route or the unit system. A key that is missing reads as
// an empty string in these comparisons, so both the field name and its text have to be right for a
// non-empty expectation to pass.
TEST_F(BlockPages, RouteAndUnitDifferences)
{
    // Allowable stresses: heading number by route; τpa on the flat block's page.
    auto h124 = fills(page(&basHei::PrintKyoyouOuryoku, blockValues({}), Route::Paper), QStringLiteral("H124"));
    EXPECT_EQ(h124[QStringLiteral("許容応力度")], QStringLiteral("(3)　許容応力度"));
    EXPECT_EQ(h124[QStringLiteral("τpa")], QStringLiteral("0.900 "));
    h124 = fills(page(&basHei::PrintKyoyouOuryoku, blockValues({}), Route::Document), QStringLiteral("H124"));
    EXPECT_EQ(h124[QStringLiteral("許容応力度")], QStringLiteral("(3)　許容応力度"));

    // Shape: the corrected force and cover named by route.
    const ReportValues corrected = blockValues({.hosei = 1, .haikin = 1});
    // The field names themselves differ: the paper route uses the typographic mark ’ and the
    // document route the plain one. A lookup with the other spelling finds nothing. The two calls
    // also differ in unit system, and 31.25 is printed in full in the first and rounded up to 31.3
    // in the second.
    auto paper = fills(page(&basHei::PrintKeijouSunpou, corrected, Route::Paper, 1), QStringLiteral("H121_4"));
    EXPECT_EQ(paper[QStringLiteral("Td’")], QStringLiteral("31.25"));
    EXPECT_EQ(paper[QStringLiteral("d’")], QStringLiteral("70"));
    EXPECT_EQ(paper[QStringLiteral("γ")], QStringLiteral("0.0"));
    auto doc = fills(page(&basHei::PrintKeijouSunpou, corrected, Route::Document, 2), QStringLiteral("H121_4"));
    EXPECT_EQ(doc[QStringLiteral("Td'")], QStringLiteral("31.3"));
    EXPECT_EQ(doc[QStringLiteral("d'")], QStringLiteral("70"));

    // Acting loads: heading and number texts by route and structure.
    auto load = fills(page(&basHei::PrintSayouKajyuu, blockValues({}), Route::Paper), QStringLiteral("H142_1"));
    EXPECT_EQ(load[QStringLiteral("作用荷重")], QStringLiteral("１．４．２　作用荷重"));
    EXPECT_EQ(load[QStringLiteral("ブロック")], QStringLiteral("平板ブロック"));
    // The cross block has no virtual beam width page in front of the acting loads, so this page
    // opens the chapter: it brings the chapter header along and is numbered 1.3.1. On the flat
    // block the width page comes first, which is why the same chapter is 1.4.2 above.
    const ReportScript cross = page(&basHei::PrintSayouKajyuu, blockValues({.typeHan = 3}), Route::Document, 2, 3);
    EXPECT_EQ(placements(cross).join(u' '), QStringLiteral("Header2 H142_1@2000 |"));
    EXPECT_EQ(fills(cross, QStringLiteral("Header2"))[QStringLiteral("Setu")],
              QStringLiteral("1.3　最大曲げモーメント・最大せん断力の計算"));
    EXPECT_EQ(fills(cross, QStringLiteral("H142_1"))[QStringLiteral("作用荷重")], QStringLiteral("1.3.1　作用荷重"));

    // The elastic block: exponent texts and the units of K and E by unit
    // system, on both routes.
    const ReportValues elastic = blockValues({.kouzou = 1});
    for (Route route : {Route::Paper, Route::Document})
        for (int16_t unit : {1, 2}) {
            ReportScript s(route, unit);
            basHei::PrintKeijouGaiyou(elastic, route, unit, s, 4800);
            const auto f = fills(s, QStringLiteral("JJ100_1S"));
            // The exponents follow from the units. One kgf/cm³ is about 9807 kN/m³, close to ten
            // to the fourth, so the second system shows a factor for K that the first leaves
            // empty. One kgf/cm² is about 98 kN/m², which moves the exponent of E from 5 to 7.
            EXPECT_EQ(f[QStringLiteral("フィールド")], unit == 1 ? QString() : QStringLiteral("×10"));
            EXPECT_EQ(f[QStringLiteral("乗")], unit == 1 ? QString() : QStringLiteral("4"));
            EXPECT_EQ(f[QStringLiteral("Eべき乗")], unit == 1 ? QStringLiteral("5") : QStringLiteral("7"));
            EXPECT_EQ(f[QStringLiteral("K単位")], unit == 1 ? QStringLiteral("（kgf/cm³）") : QStringLiteral("（kN/m³）"));
            EXPECT_EQ(f[QStringLiteral("E単位")], unit == 1 ? QStringLiteral("（kgf/cm²）") : QStringLiteral("（kN/m²）"));
        }

    // The slab's elastic summary: overall lengths on both routes; K and E
    // again in the block below, with full-width exponents above it.
    const ReportValues slab = blockValues({.typeHan = 4, .kouzou = 1});
    for (Route route : {Route::Paper, Route::Document}) {
        ReportScript s(route, 2);
        basRen::PrintKeijouGaiyou(slab, route, 2, s, 4800);
        const auto f = fills(s, QStringLiteral("RR100_1S_1"));
        // The two trailing spaces are part of the paper text and are compared exactly; trimming
        // the value would fail here.
        EXPECT_EQ(f[QStringLiteral("l1")], route == Route::Paper ? QStringLiteral("9.00  ") : QStringLiteral("9.00"));
        // The upper block repeats K on paper alone, whereas JJ100_1S below it has K on both
        // routes. The exponent also differs inside one paper report: "７" in the upper block and
        // "7" in the lower one.
        EXPECT_EQ(f.contains(QStringLiteral("K")), route == Route::Paper);
        if (route == Route::Paper) {
            EXPECT_EQ(f[QStringLiteral("Eべき乗")], QStringLiteral("７"));
            EXPECT_EQ(f[QStringLiteral("K単位")], QStringLiteral("（kN/m³）"));
            EXPECT_EQ(f[QStringLiteral("E単位")], QStringLiteral("（kN/m²）"));
        }
        EXPECT_TRUE(fills(s, QStringLiteral("JJ100_1S")).contains(QStringLiteral("K")));
    }
    // The supports summary shows the span lengths.
    ReportScript t(Route::Document, 2);
    basRen::PrintKeijouGaiyou(blockValues({.typeHan = 4}), Route::Document, 2, t, 4800);
    EXPECT_EQ(fills(t, QStringLiteral("RR100_1T_1"))[QStringLiteral("l1")], QStringLiteral("2.00"));
}

// Widths are held in millimetres and printed in metres with three decimals, so 660 becomes 0.660.
// The sentence about the limit appears while the first section width is smaller than that, and
// names 0.600 as the width to use.
TEST_F(BlockPages, VirtualBeamWidthSentenceAndNumber)
{
    ReportValues v = blockValues({});
    const ReportScript s = page(&basHei::PrintKasouHariHaba, v, Route::Paper);
    EXPECT_EQ(firstStem(s), QStringLiteral("H141_2"));
    auto f = fills(s, QStringLiteral("H141_2"));
    EXPECT_EQ(f[QStringLiteral("節")], QStringLiteral("４"));
    EXPECT_EQ(f[QStringLiteral("b")], QStringLiteral("0.660"));
    EXPECT_EQ(f[QStringLiteral("仮想梁幅")],
              QStringLiteral("しかしながら、仮想梁幅は形状寸法に制限を受けるため 0.600 (m)とする。"));
    // With both widths at 660 there is no limit to report, so the sentence must be empty. The
    // section number 12 checks at the same time that two digits come through plainly on the
    // document route.
    v.dblDanmenB[0] = 660;
    f = fills(page(&basHei::PrintKasouHariHaba, v, Route::Document, 2, 12), QStringLiteral("H141_2"));
    EXPECT_EQ(f[QStringLiteral("仮想梁幅")], QString());
    EXPECT_EQ(f[QStringLiteral("節")], QStringLiteral("12"));
}

TEST_F(BlockPages, PunchingWithinTheToleranceAndThePlainGroundComparison)
{
    struct Case {
        double tauP, tauPa;
        bool ok;
    };
    // The rows bracket the tolerance: an excess of 5e-7 over the allowable 0.9 still passes and an
    // excess of 2e-6 does not. The exact tie passes too, and the comparison sign has to agree with
    // the verdict.
    const Case cases[] = {{0.9, 0.9, true}, {0.9 + 5e-7, 0.9, true}, {0.9 + 2e-6, 0.9, false}, {0.5, 0.9, true}};
    for (const Case& c : cases) {
        ReportValues v = blockValues({});
        v.dblO_Tp = c.tauP;
        v.dblTaupa = c.tauPa;
        for (Route route : {Route::Paper, Route::Document}) {
            const auto f = fills(page(&basHei::PrintOshinuki, v, route), QStringLiteral("H181"));
            EXPECT_EQ(f[QStringLiteral("OK1")], c.ok ? QStringLiteral("OK") : QStringLiteral("OUT")) << c.tauP;
            EXPECT_EQ(f[QStringLiteral("比較1")], c.ok ? QStringLiteral("≦") : QStringLiteral("＞"));
        }
    }
    // Heading numbers: paper texts, the document's plain number.
    ReportValues v = blockValues({});
    // This call uses the first unit system and the document call further down the second, which is
    // why the same field ucm reads 20.0 here and 200 there.
    auto paper = fills(page(&basHei::PrintOshinuki, v, Route::Paper, 1, 9), QStringLiteral("H181"));
    EXPECT_EQ(paper[QStringLiteral("節_2")], QStringLiteral("９．１　検討条件"));
    EXPECT_EQ(paper[QStringLiteral("ucm")], QStringLiteral("20.0"));
    EXPECT_EQ(paper[QStringLiteral("べき乗")], QStringLiteral("3"));
    const ReportScript docPage = page(&basHei::PrintOshinuki, v, Route::Document, 2, 9);
    auto doc = fills(docPage, QStringLiteral("H181"));
    EXPECT_EQ(doc[QStringLiteral("節")], QStringLiteral("9"));
    EXPECT_FALSE(doc.contains(QStringLiteral("節_1")));
    EXPECT_EQ(doc[QStringLiteral("ucm")], QStringLiteral("200"));
    // The document's last chapter queues no page break.
    EXPECT_NE(docPage.ops().last().kind, ScriptOp::NewSheet);

    // Ground bearing: no tolerance.
    v.dblQ = 20 + 1e-9;
    for (ChapterWalk walk : {&basHei::PrintJibanShiji, &basRen::PrintJibanShiji}) {
        const ReportScript s = page(walk, v, Route::Paper);
        EXPECT_EQ(fills(s, firstStem(s))[QStringLiteral("OK1")], QStringLiteral("OUT"));
    }
    // Uses fresh values in which the pressure equals the bearing value, so the tie reads OK. The
    // cross block's layout names its verdict field differently from the flat block and the slab.
    const ReportScript cross = page(&basCross::PrintJibanShiji, blockValues({.typeHan = 3}), Route::Paper);
    EXPECT_EQ(fills(cross, QStringLiteral("J131_3"))[QStringLiteral("判定1")], QStringLiteral("OK"));
    // The slab's anchor count.
    EXPECT_EQ(fills(page(&basRen::PrintJibanShiji, v, Route::Paper), QStringLiteral("R131_2"))[QStringLiteral("本数")],
              QStringLiteral("12"));
}

// The own pages of the three reports in their drivers' order.
void ownPages(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const int16_t typeHan = int16_t(v.intType_Han - 1);
    const bool elastic = v.intKouzou - 1 == 1;
    // One fixed number serves the whole walk, since no driver is there to count chapters. It must
    // be set before the first chapter is called.
    s.ReportSectionNo = 4;
    if (typeHan == 2) {
        basHei::PrintKeijouGaiyou(v, route, unit, s, 4800);
        basHei::PrintSekkeiHoushin(v, route, unit, s);
        basHei::PrintKeijouSunpou(v, route, unit, s);
        basHei::PrintKyoyouOuryoku(v, route, unit, s);
        basHei::PrintJibanShiji(v, route, unit, s);
    } else if (typeHan == 3) {
        basCross::PrintKeijouGaiyou(v, route, unit, s, 4800);
        // An elastic cross block takes the shared policy chapter in place of its own, as the plan
        // test's "Houshin" shows. The elastic slab below does the same for both policy and shape.
        if (!elastic)
            basCross::PrintSekkeiHoushin(v, route, unit, s);
        basCross::PrintKeijouSunpou(v, route, unit, s);
        basCross::PrintJibanShiji(v, route, unit, s);
    } else {
        basRen::PrintKeijouGaiyou(v, route, unit, s, 4800);
        if (!elastic) {
            basRen::PrintSekkeiHoushin(v, route, unit, s);
            basRen::PrintKeijouSunpou(v, route, unit, s);
        }
        basRen::PrintJibanShiji(v, route, unit, s);
    }
    if (typeHan != 3)
        basHei::PrintKasouHariHaba(v, route, unit, s);
    // The slab uses the shared load and force chapters, and elastic structures use the elastic
    // ones, so these own pages remain for flat and cross blocks on supports.
    if (typeHan != 4 && !elastic) {
        basHei::PrintSayouKajyuu(v, route, unit, s);
        basHei::PrintDanmenryoku(v, route, unit, s);
        if (v.intBuntan - 1 == 0)
            basHei::PrintDanmenryokuYoko(v, route, unit, s);
    }
    if (typeHan != 3)
        basHei::PrintOshinuki(v, route, unit, s);
}

// Builds 81 cases, 24 for each of the three structure types and nine more for the beam width
// option, and lets checkReportCases walk them with ownPages. The program folder is switched to the
// delivered data for the run and cleared again before the findings are judged, so later tests do
// not inherit it.
TEST_F(BlockPages, HarnessOverEveryLayoutAndTemplate)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    o.walk = &ownPages;
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    QList<reporttest::ReportCase> cases;
    int n = 0;
    // The inner function copies its arguments because it runs later, inside checkReportCases, when
    // the loop variables are gone. The counter n is captured by reference by the outer one so that
    // case numbers keep rising across types.
    const auto add = [&](int16_t typeHan, int16_t kouzou, int16_t buntan, int16_t typeW, int bits, int16_t harihaba,
                         bool atX) {
        cases.append({QStringLiteral("type %1 case %2").arg(typeHan).arg(n++), [=](mSubHanryoku::ModuleState& s) {
                          typHanInf& h = s.HanInf;
                          h.Type_Han = typeHan;
                          h.WakuCalcType = 1;
                          h.Kouzou = kouzou;
                          h.Buntan = buntan;
                          h.Type_w = typeW;
                          // One number packs the options: bit 0 drives both lh and the correction,
                          // bit 1 the bars, bit 2 the section choice and bit 3 lw. For bits 13,
                          // binary 1101, lh, correction, section each and lw are on and the bars
                          // stay single; the loop below adds distribution 1 and width option 4 to
                          // it.
                          h.Type_lh = int16_t(bits & 1);
                          h.Type_lw = int16_t((bits >> 3) & 1);
                          h.Hosei = int16_t(bits & 1);
                          h.Type_Haikin = int16_t((bits >> 1) & 1);
                          h.Type_Danmen = int16_t((bits >> 2) & 1);
                          h.Type_Harihaba = harihaba;
                          h.IsSiji = true;
                          h.SekkeiAnchor = 30.5f;
                          h.HoseiAnchor = 31.5f;
                          h.Shiatsu[2] = 200;
                          h.MmaxX[1] = atX ? 0.4f : 0.f;
                          h.SmaxX[1] = atX ? 0.3f : 0.f;
                          h.SmaxX[2] = atX ? 0.3f : 0.f;
                          h.WakuKeijou(1, 3) = 1.2f;
                          h.WakuKeijou(1, 4) = 1.0f;
                          h.WakuKeijou(2, 3) = 0.8f;
                          h.WakuKeijou(2, 4) = 1.0f;
                      }});
    };
    for (int16_t typeHan : {2, 3, 4}) {
        // Distribution, width option and positions are derived from the same bits, so they vary
        // together with the options and are not fully crossed. Sixteen values reach the width
        // options 0 to 8, and odd ones place the maxima away from zero.
        for (int bits = 0; bits < 16; ++bits)
            add(typeHan, 0, 0, int16_t(bits % 4), bits, int16_t(bits % 9), bits % 2 == 1);
        for (int16_t buntan : {1, 2})
            for (int16_t typeW : {0, 2})
                add(typeHan, 0, buntan, typeW, buntan + typeW, int16_t(typeW * 3 + buntan), buntan == 2);
        // The elastic cases use bits 1, 3, 5 and 7: correction stays on while bars and section
        // choice run through their four combinations.
        for (int bits = 0; bits < 4; ++bits)
            add(typeHan, 1, 0, 0, bits * 2 + 1, 8, false);
    }
    for (int16_t h = 0; h < 9; ++h)
        add(2, 0, 0, 0, 0, h, false);
    const QStringList findings = reporttest::checkReportCases(cases, o);
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace
} // namespace kovo
