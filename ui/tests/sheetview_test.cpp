/*
 * Drives ui::SheetView with simulated clicks and keys and checks the grid::SheetModel behind it,
 * the signals the view sends, and the sizes it gives columns and headings. The SheetViewTest
 * fixture ties one sheet, one view and one shown form together and records changed and
 * buttonClicked in two lists, which tests compare with the cells they expect. Sheet calls name the
 * column first and count data cells from 1, with row 0 for headings; the view's Qt model names the
 * row first and counts from 0, so sheet cell (4, 2) is index(1, 3). Tests that need another font,
 * a dialog or a different lifetime build their own sheet and view.
 */
#include "ui/sheetheader.h"
#include "ui/sheetview.h"

#include "testsupport/drivers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using grid::CellType;
using grid::SheetModel;

// A form with one grid "spd1": column 1 numbers (one decimal, 0 to 100),
// column 2 check boxes, column 3 buttons, column 4 free text, column 5 static
// text; row 3 is locked. Two heading rows.
class SheetViewTest : public ::testing::Test {
protected:
    // The sheet is filled before the view gets it and the two recorders are connected last, so
    // both lists start empty whatever the set-up itself may have told.
    SheetViewTest() : sheet(5, 4)
    {
        sheet.setHeadingRowCount(2);
        for (int c = 1; c <= 5; ++c)
            sheet.setText(c, 0, QStringLiteral("列%1").arg(c));
        sheet.setCellType(1, SheetModel::All, CellType::Number);
        sheet.setDecimals(1, SheetModel::All, 1);
        sheet.setNumberRange(1, SheetModel::All, 0, 100);
        sheet.setCellType(2, SheetModel::All, CellType::Check);
        sheet.setCellType(3, SheetModel::All, CellType::Button);
        sheet.setCellType(5, SheetModel::All, CellType::Static);
        for (int r = 1; r <= 4; ++r) {
            sheet.setText(1, r, QStringLiteral("1.0"));
            sheet.setText(3, r, QStringLiteral("詳細"));
            sheet.setText(4, r, QStringLiteral("abc"));
            sheet.setText(5, r, QStringLiteral("固定"));
        }
        // The lock crosses all five columns, so row 3 offers a locked number, check box, button
        // and text alike; tests that want an editable cell must keep to rows 1, 2 and 4.
        sheet.setLocked(SheetModel::All, 3, true);
        view = new ui::SheetView(&form);
        view->setObjectName(QStringLiteral("spd1"));
        view->setSheet(&sheet);
        (new QVBoxLayout(&form))->addWidget(view);
        form.resize(600, 300);
        form.show();
        QObject::connect(view, &ui::SheetView::changed, [this](int c, int r) { changes.append({c, r}); });
        QObject::connect(view, &ui::SheetView::buttonClicked,
                         [this](int c, int r, int down) { buttons.append({c, r, down}); });
    }

    // Members go in reverse order, so the sheet is destroyed before the form, and the form then
    // deletes the view as its child. The view therefore outlives its sheet in each of these tests
    // and must have let go of it by then.
    QWidget form;
    SheetModel sheet;
    ui::SheetView* view = nullptr;
    // One {column, row} entry for each changed signal, in the order told.
    QList<QList<int>> changes;
    // One {column, row, down} entry for each buttonClicked signal; down is 1 for a pressed button
    // or a box just ticked, 0 for a box just cleared.
    QList<QList<int>> buttons;
};

// Each text goes through a whole edit of cell (1, 2). An accepted number is written back with the
// cell's one decimal, so "7" becomes "7.0"; a refused one leaves the old text and tells no change.
TEST_F(SheetViewTest, NumberCellsTakeOnlyNumbersWithinDecimalsAndLimits)
{
    struct Case {
        const char* typed;
        const char* kept; // the cell's text afterwards
        bool changed;
    };
    const Case cases[] = {
        {"12.5", "12.5", true},
        {"7", "7.0", true},
        {"100", "100.0", true},
        {"150", "1.0", false},  // over the limit: refused
        {"2.25", "1.0", false}, // more than the cell's one decimal: refused
        {"2.50", "2.5", true},  // a zero after the last decimal is none
        {"abc", "1.0", false},  // no letter is taken
        {"-3", "1.0", false},   // below the lowest limit of 0: refused
    };
    for (const Case& c : cases) {
        // Putting "1.0" back makes a refusal visible as "1.0" and not as the result of the case
        // before. The list is cleared after this, so that only the typed edit is counted.
        sheet.setText(1, 2, QStringLiteral("1.0"));
        changes.clear();
        ASSERT_TRUE(testsupport::typeCell(&form, "spd1", 1, 2, QString::fromUtf8(c.typed)));
        SCOPED_TRACE(c.typed);
        const QString kept = QString::fromUtf8(c.kept);
        EXPECT_EQ(sheet.text(1, 2), kept);
        EXPECT_EQ(changes.size(), c.changed ? 1 : 0);
    }
}

// F2 is tried on a cell that is locked and on one whose type takes no input, because the two are
// barred for different reasons: (1, 3) is a number cell in the locked row, (5, 1) is static in an
// open row.
TEST_F(SheetViewTest, LockedAndStaticCellsDoNotEdit)
{
    view->setCurrentIndex(view->model()->index(2, 0)); // (1, 3), locked
    QTest::keyClick(view, Qt::Key_F2);
    EXPECT_FALSE(view->isEditing());
    view->setCurrentIndex(view->model()->index(0, 4)); // (5, 1), static
    QTest::keyClick(view, Qt::Key_F2);
    EXPECT_FALSE(view->isEditing());
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("固定"));
}

// A check cell holds "1" when ticked and an empty text when not. Both ways of toggling it are told
// through buttonClicked, not through changed, which is why the list of changes must stay empty.
TEST_F(SheetViewTest, CheckCellsToggleByClickAndSpaceButtonsClick)
{
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 2, 1));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("1"));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(sheet.text(2, 1), QString());
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 3, 2));
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 2, 3)); // locked: nothing
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 3, 3)); // locked: nothing
    EXPECT_EQ(sheet.text(2, 3), QString());
    // The click ticks (2, 1) and gives down 1, Space clears it and gives down 0, and the button in
    // (3, 2) gives down 1. The two clicks in locked row 3 add no entry.
    const QList<QList<int>> expected{{2, 1, 1}, {2, 1, 0}, {3, 2, 1}};
    EXPECT_EQ(buttons, expected);
    EXPECT_TRUE(changes.isEmpty());
}

// Checks both directions: a click in the view moves the sheet's active cell, and setActiveCell on
// the sheet moves the view's current index. A click on a heading is told as well, with row 0.
TEST_F(SheetViewTest, ClicksAndActiveCellFollowEachOtherBothWays)
{
    QList<QList<int>> clicks;
    QObject::connect(view, &ui::SheetView::clicked, [&](int c, int r) { clicks.append({c, r}); });
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 4, 2));
    EXPECT_EQ(sheet.activeColumn(), 4);
    EXPECT_EQ(sheet.activeRow(), 2);
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 3, 0)); // a heading cell
    EXPECT_EQ(clicks, (QList<QList<int>>{{4, 2}, {3, 0}}));

    // Sheet cell (5, 4) is index(3, 4) in the view. Up then leads to row 3, which shows that a
    // locked row can still hold the active cell.
    sheet.setActiveCell(5, 4);
    EXPECT_EQ(view->currentIndex(), view->model()->index(3, 4));
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(sheet.activeRow(), 3);
}

// A slot connected to leaveCell can veto the move by setting the bool it is handed; the sheet's
// active cell and the view's current index must then both stay where they were.
TEST_F(SheetViewTest, LeaveCellCanKeepTheActiveCell)
{
    bool keep = true;
    QList<QList<int>> leaves;
    // The slot writes through the cancel pointer while the signal is being sent, so it has to run
    // directly, before the view decides on the move.
    QObject::connect(view, &ui::SheetView::leaveCell, [&](int c, int r, int nc, int nr, bool* cancel) {
        leaves.append({c, r, nc, nr});
        *cancel = keep;
    });
    sheet.setActiveCell(4, 1);
    ASSERT_TRUE(testsupport::clickCell(&form, "spd1", 4, 2));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(sheet.activeRow(), 1);
    EXPECT_EQ(view->currentIndex(), view->model()->index(0, 3));
    keep = false;
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(sheet.activeRow(), 2);
    // The click and the first Down are both held back, so the third attempt still starts from (4,
    // 1). That is why the three entries are the same, although only the last one moved the cell.
    EXPECT_EQ(leaves, (QList<QList<int>>{{4, 1, 4, 2}, {4, 1, 4, 2}, {4, 1, 4, 2}}));
}

// Mode 1 is told on opening and mode 0 on closing, and the last value says whether the text
// changed. Typing "xyz" over "abc" closes with 1; typing "abc" over "abc" closes with 0 and sends
// no changed signal.
TEST_F(SheetViewTest, EditModeIsToldWhenAnEditorOpensAndCloses)
{
    QList<QList<int>> modes;
    QObject::connect(view, &ui::SheetView::editModeChanged,
                     [&](int c, int r, int mode, bool changed) { modes.append({c, r, mode, changed ? 1 : 0}); });
    ASSERT_TRUE(testsupport::typeCell(&form, "spd1", 4, 1, "xyz"));
    ASSERT_TRUE(testsupport::typeCell(&form, "spd1", 4, 2, "abc")); // the same text
    EXPECT_EQ(modes, (QList<QList<int>>{{4, 1, 1, 0}, {4, 1, 0, 1}, {4, 2, 1, 0}, {4, 2, 0, 0}}));
    EXPECT_EQ(changes, (QList<QList<int>>{{4, 1}}));
}

// The selection covers columns 1 to 5 of rows 2 and 3. Only (1, 2), (2, 2) and (4, 2) may be
// emptied: column 3 is a button, column 5 is static and row 3 is locked.
TEST_F(SheetViewTest, DeleteClearsOnlyTheEditableCellsOfTheSelection)
{
    // Ticks the box, so that the check cell too has something for Delete to clear.
    sheet.setText(2, 2, QStringLiteral("1"));
    sheet.setSelection({1, 2, 5, 3});
    // The window hears of each cell Delete emptied, as of a typed edit.
    QList<QList<int>> changes;
    // This list hides the fixture's member of the same name inside the test; both are connected
    // and both get the signal.
    QObject::connect(view, &ui::SheetView::changed, [&](int c, int r) { changes.append({c, r}); });
    // Collected before the key is pressed, since the texts are gone afterwards. With the fixture's
    // values it gives {1, 2}, {2, 2}, {4, 2}, in the column order in which the view must tell
    // them.
    const QList<QList<int>> held = [&] {
        QList<QList<int>> cells;
        for (int c : {1, 2, 4})
            if (!sheet.text(c, 2).isEmpty())
                cells.append({c, 2});
        return cells;
    }();
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(changes, held);
    EXPECT_FALSE(held.isEmpty());
    for (int c : {1, 2, 4})
        EXPECT_EQ(sheet.text(c, 2), QString()) << c;
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("詳細"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("固定"));
    EXPECT_EQ(sheet.text(1, 3), QStringLiteral("1.0")); // locked row
    EXPECT_EQ(sheet.text(4, 3), QStringLiteral("abc"));
}

// Copying must put the same text on the clipboard as the sheet's own copyText, and pasting must
// spread tab-separated text out from the active cell, with changed told for the value cells it
// fills.
TEST_F(SheetViewTest, CopyAndPasteGoThroughTheClipboardAsTabText)
{
    sheet.setText(4, 1, QStringLiteral("上"));
    sheet.setText(4, 2, QStringLiteral("下"));
    sheet.setSelection({4, 1, 4, 2});
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), sheet.copyText({4, 1, 4, 2}));

    // Each line has four fields, the second and third empty. Pasted at (1, 1), the first line puts
    // "x" in column 4 of row 1, and the second puts "6" in (1, 2) and "y" in (4, 2).
    QApplication::clipboard()->setText(QStringLiteral("5.5\t\t\tx\r\n6\t\t\ty\r\n"));
    sheet.setActiveCell(1, 1);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("x"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("y"));
    EXPECT_TRUE(changes.contains(QList<int>{4, 1}));
    EXPECT_TRUE(changes.contains(QList<int>{1, 2}));
    EXPECT_FALSE(changes.contains(QList<int>{3, 1})); // a button is no value
}

// Sizes, joins and hiding are set on the sheet after the view has it, so the view has to follow
// each call. Sheet column 4 is view column 3, and the join of (4, 3) with (5, 3) shows as a span
// of 2 at view row 2, column 3.
TEST_F(SheetViewTest, FollowsSizesJoinsAndHiddenRowsOfTheSheet)
{
    sheet.setColumnWidth(4, 20);
    sheet.setRowHeight(2, 30);
    sheet.setRowHidden(4, true);
    sheet.joinCells({1, SheetModel::HeadingRow, 2, SheetModel::HeadingRow});
    sheet.joinCells({4, 3, 5, 3});
    EXPECT_EQ(view->columnWidth(3), view->widthToPixels(20));
    EXPECT_EQ(view->rowHeight(1), view->heightToPixels(30));
    EXPECT_TRUE(view->isRowHidden(3));
    EXPECT_EQ(view->columnSpan(2, 3), 2);

    // With redraw off the sheet already has 6 rows while the view's model still answers 4; turning
    // redraw on has to bring the model up to date in one go.
    sheet.setRedraw(false);
    sheet.setRowCount(6);
    EXPECT_EQ(view->model()->rowCount(), 4); // nothing told while redraw is off
    sheet.setRedraw(true);
    EXPECT_EQ(view->model()->rowCount(), 6);
}

} // namespace

namespace {

// The first key both opens the editor and becomes its first character, so "4" and then "2" give
// 42, kept as "42.0". Were the old "1.0" still in the editor, the result would differ.
TEST_F(SheetViewTest, TypingOnACellStartsAnEditThatReplacesItsText)
{
    view->setFocus();
    sheet.setActiveCell(1, 2);
    QTest::keyClick(view, '4');
    // The second key has to go to the editor itself, so the test stops here if the first one
    // opened none.
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClick(view->editor(), '2');
    QTest::keyClick(view->editor(), Qt::Key_Return);
    QApplication::processEvents(); // the editor ends its edit from the event loop
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("42.0"));
    EXPECT_EQ(changes, (QList<QList<int>>{{1, 2}}));
}

TEST(SheetView, TypingEditsEveryKindOfTextCellAndEnterStaysInTheGrid)
{
    // In a dialog with a default button, as the forms have: Enter that ends
    // an edit must not press it.
    QDialog dialog;
    // The default button is what Enter presses in a QDialog when nothing else takes the key, so
    // the counter shows whether an Enter leaked out of the grid.
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    grid::SheetModel sheet(2, 2);
    sheet.setCellType(1, SheetModel::All, CellType::Number);
    sheet.setDecimals(1, SheetModel::All, 2);
    sheet.setNumberRange(1, SheetModel::All, 0, 999);
    auto* view = new ui::SheetView(&dialog);
    view->setSheet(&sheet);
    auto* box = new QVBoxLayout(&dialog);
    box->addWidget(view);
    box->addWidget(ok);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    struct Case {
        int col;
        char key;
        const char* expected;
    };
    // Column 1 is a number with two decimals, so "5" is kept as "5.00"; column 2 has no type set
    // and keeps "x" as typed.
    for (const Case& c : {Case{1, '5', "5.00"}, Case{2, 'x', "x"}}) {
        view->setFocus();
        sheet.setActiveCell(c.col, 1);
        QTest::keyClick(view, c.key);
        ASSERT_NE(view->editor(), nullptr) << c.col;
        QTest::keyClick(view->editor(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(sheet.text(c.col, 1), QString::fromLatin1(c.expected));
        EXPECT_FALSE(view->isEditing());
    }
    // Enter on a cell that is not being edited opens its editor.
    view->setFocus();
    sheet.setActiveCell(1, 2);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_NE(view->editor(), nullptr);
    // Escape would reject a QDialog if it got that far. It has to end with the editor, which the
    // check that the dialog is still visible confirms.
    QTest::keyClick(view->editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(dialog.isVisible());
}

// The widths a grid remembers for the texts it fits are the font's: the same
// text in a larger font needs, and gets, a wider column.
TEST(SheetView, RememberedTextWidthsFollowTheFont)
{
    const QString text = QStringLiteral("KTB・荷重分散型永久アンカー");
    auto fittedWidth = [&](int pointSize) {
        grid::SheetModel sheet(1, 1);
        // A width of 1 is far too narrow for the text, so the column's final width comes from
        // fitting the text and not from this setting.
        sheet.setColumnWidth(1, 1);
        sheet.setText(1, 1, text);
        ui::SheetView view;
        QFont f = view.font();
        f.setPointSize(pointSize);
        // The font is set before the sheet is attached, so the text is fitted in this size from
        // the start.
        view.setFont(f);
        view.setSheet(&sheet);
        sheet.setText(1, 1, text); // fitted again, from what was remembered
        EXPECT_GT(view.columnWidth(0), QFontMetrics(f).horizontalAdvance(text)) << pointSize;
        return view.columnWidth(0);
    };
    // Size 9 is fitted twice and must give the same width. Size 18 comes after it with the same
    // text: if widths were remembered by text alone, it would get the width for 9 and miss the
    // extra 50 pixels.
    const int small = fittedWidth(9);
    EXPECT_EQ(fittedWidth(9), small);
    EXPECT_GT(fittedWidth(18), small + 50);
}

// Follows one rule through several layouts: a column is widened beyond its set width when a cell
// or heading text needs it. Each part sets narrow widths first, so that the measured width must
// come from the text.
TEST(SheetView, ColumnsAndTheHeaderColumnAreAsWideAsTheirTexts)
{
    grid::SheetModel sheet(3, 2);
    sheet.setText(1, 0, QStringLiteral("4スパン以上"));
    sheet.setText(2, 1, QStringLiteral("KTB・荷重分散型永久アンカー"));
    sheet.setText(0, 1, QStringLiteral("許容値"));
    sheet.setText(3, 1, QStringLiteral("短い"));
    for (int c = 1; c <= 3; ++c)
        sheet.setColumnWidth(c, 3);
    sheet.setColumnWidth(0, 2);
    ui::SheetView view;
    view.setSheet(&sheet);
    view.show();
    const QFontMetrics cells(view.font());
    // Headings have a font of their own, so their texts are measured with the header's metrics and
    // the cell texts with the view's.
    const QFontMetrics headings(view.horizontalHeader()->font());
    EXPECT_GT(view.columnWidth(0), headings.horizontalAdvance(QStringLiteral("4スパン以上")));
    EXPECT_GT(view.columnWidth(1), cells.horizontalAdvance(QStringLiteral("KTB・荷重分散型永久アンカー")));
    EXPECT_GT(view.verticalHeader()->width(), headings.horizontalAdvance(QStringLiteral("許容値")));
    // A later, longer text widens its column as well.
    sheet.setText(3, 2, QStringLiteral("コンクリートが負担するせん断力"));
    EXPECT_GT(view.columnWidth(2), cells.horizontalAdvance(QStringLiteral("コンクリートが負担するせん断力")));

    // A heading laid out in lines by its spaces, in a heading row high enough
    // for them, takes the width of its widest piece, not of its one line.
    grid::SheetModel tall(2, 1);
    tall.setText(1, 0, QStringLiteral("概算工事費          合計 　　 (円）"));
    tall.setText(2, 0, QStringLiteral("縦ｽﾊﾟﾝ数"));
    tall.setColumnWidth(1, 3);
    tall.setColumnWidth(2, 3);
    tall.setRowHeight(grid::SheetModel::HeadingRow, 40);
    ui::SheetView wrapped;
    wrapped.setSheet(&tall);
    wrapped.show();
    // The two limits enclose the wanted width: more than the widest piece between the spaces, less
    // than the whole heading on one line.
    EXPECT_GT(wrapped.columnWidth(0), headings.horizontalAdvance(QStringLiteral("概算工事費")));
    EXPECT_LT(wrapped.columnWidth(0), headings.horizontalAdvance(tall.text(1, 0)));
    EXPECT_GT(wrapped.columnWidth(1), headings.horizontalAdvance(QStringLiteral("縦ｽﾊﾟﾝ数")));
    // A heading text that loses a line takes the heading down with it: no
    // empty band between the headings and the first row.
    tall.setRowHeight(grid::SheetModel::HeadingRow, 0);
    tall.setText(1, 0, QStringLiteral("モルタル\nγc"));
    // The two-line height is read before the text is replaced, since the next check only compares
    // the two heights.
    const int twoLines = wrapped.horizontalHeader()->height();
    tall.setText(1, 0, QStringLiteral("コンクリートγc"));
    QApplication::processEvents();
    EXPECT_LT(wrapped.horizontalHeader()->height(), twoLines);
    // The rows' area must begin exactly where the heading ends; a viewport left at its old
    // position would show as a gap here.
    EXPECT_EQ(wrapped.viewport()->y(), wrapped.horizontalHeader()->y() + wrapped.horizontalHeader()->height());
    wrapped.setSheet(nullptr);

    // A heading joined over a hidden column and a shown one needs its width
    // in the shown one.
    grid::SheetModel partly(2, 1);
    partly.setText(1, 0, QStringLiteral("1断面当り ｱﾝｶｰ長"));
    partly.joinCells({1, 0, 2, 0});
    partly.setColumnWidth(2, 3);
    // With sheet column 1 hidden, only view column 1, which is sheet column 2, is left to carry
    // the joined heading.
    partly.setColumnHidden(1, true);
    ui::SheetView half;
    half.setSheet(&partly);
    half.show();
    EXPECT_GT(half.columnWidth(1), headings.horizontalAdvance(partly.text(1, 0)));
    half.setSheet(nullptr);

    // A grid of fixed width grows by what its columns gained.
    ui::SheetView fixed;
    grid::SheetModel narrow(1, 1);
    narrow.setColumnWidth(1, 4);
    fixed.setSheet(&narrow);
    // The fixed width is worked out for a column 4 units wide, before the long text is set. The
    // text then widens the column, and the view has to grow past this width to hold it.
    fixed.setFixedWidth(fixed.widthToPixels(4) + fixed.verticalHeader()->minimumWidth() + 2 * fixed.frameWidth() + 10);
    narrow.setText(1, 1, QStringLiteral("ボーリングマシン据付"));
    fixed.show();
    EXPECT_GE(fixed.width(), fixed.columnWidth(0) + fixed.verticalHeader()->width() + 2 * fixed.frameWidth());
    // narrow is declared after fixed and so is destroyed first; the view is detached before that
    // happens.
    fixed.setSheet(nullptr);
    view.setSheet(nullptr);
}

// Every Qt warning printed while it lives.
class QtWarnings {
public:
    // Qt has one message handler for the whole program, so the former one is kept and put back by
    // the destructor.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::record); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    // Qt takes a plain function as handler, with no object to go with it, so the texts are held in
    // a static list. The list outlives each QtWarnings object and has to be cleared before use.
    static QStringList& seen()
    {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            seen() << text;
    }
    QtMessageHandler previous_ = nullptr;
};

// The slot on changed sets the row count while the edit is still being committed, so the sheet is
// laid out again under the open editor. The text must still arrive and Qt must print no warning.
TEST_F(SheetViewTest, EditsEndWithoutWarningsWhenTheCommitRebuildsTheSheetOrEndsTwice)
{
    QtWarnings warnings;
    QtWarnings::seen().clear();
    // A form that lays its sheet out again on every change.
    QObject::connect(view, &ui::SheetView::changed, [this](int, int) { sheet.setRowCount(sheet.rowCount()); });
    QList<int> modes;
    QObject::connect(view, &ui::SheetView::editModeChanged, [&](int, int, int mode, bool) { modes << mode; });
    view->setFocus();
    sheet.setActiveCell(4, 1);
    QTest::keyClick(view, 'q');
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClick(view->editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("q"));
    // Enter, then commitEdit at once, as a form's OK does.
    ASSERT_TRUE(testsupport::typeCell(&form, "spd1", 4, 2, "r"));
    QApplication::processEvents();
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("r"));
    // Each of the two edits opens once and closes once. An edit that was ended twice and told it
    // twice would add another 0.
    EXPECT_EQ(modes, (QList<int>{1, 0, 1, 0}));
    EXPECT_TRUE(QtWarnings::seen().isEmpty()) << QtWarnings::seen().join(QLatin1Char('\n')).toStdString();
}

// The sheet lives in the inner block and dies while the shown view still has it, with an active
// cell set. The view must then answer with no sheet and no rows, and still be able to paint.
TEST(SheetView, AViewLetsGoOfASheetThatGoesFirst)
{
    ui::SheetView view;
    {
        grid::SheetModel sheet(3, 3);
        view.setSheet(&sheet);
        view.show();
        sheet.setActiveCell(2, 2);
    }
    EXPECT_EQ(view.sheet(), nullptr);
    EXPECT_EQ(view.model()->rowCount(), 0);
    view.grab(); // paints without the sheet
}

} // namespace

// A joined heading scrolled partly out of view: whole characters from the
// shown side and "…" towards the hidden one, never more than the room.
TEST(SheetView, APartlyShownJoinedHeadingIsElidedTowardsTheHiddenSide)
{
    const QFontMetrics fm(QApplication::font());
    const QString text = QStringLiteral("ｱﾝｶｰ体長(計算値)");
    const int whole = fm.horizontalAdvance(text);
    const struct {
        int width;
        // True when the right end of the heading is in view: the text then keeps its end and
        // starts with "…". False keeps the start and puts "…" last.
        bool shownRight;
        QString starts, ends;
    } cases[] = {
        {whole, true, text, text},
        {whole / 2, true, QStringLiteral("…"), QStringLiteral("値)")},
        {whole / 2, false, QStringLiteral("ｱﾝ"), QStringLiteral("…")},
        {0, true, QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString shown = ui::SheetHeader::partlyShownText(text, fm, c.width, c.shownRight);
        EXPECT_TRUE(shown.startsWith(c.starts) && shown.endsWith(c.ends)) << c.width << " " << shown.toStdString();
        // This holds for each case. It also carries the case of no room, where an empty start and
        // end would match whatever came back.
        EXPECT_LE(fm.horizontalAdvance(shown), c.width) << shown.toStdString();
    }
    // A line break in the heading becomes a space, as the shown text is a single line; 1000 pixels
    // leave room for all of it.
    EXPECT_EQ(ui::SheetHeader::partlyShownText(QStringLiteral("水平\n間隔"), fm, 1000, true), QStringLiteral("水平 間隔"));
}
