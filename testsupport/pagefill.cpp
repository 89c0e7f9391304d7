#include "testsupport/pagefill.h"

#include "platform/report/page.h"
#include "platform/reportrender/pagepainter.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <optional>

namespace testsupport {
namespace {

// The page-number layouts: not content.
bool isPageNumber(const report::PageBlock& b)
{
    return QFileInfo(b.form).completeBaseName().startsWith(QLatin1String("PG"), Qt::CaseInsensitive);
}

// What an item puts on the paper: a text's glyphs (within its box), a
// line, a frame with a pen or a fill, a picture; none for a blank text or a
// frame that draws nothing.
std::optional<QRectF> inkOf(const report::PageItem& it, const QPaintDevice* device)
{
    switch (it.kind) {
    case report::PageItem::Text: {
        if (it.text.trimmed().isEmpty())
            return std::nullopt;
        const QRectF drawn = reportrender::placeText(it, device).extent.intersected(it.box);
        return drawn.isEmpty() ? it.box : drawn;
    }
    case report::PageItem::Line:
        return QRectF(it.from, it.to).normalized();
    case report::PageItem::Frame:
        if (it.width <= 0 && it.fill.isEmpty())
            return std::nullopt;
        return it.box;
    case report::PageItem::Picture:
        return it.box;
    }
    return std::nullopt;
}

// A layout as the page shows it: its ink, the union of what was drawn
// inside its declared box (an empty field, a blank text take no room).
struct Inked {
    const report::PageBlock* block = nullptr;
    double top = 0;
    double bottom = 0;
};

// The layouts that carry the content of a page, each with its ink: those
// that drew something, but the page number's. An item goes to the first
// layout whose box holds it.
QList<Inked> contentBlocks(const report::Page& page)
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    constexpr double Slack = 1; // 0.01 mm: a line drawn on a box's edge
    QList<std::optional<Inked>> inks(page.blocks.size());
    for (const report::PageItem& it : page.items) {
        const std::optional<QRectF> ink = inkOf(it, &device);
        if (!ink)
            continue;
        for (int i = 0; i < page.blocks.size(); ++i) {
            const QRectF box = page.blocks[i].extent.adjusted(-Slack, -Slack, Slack, Slack);
            if (page.blocks[i].extent.isNull() || !box.contains(ink->normalized().center()))
                continue;
            std::optional<Inked>& in = inks[i];
            if (!in)
                in = Inked{&page.blocks[i], ink->top(), ink->bottom()};
            in->top = std::min(in->top, ink->top());
            in->bottom = std::max(in->bottom, ink->bottom());
            break;
        }
    }
    QList<Inked> out;
    for (int i = 0; i < page.blocks.size(); ++i)
        if (inks[i] && !isPageNumber(page.blocks[i]))
            out << *inks[i];
    return out;
}

struct Span {
    double top = 0;
    double bottom = 0;
};

std::optional<Span> contentSpan(const QList<Inked>& blocks)
{
    if (blocks.isEmpty())
        return std::nullopt;
    Span s{blocks.first().top, blocks.first().bottom};
    for (const Inked& b : blocks) {
        s.top = std::min(s.top, b.top);
        s.bottom = std::max(s.bottom, b.bottom);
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
        const QList<Inked> blocks = contentBlocks(page);
        const std::optional<Span> here = contentSpan(blocks);
        const QList<Inked> next = contentBlocks(pages[i + 1]);
        if (!here || next.isEmpty())
            continue;
        const double foot = page.paper.height() - options.footer;
        const double writable = foot - here->top;
        if (writable <= 0)
            continue;
        const double fill = (here->bottom - here->top) / writable;
        const Inked& first = next.first();
        const double height = first.bottom - first.top;
        const double room = foot - here->bottom;
        if (fill >= options.minimumFill || height > room)
            continue;
        QStringList stems;
        for (const Inked& b : blocks)
            stems << stem(*b.block);
        out << QStringLiteral("page %1 of %2 (%3) is %4 % full: the first layout of page %5 (%6, %7 mm) fits in "
                              "the %8 mm left")
                   .arg(i + 1)
                   .arg(pages.size())
                   .arg(stems.join(QLatin1Char(' ')))
                   .arg(qRound(fill * 100))
                   .arg(i + 2)
                   .arg(stem(*first.block), mm(height), mm(room));
    }
    return out;
}

} // namespace testsupport
