/*
 * Tests the rules that accept or refuse an anchor input record, from the pure check up to the
 * library call that shows a box. landslide() and earthRetaining() build valid records, and a test
 * then spoils one value and compares the returned code and message. check() passes its limits
 * directly, while CheckAncData takes them from the shared criteria. The remaining tests cover the
 * methods refused under standard 1 and the completeness rules for a tendon's detail settings.
 */
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/detailcomplete.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using namespace lumo::basAnchor;

namespace {

const QString kCr(QChar(13));

typM0l limits()
{
    typM0l m;
    m.usrVal[0] = {0.0f, 60.0f};
    m.usrVal[1] = {0.0f, 45.0f};
    return m;
}

// A landslide record that passes every rule in gravitational units.
typANCINF landslide()
{
    // The default record alone is refused because it has no tendon, so one is chosen here together
    // with the values its method needs.
    typANCINF a = DefaultAncInf();
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = 1;
    a.usrTENDON[0].intMeCode = 8;
    // Index 0 is checked for unit 0 and index 1 for unit 1; filling both lets one record pass
    // under either unit, here and in usrCond.
    a.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
    a.usrCond[0].sngResFri = 2.0f;
    a.usrCond[1].sngResFri = 0.2f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    return a;
}

typANCINF earthRetaining()
{
    // bytExtType 1 brings the inclination, horizontal force and spacing rules into play, so the
    // values they need are added to a landslide record that already passes the shared rules.
    typANCINF a = landslide();
    a.bytExtType = 1;
    a.sngIncLow = 10.0f;
    a.sngIncUpp = 30.0f;
    a.sngIncInt = 5.0f;
    // The required force sits in the second member, with one entry per unit: 20.0 for unit 0 and
    // 196.1 for unit 1.
    a.usrHor[0] = {0, 20.0f};
    a.usrHor[1] = {0, 196.1f};
    a.sngHInterval = 2.0f;
    return a;
}

// Code 0 is a pass, 1 a broken rule with its message, and 2 incomplete detail settings, for which
// the message stays empty.
struct Outcome {
    int16_t code;
    QString message;
};

// Hands limits() straight to the rules, so callers need no prepared shared state.
Outcome check(const typANCINF& a, int16_t unit = 0)
{
    QString message;
    const int16_t code = CheckAncRules(a, unit, limits(), message);
    return {code, message};
}

// Takes the limits as text because the number of decimals differs from rule to rule and is part of
// the expected message.
QString rangeMessageInputcheck(const QString& label, const QString& lo, const QString& hi)
{
    return label + QStringLiteral("に範囲外の数値が入力されました。") + kCr + QStringLiteral("入力範囲：") + lo
         + QStringLiteral(" ～ ") + hi;
}

} // namespace

TEST(AncInputCheck, ValidRecordsPass)
{
    EXPECT_EQ(check(landslide()).code, 0);
    // The same record is checked again under unit 1, which reads the other entry of the
    // unit-dependent pairs.
    EXPECT_EQ(check(landslide(), 1).code, 0);
    EXPECT_EQ(check(earthRetaining()).code, 0);
    EXPECT_EQ(check(earthRetaining(), 1).code, 0);
    EXPECT_TRUE(check(landslide()).message.isEmpty());
}

TEST(AncInputCheck, FirstFailingRuleGivesItsMessage)
{
    // One row is one way to spoil a record; change may alter a field or replace the whole record,
    // and unit selects the unit system for the check.
    struct Case {
        const char* name;
        std::function<void(typANCINF&)> change;
        int16_t unit;
        QString message;
    };
    const QString noTendon = QStringLiteral("テンドン選択がされていません。") + kCr
                           + QStringLiteral("[アンカー設定]より、テンドンをひとつ以上選択してください。");
    // Rules run in a fixed order and the first failure gives the message, so a row must satisfy
    // the rules ahead of its own. The rounding unit row, for instance, first sets the friction
    // stress to 0.3, because otherwise the check would stop at that rule as the row before it
    // does. Rows about inclination, horizontal force, spacing and drilling start from
    // earthRetaining(), since a landslide record does not reach those rules.
    const Case cases[] = {
        {"default record", [](typANCINF& a) { a = DefaultAncInf(); }, 0, noTendon},
        {"formula", [](typANCINF& a) { a.bytCalType = 2; }, 0, QStringLiteral("計算式の選択に誤りがあります。")},
        {"planned safety factor", [](typANCINF& a) { a.bytCalType = 0; }, 0,
         rangeMessageInputcheck(QStringLiteral("計画安全率"), QStringLiteral("0.01"), QStringLiteral("9.99"))},
        {"restraining effect", [](typANCINF& a) { a.bytEffPul = 3; }, 0,
         QStringLiteral("引き止め効果の選択に誤りがあります。")},
        {"tan phi", [](typANCINF& a) { a.bytEffClamp = 1; }, 0,
         rangeMessageInputcheck(QStringLiteral("tanφ"), QStringLiteral("0.00001"), QStringLiteral("9.99999"))},
        {"inclination reversed", [](typANCINF& a) { a = earthRetaining(); a.sngIncLow = 10; a.sngIncUpp = 5; }, 0,
         QStringLiteral("傾角の指定に誤りがあります。") + kCr + QStringLiteral("開始角度≦終了角度の値を指定してください。")},
        {"inclination unset", [](typANCINF& a) { a = earthRetaining(); a.sngIncUpp = vb::UnsetSingle; }, 0,
         QStringLiteral("アンカー傾角が入力されていません。")},
        {"pitch unset", [](typANCINF& a) { a = earthRetaining(); a.sngIncInt = vb::UnsetSingle; }, 0,
         QStringLiteral("アンカー傾角(ピッチ)が入力されていません。")},
        {"horizontal force in SI", [](typANCINF& a) { a = earthRetaining(); a.usrHor[1].sngHori = 0; }, 1,
         rangeMessageInputcheck(QStringLiteral("必要水平力"), QStringLiteral("0.1"), QStringLiteral("9999.9"))},
        {"spacing per metre", [](typANCINF& a) { a = earthRetaining(); a.sngHInterval = 0; }, 0,
         rangeMessageInputcheck(QStringLiteral("水平間隔"), QStringLiteral("0.01"), QStringLiteral("9.99"))},
        {"drilling diameter", [](typANCINF& a) { a = earthRetaining(); a.intHSakukouType = 1; }, 0,
         rangeMessageInputcheck(QStringLiteral("削孔径"), QStringLiteral("1"), QStringLiteral("999"))},
        {"bond stress", [](typANCINF& a) { a.usrTENDON[0].sngStrsAdh[0] = 0; }, 0,
         rangeMessageInputcheck(QStringLiteral("許容付着応力度"), QStringLiteral("0.1"), QStringLiteral("99.9"))},
        {"rank", [](typANCINF& a) { a.bytTensType = 3; }, 0,
         QStringLiteral("許容引張力の選択に誤りがあります。") + kCr
             + QStringLiteral("仮設、永久(常時)、または永久(地震時)のいずれかを選択してください。")},
        {"skin friction", [](typANCINF& a) { a.usrCond[0].sngResFri = 0.05f; }, 0,
         rangeMessageInputcheck(QStringLiteral("周面摩擦抵抗"), QStringLiteral("0.1"), QStringLiteral("99.9"))},
        {"design safety factor", [](typANCINF& a) { a.usrCond[0].sngDSafetyFac = 0.9f; }, 0,
         rangeMessageInputcheck(QStringLiteral("設計安全率"), QStringLiteral("1.0"), QStringLiteral("9.9"))},
        {"friction stress standard 1", [](typANCINF& a) { a.bytAssType = 1; }, 1,
         rangeMessageInputcheck(QStringLiteral("許容摩擦応力度"), QStringLiteral("0.01"), QStringLiteral("9.99"))},
        {"rounding unit of standard 1",
         [](typANCINF& a) { a.bytAssType = 1; a.usrCond[1].sngStrsFri = 0.3f; a.usrCond[1].sngRndUnit = 0; }, 1,
         rangeMessageInputcheck(QStringLiteral("丸め単位"), QStringLiteral("0.1"), QStringLiteral("5.0"))},
    };
    for (const Case& c : cases) {
        // A fresh valid record per row keeps one change from affecting the next row.
        typANCINF a = landslide();
        c.change(a);
        const Outcome o = check(a, c.unit);
        // The row's name is added to the failure output, since the assertion is shared by the
        // whole table.
        EXPECT_EQ(o.code, 1) << c.name;
        EXPECT_EQ(o.message, c.message) << c.name;
    }
}

TEST(AncInputCheck, InclinationLimitsAreInclusive)
{
    typANCINF a = earthRetaining();
    a.sngIncLow = 0.0f; // equal to the lowest limit
    a.sngIncUpp = 45.0f;
    EXPECT_EQ(check(a).code, 0);

    // Just 0.1 above the upper limit. This message differs from the general range text: it shows
    // the limits in degrees and names the menu where they can be changed.
    a.sngIncUpp = 45.1f;
    const Outcome o = check(a);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.message, QStringLiteral("アンカー傾角の終了角が制限範囲を超えています。 ") + kCr
                             + QStringLiteral("入力範囲：  0.0°～ 45.0° ") + kCr + kCr
                             + QStringLiteral("※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。"));
}

TEST(AncInputCheck, MethodsWithoutBondStressAndIncompleteDetails)
{
    typANCINF a = landslide();
    a.usrTENDON[0].intMeCode = 9; // SuperMC takes no bond stress
    a.usrTENDON[0].sngStrsAdh = {0, 0};
    EXPECT_EQ(check(a).code, 0);
    // Back on method 8 the same zero stresses are refused, which shows that the pass above came
    // from the method and not from the values.
    a.usrTENDON[0].intMeCode = 8;
    EXPECT_EQ(check(a).code, 1);

    // RSI without its pipe bond: code 2, no message text.
    a.usrTENDON[0] = landslide().usrTENDON[0];
    a.usrTENDON[0].intMeCode = 17;
    a.usrTENDONDetail[0].RSI_TauR = 1.5f;
    const Outcome o = check(a);
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(o.message.isEmpty());
    // With both RSI values above zero the detail settings are complete and the code returns to 0.
    a.usrTENDONDetail[0].RSI_TauTa = 1.0f;
    EXPECT_EQ(check(a).code, 0);
}

TEST(AncInputCheck, LibraryCheckShowsOneBoxWithItsTitle)
{
    resetState();
    // CheckAncData has no limits parameter, so they must be in the shared criteria before the
    // first call.
    state().criteria.pusrM0 = limits();
    msg::ScriptedResponder boxes;

    EXPECT_EQ(CheckAncData(landslide()), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());

    EXPECT_EQ(CheckAncData(DefaultAncInf()), 1);
    typANCINF rsi = landslide();
    // Method 20 with untouched detail settings gives code 2. The rules leave the message empty for
    // that code, so the box text expected below comes from CheckAncData itself.
    rsi.usrTENDON[0].intMeCode = 20;
    EXPECT_EQ(CheckAncData(rsi), 2);

    // Two refused records give two boxes; the valid record before them gave none.
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("入力条件エラー"));
    EXPECT_EQ(boxes.messages()[0].style, msg::vbExclamation);
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("テンドン選択がされていません。")));
    EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("詳細設定内の入力条件が不十分です。") + kCr
                                            + QStringLiteral("再度条件を確認してください。"));
    resetState();
}

TEST(AncInputCheck, BuildingGuidelineRefusesSomeMethods)
{
    typANCINF a = landslide();
    a.intTendonNum = 2;
    a.usrTENDON[1].intCode = 1;
    // The refused method sits in the second slot, so that intTendonNum decides whether it is
    // looked at.
    a.usrTENDON[1].intMeCode = 19;
    EXPECT_TRUE(CheckBuildingMethods(a)); // standard 0 allows all
    // Under standard 1, method 19 of material 1 is refused, and one such entry among the chosen
    // tendons is enough to fail the record.
    a.bytAssType = 1;
    EXPECT_FALSE(CheckBuildingMethods(a));
    a.intTendonNum = 1; // the refused entry is no longer chosen
    EXPECT_TRUE(CheckBuildingMethods(a));
    a.usrTENDON[0].intCode = 2;
    a.usrTENDON[0].intMeCode = 7; // method 7 of another material is allowed
    EXPECT_TRUE(CheckBuildingMethods(a));
}

TEST(DetailComplete, RulesPerMethod)
{
    // The results are numeric truth values: -1 for complete and 0 for incomplete.
    TypDetailItemInf d = emptyDetailItem();
    EXPECT_EQ(IsDetailComplete(0, 7, d), -1); // flag other than 1
    // With flag 1 the item is really examined: method 7 needs values that an empty item lacks,
    // whereas method 11 needs none.
    EXPECT_EQ(IsDetailComplete(1, 7, d), 0);
    EXPECT_EQ(IsDetailComplete(1, 11, d), -1);
    EXPECT_EQ(IsDetailComplete(1, 19, d), -1); // estimate formula needs no k
    // Type 1 makes the k value necessary, and since it is still unset the same item turns from
    // complete to incomplete.
    d.KUSABI_k_type = 1;
    EXPECT_EQ(IsDetailComplete(1, 19, d), 0);

    TypDetailItemInf m;
    // These three values are enough for method 15 as long as IntGenbaHikinuki keeps its initial
    // value.
    m.sngqu = 10;
    m.sngPoason = 0.3f;
    m.sngFai = 30;
    EXPECT_EQ(IsDetailComplete(1, 15, m), -1);
    // With this set to 1, method 16 also needs sngMaxKajyuu, so the result is 0 until 500 is
    // entered.
    m.IntGenbaHikinuki = 1;
    EXPECT_EQ(IsDetailComplete(1, 16, m), 0);
    m.sngMaxKajyuu = 500;
    EXPECT_EQ(IsDetailComplete(1, 16, m), -1);
}
