#include "testsupport/reportmatrix.h"

#include "platform/report/page.h"
#include "testsupport/findingsledger.h"
#include "testsupport/layoutcoverage.h"
#include "testsupport/pagelayout.h"
#include "testsupport/printedtables.h"

#include <gtest/gtest.h>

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
    outputs_ << Output{kind, false, pageLines(pages)};
    TableCounts tc;
    const QStringList found = checkPageTables(pages, &tc);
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
    outputs_ << Output{kind, true, lines};
    TableCounts tc;
    const QStringList found = checkDocxTables(*bytes, &tc);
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
            for (const QString& f : checked[i].findings)
                addFinding(QStringLiteral("%1 %2: %3").arg(outputs_[i].kind, side, f));
            for (const QString& u : checked[i].unreadLines)
                addFinding(QStringLiteral("%1 %2: unread: %3").arg(outputs_[i].kind, side, u));
        }
    }
    outputs_.clear();
    branch_.clear();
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
        out << QStringLiteral("formula lines %1 %2: checked %3, definitions %4, unread %5%6")
                   .arg(key.left(space), key.mid(space + 1))
                   .arg(c.checked)
                   .arg(c.definitions)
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
