// From the cost choice to the 総括表: a KTB anchor estimate on the delivered
// cost files through the output facade, and the rate source the summary
// window names when it opens. It must be the assembly the settings chose and
// the estimate priced.

#include "../cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmout.h"
#include "cost/entry/clsfrmset.h"
#include "cost/output/diglform.h"
#include "cost/output/soukatutable.h"
#include "cost/output/soukatuwindow.h"
#include "cost/records/condchoice.h"

namespace qost {

namespace {

class SummaryRoad : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        // The drilling lengths are taken as the rows hold them.
        setDigLWindow([](DigLForm&, int16_t& unit) {
            unit = 1;
            return true;
        });
    }
    void TearDown() override
    {
        setDigLWindow({});
        CostFixture::TearDown();
    }

    // One stage of ten KTB12.7-4 anchors, 6 m soil and 4 m soft rock drilled.
    static typCOND_ANC ktbRow()
    {
        typCOND_ANC a;
        a.intNo = 4;
        a.intStdd1 = 1;
        a.intStdd2 = 2;
        a.intStrandNum = 4;
        a.intDigFAI = 115;
        a.sglPlateThick = 0.019f;
        a.sglPlateL = 0.25f;
        a.sglRestL = 1.0f;
        a.sglFixL = 3.0f;
        a.sglFreeL = 8.0f;
        a.sglFrameThick = 0.5f;
        a.usrDigL.sglLength[3] = 6.0f;
        a.usrDigL.sglLength[8] = 4.0f;
        a.usrComm.bytIsWork = 1;
        a.usrComm.sglAncNum = 10.0f;
        a.usrComm.sglHorzSpace = 2.5f;
        a.usrComm.sglVertSpace = 2.5f;
        a.usrComm.sglTd = {11.9f, 116.7f};
        a.usrComm.intSekouDan = 1;
        a.intAncTaiGeo = 8;
        a.AshibaArea = 3.0;
        return a;
    }
};

} // namespace

TEST_F(SummaryRoad, TheChosenAssemblyNamesTheSummaryOfAKtbEstimate)
{
    for (uint8_t assemble : {1, 0}) {
        SCOPED_TRACE(int(assemble));
        // What an earlier estimate left must not decide the label.
        state().assemblyType = assemble == 1 ? 0 : 1;
        typCOND_CHOICE choice;
        FillDefaultCondChoice(choice, false);
        choice.strFileNameT = QStringLiteral("Tanka.t131");
        choice.strFileNameB = QStringLiteral("Bugakari.b130");
        choice.bytAssembleType = assemble;
        typCOND_COMM comm;
        comm.bytBroadKind = 0;
        comm.bytSI = 1;
        comm.intStepNumAnc = 1;
        comm.intStepNo = 1;
        AncRows anc(2);
        anc[1] = ktbRow();
        FrameRows frame(2);
        // The summary window as it labels itself when it opens.
        std::vector<SoukatuInputs> shown;
        QString source;
        setSoukatuWindow([&](const SoukatuInputs& in) {
            shown.push_back(in);
            source = soukatu::BugaRef(in.DevoKind, state().assemblyType);
        });
        clsFrmOut out;
        const typDEVO_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
        setSoukatuWindow({});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(r.bytDevoKind, 1);
        EXPECT_EQ(source, assemble == 1 ? QStringLiteral("歩掛:国土交通省積算基準 (工場組立加工品)")
                                        : QStringLiteral("歩掛:国土交通省積算基準 (現場組立加工品)"));
    }
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

} // namespace qost
