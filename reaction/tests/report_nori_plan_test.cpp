// The slope-frame report driver: which chapters come, in which order and
// under which chapter number, on both routes; the list report stops after
// the first sheet.

#include "block_fullreport_fixture.h"
#include "report_nori_support.h"

#include "common/vb/vberror.h"

#include "reaction/inputview/calcview.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/result/res1session.h"

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// Shared log of the stub chapters. Each call appends one entry, the chapter's name and the value
// of ReportSectionNo at that moment, so the joined list shows order and numbering together. It
// sits at namespace scope because the stubs are free functions with no access to the fixture, and
// it keeps growing until somebody clears it.
QStringList calls;

// The name is a template argument, so every chapter gets a function of its own with the signature
// the table expects. The number is read while the driver is calling, which makes an entry such as
// "Sayou:3" a snapshot of the driver's state and not of the finished script.
template <const char* Name>
void rec(const ReportValues&, Route, int16_t, ReportScript& s)
{
    calls << QStringLiteral("%1:%2").arg(QLatin1String(Name)).arg(s.ReportSectionNo);
}

// Variant for chapters that are called once per direction. Both extra arguments go into the entry,
// so Dansei(1,2):3 and Dansei(2,3):3 stay distinguishable although they share chapter number 3.
template <const char* Name>
void recDS(const ReportValues&, Route, int16_t, ReportScript& s, int16_t d, int16_t sub)
{
    calls << QStringLiteral("%1(%2,%3):%4").arg(QLatin1String(Name)).arg(d).arg(sub).arg(s.ReportSectionNo);
}

// The flag is logged as 1 or 0. A single check for a common section reads Ouryoku(0,1), while
// separate checks per direction read Ouryoku(1,0) and Ouryoku(2,0).
void recOuryoku(const ReportValues&, Route, int16_t, ReportScript& s, int16_t i, bool common)
{
    calls << QStringLiteral("Ouryoku(%1,%2):%3").arg(i).arg(common ? 1 : 0).arg(s.ReportSectionNo);
}

// Named arrays are needed because a string literal cannot be a template argument for a const char*
// parameter, whereas the address of an object with static storage can.
constexpr char kHoushin[] = "Houshin", kKeijou[] = "Keijou", kKyoyou[] = "Kyoyou", kHanryoku[] = "Hanryoku",
               kJiban[] = "Jiban", kSayou[] = "Sayou", kSayouD[] = "SayouD", kTate[] = "Tate", kYoko[] = "Yoko",
               kMatome[] = "Matome", kDansei[] = "Dansei", kSendan[] = "Sendan", kSeinou[] = "Seinou",
               kShiatsu[] = "Shiatsu", kAnc[] = "Anc", kTugite[] = "Tugite";

// Replaces the chapter functions with the recorders, so the tests see the driver's plan without
// the chapters' contents. The first sheet does not go through this table, which is why the stress
// table can still be read from a script made with the stubs in place.
class NoriPlan : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calculation state is shared by the whole module, so it is reset before and after
        // each test to keep results of one test out of the next.
        mSubHanryoku::resetState();
        // This copy has to be taken before the first assignment below, since those write through a
        // reference into the live table.
        saved_ = PrnNori::chapters();
        PrnNori::ChapterTable& t = PrnNori::chapters();
        t.SekkeiHoushin = &rec<kHoushin>;
        t.KeijouSunpou = &rec<kKeijou>;
        t.KyoyouOuryoku = &rec<kKyoyou>;
        t.HanryokuKeisuu = &rec<kHanryoku>;
        t.JibanSiji = &rec<kJiban>;
        t.SayouKajyuu = &rec<kSayou>;
        t.SayouKajyuuDansei = &rec<kSayouD>;
        t.DanmenryokuTate = &rec<kTate>;
        t.DanmenryokuYoko = &rec<kYoko>;
        t.DanmenryokuMatome = &rec<kMatome>;
        t.DanmenryokuDansei = &recDS<kDansei>;
        t.SendanryokuDansei = &recDS<kSendan>;
        t.OuryokuSyousa = &recOuryoku;
        t.SeinouSyousa = &rec<kSeinou>;
        t.Shiatsu = &rec<kShiatsu>;
        t.AncPlate = &rec<kAnc>;
        t.Tugite = &rec<kTugite>;
        calls.clear();
    }
    void TearDown() override
    {
        // Without this the recorders would stay in the shared table and later tests in the same
        // program would run them instead of the real chapters.
        PrnNori::chapters() = saved_;
        mSubHanryoku::resetState();
    }
    PrnNori::ChapterTable saved_;
};

// One row of the plan table. Options not named in a row keep their defaults, and the expected text
// leaves out the two opening chapters that every row shares.
struct PlanCase {
    const char* name;
    Options o;
    int16_t waku;        // WakuCalcType
    const char* selected; // selected-bar text
    const char* expected;
};

TEST_F(NoriPlan, ChaptersAndNumbersOnBothRoutes)
{
    // The trailing space matters: the log is joined with single spaces and compared as one string
    // with this prefix and the row's text.
    const char* head = "Houshin:0 Keijou:0 ";
    // Numbers to trace: the chapters before the loads are logged with 0, then loads and section
    // forces share 3, and each later chapter adds one. The first row thus runs 3, 4, 5, 6, 7. A
    // ground check shifts all of these up by one, and dropping the plate chapter moves Tugite from
    // 7 to 6. Elastic rows use SayouD and pairs of Dansei and Sendan instead.
    const PlanCase cases[] = {
        {"common section, no ground check", {.pplate = 0, .pIsCalc = true}, 1, "",
         "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Shiatsu:5 Anc:6 Tugite:7"},
        {"ground check one higher", {.pplate = 0, .isSiji = true, .pIsCalc = true}, 1, "",
         "Kyoyou:0 Jiban:0 Sayou:4 Tate:4 Yoko:4 Matome:4 Ouryoku(0,1):5 Shiatsu:6 Anc:7 Tugite:8"},
        {"plate not checked: no plate chapter", {}, 1, "", "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        {"section per direction: horizontal checks one higher", {.danmen = 1}, 1, "",
         "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Ouryoku(1,0):4 Ouryoku(2,0):5 Shiatsu:6 Tugite:7"},
        {"vertical beams only", {.buntan = 1, .danmen = 1}, 1, "", "Kyoyou:0 Sayou:3 Tate:3 Ouryoku(1,0):4 Shiatsu:5 Tugite:6"},
        {"horizontal beams only", {.buntan = 2}, 1, "", "Kyoyou:0 Sayou:3 Yoko:3 Ouryoku(2,0):4 Shiatsu:5 Tugite:6"},
        {"SSL plate checked: plate without bearing", {.pplate = 3, .pIsCalc = true}, 1, "",
         "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Anc:5 Tugite:6"},
        {"SSL plate not checked: bearing", {.pplate = 3}, 1, "",
         "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        {"automatic design: no plate chapter", {.pIsCalc = true}, 1, "D13",
         "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        {"limit states: no materials, limit-state checks", {.pIsCalc = true}, 0, "",
         "Sayou:3 Tate:3 Yoko:3 Matome:3 Seinou:4 Shiatsu:5 Anc:6 Tugite:7"},
        {"sprayed frame alike", {.typeHan = 1}, 1, "", "Kyoyou:0 Sayou:3 Tate:3 Yoko:3 Matome:3 Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        {"elastic, shares by ratio", {.kouzou = 1}, 1, "",
         "Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(1,2):3 Sendan(1,2):3 Dansei(2,3):3 Sendan(2,3):3 Matome:3 "
         "Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        {"elastic, one direction carries", {.kouzou = 1, .kajuuBuntan = 1}, 1, "",
         "Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(0,2):3 Sendan(0,2):3 Ouryoku(0,1):4 Shiatsu:5 Tugite:6"},
        // The designed directions decide on both routes (the document used
        // to look at the load sharing alone).
        {"elastic, vertical beams only", {.kouzou = 1, .buntan = 1}, 1, "",
         "Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(1,2):3 Sendan(1,2):3 Ouryoku(1,0):4 Shiatsu:5 Tugite:6"},
        {"elastic, horizontal beams only", {.kouzou = 1, .buntan = 2, .kajuuBuntan = 2}, 1, "",
         "Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(2,2):3 Sendan(2,2):3 Ouryoku(2,0):4 Shiatsu:5 Tugite:6"},
        {"elastic, section per direction", {.kouzou = 1, .danmen = 1, .kajuuBuntan = 1}, 1, "",
         "Kyoyou:0 Hanryoku:0 SayouD:3 Dansei(1,2):3 Sendan(1,2):3 Dansei(2,3):3 Sendan(2,3):3 "
         "Ouryoku(1,0):4 Ouryoku(2,0):5 Shiatsu:6 Tugite:7"},
    };
    for (const PlanCase& c : cases) {
        for (Route route : {Route::Paper, Route::Document}) {
            // Names the row and the route in any failure message, as all combinations share one
            // assertion.
            SCOPED_TRACE(std::string(c.name) + (route == Route::Paper ? " / paper" : " / document"));
            setContext(1, c.waku, false, QString::fromUtf8(c.selected));
            // The log survives a run, so entries of the previous route would otherwise stand in
            // front of this one's.
            calls.clear();
            run(values(c.o), route);
            EXPECT_EQ(calls.join(QLatin1Char(' ')), QString::fromUtf8(head) + QString::fromUtf8(c.expected));
        }
    }
}

TEST_F(NoriPlan, ListReportStopsAfterTheFirstSheet)
{
    for (int16_t waku : {0, 1}) {
        for (Route route : {Route::Paper, Route::Document}) {
            setContext(2, waku);
            calls.clear();
            // Ground check and plate check are switched on because a full report would print
            // additional chapters for them; an empty log then shows that the list report reaches
            // none.
            const ReportScript s = run(values({.isSiji = true, .pIsCalc = true}), route);
            EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(s.ReportSectionNo, 0);
        }
    }
}

TEST_F(NoriPlan, DocumentPageNumbersAfterTheLastChapter)
{
    for (bool on : {false, true}) {
        setContext(1, 1, on);
        const ReportScript doc = run(values(), Route::Document);
        // last() must not be called on an empty list, so the test stops here if nothing was
        // written.
        ASSERT_FALSE(doc.ops().isEmpty());
        EXPECT_EQ(doc.ops().last().kind == ScriptOp::PageNumbers, on);
        const ReportScript paper = run(values(), Route::Paper);
        // Searches the whole paper script and not just its end, for both settings of the flag.
        for (const ScriptOp& op : paper.ops())
            EXPECT_NE(op.kind, ScriptOp::PageNumbers);
    }
}

// An error inside a chapter ends the document there; the driver returns.
void failing(const ReportValues&, Route, int16_t, ReportScript&)
{
    throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
}

TEST_F(NoriPlan, DocumentStopsAtAFailingChapter)
{
    // Overrides the recorder set by SetUp for the second chapter; TearDown puts the saved table
    // back.
    PrnNori::chapters().KeijouSunpou = &failing;
    setContext(1, 1);
    EXPECT_NO_THROW(run(values(), Route::Document));
    // Houshin was logged, Keijou threw without logging, and nothing followed. This check has to
    // precede the paper run, which would add a second Houshin entry to the uncleared log.
    EXPECT_EQ(calls.join(QLatin1Char(' ')), QStringLiteral("Houshin:0"));
    // On paper the same error is passed on to the caller.
    EXPECT_THROW(run(values(), Route::Paper), vb::VbError);
}

TEST_F(NoriPlan, StirrupFlagAndNames)
{
    ReportValues v = values({.buntan = 2});
    // Slot 2 belongs to the horizontal beam, the only one designed here. The names in the other
    // slots must not count, and a name made of blanks means no stirrups.
    v.strSelStirrup = {QStringLiteral("D10"), QStringLiteral("D10"), QStringLiteral("  ")};
    setContext(1, 1);
    EXPECT_EQ(run(v, Route::Paper).ReportStirrupFlag, 0); // horizontal beam designed, no stirrups
    v.strSelStirrup[2] = QStringLiteral("D13");
    const ReportScript s = run(v, Route::Paper);
    EXPECT_EQ(s.ReportStirrupFlag, 1);
    EXPECT_EQ(s.ReportStructName, QStringLiteral("のり枠"));
    EXPECT_EQ(s.ReportFrameWord, QStringLiteral("のり枠"));
    v.strSelStirrup = {};
    setContext(2, 1);
    EXPECT_EQ(run(v, Route::Paper).ReportStirrupFlag, 1); // the list always prints stirrups
}

// The fills of the first sheet's stress table (layouts F100_4_x).
QMap<QString, QString> stressTable(const ReportScript& s)
{
    // A placement text starts with the layout name, followed by "@". The first matching layout
    // supplies the fills. If none matches, the empty map makes the value checks fail, but checks
    // for a missing key would pass.
    for (const QString& p : placements(s))
        if (p.startsWith(QStringLiteral("F100_4_")))
            return fills(s, p.section(QLatin1Char('@'), 0, 0));
    return {};
}

// Both beams designed with a section each: the table prints both rows, and
// stirrups of either beam keep the stirrup cells; the beam without them
// shows "－" (nothing in the document). One column shows only the designed
// direction, so only its stirrups count.
TEST_F(NoriPlan, StirrupRowsOfBothBeamsInTheStressTable)
{
    setContext(1, 1);
    ReportValues v = values({.danmen = 1});
    v.strSelStirrup = {QString(), QString(), QStringLiteral("D10")};
    v.dblSelStirrupNum = {0, 0, 2};
    v.dblSelStirrupPitch = {0, 0, 275};
    v.intSelJudgeMark = {0, 0, 1};
    const ReportScript paper = run(v, Route::Paper);
    EXPECT_EQ(paper.ReportStirrupFlag, 1);
    QMap<QString, QString> f = stressTable(paper);
    EXPECT_EQ(f.value(QStringLiteral("縦ス鉄筋径")), QStringLiteral("－"));
    EXPECT_EQ(f.value(QStringLiteral("縦ス間隔")), QStringLiteral("－"));
    EXPECT_EQ(f.value(QStringLiteral("横ス鉄筋径")), QStringLiteral("D10"));
    EXPECT_EQ(f.value(QStringLiteral("横ス間隔")), QStringLiteral("275"));
    EXPECT_EQ(f.value(QStringLiteral("米印_横")), QStringLiteral("※"));
    EXPECT_FALSE(f.contains(QStringLiteral("米印_縦")));
    EXPECT_FALSE(f.value(QStringLiteral("コメント")).isEmpty());
    f = stressTable(run(v, Route::Document));
    // contains() is used because value() returns an empty string both for a missing cell and for
    // one filled with nothing.
    EXPECT_FALSE(f.contains(QStringLiteral("縦ス鉄筋径")));
    EXPECT_EQ(f.value(QStringLiteral("横ス鉄筋径")), QStringLiteral("D10"));

    // Neither beam has stirrups: no stirrup cells at all.
    v.strSelStirrup[2] = QStringLiteral("  ");
    // Count 2 and pitch 275 are still set in slot 2, so the blank name alone turns the flag off.
    EXPECT_EQ(run(v, Route::Paper).ReportStirrupFlag, 0);

    // A common section prints one column for the first direction alone.
    v = values();
    v.strSelStirrup = {QString(), QString(), QStringLiteral("D10")};
    EXPECT_EQ(run(v, Route::Paper).ReportStirrupFlag, 0);
}

// From the ticked candidates of the result window to the first sheet: a
// one-span frame on supports whose vertical beam carries its shear alone and
// whose horizontal beam leaves part of it to stirrups. The table shows the
// horizontal beam's stirrups as the section-check chapter designs them.
TEST_F(NoriPlan, StressTableShowsTheStirrupsOfTheTickedCandidates)
{
    result::Res1Session session(1);
    ASSERT_TRUE(fullreport::loadCalculatedBlock(fullreport::BlockKind::FlatBlock, &session, [](typHanInf& r) {
        r = fullreport::elasticFrame(1);
        r.Kouzou = 0;
        r.SekkeiAnchor = r.HoseiAnchor = 150.0f;
        for (int d = 1; d <= 2; ++d) {
            r.WakuKeijou(d, 1) = 1;
            r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = 0.5f;
        }
        // Called last so that it receives the frame with its dimensions already changed.
        inputview::SetShiatsuHaba(inputview::CalcDialog::Frame, r);
    }));
    const mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    // These assertions check the preconditions: both directions designed, a section each, and
    // stirrups in the horizontal beam only. If the calculation gives something else, the test ends
    // here and not in misleading table failures.
    ASSERT_EQ(st.HanInf.Buntan, 0);
    ASSERT_EQ(st.HanInf.Type_Danmen, 1);
    // The results count from 0, vertical then horizontal, whereas the report values keep the
    // horizontal beam in slot 2.
    const typDanmenKekka& tate = st.DanmenKekka[0];
    const typDanmenKekka& yoko = st.DanmenKekka[1];
    ASSERT_TRUE(tate.StirrupName.isEmpty());
    ASSERT_FALSE(yoko.StirrupName.isEmpty());
    ASSERT_NE(yoko.StirrupNum, 0);
    ASSERT_TRUE(yoko.JudgeMark);

    ReportValues v;
    SetPrintValues(st, v);
    const QMap<QString, QString> f = stressTable(run(v, Route::Paper));
    EXPECT_EQ(f.value(QStringLiteral("縦ス鉄筋径")), QStringLiteral("－"));
    // The expected cells come from the calculated result and not from fixed text, so this checks
    // the way from the state through SetPrintValues into the table.
    EXPECT_EQ(f.value(QStringLiteral("横ス鉄筋径")), yoko.StirrupName);
    EXPECT_EQ(f.value(QStringLiteral("横ス間隔")), QString::number(yoko.StirrupPitch));
    EXPECT_EQ(f.value(QStringLiteral("米印_横")), QStringLiteral("※"));
}

} // namespace
} // namespace kovo
