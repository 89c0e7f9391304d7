// Pages of the anchor list and of full anchor reports, calculated by the
// report fixture in both unit systems, drawn as PNG into docs/reports/ of
// the source tree (pdftoppm at 80 dpi; the screenshots target of the build).
// Each picture is named by its report, unit system and page.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pdfoutput.h"
#include "fullreport_support.h"
#include "report_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

// Page `page` of pdf as <docs/reports>/<name>.png.
bool drawPage(const QString& pdf, int page, const QString& name)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString source = qEnvironmentVariable("TV_SOURCE_DIR");
    // A missing pdftoppm or an unset TV_SOURCE_DIR gives false, which the test reports as a
    // failure and not as a skip.
    if (pdftoppm.isEmpty() || source.isEmpty())
        return false;
    const QString p = QString::number(page);
    // The same number for -f and -l limits the run to one page, and -singlefile keeps pdftoppm
    // from adding a page number to the name. A program that cannot start or crashes gives a
    // negative result, so only 0 counts as drawn.
    return QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                        QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-singlefile"),
                                        pdf, source + QStringLiteral("/docs/reports/") + name}) == 0;
}

} // namespace

TEST(AnchorReportPages, ListAndReportsInBothUnitSystems)
{
    // Holds the PDFs only while the test runs; the PNG files are what remains.
    QTemporaryDir tmp;
    struct Report {
        const char* name;
        TendonChoice tendon;
        float freeLen;
        // The kN list comes first, although the loop below starts with tf. A report with an empty
        // list is still calculated and written as PDF, so ehd and supermc are checked without
        // giving a picture.
        QList<int> pagesKN, pagesTf; // pages drawn
    };
    const Report reports[] = {{"ktb", {1, 6, 0}, 0, {3, 7, 8}, {1}},
                              {"sslm", {1, 15, 0}, 5.0f, {3}, {9}},
                              {"rsi", {1, 17, 0}, 0, {}, {2}},
                              {"sslce", {1, 7, 0}, 5.0f, {8}, {}},
                              {"qsa", {1, 20, 0}, 0, {9}, {}},
                              {"kusabi", {1, 19, 0}, 0, {}, {8}},
                              {"ehd", {1, 10, 0}, 5.0f, {}, {}},
                              {"seee", {2, 1, 2}, 0, {8}, {}},
                              {"supermc", {1, 9, 0}, 0, {}, {}}};
    for (int16_t unit : {0, 1}) {
        const QString suffix = unit == 0 ? QStringLiteral("_tf") : QStringLiteral("_kN");
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        printWholeReport();
        for (const Report& r : reports) {
            // Stops the test when nothing was calculated, before the next line touches entry 0.
            ASSERT_GT(f.calculate({r.tendon}), 0);
            // Replaces the free length after the calculation and before printing, also where the
            // table says 0.
            state().calc.usrCalInf[0].sngFreeLen = r.freeLen;
            const QString pdf = tmp.filePath(QLatin1String(r.name) + suffix + QStringLiteral(".pdf"));
            ASSERT_TRUE(reportrender::writePdf(f.printReport(), pdf));
            // For example sslm in unit 0 draws page 9 as anchor_report_sslm_tf_p9.
            for (int page : unit == 0 ? r.pagesTf : r.pagesKN)
                EXPECT_TRUE(drawPage(pdf, page, QStringLiteral("anchor_report_%1%2_p%3")
                                                    .arg(QLatin1String(r.name), suffix).arg(page)));
        }
        // From 10 to 24 in steps of 1 are 15 values, and two tendon choices make the 30 expected
        // below. Set after the reports, so that their calculations do not use this range.
        f.anc.sngGIncLow = 10;
        f.anc.sngGIncUpp = 24;
        f.anc.sngGIncInt = 1;
        ASSERT_EQ(f.calculate({{1, 1, 0}, {1, 6, 0}}), 30);
        const QString pdf = tmp.filePath(QStringLiteral("list") + suffix + QStringLiteral(".pdf"));
        ASSERT_TRUE(reportrender::writePdf(f.printList(), pdf));
        EXPECT_TRUE(drawPage(pdf, 1, QStringLiteral("anchor_list%1_p1").arg(suffix)));
    }
}
