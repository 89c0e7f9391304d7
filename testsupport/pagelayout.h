#pragma once
// A check of how a report's pages are laid out, for every report test:
//
// Recorded pages (each text measured as the page painter draws it):
// - no two texts overlap,
// - no text leaves the printable area of the paper or its own box (cut by a
//   clip, wrapped past its box, or still too wide after shrinking),
// - no text under 6 pt after shrinking,
// - no rule, frame edge or picture crosses a text: a line or frame edge
//   through a text's glyphs (touching their edge is fine), a filled frame
//   painted over a text, a picture that covers part of a text (a label
//   wholly on a figure is fine), a picture that runs over the frame holding
//   it or, opaque, is painted over the frame's line,
// - an exponent stands against its base: one in a text of its own (a raised
//   digit, or small raised digits) is drawn where it meets the end of its
//   base's text, none follows a blank ("Td × 10　³", "N/mm ²"), and a power
//   of ten's exponent is not printed on the line ("× 10　６"),
// - the page number stands clear of everything else on the page,
// - headings are numbered in sequence ("1.", "1.1", "1.2", "2.", and "(1)",
//   "(2)" below each), none falling back or repeated, none mixing
//   full-width and half-width digits ("１．4", "(2) 横梁（１．４．２）").
//
// A .docx: every paragraph of the body, of each table cell, text box,
// header and footer, set as the word processor sets it (its fonts, the
// fixed pitch of the ＭＳ faces, indents, tabs, line spacing, Japanese line
// breaking) in its column: the page's text width for the body, the cell's
// width less its margins in a table, the box less its insets:
// - no word (Latin letters, a number, a number with its unit, a unit with
//   its bracket) broken across lines,
// - nothing runs out of its column (a picture wider than it, a paragraph
//   past the margin by its indent, a table wider than the text width),
// - no cell or text box needs more lines than its exact height holds, and
//   no text is squeezed into lines of one or two characters, nor by its
//   indent into lines shorter than ten characters or under half its column
//   where it would take fewer lines without the indent,
// - no printed value runs into the quantity after it ("b ＝300d ＝240"), no
//   verdict into its unit ("0.360(N/mm²)OUT"), and no exponent stands apart
//   from its base, as on paper,
// - no title of a table (a row repeated as its header, a shaded cell, the
//   rows above its first row of figures) breaks inside a word: only at a
//   blank, a bracket, a comma or after a particle before the next word,
// - the headings of the body in sequence, as on paper.
//
// Each finding is one line naming the page (or paragraph, cell) and the
// text. What the check cannot measure for a reason it knows is counted as
// skipped; anything else it cannot measure is a finding.

#include <QByteArray>
#include <QList>
#include <QMap>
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
    // A text the painter shrank to fit its box keeps at least this size: a
    // layout may set a smaller size for an index or a remark, but a shrink
    // below it means the box is too small for what it holds.
    double minimumShrunkPoints = 7;
    // The page number keeps this distance to everything else (0.01 mm).
    double pageNumberClearance = 100;
};

// What the checks measured and what they left aside, by reason. The checks
// add to it, so one record can gather a whole run.
struct LayoutCounts {
    int pages = 0;
    int texts = 0;      // text items of the pages
    int strokes = 0;    // lines and frames measured against the texts
    int pictures = 0;
    int documents = 0;
    int paragraphs = 0; // .docx paragraphs outside tables
    int cells = 0;      // .docx table cells
    int headings = 0;   // heading numbers read
    int superscripts = 0; // exponents measured against their base
    int headerCells = 0;  // .docx header cells whose titles were measured
    QMap<QString, int> skipped; // reason: how many

    int skippedTotal() const;
    // "12 pages, 3400 texts, …; skipped: 20 blank texts, …"
    QString summary() const;
};

QStringList checkPageLayout(const QList<::report::Page>& pages, const PageLayoutOptions& options = {},
                            LayoutCounts* counts = nullptr);

// Heading numbers of lines in reading order: a finding for each number that
// does not follow the one before it at its level, one repeated, and one
// mixing full-width and half-width digits.
QStringList checkHeadingNumbers(const QStringList& lines);

// The paragraphs, table cells and headings of a .docx measured as above; a
// document that cannot be read is a finding.
QStringList checkDocxLayout(const QByteArray& zipBytes, LayoutCounts* counts = nullptr);

} // namespace testsupport
