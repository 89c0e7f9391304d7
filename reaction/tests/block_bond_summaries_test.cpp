// The bond stress of the main bars beside the stirrups the section really
// has, and the summaries of a design held to the checks they sum: the
// stress table of the first sheet, the bar-size list (一覧表) and the
// result window, for the flat block and the cross block.

#include "block_fullreport_fixture.h"
#include "report_nori_support.h"
#include "section_fixture.h"

#include "reaction/report/content/block.h"
#include "reaction/report/content/nori.h"
#include "reaction/report/reportvalues.h"
#include "reaction/result/res1session.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/danmeninput.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kovo {
namespace {

using fullreport::BlockKind;
using section::typTekkinKouho;
using sectiontest::BarTableScope;
using sectiontest::DesignBench;

// A block beam b 480, h 300, d 240 mm with bars beside a 60 mm box-out,
// M 15 kN·m; SI allowable stresses σca 8, τca 0.36, τoa 1.6, σsa 180;
// D13 bars, at most four; D10 stirrups, two legs, 100 to 300 mm in steps
// of 25.
void blockBeam(DesignBench& t, int16_t kind, float S)
{
    typHanInf& r = t.rec;
    r.Type_Han = kind;
    r.WakuCalcType = 1;
    r.Type_Danmen = 0;
    r.Buntan = 0;
    r.Type_Haikin = 0;
    r.Type_SendanOuryoku = 0;
    r.Type_Sendan = 0;
    r.Type_CalcHaitiLen = 0;
    r.DanmenKeijou(1, 1) = 480;
    r.DanmenKeijou(1, 2) = 300;
    r.DanmenKeijou(1, 3) = 240;
    r.DanmenKeijou(1, 4) = 60;
    r.HaitiLenKeijyou(1, 1) = 300;
    r.Kyoyou[2] = 8;
    r.Kyoyou[3] = 0.36f;
    r.Kyoyou[5] = 1.6f;
    r.Kyoyou[6] = 180;
    r.Mmax[1] = 15;
    r.Smax[1] = S;
    t.ancNukikei = 60;
    t.common->SuiheiAki = 25;
    t.common->MinKaburi = 40;
    t.common->StirrupMarume = 25;
    t.range->IndexMin = 2;
    t.range->IndexMax = 2;
    t.range->MaxNum = 4;
    t.stirrup->IsSelect = true;
    t.stirrup->IndexTekkin = 1;
    t.stirrup->num = 2;
    t.stirrup->MinLen = 100;
    t.stirrup->MaxLen = 300;
}

// D13 × 4 in b 480, d 240: As 506.8, p = 506.8 / 480 / 240 → 0.0044,
// k = √((15p)² + 30p) − 15p = 0.369264 − 0.066 → 0.303, j = 1 − k/3 → 0.899,
// U = 40 mm. τo = S × 10³ / (U × n × j × d) = S × 10³ / 34521.6, rounded up
// at three decimals; halved where stirrups carry part of the shear.
//   S 20: τc = 20000 / (480 × 240) = 0.174 ≦ 0.36, no stirrups: 0.580.
//   S 43: τc = 0.374 > 0.36; 43000 / 34521.6 = 1.24560 → 1.246 whole,
//         0.62280 → 0.623 half. Placed stirrups: Sc = 0.36 × 480 × 240 ×
//         0.899 / 2 → 18642, Ss = 24358, s = 2 × 71.33 × 180 × 240 × 0.899
//         / 24358 → 227, 225 in steps of 25.
TEST(BlockBond, HalvedOnlyWhereStirrupsArePlaced)
{
    BarTableScope bars;
    struct Case {
        const char* what;
        int16_t kind;
        float S;
        std::function<void(DesignBench&)> adjust;
        bool needed, placed, passes;
        float tau0;
    };
    const auto none = [](DesignBench&) {};
    const auto notAllowed = [](DesignBench& t) { t.stirrup->IsSelect = false; };
    // d + φ/2 + φs + c = 240 + 6.35 + 9.53 + 50 = 305.88 > h 300, while the
    // bars alone need 296.35: the bars fit, the stirrups do not.
    const auto noRoom = [](DesignBench& t) { t.common->MinKaburi = 50; };
    const Case cases[] = {
        {"flat block, shear within τca", 2, 20, none, false, false, true, 0.580f},
        {"flat block, stirrups placed", 2, 43, none, true, true, true, 0.623f},
        {"flat block, stirrups not to be considered", 2, 43, notAllowed, true, false, false, 1.246f},
        {"flat block, stirrups the section cannot hold", 2, 43, noRoom, true, false, false, 1.246f},
        {"cross block, shear within τca", 3, 20, none, false, false, true, 0.580f},
        {"cross block, stirrups placed", 3, 43, none, true, true, true, 0.623f},
        {"cross block, stirrups not to be considered", 3, 43, notAllowed, true, false, false, 1.246f},
        {"cross block, stirrups the section cannot hold", 3, 43, noRoom, true, false, false, 1.246f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignBench t;
        blockBeam(t, c.kind, c.S);
        c.adjust(t);
        t.vars.TekkinKouho.at(0, 2).TekkinIndex = 2;
        t.vars.TekkinKouho.at(0, 2).TekkinIndex2 = 2;
        auto env = t.env();
        mSubHanryoku::PrepareDanmenInput(env);
        const bool passes = basCalc::CalcTanTekkin(env, 0, 2, 0, 480, 240, 300);
        const typTekkinKouho& r = t.vars.TekkinKouho.at(0, 2);
        EXPECT_EQ(r.n, 4);
        EXPECT_FLOAT_EQ(r.j, 0.899f);
        EXPECT_FLOAT_EQ(r.u1, 40.0f);
        EXPECT_EQ(r.NeedStirrup, c.needed);
        EXPECT_EQ(r.StirrupIndex != 0 && r.nw != 0, c.placed);
        EXPECT_FLOAT_EQ(r.Tau0, c.tau0);
        EXPECT_FALSE(r.OutTau0);
        EXPECT_EQ(passes, c.passes);
        if (c.placed) {
            EXPECT_FLOAT_EQ(r.Sc, 18642.0f);
            EXPECT_FLOAT_EQ(r.s, 225.0f);
        }
    }

    // The bond stress decides: τoa 1.2 passes the halved 0.623 beside placed
    // stirrups and fails the whole 1.246 where the section holds none.
    for (bool room : {true, false}) {
        DesignBench t;
        blockBeam(t, 2, 43);
        t.rec.Kyoyou[5] = 1.2f;
        if (!room)
            noRoom(t);
        t.vars.TekkinKouho.at(0, 2).TekkinIndex = 2;
        auto env = t.env();
        mSubHanryoku::PrepareDanmenInput(env);
        basCalc::CalcTanTekkin(env, 0, 2, 0, 480, 240, 300);
        EXPECT_EQ(t.vars.TekkinKouho.at(0, 2).OutTau0, !room) << room;
    }
}

// The library state of a calculated block whose design row `row` (D13 …) is
// ticked in the result window, failing or not; state adjusts the section
// settings after the standard ones are made.
bool tickedBlock(BlockKind k, result::Res1Session& session, const std::function<void(typHanInf&)>& adjust,
                 const std::function<void(mSubHanryoku::ModuleState&)>& state,
                 const std::function<bool(const typTekkinKouho&)>& pick)
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    fullreport::prepareBars(st);
    section::SetTekkinTable(&st.Kikaku.KoIkeiTable);
    st.HanInf = fullreport::blockRecord(k);
    if (adjust)
        adjust(st.HanInf);
    if (state)
        state(st);
    // Its flag is not a refusal: a failing ground check is a verdict the
    // result window shows.
    mSubHanryoku::CalcHanryoku(st.HanInf);
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    session.setShowFailures(true);
    session.Open();
    const int g = session.shownGrid();
    const int16_t dir = int16_t(g % 2);
    for (int16_t j = 1; j <= 12; ++j) {
        if (session.grid(g).text(2, j).isEmpty())
            continue;
        if (pick(st.SectionDesign.TekkinKouho.at(dir, j))) {
            session.SelectCandidateRow(g, 1, j, 1);
            // What the window hands to the list report.
            session.CopyListRows();
            st.SelectTekkinText.clear();
            st.Report.ReportKind = 1;
            return session.tickedFlag(g);
        }
    }
    return false;
}

ReportScript fullReport(BlockKind k, int16_t reportKind, Route route)
{
    mSubHanryoku::state().Report.ReportKind = reportKind;
    ReportValues v;
    SetPrintValues(mSubHanryoku::state(), v);
    ReportScript s(route, 2);
    if (k == BlockKind::CrossBlock)
        basCross::PrintCrossReport(v, route, 2, s);
    else
        basHei::PrintHeiReport(v, route, 2, s);
    return s;
}

// The τo line of a shear page as the layout prints it: true when the
// layout's formula ends in "／ 2".
bool layoutHalves(const QString& stem)
{
    QFile f(QDir(testsupport::deliveredFolder()).absoluteFilePath(QStringLiteral("HanData/form/%1.jfm").arg(stem)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << stem.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray texts = doc.value(QStringLiteral("layouts")).toArray().at(0).toObject().value(QStringLiteral("texts")).toArray();
    for (const QJsonValue& t : texts) {
        const QString line = t.toObject().value(QStringLiteral("text")).toString();
        if (line.startsWith(QStringLiteral("τo ＝ Smax")))
            return line.contains(QRegularExpression(QStringLiteral("d\\)\\s*／\\s*2")));
    }
    ADD_FAILURE() << "no bond-stress formula on " << stem.toStdString();
    return false;
}

class BlockSummaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
    }
    void TearDown() override
    {
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    QString delivered_;
};

// The shear page of the chosen row through both routes: the τo printed is
// Smax × 10³ / (U × n × j × d) of the printed operands, halved exactly where
// the page's formula says so, which is where stirrups stand; the result
// window shows the same τo.
TEST_F(BlockSummaries, PrintedBondStressFollowsThePlacedStirrups)
{
    struct Case {
        const char* what;
        BlockKind kind;
        std::function<void(mSubHanryoku::ModuleState&)> state;
        std::function<bool(const typTekkinKouho&)> pick;
        const char* shearStem;
        bool halved;
        std::function<void(typHanInf&)> han = {};
    };
    const auto placed = [](const typTekkinKouho& r) { return r.StirrupIndex != 0 && r.nw != 0; };
    const auto unplaced = [](const typTekkinKouho& r) { return r.StirrupIndex != 0 && r.nw == 0; };
    const auto needed = [](const typTekkinKouho& r) { return r.NeedStirrup && !r.NoBarsPlaced; };
    const auto notAllowed = [](mSubHanryoku::ModuleState& st) { st.CurStirrupRange->IsSelect = false; };
    // The cross block's bars over 280 mm in b 400: 2 × 58 + 280 = 396 fits,
    // 2 × (58 + 9.53) + 280 = 415 does not; the depth holds both.
    const auto noRoom = [](mSubHanryoku::ModuleState& st) { st.CurDanmenCommon->MinKaburi = 58; };
    const Case cases[] = {
        {"flat block, stirrups placed", BlockKind::FlatBlock, {}, placed, "N15X_1", true},
        {"flat block, stirrups not considered", BlockKind::FlatBlock, notAllowed, needed, "N15X_2", false},
        {"cross block, stirrups placed", BlockKind::CrossBlock, {}, placed, "N15X_1", true},
        {"cross block, stirrups not considered", BlockKind::CrossBlock, notAllowed, needed, "N15X_2", false},
        {"cross block, stirrups the section cannot hold", BlockKind::CrossBlock, noRoom, unplaced, "N15X_5", false},
        {"cross block, mean shear stress, stirrups the section cannot hold", BlockKind::CrossBlock, noRoom, unplaced,
         "N15X_6", false, [](typHanInf& r) { r.Type_SendanOuryoku = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        result::Res1Session session(1);
        ASSERT_TRUE(tickedBlock(c.kind, session, c.han, c.state, c.pick));
        EXPECT_EQ(layoutHalves(QString::fromUtf8(c.shearStem)), c.halved);
        const int g = session.shownGrid();
        const QString windowTau0 = session.grid(g).text(8, session.tickedRow(g));
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = fullReport(c.kind, 1, route);
            const auto p = noritest::fills(s, QString::fromUtf8(c.shearStem));
            ASSERT_TRUE(p.contains(QStringLiteral("τo"))) << noritest::placements(s).join(u' ').toStdString();
            const double smax = p.value(QStringLiteral("Smax")).toDouble();
            const double u = p.value(QStringLiteral("U")).toDouble();
            const double n = p.value(QStringLiteral("本数")).toDouble();
            const double j = p.value(QStringLiteral("j")).toDouble();
            const double d = p.value(QStringLiteral("d")).toDouble();
            double tau0 = smax * 1000 / (u * n * j * d);
            if (c.halved)
                tau0 /= 2;
            // Rounded up at the printed three decimals; the operands printed
            // to their own decimals leave at most one unit of the last.
            EXPECT_NEAR(p.value(QStringLiteral("τo")).toDouble(), std::ceil(tau0 * 1000 - 1e-6) / 1000, 0.0011)
                << p.value(QStringLiteral("τo")).toStdString();
            EXPECT_EQ(p.value(QStringLiteral("τo")), windowTau0);
        }
    }
}

// The summaries of a cross block whose ground fails (qa one below q) and of
// the same block on ground that holds: the stress table of the first sheet
// and every row of the list carry the ground's verdict and name it, and an
// OUT from the section names the section's cause.
TEST_F(BlockSummaries, SummariesCarryEveryCheckThatCanFailTheCandidate)
{
    for (bool groundFails : {true, false}) {
        SCOPED_TRACE(groundFails ? "ground fails" : "ground holds");
        result::Res1Session session(1);
        double q = 0;
        ASSERT_TRUE(tickedBlock(
            BlockKind::CrossBlock, session, {},
            {}, [](const typTekkinKouho& r) { return r.StirrupIndex != 0 && r.nw != 0; }));
        // The bearing pressure of the calculation, then qa set against it.
        q = mSubHanryoku::state().HanInf.q;
        ASSERT_GT(q, 1);
        const float qa = groundFails ? float(std::floor(q) - 1) : float(std::ceil(q) + 1);
        result::Res1Session again(1);
        ASSERT_TRUE(tickedBlock(
            BlockKind::CrossBlock, again, [&](typHanInf& r) { r.Siji = qa; }, {},
            [](const typTekkinKouho& r) { return r.StirrupIndex != 0 && r.nw != 0; }));
        const int g = again.shownGrid();
        // The result window: the ground line's verdict, the ticked row passing
        // its own checks.
        EXPECT_EQ(again.labels().ground.verdict.text, groundFails ? QStringLiteral("OUT") : QStringLiteral("OK"));
        EXPECT_EQ(again.grid(g).text(result::SingleOverallCol, again.tickedRow(g)), QStringLiteral("1"));
        const QString qText = QString::number(std::lround(q));
        const QString qaText = QString::number(std::lround(qa));
        for (Route route : {Route::Paper, Route::Document}) {
            SCOPED_TRACE(route == Route::Paper ? "paper" : "document");
            // First sheet of the full report.
            const ReportScript full = fullReport(BlockKind::CrossBlock, 1, route);
            const auto table = noritest::fills(full, QStringLiteral("F100_4_2"));
            EXPECT_EQ(table.value(QStringLiteral("判定")), groundFails ? QStringLiteral("OUT") : QStringLiteral("OK"));
            if (groundFails)
                EXPECT_EQ(table.value(QStringLiteral("理由")),
                          QStringLiteral("OUT の理由：地盤の支持力　q ＝ %1 ＞ qa ＝ %2 (kN/m²)").arg(qText, qaText));
            else
                EXPECT_FALSE(table.contains(QStringLiteral("理由")));
            // The required area and the note on what decides the bars.
            const auto forces = noritest::fills(full, QStringLiteral("F100_3_2"));
            EXPECT_TRUE(forces.value(QStringLiteral("必要鉄筋量注")).contains(QStringLiteral("の照査で判定")));

            // The list: every designed row carries the ground's verdict, the
            // bearing line stands below the table.
            const ReportScript list = fullReport(BlockKind::CrossBlock, 2, route);
            const auto rows = noritest::fills(list, QStringLiteral("I_3"));
            // The list's rows are the window's designed rows in their order.
            QList<int> windowRows;
            for (int row = 1; row <= 12; ++row)
                if (!again.grid(g).text(2, row).isEmpty())
                    windowRows << row;
            int designed = 0;
            for (int n = 1; n <= 12; ++n) {
                const QString bar = rows.value(QStringLiteral("鉄筋径1_%1").arg(n));
                if (bar.isEmpty())
                    continue;
                ++designed;
                ASSERT_LE(n, windowRows.size());
                const int row = windowRows[n - 1];
                EXPECT_EQ(again.grid(g).text(2, row), bar);
                const bool rowPasses = again.grid(g).text(result::SingleOverallCol, row) == QStringLiteral("1");
                EXPECT_EQ(rows.value(QStringLiteral("判定_%1").arg(n)),
                          rowPasses && !groundFails ? QStringLiteral("OK") : QStringLiteral("OUT"))
                    << bar.toStdString();
            }
            EXPECT_GT(designed, 0);
            EXPECT_EQ(rows.value(QStringLiteral("構造判定1")),
                      QStringLiteral("地盤の支持力　q ＝ %1 %2 qa ＝ %3 (kN/m²)　…%4")
                          .arg(qText, groundFails ? QStringLiteral("＞") : QStringLiteral("≦"), qaText,
                               groundFails ? QStringLiteral("OUT") : QStringLiteral("OK")));
        }
    }

    // An OUT of the section itself names its cause: stirrups needed that the
    // section cannot hold.
    result::Res1Session session(1);
    ASSERT_TRUE(tickedBlock(
        BlockKind::CrossBlock, session, {},
        [](mSubHanryoku::ModuleState& st) { st.CurDanmenCommon->MinKaburi = 58; },
        [](const typTekkinKouho& r) { return r.StirrupIndex != 0 && r.nw == 0; }));
    const ReportScript full = fullReport(BlockKind::CrossBlock, 1, Route::Paper);
    const auto table = noritest::fills(full, QStringLiteral("F100_4_2"));
    EXPECT_EQ(table.value(QStringLiteral("判定")), QStringLiteral("OUT"));
    EXPECT_EQ(table.value(QStringLiteral("理由")), QStringLiteral("OUT の理由：スターラップを配置できない"));
}

} // namespace
} // namespace kovo
