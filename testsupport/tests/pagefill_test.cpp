// The page-fill check on pages made for the purpose: a nearly empty page
// whose next layout would have fitted is found, and nothing else.

#include "testsupport/pagefill.h"

#include "platform/report/page.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// A page holding one layout per (top, bottom) pair, in 0.01 mm, each
// inked from top to bottom by a frame; declared: the bottom of each
// layout's box when a field left empty runs below its ink (0: none).
report::Page pageOf(std::initializer_list<std::pair<const char*, std::pair<double, double>>> blocks,
                    std::initializer_list<double> declared = {})
{
    report::Page p;
    auto bottom = declared.begin();
    for (const auto& [form, span] : blocks) {
        report::PageBlock b;
        b.form = QString::fromLatin1(form) + QStringLiteral(".jfm");
        b.top = span.first;
        const double boxBottom = bottom != declared.end() && *bottom > 0 ? *bottom : span.second;
        if (bottom != declared.end())
            ++bottom;
        b.extent = QRectF(2000, span.first, 15000, boxBottom - span.first);
        p.blocks << b;
        report::PageItem frame;
        frame.kind = report::PageItem::Frame;
        frame.box = QRectF(2000, span.first, 15000, span.second - span.first);
        frame.width = 20;
        p.items << frame;
    }
    return p;
}

TEST(PageFill, ANearlyEmptyPageWhoseNextLayoutFitsIsFound)
{
    // 40 mm on the sheet, 45 mm next: the layout fitted in the room left.
    const QStringList found = checkPageFill({pageOf({{"H124", {900, 4900}}}), pageOf({{"H131_2", {900, 5400}}})});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), QStringLiteral("page 1 of 2 (H124) is 15 % full: the first layout of page 2 (H131_2, 45 "
                                            "mm) fits in the 233 mm left"));
}

TEST(PageFill, LayoutsAreMeasuredByTheirInkNotByFieldsLeftEmpty)
{
    // Both layouts declare an empty field far below what they drew: by
    // their boxes the first page is 40 % full and the next layout (215 mm)
    // does not fit; by their ink the page is 15 % full and 45 mm fit.
    const QStringList found = checkPageFill({pageOf({{"H124", {900, 4900}}}, {12000}),
                                             pageOf({{"H131_2", {900, 5400}}}, {22400})});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), QStringLiteral("page 1 of 2 (H124) is 15 % full: the first layout of page 2 (H131_2, 45 "
                                            "mm) fits in the 233 mm left"));
}

TEST(PageFill, FullPagesTallLayoutsTheLastPageAndPageNumbersPass)
{
    const report::Page short1 = pageOf({{"A", {900, 4900}}});
    const struct {
        const char* what;
        QList<report::Page> pages;
    } cases[] = {
        {"over a third full", {pageOf({{"A", {900, 10500}}}), short1}},
        {"the next layout taller than the room left",
         {short1, pageOf({{"B", {900, 25000}}})}},
        {"the last page", {pageOf({{"A", {900, 20000}}}), short1}},
        // A page-number layout is not content: the next page's first
        // layout is the tall one after its number.
        {"page numbers", {pageOf({{"A", {900, 4900}}, {"PG", {28500, 29000}}}),
                          pageOf({{"PG", {100, 600}}, {"B", {900, 27000}}})}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(checkPageFill(c.pages).isEmpty()) << c.what;
}

} // namespace
} // namespace testsupport
