// The delivered table of the method descriptions: one row per described
// method with up to four feature lines, each one sentence without a closing
// full stop, and no page address or contact values.

#include "testsupport/datatree.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

TEST(FrmAncKaisetuDlgData, EveryDescribedMethodHasFeatureLinesAndNoContacts)
{
    QFile f(testsupport::deliveredFolder() + QStringLiteral("/AnchorData/AncKaisetu.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<int, QStringList> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 12) << line.toStdString();
        rows.insert(cells[0].toInt(), cells);
    }
    const QList<int> keys = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 28, 29, 30};
    EXPECT_EQ(rows.keys(), keys);
    for (const QStringList& cells : rows) {
        SCOPED_TRACE(cells[0].toStdString());
        EXPECT_FALSE(cells[1].isEmpty());
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(cells[i].endsWith(QStringLiteral("。")));
        for (int i = 5; i < 12; ++i)
            EXPECT_TRUE(cells[i].isEmpty()); // no page, no firm, address, telephone or mail
    }
    EXPECT_EQ(rows[6].mid(1), rows[7].mid(1));
    EXPECT_EQ(rows[15].mid(1), rows[16].mid(1));
    EXPECT_EQ(rows[2][1], QStringLiteral("SCストランドがポリエチレンシースで被覆しているためカプセルが不要であり、テンドンの組立・挿入が容易"));
}
