/*
 * Tests lookups that turn codes into names, limits and titles for the entry side. The first test
 * reads catalogue data from an AnchorDataTree; the other two fill the shared state by hand, call
 * the lookup and reset the state afterwards.
 */
#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrylookups.h"
#include "anchordata_support.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::basAnchor;

TEST(EntryLookups, NamesOfAStandardFromTheDeliveredCatalogue)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    msg::ScriptedResponder boxes;

    // plate starts with a text of its own, so the comparison below shows that a found row
    // overwrites it.
    QString plate = QStringLiteral("前"), anc, kikaku;
    EXPECT_TRUE(GET_DBName(1, 1, 1, plate, anc, kikaku));
    EXPECT_EQ(anc, QStringLiteral("仮設アンカー"));
    EXPECT_EQ(kikaku, QStringLiteral("φ15.2"));
    EXPECT_EQ(plate, QStringLiteral("支圧板(標準)"));

    QString nut, anc2, kikaku2;
    // -5 differs from the expected 1, so the checks below prove that both numbers were written.
    int16_t teityaku = -5, kakou = -5;
    EXPECT_TRUE(GET_TeityakuguInfo(1, 1, 1, anc2, kikaku2, teityaku, nut, kakou));
    EXPECT_EQ(anc2, QStringLiteral("仮設アンカー"));
    EXPECT_EQ(nut, QStringLiteral("アンカーヘッド"));
    EXPECT_EQ(teityaku, 1);
    EXPECT_EQ(kakou, 1);

    // A code pair without rows leaves the texts as they were passed.
    QString p = QStringLiteral("p"), a = QStringLiteral("a"), k = QStringLiteral("k");
    EXPECT_TRUE(GET_DBName(7, 7, 0, p, a, k));
    EXPECT_EQ(p + a + k, QStringLiteral("pak"));
    EXPECT_TRUE(boxes.messages().isEmpty());
    resetState();
}

TEST(EntryLookups, LimitsCarryTheConstantKusabiRange)
{
    resetState();
    CriteriaValues& c = state().criteria;
    c.pusrM0.usrVal[1] = {5.0f, 45.0f};
    c.pusrM0.strRef[0] = QStringLiteral("基準");
    c.pusrM1.intRe = 1;
    // The M2 and M3 ranges are copied from the criteria, whereas the KUSABI range of 1 to 3 is
    // expected although nothing here sets it.
    c.pusrM2 = {3.0f, 10.0f, 1, {}};
    c.pusrM3 = {4.0f, 50.0f, 0, {}};
    const AncLimit l = AncLimitGet();
    EXPECT_EQ(l.pusrM0.usrVal[1].sngUpp, 45.0f);
    EXPECT_EQ(l.pusrM0.strRef[0], QStringLiteral("基準"));
    EXPECT_EQ(l.pusrM1.intRe, 1);
    EXPECT_EQ(l.pusrM2.sngUpp, 10.0f);
    EXPECT_EQ(l.pusrM2.intReCal, 1);
    EXPECT_EQ(l.pusrM3.sngLow, 4.0f);
    EXPECT_EQ(l.pusrKUSABI.sngLow, 1.0f);
    EXPECT_EQ(l.pusrKUSABI.sngUpp, 3.0f);
    EXPECT_EQ(l.pusrKUSABI.intReCal, 0);
    resetState();
}

TEST(EntryLookups, StandardTitleOfACalculationRecord)
{
    resetState();
    // With no records at all, index 0 is already out of range and raises error 9, subscript out of
    // range.
    state().calc.usrCalInf.clear(); // no calculation has created the arrays
    try {
        Anc_Syubetu(0);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }

    resetState();
    CalcState& c = state().calc;
    // The title is found in two steps: the record's intMethRow picks cache row 3, then its
    // intStaNo picks standard 2 within that row.
    c.usrTmstCache[3].usrSTA[2].strStaTitl = QStringLiteral("F-TA型");
    // Row 3 is the fourth row, so the count has to be 4 to include it.
    c.intTmstCacheCount = 4;
    typCALINF r;
    r.intMethRow = 3;
    r.usrTendon.intStaNo = 2;
    basCal::AddCalRecord(r);
    EXPECT_EQ(Anc_Syubetu(0), QStringLiteral("F-TA型"));
    resetState();
}
