// The opening chapters of the frame reports on both routes: the policy lines
// and their pages, the check items by kind and method, the shape page by
// correction, bars and sections, the materials and elastic conditions in
// both unit systems, the ground bearing, the acting loads of both models
// with the 1/β cap, and the harness over every layout and template.

#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_policy.h"

#include "reaction/report/prnrtn.h"

#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kovo {
namespace {

using namespace noritest;

// Options the opening chapters read, as stored (the values keep them + 1).
struct Opening {
    // Stored options start at 0, so {} means the supports model (kouzou 0) with beams in both
    // directions (buntan 0) and loads spread by anchor length (typeW 0). buntan 1 is vertical
    // beams alone and 2 horizontal alone; lh and lw at 1 make the vertical or horizontal beam
    // continuous; sharing is read by the elastic model (kouzou 1). The cases use designated
    // initializers, which must follow this declaration order.
    int16_t typeHan = 0, kouzou = 0, buntan = 0, typeW = 0, lh = 0, lw = 0, sharing = 0;
    // At 1, hosei selects the corrected anchor force, haikin double bars and danmen a separate
    // section per direction; 0 means no correction, single bars and one section for both.
    int16_t hosei = 0, haikin = 0, danmen = 0;
};

// Turns stored options into the values a chapter reads. The shared fixture takes six of the
// options itself; the other four are written afterwards with the + 1 done here, so typeW 3 becomes
// intType_w 4. An option added to Opening needs one of these two ways in, or its cases would
// silently run with the fixture's default.
ReportValues openingValues(const Opening& o)
{
    ReportValues v = values({.typeHan = o.typeHan, .kouzou = o.kouzou, .buntan = o.buntan, .danmen = o.danmen,
                             .haikin = o.haikin, .kajuuBuntan = o.sharing});
    v.intType_w = int16_t(o.typeW + 1);
    v.intType_lh = int16_t(o.lh + 1);
    v.intType_lw = int16_t(o.lw + 1);
    v.intHosei = int16_t(o.hosei + 1);
    return v;
}

// Runs one chapter on a fresh script, so the recorded operations belong to that chapter alone.
// Route and unit go both to the script and to the walk and have to agree.
ReportScript chapter(ChapterWalk walk, const ReportValues& v, Route route, int16_t unit,
                     const QString& structName = QStringLiteral("のり枠"),
                     const QString& frameWord = QStringLiteral("のり枠"), int16_t section = 3)
{
    ReportScript s(route, unit);
    // The names and the section number are set before the walk runs, because a chapter copies them
    // into its fields while it records.
    s.ReportStructName = structName;
    s.ReportFrameWord = frameWord;
    s.ReportSectionNo = section;
    walk(v, route, unit, s);
    return s;
}

// Flattens the recorded placements into one string, so that a single comparison checks which
// layouts were placed, their order and their positions, for example "N111_1 N113@17500 |".
QString joined(const ReportScript& s)
{
    return placements(s).join(QLatin1Char(' '));
}

// Looks for U+FF10 to U+FF19, the full-width digits ０ to ９. The paper texts use them ("２方向") and
// the document texts must not ("2方向").
bool hasFullWidthDigit(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            return true;
    }
    return false;
}

// Every opening chapter in the driver's order (materials, elastic
// conditions and ground bearing by their own conditions inside the walk).
void openingChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    // The harness hands over a bare walk, so the names that chapter() sets for the single tests
    // are set here instead.
    s.ReportStructName = QStringLiteral("のり枠");
    s.ReportFrameWord = QStringLiteral("のり枠");
    PrnNori::PrintSekkeiHoushin(v, route, unit, s);
    PrnNori::PrintKeijouSunpou(v, route, unit, s);
    PrnNori::PrintKyoyouOuryoku(v, route, unit, s);
    PrnNori::PrintHanryokuKeisuu(v, route, unit, s);
    // Ground bearing is optional and comes between the elastic conditions and the acting loads, so
    // its presence moves the number of the chapter after it.
    if (v.bolIsSiji)
        PrnNori::PrintJibanSiji(v, route, unit, s);
    // The acting loads are section 4 after ground bearing and section 3 without it. The number
    // must be in the script before PrintKajyuu runs.
    s.ReportSectionNo = v.bolIsSiji ? 4 : 3;
    PrnNori::PrintKajyuu(v, route, unit, s);
}

// Fixture for chapters that depend on the module-wide state of mSubHanryoku as well as on their
// arguments. State is cleared on both sides of a test, so neither an earlier suite nor a failed
// assertion here can influence the next test.
class NoriChapters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing comes first, then the context is set: its second argument 1 selects the
        // allowable stress method. Tests that need the limit state method call setContext again
        // with 0.
        mSubHanryoku::resetState();
        setContext(1, 1);
    }
    // Tests here change the context, and one also changes DataPath and SIunit; the reset drops
    // those values even when an ASSERT has ended the test early.
    void TearDown() override { mSubHanryoku::resetState(); }
};

// One expected policy page. The expectations are written for the paper route; the document's are
// derived from them in the loop.
struct PolicyCase {
    const char* name;
    Opening o;
    const char* stem;
    // Position at which the check items (N113) follow the policy text: 17500 under N111_1, and
    // 12500 or 12000 under the other layouts.
    int32_t top;
    // Whether the paper route records a ScriptL operation. The document route is expected to
    // record none, whatever this says.
    bool scriptL;
    std::array<const char*, 4> lines; // paper texts
};

// Checks the choice of policy layout, the wrapping of its text into four line fields and the
// position of the check items, for both routes.
TEST_F(NoriChapters, PolicyLinesPagesAndCheckItemPositions)
{
    // On supports with beams both ways, typeW 0 and 1 need one sentence and take N111_1, while 2
    // and 3 fill up to four lines of N111_0. The texts are cut where the printed line ends, even
    // inside a word: "both continuous" ends its third line with 配 and starts the fourth with 分する.
    // A change of wording therefore shifts the cuts in the lines after it.
    const PolicyCase cases[] = {
        {"supports, both, per anchor length", {}, "N111_1", 17500, true,
         {"アンカー１本あたりの荷重を負担するのり枠長で均等配分する。", "", "", ""}},
        {"continuous slab, per anchor length", {.typeHan = 4}, "N111_1", 17500, true,
         {"アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。", "", "", ""}},
        {"supports, both, per anchor area", {.typeW = 1}, "N111_1", 17500, true,
         {"アンカー１本あたりの荷重を負担するのり枠面積で均等配分する。", "", "", ""}},
        {"one direction carries, both spread over the length", {.typeW = 2}, "N111_0", 12500, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、",
          "作用荷重は縦枠、横枠とも全アンカー力をのり枠長で均等配分する。", ""}},
        {"two directions, vertical spread, horizontal continuous", {.typeW = 3, .lw = 1}, "N111_0", 12500, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦梁、および横梁の２方向の梁で負担するものとし、",
          "縦梁への作用荷重は、全アンカー力をのり枠長で均等配分し、横梁への作用荷重は、",
          "連続梁と考え、１本のアンカー力をスパン長で均等配分する。"}},
        {"slab, vertical continuous, horizontal spread", {.typeHan = 4, .typeW = 2, .lh = 1}, "N111_0", 12500, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、",
          "縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、",
          "横梁への作用荷重は、全アンカー力を仮想梁長で均等配分する。"}},
        {"both continuous", {.typeW = 3, .lh = 1, .lw = 1}, "N111_0", 12500, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
          "ただし、アンカー荷重は縦梁、および横梁の２方向の梁で負担するものとし、",
          "縦梁、横梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配", "分する。"}},
        {"vertical only, continuous: L2 runs on into L3", {.buntan = 1, .lh = 1}, "N111_0", 12000, false,
         {"応力計算は縦梁において行うものとする。",
          "ただし、アンカー荷重は縦梁の１方向の梁で負担するものとし、作用荷重は、連続",
          "梁と考え、１本のアンカー力をスパン長で均等配分する。", ""}},
        {"horizontal only, spread", {.buntan = 2}, "N111_0", 12000, false,
         {"応力計算は横梁において行うものとする。",
          "ただし、アンカー荷重は横梁の１方向の梁で負担するものとし、作用荷重は、全ア",
          "ンカー力をのり枠長で均等配分する。", ""}},
        {"distribution outside the table", {.typeW = 5}, "N111_0", 12500, false, {"", "", "", ""}},
        {"elastic, share ratios", {.kouzou = 1, .typeW = 0, .sharing = 0}, "NS111_0", 12000, false,
         {"梁に作用する集中荷重を縦横２方向の梁で負担する。この際各々の梁に作用する力",
          "は、縦横の分担率で配分する。", "", ""}},
        {"elastic, one direction, slab", {.typeHan = 4, .kouzou = 1, .sharing = 1}, "NS111_0", 12000, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重",
          "は縦梁、あるいは横梁の１方向の梁で負担する。", "", ""}},
        {"elastic, two directions", {.kouzou = 1, .sharing = 2}, "NS111_0", 12000, false,
         {"応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重",
          "は縦梁、および横梁の２方向の梁で負担する。", "", ""}},
        {"elastic, vertical only", {.kouzou = 1, .buntan = 1, .sharing = 2}, "NS111_0", 12000, false,
         {"作用荷重は縦梁の１方向で負担する。", "", "", ""}},
        {"elastic, horizontal only, block", {.typeHan = 2, .kouzou = 1, .buntan = 2}, "NS111_0", 12000, false,
         {"作用荷重は横梁の１方向で負担する。", "", "", ""}},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportValues v = openingValues(c.o);
        for (Route route : {Route::Paper, Route::Document}) {
            const bool paper = route == Route::Paper;
            const ReportScript s = chapter(&PrnNori::PrintSekkeiHoushin, v, route, 2);
            // The policy layout has no position of its own in the list; the check items follow on
            // the same page at the case's top.
            EXPECT_EQ(joined(s), QStringLiteral("%1 N113@%2 |").arg(QLatin1String(c.stem)).arg(c.top));
            const auto f = fills(s, QLatin1String(c.stem));
            EXPECT_EQ(f.value(QStringLiteral("枠1")), QStringLiteral("のり枠工の設計計算"));
            EXPECT_EQ(f.value(QStringLiteral("枠2")), QStringLiteral("のり枠"));
            for (int i = 0; i < 4; ++i) {
                const QString field = QStringLiteral("荷重負担%1").arg(i + 1);
                // A lookup of a missing key gives an empty string, which would equal the expected
                // text of an unused line. This assertion makes sure unused lines are written as
                // empty fields and not left out.
                ASSERT_TRUE(f.contains(field)) << i;
                const QString expected = QString::fromUtf8(c.lines[size_t(i)]);
                // The document's expectation is the paper text passed through plainDigits, the
                // chapter code's own helper, so this comparison alone would not notice if that
                // helper stopped converting.
                EXPECT_EQ(f.value(field), paper ? expected : PrnNori::plainDigits(expected)) << i;
                if (!paper)
                    EXPECT_FALSE(hasFullWidthDigit(f.value(field)));
            }
            // Scans the whole script, since the operation's place among the others does not matter
            // here, only whether it occurs.
            bool scriptL = false;
            for (const ScriptOp& op : s.ops())
                scriptL = scriptL || op.kind == ScriptOp::ScriptL;
            EXPECT_EQ(scriptL, paper && c.scriptL);
        }
    }
    // The document's plain digits, as the document prints them.
    const auto doc = fills(chapter(&PrnNori::PrintSekkeiHoushin, openingValues({.typeW = 3}), Route::Document, 2),
                           QStringLiteral("N111_0"));
    // A literal expectation that does not go through plainDigits: the paper's "２方向" has to arrive
    // as "2方向".
    EXPECT_EQ(doc.value(QStringLiteral("荷重負担2")),
              QStringLiteral("ただし、アンカー荷重は縦梁、および横梁の2方向の梁で負担するものとし、"));
}

// The layout depends on kind and method together. Kinds 0 and 1 switch to N113Seinou under method
// 0, while kinds 2 and 4 keep N113 under the same method and also gain the punching shear line.
TEST_F(NoriChapters, CheckItemsByKindAndMethod)
{
    struct Case {
        int16_t typeHan, waku;
        const char* stem;
        // Null marks the layout without text fields; otherwise this is the word that the three
        // sentences are built around.
        const char* word;
        const char* paperPunch;
        // The document's bullet is a half-width dot followed by a full-width space, so this text
        // cannot be derived from the paper's and is listed separately.
        const char* docPunch;
    } const cases[] = {
        {0, 0, "N113Seinou", nullptr, "", ""},
        {1, 0, "N113Seinou", nullptr, "", ""},
        {0, 1, "N113", "のり枠", "", ""},
        {1, 1, "N113", "のり枠", "", ""},
        {2, 0, "N113", "反力体", "・押し抜きせん断応力度", "･　押し抜きせん断応力度"},
        {3, 1, "N113", "反力体", "", ""},
        {4, 0, "N113", "反力体", "・押し抜きせん断応力度", "･　押し抜きせん断応力度"},
    };
    for (const Case& c : cases) {
        // Kind and method in one number: 31 is kind 3 with method 1.
        SCOPED_TRACE(c.typeHan * 10 + c.waku);
        // The method comes from the module context, not from Opening, so it has to be set again
        // for each case before the chapter runs.
        setContext(1, c.waku);
        const ReportValues v = openingValues({.typeHan = c.typeHan});
        for (Route route : {Route::Paper, Route::Document}) {
            // The script is built by hand because this function takes a position as its fifth
            // argument and so does not fit the walk type that chapter() expects.
            ReportScript s(route, 2);
            PrnNori::PrintKentouKoumoku(v, route, 2, s, 12500);
            EXPECT_EQ(joined(s), QStringLiteral("%1@12500").arg(QLatin1String(c.stem)));
            const auto f = fills(s, QLatin1String(c.stem));
            // With N113Seinou there is nothing to fill, so an empty field map is the whole
            // expectation and the sentence checks are skipped.
            if (!c.word) {
                EXPECT_TRUE(f.isEmpty());
                continue;
            }
            const QString k = QString::fromUtf8(c.word);
            EXPECT_EQ(f.value(QStringLiteral("Text1")), QStringLiteral("許容応力度設計法(仕様規定型)にて、") + k +
                                                          QStringLiteral("の安全性を検討する。"));
            EXPECT_TRUE(f.value(QStringLiteral("Text2")).startsWith(k + QStringLiteral("の強度は、")));
            EXPECT_EQ(f.value(QStringLiteral("Text3")), QStringLiteral("検討する") + k + QStringLiteral("の応力度は次のとおりとする。"));
            // Kinds without punching shear expect an empty text here, which a missing field would
            // also give, so its presence is asserted first.
            ASSERT_TRUE(f.contains(QStringLiteral("Oshinuki")));
            EXPECT_EQ(f.value(QStringLiteral("Oshinuki")),
                      QString::fromUtf8(route == Route::Paper ? c.paperPunch : c.docPunch));
        }
    }
    // Without a position the check items keep the engine's position.
    setContext(1, 1);
    // This relies on the context having just been put back to method 1. The last case left method
    // 0, under which kind 0 would take N113Seinou.
    ReportScript s(Route::Paper, 2);
    PrnNori::PrintKentouKoumoku(openingValues({}), Route::Paper, 2, s);
    EXPECT_EQ(joined(s), QStringLiteral("N113@0"));
}

// The layout name is put together from the options: NS for the elastic model, e for a corrected
// force, then a number that is 2 for double bars or 0 for single, plus 1 for sections per
// direction or 2 for one section. Double bars with one section give 2 + 2 = 4, hence N121_4.
TEST_F(NoriChapters, ShapeByCorrectionBarsSectionsAndUnits)
{
    struct Case {
        const char* name;
        Opening o;
        const char* stem;
    } const cases[] = {
        {"supports, single, per direction", {.danmen = 1}, "N121_1"},
        {"supports, single, one section", {}, "N121_2"},
        {"supports, double, per direction", {.haikin = 1, .danmen = 1}, "N121_3"},
        {"supports, double, one section", {.haikin = 1}, "N121_4"},
        {"corrected, single, per direction", {.hosei = 1, .danmen = 1}, "N121e_1"},
        {"corrected, double, one section", {.hosei = 1, .haikin = 1}, "N121e_4"},
        {"elastic, single, one section", {.kouzou = 1}, "NS121_2"},
        {"elastic, corrected, double, per direction", {.kouzou = 1, .hosei = 1, .haikin = 1, .danmen = 1},
         "NS121e_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportValues v = openingValues(c.o);
        // 28.25 is exact in binary and lies halfway between two printed values, so the expected
        // "28.3" also fixes that a half is rounded up.
        v.dblHoseiAnchor = 28.25;
        v.dblHosei_H = 12.5;
        v.dblHosei_V = 3;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = chapter(&PrnNori::PrintKeijouSunpou, v, route, 2);
            EXPECT_EQ(joined(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const auto f = fills(s, QLatin1String(c.stem));
            EXPECT_EQ(f.value(QStringLiteral("枠1")), QStringLiteral("のり枠の形状寸法"));
            // The correction fields exist only on the e layouts, so without a correction they must
            // be absent and not merely blank.
            EXPECT_EQ(f.contains(QStringLiteral("ζ")), c.o.hosei == 1);
            EXPECT_EQ(f.value(QStringLiteral("Tddash")), c.o.hosei == 1 ? QStringLiteral("28.3") : QString());
            EXPECT_EQ(f.contains(QStringLiteral("l1n")), c.o.kouzou == 0);
            // The two models print different lengths under the same field name: 2.00 is the
            // supports model's and 9.00 the elastic beam length, both from the shared fixture.
            // Span counts such as l1n belong to the supports model.
            EXPECT_EQ(f.value(QStringLiteral("l1")), c.o.kouzou == 0 ? QStringLiteral("2.00") : QStringLiteral("9.00"));
            EXPECT_EQ(f.contains(QStringLiteral("b1")), c.o.danmen == 1);
            EXPECT_EQ(f.contains(QStringLiteral("b")), c.o.danmen == 0);
            // The dash fields need double bars; with a section per direction the name carries a
            // direction number (d2dash), with one section it does not (ddash).
            EXPECT_EQ(f.contains(QStringLiteral("d2dash")), c.o.danmen == 1 && c.o.haikin == 1);
            EXPECT_EQ(f.contains(QStringLiteral("ddash")), c.o.danmen == 0 && c.o.haikin == 1);
            // The field's name keeps its gravitational wording in both unit systems; its content
            // gives the unit that is printed.
            EXPECT_EQ(f.value(QStringLiteral("（tf／本）")), QStringLiteral("(kN/本)"));
        }
    }
    // Elastic, one section, horizontal beams only: the horizontal section and
    // the elastic beam lengths, no span counts.
    const ReportValues h = openingValues({.kouzou = 1, .buntan = 2});
    ReportValues hv = h;
    // Only the middle element differs, so an expected 200 shows that horizontal-only frames do not
    // take the vertical section's 300.
    hv.dblDanmenB = {200, 300, 200};
    const auto f = fills(chapter(&PrnNori::PrintKeijouSunpou, hv, Route::Paper, 2), QStringLiteral("NS121_2"));
    EXPECT_EQ(f.value(QStringLiteral("b")), QStringLiteral("200   "));
    EXPECT_EQ(f.value(QStringLiteral("l2")), QStringLiteral("8.00"));
    EXPECT_FALSE(f.contains(QStringLiteral("l2n")));
    // Formats per route and unit system.
    struct Fmt {
        Route route;
        int16_t unit;
        const char* td;
        // Trailing blanks are part of the expectation. The number is padded to six places except
        // in the SI document, where it is bare, so trimming either side would hide a change of
        // format.
        const char* section;
        const char* label;
    } const fmts[] = {
        {Route::Paper, 1, "30.50", "300   ", "(tf/本)"},
        {Route::Paper, 2, "30.5", "300   ", "(kN/本)"},
        {Route::Document, 1, "30.50", "300   ", "(tf/本)"},
        {Route::Document, 2, "30.5", "300", "(kN/本)"},
    };
    for (const Fmt& x : fmts) {
        const auto g = fills(chapter(&PrnNori::PrintKeijouSunpou, openingValues({}), x.route, x.unit),
                             QStringLiteral("N121_2"));
        EXPECT_EQ(g.value(QStringLiteral("Td")), QString::fromUtf8(x.td));
        EXPECT_EQ(g.value(QStringLiteral("b")), QString::fromUtf8(x.section));
        EXPECT_EQ(g.value(QStringLiteral("（tf／本）")), QString::fromUtf8(x.label));
    }
}

// The same stored numbers are printed in both unit systems; the unit decides the decimals and the
// label, and nothing is converted. 18 prints as "18" in gravitational units and "18.0" in SI.
TEST_F(NoriChapters, MaterialsInBothUnitSystems)
{
    struct Case {
        Route route;
        int16_t unit;
        // Except in the SI document the texts are padded to fixed widths: six places for σck, five
        // for τca and τoa, seven for σsa. So "180.0" gets two blanks and "180" gets four.
        const char* sigmack;
        const char* tauca;
        const char* tauoa;
        const char* sigmasa;
    } const cases[] = {
        {Route::Paper, 1, "18    ", "0.39 ", "1.2  ", "180    "},
        {Route::Paper, 2, "18.0  ", "0.390", "1.20 ", "180.0  "},
        {Route::Document, 1, "18    ", "0.39 ", "1.2  ", "180    "},
        {Route::Document, 2, "18.0", "0.390", "1.20", "180.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.route) * 10 + c.unit);
        const ReportScript s = chapter(&PrnNori::PrintKyoyouOuryoku, openingValues({}), c.route, c.unit);
        EXPECT_EQ(joined(s), QStringLiteral("N123 |"));
        const auto f = fills(s, QStringLiteral("N123"));
        EXPECT_EQ(f.value(QStringLiteral("σck")), QString::fromUtf8(c.sigmack));
        EXPECT_EQ(f.value(QStringLiteral("τca")), QString::fromUtf8(c.tauca));
        EXPECT_EQ(f.value(QStringLiteral("τoa")), QString::fromUtf8(c.tauoa));
        EXPECT_EQ(f.value(QStringLiteral("σsa")), QString::fromUtf8(c.sigmasa));
        // The routes fill different extra fields: the paper names the bond stress line, the
        // document names the frame material.
        if (c.route == Route::Paper) {
            EXPECT_EQ(f.value(QStringLiteral("Titleτoa")), QStringLiteral("鉄筋とモルタルの許容付着応力度"));
        } else {
            EXPECT_EQ(f.value(QStringLiteral("Wakuzai")), QStringLiteral("モルタル"));
        }
        // The unit of the report's unit system on both routes.
        EXPECT_EQ(f.value(QStringLiteral("（kgf／cm")), c.unit == 1 ? QStringLiteral("(kgf/cm") : QStringLiteral("(N/mm"));
    }
}

TEST_F(NoriChapters, ElasticConditionsByAreaUnitsAndMethod)
{
    // The supports model prints nothing.
    EXPECT_TRUE(chapter(&PrnNori::PrintHanryokuKeisuu, openingValues({}), Route::Paper, 2).ops().isEmpty());
    EXPECT_TRUE(chapter(&PrnNori::PrintHanryokuKeisuu, openingValues({}), Route::Document, 2).ops().isEmpty());

    // Horizontal beams alone, with correct results depending on dblJ_Av: 0 gives NS124_4 and 4.5
    // gives NS124_2.
    ReportValues v = openingValues({.kouzou = 1, .buntan = 2});
    v.dblJ_Av = 0;
    // The middle elements are doubled on purpose. The expected β of 0.25 would turn into 0.5 if
    // the vertical entry were read for a horizontal-only frame.
    v.dblDanmenI = {1.25, 2.5, 1.25};
    v.dblDanmenBeta = {0.25, 0.5, 0.25};
    EXPECT_EQ(joined(chapter(&PrnNori::PrintHanryokuKeisuu, v, Route::Paper, 2)), QStringLiteral("NS124_4 |"));
    v.dblJ_Av = 4.5;
    EXPECT_EQ(joined(chapter(&PrnNori::PrintHanryokuKeisuu, v, Route::Document, 2)), QStringLiteral("NS124_2 |"));

    struct Case {
        Route route;
        int16_t unit;
        const char *field, *power, *thirty, *ePower, *iPower, *k2, *b, *beta, *item, *label;
    } const cases[] = {
        {Route::Paper, 2, "×10", "4", "0.3", "7", "-3", "50000", "0.300", "0.25", "４", "(kN/m"},
        {Route::Document, 2, "×10", "4", "0.3", "7", "-3", "50000", "0.300", "0.25", "4", "(kN/m"},
        {Route::Paper, 1, "", "", "30", "5", "5", "5.0", "30.0", "0.2500", "４", "(kgf/cm"},
        // Gravitational documents print the paper's gravitational texts.
        {Route::Document, 1, "", "", "30", "5", "5", "5.0", "30.0", "0.2500", "4", "(kgf/cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.route) * 10 + c.unit);
        const auto f = fills(chapter(&PrnNori::PrintHanryokuKeisuu, v, c.route, c.unit), QStringLiteral("NS124_2"));
        EXPECT_EQ(f.value(QStringLiteral("フィールド")), QString::fromUtf8(c.field));
        EXPECT_EQ(f.value(QStringLiteral("乗")), QString::fromUtf8(c.power));
        EXPECT_EQ(f.value(QStringLiteral("30")), QString::fromUtf8(c.thirty));
        EXPECT_EQ(f.value(QStringLiteral("Eべき乗")), QString::fromUtf8(c.ePower));
        for (const char* n : {"Iべき乗", "I1べき乗", "I2べき乗"})
            EXPECT_EQ(f.value(QString::fromUtf8(n)), QString::fromUtf8(c.iPower)) << n;
        EXPECT_EQ(f.value(QStringLiteral("K_1")), QStringLiteral("5.0"));
        // K_1 stays 5.0 in both systems while K_2 and K_3 show the full number: 5.0 × 10⁴ = 50000
        // in SI, and plain 5.0 in kgf/cm³.
        EXPECT_EQ(f.value(QStringLiteral("K_2")), QString::fromUtf8(c.k2));
        EXPECT_EQ(f.value(QStringLiteral("K_3")), QString::fromUtf8(c.k2));
        // The section width of 300 is converted to the length unit of the formula: 0.300 in SI and
        // 30.0 in gravitational units.
        EXPECT_EQ(f.value(QStringLiteral("b")), QString::fromUtf8(c.b));
        EXPECT_EQ(f.value(QStringLiteral("β")), QString::fromUtf8(c.beta));
        EXPECT_EQ(f.value(QStringLiteral("項")), QString::fromUtf8(c.item));
        EXPECT_EQ(f.value(QStringLiteral("soeji")), QStringLiteral("2"));
        EXPECT_EQ(f.value(QStringLiteral("（kgf／cm1")), QString::fromUtf8(c.label));
    }
    // A slope frame verified by limit states has no materials chapter.
    setContext(1, 0);
    // Without that chapter the item number drops from 4 to 3, in full-width form on paper.
    EXPECT_EQ(fills(chapter(&PrnNori::PrintHanryokuKeisuu, v, Route::Paper, 2), QStringLiteral("NS124_2"))
                  .value(QStringLiteral("項")),
              QStringLiteral("３"));
    // The values keep kinds + 1, so 3 is stored kind 2. Such a kind keeps its materials chapter
    // under either method, and the number is 4 again although the context still says limit states.
    v.intType_Han = 3; // cross block
    EXPECT_EQ(fills(chapter(&PrnNori::PrintHanryokuKeisuu, v, Route::Document, 2), QStringLiteral("NS124_2"))
                  .value(QStringLiteral("項")),
              QStringLiteral("4"));
}

// On the drawn page of the elastic conditions every power of ten stands
// raised and smaller after its "×10", as the dialogs show them (×10⁴, ×10⁷),
// and K, E and I carry the unit of the report's unit system.
TEST_F(NoriChapters, ElasticConditionsPrintPowersOfTenRaisedWithTheirUnits)
{
    ReportValues v = openingValues({.kouzou = 1});
    v.dblJ_Av = 4.5;
    v.dblDanmenI = {1.6, 1.6, 1.6};
    v.dblDanmenBeta = {0.25, 0.25, 0.25};
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    auto& st = mSubHanryoku::state();
    // The layouts are read from the delivered data when the script is replayed, so the path, with
    // its closing slash, is set before PrepareOutput.
    st.DataPath = delivered + QStringLiteral("/HanData/");
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        // The state codes the unit system as 1 or 0, the chapter's argument as 2 or 1. Both have
        // to change together, or fields and page output would disagree.
        st.SIunit = si ? 1 : 0;
        PrnRtn::PrepareOutput(1);
        const ReportScript s = chapter(&PrnNori::PrintHanryokuKeisuu, v, Route::Paper, si ? 2 : 1);
        ::report::ReportEngine engine;
        // Drawing for the window keeps the pages in memory as items with text, box and style,
        // which is what the checks below inspect.
        engine.OutDevice(::report::DeviceWindow);
        PrnRtn::Replay(s, engine);
        // An assertion and not an expectation, because the code below indexes the first page
        // directly.
        ASSERT_EQ(engine.pages().size(), 1);
        // With TV_REPORT_DIR set the page is written there to be looked at.
        if (const QString out = qEnvironmentVariable("TV_REPORT_DIR"); !out.isEmpty())
            reportrender::writePdf(engine.pages(), out + (si ? QStringLiteral("/elastic-si.pdf")
                                                              : QStringLiteral("/elastic-gravitational.pdf")));
        // Holds pointers into the engine's page items, so nothing may be drawn with this engine
        // while the list is in use. Blank items are left out because one of them could otherwise
        // be taken for the exponent after a "×10".
        QList<const ::report::PageItem*> texts;
        for (const ::report::PageItem& it : engine.pages()[0].items)
            if (it.kind == ::report::PageItem::Text && !it.text.trimmed().isEmpty())
                texts << &it;
        // Reading order: lines from the top (a raised exponent belongs to
        // its line), left to right within a line.
        std::stable_sort(texts.begin(), texts.end(), [](const ::report::PageItem* a, const ::report::PageItem* b) {
            // Tops up to 100 units apart count as one line. An exponent raised by 60 units is thus
            // sorted by its left edge and lands right behind its base instead of on a line above
            // it.
            if (std::abs(a->box.top() - b->box.top()) > 100)
                return a->box.top() < b->box.top();
            return a->box.left() < b->box.left();
        });
        // Each "×10" and the item right after it on its line.
        QStringList powers;
        for (const ::report::PageItem* base : texts) {
            if (base->text.trimmed() != QStringLiteral("×10"))
                continue;
            // Picks the nearest item on the same line that starts at or after the right edge of
            // the "×10"; one unit of slack allows for boxes that touch or overlap by rounding.
            const ::report::PageItem* next = nullptr;
            for (const ::report::PageItem* t : texts)
                if (t->box.left() >= base->box.right() - 1 && std::abs(t->box.top() - base->box.top()) < 100 &&
                    (!next || t->box.left() < next->box.left()))
                    next = t;
            ASSERT_NE(next, nullptr);
            powers << next->text.trimmed();
            EXPECT_LT(next->style.size, base->style.size) << next->text.toStdString();
            // Page coordinates grow downwards, so a raised exponent has the smaller centre y.
            EXPECT_LT(next->box.center().y(), base->box.center().y()) << next->text.toStdString();
        }
        EXPECT_EQ(powers, si ? QStringList({"4", "7", "-3", "-3", "-3"}) : QStringList({"5", "5", "5", "5"}));
        EXPECT_FALSE(texts.isEmpty());
        QString page;
        for (const ::report::PageItem* t : texts)
            page += t->text;
        // A unit may be drawn as several items, with its exponent on its own. Joining the sorted
        // texts and dropping the blanks makes "(kN/m²)" findable as one string.
        page.remove(QLatin1Char(' '));
        for (const char* unit : {si ? "(kN/m²)" : "(kgf/cm²)", si ? "(kN/m³)）" : "(kgf/cm³)）", si ? "(m⁴)" : "(cm⁴)"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(unit))) << unit;
    }
}

// The comparison includes equality: 12 against 12 prints ≦ and OK, 12.5 against 12 prints ＞ and
// OUT. Sections per direction switch the layout from N131_3 to N131_4.
TEST_F(NoriChapters, GroundBearing)
{
    struct Case {
        const char* name;
        Opening o;
        // With l1 at 0 the supports model falls back to the length from the arms, 1.10 in the
        // fixture. The elastic model prints its own beam length of 9.00 and does not take that
        // fallback.
        double q, qa, l1;
        const char *stem, *l1Text, *compare, *judge, *td, *tdName;
    } const cases[] = {
        {"equal passes", {}, 12, 12, 2, "N131_3", "2.00", "≦", "OK", "30.5", "Td"},
        {"above fails", {.danmen = 1}, 12.5, 12, 2, "N131_4", "2.00", "＞", "OUT", "30.5", "Td"},
        {"zero beam length: the arms", {}, 5, 12, 0, "N131_3", "1.10", "≦", "OK", "30.5", "Td"},
        {"elastic: its beam length", {.kouzou = 1}, 5, 12, 0, "N131_3", "9.00", "≦", "OK", "30.5", "Td"},
        {"corrected force", {.hosei = 1}, 5, 12, 2, "N131_3", "2.00", "≦", "OK", "28.3", "Td'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportValues v = openingValues(c.o);
        v.dblQ = c.q;
        v.dblSiji = c.qa;
        v.dblL1 = c.l1;
        // Set in all cases, so that those without a correction prove it is ignored: they still
        // print 30.5 under the name Td, not 28.3 under Td'.
        v.dblHoseiAnchor = 28.25;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = chapter(&PrnNori::PrintJibanSiji, v, route, 2);
            EXPECT_EQ(joined(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const auto f = fills(s, QLatin1String(c.stem));
            EXPECT_EQ(f.value(QStringLiteral("l1")), QString::fromUtf8(c.l1Text));
            EXPECT_EQ(f.value(QStringLiteral("比較1")), QString::fromUtf8(c.compare));
            EXPECT_EQ(f.value(QStringLiteral("判定1")), QString::fromUtf8(c.judge));
            EXPECT_EQ(f.value(QStringLiteral("Td")), QString::fromUtf8(c.td));
            EXPECT_EQ(f.value(QStringLiteral("Td名")), QString::fromUtf8(c.tdName));
            EXPECT_EQ(f.value(QStringLiteral("b1")), QStringLiteral("0.300"));
        }
    }
}

// The three digits of the layout name code the options. The first is buntan + 1. With both
// directions the second is 1 for no continuous beam, 2 for horizontal, 3 for vertical and 4 for
// both, and the third is typeW + 1, so typeW 3 with lw 1 gives 124. With one direction the second
// digit follows that beam's own rule alone, and the third is 5 for vertical or 7 for horizontal.
TEST_F(NoriChapters, ActingLoadsOfTheSupportsModel)
{
    struct Case {
        Opening o;
        const char* stem;
        // Which groups of fields must appear. The beam width is needed when loads are spread by
        // area (typeW 1), and that holds for vertical beams alone as well.
        bool vertical, horizontal, width;
    } const cases[] = {
        {{}, "N141_111", true, true, false},
        {{.typeW = 1}, "N141_112", true, true, true},
        {{.typeW = 3, .lw = 1}, "N141_124", true, true, false},
        {{.typeW = 2, .lh = 1}, "N141_133", true, true, false},
        {{.typeW = 2, .lh = 1, .lw = 1}, "N141_143", true, true, false},
        {{.buntan = 1, .typeW = 1}, "N141_215", true, false, true},
        {{.buntan = 1, .lh = 1, .lw = 1}, "N141_225", true, false, false},
        {{.buntan = 2, .lh = 1}, "N141_317", false, true, false},
        {{.buntan = 2, .lw = 1}, "N141_327", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        ReportValues v = openingValues(c.o);
        // The last element is the horizontal load. Its different value shows that w2 is not filled
        // from the vertical one.
        v.dblW = {1.5, 1.5, 2.25};
        for (Route route : {Route::Paper, Route::Document}) {
            const bool paper = route == Route::Paper;
            const ReportScript s = chapter(&PrnNori::PrintSayouKajyuu, v, route, 2, QStringLiteral("のり枠"),
                                           QStringLiteral("のり枠"), 4);
            EXPECT_EQ(joined(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const auto f = fills(s, QLatin1String(c.stem));
            EXPECT_EQ(f.value(QStringLiteral("節")), paper ? QStringLiteral("４") : QStringLiteral("4"));
            // The full-width blank in front of the frame word is part of the printed text.
            EXPECT_EQ(f.value(QStringLiteral("枠1")), QStringLiteral("　のり枠"));
            EXPECT_EQ(f.contains(QStringLiteral("l1n2")), c.vertical);
            // Fields of a direction that carries nothing are absent, which the lookup reports as
            // an empty string.
            EXPECT_EQ(f.value(QStringLiteral("w1")), c.vertical ? QStringLiteral("1.50") : QString());
            EXPECT_EQ(f.contains(QStringLiteral("lw")), c.horizontal);
            EXPECT_EQ(f.value(QStringLiteral("w2")), c.horizontal ? QStringLiteral("2.25") : QString());
            EXPECT_EQ(f.value(QStringLiteral("b")), c.width ? QStringLiteral("0.300") : QString());
            EXPECT_EQ(f.value(QStringLiteral("Td名")), QStringLiteral("Td"));
        }
    }
    // A distribution the options cannot reach names a layout that does not
    // exist, so the report ends with the missing-layout message.
    EXPECT_EQ(PrnNori::actingLoadsStem(openingValues({.typeW = 4})), QStringLiteral("N141_115"));
    // The layouts are looked up as .jfm files in the source tree, which the run has to name
    // through TV_SOURCE_DIR.
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form/");
    EXPECT_FALSE(QFile::exists(source + QStringLiteral("N141_115.jfm")));
    // Gravitational units: the paper's formats on both routes.
    ReportValues g = openingValues({});
    g.dblW = {1.5, 1.5, 2.25};
    for (Route route : {Route::Paper, Route::Document}) {
        const auto f = fills(chapter(&PrnNori::PrintSayouKajyuu, g, route, 1), QStringLiteral("N141_111"));
        // Loads get three decimals in gravitational units against two in SI, and the anchor force
        // two against one.
        EXPECT_EQ(f.value(QStringLiteral("w1")), QStringLiteral("1.500"));
        EXPECT_EQ(f.value(QStringLiteral("Td")), QStringLiteral("30.50"));
        EXPECT_EQ(f.value(QStringLiteral("（tf／m）")), QStringLiteral("(tf/m)"));
    }
}

TEST_F(NoriChapters, ActingLoadsOfTheElasticModelCapArmsAtOneOverBeta)
{
    ReportValues v = openingValues({.kouzou = 1, .sharing = 0});
    v.dblSelInvBeta = 0.75;
    v.dblL1a = 0.5;  // shorter: unchanged
    v.dblL1b = 0.75; // equal: unchanged
    v.dblL2a = 1.25; // longer: 1/β
    v.dblL2b = 0.8;  // longer: 1/β
    // The two shares add up to 1. Applied to the anchor force of 30.5 they give about 19.06 and
    // 11.44, the loads set in dblP.
    v.dblBuntanRitsu1 = 0.625;
    v.dblBuntanRitsu2 = 0.375;
    v.dblP = {19.06, 19.06, 11.44};
    for (Route route : {Route::Paper, Route::Document}) {
        const bool paper = route == Route::Paper;
        // The structure name and the frame word differ here, so the check on 枠1 shows that this
        // chapter prints the frame word.
        const ReportScript s = chapter(&PrnNori::PrintSayouKajyuuDansei, v, route, 2, QStringLiteral("平板ブロック"),
                                       QStringLiteral("独立板"), 3);
        EXPECT_EQ(joined(s), QStringLiteral("NS141_2 |"));
        const auto f = fills(s, QStringLiteral("NS141_2"));
        EXPECT_EQ(f.value(QStringLiteral("枠1")), QStringLiteral("独立板"));
        EXPECT_EQ(f.value(QStringLiteral("節")), paper ? QStringLiteral("３") : QStringLiteral("3"));
        EXPECT_EQ(f.value(QStringLiteral("l1a")), QStringLiteral("0.50"));
        EXPECT_EQ(f.value(QStringLiteral("l1b")), QStringLiteral("0.75"));
        EXPECT_EQ(f.value(QStringLiteral("l2a")), QStringLiteral("0.75"));
        EXPECT_EQ(f.value(QStringLiteral("l2b")), QStringLiteral("0.75"));
        // Even the field's name depends on the route: a full-width slash on paper, a plain one in
        // the document.
        EXPECT_EQ(f.value(paper ? QStringLiteral("1／β") : QStringLiteral("1/β")), QStringLiteral("0.75"));
        EXPECT_EQ(f.value(QStringLiteral("Dv")), QStringLiteral("0.625"));
        EXPECT_EQ(f.value(QStringLiteral("p1")), QStringLiteral("19.06"));
        EXPECT_EQ(f.value(QStringLiteral("p2")), QStringLiteral("11.44"));
        // p1 and p2 are concentrated loads.
        EXPECT_EQ(f.value(QStringLiteral("（tf）")), QStringLiteral("(kN)"));
    }
    // One or both directions carry the load: p1 alone, no arms.
    for (int16_t sharing : {1, 2}) {
        ReportValues w = v;
        // Stored 1 and 2 become 2 and 3 in the values and lead to layouts NS141_3 and NS141_4, one
        // above the value each time.
        w.intKajuuBuntan = int16_t(sharing + 1);
        // 2 is stored option 1, the corrected force, so Td must show 28.25 under the name Td'.
        w.intHosei = 2;
        w.dblHoseiAnchor = 28.25;
        const QString stem = QStringLiteral("NS141_%1").arg(sharing + 2);
        const ReportScript s = chapter(&PrnNori::PrintSayouKajyuuDansei, w, Route::Paper, 1);
        EXPECT_EQ(joined(s), stem + QStringLiteral(" |"));
        const auto f = fills(s, stem);
        EXPECT_EQ(f.value(QStringLiteral("p1")), QStringLiteral("19.060"));
        EXPECT_FALSE(f.contains(QStringLiteral("p2")));
        EXPECT_FALSE(f.contains(QStringLiteral("l1a")));
        EXPECT_EQ(f.value(QStringLiteral("Td")), QStringLiteral("28.25"));
        EXPECT_EQ(f.value(QStringLiteral("Td名")), QStringLiteral("Td'"));
        EXPECT_EQ(f.value(QStringLiteral("（tf）")), QStringLiteral("(tf)"));
    }
}

// Every layout and template of the opening chapters over cases that reach
// each of them, in both unit systems.
TEST_F(NoriChapters, HarnessOverEveryLayoutAndTemplate)
{
    // The layouts are taken from the source tree while templates and data come from the delivered
    // folder. sourceFolder goes without a closing slash; formFolder and dataPath need theirs.
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    // The documents start from the build's base document.
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    o.walk = &openingChapters;
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    QList<reporttest::ReportCase> cases;
    // Queues one case; nothing runs until checkReportCases. The low three bits of the argument
    // named bits switch correction, double bars and sections per direction: 5 is binary 101, a
    // corrected force with single bars and separate sections. Higher bits are ignored, so 13 sets
    // the same three options as 5.
    const auto add = [&](const QString& name, int16_t kouzou, int16_t buntan, int16_t typeW, int16_t lh,
                         int16_t lw, int16_t sharing, int bits, int16_t typeHan, int16_t waku) {
        // The inner lambda copies its arguments because it is called later, when the loop
        // variables and this call's parameters no longer exist.
        cases.append({name, [=](mSubHanryoku::ModuleState& s) {
                          typHanInf& h = s.HanInf;
                          // These are the stored options, starting at 0, so no + 1 is applied
                          // here, unlike in openingValues.
                          h.Type_Han = typeHan;
                          s.HanInf.WakuCalcType = waku;
                          h.Kouzou = kouzou;
                          h.Buntan = buntan;
                          h.Type_w = typeW;
                          h.Type_lh = lh;
                          h.Type_lw = lw;
                          h.KajuuBuntan = sharing;
                          h.Hosei = int16_t(bits & 1);
                          h.Type_Haikin = int16_t((bits >> 1) & 1);
                          h.Type_Danmen = int16_t((bits >> 2) & 1);
                          // Tied to the correction bit, so the elastic cases meet both a zero and
                          // a non-zero value, which select different layouts for the elastic
                          // conditions.
                          h.J_Av = (bits & 1) ? 4.5f : 0.f;
                          h.IsSiji = true;
                          h.SekkeiAnchor = 30.5f;
                      }});
    };
    // Numbers the 4 × 2 × 2 = 16 supports cases and spreads the other options over them: bits from
    // i, the kind from i % 5, and method 0 at multiples of 3. Cases 0 and 6 pair method 0 with
    // kinds 0 and 1, which is what brings in N113Seinou.
    int i = 0;
    for (int16_t typeW = 0; typeW < 4; ++typeW)
        for (int16_t lh = 0; lh < 2; ++lh)
            for (int16_t lw = 0; lw < 2; ++lw, ++i)
                add(QStringLiteral("supports %1%2%3").arg(typeW).arg(lh).arg(lw), 0, 0, typeW, lh, lw, 0, i,
                    int16_t(i % 5), int16_t(i % 3 == 0 ? 0 : 1));
    // Single-direction frames, each with its beam spread and continuous. The vertical pair uses
    // single bars and the horizontal pair, through rule + 2, double bars; rule 1 also adds the
    // correction.
    for (int16_t rule = 0; rule < 2; ++rule) {
        add(QStringLiteral("vertical %1").arg(rule), 0, 1, 0, rule, 0, 0, rule, 0, 1);
        add(QStringLiteral("horizontal %1").arg(rule), 0, 2, 0, 0, rule, 0, rule + 2, 0, 1);
    }
    // All eight combinations of correction, bars and sections for the elastic model, while bits %
    // 3 runs through the three ways of sharing the load.
    for (int bits = 0; bits < 8; ++bits)
        add(QStringLiteral("elastic %1").arg(bits), 1, 0, 0, 0, 0, int16_t(bits % 3), bits, int16_t(bits % 5), 1);
    add(QStringLiteral("elastic vertical"), 1, 1, 0, 0, 0, 0, 1, 0, 1);
    const QStringList findings = reporttest::checkReportCases(cases, o);
    // The program folder was replaced for the whole process, so the override is lifted before the
    // result is judged and does not carry over into later tests.
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace
} // namespace kovo
