// Every editable grid of the program is put through the grid check by the
// window crawl. The crawl tests (app_textfits_test.cpp) save what they
// checked; this check runs after all of them under ctest (TV_GRID_COVERAGE is
// set there), counts the declared columns their union tried against every
// column the sources declare, and names each table no crawl reached, each
// declared column no state tried (unless its table names it skipped, with
// the reason), each grid tried against a table no source declares, each
// editable grid met without a table and each finding.

#include "main/tests/forms/gridcoverage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>

using namespace tervan::apptest;

TEST(GridsChecked, EveryEditableGrid)
{
    if (!qEnvironmentVariableIsSet("TV_GRID_COVERAGE"))
        GTEST_SKIP() << "counted by ctest after the window crawl tests";
    const QList<testsupport::DeclaredGridTable> declared = testsupport::declaredGridTables();
    ASSERT_FALSE(declared.isEmpty()) << "no limits tables in the sources";
    const testsupport::GridCoverage c = testsupport::gridCoverage(declared, savedGridCheckResults());
    for (const QString& line : c.lines())
        std::printf("%s\n", qPrintable(line));
    // The crawl's last step in each window whose grids it tried: the
    // confirm, with the record read back, or the reason there is none.
    const QStringList confirms = savedGridConfirms();
    const auto count = [&](const QString& kind) {
        return std::count_if(confirms.cbegin(), confirms.cend(),
                             [&](const QString& line) { return line.startsWith(kind + u'\t'); });
    };
    std::printf("grids confirmed: %d; windows named without a confirm: %d\n", int(count(QStringLiteral("confirmed"))),
                int(count(QStringLiteral("named"))));
    for (const QString& s : c.skipped)
        std::printf("skipped: %s\n", qPrintable(s));
    EXPECT_TRUE(c.unreached.isEmpty()) << c.unreached.size() << " tables no crawl reached:\n"
                                       << c.unreached.join(u'\n').toStdString();
    EXPECT_TRUE(c.untried.isEmpty()) << c.untried.size() << " declared columns no state tried (hidden or locked in"
                                     << " every state reached, or never open to input), none named as skipped:\n"
                                     << c.untried.join(u'\n').toStdString();
    EXPECT_TRUE(c.undeclared.isEmpty()) << c.undeclared.size() << " grids tried against a table no source declares:\n"
                                        << c.undeclared.join(u'\n').toStdString();
    EXPECT_TRUE(c.withoutTable.isEmpty()) << c.withoutTable.size() << " editable grids without a limits table:\n"
                                          << c.withoutTable.join(u'\n').toStdString();
    EXPECT_TRUE(c.findings.isEmpty()) << c.findings.size() << " findings:\n" << c.findings.join(u'\n').toStdString();
}
