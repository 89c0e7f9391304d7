// The settings dialog's rules without a window: kind groups and their memory,
// page sets, back-fill product rules, the confirmation checks in their order,
// the bearing-strength rule, the safety-factor cells, the back-fill list
// rebuild and the kind overview.

#include "reaction/setting/kindoverview.h"
#include "reaction/setting/settingrules.h"
#include "reaction/setting/settingsheets.h"
#include "reaction/setting/settingwork.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"
#include "han_fixture.h"

#include <gtest/gtest.h>

namespace kovo {

using namespace setting;

namespace {

// Drives the setting rules directly on plain records, with no dialog open. Most tests walk a table
// of cases, build a fresh record for each row and print the row's key on failure. The confirmation
// test works differently: it keeps one SettingWork and repairs one fault at a time, so each
// expectation relies on the assignments before it. The sheet tests store texts into a record and
// read them back. NoLong is the value that an empty box holds in the back-fill size lists.
constexpr int32_t NoLong = INT32_MIN;

TEST(SettingRules, KindGroupsAndTheirMemory)
{
    // The position in the array is the kind. Kinds 0 to 4 form group 0; group 1 is 5 to 10 plus
    // the later 17 and 19; group 2 is 11 to 16 plus 18 and 20. A plain range test would therefore
    // misplace 17 and 19.
    const int16_t groups[21] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2};
    for (int16_t k = 0; k < 21; ++k)
        EXPECT_EQ(GetKindGroup(k), groups[k]) << k;
    // A kind past the table still gets a group, 2, but it cannot be opened: OpeningKind turns both
    // 25 and -1 into kind 0.
    EXPECT_EQ(GetKindGroup(25), 2);
    EXPECT_EQ(OpeningKind(25), 0);
    EXPECT_EQ(OpeningKind(-1), 0);

    // A new memory already holds a kind for the other groups: remembering 3 fills only the first
    // slot and leaves 5 and 14 as they were.
    LastKinds last = NewLastKinds();
    RememberKindOfGroup(last, 3);
    EXPECT_EQ(last, (LastKinds{3, 5, 14}));
    // Kind 17 belongs to group 1, so it replaces 5 in the second slot and not the 14 of group 2.
    RememberKindOfGroup(last, 17);
    RememberKindOfGroup(last, 0);
    EXPECT_EQ(last, (LastKinds{0, 17, 14}));
}

TEST(SettingRules, PagesFollowKindModelAndDesignMethod)
{
    struct Case {
        int16_t kind, kouzou, calcType;
        std::vector<int> pages;
    };
    // Pages 0, 10 and 12 appear in every row. Kinds 2 and 3 show page 2 where 0, 1 and 4 show page
    // 1. A kouzou of 1 puts page 5 in place of 3 or 4. Kind 0 with calcType 0 has pages 8 and 9,
    // the other rows with a calculation page have 7, and only kind 5 adds 11.
    const Case cases[] = {
        {0, 0, 0, {0, 1, 3, 6, 8, 9, 10, 12}},
        {1, 0, 1, {0, 1, 3, 6, 7, 10, 12}},
        {0, 1, 0, {0, 1, 5, 6, 8, 9, 10, 12}},
        {2, 0, 0, {0, 2, 4, 6, 7, 10, 12}},
        {3, 1, 0, {0, 2, 5, 6, 7, 10, 12}},
        {4, 0, 0, {0, 1, 3, 6, 7, 10, 12}},
        {5, 1, 0, {0, 7, 10, 11, 12}},
        {13, 0, 0, {0, 10, 12}},
    };
    for (const Case& c : cases) {
        const PageSet p = VisiblePages(c.kind, c.kouzou, c.calcType);
        // The visible indexes are gathered in rising order, so the comparison catches an extra
        // page as well as a missing one.
        std::vector<int> shown;
        for (int i = 0; i < PageCount; ++i)
            if (p[std::size_t(i)])
                shown.push_back(i);
        EXPECT_EQ(shown, c.pages) << c.kind << "/" << c.kouzou << "/" << c.calcType;
    }
    // Changing either argument away from 0 is enough to hide the frame.
    EXPECT_TRUE(FormulaFrameVisible(0, 0));
    EXPECT_FALSE(FormulaFrameVisible(0, 1));
    EXPECT_FALSE(FormulaFrameVisible(2, 0));
    EXPECT_EQ(ModelFrameCaption(3), QStringLiteral("十字ブロックを梁のモデルとして検討"));
}

TEST(SettingRules, BackFillProductsAndTheirPlateShape)
{
    typHanInf r;
    // Each kind keeps its sub-type in a field of its own, hence a setter function per row instead
    // of a plain number.
    struct Case {
        int16_t kind;
        std::function<void(typHanInf&)> sub;
        bool registered;
        int16_t index;
    };
    // The product index is not simply the sub-type: Type_FFU 0 gives 2 and 1 gives 0, and Type_RCC
    // 1 gives 2. Type_KTB 3 shows that one kind can have both registered and unregistered
    // products.
    const Case cases[] = {
        {6, [](typHanInf& h) { h.Type_PC[0] = 2; }, true, 2},
        {7, [](typHanInf& h) { h.Type_PUC[0] = 1; }, true, 1},
        {11, [](typHanInf& h) { h.Type_FFU = 0; }, true, 2},
        {11, [](typHanInf& h) { h.Type_FFU = 1; }, true, 0},
        {12, [](typHanInf& h) { h.Type_KTB = 2; }, true, 2},
        {12, [](typHanInf& h) { h.Type_KTB = 3; }, false, -1},
        {17, [](typHanInf& h) { h.Type_RCC = 1; }, true, 2},
        {18, [](typHanInf& h) { h.Type_KIT = 1; }, true, 1},
        {5, [](typHanInf&) {}, false, -1},
        {0, [](typHanInf&) {}, false, -1},
    };
    for (const Case& c : cases) {
        // A new record per row keeps a sub-type set for one kind from reaching the next.
        typHanInf h;
        h.Type_Han = c.kind;
        c.sub(h);
        // Both functions have to agree: an unregistered product answers false and index -1.
        EXPECT_EQ(IsUragomeTankaProduct(h), c.registered) << c.kind;
        EXPECT_EQ(GetUragomeProductIndex(h), c.index) << c.kind;
    }
}

TEST(SettingRules, BackFillSizesRiseFromTheLeft)
{
    // Empty entries are skipped and equal neighbours pass, so 20, empty, 20, 30 is in order, and
    // so is a list with no entry. In the bad lists 30 is followed by 20 across a gap, and 15 comes
    // after 20 although the rest rises.
    const std::vector<std::vector<int32_t>> good = {{20, NoLong, 20, 30, NoLong}, {NoLong, NoLong, NoLong, NoLong, NoLong}};
    const std::vector<std::vector<int32_t>> bad = {{30, NoLong, 20, NoLong, NoLong}, {10, 20, 15, 40, 50}};
    CDataUragome u;
    for (const auto& sizes : good) {
        u.SetSizeList = std::make_shared<CDataUragome::LongList>(sizes);
        EXPECT_TRUE(CheckUragomeSizeOrder(u));
    }
    for (const auto& sizes : bad) {
        u.SetSizeList = std::make_shared<CDataUragome::LongList>(sizes);
        EXPECT_FALSE(CheckUragomeSizeOrder(u));
    }
}

// Holds the record under test in a state that confirms without a refusal. The module state is
// global and outlives the fixture, so it is reset here; otherwise the onward flags of an earlier
// test would still be set. IsSiji is switched off because it demands a bearing capacity.
class SettingConfirm : public ::testing::Test {
protected:
    SettingConfirm()
    {
        mSubHanryoku::resetState();
        w.Han.IsSiji = false;
    }
    // Turns the optional refusal into its message; an empty string stands for a confirmation that
    // went through.
    QString refusal()
    {
        auto r = CheckConfirmation(w);
        return r ? r->message : QString();
    }
    SettingWork w;
};

TEST_F(SettingConfirm, ChecksRunInOrderAndOnlyTheFirstFaultShows)
{
    EXPECT_EQ(refusal(), QString());
    w.Han.IsSiji = true;
    EXPECT_EQ(refusal(), QStringLiteral("地盤の許容支持力が未入力です。"));
    w.Han.Siji = 200;

    // Back-fill with registered prices for GRASP: page 12 comes to the front.
    w.Han.Type_Han = 5;
    // The GRASP cover is already unset here, yet the back-fill refusal is the one returned, which
    // proves that the back-fill checks run first.
    w.Han2.Grasp_c = vb::UnsetDouble;
    w.Uragome.IsUragome = true;
    auto r = CheckConfirmation(w);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->toUragomePage);
    EXPECT_TRUE(r->message.contains(QStringLiteral("\n「単価を指定する」を選択してください。")));

    // Kind 5 has no registered product, so only entered prices (TankaType 1) get past the page
    // refusal. The size order is looked at next, before the missing mortar thickness.
    w.Uragome.TankaType = 1;
    w.Uragome.SetSizeList = std::make_shared<CDataUragome::LongList>(std::vector<int32_t>{30, NoLong, 20, NoLong, NoLong});
    EXPECT_TRUE(refusal().startsWith(QStringLiteral("裏込め工の単価設定の受圧板寸法が間違っています。")));
    w.Uragome.SetSizeList = std::make_shared<CDataUragome::LongList>(std::vector<int32_t>{20, NoLong, 20, 30, NoLong});
    EXPECT_EQ(refusal(), QStringLiteral("概算工事費設定のモルタルの平均厚さが未入力です。"));
    w.Uragome.SetMortarH = 10;
    w.Uragome.Ritu = vb::UnsetInteger;
    EXPECT_EQ(refusal(), QStringLiteral("概算工事費設定の裏込め工の施工率が未入力です。"));
    w.Uragome.Ritu = 100;
    // The thickness in MortarH is asked for once it is to be added to the plate and MortarHType is
    // 1.
    w.Uragome.IsAddPlate = true;
    w.Uragome.MortarHType = 1;
    EXPECT_EQ(refusal(), QStringLiteral("自動計算時の反力体厚さに含める裏込め厚さが未入力です。"));
    w.Uragome.MortarH = 50;

    // GRASP: the cover before the bearing, both unset.
    EXPECT_EQ(refusal(), QStringLiteral("GRASP詳細設定の芯かぶりが未入力です。"));
    w.Han2.Grasp_c = 88;
    EXPECT_EQ(refusal(), QStringLiteral("GRASP詳細設定の地盤の限界支持力が未入力です。"));
    w.Han.G_Jiban = 500;
    EXPECT_EQ(refusal(), QString());

    // Registered prices without a chosen thickness, for a product that has them.
    w.Han.Type_Han = 12;
    w.Uragome.TankaType = 0;
    EXPECT_EQ(refusal(), QStringLiteral("概算工事費設定のモルタルの平均厚さが未選択です。"));
    // Type_KTB 3 has no registered price, so the refusal that leads to the back-fill page returns.
    w.Han.Type_KTB = 3;
    EXPECT_TRUE(CheckConfirmation(w)->toUragomePage);
}

TEST_F(SettingConfirm, BearingStrengthFollowsKindAndDesignMethod)
{
    w.Seinou.fck = 18;
    w.Han.Kyoyou[1] = 24;
    struct Case {
        int16_t kind, method;
        float expected;
    };
    // With method 0, kinds 0 and 1 take fck (18). Method 1, or kind 3, takes Kyoyou[1] (24). Kind
    // 7 keeps what it had.
    for (const Case c : {Case{0, 0, 18}, Case{1, 0, 18}, Case{0, 1, 24}, Case{3, 0, 24}, Case{7, 0, 5}}) {
        w.Han.Type_Han = c.kind;
        w.Han.WakuCalcType = c.method;
        // Reset on every round, so that a 5 afterwards means the rule left the value alone.
        w.Han.Shiatsu[1] = 5;
        ApplyShiatsuRule(w.Han, w.Seinou);
        EXPECT_EQ(w.Han.Shiatsu[1], c.expected) << c.kind << "/" << c.method;
    }
}

TEST_F(SettingConfirm, ButtonsSetTheOnwardFlagsOnlyWhenConfirmed)
{
    EXPECT_FALSE(PressButton(w, SettingButton::Cancel));
    EXPECT_EQ(w.OkFlag, 0);
    w.Han.IsSiji = true;
    // True is the answer to a refused press. Cancel and a confirmed press both return false, and
    // OkFlag tells them apart: 0 for cancel, -1 for confirmed.
    EXPECT_TRUE(PressButton(w, SettingButton::ToCalc));
    EXPECT_EQ(w.OkFlag, 0);
    EXPECT_FALSE(mSubHanryoku::state().GoToCalc);
    w.Han.IsSiji = false;
    EXPECT_FALSE(PressButton(w, SettingButton::ToAuto));
    EXPECT_EQ(w.OkFlag, -1);
    EXPECT_TRUE(mSubHanryoku::state().GoToAuto);
    EXPECT_FALSE(mSubHanryoku::state().GoToCalc);
}

TEST(SettingSheets, SafetyFactorCellsMapToTheirFactors)
{
    // The pair is column, then row. The fifth Gammab sits in column 3, while the third is in
    // column 4.
    EXPECT_EQ(FactorOfCell(1, 5), (FactorRef{FactorRef::C, 2}));
    EXPECT_EQ(FactorOfCell(2, 5), (FactorRef{FactorRef::S, 1}));
    EXPECT_EQ(FactorOfCell(4, 3), (FactorRef{FactorRef::b, 3}));
    EXPECT_EQ(FactorOfCell(3, 5), (FactorRef{FactorRef::b, 5}));
    EXPECT_EQ(FactorOfCell(7, 1), (FactorRef{FactorRef::i, 1}));
    EXPECT_FALSE(FactorOfCell(8, 1));
    // Every shown cell reads and writes the factor its edit stores.
    CDataGammaKeisuu g;
    float v = 1.0f;
    for (const auto& [cell, ref] : FactorCells()) {
        EXPECT_EQ(FactorOfCell(cell.first, cell.second), ref);
        StoreFactor(g, ref, v);
        EXPECT_EQ(ReadFactor(g, ref), v);
        // The value moves on at each step, so reading a neighbour's factor cannot match by luck.
        v += 0.05f;
    }
}

TEST(SettingSheets, BackFillSheetReplacesTheListsItShares)
{
    CDataUragome module;
    CDataUragome copy;
    // Copy takes over the list pointers, not the lists. Storing a sheet must therefore put new
    // lists into the copy; writing into the old ones would change the module's record before
    // confirmation.
    copy.Copy(module);
    ASSERT_EQ(copy.SetSizeList, module.SetSizeList); // shared until confirmation
    UragomeSheetTexts t;
    t.mortarH = QStringLiteral("10");
    t.size = {QStringLiteral("100"), QString(), QStringLiteral("200"), QString(), QString()};
    t.price = {QStringLiteral("15000"), QString(), QString(), QString(), QString()};
    t.day = {QStringLiteral("12.5"), QString(), QString(), QString(), QString()};
    StoreUragomeSheet(copy, t);
    EXPECT_NE(copy.SetSizeList, module.SetSizeList);
    // The module's list still has its five empty entries, so the edit did not reach it.
    EXPECT_EQ(*module.SetSizeList, CDataUragome::LongList(5, NoLong));
    EXPECT_EQ(*copy.SetSizeList, (CDataUragome::LongList{100, NoLong, 200, NoLong, NoLong}));
    EXPECT_EQ((*copy.SetPriceList)[0], 15000);
    EXPECT_EQ((*copy.SetDayList)[0], 12.5f);
    EXPECT_EQ((*copy.SetDayList)[4], vb::UnsetSingle);
    EXPECT_EQ(copy.SetMortarH, 10);
    t.mortarH.clear();
    StoreUragomeSheet(copy, t);
    EXPECT_EQ(copy.SetMortarH, vb::UnsetInteger);
    EXPECT_EQ(UragomeSheetOf(copy).size[2], QStringLiteral("200"));
}

TEST(SettingOverview, TextsTablesAndPicturesPerKind)
{
    hantest::ProgramFolder folder;
    KindOverview o;
    ASSERT_TRUE(o.load(folder.file(QStringLiteral("SettingOverview.txt"))));
    // Parts joined by two CRs; empty parts keep their breaks.
    EXPECT_TRUE(o.genbaText(0).startsWith(QStringLiteral("・亀裂の多い地盤や地盤反力の低い地盤に用いられ、設計アンカーカの")));
    EXPECT_TRUE(o.genbaText(0).contains(QStringLiteral("格子間隔\r  （枠スパン）")));
    EXPECT_TRUE(o.genbaText(0).endsWith(QStringLiteral("3.0mのものが多い\r\r\r\r")));
    EXPECT_EQ(o.genbaSource(2), QStringLiteral("グラウンドアンカー工設計指針(H4.11):JH日本道路公団　より引用"));
    EXPECT_EQ(o.genbaText(5), QString());
    EXPECT_EQ(o.features(19)[2], QStringLiteral("・NETIS（No.KT-070066）に登録された受圧板"));
    EXPECT_EQ(o.features(15)[2], QStringLiteral("・ざぶとん裏込工法を採用すれば、地山の凹凸に確実に密着できる"));
    EXPECT_EQ(o.features(4)[0], QString());

    // Texts are kept as delivered, including the leading blank in the last column. A dash is a
    // real table entry, while kind 2 answers with an empty text.
    const SizeTable t12 = o.sizeTable(12);
    EXPECT_EQ(t12[0], (SizeRow{QStringLiteral("クロス"), QStringLiteral("350～1000"), QStringLiteral("150～300"), QStringLiteral(" 97～355")}));
    EXPECT_EQ(t12[3].header, QStringLiteral("オクト(全面緑化型)"));
    const SizeTable t10 = o.sizeTable(10);
    EXPECT_EQ(t10[0].header, QStringLiteral("クロス"));
    EXPECT_EQ(t10[0].load, QStringLiteral("-"));
    EXPECT_EQ(t10[2].weight, QStringLiteral("1153～7063"));
    EXPECT_EQ(t10[3], (SizeRow{"-", "-", "-", "-"}));
    EXPECT_EQ(o.sizeTable(2)[0].load, QString());

    EXPECT_EQ(ProductPictureName(13, 3), QStringLiteral("DCRスクエアミニ.bmp"));
    // Without a chosen product (-1) kind 13 has no picture, but kind 5 has a single one that needs
    // no choice.
    EXPECT_EQ(ProductPictureName(13, -1), QString());
    EXPECT_EQ(ProductPictureName(5, -1), QStringLiteral("GRASP.bmp"));
    EXPECT_EQ(ProductPictureName(8, 2), QString());
    EXPECT_EQ(ProductPictureName(2, 0), QString());
    EXPECT_TRUE(QFile::exists(PictureFile(folder.dataPath, ProductPictureName(16, 1))));
    EXPECT_FALSE(IsWebAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(IsWebAddress(QStringLiteral("https://example.org/p")));
}

} // namespace

} // namespace kovo
