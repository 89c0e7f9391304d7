// The result list on real results: pages of 25 and 45 rows, the closing line,
// the page range, the preview of one page and the free-length layout.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "platform/report/textdump.h"
#include "report_support.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

int countForm(const report::Page& page, const QString& form)
{
    // Each result row is one block of the row form, so counting that form gives the number of rows
    // on the page.
    return static_cast<int>(formsOf(page).count(form));
}

// A list of inclinations × tendons rows: inclinations from 10 degrees by 1.
int calculateRows(ReportFixture& f, int inclinations, bool twoTendons)
{
    f.anc.sngGIncLow = 10;
    // The upper limit is included, hence the minus 1: 13 inclinations run from 10 to 22, and two
    // tendons make 26 rows of them.
    f.anc.sngGIncUpp = static_cast<float>(10 + inclinations - 1);
    f.anc.sngGIncInt = 1;
    // The number of results is returned and not checked here; each caller compares it with the
    // rows it needs.
    return twoTendons ? f.calculate({{1, 1, 0}, {1, 10, 0}}) : f.calculate({{1, 1, 0}});
}

} // namespace

TEST(ReportList, PagesOfTwentyFiveAndFortyFiveRows)
{
    struct Case {
        int inclinations;
        bool two;
        int rows;
        std::vector<int> rowsPerPage;
    };
    // The cases sit at the page limits: a first page exactly full, one row carried over, a second
    // page exactly full (25 + 45 = 70), and a third page with the remaining 100 - 70 = 30.
    const Case cases[] = {
        {25, false, 25, {25}},
        {13, true, 26, {25, 1}},
        {35, true, 70, {25, 45}},
        {50, true, 100, {25, 45, 30}},
    };
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    state().entry.PrintPageNo = true;
    for (const Case& c : cases) {
        ASSERT_EQ(calculateRows(f, c.inclinations, c.two), c.rows);
        const auto pages = f.printList();
        ASSERT_EQ(pages.size(), int(c.rowsPerPage.size())) << c.rows;
        // The row form depends on the number of tendons: a list of one tendon uses the report's
        // own form, a list of two the 一覧 form.
        const QString row = c.two ? "一覧C-22.jfm" : "共通C-22.jfm";
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(countForm(pages[p], row), c.rowsPerPage[size_t(p)]) << c.rows << " page " << p + 1;
            EXPECT_EQ(countForm(pages[p], "一覧C-3.jfm"), 1) << c.rows << " page " << p + 1;
            EXPECT_EQ(fieldValue(pages[p], "PG.jfm", "PG"), QString::number(p + 1));
            // The title block belongs to the first page only, while the closing line checked above
            // ends each page.
            EXPECT_EQ(countForm(pages[p], "共通A.jfm"), p == 0 ? 1 : 0);
        }
        EXPECT_EQ(fieldValue(pages[0], "共通A.jfm", "TITLE"), "アンカーの設計計算一覧表");
    }
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

TEST(ReportList, PreviewOfOnePageAndAPrintRange)
{
    ReportFixture f;
    state().entry.PrintPageNo = true;
    ASSERT_EQ(calculateRows(f, 50, true), 100);
    const auto printed = f.printList();
    ASSERT_EQ(printed.size(), 3);

    // Preview of page 3: rows 71-100 under the header "3", no cover.
    const report::Page third = f.previewList(3);
    EXPECT_EQ(report::textDump(third), report::textDump(printed[2]));
    EXPECT_EQ(countForm(third, "一覧C-22.jfm"), 30);
    EXPECT_EQ(fieldValue(third, "PG.jfm", "PG"), "3");
    // Pages one and two take 25 + 45 = 70 rows, so page 3 begins with the record at index 70.
    const typCALINF& row71 = state().calc.usrCalInf[70];
    EXPECT_EQ(fieldValue(third, "一覧C-22.jfm", "傾角"),
              QString::number(state().calc.sngIncList[size_t(row71.intIncNo)], 'f', 1));

    // Print of page 2 alone: rows 26-70, no cover.
    f.printRange = {1, 3, 2, 2};
    const auto second = f.printList();
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(report::textDump(second[0]), report::textDump(printed[1]));
    EXPECT_EQ(countForm(second[0], "一覧C-22.jfm"), 45);
    EXPECT_EQ(countForm(second[0], "共通A.jfm"), 0);
}

TEST(ReportList, OneFreeLengthSwitchesEveryPageToTheFreeLengthLayout)
{
    ReportFixture f;
    ASSERT_EQ(calculateRows(f, 13, true), 26);
    // Index 25 is the 26th row, the only one on page 2. Page 1 must change its layout too, so the
    // choice has to be made over all rows before the first page is drawn.
    state().calc.usrCalInf[25].sngFreeLen = 3.5f;
    const auto pages = f.printList();
    ASSERT_EQ(pages.size(), 2);
    for (const report::Page& p : pages) {
        EXPECT_EQ(countForm(p, "一覧C-11.jfm"), 1);
        EXPECT_EQ(countForm(p, "一覧C-22.jfm"), 0);
    }
    const float la = state().calc.usrCalInf[25].usrLa.sngLaFin;
    // The total length is the calculated La plus the free length of 3.5, printed with two
    // decimals.
    EXPECT_EQ(fieldValue(pages[1], "一覧C-12.jfm", "L"), QString::number(la + 3.5, 'f', 2));
    EXPECT_EQ(fieldValue(pages[1], "一覧C-12.jfm", "Lf"), "3.50");
}

TEST(ReportList, OneTendonOfMaterialTwoAndNoResults)
{
    ReportFixture f;
    ASSERT_GT(f.calculate({{2, 1, 2}}), 0);
    const auto pages = f.printList();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(fieldValue(pages[0], "共通C-21.jfm", "周長"), "周長");
    EXPECT_EQ(fieldValue(pages[0], "地すべり2-2.jfm", "α_なし"), "－");

    state().calc.intResultCount = 0;
    // A new engine has no pages from the print above, so the checks show that an empty result list
    // returns 0 without opening a job or adding a page.
    report::ReportEngine fresh;
    EXPECT_EQ(basReport::PrintResultList(fresh, 0), 0);
    EXPECT_FALSE(fresh.jobOpen());
    EXPECT_TRUE(fresh.pages().isEmpty());
}
