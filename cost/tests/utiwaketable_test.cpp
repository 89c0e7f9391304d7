// The breakdown window's rules without the window: the day layout, the four
// tabs with their labels, a general line with more lines than the designed
// grid, and the copy text.

#include "amountlines.h"

#include "cost/output/utiwaketable.h"
#include "cost/records/costmarkers.h"

#include <gtest/gtest.h>

namespace qost {

using costtest::AmountLines;
using costtest::Line;
using grid::SheetModel;

namespace {

Line cls(const char* name, const char* unit, float qty, int32_t tanka, int32_t kingaku)
{
    return Line{QString::fromUtf8(name), QString::fromUtf8(unit), qty, tanka, kingaku};
}

// Stage 1, row 1 "削孔工" with four item lines; the labour and the machine
// item have class lines, the last item is the subtotal.
AmountColPtr drilling()
{
    Line labour = cls("労務費", "式", 1, 30000, 30000);
    labour.children = {cls("世話役", "人", 0.5f, 24000, 12000), cls("特殊作業員", "人", 1, 18000, 18000),
                       cls("計", "m", 10, 3000, 30000)};
    Line machine = cls("機械運転費", "式", 1, 20000, 20000);
    machine.children = {cls("削孔機運転", "日", 0.25f, 80000, 20000), cls("計", "m", 10, 2000, 20000)};
    Line material = cls("材料費", "式", 1, kLngUnset, kLngUnset);
    Line total = cls("計", "m", 10, 5000, 50000);
    Line g = cls("削孔工", "m", 10, 5000, 50000);
    g.children = {labour, machine, material, total};
    AmountLines b(1);
    b.general(1, 1, g);
    b.general(1, 2, cls("合計", "", 1, 0, 50000));
    b.rollup(1, {cls("合計", "", 1, 0, 50000)});
    return b.col();
}

struct Filled {
    SheetModel sheet;
    utiwake::Labels labels;
    bool found = false;
};

Filled fill(const clsAmountCol& lines, int tab, int16_t row = 1, bool days = false)
{
    Filled f;
    utiwake::SetupSheet(f.sheet);
    f.found = utiwake::Fill(f.sheet, lines, 1, row, tab, days, f.labels);
    return f;
}

} // namespace

TEST(UtiwakeTable, DayLayoutOnlyForTheFourConcreteKinds)
{
    for (int kind = 0; kind <= 28; ++kind) {
        const bool expected = kind == 7 || kind == 9 || kind == 10 || kind == 11;
        EXPECT_EQ(utiwake::DayLayout(int16_t(kind), true), expected) << kind;
        EXPECT_FALSE(utiwake::DayLayout(int16_t(kind), false)) << kind;
    }
    SheetModel s;
    utiwake::SetupSheet(s);
    utiwake::LayColumns(s, false);
    EXPECT_TRUE(s.isColumnHidden(7));
    EXPECT_TRUE(s.isColumnHidden(8));
    EXPECT_DOUBLE_EQ(s.columnWidth(6), 13.0);
    utiwake::LayColumns(s, true);
    EXPECT_FALSE(s.isColumnHidden(7));
    EXPECT_DOUBLE_EQ(s.columnWidth(6), 8.0);
}

TEST(UtiwakeTable, FirstTabListsTheItemLinesAndTheSubtotal)
{
    const AmountColPtr lines = drilling();
    const Filled f = fill(*lines, 0);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.labels.hyoudai, QStringLiteral("削孔工"));
    EXPECT_EQ(f.sheet.text(1, 1), QStringLiteral("労務費"));
    EXPECT_EQ(f.sheet.text(3, 1), QStringLiteral("式"));
    EXPECT_EQ(f.sheet.text(4, 1), QStringLiteral("1.000"));
    EXPECT_EQ(f.sheet.text(6, 1), QStringLiteral("30,000"));
    EXPECT_EQ(f.sheet.text(5, 3), QString()); // not computed
    // Row 4, the subtotal: no unit and no quantity; its amount and basis
    // make the labels.
    EXPECT_EQ(f.sheet.text(1, 4), QStringLiteral("計"));
    EXPECT_EQ(f.sheet.text(3, 4), QString());
    EXPECT_EQ(f.sheet.text(4, 4), QString());
    EXPECT_EQ(f.sheet.text(1, 5), QString());
    EXPECT_EQ(f.labels.kingaku, QStringLiteral("金額 50,000 円"));
    EXPECT_EQ(f.labels.atari, QStringLiteral("(10 m 当り参考工費)"));
    // Day columns are written only when days are wanted.
    EXPECT_EQ(f.sheet.text(7, 1), QString());
    EXPECT_EQ(fill(*lines, 0, 1, true).sheet.text(8, 1), QStringLiteral("1.500"));
}

TEST(UtiwakeTable, OtherTabsListTheClassLinesOfTheirItem)
{
    const AmountColPtr lines = drilling();
    const struct {
        int tab;
        QStringList names;
        QString kingaku;
        QString atari;
    } cases[] = {
        {1, {"世話役", "特殊作業員", "計"}, "金額 30,000 円", "(10.000 m 当り参考工費)"},
        {2, {"削孔機運転", "計"}, "金額 20,000 円", "(10.000 m 当り参考工費)"},
        // The material item has no class lines: nothing is listed.
        {3, {}, "", "(  当り参考工費)"},
    };
    for (const auto& c : cases) {
        const Filled f = fill(*lines, c.tab);
        for (int r = 0; r < c.names.size(); ++r)
            EXPECT_EQ(f.sheet.text(1, r + 1), c.names[r]) << c.tab;
        EXPECT_EQ(f.sheet.text(1, int(c.names.size()) + 1), QString()) << c.tab;
        EXPECT_EQ(f.labels.kingaku, c.kingaku) << c.tab;
        EXPECT_EQ(f.labels.atari, c.atari) << c.tab;
    }
    const Filled labour = fill(*lines, 1);
    EXPECT_EQ(labour.sheet.text(4, 1), QStringLiteral("0.500"));
    EXPECT_EQ(labour.sheet.text(4, 3), QString()); // the subtotal's quantity stays unwritten
}

TEST(UtiwakeTable, AGeneralLineWithMoreLinesThanTheGridKeepsThemAll)
{
    Line g{QStringLiteral("材料費")};
    for (int i = 1; i <= 34; ++i)
        g.children.push_back(Line{QStringLiteral("材料%1").arg(i), QStringLiteral("kg")});
    AmountLines b(1);
    b.general(1, 1, g);
    b.rollup(1, {Line{QStringLiteral("合計")}});
    const Filled f = fill(*b.col(), 0);
    ASSERT_EQ(f.sheet.rowCount(), 34);
    EXPECT_EQ(f.sheet.text(1, 34), QStringLiteral("材料34"));
    // A missing general line fills nothing.
    EXPECT_FALSE(fill(*b.col(), 0, 5).found);
}

TEST(UtiwakeCopy, TitleTabBasisHeadingAndRowsUpToAnEmptyName)
{
    const AmountColPtr lines = drilling();
    Filled f = fill(*lines, 0);
    EXPECT_EQ(utiwake::CopyText(f.sheet, *lines, f.labels.hyoudai, 0, f.labels.atari, false),
              QString("削孔工 内訳表\n工費内訳\n\t\t\t\t\t\t(10 m 当り参考工費)\n"
                      "名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t摘要\t\n"
                      "労務費\t\t式\t1.000\t30,000\t30,000\t\t\n"
                      "機械運転費\t\t式\t1.000\t20,000\t20,000\t\t\n"
                      "材料費\t\t式\t1.000\t\t\t\t\n"
                      "計\t\t\t\t5,000\t50,000\t\t\n"));
    // The copy stops at the first row without a name.
    f.sheet.setText(1, 2, QString());
    const QString cut = utiwake::CopyText(f.sheet, *lines, f.labels.hyoudai, 0, f.labels.atari, false);
    EXPECT_TRUE(cut.endsWith("労務費\t\t式\t1.000\t30,000\t30,000\t\t\n"));
    // With the day layout: 8 TABs and the two day columns.
    const Filled d = fill(*lines, 1, 1, true);
    const QString days = utiwake::CopyText(d.sheet, *lines, d.labels.hyoudai, 1, d.labels.atari, true);
    EXPECT_TRUE(days.startsWith(QString("削孔工 内訳表\n労務費\n") + QString(8, '\t') + "(10.000 m"));
    EXPECT_TRUE(days.contains("名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t単位日数\t施工日数\t摘要\t\n"));
    EXPECT_EQ(utiwake::CopyText(d.sheet, clsAmountCol{}, d.labels.hyoudai, 1, d.labels.atari, true), QString());
}

} // namespace qost
