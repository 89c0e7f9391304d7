#pragma once
// The summary document (総括表) of an estimate's cost lines, written as the
// program writes it, and the amounts its total and misc-expense rows print:
// what the views tests compare with the other windows of the same pattern.

#include "cost/print/printamountdoc.h"
#include "testsupport/docxdump.h"

#include <QString>
#include <QStringList>

namespace tervan::costviews {

struct SummaryDocAmounts {
    bool found = false; // the document has a total row
    QString total;
    QString misc;
};

// Writes the summary document of `lines` for estimate kind `kind` over
// `stages` stages; the document host records where it was saved.
inline void writeSummaryDocument(int16_t kind, int stages, const qost::AmountColPtr& lines)
{
    qost::clsPrintAmountDoc d;
    d.DevoKind = kind;
    d.DevoTableType = 1;
    d.CurDan = 0;
    d.TotalDan = int16_t(stages);
    d.CurRow = 1;
    d.AncAtari = QStringLiteral("(施工延長10.0m");
    d.ExchangeRate = 1.5f;
    d.PrintAmountCol(lines);
    d.Indicate();
}

// The amount column of the document's total and misc-expense rows.
inline SummaryDocAmounts readSummaryDocument(const QString& path)
{
    static const QString total = QStringLiteral("      合\u3000計");
    static const QString misc = QStringLiteral("諸雑費");
    SummaryDocAmounts s;
    for (QString line : testsupport::dumpDocxFile(path).split(u'\n')) {
        while (line.startsWith(u' '))
            line.remove(0, 1);
        const int colon = line.indexOf(QStringLiteral(": "));
        if (!line.startsWith(u'R') || colon < 0)
            continue;
        // name | standard | unit | exponent | quantity | unit price | amount | remarks
        const QStringList cells = line.mid(colon + 2).split(QStringLiteral(" | "));
        if (cells.size() < 7)
            continue;
        if (cells[0] == total) {
            s.found = true;
            s.total = cells[6].trimmed();
        }
        if (cells[0] == misc)
            s.misc = cells[6].trimmed();
    }
    return s;
}

} // namespace tervan::costviews
