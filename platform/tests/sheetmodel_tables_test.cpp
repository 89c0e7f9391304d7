// The grid's sheet reads every table file to the same heading and data cells
// as the table-sheet loader: the delivered tables and files with the forms a
// hand-edited table takes (blank rows, short and long rows, CR LF, a byte-order
// mark, escapes, CP932).

#include "common/io/tablesheet.h"

#include "common/text/cp932.h"
#include "platform/grid/sheetmodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both readers' cells, heading rows first, over the wider of the two.
void expectSameCells(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    TableSheet table;
    grid::SheetModel sheet;
    QString why;
    ASSERT_TRUE(table.load(path, &why)) << why.toStdString();
    ASSERT_TRUE(sheet.load(path, &why)) << why.toStdString();
    ASSERT_EQ(sheet.headingRowCount(), table.headingRowCount());
    ASSERT_EQ(sheet.rowCount(), table.rowCount());
    ASSERT_EQ(sheet.columnCount(), table.columnCount());
    for (int c = 1; c <= table.columnCount() + 1; ++c) {
        for (int h = 1; h <= table.headingRowCount(); ++h)
            EXPECT_EQ(sheet.text(c, grid::SheetModel::HeadingRow + h - 1), table.heading(h, c)) << "heading " << h << "," << c;
        for (int r = 1; r <= table.rowCount(); ++r)
            EXPECT_EQ(sheet.text(c, r), table.value(r, c)) << r << "," << c;
    }
}

} // namespace

TEST(TablesSheetModel, DeliveredTablesReadAsTheTableSheetReadsThem)
{
    const QDir delivered(qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData"));
    const QStringList names = delivered.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 20);
    for (const QString& name : names)
        expectSameCells(delivered.filePath(name));
}

TEST(TablesSheetModel, HandEditedFormsReadAlike)
{
    const QByteArray files[] = {
        QStringLiteral("#TVSHEET 1 headings=2\n# note\n\t呼び名\n見出し\t\t\n\nA\t1\t2\t\n# later note\n\n"
                       "\\#B\tx\\ny\\t\\\\\tz\\#\n").toUtf8(),
        QStringLiteral("\xFEFF#TVSHEET 1 headings=1 future=word\r\nh1\th2\r\n1\r\n2\t3\t4\r\n").toUtf8(),
        QStringLiteral("  #TVSHEET 1  \nno headings\t\nlast line without end").toUtf8(),
        cp932::encode(QStringLiteral("#TVSHEET 1 headings=1\r\n呼び名\t㎡\r\nＰＣ－１\t①\r\n")),
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& bytes : files) {
        const QString path = dir.filePath(QStringLiteral("t%1.dat").arg(++n));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        expectSameCells(path);
    }
}
