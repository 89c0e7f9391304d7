// The small dialogs of the quantity take-off as a user works them: the soil
// classes (defaults, edits, "初期値に戻す", cancel and close box), the bulk
// naming dialog and the merge confirmation.

#include "main/forms/dlgsuuryouancname.h"
#include "main/forms/dlgsuuryoudoshitsu.h"
#include "main/forms/dlgsuuryoutougou.h"
#include "main/project/projectdata.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/colors.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

DlgSuuryouDoshitsu::SoilClassTable qtySoilDefaults()
{
    DlgSuuryouDoshitsu::SoilClassTable t{};
    prj::SetDefaultQtySoilClasses(t);
    return t;
}

// Two anchor types: 3.0 m 粘性土 and 6.5 m 軟岩 for the first, nothing for
// the second.
qost::AncRows qtyTwoTypes()
{
    qost::AncRows rows(3);
    rows[1].usrDigL.sglLength[2] = 3.0f;
    rows[1].usrDigL.sglLength[8] = 6.5f;
    return rows;
}

QComboBox* qtyClassCombo(QWidget* dlg, int row)
{
    return testsupport::find<QComboBox>(dlg, QStringLiteral("CmbDoshitsu_%1").arg(row));
}

} // namespace

TEST(SuuryouDoshitsu, ShowsTheTableAndTheDrilledLengths)
{
    const qost::AncRows rows = qtyTwoTypes();
    DlgSuuryouDoshitsu dlg(rows, 2, qtySoilDefaults());
    const int expected[9] = {0, 0, 1, 1, 1, 2, 3, 4, 4}; // positions of the defaults
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(qtyClassCombo(&dlg, r)->currentIndex(), expected[r - 1]) << "row " << r;
    EXPECT_EQ(qtyClassCombo(&dlg, 1)->count(), 5);

    const auto* depth = testsupport::find<QWidget>(&dlg, QStringLiteral("sprDigDepth"));
    ASSERT_TRUE(depth);
    const grid::SheetModel& s = *static_cast<const ui::SheetView*>(depth)->sheet();
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("3.0"));
    EXPECT_EQ(s.text(7, 1), QStringLiteral("6.5"));
    for (int c : {2, 3, 4, 5, 6, 8, 9})
        EXPECT_TRUE(s.text(c, 1).isEmpty()) << "column " << c;
    for (int c = 1; c <= 9; ++c)
        EXPECT_TRUE(s.text(c, 2).isEmpty());
    EXPECT_EQ(s.text(1, 0), QStringLiteral("粘性土"));
    EXPECT_EQ(s.text(9, 0), QStringLiteral("硬岩"));
    // A reference grid: no cell takes an entry, and every cell is drawn in
    // the grey of read-only values, not in the white of an entry.
    const auto* view = static_cast<const ui::SheetView*>(depth);
    const QColor grey = ui::toQColor(ui::ButtonFace, view->palette());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 9; ++c) {
            const QModelIndex cell = view->model()->index(r - 1, c - 1);
            EXPECT_FALSE(view->model()->flags(cell) & Qt::ItemIsEditable) << r << "," << c;
            EXPECT_EQ(view->model()->data(cell, Qt::BackgroundRole).value<QColor>(), grey) << r << "," << c;
        }
}

TEST(SuuryouDoshitsu, TheDepthGridShowsEveryLengthWithOneNumberOfDecimals)
{
    // Lengths come from the design to the millimetre; the grid shows them all
    // with the decimals the most exact one needs, so that a column does not
    // mix 19.85 and 19.325.
    struct Case {
        float first, second; // 砂質土 of types 1 and 2
        QString shownFirst, shownSecond;
    };
    const Case cases[] = {
        {19.85f, 19.325f, QStringLiteral("19.850"), QStringLiteral("19.325")},
        {4.0f, 12.25f, QStringLiteral("4.00"), QStringLiteral("12.25")},
        {6.5f, 10.0f, QStringLiteral("6.5"), QStringLiteral("10.0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownSecond.toStdString());
        qost::AncRows rows(3);
        rows[1].usrDigL.sglLength[3] = c.first;
        rows[2].usrDigL.sglLength[3] = c.second;
        rows[2].usrDigL.sglLength[8] = 2.5f; // 軟岩, another column in the same format
        DlgSuuryouDoshitsu dlg(rows, 2, qtySoilDefaults());
        const auto* depth = testsupport::find<ui::SheetView>(&dlg, QStringLiteral("sprDigDepth"));
        const grid::SheetModel& s = *depth->sheet();
        EXPECT_EQ(s.text(2, 1), c.shownFirst);
        EXPECT_EQ(s.text(2, 2), c.shownSecond);
        EXPECT_EQ(s.text(7, 2), QString::number(2.5, 'f', int(c.shownSecond.size() - c.shownSecond.indexOf('.') - 1)));
        // What the cell shows is what it holds for the eye: the view draws the text.
        EXPECT_EQ(depth->model()->data(depth->model()->index(0, 1)).toString(), c.shownFirst);
    }
}

TEST(SuuryouDoshitsu, OkStoresTheChoiceCancelAndCloseBoxKeepTheTable)
{
    const qost::AncRows rows = qtyTwoTypes();
    struct Case {
        const char* how;
        bool stored;
    };
    for (const Case c : {Case{"OKButton", true}, Case{"CancelButton", false}, Case{"close", false}}) {
        DlgSuuryouDoshitsu::SoilClassTable table = qtySoilDefaults();
        testsupport::ModalAnswer answer([&c](QWidget* dlg) {
            // 崩積土 (row 3) to 玉石混り土, then the defaults back on 砂礫 only
            // after "初期値に戻す" for a cancelled run.
            qtyClassCombo(dlg, 3)->setCurrentIndex(2);
            if (QLatin1String(c.how) == QLatin1String("close")) {
                dlg->close();
                return;
            }
            testsupport::click(dlg, QLatin1String(c.how));
        });
        const bool ok = DlgSuuryouDoshitsu::ShowForm(rows, 2, table);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(ok, c.stored) << c.how;
        EXPECT_EQ(table[4], c.stored ? 3 : 2) << c.how;
        EXPECT_EQ(table[2], 1);
        EXPECT_EQ(table[10], 5);
    }
}

TEST(SuuryouDoshitsu, DefaultsButtonRestoresTheGridNotTheTable)
{
    DlgSuuryouDoshitsu::SoilClassTable table = qtySoilDefaults();
    table[4] = 3; // 崩積土 in 玉石混り土 from an earlier choice
    table[9] = 4; // 中硬岩 in 軟岩
    const qost::AncRows rows = qtyTwoTypes();
    DlgSuuryouDoshitsu dlg(rows, 1, table);
    dlg.show();
    EXPECT_EQ(qtyClassCombo(&dlg, 3)->currentIndex(), 2);
    EXPECT_EQ(qtyClassCombo(&dlg, 8)->currentIndex(), 3);
    ASSERT_TRUE(testsupport::click(&dlg, QStringLiteral("CmbDefault")));
    EXPECT_EQ(qtyClassCombo(&dlg, 3)->currentIndex(), 1);
    EXPECT_EQ(qtyClassCombo(&dlg, 8)->currentIndex(), 4);
    EXPECT_EQ(dlg.chosen()[4], 2);
    EXPECT_EQ(dlg.chosen()[9], 5);
    // One anchor type (earth-retaining anchors): one row of lengths.
    EXPECT_EQ(static_cast<ui::SheetView*>(testsupport::find<QWidget>(&dlg, QStringLiteral("sprDigDepth")))
                  ->sheet()
                  ->rowCount(),
              1);
}

TEST(SuuryouAncName, OpensOnTheStoredChoiceAndHandsBackWhatIsLeft)
{
    struct Case {
        int16_t basis;
        const char* button;
        int16_t result;
        int16_t basisBack;
        const char* suffixBack;
    };
    // The option is switched to anchor length and the suffix typed over in
    // both runs; only "一括入力" takes the typed suffix.
    for (const Case c : {Case{1, "OKButton", -1, 0, "型"}, Case{1, "CancelButton", 0, 0, " タイプ"}}) {
        int16_t basis = c.basis;
        QString suffix = QStringLiteral(" タイプ");
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            EXPECT_TRUE(testsupport::find<QRadioButton>(dlg, QStringLiteral("OptDispType_1"))->isChecked());
            EXPECT_EQ(testsupport::find<QLabel>(dlg, QStringLiteral("LbLName"))->text(), QStringLiteral("全長(テンドン長)"));
            EXPECT_EQ(testsupport::find<ui::TextBox>(dlg, QStringLiteral("imTAddString"))->text(), QStringLiteral(" タイプ"));
            testsupport::click(dlg, QStringLiteral("OptDispType_0"));
            EXPECT_EQ(testsupport::find<QLabel>(dlg, QStringLiteral("LbLName"))->text(), QStringLiteral("アンカー長"));
            testsupport::type(dlg, QStringLiteral("imTAddString"), QStringLiteral("型"));
            testsupport::click(dlg, QLatin1String(c.button));
        });
        EXPECT_EQ(DlgSuuryouAncName::ShowForm(basis, suffix), c.result) << c.button;
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(basis, c.basisBack) << c.button;
        EXPECT_EQ(suffix, QString::fromUtf8(c.suffixBack)) << c.button;
    }
}

// The suffix joins every name in the CP932 project file: a character the
// code page lacks is taken out as it is typed and named.
TEST(SuuryouAncName, TheSuffixRefusesWhatTheCodePageLacks)
{
    msg::ScriptedResponder boxes;
    int16_t basis = 1;
    QString suffix;
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        testsupport::type(dlg, QStringLiteral("imTAddString"), QStringLiteral("型😀①"));
        EXPECT_EQ(testsupport::find<ui::TextBox>(dlg, QStringLiteral("imTAddString"))->text(), QStringLiteral("型①"));
        testsupport::click(dlg, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(DlgSuuryouAncName::ShowForm(basis, suffix), -1);
    EXPECT_EQ(suffix, QStringLiteral("型①"));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("「アンカータイプ呼び名」に入力された文字「😀」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。"));
}

TEST(SuuryouTougou, ShowsTheSelectedRowsAndTheClosedMergedRow)
{
    // The worked example: two rows of anchor length 10.0 merge into count 3,
    // thickness 0.3 and lengths 3.3 / 3.2 / - / 3.2 / -.
    quantity::CDataAncTyouList selected;
    const auto row = [&](const char* name, int16_t count, double t, double a, double b, double d) {
        auto item = selected.AddNew();
        item->AncName = QString::fromUtf8(name);
        item->AncHonsuu = count;
        item->HanPlateAtusa = t;
        item->setSakukouList({a, b, vb::UnsetDouble, d, vb::UnsetDouble});
    };
    row("A", 1, 0.4, 3.3, 3.3, 3.0);
    row("B", 2, 0.3, 3.2, 3.2, 3.3);
    quantity::CDataAncTyouList merged;
    auto m = merged.AddNew();
    m->AncName = QStringLiteral("A");
    m->AncHonsuu = 3;
    m->HanPlateAtusa = 0.3;
    m->setSakukouList({3.3, 3.2, vb::UnsetDouble, 3.2, vb::UnsetDouble});

    for (const char* button : {"OKButton", "CancelButton"}) {
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            auto* list = static_cast<ui::SheetView*>(testsupport::find<QWidget>(dlg, QStringLiteral("SprdList")));
            auto* after = static_cast<ui::SheetView*>(testsupport::find<QWidget>(dlg, QStringLiteral("SprdAnchorInf")));
            const grid::SheetModel& s = *list->sheet();
            EXPECT_EQ(s.rowCount(), 2);
            EXPECT_EQ(s.text(3, 1), QStringLiteral("11.25"));
            EXPECT_EQ(s.text(4, 2), QStringLiteral("10.0"));
            const grid::SheetModel& a = *after->sheet();
            EXPECT_EQ(a.text(0, 1), QStringLiteral("統合後"));
            EXPECT_EQ(a.text(2, 1), QStringLiteral("3"));
            EXPECT_EQ(a.text(4, 1), QStringLiteral("10.0"));
            EXPECT_EQ(a.text(6, 1), QStringLiteral("9.7"));
            EXPECT_TRUE(a.text(9, 1).isEmpty());
            testsupport::click(dlg, QLatin1String(button));
        });
        EXPECT_EQ(DlgSuuryouTougou::ShowForm(10.0, QStringLiteral("11.25"), selected, merged),
                  QLatin1String(button) == QLatin1String("OKButton"));
        EXPECT_TRUE(answer.answered());
    }
    // The caller's lists are not touched.
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(merged.item(1)->AncHonsuu, 3);
}
