// Every editable grid of the program is put through the grid check by the
// window crawl. The crawl tests (app_textfits_test.cpp) save what they
// checked; this check runs after all of them under ctest (TV_GRID_COVERAGE is
// set there), counts their union against the limits tables the sources
// declare, and names each table no crawl reached, each grid with a column of
// its table no crawl state tried, each editable grid met without a table and
// each finding.

#include "main/tests/forms/gridcoverage.h"

#include "platform/grid/gridlimits.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace tervan::apptest;

namespace {

// The columns of a grid's table that no state tried (tried holds block * 1000
// + column, as the grid check notes them), each with the rows of its block.
QStringList untriedColumns(const QString& owner, const QString& gridName, const QSet<int>& tried)
{
    QStringList names;
    const grid::GridLimits* table = grid::gridLimitsFor(owner, gridName);
    if (!table)
        return names;
    int block = 0;
    for (const grid::ColumnLimit& c : table->columns) {
        ++block;
        const QString rows = c.row2 == c.row1 ? QStringLiteral("row %1").arg(c.row1)
                             : c.row2 > 0    ? QStringLiteral("rows %1-%2").arg(c.row1).arg(c.row2)
                                             : QStringLiteral("rows %1-").arg(c.row1);
        for (int col = c.col1; col <= c.col2; ++col)
            if (!tried.contains(block * 1000 + col))
                names << QStringLiteral("column %1 of %2").arg(col).arg(rows);
    }
    return names;
}

} // namespace

TEST(GridsChecked, EveryEditableGrid)
{
    if (!qEnvironmentVariableIsSet("TV_GRID_COVERAGE"))
        GTEST_SKIP() << "counted by ctest after the window crawl tests";
    const QList<testsupport::DeclaredGridTable> declared = testsupport::declaredGridTables();
    ASSERT_FALSE(declared.isEmpty()) << "no limits tables in the sources";
    QHash<QString, int> checked;
    QHash<QString, QSet<int>> columnKeys; // each column tried, over every state
    QSet<QString> withoutTable;
    QStringList findings;
    for (const testsupport::GridCheckResult& r : savedGridCheckResults()) {
        for (qsizetype i = 0; i < r.checkedGrids.size(); ++i) {
            QSet<int>& keys = columnKeys[r.checkedGrids.at(i)];
            for (int k : r.checkedColumnKeys.value(i))
                keys.insert(k);
            int& columns = checked[r.checkedGrids.at(i)];
            columns = std::max({columns, r.checkedColumns.value(i), int(keys.size())});
        }
        for (const QString& g : r.gridsWithoutTable)
            withoutTable.insert(g);
        for (const QString& f : r.findings)
            if (!findings.contains(f))
                findings << f;
    }
    QSet<QString> all = withoutTable;
    int columnsAll = 0;
    QStringList unreached, fewer;
    for (const testsupport::DeclaredGridTable& t : declared) {
        const QString key = t.owner + u'/' + t.grid;
        all.insert(key);
        columnsAll += t.columns;
        if (!checked.contains(key)) {
            unreached << QStringLiteral("%1 (%2)").arg(key, t.file);
            continue;
        }
        const QStringList untried = untriedColumns(t.owner, t.grid, columnKeys.value(key));
        if (checked.value(key) < t.columns || !untried.isEmpty())
            fewer << QStringLiteral("%1: %2 of %3 columns%4")
                         .arg(key)
                         .arg(checked.value(key))
                         .arg(t.columns)
                         .arg(untried.isEmpty() ? QString() : QStringLiteral(" (not tried: ") + untried.join(QStringLiteral(", ")) + u')');
    }
    int columnsChecked = 0;
    for (auto it = checked.cbegin(); it != checked.cend(); ++it) {
        columnsChecked += it.value();
        if (!all.contains(it.key())) {
            // A table registered while the program runs (one built from a
            // form's own cell table) counts with what was tried of it.
            all.insert(it.key());
            columnsAll += it.value();
        }
    }
    std::printf("grids checked: %lld of %lld\n", (long long)checked.size(), (long long)all.size());
    std::printf("columns checked: %d of %d\n", columnsChecked, columnsAll);
    for (const QString& f : fewer)
        std::printf("%s\n", qPrintable(f));
    EXPECT_TRUE(unreached.isEmpty()) << unreached.size() << " tables no crawl reached:\n"
                                     << unreached.join(u'\n').toStdString();
    EXPECT_TRUE(fewer.isEmpty()) << fewer.size() << " grids with columns of their table no state tried (hidden or"
                                 << " locked in every state reached, or never open to input):\n"
                                 << fewer.join(u'\n').toStdString();
    EXPECT_TRUE(withoutTable.isEmpty()) << withoutTable.size() << " editable grids without a limits table:\n"
                                        << QStringList(withoutTable.cbegin(), withoutTable.cend()).join(u'\n').toStdString();
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(u'\n').toStdString();
}
