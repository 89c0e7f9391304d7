// The calculation report's frame and driver on real results of the delivered
// catalogue: page counts against print runs, preview pages against printed
// pages, the page range and page numbers, the unit texts and the error exit.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "common/text/basunicode.h"
#include "platform/report/textdump.h"
#include "report_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

class ReportDriver : public ::testing::Test {
protected:
    ReportFixture f;

    void SetUp() override
    {
        ASSERT_TRUE(f.ok());
        // The setting is shared state and one test switches it off, so it is set again before each
        // test.
        state().entry.PrintPageNo = true;
    }
    // Choose the parts before counting or printing; both page counts and page positions depend on
    // these two switches.
    void parts(int16_t tendonDoc, int16_t calcReport)
    {
        state().entry.intOutTendonDoc = tendonDoc;
        state().entry.intOutCalcReport = calcReport;
    }
};

} // namespace

TEST_F(ReportDriver, CountIsThePagesAPrintFromPageOneProduces)
{
    struct FrameCase {
        TendonChoice tendon;
        int16_t tendonDoc, calcReport;
        // An exact count when calcReport is 0. When it is 1, the real count must be greater than
        // this value.
        int16_t pages;
    };
    // Material 1 with method 1 has no tendon pages, so the tendon document alone gives 0. Method 6
    // has two, which is why its value rises from 4 to 6 when both parts are on.
    const FrameCase cases[] = {
        {{1, 1, 0}, 0, 0, 0}, {{1, 1, 0}, 1, 0, 0}, {{1, 1, 0}, 0, 1, 5}, {{1, 1, 0}, 1, 1, 5},
        {{1, 6, 0}, 1, 0, 2}, {{1, 6, 0}, 0, 1, 4}, {{1, 6, 0}, 1, 1, 6}, {{2, 1, 2}, 1, 1, 7},
    };
    for (const FrameCase& c : cases) {
        ASSERT_GT(f.calculate({c.tendon}), 0);
        parts(c.tendonDoc, c.calcReport);
        // The calculation chapters add their pages to the first one.
        const int16_t count = f.countReport();
        if (c.calcReport == 1)
            EXPECT_GT(count, c.pages) << c.tendon.me << " " << c.tendonDoc << c.calcReport;
        else
            EXPECT_EQ(count, c.pages) << c.tendon.me << " " << c.tendonDoc << c.calcReport;
        const auto printed = f.printReport();
        // With neither part a print draws only the first header.
        EXPECT_EQ(printed.size(), std::max<int>(count, 1)) << c.tendon.me << " " << c.tendonDoc << c.calcReport;
    }
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

TEST_F(ReportDriver, PreviewPageNIsPrintedPageN)
{
    // Method 6 has two tendon pages ahead of the calculation, so the previews also cross the
    // border between the two parts.
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    parts(1, 1);
    const auto printed = f.printReport();
    // The checks below index up to printed[2], so the test has to stop here if there are fewer
    // pages.
    ASSERT_GE(printed.size(), 3);
    for (int16_t n = 1; n <= printed.size(); ++n)
        EXPECT_EQ(report::textDump(f.previewReport(n)), report::textDump(printed[n - 1])) << n;
    EXPECT_EQ(formsOf(printed[0]), QStringList({"PG.jfm", "R_KTB.jfm"}));
    EXPECT_EQ(fieldValue(printed[1], "PG.jfm", "PG"), "2");
    EXPECT_EQ(formsOf(printed[2]).mid(0, 3), QStringList({"PG.jfm", "共通A.jfm", "地すべり1-2.jfm"}));
    // A page beyond the last shows only its header.
    EXPECT_EQ(formsOf(f.previewReport(int16_t(printed.size() + 1))), QStringList({"PG.jfm"}));
}

TEST_F(ReportDriver, PrintRangeDrawsOnlyItsPagesWithTheirNumbers)
{
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    parts(1, 1);
    // The last two values are the first and last page to draw, so this range gives pages 2 and 3.
    f.printRange = {1, 3, 2, 3};
    auto pages = f.printReport();
    ASSERT_EQ(pages.size(), 2);
    // Numbers count through the whole document and not through the drawn pages: the first page of
    // this print still says 2.
    EXPECT_EQ(fieldValue(pages[0], "PG.jfm", "PG"), "2");
    // Block 0 is the header, so the method's form is block 1.
    EXPECT_EQ(pages[0].blocks[1].layout, 2); // the method's second page
    EXPECT_EQ(fieldValue(pages[1], "PG.jfm", "PG"), "3");

    f.printRange = {1, 3, 2, 2};
    pages = f.printReport();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(formsOf(pages[0]), QStringList({"PG.jfm", "R_KTB.jfm"}));

    // Page numbers off: the header's field stays empty.
    state().entry.PrintPageNo = false;
    f.printRange = {1, 3, 0, 0};
    for (const report::Page& p : f.printReport())
        EXPECT_EQ(fieldValue(p, "PG.jfm", "PG"), "");
}

TEST_F(ReportDriver, CancelledPrintDialogEndsWithoutAMessage)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    parts(0, 1);
    // A cancelled dialog is an ordinary end: no pages and no message box, unlike the layout errors
    // tested next.
    f.cancelPrint = true;
    EXPECT_TRUE(f.printReport().isEmpty());
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

TEST_F(ReportDriver, LayoutOrPictureErrorsShowTheEnvironmentBoxAndKeepTheSession)
{
    bool fatal = false;
    // The handler captures a local variable by reference, so it is valid only during this test and
    // is replaced by an empty one at the end.
    basAnchor::SetFatalErrorHandler([&] { fatal = true; });
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    parts(1, 1);
    struct FrameCase {
        const char* file;
        const char* content; // nullptr: the file is removed
    };
    ASSERT_TRUE(f.tree.unshareForms());
    const QString form = f.tree.dataPath() + "form/";
    // Three ways to fail while drawing: a layout that is missing, a layout whose field name has
    // the wrong type, and a picture file without a picture. All must lead to the same box.
    for (const FrameCase& c : {FrameCase{"共通A.jfm", nullptr}, FrameCase{"KTB1-2.jfm", "{\"layouts\": [{\"fields\": [{\"name\": 1}]}]}"},
                          FrameCase{"KTBP2.svg", "not a picture"}}) {
        f.responder.clear();
        const QString path = form + QString::fromUtf8(c.file);
        // QFile::rename does not overwrite an existing file, so a copy left by an earlier run
        // would make the next step fail.
        QFile::remove(path + ".kept");
        ASSERT_TRUE(QFile::rename(path, path + ".kept"));
        if (c.content) {
            // The block ends before printing starts, which closes the file and flushes its content
            // to disk.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        // A layout read earlier would otherwise be served from the cache, and the changed file
        // would go unnoticed.
        f.engine.clearLayoutCache();
        f.printReport();
        const auto& m = f.responder.messages();
        ASSERT_EQ(m.size(), 1) << c.file;
        EXPECT_EQ(m[0].title, "環境エラー");
        EXPECT_TRUE(m[0].text.startsWith("印刷する環境が整っていないため、処理を続行できません。")) << qPrintable(m[0].text);
        // section takes the part before the first dot, so "KTBP2.svg" is looked for as "KTBP2" and
        // the message may name it with or without its extension.
        EXPECT_TRUE(m[0].text.contains(QString::fromUtf8(c.file).section('.', 0, 0))) << qPrintable(m[0].text);
        // The failed print must close its job, since the same engine is used for the next case.
        EXPECT_FALSE(f.engine.jobOpen());
        // The damaged file has to go first, because the rename back would not overwrite it. Where
        // no file was written, the removal simply does nothing.
        QFile::remove(path);
        QFile::rename(path + ".kept", path);
    }
    EXPECT_FALSE(fatal); // no "致命的なエラーです。", no form closed
    basAnchor::SetFatalErrorHandler({});
}

TEST(ReportFrame, UnitTextsFormatsAndTheTendonTextOfAResult)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
        const typCALINF& r = state().calc.usrCalInf[0];
        // 40 characters of two bytes each go well beyond the 50 bytes expected below, so the text
        // has to be cut. The edit must come before PrepareResultTexts, which builds the text.
        state().calc.usrTmstCache[size_t(r.intMethRow)].strMeName = QString(40, QChar(0x30A2)); // 80 bytes
        basReport::PrepareResultTexts(0);
        const ReportState& s = state().report;
        EXPECT_EQ(s.strUnit[0], unit == 0 ? "tf" : "kN");
        EXPECT_EQ(s.strUnit[1], unit == 0 ? "kgf/cm" : " N /mm");
        // The decimals follow the unit: forces have two in tf and one in kN, while stresses have
        // one in kgf and two in N.
        EXPECT_EQ(s.strFormat[0], unit == 0 ? "0.00" : "0.0");
        EXPECT_EQ(s.strFormat[1], unit == 0 ? "0.0" : "0.00");
        EXPECT_EQ(basUnicode::AnsiLenB(s.strTendonText), 50);
        EXPECT_EQ(s.strRankText, "ランクA(常時)");
        EXPECT_EQ(s.strEffectText, "締め付け＋引き止め効果");
        EXPECT_FLOAT_EQ(s.sngReportLa, r.usrLa.sngLaFin);
    }
}

TEST(ReportFrame, ResultListPageCount)
{
    // Page one holds 25 rows and each later page 45, so the limits are 25, 70 and 115. Each limit
    // is tested together with the next row: 70 rows fill two pages and 71 need a third.
    const std::pair<int, int> cases[] = {{1, 1}, {25, 1}, {26, 2}, {70, 2}, {71, 3}, {115, 3}, {116, 4}};
    for (const auto& [rows, pages] : cases)
        EXPECT_EQ(basReport::ListPageCount(rows), pages) << rows;
}
