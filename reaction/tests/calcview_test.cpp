// The rules behind the calculation dialogs, without a window: frame lengths,
// the ground-support line, the section column rule and bearing widths, the
// punching verdict, the GRASP member lists and Tt, and ExecCalc's hand-over.

#include "reaction/entry/calcwindow.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/resultwindows.h"
#include "reaction/inputview/calcview.h"
#include "reaction/inputview/graspview.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datacontener.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

using namespace inputview;

// Starts a test from a default record, so that each case sets just the fields its rule reads.
// DataInitHanInf fills two records together; the second is dropped here. The sprayed material's
// name is still empty afterwards, which the naming tests below rely on.
typHanInf blank()
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    return r;
}

// Over supports the frame and slab dialogs count the spans: 3 × 2.5 + 0.4 + 0.6 = 8.5. With Kouzou
// 1, and for both block dialogs, just the two end lengths count, 0.4 + 0.6 = 1.0, although a span
// count and span length are still in the record.
TEST(CalcView, FrameLengthByDialogAndModel)
{
    struct Case {
        CalcDialog dialog;
        int16_t kouzou;
        float expected;
    };
    // ln 3, l 2.5, la 0.4, lb 0.6
    const Case cases[] = {
        {CalcDialog::Frame, 0, 8.5f},      {CalcDialog::Frame, 1, 1.0f},      {CalcDialog::Slab, 0, 8.5f},
        {CalcDialog::Slab, 1, 1.0f},       {CalcDialog::FlatBlock, 0, 1.0f},  {CalcDialog::CrossBlock, 0, 1.0f},
        {CalcDialog::FlatBlock, 1, 1.0f},
    };
    for (const Case& c : cases) {
        typHanInf r = blank();
        r.Kouzou = c.kouzou;
        r.WakuKeijou(2, 1) = 3;
        r.WakuKeijou(2, 2) = 2.5f;
        r.WakuKeijou(2, 3) = 0.4f;
        r.WakuKeijou(2, 4) = 0.6f;
        r.WakuKeijou(1, 5) = 7; // the other direction is left alone
        UpdateFrameLength(r, c.dialog, 2);
        EXPECT_FLOAT_EQ(r.WakuKeijou(2, 5), c.expected) << int(c.dialog) << " " << c.kouzou;
        EXPECT_FLOAT_EQ(r.WakuKeijou(1, 5), 7);
    }
}

// The limit itself passes: q 200 against qa 200 is OK, 200.5 is OUT. A q of 0 stands for no result
// yet, so asterisks replace the number and there is neither verdict nor colour. With the check
// switched off the note replaces the whole line, even though q 250 would exceed qa.
TEST(CalcView, GroundSupportLine)
{
    struct Case {
        bool isSiji;
        float q;
        QString text;
        QString verdict;
        std::optional<uint32_t> color;
    };
    const Case cases[] = {
        {false, 250, QStringLiteral("※ 地盤の許容支持力の検討をしない"), {}, {}},
        {true, 200, QStringLiteral("地盤支持力 q = 200(kN/m2) ≦ qa = 200(kN/m2)→"), QStringLiteral("OK"), VerdictBlue},
        {true, 200.5f, QStringLiteral("地盤支持力 q = 200.5(kN/m2) ＞ qa = 200(kN/m2)→"), QStringLiteral("OUT"), VerdictRed},
        {true, 0, QStringLiteral("地盤支持力 q =  **** (kN/m2) ≦ qa = 200(kN/m2)→"), {}, {}},
    };
    for (const Case& c : cases) {
        typHanInf r = blank();
        r.IsSiji = c.isSiji;
        r.Siji = 200;
        r.q = c.q;
        const JibanLine line = JibanshijiOf(r);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.verdict.text, c.verdict);
        EXPECT_EQ(line.verdict.color, c.color);
    }
}

// A continuous slab over anchors as supports has no loaded area until both
// directions have a span count and a span length: a pressure left from an
// earlier calculation gives no verdict then.
TEST(CalcView, SlabGroundLineWaitsForItsSpans)
{
    // The same text as for q = 0 above: a pressure that may not be judged is shown as if none had
    // been calculated.
    const QString none = QStringLiteral("地盤支持力 q =  **** (kN/m2) ≦ qa = 200(kN/m2)→");
    struct Case {
        const char* what;
        int16_t kind, kouzou;
        float ln1, l1, ln2, l2;
        bool verdict;
    } const cases[] = {
        {"slab without spans", 4, 0, 0, 0, 0, 0, false},
        {"slab without the second span length", 4, 0, 2, 1.5f, 2, 0, false},
        {"slab without the first span count", 4, 0, 0, 1.5f, 2, 1.5f, false},
        {"slab with its spans", 4, 0, 2, 1.5f, 2, 1.5f, true},
        {"slab on an elastic bed", 4, 1, 0, 0, 0, 0, true},
        {"frame without spans", 0, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typHanInf r = blank();
        r.Type_Han = c.kind;
        r.Kouzou = c.kouzou;
        r.IsSiji = true;
        r.Siji = 200;
        // 131 is well within qa 200, so a missing OK can come only from the span rule, not from
        // the pressure.
        r.q = 131;
        r.WakuKeijou(1, 1) = c.ln1;
        r.WakuKeijou(1, 2) = c.l1;
        r.WakuKeijou(2, 1) = c.ln2;
        r.WakuKeijou(2, 2) = c.l2;
        const JibanLine line = JibanshijiOf(r);
        EXPECT_EQ(line.text == none, !c.verdict) << line.text.toStdString();
        EXPECT_EQ(line.verdict.text, c.verdict ? QStringLiteral("OK") : QString());
    }
}

// Column 1 is hidden when the section type is 0, Buntan is 2 and Kouzou is 0; another Buntan or
// Kouzou hides column 2, and section type 1 hides none. The bearing width Shiatsu[4] follows that
// rule just for the frame and cross block: with column 1 hidden it takes b of direction 2, 500 in
// place of 300.
TEST(CalcView, SectionColumnAndBearingWidths)
{
    struct Case {
        CalcDialog dialog;
        int16_t danmen, buntan, kouzou;
        int hidden;     // column rule of the frame and cross-block dialogs
        float shiatsu4; // b of direction 1 is 300, of direction 2 is 500
    };
    const Case cases[] = {
        {CalcDialog::Frame, 0, 2, 0, 1, 500},      {CalcDialog::Frame, 0, 2, 1, 2, 300},
        {CalcDialog::Frame, 0, 0, 0, 2, 300},      {CalcDialog::Frame, 1, 2, 0, 0, 300},
        {CalcDialog::CrossBlock, 0, 2, 0, 1, 500}, {CalcDialog::FlatBlock, 0, 2, 0, 1, 300},
        {CalcDialog::Slab, 0, 2, 0, 1, 300},
    };
    for (const Case& c : cases) {
        typHanInf r = blank();
        r.Type_Danmen = c.danmen;
        r.Buntan = c.buntan;
        r.Kouzou = c.kouzou;
        r.DanmenKeijou(1, 1) = 300;
        r.DanmenKeijou(2, 1) = 500;
        // The column rule sees the record alone, not the dialog, so it also gives 1 for the flat
        // block and slab rows. SetShiatsuHaba is told the dialog and keeps 300 for those two.
        EXPECT_EQ(HiddenSectionColumn(r), c.hidden);
        SetShiatsuHaba(c.dialog, r);
        EXPECT_FLOAT_EQ(r.Shiatsu[4], c.shiatsu4) << int(c.dialog);
        EXPECT_FLOAT_EQ(r.Shiatsu[5], 500);
    }
}

TEST(CalcView, OneSectionMirroredAndPunchingVerdict)
{
    typHanInf r = blank();
    for (int i = 1; i <= 6; ++i) {
        r.DanmenKeijou(1, i) = float(i * 10);
        // Direction 2 starts with a value that direction 1 nowhere holds, so a dimension the copy
        // skips would show as 1.
        r.DanmenKeijou(2, i) = 1;
    }
    MirrorDirection1(r);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(r.DanmenKeijou(2, i), float(i * 10));

    struct Case {
        float tp, tpa;
        QString verdict;
    };
    // The comparison has a small tolerance: 0.9000005 against 0.9 is over by 5e-7 and still OK,
    // while 0.95 is OUT. A zero on either side means that the stress or its allowable value is not
    // there, and gives an empty verdict instead of OK.
    const Case cases[] = {{0.9f, 0.9f + 5e-7f, QStringLiteral("OK")}, {0.9000005f, 0.9f, QStringLiteral("OK")},
                          {0.95f, 0.9f, QStringLiteral("OUT")},      {0, 0.9f, QString()},
                          {0.5f, 0, QString()}};
    for (const Case& c : cases) {
        r.O_Tp = c.tp;
        r.Kyoyou[4] = c.tpa;
        EXPECT_EQ(PunchingVerdict(r).text, c.verdict) << c.tp << " " << c.tpa;
    }
}

// The box's value goes to Td, and Td' is made from it in the same call. The returned text is the
// corrected force to one decimal, empty when no correction applies.
TEST(CalcView, AnchorForceBox)
{
    mSubHanryoku::resetState();
    mSubHanryoku::state().SIunit = 1;
    typHanInf r = blank();
    r.Hosei = 0;
    EXPECT_EQ(ApplySekkeiAnchor(r, 250.0), QString());
    EXPECT_FLOAT_EQ(r.SekkeiAnchor, 250);
    EXPECT_FLOAT_EQ(r.HoseiAnchor, 250);
    r.Hosei = 1;
    r.Hosei_H = 30;
    r.Hosei_V = 0;
    const QString shown = ApplySekkeiAnchor(r, 250.0);
    EXPECT_LT(r.HoseiAnchor, 250);
    EXPECT_EQ(shown, QString::number(double(r.HoseiAnchor), 'f', 1));
    // An emptied box clears both forces. Hosei is still 1 here, so the empty text comes from the
    // missing input and not from the correction being off.
    EXPECT_EQ(ApplySekkeiAnchor(r, std::nullopt), QString());
    EXPECT_EQ(r.SekkeiAnchor, 0);
    EXPECT_EQ(r.HoseiAnchor, 0);
}

TEST(GraspView, BaseSidesAndBarCounts)
{
    EXPECT_EQ(GraspRCSideItems().size(), 21);
    EXPECT_EQ(GraspRCSideItems().front(), QStringLiteral("1000"));
    EXPECT_EQ(GraspRCSideItems().back(), QStringLiteral("3000"));
    // The plate sides on offer grow with the base side: 1000 allows 400 alone, 1100 adds 500, and
    // 1500 reaches 800.
    EXPECT_EQ(GraspBPSideItems(1000), QStringList{QStringLiteral("400")});
    EXPECT_EQ(GraspBPSideItems(1500), (QStringList{"400", "500", "600", "700", "800"}));
    EXPECT_EQ(GraspBPSideItems(1100), (QStringList{"400", "500"}));

    struct Case {
        float rc, bp;
        std::optional<QStringList> counts;
    };
    // No value, as opposed to an empty list, marks a pair that has no entry. 1000 with 500 is such
    // a pair, in line with the side list above, which does not offer 500 for a base of 1000.
    const Case cases[] = {
        {1000, 400, QStringList{"4"}},      {1500, 400, QStringList{"8"}},      {1500, 500, QStringList{"6", "8"}},
        {1500, 600, QStringList{"6", "8"}}, {1500, 700, QStringList{"6"}},      {1500, 800, QStringList{"6"}},
        {1000, 500, std::nullopt},          {3000, 400, QStringList{"12", "14", "16"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraspBarCountItems(c.rc, c.bp), c.counts) << c.rc << " " << c.bp;
}

TEST(GraspView, SizeTextTtAndChecks)
{
    EXPECT_EQ(GraspSizeText(QStringLiteral("1000"), QStringLiteral("300")),
              QStringLiteral("《 寸法 ： 1000 × 1000 × 300  (mm) 》"));
    // Half of 123.45 is 61.725: the last argument 1 gives one decimal, 61.7, and 0 gives two,
    // 61.73. Without a percentage or a force there is no result at all, rather than a zero.
    EXPECT_FLOAT_EQ(*GraspTt(50, 123.45f, 1), 61.7f);
    EXPECT_FLOAT_EQ(*GraspTt(50, 123.45f, 0), 61.73f);
    EXPECT_FALSE(GraspTt(0, 123.45f, 1));
    EXPECT_FALSE(GraspTt(50, 0, 1));

    // One fault is reported at a time, in the order stress, plate side, bar count. With everything
    // missing just the stress is named; an empty text means that the input is complete.
    EXPECT_EQ(GraspInputFault(0, false, false),
              QStringLiteral("鉄筋の許容応力度が入力されていません。入力し直してください。"));
    EXPECT_EQ(GraspInputFault(180, false, false), QStringLiteral("鋼製支圧板の辺長が選択されていません。"));
    EXPECT_EQ(GraspInputFault(180, true, false), QStringLiteral("主鉄筋本数が選択されていません。"));
    EXPECT_EQ(GraspInputFault(180, true, true), QString());
}

// ExecCalc hands the records and the container's objects to the dialog of
// the kind and returns the library's record, never touching its argument.
class ExecCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSubHanryoku::resetState();
        before_ = setCalcWindow([this](int16_t kind) {
            shown_.push_back(kind);
            mSubHanryoku::state().HanInf.SekkeiAnchor = 321; // what the dialog left
        });
    }
    void TearDown() override { setCalcWindow(before_); }

    CalcWindow before_;
    // The kinds whose dialog was opened, in call order; empty means that ExecCalc opened none.
    std::vector<int16_t> shown_;
};

TEST_F(ExecCalcTest, ShowsTheKindsDialogAndReturnsTheLibraryRecord)
{
    clsHanryoku han;
    DataContener c;
    typHanInf r = blank();
    r.Type_Han = 3;
    r.SekkeiAnchor = 100;
    typHan2Inf r2;
    const typHanInf out = han.ExecCalc(r, r2, c, nullptr);
    EXPECT_EQ(shown_, std::vector<int16_t>{3});
    EXPECT_FLOAT_EQ(out.SekkeiAnchor, 321);
    EXPECT_FLOAT_EQ(r.SekkeiAnchor, 100);
    // The library works on the container's own objects, not on copies, so settings changed in the
    // dialog reach the container.
    EXPECT_EQ(mSubHanryoku::state().CurDanmenCommon, c.DanmenCommon);
    EXPECT_EQ(mSubHanryoku::state().CurTekkinRange, c.TekkinRange);

    // Kind 21 has no dialog. The result must carry the 100 of the record passed in, not the 321
    // that the previous call left in the library state.
    r.Type_Han = 21;
    shown_.clear();
    const typHanInf same = han.ExecCalc(r, r2, c, nullptr);
    EXPECT_TRUE(shown_.empty());
    EXPECT_FLOAT_EQ(same.SekkeiAnchor, 100);
}

TEST_F(ExecCalcTest, GraspWithoutBedPlateFails)
{
    clsHanryoku han;
    DataContener c;
    typHanInf r = blank();
    r.Type_Han = 5;
    typHan2Inf r2;
    try {
        han.ExecCalc(r, r2, c, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        // Number 9 is Visual Basic's "subscript out of range": the list of bed plates is still
        // empty when the GRASP kind looks one up.
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_TRUE(shown_.empty());

    // With one bed plate in the list the same call goes through. The selection takes that plate's
    // name, and the base side held as text, "1500", arrives as the number 1500.
    typKabuShikiita bed;
    bed.Name = QStringLiteral("KB-1");
    bed.Side = 120;
    mSubHanryoku::state().Products.KabuShikiitaList.append(bed);
    r.G_RC_B = QStringLiteral("1500");
    han.ExecCalc(r, r2, c, nullptr);
    EXPECT_EQ(shown_, std::vector<int16_t>{5});
    EXPECT_EQ(mSubHanryoku::state().Kikaku.GraspSelection.BedName, QStringLiteral("KB-1"));
    EXPECT_FLOAT_EQ(mSubHanryoku::state().Kikaku.GraspSelection.RCSide, 1500);
}

// A record that arrives with Td alone (the anchor result's hand-over, an
// installation range, an older project) reaches the dialog and the checks
// with Td' made from it, and with its sprayed material named.
TEST_F(ExecCalcTest, TdDashFollowsTheTdTheRecordArrivesWith)
{
    struct Case {
        int16_t kind;
        int16_t hosei;
        float td;
        float tdDash;
    };
    // SI: 150.5 x cos 30 = 130.33... -> 130.3
    const Case cases[] = {{1, 0, 150.5f, 150.5f}, {3, 0, 80, 80}, {6, 0, 200, 200}, {1, 1, 150.5f, 130.3f}};
    mSubHanryoku::state().SIunit = 1;
    std::vector<typHanInf> seen;
    setCalcWindow([&seen](int16_t) { seen.push_back(mSubHanryoku::state().HanInf); });
    clsHanryoku han;
    for (const Case& c : cases) {
        DataContener container;
        typHanInf r = blank();
        r.Type_Han = c.kind;
        r.Hosei = c.hosei;
        // The angle is set in every case but counts just where Hosei is 1; the other rows expect
        // Td' equal to Td.
        r.Hosei_H = 30;
        r.SekkeiAnchor = c.td;
        r.HoseiAnchor = 0;
        typHan2Inf r2;
        seen.clear();
        const typHanInf out = han.ExecCalc(r, r2, container, nullptr);
        ASSERT_EQ(seen.size(), 1u) << c.kind;
        EXPECT_FLOAT_EQ(seen[0].HoseiAnchor, c.tdDash) << c.kind << " " << c.hosei;
        EXPECT_FLOAT_EQ(out.HoseiAnchor, c.tdDash);
        EXPECT_EQ(seen[0].FukitukeZai, QStringLiteral("モルタル"));
    }
}

// Index 0 names mortar and 1 concrete; an index with no material behind it, such as 2, leaves the
// name empty instead of failing.
TEST(FukitukeZaiName, IndexNamesAMissingMaterialOnly)
{
    typHanInf r = blank();
    EXPECT_EQ(r.FukitukeZai, QString());
    hanrec::NameFukitukeZai(r);
    EXPECT_EQ(r.FukitukeZai, QStringLiteral("モルタル"));
    r.FukitukeZai.clear();
    r.FukitukeZaiIndex = 1;
    hanrec::NameFukitukeZai(r);
    EXPECT_EQ(r.FukitukeZai, QStringLiteral("コンクリート"));
    r.FukitukeZaiIndex = 0; // a name that stands is kept
    hanrec::NameFukitukeZai(r);
    EXPECT_EQ(r.FukitukeZai, QStringLiteral("コンクリート"));
    r.FukitukeZai.clear();
    r.FukitukeZaiIndex = 2;
    hanrec::NameFukitukeZai(r);
    EXPECT_EQ(r.FukitukeZai, QString());
}

// The range window sets Td of the project's record and shows the pattern:
// Td' and the GRASP first tensioning load follow that Td, as the automatic
// sizing makes them.
TEST(ExecCalcFromAutoTest, TdDashAndTtFollowTheRangesTd)
{
    mSubHanryoku::resetState();
    mSubHanryoku::state().SIunit = 1;
    typKabuShikiita bed;
    bed.Name = QStringLiteral("KB-1");
    bed.Side = 120;
    mSubHanryoku::state().Products.KabuShikiitaList.append(bed);
    // Both result windows write to one list, so the entries follow the order of the calls: first
    // kind 5, then kind 6.
    std::vector<typHanInf> seen;
    ResultWindows w;
    w.GRRes3 = [&seen] { seen.push_back(mSubHanryoku::state().HanInf); };
    w.ResSec = [&seen] { seen.push_back(mSubHanryoku::state().HanInf); };
    setResultWindows(w);
    clsHanryoku han;
    DataContener c;
    typHanInf r = blank();
    r.Type_Han = 5;
    r.Hosei = 1;
    r.Hosei_H = 11;
    r.Hosei_V = 0;
    r.SekkeiAnchor = 130.8f; // x cos 11 = 128.39... -> 128.4
    r.HoseiAnchor = 0;
    r.G_TL_X = 30;
    r.G_TL = 39.2f; // left by an earlier force
    // The inputs a sized pattern needs besides Td.
    r.Siji = 200;
    for (int k = 1; k <= 6; ++k)
        r.Kyoyou[k] = 10;
    r.G_Jiban = 6000;
    r.G_Ouryokudo[1] = 140;
    r.G_Ouryokudo[2] = 80;
    han.ExecCalcFromAuto(r, QString(), c, nullptr);
    // The same Td without correction: Td' must now be the full 130.8, not the 128.4 of the first
    // call.
    r.Type_Han = 6;
    r.Hosei = 0;
    han.ExecCalcFromAuto(r, QString(), c, nullptr);
    // The windows refer to the local list, so they are removed before it goes out of scope, and
    // ahead of the ASSERT, which would leave the test early on failure.
    clearResultWindows();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].HoseiAnchor, 128.4f);
    // 30 % of the corrected 128.4 is 38.52, which replaces the old 39.2. The narrow tolerance also
    // rules out a load rounded to one decimal, 38.5.
    EXPECT_NEAR(seen[0].G_TL, 128.4 * 0.3, 1e-4);
    EXPECT_FLOAT_EQ(seen[1].HoseiAnchor, 130.8f);
}

} // namespace

} // namespace kovo
