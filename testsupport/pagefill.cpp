#include "testsupport/pagefill.h"

#include "platform/report/page.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace testsupport {
namespace {

// The layouts that carry the content of a page: those that draw something,
// but the page number's.
QList<const report::PageBlock*> contentBlocks(const report::Page& page)
{
    QList<const report::PageBlock*> out;
    for (const report::PageBlock& b : page.blocks) {
        if (b.extent.isNull() || b.extent.height() <= 0)
            continue;
        if (QFileInfo(b.form).completeBaseName().startsWith(QLatin1String("PG"), Qt::CaseInsensitive))
            continue;
        out << &b;
    }
    return out;
}

struct Span {
    double top = 0;
    double bottom = 0;
};

std::optional<Span> contentSpan(const report::Page& page)
{
    const QList<const report::PageBlock*> blocks = contentBlocks(page);
    if (blocks.isEmpty())
        return std::nullopt;
    Span s{blocks.first()->extent.top(), blocks.first()->extent.bottom()};
    for (const report::PageBlock* b : blocks) {
        s.top = std::min(s.top, b->extent.top());
        s.bottom = std::max(s.bottom, b->extent.bottom());
    }
    return s;
}

QString stem(const report::PageBlock& b)
{
    return QFileInfo(b.form).completeBaseName();
}

QString mm(double units)
{
    return QString::number(units / 100, 'f', 0);
}

} // namespace

QStringList checkPageFill(const QList<::report::Page>& pages, const PageFillOptions& options)
{
    QStringList out;
    for (int i = 0; i + 1 < pages.size(); ++i) {
        const report::Page& page = pages[i];
        const std::optional<Span> here = contentSpan(page);
        const QList<const report::PageBlock*> next = contentBlocks(pages[i + 1]);
        if (!here || next.isEmpty())
            continue;
        const double foot = page.paper.height() - options.footer;
        const double writable = foot - here->top;
        if (writable <= 0)
            continue;
        const double fill = (here->bottom - here->top) / writable;
        const report::PageBlock& first = *next.first();
        const double room = foot - here->bottom;
        if (fill >= options.minimumFill || first.extent.height() > room)
            continue;
        QStringList stems;
        for (const report::PageBlock* b : contentBlocks(page))
            stems << stem(*b);
        out << QStringLiteral("page %1 of %2 (%3) is %4 % full: the first layout of page %5 (%6, %7 mm) fits in "
                              "the %8 mm left")
                   .arg(i + 1)
                   .arg(pages.size())
                   .arg(stems.join(QLatin1Char(' ')))
                   .arg(qRound(fill * 100))
                   .arg(i + 2)
                   .arg(stem(first), mm(first.extent.height()), mm(room));
    }
    return out;
}

} // namespace testsupport
