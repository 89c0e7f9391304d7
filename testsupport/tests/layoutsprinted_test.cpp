// Every report layout the program folder delivers is printed by at least
// one report matrix test. The matrix tests save the layouts they printed
// (testsupport/reportmatrix.h); this check runs after all of them under
// ctest (TV_LAYOUTS_PRINTED is set there) and counts their union. A layout
// no matrix prints is a finding, unless the ledger of findings not mended
// yet holds it.

#include "testsupport/findingsledger.h"
#include "testsupport/layoutcoverage.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {
namespace {

TEST(LayoutsPrinted, EveryDeliveredLayout)
{
    if (!qEnvironmentVariableIsSet("TV_LAYOUTS_PRINTED"))
        GTEST_SKIP() << "counted by ctest after the report matrix tests";
    const QStringList delivered = deliveredLayouts();
    ASSERT_FALSE(delivered.isEmpty()) << "no layouts in the program folder";
    const QStringList printed = savedPrintedLayouts();
    std::printf("%s\n", qPrintable(layoutCoverageSummary()));
    QStringList missing;
    for (const QString& layout : delivered)
        if (!printed.contains(layout))
            missing << QStringLiteral("not printed by any matrix: %1").arg(layout);
    const QStringList fresh = unledgeredFindings(missing);
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " layouts:\n" << fresh.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace testsupport
