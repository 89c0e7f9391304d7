// The anchor-work commands' side of the cost glue in the running program.

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/app/gaisanhost.h"
#include "main/glue/condframe.h"
#include "main/glue/gluestate.h"

#include "common/vb/vberror.h"
#include "cost/engine/coststate.h"
#include "cost/output/diglform.h"
#include "cost/output/soukatuwindow.h"

#include <gtest/gtest.h>

using namespace tervan;

TEST(GlueAnchorCommands, TheProgramRoutesTheCommandsToTheCostRows)
{
    app::InstallGaisanHost();
    glue::resetState();
    anchorcalc::AnchorCommandHost& host = anchorcalc::anchorCommandHost();

    bas_Gaisan::GaisanState& g = glue::state().Gaisan;
    g.gCondComm.intStepNumAnc = 3;
    // Rows 1 to 3 must receive GetCondFrameNo(2), the converted value and not the plain 2, while
    // row 4 keeps the zero left by resetState.
    host.SetCondFrameNo(3, 2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(g.gCondAnc[size_t(i)].intFrameNo, bas_Gaisan::GetCondFrameNo(2)) << i;
    EXPECT_EQ(g.gCondAnc[4].intFrameNo, 0);
    EXPECT_EQ(host.CondStageCount(), 3);

    host.SetRowHorzSpace(2, 2.5f);
    EXPECT_EQ(glue::state().DorEred.DorEredWork[2].Sgl_HorzSpace, 2.5f);
    // Row 501 is out of range for both setters, and each must raise VbError instead of writing
    // past the rows.
    EXPECT_THROW(host.SetRowHorzSpace(501, 1.0f), vb::VbError);
    EXPECT_THROW(host.SetCondFrameNo(501, 2), vb::VbError);

    // The hosts and the glue state outlive the test, so they are cleared for the tests that follow
    // in the same process.
    anchorcalc::setAnchorCommandHost(nullptr);
    bas_Gaisan::setGaisanHost(nullptr);
    glue::resetState();
}

// The program's summary of a case goes through the output object: the
// drilling-length window is asked and the summary window opens.
TEST(GlueAnchorCommands, TheProgramsSummaryAsksTheLengthsAndShowsTheWindow)
{
    qost::resetState();
    int asked = 0;
    std::vector<qost::SoukatuInputs> shown;
    // Callbacks replace both windows, so no user is needed: this one counts the request and fills
    // in the unit, the other keeps the inputs it is handed.
    qost::setDigLWindow([&](qost::DigLForm&, int16_t& unit) {
        ++asked;
        unit = 1;
        return true;
    });
    qost::setSoukatuWindow([&](const qost::SoukatuInputs& in) { shown.push_back(in); });
    app::MainGaisanHost host;
    qost::clsFrmOut out;
    qost::typCOND_CHOICE choice;
    qost::typCOND_COMM comm;
    comm.bytBroadKind = 0;
    comm.intStepNumAnc = 2;
    qost::AncRows anc(3);
    qost::FrameRows frame(2);
    host.ShowSummary(out, choice, comm, anc, frame);
    // The callbacks hold references to asked and shown, so they must be removed before those
    // locals go out of scope.
    qost::setDigLWindow({});
    qost::setSoukatuWindow({});
    EXPECT_EQ(asked, 1);
    // ShowSummary changes the caller's record: the step count goes in as 2 and comes back as 1.
    EXPECT_EQ(comm.intStepNumAnc, 1);
    EXPECT_EQ(shown.size(), 1u);
    qost::resetState();
}
