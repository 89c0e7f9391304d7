// The page-fill check on pages made for the purpose: a nearly empty page
// whose next layout would have fitted is found, and nothing else.

#include "testsupport/pagefill.h"

#include "platform/report/page.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// A page holding one layout per (top, bottom) pair, in 0.01 mm.
report::Page pageOf(std::initializer_list<std::pair<const char*, std::pair<double, double>>> blocks)
{
    report::Page p;
    for (const auto& [form, span] : blocks) {
        report::PageBlock b;
        b.form = QString::fromLatin1(form) + QStringLiteral(".jfm");
        b.top = span.first;
        b.extent = QRectF(2000, span.first, 15000, span.second - span.first);
        p.blocks << b;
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
