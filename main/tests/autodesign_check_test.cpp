/*
 * Exercises the automatic-design form without a window, in three stages: checking the entered
 * conditions before a run, writing them back to the project records, and applying single input
 * boxes to the working state. The check and write-back tests start from a prepared state loaded by
 * loadWork, change a few values and look at the result of CheckConditions or WriteBack. The check
 * returns its first failure with text, title, style, tab and focus box, so the order of its rules
 * is part of what is tested. Write-back must either complete or leave the records as they were.
 * The box tests pin down which event stores a value and which contents count as empty.
 */
#include "main/autodesign/autocalccheck.h"
#include "main/autodesign/autocalfields.h"

#include "common/vb/vberror.h"
#include "cost/engine/devocalc.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tervan {

using namespace autodesign;

namespace {

// Five site frame types, each with one selected, complete section.
std::shared_ptr<kovo::CDataGenbaFrameList> checkTestFrames()
{
    // The lists count from 1, so item(2) is the frame type for structure kind 2 and item(1) its
    // single section. Tests that spoil a section rely on there being just this one: once it is
    // deselected, the kind has none left.
    auto list = std::make_shared<kovo::CDataGenbaFrameList>();
    for (int k = 0; k < 5; ++k) {
        auto frame = list->AddNew();
        auto s = frame->DanmenList->AddNew();
        s->IsSelect = true;
        s->b = 300;
        s->h = 300;
        // Effective depth and cover to the bar centre add up to the height: 230 + 70 = 300. Keep
        // this sum when changing one of them.
        s->d = 230;
        s->HaitiLen = 150;
        s->ShinKaburi = 70;
        s->TekkinRange->IndexMin = 2;
        s->TekkinRange->IndexMax = 4;
        // The stirrup range is left unselected and needs no index bounds, unlike the bar range
        // above.
        s->StirrupRange->IsSelect = false;
        frame->DanmenCommon->MinKaburi = 40;
        frame->DanmenCommon->SuiheiAki = 25;
        frame->DanmenCommon->StirrupMarume = 50;
    }
    return list;
}

// A form state that passes every check for any structure kind.
struct CheckCase {
    // The input holds pointers to the two members declared before it. Copying a CheckCase would
    // leave the copy checking the state of the original, so the tests build each one in place.
    AutoCalWork w;
    AutoCalControls c;
    CheckInput in;

    explicit CheckCase(int16_t hanType)
    {
        AutoCalcConditions cond;
        lumo::typANCINF anc;
        // The required restraint force enters the working state from this element, and WriteBack
        // returns it to the same one. Without it the valid state would already fail as having no
        // force.
        anc.sngGRest[1] = 120;
        w = loadWork(cond, anc, *checkTestFrames());
        // Each range is start, end and pitch. The angles 20 to 30 lie inside the limits 0 to 45
        // set below.
        w.Suihei = {2.0, 3.0, 0.5};
        w.Dansu = {2, 4, 1};
        w.Keikaku = {20, 30, 5};
        // Each kind looks at the diameter of its own tab, so all four are filled to let one state
        // serve every kind.
        w.Noriwaku.sngAncNukikei = 150;
        w.Heiban.sngAncNukikei = 150;
        w.Jyuji.sngAncNukikei = 150;
        w.Renzoku.sngAncNukikei = 150;
        in.work = &w;
        in.controls = &c;
        // Given by hand and not worked out from the ranges, so a row can set the count without
        // finding ranges that produce it.
        in.patternCount = 54;
        in.hanType = hanType;
        in.inclinationLow = 0;
        in.inclinationHigh = 45;
        in.siji = 200;
        in.isSiji = true;
    }

    // Checks the state as it is at the time of the call, so a test can change fields between
    // construction and run.
    std::optional<CheckFailure> run() { return CheckConditions(in); }
};

// The title of the condition errors. The refusal for too many patterns comes with an empty title
// instead.
const QString Title = QStringLiteral("入力条件エラー");

// One change to the valid state and the message it must give. The change may touch the working
// values, the control texts and ticks, or the surrounding input.
struct CheckRow {
    const char* what;
    int16_t hanType;
    std::function<void(CheckCase&)> change;
    QString text; // empty: passes
};

} // namespace

TEST(AutoCalCheck, ValidStateStartsForEveryKind)
{
    // Kinds 1 to 6 and 9 are run with the same values, which shows that a value meant for one kind
    // does not disturb another.
    for (int16_t k : {1, 2, 3, 4, 5, 6, 9}) {
        CheckCase t(k);
        // The streamed message is evaluated only when the expectation fails, that is when a
        // failure exists, so reading its text there is valid.
        EXPECT_FALSE(t.run().has_value()) << "kind " << k << ": " << t.run()->text.toStdString();
    }
}

TEST(AutoCalCheck, FirstFailureInOrder)
{
    // Where a row breaks several rules at once, the expected text tells which is checked first.
    // Moving a rule in the checker can therefore change these results although every single rule
    // still works.
    const std::vector<CheckRow> rows = {
        {"501 patterns before an empty Pr", 1,
         [](CheckCase& t) {
             // The count is looked at before the force. 501 is refused and 500 accepted. The 40000
             // of the next row would become -25536 in a 16-bit Integer and pass as small, so the
             // count must stay in a wider type.
             t.in.patternCount = 501;
             t.w.Pr = 0;
         },
         QStringLiteral("パターン数が500件を超えてしまいました。もう少し範囲を限定してください。")},
        {"a count beyond 16 bits is still too many", 1, [](CheckCase& t) { t.in.patternCount = 40000; },
         QStringLiteral("パターン数が500件を超えてしまいました。もう少し範囲を限定してください。")},
        {"500 patterns pass", 1, [](CheckCase& t) { t.in.patternCount = 500; }, {}},
        {"all ranges empty, Pr empty", 1,
         [](CheckCase& t) {
             // The missing force is reported before the ranges, although all of these are empty
             // too. Empty is 0 for spacing and stages but the unset marker for the angle, where 0
             // degrees is a proper value.
             t.w.Pr = 0;
             t.w.Suihei = {0, 0, 0};
             t.w.Dansu = {0, 0, 0};
             t.w.Keikaku = {vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble};
         },
         QStringLiteral("必要抑止力が未入力です。 ")},
        {"all ranges empty", 1,
         [](CheckCase& t) {
             t.w.Suihei = {0, 0, 0};
             t.w.Dansu = {0, 0, 0};
             t.w.Keikaku = {vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble};
         },
         QStringLiteral("水平間隔が入力されていません。")},
        {"index 0 of all three rows before index 1", 1,
         [](CheckCase& t) {
             // The ranges are searched by index first: the start of spacing, stages and angle,
             // then the ends, then the pitches. The missing start angle is therefore reported
             // before the missing end spacing.
             t.w.Suihei[1] = 0;
             t.w.Keikaku[0] = vb::UnsetDouble;
         },
         QStringLiteral("アンカー傾角が入力されていません。")},
        {"stage pitch empty", 1, [](CheckCase& t) { t.w.Dansu[2] = 0; },
         QStringLiteral("施工段数が入力されていません。")},
        {"equal spacing bounds pass", 1, [](CheckCase& t) { t.w.Suihei = {2.0, 2.0, 0.5}; }, {}},
        {"reversed spacing", 1, [](CheckCase& t) { t.w.Suihei = {3.0, 2.0, 0.5}; },
         QStringLiteral("水平間隔の設定範囲が逆になってます。 ")},
        {"reversed stages", 1, [](CheckCase& t) { t.w.Dansu = {5, 2, 1}; },
         QStringLiteral("施工段数の設定範囲が逆になってます。 ")},
        {"reversed inclination", 1, [](CheckCase& t) { t.w.Keikaku = {30, 20, 5}; },
         QStringLiteral("アンカー傾角の設定範囲が逆になってます。 ")},
        {"inclination pitch 0 steps through no angle", 1,
         [](CheckCase& t) {
             // A pitch of 0 yields no angle, so the pattern count is 0 and passes the upper limit.
             // The pitch needs its own rule, and the later row with 30 to 20 shows that this rule
             // comes before the one for reversed ranges.
             t.w.Keikaku[2] = 0;
             t.in.patternCount = 0;
         },
         QStringLiteral("アンカー傾角のピッチは0より大きい値を入力してください。")},
        {"inclination pitch below 0", 1, [](CheckCase& t) { t.w.Keikaku[2] = -5; },
         QStringLiteral("アンカー傾角のピッチは0より大きい値を入力してください。")},
        {"inclination pitch before a reversed range", 1, [](CheckCase& t) { t.w.Keikaku = {30, 20, 0}; },
         QStringLiteral("アンカー傾角のピッチは0より大きい値を入力してください。")},
        {"θ given but empty", 1,
         [](CheckCase& t) {
             // With rule 0 the angle is the one typed in, so the unset marker counts as missing.
             t.w.ThetaType = 0;
             t.w.Theta = vb::UnsetDouble;
         },
         QStringLiteral("すべり面勾配が入力されていません。")},
        {"stored θ out of range whatever the rule", 1,
         [](CheckCase& t) {
             // The range is checked even when the angle is not taken from the box: 95 is refused
             // under rule 1, while the next row accepts -90.
             t.w.ThetaType = 1;
             t.w.Theta = 95;
         },
         QStringLiteral("すべり面勾配が範囲を超えています。")},
        {"θ of -90 passes", 1, [](CheckCase& t) { t.w.Theta = -90; }, {}},
        {"ratio 0.1 passes", 1, [](CheckCase& t) { t.w.TateRatio = 0.1; }, {}},
        {"ratio 2.0 passes", 1, [](CheckCase& t) { t.w.TateRatio = 2.0; }, {}},
        {"ratio 0.09", 1, [](CheckCase& t) { t.w.TateRatio = 0.09; },
         QStringLiteral("縦間隔の係数が間違っています。 ")},
        {"ratio 2.01", 1, [](CheckCase& t) { t.w.TateRatio = 2.01; },
         QStringLiteral("縦間隔の係数が間違っています。 ")},
        {"fixed 9.99 passes", 1,
         [](CheckCase& t) {
             // The fixed length has an open upper bound, 9.99 passing and 10.0 failing, whereas
             // the ratio rows above include both of their ends, 0.1 and 2.0.
             t.w.TateType = 1;
             t.w.TateFix = 9.99;
         },
         {}},
        {"fixed 10.0", 1,
         [](CheckCase& t) {
             t.w.TateType = 1;
             t.w.TateFix = 10.0;
         },
         QStringLiteral("縦間隔固定長が間違っています。 ")},
        {"fixed drilling diameter empty", 1,
         [](CheckCase& t) {
             // Choice 1 takes the diameter from the box, and there 0 means empty.
             t.w.SakukouType = 1;
             t.w.Sakukou = 0;
         },
         QStringLiteral("削孔径が入力されていません。")},
        {"Td limit on and empty", 1,
         [](CheckCase& t) {
             t.w.IsTdLimit = true;
             t.w.TdLimit = 0;
         },
         QStringLiteral("設計アンカー力の制限値が入力されていません。")},
        {"rounding 0.5 but arbitrary box 0", 1,
         [](CheckCase& t) {
             // The value of the free box is checked although choice 0 does not use it, so a
             // leftover 0 still blocks the start.
             t.w.JiyuMarumeType = 0;
             t.w.JiyuMarume = 0;
         },
         QStringLiteral("自由長の丸め　任意の値が範囲外です。 ")},
        {"allowance 10", 1, [](CheckCase& t) { t.w.Yotyou = 10; },
         QStringLiteral("定着地盤挿入余裕長　任意の値が範囲外です。 ")},
        {"slope protection without price", 1,
         [](CheckCase& t) {
             t.w.NorimenHogo.intHogo = 1;
             t.w.NorimenHogo.intHogoTanka = 0;
         },
         QStringLiteral("のり面保護工の単価が入力されていません。")},
        {"slope protection without name", 1,
         [](CheckCase& t) {
             t.w.NorimenHogo.intHogo = 1;
             t.w.NorimenHogo.strHogoName.clear();
         },
         QStringLiteral("のり面保護工の名称が入力されていません。")},
        {"no daily output, days not computed", 1,
         [](CheckCase& t) {
             // Price and name are enough as long as no working days are computed. The next row has
             // the same entries and differs only in isDayConstruct, which makes the daily output
             // compulsory.
             t.w.NorimenHogo.intHogo = 1;
             t.w.NorimenHogo.intHogoTanka = 5;
         },
         {}},
        {"no daily output, days computed", 1,
         [](CheckCase& t) {
             t.w.NorimenHogo.intHogo = 1;
             t.w.NorimenHogo.intHogoTanka = 5;
             t.in.isDayConstruct = true;
         },
         QStringLiteral("のり面保護工の施工量が入力されていません。")},
        {"section of the kind incomplete", 2,
         [](CheckCase& t) { t.w.FrameList->item(2)->DanmenList->item(1)->d = kovo::section::UnsetLong; },
         QStringLiteral("反力体断面の入力が間違っています。確認してください。 ")},
        {"no section of the kind selected", 4,
         [](CheckCase& t) { t.w.FrameList->item(4)->DanmenList->item(1)->IsSelect = false; },
         QStringLiteral("反力体断面が選択されていません。確認してください。 ")},
        {"another kind's sections do not matter", 1,
         [](CheckCase& t) { t.w.FrameList->item(4)->DanmenList->item(1)->IsSelect = false; }, {}},
        {"product minimum size ticked and empty", 9,
         [](CheckCase& t) {
             // The tick lives in the controls and the size in the working state. A tick without a
             // size is refused for kind 9, while the next row accepts the same state for kind 6.
             t.w.Niji.intHaitiType = 1;
             t.c.minSizeTicked = true;
         },
         QStringLiteral("反力体形状の最小寸法がが入力されていません。")},
        {"GRASP has no minimum size", 6,
         [](CheckCase& t) {
             t.w.Niji.intHaitiType = 1;
             t.c.minSizeTicked = true;
         },
         {}},
        {"small beams without interval", 1,
         [](CheckCase& t) { t.w.Noriwaku.intKobari = 1; },
         QStringLiteral("小梁工の梁間隔の値が間違っています。")},
        {"small beams square without size", 2,
         [](CheckCase& t) {
             // The interval is filled so that the check gets past it and reaches the size of the
             // square section.
             t.w.Noriwaku.intKobari = 1;
             t.w.Noriwaku.dblKobariKankaku = 3;
             t.w.Noriwaku.intKobariDanmen = 1;
         },
         QStringLiteral("小梁工の梁幅＝梁高の値が間違っています。")},
        {"flat block lengths: vertical ratio 0", 3,
         [](CheckCase& t) {
             // Arrangement 0 works with block lengths, and type 1 makes the vertical length
             // proportional, so its factor may not be 0.
             t.w.Heiban.intHaitiType = 0;
             t.w.Heiban.intTateType = 1;
             t.w.Heiban.dblTateRatio = 0;
         },
         QStringLiteral("反力体形状　縦方向の値が間違っています。")},
        {"flat block lengths: horizontal fixed 0", 3,
         [](CheckCase& t) {
             t.w.Heiban.intHaitiType = 0;
             t.w.Heiban.intYokoType = 0;
         },
         QStringLiteral("反力体形状　横方向の値が間違っています。")},
        {"flat block spacing: proportional box shows 0.00", 3,
         [](CheckCase& t) {
             // For a proportional spacing the text shown in the box is checked, not the number in
             // the working state. The box must read other than "0.00".
             t.w.Heiban.intHaitiType = 1;
             t.c.heiTateAkiRatioText = QStringLiteral("0.00");
         },
         QStringLiteral("反力体形状　縦方向の値が間違っています。")},
        {"flat block spacing: fixed spacing 0 passes", 3,
         [](CheckCase& t) {
             // With a fixed spacing, 0 is allowed. The "0.00" in the proportional box has no
             // effect then, because that box is not the chosen one.
             t.w.Heiban.intHaitiType = 1;
             t.w.Heiban.intTateAkiType = 0;
             t.w.Heiban.dblTateAkiFix = 0;
             t.c.heiTateAkiRatioText = QStringLiteral("0.00");
         },
         {}},
        {"cross block fixed beam length 0", 4,
         [](CheckCase& t) { t.w.Jyuji.intHaitiType = 2; },
         QStringLiteral("反力体形状　梁長固定の値が間違っています。")},
        {"bearing sizing without qa", 3,
         [](CheckCase& t) {
             // Arrangement 2 sizes the block from the bearing capacity, so the capacity is needed
             // here. Kind 9 needs it as loaded and does without it at arrangement 0, and slope
             // frames pass without it.
             t.w.Heiban.intHaitiType = 2;
             t.in.siji = 0;
         },
         QStringLiteral("地盤許容支持力が未入力のため、計算を開始することはできません。")},
        {"bearing sizing of products without qa", 9,
         [](CheckCase& t) { t.in.siji = 0; },
         QStringLiteral("地盤許容支持力が未入力のため、計算を開始することはできません。")},
        {"products at the largest shape need no qa", 9,
         [](CheckCase& t) {
             t.w.Niji.intHaitiType = 0;
             t.in.siji = 0;
         },
         {}},
        {"slope frames never need qa", 1, [](CheckCase& t) { t.in.siji = 0; }, {}},
        {"image ticked without folder", 1, [](CheckCase& t) { t.c.autoImageTicked = true; },
         QStringLiteral("アンカー配置画像の保存先フォルダが指定されていません。")},
        {"SSL-P without soil", 1, [](CheckCase& t) { t.w.AncKindFlag[2] = 2; },
         QStringLiteral("SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。")},
        {"RSI without type", 1, [](CheckCase& t) { t.w.IsRSI = 1; },
         QStringLiteral("RSIグラウンドアンカーの注入孔タイプを選択してください。")},
        {"RSI with count 0", 1,
         [](CheckCase& t) {
             // A type is selected here, so the check goes on to the count, which is read from the
             // text of the box. The row before leaves the type unselected and is stopped there.
             t.w.IsRSI = 1;
             t.c.rsiTypeIndex = 0;
             t.c.rsiRepeatText = QStringLiteral("0");
         },
         QStringLiteral("RSIグラウンドアンカーの注入回数を入力してください。")},
        {"δ ticked and empty", 1, [](CheckCase& t) { t.c.toritukekakuTicked = true; },
         QStringLiteral("反力体とのアンカー取付角が入力されていません。")},
    };
    for (const CheckRow& r : rows) {
        // A fresh state for each row, so no change carries over into the next one.
        CheckCase t(r.hanType);
        r.change(t);
        const auto f = t.run();
        if (r.text.isEmpty()) {
            // The text is read only if there is a failure; the message is streamed just when the
            // expectation does not hold.
            EXPECT_FALSE(f.has_value()) << r.what << ": " << (f ? f->text.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(f.has_value()) << r.what;
        EXPECT_EQ(f->text, r.text) << r.what;
        // Only the count refusal starts with this word, which lets one loop check both kinds of
        // title.
        const bool countRefusal = r.text.startsWith(QStringLiteral("パターン数"));
        EXPECT_EQ(f->title, countRefusal ? QString() : Title) << r.what;
        EXPECT_EQ(f->style, int(msg::vbInformation)) << r.what;
        // These failures ask for no change of tab; -1 stands for none.
        EXPECT_EQ(f->tab, -1) << r.what;
    }
}

TEST(AutoCalCheck, InclinationLimitsOfTheCriteria)
{
    // Both limits are part of the message, so the user sees the permitted range. The text expects
    // the values 10 and 45 with one decimal.
    const QString tail = QStringLiteral("\r入力範囲：  10.0°～ 45.0° \r\r"
                                        "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
    // Both limits are included, so 10 to 45 passes, while 9.9 and 45.1 fail by their start and end
    // angle. With 0 and 0 the start is reported: 0 is taken as an angle below 10, not as an empty
    // box.
    struct Limits {
        double from, to;
        QString first; // empty: passes
    } rows[] = {
        {10, 45, {}},
        {9.9, 30, QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 ")},
        {20, 45.1, QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。 ")},
        {0, 0, QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 ")},
    };
    for (const Limits& r : rows) {
        CheckCase t(1);
        t.in.inclinationLow = 10;
        t.in.inclinationHigh = 45;
        t.w.Keikaku = {r.from, r.to, 5};
        const auto f = t.run();
        if (r.first.isEmpty()) {
            EXPECT_FALSE(f.has_value()) << r.from;
            continue;
        }
        ASSERT_TRUE(f.has_value()) << r.from;
        EXPECT_EQ(f->text, r.first + tail);
        // A limit violation comes with the exclamation style; the failures in the table test
        // before have the information style.
        EXPECT_EQ(f->style, int(msg::vbExclamation));
        EXPECT_EQ(f->title, Title);
    }
}

TEST(AutoCalCheck, EmptyBoxOutMovesToItsTabAndBox)
{
    // Kinds 1 and 2 share the frame tab and its box. The remaining three have a tab and a box
    // each, numbered by the suffix.
    struct {
        int16_t kind;
        int tab;
        const char* box;
    } rows[] = {{1, TabFrames, "imNumD1_0"}, {2, TabFrames, "imNumD1_0"}, {3, TabHeiban, "imNumD1_1"},
                {4, TabJyuji, "imNumD1_2"}, {5, TabRenzoku, "imNumD1_3"}};
    for (const auto& r : rows) {
        CheckCase t(r.kind);
        // All four diameters are emptied together, so the tab in the result can come only from the
        // structure kind and not from whichever value happens to be missing.
        t.w.Noriwaku.sngAncNukikei = t.w.Heiban.sngAncNukikei = t.w.Jyuji.sngAncNukikei = t.w.Renzoku.sngAncNukikei = 0;
        const auto f = t.run();
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->text, QStringLiteral("アンカー箱抜径が入力されていません。"));
        EXPECT_EQ(f->tab, r.tab);
        EXPECT_EQ(f->focus, QString::fromLatin1(r.box));
    }
    // Kind 9 passes with the frame diameter empty, as no box-out diameter of the frame tab applies
    // to it.
    CheckCase products(9);
    products.w.Noriwaku.sngAncNukikei = 0;
    EXPECT_FALSE(products.run().has_value());
}

TEST(AutoCalCheck, SectionRowsAreStoredBeforeTheSectionsAreChecked)
{
    CheckCase t(2);
    int stored = 0;
    // The callback stands for moving the edited grid rows into the working state. It deselects the
    // only section of kind 2, so the failure below appears only if the callback ran before the
    // sections were read. A check on the old rows would pass.
    t.in.storeSectionRows = [&] {
        ++stored;
        t.w.FrameList->item(2)->DanmenList->item(1)->IsSelect = false;
    };
    const auto f = t.run();
    EXPECT_EQ(stored, 1);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->text, QStringLiteral("反力体断面が選択されていません。確認してください。 "));

    // Products have no section list.
    CheckCase products(9);
    products.in.storeSectionRows = [&] { ++stored; };
    // The result is of no interest here; the counter staying at 1 shows that the callback was not
    // called for kind 9.
    products.run();
    EXPECT_EQ(stored, 1);
}

namespace {

// Everything WriteBack reads or changes: conditions, current and backup anchor records, reaction
// record, frame list, working state and controls. A test sets some of them, calls run and
// compares.
struct WriteBackCase {
    AutoCalcConditions cond;
    lumo::typANCINF anc;
    lumo::typANCINF backup;
    kovo::typHanInf han;
    std::shared_ptr<kovo::CDataGenbaFrameList> frames = checkTestFrames();
    AutoCalWork w;
    AutoCalControls c;

    WriteBackCase()
    {
        anc.sngGRest[1] = 80;
        anc.intTendonNum = 1;
        anc.usrTENDON[0].intMeCode = 99;
        anc.IsFixTd = true;
        anc.sngFixTd = 300;
        // The backup is copied after the common values are set and then given tendon code 5
        // against 99 in the current record. The two differ in nothing else, so the code found
        // after a write-back tells which record the tendons came from.
        backup = anc;
        backup.usrTENDON[0].intMeCode = 5;
        w = loadWork(cond, anc, *frames);
    }

    // The records are passed as pointers and changed in place; the case keeps owning them.
    void run() { WriteBack(w, c, {&cond, &anc, &backup, &han, frames.get()}); }
};

} // namespace

TEST(AutoCalWriteBack, AllowanceByChoice)
{
    // Choices 0 and 1 stand for 0.5 and 1.0, choice 2 takes the 2.5 from the box, and choice 3
    // keeps the 7.5 already in the conditions. The three sources have different values, so a
    // mix-up shows.
    struct {
        double type;
        double expected;
    } rows[] = {{0, 0.5}, {1, 1.0}, {2, 2.5}, {3, 7.5}};
    for (const auto& r : rows) {
        WriteBackCase t;
        t.cond.AutoYotyou = 7.5;
        t.w.YotyouType = r.type;
        t.w.Yotyou = 2.5;
        t.run();
        EXPECT_EQ(t.cond.AutoYotyou, r.expected) << r.type;
        EXPECT_EQ(t.cond.AutoYotyouType, r.type);
    }
}

TEST(AutoCalWriteBack, AnchorBodyCodesBySpecialTendons)
{
    // A non-zero flag replaces the code at its own position and a zero leaves it. At position 2
    // the soil index chooses the new code: 0 gives 2, 1 gives 3 and 2 gives 8. In the first row
    // the index is 1 but no flag is set, so 0, 4, 5, 6 stay.
    struct {
        std::array<int16_t, 4> flags;
        int ssl;
        std::array<int16_t, 4> expected;
    } rows[] = {
        {{0, 0, 0, 0}, 1, {0, 4, 5, 6}},
        {{0, 1, 0, 0}, 1, {0, 8, 5, 6}},
        {{0, 0, 2, 0}, 0, {0, 4, 2, 6}},
        {{0, 0, 2, 0}, 1, {0, 4, 3, 6}},
        {{0, 0, 2, 3}, 2, {0, 4, 8, 2}},
    };
    for (const auto& r : rows) {
        WriteBackCase t;
        t.cond.AutoAncTaiGeo = {0, 4, 5, 6};
        t.w.AncKindFlag = r.flags;
        t.c.sslSoilIndex = r.ssl;
        t.run();
        EXPECT_EQ(t.cond.AutoAncTaiGeo, r.expected);
    }
}

TEST(AutoCalWriteBack, RecordsBackupAndLibraryKeeper)
{
    WriteBackCase t;
    t.w.Pr = 150;
    t.w.IsTdLimit = true;
    t.w.TdLimit = 400;
    t.w.SakukouType = 1;
    t.w.Sakukou = 135;
    t.w.IsRSI = 1;
    t.w.Suihei = {1.5, 2.5, 0.5};
    t.w.Noriwaku.sngAncNukikei = 99;
    // Changed in the working list only, to see the value arrive in the project's list.
    t.w.FrameList->item(1)->DanmenList->item(1)->h = 450;
    t.c.rsiTypeIndex = 0;
    t.c.rsiRepeatText = QStringLiteral("3");
    t.c.shiatuTicked = true;
    t.c.toritukekakuTicked = true;
    t.c.toritukekakuText = QStringLiteral("12.5");
    t.c.autoImageTicked = true;
    t.c.imageFile = QStringLiteral("/tmp/run.avi");
    // Remembered because others may hold the list object itself; write-back has to refill it and
    // not put a new one in its place.
    const auto listObject = t.frames.get();
    t.run();

    // Force and limit go to the current and the backup record alike. If the backup were left out,
    // restoring from it later would bring back the old 80.
    EXPECT_EQ(t.anc.sngGRest[1], 150.0f);
    EXPECT_EQ(t.backup.sngGRest[1], 150.0f);
    EXPECT_TRUE(t.anc.IsTdLimit && t.backup.IsTdLimit);
    EXPECT_EQ(t.backup.sngTdLimit, 400.0f);
    EXPECT_EQ(t.anc.intASakukouType, 1);
    EXPECT_EQ(t.anc.intASakukou, 135);
    // The constructor had switched the fixed anchor force on with 300. Write-back clears both the
    // switch and the value.
    EXPECT_FALSE(t.anc.IsFixTd);
    EXPECT_EQ(t.anc.sngFixTd, 0.0f);
    EXPECT_EQ(t.anc.usrTENDON[0].intMeCode, 5) << "tendons come back from the backup";
    EXPECT_TRUE(t.han.bolShiatuCalcONOFF);
    EXPECT_TRUE(t.cond.AutoShiatuONOFF);
    EXPECT_TRUE(t.cond.AutoToritukeLimit);
    EXPECT_EQ(t.cond.AutoToritukekaku, 12.5);
    EXPECT_TRUE(t.cond.AutoSaveImage);
    EXPECT_EQ(t.cond.AutoImageFile, QStringLiteral("/tmp/run.avi"));
    EXPECT_EQ(t.cond.AutoSuihei, (std::array<double, 3>{1.5, 2.5, 0.5}));
    EXPECT_EQ(t.cond.AutoNoriwaku.sngAncNukikei, 99.0f);
    EXPECT_EQ(t.cond.AutoRSIInjectionType, 0);
    EXPECT_EQ(t.cond.AutoRSIRepeatPourNum, 3);
    // A keeper created only now already returns the written values, so they are held outside the
    // single object and remain after this test.
    qost::DataKeeperForDevoDll keeper;
    EXPECT_EQ(keeper.RSIInjectionType(), 0);
    EXPECT_EQ(keeper.RSIRepeatPourNum(), 3);
    // The project's list object stays and holds copies of the working rows.
    EXPECT_EQ(t.frames.get(), listObject);
    EXPECT_EQ(t.frames->item(1)->DanmenList->item(1)->h, 450);
    // The rows must be separate objects. If they were shared, a later edit on the form would
    // change the project before the next write-back.
    EXPECT_NE(t.frames->item(1), t.w.FrameList->item(1));
}

TEST(AutoCalWriteBack, NonNumericAngleIsNoLimitAndRsiOnlyWithRsiTendons)
{
    WriteBackCase t;
    // Values unlike those in the controls. No RSI tendon is chosen, so 1 and 4 must stay and the 0
    // and "2" of the controls are ignored.
    t.cond.AutoRSIInjectionType = 1;
    t.cond.AutoRSIRepeatPourNum = 4;
    // An empty text becomes the unset marker, not 0, since 0 would be read as a given angle.
    t.c.toritukekakuText = QString();
    t.c.rsiTypeIndex = 0;
    t.c.rsiRepeatText = QStringLiteral("2");
    t.run();
    EXPECT_EQ(t.cond.AutoToritukekaku, vb::UnsetDouble);
    EXPECT_FALSE(t.cond.AutoToritukeLimit);
    EXPECT_EQ(t.cond.AutoRSIInjectionType, 1);
    EXPECT_EQ(t.cond.AutoRSIRepeatPourNum, 4);
}

TEST(AutoCalWriteBack, FailureOnTheWayWritesNothing)
{
    WriteBackCase t;
    t.w.Suihei = {1, 2, 1};
    t.w.Pr = 150;
    t.w.IsRSI = 1;
    t.c.rsiTypeIndex = 0;
    // The largest Integer is 32767, so the conversion raises an error while write-back is under
    // way. Spacing and force were changed too, and neither may have reached the records:
    // conversions that can fail have to come before the first assignment.
    t.c.rsiRepeatText = QStringLiteral("99999"); // beyond an Integer: overflow
    const AutoCalcConditions before = t.cond;
    EXPECT_THROW(t.run(), vb::VbError);
    EXPECT_EQ(t.cond, before);
    EXPECT_EQ(t.anc.sngGRest[1], 80.0f);
    EXPECT_EQ(t.backup.sngGRest[1], 80.0f);
}

TEST(AutoCalBoxes, EmptyRulesPerBox)
{
    // The letters in the rows name the rule for an empty box. Z clears the text and stores 0, z
    // stores 0 and leaves the text, and N stores the unset marker. What counts as zero depends on
    // the box's own format and on the event: for imNumber6 a 0.0 while typing stays on screen and
    // is cleared when the focus leaves.
    struct {
        const char* box;
        std::optional<double> value;
        BoxEvent event;
        double stored;
        bool cleared;
    } rows[] = {
        {"imNPr", 0.0, OnFocusOut, 0, true},                  // Z "0.0"
        {"imNPr", 12.5, OnFocusOut, 12.5, false},
        {"imNumber1_2", 0.0, OnFocusOut, 0, true},            // Z "0.00"
        {"imNumber2_0", 0.0, OnFocusOut, 0, true},            // Z "0"
        {"imNumber3_0", 0.0, OnFocusOut, 0, false},           // N: only the empty box is unset
        {"imNumber3_0", std::nullopt, OnFocusOut, vb::UnsetDouble, false},
        {"imnTheta", std::nullopt, OnFocusOut, vb::UnsetDouble, false},
        {"imNumber5", 0.0, OnFocusOut, 0, true},
        {"imNumber6", 0.0, OnChange, 0, false},               // "0.0" counts only on focus out
        {"imNumber6", 0.0, OnFocusOut, 0, true},
        {"imNumber6", std::nullopt, OnChange, 0, true},
        {"imNumber7", std::nullopt, OnChange, 0, false},      // R
        {"imNSakukou", std::nullopt, OnChange, 0, true},
        {"imNum1_0", std::nullopt, OnFocusOut, 0, false},     // z: text stays
        {"imNumhei1_0", 0.0, OnFocusOut, 0, false},           // z "0.00"
        {"imNumhei3_0", 0.0, OnFocusOut, 0, false},           // Z empty only: a zero is a value
        {"imNumhei3_0", std::nullopt, OnFocusOut, 0, true},
        {"imNMinSize", std::nullopt, OnFocusOut, vb::UnsetDouble, false},
        {"imNMinSize", 0.0, OnFocusOut, 0, false},            // "0.0" is not the zero text "0"
        {"imTNorimenHogoDay", std::nullopt, OnChange, double(vb::UnsetSingle), true},
        {"imNNorimenHogoTanka", 1234.0, OnChange, 1234, false},
        {"imNumD1_2", std::nullopt, OnChange, 0, false},
    };
    for (const auto& r : rows) {
        const BoxEntry* entry = findBox(QString::fromLatin1(r.box));
        ASSERT_NE(entry, nullptr) << r.box;
        AutoCalWork w = loadWork({}, {}, kovo::CDataGenbaFrameList());
        // These two start with other values, so that a stored 0 or marker can be told from a field
        // that was never written.
        w.Niji.dblMinSize = 55;
        w.NorimenHogo.sngHogoDay = 9;
        const BoxWrite out = applyBox(*entry, w, r.value, r.event);
        EXPECT_TRUE(out.written) << r.box;
        EXPECT_EQ(out.clearText, r.cleared) << r.box;
        // The field is looked up in this working state and read as a Double, which is why the
        // Single marker in the table is widened before the comparison.
        EXPECT_EQ(fieldValue(entry->field(w)), r.stored) << r.box;
    }
}

TEST(AutoCalBoxes, EventsAndLoadingOfSharedFields)
{
    AutoCalWork w = loadWork({}, {}, kovo::CDataGenbaFrameList());
    // A focus-out box ignores changes, a change box ignores the focus.
    EXPECT_FALSE(applyBox(*findBox(QStringLiteral("imNPr")), w, 5.0, OnChange).written);
    // Each box has one event that stores its value. The other one must report nothing written,
    // otherwise a half-typed number would reach a box that is meant to wait for the focus to
    // leave.
    EXPECT_FALSE(applyBox(*findBox(QStringLiteral("imNSakukou")), w, 90.0, OnFocusOut).written);
    // One diameter box changes one kind only.
    w.Noriwaku.sngAncNukikei = 100;
    // Three of the kinds' boxes differ only in their suffix; 100 and 110 show that suffix 1
    // reaches the flat block and leaves the frame alone.
    w.Heiban.sngAncNukikei = 110;
    applyBox(*findBox(QStringLiteral("imNumD1_1")), w, std::nullopt, OnChange);
    EXPECT_EQ(w.Noriwaku.sngAncNukikei, 100.0f);
    EXPECT_EQ(w.Heiban.sngAncNukikei, 0.0f);
    // Loading shows markers and the listed zeros as empty boxes.
    w.Keikaku[0] = vb::UnsetDouble;
    // Zero is treated per box when loading: the minimum size and the fixed spacing show it as a
    // number, while the diameter box shows its 0 as empty. The unset angle is empty as well.
    w.Niji.dblMinSize = 0;
    w.Jyuji.dblTateAkiFix = 0;
    EXPECT_FALSE(loadedValue(*findBox(QStringLiteral("imNumber3_0")), w).has_value());
    EXPECT_EQ(loadedValue(*findBox(QStringLiteral("imNMinSize")), w), 0.0);
    EXPECT_EQ(loadedValue(*findBox(QStringLiteral("imNumJyu3_0")), w), 0.0);
    EXPECT_FALSE(loadedValue(*findBox(QStringLiteral("imNumD1_2")), w).has_value());
}

} // namespace tervan
