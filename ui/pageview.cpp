/*
 * Draws one report page into a pixmap and scrolls that picture inside the viewport. Paging, a new
 * source and a new list go through setCurrentPage, which picks page_ and empties rendered_, so the
 * next paint draws the page again. A zoom change keeps page_ but empties rendered_ and works out
 * the scroll ranges anew. Sizes are reckoned in twips and become pixels only through
 * twipsPerPixel.
 */
#include "ui/pageview.h"

#include "platform/reportrender/pagepainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ui {

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Bars that come and go would change the viewport size that fitZoom and resetScrollBars
    // measure.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void PageView::setSource(PageSource source, int pageCount)
{
    source_ = std::move(source);
    pages_.clear();
    count_ = std::max(0, pageCount);
    // Comes last: it limits the page by count_ and calls source_ at once.
    setCurrentPage(1);
}

void PageView::setPages(const QList<::report::Page>& pages)
{
    // setCurrentPage prefers a source to the list, so an old one has to go.
    source_ = nullptr;
    pages_ = pages;
    count_ = pages.size();
    setCurrentPage(1);
}

void PageView::showPage(const ::report::Page& page)
{
    // Stays only until the next setCurrentPage or refresh, which pick the page by current_ again.
    page_ = page;
    rendered_ = QPixmap();
    viewport()->update();
}

void PageView::setCurrentPage(int page)
{
    // Page 9 of 5 becomes 5; with no pages the inner max keeps the range valid and current_ at 1.
    current_ = std::clamp(page, 1, std::max(1, count_));
    if (source_)
        page_ = source_(current_);
    else if (current_ <= pages_.size())
        page_ = pages_[current_ - 1];
    else
        page_ = ::report::Page{};
    rendered_ = QPixmap();
    viewport()->update();
    emit pageChanged(current_);
}

bool PageView::nextPage()
{
    if (current_ >= count_)
        return false;
    setCurrentPage(current_ + 1);
    return true;
}

bool PageView::previousPage()
{
    if (current_ < 2)
        return false;
    setCurrentPage(current_ - 1);
    return true;
}

void PageView::refresh()
{
    setCurrentPage(current_);
}

void PageView::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 1, 400);
    rendered_ = QPixmap();
    resetScrollBars();
    viewport()->update();
    emit zoomChanged(zoom_);
}

double PageView::twipsPerPixel() const
{
    // An inch has 1440 twips, so 96 dpi gives 15 twips per pixel and a side of 12000 twips becomes
    // 800 pixels.
    return 1440.0 / std::max(1, logicalDpiX());
}

bool PageView::landscape() const
{
    return page_.paper.width() > page_.paper.height();
}

int PageView::fitZoom(::report::FitKind kind) const
{
    const double tpp = twipsPerPixel();
    const double w = viewport()->width() * tpp;
    const double h = viewport()->height() * tpp;
    if (!landscape())
        return ::report::fitScale(kind, w, h);
    // A landscape A4 page is the portrait one turned: its width is the
    // portrait height, so the width fit is the portrait height fit of the
    // view's width, and the other way round.
    switch (kind) {
    case ::report::FitKind::PageWidth:
        return ::report::fitScale(::report::FitKind::PageHeight, h, w);
    case ::report::FitKind::PageHeight:
        return ::report::fitScale(::report::FitKind::PageWidth, h, w);
    case ::report::FitKind::WholePage:
        break;
    }
    return ::report::fitScale(kind, h, w);
}

QSize PageView::pageTwips() const
{
    const int w = ::report::pageWidthTwips(zoom_);
    const int h = ::report::pageHeightTwips(zoom_);
    return landscape() ? QSize(h, w) : QSize(w, h);
}

QSize PageView::pagePixels() const
{
    const double tpp = twipsPerPixel();
    const QSize t = pageTwips();
    return QSize(static_cast<int>(std::lround(t.width() / tpp)), static_cast<int>(std::lround(t.height() / tpp)));
}

void PageView::resetScrollBars()
{
    const double tpp = twipsPerPixel();
    auto apply = [tpp](QScrollBar* bar, const ::report::ScrollRange& r) {
        bar->setRange(0, static_cast<int>(std::lround(r.maximum / tpp)));
        bar->setPageStep(std::max(1, static_cast<int>(std::lround(r.largeChange / tpp))));
        bar->setSingleStep(std::max(1, static_cast<int>(std::lround(r.smallChange / tpp))));
        bar->setValue(r.value);
    };
    const QSize t = pageTwips();
    apply(horizontalScrollBar(), ::report::horizontalScroll(t.width(), viewport()->width() * tpp));
    apply(verticalScrollBar(), ::report::verticalScroll(t.height(), viewport()->height() * tpp));
}

void PageView::paintEvent(QPaintEvent*)
{
    const QRect rect(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), pagePixels());
    const qreal dpr = devicePixelRatioF();
    if (rendered_.isNull()) {
        // The pixmap holds device pixels while painting stays in logical ones: at a ratio of 1.5,
        // a page 800 wide gets 1200 pixels.
        rendered_ = QPixmap(rect.size() * dpr);
        rendered_.setDevicePixelRatio(dpr);
        QPainter p(&rendered_);
        reportrender::paintPage(page_, p, QRectF(QPointF(0, 0), QSizeF(rect.size())));
    }
    QPainter painter(viewport());
    painter.drawPixmap(rect.topLeft(), rendered_);
    painter.setPen(Qt::gray);
    // One less each way, as an outline drawn by a one-pixel pen reaches a pixel beyond the
    // rectangle's size.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    resetScrollBars();
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QRect rect(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), pagePixels());
    // rect is where paintEvent puts the page, so a release on the dark surround emits nothing.
    if (event->button() == Qt::LeftButton && rect.contains(event->position().toPoint()))
        emit clicked();
}

void PageView::scrollContentsBy(int, int)
{
    // The offsets are not needed: paintEvent reads the bars' values itself.
    viewport()->update();
}

} // namespace ui
