// The drivers of the flat block, cross block and slab reports: which
// chapters come, in which order and under which chapter number, on both
// routes; the list; the stirrup flag and a load share outside its range.

#include "report_nori_support.h"

#include "common/vb/vberror.h"

#include "reaction/report/content/block.h"
#include "reaction/report/content/nori_chapters.h"

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// The log sits at namespace scope because the chapter tables hold plain function pointers, which
// cannot carry an object with them. Tests that drive several reports have to clear it before each
// run, or the calls of the previous one stay in front.
QStringList blockCalls;

// The name is a template argument, so each chapter gets a function of its own with the signature
// the table expects. It logs the name with the section number at the moment of the call, for
// example "Haba:3", which lets one string check order and numbering together.
template <const char* Name>
void blockRec(const ReportValues&, Route, int16_t, ReportScript& s)
{
    blockCalls << QStringLiteral("%1:%2").arg(QLatin1String(Name)).arg(s.ReportSectionNo);
}

// The elastic force chapters take two more numbers, the beam direction and a sub-heading number,
// logged as in "Dansei(2,3):5".
template <const char* Name>
void blockRecDS(const ReportValues&, Route, int16_t, ReportScript& s, int16_t d, int16_t sub)
{
    blockCalls << QStringLiteral("%1(%2,%3):%4").arg(QLatin1String(Name)).arg(d).arg(sub).arg(s.ReportSectionNo);
}

// The stress check is told which section it handles and whether that section is common to both
// beams, so the common case reads "Ouryoku(0,1)" and separate ones "Ouryoku(1,0)" and
// "Ouryoku(2,0)".
void blockRecOuryoku(const ReportValues&, Route, int16_t, ReportScript& s, int16_t i, bool common)
{
    blockCalls << QStringLiteral("Ouryoku(%1,%2):%3").arg(i).arg(common ? 1 : 0).arg(s.ReportSectionNo);
}

// These are named arrays because a string literal cannot be a template argument. The prefixes h, c
// and r mark the own chapters of the flat block, cross block and slab; names without one mostly
// stand for chapters shared with the other reports.
constexpr char kbHoushin[] = "Houshin", kbKeijou[] = "Keijou", kbKyoyou[] = "Kyoyou", kbHanryoku[] = "Hanryoku",
               kbJiban[] = "Jiban", kbSayou[] = "Sayou", kbSayouD[] = "SayouD", kbTate[] = "Tate", kbYoko[] = "Yoko",
               kbMatome[] = "Matome", kbDansei[] = "Dansei", kbSendan[] = "Sendan", kbSeinou[] = "Seinou",
               kbShiatsu[] = "Shiatsu", kbAnc[] = "Anc", kbTugite[] = "Tugite";
constexpr char kbHHyoushi[] = "hHyoushi", kbHHoushin[] = "hHoushin", kbHKeijou[] = "hKeijou", kbHKyoyou[] = "hKyoyou",
               kbHJiban[] = "hJiban", kbHaba[] = "Haba", kbHSayou[] = "hSayou", kbHDan[] = "hDan", kbHYoko[] = "hYoko",
               kbOshinuki[] = "Oshinuki", kbCHyoushi[] = "cHyoushi", kbCHoushin[] = "cHoushin", kbCKeijou[] = "cKeijou",
               kbCJiban[] = "cJiban", kbRHyoushi[] = "rHyoushi", kbRHoushin[] = "rHoushin", kbRKeijou[] = "rKeijou",
               kbRJiban[] = "rJiban";

// Swaps the chapters in both live tables for recorders, so the drivers run their real decisions
// without printing a page. The tables belong to the whole program, so their contents are saved
// first and put back afterwards; a chapter left out of the swap would still print and be missing
// from the log.
class BlockPlan : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSubHanryoku::resetState();
        savedNori_ = PrnNori::chapters();
        savedBlock_ = basHei::chapters();
        // This is a reference to the live table, so the assignments take effect at once. The copy
        // above has to be taken before them, or the recorders would be what TearDown restores.
        PrnNori::ChapterTable& t = PrnNori::chapters();
        t.SekkeiHoushin = &blockRec<kbHoushin>;
        t.KeijouSunpou = &blockRec<kbKeijou>;
        t.KyoyouOuryoku = &blockRec<kbKyoyou>;
        t.HanryokuKeisuu = &blockRec<kbHanryoku>;
        t.JibanSiji = &blockRec<kbJiban>;
        t.SayouKajyuu = &blockRec<kbSayou>;
        t.SayouKajyuuDansei = &blockRec<kbSayouD>;
        t.DanmenryokuTate = &blockRec<kbTate>;
        t.DanmenryokuYoko = &blockRec<kbYoko>;
        t.DanmenryokuMatome = &blockRec<kbMatome>;
        t.DanmenryokuDansei = &blockRecDS<kbDansei>;
        t.SendanryokuDansei = &blockRecDS<kbSendan>;
        t.OuryokuSyousa = &blockRecOuryoku;
        t.SeinouSyousa = &blockRec<kbSeinou>;
        t.Shiatsu = &blockRec<kbShiatsu>;
        t.AncPlate = &blockRec<kbAnc>;
        t.Tugite = &blockRec<kbTugite>;
        basHei::BlockChapterTable& b = basHei::chapters();
        b.HeiHyoushi = &blockRec<kbHHyoushi>;
        b.HeiSekkeiHoushin = &blockRec<kbHHoushin>;
        b.HeiKeijouSunpou = &blockRec<kbHKeijou>;
        b.HeiKyoyouOuryoku = &blockRec<kbHKyoyou>;
        b.HeiJibanShiji = &blockRec<kbHJiban>;
        b.KasouHariHaba = &blockRec<kbHaba>;
        b.HeiSayouKajyuu = &blockRec<kbHSayou>;
        b.HeiDanmenryoku = &blockRec<kbHDan>;
        b.HeiDanmenryokuYoko = &blockRec<kbHYoko>;
        b.Oshinuki = &blockRec<kbOshinuki>;
        b.CrossHyoushi = &blockRec<kbCHyoushi>;
        b.CrossSekkeiHoushin = &blockRec<kbCHoushin>;
        b.CrossKeijouSunpou = &blockRec<kbCKeijou>;
        b.CrossJibanShiji = &blockRec<kbCJiban>;
        b.RenHyoushi = &blockRec<kbRHyoushi>;
        b.RenSekkeiHoushin = &blockRec<kbRHoushin>;
        b.RenKeijouSunpou = &blockRec<kbRKeijou>;
        b.RenJibanShiji = &blockRec<kbRJiban>;
        blockCalls.clear();
    }
    void TearDown() override
    {
        PrnNori::chapters() = savedNori_;
        basHei::chapters() = savedBlock_;
        mSubHanryoku::resetState();
    }
    PrnNori::ChapterTable savedNori_;
    basHei::BlockChapterTable savedBlock_;
};

ChapterWalk blockDriverOf(int16_t typeHan)
{
    return typeHan == 2 ? &basHei::PrintHeiReport : typeHan == 3 ? &basCross::PrintCrossReport : &basRen::PrintRenReport;
}

// The selected text goes to the context as the chosen bars, and expected is the whole call log
// joined with spaces, so an extra, missing or misplaced chapter fails the row.
struct BlockPlanCase {
    const char* name;
    Options o;
    const char* selected;
    const char* expected;
};

TEST_F(BlockPlan, ChapterOrderAndNumbersOnBothRoutes)
{
    // Opening pages log 0 because they come before chapter numbering starts. A ground check moves
    // the numbered chapters up by one, so the flat block's Haba goes from 3 to 4. Matome and the
    // common Ouryoku(0,1) need both beams and one section. The sub-heading number runs on from 2,
    // so the horizontal beam has 3 after the vertical one but 2 when alone, as in Dansei(2,2).
    const BlockPlanCase cases[] = {
        {"flat, supports, both beams, one section",
         {.typeHan = 2, .pIsCalc = true},
         "",
         "hHyoushi:0 hHoushin:0 hKeijou:0 hKyoyou:0 Haba:3 hSayou:3 hDan:4 hYoko:4 Matome:4 Ouryoku(0,1):5 "
         "Shiatsu:6 Anc:7 Oshinuki:8"},
        {"flat, supports, ground, horizontal beam only",
         {.typeHan = 2, .buntan = 2, .isSiji = true},
         "",
         "hHyoushi:0 hHoushin:0 hKeijou:0 hKyoyou:0 hJiban:0 Haba:4 hSayou:4 hDan:5 Ouryoku(2,0):6 Shiatsu:7 "
         "Oshinuki:8"},
        {"flat, supports, both beams, a section each",
         {.typeHan = 2, .danmen = 1},
         "",
         "hHyoushi:0 hHoushin:0 hKeijou:0 hKyoyou:0 Haba:3 hSayou:3 hDan:4 hYoko:4 Ouryoku(1,0):5 Ouryoku(2,0):6 "
         "Shiatsu:7 Oshinuki:8"},
        {"flat, elastic, ground, sections each, plate 3 computed, chosen bars",
         {.typeHan = 2, .kouzou = 1, .danmen = 1, .pplate = 3, .isSiji = true, .pIsCalc = true},
         "D13",
         "hHyoushi:0 hHoushin:0 hKeijou:0 hKyoyou:0 Hanryoku:0 hJiban:0 Haba:4 SayouD:5 Dansei(1,2):5 "
         "Sendan(1,2):5 Dansei(2,3):5 Sendan(2,3):5 Ouryoku(1,0):6 Ouryoku(2,0):7 Oshinuki:8"},
        {"flat, elastic, no ground",
         {.typeHan = 2, .kouzou = 1, .buntan = 1},
         "",
         "hHyoushi:0 hHoushin:0 hKeijou:0 hKyoyou:0 Hanryoku:0 Haba:3 SayouD:4 Dansei(1,2):4 Sendan(1,2):4 "
         "Ouryoku(1,0):5 Shiatsu:6 Oshinuki:7"},
        {"cross, supports, both beams, one section",
         {.typeHan = 3, .pIsCalc = true},
         "",
         "cHyoushi:0 cHoushin:0 cKeijou:0 Kyoyou:0 hSayou:3 hDan:4 hYoko:4 Matome:4 Ouryoku(0,1):5 Shiatsu:6 "
         "Anc:7"},
        {"cross, supports, ground, vertical beam only",
         {.typeHan = 3, .buntan = 1, .isSiji = true},
         "",
         "cHyoushi:0 cHoushin:0 cKeijou:0 Kyoyou:0 cJiban:0 hSayou:4 hDan:5 Ouryoku(1,0):6 Shiatsu:7"},
        {"cross, elastic, no ground",
         {.typeHan = 3, .kouzou = 1, .buntan = 1},
         "",
         "cHyoushi:0 Houshin:0 cKeijou:0 Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(1,2):3 Sendan(1,2):3 Ouryoku(1,0):4 "
         "Shiatsu:5"},
        {"cross, elastic, ground, plate 3 computed",
         {.typeHan = 3, .kouzou = 1, .buntan = 2, .pplate = 3, .isSiji = true, .pIsCalc = true},
         "",
         "cHyoushi:0 Houshin:0 cKeijou:0 Kyoyou:0 Hanryoku:0 cJiban:0 SayouD:4 Dansei(2,2):4 Sendan(2,2):4 "
         "Ouryoku(2,0):5 Anc:6"},
        {"slab, supports, both beams, one section",
         {.typeHan = 4, .pIsCalc = true},
         "",
         "rHyoushi:0 rHoushin:0 rKeijou:0 hKyoyou:0 Haba:3 Sayou:4 Tate:4 Yoko:4 Matome:4 Ouryoku(0,1):5 "
         "Shiatsu:6 Anc:7 Oshinuki:8"},
        {"slab, supports, ground, a section each",
         {.typeHan = 4, .danmen = 1, .isSiji = true},
         "",
         "rHyoushi:0 rHoushin:0 rKeijou:0 hKyoyou:0 rJiban:0 Haba:4 Sayou:5 Tate:5 Yoko:5 Ouryoku(1,0):6 "
         "Ouryoku(2,0):7 Shiatsu:8 Oshinuki:9"},
        {"slab, elastic, no ground",
         {.typeHan = 4, .kouzou = 1},
         "",
         "rHyoushi:0 Houshin:0 Keijou:0 hKyoyou:0 Hanryoku:0 Haba:3 SayouD:4 Dansei(1,2):4 Sendan(1,2):4 "
         "Dansei(2,3):4 Sendan(2,3):4 Matome:4 Ouryoku(0,1):5 Shiatsu:6 Oshinuki:7"},
    };
    for (const BlockPlanCase& c : cases) {
        for (Route route : {Route::Paper, Route::Document}) {
            // The third argument switches page numbers on. The check after the run expects them to
            // close the document, while the paper route must not end with them.
            setContext(1, 1, true, QString::fromUtf8(c.selected));
            blockCalls.clear();
            ReportValues v = values(c.o);
            ReportScript s(route, 2);
            blockDriverOf(c.o.typeHan)(v, route, 2, s);
            EXPECT_EQ(blockCalls.join(u' '), QString::fromUtf8(c.expected))
                << c.name << (route == Route::Paper ? " (paper)" : " (document)");
            // Documents close with the page numbers when they are on.
            const bool numbered = !s.ops().isEmpty() && s.ops().last().kind == ScriptOp::PageNumbers;
            EXPECT_EQ(numbered, route == Route::Document) << c.name;
        }
    }
}

TEST_F(BlockPlan, NamesAndTheDocumentBreakBeforeThePunchingPage)
{
    // Page numbers are left off here, so the operation count below sees nothing but what the
    // driver itself adds.
    setContext(1, 1);
    const struct {
        int16_t typeHan;
        const char* name;
    } kinds[] = {{2, "平板ブロック"}, {3, "十字ブロック"}, {4, "連続板"}};
    for (const auto& k : kinds) {
        ReportScript s(Route::Document, 1);
        blockDriverOf(k.typeHan)(values({.typeHan = k.typeHan}), Route::Document, 1, s);
        EXPECT_EQ(s.ReportStructName, QString::fromUtf8(k.name));
        EXPECT_EQ(s.ReportFrameWord, QStringLiteral("独立板"));
        // The recorders append no operations: the only one is the driver's
        // page break before the punching page (none for the cross block).
        EXPECT_EQ(s.ops().size(), k.typeHan == 3 ? 0 : 1) << k.name;
        if (!s.ops().isEmpty())
            EXPECT_EQ(s.ops().first().kind, ScriptOp::NewSheet);
    }
}

TEST_F(BlockPlan, ListStopsAfterTheFirstSheetAndTheList)
{
    for (int16_t typeHan : {2, 3, 4}) {
        for (Route route : {Route::Paper, Route::Document}) {
            // The first argument is 2 where the other tests pass 1, and that selects the list. The
            // driver must then leave after its own first sheet without reaching the numbered
            // chapters.
            setContext(2, 1, true);
            blockCalls.clear();
            ReportValues v = values({.typeHan = typeHan});
            ReportScript s(route, 2);
            blockDriverOf(typeHan)(v, route, 2, s);
            const QString first = typeHan == 2 ? QStringLiteral("hHyoushi:0")
                                  : typeHan == 3 ? QStringLiteral("cHyoushi:0")
                                                 : QStringLiteral("rHyoushi:0");
            EXPECT_EQ(blockCalls.join(u' '), first) << typeHan;
            // The list's own pages follow; the driver adds no page numbers
            // of its own (the list numbers its pages itself).
            EXPECT_FALSE(placements(s).isEmpty()) << typeHan;
            int numbered = 0;
            for (const ScriptOp& op : s.ops())
                numbered += op.kind == ScriptOp::PageNumbers ? 1 : 0;
            EXPECT_LE(numbered, 1);
            // The list always prints the stirrup rows.
            EXPECT_EQ(s.ReportStirrupFlag, 1);
        }
    }
}

// Covers two decisions made before the pages: whether the stirrup cells are printed, and whether
// the load share is acceptable at all.
TEST_F(BlockPlan, StirrupFlagByTheLoadedSlotAndALoadShareOutOfRange)
{
    setContext(1, 1);
    ReportValues v = values({.typeHan = 2, .buntan = 2});
    // With the horizontal beam alone, slot 2 decides. D10 in slot 1 belongs to the beam that is
    // not loaded, so the flag stays 0 until slot 2 is filled below.
    v.strSelStirrup = {QString(), QStringLiteral("D10"), QString()};
    ReportScript s(Route::Paper, 2);
    basHei::PrintHeiReport(v, Route::Paper, 2, s);
    EXPECT_EQ(s.ReportStirrupFlag, 0);
    v.strSelStirrup[2] = QStringLiteral("D13");
    ReportScript s2(Route::Paper, 2);
    basHei::PrintHeiReport(v, Route::Paper, 2, s2);
    EXPECT_EQ(s2.ReportStirrupFlag, 1);
    // Both directions side by side (a section each): the second direction's
    // stirrups keep the stirrup cells; with one common section they do not.
    for (int16_t danmen : {0, 1}) {
        // Both beams are loaded and the stirrups are in slot 2 alone. With danmen 1 that slot has
        // a section of its own and sets the flag; with danmen 0 it is ignored, so the expected
        // flag equals danmen.
        ReportValues both = values({.typeHan = 2, .danmen = danmen});
        both.strSelStirrup = {QString(), QString(), QStringLiteral("D10")};
        ReportScript s3(Route::Paper, 2);
        basHei::PrintHeiReport(both, Route::Paper, 2, s3);
        EXPECT_EQ(s3.ReportStirrupFlag, danmen) << danmen;
    }

    // A share outside 0-2 ends both routes with the bounds error, before
    // any page, so the back-ends show their message.
    for (int16_t typeHan : {2, 3, 4}) {
        for (Route route : {Route::Paper, Route::Document}) {
            ReportValues bad = values({.typeHan = typeHan, .buntan = 3});
            ReportScript b(route, 2);
            blockCalls.clear();
            try {
                blockDriverOf(typeHan)(bad, route, 2, b);
                ADD_FAILURE() << "no error for type " << typeHan;
            } catch (const vb::VbError& e) {
                // Number 9 is Visual Basic's "Subscript out of range". The log must also be empty
                // afterwards, so the share has to be checked before the first sheet and not when
                // the loads are printed.
                EXPECT_EQ(e.number(), 9);
            }
            EXPECT_TRUE(blockCalls.isEmpty());
        }
    }
}

// Compares function addresses, so the lookup by family must return the very drivers that
// blockDriverOf hands to the tests above.
TEST_F(BlockPlan, RegisteredForTheirFamilies)
{
    EXPECT_EQ(reportDriver(ReportFamily::Hei), &basHei::PrintHeiReport);
    EXPECT_EQ(reportDriver(ReportFamily::Cross), &basCross::PrintCrossReport);
    EXPECT_EQ(reportDriver(ReportFamily::Ren), &basRen::PrintRenReport);
}

} // namespace
} // namespace kovo
