// The structure estimator's driver, line builders and roll-ups on the
// delivered default cost files: per-row money and days, skipped and kind-less
// rows, totals without lines, the plain and the staged summaries, misc
// expense and back-fill.

#include "devoframe_support.h"

#include "cost/engine/basmath.h"
#include "cost/engine/devocalc.h"
#include "cost/files/pricefile.h"
#include "cost/structure/devoframe.h"

#include <cmath>
#include <tuple>

namespace qost {

// The tests' window on the private steps of the estimator.
struct DevoFrameProbe {
    static typCOND_FRAME& cur(clsDevoFrame& e) { return e.usrCurFrame; }
    static clsDevoBase& base(clsDevoFrame& e) { return e.base_; }
    static std::array<int32_t, 51>& kind(clsDevoFrame& e) { return e.lngKindKingaku; }
    static int32_t zappi(const clsDevoFrame& e, const typBUGA_ZAPPI& z) { return e.GetZappiKingaku(z); }
    static int32_t uragomeTanka(const clsDevoFrame& e, QString& z, QString& k) { return e.GetUragomeTanka(z, k); }
    static float uragomeDay(const clsDevoFrame& e) { return e.GetUragomeDay(); }
    static int32_t roumu(clsDevoFrame& e, const typBUGA_ROW& crew, const QString& unit, float p)
    {
        return e.AddRoumuLines(crew, unit, p);
    }
    static std::array<int16_t, 15>& roumuUse(clsDevoFrame& e) { return e.intRoumuUse; }
    static void makeGeneLines(clsDevoFrame& e) { e.MakeGeneLines(); }
    static QString kikaiTani(int16_t c) { return clsDevoFrame::GetKikaiTani(c); }
};

namespace {

class DevoFrameCore : public costtest::DevoFrameFixture {
protected:
    // A cast-in-place frame of one grid cell: spans 2.0 m, members 0.3 x 0.3 m,
    // no small beams.
    static typCOND_FRAME castFrame(float anchors = 1.0f)
    {
        typCOND_FRAME f = costtest::devoFrameGrid(1, 1, 0.3f, 0.3f);
        f.usrComm.sglAncNum = anchors;
        return f;
    }

    static typCOND_FRAME crossBlock(float anchors) { return costtest::devoFrameCrossBlock(anchors); }

    void run(clsDevoFrame& est, FrameRows& rows, uint8_t withItem)
    {
        comm.intStepNumFrame = static_cast<int16_t>(rows.size() - 1);
        est.SetCond(choice, comm, rows, withItem);
        est.Devo();
    }

    static AmountPtr lastLine(const clsDevoFrame& est) { return est.GetAmtCol()->LastItem(); }
};

// One cast frame row priced by hand from the delivered files. Item 1: frame
// 3.7 m, formwork 3.15 m2; per metre concrete 0.09 m3 x 32000 = 2880,
// formwork 0.851 m2 x 9800 = 8340, rebar 0.007 t x 168000 = 1176: 12396 yen/m,
// 3.7 m give 45865. Days per metre 0.007 + 0.028 + 0.006 = 0.041; 0.152 days
// round to 0.2, x 1.5 = 0.3 calendar days. Misc expense 5 % of the items:
// 2293. The stage: 48158 yen, 0.3 days.
TEST_F(DevoFrameCore, OneCastFrameRowToTheYen)
{
    clsDevoFrame est;
    FrameRows rows{typCOND_FRAME{}, castFrame()};
    run(est, rows, 1);
    EXPECT_EQ(est.DevoKind(), 7);
    EXPECT_EQ(est.StepKingaku(1), 48158);
    EXPECT_EQ(est.TotalKingaku(), 48158);
    EXPECT_FLOAT_EQ(est.TotalDay(), 0.3f);
    EXPECT_FLOAT_EQ(est.sglFrameSuryo(), 3.7f);
    EXPECT_EQ(est.lngKingakuKobari(), 0);

    const clsAmountCol& col = *est.GetAmtCol();
    const AmountPtr item1 = col.SearchGeneGeoItem(1, 1, -1);
    ASSERT_TRUE(item1);
    EXPECT_EQ(item1->strName, QStringLiteral("現場打コンクリート枠工"));
    EXPECT_EQ(item1->strKikaku, QStringLiteral("300×300"));
    EXPECT_FLOAT_EQ(item1->sglSuryo, 3.7f);
    EXPECT_EQ(item1->lngTanka, 12396);
    EXPECT_EQ(item1->lngKingaku, 45865);
    EXPECT_FLOAT_EQ(item1->sglDay, 0.041f);
    const AmountPtr misc = col.SearchGeneGeoItem(1, 4, -1);
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->lngKingaku, 2293);
    EXPECT_EQ(misc->strBikou, QStringLiteral("全体の5%"));
    // The stage total carries the total item's number; the summary ends in a
    // defined total.
    const AmountPtr total = col.SearchGeneGeoItem(1, 7, -1);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->lngKingaku, 48158);
    const AmountPtr last = lastLine(est);
    EXPECT_EQ(last->strName, QStringLiteral("      合　計"));
    EXPECT_EQ(last->intStepCode, 0);
    EXPECT_EQ(last->lngKingaku, 48158);
}

// The same row with back-fill at entered prices: the section 2.0 m falls into
// the class "200" (40000 yen, 5 plates a day); 50 % of 4 plates = 2 plates:
// 80000 yen, 0.4 days, 0.6 calendar days. The misc expense is taken before.
TEST_F(DevoFrameCore, BackfillAtEnteredPricesClosesTheStage)
{
    typCOND_FRAME f = castFrame(4.0f);
    f.IsUragome = true;
    f.UragomeRitu = 50;
    f.UragomeTankaType = 1;
    f.MortarH = 10;
    f.UragomeSize = {0, 150, 200, 250, INT32_MIN, INT32_MIN};
    f.UragomeTanka = {0, 30000, 40000, 50000, INT32_MIN, INT32_MIN};
    f.UragomeDayConstruct = {0, 4, 5, 6, -1E+38f, -1E+38f};
    clsDevoFrame est;
    FrameRows rows{typCOND_FRAME{}, f};
    run(est, rows, 1);
    EXPECT_EQ(est.TotalKingaku(), 45865 + 2293 + 80000);
    EXPECT_FLOAT_EQ(est.TotalDay(), 0.3f + 0.6f);
    const AmountPtr b = est.GetAmtCol()->SearchGeneGeoItem(1, 6, -1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->strKikaku, QStringLiteral("t=10cm"));
    EXPECT_EQ(b->strBikou, QStringLiteral("L=200cm以下、施工率50%"));
    EXPECT_EQ(b->lngKingaku, 80000);
    EXPECT_EQ(lastLine(est)->lngKingaku, est.TotalKingaku());
}

// Registered back-fill prices of material 87 by shape class, upper length and
// mortar thickness; the walk stops at the first row of another key, and an
// unusable shape class or length name gives undefined values.
TEST_F(DevoFrameCore, RegisteredBackfillPrices)
{
    clsDevoFrame est;
    FrameRows rows{typCOND_FRAME{}, castFrame()};
    run(est, rows, 0);
    typCOND_FRAME& cur = DevoFrameProbe::cur(est);
    cur.intNo = 6;     // PC frame
    cur.intStdd1 = 1;  // cross: shape class 1
    cur.usrMainSize.sglVert = 1.5f;
    cur.usrMainSize.sglHorz = 1.2f;
    cur.UragomeTankaType = 0;
    cur.MortarHIndex = 1; // 10 cm
    QString z, k;
    // 150 cm reaches the class "150", the second of class 1: (6000 + 180 x 150) + 10 x 120 x 1.5.
    EXPECT_EQ(DevoFrameProbe::uragomeTanka(est, z, k), 33000 + 1800);
    EXPECT_EQ(z, QStringLiteral("150"));
    EXPECT_EQ(k, QStringLiteral("t=10cm"));

    cur.usrMainSize.sglVert = 3.01f; // beyond the last class
    z.clear();
    EXPECT_EQ(DevoFrameProbe::uragomeTanka(est, z, k), kLngUnset);
    EXPECT_TRUE(z.isEmpty());

    cur.usrMainSize.sglVert = 1.5f;
    cur.intNo = 1; // a cast frame has no shape class
    EXPECT_EQ(DevoFrameProbe::uragomeTanka(est, z, k), kLngUnset);
    EXPECT_EQ(DevoFrameProbe::uragomeDay(est), kSglUnset);

    // A length name that is no whole number.
    cur.intNo = 6;
    state().priceInfo.Stdd[static_cast<std::size_t>(
                               basF_PRICE::FindStddIndex(87, 1, 1))]
        .StddName = QStringLiteral("12a");
    EXPECT_EQ(DevoFrameProbe::uragomeTanka(est, z, k), kLngUnset);
}

// Skipped and kind-less rows, and the money without lines.
TEST_F(DevoFrameCore, SkippedAndKindlessRows)
{
    typCOND_FRAME skipped = castFrame();
    skipped.usrComm.bytIsWork = 0;
    typCOND_FRAME kindless = castFrame();
    kindless.intNo = 9;
    FrameRows rows{typCOND_FRAME{}, castFrame(), skipped, castFrame(), kindless};
    clsDevoFrame est;
    run(est, rows, 1);
    EXPECT_EQ(est.StepKingaku(1), 48158);
    EXPECT_EQ(est.StepKingaku(2), 48158);
    // The kind-less row is costed with nothing: money 0, no days and frame quantity 0.
    EXPECT_EQ(est.StepKingaku(3), 0);
    EXPECT_FLOAT_EQ(est.StepDay(3), 0.0f);
    EXPECT_EQ(est.StepKingaku(4), kLngUnset);
    EXPECT_EQ(est.TotalKingaku(), kLngUnset);
    EXPECT_EQ(est.TotalDay(), kSglUnset);
    EXPECT_FLOAT_EQ(est.sglFrameSuryo(), 3.7f + 3.7f);
    // The lines of the third row carry stage 3; the last row leaves kind 0.
    EXPECT_TRUE(est.GetAmtCol()->SearchGeneGeoItem(3, 1, -1));
    EXPECT_FALSE(est.GetAmtCol()->SearchGeneGeoItem(2, 1, -1));
    EXPECT_EQ(est.DevoKind(), 0);

    // Totals only: the same money, no line.
    FrameRows again{typCOND_FRAME{}, castFrame(), castFrame(), castFrame()};
    clsDevoFrame withLines, without;
    run(withLines, again, 1);
    run(without, again, 0);
    EXPECT_EQ(without.TotalKingaku(), withLines.TotalKingaku());
    EXPECT_EQ(without.TotalDay(), withLines.TotalDay());
    EXPECT_EQ(without.GetAmtCol()->count(), 0);
    EXPECT_EQ(withLines.TotalKingaku(), 3 * 48158);

    // No rows: everything 0, nothing loaded.
    clsDevoFrame empty;
    FrameRows zero(1);
    comm.intStepNumFrame = 0;
    empty.SetCond(choice, comm, zero, 1);
    empty.Devo();
    EXPECT_EQ(empty.TotalKingaku(), 0);
    EXPECT_EQ(empty.lngKingakuIn(), 0);
    EXPECT_EQ(empty.sglFrameSuryo(), 0.0f);
}

// The plain summary of blocks over three rows: one line per item with the sum
// over the rows at the last unit price; the closing total is defined.
TEST_F(DevoFrameCore, PlainSummaryOverThreeRows)
{
    FrameRows rows{typCOND_FRAME{}, crossBlock(4), crossBlock(2), crossBlock(1)};
    clsDevoFrame est;
    run(est, rows, 1);
    EXPECT_EQ(est.DevoKind(), 9);
    // 50650 yen a block (concrete 16000, formwork 27930, rebar 6720), + 5 %
    // (2532.5 rounds to the even 2532).
    EXPECT_EQ(est.StepKingaku(1), 202600 + 10130);
    EXPECT_EQ(est.StepKingaku(3), 50650 + 2532);
    const clsAmountCol& col = *est.GetAmtCol();
    const AmountPtr item = col.SearchItemDown(0, 1, 0, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->strName, QStringLiteral("十字ブロック工"));
    EXPECT_FLOAT_EQ(item->sglSuryo, 7.0f);
    EXPECT_EQ(item->lngTanka, 50650);
    EXPECT_EQ(item->lngKingaku, 7 * 50650);
    const AmountPtr last = col.LastItem();
    EXPECT_EQ(last->strName, QStringLiteral("      合　計"));
    EXPECT_EQ(last->lngKingaku, est.TotalKingaku());
    // Without back-fill no subtotal and no back-fill line in the summary.
    for (const AmountPtr& a : col.lines()) {
        if (a->intStepCode == 0) {
            EXPECT_NE(a->strName, QStringLiteral("      小　計"));
            EXPECT_NE(a->strName, QStringLiteral("ざぶとんわく裏込め工"));
        }
    }

    // An item that no row has gets empty texts and undefined values.
    for (int s = 1; s <= 3; ++s) {
        for (int i = 1; i <= col.count(); ++i) {
            const AmountPtr a = col.Item(i);
            if (a->intStepCode == s && a->intKouhiCode == 1 && a->ItemKind() == 1) {
                est.GetAmtCol()->Remove(i);
                break;
            }
        }
    }
    const int before = col.count();
    DevoFrameProbe::makeGeneLines(est);
    const AmountPtr missing = col.Item(before + 1);
    EXPECT_EQ(missing->strName, QStringLiteral("十字ブロック工"));
    EXPECT_TRUE(missing->strKikaku.isEmpty());
    EXPECT_TRUE(missing->strBikou.isEmpty());
    EXPECT_EQ(missing->lngTanka, kLngUnset);
    EXPECT_EQ(missing->lngKingaku, kLngUnset);
    EXPECT_EQ(missing->sglSuryo, kSglUnset);
}

// The plain summary carries the rows' sums at the unit price of the last row:
// over three rows of 3.33 blocks with back-fill, "十字ブロック工" shows 9.99
// at 50,650 and the rows' 3 x 168,665 = 505,995 (9.99 x 50,650 = 505,993.5:
// each row rounded its own amount to the yen, so a line differs from its
// quantity at its price by at most half a yen a row, and its days by half a
// tenth a row); the sub-total and the total hold the lines above them and
// are the estimate's money.
TEST_F(DevoFrameCore, PlainSummaryLinesHoldAsPrinted)
{
    typCOND_FRAME f = crossBlock(10.0f / 3.0f);
    f.IsUragome = true;
    f.UragomeRitu = 50;
    f.UragomeTankaType = 1;
    f.MortarH = 10;
    f.UragomeSize = {0, 150, 200, 250, INT32_MIN, INT32_MIN};
    f.UragomeTanka = {0, 30000, 40000, 50000, INT32_MIN, INT32_MIN};
    f.UragomeDayConstruct = {0, 4, 5, 6, -1E+38f, -1E+38f};
    FrameRows rows{typCOND_FRAME{}, f, f, f};
    clsDevoFrame est;
    run(est, rows, 1);
    EXPECT_EQ(est.TotalKingaku(), est.StepKingaku(1) + est.StepKingaku(2) + est.StepKingaku(3));
    EXPECT_EQ(est.GetAmtCol()->SearchGeneGeoItem(1, 1, -1)->lngKingaku, 168665);
    int32_t above = 0;
    QStringList names;
    for (const AmountPtr& a : est.GetAmtCol()->lines()) {
        if (a->intStepCode != 0)
            continue;
        names << a->strName;
        if (a->strName == QStringLiteral("      小　計") || a->strName == QStringLiteral("      合　計")) {
            EXPECT_EQ(a->lngKingaku, above) << a->strName.toStdString();
            continue;
        }
        if (a->sglSuryo != kSglUnset && a->lngTanka != kLngUnset)
            EXPECT_LE(std::fabs(a->lngKingaku - std::round(a->sglSuryo * 1000.0) / 1000.0 * a->lngTanka), 3 * 0.5)
                << a->strName.toStdString();
        if (a->sglSuryo != kSglUnset && a->sglDay >= 0.0f)
            EXPECT_LE(std::fabs(a->sglConstruct - a->sglSuryo * a->sglDay), 3 * 0.05 + 1e-4)
                << a->strName.toStdString();
        ASSERT_NE(a->lngKingaku, kLngUnset) << a->strName.toStdString();
        above += a->lngKingaku;
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("十字ブロック工"), QStringLiteral("諸雑費"),
                                  QStringLiteral("      小　計"), QStringLiteral("ざぶとんわく裏込め工"),
                                  QStringLiteral("      合　計")}));
    const AmountPtr blocks = est.GetAmtCol()->SearchItemDown(0, 1, 0, 0);
    EXPECT_EQ(blocks->lngKingaku, 3 * 168665);
    EXPECT_EQ(blocks->lngTanka, 50650);
    EXPECT_EQ(above, est.TotalKingaku());
}

// The staged summary of cast frames over three rows: a line per row with
// "s段/3段", a "(計)" per item, one misc line and the total; the own line of
// the last row appears only for the rows that have it.
TEST_F(DevoFrameCore, StagedSummaryOverThreeRows)
{
    typCOND_FRAME own = castFrame();
    own.strNameIn = QStringLiteral("植生工");
    own.strTaniIn = QStringLiteral("m^2");
    own.sglSuryoIn = 10.0f;
    own.lngTankaIn = 1500;
    own.lngKingakuIn = 15000;
    own.sglDayIn = 50.0f;
    FrameRows rows{typCOND_FRAME{}, castFrame(), castFrame(), own};
    clsDevoFrame est;
    run(est, rows, 1);
    EXPECT_EQ(est.lngKingakuIn(), 15000);
    // The own line adds 15000 and its 5 % misc share 750.
    EXPECT_EQ(est.StepKingaku(3), 48158 + 15000 + 750);
    std::vector<AmountPtr> summary;
    for (const AmountPtr& a : est.GetAmtCol()->lines())
        if (a->intStepCode == 0)
            summary.push_back(a);
    QStringList remarks;
    for (const AmountPtr& a : summary)
        if (a->intKouhiCode == 1)
            remarks << a->strBikou;
    EXPECT_EQ(remarks, (QStringList{QStringLiteral("1段/3段"), QStringLiteral("2段/3段"), QStringLiteral("3段/3段"),
                                    QString()}));
    int ownLines = 0;
    for (const AmountPtr& a : summary)
        if (a->intKouhiCode == 3 && a->strName == QStringLiteral("植生工"))
            ++ownLines;
    EXPECT_EQ(ownLines, 1);
    const AmountPtr sum1 = summary.at(3);
    EXPECT_EQ(sum1->strName, QStringLiteral("       (計)"));
    EXPECT_EQ(sum1->lngKingaku, 3 * 45865);
    const AmountPtr last = summary.back();
    EXPECT_EQ(last->strName, QStringLiteral("      合　計"));
    EXPECT_EQ(last->lngKingaku, est.TotalKingaku());
}

// Misc expense: both markers of a missing rate give no money in the line and
// no negative or overflowing money in the slots; base kind 0 gives none.
TEST_F(DevoFrameCore, MiscExpenseMarkers)
{
    clsDevoFrame est;
    auto& k = DevoFrameProbe::kind(est);
    k[1] = 1000;
    k[2] = 2000;
    struct Case {
        uint8_t base;
        float rate;
        int32_t money;
    };
    for (const Case& c : {Case{1, 5.0f, 50}, Case{4, 10.0f, 300}, Case{7, 10.0f, 300}, Case{0, 5.0f, 0},
                          Case{1, -1.0f, 0}, Case{1, kSglUnset, kLngUnset}, Case{9, 5.0f, 0}}) {
        EXPECT_EQ(DevoFrameProbe::zappi(est, typBUGA_ZAPPI{c.base, c.rate}), c.money)
            << int(c.base) << " " << c.rate;
    }
    k[2] = kLngUnset;
    EXPECT_EQ(DevoFrameProbe::zappi(est, typBUGA_ZAPPI{4, 5.0f}), kLngUnset);

    // In a stage: the rate -1 gives no misc money, and the line shows that
    // nothing, so the stage total line and the stage money agree; -9E10
    // leaves the misc line, the stage total line and the stage undefined,
    // without remarks.
    FrameRows rows{typCOND_FRAME{}, castFrame()};
    clsDevoFrame loaded;
    run(loaded, rows, 1);
    for (const auto& [rate, misc, stage, remarks] :
         {std::tuple{-1.0f, 0, 45865, QStringLiteral("全体の-1%")},
          std::tuple{kSglUnset, kLngUnset, kLngUnset, QString()}}) {
        state().bugaData.BugaH.usrCastFrame.usrZappi = {7, rate};
        clsDevoFrame e;
        run(e, rows, 1);
        EXPECT_EQ(e.StepKingaku(1), stage);
        const AmountPtr line = e.GetAmtCol()->SearchGeneGeoItem(1, 4, -1);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->lngKingaku, misc);
        EXPECT_EQ(line->strBikou, remarks);
        const AmountPtr total = e.GetAmtCol()->SearchGeneGeoItem(1, 7, -1);
        ASSERT_TRUE(total);
        EXPECT_EQ(total->lngKingaku, stage);
    }
}

// Labour lines: only kinds 0 to 12 of a crew cell are read; zero and negative
// crews add nothing, an undefined crew makes the unit price undefined.
TEST_F(DevoFrameCore, LabourLinesReadKindsUpToTwelve)
{
    clsDevoFrame est;
    FrameRows rows{typCOND_FRAME{}, castFrame()};
    run(est, rows, 1);
    auto& use = DevoFrameProbe::roumuUse(est);
    use.fill(1);
    // 14 entries: kind 13 (a 14th labour price exists) must not be read.
    typBUGA_ROW crew = costtest::makeRow(14, {{0, 1.0f}, {13, 5.0f}, {14, 5.0f}});
    // One day of kind 0 (34400) over an output of 4 m: 8600 yen a metre.
    EXPECT_EQ(DevoFrameProbe::roumu(est, crew, QStringLiteral("m"), 4.0f), 8600);
    crew = costtest::makeRow(3, {{0, 2.0f}, {1, 0.0f}, {2, -1.0f}, {3, kSglUnset}});
    EXPECT_EQ(DevoFrameProbe::roumu(est, crew, QStringLiteral("m"), 4.0f), kLngUnset);
    EXPECT_EQ(DevoFrameProbe::kikaiTani(1), QStringLiteral("供用日"));
    EXPECT_EQ(DevoFrameProbe::kikaiTani(9), QStringLiteral("h"));
    EXPECT_EQ(DevoFrameProbe::kikaiTani(13), QStringLiteral("日"));
    EXPECT_TRUE(DevoFrameProbe::kikaiTani(18).isEmpty());
}

// The estimate driver takes the structure estimator from the headless host.
TEST_F(DevoFrameCore, TheDriverRunsTheStructureEstimator)
{
    FrameRows rows{typCOND_FRAME{}, castFrame()};
    AncRows anc(1);
    comm.intStepNumFrame = 1;
    comm.intStepNumAnc = 0;
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan(choice, comm, anc, rows, 0);
    EXPECT_EQ(r.bytDevoKind, 7);
    EXPECT_EQ(r.lngSumFrame, 48158);
    EXPECT_EQ(r.lngSumFrameStep[1], 48158);
    EXPECT_FLOAT_EQ(r.sglSuryoFrame, 3.7f);
    EXPECT_EQ(r.lngSumFHari, 0);
}

} // namespace

} // namespace qost
