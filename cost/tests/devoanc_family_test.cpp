// The anchor rate families on the delivered cost files: every catalogue
// product prices with defined money and days per stage, the grout mix of the
// SSL/QSA family with its undefined cases, and the enlarged-hole geometry.

#include "cost_support.h"

#include "cost/anchor/devoanc.h"
#include "cost/engine/amount.h"
#include "cost/engine/devocalc.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"
#include "cost/rates/ratelimits.h"

#include <algorithm>
#include <set>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qost {

namespace {

// Reaches the estimator's own steps.
class FamilyProbe : public clsDevoAnc {
public:
    using clsDevoAnc::GetKakukouKei;
    using clsDevoAnc::GetKakukouLength;
    using clsDevoAnc::GetKakukouType;
    using clsDevoAnc::lngSlotKingaku;
    using clsDevoAnc::sglSlotDay;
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
        // their own among the catalogue numbers 1-89 that are no machine,
        // cost material or reaction-structure product.
        const int16_t code = mt.MtCode;
        static const std::set<int16_t> structureProducts = {19, 20, 22, 23, 26, 27, 57, 58, 65, 66, 67, 68, 69, 87};
        if (code < 1 || code > 89 || (code >= 28 && code <= 54) || (code >= 72 && code <= 76) ||
            (code >= 79 && code <= 83) || structureProducts.count(code))
            continue;
        const auto stdd = std::find_if(price.Stdd.begin() + 1, price.Stdd.end(),
                                       [code](const typPRICE_STDD& s) { return s.MtCode == code; });
        if (stdd == price.Stdd.end())
            continue;

        int32_t money[2] = {0, 0};
        float days[2] = {0, 0};
        for (uint8_t withItem : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("product %1, lines %2").arg(code).arg(withItem).toStdString());
            FamilyProbe est;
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
            EXPECT_EQ(withItem == 1, est.GetAmtCol()->count() > 0);
            money[withItem] = est.StepKingaku(1);
            days[withItem] = est.StepDay(1);
            EXPECT_GT(est.StepKingaku(1), 0);
            EXPECT_EQ(est.TotalKingaku(), est.StepKingaku(1));
            // The NM family computes no days: its stages carry -1.
            if (est.DevoKind() == 3) {
                EXPECT_EQ(est.StepDay(1), kDayNone);
            } else {
                EXPECT_GT(est.StepDay(1), 0.0f);
            }
        }
        // Cost lines change neither the money nor the days.
        EXPECT_EQ(money[0], money[1]) << code;
        EXPECT_EQ(days[0], days[1]) << code;
        ++priced;
    }
    EXPECT_GE(priced, 20);
}

// Every catalogue product, priced with moving and scaffolding, on the
// delivered misc-expense bases and then with every misc-expense setting of
// the anchor work on each base kind 1-7 in turn: each breakdown's lines add
// up to the unit price its item line carries, and the stage's lines to the
// stage money, so the breakdown, the summary and every view of the money
// show one amount.
TEST_F(FamilyRun, LinesAddUpToTheMoneyOnEveryMiscBase)
{
    ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
    const PriceInfoRecord price = state().priceInfo;
    std::vector<std::pair<int16_t, const typPRICE_STDD*>> products;
    for (const typPRICE_MT& mt : price.Mt) {
        const int16_t code = mt.MtCode;
        static const std::set<int16_t> structureProducts = {19, 20, 22, 23, 26, 27, 57, 58, 65, 66, 67, 68, 69, 87};
        if (code < 1 || code > 89 || (code >= 28 && code <= 54) || (code >= 72 && code <= 76) ||
            (code >= 79 && code <= 83) || structureProducts.count(code))
            continue;
        const auto stdd = std::find_if(price.Stdd.begin() + 1, price.Stdd.end(),
                                       [code](const typPRICE_STDD& s) { return s.MtCode == code; });
        if (stdd != price.Stdd.end())
            products.emplace_back(code, &*stdd);
    }
    ASSERT_GE(products.size(), 20u);

    auto price1 = [&](FamilyProbe& est, int16_t code, const typPRICE_STDD& stdd, int16_t injection,
                      float anchors) {
        est.IsIsetu = true;
        est.IsetuEntyou = 30.0;
        est.IsAshiba = true;
        est.AshibaHaba = 1.5;
        est.setInjectionType(injection);
        est.setRepeatPourNum(3);
        typCOND_COMM comm;
        comm.bytSI = 1;
        comm.intStepNumAnc = 1;
        comm.intStepNo = 1;
        AncRows rows(2);
        rows[1] = familyRow(code, stdd.StddCode1, stdd.StddCode2);
        rows[1].usrComm.sglAncNum = anchors;
        est.SetCond(familyChoice(), comm, rows, 1);
        est.Devo();
    };
    {
        FamilyProbe first;
        price1(first, products.front().first, *products.front().second, 0, 10.0f); // load the rate file
    }

    int checked = 0;
    for (int base = 0; base <= rates::kBaseLast; ++base) {
        if (base > 0) {
            typBUGA& b = state().bugaData;
            for (const rates::RateBoxLimit& box : rates::AllRateBoxLimits()) {
                if (box.base && std::string(box.editor).rfind("frmBugaA", 0) == 0)
                    if (uint8_t* v = box.base(b))
                        *v = uint8_t(base);
            }
            for (auto* list : {&b.BugaA5.usrDig.usrZappiList, &b.BugaA5.usrKakukou.usrZappiList})
                for (std::size_t i = 0; i < list->count(0); ++i)
                    (*list)(i).bytBase = uint8_t(base);
        }
        for (const auto& [code, stdd] : products) {
            // Stages of 10 and of several hundred anchors.
            for (const auto& [injection, anchors] : {std::pair<int16_t, float>{0, 10.0f}, {1, 10.0f},
                                                     {0, 263.0f}, {0, 391.0f}, {1, 517.0f}}) {
                SCOPED_TRACE(QStringLiteral("base %1, product %2, injection %3, anchors %4")
                                 .arg(base).arg(code).arg(injection).arg(anchors).toStdString());
                FamilyProbe est;
                price1(est, code, *stdd, injection, anchors);
                const clsAmountCol& lines = *est.GetAmtCol();
                bool stageTotal = false;
                for (int16_t g = 1; g <= lines.GeneCount(1); ++g) {
                    const AmountPtr item = lines.SearchItem(1, g, 0, 0);
                    if (!item)
                        continue;
                    if (item->strName == QStringLiteral("      合　計")) {
                        stageTotal = true;
                        EXPECT_EQ(item->lngKingaku, est.StepKingaku(1));
                        continue;
                    }
                    AmountPtr total;
                    for (int16_t i = 1; const AmountPtr a = lines.SearchItem(1, g, i, 0); ++i)
                        if (a->strName == QStringLiteral("      合　計"))
                            total = a;
                    if (!total)
                        continue;
                    ++checked;
                    EXPECT_EQ(basMath::GetTanka(total->sglSuryo, total->lngKingaku), item->lngTanka)
                        << item->strName.toStdString();
                }
                EXPECT_TRUE(stageTotal);
            }
        }
    }
    EXPECT_GT(checked, 1000);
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

namespace qost {

namespace {

// One work item of a hand-priced row: its level-1 line (name, quantity, unit
// price, money) and its money and day slot. day -1 marks an item without a
// day slot (material, misc expense).
struct FamilyHandItem {
    uint8_t slot;
    const char* name;
    float quantity;
    int32_t tanka;
    int32_t money;
    float day;
};

struct FamilyHandRow {
    const char* label;
    int16_t no;
    int16_t stdd1;
    int16_t stdd2;
    float freeL;
    float heisoku;
    int16_t injectionType;
    std::vector<FamilyHandItem> items;
    int32_t stageMoney;
    float stageDays;
};

// Twelve anchors of 350 kN drilled at 135 mm single-tube through 6 m of sandy
// soil and 4 m of gravelly soil (the anchor body), free length as given,
// body 6 m, allowance 1 m; two stages, 2.5 m spacing, 3 m^2 of scaffold.
typCOND_ANC familyHandAnc(const FamilyHandRow& r)
{
    typCOND_ANC a;
    a.intNo = r.no;
    a.intStdd1 = r.stdd1;
    a.intStdd2 = r.stdd2;
    a.intStrandNum = 4;
    a.intDigFAI = 135;
    a.sglPlateThick = 0.019f;
    a.sglPlateL = 0.25f;
    a.sglRestL = 1.0f;
    a.sglFreeL = r.freeL;
    a.sglFixL = 6.0f;
    a.sglFrameThick = 0.5f;
    a.usrDigL.sglLength[3] = 6.0f;
    a.usrDigL.sglLength[5] = 4.0f;
    a.usrComm.bytIsWork = 1;
    a.usrComm.sglAncNum = 12.0f;
    a.usrComm.sglHorzSpace = 2.5f;
    a.usrComm.sglVertSpace = 2.5f;
    a.usrComm.sglTd = {35.0f, 350.0f};
    a.usrComm.intSekouDan = 2;
    a.intAncTaiGeo = 5;
    a.sglHeisoku = r.heisoku;
    a.sglSSLShiatu = 0.5f;
    a.sglInjectionKei = 40.0f;
    a.sglRSITauR = 1.2f;
    a.sglRSIMansL = 500.0f;
    a.AshibaArea = 3.0;
    return a;
}

// Worked by hand from the delivered Bugakari.b130 and Tanka.t131: crews
// priced from the labour row (28): 世話役 34,400, 特殊作業員 30,700, 普通作業員
// 26,500, とび工 33,100 a day; the boring machine 38,000 and the crane 79,000
// a day; the φ135 wear row (29, 3) for parts 0, 3, 4, 6 and 8 of single-tube
// drilling; each breakdown's misc rate of the file; calendar days at 1.5.
const std::vector<FamilyHandRow>& familyHandRows()
{
    static const std::vector<FamilyHandRow> rows = {
        // Standard family, T15.2-4: drilling 0.381 and 0.504 days per 10 m
        // (labour 46,596 + machine 14,478 + wear 3,790 + misc 1,221 per 10 m
        // in sandy soil), tendon 1.6 days per 10 anchors, grouting 1/6 day per
        // m^3 with cement milk at 29,800, tensioning 0.9 days, relocation 1/3
        // day, scaffolding per 100 空m^3, material 33,360 per anchor.
        {"family 1", 1, 2, 4, 4.0f, 1.0f, 0,
         {{4, "削孔工(砂質土)", 72.0f, 6609, 475848, 4.1f},
          {6, "削孔工(礫質土)", 48.0f, 8776, 421248, 3.6f},
          {13, "アンカー加工・組立、挿入工", 12.0f, 24522, 294264, 2.9f},
          {19, "注入打設工(砂質土)", 1.237f, 50509, 62480, 0.3f},
          {21, "注入打設工(礫質土)", 0.893f, 50509, 45105, 0.2f},
          {27, "緊張・定着・頭部処理工", 12.0f, 11227, 134724, 1.7f},
          {28, "ボーリングマシン移設", 0.125f, 67033, 8379, 0.0f},
          {29, "足場工", 7.5f, 2261, 16958, 0.0f},
          {30, "材料費", 12.0f, 33360, 400320, -1.0f}},
         1859326, 12.8f},
        // SSL-M (70, 35M): drilling at 0.38 and 0.5 days (rounded at 0.01),
        // bit exchange (3 × 7 + 20) / 372 = 0.11 days, enlarging 1.2 m a
        // anchor at 0.81 days with the enlarging bit (72) 0.026 × 185,000,
        // insertion 0.9, diameter expansion 0.8 days with both expanders,
        // grout 0.122 m^3 a anchor with 48.17 bags at 440 and 12.04 kg at 420,
        // steel 40,225 per anchor.
        {"family 5, SSL-M", 70, 1, 4, 4.0f, 1.0f, 0,
         {{3, "削孔(砂質土)", 72.0f, 6592, 474624, 4.1f},
          {5, "削孔(礫質土)", 48.0f, 8710, 418080, 3.6f},
          {11, "ビット交換", 12.0f, 17986, 215832, 2.0f},
          {12, "拡孔工(礫質土)", 14.4f, 13725, 197640, 1.8f},
          {13, "拡径工", 12.0f, 11288, 135456, 1.5f},
          {14, "挿入工", 12.0f, 13392, 160704, 1.7f},
          {15, "注入打設工", 1.464f, 51053, 74742, 0.5f},
          {16, "緊張・定着・頭部処理", 12.0f, 11227, 134724, 1.7f},
          {28, "ボーリングマシン移設", 0.125f, 67033, 8379, 0.0f},
          {29, "足場工", 7.5f, 2261, 16958, 0.0f},
          {19, "アンカー鋼材", 12.0f, 40225, 482700, -1.0f}},
         2319839, 16.9f},
        // SSL-P (71, P300): enlarging 1.0 m at 0.9 days, no expansion, grout
        // 0.194 m^3 with the 300 mm enlarged section at the packer factor.
        {"family 5, SSL-P", 71, 1, 4, 4.0f, 1.5f, 0,
         {{3, "削孔(砂質土)", 72.0f, 6592, 474624, 4.1f},
          {5, "削孔(礫質土)", 48.0f, 8710, 418080, 3.6f},
          {11, "ビット交換", 12.0f, 17986, 215832, 2.0f},
          {12, "拡孔工(礫質土)", 12.0f, 15197, 182364, 1.7f},
          {13, "挿入工", 12.0f, 13392, 160704, 1.7f},
          {14, "注入打設工", 2.328f, 51053, 118851, 0.8f},
          {15, "緊張・定着・頭部処理", 12.0f, 11227, 134724, 1.7f},
          {28, "ボーリングマシン移設", 0.125f, 67033, 8379, 0.0f},
          {29, "足場工", 7.5f, 2261, 16958, 0.0f},
          {18, "アンカー鋼材", 12.0f, 40365, 484380, -1.0f}},
         2214896, 15.6f},
        // SSL (5) without enlarging: packer and hose give 0.189 m^3 a anchor.
        {"family 5, SSL", 5, 1, 4, 4.0f, 1.0f, 0,
         {{3, "削孔(砂質土)", 72.0f, 6592, 474624, 4.1f},
          {5, "削孔(礫質土)", 48.0f, 8710, 418080, 3.6f},
          {11, "挿入工", 12.0f, 13392, 160704, 1.7f},
          {12, "注入打設工", 2.268f, 51053, 115788, 0.8f},
          {13, "緊張・定着・頭部処理", 12.0f, 11227, 134724, 1.7f},
          {28, "ボーリングマシン移設", 0.125f, 67033, 8379, 0.0f},
          {29, "足場工", 7.5f, 2261, 16958, 0.0f},
          {16, "アンカー鋼材", 12.0f, 77559, 930708, -1.0f}},
         2259965, 11.9f},
        // RSI-F-U, type A: injection pipe 0.6 + 1.0 days, repeated injection
        // 1.9 days per 10 m^3 (cell 14) with eight machines at 58,300 a day,
        // grout 29,800 and the wear parts (79) 20,690 per m^3; three
        // injections of 4 L per step over the 6 m body: 0.072 m^3.
        {"family 6, type A", 77, 1, 4, 5.0f, 1.0f, 0,
         {{4, "削孔工(砂質土)", 72.0f, 6609, 475848, 4.1f},
          {6, "削孔工(礫質土)", 48.0f, 8776, 421248, 3.6f},
          {19, "注入打設工(砂質土)", 1.237f, 50509, 62480, 0.3f},
          {21, "注入打設工(礫質土)", 0.893f, 50509, 45105, 0.2f},
          {30, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", 12.0f, 19463, 233556, 2.9f},
          {35, "繰り返し注入工", 0.072f, 89839, 6468, 0.0f},
          {13, "鋼材組立加工・挿入工", 12.0f, 26055, 312660, 3.0f},
          {27, "緊張・定着・頭部処理工", 12.0f, 11227, 134724, 1.7f},
          {33, "ボーリングマシン移設", 0.125f, 67033, 8379, 0.0f},
          {40, "足場工", 7.5f, 2261, 16958, 0.0f},
          {28, "材料費", 12.0f, 62725, 752700, -1.0f}},
         2470126, 15.8f},
        // Type B: holes every 50 cm double the repeat volume and take the B
        // pipes (3 of 2 m at 4,500) instead of the A pipes.
        {"family 6, type B", 77, 1, 4, 5.0f, 1.0f, 1,
         {{35, "繰り返し注入工", 0.144f, 89839, 12937, 0.0f},
          {28, "材料費", 12.0f, 64825, 777900, -1.0f}},
         2501795, 15.8f},
        // NM (17), C12.5-4 of four strands: drilling days from the soil,
        // diameter and machine factors (0.381 and 0.504) with six machines,
        // factory assembly of the group-1 parts 358,150 an anchor, on-site
        // assembly 0.154 days, insertion 0.132 days, grouting 0.17 days with
        // six machines, tensioning with the 300-600 kN jack, head treatment.
        // No construction days: the stage carries -1.
        {"family 3, NM", 17, 1, 4, 4.0f, 1.0f, 0,
         {{4, "削孔工(砂質土)", 72.0f, 9204, 662688, -1.0f},
          {6, "削孔工(礫質土)", 48.0f, 12447, 597456, -1.0f},
          {12, "移設工", 12.0f, 56105, 673260, -1.0f},
          {13, "テンドン工場組立・加工工", 12.0f, 358150, 4297800, -1.0f},
          {14, "テンドン現場組立・加工工", 12.0f, 24888, 298656, -1.0f},
          {15, "テンドン挿入工", 12.0f, 20231, 242772, -1.0f},
          {21, "注入打設工(砂質土)", 1.237f, 61489, 76062, -1.0f},
          {23, "注入打設工(礫質土)", 0.893f, 61489, 54910, -1.0f},
          {29, "緊張定着工", 12.0f, 22685, 272220, -1.0f},
          {30, "頭部処理工", 12.0f, 18775, 225300, -1.0f}},
         7401124, kDayNone},
    };
    return rows;
}

// The level-1 line of stage 1 with the given name.
AmountPtr familyItemLine(const clsAmountCol& col, const QString& name)
{
    for (const AmountPtr& l : col.lines())
        if (l->intStepCode == 1 && l->ItemKind() == 1 && l->strName == name)
            return l;
    return nullptr;
}

// Runs one hand-priced row as the only stage, with cost lines; tweak changes
// the row first.
void familyHandRun(FamilyProbe& est, const typCOND_CHOICE& choice, const FamilyHandRow& r,
                   const std::function<void(typCOND_ANC&)>& tweak = {})
{
    est.IsIsetu = true;
    est.IsetuEntyou = 30.0;
    est.IsAshiba = true;
    est.AshibaHaba = 1.5;
    est.setInjectionType(r.injectionType);
    est.setRepeatPourNum(3);
    typCOND_COMM comm;
    comm.bytSI = 1;
    comm.intStepNumAnc = 1;
    comm.intStepNo = 1;
    AncRows rows(2);
    rows[1] = familyHandAnc(r);
    if (tweak)
        tweak(rows[1]);
    est.SetCond(choice, comm, rows, 1);
    est.Devo();
}

const FamilyHandRow& familyHandRow(const char* label)
{
    for (const FamilyHandRow& r : familyHandRows())
        if (std::string(r.label) == label)
            return r;
    throw std::logic_error(label);
}

TEST_F(FamilyRun, HandPricedRowOfEveryFamily)
{
    for (const FamilyHandRow& r : familyHandRows()) {
        SCOPED_TRACE(r.label);
        FamilyProbe est;
        familyHandRun(est, familyChoice(), r);

        for (const FamilyHandItem& it : r.items) {
            SCOPED_TRACE(it.name);
            const AmountPtr line = familyItemLine(*est.GetAmtCol(), QString::fromUtf8(it.name));
            ASSERT_TRUE(line);
            EXPECT_FLOAT_EQ(line->sglSuryo, it.quantity);
            EXPECT_EQ(line->lngTanka, it.tanka);
            EXPECT_EQ(line->lngKingaku, it.money);
            EXPECT_EQ(est.lngSlotKingaku[it.slot], it.money);
            if (it.day != -1.0f) {
                EXPECT_FLOAT_EQ(est.sglSlotDay[it.slot], it.day);
            }
        }
        EXPECT_EQ(est.StepKingaku(1), r.stageMoney);
        EXPECT_FLOAT_EQ(est.StepDay(1), r.stageDays);
        EXPECT_EQ(est.TotalKingaku(), r.stageMoney);
    }
}

// The enlarging wear parts (72, 1, 0), the cement and admixture (30, 0, 0)
// and the repeated-injection wear parts (79, 0, 0) are priced from their own
// unit-price row: without it the item is undefined, also while the drilling
// wear row of the diameter is there, and the other items keep their money.
TEST_F(FamilyRun, MissingWearOrGroutPriceRowLeavesOnlyItsItemUndefined)
{
    struct Case {
        const char* row;
        int16_t mt, stdd1, stdd2;
        uint8_t undefinedSlot;
        uint8_t keptSlot;
        int32_t keptMoney;
    };
    const Case cases[] = {
        {"family 5, SSL-M", 72, 1, 0, 12, 11, 215832},
        {"family 5, SSL", 30, 0, 0, 12, 11, 160704},
        {"family 6, type A", 79, 0, 0, 35, 30, 233556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        state().priceInfo = PriceInfoRecord{};
        ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
        const int16_t idx = basF_PRICE::FindPriceIndex(c.mt, c.stdd1, c.stdd2);
        ASSERT_GT(idx, 0);
        state().priceInfo.Price[static_cast<std::size_t>(idx)].MtCode = 999;

        FamilyProbe est;
        familyHandRun(est, familyChoice(), familyHandRow(c.row));
        EXPECT_EQ(est.lngSlotKingaku[c.undefinedSlot], kLngUnset);
        EXPECT_EQ(est.lngSlotKingaku[c.keptSlot], c.keptMoney);
        EXPECT_EQ(est.StepKingaku(1), kLngUnset);
    }
}

// Rows the rates do not cover: the items concerned are undefined (or left
// out), the others keep their money.
TEST_F(FamilyRun, RowsOutsideTheRatesGiveUndefinedItems)
{
    enum class Money { Positive, Undefined, None };
    struct Case {
        const char* label;
        const char* row;
        std::function<void(typCOND_ANC&)> tweak;
        uint8_t slot;
        Money money;   // money of the slot
        float day;     // day of the slot; 0 when not checked
        bool stageDefined;
    };
    const Case cases[] = {
        // A free length of 12 m is the second repeat rank; 35 m has no rate.
        {"RSI free length 12 m", "family 6, type A", [](typCOND_ANC& a) { a.sglFreeL = 12.0f; }, 36, Money::Positive, 0.0f,
         true},
        {"RSI free length 35 m", "family 6, type A", [](typCOND_ANC& a) { a.sglFreeL = 35.0f; }, 38, Money::Undefined,
         kSglUnset, false},
        // 165 mm is beyond the RSI drilling and repeat rates: undefined money
        // and days, not a day rate made from a marker.
        {"RSI 165 mm drilling", "family 6, type A", [](typCOND_ANC& a) { a.intDigFAI = 165; }, 4, Money::Undefined,
         0.0f, false},
        {"RSI 165 mm repeat", "family 6, type A", [](typCOND_ANC& a) { a.intDigFAI = 165; }, 35, Money::Undefined,
         kSglUnset, false},
        // An SSL row without drilling length: the marker line in slot 1.
        {"SSL no drilling", "family 5, SSL",
         [](typCOND_ANC& a) {
             a.usrDigL.sglLength[3] = 0.0f;
             a.usrDigL.sglLength[5] = 0.0f;
         },
         1, Money::Undefined, kSglUnset, false},
        // No scaffold area: no scaffolding item at all.
        {"family 1 without scaffold area", "family 1", [](typCOND_ANC& a) { a.AshibaArea = 0.0; }, 29, Money::None,
         0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FamilyProbe est;
        familyHandRun(est, familyChoice(), familyHandRow(c.row), c.tweak);
        const int32_t money = est.lngSlotKingaku[c.slot];
        if (c.money == Money::Positive) {
            EXPECT_GT(money, 0);
        } else {
            EXPECT_EQ(money, c.money == Money::Undefined ? kLngUnset : 0);
        }
        if (c.money == Money::None) {
            EXPECT_FALSE(familyItemLine(*est.GetAmtCol(), QStringLiteral("足場工")));
        }
        if (c.day != 0.0f) {
            EXPECT_EQ(est.sglSlotDay[c.slot], c.day);
        }
        EXPECT_EQ(est.StepKingaku(1) != kLngUnset, c.stageDefined);
    }
}

// The driver prices the hand-priced rows as the stages of one estimate, with
// the relocation and scaffolding settings of the choice.
TEST_F(FamilyRun, KeisanGivesTheHandPricedStages)
{
    const char* labels[] = {"family 1", "family 5, SSL-M", "family 5, SSL-P", "family 5, SSL", "family 6, type A"};
    typCOND_CHOICE choice = familyChoice();
    choice.IsIsetu = true;
    choice.IsetuEntyou = 30.0;
    choice.IsAshiba = true;
    choice.AshibaHaba = 1.5;
    state().rsiInjectionType = 0;
    state().rsiRepeatPourNum = 3;
    typCOND_COMM comm;
    comm.bytSI = 1;
    comm.intStepNumAnc = 5;
    comm.intStepNumFrame = 0;
    comm.intStepNo = 1;
    AncRows anc(6);
    for (int i = 0; i < 5; ++i)
        anc[static_cast<std::size_t>(i + 1)] = familyHandAnc(familyHandRow(labels[i]));
    FrameRows frame(1);

    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 0);
    int32_t total = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(labels[i]);
        const FamilyHandRow& row = familyHandRow(labels[i]);
        EXPECT_EQ(r.lngSumAncStep[static_cast<std::size_t>(i + 1)], row.stageMoney);
        EXPECT_FLOAT_EQ(r.sglSumAncStepDay[static_cast<std::size_t>(i + 1)], row.stageDays);
        total += row.stageMoney;
    }
    EXPECT_EQ(r.lngSumAnc, total);
    EXPECT_EQ(r.bytDevoKind, 6);
}

// An NM stage gives no construction days: its -1 is added into the total of
// a later stage's days.
TEST_F(FamilyRun, NoDaysOfAnNMStageCountMinusOneInTheTotal)
{
    FamilyProbe est;
    est.IsIsetu = true;
    est.IsetuEntyou = 30.0;
    est.IsAshiba = true;
    est.AshibaHaba = 1.5;
    typCOND_COMM comm;
    comm.bytSI = 1;
    comm.intStepNumAnc = 2;
    comm.intStepNo = 1;
    AncRows rows(3);
    rows[1] = familyHandAnc(familyHandRow("family 3, NM"));
    rows[2] = familyHandAnc(familyHandRow("family 1"));
    est.SetCond(familyChoice(), comm, rows, 0);
    est.Devo();
    EXPECT_EQ(est.StepDay(1), kDayNone);
    EXPECT_FLOAT_EQ(est.StepDay(2), 12.8f);
    EXPECT_FLOAT_EQ(est.TotalDay(), 11.8f);
    EXPECT_EQ(est.StepKingaku(2), 1859326);
    EXPECT_EQ(est.TotalKingaku(), 7401124 + 1859326);
}

} // namespace

} // namespace qost
