// The drilling-length rules without the window: row totals, the checks on
// OK, taking the lengths back, the scaffold arithmetic and the SSL soil code.

#include "cost_support.h"

#include "cost/output/diglform.h"
#include "cost/records/costmarkers.h"

namespace qost {

using grid::SheetModel;

namespace {

// n rows of the length grid; cells as text, row by row from column 2.
SheetModel lengths(const std::vector<std::vector<const char*>>& rows)
{
    SheetModel s(kDigLColumns, int(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            s.setText(int(c) + kDigLColThick, int(r) + 1, QString::fromUtf8(rows[r][c]));
    digl::UpdateTotals(s);
    return s;
}

} // namespace

TEST(DigLRules, TotalsCountHiddenSoilColumns)
{
    SheetModel s = lengths({{"0.3", "", "2.5", "3"}, {"", "", "", ""}});
    s.setColumnHidden(4, true); // "粘性土" hidden
    digl::UpdateTotals(s);
    EXPECT_FLOAT_EQ(digl::RowTotal(s, 1), 5.8f);
    EXPECT_EQ(s.text(kDigLColTotal, 1), QStringLiteral("5.8"));
    EXPECT_EQ(s.text(kDigLColTotal, 2), QStringLiteral("0"));
}

TEST(DigLRules, ChecksOnOkStopAtTheFirstFailure)
{
    const QString enter = QStringLiteral("削孔長を入力してください。");
    const QString body = QStringLiteral("削孔長≧アンカー体長となるように、入力してください。");
    const QString area = QStringLiteral("足場面積の設定を入力してください。");
    const SheetModel s = lengths({{"", "", "5.5"}, {"", "", ""}, {"", "", "7"}});
    const struct {
        bool perAnchor, readOnly, freeL, ashiba;
        float fixL;
        const char* areaText;
        QString message;
    } cases[] = {
        // Per one anchor: only row 1 counts; 5.5 m is short of a 6.0 m body.
        {true, false, false, false, 6.0f, "", body},
        {true, false, false, false, 5.5f, "", {}},
        // With a free length the body length does not count.
        {true, false, true, false, 6.0f, "", {}},
        // All stages: the empty row 2 is refused.
        {false, false, true, false, 0, "", enter},
        // The read-only list passes without checks.
        {false, true, false, true, 6.0f, "", {}},
        // Scaffolding needs the box of the chosen unit.
        {true, false, true, true, 0, " ", area},
        {true, false, true, true, 0, "12.5", {}},
    };
    for (const auto& c : cases) {
        digl::OkCheck k{c.perAnchor, c.readOnly, c.freeL, c.fixL, c.ashiba, QString::fromUtf8(c.areaText)};
        EXPECT_EQ(digl::CheckOnOk(s, k), c.message) << c.perAnchor << c.readOnly << c.freeL << c.ashiba;
    }
}

TEST(DigLRules, TakesTheLengthsBackAndTheFormCopiesEntriesOneToEleven)
{
    DigLForm form;
    form.SetStepNum(2);
    DigLengths in{};
    in.fill(4.0f);
    form.SetDigL(1, in, 0.25f);
    EXPECT_EQ(form.GetDigL(1)[0], 0.0f);
    EXPECT_EQ(form.GetDigL(1)[11], 4.0f);
    EXPECT_EQ(form.GetDigL(1)[12], 0.0f);

    const SheetModel s = lengths({{"0.5", "", "0", "3.25"}, {"", "1", "", ""}});
    digl::TakeLengths(s, form);
    EXPECT_EQ(form.GetFrameThick(1), 0.5f);
    EXPECT_EQ(form.GetFrameThick(2), kSglUnset);
    const DigLengths a = form.GetDigL(1);
    EXPECT_EQ(a[1], kSglUnset);
    EXPECT_EQ(a[2], 0.0f);
    EXPECT_EQ(a[3], 3.25f);
    EXPECT_EQ(a[11], 4.0f); // kept as handed in
    EXPECT_EQ(form.GetDigL(2)[1], 1.0f);
    EXPECT_EQ(digl::LengthText(kSglUnset), QString());
    EXPECT_EQ(digl::LengthText(3.25f), QStringLiteral("3.25"));
}

TEST(DigLRules, ScaffoldAreasAndQuantity)
{
    EXPECT_DOUBLE_EQ(digl::AllStagesArea(12.5, 4), 50.0);
    EXPECT_DOUBLE_EQ(digl::PerStageArea(30, 4), 7.5);
    EXPECT_DOUBLE_EQ(digl::PerStageArea(10, 3), 3.333);
    EXPECT_DOUBLE_EQ(digl::PerStageArea(20, 3), 6.667);
    EXPECT_EQ(digl::QuantityText(12.5, 2.5), QStringLiteral("31.250"));
    EXPECT_EQ(digl::QuantityText(12.5, 10), QStringLiteral("125.000"));
}

TEST(DigLRules, SslSoilCode)
{
    const struct {
        int method, standard, choice, previous, code;
    } cases[] = {
        {71, 1, 0, 5, 2}, {71, 1, 1, 5, 3}, {71, 1, 2, 5, 8}, {71, 2, 2, 5, 2}, {70, 1, 0, 5, 8}, {12, 1, 2, 5, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(digl::SslSoilCode(int16_t(c.method), int16_t(c.standard), c.choice, int16_t(c.previous)), c.code)
            << c.method << "/" << c.standard << "/" << c.choice;
}

} // namespace qost
