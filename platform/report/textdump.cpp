/*
 * Turns recorded pages into plain text by walking first their blocks, then their drawn texts, in
 * recorded order; the list form numbers the pages from 1 and joins the results.
 */
#include "platform/report/textdump.h"

namespace report {

QString textDump(const Page& page, int pageNumber)
{
    QString out = QStringLiteral("page %1\n").arg(pageNumber);
    for (const PageBlock& b : page.blocks) {
        out += QStringLiteral("  %1#%2 top %3\n").arg(b.form).arg(b.layout).arg(b.top);
        // One arg call fills both markers, so a value containing "%1" prints unchanged.
        for (const BlockField& f : b.fields)
            out += QStringLiteral("    %1 = \"%2\"\n").arg(f.name, f.value);
    }
    for (const PageDrawnText& t : page.drawnTexts)
        out += QStringLiteral("  DrawText %1 \"%2\" %3 top %4\n").arg(t.field, t.text, t.face).arg(t.top);
    return out;
}

QString textDump(const QList<Page>& pages)
{
    QString out;
    for (int i = 0; i < pages.size(); ++i)
        out += textDump(pages[i], i + 1);
    return out;
}

} // namespace report
