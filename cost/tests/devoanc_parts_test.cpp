// Part quantities of the anchor products and the quantity list: the plate
// weight of missing sizes, the RSI piece counts, and one group per row.

#include "cost_support.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/devocalc.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

namespace qost {

namespace {

class AncPartsProbe : public clsDevoAnc {
public:
    using clsDevoAnc::GetAncPartSuryouRSIFU;
    using clsDevoAnc::usrCurAnc;
};

class AncParts : public costtest::CostFixture {};

} // namespace

TEST_F(AncParts, PlateWeightOfMissingSizesIsUndefined)
{
    clsDevoAnc est;
    EXPECT_FLOAT_EQ(est.GetAncPlateWeight(0.2f, 0.022f), 200.0f * 200.0f * 22.0f / 1e6f * 7.85f);
    EXPECT_EQ(est.GetAncPlateWeight(-1.0f, 0.022f), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(0.2f, kSglUnset), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(kSglUnset, kSglUnset), kSglUnset);
    EXPECT_EQ(est.GetAncPlateWeight(0.0f, 0.022f), kSglUnset);
}

TEST_F(AncParts, RsiPiecesOfTheAnchorageByInjectionType)
{
    AncPartsProbe p;
    p.setInjectionType(0);
    struct Case {
        float lx;
        float part9, part10;
    };
    for (const Case& c : {Case{5.0f, 1.0f, 2.0f}, Case{6.0f, 0.0f, 3.0f}}) {
        p.usrCurAnc.sglFixL = c.lx;
        QString k;
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(9, k), c.part9) << c.lx;
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(10, k), c.part10) << c.lx;
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(11, k), -1.0f);
        EXPECT_EQ(p.GetAncPartSuryouRSIFU(12, k), -1.0f);
    }
}

TEST_F(AncParts, KeisanTwoGivesOneGroupPerRowAndNoneAfterAFailedLoad)
{
    writeFile(QStringLiteral("Small.t131"),
              basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader), costtest::smallPriceRecord()));
    writeFile(QStringLiteral("Small.b130"),
              basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, costtest::smallBugaRecord()));
    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    choice.strFileNameT = QStringLiteral("Small.t131");
    choice.strFileNameB = QStringLiteral("Small.b130");
    typCOND_COMM comm;
    comm.intStepNumAnc = 3;
    AncRows anc(4);
    for (int i = 1; i <= 3; ++i) {
        anc[static_cast<std::size_t>(i)].intNo = 1;
        anc[static_cast<std::size_t>(i)].usrComm.bytIsWork = i == 2 ? 0 : 1;
    }
    anc[3].intDigFAI = 135;
    clsDevoCalc calc;
    const auto list = calc.Keisan2(choice, comm, anc, 0, 0);
    ASSERT_EQ(list->count(), 3);
    // The not-worked row's group is filled like the others.
    EXPECT_EQ(list->Item(2)->count(), list->Item(1)->count());
    EXPECT_EQ(list->Fai, 135);

    choice.strFileNameT = QStringLiteral("Missing.t131");
    resetState();
    CostFixture::SetUp();
    clsDevoCalc failed;
    EXPECT_EQ(failed.Keisan2(choice, comm, anc, 0, 0)->count(), 0);
}

} // namespace qost
