// The list and three reports printed to PDF in both unit systems: each file
// is written and read back by pdftotext. With TV_REPORT_DIR set the files
// stay there, to be looked at (pdftoppm -png turns them into pictures).

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pdfoutput.h"
#include "fullreport_support.h"
#include "report_support.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// Has pdftotext write to standard output ("-") and returns what it captured. A failed run gives an
// empty string, so the caller's text checks fail instead of matching stale text.
QString pdfText(const QString& pdf)
{
    bool ok = false;
    const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")},
                                                 &ok, testsupport::ProgramOutput::OutOnly);
    return ok ? text : QString();
}

} // namespace

TEST(ReportPdf, ListAndReportsInBothUnitSystems)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The temporary folder is deleted when the test ends; only a folder named by the environment
    // variable keeps its files.
    QTemporaryDir tmp;
    const QString env = qEnvironmentVariable("TV_REPORT_DIR");
    const QString folder = env.isEmpty() ? tmp.path() : env;
    QDir().mkpath(folder);
    struct Report {
        const char* name;
        TendonChoice tendon;
        float freeLen;
    };
    // A free length of 0 prints the report without one; the rows named "_free" give 5 m.
    const Report reports[] = {{"ktb", {1, 6, 0}, 0}, {"sslm_free", {1, 15, 0}, 5.0f}, {"rsi", {1, 17, 0}, 0},
                              {"sslce_free", {1, 7, 0}, 5.0f}, {"qsa", {1, 20, 0}, 0}, {"kusabi", {1, 19, 0}, 0},
                              {"ehd_free", {1, 10, 0}, 5.0f}, {"seee", {2, 1, 2}, 0}, {"supermc", {1, 9, 0}, 0}};
    for (int16_t unit : {0, 1}) {
        const QString suffix = unit == 0 ? QStringLiteral("_tf") : QStringLiteral("_kN");
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        printWholeReport();
        for (const Report& r : reports) {
            // The calculation replaces the tendons of the fixture, so one fixture serves all the
            // reports of a unit system.
            ASSERT_GT(f.calculate({r.tendon}), 0);
            // Set after the calculation, because it is a field of the result. Index 0 is the row
            // that calculate() chooses as result 1.
            state().calc.usrCalInf[0].sngFreeLen = r.freeLen;
            const QString pdf = folder + QStringLiteral("/report_%1%2.pdf").arg(QLatin1String(r.name), suffix);
            ASSERT_TRUE(reportrender::writePdf(f.printReport(), pdf));
            const QString text = pdfText(pdf);
            EXPECT_TRUE(text.contains(QStringLiteral("アンカーの設計計算報告書"))) << r.name;
            EXPECT_TRUE(text.contains(QStringLiteral("テンドン選定書"))) << r.name;
        }
        // Inclinations 10 to 24 by 1 are 15 values; with two tendons that makes the 30 results
        // asserted below, a longer list than the fixture's own 30 to 40 by 5 would give.
        f.anc.sngGIncLow = 10;
        f.anc.sngGIncUpp = 24;
        f.anc.sngGIncInt = 1;
        ASSERT_EQ(f.calculate({{1, 1, 0}, {1, 6, 0}}), 30);
        const QString pdf = folder + QStringLiteral("/list%1.pdf").arg(suffix);
        ASSERT_TRUE(reportrender::writePdf(f.printList(), pdf));
        const QString text = pdfText(pdf);
        // pdftotext gives the kanji "一" as its radical form: the title is
        // looked for without it.
        EXPECT_TRUE(text.contains(QStringLiteral("アンカーの設計計算"))) << qPrintable(text.left(200));
        EXPECT_TRUE(text.contains(QStringLiteral("覧表")));
        // The force per metre shows which unit system the list was printed in.
        EXPECT_TRUE(text.contains(unit == 0 ? QStringLiteral("tf/m") : QStringLiteral("kN/m")));
    }
    EXPECT_TRUE(ReportFixture().responder.messages().isEmpty());
}
