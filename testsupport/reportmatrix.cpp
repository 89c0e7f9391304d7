#include "testsupport/reportmatrix.h"

#include "platform/report/page.h"
#include "testsupport/findingsledger.h"
#include "testsupport/layoutcoverage.h"
#include "testsupport/pagelayout.h"
#include "testsupport/printedtables.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace testsupport {

ReportMatrix::ReportMatrix(MatrixCheck check, const QStringList& layoutFolders)
    : check_(check), layoutFolders_(layoutFolders)
{
}

void ReportMatrix::beginBranch(const QString& branch)
{
    branch_ = branch;
    outputs_.clear();
}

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
    for (const QString& folder : layoutFolders_)
        notePrintedLayouts(pages, folder);
    bool printed = false;
    for (const report::Page& p : pages)
        for (const report::PageItem& it : p.items)
            printed = printed || (it.kind == report::PageItem::Text && !it.text.trimmed().isEmpty());
    if (!printed) {
        addFinding(QStringLiteral("%1 paper: nothing printed").arg(kind));
        return;
    }
    if (check_ == MatrixCheck::Layout) {
        for (const QString& f : checkPageLayout(pages))
            addFinding(QStringLiteral("%1 paper: %2").arg(kind, f));
        return;
    }
    outputs_ << Output{kind, false, pageLines(pages), {}};
    TableCounts tc;
    const QStringList found = checkPageTables(pages, &tc);
    outputs_.back().judged = tc.judgedRows;
    checkTables(kind, false, found, tc.tables, tc.rowsChecked, tc.totalsChecked, tc.unreadWhy);
}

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
        for (const QString& f : checkDocxLayout(*bytes, nullptr))
            addFinding(QStringLiteral("%1 docx: %2").arg(kind, f));
        return;
    }
    outputs_ << Output{kind, true, lines, {}};
    TableCounts tc;
    const QStringList found = checkDocxTables(*bytes, &tc);
    outputs_.back().judged = tc.judgedRows;
    checkTables(kind, true, found, tc.tables, tc.rowsChecked, tc.totalsChecked, tc.unreadWhy);
}

void ReportMatrix::declareNoArithmetic(const QString& kind, const QString& why)
{
    noArithmetic_.insert(kind, why);
}

void ReportMatrix::addFinding(const QString& what)
{
    findings_.append({branch_, what});
}

void ReportMatrix::endBranch()
{
    if (check_ == MatrixCheck::Formulas && !outputs_.isEmpty()) {
        QList<QList<PrintedLine>> lines;
        for (const Output& o : outputs_)
            lines << o.lines;
        const QList<FormulaCheck> checked = checkReportOutputs(lines);
        for (int i = 0; i < outputs_.size(); ++i) {
            const QString side = outputs_[i].docx ? QStringLiteral("docx") : QStringLiteral("paper");
            const QString key = outputs_[i].kind + u' ' + side;
            Counts& c = counts_[key];
            c.checked += checked[i].checked;
            c.definitions += checked[i].definitions;
            c.unread += checked[i].unread;
            c.definitionsWithOperator += checked[i].definitionsWithOperator;
            for (auto r = checked[i].operatorReasons.cbegin(); r != checked[i].operatorReasons.cend(); ++r)
                c.operatorReasons[r.key()] += r.value();
            c.comparisonsNotJudged += checked[i].comparisonsNotJudged;
            for (auto r = checked[i].comparisonReasons.cbegin(); r != checked[i].comparisonReasons.cend(); ++r)
                c.comparisonReasons[r.key()] += r.value();
            for (const QString& f : checked[i].findings)
                addFinding(QStringLiteral("%1 %2: %3").arg(outputs_[i].kind, side, f));
            for (const QString& u : checked[i].unreadLines)
                addFinding(QStringLiteral("%1 %2: unread: %3").arg(outputs_[i].kind, side, u));
        }
        compareJudgedRows();
        judgeAgainstAllowables();
    }
    outputs_.clear();
    branch_.clear();
}

namespace {

struct Printed {
    double value = 0;
    double half = 0; // half a unit of its last digit
};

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
                if (row.ok && v->value > limit.front() + 1e-9)
                    addFinding(QStringLiteral("%1 %2: table: %3 (%4): %5 %6 > %5a %7 but the line says OK")
                                   .arg(o.kind, sideOf(o), row.where, row.key, symbol, row.symbolValues[s])
                                   .arg(limit.front()));
            }
            if (judged && row.values.isEmpty())
                ++counts_[o.kind + u' ' + sideOf(o)].tableRows;
        }
    }
}

QStringList ReportMatrix::countLines() const
{
    QStringList out;
    if (check_ != MatrixCheck::Formulas)
        return out;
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
        out << QStringLiteral("formula lines %1 %2: checked %3, definitions %4%5, unread %6%7")
                   .arg(key.left(space), key.mid(space + 1))
                   .arg(c.checked)
                   .arg(c.definitions)
                   .arg(withOperator + notJudged)
                   .arg(c.unread)
                   .arg(why.isEmpty() ? QString() : QStringLiteral(" (no arithmetic printed: %1)").arg(why));
        if (c.tables > 0 || c.tableUnread > 0)
            out << QStringLiteral("tables %1 %2: tables %3, rows %4, totals %5, unread %6")
                       .arg(key.left(space), key.mid(space + 1))
                       .arg(c.tables)
                       .arg(c.tableRows)
                       .arg(c.tableTotals)
                       .arg(c.tableUnread);
    }
    return out;
}

QStringList ReportMatrix::findings() const
{
    QList<QPair<QString, QString>> all = findings_;
    if (check_ == MatrixCheck::Formulas)
        for (const QString& key : kindOrder_)
            if (counts_[key].checked == 0 && counts_[key].tableRows == 0 && counts_[key].tableTotals == 0 &&
                !noArithmetic_.contains(key.left(key.lastIndexOf(u' '))))
                all.append({QStringLiteral("all branches"), QStringLiteral("%1: no formula line or table checked").arg(key)});
    return groupFindings(all);
}

void ReportMatrix::finish()
{
    for (const QString& line : countLines())
        std::printf("%s\n", qPrintable(line));
    EXPECT_TRUE(savePrintedLayouts()) << "the layouts printed could not be saved";
    std::fflush(stdout);
    const QStringList fresh = unledgeredFindings(findings());
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " findings:\n" << fresh.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
