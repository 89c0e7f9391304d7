// The frame calculation driver in interactive and automatic use, and the
// input checks with their messages.

#include "frame_support.h"

#include "reaction/frame/framecalc.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/tekkintable.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <functional>

namespace kovo {

using namespace frametest;
using namespace mSubHanryoku;

namespace {

// Slope frame, two spans of 2 m each way with 0.5 m ends, beam 300 x 400.
typHanInf slopeFrameDriver()
{
    typHanInf r = record(0, 2, 2.0f, 0.5f, 0.5f, 2, 2.0f, 0.5f, 0.5f);
    setSection(r, 1, 300, 400, 330);
    r.SekkeiAnchor = 300;
    r.HoseiAnchor = 300;
    r.Kyoyou[6] = 180;
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 300;
    // With Siji 0 no limit is entered, and the ground pressure check passes although q is
    // positive.
    r.Siji = 0;
    return r;
}

// Flat block 1.6 m square, 300 mm thick, bearing width 300 mm.
typHanInf flatBlockDriver()
{
    typHanInf r = record(2, 0, 0, 0.8f, 0.8f, 0, 0, 0.8f, 0.8f);
    // The width 0 is filled in by formula 1: 300 + 2 x 250 = 800 mm, below the limit of 2 x 0.8 m.
    setSection(r, 1, 0, 300, 250);
    r.Type_Harihaba = 1;
    r.SekkeiAnchor = 300;
    r.HoseiAnchor = 300;
    r.Kyoyou[4] = 1.0f;
    r.Kyoyou[6] = 180;
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 300;
    r.Shiatsu[3] = 100;
    r.Siji = 0;
    return r;
}

} // namespace

// In interactive use the return value is only the verdict on the checks. A failing ground pressure
// turns it false but does not end the run, so moments, shears, bars, bearing and plate values are
// filled in all the same.
TEST(FrameDriver, InteractiveRunComputesEverythingEvenWhenTheGroundFails)
{
    freshState(1);
    typHanInf r = slopeFrameDriver();
    r.Siji = 50; // q of this frame is well above
    EXPECT_FALSE(CalcHanryoku(r));
    EXPECT_GT(r.q, r.Siji);
    EXPECT_GT(r.Mmax[1], 0);
    EXPECT_GT(r.Smax[2], 0);
    EXPECT_GT(r.As1[1], 0);
    EXPECT_GT(r.S_Sb, 0);
    EXPECT_FLOAT_EQ(r.P_Ssa, 140);
    EXPECT_FLOAT_EQ(state().AncNukikei, 100); // the box-out of the record

    r.Siji = 0;
    EXPECT_TRUE(CalcHanryoku(r));
    r.IsSiji = false;
    r.Siji = 50;
    EXPECT_TRUE(CalcHanryoku(r)); // ground pressure not checked
}

// With IsAutoCalc set the run ends at the first check that fails. Negative values that the
// calculation would replace are planted in fields of later steps beforehand; a field that still
// holds its planted value shows that the step was not reached.
TEST(FrameDriver, AutomaticRunStopsAtTheFirstFailingCheck)
{
    freshState(1);
    state().IsAutoCalc = true;
    // In this mode the box-out diameter in the state is an input of the sizing. The 100 of the
    // record must not replace it, unlike in the interactive run.
    state().AncNukikei = 150;
    typHanInf r = slopeFrameDriver();
    r.Siji = 50;
    r.Mmax[1] = -7;
    EXPECT_FALSE(CalcHanryoku(r));
    EXPECT_GT(r.q, 0);
    EXPECT_GT(r.Sekimen, 0);
    EXPECT_EQ(r.Mmax[1], -7.0f); // nothing after the ground pressure
    EXPECT_FLOAT_EQ(state().AncNukikei, 150);

    // Bearing switched off: the bearing results are not touched.
    r.Siji = 0;
    r.bolShiatuCalcONOFF = false;
    r.S_Sb = -3;
    EXPECT_TRUE(CalcHanryoku(r));
    EXPECT_GT(r.Mmax[1], 0);
    EXPECT_EQ(r.S_Sb, -3.0f);

    // Bearing switched on: the verdict is the bearing check.
    r.bolShiatuCalcONOFF = true;
    // The margin is small: 0.25 + 0.05 x 300^2 / 32146 = 0.39, x 24 = 9.35 allowable against 9.34
    // N/mm2 acting. With 6 in place of 24 the allowable value drops to 2.33 while the acting
    // stress stays.
    EXPECT_TRUE(CalcHanryoku(r));
    EXPECT_LE(r.S_Sb, r.S_Sba);
    r.Shiatsu[1] = 6; // weak concrete
    EXPECT_FALSE(CalcHanryoku(r));
    EXPECT_GT(r.S_Sb, r.S_Sba);
}

// An interactive run first delivers the punching stress, 300000 / (1985.4 x 250) rounded up to
// 0.605. The automatic run then gets this very value as its allowable stress, which keeps the
// comparison exact in float: equal passes, 0.604 fails.
TEST(FrameDriver, AutomaticPunchingOfTheFlatBlock)
{
    freshState(1);
    typHanInf probe = flatBlockDriver();
    CalcHanryoku(probe);
    const float tp = probe.O_Tp;
    EXPECT_FLOAT_EQ(tp, 0.605f);
    EXPECT_FLOAT_EQ(probe.DanmenKeijou(1, 1), 800); // u + 2d

    state().IsAutoCalc = true;
    typHanInf r = flatBlockDriver();
    // Bearing is switched off so that it cannot decide the verdict in place of punching.
    r.bolShiatuCalcONOFF = false;
    r.PHaba = 0;
    r.Kyoyou[4] = tp; // equal passes
    EXPECT_TRUE(CalcHanryoku(r));
    EXPECT_FLOAT_EQ(r.PHaba, 300); // the bearing width serves as plate width
    r.Kyoyou[4] = 0.604f;
    // Punching is judged before the moments are written, so this planted value must survive the
    // failing run.
    r.Mmax[1] = -7;
    EXPECT_FALSE(CalcHanryoku(r));
    EXPECT_EQ(r.Mmax[1], -7.0f);
}

// The flat block has one beam section. With the horizontal beam designed
// alone its section is read from direction 2, which still holds the width
// left there before (here the full 660 mm); the beam, the bearing face and
// the bearing area must all take the effective width 2d = 500 mm.
TEST(FrameDriver, FlatBlockHorizontalBeamTakesTheEffectiveWidth)
{
    freshState(1);
    for (int16_t buntan : {1, 2}) {
        typHanInf r = flatBlockDriver();
        setSection(r, 2, 660, 300, 250);
        // Now both directions hold the stale 660. Whichever beam is designed, the new width has to
        // reach both directions and the bearing width before the area is formed: 500 x 500 =
        // 250000 mm2, where 660 would give 435600.
        r.DanmenKeijou(1, 1) = 660;
        r.Type_Harihaba = 5;
        r.Buntan = buntan;
        r.Type_w = 2;
        CalcHanryoku(r);
        EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), 500) << buntan;
        EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 1), 500) << buntan;
        EXPECT_FLOAT_EQ(r.Shiatsu[4], 500) << buntan;
        EXPECT_FLOAT_EQ(r.S_A, 250000) << buntan;
    }
}

TEST(FrameDriver, BothDirectionsAreComputedWhateverIsDesigned)
{
    freshState(1);
    typHanInf r = slopeFrameDriver();
    // Horizontal beam only: its section is given in direction 2.
    setSection(r, 1, 0, 0, 0);
    setSection(r, 2, 300, 400, 330);
    r.Buntan = 2;
    r.Kouzou = 1;
    r.KajuuBuntan = 2; // each direction carries half the force
    r.Jiban = 5;
    // This changes the horizontal beam alone, so its moments and shears need not equal those of
    // direction 1 and the comparisons below can tell which direction governs.
    r.WakuKeijou(2, 3) = 1.5f;
    CalcHanryoku(r);
    EXPECT_GT(r.Mmax[1], 0); // direction 1 is computed too
    // Index 0 follows only the designed direction, although both have been computed.
    EXPECT_FLOAT_EQ(r.Mmax[0], r.Mmax[2]);
    EXPECT_FLOAT_EQ(r.Smax[0], r.Smax[2]);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 2), 400); // the one section serves direction 1
    // The moment of direction 1 is computed, but it leads to no bar area because that beam is not
    // designed.
    EXPECT_EQ(r.As1[1], 0.0f);
    EXPECT_GT(r.As1[2], 0);
}

// The same frame is given in both systems: 300 kN against 30 tf, 24 N/mm2 against 240 kgf/cm2.
// Jiban has to be set because the elastic bed needs it for beta, which goes to the record while
// its inverse goes to the state. Only the verdict and positive results are checked here, not equal
// numbers.
TEST(FrameDriver, ElasticModelAndGravitationalUnits)
{
    for (int16_t si : {int16_t(1), int16_t(0)}) {
        freshState(si);
        typHanInf r = slopeFrameDriver();
        r.Kouzou = 1;
        r.Jiban = 5;
        r.SekkeiAnchor = r.HoseiAnchor = si ? 300.0f : 30.0f;
        r.Kyoyou[6] = si ? 180.0f : 1800.0f;
        r.Shiatsu[1] = si ? 24.0f : 240.0f;
        EXPECT_TRUE(CalcHanryoku(r));
        EXPECT_GT(r.DanmenKeijou(1, 6), 0);
        EXPECT_GT(r.p[1], 0);
        EXPECT_GT(r.Mmax[0], 0);
        EXPECT_GT(state().InvBeta, 0);
    }
}

namespace {

// One departure from a complete input. The message is the text of the box that must appear, or
// null when the changed input must still pass. The function gets the record and the three setting
// objects and alters just what the case is about.
struct CheckCase {
    const char* message;
    std::function<void(typHanInf&, CDataDanmenCommon&, CDataTekkinRange&, CDataStirrupRange&)> change;
};

// IsSelect of the stirrups is left as constructed. The cases further down show that the stirrup
// conditions are checked with it untouched and skipped once it is false.
void completeSettings(CDataDanmenCommon& c, CDataTekkinRange& t, CDataStirrupRange& s)
{
    c.MinKaburi = 40;
    c.SuiheiAki = 40;
    c.StirrupMarume = 25;
    t.IndexMin = 2;
    t.IndexMax = 6;
    s.IndexTekkin = 1;
    s.num = 2;
    s.MinLen = 100;
    s.MaxLen = 300;
}

typHanInf completeRecord()
{
    typHanInf r = slopeFrameDriver();
    // The whole length of the frame line: 0.5 + 2 x 2.0 + 0.5 = 5 m.
    r.WakuKeijou(1, 5) = 5;
    r.WakuKeijou(2, 5) = 5;
    // 200 mm fits with and without room for stirrups; for b 300 the two limits are 200 and 220 mm.
    r.HaitiLenKeijyou(1, 1) = 200;
    // This brings the allowable stresses into the check. With 0 they are not asked for, as one of
    // the cases below shows.
    r.WakuCalcType = 1;
    // The check only asks whether a value is entered, so 1 serves for all six, also in place of
    // the 180 set before.
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = 1;
    return r;
}

} // namespace

// Where stirrups may be placed the placement length leaves room for them:
// b 300 less 2 x (cover 40 + D10 10) = 200 mm, so that a stirrup can stand
// at the limit; without stirrups b less twice the cover (220) stays.
TEST(InputCheck, PlacementLengthLeavesRoomForTheStirrups)
{
    section::TekkinTable table;
    table.row(1) = {true, QStringLiteral("D10"), 0.56, 10, 0.7133, 3.0};
    // The check finds the stirrup diameter through this pointer, in the row given by IndexTekkin,
    // here row 1 with 10 mm. The table is local to the test, so the pointer has to be cleared at
    // the end, or a later check would read a destroyed table.
    section::SetTekkinTable(&table);
    struct Case {
        float length;
        bool stirrups;
        const char* message;
    };
    // Each limit is tried at the value itself, which passes, and 1 mm above it, which is refused
    // with a message naming the parts of the sum.
    const Case cases[] = {
        {201, true,
         "「鉄筋の配置長」（縦・横梁）の 201 mm は梁幅に収まりません。\r"
         "梁幅 b 300 mm から最小かぶり 40 mm とスターラップ径 10 mm の和の 2 倍を引いた 200 mm 以下で入力してください。"},
        {200, true, nullptr},
        {220, false, nullptr},
        {221, false,
         "「鉄筋の配置長」（縦・横梁）の 221 mm は梁幅に収まりません。\r"
         "梁幅 b 300 mm から最小かぶり 40 mm の 2 倍を引いた 220 mm 以下で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        msg::ScriptedResponder responder;
        typHanInf r = completeRecord();
        r.HaitiLenKeijyou(1, 1) = c.length;
        CDataDanmenCommon common;
        CDataTekkinRange tekkin;
        CDataStirrupRange stirrup;
        completeSettings(common, tekkin, stirrup);
        stirrup.IsSelect = c.stirrups;
        // True means that something is missing or wrong, not that the input is good.
        EXPECT_EQ(CheckHanInput(r, &common, &tekkin, &stirrup), c.message != nullptr);
        if (c.message) {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(responder.messages().isEmpty());
        }
    }
    section::SetTekkinTable(nullptr);
}

// Each case starts from a complete input. Where several fields are emptied at once, the case also
// fixes the order of the checks: with both the anchor force and a frame length gone, the anchor
// force is reported. No bar table is set in this test, so the placement limit is b less twice the
// cover, without the stirrup diameter.
TEST(InputCheck, FirstMissingItemIsReported)
{
    const QString jiban = QStringLiteral("地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。");
    // Number and length of the spans are judged together: 3 spans of length 0 are an error, while
    // 0 spans of length 0 pass for the slope frame. Kind 2 does not use the placement length, so
    // both 0 and 900 pass there. In the settings, -32768 and -1E+38 stand for fields that were not
    // entered.
    const CheckCase cases[] = {
        {nullptr, [](auto&, auto&, auto&, auto&) {}},
        {"設計アンカー力を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.SekkeiAnchor = 0; r.WakuKeijou(1, 5) = 0; }},
        {"枠形状を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.WakuKeijou(2, 5) = 0; }},
        {"スパン長を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.WakuKeijou(1, 1) = 3; r.WakuKeijou(1, 2) = 0; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.WakuKeijou(1, 1) = 0; r.WakuKeijou(1, 2) = 0; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.Kouzou = 1; r.Jiban = 1; r.WakuKeijou(1, 2) = 0; }},
        {"スパン長を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Kouzou = 1; r.Jiban = 1; r.WakuKeijou(2, 2) = 0; }},
        // The continuous slab over anchors as supports needs its spans in
        // both directions (the frames may have none); on an elastic bed not.
        {"スパン数を入力してください", [](typHanInf& r, auto&, auto&, auto&) {
             r.Type_Han = 4; r.WakuKeijou(1, 1) = r.WakuKeijou(1, 2) = r.WakuKeijou(2, 1) = r.WakuKeijou(2, 2) = 0; }},
        {"スパン数を入力してください", [](typHanInf& r, auto&, auto&, auto&) {
             r.Type_Han = 4; r.WakuKeijou(1, 1) = 2; r.WakuKeijou(1, 2) = 1.5f; r.WakuKeijou(2, 1) = 0; r.WakuKeijou(2, 2) = 1.5f; }},
        {"スパン長を入力してください", [](typHanInf& r, auto&, auto&, auto&) {
             r.Type_Han = 4; r.WakuKeijou(1, 1) = 2; r.WakuKeijou(1, 2) = 1.5f; r.WakuKeijou(2, 1) = 2; r.WakuKeijou(2, 2) = 0; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) {
             r.Type_Han = 4; r.WakuKeijou(1, 1) = r.WakuKeijou(2, 1) = 2; r.WakuKeijou(1, 2) = r.WakuKeijou(2, 2) = 1.5f; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) {
             r.Type_Han = 4; r.Kouzou = 1; r.Jiban = 1;
             r.WakuKeijou(1, 1) = r.WakuKeijou(1, 2) = r.WakuKeijou(2, 1) = r.WakuKeijou(2, 2) = 0; }},
        {"梁高を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.DanmenKeijou(1, 2) = 0; r.DanmenKeijou(1, 1) = 0; }},
        {"有効高を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.DanmenKeijou(1, 3) = 0; }},
        {"鉄筋の配置長を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.HaitiLenKeijyou(1, 1) = 0; }},
        {"芯かぶりを入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Type_CalcHaitiLen = 1; }},
        {"圧縮鉄筋かぶりを入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Type_Haikin = 1; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.Type_Han = 2; r.HaitiLenKeijyou(1, 1) = 0; }},
        // Horizontal beam only, one section: only direction 2 is checked.
        {"梁高を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Buntan = 2; }},
        {"梁幅を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Type_Danmen = 1; r.DanmenKeijou(2, 2) = 400; }},
        {"許容応力度τoaを入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.Kyoyou[5] = 0; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.Kyoyou[4] = 0; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.WakuCalcType = 0; r.Kyoyou[1] = 0; }},
        {"主鉄筋の検討条件を入力してください。", [](auto&, auto&, CDataTekkinRange& t, auto&) { t.IndexMax = -32768; }},
        {"主鉄筋の範囲が逆転しています。", [](auto&, auto&, CDataTekkinRange& t, auto&) { t.IndexMin = 7; }},
        {"最小かぶりを入力してください。", [](auto&, CDataDanmenCommon& c, auto&, auto&) { c.MinKaburi = -1E+38f; }},
        {"最小水平あきを入力してください。", [](auto&, CDataDanmenCommon& c, auto&, auto&) { c.SuiheiAki = -1E+38f; }},
        {"スターラップ条件を入力してください。", [](auto&, auto&, auto&, CDataStirrupRange& s) { s.MinLen = 400; }},
        {"スターラップ条件を入力してください。", [](auto&, CDataDanmenCommon& c, auto&, auto&) { c.StirrupMarume = -1E+38f; }},
        // A placement length typed directly must leave the minimum cover (40)
        // on both sides of b (300): 220 at most.
        {"「鉄筋の配置長」（1：縦梁）の 900 mm は梁幅に収まりません。\r"
         "梁幅 b 300 mm から最小かぶり 40 mm の 2 倍を引いた 220 mm 以下で入力してください。",
         [](typHanInf& r, auto&, auto&, auto&) {
             // With two sections direction 2 is checked as well. It is therefore completed here,
             // which leaves the 900 of direction 1 as the only thing to report.
             r.Type_Danmen = 1; r.HaitiLenKeijyou(1, 1) = 900;
             setSection(r, 2, 300, 400, 330); r.HaitiLenKeijyou(2, 1) = 200; }},
        {"「鉄筋の配置長」（縦・横梁）の 221 mm は梁幅に収まりません。\r"
         "梁幅 b 300 mm から最小かぶり 40 mm の 2 倍を引いた 220 mm 以下で入力してください。",
         [](typHanInf& r, auto&, auto&, auto&) { r.HaitiLenKeijyou(1, 1) = 221; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.HaitiLenKeijyou(1, 1) = 220; }},
        {"「鉄筋の配置長」（2：横梁）の 300 mm は梁幅に収まりません。\r"
         "梁幅 b 300 mm から最小かぶり 50 mm の 2 倍を引いた 200 mm 以下で入力してください。",
         [](typHanInf& r, CDataDanmenCommon& c, auto&, auto&) {
             // With a cover of 50 the limit drops to 300 - 2 x 50 = 200 mm. The vertical beam just
             // fits, so the message must name the horizontal one.
             r.Type_Danmen = 1; c.MinKaburi = 50; r.HaitiLenKeijyou(1, 1) = 200;
             setSection(r, 2, 300, 400, 330); r.HaitiLenKeijyou(2, 1) = 300; }},
        // Computed from the centre cover, or not used by the kind: no check.
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.Type_CalcHaitiLen = 1; r.HaitiLenKeijyou(1, 2) = 50; r.HaitiLenKeijyou(1, 1) = 900; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.Type_Han = 2; r.HaitiLenKeijyou(1, 1) = 900; }},
        {nullptr, [](auto&, CDataDanmenCommon& c, auto&, CDataStirrupRange& s) { c.StirrupMarume = -1E+38f; s.IsSelect = false; }},
        // Plate inputs only when the plate is checked.
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.PPlate = 0; }},
        {"プレート厚さを入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.PIsCalc = true; r.PPlate = 0; }},
        {"(u－c)・σsa ＞ 0 となるように入力してください。", [](typHanInf& r, auto&, auto&, auto&) {
             // Here u - c = 100 - 100 = 0, which would be the divisor in the thickness formula of
             // this method, since only the width beside the hole resists bending.
             r.PIsCalc = true; r.PPlate = 1; r.Shiatsu[2] = 100; r.PAna = 100; r.PNut = 50; r.PAtsusa = 20; }},
        {"プレートの幅を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.PIsCalc = true; r.PPlate = 2; r.PHaba = 0; }},
        {"分布荷重の作用範囲を入力してください", [](typHanInf& r, auto&, auto&, auto&) { r.PIsCalc = true; r.PPlate = 3; }},
        {nullptr, [](typHanInf& r, auto&, auto&, auto&) { r.PIsCalc = true; r.PPlate = 4; }},
    };
    // The record, the settings and the responder are made anew for each case, so neither a change
    // nor a message is carried into the next one.
    for (const CheckCase& c : cases) {
        msg::ScriptedResponder responder;
        typHanInf r = completeRecord();
        CDataDanmenCommon common;
        CDataTekkinRange tekkin;
        CDataStirrupRange stirrup;
        completeSettings(common, tekkin, stirrup);
        c.change(r, common, tekkin, stirrup);
        const bool missing = CheckHanInput(r, &common, &tekkin, &stirrup);
        const QString expected = c.message ? QString::fromUtf8(c.message) : QString();
        EXPECT_EQ(missing, c.message != nullptr) << expected.toStdString();
        if (c.message) {
            // Exactly one box may appear, as the check ends at the first error. The assertion also
            // guards the access to the first message below.
            ASSERT_EQ(responder.messages().size(), 1) << expected.toStdString();
            EXPECT_EQ(responder.messages()[0].text, expected);
            EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
            EXPECT_EQ(responder.messages()[0].style, msg::vbOKOnly | msg::vbExclamation);
        } else {
            EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages()[0].text.toStdString();
        }
    }

    // The elastic modulus of the beam: with "。" in direction 1, without it in direction 2.
    for (int d : {1, 2}) {
        msg::ScriptedResponder responder;
        typHanInf r = completeRecord();
        r.Kouzou = 1;
        // The soil coefficient is given, so that the modulus emptied next is the gap to be
        // reported.
        r.Jiban = 1;
        r.HariDan = 0;
        if (d == 2) {
            // With Buntan 2 and one section the check reads direction 2 alone, so the section and
            // the placement length have to stand there.
            r.Buntan = 2;
            setSection(r, 2, 300, 400, 330);
            r.HaitiLenKeijyou(2, 1) = 200;
        }
        CDataDanmenCommon common;
        CDataTekkinRange tekkin;
        CDataStirrupRange stirrup;
        completeSettings(common, tekkin, stirrup);
        EXPECT_TRUE(CheckHanInput(r, &common, &tekkin, &stirrup));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  d == 1 ? QStringLiteral("梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")
                         : QStringLiteral("梁の弾性係数が入力されていません\r反力体設定の[作用荷重]より入力して下さい。"));
    }
    {
        msg::ScriptedResponder responder;
        typHanInf r = completeRecord();
        r.Kouzou = 1;
        CDataDanmenCommon common;
        CDataTekkinRange tekkin;
        CDataStirrupRange stirrup;
        completeSettings(common, tekkin, stirrup);
        EXPECT_TRUE(CheckHanInput(r, &common, &tekkin, &stirrup));
        EXPECT_EQ(responder.messages()[0].text, jiban);
    }
    // The section objects must be given for the frame kinds.
    typHanInf r = completeRecord();
    // Absent setting objects are a mistake of the caller and not a missing input, so they come
    // back as an exception instead of the return value true.
    EXPECT_THROW(CheckHanInput(r, nullptr, nullptr, nullptr), vb::VbError);
}

// Every required input of the GRASP plate and of a product, emptied in turn
// as 0 and as the unset marker, is named; so is an unset frame input.
TEST(InputCheck, EmptyOrUnsetInputIsNamedInEveryCheck)
{
    // Two complete inputs, of kinds 5 and 7, from which the cases start. Both go through
    // CheckNijiInput, not through the frame check.
    typHanInf grasp = completeRecord();
    grasp.Type_Han = 5;
    grasp.G_TL_X = 30;
    grasp.G_Jiban = 500;
    grasp.G_Ouryokudo[1] = 140;
    grasp.G_Ouryokudo[2] = 80;
    typHanInf puc = completeRecord();
    puc.Type_Han = 7;
    puc.Han_Title = QStringLiteral("PUC受圧板");
    puc.Type_PUC[0] = 1;

    struct Case {
        // Points to one of the two inputs above. Each run copies it before emptying a field, so
        // the input itself stays complete.
        const typHanInf* base;
        const char* message;
        std::function<void(typHanInf&, bool unset)> empty;
    };
    // Empty has two forms: a 0, and the marker of a value that was not set. A check against 0
    // alone would let the marker through as if it were a number.
    const auto single = [](bool unset) { return unset ? vb::UnsetSingle : 0.0f; };
    const Case cases[] = {
        {&puc, "設計アンカー力を入力してください", [&](typHanInf& r, bool u) { r.SekkeiAnchor = single(u); }},
        {&grasp, "設計アンカー力を入力してください", [&](typHanInf& r, bool u) { r.SekkeiAnchor = single(u); }},
        {&grasp, "許容応力度σckを入力してください", [&](typHanInf& r, bool u) { r.Kyoyou[1] = single(u); }},
        {&grasp, "許容応力度σsaを入力してください", [&](typHanInf& r, bool u) { r.Kyoyou[6] = single(u); }},
        {&grasp, "1次緊張定着荷重の設計アンカー力に対する割合を入力して下さい",
         [](typHanInf& r, bool u) { r.G_TL_X = u ? vb::UnsetInteger : int16_t(0); }},
        {&grasp, "地盤の限界支持力を入力して下さい", [&](typHanInf& r, bool u) { r.G_Jiban = single(u); }},
        {&grasp, "鋼材の許容応力度σsa1を入力して下さい", [&](typHanInf& r, bool u) { r.G_Ouryokudo[1] = single(u); }},
        {&grasp, "鋼材の許容応力度τsa1を入力して下さい", [&](typHanInf& r, bool u) { r.G_Ouryokudo[2] = single(u); }},
    };
    // Both inputs must pass unchanged first. Otherwise a message in the loop below could come from
    // a gap in the input itself and not from the emptied field.
    for (const typHanInf* base : {&grasp, &puc}) {
        msg::ScriptedResponder responder;
        EXPECT_FALSE(CheckNijiInput(*base, 1)) << base->Type_Han;
        EXPECT_TRUE(responder.messages().isEmpty()) << base->Type_Han;
    }
    for (const Case& c : cases) {
        for (bool unset : {false, true}) {
            SCOPED_TRACE(std::string(c.message) + (unset ? " (unset)" : " (0)"));
            msg::ScriptedResponder responder;
            typHanInf r = *c.base;
            c.empty(r, unset);
            // Copied after the field has been emptied, so the comparison at the end shows that the
            // check leaves a 0 or a marker in the anchor force as it found it.
            const typHanInf before = r;
            EXPECT_TRUE(CheckNijiInput(r, 1));
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
            EXPECT_EQ(r.SekkeiAnchor, before.SekkeiAnchor);
        }
    }

    // The frame check and the silent check of the automatic sizing take the
    // unset marker as not entered too.
    const struct {
        const char* message;
        std::function<void(typHanInf&)> unset;
    } frameCases[] = {
        {"設計アンカー力を入力してください", [](typHanInf& r) { r.SekkeiAnchor = vb::UnsetSingle; }},
        {"枠形状を入力してください", [](typHanInf& r) { r.WakuKeijou(1, 5) = vb::UnsetSingle; }},
        {"梁高を入力してください", [](typHanInf& r) { r.DanmenKeijou(1, 2) = vb::UnsetSingle; }},
        {"有効高を入力してください", [](typHanInf& r) { r.DanmenKeijou(1, 3) = vb::UnsetSingle; }},
        {"許容応力度σcaを入力してください", [](typHanInf& r) { r.Kyoyou[2] = vb::UnsetSingle; }},
        {"プレート幅を入力してください", [](typHanInf& r) { r.Shiatsu[2] = vb::UnsetSingle; }},
    };
    for (const auto& c : frameCases) {
        msg::ScriptedResponder responder;
        typHanInf r = completeRecord();
        r.Shiatsu[2] = 200;
        r.Shiatsu[3] = 60;
        CDataDanmenCommon common;
        CDataTekkinRange tekkin;
        CDataStirrupRange stirrup;
        completeSettings(common, tekkin, stirrup);
        c.unset(r);
        EXPECT_TRUE(CheckHanInput(r, &common, &tekkin, &stirrup)) << c.message;
        ASSERT_EQ(responder.messages().size(), 1) << c.message;
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
    }
    typHanInf silent = completeRecord();
    // This check takes the record alone, without the setting objects, and answers only through its
    // return value, so one unset stress must be enough to turn it true.
    silent.Kyoyou[5] = vb::UnsetSingle;
    EXPECT_TRUE(IsHanInputMissing(silent));
}

TEST(InputCheck, GraspAndSilentChecks)
{
    // The record keeps the slope frame kind, yet CheckNijiInput asks for the steel and soil values
    // filled in here.
    typHanInf r = completeRecord();
    r.G_TL_X = 30;
    r.G_Jiban = 500;
    r.G_Ouryokudo[1] = 140;
    r.G_Ouryokudo[2] = 80;
    {
        msg::ScriptedResponder responder;
        EXPECT_FALSE(CheckNijiInput(r, 1));
        EXPECT_FALSE(IsHanInputMissing(r));
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    {
        msg::ScriptedResponder responder;
        r.G_Ouryokudo[2] = 0;
        EXPECT_TRUE(CheckNijiInput(r, 1));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("鋼材の許容応力度τsa1を入力して下さい"));
        // A second field is emptied and the check is called with 0 instead of 1. It still returns
        // true, and the message count staying at 1 shows that this call opened no box.
        r.SekkeiAnchor = 0;
        EXPECT_TRUE(CheckNijiInput(r, 0));
        EXPECT_EQ(responder.messages().size(), 1); // byte 0: no box
        EXPECT_TRUE(IsHanInputMissing(r));
    }
    typHanInf k = completeRecord();
    k.Kyoyou[4] = 0; // punching allowable is never asked for
    EXPECT_FALSE(IsHanInputMissing(k));
    // Unlike the punching value, this allowable stress is required, so emptying it must change the
    // answer.
    k.Kyoyou[3] = 0;
    EXPECT_TRUE(IsHanInputMissing(k));
}

} // namespace kovo
