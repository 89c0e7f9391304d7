// Every report layout the program folder delivers is printed by at least
// one report matrix test. The matrix tests save the layouts they printed
// (testsupport/reportmatrix.h); this check runs after all of them under
// ctest (TV_LAYOUTS_PRINTED is set there) and counts their union. A layout
// no matrix prints is a finding, unless it is declared below as one no user
// can print, or the ledger of findings not mended yet holds it.

#include "testsupport/findingsledger.h"
#include "testsupport/layoutcoverage.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {
namespace {

// Delivered layouts no road of the program prints, each with the reason.
struct Unprintable {
    const char* layout;
    const char* reason;
};

// The product pages of the close beam (kind 9), the KKE plate (10) and the
// ductile frame (13): no table file, reader or editor fills their product
// tables, so the product window lists no standard of them, holds no tick box
// and keeps its report buttons disabled; a file that chose the ductile frame
// is set back to a sprayed frame when it is read.
constexpr const char* noProductRows = "its product table has no rows: no standard can be ticked, so no report is printed";

const Unprintable unprintable[] = {
    {"HanData/form/RNiji_CLS.jfm", noProductRows},
    {"HanData/form/RNiji_KKE.jfm", noProductRows},
    {"HanData/form/RNiji_DCR.jfm", noProductRows},
};

TEST(LayoutsPrinted, EveryDeliveredLayout)
{
    if (!qEnvironmentVariableIsSet("TV_LAYOUTS_PRINTED"))
        GTEST_SKIP() << "counted by ctest after the report matrix tests";
    const QStringList delivered = deliveredLayouts();
    ASSERT_FALSE(delivered.isEmpty()) << "no layouts in the program folder";
    const QStringList printed = savedPrintedLayouts();
    std::printf("%s\n", qPrintable(layoutCoverageSummary()));
    QStringList declared;
    QStringList missing;
    for (const Unprintable& u : unprintable) {
        const QString layout = QString::fromUtf8(u.layout);
        declared << layout;
        // A declaration outlives its reason when the layout is gone or a
        // matrix prints it after all.
        if (!delivered.contains(layout))
            missing << QStringLiteral("declared unprintable but not delivered: %1").arg(layout);
        else if (printed.contains(layout))
            missing << QStringLiteral("declared unprintable but printed: %1").arg(layout);
    }
    for (const QString& layout : delivered)
        if (!printed.contains(layout) && !declared.contains(layout))
            missing << QStringLiteral("not printed by any matrix: %1").arg(layout);
    const QStringList fresh = unledgeredFindings(missing);
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " layouts:\n" << fresh.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace testsupport
