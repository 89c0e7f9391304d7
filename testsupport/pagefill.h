#pragma once
// A check of how full a report's paper pages are: a page other than the
// last that holds less than a third of what a sheet holds, while the first
// layout of the page after it would have fitted in the room left below its
// content, is a page nearly empty for nothing (a section that could have
// continued the sheet took a new one).
//
// Pages are measured by what the layouts drawn on them put on the paper
// (report::PageBlock and the page's items): a layout's ink is the union of
// the texts' glyphs, lines, frames and pictures inside its box, so a field
// left empty or a blank text takes no room. The content of a page runs from
// the top of its highest ink to the bottom of its lowest; the page-number
// layouts are left out. A page with no layout that drew something is not
// measured.

#include <QList>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

struct PageFillOptions {
    // The share of a sheet's writable height below which a page is nearly
    // empty.
    double minimumFill = 1.0 / 3;
    // The band at the foot of the paper kept for the page number (0.01 mm).
    double footer = 1500;
};

// One finding for each page nearly empty while the next page's first
// layout would have fitted on it: "page 4 of 18 (H124) is 14 % full: the
// first layout of page 5 (H131_2, 35 mm) fits in the 201 mm left".
QStringList checkPageFill(const QList<::report::Page>& pages, const PageFillOptions& options = {});

} // namespace testsupport
