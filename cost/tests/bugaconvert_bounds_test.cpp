// The labour-rate conversion gives the assembly and fixing tables the bounds
// of the current file, whatever first bounds the old file's tables had.

#include "cost_support.h"

#include "cost/files/bugafile.h"

namespace qost {

using namespace qost;

namespace {

class BugaConvertBounds : public costtest::CostFixture {};

// An old file whose two tables have the given first upper indexes and reach
// product code 29; every value is 100 x first index + product code.
QByteArray oldFile(int procFirst, int fixFirst)
{
    typBUGA old = costtest::smallBugaRecord();
    auto fill = [](int16_t& n1, int16_t& n2, vb::DynArray<float, 2>& t, int first) {
        n1 = static_cast<int16_t>(first);
        n2 = 29;
        t.redim({static_cast<std::size_t>(first) + 1, 30});
        for (int i = 0; i <= first; ++i)
            for (int m = 0; m <= 29; ++m)
                t(i, m) = static_cast<float>(i * 100 + m);
    };
    fill(old.BugaA1.usrProc.intNum1, old.BugaA1.usrProc.intNum2, old.BugaA1.usrProc.sglTable, procFirst);
    fill(old.BugaA1.usrFix.intNum1, old.BugaA1.usrFix.intNum2, old.BugaA1.usrFix.sglTable, fixFirst);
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
        EXPECT_EQ(proc.sglTable(2, 29), 229.0f);
        EXPECT_EQ(proc.sglTable(9, 29), c.procFirst >= 9 ? 929.0f : 0.0f);
        EXPECT_EQ(fix.sglTable(4, 12), c.fixFirst >= 4 ? 412.0f : 0.0f);
        EXPECT_EQ(proc.sglTable(5, 31), 0.0f);
    }
}

} // namespace qost
