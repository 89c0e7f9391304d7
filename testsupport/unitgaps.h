#pragma once
// A quantity printed without its unit: a statement "X ＝ value" whose value
// ends the statement with no unit after it, where the report prints the
// same quantity with a unit ("Td' ＝ 128.3 （アンカー１本あたり）" beside
// "Td ＝ 130.0 (kN/本)"; "τsa ＝ 80.0" beside "τca ＝ 0.45 N/mm²").
//
// - The unit a value should carry is the one printed for the same symbol
//   nearest to it: on its page first, then the nearest line of its output,
//   then the other output. A symbol with no unit anywhere is judged by its
//   kind: the symbol but for a prime ("Td'" by "Td"), a stress by its letter
//   (σ…, τ…).
// - One unit serves the run of values before it that it can be of: a unit
//   after the last value of statements that run straight on ("b ＝ 1000　d ＝
//   196 (mm)"), a unit at the end of the line, a unit in brackets that heads
//   the line ("縦梁（mm）　h ＝ 500　b ＝ 400"). A value closed by a remark of
//   its own ("Td' ＝ 128.3 （…）") is not one of a run.
// - A ratio or a count (a symbol of a ratio of the section design, or one
//   whose units are counts only: "本") is judged only by the units printed on
//   its own page: two quantities may share a letter ("p" the bar ratio, "p"
//   the load).
// - Statements whose layout prints no unit for their values are named in a
//   list and handed back apart, each with that reason, not as findings.

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// One printed line: the output it was printed by (paper, the .docx ...) and
// its page there (0 when not known).
struct UnitLine {
    QString text;
    int output = 0;
    int page = 0;
};

struct UnitGaps {
    // "Td' ＝ 128.3 has no unit (Td: kN/本): <line>"
    QStringList findings;
    // A value left without a unit where the layout prints none, with the
    // statement it belongs to: "<statement>: the layout prints no unit here:
    // b ＝ 400: <line>".
    QStringList layoutWithoutUnit;
};

// The lines of one report (all its outputs read together).
UnitGaps findUnitlessValues(const QList<UnitLine>& lines);

// The same over the lines of one output without pages; the findings only.
QStringList checkUnitlessValues(const QStringList& lines);

// The statements of the layouts that print no unit after their values, by
// name (for the counts).
QStringList statementsPrintedWithoutUnit();

} // namespace testsupport
