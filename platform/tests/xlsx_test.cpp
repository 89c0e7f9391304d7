// The .xlsx writer, read back from the package as a spreadsheet program reads
// it: sheet names, hidden sheets, the sheet that opens first, cell values
// with their number formats, fonts, alignment and frames, widths and heights,
// page breaks and the page set-up; and saves that fail, with their reason,
// leaving the old file and no temporary file behind.

#include "platform/tests/xlsxreadback.h"
#include "platform/xlsx/workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Builds the valid three-sheet book that the save tests share: a styled sheet, a hidden one, and
// one with its own paper and orientation. The checks depend on its exact cells, its sheet order
// and its active index, so a change here must be matched in the read-back test. The failing-save
// test also needs sheet 1 to stay hidden.
xlsx::Workbook sampleBook()
{
    xlsx::Workbook book;
    xlsx::Worksheet& a = book.addWorksheet(QStringLiteral("総括表"));
    xlsx::CellFormat title;
    title.fontSize = 11;
    title.bold = true;
    title.hAlign = xlsx::HAlign::Center;
    title.vAlign = xlsx::VAlign::Center;
    // Left and right stay unset on purpose: the read-back test expects an empty left border style
    // on this cell.
    title.top = title.bottom = xlsx::Line::Thin;
    a.writeText(0, 1, QStringLiteral("アンカー工 総括表"), title);
    xlsx::CellFormat num;
    num.hAlign = xlsx::HAlign::Right;
    num.numberFormat = QStringLiteral("0.00");
    num.left = num.right = xlsx::Line::Dotted;
    a.writeNumber(2, 3, 12.5, num);
    // Copying num keeps its right alignment and dotted sides, so the two number cells differ in
    // number format alone.
    xlsx::CellFormat whole = num;
    whole.numberFormat = QStringLiteral("0");
    a.writeNumber(3, 3, 7, whole);
    xlsx::CellFormat head;
    head.wrap = true;
    a.writeText(4, 3, QStringLiteral("No.1\n12.5m\n3本"), head);
    xlsx::CellFormat frame;
    frame.bottom = xlsx::Line::Thin;
    a.writeBlank(5, 4, frame);
    a.setColumnWidth(1, 43);
    a.setRowHeight(0, 23);
    // Row 33 is added twice, with 66 in between; the file must hold it once, and the test expects
    // exactly 33 and 66.
    a.addPageBreakBefore(33);
    a.addPageBreakBefore(66);
    a.addPageBreakBefore(33);
    // Inches written as 1440ths. The third value is the top margin: 900 / 1440 = 0.625, which the
    // test looks for.
    a.setMargins({600.0 / 1440, 400.0 / 1440, 900.0 / 1440, 600.0 / 1440});

    // The hidden sheet stands between two visible ones, so an index that skipped hidden sheets
    // would give the wrong active tab.
    book.addWorksheet(QStringLiteral("計算書")).setHidden(true);

    xlsx::Worksheet& c = book.addWorksheet(QStringLiteral("集計表(参考)"));
    c.writeText(0, 0, QStringLiteral("－"));
    c.setPaper(8);
    c.setLandscape(true);
    // Counts from 0 and includes the hidden sheet, so 2 is the last of the three.
    book.setActiveSheet(2);
    return book;
}

TEST(XlsxWorkbook, WrittenFileReadsBackWithSheetsCellsAndPageSetUp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("数量計算書.xlsx"));
    QString reason;
    ASSERT_TRUE(sampleBook().save(path, &reason)) << reason.toStdString();

    xlsxtest::ReadBack rb(path);
    ASSERT_TRUE(rb.ok());
    // A fatal check, because the accessors below index the sheet list without testing the range.
    ASSERT_EQ(rb.sheetCount(), 3);
    EXPECT_EQ(rb.sheetName(0), QStringLiteral("総括表"));
    EXPECT_EQ(rb.sheetName(1), QStringLiteral("計算書"));
    EXPECT_EQ(rb.sheetName(2), QStringLiteral("集計表(参考)"));
    EXPECT_EQ(rb.sheetState(0), QStringLiteral("visible"));
    EXPECT_EQ(rb.sheetState(1), QStringLiteral("hidden"));
    EXPECT_EQ(rb.activeTab(), 2);
    // The active tab and the selected flag are stored separately. If sheet 0 stayed selected too,
    // a spreadsheet program would open both sheets as a group.
    EXPECT_FALSE(rb.tabSelected(0));
    EXPECT_TRUE(rb.tabSelected(2));

    const xlsxtest::CellRead t = rb.cell(0, 0, 1);
    EXPECT_EQ(t.text, QStringLiteral("アンカー工 総括表"));
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.fontSize, 11);
    EXPECT_EQ(t.hAlign, QStringLiteral("center"));
    EXPECT_EQ(t.vAlign, QStringLiteral("center"));
    EXPECT_EQ(t.top, QStringLiteral("thin"));
    // A side with no style attribute reads as empty text, which compares equal to a null QString.
    EXPECT_EQ(t.left, QString());

    const xlsxtest::CellRead n = rb.cell(0, 2, 3);
    EXPECT_TRUE(n.isNumber);
    EXPECT_EQ(n.number, 12.5);
    EXPECT_EQ(n.numberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(n.hAlign, QStringLiteral("right"));
    EXPECT_EQ(n.left, QStringLiteral("dotted"));
    EXPECT_EQ(n.right, QStringLiteral("dotted"));
    EXPECT_EQ(rb.cell(0, 3, 3).numberFormat, QStringLiteral("0"));

    const xlsxtest::CellRead h = rb.cell(0, 4, 3);
    EXPECT_EQ(h.text, QStringLiteral("No.1\n12.5m\n3本"));
    EXPECT_TRUE(h.wrap);
    // A cell with a format and no value must still be written, or its frame would be lost.
    const xlsxtest::CellRead blank = rb.cell(0, 5, 4);
    EXPECT_TRUE(blank.present);
    EXPECT_EQ(blank.bottom, QStringLiteral("thin"));

    // The file adds the cell padding to the width shown in characters.
    EXPECT_NEAR(rb.columnWidth(0, 1), 43.71, 0.01);
    EXPECT_EQ(rb.rowHeight(0, 0), 23);
    EXPECT_EQ(rb.rowBreaks(0), (std::vector<int>{33, 66}));
    EXPECT_NEAR(rb.margin(0, "top"), 0.625, 1e-9);
    EXPECT_NEAR(rb.margin(0, "left"), 600.0 / 1440, 1e-9);
    // The first sheet sets no paper; 0 is what the reader returns when the attribute is absent.
    EXPECT_EQ(rb.paperSize(0), 0);
    EXPECT_EQ(rb.orientation(0), QStringLiteral("portrait"));
    EXPECT_EQ(rb.paperSize(2), 8);
    EXPECT_EQ(rb.orientation(2), QStringLiteral("landscape"));
    EXPECT_TRUE(rb.rowBreaks(2).empty());
    EXPECT_EQ(rb.cell(2, 0, 0).text, QStringLiteral("－"));
}

// Numbers are stored in the shortest form that reads back as the same
// double (0.07, not 0.07000000000000001); text cells are left alone.
TEST(XlsxWorkbook, NumbersAreStoredInTheirShortestForm)
{
    // Besides the rounding cases, 1e-7 fixes the exponent form, and 123456789012 must keep all its
    // digits, where six significant digits would give 1.23457e+11.
    struct Case {
        double value;
        QString stored;
    } cases[] = {{0.07, QStringLiteral("0.07")},   {2.07, QStringLiteral("2.07")},
                 {12, QStringLiteral("12")},       {-3.5, QStringLiteral("-3.5")},
                 {1e-7, QStringLiteral("1e-07")},  {123456789012.0, QStringLiteral("123456789012")}};
    xlsx::Workbook book;
    xlsx::Worksheet& ws = book.addWorksheet(QStringLiteral("s"));
    int row = 0;
    for (const Case& c : cases)
        ws.writeNumber(row++, 0, c.value);
    // After the loop row is 6, the first free row. This text looks like a number in its long form,
    // so shortening it or storing it as a number would show up below.
    ws.writeText(row, 0, QStringLiteral("0.07000000000000001"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.xlsx"));
    QString reason;
    ASSERT_TRUE(book.save(path, &reason)) << reason.toStdString();
    xlsxtest::ReadBack rb(path);
    ASSERT_TRUE(rb.ok());
    // Restarts at the first row so that the loop retraces the writing order; afterwards row points
    // at the text cell again.
    row = 0;
    for (const Case& c : cases) {
        const xlsxtest::CellRead r = rb.cell(0, row++, 0);
        EXPECT_TRUE(r.isNumber);
        EXPECT_EQ(r.text, c.stored);
        // Exact equality is meant here: the short form must give back the identical double, not a
        // near one.
        EXPECT_EQ(r.number, c.value) << c.stored.toStdString();
    }
    EXPECT_EQ(rb.cell(0, row, 0).text, QStringLiteral("0.07000000000000001"));
    EXPECT_FALSE(rb.cell(0, row, 0).isNumber);
}

// Names in the folder other than the one expected: leftovers of a save.
QStringList othersThan(const QTemporaryDir& dir, const QString& keep)
{
    // Hidden files are listed because a temporary file may have a name that starts with a dot.
    // Folders are left out, so the sub.xlsx folder of the failing-save test does not count as a
    // leftover.
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(keep);
    return names;
}

TEST(XlsxWorkbook, ReplacesAnExistingFileWithoutLeavingATemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    {
        // The inner block closes the file, and so flushes its contents, before the save replaces
        // it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // Saving without a reason pointer is allowed; this call covers that form.
    ASSERT_TRUE(sampleBook().save(path));
    EXPECT_TRUE(xlsxtest::ReadBack(path).ok());
    EXPECT_EQ(othersThan(dir, QStringLiteral("book.xlsx")), QStringList());
}

TEST(XlsxWorkbook, FailedSavesGiveTheReasonAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("keep.xlsx"));
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // A folder that already bears the target name, for the second case below.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.xlsx")));

    xlsx::Workbook badName;
    badName.addWorksheet(QStringLiteral("a/b"));
    xlsx::Workbook hiddenActive = sampleBook();
    // Sheet 1 is the hidden one, so the book is sound except for the sheet it opens with.
    hiddenActive.setActiveSheet(1);
    xlsx::Workbook tooManyBreaks;
    tooManyBreaks.addWorksheet(QStringLiteral("S"));
    // The rows 2, 4, ... 2048 are all different. Repeated rows are stored once, so they would not
    // add up to the 1024 breaks that are refused.
    for (int r = 1; r <= 1024; ++r)
        tooManyBreaks.sheet(0).addPageBreakBefore(r * 2);

    struct Case {
        const char* what;
        // A reference, so each book must be declared before the table and outlive it.
        const xlsx::Workbook& book;
        QString path;
        QString reason;
    };
    const xlsx::Workbook good = sampleBook();
    const xlsx::Workbook empty;
    // The last three cases aim at keep.xlsx, which shows that a refused book leaves an old file as
    // it was. The empty book aims at a new name, so a file created before the refusal would be
    // found as a leftover at the end.
    const Case cases[] = {
        {"missing folder", good, dir.filePath(QStringLiteral("nofolder/x.xlsx")), QStringLiteral("保存先のフォルダーがありません。")},
        {"a folder of that name", good, dir.filePath(QStringLiteral("sub.xlsx")), QStringLiteral("同じ名前のフォルダーがあります。")},
        {"no sheet", empty, dir.filePath(QStringLiteral("e.xlsx")), QStringLiteral("シートがありません。")},
        {"hidden active sheet", hiddenActive, existing, QStringLiteral("最初に表示するシートが表示されていません。")},
        {"bad sheet name", badName, existing, QStringLiteral("シート名「a/b」は使えません。")},
        {"too many breaks", tooManyBreaks, existing, QStringLiteral("シート「S」の改ページが多すぎます。")},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a text left from the case before cannot satisfy the
        // comparison.
        QString reason;
        EXPECT_FALSE(c.book.save(c.path, &reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }

    if (geteuid() != 0) { // the owner of everything writes anywhere
        // Without write permission on the folder no file can be created or renamed in it, though
        // keep.xlsx itself stays writable. Read and execute remain, so the path can still be
        // looked up.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QString reason;
        EXPECT_FALSE(good.save(existing, &reason));
        // Only the start is compared, as further text may follow it.
        EXPECT_TRUE(reason.startsWith(QStringLiteral("保存先のフォルダーに書き込めません。"))) << reason.toStdString();
        // Write permission must come back, or QTemporaryDir could not remove the folder's
        // contents.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Checked once after all the failures, so damage done by any save aimed at this file would
    // show here.
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    EXPECT_EQ(othersThan(dir, QStringLiteral("keep.xlsx")), QStringList());
}

} // namespace
