#pragma once
// How much of a report's paper page is printed, measured by what was drawn
// (texts, lines, frames, pictures) rather than by the boxes of the layouts.
// A layout's box reaches down to its lowest field, filled or not, and spans
// the blank a continued layout leaves above its first line; measured by its
// boxes such a page looks full while most of it is white paper.
//
// Two findings:
// - a blank inside a page: between two printed lines a white band taller
//   than a share of the sheet's writable height (the lines that follow
//   could have stood right below the ones before);
// - a page but the last whose print covers less than a share of the
//   writable height while the print of the next page's first layout would
//   have fitted in the white left below it.
// The band at the foot of the sheet, where the page number stands, is left
// out of both.

#include <QList>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

struct PageBlankOptions {
    // A white band inside a page taller than this share of the writable
    // height is a finding.
    double largestBlank = 0.25;
    // A page whose print covers less than this share of the writable height
    // is nearly empty.
    double minimumFill = 1.0 / 3;
    // The band at the foot of the paper kept for the page number (0.01 mm).
    double footer = 1500;
};

// "page 5 of 12 (KD_3 KD_3_1): a blank of 95 mm between 48 mm and 143 mm";
// "page 2 of 12 (F100_2 F100_3_1) is printed over 22 % of the sheet: the
// first layout of page 3 (H121_2, 61 mm printed) fits in the 190 mm left".
QStringList checkPageBlanks(const QList<::report::Page>& pages, const PageBlankOptions& options = {});

} // namespace testsupport
