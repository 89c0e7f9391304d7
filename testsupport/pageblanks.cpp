#include "testsupport/pageblanks.h"

#include "platform/report/page.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {
namespace {

struct Band {
    double top = 0;
    double bottom = 0;
};

bool prints(const report::PageItem& item)
{
    return item.kind != report::PageItem::Text || !item.text.trimmed().isEmpty();
}

// The vertical bands a page is printed over, above the foot band, merged
// where they touch or overlap, top to bottom. Only the print between from
// and to counts (a layout's own box).
QList<Band> printedBands(const report::Page& page, double foot, double from = -1e12, double to = 1e12)
{
    QList<Band> raw;
    for (const report::PageItem& item : page.items) {
        if (!prints(item))
            continue;
        const QRectF box = item.box.normalized();
        if (box.top() >= foot || box.bottom() < from || box.top() > to)
            continue;
        raw << Band{std::max(box.top(), from), std::min(box.bottom(), to)};
    }
    std::sort(raw.begin(), raw.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
    QList<Band> merged;
    for (const Band& b : raw) {
        if (!merged.isEmpty() && b.top <= merged.last().bottom)
            merged.last().bottom = std::max(merged.last().bottom, b.bottom);
        else
            merged << b;
    }
    return merged;
}

bool isPageNumber(const report::PageBlock& b)
{
    return QFileInfo(b.form).completeBaseName().startsWith(QLatin1String("PG"), Qt::CaseInsensitive);
}

QString stems(const report::Page& page)
{
    QStringList out;
    for (const report::PageBlock& b : page.blocks)
        if (!isPageNumber(b) && !b.extent.isEmpty())
            out << QFileInfo(b.form).completeBaseName();
    return out.join(QLatin1Char(' '));
}

QString mm(double units)
{
    return QString::number(units / 100, 'f', 0);
}

// The print of a page's first layout with content: what was drawn inside
// its box. Empty when the page has no such layout or it printed nothing.
std::optional<Band> firstLayoutPrint(const report::Page& page, double foot, QString* stem)
{
    for (const report::PageBlock& b : page.blocks) {
        if (isPageNumber(b) || b.extent.isEmpty())
            continue;
        const QList<Band> bands = printedBands(page, foot, b.extent.top(), b.extent.bottom());
        if (bands.isEmpty())
            continue;
        *stem = QFileInfo(b.form).completeBaseName();
        return Band{bands.first().top, bands.last().bottom};
    }
    return std::nullopt;
}

// The fixed place that explains a blank ending at bottom: the layout whose
// print begins there is set at one of its report's positions below the
// layout it continues. Null when none does.
const FixedPlace* fixedPlaceOf(const report::Page& page, double bottom, const QList<FixedPlace>& places)
{
    const report::PageBlock* below = nullptr;
    const report::PageBlock* before = nullptr;
    const report::PageBlock* last = nullptr;
    for (const report::PageBlock& b : page.blocks) {
        if (isPageNumber(b) || b.extent.isEmpty())
            continue;
        if (b.top <= bottom + 1) {
            below = &b;
            before = last;
        }
        last = &b;
    }
    if (!below || !before)
        return nullptr;
    const QString stem = QFileInfo(below->form).completeBaseName();
    const QString beforeStem = QFileInfo(before->form).completeBaseName();
    for (const FixedPlace& f : places) {
        if (!QRegularExpression(QRegularExpression::anchoredPattern(f.layout)).match(stem).hasMatch() ||
            !QRegularExpression(QRegularExpression::anchoredPattern(f.after)).match(beforeStem).hasMatch())
            continue;
        // A sheet's first layout stands at 800; the paging may move the
        // pair, never the distance between them (rounded to 0.01 mm each).
        for (int top : f.tops)
            if (std::abs(below->top - before->top - (top - 800)) <= 2)
                return &f;
    }
    return nullptr;
}

} // namespace

QStringList checkPageBlanks(const QList<::report::Page>& pages, const PageBlankOptions& options,
                            QList<PlacedBlank>* placed)
{
    QStringList out;
    for (int i = 0; i < pages.size(); ++i) {
        const report::Page& page = pages[i];
        const double foot = page.paper.height() - options.footer;
        const QList<Band> bands = printedBands(page, foot);
        if (bands.isEmpty())
            continue;
        const double top = bands.first().top;
        const double bottom = bands.last().bottom;
        const double writable = foot - top;
        if (writable <= 0)
            continue;
        const QString where = QStringLiteral("page %1 of %2 (%3)").arg(i + 1).arg(pages.size()).arg(stems(page));
        for (int k = 1; k < bands.size(); ++k) {
            const double blank = bands[k].top - bands[k - 1].bottom;
            if (blank <= options.largestBlank * writable)
                continue;
            const QString line = QStringLiteral("%1: a blank of %2 mm between %3 mm and %4 mm")
                                     .arg(where, mm(blank), mm(bands[k - 1].bottom), mm(bands[k].top));
            if (const FixedPlace* f = fixedPlaceOf(page, bands[k].top, options.fixedPlaces)) {
                if (placed)
                    *placed << PlacedBlank{line, f->reason};
                continue;
            }
            out << line;
        }
        if (i + 1 == pages.size())
            continue;
        // The page is measured by the run of its print, blanks included, so
        // a page with a blank inside is reported once, for its blank.
        const double fill = (bottom - top) / writable;
        if (fill >= options.minimumFill)
            continue;
        QString nextStem;
        const std::optional<Band> next =
            firstLayoutPrint(pages[i + 1], pages[i + 1].paper.height() - options.footer, &nextStem);
        const double room = foot - bottom;
        if (!next || next->bottom - next->top > room)
            continue;
        out << QStringLiteral("%1 is printed over %2 % of the sheet: the first layout of page %3 (%4, %5 mm "
                              "printed) fits in the %6 mm left")
                   .arg(where)
                   .arg(qRound(fill * 100))
                   .arg(i + 2)
                   .arg(nextStem, mm(next->bottom - next->top), mm(room));
    }
    return out;
}

} // namespace testsupport
