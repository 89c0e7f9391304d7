/*
 * Gathers what reports print, branch by branch, and turns it into counts and findings. addPages
 * and addDocx take in one output each: they either check its layout at once, or check its verdicts
 * and tables and keep its lines and rows. endBranch then runs the checks that need the outputs of
 * a branch together, such as formulas, stresses against allowable values, and paper against .docx.
 * Counts add up over the branches under the keys "kind paper" and "kind docx". The order is
 * beginBranch, the outputs, endBranch, for each branch in turn, and then finish, which prints the
 * counts and fails the test on remaining findings.
 */
#include "testsupport/reportmatrix.h"

#include "platform/report/page.h"
#include "testsupport/findingsledger.h"
#include "testsupport/layoutcoverage.h"
#include "testsupport/pagelayout.h"
#include "testsupport/printedtables.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace testsupport {

// The check is fixed for the life of the object. With Layout no output is kept, so endBranch has
// nothing to compare; with Formulas the kept outputs are judged there. The folders are used by
// addPages under either check.
ReportMatrix::ReportMatrix(MatrixCheck check, const QStringList& layoutFolders)
    : check_(check), layoutFolders_(layoutFolders)
{
}

void ReportMatrix::beginBranch(const QString& branch)
{
    branch_ = branch;
    // Read at the moment an output is added, so a branch that needs another value has to set it
    // after this call and before its first addPages or addDocx.
    rollUpStages_ = 1;
    outputs_.clear();
}

// The key spelled here, the kind, a space and the side, is the one the counts are looked up by
// everywhere else. An output is registered before it is read, so even an empty one gets its line
// in countLines and can be reported by findings() as not checked.
void ReportMatrix::noteOutput(const QString& kind, bool docx)
{
    const QString key = kind + (docx ? QStringLiteral(" docx") : QStringLiteral(" paper"));
    if (!kindOrder_.contains(key)) {
        kindOrder_ << key;
        counts_.insert(key, Counts());
    }
}

void ReportMatrix::addPages(const QString& kind, const QList<report::Page>& pages)
{
    noteOutput(kind, false);
    // Done ahead of the early returns, so the layouts are noted for an empty output and under the
    // layout check too.
    for (const QString& folder : layoutFolders_)
        notePrintedLayouts(pages, folder);
    // Pages that hold only blank text, or only items other than text, count as nothing printed.
    bool printed = false;
    for (const report::Page& p : pages)
        for (const report::PageItem& it : p.items)
            printed = printed || (it.kind == report::PageItem::Text && !it.text.trimmed().isEmpty());
    if (!printed) {
        addFinding(QStringLiteral("%1 paper: nothing printed").arg(kind));
        return;
    }
    if (check_ == MatrixCheck::Layout) {
        for (const QString& f : checkPageLayout(pages, {}, &layoutCounts_[kind + QStringLiteral(" paper")]))
            addFinding(QStringLiteral("%1 paper: %2").arg(kind, f));
        return;
    }
    checkVerdicts(kind, false, paperPagesOfLines(pages));
    // The output is appended first and the rest of it is filled in through outputs_.back(), so
    // nothing else may be appended until its rows are set. The lines wait for endBranch, because
    // the formulas are checked over all outputs of the branch.
    outputs_ << Output{kind, false, pageLines(pages), {}};
    TableCounts tc;
    const QStringList found = checkPageTables(pages, &tc, {rollUpStages_});
    outputs_.back().judged = tc.judgedRows;
    outputs_.back().tables = readPageTables(pages);
    outputs_.back().rows = comparedRows(outputs_.back().tables);
    checkTables(kind, false, found, tc.tables, tc.rowsChecked, tc.totalsChecked, tc.unreadWhy);
}

// Shared by paper and .docx. An unread table is counted and reported as a finding as well, so a
// table that could not be read does not pass in silence.
void ReportMatrix::checkTables(const QString& kind, bool docx, const QStringList& found, int tables, int rows, int totals,
                               const QStringList& unread)
{
    const QString side = docx ? QStringLiteral("docx") : QStringLiteral("paper");
    Counts& c = counts_[kind + u' ' + side];
    c.tables += tables;
    c.tableRows += rows;
    c.tableTotals += totals;
    c.tableUnread += int(unread.size());
    for (const QString& f : found)
        addFinding(QStringLiteral("%1 %2: table: %3").arg(kind, side, f));
    for (const QString& u : unread)
        addFinding(QStringLiteral("%1 %2: table unread: %3").arg(kind, side, u));
}

void ReportMatrix::addDocx(const QString& kind, const std::optional<QByteArray>& bytes)
{
    noteOutput(kind, true);
    // No bytes and bytes without text give two different findings, so a save that failed can be
    // told from a document that cannot be read.
    if (!bytes) {
        addFinding(QStringLiteral("%1 docx: no document saved").arg(kind));
        return;
    }
    const QList<PrintedLine> lines = docxLines(*bytes);
    bool printed = false;
    for (const PrintedLine& l : lines)
        printed = printed || !l.text.trimmed().isEmpty();
    if (!printed) {
        addFinding(QStringLiteral("%1 docx: unreadable or empty document").arg(kind));
        return;
    }
    if (check_ == MatrixCheck::Layout) {
        for (const QString& f : checkDocxLayout(*bytes, &layoutCounts_[kind + QStringLiteral(" docx")]))
            addFinding(QStringLiteral("%1 docx: %2").arg(kind, f));
        return;
    }
    // The same steps in the same order as in addPages. A check added to one side needs its twin on
    // the other, or the counts of paper and .docx can no longer be set side by side.
    checkVerdicts(kind, true, docxPagesOfLines(*bytes));
    outputs_ << Output{kind, true, lines, {}};
    TableCounts tc;
    const QStringList found = checkDocxTables(*bytes, &tc, {rollUpStages_});
    outputs_.back().judged = tc.judgedRows;
    outputs_.back().tables = readDocxTables(*bytes);
    outputs_.back().rows = comparedRows(outputs_.back().tables);
    checkTables(kind, true, found, tc.tables, tc.rowsChecked, tc.totalsChecked, tc.unreadWhy);
}

void ReportMatrix::checkVerdicts(const QString& kind, bool docx, const QList<QList<PrintedLine>>& pages)
{
    const QString side = docx ? QStringLiteral("docx") : QStringLiteral("paper");
    RequiredVerdictCounts& counts = verdicts_[kind + u' ' + side];
    for (const QString& f : checkRequiredVerdicts(pages, &counts)) {
        QString why;
        // Each entry is a piece of text and a reason. A finding that contains the text is counted
        // under the reason instead of being reported. Where several entries match, the last one
        // decides, and an empty reason excuses nothing. The entries are looked up by kind alone,
        // so they hold for both paper and .docx.
        for (const auto& open : verdictOpen_.value(kind))
            if (f.contains(open.first))
                why = open.second;
        if (!why.isEmpty())
            ++counts.excused[why];
        else
            addFinding(QStringLiteral("%1 %2: verdict: %3").arg(kind, side, f));
    }
}

void ReportMatrix::declareNoArithmetic(const QString& kind, const QString& why)
{
    // Kept by kind without the side, so one declaration covers paper and .docx. It lifts only the
    // "no formula line or table checked" finding; formulas that are printed are still judged.
    noArithmetic_.insert(kind, why);
}

void ReportMatrix::addFinding(const QString& what)
{
    // The finding is filed under the current branch, so it has to be raised between beginBranch
    // and endBranch, which empties branch_ only after its checks have run.
    findings_.append({branch_, what});
}

void ReportMatrix::endBranch()
{
    if (check_ == MatrixCheck::Formulas && !outputs_.isEmpty()) {
        QList<QList<PrintedLine>> lines;
        for (const Output& o : outputs_)
            lines << o.lines;
        // checked[i] is read below as the result for outputs_[i], so the lines must go in in the
        // order of outputs_ with none left out. They go in one call so that the checker has the
        // whole branch before it.
        const QList<FormulaCheck> checked = checkReportOutputs(lines);
        for (int i = 0; i < outputs_.size(); ++i) {
            const QString side = outputs_[i].docx ? QStringLiteral("docx") : QStringLiteral("paper");
            const QString key = outputs_[i].kind + u' ' + side;
            Counts& c = counts_[key];
            c.checked += checked[i].checked;
            c.definitions += checked[i].definitions;
            c.unread += checked[i].unread;
            c.definitionsWithOperator += checked[i].definitionsWithOperator;
            // Reasons are added up key by key, so a reason met twice in this branch and three
            // times in a later one ends as one entry of 5.
            for (auto r = checked[i].operatorReasons.cbegin(); r != checked[i].operatorReasons.cend(); ++r)
                c.operatorReasons[r.key()] += r.value();
            c.comparisonsNotJudged += checked[i].comparisonsNotJudged;
            for (auto r = checked[i].comparisonReasons.cbegin(); r != checked[i].comparisonReasons.cend(); ++r)
                c.comparisonReasons[r.key()] += r.value();
            c.borrowed += checked[i].borrowed;
            for (auto r = checked[i].borrowedReasons.cbegin(); r != checked[i].borrowedReasons.cend(); ++r)
                c.borrowedReasons[r.key()] += r.value();
            c.bareFormulas += checked[i].bareFormulas;
            c.bareJudged += checked[i].bareJudged;
            for (auto r = checked[i].bareReasons.cbegin(); r != checked[i].bareReasons.cend(); ++r)
                c.bareReasons[r.key()] += r.value();
            for (const QString& f : checked[i].findings)
                addFinding(QStringLiteral("%1 %2: %3").arg(outputs_[i].kind, side, f));
            for (const QString& u : checked[i].unreadLines)
                addFinding(QStringLiteral("%1 %2: unread: %3").arg(outputs_[i].kind, side, u));
        }
        // These five read outputs_, and the last one also reads the entered data, so they must run
        // before the clearing below.
        compareJudgedRows();
        judgeAgainstAllowables();
        judgeStressesWithoutVerdict();
        compareOutputs();
        comparePointsEntered();
    }
    // What was entered holds for one branch and is dropped here under either check. beginBranch
    // does not clear it, so data given before that call is still used. verdictOpen_, noArithmetic_
    // and failingLeftOut_ are not touched and stay in force for later branches.
    entered_.clear();
    tendons_.clear();
    enteredRows_.clear();
    ticks_.clear();
    outputs_.clear();
    branch_.clear();
}

namespace {

struct Printed {
    double value = 0;
    double half = 0; // half a unit of its last digit
};

// Takes the text by value because the thousands separators are removed from it. "1,234.50" becomes
// 1234.5 with two decimals, so half is 0.5 × 10⁻² = 0.005; "180" has no point, so half is 0.5.
// Text that is no number gives nothing.
std::optional<Printed> printedNumber(QString text)
{
    text.remove(u',');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const qsizetype dot = text.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(text.size() - dot - 1);
    return Printed{v, 0.5 * std::pow(10.0, -decimals)};
}

} // namespace

// A candidate printed by two outputs of the branch (the same name in a
// judged table) prints the same values under the same headings.
void ReportMatrix::compareJudgedRows()
{
    auto sideOf = [](const Output& o) { return o.docx ? QStringLiteral("docx") : QStringLiteral("paper"); };
    // Each output is compared only with those before it, so a pair is met once and the later
    // output is the one the finding names first. For each heading the search ends at the first
    // earlier output that has the same key and heading. values must run parallel to headings,
    // since one index serves both.
    for (int j = 1; j < outputs_.size(); ++j) {
        for (const JudgedRow& row : outputs_[j].judged) {
            for (int h = 0; h < row.headings.size(); ++h) {
                bool compared = false;
                for (int i = 0; i < j && !compared; ++i) {
                    for (const JudgedRow& other : outputs_[i].judged) {
                        const qsizetype k = other.headings.indexOf(row.headings[h]);
                        if (other.key != row.key || k < 0)
                            continue;
                        compared = true;
                        const std::optional<Printed> a = printedNumber(row.values[h]);
                        const std::optional<Printed> b = printedNumber(other.values[k]);
                        // Two roundings of one value differ by no more than the sum of their half
                        // units. 12.3 and 12.34 are 0.04 apart, within 0.05 + 0.005; 12.3 and 12.4
                        // just pass, as both may stand for 12.35; 12.3 and 12.5 do not. The 1e-9
                        // takes up binary error in the borderline case.
                        if (a && b && std::fabs(a->value - b->value) <= a->half + b->half + 1e-9)
                            break;
                        addFinding(QStringLiteral("%1 %2: table: %3 (%4): %5 %6, the %7 %8 prints %9")
                                       .arg(outputs_[j].kind, sideOf(outputs_[j]), row.where, row.key, row.headings[h],
                                            row.values[h], outputs_[i].kind, sideOf(outputs_[i]), other.values[k]));
                        break;
                    }
                }
            }
        }
    }
}

// The stresses of a judged line against the allowable values the branch
// prints ("鉄筋の許容引張応力度 σsa 180.0", "σca ＝ 8.0"): σs, σc and τo
// over theirs may not be judged OK. (τc may exceed τca where stirrups take
// the shear, marked on the line; σs′ has no allowable value of its own.)
void ReportMatrix::judgeAgainstAllowables()
{
    // Takes σ or τ with small letters ending in "a", then a number, over blanks, table bars and an
    // optional equals sign: "σsa ｜ 180.0" gives σsa and 180.0. The look-behind refuses the tail of
    // a longer name, the look-ahead a name that goes on or carries a prime. printedAllowables
    // holds the same pattern; change both together, or the two stress checks work from different
    // limits.
    static const QRegularExpression printed(
        QStringLiteral("(?<![A-Za-z\\x{0370}-\\x{03FF}])([\\x{03C3}\\x{03C4}][a-z]*a)(?![A-Za-z0-9'\\x{2032}])"
                       "[\\s\\x{FF5C}|]*[=\\x{FF1D}]?[\\s\\x{FF5C}|]*(\\d+(?:\\.\\d+)?)"));
    QMap<QString, QList<double>> allowable;
    for (const Output& o : outputs_)
        for (const PrintedLine& l : o.lines)
            for (QRegularExpressionMatchIterator it = printed.globalMatch(l.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QList<double>& values = allowable[m.captured(1)];
                const double v = m.captured(2).toDouble();
                // "180.0" on paper and "180" in the .docx are one value and are kept once. This
                // matters because a symbol with more than one value is not judged.
                if (!values.contains(v))
                    values << v;
            }
    auto sideOf = [](const Output& o) { return o.docx ? QStringLiteral("docx") : QStringLiteral("paper"); };
    for (const Output& o : outputs_) {
        for (const JudgedRow& row : o.judged) {
            bool judged = false;
            for (int s = 0; s < row.symbols.size(); ++s) {
                const QString& symbol = row.symbols[s];
                if (symbol != QStringLiteral("σs") && symbol != QStringLiteral("σc") && symbol != QStringLiteral("τo"))
                    continue;
                const QList<double> limit = allowable.value(symbol + u'a');
                const std::optional<Printed> v = printedNumber(row.symbolValues[s]);
                // None printed, or several (the value is not known).
                if (limit.size() != 1 || !v)
                    continue;
                judged = true;
                // Only a line that says OK can be contradicted, and a stress equal to its limit
                // passes: against 180.0, a printed 180.0 is no finding and 180.1 is. %5 is used
                // twice, so "σs" also yields "σsa", and %7 is left for the second arg().
                if (row.ok && v->value > limit.front() + 1e-9)
                    addFinding(QStringLiteral("%1 %2: table: %3 (%4): %5 %6 > %5a %7 but the line says OK")
                                   .arg(o.kind, sideOf(o), row.where, row.key, symbol, row.symbolValues[s])
                                   .arg(limit.front()));
            }
            // A row counts once, however many of its stresses were judged, and only where its list
            // of values is empty.
            if (judged && row.values.isEmpty())
                ++counts_[o.kind + u' ' + sideOf(o)].tableRows;
        }
    }
}

void ReportMatrix::noteCompared(const QString& what, const OutputComparison& c)
{
    // This test must come before compared_[what], which inserts the entry. The separate list keeps
    // the order in which the comparisons first came up, for countLines.
    if (!compared_.contains(what))
        comparedOrder_ << what;
    Compared& n = compared_[what];
    n.rows += c.rows;
    n.cells += c.cells;
    static const QRegularExpression reason(QStringLiteral("^.*\\): "));
    // The variable names a file to which the rows are appended, so all branches and the dump in
    // compareOutputs can share it. Text from an earlier run stays in it. The dump has no effect on
    // counts or findings.
    if (qEnvironmentVariableIsSet("TV_DUMP_ROWS")) {
        QFile dump(qEnvironmentVariable("TV_DUMP_ROWS"));
        if (dump.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&dump);
            for (const QString& u : c.unmatched)
                out << "unmatched | " << branch_ << " | " << what << " | " << u << '\n';
        }
    }
    // Cuts each text down to its reason so that like cases add up. The greedy pattern drops
    // everything up to the last "): ", then the digits go: "a (row 3): 12 cells here" and "b (row
    // 4): 15 cells here" are both counted under " cells here".
    for (const QString& u : c.unmatched) {
        QString why = u;
        why.remove(reason);
        ++n.unmatched[why.remove(QRegularExpression(QStringLiteral("\\d+")))];
    }
    for (const QString& f : c.findings)
        addFinding(QStringLiteral("%1: outputs: %2").arg(what, f));
}

// The paper and the .docx of every report of the branch row by row; two
// reports of the branch by the names of their rows (each on paper where it
// is printed there).
void ReportMatrix::compareOutputs()
{
    if (qEnvironmentVariableIsSet("TV_DUMP_ROWS")) {
        QFile dump(qEnvironmentVariable("TV_DUMP_ROWS"));
        if (dump.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&dump);
            for (const Output& o : outputs_)
                for (const ComparedRow& r : o.rows)
                    out << branch_ << " | " << o.kind << (o.docx ? " docx" : " paper") << " | " << r.where << " | "
                        << r.name << " | " << r.headings.join(u';') << " | " << r.numbers.join(u' ') << '\n';
        }
    }
    QStringList kinds;
    for (const Output& o : outputs_)
        if (!kinds.contains(o.kind))
            kinds << o.kind;
    // Gives the first output of that kind and side, so a second one added under the same name in a
    // branch is not compared here. The pointers lead into outputs_, which must not change while
    // they are in use.
    auto find = [&](const QString& kind, bool docx) -> const Output* {
        for (const Output& o : outputs_)
            if (o.kind == kind && o.docx == docx)
                return &o;
        return nullptr;
    };
    for (const QString& kind : kinds) {
        const Output* paper = find(kind, false);
        const Output* docx = find(kind, true);
        if (!paper || !docx)
            continue;
        // Lines alone are compared only when neither side has table rows. If just one side has
        // them, the row comparison still runs, with the lines of both handed along.
        OutputComparison c;
        // A report that prints no table is compared line by line.
        if (paper->rows.isEmpty() && docx->rows.isEmpty())
            compareSameReportLines(paper->lines, QStringLiteral("paper"), docx->lines, QStringLiteral("docx"), c);
        else
            compareSameReport(paper->rows, QStringLiteral("paper"), docx->rows, QStringLiteral("docx"), c, paper->lines,
                              docx->lines);
        // (A report that prints no number in either output has nothing to
        // compare.)
        if (c.rows == 0 && (!c.findings.isEmpty() || !c.unmatched.isEmpty()))
            addFinding(QStringLiteral("%1 paper / docx: the comparison read nothing").arg(kind));
        noteCompared(QStringLiteral("%1 paper / docx").arg(kind), c);
        // The rows count for both sides: 40 rows compared give 40 to paper and 40 to .docx, and
        // findings() then takes both as checked.
        counts_[kind + QStringLiteral(" paper")].comparedRows += c.rows;
        counts_[kind + QStringLiteral(" docx")].comparedRows += c.rows;
    }
    // Every two kinds meet once, so three kinds give three pairs. Paper is preferred and the .docx
    // stands in for it; since kinds was built from outputs_, one of them exists and neither
    // pointer is null. Table rows and lines are gathered in one result, and a pair with nothing in
    // common leaves no entry.
    for (int i = 0; i < kinds.size(); ++i) {
        for (int j = i + 1; j < kinds.size(); ++j) {
            const Output* a = find(kinds[i], false) ? find(kinds[i], false) : find(kinds[i], true);
            const Output* b = find(kinds[j], false) ? find(kinds[j], false) : find(kinds[j], true);
            OutputComparison c;
            compareTwoReports(a->rows, kinds[i], b->rows, kinds[j], c);
            compareReportLines(a->lines, kinds[i], b->lines, kinds[j], c);
            if (c.rows > 0 || !c.findings.isEmpty() || !c.unmatched.isEmpty())
                noteCompared(QStringLiteral("%1 / %2").arg(kinds[j], kinds[i]), c);
        }
    }
}

namespace {

// The allowable values the outputs print, by symbol ("σsa 180.0").
QMap<QString, QList<double>> printedAllowables(const QList<QList<PrintedLine>>& outputs)
{
    // The same pattern as in judgeAgainstAllowables; the two must stay alike.
    static const QRegularExpression printed(
        QStringLiteral("(?<![A-Za-z\\x{0370}-\\x{03FF}])([\\x{03C3}\\x{03C4}][a-z]*a)(?![A-Za-z0-9'\\x{2032}])"
                       "[\\s\\x{FF5C}|]*[=\\x{FF1D}]?[\\s\\x{FF5C}|]*(\\d+(?:\\.\\d+)?)"));
    QMap<QString, QList<double>> allowable;
    for (const QList<PrintedLine>& lines : outputs)
        for (const PrintedLine& l : lines)
            for (QRegularExpressionMatchIterator it = printed.globalMatch(l.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QList<double>& values = allowable[m.captured(1)];
                const double v = m.captured(2).toDouble();
                if (!values.contains(v))
                    values << v;
            }
    return allowable;
}

} // namespace

// The rows of stresses a list prints with no verdict (the sections of a
// result grid): each stress against the allowable value of its kind.
void ReportMatrix::judgeStressesWithoutVerdict()
{
    QList<QList<PrintedLine>> lines;
    // The limits come from all outputs of the branch, so a list can be judged by a value that only
    // another report prints.
    for (const Output& o : outputs_)
        lines << o.lines;
    const QMap<QString, QList<double>> allowable = printedAllowables(lines);
    // The stress a heading names: "上部σxNmm" → σx.
    static const QRegularExpression stress(QStringLiteral("([\\x{03C3}\\x{03C4}][a-z]*)(?:N|kgf|$)"));
    static const QRegularExpression verdict(QStringLiteral("OK|OUT|NG"));
    auto sideOf = [](const Output& o) { return o.docx ? QStringLiteral("docx") : QStringLiteral("paper"); };
    for (const Output& o : outputs_) {
        Counts& c = counts_[o.kind + u' ' + sideOf(o)];
        for (const ComparedRow& row : o.rows) {
            if (verdict.match(row.name).hasMatch())
                continue;
            bool judged = false;
            QStringList over;
            for (int k = 0; k < row.headings.size(); ++k) {
                const QRegularExpressionMatch m = stress.match(row.headings[k]);
                if (!m.hasMatch())
                    continue;
                const QString symbol = m.captured(1);
                // A heading such as σsa names an allowable value, not a stress to be judged.
                if (symbol.endsWith(u'a'))
                    continue;
                QList<double> limit = allowable.value(symbol + u'a');
                // With no σxa printed, σx is measured against σsa, and a τ symbol against τsa. The
                // fallback applies only when the symbol has no limit of its own; several different
                // limits leave the stress unjudged.
                if (limit.isEmpty())
                    limit = allowable.value(symbol.startsWith(u'σ') ? QStringLiteral("σsa") : QStringLiteral("τsa"));
                const std::optional<CellNumber> v = readCellNumber(row.numbers[k]);
                if (limit.size() != 1 || !v)
                    continue;
                judged = true;
                // Here a stress that reaches its limit already counts as over, unlike in
                // judgeAgainstAllowables: against 180.0, a printed 179.9 is within and 180.0 is
                // over.
                if (v->value >= limit.front() - 1e-9)
                    over << QStringLiteral("%1 %2 ≧ %3").arg(row.headings[k], row.numbers[k]).arg(limit.front());
            }
            if (!judged)
                continue;
            ++c.stressRows;
            if (over.isEmpty())
                continue;
            ++c.stressOver;
            // A row over the limit is a finding only for kinds whose list is meant to leave
            // failing sections out. For other kinds it stays a number in countLines.
            if (failingLeftOut_.contains(o.kind))
                addFinding(QStringLiteral("%1 %2: table: %3 (%4): %5, listed where failing sections are left out")
                               .arg(o.kind, sideOf(o), row.where, row.name, over.join(QStringLiteral(", "))));
        }
    }
}

void ReportMatrix::comparePointsEntered()
{
    for (const Output& o : outputs_) {
        if (!entered_.contains(o.kind))
            continue;
        const QString side = o.docx ? QStringLiteral("docx") : QStringLiteral("paper");
        int compared = 0;
        const QList<QList<QPointF>> printed = printedPoints(o.rows);
        for (const QString& f : comparePoints(printed, entered_.value(o.kind), &compared))
            addFinding(QStringLiteral("%1 %2: points: %3").arg(o.kind, side, f));
        Counts& c = counts_[o.kind + u' ' + side];
        // pointLines counts the point tables printed, points those compared with the input. Only
        // the second tells findings() that something was checked.
        c.pointLines += int(printed.size());
        c.points += compared;
    }
    for (const Output& o : outputs_) {
        if (!tendons_.contains(o.kind))
            continue;
        const QString side = o.docx ? QStringLiteral("docx") : QStringLiteral("paper");
        // A reference into tendons_. The contains() test above ensures that the lookup adds no
        // empty entry.
        const auto& [entered, catalogue] = tendons_[o.kind];
        int checked = 0;
        for (const QString& f : checkTendons(o.lines, entered, catalogue, &checked))
            addFinding(QStringLiteral("%1 %2: tendons: %3").arg(o.kind, side, f));
        counts_[o.kind + u' ' + side].tendons += checked;
    }
    for (const Output& o : outputs_) {
        const QString side = o.docx ? QStringLiteral("docx") : QStringLiteral("paper");
        const QString key = o.kind + u' ' + side;
        // enteredRows_ is keyed by kind and side, ticks_ by kind alone: entered rows are given for
        // paper and .docx separately, while one set of ticks serves both.
        if (enteredRows_.contains(key)) {
            int cells = 0;
            for (const QString& f : checkEnteredRows(o.tables, enteredRows_[key].first, enteredRows_[key].second, &cells))
                addFinding(QStringLiteral("%1 %2: entered: %3").arg(o.kind, side, f));
            counts_[key].enteredCells += cells;
        }
        if (ticks_.contains(o.kind)) {
            int items = 0;
            for (const QString& f : checkTickedGroups(o.lines, ticks_[o.kind], &items))
                addFinding(QStringLiteral("%1 %2: ticks: %3").arg(o.kind, side, f));
            counts_[key].tickedItems += items;
        }
    }
}

QStringList ReportMatrix::countLines() const
{
    QStringList out;
    if (check_ == MatrixCheck::Layout) {
        for (const QString& key : kindOrder_) {
            // Split at the last space, because a kind may hold spaces itself: "Wall list paper"
            // gives "Wall list" and "paper".
            const qsizetype space = key.lastIndexOf(u' ');
            out << QStringLiteral("layout %1 %2: %3").arg(key.left(space), key.mid(space + 1), layoutCounts_.value(key).summary());
        }
        return out;
    }
    for (const QString& key : kindOrder_) {
        const Counts& c = counts_[key];
        const qsizetype space = key.lastIndexOf(u' ');
        const QString why = noArithmetic_.value(key.left(space));
        QStringList reasons;
        for (auto r = c.operatorReasons.cbegin(); r != c.operatorReasons.cend(); ++r)
            reasons << QStringLiteral("%1 %2").arg(r.key()).arg(r.value());
        const QString withOperator = QStringLiteral(" (with an operator: %1%2)")
                                         .arg(c.definitionsWithOperator)
                                         .arg(reasons.isEmpty() ? QString() : QStringLiteral("; ") + reasons.join(QStringLiteral("; ")));
        QStringList unjudged;
        for (auto r = c.comparisonReasons.cbegin(); r != c.comparisonReasons.cend(); ++r)
            unjudged << QStringLiteral("%1 %2").arg(r.key()).arg(r.value());
        const QString notJudged = QStringLiteral(", comparisons not judged %1%2")
                                      .arg(c.comparisonsNotJudged)
                                      .arg(unjudged.isEmpty() ? QString() : QStringLiteral(" (") + unjudged.join(QStringLiteral("; ")) + u')');
        QStringList from;
        for (auto r = c.borrowedReasons.cbegin(); r != c.borrowedReasons.cend(); ++r)
            from << QStringLiteral("%1 %2").arg(r.key()).arg(r.value());
        const QString borrowed = QStringLiteral(", values from elsewhere %1%2")
                                     .arg(c.borrowed)
                                     .arg(from.isEmpty() ? QString() : QStringLiteral(" (") + from.join(QStringLiteral("; ")) + u')');
        // Each arg() call fills the lowest markers still left, so the calls must follow the order
        // of the markers, and a reason put in must not itself contain one such as "%6". This line
        // is printed even when all its counts are zero, unlike those that follow.
        out << QStringLiteral("formula lines %1 %2: checked %3, definitions %4%5, unread %6%7")
                   .arg(key.left(space), key.mid(space + 1))
                   .arg(c.checked)
                   .arg(c.definitions)
                   .arg(withOperator + notJudged + borrowed)
                   .arg(c.unread)
                   .arg(why.isEmpty() ? QString() : QStringLiteral(" (no arithmetic printed: %1)").arg(why));
        if (c.bareFormulas > 0) {
            QStringList bare;
            for (auto r = c.bareReasons.cbegin(); r != c.bareReasons.cend(); ++r)
                bare << QStringLiteral("%1 %2").arg(r.key()).arg(r.value());
            // The lines not judged are shown as the ones with a reason: 10 lines with 7 judged
            // print 3, followed by the reasons and their counts.
            out << QStringLiteral("formulas without numbers %1 %2: lines %3, judged %4, with a reason %5%6")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.bareFormulas)
                       .arg(c.bareJudged)
                       .arg(c.bareFormulas - c.bareJudged)
                       .arg(bare.isEmpty() ? QString() : QStringLiteral(" (") + bare.join(QStringLiteral("; ")) + u')');
        }
        if (c.tables > 0 || c.tableUnread > 0)
            out << QStringLiteral("tables %1 %2: tables %3, rows %4, totals %5, unread %6")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.tables)
                       .arg(c.tableRows)
                       .arg(c.tableTotals)
                       .arg(c.tableUnread);
        if (c.pointLines > 0)
            out << QStringLiteral("points %1 %2: tables %3, points compared with those entered %4")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.pointLines)
                       .arg(c.points);
        if (c.tendons > 0)
            out << QStringLiteral("tendons %1 %2: checked against the selection and the catalogue %3")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.tendons);
        if (c.enteredCells > 0)
            out << QStringLiteral("entered %1 %2: cells compared with those entered %3")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.enteredCells);
        if (c.tickedItems > 0)
            out << QStringLiteral("ticks %1 %2: items judged by their marks %3")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.tickedItems);
        if (verdicts_.contains(key))
            out << QStringLiteral("verdicts %1 %2: %3")
                       .arg(key.left(space), key.mid(space + 1), verdicts_.value(key).summary());
        if (c.stressRows > 0)
            out << QStringLiteral("stresses %1 %2: rows %3, over the allowable value %4")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.stressRows)
                       .arg(c.stressOver);
    }
    for (const QString& what : comparedOrder_) {
        const Compared& c = compared_[what];
        int unmatched = 0;
        QStringList why;
        for (auto it = c.unmatched.cbegin(); it != c.unmatched.cend(); ++it) {
            unmatched += it.value();
            why << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        }
        out << QStringLiteral("outputs %1: rows %2, cells %3, unmatched %4%5")
                   .arg(what)
                   .arg(c.rows)
                   .arg(c.cells)
                   .arg(unmatched)
                   .arg(why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why.join(QStringLiteral("; "))));
    }
    return out;
}

QStringList ReportMatrix::findings() const
{
    // Works on a copy, so the findings added below do not pile up when this is called again.
    QList<QPair<QString, QString>> all = findings_;
    // Guards against a check that passes because it read nothing. The counts run over all
    // branches, so one checked item in one branch is enough for a kind and side. Definitions,
    // unread lines and verdicts do not count as checked here.
    if (check_ == MatrixCheck::Formulas)
        for (const QString& key : kindOrder_)
            if (counts_[key].checked == 0 && counts_[key].tableRows == 0 && counts_[key].tableTotals == 0 &&
                counts_[key].stressRows == 0 && counts_[key].comparedRows == 0 && counts_[key].points == 0 &&
                counts_[key].tendons == 0 && counts_[key].enteredCells == 0 && counts_[key].tickedItems == 0 &&
                !noArithmetic_.contains(key.left(key.lastIndexOf(u' '))))
                all.append({QStringLiteral("all branches"), QStringLiteral("%1: no formula line or table checked").arg(key)});
    return groupFindings(all);
}

void ReportMatrix::finish()
{
    // Printed ahead of the expectations, so the counts can be seen when the test fails too. Call
    // this after the last endBranch, since the counts of a branch are complete only then.
    for (const QString& line : countLines())
        std::printf("%s\n", qPrintable(line));
    // EXPECT rather than ASSERT, so a failed save does not keep the findings from being reported.
    EXPECT_TRUE(savePrintedLayouts()) << "the layouts printed could not be saved";
    std::fflush(stdout);
    // Only what unledgeredFindings returns fails the test.
    const QStringList fresh = unledgeredFindings(findings());
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " findings:\n" << fresh.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
