#pragma once
// A check of every formula a report prints, with no list of the formulas:
// the printed lines are read as an engineer reads them before signing.
//
// - A line that prints an arithmetic expression of numbers and its result
//   ("Mmax ＝ 3／28 × 102.63 × 2.5² ＝ 67.35") must give that result from the
//   printed numbers, within the rounding their digits allow (×, ・, ／, ＋, −,
//   ², ³, √, π, parentheses, ×10^n).
// - A symbolic formula followed by its numbers must have the numbers in the
//   symbols' order and count, and its own constants where it prints them (a
//   3/28 formula with a 1/10 substitution fails).
// - A formula of symbols printed with no result on its line ("τo ＝ Smax ×
//   10³ ／ (U × n × j × d)　U ＝ 40　n ＝ 4", "w ＝ Td ／ (lh ＋ lw)") must give
//   the value printed for its name after it in its section, each symbol
//   taking the one value its section prints nearest the formula (on its
//   line, on the lines up to its result, then the nearest before it).
// - A symbolic formula with its result only ("w ＝ Td／(lh＋lw−b) ＝ 69.59")
//   is evaluated with the symbols' values printed before it ("Td ＝ 285.3");
//   a power of ten only where it converts the units printed (see
//   testsupport/printedunits.h, which also finds a symbol printed in two
//   units and says which numbers carry a rounding).
// - A comparison (≦, ≧, <, >) must hold for its printed numbers; a check
//   against an allowable value (σsa, τa, …) or a required value (t′) must
//   print NG or OUT when it fails and never the opposite verdict.
//
// Lines come from the recorded pages (text items in rows, left to right) or
// from a .docx read back (paragraphs and table rows). Each finding is one
// line naming where it was printed, the line and what does not hold.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

struct PrintedLine {
    QString where; // "page 3", "docx paragraph 12"
    QString text;
    // The page it was printed on (a .docx: counted by its page and section
    // breaks); 0 when not known ("page N" in where is read then).
    int page = 0;
};

// The lines of recorded pages in reading order: the text items of a page
// grouped into rows by their boxes, each row left to right.
QList<PrintedLine> pageLines(const QList<::report::Page>& pages);
// The paragraphs of a .docx body (table rows as one line, cells apart).
QList<PrintedLine> docxLines(const QByteArray& zipBytes);

// What one output of a report gave the check: its findings, and how many
// of its lines that print "=" or a comparison with numbers were checked,
// were definitions only ("X ＝ 12.3 (kN)"), or could not be read (each
// unread line with where it was printed).
struct FormulaCheck {
    QStringList findings;
    int checked = 0;
    int definitions = 0;
    int unread = 0;
    QStringList unreadLines;
    // Definitions that still print an operator the check did not work out,
    // by the reason why ("an elided formula states the value it prints").
    // A definition with an operator and no such reason is a finding.
    int definitionsWithOperator = 0;
    QMap<QString, int> operatorReasons;
    // Comparisons printed with numbers or with names that were not judged,
    // by the reason why ("a case among the cases of a rule").
    int comparisonsNotJudged = 0;
    QMap<QString, int> comparisonReasons;
    // Lines checked with a symbol's value the line's own page does not
    // print (taken from another page, or from another output only), by
    // where it was taken from.
    int borrowed = 0;
    QMap<QString, int> borrowedReasons;
    // Lines that state a formula of symbols and print no number ("w ＝ Td ／
    // (lh ＋ lw)"): judged (worked out with the values their section prints
    // and held to the value printed for their name after them), the others
    // by the reason why.
    int bareFormulas = 0;
    int bareJudged = 0;
    QMap<QString, int> bareReasons;
};

// Checks the outputs of one report together (its pages, its list, its
// .docx): a symbol's value may come from any page of any of them. One
// result per output, in order.
// TV_DUMP_LINES=<file> appends every line read to that file (where, a tab,
// the line; "=====" after each output, "#####" after each report), to see
// what the check reads.
QList<FormulaCheck> checkReportOutputs(const QList<QList<PrintedLine>>& outputs);
FormulaCheck checkFormulaLines(const QList<PrintedLine>& lines);

// Checks lines in reading order: values printed on a line serve the
// formulas of the lines after it.
QStringList checkPrintedLines(const QList<PrintedLine>& lines);
QStringList checkPrintedLines(const QStringList& lines);

QStringList checkPrintedFormulas(const QList<::report::Page>& pages);
QStringList checkDocxFormulas(const QByteArray& zipBytes);

// The findings of many report branches as one list: each finding once (its
// page or paragraph number aside), with how many branches printed it and
// the first of them. Input: (branch, finding) pairs in order.
QStringList groupFindings(const QList<QPair<QString, QString>>& branchFindings);

} // namespace testsupport
