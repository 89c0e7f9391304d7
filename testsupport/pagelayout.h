#pragma once
// A check of how a report's pages are laid out, for every report test:
//
// Recorded pages (each text measured as the page painter draws it):
// - no two texts overlap,
// - no text leaves the printable area of the paper or its own box (cut by a
//   clip, wrapped past its box, or still too wide after shrinking),
// - no text under 6 pt after shrinking,
// - the page number stands clear of everything else on the page,
// - headings are numbered in sequence ("1.", "1.1", "1.2", "2.", and "(1)",
//   "(2)" below each).
//
// A .docx: no number, or number and its unit, broken across lines in a table
// cell (each cell's text measured in the cell's font against its width).
//
// Each finding is one line naming the page (or cell) and the text.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

struct PageLayoutOptions {
    // The band along each paper edge a printer cannot print (0.01 mm).
    double unprintable = 300;
    // Overlaps and overhangs smaller than this are touching (0.01 mm).
    double tolerance = 20;
    double minimumPoints = 6;
    // The page number keeps this distance to everything else (0.01 mm).
    double pageNumberClearance = 100;
};

QStringList checkPageLayout(const QList<::report::Page>& pages, const PageLayoutOptions& options = {});

// Heading numbers of lines in reading order: a finding for each number that
// does not follow the one before it at its level.
QStringList checkHeadingNumbers(const QStringList& lines);

// Numbers and units broken across lines in the table cells of a .docx.
QStringList checkDocxLayout(const QByteArray& zipBytes);

} // namespace testsupport
