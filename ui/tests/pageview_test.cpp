// The page view of the previews, offscreen: paging over a composed source,
// zoom with its scroll range, the fitted zooms, the click on the page; and
// the printer output of a report job sent to a PDF file.

#include "platform/report/reportengine.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "testsupport/patience.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

::report::Page pvPage(const QString& text)
{
    ::report::Page p;
    ::report::PageItem it;
    it.box = QRectF(2000, 2000, 10000, 1000);
    it.text = text;
    it.style.size = 20;
    p.items << it;
    return p;
}

// Follows the page number through moves that succeed, moves refused at either end and a number
// beyond the last page.
TEST(PageView, PagesThroughASourceThatComposesEachPageShown)
{
    ui::PageView view;
    view.resize(600, 800);
    QList<int> composed;
    // Connected before setSource, so the signal for the first page is counted too.
    QSignalSpy changed(&view, &ui::PageView::pageChanged);
    view.setSource([&](int n) { composed << n; return pvPage(QStringLiteral("P.%1").arg(n)); }, 3);
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_TRUE(view.nextPage());
    EXPECT_TRUE(view.nextPage());
    EXPECT_FALSE(view.nextPage()); // at the last page
    EXPECT_EQ(view.page().items[0].text, QStringLiteral("P.3"));
    EXPECT_TRUE(view.previousPage());
    view.setCurrentPage(9); // held within the count
    EXPECT_EQ(view.currentPage(), 3);
    view.setCurrentPage(1);
    EXPECT_FALSE(view.previousPage());
    // In order: 1 from setSource, 2 and 3 from the two steps forward, 2 from the step back, 3 from
    // the 9 held to the last page, and 1 from the direct jump. The refused steps compose nothing
    // and send no signal, hence six of each.
    EXPECT_EQ(composed, (QList<int>{1, 2, 3, 2, 3, 1}));
    EXPECT_EQ(changed.count(), 6);

    // A fixed list of one page: nothing to page to.
    view.setPages({pvPage(QStringLiteral("only"))});
    EXPECT_FALSE(view.nextPage());
    EXPECT_FALSE(view.previousPage());
}

TEST(PageView, ZoomSetsTheScrollRangeAndFitsFollowTheViewport)
{
    ui::PageView view;
    view.resize(500, 400);
    view.show();
    // The viewport is measured below, so the window has to be on screen with its layout done
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testsupport::kHangGuardMs));
    view.setPages({pvPage(QStringLiteral("x"))});
    const double tpp = view.twipsPerPixel();
    const int vw = view.viewport()->width(), vh = view.viewport()->height();

    view.setZoom(100);
    // The range is the part of the page that the viewport can't show: page width in twips divided
    // by twips per pixel, less the viewport width. One pixel is allowed for rounding.
    EXPECT_NEAR(view.horizontalScrollBar()->maximum(), ::report::A4WidthTwips / tpp - vw, 1);
    EXPECT_NEAR(view.verticalScrollBar()->maximum(), ::report::A4HeightTwips / tpp - vh, 1);
    // Scrolled away from the top, so that the 0 expected after the zoom shows a real return.
    view.verticalScrollBar()->setValue(100);
    view.setZoom(10); // the page fits: no range, back at the top
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    const int whole = view.fitZoom(::report::FitKind::WholePage);
    // The viewport is turned into twips, because fitScale compares it with the page size.
    EXPECT_EQ(whole, ::report::fitScale(::report::FitKind::WholePage, vw * tpp, vh * tpp));
    view.setZoom(whole);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    // In this viewport, wider than it is tall, the height limits an upright page; fitting the
    // width alone therefore allows a larger zoom.
    EXPECT_GT(view.fitZoom(::report::FitKind::PageWidth), whole);
}

TEST(PageView, ALandscapePageIsSizedAndFittedTurned)
{
    ui::PageView view;
    view.resize(700, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testsupport::kHangGuardMs));
    ::report::Page page = pvPage(QStringLiteral("x"));
    // A4 on its side in hundredths of a millimetre, 297 mm wide and 210 mm high. The ranges below
    // therefore use the A4 height across and the A4 width down.
    page.paper = QSizeF(29700, 21000);
    view.setPages({page});
    const double tpp = view.twipsPerPixel();
    const int vw = view.viewport()->width(), vh = view.viewport()->height();

    view.setZoom(100);
    EXPECT_NEAR(view.horizontalScrollBar()->maximum(), ::report::A4HeightTwips / tpp - vw, 1);
    EXPECT_NEAR(view.verticalScrollBar()->maximum(), ::report::A4WidthTwips / tpp - vh, 1);
    // The whole page fits: neither bar scrolls at that zoom.
    view.setZoom(view.fitZoom(::report::FitKind::WholePage));
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    view.setZoom(view.fitZoom(::report::FitKind::PageWidth));
    // Rounding the zoom may leave one pixel to scroll.
    EXPECT_LE(view.horizontalScrollBar()->maximum(), 1);
}

TEST(PageView, ClickOnThePageIsReportedAndOutsideItNot)
{
    ui::PageView view;
    view.resize(800, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testsupport::kHangGuardMs));
    view.setPages({pvPage(QStringLiteral("x"))});
    view.setZoom(10); // the page covers the top-left corner only
    QSignalSpy clicked(&view, &ui::PageView::clicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicked.count(), 1);
    // Five pixels from the right edge of the viewport is beyond the small page, so the count stays
    // at 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(view.viewport()->width() - 5, 20));
    EXPECT_EQ(clicked.count(), 1);

    // A picture is saved only when the variable is set; an ordinary run writes nothing.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        view.setZoom(view.fitZoom(::report::FitKind::PageWidth));
        QDir().mkpath(folder);
        EXPECT_TRUE(view.grab().save(folder + QStringLiteral("/pageview.png")));
    }
}

TEST(ReportPrinter, AJobToAnOutputFileIsWrittenAsPdf)
{
    QTemporaryDir dir;
    {
        // The block closes the file, so its contents are on disk before the engine reads the form.
        QFile f(dir.filePath(QStringLiteral("PG.jfm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One layout with a single field, PG, the name that SetFieldText fills below.
        f.write(R"({"layouts": [{"fields": [{"name": "PG", "box": [19000, 200, 20000, 600]}]}]})");
    }
    ::report::ReportEngine e;
    ui::ReportPrinter printer;
    printer.attach(e);
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    printer.setOutputFile(pdf);
    e.FormPath(dir.path());
    e.Start();
    // Each round names the form, fills the field, draws and then ends the page. NewPage also
    // follows the third drawing, yet the job has to count 3 pages, not an empty fourth.
    for (int i = 1; i <= 3; ++i) {
        e.FormName(QStringLiteral("PG.jfm"));
        e.SetFieldText(QStringLiteral("PG"), i);
        e.DrawForm();
        e.NewPage();
    }
    e.End();
    EXPECT_EQ(printer.printedPages(), 3);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

} // namespace
