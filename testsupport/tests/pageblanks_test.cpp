// The check of white paper on report pages, over pages made for the purpose:
// layouts whose boxes fill the sheet while their print does not.

#include "testsupport/pageblanks.h"

#include "platform/report/page.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

struct Lines {
    double from = 0; // 0.01 mm
    int count = 0;   // text lines 5.6 mm high, 6 mm apart
};

// A page with one layout whose box runs from boxTop to boxBottom and the
// text lines it printed; a line at the foot stands for the page number.
report::Page pageOf(const char* form, double boxTop, double boxBottom, std::initializer_list<Lines> printed,
                    bool pageNumber = true)
{
    report::Page p;
    report::PageBlock b;
    b.form = QString::fromLatin1(form) + QStringLiteral(".jfm");
    b.top = boxTop;
    b.extent = QRectF(2000, boxTop, 17000, boxBottom - boxTop);
    p.blocks << b;
    for (const Lines& l : printed)
        for (int i = 0; i < l.count; ++i) {
            report::PageItem t;
            t.kind = report::PageItem::Text;
            t.text = QStringLiteral("σ ＝ 12.3 N/mm²");
            t.box = QRectF(2300, l.from + i * 600, 9000, 560);
            p.items << t;
        }
    if (pageNumber) {
        report::PageItem n;
        n.kind = report::PageItem::Text;
        n.text = QStringLiteral("3");
        n.box = QRectF(0, 28800, 21000, 400);
        p.items << n;
    }
    return p;
}

TEST(PageBlanks, WhitePaperThatLayoutBoxesHideIsFound)
{
    // A section whose continued layout begins 138 mm down: five lines, a
    // white band, six lines; the boxes cover the run.
    const report::Page split = pageOf("KD_3", 800, 17400, {{800, 5}, {14600, 6}});
    // A page of four lines whose layout reserves room down to 250 mm with
    // fields left empty; the next page's layout prints 8 lines in a box
    // of 200 mm.
    const report::Page reserved = pageOf("F100_2", 800, 25000, {{800, 4}});
    const report::Page next = pageOf("F100_3_1", 800, 20800, {{800, 8}});

    const QStringList found = checkPageBlanks({split, reserved, next});
    ASSERT_EQ(found.size(), 2) << found.join(u'\n').toStdString();
    EXPECT_EQ(found[0], QStringLiteral("page 1 of 3 (KD_3): a blank of 108 mm between 38 mm and 146 mm"));
    EXPECT_EQ(found[1], QStringLiteral("page 2 of 3 (F100_2) is printed over 9 % of the sheet: the first layout of "
                                       "page 3 (F100_3_1, 48 mm printed) fits in the 250 mm left"));
}

TEST(PageBlanks, PrintedPagesShortBlanksTheLastPageAndThePageNumberPass)
{
    const report::Page next = pageOf("B", 800, 5600, {{800, 8}});
    const struct {
        const char* what;
        QList<report::Page> pages;
    } cases[] = {
        {"a page printed over 40 % of the sheet", {pageOf("A", 800, 12000, {{800, 19}}), next}},
        // 60 mm of white between lines: under a quarter of the sheet
        {"a short blank", {pageOf("A", 800, 20000, {{800, 10}, {12800, 12}}), next}},
        {"the next layout printed taller than the room left",
         {pageOf("A", 800, 25000, {{800, 4}}), pageOf("B", 800, 28000, {{800, 45}})}},
        // the last page may end anywhere; the page number at the foot is
        // no line of the content
        {"the last page", {pageOf("A", 800, 28000, {{800, 4}})}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(checkPageBlanks(c.pages).isEmpty()) << c.what << ": " << checkPageBlanks(c.pages).join(u'\n').toStdString();
}

TEST(PageBlanks, ABlankAboveALayoutAtItsFixedPlaceIsExplained)
{
    // A moment page of six lines from 8 mm and its shear page set 187 mm
    // below it (a position of 19500 on a sheet that begins at 800); the
    // pair as the sheet holds it, and moved 40 mm down onto a sheet before.
    auto pair = [](double top, double shearTop) {
        report::Page p = pageOf("M", top, top + 4000, {{top, 6}});
        report::PageBlock shear;
        shear.form = QStringLiteral("S.jfm");
        shear.top = shearTop;
        shear.extent = QRectF(2000, shearTop, 17000, 3000);
        p.blocks << shear;
        for (int i = 0; i < 4; ++i) {
            report::PageItem t;
            t.text = QStringLiteral("S = 12.3 kN");
            t.box = QRectF(2300, shearTop + i * 600, 9000, 560);
            p.items << t;
        }
        return p;
    };
    PageBlankOptions fixed;
    fixed.fixedPlaces = {{QStringLiteral("S|T"), QStringLiteral("M"), {16000, 19500}, QStringLiteral("its place")}};
    const struct {
        const char* what;
        report::Page page;
        PageBlankOptions options;
        bool explained;
    } cases[] = {
        {"at its place", pair(800, 19500), fixed, true},
        {"at its place, the pair moved down", pair(4800, 23500), fixed, true},
        {"placed lower than its report places it", pair(800, 21500), fixed, false},
        {"no fixed place known", pair(800, 19500), {}, false},
    };
    for (const auto& c : cases) {
        QList<PlacedBlank> placed;
        const QStringList found = checkPageBlanks({c.page}, c.options, &placed);
        ASSERT_EQ(found.size(), c.explained ? 0 : 1) << c.what << ": " << found.join(u'\n').toStdString();
        ASSERT_EQ(placed.size(), c.explained ? 1 : 0) << c.what;
        if (c.explained)
            EXPECT_EQ(placed.first().reason, QStringLiteral("its place")) << c.what;
        else
            EXPECT_TRUE(found.first().startsWith(QStringLiteral("page 1 of 1 (M S): a blank of"))) << c.what;
    }
    // The layout that continues another than the one its place is given
    // below keeps its blank a finding.
    report::Page other = pair(800, 19500);
    other.blocks.first().form = QStringLiteral("N.jfm");
    EXPECT_EQ(checkPageBlanks({other}, fixed).size(), 1);
}

} // namespace
} // namespace testsupport
