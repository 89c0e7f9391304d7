// Damaged values on their way into the anchor calculation: the input check
// refuses a value that is not a finite number with the range message of its
// entry and a landslide inclination outside its entry range; the calculation
// itself builds no inclination list from such bounds and never lets a count or
// an index wrap.

#include "anchor/calc/designforce.h"
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/anchorstate.h"
#include "calc_support.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace lumo;
using namespace lumo::calctest;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
const QString CR(QChar(13));

// A landslide record that passes every rule (SI units), inclinations 20 to 40.
typANCINF passing()
{
    typANCINF a = landslideRecord();
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 5;
    addTendon(a, 1, 8, 0, 8.0f, 0.8f);
    return a;
}

QString rangeMessage(const char* label, const char* lo, const char* hi)
{
    return QString::fromUtf8(label) + QStringLiteral("に範囲外の数値が入力されました。") + CR
           + QStringLiteral("入力範囲：") + QString::fromUtf8(lo) + QStringLiteral(" ～ ") + QString::fromUtf8(hi);
}

} // namespace

TEST(CalcDamagedInput, TheInputCheckRefusesNonFiniteAndOutOfRangeValues)
{
    // Earth-retaining inclinations limited to 0° to 45°.
    typM0l limits;
    limits.usrVal[1] = {0.0f, 45.0f};
    QString message;
    ASSERT_EQ(basAnchor::CheckAncRules(passing(), 1, limits, message), 0) << qPrintable(message);

    struct Case {
        const char* what;
        std::function<void(typANCINF&)> damage;
        int16_t code;
        QString message;
    };
    const Case cases[] = {
        {"NaN restraining force", [](typANCINF& a) { a.sngGRest[1] = kNaN; }, 1,
         rangeMessage("必要抑止力", "0.0", "9999.0")},
        {"NaN restraining force of the other unit", [](typANCINF& a) { a.sngGRest[0] = kNaN; }, 1,
         rangeMessage("必要抑止力", "0.0", "9999.0")},
        {"NaN lower inclination", [](typANCINF& a) { a.sngGIncLow = kNaN; }, 1,
         rangeMessage("アンカー傾角(開始角)", "0.0", "90.0")},
        {"upper inclination beyond its entry", [](typANCINF& a) { a.sngGIncUpp = 163900; }, 1,
         rangeMessage("アンカー傾角(終了角)", "0.0", "90.0")},
        {"infinite upper inclination", [](typANCINF& a) { a.sngGIncUpp = kInf; }, 1,
         rangeMessage("アンカー傾角(終了角)", "0.0", "90.0")},
        {"pitch beyond its entry", [](typANCINF& a) { a.sngGIncInt = 50; }, 1,
         rangeMessage("アンカー傾角(ピッチ)", "0.0", "45.0")},
        {"NaN slip-surface angle", [](typANCINF& a) { a.sngGrade = kNaN; }, 1,
         rangeMessage("すべり面勾配", "-90.00", "90.00")},
        {"infinite spacing", [](typANCINF& a) { a.sngGHInterval = -kInf; }, 1,
         rangeMessage("水平間隔", "0.01", "9.99")},
        {"NaN bond of a method the bond rule passes over", [](typANCINF& a) {
             a.usrTENDON[0].intMeCode = 9;
             a.usrTENDON[0].sngStrsAdh[1] = kNaN;
         },
         1, rangeMessage("許容付着応力度", "0.01", "9.99")},
        {"NaN detail value", [](typANCINF& a) { a.usrTENDONDetail[0].sngqu = kNaN; }, 2, QString()},
        {"NaN earth-retaining inclination", [](typANCINF& a) {
             a.bytExtType = 1;
             a.sngIncLow = kNaN;
             a.sngIncUpp = 30;
         },
         1, QStringLiteral("アンカー傾角の開始角が制限範囲を超えています。 ") + CR + QStringLiteral("入力範囲：  0.0°～ 45.0° ")
                + CR + CR
                + QStringLiteral("※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。")},
    };
    for (const Case& c : cases) {
        typANCINF a = passing();
        c.damage(a);
        const int16_t code = basAnchor::CheckAncRules(a, 1, limits, message);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }

    // Unset inclinations are left to the calling dialog, as before.
    typANCINF unset = passing();
    unset.sngGIncLow = unset.sngGIncUpp = unset.sngGIncInt = vb::UnsetSingle;
    EXPECT_EQ(basAnchor::CheckAncRules(unset, 1, limits, message), 0) << qPrintable(message);
}

TEST(CalcDamagedInput, NoInclinationListFromBoundsThatAreNotFinite)
{
    struct Case {
        float a, e, p;
    };
    const Case cases[] = {
        {kNaN, 45, 5}, {20, kNaN, 5}, {20, 45, kNaN}, {20, kInf, 5}, {-kInf, 20, 1}, {20, 45, kInf},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_EQ(basCal::MakeIncList(f.ctx(), c.a, c.e, c.p), 0) << c.a << " " << c.e << " " << c.p;
        EXPECT_EQ(state().calc.intIncCount, 0);
    }
}

TEST(CalcDamagedInput, CountsAndIndexesNeverWrap)
{
    // An inclination range far beyond any entry: the list count would pass
    // 32 767; the calculation stops with the overflow error instead.
    Fixture f;
    try {
        basCal::MakeIncList(f.ctx(), 0, 163900, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), int32_t(vb::ErrNo::Overflow));
    }
    EXPECT_EQ(state().calc.intIncCount, 0);

    std::vector<float> list(31);
    EXPECT_THROW(basCal::StoreGrowing(list, -1, 1.0f), vb::VbError);
    EXPECT_EQ(list.size(), 31u);
    int16_t count = INT16_MAX;
    EXPECT_THROW(basCal::CountUp(count), vb::VbError);
    EXPECT_EQ(count, INT16_MAX);
}
