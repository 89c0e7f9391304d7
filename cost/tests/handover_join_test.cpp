// The hand-over of one reaction structure from the reaction-structure library
// to this library, end to end: the reaction-structure library writes
// "~HanRes.tmp" with its own writer and calls clsFrmOut through its
// GaisanOutput interface, as the main program wires them; the structure row
// that reaches the estimate driver must hold every value that was handed over.

#include "cost_support.h"

#include "cost/engine/costhost.h"
#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmout.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/state/modulestate.h"

#include <QFile>

#include <memory>
#include <optional>

namespace qost {

using namespace qost;

namespace {

// What the driver handed to the reaction-structure estimator.
struct Seen {
    std::optional<typCOND_COMM> comm;
    FrameRows frame;
    int runs = 0;
};

class RecordingFrameEstimator : public FrameEstimator {
public:
    explicit RecordingFrameEstimator(Seen& seen) : seen_(seen) {}
    void SetCond(const typCOND_CHOICE&, typCOND_COMM& comm, FrameRows& frame, uint8_t) override
    {
        seen_.comm = comm;
        seen_.frame = frame;
    }
    uint8_t Devo() override
    {
        ++seen_.runs;
        base().DevoKind = 9;
        return 0;
    }
    int32_t TotalKingaku() const override { return 123000; }
    float TotalDay() const override { return 2.5f; }
    int32_t StepKingaku(uint8_t) const override { return 123000; }
    float StepDay(uint8_t) const override { return 2.5f; }
    int32_t lngKingakuKobari() const override { return 0; }
    int32_t lngKingakuIn() const override { return 0; }
    float sglFrameSuryo() const override { return 1; }

private:
    Seen& seen_;
};

// The cost library's windows replaced by recorders, and the estimator of the
// reaction structures by one that records what it was handed.
class RecordingHost : public HeadlessCostHost {
public:
    explicit RecordingHost(Seen& seen) : seen_(seen) {}

    std::vector<SoukatuInputs> summaries;
    std::vector<std::pair<QString, int16_t>> tankaViews, bugaViews;

    void ShowSoukatu(const SoukatuInputs& in) override { summaries.push_back(in); }
    int16_t ShowTankaUragomeOnly(const QString& file, int16_t index) override
    {
        tankaViews.emplace_back(file, index);
        return HeadlessCostHost::ShowTankaUragomeOnly(file, index);
    }
    int16_t ShowBugaUragomeOnly(const QString& file, int16_t index) override
    {
        bugaViews.emplace_back(file, index);
        return HeadlessCostHost::ShowBugaUragomeOnly(file, index);
    }
    // With ownEstimator the structure is priced by the library's own
    // estimator instead of the recorder.
    bool ownEstimator = false;
    std::unique_ptr<FrameEstimator> makeFrameEstimator() override
    {
        if (ownEstimator)
            return HeadlessCostHost::makeFrameEstimator();
        return std::make_unique<RecordingFrameEstimator>(seen_);
    }

private:
    Seen& seen_;
};

// One structure as a result form of the reaction-structure library leaves it.
struct Handed {
    const char* what;
    kovo::typGaisanCond cond;
    kovo::CDataUragome uragome;
    double graspC = 0;
};

kovo::typGaisanCond slopeFrame()
{
    kovo::typGaisanCond c;
    c.bytSI = 1;
    c.intNo = 1;
    c.intStdd1 = 1;
    c.sglColNum = 4;
    c.intSpanNum = 3;
    c.sglSpanL1 = 2.5f;
    c.sglSpanL2 = 2.25f;
    c.sglTopHari1 = 0.5f;
    c.sglTopHari2 = 0.75f;
    c.sglBtmHari1 = 0.625f;
    c.sglBtmHari2 = 0.375f;
    c.sglWidth = 0.4f;
    c.sglHeight = 0.45f;
    c.sglAncNum = 1;
    c.sglTd = 312.5f;
    return c;
}

kovo::typGaisanCond sprayedFrame()
{
    kovo::typGaisanCond c;
    c.bytSI = 0;
    c.intNo = 2;
    c.intStdd1 = 2;          // replaced by the size class of 0.25 m x 0.25 m
    c.intStdd2 = 5;          // cleared with it
    c.sglColNum = 3;
    c.intSpanNum = 2;
    c.sglSpanL1 = 2;
    c.sglSpanL2 = 2;
    c.sglWidth = 0.25f;
    c.sglHeight = 0.25f;
    c.sglAncNum = 1;
    c.sglTd = 31.8f;
    return c;
}

kovo::typGaisanCond grasp()
{
    kovo::typGaisanCond c;
    c.bytSI = 0;
    c.intNo = 12;
    c.intStdd1 = 2;
    c.sglColNum = 1;
    c.sglHeight = 0.3f;
    c.sglVert = 1.5f;
    c.sglHorz = 0.5f;
    c.sglAncNum = 1;
    c.sglTd = 45.5f;
    c.intGRASPTekkin = 8;
    c.sglBP_t = 0.028f;
    return c;
}

kovo::typGaisanCond koalaWithBackFill()
{
    kovo::typGaisanCond c;
    c.bytSI = 1;
    c.intNo = 17;
    c.intStdd1 = 4;
    c.intStdd2 = 3;
    c.sglColNum = 1;
    c.sglHeight = 0.15f;
    c.sglVert = 1.2f;
    c.sglHorz = 1.1f;
    c.sglAncNum = 1;
    c.sglTd = 420;
    c.intKoalaDoshitu = 2;
    c.sngKoalaUnpan = 35.5f;
    c.sngKoalaKoubai = 1.5f;
    c.sngKoalaKimenMenseki = 1.32f;
    c.sngPlateW = 0.85f;
    c.intJointDevo = 1;
    c.sngSheetMenseki = 0.96f;
    c.IsAPLSheetDevo = true;
    return c;
}

kovo::CDataUragome backFill()
{
    kovo::CDataUragome u;
    u.IsUragome = true;
    u.Ritu = 80;
    u.SetMortarH = 50;
    u.SetSizeList = std::make_shared<kovo::CDataUragome::LongList>(kovo::CDataUragome::LongList{100, 150, 200, 250, 300});
    u.SetPriceList = std::make_shared<kovo::CDataUragome::LongList>(kovo::CDataUragome::LongList{5000, 7000, 9000, 11000, 13000});
    u.SetDayList = std::make_shared<kovo::CDataUragome::SingleList>(kovo::CDataUragome::SingleList{12, 10, 8.5f, 7, 6.25f});
    u.TankaType = 1;
    u.RegMortarHIndex = 2;
    return u;
}

// The row the cost library must build from what was handed over: its
// defaults, then every value at the place the hand-over table names.
typCOND_FRAME expectedRow(const Handed& h)
{
    const kovo::typGaisanCond& c = h.cond;
    const kovo::CDataUragome& u = h.uragome;
    typCOND_FRAME f;
    f.usrComm.bytIsWork = 1;
    f.intNo = c.intNo;
    f.intStdd1 = c.intStdd1;
    f.intStdd2 = c.intStdd2;
    f.sglColNum = c.sglColNum;
    typFRAME_SIZE& m = f.usrMainSize;
    m.intSpanNum = c.intSpanNum;
    m.sglSpanL1 = c.sglSpanL1;
    m.sglSpanL2 = c.sglSpanL2;
    m.sglTopHari1 = c.sglTopHari1;
    m.sglTopHari2 = c.sglTopHari2;
    m.sglBtmHari1 = c.sglBtmHari1;
    m.sglBtmHari2 = c.sglBtmHari2;
    m.sglWidth = c.sglWidth;
    m.sglHeight = c.sglHeight;
    m.sglVert = c.sglVert;
    m.sglHorz = c.sglHorz;
    m.intGRASPTekkin = c.intGRASPTekkin;
    m.sglBP_t = c.sglBP_t;
    f.usrComm.sglAncNum = c.sglAncNum;
    f.usrComm.sglTd[c.bytSI] = c.sglTd;
    f.intKoalaDoshitu = c.intKoalaDoshitu;
    f.sngKoalaUnpan = c.sngKoalaUnpan;
    f.sngKoalaKoubai = c.sngKoalaKoubai;
    f.sngKoalaKimenMenseki = c.sngKoalaKimenMenseki;
    f.sngPlateW = c.sngPlateW;
    f.intJointDevo = c.intJointDevo;
    f.sngSheetMenseki = c.sngSheetMenseki;
    f.IsAPLSheetDevo = c.IsAPLSheetDevo;
    f.IsUragome = u.IsUragome;
    f.UragomeRitu = u.Ritu;
    f.MortarH = u.SetMortarH;
    for (std::size_t k = 1; k <= 5; ++k) {
        f.UragomeSize[k] = (*u.SetSizeList)[k - 1];
        f.UragomeTanka[k] = (*u.SetPriceList)[k - 1];
        f.UragomeDayConstruct[k] = (*u.SetDayList)[k - 1];
    }
    f.UragomeTankaType = u.TankaType;
    f.MortarHIndex = u.RegMortarHIndex;
    f.GRASP_c = h.graspC;
    return f;
}

class HandoverJoin : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // The main program's wiring: one program folder for both libraries,
        // the cost object handed to the reaction-structure library before
        // DataInit, the cost choice given to the cost object.
        tree_.copyDelivered(QStringLiteral("HanData"));
        kovo::mSubHanryoku::resetState();
        out = std::make_shared<clsFrmOut>();
        out->setMainEXEPath(basePath());
        han.clsGaisan = out;
        han.setMainEXEPath(basePath());
        han.setDataPath(basePath() + QStringLiteral("HanData/"));
        kovo::typHanInf rec;
        kovo::typHan2Inf rec2;
        han.DataInit(rec, rec2);
        msgs_->clear(); // whatever the tables said is not this test's concern

        typCOND_CHOICE choice;
        choice.strFileNameT = QStringLiteral("Tanka.t131");
        choice.strFileNameB = QStringLiteral("Bugakari.b130");
        choice.IsIsetu = true;
        choice.CalendarDay = 30;
        choice.WorkDay = 22;
        out->SetChoice(choice);

        setCostHost(&host);
    }
    void TearDown() override
    {
        kovo::mSubHanryoku::resetState();
        CostFixture::TearDown();
    }

    // Hands one structure over as the result forms do.
    bool handOver(const Handed& h)
    {
        kovo::mSubHanryoku::ModuleState& st = kovo::mSubHanryoku::state();
        st.GaisanCond = h.cond;
        st.CurUragome = std::make_shared<kovo::CDataUragome>(h.uragome);
        st.Han2Inf.Grasp_c = h.graspC;
        seen = Seen{};
        host.summaries.clear();
        return kovo::mSubHanryoku::ShowGaisanSoukatsu();
    }

    kovo::clsHanryoku han;
    std::shared_ptr<clsFrmOut> out;
    Seen seen;
    RecordingHost host{seen};
};

TEST_F(HandoverJoin, EveryHandedValueReachesTheEstimate)
{
    Handed sprayed{"sprayed frame, gravitational", sprayedFrame(), kovo::CDataUragome{}, 70};
    Handed graspPlate{"GRASP, gravitational", grasp(), kovo::CDataUragome{}, 88};
    const Handed cases[] = {
        {"slope frame, SI, default back-fill", slopeFrame(), kovo::CDataUragome{}, 70},
        sprayed,
        graspPlate,
        {"Koala plate, SI, back-fill entries", koalaWithBackFill(), backFill(), 0.123456789012},
    };
    for (const Handed& h : cases) {
        SCOPED_TRACE(h.what);
        ASSERT_TRUE(handOver(h));
        EXPECT_TRUE(msgs_->messages().isEmpty());
        EXPECT_FALSE(QFile::exists(basePath() + QStringLiteral("~HanRes.tmp"))); // deleted by the writer

        ASSERT_EQ(seen.runs, 1);
        ASSERT_TRUE(seen.comm);
        EXPECT_EQ(seen.comm->bytSI, h.cond.bytSI);
        EXPECT_EQ(seen.comm->bytBroadKind, 1);
        EXPECT_EQ(seen.comm->intStepNumFrame, 1);
        EXPECT_EQ(seen.comm->intStepNumAnc, 0);
        ASSERT_EQ(seen.frame.size(), 2u);

        typCOND_FRAME want = expectedRow(h);
        if (h.cond.intNo == 2) {
            want.intStdd1 = 3;
            want.intStdd2 = 0;
        }
        const typCOND_FRAME& got = seen.frame[1];
        EXPECT_EQ(got.usrComm, want.usrComm);
        EXPECT_EQ(got.usrMainSize, want.usrMainSize);
        EXPECT_EQ(got.UragomeSize, want.UragomeSize);
        EXPECT_EQ(got.UragomeTanka, want.UragomeTanka);
        EXPECT_EQ(got.UragomeDayConstruct, want.UragomeDayConstruct);
        EXPECT_DOUBLE_EQ(got.GRASP_c, want.GRASP_c);
        EXPECT_EQ(got, want); // and nothing else changed

        ASSERT_EQ(host.summaries.size(), 1u);
        const SoukatuInputs& s = host.summaries[0];
        EXPECT_TRUE(s.IsIsetu);
        EXPECT_FALSE(s.IsAshiba);
        EXPECT_FLOAT_EQ(s.ExchangeRate, 1.364f); // 30 / 22 at three decimals
        EXPECT_EQ(s.bytUnit, 0);
        EXPECT_EQ(s.DevoKind, 9);
        EXPECT_EQ(out->usrDevoResult().lngSumFrame, 123000);
    }

    // The anchor force sits in the element of the unit system only.
    ASSERT_TRUE(handOver(cases[0]));
    EXPECT_EQ(seen.frame[1].usrComm.sglTd[1], 312.5f);
    EXPECT_EQ(seen.frame[1].usrComm.sglTd[0], 0.0f);
    ASSERT_TRUE(handOver(graspPlate));
    EXPECT_EQ(seen.frame[1].usrComm.sglTd[0], 45.5f);
    EXPECT_EQ(seen.frame[1].usrMainSize.intGRASPTekkin, 8);
    EXPECT_EQ(seen.frame[1].intStdd1, 2); // the drilling type of GRASP stays
}

// The handed-over structure priced by the library's own structure estimator
// on the delivered default files, by hand, one cell (unit 0):
//  slope frame: frame 2.5 + (2.25 - 0.4) = 4.35 m; formwork
//   (4.35 - 0.4) x 2 x 0.45 + 4.35 x 0.4 = 5.295 m2, 1.217 m2 a metre;
//   a metre: concrete 0.18 m3 x 32000 = 5760, formwork 1.217 x 9800 = 11927,
//   rebar 0.014 t x 168000 = 2352: 20039 yen; days 0.015 + 0.040 + 0.012 =
//   0.067. 4.35 m: 87170 yen; 0.29 days to 0.3, x 1.364 = 0.4 calendar days.
//   Misc expense 5 % of 87170 = 4358.5, to the even 4358. Total 91528.
//  sprayed frame 250 x 250 (section class 3): 2 + (2 - 0.25) = 3.75 m at
//   16200 yen: 60750 yen; 3 % misc 1822.5 to 1822; total 62572. A section of
//   250 mm has no daily output of its own: no days.
TEST_F(HandoverJoin, AHandedOverFrameIsPriced)
{
    copyDefault(QStringLiteral("Bugakari.b130"));
    copyDefault(QStringLiteral("Tanka.t131"));
    host.ownEstimator = true;
    struct Case {
        Handed handed;
        uint8_t kind;
        int32_t item1;
        int32_t total;
        float days;
        float quantity;
    };
    const Case cases[] = {
        {{"slope frame", slopeFrame(), kovo::CDataUragome{}, 70}, 7, 87170, 91528, 0.4f, 4.35f},
        {{"sprayed frame", sprayedFrame(), kovo::CDataUragome{}, 70}, 8, 60750, 62572, 0.0f, 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handed.what);
        ASSERT_TRUE(handOver(c.handed));
        EXPECT_TRUE(msgs_->messages().isEmpty());

        const typDEVO_RESULT& r = out->usrDevoResult();
        EXPECT_EQ(r.bytDevoKind, c.kind);
        EXPECT_EQ(r.lngSumFrame, c.total);
        ASSERT_EQ(r.lngSumFrameStep.size(), 2u);
        EXPECT_EQ(r.lngSumFrameStep[1], c.total);
        EXPECT_FLOAT_EQ(r.sglSumFrameDay, c.days);
        EXPECT_FLOAT_EQ(r.sglSuryoFrame, c.quantity);

        ASSERT_EQ(host.summaries.size(), 1u);
        const SoukatuInputs& s = host.summaries[0];
        EXPECT_EQ(s.DevoKind, c.kind);
        ASSERT_TRUE(s.SoukatuAmountCol);
        const clsAmountCol& col = *s.SoukatuAmountCol;
        const AmountPtr item1 = col.SearchGeneGeoItem(1, 1, -1);
        ASSERT_TRUE(item1);
        EXPECT_FLOAT_EQ(item1->sglSuryo, c.quantity);
        EXPECT_EQ(item1->lngKingaku, c.item1);
        const AmountPtr last = col.LastItem();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->strName, QStringLiteral("      合　計"));
        EXPECT_EQ(last->intStepCode, 0);
        EXPECT_EQ(last->lngKingaku, c.total);
    }
}

TEST_F(HandoverJoin, AFileThatCannotBeReadShowsNothing)
{
    // Called without a file: no estimate, no window, no message.
    kovo::mSubHanryoku::GaisanOutput& cost = *out;
    cost.Soukatsu_Show_fromHan();
    EXPECT_EQ(seen.runs, 0);
    EXPECT_TRUE(host.summaries.empty());
    EXPECT_TRUE(msgs_->messages().isEmpty());

    // A unit flag that is neither SI nor gravitational is not used to place
    // the anchor force: the row keeps the gravitational default.
    QByteArray text = kovo::mSubHanryoku::HanResFileText(slopeFrame(), kovo::CDataUragome{}, kovo::typHan2Inf{});
    text.replace(0, 1, "7");
    QFile f(basePath() + QStringLiteral("~HanRes.tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    cost.Soukatsu_Show_fromHan();
    ASSERT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.comm->bytSI, 0);
    EXPECT_EQ(seen.frame[1].usrComm.sglTd[0], 312.5f);
    EXPECT_EQ(seen.frame[1].usrComm.sglTd[1], 0.0f);
    EXPECT_TRUE(QFile::exists(f.fileName())); // the reader leaves the file to its writer
}

TEST_F(HandoverJoin, BackFillViewsNeedTheChosenFiles)
{
    // No valid file of either kind in the cost data folder.
    int16_t index = 2;
    kovo::mSubHanryoku::ShowUragomeTanka(index);
    kovo::mSubHanryoku::ShowUragomeSekouryou(index);
    ASSERT_EQ(msgs_->messages().size(), 2);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("単価ファイルが選択されていないため、表示できません。"));
    EXPECT_EQ(msgs_->messages()[1].text, QStringLiteral("歩掛ファイルが選択されていないため、表示できません。"));
    for (const msg::Message& m : msgs_->messages()) {
        EXPECT_EQ(m.icon(), msg::vbInformation);
        EXPECT_EQ(m.buttons(), msg::vbOKOnly);
    }

    // With both files present (names compared without regard to case) the
    // views open for the index the library passed.
    writeFile(QStringLiteral("bugakari.B130"),
              basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, costtest::smallBugaRecord()));
    writeFile(QStringLiteral("Tanka.t131"), basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader),
                                                                       costtest::smallPriceRecord()));
    msgs_->clear();
    host.tankaViews.clear();
    host.bugaViews.clear();
    index = -1;
    kovo::mSubHanryoku::ShowUragomeTanka(index);
    index = 1;
    kovo::mSubHanryoku::ShowUragomeSekouryou(index);
    EXPECT_TRUE(msgs_->messages().isEmpty());
    ASSERT_EQ(host.tankaViews.size(), 1u);
    EXPECT_EQ(host.tankaViews[0], std::make_pair(QStringLiteral("Tanka.t131"), int16_t(-1)));
    ASSERT_EQ(host.bugaViews.size(), 1u);
    EXPECT_EQ(host.bugaViews[0], std::make_pair(QStringLiteral("Bugakari.b130"), int16_t(1)));
}

} // namespace

} // namespace qost
