// The labour-rate conversion gives the assembly and fixing tables the bounds
// of the current file, whatever first bounds the old file's tables had.

#include "cost_support.h"
#include "rate_values.h"

#include "cost/files/bugafile.h"

namespace qost {

using namespace qost;

namespace {

class BugaConvertBounds : public costtest::CostFixture {};

// The value at first index i and product code m of each table, one of its
// own for every position within the range of the editor's cells: assembly
// 0.01～9.99 (two decimals), fixing 0.1～9.9 (one decimal, repeating only
// after 99 positions).
float procRate(int i, int m)
{
    return costtest::nthRate(i * 40 + m + 1, 0.0, 2, 999);
}
float fixRate(int i, int m)
{
    return costtest::nthRate(i * 30 + m, 0.1, 1, 99);
}

// An old file whose two tables have the given first upper indexes and reach
// product code 29, numbered by procRate and fixRate.
QByteArray oldFile(int procFirst, int fixFirst)
{
    typBUGA old = costtest::smallBugaRecord();
    auto fill = [](int16_t& n1, int16_t& n2, vb::DynArray<float, 2>& t, int first, float (*rate)(int, int)) {
        n1 = static_cast<int16_t>(first);
        n2 = 29;
        t.redim({static_cast<std::size_t>(first) + 1, 30});
        for (int i = 0; i <= first; ++i)
            for (int m = 0; m <= 29; ++m)
                t(i, m) = rate(i, m);
    };
    fill(old.BugaA1.usrProc.intNum1, old.BugaA1.usrProc.intNum2, old.BugaA1.usrProc.sglTable, procFirst, &procRate);
    fill(old.BugaA1.usrFix.intNum1, old.BugaA1.usrFix.intNum2, old.BugaA1.usrFix.sglTable, fixFirst, &fixRate);
    return basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeaderH22), {}, old);
}

} // namespace

TEST_F(BugaConvertBounds, TablesTakeTheCurrentFirstBounds)
{
    struct Case {
        int procFirst, fixFirst;
    };
    // Shorter than the current tables, longer, and as they are.
    const Case cases[] = {{6, 2}, {12, 7}, {9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.procFirst << "/" << c.fixFirst);
        writeFile(QStringLiteral("Old.b22"), oldFile(c.procFirst, c.fixFirst));
        ASSERT_EQ(basF_BUGA::ConvertBugaFileH22(QStringLiteral("Old.b22"), QStringLiteral("New.b130")), 0);

        // What the saved file holds, read back.
        resetState();
        state().mainExePath = basePath();
        ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("New.b130")), 0);
        const auto& proc = state().bugaData.BugaA1.usrProc;
        const auto& fix = state().bugaData.BugaA1.usrFix;
        EXPECT_EQ(proc.intNum1, 9);
        EXPECT_EQ(proc.sglTable.count(0), 10u);
        EXPECT_EQ(fix.intNum1, 4);
        EXPECT_EQ(fix.sglTable.count(0), 5u);
        // The rates of product code 30 over the whole first index.
        EXPECT_EQ(proc.sglTable(8, 30), 0.3f);
        EXPECT_EQ(proc.sglTable(9, 30), kSglUnset);
        EXPECT_EQ(fix.sglTable(3, 30), 2.1f);
        EXPECT_EQ(fix.sglTable(4, 30), kSglUnset);
        // Old values kept where they fit, new positions 0.
        EXPECT_EQ(proc.sglTable(2, 29), procRate(2, 29));
        EXPECT_EQ(proc.sglTable(9, 29), c.procFirst >= 9 ? procRate(9, 29) : 0.0f);
        EXPECT_EQ(fix.sglTable(4, 12), c.fixFirst >= 4 ? fixRate(4, 12) : 0.0f);
        EXPECT_EQ(proc.sglTable(5, 31), 0.0f);
    }
}

} // namespace qost
