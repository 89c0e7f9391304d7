#pragma once
// The numbers two outputs of one calculation print must agree, cell by
// cell, with no list of the tables: both are read back as tables
// (testsupport/printedtables.h) and their rows compared.
//
// - Two prints of one report (paper and .docx): the rows that print a
//   number follow in the same order in both, each named by the texts it
//   prints that are not numbers; the rows of the two are paired in order
//   (a row missing from one is a finding, named with the row it should
//   follow), and a paired row prints the same numbers in the same order.
//   Two columns swapped, a cell left out or a value printed otherwise are
//   findings naming the row and the column. A table the two lay out
//   otherwise (other columns, the name of a line in other cells) is paired
//   by its rows' numbers: rows that share most of their numbers; a row with
//   no name of one or two values in its place after a paired row, under
//   the same headings. The columns of such rows are paired by their
//   headings (the same, one holding the other, or the most letters shared)
//   and compared cell by cell, so two values swapped within a row are
//   found; only numbers under headings the other does not print are
//   compared as a set. A row missing between two paired rows of one table
//   is a finding; a row of a table the other output does not print as a
//   table is looked for among the lines the other prints (a table on paper
//   may be paragraphs in the .docx): the line of its name that prints its
//   numbers in the same order (a line of another name printing the same
//   numbers states another value), a run of a longer line for a row with
//   no name of three numbers or more, or a line that prints the row's name
//   and all its numbers, pairs it; a line with the name and as many
//   numbers, most of them the same, or more numbers with all the row's but
//   one, that differs in the others is a finding; a name printed nowhere
//   there, or only with other numbers in another layout, leaves the row
//   unmatched with that reason.
//   A table one prints transposed (the members as its rows on paper, as its
//   columns in the .docx) is paired by its headings: each row of the one
//   named after a column of the other, its columns the other's rows (by
//   their names, else in print order), and every cell compared with the
//   cell it stands for; a column the transposed table leaves out (printed
//   in a table of its own there) is compared with the row of the same name
//   that prints its heading.
// - Two reports of one calculation (the list and the full report, the
//   result list and the simple report): a row whose name is printed once in
//   each prints the same number under every heading the two rows share
//   (headings read without their spaces and line breaks).
// - Two reports of one calculation, their statements: a line with "＝"
//   each prints once, the same but for its numbers ("上部材 Mxmax ＝ 48.55
//   kN・m"), prints the same numbers. A line that prints "-" where the other prints a number
//   is not compared and is counted with that reason.
// Two prints of one report print one format per value: their numbers are
//   the same when they print the same digits (written otherwise at most:
//   thousands separators, full-width digits, trailing zeros of the
//   decimals), so a value that lost a decimal in one is a finding. Between
//   two reports numbers are the same when they differ by their rounding at
//   most (half a unit of the last printed digit of each).
// Counts per comparison: rows compared, cells compared, and rows left
// unmatched with the reason (a name printed by one report only is not a
// finding between two different reports).

#include "testsupport/printedformulas.h"
#include "testsupport/printedtables.h"

#include <QMap>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace testsupport {

// A row of a table that prints numbers, as compared.
struct ComparedRow {
    int table = 0; // the table of its output
    QString where;
    QString name;         // the texts printed in it that are not numbers, without spaces
    QStringList headings; // of each number, without spaces
    QStringList numbers;  // as printed
};

// The rows of the tables that print at least one number, in print order.
QList<ComparedRow> comparedRows(const QList<TableAsPrinted>& tables);

struct OutputComparison {
    int rows = 0;  // rows found in both and compared (of a transposed table: the rows of both)
    int cells = 0; // numbers compared
    QStringList unmatched; // rows not compared, each with its reason
    QStringList findings;
};

// Two prints of one report: aName and bName name them in the findings
// ("paper", "docx").
// aLines, bLines: every line each prints, for the rows the other does not
// print as a table.
void compareSameReport(const QList<ComparedRow>& a, const QString& aName, const QList<ComparedRow>& b,
                       const QString& bName, OutputComparison& out, const QList<PrintedLine>& aLines = {},
                       const QList<PrintedLine>& bLines = {});

// Two prints of one report that print no table (or none read as one), line
// by line: the lines that print a number, in print order, paired by their
// words (the powers of ten, signs and cell bars each back-end spells its own
// way written one way; a page's heading and number left aside) and compared
// number by number, the same digits in both; lines between two pairs that
// print the same numbers are the same line spelled otherwise (or one line
// set apart into two or three); any other line is printed by one output
// only, a finding.
void compareSameReportLines(const QList<PrintedLine>& a, const QString& aName, const QList<PrintedLine>& b,
                            const QString& bName, OutputComparison& out);

// Two reports of one calculation.
void compareTwoReports(const QList<ComparedRow>& a, const QString& aName, const QList<ComparedRow>& b,
                       const QString& bName, OutputComparison& out);

// The lines of two reports of one calculation.
void compareReportLines(const QList<PrintedLine>& a, const QString& aName, const QList<PrintedLine>& b,
                        const QString& bName, OutputComparison& out);

// The points of lines printed in tables of "No", "X", "Y" columns (several
// groups of them side by side): each table the points of one line, in the
// order of their numbers.
QList<QList<QPointF>> printedPoints(const QList<ComparedRow>& rows);

// The printed lines against the lines entered (those with points): every
// entered line printed as one table with its points (to the 0.001 the
// tables print), and no table of points no line has. compared: the points
// compared.
QStringList comparePoints(const QList<QList<QPointF>>& printed, const QList<QList<QPointF>>& entered,
                          int* compared = nullptr);

// The tendons a selection prints ("・KTB・荷重分散型永久アンカー [12.7ペア]",
// several to a line or a row of cells): each a standard of its method in
// the catalogue (method → its standards), and each tendon entered printed
// once (in any order: columns are read across). checked: the tendons
// printed.
QStringList checkTendons(const QList<PrintedLine>& lines, const QList<QPair<QString, QString>>& entered,
                         const QMap<QString, QStringList>& catalogue, int* checked = nullptr);

} // namespace testsupport
