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
#include <QString>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

// A layout its report sets at a fixed place on the sheet of the layout it
// continues: the white between the two is the report's own paging, not a
// sheet left unfilled. The place is checked, not taken on trust: the layout
// must stand below the one it continues by the distance its report gives
// (a position on a sheet whose first layout stands at 800), wherever the
// pair landed on the paper.
struct FixedPlace {
    QString layout;   // its stem, a regular expression ("O1323_[1-4]")
    QString after;    // the stem of the layout it continues
    QList<int> tops;  // the positions its report gives it (0.01 mm)
    QString reason;   // why it stands there, as the report pages it
};

// A blank explained by a fixed place: the finding it would have been and
// the reason.
struct PlacedBlank {
    QString line;
    QString reason;
};

struct PageBlankOptions {
    // A white band inside a page taller than this share of the writable
    // height is a finding.
    double largestBlank = 0.25;
    // A page whose print covers less than this share of the writable height
    // is nearly empty.
    double minimumFill = 1.0 / 3;
    // The band at the foot of the paper kept for the page number (0.01 mm).
    double footer = 1500;
    // Layouts set at fixed places: a blank right above one of them, at its
    // place, is no finding.
    QList<FixedPlace> fixedPlaces;
};

// "page 5 of 12 (KD_3 KD_3_1): a blank of 95 mm between 48 mm and 143 mm";
// "page 2 of 12 (F100_2 F100_3_1) is printed over 22 % of the sheet: the
// first layout of page 3 (H121_2, 61 mm printed) fits in the 190 mm left".
// The blanks the fixed places explain go to placed (when given).
QStringList checkPageBlanks(const QList<::report::Page>& pages, const PageBlankOptions& options = {},
                            QList<PlacedBlank>* placed = nullptr);

} // namespace testsupport
