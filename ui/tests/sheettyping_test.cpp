// Typing into a grid as a person (or a keyboard macro) does: the keys come
// fast, straight after a click or after the window opens, and go to the
// grid. What is typed lands whole in the cell that was clicked, or is
// refused there with the cell named; nothing is dropped on the way and no
// other cell changes.

#include "ui/sheetview.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using grid::CellType;
using grid::SheetModel;

// A window that has just opened with one grid "g": column 1 whole numbers,
// column 2 two decimals, column 3 three decimals, all from 0 to 999.999,
// "12" in every cell; row 2 is locked.
struct TypingForm {
    TypingForm() : sheet(3, 3)
    {
        sheet.setHeadingRowCount(1);
        const char* headings[] = {"回数", "長さ(m)", "削孔長(m)"};
        const int decimals[] = {0, 2, 3};
        for (int c = 1; c <= 3; ++c) {
            sheet.setText(c, 0, QString::fromUtf8(headings[c - 1]));
            sheet.setCellType(c, SheetModel::All, CellType::Number);
            sheet.setDecimals(c, SheetModel::All, decimals[c - 1]);
            sheet.setNumberRange(c, SheetModel::All, 0, 999.999);
            for (int r = 1; r <= 3; ++r)
                sheet.setText(c, r, QStringLiteral("12"));
        }
        sheet.setLocked(SheetModel::All, 2, true);
        view = new ui::SheetView(&form);
        view->setObjectName(QStringLiteral("g"));
        view->setSheet(&sheet);
        (new QVBoxLayout(&form))->addWidget(view);
        form.resize(500, 200);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    ~TypingForm() { view->setSheet(nullptr); }

    QWidget form;
    SheetModel sheet;
    ui::SheetView* view = nullptr;
};

TEST(SheetTyping, FastTypedTextLandsWholeInTheClickedCellOrIsRefusedThere)
{
    struct Case {
        const char* what;
        int col, row;
        const char* typed;
        const char* kept;    // the clicked cell's text afterwards
        const char* refused; // the start of the message, when refused
    };
    const Case cases[] = {
        // A point in a cell of no decimals is not dropped ("007" → 7): the
        // value is refused, as is any value with more decimals than kept.
        {"0.07, no decimals", 1, 1, "0.07", "12", "1行目「回数」に「0.07」は入力できません。"},
        {"0.07, two decimals", 2, 1, "0.07", "0.07", nullptr},
        {"more decimals than kept", 2, 3, "2.345", "12", "3行目「長さ(m)」に「2.345」は入力できません。"},
        // A minus below the lowest limit is refused, not dropped ("1").
        {"-1 where the least is 0", 2, 1, "-1", "12", "1行目「長さ(m)」に「-1」は入力できません。"},
        {"letters", 3, 3, "1a", "12", "3行目「削孔長(m)」に「1a」は入力できません。"},
        // The first entry after the window opened, straight after the click.
        {"first entry", 3, 1, "15.5", "15.500", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypingForm f;
        msg::ScriptedResponder messages;
        ASSERT_TRUE(testsupport::clickCell(&f.form, QStringLiteral("g"), c.col, c.row));
        QTest::keyClicks(f.view, QString::fromLatin1(c.typed));
        QTest::keyClick(f.view, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(f.view->isEditing());
        EXPECT_EQ(f.sheet.text(c.col, c.row), QString::fromLatin1(c.kept));
        EXPECT_EQ(f.sheet.activeColumn(), c.col);
        EXPECT_EQ(f.sheet.activeRow(), c.row);
        // No other cell changed.
        for (int col = 1; col <= 3; ++col)
            for (int row = 1; row <= 3; ++row)
                if (col != c.col || row != c.row)
                    EXPECT_EQ(f.sheet.text(col, row), QStringLiteral("12")) << col << "," << row;
        if (c.refused) {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_TRUE(messages.messages()[0].text.startsWith(QString::fromUtf8(c.refused)))
                << messages.messages()[0].text.toStdString();
        } else {
            EXPECT_TRUE(messages.messages().isEmpty());
        }
    }
}

// Keys typed on a locked cell type nowhere: the clicked cell stays the
// active one, no editor opens, and no other cell (row 1 with its "12",
// which begins with the first key) takes the rest of them.
TEST(SheetTyping, KeysTypedOnALockedCellGoNowhere)
{
    TypingForm f;
    msg::ScriptedResponder messages;
    f.sheet.setText(3, 1, QStringLiteral("1.000"));
    ASSERT_TRUE(testsupport::clickCell(&f.form, QStringLiteral("g"), 3, 2));
    QTest::keyClicks(f.view, QStringLiteral("15.5"));
    EXPECT_FALSE(f.view->isEditing());
    EXPECT_EQ(f.sheet.activeColumn(), 3);
    EXPECT_EQ(f.sheet.activeRow(), 2);
    QTest::keyClick(f.view, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.sheet.text(3, 1), QStringLiteral("1.000"));
    EXPECT_EQ(f.sheet.text(3, 2), QStringLiteral("12"));
    EXPECT_EQ(f.sheet.activeRow(), 2);
}

} // namespace
