// The limit-state check chapter of the slope-frame report on both routes:
// the page sequence with its placements and breaks (stirrups, judgements),
// the cap lines at and beyond their limits, the bar-ratio judgement, the
// mortar and concrete subscripts, the route differences of the texts, a
// two-digit chapter number, the cover line, unset values, the harness over
// every layout and template, and the pages of a calculated frame.

#include "report_limitstate_frame.h"
#include "report_nori_support.h"
#include "report_support.h"
#include "section_fixture.h"

#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_seinou_checks.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/result/seinousession.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/seinoucheck.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/report/textdump.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kovo {
namespace {

using namespace noritest;

// Coefficients shared by the hand-made candidate and the harness frames. Index 1 serves the
// ultimate checks and index 2 the crack checks: with γc 1.3 and 1.0, f'ck 18 gives the 13.85 of
// ResMoment and the 18 of ResSendanHibi in seinouItem.
std::shared_ptr<CDataSeinouKeisuu> seinouCoefficients()
{
    auto k = std::make_shared<CDataSeinouKeisuu>();
    k->fck = 18;
    k->Ec = 22;
    k->fyk = 345;
    k->Es = 200;
    k->fwyk = 295;
    k->Sigmaa = 120;
    CDataGammaKeisuu& g = *k->GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
        g.setGammaC(i, i == 1 ? 1.3f : 1.0f);
        g.setGammaS(i, 1.0f);
        g.setGammaf(i, 1.0f);
        g.setGammaa(i, 1.0f);
        g.setGammai(i, 1.0f);
    }
    // The member factors count from 1, so entry i comes from gb[i - 1]. The first, 1.1, belongs to
    // bending: Mu 54.2 / 1.1 = 49.27, the Mud of seinouItem.
    const float gb[5] = {1.1f, 1.3f, 1.1f, 1.3f, 1.0f};
    for (int16_t i = 1; i <= 5; ++i)
        g.setGammab(i, gb[i - 1]);
    return k;
}

// A checked candidate with every judgement at judgement (1, 0, -32768).
std::shared_ptr<CResSeinouItem> seinouItem(int16_t judgement)
{
    // The numbers are fixed and only the judgements follow the argument. A failing or uncomputed
    // candidate thus prints the same values as a passing one, and a test sees what the judgement
    // alone changes on the pages.
    auto it = std::make_shared<CResSeinouItem>();
    CResTekkinInf& t = *it->ResTekkinInf;
    t.Zaishitu = QStringLiteral("SD345");
    t.YobikeiIndex = 2; // D13 of the test bar table: 4 bars 506.8 mm2
    t.n = 4;
    t.HaitiLen = 220;
    t.c = 50;
    t.cs = 73;
    t.a = 60;
    CResStirrupInf& st = *it->ResStirrupInf;
    st.Zaishitu = QStringLiteral("SD295A");
    st.Yobikei = QStringLiteral("D10");
    st.Phaiw = 9.53f;
    st.nw = 2;
    st.s = 200;
    st.StirrupAs = 142.7f;
    CResMoment& m = *it->ResMoment;
    // α, ε'cu and k1 lie beyond their limits in this candidate: 0.88 − 0.004 × 18 = 0.808 is cut
    // to 0.68, 0.00457 to 0.0035 and 1 − 0.003 × 18 = 0.946 to 0.85. Their cap lines are therefore
    // printed unless a test changes the computed value.
    m.AlphaCalc = 0.808f;
    m.Alpha = 0.68f;
    m.EcuCalc = 0.00457f;
    m.Ecu = 0.0035f;
    m.fcd = 13.85f;
    m.fyd = 345;
    m.p = 0.0092f;
    m.pb = 0.0189f;
    // 0.75 × 0.0189, the limit that the bar ratio p is judged against; p = 0.0092 is well below
    // it.
    m.pb75 = 0.0142f;
    m.Syousa_p_Hantei = judgement;
    m.beta = 0.8f;
    m.k1Calc = 0.946f;
    m.k1 = 0.85f;
    m.k2 = 0.0f;
    m.Mu = 54.2f;
    m.Mud = 49.27f;
    m.Syousa_Mud = 0.41f;
    m.Syousa_Mud_Fugou = QStringLiteral("≦");
    m.Syousa_Mud_Hantei = judgement;
    CResSendan& sd = *it->ResSendan;
    sd.fvcdCalc = 0.48f;
    sd.fvcd = 0.48f;
    sd.BetadCalc = 1.25f;
    sd.Betad = 1.25f;
    sd.BetapCalc = 0.97f;
    sd.Betap = 0.97f;
    sd.Vcd = 25.6f;
    sd.fwyd = 295;
    sd.Z = 200;
    sd.Vsd = 38.3f;
    // The sum of the two parts above, 25.6 + 38.3; the design shear of 35 takes 0.55 of it.
    sd.Vyd = 63.9f;
    sd.fwcdCalc = 4.65f;
    sd.fwcd = 4.65f;
    sd.Vwcd = 164.5f;
    sd.SyousaVwcdFugou = QStringLiteral("≦");
    sd.SyousaVwcdHantei = judgement;
    sd.SyousaVd = 0.55f;
    sd.SyousaVdFugou = QStringLiteral("≦");
    sd.SyousaVdHantei = judgement;
    CResMageHibi& h = *it->ResMageHibi;
    // 0.005 × the cover of 50 mm set above.
    h.wa = 0.25f;
    h.waKeisuu = 0.005f;
    h.waBikou = QStringLiteral("を用いて、「一般の環境」として求める。");
    h.nDash = 9.09f;
    h.K = 0.335f;
    h.j = 0.888f;
    h.Sigmase = 120.5f;
    h.w = 0.192f;
    h.Syousaw = 0.77f;
    h.SyousaFugou = QStringLiteral("≦");
    h.SyousaHantei = judgement;
    CResSendanHibi& sh = *it->ResSendanHibi;
    sh.fcd = 18;
    sh.fvcdCalc = 0.52f;
    sh.fvcd = 0.52f;
    sh.Vcd = 26.2f; // below the design shear 30.25: the stirrups carry the rest
    // 0.7 × 26.2. The design shear of 30.25 reaches it, which is why judgement 1 goes with ≧.
    sh.Vcd7 = 18.34f;
    // Judgement 1 means here that the shear-crack check is needed, not that something passed. With
    // 0 and with the uncomputed marker the sign is ＜.
    sh.Vcd7Fugou = judgement == 1 ? QStringLiteral("≧") : QStringLiteral("＜");
    sh.Vcd7Hantei = judgement;
    // (30.25 − 26.2) × 1000 × 200 / (142.7 × 200) = 28.38, with s and z both 200; divided by the
    // allowable 120 it gives the 0.24 below.
    sh.Sigmawpd = 28.38f;
    sh.SyousaSigmawpd = 0.24f;
    sh.SyousaSigmawpdFugou = QStringLiteral("≦");
    sh.SyousaSigmawpdHantei = judgement;
    return it;
}

// What the pages of the chapter branch on: stirrups, judgement and frame material, with the
// section number printed in the headings.
struct SeinouFrame {
    bool stirrups = true;
    // 1 passes, 0 fails and -32768 marks a check that was not computed.
    int16_t judgement = 1;
    bool mortar = false;   // sprayed mortar; else cast-in-place concrete
    int16_t section = 5;
};

// The report values of a 300 × 300 frame with the candidate of seinouItem. A new candidate and new
// coefficients are made at every call, so a test may change them without touching another case.
ReportValues limitValues(const SeinouFrame& f)
{
    ReportValues v = values({.typeHan = int16_t(f.mortar ? 1 : 0)});
    v.strWakuzaiName = f.mortar ? QStringLiteral("モルタル") : QStringLiteral("コンクリート");
    v.objSeinouKeisuu = seinouCoefficients();
    auto w = std::make_shared<CResWakuInf>();
    w->b = 300;
    w->h = 300;
    w->d = 230;
    v.objWakuInf = w;
    v.objSeinouItem = seinouItem(f.judgement);
    // Printed as D1 on the first page of the chapter.
    v.dblShiatsu3 = 100;
    v.sngMdash_Moment = 20.5f;
    v.sngVdash_Sendan = 35.0f;
    v.sngMdash_MageHibi = 15.2f;
    // The design shear of the crack check. It exceeds the candidate's Vcd of 26.2, so the chapter
    // ends with N15S11_True, where the stirrups carry the rest.
    v.sngVdash_SendanHibi = 30.25f;
    v.sngMd_Moment = 20.5f;
    v.sngVd_Sendan = 35.0f;
    v.sngMd_MageHibi = 15.2f;
    v.sngVd_SendanHibi = 30.25f;
    return v;
}

// Fixture for the check chapter. It keeps a small bar table registered for the whole test and
// offers chapter(), which runs the check pages alone, without the rest of the report.
class NoriSeinou : public ::testing::Test {
protected:
    // A fresh library state registers its own (empty) bar table: put the
    // test's table back in place after it.
    void SetUp() override
    {
        mSubHanryoku::resetState();
        section::SetTekkinTable(&bars_.table);
    }
    void TearDown() override { mSubHanryoku::resetState(); }

    // Owns the bar table whose address SetUp registers. As a member it lives as long as the test
    // does, so the registered pointer stays valid while pages look up bar names.
    sectiontest::BarTableScope bars_;

    // Sets up the module state for the frame and runs the check chapter into a new script. Values
    // passed in given replace the standard ones, but stirrups, material and section number still
    // come from f, so f has to describe the same frame as the values.
    ReportScript chapter(const SeinouFrame& f, Route route, const ReportValues* given = nullptr)
    {
        setContext(1, 0, false, {}, f.stirrups);
        // Written after setContext, which prepares the context these two settings belong to.
        auto& st = mSubHanryoku::state();
        st.HanInf.Type_Han = f.mortar ? 1 : 0;
        st.HanInf.FukitukeZaiIndex = 0;
        const ReportValues v = given ? *given : limitValues(f);
        ReportScript s(route, 2);
        s.ReportSectionNo = f.section;
        PrnNori::PrintSeinouSyousa(v, route, 2, s);
        return s;
    }
};

// The page sequence as one string, for example "N15S01_1 N15S01_2@15000 N15S01_3@19600 |": stems
// in order, positions after @, and "|" at the end of a sheet.
QString seinouPages(const ReportScript& s)
{
    return placements(s).join(QLatin1Char(' '));
}

// Compares the complete page sequence for stirrups or none, the three judgements and mortar, then
// replays the paper script by hand to see that its layouts are opened and closed in pairs.
TEST_F(NoriSeinou, PageSequenceByStirrupsAndJudgementsOnBothRoutes)
{
    // The stirrup material page N15S01_2 exists with stirrups only. Without it N15S01_3 moves up
    // from 19600 to 15500, as headBare has it.
    const QString head = QStringLiteral("N15S01_1 N15S01_2@15000 N15S01_3@19600 | N15S02 | N15S03 | N15S04 | ");
    const QString headBare = QStringLiteral("N15S01_1 N15S01_3@15500 | N15S02 | N15S03 | N15S04 | ");
    // Starts with the break that ends the sheet of N15S08. A case appends what follows
    // N15S11_VHantei: N15S11_True on a sheet of its own, N15S11_False on the same sheet, or just
    // the final break.
    const QString tail = QStringLiteral("| N15S09 | N15S10 | N15S11 N15S11_Con@16200 N15S11_VHantei@17500 ");
    struct Case {
        const char* name;
        SeinouFrame f;
        QString paper;
    } const cases[] = {
        {"stirrups, all passing", {true, 1},
         head + "N15S05 N15S05_OK@25300 | N15S06 N15S07_1True@17000 | N15S07_2 N15S08_1True@5500 N15S08_OK@17000 " +
             tail + "| N15S11_True |"},
        {"stirrups, failing", {true, 0},
         head + "N15S05 N15S05_OUT@25300 | N15S06 N15S07_1True@17000 | N15S07_2 N15S08_1True@5500 N15S08_OUT@17000 " +
             tail + "|"},
        {"stirrups, not computed", {true, -32768},
         head + "N15S05 | N15S06 N15S07_1True@17000 | N15S07_2 N15S08_1True@5500 " + tail + "|"},
        {"no stirrups, all passing: one sheet from N15S06 to N15S08_OK", {false, 1},
         headBare + "N15S05 N15S05_OK@25300 | N15S06 N15S07_1False@17000 N15S07_2@18800 N15S08_1False@22800 "
                    "N15S08_OK@25600 " +
             tail + "N15S11_False@18800 |"},
        {"no stirrups, failing", {false, 0},
         headBare + "N15S05 N15S05_OUT@25300 | N15S06 N15S07_1False@17000 N15S07_2@18800 N15S08_1False@22800 "
                    "N15S08_OUT@25600 " +
             tail + "|"},
        {"no stirrups, not computed", {false, -32768},
         headBare + "N15S05 | N15S06 N15S07_1False@17000 N15S07_2@18800 N15S08_1False@22800 " + tail + "|"},
        {"mortar", {true, 1, true},
         head + "N15S05 N15S05_OK@25300 | N15S06 N15S07_1True@17000 | N15S07_2 N15S08_1True@5500 N15S08_OK@17000 "
                "| N15S09 | N15S10 | N15S11 N15S11_Mor@16200 N15S11_VHantei@17500 | N15S11_True |"},
    };
    // Passing adds the _OK pages and failing the _OUT pages; a check that was not computed adds
    // neither. Without stirrups the shear pages are short enough to share one sheet, so the break
    // before N15S07_2 disappears.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportScript paper = chapter(c.f, Route::Paper);
        EXPECT_EQ(seinouPages(paper), c.paper);
        // The document has the same pages and breaks, without the paper's
        // subscript notes (its templates follow each other, no positions).
        const QRegularExpression at(QStringLiteral("@\\d+"));
        QString doc = c.paper;
        // The two subscript notes are removed while they still carry their positions. After the
        // positions are stripped these literals would no longer match.
        doc.remove(QStringLiteral("N15S11_Con@16200 ")).remove(QStringLiteral("N15S11_Mor@16200 ")).remove(at);
        EXPECT_EQ(seinouPages(chapter(c.f, Route::Document)).remove(at), doc);
        // Every layout is drawn once, closed before the next starts, with
        // the continuation of its placement.
        bool open = false;
        // Holds the continued flag of the open layout. EndPage has to repeat the flag its Place
        // was given, as the loop below checks.
        bool continued = false;
        // A small state machine: Place may come only while nothing is open, EndPage only while
        // something is, and NewSheet only between layouts. The check after the loop catches a
        // layout left open at the end.
        for (const ScriptOp& op : paper.ops()) {
            if (op.kind == ScriptOp::Place) {
                EXPECT_FALSE(open) << op.stem.toStdString();
                open = true;
                continued = op.continued;
            } else if (op.kind == ScriptOp::EndPage) {
                EXPECT_TRUE(open);
                EXPECT_EQ(op.continued, continued);
                open = false;
            } else if (op.kind == ScriptOp::NewSheet) {
                EXPECT_FALSE(open);
            }
        }
        EXPECT_FALSE(open);
    }
}

// Puts a computed value exactly at its limit and then just past it. At the limit the sign is ≦ and
// the cap line stays unwritten; past it the sign is ＞ and the line names the value used. For α,
// 0.68 prints no line and 0.69 prints ∴α=0.68.
TEST_F(NoriSeinou, CapLinesAtAndBeyondTheirLimits)
{
    using Set = void (*)(CResSeinouItem&, bool);
    struct Case {
        const char* name;
        const char* stem;
        Set set;
        // The parts of the cap line and, in beyond, their texts at the same index. Most lines are
        // split into symbol, subscript and number because the subscript has a field of its own.
        QStringList fields;
        QStringList beyond;
        const char* sign; // the sign before the limit: "≦" at it, "＞" beyond
    } const cases[] = {
        {"alpha", "N15S04", [](CResSeinouItem& i, bool b) { i.ResMoment->AlphaCalc = b ? 0.69f : 0.68f; },
         {"AlphaComent"}, {"∴α=0.68"}, "AlphaFugou"},
        {"ecu above", "N15S04", [](CResSeinouItem& i, bool b) { i.ResMoment->EcuCalc = b ? 0.0036f : 0.0035f; },
         {"E", "Soeji", "EcuAns"}, {"∴ε'", "cu", "=0.0035"}, nullptr},
        {"ecu below", "N15S04",
         [](CResSeinouItem& i, bool b) {
             // ε'cu is bounded on both sides. Here past the limit means below it: 0.0024 is raised
             // to 0.0025, so the value used has to be changed along with the computed one.
             i.ResMoment->EcuCalc = b ? 0.0024f : 0.0025f;
             i.ResMoment->Ecu = 0.0025f;
         },
         {"E", "Soeji", "EcuAns"}, {"∴ε'", "cu", "=0.0025"}, nullptr},
        {"k1", "N15S05", [](CResSeinouItem& i, bool b) { i.ResMoment->k1Calc = b ? 0.851f : 0.85f; },
         {"k", "Soeji", "k1Ans"}, {"∴k", "1", "=0.85"}, "k1Fugou"},
        {"fvcd", "N15S06", [](CResSeinouItem& i, bool b) { i.ResSendan->fvcdCalc = b ? 0.721f : 0.72f; },
         {"f", "Soeji", "fvcdAns"}, {"∴f", "vcd", "=0.72"}, "fvcdFugou"},
        {"beta d", "N15S06", [](CResSeinouItem& i, bool b) { i.ResSendan->BetadCalc = b ? 1.51f : 1.5f; },
         {"Bd", "Soejid", "BetadAns"}, {"∴β", "d", "=1.5"}, "BetadFugou"},
        {"beta p", "N15S06", [](CResSeinouItem& i, bool b) { i.ResSendan->BetapCalc = b ? 1.51f : 1.5f; },
         {"Bp", "Soejip", "BetapAns"}, {"∴β", "p", "=1.5"}, "BetapFugou"},
        {"fwcd", "N15S08_1True", [](CResSeinouItem& i, bool b) { i.ResSendan->fwcdCalc = b ? 9.81f : 9.8f; },
         {"f", "Soeji", "fwcdAns"}, {"∴f", "wcd", "=9.8"}, "fwcdFugou"},
        {"fvcd of the shear crack", "N15S11",
         [](CResSeinouItem& i, bool b) { i.ResSendanHibi->fvcdCalc = b ? 0.721f : 0.72f; },
         {"f", "Soeji", "fvcdAns"}, {"∴f", "vcd", "=0.72"}, "fvcdFugou"},
    };
    for (const Case& c : cases) {
        for (bool beyond : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (beyond ? " beyond" : " at"));
            // A new candidate for every round: set changes it in place, and a value left from the
            // round before would hide which change caused the result.
            ReportValues v = limitValues({});
            c.set(*v.objSeinouItem, beyond);
            for (Route route : {Route::Paper, Route::Document}) {
                const auto f = fills(chapter({}, route, &v), QLatin1String(c.stem));
                // The two ε'cu cases have no sign field to compare, so their sign is a null
                // pointer.
                if (c.sign)
                    EXPECT_EQ(f.value(QString::fromLatin1(c.sign)), beyond ? QStringLiteral("＞") : QStringLiteral("≦"));
                // Past the limit every part has to be there with its text, at the limit not even
                // one of them may be written.
                for (int i = 0; i < c.fields.size(); ++i) {
                    if (beyond)
                        EXPECT_EQ(f.value(c.fields[i]), c.beyond[i]) << c.fields[i].toStdString();
                    else
                        EXPECT_FALSE(f.contains(c.fields[i])) << c.fields[i].toStdString();
                }
            }
        }
    }
}

// The page judges p against pb75 itself, which is 0.0142 in this candidate. The stored judgement
// contradicts the expected text in all three rows: 0.0142 with a stored 0 still prints OK, and
// 0.0143 with a stored 1 prints OUT.
TEST_F(NoriSeinou, BarRatioIsJudgedFromTheTwoRatios)
{
    struct Case {
        float p;
        int16_t storedJudgement;
        const char* fugou;
        const char* hantei;
    } const cases[] = {
        {0.0142f, 0, "≦", "引張鉄筋が先に降伏することになる。　… OK"},
        {0.0141f, -32768, "≦", "引張鉄筋が先に降伏することになる。　… OK"},
        {0.0143f, 1, "＞", "モルタルの圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        ReportValues v = limitValues({.mortar = true});
        // The limit pb75 is left alone, so the first row tests equality, which passes.
        v.objSeinouItem->ResMoment->p = c.p;
        v.objSeinouItem->ResMoment->Syousa_p_Hantei = c.storedJudgement;
        for (Route route : {Route::Paper, Route::Document}) {
            const auto f = fills(chapter({.mortar = true}, route, &v), QStringLiteral("N15S04"));
            EXPECT_EQ(f.value(QStringLiteral("Fugou")), QString::fromUtf8(c.fugou));
            EXPECT_EQ(f.value(QStringLiteral("Hantei")), QString::fromUtf8(c.hantei));
        }
    }
}

// The words behind the three judgement values, and what a page does with a check that has no
// result.
TEST_F(NoriSeinou, JudgementTextsAndUncomputedChecks)
{
    const auto pass = chapter({}, Route::Paper);
    EXPECT_EQ(fills(pass, QStringLiteral("N15S05_OK")).value(QStringLiteral("Hantei")), QStringLiteral("OK"));
    EXPECT_EQ(fills(pass, QStringLiteral("N15S08_1True")).value(QStringLiteral("Hantei")),
              QStringLiteral("せん断補強筋が先に降伏することになる。　… OK"));
    // Judgement 1 of the 0.7 Vcd comparison reads "が必要である。": the crack check is needed. Judgement
    // 0 reads "を省略できる。": it may be left out. The paper field is Hantei1, the document field
    // Hantei.
    EXPECT_EQ(fills(pass, QStringLiteral("N15S11_VHantei")).value(QStringLiteral("Hantei1")),
              QStringLiteral("が必要である。"));
    const auto fail = chapter({.judgement = 0}, Route::Document);
    EXPECT_EQ(fills(fail, QStringLiteral("N15S08_1True")).value(QStringLiteral("Hantei")),
              QStringLiteral("コンクリート腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT"));
    EXPECT_EQ(fills(fail, QStringLiteral("N15S10")).value(QStringLiteral("Hantei")), QStringLiteral("OUT"));
    EXPECT_EQ(fills(fail, QStringLiteral("N15S11_VHantei")).value(QStringLiteral("Hantei")),
              QStringLiteral("を省略できる。"));

    // Pages still placed leave the judgement of a check not computed empty.
    ReportValues v = limitValues({});
    // These four judgements alone are marked as not computed. The pages for a passing candidate
    // are still placed, and they print the sign but leave the verdict out.
    v.objSeinouItem->ResMoment->Syousa_Mud_Hantei = -32768;
    v.objSeinouItem->ResSendan->SyousaVdHantei = -32768;
    v.objSeinouItem->ResSendanHibi->SyousaSigmawpdHantei = -32768;
    v.objSeinouItem->ResMageHibi->SyousaHantei = -32768;
    const auto s = chapter({}, Route::Paper, &v);
    for (const char* stem : {"N15S05_OK", "N15S08_OK", "N15S11_True", "N15S10"}) {
        const auto f = fills(s, QLatin1String(stem));
        EXPECT_FALSE(f.contains(QStringLiteral("Hantei"))) << stem;
        EXPECT_TRUE(f.contains(QStringLiteral("Fugou"))) << stem;
    }
    // With everything uncomputed the pages N15S11_VHantei and N15S08_1True are still part of the
    // sequence, but without their judgement texts.
    const auto none = chapter({.judgement = -32768}, Route::Paper);
    EXPECT_FALSE(fills(none, QStringLiteral("N15S11_VHantei")).contains(QStringLiteral("Hantei1")));
    EXPECT_FALSE(fills(none, QStringLiteral("N15S08_1True")).contains(QStringLiteral("Hantei")));
}

// Paper and document print the same sentence in different ways. Paper has separate subscript
// fields for mortar and concrete, because the name before the subscript has a different length;
// the document writes the name into one field and needs no such pair.
TEST_F(NoriSeinou, MortarAndConcreteSubscriptsAndTexts)
{
    struct Case {
        bool mortar;
        const char* M;
        const char* soeji;
        const char* other;
    } const cases[] = {
        {true, "モルタル", "SoejiMor", "SoejiCon"},
        {false, "コンクリート", "SoejiCon", "SoejiMor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        const QString M = QString::fromUtf8(c.M);
        const SeinouFrame f{.mortar = c.mortar};
        const auto paper = chapter(f, Route::Paper);
        const auto doc = chapter(f, Route::Document);
        // On these two pages the subscript is cd; the web strength on N15S08_1True has wcd and is
        // checked below.
        for (const char* stem : {"N15S06", "N15S11"}) {
            const auto p = fills(paper, QLatin1String(stem));
            EXPECT_EQ(p.value(QLatin1String(c.soeji)), QStringLiteral("cd")) << stem;
            // The sentence goes on after the subscript, in its own field.
            EXPECT_EQ(p.value(QString::fromLatin1(c.soeji).replace(QStringLiteral("Soeji"), QStringLiteral("Bun"))),
                      QStringLiteral("は、以下のように計算できる。"))
                << stem;
            // The subscript of the other material has to stay unwritten, or two subscripts would
            // stand on the line.
            EXPECT_FALSE(p.contains(QLatin1String(c.other))) << stem;
            EXPECT_FALSE(fills(doc, QLatin1String(stem)).contains(QLatin1String(c.soeji))) << stem;
            EXPECT_EQ(fills(doc, QLatin1String(stem)).value(QStringLiteral("Wakuzai")), M) << stem;
        }
        EXPECT_EQ(fills(paper, QStringLiteral("N15S08_1True")).value(QLatin1String(c.soeji)), QStringLiteral("wcd"));
        const auto first = fills(paper, QStringLiteral("N15S01_1"));
        EXPECT_EQ(first.value(QStringLiteral("Title_fck")), M + QStringLiteral("の設計基準強度(圧縮強度の特性値)"));
        // "使用材料" names the material on paper too.
        EXPECT_EQ(first.value(QStringLiteral("Wakuzai")), M);
        // The paper field is spelt WakuZai here, with a capital Z, and holds the start of the
        // sentence and not the name alone.
        EXPECT_EQ(fills(paper, QStringLiteral("N15S06")).value(QStringLiteral("WakuZai")),
                  M + QStringLiteral("が負担する設計せん断耐力 V"));
        // The text begins with the two characters "は、", so 2 + the length of the name cuts out
        // exactly the part that depends on the material.
        EXPECT_EQ(fills(paper, QStringLiteral("N15S07_2")).value(QStringLiteral("Bun")).left(2 + M.size()),
                  QStringLiteral("は、") + M);
        EXPECT_EQ(fills(doc, QStringLiteral("N15S01_1")).value(QStringLiteral("Wakuzai")), M);
        EXPECT_FALSE(fills(doc, QStringLiteral("N15S01_1")).contains(QStringLiteral("Title_fck")));
    }
}

// A section number of 12 shows the two-digit case: paper prints it in full-width digits and the
// document in plain ones.
TEST_F(NoriSeinou, RouteDifferencesOfTheFields)
{
    const auto paper = chapter({.section = 12}, Route::Paper);
    const auto doc = chapter({.section = 12}, Route::Document);
    for (const char* stem : {"N15S01_1", "N15S02", "N15S03", "N15S04", "N15S06", "N15S09", "N15S11"}) {
        EXPECT_EQ(fills(paper, QLatin1String(stem)).value(QStringLiteral("節")), QStringLiteral("１２")) << stem;
        EXPECT_EQ(fills(doc, QLatin1String(stem)).value(QStringLiteral("節")), QStringLiteral("12")) << stem;
    }
    // These two pages have no section number field to fill.
    for (const char* stem : {"N15S05", "N15S10"})
        EXPECT_FALSE(fills(paper, QLatin1String(stem)).contains(QStringLiteral("節"))) << stem;

    // Paper joins the grade and the bar name in one field, D13 for the index 2 of the test bar
    // table. In the document this field holds the grade alone.
    EXPECT_EQ(fills(paper, QStringLiteral("N15S01_1")).value(QStringLiteral("TekkinZaishitu")),
              QStringLiteral("SD345  D13"));
    EXPECT_EQ(fills(doc, QStringLiteral("N15S01_1")).value(QStringLiteral("TekkinZaishitu")), QStringLiteral("SD345"));
    EXPECT_EQ(fills(paper, QStringLiteral("N15S01_2")).value(QStringLiteral("TekkinZaishitu")),
              QStringLiteral("SD295A  D10"));
    EXPECT_EQ(fills(doc, QStringLiteral("N15S01_2")).value(QStringLiteral("TekkinZaishitu")), QStringLiteral("SD295A"));

    const auto p11 = fills(paper, QStringLiteral("N15S11"));
    const auto d11 = fills(doc, QStringLiteral("N15S11"));
    // The field names differ in case as well: Betad on paper and betad in the document. Filling
    // the paper name on the document route would leave the template's place unfilled.
    EXPECT_EQ(p11.value(QStringLiteral("Betad")), QStringLiteral("1.25"));
    EXPECT_EQ(d11.value(QStringLiteral("betad")), QStringLiteral("1.25"));
    EXPECT_EQ(d11.value(QStringLiteral("betap")), QStringLiteral("0.97"));
    EXPECT_FALSE(d11.contains(QStringLiteral("Betad")));

    // Picture and script l on paper only.
    auto count = [](const ReportScript& s, ScriptOp::Kind kind) {
        int n = 0;
        for (const ScriptOp& op : s.ops())
            n += op.kind == kind ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(paper, ScriptOp::Picture), 1);
    EXPECT_EQ(count(paper, ScriptOp::ScriptL), 1);
    EXPECT_EQ(count(doc, ScriptOp::Picture), 0);
    EXPECT_EQ(count(doc, ScriptOp::ScriptL), 0);

    // Formats: the members the pages name, "0.0000" for the factor of wa.
    const auto p9 = fills(paper, QStringLiteral("N15S09"));
    // The factor 0.005 keeps four decimals and the bar ratio below five, while wa and most of the
    // other values print with fewer.
    EXPECT_EQ(p9.value(QStringLiteral("Keisuu")), QStringLiteral("0.0050"));
    EXPECT_EQ(p9.value(QStringLiteral("wa")), QStringLiteral("0.250"));
    EXPECT_EQ(p9.value(QStringLiteral("p")), QStringLiteral("0.00920"));
    EXPECT_EQ(fills(paper, QStringLiteral("N15S03")).value(QStringLiteral("Vd2")), QStringLiteral("30.25"));
    EXPECT_EQ(fills(paper, QStringLiteral("N15S01_1")).value(QStringLiteral("D1")), QStringLiteral("100"));
    EXPECT_EQ(fills(paper, QStringLiteral("N15S01_1")).value(QStringLiteral("StirrupComment")),
              QStringLiteral("せん断補強筋としてスターラップを配置する。"));
    EXPECT_EQ(fills(chapter({.stirrups = false}, Route::Document), QStringLiteral("N15S01_1"))
                  .value(QStringLiteral("StirrupComment")),
              QStringLiteral("スターラップを配置しないため、せん断補強筋は検討しない。"));
}

// The cover is printed as the shortest text of the single-precision number: 50, 42.5, 33.33333,
// without trailing zeros and without the extra digits of a widening to double. On paper it stands
// inside the whole sentence; the document gets just the rest of the sentence in waComent.
TEST_F(NoriSeinou, CoverLineAndItsDocumentComment)
{
    const struct {
        float c;
        const char* text;
    } cases[] = {{50.0f, "50"}, {42.5f, "42.5"}, {0.1f, "0.1"}, {33.33333f, "33.33333"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ReportValues v = limitValues({});
        v.objSeinouItem->ResTekkinInf->c = c.c;
        const auto paper = fills(chapter({}, Route::Paper, &v), QStringLiteral("N15S09"));
        EXPECT_EQ(paper.value(QStringLiteral("Title_wa")),
                  QStringLiteral("引張鉄筋のかぶり c = ") + QLatin1String(c.text) +
                      QStringLiteral(" mm を用いて、「一般の環境」として求める。"));
        EXPECT_FALSE(paper.contains(QStringLiteral("waComent")));
        const auto doc = fills(chapter({}, Route::Document, &v), QStringLiteral("N15S09"));
        EXPECT_EQ(doc.value(QStringLiteral("waComent")), QStringLiteral("を用いて、「一般の環境」として求める。"));
        EXPECT_FALSE(doc.contains(QStringLiteral("Title_wa")));
    }
}

// A value a check did not compute (the unset marker) leaves its field
// unwritten instead of printing a 39-digit number.
TEST_F(NoriSeinou, UnsetValuesLeaveTheirFieldsUnwritten)
{
    // The unset values are spread over several pages and over candidate, coefficients and design
    // forces, so the rule is checked for all three sources.
    ReportValues v = limitValues({});
    v.objSeinouItem->ResMoment->Mu = vb::UnsetSingle;
    v.objSeinouItem->ResSendan->Vwcd = vb::UnsetSingle;
    v.objSeinouItem->ResMoment->k1Calc = vb::UnsetSingle;
    v.objSeinouKeisuu->fwyk = vb::UnsetSingle;
    v.sngMd_Moment = vb::UnsetSingle;
    for (Route route : {Route::Paper, Route::Document}) {
        const auto s = chapter({}, route, &v);
        EXPECT_FALSE(fills(s, QStringLiteral("N15S05")).contains(QStringLiteral("Mu")));
        // This field starts the k1 cap line. The standard candidate has 0.946 against 0.85 and
        // prints it; with an unset value there is nothing to compare, so the line stays out.
        EXPECT_FALSE(fills(s, QStringLiteral("N15S05")).contains(QStringLiteral("k")));
        // Mud, next to the unset Mu, still prints: an unset value affects its own field and not
        // the page around it.
        EXPECT_EQ(fills(s, QStringLiteral("N15S05")).value(QStringLiteral("Mud")), QStringLiteral("49.27"));
        EXPECT_FALSE(fills(s, QStringLiteral("N15S08_1True")).contains(QStringLiteral("Vwcd")));
        EXPECT_FALSE(fills(s, QStringLiteral("N15S07_1True")).contains(QStringLiteral("fwyk")));
        EXPECT_FALSE(fills(s, QStringLiteral("N15S03")).contains(QStringLiteral("Md1")));
        EXPECT_FALSE(fills(s, QStringLiteral("N15S05_OK")).contains(QStringLiteral("Md")));
        // A run of eight zeros is the trace an unset marker would leave if it were printed as a
        // plain number; no field of either route may contain it.
        for (const ScriptOp& op : s.ops())
            EXPECT_FALSE(op.text.contains(QStringLiteral("00000000"))) << op.field.toStdString();
    }
    // Without a candidate the chapter still runs its pages.
    ReportValues empty = limitValues({});
    // A frame without a chosen candidate: the chapter has to start with its first page and not
    // stop at the missing pointer.
    empty.objSeinouItem.reset();
    EXPECT_EQ(placements(chapter({}, Route::Paper, &empty)).first(), QStringLiteral("N15S01_1"));
}

// The library state of a frame checked by limit states.
void limitStateCase(mSubHanryoku::ModuleState& s, const SeinouFrame& f)
{
    // The counterpart of limitValues for the harness, which starts from the module state: the same
    // frame size, design forces, coefficients and candidate, stored where the report reads them.
    s.HanInf.Type_Han = f.mortar ? 1 : 0;
    // 0 selects the limit-state design.
    s.HanInf.WakuCalcType = 0;
    s.HanInf.FukitukeZaiIndex = f.mortar ? 0 : 1;
    s.HanInf.FukitukeZai = f.mortar ? QStringLiteral("モルタル") : QStringLiteral("コンクリート");
    s.HanInf.Shiatsu[3] = 100;
    s.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    s.CurStirrupRange->IsSelect = f.stirrups;
    s.CurSeinouKeisuu = seinouCoefficients();
    s.ResSeinou = std::make_shared<CResSeinou>();
    s.ResSeinou->WakuInfo->b = 300;
    s.ResSeinou->WakuInfo->h = 300;
    s.ResSeinou->WakuInfo->d = 230;
    // The forces exist twice, with and without dash, and get the same number, so these frames do
    // not tell the two apart.
    s.ResSeinou->Mdash_Moment = s.ResSeinou->Md_Moment = 20.5f;
    s.ResSeinou->Vdash_Sendan = s.ResSeinou->Vd_Sendan = 35;
    s.ResSeinou->Mdash_MageHibi = s.ResSeinou->Md_MageHibi = 15.2f;
    s.ResSeinou->Vdash_SendanHibi = s.ResSeinou->Vd_SendanHibi = 30.25f;
    s.ReportSeinouItem = seinouItem(f.judgement);
}

// The walk of the harness: the check chapter alone, with the section number set because no other
// chapter runs before it.
void seinouChapter(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    s.ReportSectionNo = 5;
    PrnNori::PrintSeinouSyousa(v, route, unit, s);
}

// Runs the chapter over eight regular frames and three special ones and lets the harness compare
// them with the layouts and templates. Findings come back as a list of texts, and an empty list is
// a pass.
TEST_F(NoriSeinou, HarnessOverEveryLayoutAndTemplate)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    // Sources and delivered forms are two folders: the first comes from TV_SOURCE_DIR, the second
    // from the delivered tree that is also set as program folder above.
    o.walk = &seinouChapter;
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    // The cap lines, written only beyond their limits.
    for (const char* u : {"N15S04:AlphaComent", "N15S04:E", "N15S04:Soeji", "N15S04:EcuAns", "N15S05:k",
                          "N15S05:Soeji", "N15S05:k1Ans", "N15S06:f", "N15S06:Soeji", "N15S06:fvcdAns",
                          "N15S06:Bd", "N15S06:Soejid", "N15S06:BetadAns", "N15S06:Bp", "N15S06:Soejip",
                          "N15S06:BetapAns", "N15S08_1True:f", "N15S08_1True:Soeji", "N15S08_1True:fwcdAns",
                          "N15S11:f", "N15S11:Soeji", "N15S11:fvcdAns"})
        o.unwritten << QString::fromLatin1(u);
    QList<reporttest::ReportCase> cases;
    // Two by two by two gives eight frames. The uncomputed judgement is not among them;
    // PageSequenceByStirrupsAndJudgementsOnBothRoutes covers it.
    for (bool stirrups : {true, false})
        for (int16_t judgement : {int16_t(1), int16_t(0)})
            for (bool mortar : {false, true}) {
                const SeinouFrame f{stirrups, judgement, mortar};
                // The frame is captured by copy, since f ends with the loop round and the function
                // runs later.
                cases.append({QStringLiteral("stirrups %1, judgement %2, mortar %3").arg(stirrups).arg(judgement).arg(mortar),
                              [f](mSubHanryoku::ModuleState& s) { limitStateCase(s, f); }});
            }
    // Lifts every computed value over its limit at once: 0.7 over 0.68, 0.004 over 0.0035, 0.9
    // over 0.85, 0.8 over 0.72, 1.6 over 1.5 and 10 over 9.8. So each cap field is written in at
    // least one case. limitStateCase has to run first, because it replaces the candidate.
    cases.append({QStringLiteral("every cap line"), [](mSubHanryoku::ModuleState& s) {
                      limitStateCase(s, {});
                      CResSeinouItem& i = *s.ReportSeinouItem;
                      i.ResMoment->AlphaCalc = 0.7f;
                      i.ResMoment->EcuCalc = 0.004f;
                      i.ResMoment->k1Calc = 0.9f;
                      i.ResSendan->fvcdCalc = 0.8f;
                      i.ResSendan->BetadCalc = 1.6f;
                      i.ResSendan->BetapCalc = 1.6f;
                      i.ResSendan->fwcdCalc = 10.0f;
                      i.ResSendanHibi->fvcdCalc = 0.8f;
                  }});
    // The design shear of the crack checks at or below Vcd: the stirrups
    // carry none (their stress 0), and a negative design force, which the
    // design-force page names as outside the check.
    cases.append({QStringLiteral("stirrups carry no shear"), [](mSubHanryoku::ModuleState& s) {
                      limitStateCase(s, {});
                      // 36.2 is more than the design shear of 30.25, so nothing is left for the
                      // stirrups. Stress and ratio are set to 0 by hand to match, since nothing is
                      // recalculated here.
                      s.ReportSeinouItem->ResSendanHibi->Vcd = 36.2f;
                      s.ReportSeinouItem->ResSendanHibi->Sigmawpd = 0;
                      s.ReportSeinouItem->ResSendanHibi->SyousaSigmawpd = 0;
                  }});
    cases.append({QStringLiteral("negative design shear"), [](mSubHanryoku::ModuleState& s) {
                      limitStateCase(s, {});
                      // The dashed force is changed together with the plain one, as a frame would
                      // have both negative.
                      s.ResSeinou->Vdash_Sendan = s.ResSeinou->Vd_Sendan = -5;
                  }});
    const QStringList findings = reporttest::checkReportCases(cases, o);
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

// The full limit-state report of a calculated frame on both routes: the
// check pages follow the section forces in the order of the page table.
// With TV_REPORT_DIR set the PDF and the document are written there.
TEST_F(NoriSeinou, FullReportOfACalculatedFrame)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    const QString outDir = qEnvironmentVariable("TV_REPORT_DIR");
    QTemporaryDir tmp;
    reporttest::RecordingDocumentHost host;
    // Without TV_REPORT_DIR the files go to a temporary folder that disappears with tmp at the end
    // of the test.
    host.folder = outDir.isEmpty() ? tmp.path() : QDir(outDir).absolutePath();
    QDir().mkpath(host.folder);
    // The host is a local object registered for the whole process. The previous one has to be put
    // back before this function returns, or later tests would write through a dead pointer.
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);
    for (bool stirrups : {true, false}) {
        SCOPED_TRACE(stirrups);
        ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), stirrups));
        auto& st = mSubHanryoku::state();
        const CResSeinouItem& item = *st.ReportSeinouItem;
        // The order matters to the test: PrepareOutput runs first, then SetPrintValues copies the
        // state into v, and the chapters see nothing but v and the script.
        PrnRtn::PrepareOutput(1);
        ReportValues v;
        SetPrintValues(st, v);
        const QString stem = stirrups ? QStringLiteral("limit-state") : QStringLiteral("limit-state-no-stirrups");
        for (Route route : {Route::Paper, Route::Document}) {
            ReportScript s(route, 2);
            PrnNori::PrintNoriReport(v, route, 2, s);
            const QStringList pages = placements(s);
            // The check chapter is found by its first page. It starts a sheet, so its entry has no
            // position and can be searched by its plain stem.
            const qsizetype first = pages.indexOf(QStringLiteral("N15S01_1"));
            ASSERT_GE(first, 0);
            QStringList chapter;
            for (qsizetype i = first; i < pages.size(); ++i) {
                // Cuts the position off, so that the checks below can ask for a stem alone. Breaks
                // and pages of other chapters fall out at the next line.
                const QString page = pages[i].section(QLatin1Char('@'), 0, 0);
                if (page.startsWith(QStringLiteral("N15S")))
                    chapter << page;
            }
            // 1 when the design shear reaches 0.7 Vcd, that is when the shear crack has to be
            // checked at all.
            const int16_t crack7 = item.ResSendanHibi->Vcd7Hantei;
            EXPECT_EQ(chapter.first(), QStringLiteral("N15S01_1"));
            EXPECT_EQ(chapter.contains(QStringLiteral("N15S07_1True")), stirrups);
            // The stirrup stress is worked out only for a shear beyond Vcd;
            // at or below it the page states that the stirrups carry none.
            const bool none = item.ResSendanHibi->Vcd >= float(v.sngVd_SendanHibi);
            // At most one of the two pages may appear. Both need stirrups and a needed check; Vcd
            // against the design shear then decides, and equality counts as nothing left for the
            // stirrups.
            EXPECT_EQ(chapter.contains(QStringLiteral("N15S11_True")), stirrups && crack7 == 1 && !none);
            EXPECT_EQ(chapter.contains(QStringLiteral("N15S11_TrueZero")), stirrups && crack7 == 1 && none);
            // The subscript note belongs to paper; the document puts the material name into its
            // text.
            EXPECT_EQ(chapter.contains(QStringLiteral("N15S11_Con")), route == Route::Paper);
            const auto f = fills(s, QStringLiteral("N15S05"));
            EXPECT_EQ(f.value(QStringLiteral("Mud")), vb::Format(item.ResMoment->Mud, QStringLiteral("###0.00")));
            if (route == Route::Paper) {
                // Paper is finished here: the script is replayed into the engine, the pages go to
                // a PDF, and continue skips the document part below.
                report::ReportEngine engine;
                engine.OutDevice(report::DeviceWindow);
                PrnRtn::Replay(s, engine);
                EXPECT_TRUE(reportrender::writePdf(engine.pages(),
                                                   host.folder + QLatin1Char('/') + stem + QStringLiteral(".pdf")));
                continue;
            }
            // The steps have to keep this order: name the document, start it, set the template
            // folder, replay the script, end it. The saved file is read after WordEnd.
            scrivo::WordPrintOut out;
            out.setDocumentName(stem);
            out.WordStart();
            out.setFormPath(st.DataPath + QStringLiteral("form/"));
            PrnRtnDoc::Replay(s, out);
            out.WordEnd();
            ASSERT_FALSE(out.savedDocument().isEmpty());
            const QString dump = testsupport::dumpDocxFile(out.savedDocument());
            // A template marks its fields as #name#, so a mark still in the saved text is a field
            // that no value replaced.
            EXPECT_FALSE(dump.contains(QRegularExpression(QStringLiteral("#[A-Za-z0-9_]+#"))));
            // The allowable crack width with both of its operands.
            EXPECT_TRUE(dump.contains(QRegularExpression(QStringLiteral("wa\\s*＝\\s*0\\.0050\\s*×\\s*c\\s*＝\\s*0\\.0050\\s*×\\s*\\d+\\s*＝"))))
                << "wa";
        }
    }
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
}

// ---- printed formulas over the branches of the check ---------------------------

// A number as printed, with the unit of its last digit.
struct PrintedNumber {
    double value = 0;
    // For "49.27" this is 0.01 and for "24" it is 1: the number is known to half of it on either
    // side.
    double ulp = 1;
};

PrintedNumber printedNumber(const QMap<QString, QString>& f, const QString& field)
{
    QString t = f.value(field);
    t.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    bool ok = false;
    PrintedNumber n;
    n.value = t.toDouble(&ok);
    EXPECT_TRUE(ok) << field.toStdString() << " = \"" << t.toStdString() << '"';
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    // The count of digits after the point: "49.27" has size 5 and its point at 2, which leaves 2
    // digits and gives 10⁻² = 0.01.
    n.ulp = dot < 0 ? 1 : std::pow(10.0, -double(t.size() - dot - 1));
    return n;
}

// The fixed texts of a delivered layout, blanks removed, in drawing order.
QString layoutText(const QString& stem)
{
    // The layout files are JSON documents. A file that cannot be opened gives an empty text, and
    // the search for a formula in it then fails, naming the stem and the formula.
    QFile file(QDir(testsupport::deliveredFolder()).absoluteFilePath(QStringLiteral("HanData/form/") + stem +
                                                                      QStringLiteral(".jfm")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString out;
    const QJsonArray texts =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("layouts")).toArray().at(0).toObject().value(
            QStringLiteral("texts")).toArray();
    // A formula on a form is made of several short texts, so it can be searched only after they
    // are joined. With the blanks taken out as well, the strings in checkFormulas have to be
    // written without blanks.
    for (const QJsonValue& t : texts)
        out += t.toObject().value(QStringLiteral("text")).toString();
    out.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return out;
}

// One formula line of a check page: the formula as the layout prints it, the
// result field, the operand fields and the operation on them.
struct FormulaLine {
    const char* stem;
    const char* printed;
    const char* result;
    // The order counts: op gets the operands in this order, the first as x[0].
    QStringList operands;
    std::function<double(const std::vector<double>&)> op;
    // Widens the upper side of the tolerance in recomputes to a full digit: 0.312 printed as 0.32
    // is correct for such a ratio, but 0.31 printed as 0.32 would not be told apart from it.
    bool roundedUp = false; // verification ratios are rounded upwards
};

// The formulas of the check and lap pages, written a second time and independently of the
// calculation. Operands are the values a reader sees, so a line whose printed numbers do not give
// its result is found even if the calculation is right. Where a page prints kN or N/mm² from other
// units, op carries the factor, such as 1e-3 from N to kN, also where the text of the formula does
// not show it.
const std::vector<FormulaLine>& checkFormulas()
{
    using V = std::vector<double>;
    static const std::vector<FormulaLine> lines = {
        {"N15S04", "α＝0.88－0.004×f'ck", "AlphaCalc", {"fck"}, [](const V& x) { return 0.88 - 0.004 * x[0]; }},
        {"N15S04", "p＝As／(b×d)", "p", {"As", "b", "d"}, [](const V& x) { return x[0] / (x[1] * x[2]); }},
        {"N15S04", "pb＝α×ε'cu／(ε'cu＋fyd／(1000×Es))×f'cd／fyd", "pb", {"Alpha", "Ecu", "fyd", "Es", "fcd"},
         [](const V& x) { return x[0] * x[1] / (x[1] + x[2] / (1000 * x[3])) * x[4] / x[2]; }},
        {"N15S04", "pmax＝0.75×pb", "pb75", {"pb"}, [](const V& x) { return 0.75 * x[0]; }},
        {"N15S05", "k1＝1－0.003f'ck", "k1Calc", {"fck"}, [](const V& x) { return 1 - 0.003 * x[0]; }},
        {"N15S05", "Mu＝p×b×d²×fyd×(1－k2／(k1×β)×p×fyd／f'cd)×10⁻⁶", "Mu",
         {"p", "b", "d", "fyd", "k2", "k1", "Beta", "fcd"},
         [](const V& x) { return x[0] * x[1] * x[2] * x[2] * x[3] * (1 - x[4] / (x[5] * x[6]) * x[0] * x[3] / x[7]) * 1e-6; }},
        {"N15S05", "Mud＝Mu／γb", "Mud", {"Mu", "Gammab"}, [](const V& x) { return x[0] / x[1]; }},
        {"N15S05_OK", "γi×Md／Mud", "SyousaM", {"Gammai", "Md", "Mud"}, [](const V& x) { return x[0] * x[1] / x[2]; },
         true},
        {"N15S06", "fvcd＝0.20×∛f'cd", "fvcdCalc", {"fcd"}, [](const V& x) { return 0.2 * std::cbrt(x[0]); }},
        {"N15S06", "Vcd＝βd×βp×fvcd×b×d／γb", "Vcd", {"Betad", "Betap", "fvcd", "b", "d", "Gammab"},
         [](const V& x) { return x[0] * x[1] * x[2] * x[3] * x[4] / x[5] * 1e-3; }},
        {"N15S07_1True", "Vsd＝Aw×fwyd×z／s／γb×10⁻³", "Vsd", {"Aw", "fwyd", "Z", "s", "Gammab"},
         [](const V& x) { return x[0] * x[1] * x[2] / x[3] / x[4] * 1e-3; }},
        {"N15S07_2", "Vyd＝Vcd＋Vsd", "Vyd", {"Vcd", "Vsd"}, [](const V& x) { return x[0] + x[1]; }},
        {"N15S08_1True", "Vwcd＝fwcd×b×d／γb×10⁻³", "Vwcd", {"fwcd", "b", "d", "Gammab"},
         [](const V& x) { return x[0] * x[1] * x[2] / x[3] * 1e-3; }},
        {"N15S08_OK", "γi×Vd／Vyd", "SyousaV", {"Gammai", "Vd", "Vyd"}, [](const V& x) { return x[0] * x[1] / x[2]; },
         true},
        {"N15S09", "wa＝", "wa", {"Keisuu", "c"}, [](const V& x) { return x[0] * x[1]; }},
        {"N15S09", "n'＝Es／Ec", "nDash", {"Es", "Ec"}, [](const V& x) { return x[0] / x[1]; }},
        {"N15S09", "k＝√(2pn'＋(pn')²)－pn'", "k", {"p", "nDash"},
         [](const V& x) { return std::sqrt(2 * x[0] * x[1] + x[0] * x[1] * x[0] * x[1]) - x[0] * x[1]; }},
        {"N15S09", "j＝1－k／3", "j", {"k"}, [](const V& x) { return 1 - x[0] / 3; }},
        {"N15S09", "σse＝Md×10⁶／(As×j×d)", "Sigmase", {"Md", "As", "j", "d"},
         [](const V& x) { return x[0] * 1e6 / (x[1] * x[2] * x[3]); }},
        {"N15S10", "w＝1.1×k1×k2×{4c＋0.7(cs－φ)}×(σse／(1000×Es)＋ε'csd)", "w",
         {"k1", "k2", "c", "cs", "Phai", "Sigmase", "Es", "Ecsd"},
         [](const V& x) { return 1.1 * x[0] * x[1] * (4 * x[2] + 0.7 * (x[3] - x[4])) * (x[5] / (1000 * x[6]) + x[7] * 1e-6); }},
        {"N15S10", "γi×w／wa", "Syousaw", {"Gammai", "w", "wa"}, [](const V& x) { return x[0] * x[1] / x[2]; }, true},
        {"N15S11", "f'cd＝f'ck／γc", "fcd", {"fck", "Gammac"}, [](const V& x) { return x[0] / x[1]; }},
        {"N15S11", "fvcd＝0.20×∛f'cd", "fvcdCalc", {"fcd"}, [](const V& x) { return 0.2 * std::cbrt(x[0]); }},
        {"N15S11", "Vcd＝βd×βp×fvcd×b×d／γb", "Vcd", {"Betad", "Betap", "fvcd", "b", "d", "Gammab"},
         [](const V& x) { return x[0] * x[1] * x[2] * x[3] * x[4] / x[5] * 1e-3; }},
        {"N15S11_VHantei", "0.7Vcd＝0.7×", "7Vcd", {"Vcd"}, [](const V& x) { return 0.7 * x[0]; }},
        {"N15S11_True", "σwpd＝(Vd－Vcd)×10³×s／(Aw×z)", "Sigmawpd", {"Vd", "Vcd", "s", "Aw", "z"},
         [](const V& x) { return (x[0] - x[1]) * 1000 * x[2] / (x[3] * x[4]); }},
        {"N15S11_True", "γi×σwpd／σa", "SyousaSigma", {"Gammai", "Sigmawpd", "Sigmaa"},
         [](const V& x) { return x[0] * x[1] / x[2]; }, true},
        {"N15S11_TrueZero", "γi×σwpd／σa", "SyousaSigma", {"Gammai", "Sigmawpd", "Sigmaa"},
         [](const V& x) { return x[0] * x[1] / x[2]; }, true},
        // The lap takes the smaller of the cover and half the clear spacing.
        {"NTugiteSeinou3", "c＝min(c，a／2)＝", "TugiteC", {"c", "a"},
         [](const V& x) { return std::min(x[0], std::floor(x[1] / 2 + 0.5)); }},
    };
    return lines;
}

// The operation on the printed operands gives the printed result within the
// rounding the printed digits allow (each operand moved by half its last
// digit; a ratio rounded upwards may lie up to one digit above).
QString recomputes(const FormulaLine& line, const QMap<QString, QString>& f)
{
    // A printed number stands for a range, so an exact comparison would fail on correct pages. The
    // result is worked out once from the printed operands as they stand, and then again with the
    // operands moved one at a time to find how far rounding can carry it.
    std::vector<PrintedNumber> ops;
    std::vector<double> x;
    for (const QString& o : line.operands) {
        ops.push_back(printedNumber(f, o));
        x.push_back(ops.back().value);
    }
    const PrintedNumber r = printedNumber(f, QString::fromLatin1(line.result));
    const double centre = line.op(x);
    double spread = 0;
    // The shifts are added up as if all of them worked in the same direction. For Mud with 54.20 /
    // 1.10 = 49.27, half a digit of Mu moves the result by 0.0045 and half a digit of γb by 0.225,
    // so about 0.23 is allowed before the digit of the result itself.
    for (size_t i = 0; i < x.size(); ++i) {
        double worst = 0;
        for (double side : {-0.5, 0.5}) {
            std::vector<double> y = x;
            y[i] += side * ops[i].ulp;
            worst = std::max(worst, std::abs(line.op(y) - centre));
        }
        spread += worst;
    }
    // below is how far the printed result may lie over the recomputed one, above how far under it.
    // A ratio rounded upwards gets a full digit on the first side: 0.312 printed as 0.32 is 0.008
    // too high, more than half a digit but less than one. The 1e-9 absorbs the noise of the double
    // arithmetic.
    const double below = r.ulp * (line.roundedUp ? 1.0 : 0.5) + spread + 1e-9;
    const double above = r.ulp * 0.5 + spread + 1e-9;
    const double diff = r.value - centre;
    // The finite test has to be there: a printed divisor of 0 gives infinity or NaN, and since
    // comparisons with NaN are false the two range tests would let it through.
    if (!std::isfinite(centre) || !std::isfinite(spread) || diff < -above || diff > below)
        return QStringLiteral("%1 %2: printed %3, operands give %4").arg(QLatin1String(line.stem),
                                                                         QLatin1String(line.result))
            .arg(f.value(QString::fromLatin1(line.result)))
            .arg(centre, 0, 'g', 8);
    // An empty text means that the line holds.
    return {};
}

// The printed comparison holds between its two printed sides.
bool signHolds(double left, const QString& sign, double right)
{
    // The signs are the full-width ones of the paper pages, where the report prints ≦ and ＜ as
    // single characters.
    if (sign == QStringLiteral("≦"))
        return left <= right;
    if (sign == QStringLiteral("＞"))
        return left > right;
    if (sign == QStringLiteral("≧"))
        return left >= right;
    if (sign == QStringLiteral("＜"))
        return left < right;
    // An empty or unknown sign does not hold, so a page that lost its sign fails here.
    return false;
}

// The limit-state report over the branches of the check: stirrups or none,
// α, ε'cu and k1 capped or within their limits, the lap on the cover or on
// half the clear spacing, the shear crack checked or not. Every formula line
// the report prints recomputes from its printed operands, and every
// comparison sign agrees with its numbers.
TEST_F(NoriSeinou, PrintedFormulasHoldOverTheBranchesOfTheCheck)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    using Adjust = std::function<void(typHanInf&, CDataSeinouKeisuu&)>;
    // One frame to calculate. adjust changes the input before the calculation and is empty where
    // the standard frame is used; pages lists what has to appear, so a branch that is no longer
    // reached shows up.
    struct Branch {
        const char* name;
        bool stirrups;
        Adjust adjust;
        QStringList pages; // pages the branch must print
        bool lapOnHalf = true; // the lap takes half the clear spacing, else the cover
    } const branches[] = {
        {"stirrups, f'ck 18: α and k1 capped, lap on half the clear spacing", true, {},
         {"N15S07_1True", "N15S08_1True", "N15S11_True"}},
        {"no stirrups", false, {}, {"N15S07_1False", "N15S08_1False"}},
        {"f'ck 60: α, ε'cu and k1 within their limits", true,
         [](typHanInf&, CDataSeinouKeisuu& k) {
             // With 60 the values lie within their limits: α = 0.88 − 0.24 = 0.64 against 0.68 and
             // k1 = 1 − 0.18 = 0.82 against 0.85. With 18 they come to 0.808 and 0.946 and are
             // cut.
             k.fck = 60;
             k.Ec = 35;
         },
         {}},
        {"cover below half the clear spacing", true, [](typHanInf& r, CDataSeinouKeisuu&) {
             // The third entry is the effective depth. Bars placed this deep leave little cover,
             // so min(c, a／2) takes the cover instead of half the spacing.
             for (int d = 1; d <= 2; ++d)
                 r.DanmenKeijou(d, 3) = 440;
         },
         {}, false},
        {"D19 bars, shear crack not checked", true, [](typHanInf& r, CDataSeinouKeisuu&) {
             auto& st = mSubHanryoku::state();
             // Setting both ends of the range to one index leaves the calculation a single bar
             // size, D19.
             st.CurTekkinRange->IndexMin = st.CurTekkinRange->IndexMax = 4;
             // An anchor force this small keeps the design shear below 0.7 Vcd, so the chapter
             // stops at N15S11_VHantei without a stirrup stress.
             r.SekkeiAnchor = r.HoseiAnchor = 40;
         },
         {"N15S11_VHantei"}, false},
    };
    for (const Branch& b : branches) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), b.stirrups,
                                                              b.adjust));
        auto& st = mSubHanryoku::state();
        // As in the full report: prepare the output, copy the state into v, then run the chapters
        // from v.
        PrnRtn::PrepareOutput(1);
        ReportValues v;
        SetPrintValues(st, v);
        ReportScript s(Route::Paper, 2);
        PrnNori::PrintNoriReport(v, Route::Paper, 2, s);
        const QStringList placed = placements(s);
        // This looks for part of a name, so N15S11_True is satisfied by N15S11_TrueZero as well;
        // which of the two appears depends on the calculated Vcd.
        for (const QString& page : b.pages)
            EXPECT_TRUE(placed.join(u' ').contains(page)) << page.toStdString();
        int checked = 0;
        for (const FormulaLine& line : checkFormulas()) {
            const auto f = fills(s, QString::fromLatin1(line.stem));
            if (f.isEmpty())
                continue; // the branch does not print this page
            ++checked;
            // Checks that the form still prints the formula that op works out. Without this a form
            // could show one formula while the test verifies another.
            EXPECT_TRUE(layoutText(QString::fromLatin1(line.stem)).contains(QString::fromUtf8(line.printed)))
                << line.stem << ": " << line.printed;
            const QString finding = recomputes(line, f);
            EXPECT_TRUE(finding.isEmpty()) << finding.toStdString();
        }
        // Pages that a branch does not print are skipped above. The lower bound keeps a renamed
        // stem or field list from turning the whole loop into skips that pass.
        EXPECT_GE(checked, 20);
        const auto lap = fills(s, QStringLiteral("NTugiteSeinou3"));
        // The lap's own cover differs from the bar cover exactly when half the clear spacing was
        // the smaller one, so comparing the two printed texts tells which was taken.
        EXPECT_EQ(lap.value(QStringLiteral("TugiteC")) != lap.value(QStringLiteral("c")), b.lapOnHalf);

        // Each sign between a computed value and its limit or other side.
        const struct {
            // The right side is either a fixed limit in right or, where rightField is given,
            // another printed field; right is then a mere filler of 0.
            const char *stem, *left, *sign;
            double right;
            const char* rightField;
        } signs[] = {
            {"N15S04", "AlphaCalc", "AlphaFugou", 0.68, nullptr}, {"N15S04", "p", "Fugou", 0, "pb75"},
            {"N15S05", "k1Calc", "k1Fugou", 0.85, nullptr},       {"N15S05_OK", "SyousaM", "Fugou", 1, nullptr},
            {"N15S06", "fvcdCalc", "fvcdFugou", 0.72, nullptr},   {"N15S06", "BetadCalc", "BetadFugou", 1.5, nullptr},
            {"N15S06", "BetapCalc", "BetapFugou", 1.5, nullptr},  {"N15S08_1True", "fwcdCalc", "fwcdFugou", 9.8, nullptr},
            {"N15S08_1True", "Vyd", "Fugou", 0, "Vwcd"},          {"N15S08_OK", "SyousaV", "Fugou", 1, nullptr},
            {"N15S10", "Syousaw", "Fugou", 1, nullptr},           {"N15S11", "fvcdCalc", "fvcdFugou", 0.72, nullptr},
            {"N15S11_VHantei", "Vd", "Fugou", 0, "7Vcd"},         {"N15S11_True", "SyousaSigma", "Fugou", 1, nullptr},
        };
        for (const auto& c : signs) {
            const auto f = fills(s, QString::fromLatin1(c.stem));
            if (f.isEmpty())
                continue;
            const double left = printedNumber(f, QString::fromLatin1(c.left)).value;
            // Both sides are taken as printed, since a reader compares the sign with the numbers
            // on the page and not with the unrounded ones behind them.
            const double right = c.rightField ? printedNumber(f, QString::fromLatin1(c.rightField)).value : c.right;
            const QString sign = f.value(QString::fromLatin1(c.sign));
            EXPECT_TRUE(signHolds(left, sign, right))
                << c.stem << ": " << left << ' ' << sign.toStdString() << ' ' << right;
        }
        // The bar diameters as the check computes with them.
        const CResSeinouItem& item = *st.ReportSeinouItem;
        // The printed diameter against the one the candidate computes with; the small tolerance
        // covers single precision against the decimal text.
        EXPECT_NEAR(fills(s, QStringLiteral("N15S01_1")).value(QStringLiteral("Phai")).toDouble(),
                    double(item.ResTekkinInf->Phai()), 1e-4);
        if (b.stirrups)
            EXPECT_EQ(fills(s, QStringLiteral("N15S01_2")).value(QStringLiteral("Phaiw")), QStringLiteral("9.53"));
    }
    paths::setProgramFolderForTests(QString());
}

// As the limit-state result window does it: the window's session copies the
// ticked candidate, then the back-ends print the full report (preview and
// print go through the paper replay) and write the document.
TEST_F(NoriSeinou, ReportOfTheCandidateTheResultWindowTicked)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    QTemporaryDir tmp;
    reporttest::RecordingDocumentHost host;
    host.folder = tmp.path();
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    auto& st = mSubHanryoku::state();
    // Takes away the candidate that the calculation chose, so the one the report prints can come
    // only from the session.
    st.ReportSeinouItem.reset();
    result::SeinouSession session(0);
    session.Open();
    session.SelectRow(1, 1, 1); // the engineer ticks the first candidate
    // Asserted before PrepareReport: without a ticked row there is no candidate to copy, and what
    // follows would test nothing.
    ASSERT_EQ(session.selected(), 1);
    ASSERT_TRUE(session.buttonsEnabled());
    // Copies the ticked candidate into ReportSeinouItem, which the back-ends read.
    session.PrepareReport();
    ASSERT_TRUE(st.ReportSeinouItem);

    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    // The back-end prints from the module state, without the ReportValues and script the other
    // tests build by hand.
    PrnRtn::MakeReport(engine, 1);
    const QString text = report::textDump(engine.pages());
    const qsizetype chapter = text.indexOf(QStringLiteral("N15S01_1.jfm"));
    ASSERT_GE(chapter, 0);
    const QString bars = QStringLiteral("TekkinZaishitu = \"%1  %2\"")
                             .arg(st.ReportSeinouItem->ResTekkinInf->Zaishitu,
                                  st.ReportSeinouItem->ResTekkinInf->Yobikei());
    // The search starts at the first check page, since the same bars may also be named on earlier
    // sheets. A text that is not found gives -1 and fails the comparison.
    EXPECT_GT(text.indexOf(bars, chapter), chapter) << bars.toStdString();
    EXPECT_GT(text.indexOf(QRegularExpression(QStringLiteral("N15S11_True(Zero)?\\.jfm")), chapter), chapter);
    // Title sheets, the opening chapters and the section forces come first,
    // each continuing the sheet where it fits; the check pages start on
    // sheet 5 of 14.
    EXPECT_EQ(engine.pages().size(), 14);
    // Sheets are counted from 1, so 0 means not found yet; the loop condition stops at the first
    // sheet with the opening check page.
    int firstCheckSheet = 0;
    for (int i = 0; i < engine.pages().size() && firstCheckSheet == 0; ++i)
        if (report::textDump(engine.pages()[i]).contains(QStringLiteral("N15S01_1.jfm")))
            firstCheckSheet = i + 1;
    EXPECT_EQ(firstCheckSheet, 5);

    PrnRtnDoc::WordOut(1);
    const QString saved = PrnRtnDoc::output().savedDocument();
    ASSERT_FALSE(saved.isEmpty());
    const QString doc = testsupport::dumpDocxFile(saved);
    EXPECT_TRUE(doc.contains(QStringLiteral("断面の照査（限界状態設計法）")));
    // Wider than a search for Latin letters: field names in these templates also contain Japanese
    // characters, so a mark counts as anything between two # without a blank.
    EXPECT_FALSE(doc.contains(QRegularExpression(QStringLiteral("#[^#\\s]+#"))));
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
}

// With page numbers on, every sheet of the limit-state report carries its
// number at the foot, once, also the sheet of the safety factors that the full
// report ends with its chosen bar arrangement and the list report with the
// table of all candidates.
TEST_F(NoriSeinou, EverySheetOfTheReportCarriesItsNumber)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    auto& st = mSubHanryoku::state();
    // The list report needs a list. It gets a copy of the chosen candidate, a separate object, so
    // a change by one report cannot reach the other.
    st.ReportSeinouList = std::make_shared<CResSeinouList>();
    auto first = std::make_shared<CResSeinouItem>();
    first->Copy(*st.ReportSeinouItem);
    st.ReportSeinouList->Add(first);
    st.PrintPageNo = true;
    // 1 is the full report and 2 the list of candidates.
    for (int16_t kind : {1, 2}) {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::MakeReport(engine, kind);
        const QList<report::Page>& pages = engine.pages();
        ASSERT_GE(pages.size(), 2) << kind;
        for (int i = 0; i < pages.size(); ++i) {
            // The foot is taken as everything whose box starts below 27000, in the units of the
            // placements; the lowest layout position in the page sequences above is 25600, so
            // chapter text normally ends before it.
            QStringList footer;
            for (const report::PageItem& item : pages[i].items)
                if (item.kind == report::PageItem::Text && item.box.top() > 27000)
                    footer << item.text.trimmed();
            // Once: a number drawn over itself by each layout closed on the
            // sheet prints heavier than the others.
            EXPECT_EQ(footer, QStringList{QString::number(i + 1)})
                << "report kind " << kind << ", sheet " << i + 1 << ": " << footer.join(u',').toStdString();
        }
    }
    paths::setProgramFolderForTests(QString());
}

// The section headings of the report, fixed ("１．３　地盤の支持力") or
// numbered by the report ("１．" and the number it writes), stand in one
// style on paper: the heading face in bold, the number against its "１．";
// the document writes all of them in plain digits.
TEST_F(NoriSeinou, SectionHeadingsShareOneStyle)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    QTemporaryDir tmp;
    reporttest::RecordingDocumentHost host;
    host.folder = tmp.path();
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    PrnRtn::MakeReport(engine, 1);
    // placeText wants a device to measure the fonts with. One pixel is enough, as nothing is
    // looked at in the picture.
    QImage device(1, 1, QImage::Format_RGB32);
    // A fixed heading has its second digit in the same text, as in １．３. An item that is just "１．"
    // is the other sort, whose number is a separate item.
    const QRegularExpression fixedHeading(QStringLiteral("^１．[１-９]"));
    QStringList numbered;
    int fixed = 0;
    for (const report::Page& page : engine.pages()) {
        for (const report::PageItem& it : page.items) {
            // Headings have a size of 10 or more; smaller texts that happen to start the same way
            // are passed over.
            if (it.kind != report::PageItem::Text || it.style.size < 10)
                continue;
            const bool opener = it.text == QStringLiteral("１．");
            if (!opener && !fixedHeading.match(it.text).hasMatch())
                continue;
            EXPECT_TRUE(it.style.bold && it.style.face == QStringLiteral("ＭＳ ゴシック"))
                << it.text.toStdString() << " " << it.style.face.toStdString();
            if (!opener) {
                ++fixed;
                continue;
            }
            // The number the report wrote: the text that starts where "１．" ends.
            const reportrender::TextPlacement one = reportrender::placeText(it, &device);
            // Finds the number by its place: a text on the same line, within 1, that starts with a
            // digit and whose box begins within 200 of the right end of the "１．" box. isDigit
            // accepts full-width digits too, so the form of the number does not matter here.
            for (const report::PageItem& n : page.items) {
                if (n.kind != report::PageItem::Text || std::abs(n.box.top() - it.box.top()) > 1 ||
                    std::abs(n.box.left() - it.box.right()) > 200 || n.text.isEmpty() || !n.text[0].isDigit())
                    continue;
                numbered << n.text;
                EXPECT_TRUE(n.style.bold && n.style.face == QStringLiteral("ＭＳ ゴシック")) << n.text.toStdString();
                // The boxes can be wider than their text, so the gap is measured between the
                // placed lines: from where "１．" really ends to where the number really starts.
                // Under 60 the two read as one heading.
                const reportrender::TextPlacement number = reportrender::placeText(n, &device);
                EXPECT_LT(number.lineRects.front().left() - one.lineRects.front().right(), 60) << n.text.toStdString();
            }
        }
    }
    // Lower bounds for both sorts: if headings were no longer recognised, the checks in the loop
    // would not run and the test would pass on nothing.
    EXPECT_GE(fixed, 3);
    EXPECT_GE(numbered.size(), 3) << numbered.join(u',').toStdString();

    PrnRtnDoc::WordOut(1);
    const QString saved = PrnRtnDoc::output().savedDocument();
    ASSERT_FALSE(saved.isEmpty());
    QStringList headings;
    // The first word of a dump line is cut off with section and the page mark is removed, so that
    // the pattern can look at the start of the text itself.
    for (const QString& line : testsupport::dumpDocxFile(saved).split(u'\n')) {
        QString text = line.trimmed().section(u' ', 1);
        text.remove(QStringLiteral("⟨page⟩"));
        if (text.contains(QRegularExpression(QStringLiteral("^[1１][.．][0-9０-９]"))))
            headings << text.section(QChar(0x3000), 0, 0);
    }
    EXPECT_GE(headings.size(), 6) << headings.join(u',').toStdString();
    // What is left is the part before the full-width space, the number alone. Neither full-width
    // digits nor a full-width point may be in it; the title after the space is not looked at.
    for (const QString& h : headings)
        EXPECT_FALSE(h.contains(QRegularExpression(QStringLiteral("[０-９．]")))) << h.toStdString();
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
}

// A value the report writes into a formula prints at the formula's size:
// no number of the report is shrunk to fit its box.
TEST_F(NoriSeinou, ValuesInFormulasKeepTheirSize)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    PrnRtn::MakeReport(engine, 1);
    QImage device(1, 1, QImage::Format_RGB32);
    // Takes texts that consist of one decimal number, such as 49.27 or -5.00. Whole numbers, words
    // and numbers within a sentence are left out.
    const QRegularExpression number(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    int numbers = 0;
    for (int i = 0; i < engine.pages().size(); ++i)
        for (const report::PageItem& it : engine.pages()[i].items) {
            if (it.kind != report::PageItem::Text || !number.match(it.text.trimmed()).hasMatch())
                continue;
            ++numbers;
            // placeText gives the size at which the text is really set. If a number were too wide
            // for its box and were shrunk to fit, this size would fall below the one in its style;
            // 0.05 allows for rounding.
            const reportrender::TextPlacement placed = reportrender::placeText(it, &device);
            EXPECT_GE(placed.pointSize, it.style.size - 0.05)
                << "sheet " << i + 1 << ": " << it.text.toStdString() << " at " << placed.pointSize << " w" << it.box.width() << " x" << it.box.left() << " y" << it.box.top();
        }
    // Makes sure that the pattern found the numbers of the report at all.
    EXPECT_GT(numbers, 50);
    paths::setProgramFolderForTests(QString());
}

// The safety factors on paper, on the summary sheet and on their own page:
// the frame material stands inside the brackets of its factor's name, the
// name printed as one text as the document prints it ("材料係数　γc（コンク
// リート）", not the material centred in a wide gap or without its
// brackets), and the steel's factor, not used for the serviceability limit
// state, prints a dash in that column on both.
TEST_F(NoriSeinou, SafetyFactorNamesHoldTheMaterialInTheirBrackets)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(delivered + QStringLiteral("/HanData/"), true));
    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    PrnRtn::MakeReport(engine, 1);
    // The material has to stand directly between the brackets: the class excludes blanks,
    // full-width spaces and further brackets, so a centred name with gaps around it does not
    // match.
    const QRegularExpression concrete(QStringLiteral("^材料係数　γc（[^\\s　（）]+）$"));
    const QRegularExpression shear(QStringLiteral("^部材係数　γb（[^\\s　（）]+が負担するせん断耐力）$"));
    int concreteRows = 0, shearRows = 0, steelRows = 0;
    for (int i = 0; i < engine.pages().size(); ++i) {
        const QList<report::PageItem>& items = engine.pages()[i].items;
        for (const report::PageItem& it : items) {
            if (it.kind != report::PageItem::Text)
                continue;
            const QString t = it.text.trimmed();
            // Fails for a text that starts like the concrete factor but does not have the whole
            // form, which is how a name broken into pieces or without brackets would show.
            EXPECT_FALSE(t.startsWith(QStringLiteral("材料係数　γc")) && !concrete.match(t).hasMatch())
                << "sheet " << i + 1 << ": " << t.toStdString();
            concreteRows += concrete.match(t).hasMatch() ? 1 : 0;
            shearRows += shear.match(t).hasMatch() ? 1 : 0;
            if (t != QStringLiteral("材料係数　γs（鉄筋）"))
                continue;
            ++steelRows;
            // The texts of its row to the right of the name: the ultimate
            // factor, then the dash.
            QList<const report::PageItem*> row;
            // The same row means that the centres differ by less than half the height of the
            // name's box. Empty texts are skipped, and so is whatever stands left of the name's
            // right edge.
            for (const report::PageItem& o : items)
                if (o.kind == report::PageItem::Text && !o.text.trimmed().isEmpty() && o.box.left() >= it.box.right() &&
                    std::abs(o.box.center().y() - it.box.center().y()) < it.box.height() / 2)
                    row << &o;
            // The items need not come in reading order, so they are sorted by their left edge
            // before they are joined.
            std::sort(row.begin(), row.end(), [](auto a, auto b) { return a->box.left() < b->box.left(); });
            QStringList texts;
            for (const report::PageItem* o : row)
                texts << o->text.trimmed();
            EXPECT_EQ(texts.join(u' '), QStringLiteral("1.00 －")) << "sheet " << i + 1;
        }
    }
    // The counts show that both places were seen: the concrete and the steel factor appear on two
    // sheets, the shear factor's name on one.
    EXPECT_EQ(concreteRows, 2);
    EXPECT_EQ(shearRows, 1);
    EXPECT_EQ(steelRows, 2);
    paths::setProgramFolderForTests(QString());
}


// ---- the shear crack over its branches, from the check to the printed page ----

// The cast-in-place frame b = h = 300, d = 240, bars D19 x 2 over 180 mm,
// stirrups D10 x 2 at 250 (Aw 142.7 mm2), f'ck 24, sigma_a 120, every factor
// 1.0 but gamma_c 1.3 and gamma_b 1.1, 1.0, 1.1, 1.3, 1.0, Md 10 kN.m; the
// design shear Vd of the crack checks runs below, at and above Vcd.
// Worked by hand from the formulas of the check:
//   p = 573.0 / (300 x 240) = 0.00796; beta_d = (1000/240)^(1/4) = 1.43;
//   beta_p = (0.796)^(1/3) = 0.93; f'cd = 24 / 1.0 = 24.00;
//   fvcd = 0.2 x 24^(1/3) = 0.58; Vcd = 1.43 x 0.93 x 0.58 x 300 x 240 / 1.0
//   = 55536.6 N = 55.54 kN; 0.7 Vcd = 38.88 kN; z = 240 / 1.15 = 208.7 mm.
//   Beyond Vcd: sigma_wpd = (Vd - 55.54) x 10^3 x 250 / (142.7 x 208.7).
TEST_F(NoriSeinou, ShearCrackOverItsBranchesFromTheCheckToThePage)
{
    struct Case {
        // The columns from page on hold printed texts, because rounding is part of what is tested:
        // 0.312 has to appear as 0.32 and 1.0115 as 1.02. Empty texts stand for a page or field
        // that the case does not have.
        const char* name;
        bool stirrups;
        float Vd;
        int16_t needed;     // Vcd7Hantei: Vd reaches 0.7 Vcd
        const char* page;   // the page after N15S11_VHantei, "" for none
        const char* sigma;  // the printed stirrup stress
        const char* ratio;  // the printed gamma_i x sigma_wpd / sigma_a
        const char* sign;
        const char* verdict; // of the shear crack
        bool overall;
        bool inDomain = true; // no design force is negative
    } const cases[] = {
        {"stirrups, Vd below 0.7 Vcd", true, 30.0f, 0, "", "", "", "", "", true},
        // The issue's case: (49.06 - 55.54) would give -54.40; the stirrups carry nothing.
        {"stirrups, 0.7 Vcd <= Vd < Vcd", true, 49.06f, 1, "N15S11_TrueZero", "0.00", "0.00", "≦", "OK", true},
        {"stirrups, Vd at Vcd", true, 55.54f, 1, "N15S11_TrueZero", "0.00", "0.00", "≦", "OK", true},
        // (60 - 55.54) x 1000 x 250 / (142.7 x 208.7) = 1115000 / 29781.49 = 37.44; 37.44 / 120 = 0.312 -> 0.32.
        {"stirrups, Vd above Vcd", true, 60.0f, 1, "N15S11_True", "37.44", "0.32", "≦", "OK", true},
        // 14.46 x 250000 / 29781.49 = 121.38; 121.38 / 120 = 1.0115 -> 1.02.
        {"stirrups, Vd well above Vcd", true, 70.0f, 1, "N15S11_True", "121.38", "1.02", "＞", "OUT", false},
        {"no stirrups, Vd below 0.7 Vcd", false, 30.0f, 0, "", "", "", "", "", true},
        // Needed and not made: the candidate does not pass on it.
        {"no stirrups, 0.7 Vcd <= Vd < Vcd", false, 49.06f, 1, "N15S11_False", "", "", "", "OUT", false},
        // A negative design shear is outside the formulas: nothing is worked
        // out from it, the candidate fails and the design-force page says why.
        {"stirrups, negative design shear", true, -5.0f, -32768, "", "", "", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sectiontest::DesignBench t;
        typHanInf& r = t.rec;
        r.Type_Han = 0;
        r.WakuCalcType = 0;
        r.Type_Danmen = 0;
        r.Buntan = 1;
        r.Type_CalcHaitiLen = 0;
        // Width 300, height 300 and effective depth 240, in this order; direction 1 is the one
        // that is calculated.
        r.DanmenKeijou(1, 1) = 300;
        r.DanmenKeijou(1, 2) = 300;
        r.DanmenKeijou(1, 3) = 240;
        r.HaitiLenKeijyou(1, 1) = 180;
        r.Mmax[1] = 10;
        // The one input that changes between the cases with stirrups. The moment stays at 10, so
        // bending and the crack width do not move.
        r.Smax[1] = c.Vd;
        t.common->SuiheiAki = 25;
        t.common->MinKaburi = 40;
        t.common->StirrupMarume = 25;
        // One bar size, two bars and one stirrup spacing of 250 leave a single arrangement to
        // check; that is what the count of 1 below relies on.
        t.range->IndexMin = t.range->IndexMax = 4; // D19
        t.range->MaxNum = 2;
        t.stirrup->IsSelect = c.stirrups;
        t.stirrup->IndexTekkin = 1; // D10
        t.stirrup->num = 2;
        t.stirrup->MinLen = t.stirrup->MaxLen = 250;
        sectiontest::limitStateFactors(*t.seinou);
        t.seinou->fck = 24;
        t.seinou->Sigmaa = 120;
        // Set after limitStateFactors, which fills in the general factors; the list of γb in the
        // comment above includes this 1.0 as its second entry.
        t.seinou->GammaKeisuu->setGammab(2, 1.0f);
        auto env = t.env();
        // Prepares the section input from the record before the check reads it, with every value
        // of the bench already in place.
        mSubHanryoku::PrepareDanmenInput(env);
        basCalcSeinou::CalcSeinou(env, 0);
        ASSERT_EQ(t.res->ResSeinouList->Count(), 1);
        const auto item = t.res->ResSeinouList->item(1);
        ASSERT_EQ(item->ResTekkinInf->n, 2);
        const CResSendanHibi& sh = *item->ResSendanHibi;
        // The total judgement is compared first, for the negative case as well: there the
        // candidate fails without any number being worked out.
        EXPECT_EQ(item->IsSougouHantei, c.overall);
        if (!c.inDomain) {
            // The unset marker and not 0: a ratio of 0 would read as a check passed with ease. On
            // the pages this leaves the ratio unwritten, as the search for SyousaV below confirms.
            EXPECT_EQ(item->ResSendan->SyousaVd, vb::UnsetSingle);
            EXPECT_EQ(sh.SyousaSigmawpd, vb::UnsetSingle);
            ReportValues v = limitValues({.stirrups = c.stirrups});
            v.objSeinouItem = item;
            v.sngVd_Sendan = t.res->Vd_Sendan;
            v.sngVd_SendanHibi = t.res->Vd_SendanHibi;
            for (Route route : {Route::Paper, Route::Document}) {
                const ReportScript s = chapter({.stirrups = c.stirrups}, route, &v);
                // The note on the design-force page is the place where the reader learns why the
                // candidate is OUT. The cases with a valid force have to leave the same field
                // empty.
                EXPECT_TRUE(fills(s, QStringLiteral("N15S03")).value(QStringLiteral("DomainNote")).contains(
                    QStringLiteral("判定は OUT")));
                EXPECT_FALSE(fills(s, QStringLiteral("N15S08_OK")).contains(QStringLiteral("SyousaV")));
            }
            // There are no calculated values to compare for this case, so the rest of the loop is
            // skipped.
            continue;
        }
        EXPECT_TRUE(fills(chapter({.stirrups = c.stirrups}, Route::Paper), QStringLiteral("N15S03"))
                        .value(QStringLiteral("DomainNote"))
                        .isEmpty());
        // The check rounds its steps, and so does the hand calculation: 1.43, 0.93 and 0.58 are
        // used with two decimals. Unrounded factors would give another Vcd and fail here.
        EXPECT_FLOAT_EQ(sh.Vcd, 55.54f);
        EXPECT_FLOAT_EQ(sh.Vcd7, 38.88f);
        EXPECT_EQ(sh.Vcd7Hantei, c.needed);
        // Every other check of the candidate holds, so the shear crack decides.
        EXPECT_EQ(item->ResMoment->Syousa_Mud_Hantei, 1);
        EXPECT_EQ(item->ResSendan->SyousaVdHantei, 1);
        EXPECT_EQ(item->ResMageHibi->SyousaHantei, 1);
        // The spacing is the fixed 250 that the hand calculation uses; another one would change
        // the stress in proportion.
        if (c.stirrups) {
            EXPECT_FLOAT_EQ(item->ResStirrupInf->s, 250.0f);
            EXPECT_GE(sh.Sigmawpd, 0.0f); // a stress the stirrups carry, never negative
        }
        EXPECT_EQ(item->IsSougouHantei, c.overall);

        // The page of the report, on paper and in the document.
        ReportValues v = limitValues({.stirrups = c.stirrups});
        // The pages have to print the coefficients and the frame the check used. With those of
        // limitValues the printed operands, σa or z among them, would belong to another frame and
        // the formula lines would not add up.
        v.objSeinouKeisuu = t.seinou;
        v.objWakuInf = t.res->WakuInfo;
        v.objSeinouItem = item;
        v.sngMd_MageHibi = t.res->Md_MageHibi;
        v.sngVd_SendanHibi = t.res->Vd_SendanHibi;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = chapter({.stirrups = c.stirrups}, route, &v);
            const QStringList pages = placements(s);
            // Looks just at what follows the decision page, so that the check concerns the page
            // chosen after it.
            const QString after = pages.join(u' ').section(QStringLiteral("N15S11_VHantei"), 1);
            // Exactly the expected one of the three may appear. The word boundaries keep
            // N15S11_True from matching inside N15S11_TrueZero, as letters, digits and the
            // underscore all count as word characters.
            for (const char* stem : {"N15S11_True", "N15S11_TrueZero", "N15S11_False"})
                EXPECT_EQ(after.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(stem)))),
                          QLatin1String(stem) == QLatin1String(c.page))
                    << stem;
            // Below 0.7 Vcd no page follows, so there are no fields to read.
            if (!*c.page)
                continue;
            const auto f = fills(s, QLatin1String(c.page));
            EXPECT_EQ(f.value(QStringLiteral("Hantei")), QLatin1String(c.verdict));
            // N15S11_False carries a verdict but no stress, since there are no stirrups to work
            // one out for.
            if (!c.stirrups)
                continue;
            EXPECT_EQ(f.value(QStringLiteral("Sigmawpd")), QLatin1String(c.sigma));
            EXPECT_EQ(f.value(QStringLiteral("SyousaSigma")), QLatin1String(c.ratio));
            EXPECT_EQ(f.value(QStringLiteral("Fugou")), QString::fromUtf8(c.sign));
            // Each printed line gives its printed value from its printed operands.
            for (const FormulaLine& line : checkFormulas()) {
                // Of the formula table just the lines of this page are taken. N15S11_TrueZero has
                // the ratio line alone, N15S11_True also the line of the stress.
                if (QLatin1String(line.stem) != QLatin1String(c.page))
                    continue;
                EXPECT_TRUE(layoutText(QLatin1String(line.stem)).contains(QString::fromUtf8(line.printed)))
                    << line.printed;
                const QString finding = recomputes(line, f);
                EXPECT_TRUE(finding.isEmpty()) << finding.toStdString();
            }
            // The branch has to agree with what the reader sees: the zero page goes with a printed
            // Vd at or below the printed Vcd, the other with a larger one. 55.54 against 55.54
            // belongs to the zero page.
            const double vd = printedNumber(f, QStringLiteral("Vd")).value;
            const double vcd = printedNumber(f, QStringLiteral("Vcd")).value;
            EXPECT_EQ(vd <= vcd, QLatin1String(c.page) == QLatin1String("N15S11_TrueZero"));
        }
    }
}

} // namespace
} // namespace kovo
