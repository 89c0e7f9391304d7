// The anchor-work estimator's object, run and shared steps: ranks at their
// boundaries, the stage results with skipped and family-less rows, the
// amount slots, the misc-expense and total lines, and the all-stage summary.

#include "cost_support.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/devocalc.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

namespace qost {

namespace {

// Reaches the estimator's single steps.
class AncCoreProbe : public clsDevoAnc {
public:
    using clsDevoAnc::AddTotalLine;
    using clsDevoAnc::AddZappiLine;
    using clsDevoAnc::GetAncPlateSizeText;
    using clsDevoAnc::GetKikaiUnitKingaku;
    using clsDevoAnc::GetSakukouRank;
    using clsDevoAnc::GetSakukouRank40;
    using clsDevoAnc::GetSakukouRankName;
    using clsDevoAnc::GetTdRank;
    using clsDevoAnc::GetTdRank250;
    using clsDevoAnc::GetTdRankKumitate;
    using clsDevoAnc::GetTdRankName;
    using clsDevoAnc::GetTendonRank30;
    using clsDevoAnc::GetZappiAmount;
    using clsDevoAnc::MakeAllStepLines;
    using clsDevoAnc::MakeItemTable;
    using clsDevoAnc::SumPartAmount;
    using clsDevoAnc::SumWorkAmount;
    using clsDevoAnc::intStepNum;
    using clsDevoAnc::lngPartAmt;
    using clsDevoAnc::lngWorkAmt;
    using clsDevoAnc::sglAncL;
    using clsDevoAnc::sglSumAncL;
    using clsDevoAnc::usrCurAnc;

    void setTd(float td) { usrCurAnc.usrComm.sglTd = {td, td}; }
};

class AncCore : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        useSmallFiles(choice);
        comm.bytBroadKind = 0;
        comm.bytSI = 1;
        comm.bytUnit = 0;
        comm.intStepNo = 1;
    }

    // n worked rows of product no, 4 m of sandy soil each.
    void rows(int n, int16_t no)
    {
        comm.intStepNumAnc = static_cast<int16_t>(n);
        anc.assign(static_cast<std::size_t>(n) + 1, typCOND_ANC{});
        for (int i = 1; i <= n; ++i) {
            typCOND_ANC& r = anc[static_cast<std::size_t>(i)];
            r.intNo = no;
            r.intDigFAI = 135;
            r.sglFixL = 4;
            r.sglFrameThick = 0.5f;
            r.usrDigL.sglLength[3] = 4;
            r.usrComm.bytIsWork = 1;
            r.usrComm.sglAncNum = 10;
            r.usrComm.sglHorzSpace = 2.5f;
        }
    }

    typCOND_CHOICE choice;
    typCOND_COMM comm;
    AncRows anc;
    FrameRows frame = FrameRows(2);
};

} // namespace

TEST_F(AncCore, RanksAtTheirBoundaries)
{
    AncCoreProbe p;
    typCOND_COMM c;
    c.bytSI = 1;
    p.base().SetCondComm(c);
    struct Case {
        float td;
        int rank, rank250;
        const char* name;
    };
    const Case forces[] = {
        {kSglUnset, 0, 0, ""},          {399.9f, 1, 1, "400kN未満"},      {400.0f, 2, 1, "1300kN未満"},
        {700.0f, 2, 2, "1300kN未満"},   {1300.0f, 3, 3, "2000kN未満"},    {2000.0f, 4, 4, "2000kN以上"},
        {2500.0f, 4, 4, "2000kN以上"},  {2500.1f, 4, 5, "2000kN以上"},
    };
    for (const Case& f : forces) {
        p.setTd(f.td);
        EXPECT_EQ(p.GetTdRank(), f.rank) << f.td;
        EXPECT_EQ(p.GetTdRank250(), f.rank250) << f.td;
        EXPECT_EQ(p.GetTdRankName(p.GetTdRank()), QString::fromUtf8(f.name)) << f.td;
    }
    // Factory assembly shifts the rank by 5, also without a force.
    typCOND_CHOICE factory;
    factory.bytAssembleType = 1;
    p.base().SetCondChoice(factory);
    p.setTd(kSglUnset);
    EXPECT_EQ(p.GetTdRankKumitate(), 5);
    p.setTd(350.0f);
    EXPECT_EQ(p.GetTdRankKumitate(), 6);

    struct Len {
        float l;
        int dig, dig40, tendon;
    };
    const Len lengths[] = {
        {kSglUnset, 0, 0, 0}, {10.0f, 1, 1, 1}, {10.001f, 2, 1, 1}, {20.0f, 2, 1, 1},
        {20.5f, 3, 2, 1},     {30.0f, 3, 2, 2}, {40.0f, 3, 3, 2},   {40.01f, 3, 4, 2},
    };
    for (const Len& l : lengths) {
        EXPECT_EQ(AncCoreProbe::GetSakukouRank(l.l), l.dig) << l.l;
        EXPECT_EQ(AncCoreProbe::GetSakukouRank40(l.l), l.dig40) << l.l;
        EXPECT_EQ(AncCoreProbe::GetTendonRank30(l.l), l.tendon) << l.l;
    }
    EXPECT_EQ(AncCoreProbe::GetSakukouRankName(1), QStringLiteral("削孔長≦10m"));
    EXPECT_EQ(AncCoreProbe::GetSakukouRankName(3), QStringLiteral("20m＜削孔長"));
}

TEST_F(AncCore, StagesFollowTheCostedRowsAndARowWithoutFamilyIsUndefined)
{
    // Method 1 puts products of the standard family into kind 2, which no
    // family prices: such stages cost 0 and take 0 days.
    choice.bytMethodANC = 1;
    rows(4, 1);
    anc[2].usrComm.bytIsWork = 0;   // skipped
    anc[4].intNo = 31;              // product code 31: no rate family
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 0);
    EXPECT_EQ(r.lngSumAncStep[1], 0);
    EXPECT_EQ(r.sglSumAncStepDay[1], 0.0f);
    EXPECT_EQ(r.lngSumAncStep[2], 0);            // row 3
    EXPECT_EQ(r.lngSumAncStep[3], kLngUnset);    // row 4, no family
    EXPECT_EQ(r.sglSumAncStepDay[3], kSglUnset);
    EXPECT_EQ(r.lngSumAncStep[4], kLngUnset);    // no fourth costed row
    EXPECT_EQ(r.lngSumAnc, kLngUnset);
    EXPECT_EQ(r.sglSumAncDay, kSglUnset);
    EXPECT_EQ(r.bytDevoKind, 0);
    // The caller's rows were cleaned in place.
    EXPECT_EQ(anc[1].sglFreeL, kSglUnset);

    // The same rows with lines: the summary after the family-less row
    // writes nothing and does not fail.
    clsDevoCalc withLines;
    const typDEVO_RESULT r2 = withLines.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r2.lngSumAncStep[1], 0);
}

TEST_F(AncCore, NoRowsAndAFailedLoad)
{
    rows(2, 1);
    clsDevoAnc est;
    comm.intStepNumAnc = 0;
    est.SetCond(choice, comm, anc, 0);
    EXPECT_EQ(est.Devo(), 0);
    EXPECT_EQ(est.TotalKingaku(), 0);
    EXPECT_EQ(est.TotalDay(), 0.0f);

    choice.strFileNameT = QStringLiteral("Missing.t131");
    comm.intStepNumAnc = 2;
    resetState();
    CostFixture::SetUp();
    clsDevoAnc failed;
    failed.SetCond(choice, comm, anc, 1);
    EXPECT_EQ(failed.Devo(), 0);
    EXPECT_EQ(failed.TotalKingaku(), kLngUnset);
    EXPECT_EQ(failed.StepKingaku(1), kLngUnset);
    EXPECT_EQ(failed.StepDay(2), kSglUnset);
    EXPECT_EQ(failed.GetAmtCol()->count(), 0);
}

TEST_F(AncCore, AmountSlotsCountIndexZero)
{
    // The machine, wear-part and anchor-part helpers write index 0.
    AncCoreProbe p;
    p.lngWorkAmt[0] = 500;
    p.lngWorkAmt[1] = 30;
    EXPECT_EQ(p.SumWorkAmount(), 530);
    p.lngPartAmt[0] = 7;
    p.lngPartAmt[31] = 3;
    EXPECT_EQ(p.SumPartAmount(), 10);
    p.lngPartAmt[0] = kLngUnset;
    EXPECT_EQ(p.SumPartAmount(), kLngUnset);
}

TEST_F(AncCore, MiscExpenseAndTotalLines)
{
    AncCoreProbe p;
    typCOND_COMM c;
    c.intStepNumAnc = 1;
    p.base().SetCondComm(c);
    p.base().SetAmountColStep(0);
    p.base().WithItem = 1;
    // Ten per cent of 3,345 is halfway and goes to the even yen.
    p.lngWorkAmt[1] = 1000;
    p.lngWorkAmt[3] = 2345;
    EXPECT_EQ(p.GetZappiAmount({5, 10.0f}), 334);
    EXPECT_EQ(p.GetZappiAmount({5, kSglUnset}), kLngUnset);

    p.base().curstep(1);
    p.base().AddAmt(2, 1, QStringLiteral("労務費"), {}, QStringLiteral("日"), 1.0f, 123456, kLngUnset, {},
                    kSglUnset, kSglUnset, -1, 0);
    // The misc line shows the misc money of the sheet: a rate never entered
    // gives an undefined amount, not an overflow; the rate -1 takes -1 % of
    // the base (1000 x -1 % = -10).
    p.AddZappiLine(2, {1, kSglUnset}, 0, p.GetZappiAmount({1, kSglUnset}));
    EXPECT_EQ(p.GetAmtCol()->LastItem()->lngKingaku, kLngUnset);
    p.AddZappiLine(2, {1, -1.0f}, 0, p.GetZappiAmount({1, -1.0f}));
    EXPECT_EQ(p.GetAmtCol()->LastItem()->lngKingaku, -10);
    EXPECT_EQ(p.GetAmtCol()->LastItem()->strBikou, QStringLiteral("労務費の-1%"));

    // The undefined misc expense leaves the sheet without a price.
    p.AddTotalLine(2, QStringLiteral("m"), 10.0f, {}, 1);
    EXPECT_EQ(p.GetAmtCol()->LastItem()->strBikou, QStringLiteral("1m当り=円"));

    AncCoreProbe q;
    q.base().SetCondComm(c);
    q.base().SetAmountColStep(0);
    q.base().WithItem = 1;
    q.base().curstep(1);
    q.base().AddAmt(2, 1, QStringLiteral("労務費"), {}, QStringLiteral("日"), 1.0f, 123456, kLngUnset, {},
                    kSglUnset, kSglUnset, -1, 0);
    q.AddTotalLine(2, QStringLiteral("m"), 10.0f, {}, 1);
    EXPECT_EQ(q.GetAmtCol()->LastItem()->strBikou, QStringLiteral("1m当り=12,346円"));

    // A level-1 total on a 10 m basis adds the anchor length per 10 m.
    c.bytUnit = 1;
    p.base().SetCondComm(c);
    p.usrCurAnc.usrComm.sglHorzSpace = 2.5f;
    p.sglAncL = 12.5f;
    p.AddTotalLine(1, {}, 1.0f, {}, 9);
    EXPECT_EQ(p.sglSumAncL, 50.0f);
    EXPECT_EQ(p.GetAmtCol()->LastItem()->strBikou, QStringLiteral("総アンカー長50.00m"));
}

TEST_F(AncCore, MachinesPerNoUnitAndPlateTextsOfMissingSizes)
{
    AncCoreProbe p;
    EXPECT_EQ(p.GetKikaiUnitKingaku(0, {1}, {1.0f}, QStringLiteral("空m^3"), 0), kLngUnset);
    struct Plate {
        float side, thick;
        const char* text;
    };
    const Plate plates[] = {{0.25f, 0.019f, "□250×19"}, {0.0f, 0.019f, ""}, {kSglUnset, 0.019f, ""},
                            {0.2f, kSglUnset, ""},      {-1.0f, 0.02f, ""}};
    for (const Plate& pl : plates) {
        p.usrCurAnc.sglPlateL = pl.side;
        p.usrCurAnc.sglPlateThick = pl.thick;
        EXPECT_EQ(p.GetAncPlateSizeText(), QString::fromUtf8(pl.text)) << pl.side << " " << pl.thick;
    }
}

// Each all-stage line carries the stages' sums, the figures of the estimate's
// money and days, with the unit price and day rate of the last stage. Three
// stages of 0.333 m3 of grout at 50,509 yen and 0.167 days: the line shows
// 0.999 m3 at 50,509 yen and 0.167 days, and the stages' 3 x 16,819 yen and
// 3 x 0.1 days. The tensioning was priced 14,000 in stage 2 and 13,722 in the
// others: the line shows the last stage's 13,722, the stages' 138,008 yen,
// the day rate 0.110 and the stages' 3 x 0.4 days.
TEST_F(AncCore, AllStageLinesKeepTheStagesSumsAtTheLastStagesPrice)
{
    AncCoreProbe p;
    typCOND_CHOICE ch;
    p.base().SetCondChoice(ch);
    typCOND_COMM c;
    c.intStepNumAnc = 3;
    p.base().SetCondComm(c);
    p.base().WithItem = 1;
    p.base().SetAmountColStep(0);
    p.base().DevoKind = 1;
    p.MakeItemTable();
    p.intStepNum = 3;
    for (int s = 1; s <= 3; ++s) {
        p.base().curstep(static_cast<uint8_t>(s));
        p.base().AddAmt(1, 1, QStringLiteral("注入打設工(砂質土)"), {}, QStringLiteral("m^3"), 0.333f, 50509,
                        kLngUnset, {}, 0.167f, kSglUnset, 3, 3);
        p.base().AddAmt(1, 1, QStringLiteral("緊張・定着・頭部処理工"), {}, QStringLiteral("本"), 3.33f,
                        s == 2 ? 14000 : 13722, kLngUnset, {}, 0.11f, kSglUnset, -1, 4);
    }
    EXPECT_EQ(p.GetAmtCol()->SearchItem(1, 1, 0, 0)->lngKingaku, 16819);
    EXPECT_FLOAT_EQ(p.GetAmtCol()->SearchItem(1, 2, 0, 0)->sglConstruct, 0.4f);
    const int before = p.GetAmtCol()->count();
    p.MakeAllStepLines();
    const auto& lines = p.GetAmtCol()->lines();
    auto find = [&](const QString& name) -> AmountPtr {
        for (std::size_t i = static_cast<std::size_t>(before); i < lines.size(); ++i)
            if (lines[i]->strName == name)
                return lines[i];
        return nullptr;
    };
    const AmountPtr grout = find(QStringLiteral("注入打設工(砂質土)"));
    ASSERT_TRUE(grout);
    EXPECT_EQ(grout->sglSuryo, 0.999f);
    EXPECT_EQ(grout->lngTanka, 50509);
    EXPECT_EQ(grout->lngKingaku, 3 * 16819);
    EXPECT_FLOAT_EQ(grout->sglDay, 0.167f);
    EXPECT_FLOAT_EQ(grout->sglConstruct, 0.3f);
    const AmountPtr fix = find(QStringLiteral("緊張・定着・頭部処理工"));
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->sglSuryo, 9.99f);
    EXPECT_EQ(fix->lngTanka, 13722);
    EXPECT_EQ(fix->lngKingaku, 2 * 45694 + 46620);
    EXPECT_FLOAT_EQ(fix->sglDay, 0.11f);
    EXPECT_FLOAT_EQ(fix->sglConstruct, 1.2f);
}

TEST_F(AncCore, SummaryOverTwoStages)
{
    AncCoreProbe p;
    typCOND_CHOICE ch;
    p.base().SetCondChoice(ch);
    typCOND_COMM c;
    c.intStepNumAnc = 2;
    p.base().SetCondComm(c);
    p.base().WithItem = 1;
    p.base().SetAmountColStep(0);
    p.base().DevoKind = 1;
    p.MakeItemTable();
    p.intStepNum = 2;
    struct StageLines {
        float dig;
        int32_t digPrice;
        float anchors;
        int32_t material;
    };
    const StageLines stages[] = {{40.0f, 3000, 120.0f, 10000}, {20.0f, 3000, 80.0f, 10000}};
    for (int s = 1; s <= 2; ++s) {
        const StageLines& st = stages[s - 1];
        p.base().curstep(static_cast<uint8_t>(s));
        p.base().AddAmt(1, 1, QStringLiteral("削孔工(砂質土)"), {}, QStringLiteral("m"), st.dig, st.digPrice,
                        kLngUnset, {}, 0.1f, kSglUnset, 3, 1);
        p.base().AddAmt(1, 1, QStringLiteral("材料費"), {}, QStringLiteral("本"), st.anchors, st.material,
                        kLngUnset, {}, kDayNone, kSglUnset, -1, 7);
    }
    const int before = p.GetAmtCol()->count();
    p.MakeAllStepLines();
    const auto& lines = p.GetAmtCol()->lines();
    auto find = [&](const QString& name) -> AmountPtr {
        for (std::size_t i = static_cast<std::size_t>(before); i < lines.size(); ++i)
            if (lines[i]->strName == name)
                return lines[i];
        return nullptr;
    };
    const AmountPtr dig = find(QStringLiteral("削孔工(砂質土)"));
    ASSERT_TRUE(dig);
    EXPECT_EQ(dig->sglSuryo, 60.0f);
    EXPECT_EQ(dig->lngKingaku, 180000);
    EXPECT_EQ(dig->lngTanka, 3000);
    EXPECT_FALSE(find(QStringLiteral("削孔工(粘性土)")));  // no stage drilled it
    const AmountPtr mat = find(QStringLiteral("材料費"));
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->sglSuryo, 200.0f);
    EXPECT_EQ(mat->lngKingaku, 2000000);
    EXPECT_EQ(mat->strBikou, QStringLiteral("平均単価(\u00A510,000)"));
    EXPECT_EQ(mat->sglConstruct, kDayNone);
    const AmountPtr misc = find(QStringLiteral("諸雑費"));
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->sglSuryo, 1.0f);
    EXPECT_EQ(lines.back()->strName, QStringLiteral("      合　計"));
    EXPECT_EQ(lines.back()->strBikou, QStringLiteral("総アンカー長0.00m"));
    for (std::size_t i = static_cast<std::size_t>(before); i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->intStepCode, 0) << lines[i]->strName.toStdString();
}

} // namespace qost
