// The GRASP result view: plate names of the selection, the grids and their
// colours, the report values written for one output and put back after it
// (also when the output throws), and the cost row.

#include "grasp_example.h"
#include "reaction/result/graspresultview.h"
#include "reaction/result/nijigrids.h"
#include "reaction/state/modulestate.h"
#include "common/vb/vbformat.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovo {

namespace {

using namespace result;
using mSubHanryoku::state;

// SI state with the allowables of a usual design and D16 in row 3.
struct GraspState {
    // The state is one shared object, so it is reset before anything is set. The bearing check is
    // switched on here because the colour of q is judged against Siji in the grid test.
    GraspState()
    {
        mSubHanryoku::resetState();
        auto& st = state();
        st.SIunit = 1;
        grasptest::setGraspExample(st, true);
        typHanInf& r = st.HanInf;
        r.Type_Han = 5;
        r.SekkeiAnchor = 300;
        r.HoseiAnchor = 300;
        r.IsSiji = true;
        r.G_Type_Saku = 1;
    }
    // The reset also runs when a failed ASSERT leaves a test early, so the next test does not
    // inherit its values.
    ~GraspState() { mSubHanryoku::resetState(); }
};

// The column comes before the row, as in text().
uint32_t graspFore(const grid::SheetModel& s, int c, int r)
{
    return s.cell(c, r).foreColor;
}

} // namespace

TEST(GraspResultView, PlateNamesAndNoCalculationWithoutAName)
{
    GraspState g;
    // A copy: the odd sizes tried below do not reach the selection held in the state.
    typGraspSelection sel = state().Kikaku.GraspSelection;
    sel.RCSide = 1200;
    sel.RCThickness = 250;
    // The name joins the side in units of 100 mm and the thickness in units of 10 mm: 1200 and 250
    // give 12 and 25.
    EXPECT_EQ(GraspRCName(sel), QStringLiteral("RC-1225"));
    EXPECT_EQ(GraspBPName(sel), QStringLiteral("BP4025"));
    typGaisanCond c;
    // The cost row takes metres while the selection holds millimetres, so 1200 becomes 1.2 and 250
    // becomes 0.25.
    FillGraspGaisanCond(sel, state().HanInf, 1, c);
    EXPECT_FLOAT_EQ(c.sglVert, 1.2f);
    EXPECT_FLOAT_EQ(c.sglHeight, 0.25f);
    EXPECT_FLOAT_EQ(c.sglHorz, 0.4f);
    EXPECT_FLOAT_EQ(c.sglBP_t, 0.025f);
    EXPECT_EQ(c.intNo, 12);
    EXPECT_EQ(c.intStdd1, 2);
    EXPECT_EQ(c.intStdd2, 0);
    EXPECT_EQ(c.intGRASPTekkin, 8);
    EXPECT_FLOAT_EQ(c.sglTd, 300);
    EXPECT_EQ(c.bytSI, 1);
    // A side outside 1000-9999 mm keeps its true size in the cost row.
    sel.RCSide = 800;
    FillGraspGaisanCond(sel, state().HanInf, 1, c);
    EXPECT_FLOAT_EQ(c.sglVert, 0.8f);

    sel.RCThickness = 0;
    EXPECT_TRUE(GraspRCName(sel).isEmpty());
    // -1 is a marker that a calculation would overwrite, so finding it again shows that the
    // refusal came before any result was written.
    state().GraspResult.RC_q = -1;
    EXPECT_FALSE(CalcGraspSelection(sel));
    EXPECT_FLOAT_EQ(state().GraspResult.RC_q, -1); // nothing ran
}

TEST(GraspResultView, GridsColouredByTheFlags)
{
    GraspState g;
    auto& st = state();
    ASSERT_TRUE(CalcGraspSelection(st.Kikaku.GraspSelection));
    GraspGrids grids;
    // The setup writes the headings and row titles; the values and colours follow from
    // ShowResGrasp, which needs a finished calculation.
    SetupGraspGrids(grids);
    EXPECT_EQ(grids.RC.text(1, grid::SheetModel::HeadingRow), QStringLiteral("q\n(kN/m2)"));
    EXPECT_EQ(grids.Ouryoku.text(0, 2), QStringLiteral("許容値"));
    ShowResGrasp(grids, st.GraspResult, st.GraspNG, st.HanInf, st.SIunit == 1);
    const typGraspResult& r = st.GraspResult;
    // The number of decimals differs by column: one for the bar stress, three for the concrete
    // shear and two for the plate shear.
    EXPECT_EQ(grids.Ouryoku.text(1, 1), vb::Format(r.RC_SigmaS, QStringLiteral("0.0")));
    EXPECT_EQ(grids.Ouryoku.text(3, 1), vb::Format(r.RC_Tau, QStringLiteral("0.000")));
    EXPECT_EQ(grids.Ouryoku.text(6, 1), vb::Format(r.BP_Tau, QStringLiteral("0.00")));
    EXPECT_EQ(grids.Ouryoku.text(1, 2), QStringLiteral("180"));
    EXPECT_EQ(grids.Ouryoku.text(3, 2), QStringLiteral("0.600"));
    // Row 1 holds the calculated value and row 2 its limit. The 300 kN anchor force on a 1.0 m
    // square plate gives q = 300.
    EXPECT_EQ(grids.RC.text(1, 1), QStringLiteral("300"));
    EXPECT_EQ(grids.RC.text(1, 2), QStringLiteral("400"));
    EXPECT_EQ(grids.RC.text(2, 2), QStringLiteral("-"));
    EXPECT_EQ(grids.Shiatu.text(1, 2), QStringLiteral("1000"));
    // Maps a stress column to its index in GraspNG; entry 0 is a filler because columns count from
    // 1. Index 5 is left out since it belongs to the Shiatu grid, so column 5 reads flag 6.
    const int stressFlag[] = {0, 1, 2, 3, 4, 6, 7};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(graspFore(grids.Ouryoku, c, 1), st.GraspNG[stressFlag[c]] ? NijiRed : NijiBlue) << c;
    EXPECT_EQ(graspFore(grids.RC, 1, 1), st.GraspNG[0] ? NijiRed : NijiBlue);
    EXPECT_EQ(graspFore(grids.Shiatu, 1, 1), st.GraspNG[5] ? NijiRed : NijiBlue);
    // A value without a limit, shown as "-" in row 2, is not judged and stays black.
    EXPECT_EQ(graspFore(grids.RC, 2, 1), NijiBlack);
    EXPECT_EQ(graspFore(grids.Shiatu, 3, 1), NijiBlack);

    // A plate over its allowable ground bearing: q red.
    st.HanInf.Siji = 100;
    // The limit is now 100, below the q of 300. The calculation runs again first so that the flags
    // handed to the grids belong to the new limit.
    CalcGraspSelection(st.Kikaku.GraspSelection);
    ShowResGrasp(grids, st.GraspResult, st.GraspNG, st.HanInf, st.SIunit == 1);
    EXPECT_EQ(graspFore(grids.RC, 1, 1), NijiRed);

    // No bars: the four RC stresses read 0 and are red, both steel stresses red.
    st.Kikaku.GraspSelection.BarCount = 0;
    CalcGraspSelection(st.Kikaku.GraspSelection);
    ShowResGrasp(grids, st.GraspResult, st.GraspNG, st.HanInf, st.SIunit == 1);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(graspFore(grids.Ouryoku, c, 1), NijiRed) << c;
    EXPECT_EQ(grids.Ouryoku.text(1, 1), QStringLiteral("0.0"));
    EXPECT_EQ(grids.Ouryoku.text(4, 1), QStringLiteral("0.000"));
}

TEST(GraspResultView, ReportValuesLastOnlyForTheOutput)
{
    GraspState g;
    auto& st = state();
    // A reference this time: the names set below must be in the state, which is all the report
    // writer is given.
    typGraspSelection& sel = st.Kikaku.GraspSelection;
    sel.RCName = GraspRCName(sel);
    sel.BPName = GraspBPName(sel);
    ASSERT_TRUE(CalcGraspSelection(sel));
    // Copied after the calculation, so the comparison covers only what the report output changes.
    const typHanInf before = st.HanInf;
    const typGraspResult& r = st.GraspResult;
    {
        // The scope must exist before the values are written, and its block must close before the
        // comparison, because its destructor puts the record back.
        GraspReportScope keep(st);
        WriteGraspReportValues(st, true);
        const typDanmenKekka& k = st.DanmenKekka[0];
        EXPECT_TRUE(st.GraspSenteishoFlag);
        EXPECT_EQ(k.TekkinName, QStringLiteral("D16"));
        EXPECT_EQ(k.Text2, QStringLiteral("RC-1030"));
        EXPECT_EQ(k.Text3, QStringLiteral("BP4025"));
        EXPECT_EQ(k.Text4, QStringLiteral("敷板200"));
        EXPECT_EQ(k.TekkinNum, 8);
        // The figures are those of one D16 bar: 1.986 cm2 becomes 198.6 and a perimeter of 5.0 cm
        // becomes 50.
        EXPECT_FLOAT_EQ(k.TekkinAsReq, 198.6f); // cm2 x 100 in SI
        EXPECT_FLOAT_EQ(k.ValueU, 50.0f);       // cm x 10
        EXPECT_FLOAT_EQ(k.Sigmas, r.RC_SigmaS);
        EXPECT_DOUBLE_EQ(k.GraReal[1], r.BP_q);
        EXPECT_DOUBLE_EQ(k.GraReal[2], 1000);
        EXPECT_DOUBLE_EQ(k.GraReal[9], r.BP_B);
        // The lower plate's width cancels out: (B - b) / 2 + b / 2 = B / 2. The tolerance allows
        // for rounding in that sum.
        EXPECT_NEAR(k.GraReal[10], r.BP_B / 2, 1e-6); // overhang + half the lower plate
        EXPECT_DOUBLE_EQ(k.GraReal[15], r.RC_B);
        EXPECT_DOUBLE_EQ(st.SelectNijiValues.dblSecArea, r.RC_A);
        // The plate is described as a frame: its 1000 mm side in metres, half of it as 0.5, and
        // the thickness still in millimetres.
        EXPECT_FLOAT_EQ(st.HanInf.WakuKeijou(1, 5), 1.0f);
        EXPECT_FLOAT_EQ(st.HanInf.WakuKeijou(1, 3), 0.5f);
        EXPECT_FLOAT_EQ(st.HanInf.DanmenKeijou(1, 2), 300);
        EXPECT_FLOAT_EQ(st.HanInf.q, r.RC_q);
        EXPECT_FLOAT_EQ(st.HanInf.Mmax[0], r.RC_M);
        EXPECT_FLOAT_EQ(st.HanInf.As1[1], r.RC_AsReq);
    }
    EXPECT_EQ(st.HanInf, before);

    // Also when the output fails.
    try {
        GraspReportScope keep(st);
        WriteGraspReportValues(st, false);
        // Thrown after the values are written, so the record is already changed when unwinding
        // destroys the scope, before the handler is entered.
        throw std::runtime_error("output failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(st.HanInf, before);
    EXPECT_FALSE(st.GraspSenteishoFlag);
}

// A frame report leaves its chosen bars and stirrups in the first record;
// the GRASP output starts from an empty record, so none of them reaches the
// GRASP report values.
TEST(GraspResultView, ReportValuesReplaceAFrameReportsRecord)
{
    GraspState g;
    auto& st = state();
    typGraspSelection& sel = st.Kikaku.GraspSelection;
    sel.RCName = GraspRCName(sel);
    sel.BPName = GraspBPName(sel);
    ASSERT_TRUE(CalcGraspSelection(sel));
    // Bound before the output, so the checks below read the same record after it has been emptied
    // and refilled in place.
    typDanmenKekka& k = st.DanmenKekka[0];
    k.StirrupName = QStringLiteral("D13");
    k.StirrupPitch = 150;
    k.StirrupNum = 2;
    k.TekkinNameDash = QStringLiteral("D19");
    k.ListText1[1] = QStringLiteral("D22");
    k.GraReal[3] = 7;
    // Lives to the end of the test, so the checks see the record as the output would. It is
    // destroyed before g, while the state is still set up.
    GraspReportScope keep(st);
    WriteGraspReportValues(st, true);
    EXPECT_TRUE(k.StirrupName.isEmpty());
    EXPECT_EQ(k.StirrupPitch, 0);
    EXPECT_EQ(k.StirrupNum, 0);
    EXPECT_TRUE(k.TekkinNameDash.isEmpty());
    EXPECT_TRUE(k.ListText1[1].isEmpty());
    EXPECT_EQ(k.GraReal[3], 0);
    EXPECT_EQ(k.TekkinName, QStringLiteral("D16"));
    EXPECT_EQ(k.Text2, QStringLiteral("RC-1030"));
}

TEST(GraspResultView, TensioningSentence)
{
    GraspState g;
    // 30 % of the design anchor force of 300 kN is 90.0.
    EXPECT_EQ(GraspTtSentence(state().HanInf),
              QStringLiteral("設計アンカー力の 30 ％ より、一次緊張定着荷重 Tt は、 90.0 (kN/本) となる。"));
}

} // namespace kovo
