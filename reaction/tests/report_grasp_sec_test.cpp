// The GRASP pressure-plate report and the secondary-product report: page
// order, section numbers, route and unit differences, the checks and the
// verdict, the product pages of every kind, and the harness over every
// layout and template the two reports place.

#include "grasp_example.h"
#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/content/grasp_sec.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/inputview/graspview.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/result/graspresultview.h"
#include "reaction/state/modulestate.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using noritest::fills;

// "stem" or "stem:count" per placement, "stem@top" when continued, "|" per
// sheet break.
QStringList gs_pagesOf(const ReportScript& s)
{
    // Sheet breaks and placements become one flat list; ops of other kinds leave no trace. Callers
    // join it with blanks, so two parts with no "|" between them stand on the same sheet, as in
    // "Niji NijiJiban@18000 |".
    QStringList out;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place) {
            QString p = op.stem;
            if (!op.countText.isEmpty())
                p += QLatin1Char(':') + op.countText;
            // The top is added for continued parts only, which lets a test pin where a second part
            // starts below the first, for example 18000 under Niji but 23000 under the taller
            // Niji'.
            if (op.continued)
                p += QStringLiteral("@%1").arg(op.top);
            out << p;
        } else if (op.kind == ScriptOp::NewSheet) {
            out << QStringLiteral("|");
        }
    }
    return out;
}

// field=picture of every picture op, in order.
QStringList gs_picturesOf(const ReportScript& s)
{
    // The strings keep the order in which the report issued the pictures, and the tests compare
    // both order and position, so sorting here would break them.
    QStringList out;
    for (const ScriptOp& op : s.ops())
        if (op.kind == ScriptOp::Picture)
            out << op.field + QLatin1Char('=') + op.text;
    return out;
}

// Baseline for the plate report, built to sit on the edges of the checks: q equals its limit (300
// and 300) and qt equals q20 (563 and 563), so both pass by equality, while τs1 2.25 exceeds its
// allowable 2.0. Tests override single fields, so a changed number here moves the expected texts
// of several of them.
ReportValues gs_graspValues()
{
    ReportValues v;
    v.intType_Han = 6;
    // In these values 1 prints the design force Td and 2 the corrected force Td'. The two forces
    // below differ, 300 and 330, so a printed number shows which of them was taken.
    v.intHosei = 1;
    v.intBuntan = 3; // a frame's choices: the report sets its own
    v.intType_Danmen = 2;
    v.intType_Haikin = 2;
    v.strChikumei = QStringLiteral("北地区");
    v.strSokusenmei = QStringLiteral("No.3");
    v.dblSekkeiAnchor = 300;
    v.dblHoseiAnchor = 330;
    v.dblHosei_H = 1.1;
    v.dblHosei_V = 1.0;
    v.strGraText1 = QStringLiteral("RC-1030");
    v.strGraText2 = QStringLiteral("BP4025");
    v.strGraText3 = QStringLiteral("敷板200");
    v.dblL1Blk = 1.0;
    v.dblL1aBlk = 0.5;
    v.dblDanmenH = {300, 300, 300};
    v.dblDanmenD = {250, 234, 250};
    v.dblDanmenB = {300, 300, 300};
    v.dblGrasp_c = 50;
    v.intGraspBarValue = 16;
    // Lengths such as this one are held in metres and printed in the unit system's own length: 0.4
    // comes out as "400" in unit system 2 and as "40.0" in unit system 1.
    v.dblGraU = 0.4;
    v.dblGraT = 0.025;
    v.dblGraK = 0.2;
    v.dblGraI = 0.1;
    v.dblGraN = 0.3;
    v.dblGraM = 0.2;
    v.dblGraJ = 0.1;
    v.dblGraRcL = 1.0;
    v.dblSecArea = 1.0;
    v.dblQ = 300;
    v.dblSiji = 300;
    v.dblW = {300, 300, 300};
    v.dblMmax = {13.5, 13.5, 13.5};
    v.dblSmax = {90, 90, 90};
    v.dblGraAsp = 0.16;
    v.dblG_TL = 90;
    // The percentage that belongs to the force above it: 30 % of 300 gives 90. G15 prints the 30
    // beside its percent sign.
    v.dblG_TL_X = 30;
    v.dblGraQt = 563;
    v.dblGraQ20 = 563;
    v.dblGraWt = 225;
    v.dblGraMmaxsp = 1.125;
    v.dblGraSmaxsp = 22.5;
    v.dblGraSigmas1 = 27;
    v.dblG_Sigmasa = 140;
    v.dblGraTaus1 = 2.25;
    v.dblG_Tausa = 2.0;
    v.strSelTekkin[0] = QStringLiteral("D16");
    v.dblSelHonsu[0] = 8;
    return v;
}

// Records the stress-check calls of the shared chapter.
struct gs_StressCall {
    // Starts at -1, which is no slot, so a default record cannot be taken for a call made for slot
    // 0.
    int16_t i = -1;
    bool common = false;
    // The section number the script held at the moment of the call, that is, the number the
    // chapter would have printed.
    int16_t sectionNo = 0;
    double width = 0;
    int16_t buntan = 0, danmen = 0, haikin = 0;
};
// The recorder is a free function with no object of its own to write into, so the calls gather in
// one list that outlives each test. It has to be cleared before each report whose calls are
// counted.
QList<gs_StressCall>& gs_stressCalls()
{
    static QList<gs_StressCall> calls;
    return calls;
}
// Stands in for the shared stress chapter. It places nothing in the script, so the page strings in
// the fixture's tests hold the two reports' own pages alone, and it leaves ReportSectionNo as it
// found it, so the count from section + 1 to section + 2 is the report's own step.
void gs_recordStress(const ReportValues& v, Route, int16_t, ReportScript& s, int16_t i, bool common)
{
    gs_stressCalls().append({i, common, s.ReportSectionNo, v.dblDanmenB[0], v.intBuntan, v.intType_Danmen,
                          v.intType_Haikin});
}

// Swaps the stress chapter in the process-wide chapter table for the recorder while a test runs.
// Tests that need the real chapter's N152 and N15X pages, such as GraspCalculatedReport, must not
// use this fixture.
class GraspSecReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept_ = PrnNori::chapters().OuryokuSyousa;
        PrnNori::chapters().OuryokuSyousa = &gs_recordStress;
        gs_stressCalls().clear();
    }
    // Put back after every test, failed ones included, because the table is shared and later tests
    // in the same process print the real chapter.
    void TearDown() override { PrnNori::chapters().OuryokuSyousa = kept_; }
    decltype(PrnNori::ChapterTable::OuryokuSyousa) kept_ = nullptr;
};

// Runs the plate report into a fresh script, so section numbers and ops start anew on each call.
// Unit 1 is the gravitational system. The two flags ask for the selection sheet in front and for
// page numbers at the end.
ReportScript gs_grasp(const ReportValues& v, Route route, int16_t unit, bool sheet = false, bool pageNo = false)
{
    ReportScript s(route, unit);
    basGra::PrintGraspReport(v, route, unit, s, {sheet, pageNo});
    return s;
}

TEST_F(GraspSecReport, GraspPagesAndSectionNumbers)
{
    struct Case {
        bool sheet, siji, corrected;
        const char* paper;
        const char* doc;
        int section; // G131
    };
    // The second case turns on the sheet, the ground check and the corrected force together. Paper
    // prints the sheet as two counted pages, the document as a single template. The ground check
    // adds G12 ahead of G131, which moves G131 and all later numbers up by one, from 2 to 3.
    const Case cases[] = {
        {false, false, false, "G100 | G111_1 | G113 | G131 | G15 | G162 |", "G100 | G111_1 | G113 | G131 | G15 | G162",
         2},
        {true, true, true,
         "RNiji_GRASP:1 | RNiji_GRASP:2 | G100 | G111_3 | G113 | G12 | G131 | G15 | G162 |",
         "RNiji_GRASP | G100 | G111_3 | G113 | G12 | G131 | G15 | G162", 3},
    };
    for (const Case& c : cases) {
        ReportValues v = gs_graspValues();
        v.bolIsSiji = c.siji;
        v.intHosei = c.corrected ? 2 : 1;
        for (Route route : {Route::Paper, Route::Document}) {
            const bool paper = route == Route::Paper;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.paper).arg(paper).toStdString());
            // SetUp clears the list once per test, but this loop prints four reports, and the
            // count of exactly one call below is meant for each report.
            gs_stressCalls().clear();
            const ReportScript s = gs_grasp(v, route, 2, c.sheet);
            EXPECT_EQ(gs_pagesOf(s).join(u' '), QLatin1String(paper ? c.paper : c.doc));
            // Expected numbers go through the same helper as the report's, with the route passed
            // on, so the comparison does not depend on how a route writes its digits. With section
            // 2, G131 prints 2, the stress check gets 3, G15 prints 4, 5 and 5, and G162 prints 5
            // and 6.
            const auto digit = [&](int n) { return PrnNori::digitsText(n, paper); };
            // One number each, in page order: the RC plate's forces, its
            // section check, the bearing under the base plate, the base
            // plate (both its parts), the closing line.
            EXPECT_EQ(fills(s, QStringLiteral("G131")).value(QStringLiteral("節")), digit(c.section));
            const auto g15 = fills(s, QStringLiteral("G15"));
            EXPECT_EQ(g15.value(QStringLiteral("節_1")), digit(c.section + 2));
            EXPECT_EQ(g15.value(QStringLiteral("節_2")), digit(c.section + 3));
            EXPECT_EQ(g15.value(QStringLiteral("節_3")), digit(c.section + 3));
            const auto g162 = fills(s, QStringLiteral("G162"));
            EXPECT_EQ(g162.value(QStringLiteral("節_1")), digit(c.section + 3));
            EXPECT_EQ(g162.value(QStringLiteral("節_2")), digit(c.section + 4));
            // The stress check once, for slot 0 with the plate side as width,
            // on the report's own copy of the choices.
            ASSERT_EQ(gs_stressCalls().size(), 1);
            const gs_StressCall& k = gs_stressCalls().front();
            EXPECT_EQ(k.i, 0);
            EXPECT_TRUE(k.common);
            EXPECT_EQ(k.sectionNo, c.section + 1);
            // The values passed in hold 300 in dblDanmenB, and 3, 2 and 2 for the three choices.
            // Seeing 1000, 1, 1 and 1 here shows that the report replaced them before it called
            // the chapter, so a frame's leftovers cannot steer the plate's check.
            EXPECT_DOUBLE_EQ(k.width, 1000);
            EXPECT_EQ(k.buntan, 1);
            EXPECT_EQ(k.danmen, 1);
            EXPECT_EQ(k.haikin, 1);
            const QString td = fills(s, QStringLiteral("G131")).value(QStringLiteral("Td名"));
            EXPECT_EQ(td, c.corrected ? QStringLiteral("Td'") : QStringLiteral("Td"));
            EXPECT_EQ(fills(s, QStringLiteral("G131")).value(QStringLiteral("Td")),
                      c.corrected ? QStringLiteral("330.0") : QStringLiteral("300.0"));
            // Only the paper sheet places pictures through the script. The document route uses the
            // sheet's template without a picture op, so its list is empty even when the sheet is
            // printed.
            if (c.sheet && paper)
                EXPECT_EQ(gs_picturesOf(s).join(u' '),
                          QStringLiteral("GRASP1=BMP\\Report\\GRASP1.bmp GRASP21=BMP\\Report\\GRASP21.bmp "
                                         "GRASP22=BMP\\Report\\GRASP22.bmp"));
            else
                EXPECT_TRUE(gs_picturesOf(s).isEmpty());
        }
    }
    // Page numbers only in the document, after the last page.
    const ReportScript d = gs_grasp(gs_graspValues(), Route::Document, 2, false, true);
    // The op has to come last because it applies to pages already placed; a page placed after it
    // would break the order this line pins.
    EXPECT_EQ(d.ops().back().kind, ScriptOp::PageNumbers);
}

// Walks both routes in both unit systems over the same values, so any difference between two cases
// is formatting alone. The verdicts are the same in all four.
TEST_F(GraspSecReport, GraspUnitsRoutesAndJudgements)
{
    struct Case {
        Route route;
        int16_t unit;
        const char *power, *u, *t, *d16, *td, *percent;
    };
    // Paper fields are padded with blanks to a fixed width: "300.0   " and "300.00  " are both
    // eight characters long. The document drops the padding in unit system 2 but keeps it in unit
    // system 1. The bar term is the 16 mm bar in metres, with a blank after the minus sign on
    // paper only.
    const Case cases[] = {
        {Route::Paper, 2, "6", "400", "25", "- 0.016 =", "300.0   ", "％"},
        {Route::Paper, 1, "5", "40.0", "2.5", "- 0.016 =", "300.00  ", "％"},
        {Route::Document, 2, "6", "400", "25", "-0.016 =", "300.0", "%"},
        // Gravitational documents follow the paper: centimetres and 10^5.
        {Route::Document, 1, "5", "40.0", "2.5", "-0.016 =", "300.00  ", "%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.power) + c.u);
        const ReportScript s = gs_grasp(gs_graspValues(), c.route, c.unit);
        const auto g162 = fills(s, QStringLiteral("G162"));
        EXPECT_EQ(g162.value(QStringLiteral("べき乗")), QString::fromUtf8(c.power));
        EXPECT_EQ(g162.value(QStringLiteral("u")), QString::fromUtf8(c.u));
        EXPECT_EQ(g162.value(QStringLiteral("t")), QString::fromUtf8(c.t));
        // σs1 within, τs1 over its allowable.
        EXPECT_EQ(g162.value(QStringLiteral("比較1")), QStringLiteral("≦"));
        EXPECT_EQ(g162.value(QStringLiteral("判定1")), QStringLiteral("OK"));
        EXPECT_EQ(g162.value(QStringLiteral("比較2")), QStringLiteral("＞"));
        EXPECT_EQ(g162.value(QStringLiteral("判定2")), QStringLiteral("OUT"));
        EXPECT_EQ(fills(s, QStringLiteral("G111_1")).value(QStringLiteral("D16")), QString::fromUtf8(c.d16));
        EXPECT_EQ(fills(s, QStringLiteral("G100")).value(QStringLiteral("Td")), QString::fromUtf8(c.td));
        // qt equal to q20 passes.
        const auto g15 = fills(s, QStringLiteral("G15"));
        EXPECT_EQ(g15.value(QStringLiteral("判定1")), QStringLiteral("OK"));
        // The percent sign is itself the field's name, full width in the paper layout and half
        // width in the document template, so the lookup key changes with the route while the value
        // stays 30.
        EXPECT_EQ(g15.value(QString::fromUtf8(c.percent)), QStringLiteral("30"));
    }
    // The bar term is left out of d with intGrasp_dType 1; q equal to qa passes.
    ReportValues v = gs_graspValues();
    v.intGrasp_dType = 1;
    v.bolIsSiji = true;
    const ReportScript s = gs_grasp(v, Route::Paper, 2);
    EXPECT_EQ(fills(s, QStringLiteral("G111_1")).value(QStringLiteral("D16")), QStringLiteral(" ="));
    EXPECT_EQ(fills(s, QStringLiteral("G12")).value(QStringLiteral("比較1")), QStringLiteral("≦"));
    // Half a unit over the limit of 300 is enough to fail, whereas the equal value above passed.
    // The report is printed again because a script holds texts already formatted.
    v.dblQ = 300.5;
    EXPECT_EQ(fills(gs_grasp(v, Route::Document, 2), QStringLiteral("G12")).value(QStringLiteral("判定1")),
              QStringLiteral("OUT"));
}

// Equality counts as enough steel: 437.4 against 437.4 gives OK, and 400.0 against 437.4 gives
// OUT. The comparison mark is full width on paper and half width in the document.
TEST_F(GraspSecReport, GraspBarsUsedAgainstTheAreaRequired)
{
    struct Case {
        Route route;
        double used, required;
        const char* mark;
        const char* judge;
    } const cases[] = {
        {Route::Paper, 437.4, 437.4, "≧", "OK"},
        {Route::Paper, 400.0, 437.4, "＜", "OUT"},
        {Route::Document, 400.0, 437.4, "<", "OUT"},
    };
    for (const Case& c : cases) {
        ReportValues v = gs_graspValues();
        // Slot 0 carries the plate's bars, the same slot for which the stress check is called.
        v.dblSelAs[0] = c.used;
        v.dblAs1[0] = c.required;
        const auto g = fills(gs_grasp(v, c.route, 2), QStringLiteral("G100"));
        // Trimmed so that one expected text serves both routes, whichever padding a route adds.
        EXPECT_EQ(g.value(QStringLiteral("As必要")).trimmed(), QStringLiteral("437.4"));
        EXPECT_EQ(g.value(QStringLiteral("比較As")), QString::fromUtf8(c.mark));
        EXPECT_EQ(g.value(QStringLiteral("判定As")), QString::fromUtf8(c.judge));
    }
}

// The plate has no additional bars (the calculation gives none): the
// summary prints no additional-bar line, not even an empty one, whatever
// text a record still holds.
TEST_F(GraspSecReport, GraspSummaryHasNoAdditionalBarLine)
{
    // Fills in a stirrup name and pitch on purpose, so that the absence checked below comes from
    // the report ignoring them and not from there being nothing to print.
    ReportValues v = gs_graspValues();
    v.strSelStirrup[0] = QStringLiteral("D13");
    v.dblSelStirrupPitch[0] = 150;
    for (const Route route : {Route::Paper, Route::Document}) {
        const auto g = fills(gs_grasp(v, route, 2), QStringLiteral("G100"));
        // An unplaced page gives an empty map, which would satisfy both checks below without
        // proving anything, so the test stops here in that case.
        ASSERT_FALSE(g.isEmpty());
        EXPECT_FALSE(g.contains(QStringLiteral("補鉄筋径")));
        EXPECT_FALSE(g.contains(QStringLiteral("補間隔")));
    }
    // The label is fixed text of the layout and not a field, so the filled values cannot show it;
    // the layout file itself has to be searched. The file is found through TV_SOURCE_DIR, and the
    // test fails if it cannot be opened.
    QFile jfm(qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form/G100.jfm"));
    ASSERT_TRUE(jfm.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(jfm.readAll()).contains(QStringLiteral("補強鉄筋")));
}

// A frame report with stirrups, then the GRASP window's output: the GRASP
// window empties the chosen-section record before writing, so the report
// prints no additional bars.
TEST_F(GraspSecReport, GraspAfterAFrameWithStirrupsPrintsNoAdditionalBars)
{
    // Works on the shared module state, so the record of slot 0 is copied first and written back
    // at the end.
    auto& st = mSubHanryoku::state();
    const auto kept = st.DanmenKekka[0];
    st.DanmenKekka[0].StirrupName = QStringLiteral("D13");
    st.DanmenKekka[0].StirrupPitch = 150;
    st.HanInf.Type_Han = 5;
    {
        // The scope has to exist before the values are written and stay until the report is built,
        // since BuildReport takes no values and reads them from the module state. The inner braces
        // end it before the saved record is put back, so its destructor cannot touch that record
        // afterwards.
        result::GraspReportScope scope(st);
        result::WriteGraspReportValues(st, false);
        const ReportScript s = BuildReport(Route::Paper);
        const auto g = fills(s, QStringLiteral("G100"));
        ASSERT_FALSE(g.isEmpty());
        EXPECT_FALSE(g.contains(QStringLiteral("補鉄筋径")));
        EXPECT_FALSE(g.contains(QStringLiteral("補間隔")));
    }
    st.DanmenKekka[0] = kept;
}

// A calculated plate through the result window's report values: the stress
// check of the RC plate prints its thickness and effective depth, those the
// stresses were computed with, whatever load sharing the record still holds
// from a frame.
TEST(GraspCalculatedReport, StressCheckPrintsThePlatesDepths)
{
    // The three load-sharing choices a frame may have left behind must all give the same printed
    // depths. The state is reset inside the loops so that no pass inherits the result of the one
    // before.
    for (const int16_t buntan : {0, 1, 2}) {
        for (const Route route : {Route::Paper, Route::Document}) {
            SCOPED_TRACE(testing::Message() << "Buntan " << buntan << (route == Route::Paper ? " paper" : " document"));
            mSubHanryoku::resetState();
            auto& st = mSubHanryoku::state();
            st.SIunit = 1;
            st.Report.ReportUnitSystem = 2;
            grasptest::setGraspExample(st, true);
            typHanInf& r = st.HanInf;
            r.Type_Han = 5;
            r.Buntan = buntan;
            r.SekkeiAnchor = r.HoseiAnchor = 300;
            r.G_Type_Saku = 1;
            typGraspSelection& sel = st.Kikaku.GraspSelection;
            // Both names are derived from the selection's sizes, so they are built after the sizes
            // are in place and before the calculation and the report use the selection.
            sel.RCName = result::GraspRCName(sel);
            sel.BPName = result::GraspBPName(sel);
            ASSERT_TRUE(result::CalcGraspSelection(sel));
            result::GraspReportScope scope(st);
            result::WriteGraspReportValues(st, false);
            const ReportScript s = BuildReport(route);
            // 300 thick, cover 88 to the bar surface, D16: d = 196 mm.
            const auto bars = fills(s, QStringLiteral("N152_1"));
            // The whole bar diameter is taken off, not half of it: 300 - 88 - 16 = 196. Leaving
            // the bar out would give 212.
            EXPECT_EQ(bars.value(QStringLiteral("h")), QStringLiteral("300"));
            EXPECT_EQ(bars.value(QStringLiteral("d")), QStringLiteral("196"));
            EXPECT_EQ(bars.value(QStringLiteral("b")), QStringLiteral("1000"));
            EXPECT_EQ(fills(s, QStringLiteral("N152_3")).value(QStringLiteral("d")), QStringLiteral("196"));
            bool shear = false;
            // The shear check prints on one of several layouts, and this test does not fix which.
            // Each one that is present must show the same depth, and the flag makes the test fail
            // when none is there, as the loop alone would then check nothing.
            for (const char* stem : {"N15X_1", "N15X_2", "N15X_3", "N15X_4"}) {
                const auto f = fills(s, QString::fromLatin1(stem));
                if (f.isEmpty())
                    continue;
                shear = true;
                EXPECT_EQ(f.value(QStringLiteral("d")), QStringLiteral("196"));
            }
            EXPECT_TRUE(shear);
        }
    }
    mSubHanryoku::resetState();
}

// The summary carries the verdicts of the checks it sums, held to the body:
// Td 280 kN reduced by 12° and 20° to Td' 257.4, RC 1200 x 300, base plate
// 400 x 16, D16 x 6, tau-ca 0.390, tau-oa 1.60. By hand: d = 0.196, S = 85.80,
// j = 0.893; tau-c = 85.80 / (1000 x 0.196 x 1.2) / 0.893 = 0.4085 -> 0.409 > 0.390
// and tau-o = 85.80 / (300 x 0.196 x 0.893) = 1.6340 -> 1.634 > 1.60 fail;
// sigma-s 82.3 and sigma-c 2.61 pass. Tt = 257.4 x 25 % = 64.35 -> 64.4.
TEST(GraspCalculatedReport, SummaryVerdictsFollowTheBodysChecks)
{
    // Here the real stress chapter runs, since the summary is compared with what the body prints.
    // Each route starts from a reset state and repeats the whole path: inputs, corrected force,
    // selection, calculation, report values, report.
    for (const Route route : {Route::Paper, Route::Document}) {
        SCOPED_TRACE(route == Route::Paper ? "paper" : "document");
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        st.SIunit = 1;
        st.Report.ReportUnitSystem = 2;
        grasptest::setGraspExample(st, true);
        typHanInf& r = st.HanInf;
        r.Type_Han = 5;
        r.SekkeiAnchor = 280;
        r.Hosei = 1;
        r.Hosei_H = 12;
        r.Hosei_V = 20;
        // Needs the force, the correction switch and both angles set first. The expected value
        // agrees with 280 x cos 12° x cos 20° = 257.36, rounded to one decimal.
        mSubHanryoku::UpdateHoseiAnchor(r);
        ASSERT_FLOAT_EQ(r.HoseiAnchor, 257.4f);
        r.G_TL_X = 25;
        // Uses the corrected force, so it has to follow the update above. An empty result becomes
        // 0, which the next check reports as a failure.
        r.G_TL = inputview::GraspTt(r.G_TL_X, r.HoseiAnchor, 1).value_or(0);
        EXPECT_FLOAT_EQ(r.G_TL, 64.4f);
        // The limit for the ground pressure. With the 1200 mm side, q = 257.4 / (1.2 x 1.2) =
        // 178.75, well below 300, so this check passes and must not appear in the overall verdict.
        r.Siji = 300;
        r.IsSiji = true;
        // Index 3 holds the allowable τc and index 5 the allowable τo. Both are set just under the
        // computed stresses, 0.409 and 1.634, so exactly these two checks fail.
        r.Kyoyou[3] = 0.39f;
        r.Kyoyou[5] = 1.6f;
        typGraspSelection& sel = st.Kikaku.GraspSelection;
        sel.RCSide = 1200;
        sel.RCThickness = 300;
        sel.BPSide = 400;
        sel.BPThickness = 16;
        sel.BarCount = 6;
        sel.RCName = result::GraspRCName(sel);
        sel.BPName = result::GraspBPName(sel);
        result::CalcGraspSelection(sel);
        result::GraspReportScope scope(st);
        result::WriteGraspReportValues(st, false);
        const ReportScript s = BuildReport(route);
        const auto g = fills(s, QStringLiteral("G100"));
        EXPECT_EQ(g.value(QStringLiteral("τc")), QStringLiteral("0.409"));
        EXPECT_EQ(g.value(QStringLiteral("τo")), QStringLiteral("1.634"));
        // The row lists every comparison, passed or failed, and ends in one verdict; a single
        // failure is enough to make it OUT.
        EXPECT_EQ(g.value(QStringLiteral("判定RC")),
                  QStringLiteral("σs ≦ σsa、σc ≦ σca、τc ＞ τca、τo ＞ τoa　…　OUT"));
        // The base plate's row agrees with its own page.
        const auto g162 = fills(s, QStringLiteral("G162"));
        // The expected row is put together from the marks on G162 and not written out, so the test
        // holds the two pages to each other whatever the base plate's result is. It reads OK only
        // if both checks of that page do.
        const QString bp = QStringLiteral("σs1 %1 σsa1、τs1 %2 τsa1　…　%3")
                               .arg(g162.value(QStringLiteral("比較1")), g162.value(QStringLiteral("比較2")),
                                    g162.value(QStringLiteral("判定1")) == QStringLiteral("OK") &&
                                            g162.value(QStringLiteral("判定2")) == QStringLiteral("OK")
                                        ? QStringLiteral("OK")
                                        : QStringLiteral("OUT"));
        EXPECT_EQ(g.value(QStringLiteral("判定BP")), bp);
        EXPECT_EQ(fills(s, QStringLiteral("G12")).value(QStringLiteral("判定1")), QStringLiteral("OK")); // q 179
        EXPECT_EQ(fills(s, QStringLiteral("G15")).value(QStringLiteral("判定1")), QStringLiteral("OK"));
        // Unlike the row above, the overall verdict names only the checks that failed.
        EXPECT_EQ(g.value(QStringLiteral("総合判定")), QStringLiteral("OUT（τc ＞ τca、τo ＞ τoa）"));
        // The body prints both shear checks OUT.
        int outs = 0;
        // Layouts that were not placed give empty maps, whose empty texts add nothing, so the sum
        // counts the failures of whichever shear layouts the report chose. Two are expected, one
        // for τc and one for τo.
        for (const char* stem : {"N15X_1", "N15X_2", "N15X_3", "N15X_4"}) {
            const auto f = fills(s, QString::fromLatin1(stem));
            for (const char* judge : {"判定1", "判定2"})
                outs += f.value(QString::fromUtf8(judge)) == QStringLiteral("OUT") ? 1 : 0;
        }
        EXPECT_EQ(outs, 2);
    }
    mSubHanryoku::resetState();
}

// A plate that passes every check says so on page 1; a ground pressure over
// qa is named there though the page prints no q.
TEST_F(GraspSecReport, SummaryOverallVerdictNamesEveryFailedCheck)
{
    // The baseline fails on τs1, so the values below lower it to the allowable 2.0 and fill in the
    // concrete plate's stresses. Several checks are left exactly at their limits, which makes the
    // first half also a test that equality passes.
    ReportValues v = gs_graspValues();
    v.dblSelSigmas[0] = 82.3;
    v.dblSigmasa = 180;
    v.dblSelSigmac[0] = 2.61;
    v.dblSigmaca = 8;
    v.dblSelTauc[0] = 0.39;
    v.dblTauca = 0.39; // equal passes
    v.dblSelTauo[0] = 1.0;
    v.dblTauoa = 1.6;
    v.dblGraTaus1 = 2.0; // equal to tau-sa1
    v.dblSelAs[0] = 1191.6;
    v.dblAs1[0] = 555.9;
    const auto ok = fills(gs_grasp(v, Route::Paper, 2), QStringLiteral("G100"));
    EXPECT_EQ(ok.value(QStringLiteral("判定RC")), QStringLiteral("σs ≦ σsa、σc ≦ σca、τc ≦ τca、τo ≦ τoa　…　OK"));
    EXPECT_EQ(ok.value(QStringLiteral("判定BP")), QStringLiteral("σs1 ≦ σsa1、τs1 ≦ τsa1　…　OK"));
    EXPECT_EQ(ok.value(QStringLiteral("総合判定")), QStringLiteral("OK（すべての照査を満足する）"));
    // Switches the ground check on, so that q counts. Each change then crosses one limit: q 301
    // over 300, qt 564 over 563, and 500 of steel against the 555.9 required.
    v.bolIsSiji = true;
    v.dblQ = 301;
    v.dblGraQt = 564;
    v.dblSelAs[0] = 500;
    const auto out = fills(gs_grasp(v, Route::Document, 2), QStringLiteral("G100"));
    // The failures come in a fixed order, ground pressure, steel area, bearing stress. The
    // sentence keeps full-width marks on the document route too, although the separate steel
    // comparison field there uses a half-width one.
    EXPECT_EQ(out.value(QStringLiteral("総合判定")),
              QStringLiteral("OUT（地盤反力 q ＞ qa、使用鉄筋量 As ＜ 必要鉄筋量、支圧応力度 qt ＞ q20）"));
}

// --- product report ------------------------------------------------------------

ReportValues gs_productValues(int16_t typeHan)
{
    ReportValues v;
    // Callers pass the kind as the module state counts it, 6 to 20 for the products; the report
    // values hold it one higher. The GRASP plate follows the same shift, 5 in the state and 6 in
    // the values.
    v.intType_Han = int16_t(typeHan + 1);
    v.intHosei = 1;
    v.strHan_Title = QStringLiteral("受圧板工");
    v.strSecName1 = QStringLiteral("クロス");
    // The blanks around the type are deliberate: the verdict sentence must show a single blank on
    // either side of it.
    v.strSecName2 = QStringLiteral(" PC-120 ");
    v.dblSekkeiAnchor = 300;
    v.dblHoseiAnchor = 330;
    v.dblSecTa = 330;
    v.dblSecArea = 1.44;
    v.dblSecW = 0.45;
    // Held in centimetres and printed in metres, so 120 and 150 become 1.20 and 1.50, and the
    // thickness 12.5 becomes 0.125 before it is rounded to the kind's number of decimals.
    v.dblSecDim = {120, 150};
    v.dblSecThick = 12.5;
    // Equal to the limit below, so the ground check passes by equality until a test raises q.
    v.dblQ = 229;
    v.dblSiji = 229;
    return v;
}

// The sub-type matters for KTB alone, where it picks the second picture; other kinds can leave it
// at 0.
ReportScript gs_product(const ReportValues& v, Route route, int16_t unit, bool sheet, int16_t ktb = 0)
{
    ReportScript s(route, unit);
    basSec::PrintSecReport(v, route, unit, s, {sheet, ktb, false});
    return s;
}

// Goes through the kinds by number. The two tables run in parallel and are indexed by k - 6, so a
// new kind needs an entry at the same place in both, and a wider loop without one would read past
// their ends.
TEST_F(GraspSecReport, ProductPagesOfEveryKind)
{
    const char* const codes[] = {"PC", "PUC", "FIT", "CLS", "KKE", "FFU", "KTB", "DCR",
                                 "ACR", "GET", "KAL", "RCC", "KIT", "DSC", "APL"};
    const int pictureCount[] = {2, 2, 3, 2, 2, 2, 2, 5, 4, 2, 2, 2, 3, 3, 3};
    for (int16_t k = 6; k <= 20; ++k) {
        const QString stem = QStringLiteral("RNiji_") + QLatin1String(codes[k - 6]);
        SCOPED_TRACE(stem.toStdString());
        const ReportScript p = gs_product(gs_productValues(k), Route::Paper, 2, true);
        const QString pages = k == 18 ? QStringLiteral("%1:1 | %1:2 | %1:3 | Niji |")
                                      : QStringLiteral("%1:1 | %1:2 | Niji |");
        EXPECT_EQ(gs_pagesOf(p).join(u' '), pages.arg(stem));
        const QStringList pics = gs_picturesOf(p);
        EXPECT_EQ(pics.size(), pictureCount[k - 6]);
        for (const QString& pic : pics)
            EXPECT_TRUE(pic.contains(QStringLiteral("=BMP\\Report\\"))) << pic.toStdString();
        const ReportScript d = gs_product(gs_productValues(k), Route::Document, 2, true);
        EXPECT_EQ(gs_pagesOf(d).join(u' '), QStringLiteral("%1 | Niji").arg(stem));
        // In the document KTB alone places a picture by script, because its picture depends on the
        // sub-type.
        EXPECT_EQ(gs_picturesOf(d).size(), k == 12 ? 1 : 0);
        // Without the sheet only the check page.
        EXPECT_EQ(gs_pagesOf(gs_product(gs_productValues(k), Route::Paper, 2, false)).join(u' '), QStringLiteral("Niji |"));
    }
    EXPECT_EQ(gs_picturesOf(gs_product(gs_productValues(8), Route::Paper, 2, true)).join(u' '),
              QStringLiteral("FIT1=BMP\\Report\\FIT11.bmp FIT2=BMP\\Report\\FIT12.bmp Kikaku=BMP\\Report\\FIT2.emf"));
    // The KTB second picture by sub-type; 4 or more places none.
    const char* const ktb[] = {"KTB2.bmp", "KTB2.bmp", "KTB2スクエア.bmp", "KTB2オクト.bmp", nullptr, nullptr};
    // Sub-types 0 and 1 share a picture, 2 and 3 have their own, and from 4 on the second picture
    // is left out: paper then keeps KTB1 alone and the document has none.
    for (int16_t t = 0; t < 6; ++t) {
        const QStringList p = gs_picturesOf(gs_product(gs_productValues(12), Route::Paper, 2, true, t));
        const QStringList d = gs_picturesOf(gs_product(gs_productValues(12), Route::Document, 2, true, t));
        if (ktb[t]) {
            // value() gives an empty text for an index past the end, so a picture that was not
            // placed shows up as a failed comparison and not as a crash.
            EXPECT_EQ(p.value(1), QStringLiteral("KTB2=BMP\\Report\\") + QString::fromUtf8(ktb[t]));
            EXPECT_EQ(d.value(0), QStringLiteral("Image=BMP\\Report\\") + QString::fromUtf8(ktb[t]));
        } else {
            EXPECT_EQ(p, QStringList{QStringLiteral("KTB1=BMP\\Report\\KTB1.bmp")});
            EXPECT_TRUE(d.isEmpty());
        }
    }
    // A kind outside 6-20 prints no product page.
    EXPECT_EQ(gs_pagesOf(gs_product(gs_productValues(5), Route::Paper, 2, true)).join(u' '), QStringLiteral("Niji |"));
    EXPECT_EQ(basSec::productPages(21), nullptr);
}

TEST_F(GraspSecReport, ProductCheckPage)
{
    struct Case {
        const char* name;
        bool corrected, siji;
        double ta, q;
        const char *pages, *ok1, *ok2, *ending;
    };
    // The baseline has Td 300, Td' 330 and a limit of 229 for q. Each row moves one side to its
    // limit or just past it: 300 against Ta 300 passes, Ta 299.9 fails, and q 229.5 fails although
    // the force check is OK. One failed check is enough to reject the product.
    const Case cases[] = {
        {"equal", false, true, 300, 229, "Niji NijiJiban@18000 |", "OK", "OK", "を採用する。"},
        {"q over qa", false, true, 330, 229.5, "Niji NijiJiban@18000 |", "OK", "OUT", "は使用できない。"},
        {"force over Ta", false, false, 299.9, 229, "Niji |", "OUT", "", "は使用できない。"},
        {"Td' over Ta", true, true, 320, 229, "Niji' NijiJiban@23000 |", "OUT", "OK", "は使用できない。"},
        {"Td' equal", true, false, 330, 229, "Niji' |", "OK", "", "を採用する。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportValues v = gs_productValues(6);
        v.intHosei = c.corrected ? 2 : 1;
        v.bolIsSiji = c.siji;
        v.dblSecTa = c.ta;
        v.dblQ = c.q;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = gs_product(v, route, 2, false);
            QString pages = QLatin1String(c.pages);
            // The document route has neither sheet breaks nor tops, so both are stripped from the
            // paper's string: "Niji NijiJiban@18000 |" becomes "Niji NijiJiban".
            if (route == Route::Document)
                pages = pages.remove(QRegularExpression(QStringLiteral("@\\d+| \\|")));
            EXPECT_EQ(gs_pagesOf(s).join(u' '), pages);
            const QString niji = c.corrected ? QStringLiteral("Niji'") : QStringLiteral("Niji");
            const auto n = fills(s, niji);
            EXPECT_EQ(n.value(QStringLiteral("OK1")), QLatin1String(c.ok1));
            // Comparing with a std::string compares the characters; two bare const char pointers
            // would compare addresses.
            EXPECT_EQ(n.value(QStringLiteral("比較1")), c.ok1 == std::string("OK") ? QStringLiteral("≦") : QStringLiteral("＞"));
            const auto j = fills(s, QStringLiteral("NijiJiban"));
            EXPECT_EQ(j.value(QStringLiteral("OK2")), QLatin1String(c.ok2));
            // The closing sentence belongs to the last part placed: the ground part when the
            // ground check is on, otherwise the check page itself, which must then be the only
            // holder of that field.
            const auto& verdict = c.siji ? j : n;
            EXPECT_EQ(verdict.value(QStringLiteral("結果")),
                      QStringLiteral("したがって、受圧板工 クロス PC-120 ") + QString::fromUtf8(c.ending));
            if (c.siji) {
                EXPECT_FALSE(n.contains(QStringLiteral("結果")));
                EXPECT_EQ(j.value(QStringLiteral("TdKigou")), c.corrected ? QStringLiteral("Td'") : QStringLiteral("Td"));
            }
        }
    }
}

TEST_F(GraspSecReport, ProductTextsByKindAndRoute)
{
    struct Case {
        int16_t kind;
        Route route;
        const char *length, *tate, *one, *w;
    };
    // Formats depend on the kind. The thickness 0.125 prints as 0.13, 0.125 or 0.1250, kind 16
    // prints the width without decimals, and kind 9 puts the longer side first. Paper pads the
    // width to seven characters; the document does not.
    const Case cases[] = {
        {6, Route::Paper, "1.20 × 1.50 × 0.13", "縦", "", "450.0  "},
        {14, Route::Paper, "1.20 × 1.50 × 0.1250", "縦", "", "450.0  "},
        {18, Route::Document, "1.20 × 1.50 × 0.1250", "縦", "", "450.0"},
        {16, Route::Paper, "1.20 × 1.50 × 0.125", "縦", "", "450    "},
        {16, Route::Document, "1.20 × 1.50 × 0.125", "縦", "", "450"},
        {9, Route::Paper, "1.50 × 1.20 × 0.13", "Ｂ", "２", "450.0  "},
        {9, Route::Document, "1.50 × 1.20 × 0.13", "B", "2", "450.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto n = fills(gs_product(gs_productValues(c.kind), c.route, 2, false), QStringLiteral("Niji"));
        EXPECT_EQ(n.value(QStringLiteral("長さ")), QString::fromUtf8(c.length));
        EXPECT_EQ(n.value(QStringLiteral("縦")), QString::fromUtf8(c.tate));
        // Kind 9 labels both sides with the same letter, and its "One" field supplies the 2 that
        // the other kinds leave empty.
        EXPECT_EQ(n.value(QStringLiteral("横")), c.kind == 9 ? QString::fromUtf8(c.tate) : QStringLiteral("横"));
        EXPECT_EQ(n.value(QStringLiteral("One")), QString::fromUtf8(c.one));
        EXPECT_EQ(n.value(QStringLiteral("W")), QString::fromUtf8(c.w));
        EXPECT_EQ(n.value(QStringLiteral("寸法厚")), QStringLiteral("×厚さ)"));
    }
    // The anchor panel has no type text: a dash, and two blanks in the verdict.
    ReportValues v = gs_productValues(20);
    // With the first name empty, the blank before it and the blank before the type meet, which
    // explains the two blanks expected in the sentence below.
    v.strSecName1.clear();
    for (Route route : {Route::Paper, Route::Document}) {
        const auto n = fills(gs_product(v, route, 2, false), QStringLiteral("Niji"));
        EXPECT_EQ(n.value(QStringLiteral("タイプ")), route == Route::Paper ? QStringLiteral("―") : QStringLiteral("-"));
        EXPECT_EQ(n.value(QStringLiteral("結果")), QStringLiteral("したがって、受圧板工  PC-120 を採用する。"));
        EXPECT_EQ(n.value(QStringLiteral("タイトル")), QStringLiteral("受圧板工の設計計算報告書"));
    }
    // Gravitational units: the paper's formats on both routes.
    const auto g = fills(gs_product(gs_productValues(6), Route::Document, 1, false), QStringLiteral("Niji"));
    // Two decimals here, against one in unit system 2, even though this is the document route.
    EXPECT_EQ(g.value(QStringLiteral("Td")), QStringLiteral("300.00"));
    EXPECT_EQ(g.value(QStringLiteral("tf／本")), QStringLiteral("tf/本"));
}

// Every layout and template of both reports over cases that reach each of
// them, in both unit systems.
TEST_F(GraspSecReport, HarnessOverEveryLayoutAndTemplate)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    // The harness hands over values already converted from the module state, so the plate is
    // recognised by 6 although the cases below set 5.
    o.walk = [](const ReportValues& v, Route route, int16_t unit, ReportScript& s) {
        if (v.intType_Han == 6)
            basGra::PrintGraspReport(v, route, unit, s);
        else
            basSec::PrintSecReport(v, route, unit, s);
    };
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    // The check page's verdict goes to the ground-bearing part when it is
    // placed; the KTB template's picture mark stays for sub-types 4 and up.
    o.unwritten = QStringList{QStringLiteral("Niji:結果"), QStringLiteral("Niji':結果")};
    QList<reporttest::ReportCase> cases;
    // Four cases spread the switches. Case 0 is plain; case 1 has the corrected force, the depth
    // without the bar term and page numbers; case 2 has the ground check and a leftover stirrup
    // name; case 3 has the corrected force, the ground check and the selection sheet.
    for (int bits = 0; bits < 4; ++bits)
        cases.append({QStringLiteral("grasp %1").arg(bits), [bits](mSubHanryoku::ModuleState& s) {
                          s.HanInf.Type_Han = 5;
                          s.HanInf.Hosei = int16_t(bits & 1);
                          s.HanInf.IsSiji = (bits & 2) != 0;
                          s.Han2Inf.Grasp_dType = int16_t(bits & 1);
                          s.GraspSenteishoFlag = bits == 3;
                          s.PrintPageNo = bits == 1;
                          s.DanmenKekka[0].StirrupName = bits == 2 ? QStringLiteral("D13") : QString();
                          s.DanmenKekka[0].StirrupPitch = 150;
                      }});
    // Odd kinds use the corrected force, and kinds divisible by 3 skip the ground check. Kinds 6
    // to 9 already give all four combinations, so both check pages are reached with and without
    // the ground part.
    for (int16_t k = 6; k <= 20; ++k)
        cases.append({QStringLiteral("product %1").arg(k), [k](mSubHanryoku::ModuleState& s) {
                          s.HanInf.Type_Han = k;
                          s.HanInf.Hosei = int16_t(k % 2);
                          s.HanInf.IsSiji = k % 3 != 0;
                          // A sub-type below 4, so that the KTB picture is really placed.
                          s.HanInf.Type_KTB = 2;
                          s.SelectNijiValues.NijiSenteishoFlag = true;
                          s.SelectNijiValues.strSecName2 = QStringLiteral("X-1");
                      }});
    // Each finding is one text, and an empty list means success; they are joined so that a single
    // failure shows all of them.
    const QStringList findings = reporttest::checkReportCases(cases, o);
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}


// Both reports on both routes from a form folder that lacks one picture of
// each report: the pages are all there, the picture's field stays empty.
// With TV_REPORT_DIR set, the complete reports are also written there as
// PDF and .docx and the times printed.
TEST_F(GraspSecReport, WholeReportsWithAMissingPicture)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    QTemporaryDir tmp;
    const QString lacking = tmp.path() + QStringLiteral("/HanData/");
    QDir().mkpath(lacking + QStringLiteral("form"));
    for (QDirIterator it(delivered + QStringLiteral("/HanData/form"), QDir::Files); it.hasNext();) {
        it.next();
        // One picture is held back from the plate report and one from the PC product. The KTB
        // report loses none and so runs as the comparison.
        if (it.fileName() != QStringLiteral("GRASP21.svg") && it.fileName() != QStringLiteral("PC1.svg"))
            QFile::copy(it.filePath(), lacking + QStringLiteral("form/") + it.fileName());
    }
    const QString outDir = qEnvironmentVariable("TV_REPORT_DIR");
    reporttest::RecordingDocumentHost host;
    host.folder = outDir.isEmpty() ? tmp.path() : QDir(outDir).absolutePath();
    QDir().mkpath(host.folder);
    // The host is a local object, so the one registered before must be put back before this
    // function ends, or a pointer to a destroyed object would stay registered.
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&host);

    ReportValues ktb = gs_productValues(12);
    ktb.strSecName1 = QStringLiteral("スクエア");
    ktb.strSecName2 = QStringLiteral("KTB-150");
    ktb.bolIsSiji = true;
    ReportValues grasp = gs_graspValues();
    grasp.bolIsSiji = true;
    struct Report {
        const char* name;
        ReportValues values;
        bool graspReport;
        int sheets;
    };
    // The sheet counts follow from the page lists: the plate has two selection sheets and seven
    // pages, G12 among them, which makes nine. The recorder adds no sheets for the stress chapter.
    // A product has two sheets and the check page.
    const Report reports[] = {{"grasp", grasp, true, 9},
                              {"product-pc", gs_productValues(6), false, 3},
                              {"product-ktb", ktb, false, 3}};
    // The folder with the gaps comes first and is always tested. The second pass, with the full
    // folder, exists to write files and print times, so it ends at once when TV_REPORT_DIR is not
    // set.
    for (const QString& data : {lacking, delivered + QStringLiteral("/HanData/")}) {
        const bool complete = data != lacking;
        if (complete && outDir.isEmpty())
            break;
        for (const Report& r : reports) {
            SCOPED_TRACE(r.name);
            mSubHanryoku::resetState();
            auto& st = mSubHanryoku::state();
            // Set after the reset, which would otherwise discard it, and before PrepareOutput and
            // the replays, so that the output code looks for layouts in the folder under test.
            st.DataPath = data;
            st.HanInf.Type_KTB = 2;
            PrnRtn::PrepareOutput(1);
            QElapsedTimer clock;
            clock.start();
            ReportScript paper(Route::Paper, 2);
            ReportScript doc(Route::Document, 2);
            if (r.graspReport) {
                basGra::PrintGraspReport(r.values, Route::Paper, 2, paper, {true, false});
                basGra::PrintGraspReport(r.values, Route::Document, 2, doc, {true, false});
            } else {
                basSec::PrintSecReport(r.values, Route::Paper, 2, paper, {true, 2, false});
                basSec::PrintSecReport(r.values, Route::Document, 2, doc, {true, 2, false});
            }
            // Covers building both scripts; the replays are timed separately from here on.
            const qint64 walk = clock.nsecsElapsed();
            clock.restart();
            report::ReportEngine engine;
            engine.OutDevice(report::DeviceWindow);
            PrnRtn::Replay(paper, engine);
            // A picture that cannot be found must not cost a page, so the count is the same for
            // both folders.
            EXPECT_EQ(engine.pages().size(), r.sheets);
            const QString pdf = host.folder + QStringLiteral("/%1.pdf").arg(QLatin1String(r.name));
            if (complete)
                EXPECT_TRUE(reportrender::writePdf(engine.pages(), pdf));
            const qint64 paperTime = clock.nsecsElapsed();
            clock.restart();
            scrivo::WordPrintOut out;
            out.setDocumentName(QLatin1String(r.name));
            out.WordStart();
            // The form folder is given after the document is started and before the replay, which
            // needs it to find the templates.
            out.setFormPath(data + QStringLiteral("form/"));
            PrnRtnDoc::Replay(doc, out);
            out.WordEnd();
            EXPECT_FALSE(out.savedDocument().isEmpty());
            if (complete)
                std::printf("%s: walk %.3f ms, paper+PDF %.1f ms, document %.1f ms\n", r.name, walk / 1e6,
                            paperTime / 1e6, clock.nsecsElapsed() / 1e6);
        }
    }
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
}

} // namespace
} // namespace kovo
