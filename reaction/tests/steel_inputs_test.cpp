// The input rules of the steel windows without a window: the waler check
// order with the inclination-limit message, the spacings of the concentrated
// load, the bracket input and geometry checks with their messages, the
// leg-length range, the drawing numbers, the automatic pedestal dimensions
// and the entry's ExecCalcKH round trip.

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/walerwindow.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketinputs.h"
#include "reaction/steel/pedestaldims.h"
#include "reaction/steel/walerinput.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

#include <functional>

namespace kovo {

namespace {

constexpr float kUnsetSteelInput = vb::UnsetSingle;

typHanInf completeWaler()
{
    typHanInf r;
    r.KH_Td = 300;
    r.KH_Kouzai = 0;
    r.KH_Sabishiro = 1;
    r.KH_Sayou = 0;
    r.KH_ln = 3;
    r.KH_l = 2.5f;
    r.KH_ll = 0.5f;
    r.KH_lr = 0.5f;
    r.KH_LB = 1.2f;
    r.KH_alfa = 30;
    r.AlfaLimit1 = 10;
    r.AlfaLimit2 = 45;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 100;
    // n and m may stay unset because KH_nmCalcType 0 does not ask for them; the rows for entered n
    // and m switch it to 1.
    r.KH_n = kUnsetSteelInput;
    r.KH_m = kUnsetSteelInput;
    return r;
}

} // namespace

TEST(SteelInputs, WalerCheckOrderStopsAtTheFirstFault)
{
    // The limits in the text come from AlfaLimit1 and AlfaLimit2 of the record, shown with one
    // decimal. The same message serves both sides of the range.
    const QString limit = QStringLiteral("アンカー傾角が制限範囲を超えています。 \r入力範囲：  10.0°～ 45.0° \r\r"
                                         "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
    struct Case {
        const char* what;
        std::function<void(typHanInf&)> change;
        QString message;
    };
    // Each row spoils the complete record in its own way. The Td row has a second fault, the unset
    // span length, to show that only the first is reported. Under a concentrated load KH_ll is the
    // distance of the load point from the left, so 3.01 on a 3.0 span is refused and 3.0, right on
    // the support, passes. Both inclination limits are inside the range.
    const Case cases[] = {
        {"complete", [](typHanInf&) {}, QString()},
        {"Td 0 counts as missing, before everything", [](typHanInf& r) { r.KH_Td = 0; r.KH_l = kUnsetSteelInput; },
         QStringLiteral("設計アンカー力が入力されていません。")},
        {"corrosion on H", [](typHanInf& r) { r.KH_Sabishiro = kUnsetSteelInput; }, QStringLiteral("腐食しろが入力されていません。")},
        {"corrosion not needed on a channel", [](typHanInf& r) { r.KH_Sabishiro = kUnsetSteelInput; r.KH_Kouzai = 1; }, QString()},
        {"spans", [](typHanInf& r) { r.KH_ln = vb::UnsetInteger; }, QStringLiteral("スパン数は1以上を入力してください")},
        {"span length", [](typHanInf& r) { r.KH_l = kUnsetSteelInput; }, QStringLiteral("スパン長を入力してください")},
        {"left overhang", [](typHanInf& r) { r.KH_ll = kUnsetSteelInput; }, QStringLiteral("左張出し長が入力されていません。")},
        {"right overhang", [](typHanInf& r) { r.KH_lr = kUnsetSteelInput; }, QStringLiteral("右張出し長が入力されていません。")},
        {"bracket spacing", [](typHanInf& r) { r.KH_LB = kUnsetSteelInput; }, QStringLiteral("ブラケット間隔が入力されていません。")},
        {"concentrated: left spacing", [](typHanInf& r) { r.KH_Sayou = 1; r.KH_ll = kUnsetSteelInput; },
         QStringLiteral("左間隔長が入力されていません。")},
        {"concentrated: load point beyond the span", [](typHanInf& r) { r.KH_Sayou = 1; r.KH_l = 3.0f; r.KH_ll = 3.01f; },
         QStringLiteral("左間隔長はスパン長以下の値を入力してください")},
        {"concentrated: load point on the right support", [](typHanInf& r) { r.KH_Sayou = 1; r.KH_l = 3.0f; r.KH_ll = 3.0f; },
         QString()},
        {"concentrated needs no spans, right length or spacing",
         [](typHanInf& r) { r.KH_Sayou = 1; r.KH_ln = vb::UnsetInteger; r.KH_lr = kUnsetSteelInput; r.KH_LB = kUnsetSteelInput; }, QString()},
        {"inclination", [](typHanInf& r) { r.KH_alfa = kUnsetSteelInput; }, QStringLiteral("アンカー傾角が入力されていません。")},
        {"below the limit", [](typHanInf& r) { r.KH_alfa = 9.9f; }, limit},
        {"above the limit", [](typHanInf& r) { r.KH_alfa = 45.1f; }, limit},
        {"lower limit passes", [](typHanInf& r) { r.KH_alfa = 10; }, QString()},
        {"upper limit passes", [](typHanInf& r) { r.KH_alfa = 45; }, QString()},
        {"entered n, m", [](typHanInf& r) { r.KH_nmCalcType = 1; r.KH_n = 50; },
         QStringLiteral("作用点の偏心距離が入力されていません。")},
        {"d3", [](typHanInf& r) { r.KH_d3 = kUnsetSteelInput; }, QStringLiteral("d3が入力されていません。")},
        {"a single member is no fault", [](typHanInf& r) { r.KH_Honsuu = 1; }, QString()},
        // A count or length whose box takes no 0 holds 0 only when it was
        // never entered.
        {"no spans", [](typHanInf& r) { r.KH_ln = 0; }, QStringLiteral("スパン数は1以上を入力してください")},
        {"span length 0", [](typHanInf& r) { r.KH_l = 0; }, QStringLiteral("スパン長を入力してください")},
        {"entered n 0", [](typHanInf& r) { r.KH_nmCalcType = 1; r.KH_n = 0; r.KH_m = 50; },
         QStringLiteral("作用点の偏心距離が入力されていません。")},
        {"entered m 0", [](typHanInf& r) { r.KH_nmCalcType = 1; r.KH_n = 50; r.KH_m = 0; },
         QStringLiteral("作用点の偏心距離が入力されていません。")},
        {"d3 0", [](typHanInf& r) { r.KH_d3 = 0; }, QStringLiteral("d3が入力されていません。")},
        {"lengths that may be 0", [](typHanInf& r) { r.KH_ll = 0; r.KH_lr = 0; r.KH_LB = 0; r.KH_alfa = 10; r.KH_Sabishiro = 0; },
         QString()},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so the faults do not add up.
        typHanInf r = completeWaler();
        c.change(r);
        EXPECT_EQ(steel::WalerInputError(r), c.message) << c.what;
    }
}

TEST(SteelInputs, ConcentratedLoadSpacings)
{
    typHanInf r = completeWaler();
    typHan2Inf r2;
    // 7 is a marker: it must survive the uniform load, where nothing is derived.
    r2.KH_S_lr = 7;
    steel::SetLoadCaseValues(r, r2);
    EXPECT_EQ(r2.KH_S_lr, 7.0f) << "uniform load derives nothing";
    r.KH_Sayou = 1;
    r.KH_l = 2.0f;
    r.KH_ll = 0.75f;
    // The right spacing is what remains of the span, 2.0 - 0.75 = 1.25, and the bracket spacing
    // becomes the span itself.
    steel::SetLoadCaseValues(r, r2);
    EXPECT_FLOAT_EQ(r2.KH_S_lr, 1.25f);
    EXPECT_EQ(r2.KH_S_LB, 2.0f);
    // 2.0 - 2.5 would be -0.5; the spacing stops at 0.
    r.KH_ll = 2.5f;
    steel::SetLoadCaseValues(r, r2);
    EXPECT_EQ(r2.KH_S_lr, 0.0f) << "a left spacing longer than the span";
    // An unset left spacing makes the right one unset too, instead of being used as a number in
    // the subtraction.
    r.KH_ll = kUnsetSteelInput;
    steel::SetLoadCaseValues(r, r2);
    EXPECT_EQ(r2.KH_S_lr, kUnsetSteelInput);
}

namespace {

// Plate brackets under an H 300 x 300 waler, L = 600 entered.
typHanInf completeBracket()
{
    // Discards whatever the module state held. Set SIunit or weld results after this call, not
    // before it.
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.Steel.KHResSel.KHres_H = 300;
    st.Steel.KHResSel.KHres_B = 300;
    // Used as L only when KH_nmCalcType is 0. With the entered n and m below, L is 300 + 300 =
    // 600, and the two values differ so that a test can tell which was taken.
    st.Steel.KHResSel.KHres_L = 500;
    // Shear stresses in the order gravitational long and short term, then SI long and short term.
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    typHanInf r;
    r.KH_nmCalcType = 1;
    r.KH_n = 300;
    r.KH_m = 300;
    r.BR_KouzaiType = 1;
    r.BR_NB1 = 2;
    r.BR_NB2 = 2;
    for (int k = 1; k <= 2; ++k) {
        r.BR_W[k] = 20;
        // AB has to reach DB2 = H + w = 300 + 20 = 320, so 400 leaves room. BC 250 stays within L
        // - B = 300 and is longer than the weld of 200.
        r.BR_AB[k] = 400;
        r.BR_BC[k] = 250;
        r.BR_PLt[k] = 12;
    }
    r.BR_KuiAtu = 9;
    r.BR_Kyokutyou = 6;
    r.BR_TdKeiSuu = 1;
    r.KH_Sayou = 0;
    // Left unset on purpose: a uniform load does not need it, and switching to a concentrated load
    // is then enough to cause its fault.
    r.KH_YoyuuNaga = kUnsetSteelInput;
    r.BR_InputYousetsu = 200;
    return r;
}

} // namespace

TEST(SteelInputs, BracketInputCodesAndMessages)
{
    struct Case {
        const char* what;
        std::function<void(typHanInf&)> change;
        bool sameBC;
        int code;
        QString message;
    };
    const QString missing = QStringLiteral("が入力されていません。");
    // The codes are not in checking order: with both bracket counts 0 the answer is 3, for NB1,
    // and not 7. Lengths and thicknesses of 0 count as missing, as does a coefficient under 0.1. A
    // weld of 251 exceeds BC 250 and gives 12, unless the same-BC flag is set, which skips that
    // comparison.
    const Case cases[] = {
        {"complete", [](typHanInf&) {}, false, 0, QString()},
        {"NB1", [](typHanInf& r) { r.BR_NB1 = 0; r.BR_NB2 = 0; }, false, 3,
         QStringLiteral("腹起こし自重を負担するブラケット枚数(アンカー1スパン分)") + missing},
        {"NB2", [](typHanInf& r) { r.BR_NB2 = vb::UnsetInteger; }, false, 7,
         QStringLiteral("アンカー荷重を負担するブラケット枚数(アンカー1スパン分)") + missing},
        {"w unset", [](typHanInf& r) { r.BR_W[2] = kUnsetSteelInput; }, false, 10, QStringLiteral("充填材の厚さ") + missing},
        {"AB below 1", [](typHanInf& r) { r.BR_AB[1] = 0; }, false, 4, QStringLiteral("上弦材の長さ") + missing},
        {"BC of a plate", [](typHanInf& r) { r.BR_BC[2] = kUnsetSteelInput; }, false, 5, QStringLiteral("鋼板の長さ") + missing},
        {"BC of an angle", [](typHanInf& r) { r.BR_BC[2] = 0; r.BR_KouzaiType = 0; }, false, 5,
         QStringLiteral("縦材の長さ") + missing},
        {"plate thickness", [](typHanInf& r) { r.BR_PLt[1] = 0; }, false, 6, QStringLiteral("鋼板の厚さ") + missing},
        {"pile thickness", [](typHanInf& r) { r.BR_KuiAtu = 0; }, false, 8, QStringLiteral("鋼管杭の厚さ") + missing},
        {"angles need no plate or pile", [](typHanInf& r) { r.BR_KouzaiType = 0; r.BR_PLt[1] = 0; r.BR_KuiAtu = kUnsetSteelInput; },
         false, 0, QString()},
        {"leg", [](typHanInf& r) { r.BR_Kyokutyou = 0; }, false, 1, QStringLiteral("脚長") + missing},
        {"coefficient below 0.1", [](typHanInf& r) { r.BR_TdKeiSuu = 0.09f; }, false, 2,
         QStringLiteral("見込み許容せん断応力度の係数") + missing},
        {"coefficient unset", [](typHanInf& r) { r.BR_TdKeiSuu = kUnsetSteelInput; }, false, 2,
         QStringLiteral("見込み許容せん断応力度の係数") + missing},
        {"spare length under concentrated load", [](typHanInf& r) { r.KH_Sayou = 1; }, false, 9,
         QStringLiteral("腹起こし余裕長(片側)") + missing},
        {"weld length", [](typHanInf& r) { r.BR_InputYousetsu = kUnsetSteelInput; }, false, 11, QStringLiteral("溶接長") + missing},
        {"weld longer than BC", [](typHanInf& r) { r.BR_InputYousetsu = 251; }, false, 12,
         QStringLiteral("溶接長が入力範囲を超えています。見直してください。")},
        {"weld longer than BC with the same-BC box", [](typHanInf& r) { r.BR_InputYousetsu = 251; }, true, 0, QString()},
    };
    for (const Case& c : cases) {
        typHanInf r = completeBracket();
        c.change(r);
        const int code = steel::CheckInputFilled(r, c.sameBC);
        EXPECT_EQ(code, c.code) << c.what;
        // The kind is read after the change, because code 5 names a plate or a vertical member
        // depending on it. Code 0 has an empty message.
        EXPECT_EQ(steel::InputFilledMessage(code, r.BR_KouzaiType != 0), c.message) << c.what;
    }
}

TEST(SteelInputs, BracketGeometry)
{
    typHanInf r = completeBracket();
    EXPECT_EQ(steel::CheckGeometry(r), 0);
    // One below DB2 = 320 for the upper bracket; the lower one is tested with 300 further down and
    // has its own code, 2.
    r.BR_AB[1] = 319;
    EXPECT_EQ(steel::CheckGeometry(r), 1);
    EXPECT_EQ(steel::GeometryMessage(1, r), QStringLiteral("鋼板の幅(上部)AB≧DB2となるように入力してください。"));
    r.BR_AB[1] = 320;
    EXPECT_EQ(steel::CheckGeometry(r), 0) << "AB equal to H + w passes";
    r.BR_AB[2] = 300;
    EXPECT_EQ(steel::CheckGeometry(r), 2);
    // Put back so that the lower bracket's code 2 does not hide the height check that follows.
    r.BR_AB[2] = 400;
    r.BR_BC[1] = 301;
    EXPECT_EQ(steel::CheckGeometry(r), 3) << "L - B = 600 - 300";
    EXPECT_EQ(steel::GeometryMessage(3, r),
              QStringLiteral("鋼板の高さ(上部)BCは、BC≦(L-B)となるように入力してください。\r\r"
                             "  L ： H鋼の中心間隔  600(mm)    B ： H鋼幅 300(mm)"));
    // The limit drops to 500 - 300 = 200, so 201 fails and 200 passes. The lower plate still has
    // BC 250 at that point, and the answer moves on to 4 all the same.
    r.KH_nmCalcType = 0; // the section's L = 500
    r.BR_BC[1] = 201;
    EXPECT_EQ(steel::CheckGeometry(r), 3);
    r.BR_BC[1] = 200;
    // The upper end is the pile thickness, 9, and is itself excluded.
    r.BR_Kyokutyou = 9; // range 4.9 <= D < 9.0
    EXPECT_EQ(steel::CheckGeometry(r), 4);
    r.BR_KouzaiType = 0;
    EXPECT_EQ(steel::CheckGeometry(r), 0) << "angles have no leg range";
}

TEST(SteelInputs, LegLengthRangeAndPictures)
{
    typHanInf r = completeBracket();
    // The lower end fits sqrt(2 x 12) = 4.899 for the 12 mm plate, shown as 4.9; the upper end is
    // the thinner part, the 9 mm pile.
    steel::LegLengthRange g = steel::GetLegLengthRange(r);
    EXPECT_EQ(g.text, QStringLiteral("(4.9 ≦ D ＜ 9.0)"));
    EXPECT_FLOAT_EQ(g.upper, 9.0f);
    // A 4 mm pile lies below 4.9, which would leave an empty range. The rule then makes 4.9 the
    // excluded upper end and 2.0 the lower one, which is not printed but still holds.
    r.BR_KuiAtu = 4;
    g = steel::GetLegLengthRange(r);
    EXPECT_EQ(g.text, QStringLiteral("(D ＜ 4.9)"));
    EXPECT_EQ(g.lower, 2.0f);
    // The lower end is included: a leg of exactly 2 passes.
    r.BR_Kyokutyou = 2;
    EXPECT_EQ(steel::CheckGeometry(r), 0);
    r.BR_Kyokutyou = 4.9f;
    EXPECT_EQ(steel::CheckGeometry(r), 4);
    r.BR_KuiAtu = 0;
    EXPECT_TRUE(steel::GetLegLengthRange(r).text.isEmpty());
    // The thickness is valid again, so the empty text that follows comes from the angle kind
    // alone.
    r.BR_KuiAtu = 9;
    r.BR_KouzaiType = 0;
    EXPECT_TRUE(steel::GetLegLengthRange(r).text.isEmpty());

    struct Pic {
        int16_t channel, plate, half, both;
        int bracket, weld;
    };
    // The numbers fit a simple count: bracket picture = 1 + 4 x channel + 2 x plate + half, weld
    // picture = 1 + 2 x plate + both. The last row gives 1 + 4 + 2 + 1 = 8 and 1 + 2 + 1 = 4; the
    // channel does not affect the weld picture.
    const Pic pics[] = {{0, 0, 0, 0, 1, 1}, {0, 0, 1, 1, 2, 2}, {0, 1, 0, 0, 3, 3}, {0, 1, 1, 1, 4, 4},
                        {1, 0, 0, 0, 5, 1}, {1, 1, 1, 1, 8, 4}};
    for (const Pic& p : pics) {
        r.KH_Kouzai = p.channel;
        r.BR_KouzaiType = p.plate;
        r.BR_DB1Type = p.half;
        r.BR_typYousetsu = p.both;
        EXPECT_EQ(steel::BracketPictureNo(r), p.bracket);
        EXPECT_EQ(steel::WeldPictureNo(r), p.weld);
    }
}

TEST(SteelInputs, DerivedBracketValues)
{
    typHanInf r = completeBracket();
    mSubHanryoku::state().SIunit = 1;
    r.KH_Td = 200;
    r.KH_alfa = 30;
    r.BR_Futanritu[2] = 100;
    // 200 x sin 30 x 100 % = 100 kN for the lower row.
    EXPECT_FLOAT_EQ(steel::CalcAnchorShare(r, 2), 100.0f);
    EXPECT_FLOAT_EQ(steel::GetTauA(r), 80.0f);
    r.BR_TdKeiSuu = 1.25f;
    // tau_a' is the allowable stress times the coefficient, 80 x 1.25, returned as text with one
    // decimal.
    EXPECT_EQ(steel::GetTauAk(r), QStringLiteral("100.0"));
    // The short term picks 120 from the table. With SIunit 0 the same term then reads 1200 from
    // the gravitational columns.
    r.KH_Kyoyou = 1;
    EXPECT_FLOAT_EQ(steel::GetTauA(r), 120.0f);
    mSubHanryoku::state().SIunit = 0;
    EXPECT_FLOAT_EQ(steel::GetTauA(r), 1200.0f) << "gravitational columns";
    r.KH_l = 2.0f;
    EXPECT_EQ(steel::GetWalerTotalLength(r), QString());
    // The spare length counts at both ends: 2.0 + 2 x 0.25 = 2.50. While it was unset there was no
    // total to show.
    r.KH_YoyuuNaga = 0.25f;
    EXPECT_EQ(steel::GetWalerTotalLength(r), QStringLiteral("2.50"));

    // The judgement line: OK when tau equals tau_a'.
    r.KH_Kyoyou = 0;
    mSubHanryoku::state().SIunit = 1;
    r.BR_TdKeiSuu = 1;
    // With type 0 the line compares the combined stress WeldSigmaR. It is set by hand here, since
    // no weld check has run.
    r.BR_SyousaType = 0;
    mSubHanryoku::state().Bracket.WeldSigmaR = 80;
    EXPECT_EQ(steel::WeldJudgementLine(r), QStringLiteral("τ ＝ 80.00 ≦ τa ＝ 80.0 ･･･ OK"));
    mSubHanryoku::state().Bracket.WeldSigmaR = 80.01f;
    EXPECT_EQ(steel::WeldJudgementLine(r), QStringLiteral("τ ＝ 80.01 ＞ τa ＝ 80.0 ･･･ OUT"));
}

TEST(SteelInputs, PedestalDimensioning)
{
    // In order: G1, G2, E1, the next dimension, D, n, m, alfa and the rounding. h1 fits E1 + G1 x
    // tan 30 = 50 + 57.735 = 107.735, which is 108 with rounding 0 (whole numbers) and 107.7 with
    // rounding 1 (one decimal).
    steel::DaizaDimsInput in{100, 150, 50, 60, 40, 120, 80, 30, 0};
    auto d = steel::CalcDaizaDims(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->h1, 108.0f);
    EXPECT_EQ(d->h2, 64.0f);
    EXPECT_EQ(d->h3, 152.0f);
    EXPECT_EQ(d->a, 76.0f);
    EXPECT_TRUE(d->assignable());
    in.rounding = 1;
    d = steel::CalcDaizaDims(in);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->h1, 107.7f);
    EXPECT_FLOAT_EQ(d->h2, 63.6f);
    EXPECT_FLOAT_EQ(d->h3, 151.7f);
    EXPECT_EQ(d->a, 76.0f) << "a is a whole number under either rounding";

    // Alpha 0: h1 = h3 = E1, a = n, h2 by the reduced formula.
    in = {100, 150, 50, 60, 40, 121, 80, 0, 1};
    d = steel::CalcDaizaDims(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->h1, 50.0f);
    EXPECT_EQ(d->h3, 50.0f);
    EXPECT_EQ(d->a, 121.0f);
    // 301 is G1 + n + m = 100 + 121 + 80. The quotient is 23160 / 411 = 56.35, so 56.4 after
    // rounding.
    EXPECT_FLOAT_EQ(d->h2, vb::RoundByFormat(float((301.0 * 60 - 60 * 40 + 50 * 150) / (301.0 + 150 - 40)),
                                             QStringLiteral("0.0")));

    // No results: a zero or unset dimension, alpha 90, a zero denominator.
    for (auto change : std::initializer_list<std::function<void(steel::DaizaDimsInput&)>>{
             [](auto& i) { i.G1 = 0; }, [](auto& i) { i.D = kUnsetSteelInput; }, [](auto& i) { i.alfa = 90; },
             [](auto& i) { i.n = -100; i.G1 = 10; i.m = -10; i.G2 = 60; i.D = -40; i.alfa = 0; }}) {
        // Each change starts from the dimensions that worked above. The last one makes G1 + n + m
        // + G2 - D = 10 - 100 - 10 + 60 + 40 = 0, the denominator of the formula for alpha 0.
        steel::DaizaDimsInput c{100, 150, 50, 60, 40, 120, 80, 30, 0};
        change(c);
        EXPECT_FALSE(steel::CalcDaizaDims(c));
    }
    // A result at or below zero is shown but cannot be assigned.
    in = {100, 150, 50, 60, 40, -200, 80, 30, 0};
    d = steel::CalcDaizaDims(in);
    ASSERT_TRUE(d);
    // Two separate answers: no value means that nothing could be calculated, while a value that is
    // not assignable can be displayed but must not go into the record.
    EXPECT_FALSE(d->assignable());
}

TEST(SteelInputs, ExecCalcKHHandsTheRecordsThroughTheDialog)
{
    mSubHanryoku::resetState();
    clsHanryoku han;
    typHanInf rec = completeWaler();
    typHan2Inf rec2;
    bool ok = true;
    // Headless: nothing is shown and the flag is false.
    setWalerWindow({});
    typHanInf back = han.ExecCalcKH(rec, rec2, ok);
    // ok went in as true, so the false was written by the call. The record comes back even so.
    EXPECT_FALSE(ok);
    EXPECT_EQ(back.KH_Td, 300.0f);

    // The dialog works on the library's records; what it leaves returns.
    const WalerWindow before = setWalerWindow([] {
        // By the time the window function runs, ExecCalcKH has already put the caller's record
        // into the module state. The function edits it there, and its return value becomes ok.
        mSubHanryoku::ModuleState& st = mSubHanryoku::state();
        EXPECT_EQ(st.HanInf.KH_Td, 300.0f);
        st.HanInf.BR_AB[1] = 420;
        st.Han2Inf.KH_S_LB = 2.5f;
        return true;
    });
    back = han.ExecCalcKH(rec, rec2, ok);
    // The window function is shared by the whole program. Restoring the earlier one keeps later
    // tests from running this lambda.
    setWalerWindow(before);
    EXPECT_TRUE(ok);
    // The first record comes back as the return value and the second through its reference
    // argument, so a caller that ignores the return value loses the edits to the first.
    EXPECT_EQ(back.BR_AB[1], 420.0f);
    EXPECT_EQ(rec2.KH_S_LB, 2.5f);
    EXPECT_EQ(rec.BR_AB[1], completeWaler().BR_AB[1]) << "the caller's record is handed in by value";
}

} // namespace kovo
