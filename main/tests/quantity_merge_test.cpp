// Merging anchor types of one anchor length: weighted averages, the closure
// on the reference length, the merged row's place, the refusals and the
// silent endings, and the confirmation.

#include "main/quantity/anctypemerge.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;

namespace {

// One grid row as cell texts. The soils stand in the order Soil1 to Soil5, and an empty text means
// that the type has no such soil.
struct MergeRow {
    QString name;
    QString count;
    QString thickness;
    std::array<QString, 5> soils;
    QString remark;
};

struct MergeFixture {
    AncTypeGrid grid;
    msg::ScriptedResponder responder;
    int confirmations = 0;
    bool answer = true;
    CDataAncTyouList shownSelected;
    CDataAncTyouList shownMerged;
    double shownLength = 0;
    QString shownTendon;

    explicit MergeFixture(const std::vector<MergeRow>& rows)
    {
        // The first box text is the 1.5 added to the anchor length to give the tendon length, so
        // 10.0 becomes 11.5.
        grid.setBoxTextSource([] { return AnchorBoxTexts{QStringLiteral("1.5"), {}, {}, {}}; });
        auto& s = grid.sheet();
        s.setRowCount(int(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Sheet rows count from 1, the vector from 0.
            const int r = int(i) + 1;
            grid.FormatAnchorRow(r);
            s.setText(AncCol::Name, r, rows[i].name);
            s.setText(AncCol::Count, r, rows[i].count);
            s.setText(AncCol::Thickness, r, rows[i].thickness);
            for (int k = 0; k < 5; ++k)
                s.setText(AncCol::Soil1 + k, r, rows[i].soils[size_t(k)]);
            s.setText(AncCol::Remark, r, rows[i].remark);
        }
        // Must follow the cell texts: the anchor and tendon lengths are worked out from them, and
        // the merge compares those lengths.
        grid.RecalcAnchorRows();
    }

    MergeResult merge(int first, int last, int active = -1)
    {
        // The active row is set apart from the block because it supplies the reference length;
        // without an argument it is the first selected row.
        grid.sheet().setActiveCell(1, active < 0 ? first : active);
        grid.sheet().setSelection({1, first, 14, last});
        return MergeAnchorTypes(grid, [this](double length, const QString& tendon, const CDataAncTyouList& selected,
                                             const CDataAncTyouList& merged) {
            ++confirmations;
            shownLength = length;
            shownTendon = tendon;
            shownSelected.Clear();
            // Copies are kept, since the tests look at the lists after the merge has returned.
            shownSelected.Copy(selected);
            shownMerged.Clear();
            shownMerged.Copy(merged);
            return answer;
        });
    }
    QString text(int col, int row) const { return grid.sheet().text(col, row); }
    // Name, count, thickness and the five soil texts of a row.
    QStringList row(int r) const
    {
        QStringList t{text(AncCol::Name, r), text(AncCol::Count, r), text(AncCol::Thickness, r)};
        for (int c = AncCol::Soil1; c <= AncCol::Soil5; ++c)
            t << text(c, r);
        return t;
    }
};

} // namespace

// Both rows are 10.0 long: 0.4 + 3.3 + 3.3 + 3.0 and 0.3 + 3.2 + 3.2 + 3.3. Weighted by the counts
// 1 and 2, the thickness is (0.4 + 0.6) / 3 = 0.33, cut to 0.3, and the soils are 3.23, 3.23 and
// 3.2, each rounded to 3.2. That adds up to 9.9, so the missing 0.1 goes to the first of the
// largest soils, which becomes 3.3.
TEST(QuantityMerge, WorkedExampleAveragesAndClosesOnTheReferenceLength)
{
    MergeFixture f({{"first", "1", "0.4", {"3.3", "3.3", {}, "3.0", {}}, "remark 1"},
                    {"second", "2", "0.3", {"3.2", "3.2", {}, "3.3", {}}, "remark 2"}});
    const MergeResult r = f.merge(1, 2);
    EXPECT_EQ(r.outcome, MergeOutcome::Merged);
    EXPECT_EQ(f.confirmations, 1);
    EXPECT_DOUBLE_EQ(f.shownLength, 10.0);
    EXPECT_EQ(f.shownTendon, QStringLiteral("11.5"));
    ASSERT_EQ(f.shownSelected.count(), 2);
    ASSERT_EQ(f.shownMerged.count(), 1);
    const auto& m = *f.shownMerged.item(1);
    EXPECT_EQ(m.AncHonsuu, 3);
    EXPECT_DOUBLE_EQ(m.HanPlateAtusa, 0.3);
    EXPECT_DOUBLE_EQ(m.SakukouList()[0], 3.3); // the first of the equal largest
    EXPECT_DOUBLE_EQ(m.SakukouList()[1], 3.2);
    // A soil that neither row has stays unset instead of averaging to 0.
    EXPECT_EQ(m.SakukouList()[2], vb::UnsetDouble);
    EXPECT_DOUBLE_EQ(m.SakukouList()[3], 3.2);
    EXPECT_NEAR(m.AnchorTyou(), 10.0, 1E-9);

    EXPECT_EQ(f.grid.AnchorRowCount(), 1);
    EXPECT_EQ(f.row(1), (QStringList{"first", "3", "0.3", "3.3", "3.2", "", "3.2", ""}));
    EXPECT_EQ(f.text(AncCol::Remark, 1), QStringLiteral("remark 1"));
    EXPECT_EQ(f.text(AncCol::AnchorLen, 1), QStringLiteral("10.000"));
    EXPECT_EQ(f.text(AncCol::TendonLen, 1), QStringLiteral("11.5"));
    EXPECT_TRUE(f.responder.messages().isEmpty());

    // The dialog's grids show the selected rows and the merged row.
    grid::SheetModel list;
    FillMergeSheet(list, f.shownSelected, f.shownTendon, true);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.text(3, 2), QStringLiteral("11.5"));
    EXPECT_EQ(list.text(4, 2), QStringLiteral("10.0"));
    // The drilled length is the soils alone, 3.3 + 3.3 + 3.0, without the thickness.
    EXPECT_EQ(list.text(6, 1), QStringLiteral("9.6"));
    EXPECT_EQ(list.text(3, grid::SheetModel::HeadingRow), QStringLiteral("アンカー1本当たり数量　(m/本)"));
    grid::SheetModel one;
    FillMergeSheet(one, f.shownMerged, f.shownTendon, false);
    EXPECT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.text(0, 1), QStringLiteral("統合後"));
    EXPECT_EQ(one.text(4, 1), QStringLiteral("10.0"));
    EXPECT_TRUE(one.isRowHidden(grid::SheetModel::HeadingRow));
    EXPECT_EQ(one.cell(4, 1).backColor, 0xDAFEEAu);
}

// Rows 2 to 4 all have 12.0 + 0.5 = 12.5 and merge into one with count 2 + 3 + 4 = 9. The rows
// below move up, and the sheet is filled up again to its 21 rows.
TEST(QuantityMerge, MergedRowTakesTheTopmostSelectedPlace)
{
    const std::array<QString, 5> len12{"12.0", {}, {}, {}, {}};
    MergeFixture f({{"r1", "1", "0.5", {"9", {}, {}, {}, {}}, {}},
                    {"", "2", "0.5", len12, "top remark"},
                    {"r3", "3", "0.5", len12, {}},
                    {"r4", "4", "0.5", len12, {}},
                    {"r5", "5", "0.5", {"7.25", {}, {}, {}, {}}, {}},
                    {"r6", "6", "0.5", {"1", {}, {}, {}, {}}, {}}});
    EXPECT_EQ(f.grid.totalCount(), 21);
    // Row 3 is active, so a merged row named "r3" would show that the name came from the active
    // row rather than the topmost one.
    EXPECT_EQ(f.merge(2, 4, 3).outcome, MergeOutcome::Merged);
    EXPECT_EQ(f.grid.AnchorRowCount(), 4);
    EXPECT_EQ(f.grid.totalCount(), 21);
    // The topmost row's name wins, also when it is empty.
    EXPECT_EQ(f.row(2), (QStringList{"", "9", "0.5", "12.0", "", "", "", ""}));
    EXPECT_EQ(f.text(AncCol::Remark, 2), QStringLiteral("top remark"));
    EXPECT_EQ(f.text(AncCol::Name, 1), QStringLiteral("r1"));
    EXPECT_EQ(f.text(AncCol::Name, 3), QStringLiteral("r5"));
    EXPECT_EQ(f.text(AncCol::Name, 4), QStringLiteral("r6"));
    // Rows outside the selection are written back with one decimal.
    EXPECT_EQ(f.text(AncCol::Soil1, 3), QStringLiteral("7.3"));
    EXPECT_EQ(f.grid.ancCountText(), QStringLiteral("アンカータイプ数 ：  4"));
}

TEST(QuantityMerge, ASoilClassOnlySomeRowsHaveIsAveragedOverTheWholeCount)
{
    // Counts 1 and 3, 軟岩 4.0 only in the first row: 1.0 before the closure.
    MergeFixture f({{"a", "1", "1.0", {"1.0", {}, {}, "4.0", {}}, {}},
                    {"b", "3", "1.0", {"5.0", {}, {}, {}, {}}, {}}});
    // The merged row is finished before the question is asked, so its values can be checked even
    // though the answer is no.
    f.answer = false;
    EXPECT_EQ(f.merge(1, 2).outcome, MergeOutcome::Cancelled);
    const auto& m = *f.shownMerged.item(1);
    EXPECT_DOUBLE_EQ(m.SakukouList()[3], 1.0);
    // 粘性土 (1 + 15) / 4 = 4.0 is the largest and closes on 6.0: 6 - 1 - 1 = 4.
    EXPECT_DOUBLE_EQ(m.SakukouList()[0], 4.0);
    EXPECT_EQ(m.SakukouList()[4], vb::UnsetDouble);
    // Cancelled: the grid and its block stay as they were.
    EXPECT_EQ(f.row(1), (QStringList{"a", "1", "1.0", "1.0", "", "", "4.0", ""}));
    EXPECT_EQ(f.grid.AnchorRowCount(), 2);
    EXPECT_EQ(f.grid.sheet().selection(), (grid::CellBlock{1, 1, 14, 2}));
}

// Each case ends before the confirmation and leaves the rows as they were. Refusals and a single
// selected row show one information message; a missing reference and a failed average end without
// any.
TEST(QuantityMerge, RefusalsAndSilentEndings)
{
    // With the thickness 0.5 used below this makes an anchor length of 10.0.
    const std::array<QString, 5> ten{"9.5", {}, {}, {}, {}};
    struct Case {
        const char* what;
        std::vector<MergeRow> rows;
        int first, last, active;
        MergeOutcome outcome;
        QString message;
    };
    // Rows are checked from the top, so the missing count in row 2 is reported before the missing
    // thickness in row 3. The "no thickness" case has 10 m of soil, which equals the reference
    // length, so a length difference cannot be what refuses it. 9.6 + 0.5 = 10.1 is too long, and
    // counts of 0 leave no weight to divide by.
    const std::vector<Case> cases{
        {"one row", {{"a", "1", "0.5", ten, {}}, {"b", "1", "0.5", ten, {}}}, 1, 1, 1, MergeOutcome::SingleRow,
         MsgMergeSelectRange},
        {"empty active row", {{"a", "1", "0.5", ten, {}}, {}}, 1, 2, 2, MergeOutcome::NoReference, {}},
        {"count before thickness, from the top",
         {{"a", "1", "0.5", ten, {}}, {"b", "", "0.5", ten, {}}, {"c", "1", "", ten, {}}}, 1, 3, 1,
         MergeOutcome::Refused, MsgMergeNoCount},
        {"no thickness", {{"a", "1", "0.5", ten, {}}, {"c", "1", "", {"10", {}, {}, {}, {}}, {}}}, 1, 2, 1,
         MergeOutcome::Refused, MsgMergeNoThickness},
        {"0.1 longer", {{"a", "1", "0.5", ten, {}}, {"b", "1", "0.5", {"9.6", {}, {}, {}, {}}, {}}}, 1, 2, 1,
         MergeOutcome::Refused, MsgMergeOtherLength},
        {"counts of 0", {{"a", "0", "0.5", ten, {}}, {"b", "0", "0.5", ten, {}}}, 1, 2, 1, MergeOutcome::Failed, {}},
    };
    for (const Case& c : cases) {
        MergeFixture f(c.rows);
        // Taken before the merge so that any rewritten cell shows up, including a mere change of
        // decimals.
        QList<QStringList> before;
        for (int r = 1; r <= f.grid.AnchorRowCount(); ++r)
            before << f.row(r);
        const MergeResult r = f.merge(c.first, c.last, c.active);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(f.confirmations, 0) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(f.responder.messages().isEmpty()) << c.what;
        } else {
            ASSERT_EQ(f.responder.messages().size(), 1) << c.what;
            EXPECT_EQ(f.responder.messages().at(0).text, c.message) << c.what;
            EXPECT_EQ(f.responder.messages().at(0).icon(), msg::vbInformation) << c.what;
        }
        for (int row = 1; row <= f.grid.AnchorRowCount(); ++row)
            EXPECT_EQ(f.row(row), before.at(row - 1)) << c.what;
    }
    EXPECT_TRUE(MsgMergeNoCount.endsWith(QStringLiteral("\rもう一度確認して下さい。")));
}

// Calls MergeItems directly, where success is a merged item and every ending tested here is a null
// pointer without a message.
TEST(QuantityMerge, LengthsWithinOneMillionthMergeAndCountOverflowEndsSilently)
{
    const double ref = 10.0;
    auto item = [](int16_t n, double thickness, double soil) {
        auto i = std::make_shared<CDataAncTyouItem>();
        i->AncHonsuu = n;
        i->HanPlateAtusa = thickness;
        i->SetSakukouList(soil, 1);
        return i;
    };
    // Written straight into the types, so the lengths are not cut to three
    // decimals by a cell text.
    const auto merged = MergeItems({item(2, 0.5, 9.5), item(2, 0.5, 9.5000004)}, ref);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->AncHonsuu, 4);
    EXPECT_DOUBLE_EQ(merged->SakukouList()[0], 9.5);

    // 30000 + 3000 = 33000 exceeds 32767, the largest 16-bit count. The next two calls give null
    // for a total count of 0 and for a single item.
    EXPECT_EQ(MergeItems({item(30000, 0.5, 9.5), item(3000, 0.5, 9.5)}, ref), nullptr);
    EXPECT_EQ(MergeItems({item(0, 0.5, 9.5), item(0, 0.5, 9.5)}, ref), nullptr);
    EXPECT_EQ(MergeItems({item(3, 0.5, 9.5)}, ref), nullptr);
}
