// The anchor rate families on the delivered cost files: every catalogue
// product prices with defined money and days per stage, the grout mix of the
// SSL/QSA family with its undefined cases, and the enlarged-hole geometry.

#include "cost_support.h"

#include "cost/anchor/devoanc.h"
#include "cost/files/pricefile.h"

#include <algorithm>

namespace qost {

namespace {

// Reaches the estimator's own steps.
class FamilyProbe : public clsDevoAnc {
public:
    using clsDevoAnc::GetKakukouKei;
    using clsDevoAnc::GetKakukouLength;
    using clsDevoAnc::GetKakukouType;
    using clsDevoAnc::usrCurAnc;
};

class FamilyRun : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Tanka.t131"));
        copyDefault(QStringLiteral("Bugakari.b130"));
    }

    static typCOND_CHOICE familyChoice()
    {
        typCOND_CHOICE c;
        c.strFileNameT = QStringLiteral("Tanka.t131");
        c.strFileNameB = QStringLiteral("Bugakari.b130");
        c.ExchangeRateType = 1;
        c.ExchangeRate = 1.5f;
        return c;
    }

    // One worked stage of ten anchors: 6 m of sandy soil and 4 m of soft rock
    // drilled at 135 mm, a 6 m anchor body, 400 kN.
    static typCOND_ANC familyRow(int16_t no, int16_t stdd1, int16_t stdd2)
    {
        typCOND_ANC a;
        a.intNo = no;
        a.intStdd1 = stdd1;
        a.intStdd2 = stdd2;
        a.intStrandNum = 4;
        a.intDigFAI = 135;
        a.sglPlateThick = 0.019f;
        a.sglPlateL = 0.25f;
        a.sglRestL = 1.0f;
        a.sglFreeL = 0.0f;
        a.sglFixL = 6.0f;
        a.sglFrameThick = 0.5f;
        a.usrDigL.sglLength[3] = 6.0f;
        a.usrDigL.sglLength[8] = 4.0f;
        a.usrComm.bytIsWork = 1;
        a.usrComm.sglAncNum = 10.0f;
        a.usrComm.sglHorzSpace = 2.5f;
        a.usrComm.sglVertSpace = 2.5f;
        a.usrComm.sglTd = {40.0f, 400.0f};
        a.usrComm.intSekouDan = 2;
        a.sglHeisoku = 1.0f;
        a.intAncTaiGeo = 8;
        a.sglInjectionKei = 40.0f;
        a.sglRSITauR = 1.2f;
        a.sglRSIMansL = 500.0f;
        a.AshibaArea = 3.0;
        return a;
    }
};

TEST_F(FamilyRun, EveryCatalogueProductPricesWithDefinedMoneyAndDays)
{
    ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
    const PriceInfoRecord price = state().priceInfo;

    int priced = 0;
    for (const typPRICE_MT& mt : price.Mt) {
        // The anchor products are the materials with a standards row of
        // their own among the catalogue numbers 1-89 that are no machine or
        // cost material.
        const int16_t code = mt.MtCode;
        if (code < 1 || code > 89 || (code >= 28 && code <= 54) || (code >= 72 && code <= 76) ||
            (code >= 79 && code <= 83))
            continue;
        const auto stdd = std::find_if(price.Stdd.begin() + 1, price.Stdd.end(),
                                       [code](const typPRICE_STDD& s) { return s.MtCode == code; });
        if (stdd == price.Stdd.end())
            continue;

        for (uint8_t withItem : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("product %1, lines %2").arg(code).arg(withItem).toStdString());
            clsDevoAnc est;
            est.IsIsetu = true;
            est.IsetuEntyou = 30.0;
            est.IsAshiba = true;
            est.AshibaHaba = 1.5;
            est.setInjectionType(0);
            est.setRepeatPourNum(3);
            typCOND_COMM comm;
            comm.bytSI = 1;
            comm.intStepNumAnc = 1;
            comm.intStepNo = 1;
            AncRows rows(2);
            rows[1] = familyRow(code, stdd->StddCode1, stdd->StddCode2);
            est.SetCond(familyChoice(), comm, rows, withItem);
            est.Devo();
            ASSERT_NE(est.DevoKind(), 0);
            EXPECT_GT(est.StepKingaku(1), 0);
            EXPECT_EQ(est.TotalKingaku(), est.StepKingaku(1));
            // The NM family computes no days: its stages carry -1.
            if (est.DevoKind() == 3)
                EXPECT_EQ(est.StepDay(1), kDayNone);
            else
                EXPECT_GT(est.StepDay(1), 0.0f);
            EXPECT_EQ(withItem == 1, est.GetAmtCol()->count() > 0);
        }
        ++priced;
    }
    EXPECT_GE(priced, 20);
}

TEST(FamilyGroutMix, CementAndAdmixturePerCubicMetre)
{
    clsDevoAnc est;
    EXPECT_FLOAT_EQ(est.GetResultCementNeriageRyo(0.7f, 50), 48.17f);
    EXPECT_FLOAT_EQ(est.GetResultKonwaRyo(48.17f), 12.04f);
    EXPECT_FLOAT_EQ(est.GetResultCementNeriageRyo(1.0f, 60), 43.2f);
    EXPECT_FLOAT_EQ(est.GetResultKonwaRyo(43.2f), 10.8f);
    // No specific gravity, or water beyond the Integer product: no quantity.
    EXPECT_EQ(est.GetResultCementNeriageRyo(0.0f, 50), kSglUnset);
    EXPECT_EQ(est.GetResultCementNeriageRyo(0.7f, 1311), kSglUnset);
    EXPECT_NE(est.GetResultCementNeriageRyo(0.7f, 1310), kSglUnset);
    EXPECT_EQ(est.GetResultKonwaRyo(kSglUnset), kSglUnset);
}

TEST(FamilyEnlargedHole, TypeLengthAndDiameterByProductAndStandard)
{
    struct Case {
        int16_t no;
        int16_t stdd1;
        uint8_t type;
        float length;
        float diameter;
    };
    const Case cases[] = {
        {70, 1, 2, 1.2f, 146.0f}, {70, 5, 3, 1.3f, 170.0f}, {71, 1, 4, 1.0f, 300.0f},
        {71, 2, 5, 1.0f, 400.0f}, {71, 3, 0, 1.0f, 400.0f}, {5, 1, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no * 100 + c.stdd1);
        FamilyProbe probe;
        probe.usrCurAnc.intNo = c.no;
        probe.usrCurAnc.intStdd1 = c.stdd1;
        uint8_t t = 99;
        float le = -1;
        float de = -1;
        probe.GetKakukouType(t);
        probe.GetKakukouLength(le);
        probe.GetKakukouKei(de);
        EXPECT_EQ(t, c.type);
        EXPECT_FLOAT_EQ(le, c.length);
        EXPECT_FLOAT_EQ(de, c.diameter);
    }
}

} // namespace

} // namespace qost
