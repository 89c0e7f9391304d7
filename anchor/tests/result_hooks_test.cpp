// The result rows of a whole calculation on the delivered catalogue: a
// session with the library's result-row hooks fills the table, the result rows
// and the quantity rows, keeps typed free lengths over a recalculation, and
// hands the rows out in display order.

#include "anchor/calc/resultsession.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/resulthooks.h"
#include "anchordata_support.h"
#include "calc_support.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::calctest;

namespace {

class ResultHooks : public ::testing::Test {
protected:
    test::AnchorDataTree tree;
    msg::ScriptedResponder responder;
    ResultTable table;
    ResultSession session;

    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(basAncIni::ReadAllAncIni());
        state().pintUnit = 1;
        session.setHooks(basResult::ResultRowHooks(table));

        // Two inclinations, two tendons: a permanent SFL anchor and the
        // temporary anchor's 15.2 standard.
        typANCINF& a = state().entry.pusrAnc;
        a = landslideRecord();
        a.sngGRest = {15.3f, 150.0f};
        a.usrCond[1].sngResFri = 0.3f;
        a.sngGIncLow = 20;
        a.sngGIncUpp = 30;
        a.sngGIncInt = 10;
        addTendon(a, 1, 5, 0, 10.0f, 1.0f);
        addTendon(a, 1, 1, 1, 10.0f, 1.0f);
    }
    void TearDown() override { resetState(); }
    int16_t calculate() { return session.subCalc(state().entry.pusrAnc); }
};

} // namespace

TEST_F(ResultHooks, ACalculationFillsTableAndRowsInCalculationOrder)
{
    ASSERT_EQ(calculate(), 4);
    const ResultRows& rows = state().results;
    ASSERT_EQ(rows.usrKekka.size(), 4u);
    ASSERT_EQ(rows.usrAnc.size(), 5u);
    EXPECT_EQ(table.maxRows(), 4);
    for (int r = 1; r <= 4; ++r) {
        const typCALINF& rec = state().calc.usrCalInf[static_cast<std::size_t>(r - 1)];
        const TypKekka& k = rows.usrKekka[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(k.Anckeikaku, r <= 2 ? 20.0f : 30.0f);
        EXPECT_EQ(k.Tendon, table.cell(ResultTable::ColTendon, r).text);
        EXPECT_EQ(k.Kettei_La, rec.usrLa.sngLaFin);
        EXPECT_EQ(table.cell(ResultTable::ColLaFin, r).text, vb::Format(rec.usrLa.sngLaFin, QStringLiteral("#0.0")));
        EXPECT_EQ(rows.usrAnc[static_cast<std::size_t>(r)].Int_DataNum, 4);
        EXPECT_EQ(rows.usrAnc[static_cast<std::size_t>(r)].Sgl_Td[1], rec.usrTd.sngTd);
        EXPECT_GT(rows.usrAnc[static_cast<std::size_t>(r)].Int_DigFAI, 0);
        EXPECT_EQ(k.sakukoukei, rows.usrAnc[static_cast<std::size_t>(r)].Int_DigFAI);
    }
    EXPECT_EQ(table.cell(ResultTable::ColTd, 1).text, vb::Format(state().calc.usrCalInf[0].usrTd.sngTd, QStringLiteral("###0.0")));

    // Joy and MVkekka hand the rows out.
    std::vector<TypKekka> kekka(5);
    basResult::CopyKekkaRows(state().results, state().calc.intResultCount, kekka);
    EXPECT_EQ(kekka[3].Tendon, rows.usrKekka[3].Tendon);
    std::vector<typ_Anc> joy(5);
    basResult::CopyJoyRows(state().results, joy);
    EXPECT_EQ(joy[4].Int_DataNum, 4);
}

TEST_F(ResultHooks, SortedDisplayReordersTheRows)
{
    ASSERT_EQ(calculate(), 4);
    state().entry.PosSortKey = 1;
    basCal::FillResultTable(basResult::LibraryFillContext(), table, state().results);
    // Anchor-kind order: the temporary anchor (method 1) before SFL (method 5).
    const ResultRows& rows = state().results;
    EXPECT_EQ(rows.usrAnc[1].TDMECODENUM, 1);
    EXPECT_EQ(rows.usrAnc[2].TDMECODENUM, 1);
    EXPECT_EQ(rows.usrAnc[3].TDMECODENUM, 5);
    EXPECT_EQ(rows.usrKekka[0].Tendon, table.cell(ResultTable::ColTendon, 1).text);
    EXPECT_EQ(rows.usrKekka[0].Tendon, state().calc.usrTendonCache[static_cast<std::size_t>(
                                           state().calc.usrCalInf[1].intTenRow)].TD_NAME);
}

TEST_F(ResultHooks, TypedFreeLengthsSurviveARecalculationAndTheFixedOneWins)
{
    ASSERT_EQ(calculate(), 4);
    state().calc.usrCalInf[1].sngFreeLen = 7.5f;
    DataKeeperForAncDll().KeepFreeLength();
    ASSERT_EQ(calculate(), 4);
    EXPECT_EQ(state().calc.usrCalInf[1].sngFreeLen, 7.5f);
    EXPECT_EQ(table.cell(ResultTable::ColFreeLen, 2).text, QStringLiteral("7.50"));
    EXPECT_TRUE(table.cell(ResultTable::ColFreeLen, 1).text.isEmpty());

    state().entry.sngFixFreeLen = 10.0f;
    ASSERT_EQ(calculate(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(table.cell(ResultTable::ColFreeLen, r).text, QStringLiteral("10.00"));
}

// The same calculation checked against values worked out by hand, so that a
// wrong force or body length cannot pass by agreeing with itself.
TEST_F(ResultHooks, TheRowsHoldTheHandWorkedDesign)
{
    // The fixture's case: SI units; Pr 150 kN/m, slip surface 20°, tanφ 0.5
    // with both effects (formula 1), spacing 2.5 m over 2 stages; skin
    // friction 0.3 N/mm2, Fs 2.5, body lengths rounded up to 0.5 m; permanent
    // anchors (0.6 Tus, 0.75 Tys); inclinations 20° and 30°.
    ASSERT_EQ(calculate(), 4);
    const ResultRows& rows = state().results;

    // α = 20°: β = 40°, T = 150 / (cos 40° + 0.5 sin 40°) = 150 / 1.08744
    // = 137.94 -> R(137.98, 1) = 138.0 kN/m; Td = 2.5 x 138.0 / 2 = 172.5 kN.
    // α = 30°: β = 50°, T = 150 / 1.02581 = 146.23 -> 146.3; Td = 182.875
    // -> R(182.915, 1) = 182.9 kN.
    EXPECT_FLOAT_EQ(rows.usrKekka[0].AncRyoku, 172.5f);
    EXPECT_FLOAT_EQ(rows.usrKekka[1].AncRyoku, 172.5f);
    EXPECT_FLOAT_EQ(rows.usrKekka[2].AncRyoku, 182.9f);
    EXPECT_FLOAT_EQ(rows.usrAnc[3].Sgl_Td[1], 182.9f);

    // Row 2, the temporary anchor at 20°: T15.2-1 carries 0.6 x 261 = 156.6 kN
    // < 172.5, so T15.2-2 (0.6 x 522 = 313.2, 0.75 x 444 = 333.0) is taken.
    // lsa = 1000 x 172.5 / (95.5 mm x 1.0) = 1806 mm -> 1.81 m.
    // la = 1000 x 172.5 x 2.5 / (0.3 x π x 115 mm) = 3979 mm -> 3.98 m.
    // La = 3.98 rounded up to 0.5 m = 4.0 m (above the 3.0 m lower limit).
    const TypKekka& k = rows.usrKekka[1];
    EXPECT_FLOAT_EQ(k.Anckeikaku, 20.0f);
    EXPECT_EQ(k.Tendon, QStringLiteral("T15.2-2"));
    EXPECT_DOUBLE_EQ(k.sakukoukei, 115.0);
    EXPECT_FLOAT_EQ(k.Tei_lsa, 1.81f);
    EXPECT_FLOAT_EQ(k.Tei_la, 3.98f);
    EXPECT_FLOAT_EQ(k.Kettei_La, 4.0f);
    EXPECT_EQ(rows.usrAnc[2].Int_DigFAI, 115);
}
